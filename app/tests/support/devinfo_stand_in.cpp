// Stands in for the drive-information reader until it is part of the build: the identity only.
#include "deviceinformation.h"

#include "oswrapper.h"

#include <cstdio>

void DeviceInformation::refreshDeviceDetails(tDevice* device, const char* path, uint32_t raidIndex)
{
    driveType = device->driveInfo.driveType;
    snprintf(serialNumber, sizeof(serialNumber), "%s", device->driveInfo.serialNumber);
    snprintf(modelNumber, sizeof(modelNumber), "%s", device->driveInfo.modelNumber);
    snprintf(drivePath, sizeof(drivePath), "%s", path);
    maxLBA = device->driveInfo.maxLba;
    OSWrapper::getDriveOSNumber(device, &osDriveNumber, raidIndex);
}
