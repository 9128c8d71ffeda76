// Pulls of one log by its address, page or buffer ID: to the console as a hex dump or to a log
// file named after the drive, through the log readers.
#include <cstdio>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/logs_pull_internal.h"
#include "io_utils.h"
#include "logs.h"
#include "nvme_operations.h"
#include "output_sink.h"
#include "smart.h"

using namespace health;

namespace
{
// Fetches a single log or error history buffer and either dumps it as hex or saves it, as the mode
// asks. The generic entry point makes up a log name and hands over to the ATA, SCSI or NVMe pull
// by drive type; error history has its own entry point. Console pulls learn the size first,
// allocate a buffer of that size, read into it and print only after a successful read. For ATA,
// SCSI and error history, file pulls leave sizing and writing to the shared reader, while the NVMe
// pull reads the whole log first and writes the file itself.
constexpr size_t GENERIC_LOG_NAME_SIZE = 30;     // 29 characters
constexpr size_t GENERIC_HISTORY_NAME_SIZE = 40; // 39 characters
constexpr size_t NVME_LOG_NAME_SIZE = 32;
const char* const LOG_EXTENSION = "bin";
const char* const DUMP_RULE = "================================";

// SMART must be enabled, not just supported, and error logging must be reported in either of the
// two identify words; one of them is enough.
bool has_SMART_Logging(tDevice* device)
{
    return is_SMART_Enabled(device) &&
           (signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, ATA_ID_EXT_SMART_ERROR_LOGGING) ||
            signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, ATA_ID_EXT_SMART_ERROR_LOGGING));
}

// Writes a log already held in memory to a file named after its ID, such as LOG_PAGE_2. Only a
// failure to open the file changes the result.
eReturnValues save_NVMe_Log(tDevice* device, uint8_t logIdentifier, const commandBuffer& log)
{
    char name[NVME_LOG_NAME_SIZE] = {};
    snprintf(name, sizeof(name), "LOG_PAGE_%d", logIdentifier);
    logFileWriter file(device);
    if (!file.open(nullptr, name, LOG_EXTENSION))
    {
        return FILE_OPEN_ERROR;
    }
    // A failed write is told but leaves the result as it was.
    if (file.write(log.get(), log.size(), "Error writing log to file!"))
    {
        file.finish();
    }
    if (verbose(device))
    {
        drev_printf("Created %s with Log Page %d Information\n", file.path(), logIdentifier);
    }
    return SUCCESS;
}
} // namespace

eReturnValues pull_Supported_NVMe_Logs(tDevice* device, uint8_t logNum, uint32_t mode, uint32_t nvmeLogSizeBytes)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint64_t size = nvmeLogSizeBytes;
    // A size given by the caller is used as it is and the drive is not asked. Otherwise the size
    // must be found and be above 0, as there would be nothing to allocate or read.
    if (size == 0 && (nvme_Get_Log_Size(device, logNum, &size) != SUCCESS || size == 0))
    {
        return NOT_SUPPORTED;
    }
    // The size is held in 64 bits for the lookup, but the dump takes a 32-bit length; a larger log
    // is refused here, before the casts could cut it short.
    if (size > UINT32_MAX)
    {
        return NOT_SUPPORTED;
    }
    commandBuffer log(device, static_cast<size_t>(size));
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    if (read_Whole_NVMe_Log(device, logNum, NVME_ALL_NAMESPACES, log) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    // The mode is looked at only after the read, so an unknown mode still costs a full transfer.
    // It gives BAD_PARAMETER here, where the ATA and SCSI pulls return NOT_SUPPORTED without
    // reading.
    switch (mode)
    {
    case PULL_TO_CONSOLE:
        drev_printf("Log Page %d Buffer:\n", logNum);
        drev_printf("%s\n", DUMP_RULE);
        print_Data_Buffer(log.get(), static_cast<uint32_t>(log.size()), true);
        drev_printf("%s\n", DUMP_RULE);
        return SUCCESS;
    case PULL_TO_FILE:
        return save_NVMe_Log(device, logNum, log);
    default:
        return BAD_PARAMETER;
    }
}

eReturnValues pull_Generic_ATA_Log(tDevice* device, uint8_t logNum, uint32_t mode, const char* filePath,
                                   uint32_t transferSizeBytes, const char* logName)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // GPL needs both the drive's support and a log that is not confined to SMART access. This and
    // the SMART check are passed on for the file pull.
    const bool gpl = device->driveInfo.ataCapabilityFlags.gplSupported && !is_SMART_Only_Log(logNum);
    const bool smart = has_SMART_Logging(device);
    if (mode == PULL_TO_FILE)
    {
        return get_ATA_Log(device, logNum, logName, LOG_EXTENSION, gpl, smart, false, nullptr, 0, filePath,
                           transferSizeBytes, 0);
    }
    if (mode != PULL_TO_CONSOLE)
    {
        return NOT_SUPPORTED;
    }
    uint32_t size = 0;
    // Any failure to find the size is reported as NOT_SUPPORTED; the SCSI pull passes the cause on
    // instead.
    if (get_ATA_Log_Size(device, logNum, &size, true, false) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    commandBuffer log(device, size);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = get_ATA_Log(device, logNum, nullptr, nullptr, true, false, true, log.get(), size,
                                           nullptr, transferSizeBytes, 0);
    if (read == SUCCESS)
    {
        print_Data_Buffer(log.get(), size, true);
    }
    return read;
}

