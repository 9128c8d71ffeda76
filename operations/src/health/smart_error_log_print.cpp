// The ATA SMART error-log records on the console: per error the drive state and life time, the
// commands that led to it and the error, decoded to text or as raw register bytes.
#include <cstring>

#include "ata_command_info.h"
#include "output_sink.h"
#include "smart_error_log.h"
#include "time_utils.h"

namespace
{
// Prints an error log that has already been read. The two public functions ignore a null log,
// print a title and hand over to print_Entries, which takes the entries in turn through
// print_Entry, print_Command and print_Error. Two flags travel down the whole path: ext picks
// which form of the command and error structures is read, so it must match the way the entries
// were filled, and rawOutput picks hex registers over text. Text comes from get_Command_Info and
// get_Error_Info, which get the registers merged into plain numbers. Nothing is kept between
// calls.
constexpr size_t SUMMARY_PRINT_LIMIT = 5;
constexpr size_t SMART_LOG_PRINT_LIMIT = 25;
constexpr size_t EXT_LOG_PRINT_LIMIT = 100;
constexpr size_t TIME_TEXT_SIZE = 30;
// This value also contains the software reset bit, so print_Command has to compare against it
// before it tests that bit.
constexpr uint8_t DEVICE_CONTROL_HARDWARE_RESET = 0xFF;
constexpr uint8_t DEVICE_CONTROL_SOFTWARE_RESET = 0x04;
// Only the low four bits of the state byte select the state; print_State still shows the whole
// byte in hex.
constexpr uint8_t STATE_MASK = 0x0F;

// Legend for the raw columns of the 28-bit form. The abbreviations match the column headings in
// print_Entry and print_Error, so a changed heading needs a change here too.
const char* const KEY_28[] = {
    "\t-----Command Key-----",
    "\tCD - Command     \tFT - Feature",
    "\tSC - Sector Count\tLL - LBA Low",
    "\tLM - LBA Mid     \tLH - LBA Hi",
    "\tDH - Device/Head \tDC - Device Control (transport specific)",
    "\t------Error Key------",
    "\tST - Status      \tER - Error",
    "\tSC - Sector Count\tLL - LBA Low",
    "\tLM - LBA Mid     \tLH - LBA Hi",
    "\tDH - Device/Head \tVU Bytes - Extended Error Info (Vendor Unique)",
    "\t---------------------",
};

const char* const KEY_48[] = {
    "\t-----Command Key-----",
    "\tCD - Command     \tFT - Feature     \tFTe - Feature Ext",
    "\tSC - Sector Count\tSCe - Sector Count Ext",
    "\tLL - LBA Low     \tLM - LBA Mid     \tLH - LBA Hi",
    "\tLLe - LBA Low Ext\tLMe - LBA Mid Ext\tLHe - LBA Hi Ext",
    "\tDH - Device/Head \tDC - Device Control (transport specific)",
    "\t------Error Key------",
    "\tST - Status      \tER - Error",
    "\tSC - Sector Count\tSCe - Sector Count Ext",
    "\tLL - LBA Low     \tLM - LBA Mid     \tLH - LBA Hi",
    "\tLLe - LBA Low Ext\tLMe - LBA Mid Ext\tLHe - LBA Hi Ext",
    "\tDH - Device/Head \tDC - Device Control\tVU Bytes - Extended Error Info (Vendor Unique)",
    "\t---------------------",
};

// The registers of one command or error as the decoders take them.
struct registerValues
{
    // The narrow registers of the 28-bit form are widened into these fields, with the upper bytes
    // zero, so the code after command_Values needs no second set of types.
    uint8_t command;
    uint8_t deviceControl;
    uint16_t features;
    uint16_t count;
    // Holds 24 bits in the 28-bit form and 48 bits in the extended form. The top four bits of a
    // 28-bit address stay in the device field.
    uint64_t lba;
    uint8_t device;
    uint32_t timestamp;
};

// Joins three registers into 24 bits: low 56h, mid 34h and high 12h give 123456h. The casts come
// before the shifts so that the work is done in 64 bits.
uint64_t lba_28(uint8_t low, uint8_t mid, uint8_t high)
{
    return static_cast<uint64_t>(high) << 16 | static_cast<uint64_t>(mid) << 8 | low;
}

// Puts the three extended bytes above the 24 bits of lba_28. A lowExt of 01h with the other bytes
// zero gives 1000000h, or 16777216.
uint64_t lba_48(uint8_t low, uint8_t mid, uint8_t high, uint8_t lowExt, uint8_t midExt, uint8_t highExt)
{
    return static_cast<uint64_t>(highExt) << 40 | static_cast<uint64_t>(midExt) << 32 |
           static_cast<uint64_t>(lowExt) << 24 | lba_28(low, mid, high);
}

// Reads the member of the slot that ext names and brings both forms to the same fields. The
// initialiser lists are positional, so their order must follow the fields of registerValues.
registerValues command_Values(const ataErrorCommandSlot& slot, bool ext)
{
    if (ext)
    {
        const ataErrorCommandExt& c = slot.extended;
        return {c.command,
                c.deviceControl,
                static_cast<uint16_t>(c.featureExt << 8 | c.feature),
                static_cast<uint16_t>(c.countExt << 8 | c.count),
                lba_48(c.lbaLow, c.lbaMid, c.lbaHigh, c.lbaLowExt, c.lbaMidExt, c.lbaHighExt),
                c.device,
                c.timestamp};
    }
    const ataErrorCommand& c = slot.command;
    return {c.command, c.deviceControl, c.feature, c.count, lba_28(c.lbaLow, c.lbaMid, c.lbaHigh),
            c.device,  c.timestamp};
}

void print_Key(bool ext)
{
    if (ext)
    {
        for (const char* line : KEY_48)
        {
            drev_printf("%s\n", line);
        }
    }
    else
    {
        for (const char* line : KEY_28)
        {
            drev_printf("%s\n", line);
        }
    }
}

// Sorts the low four bits into named states (0 to 4), reserved (5 to 10) and vendor specific (11
// to 15). A state of 13h has kind 3 and prints as Active/Idle, with (13h) added in raw mode.
void print_State(uint8_t state, bool rawOutput)
{
    static const char* const KNOWN[] = {"Unknown", "Sleep", "Standby", "Active/Idle",
                                        "Executing Off-line or self test"};
    const uint8_t kind = state & STATE_MASK;
    // The bound equals the number of texts in KNOWN; a text added there needs this limit and the
    // reserved range moved with it.
    if (kind < 5)
    {
        drev_printf("%s", KNOWN[kind]);
        if (rawOutput)
        {
            drev_printf("(%02Xh)", state);
        }
    }
    else if (kind <= 10)
    {
        drev_printf("Reserved (%02Xh)", state);
    }
    else
    {
        drev_printf("Vendor Specific (%02Xh)", state);
    }
}

// Prints one command line. Raw mode is decided first, so a reset shows there as plain registers;
// only text mode turns the device control value into a reset message.
void print_Command(const ataErrorCommandSlot& slot, bool ext, unsigned number, bool rawOutput)
{
    const registerValues v = command_Values(slot, ext);
    char time[TIME_TEXT_SIZE] = {};
    convert_Milliseconds_To_Time_String(v.timestamp, time);
    if (rawOutput && ext)
    {
        // The merged values are split back into bytes in the column order of the heading: low byte
        // before extended byte for feature and count, then the six LBA bytes from lowest to
        // highest.
        drev_printf("%02X %02X %02X  %02X %02X  %02X %02X %02X %02X  %02X  %02X  %02X %02X\t%s\n", v.command,
                    v.features & 0xFF, v.features >> 8, v.count & 0xFF, v.count >> 8,
                    static_cast<unsigned>(v.lba & 0xFF), static_cast<unsigned>((v.lba >> 8) & 0xFF),
                    static_cast<unsigned>((v.lba >> 16) & 0xFF), static_cast<unsigned>((v.lba >> 24) & 0xFF),
                    static_cast<unsigned>((v.lba >> 32) & 0xFF), static_cast<unsigned>((v.lba >> 40) & 0xFF), v.device,
                    v.deviceControl, time);
    }
    else if (rawOutput)
    {
        drev_printf("%02X %02X %02X %02X %02X %02X %02X %02X\t%s\n", v.command, v.features, v.count,
                    static_cast<unsigned>(v.lba & 0xFF), static_cast<unsigned>((v.lba >> 8) & 0xFF),
                    static_cast<unsigned>((v.lba >> 16) & 0xFF), v.device, v.deviceControl, time);
    }
    else if (v.deviceControl == DEVICE_CONTROL_HARDWARE_RESET)
    {
        drev_printf("%u - %s - Hardware Reset\n", number, time);
    }
    else if ((v.deviceControl & DEVICE_CONTROL_SOFTWARE_RESET) != 0)
    {
        drev_printf("%u - %s - Software Reset\n", number, time);
    }
    else
    {
        // The buffer is cleared first so that it prints as an empty string if the decoder writes
        // nothing.
        commandInfo text;
        memset(text, 0, sizeof(text));
        get_Command_Info(v.command, v.features, v.count, v.lba, v.device, text);
        drev_printf("%u - %s - %s\n", number, time, text);
    }
}

void print_Extended_Bytes(const uint8_t* bytes)
{
    for (size_t i = 0; i < ATA_ERROR_EXTENDED_INFO_BYTES; ++i)
    {
        drev_printf("%02X", bytes[i]);
    }
    drev_printf("\n");
}

// Raw mode prints the registers and the vendor bytes and returns from inside its branch. Text mode
// only collects the registers there and goes on to the shared decoding below.
void print_Error(const ataErrorLogEntry& entry, bool ext, bool rawOutput)
{
    uint8_t status = 0;
    uint8_t error = 0;
    uint16_t count = 0;
    uint64_t lba = 0;
    uint8_t device = 0;
    uint8_t transportSpecific = 0;
    if (ext)
    {
        const ataErrorDataExt& e = entry.error.extended;
        status = e.status;
        error = e.error;
        count = static_cast<uint16_t>(e.countExt << 8 | e.count);
        lba = lba_48(e.lbaLow, e.lbaMid, e.lbaHigh, e.lbaLowExt, e.lbaMidExt, e.lbaHighExt);
        device = e.device;
        transportSpecific = e.transportSpecific;
        if (rawOutput)
        {
            drev_printf("\nST ER     SC SCe LL LM LH LLe LMe LHe DH DC\tVU Bytes\n");
            drev_printf("%02X %02X     %02X %02X  %02X %02X %02X %02X  %02X  %02X  %02X %02X\t", status, error, e.count,
                        e.countExt, e.lbaLow, e.lbaMid, e.lbaHigh, e.lbaLowExt, e.lbaMidExt, e.lbaHighExt, device,
                        transportSpecific);
            print_Extended_Bytes(e.extendedErrorInfo);
            return;
        }
    }
    else
    {
        const ataErrorData& e = entry.error.data;
        status = e.status;
        error = e.error;
        count = e.count;
        lba = lba_28(e.lbaLow, e.lbaMid, e.lbaHigh);
        device = e.device;
        if (rawOutput)
        {
            drev_printf("\nST ER SC LL LM LH DH\tVU Bytes\n");
            drev_printf("%02X %02X %02X %02X %02X %02X %02X\t", status, error, count, e.lbaLow, e.lbaMid, e.lbaHigh,
                        device);
            print_Extended_Bytes(e.extendedErrorInfo);
            return;
        }
    }
    uint8_t opcode = 0;
    uint8_t commandDevice = 0;
    // The error registers do not name the command that failed, so its opcode and device register
    // come from the last slot, which holds the newest command. With no commands recorded both stay
    // 0 and the error is decoded without that knowledge.
    if (entry.numberOfCommands > 0)
    {
        const registerValues last = command_Values(entry.commands[ATA_ERROR_COMMANDS_PER_ENTRY - 1], ext);
        opcode = last.command;
        commandDevice = last.device;
    }
    commandInfo text;
    memset(text, 0, sizeof(text));
    get_Error_Info(opcode, commandDevice, status, error, count, lba, device, transportSpecific, text);
    drev_printf("Error: %s\n", text);
}

// Prints one error in the order state, life time, commands, error. The number is the position in
// the log as printed, counted from 1.
void print_Entry(const ataErrorLogEntry& entry, bool ext, unsigned number, bool rawOutput)
{
    const uint8_t state = ext ? entry.error.extended.state : entry.error.data.state;
    const uint16_t hours = ext ? entry.error.extended.lifeTimestamp : entry.error.data.lifeTimestamp;
    drev_printf("\n===============================================\n");
    drev_printf("Error %u - Drive State: ", number);
    print_State(state, rawOutput);
    drev_printf(" Life Timestamp: ");
    uint8_t years = 0, hoursPart = 0, minutes = 0, seconds = 0;
    uint16_t days = 0;
    // The life timestamp counts hours while the converter takes seconds: 50 hours become 180000
    // seconds, shown as 2 days and 2 hours.
    convert_Seconds_To_Displayable_Time(static_cast<uint64_t>(hours) * 3600, &years, &days, &hoursPart, &minutes,
                                        &seconds);
    print_Time_To_Screen(&years, &days, &hoursPart, &minutes, &seconds);
    drev_printf("\n");
    if (rawOutput)
    {
        drev_printf(ext ? "CD FT FTe SC SCe LL LM LH LLe LMe LHe DH DC\tTimeStamp\n"
                        : "CD FT SC LL LM LH DH DC\tTimeStamp\n");
    }
    // The count comes from the log, so it is capped at the number of slots. Without the cap a
    // larger count would make the subtraction below wrap around and the loop start at a wrong
    // slot.
    const size_t commands =
        entry.numberOfCommands < ATA_ERROR_COMMANDS_PER_ENTRY ? entry.numberOfCommands : ATA_ERROR_COMMANDS_PER_ENTRY;
    // Recorded commands sit at the end of the array, so the empty slots at the front are skipped.
    // With two commands the loop covers just the last two slots, and the printed numbers are slot
    // positions, not a count from 1.
    for (size_t slot = ATA_ERROR_COMMANDS_PER_ENTRY - commands; slot < ATA_ERROR_COMMANDS_PER_ENTRY; ++slot)
    {
        print_Command(entry.commands[slot], ext, static_cast<unsigned>(slot + 1), rawOutput);
    }
    print_Error(entry, ext, rawOutput);
}

// The part both printers share once the title is out.
void print_Entries(uint8_t version, uint8_t numberOfEntries, uint16_t deviceErrorCount, bool checksumsValid,
                   const ataErrorLogEntry* entries, size_t limit, bool ext, bool rawOutput)
{
    drev_printf("- Version %u:\n", version);
    if (numberOfEntries == 0)
    {
        drev_printf("\tNo errors found!\n");
        return;
    }
    drev_printf("\tFound %u errors! Total Error Count: %u\n", numberOfEntries, deviceErrorCount);
    // A bad checksum only adds a warning; the entries are still printed.
    if (!checksumsValid)
    {
        drev_printf("\tWARNING: Invalid checksum was detected when reading SMART Error log data!\n");
    }
    if (rawOutput)
    {
        print_Key(ext);
    }
    // The heading gives the full number of entries, while the limit bounds the loop. With 30
    // entries and a limit of 25, 30 are reported and 25 printed.
    const size_t shown = numberOfEntries < limit ? numberOfEntries : limit;
    for (size_t i = 0; i < shown; ++i)
    {
        print_Entry(entries[i], ext, static_cast<unsigned>(i + 1), rawOutput);
    }
}
} // namespace

