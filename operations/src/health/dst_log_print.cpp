// The self-test log as a table on the console, newest entry first.
#include <cinttypes>
#include <cstdio>

#include "dst.h"
#include "health/health_names.h"
#include "output_sink.h"

using namespace health;

namespace
{
// Room for 21 characters and the terminator, which matches the 21-wide Test column. "Extended
// (background)" fills it exactly, so a longer name needs both this constant and the column width
// raised, or snprintf cuts it.
constexpr size_t NAME_LENGTH = 22;
// Sized for the longest texts, which have 28 characters: "Aborted by namespace removal", or "Fatal
// Error - Unknown (150%)" when the low nibble is 15. The table column is 26 wide, so such a text
// pushes the rest of its row to the right.
constexpr size_t STATUS_LENGTH = 30;

// Fills name, which must hold NAME_LENGTH bytes. The named codes are looked up first; the others
// are split by range, so 0x40 gives "Vendor Specific - 40h" while 0x7F and 0x85, outside both
// vendor ranges, give "Unknown - 7Fh" and "Unknown - 85h".
void ata_Test_Name(uint8_t code, char* name)
{
    const char* known = nullptr;
    switch (code)
    {
    case 0x00:
        known = "Offline Data Collect";
        break;
    case 0x01:
        known = "Short (offline)";
        break;
    case 0x02:
        known = "Extended (offline)";
        break;
    case 0x03:
        known = "Conveyance (offline)";
        break;
    case 0x04:
        known = "Selective (offline)";
        break;
    case 0x81:
        known = "Short (captive)";
        break;
    case 0x82:
        known = "Extended (captive)";
        break;
    case 0x83:
        known = "Conveyance (captive)";
        break;
    case 0x84:
        known = "Selective (captive)";
        break;
    default:
        break;
    }
    if (known != nullptr)
    {
        snprintf(name, NAME_LENGTH, "%s", known);
    }
    else if ((code >= 0x40 && code <= 0x7E) || code >= 0x90)
    {
        snprintf(name, NAME_LENGTH, "Vendor Specific - %Xh", code);
    }
    else
    {
        snprintf(name, NAME_LENGTH, "Unknown - %Xh", code);
    }
}

// Codes 3, 4 and 7 have no name here and print as "Unknown - 3h" and so on. The name buffer must
// hold NAME_LENGTH bytes.
void scsi_Test_Name(uint8_t code, char* name)
{
    switch (code)
    {
    case 0:
        snprintf(name, NAME_LENGTH, "Unknown (Not in spec)");
        break;
    case 1:
        snprintf(name, NAME_LENGTH, "Short (background)");
        break;
    case 2:
        snprintf(name, NAME_LENGTH, "Extended (background)");
        break;
    case 5:
        snprintf(name, NAME_LENGTH, "Short (foreground)");
        break;
    case 6:
        snprintf(name, NAME_LENGTH, "Extended (foreground)");
        break;
    default:
        snprintf(name, NAME_LENGTH, "Unknown - %Xh", code);
        break;
    }
}

void nvme_Test_Name(uint8_t code, char* name)
{
    switch (code)
    {
    case 0x0:
        snprintf(name, NAME_LENGTH, "Reserved");
        break;
    case 0x1:
        snprintf(name, NAME_LENGTH, "Short");
        break;
    case 0x2:
        snprintf(name, NAME_LENGTH, "Extended");
        break;
    case 0xE:
        snprintf(name, NAME_LENGTH, "Vendor Specific");
        break;
    default:
        snprintf(name, NAME_LENGTH, "Unknown - %Xh", code);
        break;
    }
}

// Splits the status byte in two: the upper nibble picks the text, the lower one counts the tenths
// of the test still to run. For ATA, 0x17 becomes "Aborted by host (70%)". SCSI entries pass ata
// as false and get the text alone.
void ata_Scsi_Status(const selfTestLogEntry& entry, bool ata, char* text)
{
    static const char* const names[] = {"Success",
                                        "Aborted by host",
                                        "Interrupted by reset",
                                        "Fatal Error - Unknown",
                                        "Unknown Failure Type",
                                        "Electrical Failure",
                                        "Servo/Seek Failure",
                                        "Read Failure",
                                        "Handling Damage"};
    const uint8_t status = static_cast<uint8_t>(entry.status >> STATUS_SHIFT);
    const char* name = "Reserved";
    // The bound check keeps the index inside the nine names. Values 9 to 14 match neither branch
    // and keep the "Reserved" set above.
    if (status < sizeof(names) / sizeof(names[0]))
    {
        name = names[status];
    }
    else if (status == DST_STATUS_IN_PROGRESS)
    {
        name = "In progress";
    }
    const uint8_t remaining = entry.status & NIBBLE;
    if (ata && remaining != 0)
    {
        snprintf(text, STATUS_LENGTH, "%s (%u%%)", name, remaining * 10u);
    }
    else
    {
        snprintf(text, STATUS_LENGTH, "%s", name);
    }
}

// The segment number is part of the text for a read failure, which is why that slot in the table
// is null and must be caught before the lookup.
void nvme_Status(const selfTestLogEntry& entry, char* text)
{
    static const char* const names[] = {"No Error",
                                        "Aborted by command",
                                        "Aborted by controller reset",
                                        "Aborted by namespace removal",
                                        "Aborted by NVM format",
                                        "Unknown/Fatal Error",
                                        "Unknown Segment Failure",
                                        nullptr,
                                        "Aborted for Unknown Reason"};
    const uint8_t status = static_cast<uint8_t>(entry.status >> STATUS_SHIFT);
    // The whole byte is compared, not the shifted value: 0x8F is the largest byte whose upper
    // nibble is still 8, the last index of the table. The check has to come before names[status],
    // which has no bound of its own.
    if (entry.status > 0x8F)
    {
        snprintf(text, STATUS_LENGTH, "Reserved");
    }
    else if (status == DST_STATUS_READ_FAILURE)
    {
        snprintf(text, STATUS_LENGTH, "Failed on segment %u", entry.checkpoint);
    }
    else
    {
        snprintf(text, STATUS_LENGTH, "%s", names[status]);
    }
}
} // namespace

