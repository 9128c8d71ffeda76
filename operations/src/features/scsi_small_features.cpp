// The SCSI sense data format, a TEST UNIT READY report, log parameter reset and the concurrent
// positioning ranges (ATA log 47h, SCSI VPD page B9h).
#include <cinttypes>

#include "bit_manip.h"
#include "features/features_helpers.h"
#include "logs.h"
#include "operations.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace features;

namespace
{
// An 8-byte header and the 12-byte Control page; the 6-byte command has a 4-byte header, hence 16.
// Block descriptors are left out of the request, so the page follows the header directly.
constexpr uint32_t CONTROL_10_BYTES = 20;
constexpr uint32_t CONTROL_6_BYTES = 16;
constexpr size_t D_SENSE_OFFSET = 2; // of the page
constexpr uint8_t D_SENSE = 0x04;

constexpr uint8_t LOG_SELECT = 0x4C;
// 4 bytes ahead of the usage data and the 10 bytes of the LOG SELECT command itself.
constexpr uint32_t LOG_SELECT_USAGE_BYTES = 14;
constexpr uint8_t SPC3 = 4; // the version byte of SPC-3

constexpr uint8_t LOG_CONCURRENT_RANGES = 0x47;
constexpr uint8_t VPD_CONCURRENT_RANGES = 0xB9;
constexpr size_t RANGES_FIRST = 64;
constexpr size_t RANGE_BYTES = 32;
// The VPD length field does not count its own 4 leading bytes, so the descriptors at byte 64 begin
// 60 bytes into the counted part.
constexpr uint32_t SCSI_RANGES_HEADER = 60;

// The Control page by MODE SENSE (10), or (6) when the drive refuses (10).
eReturnValues read_Control(tDevice* device, uint8_t pageControl, bool& sixByte, const commandBuffer& data)
{
    data.zero();
    // A caller that passes sixByte as true skips the 10-byte command, so a second read can be held
    // to the form that worked first.
    if (!sixByte &&
        scsi_Mode_Sense_10(device, MP_CONTROL, CONTROL_10_BYTES, 0, true, false, pageControl, data.get()) == SUCCESS)
        return SUCCESS;
    // Clears what a failed first command may have left, since the two forms place the page at
    // different offsets.
    data.zero();
    if (scsi_Mode_Sense_6(device, MP_CONTROL, CONTROL_6_BYTES, 0, true, pageControl, data.get()) == SUCCESS)
    {
        sixByte = true;
        return SUCCESS;
    }
    return NOT_SUPPORTED;
}

// The caller fills in size and version before the call; a record smaller than this build's
// structure is refused because the range array could run past its end.
bool ranges_Record_Usable(const concurrentPositioningRanges* ranges)
{
    return ranges != nullptr && ranges->size >= sizeof(concurrentPositioningRanges) && ranges->version != 0;
}

// Descriptors from byte 64 while inside the data, below the stated count and the record's room.
void fill_Ranges(const uint8_t* data, uint32_t size, uint32_t stated, bool bigEndian,
                 concurrentPositioningRanges* ranges)
{
    // The stated count is kept up to 255 even when fewer descriptors are filled in, so readers
    // must also stop at CONCURRENT_RANGES_MAX, as the print function does.
    ranges->numberOfRanges = static_cast<uint8_t>(stated > UINT8_MAX ? UINT8_MAX : stated);
    for (size_t i = 0; i < stated && i < CONCURRENT_RANGES_MAX; ++i)
    {
        const size_t at = RANGES_FIRST + i * RANGE_BYTES;
        // Descriptor i ends at 64 + 32 * (i + 1): 128 bytes of data hold two, and a third would
        // need 160.
        if (at + RANGE_BYTES > size)
            break;
        ranges->range[i].rangeNumber = data[at];
        ranges->range[i].numberOfStorageElements = data[at + 1];
        // The ATA log is little-endian and its lowest LBA takes 6 bytes; the SCSI page is
        // big-endian and uses all 8.
        ranges->range[i].lowestLBA = bigEndian ? get_Be(data + at + 8, 8) : get_Le(data + at + 8, 6);
        ranges->range[i].numberOfLBAs = bigEndian ? get_Be(data + at + 16, 8) : get_Le(data + at + 16, 8);
    }
}
} // namespace

