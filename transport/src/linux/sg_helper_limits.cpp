// The kernel's transfer limits of a drive (its block queue in sysfs, an NVMe controller's MDTS),
// kept in the record so that the LBA I/O refuses what the kernel would refuse and callers above
// can choose their sizes from it.
#include "linux/sg_helper_internal.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{
constexpr uint64_t KIB = 1024;
// MDTS counts in the controller's smallest memory page (CAP.MPSMIN), 4 KiB on every controller
// the kernel drives with its default page size.
constexpr uint64_t NVME_MDTS_UNIT_BYTES = 4096;
constexpr size_t NVME_MDTS_OFFSET = 77; // identify controller byte

bool read_Decimal(const std::string& path, uint64_t& value)
{
    char line[64] = {};
    unsigned long long parsed = 0;
    if (read_Sysfs_First_Line(path, line, sizeof(line)) && sscanf(line, "%llu", &parsed) == 1)
    {
        value = parsed;
        return true;
    }
    return false;
}

// The smaller of two limits where 0 means none is known.
uint64_t smaller_Known(uint64_t first, uint64_t second)
{
    if (first == 0)
    {
        return second;
    }
    return (second == 0 || first < second) ? first : second;
}

uint32_t clamp_To_U32(uint64_t bytes)
{
    return bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bytes);
}

const char* last_Component(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

// A tape's node rewinds or moves the medium when opened or closed; it is never opened for data.
bool is_Tape_Name(const char* name)
{
    return std::strncmp(name, "st", 2) == 0 || std::strncmp(name, "nst", 3) == 0;
}

// The block node whose queue limits hold for the drive: the handle itself (an NVMe namespace
// or a block node opened without a SCSI generic twin), else the block twin; null when none.
const char* block_Node_Of(const tDevice* device)
{
    const tOSInfo& os = device->osInfo;
    if (is_NVMe_Handle(os.handleName) || is_Block_Device_Handle(os.handleName))
    {
        return os.friendlyName;
    }
    if (os.secondHandleValid && is_Block_Device_Handle(os.secondHandleName) &&
        !is_Tape_Name(os.secondHandleFriendlyName))
    {
        return os.secondHandleFriendlyName;
    }
    return nullptr;
}

// The controller's MDTS in bytes; 0 when it sets none or nothing was identified.
uint64_t nvme_Mdts_Bytes(const tDevice* device)
{
    if (device->driveInfo.interfaceType != NVME_INTERFACE)
    {
        return 0;
    }
    const uint8_t mdts = device->driveInfo.identifyData.nvmeControllerIdentify[NVME_MDTS_OFFSET];
    // A value this large would be beyond any transfer the record can describe.
    if (mdts == 0 || mdts >= 32)
    {
        return 0;
    }
    return NVME_MDTS_UNIT_BYTES << mdts;
}
} // namespace

uint32_t read_Queue_Transfer_Limit(const char* blockName)
{
    if (blockName == nullptr || blockName[0] == '\0')
    {
        return 0;
    }
    const std::string queue = std::string("/sys/class/block/") + last_Component(blockName) + "/queue/";
    uint64_t limit = 0;
    uint64_t value = 0;
    if (read_Decimal(queue + "max_sectors_kb", value))
    {
        limit = smaller_Known(limit, value * KIB);
    }
    if (read_Decimal(queue + "max_hw_sectors_kb", value))
    {
        limit = smaller_Known(limit, value * KIB);
    }
    // Each page of the caller's buffer may be a segment of its own.
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize > 0 && read_Decimal(queue + "max_segments", value))
    {
        limit = smaller_Known(limit, value * static_cast<uint64_t>(pageSize));
    }
    return clamp_To_U32(limit);
}

void set_Os_Transfer_Facts(tDevice* device)
{
    if (device == nullptr)
    {
        return;
    }
    tOSInfo& os = device->osInfo;
    const char* block = block_Node_Of(device);
    os.osMaxTransferLength = read_Queue_Transfer_Limit(block);
    // A SCSI generic or bsg handle with a block twin: the twin takes the data.
    os.blockNodeForData =
        block != nullptr && block == os.secondHandleFriendlyName && device->driveInfo.driveType != TAPE_DRIVE;
    apply_Os_Transfer_Limit(device);
}

void apply_Os_Transfer_Limit(tDevice* device)
{
    if (device == nullptr)
    {
        return;
    }
    uint32_t& limit = device->driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
    uint64_t known = smaller_Known(limit, device->osInfo.osMaxTransferLength);
    known = smaller_Known(known, nvme_Mdts_Bytes(device));
    limit = clamp_To_U32(known);
}
