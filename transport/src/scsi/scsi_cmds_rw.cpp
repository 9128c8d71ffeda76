// READ, WRITE, VERIFY, WRITE AND VERIFY, COMPARE AND WRITE, ORWRITE and XPWRITE CDBs (SBC-4).
#include "scsi_cmds_rw.h"

#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

// The data phase follows the length field that governs it: a builder hands on a data length of 0
// (no data phase at all) when that field is zero.
namespace
{
// Protect field bits 7:5, DPO bit 4, FUA bit 3, RARC bit 2.
uint8_t flags_Byte(uint8_t protect, bool dpo, bool fua, bool rarc)
{
    // Protect 1 with FUA gives 20h | 08h = 28h. The write commands share this layout but pass
    // false for RARC, which has a meaning for reads alone.
    return static_cast<uint8_t>(((protect & 0x07) << 5) | (dpo ? 0x10 : 0x00) | (fua ? 0x08 : 0x00) |
                                (rarc ? 0x04 : 0x00));
}

// VRPROTECT/WRPROTECT bits 7:5, DPO bit 4, BYTCHK bits 2:1.
uint8_t verify_Flags_Byte(uint8_t protect, bool dpo, uint8_t byteCheck)
{
    // Protect 1, DPO and BYTCHK 01b give 20h | 10h | 02h = 32h. Bit 3, the FUA bit of the plain
    // reads and writes, stays clear.
    return static_cast<uint8_t>(((protect & 0x07) << 5) | (dpo ? 0x10 : 0x00) | ((byteCheck & 0x03) << 1));
}

// DPO bit 4, FUA bit 3, XORPINFO bit 0.
uint8_t xp_Flags_Byte(bool dpo, bool fua, bool xorPinfo)
{
    // DPO with XORPINFO gives 11h. Bits 7:5 stay zero, as the XPWRITE functions take no protection
    // argument.
    return static_cast<uint8_t>((dpo ? 0x10 : 0x00) | (fua ? 0x08 : 0x00) | (xorPinfo ? 0x01 : 0x00));
}

uint8_t group_Byte(uint8_t groupNumber)
{
    // Bits above the five-bit field are dropped, so 25h is sent as group 05h rather than
    // disturbing the neighbouring bits.
    return static_cast<uint8_t>(groupNumber & 0x1F);
}

// The 6-byte forms keep LBA bits 20:0.
void fill_6(uint8_t (&cdb)[6], uint8_t opcode, uint32_t lba, uint8_t transferLength)
{
    cdb[0] = opcode;
    // LBA 123456h is split into 12h here and 34h 56h in the next two bytes. Callers must stay
    // below 200000h, because higher address bits do not reach the CDB.
    cdb[1] = static_cast<uint8_t>((lba >> 16) & 0x1F);
    put_Be(&cdb[2], lba & 0xFFFF, 2);
    cdb[4] = transferLength;
}

// opcode; flags; LBA bytes 2-5; group byte 6; length bytes 7-8.
void fill_10(uint8_t (&cdb)[10], uint8_t opcode, uint8_t flags, uint32_t lba, uint8_t group, uint16_t length)
{
    // Like the other fill functions, this writes just its own fields and counts on the caller's
    // zeroed array for the rest, here the control byte 9. The array reference in the signature
    // makes the compiler reject a CDB of another size.
    cdb[0] = opcode;
    cdb[1] = flags;
    put_Be(&cdb[2], lba, 4);
    cdb[6] = group_Byte(group);
    // SCSI fields are big-endian: a length of 0102h becomes 01h in byte 7 and 02h in byte 8.
    put_Be(&cdb[7], length, 2);
}

// opcode; flags; LBA bytes 2-5; length bytes 6-9; group byte 10.
void fill_12(uint8_t (&cdb)[12], uint8_t opcode, uint8_t flags, uint32_t lba, uint8_t group, uint32_t length)
{
    cdb[0] = opcode;
    cdb[1] = flags;
    put_Be(&cdb[2], lba, 4);
    // The length comes before the group byte here, the reverse of the ten-byte layout, so the
    // offsets cannot be carried over from fill_10. Byte 11, the control byte, stays zero.
    put_Be(&cdb[6], length, 4);
    cdb[10] = group_Byte(group);
}

// opcode; flags; LBA bytes 2-9; length bytes 10-13; group byte 14.
void fill_16(uint8_t (&cdb)[16], uint8_t opcode, uint8_t flags, uint64_t lba, uint8_t group, uint32_t length)
{
    cdb[0] = opcode;
    cdb[1] = flags;
    // The eight address bytes are what sets this form apart: blocks from 2^32 upward can be
    // reached with it or with the 32-byte form, not with the shorter ones.
    put_Be(&cdb[2], lba, 8);
    put_Be(&cdb[10], length, 4);
    cdb[14] = group_Byte(group);
}

// The variable-length block command layout: 7Fh, control 0, group byte 6, additional length 18h,
// service action bytes 8-9, flags byte 10, LBA bytes 12-19, reference tag 20-23, application tag
// 24-25, tag mask 26-27, length 28-31.
void fill_32(uint8_t (&cdb)[32], uint16_t serviceAction, uint8_t flags, uint64_t lba, uint8_t group,
             uint32_t referenceTag, uint16_t applicationTag, uint16_t applicationTagMask, uint32_t length)
{
    // The opcode is the same for each 32-byte command, so the service action alone tells a read
    // from a write or a verify. A wrong one would turn one into the other.
    cdb[0] = SCSI_OP_VARIABLE_LENGTH;
    cdb[6] = group_Byte(group);
    // Counts the bytes that follow byte 7: 18h is 24, and 8 + 24 makes the full 32.
    cdb[7] = SCSI_VARIABLE_LENGTH_ADDITIONAL_CDB_LENGTH;
    put_Be(&cdb[8], serviceAction, 2);
    cdb[10] = flags;
    put_Be(&cdb[12], lba, 8);
    // The three tag fields are written whatever the protect bits in the flags say. A command
    // without tags passes zeros for them.
    put_Be(&cdb[20], referenceTag, 4);
    put_Be(&cdb[24], applicationTag, 2);
    put_Be(&cdb[26], applicationTagMask, 2);
    put_Be(&cdb[28], length, 4);
}

// VERIFY sends data only for a byte-by-byte comparison (BYTCHK 01b, or 11b with one block that
// is compared against every block of the range). Without that comparison no buffer goes down at
// all: the block layer refuses a transfer length with no data direction.
uint32_t verify_Data_Size(uint8_t byteCheck, uint32_t verificationLength, uint32_t dataSize)
{
    // Masked as in verify_Flags_Byte, so the decision rests on the value that goes into the CDB: a
    // byteCheck of 5 is sent, and judged, as 01b.
    const uint8_t check = byteCheck & 0x03;
    // With 8 blocks and a dataSize of 4096, 01b returns 4096, while 00b and 10b return 0. For 11b
    // the caller passes the size of a single block, say 512, although the length still says 8.
    const bool dataOut = (check == 0x01 || check == 0x03) && verificationLength != 0;
    return dataOut ? dataSize : 0;
}

// XPWRITE transfers whole logical blocks of the device; a byte count beyond 32 bits cannot be
// handed to the operating system and would go out silently truncated.
bool xp_Write_Byte_Count(tDevice* device, uint32_t transferLength, uint32_t& bytes)
{
    // Widened before the multiplication, since a 32-bit product could wrap: 8388608 blocks of 512
    // bytes are exactly 2^32, which would come out as 0 and pass the check.
    const uint64_t total = static_cast<uint64_t>(transferLength) * device->driveInfo.logicalBlockSize;
    // On failure bytes keeps its old value, so callers must look at the result first. With
    // 512-byte blocks, 8388607 blocks is the largest count that passes.
    if (total > UINT32_MAX)
        return false;
    bytes = static_cast<uint32_t>(total);
    return true;
}
} // namespace

