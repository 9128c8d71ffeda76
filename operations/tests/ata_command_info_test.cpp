// The ATA command decoder: one row per register image and the text it gives, the classifiers
// and the millisecond time text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ata_command_info.h"
#include "command_info_rows.h"

namespace
{
using Row = CommandInfoRow;

// The table loop passes its rows through here to decode_Row. The std::string result lets EXPECT_EQ
// compare the characters of the text rather than two pointers.
std::string decode(const Row& row)
{
    return decode_Row(row);
}

// A change in how a decoder splits the registers shows up here as a changed text. Several rows pin
// the split itself: opcode 24h with LBA registers 060504030201h and no LBA bit in the device
// register gives sector 0401h = 1025 and cylinder 06050302h = 100991746, so the two halves of the
// 48-bit registers are interleaved byte by byte.
TEST(AtaCommandInfo, RegisterImagesGiveTheirTexts)
{
    // A row holds opcode, features, count, LBA registers, device register and the expected text.
    // Device bit 6 (40h) selects LBA over cylinder/head/sector, and in 28-bit commands the low
    // four device bits extend the address: 123456h with E1h gives 1123456h = 17970262. A count of
    // 0 means 256 blocks for 28-bit and 65536 for 48-bit commands. The queued commands carry the
    // count in features and the tag in count bits 3 and up, so 0028h is tag 5. Standby timer 0Dh
    // is 13 steps of 5 seconds, F3h is three half hours.
    const Row rows[] = {
        // Read and write: 48-bit, 28-bit LBA and CHS, count 0, NCQ, queued, streams.
        {0x25, 0, 0, 1000, 0x40, "Read DMA Ext - LBA: 1000 Count: 65536"},
        {0xC8, 0, 0, 0x00123456, 0xE1, "Read DMA - LBA: 17970262 Count: 256"},
        {0x20, 0, 1, 0x0002030A, 0xA0, "Read Sectors - Cylinder: 515 Head: 0 Sector: 10 Count: 1"},
        {0x24, 0, 2, 0x060504030201ULL, 0x03, "Read Sectors Ext - Cylinder: 100991746 Head: 3 Sector: 1025 Count: 2"},
        {0x60, 8, 0x0028, 0, 0x40, "Read FPDMA Queued - LBA: 0 Count: 8 NCQ Tag: 5 FUA: 0 PRIO: 0 RARC: 0"},
        {0x61, 0, 0xC009, 77, 0xC0, "Write FPDMA Queued - LBA: 77 Count: 65536 NCQ Tag: 1 FUA: 1 PRIO: 3 RARC: 1"},
        {0x26, 4, 0x0010, 9, 0x40, "Read DMA Queued Ext - LBA: 9 Count: 4 Tag: 2"},
        {0xC7, 0, 0x0018, 0x10, 0x41, "Read DMA Queued - LBA: 16777232 Count: 256 Tag: 3"},
        {0xCC, 5, 0, 0x0102, 0x02, "Write DMA Queued - Cylinder: 1 Head: 2 Sector: 2 Count: 5 Tag: 0"},
        {0x2A, 0x05F2, 3, 10, 0x40,
         "Read Stream DMA Ext - LBA: 10 Count: 3 StreamID: 2 CCTL: 5 Urgent: 1 RC: 1 NC 1 HSE: 1"},
        {0x3B, 0x0081, 3, 10, 0x40,
         "Write Stream Ext - LBA: 10 Count: 3 StreamID: 1 CCTL: 0 Urgent: 1 WC: 0 Flush 0 HSE: 0"},
        // Fixed texts and the catch-alls.
        {0x08, 0, 0, 0, 0, "Device Reset"},
        {0xF8, 0, 0, 0, 0, "Read Max Address"},
        {0xF0, 0, 0, 0, 0, "Vendor Unique Command f0h"},
        {0x9A, 0, 0, 0, 0, "Vendor Unique Command 9ah"},
        {0x01, 0, 0, 0, 0, "Unknown Command 01h"},
        // Computed texts.
        {0x00, 0, 0, 0, 0, "NOP"},
        {0x00, 1, 0, 0, 0, "NOP (Auto Poll)"},
        {0x00, 7, 0, 0, 0, "NOP (subcommand 07h"},
        {0x06, 1, 0, 0, 0, "Data Set Management - TRIM"},
        {0x06, 0x0100, 0, 0, 0, "Data Set Management - Markup LBA ranges"},
        {0x07, 0x0500, 0, 0, 0, "Data Set Management XL - Unknown DSM function - 5"},
        {0x10, 0, 0, 0, 0, "Recalibrate (10h)"},
        {0x12, 0x4200, 1, 7, 0, "Get Physical Element Status. Starting element: 7 Filter: 1 Report Type: 2"},
        {0x13, 0, 1, 0, 0, "Unknown Command (13h)"},
        {0x45, 0x55, 0, 5, 0x40, "Write Uncorrectable Ext - Psuedo with logging  LBA: 5  Count: 65536"},
        {0x45, 0xA5, 2, 5, 0x40, "Write Uncorrectable Ext - Vendor Specific (A5h)  LBA: 5  Count: 2"},
        {0x45, 0x11, 2, 5, 0x40, "Write Uncorrectable Ext - Unknown Mode (11h)  LBA: 5  Count: 2"},
        {0x78, 0, 0, 0, 0x00, "Accessible Max Address - Get Native Max Address"},
        {0x78, 0, 0, 0, 0x40, "Seek (78h) - LBA: 0"},
        {0x78, 1, 0, 500, 0x40, "Accessible Max Address - Set Accessible Max Address - LBA: 500"},
        {0x77, 0, 0, 0x10000000, 0x40, "Set Date And Tme Ext - Timestamp - 268435456 milliseconds"},
        {0x77, 0, 0, 0x0102, 0x01, "Seek (77h) - Cylinder: 1 Head: 1 Sector: 2"},
        {0x7C, 0x0002, 0x0001, 0, 0x40, "Remove And Truncate - Element ID: 10002h"},
        {0x7C, 0x0002, 0, 99, 0x40, "Remove And Truncate - Element ID: 2h - Requested Max LBA: 99"},
        {0x7C, 0, 0, 99, 0x40, "Seek (7Ch) - LBA: 99"},
        {0x70, 0, 0, 0x000100, 0x00, "Seek (70h) - Cylinder: 1 Head: 0 Sector: 0"},
        {0x91, 0, 63, 0, 0x0F, "Initialize Drive Parameters. Logical Sectors Per Track: 63  Max Head: 15"},
        {0xB2, 0xABCD, 0x0B, 0, 0, "Set Sector Configuration Ext - Descriptor: 3, Command Check: ABCDh"},
        {0xC6, 0, 16, 0, 0, "Set Multiple - DRQ Data Block Count: 16"},
        {0xE1, 0, 0, 0, 0, "Idle Immediate"},
        {0xE1, 0x44, 0, 0x554E4C, 0, "Idle Immediate - Unload"},
        {0xE1, 0x44, 0, 0x000001, 0x01, "Idle Immediate - Unload. Invalid LBA Signature: 16777217"},
        {0xE9, 0x22, 4, 0x20, 0x40, "Write Same - LBA: 32 Count: 4"},
        {0xE9, 0xDD, 0, 0, 0, "Write Same - All Sectors"},
        {0xE9, 0, 0, 0, 0, "Read Buffer DMA"},
        {0x51, 0x03C5, 0, 0, 0,
         "Configure Stream, Default CCTL: 3, Add/Remove Stream: 1, readWriteStream: 1, Stream ID: 5"},
        // Smaller decoders.
        {0x97, 0, 0x0C, 0, 0, "Alternate Idle (97h) - Standby Timer Period: 1 Minutes"},
        {0xE2, 0, 0xF2, 0, 0, "Standby - Standby Timer Period: 1 Hours"},
        {0xE3, 0, 0x0D, 0, 0, "Idle - Standby Timer Period: 1 Minutes 5 Seconds"},
        {0xE3, 0, 0x01, 0, 0, "Idle - Standby Timer Period: 5 Seconds"},
        {0xE3, 0, 0xF3, 0, 0, "Idle - Standby Timer Period: 1 Hours 30 Minutes"},
        {0xE3, 0, 0x00, 0, 0, "Idle - Standby Timer Period: Standby Timer Disabled"},
        {0xE3, 0, 0xFE, 0, 0, "Idle - Standby Timer Period: Unknown Timer Value (FEh)"},
        {0xE3, 0, 0xFF, 0, 0, "Idle - Standby Timer Period: 21 Minutes 15 Seconds"},
        {0x5C, 0x01, 0x00, 0x00ABCD01, 0,
         "Trusted Receive - Protocol: TCG 1 Protocol Specific: 43981 Transfer Length: 256"},
        {0x5B, 0xEF, 0, 0x000100, 0x01, "Trusted Non-Data (Receive) - Protocol: ATA Security Protocol Specific: 1"},
        {0x5B, 0x99, 0, 0, 0x00, "Trusted Non-Data (Send) - Protocol: Unknown (99h) Protocol Specific: 0"},
        {0x5E, 0xF1, 1, 0, 0, "Trusted Send - Protocol: Vendor Specific (F1h) Protocol Specific: 0 Transfer Length: 1"},
        {0x92, 0x0E, 0x10, 0x000201, 0,
         "Download Microcode - Mode: Offsets - Deferred Block Count: 272 Buffer Offset: 2"},
        {0x93, 0x22, 0, 0, 0, "Download Microcode DMA - Mode: Unknown Mode (22h) Block Count: 0 Buffer Offset: 0"},
        {0xB4, 0x0000, 1, 0, 0, "Sanitize - Status, Clear Failure: 1"},
        {0xB4, 0x0011, 0x8010, 0x43727970, 0, "Sanitize - Crypto Scramble, ZNR: 1, Failure Mode: 1, Signature Valid"},
        {0xB4, 0x0012, 0, 1, 0, "Sanitize - Block Erase, ZNR: 0, Failure Mode: 0, Signature Invalid"},
        {0xB4, 0x0014, 0x00C3, 0x4F57DEADBEEFULL, 0,
         "Sanitize - Overwrite Erase, ZNR: 0, Invert: 1, Definitive Pattern: 1, Failure Mode: 0, Passes: 3, Pattern: "
         "DEADBEEFh, Signature Valid"},
        {0xB4, 0x0020, 0, 0x46724C6B, 0, "Sanitize - Freeze Lock, Signature Valid"},
        {0xB4, 0x0040, 0, 0, 0, "Sanitize - Anti-Freeze Lock, Signature Invalid"},
        {0xB4, 0x0099, 2, 0xAB, 0, "Sanitize - Unknown (0099h), LBA = 0000000000ABh, Count = 0002h"},
        {0xB1, 0xC2, 0, 0, 0, "DCO - Identify"},
        {0xB1, 0xC9, 3, 0x12, 0, "DCO - Unknown (C9h), LBA = 0000012h, Count = 03h"},
        {0x37, 0, 1, 1234, 0x40, "Set Max Address Ext - Maximum LBA: 1234 (Volatile)"},
        {0xF9, 0, 0, 1234, 0x40, "Set Max Address - Maximum LBA: 1234"},
        {0xF9, 0x04, 0, 0, 0, "Set Max Address - Freeze Lock"},
        {0x44, 1, 8, 100, 0x40, "Zeros Ext - TRIM: 1, LBA: 100 Count: 8"},
        {0xB6, 0x0010, 0, 1, 0, "NV Cache - Add LBAs to NV Cache Pinned Set, Populate Immediately: 1, Count = 65536"},
        {0xB6, 0x0000, 3725, 0, 0,
         "NV Cache - Set NV Cache Power Mode. Minimum High-Power Time: 1 hours 2 minutes 5 seconds"},
        {0xB6, 0x0014, 0, 42, 0, "NV Cache - Flush NV Cache Pinned Set, Min Blocks To Flush = 42"},
        {0xB6, 0x00D1, 0, 0, 0, "NV Cache - Vendor Specific (00D1h), LBA = 000000000000h, Count = 0000h"},
        {0xB6, 0x0099, 0, 0, 0, "NV Cache - Unknown (0099h), LBA = 000000000000h, Count = 0000h"},
    };
    // Some opcodes have several rows because the other registers choose the command: E9h is a
    // Write Same with features 22h or DDh but Read Buffer DMA with 0, and 78h with count, features
    // and LBA at 0 is Get Native Max Address or a Seek depending on the device register. Keep such
    // rows together when adding one, so the deciding register stays visible.
    for (const Row& row : rows)
    {
        // The trace names the row in a failure message, which otherwise would point at the same
        // line for the whole table. The int cast makes the opcode print as a number, since a byte
        // type would be streamed as a character.
        SCOPED_TRACE(testing::Message() << std::hex << "opcode " << int(row.opcode) << " features " << row.features);
        EXPECT_EQ(row.text, decode(row));
    }
}

// The decoder has to cut a text that does not fit and still terminate it.
TEST(AtaCommandInfo, TextsStayWithinTheBuffer)
{
    commandInfo info;
    // Filling the buffer with 'x' leaves no zero byte behind, so a terminator found later must
    // have been written by the decoder.
    std::memset(info, 'x', sizeof(info));
    // The command name is the part made too long, because the caller supplies it and its length is
    // not bounded by the register values.
    const std::string name(5000, 'N');
    get_Read_Write_Command_Info(name.c_str(), 0x25, 0, 1, 1, 0x40, info);
    // A length of one less than the limit means the text was cut as late as possible, with the
    // terminator in the last place.
    EXPECT_EQ(ATA_COMMAND_INFO_MAX_LENGTH - 1, std::strlen(info));
}

// A decoder called with an opcode outside its group must not touch the buffer, not even to empty
// it, so a text already there survives.
TEST(AtaCommandInfo, DecodersLeaveTheBufferForOtherOpcodes)
{
    commandInfo info = "kept";
    // 2Fh lies in the gap between 2Bh and 30h, which the classifier test below also expects not to
    // be a read or write command.
    get_Read_Write_Command_Info("Name", 0x2F, 0, 0, 0, 0, info);
    EXPECT_STREQ("kept", info);
}

// The expected sets are written out as ranges and compared over the whole opcode space, so an
// opcode wrongly added to a classifier fails just as one left out does.
TEST(AtaCommandInfo, Classifiers)
{
    // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and the loop
    // would never end.
    for (unsigned opcode = 0; opcode < 256; ++opcode)
    {
        SCOPED_TRACE(opcode);
        const uint8_t op = static_cast<uint8_t>(opcode);
        // The gaps matter as much as the ranges. 37h sits right after 36h but decodes as Set Max
        // Address Ext in the table above, so it must not count as a write.
        const bool rw = (op >= 0x20 && op <= 0x26) || (op >= 0x29 && op <= 0x2B) || (op >= 0x30 && op <= 0x36) ||
                        (op >= 0x39 && op <= 0x3E) || (op >= 0x40 && op <= 0x42) || op == 0x60 || op == 0x61 ||
                        op == 0xC4 || op == 0xC5 || (op >= 0xC7 && op <= 0xCC) || op == 0xCE;
        // These opcodes are a subset of the read and write set. 3Ch shows the difference: it is a
        // write command but not an Ext one, while its neighbours 3Bh and 3Dh are both.
        const bool ext = (op >= 0x24 && op <= 0x26) || (op >= 0x29 && op <= 0x2B) || (op >= 0x34 && op <= 0x36) ||
                         (op >= 0x39 && op <= 0x3B) || op == 0x3D || op == 0x3E || op == 0x42 || op == 0x60 ||
                         op == 0x61 || op == 0xCE;
        EXPECT_EQ(rw, is_Read_Write_Command(op));
        EXPECT_EQ(ext, is_Ext_Read_Write_Command(op));
        EXPECT_EQ(op == 0x2A || op == 0x2B || op == 0x3A || op == 0x3B, is_Stream_Command(op));
        // The range 10h to 1Fh is only a possible Recalibrate, since other commands share it: 12h
        // decodes above as Get Physical Element Status. Just 10h passes the strict check that
        // follows.
        EXPECT_EQ(op >= 0x10 && op <= 0x1F, is_Possible_Recalibrate_Command(op));
        EXPECT_EQ(op == 0x10, is_Recalibrate_Command(op));
    }
}

TEST(AtaCommandInfo, MillisecondsTimeText)
{
    char text[30] = {0};
    // 90061001 is one of each unit: 86400000 + 3600000 + 60000 + 1000 + 1 milliseconds. A wrong
    // divisor or a remainder not carried down changes at least one of the ones.
    convert_Milliseconds_To_Time_String(90061001ULL, text);
    EXPECT_STREQ("1D:1H:1M:1S:1MS", text);
    // The same buffer is used again, so the text has to replace the old one rather than be
    // appended. Units that are zero are still printed.
    convert_Milliseconds_To_Time_String(0, text);
    EXPECT_STREQ("0D:0H:0M:0S:0MS", text);
}
} // namespace
