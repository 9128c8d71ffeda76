// drive_report's SCSI and NVMe drive-information lines (info.*, fwdl.*): one gathering of the
// record the operations layer builds for a drive, timed, for the comparison with sg3_utils and
// nvme-cli on the same drive.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bit_manip.h"
#include "drive_info.h"
#include "drive_report_ops.h"
#include "firmware_download.h"
#include "precision_timer.h"
#include "sg_helper.h"

namespace
{
// The entries lie back to back in one block of fixed-width rows, so entry i starts at i *
// entrySize. Callers pass the first row and the row width, and that width must match the array's
// declaration or later entries start in the wrong place. Each entry must end in a NUL inside its
// row, since the append reads up to it. Entries A, B and C give "A|B|C"; a count of 0 gives an
// empty string.
std::string joined(const char* entries, size_t entrySize, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
    {
        text += i ? "|" : "";
        text += entries + i * entrySize;
    }
    return text;
}

// The low 64 bits of a 128-bit little-endian counter; the guest's counters stay far below.
unsigned long long counter_Of(const uint8_t (&counter)[16])
{
    // Bytes 8 to 15 are ignored. A counter that starts with the bytes 10 27 (hex) and is zero
    // after them reads as 0x2710, printed as 10000.
    return static_cast<unsigned long long>(get_Le(counter, 8));
}

// DRIVE_REPORT_VERBOSITY=2 adds the commands of the gathering, for looking into a mismatch.
bool open_Drive(const char* node, tDevice& device)
{
    // The callers keep the record in static storage, and run_Info_Scsi reuses it for every node,
    // so the previous drive's state has to go first. The version block is filled after the
    // clearing, which would otherwise wipe it.
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    // Printed before the result is judged, so a drive that fails to open still leaves its node and
    // the reason in the report.
    printf("info.node=%s\ninfo.open=%s\n", node, return_Name(opened).c_str());
    const char* verbosity = getenv("DRIVE_REPORT_VERBOSITY");
    // Applied after get_Device, so the variable does not affect the opening itself. Without it the
    // record keeps the level it has at this point; text that does not start with a number parses
    // as 0.
    if (verbosity != nullptr)
        device.verbosity = static_cast<eVerbosity>(strtoul(verbosity, nullptr, 10));
    return opened == SUCCESS;
}

// The page and command quirks that steer (and are learnt by) the gathering.
void print_Quirks(const char* when, const tDevice& device)
{
    const tScsiHacks& hacks = device.driveInfo.passthroughHacks.scsiHacks;
    // Each tag but the last carries its own trailing space, so noVpdPages and noLogPages together
    // print "NVPD NLP " and no quirks at all leave the value empty.
    printf("info.quirks_%s=%s%s%s%s%s%s\n", when, hacks.noVpdPages ? "NVPD " : "", hacks.noLogPages ? "NLP " : "",
           hacks.noLogSubpages ? "NLPS " : "", hacks.noModePages ? "NMP " : "", hacks.noModeSubpages ? "NMSP " : "",
           hacks.noReportOpcodes ? "NRSUPOP" : "");
}

void print_Scsi_Record(const sasSataDeviceInformation& info)
{
    printf("info.vendor=%s\ninfo.model=%s\ninfo.serial=%s\ninfo.firmware=%s\n", info.vendorID, info.modelNumber,
           info.serialNumber, info.firmwareRevision);
    printf("info.max_lba=%llu\n", static_cast<unsigned long long>(info.maxLBA));
    printf("info.logical_sector_size=%u\ninfo.physical_sector_size=%u\ninfo.sector_alignment=%u\n",
           info.logicalSectorSize, info.physicalSectorSize, info.sectorAlignment);
    printf("info.wwn_supported=%d\ninfo.wwn=%016llX\n", info.worldWideNameSupported ? 1 : 0,
           static_cast<unsigned long long>(info.worldWideName));
    printf("info.rotation_rate=%u\n", info.rotationRate);
    // Paired values read supported/enabled: 1/0 is a cache the drive has but that is switched off.
    printf("info.write_cache=%d/%d\n", info.writeCacheSupported ? 1 : 0, info.writeCacheEnabled ? 1 : 0);
    printf("info.look_ahead=%d/%d\n", info.readLookAheadSupported ? 1 : 0, info.readLookAheadEnabled ? 1 : 0);
    printf("info.write_protected=%d\n", info.writeProtected ? 1 : 0);
    printf("info.smart_status=%u\n", info.smartStatus);
    // The first number tells whether the second means anything; the temperature is printed even
    // when it is not valid.
    printf("info.temperature=%d/%d\n", info.temperature.currentValid ? 1 : 0, info.temperature.current);
    // The order is supported/segmented/deferred.
    printf("info.fwdl=%d/%d/%d\n", info.firmwareDownload.supported ? 1 : 0, info.firmwareDownload.segmented ? 1 : 0,
           info.firmwareDownload.deferred ? 1 : 0);
    printf("info.features=%s\n", joined(info.featuresSupported[0], MAX_FEATURE_LENGTH, info.featureCount).c_str());
    printf("info.specifications=%s\n",
           joined(info.specificationsSupported[0], MAX_SPEC_LENGTH, info.specificationCount).c_str());
}

void print_Nvme_Record(const nvmeDeviceInformation& info)
{
    printf("info.model=%s\ninfo.serial=%s\ninfo.firmware=%s\n", info.modelNumber, info.serialNumber,
           info.firmwareRevision);
    printf("info.version=%u.%u.%u\n", info.versionMajor, info.versionMinor, info.versionTertiary);
    printf("info.ieee_oui=%06X\n", info.ieeeOUI);
    printf("info.vid=%04X\ninfo.ssvid=%04X\ninfo.cntlid=%u\n", info.pciVendorID, info.pciSubsystemVendorID,
           info.controllerID);
    printf("info.power_states=%u\n", info.powerStateCount);
    printf("info.write_cache=%d/%d\n", info.volatileWriteCachePresent ? 1 : 0, info.volatileWriteCacheEnabled ? 1 : 0);
    printf("info.firmware_slots=%u\n", info.firmwareSlots);
    printf("info.max_namespaces=%u\n", info.maxNamespaces);
    printf("info.temperature_thresholds=%u/%u\n", info.warningTemperatureThreshold, info.criticalTemperatureThreshold);
    printf("info.namespace_valid=%d\n", info.namespaceValid ? 1 : 0);
    // These sizes are printed whatever info.namespace_valid says, so a reader has to check that
    // line first. The same goes for the health lines and info.health.valid.
    printf("info.namespace_size=%llu\ninfo.namespace_capacity=%llu\ninfo.namespace_utilization=%llu\n",
           static_cast<unsigned long long>(info.namespaceSize), static_cast<unsigned long long>(info.namespaceCapacity),
           static_cast<unsigned long long>(info.namespaceUtilization));
    printf("info.logical_block_size=%u\n", info.logicalBlockSize);
    const nvmeHealthInfo& health = info.health;
    printf("info.health.valid=%d\ninfo.health.smart_status=%u\n", health.valid ? 1 : 0, health.smartStatus);
    printf("info.health.temperature_k=%u\n", health.compositeTemperatureK);
    printf("info.health.available_spare=%u\ninfo.health.spare_threshold=%u\ninfo.health.percentage_used=%u\n",
           health.availableSpare, health.availableSpareThreshold, health.percentageUsed);
    printf("info.health.data_units_read=%llu\ninfo.health.data_units_written=%llu\ninfo.health.power_on_hours=%llu\n",
           counter_Of(health.dataUnitsRead), counter_Of(health.dataUnitsWritten), counter_Of(health.powerOnHours));
    printf("info.controller_features=%s\n",
           joined(info.controllerFeatures[0], MAX_FEATURE_LENGTH, info.controllerFeatureCount).c_str());
    printf("info.namespace_features=%s\n",
           joined(info.namespaceFeatures[0], MAX_FEATURE_LENGTH, info.namespaceFeatureCount).c_str());
}

// Needs a device that is still open. The query has its own timer, so its time is not part of
// info.time_ms.
void print_Firmware_Slots(tDevice& device)
{
    firmwareDownloadSupport modes;
    memset(&modes, 0, sizeof(modes));
    // Size and version must follow the memset, which would set them back to zero.
    modes.size = sizeof(modes);
    modes.version = FWDL_SUPPORT_VERSION;
    drevtimer timer = {};
    start_Timer(&timer);
    const eReturnValues result = get_Supported_FWDL_Modes(&device, &modes);
    stop_Timer(&timer);
    // The fields are printed whatever the result is; those the call leaves alone show as 0 or
    // empty because the record was cleared.
    printf("fwdl.result=%s\nfwdl.time_ms=%.3f\n", return_Name(result).c_str(), get_Milli_Seconds(timer));
    printf("fwdl.deferred=%d\nfwdl.recommended_mode=%u\n", modes.deferredSupported ? 1 : 0, modes.recommendedMode);
    printf("fwdl.offset_boundary=%u/%u\nfwdl.min_segment=%u\n", modes.offsetBoundaryBytes, modes.offsetBoundaryExponent,
           modes.minSegmentSize);
    printf("fwdl.slot_info_valid=%d\nfwdl.slot_count=%u\nfwdl.first_slot_read_only=%d\n", modes.slotInfoValid ? 1 : 0,
           modes.slotCount, modes.firstSlotReadOnly ? 1 : 0);
    printf("fwdl.activation_without_reset=%d\nfwdl.active_slot=%u\nfwdl.next_active_slot=%u\n",
           modes.activationWithoutReset ? 1 : 0, modes.activeSlot, modes.nextActiveSlot);
    // Every entry, so that one filled beyond the slot count shows.
    for (size_t slot = 0; slot < FWDL_MAX_SLOTS; ++slot)
    {
        // Slots are numbered from 1 in the report, so index 0 prints as fwdl.slot1.
        printf("fwdl.slot%zu=%s\n", slot + 1, modes.slotRevisions[slot]);
    }
}
} // namespace

