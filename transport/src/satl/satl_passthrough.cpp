// ATA PASS-THROUGH (12), (16) and (32): the CDB's registers become an ATA command record that
// the context carries down the transport; on an IDE interface the returned registers come back
// as the ATA Status Return descriptor and go into the record's results ring.
#include <cstring>
#include <initializer_list>

#include "ata_names.h"
#include "linux/sg_helper_internal.h"
#include "sat/sat_helper.h"
#include "satl/satl_internal.h"

namespace
{
// Values of the 4-bit protocol field, bits 1 to 4 of the protocol byte. A value that is not among
// these constants is refused.
constexpr uint8_t PROTOCOL_NON_DATA = 3;
constexpr uint8_t PROTOCOL_PIO_IN = 4;
constexpr uint8_t PROTOCOL_PIO_OUT = 5;
constexpr uint8_t PROTOCOL_DMA = 6;
constexpr uint8_t PROTOCOL_UDMA_IN = 10;
constexpr uint8_t PROTOCOL_UDMA_OUT = 11;
constexpr uint8_t PROTOCOL_RETURN_RESPONSE = 15;

// Byte offsets of the fields in each CDB form.
struct ptLayout
{
    // Holds the multiple count in its top three bits, then the protocol, and the extend bit.
    uint8_t protocol;
    // Holds the transfer length type, the direction and the request for returned registers.
    uint8_t transfer;
    int featureExt; // -1: the form has none
    uint8_t feature;
    int countExt;
    uint8_t count;
    uint8_t lbaLow, lbaMid, lbaHigh;
    // The upper-register offsets are signed because -1 marks a form without them. They may be used
    // as an index only when the command is extended, which the 12-byte form never is.
    int lbaLowExt, lbaMidExt, lbaHighExt;
    uint8_t deviceHead;
    uint8_t command;
};

constexpr ptLayout LAYOUT_12 = {1, 2, -1, 3, -1, 4, 5, 6, 7, -1, -1, -1, 8, 9};
// Each upper register comes just before its lower one: LBA low is byte 8 and its upper half byte
// 7.
constexpr ptLayout LAYOUT_16 = {1, 2, 3, 4, 5, 6, 8, 10, 12, 7, 9, 11, 13, 14};
// Here the LBA is one run with the highest byte first, from byte 14 (LBA high, upper half) down to
// byte 19 (LBA low).
constexpr ptLayout LAYOUT_32 = {10, 11, 20, 21, 22, 23, 19, 18, 17, 16, 15, 14, 24, 25};

// The commands that move several sectors per data block, the only ones allowed to carry a multiple
// count.
bool multiple_Command(uint8_t command)
{
    return command == ATA_READ_MULTIPLE || command == ATA_WRITE_MULTIPLE || command == ATA_READ_MULTIPLE_EXT ||
           command == ATA_WRITE_MULTIPLE_EXT || command == ATA_WRITE_MULTIPLE_FUA_EXT;
}

// Stands in for the extend bit when only the last registers are at hand and not the command that
// produced them.
bool upper_Registers_Set(const ataReturnedRegisters& r)
{
    return r.countExt != 0 || r.lbaLowExt != 0 || r.lbaMidExt != 0 || r.lbaHighExt != 0;
}

// Common exit for a bad CDB field. It takes the record out of the context first, because the
// record is a local of the translating function and is gone once that returns.
eReturnValues refuse(tDevice* device, scsiIoContext* ctx, uint16_t field, uint8_t bit)
{
    ctx->ataCommand = nullptr;
    satl_Invalid_Field_In_Cdb(device, ctx, field, bit);
    return NOT_SUPPORTED;
}

// The registers the drive returned: the ATA Status Return descriptor of the answer, else what
// the transport left in the record.
ataReturnedRegisters returned_Registers(const scsiIoContext* ctx, const ataCommandRecord& record)
{
    ataReturnedRegisters regs = record.returnedRegisters;
    // Parsed into a separate copy, so that a failed parse leaves the transport's registers in use.
    ataReturnedRegisters fromSense = {};
    if (get_RTFRs_From_Descriptor_Format_Sense_Data(ctx->senseBuffer, ctx->senseSize, &fromSense) == SUCCESS)
    {
        regs = fromSense;
    }
    return regs;
}
} // namespace

