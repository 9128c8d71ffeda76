// The decoders of the log commands and of SMART: general-purpose log reads and writes, the SMART
// subcommands with their off-line routines and SMART log reads and writes.
#include <cstdio>

#include "ata_names.h"
#include "health/command_info_internal.h"

using namespace health;

namespace
{
// Describes ATA log commands and SMART subcommands as text. get_GPL_Log_Command_Info handles log
// commands directly, while get_SMART_Command_Info checks the signature, tries the fixed texts and
// then hands the rest to the switch, off-line or log helpers. Both log paths share log_Name, which
// names the log and tells whether that command set can read it. Names are built in a local buffer
// of this size and then copied into the final text, so a buffer given to log_Name or
// offline_Routine needs at least this many bytes.
constexpr size_t LOG_NAME_TEXT = 64;

// The two flags are independent of each other: the directory at 00h has neither set, so both
// command sets accept it.
struct logName
{
    uint8_t address;
    const char* name;
    bool gplInvalid;   // not readable by the general-purpose log commands
    bool smartInvalid; // not readable by SMART READ LOG
};

// Addresses left out here get a text from their range in log_Name. The search is linear and stops
// at the first match, so an address must appear only once.
const logName logNames[] = {
    {0x00, "Directory", false, false},
    {0x01, "Summary SMART Error", true, false},
    {0x02, "Comprehensive SMART Error", true, false},
    {0x03, "Ext Comprehensive SMART Error", false, true},
    {0x04, "Device Statistics", false, false},
    {0x06, "SMART Self-Test", true, false},
    {0x07, "Ext SMART Self-Test", false, true},
    {0x08, "Power Conditions", false, true},
    {0x09, "Selective Self-Test", true, false},
    {0x0A, "Device Statistics Notification", false, true},
    {0x0C, "Pending Defects", false, true},
    {0x0D, "LPS Misalignment", false, false},
    {0x0F, "Sense Data for Successful NCQ", false, true},
    {0x10, "NCQ Command Errors", false, true},
    {0x11, "SATA Phy Event Counters", false, true},
    {0x12, "NCQ Queue Management", false, true},
    {0x13, "NCQ Send and Receive", false, true},
    {0x14, "Hybrid Information", false, true},
    {0x15, "Rebuild Assist", false, true},
    {0x19, "LBA Status", false, true},
    {0x20, "Streaming Performance", false, true},
    {0x21, "Write Stream Errors", false, true},
    {0x22, "Read Stream Errors", false, true},
    {0x23, "Delayed LBA", false, true},
    {0x24, "Current Device Internal Status", false, true},
    {0x25, "Saved Device Internal Status", false, true},
    {0x2F, "Sector Configuration", false, true},
    {0x30, "Identify Device Data", false, false},
    {0x61, "Capacity/Model Number Mapping", false, false},
    {0xE0, "SCT Command/Status", false, false},
    {0xE1, "SCT Data Transfer", false, false},
};

// Selects which of the two flags in logName answers for the calling command.
enum class logCommandSet
{
    GPL,
    SMART
};

// Names the log into `text`; true when the command set cannot read it.
bool log_Name(uint8_t address, logCommandSet set, char* text)
{
    for (const logName& entry : logNames)
    {
        if (entry.address != address)
            continue;
        // The name is written even when the address turns out to be invalid, because callers print
        // it next to "(Invalid Address)".
        snprintf(text, LOG_NAME_TEXT, "%s", entry.name);
        return set == logCommandSet::GPL ? entry.gplInvalid : entry.smartInvalid;
    }
    // Reached only by addresses without a table row. 85h gives "Host Specific (85h)", A5h a vendor
    // text, and 16h or E5h "Unknown".
    if (address >= 0x80 && address <= 0x9F)
        snprintf(text, LOG_NAME_TEXT, "Host Specific (%02Xh)", address);
    else if (address >= 0xA0 && address <= 0xDF)
        snprintf(text, LOG_NAME_TEXT, "Vendor Specific (%02Xh)", address);
    else
        snprintf(text, LOG_NAME_TEXT, "Unknown (%02Xh)", address);
    // Without a table row there is nothing to judge the address by, so it is not reported as
    // invalid.
    return false;
}

// Known routine numbers get a fixed name; the others are described by the range they fall in, so
// text is filled for every value.
void offline_Routine(uint8_t routine, char* text)
{
    const char* fixed = nullptr;
    switch (routine)
    {
    case 0x00:
        fixed = "SMART Off-line routine";
        break;
    case 0x01:
        fixed = "Short Self-Test (offline)";
        break;
    case 0x02:
        fixed = "Extended Self-Test (offline)";
        break;
    case 0x03:
        fixed = "Conveyance Self-Test (offline)";
        break;
    case 0x04:
        fixed = "Selective Self-Test (offline)";
        break;
    case 0x7F:
        fixed = "Abort Self-Test";
        break;
    case 0x81:
        fixed = "Short Self-Test (captive)";
        break;
    case 0x82:
        fixed = "Extended Self-Test (captive)";
        break;
    case 0x83:
        fixed = "Conveyance Self-Test (captive)";
        break;
    case 0x84:
        fixed = "Selective Self-Test (captive)";
        break;
    default:
        break;
    }
    // The range tests rely on their order and on the switch having taken the named values. What
    // remains is 05h to 3Fh unknown and 40h to 7Eh vendor for off-line, then 80h and 85h to 8Fh
    // unknown and 90h upwards vendor for captive. 7Fh never gets here.
    if (fixed != nullptr)
        snprintf(text, LOG_NAME_TEXT, "%s", fixed);
    else if (routine < 0x40)
        snprintf(text, LOG_NAME_TEXT, "Unknown %Xh (offline)", routine);
    else if (routine < 0x7F)
        snprintf(text, LOG_NAME_TEXT, "Vendor Specific %Xh (offline)", routine);
    else if (routine < 0x90)
        snprintf(text, LOG_NAME_TEXT, "Unknown %Xh (captive)", routine);
    else
        snprintf(text, LOG_NAME_TEXT, "Vendor Specific %Xh (captive)", routine);
}

// The SMART subcommands whose whole text is fixed after the name.
const char* smart_Fixed_Text(uint8_t subcommand)
{
    switch (subcommand)
    {
    case 0xD0:
        return "Read SMART Data";
    case 0xD1:
        return "Read SMART Threshold Data";
    case 0xD3:
        return "Save Attributes";
    case 0xD8:
        return "Enable Operations";
    case 0xD9:
        return "Disable Operations";
    case 0xDA:
        return "Return Status";
    // Null sends the caller on to the subcommands whose text also needs the count or the LBA.
    default:
        return nullptr;
    }
}

// Enable/disable subcommands keyed by their count value (attribute autosave, auto off-line).
void smart_Switch(const char* name, uint8_t countValue, uint8_t enableValue, const char* what, const char* signature,
                  commandInfo info)
{
    // The enabling value differs by subcommand, while 0 disables in both. For autosave, F1h prints
    // Enable, 0 prints Disable and 5 prints an unknown request 5h.
    if (countValue == enableValue)
        put_Info(info, "%s - Enable %s, SMART Signature %s", name, what, signature);
    else if (countValue == 0)
        put_Info(info, "%s - Disable %s, SMART Signature %s", name, what, signature);
    else
        put_Info(info, "%s - Unknown %s request %Xh, SMART Signature %s", name, what, countValue, signature);
}
} // namespace

