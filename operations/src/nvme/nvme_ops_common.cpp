// The drive-type gate, title rules and the Get Features call of the NVMe printers.
#include "nvme/nvme_ops_internal.h"

#include "nvme_cmds.h"
#include "nvme_names.h"
#include "output_sink.h"

namespace nvme_ops
{
namespace
{
constexpr unsigned FEATURE_TITLE_RULE = 45;
} // namespace

eReturnValues nvme_Drive_Check(const tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    return device->driveInfo.driveType == NVME_DRIVE ? SUCCESS : NOT_SUPPORTED;
}

void print_Rule(unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        drev_putchar('=');
    drev_putchar('\n');
}

void print_Feature_Title(const char* title)
{
    drev_printf("%s\n", title);
    print_Rule(FEATURE_TITLE_RULE);
}

eReturnValues get_Feature(tDevice* device, uint8_t featureIdentifier, uint8_t select, uint32_t value, uint32_t* dw0,
                          uint8_t* data, uint32_t dataLength)
{
    nvmeGetFeaturesOptions options = {};
    options.featureIdentifier = featureIdentifier;
    options.featureSelect = select;
    options.featureValue = value;
    options.dataPointer = data;
    options.dataLength = data != nullptr ? dataLength : 0;
    // A controller node has no namespace of its own: ask for all of them.
    options.featureNamespaceId =
        device->driveInfo.namespaceId != 0 ? device->driveInfo.namespaceId : NVME_ALL_NAMESPACES;
    const eReturnValues result = nvme_Get_Features(device, &options);
    if (result == SUCCESS && dw0 != nullptr)
        *dw0 = options.featureValue;
    return result;
}

const char* enabled_Text(bool enabled)
{
    return enabled ? "Enabled" : "Disabled";
}
} // namespace nvme_ops
