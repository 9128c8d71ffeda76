// Depopulation and repopulation from start to end: the support test, the start, the cause of a
// refused start, and the poll of the running change.
#include "depopulate.h"

#include <vector>

#include "ata_cmds_power.h"
#include "ata_identify.h"
#include "ata_wrappers.h"
#include "format/format_internal.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "sleep.h"
#include "time_utils.h"

namespace
{
// Carries a depopulation or repopulation from the support test to its end. Each perform function
// checks support, announces the expected time and sends the start command. A refused start is
// explained from sense data, the ATA log and the element list; an accepted one is either left
// running or polled every 15 seconds. Verbosity decides what is printed and does not change the
// returned values.
constexpr uint32_t POLL_SECONDS = 15;
constexpr uint64_t NOT_REPORTED = UINT64_MAX;

void say(const tDevice* device, const char* text)
{
    if (health::verbose(device))
        drev_printf("%s", text);
}

// Prints the warning even when the time is unknown, which is the case for 0 and for all ones.
void announce(const tDevice* device, const char* what, uint64_t seconds)
{
    if (!health::verbose(device))
        return;
    if (seconds == 0 || seconds == NOT_REPORTED)
    {
        drev_printf("Starting %s. Approximate time until completion is not available.\n", what);
    }
    else
    {
        uint16_t days = 0;
        uint8_t hours = 0, minutes = 0, secs = 0;
        convert_Seconds_To_Displayable_Time(seconds, nullptr, &days, &hours, &minutes, &secs);
        drev_printf("Starting %s. Approximate time until completion: ", what);
        print_Time_To_Screen(nullptr, &days, &hours, &minutes, &secs);
        drev_printf("\n");
    }
    drev_printf("Do not remove power or attempt other access as interrupting it may make\n");
    drev_printf("the drive unusable or require performing this command again!!\n");
}

// The sense of the refused start: the SCSI command's own, or REQUEST SENSE DATA EXT on ATA.
bool start_Sense(tDevice* device, uint8_t* senseKey, uint8_t* asc, uint8_t* ascq)
{
    // ATA needs a further command to fetch the sense, and that may fail. On SCSI the answer is
    // true whatever the values are.
    if (device->driveInfo.driveType == ATA_DRIVE)
        return ata_Request_Sense_Data(device, senseKey, asc, ascq) == SUCCESS;
    const health::lastSense sense = health::last_Sense(device);
    *senseKey = sense.senseKey;
    *asc = sense.asc;
    *ascq = sense.ascq;
    return true;
}

bool ata_Microcode_Bit(tDevice* device)
{
    // Reads page 04h of log 30h and looks at its second quadword. A failed allocation or read
    // counts as the bit not being set.
    health::commandBuffer page(device, 512);
    if (!page.ok() || send_ATA_Read_Log_Ext_Cmd(device, 0x30, 0x04, page.get(), 512, 0) != SUCCESS)
        return false;
    uint64_t header = 0, settings = 0;
    // Both quadwords are little-endian, so the loop runs from byte 7 down to put the highest byte
    // on top.
    for (int i = 7; i >= 0; --i)
    {
        header = (header << 8) | page[static_cast<size_t>(i)];
        settings = (settings << 8) | page[8 + static_cast<size_t>(i)];
    }
    // The header must have bit 63 set, name page 04h in bits 16 to 23 and have nonzero low 16
    // bits; 8000000000040001h passes. The settings count only with their own bit 63 set, and then
    // bit 19 decides.
    return (header >> 63) && ((header >> 16) & 0xFF) == 0x04 && (header & 0xFFFF) != 0 && (settings >> 63) &&
           (settings & (1ULL << 19));
}

// A failed count, a count of zero and a failed list read all give an empty vector, so callers
// cannot tell them apart.
std::vector<physicalElement> elements_Of(tDevice* device)
{
    uint32_t count = 0;
    if (get_Number_Of_Descriptors(device, &count) != SUCCESS || count == 0)
        return {};
    std::vector<physicalElement> elements(count);
    if (get_Physical_Element_Descriptors(device, count, elements.data()) != SUCCESS)
        return {};
    return elements;
}

void explain_Depopulation_Refusal(tDevice* device, uint32_t element, uint64_t requestedMaxLba)
{
    uint8_t key = 0, asc = 0, ascq = 0;
    // The sense is taken before the log and element reads below, since those commands could
    // replace it.
    const bool sense = start_Sense(device, &key, &asc, &ascq);
    const bool ata = device->driveInfo.driveType == ATA_DRIVE;
    // Sense 2/04h/1Eh settles it for both drive types. ATA also consults the log bit, unless the
    // sense already names an invalid field (5/24h/00h).
    const bool microcode = (sense && key == 2 && asc == 0x04 && ascq == 0x1E) ||
                           (ata && !(sense && key == 5 && asc == 0x24 && ascq == 0) && ata_Microcode_Bit(device));
    if (microcode)
    {
        say(device, "Depopulation cannot be started. Microcode must be activated first.\n");
        return;
    }
    // An ATA drive enters here whatever its sense says, so the unknown-error text at the end is
    // for SCSI only.
    if ((sense && key == 5 && asc == 0x24 && ascq == 0) || ata)
    {
        const std::vector<physicalElement> elements = elements_Of(device);
        const physicalElement* found = nullptr;
        // found points into elements, which must therefore outlive its use. If an identifier
        // appeared twice, the last one would win.
        for (const physicalElement& candidate : elements)
            if (candidate.elementIdentifier == element)
                found = &candidate;
        // With an associated capacity of 1000 and a requested maximum LBA of 2000 the LBA is
        // blamed. A request of 0 skips that comparison, as does a capacity that is not reported.
        if (found == nullptr)
            say(device, "Depopulation failed due to invalid element specified\n");
        else if (found->associatedCapacity != NOT_REPORTED && requestedMaxLba != 0 &&
                 found->associatedCapacity < requestedMaxLba)
            say(device, "Depopulation failed due to invalid new max LBA specified\n");
        else
            say(device, "Depopulation failed with invalid field. Invalid element specified, or invalid new max LBA "
                        "or some other error\n");
        return;
    }
    say(device, "An unknown error was encountered when attempting to depopulate elements.\n");
}

eReturnValues poll_Until_Done(tDevice* device, eDepopStatus runningState, const char* noProgress,
                              const char* progressLead)
{
    say(device, "\n");
    eDepopStatus state = runningState;
    double percent = 0;
    while (true)
    {
        // The wait comes first, so the first query is sent 15 seconds after the start.
        delay_Seconds(POLL_SECONDS);
        // The comparison is with this operation's own running state. Finding the other operation
        // running also ends the loop and yields UNKNOWN.
        if (get_Depopulate_Progress(device, &state, &percent) != SUCCESS || state != runningState)
            break;
        if (health::verbose(device))
        {
            // Both texts begin with a carriage return and have no newline, so each round
            // overwrites the same screen line.
            if (percent > 100)
                drev_printf("%s", noProgress);
            else
                drev_printf("%s%0.02f%%", progressLead, percent);
            // Without a newline the text could stay in the output buffer until much later.
            drev_flush();
        }
    }
    if (state == DEPOP_NOT_IN_PROGRESS)
    {
        // The capacity changed: the record's maximum LBA must be the drive's again.
        if (device->driveInfo.driveType == ATA_DRIVE)
            fill_In_ATA_Drive_Info(device);
        else
            format_detail::scsi_Refresh_Capacity(device);
        return SUCCESS;
    }
    if (state == DEPOP_FAILED || state == DEPOP_REPOP_FAILED)
        return FAILURE;
    // Covers the remaining states, such as a needed microcode activation or an invalid field.
    return UNKNOWN;
}
} // namespace

