// SANITIZE and SECURITY PROTOCOL IN/OUT of the simulated SCSI disk.
#include "sim_scsi_disk_security.h"

#include "sim_bytes.h"
#include "sim_tcg_tper.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
// Each command enters through execute, which first brings a background sanitize up to date and
// lets the running and failed states answer before an opcode handler sees the command. sanitize
// checks the CDB and the parameter list, records the operation, and then hands it to
// start_Sanitize, enters the failure state or lets erase rewrite the medium. security_In and
// security_Out share one byte store per protocol, but 01h and 02h go to the TPer object when one
// is configured. Errors are written into the command as status and sense, and the handler then
// returns, so checks have to stand before the state changes they guard.
constexpr uint8_t SANITIZE = 0x48;
constexpr uint8_t SECURITY_PROTOCOL_IN = 0xA2;
constexpr uint8_t SECURITY_PROTOCOL_OUT = 0xB5;

constexpr uint8_t SA_OVERWRITE = 0x01;
constexpr uint8_t SA_BLOCK_ERASE = 0x02;
constexpr uint8_t SA_CRYPTO_ERASE = 0x03;
constexpr uint8_t SA_EXIT_FAILURE_MODE = 0x1F;

// Flags byte, one further byte and the two-byte pattern length; the pattern itself starts at this
// offset.
constexpr size_t OVERWRITE_HEADER = 4;
// What a cryptographic erase leaves: unreadable as the old data; any fixed non-zero bytes stand for it.
constexpr uint8_t CRYPTO_REMAINS = 0xC5;

// A CDB byte with bits set outside `allowed`: its highest such bit, else -1.
int stray_Bit(uint8_t value, uint8_t allowed)
{
    // The complement is computed as an int, so the cast cuts it back to eight bits. Example: value
    // 90h with 80h allowed leaves 10h, and the result is bit 4.
    const uint8_t stray = static_cast<uint8_t>(value & ~allowed);
    for (int bit = 7; bit >= 0; --bit)
        if (stray & (1 << bit))
            return bit;
    return -1;
}
} // namespace

// The configuration is copied, but its tcg pointer is shared, so a TPer the caller still holds is
// the same object the disk talks to.
SimSecureScsiDisk::SimSecureScsiDisk(const SimScsiDiskConfig& config, const SimScsiSecurityConfig& security)
    : SimScsiDisk(config), security_(security)
{
}

// Returns a copy, empty when nothing was stored. Protocols 01h and 02h stay empty here while a
// TPer is configured, because security_Out passes their data on instead of storing it.
std::vector<uint8_t> SimSecureScsiDisk::security_Data(uint8_t protocol) const
{
    auto found = securityData_.find(protocol);
    return found == securityData_.end() ? std::vector<uint8_t>() : found->second;
}

// Fills in the outcome but does not stop the handler, so callers return right after it. The sense
// format follows what descriptor_Sense() says at this moment.
void SimSecureScsiDisk::fail_With(SimScsiCommand& command, const SimSenseSpec& sense)
{
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(sense, descriptor_Sense());
}

// The `true` marks the pointer as one into the CDB; invalid_List_Field passes false for the
// parameter list. Callers leave the bit at -1 when a whole byte or a longer field is at fault.
void SimSecureScsiDisk::invalid_Cdb_Field(SimScsiCommand& command, uint16_t byte, int bit)
{
    fail_With(command, SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, byte, bit));
}

void SimSecureScsiDisk::invalid_List_Field(SimScsiCommand& command, uint16_t byte, int bit)
{
    fail_With(command, SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x26, 0x00, false, byte, bit));
}

