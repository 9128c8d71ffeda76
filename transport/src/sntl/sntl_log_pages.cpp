// LOG SENSE: the supported pages and seven log pages built from the NVMe SMART / health, device
// self-test and rotational media logs and the temperature threshold feature.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_logs.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Needed because NVMe SMART counters are 128 bits wide and scaling them by the data unit size must
// not wrap before the result is held at 64 bits. The __extension__ keyword keeps pedantic builds
// from complaining about the non-standard type.
__extension__ typedef unsigned __int128 uint128;

constexpr uint8_t LOG_SENSE_BYTE1_REFUSED = 0xFE; // PPC and reserved; SP is ignored
constexpr size_t LOG_SENSE_PAGE = 2;
constexpr size_t LOG_SENSE_SUBPAGE = 3;
constexpr size_t LOG_SENSE_RESERVED = 4;
constexpr size_t LOG_SENSE_PARAMETER_POINTER = 5;
constexpr size_t LOG_SENSE_ALLOCATION_LENGTH = 7;
// Bit pointer for the page code, which sits below the two page control bits of CDB byte 2, so its
// highest bit is 5.
constexpr uint8_t PAGE_CODE_BIT = 5;
// Bit pointer for fields that start at the top of their byte; for a multi-byte field it goes with
// the first byte.
constexpr uint8_t FIELD_BIT = 7;

// Both the page header and each parameter header take four bytes, so this one constant serves for
// both.
constexpr size_t LOG_HEADER_BYTES = 4;
constexpr uint8_t PARAMETER_BINARY = 0x03;     // control byte: binary list format
// The binary list format of 03h with bit 5 also set.
constexpr uint8_t PARAMETER_IE_CONTROL = 0x23; // informational exceptions parameter

// A parameter header: code, control byte, length.
void parameter(uint8_t* at, uint16_t code, uint8_t control, uint8_t length)
{
    // The length counts only the value bytes after this header, so the whole parameter takes
    // length + 4 bytes of the page.
    put_Be(at, code, 2);
    at[2] = control;
    at[3] = length;
}

// Writes the header of a page without subpages. The page length excludes these four bytes: a
// 16-byte page is announced as 12. The supported pages list writes its own header because it may
// carry a subpage code.
void page_Header(uint8_t* page, uint8_t pageCode, uint16_t pageLength)
{
    page[0] = pageCode;
    page[1] = 0;
    put_Be(&page[2], pageLength, 2);
}

// The lowest parameter code the host wants. Each builder refuses a pointer above its highest code;
// the pages with several parameters leave out those below it.
uint16_t parameter_Pointer(const scsiIoContext* scsiIoCtx)
{
    return sntl_Get_Be16(&scsiIoCtx->cdb[LOG_SENSE_PARAMETER_POINTER]);
}

// Cutting the page short is not an error: the header still carries the length the builder gave it,
// so the host can see that there was more. An allocation length of 0 copies nothing and still
// succeeds.
eReturnValues copy_Page(scsiIoContext* scsiIoCtx, const uint8_t* page, uint32_t length)
{
    (void)sntl_Copy_To_Data(scsiIoCtx, page, length, sntl_Get_Be16(&scsiIoCtx->cdb[LOG_SENSE_ALLOCATION_LENGTH]));
    return SUCCESS;
}

// The field pointer names CDB byte 5, bit 7, the top of the two-byte parameter pointer.
eReturnValues refuse_Parameter_Pointer(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Invalid_Field(device, scsiIoCtx, true, LOG_SENSE_PARAMETER_POINTER, FIELD_BIT);
    return NOT_SUPPORTED;
}

// SMART / health information, of the namespace when the controller keeps it per namespace.
eReturnValues read_Smart_Log(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t* log512)
{
    const bool perNamespace = (sntl_Controller_Data(device)[NVME_IDC_LPA] & NVME_LPA_SMART_PER_NAMESPACE) != 0;
    const uint32_t nsid = perNamespace ? device->driveInfo.namespaceId : NVME_ALL_NAMESPACES;
    const eReturnValues result = nvme_Get_SMART_Log_Page(device, nsid, log512, NVME_SMART_LOG_BYTES);
    if (result != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    }
    return result;
}

