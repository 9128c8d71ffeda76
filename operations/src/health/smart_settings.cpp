// SMART itself on and off (ATA and SCSI), the SCSI method of reporting informational exceptions,
// and ATA attribute autosave and automatic off-line data collection, each only where the drive
// says it has them.
#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "smart.h"

using namespace health;

namespace
{
// Switches SMART features on drives and refuses with NOT_SUPPORTED where the drive does not report
// them. For ATA, the identify words decide whether a command may be sent, and autosave and auto
// off-line also read the SMART data to find their capability bit. For SCSI, the current
// informational exceptions settings are read, only the reporting method is replaced, and the whole
// record is sent back. That order matters, because the record written must hold the drive's other
// current values.
constexpr uint8_t MRIE_NO_REPORTING = 0;

bool smart_Supported_And_Enabled(const tDevice* device)
{
    // Reads the device without a null check, so callers test the pointer first in the same
    // condition.
    return device->driveInfo.driveType == ATA_DRIVE &&
           identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ATA_ID_CMD_SMART) &&
           identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, ATA_ID_CMD_SMART);
}

// SMART READ DATA, and whether it offers the capability.
eReturnValues smart_Data_Offers(tDevice* device, bool (*offers)(const uint8_t*), bool& offered)
{
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES);
    if (read == SUCCESS)
    {
        // The caller's test runs only on data that was really read. After a failure offered keeps
        // its value, which is why callers start it at false.
        offered = offers(data.get());
    }
    return read;
}
} // namespace

eReturnValues enable_Disable_SMART_Feature(tDevice* device, bool enable)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        // Only support is required, not the enabled bit, since enabling has to work while SMART is
        // off.
        if (!identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ATA_ID_CMD_SMART))
        {
            return NOT_SUPPORTED;
        }
        return enable ? ata_SMART_Enable_Operations(device) : ata_SMART_Disable_Operations(device);
    }
    if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        infoExceptionsControl control = infoExceptionsControl();
        if (get_SCSI_Informational_Exceptions_Info(device, SCSI_PAGE_CONTROL_CURRENT, &control, nullptr) != SUCCESS)
        {
            return NOT_SUPPORTED;
        }
        // SCSI has no separate on/off command here: off means the method that reports nothing, on
        // means reporting on request.
        control.mrie = enable ? MRIE_REPORT_ON_REQUEST : MRIE_NO_REPORTING;
        return set_SCSI_Informational_Exceptions_Info(device, true, &control);
    }
    return NOT_SUPPORTED;
}

eReturnValues set_MRIE_Mode(tDevice* device, uint8_t mrieMode, bool driveDefault)
{
    if (device == nullptr || device->driveInfo.driveType != SCSI_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    uint8_t mrie = mrieMode;
    // The default page supplies only its reporting method; mrieMode is then ignored.
    if (driveDefault)
    {
        infoExceptionsControl defaults = infoExceptionsControl();
        if (get_SCSI_Informational_Exceptions_Info(device, SCSI_PAGE_CONTROL_DEFAULT, &defaults, nullptr) != SUCCESS)
        {
            return FAILURE;
        }
        mrie = defaults.mrie;
    }
    // Start from the current page even for the default method, so the drive's other settings are
    // not reset to their defaults with it.
    infoExceptionsControl control = infoExceptionsControl();
    if (get_SCSI_Informational_Exceptions_Info(device, SCSI_PAGE_CONTROL_CURRENT, &control, nullptr) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    control.mrie = mrie;
    return set_SCSI_Informational_Exceptions_Info(device, true, &control);
}

eReturnValues enable_Disable_SMART_Attribute_Autosave(tDevice* device, bool enable)
{
    if (device == nullptr || !smart_Supported_And_Enabled(device))
    {
        return NOT_SUPPORTED;
    }
    bool offered = false;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // smart_Data_Offers takes. This capability is a 16-bit little-endian field.
    const eReturnValues read = smart_Data_Offers(
        device, [](const uint8_t* data) { return (le16(&data[SMART_CAPABILITY]) & SMART_AUTOSAVE_SUPPORTED) != 0; },
        offered);
    // A failed read is passed on as it is and is not reported as a missing capability.
    if (read != SUCCESS)
    {
        return read;
    }
    return offered ? ata_SMART_Attribute_Autosave(device, enable) : NOT_SUPPORTED;
}

eReturnValues enable_Disable_SMART_Auto_Offline(tDevice* device, bool enable)
{
    if (device == nullptr || !smart_Supported_And_Enabled(device))
    {
        return NOT_SUPPORTED;
    }
    bool offered = false;
    // Same sequence as for autosave, but this capability sits in a single byte, so no word is
    // assembled.
    const eReturnValues read = smart_Data_Offers(
        device,
        [](const uint8_t* data) { return (data[SMART_OFFLINE_CAPABILITY] & SMART_AUTO_OFFLINE_SUPPORTED) != 0; },
        offered);
    if (read != SUCCESS)
    {
        return read;
    }
    return offered ? ata_SMART_Auto_Offline(device, enable) : NOT_SUPPORTED;
}
