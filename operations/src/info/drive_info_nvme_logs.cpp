// The logs of the NVMe drive information: SMART / health information and device self-test.
#include <cstring>

#include "bit_manip.h"
#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_nvme_internal.h"
#include "info/drive_info_nvme_names.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "type_conversion.h"

using namespace nvme_info;

namespace
{
// Reads as many bytes as the buffer holds, so the caller picks the log length when it sizes the
// buffer. The log is requested for all namespaces, not just the device's own.
bool read_Log(tDevice* device, uint8_t identifier, const health::commandBuffer& data)
{
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = NVME_ALL_NAMESPACES;
    options.logIdentifier = identifier;
    options.dataPointer = data.get();
    options.dataLength = static_cast<uint32_t>(data.size());
    return nvme_Get_Log_Page(device, &options) == SUCCESS;
}

// Keeps the exact 128-bit counter and a double for arithmetic; field must have 16 readable bytes.
void copy_Counter(uint8_t (&raw)[16], double& value, const uint8_t* field)
{
    memcpy(raw, field, sizeof(raw));
    value = convert_128bit_to_double(raw);
}
} // namespace

void read_NVMe_Self_Test_Log(tDevice* device, nvmeDeviceInformation* info)
{
    health::commandBuffer log(device, LOG_SELF_TEST_BYTES);
    if (!log.ok() || !read_Log(device, LOG_SELF_TEST, log))
        return;
    // Valid means the log was read, not that a test has run: with an unused newest entry the flag
    // stays set and the result fields are left alone.
    info->lastSelfTest.valid = true;
    const uint8_t* newest = log.get() + SELF_TEST_NEWEST;
    // One byte holds both values: 0x21 is test code 2 with result 1.
    const uint8_t result = newest[0] & 0x0F;
    if (result == SELF_TEST_UNUSED)
        return;
    info->lastSelfTest.statusOrResult = result;
    info->lastSelfTest.testCode = static_cast<uint8_t>(newest[0] >> 4);
    info->lastSelfTest.powerOnHours = get_Le(newest + 4, 8);
    // The address counts only if the entry marks it valid; otherwise a fixed marker is stored, so
    // that LBA 0 remains usable as a real failing address.
    info->lastSelfTest.errorLBA = (newest[2] & SELF_TEST_LBA_VALID) ? get_Le(newest + 16, 8) : SELF_TEST_NO_ERROR_LBA;
}

// An unreadable log still returns SUCCESS; callers must look at health.valid.
eReturnValues get_NVMe_Log_Data(tDevice* device, nvmeDeviceInformation* info)
{
    if (device == nullptr || info == nullptr)
        return BAD_PARAMETER;
    health::commandBuffer log(device, LOG_HEALTH_BYTES);
    if (!log.ok() || !read_Log(device, LOG_HEALTH, log))
    {
        // Third state beside 0 for no warning and 1 for a warning: the status could not be read.
        info->health.smartStatus = 2;
        return SUCCESS;
    }
    const uint8_t* page = log.get();
    nvmeHealthInfo& health = info->health;
    health.valid = true;
    // Any warning bit at all sets the status to 1, including the read-only bit picked out below.
    health.smartStatus = page[HEALTH_CRITICAL_WARNING] != 0 ? 1 : 0;
    health.readOnlyMedium = (page[HEALTH_CRITICAL_WARNING] & CRITICAL_WARNING_READ_ONLY) != 0;
    health.compositeTemperatureK = static_cast<uint16_t>(get_Le(page + HEALTH_TEMPERATURE, 2));
    health.availableSpare = page[HEALTH_SPARE];
    health.availableSpareThreshold = page[HEALTH_SPARE_THRESHOLD];
    health.percentageUsed = page[HEALTH_PERCENT_USED];
    copy_Counter(health.dataUnitsRead, health.dataUnitsReadD, page + HEALTH_UNITS_READ);
    copy_Counter(health.dataUnitsWritten, health.dataUnitsWrittenD, page + HEALTH_UNITS_WRITTEN);
    copy_Counter(health.powerOnHours, health.powerOnHoursD, page + HEALTH_POWER_ON_HOURS);
    return SUCCESS;
}
