// Power telemetry of the maker's drives: whether the drive keeps the record, pulling it to a file,
// asking for a measurement, and reading it into the record. ATA drives keep it in log B4h, SAS
// drives in error-history buffer 54h, and take requests through diagnostic page 99h.
#include <cstring>

#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "logs.h"
#include "maker_family.h"
#include "scsi_cmds_format.h"
#include "vendor/vornake_power_telemetry_internal.h"

using namespace vendor;

namespace
{
// The record's log and buffer numbers are the maker's own: other drives may use them otherwise.
bool is_Telemetry_Family(const tDevice* device)
{
    // Any member of the maker's families qualifies, with no narrower test; whether the drive
    // really holds the record is settled by telemetry_Size.
    return is_Vornake_Family(device) != NON_VORNAKE;
}

// Asks the drive for the size of the record. On SCSI it also reports whether the 16-byte read
// buffer command is to be used, so that the later read can make the same choice; on ATA that flag
// is not touched, and callers must set it beforehand.
eReturnValues telemetry_Size(tDevice* device, uint32_t* size, bool* readBuffer16)
{
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return get_ATA_Log_Size(device, POWER_TELEMETRY_LOG, size, true, false);
    case SCSI_DRIVE:
        *readBuffer16 = is_SCSI_Read_Buffer_16_Supported(device);
        return get_SCSI_Error_History_Size(device, POWER_TELEMETRY_BUFFER, size, false, *readBuffer16);
    default:
        return NOT_SUPPORTED;
    }
}
} // namespace

bool is_Vornake_Power_Telemetry_Feature_Supported(tDevice* device)
{
    if (device == nullptr || !is_Telemetry_Family(device))
    {
        return false;
    }
    uint32_t size = 0;
    bool readBuffer16 = false;
    // A drive may answer the size request and still report 0 bytes, which counts as not having the
    // record.
    return telemetry_Size(device, &size, &readBuffer16) == SUCCESS && size != 0;
}

// Saves the record undecoded. Nothing checks the size first, so a drive without the record shows
// up as the error of the log read itself.
eReturnValues pull_Power_Telemetry_Log(tDevice* device, const char* outputDirectory, uint32_t transferSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_Telemetry_Family(device))
    {
        return NOT_SUPPORTED;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        // Name, extension and directory are given and the buffer is null, which sends the data to
        // a file; get_Power_Telemetry_Data makes the same call the other way round.
        return get_ATA_Log(device, POWER_TELEMETRY_LOG, POWER_TELEMETRY_LOG_NAME, POWER_TELEMETRY_EXTENSION, true,
                           false, false, nullptr, 0, outputDirectory, transferSize, 0);
    case SCSI_DRIVE:
        return get_SCSI_Error_History(device, POWER_TELEMETRY_BUFFER, POWER_TELEMETRY_LOG_NAME, false,
                                      is_SCSI_Read_Buffer_16_Supported(device), POWER_TELEMETRY_EXTENSION, false,
                                      nullptr, 0, outputDirectory, transferSize, nullptr);
    default:
        return NOT_SUPPORTED;
    }
}

// Asks for a measurement and returns once the request is sent, without waiting for the measured
// data; get_Power_Telemetry_Data reads the record separately.
eReturnValues request_Power_Measurement(tDevice* device, uint16_t measurementSeconds, uint8_t rails)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Other drive types must be turned away here, because below this point everything that is not
    // ATA is handled as SAS.
    if (!is_Telemetry_Family(device) ||
        (device->driveInfo.driveType != ATA_DRIVE && device->driveInfo.driveType != SCSI_DRIVE))
    {
        return NOT_SUPPORTED;
    }
    const bool ata = device->driveInfo.driveType == ATA_DRIVE;
    health::commandBuffer request(device, ata ? ATA_REQUEST_BYTES : SAS_REQUEST_BYTES);
    if (health::calloc_Failed(device, request))
    {
        return MEMORY_FAILURE;
    }
    // The version in byte 1 and the rails in byte 6 sit at the same place in both layouts; byte 0
    // and the byte order of the seconds differ.
    request[1] = REQUEST_VERSION;
    request[REQUEST_RAILS] = rails;
    if (ata)
    {
        request[0] = POWER_TELEMETRY_LOG;
        // Low byte first for ATA: 600 seconds (0x0258) are stored as 58 02.
        request[REQUEST_SECONDS] = static_cast<uint8_t>(measurementSeconds);
        request[REQUEST_SECONDS + 1] = static_cast<uint8_t>(measurementSeconds >> 8);
        return ata_Write_Log_Ext(device, POWER_TELEMETRY_LOG, 0, request.get(), ATA_REQUEST_BYTES,
                                 device->driveInfo.ataCapabilityFlags.logDmaSupported, false);
    }
    request[0] = POWER_REQUEST_PAGE;
    // The page length leaves out the 4-byte header: 16 - 4 = 12. It fits in the low byte, so byte
    // 2 stays zero.
    request[3] = static_cast<uint8_t>(SAS_REQUEST_PAGE_LENGTH);
    // High byte first for SAS: 600 seconds are stored as 02 58.
    request[REQUEST_SECONDS] = static_cast<uint8_t>(measurementSeconds >> 8);
    request[REQUEST_SECONDS + 1] = static_cast<uint8_t>(measurementSeconds);
    return scsi_Send_Diagnostic(device, 0, 1, 0, 0, 0, SAS_REQUEST_BYTES, request.get(), SAS_REQUEST_BYTES,
                                SAS_REQUEST_TIMEOUT_SECONDS);
}

eReturnValues get_Power_Telemetry_Data(tDevice* device, powerTelemetryData* data)
{
    if (device == nullptr || data == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_Telemetry_Family(device))
    {
        return NOT_SUPPORTED;
    }
    uint32_t size = 0;
    bool readBuffer16 = false;
    // A failed size request and an empty record both come back as NOT_SUPPORTED; the drive's own
    // error is not passed on.
    if (telemetry_Size(device, &size, &readBuffer16) != SUCCESS || size == 0)
    {
        return NOT_SUPPORTED;
    }
    health::commandBuffer log(device, size);
    if (health::calloc_Failed(device, log))
    {
        return MEMORY_FAILURE;
    }
    eReturnValues read = NOT_SUPPORTED;
    // The else branch can assume SCSI, since telemetry_Size has already refused other types.
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        read = get_ATA_Log(device, POWER_TELEMETRY_LOG, nullptr, nullptr, true, false, true, log.get(), size, nullptr,
                           0, 0);
    }
    else
    {
        read = get_SCSI_Error_History(device, POWER_TELEMETRY_BUFFER, nullptr, false, readBuffer16, nullptr, true,
                                      log.get(), size, nullptr, 0, nullptr);
    }
    if (read == SUCCESS)
    {
        // Cleared only after a good read, so a failure leaves the caller's record as it was. The
        // decoder depends on the zeros: it writes no text terminators and leaves unused
        // measurements untouched.
        memset(data, 0, sizeof(*data));
        decode_Power_Telemetry(log.get(), size, device->driveInfo.lunCount > 1, data);
    }
    return read;
}
