// INQUIRY through the translator: the standard data and the VPD pages with their conditions,
// byte for byte from the simulated drive's IDENTIFY data.
#include "satl_sim_fixture.h"

#include <cstring>

namespace
{
// Sends INQUIRY commands to a simulated SATA drive and compares the replies with literal bytes. A
// test that needs other features copies satl_Drive_Config, edits the copy and passes it to
// open_Drive before asking again. Standard data goes through run directly, while vpd builds the
// request for a vital product data page. The helpers bytes and text cut a slice out of the reply
// and build the slice it should equal. ata_Sent shows which ATA commands a reply cost, so some
// tests also check the traffic to the drive.
class SatlInquiryTest : public SatlSimFixture
{
  protected:
    // The CDB asks for 0258h = 600 bytes whatever length says; length sets only the host buffer. A
    // call such as vpd(0x83, 200) therefore tests a buffer smaller than the allocation length.
    SatlAnswer vpd(uint8_t page, uint32_t length = 600) { return run({0x12, 0x01, page, 0x02, 0x58, 0}, length); }
    // No bounds check: from + count must not pass the end of data, or the iterators are invalid.
    static std::vector<uint8_t> bytes(const std::vector<uint8_t>& data, size_t from, size_t count)
    {
        return std::vector<uint8_t>(data.begin() + static_cast<long>(from),
                                    data.begin() + static_cast<long>(from + count));
    }
    // Pads with zero bytes, not spaces, and cuts a value longer than size. Where a field is
    // space-filled, the spaces must be written in the literal.
    static std::vector<uint8_t> text(const char* value, size_t size)
    {
        std::vector<uint8_t> out(size, 0);
        std::memcpy(out.data(), value, std::min(size, std::strlen(value)));
        return out;
    }
};

TEST_F(SatlInquiryTest, StandardDataFromIdentify)
{
    const SatlAnswer answer = run({0x12, 0, 0, 0, 96, 0}, 96);
    ASSERT_EQ(SUCCESS, answer.result);
    EXPECT_SATL_GOOD(answer);
    const std::vector<uint8_t>& d = answer.data;
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x07, 0x02, 0x5C, 0, 0, 0}), bytes(d, 0, 8));
    EXPECT_EQ(text("ATA     ", 8), bytes(d, 8, 8));
    EXPECT_EQ(text("DREVSIM SATA DIS", 16), bytes(d, 16, 16)); // the first 16 model characters
    EXPECT_EQ(text("0001", 4), bytes(d, 32, 4));               // characters 5-8 of "SIM10001"
    // The serial is followed by nine zero bytes here, whereas page 80h pads the same serial with
    // spaces.
    EXPECT_EQ(text("SIMSATA0001", 20), bytes(d, 36, 20));
    // SAM-6, SAT-4, SPC-5, SBC-4, then ACS-4 from word 80 = 0FE0h.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0x00, 0xC0, 0x1F, 0x00, 0x05, 0xC0, 0x06, 0x00, 0x17, 0x67, 0, 0}),
              bytes(d, 56, 14));
    EXPECT_EQ(std::vector<uint8_t>(26, 0), bytes(d, 70, 26));
    // One IDENTIFY DEVICE (ECh) is enough for the whole reply; the assertion also guards the [0]
    // below.
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0xEC, ata_Sent()[0].taskFile.command);

    // The CDB still allows 96 bytes but the buffer holds 36. The reply must be a plain prefix of
    // the full one, with the additional length in byte 4 left at 5Ch instead of shrinking to fit.
    const SatlAnswer shortRead = run({0x12, 0, 0, 0, 96, 0}, 36);
    EXPECT_EQ(bytes(d, 0, 36), shortRead.data);
    EXPECT_EQ(0x5C, shortRead.data[4]);
}

