// LOG SENSE/SELECT and MODE SENSE/SELECT (6)/(10) against a simulated SAS disk: the CDBs as SPC-5
// lays them out, and the counters and quirk flags that the sense commands learn from rejections.
#include "scsi_cmds_pages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "scsi_cmds_sim_fixture.h"

namespace
{
// Each helper sends one sense command with a zeroed local buffer and returns only its status,
// because the tests judge what the command left behind in hacks() rather than the data. The tests
// set up refusals first, then send commands, then read the flags. Opening a new disk is how a test
// starts again with nothing learned and no refusals in force.
class ScsiPageCmds : public ScsiCmdsSimFixture
{
  protected:
    // Returned by reference so that a test can preset a counter as well as read it. Setting a
    // count to 8 or 254 reaches a threshold without sending that many commands.
    tScsiHacks& hacks() { return device.driveInfo.passthroughHacks.scsiHacks; }

    eReturnValues mode_Sense_6(uint8_t page, uint8_t subpage)
    {
        // 255 is the largest allocation length that fits the single length byte (byte 4) of the
        // 6-byte CDB.
        uint8_t data[255] = {};
        return scsi_Mode_Sense_6(&device, page, sizeof(data), subpage, false, 0, data);
    }
    eReturnValues mode_Sense_10(uint8_t page, uint8_t subpage)
    {
        // The 10-byte CDB has a two-byte allocation length, so 512 fits here where MODE SENSE (6)
        // could not ask for it.
        uint8_t data[512] = {};
        return scsi_Mode_Sense_10(&device, page, sizeof(data), subpage, false, false, 0, data);
    }
    eReturnValues log_Sense(uint8_t page, uint8_t subpage)
    {
        uint8_t data[512] = {};
        // The 1 is the page control, which lands in bits 7:6 of CDB byte 2, so page 0x10 is sent
        // there as 0x50.
        return scsi_Log_Sense_Cmd(&device, false, 1, page, subpage, 0, data, sizeof(data));
    }
    // Every later command of this opcode is refused with ILLEGAL REQUEST and this ASC/ASCQ, with a
    // field pointer into the CDB when byte >= 0.
    void refuse(uint8_t opcode, uint8_t asc, int byte = -1)
    {
        // The rule gets no use limit, so one call covers every later command in a loop.
        SimFault rule = SimFault::on_Opcode(opcode);
        rule.check_Condition(0x05, asc, 0x00);
        // Byte 0 is a possible pointer target, hence -1 for "no pointer". The difference matters
        // to the learning: an invalid-field refusal raises the counters only when it comes without
        // a field pointer.
        if (byte >= 0)
            rule.field_Pointer(true, static_cast<uint16_t>(byte));
        // Rules add up, so refusals for several opcodes can be in force at once.
        faults().add(rule);
    }
};

TEST_F(ScsiPageCmds, CdbsDirectionsAndLengthsFollowTheStandard)
{
    // Each row holds a label, the call, the expected CDB, the transfer direction and length, and
    // the console texts. Byte 2 of the sense and LOG SELECT CDBs packs page control over page
    // code: control 1 with page 0x0D gives 0x40 | 0x0D = 0x4D. In the cut-to-width row, control 6
    // keeps its low two bits (2, so 0x80) and page 0xC2 keeps 0x02, giving 0x82. A list or
    // allocation length of 0 means no transfer at all, even where the call passes a buffer and a
    // data size of 16 or 0x118.
    const std::vector<ScsiCdbCase> cases = {
        {"LOG SENSE",
         [](tDevice* d, uint8_t* b) { return scsi_Log_Sense_Cmd(d, true, 1, 0x0D, 0x00, 0x0102, b, 0x0200); },
         {0x4D, 0x01, 0x4D, 0x00, 0x00, 0x01, 0x02, 0x02, 0x00, 0x00},
         SG_DXFER_FROM_DEV,
         0x200,
         "Sending SCSI Log Sense Command, page code: 0x0d",
         "Log Sense"},
        // Page code cut to 6 bits, page control to 2; the console shows the page code as passed.
        {"LOG SENSE, fields cut to their width",
         [](tDevice* d, uint8_t* b) { return scsi_Log_Sense_Cmd(d, false, 6, 0xC2, 0xFF, 0, b, 0x40); },
         {0x4D, 0x00, 0x82, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00},
         SG_DXFER_FROM_DEV,
         0x40,
         "Sending SCSI Log Sense Command, page code: 0xc2",
         "Log Sense"},
        {"LOG SENSE of length 0",
         [](tDevice* d, uint8_t* b) { return scsi_Log_Sense_Cmd(d, false, 1, 0, 0, 0, b, 0); },
         {0x4D, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Log Sense Command, page code: 0x00",
         "Log Sense"},
        {"LOG SELECT",
         [](tDevice* d, uint8_t* b) { return scsi_Log_Select_Cmd(d, true, true, 3, 0x0D, 0x01, 0x10, b, 16); },
         {0x4C, 0x03, 0xCD, 0x01, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00},
         SG_DXFER_TO_DEV,
         16,
         "Sending SCSI Log Select Command, page code 0x0d",
         "Log Select"},
        {"LOG SELECT without parameter list",
         [](tDevice* d, uint8_t* b) { return scsi_Log_Select_Cmd(d, true, false, 3, 0, 0, 0, b, 16); },
         {0x4C, 0x02, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Log Select Command, page code 0x00",
         "Log Select"},
        {"MODE SENSE (6)",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Sense_6(d, 0x08, 0xFF, 0x00, true, 2, b); },
         {0x1A, 0x08, 0x88, 0x00, 0xFF, 0x00},
         SG_DXFER_FROM_DEV,
         0xFF,
         "Sending SCSI Mode Sense 6, page 0x08",
         "Mode Sense 6"},
        {"MODE SENSE (6) of length 0",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Sense_6(d, 0x3F, 0, 0xFF, false, 0, b); },
         {0x1A, 0x00, 0x3F, 0xFF, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Mode Sense 6, page 0x3f",
         "Mode Sense 6"},
        // The CDB carries the low 16 bits of the allocation length; the transfer all of it.
        {"MODE SENSE (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Sense_10(d, 0x1C, 0x10004, 0x01, true, true, 3, b); },
         {0x5A, 0x18, 0xDC, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00},
         SG_DXFER_FROM_DEV,
         0x10004,
         "Sending SCSI Mode Sense 10, page 0x1c",
         "Mode Sense 10"},
        {"MODE SELECT (6)",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Select_6(d, 0x18, true, true, true, b, 24); },
         {0x15, 0x13, 0x00, 0x00, 0x18, 0x00},
         SG_DXFER_TO_DEV,
         24,
         "Sending SCSI Mode Select 6",
         "Mode Select 6"},
        {"MODE SELECT (10)",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Select_10(d, 0x0118, true, false, false, b, 0x118); },
         {0x55, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x18, 0x00},
         SG_DXFER_TO_DEV,
         0x118,
         "Sending SCSI Mode Select 10",
         "Mode Select 10"},
        {"MODE SELECT (10) without parameter list",
         [](tDevice* d, uint8_t* b) { return scsi_Mode_Select_10(d, 0, false, true, true, b, 0x118); },
         {0x55, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         SG_DXFER_NONE,
         0,
         "Sending SCSI Mode Select 10",
         "Mode Select 10"},
    };
    check_Cdb_Cases(device, log(), cases);
}

TEST_F(ScsiPageCmds, NullDeviceIsRefusedByEveryBuilder)
{
    // The list lengths agree with the data sizes in the select calls, so a refusal cannot be put
    // down to a length mismatch.
    check_Null_Device_Refused(
        log(), {
                   [](tDevice* d, uint8_t* b) { return scsi_Log_Sense_Cmd(d, false, 1, 0, 0, 0, b, 64); },
                   [](tDevice* d, uint8_t* b) { return scsi_Log_Select_Cmd(d, true, false, 3, 0, 0, 0, b, 0); },
                   [](tDevice* d, uint8_t* b) { return scsi_Mode_Sense_6(d, 0x08, 64, 0, false, 0, b); },
                   [](tDevice* d, uint8_t* b) { return scsi_Mode_Sense_10(d, 0x08, 64, 0, false, false, 0, b); },
                   [](tDevice* d, uint8_t* b) { return scsi_Mode_Select_6(d, 24, true, false, false, b, 24); },
                   [](tDevice* d, uint8_t* b) { return scsi_Mode_Select_10(d, 28, true, false, false, b, 28); },
               });
}

// Checks the builders by their effect: the disk has to understand both CDBs and the parameter list
// for its write cache to change.
TEST_F(ScsiPageCmds, ModeSenseAndSelectRoundTripThroughTheDisk)
{
    // Caching page, current values, no block descriptors: read it, clear WCE, write it back.
    uint8_t page[36] = {};
    // Must succeed before anything else runs, since the offsets below are taken from the returned
    // data. With block descriptors disabled, the page starts right after the 8-byte mode parameter
    // header, at index 8.
    ASSERT_EQ(SUCCESS, scsi_Mode_Sense_10(&device, 0x08, sizeof(page), 0, true, false, 0, page));
    // The mask drops PS (bit 7) and SPF (bit 6), leaving the page code.
    ASSERT_EQ(0x08, page[8] & 0x3F);
    // The cache has to be on at the start, or finding it off at the end would prove nothing.
    ASSERT_TRUE(drive->disk().write_Cache_Enabled());
    // Header of 8, the page's own 2-byte prefix, then the page length from its second byte. A page
    // length of 0x12 gives 8 + 2 + 18 = 28.
    const uint16_t length = static_cast<uint16_t>(8 + 2 + page[9]);
    // The mode data length is reserved in MODE SELECT, and so are the medium type and the
    // device-specific parameter of a disk.
    memset(page, 0, 4);
    page[8] &= 0x7F;                         // PS is reserved in MODE SELECT
    // Index 10 is byte 2 of the page. The complement is computed as an int, so the cast brings it
    // back to the byte 0xFB.
    page[10] &= static_cast<uint8_t>(~0x04); // WCE
    // Of the three flags only the first, page format, is set. The list length in the CDB and the
    // data size are the same value, so the disk gets exactly what the CDB announces.
    EXPECT_EQ(SUCCESS, scsi_Mode_Select_10(&device, length, true, false, false, page, length));
    EXPECT_FALSE(drive->disk().write_Cache_Enabled());
    // One success for the sense command; the select that followed adds nothing.
    EXPECT_EQ(1, hacks().modeSense10SuccessCount);
}

// Two counters are kept because later decisions differ: the total counts successes for whatever
// subpage, the other only those for subpage 0. Here that gives 2 and 1.
TEST_F(ScsiPageCmds, ModeSense6SuccessesAreCountedBySubpage)
{
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x08, 0x00));
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x0A, 0x01));
    EXPECT_EQ(2, hacks().modeSense6SuccessCount);
    EXPECT_EQ(1, hacks().modeSense6Subpage0SuccessCount);
}

