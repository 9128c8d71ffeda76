// The medium commands of the simulated SCSI disk (SBC-4): READ, WRITE, VERIFY in every CDB size,
// WRITE SAME and SYNCHRONIZE CACHE.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

#include <algorithm>

namespace
{
// Where the fields of one medium command are, by operation code.
struct MediumFields
{
    uint64_t lba = 0;
    uint64_t count = 0;
    uint8_t flags = 0; // the byte with the protect field, DPO, FUA, BYTCHK
    // flagsAt and countAt are CDB byte numbers, kept so that a refusal can point its sense data at
    // the field at fault.
    uint16_t flagsAt = 1;
    uint16_t countAt = 0;
    bool hasProtectField = true;
};

// Picks the CDB layout by operation code alone, so the CDB must already be as long as its
// operation code calls for: up to byte 31 for 7Fh. The default branch takes every code not listed
// as a 16-byte form.
MediumFields medium_Fields(const std::vector<uint8_t>& cdb)
{
    MediumFields fields;
    switch (cdb[0])
    {
    case 0x08:
    case 0x0A:
        // The LBA has 21 bits here; the mask drops the top three bits of byte 1. Bytes E1h 02h 03h
        // give LBA 010203h.
        fields.lba = sim_Get_Be(cdb, 1, 3) & 0x1FFFFF;
        fields.count = cdb[4] ? cdb[4] : 256; // 0 means 256 blocks in the 6-byte form
        fields.countAt = 4;
        fields.hasProtectField = false;
        break;
    case 0x28:
    case 0x2A:
    case 0x2F:
    case 0x35:
    case 0x41:
        fields.lba = sim_Get_Be(cdb, 2, 4);
        fields.count = sim_Get_Be(cdb, 7, 2);
        fields.countAt = 7;
        break;
    case 0xA8:
    case 0xAA:
    case 0xAF:
        fields.lba = sim_Get_Be(cdb, 2, 4);
        fields.count = sim_Get_Be(cdb, 6, 4);
        fields.countAt = 6;
        break;
    case 0x7F:
        // In the 32-byte form the service action fills bytes 8 and 9, which moves the flags to
        // byte 10.
        fields.lba = sim_Get_Be(cdb, 12, 8);
        fields.count = sim_Get_Be(cdb, 28, 4);
        fields.flagsAt = 10;
        fields.countAt = 28;
        break;
    default: // 16-byte forms
        fields.lba = sim_Get_Be(cdb, 2, 8);
        fields.count = sim_Get_Be(cdb, 10, 4);
        fields.countAt = 10;
        break;
    }
    fields.flags = cdb[fields.flagsAt];
    if (!fields.hasProtectField)
        fields.flags = 0;
    return fields;
}

// T10-DIF guard: CRC-16 with polynomial 8BB7h, no reflection.
uint16_t crc_T10_Dif(const uint8_t* data, size_t length)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
    {
        // Each byte enters at the top of the register and is shifted through in eight rounds. For
        // the single byte 01h, seven shifts turn 0100h into 8000h and the eighth yields 8BB7h.
        crc = static_cast<uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x8BB7 : crc << 1);
    }
    return crc;
}
} // namespace

// Size of a block as the medium stores it: 512 data bytes become 520 under protection.
// finish_Format sizes the medium by the same sum, and the two must agree, because the buffers for
// its reads and writes are sized from here.
uint32_t SimScsiDisk::medium_Block_Bytes() const
{
    return config_.logicalBlockSize + (config_.protectionType ? 8u : 0u);
}

// Protection information the device server generates for data written without it.
void SimScsiDisk::protection_Information(uint64_t lba, const uint8_t* data, uint8_t* pi) const
{
    // The guard covers the logical block only, and pi must have room for eight bytes.
    uint16_t guard = crc_T10_Dif(data, config_.logicalBlockSize);
    // Types 1 and 2 carry the low 32 bits of the LBA, so LBA 100000005h gives 5; type 3 does not
    // tie the tag to the address and gets all ones.
    uint32_t reference = config_.protectionType == 3 ? 0xFFFFFFFFu : static_cast<uint32_t>(lba);
    pi[0] = static_cast<uint8_t>(guard >> 8);
    pi[1] = static_cast<uint8_t>(guard);
    pi[2] = pi[3] = 0; // application tag
    for (int i = 0; i < 4; ++i)
        pi[4 + i] = static_cast<uint8_t>(reference >> (24 - 8 * i));
}

