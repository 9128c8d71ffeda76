// MODE SENSE (6)/(10) of six mode pages, and MODE SELECT (6)/(10) of the caching page, whose WCE
// bit is the NVMe volatile write cache.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// DBD and LLBAA are bits of byte 1 in MODE SENSE, PF and SP are bits of byte 1 in MODE SELECT.
// LLBAA and PF can therefore share 0x10: no command tests both.
constexpr uint8_t DBD = 0x08;
constexpr uint8_t LLBAA = 0x10;
constexpr uint8_t PF = 0x10;
constexpr uint8_t SP = 0x01;
constexpr size_t MODE_PAGE_CODE = 2;
constexpr size_t MODE_SUBPAGE = 3;
// The allocation length is one byte in the 6-byte CDB and a big-endian pair at bytes 7 and 8 in
// the 10-byte one.
constexpr size_t MODE_SENSE_6_ALLOCATION = 4;
constexpr size_t MODE_SENSE_10_ALLOCATION = 7;
constexpr size_t MODE_SELECT_6_LENGTH = 4;
constexpr size_t MODE_SELECT_10_LENGTH = 7;
// Bit pointers for the sense data name the most significant bit of the refused field. The page
// code fills bits 5:0 of its byte, so it is reported at bit 5; a field that starts at the top of
// its byte is reported at bit 7.
constexpr uint8_t PAGE_CODE_BIT = 5;
constexpr uint8_t FIELD_BIT = 7;

constexpr uint8_t DPOFUA = 0x10;
constexpr uint8_t LONGLBA = 0x01;
constexpr uint8_t SHORT_DESCRIPTOR_BYTES = 8;
constexpr uint8_t LONG_DESCRIPTOR_BYTES = 16;
// Must not be smaller than the PAGE_BYTES of the largest builder, now the power condition page.
// The builders and the memcpy in answer() check no bounds, so a larger page needs this raised
// first.
constexpr size_t LARGEST_PAGE_BYTES = 40;
constexpr size_t LARGEST_ANSWER_BYTES = MODE_HEADER_10_BYTES + LONG_DESCRIPTOR_BYTES + LARGEST_PAGE_BYTES;

// The whole page, with its two leading bytes; the page length field leaves those out, hence 0x12
// (18) beside 20.
constexpr uint8_t CACHING_PAGE_BYTES = 20;
constexpr uint8_t CACHING_PAGE_LENGTH = 0x12;
constexpr uint8_t WCE = 0x04;
constexpr uint32_t VOLATILE_WRITE_CACHE_ENABLE = 0x01;

// What the CDB asked for.
struct ModeRequest
{
    bool tenByte;
    bool withDescriptor;
    // Can be true only for the 10-byte command with LLBAA set and DBD clear, so the header does
    // not announce long LBAs without a descriptor.
    bool longDescriptor;
    uint8_t pageControl;
    // Limits only how much is copied out; the length fields inside the answer do not depend on it.
    uint16_t allocationLength;
};

// The Get Features select for a page control: current unless the controller keeps defaults and
// saved values.
uint8_t feature_Select(const tDevice* device, uint8_t pageControl)
{
    // Without save and select support the controller is asked for the current value whatever the
    // page control says, so default and saved pages then show the current setting.
    if (!(sntl_Oncs(device) & NVME_ONCS_SAVE_SELECT))
    {
        return NVME_FEATURE_SELECT_CURRENT;
    }
    switch (pageControl)
    {
    case SCSI_PAGE_CONTROL_DEFAULT:
        return NVME_FEATURE_SELECT_DEFAULT;
    case SCSI_PAGE_CONTROL_SAVED:
        return NVME_FEATURE_SELECT_SAVED;
    default:
        return NVME_FEATURE_SELECT_CURRENT;
    }
}

