#pragma once
// The transfer limits of a simulated block queue, as the kernel shows them in sysfs
// (queue/max_sectors_kb, max_hw_sectors_kb, max_segments) and keeps them on SG_IO:
//
//   sim_Set_Queue_Limits(*sim, sata, SimQueueLimits{1280, 32767, 168});
//
// A SCSI device's block node then refuses a transfer above max_hw_sectors_kb (EIO, as the block
// layer's SG_IO does) or one whose buffer spans more pages than max_segments (EINVAL: each page
// of a mapped buffer is a segment); its sg node, which copies through buffers of its own, refuses
// only a transfer above max_hw_sectors_kb (EINVAL).
#include <cstdint>
#include <string>

class SimMachine;
class SimScsiDevice;

struct SimQueueLimits
{
    uint32_t maxSectorsKb = 1280;    // 0: the file is not there
    uint32_t maxHwSectorsKb = 32767; // 0: the file is not there and nothing is refused by size
    uint32_t maxSegments = 168;      // 0: the file is not there and nothing is refused by pages
};

// The limits of a SCSI device's block node: its sysfs queue folder and its SG_IO.
void sim_Set_Queue_Limits(SimMachine& machine, SimScsiDevice& device, const SimQueueLimits& limits);
// The files of any block node's queue, e.g. an NVMe namespace ("nvme0n1"), whose controller keeps
// its own limit (MDTS).
void sim_Write_Queue_Limits(SimMachine& machine, const std::string& blockName, const SimQueueLimits& limits);
