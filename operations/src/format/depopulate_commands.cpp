// Starting a depopulation or repopulation, and following it through sense data or element health.
#include "depopulate.h"

#include <vector>

#include "ata_cmds_power.h"
#include "ata_cmds_zone.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_zone.h"
#include "sg_helper.h"

namespace
{
// Starts a depopulation, a depopulation with zone changes or a repopulation on ATA and SCSI
// drives, and tells how a running one stands. Each start sends its command through locked, which
// wraps it in the device lock. get_Depopulate_Progress matches sense data against SENSE_STATES; on
// ATA, element health answers when the sense gives no match. show_Depop_Repop_Progress prints that
// answer. The value 255.0 lies above any real percentage, so a test for more than 100 recognises
// missing progress.
constexpr double PROGRESS_NOT_AVAILABLE = 255.0;
constexpr uint16_t REQUEST_SENSE_BYTES = 252;

struct senseState
{
    uint8_t senseKey, asc, ascq;
    eDepopStatus state;
};

// All three sense values must match a row. For example 2/04h/24h is a running depopulation, while
// 2/04h/25h is a running repopulation.
const senseState SENSE_STATES[] = {
    {2, 0x04, 0x24, DEPOP_IN_PROGRESS},
    {2, 0x04, 0x25, DEPOP_REPOP_IN_PROGRESS},
    {2, 0x04, 0x1E, DEPOP_MICROCODE_NEEDS_ACTIVATION},
    {5, 0x24, 0x00, DEPOP_INVALID_FIELD},
    {3, 0x31, 0x04, DEPOP_FAILED},
    {3, 0x31, 0x05, DEPOP_REPOP_FAILED},
};

// Without a match *state is left alone, so the DEPOP_NOT_IN_PROGRESS preset by
// get_Depopulate_Progress stands.
bool state_Of(uint8_t senseKey, uint8_t asc, uint8_t ascq, eDepopStatus* state)
{
    for (const senseState& row : SENSE_STATES)
        if (row.senseKey == senseKey && row.asc == asc && row.ascq == ascq)
        {
            *state = row.state;
            return true;
        }
    return false;
}

bool running(eDepopStatus state)
{
    return state == DEPOP_IN_PROGRESS || state == DEPOP_REPOP_IN_PROGRESS;
}

// Calls send with true for ATA and false for SCSI. Other drive types are refused before the lock
// is taken, so they need no unlock.
template <typename Send>
eReturnValues locked(tDevice* device, Send send)
{
    if (device->driveInfo.driveType != ATA_DRIVE && device->driveInfo.driveType != SCSI_DRIVE)
        return NOT_SUPPORTED;
    os_Lock_Device(device);
    os_Unmount_File_Systems_On_Device(device);
    // The result is kept rather than returned at once, so the unlock follows a failed command as
    // well as a good one.
    const eReturnValues result = send(device->driveInfo.driveType == ATA_DRIVE);
    os_Unlock_Device(device);
    return result;
}

// State and percentage from element health, when the drive's sense data says nothing.
eReturnValues ata_Progress_From_Elements(tDevice* device, eDepopStatus* state, double* percent)
{
    uint32_t count = 0;
    const eReturnValues counted = get_Number_Of_Descriptors(device, &count);
    if (counted != SUCCESS)
        return counted;
    // With no elements the caller's preset state and percentage remain, which reads as nothing in
    // progress.
    if (count == 0)
        return SUCCESS;
    std::vector<physicalElement> elements(count);
    if (get_Physical_Element_Descriptors(device, count, elements.data()) != SUCCESS)
        return NOT_SUPPORTED;
    // The first element in list order with health 251 to 254 decides the answer; later elements
    // are not looked at.
    for (const physicalElement& element : elements)
    {
        switch (element.elementHealth)
        {
        case 251:
            *state = DEPOP_REPOP_FAILED;
            *percent = 0;
            return SUCCESS;
        // Element health shows that work is running but not how far it has come, hence the marker
        // instead of a percentage.
        case 252:
            *state = DEPOP_REPOP_IN_PROGRESS;
            *percent = PROGRESS_NOT_AVAILABLE;
            return SUCCESS;
        case 253:
            *state = DEPOP_FAILED;
            *percent = 0;
            return SUCCESS;
        case 254:
            *state = DEPOP_IN_PROGRESS;
            *percent = PROGRESS_NOT_AVAILABLE;
            return SUCCESS;
        // Other health values, 255 among them, say nothing about a running or failed change, so
        // the search goes on.
        default:
            break;
        }
    }
    return SUCCESS;
}
} // namespace

eReturnValues depopulate_Physical_Element(tDevice* device, uint32_t elementDescriptorID, uint64_t requestedMaxLBA)
{
    return locked(device, [&](bool ata) {
        // The two commands take their arguments in different order: ATA wants the element first,
        // SCSI the maximum LBA first. Both are integers, so a swap would still compile.
        return ata ? ata_Remove_Element_And_Truncate(device, elementDescriptorID, requestedMaxLBA)
                   : scsi_Remove_And_Truncate(device, requestedMaxLBA, elementDescriptorID);
    });
}

