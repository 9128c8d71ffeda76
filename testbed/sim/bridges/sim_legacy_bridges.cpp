// Legacy USB-to-ATA bridges (and the legacy CSMI E0h target) in front of a simulated ATA device.
#include "sim_legacy_bridges.h"

#include "sim_bytes.h"

#include <cstdio>
#include <memory>

namespace
{
// How the bridge moves the data; the SAT protocol follows from it and the direction.
namespace ProtocolClass
{
constexpr uint8_t BY_OPCODE = 0; // the CDB does not say: the bridge knows the DMA commands
constexpr uint8_t PIO = 1;
constexpr uint8_t DMA = 2;
constexpr uint8_t DIAGNOSTIC = 3;
constexpr uint8_t QUEUED = 4;
constexpr uint8_t FPDMA = 5;
constexpr uint8_t HARD_RESET = 6;
} // namespace ProtocolClass

using Kind = SimLegacyBridgeRecord::Kind;

// An opcode missing from this table counts as not DMA, and sat_Protocol() then treats a BY_OPCODE
// command as PIO. A new DMA command for Prolific or QMB therefore has to be added here; the other
// families name their protocol in the CDB.
bool is_Dma_Opcode(uint8_t command)
{
    switch (command)
    {
    case 0x06:
    case 0x07:
    case 0x25:
    case 0x2A:
    case 0x35:
    case 0x3A:
    case 0x3D:
    case 0x47:
    case 0x57:
    case 0x5D:
    case 0x5F:
    case 0x93:
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
    case 0xE9:
    case 0xEB:
    case 0xEE:
        return true;
    default:
        return false;
    }
}

// Used by decode_Csmi() to tell FPDMA from the older queued protocol, because CSMI protocol codes
// 7 and 8 cover both.
bool is_Fpdma_Opcode(uint8_t command)
{
    return command == 0x60 || command == 0x61 || command == 0x63 || command == 0x64 || command == 0x65;
}

// Resolves the class in two steps: BY_OPCODE is first turned into a concrete class from the
// command, then the class and the direction give the SAT protocol. Opcode 0xC8 with data in
// becomes DMA. A DMA or PIO class without data ends as NON_DATA, so the direction must be settled
// before this is called.
uint8_t sat_Protocol(uint8_t protocolClass, uint8_t command, SimAtaTransfer transfer)
{
    const bool data = transfer != SimAtaTransfer::none;
    const bool in = transfer == SimAtaTransfer::in;
    uint8_t cls = protocolClass;
    if (cls == ProtocolClass::BY_OPCODE)
        cls = command == 0x90 ? ProtocolClass::DIAGNOSTIC
                              : (is_Dma_Opcode(command) ? ProtocolClass::DMA : ProtocolClass::PIO);
    switch (cls)
    {
    case ProtocolClass::DMA:
        return data ? SimSatProtocol::DMA : SimSatProtocol::NON_DATA;
    case ProtocolClass::DIAGNOSTIC:
        return SimSatProtocol::DEVICE_DIAGNOSTIC;
    case ProtocolClass::QUEUED:
        return SimSatProtocol::DMA_QUEUED;
    case ProtocolClass::FPDMA:
        return SimSatProtocol::FPDMA;
    case ProtocolClass::HARD_RESET:
        return SimSatProtocol::HARD_RESET;
    default:
        return !data ? SimSatProtocol::NON_DATA : (in ? SimSatProtocol::PIO_DATA_IN : SimSatProtocol::PIO_DATA_OUT);
    }
}

// ATA error outputs to the sense a bridge reports for them.
SimSenseSpec translate(const SimAtaOutputs& outputs)
{
    // The order sets the precedence: a device fault wins over the error register, and UNC wins
    // over IDNF when both bits are set. An error with none of these bits is reported as an aborted
    // command.
    if (outputs.status & SimAtaStatus::DF)
        return SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x44, 0x00);
    if (outputs.error & SimAtaError::UNC)
        return SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00);
    if (outputs.error & SimAtaError::IDNF)
        return SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x21, 0x00);
    return SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x00, 0x00);
}

// A bidirectional command maps to none here, so run_Task_File() has to refuse it before calling
// this; otherwise it would pass as a command without data.
SimAtaTransfer host_Transfer(SimDataDirection direction)
{
    switch (direction)
    {
    case SimDataDirection::fromDevice:
        return SimAtaTransfer::in;
    case SimDataDirection::toDevice:
        return SimAtaTransfer::out;
    default:
        return SimAtaTransfer::none;
    }
}

// For data out this is the real size of the buffer, for data in the capacity the host offers. The
// length checks in run_Task_File() compare against this number.
uint32_t host_Bytes(const SimScsiCommand& command)
{
    switch (command.direction)
    {
    case SimDataDirection::toDevice:
        return static_cast<uint32_t>(command.dataOut.size());
    case SimDataDirection::fromDevice:
        return command.dataInCapacity;
    default:
        return 0;
    }
}

