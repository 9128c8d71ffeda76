// Console report of a filled firmware-download support record.
#include "firmware_download.h"
#include "output_sink.h"

namespace
{
// Prints a firmwareDownloadSupport record that get_Supported_FWDL_Modes has filled beforehand;
// nothing here queries the drive. show_Supported_FWDL_Modes checks the record's header and prints
// the identity, then the modes, sizes and slots when the record says that some mode is supported.
// The helpers only read the record and the device, and they test no pointers themselves, so they
// rely on the checks made at that entry.
void print_Identity(const tDevice* device)
{
    const tDriveInfo& drive = device->driveInfo;
    // Behind a USB or IEEE 1394 bridge there are two sets of strings: the bridge child's come
    // first, the device's own follow in parentheses.
    if (drive.interfaceType == USB_INTERFACE || drive.interfaceType == IEEE_1394_INTERFACE)
    {
        drev_printf("Model Number: %s (%s)\n", drive.bridgeChildInfo.modelNumber, drive.modelNumber);
        drev_printf("Firmware Revision: %s (%s)\n", drive.bridgeChildInfo.firmwareRevision, drive.firmwareRevision);
        return;
    }
    drev_printf("Model Number: %s\n", drive.modelNumber);
    drev_printf("Firmware Revision: %s\n", drive.firmwareRevision);
}

void print_Modes(const tDevice* device, const firmwareDownloadSupport* s)
{
    if (s->fullSupported)
        drev_printf("\tFull\n");
    if (s->segmentedSupported)
        drev_printf("\tSegmented%s\n", s->segmentedNeedsPowerCycle ? " (requires power cycle to activate code)" : "");
    if (s->deferredSupported)
        drev_printf(device->driveInfo.driveType == NVME_DRIVE
                        ? "\tDeferred (Requires activation command to activate)\n"
                        : "\tDeferred (Requires power cycle or activation command to activate)\n");
    if (s->deferredSelectActivationSupported)
    {
        drev_printf("\tDeferred - Select activation events\n");
        drev_printf("\t    Supported Activation events:\n");
        if (s->activateOnPowerCycle)
            drev_printf("\t\tPower Cycle\n");
        if (s->activateOnHardReset)
            drev_printf("\t\tHard Reset\n");
        if (s->activateOnVendorEvent)
            drev_printf("\t\tVendor Specific\n");
    }
}

void print_Sizes(const firmwareDownloadSupport* s)
{
    // The sentinel has to be caught before the %u branch, or it would be printed as if it were a
    // real block count.
    if (s->maxSegmentSize == FWDL_NO_MAX_SEGMENT)
        drev_printf("Maximum Segment Size (512B Blocks): No maximum\n");
    else
        drev_printf("Maximum Segment Size (512B Blocks): %u\n", s->maxSegmentSize);
    // The minimum uses zero as its "no limit" value, unlike the maximum, which has a sentinel of
    // its own.
    if (s->minSegmentSize == 0)
        drev_printf("Minimum Segment Size (512B Blocks): No minimum\n");
    else
        drev_printf("Minimum Segment Size (512B Blocks): %u\n", s->minSegmentSize);
    drev_printf("Recommended Segment Size (512B Blocks): %u\n", s->recommendedSegmentSize);
    drev_printf("Buffer Offset required (Bytes): %u\n", s->offsetBoundaryBytes);
    // Values outside 1 to 3, zero included, print no line at all.
    switch (s->microcodeActivation)
    {
    case 1:
        drev_printf("Microcode Activation: Activated before completion of final command in write buffer sequence\n");
        break;
    case 2:
        drev_printf("Microcode Activation: Activated after vendor specific event, power cycle, or hard reset\n");
        break;
    case 3:
        drev_printf("Microcode Activation: Reserved\n");
        break;
    default:
        break;
    }
}

void print_Slots(const firmwareDownloadSupport* s)
{
    // On the NVMe path the flag is set only once the firmware slot log has been read, so a failed
    // read leaves out the whole section.
    if (!s->slotInfoValid)
        return;
    drev_printf("Firmware Slot Info:\n");
    // Slots count from 1 but slotRevisions from 0, hence slot - 1 below. The second bound keeps a
    // larger reported slotCount from running past the array.
    for (uint8_t slot = 1; slot <= s->slotCount && slot <= FWDL_MAX_SLOTS; ++slot)
    {
        drev_printf("\tSlot %u", slot);
        // The marks are independent, so one slot can carry several, such as " (Read Only)
        // (Active)". A nextActiveSlot of 0 matches nothing because the loop starts at 1.
        if (slot == 1 && s->firstSlotReadOnly)
            drev_printf(" (Read Only)");
        if (slot == s->activeSlot)
            drev_printf(" (Active)");
        if (slot == s->nextActiveSlot)
            drev_printf(" (Next Active)");
        const char* revision = s->slotRevisions[slot - 1];
        drev_printf(": %s\n", revision[0] != '\0' ? revision : "Not Available");
    }
}
} // namespace

void show_Supported_FWDL_Modes(tDevice* device, firmwareDownloadSupport* supportedModes)
{
    // The null tests must stay first, since size and version are read through the pointer. A
    // rejected call prints nothing.
    if (device == nullptr || supportedModes == nullptr || supportedModes->size < FWDL_SUPPORT_MIN_SIZE ||
        supportedModes->version == 0)
        return;
    const firmwareDownloadSupport* s = supportedModes;
    drev_printf("===Download Support information===\n");
    print_Identity(device);
    drev_printf("Modes Supported:\n");
    // Without a supported mode the heading above stays empty, yet the warning below can still
    // appear.
    if (s->anyModeSupported)
    {
        print_Modes(device, s);
        print_Sizes(s);
        print_Slots(s);
    }
    if (s->infoPossiblyIncomplete)
    {
        drev_printf("\nWARNING: FWDL Support information may be incomplete.\n");
        drev_printf("         The drive did not report its download modes directly, so they were\n");
        drev_printf("         worked out from an older or more general query. Modes the drive\n");
        drev_printf("         supports may be missing above; segmented download is the usual\n");
        drev_printf("         choice for such a drive.\n");
    }
}
