// The SCSI error history (READ BUFFER mode 1Ch): its directory gives each buffer's size, and the
// reader fetches a buffer in chunks into the caller's buffer or a log file. READ BUFFER (10)
// reaches offsets up to FFFFFFh only; READ BUFFER (16) is used when the drive reports it.
#include <algorithm>
#include <cstdio>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/smart_names.h"
#include "logs.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"

using namespace health;

namespace
{
// Reads one buffer of a SCSI drive's error history and hands it to memory, to a file or to both.
// The size always comes first: the directory is read, optionally through the ID that makes a new
// snapshot, and searched for the buffer ID. The data then follows in chunks, each copied or
// written before the next is read. The caller chooses between the two READ BUFFER commands, and
// that one choice serves both the directory and the data; the support check here can guide it.
constexpr uint32_t OPCODE_ANSWER_BYTES = 20;
constexpr uint8_t REPORT_ONE_COMMAND = 1;
constexpr size_t OPCODE_SUPPORT_BYTE = 1;
constexpr uint8_t OPCODE_SUPPORT_MASK = 0x07;
constexpr size_t DIRECTORY_LENGTH = 30;
constexpr size_t DIRECTORY_FIRST_ENTRY = 32;
constexpr size_t DIRECTORY_ENTRY_BYTES = 8;
constexpr size_t ENTRY_MAXIMUM_LENGTH = 4;
// Used when the caller passes a transfer size of zero.
constexpr uint32_t DEFAULT_CHUNK_BYTES = 65536;
constexpr uint32_t READ_BUFFER_10_HIGHEST_OFFSET = 0xFFFFFF;
// A caller passing fileNameUsed must provide at least this many bytes, as the parameter carries no
// size of its own.
constexpr size_t FILE_NAME_USED_SIZE = 4096;

eReturnValues read_History(tDevice* device, bool readBuffer16, uint8_t bufferID, uint32_t offset, uint32_t length,
                           uint8_t* data)
{
    if (readBuffer16)
    {
        return scsi_Read_Buffer_16(device, READ_BUFFER_ERROR_HISTORY, 0, bufferID, offset, length, data);
    }
    return scsi_Read_Buffer(device, READ_BUFFER_ERROR_HISTORY, bufferID, offset, length, data);
}
} // namespace

// Drives flagged noReportOpcodes are not sent the query and count as lacking the command.
bool is_SCSI_Read_Buffer_16_Supported(tDevice* device)
{
    if (device == nullptr || device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes)
    {
        return false;
    }
    commandBuffer answer(device, OPCODE_ANSWER_BYTES);
    // The order matters: the buffer must exist before the command fills it, and the answer byte
    // means something only after the command succeeds.
    return answer.ok() &&
           scsi_Report_Supported_Operation_Codes(device, false, REPORT_ONE_COMMAND, SCSI_OP_READ_BUFFER_16, 0,
                                                 OPCODE_ANSWER_BYTES, answer.get()) == SUCCESS &&
           (answer[OPCODE_SUPPORT_BYTE] & OPCODE_SUPPORT_MASK) == OPCODE_SUPPORTED_AS_STANDARD;
}