// Reads one feature for a page builder. The value is written only on success; on failure the sense
// data is already set from the completion, so the builder just passes the result up.
eReturnValues get_Feature(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t feature, uint8_t pageControl,
                          uint32_t* value)
{
    nvmeGetFeaturesOptions options = {};
    options.featureSelect = feature_Select(device, pageControl);
    options.featureIdentifier = feature;
    options.featureNamespaceId = device->driveInfo.namespaceId;
    const eReturnValues result = nvme_Get_Features(device, &options);
    if (result != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return result;
    }
    *value = options.featureValue;
    return SUCCESS;
}

// Decides whether the caching page touches the feature at all. Both MODE SENSE and MODE SELECT ask
// here, so they agree on whether WCE can be set.
bool volatile_Write_Cache(const tDevice* device)
{
    return (sntl_Controller_Data(device)[NVME_IDC_VWC] & NVME_VWC_PRESENT) != 0;
}

// Header, block descriptor and page into one answer; copies what the allocation length and the
// buffer take.
eReturnValues answer(tDevice* device, scsiIoContext* scsiIoCtx, const ModeRequest& request, const uint8_t* page,
                     size_t pageBytes)
{
    // Starts zeroed, so header bytes that are not assigned below go out as zero.
    uint8_t data[LARGEST_ANSWER_BYTES] = {};
    const size_t headerBytes = request.tenByte ? MODE_HEADER_10_BYTES : MODE_HEADER_6_BYTES;
    // With no descriptor this is 0 and the page follows the header directly. The value also goes
    // into the header's block descriptor length.
    const uint8_t descriptorBytes = !request.withDescriptor  ? 0
                                    : request.longDescriptor ? LONG_DESCRIPTOR_BYTES
                                                             : SHORT_DESCRIPTOR_BYTES;
    if (request.withDescriptor)
    {
        fill_Mode_Data_Block_Descriptor(&data[headerBytes], request.longDescriptor, device->driveInfo.maxLba,
                                        device->driveInfo.logicalBlockSize);
    }
    std::memcpy(&data[headerBytes + descriptorBytes], page, pageBytes);
    // For MODE SENSE (6) of the caching page with a short descriptor this is 4 + 8 + 20 = 32: the
    // page starts at byte 12, data[0] becomes 31 and data[3] becomes 8.
    const size_t total = headerBytes + descriptorBytes + pageBytes;
    if (request.tenByte)
    {
        // The mode data length does not count its own two bytes. It comes from the full total, not
        // from what is copied, so a host with a short allocation length can still learn how much
        // to ask for.
        put_Be(&data[0], total - 2, 2);
        data[3] = DPOFUA;
        data[4] = request.longDescriptor ? LONGLBA : 0;
        put_Be(&data[6], descriptorBytes, 2);
    }
    else
    {
        // One byte is enough: the 6-byte form has no long descriptor, so the largest total is 4 +
        // 8 + 40 = 52. Here the length field leaves out only itself.
        data[0] = static_cast<uint8_t>(total - 1);
        data[2] = DPOFUA;
        data[3] = descriptorBytes;
    }
    (void)sntl_Copy_To_Data(scsiIoCtx, data, static_cast<uint32_t>(total), request.allocationLength);
    return SUCCESS;
}

// Page builders: each writes its page and its length.