// The LBA register does not hold a disk address here: it carries the log address and the page
// number in separate bytes.
void get_GPL_Log_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                              uint64_t lba, uint8_t device, commandInfo info)
{
    (void)device;
    const uint8_t address = static_cast<uint8_t>(lba);
    // The page number is split, with its high byte in LBA bits 47:40 and its low byte in bits
    // 15:8. LBA 010000000230h means log 30h, page 1 * 256 + 2 = 258.
    const uint32_t page = static_cast<uint32_t>((lba >> 40) & 0xFF) * 256 + static_cast<uint32_t>((lba >> 8) & 0xFF);
    // The queued forms carry the page count in the features register.
    const bool queued = commandOpCode == ATA_SEND_FPDMA_QUEUED || commandOpCode == ATA_RECEIVE_FPDMA_QUEUED;
    // A zero register stands for 65536 pages, whichever of the two registers supplies the count.
    const uint32_t pageCount = count_Or(queued ? features : count, 65536);
    char logText[LOG_NAME_TEXT] = {0};
    if (log_Name(address, logCommandSet::GPL, logText))
        put_Info(info, "%s - Log: %s (Invalid Address) Page Number: %u PageCount: %u Features: %Xh", commandName,
                 logText, page, pageCount, features);
    else
        put_Info(info, "%s - Log: %s Page Number: %u PageCount: %u Features: %Xh", commandName, logText, page,
                 pageCount, features);
}

