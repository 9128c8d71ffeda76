// The simulated USB-to-NVMe bridges: vendor CDB decoding per family, the pending submission
// entry, the data phase run on the controller, and the completion handed back.
#include "sim_usb_nvme_bridges.h"

#include <cstdio>
#include <cstring>

namespace
{
// Passed as the node argument of every controller_.submit call in run_Pending, so commands issued
// by the bridge carry this name rather than a host device node.
const char* const BRIDGE_NODE = "usb-nvme-bridge";
constexpr uint8_t JM_OPCODE = 0xA1;
constexpr uint8_t ASM_TO_BRIDGE = 0xEA;
constexpr uint8_t ASM_FROM_BRIDGE = 0xEB;
constexpr uint8_t ASM_BASIC = 0xE6;
constexpr uint8_t RTK_FROM_BRIDGE = 0xE4;
constexpr uint8_t RTK_TO_BRIDGE = 0xE5;

// Little-endian read of four bytes starting at an offset. There is no bounds check: callers first
// establish the block size, mostly through expect_Host, before reading offsets from it.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

uint32_t be32(const std::vector<uint8_t>& bytes, size_t at)
{
    return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]);
}

// Writes the lowest byte first, so 0x00050006 is stored as 06 00 05 00. The buffer must already
// reach at + 4, since nothing is appended.
void put_Le32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// ATA strings: two characters per word, the first in the high byte, blank padded.
void put_Ata_String(std::vector<uint8_t>& identify, size_t firstWord, size_t words, const std::string& text)
{
    // The loop runs over the field width, not the text, so long strings are cut and short ones
    // padded. XOR with 1 swaps the two characters of each word: for word 10, character 0 lands in
    // byte 21 and character 1 in byte 20.
    for (size_t i = 0; i < words * 2; ++i)
    {
        const char c = i < text.size() ? text[i] : ' ';
        identify[firstWord * 2 + (i ^ 1)] = static_cast<uint8_t>(c);
    }
}

// What the RTL9210 family gives for IDENTIFY DEVICE in ATA PASS-THROUGH (16) in front of an NVMe
// drive: the drive's strings and nothing else (no capacity, no DMA, no features).
std::vector<uint8_t> strings_Only_Identify(const SimNvmeControllerConfig& nvme)
{
    // Words outside the three strings stay zero. The field widths are 20 characters for the serial
    // (words 10-19), 8 for the firmware (23-26) and 40 for the model (27-46).
    std::vector<uint8_t> identify(512, 0);
    put_Ata_String(identify, 10, 10, nvme.serial);
    put_Ata_String(identify, 23, 4, nvme.firmware);
    put_Ata_String(identify, 27, 20, nvme.model);
    return identify;
}

bool is_Ata_Pass_Through_16_Identify(const std::vector<uint8_t>& cdb)
{
    // 85h, PIO data-in, T_DIR from the device, BYT_BLOK, length in the count field; command ECh.
    return cdb.size() == 16 && cdb[0] == 0x85 && ((cdb[1] >> 1) & 0x0F) == 4 && cdb[14] == 0xEC;
}

// The data phase direction that a bridge's direction code (1 in, 2 out, 0 none) names.
SimDataDirection direction_Of_Code(uint8_t code)
{
    // Codes other than 1 and 2 also become none, so a caller that wants to reject them has to
    // compare the raw byte itself, as the F8h branch of handle_Realtek does.
    return code == 1 ? SimDataDirection::fromDevice : code == 2 ? SimDataDirection::toDevice : SimDataDirection::none;
}
} // namespace

SimUsbNvmeBridge::SimUsbNvmeBridge(const SimScsiDiskConfig& scsi, const SimNvmeControllerConfig& nvme,
                                   const SimUsbNvmeBridgeConfig& bridge)
    : SimScsiDisk(scsi), bridgeConfig_(bridge), controller_(nvme)
{
}

