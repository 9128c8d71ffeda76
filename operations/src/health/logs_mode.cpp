// SCSI mode pages of unknown length. MODE SENSE (10) first, unless the drive is known to want
// MODE SENSE (6); a refusal of (10) falls back to (6), and a drive that answered (6) after
// refusing (10) for a page without subpage is remembered in the device record, so later plain
// pages go straight to MODE SENSE (6).
#include <algorithm>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/smart_names.h"
#include "logs.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"

using namespace health;

namespace
{
// Probes hold the header, one long (or short) block descriptor and the page header, so that the
// page header is inside them even when the drive sends a block descriptor.
constexpr uint32_t MODE_PROBE_10_BYTES = 28;
constexpr uint32_t MODE_PROBE_6_BYTES = 16;
constexpr uint32_t MODE_SENSE_6_MAX_LENGTH = 0xFF;
constexpr uint64_t LONG_LBA_THRESHOLD = 0xFFFFFFFFULL;
constexpr uint8_t OLDEST_VERSION_WITH_MODE_SENSE_10 = 2;
constexpr uint8_t PERIPHERAL_DEVICE_TYPE_MASK = 0x1F;
constexpr uint8_t PERIPHERAL_RBC = 0x0E;
constexpr uint8_t RESPONSE_DATA_FORMAT_MASK = 0x0F;
constexpr uint8_t RESPONSE_DATA_FORMAT_SCSI1 = 1;
constexpr size_t INQUIRY_PERIPHERAL = 0;
constexpr size_t INQUIRY_RESPONSE_FORMAT = 3;

bool refused_By_Quirks(const tDevice* device, uint8_t subpage)
{
    const tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    return hacks.noModePages || (subpage != 0 && hacks.noModeSubpages);
}

bool six_Byte_From_The_Start(const tDevice* device, uint8_t subpage)
{
    const tDriveInfo& drive = device->driveInfo;
    const tScsiHacks& hacks = drive.passthroughHacks.scsiHacks;
    return drive.scsiVersion < OLDEST_VERSION_WITH_MODE_SENSE_10 ||
           (drive.inquiryData[INQUIRY_PERIPHERAL] & PERIPHERAL_DEVICE_TYPE_MASK) == PERIPHERAL_RBC ||
           (drive.inquiryData[INQUIRY_RESPONSE_FORMAT] & RESPONSE_DATA_FORMAT_MASK) == RESPONSE_DATA_FORMAT_SCSI1 ||
           hacks.modePages6Only || (hacks.useModeSense6ForSubpage0 && subpage == 0);
}

// The page header at `at` names the page (and, when one was asked, SPF and the subpage). A header
// beyond what was read cannot be checked and is taken as it comes.
bool page_Header_Matches(const uint8_t* data, size_t length, size_t at, uint8_t page, uint8_t subpage)
{
    if (at >= length)
    {
        return true;
    }
    if ((data[at] & PAGE_CODE_MASK) != page)
    {
        return false;
    }
    if (subpage == 0)
    {
        return true;
    }
    return (data[at] & PAGE_SPF) != 0 && at + 1 < length && data[at + 1] == subpage;
}

size_t page_Offset_10(const uint8_t* data)
{
    return MODE_HEADER_10_BYTES + be16(&data[6]);
}

size_t page_Offset_6(const uint8_t* data)
{
    return MODE_HEADER_6_BYTES + data[3];
}

enum class modeAnswer
{
    answered,       // the header names the page
    headerMismatch, // the drive answered another page
    refused,        // MODE SENSE (10) refused in a way that rules MODE SENSE (6) out
    failed10,       // MODE SENSE (10) failed otherwise
    failed6,        // MODE SENSE (6) failed
};

struct modeRead
{
    uint8_t pageControl;
    uint8_t page;
    uint8_t subpage;
    uint32_t length10;     // allocation of MODE SENSE (10)
    uint32_t length6;      // allocation of MODE SENSE (6) from the start or after 20h/00h
    uint32_t length6Retry; // allocation of MODE SENSE (6) after 24h/00h
    bool sixByte = false;  // MODE SENSE (6) answered
    bool retriedAfterInvalidField = false;
};

bool sense_Has_Field_Pointer(const tDevice* device)
{
    senseFields fields = senseFields();
    get_Sense_Data_Fields(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    return fields.senseKeySpecificInformation.senseKeySpecificValid &&
           fields.senseKeySpecificInformation.type == SENSE_KEY_SPECIFIC_FIELD_POINTER;
}

modeAnswer mode_Sense_6(tDevice* device, modeRead& read, commandBuffer& buffer, uint32_t length)
{
    length = std::min(length, MODE_SENSE_6_MAX_LENGTH);
    if (buffer.size() != length && !buffer.resize(length))
    {
        return modeAnswer::failed6;
    }
    if (scsi_Mode_Sense_6(device, read.page, static_cast<uint8_t>(length), read.subpage, false, read.pageControl,
                          buffer.get()) != SUCCESS)
    {
        return modeAnswer::failed6;
    }
    read.sixByte = true;
    if (!page_Header_Matches(buffer.get(), length, page_Offset_6(buffer.get()), read.page, read.subpage))
    {
        return modeAnswer::headerMismatch;
    }
    // A drive that refused (10) and answered (6) for a page without subpage wants (6) from now on.
    const tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (read.retriedAfterInvalidField && hacks.modeSense6Subpage0SuccessCount != 0 && !is_Empty(buffer.get(), length))
    {
        device->driveInfo.passthroughHacks.scsiHacks.useModeSense6ForSubpage0 = true;
    }
    return modeAnswer::answered;
}

// MODE SENSE by the rules above into `buffer` (resized to what each command reads).
modeAnswer mode_Sense(tDevice* device, modeRead& read, commandBuffer& buffer)
{
    if (six_Byte_From_The_Start(device, read.subpage))
    {
        return mode_Sense_6(device, read, buffer, read.length6);
    }
    if (buffer.size() != read.length10 && !buffer.resize(read.length10))
    {
        return modeAnswer::failed10;
    }
    const bool longLba = device->driveInfo.maxLba > LONG_LBA_THRESHOLD;
    if (scsi_Mode_Sense_10(device, read.page, read.length10, read.subpage, false, longLba, read.pageControl,
                           buffer.get()) == SUCCESS)
    {
        return page_Header_Matches(buffer.get(), read.length10, page_Offset_10(buffer.get()), read.page, read.subpage)
                   ? modeAnswer::answered
                   : modeAnswer::headerMismatch;
    }
    if (last_Sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE, 0))
    {
        return mode_Sense_6(device, read, buffer, read.length6);
    }
    if (!last_Sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, 0))
    {
        return modeAnswer::failed10;
    }
    const tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (sense_Has_Field_Pointer(device) || read.subpage != 0 || hacks.useModeSense6ForSubpage0 ||
        hacks.modeSense6Subpage0SuccessCount != 0)
    {
        return modeAnswer::refused;
    }
    read.retriedAfterInvalidField = true;
    return mode_Sense_6(device, read, buffer, read.length6Retry);
}
} // namespace

