// The maker's KILN reliability log (ATA logs A6h and C6h, SCSI log page 3Dh): which of its forms
// a drive offers, and pulls of it to the console or to binary log files. The contents are not
// interpreted here.
#include <algorithm>
#include <cstdio>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/logs_binary_names.h"
#include "health/smart_names.h"
#include "ata_wrappers.h"
#include "io_utils.h"
#include "logs.h"

using namespace health;

namespace
{
// Probes for the log's forms by asking the drive for a size, and pulls the log whole or one page
// at a time. The support queries combine an ATA probe and a SCSI probe, each of which refuses the
// other drive type without sending a command. A whole pull goes by drive type to an ATA or SCSI
// helper, which either lets the shared reader write the file or reads into memory and prints. The
// single-page pull sends its own read commands and writes the file chunk by chunk.
bool ata_Log_Present(tDevice* device, uint8_t logAddress)
{
    if (device == nullptr || device->driveInfo.driveType != ATA_DRIVE)
    {
        return false;
    }
    uint32_t size = 0;
    return get_ATA_Log_Size(device, logAddress, &size, true, false) == SUCCESS;
}

// Only the success of the size query counts; the size itself is dropped, so a page reported with
// zero bytes would still be present.
bool kiln_Page_Present(tDevice* device, uint8_t subpage)
{
    if (device == nullptr || device->driveInfo.driveType != SCSI_DRIVE)
    {
        return false;
    }
    uint32_t size = 0;
    return get_SCSI_Log_Size(device, LOG_PAGE_KILN, subpage, &size) == SUCCESS;
}

// In the whole-log pullers, every mode other than these two takes the file path.
bool to_Console(uint32_t mode)
{
    return mode == KILN_OUTPUT_DUMP || mode == KILN_OUTPUT_PIPE;
}

// Callers check to_Console() first, because any mode but the dump is treated as a pipe here.
void print_Kiln(const uint8_t* data, uint32_t bytes, uint32_t mode)
{
    if (mode == KILN_OUTPUT_DUMP)
    {
        print_Data_Buffer(data, bytes, true);
    }
    else
    {
        print_Pipe_Data(data, bytes);
    }
}

// Ties the log to read to its file name and the feature value sent with the read, which is what
// separates the variants sharing one log address.
struct kilnAtaLog
{
    uint8_t logAddress;
    const char* logName;
    uint16_t feature;
};

// The log, file name and feature value a kind selects.
kilnAtaLog ata_Kiln_Log(uint8_t logAddress, uint32_t kind)
{
    if (logAddress == ATA_LOG_KILN_TIME_SERIES)
    {
        // A kind not listed for this log falls to the default, the disc series with feature 0.
        switch (kind)
        {
        case KILN_KIND_TIME_SERIES_FLASH:
            return {ATA_LOG_KILN_TIME_SERIES, "KILN_TIME_SERIES_FLASH", 1};
        case KILN_KIND_WLTR:
            return {ATA_LOG_KILN_TIME_SERIES, "KILN_WLTR", 2};
        case KILN_KIND_NEURAL_NETWORK:
            return {ATA_LOG_KILN_TIME_SERIES, "KILN_NEURAL_NW", 3};
        default:
            return {ATA_LOG_KILN_TIME_SERIES, "KILN_TIME_SERIES_DISC", 0};
        }
    }
    // Every address except C6h arrives here, and the log read is then A6h.
    switch (kind)
    {
    case KILN_KIND_P_AND_S:
        return {ATA_LOG_KILN, "P_AND_S_KILN", 1};
    case KILN_KIND_PREVIOUS:
        return {ATA_LOG_KILN, "PREVIOUS_KILN", 2};
    case KILN_KIND_FACTORY:
        return {ATA_LOG_KILN, "FACTORY_KILN", 3};
    default:
        return {ATA_LOG_KILN, "KILN", 0};
    }
}

eReturnValues pull_Ata_Kiln(tDevice* device, const char* filePath, uint32_t transferSizeBytes, uint32_t kind,
                            uint8_t logAddress, uint32_t mode)
{
    const kilnAtaLog log = ata_Kiln_Log(logAddress, kind);
    if (!to_Console(mode))
    {
        // The log is requested through GPL only, with the caller's transfer size passed on.
        return get_ATA_Log(device, log.logAddress, log.logName, "bin", true, false, false, nullptr, 0, filePath,
                           transferSizeBytes, log.feature);
    }
    // Sized by the address the caller passed, whichever log the kind reads.
    uint32_t size = 0;
    // The console path needs the size in advance to allocate its buffer, so a size of zero ends
    // the pull just as a failed query does.
    if (get_ATA_Log_Size(device, logAddress, &size, true, false) != SUCCESS || size == 0)
    {
        return MEMORY_FAILURE;
    }
    commandBuffer data(device, size);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    // Null names and a true buffer flag keep the reader from making a file. The full size also
    // serves as the transfer size, so the caller's transferSizeBytes has no effect on this path.
    const eReturnValues result = get_ATA_Log(device, log.logAddress, nullptr, nullptr, true, false, true, data.get(),
                                             size, nullptr, size, log.feature);
    // Printing waits for success, so a partly filled buffer is not shown as a log.
    if (result == SUCCESS)
    {
        print_Kiln(data.get(), size, mode);
    }
    return result;
}

// Just one kind changes the subpage; any other, including the ATA kinds, reads subpage 03h.
eReturnValues pull_Scsi_Kiln(tDevice* device, const char* filePath, uint32_t kind, uint32_t mode)
{
    const bool factory = kind == KILN_KIND_SCSI_FACTORY;
    const uint8_t subpage = factory ? LOG_SUBPAGE_KILN_FACTORY : LOG_SUBPAGE_KILN;
    const char* logName = factory ? "FACTORY_KILN" : "KILN";
    if (!to_Console(mode))
    {
        return get_SCSI_Log(device, LOG_PAGE_KILN, subpage, logName, "bin", false, nullptr, 0, filePath);
    }
    uint32_t size = 0;
    if (get_SCSI_Log_Size(device, LOG_PAGE_KILN, subpage, &size) != SUCCESS)
    {
        return UNKNOWN;
    }
    // Sized from the drive's own answer, and the same size is given to the reader as the limit of
    // the buffer.
    commandBuffer data(device, size);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues result =
        get_SCSI_Log(device, LOG_PAGE_KILN, subpage, nullptr, nullptr, true, data.get(), size, nullptr);
    if (result == SUCCESS)
    {
        print_Kiln(data.get(), size, mode);
    }
    return result;
}
} // namespace

