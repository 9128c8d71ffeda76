// The log pages of the SCSI drive information: counters of data moved, temperatures and humidity,
// date of manufacture, utilization, the newest self-test, power-on time, endurance used, SMART
// status and the maker's reliability log.
#include <cstring>

#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "io_utils.h"
#include "maker_family.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"

using scsi_info::add_Feature;
using scsi_info::be;

namespace
{
// Reads the log pages a drive offers and turns them into counters, temperatures, dates and
// features of the record. The list of supported pages is asked for with subpages, then without,
// and built from the version if neither helps; one loop then hands each listed page to its reader.
// The readers are independent and leave their fields alone when a page cannot be read, except that
// the SMART status becomes 2, unknown. Where two pages fill the same field, the later one in the
// list mostly replaces the earlier. The capacity step must have run first, because sector counts
// and byte counts are converted with its sector size.
constexpr uint16_t LIST_BYTES = 512;
constexpr uint8_t LP_WRITE_ERRORS = 0x02;
constexpr uint8_t LP_READ_ERRORS = 0x03;
constexpr uint8_t LP_LOGICAL_BLOCK_PROVISIONING = 0x0C;
constexpr uint8_t SP_ENVIRONMENTAL_REPORTING = 0x01;
constexpr uint8_t LP_START_STOP_CYCLES = 0x0E;
constexpr uint8_t SP_UTILIZATION = 0x01;
constexpr uint8_t LP_APPLICATION_CLIENT = 0x0F;
constexpr uint8_t LP_BACKGROUND_SCAN = 0x15;
constexpr uint8_t LP_GENERAL_STATISTICS = 0x19;
constexpr uint8_t LP_MAKER_ENDURANCE = 0x3C;
constexpr uint8_t LP_MAKER_RELIABILITY = 0x3D;
constexpr uint8_t SP_MAKER_KILN = 0x03;
constexpr uint16_t TOTAL_BYTES_PROCESSED = 0x0005;
constexpr uint64_t KILN_SIGNATURE = 0x4B494C4E4552ULL; // "KILNER"

// One page read with cumulative values into a zeroed buffer; false when it could not be read.
bool read_Page(tDevice* device, health::commandBuffer& page, uint8_t code, uint8_t subpage, uint16_t pointer)
{
    // The buffer size is also the allocation length, so each reader asks for just the bytes it
    // looks at or a little more. The pointer names the first parameter wanted, which then starts
    // at byte 4, after the page header.
    return page.ok() && scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, code, subpage, pointer,
                                           page.get(), static_cast<uint16_t>(page.size())) == SUCCESS;
}

// The total bytes parameter of an error counter page into bytes and, with a sector size, sectors.
void error_Counter(tDevice* device, uint8_t code, uint64_t* bytes, uint64_t* sectors, uint32_t sectorSize)
{
    // 4 bytes of page header, 4 of parameter header and up to 8 of counter.
    health::commandBuffer page(device, 16);
    // The drive may start with a later parameter when it lacks the one asked for, so the code in
    // bytes 4 and 5 is compared before the value is believed.
    if (!read_Page(device, page, code, 0, TOTAL_BYTES_PROCESSED) || be(page.get() + 4, 2) != TOTAL_BYTES_PROCESSED)
        return;
    const uint8_t length = page[7];
    // Other lengths are refused; 8 is also the most that fits the buffer and a 64-bit value. A
    // 4-byte counter of 00 01 00 00h is 65536 bytes, or 128 sectors of 512.
    if (length != 1 && length != 2 && length != 4 && length != 8)
        return;
    *bytes = be(page.get() + 8, length);
    if (sectorSize != 0)
        *sectors = *bytes / sectorSize;
}

void temperature(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 10);
    if (!read_Page(device, page, LP_TEMPERATURE, 0, 0))
        return;
    info->temperature.currentValid = true;
    info->temperature.current = page[9];
}

void environmental_Reporting(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 16);
    if (read_Page(device, page, LP_TEMPERATURE, SP_ENVIRONMENTAL_REPORTING, 0x0000))
    {
        // These bytes are signed, unlike the one in the plain temperature page: F6h is -10
        // degrees.
        info->temperature.current = static_cast<int8_t>(page[9]);
        info->temperature.highest = static_cast<int8_t>(page[10]);
        info->temperature.lowest = static_cast<int8_t>(page[11]);
        info->temperature.currentValid = info->temperature.highestValid = info->temperature.lowestValid = true;
    }
    // The buffer is used again for the humidity parameter and is cleared so that no temperature
    // bytes remain in it.
    page.zero();
    if (read_Page(device, page, LP_TEMPERATURE, SP_ENVIRONMENTAL_REPORTING, 0x0100))
    {
        info->humidity.current = page[9];
        info->humidity.highest = page[10];
        info->humidity.lowest = page[11];
        info->humidity.currentValid = info->humidity.highestValid = info->humidity.lowestValid = true;
    }
}

