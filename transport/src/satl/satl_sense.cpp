// Sense data of the translator: the two formats of SPC, the conversion of a descriptor into the
// fixed fields, the SAT mapping of ATA returned registers, and the refusal helpers the command
// translations share.
#include <cstring>

#include "ata_cmds_power.h"
#include "ata_identify.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t DESC_INFORMATION = 0x00;
constexpr uint8_t DESC_COMMAND_SPECIFIC = 0x01;
constexpr uint8_t DESC_SENSE_KEY_SPECIFIC = 0x02;
constexpr uint8_t DESC_FRU = 0x03;
constexpr uint8_t DESC_STREAM_COMMANDS = 0x04;
constexpr uint8_t DESC_BLOCK_COMMANDS = 0x05;
constexpr uint8_t DESC_ATA_STATUS_RETURN = 0x09;
constexpr uint8_t DESC_DIRECT_ACCESS = 0x0D;

// Bit 7 of byte 0 in fixed format; it marks the INFORMATION field in bytes 3 to 6 as meaningful.
constexpr uint8_t FIXED_VALID = 0x80;
// Counts the bytes behind byte 7: 10 of them make the 18 bytes of fixed sense data, up to the
// sense-key specific field in bytes 15 to 17.
constexpr uint8_t FIXED_ADDITIONAL_LENGTH = 0x0A;

constexpr uint8_t STATUS_DEVICE_FAULT = 0x20;
constexpr uint8_t STATUS_SENSE_DATA_AVAILABLE = 0x02;
constexpr uint8_t STATUS_ERROR = 0x01;
constexpr uint8_t ERROR_ICRC = 0x80;
constexpr uint8_t ERROR_UNC = 0x40;
constexpr uint8_t ERROR_IDNF = 0x10;

constexpr uint8_t ASCQ_IU_CRC_ERROR = 0x03;
constexpr uint8_t ASC_IU_CRC_ERROR = 0x47;

// A 64-bit value into a 4-byte fixed field: all ones when it needs more than 32 bits.
void put_Fixed_32(uint8_t* field, const uint8_t* value64)
{
    // The value is big-endian, so its upper half is in the first four bytes. 0x12345678 is copied
    // as 12 34 56 78, while 0x100000000 has a 1 in byte 3 and gives FF FF FF FF.
    if (value64[0] == 0 && value64[1] == 0 && value64[2] == 0 && value64[3] == 0)
    {
        std::memcpy(field, value64 + 4, 4);
    }
    else
    {
        std::memset(field, 0xFF, 4);
    }
}

