// LOG SENSE and LOG SELECT through the translator: each SAT log page from the drive's SMART,
// SCT, self-test and statistics data, and the Application Client parameters kept in the host
// logs 90h-9Fh.
#include "satl_sim_fixture.h"

namespace
{
// Reads log pages with sense and writes the Application Client page with select, then compares the
// replies byte for byte. Drive state comes from three places: the configuration given to
// open_Drive, log contents planted on the simulated drive, and flags changed on the open device.
// For LOG SELECT, parameter builds one entry and page_Of joins entries under a page header, and a
// later sense shows what was really stored. The refusal checks name the CDB or parameter list byte
// and bit that the sense data must point at.
class SatlLogPagesTest : public SatlSimFixture
{
  protected:
    // 0x40 puts 01b in the page control bits, which cumulative values need, so page must stay
    // within 3Fh. pointer is the first parameter code wanted, and allocation serves both as the
    // CDB length and as the buffer size.
    SatlAnswer sense(uint8_t page, uint8_t subpage = 0, uint16_t pointer = 0, uint16_t allocation = 1024,
                     uint8_t byte1 = 0)
    {
        return run({0x4D, byte1, static_cast<uint8_t>(0x40 | page), subpage, 0, uint8_t(pointer >> 8), uint8_t(pointer),
                    uint8_t(allocation >> 8), uint8_t(allocation), 0},
                   allocation);
    }
    // The CDB carries the size of list. A nonzero bufferSize makes the host buffer disagree with
    // it, while zero means they match. The default byte1 sets SP, without which the command is
    // refused.
    SatlAnswer select(const std::vector<uint8_t>& list, uint8_t byte1 = 0x01, uint32_t bufferSize = 0)
    {
        const uint32_t size = bufferSize != 0 ? bufferSize : static_cast<uint32_t>(list.size());
        return run({0x4C, byte1, 0x4F, 0, 0, 0, 0, uint8_t(list.size() >> 8), uint8_t(list.size()), 0}, size, list,
                   XFER_DATA_OUT);
    }
    // With the defaults a parameter takes 4 + FCh = 256 bytes. Control 83h has the DU bit (80h)
    // set, as the translator requires.
    static std::vector<uint8_t> parameter(uint16_t code, uint8_t fill, uint8_t control = 0x83, uint8_t length = 0xFC)
    {
        std::vector<uint8_t> p(4 + length, fill);
        p[0] = uint8_t(code >> 8);
        p[1] = uint8_t(code);
        p[2] = control;
        p[3] = length;
        return p;
    }
    static std::vector<uint8_t> page_Of(const std::vector<std::vector<uint8_t>>& parameters)
    {
        std::vector<uint8_t> list = {0x0F, 0, 0, 0};
        for (const auto& p : parameters)
            list.insert(list.end(), p.begin(), p.end());
        // The page length leaves out its own 4-byte header, so it can be filled in only after the
        // parameters are appended: two default ones give 0200h.
        list[2] = uint8_t((list.size() - 4) >> 8);
        list[3] = uint8_t(list.size() - 4);
        return list;
    }
    static std::vector<uint8_t> at(const std::vector<uint8_t>& d, size_t from, size_t count)
    {
        return std::vector<uint8_t>(d.begin() + static_cast<long>(from), d.begin() + static_cast<long>(from + count));
    }
};

TEST_F(SatlLogPagesTest, CdbChecks)
{
    EXPECT_SATL_CDB_FIELD(sense(0x00, 0, 0, 64, 0x02), 1, 1);                    // PPC
    EXPECT_EQ(SUCCESS, sense(0x00, 0, 0, 64, 0x01).result);                      // SP alone
    EXPECT_SATL_CDB_FIELD(run({0x4D, 0, 0x00, 0, 0, 0, 0, 0, 64, 0}, 64), 2, 7); // PC 00b
    EXPECT_SATL_CDB_FIELD(sense(0x03, 0x01), 3, 7);
    // The page code is the low six bits of byte 2, so the refusal points at bit 5; a bad page
    // control points at bit 7.
    EXPECT_SATL_CDB_FIELD(sense(0x11), 2, 5); // no solid state statistics on a disk
    EXPECT_SATL_CDB_FIELD(sense(0x30), 2, 5);
    // The log has not been cleared since the test began, so this covers the successful supported
    // pages request too: that list costs no ATA command.
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SatlLogPagesTest, SupportedPages)
{
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x03, 0x0D, 0x0F, 0x10, 0x15, 0x19, 0x2F}),
              at(sense(0x00).data, 0, 12));
    // Subpage FFh asks for page and subpage pairs. Bit 6 of the first byte marks the subpage
    // format, and 12h = 18 bytes hold nine pairs.
    EXPECT_EQ((std::vector<uint8_t>{0x40, 0xFF, 0x00, 0x12, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x0D,
                                    0x00, 0x0F, 0x00, 0x10, 0x00, 0x15, 0x00, 0x19, 0x00, 0x2F, 0x00}),
              at(sense(0x00, 0xFF).data, 0, 22));
}