// Prints the entries in the order they are stored and does no sorting, so newest first depends on
// how the log was filled. An empty log is a normal answer: it prints a message and returns
// SUCCESS.
eReturnValues print_DST_Log_Entries(selfTestLog* entries)
{
    if (entries == nullptr)
    {
        return BAD_PARAMETER;
    }
    drev_printf("\n===DST Log===\n");
    if (entries->numberOfEntries == 0)
    {
        drev_printf("DST Has never been run/no DST entries found.\n");
        return SUCCESS;
    }
    const bool nvme = entries->logType == DST_LOG_TYPE_NVME;
    const bool ata = entries->logType == DST_LOG_TYPE_ATA;
    // The widths here are repeated in the row printing at the end of the loop, and " # " takes the
    // same three columns as "%2u ". Change both places together.
    drev_printf(" # %-21s  %-9s  %-26s  %-14s  %-10s  %-9s\n", "Test", "Timestamp", "Execution Status", "Error LBA",
                nvme ? "Segment#" : "Checkpoint", nvme ? "Status Info" : "Sense Info");
    // The second bound keeps a count larger than the array from reading past its end.
    for (uint32_t n = 0; n < entries->numberOfEntries && n < MAX_DST_ENTRIES; ++n)
    {
        const selfTestLogEntry& entry = entries->entry[n];
        // A skipped slot still uses up its number, since the row prints n + 1: with slot 1
        // invalid, the rows read 1, 3, 4.
        if (!entry.valid)
        {
            continue;
        }
        char name[NAME_LENGTH] = {};
        char status[STATUS_LENGTH] = {};
        if (nvme)
        {
            nvme_Test_Name(entry.selfTestCode, name);
            nvme_Status(entry, status);
        }
        else
        {
            if (ata)
            {
                ata_Test_Name(entry.selfTestCode, name);
            }
            else
            {
                scsi_Test_Name(entry.selfTestCode, name);
            }
            ata_Scsi_Status(entry, ata, status);
        }
        // A 64-bit number has at most 20 decimal digits, so 24 bytes hold any address with its
        // terminator. "None" stays when the entry carries the NO_LBA marker.
        char lba[24] = "None";
        if (entry.failingLBA != NO_LBA)
        {
            snprintf(lba, sizeof(lba), "%" PRIu64, entry.failingLBA);
        }
        char info[16] = {};
        if (nvme)
        {
            // Type and code each have their own valid flag, so one can be missing without the
            // other: a valid code 0x81 without a type prints as "NA/81".
            char type[4] = "NA";
            char code[4] = "NA";
            if (entry.statusInfo.nvme.statusCodeTypeValid)
            {
                snprintf(type, sizeof(type), "%02X", entry.statusInfo.nvme.statusCodeType);
            }
            if (entry.statusInfo.nvme.statusCodeValid)
            {
                snprintf(code, sizeof(code), "%02X", entry.statusInfo.nvme.statusCode);
            }
            snprintf(info, sizeof(info), "%s/%s", type, code);
        }
        else
        {
            // Sense key, additional sense code and its qualifier, two hex digits each, for example
            // "03/11/00". The union member read here must match the log type, hence the branch on
            // nvme.
            snprintf(info, sizeof(info), "%02X/%02X/%02X", entry.statusInfo.sense.senseKey, entry.statusInfo.sense.asc,
                     entry.statusInfo.sense.ascq);
        }
        drev_printf("%2u ", n + 1);
        drev_printf("%-21s  ", name);
        drev_printf("%-9" PRIu64 "  ", entry.powerOnHours);
        drev_printf("%-26s  ", status);
        drev_printf("%-14s  ", lba);
        drev_printf("%-10X  ", entry.checkpoint);
        drev_printf("%-9s\n", info);
    }
    drev_printf("NOTE: DST Log entries are printed out in order from newest to oldest based ATA/SCSI/NVMe\n");
    drev_printf("      specifications on where to find the latest entry.\n\n");
    return SUCCESS;
}
