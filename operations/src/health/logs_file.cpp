// Naming and writing the log files of the readers.
#include <cstring>

#include "health/health_helpers.h"
#include "health/log_file.h"
#include "logs.h"
#include "output_sink.h"
#include "string_utils.h"

namespace
{
// Builds log file names from a drive's serial number and wraps the secure file calls in a writer
// object. A reader calls open(), then write() for each chunk, then finish() to flush, close and
// learn the outcome. A failed write or flush closes the file at once, and the destructor closes
// whatever an early return leaves open.
const char* const UNKNOWN_DRIVE_ID = "Unknown";

bool is_Bridged(const tDevice* device)
{
    return device->driveInfo.interfaceType == USB_INTERFACE || device->driveInfo.interfaceType == IEEE_1394_INTERFACE;
}

// The length limit keeps the scan inside a serial number field that has no terminator.
bool has_Text(const char* text)
{
    return safe_strnlen(text, SERIAL_NUM_SIZE) > 0;
}
} // namespace

// The result points into the device structure or at a constant, so the caller must not free it or
// use it after the device is gone. Only a null device gives null.
const char* get_Drive_ID_For_Logfile_Name(tDevice* device)
{
    if (device == nullptr)
    {
        return nullptr;
    }
    // Behind a bridge the child drive's serial number is preferred; the device's own is the
    // fallback when that is empty.
    if (is_Bridged(device) && has_Text(device->driveInfo.bridgeChildInfo.serialNumber))
    {
        return device->driveInfo.bridgeChildInfo.serialNumber;
    }
    if (has_Text(device->driveInfo.serialNumber))
    {
        return device->driveInfo.serialNumber;
    }
    return UNKNOWN_DRIVE_ID;
}

eReturnValues create_And_Open_Secure_Log_File_Dev_EZ(tDevice* device, secureFileInfo** file, int namingOption,
                                                     const char* folderPath, const char* logName, const char* extension)
{
    const char* id = get_Drive_ID_For_Logfile_Name(device);
    if (id == nullptr)
    {
        return BAD_PARAMETER;
    }
    return create_And_Open_Secure_Log_File(id, safe_strnlen(id, SERIAL_NUM_SIZE), file, namingOption, folderPath,
                                           safe_strnlen(folderPath, SECURE_FILE_PATH_MAX + 1), logName,
                                           safe_strnlen(logName, SECURE_FILE_PATH_MAX), extension,
                                           safe_strnlen(extension, SECURE_FILE_PATH_MAX));
}

namespace health
{
// Cannot return an error, so a reader that needs to know its data was flushed must call finish()
// first.
logFileWriter::~logFileWriter()
{
    close();
}

bool logFileWriter::open(const char* folderPath, const char* logName, const char* extension)
{
    secureFileInfo* file = nullptr;
    const eReturnValues created =
        create_And_Open_Secure_Log_File_Dev_EZ(device_, &file, LOG_NAMING_ID_NAME_TIME, folderPath, logName, extension);
    if (created != SUCCESS)
    {
        // Released here because file_ takes ownership only after a successful open.
        free_Secure_File_Info(&file);
        if (verbose(device_))
        {
            drev_printf("Failed to open file!\n");
        }
        return false;
    }
    file_ = file;
    // Kept apart from the file handle, so print_Saved() still works after finish() has closed the
    // file.
    path_ = file->fullpath;
    return true;
}

bool logFileWriter::write(const uint8_t* data, size_t bytes, const char* errorText)
{
    if (file_ == nullptr)
    {
        return false;
    }
    // Writing zero bytes counts as success and does not reach the file call.
    if (bytes == 0 || secure_Write_File(file_, data, bytes, sizeof(uint8_t), bytes, nullptr) == SFE_SUCCESS)
    {
        return true;
    }
    if (verbose(device_))
    {
        drev_perror(errorText);
    }
    // Callers must act on the false result: with no file open, a later finish() would report
    // SUCCESS.
    close();
    return false;
}

bool logFileWriter::flush()
{
    if (file_ == nullptr)
    {
        return false;
    }
    if (secure_Flush_File(file_) == SFE_SUCCESS)
    {
        return true;
    }
    if (verbose(device_))
    {
        drev_perror("Error flushing data!\n");
    }
    close();
    return false;
}

eReturnValues logFileWriter::finish()
{
    if (file_ == nullptr)
    {
        // Lets readers that filled only a buffer, or had nothing to write, call finish()
        // regardless.
        return SUCCESS;
    }
    if (secure_Flush_File(file_) != SFE_SUCCESS)
    {
        if (verbose(device_))
        {
            drev_perror("Error flushing data!\n");
        }
        close();
        return ERROR_WRITING_FILE;
    }
    close();
    return SUCCESS;
}

void logFileWriter::print_Saved() const
{
    if (!path_.empty() && verbose(device_))
    {
        drev_printf("\nBinary log saved to: %s\n", path_.c_str());
    }
}

void logFileWriter::close()
{
    if (file_ == nullptr)
    {
        return;
    }
    // A close failure is printed at any verbosity but not returned; only the flush before it
    // affects the result of finish().
    if (secure_Close_File(file_) != SFE_SUCCESS)
    {
        drev_printf("Error closing file!\n");
    }
    // A later close(), such as the destructor's after finish(), relies on file_ being null by
    // then.
    free_Secure_File_Info(&file_);
}
} // namespace health
