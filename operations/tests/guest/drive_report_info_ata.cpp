// drive_report's ATA drive-information lines (info.*): the record the operations layer gathers
// for one SATA drive, for the comparison with hdparm -I and smartctl -x.
#include <cstdio>
#include <cstring>
#include <string>

#include "drive_info.h"
#include "drive_report_ops.h"
#include "sg_helper.h"

namespace
{
// Treats a two-dimensional character array as one flat block: entry i starts at i * entrySize and
// is read up to its terminator. Two entries NCQ and TRIM give NCQ|TRIM, and a count of 0 gives an
// empty string.
std::string joined(const char* entries, size_t entrySize, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
    {
        text += i ? "|" : "";
        text += entries + i * entrySize;
    }
    return text;
}

void print_Speed(const interfaceSpeedInfo& speed)
{
    printf("info.speed_kind=%u\n", speed.speedKind);
    if (speed.speedKind == INTERFACE_SPEED_SERIAL)
    {
        printf("info.serial_max=%u\n", speed.serialSpeed.maxSpeed[0]);
        printf("info.serial_negotiated=%u\n", speed.serialSpeed.negotiatedSpeed[0]);
    }
    if (speed.speedKind == INTERFACE_SPEED_PARALLEL)
    {
        // A name without its valid flag is not read; the key is still printed, with an empty
        // value.
        printf("info.parallel_max=%s\n", speed.parallelSpeed.maxNameValid ? speed.parallelSpeed.maxName : "");
        printf("info.parallel_negotiated=%s\n",
               speed.parallelSpeed.negotiatedNameValid ? speed.parallelSpeed.negotiatedName : "");
    }
}
} // namespace

int run_Info_Ata(const char* node)
{
    static tDevice device;
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("info.node=%s\ninfo.open=%s\n", node, return_Name(opened).c_str());
    if (opened != SUCCESS)
        return 1;
    // Static storage starts out zeroed, so fields that the query leaves untouched print as 0 or as
    // empty text. The lines below are printed after a failed query too; info.result and the exit
    // code tell the difference.
    static sasSataDeviceInformation info;
    const eReturnValues result = get_ATA_Drive_Information(&device, &info);
    printf("info.result=%s\n", return_Name(result).c_str());
    printf("info.model=%s\ninfo.serial=%s\ninfo.firmware=%s\n", info.modelNumber, info.serialNumber,
           info.firmwareRevision);
    printf("info.max_lba=%llu\n", static_cast<unsigned long long>(info.maxLBA));
    printf("info.logical_sector_size=%u\ninfo.physical_sector_size=%u\n", info.logicalSectorSize,
           info.physicalSectorSize);
    printf("info.rotation_rate=%u\n", info.rotationRate);
    // Supported, then enabled: 1/0 is a drive that has a write cache but has it switched off.
    printf("info.write_cache=%d/%d\n", info.writeCacheSupported ? 1 : 0, info.writeCacheEnabled ? 1 : 0);
    printf("info.look_ahead=%d/%d\n", info.readLookAheadSupported ? 1 : 0, info.readLookAheadEnabled ? 1 : 0);
    printf("info.smart_status=%u\n", info.smartStatus);
    print_Speed(info.interfaceSpeed);
    // Row 0 is passed as the start of the whole array, so the entry size given must be the array's
    // row length, or every entry after the first would be read from the wrong place.
    printf("info.features=%s\n", joined(info.featuresSupported[0], MAX_FEATURE_LENGTH, info.featureCount).c_str());
    printf("info.specifications=%s\n",
           joined(info.specificationsSupported[0], MAX_SPEC_LENGTH, info.specificationCount).c_str());
    close_Device(&device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}