// The flag is checked after each of the first seven refusals, which pins the threshold at exactly
// eight rather than somewhere below it.
TEST_F(ScsiPageCmds, EightInvalidFieldRefusalsOfModeSense6MeanNoModePages)
{
    refuse(0x1A, 0x24);
    for (int i = 1; i <= 7; ++i)
    {
        EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
        EXPECT_FALSE(hacks().noModePages) << "after refusal " << i;
    }
    EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
    EXPECT_TRUE(hacks().noModePages);
    EXPECT_EQ(8, hacks().modeSense6InvalidFieldCount);
}

// Twelve refusals go well past the threshold of eight and are still counted, so it is the earlier
// success, not a stalled counter, that keeps the flag clear.
TEST_F(ScsiPageCmds, OneModeSense6SuccessPreventsNoModePages)
{
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x08, 0));
    refuse(0x1A, 0x24);
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
    EXPECT_FALSE(hacks().noModePages);
    EXPECT_EQ(12, hacks().modeSense6InvalidFieldCount);
}

TEST_F(ScsiPageCmds, ModeSense6InvalidOpcodeDecidesOnlyAfterEightInvalidFields)
{
    refuse(0x1A, 0x20);
    EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
    EXPECT_FALSE(hacks().noModePages) << "as the first failure it sets nothing";
    EXPECT_EQ(0, hacks().modeSense6InvalidFieldCount);

    // Preset instead of earned: eight real invalid-field refusals would already have set
    // noModePages, hiding what the invalid opcode contributes.
    hacks().modeSense6InvalidFieldCount = 8;
    EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
    EXPECT_TRUE(hacks().noModePages);
}