// Reads the Control page, changes only the D_SENSE bit and writes the page back, so the other
// settings go back as read. With defaultSetting the descriptorFormat argument is ignored and
// replaced by the drive's default.
eReturnValues set_Sense_Data_Format(tDevice* device, bool defaultSetting, bool descriptorFormat, bool saveParameters)
{
    const commandBuffer current(device, CONTROL_10_BYTES);
    const commandBuffer defaults(device, CONTROL_10_BYTES);
    if (!current.ok() || !defaults.ok())
        return MEMORY_FAILURE;
    bool sixByte = false;
    if (read_Control(device, SCSI_PAGE_CONTROL_CURRENT, sixByte, current) != SUCCESS)
        return NOT_SUPPORTED;
    // The bit is in byte 10 of the buffer after the 10-byte command and in byte 6 after the 6-byte
    // one.
    const size_t dSense = (sixByte ? MODE_HEADER_6_BYTES : MODE_HEADER_10_BYTES) + D_SENSE_OFFSET;
    if (defaultSetting)
    {
        bool same = sixByte;
        // Both reads must have used the same command form; otherwise dSense, worked out from the
        // first, would point at the wrong byte of the defaults.
        if (read_Control(device, SCSI_PAGE_CONTROL_DEFAULT, same, defaults) != SUCCESS || same != sixByte)
            return NOT_SUPPORTED;
        descriptorFormat = (defaults[dSense] & D_SENSE) != 0;
    }
    if (descriptorFormat)
        current[dSense] = static_cast<uint8_t>(current[dSense] | D_SENSE);
    else
        current[dSense] = static_cast<uint8_t>(current[dSense] & ~D_SENSE);
    if (sixByte)
        return scsi_Mode_Select_6(device, CONTROL_6_BYTES, true, saveParameters, false, current.get(), CONTROL_6_BYTES);
    return scsi_Mode_Select_10(device, CONTROL_10_BYTES, true, saveParameters, false, current.get(), CONTROL_10_BYTES);
}

// Prints READY only if the command succeeded and the sense key is 0; otherwise NOT READY is
// followed by the decoded sense data.
void show_Test_Unit_Ready_Status(tDevice* device)
{
    scsiStatus status = {};
    const eReturnValues ret = scsi_Test_Unit_Ready(device, &status);
    if (ret == SUCCESS && status.senseKey == 0)
    {
        drev_printf("READY\n");
        return;
    }
    drev_printf("NOT READY\n");
    // The verbosity is raised so that the sense details are printed even on a quiet device, and
    // put back afterwards because the device structure is the caller's.
    const eVerbosity kept = device->verbosity;
    device->verbosity = VERBOSITY_COMMAND_NAMES;
    check_Sense_Key_ASC_ASCQ_And_FRU(device, status.senseKey, status.asc, status.ascq, status.fru);
    device->verbosity = kept;
}

// Asks the drive which bits of the LOG SELECT command it honours, to tell whether a single page
// can be named in a reset.
bool reset_Specific_Log_Page_Supported(tDevice* device)
{
    if (device->driveInfo.scsiVersion <= SPC3)
        return false;
    const commandBuffer usage(device, LOG_SELECT_USAGE_BYTES);
    if (!usage.ok() || scsi_Report_Supported_Operation_Codes(device, false, 1, LOG_SELECT, 0, LOG_SELECT_USAGE_BYTES,
                                                             usage.get()) != SUCCESS)
        return false;
    // Support value 3 means the command works as the standard defines it. The usage data starts at
    // byte 4, so bytes 6 and 7 describe command bytes 2 and 3: all six page code bits must be
    // usable and at least one subpage bit.
    return (usage[1] & 0x07) == 3 && be16(&usage[2]) != 0 && (usage[6] & 0x3F) == 0x3F && usage[7] != 0;
}