std::vector<SimUsbNvmeBridgeRecord> SimUsbNvmeBridge::records() const
{
    // The copy is made under the lock, so a test can walk the result while another thread is still
    // sending commands.
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

std::vector<SimUsbNvmeBridgedCommand> SimUsbNvmeBridge::nvme_Commands() const
{
    // The list also holds submissions that did not reach the controller, because run_Pending
    // appends the entry before it looks at that outcome.
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

void SimUsbNvmeBridge::clear_Records()
{
    // Both logs are emptied under one lock, so a reader can't see one cleared and the other not.
    // The pending entry and the held completion are left alone.
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
    commands_.clear();
}

void SimUsbNvmeBridge::keep(const SimUsbNvmeBridgeRecord& record)
{
    // execute calls this once the handler has returned, so the stored copy already has its final
    // action and refusal text.
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
}

void SimUsbNvmeBridge::refuse(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record, const char* why,
                              uint16_t cdbByte)
{
    // ILLEGAL REQUEST with ASC 24h is "invalid field in CDB", and the field pointer names the
    // offending CDB byte. The pending entry is not touched, so a refused data phase can be sent
    // again without a new command block.
    command.status = SimStatus::CHECK_CONDITION;
    command.sense = build_Sense_Data(
        SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, cdbByte), descriptor_Sense());
    // Handlers may have filled the data before they refuse, as handle_ASMedia_Basic does after a
    // failed command, so it is dropped here.
    command.dataIn.clear();
    record.refusal = why;
}

bool SimUsbNvmeBridge::expect_Host(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record, SimDataDirection direction,
                                   uint32_t bytes)
{
    // Direction and byte count must both match exactly; a larger host buffer is refused as well.
    // For a phase without data the offered count is taken as 0, so bytes has to be 0 too. On a
    // mismatch the command is already refused when this returns false, and the caller only has to
    // stop.
    const bool sameDirection = command.direction == direction;
    const uint32_t offered = direction == SimDataDirection::toDevice     ? static_cast<uint32_t>(command.dataOut.size())
                             : direction == SimDataDirection::fromDevice ? command.dataInCapacity
                                                                         : 0;
    if (!sameDirection || offered != bytes)
    {
        refuse(command, record, "host data phase disagrees with the CDB", 0);
        return false;
    }
    return true;
}

void SimUsbNvmeBridge::accept_Entry(const uint32_t (&cdw)[16], bool admin, SimUsbNvmeBridgeRecord& record)
{
    // Starting from a fresh command keeps data, length and status of an earlier one from leaking
    // in. An entry still waiting for its data phase is silently replaced.
    pendingCommand_ = SimNvmeCommand();
    pendingCommand_.queue = admin ? SimNvmeQueue::admin : SimNvmeQueue::io;
    // The low 16 bits of CDW0, opcode and flags, come from the host while the upper 16 take the
    // bridge's own command identifier: 0x00000006 with identifier 5 becomes 0x00050006.
    for (size_t i = 0; i < 16; ++i)
        pendingCommand_.cdw[i] = cdw[i];
    // The bridge numbers the commands it issues itself.
    pendingCommand_.cdw[0] =
        (pendingCommand_.cdw[0] & 0xFFFF) | (static_cast<uint32_t>(controller_.next_Command_Id()) << 16);
    // A new entry invalidates the previous completion, so a completion read made before the data
    // phase can't return the result of an older command.
    pending_ = true;
    haveCompletion_ = false;
    record.action = "command block";
}

void SimUsbNvmeBridge::run_Pending(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record,
                                   SimDataDirection cdbDirection, uint32_t cdbLength)
{
    record.action = "data";
    // The data phase is what actually runs the command; the command block only stored it. Without
    // a stored entry there is nothing to submit.
    if (!pending_)
    {
        refuse(command, record, "no command block", 0);
        return;
    }
    // This check comes before pending_ is cleared, so a host whose data phase was refused for its
    // direction or size still has its entry waiting.
    if (!expect_Host(command, record, cdbDirection, cdbLength))
        return;
    // The entry is consumed before submission and therefore runs once, whether or not it succeeds.
    // A second data phase needs another command block.
    SimNvmeCommand nvme = pendingCommand_;
    pending_ = false;
    nvme.dataLength = cdbLength;
    if (cdbDirection == SimDataDirection::toDevice)
        nvme.dataOut = command.dataOut;
    nvme.timeoutMs = command.timeoutMs;
    int error = 0;
    // The return value says whether the command got to the controller at all. An NVMe error status
    // is a different matter: it still counts as reached, and the SCSI status stays GOOD.
    const bool reached = controller_.submit(BRIDGE_NODE, 0, nvme, error);
    SimUsbNvmeBridgedCommand done;
    done.admin = nvme.admin();
    for (size_t i = 0; i < 16; ++i)
        done.cdw[i] = nvme.cdw[i];
    done.dataLength = nvme.dataLength;
    done.dataOut = nvme.dataOut;
    done.status = nvme.status;
    done.dw0 = nvme.dw0;
    {
        // Only the append is locked; the submission above runs outside the mutex, so readers of
        // the logs don't wait for the controller.
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(done);
    }
    // No completion exists in this case, and haveCompletion_ is still false from accept_Entry, so
    // a later completion read finds none.
    if (!reached)
    {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense =
            build_Sense_Data(SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x00, 0x00), descriptor_Sense());
        return;
    }
    // Laid out as the four dwords of an NVMe completion entry: DW0 is the command result, DW3
    // carries the status field from bit 17 up. The middle two are given as zero.
    completion_[0] = nvme.dw0;
    completion_[1] = 0;
    completion_[2] = 0;
    completion_[3] = nvme.dw3();
    haveCompletion_ = true;
    if (cdbDirection == SimDataDirection::fromDevice)
    {
        // The host gets exactly the length the CDB named, with short controller data padded with
        // zeros and longer data cut.
        command.dataIn = nvme.dataIn;
        command.dataIn.resize(cdbLength, 0);
    }
    command.dataOutUsed = static_cast<uint32_t>(command.dataOut.size());
}

