// The ATA command decoder's dispatcher: fixed texts, the opcodes handed to a decoder with their
// names, and the texts computed here.
#include <cstdio>

#include "ata_names.h"
#include "health/command_info_internal.h"

using namespace health;

namespace
{
// Turns the register values of one ATA command into a line of readable text. get_Command_Info
// first looks the opcode up in a table, whose entries either are the whole text or name a decoder
// that receives the name and all registers. Opcodes missing there go to computed(), which formats
// the text here and uses seek_Range for the block of opcodes that overlaps the seek commands. What
// is still unclaimed gets a vendor or unknown text. No state is kept between calls; the result is
// written only to the caller's buffer.
typedef void (*decoder)(const char*, uint8_t, uint16_t, uint16_t, uint64_t, uint8_t, commandInfo);

// One row of the lookup table. With a decoder set, the name is only passed on as its first
// argument, and the decoder writes the text.
struct namedCommand
{
    uint8_t opcode;
    const char* name;
    decoder decode; // null: the name is the whole text
};

// The search takes the first match, so a second row for the same opcode would never be reached. A
// row here also hides any case for that opcode in computed(). The order of rows has no other
// meaning.
const namedCommand commands[] = {
    {0x08, "Device Reset", nullptr},
    {ATA_REQUEST_SENSE_DATA_EXT, "Request Sense Data", nullptr},
    {ATA_READ_NATIVE_MAX_ADDRESS_EXT, "Read Max Address Ext", nullptr},
    {ATA_FORMAT_TRACK, "Format Tracks", nullptr},
    {ATA_EXECUTE_DEVICE_DIAGNOSTIC, "Execute Drive Diagnostic", nullptr},
    {0x94, "Alternate Standby Immediate (94h)", nullptr},
    {0x95, "Alternate Idle Immediate (95h)", nullptr},
    {ATA_CHECK_POWER_MODE_LEGACY, "Alternate Check Power Mode (98h)", nullptr},
    {0x99, "Alternate Sleep (99h)", nullptr},
    {0xA0, "ATA Packet Command", nullptr},
    {ATA_IDENTIFY_PACKET_DEVICE, "Identify Packet Device", nullptr},
    {ATA_GET_MEDIA_STATUS, "Get Media Status", nullptr},
    {0xDB, "Acknowledge Media Change", nullptr},
    {0xDC, "Post Boot", nullptr},
    {0xDD, "Pre Boot", nullptr},
    {ATA_MEDIA_LOCK, "Door Lock", nullptr},
    {ATA_MEDIA_UNLOCK, "Door Unlock", nullptr},
    {ATA_STANDBY_IMMEDIATE, "Standby Immediate", nullptr},
    {ATA_READ_BUFFER, "Read Buffer", nullptr},
    {ATA_CHECK_POWER_MODE, "Check Power Mode", nullptr},
    {ATA_SLEEP, "Sleep", nullptr},
    {ATA_FLUSH_CACHE, "Flush Cache", nullptr},
    {ATA_WRITE_BUFFER, "Write Buffer", nullptr},
    {ATA_FLUSH_CACHE_EXT, "Flush Cache Ext", nullptr},
    {ATA_WRITE_BUFFER_DMA, "Write Buffer DMA", nullptr},
    {ATA_IDENTIFY_DEVICE, "Identify", nullptr},
    {ATA_MEDIA_EJECT, "Media Eject", nullptr},
    {ATA_IDENTIFY_DMA, "Identify DMA", nullptr},
    {ATA_SECURITY_SET_PASSWORD, "Security Set Password", nullptr},
    {ATA_SECURITY_UNLOCK, "Security Unlock", nullptr},
    {ATA_SECURITY_ERASE_PREPARE, "Security Erase Prepare", nullptr},
    {ATA_SECURITY_ERASE_UNIT, "Security Erase Unit", nullptr},
    {ATA_SECURITY_FREEZE_LOCK, "Security Freeze Lock", nullptr},
    {ATA_SECURITY_DISABLE_PASSWORD, "Security Disable Password", nullptr},
    {ATA_READ_NATIVE_MAX_ADDRESS, "Read Max Address", nullptr},
    {ATA_READ_SECTORS, "Read Sectors", get_Read_Write_Command_Info},
    {ATA_READ_SECTORS_NO_RETRY, "Read Sectors (No Retry)", get_Read_Write_Command_Info},
    {ATA_READ_LONG, "Read Long", get_Read_Write_Command_Info},
    {ATA_READ_LONG_NO_RETRY, "Read Long (No Retry)", get_Read_Write_Command_Info},
    {ATA_READ_SECTORS_EXT, "Read Sectors Ext", get_Read_Write_Command_Info},
    {ATA_READ_DMA_EXT, "Read DMA Ext", get_Read_Write_Command_Info},
    {ATA_READ_DMA_QUEUED_EXT, "Read DMA Queued Ext", get_Read_Write_Command_Info},
    {ATA_READ_MULTIPLE_EXT, "Read Multiple Ext", get_Read_Write_Command_Info},
    {ATA_READ_STREAM_DMA_EXT, "Read Stream DMA Ext", get_Read_Write_Command_Info},
    {ATA_READ_STREAM_EXT, "Read Stream Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_SECTORS, "Write Sectors", get_Read_Write_Command_Info},
    {ATA_WRITE_SECTORS_NO_RETRY, "Write Sectors (No Retry)", get_Read_Write_Command_Info},
    {ATA_WRITE_LONG, "Write Long", get_Read_Write_Command_Info},
    {ATA_WRITE_LONG_NO_RETRY, "Write Long (No Retry)", get_Read_Write_Command_Info},
    {ATA_WRITE_SECTORS_EXT, "Write Sectors Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_EXT, "Write DMA Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_QUEUED_EXT, "Write DMA Queued Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_MULTIPLE_EXT, "Write Multiple Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_STREAM_DMA_EXT, "Write Stream DMA Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_STREAM_EXT, "Write Stream Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_VERIFY, "Write Verify", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_FUA_EXT, "Write DMA FUA Ext", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_QUEUED_FUA_EXT, "Write DMA Queued FUA Ext", get_Read_Write_Command_Info},
    {ATA_READ_VERIFY_SECTORS, "Read Verify", get_Read_Write_Command_Info},
    {ATA_READ_VERIFY_SECTORS_NO_RETRY, "Read Verify (No Retry)", get_Read_Write_Command_Info},
    {ATA_READ_VERIFY_SECTORS_EXT, "Read Verify Ext", get_Read_Write_Command_Info},
    {ATA_READ_FPDMA_QUEUED, "Read FPDMA Queued", get_Read_Write_Command_Info},
    {ATA_WRITE_FPDMA_QUEUED, "Write FPDMA Queued", get_Read_Write_Command_Info},
    {ATA_READ_MULTIPLE, "Read Multiple", get_Read_Write_Command_Info},
    {ATA_WRITE_MULTIPLE, "Write Multiple", get_Read_Write_Command_Info},
    {ATA_READ_DMA_QUEUED, "Read DMA Queued", get_Read_Write_Command_Info},
    {ATA_READ_DMA, "Read DMA", get_Read_Write_Command_Info},
    {ATA_READ_DMA_NO_RETRY, "Read DMA (No Retry)", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA, "Write DMA", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_NO_RETRY, "Write DMA (No Retry)", get_Read_Write_Command_Info},
    {ATA_WRITE_DMA_QUEUED, "Write DMA Queued", get_Read_Write_Command_Info},
    {ATA_WRITE_MULTIPLE_FUA_EXT, "Write Multiple FUA Ext", get_Read_Write_Command_Info},
    {ATA_TRUSTED_NON_DATA, "Trusted Non-Data", get_Trusted_Command_Info},
    {ATA_TRUSTED_RECEIVE, "Trusted Receive", get_Trusted_Command_Info},
    {ATA_TRUSTED_RECEIVE_DMA, "Trusted Receive DMA", get_Trusted_Command_Info},
    {ATA_TRUSTED_SEND, "Trusted Send", get_Trusted_Command_Info},
    {ATA_TRUSTED_SEND_DMA, "Trusted Send DMA", get_Trusted_Command_Info},
    {ATA_DOWNLOAD_MICROCODE, "Download Microcode", get_Download_Command_Info},
    {ATA_DOWNLOAD_MICROCODE_DMA, "Download Microcode DMA", get_Download_Command_Info},
    {0x96, "Alternate Standby (96h)", get_Idle_Or_Standby_Command_Info},
    {0x97, "Alternate Idle (97h)", get_Idle_Or_Standby_Command_Info},
    {ATA_STANDBY, "Standby", get_Idle_Or_Standby_Command_Info},
    {ATA_IDLE, "Idle", get_Idle_Or_Standby_Command_Info},
    {ATA_SET_MAX_ADDRESS_EXT, "Set Max Address Ext", get_Set_Max_Address_Command_Info},
    {ATA_SET_MAX, "Set Max Address", get_Set_Max_Address_Command_Info},
    {ATA_ZERO_EXT, "Zeros Ext", get_Zeros_Ext_Command_Info},
    {ATA_DEVICE_CONFIGURATION_OVERLAY, "DCO", get_DCO_Command_Info},
    {ATA_SANITIZE_DEVICE, "Sanitize", get_Sanitize_Command_Info},
    {ATA_NV_CACHE, "NV Cache", get_NV_Cache_Command_Info},
    {ATA_READ_LOG_EXT, "Read Log Ext", get_GPL_Log_Command_Info},
    {ATA_WRITE_LOG_EXT, "Write Log Ext", get_GPL_Log_Command_Info},
    {ATA_READ_LOG_DMA_EXT, "Read Log Ext DMA", get_GPL_Log_Command_Info},
    {ATA_WRITE_LOG_DMA_EXT, "Write Log Ext DMA", get_GPL_Log_Command_Info},
    {ATA_ZAC_MANAGEMENT_IN, "ZAC Management In", get_ZAC_Management_In_Command_Info},
    {ATA_ZAC_MANAGEMENT_OUT, "ZAC Management Out", get_ZAC_Management_Out_Command_Info},
    {ATA_NCQ_NON_DATA, "NCQ Non-Data", get_NCQ_Non_Data_Command_Info},
    {ATA_SEND_FPDMA_QUEUED, "Send FPDMA", get_Send_FPDMA_Command_Info},
    {ATA_RECEIVE_FPDMA_QUEUED, "Receive FPDMA", get_Receive_FPDMA_Command_Info},
    {ATA_SMART, "SMART", get_SMART_Command_Info},
    {ATA_SET_FEATURES, "Set Features", get_Set_Features_Command_Info},
};

// Bit 0 wins over the function number in the high byte: 0x0101 gives TRIM, while 0x0100 gives
// "Markup LBA ranges". Null means the number has no name here, and the caller prints the number
// itself.
const char* dsm_Function(uint16_t features)
{
    if ((features & 0x0001) != 0)
        return "TRIM";
    switch (features >> 8)
    {
    case 0:
        return "Reserved DSM function";
    case 1:
        return "Markup LBA ranges";
    default:
        return nullptr;
    }
}

// The device register decides how the same address bits are read. LBA 123456h with device 47h has
// the mode bit set and gives 7123456h, printed in decimal. With device 07h it becomes cylinder
// 4660, head 7, sector 86.
void put_Seek(uint8_t opcode, uint64_t lba, uint8_t device, commandInfo info)
{
    if (lba_Mode(device))
    {
        put_Info(info, "Seek (%02Xh) - LBA: %u", opcode, lba_28(lba, device));
        return;
    }
    const chsAddress chs = chs_28(lba, device);
    put_Info(info, "Seek (%02Xh) - Cylinder: %u Head: %u Sector: %u", opcode, chs.cylinder, chs.head, chs.sector);
}

// These opcodes share their high nibble with the seek command, and three of them also have another
// meaning. Only the other registers can tell the two apart, so each case tests for values that fit
// a seek and otherwise decodes the other command.
void seek_Range(uint8_t opcode, uint16_t features, uint16_t count, uint64_t lba, uint8_t device, commandInfo info)
{
    switch (opcode)
    {
    case ATA_ACCESSIBLE_MAX_ADDRESS_CONFIGURATION:
        // Nonzero features rule out a seek. With zero features, a nonzero address or the LBA mode
        // bit is taken as a seek; all zero goes to the other decoder.
        if (features == 0 && (lba != 0 || lba_Mode(device)))
            put_Seek(opcode, lba, device, info);
        else
            get_AMAC_Command_Info("Accessible Max Address", opcode, features, count, lba, device, info);
        return;
    case ATA_SET_DATE_AND_TIME_EXT:
        // A nonzero head nibble, or LBA mode with an address that fits 28 bits, is read as a seek.
        // Device 40h with LBA 1000 is thus a seek, whereas 1700000000000 with a zero head nibble
        // is over the limit and is shown as a timestamp.
        if ((device & DEVICE_HEAD_MASK) != 0 || (lba_Mode(device) && lba <= 0x0FFFFFFE))
            put_Seek(opcode, lba, device, info);
        else
            put_Info(info, "Set Date And Tme Ext - Timestamp - %lu milliseconds", static_cast<unsigned long>(lba));
        return;
    case ATA_REMOVE_ELEMENT_AND_TRUNCATE:
    {
        // All four conditions must hold for a seek: a single nonzero bit in features or count
        // already belongs to an element number.
        if (features == 0 && count == 0 && lba <= 0x0FFFFFFF && lba_Mode(device))
        {
            put_Seek(opcode, lba, device, info);
            return;
        }
        // The element number spans two registers, with count as the upper half: count 1 and
        // features 2 give 10002h. The cast comes before the shift so that it is done in unsigned
        // 32-bit arithmetic.
        const uint32_t element = static_cast<uint32_t>(count) << 16 | features;
        // A zero LBA is treated as no requested maximum, so that part of the text is dropped.
        if (lba != 0)
            put_Info(info, "Remove And Truncate - Element ID: %Xh - Requested Max LBA: %lu", element,
                     static_cast<unsigned long>(lba));
        else
            put_Info(info, "Remove And Truncate - Element ID: %Xh", element);
        return;
    }
    default:
        put_Seek(opcode, lba, device, info);
        return;
    }
}

// Asked only after the table and computed() have both declined the opcode, so a named command
// inside one of these ranges keeps its name.
bool vendor_Unique(uint8_t opcode)
{
    return (opcode >= 0x80 && opcode <= 0x8F) || opcode == 0x9A || (opcode >= 0xC0 && opcode <= 0xC3) ||
           opcode == 0xF0 || opcode == 0xF7 || opcode >= 0xFA;
}

// The opcodes whose text is computed here; false for the rest.
bool computed(uint8_t opcode, uint16_t features, uint16_t count, uint64_t lba, uint8_t device, commandInfo info)
{
    // This test and the seek test below cover groups of opcodes, so they run before the switch on
    // single values. Both return true for their whole group, which means a case added to the
    // switch for one of those opcodes would not be reached.
    if (is_Possible_Recalibrate_Command(opcode))
    {
        // A zero count selects the old recalibrate meaning for the whole group, including the
        // opcode that can also ask for element status. With a nonzero count, features 8100h prints
        // filter 2 (bits 15:14) and report type 1 (bits 11:8).
        if (count == 0)
            put_Info(info, "Recalibrate (%02Xh)", opcode);
        else if (opcode == ATA_GET_PHYSICAL_ELEMENT_STATUS)
            put_Info(info, "Get Physical Element Status. Starting element: %lu Filter: %u Report Type: %u",
                     static_cast<unsigned long>(lba), static_cast<unsigned>(features >> 14),
                     static_cast<unsigned>((features >> 8) & 0x0F));
        else
            put_Info(info, "Unknown Command (%02Xh)", opcode);
        return true;
    }
    if ((opcode & 0xF0) == ATA_SEEK)
    {
        seek_Range(opcode, features, count, lba, device, info);
        return true;
    }
    switch (opcode)
    {
    case 0x00:
        if (features == 0)
            put_Info(info, "NOP");
        else if (features == 1)
            put_Info(info, "NOP (Auto Poll)");
        else
            put_Info(info, "NOP (subcommand %02xh", features & 0xFFu);
        return true;
    case ATA_DATA_SET_MANAGEMENT:
    case ATA_DATA_SET_MANAGEMENT_XL:
    {
        const char* name = opcode == ATA_DATA_SET_MANAGEMENT ? "Data Set Management" : "Data Set Management XL";
        // A null result must be handled before printing, because the function text goes to a %s.
        const char* function = dsm_Function(features);
        if (function != nullptr)
            put_Info(info, "%s - %s", name, function);
        else
            put_Info(info, "%s - Unknown DSM function - %u", name, static_cast<unsigned>(features >> 8));
        return true;
    }
    case ATA_WRITE_UNCORRECTABLE_EXT:
    {
        // The longest text, such as "Vendor Specific (55h)", has 21 characters and fits with its
        // terminator.
        char mode[32] = {0};
        // Only the low byte of features selects the mode; the high byte is dropped by the cast.
        const uint8_t kind = static_cast<uint8_t>(features);
        if (kind == ATA_PSEUDO_UNCORRECTABLE_LOGGED)
            snprintf(mode, sizeof(mode), "Psuedo with logging");
        else if (kind == ATA_FLAGGED_UNCORRECTABLE_LOGGED)
            snprintf(mode, sizeof(mode), "Flagged without logging");
        else if (kind == ATA_PSEUDO_UNCORRECTABLE_NOT_LOGGED || kind == ATA_FLAGGED_UNCORRECTABLE_NOT_LOGGED)
            snprintf(mode, sizeof(mode), "Vendor Specific (%02Xh)", kind);
        else
            snprintf(mode, sizeof(mode), "Unknown Mode (%02Xh)", kind);
        // A count register of 0 stands for 65536, the one value that does not fit in its 16 bits.
        put_Info(info, "Write Uncorrectable Ext - %s  LBA: %lu  Count: %u", mode, static_cast<unsigned long>(lba),
                 count_Or(count, 65536));
        return true;
    }
    case ATA_CONFIGURE_STREAM:
        // Features is split into bits 15:8, bit 7, bit 6 and bits 2:0. For example, 0A83h prints
        // CCTL 10, add/remove 1, readWriteStream 0 and stream ID 3.
        put_Info(info, "Configure Stream, Default CCTL: %u, Add/Remove Stream: %d, readWriteStream: %d, Stream ID: %u",
                 static_cast<unsigned>(features >> 8), (features >> 7) & 1, (features >> 6) & 1, features & 0x07u);
        return true;
    case 0x91:
        // The sector count comes from the low byte of count, and the highest head number from the
        // low nibble of the device register.
        put_Info(info, "Initialize Drive Parameters. Logical Sectors Per Track: %u  Max Head: %u", count & 0xFFu,
                 device & DEVICE_HEAD_MASK);
        return true;
    case ATA_SET_SECTOR_CONFIGURATION_EXT:
        put_Info(info, "Set Sector Configuration Ext - Descriptor: %u, Command Check: %Xh", count & 0x07u, features);
        return true;
    case ATA_SET_MULTIPLE_MODE:
        put_Info(info, "Set Multiple - DRQ Data Block Count: %u", count & 0xFFu);
        return true;
    case ATA_IDLE_IMMEDIATE:
    {
        // Only 44h in the low byte of features asks for an unload; other values are plain idle
        // requests, and their LBA is not looked at.
        if ((features & 0xFF) != 0x44)
        {
            put_Info(info, "Idle Immediate");
            return true;
        }
        // The device nibble is added as bits 27:24, so it takes part in the signature check. An
        // LBA of 554E4Ch with a nonzero nibble does not match.
        const uint32_t unload = static_cast<uint32_t>(lba) | static_cast<uint32_t>(device & DEVICE_HEAD_MASK) << 24;
        if (unload == 0x554E4C)
            put_Info(info, "Idle Immediate - Unload");
        else
            put_Info(info, "Idle Immediate - Unload. Invalid LBA Signature: %07u", unload);
        return true;
    }
    case ATA_READ_BUFFER_DMA:
    {
        // The low byte of features separates the write-same forms from the plain buffer read that
        // shares this opcode. For 22h the address follows the LBA mode bit as in a seek, and a
        // count of 0 is printed as 0.
        const uint8_t sub = static_cast<uint8_t>(features);
        if (sub == 0x22 && lba_Mode(device))
            put_Info(info, "Write Same - LBA: %u Count: %u", lba_28(lba, device), count & 0xFFu);
        else if (sub == 0x22)
        {
            const chsAddress chs = chs_28(lba, device);
            put_Info(info, "Write Same - Cylinder: %u Head: %u Sector: %u Count: %u", chs.cylinder, chs.head,
                     chs.sector, count & 0xFFu);
        }
        else if (sub == 0xDD)
            put_Info(info, "Write Same - All Sectors");
        else
            put_Info(info, "Read Buffer DMA");
        return true;
    }
    // False means nothing has been written to info, so the caller still has to supply a text.
    default:
        return false;
    }
}
} // namespace

// Entry point of the decoder. Every path ends in a text or in a decoder that is handed the buffer,
// so an opcode nobody knows still produces a line.
void get_Command_Info(uint8_t commandOpCode, uint16_t features, uint16_t count, uint64_t lba, uint8_t device,
                      commandInfo info)
{
    for (const namedCommand& command : commands)
    {
        if (command.opcode != commandOpCode)
            continue;
        // The name is passed as an argument to "%s" rather than as the format, so a percent sign
        // in a name would be printed literally.
        if (command.decode == nullptr)
            put_Info(info, "%s", command.name);
        else
            command.decode(command.name, commandOpCode, features, count, lba, device, info);
        return;
    }
    if (computed(commandOpCode, features, count, lba, device, info))
        return;
    // Both formats take the same single opcode argument, and they must stay alike in this. An
    // unclaimed 9Ah prints "Vendor Unique Command 9ah".
    put_Info(info, vendor_Unique(commandOpCode) ? "Vendor Unique Command %02xh" : "Unknown Command %02xh",
             commandOpCode);
}