// The routine number is the low byte of the LBA. With LBA C24F02h the text names the extended
// off-line self-test, and the bytes above it are the signature that the caller has already judged.
void get_SMART_Offline_Immediate_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                      uint64_t lba, uint8_t device, commandInfo info, const char* smartSignature)
{
    (void)commandOpCode;
    (void)features;
    (void)count;
    (void)device;
    char routine[LOG_NAME_TEXT] = {0};
    offline_Routine(static_cast<uint8_t>(lba), routine);
    put_Info(info, "%s - Offline Immediate: %s, SMART Signature %s", commandName, routine, smartSignature);
}

void get_SMART_Log_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count, uint64_t lba,
                        uint8_t device, commandInfo info, const char* smartSignature)
{
    (void)commandOpCode;
    (void)device;
    // The dispatcher sends only D5h and D6h here, so anything but D6h is a read.
    const bool write = static_cast<uint8_t>(features) == 0xD6;
    // Only the low byte counts, and 0 is shown as 0, unlike in the general-purpose log commands.
    const unsigned pageCount = count & 0xFFu;
    char logText[LOG_NAME_TEXT] = {0};
    // The SMART flag is applied to writes as well as reads, so log 03h is marked as an invalid
    // address in both directions.
    if (log_Name(static_cast<uint8_t>(lba), logCommandSet::SMART, logText))
        put_Info(info,
                 write ? "%s Write Log - Log: %s (Invalid Address) PageCount: %u, SMART Signature %s"
                       : "%s Read Log - Log: %s (Invalid Address) PageCount: %u, SMART Signature %s",
                 commandName, logText, pageCount, smartSignature);
    else
        put_Info(info,
                 write ? "%s Write Log- Log: %s PageCount: %u, SMART Signature %s"
                       : "%s Read Log- Log: %s PageCount: %u, SMART Signature %s",
                 commandName, logText, pageCount, smartSignature);
}

// Fixed texts are tried first, then the subcommands with parameters, and finally a generic text,
// so each subcommand yields exactly one line.
void get_SMART_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                            uint64_t lba, uint8_t device, commandInfo info)
{
    // The signature sits in LBA bits 23:8, above the byte that selects a log or routine: C24F01h
    // is valid and leaves 01h as the selector. A wrong signature only changes this word; decoding
    // goes on as usual.
    const char* signature = ((lba >> 8) & 0xFFFF) == 0xC24F ? "Valid" : "Invalid";
    const uint8_t subcommand = static_cast<uint8_t>(features);
    const uint8_t countValue = static_cast<uint8_t>(count);
    const char* fixed = smart_Fixed_Text(subcommand);
    if (fixed != nullptr)
    {
        put_Info(info, "%s - %s, SMART Signature %s", commandName, fixed, signature);
        return;
    }
    switch (subcommand)
    {
    case 0xD2:
        smart_Switch(commandName, countValue, 0xF1, "Attribute Autosave", signature, info);
        return;
    case 0xDB:
        smart_Switch(commandName, countValue, 0xF8, "Auto Offline", signature, info);
        return;
    case 0xD4:
        get_SMART_Offline_Immediate_Info(commandName, commandOpCode, features, count, lba, device, info, signature);
        return;
    case 0xD5:
    case 0xD6:
        get_SMART_Log_Info(commandName, commandOpCode, features, count, lba, device, info, signature);
        return;
    default:
        break;
    }
    // D7h and everything from E0h up count as vendor subcommands. Others that fall through the
    // switch, such as DCh, are reported as unknown.
    const bool vendor = subcommand == 0xD7 || subcommand >= 0xE0;
    // The low LBA byte and the device register are printed raw, since their meaning depends on a
    // subcommand not decoded here. Both formats must keep the same argument order.
    put_Info(info,
             vendor ? "%s - Vendor Unique %Xh, LBA Low: %Xh, Device: %Xh SMART Signature %s"
                    : "%s - Unknown Command %Xh, LBA Low: %Xh, Device: %Xh SMART Signature %s",
             commandName, subcommand, static_cast<unsigned>(lba & 0xFF), device, signature);
}