// The field is little-endian and is in kelvin; callers convert it before it goes into a SCSI page.
uint16_t composite_Temperature(const uint8_t* smart)
{
    return static_cast<uint16_t>(get_Le(&smart[NVME_SMART_COMPOSITE_TEMPERATURE], 2));
}

// The start of a page made from the SMART / health log: the parameter pointer check, the log
// read, the page header and the header of its one parameter at byte 4.
eReturnValues start_Smart_Page(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t mostPointer, uint8_t* smart,
                               uint8_t* page, uint8_t pageCode, uint16_t parameterCode, uint8_t control,
                               uint8_t valueBytes)
{
    if (parameter_Pointer(scsiIoCtx) > mostPointer)
    {
        return refuse_Parameter_Pointer(device, scsiIoCtx);
    }
    if (read_Smart_Log(device, scsiIoCtx, smart) != SUCCESS)
    {
        return FAILURE;
    }
    // The page length covers the parameter header and its value. With 4 value bytes it is 8, for a
    // page of 12 bytes in all.
    page_Header(page, pageCode, LOG_HEADER_BYTES + valueBytes);
    parameter(&page[LOG_HEADER_BYTES], parameterCode, control, valueBytes);
    return SUCCESS;
}

// The low half comes first in the log. The cast has to come before the shift, as moving a 64-bit
// value by 64 bits is undefined.
uint128 counter_128(const uint8_t* counter)
{
    return static_cast<uint128>(get_Le(counter + 8, 8)) << 64 | get_Le(counter, 8);
}

// Data units (thousands of 512-byte units) as logical blocks, saturated to 64 bits.
uint64_t data_Units_To_Blocks(const uint8_t* counter, uint32_t blockSize)
{
    // Without a block size there is nothing to divide by, so the count is reported as 0.
    if (blockSize == 0)
    {
        return 0;
    }
    const uint128 units = counter_128(counter);
    // The largest count whose product with the unit size still fits 128 bits; anything above would
    // wrap to a small number, so it saturates instead.
    const uint128 mostUnits = ~static_cast<uint128>(0) / NVME_DATA_UNIT_BYTES;
    if (units > mostUnits)
    {
        return UINT64_MAX;
    }
    // Multiplying first keeps the precision, and the division rounds down. Three units on a drive
    // with 4096-byte blocks are 1,536,000 bytes, giving 375 blocks.
    const uint128 blocks = units * NVME_DATA_UNIT_BYTES / blockSize;
    return blocks > UINT64_MAX ? UINT64_MAX : static_cast<uint64_t>(blocks);
}

// The SCSI self-test result of an NVMe device self-test result: aborts read as aborts, failures
// as failures.
uint8_t scsi_Self_Test_Result(uint8_t nvmeResult)
{
    static const uint8_t BY_NVME_RESULT[16] = {
        0x0,                     // no error
        0x1,                     // aborted by a Device Self-test command
        0x2,                     // aborted by a controller reset
        0x2,                     // aborted by a namespace removal
        0x2,                     // aborted by a Format NVM command
        0x3,                     // fatal or unknown test error
        0x4,                     // failed, segment unknown
        0x7,                     // failed segments: the segment number says which
        0x2,                     // aborted for an unknown reason
        0x2,                     // aborted by a Sanitize operation
        0x3, 0x3, 0x3, 0x3, 0x3, // reserved
        0x0,                     // entry not used
    };
    // The mask drops the self-test code in the upper half of a status byte and keeps the index
    // inside the 16 entries.
    return BY_NVME_RESULT[nvmeResult & NVME_SELF_TEST_RESULT_MASK];
}