// Folds one descriptor into fixed sense data that already holds key, ASC and ASCQ. Flags are ORed
// into bytes 0 and 2, because those bytes already carry the response code and the sense key. The
// direct-access case reads up to d[23], so d must be at least 24 bytes long whatever the
// descriptor's own length.
void convert_To_Fixed(uint8_t* sense, const uint8_t* d)
{
    switch (d[0])
    {
    case DESC_INFORMATION:
        // The descriptor's own valid bit decides whether the fixed VALID bit is set; the value is
        // copied in either case.
        if ((d[2] & 0x80) != 0)
        {
            sense[0] |= FIXED_VALID;
        }
        put_Fixed_32(&sense[3], &d[4]);
        break;
    case DESC_COMMAND_SPECIFIC:
        put_Fixed_32(&sense[8], &d[4]);
        break;
    case DESC_SENSE_KEY_SPECIFIC:
        std::memcpy(&sense[15], &d[4], 3);
        break;
    case DESC_FRU:
        sense[14] = d[3];
        break;
    // Bits 7 to 5 (filemark, end of medium, incorrect length) sit at the same positions in fixed
    // byte 2, above the sense key in the low nibble.
    case DESC_STREAM_COMMANDS:
        sense[2] |= static_cast<uint8_t>(d[3] & 0xE0);
        break;
    case DESC_BLOCK_COMMANDS:
        sense[2] |= static_cast<uint8_t>(d[3] & 0x20);
        break;
    case DESC_ATA_STATUS_RETURN:
        // SAT fixed-format ATA pass-through layout; the log index is the byte behind the descriptor.
        sense[0] |= FIXED_VALID;
        sense[3] = d[3];
        sense[4] = d[13];
        sense[5] = d[12];
        sense[6] = d[5];
        // The Ext registers have no room in fixed format, so flags only say that they were not
        // zero: bit 7 extend, bit 6 count, bit 5 LBA, low nibble log index. With extend set,
        // countExt 0, lbaLowExt 1 and log index 2 the byte is 0x80 | 0x20 | 0x02 = 0xA2.
        sense[8] = static_cast<uint8_t>(((d[2] & 0x01) << 7) | (d[4] != 0 ? 0x40 : 0) |
                                        ((d[6] | d[8] | d[10]) != 0 ? 0x20 : 0) | (d[14] & 0x0F));
        sense[9] = d[7];
        sense[10] = d[9];
        sense[11] = d[11];
        break;
    // This type bundles what the others carry singly: valid and incorrect-length bits in d[2],
    // sense-key specific bytes at 4, the FRU code at 7, information at 8 and command-specific
    // information at 16.
    case DESC_DIRECT_ACCESS:
        if ((d[2] & 0x80) != 0)
        {
            sense[0] |= FIXED_VALID;
        }
        sense[2] |= static_cast<uint8_t>(d[2] & 0x20);
        std::memcpy(&sense[15], &d[4], 3);
        sense[14] = d[7];
        put_Fixed_32(&sense[3], &d[8]);
        put_Fixed_32(&sense[8], &d[16]);
        break;
    // A type without a fixed-format counterpart is dropped; key, ASC and ASCQ still reach the
    // host.
    default:
        break;
    }
}
} // namespace

// Builds the field pointer form of the descriptor. The buffer needs SENSE_SKS_DESCRIPTOR_BYTES of
// room; a null one is left alone. cd tells whether fieldPointer counts bytes in the CDB (true) or
// in the parameter list (false).
void set_Sense_Key_Specific_Descriptor_Invalid_Field(uint8_t* descriptor, bool cd, bool bpv, uint8_t bitPointer,
                                                     uint16_t fieldPointer)
{
    if (descriptor == nullptr)
    {
        return;
    }
    std::memset(descriptor, 0, SENSE_SKS_DESCRIPTOR_BYTES);
    descriptor[0] = DESC_SENSE_KEY_SPECIFIC;
    // The length byte leaves out itself and the type byte, so 6 stands for 8 bytes;
    // set_Sense_Data_For_Translation adds the 2 back when it copies.
    descriptor[1] = 0x06;
    // Bit 7 marks the sense-key specific bytes as valid. For a CDB field with a valid bit pointer
    // of 3 the byte is 0x80 | 0x40 | 0x08 | 0x03 = 0xCB.
    descriptor[4] = static_cast<uint8_t>(0x80 | (cd ? 0x40 : 0) | (bpv ? 0x08 : 0) | (bitPointer & 0x07));
    satl_Put_Be16(&descriptor[5], fieldPointer);
}

// Same descriptor type as the invalid-field form, but the two bytes behind the valid bit hold
// progress as a numerator over 65,536: 0x8000 means half done. The sense key sent along tells the
// host which form it is reading.
void set_Sense_Key_Specific_Descriptor_Progress_Indicator(uint8_t* descriptor, uint16_t progress)
{
    if (descriptor == nullptr)
    {
        return;
    }
    std::memset(descriptor, 0, SENSE_SKS_DESCRIPTOR_BYTES);
    descriptor[0] = DESC_SENSE_KEY_SPECIFIC;
    descriptor[1] = 0x06;
    descriptor[4] = 0x80;
    satl_Put_Be16(&descriptor[5], progress);
}