// ---- READ ----

eReturnValues scsi_Read_6(tDevice* device, uint32_t logicalBlockAddress, uint8_t transferLength, uint8_t* ptrData,
                          uint32_t dataSize)
{
    // Transfer length 0 asks for 256 blocks.
    if (device == nullptr || (ptrData == nullptr && transferLength == 0))
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read 6");
    uint8_t cdb[6] = {};
    fill_6(cdb, SCSI_OP_READ_6, logicalBlockAddress, transferLength);
    // dataSize goes through untouched even for transfer length 0, unlike in the longer reads: 0
    // stands for 256 blocks here, which is 131072 bytes at 512 bytes a block.
    return send_And_Report(device, "Read 6", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_IN);
}

// dataSize is the caller's byte count and is not worked out from transferLength, so it has to
// match that many blocks of the device, plus any protection information that rdProtect asks for.
eReturnValues scsi_Read_10(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read 10");
    uint8_t cdb[10] = {};
    fill_10(cdb, SCSI_OP_READ_10, flags_Byte(rdProtect, dpo, fua, rarc), logicalBlockAddress, groupNumber,
            transferLength);
    // In this form a length of 0 means no blocks at all, not 256 as in the six-byte read, so the
    // buffer is kept out of the transfer.
    return send_And_Report(device, "Read 10", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_IN);
}