// Picks the byte layout for the CDB form, checks the CDB, fills the record and sends it. The
// record lives on this function's stack while the context points to it, so every return after the
// pointer is set has to clear it again.
eReturnValues translate_SCSI_ATA_Passthrough_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const ptLayout* layout = nullptr;
    switch (cdb[0])
    {
    case ATA_PASS_THROUGH_12:
        layout = &LAYOUT_12;
        break;
    case ATA_PASS_THROUGH_16:
        layout = &LAYOUT_16;
        break;
    case ATA_PASS_THROUGH_32:
        // This operation code is shared by other variable-length commands, so the service action
        // in bytes 8 and 9 must match too. If not, the layout stays null and the command is
        // refused below.
        if (satl_Be16(&cdb[8]) == ATA_PASS_THROUGH_32_SERVICE_ACTION)
        {
            layout = &LAYOUT_32;
        }
        break;
    default:
        break;
    }
    if (layout == nullptr)
    {
        satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                         ASCQ_INVALID_COMMAND_OPERATION_CODE, true, 8, 7);
        return BAD_PARAMETER;
    }
    const bool form32 = layout == &LAYOUT_32;
    const uint8_t p1 = cdb[layout->protocol];
    const uint8_t p2 = cdb[layout->transfer];
    const uint8_t multipleCount = static_cast<uint8_t>(p1 >> 5);
    // The 32-byte form takes no multiple count at all. In the others a first byte of 0x48 means
    // count 2 with protocol 4, which passes for a read multiple command and is refused for a plain
    // DMA read.
    if (multipleCount != 0 && (form32 || !multiple_Command(cdb[layout->command])))
    {
        satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                         ASCQ_INVALID_COMMAND_OPERATION_CODE, true, form32 ? 10 : 1,
                         form32 ? satl_Msb(static_cast<uint8_t>(p1 & 0xE0)) : 7);
        return BAD_PARAMETER;
    }
    ataCommandRecord record;
    // Registers that are not filled below, such as the upper ones of a 28-bit command, must read
    // as zero.
    std::memset(&record, 0, sizeof(record));
    ctx->ataCommand = &record;
    record.commandKind = ATA_CMD_28BIT;
    // Ignoring the bit for the 12-byte form keeps its -1 offsets from being used.
    const bool extend = !(layout == &LAYOUT_12) && (p1 & SAT_EXTEND_BIT) != 0;
    // A byte of 0x0D gives protocol 6, DMA.
    const uint8_t protocol = static_cast<uint8_t>((p1 >> 1) & 0x0F);
    const uint16_t protocolField = form32 ? 10 : 1;
    switch (protocol)
    {
    case PROTOCOL_NON_DATA:
        record.protocol = ATA_PROTOCOL_NO_DATA;
        break;
    case PROTOCOL_PIO_IN:
    // In and out share one record protocol, as the direction is taken from the transfer byte
    // below.
    case PROTOCOL_PIO_OUT:
        record.protocol = ATA_PROTOCOL_PIO;
        break;
    case PROTOCOL_DMA:
        record.protocol = ATA_PROTOCOL_DMA;
        break;
    case PROTOCOL_UDMA_IN:
    case PROTOCOL_UDMA_OUT:
        record.protocol = ATA_PROTOCOL_UDMA;
        break;
    case PROTOCOL_RETURN_RESPONSE:
    {
        // Answered from the last registers on every interface: the CDB's command byte is
        // never sent to the drive.
        const ataReturnedRegisters& last = device->driveInfo.lastAtaRegisters;
        uint8_t descriptor[SATL_ATA_STATUS_RETURN_SIZE + 1] = {};
        satl_Status_Return_Descriptor(last, upper_Registers_Set(last), descriptor);
        satl_Copy_Out(ctx, descriptor, SATL_ATA_STATUS_RETURN_SIZE);
        ctx->ataCommand = nullptr;
        return SUCCESS;
    }
    default:
        // Bit 4 is the top bit of the protocol field.
        return refuse(device, ctx, protocolField, 4);
    }
    const uint8_t tLength = static_cast<uint8_t>(p2 & SAT_T_LENGTH_MASK);
    // A transfer length type of zero means no data, whatever the direction bit says.
    record.direction = tLength == 0 ? XFER_NO_DATA : (p2 & SAT_T_DIR_IN) != 0 ? XFER_DATA_IN : XFER_DATA_OUT;
    ataTaskFileRegisters& tf = record.taskFile;
    tf.feature = cdb[layout->feature];
    tf.count = cdb[layout->count];
    tf.lbaLow = cdb[layout->lbaLow];
    tf.lbaMid = cdb[layout->lbaMid];
    tf.lbaHigh = cdb[layout->lbaHigh];
    tf.deviceHead = cdb[layout->deviceHead];
    tf.command = cdb[layout->command];
    if (extend)
    {
        record.commandKind = ATA_CMD_48BIT;
        tf.featureExt = cdb[layout->featureExt];
        tf.countExt = cdb[layout->countExt];
        tf.lbaLowExt = cdb[layout->lbaLowExt];
        tf.lbaMidExt = cdb[layout->lbaMidExt];
        tf.lbaHighExt = cdb[layout->lbaHighExt];
    }
    record.dataBuffer = ctx->dataBuffer;
    record.dataSize = ctx->dataSize;
    record.multipleCount = multipleCount;
    if (layout == &LAYOUT_12 && cdb[10] != 0)
    {
        return refuse(device, ctx, 10, satl_Msb(cdb[10]));
    }
    if (form32)
    {
        if (extend)
        {
            // Nothing carries these bytes into the record, so an extended command that sets one is
            // refused rather than sent without it.
            for (uint16_t i = 27; i <= 31; ++i)
            {
                if (cdb[i] != 0)
                {
                    return refuse(device, ctx, i, 7);
                }
            }
        }
        // The order decides which byte is reported when several are set: with 12 and 26 both
        // nonzero, it is 26.
        for (uint16_t i : {26, 12, 13})
        {
            if (cdb[i] != 0)
            {
                return refuse(device, ctx, i, satl_Msb(cdb[i]));
            }
        }
    }
    const eReturnValues ret = send_IO(ctx);
    if ((ret != SUCCESS || (p2 & SAT_CK_COND) != 0) && device->driveInfo.interfaceType == IDE_INTERFACE)
    {
        // Has to come before the sense data is rewritten below, since the registers may be read
        // from that same buffer.
        const ataReturnedRegisters regs = returned_Registers(ctx, record);
        tAtaLogFlags& flags = device->driveInfo.ataLogFlags;
        // The index runs from 1 to the ring size and the slot is one less. Past the last slot it
        // starts again at 1, and a stored 255 wraps to 0 in the cast, which is also turned into 1.
        uint8_t index = static_cast<uint8_t>(flags.ataPassthroughResultsIndex + 1);
        if (index == 0 || index > ATA_PASSTHROUGH_RESULTS_COUNT)
        {
            index = 1;
        }
        flags.ataPassthroughResultsIndex = index;
        flags.ataPassthroughResults[index - 1] = regs;
        uint8_t descriptor[SATL_ATA_STATUS_RETURN_SIZE + 1] = {};
        satl_Status_Return_Descriptor(regs, extend, descriptor);
        // The spare byte behind the descriptor carries the index of the slot just written.
        descriptor[SATL_ATA_STATUS_RETURN_SIZE] = index;
        set_Sense_Data_For_Translation(ctx->senseBuffer, ctx->senseSize, SENSE_KEY_NO_ERROR, SAT_ATA_PT_INFO_ASC,
                                       SAT_ATA_PT_INFO_ASCQ, satl_Descriptor_Sense(device), descriptor, 1);
    }
    ctx->ataCommand = nullptr;
    // The result of the send is returned unchanged, even when the sense data has been replaced.
    return ret;
}
