// Telemetry pulls: the ATA device internal status logs (24h current, 25h saved), the internal
// status buffers of the SCSI error history and the NVMe telemetry logs (07h host-initiated, 08h
// controller-initiated). Page 0 holds the last page of each data area; the pages up to the last
// one of the asked area follow in chunks of the transfer size, to a log file or into the caller's
// buffer. Only one chunk is held at a time, whatever the size of the log.
#include <algorithm>
#include <functional>

#include "ata_wrappers.h"
#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/logs_pull_internal.h"
#include "logs.h"
#include "nvme_cmds.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"

using namespace health;

namespace
{
constexpr uint32_t PROGRESS_PAGES = 16;
constexpr uint32_t READ_BUFFER_10_HIGHEST_OFFSET = 0xFFFFFF;

struct telemetryRequest
{
    uint8_t dataArea;
    bool toFile;
    uint8_t* buffer;
    uint32_t bufferSize;
    const char* folder;
    uint32_t transferSize; // bytes, a multiple of 512, never 0
};

// What differs between the drive types.
struct telemetryWay
{
    const char* savingText;     // before the file's path, verbosity 1 and above
    const char* firstPageError; // a failed write of page 0
    const char* writeError;     // a failed write of a later chunk
    bool fileAfterPageZero;     // the file is created once page 0 is read
    bool finalFlushIgnored;
    uint32_t highestOffset; // of the first byte of a chunk; past it the pull ends TRUNCATED_FILE
    // Reads `pages` pages from `first` (page 0 alone asks for new data where the log allows).
    std::function<eReturnValues(uint32_t first, uint32_t pages, uint8_t* data)> read;
    // The last page of the data area from page 0.
    std::function<uint32_t(const uint8_t* header, uint8_t dataArea)> lastPage;
};

// Data area 2 falls back on area 1, area 3 on 2 then 1; any other value is area 1.
uint32_t last_Page_Of(const uint32_t* areas, size_t count, uint8_t dataArea)
{
    if (dataArea < 1 || dataArea > count)
    {
        return areas[0];
    }
    for (size_t area = dataArea; area > 1; --area)
    {
        if (areas[area - 1] != 0)
        {
            return areas[area - 1];
        }
    }
    return areas[0];
}

uint32_t little_Endian_Last_Page(const uint8_t* header, uint8_t dataArea)
{
    const uint32_t areas[] = {le16(&header[TELEMETRY_AREA_1_LAST]), le16(&header[TELEMETRY_AREA_2_LAST]),
                              le16(&header[TELEMETRY_AREA_3_LAST])};
    return last_Page_Of(areas, 3, dataArea);
}

class telemetryOutput
{
  public:
    telemetryOutput(tDevice* device, const telemetryRequest& request, const telemetryWay& way)
        : device_(device), request_(request), way_(way), file_(device)
    {
    }

    eReturnValues open()
    {
        if (!request_.toFile)
        {
            return SUCCESS;
        }
        if (!file_.open(request_.folder, "TELEMETRY", "bin"))
        {
            return FILE_OPEN_ERROR;
        }
        if (verbose(device_))
        {
            drev_printf("%s%s\n", way_.savingText, file_.path());
        }
        return SUCCESS;
    }

    // The chunk of `bytes` at page `page`: written and flushed, or copied into the buffer.
    eReturnValues put(uint32_t page, const uint8_t* data, uint32_t bytes, const char* writeError)
    {
        if (request_.toFile)
        {
            return file_.write(data, bytes, writeError) && file_.flush() ? SUCCESS : ERROR_WRITING_FILE;
        }
        const uint64_t offset = static_cast<uint64_t>(page) * TELEMETRY_PAGE_BYTES;
        if (request_.buffer == nullptr || offset >= request_.bufferSize)
        {
            return BAD_PARAMETER;
        }
        const size_t room = request_.bufferSize - static_cast<size_t>(offset);
        return safe_memcpy(request_.buffer + offset, room, data, bytes) == 0 ? SUCCESS : BAD_PARAMETER;
    }