TEST_F(SatlLogPagesTest, InformationalExceptions)
{
    EXPECT_EQ((std::vector<uint8_t>{0x2F, 0x00, 0x00, 0x07, 0x00, 0x00, 0x03, 0x03, 0x00, 0x00, 35}),
              at(sense(0x2F).data, 0, 11));
    // Parameter 0 is the only one on this page, so a pointer of 1 has nothing to return.
    EXPECT_SATL_CDB_FIELD(sense(0x2F, 0, 1), 5, 7);
    SimAtaDriveConfig config = satl_Drive_Config();
    config.smartThresholdExceeded = true;
    // With SCT off there is no temperature to read and the last byte becomes FFh, while the
    // exceeded threshold turns the first two into 5Dh, 10h.
    config.sct = false;
    open_Drive(config);
    EXPECT_EQ((std::vector<uint8_t>{0x5D, 0x10, 0xFF}), at(sense(0x2F).data, 8, 3));
    // config still carries the two changes above. With SMART disabled the page fails with aborted
    // command sense instead of returning an all-clear.
    config.smartEnabled = false;
    open_Drive(config);
    const SatlAnswer disabled = sense(0x2F);
    EXPECT_EQ(NOT_SUPPORTED, disabled.result);
    EXPECT_SATL_SENSE(disabled, 0x0B, 0x67, 0x0B);
}

TEST_F(SatlLogPagesTest, SelfTestResults)
{
    // 404 is the full page: a 4-byte header and 20 parameters of 20 bytes, hence the length 0190h
    // = 400. Unused entries keep their header, followed by 16 zero bytes.
    SatlAnswer answer = sense(0x10, 0, 0, 404);
    EXPECT_EQ((std::vector<uint8_t>{0x10, 0x00, 0x01, 0x90}), at(answer.data, 0, 4));
    for (uint16_t code = 1; code <= 20; ++code)
    {
        const size_t p = 4 + 20 * (code - 1);
        EXPECT_EQ((std::vector<uint8_t>{0x00, uint8_t(code), 0x03, 0x10}), at(answer.data, p, 4));
        EXPECT_EQ(std::vector<uint8_t>(16, 0), at(answer.data, p + 4, 16));
    }
    // A pointer of 20 returns just the last parameter and leaves the rest of the buffer zero; 21
    // is past the end and is refused.
    answer = sense(0x10, 0, 20, 404);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x14, 0x03, 0x10}), at(answer.data, 4, 4));
    EXPECT_EQ(std::vector<uint8_t>(400 - 20, 0), at(answer.data, 24, 380));
    EXPECT_SATL_CDB_FIELD(sense(0x10, 0, 21, 404), 5, 7);

    // Two descriptors in the extended log: a read failure at LBA 1234h, then a pass.
    std::vector<uint8_t> log(512, 0);
    // Byte 2 is the index of the newest descriptor. Descriptors are 26 bytes long and start at
    // byte 4, so the second one begins at 30.
    log[0] = 0x01;
    log[2] = 2;
    const uint8_t failed[] = {0x02, 0x70, 0x10, 0x00, 0x37, 0x34, 0x12, 0, 0, 0, 0};
    const uint8_t passed[] = {0x81, 0x00, 0x11, 0x00, 0x00};
    std::copy(failed, failed + sizeof(failed), log.begin() + 4);
    std::copy(passed, passed + sizeof(passed), log.begin() + 30);
    uint8_t sum = 0;
    for (size_t i = 0; i < 511; ++i)
        sum = uint8_t(sum + log[i]);
    // Makes all 512 bytes add up to zero modulo 256, the ATA checksum rule. Any change to the log
    // bytes has to come before this sum.
    log[511] = uint8_t(-sum);
    ata->set_Log_Page(0x07, 0, log);
    answer = sense(0x10, 0, 0, 404);
    // Newest first: descriptor 2 becomes parameter 1. Its test number 81h turns into code 5 in the
    // top three bits (A0h), hours 11h follow, and a pass fills the failing address with FFh.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x01, 0x03, 0x10, 0xA0, 0x00, 0x00, 0x11, 0xFF, 0xFF,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0}),
              at(answer.data, 4, 20));
    // 47h is code 2 in the top three bits with result 7 from status 70h. Checkpoint 37h and hours
    // 0010h follow, the little-endian address comes out as 1234h, and the sense is 03h/40h/87h.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x02, 0x03, 0x10, 0x47, 0x37, 0x00, 0x10, 0,    0,
                                    0,    0,    0,    0,    0x12, 0x34, 0x03, 0x40, 0x87, 0}),
              at(answer.data, 24, 20));
}