// As the adapter does it: fewer bytes offered than the device asks for end the command there.
bool SimSecureScsiDisk::take_Out(SimScsiCommand& command, size_t needed)
{
    // This failure is a host status without sense data, and the caller must return on false. On
    // true, the first `needed` bytes of dataOut may be indexed.
    if (command.dataOut.size() < needed)
    {
        command.hostStatus = SimHostStatus::DID_ERROR;
        return false;
    }
    // Counts what the device asked for, not what was offered: a list of 12 bytes with 16 offered
    // records 12.
    command.dataOutUsed = static_cast<uint32_t>(needed);
    return true;
}

bool SimSecureScsiDisk::sanitize_Supported() const
{
    // One erasing service action is enough to make the opcode known. With none, SANITIZE falls
    // through to the plain disk, and EXIT FAILURE MODE goes with it.
    return security_.sanitizeOverwrite || security_.sanitizeBlockErase || security_.sanitizeCrypto;
}

// The three commands are answered here, ahead of the plain disk's table (which does not list
// them; REPORT SUPPORTED OPERATION CODES of one SANITIZE service action is answered here too).
void SimSecureScsiDisk::execute(SimScsiCommand& command)
{
    const uint8_t opcode = command.opcode();
    // Has to come first, because running_ and failureMode_ are read right below and must reflect
    // the present time on the clock.
    advance_Sanitize();
    if (running_ && answer_While_Sanitizing(command))
        return;
    if (opcode == 0x03 && failureMode_)
        return request_Sense_After_Failure(command);
    if (report_Sanitize_Opcode(command))
        return;
    const bool security =
        !security_.securityProtocols.empty() && (opcode == SECURITY_PROTOCOL_IN || opcode == SECURITY_PROTOCOL_OUT);
    if (opcode == SANITIZE && sanitize_Supported())
    {
        // Pads a short CDB with zeros so that sanitize can index up to byte 9 without checking; a
        // longer one keeps its size.
        command.cdb.resize(std::max<size_t>(command.cdb.size(), 10), 0);
        sanitize(command);
        return;
    }
    if (security)
    {
        // The same padding for a 12-byte CDB, as both handlers read up to byte 11.
        command.cdb.resize(std::max<size_t>(command.cdb.size(), 12), 0);
        if (opcode == SECURITY_PROTOCOL_IN)
            security_In(command);
        else
            security_Out(command);
        return;
    }
    // A failed sanitize keeps the medium from being used until a sanitize succeeds (SBC-4).
    const bool mediumAccess = opcode == 0x08 || opcode == 0x0A || opcode == 0x28 || opcode == 0x2A || opcode == 0x2F ||
                              opcode == 0x41 || opcode == 0x88 || opcode == 0x8A || opcode == 0x8F || opcode == 0x93 ||
                              opcode == 0xA8 || opcode == 0xAA || opcode == 0xAF;
    // Stands after the SANITIZE dispatch, so a new sanitize or EXIT FAILURE MODE can still get the
    // disk out of this state. Opcodes outside the list, such as INQUIRY, go on to the plain disk.
    if (failureMode_ && mediumAccess)
    {
        fail_With(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x03));
        return;
    }
    // The plain disk answers first, because the patch works on the reply it has left in the
    // command.
    SimScsiDisk::execute(command);
    patch_Characteristics_Page(command);
}

