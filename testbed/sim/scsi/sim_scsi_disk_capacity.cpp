// The capacity a MODE SELECT block descriptor sets (SBC-4 6.5.2), and the vendor page 00h.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

// Ten bytes of the maker's layout; byte 4 of the page holds its JIT modes, bits 7 and 3:0 changeable.
void SimScsiDisk::vendor_Mode_Page(std::vector<uint8_t>& body, std::vector<uint8_t>& changeable) const
{
    body.assign(10, 0);
    changeable.assign(10, 0);
    body[2] = config_.vendorPageByte4;
    changeable[2] = 0x8F;
}

// NUMBER OF LOGICAL BLOCKS: 0 keeps the capacity, all ones restores the whole medium, any other
// value up to the medium sets it; a value beyond the medium is refused.
bool SimScsiDisk::descriptor_Capacity(const std::vector<uint8_t>& data, size_t at, bool longLba, uint64_t& maxLba) const
{
    const uint64_t blocks = sim_Get_Be(data, at, longLba ? 8 : 4);
    const uint64_t allOnes = longLba ? UINT64_MAX : 0xFFFFFFFFULL;
    const uint64_t mediumBlocks = medium_.block_Count();
    if (blocks == 0)
        return true;
    if (blocks == allOnes)
    {
        maxLba = mediumBlocks - 1;
        return true;
    }
    if (blocks > mediumBlocks)
        return false;
    maxLba = blocks - 1;
    return true;
}
