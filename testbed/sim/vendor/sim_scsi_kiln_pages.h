#pragma once
// The maker's KILN log page 3Dh of the simulated SCSI disk, per subpage (03h current, 04h
// factory, 10h time series, C0h long saved, C2h sticky): listed when the disk's logPages name
// them. Vendor-specific parameters whose bytes tell the subpage, so a reader sees which it got.
#include <cstdint>
#include <vector>

#include "sim_scsi_disk.h"

constexpr uint8_t SIM_KILN_LOG_PAGE = 0x3D;

// The parameters of one subpage: subpage-dependent count and content.
std::vector<SimLogParameter> sim_Kiln_Log_Parameters(uint8_t subpage);
// The five KILN subpages added to a disk's log page list.
void sim_Add_Kiln_Log_Pages(SimScsiDiskConfig& config);