// Writes sense key, ASC and ASCQ to three bytes at `sense`. A result of 0 leaves them as they are,
// so the caller must have zeroed them. Results 6 and 7 become HARDWARE ERROR, 1 to 5, 8 and 9
// ABORTED COMMAND, and Ah upward gets the no-error key while keeping the diagnostic ASC.
void self_Test_Sense(uint8_t nvmeResult, uint8_t* sense)
{
    constexpr uint8_t FIRST_HARDWARE = 6;
    constexpr uint8_t LAST_HARDWARE = 7;
    constexpr uint8_t FIRST_RESERVED = 0x0A;
    if (nvmeResult == 0)
    {
        return;
    }
    if (nvmeResult >= FIRST_RESERVED)
    {
        sense[0] = SENSE_KEY_NO_ERROR;
    }
    else if (nvmeResult >= FIRST_HARDWARE && nvmeResult <= LAST_HARDWARE)
    {
        sense[0] = SENSE_KEY_HARDWARE_ERROR;
    }
    else
    {
        sense[0] = SENSE_KEY_ABORTED_COMMAND;
    }
    sense[1] = ASC_DIAGNOSTIC_FAILURE;
    // The NVMe result is added to the base, so the ASCQ tells apart results that share a sense
    // key.
    sense[2] = static_cast<uint8_t>(ASCQ_DIAGNOSTIC_COMPONENT_BASE + nvmeResult);
}

// The pages this drive has, in the order of the supported pages list.
struct PageEntry
{
    uint8_t page;
    uint8_t subpage;
};

// Writes up to nine entries, which `pages` must have room for, and returns how many. The
// rotational test may send commands to the drive; if it fails, the start-stop page is simply left
// out. The self-test page depends on the controller's optional command support. A page added here
// also needs a case in sntl_Translate_SCSI_Log_Sense_Command, or the host is offered a page that
// is refused.
size_t supported_Pages(tDevice* device, PageEntry* pages)
{
    eReturnValues logResult = SUCCESS;
    const bool rotational = sntl_Rotational_Media_Log_Listed(device, &logResult);
    size_t count = 0;
    pages[count++] = {LP_SUPPORTED_PAGES, 0};
    pages[count++] = {LP_SUPPORTED_PAGES, LP_ALL_SUBPAGES};
    pages[count++] = {LP_TEMPERATURE, 0};
    if (rotational)
    {
        pages[count++] = {LP_START_STOP_CYCLE_COUNTER, 0};
    }
    if (sntl_Oacs(device) & NVME_OACS_SELF_TEST)
    {
        pages[count++] = {LP_SELF_TEST_RESULTS, 0};
    }
    pages[count++] = {LP_SOLID_STATE_MEDIA, 0};
    pages[count++] = {LP_BACKGROUND_SCAN_RESULTS, 0};
    pages[count++] = {LP_GENERAL_STATISTICS_AND_PERFORMANCE, 0};
    pages[count++] = {LP_INFORMATIONAL_EXCEPTIONS, 0};
    return count;
}
} // namespace

// Builds the list in one of two shapes, chosen by the subpage code: page and subpage pairs for
// FFh, single page codes otherwise. With all nine entries the first takes 18 bytes, the second 8,
// since the entry for page 0 with subpage FFh is skipped there.
eReturnValues sntl_Translate_Supported_Log_Pages(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t MOST_BYTES = 512;
    PageEntry pages[16] = {};
    const size_t count = supported_Pages(device, pages);
    const bool withSubpages = scsiIoCtx->cdb[LOG_SENSE_SUBPAGE] == LP_ALL_SUBPAGES;
    uint8_t data[MOST_BYTES] = {};
    size_t offset = LOG_HEADER_BYTES;
    for (size_t i = 0; i < count; ++i)
    {
        if (withSubpages)
        {
            data[offset++] = pages[i].page;
            data[offset++] = pages[i].subpage;
        }
        else if (pages[i].subpage == 0)
        {
            data[offset++] = pages[i].page;
        }
    }
    // In the list with subpages the SPF bit in byte 0 tells the host that byte 1 holds a subpage
    // code.
    data[0] = withSubpages ? static_cast<uint8_t>(LP_SUPPORTED_PAGES | PAGE_SPF) : LP_SUPPORTED_PAGES;
    data[1] = withSubpages ? LP_ALL_SUBPAGES : 0;
    put_Be(&data[2], offset - LOG_HEADER_BYTES, 2);
    // The drive's answers to the rotational media test are not this command's outcome.
    sntl_Set_No_Sense(device, scsiIoCtx);
    return copy_Page(scsiIoCtx, data, static_cast<uint32_t>(offset));
}