eReturnValues sntl_Translate_Mode_Sense_Read_Write_Error_Recovery_01h(tDevice* device, scsiIoContext* scsiIoCtx,
                                                                      uint8_t pageControl, uint8_t* page,
                                                                      size_t* pageBytes)
{
    constexpr uint8_t PAGE_BYTES = 12;
    constexpr uint8_t AWRE_ARRE = 0xC0;
    constexpr uint32_t TLER_MASK = 0xFFFF; // time limited error recovery, 100 ms units
    constexpr uint32_t MS_PER_TLER_UNIT = 100;
    page[0] = MP_READ_WRITE_ERROR_RECOVERY;
    // The page length counts the bytes after itself: 12 - 2 = 10.
    page[1] = PAGE_BYTES - 2;
    *pageBytes = PAGE_BYTES;
    // A changeable request wants a mask, not a value, so it is answered before any command goes to
    // the controller.
    if (pageControl == SCSI_PAGE_CONTROL_CHANGEABLE)
    {
        put_Be(&page[10], UINT16_MAX, 2);
        return SUCCESS;
    }
    page[2] = AWRE_ARRE;
    uint32_t value = 0;
    const eReturnValues result = get_Feature(device, scsiIoCtx, NVME_FEATURE_ERROR_RECOVERY, pageControl, &value);
    if (result != SUCCESS)
    {
        return result;
    }
    // The feature counts 100 ms units while the page field holds 16 bits of milliseconds. A value
    // of 50 gives 5000; 655 gives 65500 and still fits; 656 would give 65600 and is held at 65535
    // rather than wrapping to a very short limit.
    const uint32_t milliseconds = (value & TLER_MASK) * MS_PER_TLER_UNIT;
    put_Be(&page[10], milliseconds > UINT16_MAX ? UINT16_MAX : milliseconds, 2);
    return SUCCESS;
}

// Relies on the caller's zeroed page: only the header bytes and WCE are written, and every path
// that leaves page[2] alone reports the cache as off or not changeable.
eReturnValues sntl_Translate_Mode_Sense_Caching_08h(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t pageControl,
                                                    uint8_t* page, size_t* pageBytes)
{
    page[0] = MP_CACHING;
    page[1] = CACHING_PAGE_LENGTH;
    *pageBytes = CACHING_PAGE_BYTES;
    // Tested before the page control, so a drive without the cache reports an empty changeable
    // mask and is not sent a Get Features for a cache it lacks.
    if (!volatile_Write_Cache(device))
    {
        return SUCCESS; // no cache to enable: WCE 0, nothing changeable
    }
    if (pageControl == SCSI_PAGE_CONTROL_CHANGEABLE)
    {
        page[2] = WCE;
        return SUCCESS;
    }
    uint32_t value = 0;
    const eReturnValues result = get_Feature(device, scsiIoCtx, NVME_FEATURE_VOLATILE_WRITE_CACHE, pageControl, &value);
    if (result != SUCCESS)
    {
        return result;
    }
    // Only bit 0 of the feature value counts; the rest is ignored.
    if (value & VOLATILE_WRITE_CACHE_ENABLE)
    {
        page[2] = WCE;
    }
    return SUCCESS;
}

// Built from fixed values and the device record, with no command sent, so it cannot fail and needs
// no scsiIoCtx for sense data. The changeable mask stays all zero.
eReturnValues sntl_Translate_Mode_Sense_Control_0Ah(tDevice* device, uint8_t pageControl, uint8_t* page,
                                                    size_t* pageBytes)
{
    constexpr uint8_t PAGE_BYTES = 12;
    constexpr uint8_t D_SENSE = 0x04;
    constexpr uint8_t GLTSD = 0x02;
    constexpr uint8_t QUEUE_MODIFIER_1_QERR_1 = 0x12;
    constexpr uint8_t ATO_TAS = 0xC0;
    page[0] = MP_CONTROL;
    page[1] = PAGE_BYTES - 2;
    *pageBytes = PAGE_BYTES;
    if (pageControl == SCSI_PAGE_CONTROL_CHANGEABLE)
    {
        return SUCCESS;
    }
    // D_SENSE says which sense format the answers use.
    page[2] = static_cast<uint8_t>(GLTSD | (device->driveInfo.ataLogFlags.descriptorSense ? D_SENSE : 0));
    // Two fields in one byte: queue algorithm modifier 1 in the high nibble (0x10) and QERR 1 in
    // bits 2:1 (0x02).
    page[3] = QUEUE_MODIFIER_1_QERR_1;
    page[5] = ATO_TAS;
    put_Be(&page[8], UINT16_MAX, 2); // busy timeout period: unlimited
    return SUCCESS;
}

