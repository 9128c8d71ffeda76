// The SCSI grown defect list saved as a binary log file: READ DEFECT DATA (12) in long block
// format, 4096 bytes (the header and 511 descriptors) a command, each chunk saved whole.
#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/logs_binary_names.h"
#include "logs.h"
#include "scsi_cmds_block.h"

using namespace health;

namespace
{
eReturnValues read_Grown_List(tDevice* device, uint32_t index, uint8_t* data, uint32_t bytes)
{
    return scsi_Read_Defect_Data_12(device, false, true, DEFECT_FORMAT_LONG_BLOCK, index, bytes, data);
}
} // namespace

eReturnValues pull_SCSI_G_List(tDevice* device, const char* filePath)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer chunk(device, DEFECT_CHUNK_BYTES);
    if (calloc_Failed(device, chunk))
    {
        return MEMORY_FAILURE;
    }
    eReturnValues result = read_Grown_List(device, 0, chunk.get(), DEFECT_HEADER_12_BYTES);
    if (result != SUCCESS)
    {
        return result;
    }
    const uint64_t listBytes = be32(&chunk[DEFECT_LIST_LENGTH_12]);
    logFileWriter file(device);
    for (uint64_t index = 0; index * DEFECT_LONG_DESCRIPTOR_BYTES < listBytes; index += DEFECT_DESCRIPTORS_PER_CHUNK)
    {
        // No bytes of an earlier chunk may stand in for what a short answer left out.
        chunk.zero();
        result = read_Grown_List(device, static_cast<uint32_t>(index), chunk.get(), DEFECT_CHUNK_BYTES);
        if (result != SUCCESS)
        {
            // A chunk missing from the file would be a list silently cut short.
            return FAILURE;
        }
        if (!file.is_Open() && !file.open(filePath, "GLIST", "bin"))
        {
            return FAILURE;
        }
        if (!file.write(chunk.get(), DEFECT_CHUNK_BYTES, "Error writing the defect data to a file!\n"))
        {
            return ERROR_WRITING_FILE;
        }
    }
    const eReturnValues finished = file.finish();
    return finished == SUCCESS ? result : finished;
}