// One handler serves three commands: whatever is neither a read nor a write by operation code or
// service action runs as VERIFY. The field and range checks come before any data moves, so a
// command they refuse leaves the medium unchanged.
void SimScsiDisk::cmd_Read_Write_Verify(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t opcode = cdb[0];
    const int serviceAction = opcode == 0x7F ? static_cast<int>(sim_Get_Be(cdb, 8, 2)) : -1;
    const bool isRead = opcode == 0x08 || opcode == 0x28 || opcode == 0xA8 || opcode == 0x88 || serviceAction == 0x0009;
    const bool isWrite =
        opcode == 0x0A || opcode == 0x2A || opcode == 0xAA || opcode == 0x8A || serviceAction == 0x000B;
    const MediumFields fields = medium_Fields(cdb);
    const uint8_t protect = fields.flags >> 5;
    // Bits 2-1 are BYTCHK in VERIFY only, so they are ignored for reads and writes.
    const uint8_t byteCheck = isRead || isWrite ? 0 : (fields.flags >> 1) & 0x03;

    if (protect)
    {
        if (!config_.protectionType || protect > 5)
        {
            invalid_Field(command, fields.flagsAt, 7);
            return;
        }
        // Under type 2 protection a nonzero protect field is accepted in the 32-byte commands
        // only; the others end with INVALID COMMAND OPERATION CODE.
        if (config_.protectionType == 2 && opcode != 0x7F)
        {
            fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00));
            return;
        }
    }
    if (byteCheck == 2)
    {
        invalid_Field(command, fields.flagsAt, 2);
        return;
    }
    const uint64_t blocks = medium_.block_Count();
    // Subtracting instead of adding keeps a huge LBA plus count from wrapping around. On 1000
    // blocks, LBA 998 with a count of 3 fails because just 2 remain.
    if (fields.lba >= blocks || fields.count > blocks - fields.lba)
    {
        lba_Out_Of_Range(command);
        return;
    }
    // A zero count is no error and moves nothing, but its LBA has already been checked against the
    // capacity.
    if (fields.count == 0)
        return;
    if (config_.maxTransferBlocks && fields.count > config_.maxTransferBlocks)
    {
        invalid_Field(command, fields.countAt);
        return;
    }
    const uint32_t logical = config_.logicalBlockSize;
    const uint32_t stored = medium_Block_Bytes();
    // wire is the block size in the transfer, stored the size on the medium. With 512-byte blocks
    // under protection, stored is 520, and wire is 512 or, with a protect field, 520. A protect
    // field needs a protected format, so wire never exceeds stored.
    const uint32_t wire = logical + (protect ? 8u : 0u);
    uint64_t badLba = 0;
    // badLba has meaning only when this is true. Writes are not stopped by an unreadable block.
    const bool bad = !isWrite && medium_.first_Unreadable(fields.lba, fields.count, badLba);

    if (isRead)
    {
        // Blocks before an unreadable one still reach the host; never more than it has room for.
        uint64_t good = bad ? badLba - fields.lba : fields.count;
        // Rounds up, so a block that fits only in part is counted: a capacity of 1000 bytes at 512
        // per block gives 2.
        uint64_t fit = (static_cast<uint64_t>(command.dataInCapacity) + wire - 1) / wire;
        uint32_t sent = static_cast<uint32_t>(std::min(good, fit));
        std::vector<uint8_t> blockBytes(stored);
        command.dataIn.resize(static_cast<size_t>(sent) * wire);
        for (uint32_t i = 0; i < sent; ++i)
        {
            medium_.read(fields.lba + i, 1, blockBytes.data());
            // Copying wire bytes leaves out the stored protection information when the host did
            // not ask for it.
            std::copy(blockBytes.begin(), blockBytes.begin() + wire,
                      command.dataIn.begin() + static_cast<long>(i) * wire);
        }
        if (bad)
            fail(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00).with_Information(badLba));
        return;
    }
    if (isWrite)
    {
        if (!take_Data_Out(command, fields.count * wire))
            return;
        std::vector<uint8_t> blockBytes(stored, 0);
        for (uint64_t i = 0; i < fields.count; ++i)
        {
            const uint8_t* source = command.dataOut.data() + i * wire;
            std::copy(source, source + wire, blockBytes.begin());
            // On a protected medium the last eight bytes must be filled for each block, since the
            // buffer is reused. They are generated here if the host sent none, and otherwise
            // stored as received.
            if (config_.protectionType && !protect)
                protection_Information(fields.lba + i, source, blockBytes.data() + logical);
            medium_.write(fields.lba + i, 1, blockBytes.data());
        }
        return;
    }
    // VERIFY: the medium is read; with BYTCHK the data-out is compared with it.
    if (bad)
    {
        fail(command, SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00).with_Information(badLba));
        return;
    }
    if (byteCheck == 0)
        return;
    // BYTCHK 1 brings data for every block. The other value left is 3, where a single block is
    // compared with each block in the range.
    const uint64_t expected = byteCheck == 1 ? fields.count * wire : wire;
    if (!take_Data_Out(command, expected))
        return;
    std::vector<uint8_t> blockBytes(stored);
    for (uint64_t i = 0; i < fields.count; ++i)
    {
        medium_.read(fields.lba + i, 1, blockBytes.data());
        const uint64_t base = byteCheck == 1 ? i * wire : 0;
        // Only the logical block data is compared, not protection information. With 512-byte
        // blocks sent without it, a difference at byte 5 of the third block reports 1029 under
        // BYTCHK 1 and 5 under BYTCHK 3.
        for (uint32_t b = 0; b < logical; ++b)
            if (command.dataOut[base + b] != blockBytes[b])
            {
                // The information field is the offset of the first differing byte in the data-out.
                fail(command, SimSenseSpec::plain(SimSenseKey::MISCOMPARE, 0x1D, 0x00).with_Information(base + b));
                return;
            }
    }
}