// The one page here in subpage format: the PAGE_SPF bit is set, byte 1 holds the subpage code and
// the length takes bytes 2 and 3. Four leading bytes are left out of the length, so it reads 32 -
// 4 = 28.
eReturnValues sntl_Translate_Mode_Sense_Control_Extension_0Ah_01h(uint8_t pageControl, uint8_t* page, size_t* pageBytes)
{
    constexpr uint8_t PAGE_BYTES = 32;
    constexpr uint8_t MAXIMUM_SENSE_LENGTH = 0xFC;
    page[0] = MP_CONTROL | PAGE_SPF;
    page[1] = SP_CONTROL_EXTENSION;
    put_Be(&page[2], PAGE_BYTES - 4, 2);
    *pageBytes = PAGE_BYTES;
    if (pageControl != SCSI_PAGE_CONTROL_CHANGEABLE)
    {
        // 252 bytes, the same size as SENSE_IMAGE_BYTES in sntl_names.h; change the two together.
        page[6] = MAXIMUM_SENSE_LENGTH;
    }
    return SUCCESS;
}

// Takes no page control because the answer is the same for all of them: after the header
// everything is zero, so no timer is enabled and none can be changed.
eReturnValues sntl_Translate_Mode_Sense_Power_Condition_1A(uint8_t* page, size_t* pageBytes)
{
    constexpr uint8_t PAGE_BYTES = 40;
    page[0] = MP_POWER_CONDITION;
    page[1] = PAGE_BYTES - 2;
    *pageBytes = PAGE_BYTES;
    return SUCCESS;
}

// Like the power condition page, zero after its header for every page control.
eReturnValues sntl_Translate_Mode_Sense_Informational_Exceptions_Control_1Ch(uint8_t* page, size_t* pageBytes)
{
    constexpr uint8_t PAGE_BYTES = 12;
    page[0] = MP_INFORMATIONAL_EXCEPTIONS;
    page[1] = PAGE_BYTES - 2;
    *pageBytes = PAGE_BYTES;
    return SUCCESS;
}

// ---- MODE SELECT ----

// The parameter data as far as both the parameter list length and the buffer go.
struct ParameterData
{
    // Borrowed from the command's data buffer. The MODE SELECT entry point sets it only after
    // checking that the buffer holds all of length, so readers compare offsets with length alone.
    const uint8_t* bytes;
    uint32_t length;
    uint16_t lengthField; // CDB byte of the parameter list length
};

// Blames the CDB's parameter list length when the list ends inside a structure. Returns
// NOT_SUPPORTED so that callers can hand the result straight back.
eReturnValues length_Error(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t lengthField)
{
    sntl_Illegal_Request_With_Field(device, scsiIoCtx, ASC_PARAMETER_LIST_LENGTH_ERROR, true, lengthField, FIELD_BIT);
    return NOT_SUPPORTED;
}

// The false argument marks the field as lying in the parameter data, not the CDB. The offset
// counts from the start of the parameter list, header included, not from the page.
eReturnValues parameter_Field(tDevice* device, scsiIoContext* scsiIoCtx, size_t field, uint8_t bit)
{
    sntl_Invalid_Field(device, scsiIoCtx, false, static_cast<uint16_t>(field), bit);
    return NOT_SUPPORTED;
}

// Points at the highest offending bit of a byte. The mask drops bits that are allowed: 0x14
// checked with NOT_WCE (0xFB) leaves 0x10, so bit 4 is named and not the permitted WCE. Call it
// only when a masked bit is set.
eReturnValues parameter_Byte(tDevice* device, scsiIoContext* scsiIoCtx, const ParameterData& data, size_t field,
                             uint8_t mask = 0xFF)
{
    return parameter_Field(device, scsiIoCtx, field, sntl_Highest_Bit(static_cast<uint8_t>(data.bytes[field] & mask)));
}