// Gains a 32-bit transfer length over the ten-byte read, while the address stays at 32 bits.
eReturnValues scsi_Read_12(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read 12");
    uint8_t cdb[12] = {};
    fill_12(cdb, SCSI_OP_READ_12, flags_Byte(rdProtect, dpo, fua, rarc), logicalBlockAddress, groupNumber,
            transferLength);
    return send_And_Report(device, "Read 12", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_IN);
}

// Takes a 64-bit address and a 32-bit length, but dataSize is 32 bits too, so one call cannot move
// 4 GiB or more.
eReturnValues scsi_Read_16(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read 16");
    uint8_t cdb[16] = {};
    fill_16(cdb, SCSI_OP_READ_16, flags_Byte(rdProtect, dpo, fua, rarc), logicalBlockAddress, groupNumber,
            transferLength);
    return send_And_Report(device, "Read 16", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_IN);
}

// The three tag values sit between ptrData and dataSize, whereas scsi_Verify_32 takes dataSize
// ahead of them. Both orders are plain integers, so a mix-up would compile.
eReturnValues scsi_Read_32(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t expectedInitialLogicalBlockRefTag, uint16_t expectedLogicalBlockAppTag,
                           uint16_t logicalBlockAppTagMask, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read 32");
    uint8_t cdb[32] = {};
    // The reference tag is the one expected for the first block; the mask picks which application
    // tag bits are compared. The length comes last here, after the tags.
    fill_32(cdb, SCSI_SA_READ_32, flags_Byte(rdProtect, dpo, fua, rarc), logicalBlockAddress, groupNumber,
            expectedInitialLogicalBlockRefTag, expectedLogicalBlockAppTag, logicalBlockAppTagMask, transferLength);
    return send_And_Report(device, "Read 32", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_IN);
}

// ---- WRITE ----

