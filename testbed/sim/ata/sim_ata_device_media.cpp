// Sector commands of the simulated ATA device on its sparse medium (READ/WRITE SECTORS,
// MULTIPLE, DMA, FPDMA QUEUED, READ VERIFY, WRITE UNCORRECTABLE, ZERO EXT, DATA SET
// MANAGEMENT), FLUSH CACHE, READ/WRITE BUFFER, DOWNLOAD MICROCODE and the TRUSTED commands.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"
#include "sim_tcg_tper.h"

#include <algorithm>

namespace
{
// cmd_Read_Write treats an opcode missing from this list as a read, so a new write command has to
// be added here.
bool is_Write(uint8_t opcode)
{
    switch (opcode)
    {
    case 0x30:
    case 0x31:
    case 0x34:
    case 0x35:
    case 0x39:
    case 0x3A:
    case 0x3B:
    case 0x3D:
    case 0xC5:
    case 0xCA:
    case 0xCB:
    case 0xCE:
    case 0x61:
        return true;
    default:
        return false;
    }
}

bool is_Multiple(uint8_t opcode)
{
    return opcode == 0xC4 || opcode == 0xC5 || opcode == 0x29 || opcode == 0x39 || opcode == 0xCE;
}

// Tells the 48-bit commands from the 28-bit ones. The answer decides how cmd_Read_Write takes the
// LBA and the sector count from the task file.
bool is_Ext(uint8_t opcode)
{
    switch (opcode)
    {
    case 0x24:
    case 0x25:
    case 0x29:
    case 0x2A:
    case 0x2B:
    case 0x34:
    case 0x35:
    case 0x39:
    case 0x3A:
    case 0x3B:
    case 0x3D:
    case 0xCE:
    case 0x42:
        return true;
    default:
        return false;
    }
}

// DOWNLOAD MICROCODE normal outputs in COUNT (ACS-4).
constexpr uint16_t MICROCODE_MORE_EXPECTED = 0x01;
// The host tells from this value that the new firmware is running, and from the next one that it
// is only stored and waits for mode 0Fh.
constexpr uint16_t MICROCODE_APPLIED = 0x02;
constexpr uint16_t MICROCODE_SAVED = 0x03;
} // namespace

void SimAtaDevice::cmd_Read_Write(SimAtaCommand& command)
{
    const uint8_t opcode = command.taskFile.command;
    if (is_Multiple(opcode) && multiple_ == 0)
        return abort(command); // READ/WRITE MULTIPLE while multiple mode is off
    const bool ext = is_Ext(opcode);
    transfer_Sectors(command, command_Lba(command, ext), sector_Count(command, ext), is_Write(opcode));
}

// Queued commands carry the sector count in FEATURE, where 0 means 65536, and the tag in COUNT.
// The transfer itself is the same as for the other reads and writes, and a failure is also
// recorded for log 10h.
void SimAtaDevice::cmd_Fpdma(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint32_t count = tf.feature ? tf.feature : 65536u;
    // Dropping the old record first means that log 10h describes the latest queued command only,
    // and nothing if that one succeeds.
    ncqError_ = NcqError();
    transfer_Sectors(command, tf.lba & 0xFFFFFFFFFFFFULL, count, tf.command == 0x61);
    if (command.outputs.failed())
    {
        ncqError_.valid = true;
        // The tag is in bits 7:3 of COUNT, so 28h means tag 5.
        ncqError_.tag = static_cast<uint8_t>((tf.count >> 3) & 0x1F);
        ncqError_.status = command.outputs.status;
        ncqError_.error = command.outputs.error;
        ncqError_.lba = command.outputs.lba;
        ncqError_.count = tf.count;
        ncqError_.device = tf.device;
    }
}

