// TEST UNIT READY, REQUEST SENSE, SEND DIAGNOSTIC and REPORT LUNS through the translator: the
// drive's state from CHECK POWER MODE, SANITIZE STATUS EXT and SMART, the self-tests, the read
// check and the LUN list.
#include "satl_sim_fixture.h"

namespace
{
// Puts the drive into a state through its config, injected faults, its power mode or the virtual
// clock, then checks how the translator reports it. TEST UNIT READY reports a state in the
// command's own sense, while REQUEST SENSE reports it in the returned data and keeps its own sense
// GOOD, so the tests look at answer.sense for one and answer.data for the other.
class SatlStatusTest : public SatlSimFixture
{
  protected:
    SatlAnswer tur() { return run({0x00, 0, 0, 0, 0, 0}); }
    // The buffer stays at 252 bytes whatever the allocation length, so a short allocation is
    // tested apart from a short buffer.
    SatlAnswer request_Sense(bool desc, uint8_t allocation = 252)
    {
        return run({0x03, static_cast<uint8_t>(desc ? 1 : 0), 0, 0, allocation, 0}, 252);
    }
    // The data must hold at least this many bytes; there is no bounds check.
    static std::vector<uint8_t> head(const std::vector<uint8_t>& data, size_t bytes)
    {
        return std::vector<uint8_t>(data.begin(), data.begin() + static_cast<long>(bytes));
    }
    // The fault has no once(), so it hits each later CHECK POWER MODE until faults().clear() or a
    // reopened drive.
    void refuse_Check_Power_Mode() { ata->faults().add(SimAtaFault::on_Command(0xE5).abort()); }
    // A failed ASSERT leaves only this helper, and the calling test runs on. 82h is IMMED (bit 7)
    // with service action 2, so the command returns while the erase is still running.
    void start_Sanitize()
    {
        ASSERT_EQ(SUCCESS, run({0x48, 0x82, 0, 0, 0, 0, 0, 0, 0, 0}).result); // IMMED block erase
        ASSERT_TRUE(ata->sanitize_In_Progress());
    }
};

TEST_F(SatlStatusTest, TestUnitReadyFollowsTheDrive)
{
    EXPECT_SATL_GOOD(tur());
    EXPECT_EQ((std::vector<uint8_t>{0xE5}), ata_Opcodes());
    SatlAnswer answer = run({0x00, 0, 0x01, 0, 0, 0});
    EXPECT_SATL_CDB_FIELD(answer, 2, 0);

    // CHECK POWER MODE refused, no sanitize to blame: the refusal's own sense.
    refuse_Check_Power_Mode();
    answer = tur();
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x03, 0x31, 0x03); // neither completed nor in progress
    ata->faults().clear();
    // Read as an ATA status, 71h has DEVICE FAULT (20h) set beside ERROR (01h), and the expected
    // sense turns from a medium error to HARDWARE ERROR.
    ata->faults().add(SimAtaFault::on_Command(0xE5).error(0x71, 0x04));
    EXPECT_SATL_SENSE(tur(), 0x04, 0x44, 0x00);
}

TEST_F(SatlStatusTest, SanitizeStates)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.sanitizeMs = 20000;
    open_Drive(config);
    start_Sanitize();
    // Ten of the twenty seconds pass on the virtual clock without waiting, which makes the
    // progress exactly 8000h out of 10000h.
    clock->advance_Nanoseconds(10000ULL * 1000000ULL); // half way
    refuse_Check_Power_Mode();
    SatlAnswer answer = tur();
    EXPECT_SATL_SENSE(answer, 0x02, 0x04, 0x1B);
    // The leading 80h marks the two progress bytes as valid.
    EXPECT_EQ((std::vector<uint8_t>{0x80, 0x80, 0x00}), answer.sks()) << "progress 8000h";
    answer = request_Sense(false);
    EXPECT_SATL_SENSE(answer, 0x00, 0x00, 0x00);
    EXPECT_EQ((std::vector<uint8_t>{0x70, 0x00, 0x02}), head(answer.data, 3));
    // Bytes 12 to 17 of fixed format sense: ASC, ASCQ, the unit code, then the three
    // sense-key-specific bytes with the same progress as above.
    EXPECT_EQ((std::vector<uint8_t>{0x04, 0x1B, 0x00, 0x80, 0x80, 0x00}),
              std::vector<uint8_t>(answer.data.begin() + 12, answer.data.begin() + 18));

    // Completed without error: not a failed sanitize.
    clock->advance_Nanoseconds(20000ULL * 1000000ULL);
    ata->faults().clear();
    EXPECT_SATL_GOOD(tur());
    refuse_Check_Power_Mode();
    answer = tur();
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00); // the refused CHECK POWER MODE
    answer = request_Sense(false);
    EXPECT_EQ((std::vector<uint8_t>{0x70, 0x00, 0x00}), head(answer.data, 3)) << "SMART says all is well";
    EXPECT_EQ(0, answer.data[12]);
}

