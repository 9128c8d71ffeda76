// READ, WRITE, VERIFY, SYNCHRONIZE CACHE and WRITE LONG as NVMe Read, Write, Compare, Flush and
// Write Uncorrectable. One NVMe command per SCSI command and no allocation on the way.
#include "sntl/sntl_internal.h"

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// A count of 65536 is sent as 65535, the largest value the field can hold.
constexpr uint32_t LARGEST_TRANSFER_BLOCKS = 65536; // the 16-bit 0-based NLB
constexpr uint32_t SIX_BYTE_ZERO_LENGTH_BLOCKS = 256;
constexpr uint8_t SIX_BYTE_RESERVED = 0xE0; // byte 1 bits 7:5
constexpr uint8_t SIX_BYTE_LBA_HIGH = 0x1F; // byte 1 bits 4:0
constexpr uint8_t RW_REFUSED_BITS = 0x07;   // byte 1 bits 2:0
constexpr uint8_t FUA = 0x08;
constexpr uint8_t GROUP_RESERVED = 0xC0; // bits 7:6 of the group byte
constexpr uint8_t PROTECT_SHIFT = 5;
constexpr uint8_t VERIFY_BYTCHK_SHIFT = 1;
constexpr uint8_t VERIFY_BYTCHK_MASK = 0x03;
constexpr uint8_t VERIFY_BYTCHK_COMPARE = 1;
constexpr uint8_t VERIFY_REFUSED_BIT_3 = 0x08;
constexpr uint8_t VERIFY_REFUSED_BIT_0 = 0x01;
constexpr uint8_t BYTCHK_BIT = 2;
constexpr uint8_t FIELD_BIT = 7;
constexpr uint8_t PROTECT_BIT = 7;

// PRINFO: PRACT (bit 3) and PRCHK (bits 2:0) by RDPROTECT / WRPROTECT 0 to 5.
constexpr uint8_t PRINFO_NONE = 0xFF;
// Indexed by the three protect bits of CDB byte 1, so eight entries cover every possible value.
// PRINFO_NONE marks the values that are refused.
const uint8_t READ_PRINFO[8] = {0x0F, 0x07, 0x03, 0x00, 0x04, 0x07, PRINFO_NONE, PRINFO_NONE};
const uint8_t WRITE_PRINFO[8] = {0x08, 0x07, 0x03, 0x00, 0x04, 0x07, PRINFO_NONE, PRINFO_NONE};
constexpr uint8_t VERIFY_PRINFO_CHECK_ALL = 0x0F;
constexpr uint8_t VERIFY_PRINFO_PRACT = 0x08;

// The fields of one block command.
struct BlockCdb
{
    uint64_t lba;
    // Wide enough for the 4-byte length of the 12 and 16-byte CDBs, so it can exceed what one NVMe
    // command carries until it has been checked.
    uint32_t blocks;
    uint16_t lengthField; // where the transfer length sits
    uint16_t groupField;  // 0: none
    // Set for the 6-byte forms, which have no protect, FUA or group fields. The same bits of byte
    // 1 are reserved or belong to the LBA there.
    bool sixByte;
};

// Where each CDB size keeps its fields: LBA offset and width, transfer length offset and width,
// group byte.
struct CdbLayout
{
    // The length the CDB must have for its opcode; decode compares it last.
    uint8_t cdbLength;
    uint8_t lbaAt;
    uint8_t lbaBytes;
    uint8_t lengthAt;
    uint8_t lengthBytes;
    uint8_t groupAt;
};
// The group byte lies between LBA and length here (LBA 2 to 5, group 6, length 7 and 8), but after
// the length in the two longer forms.
const CdbLayout LAYOUT_10 = {SCSI_CDB_LENGTH_10, 2, 4, 7, 2, 6};
const CdbLayout LAYOUT_12 = {SCSI_CDB_LENGTH_12, 2, 4, 6, 4, 10};
const CdbLayout LAYOUT_16 = {SCSI_CDB_LENGTH_16, 2, 8, 10, 4, 14};

