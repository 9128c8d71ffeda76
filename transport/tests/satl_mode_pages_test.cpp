// MODE SENSE and MODE SELECT through the translator: the header and block descriptors, each
// page in each page control, and the ATA commands a MODE SELECT becomes.
#include "satl_sim_fixture.h"

namespace
{
// Reads mode pages with sense6 and sense10, writes them with select10, and compares both the
// replies and the ATA commands sent. A reply is a header, an optional block descriptor and the
// page, so page_Bytes is told how much to skip. For writes, set_Features picks the SET FEATURES
// commands out of the traffic, and a refused list must leave the drive's settings alone. The
// changeable masks read in one test explain which bytes the select tests may alter. Tests clear
// the logs between steps because the command log builds up.
class SatlModePagesTest : public SatlSimFixture
{
  protected:
    // Page control fills the top two bits: 0 for current values, 1 for the changeable mask and 2
    // for defaults. allocation is a single byte in this CDB, hence the limit of 255.
    SatlAnswer sense6(uint8_t page, uint8_t pc = 0, uint8_t subpage = 0, bool dbd = false, uint8_t allocation = 255)
    {
        return run({0x1A, uint8_t(dbd ? 0x08 : 0), uint8_t(pc << 6 | page), subpage, allocation, 0}, allocation);
    }
    // byte1 defaults to 08h, which leaves out block descriptors; passing 10h instead asks for the
    // long format. The allocation length is fixed at 0100h = 256, matching the buffer.
    SatlAnswer sense10(uint8_t page, uint8_t pc = 0, uint8_t subpage = 0, uint8_t byte1 = 0x08)
    {
        return run({0x5A, byte1, uint8_t(pc << 6 | page), subpage, 0, 0, 0, 0x01, 0x00, 0}, 256);
    }
    // MODE SELECT (10) with an 8-byte header, no block descriptor, then the page.
    SatlAnswer select10(const std::vector<uint8_t>& page, uint8_t byte1 = 0x10,
                        const std::vector<uint8_t>& blockDescriptor = {})
    {
        std::vector<uint8_t> list(8, 0);
        // The header stays zero apart from the block descriptor length. A wrong value here would
        // shift where the translator looks for the page.
        list[7] = static_cast<uint8_t>(blockDescriptor.size());
        list.insert(list.end(), blockDescriptor.begin(), blockDescriptor.end());
        list.insert(list.end(), page.begin(), page.end());
        return run({0x55, byte1, 0, 0, 0, 0, 0, uint8_t(list.size() >> 8), uint8_t(list.size()), 0},
                   static_cast<uint32_t>(list.size()), list, XFER_DATA_OUT);
    }
    static std::vector<uint8_t> page_Bytes(const SatlAnswer& answer, size_t header, size_t bytes)
    {
        return std::vector<uint8_t>(answer.data.begin() + static_cast<long>(header),
                                    answer.data.begin() + static_cast<long>(header + bytes));
    }
    // byte3 holds the enable bits, 01h for STANDBY_Z and 02h for IDLE_A. Timers are big-endian in
    // units of 100 ms, and 26h is the 38 bytes that follow the first two.
    static std::vector<uint8_t> power_Page(uint8_t byte3, uint32_t idleA, uint32_t standbyZ)
    {
        std::vector<uint8_t> page(40, 0);
        page[0] = 0x1A;
        page[1] = 0x26;
        page[3] = byte3;
        for (int i = 0; i < 4; ++i)
        {
            page[4 + i] = uint8_t(idleA >> (24 - 8 * i));
            page[8 + i] = uint8_t(standbyZ >> (24 - 8 * i));
        }
        page[15] = page[19] = page[23] = 100; // IDLE_B, IDLE_C, STANDBY_Y: within every limit
        // MODE SENSE reports 54h in this byte and its changeable mask is 00h, so the list restates
        // the current value.
        page[39] = 0x54;
        return page;
    }
    std::vector<SimAtaExecuted> set_Features()
    {
        std::vector<SimAtaExecuted> out;
        // Keeps the order of sending, which the callers rely on when they index the result.
        for (const SimAtaExecuted& done : ata_Sent())
            if (done.taskFile.command == 0xEF)
                out.push_back(done);
        return out;
    }
};

TEST_F(SatlModePagesTest, HeaderAndBlockDescriptors)
{
    // The length 1Fh leaves out its own byte: 32 = 4 header + 8 descriptor + 20 page. Without the
    // descriptor it falls to 17h, for 24 bytes.
    SatlAnswer answer = sense6(0x08);
    EXPECT_EQ(
        (std::vector<uint8_t>{0x1F, 0x00, 0x10, 0x08, 0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00, 0x08, 0x12}),
        page_Bytes(answer, 0, 14));
    EXPECT_EQ(std::vector<uint8_t>(255 - 32, 0), page_Bytes(answer, 32, 255 - 32)) << "32 bytes returned";
    // The long descriptor takes 16 bytes and sets 01h in byte 4. Here the length field is two
    // bytes wide and not counted: 2Ah + 2 = 44 = 8 + 16 + 20.
    answer = sense10(0x08, 0, 0, 0x10); // LLBAA, DBD clear
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x2A, 0x00, 0x10, 0x01, 0x00, 0x00, 0x10, 0, 0,    0,    0,    0,
                                    0x03, 0xFF, 0xFF, 0,    0,    0,    0,    0,    0, 0x02, 0x00, 0x08, 0x12}),
              page_Bytes(answer, 0, 26));
    EXPECT_EQ((std::vector<uint8_t>{0x17, 0x00, 0x10, 0x00, 0x08, 0x12}), page_Bytes(sense6(0x08, 0, 0, true), 0, 6));
    // A capacity beyond 32 bits cannot fit the short descriptor, so it reports FFFFFFFFh rather
    // than the low half.
    device.driveInfo.maxLba = 0x100000004ULL;
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}), page_Bytes(sense6(0x01), 4, 4));
}

