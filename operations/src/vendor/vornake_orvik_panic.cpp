// Panic logs of the Orvik drives: their count, and the dump of one log into a binary file.
#include <cstdio>

#include "health/log_file.h"
#include "vendor/vornake_orvik_internal.h"
#include "vornake_orvik_operations.h"

using namespace vendor;

namespace
{
constexpr const char* PANIC_LOG_NAME = "PANIC";
constexpr const char* PANIC_LOG_EXTENSION = "bin";
// The longest name, "PANIC_255", takes 9 characters and its terminator, so 16 bytes hold the name
// for any 8-bit index.
constexpr size_t PANIC_LOG_NAME_BYTES = 16;
// Payload of one dump block: 512 bytes less the 8 in front of the data leaves 504 for the file.
constexpr uint32_t PANIC_BLOCK_DATA_BYTES = SCT_BLOCK_BYTES - PANIC_BLOCK_DATA;
} // namespace

// The count is -1 from the argument checks until a block marked valid has been read, so a caller
// can tell "no answer" from a drive that holds 0 logs.
eReturnValues pull_ATA_Orvik_Panic_Count(tDevice* device, int32_t* count)
{
    if (device == nullptr || count == nullptr)
        return BAD_PARAMETER;
    *count = -1;
    if (!is_Orvik_Drive(device))
        return NOT_SUPPORTED;
    eReturnValues result = send_Orvik_Sct_Command(device, ORVIK_SCT_PANIC_LOG, ORVIK_PANIC_FUNCTION_COUNT);
    if (result != SUCCESS)
        return result;
    commandBuffer block(device, SCT_BLOCK_BYTES);
    if (!block.ok())
        return MEMORY_FAILURE;
    result = read_Orvik_Sct_Block(device, block);
    if (result != SUCCESS)
        return result;
    // A block can arrive without error and still hold no usable count; the flag byte decides, and
    // the count stays at -1.
    if (block[PANIC_BLOCK_FLAG] == 0)
        return FAILURE;
    *count = block[PANIC_BLOCK_COUNT];
    return SUCCESS;
}

eReturnValues pull_ATA_Orvik_Panic_Log(tDevice* device, uint8_t panicLogIndex, const char* folderPath)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (!is_Orvik_Drive(device))
        return NOT_SUPPORTED;
    int32_t count = -1;
    // The result is not kept: a failed count leaves -1 behind, which the next test turns into
    // BAD_PARAMETER. With a count of 3, indexes 0 to 2 pass.
    pull_ATA_Orvik_Panic_Count(device, &count);
    if (count < 0 || panicLogIndex >= count)
        return BAD_PARAMETER;
    return read_ATA_Orvik_Panic_Log(device, panicLogIndex, folderPath);
}

// Dumps the log without comparing the index with the drive's count; pull_ATA_Orvik_Panic_Log does
// that first.
eReturnValues read_ATA_Orvik_Panic_Log(tDevice* device, uint8_t panicLogIndex, const char* folderPath)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (!is_Orvik_Drive(device))
        return NOT_SUPPORTED;
    eReturnValues result =
        send_Orvik_Sct_Command(device, ORVIK_SCT_PANIC_LOG, ORVIK_PANIC_FUNCTION_DUMP, panicLogIndex);
    if (result != SUCCESS)
        return result;
    result = ata_SCT_Check_Status(device, ORVIK_DUMP_START_POLLS, ORVIK_SCT_PANIC_LOG, ORVIK_PANIC_FUNCTION_DUMP);
    if (result != SUCCESS)
        return result;
    commandBuffer block(device, SCT_BLOCK_BYTES);
    if (!block.ok())
        return MEMORY_FAILURE;
    health::logFileWriter file(device);
    for (;;)
    {
        result = read_Orvik_Sct_Block(device, block);
        if (result != SUCCESS)
        {
            // The blocks saved so far stay on disk, but the log is not whole.
            if (!file.is_Open())
                return result;
            // An error while finishing the file takes precedence over TRUNCATED_FILE.
            const eReturnValues finished = file.finish();
            return finished == SUCCESS ? TRUNCATED_FILE : finished;
        }
        // The status is checked before the block is used, so a block whose command failed or was
        // displaced is not written.
        result = ata_SCT_Check_Status(device, ORVIK_DUMP_BLOCK_POLLS, ORVIK_SCT_PANIC_LOG, ORVIK_PANIC_FUNCTION_DUMP);
        if (result != SUCCESS)
            return result; // the writer closes the file
        // Opening waits for the first good block, so a dump that fails before it leaves no empty
        // file.
        if (!file.is_Open())
        {
            char logName[PANIC_LOG_NAME_BYTES] = {};
            snprintf(logName, sizeof(logName), "%s_%d", PANIC_LOG_NAME, panicLogIndex);
            if (!file.open(folderPath, logName, PANIC_LOG_EXTENSION))
                return FILE_OPEN_ERROR;
        }
        if (!file.write(&block[PANIC_BLOCK_DATA], PANIC_BLOCK_DATA_BYTES, "Error writing data to a file!\n"))
            return ERROR_WRITING_FILE;
        // Tested after the write because the block carrying the last-block flag holds log data
        // too.
        if (block[PANIC_BLOCK_FLAG] != 0)
            return file.finish();
    }
}