// Builds the sense data in a zeroed local buffer and copies it out at the end, so a short caller's
// buffer gets a cut-off but consistent start. A longer buffer keeps its bytes beyond
// SATL_SENSE_SIZE. Callers pass descriptors in descriptor layout for both formats; the fixed
// branch converts them.
void set_Sense_Data_For_Translation(uint8_t* sense, uint32_t senseLength, uint8_t senseKey, uint8_t asc, uint8_t ascq,
                                    bool descriptorFormat, const uint8_t* descriptor, uint8_t descriptorCount)
{
    if (sense == nullptr)
    {
        return;
    }
    uint8_t work[SATL_SENSE_SIZE] = {};
    const bool haveDescriptor = descriptor != nullptr && descriptorCount > 0;
    if (descriptorFormat)
    {
        work[0] = SCSI_SENSE_CUR_INFO_DESC;
        work[1] = static_cast<uint8_t>(senseKey & 0x0F);
        work[2] = asc;
        work[3] = ascq;
        if (haveDescriptor)
        {
            const uint8_t size = static_cast<uint8_t>(descriptor[1] + 2);
            std::memcpy(&work[8], descriptor, size);
            // Byte 7 is the additional sense length: the bytes of descriptors behind the 8-byte
            // header. Without a descriptor it stays 0.
            work[7] = size;
        }
    }
    else
    {
        work[0] = SCSI_SENSE_CUR_INFO_FIXED;
        work[2] = static_cast<uint8_t>(senseKey & 0x0F);
        work[7] = FIXED_ADDITIONAL_LENGTH;
        work[12] = asc;
        work[13] = ascq;
        if (haveDescriptor)
        {
            // The converter reads every field of the largest descriptor type; the ATA Status
            // Return descriptor brings its log index byte behind it.
            uint8_t whole[32] = {};
            // An ATA Status Return descriptor has length byte 0x0C, so 12 + 2 + 1 = 15 bytes are
            // taken, the last being the log index. The copy stops at the 32 bytes of whole; what a
            // shorter descriptor leaves unfilled reads as zero.
            size_t size = static_cast<size_t>(descriptor[1]) + 2 + (descriptor[0] == DESC_ATA_STATUS_RETURN ? 1 : 0);
            std::memcpy(whole, descriptor, size < sizeof(whole) ? size : sizeof(whole));
            convert_To_Fixed(work, whole);
        }
    }
    std::memcpy(sense, work, senseLength < SATL_SENSE_SIZE ? senseLength : SATL_SENSE_SIZE);
}

// Looks at the count, LBA and device registers only; status, error and the Ext registers do not
// matter. Null registers give false.
bool are_RTFRs_Non_Zero_From_Identify(const ataReturnedRegisters* rtfr)
{
    return rtfr != nullptr &&
           (rtfr->count != 0 || rtfr->lbaLow != 0 || rtfr->lbaMid != 0 || rtfr->lbaHigh != 0 || rtfr->device != 0);
}

