// drive_report's health lines: what the operations layer reads of SMART, the health check, the
// drive self-tests and their log, and what a repair of one unreadable block leaves behind, for
// compare_health.py to hold against smartctl and nvme-cli.
//
//   drive_report health report <node>
//       SMART attributes (ATA), the NVMe health log, the health check, the self-test support and
//       times, and the self-test log
//   drive_report health dst <node> <1|2>
//       a short (1) or extended (2) self-test run to its end with progress polling
//   drive_report health repair <node> <lba>
//       repair_LBA of the block; its physical block is rewritten
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "drive_report_ops.h"
#include "dst.h"
#include "sector_repair.h"
#include "sg_helper.h"
#include "smart.h"

namespace
{
// Fields of the NVMe SMART / Health Information log (offset, bytes), little-endian.
struct HealthField
{
    // Becomes the last part of the printed key, health.nvme.<name>, so a change here changes what
    // the comparison has to look for.
    const char* name;
    size_t offset;
    // At most 8, since le() gathers the field into 64 bits.
    size_t bytes;
};
// The counters from offset 32 to 176 lie 16 bytes apart because the log holds them as 128-bit
// values. Only their low 8 bytes are read, which is exact up to 2^64 - 1.
const HealthField NVME_HEALTH_FIELDS[] = {
    {"critical_warning", 0, 1},      {"temperature", 1, 2},          {"avail_spare", 3, 1},
    {"spare_thresh", 4, 1},          {"percent_used", 5, 1},         {"data_units_read", 32, 8},
    {"data_units_written", 48, 8},   {"host_read_commands", 64, 8},  {"host_write_commands", 80, 8},
    {"controller_busy_time", 96, 8}, {"power_cycles", 112, 8},       {"power_on_hours", 128, 8},
    {"unsafe_shutdowns", 144, 8},    {"media_errors", 160, 8},       {"num_err_log_entries", 176, 8},
    {"warning_temp_time", 192, 4},   {"critical_comp_time", 196, 4},
};

// Goes from the highest byte down, shifting the value up before each byte is added: the bytes 2C
// 01 give 0x01, then 0x012C, which is 300. Working bytewise, it needs no alignment, as for the
// temperature at offset 1, and does not depend on the host's byte order.
uint64_t le(const uint8_t* data, size_t bytes)
{
    uint64_t value = 0;
    for (size_t index = bytes; index > 0; --index)
    {
        value = (value << 8) | data[index - 1];
    }
    return value;
}

const char* kind_Name(eDeviceKind kind)
{
    switch (kind)
    {
    case ATA_DRIVE:
        return "ATA";
    case SCSI_DRIVE:
        return "SCSI";
    case NVME_DRIVE:
        return "NVME";
    default:
        return "OTHER";
    }
}

// The device record is large: one per process, opened by the caller's node.
tDevice* open_Drive(const char* node)
{
    static tDevice device;
    // The returned pointer refers to this one static record, so a second call would wipe the
    // record that an earlier pointer still uses. Close the device before opening another.
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    device.verbosity = VERBOSITY_QUIET;
    const eReturnValues opened = get_Device(node, &device);
    printf("health.node=%s\nhealth.open=%s\n", node, return_Name(opened).c_str());
    if (opened != SUCCESS)
    {
        return nullptr;
    }
    printf("health.type=%s\n", kind_Name(device.driveInfo.driveType));
    return &device;
}

// Takes one of two paths after a successful read: an NVMe drive has the fields of its health log
// printed by table offset, any other drive its list of attributes. On failure only the result line
// appears.
void print_Attributes(tDevice* device)
{
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    memset(table.get(), 0, sizeof(smartAttributeTable));
    const eReturnValues read = get_SMART_Attributes(device, table.get());
    printf("health.attributes=%s\n", return_Name(read).c_str());
    if (read != SUCCESS)
    {
        return;
    }
    if (device->driveInfo.driveType == NVME_DRIVE)
    {
        for (const HealthField& field : NVME_HEALTH_FIELDS)
        {
            printf("health.nvme.%s=%" PRIu64 "\n", field.name, le(table->nvmeHealthLog + field.offset, field.bytes));
        }
        return;
    }
    for (const smartAttributeEntry& entry : table->attributes)
    {
        // Unused slots are skipped, and the key carries the attribute's own number, not its
        // position in the table.
        if (!entry.valid)
        {
            continue;
        }
        const ataSMARTAttribute& attribute = entry.attribute;
        // A missing threshold prints as a dash, which keeps it apart from a real threshold of 0.
        // The raw value is 6 bytes, little-endian. The temporary string behind c_str() lives until
        // printf returns.
        printf("health.attr.%u=value=%u worst=%u thresh=%s flags=0x%04X prefail=%d raw=%" PRIu64 "\n",
               attribute.attributeNumber, attribute.nominal, attribute.worstEver,
               entry.thresholdValid ? std::to_string(entry.threshold.thresholdValue).c_str() : "-",
               static_cast<unsigned>(attribute.status), entry.preFail ? 1 : 0, le(attribute.rawData, 6));
    }
}

// Picks the check by drive type; kinds other than SCSI and NVMe, ATA among them, go through
// run_SMART_Check. The result is cleared beforehand, so a check that sets no trip kind prints 0.
void print_Check(tDevice* device)
{
    smartCheckResult check;
    memset(&check, 0, sizeof(check));
    eReturnValues result = UNKNOWN;
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        result = scsi_SMART_Check(device, &check); // the check of a drive on a non-IDE path
        break;
    case NVME_DRIVE:
        result = nvme_SMART_Check(device, &check);
        break;
    default:
        result = run_SMART_Check(device, &check);
        break;
    }
    printf("health.check=%s\nhealth.check.trip_kind=%u\n", return_Name(result).c_str(),
           static_cast<unsigned>(check.tripKind));
    printf("health.check.supported=%d\n", is_SMART_Check_Supported(device) ? 1 : 0);
}