    eReturnValues finish()
    {
        const eReturnValues flushed = file_.finish();
        return way_.finalFlushIgnored ? SUCCESS : flushed;
    }

  private:
    tDevice* device_;
    const telemetryRequest& request_;
    const telemetryWay& way_;
    logFileWriter file_;
};

eReturnValues read_Data_Pages(tDevice* device, const telemetryRequest& request, const telemetryWay& way,
                              uint32_t lastPage, telemetryOutput& output, commandBuffer& chunk)
{
    const uint32_t pagesPerChunk = request.transferSize / TELEMETRY_PAGE_BYTES;
    for (uint32_t page = 1; page <= lastPage; page += pagesPerChunk)
    {
        const uint32_t pages = std::min(pagesPerChunk, lastPage - page + 1);
        if (static_cast<uint64_t>(page) * TELEMETRY_PAGE_BYTES > way.highestOffset)
        {
            return TRUNCATED_FILE;
        }
        if (verbose(device) && page % PROGRESS_PAGES == 1)
        {
            drev_printf(".");
            drev_flush();
        }
        const uint32_t bytes = pages * TELEMETRY_PAGE_BYTES;
        if (way.read(page, pages, chunk.get()) != SUCCESS)
        {
            return FAILURE;
        }
        const eReturnValues put = output.put(page, chunk.get(), bytes, way.writeError);
        if (put != SUCCESS)
        {
            return put;
        }
        chunk.zero();
    }
    return SUCCESS;
}

eReturnValues pull_Telemetry_Pages(tDevice* device, const telemetryRequest& request, const telemetryWay& way)
{
    commandBuffer chunk(device, TELEMETRY_PAGE_BYTES);
    if (!chunk.ok())
    {
        drev_perror("calloc failure");
        return MEMORY_FAILURE;
    }
    telemetryOutput output(device, request, way);
    eReturnValues result = way.fileAfterPageZero ? SUCCESS : output.open();
    if (result != SUCCESS)
    {
        return result;
    }
    if (way.read(0, 1, chunk.get()) != SUCCESS)
    {
        return FAILURE;
    }
    if (way.fileAfterPageZero && (result = output.open()) != SUCCESS)
    {
        return result;
    }
    result = output.put(0, chunk.get(), TELEMETRY_PAGE_BYTES, way.firstPageError);
    if (result != SUCCESS)
    {
        return result;
    }
    const uint32_t lastPage = way.lastPage(chunk.get(), request.dataArea);
    if (!chunk.resize(request.transferSize))
    {
        drev_perror("realloc failure");
        return MEMORY_FAILURE;
    }
    result = read_Data_Pages(device, request, way, lastPage, output, chunk);
    if (verbose(device))
    {
        drev_printf("\n");
    }
    const eReturnValues finished = output.finish();
    return result == SUCCESS ? finished : result;
}

// Checks shared by the three members; BAD_PARAMETER when the request cannot be served.
eReturnValues check_Request(tDevice* device, bool saveToFile, uint8_t* ptrData, uint32_t transferSizeBytes)
{
    if (device == nullptr || transferSizeBytes % TELEMETRY_PAGE_BYTES != 0 || (!saveToFile && ptrData == nullptr))
    {
        return BAD_PARAMETER;
    }
    return SUCCESS;
}

telemetryRequest make_Request(uint8_t dataArea, bool saveToFile, uint8_t* ptrData, uint32_t dataSize,
                              const char* filePath, uint32_t transferSizeBytes)
{
    return {dataArea, saveToFile, ptrData,
            dataSize, filePath,   transferSizeBytes != 0 ? transferSizeBytes : TELEMETRY_DEFAULT_TRANSFER};
}

// The buffer ID of the wanted internal status in the error history directory; NOT_SUPPORTED when
// none has data.
eReturnValues find_Internal_Status_Buffer(tDevice* device, bool currentOrSaved, uint8_t* bufferID)
{
    commandBuffer directory(device, TELEMETRY_PAGE_BYTES);
    if (!directory.ok())
    {
        drev_perror("calloc failure");
        return MEMORY_FAILURE;
    }
    if (scsi_Read_Buffer(device, READ_BUFFER_ERROR_HISTORY_SNAPSHOT_MODE, ERROR_HISTORY_NEW_SNAPSHOT, 0,
                         TELEMETRY_PAGE_BYTES, directory.get()) != SUCCESS)
    {
        return FAILURE;
    }
    const uint8_t wanted = currentOrSaved ? HISTORY_FORMAT_CURRENT_ISL : HISTORY_FORMAT_SAVED_ISL;
    const size_t end =
        std::min<size_t>(TELEMETRY_PAGE_BYTES, HISTORY_FIRST_ENTRY + be16(&directory[HISTORY_DIRECTORY_LENGTH]));
    eReturnValues result = NOT_SUPPORTED;
    for (size_t at = HISTORY_FIRST_ENTRY; at + HISTORY_ENTRY_BYTES <= end; at += HISTORY_ENTRY_BYTES)
    {
        if (directory[at + HISTORY_ENTRY_FORMAT] != wanted)
        {
            continue;
        }
        if (be32(&directory[at + HISTORY_ENTRY_LENGTH]) != 0)
        {
            *bufferID = directory[at];
            return SUCCESS;
        }
        if (verbose(device))
        {
            drev_printf("Found telemetry log in error history but length is 0! Cannot pull the log!\n");
        }
        result = NOT_SUPPORTED;
    }
    return result;
}

// A header whose byte 0 is zero carries big-endian last pages and data area 4.
uint32_t scsi_Last_Page(const uint8_t* header, uint8_t dataArea)
{
    if (header[0] != 0)
    {
        return little_Endian_Last_Page(header, dataArea);
    }
    const uint32_t areas[] = {be16(&header[TELEMETRY_AREA_1_LAST]), be16(&header[TELEMETRY_AREA_2_LAST]),
                              be16(&header[TELEMETRY_AREA_3_LAST]), be32(&header[TELEMETRY_AREA_4_LAST])};
    return last_Page_Of(areas, 4, dataArea);
}
} // namespace