// Parameters run from the lowest byte up, whatever order the CDB uses: lba24(0x12, 0x34, 0x56)
// gives 0x563412. The decoders pick the CDB bytes to match.
uint64_t lba24(uint8_t low, uint8_t mid, uint8_t high)
{
    return static_cast<uint64_t>(low) | (static_cast<uint64_t>(mid) << 8) | (static_cast<uint64_t>(high) << 16);
}

// Fills bits 24 to 47, so the result can be ORed with lba24() without overlap. The casts come
// before the shifts because a uint8_t promotes to int, which is too narrow on common platforms for
// shifts of 32 and 40.
uint64_t lba_Upper(uint8_t lowExt, uint8_t midExt, uint8_t highExt)
{
    return (static_cast<uint64_t>(lowExt) << 24) | (static_cast<uint64_t>(midExt) << 32) |
           (static_cast<uint64_t>(highExt) << 40);
}

// Checks from the given index to the end of the CDB, so its reach depends on the CDB's size. An
// index at or past the end yields true.
bool all_Zero(const std::vector<uint8_t>& cdb, size_t from)
{
    for (size_t i = from; i < cdb.size(); ++i)
        if (cdb[i] != 0)
            return false;
    return true;
}

const char* kind_Name(Kind kind)
{
    switch (kind)
    {
    case Kind::command:
        return "command";
    case Kind::extension:
        return "extension";
    case Kind::readBack:
        return "read-back";
    case Kind::enable:
        return "enable";
    case Kind::disable:
        return "disable";
    }
    return "?";
}

// The digits argument is a minimum width padded with zeros: value 5 with 2 digits gives "05". A
// uint64_t needs at most 16 hex digits, so the buffer has room to spare for the width used here.
std::string hex_Text(uint64_t value, int digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%0*llx", digits, static_cast<unsigned long long>(value));
    return buffer;
}
} // namespace

const char* sim_Legacy_Bridge_Family_Name(SimLegacyBridgeFamily family)
{
    switch (family)
    {
    case SimLegacyBridgeFamily::cypress:
        return "Cypress";
    case SimLegacyBridgeFamily::prolific:
        return "Prolific";
    case SimLegacyBridgeFamily::ti:
        return "TI";
    case SimLegacyBridgeFamily::nec:
        return "NEC";
    case SimLegacyBridgeFamily::qmb:
        return "QMB";
    case SimLegacyBridgeFamily::csmi:
        return "CSMI";
    }
    return "?";
}

std::string SimLegacyBridgeRecord::text() const
{
    std::string out = std::string(kind_Name(kind)) + " cdb";
    for (uint8_t b : cdb)
        out += " " + hex_Text(b, 2);
    // The other kinds carry no command for the drive, so only these two print a task file.
    if (kind == Kind::command || kind == Kind::extension)
        out +=
            ": " + taskFile.text() + " " + sim_Sat_Protocol_Name(protocol) + " " + std::to_string(transferBytes) + " B";
    if (reachedDevice)
        out += " -> " + outputs.text();
    // Reads the first character to see whether there is a reason, so refusal must point to a
    // terminated string and must not be null.
    if (*refusal)
        out += std::string(" refused: ") + refusal;
    return out;
}

// The SimScsiDisk base is constructed before the members, which is what lets medium() be used to
// initialise ata_.
SimLegacyBridge::SimLegacyBridge(const SimScsiDiskConfig& scsi, const SimAtaDriveConfig& ata,
                                 const SimLegacyBridgeConfig& bridge)
    : SimScsiDisk(scsi), bridgeConfig_(bridge), ata_(ata, medium())
{
}

void SimLegacyBridge::reset(int kind)
{
    SimScsiDisk::reset(kind);
    ata_.reset();
    // Taken after both resets, so mutex_ is not held while they run. A pending extension is
    // dropped so that its upper registers cannot leak into a command sent after the reset.
    std::lock_guard<std::mutex> lock(mutex_);
    extensionPending_ = false;
}

// With no key configured the pass-through is open from the start and a disable CDB does not close
// it. Takes mutex_ itself, so a caller must not already hold it.
bool SimLegacyBridge::pass_Through_Enabled() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bridgeConfig_.qmbEnableKey.empty() || enabled_;
}

// Returns a copy made under the lock, so a caller can walk it while further commands append to the
// log.
std::vector<SimLegacyBridgeRecord> SimLegacyBridge::records() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

// Filters by kind alone: task-file commands the bridge refused are included, with their refusal
// text, next to those that reached the drive.
std::vector<SimLegacyBridgeRecord> SimLegacyBridge::commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<SimLegacyBridgeRecord> out;
    for (const SimLegacyBridgeRecord& record : records_)
        if (record.kind == Kind::command)
            out.push_back(record);
    return out;
}

// Empties the log alone. The enable state, a pending extension and the registers kept for
// read-back stay as they are.
void SimLegacyBridge::clear_Records()
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