void SimSecureScsiDisk::sanitize(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // Bytes 2 to 6 must be zero, and the lowest offending byte is reported with its highest set
    // bit: 05h in byte 3 gives byte 3, bit 2. Bytes 7 and 8 are skipped because they hold the list
    // length.
    for (uint16_t byte = 2; byte <= 6; ++byte)
        if (cdb[byte])
            return invalid_Cdb_Field(command, byte, stray_Bit(cdb[byte], 0));
    if (cdb[9])
        return invalid_Cdb_Field(command, 9, stray_Bit(cdb[9], 0));
    // Checked before the service action, so a stopped disk answers NOT READY even to an action it
    // does not support.
    if (power_State() == SimPowerState::stopped)
        return fail_With(command, SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x02));

    SimScsiSanitize operation;
    // Example: A3h in byte 1 is service action 03h with IMMED and AUSE set and ZNR clear.
    operation.serviceAction = cdb[1] & 0x1F;
    operation.immediate = (cdb[1] & 0x80) != 0;
    operation.znr = (cdb[1] & 0x40) != 0;
    operation.ause = (cdb[1] & 0x20) != 0;
    const size_t listLength = static_cast<size_t>(sim_Get_Be(cdb, 7, 2));
    const bool supported = (operation.serviceAction == SA_OVERWRITE && security_.sanitizeOverwrite) ||
                           (operation.serviceAction == SA_BLOCK_ERASE && security_.sanitizeBlockErase) ||
                           (operation.serviceAction == SA_CRYPTO_ERASE && security_.sanitizeCrypto) ||
                           operation.serviceAction == SA_EXIT_FAILURE_MODE;
    // EXIT FAILURE MODE needs no configuration flag of its own. Bit 4 is the top bit of the
    // five-bit service action field.
    if (!supported)
        return invalid_Cdb_Field(command, 1, 4);
    if (operation.serviceAction != SA_OVERWRITE && listLength != 0)
        return invalid_Cdb_Field(command, 7);

    if (operation.serviceAction == SA_EXIT_FAILURE_MODE)
    {
        // Only a sanitize that failed with unrestricted exit allowed may be left this way.
        if (failureMode_ && failedRestricted_)
            return invalid_Cdb_Field(command, 1, 4);
        // Outside the failure state this changes nothing and the command still succeeds. The exit
        // is not recorded in sanitizes_ and does not use up failNext_.
        failureMode_ = false;
        return;
    }

    if (operation.serviceAction == SA_OVERWRITE)
    {
        const uint32_t blockBytes = config().logicalBlockSize;
        // At least one pattern byte and at most one block of them: with 512-byte blocks, lengths 5
        // to 516 pass. The lower bound also makes the four header bytes readable after take_Out.
        if (listLength <= OVERWRITE_HEADER || listLength > OVERWRITE_HEADER + blockBytes)
            return invalid_Cdb_Field(command, 7);
        if (!take_Out(command, listLength))
            return;
        const std::vector<uint8_t>& list = command.dataOut;
        operation.invert = (list[0] & 0x80) != 0;
        operation.test = static_cast<uint8_t>((list[0] >> 5) & 0x03);
        operation.passes = list[0] & 0x1F;
        const size_t patternLength = static_cast<size_t>(sim_Get_Be(list, 2, 2));
        // Bits 6 and 4, reported here and below, are the top bits of the test and pass count
        // fields.
        if (operation.test != 0)
            return invalid_List_Field(command, 0, 6);
        if (operation.passes == 0)
            return invalid_List_Field(command, 0, 4);
        // An empty pattern must not get through, because erase takes an index modulo the pattern
        // length.
        if (patternLength == 0 || patternLength > blockBytes)
            return invalid_List_Field(command, 2);
        // The pattern has to fill the rest of the list exactly: a list of 516 bytes needs a
        // pattern length of 512.
        if (patternLength + OVERWRITE_HEADER != listLength)
            return fail_With(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x1A, 0x00));
        operation.pattern.assign(list.begin() + OVERWRITE_HEADER, list.begin() + OVERWRITE_HEADER + patternLength);
    }

    // The armed failure is used up only by a request that has passed the checks above; a rejected
    // one leaves it for the next.
    operation.failed = failNext_;
    failNext_ = false;
    sanitizes_.push_back(operation);
    // The failed flag travels inside the operation, so the outcome can be settled when the time is
    // over. Without IMMED the sanitize ends within this command, whatever sanitizeSeconds says.
    if (operation.immediate && security_.sanitizeSeconds != 0)
        return start_Sanitize(operation);
    if (operation.failed)
    {
        failureMode_ = true;
        // With AUSE clear, EXIT FAILURE MODE is refused later, and it takes a successful sanitize
        // to leave the state.
        failedRestricted_ = !operation.ause;
        // With IMMED the failure shows only afterwards, as the command was already accepted.
        if (!operation.immediate)
            fail_With(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x31, 0x03));
        return;
    }
    // A success also ends the failure state left by an earlier sanitize.
    failureMode_ = false;
    erase(operation);
}