void SimUsbNvmeBridge::execute(SimScsiCommand& command)
{
    // The request is copied into the record before any handler runs, so refused CDBs are logged
    // with what the host really sent.
    SimUsbNvmeBridgeRecord record;
    record.cdb = command.cdb;
    record.hostDirection = command.direction;
    record.hostBytes = command.direction == SimDataDirection::toDevice ? static_cast<uint32_t>(command.dataOut.size())
                                                                       : command.dataInCapacity;
    record.timeoutMs = command.timeoutMs;
    record.dataOut = command.dataOut;
    // Handlers write a status only when something fails, so success has to be set beforehand.
    command.status = SimStatus::GOOD;
    bool handled = false;
    switch (bridgeConfig_.family)
    {
    case SimUsbNvmeBridgeFamily::jmicron:
        handled = handle_JMicron(command, record);
        break;
    case SimUsbNvmeBridgeFamily::asmedia:
        handled = handle_ASMedia(command, record);
        break;
    case SimUsbNvmeBridgeFamily::asmediaBasic:
        handled = handle_ASMedia_Basic(command, record);
        break;
    case SimUsbNvmeBridgeFamily::realtek:
        handled = handle_Realtek(command, record);
        break;
    }
    // A handler returns true when the CDB belongs to its family, even if it refused it. False
    // means an ordinary SCSI command, which goes to the disk model and leaves no record.
    if (handled)
        keep(record);
    else
        SimScsiDisk::execute(command);
}