eReturnValues depopulate_Physical_Element_And_Modify_Zones(tDevice* device, uint32_t elementDescriptorID)
{
    return locked(device, [&](bool ata) {
        return ata ? ata_Remove_Element_And_Modify_Zones(device, elementDescriptorID)
                   : scsi_Remove_Element_And_Modify_Zones(device, elementDescriptorID);
    });
}

eReturnValues repopulate_Elements(tDevice* device)
{
    return locked(device, [&](bool ata) {
        return ata ? ata_Restore_Elements_And_Rebuild(device) : scsi_Restore_Elements_And_Rebuild(device);
    });
}

// depopStatus is required and progress may be null. Drive types other than ATA and SCSI get
// NOT_SUPPORTED.
eReturnValues get_Depopulate_Progress(tDevice* device, eDepopStatus* depopStatus, double* progress)
{
    if (depopStatus == nullptr)
        return BAD_PARAMETER;
    *depopStatus = DEPOP_NOT_IN_PROGRESS;
    double percent = 0;
    eReturnValues result = NOT_SUPPORTED;
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        uint8_t senseKey = 0, asc = 0, ascq = 0;
        // state_Of runs only after a successful request, because the sense variables hold plain
        // zeros otherwise.
        if (ata_Request_Sense_Data(device, &senseKey, &asc, &ascq) == SUCCESS &&
            state_Of(senseKey, asc, ascq, depopStatus))
        {
            percent = running(*depopStatus) ? PROGRESS_NOT_AVAILABLE : 0;
            result = SUCCESS;
        }
        else
        {
            result = ata_Progress_From_Elements(device, depopStatus, &percent);
        }
    }
    else if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        health::commandBuffer sense(device, REQUEST_SENSE_BYTES);
        if (!sense.ok())
            return MEMORY_FAILURE;
        if (scsi_Request_Sense_Cmd(device, true, sense.get(), REQUEST_SENSE_BYTES) != SUCCESS)
            return FAILURE;
        // On SCSI a successful REQUEST SENSE is a full answer: sense that matches no row means not
        // in progress, with no look at element health.
        result = SUCCESS;
        senseFields fields = {};
        get_Sense_Data_Fields(sense.get(), REQUEST_SENSE_BYTES, &fields);
        if (state_Of(fields.senseKey, fields.asc, fields.ascq, depopStatus) && running(*depopStatus))
        {
            const senseKeySpecificInfo& specific = fields.senseKeySpecificInformation;
            // The indication is a fraction of 65536, so 16384 gives 25.0 percent. It counts only
            // when the sense-key-specific field is valid and of the progress type.
            percent = specific.senseKeySpecificValid && specific.type == SENSE_KEY_SPECIFIC_PROGRESS_INDICATION
                          ? specific.progressIndication * 100.0 / 65536.0
                          : PROGRESS_NOT_AVAILABLE;
        }
    }
    // The early returns above skip this, so *progress is unchanged after a memory or SCSI command
    // failure.
    if (progress != nullptr)
        *progress = percent;
    return result;
}

// Returns IN_PROGRESS while either change runs and SUCCESS for the other states it could read. A
// failed depopulation is therefore told by the printed text, not by the return value.
eReturnValues show_Depop_Repop_Progress(tDevice* device)
{
    eDepopStatus state = DEPOP_NOT_IN_PROGRESS;
    double percent = 0;
    if (get_Depopulate_Progress(device, &state, &percent) != SUCCESS)
    {
        drev_printf("A failure was encountered when checking for progress on depopulation/repopulation.\n");
        return FAILURE;
    }
    eReturnValues result = SUCCESS;
    switch (state)
    {
    case DEPOP_NOT_IN_PROGRESS:
        drev_printf("Depopulation/repopulation is not in progress.\n");
        break;
    case DEPOP_IN_PROGRESS:
    case DEPOP_REPOP_IN_PROGRESS:
        drev_printf(state == DEPOP_IN_PROGRESS ? "Depopulation in progress: " : "Repopulation in progress: ");
        // Catches the 255 marker, which would otherwise be printed as 255.00%.
        if (percent > 100)
            drev_printf("Progress indication not available.\n");
        else
            drev_printf("%0.02f%%\n", percent);
        result = IN_PROGRESS;
        break;
    case DEPOP_FAILED:
        drev_printf("Depopulation failed.\n");
        break;
    case DEPOP_REPOP_FAILED:
        drev_printf("Repopulation failed.\n");
        break;
    case DEPOP_MICROCODE_NEEDS_ACTIVATION:
        drev_printf("Depopulation/repopulation requires microcode activation before it can be run.\n");
        break;
    // DEPOP_INVALID_FIELD has no case of its own and ends here.
    default:
        drev_printf("Unknown depopulation/repopulation status. The feature may not be supported, or is not "
                    "running.\n");
        break;
    }
    return result;
}
