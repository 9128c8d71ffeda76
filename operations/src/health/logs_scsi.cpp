// SCSI log pages and VPD pages of unknown length: the size from the supported-pages list and the
// page's own header, and the readers that fill the caller's buffer or save the page.
#include <algorithm>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/smart_names.h"
#include "logs.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"

using namespace health;

namespace
{
constexpr uint32_t LOG_PROBE_BYTES = 255;
constexpr uint32_t LOG_HEADER_PROBE_BYTES = 4;
constexpr uint32_t LOG_SIZE_WHEN_HEADER_UNREADABLE = 0xFFFF;
constexpr uint32_t VPD_PROBE_BYTES = 96;
constexpr uint32_t LOG_SENSE_MAX_LENGTH = 0xFFFF;

eReturnValues log_Sense(tDevice* device, uint8_t page, uint8_t subpage, uint8_t* data, uint32_t length)
{
    return scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, page, subpage, 0, data,
                              static_cast<uint16_t>(std::min(length, LOG_SENSE_MAX_LENGTH)));
}

// Bytes 4 onward of a list page, within what was read.
size_t list_End(const uint8_t* data, size_t probeBytes)
{
    return std::min(probeBytes, LOG_PAGE_HEADER_BYTES + be16(&data[2]));
}

bool page_Listed(tDevice* device, uint8_t page, uint8_t subpage, commandBuffer& probe)
{
    if (subpage != 0)
    {
        if (log_Sense(device, LP_SUPPORTED_PAGES, LP_ALL_SUBPAGES, probe.get(), LOG_PROBE_BYTES) != SUCCESS ||
            probe[0] != (PAGE_SPF | LP_SUPPORTED_PAGES) || probe[1] != LP_ALL_SUBPAGES)
        {
            return false;
        }
        const size_t end = list_End(probe.get(), LOG_PROBE_BYTES);
        for (size_t at = LOG_PAGE_HEADER_BYTES; at + 1 < end; at += 2)
        {
            if ((probe[at] & PAGE_CODE_MASK) == page && probe[at + 1] == subpage)
            {
                return true;
            }
        }
        return false;
    }
    if (log_Sense(device, LP_SUPPORTED_PAGES, 0, probe.get(), LOG_PROBE_BYTES) != SUCCESS)
    {
        return false;
    }
    const size_t end = list_End(probe.get(), LOG_PROBE_BYTES);
    for (size_t at = LOG_PAGE_HEADER_BYTES; at < end; ++at)
    {
        if ((probe[at] & PAGE_CODE_MASK) == page)
        {
            return true;
        }
    }
    return false;
}

// Copies what fits into the caller's buffer.
eReturnValues copy_To_Caller(uint8_t* buffer, uint32_t bufferLength, const uint8_t* data, uint32_t bytes)
{
    if (buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    return safe_memcpy(buffer, bufferLength, data, std::min(bytes, bufferLength)) == 0 ? SUCCESS : BAD_PARAMETER;
}
} // namespace

eReturnValues get_SCSI_Log_Size(tDevice* device, uint8_t logPage, uint8_t logSubPage, uint32_t* logFileSize)
{
    if (device == nullptr || logFileSize == nullptr)
    {
        return BAD_PARAMETER;
    }
    *logFileSize = 0;
    commandBuffer probe(device, LOG_PROBE_BYTES);
    if (calloc_Failed(device, probe))
    {
        return MEMORY_FAILURE;
    }
    if (!page_Listed(device, logPage, logSubPage, probe))
    {
        return NOT_SUPPORTED;
    }
    probe.zero();
    if (log_Sense(device, logPage, logSubPage, probe.get(), LOG_HEADER_PROBE_BYTES) != SUCCESS)
    {
        // Listed but its header cannot be read alone: the largest page there can be.
        *logFileSize = LOG_SIZE_WHEN_HEADER_UNREADABLE;
        return SUCCESS;
    }
    const bool spf = (probe[0] & PAGE_SPF) != 0;
    const bool pageMatches = (probe[0] & PAGE_CODE_MASK) == logPage;
    const bool subpageForm = logSubPage != 0 && spf && pageMatches && probe[1] == logSubPage;
    const bool pageForm = pageMatches && !spf && probe[1] == 0;
    if (!subpageForm && !pageForm)
    {
        return NOT_SUPPORTED;
    }
    *logFileSize = be16(&probe[2]) + static_cast<uint32_t>(LOG_PAGE_HEADER_BYTES);
    return SUCCESS;
}