// Locks mutex_, which is not recursive: code that already holds it must push to records_ directly,
// as the enable branch of handle_Vendor_Cdb() does.
void SimLegacyBridge::keep(const SimLegacyBridgeRecord& record)
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
}

// A vendor CDB that was refused still counts as handled, so it does not reach the disk emulation;
// only CDBs the family's decoder disowns go there.
void SimLegacyBridge::execute(SimScsiCommand& command)
{
    if (!handle_Vendor_Cdb(command))
        SimScsiDisk::execute(command);
}

// Ends a command without success: sets status and sense, drops data in and logs the record. The
// record keeps the pointer, not a copy of the text, so why must outlive it; string literals do.
// Goes through keep(), so mutex_ must be free.
void SimLegacyBridge::refuse(SimScsiCommand& command, SimLegacyBridgeRecord& record, const char* why,
                             const SimSenseSpec& sense)
{
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(sense, descriptor_Sense());
    command.dataIn.clear();
    record.refusal = why;
    record.status = command.status;
    keep(record);
}

// True when the CDB is one of the family's; it is then answered here.
bool SimLegacyBridge::handle_Vendor_Cdb(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // Contract with the decoders: false means the CDB is not the family's and nothing was
    // answered. True with ok unset means it belongs to the family but is malformed, and true with
    // ok set means decoded can be used.
    Kind kind = Kind::command;
    Decoded decoded;
    bool mine = false;
    switch (bridgeConfig_.family)
    {
    case SimLegacyBridgeFamily::cypress:
        mine = decode_Cypress(cdb, kind, decoded);
        break;
    case SimLegacyBridgeFamily::prolific:
        mine = decode_Prolific(cdb, kind, decoded);
        break;
    case SimLegacyBridgeFamily::ti:
        mine = decode_Ti(cdb, kind, decoded);
        break;
    case SimLegacyBridgeFamily::nec:
        mine = decode_Nec(cdb, kind, decoded);
        break;
    case SimLegacyBridgeFamily::qmb:
        mine = decode_Qmb(cdb, kind, decoded);
        break;
    case SimLegacyBridgeFamily::csmi:
        mine = decode_Csmi(cdb, kind, decoded);
        break;
    }
    if (!mine)
        return false;

    // Filled before ok is looked at, so refused CDBs are logged too. A decoder that gave up early
    // leaves the default task file in the record.
    SimLegacyBridgeRecord record;
    record.kind = kind;
    record.cdb = cdb;
    record.hostDirection = command.direction;
    record.hostBytes = host_Bytes(command);
    record.timeoutMs = command.timeoutMs;
    record.taskFile = decoded.taskFile;
    record.extended = decoded.extended;
    record.multipleCount = decoded.multipleCount;
    record.identifyFlag = decoded.identifyFlag;
    // Only ok decides. The read-back and enable decoders set their refusal text even when the CDB
    // is good, and it enters the record only through refuse().
    if (!decoded.ok)
    {
        refuse(command, record, decoded.refusal,
               SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, decoded.refusalByte));
        return true;
    }
    const SimSenseSpec invalidOpcode = SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00);
    switch (kind)
    {
    case Kind::enable:
    case Kind::disable:
    {
        // A data direction with zero bytes is let through; only real data is refused.
        if (command.direction != SimDataDirection::none && record.hostBytes != 0)
        {
            refuse(command, record, "data offered to the enable CDB",
                   SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 1));
            return true;
        }
        // CDB bytes 2 to 9, in range because decode_Qmb() reports these kinds only for 12-byte
        // CDBs. The string is always 8 characters, zero bytes included, so a configured key of any
        // other length can never match.
        const std::string key(cdb.begin() + 2, cdb.begin() + 10);
        // Held to the end of the branch, so the state change and its log entry are one step. That
        // is why the wrong-key path fills in status and sense by hand and pushes to records_:
        // refuse() and keep() would lock mutex_ a second time. A wrong key leaves enabled_
        // unchanged.
        std::lock_guard<std::mutex> lock(mutex_);
        if (kind == Kind::disable)
            enabled_ = false;
        else if (bridgeConfig_.qmbEnableKey.empty() || key == bridgeConfig_.qmbEnableKey)
            enabled_ = true;
        else
        {
            command.status = SimStatus::CHECK_CONDITION;
            command.sense = build_Sense_Data(
                SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 2), descriptor_Sense());
            record.refusal = "wrong enable key";
            record.status = command.status;
            records_.push_back(record);
            return true;
        }
        command.status = SimStatus::GOOD;
        records_.push_back(record);
        return true;
    }
    case Kind::readBack:
        // Read-back does not ask for pass_Through_Enabled(); only task-file commands do.
        if (bridgeConfig_.refuseReadBack)
        {
            refuse(command, record, "read-back not supported", invalidOpcode);
            return true;
        }
        read_Back(command, record);
        return true;
    case Kind::extension:
        if (command.direction != SimDataDirection::none && record.hostBytes != 0)
        {
            refuse(command, record, "data offered to the extension CDB",
                   SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 1));
            return true;
        }
        {
            // The inner scope releases the lock before keep() takes it again. A second extension
            // CDB replaces the first instead of merging with it.
            std::lock_guard<std::mutex> lock(mutex_);
            extensionPending_ = true;
            extension_ = decoded.taskFile;
        }
        command.status = SimStatus::GOOD;
        keep(record);
        return true;
    case Kind::command:
        if (!pass_Through_Enabled())
        {
            refuse(command, record, "pass-through not enabled", invalidOpcode);
            return true;
        }
        run_Task_File(command, record, decoded);
        return true;
    }
    return true;
}