// The summary log uses the 28-bit structures, so ext is fixed to false.
void print_ATA_Summary_SMART_Error_Log(const ataSummaryErrorLog* errorLogData, bool rawOutput)
{
    if (errorLogData == nullptr)
    {
        return;
    }
    drev_printf("SMART Summary Error Log");
    print_Entries(errorLogData->version, errorLogData->numberOfEntries, errorLogData->deviceErrorCount,
                  errorLogData->checksumsValid, errorLogData->entries, SUMMARY_PRINT_LIMIT, false, rawOutput);
}

void print_ATA_Comprehensive_SMART_Error_Log(const ataComprehensiveErrorLog* errorLogData, bool rawOutput)
{
    if (errorLogData == nullptr)
    {
        return;
    }
    drev_printf("SMART Comprehensive Error Log%s", errorLogData->extLog ? " (EXT)" : "");
    // The same flag sets the limit, the title and the structure form, so one printer serves both
    // kinds of comprehensive log.
    const size_t limit = errorLogData->extLog ? EXT_LOG_PRINT_LIMIT : SMART_LOG_PRINT_LIMIT;
    print_Entries(errorLogData->version, errorLogData->numberOfEntries, errorLogData->deviceErrorCount,
                  errorLogData->checksumsValid, errorLogData->entries, limit, errorLogData->extLog, rawOutput);
}
