/*
 * Turns a byte budget into a block count by clipping it and dividing down.
 */
#include "core/transfersize.h"

#include "lba_io.h"

uint32_t passTransferBlocks(const tDevice* device, uint32_t preferredBytes)
{
    if (device == nullptr || device->driveInfo.logicalBlockSize == 0)
    {
        return 0;
    }
    uint32_t bytes = preferredBytes;
    const uint32_t limit = get_Max_Transfer_Bytes(device);
    if (limit != 0 && limit < bytes)
    {
        bytes = limit;
    }
    const uint32_t blocks = bytes / device->driveInfo.logicalBlockSize;
    // A 512-byte budget with 4096-byte blocks divides to 0 and becomes 1.
    return blocks == 0 ? 1 : blocks;
}