eReturnValues get_SCSI_Mode_Page_Size(tDevice* device, uint8_t pageControl, uint8_t modePage, uint8_t subpage,
                                      uint32_t* modePageSize)
{
    if (device == nullptr || modePageSize == nullptr)
    {
        return BAD_PARAMETER;
    }
    *modePageSize = 0;
    if (refused_By_Quirks(device, subpage))
    {
        return NOT_SUPPORTED;
    }
    commandBuffer probe(device, MODE_PROBE_10_BYTES);
    if (calloc_Failed(device, probe))
    {
        return MEMORY_FAILURE;
    }
    modeRead read = {pageControl, modePage, subpage, MODE_PROBE_10_BYTES, MODE_PROBE_6_BYTES, MODE_PROBE_6_BYTES};
    switch (mode_Sense(device, read, probe))
    {
    case modeAnswer::answered:
        *modePageSize = read.sixByte ? probe[0] + 1u : be16(&probe[0]) + 2u;
        return SUCCESS;
    case modeAnswer::headerMismatch:
    case modeAnswer::failed10:
        return FAILURE;
    case modeAnswer::refused:
    case modeAnswer::failed6:
        break;
    }
    return NOT_SUPPORTED;
}

eReturnValues get_SCSI_Mode_Page(tDevice* device, uint8_t pageControl, uint8_t modePage, uint8_t subpage,
                                 const char* logName, const char* fileExtension, bool toBuffer, uint8_t* myBuf,
                                 uint32_t bufSize, const char* filePath, bool* usedSixByte)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (refused_By_Quirks(device, subpage))
    {
        return NOT_SUPPORTED;
    }
    uint32_t length = bufSize;
    if (!toBuffer && get_SCSI_Mode_Page_Size(device, pageControl, modePage, subpage, &length) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    commandBuffer page(device, length);
    if (calloc_Failed(device, page))
    {
        return MEMORY_FAILURE;
    }
    // After a refused MODE SENSE (10) the page is read again at its full length (at most 255 bytes).
    modeRead read = {pageControl, modePage, subpage, length, length, length};
    const modeAnswer answer = mode_Sense(device, read, page);
    if (usedSixByte != nullptr && (answer == modeAnswer::answered || answer == modeAnswer::headerMismatch))
    {
        *usedSixByte = read.sixByte;
    }
    switch (answer)
    {
    case modeAnswer::answered:
        break;
    case modeAnswer::refused:
        return NOT_SUPPORTED;
    default:
        return FAILURE;
    }
    const uint32_t answered = static_cast<uint32_t>(page.size());
    if (toBuffer)
    {
        if (myBuf == nullptr)
        {
            return BAD_PARAMETER;
        }
        return safe_memcpy(myBuf, bufSize, page.get(), std::min(answered, bufSize)) == 0 ? SUCCESS : BAD_PARAMETER;
    }
    logFileWriter file(device);
    if (!file.open(filePath, logName, fileExtension))
    {
        return FAILURE;
    }
    if (!file.write(page.get(), answered, "Error writing vpd data to a file!\n"))
    {
        return ERROR_WRITING_FILE;
    }
    return file.finish();
}