TEST_F(SatlStatusTest, RequestSensePowerModesAndSmart)
{
    ata->set_Power_Mode(SimAtaPowerMode::idle);
    // With an allocation length of 4, the fifth byte checked below has to keep the zero that run()
    // put there.
    SatlAnswer answer = request_Sense(true, 4);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x00, 0x5E, 0x42, 0x00}), head(answer.data, 5));
    EXPECT_SATL_GOOD(answer); // the context's own sense stays GOOD
    ata->set_Power_Mode(SimAtaPowerMode::standby);
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x00, 0x5E, 0x43}), head(request_Sense(true).data, 4));
    ata->set_Power_Mode(SimAtaPowerMode::active);
    EXPECT_EQ((std::vector<uint8_t>{0x70, 0x00, 0x00}), head(request_Sense(false).data, 3));

    // CHECK POWER MODE refused on a drive without sanitize: the SMART verdict.
    SimAtaDriveConfig config = satl_Drive_Config();
    config.sanitize = false;
    config.smartThresholdExceeded = true;
    open_Drive(config);
    refuse_Check_Power_Mode();
    answer = request_Sense(false);
    EXPECT_EQ((std::vector<uint8_t>{0x5D, 0x10}),
              std::vector<uint8_t>(answer.data.begin() + 12, answer.data.begin() + 14));
    // The exceeded threshold stays set in this config, so the different answer comes from SMART
    // being disabled.
    config.smartEnabled = false;
    open_Drive(config);
    refuse_Check_Power_Mode();
    answer = request_Sense(false);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x08}), (std::vector<uint8_t>{answer.data[2], answer.data[12]}));
    // With CHECK POWER MODE working again, the drive's state is known without SMART.
    ata->faults().clear();
    clear_Logs();
    answer = request_Sense(false);
    EXPECT_EQ(0, answer.data[2]);
    for (uint8_t opcode : ata_Opcodes())
        EXPECT_NE(0xB0, opcode) << "SMART is not asked when it is disabled";
    EXPECT_SATL_CDB_FIELD(run({0x03, 0x02, 0, 0, 252, 0}, 252), 1, 1);
}

TEST_F(SatlStatusTest, SelfTestProgressCountsTheWorkDone)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.extendedSelfTestMs = 100000;
    open_Drive(config);
    ASSERT_EQ(SUCCESS, run({0x1D, 0x40, 0, 0, 0, 0}).result); // background extended self-test
    clock->advance_Nanoseconds(30000ULL * 1000000ULL);
    const SatlAnswer answer = request_Sense(true);
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x02, 0x04, 0x09}), head(answer.data, 4));
    const uint16_t progress = static_cast<uint16_t>(answer.data[13] << 8 | answer.data[14]);
    // 30 of 100 seconds would be about 4CCCh. The wide bounds leave room for coarse steps in the
    // drive's report, but reporting the remaining 70 % (about B333h) would break the upper one.
    EXPECT_GT(progress, 0x3000) << "about 30 % done";
    EXPECT_LT(progress, 0x8000);
}

