// drive_report's NVMe printer sections: the error-information, firmware-slot and
// commands-supported-and-effects printers, the feature printers and the controller registers, as
// the library prints them, for compare_nvmeops.py to hold against nvme-cli.
//
//   drive_report nvmeops <namespace node>
//       each section starts with "@@ <name>" and ends with "@@ <name> result=<code>"
#include <cstdio>
#include <cstring>

#include "drive_report_ops.h"
#include "sg_helper.h"
#include "nvme_operations.h"
#include "output_sink.h"

namespace
{
struct featureSection
{
    const char* name;
    uint8_t identifier;
};

const featureSection FEATURES[] = {
    {"feature_1", 0x01},  {"feature_2", 0x02},  {"feature_4", 0x04},  {"feature_5", 0x05},
    {"feature_6", 0x06},  {"feature_7", 0x07},  {"feature_8", 0x08},  {"feature_9", 0x09},
    {"feature_10", 0x0A}, {"feature_11", 0x0B}, {"feature_13", 0x0D},
};

template <typename Call>
void section(const char* name, Call call)
{
    printf("@@ %s\n", name);
    fflush(stdout);
    const eReturnValues result = call();
    drev_flush();
    fflush(stdout);
    printf("@@ %s result=%s\n", name, return_Name(result).c_str());
    fflush(stdout);
}
} // namespace

int run_Nvmeops_Command(const char* node)
{
    static tDevice device;
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    device.verbosity = VERBOSITY_QUIET;
    printf("nvmeops.open=%s\n", return_Name(opened).c_str());
    if (opened != SUCCESS)
        return 1;
    section("error_log", [] { return nvme_Print_ERROR_Log_Page(&device, 0); });
    section("fw_log", [] { return nvme_Print_FWSLOTS_Log_Page(&device); });
    section("effects_log", [] { return nvme_Print_CmdSptEfft_Log_Page(&device); });
    for (const featureSection& feature : FEATURES)
        section(feature.name,
                [&feature] { return nvme_Print_Feature_Details(&device, feature.identifier, NVME_CURRENT_FEAT_SEL); });
    section("regs", [] { return print_Nvme_Ctrl_Regs(&device); });
    close_Device(&device);
    return 0;
}