void SimLegacyBridge::run_Task_File(SimScsiCommand& command, SimLegacyBridgeRecord& record, const Decoded& decoded)
{
    // Works on a copy because the extension merge below changes the task file and the flag.
    Decoded d = decoded;
    if (bridgeConfig_.family == SimLegacyBridgeFamily::prolific)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The extension serves exactly one command and is used up even if that command is refused
        // further down. Example: main bytes 11 to 13 of 12 34 56 give 0x563412, an extension with
        // 78 00 00 in the same bytes gives 0x78000000, and the merged LBA is 0x78563412.
        if (extensionPending_)
        {
            // The upper registers came in the extension CDB just before.
            d.taskFile.feature = static_cast<uint16_t>(d.taskFile.feature | (extension_.feature & 0xFF00));
            d.taskFile.count = static_cast<uint16_t>(d.taskFile.count | (extension_.count & 0xFF00));
            d.taskFile.lba |= extension_.lba & 0xFFFFFF000000ULL;
            d.extended = true;
            extensionPending_ = false;
        }
        // Logged again after the merge, so the record shows the registers the drive gets, not only
        // those of the main CDB.
        record.taskFile = d.taskFile;
        record.extended = d.extended;
    }
    // Must come before host_Transfer(), which would turn this direction into none.
    if (command.direction == SimDataDirection::both)
        return refuse(command, record, "bidirectional transfer",
                      SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00));
    const SimAtaTransfer hostTransfer = host_Transfer(command.direction);
    // Cypress and TI CDBs name no direction, so the host's is taken and the mismatch check below
    // cannot fire for them.
    const SimAtaTransfer transfer = d.hasDirection ? d.transfer : hostTransfer;
    const uint32_t hostBytes = record.hostBytes;
    // Only Prolific, QMB and CSMI CDBs carry a length; for the others the size of the host's
    // buffer is the transfer length.
    const uint32_t bytes = transfer == SimAtaTransfer::none ? 0 : (d.hasLength ? d.transferBytes : hostBytes);
    record.transfer = transfer;
    record.transferBytes = bytes;
    // The one mismatch accepted is a CDB without data and a host buffer of zero bytes. A CDB
    // without data and a 512-byte buffer is refused, and so is a CDB that wants data when the host
    // names no direction.
    if (transfer != hostTransfer && (transfer != SimAtaTransfer::none || hostBytes != 0))
        return refuse(command, record, "CDB direction does not match the host's",
                      SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00));
    // A CDB may move less than the host offers, but not more: 512 of 1024 bytes passes, 1024 of
    // 512 does not. For data out hostBytes is the size of dataOut, so this check also keeps the
    // copy of the first bytes below within the buffer.
    if (transfer != SimAtaTransfer::none && (bytes == 0 || bytes > hostBytes))
        return refuse(command, record, "transfer length beyond the host's buffer",
                      SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00));

    record.protocol = sat_Protocol(d.protocol, d.taskFile.command, transfer);
    SimAtaOutputs outputs;
    // No command is executed on this path: the device is reset and the registers to report are
    // filled in here. Fields not set keep the defaults of SimAtaOutputs.
    if (record.protocol == SimSatProtocol::HARD_RESET)
    {
        ata_.reset();
        outputs.error = 0x01;
        outputs.count = 0x01;
        outputs.lba = 0x000001;
    }
    else
    {
        SimAtaCommand ata;
        ata.taskFile = d.taskFile;
        ata.protocol = record.protocol;
        ata.transfer = transfer;
        ata.transferBytes = bytes;
        if (transfer == SimAtaTransfer::out)
            ata.dataOut.assign(command.dataOut.begin(), command.dataOut.begin() + bytes);
        ata_.execute(ata);
        command.busyMs += ata.busyMs;
        if (transfer == SimAtaTransfer::in)
            command.dataIn = ata.dataIn;
        else if (transfer == SimAtaTransfer::out)
            command.dataOutUsed = ata.dataOutUsed;
        outputs = ata.outputs;
    }
    record.reachedDevice = true;
    record.outputs = outputs;
    {
        // Stored before the status is chosen and for failed commands too, so a later read-back
        // shows the registers of the command that failed. Commands refused above never get here
        // and leave the previous registers in place.
        std::lock_guard<std::mutex> lock(mutex_);
        lastOutputs_ = outputs;
        lastExtended_ = d.extended;
        haveLast_ = true;
    }
    // GOOD stands even after an ATA error unless checkConditionOnAtaError is set. Without it the
    // host learns of the error only from the register read-back.
    command.status = SimStatus::GOOD;
    command.sense.clear();
    if (outputs.failed() && bridgeConfig_.checkConditionOnAtaError)
    {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense = build_Sense_Data(translate(outputs), descriptor_Sense());
    }
    // Has to follow the error handling above so that the log holds the status the host saw.
    record.status = command.status;
    keep(record);
}

