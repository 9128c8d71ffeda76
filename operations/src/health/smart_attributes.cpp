// The SMART attribute table of ATA drives (SMART READ DATA and READ ATTRIBUTE THRESHOLDS), the
// SMART / Health log of NVMe drives in its place, and the SMART capability questions the rest of
// the library asks before it sends SMART commands.
#include <cstring>

#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "nvme_logs.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
// Reads SMART data in the way the drive type calls for and answers whether SMART and some of its
// features are available. For ATA drives, get_SMART_Attributes uses is_SMART_Enabled as its gate
// and then fills table slots indexed by attribute ID; for NVMe drives it has the health log read
// into the same table instead. For SCSI drives only the enabled question gets an answer, taken
// from a mode page. The caller owns the table, and nothing here clears it first.
constexpr uint32_t IE_PAGE_10_BYTES = 20;
// Both lengths leave 12 bytes for the page: 20 less the 8-byte header of MODE SENSE (10), and 16
// less the 4-byte header of MODE SENSE (6).
constexpr uint32_t IE_PAGE_6_BYTES = 16;
constexpr size_t IE_MRIE_BYTE = 3;
constexpr uint8_t IE_MRIE_MASK = 0x0F;

// The thirty entries of a SMART data structure, empty and invalid slots left out.
template <typename Visit>
void each_Entry(const uint8_t* data, Visit visit)
{
    for (size_t slot = 0; slot < SMART_ATTRIBUTE_COUNT; ++slot)
    {
        const uint8_t* entry = data + SMART_FIRST_ATTRIBUTE + slot * SMART_ATTRIBUTE_BYTES;
        if (entry[0] != SMART_ATTRIBUTE_EMPTY && entry[0] != SMART_ATTRIBUTE_INVALID)
        {
            visit(entry);
        }
    }
}

eReturnValues ata_Attributes(tDevice* device, smartAttributeTable* table)
{
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    const eReturnValues read = ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES);
    if (read != SUCCESS)
    {
        return read;
    }
    each_Entry(data.get(), [table](const uint8_t* entry) {
        smartAttributeEntry& slot = table->attributes[entry[0]];
        slot.valid = true;
        memcpy(&slot.attribute, entry, SMART_ATTRIBUTE_BYTES);
        // The flags are the two bytes after the ID, low byte first: 0x33 then 0x00 gives 0x0033.
        slot.preFail = (le16(entry + 1) & SMART_FLAG_PRE_FAIL) != 0;
    });
    // The buffer is used again, so the attribute data is wiped before the thresholds are read. A
    // failed threshold read is not an error: the attributes stay, thresholdValid is not set here,
    // and the result is still SUCCESS.
    data.zero();
    if (ata_SMART_Read_Thresholds(device, data.get(), ATA_SMART_DATA_BYTES) == SUCCESS)
    {
        each_Entry(data.get(), [table](const uint8_t* entry) {
            smartAttributeEntry& slot = table->attributes[entry[0]];
            memcpy(&slot.threshold, entry, SMART_ATTRIBUTE_BYTES);
            slot.thresholdValid = true;
        });
    }
    return SUCCESS;
}

// MRIE of the Informational Exceptions Control page (current values), by MODE SENSE (10) or (6).
bool scsi_MRIE_Set(tDevice* device)
{
    commandBuffer page(device, IE_PAGE_10_BYTES);
    if (!page.ok())
    {
        drev_perror("calloc failure for infoExceptionsControl");
        return false;
    }
    if (scsi_Mode_Sense_10(device, MP_INFORMATIONAL_EXCEPTIONS, IE_PAGE_10_BYTES, 0, true, false,
                           SCSI_PAGE_CONTROL_CURRENT, page.get()) == SUCCESS)
    {
        // MRIE of zero means the drive does not report informational exceptions; any other value
        // counts as enabled. An answer here is final, so MODE SENSE (6) is tried only when the
        // (10) form fails.
        return (page[MODE_HEADER_10_BYTES + IE_MRIE_BYTE] & IE_MRIE_MASK) != 0;
    }
    page.zero();
    if (scsi_Mode_Sense_6(device, MP_INFORMATIONAL_EXCEPTIONS, IE_PAGE_6_BYTES, 0, true, SCSI_PAGE_CONTROL_CURRENT,
                          page.get()) == SUCCESS)
    {
        return (page[MODE_HEADER_6_BYTES + IE_MRIE_BYTE] & IE_MRIE_MASK) != 0;
    }
    return false;
}
} // namespace

eReturnValues get_SMART_Attributes(tDevice* device, smartAttributeTable* smartAttrs)
{
    if (device == nullptr || smartAttrs == nullptr)
    {
        return BAD_PARAMETER;
    }
    // An ATA drive with SMART disabled falls through to NOT_SUPPORTED at the end, as a SCSI drive
    // does even when is_SMART_Enabled is true for it.
    if (device->driveInfo.driveType == ATA_DRIVE && is_SMART_Enabled(device))
    {
        return ata_Attributes(device, smartAttrs);
    }
    if (device->driveInfo.driveType == NVME_DRIVE)
    {
        return nvme_Get_SMART_Log_Page(device, NVME_ALL_NAMESPACES, smartAttrs->nvmeHealthLog,
                                       NVME_SMART_HEALTH_LOG_BYTES);
    }
    if (verbose(device))
    {
        drev_printf("Getting SMART attributes is not supported on this drive type at this time\n");
    }
    return NOT_SUPPORTED;
}

bool is_SMART_Enabled(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, ATA_ID_CMD_SMART);
    case NVME_DRIVE:
        return true;
    case SCSI_DRIVE:
        return scsi_MRIE_Set(device);
    default:
        return false;
    }
}

// The bit in either word is enough. The null and drive type tests come first, so no identify word
// is looked up for other drives.
bool is_SMART_Error_Logging_Supported(tDevice* device)
{
    return device != nullptr && device->driveInfo.driveType == ATA_DRIVE &&
           (signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, ATA_ID_EXT_SMART_ERROR_LOGGING) ||
            signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, ATA_ID_EXT_SMART_ERROR_LOGGING));
}

bool is_SMART_Command_Transport_Supported(tDevice* device)
{
    return device != nullptr && device->driveInfo.driveType == ATA_DRIVE &&
           identify_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_SUPPORTED);
}