// A1h: byte 1 phase (bit 7 admin), bytes 3-5 the 24-bit big-endian length.
bool SimUsbNvmeBridge::handle_JMicron(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // A foreign opcode is left to the disk model before the length is judged; only the bridge's
    // own opcode with a wrong CDB size is refused.
    if (cdb.empty() || cdb[0] != JM_OPCODE)
        return false;
    if (cdb.size() != 12)
    {
        refuse(command, record, "CDB is not 12 bytes", 0);
        return true;
    }
    // An exchange is phase 00h to store the command block, one of 01h, 02h or 03h to run it, then
    // 0Fh to fetch the completion. The admin bit matters only in phase 00h, since the queue is
    // fixed when the entry is stored.
    const uint8_t phase = cdb[1] & 0x7F;
    const bool admin = (cdb[1] & 0x80) != 0;
    // Bytes 00h 02h 00h give 512, the size of a command or completion block.
    const uint32_t length = (static_cast<uint32_t>(cdb[3]) << 16) | (static_cast<uint32_t>(cdb[4]) << 8) | cdb[5];
    switch (phase)
    {
    case 0x00:
    {
        if (length != 512 || !expect_Host(command, record, SimDataDirection::toDevice, 512))
        {
            // A wrong length stops the condition above before expect_Host is called, leaving the
            // refusal text empty. If expect_Host did the refusing, its more specific reason is
            // kept.
            if (record.refusal[0] == '\0')
                refuse(command, record, "command block is not 512 bytes", 3);
            return true;
        }
        const std::vector<uint8_t>& block = command.dataOut;
        if (memcmp(block.data(), "NVME", 4) != 0)
        {
            refuse(command, record, "command block lacks \"NVME\"", 0);
            return true;
        }
        // The submission entry occupies bytes 8-71 of the block, so the control code follows
        // directly after it. Zero means the block carries a command; 05h and 06h act on the bridge
        // itself.
        const uint8_t control = block[72];
        if (control == 0x05 || control == 0x06)
        {
            if (admin)
            {
                refuse(command, record, "admin bit on a control block", 1);
                return true;
            }
            record.action = control == 0x05 ? "MCU reset" : "normal shutdown";
            // Both control operations discard an entry that was waiting for its data phase, so a
            // command can't run across a reset or shutdown.
            pending_ = false;
            if (control == 0x05)
                controller_.reset(false);
            return true;
        }
        if (control != 0x00)
        {
            refuse(command, record, "unknown control code", 0);
            return true;
        }
        uint32_t cdw[16] = {};
        // Only the opcode byte, CDW1 and CDW10-15 are taken over. CDW10 sits 40 bytes into the
        // entry, hence offset 48, and CDW15 is at 68; the dwords in between remain zero.
        cdw[0] = block[8];
        cdw[1] = le32(block, 12);
        for (size_t i = 0; i < 6; ++i)
            cdw[10 + i] = le32(block, 48 + 4 * i);
        accept_Entry(cdw, admin, record);
        command.dataOutUsed = 512;
        return true;
    }
    case 0x01:
        if (length != 0)
            refuse(command, record, "no-data phase with a length", 3);
        else
            run_Pending(command, record, SimDataDirection::none, 0);
        return true;
    case 0x02:
        run_Pending(command, record, SimDataDirection::fromDevice, length);
        return true;
    case 0x03:
        run_Pending(command, record, SimDataDirection::toDevice, length);
        return true;
    case 0x0F:
    {
        record.action = "completion";
        if (length != 512 || !expect_Host(command, record, SimDataDirection::fromDevice, 512))
            return true;
        std::vector<uint8_t> block(512, 0);
        // Without a completion the block stays zero and lacks its signature, which lets the host
        // tell it from a real one.
        if (haveCompletion_)
        {
            memcpy(block.data(), bridgeConfig_.badCompletionSignature ? "NVMX" : "NVME", 4);
            put_Le32(block, 8, completion_[0]);
            // The status field, right-aligned.
            const uint16_t status = static_cast<uint16_t>(completion_[3] >> 17);
            // The shift by 17 drops the command identifier and the phase bit. A DW3 of 0x40040000
            // gives 0x2002, stored as 02h in byte 22 and 20h in byte 23.
            block[22] = static_cast<uint8_t>(status);
            block[23] = static_cast<uint8_t>(status >> 8);
        }
        command.dataIn = block;
        return true;
    }
    default:
        refuse(command, record, "unknown phase", 1);
        return true;
    }
}