// One failing drive does not stop the others: the loop goes on, and the return value is 0 only
// when every drive opened and its gathering succeeded.
int run_Info_Scsi(int count, char** nodes)
{
    int status = 0;
    for (int i = 0; i < count; ++i)
    {
        static tDevice device;
        if (!open_Drive(nodes[i], device))
        {
            status = 1;
            continue;
        }
        static sasSataDeviceInformation info;
        // Taken on both sides of the gathering, so a tag present only in the "after" line was
        // learnt by it. Both prints stay outside the timed span.
        print_Quirks("before", device);
        drevtimer timer = {};
        start_Timer(&timer);
        const eReturnValues result = get_SCSI_Drive_Information(&device, &info);
        stop_Timer(&timer);
        print_Quirks("after", device);
        printf("info.result=%s\ninfo.time_ms=%.3f\n", return_Name(result).c_str(), get_Milli_Seconds(timer));
        print_Scsi_Record(info);
        close_Device(&device);
        // A success keeps the earlier status instead of resetting it: if the first drive fails and
        // the second succeeds, the result is still 1.
        status = result == SUCCESS ? status : 1;
    }
    fflush(stdout);
    return status;
}

int run_Info_Nvme(const char* node)
{
    static tDevice device;
    if (!open_Drive(node, device))
        return 1;
    static nvmeDeviceInformation info;
    drevtimer timer = {};
    start_Timer(&timer);
    const eReturnValues result = get_NVMe_Drive_Information(&device, &info);
    stop_Timer(&timer);
    printf("info.result=%s\ninfo.time_ms=%.3f\n", return_Name(result).c_str(), get_Milli_Seconds(timer));
    print_Nvme_Record(info);
    // Must run before close_Device. Its outcome shows only in fwdl.result; the return value
    // depends on the drive information alone.
    print_Firmware_Slots(device);
    close_Device(&device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}