eReturnValues get_SCSI_Log(tDevice* device, uint8_t logAddress, uint8_t subpage, const char* logName,
                           const char* fileExtension, bool toBuffer, uint8_t* myBuf, uint32_t bufSize,
                           const char* filePath)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint32_t size = bufSize;
    if (toBuffer)
    {
        if (myBuf == nullptr)
        {
            return BAD_PARAMETER;
        }
    }
    else
    {
        const eReturnValues sized = get_SCSI_Log_Size(device, logAddress, subpage, &size);
        if (sized != SUCCESS)
        {
            return sized;
        }
    }
    commandBuffer own(device, toBuffer ? 0 : size);
    if (!toBuffer && calloc_Failed(device, own))
    {
        return MEMORY_FAILURE;
    }
    uint8_t* data = toBuffer ? myBuf : own.get();
    if (log_Sense(device, logAddress, subpage, data, size) != SUCCESS)
    {
        return last_Sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, 0) ? NOT_SUPPORTED : FAILURE;
    }
    if (logName == nullptr || fileExtension == nullptr)
    {
        return SUCCESS;
    }
    logFileWriter file(device);
    if (!file.open(filePath, logName, fileExtension))
    {
        return FAILURE;
    }
    const uint32_t pageBytes =
        size >= LOG_PAGE_HEADER_BYTES ? be16(&data[2]) + static_cast<uint32_t>(LOG_PAGE_HEADER_BYTES) : size;
    if (!file.write(data, std::min(size, pageBytes), "Error writing to a file!\n"))
    {
        return ERROR_WRITING_FILE;
    }
    const eReturnValues finished = file.finish();
    if (finished == SUCCESS)
    {
        file.print_Saved();
    }
    return finished;
}

eReturnValues get_SCSI_VPD_Page_Size(tDevice* device, uint8_t vpdPage, uint32_t* vpdPageSize)
{
    if (device == nullptr || vpdPageSize == nullptr)
    {
        return BAD_PARAMETER;
    }
    *vpdPageSize = 0;
    commandBuffer probe(device, VPD_PROBE_BYTES);
    if (calloc_Failed(device, probe))
    {
        return MEMORY_FAILURE;
    }
    if (scsi_Inquiry(device, probe.get(), VPD_PROBE_BYTES, VPD_SUPPORTED_PAGES, true, false) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    const size_t end = std::min<size_t>(VPD_PROBE_BYTES, VPD_HEADER_BYTES + be16(&probe[2]));
    bool listed = false;
    for (size_t at = VPD_HEADER_BYTES; at < end && !listed; ++at)
    {
        listed = probe[at] == vpdPage;
    }
    if (!listed)
    {
        return NOT_SUPPORTED;
    }
    probe.zero();
    if (scsi_Inquiry(device, probe.get(), VPD_PROBE_BYTES, vpdPage, true, false) == SUCCESS)
    {
        *vpdPageSize = be16(&probe[2]) + static_cast<uint32_t>(VPD_HEADER_BYTES);
    }
    return SUCCESS;
}

eReturnValues get_SCSI_VPD(tDevice* device, uint8_t pageCode, const char* logName, const char* fileExtension,
                           bool toBuffer, uint8_t* myBuf, uint32_t bufSize, const char* filePath)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint32_t size = bufSize;
    if (!toBuffer)
    {
        const eReturnValues sized = get_SCSI_VPD_Page_Size(device, pageCode, &size);
        if (sized != SUCCESS)
        {
            return sized;
        }
    }
    commandBuffer page(device, size);
    if (calloc_Failed(device, page))
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = scsi_Inquiry(device, page.get(), size, pageCode, true, false);
    if (read != SUCCESS)
    {
        return read;
    }
    if (toBuffer)
    {
        return copy_To_Caller(myBuf, bufSize, page.get(), size);
    }
    logFileWriter file(device);
    if (!file.open(filePath, logName, fileExtension))
    {
        return FAILURE;
    }
    if (!file.write(page.get(), size, "Error writing vpd page to a file!\n"))
    {
        return ERROR_WRITING_FILE;
    }
    file.print_Saved();
    return file.finish();
}
