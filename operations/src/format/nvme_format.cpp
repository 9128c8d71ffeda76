// NVMe Format NVM: the controller's format capabilities, the choice of LBA format, secure erase,
// protection and metadata setting, and the progress of a running format.
#include "format.h"

#include "format/format_internal.h"
#include "format/format_names.h"
#include "health/health_helpers.h"
#include "nvme_cmds.h"
#include "output_sink.h"
#include "sg_helper.h"
#include "sleep.h"

using namespace format_names;

namespace
{
// Turns a caller's wishes into one NVMe Format command and follows that command until it ends. The
// format choice works on the Identify data kept in the device record, so that copy must be filled
// beforehand. run_NVMe_Format starts from the namespace's present settings, lays the requested
// changes over them, settles on a format number and sends the command. If asked to poll, it then
// calls get_NVM_Format_Progress, which reads the namespace data again into the same record, so
// later lookups see the new state.
const uint8_t* namespace_Data(const tDevice* device)
{
    return device->driveInfo.identifyData.nvmeNamespaceIdentify;
}

// Nothing is checked here: the caller must keep the number inside the namespace's format table.
const uint8_t* lba_Format(const tDevice* device, uint32_t number)
{
    return namespace_Data(device) + NVME_NS_LBAF + NVME_LBAF_BYTES * static_cast<size_t>(number);
}

// The field is little-endian: bytes 08h 00h give 8, bytes 00h 01h give 256.
uint16_t metadata_Size(const uint8_t* format)
{
    return static_cast<uint16_t>(format[NVME_LBAF_MS] | (format[NVME_LBAF_MS + 1] << 8));
}
} // namespace

// Apart from broadcastNamespaceAllowed, flags are only ever switched on, so the structure must
// come in zeroed. A controller without the format command still gives SUCCESS and leaves the
// structure untouched, so callers have to test formatSupported as well as the result.
eReturnValues get_NVMe_Format_Support(tDevice* device, nvmeFormatSupport* formatSupport)
{
    if (formatSupport == nullptr || device->driveInfo.driveType != NVME_DRIVE)
        return NOT_SUPPORTED;
    const uint8_t* ctrl = device->driveInfo.identifyData.nvmeControllerIdentify;
    const uint16_t oacs = static_cast<uint16_t>(ctrl[NVME_CTRL_OACS] | (ctrl[NVME_CTRL_OACS + 1] << 8));
    if (!(oacs & NVME_OACS_FORMAT))
        return SUCCESS;
    const uint8_t fna = ctrl[NVME_CTRL_FNA];
    formatSupport->formatSupported = true;
    if (fna & NVME_FNA_ALL_NAMESPACES)
        formatSupport->formatAppliesToAllNamespaces = true;
    if (fna & NVME_FNA_SECURE_ERASE_ALL)
        formatSupport->secureEraseAppliesToAllNamespaces = true;
    if (fna & NVME_FNA_CRYPTO_ERASE)
        formatSupport->cryptographicEraseSupported = true;
    // This bit has the opposite sense of the others: when it is set, the broadcast namespace ID is
    // refused.
    formatSupport->broadcastNamespaceAllowed = !(fna & NVME_FNA_NO_BROADCAST);
    return SUCCESS;
}

// Both the data size and the metadata size must match. The search goes upward, so of two equal
// formats the lower number wins, whatever their relative performance.
uint8_t map_NVM_Format_To_Format_Number(tDevice* device, uint32_t lbaSize, uint16_t metadataSize)
{
    // NLBAF counts from zero: a value of 1 means formats 0 and 1, hence the <= in the loop.
    const uint32_t formats = namespace_Data(device)[NVME_NS_NLBAF];
    for (uint32_t number = 0; number <= formats && number < NVME_MAX_LBA_FORMATS; ++number)
    {
        const uint8_t* format = lba_Format(device, number);
        const uint8_t lbads = format[NVME_LBAF_LBADS];
        // LBADS is a power of two: 9 stands for 512 bytes, 12 for 4096. The limit is tested before
        // the shift, because shifting by the width of the type or more is undefined.
        if (lbads < NVME_LBADS_LIMIT && (UINT64_C(1) << lbads) == lbaSize && metadata_Size(format) == metadataSize)
            return static_cast<uint8_t>(number);
    }
    return NVME_FORMAT_NUMBER_NONE;
}

// IN_PROGRESS comes with a percentage. SUCCESS means that no running format is visible, and the
// percentage is then 0, not 100.
eReturnValues get_NVM_Format_Progress(tDevice* device, uint8_t* percentComplete)
{
    if (percentComplete == nullptr)
        return BAD_PARAMETER;
    *percentComplete = 0;
    if (device->driveInfo.driveType != NVME_DRIVE)
        return NOT_SUPPORTED;
    // The progress field changes while the format runs, so the cached copy has to be overwritten
    // on each call.
    const eReturnValues read = nvme_Identify(device, device->driveInfo.identifyData.nvmeNamespaceIdentify,
                                             device->driveInfo.namespaceId, NVME_IDENTIFY_NAMESPACE);
    if (read != SUCCESS)
        return read;
    const uint8_t fpi = namespace_Data(device)[NVME_NS_FPI];
    // The field holds what remains: 30 remaining is reported as 70 percent complete. Nothing
    // remaining counts as no format running.
    if ((fpi & NVME_FPI_SUPPORTED) && (fpi & NVME_FPI_REMAINING) != 0)
    {
        *percentComplete = static_cast<uint8_t>(100 - (fpi & NVME_FPI_REMAINING));
        return IN_PROGRESS;
    }
    // No format runs: the record's block size and maximum LBA follow the namespace.
    format_detail::nvme_Refresh_Capacity(device);
    return SUCCESS;
}

