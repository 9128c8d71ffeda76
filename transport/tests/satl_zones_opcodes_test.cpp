// Zones, timestamps and the media serial number, and REPORT SUPPORTED OPERATION CODES, through
// the translator.
#include "satl_sim_fixture.h"

namespace
{
// Tests of ZBC zone commands, timestamps and the media serial number. SCSI fields are high byte
// first and ATA logs low byte first, so many checks here are about byte order.
class SatlZonesTest : public SatlSimFixture
{
  protected:
    // The medium has 0x40000 blocks, and 0x40000 / 0x8000 gives the eight zones.
    void open_Zoned(SimAtaDriveConfig::Zoned kind = SimAtaDriveConfig::Zoned::hostManaged)
    {
        SimAtaDriveConfig config = satl_Drive_Config();
        config.zoned = kind;
        config.zoneBlocks = 0x8000; // eight zones, the first conventional
        open_Drive(config);
    }
    // Builds REPORT ZONES with the start LBA in bytes 2 to 9, the allocation length in bytes 10 to
    // 13 and the reporting options in byte 14.
    static std::vector<uint8_t> report(uint32_t allocation, uint8_t options = 0, uint64_t start = 0)
    {
        std::vector<uint8_t> cdb(16, 0);
        cdb[0] = 0x95;
        for (int i = 0; i < 8; ++i)
            cdb[2 + i] = uint8_t(start >> (56 - 8 * i));
        for (int i = 0; i < 4; ++i)
            cdb[10 + i] = uint8_t(allocation >> (24 - 8 * i));
        cdb[14] = options;
        return cdb;
    }
    // Builds a zone action: the action code is in byte 1, the zone's first LBA in bytes 2 to 9 and
    // the ALL flag in bit 0 of byte 14.
    static std::vector<uint8_t> zone_Out(uint8_t action, uint64_t zone, bool all)
    {
        std::vector<uint8_t> cdb(16, 0);
        cdb[0] = 0x94;
        cdb[1] = action;
        for (int i = 0; i < 8; ++i)
            cdb[2 + i] = uint8_t(zone >> (56 - 8 * i));
        cdb[14] = all ? 1 : 0;
        return cdb;
    }
    // Reads a number stored high byte first, of at most eight bytes. The bytes 00 00 02 00 give
    // 512.
    static uint64_t be(const std::vector<uint8_t>& d, size_t at, size_t bytes)
    {
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i)
            v = v << 8 | d[at + i];
        return v;
    }
};

TEST_F(SatlZonesTest, ReportZonesInTheZbcByteOrder)
{
    open_Zoned();
    const SatlAnswer answer = run(report(1024), 1024);
    EXPECT_EQ(SUCCESS, answer.result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x4A, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(2, ata_Sent()[0].taskFile.count) << "two pages straight into the buffer";
    const std::vector<uint8_t>& d = answer.data;
    // The list length counts descriptors only: 8 * 64 = 512. The header takes another 64 bytes, so
    // zone 0 is described at byte 64 and zone 1 at byte 128.
    EXPECT_EQ(8u * 64u, be(d, 0, 4)) << "ZONE LIST LENGTH";
    EXPECT_EQ(0x3FFFFu, be(d, 8, 8)) << "MAXIMUM LBA";
    EXPECT_EQ(0x01, d[64]) << "conventional";
    EXPECT_EQ(0x8000u, be(d, 64 + 8, 8));
    EXPECT_EQ(0x02, d[128]) << "sequential write required";
    EXPECT_EQ(0x10, d[129]) << "empty";
    EXPECT_EQ(0x8000u, be(d, 128 + 16, 8));
    // In an empty zone the write pointer equals the start LBA, here 0x8000 for the second zone.
    EXPECT_EQ(0x8000u, be(d, 128 + 24, 8)) << "write pointer";

    clear_Logs();
    // 100 bytes cannot hold a 512-byte log page, so one page is read into a separate buffer and
    // cut. The result must match the start of the long report.
    const SatlAnswer small = run(report(100), 100);
    EXPECT_EQ(1, ata_Sent()[0].taskFile.count) << "a 512-byte work buffer";
    EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.begin() + 100), small.data);
    clear_Logs();
    // An allocation length of 0 is no error, and the command still goes to the drive once.
    EXPECT_EQ(SUCCESS, run(report(0)).result);
    EXPECT_EQ(1u, ata_Sent().size());
    EXPECT_SATL_CDB_FIELD(run(report(2048), 1024), 10, 7); // more than the buffer holds
    std::vector<uint8_t> badAction = report(512);
    badAction[1] = 0x06;
    EXPECT_SATL_CDB_FIELD(run(badAction, 512), 1, 4);
}