TEST_F(SatlModePagesTest, RefusedPages)
{
    // 3Fh, the request for all pages, is refused too. An unsupported subpage is also blamed on the
    // page code field in byte 2, not on byte 3.
    EXPECT_SATL_CDB_FIELD(sense6(0x3F), 2, 5);
    EXPECT_SATL_CDB_FIELD(sense6(0x0A, 0, 0xF1), 2, 5); // a serial ATA drive
    EXPECT_SATL_CDB_FIELD(sense6(0x01, 0, 0x01), 2, 5);
    // Byte 4 is reserved in this CDB and must be zero.
    EXPECT_SATL_CDB_FIELD(run({0x5A, 0x08, 0x08, 0, 0x01, 0, 0, 0, 64, 0}, 64), 4, 0);
    SimAtaDriveConfig config = satl_Drive_Config();
    config.smart = false;
    open_Drive(config);
    EXPECT_SATL_CDB_FIELD(sense6(0x1C), 2, 5);
}

TEST_F(SatlModePagesTest, PagesInEachPageControl)
{
    // Rows with pc 1 expect a mask, in which a set bit marks something MODE SELECT may change: 04h
    // in byte 2 and 20h in byte 12 of the caching page.
    struct Case
    {
        uint8_t page, subpage, pc;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0x01, 0, 0, {0x01, 0x0A, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0x01, 0, 1, {0x01, 0x0A, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0x08, 0, 0, {0x08, 0x12, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0}},
        {0x08, 0, 1, {0x08, 0x12, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0}},
        {0x0A, 0, 0, {0x0A, 0x0A, 0x00, 0x12, 0, 0, 0, 0, 0xFF, 0xFF, 0x1C, 0x20}},
        {0x0A, 0, 1, {0x0A, 0x0A, 0x04, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00}},
        {0x0A, 0x01, 0, {0x4A, 0x01, 0x00, 0x1C, 0, 0, 0xFC, 0}},
        {0x0A, 0x01, 1, {0x4A, 0x01, 0x00, 0x1C, 0, 0, 0x00, 0}},
        {0x1A, 0xF1, 1, {0x5A, 0xF1, 0x00, 0x0C, 0x00, 0x01, 0xFF, 0x00}},
        {0x1A, 0xF1, 2, {0x5A, 0xF1, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00}}, // APM not enabled
        {0x1C, 0, 0, {0x1C, 0x0A, 0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0x1C, 0, 1, {0x1C, 0x0A, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Not EPC, standby timer values supported: STANDBY_Z in every form.
        {0x1A, 0, 0, {0x1A, 0x26, 0x00, 0x01, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << int(row.page) << "/" << int(row.subpage) << " PC "
                                        << int(row.pc));
        const SatlAnswer answer = sense6(row.page, row.pc, row.subpage, true);
        EXPECT_EQ(SUCCESS, answer.result);
        // The page follows the 4-byte header because the request leaves out block descriptors.
        // Only as many bytes as the row lists are compared, so the power condition row checks the
        // first 14 of 40.
        EXPECT_EQ(row.bytes, page_Bytes(answer, 4, row.bytes.size()));
    }
}

TEST_F(SatlModePagesTest, ExtendedSelfTestTimeIsCappedAt65535Seconds)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    // 1200 minutes are 72000 seconds, more than the two-byte field at page offset 10 can hold, so
    // it stays at FFFFh. The default drive's 1C20h is 7200 seconds.
    config.extendedSelfTestMs = 1200U * 60U * 1000U; // byte 373 FFh, word 1200 minutes
    open_Drive(config);
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF}), page_Bytes(sense6(0x0A, 0, 0, true), 4 + 10, 2));
}

TEST_F(SatlModePagesTest, EpcPowerConditionPage)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.epc = true;
    open_Drive(config);
    // The drive's log: Idle_a, Idle_b, Idle_c supported and changeable with the current timer
    // on, 20, 40 and 60 (100 ms) on page 0; Standby_y and Standby_z at 6000 and 12000.
    SatlAnswer answer = sense6(0x1A, 0, 0, true);
    // Fields follow the page layout, not the order of the conditions: IDLE_A 20, STANDBY_Z 2EE0h =
    // 12000, IDLE_B 40, IDLE_C 60, STANDBY_Y 1770h = 6000. Byte 2 enables STANDBY_Y and byte 3 the
    // other four.
    EXPECT_EQ((std::vector<uint8_t>{0x1A, 0x26, 0x01, 0x0F, 0, 0, 0, 20, 0, 0, 0x2E, 0xE0,
                                    0,    0,    0,    40,   0, 0, 0, 60, 0, 0, 0x17, 0x70}),
              page_Bytes(answer, 4, 24));
    EXPECT_EQ(0x54, answer.data[4 + 39]);
    answer = sense6(0x1A, 1, 0, true);
    EXPECT_EQ((std::vector<uint8_t>{0x1A, 0x26, 0x01, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}), page_Bytes(answer, 4, 8));
    EXPECT_EQ(0x00, answer.data[4 + 39]);
    answer = sense6(0x1A, 2, 0, true);
    EXPECT_EQ((std::vector<uint8_t>{0x1A, 0x26, 0x00, 0x00, 0, 0, 0, 20}), page_Bytes(answer, 4, 8))
        << "default timers off, the timer values still shown";
}