void SimLegacyBridge::read_Back(SimScsiCommand& command, SimLegacyBridgeRecord& record)
{
    SimAtaOutputs o;
    bool extended = false;
    bool have = false;
    {
        // Copies the registers and flags under one lock, so they belong to the same command even
        // if another one finishes meanwhile.
        std::lock_guard<std::mutex> lock(mutex_);
        o = lastOutputs_;
        extended = lastExtended_;
        have = haveLast_;
    }
    if (!have)
    {
        o = SimAtaOutputs();
        o.status = 0; // nothing ran yet: the bridge's registers are empty
    }
    // Splits the 16-bit count and the 48-bit LBA into single registers, since every family places
    // them in a different order.
    const uint8_t count = static_cast<uint8_t>(o.count), countExt = static_cast<uint8_t>(o.count >> 8);
    const uint8_t lbaLow = static_cast<uint8_t>(o.lba), lbaMid = static_cast<uint8_t>(o.lba >> 8),
                  lbaHigh = static_cast<uint8_t>(o.lba >> 16);
    const uint8_t lbaLowExt = static_cast<uint8_t>(o.lba >> 24), lbaMidExt = static_cast<uint8_t>(o.lba >> 32),
                  lbaHighExt = static_cast<uint8_t>(o.lba >> 40);
    std::vector<uint8_t> data;
    // The block sizes differ: Cypress 8 bytes, NEC 11, Prolific 16 and QMB 14. The TI and CSMI
    // decoders never report a read-back, so the default leaves the data empty.
    switch (bridgeConfig_.family)
    {
    case SimLegacyBridgeFamily::cypress:
        data = {0, o.error, count, lbaLow, lbaMid, lbaHigh, o.device, o.status};
        break;
    case SimLegacyBridgeFamily::nec:
        data = {o.status, o.device, lbaHighExt, lbaMidExt, lbaLowExt, lbaHigh,
                lbaMid,   lbaLow,   countExt,   count,     o.error};
        break;
    case SimLegacyBridgeFamily::prolific:
        data = {o.status, o.error,    count,    countExt, lbaLow, lbaLowExt, lbaMid, lbaMidExt,
                lbaHigh,  lbaHighExt, o.device, 0,        0,      0,         0,      0};
        break;
    case SimLegacyBridgeFamily::qmb:
        data = {bridgeConfig_.qmbRegistersValid,
                static_cast<uint8_t>(extended ? 1 : 0),
                o.error,
                count,
                lbaLow,
                lbaMid,
                lbaHigh,
                o.device,
                o.status,
                0,
                countExt,
                lbaLowExt,
                lbaMidExt,
                lbaHighExt};
        // Bytes 10 to 13 are the upper count and LBA registers; after a 28-bit command they are
        // reported as zero whatever the device returned.
        if (!extended)
            data[10] = data[11] = data[12] = data[13] = 0;
        break;
    default:
        break;
    }
    // The block is never cut short: a buffer smaller than the family's block is refused, while a
    // larger one gets just the block.
    if (command.direction != SimDataDirection::fromDevice || command.dataInCapacity < data.size())
        return refuse(command, record, "read-back needs a data-in buffer of the register block's size",
                      SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00));
    command.status = SimStatus::GOOD;
    command.dataIn = data;
    record.dataIn = data;
    record.status = command.status;
    keep(record);
}

// ---- Decoders: byte layouts of each family ----

bool SimLegacyBridge::decode_Cypress(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    // Both leading bytes must match; a CDB with only the first is left to the disk emulation.
    if (cdb.size() != 16 || cdb[0] != 0x24 || cdb[1] != 0x24)
        return false;
    // Tested before the command form, which would refuse this value because its low six bits must
    // be zero.
    if (cdb[2] == 0x01)
    {
        kind = Kind::readBack;
        out.ok = all_Zero(cdb, 3);
        out.refusal = "read-back with bytes set";
        return true;
    }
    kind = Kind::command;
    if ((cdb[2] & 0x3F) != 0 || cdb[3] != 0xFF || !all_Zero(cdb, 13))
    {
        out.refusal = "not a Cypress ATA command CDB";
        // Byte 3 is blamed first. Stray bits in byte 2 and stray bytes from 13 on are both
        // reported as byte 2.
        out.refusalByte = cdb[3] != 0xFF ? 3 : 2;
        return true;
    }
    out.ok = true;
    out.identifyFlag = (cdb[2] & 0x80) != 0;
    // Bit 6 picks DMA and bit 7 is the identify flag, independent of each other: 0xC0 sets both
    // and 0x00 means plain PIO. Direction and length are left to the host's transfer.
    out.protocol = (cdb[2] & 0x40) ? ProtocolClass::DMA : ProtocolClass::PIO;
    out.multipleCount = cdb[4];
    out.taskFile.feature = cdb[6];
    out.taskFile.count = cdb[7];
    out.taskFile.lba = lba24(cdb[8], cdb[9], cdb[10]);
    out.taskFile.device = cdb[11];
    out.taskFile.command = cdb[12];
    return true;
}