// The console path runs size, allocation, read and dump in that order, and a failure at any step
// returns before the dump. The lookup and the read must get the same page and subpage, or the
// buffer would not fit the data.
eReturnValues pull_Generic_SCSI_Log(tDevice* device, uint8_t logNum, uint8_t subpage, uint32_t mode,
                                    const char* filePath, const char* logName)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // No buffer is passed for a file pull; the reader gets the name, extension and path instead.
    // The console read below does the reverse, with null for all three.
    if (mode == PULL_TO_FILE)
    {
        return get_SCSI_Log(device, logNum, subpage, logName, LOG_EXTENSION, false, nullptr, 0, filePath);
    }
    if (mode != PULL_TO_CONSOLE)
    {
        return NOT_SUPPORTED;
    }
    uint32_t size = 0;
    const eReturnValues sized = get_SCSI_Log_Size(device, logNum, subpage, &size);
    if (sized != SUCCESS)
    {
        return sized;
    }
    commandBuffer log(device, size);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = get_SCSI_Log(device, logNum, subpage, nullptr, nullptr, true, log.get(), size, nullptr);
    if (read == SUCCESS)
    {
        print_Data_Buffer(log.get(), size, true);
    }
    return read;
}

eReturnValues pull_Generic_Log(tDevice* device, uint8_t logNum, uint8_t subpage, uint32_t mode, const char* filePath,
                               uint32_t transferSizeBytes, uint32_t logLengthOverride)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    char name[GENERIC_LOG_NAME_SIZE] = {};
    // The subpage enters the name only for SCSI and only when it is not 0, so page 25 gives
    // GENERIC_LOG-25 and its subpage 1 gives GENERIC_LOG-25-1. The longest name,
    // GENERIC_LOG-255-255, has 19 characters and fits.
    if (device->driveInfo.driveType == SCSI_DRIVE && subpage != 0)
    {
        snprintf(name, sizeof(name), "GENERIC_LOG-%u-%u", logNum, subpage);
    }
    else
    {
        snprintf(name, sizeof(name), "GENERIC_LOG-%u", logNum);
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return pull_Generic_SCSI_Log(device, logNum, subpage, mode, filePath, name);
    case NVME_DRIVE:
        // The length override is used for NVMe alone and the transfer size for ATA alone. NVMe
        // takes neither the name nor the path from here, as its files are named by save_NVMe_Log.
        return pull_Supported_NVMe_Logs(device, logNum, mode, logLengthOverride);
    case ATA_DRIVE:
        return pull_Generic_ATA_Log(device, logNum, mode, filePath, transferSizeBytes, name);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues pull_Generic_Error_History(tDevice* device, uint8_t bufferID, uint32_t mode, const char* filePath,
                                         uint32_t transferSizeBytes)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    char name[GENERIC_HISTORY_NAME_SIZE] = {};
    snprintf(name, sizeof(name), "GENERIC_ERROR_HISTORY-%u", bufferID);
    // Found out once and given to both the size lookup and the read, so the two work from the same
    // choice of command.
    const bool readBuffer16 = is_SCSI_Read_Buffer_16_Supported(device);
    if (mode == PULL_TO_FILE)
    {
        return get_SCSI_Error_History(device, bufferID, name, false, readBuffer16, LOG_EXTENSION, false, nullptr, 0,
                                      filePath, transferSizeBytes, nullptr);
    }
    if (mode != PULL_TO_CONSOLE)
    {
        return NOT_SUPPORTED;
    }
    uint32_t size = 0;
    const eReturnValues sized = get_SCSI_Error_History_Size(device, bufferID, &size, false, readBuffer16);
    if (sized != SUCCESS)
    {
        return sized;
    }
    // A lookup can succeed with a size of 0, so this is checked apart from its result, before a
    // buffer of no bytes is asked for.
    if (size == 0)
    {
        return NOT_SUPPORTED; // listed, but nothing to read
    }
    commandBuffer history(device, size);
    if (!history.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = get_SCSI_Error_History(device, bufferID, nullptr, false, readBuffer16, nullptr, true,
                                                      history.get(), size, nullptr, transferSizeBytes, nullptr);
    // The buffer is dumped only after a successful read; otherwise the reader's result goes back
    // to the caller with nothing printed here.
    if (read == SUCCESS)
    {
        print_Data_Buffer(history.get(), size, true);
    }
    return read;
}
