// What the log pullers and listings share.
#include "health/logs_pull_internal.h"
#include "nvme_cmds.h"

namespace health
{
eReturnValues read_Whole_NVMe_Log(tDevice* device, uint8_t logIdentifier, uint32_t nsid, const commandBuffer& log)
{
    nvmeGetLogPageOptions options = {};
    options.nsid = nsid;
    options.logIdentifier = logIdentifier;
    options.dataPointer = log.get();
    options.dataLength = static_cast<uint32_t>(log.size());
    return nvme_Get_Log_Page(device, &options);
}
} // namespace health