TEST_F(SatlModePagesTest, SelectCachingControlAndApm)
{
    EXPECT_SATL_CDB_FIELD(select10({0x08, 0x12, 0x04}, 0x00), 1, 4); // PF clear
    std::vector<uint8_t> caching(20, 0);
    caching[0] = 0x08;
    caching[1] = 0x12;
    // 04h asks for the write cache on, which becomes feature 02h. 20h in byte 12 disables
    // read-ahead, which becomes feature 55h.
    caching[2] = 0x04;
    caching[12] = 0x20;
    SatlAnswer answer = select10(caching, 0x11); // PF and SP
    EXPECT_EQ(SUCCESS, answer.result);
    std::vector<SimAtaExecuted> features = set_Features();
    ASSERT_EQ(2u, features.size());
    EXPECT_EQ(0x02, features[0].taskFile.feature);
    EXPECT_EQ(0x55, features[1].taskFile.feature);
    EXPECT_FALSE(ata->read_Look_Ahead_Enabled());
    // Byte 3 is not changeable, so the whole list is refused at offset 8 + 3, counted from the
    // start of the list and not of the page. The valid cache settings beside it are not sent
    // either.
    caching[3] = 0x01;
    clear_Logs();
    EXPECT_SATL_PARAMETER_FIELD(select10(caching), 8 + 3, 0);
    EXPECT_TRUE(ata_Sent().empty());

    // A block descriptor may restate the medium, not change it.
    const std::vector<uint8_t> descriptor = {0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00};
    // Put back to zero so that the descriptor is the only thing left to refuse: its block length
    // 1000h differs from the drive's 200h, and that field starts at byte 5 of the descriptor.
    caching[3] = 0;
    EXPECT_SATL_PARAMETER_FIELD(select10(caching, 0x10, descriptor), 8 + 5, 7);
    EXPECT_TRUE(ata_Sent().empty());

    // 10h differs from the current 12h in a field covering bits 2-1, and the refusal names its top
    // bit. The zeros in the last two bytes are accepted below, although MODE SENSE reports 1C20h
    // there.
    std::vector<uint8_t> control = {0x0A, 0x0A, 0x04, 0x10, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
    EXPECT_SATL_PARAMETER_FIELD(select10(control), 8 + 3, 2);
    control[3] = 0x12;
    EXPECT_EQ(SUCCESS, select10(control).result);
    EXPECT_TRUE(device.driveInfo.ataLogFlags.descriptorSense);
    // Page 3Fh is requested because it is refused, which yields sense data to inspect; 72h is the
    // descriptor format code. The default values keep the bit clear while the current ones now
    // show it.
    EXPECT_EQ(0x72, sense6(0x3F).sense[0]) << "later sense in descriptor format";
    EXPECT_EQ(0x04, sense6(0x0A, 0, 0, true).data[4 + 2]);
    EXPECT_EQ(0x00, sense6(0x0A, 2, 0, true).data[4 + 2]);

    clear_Logs();
    // 01h in byte 5 turns advanced power management off, sent as feature 85h. With that byte at 0
    // in the next list, the 80h in byte 6 causes no command.
    EXPECT_EQ(SUCCESS, select10({0x5A, 0xF1, 0x00, 0x0C, 0, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0}).result);
    features = set_Features();
    ASSERT_EQ(1u, features.size());
    EXPECT_EQ(0x85, features[0].taskFile.feature);
    clear_Logs();
    EXPECT_EQ(SUCCESS, select10({0x5A, 0xF1, 0x00, 0x0C, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}).result);
    EXPECT_TRUE(ata_Sent().empty());
    // A list shorter than its page.
    const SatlAnswer cut =
        run({0x55, 0x10, 0, 0, 0, 0, 0, 0, 12, 0}, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x12, 0x04, 0}, XFER_DATA_OUT);
    EXPECT_EQ(BAD_PARAMETER, cut.result);
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SatlModePagesTest, StandbyTimerWithoutEpc)
{
    // 600 x 100 ms = 60 s, and STANDBY (E2h) counts in steps of 5 s, giving 12. A timer of 0 means
    // standby at once and becomes STANDBY IMMEDIATE (E0h).
    EXPECT_EQ(SUCCESS, select10(power_Page(0x01, 0, 600)).result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0xE2, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(12, ata_Sent()[0].taskFile.count);
    clear_Logs();
    EXPECT_EQ(SUCCESS, select10(power_Page(0x01, 0, 0)).result);
    EXPECT_EQ((std::vector<uint8_t>{0xE0}), ata_Opcodes());
    EXPECT_SATL_PARAMETER_FIELD(select10(power_Page(0x02, 0, 0)), 8 + 3, 1); // IDLE_A without EPC
}

TEST_F(SatlModePagesTest, EpcTimersAreRoundedToMinutes)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.epc = true;
    open_Drive(config);
    std::vector<uint8_t> idle(512, 0);
    for (int i = 0; i < 3; ++i)
    {
        // E4h includes the changeable bit 20h; the C4h used further down is the same value without
        // it.
        idle[64 * i + 1] = 0xE4;
        idle[64 * i + 12] = 20;
        idle[64 * i + 20] = 1;                                                        // minimum
        idle[64 * i + 24] = 0xFF, idle[64 * i + 25] = 0xFF, idle[64 * i + 26] = 0xFF; // maximum
    }
    ata->set_Log_Page(0x08, 0, idle);
    // 90000 x 100 ms is 9000 s, exactly 150 minutes. The count is too large for the command's
    // 16-bit timer in 100 ms units, so minutes are used. 90001 also ends up as 150, but the loss
    // is reported as recovered error sense 37h, rounded parameter.
    for (uint32_t timer : {90000u, 90001u})
    {
        SCOPED_TRACE(timer);
        clear_Logs();
        const SatlAnswer answer = select10(power_Page(0x02, timer, 100));
        EXPECT_EQ(SUCCESS, answer.result);
        if (timer == 90000)
            EXPECT_SATL_GOOD(answer);
        else
            EXPECT_SATL_SENSE(answer, 0x01, 0x37, 0x00);
        // Without this flag the loop would pass silently if no command for the condition 81h,
        // Idle_a, had been sent.
        bool found = false;
        for (const SimAtaExecuted& done : set_Features())
            if (done.taskFile.count == 0x81)
            {
                found = true;
                EXPECT_EQ(0x4A, done.taskFile.feature);
                EXPECT_EQ(0xA2, done.taskFile.lba_Low()) << "minutes, enabled";
                // The 16-bit timer is split low byte first, and << binds tighter than |, so this
                // joins the two halves: 96h and 00h give 150.
                EXPECT_EQ(150, done.taskFile.lba_Mid() | done.taskFile.lba_High() << 8);
            }
        EXPECT_TRUE(found) << ata_Text();
    }
    // A condition that is not changeable refuses the page at its timer field.
    idle[64 + 1] = 0xC4;
    ata->set_Log_Page(0x08, 0, idle);
    clear_Logs();
    // Idle_b is at fault although byte 3 enables only IDLE_A: power_Page writes 100 there and the
    // log says 20. Its timer starts at page byte 12. All conditions are checked before the first
    // SET FEATURES, so Idle_a is not changed either.
    EXPECT_SATL_PARAMETER_FIELD(select10(power_Page(0x02, 90000, 0)), 8 + 12, 7);
    EXPECT_EQ((std::vector<uint8_t>{0x47}), ata_Opcodes()) << "only the log was read";
}
} // namespace
