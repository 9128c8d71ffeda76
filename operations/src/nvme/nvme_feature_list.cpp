// The table of known feature identifiers, and the raw dword 0 of every feature a drive answers.
#include "nvme_operations.h"

#include "health/health_helpers.h"
#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "output_sink.h"

using namespace nvme_ops;

namespace
{
// Offers two separate listings of NVMe features. The help listing prints a fixed table and needs
// no device, while the other asks a drive for each identifier from 01h to FFh and prints dword 0
// of those that answer. The table does not steer the scan, so changing a row alters the help text
// only. Both frame their output with rules of a fixed width.
constexpr unsigned HELP_RULE = 52;
constexpr unsigned LIST_RULE = 31;

enum featureNeed
{
    NEED_NONE,
    NEED_MANDATORY,
    NEED_OPTIONAL,
};

// One row of the help table. The identifier is text and not a number because some rows cover a
// range, such as "19h-77h".
struct knownFeature
{
    const char* identifier;
    featureNeed need;
    int persistent; // -1 not said, 0 no, 1 yes
    const char* description;
};

// Rows print in the order given here. The 80h-BFh range row therefore stands ahead of the single
// identifiers that fall inside it.
const knownFeature KNOWN_FEATURES[] = {
    {"00h", NEED_NONE, -1, "Reserved"},
    {"01h", NEED_MANDATORY, 0, "Arbitration"},
    {"02h", NEED_MANDATORY, 0, "Power Management"},
    {"03h", NEED_OPTIONAL, 1, "LBA Range Type"},
    {"04h", NEED_MANDATORY, 0, "Temprature Threshold"},
    {"05h", NEED_MANDATORY, 0, "Error Recovery"},
    {"06h", NEED_OPTIONAL, 0, "Volatile Write Cache"},
    {"07h", NEED_MANDATORY, 0, "Number of Queues"},
    {"08h", NEED_MANDATORY, 0, "Interrupt Coalescing"},
    {"09h", NEED_MANDATORY, 0, "Interrupt Vector Configuration"},
    {"0Ah", NEED_MANDATORY, 0, "Write Atomicity Normal"},
    {"0Bh", NEED_MANDATORY, 0, "Asynchronous Event Configuration"},
    {"0Ch", NEED_OPTIONAL, 0, "Autonomous Power State Transition"},
    {"0Dh", NEED_OPTIONAL, 0, "Host Memory Buffer"},
    {"0Eh", NEED_OPTIONAL, 0, "Timestamp"},
    {"0Fh", NEED_MANDATORY, 0, "Keep Alive Timer"},
    {"10h", NEED_OPTIONAL, 1, "Host Controlled Thermal Management"},
    {"11h", NEED_OPTIONAL, 0, "Non-Operational Power State Config"},
    {"12h", NEED_MANDATORY, 1, "Read Recovery Level Config"},
    {"13h", NEED_MANDATORY, 0, "Predicatable Latency Mode Config"},
    {"14h", NEED_MANDATORY, 0, "Predicatable Latency Mode Window"},
    {"15h", NEED_MANDATORY, 0, "LBA Status Information Report Interval"},
    {"16h", NEED_MANDATORY, 0, "Host Behavior Support"},
    {"17h", NEED_OPTIONAL, 1, "Sanitize Config"},
    {"18h", NEED_OPTIONAL, 0, "Endurance Group Event Configuration"},
    {"19h-77h", NEED_NONE, -1, "Reserved          "},
    {"78h-7Fh", NEED_NONE, -1, "Refer to NVMe Management Spec"},
    {"80h-BFh", NEED_NONE, -1, "Command Set Specific (Reserved)"},
    {"80h", NEED_OPTIONAL, 0, "Software Progress Marker (NVM)"},
    {"81h", NEED_OPTIONAL, 0, "Host Identifier (NVM)"},
    {"82h", NEED_OPTIONAL, 0, "Reservation Notification Mask (NVM)"},
    {"83h", NEED_OPTIONAL, 0, "Reservation Persistence (NVM)"},
    {"84h", NEED_OPTIONAL, 0, "Namespace Write Protection Config (NVM)"},
    {"C0h-FFh", NEED_NONE, -1, "Vendor Specific"},
};

// Each result is three characters wide, blanks included, which keeps the tab-separated columns
// after it aligned.
const char* need_Text(featureNeed need)
{
    switch (need)
    {
    case NEED_MANDATORY:
        return " M ";
    case NEED_OPTIONAL:
        return " O ";
    default:
        return "   ";
    }
}

// Each result is twelve characters wide, so a row with nothing to say still fills its column.
const char* persistent_Text(int persistent)
{
    // Has to precede the yes/no choice: -1 is nonzero and would otherwise read as YES.
    if (persistent < 0)
        return "            ";
    return persistent ? "   YES      " : "   NO       ";
}
} // namespace

