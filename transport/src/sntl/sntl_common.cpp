// Helpers every translation shares: identify fields, refusals, sense from a completion and the
// bounded copy into the caller's buffer.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme/nvme_cmds_common.h"
#include "nvme_helper.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

// Points into the identify data held in the device structure, so no command is sent. Callers add
// the field offset and convert from little-endian themselves.
const uint8_t* sntl_Controller_Data(const tDevice* device)
{
    return device->driveInfo.identifyData.nvmeControllerIdentify;
}

const uint8_t* sntl_Namespace_Data(const tDevice* device)
{
    return device->driveInfo.identifyData.nvmeNamespaceIdentify;
}

uint16_t sntl_Oacs(const tDevice* device)
{
    return static_cast<uint16_t>(get_Le(&sntl_Controller_Data(device)[NVME_IDC_OACS], 2));
}

uint16_t sntl_Oncs(const tDevice* device)
{
    return static_cast<uint16_t>(get_Le(&sntl_Controller_Data(device)[NVME_IDC_ONCS], 2));
}

uint32_t sntl_Sanicap(const tDevice* device)
{
    return get_Le32(&sntl_Controller_Data(device)[NVME_IDC_SANICAP]);
}

// A count of zero gives true.
bool sntl_All_Zero(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (bytes[i] != 0)
        {
            return false;
        }
    }
    return true;
}

// Counts the shifts needed to bring the value down to 1: 28h takes five, so the answer is bit 5.
// Both 0 and 1 give 0, so the caller must know that a bit is set.
uint8_t sntl_Highest_Bit(uint8_t value)
{
    uint8_t bit = 0;
    while (value > 1)
    {
        value = static_cast<uint8_t>(value >> 1);
        ++bit;
    }
    return bit;
}

namespace
{
// Offset of the current LBA format entry. Beyond 16 formats FLBAS bits 6:5 are index bits 5:4.
size_t current_Format_Entry(const uint8_t* ns)
{
    const uint8_t flbas = ns[NVME_IDNS_FLBAS];
    uint8_t index = flbas & NVME_FLBAS_INDEX_LOW_MASK;
    // With the high index bits in use, an FLBAS of 25h has low index 5 and bits 6:5 equal to 1,
    // which makes format 15h (21). With fewer formats those bits are left out of the index.
    if (ns[NVME_IDNS_NLBAF] > NVME_NLBAF_WITHOUT_HIGH_INDEX)
    {
        index =
            static_cast<uint8_t>(index | ((flbas >> NVME_FLBAS_INDEX_HIGH_SHIFT) & NVME_FLBAS_INDEX_HIGH_MASK) << 4);
    }
    return NVME_IDNS_LBAF + static_cast<size_t>(index) * NVME_IDNS_LBAF_ENTRY_BYTES;
}

constexpr uint8_t LBADS_MAX = 31; // larger sizes do not fit 32 bits
} // namespace

// LBADS is a power of two: 9 gives 512 bytes and 12 gives 4096. The result is 0 when the exponent
// is zero or too large. The range test also keeps the shift below 32, beyond which it would be
// undefined.
uint32_t sntl_Current_Block_Length(const tDevice* device)
{
    const uint8_t* ns = sntl_Namespace_Data(device);
    const uint8_t lbads = ns[current_Format_Entry(ns) + NVME_LBAF_LBADS];
    return lbads == 0 || lbads > LBADS_MAX ? 0 : UINT32_C(1) << lbads;
}

// Bytes one block takes in the host buffer. A 512-byte format with 8 bytes of extended metadata
// gives 520; metadata that is not part of an extended LBA is not counted. An unusable format stays
// 0 instead of becoming the metadata size alone, and transfer_Refused relies on that zero.
uint32_t sntl_Host_Block_Bytes(const tDevice* device)
{
    const uint8_t* ns = sntl_Namespace_Data(device);
    const uint32_t length = sntl_Current_Block_Length(device);
    if (length == 0 || !(ns[NVME_IDNS_FLBAS] & NVME_FLBAS_EXTENDED_METADATA))
    {
        return length;
    }
    // Extended LBAs: each block's metadata travels right after its data.
    return length + static_cast<uint32_t>(get_Le(&ns[current_Format_Entry(ns) + NVME_LBAF_METADATA_SIZE], 2));
}

// Narrows a 16-byte little-endian counter to 64 bits. If any of the upper eight bytes is set, the
// result saturates at UINT64_MAX instead of dropping them, so a huge count never looks small.
uint64_t sntl_Counter_64(const uint8_t* counter128)
{
    if (!sntl_All_Zero(counter128 + 8, 8))
    {
        return UINT64_MAX;
    }
    return get_Le(counter128, 8);
}

// Converts to one byte of whole degrees: 300 K gives 27. A reading of 0 K means no temperature and
// gives FFh; 1 to 272 K would be negative and give 0. Anything above 254 degrees is held at FEh so
// that it cannot be mistaken for FFh.
uint8_t sntl_Kelvin_To_Scsi_Celsius(uint16_t kelvin)
{
    constexpr uint16_t ZERO_CELSIUS = 273;
    constexpr uint8_t NO_TEMPERATURE = 0xFF;
    constexpr uint8_t HIGHEST = 0xFE;
    if (kelvin == 0)
    {
        return NO_TEMPERATURE;
    }
    if (kelvin < ZERO_CELSIUS)
    {
        return 0;
    }
    const uint16_t celsius = static_cast<uint16_t>(kelvin - ZERO_CELSIUS);
    return celsius > HIGHEST ? HIGHEST : static_cast<uint8_t>(celsius);
}