// Common path of the plain and queued reads and writes. The count must already be resolved to at
// least 1, since the range check subtracts 1 from it.
void SimAtaDevice::transfer_Sectors(SimAtaCommand& command, uint64_t lba, uint32_t count, bool write)
{
    if (!media_Gate(command))
        return;
    // With accessibleMax_ at 999, two sectors from LBA 998 pass and three fail with IDNF. Nothing
    // has been transferred at this point.
    if (lba + count - 1 > accessibleMax_)
        return fail(command, SimAtaError::IDNF, lba);
    const uint32_t sectorBytes = logical_Sector_Bytes();
    const uint64_t bytes = static_cast<uint64_t>(count) * sectorBytes;
    if (write)
    {
        // The size is checked before the medium is touched, so a short buffer leaves the sectors
        // unchanged.
        if (command.transfer != SimAtaTransfer::out || command.dataOut.size() < bytes)
            return abort(command); // the host offered less than the command writes
        medium_->write(lba, count, command.dataOut.data());
        command.dataOutUsed = static_cast<uint32_t>(bytes);
        sectorsWritten_ += count;
        ++writeCommands_;
        return;
    }
    // Only what the host's buffer can take is read; an unreadable sector anywhere fails the command.
    const uint32_t room = static_cast<uint32_t>(std::min<uint64_t>(count, command.transferBytes / sectorBytes));
    uint64_t bad = 0;
    const bool unreadable = medium_->first_Unreadable(lba, count, bad);
    // Reading 8 sectors from LBA 100 with LBA 103 unreadable returns the 3 sectors before it, or
    // fewer if the buffer is smaller.
    const uint32_t good = unreadable ? static_cast<uint32_t>(std::min<uint64_t>(bad - lba, room)) : room;
    std::vector<uint8_t> data(static_cast<size_t>(good) * sectorBytes);
    if (good)
        medium_->read(lba, good, data.data());
    // The readable sectors are handed over first and the error is set afterwards, so the host gets
    // both the data and the LBA of the bad sector.
    reply(command, std::move(data));
    sectorsRead_ += good;
    ++readCommands_;
    if (unreadable)
    {
        ++uncorrectableErrors_;
        fail(command, SimAtaError::UNC, bad);
    }
}

// Makes the same range and readability checks as a read but moves no data and leaves the read
// counters alone.
void SimAtaDevice::cmd_Verify(SimAtaCommand& command)
{
    if (!media_Gate(command))
        return;
    const bool ext = command.taskFile.command == 0x42;
    const uint64_t lba = command_Lba(command, ext);
    const uint32_t count = sector_Count(command, ext);
    if (lba + count - 1 > accessibleMax_)
        return fail(command, SimAtaError::IDNF, lba);
    uint64_t bad = 0;
    if (medium_->first_Unreadable(lba, count, bad))
    {
        ++uncorrectableErrors_;
        fail(command, SimAtaError::UNC, bad);
    }
}

// The four accepted modes have the same effect here: each sector is marked unreadable, so later
// reads and verifies of it fail with UNC.
void SimAtaDevice::cmd_Write_Uncorrectable(SimAtaCommand& command)
{
    const uint8_t mode = static_cast<uint8_t>(command.taskFile.feature);
    if (mode != 0x55 && mode != 0x5A && mode != 0xA5 && mode != 0xAA)
        return abort(command);
    if (!media_Gate(command))
        return;
    const uint64_t lba = command_Lba(command, true);
    const uint32_t count = sector_Count(command, true);
    if (lba + count - 1 > accessibleMax_)
        return fail(command, SimAtaError::IDNF, lba);
    for (uint32_t i = 0; i < count; ++i)
        medium_->add_Unreadable(lba + i);
}

void SimAtaDevice::cmd_Zeros(SimAtaCommand& command)
{
    if (!media_Gate(command))
        return;
    const uint64_t lba = command_Lba(command, true);
    const uint32_t count = sector_Count(command, true);
    if (lba + count - 1 > accessibleMax_)
        return fail(command, SimAtaError::IDNF, lba);
    // TRIM uses the same fill with an empty pattern, so trimmed sectors end up like zeroed ones.
    medium_->fill(lba, count, {});
}