// A failed directory read and a buffer ID missing from the directory both give NOT_SUPPORTED;
// errorHistorySize is written only on success.
eReturnValues get_SCSI_Error_History_Size(tDevice* device, uint8_t bufferID, uint32_t* errorHistorySize,
                                          bool createNewSnapshot, bool useReadBuffer16)
{
    if (device == nullptr || errorHistorySize == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer directory(device, ERROR_HISTORY_DIRECTORY_BYTES);
    if (!directory.ok())
    {
        return MEMORY_FAILURE;
    }
    const uint8_t directoryID = createNewSnapshot ? ERROR_HISTORY_NEW_SNAPSHOT : ERROR_HISTORY_DIRECTORY;
    if (read_History(device, useReadBuffer16, directoryID, 0, ERROR_HISTORY_DIRECTORY_BYTES, directory.get()) !=
        SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    // The length in the header counts the bytes after the 32-byte header. It comes from the drive,
    // so it is capped at the bytes actually read.
    const size_t end =
        std::min<size_t>(ERROR_HISTORY_DIRECTORY_BYTES, DIRECTORY_FIRST_ENTRY + be16(&directory[DIRECTORY_LENGTH]));
    // An entry cut off by the end is skipped: a length of 20 gives end 52, so the entries at 32
    // and 40 are checked, but the one at 48 would run to 56.
    for (size_t at = DIRECTORY_FIRST_ENTRY; at + DIRECTORY_ENTRY_BYTES <= end; at += DIRECTORY_ENTRY_BYTES)
    {
        if (directory[at] == bufferID)
        {
            *errorHistorySize = be32(&directory[at + ENTRY_MAXIMUM_LENGTH]);
            return SUCCESS;
        }
    }
    return NOT_SUPPORTED;
}

eReturnValues get_SCSI_Error_History(tDevice* device, uint8_t bufferID, const char* logName, bool createNewSnapshot,
                                     bool useReadBuffer16, const char* fileExtension, bool toBuffer, uint8_t* myBuf,
                                     uint32_t bufSize, const char* filePath, uint32_t transferSizeBytes,
                                     char* fileNameUsed)
{
    uint32_t size = 0;
    const eReturnValues sized =
        get_SCSI_Error_History_Size(device, bufferID, &size, createNewSnapshot, useReadBuffer16);
    if (sized != SUCCESS)
    {
        return sized;
    }
    // The caller's buffer must hold the whole history; a smaller one is refused before any data is
    // read.
    if (toBuffer && (myBuf == nullptr || bufSize < size))
    {
        return BAD_PARAMETER;
    }
    const uint32_t highestOffset = useReadBuffer16 ? UINT32_MAX : READ_BUFFER_10_HIGHEST_OFFSET;
    // For 150000 bytes at the default size, the loop below reads 65536, 65536 and then 18928
    // bytes.
    uint32_t chunk = std::min(transferSizeBytes != 0 ? transferSizeBytes : DEFAULT_CHUNK_BYTES, size);
    commandBuffer data(device, chunk);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    // Without both names no file is opened, and finish() then simply reports SUCCESS.
    const bool toFile = logName != nullptr && fileExtension != nullptr;
    logFileWriter file(device);
    // The 64-bit offset cannot wrap when a chunk is added near the 32-bit limit. The step uses
    // chunk after it has been trimmed, so the last one lands exactly on size.
    for (uint64_t offset = 0; offset < size && offset <= highestOffset; offset += chunk)
    {
        chunk = static_cast<uint32_t>(std::min<uint64_t>(chunk, size - offset));
        if (read_History(device, useReadBuffer16, bufferID, static_cast<uint32_t>(offset), chunk, data.get()) !=
            SUCCESS)
        {
            return FAILURE;
        }
        // The room left cannot go below zero, since offset is less than size and size is at most
        // bufSize.
        if (toBuffer && safe_memcpy(myBuf + offset, bufSize - static_cast<uint32_t>(offset), data.get(), chunk) != 0)
        {
            return BAD_PARAMETER;
        }
        if (!toFile)
        {
            continue;
        }
        // Opening waits until the first chunk has been read, so a drive that refuses the first
        // read leaves no file behind.
        if (!file.is_Open())
        {
            if (!file.open(filePath, logName, fileExtension))
            {
                return FAILURE;
            }
            if (fileNameUsed != nullptr)
            {
                snprintf(fileNameUsed, FILE_NAME_USED_SIZE, "%s", file.path());
            }
        }
        if (!file.write(data.get(), chunk, "Error writing the history data to a file!\n"))
        {
            return ERROR_WRITING_FILE;
        }
    }
    const eReturnValues finished = file.finish();
    if (finished != SUCCESS)
    {
        return finished;
    }
    // With READ BUFFER (16) the limit is UINT32_MAX, which no 32-bit size exceeds, so
    // TRUNCATED_FILE can come only from READ BUFFER (10).
    return highestOffset < size ? TRUNCATED_FILE : SUCCESS;
}
