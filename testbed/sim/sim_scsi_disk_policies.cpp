// The Mode Page Policy VPD page (87h, SPC-5 7.7.12) of the simulated SCSI disk.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

std::vector<uint8_t> SimScsiDisk::mode_Page_Policy() const
{
    std::vector<SimModePagePolicy> policies = config_.modePagePolicies;
    if (policies.empty())
        policies.push_back(SimModePagePolicy());
    std::vector<uint8_t> body;
    for (const SimModePagePolicy& policy : policies)
    {
        body.push_back(static_cast<uint8_t>(policy.page & 0x3F));
        body.push_back(policy.subpage);
        body.push_back(static_cast<uint8_t>((policy.mlus ? 0x80 : 0x00) | (policy.policy & 0x03)));
        body.push_back(0);
    }
    return body;
}