// EAh/EBh 5Ah: byte 2 sub-operation, byte 3 value or command set, byte 4 direction, bytes 10-13
// the 32-bit big-endian length.
bool SimUsbNvmeBridge::handle_ASMedia(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // The second byte is part of the match: EAh or EBh without 5Ah is not treated as a bridge
    // command and falls through to the disk model.
    if (cdb.size() < 2 || (cdb[0] != ASM_TO_BRIDGE && cdb[0] != ASM_FROM_BRIDGE) || cdb[1] != 0x5A)
        return false;
    if (cdb.size() != 16)
    {
        refuse(command, record, "CDB is not 16 bytes", 0);
        return true;
    }
    // Sub-operation 80h stores the command block, 81h runs it and 82h reads the completion. The
    // opcode must agree with each one: EAh sends to the bridge, EBh fetches from it.
    const uint8_t subOperation = cdb[2];
    const uint32_t length = be32(cdb, 10);
    const bool toBridge = cdb[0] == ASM_TO_BRIDGE;
    switch (subOperation)
    {
    case 0x00:
    case 0x01:
    case 0x03:
    case 0x04:
        if (!toBridge || length != 0)
        {
            refuse(command, record, "bridge operation with data", 0);
            return true;
        }
        if (!expect_Host(command, record, SimDataDirection::none, 0))
            return true;
        // The value byte is written into the action text so tests can tell the variants apart; a
        // relink with byte 3 at 1 is logged as "relink 1".
        record.action = subOperation == 0x00   ? "shutdown " + std::to_string(cdb[3])
                        : subOperation == 0x01 ? std::string("bridge reset")
                        : subOperation == 0x04 ? "relink " + std::to_string(cdb[3])
                                               : std::string("operation 03h");
        // A bridge reset passes false to the controller's reset, and a relink passes true only
        // when byte 3 is 1. Shutdown and operation 03h don't reset the controller.
        if (subOperation == 0x01)
            controller_.reset(false);
        else if (subOperation == 0x04)
            controller_.reset(cdb[3] == 1);
        // All four operations drop a waiting entry, so a data phase sent afterwards is refused for
        // want of a command block.
        pending_ = false;
        return true;
    case 0x02:
        record.action = "status";
        if (toBridge || length != 64 || !expect_Host(command, record, SimDataDirection::fromDevice, 64))
        {
            if (record.refusal[0] == '\0')
                refuse(command, record, "status block is 64 bytes in", 0);
            return true;
        }
        command.dataIn.assign(64, 0);
        return true;
    case 0x80:
    {
        if (!toBridge || length != 64 || !expect_Host(command, record, SimDataDirection::toDevice, 64))
        {
            if (record.refusal[0] == '\0')
                refuse(command, record, "command block is 64 bytes out", 0);
            return true;
        }
        const std::vector<uint8_t>& block = command.dataOut;
        uint32_t cdw[16] = {};
        // The block has the layout of a submission entry from offset 0, which puts CDW10 at byte
        // 40. CDW4-9, the metadata and data pointers, aren't copied and stay zero.
        cdw[0] = block[0];
        cdw[1] = le32(block, 4);
        cdw[2] = le32(block, 8);
        cdw[3] = le32(block, 12);
        for (size_t i = 0; i < 6; ++i)
            cdw[10 + i] = le32(block, 40 + 4 * i);
        // Byte 3 picks the queue: 0 is admin, any other value is I/O.
        accept_Entry(cdw, cdb[3] == 0, record);
        command.dataOutUsed = 64;
        return true;
    }
    case 0x81:
    {
        const SimDataDirection direction = direction_Of_Code(cdb[4]);
        // A phase without data must use EBh, just like data in; only data out uses EAh.
        const bool opcodeRight = direction == SimDataDirection::toDevice ? toBridge : !toBridge;
        if (!opcodeRight || (direction == SimDataDirection::none && length != 0))
        {
            record.action = "data";
            refuse(command, record, "data phase opcode or length disagrees with byte 4", 0);
            return true;
        }
        run_Pending(command, record, direction, length);
        return true;
    }
    case 0x82:
    {
        record.action = "completion";
        if (toBridge || length != 16 || !expect_Host(command, record, SimDataDirection::fromDevice, 16))
        {
            if (record.refusal[0] == '\0')
                refuse(command, record, "completion is 16 bytes in", 0);
            return true;
        }
        std::vector<uint8_t> block(16, 0);
        // Besides a missing completion, the configuration can hold back an existing one, letting a
        // test exercise the host's handling of that answer.
        if (haveCompletion_ && !bridgeConfig_.withholdCompletion)
        {
            for (size_t i = 0; i < 4; ++i)
                put_Le32(block, 4 * i, completion_[i]);
        }
        else
        {
            // These bytes are the upper half of DW3. With FFh in both, shifting right by 17 gives
            // a status of 7FFFh, so the host doesn't mistake the block for a success.
            block[14] = 0xFF;
            block[15] = 0xFF;
        }
        command.dataIn = block;
        return true;
    }
    default:
        refuse(command, record, "unknown sub-operation", 2);
        return true;
    }
}