TEST_F(SatlLogPagesTest, SmartSelfTestIndexPastTheLogReadsAsEmpty)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    // Without general purpose logging the results come from the SMART self-test log, which has 21
    // descriptors. Index 25 points past them and must not be followed, so every parameter reads as
    // empty.
    config.gpl = false;
    open_Drive(config);
    ata->set_Self_Test_Log_Index(25);
    const SatlAnswer answer = sense(0x10, 0, 0, 404);
    EXPECT_EQ(SUCCESS, answer.result);
    for (uint16_t code = 1; code <= 20; ++code)
        EXPECT_EQ(std::vector<uint8_t>(16, 0), at(answer.data, 4 + 20 * (code - 1) + 4, 16)) << code;
}

TEST_F(SatlLogPagesTest, StatisticsPages)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.powerOnHours = 100;
    // The temperature byte cannot hold a negative value: -5 is reported as 0 in the first
    // parameter, and the reference temperature 70 is unaffected.
    config.temperature = -5;
    open_Drive(config);
    SatlAnswer answer = sense(0x03);
    // The drive reports no read recovery attempts: only TOTAL UNCORRECTED ERRORS.
    EXPECT_EQ((std::vector<uint8_t>{0x03, 0x00, 0x00, 0x08, 0x00, 0x06, 0x02, 0x04, 0, 0, 0, 0}),
              at(answer.data, 0, 12));
    answer = sense(0x0D);
    EXPECT_EQ((std::vector<uint8_t>{0x0D, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x03, 0x02, 0x00, 0x00, 0x00, 0x01, 0x03, 0x02,
                                    0x00, 70}),
              at(answer.data, 0, 16));
    // Power-on time is reported in minutes: 100 hours x 60 = 6000 = 1770h.
    answer = sense(0x15);
    EXPECT_EQ((std::vector<uint8_t>{0x15, 0x00, 0x00, 0x10, 0x00, 0x00, 0x03, 0x0C, 0x00, 0x00, 0x17, 0x70}),
              at(answer.data, 0, 12))
        << "6000 minutes";
    answer = sense(0x19);
    EXPECT_EQ((std::vector<uint8_t>{0x19, 0x00, 0x00, 0x44, 0x00, 0x01, 0x03, 0x40}), at(answer.data, 0, 8));
    EXPECT_SATL_CDB_FIELD(sense(0x19, 0, 2), 5, 7);
    // Without the general errors statistics nothing is left at or past code 5, so the parameter
    // pointer is refused rather than the page code.
    device.driveInfo.ataLogFlags.deviceStatisticsGeneralErrorsPage = false;
    EXPECT_SATL_CDB_FIELD(sense(0x03, 0, 5), 5, 7);

    // Page 11h, refused for the disk in CdbChecks, is answered once the drive is solid state; its
    // last byte is 3.
    open_Drive(sim_Ata_Ssd_Config());
    answer = sense(0x11);
    EXPECT_EQ((std::vector<uint8_t>{0x11, 0x00, 0x00, 0x08, 0x00, 0x01, 0x03, 0x04, 0, 0, 0, 3}),
              at(answer.data, 0, 12));
}

TEST_F(SatlLogPagesTest, AtaPassThroughResultsBeforeAnyCommand)
{
    // 274 bytes hold the header and 15 parameters of 18 bytes. Each one already has the descriptor
    // header 09h, 0Ch with zeros behind it, although there is no result to show yet.
    const SatlAnswer answer = sense(0x16, 0, 0, 274);
    EXPECT_EQ((std::vector<uint8_t>{0x16, 0x00, 0x01, 0x0E}), at(answer.data, 0, 4));
    for (size_t k = 0; k < 15; ++k)
    {
        std::vector<uint8_t> expected = {0x00, uint8_t(k), 0x03, 0x0E, 0x09, 0x0C};
        expected.resize(18, 0);
        EXPECT_EQ(expected, at(answer.data, 4 + 18 * k, 18));
    }
    // Codes run from 0 to 14, so 15 is the first pointer refused.
    const SatlAnswer refused = sense(0x16, 0, 15, 274);
    EXPECT_EQ(NOT_SUPPORTED, refused.result);
    EXPECT_SATL_SENSE(refused, 0x05, 0x24, 0x00);
}