// The descriptor must restate the current format: number of blocks and block length.
eReturnValues check_Block_Descriptor(tDevice* device, scsiIoContext* scsiIoCtx, const ParameterData& data, size_t at,
                                     bool longDescriptor)
{
    // Built by the same function that fills the MODE SENSE answer, so a host that sends back the
    // descriptor it read passes, even where a short block count was capped at 0xFFFFFFFF.
    uint8_t expected[LONG_DESCRIPTOR_BYTES] = {};
    fill_Mode_Data_Block_Descriptor(expected, longDescriptor, device->driveInfo.maxLba,
                                    device->driveInfo.logicalBlockSize);
    const uint8_t* given = &data.bytes[at];
    // Long form: count in bytes 0-7, reserved 8-11, block length 12-15. Short form: count in 0-3,
    // reserved 4, block length 5-7.
    const size_t countBytes = longDescriptor ? 8 : 4;
    const size_t reservedAt = countBytes;
    const size_t reservedBytes = longDescriptor ? 4 : 1;
    const size_t lengthAt = longDescriptor ? 12 : 5;
    const size_t lengthBytes = longDescriptor ? 4 : 3;
    if (std::memcmp(given, expected, countBytes) != 0)
    {
        return parameter_Field(device, scsiIoCtx, at, FIELD_BIT);
    }
    for (size_t i = reservedAt; i < reservedAt + reservedBytes; ++i)
    {
        if (given[i] != 0)
        {
            return parameter_Byte(device, scsiIoCtx, data, at + i);
        }
    }
    if (std::memcmp(&given[lengthAt], &expected[lengthAt], lengthBytes) != 0)
    {
        return parameter_Field(device, scsiIoCtx, at + lengthAt, FIELD_BIT);
    }
    return SUCCESS;
}

// Checks the whole page before the controller is touched, so a refused page changes nothing. The
// caller has already matched the page code and made sure the page's leading bytes are present.
eReturnValues sntl_Translate_Mode_Select_Caching_08h(tDevice* device, scsiIoContext* scsiIoCtx,
                                                     const ParameterData& data, size_t pageOffset, uint16_t pageLength)
{
    constexpr uint8_t NOT_WCE = static_cast<uint8_t>(~WCE);
    constexpr uint8_t WCE_BIT = 2;
    if (pageLength != CACHING_PAGE_LENGTH)
    {
        return parameter_Field(device, scsiIoCtx, pageOffset + 1, FIELD_BIT);
    }
    // The page must lie wholly inside the list before it is read. In MODE SELECT (6) without a
    // descriptor it starts at byte 4, so at least 24 bytes are needed.
    if (pageOffset + CACHING_PAGE_BYTES > data.length)
    {
        return length_Error(device, scsiIoCtx, data.lengthField);
    }
    const uint8_t* page = &data.bytes[pageOffset];
    if (page[2] & NOT_WCE)
    {
        return parameter_Byte(device, scsiIoCtx, data, pageOffset + 2, NOT_WCE);
    }
    // Starts at 3 because the page code and length were checked before and byte 2 just above. WCE
    // is the only setting with an NVMe counterpart here, so any other nonzero byte is refused
    // rather than silently dropped.
    for (size_t i = 3; i < CACHING_PAGE_BYTES; ++i)
    {
        if (page[i] != 0)
        {
            return parameter_Byte(device, scsiIoCtx, data, pageOffset + i);
        }
    }
    const bool enable = (page[2] & WCE) != 0;
    // Without a cache, turning it off already holds and succeeds with no command. Turning it on
    // cannot be honoured, so it is refused at the WCE bit.
    if (!volatile_Write_Cache(device))
    {
        if (enable)
        {
            return parameter_Field(device, scsiIoCtx, pageOffset + 2, WCE_BIT);
        }
        return SUCCESS;
    }
    nvmeSetFeaturesOptions options = {};
    options.featureIdentifier = NVME_FEATURE_VOLATILE_WRITE_CACHE;
    options.featureValue = enable ? VOLATILE_WRITE_CACHE_ENABLE : 0;
    const eReturnValues result = nvme_Set_Features(device, &options);
    if (result != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return FAILURE;
    }
    sntl_Set_No_Sense(device, scsiIoCtx);
    return SUCCESS;
}
} // namespace

