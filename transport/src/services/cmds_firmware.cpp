// Firmware download and activation for any drive type: SCSI WRITE BUFFER, ATA DOWNLOAD
// MICROCODE, NVMe Firmware Image Download and Firmware Commit (with the reset that activates a
// committed image).
#include <cstdint>

#include "ata_names.h"
#include "ata_wrappers.h"
#include "cmds.h"
#include "nvme_cmds.h"
#include "nvme_helper.h"
#include "nvme_names.h"
#include "scsi_cmds_format.h"
#include "scsi_names.h"

namespace
{
constexpr uint32_t ATA_MICROCODE_BLOCK_BYTES = 512;
constexpr uint32_t ATA_MICROCODE_MAX_BLOCKS = 0xFFFF;      // count and offset registers are 16 bits
constexpr uint32_t SCSI_WRITE_BUFFER_MAX_FIELD = 0xFFFFFF; // offset and length fields are 24 bits


constexpr uint8_t NVME_COMMIT_REPLACE_ACTIVATE_AT_RESET = 1;
constexpr uint8_t NVME_COMMIT_ACTIVATE_AT_RESET = 2;
constexpr uint8_t NVME_COMMIT_REPLACE_ACTIVATE_NOW = 3;
constexpr uint8_t NVME_COMMIT_ACTION_MAX = 7; // the field is 3 bits wide


bool scsi_Write_Buffer_Mode(eFirmwareDownloadMode mode, uint8_t& scsiMode)
{
    switch (mode)
    {
    case DL_FW_ACTIVATE:
        scsiMode = SCSI_WB_ACTIVATE_DEFERRED_MICROCODE;
        return true;
    case DL_FW_FULL:
        scsiMode = SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE;
        return true;
    case DL_FW_TEMP:
        scsiMode = SCSI_WB_DOWNLOAD_MICROCODE_ACTIVATE;
        return true;
    case DL_FW_SEGMENTED:
        scsiMode = SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE;
        return true;
    case DL_FW_DEFERRED:
        scsiMode = SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER;
        return true;
    case DL_FW_DEFERRED_SELECT_ACTIVATE:
        scsiMode = SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER;
        return true;
    default:
        return false;
    }
}

bool ata_Microcode_Subcommand(eFirmwareDownloadMode mode, uint8_t& subcommand)
{
    switch (mode)
    {
    case DL_FW_ACTIVATE:
        subcommand = ATA_DL_MICROCODE_ACTIVATE;
        return true;
    case DL_FW_FULL:
        subcommand = ATA_DL_MICROCODE_SAVE;
        return true;
    case DL_FW_TEMP:
        subcommand = ATA_DL_MICROCODE_TEMPORARY;
        return true;
    case DL_FW_SEGMENTED:
        subcommand = ATA_DL_MICROCODE_OFFSETS_SAVE;
        return true;
    case DL_FW_DEFERRED:
        subcommand = ATA_DL_MICROCODE_OFFSETS_DEFER;
        return true;
    default:
        return false;
    }
}

eReturnValues scsi_Firmware_Download(tDevice* device, eFirmwareDownloadMode dlMode, uint32_t offset, uint32_t xferLen,
                                     uint8_t* ptrData, uint8_t bufferId, bool firstSegment, bool lastSegment,
                                     uint32_t timeoutSeconds)
{
    uint8_t mode = 0;
    if (!scsi_Write_Buffer_Mode(dlMode, mode))
    {
        return BAD_PARAMETER;
    }
    // The CDB would cut larger values, and the drive would receive another piece of the image.
    if (offset > SCSI_WRITE_BUFFER_MAX_FIELD || xferLen > SCSI_WRITE_BUFFER_MAX_FIELD)
    {
        return BAD_PARAMETER;
    }
    return scsi_Write_Buffer(device, mode, 0, bufferId, offset, xferLen, ptrData, firstSegment, lastSegment,
                             timeoutSeconds);
}

eReturnValues ata_Firmware_Download(tDevice* device, eFirmwareDownloadMode dlMode, uint32_t offset, uint32_t xferLen,
                                    uint8_t* ptrData, bool firstSegment, bool lastSegment, uint32_t timeoutSeconds)
{
    uint8_t subcommand = 0;
    if (!ata_Microcode_Subcommand(dlMode, subcommand))
    {
        return BAD_PARAMETER;
    }
    // The registers count whole 512-byte blocks in 16 bits; anything else would send a cut or
    // misplaced piece of the image.
    if (offset % ATA_MICROCODE_BLOCK_BYTES != 0 || xferLen % ATA_MICROCODE_BLOCK_BYTES != 0 ||
        offset / ATA_MICROCODE_BLOCK_BYTES > ATA_MICROCODE_MAX_BLOCKS ||
        xferLen / ATA_MICROCODE_BLOCK_BYTES > ATA_MICROCODE_MAX_BLOCKS)
    {
        return BAD_PARAMETER;
    }
    return send_ATA_Download_Microcode_Cmd(device, subcommand,
                                           static_cast<uint16_t>(xferLen / ATA_MICROCODE_BLOCK_BYTES),
                                           static_cast<uint16_t>(offset / ATA_MICROCODE_BLOCK_BYTES), ptrData, xferLen,
                                           firstSegment, lastSegment, timeoutSeconds);
}

// What one Firmware Commit asks of the host before the image runs.
struct CommitOutcome
{
    eReturnValues result = SUCCESS;
    bool controllerReset = false;
    bool subsystemReset = false;
    bool resetStatus = false; // the completion itself said a reset is needed
    uint8_t statusCode = 0;
    uint8_t statusCodeType = 0;
};

CommitOutcome nvme_Commit(tDevice* device, uint8_t action, uint8_t slot, uint32_t timeoutSeconds)
{
    CommitOutcome outcome;
    outcome.result = nvme_Firmware_Commit(device, action, slot, timeoutSeconds);
    bool doNotRetry = false;
    bool more = false;
    get_NVMe_Status_Fields_From_DWord(device->driveInfo.lastNvmeStatus, &doNotRetry, &more, &outcome.statusCodeType,
                                      &outcome.statusCode);
    if (outcome.result == SUCCESS &&
        (action == NVME_COMMIT_REPLACE_ACTIVATE_AT_RESET || action == NVME_COMMIT_ACTIVATE_AT_RESET))
    {
        outcome.controllerReset = true;
    }
    if (outcome.statusCodeType == NVME_SCT_COMMAND_SPECIFIC)
    {
        switch (outcome.statusCode)
        {
        case NVME_SC_FIRMWARE_NEEDS_CONVENTIONAL_RESET:
        case NVME_SC_FIRMWARE_NEEDS_CONTROLLER_RESET:
            outcome.controllerReset = true;
            outcome.resetStatus = true;
            break;
        case NVME_SC_FIRMWARE_NEEDS_SUBSYSTEM_RESET:
            outcome.subsystemReset = true;
            outcome.resetStatus = true;
            break;
        case NVME_SC_FIRMWARE_EXCEEDS_MAX_ACTIVATION_TIME:
            outcome.resetStatus = true;
            break;
        default:
            break;
        }
    }
    return outcome;
}

eReturnValues nvme_Firmware_Activate(tDevice* device, uint8_t slot, bool existingImage, uint32_t timeoutSeconds,
                                     bool forceCommitAction, uint8_t commitAction, bool noReset)
{
    if (forceCommitAction && commitAction > NVME_COMMIT_ACTION_MAX)
    {
        return BAD_PARAMETER;
    }
    const uint8_t atResetAction = existingImage ? NVME_COMMIT_ACTIVATE_AT_RESET : NVME_COMMIT_REPLACE_ACTIVATE_AT_RESET;
    uint8_t action = commitAction;
    if (!forceCommitAction)
    {
        const uint8_t frmw = device->driveInfo.identifyData.nvmeControllerIdentify[NVME_IDC_FRMW];
        action = (frmw & NVME_FRMW_ACTIVATE_WITHOUT_RESET) != 0 ? NVME_COMMIT_REPLACE_ACTIVATE_NOW : atResetAction;
    }
    CommitOutcome outcome = nvme_Commit(device, action, slot, timeoutSeconds);
    if (outcome.statusCodeType == NVME_SCT_COMMAND_SPECIFIC &&
        outcome.statusCode == NVME_SC_FIRMWARE_EXCEEDS_MAX_ACTIVATION_TIME && !forceCommitAction)
    {
        // Activating now would take too long: commit again for activation at the next reset.
        action = atResetAction;
        outcome = nvme_Commit(device, action, slot, timeoutSeconds);
    }
    if (outcome.result != SUCCESS)
    {
        return outcome.result;
    }
    if (!noReset && (outcome.controllerReset || outcome.subsystemReset))
    {
        const eReturnValues reset = outcome.subsystemReset ? nvme_Subsystem_Reset(device) : nvme_Reset(device);
        // Without the reset the committed image waits for the next power cycle.
        return reset == SUCCESS ? outcome.result : POWER_CYCLE_REQUIRED;
    }
    if (action != NVME_COMMIT_REPLACE_ACTIVATE_NOW || outcome.resetStatus)
    {
        return POWER_CYCLE_REQUIRED;
    }
    return outcome.result;
}
} // namespace