eReturnValues scsi_Write_6(tDevice* device, uint32_t logicalBlockAddress, uint8_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize)
{
    // Transfer length 0 asks for 256 blocks.
    if (device == nullptr || (ptrData == nullptr && transferLength == 0))
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Write 6");
    uint8_t cdb[6] = {};
    fill_6(cdb, SCSI_OP_WRITE_6, logicalBlockAddress, transferLength);
    // Same rule as for the six-byte read: length 0 writes 256 blocks, so dataSize must not be cut
    // to 0 for it.
    return send_And_Report(device, "Write 6", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

eReturnValues scsi_Write_10(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint32_t logicalBlockAddress,
                            uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write 10");
    uint8_t cdb[10] = {};
    // The false is the RARC place of flags_Byte, a bit that belongs to reads. The other callers
    // that send data out do the same.
    fill_10(cdb, SCSI_OP_WRITE_10, flags_Byte(wrProtect, dpo, fua, false), logicalBlockAddress, groupNumber,
            transferLength);
    // The CDB and the data phase have to agree: with length 0 the device expects no data, so none
    // is offered even if dataSize is set.
    return send_And_Report(device, "Write 10", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

// For more than 65535 blocks in one command, which the ten-byte form cannot express. The start
// address is still limited to 32 bits.
eReturnValues scsi_Write_12(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint32_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write 12");
    uint8_t cdb[12] = {};
    fill_12(cdb, SCSI_OP_WRITE_12, flags_Byte(wrProtect, dpo, fua, false), logicalBlockAddress, groupNumber,
            transferLength);
    return send_And_Report(device, "Write 12", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

// The shortest of the plain writes that can address blocks beyond 32 bits.
eReturnValues scsi_Write_16(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write 16");
    uint8_t cdb[16] = {};
    fill_16(cdb, SCSI_OP_WRITE_16, flags_Byte(wrProtect, dpo, fua, false), logicalBlockAddress, groupNumber,
            transferLength);
    return send_And_Report(device, "Write 16", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

// Uses the parameter order of scsi_Read_32, with the tags ahead of dataSize. The tags give the
// device values to check the protection information against.
eReturnValues scsi_Write_32(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                            uint32_t expectedInitialLogicalBlockRefTag, uint16_t expectedLogicalBlockAppTag,
                            uint16_t logicalBlockAppTagMask, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Write 32");
    uint8_t cdb[32] = {};
    fill_32(cdb, SCSI_SA_WRITE_32, flags_Byte(wrProtect, dpo, fua, false), logicalBlockAddress, groupNumber,
            expectedInitialLogicalBlockRefTag, expectedLogicalBlockAppTag, logicalBlockAppTagMask, transferLength);
    return send_And_Report(device, "Write 32", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

// ---- VERIFY ----

eReturnValues scsi_Verify_10(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Verify 10");
    uint8_t cdb[10] = {};
    fill_10(cdb, SCSI_OP_VERIFY_10, verify_Flags_Byte(vrProtect, dpo, byteCheck), logicalBlockAddress, groupNumber,
            verificationLength);
    // The size is settled by verify_Data_Size, not by the length alone as in the writes. With
    // BYTCHK 00b the device checks its medium by itself, and ptrData plays no part.
    return send_And_Report(device, "Verify 10", cdb, sizeof(cdb), ptrData,
                           verify_Data_Size(byteCheck, verificationLength, dataSize), XFER_DATA_OUT);
}

// Shares the BYTCHK handling of the ten-byte form, so for 01b dataSize covers all the blocks and
// for 11b just one.
eReturnValues scsi_Verify_12(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Verify 12");
    uint8_t cdb[12] = {};
    fill_12(cdb, SCSI_OP_VERIFY_12, verify_Flags_Byte(vrProtect, dpo, byteCheck), logicalBlockAddress, groupNumber,
            verificationLength);
    return send_And_Report(device, "Verify 12", cdb, sizeof(cdb), ptrData,
                           verify_Data_Size(byteCheck, verificationLength, dataSize), XFER_DATA_OUT);
}

// Same data rule as the shorter forms, with a 64-bit address. A long range costs no transfer at
// all under BYTCHK 00b.
eReturnValues scsi_Verify_16(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Verify 16");
    uint8_t cdb[16] = {};
    fill_16(cdb, SCSI_OP_VERIFY_16, verify_Flags_Byte(vrProtect, dpo, byteCheck), logicalBlockAddress, groupNumber,
            verificationLength);
    return send_And_Report(device, "Verify 16", cdb, sizeof(cdb), ptrData,
                           verify_Data_Size(byteCheck, verificationLength, dataSize), XFER_DATA_OUT);
}

// Here dataSize stands before the three tags, unlike in the 32-byte read, write and
// write-and-verify functions. Check the argument order when copying a call from one of those.
eReturnValues scsi_Verify_32(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize, uint32_t expectedInitialLogicalBlockRefTag,
                             uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Verify 32");
    uint8_t cdb[32] = {};
    fill_32(cdb, SCSI_SA_VERIFY_32, verify_Flags_Byte(vrProtect, dpo, byteCheck), logicalBlockAddress, groupNumber,
            expectedInitialLogicalBlockRefTag, expectedLogicalBlockAppTag, logicalBlockAppTagMask, verificationLength);
    return send_And_Report(device, "Verify 32", cdb, sizeof(cdb), ptrData,
                           verify_Data_Size(byteCheck, verificationLength, dataSize), XFER_DATA_OUT);
}

// ---- WRITE AND VERIFY ----

eReturnValues scsi_Write_And_Verify_10(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write and Verify 10");
    uint8_t cdb[10] = {};
    // The flags byte has the verify layout, since bits 2:1 carry BYTCHK: WRPROTECT 1 with BYTCHK
    // 01b gives 22h. That is why there is a byteCheck parameter and none for FUA.
    fill_10(cdb, SCSI_OP_WRITE_AND_VERIFY_10, verify_Flags_Byte(wrProtect, dpo, byteCheck), logicalBlockAddress,
            groupNumber, transferLength);
    // verify_Data_Size must not be used here. The blocks have to be sent for the write whatever
    // BYTCHK says, which merely selects how the device checks them afterwards.
    return send_And_Report(device, "Write and Verify 10", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

// Differs from the ten-byte form in its opcode and CDB layout, with 32 bits for the number of
// blocks.
eReturnValues scsi_Write_And_Verify_12(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write and Verify 12");
    uint8_t cdb[12] = {};
    fill_12(cdb, SCSI_OP_WRITE_AND_VERIFY_12, verify_Flags_Byte(wrProtect, dpo, byteCheck), logicalBlockAddress,
            groupNumber, transferLength);
    return send_And_Report(device, "Write and Verify 12", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

// The form to use when the blocks to write and check lie beyond a 32-bit address.
eReturnValues scsi_Write_And_Verify_16(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Write and Verify 16");
    uint8_t cdb[16] = {};
    fill_16(cdb, SCSI_OP_WRITE_AND_VERIFY_16, verify_Flags_Byte(wrProtect, dpo, byteCheck), logicalBlockAddress,
            groupNumber, transferLength);
    return send_And_Report(device, "Write and Verify 16", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

eReturnValues scsi_Write_And_Verify_32(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t expectedInitialLogicalBlockRefTag,
                                       uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask,
                                       uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending Write and Verify 32");
    uint8_t cdb[32] = {};
    // Service action and verify-style flags go through the common 32-byte layout, with the tags
    // handed on in the order reference, application, mask.
    fill_32(cdb, SCSI_SA_WRITE_AND_VERIFY_32, verify_Flags_Byte(wrProtect, dpo, byteCheck), logicalBlockAddress,
            groupNumber, expectedInitialLogicalBlockRefTag, expectedLogicalBlockAppTag, logicalBlockAppTagMask,
            transferLength);
    return send_And_Report(device, "Write and Verify 32", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

// ---- COMPARE AND WRITE, ORWRITE, XPWRITE ----

eReturnValues scsi_Compare_And_Write(tDevice* device, uint8_t wrProtect, bool dpo, bool fua,
                                     uint64_t logicalBlockAddress, uint8_t numberOfLogicalBlocks, uint8_t groupNumber,
                                     uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Compare And Write");
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_COMPARE_AND_WRITE;
    cdb[1] = flags_Byte(wrProtect, dpo, fua, false);
    put_Be(&cdb[2], logicalBlockAddress, 8);
    // The block count is a single byte, so at most 255 blocks can be compared and written. Bytes
    // 10 to 12, part of the length in the other 16-byte commands, stay zero.
    cdb[13] = numberOfLogicalBlocks;
    cdb[14] = group_Byte(groupNumber);
    // The buffer carries two runs of blocks, first the data to compare and then the data to write.
    // dataSize must cover both: for one block of 512 bytes that is 1024.
    return send_And_Report(device, "Compare And Write", cdb, sizeof(cdb), ptrData,
                           numberOfLogicalBlocks != 0 ? dataSize : 0, XFER_DATA_OUT);
}

// transferLength comes before groupNumber here, the reverse of the 16-byte read and write. Both
// are integers, so swapped arguments would still compile.
eReturnValues scsi_Orwrite_16(tDevice* device, uint8_t orProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                              uint32_t transferLength, uint8_t groupNumber, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI ORWrite 16");
    uint8_t cdb[16] = {};
    // fill_16 wants the group ahead of the length, so the two change places against this
    // function's own parameters. orProtect lands in bits 7:5 like the other protect values.
    fill_16(cdb, SCSI_OP_ORWRITE_16, flags_Byte(orProtect, dpo, fua, false), logicalBlockAddress, groupNumber,
            transferLength);
    return send_And_Report(device, "ORWrite 16", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

eReturnValues scsi_Orwrite_32(tDevice* device, uint8_t bmop, uint8_t previousGenProcessing, uint8_t groupNumber,
                              uint8_t orProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                              uint32_t expectedOrWgen, uint32_t newOrWgen, uint32_t transferLength, uint8_t* ptrData,
                              uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI ORWrite 32");
    uint8_t cdb[32] = {};
    // Filled by hand because fill_32 does not fit: bytes 2 and 3 are in use, and bytes 24 to 27
    // hold one 32-bit value instead of two 16-bit tags.
    cdb[0] = SCSI_OP_VARIABLE_LENGTH;
    // Three bits are kept here and four in the next byte, so larger values lose their upper bits:
    // a bmop of 9 is sent as 1.
    cdb[2] = static_cast<uint8_t>(bmop & 0x07);
    cdb[3] = static_cast<uint8_t>(previousGenProcessing & 0x0F);
    cdb[6] = group_Byte(groupNumber);
    cdb[7] = SCSI_VARIABLE_LENGTH_ADDITIONAL_CDB_LENGTH;
    put_Be(&cdb[8], SCSI_SA_ORWRITE_32, 2);
    cdb[10] = flags_Byte(orProtect, dpo, fua, false);
    put_Be(&cdb[12], logicalBlockAddress, 8);
    // Two 32-bit generation values take the place of the tags, the expected one first. Swapping
    // them would have the device compare against the new value.
    put_Be(&cdb[20], expectedOrWgen, 4);
    put_Be(&cdb[24], newOrWgen, 4);
    put_Be(&cdb[28], transferLength, 4);
    return send_And_Report(device, "ORWrite 32", cdb, sizeof(cdb), ptrData, transferLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

eReturnValues scsi_xp_Write_10(tDevice* device, bool dpo, bool fua, bool xorPinfo, uint32_t logicalBlockAddress,
                               uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData)
{
    uint32_t bytes = 0;
    // The order matters: xp_Write_Byte_Count reads the block size through device, so the null test
    // must come first. A null buffer is refused even for a transfer length of 0.
    if (device == nullptr || ptrData == nullptr || !xp_Write_Byte_Count(device, transferLength, bytes))
        return BAD_PARAMETER;
    announce(device, "Sending SCSI XP Write 10");
    uint8_t cdb[10] = {};
    fill_10(cdb, SCSI_OP_XPWRITE_10, xp_Flags_Byte(dpo, fua, xorPinfo), logicalBlockAddress, groupNumber,
            transferLength);
    // The size is computed instead of taken from the caller, so ptrData must hold transferLength
    // whole blocks: 16 blocks of 4096 bytes send 65536 bytes.
    return send_And_Report(device, "Write XD Write 10", cdb, sizeof(cdb), ptrData, bytes, XFER_DATA_OUT);
}

eReturnValues scsi_xp_Write_32(tDevice* device, bool dpo, bool fua, bool xorPinfo, uint64_t logicalBlockAddress,
                               uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData)
{
    uint32_t bytes = 0;
    // With a 32-bit block count the size limit is within easy reach: at 4096 bytes a block, FFFFFh
    // blocks pass and 100000h blocks, exactly 2^32 bytes, return BAD_PARAMETER before anything is
    // sent.
    if (device == nullptr || ptrData == nullptr || !xp_Write_Byte_Count(device, transferLength, bytes))
        return BAD_PARAMETER;
    announce(device, "Sending SCSI XP Write 32");
    uint8_t cdb[32] = {};
    // The zeros fill the reference tag, application tag and mask, as this function has no tag
    // parameters and the flags byte requests no protection.
    fill_32(cdb, SCSI_SA_XPWRITE_32, xp_Flags_Byte(dpo, fua, xorPinfo), logicalBlockAddress, groupNumber, 0, 0, 0,
            transferLength);
    return send_And_Report(device, "XP Write 32", cdb, sizeof(cdb), ptrData, bytes, XFER_DATA_OUT);
}
