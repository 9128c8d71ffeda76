// The ATA command decoder for log, SMART, SET FEATURES, zoned and queued commands: one row per
// register image and its text, the nested decoders of the queued commands and the length cap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ata_command_info.h"
#include "command_info_rows.h"

namespace
{
using Row = CommandInfoRow;

// Checks the text that the ATA command decoders produce for given register values. Most tests hold
// a table of rows that expect_Rows runs through decode_Row, while the last two call decoders
// directly to test a single function and the length cap. The comparison is exact, down to double
// spaces and spelling, so a change to any decoder text needs the same change in the rows here.
void expect_Rows(const Row* rows, size_t size)
{
    for (size_t i = 0; i < size; ++i)
    {
        // The tables below give opcode, features, count, LBA, device and the expected text, in
        // that order.
        const Row& row = rows[i];
        // EXPECT_EQ lets the remaining rows run after a mismatch. All rows fail on this same
        // source line, so the message prints the registers to tell them apart; the opcode is cast
        // because a uint8_t would print as a character.
        EXPECT_EQ(row.text, decode_Row(row)) << "opcode " << std::hex << unsigned(row.opcode) << " features "
                                             << row.features << " count " << row.count << " lba " << row.lba;
    }
}

TEST(AtaCommandInfoSub, LogCommands)
{
    // The low LBA byte selects the log, and a code without a name is printed in hex, as 05h is. A
    // count of 0 stands for 65536 pages. In 020000000324h the log is 24h and the page number joins
    // 02h and 03h into 0203h, which is 515. Log 01h shows "(Invalid Address)" here, although the
    // SMART log read in the next test accepts it.
    const Row rows[] = {
        {0x2F, 0, 0, 4, 0x40, "Read Log Ext - Log: Device Statistics Page Number: 0 PageCount: 65536 Features: 0h"},
        {0x2F, 0, 1, 0x01, 0,
         "Read Log Ext - Log: Summary SMART Error (Invalid Address) Page Number: 0 PageCount: 1 Features: 0h"},
        // Page number from LBA bits 47:40 and 15:8.
        {0x47, 0x0001, 2, 0x020000000324ULL, 0x40,
         "Read Log Ext DMA - Log: Current Device Internal Status Page Number: 515 PageCount: 2 Features: 1h"},
        {0x3F, 0, 1, 0x85, 0, "Write Log Ext - Log: Host Specific (85h) Page Number: 0 PageCount: 1 Features: 0h"},
        {0x57, 0, 1, 0xA5, 0,
         "Write Log Ext DMA - Log: Vendor Specific (A5h) Page Number: 0 PageCount: 1 Features: 0h"},
        {0x2F, 0, 1, 0x05, 0, "Read Log Ext - Log: Unknown (05h) Page Number: 0 PageCount: 1 Features: 0h"},
        {0x2F, 0, 1, 0xE0, 0, "Read Log Ext - Log: SCT Command/Status Page Number: 0 PageCount: 1 Features: 0h"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, SmartSubcommands)
{
    // Features holds the subcommand, and the signature is valid when LBA bits 23:8 are C24Fh,
    // which leaves the low byte for a log address or self-test code. Bit 7 of that code means
    // captive: 81h is the captive form of test 01h, while 05h and 80h are unknown on either side
    // and 7Fh aborts. For D2h and DBh the count is the switch, so F1h enables autosave, 00h
    // disables it and 05h is reported as unknown. Unrecognized subcommands also print LBA low and
    // device.
    const Row rows[] = {
        {0xB0, 0xD0, 0, 0xC24F00, 0, "SMART - Read SMART Data, SMART Signature Valid"},
        {0xB0, 0xD0, 0, 0, 0, "SMART - Read SMART Data, SMART Signature Invalid"},
        {0xB0, 0xD1, 0, 0xC24F00, 0, "SMART - Read SMART Threshold Data, SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F81, 0, "SMART - Offline Immediate: Short Self-Test (captive), SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F05, 0, "SMART - Offline Immediate: Unknown 5h (offline), SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F40, 0, "SMART - Offline Immediate: Vendor Specific 40h (offline), SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F7F, 0, "SMART - Offline Immediate: Abort Self-Test, SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F80, 0, "SMART - Offline Immediate: Unknown 80h (captive), SMART Signature Valid"},
        {0xB0, 0xD4, 0, 0xC24F90, 0, "SMART - Offline Immediate: Vendor Specific 90h (captive), SMART Signature Valid"},
        // The SMART command set reads log 01h but not log 03h.
        {0xB0, 0xD5, 1, 0xC24F01, 0, "SMART Read Log- Log: Summary SMART Error PageCount: 1, SMART Signature Valid"},
        {0xB0, 0xD6, 2, 0xC24F03, 0,
         "SMART Write Log - Log: Ext Comprehensive SMART Error (Invalid Address) PageCount: 2, SMART Signature Valid"},
        {0xB0, 0xD2, 0xF1, 0xC24F00, 0, "SMART - Enable Attribute Autosave, SMART Signature Valid"},
        {0xB0, 0xD2, 0x00, 0xC24F00, 0, "SMART - Disable Attribute Autosave, SMART Signature Valid"},
        {0xB0, 0xD2, 0x05, 0xC24F00, 0, "SMART - Unknown Attribute Autosave request 5h, SMART Signature Valid"},
        {0xB0, 0xDB, 0xF8, 0xC24F00, 0, "SMART - Enable Auto Offline, SMART Signature Valid"},
        {0xB0, 0xDB, 0x01, 0xC24F00, 0, "SMART - Unknown Auto Offline request 1h, SMART Signature Valid"},
        {0xB0, 0xDA, 0, 0xC24F00, 0, "SMART - Return Status, SMART Signature Valid"},
        {0xB0, 0xC0, 0, 0xC24F07, 0xA0, "SMART - Unknown Command C0h, LBA Low: 7h, Device: A0h SMART Signature Valid"},
        {0xB0, 0xDC, 0, 0, 0, "SMART - Unknown Command DCh, LBA Low: 0h, Device: 0h SMART Signature Invalid"},
        {0xB0, 0xD7, 0, 0, 0, "SMART - Vendor Unique D7h, LBA Low: 0h, Device: 0h SMART Signature Invalid"},
        {0xB0, 0xE0, 0, 0x12, 0, "SMART - Vendor Unique E0h, LBA Low: 12h, Device: 0h SMART Signature Invalid"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, SetFeatures)
{
    // Features selects the subcommand and count usually carries its argument. A transfer mode has
    // its type in the upper five bits and its number in the lower three: 46h is type 8, mode 6,
    // and 0Ch is type 1, mode 4. Some values are scaled or joined: 0Fh becomes 150 milliseconds at
    // 10 each, 05h becomes 20 mA at 4 each, and a count of 2 becomes 2048 sectors. For 43h, LBA
    // low 02h and count 04h form 0204h, a PIO value of 516, and LBA mid 03h is the DMA value.
    const Row rows[] = {
        {0xEF, 0x02, 0, 0, 0, "Set Features - Enable Volatile Write Cache"},
        {0xEF, 0xDF, 0, 0, 0, "Set Features - Disable Method To Disable Data Transfer After Error Detection"},
        {0xEF, 0x03, 0x46, 0, 0, "Set Features - Set Transfer Mode: Ultra DMA Mode 6"},
        {0xEF, 0x03, 0x01, 0, 0, "Set Features - Set Transfer Mode: PIO default - Disable IORDY"},
        {0xEF, 0x03, 0x00, 0, 0, "Set Features - Set Transfer Mode: PIO default"},
        {0xEF, 0x03, 0x0C, 0, 0, "Set Features - Set Transfer Mode: PIO Flow Control Mode 4"},
        {0xEF, 0x03, 0x22, 0, 0, "Set Features - Set Transfer Mode: MWDMA Mode 2"},
        {0xEF, 0x03, 0x18, 0, 0, "Set Features - Set Transfer Mode: Unknown 18h"},
        {0xEF, 0x05, 0xFE, 0, 0, "Set Features - Enable Advanced Power Management - Maximum Performance (FEh)"},
        {0xEF, 0x05, 0x00, 0, 0, "Set Features - Enable Advanced Power Management - Unknown APM Level (00h)"},
        {0xEF, 0x05, 0x80, 0, 0,
         "Set Features - Enable Advanced Power Management - Minimum Power Consumption w/o Standby (80h)"},
        {0xEF, 0x05, 0x7F, 0, 0,
         "Set Features - Enable Advanced Power Management - Intermediate Power Management w/ Standby (7Fh)"},
        {0xEF, 0x09, 0, 0, 0, "Set Features - Address Offser Reserved Boot Area Method 09h"},
        {0xEF, 0x0B, 2, 3, 0, "Set Features - Enable Write-Read-Verify: Mode 3 (1st 2048 Sectors))"},
        {0xEF, 0x0B, 0, 7, 0, "Set Features - Enable Write-Read-Verify: Unknown WRV Mode (07h)"},
        {0xEF, 0x10, 0x06, 0, 0, "Set Features - Enable SATA Feature - Software Settings Preservation"},
        {0xEF, 0x90, 0x08, 0xF001, 0,
         "Set Features - Disable SATA Feature - Enable Hardware Feature Control - Vendor Specific (F001h)"},
        {0xEF, 0x10, 0x0C, 0, 0, "Set Features - Enable SATA Feature - Unknown SATA Feature (0Ch)"},
        {0xEF, 0x20, 0x0F, 0, 0, "Set Features - TCL Set CCTL - 150 milliseconds"},
        {0xEF, 0x21, 0x01, 0, 0, "Set Features - TCL Error Handling - Read/Write Continuous"},
        {0xEF, 0x21, 0x02, 0, 0, "Set Features - TCL Error Handling - Abort"},
        {0xEF, 0x41, 0x07, 0, 0, "Set Features - Enable Free-Fall Control - Sensitivity: 07h"},
        {0xEF, 0x42, 0x90, 0, 0,
         "Set Features - Enable Automatic Acoustic Management - Intermediate Acoustic Mangement Levels (90h)"},
        {0xEF, 0x42, 0xFF, 0, 0, "Set Features - Enable Automatic Acoustic Management - Reserved (FFh)"},
        {0xEF, 0x43, 0x04, 0x0302, 0, "Set Features - Set Maximum Host Interface Sector Times - PIO: 516 DMA: 3"},
        {0xEF, 0x45, 0x08, 0, 0, "Set Features - Set Rate Basis - Time Indicated By Power On Hours Device Statistic"},
        {0xEF, 0x45, 0x01, 0, 0, "Set Features - Set Rate Basis - Unknown(01h)"},
        {0xEF, 0x9A, 0x05, 0, 0, "Set Features - Set Device Maximum Average Current: 20 mA"},
        {0xEF, 0x62, 0x02, 0, 0,
         "Set Features - Long Physical Sector Alignment Error Reporting - Report Error, Data Condition Unknown"},
        {0xEF, 0x63, 0x03, 0, 0, "Set Features - Device Statistics Notification - Unknown Subcommand (03h)"},
        {0xEF, 0x96, 0, 0, 0, "Set Features - CFA (96h) - NOP, Accepted for Compatibility"},
        {0xEF, 0xC4, 0x01, 0, 0, "Set Features - Enable Sense Data Reporting For Successful NCQ Commands"},
        {0xEF, 0x58, 0x04, 0x123, 0, "Set Features - Vendor Specific (58h), LBA: 0000123 Count: 04h"},
        {0xEF, 0xF5, 0x00, 0, 0, "Set Features - Reserved for CFA (F5h), LBA: 0000000 Count: 00h"},
        {0xEF, 0x30, 0x00, 0, 0, "Set Features - Unknown Feature (30h), LBA: 0000000 Count: 00h"},
    };
    // The APM rows sit on the edges of the level ranges: 7Fh is the last level with standby and
    // 80h the first without. The closing rows cover vendor, CFA and unknown codes, which print LBA
    // and count raw.
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, ExtendedPowerConditions)
{
    // The low four LBA bits select the EPC action and count names the power condition, such as 81h
    // for Idle_A. In 3232h the action is 2, bits 5 and 4 set enable and save, and the timer 32h is
    // 50 units of 100 ms, or 5000 ms. In 05A2h bit 7 switches the unit to minutes, and bit 4 is
    // clear, so save is 0. For action 1, bit 25 is delay and bit 24 hold: device 43h supplies 3h
    // and sets both, while Ah in the queued row sets only delay.
    const Row rows[] = {
        // Through EFh the device register supplies bits 27:24 of the EPC value.
        {0xEF, 0x4A, 0x81, 0x000001, 0x43, "Set Features - Go To Power Condition - Idle_A Delay: 1 Hold: 1"},
        {0xEF, 0x4A, 0x82, 0x003232, 0x40,
         "Set Features - Set Power Condition Timer - Idle_B Timer: 5000 ms, Enable: 1, Save: 1"},
        {0xEF, 0x4A, 0x00, 0x0005A2, 0x40,
         "Set Features - Set Power Condition Timer - Standby_Z Timer: 5 minutes, Enable: 1, Save: 0"},
        {0xEF, 0x4A, 0xFF, 0x50, 0,
         "Set Features - Restore Power Condition Settings - All Supported Default: 1 Save: 1"},
        {0xEF, 0x4A, 0x83, 0x33, 0, "Set Features - Set Power Condition State - Idle_C Enable: 1, Save: 1"},
        {0xEF, 0x4A, 0, 4, 0, "Set Features - Enable EPC Feature"},
        {0xEF, 0x4A, 0x02, 6, 0, "Set Features - Set EPC Power Source - Not Battery"},
        {0xEF, 0x4A, 0x03, 6, 0, "Set Features - Set EPC Power Source - Unknown (3h)"},
        {0xEF, 0x4A, 0x50, 0x09, 0,
         "Set Features - Unknown EPC Subcommand (09h) - Unknown Pwr Cond (50h) LBA: 0000009h"},
        // Through 63h the LBA is the EPC value as given.
        {0x63, 0x4A05, 0x8100, 0x0A000001, 0x40,
         "NCQ Non-Data - Set Features. Tag: 0 - Go To Power Condition - Idle_A Delay: 1 Hold: 0"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, ZonedCommands)
{
    // The low features byte is the zone action and the high byte its options. For a report, 85h
    // splits into the partial bit 80h and report option 05h, full zones, while 20h is an option
    // without a name. For the outgoing commands bit 8 is the "all" flag, so 0101h closes all zones
    // and 0003h opens one. Unknown actions print LBA, features and count raw.
    const Row rows[] = {
        {0x4A, 0x8500, 16, 2000, 0x40,
         "ZAC Management In - Report Zones, Zone Locator: 2000  Partial 1  Page Count: 16 Report: List Full Zones"},
        {0x4A, 0x2000, 1, 0, 0,
         "ZAC Management In - Report Zones, Zone Locator: 0  Partial 0  Page Count: 1 Report: Unknown Report Options "
         "(20h)"},
        {0x4A, 0x0001, 2, 5, 0,
         "ZAC Management In - Unknown ZAC In Command, LBA: 000000000005 Features: 0001h Count: 0002h"},
        {0x9F, 0x0101, 0, 77, 0x40, "ZAC Management Out - Close Zone, Zone ID: 77  Close All: 1"},
        {0x9F, 0x0003, 0, 0, 0, "ZAC Management Out - Open Zone, Zone ID: 0  Open All: 0"},
        {0x9F, 0x0002, 0, 1, 0, "ZAC Management Out - Finish Zone, Zone ID: 1  Finish All: 0"},
        {0x9F, 0x0000, 3, 0x1234, 0,
         "ZAC Management Out - Unknown ZAC Out Command, LBA: 000000001234 Features: 0000h Count: 0003h"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, NcqNonData)
{
    // The tag is in count bits 7:3, so 28h gives tag 5. An abort row adds the priority in count
    // bits 15:14, the abort type in features bits 7:4 and the target tag in LBA bits 7:3: C010h
    // and 38h give priority 3, tag 2 and TTAG 7. Block counts join the high bytes of features and
    // count, so 0132h with 0208h gives 0102h, which is 258. The hybrid control row takes its
    // thresholds from the LBA: 1020h gives 16 and 32.
    const Row rows[] = {
        // The NCQ subcommand from features bits 3:0, the SET FEATURES one from bits 15:8.
        {0x63, 0x3305, 0x0028, 0, 0x40, "NCQ Non-Data - Set Features. Tag: 5 - Disable Retries"},
        {0x63, 0x0305, 0x4608, 0, 0x40, "NCQ Non-Data - Set Features. Tag: 1 - Set Transfer Mode: Ultra DMA Mode 6"},
        {0x63, 0x0030, 0xC010, 0x38, 0x40, "NCQ Non-Data - Abort NCQ Queue: Abort Selected. TTAG = 7. Tag: 2 PRIO: 3"},
        {0x63, 0x0000, 0x0000, 0, 0x40, "NCQ Non-Data - Abort NCQ Queue: Abort All. Tag: 0 PRIO: 0"},
        {0x63, 0x0050, 0x0000, 0, 0x40, "NCQ Non-Data - Abort NCQ Queue: Unknown Abort Type (5h). Tag: 0 PRIO: 0"},
        {0x63, 0x0021, 0x0000, 0, 0x40, "NCQ Non-Data - Deadline Handling. Tag: 0 WDNC: 0 RDNC: 1"},
        {0x63, 0x0132, 0x0208, 100, 0x40,
         "NCQ Non-Data - Hybrid Demote By Size. Tag: 1 LBA: 100 Count: 258 From Priority: 3"},
        {0x63, 0x0013, 0x0100, 9, 0x40,
         "NCQ Non-Data - Hybrid Change By LBA Range. Tag: 0 LBA: 9 Count: 1 Avoid Spinup: 1"},
        {0x63, 0x0084, 0x0000, 0x1020, 0x40,
         "NCQ Non-Data - Hybrid Control. Tag: 0 Disable Caching Media: 1 Dirty High Thresh: 16 Dirty Low Thresh: 32"},
        {0x63, 0x0106, 0x0210, 50, 0x40, "NCQ Non-Data - Zero Ext. Tag: 2 - TRIM: (Unknown), LBA: 50 Count: 258"},
        // The queued form shows no "all" flag.
        {0x63, 0x0007, 0x0008, 0x1234, 0x40,
         "NCQ Non-Data - ZAC Management Out. Tag: 1 - Unknown ZAC Out Command, LBA: 000000001234 Features: 0007h "
         "Count: 0008h"},
        {0x63, 0x000A, 0x0018, 0xABC, 0x40,
         "NCQ Non-Data - Unknown Subcommand (Ah). Tag: 3 Feature: 000Ah Count: 18h LBA: 000000000ABCh"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, SendAndReceiveFpdma)
{
    // The count register holds the subcommand in its high byte, below the two priority bits, and
    // the tag in bits 7:3: 4400h is priority 1, subcommand 4, tag 0. Features therefore carries
    // the transfer length, with 0 standing for 65536. TRIM, DSM Func, Evict All, Reset All,
    // Partial and Report are expected as "(Unknown)", whereas the unqueued ZAC rows above show
    // real values for the last three.
    const Row rows[] = {
        {0x64, 0, 0x0010, 7, 0x40,
         "Send FPDMA - Data Set Management. Tag: 2 PRIO: 0 TRIM: (Unknown) DSM Func: (Unknown) Blocks To Transfer: "
         "65536 LBA: 7"},
        {0x64, 3, 0x0100, 0, 0x40,
         "Send FPDMA - Hybrid Evicy. Tag: 0 PRIO: 0 Evict All: (Unknown) Blocks To Transfer: 3"},
        {0x64, 4, 0x0208, 0xA3, 0x40,
         "Send FPDMA - Write Log Ext DMA. Tag: 1 PRIO: 0 - Log: Vendor Specific (A3h) Page Number: 0 PageCount: 4 "
         "Features: 4h"},
        {0x64, 0x0104, 0x0300, 9, 0x40,
         "Send FPDMA - ZAC Management Out. Tag: 0 PRIO: 0 - Reset Write Pointers, Zone ID: 9  Reset All: (Unknown)"},
        {0x64, 8, 0x4400, 0, 0x40,
         "Send FPDMA - Data Set Management XL. Tag: 0 PRIO: 1 TRIM: (Unknown) DSM Func: (Unknown) Blocks To "
         "Transfer: 8 LBA: 0"},
        {0x64, 0, 0x0500, 0, 0x40,
         "Send FPDMA - Unknown Subcommand (5h). Tag: 0 Feature: 0000h Count: 500h LBA: 000000000000h"},
        // The page count of the queued log read is the features value.
        {0x65, 2, 0x0100, 0x10, 0x40,
         "Receive FPDMA - Read Log Ext DMA. Tag: 0 PRIO: 0 - Log: NCQ Command Errors Page Number: 0 PageCount: 2 "
         "Features: 2h"},
        {0x65, 0, 0x0100, 0x10, 0x40,
         "Receive FPDMA - Read Log Ext DMA. Tag: 0 PRIO: 0 - Log: NCQ Command Errors Page Number: 0 PageCount: "
         "65536 Features: 0h"},
        {0x65, 0x0300, 0x0200, 1000, 0x40,
         "Receive FPDMA - ZAC Management In. Tag: 0 PRIO: 0 - Report Zones, Zone Locator: 1000  Partial (Unknown)  "
         "Page Count: 515 Report: (Unknown)"},
        {0x65, 0, 0x0308, 0, 0x40,
         "Receive FPDMA - Unknown Subcommand (3h). Tag: 1 Feature: 0000h Count: 308h LBA: 000000000000h"},
    };
    expect_Rows(rows, sizeof(rows) / sizeof(rows[0]));
}

TEST(AtaCommandInfoSub, SataFeatureControlFunction)
{
    commandInfo info = {0};
    // The flag chooses "Enable" or "Disable", 08h is the feature, and the next argument picks the
    // hardware function, which only this feature's text includes here.
    get_SATA_Feature_Control_Command_Info("Set Features", true, 0x08, 0x0001, info);
    EXPECT_STREQ("Set Features - Enable SATA Feature - Enable Hardware Feature Control - Direct Head Unload", info);
    // The buffer is reused without clearing, so the second check also shows that the text is
    // replaced and not appended.
    get_SATA_Feature_Control_Command_Info("Set Features", false, 0x08, 0x0002, info);
    EXPECT_STREQ("Set Features - Disable SATA Feature - Enable Hardware Feature Control - Unknown Function (0002h)",
                 info);
}

// A caller's long name never carries the text past the buffer.
TEST(AtaCommandInfoSub, LongNamesStopAt4095Characters)
{
    // One pointer type fits all the decoders in the table, so they must keep the same parameter
    // list.
    typedef void (*decoder)(const char*, uint8_t, uint16_t, uint16_t, uint64_t, uint8_t, commandInfo);
    // The queued entries also reach a nested decoder: 3305h is an NCQ SET FEATURES, and counts
    // 0200h and 0100h select the log write and log read, so the cap is tested through those calls
    // too.
    const struct
    {
        decoder decode;
        uint8_t opcode;
        uint16_t features;
        uint16_t count;
    } cases[] = {
        {get_GPL_Log_Command_Info, 0x2F, 0, 1},
        {get_SMART_Command_Info, 0xB0, 0xD5, 1},
        {get_Set_Features_Command_Info, 0xEF, 0x4A, 0},
        {get_ZAC_Management_In_Command_Info, 0x4A, 0, 1},
        {get_ZAC_Management_Out_Command_Info, 0x9F, 1, 0},
        {get_NCQ_Non_Data_Command_Info, 0x63, 0x3305, 0},
        {get_Send_FPDMA_Command_Info, 0x64, 1, 0x0200},
        {get_Receive_FPDMA_Command_Info, 0x65, 1, 0x0100},
    };
    // Longer by itself than the whole buffer, so every decoder has to cut inside the name.
    const std::string name(5000, 'n');
    for (const auto& c : cases)
    {
        commandInfo info;
        // Leaves no zero byte in the buffer, so strlen can stop inside it only at a terminator the
        // decoder wrote.
        memset(info, 'X', sizeof(info));
        c.decode(name.c_str(), c.opcode, c.features, c.count, 0, 0, info);
        // Equality rather than an upper limit: the text must fill the buffer up to the terminator,
        // so cutting too early fails as well.
        EXPECT_EQ(ATA_COMMAND_INFO_MAX_LENGTH - 1, strlen(info)) << std::hex << unsigned(c.opcode);
    }
}
} // namespace
