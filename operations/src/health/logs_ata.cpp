// ATA logs of unknown length: their size from the general-purpose or SMART log directory (or
// assumed for the SMART logs every drive with SMART error logging has), and the reader that
// fills the caller's buffer or saves the log, 32 pages a command (1 behind a bridge).
#include <algorithm>

#include "ata_cmds_log.h"
#include "ata_sct.h"
#include "ata_wrappers.h"
#include "dst.h"
#include "health/health_helpers.h"
#include "health/log_file.h"
#include "health/smart_names.h"
#include "logs.h"
#include "output_sink.h"
#include "smart.h"

using namespace health;

namespace
{
// Pages of log N: the little-endian word at bytes 2N and 2N+1 of a log directory.
uint32_t directory_Bytes(const uint8_t* directory, uint8_t logAddress)
{
    // For log 10h the count is at bytes 20h and 21h; 8 pages there give 4096 bytes. The largest
    // count, 65535 pages, still fits 32 bits. A count of 0 means that the drive does not have the
    // log.
    return static_cast<uint32_t>(le16(&directory[2 * static_cast<size_t>(logAddress)])) * ATA_LOG_PAGE_BYTES;
}

// What a drive with SMART error logging has even when its SMART log directory cannot be read.
uint32_t assumed_SMART_Log_Bytes(tDevice* device, uint8_t logAddress)
{
    switch (logAddress)
    {
    case ATA_LOG_SUMMARY_SMART_ERROR:
        return ATA_LOG_PAGE_BYTES;
    case ATA_LOG_COMPREHENSIVE_SMART_ERROR:
    {
        const uint16_t major = get_ATA_Identify_Word(device, ATA_ID_MAJOR_VERSION);
        // The major version word has one bit per ATA standard, so any newer standard makes the
        // number larger and a plain comparison finds drives of at least ATA-6. The validity test
        // keeps FFFFh from passing as a very new drive.
        return is_ATA_Identify_Word_Valid(major) && major >= ATA_ID_MAJOR_ATA6 ? ATA_LOG_PAGE_BYTES : 0;
    }
    case ATA_LOG_SMART_SELF_TEST:
        return is_Self_Test_Supported(device) ? ATA_LOG_PAGE_BYTES : 0;
    case ATA_LOG_SELECTIVE_SELF_TEST:
        return is_Self_Test_Supported(device) && is_Selective_Self_Test_Supported(device) ? ATA_LOG_PAGE_BYTES : 0;
    default:
        return 0;
    }
}

// Chooses how many pages get_ATA_Log asks for in one command.
bool is_Bridged(const tDevice* device)
{
    return device->driveInfo.interfaceType == USB_INTERFACE || device->driveInfo.interfaceType == IEEE_1394_INTERFACE;
}

// Logs whose page 00h lists the pages they have.
bool has_Page_List(uint8_t logAddress)
{
    return logAddress == ATA_LOG_IDENTIFY_DEVICE_DATA || logAddress == ATA_LOG_DEVICE_STATISTICS;
}

// Whether page 00h (the first 512 bytes of the log) lists any page from `first` to `last`.
bool lists_Any_Page(const uint8_t* pageZero, uint32_t first, uint32_t last)
{
    // The count comes from the drive, so the loop is also bounded by the end of the page.
    const uint8_t entries = pageZero[ATA_LOG_PAGE_LIST_COUNT];
    for (size_t i = 0; i < entries && ATA_LOG_PAGE_LIST_FIRST + i < ATA_LOG_PAGE_BYTES; ++i)
    {
        const uint32_t page = pageZero[ATA_LOG_PAGE_LIST_FIRST + i];
        if (page >= first && page <= last)
        {
            return true;
        }
    }
    return false;
}

// Bundles the caller's arguments for the two readers. The pointers are borrowed, not copied, so a
// request must not outlive the call that made it. With toBuffer set, the buffer fields are used;
// otherwise the name, extension and path are.
struct ataLogRequest
{
    uint8_t logAddress;
    const char* logName;
    const char* extension;
    const char* filePath;
    bool toBuffer;
    uint8_t* buffer;
    uint32_t bufferLength;
    // Goes out with the general-purpose reads only; the SMART read has no use for it.
    uint16_t featureRegister;
};

// Copies what fits of a chunk into the caller's buffer at its offset.
bool copy_To_Caller(const ataLogRequest& request, uint32_t offset, const uint8_t* chunk, uint32_t bytes)
{
    // This must come before the subtraction below, which is unsigned and would wrap to a huge room
    // for an offset past the end.
    if (offset > request.bufferLength || request.buffer == nullptr)
    {
        return false;
    }
    // With a 1024-byte buffer, a 1024-byte chunk at offset 512 is cut to 512 bytes.
    const uint32_t room = request.bufferLength - offset;
    return safe_memcpy(request.buffer + offset, room, chunk, std::min(bytes, room)) == 0;
}

// Reads the log chunk by chunk, each into its own place in the log buffer, and passes each chunk
// on at once. Page 0 therefore stays at the start of the buffer for the page list test.
// pagesPerCommand must not be 0, or the loop would not advance; get_ATA_Log sees to that.
eReturnValues read_GPL_Log(tDevice* device, const ataLogRequest& request, const commandBuffer& log,
                           uint32_t pagesPerCommand, logFileWriter& file)
{
    const uint32_t totalPages = static_cast<uint32_t>(log.size() / ATA_LOG_PAGE_BYTES);
    for (uint32_t page = 0; page < totalPages; page += pagesPerCommand)
    {
        // The last chunk may be shorter: 40 pages at 32 a command are read as 32 and then 8.
        const uint32_t count = std::min(pagesPerCommand, totalPages - page);
        const uint32_t offset = page * ATA_LOG_PAGE_BYTES;
        uint8_t* chunk = log.get() + offset;
        const uint32_t bytes = count * ATA_LOG_PAGE_BYTES;
        // The first chunk is read in any case, since it brings the list that the later ones are
        // checked against. At 32 pages a command the second chunk is skipped when none of pages 32
        // to 63 is listed. It is still passed on as zeros, so that later pages keep their offsets.
        const bool skipped = page > 0 && has_Page_List(request.logAddress) &&
                             !lists_Any_Page(log.get(), page, page + pagesPerCommand - 1);
        if (!skipped)
        {
            const eReturnValues read = send_ATA_Read_Log_Ext_Cmd(
                device, request.logAddress, static_cast<uint16_t>(page), chunk, bytes, request.featureRegister);
            if (read != SUCCESS)
            {
                // NOT_SUPPORTED is kept apart for the caller; every other error becomes FAILURE.
                return read == NOT_SUPPORTED ? NOT_SUPPORTED : FAILURE;
            }
        }
        if (request.toBuffer)
        {
            // A skipped chunk of the buffer reads as zeros.
            if (!copy_To_Caller(request, offset, chunk, bytes))
            {
                return BAD_PARAMETER;
            }
            // Keeps the buffer mode away from the file code below, so no file is opened for it.
            continue;
        }
        if (verbose(device) && page % ATA_LOG_PROGRESS_PAGES == 0)
        {
            drev_printf(".");
            drev_flush();
        }
        // Opened only once the first chunk has been read, so a log that cannot be read at all
        // leaves no empty file behind.
        if (page == 0 && !file.open(request.filePath, request.logName, request.extension))
        {
            return FILE_OPEN_ERROR;
        }
        if (!file.write(chunk, bytes, "Error writing a file!\n"))
        {
            return ERROR_WRITING_FILE;
        }
    }
    file.print_Saved();
    return SUCCESS;
}

// Fetches the whole log with one call instead of in chunks, then hands it to the buffer or the
// file. Any read error is reported as FAILURE.
eReturnValues read_SMART_Log(tDevice* device, const ataLogRequest& request, const commandBuffer& log,
                             logFileWriter& file)
{
    const uint32_t bytes = static_cast<uint32_t>(log.size());
    if (ata_SMART_Read_Log(device, request.logAddress, log.get(), bytes) != SUCCESS)
    {
        return FAILURE;
    }
    if (request.toBuffer)
    {
        return copy_To_Caller(request, 0, log.get(), bytes) ? SUCCESS : BAD_PARAMETER;
    }
    if (!file.open(request.filePath, request.logName, request.extension))
    {
        return FILE_OPEN_ERROR;
    }
    if (!file.write(log.get(), bytes, "Error writing a file!\n"))
    {
        return ERROR_WRITING_FILE;
    }
    file.print_Saved();
    return SUCCESS;
}
} // namespace