bool SimLegacyBridge::decode_Ti(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    if (cdb.size() != 16 || cdb[0] != 0x3C)
        return false;
    kind = Kind::command;
    // Bit 7 of byte 1 is the protocol flag and is masked out; the rest must be 0x08. So 0x88 is
    // PIO and 0x08 is DMA, the reverse of the Cypress flag's sense.
    if ((cdb[1] & 0x7F) != 0x08 || cdb[2] != 0 || !all_Zero(cdb, 10))
    {
        out.refusal = "not a TI ATA command CDB";
        out.refusalByte = 1;
        return true;
    }
    out.ok = true;
    out.protocol = (cdb[1] & 0x80) ? ProtocolClass::PIO : ProtocolClass::DMA;
    out.taskFile.device = cdb[3];
    // The LBA bytes are not adjacent: low is in byte 8, mid in 5 and high in 4. Bytes 4, 5 and 8
    // of 56, 34 and 12 give 0x563412.
    out.taskFile.lba = lba24(cdb[8], cdb[5], cdb[4]);
    out.taskFile.feature = cdb[6];
    out.taskFile.count = cdb[7];
    out.taskFile.command = cdb[9];
    return true;
}

bool SimLegacyBridge::decode_Nec(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    if (cdb.size() != 16 || cdb[1] != 0x41 || (cdb[0] != 0xF0 && cdb[0] != 0xF1))
        return false;
    if (cdb[0] == 0xF1)
    {
        kind = Kind::readBack;
        out.ok = all_Zero(cdb, 2);
        out.refusal = "read-back with bytes set";
        return true;
    }
    kind = Kind::command;
    const uint8_t flags = cdb[13];
    const uint8_t direction = flags & 0x03;
    out.refusalByte = 13;
    // Byte 13 holds the direction in bits 0 and 1, the protocol in bits 2 to 4 and, in bit 5,
    // whether byte 14 is a multiple count. Flags 0x29 mean data in, DMA and a count in byte 14.
    // Direction 3, bits 6 and 7, and a count without bit 5 are refused.
    if (direction == 0x03 || cdb[15] != 0 || ((flags & 0x20) == 0 && cdb[14] != 0) || (flags & 0xC0))
    {
        out.refusal = "invalid NEC flags";
        return true;
    }
    switch (flags & 0x1C)
    {
    case 0x00:
        out.protocol = ProtocolClass::PIO;
        break;
    case 0x04:
        out.protocol = ProtocolClass::DIAGNOSTIC;
        break;
    case 0x08:
        out.protocol = ProtocolClass::DMA;
        break;
    case 0x0C:
        out.protocol = ProtocolClass::QUEUED;
        break;
    case 0x14:
        out.protocol = ProtocolClass::HARD_RESET;
        break;
    default:
        out.refusal = "NEC protocol not supported (packet or reserved)";
        return true;
    }
    out.ok = true;
    out.hasDirection = true;
    out.transfer =
        direction == 0x01 ? SimAtaTransfer::in : (direction == 0x02 ? SimAtaTransfer::out : SimAtaTransfer::none);
    out.multipleCount = (flags & 0x20) ? cdb[14] : 0;
    out.taskFile.command = cdb[2];
    out.taskFile.device = cdb[3];
    // Bytes 4 to 9 hold the LBA from the highest byte down: 00 00 78 56 34 12 gives 0x78563412.
    out.taskFile.lba = lba24(cdb[9], cdb[8], cdb[7]) | lba_Upper(cdb[6], cdb[5], cdb[4]);
    out.taskFile.count = static_cast<uint16_t>(cdb[11] | (cdb[10] << 8));
    out.taskFile.feature = cdb[12];
    // The CDB has no 48-bit flag, so it is inferred from the upper registers. A 48-bit command
    // whose upper bytes are all zero is recorded as not extended; the task file is the same either
    // way.
    out.extended = cdb[4] || cdb[5] || cdb[6] || cdb[10];
    return true;
}