eReturnValues ata_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                     uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                     uint32_t transferSizeBytes)
{
    const eReturnValues checked = check_Request(device, saveToFile, ptrData, transferSizeBytes);
    if (checked != SUCCESS)
    {
        return checked;
    }
    commandBuffer directory(device, ATA_LOG_PAGE_BYTES);
    if (!directory.ok())
    {
        drev_perror("calloc failure");
        return MEMORY_FAILURE;
    }
    if (send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_DIRECTORY, 0, directory.get(), ATA_LOG_PAGE_BYTES, 0) != SUCCESS)
    {
        return FAILURE;
    }
    const uint8_t log = currentOrSaved ? ATA_LOG_CURRENT_INTERNAL_STATUS : ATA_LOG_SAVED_INTERNAL_STATUS;
    if (ata_Directory_Bytes(directory, log) == 0)
    {
        return NOT_SUPPORTED;
    }
    const telemetryWay way = {"Saving telemetry log to file: ",
                              "Error writing first page to a file!\n",
                              "Error writing to a file!\n",
                              false,
                              false,
                              UINT32_MAX,
                              [device, log](uint32_t first, uint32_t pages, uint8_t* data) {
                                  return send_ATA_Read_Log_Ext_Cmd(device, log, static_cast<uint16_t>(first), data,
                                                                   pages * TELEMETRY_PAGE_BYTES,
                                                                   first == 0 ? ATA_INTERNAL_STATUS_CAPTURE : 0);
                              },
                              little_Endian_Last_Page};
    return pull_Telemetry_Pages(
        device, make_Request(islDataSet, saveToFile, ptrData, dataSize, filePath, transferSizeBytes), way);
}