TEST_F(SatlInquiryTest, ProductRevisionAndVersionDescriptorVariants)
{
    // The revision is the second half of an eight-character firmware and the first four characters
    // of a shorter one, zero-filled: "ABC" ends in a 0 byte. The ATA descriptor follows the
    // highest bit set in word 80, so 07E0h (bit 10) gives 1765h.
    struct Case
    {
        const char* firmware;
        uint16_t word80;
        std::vector<uint8_t> revision;
        std::vector<uint8_t> ataDescriptor;
    } cases[] = {
        {"ABC", 0x07E0, {'A', 'B', 'C', 0}, {0x17, 0x65}}, // bits 5-10: ACS-3
        {"ABCD", 0x0040, {'A', 'B', 'C', 'D'}, {0x15, 0xE0}},
        {"ABCDEFGH", 0xFFFF, {'E', 'F', 'G', 'H'}, {0x00, 0x00}}, // word 80 not valid: no descriptor
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.firmware);
        // Built anew for each row, so one row's firmware and word 80 cannot leak into the next.
        SimAtaDriveConfig config = satl_Drive_Config();
        config.identity.firmware = row.firmware;
        config.identifyWords[80] = row.word80;
        open_Drive(config);
        const SatlAnswer answer = run({0x12, 0, 0, 0, 96, 0}, 96);
        EXPECT_EQ(row.revision, bytes(answer.data, 32, 4));
        EXPECT_EQ(row.ataDescriptor, bytes(answer.data, 66, 2));
    }
}

TEST_F(SatlInquiryTest, RefusedFields)
{
    // field is the CDB byte blamed by the sense data and bit the highest bit of the refused field:
    // a bad page code is byte 2, bit 7. The third row is refused because a page code needs the
    // EVPD bit in byte 1.
    struct Case
    {
        std::vector<uint8_t> cdb;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {{0x12, 0x02, 0, 0, 96, 0}, 1, 1},    {{0x12, 0x81, 0, 0, 96, 0}, 1, 7},
        {{0x12, 0x00, 0x80, 0, 96, 0}, 2, 7}, {{0x12, 0x01, 0x8A, 0, 96, 0}, 2, 7}, // no EPC
        {{0x12, 0x01, 0xB2, 0, 96, 0}, 2, 7},                                       // no TRIM
        {{0x12, 0x01, 0xB6, 0, 96, 0}, 2, 7},                                       // not zoned
        {{0x12, 0x01, 0x88, 0, 96, 0}, 2, 7},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(int(row.cdb[2]));
        // Without this, commands logged earlier could fail the check that the refused request sent
        // nothing to the drive.
        clear_Logs();
        const SatlAnswer answer = run(row.cdb, 96);
        EXPECT_EQ(NOT_SUPPORTED, answer.result);
        EXPECT_SATL_CDB_FIELD(answer, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty());
    }
}

TEST_F(SatlInquiryTest, SupportedPagesFollowTheFeatures)
{
    // Byte 3 counts the page codes that follow, 8 here. Each optional feature adds one code in
    // ascending position: EPC 8Ah, TRIM B2h and zones B6h, which makes 0Bh = 11 below.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x80, 0x83, 0x86, 0x87, 0x89, 0xB0, 0xB1}),
              bytes(vpd(0x00).data, 0, 12));
    SimAtaDriveConfig config = satl_Drive_Config();
    config.epc = true;
    config.trim = true;
    // A host-aware drive gains page B6h but keeps device type 00h in byte 0; the host-managed
    // drive tested further down reports 14h.
    config.zoned = SimAtaDriveConfig::Zoned::hostAware;
    open_Drive(config);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00, 0x0B, 0x00, 0x80, 0x83, 0x86, 0x87, 0x89, 0x8A, 0xB0, 0xB1, 0xB2,
                                    0xB6}),
              bytes(vpd(0x00).data, 0, 15));
}