bool SimLegacyBridge::decode_Prolific(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    // The read-back CDB is 6 bytes long while the others have 16, so the size is part of the
    // match.
    if (cdb.size() == 6 && cdb[0] == 0xD7)
    {
        kind = Kind::readBack;
        out.ok = cdb[1] == 0 && cdb[2] == 0 && cdb[3] == 0 && cdb[4] == 0x06 && cdb[5] == 0x7B;
        out.refusal = "read-back without the bridge's key";
        return true;
    }
    if (cdb.size() != 16 || cdb[0] != 0xD8)
        return false;
    const uint8_t b1 = cdb[1];
    // An unknown byte 1 is provisionally an extension; the check below refuses it, and the log
    // then shows it under that kind.
    kind = (b1 == 0x15 || b1 == 0x05) ? Kind::command : Kind::extension;
    if ((b1 != 0x15 && b1 != 0x05 && b1 != 0x10 && b1 != 0x00) || cdb[2] != 0 || cdb[4] != 0x06 || cdb[5] != 0x7B)
    {
        out.refusal = "not a Prolific ATA CDB";
        out.refusalByte = cdb[4] != 0x06 || cdb[5] != 0x7B ? 4 : 1;
        return true;
    }
    const uint32_t bytes = static_cast<uint32_t>(sim_Get_Be(cdb, 6, 4));
    out.ok = true;
    out.hasDirection = true;
    out.hasLength = true;
    out.transferBytes = bytes;
    // A length of zero means no data whatever bit 4 says. Otherwise 0x15 is data in and 0x05 data
    // out.
    out.transfer = bytes == 0 ? SimAtaTransfer::none : ((b1 & 0x10) ? SimAtaTransfer::in : SimAtaTransfer::out);
    out.protocol = ProtocolClass::BY_OPCODE;
    // handle_Vendor_Cdb() stores only the task file of an extension, and run_Task_File() takes
    // only the upper halves of feature, count and LBA from it. The device and command bytes serve
    // the log; those of the main CDB are the ones executed.
    if (kind == Kind::extension)
    {
        // The upper halves, placed where the main CDB's registers will join them.
        out.taskFile.feature = static_cast<uint16_t>(cdb[3] << 8);
        out.taskFile.count = static_cast<uint16_t>(cdb[10] << 8);
        out.taskFile.lba = lba_Upper(cdb[11], cdb[12], cdb[13]);
        out.taskFile.device = cdb[14];
        out.taskFile.command = cdb[15];
        out.extended = true;
        return true;
    }
    out.taskFile.feature = cdb[3];
    out.taskFile.count = cdb[10];
    out.taskFile.lba = lba24(cdb[11], cdb[12], cdb[13]);
    out.taskFile.device = cdb[14];
    out.taskFile.command = cdb[15];
    return true;
}

bool SimLegacyBridge::decode_Qmb(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    if (cdb.empty() || cdb[0] != 0xF0)
        return false;
    // The opcode is shared by all QMB forms and the CDB length tells them apart: 16 bytes read
    // back, 12 bytes are a 28-bit command or enable / disable, and 18 bytes are a 48-bit command.
    if (cdb.size() == 16)
    {
        kind = Kind::readBack;
        out.ok = all_Zero(cdb, 1);
        out.refusal = "read-back with bytes set";
        return true;
    }
    kind = Kind::command;
    out.refusalByte = 1;
    if (cdb.size() == 12 && (cdb[1] == 0x0C || cdb[1] == 0x0F))
    {
        kind = cdb[1] == 0x0C ? Kind::enable : Kind::disable;
        // Enable carries its key in bytes 2 to 9, so only bytes 10 and 11 must be zero; disable
        // has no key and must be zero from byte 2 on. The key itself is compared later, in
        // handle_Vendor_Cdb().
        out.ok = all_Zero(cdb, 10) && (cdb[1] == 0x0C || all_Zero(cdb, 2));
        out.refusal = "enable / disable with stray bytes";
        return true;
    }
    out.protocol = ProtocolClass::BY_OPCODE;
    out.hasDirection = true;
    out.hasLength = true;
    if (cdb.size() == 12)
    {
        if ((cdb[1] != 0x01 && cdb[1] != 0x03 && cdb[1] != 0x07) || cdb[10] || cdb[11])
        {
            out.refusal = "not a QMB 28-bit CDB";
            return true;
        }
        out.transfer =
            cdb[1] == 0x03 ? SimAtaTransfer::in : (cdb[1] == 0x07 ? SimAtaTransfer::out : SimAtaTransfer::none);
        out.taskFile.feature = cdb[2];
        out.taskFile.count = cdb[3];
        out.taskFile.lba = lba24(cdb[4], cdb[5], cdb[6]);
        out.taskFile.device = cdb[7];
        out.taskFile.command = cdb[8];
        // Byte 9 counts sectors of 512 bytes, apart from the count register in byte 3. Zero stands
        // for 256, which is 131072 bytes. For a command without data the value is ignored by
        // run_Task_File().
        out.transferBytes = (cdb[9] ? cdb[9] : 256u) * 512u;
        out.ok = true;
        return true;
    }
    if (cdb.size() == 18)
    {
        // The direction codes differ from the 12-byte form: 0x08 is data in and 0x09 data out
        // here, against 0x03 and 0x07 there. Only 0x01, no data, is common to both.
        if ((cdb[1] != 0x01 && cdb[1] != 0x08 && cdb[1] != 0x09) || cdb[2] || cdb[7] || cdb[16] || cdb[17])
        {
            out.refusal = "not a QMB 48-bit CDB";
            return true;
        }
        out.transfer =
            cdb[1] == 0x08 ? SimAtaTransfer::in : (cdb[1] == 0x09 ? SimAtaTransfer::out : SimAtaTransfer::none);
        out.taskFile.count = static_cast<uint16_t>(cdb[8] | (cdb[3] << 8));
        out.taskFile.lba = lba24(cdb[9], cdb[10], cdb[11]) | lba_Upper(cdb[4], cdb[5], cdb[6]);
        out.taskFile.device = cdb[12];
        out.taskFile.command = cdb[13];
        const uint32_t sectors = static_cast<uint32_t>(cdb[14] | (cdb[15] << 8));
        // As in the short form, zero stands for the maximum: 65536 sectors, or 33554432 bytes,
        // which still fits 32 bits.
        out.transferBytes = (sectors ? sectors : 65536u) * 512u;
        out.extended = true;
        out.ok = true;
        return true;
    }
    out.refusal = "QMB CDB of an unknown length";
    return true;
}