void SimAtaDevice::cmd_Data_Set_Management(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint32_t blocks = tf.count ? tf.count : 65536u;
    // A dsmMaxBlocks of 0 means that there is no limit.
    if (!(tf.feature & 0x0001) || (config_.dsmMaxBlocks && blocks > config_.dsmMaxBlocks))
        return abort(command); // only TRIM, within the blocks word 105 allows
    if (!media_Gate(command))
        return;
    std::vector<uint8_t> ranges;
    if (!take_Data(command, static_cast<size_t>(blocks) * 512, ranges))
        return;
    // Check every range first: a bad one aborts the command without trimming anything.
    for (size_t at = 0; at + 8 <= ranges.size(); at += 8)
    {
        // Each 8-byte entry has the LBA in bits 47:0 and the length in bits 63:48, so
        // 0008000000001000h covers 8 sectors from LBA 1000h. One 512-byte block holds 64 entries.
        const uint64_t entry = sim_Ata_Get_Le(&ranges[at], 8);
        const uint64_t length = entry >> 48;
        // Entries of length 0 are padding and must skip the check, because length - 1 would wrap
        // around and an all-zero entry would abort the command.
        if (length && (entry & 0xFFFFFFFFFFFFULL) + length - 1 > accessibleMax_)
            return abort(command);
    }
    for (size_t at = 0; at + 8 <= ranges.size(); at += 8)
    {
        const uint64_t entry = sim_Ata_Get_Le(&ranges[at], 8);
        if (entry >> 48)
            medium_->fill(entry & 0xFFFFFFFFFFFFULL, entry >> 48, {});
    }
}

// Writes go straight to the medium, so there is nothing to flush and only the configured delay is
// added.
void SimAtaDevice::cmd_Flush(SimAtaCommand& command)
{
    command.busyMs += config_.flushMs;
}

void SimAtaDevice::cmd_Buffer(SimAtaCommand& command)
{
    const uint8_t opcode = command.taskFile.command;
    if (opcode == 0xE4 || opcode == 0xE9)
    {
        // Works on a copy, so padding a short buffer to 512 bytes does not change what is stored.
        std::vector<uint8_t> data = buffer_;
        data.resize(512, 0);
        return reply(command, data);
    }
    take_Data(command, 512, buffer_);
}

// Gathers the image in microcode_ and switches firmware_ when it is applied. Mode 07h brings the
// whole image in one command, 03h and 0Eh bring it in segments, and 0Fh activates what 0Eh saved.
// Size and offset count 512-byte blocks: COUNT 40h with LBA low 01h means 140h blocks, or 163840
// bytes.
void SimAtaDevice::cmd_Download_Microcode(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t mode = static_cast<uint8_t>(tf.feature);
    const uint32_t blocks = (tf.count & 0xFF) | static_cast<uint32_t>(tf.lba_Low()) << 8;
    const uint32_t offset = tf.lba_Mid() | static_cast<uint32_t>(tf.lba_High()) << 8;
    command.outputs.count = 0;
    if (mode == 0x0F)
    {
        // Activate what a deferred download saved.
        if (!microcodeDeferred_)
            return abort(command);
        microcodeDeferred_ = false;
        microcode_.clear();
        // With no new revision configured the download still succeeds, but the drive keeps its
        // revision string.
        if (!config_.newFirmware.empty())
            firmware_ = config_.newFirmware;
        command.outputs.count = MICROCODE_APPLIED;
        return;
    }
    const bool segmented = mode == 0x03 || mode == 0x0E;
    if ((mode != 0x07 && !segmented) || (mode == 0x03 && !config_.downloadSegmented) ||
        (mode == 0x0E && !config_.downloadDeferred) || blocks == 0)
        return abort(command);
    std::vector<uint8_t> data;
    if (!take_Data(command, static_cast<size_t>(blocks) * 512, data))
        return;
    // Segments must join without a gap: after two segments of 64 blocks the buffer holds 65536
    // bytes, so the next offset has to be 128.
    if (mode == 0x07)
        microcode_.clear();
    else if (static_cast<size_t>(offset) * 512 != microcode_.size())
    {
        microcode_.clear(); // segments must come in order; a wrong offset starts over
        return abort(command);
    }
    microcode_.insert(microcode_.end(), data.begin(), data.end());
    // The total size alone tells when a segmented image is complete. Mode 07h skips this test and
    // is applied at whatever length it has.
    if (mode != 0x07 && microcode_.size() < config_.microcodeImageBytes)
    {
        command.outputs.count = MICROCODE_MORE_EXPECTED;
        return;
    }
    if (mode == 0x0E)
    {
        microcodeDeferred_ = true;
        command.outputs.count = MICROCODE_SAVED;
        return;
    }
    microcode_.clear();
    if (!config_.newFirmware.empty())
        firmware_ = config_.newFirmware;
    command.outputs.count = MICROCODE_APPLIED;
}