// Turns the registers of an ended ATA command into sense data in two steps: first a mapping from
// the status and error bits, then, if the drive offers sense data of its own, that key, ASC and
// ASCQ instead. With neither a fault nor an error bit the mapping stays at no error.
void set_Sense_Data_By_RTFRs(tDevice* device, const ataReturnedRegisters* rtfr, uint8_t* sense, uint32_t senseLength)
{
    if (device == nullptr || rtfr == nullptr)
    {
        return;
    }
    const ataReturnedRegisters regs = *rtfr;
    uint8_t key = SENSE_KEY_NO_ERROR;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t information[12] = {};
    bool withInformation = false;
    // A device fault outranks the error bit, so the error register is not looked at when both are
    // set.
    if ((regs.status & STATUS_DEVICE_FAULT) != 0)
    {
        key = SENSE_KEY_HARDWARE_ERROR;
        asc = ASC_INTERNAL_TARGET_FAILURE;
    }
    else if ((regs.status & STATUS_ERROR) != 0)
    {
        // The order of the tests is the priority when several error bits are set: 0x50 has both
        // UNC and IDNF and is reported as a medium error. Other bits alone end as an aborted
        // command with ASC 0.
        if ((regs.error & ERROR_UNC) != 0)
        {
            key = SENSE_KEY_MEDIUM_ERROR;
            asc = ASC_UNRECOVERED_READ_ERROR;
            information[0] = DESC_INFORMATION;
            information[1] = 0x0A;
            information[2] = 0x80;
            // The descriptor's 8-byte value starts at byte 4; a 48-bit LBA fills bytes 6 to 11,
            // most significant first, leaving bytes 4 and 5 zero. In fixed format an LBA with
            // lbaMidExt or lbaHighExt set no longer fits 32 bits and becomes all ones.
            const uint8_t lba[6] = {regs.lbaHighExt, regs.lbaMidExt, regs.lbaLowExt,
                                    regs.lbaHigh,    regs.lbaMid,    regs.lbaLow};
            std::memcpy(&information[6], lba, sizeof(lba));
            withInformation = true;
        }
        else if ((regs.error & ERROR_IDNF) != 0)
        {
            key = SENSE_KEY_ILLEGAL_REQUEST;
            asc = ASC_LBA_OUT_OF_RANGE;
        }
        else if ((regs.error & ERROR_ICRC) != 0)
        {
            key = SENSE_KEY_ABORTED_COMMAND;
            asc = ASC_IU_CRC_ERROR;
            ascq = ASCQ_IU_CRC_ERROR;
        }
        else
        {
            key = SENSE_KEY_ABORTED_COMMAND;
        }
    }
    const uint16_t word86 = satl_Word(device, ATA_ID_COMMAND_SET_ENABLED_2);
    const uint16_t word120 = satl_Word(device, ATA_ID_COMMAND_SET_ENABLED_EXT);
    // Word 86 bit 15 says that word 120 is meaningful, and word 120 bit 6 that sense data
    // reporting is enabled. Only then is status bit 1 read as sense data waiting in the drive.
    if (is_ATA_Identify_Word_Valid(word86) && (word86 & 0x8000) != 0 && is_ATA_Identify_Word_Valid(word120) &&
        (word120 & 0x0040) != 0 && (regs.status & STATUS_SENSE_DATA_AVAILABLE) != 0)
    {
        const ataReturnedRegisters saved = device->driveInfo.lastAtaRegisters;
        uint8_t driveKey = 0;
        uint8_t driveAsc = 0;
        uint8_t driveAscq = 0;
        if (ata_Request_Sense_Data(device, &driveKey, &driveAsc, &driveAscq) == SUCCESS)
        {
            // The drive's answer replaces the mapped triple, but withInformation is untouched: an
            // LBA found for an uncorrectable error is still reported beside the drive's key.
            key = driveKey;
            asc = driveAsc;
            ascq = driveAscq;
        }
        else
        {
            // Puts the failed command's registers back after a failed request, since later readers
            // such as satl_Unrecoverable work from lastAtaRegisters.
            device->driveInfo.lastAtaRegisters = saved;
        }
    }
    set_Sense_Data_For_Translation(sense, senseLength, key, asc, ascq, satl_Descriptor_Sense(device),
                                   withInformation ? information : nullptr, withInformation ? 1 : 0);
}

// ---- Context helpers ----

bool satl_Descriptor_Sense(const tDevice* device)
{
    return device->driveInfo.ataLogFlags.descriptorSense;
}

void satl_Sense(tDevice* device, scsiIoContext* ctx, uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    set_Sense_Data_For_Translation(ctx->senseBuffer, ctx->senseSize, senseKey, asc, ascq, satl_Descriptor_Sense(device),
                                   nullptr, 0);
}

void satl_No_Sense(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_NO_ERROR, 0, 0);
}

