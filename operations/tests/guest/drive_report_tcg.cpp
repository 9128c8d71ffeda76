// The TCG check of drive_report: QEMU's drives have no TPer, so revert and revert_SP must answer
// NOT SUPPORTED before any session, and the blocks at the start, middle and end of the drive must
// read the same afterwards as before.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "drive_report_ops.h"
#include "lba_io.h"
#include "revert.h"
#include "revertSP.h"
#include "sg_helper.h"
#include "tcg_base_operations.h"

namespace
{
// Not any drive's PSID: a real TPer would refuse it, a drive without one never sees it.
const char* const UNKNOWN_PSID = "GUESTxNOxPSIDx00000000000000000";

struct Region
{
    const char* name;
    uint64_t lba;
};

// The region's first block, or an empty vector when it cannot be read.
std::vector<uint8_t> read_Block(tDevice* device, uint64_t lba)
{
    const uint32_t size = device->driveInfo.logicalBlockSize;
    AlignedBuffer block(size);
    if (!block.valid() || read_LBA(device, lba, false, block.data(), size) != SUCCESS)
    {
        return {};
    }
    return std::vector<uint8_t>(block.data(), block.data() + size);
}
} // namespace

int run_Tcg_Check(const char* node)
{
    static tDevice device;
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("tcg.node=%s\ntcg.open=%s\n", node, return_Name(opened).c_str());
    if (opened != SUCCESS || device.driveInfo.logicalBlockSize == 0 || device.driveInfo.logicalBlockSize > 65536)
    {
        return 1;
    }
    const uint64_t maxLba = device.driveInfo.maxLba;
    const Region regions[] = {{"start", 0}, {"middle", maxLba / 2}, {"end", maxLba}};
    std::vector<std::vector<uint8_t>> before;
    for (const Region& region : regions)
    {
        before.push_back(read_Block(&device, region.lba));
    }

    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    const eReturnValues listed = read_Supported_Security_Protocols_From_Device(&device, &record);
    printf("tcg.protocols=%s", return_Name(listed).c_str());
    for (uint16_t i = 0; listed == SUCCESS && i < record.securityProtocolCount && i < 255; ++i)
    {
        printf(" %02X", record.securityProtocols[i]);
    }
    printf("\n");
    const eReturnValues reverted = revert(&device, TCG_REVERT_PSID, UNKNOWN_PSID, nullptr);
    const eReturnValues revertedSp = revert_SP(&device, UNKNOWN_PSID);
    printf("tcg.revert=%s\ntcg.revert_SP=%s\n", return_Name(reverted).c_str(), return_Name(revertedSp).c_str());

    bool unchanged = true;
    for (size_t i = 0; i < before.size(); ++i)
    {
        const std::vector<uint8_t> after = read_Block(&device, regions[i].lba);
        const bool same = !before[i].empty() && after == before[i];
        printf("tcg.data.%s=%s\n", regions[i].name, same ? "unchanged" : before[i].empty() ? "unreadable" : "changed");
        unchanged = unchanged && same;
    }
    close_Device(&device);
    fflush(stdout);
    return reverted == NOT_SUPPORTED && revertedSp == NOT_SUPPORTED && unchanged ? 0 : 1;
}