void manufacture_Date(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 14);
    if (!read_Page(device, page, LP_START_STOP_CYCLES, 0, 0x0001))
        return;
    // The answer must be the plain page with parameter 0001h first. Otherwise the text fields
    // below would be cut out of some other parameter.
    if ((page[0] & PAGE_SPF) || (page[0] & PAGE_CODE_MASK) != LP_START_STOP_CYCLES || page[1] != 0 ||
        be(page.get() + 4, 2) != 0x0001)
        return;
    // The drive sends four year digits and two week digits without a terminator; the extra zeroed
    // byte in each array supplies it.
    char year[5] = {};
    char week[3] = {};
    memcpy(year, page.get() + 8, 4);
    memcpy(week, page.get() + 12, 2);
    // The week is converted first, and a bad week leaves the year unconverted. The date is valid
    // when both conversions succeed.
    info->manufactureDateValid =
        get_And_Validate_Integer_Input_Uint8(week, nullptr, INPUT_UNIT_NONE, &info->manufactureWeek) &&
        get_And_Validate_Integer_Input_Uint16(year, nullptr, INPUT_UNIT_NONE, &info->manufactureYear);
}

void utilization(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 10);
    if (read_Page(device, page, LP_START_STOP_CYCLES, SP_UTILIZATION, 0))
        info->utilization = static_cast<double>(be(page.get() + 8, 2)) / 1000.0;
}

void self_Test_Results(tDevice* device, sasSataDeviceInformation* info)
{
    // Room for the 4-byte header and 20 results of 20 bytes each. The code below uses the first
    // result, which is the newest.
    health::commandBuffer page(device, 404);
    if (!read_Page(device, page, LP_SELF_TEST_RESULTS, 0, 0))
        return;
    add_Feature(info, "Self Test");
    info->lastSelfTest.valid = true;
    // One byte holds both values: 23h is result 3 in the low four bits and test code 1 in the top
    // three.
    info->lastSelfTest.statusOrResult = page[8] & 0x0F;
    info->lastSelfTest.testCode = static_cast<uint8_t>(page[8] >> 5);
    info->lastSelfTest.powerOnHours = be(page.get() + 10, 2);
    info->lastSelfTest.errorLBA = be(page.get() + 12, 8);
}

void general_Statistics(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 72);
    if (!read_Page(device, page, LP_GENERAL_STATISTICS, 0, 0x0001))
        return;
    // Blocks the drive received are written sectors, blocks it sent are read sectors. They sit
    // behind two 8-byte command counters that start at byte 8.
    info->logicalSectorsWritten = be(page.get() + 24, 8);
    // Bytes follow from the sector size of the capacity step: 1000 sectors of 512 make 512000.
    // With a sector size of 0 the byte total is 0 as well.
    info->bytesWritten = info->logicalSectorsWritten * info->logicalSectorSize;
    info->logicalSectorsRead = be(page.get() + 32, 8);
    info->bytesRead = info->logicalSectorsRead * info->logicalSectorSize;
}

// True when the page was read.
bool informational_Exceptions(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 11);
    if (!read_Page(device, page, LP_INFORMATIONAL_EXCEPTIONS, 0, 0))
    {
        info->smartStatus = 2;
        return false;
    }
    // A nonzero additional sense code means the drive reports an exception or a predicted failure:
    // 1 for that, 0 for none.
    info->smartStatus = page[8] != 0 ? 1 : 0;
    // The temperature here is a fallback. It is taken when no temperature page has given one, and
    // a 0 is not taken as a reading.
    if (!info->temperature.currentValid && page[10] != 0)
    {
        info->temperature.currentValid = true;
        info->temperature.current = page[10];
    }
    return true;
}

void maker_Endurance(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 12);
    // The counter is in millionths of the whole: 25000 / 1000000 * 100 gives 2.5 percent. It
    // replaces a value the solid state media page may have set before.
    if (read_Page(device, page, LP_MAKER_ENDURANCE, 0, 0x8004))
        info->percentageUsed = static_cast<double>(be(page.get() + 8, 4)) / 1000000.0 * 100.0;
}