// The common route of the invalid-field refusals: the bit pointer is marked valid here, so callers
// have to give a meaningful bit, 7 for a whole field that starts at fieldPointer.
void satl_Sense_Field(tDevice* device, scsiIoContext* ctx, uint8_t senseKey, uint8_t asc, uint8_t ascq, bool cd,
                      uint16_t fieldPointer, uint8_t bitPointer)
{
    uint8_t descriptor[SENSE_SKS_DESCRIPTOR_BYTES] = {};
    set_Sense_Key_Specific_Descriptor_Invalid_Field(descriptor, cd, true, bitPointer, fieldPointer);
    set_Sense_Data_For_Translation(ctx->senseBuffer, ctx->senseSize, senseKey, asc, ascq, satl_Descriptor_Sense(device),
                                   descriptor, 1);
}

void satl_Invalid_Field_In_Cdb(tDevice* device, scsiIoContext* ctx, uint16_t fieldPointer, uint8_t bitPointer)
{
    satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB, true,
                     fieldPointer, bitPointer);
}

// Points at the highest bit set in the offending byte. A byte of 0x14 is reported with bit 4; a
// zero byte would be reported with bit 0.
void satl_Refuse_Cdb_Byte(tDevice* device, scsiIoContext* ctx, uint16_t index)
{
    satl_Invalid_Field_In_Cdb(device, ctx, index, satl_Msb(ctx->cdb[index]));
}

void satl_Invalid_Field_In_Parameter_List(tDevice* device, scsiIoContext* ctx, uint16_t fieldPointer,
                                          uint8_t bitPointer)
{
    satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_PARAMETER_LIST, 0, false,
                     fieldPointer, bitPointer);
}

void satl_Invalid_Operation_Code(tDevice* device, scsiIoContext* ctx)
{
    // The operation code is the whole of CDB byte 0, hence field 0 and its top bit 7.
    satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                     ASCQ_INVALID_COMMAND_OPERATION_CODE, true, 0, 7);
}

void satl_Sense_From_Registers(tDevice* device, scsiIoContext* ctx)
{
    // Reads the registers of the latest command, so this has to be called before another ATA
    // command is sent to the device.
    set_Sense_Data_By_RTFRs(device, &device->driveInfo.lastAtaRegisters, ctx->senseBuffer, ctx->senseSize);
}

// Counts the shifts until nothing is left: 0x14 takes five, so the highest bit is 4. Zero gives 0,
// the same as 0x01, so callers must tell the two apart themselves.
uint8_t satl_Msb(uint8_t value)
{
    uint8_t shifts = 0;
    while (value != 0)
    {
        value = static_cast<uint8_t>(value >> 1);
        ++shifts;
    }
    return shifts == 0 ? 0 : static_cast<uint8_t>(shifts - 1);
}

// Data beyond dataSize is cut off without an error; a command that must not be truncated has to
// ask satl_Has_Data first. A null buffer on either side copies nothing.
void satl_Copy_Out(scsiIoContext* ctx, const uint8_t* data, uint32_t length)
{
    if (ctx->dataBuffer == nullptr || data == nullptr)
    {
        return;
    }
    std::memcpy(ctx->dataBuffer, data, length < ctx->dataSize ? length : ctx->dataSize);
}

bool satl_Has_Data(const scsiIoContext* ctx, uint32_t length)
{
    // A length of zero is satisfied even without a buffer.
    return length == 0 || (ctx->dataBuffer != nullptr && ctx->dataSize >= length);
}

eReturnValues satl_Refuse_Short_Parameter_List(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_PARAMETER_LIST_LENGTH_ERROR, 0);
    return BAD_PARAMETER;
}

// lengthField is the CDB index of the first byte of the length field; bit 7 marks the start of
// that field.
eReturnValues satl_Refuse_Short_Buffer(tDevice* device, scsiIoContext* ctx, uint16_t lengthField)
{
    satl_Invalid_Field_In_Cdb(device, ctx, lengthField, 7);
    return BAD_PARAMETER;
}

// ---- IDENTIFY shortcuts ----