// Byte 3 of the MODE SENSE (6) CDB is the subpage code, so a pointer there blames the subpage
// itself. One such refusal is enough, and it stays out of the invalid-field count that leads to
// noModePages.
TEST_F(ScsiPageCmds, ModeSense6SubpageRefusedAtByte3MeansNoModeSubpages)
{
    refuse(0x1A, 0x24, 3);
    EXPECT_NE(SUCCESS, mode_Sense_6(0x0A, 0x01));
    EXPECT_TRUE(hacks().noModeSubpages);
    EXPECT_EQ(0, hacks().modeSense6InvalidFieldCount);
    EXPECT_EQ(0, hacks().modeSense6SuccessCount);
}

// Byte 2 holds page control and page code, so the drive objects to this page and not to mode pages
// in general. Nine tries exceed the threshold of eight, showing that pointed refusals never add
// up.
TEST_F(ScsiPageCmds, ModeSense6FieldPointerElsewhereTeachesNothing)
{
    refuse(0x1A, 0x24, 2);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
    EXPECT_FALSE(hacks().noModePages);
    EXPECT_FALSE(hacks().noModeSubpages);
    EXPECT_EQ(0, hacks().modeSense6InvalidFieldCount);
}

TEST_F(ScsiPageCmds, ModeSense10InvalidOpcodeMeansSixByteOnlyUnlessItEverWorked)
{
    // ASC 0x20 is an invalid opcode, which says the command itself is unknown, so a single refusal
    // decides.
    refuse(0x5A, 0x20);
    EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    EXPECT_TRUE(hacks().modePages6Only);

    // A new disk drops both the flag and the refusal rule, as the success on the next line
    // requires.
    open_Disk(sim_Sas_Disk_Config());
    ASSERT_EQ(SUCCESS, mode_Sense_10(0x08, 0));
    refuse(0x5A, 0x20);
    EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    EXPECT_FALSE(hacks().modePages6Only);
}