TEST_F(SatlInquiryTest, SerialNumberAndDeviceIdentification)
{
    const SatlAnswer serial = vpd(0x80);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x80, 0x00, 0x14}), bytes(serial.data, 0, 4));
    EXPECT_EQ(text("SIMSATA0001         ", 20), bytes(serial.data, 4, 20));

    const SatlAnswer id = vpd(0x83);
    // 108 is the sum of three designators with their 4-byte headers: 12 for the binary NAA name,
    // 24 for its text form and 72 for the vendor, model and serial string. They start at bytes 4,
    // 16 and 40.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x83, 0x00, 108}), bytes(id.data, 0, 4));
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x03, 0x00, 0x08, 0x50, 0x00, 0xC5, 0x00, 0x00, 0x00, 0x00, 0x02}),
              bytes(id.data, 4, 12));
    EXPECT_EQ((std::vector<uint8_t>{0x03, 0x08, 0x00, 0x14}), bytes(id.data, 16, 4));
    EXPECT_EQ(text("naa.5000C50000000002", 20), bytes(id.data, 20, 20));
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x01, 0x00, 0x44}), bytes(id.data, 40, 4));
    EXPECT_EQ(text("ATA     DREVSIM SATA DISK", 25), bytes(id.data, 44, 25));
    // The string holds 8 vendor, 40 model and 20 serial characters, 68 = 44h in all, so the serial
    // starts 48 bytes in.
    EXPECT_EQ(text("SIMSATA0001", 11), bytes(id.data, 44 + 48, 11));

    SimAtaDriveConfig config = satl_Drive_Config();
    // A world wide name of zero counts as absent. Both NAA designators drop out and the vendor
    // string moves up to byte 4, leaving 4 + 72 = 76 bytes.
    config.identity.wwn = 0;
    open_Drive(config);
    const SatlAnswer noWwn = vpd(0x83, 200);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x83, 0x00, 72, 0x02, 0x01, 0x00, 0x44}), bytes(noWwn.data, 0, 8));
    EXPECT_EQ(std::vector<uint8_t>(200 - 76, 0), bytes(noWwn.data, 76, 200 - 76)) << "76 bytes returned";
}

TEST_F(SatlInquiryTest, ExtendedInquiryAndModePagePolicy)
{
    const SatlAnswer ext = vpd(0x86);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x86, 0x00, 0x3C, 0x40, 0x00, 0x0C, 0x00, 0x02, 0x00}),
              bytes(ext.data, 0, 10));
    EXPECT_EQ(0x80, ext.data[12]); // deferred microcode activation
    EXPECT_EQ(0xFC, ext.data[13]);
    // The length 28 covers seven 4-byte entries, each naming a page and subpage. A mode page added
    // to or dropped from the translator changes this list as well.
    const SatlAnswer policy = vpd(0x87);
    // 01h, 08h, 1Ah, 1Ah/F1h (APM), 1Ch, 0Ah, 0Ah/01h; no PATA page on a SATA drive.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x87, 0x00, 28,   0x01, 0x00, 0x01, 0x00, 0x08, 0x00, 0x01,
                                    0x00, 0x1A, 0x00, 0x01, 0x00, 0x1A, 0xF1, 0x01, 0x00, 0x1C, 0x00,
                                    0x01, 0x00, 0x0A, 0x00, 0x01, 0x00, 0x0A, 0x01, 0x01, 0x00}),
              bytes(policy.data, 0, 32));
}

TEST_F(SatlInquiryTest, AtaInformationPage)
{
    const SatlAnswer page = vpd(0x89, 600);
    const std::vector<uint8_t>& d = page.data;
    // 0238h = 568 bytes follow the 4-byte header, so the page ends at 572: 60 bytes of
    // description, then the 512 bytes of IDENTIFY data. The last 28 bytes of the 600-byte buffer
    // stay zero.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x89, 0x02, 0x38}), bytes(d, 0, 4));
    EXPECT_EQ(text("VORNAKE lumarix  8.0.1", 22), bytes(d, 8, 22));
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), bytes(d, 30, 2));
    EXPECT_EQ(text("SAT4", 4), bytes(d, 32, 4));
    EXPECT_EQ(0x34, d[36]);
    // READ LOG DMA EXT of the IDENTIFY DEVICE data log: the signature of a disk.
    EXPECT_EQ((std::vector<uint8_t>{0x50, 0x01, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0x01, 0x00}), bytes(d, 38, 12));
    // Byte 56 names the command that fetched the IDENTIFY data: 47h when the log copy is readable,
    // ECh once the flag is cleared below.
    EXPECT_EQ(0x47, d[56]);
    EXPECT_EQ(ata->identify_Data(), bytes(d, 60, 512));
    EXPECT_EQ(std::vector<uint8_t>(28, 0), bytes(d, 572, 28));

    // Changed on the open device itself, since calling open_Drive would set up the device again.
    device.driveInfo.ataLogFlags.identifyLogCopyReadable = false;
    EXPECT_EQ(0xEC, vpd(0x89).data[56]);
}