bool SimLegacyBridge::decode_Csmi(const std::vector<uint8_t>& cdb, Kind& kind, Decoded& out)
{
    if (cdb.size() != 16 || cdb[0] != 0xE0)
        return false;
    kind = Kind::command;
    // Bit 7 is not part of the protocol code; it selects the unit of the length further down.
    const uint8_t code = cdb[1] & 0x7F;
    out.refusalByte = 1;
    out.hasDirection = true;
    out.hasLength = true;
    switch (code)
    {
    case 0:
        out.protocol = ProtocolClass::PIO;
        out.transfer = SimAtaTransfer::none;
        break;
    case 1:
    case 2:
        out.protocol = ProtocolClass::PIO;
        break;
    case 3:
    case 4:
        out.protocol = ProtocolClass::DMA;
        break;
    case 7:
    case 8:
        out.protocol = is_Fpdma_Opcode(cdb[2]) ? ProtocolClass::FPDMA : ProtocolClass::QUEUED;
        break;
    default:
        out.refusal = "CSMI protocol not supported (packet or reserved)";
        return true;
    }
    // In each pair of codes the odd one reads and the even one writes: 3 is DMA in, 4 is DMA out.
    // Code 0 already has its direction set to none.
    if (code != 0)
        out.transfer = (code % 2) ? SimAtaTransfer::in : SimAtaTransfer::out;
    const uint32_t length = static_cast<uint32_t>(sim_Get_Be(cdb, 14, 2));
    // Bytes 14 and 15 count sectors when bit 7 of byte 1 is set and 16-bit words otherwise: a
    // length of 8 is 4096 bytes or 16 bytes.
    out.transferBytes = (cdb[1] & 0x80) ? length * 512u : length * 2u;
    out.taskFile.command = cdb[2];
    out.taskFile.feature = static_cast<uint16_t>(cdb[4] | (cdb[3] << 8));
    out.taskFile.count = static_cast<uint16_t>(cdb[6] | (cdb[5] << 8));
    out.taskFile.lba = lba24(cdb[12], cdb[11], cdb[10]) | lba_Upper(cdb[9], cdb[8], cdb[7]);
    out.taskFile.device = cdb[13];
    // Set when an upper byte of feature, count or LBA is nonzero, since the CDB does not say
    // whether the command is 48-bit.
    out.extended = cdb[3] || cdb[5] || cdb[7] || cdb[8] || cdb[9];
    out.ok = true;
    return true;
}

// ---- On the machine ----

SimScsiDiskConfig sim_Legacy_Bridge_Scsi_Config(const SimAtaDriveConfig& ata)
{
    SimScsiDiskConfig config = sim_Usb_Disk_Config();
    // Capacity and block size come from the ATA identity so that the SCSI side describes the same
    // disk as the drive behind the bridge.
    config.maxLba = ata.identity.maxLba;
    config.logicalBlockSize = ata.identity.logicalBlockSize;
    return config;
}

SimUsbLegacyDrive sim_Add_Usb_Legacy_Bridge(SimMachine& machine, const SimNodes& nodes,
                                            const SimLegacyBridgeConfig& bridge, const SimAtaDriveConfig& drive,
                                            const SimUsbDevice& usb)
{
    // The bridges of this kind are USB 2 devices.
    SimUsbDevice usb2 = usb;
    // Overrides the speed the caller passed in; the copy exists because usb is const.
    usb2.speedMbps = 480;
    auto unit = std::make_unique<SimLegacyBridge>(sim_Legacy_Bridge_Scsi_Config(drive), drive, bridge);
    // Taken before the unique_ptr is moved from. The move hands over ownership without relocating
    // the object, so the reference remains good for as long as the unit itself lives.
    SimLegacyBridge& bridgeUnit = *unit;
    SimScsiDevice& device = machine.add_Usb_Unit(nodes, std::move(unit), usb2);
    return SimUsbLegacyDrive{device, bridgeUnit, bridgeUnit.ata()};
}