// Tries the general-purpose directory first and the SMART directory second, each only if the
// caller allows it. The size is set to 0 up front, so NOT_SUPPORTED comes with a size of 0.
eReturnValues get_ATA_Log_Size(tDevice* device, uint8_t logAddress, uint32_t* logFileSize, bool gpl, bool smart)
{
    if (device == nullptr || logFileSize == nullptr)
    {
        return BAD_PARAMETER;
    }
    *logFileSize = 0;
    commandBuffer directory(device, ATA_LOG_PAGE_BYTES);
    if (!directory.ok())
    {
        return MEMORY_FAILURE;
    }
    if (gpl && device->driveInfo.ataCapabilityFlags.gplSupported &&
        send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_DIRECTORY, 0, directory.get(), ATA_LOG_PAGE_BYTES, 0) == SUCCESS)
    {
        *logFileSize = directory_Bytes(directory.get(), logAddress);
        // A zero entry is not final: the log may still be listed in the SMART directory.
        if (*logFileSize > 0)
        {
            return SUCCESS;
        }
    }
    if (smart)
    {
        // The buffer may still hold the general-purpose directory, whose entries must not be taken
        // for SMART ones.
        directory.zero();
        if (ata_SMART_Read_Log(device, ATA_LOG_DIRECTORY, directory.get(), ATA_LOG_PAGE_BYTES) == SUCCESS)
        {
            *logFileSize = directory_Bytes(directory.get(), logAddress);
        }
        else if (is_SMART_Enabled(device) && is_SMART_Error_Logging_Supported(device))
        {
            *logFileSize = assumed_SMART_Log_Bytes(device, logAddress);
        }
    }
    return *logFileSize > 0 ? SUCCESS : NOT_SUPPORTED;
}