// Decodes LBA and length by opcode; false for a CDB length that does not fit the opcode.
bool decode(const scsiIoContext* scsiIoCtx, BlockCdb* out)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    BlockCdb cmd = {};
    const CdbLayout* layout = nullptr;
    switch (cdb[0])
    {
    case SCSI_OP_READ_6:
    case SCSI_OP_WRITE_6:
        cmd.sixByte = true;
        // A 21-bit address: five bits from byte 1 above the 16 bits of bytes 2 and 3. Bytes 01h
        // 02h 03h give LBA 010203h.
        cmd.lba = static_cast<uint64_t>(cdb[1] & SIX_BYTE_LBA_HIGH) << 16 | sntl_Get_Be16(&cdb[2]);
        // In the 6-byte form a length of 0 means 256 blocks, so these commands never count as an
        // empty transfer.
        cmd.blocks = cdb[4] == 0 ? SIX_BYTE_ZERO_LENGTH_BLOCKS : cdb[4];
        cmd.lengthField = 4;
        *out = cmd;
        return scsiIoCtx->cdbLength == SCSI_CDB_LENGTH_6;
    case SCSI_OP_READ_10:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_VERIFY_10:
        layout = &LAYOUT_10;
        break;
    case SCSI_OP_READ_12:
    case SCSI_OP_WRITE_12:
    case SCSI_OP_VERIFY_12:
        layout = &LAYOUT_12;
        break;
    case SCSI_OP_READ_16:
    case SCSI_OP_WRITE_16:
    case SCSI_OP_VERIFY_16:
        layout = &LAYOUT_16;
        break;
    default:
        return false;
    }
    cmd.lba = sntl_Get_Be(&cdb[layout->lbaAt], layout->lbaBytes);
    // In these forms a length of 0 stays 0 and means that nothing is transferred.
    cmd.blocks = static_cast<uint32_t>(sntl_Get_Be(&cdb[layout->lengthAt], layout->lengthBytes));
    cmd.lengthField = layout->lengthAt;
    cmd.groupField = layout->groupAt;
    *out = cmd;
    // The fields are stored even when the length does not match, so the caller must look at the
    // return value before using them.
    return scsiIoCtx->cdbLength == layout->cdbLength;
}

// Ends a command whose opcode and CDB length do not belong together. The sense data points at the
// opcode.
eReturnValues wrong_Length(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Invalid_Operation_Code(device, scsiIoCtx);
    return BAD_PARAMETER;
}

bool group_Refused(tDevice* device, scsiIoContext* scsiIoCtx, const BlockCdb& cmd)
{
    // The zero test matters: without it a 6-byte command would have its opcode in byte 0 tested as
    // a group number. Group numbers in bits 5:0 are accepted.
    if (cmd.groupField != 0 && (scsiIoCtx->cdb[cmd.groupField] & GROUP_RESERVED))
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, cmd.groupField);
        return true;
    }
    return false;
}

// A transfer the NVMe command cannot carry, or the caller's buffer cannot hold, is refused at
// the transfer length; nothing is sent.
bool transfer_Refused(tDevice* device, scsiIoContext* scsiIoCtx, const BlockCdb& cmd)
{
    // Computed in 64 bits because a long CDB can ask for more than 32 bits can hold: 100000h
    // blocks of 4096 bytes is exactly 2^32, which would wrap to 0.
    const uint64_t bytes = static_cast<uint64_t>(cmd.blocks) * sntl_Host_Block_Bytes(device);
    // A product of 0 means the block length is unusable, since both callers have already ended
    // commands with no blocks. The buffer must hold the whole transfer, including extended
    // metadata.
    if (cmd.blocks > LARGEST_TRANSFER_BLOCKS || bytes == 0 || scsiIoCtx->dataBuffer == nullptr ||
        bytes > scsiIoCtx->dataSize)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, cmd.lengthField, FIELD_BIT);
        return true;
    }
    return false;
}

// The group byte and an empty transfer, checked alike by every data command after its byte 1:
// true when the command ends here, with its result.
bool ends_Before_Transfer(tDevice* device, scsiIoContext* scsiIoCtx, const BlockCdb& cmd, eReturnValues* result)
{
    // The group byte comes first, so a bad one is refused even when no blocks are asked for.
    if (group_Refused(device, scsiIoCtx, cmd))
    {
        *result = NOT_SUPPORTED;
        return true;
    }
    // Must be settled before the count is made 0-based: 0 - 1 cut to 16 bits would become 65535
    // and ask for 65536 blocks.
    if (cmd.blocks == 0)
    {
        *result = SUCCESS;
        return true;
    }
    return false;
}

// Any nonzero DPS byte counts as protected.
bool protection_Enabled(const tDevice* device)
{
    return sntl_Namespace_Data(device)[NVME_IDNS_DPS] != 0;
}