TEST_F(ScsiPageCmds, ModeSense10Subpage0RefusedWhereModeSense6Worked)
{
    // This success for subpage 0 is the precondition: it shows that the 6-byte form can stand in
    // for the 10-byte one.
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x08, 0));
    refuse(0x5A, 0x24);
    EXPECT_NE(SUCCESS, mode_Sense_10(0x0A, 0x02));
    EXPECT_FALSE(hacks().useModeSense6ForSubpage0) << "subpage 2 was asked for";
    EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0x00));
    EXPECT_TRUE(hacks().useModeSense6ForSubpage0);
    EXPECT_FALSE(hacks().modePages6Only);
    // The refusal for subpage 2 was counted too; it just did not trigger the switch to MODE SENSE
    // (6).
    EXPECT_EQ(2, hacks().modeSense10InvalidFieldCount);
}

TEST_F(ScsiPageCmds, ModeSense10KeepsFailingWhereModeSense6Works)
{
    // MODE SENSE (6) worked only for a subpage, so the subpage-0 rule does not apply.
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x0A, 0x01));
    refuse(0x5A, 0x24);
    for (int i = 1; i <= 7; ++i)
    {
        EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
        EXPECT_FALSE(hacks().modePages6Only) << "after refusal " << i;
    }
    EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    // The eighth refusal decides. Since MODE SENSE (6) has a success on record, the conclusion is
    // "6-byte only" and not "no mode pages".
    EXPECT_TRUE(hacks().modePages6Only);
    EXPECT_FALSE(hacks().noModePages);
}

TEST_F(ScsiPageCmds, BothModeSenseFormsKeepFailingMeansNoModePages)
{
    hacks().modeSense6InvalidFieldCount = 8; // without noModePages, as an earlier open may leave it
    refuse(0x5A, 0x24);
    // Seven refusals leave the 10-byte count one short of eight, although the 6-byte count is
    // already there.
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    EXPECT_FALSE(hacks().noModePages);
    EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    EXPECT_TRUE(hacks().noModePages);
    // With no MODE SENSE (6) success on record there is no working form to fall back to, so this
    // flag must stay clear.
    EXPECT_FALSE(hacks().modePages6Only);
}

TEST_F(ScsiPageCmds, ModeSense10WithFieldPointerOrAfterSuccessTeachesNothing)
{
    refuse(0x5A, 0x24, 3);
    EXPECT_NE(SUCCESS, mode_Sense_10(0x0A, 0x05));
    EXPECT_EQ(0, hacks().modeSense10InvalidFieldCount);
    EXPECT_FALSE(hacks().noModeSubpages) << "MODE SENSE (10) does not learn subpages";

    open_Disk(sim_Sas_Disk_Config());
    // This success would normally let one subpage-0 refusal set useModeSense6ForSubpage0. The MODE
    // SENSE (10) success after it has to override that rule as well as the threshold of eight.
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x08, 0));
    ASSERT_EQ(SUCCESS, mode_Sense_10(0x08, 0));
    refuse(0x5A, 0x24);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
    EXPECT_EQ(9, hacks().modeSense10InvalidFieldCount);
    EXPECT_FALSE(hacks().useModeSense6ForSubpage0);
    EXPECT_FALSE(hacks().modePages6Only);
    EXPECT_FALSE(hacks().noModePages);
}