// Page 0 with subpage 0 names no particular page and is sent without the support check. No
// parameter list goes with the command; the reset flag alone does the work.
eReturnValues reset_SCSI_Log_Page(tDevice* device, uint8_t pageControl, uint8_t logPage, uint8_t logSubPage,
                                  bool saveChanges)
{
    if ((logPage != 0 || logSubPage != 0) && !reset_Specific_Log_Page_Supported(device))
        return BAD_PARAMETER;
    return scsi_Log_Select_Cmd(device, true, saveChanges, pageControl, logPage, logSubPage, 0, nullptr, 0);
}

// Fills the caller's record from the ATA log or the SCSI VPD page, which share the descriptor
// layout but not the byte order. The record is checked before any command is sent.
eReturnValues get_Concurrent_Positioning_Ranges(tDevice* device, concurrentPositioningRanges* ranges)
{
    if (!ranges_Record_Usable(ranges))
        return BAD_PARAMETER;
    uint32_t size = 0;
    if (is_Ata(device))
    {
        // The size is asked for first because it depends on the number of ranges; it sets the
        // buffer and later bounds the descriptors.
        if (get_ATA_Log_Size(device, LOG_CONCURRENT_RANGES, &size, true, false) != SUCCESS || size == 0)
            return NOT_SUPPORTED;
        const commandBuffer log(device, size);
        if (!log.ok())
            return MEMORY_FAILURE;
        if (get_ATA_Log(device, LOG_CONCURRENT_RANGES, nullptr, nullptr, true, false, true, log.get(), size, nullptr, 0,
                        0) != SUCCESS)
            return NOT_SUPPORTED;
        // The log states its number of ranges in byte 0, while the SCSI page leaves it to be
        // worked out from the length.
        fill_Ranges(log.get(), size, log[0], false, ranges);
        return SUCCESS;
    }
    if (is_Scsi(device))
    {
        if (get_SCSI_VPD_Page_Size(device, VPD_CONCURRENT_RANGES, &size) != SUCCESS || size == 0)
            return NOT_SUPPORTED;
        const commandBuffer page(device, size);
        if (!page.ok())
            return MEMORY_FAILURE;
        if (get_SCSI_VPD(device, VPD_CONCURRENT_RANGES, nullptr, nullptr, true, page.get(), size, nullptr) != SUCCESS)
            return NOT_SUPPORTED;
        const uint32_t length = be16(&page[2]);
        // A length of 124 gives (124 - 60) / 32 = 2 ranges. The comparison keeps a length below 60
        // from wrapping round to a huge count.
        const uint32_t stated = length > SCSI_RANGES_HEADER ? (length - SCSI_RANGES_HEADER) / RANGE_BYTES : 0;
        fill_Ranges(page.get(), size, stated, true, ranges);
        return SUCCESS;
    }
    return NOT_SUPPORTED;
}

void print_Concurrent_Positioning_Ranges(concurrentPositioningRanges* ranges)
{
    if (!ranges_Record_Usable(ranges))
    {
        drev_printf("ERROR: Incompatible concurrent ranges data structure. Cannot print the data.\n");
        return;
    }
    drev_printf("====Concurrent Positioning Ranges====\n");
    drev_printf("\nRange#\t#Elements\t          Lowest LBA     \t   # of LBAs      \n");
    // numberOfRanges can be larger than the array, so the loop is bounded by both.
    for (size_t i = 0; i < ranges->numberOfRanges && i < CONCURRENT_RANGES_MAX; ++i)
    {
        // A storage element count of 0 is shown as N/A rather than as a number.
        if (ranges->range[i].numberOfStorageElements != 0)
            drev_printf("  %2u  \t   %3u   \t%20" PRIu64 "\t%20" PRIu64 "\n", ranges->range[i].rangeNumber,
                        ranges->range[i].numberOfStorageElements, ranges->range[i].lowestLBA,
                        ranges->range[i].numberOfLBAs);
        else
            drev_printf("  %2u  \t   N/A   \t%20" PRIu64 "\t%20" PRIu64 "\n", ranges->range[i].rangeNumber,
                        ranges->range[i].lowestLBA, ranges->range[i].numberOfLBAs);
    }
}