// Last step of each command that was sent: the sense data is built from the saved completion, on
// success as well as on failure. No other command may come between the one being reported and this
// call.
eReturnValues finish(tDevice* device, scsiIoContext* scsiIoCtx, eReturnValues result)
{
    sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    return result;
}

// Shared path for reads and writes: decode, check byte 1, group and length, choose the protection
// bits, then send one command. All refusals happen before anything reaches the drive. The write
// flag selects only the PRINFO table and the final call.
eReturnValues read_Or_Write(tDevice* device, scsiIoContext* scsiIoCtx, bool write)
{
    BlockCdb cmd = {};
    if (!decode(scsiIoCtx, &cmd))
    {
        return wrong_Length(device, scsiIoCtx);
    }
    const uint8_t flags = scsiIoCtx->cdb[1];
    if (cmd.sixByte ? (flags & SIX_BYTE_RESERVED) != 0 : (flags & RW_REFUSED_BITS) != 0)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1);
        return NOT_SUPPORTED;
    }
    eReturnValues ended = SUCCESS;
    if (ends_Before_Transfer(device, scsiIoCtx, cmd, &ended))
    {
        return ended;
    }
    if (transfer_Refused(device, scsiIoCtx, cmd))
    {
        return SUCCESS;
    }
    uint8_t prinfo = 0;
    // Without protection on the namespace the protect bits are ignored and PRINFO stays 0. The
    // 6-byte forms have no such field and also send 0.
    if (!cmd.sixByte && protection_Enabled(device))
    {
        const uint8_t protect = static_cast<uint8_t>(flags >> PROTECT_SHIFT);
        prinfo = write ? WRITE_PRINFO[protect] : READ_PRINFO[protect];
        if (prinfo == PRINFO_NONE)
        {
            sntl_Invalid_Field(device, scsiIoCtx, true, 1, PROTECT_BIT);
            return NOT_SUPPORTED;
        }
    }
    // In a 6-byte CDB this bit is part of the LBA, so it must not be taken for FUA.
    const bool fua = !cmd.sixByte && (flags & FUA) != 0;
    // The NVMe count is 0-based: 1 block becomes 0 and 65536 becomes 65535. The earlier checks
    // guarantee 1 to 65536, so the cast loses nothing.
    const uint16_t count = static_cast<uint16_t>(cmd.blocks - 1);
    const eReturnValues result =
        write ? nvme_Write(device, cmd.lba, count, false, fua, prinfo, 0, scsiIoCtx->dataBuffer, scsiIoCtx->dataSize)
              : nvme_Read(device, cmd.lba, count, false, fua, prinfo, scsiIoCtx->dataBuffer, scsiIoCtx->dataSize);
    return finish(device, scsiIoCtx, result);
}
} // namespace

eReturnValues sntl_Translate_SCSI_Read_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    return read_Or_Write(device, scsiIoCtx, false);
}

eReturnValues sntl_Translate_SCSI_Write_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    return read_Or_Write(device, scsiIoCtx, true);
}

eReturnValues sntl_Translate_SCSI_Verify_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    BlockCdb cmd = {};
    // decode also accepts the 6-byte read and write opcodes, which have no VERIFY form.
    if (!decode(scsiIoCtx, &cmd) || cmd.sixByte)
    {
        return wrong_Length(device, scsiIoCtx);
    }
    const uint8_t flags = scsiIoCtx->cdb[1];
    if (flags & VERIFY_REFUSED_BIT_3)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, 3);
        return NOT_SUPPORTED;
    }
    if (flags & VERIFY_REFUSED_BIT_0)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1);
        return NOT_SUPPORTED;
    }
    eReturnValues ended = SUCCESS;
    if (ends_Before_Transfer(device, scsiIoCtx, cmd, &ended))
    {
        return ended;
    }
    // Checked before BYTCHK, so an oversized length is reported at its own field whichever mode is
    // asked for. The buffer checks wait until the command is known to be a compare, the only mode
    // here that uses host data.
    if (cmd.blocks > LARGEST_TRANSFER_BLOCKS)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, cmd.lengthField, FIELD_BIT);
        return SUCCESS;
    }
    // Only the byte-by-byte compare has an NVMe counterpart.
    if (((flags >> VERIFY_BYTCHK_SHIFT) & VERIFY_BYTCHK_MASK) != VERIFY_BYTCHK_COMPARE)
    {
        // BYTCHK is bits 2:1 of byte 1. A byte of 02h gives 1, the compare; 00h, 04h and 06h give
        // 0, 2 and 3 and end here. The sense data names bit 2, the field's upper bit.
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, BYTCHK_BIT);
        return NOT_SUPPORTED;
    }
    if (transfer_Refused(device, scsiIoCtx, cmd))
    {
        return SUCCESS;
    }
    uint8_t prinfo = 0;
    if (protection_Enabled(device))
    {
        prinfo = (flags >> PROTECT_SHIFT) == 0 ? VERIFY_PRINFO_CHECK_ALL : VERIFY_PRINFO_PRACT;
    }
    const eReturnValues result = nvme_Compare(device, cmd.lba, static_cast<uint16_t>(cmd.blocks - 1), false, true,
                                              prinfo, scsiIoCtx->dataBuffer, scsiIoCtx->dataSize);
    return finish(device, scsiIoCtx, result);
}