// Shared by the MODE SENSE answer and the MODE SELECT check. The caller supplies 16 bytes for the
// long form or 8 for the short one; a null descriptor is left alone.
void fill_Mode_Data_Block_Descriptor(uint8_t* descriptor, bool longDescriptor, uint64_t maxLba,
                                     uint32_t logicalBlockSize)
{
    if (descriptor == nullptr)
    {
        return;
    }
    // The descriptor counts blocks; the last LBA is one less.
    const uint64_t blocks = maxLba == UINT64_MAX ? UINT64_MAX : maxLba + 1;
    // The long form has room for the full 64-bit count and 32-bit block length; bytes 8-11 stay
    // zero from the memset.
    if (longDescriptor)
    {
        std::memset(descriptor, 0, LONG_DESCRIPTOR_BYTES);
        put_Be(&descriptor[0], blocks, 8);
        put_Be32(&descriptor[12], logicalBlockSize);
        return;
    }
    std::memset(descriptor, 0, SHORT_DESCRIPTOR_BYTES);
    // A count that does not fit is shown as 0xFFFFFFFF: a last LBA of 0xFFFFFFFF means 0x100000000
    // blocks, which would otherwise be cut to 0.
    put_Be32(&descriptor[0], blocks > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(blocks));
    // Three bytes at offset 5, after the reserved byte 4: 4096 is stored as 00 10 00.
    put_Be(&descriptor[5], logicalBlockSize, 3);
}

// Validates the CDB, lets one builder fill a zeroed page, then has answer() wrap it in header and
// descriptor. Nothing is copied to the host if a check or a builder fails.
eReturnValues sntl_Translate_SCSI_Mode_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    ModeRequest request = {};
    request.tenByte = cdb[0] == SCSI_OP_MODE_SENSE_10;
    // LLBAA exists only in the 10-byte command. The refused mask is 0xE7 there and 0xF7 for the
    // 6-byte form, where LLBAA counts as an invalid bit.
    const uint8_t allowed = request.tenByte ? static_cast<uint8_t>(DBD | LLBAA) : DBD;
    const uint8_t refused = static_cast<uint8_t>(~allowed);
    if (cdb[1] & refused)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, refused);
        return NOT_SUPPORTED;
    }
    if (request.tenByte)
    {
        const uint8_t reserved[] = {4, 5, 6};
        if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
        {
            return NOT_SUPPORTED;
        }
        request.allocationLength = sntl_Get_Be16(&cdb[MODE_SENSE_10_ALLOCATION]);
        request.longDescriptor = (cdb[1] & LLBAA) != 0;
    }
    else
    {
        request.allocationLength = cdb[MODE_SENSE_6_ALLOCATION];
    }
    request.withDescriptor = !(cdb[1] & DBD);
    // DBD wins over LLBAA: with no descriptor there is nothing for the long format to describe.
    if (!request.withDescriptor)
    {
        request.longDescriptor = false;
    }
    // The page control sits in the bits above the page code, in the same CDB byte.
    request.pageControl = static_cast<uint8_t>(cdb[MODE_PAGE_CODE] >> SCSI_PAGE_CONTROL_SHIFT);
    const uint8_t pageCode = cdb[MODE_PAGE_CODE] & PAGE_CODE_MASK;
    const uint8_t subpage = cdb[MODE_SUBPAGE];
    // The builders write only nonzero fields and count on the rest being zero.
    uint8_t page[LARGEST_PAGE_BYTES] = {};
    size_t pageBytes = 0;
    eReturnValues result = SUCCESS;
    // Page and subpage must both match, so an unlisted subpage of a known page, or a request for
    // all pages (3Fh), ends in the refusal below.
    if (pageCode == MP_READ_WRITE_ERROR_RECOVERY && subpage == 0)
    {
        result = sntl_Translate_Mode_Sense_Read_Write_Error_Recovery_01h(device, scsiIoCtx, request.pageControl, page,
                                                                         &pageBytes);
    }
    else if (pageCode == MP_CACHING && subpage == 0)
    {
        result = sntl_Translate_Mode_Sense_Caching_08h(device, scsiIoCtx, request.pageControl, page, &pageBytes);
    }
    else if (pageCode == MP_CONTROL && subpage == 0)
    {
        result = sntl_Translate_Mode_Sense_Control_0Ah(device, request.pageControl, page, &pageBytes);
    }
    else if (pageCode == MP_CONTROL && subpage == SP_CONTROL_EXTENSION)
    {
        result = sntl_Translate_Mode_Sense_Control_Extension_0Ah_01h(request.pageControl, page, &pageBytes);
    }
    else if (pageCode == MP_POWER_CONDITION && subpage == 0)
    {
        result = sntl_Translate_Mode_Sense_Power_Condition_1A(page, &pageBytes);
    }
    else if (pageCode == MP_INFORMATIONAL_EXCEPTIONS && subpage == 0)
    {
        result = sntl_Translate_Mode_Sense_Informational_Exceptions_Control_1Ch(page, &pageBytes);
    }
    else
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, MODE_PAGE_CODE, PAGE_CODE_BIT);
        return NOT_SUPPORTED;
    }
    // The builder has already set the sense data, so only the result is passed on.
    if (result != SUCCESS)
    {
        return result;
    }
    return answer(device, scsiIoCtx, request, page, pageBytes);
}

