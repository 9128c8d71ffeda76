// Until the CSMI RAID layer arrives no record ever holds a CSMI block (nothing opens one), so
// the dump only ever sees the "no CSMI" case; a set-up block prints just its title.
#include "raid/csmi_info.h"

#include <cstddef>
#include <cstring>

#include "output_sink.h"

bool is_CSMI_Device_Info_Valid(const csmiDeviceInfo* info)
{
    if (info == nullptr)
    {
        return false;
    }
    // The block's type is the CSMI layer's own; read the flag as a byte at its fixed place.
    // Read as a byte: any non-zero value counts as set.
    unsigned char valid = 0;
    std::memcpy(&valid, reinterpret_cast<const unsigned char*>(info) + offsetof(csmiDeviceInfoHead, valid),
                sizeof(valid));
    return valid != 0;
}

void print_CSMI_Device_Info(tDevice* device)
{
    if (device == nullptr || !is_CSMI_Device_Info_Valid(device->osInfo.csmiDeviceInfo))
    {
        drev_printf("No CSMI info, not a CSMI supporting device.\n");
        return;
    }
    drev_printf("\n=====CSMI Info=====\n");
}