bool is_KILN_Log_Supported(tDevice* device)
{
    // At most one side sends a command, since each probe checks the drive type first; a null
    // device gives false from both.
    return ata_Log_Present(device, ATA_LOG_KILN) || kiln_Page_Present(device, LOG_SUBPAGE_KILN);
}

// Asks SCSI drives only, so an ATA drive gets false.
bool is_Factory_KILN_Log_Supported(tDevice* device)
{
    return kiln_Page_Present(device, LOG_SUBPAGE_KILN_FACTORY);
}

bool is_KILN_Time_Series_Log_Supported(tDevice* device)
{
    return ata_Log_Present(device, ATA_LOG_KILN_TIME_SERIES) || kiln_Page_Present(device, LOG_SUBPAGE_KILN_TIME_SERIES);
}

bool is_KILN_Sticky_Log_Supported(tDevice* device)
{
    return kiln_Page_Present(device, LOG_SUBPAGE_KILN_STICKY);
}

bool is_KILN_Long_Saved_Log_Supported(tDevice* device)
{
    return kiln_Page_Present(device, LOG_SUBPAGE_KILN_LONG_SAVED);
}

// transferSizeBytes and logAddress matter only for ATA; on SCSI the page is fixed and kind alone
// picks the subpage.
eReturnValues pull_KILN_Log(tDevice* device, const char* filePath, uint32_t transferSizeBytes, uint32_t kind,
                            uint8_t logAddress, uint32_t mode)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return pull_Ata_Kiln(device, filePath, transferSizeBytes, kind, logAddress, mode);
    case SCSI_DRIVE:
        return pull_Scsi_Kiln(device, filePath, kind, mode);
    default:
        return NOT_SUPPORTED;
    }
}