void print_Self_Test_Support(tDevice* device)
{
    printf("health.self_test=%d\n", is_Self_Test_Supported(device) ? 1 : 0);
    // The conveyance, selective, long-time and offline lines are printed for ATA drives only; the
    // comparison must not expect them of other types.
    if (device->driveInfo.driveType != ATA_DRIVE)
    {
        return;
    }
    printf("health.conveyance=%d\nhealth.selective=%d\n", is_Conveyence_Self_Test_Supported(device) ? 1 : 0,
           is_Selective_Self_Test_Supported(device) ? 1 : 0);
    uint8_t hours = 0;
    uint8_t minutes = 0;
    const eReturnValues timed = get_Long_DST_Time(device, &hours, &minutes);
    // Joined into minutes: 2 hours and 15 minutes print as 135. Both parts start at 0, so read the
    // number together with health.long_time.
    printf("health.long_time=%s\nhealth.long_minutes=%u\n", return_Name(timed).c_str(), hours * 60u + minutes);
    bool aborted = false;
    uint16_t collectionSeconds = 0;
    const bool offline = is_ATA_SMART_Offline_Supported(device, &aborted, &collectionSeconds);
    printf("health.offline=%d\nhealth.offline_seconds=%u\n", offline ? 1 : 0, collectionSeconds);
}

void print_Log(tDevice* device)
{
    std::unique_ptr<selfTestLog> log(new selfTestLog());
    // Cleared because the log type is printed even when the read fails.
    memset(log.get(), 0, sizeof(selfTestLog));
    const eReturnValues read = get_DST_Log_Entries(device, log.get());
    printf("health.log=%s\nhealth.log.type=%u\n", return_Name(read).c_str(), log->logType);
    if (read != SUCCESS)
    {
        return;
    }
    // Counts the valid entries apart from the slot index, so that the printed numbers have no
    // gaps: slots valid, invalid, valid come out as 0 and 1, with a total of 2.
    uint32_t listed = 0;
    // Bounded twice, so an entry count above MAX_DST_ENTRIES cannot carry the index past that many
    // slots.
    for (uint32_t index = 0; index < log->numberOfEntries && index < MAX_DST_ENTRIES; ++index)
    {
        const selfTestLogEntry& entry = log->entry[index];
        if (!entry.valid)
        {
            continue;
        }
        // UINT64_MAX marks an entry without a failing address and prints as none, because LBA 0 is
        // a real address.
        printf("health.log.%u=code=%u status=0x%02X hours=%" PRIu64 " lba=%s\n", listed, entry.selfTestCode,
               entry.status, entry.powerOnHours,
               entry.failingLBA == UINT64_MAX ? "none" : std::to_string(entry.failingLBA).c_str());
        ++listed;
    }
    printf("health.log.entries=%u\n", listed);
    uint64_t errorLba = 0;
    printf("health.log.error_lba=%d\n", get_Error_LBA_From_DST_Log(device, &errorLba) ? 1 : 0);
}