// Protocols 01h and 02h go to the TCG model if one is configured. The others are served by a
// simple store that returns what was last sent for the same protocol. The transfer length is split
// over COUNT and LBA low, as in DOWNLOAD MICROCODE.
void SimAtaDevice::cmd_Trusted(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t protocol = static_cast<uint8_t>(tf.feature);
    const uint16_t specific = static_cast<uint16_t>(tf.lba_Mid() | tf.lba_High() << 8);
    const size_t bytes = static_cast<size_t>((tf.count & 0xFF) | static_cast<uint32_t>(tf.lba_Low()) << 8) * 512;
    const std::vector<uint8_t>& list = config_.securityProtocols;
    const bool known = std::find(list.begin(), list.end(), protocol) != list.end();
    // Command 5Bh transfers no data, so it is left to the switch below even for the TCG protocols.
    if (config_.tcg && known && (protocol == 0x01 || protocol == 0x02) && tf.command != 0x5B)
    {
        std::vector<uint8_t> data;
        const bool receive = tf.command == 0x5C || tf.command == 0x5D;
        if (receive && !config_.tcg->if_Recv(protocol, specific, static_cast<uint32_t>(bytes), data))
            return abort(command);
        if (receive)
            return reply(command, data);
        if (take_Data(command, bytes, data) && !config_.tcg->if_Send(protocol, specific, data))
            abort(command);
        return;
    }
    switch (tf.command)
    {
    case 0x5B:
        if (!known)
            abort(command);
        return;
    case 0x5C:
    case 0x5D:
    {
        std::vector<uint8_t> data;
        if (protocol == 0x00 && specific == 0x0000)
        {
            // Supported security protocol list: 6 reserved bytes, the list length, the list.
            data.assign(8, 0);
            sim_Ata_Put_Le(data, 6, 0, 2);
            // The list length is stored high byte first, unlike the little-endian fields of the
            // logs: three protocols give 00 03.
            data[6] = static_cast<uint8_t>(list.size() >> 8);
            data[7] = static_cast<uint8_t>(list.size());
            data.insert(data.end(), list.begin(), list.end());
        }
        else if (protocol == 0x00 && specific == 0x0001)
            data.assign(4, 0); // no certificate
        else if (protocol == 0x00 && specific == 0x0002 && config_.securityCompliance)
            data = compliance_Data();
        else if (known && protocol != 0x00)
            data = trustedData_[protocol];
        else
            return abort(command);
        data.resize(std::max<size_t>(bytes, 512), 0);
        // The reply always has the length the host asked for, with longer data cut off and shorter
        // data padded with zeros.
        data.resize(bytes);
        return reply(command, data);
    }
    default: // 5Eh, 5Fh
    {
        // Protocol 00h only reports information about the drive, so sending to it is refused even
        // when it is in the configured list.
        if (!known || protocol == 0x00)
            return abort(command);
        std::vector<uint8_t> data;
        if (take_Data(command, bytes, data))
            trustedData_[protocol] = data;
        return;
    }
    }
}