// Page 0 is the list of supported pages, and with subpage 0xFF the list of pages and subpages. A
// drive that refuses a list is taken at once to lack what it lists, while one refusal of an
// ordinary page such as 0x10 decides nothing.
TEST_F(ScsiPageCmds, LogSenseOfTheListsRefusedWithoutPointer)
{
    struct Case
    {
        uint8_t page;
        uint8_t subpage;
        bool noPages;
        bool noSubpages;
    };
    const Case cases[] = {{0x00, 0xFF, false, true}, {0x00, 0x00, true, false}, {0x10, 0x00, false, false}};
    for (const Case& row : cases)
    {
        // Page and subpage are joined into one number to name the failing row: 255 for the subpage
        // list, 0 for the page list, 4096 for page 0x10.
        SCOPED_TRACE(static_cast<int>(row.page) * 256 + row.subpage);
        // Reopened for each row, so that a flag set by one row cannot satisfy or spoil the next.
        open_Disk(sim_Sas_Disk_Config());
        refuse(0x4D, 0x24);
        EXPECT_NE(SUCCESS, log_Sense(row.page, row.subpage));
        EXPECT_EQ(row.noPages, hacks().noLogPages);
        EXPECT_EQ(row.noSubpages, hacks().noLogSubpages);
        EXPECT_EQ(1, hacks().logSenseInvalidFieldCount);
    }
}

// The threshold is five here, against eight for MODE SENSE, and applies when LOG SENSE has never
// succeeded.
TEST_F(ScsiPageCmds, LogSenseOfAPageTakesTheFifthRefusal)
{
    refuse(0x4D, 0x24);
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_NE(SUCCESS, log_Sense(0x10, 0));
        EXPECT_FALSE(hacks().noLogPages) << "after refusal " << i;
    }
    EXPECT_NE(SUCCESS, log_Sense(0x10, 0));
    EXPECT_TRUE(hacks().noLogPages);
}

// One success outweighs both rules: the immediate one for the two lists and the threshold of five,
// which the eight refusals here exceed.
TEST_F(ScsiPageCmds, OneLogSenseSuccessKeepsTheLogPages)
{
    ASSERT_EQ(SUCCESS, log_Sense(0x00, 0x00));
    EXPECT_EQ(1, hacks().logSenseSuccessCount);
    refuse(0x4D, 0x24);
    EXPECT_NE(SUCCESS, log_Sense(0x00, 0xFF));
    EXPECT_NE(SUCCESS, log_Sense(0x00, 0x00));
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(SUCCESS, log_Sense(0x10, 0));
    EXPECT_FALSE(hacks().noLogPages);
    EXPECT_FALSE(hacks().noLogSubpages);
}

TEST_F(ScsiPageCmds, LogSenseFieldPointers)
{
    // Byte 2 carries the page code. Even for page 0, whose refusal without a pointer would set
    // noLogPages at once, the pointer keeps anything from being learned.
    refuse(0x4D, 0x24, 2);
    EXPECT_NE(SUCCESS, log_Sense(0x00, 0x00));
    EXPECT_FALSE(hacks().noLogPages);
    EXPECT_FALSE(hacks().noLogSubpages);
    EXPECT_EQ(0, hacks().logSenseInvalidFieldCount);

    open_Disk(sim_Sas_Disk_Config());
    // Byte 3 is the subpage code, so one refusal there rules out subpages and leaves the plain log
    // pages usable.
    refuse(0x4D, 0x24, 3);
    EXPECT_NE(SUCCESS, log_Sense(0x0D, 0x01));
    EXPECT_TRUE(hacks().noLogSubpages);
    EXPECT_FALSE(hacks().noLogPages);
    EXPECT_EQ(0, hacks().logSenseInvalidFieldCount);
}

