// The Host Memory Buffer feature: the sizes the controller asks for and the buffer the host gave.
#include "nvme_operations.h"

#include "bit_manip.h"
#include "health/health_helpers.h"
#include "memory_safety.h"
#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "output_sink.h"
#include "unit_conversion.h"

using namespace nvme_ops;

namespace
{
// Reports the Host Memory Buffer from two sources: the sizes the controller wants come from its
// identify data, the current setting from a Get Features call. The feature is fetched first, so a
// failure returns before anything is printed. Its dword 0 tells whether the buffer is enabled, and
// the returned attribute data describes the buffer itself.
void print_Size(const char* label, double bytes)
{
    char unitText[4] = {0};
    char* unit = unitText;
    // Both arguments go in by address so that the value and its unit can change together; the
    // print must therefore come after.
    capacity_Unit_Convert(&bytes, &unit);
    drev_printf("%s%0.2f %s\n", label, bytes, unit);
}
} // namespace

eReturnValues nvme_Print_HMB_Feature_Info(tDevice* device, uint8_t select)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    health::commandBuffer attributes(device, FEATURE_DATA_BYTES);
    if (!attributes.ok())
        return MEMORY_FAILURE;
    uint32_t dw0 = 0;
    const eReturnValues result =
        get_Feature(device, FEATURE_HOST_MEMORY_BUFFER, select, 0, &dw0, attributes.get(), FEATURE_DATA_BYTES);
    if (result != SUCCESS)
        return result;
    const uint8_t* identify = device->driveInfo.identifyData.nvmeControllerIdentify;
    print_Feature_Title("\n\tHost Memory Buffer Info");
    // These two figures come from the identify data, so select has no influence on them.
    print_Size("HMB Recommended Size: ", static_cast<double>(get_Le(identify + CTRL_HMPRE, 4)) * HMB_UNIT_BYTES);
    print_Size("HMB Minimum Size: ", static_cast<double>(get_Le(identify + CTRL_HMMIN, 4)) * HMB_UNIT_BYTES);
    drev_printf("Enable Host Memory     :\t%s\n", enabled_Text((dw0 & 0x1) != 0));
    drev_printf("\tHMB Attributes:\n");
    const uint32_t pages = get_Le32(attributes.get() + HMB_HSIZE);
    const size_t pageSize = get_System_Pagesize();
    // The size is reported as a page count, so bytes need the system's page size: 8192 pages of
    // 4096 bytes are 33554432 bytes. Multiplying as double avoids 32-bit wraparound, and a page
    // size of 0 falls back to the bare count.
    if (pageSize != 0)
        print_Size("\t\tBuffer size: ", static_cast<double>(pages) * static_cast<double>(pageSize));
    else
        drev_printf("\t\tBuffer size (memory page size units): %u\n", pages);
    drev_printf("\t\tHost Memory Descriptor List Address: %lXh\n",
                static_cast<unsigned long>(get_Le(attributes.get() + HMB_HMDLA, 8)));
    drev_printf("\t\tMemory descriptor list count: %u\n", get_Le32(attributes.get() + HMB_HMDLEC));
    return SUCCESS;
}