eReturnValues run_NVMe_Format(tDevice* device, nvmeFormatParameters formatParameters, bool pollForProgress)
{
    if (device->driveInfo.driveType != NVME_DRIVE)
        return NOT_SUPPORTED;
    const uint8_t* ns = namespace_Data(device);
    nvmeFormatOptions options = {};
    // The defaults keep the namespace as it is: its metadata setting is FLBAS bit 4 (MC only
    // says what the namespace could do).
    options.metadataSettings = (ns[NVME_NS_FLBAS] & NVME_FLBAS_EXTENDED) != 0;
    options.protectionInformationLocation = (ns[NVME_NS_DPS] & NVME_DPS_FIRST_EIGHT) != 0;
    options.protectionInformation = ns[NVME_NS_DPS] & NVME_DPS_TYPE;
    if (formatParameters.changeMetadataSettings)
        options.metadataSettings = formatParameters.metadataSettings != 0;
    if (formatParameters.changeProtectionLocation)
        options.protectionInformationLocation = formatParameters.protectionLocation != 0;
    if (formatParameters.changeProtectionType)
        options.protectionInformation = formatParameters.protectionType;

    uint8_t number = formatParameters.formatNumber;
    if (!formatParameters.formatNumberProvided)
    {
        const uint8_t current = format_detail::nvme_Current_Format_Index(ns);
        const uint32_t blockSize =
            formatParameters.formatNumber == 1 ? device->driveInfo.logicalBlockSize : formatParameters.newSize;
        // Formats can share a block size and differ in metadata, so the present metadata size must
        // be looked up to keep it: 512 bytes with 8 of metadata is another entry than plain 512.
        const uint16_t metadata = formatParameters.currentMetadataSize ? metadata_Size(lba_Format(device, current))
                                                                       : formatParameters.metadataSize;
        number = map_NVM_Format_To_Format_Number(device, blockSize, metadata);
    }
    // This covers a number given by the caller as well as a looked-up one. NLBAF is itself the
    // highest valid number, so equality passes.
    if (number > ns[NVME_NS_NLBAF])
    {
        if (health::verbose(device))
            drev_printf("ERROR: Invalid format requested\n");
        return NOT_SUPPORTED;
    }
    const uint8_t fna = device->driveInfo.identifyData.nvmeControllerIdentify[NVME_CTRL_FNA];
    if (formatParameters.secureEraseSettings == NVME_FORMAT_CRYPTO_ERASE && !(fna & NVME_FNA_CRYPTO_ERASE))
    {
        if (health::verbose(device))
            drev_printf("ERROR: Crypto Erase not supported by the device\n");
        return NOT_SUPPORTED;
    }
    options.lbaFormat = number;
    // A value other than the two erase kinds becomes 0, which requests no secure erase.
    options.secureEraseSetting = (formatParameters.secureEraseSettings == NVME_FORMAT_USER_DATA_ERASE ||
                                  formatParameters.secureEraseSettings == NVME_FORMAT_CRYPTO_ERASE)
                                     ? static_cast<uint8_t>(formatParameters.secureEraseSettings)
                                     : 0;
    options.nsid = formatParameters.currentNamespaceOnly ? device->driveInfo.namespaceId : NVME_ALL_NAMESPACES;
    eReturnValues result = nvme_Format(device, &options);
    if (!pollForProgress || result != SUCCESS)
        return result;

    // A progress read made before the drive shows the format would return SUCCESS and end the loop
    // at once.
    delay_Seconds(FORMAT_FIRST_WAIT_SECONDS);
    format_detail::print_Poll_Interval(device, NVME_FORMAT_POLL_SECONDS);
    uint8_t percent = 0;
    while (true)
    {
        result = get_NVM_Format_Progress(device, &percent);
        // A failed Identify ends the loop too, and its error becomes the result of the whole call.
        if (result != IN_PROGRESS || percent >= 100)
            break;
        if (health::verbose(device))
        {
            drev_printf("\r\tPercent Complete: %u%%", percent);
            drev_flush();
        }
        delay_Seconds(NVME_FORMAT_POLL_SECONDS);
    }
    if (health::verbose(device))
        drev_printf("\n");
    os_Update_File_System_Cache(device);
    return result;
}

eReturnValues show_NVM_Format_Progress(tDevice* device)
{
    uint8_t percent = 0;
    const eReturnValues result = get_NVM_Format_Progress(device, &percent);
    if (result == IN_PROGRESS)
        drev_printf("\tFormat Progress = %u%% \n", percent);
    else if (result == SUCCESS)
        drev_printf("\tA format is not detected as running. Either it is complete or the device does not report "
                    "its progress\n");
    else
        drev_printf("\tError occurred while retrieving format progress!\n");
    return result;
}