bool satl_Ext_Words_Have(const tDevice* device, uint16_t bits)
{
    // Word 86 bit 15 must vouch for the extended words first; then the bits may stand in either
    // the supported or the enabled word.
    return satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, 0x8000) &&
           (satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, bits) ||
            satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_EXT, bits));
}

bool satl_Is_48_Bit(const tDevice* device)
{
    return ata_Id_Is_48_Bit_Supported(satl_Id(device));
}

bool satl_Smart_Enabled(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, ATA_ID_CMD_SMART);
}

bool satl_Epc_Supported(const tDevice* device)
{
    // Asks for support only; whether the feature is enabled at the moment is not tested.
    return satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, 0x8000) &&
           satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, 0x0080);
}

bool satl_Trim_Supported(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_DATA_SET_MANAGEMENT, ATA_ID_DSM_TRIM);
}

bool satl_Is_Zoned(const tDevice* device)
{
    return device->driveInfo.zonedType == ZONED_TYPE_HOST_AWARE ||
           device->driveInfo.zonedType == ZONED_TYPE_HOST_MANAGED;
}

bool satl_Is_Sata(const tDevice* device)
{
    return is_ATA_Identify_Word_Valid_SATA(satl_Word(device, ATA_ID_SATA_CAPABILITIES));
}

bool satl_Self_Test_Supported(const tDevice* device)
{
    // Either of the two words is enough, so a drive that reports the feature in just one of them
    // still counts.
    return satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x0002) ||
           satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, 0x0002);
}

bool satl_Download_Supported(const tDevice* device)
{
    return satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x0001) ||
           satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, 0x0001) ||
           device->driveInfo.ataCapabilityFlags.downloadMicrocodeDmaSupported;
}

uint16_t satl_Extended_Self_Test_Minutes(const uint8_t* smartData)
{
    // Byte 373 holds the minutes up to 254; 0xFF refers to the 16-bit little-endian value in bytes
    // 375 and 376. There 0x2C and 0x01 give 300 minutes. The caller must pass at least 377 bytes.
    return smartData[373] == 0xFF ? static_cast<uint16_t>(smartData[375] | smartData[376] << 8) : smartData[373];
}

bool satl_Unrecoverable(const tDevice* device)
{
    const ataReturnedRegisters& regs = device->driveInfo.lastAtaRegisters;
    // The UNC bit counts only together with the error bit of the status. Both come from the latest
    // command, so ask before sending another one.
    return (regs.status & STATUS_ERROR) != 0 && (regs.error & ERROR_UNC) != 0;
}

void satl_Reverse(uint8_t* p, size_t bytes)
{
    // Swaps from both ends towards the middle, in place; with an odd length the middle byte stays
    // where it is.
    for (size_t i = 0; i < bytes / 2; ++i)
    {
        const uint8_t low = p[i];
        p[i] = p[bytes - 1 - i];
        p[bytes - 1 - i] = low;
    }
}

void satl_Status_Return_Descriptor(const ataReturnedRegisters& r, bool extend, uint8_t* d)
{
    // Clears one byte more than the descriptor has: convert_To_Fixed takes d[14] as the log index,
    // so d needs SATL_ATA_STATUS_RETURN_SIZE + 1 bytes and the index starts at 0.
    std::memset(d, 0, SATL_ATA_STATUS_RETURN_SIZE + 1);
    d[0] = DESC_ATA_STATUS_RETURN;
    d[1] = 0x0C;
    d[2] = extend ? 0x01 : 0x00;
    d[3] = r.error;
    d[5] = r.count;
    d[7] = r.lbaLow;
    d[9] = r.lbaMid;
    d[11] = r.lbaHigh;
    d[12] = r.device;
    d[13] = r.status;
    // Without extend the Ext bytes stay zero, which also keeps the two non-zero flags of the fixed
    // format clear.
    if (extend)
    {
        d[4] = r.countExt;
        d[6] = r.lbaLowExt;
        d[8] = r.lbaMidExt;
        d[10] = r.lbaHighExt;
    }
}