eReturnValues perform_Depopulate_Physical_Element(tDevice* device, uint32_t elementDescriptorID,
                                                  uint64_t requestedMaxLBA, bool pollForProgress)
{
    uint64_t seconds = NOT_REPORTED;
    if (!is_Depopulation_Feature_Supported(device, &seconds))
        return NOT_SUPPORTED;
    announce(device, "depopulation", seconds);
    if (depopulate_Physical_Element(device, elementDescriptorID, requestedMaxLBA) != SUCCESS)
    {
        explain_Depopulation_Refusal(device, elementDescriptorID, requestedMaxLBA);
        return FAILURE;
    }
    // Without polling, SUCCESS means only that the drive accepted the start.
    if (!pollForProgress)
        return SUCCESS;
    return poll_Until_Done(device, DEPOP_IN_PROGRESS,
                           "\rDepopulation is progress, but progress indication is not available.",
                           "\rDepopulation progress: ");
}

eReturnValues perform_Repopulate_Physical_Element(tDevice* device, bool pollForProgress)
{
    uint64_t seconds = NOT_REPORTED;
    if (!is_Repopulate_Feature_Supported(device, &seconds))
        return NOT_SUPPORTED;
    announce(device, "repopulation", seconds);
    const eReturnValues started = repopulate_Elements(device);
    if (started != SUCCESS)
    {
        uint8_t key = 0, asc = 0, ascq = 0;
        const bool sense = start_Sense(device, &key, &asc, &ascq);
        const bool ata = device->driveInfo.driveType == ATA_DRIVE;
        // Unlike the depopulation case, ATA consults the log bit here even when the sense names
        // another cause.
        if ((sense && key == 2 && asc == 0x04 && ascq == 0x1E) || (ata && ata_Microcode_Bit(device)))
        {
            say(device, "Repopulation cannot be started. Microcode must be activated first.\n");
            return FAILURE;
        }
        // Sense 5/2Ch/00h, a command sequence error in SCSI, ends with FAILURE and no message.
        if (sense && key == 5 && asc == 0x2C && ascq == 0)
            return FAILURE;
        // SCSI hands back the start's own result; only ATA goes on to search the element list for
        // a cause.
        if (!ata)
            return started;
        unsigned depopulated = 0, restorable = 0;
        // Health 255 marks a depopulated element. The temporary vector lives until the loop ends,
        // so the references stay valid.
        for (const physicalElement& element : elements_Of(device))
            if (element.elementHealth == 255)
            {
                ++depopulated;
                restorable += element.restorationAllowed ? 1 : 0;
            }
        // The drive's elements are blamed only if some are depopulated and none may be restored: 2
        // and 0 give that text, 2 and 1 the unknown error.
        if (depopulated == 0 || restorable > 0)
            say(device, "Unknown error when trying to repopulate elements.\n");
        else
            say(device, "Repopulation of elements is not supported as currently depopulated elements do not\n"
                        "support being repopulated.\n");
        return FAILURE;
    }
    if (!pollForProgress)
        return SUCCESS;
    return poll_Until_Done(device, DEPOP_REPOP_IN_PROGRESS,
                           "\rRepopulation is progress, but progress indication is not available.",
                           "\rRepopulation progress: ");
}
