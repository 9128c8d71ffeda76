// The size of an NVMe log page: fixed, from Identify Controller, or from the log's own header.
#include "nvme_operations.h"

#include "bit_manip.h"
#include "health/health_helpers.h"
#include "nvme_cmds.h"
#include "nvme_logs.h"
#include "nvme_names.h"
#include "nvme/nvme_ops_names.h"

using namespace nvme_ops;

namespace
{
// The first bytes of a log, for all namespaces, retaining the asynchronous event; false when
// the read failed.
bool read_Header(tDevice* device, uint8_t logIdentifier, const health::commandBuffer& header)
{
    // Tested here so that a failed allocation and a failed read look the same to the caller.
    if (!header.ok())
        return false;
    nvmeGetLogPageOptions options = {};
    options.nsid = NVME_ALL_NAMESPACES;
    options.logIdentifier = logIdentifier;
    options.retainAsynchronousEvent = 1;
    options.dataPointer = header.get();
    options.dataLength = static_cast<uint32_t>(header.size());
    return nvme_Get_Log_Page(device, &options) == SUCCESS;
}

// Sizes that need a header; 0 when it cannot be read.
uint64_t size_From_Header(tDevice* device, uint8_t logIdentifier)
{
    const bool telemetry = logIdentifier == LOG_TELEMETRY_HOST || logIdentifier == LOG_TELEMETRY_CONTROLLER;
    health::commandBuffer header(device, telemetry ? LOG_TELEMETRY_HEADER_BYTES : LOG_HEADER_BYTES);
    if (!read_Header(device, logIdentifier, header))
        return 0;
    const uint8_t* bytes = header.get();
    const uint8_t* identify = device->driveInfo.identifyData.nvmeControllerIdentify;
    switch (logIdentifier)
    {
    case LOG_TELEMETRY_HOST:
    case LOG_TELEMETRY_CONTROLLER:
        // The last block is numbered from 0, with the header as block 0, hence the + 1: a last
        // block of 5 gives 6 * 512 = 3072 bytes.
        return (get_Le(bytes + TELEMETRY_DATA_AREA_3_LAST_BLOCK, 2) + 1) * TELEMETRY_BLOCK_BYTES;
    case LOG_ANA:
        // Counted in 4-byte words: 4 for the header, then 8 for each group plus one for each
        // possible namespace. This is the upper bound, with every group listing every namespace; 2
        // groups and 16 namespaces give (2 * 24 + 4) * 4 = 208 bytes.
        return (get_Le(bytes + 8, 2) * (get_Le(identify + CTRL_NN, 4) + 8) + 4) * 4;
    case LOG_MEDIA_UNIT_STATUS:
        if (get_Le(bytes + 4, 2) != 0)
            return (get_Le(bytes, 2) + 1) * 16;
        return (get_Le(bytes, 2) * (get_Le(bytes + 2, 2) + 8) + 8) * 2;
    case LOG_LBA_STATUS:
        return (get_Le(bytes + 4, 4) & 0x7FFF) * 131072 + 16;
    default: // the discovery log
        // The header takes up as much room as one record, so 3 records give 4096 bytes.
        return (get_Le(bytes + 8, 8) + 1) * 1024;
    }
}
} // namespace

// SUCCESS does not promise a size: an unlisted identifier and an unreadable header both leave 0 in
// `logSize`, so callers must test the value too. The Identify Controller data must already be in
// the device record, as it is not fetched here.
eReturnValues nvme_Get_Log_Size(tDevice* device, uint8_t logIdentifier, uint64_t* logSize)
{
    if (device == nullptr || logSize == nullptr)
        return BAD_PARAMETER;
    *logSize = 0;
    const uint8_t* identify = device->driveInfo.identifyData.nvmeControllerIdentify;
    switch (logIdentifier)
    {
    case LOG_SUPPORTED_PAGES:
    case 0x12:
        *logSize = 1024;
        break;
    // The field counts from 0: a value of 63 stands for 64 entries.
    case LOG_ERROR:
        *logSize = (static_cast<uint64_t>(identify[CTRL_ELPE]) + 1) * NVME_ERROR_LOG_ENTRY_BYTES;
        break;
    case 0x02:
    case 0x03:
    case 0x09:
    case 0x0A:
    case 0x14:
    case 0x16:
    case 0x81:
        *logSize = 512;
        break;
    case 0x04:
    case 0x05:
    case 0x13:
        *logSize = 4096;
        break;
    case 0x06:
        *logSize = SELF_TEST_LOG_BYTES;
        break;
    // An 8-byte header and 2 bytes for each identifier: a maximum of 10 gives (10 + 4) * 2 = 28
    // bytes. The endurance group list below has the same layout.
    case LOG_NVM_SET_ATTRIBUTES:
        *logSize = (get_Le(identify + CTRL_NSETIDMAX, 2) + 4) * 2;
        break;
    // The field is in units of 64 KiB, so 2 gives 131072 bytes.
    case LOG_PERSISTENT_EVENT:
        *logSize = get_Le(identify + CTRL_PELS, 4) * 65536;
        break;
    case LOG_ENDURANCE_GROUP_AGGREGATE:
        *logSize = (get_Le(identify + CTRL_ENDGIDMAX, 2) + 4) * 2;
        break;
    case 0x80:
        *logSize = 64;
        break;
    case LOG_TELEMETRY_HOST:
    case LOG_TELEMETRY_CONTROLLER:
    case LOG_ANA:
    case LOG_MEDIA_UNIT_STATUS:
    case LOG_LBA_STATUS:
    case LOG_DISCOVERY:
        *logSize = size_From_Header(device, logIdentifier);
        break;
    default:
        break;
    }
    return SUCCESS;
}