TEST_F(SatlZonesTest, ZoneActions)
{
    open_Zoned(SimAtaDriveConfig::Zoned::hostAware);
    ASSERT_EQ(ZONED_TYPE_HOST_AWARE, device.driveInfo.zonedType);
    // With zones of 0x8000 blocks, LBA 0x10000 is the start of zone 2. Its condition goes from
    // open (3h) to full (Eh) and, after the reset, back to empty (1h).
    EXPECT_EQ(SUCCESS, run(zone_Out(0x03, 0x10000, false)).result); // OPEN ZONE
    EXPECT_EQ(0x3, ata->zones()[2].condition);
    EXPECT_EQ(SUCCESS, run(zone_Out(0x02, 0x10000, false)).result); // FINISH
    EXPECT_EQ(0xE, ata->zones()[2].condition);
    clear_Logs();
    // With ALL set the zone ID is ignored. 0x12345 is not the start of a zone, yet the command
    // succeeds and LBA 0 is sent.
    EXPECT_EQ(SUCCESS, run(zone_Out(0x04, 0x12345, true)).result); // RESET WRITE POINTER, ALL
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x0104, ata_Sent()[0].taskFile.feature) << "ALL and action 04h";
    EXPECT_EQ(0u, ata_Sent()[0].taskFile.lba) << "zone ID 0 with ALL";
    EXPECT_EQ(0x1, ata->zones()[2].condition);
    SatlAnswer answer = run(zone_Out(0x03, 0x10001, false)); // not a zone start
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);
    std::vector<uint8_t> cdb = zone_Out(0x04, 0, false);
    // Sets a bit beside ALL in byte 14. It is refused and not silently dropped.
    cdb[14] = 0x02;
    EXPECT_SATL_CDB_FIELD(run(cdb), 14, 1);
    EXPECT_SATL_CDB_FIELD(run(zone_Out(0x05, 0, false)), 1, 4);
}

TEST_F(SatlZonesTest, Timestamps)
{
    ASSERT_TRUE(device.driveInfo.ataLogFlags.timestampSupported);
    // The parameter list carries the time in bytes 4 to 9, high byte first: 00 00 01 7F 00 00 is
    // 0x017F0000 milliseconds, and this number must appear in the ATA LBA field.
    SatlAnswer answer =
        run_Out({0xA4, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, {0, 0x0A, 0, 0, 0x00, 0x00, 0x01, 0x7F, 0x00, 0x00, 0, 0});
    EXPECT_EQ(SUCCESS, answer.result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x77, ata_Sent()[0].taskFile.command);
    EXPECT_EQ(0x017F0000u, ata_Sent()[0].taskFile.lba);
    answer = run({0xA3, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 12);
    // The first two bytes give the length of the rest, 0x000A = 10. The 0x02 in byte 2 tells that
    // the time was set by a command.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x0A, 0x02, 0x00}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 4));
    EXPECT_GE(be(answer.data, 4, 6), 0x017F0000u) << "the drive's clock runs on from the time set";
    EXPECT_SATL_CDB_FIELD(run({0xA3, 0x0F, 0, 0, 0, 0x01, 0, 0, 0, 12, 0, 0}, 12), 5, 0);
    // The CDB allows 12 bytes but the buffer holds four, so the answer is cut to the buffer.
    answer = run({0xA3, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 4);
    EXPECT_EQ(4u, answer.data.size());

    std::vector<uint8_t> stats(512, 0);
    stats[0] = 0x01;
    stats[2] = 0x01;
    stats[56] = 0x10;
    // Bit 7 marks the statistic at bytes 56 to 63 as supported, and bit 6, which would mark its
    // value as valid, is clear. The time origin must then be reported as 0.
    stats[63] = 0x80; // supported, value not valid
    ata->set_Log_Page(0x04, 1, stats);
    answer = run({0xA3, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 12);
    EXPECT_EQ(0x00, answer.data[2]);
}

TEST_F(SatlZonesTest, MediaSerialNumber)
{
    SatlAnswer answer = run({0xAB, 0x01, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    EXPECT_EQ(std::vector<uint8_t>(64, 0), answer.data) << "no media serial number";
    SimAtaDriveConfig config = satl_Drive_Config();
    // Bit 2 announces the media serial number. Word 87 must carry it as well, because it tells
    // that the field in words 176 to 205 is valid.
    config.identifyWords[84] = 0x4004 | 0x0100 | 0x0020;
    config.identifyWords[87] = 0x4004 | 0x0100 | 0x0020;
    // ATA strings keep the first character of each pair in the high byte of the word, so these two
    // words read MSN1.
    config.identifyWords[176] = ('M' << 8) | 'S';
    config.identifyWords[177] = ('N' << 8) | '1';
    open_Drive(config);
    answer = run({0xAB, 0x01, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0}, 8);
    // The length is 60, from 30 words of two bytes, even though only four bytes of the serial
    // number fit behind the 4-byte header.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 60, 'M', 'S', 'N', '1'}), answer.data);
    EXPECT_SATL_CDB_FIELD(run({0xAB, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 8, 0, 0}, 8), 5, 0);
}

class SatlOpcodesTest : public SatlSimFixture
{
  protected:
    // The length serves as both the allocation length and the size of the receive buffer, so the
    // two agree. The low bits of options select the report format, and bit 7 asks for time-out
    // descriptors.
    SatlAnswer rsoc(uint8_t options, uint8_t op = 0, uint16_t sa = 0, uint32_t length = 2048)
    {
        return run({0xA3, 0x0C, options, op, uint8_t(sa >> 8), uint8_t(sa), uint8_t(length >> 24),
                    uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length), 0, 0},
                   length);
    }
};

TEST_F(SatlOpcodesTest, AllCommandsOnAPlainDrive)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    // Optional features are switched off because each would add commands to the list. The test
    // relies on exactly 45 descriptors: 45 * 8 = 360 = 0x168.
    config.sanitize = false;
    config.downloadMicrocode = false;
    config.setDateTime = false;
    open_Drive(config);
    // Opening the drive fills in this flag, so it has to be cleared afterwards.
    device.driveInfo.ataLogFlags.timestampSupported = false;
    SatlAnswer answer = rsoc(0x00);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0x01, 0x68}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 4))
        << "45 descriptors";
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0, 0, 0, 0, 0, 0, 6}),
              std::vector<uint8_t>(answer.data.begin() + 4, answer.data.begin() + 12));
    // READ CAPACITY (16): service action, SERVACTV.
    bool found = false;
    // Steps by the 8-byte descriptor size from the end of the 4-byte header. With time-out
    // descriptors, as requested below, the step would be 8 + 12 = 20 bytes.
    for (size_t at = 4; at < 4 + 360; at += 8)
        if (answer.data[at] == 0x9E)
        {
            found = true;
            EXPECT_EQ((std::vector<uint8_t>{0x9E, 0, 0x00, 0x10, 0, 0x01, 0, 16}),
                      std::vector<uint8_t>(answer.data.begin() + static_cast<long>(at),
                                           answer.data.begin() + static_cast<long>(at) + 8));
        }
    EXPECT_TRUE(found);
    answer = rsoc(0x80);
    EXPECT_EQ(45u * 20u, (answer.data[2] << 8 | answer.data[3]));
    // Flag 0x02 says that a time-out descriptor follows. Its own length field, 0x000A, does not
    // count the two length bytes.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0, 0, 0, 0, 0x02, 0, 6, 0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              std::vector<uint8_t>(answer.data.begin() + 4, answer.data.begin() + 24));
}