// E6h: byte 1 the admin opcode (06h or 02h), byte 3 CNS or LID, bytes 6-7 NUMDL, bytes 8-11
// CDW13 and 12-15 CDW12, big-endian. No NSID: the bridge uses namespace 1 for CNS 00h and the
// global namespace for log pages.
bool SimUsbNvmeBridge::handle_ASMedia_Basic(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    if (cdb.empty() || cdb[0] != ASM_BASIC)
        return false;
    if (cdb.size() != 16)
    {
        refuse(command, record, "CDB is not 16 bytes", 0);
        return true;
    }
    // Checked here because this CDB has no direction field, and both commands it supports return
    // data.
    if (command.direction != SimDataDirection::fromDevice)
    {
        refuse(command, record, "basic command is data in", 0);
        return true;
    }
    uint32_t cdw[16] = {};
    cdw[0] = cdb[1];
    if (cdb[1] == 0x06)
    {
        cdw[10] = cdb[3];
        cdw[1] = cdb[3] == 0x00 ? 1 : 0;
    }
    else if (cdb[1] == 0x02)
    {
        cdw[1] = 0xFFFFFFFF;
        // The count in bytes 6-7 is big-endian and ends up in the upper half of CDW10. Log 02h
        // with 512 bytes is 128 dwords, given zero-based as 7Fh: byte 7 is 7Fh, byte 3 is 02h, and
        // CDW10 becomes 0x007F0002.
        cdw[10] = cdb[3] | (static_cast<uint32_t>(cdb[7]) << 16) | (static_cast<uint32_t>(cdb[6]) << 24);
        cdw[12] = be32(cdb, 12);
        cdw[13] = be32(cdb, 8);
    }
    else
    {
        refuse(command, record, "only Identify and Get Log Page", 1);
        return true;
    }
    // This family has no separate phases, so one CDB stores the entry and runs it at once. The CDB
    // names no length either, so the host's buffer size serves as the transfer length.
    accept_Entry(cdw, true, record);
    run_Pending(command, record, SimDataDirection::fromDevice, command.dataInCapacity);
    if (command.status == SimStatus::GOOD && haveCompletion_ && (completion_[3] >> 17) != 0)
    {
        // The bridge has no way to report the NVMe status but a refusal.
        refuse(command, record, "the controller failed the command", 1);
    }
    // There is no CDB in this family to fetch a completion, so it is discarded once its status has
    // been looked at.
    haveCompletion_ = false;
    return true;
}