void maker_Reliability(tDevice* device, sasSataDeviceInformation* info)
{
    health::commandBuffer page(device, 76);
    if (!read_Page(device, page, LP_MAKER_RELIABILITY, SP_MAKER_KILN, 0))
        return;
    // Bytes 4 to 11 are read as one number. The top two bits must both be set and the last six
    // bytes must spell the signature; the 14 bits between them are not looked at.
    const uint64_t marker = be(page.get() + 4, 8);
    if ((marker >> 62) == 0x3 && (marker & 0xFFFFFFFFFFFFULL) == KILN_SIGNATURE)
        add_Feature(info, "Kiln Lifetime Counters (KILN)");
}

// The list a drive would offer for its version, in the form of page 00h (subpage form: pairs).
void build_Page_List(const scsiIdentifyInfo* facts, bool subpageForm, uint8_t* list)
{
    // Type 0Eh is absent here because get_SCSI_Log_Data returns for it before a list is built.
    const bool blockDevice = facts->peripheralDeviceType == 0x00 || facts->peripheralDeviceType == 0x14;
    const uint8_t version = facts->version;
    const struct
    {
        uint8_t page, subpage;
        bool wanted;
    } entries[] = {
        {LP_SUPPORTED_PAGES, 0, true},
        {LP_SUPPORTED_PAGES, LP_ALL_SUBPAGES, subpageForm},
        {LP_WRITE_ERRORS, 0, true},
        {LP_READ_ERRORS, 0, true},
        {LP_LOGICAL_BLOCK_PROVISIONING, 0, blockDevice && version > 5},
        {LP_TEMPERATURE, 0, version > 3},
        {LP_TEMPERATURE, SP_ENVIRONMENTAL_REPORTING, subpageForm && version > 6},
        {LP_START_STOP_CYCLES, 0, version > 3},
        {LP_START_STOP_CYCLES, SP_UTILIZATION, subpageForm && version > 6},
        {LP_APPLICATION_CLIENT, 0, version > 3},
        {LP_SELF_TEST_RESULTS, 0, version > 3},
        {LP_SOLID_STATE_MEDIA, 0, blockDevice && version > 5},
        {LP_BACKGROUND_SCAN, 0, blockDevice && version > 5},
        {LP_GENERAL_STATISTICS, 0, version > 5},
        {LP_INFORMATIONAL_EXCEPTIONS, 0, blockDevice && version > 4},
    };
    // Entries start behind the 4-byte header. A version 2 disk in the plain form gets 00 00 00 03
    // 00 02 03h: three pages, one byte each.
    size_t at = 4;
    for (const auto& entry : entries)
    {
        if (!entry.wanted)
            continue;
        list[at++] = entry.page;
        if (subpageForm)
            list[at++] = entry.subpage;
    }
    // The header is filled in like the drive's own, so the loop in get_SCSI_Log_Data can read
    // either list in the same way.
    list[0] = subpageForm ? PAGE_SPF : 0;
    list[1] = subpageForm ? LP_ALL_SUBPAGES : 0;
    list[2] = 0;
    // One byte is enough for the length: 15 entries of two bytes make at most 30.
    list[3] = static_cast<uint8_t>(at - 4);
}