TEST_F(ScsiPageCmds, DiskWithoutLogSenseMeansNoLogPages)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.logPages.clear(); // the disk then knows neither LOG SENSE nor LOG SELECT
    open_Disk(config);
    EXPECT_NE(SUCCESS, log_Sense(0x0D, 0x00));
    EXPECT_TRUE(hacks().noLogPages);
    // A count of 0 shows that the flag did not come from the invalid-field rules.
    EXPECT_EQ(0, hacks().logSenseInvalidFieldCount);
}

TEST_F(ScsiPageCmds, OtherFailuresTeachNothing)
{
    // Another kind of ILLEGAL REQUEST, and a failure that is not one at all, on every sense command.
    faults().add(SimFault::on_Opcodes({0x1A, 0x5A, 0x4D}).check_Condition(0x05, 0x26, 0x00).times(3));
    // The rule above is limited to three uses, one for each command of a pass. This one has no
    // limit, so the second pass still fails, now with NOT READY (sense key 2).
    faults().add(SimFault::on_Opcodes({0x1A, 0x5A, 0x4D}).check_Condition(0x02, 0x04, 0x01));
    // A copy, not a reference, or the comparison at the end would compare the struct with itself.
    const tScsiHacks before = hacks();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
        EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
        EXPECT_NE(SUCCESS, log_Sense(0x00, 0));
    }
    // Comparing the whole struct also catches a change to a member that no test here names.
    EXPECT_EQ(0, memcmp(&before, &hacks(), sizeof(before)));
}

TEST_F(ScsiPageCmds, SelectCommandsTeachNothing)
{
    faults().add(SimFault::on_Opcodes({0x15, 0x55, 0x4C}).invalid_Opcode().times(3));
    faults().add(SimFault::on_Opcodes({0x15, 0x55, 0x4C}).check_Condition(0x05, 0x24, 0x00));
    const tScsiHacks before = hacks();
    uint8_t data[64] = {};
    // Nine passes send 27 commands. The invalid-opcode rule can use up three, leaving 24, or eight
    // for each command: as many invalid-field refusals as the MODE SENSE threshold needs.
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_NE(SUCCESS, scsi_Mode_Select_6(&device, 24, true, false, false, data, 24));
        EXPECT_NE(SUCCESS, scsi_Mode_Select_10(&device, 28, true, false, false, data, 28));
        EXPECT_NE(SUCCESS, scsi_Log_Select_Cmd(&device, true, false, 3, 0, 0, 0, data, 0));
    }
    EXPECT_EQ(0, memcmp(&before, &hacks(), sizeof(before)));
}

TEST_F(ScsiPageCmds, SuccessCountersStopAt255)
{
    // If a success counter fell back to 0 from here, the rules that spare a drive with an earlier
    // success would see none.
    hacks().modeSense6SuccessCount = 255;
    hacks().modeSense6Subpage0SuccessCount = 255;
    hacks().modeSense10SuccessCount = 255;
    hacks().logSenseSuccessCount = 255;
    ASSERT_EQ(SUCCESS, mode_Sense_6(0x08, 0));
    ASSERT_EQ(SUCCESS, mode_Sense_10(0x08, 0));
    ASSERT_EQ(SUCCESS, log_Sense(0x00, 0));
    EXPECT_EQ(255, hacks().modeSense6SuccessCount);
    EXPECT_EQ(255, hacks().modeSense6Subpage0SuccessCount);
    EXPECT_EQ(255, hacks().modeSense10SuccessCount);
    EXPECT_EQ(255, hacks().logSenseSuccessCount);
}

TEST_F(ScsiPageCmds, InvalidFieldCountersStopAt255)
{
    // Starting at 254, the first of the three refusals brings each counter to 255 and the other
    // two must leave it there, so both the last step and the stop are covered.
    hacks().modeSense6InvalidFieldCount = 254;
    hacks().modeSense10InvalidFieldCount = 254;
    hacks().logSenseInvalidFieldCount = 254;
    refuse(0x1A, 0x24);
    refuse(0x5A, 0x24);
    refuse(0x4D, 0x24);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(SUCCESS, mode_Sense_6(0x08, 0));
        EXPECT_NE(SUCCESS, mode_Sense_10(0x08, 0));
        EXPECT_NE(SUCCESS, log_Sense(0x10, 0));
    }
    EXPECT_EQ(255, hacks().modeSense6InvalidFieldCount);
    EXPECT_EQ(255, hacks().modeSense10InvalidFieldCount);
    EXPECT_EQ(255, hacks().logSenseInvalidFieldCount);
}
} // namespace
