// The maker's erasure statistics: ATA log C7h and the vendor parameters of SCSI log page 2Fh.
#include <algorithm>

#include "logs.h"
#include "maker_family.h"
#include "vendor/vornake_stats_internal.h"
#include "vornake_operations.h"

using namespace vendor;

namespace
{
// Log C7h is read whole: its first byte gives the layout version, and that version alone sets how
// many statistics are decoded.
constexpr uint8_t STATISTICS_LOG = 0xC7;
constexpr size_t LOG_VERSION = 0;
// Statistic i starts at byte 16 + 8 * i, so statistic 0 fills bytes 16 to 23 and statistic 3
// begins at byte 40.
constexpr size_t LOG_FIRST_STATISTIC = 16;
constexpr size_t LOG_STATISTIC_BYTES = 8;
constexpr uint8_t LOG_VERSION_1 = 1;
constexpr uint8_t LOG_VERSION_2 = 2;

constexpr uint8_t INFORMATIONAL_EXCEPTIONS_PAGE = 0x2F;
constexpr size_t PAGE_HEADER_BYTES = 4;
constexpr size_t PARAMETER_HEADER_BYTES = 4;
constexpr size_t PARAMETER_LENGTH = 3;
constexpr size_t PARAMETER_COUNT = 4; // from the parameter's start
constexpr size_t PARAMETER_TIME = 8;
// Both end marks are measured from the parameter's start and include its 4 header bytes: a count
// needs a length byte of at least 4, a requested time one of at least 8.
constexpr size_t PARAMETER_COUNT_END = 8; // bytes a count needs
constexpr size_t PARAMETER_TIME_END = 12; // bytes a requested time needs

// Works down from byte 7 to byte 0, so the last byte in memory becomes the most significant. The
// decrement sits in the loop test because an unsigned index can never fall below zero.
uint64_t le64(const uint8_t* bytes)
{
    uint64_t value = 0;
    for (size_t i = 8; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

// The low 32 bits carry the value and the high bits its flags. For example, C000000000000005h
// gives value 5 with supported (bit 63) and valid (bit 62) set, and everything else zero.
vornakeStatistic decode_Qword(uint64_t qword)
{
    vornakeStatistic statistic = {};
    statistic.value = static_cast<uint32_t>(qword);
    statistic.minutes = (qword >> 39) & 1;
    statistic.bits47To40 = static_cast<uint8_t>(qword >> 40);
    statistic.bit61 = (qword >> 61) & 1;
    statistic.valid = (qword >> 62) & 1;
    statistic.supported = (qword >> 63) & 1;
    return statistic;
}

// Both pointers lead into the structure given to statistics_Of, so they live no longer than it
// does. They are either both set or both null, which is why the parser tests count alone.
struct countAndTime
{
    vornakeStatistic* count;
    vornakeStatistic* time;
};

// The count and requested-time statistics a vendor parameter code fills; nulls for other codes.
countAndTime statistics_Of(vornakeSCSIDeviceStatistics& statistics, uint16_t code)
{
    switch (code)
    {
    case 0x0040:
        return {&statistics.sanitizeCryptoErase, &statistics.sanitizeCryptoEraseRequestedTime};
    case 0x0041:
        return {&statistics.sanitizeOverwrite, &statistics.sanitizeOverwriteRequestedTime};
    case 0x0042:
        return {&statistics.sanitizeBlockErase, &statistics.sanitizeBlockEraseRequestedTime};
    case 0x0050:
        return {&statistics.eraseSecurityFileFailures, &statistics.eraseSecurityFileFailuresRequestedTime};
    default:
        return {nullptr, nullptr};
    }
}
} // namespace

namespace vendor
{
bool is_Vornake_Statistics_Drive(const tDevice* device)
{
    return is_Vornake_Family(device) == VORNAKE;
}
} // namespace vendor

// Only asks for the size of the log or page and never reads its contents, so a log with an unknown
// version still counts as supported here.
bool is_Vornake_DeviceStatistics_Supported(tDevice* device)
{
    if (device == nullptr || !is_Vornake_Statistics_Drive(device))
        return false;
    uint32_t size = 0;
    if (device->driveInfo.driveType == ATA_DRIVE)
        return get_ATA_Log_Size(device, STATISTICS_LOG, &size, true, false) == SUCCESS && size > 0;
    if (device->driveInfo.driveType == SCSI_DRIVE)
        return get_SCSI_Log_Size(device, INFORMATIONAL_EXCEPTIONS_PAGE, 0, &size) == SUCCESS && size > 0;
    return false;
}

// A log that can't be sized or read gives NOT_SUPPORTED, the same as a drive without it.
// Statistics the log doesn't reach stay as the caller passed them, so the structure should arrive
// cleared.
eReturnValues get_Vornake_ATA_DeviceStatistics(tDevice* device, vornakeDeviceStatistics* statistics)
{
    if (device == nullptr || statistics == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != ATA_DRIVE || !is_Vornake_Statistics_Drive(device))
        return NOT_SUPPORTED;
    uint32_t size = 0;
    if (get_ATA_Log_Size(device, STATISTICS_LOG, &size, true, false) != SUCCESS || size == 0)
        return NOT_SUPPORTED;
    commandBuffer log(device, size);
    if (!log.ok())
        return MEMORY_FAILURE;
    if (get_ATA_Log(device, STATISTICS_LOG, nullptr, nullptr, true, false, true, log.get(), size, nullptr, 0, 0) !=
        SUCCESS)
        return NOT_SUPPORTED;
    uint32_t count = 0;
    if (log[LOG_VERSION] == LOG_VERSION_1)
        count = VORNAKE_ATA_STATISTICS_V1;
    else if (log[LOG_VERSION] == LOG_VERSION_2)
        count = VORNAKE_ATA_STATISTICS;
    else
        return NOT_SUPPORTED;
    // This is the count the version promises, not the number decoded: a short log can end the loop
    // below earlier.
    statistics->numberOfStatistics = count;
    for (uint32_t i = 0; i < count; ++i)
    {
        const size_t at = LOG_FIRST_STATISTIC + LOG_STATISTIC_BYTES * i;
        // Stops before a statistic that would run past the buffer. With a size of 100, statistic 9
        // ends at byte 96 and is decoded, while statistic 10 would end at 104 and is not.
        if (at + LOG_STATISTIC_BYTES > size)
            break;
        statistics->statistics[i] = decode_Qword(le64(&log[at]));
    }
    return SUCCESS;
}

// Sets statistics only for the parameters it finds and never clears the others, so a cleared
// structure is needed for absent ones to read as not valid.
eReturnValues get_Vornake_SCSI_DeviceStatistics(tDevice* device, vornakeSCSIDeviceStatistics* statistics)
{
    if (device == nullptr || statistics == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != SCSI_DRIVE || !is_Vornake_Statistics_Drive(device))
        return NOT_SUPPORTED;
    uint32_t size = 0;
    if (get_SCSI_Log_Size(device, INFORMATIONAL_EXCEPTIONS_PAGE, 0, &size) != SUCCESS || size == 0)
        return NOT_SUPPORTED;
    commandBuffer page(device, size);
    if (!page.ok())
        return MEMORY_FAILURE;
    if (get_SCSI_Log(device, INFORMATIONAL_EXCEPTIONS_PAGE, 0, nullptr, nullptr, true, page.get(), size, nullptr) !=
        SUCCESS)
        return NOT_SUPPORTED;
    // Only what the page says it holds, and only what was read.
    const size_t end = std::min<size_t>(size, PAGE_HEADER_BYTES + be16(&page[2]));
    // The length byte excludes the header, so a parameter at byte 4 with length 8 is followed by
    // one at byte 16. The header's 4 bytes are added even for length zero, so the walk always
    // moves forward.
    for (size_t at = PAGE_HEADER_BYTES; at + PARAMETER_HEADER_BYTES <= end;
         at += PARAMETER_HEADER_BYTES + page[at + PARAMETER_LENGTH])
    {
        const countAndTime found = statistics_Of(*statistics, be16(&page[at]));
        const size_t parameterEnd = at + PARAMETER_HEADER_BYTES + page[at + PARAMETER_LENGTH];
        // Passes over unknown codes, parameters that run past the end and those too short for a
        // count. The loop step still moves to the next one.
        if (found.count == nullptr || parameterEnd > end || parameterEnd < at + PARAMETER_COUNT_END)
            continue;
        found.count->valid = true;
        found.count->value = be32(&page[at + PARAMETER_COUNT]);
        // A time is taken only beside a nonzero count. With a count of zero it stays not valid,
        // even if the parameter has room for it.
        if (found.count->value != 0 && parameterEnd >= at + PARAMETER_TIME_END)
        {
            found.time->valid = true;
            // The page's times are stored as minutes, so in_Minutes prints them without scaling.
            found.time->minutes = true;
            found.time->value = be32(&page[at + PARAMETER_TIME]);
        }
    }
    return SUCCESS;
}

// Fills only the part of the record that matches the drive type. print_Vornake_DeviceStatistics
// picks its part by the same field, so both need the same device.
eReturnValues get_Vornake_DeviceStatistics(tDevice* device, vornakeDeviceStatisticsRecord* record)
{
    if (device == nullptr || record == nullptr)
        return BAD_PARAMETER;
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return get_Vornake_ATA_DeviceStatistics(device, &record->ata);
    case SCSI_DRIVE:
        return get_Vornake_SCSI_DeviceStatistics(device, &record->scsi);
    default:
        return NOT_SUPPORTED;
    }
}