// Walks the list from front to back: header, optional descriptor, page header, page. Each part is
// checked against the list length before it is read, and the first problem found sets the sense
// data and ends the command.
eReturnValues sntl_Translate_SCSI_Mode_Select_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    const bool tenByte = cdb[0] == SCSI_OP_MODE_SELECT_10;
    const uint8_t refused = static_cast<uint8_t>(~(PF | SP));
    if (cdb[1] & refused)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, refused);
        return NOT_SUPPORTED;
    }
    const uint8_t reserved6[] = {2, 3};
    const uint8_t reserved10[] = {2, 3, 4, 5, 6};
    if (tenByte ? sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved10, sizeof(reserved10))
                : sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved6, sizeof(reserved6)))
    {
        return NOT_SUPPORTED;
    }
    // PF must be set because the list is parsed in the standard page format. The arguments 1 and 4
    // name byte 1, bit 4.
    if (!(cdb[1] & PF))
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, 1, 4);
        return NOT_SUPPORTED;
    }
    ParameterData data = {};
    data.lengthField = tenByte ? MODE_SELECT_10_LENGTH : MODE_SELECT_6_LENGTH;
    data.length = tenByte ? sntl_Get_Be16(&cdb[MODE_SELECT_10_LENGTH]) : cdb[MODE_SELECT_6_LENGTH];
    // An empty list is not an error: nothing is to be changed, and the buffer is not even looked
    // at.
    if (data.length == 0)
    {
        return SUCCESS;
    }
    // Nothing past the parameter data is read: the buffer must hold all of it.
    if (scsiIoCtx->dataBuffer == nullptr || scsiIoCtx->dataSize < data.length)
    {
        return length_Error(device, scsiIoCtx, data.lengthField);
    }
    data.bytes = scsiIoCtx->dataBuffer;
    const size_t headerBytes = tenByte ? MODE_HEADER_10_BYTES : MODE_HEADER_6_BYTES;
    if (data.length < headerBytes)
    {
        return length_Error(device, scsiIoCtx, data.lengthField);
    }
    const uint8_t* header = data.bytes;
    // Every bit but bit 7 must be zero. DPOFUA, which MODE SENSE reports in this same byte, has to
    // be cleared by the host before it sends the header back.
    constexpr uint8_t DEVICE_SPECIFIC_REFUSED = 0x7F;
    size_t descriptorBytes = 0;
    size_t descriptorLengthField = 0;
    bool longDescriptor = false;
    if (tenByte)
    {
        if (header[2] != 0)
        {
            return parameter_Field(device, scsiIoCtx, 2, FIELD_BIT);
        }
        if (header[3] & DEVICE_SPECIFIC_REFUSED)
        {
            return parameter_Byte(device, scsiIoCtx, data, 3, DEVICE_SPECIFIC_REFUSED);
        }
        if (header[4] & static_cast<uint8_t>(~LONGLBA))
        {
            return parameter_Byte(device, scsiIoCtx, data, 4, static_cast<uint8_t>(~LONGLBA));
        }
        if (header[5] != 0)
        {
            return parameter_Byte(device, scsiIoCtx, data, 5);
        }
        // Only LONGLBA can still be set here, so nonzero means the long form.
        longDescriptor = header[4] != 0;
        descriptorBytes = sntl_Get_Be16(&header[6]);
        descriptorLengthField = 6;
    }
    else
    {
        if (header[1] != 0)
        {
            return parameter_Field(device, scsiIoCtx, 1, FIELD_BIT);
        }
        if (header[2] & DEVICE_SPECIFIC_REFUSED)
        {
            return parameter_Byte(device, scsiIoCtx, data, 2, DEVICE_SPECIFIC_REFUSED);
        }
        descriptorBytes = header[3];
        descriptorLengthField = 3;
    }
    if (descriptorBytes != 0)
    {
        // One descriptor or none: a length of 16 without LONGLBA is not taken as two short
        // descriptors but refused.
        const size_t expected = longDescriptor ? LONG_DESCRIPTOR_BYTES : SHORT_DESCRIPTOR_BYTES;
        if (descriptorBytes != expected)
        {
            return parameter_Field(device, scsiIoCtx, descriptorLengthField, FIELD_BIT);
        }
        // Must come before check_Block_Descriptor, which reads the full descriptor without looking
        // at the list length.
        if (headerBytes + descriptorBytes > data.length)
        {
            return length_Error(device, scsiIoCtx, data.lengthField);
        }
        const eReturnValues checked = check_Block_Descriptor(device, scsiIoCtx, data, headerBytes, longDescriptor);
        if (checked != SUCCESS)
        {
            return checked;
        }
    }
    const size_t pageOffset = headerBytes + descriptorBytes;
    // The page code and the byte after it must be there before either is read.
    if (pageOffset + 2 > data.length)
    {
        return length_Error(device, scsiIoCtx, data.lengthField);
    }
    const uint8_t pageCode = data.bytes[pageOffset] & PAGE_CODE_MASK;
    const bool subpageFormat = (data.bytes[pageOffset] & PAGE_SPF) != 0;
    // Subpage format has a four-byte page header, so two more bytes must be present before the
    // 16-bit length is read.
    if (subpageFormat && pageOffset + 4 > data.length)
    {
        return length_Error(device, scsiIoCtx, data.lengthField);
    }
    const uint8_t subpage = subpageFormat ? data.bytes[pageOffset + 1] : 0;
    const uint16_t pageLength = subpageFormat ? sntl_Get_Be16(&data.bytes[pageOffset + 2]) : data.bytes[pageOffset + 1];
    if (pageCode != MP_CACHING)
    {
        return parameter_Field(device, scsiIoCtx, pageOffset, PAGE_CODE_BIT);
    }
    if (subpage != 0)
    {
        return parameter_Field(device, scsiIoCtx, pageOffset + 1, FIELD_BIT);
    }
    return sntl_Translate_Mode_Select_Caching_08h(device, scsiIoCtx, data, pageOffset, pageLength);
}