eReturnValues firmware_Download_Command(tDevice* device, eFirmwareDownloadMode dlMode, uint32_t offset,
                                        uint32_t xferLen, uint8_t* ptrData, uint8_t slotNumber, bool existingImage,
                                        bool firstSegment, bool lastSegment, uint32_t timeoutSeconds, bool nvmeForceCA,
                                        uint8_t commitAction, bool forceDisableReset)
{
    // A length without data would announce a transfer with nothing behind it.
    if (device == nullptr || (ptrData == nullptr && xferLen != 0))
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return scsi_Firmware_Download(device, dlMode, offset, xferLen, ptrData, slotNumber, firstSegment, lastSegment,
                                      timeoutSeconds);
    case ATA_DRIVE:
        return ata_Firmware_Download(device, dlMode, offset, xferLen, ptrData, firstSegment, lastSegment,
                                     timeoutSeconds);
    case NVME_DRIVE:
        switch (dlMode)
        {
        case DL_FW_DEFERRED:
            return nvme_Firmware_Image_Dl(device, offset, xferLen, ptrData, firstSegment, lastSegment, timeoutSeconds);
        case DL_FW_ACTIVATE:
            return nvme_Firmware_Activate(device, slotNumber, existingImage, timeoutSeconds, nvmeForceCA, commitAction,
                                          forceDisableReset);
        default:
            return NOT_SUPPORTED;
        }
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues firmware_Download_Activate(tDevice* device, uint8_t slotNumber, bool existingImage,
                                         uint32_t timeoutSeconds, bool nvmeForceCA, uint8_t commitAction,
                                         bool forceDisableReset)
{
    return firmware_Download_Command(device, DL_FW_ACTIVATE, 0, 0, nullptr, slotNumber, existingImage, false, false,
                                     timeoutSeconds, nvmeForceCA, commitAction, forceDisableReset);
}