// One listed page; true when it was the informational exceptions page and it was read.
bool visit_Page(tDevice* device, sasSataDeviceInformation* info, uint8_t code, uint8_t subpage)
{
    // The subpage is tested in each case, because a list in subpage form may name the same page
    // code several times.
    switch (code)
    {
    case LP_WRITE_ERRORS:
        if (subpage == 0)
            error_Counter(device, code, &info->bytesWritten, &info->logicalSectorsWritten, info->logicalSectorSize);
        break;
    case LP_READ_ERRORS:
        if (subpage == 0)
            error_Counter(device, code, &info->bytesRead, &info->logicalSectorsRead, info->logicalSectorSize);
        break;
    case LP_TEMPERATURE:
        if (subpage == 0)
            temperature(device, info);
        else if (subpage == SP_ENVIRONMENTAL_REPORTING)
            environmental_Reporting(device, info);
        break;
    case LP_START_STOP_CYCLES:
        if (subpage == 0)
            manufacture_Date(device, info);
        else if (subpage == SP_UTILIZATION)
            utilization(device, info);
        break;
    case LP_APPLICATION_CLIENT:
    {
        // Four bytes fetch just the page header. That the drive answers is all that counts here.
        health::commandBuffer page(device, 4);
        if (subpage == 0 && read_Page(device, page, code, 0, 0))
            add_Feature(info, "Application Client Logging");
        break;
    }
    case LP_SELF_TEST_RESULTS:
        if (subpage == 0)
            self_Test_Results(device, info);
        break;
    case LP_SOLID_STATE_MEDIA:
    {
        health::commandBuffer page(device, 12);
        // Parameter 0001h carries the endurance used as a whole percentage in its last byte, byte
        // 11 of the answer.
        if (subpage == 0 && read_Page(device, page, code, 0, 0x0001))
            info->percentageUsed = page[11];
        break;
    }
    case LP_BACKGROUND_SCAN:
    {
        health::commandBuffer page(device, 19);
        if (subpage == 0 && read_Page(device, page, code, 0, 0))
        {
            // The first parameter starts with the power-on time in minutes, four bytes behind the
            // two headers.
            info->powerOnMinutes = be(page.get() + 8, 4);
            info->powerOnMinutesValid = true;
        }
        break;
    }
    case LP_GENERAL_STATISTICS:
        if (subpage == 0)
            general_Statistics(device, info);
        break;
    case LP_INFORMATIONAL_EXCEPTIONS:
        return subpage == 0 && informational_Exceptions(device, info);
    case LP_MAKER_ENDURANCE:
    {
        const eVornakeFamily family = is_Vornake_Family(device);
        if (family == 2 || family == 32)
            maker_Endurance(device, info);
        break;
    }
    case LP_MAKER_RELIABILITY:
        if (subpage == SP_MAKER_KILN)
            maker_Reliability(device, info);
        break;
    default:
        break;
    }
    return false;
}
} // namespace

eReturnValues get_SCSI_Log_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    // A reference and not a copy: the flag for log pages is tested again after commands have run,
    // and a change made meanwhile must be seen.
    tScsiHacks& hacks = scsi_info::hacks(device);
    // Set before the early returns, so that a drive without log pages reports its status as
    // unknown and not as 0, which stands for good.
    info->smartStatus = 2;
    if (facts->version <= 1 || facts->peripheralDeviceType == 0x0E || hacks.noLogPages)
        return SUCCESS;
    health::commandBuffer list(device, LIST_BYTES);
    if (!list.ok())
        return SUCCESS;
    bool subpageForm = false;
    bool listRead = false;
    if (!hacks.noLogSubpages)
    {
        listRead = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LP_SUPPORTED_PAGES, LP_ALL_SUBPAGES,
                                      0, list.get(), LIST_BYTES) == SUCCESS;
        // Only a successful subpage request makes the entries pairs. A wrong form would make the
        // loop take subpages for page codes.
        subpageForm = listRead;
    }
    if (!listRead)
    {
        // The failed request may have left bytes in the buffer.
        list.zero();
        listRead = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LP_SUPPORTED_PAGES, 0, 0, list.get(),
                                      LIST_BYTES) == SUCCESS;
    }
    if (hacks.noLogPages)
        return NOT_SUPPORTED;
    // An answer of nothing but zeros counts as no list, even when the command succeeded.
    if (!listRead || is_Empty(list.get(), LIST_BYTES))
    {
        // The form is chosen anew here, since the form of the discarded answer says nothing about
        // the list about to be built.
        subpageForm = facts->version > 5;
        list.zero();
        build_Page_List(facts, subpageForm, list.get());
    }

    bool exceptionsRead = false;
    const size_t step = subpageForm ? 2 : 1;
    // The length in bytes 2 and 3 leaves out the 4-byte header. It comes from the drive and is cut
    // to the buffer: a length of 6 gives an end of 10, and pairs at 4, 6 and 8.
    size_t end = static_cast<size_t>(be(list.get() + 2, 2)) + 4;
    if (end > LIST_BYTES)
        end = LIST_BYTES;
    // at + step <= end drops an odd byte at the end of a list of pairs. The flag is tested on
    // every turn so that the loop stops when log pages are switched off on the way.
    for (size_t at = 4; at + step <= end && !hacks.noLogPages; at += step)
    {
        // The upper bits of the byte are flags and not part of the page code.
        const uint8_t code = list[at] & PAGE_CODE_MASK;
        const uint8_t subpage = subpageForm ? list[at + 1] : 0;
        if (visit_Page(device, info, code, subpage))
            exceptionsRead = true;
    }
    // Repeats the rule that the status counts only when the informational exceptions page itself
    // was read.
    info->smartStatus = exceptionsRead ? info->smartStatus : 2;
    return SUCCESS;
}