// E5h (to the bridge) / E4h (from it), byte 3 the sub-operation; the data length little-endian in
// bytes 1, 2, 4 and 5.
bool SimUsbNvmeBridge::handle_Realtek(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    // Tested before the vendor opcodes because 85h is not one of them and would otherwise end up
    // in the disk model. A host buffer under 512 bytes does take that route.
    if (is_Ata_Pass_Through_16_Identify(cdb) && command.direction == SimDataDirection::fromDevice &&
        command.dataInCapacity >= 512)
    {
        record.action = "strings-only identify";
        command.dataIn = strings_Only_Identify(controller_.config());
        return true;
    }
    if (cdb.size() < 4 || (cdb[0] != RTK_FROM_BRIDGE && cdb[0] != RTK_TO_BRIDGE))
        return false;
    if (cdb.size() != 16)
    {
        refuse(command, record, "CDB is not 16 bytes", 0);
        return true;
    }
    const bool toBridge = cdb[0] == RTK_TO_BRIDGE;
    switch (cdb[3])
    {
    case 0xF7:
    {
        // Bytes 1, 2 and 5 must spell a length of 64 (40h). Byte 4 is left out because in this
        // sub-operation it selects the queue, 0 for admin.
        if (!toBridge || cdb[1] != 0x40 || cdb[2] != 0 || cdb[5] != 0 ||
            !expect_Host(command, record, SimDataDirection::toDevice, 64))
        {
            if (record.refusal[0] == '\0')
                refuse(command, record, "command block CDB malformed", 1);
            return true;
        }
        uint32_t cdw[16] = {};
        // All 16 dwords are taken from the host here, pointers included. accept_Entry still
        // replaces the identifier in the upper half of CDW0.
        for (size_t i = 0; i < 16; ++i)
            cdw[i] = le32(command.dataOut, 4 * i);
        accept_Entry(cdw, cdb[4] == 0, record);
        command.dataOutUsed = 64;
        return true;
    }
    case 0xF8:
    {
        // Byte 3 interrupts the length because it holds the sub-operation. A transfer of 4096
        // bytes has byte 2 at 10h and bytes 1, 4 and 5 at zero.
        const uint32_t length = cdb[1] | (static_cast<uint32_t>(cdb[2]) << 8) | (static_cast<uint32_t>(cdb[4]) << 16) |
                                (static_cast<uint32_t>(cdb[5]) << 24);
        const SimDataDirection direction = length == 0 ? SimDataDirection::none : direction_Of_Code(cdb[6]);
        // A phase without data goes with E5h, the to-bridge opcode, and needs byte 6 at 0. With a
        // length, byte 6 has to be 1 or 2.
        const bool opcodeRight = direction == SimDataDirection::fromDevice ? !toBridge : toBridge;
        if (!opcodeRight || (length == 0 && cdb[6] != 0) || (length != 0 && direction == SimDataDirection::none))
        {
            record.action = "data";
            refuse(command, record, "data phase opcode or direction disagrees with the length", 6);
            return true;
        }
        run_Pending(command, record, direction, length);
        return true;
    }
    case 0xF9:
    {
        record.action = "completion";
        if (toBridge || cdb[1] != 0x10 || !expect_Host(command, record, SimDataDirection::fromDevice, 16))
        {
            if (record.refusal[0] == '\0')
                refuse(command, record, "completion CDB malformed", 1);
            return true;
        }
        std::vector<uint8_t> block(16, 0);
        if (haveCompletion_)
        {
            // The four dwords go out unchanged, so the status is still at bit 17 of the last one
            // and the host has to shift it down itself.
            for (size_t i = 0; i < 4; ++i)
                put_Le32(block, 4 * i, completion_[i]);
        }
        command.dataIn = block;
        return true;
    }
    default:
        refuse(command, record, "unknown sub-operation", 3);
        return true;
    }
}

SimUsbNvmeDrive sim_Add_Usb_Nvme_Bridge(SimMachine& machine, const SimNodes& nodes,
                                        const SimUsbNvmeBridgeConfig& bridge, const SimNvmeControllerConfig& nvme,
                                        const SimUsbDevice& usb)
{
    auto unit = std::make_unique<SimUsbNvmeBridge>(bridge.scsi, nvme, bridge);
    // The reference is taken before the unique_ptr is moved away. Moving the pointer doesn't move
    // the object, so the reference still refers to the unit handed to the machine.
    SimUsbNvmeBridge& bridgeUnit = *unit;
    SimScsiDevice& device = machine.add_Usb_Unit(nodes, std::move(unit), usb);
    // The result holds plain references and owns nothing, so it can be used only as long as the
    // unit given to the machine exists.
    return SimUsbNvmeDrive{device, bridgeUnit, bridgeUnit.controller()};
}