TEST_F(SatlLogPagesTest, ApplicationClientParametersRoundTrip)
{
    // One parameter needs 4 + 256 = 260 bytes. With 259 none is returned, not even in part, and
    // the page length is 0.
    SatlAnswer answer = sense(0x0F, 0, 0, 259);
    EXPECT_EQ((std::vector<uint8_t>{0x0F, 0x00, 0x00, 0x00}), at(answer.data, 0, 4));
    answer = sense(0x0F, 0, 0, 516);
    // Stored bytes that start with the parameter's code count as a header: parameter 0 of an
    // empty log comes back as stored.
    EXPECT_EQ((std::vector<uint8_t>{0x0F, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00}), at(answer.data, 0, 8));
    // Zeros stored for parameter 1 do not begin with its code, so the default header 83h, FCh is
    // supplied instead.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x01, 0x83, 0xFC}), at(answer.data, 260, 4));

    EXPECT_EQ(SUCCESS, select(page_Of({parameter(0x21, 0xAB), parameter(0x22, 0xCD)})).result);
    answer = sense(0x0F, 0, 0x21, 516);
    EXPECT_EQ(parameter(0x21, 0xAB), at(answer.data, 4, 256));
    EXPECT_EQ(parameter(0x22, 0xCD), at(answer.data, 260, 256));
    // Parameter 41h lives in log 92h.
    EXPECT_EQ(SUCCESS, select(page_Of({parameter(0x41, 0x11)})).result);
    // Sixteen logs share the 200h codes, 32 apiece: 41h = 65 falls in the third, which checks that
    // the log address is worked out from the code.
    EXPECT_EQ(parameter(0x41, 0x11), at(sense(0x0F, 0, 0x41, 260).data, 4, 256));

    // PCR resets every parameter.
    EXPECT_EQ(SUCCESS, select({}, 0x03).result);
    // Pointer 33 is code 21h. A reset parameter reads as the default header with zero data, and
    // 41h shows that the reset reached a second log.
    answer = sense(0x0F, 0, 33, 260);
    std::vector<uint8_t> reset = parameter(0x21, 0);
    EXPECT_EQ(reset, at(answer.data, 4, 256));
    EXPECT_EQ(parameter(0x41, 0), at(sense(0x0F, 0, 0x41, 260).data, 4, 256));
}

TEST_F(SatlLogPagesTest, ApplicationClientRefusals)
{
    EXPECT_SATL_CDB_FIELD(select(page_Of({parameter(0x21, 1)}), 0x00), 1, 0); // SP clear
    // The second entry starts at 4 + 256, so its length byte is at 263. The whole list is checked
    // before anything is written, which is why the valid first entry is not stored either.
    SatlAnswer answer = select(page_Of({parameter(0x21, 1), parameter(0x22, 2, 0x83, 0xFB)}));
    EXPECT_SATL_PARAMETER_FIELD(answer, 263, 7);
    EXPECT_EQ(parameter(0x21, 0), at(sense(0x0F, 0, 0x21, 260).data, 4, 256)) << "nothing stored";
    EXPECT_SATL_PARAMETER_FIELD(select(page_Of({parameter(0x21, 1, 0x03)})), 6, 7); // DU clear
    EXPECT_SATL_PARAMETER_FIELD(select(page_Of({parameter(0x200, 1)})), 4, 7);      // code past 01FFh
    std::vector<uint8_t> spf = page_Of({parameter(0x21, 1)});
    spf[0] = 0x4F;
    EXPECT_SATL_PARAMETER_FIELD(select(spf), 0, 6);
    // The list length says more than the buffer holds.
    answer = select(page_Of({parameter(0x21, 1)}), 0x01, 100);
    EXPECT_EQ(BAD_PARAMETER, answer.result);
    // A last parameter cut short by the list length is not stored.
    std::vector<uint8_t> list = page_Of({parameter(0x23, 7), parameter(0x24, 8)});
    // 360 bytes hold the header, all of 23h and 100 bytes of 24h, while the page header still
    // announces 512. The command succeeds and keeps only the complete parameter.
    list.resize(4 + 256 + 100);
    EXPECT_EQ(SUCCESS, select(list).result);
    EXPECT_EQ(parameter(0x23, 7), at(sense(0x0F, 0, 0x23, 260).data, 4, 256));
    EXPECT_EQ(parameter(0x24, 0), at(sense(0x0F, 0, 0x24, 260).data, 4, 256));
}
} // namespace
