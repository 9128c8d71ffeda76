// One line describing the status and error registers of an ATA error-log entry.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "ata_command_info.h"
#include "smart_error_log.h"

namespace
{
// Turns the status and error registers into one tab-separated line. get_Error_Info collects the
// status texts, lets error_Text decode the error register only when the status says it is valid,
// and then picks an address format by command type and addressing mode. Several bits count only
// for certain opcodes, so the opcode of the failed command steers both the texts and the format.
constexpr size_t REGISTER_TEXT_LIMIT = 255;

constexpr uint8_t STATUS_DEVICE_FAULT = 0x20;
constexpr uint8_t STATUS_DEFERRED_WRITE = 0x10;
constexpr uint8_t STATUS_ALIGNMENT = 0x04;
constexpr uint8_t STATUS_ERROR = 0x01;

constexpr uint8_t ERROR_INTERFACE_CRC = 0x80;
constexpr uint8_t ERROR_UNCORRECTABLE = 0x40;
constexpr uint8_t ERROR_ID_NOT_FOUND = 0x10;
constexpr uint8_t ERROR_ABORT = 0x04;
constexpr uint8_t ERROR_TRACK_ZERO = 0x02;
constexpr uint8_t ERROR_COMPLETION_TIME_OUT = 0x01;

// Tested in the device register of the command, not in that of the error.
constexpr uint8_t DEVICE_LBA_MODE = 0x40;

// Adds an item to a register text, joined by ", ", never past the text's limit.
void add_Item(std::string& text, const char* item)
{
    std::string next = text.empty() ? item : text + ", " + item;
    // An item that does not fit is dropped whole, so the text never breaks off inside a word.
    if (next.size() <= REGISTER_TEXT_LIMIT)
    {
        text = next;
    }
}

// Names the set bits in the order of the tests, not of their values: 44h gives "Abort,
// Uncorrectable Data". The result is never empty.
std::string error_Text(uint8_t commandOpCode, uint8_t error)
{
    std::string text;
    if ((error & ERROR_ABORT) != 0)
    {
        add_Item(text, "Abort");
    }
    if ((error & ERROR_INTERFACE_CRC) != 0)
    {
        add_Item(text, "Interface CRC Error");
    }
    if ((error & ERROR_UNCORRECTABLE) != 0)
    {
        add_Item(text, "Uncorrectable Data");
    }
    if ((error & ERROR_ID_NOT_FOUND) != 0)
    {
        add_Item(text, "ID Not Found");
    }
    // Bits 02h and 01h are named only for the commands they apply to; for others they add nothing
    // and may lead to the fallback below.
    if ((error & ERROR_TRACK_ZERO) != 0 && is_Recalibrate_Command(commandOpCode))
    {
        add_Item(text, "Track Zero Not Found");
    }
    if ((error & ERROR_COMPLETION_TIME_OUT) != 0 && is_Stream_Command(commandOpCode))
    {
        add_Item(text, "Command Completion Time Out");
    }
    // Reached when no bit was named. An error of 02h from an unrelated command gives "Unknown
    // Error Condition (02h)".
    if (text.empty())
    {
        if (is_Possible_Recalibrate_Command(commandOpCode))
        {
            text = "(Likely) Track Zero Not Found";
        }
        else
        {
            char unknown[40];
            snprintf(unknown, sizeof(unknown), "Unknown Error Condition (%02Xh)", error);
            text = unknown;
        }
    }
    return text;
}
} // namespace

// Writes at most ATA_COMMAND_INFO_MAX_LENGTH bytes, terminator included, so info must have that
// much room. Status 51h with error 40h from a command that is not a stream command gives "Error
// Reg Valid" and "Uncorrectable Data".
void get_Error_Info(uint8_t commandOpCode, uint8_t commandDevice, uint8_t status, uint8_t error, uint16_t count,
                    uint64_t lba, uint8_t device, uint8_t transportSpecific, char* info)
{
    (void)count;
    (void)transportSpecific;
    if (info == nullptr)
    {
        return;
    }
    std::string statusText;
    std::string errorText;
    if ((status & STATUS_DEVICE_FAULT) != 0)
    {
        add_Item(statusText, "Device Fault");
    }
    if ((status & STATUS_ALIGNMENT) != 0)
    {
        add_Item(statusText, "Alignment Error");
    }
    if ((status & STATUS_DEFERRED_WRITE) != 0 && is_Stream_Command(commandOpCode))
    {
        add_Item(statusText, "Deferred Write Error");
    }
    // The error register is decoded only when this bit is set; otherwise its content is ignored
    // and a fixed text stands in.
    if ((status & STATUS_ERROR) != 0)
    {
        add_Item(statusText, "Error Reg Valid");
        errorText = error_Text(commandOpCode, error);
    }
    else
    {
        if (statusText.empty())
        {
            char unknown[40];
            snprintf(unknown, sizeof(unknown), "Unknown Status Bits Set: %02Xh)", status);
            statusText = unknown;
        }
        errorText = "No Error Bits Set";
    }
    // These pointers stay valid only while the two strings are left unchanged.
    const char* st = statusText.c_str();
    const char* er = errorText.c_str();
    // Other commands may use the LBA registers for something else than an address, so all 48 bits
    // are shown in hex.
    if (!is_Read_Write_Command(commandOpCode))
    {
        snprintf(info, ATA_COMMAND_INFO_MAX_LENGTH, "Status: %s\tError: %s\tLBA: %012" PRIX64 "h\tDevice: %02X", st, er,
                 lba, device);
    }
    else if ((commandDevice & DEVICE_LBA_MODE) != 0 && is_Ext_Read_Write_Command(commandOpCode))
    {
        snprintf(info, ATA_COMMAND_INFO_MAX_LENGTH, "Status: %s\tError: %s\tLBA: %" PRIu64 "\tDevice: %02X", st, er,
                 lba, device);
    }
    else if ((commandDevice & DEVICE_LBA_MODE) != 0)
    {
        // The lba argument carries 24 bits here and the low half of the device register supplies
        // bits 24 to 27: 123456h with device E1h gives 1123456h, printed as 17970262.
        const uint32_t lba28 = static_cast<uint32_t>(lba & 0xFFFFFF) | (static_cast<uint32_t>(device & 0x0F) << 24);
        snprintf(info, ATA_COMMAND_INFO_MAX_LENGTH, "Status: %s\tError: %s\tLBA: %u\tDevice: %02X", st, er, lba28,
                 device);
    }
    else
    {
        // Without LBA mode the same registers hold cylinder, head and sector: 010203h with device
        // A4h gives cylinder 258, head 4, sector 3.
        const unsigned cylinder = static_cast<unsigned>(((lba >> 16) & 0xFF) * 256 + ((lba >> 8) & 0xFF));
        const unsigned head = device & 0x0F;
        const unsigned sector = static_cast<unsigned>(lba & 0xFF);
        snprintf(info, ATA_COMMAND_INFO_MAX_LENGTH, "Status: %s\tError: %s\tCyl: %u Head: %u Sector: %u\tDevice: %02X",
                 st, er, cylinder, head, sector, device);
    }
}
