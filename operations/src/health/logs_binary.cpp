// One-line pullers that save a standard log of the drive as a binary log file: each is one row
// of what it reads on an ATA drive and on a SCSI drive, handed to the log readers.
#include "health/health_helpers.h"
#include "health/health_names.h"
#include "health/logs_binary_names.h"
#include "health/smart_names.h"
#include "logs.h"

using namespace health;

namespace
{
// Turns each request for a standard drive log into a constant row and lets one function act on it.
// The row names the ATA log, the SCSI page and the file name parts; pull_Row matches it against
// the drive type and calls the fitting reader, which writes under the caller's folder path. A
// drive type the row has no source for gets NOT_SUPPORTED and no command is sent. The self-test
// puller also branches on drive type itself, because NVMe goes through a separate call and the ATA
// choice depends on a capability flag.
const char* const BIN = "bin";

// Tells pull_Row which SCSI reader to call; with none, a SCSI drive gets NOT_SUPPORTED.
enum class scsiSource
{
    none,
    logPage,
    vpdPage,
};

struct ataSource
{
    // Needed as a separate flag because a zero logAddress alone would not tell pull_Row that there
    // is no ATA log.
    bool present;
    uint8_t logAddress;
    bool gpl;
    bool smart;
    // Zero in every row here except the EPC one, which asks for a fixed size.
    uint32_t transferBytes;
};

struct pullerRow
{
    ataSource ata;
    scsiSource scsi;
    // Holds a log page code or a VPD page code, depending on scsi; the subpage counts only for log
    // pages.
    uint8_t scsiPage;
    uint8_t scsiSubpage;
    const char* logName;
    const char* extension;
};

// For rows with only a SCSI source: present is false, so pull_Row skips the ATA branch and the
// zeros are not used.
constexpr ataSource NO_ATA = {false, 0, false, false, 0};

// Checks the device before reading its type, so the pullers that only build a row can pass a null
// device straight through and still return BAD_PARAMETER.
eReturnValues pull_Row(tDevice* device, const pullerRow& row, const char* filePath)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->driveInfo.driveType == ATA_DRIVE && row.ata.present)
    {
        // The false, nullptr and 0 turn off output to a caller's buffer, so the log goes to a
        // file; the closing 0 is the feature value.
        return get_ATA_Log(device, row.ata.logAddress, row.logName, row.extension, row.ata.gpl, row.ata.smart, false,
                           nullptr, 0, filePath, row.ata.transferBytes, 0);
    }
    if (device->driveInfo.driveType == SCSI_DRIVE && row.scsi == scsiSource::logPage)
    {
        return get_SCSI_Log(device, row.scsiPage, row.scsiSubpage, row.logName, row.extension, false, nullptr, 0,
                            filePath);
    }
    if (device->driveInfo.driveType == SCSI_DRIVE && row.scsi == scsiSource::vpdPage)
    {
        return get_SCSI_VPD(device, row.scsiPage, row.logName, row.extension, false, nullptr, 0, filePath);
    }
    // Reached by an NVMe drive, and by an ATA or SCSI drive whose row has no matching source.
    return NOT_SUPPORTED;
}
} // namespace

eReturnValues get_SMART_Extended_Comprehensive_Error_Log(tDevice* device, const char* filePath)
{
    const pullerRow row = {{true, ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR, true, false, 0},
                           scsiSource::none,
                           0,
                           0,
                           "SMART_Ext_Comp_Error_Log",
                           BIN};
    return pull_Row(device, row, filePath);
}

// Both rows are built, but only the one extLog selects is read: the extended log through GPL, the
// short one through SMART.
eReturnValues get_ATA_DST_Log(tDevice* device, bool extLog, const char* filePath)
{
    const pullerRow extended = {{true, ATA_LOG_EXT_SMART_SELF_TEST, true, false, 0},
                                scsiSource::none,
                                0,
                                0,
                                "Ext_SMART_Self_Test_Results",
                                BIN};
    const pullerRow smart = {
        {true, ATA_LOG_SMART_SELF_TEST, false, true, 0}, scsiSource::none, 0, 0, "SMART_Self_Test_Results", BIN};
    return pull_Row(device, extLog ? extended : smart, filePath);
}

eReturnValues get_Pending_Defect_List(tDevice* device, const char* filePath)
{
    const pullerRow row = {{true, ATA_LOG_PENDING_DEFECTS, true, false, 0},
                           scsiSource::logPage,
                           LOG_PAGE_PENDING_DEFECTS,
                           LOG_SUBPAGE_PENDING_DEFECTS,
                           "Pending_Defects",
                           "plst"};
    return pull_Row(device, row, filePath);
}

eReturnValues get_Identify_Device_Data_Log(tDevice* device, const char* filePath)
{
    const pullerRow row = {
        {true, ATA_LOG_IDENTIFY_DEVICE_DATA, true, true, 0}, scsiSource::none, 0, 0, "Identify_Device_Data_Log", BIN};
    return pull_Row(device, row, filePath);
}

eReturnValues get_SATA_Phy_Event_Counters_Log(tDevice* device, const char* filePath)
{
    const pullerRow row = {{true, ATA_LOG_SATA_PHY_EVENT_COUNTERS, true, false, 0},
                           scsiSource::none,
                           0,
                           0,
                           "SATA_Phy_Event_Counters",
                           BIN};
    return pull_Row(device, row, filePath);
}

eReturnValues get_Device_Statistics_Log(tDevice* device, const char* filePath)
{
    const pullerRow row = {{true, ATA_LOG_DEVICE_STATISTICS, true, true, 0},
                           scsiSource::logPage,
                           LOG_PAGE_GENERAL_STATISTICS,
                           0,
                           "Device_Statistics",
                           BIN};
    return pull_Row(device, row, filePath);
}

eReturnValues get_EPC_log(tDevice* device, const char* filePath)
{
    // The same report comes from a log on ATA but from a VPD page on SCSI, so the saved bytes are
    // laid out differently for the two drive types.
    const pullerRow row = {{true, ATA_LOG_POWER_CONDITIONS, true, false, EPC_LOG_TRANSFER_BYTES},
                           scsiSource::vpdPage,
                           VPD_POWER_CONDITION,
                           0,
                           "EPC",
                           "EPC"};
    return pull_Row(device, row, filePath);
}

eReturnValues pull_SCSI_Informational_Exceptions_Log(tDevice* device, const char* filePath)
{
    const pullerRow row = {NO_ATA, scsiSource::logPage,        LP_INFORMATIONAL_EXCEPTIONS,
                           0,      "Informational_Exceptions", BIN};
    return pull_Row(device, row, filePath);
}

// Tests for null itself because it reads driveInfo before pull_Row gets a chance to check.
eReturnValues get_DST_Log(tDevice* device, const char* filePath)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        // A drive with GPL support gives its extended self-test log; one without it gives the
        // SMART log.
        return get_ATA_DST_Log(device, device->driveInfo.ataCapabilityFlags.gplSupported, filePath);
    }
    if (device->driveInfo.driveType == NVME_DRIVE)
    {
        // The NVMe log puller saves to the current folder; it takes no folder path.
        return pull_Supported_NVMe_Logs(device, NVME_LOG_DEVICE_SELF_TEST, LOG_PULL_TO_FILE, 0);
    }
    // ATA and NVMe have returned by now, so this row serves SCSI, and pull_Row refuses the
    // remaining drive types.
    const pullerRow row = {NO_ATA, scsiSource::logPage, LOG_PAGE_SELF_TEST_RESULTS, 0, "Self_Test_Results", BIN};
    return pull_Row(device, row, filePath);
}