TEST_F(SatlOpcodesTest, OneCommand)
{
    SatlAnswer answer = rsoc(0x01, 0x28);
    EXPECT_EQ(SUCCESS, answer.result);
    // Support value 3 means supported as the standard defines it. The usage map has 0x0A = 10
    // bytes, one for each CDB byte, and a set bit is one the translator evaluates.
    EXPECT_EQ((std::vector<uint8_t>{0, 0x03, 0, 0x0A, 0x28, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 14));
    // The descriptor follows the 4-byte header and the 10-byte map, so 26 bytes hold the complete
    // answer.
    answer = rsoc(0x81, 0x28, 0, 26);
    EXPECT_EQ(0x83, answer.data[1]);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              std::vector<uint8_t>(answer.data.begin() + 14, answer.data.end()));
    // Opcode 9Eh has service actions, so format 1, which names the opcode alone, cannot describe
    // it. The data says not supported while the sense stays GOOD; format 3 with service action 10h
    // succeeds.
    answer = rsoc(0x01, 0x9E);
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_GOOD(answer);
    EXPECT_EQ((std::vector<uint8_t>{0, 0x01, 0, 0x01, 0x9E, 0}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 6));
    answer = rsoc(0x03, 0x9E, 0x10);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ((std::vector<uint8_t>{0, 0x03, 0, 0x10, 0x9E, 0x10}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 6));
    // The report follows the state of the device: without timestamp support, REPORT TIMESTAMP
    // (A3h/0Fh) is listed as not supported.
    device.driveInfo.ataLogFlags.timestampSupported = false;
    EXPECT_EQ(0x01, rsoc(0x02, 0xA3, 0x0F).data[1]);
    EXPECT_EQ(0x01, rsoc(0x01, 0x41).data[1]) << "WRITE SAME has no usage data";
    // Format 5 is refused at bit 2, the top of the three-bit format field.
    EXPECT_SATL_CDB_FIELD(rsoc(0x05), 2, 2);
}
} // namespace