eReturnValues nvme_Print_Feature_Identifiers_Help(void)
{
    drev_printf("\n");
    print_Rule(HELP_RULE);
    drev_printf(" Feature\t O/M \tPersistent\tDescription\n");
    drev_printf("Identifier\t   \tAcross Power\t      \n");
    drev_printf("          \t   \t  & Reset   \t      \n");
    print_Rule(HELP_RULE);
    // Identifiers are padded to ten characters, the width of the "Identifier" heading, so that
    // short ones and ranges line up.
    for (const knownFeature& feature : KNOWN_FEATURES)
        drev_printf("%-10s\t%s\t%s\t%s\n", feature.identifier, need_Text(feature.need),
                    persistent_Text(feature.persistent), feature.description);
    print_Rule(HELP_RULE);
    drev_printf("NOTE: Some \"Mandatory\" features may not be supported by some drives due to\n");
    drev_printf("      conforming to older specifications from before these features were\n");
    drev_printf("      standardized.\n");
    drev_printf("NOTE: This list is not exhaustive and not an indication of what is supported\n");
    drev_printf("      by a given device. It is simply a list of known feature IDs as of NVMe 1.4\n");
    return SUCCESS;
}

// Sends one Get Features request per identifier, all with the same select value and one shared
// data buffer.
eReturnValues nvme_Print_All_Feature_Identifiers(tDevice* device, uint8_t select)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    health::commandBuffer data(device, FEATURE_DATA_BYTES);
    if (!data.ok())
        return MEMORY_FAILURE;
    drev_printf(" Feature ID\tRaw Value (DWORD 0)\n");
    print_Rule(LIST_RULE);
    bool commandSetBanner = false;
    bool vendorBanner = false;
    // Starts at 1 because 00h is reserved. The counter is wider than the byte it is cast to; an
    // 8-bit counter would wrap from FFh to 0 and never end the loop.
    for (unsigned identifier = 1; identifier <= 0xFF; ++identifier)
    {
        // The buffer is reused, so it is cleared to keep one feature's data from lingering into
        // the next request.
        data.zero();
        uint32_t dw0 = 0;
        // A refused identifier is simply left out of the list, and the scan goes on to the next
        // one.
        if (get_Feature(device, static_cast<uint8_t>(identifier), select, 0, &dw0, data.get(), FEATURE_DATA_BYTES) !=
            SUCCESS)
            continue;
        // Banners are printed lazily, just before the first answering identifier of their range,
        // so a range without answers gets none. Vendor identifiers also exceed the command-set
        // bound and must be tested first.
        if (identifier >= FEATURE_FIRST_VENDOR_SPECIFIC && !vendorBanner)
        {
            drev_printf("---------Vendor Unique---------\n");
            // Setting this also blocks the other banner. Without that, the second vendor
            // identifier would fall through to the branch below and print a command-set banner if
            // none had appeared yet.
            vendorBanner = true;
        }
        else if (identifier >= FEATURE_FIRST_COMMAND_SET_SPECIFIC && !commandSetBanner && !vendorBanner)
        {
            drev_printf("------Command Set Specific-----\n");
            commandSetBanner = true;
        }
        drev_printf("    %02Xh    \t0x%08X\n", identifier, dw0);
    }
    print_Rule(LIST_RULE);
    return UNKNOWN;
}