void SimSecureScsiDisk::erase(const SimScsiSanitize& operation)
{
    const uint32_t blockBytes = medium().block_Bytes();
    std::vector<uint8_t> fill;
    switch (operation.serviceAction)
    {
    case SA_CRYPTO_ERASE:
        fill.assign(blockBytes, CRYPTO_REMAINS);
        break;
    case SA_OVERWRITE:
    {
        // The pattern repeats over each block; with INVERT an even number of passes ends on the
        // inverted pattern.
        const bool inverted = operation.invert && operation.passes % 2 == 0;
        // Example: pattern 0Fh with INVERT leaves F0h after 2 passes and 0Fh after 3.
        fill.resize(blockBytes);
        for (size_t i = 0; i < fill.size(); ++i)
        {
            const uint8_t value = operation.pattern[i % operation.pattern.size()];
            fill[i] = inverted ? static_cast<uint8_t>(~value) : value;
        }
        break;
    }
    default: // block erase: reads back as zeros here
        break;
    }
    // For a block erase `fill` is still empty here, which the medium has to take as zeros.
    medium().fill(0, medium().block_Count(), fill);
}

void SimSecureScsiDisk::security_In(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t protocol = cdb[1];
    const uint16_t specific = static_cast<uint16_t>(sim_Get_Be(cdb, 2, 2));
    const bool inc512 = (cdb[4] & 0x80) != 0;
    if (stray_Bit(cdb[4], 0x80) >= 0)
        return invalid_Cdb_Field(command, 4, stray_Bit(cdb[4], 0x80));
    if (cdb[5] || cdb[10] || cdb[11])
        return invalid_Cdb_Field(command, cdb[5] ? 5 : (cdb[10] ? 10 : 11));
    if (inc512 && !security_.inc512)
        return invalid_Cdb_Field(command, 4, 7);
    // Worked out in 64 bits because the four-byte length times 512 can exceed 32 bits. Example: a
    // length field of 2 with INC_512 means 1024 bytes.
    const uint64_t bytes = sim_Get_Be(cdb, 6, 4) * (inc512 ? 512u : 1u);
    const std::vector<uint8_t>& list = security_.securityProtocols;
    std::vector<uint8_t> data;
    if (protocol == 0x00)
    {
        if (specific == 0x0000)
        {
            // Works on a copy so that 00h can be added when the configuration leaves it out.
            // Example: a list of just 01h is answered with a length of 2 in bytes 6 and 7,
            // followed by 00h and 01h.
            std::vector<uint8_t> supported = list;
            if (std::find(supported.begin(), supported.end(), 0x00) == supported.end())
                supported.push_back(0x00);
            std::sort(supported.begin(), supported.end());
            data.assign(8, 0);
            sim_Put_Be(data, 6, supported.size(), 2);
            sim_Append(data, supported);
        }
        else if (specific == 0x0001)
            data.assign(4, 0); // no certificate
        else
            return invalid_Cdb_Field(command, 2);
    }
    else if (security_.tcg && (protocol == 0x01 || protocol == 0x02) &&
             std::find(list.begin(), list.end(), protocol) != list.end())
    {
        // This branch must stand before the plain store, because a listed 01h or 02h would match
        // there too. A refusal by the TPer is blamed on the protocol-specific field at byte 2.
        if (!security_.tcg->if_Recv(protocol, specific, static_cast<uint32_t>(bytes), data))
            return invalid_Cdb_Field(command, 2);
    }
    else if (std::find(list.begin(), list.end(), protocol) != list.end())
        data = security_Data(protocol);
    else
        return invalid_Cdb_Field(command, 1);
    // With INC_512 whole blocks go back, padded with zeros.
    if (inc512)
        data.resize(static_cast<size_t>(bytes), 0);
    // A short allocation length cuts the data without an error; the length inside the protocol 00h
    // list still tells the full count.
    if (data.size() > bytes)
        data.resize(static_cast<size_t>(bytes));
    command.dataIn = std::move(data);
}

