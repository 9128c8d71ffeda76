// The shared helpers of health_helpers.h that send commands or print.
#include "ata_sct.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "output_sink.h"
#include "smart.h"

namespace health
{
bool calloc_Failed(const tDevice* device, const commandBuffer& buffer)
{
    if (buffer.ok())
    {
        return false;
    }
    if (verbose(device))
    {
        drev_perror("Calloc failure!\n");
    }
    return true;
}

// Support is tested before the buffer, so a drive without the transport gives NOT_SUPPORTED even
// if the allocation failed.
eReturnValues read_SCT_Status(tDevice* device, const commandBuffer& status)
{
    if (!is_SMART_Command_Transport_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    // The read fills a full page, so a shorter buffer is refused before the command is sent.
    if (!status.ok() || status.size() < ATA_SMART_DATA_BYTES)
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = send_ATA_SCT_Status(device, status.get(), ATA_SMART_DATA_BYTES);
    if (read != SUCCESS)
    {
        return read;
    }
    // The version can be judged only after the read, so the buffer holds data even when this gives
    // NOT_SUPPORTED.
    return le16(&status[SCT_STATUS_FORMAT_VERSION]) < SCT_STATUS_VERSION_WITH_SMART ? NOT_SUPPORTED : SUCCESS;
}
} // namespace health
