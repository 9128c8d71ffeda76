// The firmware-download abilities of the SCSI drive information, asked of the drive's SCSI view.
#include <cstring>

#include "drive_info.h"
#include "firmware_download.h"
#include "info/drive_info_scsi_internal.h"

namespace
{
// Sets the record's drive kind for one scope and puts the old one back however the scope ends.
class driveKindOverride
{
  public:
    driveKindOverride(tDevice* device, eDeviceKind kind) : device_(device), saved_(device->driveInfo.driveType)
    {
        device_->driveInfo.driveType = kind;
    }
    ~driveKindOverride() { device_->driveInfo.driveType = saved_; }
    driveKindOverride(const driveKindOverride&) = delete;
    driveKindOverride& operator=(const driveKindOverride&) = delete;

  private:
    tDevice* device_;
    eDeviceKind saved_;
};
} // namespace

void scsi_Firmware_Download_Support(tDevice* device, sasSataDeviceInformation* info)
{
    firmwareDownloadSupport support;
    memset(&support, 0, sizeof(support));
    support.size = FWDL_SUPPORT_MIN_SIZE;
    support.version = FWDL_SUPPORT_VERSION;
    eReturnValues result = NOT_SUPPORTED;
    {
        // A bridged drive is examined through its SCSI view.
        const driveKindOverride asScsi(device, SCSI_DRIVE);
        result = get_Supported_FWDL_Modes(device, &support);
    }
    if (result != SUCCESS)
        return;
    info->firmwareDownload.supported = support.anyModeSupported;
    info->firmwareDownload.segmented = support.segmentedSupported;
    info->firmwareDownload.deferred = support.deferredSupported;
    info->firmwareDownload.dma = support.dmaDownloadSupported;
    info->firmwareDownload.powerCycleActivationOnly = support.segmentedNeedsPowerCycle;
}