eReturnValues scsi_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                      uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                      uint32_t transferSizeBytes)
{
    const eReturnValues checked = check_Request(device, saveToFile, ptrData, transferSizeBytes);
    if (checked != SUCCESS)
    {
        return checked;
    }
    uint8_t bufferID = 0;
    const eReturnValues found = find_Internal_Status_Buffer(device, currentOrSaved, &bufferID);
    if (found != SUCCESS)
    {
        return found;
    }
    const telemetryWay way = {"Saving to file: ",
                              "Error writing to file!\n",
                              "Error writing to file!\n",
                              true,
                              true,
                              READ_BUFFER_10_HIGHEST_OFFSET,
                              [device, bufferID](uint32_t first, uint32_t pages, uint8_t* data) {
                                  return scsi_Read_Buffer(device, READ_BUFFER_ERROR_HISTORY, bufferID,
                                                          first * TELEMETRY_PAGE_BYTES, pages * TELEMETRY_PAGE_BYTES,
                                                          data);
                              },
                              scsi_Last_Page};
    return pull_Telemetry_Pages(
        device, make_Request(islDataSet, saveToFile, ptrData, dataSize, filePath, transferSizeBytes), way);
}

eReturnValues nvme_Pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                      uint8_t* ptrData, uint32_t dataSize, const char* filePath,
                                      uint32_t transferSizeBytes)
{
    const eReturnValues checked = check_Request(device, saveToFile, ptrData, transferSizeBytes);
    if (checked != SUCCESS)
    {
        return checked;
    }
    if ((device->driveInfo.identifyData.nvmeControllerIdentify[NVME_CTRL_LPA] & NVME_LPA_TELEMETRY) == 0)
    {
        return NOT_SUPPORTED;
    }
    const uint8_t log = currentOrSaved ? NVME_LOG_TELEMETRY_HOST : NVME_LOG_TELEMETRY_CONTROLLER;
    // New host-initiated data is asked for with page 0 only: asking again with every chunk would
    // mix the data of several captures. The controller-initiated log has no such field.
    const telemetryWay way = {"Saving Telemetry log to file: ",
                              "Error writing data to a file!\n",
                              "Error writing data to a file!\n",
                              false,
                              false,
                              UINT32_MAX,
                              [device, log](uint32_t first, uint32_t pages, uint8_t* data) {
                                  nvmeGetLogPageOptions options = {};
                                  options.nsid = NVME_ALL_NAMESPACES;
                                  options.logIdentifier = log;
                                  options.logSpecificField =
                                      first == 0 && log == NVME_LOG_TELEMETRY_HOST ? NVME_TELEMETRY_CREATE : 0;
                                  options.logPageOffset = static_cast<uint64_t>(first) * TELEMETRY_PAGE_BYTES;
                                  options.dataPointer = data;
                                  options.dataLength = pages * TELEMETRY_PAGE_BYTES;
                                  return nvme_Get_Log_Page(device, &options);
                              },
                              little_Endian_Last_Page};
    return pull_Telemetry_Pages(
        device, make_Request(islDataSet, saveToFile, ptrData, dataSize, filePath, transferSizeBytes), way);
}

eReturnValues pull_Telemetry_Log(tDevice* device, bool currentOrSaved, uint8_t islDataSet, bool saveToFile,
                                 uint8_t* ptrData, uint32_t dataSize, const char* filePath, uint32_t transferSizeBytes)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Pull_Telemetry_Log(device, currentOrSaved, islDataSet, saveToFile, ptrData, dataSize, filePath,
                                      transferSizeBytes);
    case SCSI_DRIVE:
        return scsi_Pull_Telemetry_Log(device, currentOrSaved, islDataSet, saveToFile, ptrData, dataSize, filePath,
                                       transferSizeBytes);
    case NVME_DRIVE:
        return nvme_Pull_Telemetry_Log(device, currentOrSaved, islDataSet, saveToFile, ptrData, dataSize, filePath,
                                       transferSizeBytes);
    default:
        return NOT_SUPPORTED;
    }
}