// Saves the 32 log pages of one KILN page to a file. KILN page 2, for example, starts at log page
// 64 and ends at 95.
eReturnValues pull_KILN_LogPage(tDevice* device, const char* filePath, uint32_t transferSizeBytes, uint16_t feature,
                                uint32_t kilnPageNumber, uint8_t logAddress, uint32_t mode)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // This puller can only write files, so console and buffer modes are refused before any command
    // is sent.
    if (device->driveInfo.driveType != ATA_DRIVE || to_Console(mode) || mode == KILN_OUTPUT_BUFFER)
    {
        return NOT_SUPPORTED;
    }
    // One command never holds more than the KILN page (and the buffer) has room for; the page's
    // last log page must be one READ LOG EXT can address.
    const uint64_t firstLogPage = static_cast<uint64_t>(kilnPageNumber) * KILN_PAGE_LOG_PAGES;
    // The highest KILN page accepted is 2047: 2047 * 32 + 31 is 65535, the last 16-bit page
    // number. The 64-bit product keeps a huge page number from wrapping round into range. A
    // transfer size of zero passes and means the default.
    if (transferSizeBytes % ATA_LOG_PAGE_BYTES != 0 || transferSizeBytes > KILN_PAGE_BUFFER_BYTES ||
        firstLogPage + KILN_PAGE_LOG_PAGES - 1 > UINT16_MAX)
    {
        return BAD_PARAMETER;
    }
    commandBuffer data(device, KILN_PAGE_BUFFER_BYTES);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    char logName[32];
    // The prefix and a 10-digit number take 21 bytes with the terminator, so the name is never
    // cut.
    snprintf(logName, sizeof(logName), "KILN_PAGE_%u", kilnPageNumber);
    uint32_t pagesPerCommand = behind_Bridge(device) ? ATA_LOG_PAGES_PER_COMMAND_BRIDGED : ATA_LOG_PAGES_PER_COMMAND;
    if (transferSizeBytes > 0)
    {
        // At least 1, because the size is a nonzero multiple of a log page; a zero step would keep
        // the loop from advancing.
        pagesPerCommand = transferSizeBytes / ATA_LOG_PAGE_BYTES;
    }
    logFileWriter file(device);
    eReturnValues result = UNKNOWN;
    for (uint32_t page = 0; page < KILN_PAGE_LOG_PAGES; page += pagesPerCommand)
    {
        // Trims the last command to what remains: a transfer size of 5120 gives 10 pages a
        // command, so the counts are 10, 10, 10 and 2.
        const uint32_t count = std::min(pagesPerCommand, KILN_PAGE_LOG_PAGES - page);
        // Each chunk has its own place in the buffer, which holds the whole KILN page.
        uint8_t* chunk = data.get() + page * ATA_LOG_PAGE_BYTES;
        const uint32_t bytes = count * ATA_LOG_PAGE_BYTES;
        // The cast loses nothing, as the range check above covers the last log page too. The same
        // feature value goes with each command.
        if (send_ATA_Read_Log_Ext_Cmd(device, logAddress, static_cast<uint16_t>(firstLogPage + page), chunk, bytes,
                                      feature) != SUCCESS)
        {
            return FAILURE;
        }
        // Opened after the first good read, so a drive that rejects the log leaves no empty file.
        if (!file.is_Open() && !file.open(filePath, logName, "bin"))
        {
            return FAILURE;
        }
        if (!file.write(chunk, bytes, "Error writing vpd data to a file!\n"))
        {
            return ERROR_WRITING_FILE;
        }
        result = SUCCESS;
    }
    const eReturnValues finished = file.finish();
    // A failed final flush replaces the success recorded in the loop, so SUCCESS means that all 32
    // log pages were read, written and flushed.
    return finished == SUCCESS ? result : finished;
}