// Builds up to two parameters, the current temperature from the SMART log and the reference
// temperature from the threshold feature. A pointer of 0 gives both, a pointer of 1 only the
// reference and saves the SMART read.
eReturnValues sntl_Translate_Temperature_Log_0x0D(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 16;
    constexpr uint16_t TEMPERATURE = 0x0000;
    constexpr uint16_t REFERENCE_TEMPERATURE = 0x0001;
    constexpr uint8_t VALUE_BYTES = 2;
    constexpr uint16_t THRESHOLD_MASK = 0xFFFF; // TMPTH, bits 15:0
    const uint16_t pointer = parameter_Pointer(scsiIoCtx);
    if (pointer > REFERENCE_TEMPERATURE)
    {
        return refuse_Parameter_Pointer(device, scsiIoCtx);
    }
    uint8_t data[PAGE_BYTES] = {};
    size_t offset = LOG_HEADER_BYTES;
    if (pointer == TEMPERATURE)
    {
        uint8_t smart[NVME_SMART_LOG_BYTES] = {};
        const eReturnValues result = read_Smart_Log(device, scsiIoCtx, smart);
        if (result != SUCCESS)
        {
            return FAILURE;
        }
        parameter(&data[offset], TEMPERATURE, PARAMETER_BINARY, VALUE_BYTES);
        // The value has two bytes after the four of the header; the first stays 0 and the second
        // holds the temperature.
        data[offset + 5] = sntl_Kelvin_To_Scsi_Celsius(composite_Temperature(smart));
        offset += LOG_HEADER_BYTES + VALUE_BYTES;
    }
    nvmeGetFeaturesOptions options = {};
    // Asks for the threshold in force now, not the default or the saved one.
    options.featureSelect = NVME_FEATURE_SELECT_CURRENT;
    options.featureIdentifier = NVME_FEATURE_TEMPERATURE_THRESHOLD;
    if (nvme_Get_Features(device, &options) != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return FAILURE;
    }
    parameter(&data[offset], REFERENCE_TEMPERATURE, PARAMETER_BINARY, VALUE_BYTES);
    // The upper half of the feature value does not belong to the temperature and is masked off
    // before the conversion.
    data[offset + 5] = sntl_Kelvin_To_Scsi_Celsius(static_cast<uint16_t>(options.featureValue & THRESHOLD_MASK));
    offset += LOG_HEADER_BYTES + VALUE_BYTES;
    // The header is written last because the length depends on which parameters were added: 12 for
    // both, 6 for the reference alone.
    page_Header(data, LP_TEMPERATURE, static_cast<uint16_t>(offset - LOG_HEADER_BYTES));
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Serves spin-up and head load counts from the rotational media log, which is read only once the
// supported log pages list names it. Pointers 0 to 4 give both parameters (20 bytes), 5 and 6 only
// the load count (12 bytes).
eReturnValues sntl_Translate_Start_Stop_Cycle_Log_0x0E(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 20;
    constexpr uint16_t START_STOP_CYCLES = 0x0004;
    constexpr uint16_t LOAD_UNLOAD_CYCLES = 0x0006;
    constexpr uint8_t VALUE_BYTES = 4;
    const uint16_t pointer = parameter_Pointer(scsiIoCtx);
    if (pointer > LOAD_UNLOAD_CYCLES)
    {
        return refuse_Parameter_Pointer(device, scsiIoCtx);
    }
    uint8_t data[PAGE_BYTES] = {};
    // An empty page with length 0 is prepared first, because several failing paths below still
    // hand the buffer to the host.
    page_Header(data, LP_START_STOP_CYCLE_COUNTER, 0);
    eReturnValues logResult = SUCCESS;
    const bool listed = sntl_Rotational_Media_Log_Listed(device, &logResult);
    // False has two meanings, told apart by `logResult`: the test itself failed, or it ran and the
    // drive does not list the log. Only the second is reported as an invalid field.
    if (!listed)
    {
        if (logResult == MEMORY_FAILURE)
        {
            return MEMORY_FAILURE;
        }
        if (logResult != SUCCESS)
        {
            sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
            (void)copy_Page(scsiIoCtx, data, PAGE_BYTES);
            return FAILURE;
        }
        sntl_Invalid_Field(device, scsiIoCtx, true, LOG_SENSE_SUBPAGE, FIELD_BIT);
        (void)copy_Page(scsiIoCtx, data, PAGE_BYTES);
        return NOT_SUPPORTED;
    }
    uint8_t log[NVME_ROTATIONAL_MEDIA_LOG_BYTES] = {};
    if (sntl_Read_Rotational_Media_Log(device, log) != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        (void)copy_Page(scsiIoCtx, data, PAGE_BYTES);
        return FAILURE;
    }
    size_t offset = LOG_HEADER_BYTES;
    if (pointer <= START_STOP_CYCLES)
    {
        parameter(&data[offset], START_STOP_CYCLES, PARAMETER_BINARY, VALUE_BYTES);
        put_Be32(&data[offset + 4], get_Le32(&log[NVME_ROTATIONAL_SPINUP_COUNT]));
        offset += LOG_HEADER_BYTES + VALUE_BYTES;
    }
    parameter(&data[offset], LOAD_UNLOAD_CYCLES, PARAMETER_BINARY, VALUE_BYTES);
    put_Be32(&data[offset + 4], get_Le32(&log[NVME_ROTATIONAL_LOAD_COUNT]));
    offset += LOG_HEADER_BYTES + VALUE_BYTES;
    page_Header(data, LP_START_STOP_CYCLE_COUNTER, static_cast<uint16_t>(offset - LOG_HEADER_BYTES));
    // The log 00h read of the test is not this command's outcome.
    sntl_Set_No_Sense(device, scsiIoCtx);
    return copy_Page(scsiIoCtx, data, static_cast<uint32_t>(offset));
}

// Turns the NVMe self-test log into SCSI parameters 1 to 20, where parameter n is made from result
// entry n - 1. The drive's order of entries is kept.
eReturnValues sntl_Translate_Self_Test_Results_Log_0x10(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint16_t PARAMETER_COUNT = 20;
    constexpr uint8_t PARAMETER_BYTES = 20;
    constexpr uint8_t VALUE_BYTES = 0x10;
    constexpr uint32_t PAGE_BYTES = LOG_HEADER_BYTES + PARAMETER_COUNT * PARAMETER_BYTES;
    constexpr uint8_t SELF_TEST_CODE_SHIFT = 5;
    constexpr uint8_t SCSI_BACKGROUND_SHORT = 1;
    constexpr uint8_t SCSI_BACKGROUND_EXTENDED = 2;
    uint16_t pointer = parameter_Pointer(scsiIoCtx);
    if (pointer > PARAMETER_COUNT)
    {
        return refuse_Parameter_Pointer(device, scsiIoCtx);
    }
    // Parameter codes start at 1 here, and the loop uses code - 1 as an index, so 0 would point
    // before the first result.
    if (pointer == 0)
    {
        pointer = 1;
    }
    uint8_t data[PAGE_BYTES] = {};
    page_Header(data, LP_SELF_TEST_RESULTS, PARAMETER_COUNT * PARAMETER_BYTES);
    uint8_t log[NVME_SELF_TEST_LOG_BYTES] = {};
    nvmeGetLogPageOptions options = {};
    options.nsid = NVME_ALL_NAMESPACES;
    options.dataPointer = log;
    options.dataLength = NVME_SELF_TEST_LOG_BYTES;
    options.logIdentifier = NVME_LOG_DEV_SELF_TEST_ID;
    // Keeps an asynchronous event tied to this log pending, so that serving a SCSI host does not
    // consume it.
    options.retainAsynchronousEvent = 1;
    if (nvme_Get_Log_Page(device, &options) != SUCCESS)
    {
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return FAILURE;
    }
    for (uint16_t code = pointer; code <= PARAMETER_COUNT; ++code)
    {
        // The output position counts from the pointer, the log position from the first result.
        // With pointer 3, code 5 is written at byte 4 + 2 * 20 = 44 and read from entry 4.
        uint8_t* out = &data[LOG_HEADER_BYTES + static_cast<size_t>(code - pointer) * PARAMETER_BYTES];
        parameter(out, code, PARAMETER_BINARY, VALUE_BYTES);
        const uint8_t* entry =
            &log[NVME_SELF_TEST_FIRST_RESULT + static_cast<size_t>(code - 1) * NVME_SELF_TEST_RESULT_BYTES];
        const uint8_t status = entry[NVME_SELF_TEST_ENTRY_STATUS];
        const uint8_t result = status & NVME_SELF_TEST_RESULT_MASK;
        // An unused entry keeps its parameter header with a value of all zeros, so the parameters
        // after it stay at their places.
        if (result == NVME_SELF_TEST_RESULT_UNUSED)
        {
            continue;
        }
        const uint8_t nvmeCode = static_cast<uint8_t>(status >> 4);
        // Test codes other than short and extended have no counterpart here and are reported as 0.
        const uint8_t scsiCode = nvmeCode == NVME_SELF_TEST_CODE_SHORT      ? SCSI_BACKGROUND_SHORT
                                 : nvmeCode == NVME_SELF_TEST_CODE_EXTENDED ? SCSI_BACKGROUND_EXTENDED
                                                                            : 0;
        // The test code goes into the top three bits, the result into the low ones. A short test
        // (code 1) that ended with result 7 gives 1 << 5 | 7 = 27h.
        out[4] = static_cast<uint8_t>(scsiCode << SELF_TEST_CODE_SHIFT | scsi_Self_Test_Result(result));
        out[5] = entry[NVME_SELF_TEST_ENTRY_SEGMENT];
        const uint64_t hours = get_Le(&entry[NVME_SELF_TEST_ENTRY_POWER_ON_HOURS], 8);
        // The SCSI field has only 16 bits, so 70,000 hours are reported as FFFFh instead of
        // wrapping to 4,464.
        put_Be(&out[6], hours > UINT16_MAX ? UINT16_MAX : hours, 2);
        if (entry[NVME_SELF_TEST_ENTRY_VALID] & NVME_SELF_TEST_FAILING_LBA_VALID)
        {
            put_Be(&out[8], get_Le(&entry[NVME_SELF_TEST_ENTRY_FAILING_LBA], 8), 8);
        }
        else
        {
            // All ones mark that no failing address is known; zero would read as a failure at LBA
            // 0.
            std::memset(&out[8], 0xFF, 8);
        }
        self_Test_Sense(result, &out[16]);
    }
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Reports the percentage of rated endurance used. The byte is copied as it is into the last byte
// of the four-byte value, the ones before it staying 0.
eReturnValues sntl_Translate_Solid_State_Media_Log_0x11(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 12;
    constexpr uint16_t PERCENTAGE_USED = 0x0001;
    constexpr uint8_t VALUE_BYTES = 4;
    uint8_t smart[NVME_SMART_LOG_BYTES] = {};
    uint8_t data[PAGE_BYTES] = {};
    const eReturnValues started =
        start_Smart_Page(device, scsiIoCtx, PERCENTAGE_USED, smart, data, LP_SOLID_STATE_MEDIA, PERCENTAGE_USED,
                         PARAMETER_BINARY, VALUE_BYTES);
    if (started != SUCCESS)
    {
        return started;
    }
    data[11] = smart[NVME_SMART_PERCENTAGE_USED];
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Only the power-on time is filled in; the other scan status fields stay 0.
eReturnValues sntl_Translate_Background_Scan_Results_Log_0x15(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 20;
    constexpr uint16_t SCAN_STATUS = 0x0000;
    constexpr uint8_t VALUE_BYTES = 0x0C;
    constexpr uint64_t MINUTES_PER_HOUR = 60;
    uint8_t smart[NVME_SMART_LOG_BYTES] = {};
    uint8_t data[PAGE_BYTES] = {};
    const eReturnValues started =
        start_Smart_Page(device, scsiIoCtx, SCAN_STATUS, smart, data, LP_BACKGROUND_SCAN_RESULTS, SCAN_STATUS,
                         PARAMETER_BINARY, VALUE_BYTES);
    if (started != SUCCESS)
    {
        return started;
    }
    // Accumulated power-on minutes, held at the largest value the field takes.
    const uint64_t hours = sntl_Counter_64(&smart[NVME_SMART_POWER_ON_HOURS]);
    // Comparing before multiplying avoids an overflow. The limit is 71,582,788 hours, which gives
    // 4,294,967,280 minutes and still fits; one hour more would not.
    const uint64_t minutes = hours > UINT32_MAX / MINUTES_PER_HOUR ? UINT32_MAX : hours * MINUTES_PER_HOUR;
    put_Be32(&data[8], static_cast<uint32_t>(minutes));
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Translates the SMART command and data counters into one 64-byte parameter. Command counts are
// only saturated to 64 bits, while data amounts are also converted from NVMe units to logical
// blocks.
eReturnValues sntl_Translate_General_Statistics_And_Performance_Log_0x19(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 72;
    constexpr uint16_t GENERAL_ACCESS = 0x0001;
    constexpr uint8_t VALUE_BYTES = 0x40;
    uint8_t smart[NVME_SMART_LOG_BYTES] = {};
    uint8_t data[PAGE_BYTES] = {};
    const eReturnValues started =
        start_Smart_Page(device, scsiIoCtx, GENERAL_ACCESS, smart, data, LP_GENERAL_STATISTICS_AND_PERFORMANCE,
                         GENERAL_ACCESS, PARAMETER_BINARY, VALUE_BYTES);
    if (started != SUCCESS)
    {
        return started;
    }
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    put_Be(&data[8], sntl_Counter_64(&smart[NVME_SMART_HOST_READ_COMMANDS]), 8);
    put_Be(&data[16], sntl_Counter_64(&smart[NVME_SMART_HOST_WRITE_COMMANDS]), 8);
    // Written data comes before read data here, the reverse of the command counts above: SCSI
    // counts blocks received, then blocks transmitted.
    put_Be(&data[24], data_Units_To_Blocks(&smart[NVME_SMART_DATA_UNITS_WRITTEN], blockSize), 8);
    put_Be(&data[32], data_Units_To_Blocks(&smart[NVME_SMART_DATA_UNITS_READ], blockSize), 8);
    // Processing intervals and weighted counts are not kept by NVMe: bytes 40-71 stay 0.
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Returns no additional sense in every successful answer, along with the current temperature; the
// SMART log's warnings are not evaluated.
eReturnValues sntl_Translate_Informational_Exceptions_Log_Page_2F(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t PAGE_BYTES = 11;
    constexpr uint16_t GENERAL_EXCEPTION = 0x0000;
    constexpr uint8_t VALUE_BYTES = 3;
    uint8_t smart[NVME_SMART_LOG_BYTES] = {};
    uint8_t data[PAGE_BYTES] = {};
    const eReturnValues started = start_Smart_Page(device, scsiIoCtx, 0, smart, data, LP_INFORMATIONAL_EXCEPTIONS,
                                                   GENERAL_EXCEPTION, PARAMETER_IE_CONTROL, VALUE_BYTES);
    if (started != SUCCESS)
    {
        return started;
    }
    data[8] = ASC_NO_ADDITIONAL_SENSE;
    data[9] = 0;
    data[10] = sntl_Kelvin_To_Scsi_Celsius(composite_Temperature(smart));
    return copy_Page(scsiIoCtx, data, PAGE_BYTES);
}

// Checks the CDB, picks a builder by page code and runs it. The checks run from general to
// specific, and the first failing one decides the field pointer: with both an unknown page and a
// bad subpage, the host is pointed at the page. Each refusal sets its own sense data before
// returning NOT_SUPPORTED.
eReturnValues sntl_Translate_SCSI_Log_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[1] & LOG_SENSE_BYTE1_REFUSED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, LOG_SENSE_BYTE1_REFUSED);
        return NOT_SUPPORTED;
    }
    if (cdb[LOG_SENSE_RESERVED] != 0)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, LOG_SENSE_RESERVED);
        return NOT_SUPPORTED;
    }
    // Only cumulative values can be served, so requests for thresholds or defaults are refused.
    if ((cdb[LOG_SENSE_PAGE] >> SCSI_PAGE_CONTROL_SHIFT) != LOG_PAGE_CONTROL_CUMULATIVE)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, LOG_SENSE_PAGE, FIELD_BIT);
        return NOT_SUPPORTED;
    }
    const uint8_t page = cdb[LOG_SENSE_PAGE] & PAGE_CODE_MASK;
    const uint8_t subpage = cdb[LOG_SENSE_SUBPAGE];
    bool known = true;
    // Stays null for an unknown page; the check of `known` after the switch is what keeps it from
    // being called.
    eReturnValues (*builder)(tDevice*, scsiIoContext*) = nullptr;
    switch (page)
    {
    case LP_SUPPORTED_PAGES:
        builder = sntl_Translate_Supported_Log_Pages;
        break;
    case LP_TEMPERATURE:
        builder = sntl_Translate_Temperature_Log_0x0D;
        break;
    case LP_START_STOP_CYCLE_COUNTER:
        // Decided from the device record, without a command to the drive; the builder then tests
        // for the log itself.
        known = device->driveInfo.mediaType == MEDIA_HDD;
        builder = sntl_Translate_Start_Stop_Cycle_Log_0x0E;
        break;
    case LP_SELF_TEST_RESULTS:
        known = (sntl_Oacs(device) & NVME_OACS_SELF_TEST) != 0;
        builder = sntl_Translate_Self_Test_Results_Log_0x10;
        break;
    case LP_SOLID_STATE_MEDIA:
        builder = sntl_Translate_Solid_State_Media_Log_0x11;
        break;
    case LP_BACKGROUND_SCAN_RESULTS:
        builder = sntl_Translate_Background_Scan_Results_Log_0x15;
        break;
    case LP_GENERAL_STATISTICS_AND_PERFORMANCE:
        builder = sntl_Translate_General_Statistics_And_Performance_Log_0x19;
        break;
    case LP_INFORMATIONAL_EXCEPTIONS:
        builder = sntl_Translate_Informational_Exceptions_Log_Page_2F;
        break;
    default:
        known = false;
        break;
    }
    if (!known)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, LOG_SENSE_PAGE, PAGE_CODE_BIT);
        return NOT_SUPPORTED;
    }
    // Subpage FFh is taken only with page 0, where it selects the list with subpages; a request
    // for all subpages of another page is refused.
    const bool subpageAccepted = subpage == 0 || (page == LP_SUPPORTED_PAGES && subpage == LP_ALL_SUBPAGES);
    if (!subpageAccepted)
    {
        sntl_Invalid_Field(device, scsiIoCtx, true, LOG_SENSE_SUBPAGE, FIELD_BIT);
        return NOT_SUPPORTED;
    }
    if (page == LP_INFORMATIONAL_EXCEPTIONS && parameter_Pointer(scsiIoCtx) != 0)
    {
        return refuse_Parameter_Pointer(device, scsiIoCtx);
    }
    return builder(device, scsiIoCtx);
}