void sntl_Set_Sense(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    sntl_Set_Sense_Data_For_Translation(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, senseKey, asc, ascq,
                                        device->driveInfo.ataLogFlags.descriptorSense, nullptr, 0);
}

void sntl_Set_No_Sense(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_NO_ERROR, ASC_NO_ADDITIONAL_SENSE, 0);
}

// Builds ILLEGAL REQUEST sense with one sense-key-specific descriptor that points at the offending
// byte and bit. cdbField tells whether the offset counts within the CDB or the parameter list. The
// ASCQ is fixed at 0.
void sntl_Illegal_Request_With_Field(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t asc, bool cdbField,
                                     uint16_t field, uint8_t bit)
{
    uint8_t descriptor[SENSE_SKS_DESCRIPTOR_BYTES] = {};
    sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(descriptor, cdbField, true, bit, field);
    sntl_Set_Sense_Data_For_Translation(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, SENSE_KEY_ILLEGAL_REQUEST, asc, 0,
                                        device->driveInfo.ataLogFlags.descriptorSense, descriptor, 1);
}

void sntl_Invalid_Field(tDevice* device, scsiIoContext* scsiIoCtx, bool cdbField, uint16_t field, uint8_t bit)
{
    sntl_Illegal_Request_With_Field(device, scsiIoCtx,
                                    cdbField ? ASC_INVALID_FIELD_IN_CDB : ASC_INVALID_FIELD_IN_PARAMETER_LIST, cdbField,
                                    field, bit);
}

// Reports the highest set bit of the CDB byte within the mask. With 51h in the byte and a mask of
// E0h, 40h remains and bit 6 is named. Call it only when a masked bit is set, since an empty
// result also reads as bit 0.
void sntl_Invalid_Cdb_Byte(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t field, uint8_t mask)
{
    sntl_Invalid_Field(device, scsiIoCtx, true, field,
                       sntl_Highest_Bit(static_cast<uint8_t>(scsiIoCtx->cdb[field] & mask)));
}

void sntl_Invalid_Operation_Code(tDevice* device, scsiIoContext* scsiIoCtx)
{
    // The opcode fills byte 0, and a field is named by its most significant bit.
    constexpr uint8_t OPCODE_BIT = 7;
    sntl_Illegal_Request_With_Field(device, scsiIoCtx, ASC_INVALID_COMMAND_OPERATION_CODE, true, 0, OPCODE_BIT);
}

// Looks at the status saved in the device, so ask before another command is sent. Only the type
// and code are compared; the do-not-retry and more bits are ignored.
bool sntl_Last_Status_Is(const tDevice* device, uint8_t statusCodeType, uint8_t statusCode)
{
    bool doNotRetry = false;
    bool more = false;
    uint8_t type = 0;
    uint8_t code = 0;
    get_NVMe_Status_Fields_From_DWord(device->driveInfo.lastNvmeStatus, &doNotRetry, &more, &type, &code);
    return type == statusCodeType && code == statusCode;
}

void sntl_Set_Sense_From_Last_Completion(tDevice* device, scsiIoContext* scsiIoCtx)
{
    set_Sense_Data_By_NVMe_Status(device, device->driveInfo.lastNvmeStatus, scsiIoCtx->senseBuffer,
                                  scsiIoCtx->senseSize);
}

// Copies the smallest of the reply length, the host's allocation length and the buffer size, and
// returns that count. A 32-byte reply with a limit of 12 and a 20-byte buffer copies 12.
// Truncation is not an error, and a missing buffer or a zero limit copies nothing.
uint32_t sntl_Copy_To_Data(scsiIoContext* scsiIoCtx, const uint8_t* data, uint32_t length, uint32_t limit)
{
    if (scsiIoCtx->dataBuffer == nullptr)
    {
        return 0;
    }
    uint32_t count = length < limit ? length : limit;
    if (count > scsiIoCtx->dataSize)
    {
        count = scsiIoCtx->dataSize;
    }
    if (count > 0)
    {
        std::memcpy(scsiIoCtx->dataBuffer, data, count);
    }
    return count;
}

// Checks the listed bytes in order and reports the first nonzero one. True means the sense data is
// already written and the caller only has to pick its return value. List only bytes that must be
// zero as a whole; a byte with some valid bits needs its own masked test.
bool sntl_Refuse_Nonzero_Cdb_Bytes(tDevice* device, scsiIoContext* scsiIoCtx, const uint8_t* fields, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (scsiIoCtx->cdb[fields[i]] != 0)
        {
            sntl_Invalid_Cdb_Byte(device, scsiIoCtx, fields[i]);
            return true;
        }
    }
    return false;
}

eReturnValues sntl_Set_Namespace_Feature(tDevice* device, uint8_t featureIdentifier, uint32_t value)
{
    // nvme_Set_Features addresses the controller (NSID 0); this feature belongs to the namespace.
    nvmeCommandContext cmdCtx =
        nvme_Builder_Context(device, NVME_ADMIN_COMMAND_SET, NVME_ADMIN_SET_FEATURES, device->driveInfo.namespaceId,
                             XFER_DATA_OUT, nullptr, 0, NVME_COMMAND_TIMEOUT_SECONDS);
    // The identifier is 8 bits wide, so the upper bits of CDW10 stay clear, among them the save
    // bit (31): the new value is not requested to be persistent.
    cmdCtx.submissionEntry.admin.cdw10 = featureIdentifier;
    cmdCtx.submissionEntry.admin.cdw11 = value;
    // No sense data is written here; that is left to the caller.
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Set Features Command", "Set Features");
}