TEST_F(SatlStatusTest, SendDiagnostic)
{
    SatlAnswer answer = run({0x1D, 0x21, 0, 0, 0, 0});
    EXPECT_SATL_CDB_FIELD(answer, 1, 0);
    // SELFTEST together with a parameter list length of 1 is refused, and the pointer names the
    // start of the length field in byte 3.
    EXPECT_SATL_CDB_FIELD(run({0x1D, 0x04, 0, 0, 1, 0}), 3, 7);

    EXPECT_EQ(SUCCESS, run({0x1D, 0x04, 0, 0, 0, 0}).result); // default self-test
    // Exactly one command also shows that the two refused CDBs above sent nothing.
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x81, ata_Sent()[0].taskFile.lba_Low());

    // A refused background self-test is reported.
    ata->faults().add(SimAtaFault::on_Command(0xB0, 0xD4).abort().once());
    answer = run({0x1D, 0x20, 0, 0, 0, 0});
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);

    // The foreground extended self-test waits as long as the drive says: 90 minutes.
    SimAtaDriveConfig ninety = satl_Drive_Config();
    // 90 x 60 x 1000 is 5,400,000 ms, expected below as 5400 seconds. run() asks for 15 seconds,
    // so the translator has to use the drive's time instead.
    ninety.extendedSelfTestMs = 90U * 60U * 1000U;
    open_Drive(ninety);
    EXPECT_EQ(SUCCESS, run({0x1D, 0xC0, 0, 0, 0, 0}).result);
    // Without this flag the loop would pass silently if no STP request carried the captive
    // extended test (82h).
    bool found = false;
    // The timeout is read from the CSMI request header, so the driver's records are searched here
    // instead of the drive's command log.
    for (const SimCsmiRecord& record : stp_Sent())
        if (record.taskFile.command == 0xB0 && record.taskFile.lba_Low() == 0x82)
        {
            found = true;
            EXPECT_EQ(5400u, record.header.timeout); // seconds
        }
    EXPECT_TRUE(found);

    // Without SMART self-tests: three blocks read back, the last one drawn.
    SimAtaDriveConfig config = satl_Drive_Config();
    config.smartSelfTest = false;
    open_Drive(config);
    EXPECT_EQ(SUCCESS, run({0x1D, 0x04, 0, 0, 0, 0}).result);
    const std::vector<SimAtaExecuted> sent = ata_Sent();
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(0u, sent[0].taskFile.lba);
    EXPECT_EQ(device.driveInfo.maxLba, sent[1].taskFile.lba);
    const uint64_t drawn = sent[2].taskFile.lba;
    // Needed so that index 2 below is the drawn block of the second run and not that of the first.
    clear_Logs();
    EXPECT_EQ(SUCCESS, run({0x1D, 0x04, 0, 0, 0, 0}).result);
    EXPECT_EQ(drawn, ata_Sent()[2].taskFile.lba) << "the fixed seed repeats the draw";
    // Without SMART self-tests there is nothing to run in the background, so the self-test code is
    // refused, with the pointer at its top bit.
    EXPECT_SATL_CDB_FIELD(run({0x1D, 0x20, 0, 0, 0, 0}), 1, 7);
    // 42h is READ VERIFY SECTORS EXT. One aborted read is enough to fail the whole default
    // self-test.
    ata->faults().add(SimAtaFault::on_Command(0x42).abort().once());
    answer = run({0x1D, 0x04, 0, 0, 0, 0});
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x04, 0x3E, 0x03);
}

TEST_F(SatlStatusTest, ReportLuns)
{
    SatlAnswer answer = run({0xA0, 0, 0x00, 0, 0, 0, 0, 0, 0, 16, 0, 0}, 16);
    // The list length 8 covers one 8-byte entry, LUN 0, which is all zeros.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), answer.data);
    answer = run({0xA0, 0, 0x00, 0, 0, 0, 0, 0, 0, 16, 0, 0}, 6);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 8, 0, 0}), answer.data) << "the data buffer bounds the copy";
    answer = run({0xA0, 0, 0x11, 0, 0, 0, 0, 0, 0, 16, 0, 0}, 16);
    // Select report 11h succeeds with an empty list, so even the length is zero.
    EXPECT_EQ(std::vector<uint8_t>(16, 0), answer.data);
    answer = run({0xA0, 0, 0x03, 0, 0, 0, 0, 0, 0, 16, 0, 0}, 16);
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    // An unknown select report gives 25h, LOGICAL UNIT NOT SUPPORTED, and not the 24h with a field
    // pointer that the other refused CDBs in these tests get.
    EXPECT_SATL_SENSE(answer, 0x05, 0x25, 0x00);
    EXPECT_TRUE(ata_Sent().empty());
}
} // namespace