// Returns 1 only if the drive does not open. Failures of the single queries show in their own
// lines and leave the exit code at 0, so the caller has to judge the printed results.
int run_Report(const char* node)
{
    tDevice* device = open_Drive(node);
    if (device == nullptr)
    {
        return 1;
    }
    if (device->driveInfo.driveType != SCSI_DRIVE)
    {
        print_Attributes(device);
    }
    print_Check(device);
    print_Self_Test_Support(device);
    print_Log(device);
    close_Device(device);
    fflush(stdout);
    return 0;
}

// Progress is read once more after run_DST returns, whatever its result, so the last status is
// seen even after a failed test. A drive without self-tests counts as a pass: NOT_SUPPORTED also
// exits with 0.
int run_Self_Test(const char* node, selfTestKind kind)
{
    tDevice* device = open_Drive(node);
    if (device == nullptr)
    {
        return 1;
    }
    const eReturnValues result = run_DST(device, kind, true, false, false);
    uint32_t percent = 0;
    uint8_t status = DST_STATUS_NONE;
    const eReturnValues progress = get_DST_Progress(device, &percent, &status);
    // The leading newline puts the keys on a line of their own even if progress output left one
    // unfinished.
    printf("\nhealth.dst.%d=%s\nhealth.dst.%d.progress=%s percent=%u status=0x%02X\n", kind,
           return_Name(result).c_str(), kind, return_Name(progress).c_str(), percent, status);
    close_Device(device);
    fflush(stdout);
    return result == SUCCESS || result == NOT_SUPPORTED ? 0 : 1;
}

int run_Repair(const char* node, uint64_t lba)
{
    tDevice* device = open_Drive(node);
    if (device == nullptr)
    {
        return 1;
    }
    // Logical over physical size. With 512/4096, eight logical blocks share one physical block, so
    // rewriting it touches the seven neighbours of the given LBA too.
    printf("health.repair.blocks=%u/%u\n", device->driveInfo.logicalBlockSize, device->driveInfo.physicalBlockSize);
    bool arre = false;
    bool awre = false;
    // Has to run before the repair, which is handed both flags. They start as false and stay so if
    // the query sets neither.
    const eReturnValues reallocation = get_Automatic_Reallocation_Support(device, &arre, &awre);
    printf("health.repair.reallocation=%s arre=%d awre=%d\n", return_Name(reallocation).c_str(), arre ? 1 : 0,
           awre ? 1 : 0);
    // Starts as NOT_REPAIRED and is passed by address; the LBA and status printed below are read
    // back from it after the call.
    badLBAEntry entry = {lba, NOT_REPAIRED};
    const eReturnValues result = repair_LBA(device, &entry, false, arre, awre);
    printf("health.repair=%s\nhealth.repair.lba=%" PRIu64 "\nhealth.repair.status=%u\n", return_Name(result).c_str(),
           entry.lba, entry.repairStatus);
    close_Device(device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}
} // namespace

// argv[0] is the subcommand here, so argc counts it and its operands only. A wrong word or count
// prints the usage and returns 2, apart from the 1 of a drive that fails to open or a failed
// operation.
int run_Health_Command(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[0], "report") == 0)
    {
        return run_Report(argv[1]);
    }
    if (argc == 3 && strcmp(argv[0], "dst") == 0)
    {
        return run_Self_Test(argv[1], static_cast<selfTestKind>(atoi(argv[2])));
    }
    if (argc == 3 && strcmp(argv[0], "repair") == 0)
    {
        return run_Repair(argv[1], strtoull(argv[2], nullptr, 10));
    }
    fprintf(stderr, "usage: drive_report health report <node> | dst <node> <1|2> | repair <node> <lba>\n");
    return 2;
}
