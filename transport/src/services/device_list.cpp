// Operations on the plain arrays of device records that a scan fills.
#include <cstdlib>
#include <cstring>

#include "device_utils.h"
#include "string_utils.h"

namespace
{
// Removes records from a caller's array in place, keeping the rest contiguous and in order. Two
// records count as duplicates when the later serial number equals or begins with the earlier one:
// "AB12" then "AB12X" match, the reverse order does not, and empty serials match nothing.
// remove_Duplicate_Devices then drops a record only if exactly one of the pair is a CSMI device,
// through remove_Device, which lowers the shared count that both loops read again.
bool serial_Extends(const tDevice& earlier, const tDevice& later)
{
    const char* first = earlier.driveInfo.serialNumber;
    const char* second = later.driveInfo.serialNumber;
    const size_t firstLength = safe_strnlen(first, sizeof(earlier.driveInfo.serialNumber));
    const size_t secondLength = safe_strnlen(second, sizeof(later.driveInfo.serialNumber));
    if (firstLength == 0 || secondLength == 0)
    {
        return false;
    }
    return secondLength >= firstLength && strncmp(first, second, firstLength) == 0;
}
} // namespace

bool is_CSMI_Device(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    return strncmp(device->osInfo.friendlyName, "SCSI", 4) == 0 && device->driveInfo.interfaceType == RAID_INTERFACE &&
           device->raidDevice != nullptr;
}

eReturnValues remove_Device(tDevice* deviceList, uint32_t driveToRemoveIndex, uint32_t* numberOfDevices)
{
    if (deviceList == nullptr || numberOfDevices == nullptr)
    {
        return BAD_PARAMETER;
    }
    const uint32_t count = *numberOfDevices;
    // Also catches an empty list, so count - 1 below can't wrap.
    if (driveToRemoveIndex >= count)
    {
        return FAILURE;
    }
    tDevice* removed = &deviceList[driveToRemoveIndex];
    if (is_CSMI_Device(removed))
    {
        // Must come before the shift, which overwrites this record and would lose the pointer.
        free(removed->raidDevice);
        removed->raidDevice = nullptr;
    }
    // Removing index 1 of 4 copies 2 to 1 and 3 to 2. Slot 3 then still holds the same raidDevice
    // pointer as slot 2, until it is cleared below.
    for (uint32_t index = driveToRemoveIndex; index + 1 < count; ++index)
    {
        deviceList[index] = deviceList[index + 1];
    }
    // memset rather than value-initialization: the identify union and padding must be zero too.
    memset(&deviceList[count - 1], 0, sizeof(tDevice));
    *numberOfDevices = count - 1;
    return SUCCESS;
}

eReturnValues remove_Duplicate_Devices(tDevice* deviceList, uint32_t* numberOfDevices, uint16_t removeHandle)
{
    (void)removeHandle; // reserved
    if (deviceList == nullptr || numberOfDevices == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (*numberOfDevices < 2)
    {
        return UNKNOWN;
    }
    for (uint32_t first = 0; first < *numberOfDevices; ++first)
    {
        uint32_t second = first + 1;
        while (second < *numberOfDevices)
        {
            if (!serial_Extends(deviceList[first], deviceList[second]))
            {
                ++second;
                continue;
            }
            const bool firstIsCsmi = is_CSMI_Device(&deviceList[first]);
            const bool secondIsCsmi = is_CSMI_Device(&deviceList[second]);
            if (secondIsCsmi && !firstIsCsmi)
            {
                remove_Device(deviceList, second, numberOfDevices); // the next record moved into place
            }
            else if (firstIsCsmi && !secondIsCsmi)
            {
                remove_Device(deviceList, first, numberOfDevices);
                second = first + 1; // a different record now sits at first: compare it afresh
            }
            else
            {
                // Both or neither are CSMI devices, so both records stay even though their serials
                // match.
                ++second;
            }
        }
    }
    return SUCCESS;
}