// Settles the size, allocates the whole log, then reads it by one of the two readers,
// general-purpose first. In file mode the size comes from the drive's directories; in buffer mode
// it is the caller's buffer length.
eReturnValues get_ATA_Log(tDevice* device, uint8_t logAddress, const char* logName, const char* fileExtension, bool gpl,
                          bool smart, bool toBuffer, uint8_t* myBuf, uint32_t bufSize, const char* filePath,
                          uint32_t transferSizeBytes, uint16_t featureRegister)
{
    // A transfer size of 0 passes this test and means the default number of pages per command.
    if (device == nullptr || transferSizeBytes % ATA_LOG_PAGE_BYTES != 0)
    {
        return BAD_PARAMETER;
    }
    if ((logAddress == SCT_COMMAND_STATUS_LOG || logAddress == SCT_DATA_TRANSFER_LOG) &&
        device->driveInfo.passthroughHacks.ataHacks.sctSmartOnly)
    {
        // Cleared before the size is looked up, so that both the size and the data come by SMART.
        // If the caller did not allow SMART, the result is NOT_SUPPORTED.
        gpl = false;
    }
    uint32_t logSize = 0;
    if (toBuffer)
    {
        if (bufSize % ATA_LOG_PAGE_BYTES != 0)
        {
            return BAD_PARAMETER;
        }
        // No directory is read here, so the caller must already know the size of the log.
        logSize = bufSize;
    }
    else
    {
        const eReturnValues sized = get_ATA_Log_Size(device, logAddress, &logSize, gpl, smart);
        if (sized != SUCCESS)
        {
            return sized;
        }
    }
    commandBuffer log(device, logSize);
    if (!log.ok())
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    const ataLogRequest request = {logAddress, logName, fileExtension, filePath,
                                   toBuffer,   myBuf,   bufSize,       featureRegister};
    logFileWriter file(device);
    // Stays as the answer when neither way of reading may be used.
    eReturnValues result = NOT_SUPPORTED;
    // The choice is made once: a general-purpose read that fails is not repeated by SMART.
    if (gpl && device->driveInfo.ataCapabilityFlags.gplSupported)
    {
        uint32_t pagesPerCommand = is_Bridged(device) ? ATA_LOG_PAGES_PER_COMMAND_BRIDGED : ATA_LOG_PAGES_PER_COMMAND;
        if (transferSizeBytes > 0)
        {
            // The caller's size overrides the bridge limit too; 4096 bytes make 8 pages. As a
            // nonzero multiple of the page size it gives at least 1.
            pagesPerCommand = transferSizeBytes / ATA_LOG_PAGE_BYTES;
        }
        result = read_GPL_Log(device, request, log, pagesPerCommand, file);
    }
    else if (smart)
    {
        result = read_SMART_Log(device, request, log, file);
    }
    // No file is open in buffer mode. In file mode a failed flush turns the success into an error;
    // after a failed read the writer's destructor closes the file.
    if (result == SUCCESS && file.is_Open())
    {
        result = file.finish();
    }
    return result;
}
