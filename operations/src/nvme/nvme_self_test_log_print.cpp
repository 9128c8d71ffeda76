// The device self-test log on the console.
#include "nvme_operations.h"

#include "bit_manip.h"
#include "health/health_helpers.h"
#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "nvme_logs.h"
#include "output_sink.h"

using namespace nvme_ops;

namespace
{
// Reads the device self-test log and prints the current operation with its progress, followed by
// the stored results. The page printer checks the drive, fetches the whole log into one buffer and
// walks a fixed array of result slots, passing those in use to print_Result. That function decodes
// one entry in place, turns its codes into words through a table and a switch, and prints optional
// fields only where the entry marks them valid.
constexpr uint8_t RESULT_FAILED_SEGMENT = 7;

// Indexed by the result code, so the order of the strings is the mapping. The failed-segment text
// must stay at position 7 to agree with RESULT_FAILED_SEGMENT.
const char* const RESULT_TEXTS[] = {
    "Operation completed without error",
    "Operation was aborted by a Device Self-test command",
    "Operation was aborted by a Controller Level Reset",
    "Operation was aborted due to a removal of a namespace from the namespace inventory",
    "Operation was aborted due to the processing of a Format NVM command",
    "A fatal error or unknown test error occurred while the controller was executing the device self-test "
    "operation andthe operation did not complete",
    "Operation completed with a segment that failed and the segment that failed is not known",
    "Operation completed with one or more failed segments and the first segment that failed is indicated in "
    "the SegmentNumber field",
    "Operation was aborted for unknown reason",
};

const char* result_Text(uint8_t result)
{
    // The limit follows the table's size, so a code of 9 or more yields "Reserved" instead of
    // reading past the end.
    return result < sizeof(RESULT_TEXTS) / sizeof(RESULT_TEXTS[0]) ? RESULT_TEXTS[result] : "Reserved";
}

const char* code_Text(uint8_t code)
{
    switch (code)
    {
    case 0x1:
        return "Short device self-test operation";
    case 0x2:
        return "Extended device self-test operation";
    case 0xE:
        return "Vendor specific";
    default:
        return "Reserved";
    }
}

void print_Result(unsigned index, const uint8_t* entry)
{
    // Byte 0 packs two codes: 27h is result 7 in the low half and test code 2, an extended test,
    // in the high half.
    const uint8_t result = entry[0] & 0x0F;
    const uint8_t code = entry[0] >> 4;
    const uint8_t valid = entry[2];
    drev_printf("Result[%u]:\n", index);
    drev_printf("  Test Result                  : %#x %s\n", result, result_Text(result));
    drev_printf("  Test Code                    : %#x %s\n", code, code_Text(code));
    // The segment number in byte 1 has a meaning only for this result.
    if (result == RESULT_FAILED_SEGMENT)
        drev_printf("  Segment number               : %#x\n", entry[1]);
    drev_printf("  Valid Diagnostic Information : %#x\n", valid);
    drev_printf("  Power on hours (POH)         : %#lx\n", static_cast<unsigned long>(get_Le(entry + 4, 8)));
    // Bits 0 to 3 each vouch for one field: namespace, failing LBA, status code type and status
    // code. With 03h only the first two are printed.
    if (valid & 0x1)
        drev_printf("  Namespace Identifier         : %#x\n", get_Le32(entry + 12));
    if (valid & 0x2)
        drev_printf("  Failing LBA                  : %#lx\n", static_cast<unsigned long>(get_Le(entry + 16, 8)));
    if (valid & 0x4)
        drev_printf("  Status Code Type             : %#x\n", entry[24]);
    if (valid & 0x8)
        drev_printf("  Status Code                  : %#x\n", entry[25]);
    drev_printf("  Vendor Specific                      : %x %x\n", entry[26], entry[27]);
}
} // namespace

eReturnValues nvme_Print_DevSelfTest_Log_Page(tDevice* device)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    health::commandBuffer log(device, SELF_TEST_LOG_BYTES);
    if (!log.ok())
        return MEMORY_FAILURE;
    const eReturnValues result = nvme_Get_DevSelfTest_Log_Page(device, log.get(), SELF_TEST_LOG_BYTES);
    if (result != SUCCESS)
        return result;
    drev_printf("Current operation : %#x\n", log[0]);
    drev_printf("Current Completion : %u%%\n", log[1]);
    for (unsigned index = 0; index < SELF_TEST_RESULTS; ++index)
    {
        // The last slot ends at 4 + 28 * 20 = 564, exactly the size of the log. Unused slots are
        // skipped but still counted, so the printed numbers can have gaps.
        const uint8_t* entry = log.get() + SELF_TEST_FIRST_RESULT + SELF_TEST_RESULT_BYTES * index;
        if ((entry[0] & 0x0F) != SELF_TEST_RESULT_UNUSED)
            print_Result(index, entry);
    }
    return SUCCESS;
}