eReturnValues sntl_Translate_SCSI_Synchronize_Cache_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Byte 1 is checked for both forms; the second entry is the group byte, filled in by opcode.
    // Its initial 0 is never used, because an unknown opcode returns first.
    uint8_t fields[2] = {1, 0};
    switch (cdb[0])
    {
    case SCSI_OP_SYNCHRONIZE_CACHE_10:
        fields[1] = 6;
        break;
    case SCSI_OP_SYNCHRONIZE_CACHE_16:
        fields[1] = 14;
        break;
    default:
        sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE, 0);
        return BAD_PARAMETER;
    }
    // IMMED and the group number are refused; the range is ignored: the whole namespace is flushed.
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, fields, sizeof(fields)))
    {
        return SUCCESS;
    }
    // The flush runs while the arguments are evaluated, so finish already sees its completion.
    return finish(device, scsiIoCtx, nvme_Flush(device));
}

eReturnValues sntl_Translate_SCSI_Write_Long(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint8_t WRITE_LONG_10_RESERVED = 0x1F;
    constexpr uint8_t COR_DIS = 0x80;
    constexpr uint8_t WR_UNCOR = 0x40;
    constexpr uint8_t PBLOCK = 0x20;
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Any other opcode is handled as the 10-byte form, so the caller must have picked the command
    // already.
    const bool sixteen = cdb[0] == SCSI_OP_SERVICE_ACTION_OUT_16;
    if (!sixteen)
    {
        // Tested only in the 10-byte form: in the 16-byte form the low five bits hold the service
        // action.
        if (cdb[1] & WRITE_LONG_10_RESERVED)
        {
            sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, WRITE_LONG_10_RESERVED);
            return NOT_SUPPORTED;
        }
        const uint8_t reserved[] = {6};
        if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
        {
            return NOT_SUPPORTED;
        }
    }
    else
    {
        // Bytes 12 and 13 are left out because they carry the length, which is checked separately
        // below.
        const uint8_t reserved[] = {10, 11, 14};
        if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
        {
            return NOT_SUPPORTED;
        }
    }
    // Without Write Uncorrectable in the controller the whole command is unsupported, so the
    // opcode is reported rather than a field.
    if (!(sntl_Oncs(device) & NVME_ONCS_WRITE_UNCORRECTABLE))
    {
        sntl_Invalid_Operation_Code(device, scsiIoCtx);
        return NOT_SUPPORTED;
    }
    const uint64_t lba = sixteen ? sntl_Get_Be(&cdb[2], 8) : sntl_Get_Be32(&cdb[2]);
    const uint16_t lengthField = sixteen ? 12 : 7;
    // Marking a block takes no data from the host, so the transfer length must be 0.
    if (sntl_Get_Be16(&cdb[lengthField]) != 0)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, lengthField, FIELD_BIT);
        return NOT_SUPPORTED;
    }
    // Only "mark this block uncorrectable" has an NVMe counterpart.
    if (!(cdb[1] & COR_DIS))
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, 7);
        return NOT_SUPPORTED;
    }
    if (!(cdb[1] & WR_UNCOR))
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, 6);
        return NOT_SUPPORTED;
    }
    // Only a byte 1 with bits 7:5 equal to 110b gets past this test: COR_DIS and WR_UNCOR set,
    // PBLOCK clear.
    if (cdb[1] & PBLOCK)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, 5);
        return NOT_SUPPORTED;
    }
    // The last argument is a 0-based count, so 0 marks one block. The command completes before
    // finish reads its status.
    return finish(device, scsiIoCtx, nvme_Write_Uncorrectable(device, lba, 0));
}