void SimSecureScsiDisk::security_Out(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t protocol = cdb[1];
    const bool inc512 = (cdb[4] & 0x80) != 0;
    if (stray_Bit(cdb[4], 0x80) >= 0)
        return invalid_Cdb_Field(command, 4, stray_Bit(cdb[4], 0x80));
    if (cdb[5] || cdb[10] || cdb[11])
        return invalid_Cdb_Field(command, cdb[5] ? 5 : (cdb[10] ? 10 : 11));
    if (inc512 && !security_.inc512)
        return invalid_Cdb_Field(command, 4, 7);
    const std::vector<uint8_t>& list = security_.securityProtocols;
    // Protocol 00h only reports.
    if (protocol == 0x00 || std::find(list.begin(), list.end(), protocol) == list.end())
        return invalid_Cdb_Field(command, 1);
    const uint64_t bytes = sim_Get_Be(cdb, 6, 4) * (inc512 ? 512u : 1u);
    if (!take_Out(command, static_cast<size_t>(bytes)))
        return;
    if (security_.tcg && (protocol == 0x01 || protocol == 0x02))
    {
        // Passes on just the bytes the CDB announces and drops any surplus in dataOut.
        const std::vector<uint8_t> payload(command.dataOut.begin(), command.dataOut.begin() + static_cast<long>(bytes));
        if (!security_.tcg->if_Send(protocol, static_cast<uint16_t>(sim_Get_Be(cdb, 2, 2)), payload))
            invalid_Cdb_Field(command, 2);
        return;
    }
    // Replaces what was stored before, so a transfer of length 0 leaves the protocol empty. The
    // protocol-specific field plays no part for stored protocols.
    securityData_[protocol].assign(command.dataOut.begin(), command.dataOut.begin() + static_cast<long>(bytes));
}

SimScsiDevice& sim_Add_Secure_Sas_Disk(SimMachine& machine, const SimNodes& nodes, const SimScsiDiskConfig& disk,
                                       const SimScsiSecurityConfig& security, const SimPciFunction& hba)
{
    // The adapter is added first because the disk is registered with the name this returns.
    const std::string adapter = machine.add_Pci_Function(hba);
    const SimScsiAddress& a = nodes.address;
    const std::string port = std::to_string(a.host) + ":" + std::to_string(a.target);
    const std::string target =
        std::to_string(a.host) + ":" + std::to_string(a.channel) + ":" + std::to_string(a.target);
    // For host 0, channel 0, target 1 the part below the adapter is
    // host0/port-0:1/end_device-0:1/target0:0:1, followed by the address text.
    const std::string deviceDir = hba.path + "/host" + std::to_string(a.host) + "/port-" + port + "/end_device-" +
                                  port + "/target" + target + "/" + a.text();
    SimScsiDevice& device =
        machine.add_Scsi_Device(nodes, std::make_unique<SimSecureScsiDisk>(disk, security), deviceDir, adapter);
    char sasAddress[32];
    // Padded to 16 hex digits: a wwn of 5000h becomes 0x0000000000005000 and a newline, 20 bytes
    // with the terminator.
    snprintf(sasAddress, sizeof(sasAddress), "0x%016llx\n", static_cast<unsigned long long>(disk.wwn));
    machine.root().write_File(device.sysfs_Dir() + "/sas_address", sasAddress);
    return device;
}

SimSecureScsiDisk& sim_Secure_Disk(SimScsiDevice& device)
{
    return dynamic_cast<SimSecureScsiDisk&>(device.unit());
}
