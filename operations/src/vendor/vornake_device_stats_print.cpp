// Printers of the maker's erasure statistics, with the verdict on the last erasure of each kind.
#include <cinttypes>

#include "output_sink.h"
#include "vornake_operations.h"

namespace
{
constexpr uint64_t MINUTES_PER_HOUR = 60;

// Names follow the order of the statistics in the log, with counts at even indexes and time stamps
// at odd ones. print_Ata picks the row format by that parity, so a new entry must keep the pairs
// together.
const char* const ATA_NAMES[VORNAKE_ATA_STATISTICS] = {
    "Sanitize Crypto Erase Count",
    "Sanitize Crypto Erase Timestamp",
    "Sanitize Overwrite Count",
    "Sanitize Overwrite Timestamp",
    "Sanitize Block Erase Count",
    "Sanitize Block Erase Timestamp",
    "ATA Security Erase Unit Count",
    "ATA Security Erase Unit Timestamp",
    "Erase Security File Failure Count",
    "Erase Security File Failure Timestamp",
    "ATA Security Erase Unit Enhanced Count",
    "ATA Security Erase Unit Enhanced Timestamp",
    "Sanitize Crypto Erase Failure Count",
    "Sanitize Crypto Erase Failure Timestamp",
    "Sanitize Overwrite Failure Count",
    "Sanitize Overwrite Failure Timestamp",
    "Sanitize Block Erase Failure Count",
    "Sanitize Block Erase Failure Timestamp",
    "ATA Security Erase Unit Failure Count",
    "ATA Security Erase Unit Failure Timestamp",
    "ATA Security Erase Unit Enhanced Failure Count",
    "ATA Security Erase Unit Enhanced Failure Timestamp",
};

// One erasure kind: its count and time stamp, its failure count and time stamp (indexes into the
// ATA statistics), and the two verdicts.
struct erasureKind
{
    unsigned count, time, failureCount, failureTime;
    const char* passed;
    const char* failed;
};

// Each row pairs a kind's successes with its failures by index: crypto erase uses 0 and 1 against
// 12 and 13. Statistics 8 and 9 belong to no row, so file failures are printed but get no verdict.
const erasureKind ERASURE_KINDS[] = {
    {0, 1, 12, 13, "Last Sanitize Crypto Erase Passed.", "Last Sanitize Crypto Erase Failed."},
    {2, 3, 14, 15, "Last Sanitize Overwrite Erase Passed.", "Last Sanitize Overwrite Erase Failed."},
    {4, 5, 16, 17, "Last Sanitize Block Erase Passed.", "Last Sanitize Block Erase Failed."},
    {6, 7, 18, 19, "Last ATA Security Erase Unit Passed.", "Last ATA Security Erase Unit Failed."},
    {10, 11, 20, 21, "Last ATA Security Erase Unit Enhanced Passed.", "Last ATA Security Erase Unit Enhanced Failed."},
};

// Puts both units on one scale so that time stamps can be compared: 100 hours become 6000 minutes.
// The 64-bit constant widens the product, which could otherwise overflow 32 bits. A statistic that
// isn't valid gives 0, which verdict takes as no time.
uint64_t in_Minutes(const vornakeStatistic& statistic)
{
    if (!statistic.valid)
        return 0;
    return statistic.minutes ? statistic.value : statistic.value * MINUTES_PER_HOUR;
}

// The verdict on the last erasure of one kind, or null when the statistics cannot tell.
const char* verdict(const vornakeStatistic* statistics, const erasureKind& kind)
{
    const vornakeStatistic& count = statistics[kind.count];
    const vornakeStatistic& time = statistics[kind.time];
    const vornakeStatistic& failureCount = statistics[kind.failureCount];
    const vornakeStatistic& failureTime = statistics[kind.failureTime];
    // With both counts present, the later of the two time stamps decides.
    if (count.valid && failureCount.valid)
    {
        const uint64_t passedAt = in_Minutes(time);
        const uint64_t failedAt = in_Minutes(failureTime);
        // Zero stands for a missing time stamp as well as a stamp of zero. Either way the order of
        // the two events is unknown, so no verdict is given.
        if (passedAt == 0 || failedAt == 0)
            return nullptr;
        // A success at 100 hours (6000 minutes) beats a failure at 5900 minutes. Equal times count
        // as a failure.
        return passedAt > failedAt ? kind.passed : kind.failed;
    }
    // From here at most one of the two counts is valid, so there is nothing to compare and the
    // side with both its count and time stamp gives the verdict.
    if (count.valid && time.valid)
        return kind.passed;
    if (failureCount.valid && failureTime.valid)
        return kind.failed;
    return nullptr;
}

// The title brings its own line breaks. The name column is 60 wide, as in the two row printers.
void print_Heading(const char* title)
{
    drev_printf("%s", title);
    drev_printf(" %-60s %-16s\n", "Statistic Name:", "Value:");
}

void print_Ata(const vornakeDeviceStatistics& statistics)
{
    print_Heading("===Vornake Device Statistics===\n");
    // Limits the rows to the size of the name table, whatever number the record carries.
    const uint32_t rows =
        statistics.numberOfStatistics < VORNAKE_ATA_STATISTICS ? statistics.numberOfStatistics : VORNAKE_ATA_STATISTICS;
    for (uint32_t i = 0; i < rows; ++i)
    {
        if (i % 2 == 0)
            print_Count_Statistics(ATA_NAMES[i], statistics.statistics[i]);
        else
            print_TimeStamp_Statistics(ATA_NAMES[i], statistics.statistics[i]);
    }
    drev_printf("\n\n");
    // The verdicts read fixed indexes up to 21 and ignore numberOfStatistics. With a shorter log
    // they depend on the unfilled entries being cleared, since those then read as not valid and
    // give no text.
    for (const erasureKind& kind : ERASURE_KINDS)
    {
        const char* text = verdict(statistics.statistics, kind);
        if (text != nullptr)
            drev_printf("%s\n", text);
    }
}

// Prints all eight rows every time, and those the page did not supply read "Not Available". There
// is no verdict because the structure has no success and failure pairs to compare.
void print_Scsi(const vornakeSCSIDeviceStatistics& statistics)
{
    print_Heading("\n\n===Vornake Device Statistics===\n");
    print_Count_Statistics("Sanitize Crypo Erase Count", statistics.sanitizeCryptoErase);
    print_TimeStamp_Statistics("Sanitize Crypo Erase Requested Time", statistics.sanitizeCryptoEraseRequestedTime);
    print_Count_Statistics("Sanitize Overwrite Erase Count", statistics.sanitizeOverwrite);
    print_TimeStamp_Statistics("Sanitize Overwrite Erase Requested Time", statistics.sanitizeOverwriteRequestedTime);
    print_Count_Statistics("Sanitize Block Erase Count", statistics.sanitizeBlockErase);
    print_TimeStamp_Statistics("Sanitize Block Erase Requested Time", statistics.sanitizeBlockEraseRequestedTime);
    print_Count_Statistics("Erase Security File Failures Count", statistics.eraseSecurityFileFailures);
    print_TimeStamp_Statistics("Erase Security File Failures Requested Time",
                               statistics.eraseSecurityFileFailuresRequestedTime);
}
} // namespace

// Only the valid flag decides whether the value is shown; supported is not looked at. A null name
// leaves its column blank.
void print_Count_Statistics(const char* name, vornakeStatistic statistic)
{
    drev_printf("%-60s", name != nullptr ? name : "");
    if (statistic.valid)
        drev_printf("%" PRIu32, statistic.value);
    else
        drev_printf("Not Available");
    drev_printf("\n");
}

// Prints minutes whichever unit the drive reported, so a stamp of 2 hours appears as 120 minutes.
void print_TimeStamp_Statistics(const char* name, vornakeStatistic statistic)
{
    drev_printf("%-60s", name != nullptr ? name : "");
    if (statistic.valid)
        drev_printf("%" PRIu64 " minutes", in_Minutes(statistic));
    else
        drev_printf("Not Available");
    drev_printf("\n");
}

// Prints nothing for null arguments or for other drive types.
void print_Vornake_DeviceStatistics(tDevice* device, const vornakeDeviceStatisticsRecord* record)
{
    if (device == nullptr || record == nullptr)
        return;
    if (device->driveInfo.driveType == ATA_DRIVE)
        print_Ata(record->ata);
    else if (device->driveInfo.driveType == SCSI_DRIVE)
        print_Scsi(record->scsi);
}
