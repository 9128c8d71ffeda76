// The Mode Page Policy (87h, SPC-5) and Concurrent Positioning Ranges (B9h, SBC-5) VPD pages of
// the simulated SCSI disk.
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

// Concurrent Positioning Ranges (SBC-5 6.6.6): 60 reserved bytes, then one 32-byte descriptor
// per range (range number, one storage element, lowest LBA, number of LBAs).
std::vector<uint8_t> SimScsiDisk::concurrent_Ranges_Page() const
{
    std::vector<uint8_t> body(60, 0);
    uint8_t number = 0;
    for (const auto& range : config_.concurrentRanges)
    {
        std::vector<uint8_t> descriptor(32, 0);
        descriptor[0] = number++;
        descriptor[1] = 1;
        sim_Put_Be(descriptor, 8, range.first, 8);
        sim_Put_Be(descriptor, 16, range.second, 8);
        sim_Append(body, descriptor);
    }
    return body;
}
