// The security protocols an NVMe controller lists (Security Receive, protocol 00h).
#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_nvme_internal.h"
#include "info/drive_info_nvme_names.h"
#include "info/drive_info_scsi_shared.h"
#include "nvme_cmds.h"

// Protocol 0 asks for the list of protocols rather than for data of one of them. The list is
// parsed first and then turned into features. If a step fails, the function returns without adding
// a feature, and its caller is not told.
void read_NVMe_Security_Protocols(tDevice* device, nvmeDeviceInformation* info)
{
    health::commandBuffer list(device, nvme_info::SECURITY_LIST_BYTES);
    if (!list.ok() || nvme_Security_Receive(device, 0, 0, 0, list.get(), nvme_info::SECURITY_LIST_BYTES) != SUCCESS)
        return;
    if (get_Security_Features_From_Security_Protocol(device, &info->securityProtocols, list.get(),
                                                     nvme_info::SECURITY_LIST_BYTES) != SUCCESS)
        return;
    // Appends to the controller's feature list through its count and also updates
    // encryptionSupport.
    drive_info::add_Security_Protocol_Features(info->securityProtocols, info->controllerFeatures,
                                               &info->controllerFeatureCount, &info->encryptionSupport);
}