// Prepares one stored-size block and fills the range with it. The count is settled before it is
// checked against the capacity and the WRITE SAME limit, and all refusals by field come before the
// data-out is taken.
void SimScsiDisk::cmd_Write_Same(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    MediumFields fields = medium_Fields(cdb);
    const uint8_t protect = fields.flags >> 5;
    const bool anchor = (fields.flags & 0x10) != 0;
    const bool unmap = (fields.flags & 0x08) != 0;
    // Bit 0 says that no data-out follows; the 10-byte form (41h) has no such bit, so it is not
    // looked at there.
    const bool noDataOut = cdb[0] != 0x41 && (fields.flags & 0x01);
    if (protect)
    {
        if (!config_.protectionType || protect > 5)
        {
            invalid_Field(command, fields.flagsAt, 7);
            return;
        }
        if (config_.protectionType == 2 && cdb[0] != 0x7F)
        {
            fail(command, SimSenseSpec::plain(SimSenseKey::ILLEGAL_REQUEST, 0x20, 0x00));
            return;
        }
    }
    if (anchor)
    {
        invalid_Field(command, fields.flagsAt, 4); // ANC_SUP is clear
        return;
    }
    if (unmap && !config_.thinProvisioned)
    {
        invalid_Field(command, fields.flagsAt, 3);
        return;
    }
    const uint64_t blocks = medium_.block_Count();
    if (fields.lba >= blocks)
    {
        lba_Out_Of_Range(command);
        return;
    }
    if (fields.count == 0)
    {
        if (config_.writeSameNonZero)
        {
            invalid_Field(command, fields.countAt);
            return;
        }
        // From LBA 900 of 1000 blocks this makes 100. The result still has to pass the maximum
        // below.
        fields.count = blocks - fields.lba; // to the end of the medium
    }
    if (fields.count > blocks - fields.lba)
    {
        lba_Out_Of_Range(command);
        return;
    }
    if (config_.maxWriteSameBlocks && fields.count > config_.maxWriteSameBlocks)
    {
        invalid_Field(command, fields.countAt);
        return;
    }
    const uint32_t logical = config_.logicalBlockSize;
    const uint32_t wire = logical + (protect ? 8u : 0u);
    std::vector<uint8_t> pattern(medium_Block_Bytes(), 0);
    if (!noDataOut)
    {
        // One block is taken whatever the count, and with UNMAP too, unless the CDB says there is
        // none.
        if (!take_Data_Out(command, wire))
            return;
        std::copy(command.dataOut.begin(), command.dataOut.begin() + wire, pattern.begin());
        if (config_.protectionType && !protect)
            protection_Information(fields.lba, pattern.data(), pattern.data() + logical);
    }
    // With UNMAP the blocks are deallocated, and a deallocated block reads as zeros (LBPRZ).
    if (unmap)
        pattern.assign(pattern.size(), 0);
    medium_.fill(fields.lba, fields.count, pattern);
}

// Only the range is checked. The write commands above put their data straight into medium_, so
// there is nothing to flush, and a count of zero passes with any LBA inside the capacity.
void SimScsiDisk::cmd_Synchronize_Cache(SimScsiCommand& command)
{
    const MediumFields fields = medium_Fields(command.cdb);
    const uint64_t blocks = medium_.block_Count();
    if (fields.lba >= blocks || fields.count > blocks - fields.lba)
        lba_Out_Of_Range(command);
}
