// The SMART health check by drive type, the NVMe check from the critical warning byte of the
// SMART / Health log, the support question, and the replacement warning.
#include <cstdio>
#include <cstring>

#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "logs.h"
#include "nvme_logs.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
// Room for the 8-byte mode header of the 10-byte command and the 12 bytes of the page behind it.
constexpr uint32_t IE_PAGE_10_BYTES = 20;
// Compared with >, so 10 is the smallest page length byte that counts as support.
constexpr uint8_t IE_PAGE_LENGTH_AT_LEAST = 9;

// The messages of critical-warning bits 0 to 5; bits 6 and 7 have none.
const char* const CRITICAL_WARNING_MESSAGES[] = {
    "Available Spare Space has fallen below the threshold",
    "Temperature is above an over temperature threshold or below an under temperature threshold",
    "NVM subsystem reliability has been degraded due to significant media related errors or an internal error that "
    "degrades reliability",
    "Media has been placed in read only mode",
    "Volatile Memory backup device has failed",
    "Persistent Memory Region has become read-only or unreliable",
};
constexpr unsigned CRITICAL_WARNING_BITS = 8;

// Maps a bit number to its flag by position, so the array order has to stay the bit order of the
// warning byte. The bit is not range checked here: it must be below CRITICAL_WARNING_BITS.
bool* warning_Flag(smartCheckResult* result, unsigned bit)
{
    bool* flags[CRITICAL_WARNING_BITS] = {
        &result->details.nvmeWarning.spareBelowThreshold,  &result->details.nvmeWarning.temperatureOutOfRange,
        &result->details.nvmeWarning.reliabilityDegraded,  &result->details.nvmeWarning.mediaReadOnly,
        &result->details.nvmeWarning.volatileBackupFailed, &result->details.nvmeWarning.persistentMemoryUnreliable,
        &result->details.nvmeWarning.reservedBit6,         &result->details.nvmeWarning.reservedBit7,
    };
    return flags[bit];
}

// Raises one flag per set bit but keeps a single message, which each higher bit overwrites. A
// warning of 05h sets the flags of bits 0 and 2 and leaves the text of bit 2. Flags are only
// raised, never cleared, so the record should come in zeroed.
void record_Critical_Warning(uint8_t warning, smartCheckResult* result)
{
    result->tripKind = SMART_TRIP_NVME_CRITICAL_WARNING;
    result->infoValid = true;
    for (unsigned bit = 0; bit < CRITICAL_WARNING_BITS; ++bit)
    {
        if ((warning & (1u << bit)) == 0)
        {
            continue;
        }
        *warning_Flag(result, bit) = true;
        // Keeps bits 6 and 7 from indexing past the six messages. When only those are set, the
        // flags are raised and the message stays as the caller left it.
        if (bit < sizeof(CRITICAL_WARNING_MESSAGES) / sizeof(CRITICAL_WARNING_MESSAGES[0]))
        {
            snprintf(result->tripMessage, SMART_TRIP_MESSAGE_SIZE, "%s", CRITICAL_WARNING_MESSAGES[bit]);
            result->tripMessageLength = static_cast<uint8_t>(strnlen(result->tripMessage, SMART_TRIP_MESSAGE_SIZE));
        }
    }
}

bool scsi_Check_Supported(tDevice* device)
{
    uint32_t logSize = 0;
    // A log page with content settles the question without the mode page, which is read only when
    // this fails.
    if (get_SCSI_Log_Size(device, LP_INFORMATIONAL_EXCEPTIONS, 0, &logSize) == SUCCESS && logSize > 0)
    {
        return true;
    }
    commandBuffer page(device, IE_PAGE_10_BYTES);
    // The order of the tests matters: the buffer is used only if it was allocated, and its bytes
    // are judged only after a successful read. The mask strips the flag bits that share the byte
    // with the page code.
    return page.ok() &&
           scsi_Mode_Sense_10(device, MP_INFORMATIONAL_EXCEPTIONS, IE_PAGE_10_BYTES, 0, true, false,
                              SCSI_PAGE_CONTROL_CURRENT, page.get()) == SUCCESS &&
           (page[MODE_HEADER_10_BYTES] & PAGE_CODE_MASK) == MP_INFORMATIONAL_EXCEPTIONS &&
           page[MODE_HEADER_10_BYTES + 1] > IE_PAGE_LENGTH_AT_LEAST;
}
} // namespace

eReturnValues run_SMART_Check(tDevice* device, smartCheckResult* result)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return scsi_SMART_Check(device, result);
    case ATA_DRIVE:
        return ata_SMART_Check(device, result);
    case NVME_DRIVE:
        return nvme_SMART_Check(device, result);
    default:
        return UNKNOWN;
    }
}

// Any set bit, reserved ones included, is a FAILURE; there is no warning level as with ATA and
// SCSI drives. A log that cannot be read gives UNKNOWN, so a failed command is not taken for a
// failing drive.
eReturnValues nvme_SMART_Check(tDevice* device, smartCheckResult* result)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer log(device, NVME_SMART_LOG_BYTES);
    if (!log.ok() || nvme_Get_SMART_Log_Page(device, NVME_ALL_NAMESPACES, log.get(), NVME_SMART_LOG_BYTES) != SUCCESS)
    {
        return UNKNOWN;
    }
    const uint8_t warning = log[NVME_SMART_CRITICAL_WARNING];
    if (warning == 0)
    {
        return SUCCESS;
    }
    // The record is optional; the verdict is the same without it.
    if (result != nullptr)
    {
        record_Critical_Warning(warning, result);
    }
    return FAILURE;
}

bool is_SMART_Check_Supported(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return is_SMART_Enabled(device);
    case NVME_DRIVE:
        return true;
    case SCSI_DRIVE:
        return scsi_Check_Supported(device);
    default:
        return false;
    }
}

void print_SMART_Tripped_Message(bool ssd)
{
    drev_printf("WARNING: Immediately back-up your data and replace your\n");
    drev_printf("%s", ssd ? "SSD (Solid State Drive). " : "HDD (Hard Disk Drive). ");
    drev_printf("A failure may be imminent.\n");
}