TEST_F(SatlInquiryTest, HostManagedDriveIsAZonedBlockDevice)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.zoned = SimAtaDriveConfig::Zoned::hostManaged;
    open_Drive(config);
    // Stops here if the zone type was not detected, because the device type checks below all
    // depend on it.
    ASSERT_EQ(ZONED_TYPE_HOST_MANAGED, device.driveInfo.zonedType);
    for (uint8_t page : {0x00, 0x80, 0x83, 0x86, 0x87, 0x89, 0xB0, 0xB1, 0xB6})
    {
        EXPECT_EQ(0x14, vpd(page).data[0]) << int(page);
    }
    const SatlAnswer standard = run({0x12, 0, 0, 0, 96, 0}, 96);
    EXPECT_EQ(0x14, standard.data[0]);
    // The extra descriptor 0620h takes bytes 66-67 and pushes the ATA one, 1767h, to 68-69.
    EXPECT_EQ((std::vector<uint8_t>{0x06, 0x20, 0x17, 0x67}), bytes(standard.data, 66, 4));
    // These are the LBA mid and high bytes of the device signature: CDh, ABh for a host-managed
    // zoned drive, and zeros for an ordinary disk.
    EXPECT_EQ((std::vector<uint8_t>{0xCD, 0xAB}), bytes(vpd(0x89).data, 41, 2));
    const SatlAnswer zbc = vpd(0xB6);
    // From byte 8 come three big-endian 32-bit zone counts: 8, 4 and 128.
    EXPECT_EQ((std::vector<uint8_t>{0x14, 0xB6, 0x00, 0x3C, 0x01, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 4, 0, 0, 0, 128}),
              bytes(zbc.data, 0, 20));
}

TEST_F(SatlInquiryTest, BlockPages)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.trim = true;
    open_Drive(config);
    const SatlAnswer limits = vpd(0xB0);
    // Big-endian block counts: granularity 8 at byte 6, maximum transfer 65535 at byte 8 and
    // optimal transfer 128 at byte 12.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xB0, 0x00, 0x3C, 0, 0, 0x00, 0x08, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0, 0x80}),
              bytes(limits.data, 0, 16));
    // Word 105 = 8 blocks of 64 ranges; 65535 blocks each.
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x02, 0x00}), bytes(limits.data, 20, 8));
    // This limit is eight bytes wide; 3FFFFh is 262143 blocks.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF}), bytes(limits.data, 36, 8));
    const SatlAnswer characteristics = vpd(0xB1);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xB1, 0x00, 0x3C, 0x1C, 0x20, 0x00, 0x02, 0x03}),
              bytes(characteristics.data, 0, 9));
    const SatlAnswer provisioning = vpd(0xB2);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0xB2, 0x00, 0x04, 0x00, 0x86, 0x00, 0x00}), bytes(provisioning.data, 0, 8));
}

TEST_F(SatlInquiryTest, PowerConditionPage)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.epc = true;
    open_Drive(config);
    std::vector<uint8_t> page1(512, 0);
    // Log descriptors are 64 bytes each, so 384 is the seventh on the page. The recovery time is
    // little-endian at offset 16: 70h, 11h, 01h is 00011170h = 70000.
    page1[384 + 1] = 0x80; // Standby_y supported, 70000 ms to recover
    page1[384 + 16] = 0x70;
    page1[384 + 17] = 0x11;
    page1[384 + 18] = 0x01;
    ata->set_Log_Page(0x08, 1, page1);
    // The recovery field has 16 bits, so 70000 ms is reported as FFFFh at bytes 10-11 rather than
    // wrapped. Byte 4 = 02h marks Standby_y and byte 5 = 07h the three idle conditions.
    const SatlAnswer answer = vpd(0x8A);
    // Idle_a-c from the drive's page 0 (1 ms recovery each), Standby_y alone on page 1.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x8A, 0x00, 0x0E, 0x02, 0x07, 0, 0, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x00,
                                    0x01, 0x00, 0x01}),
              bytes(answer.data, 0, 18));
}
} // namespace
