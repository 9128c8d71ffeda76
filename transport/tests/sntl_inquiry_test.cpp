// INQUIRY through the translator: standard data, and the VPD pages built from the simulated
// controller's Identify data, byte for byte.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// Compares INQUIRY answers with expected bytes written out by hand. Each test sets identify fields
// in a configuration, opens the controller with it, and reads standard data or a VPD page back
// through the translator. The constants below are pieces that the expected pages are joined from.
// Apart from the rotation rate, which may need log pages, the checked answers come from identify
// data already in the record and send no NVMe command.
class SntlInquiry : public SntlSimFixture
{
  protected:
    // Returns the whole buffer and not just the page. Bytes the translator did not write keep the
    // 0xEE fill, which lets a caller check where a page ends. The allocation length is always the
    // buffer's size.
    std::vector<uint8_t> vpd(uint8_t page, uint16_t length = 255)
    {
        std::vector<uint8_t> data(length, 0xEE);
        EXPECT_EQ(
            SUCCESS,
            translate({0x12, 0x01, page, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0}, &data));
        expect_No_Sense();
        return data;
    }

    // The default namespace with its identifiers as a case asks.
    void open_With_Identifiers(bool eui64, bool nguid)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        if (!eui64)
        {
            // NVMe reports an identifier the namespace does not have as all zeros.
            config.namespaces[0].eui64.fill(0);
        }
        if (!nguid)
        {
            config.namespaces[0].nguid.fill(0);
        }
        open_Identified(config);
    }
};

// The simulated controller: VID 1B36h, IEEE OUI 525400h, the serial and model below, namespace 1.
const std::vector<uint8_t> VENDOR = text("NVMe    ");
const std::vector<uint8_t> MODEL16 = text("DrevSim NVMe SSD");
const std::vector<uint8_t> MODEL40 = padded("DrevSim NVMe SSD", 40);
const std::vector<uint8_t> SERIAL20 = padded("SIMNVME0000000001", 20);
const std::vector<uint8_t> EUI64 = hex("0025385A 01020301");
const std::vector<uint8_t> NGUID = hex("0025385A 91B01122 33445566 77889901");
// Two binary NAA designators of 16 and 8 bytes. The first is the digit 6, then 005452 (the OUI's
// bytes in reverse order), the complete EUI64, and zeros to fill. The second is the EUI64 with its
// first digit replaced by 3, which works here because that digit is 0.
const std::vector<uint8_t> NAA_FROM_EUI64 =
    hex("01030010 60054520 025385A0 10203010 00000000") + hex("01030008 3025385A 01020301");
// SCSI name strings in UTF-8. The length byte counts the prefix too: 4 + 16 digits = 14h, and 4 +
// 32 digits = 24h for the NGUID.
const std::vector<uint8_t> NAME_EUI64 = hex("03080014") + text("eui.0025385A01020301");
const std::vector<uint8_t> NAME_NGUID = hex("03080024") + text("eui.0025385A91B011223344556677889901");
const std::vector<uint8_t> EUI64_DESIGNATOR = hex("01020008") + EUI64;
const std::vector<uint8_t> NGUID_DESIGNATOR = hex("01020010") + NGUID;
} // namespace

TEST_F(SntlInquiry, StandardInquiryData)
{
    std::vector<uint8_t> data(96, 0xEE);
    EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 96, 0}, &data));
    expect_No_Sense();
    // The additional length 5Ch is 92, the 96 bytes less the first 5. The serial starts at byte 36
    // and is followed by zeros up to the three version descriptors at byte 58.
    const std::vector<uint8_t> expected = hex("00 00 07 12 5C 00 00 02") + VENDOR + MODEL16 + text("1.0") + hex("00") +
                                          text("SIMNVME0000000001") + hex("000000 0000 00A0 0460 04C0") +
                                          std::vector<uint8_t>(32, 0);
    EXPECT_EQ(expected, data);
    EXPECT_EQ(0u, nvme_Commands());

    // The allocation length and the buffer both bound the copy.
    std::vector<uint8_t> four(96, 0xEE);
    EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 4, 0}, &four));
    // Byte 4 is the first one past the allocation length and must keep its fill.
    EXPECT_EQ(0xEE, four[4]);
    std::vector<uint8_t> none;
    // An allocation length of zero is no error, and the empty vector offers no storage to write
    // to.
    EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 0, 0}, &none));
    expect_No_Sense();
}

// The product revision: up to four characters as they are, else characters five to eight.
TEST_F(SntlInquiry, ProductRevisionFromTheFirmwareRevision)
{
    struct Row
    {
        std::string firmware;
        std::vector<uint8_t> revision;
    };
    // "V12345" is longer than four characters, so characters five and six are used and zeros fill
    // the rest. " X1" shows that a leading space is removed.
    const std::vector<Row> rows = {
        {"1.02", text("1.02")},
        {"AB12CD34", text("CD34")},
        {"V12345", text("45") + hex("0000")},
        {" X1", text("X1") + hex("0000")},
        {"12345", text("5") + hex("000000")},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.firmware);
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.firmware = row.firmware;
        open_Identified(config);
        std::vector<uint8_t> data(96);
        EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 96, 0}, &data));
        EXPECT_EQ(row.revision, slice(data, 32, 4));
    }
}

TEST_F(SntlInquiry, SupportedPages)
{
    // The fourth byte is the page length, 7, one for each page code listed after it in ascending
    // order.
    EXPECT_EQ(hex("00 00 00 07 00 80 83 86 B0 B1 B2"), slice(vpd(0x00), 0, 11));
}

TEST_F(SntlInquiry, SerialNumberAndDeviceIdentificationInTheFourIdentifierCases)
{
    struct Row
    {
        const char* what;
        bool eui64;
        bool nguid;
        std::vector<uint8_t> serial;
        std::vector<uint8_t> identification;
    };
    // With both identifiers present, the serial number and the vendor designator use the NGUID,
    // while the NAA designators still come from the EUI64. Page lengths are the sum of the
    // designators, each with a 4-byte header: for EUI64 only, 20 + 12 + 36 + 24 + 12 = 104 = 68h.
    // The serial's length counts underscores and the final dot: 16 + 3 + 1 = 14h.
    const std::vector<Row> rows = {
        {"EUI64 only", true, false, hex("00 80 00 14") + text("0025_385A_0102_0301."),
         hex("00 83 00 68") + NAA_FROM_EUI64 + hex("02010020") + VENDOR + MODEL16 + text("0025385A") + NAME_EUI64 +
             EUI64_DESIGNATOR},
        {"NGUID only", false, true, hex("00 80 00 28") + text("0025_385A_91B0_1122_3344_5566_7788_9901."),
         hex("00 83 00 70") + hex("02010030") + VENDOR + MODEL16 + text("0025385A91B0112233445566") + NAME_NGUID +
             NGUID_DESIGNATOR},
        {"both", true, true, hex("00 80 00 28") + text("0025_385A_91B0_1122_3344_5566_7788_9901."),
         hex("00 83 00 B4") + NAA_FROM_EUI64 + hex("02010030") + VENDOR + MODEL16 + text("0025385A91B0112233445566") +
             NAME_NGUID + NAME_EUI64 + NGUID_DESIGNATOR + EUI64_DESIGNATOR},
        {"neither", false, false, hex("00 80 00 1E") + SERIAL20 + text("_00000001."),
         hex("00 83 00 97") +
             // NAA 6 of VID and serial with the namespace; NAA 3 of VID and serial.
             hex("01030010 61B36534 94D4E564 D4530303 00000001") + hex("01030008 31B36534 94D4E501") + hex("0201002B") +
             VENDOR + MODEL16 + text("1B36") + text("SIMNVME") + text("00000001") + hex("03080044") + text("1B36") +
             MODEL40 + text("0001") + SERIAL20},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_With_Identifiers(row.eui64, row.nguid);
        EXPECT_EQ(row.serial, slice(vpd(0x80), 0, row.serial.size()));
        const std::vector<uint8_t> page = vpd(0x83);
        EXPECT_EQ(row.identification, slice(page, 0, row.identification.size()));
        // The longest page is 4 + 180 = 184 bytes, well inside the 255 read, so there is always a
        // filled byte after it.
        EXPECT_EQ(0xEE, page[row.identification.size()]) << "nothing past the page";
        EXPECT_EQ(0u, nvme_Commands());
    }
}

// A data length of 4 takes the header of any page.
TEST_F(SntlInquiry, AShortBufferTakesTheHeader)
{
    for (uint8_t page : {0x00, 0x80, 0x83, 0x86, 0xB0, 0xB1, 0xB2})
    {
        SCOPED_TRACE(int(page));
        std::vector<uint8_t> data(4);
        // The CDB allows 255 bytes but the buffer holds 4, so the buffer sets the limit.
        EXPECT_EQ(SUCCESS, translate({0x12, 0x01, page, 0, 255, 0}, &data));
        EXPECT_EQ(page, data[1]);
    }
}

// DPC bits 2:0 are the types the namespace can be formatted with; the location bits 4:3 do not
// change them.
TEST_F(SntlInquiry, ExtendedInquiryProtectionTypesAndCapabilities)
{
    struct Row
    {
        uint8_t dpc;
        uint8_t dps;
        uint8_t byte4;
    };
    // Byte 4 is 80h plus the protection type code in bits 5:3. That code is not the DPC mask
    // itself: types 1 and 2 (DPC 3) give code 1, hence 88h, and types 1 and 3 (DPC 5) give code 3,
    // hence 98h. No protection and type 1 alone both give code 0. With protection on, the three
    // check bits add 7, so 98h becomes 9Fh.
    const std::
        vector<Row>
            rows =
                {
                    {0x00, 0, 0x80}, {0x01, 0, 0x80}, {0x02, 0, 0x90}, {0x03, 0, 0x88},
                    {0x04, 0, 0xA0}, {0x05, 0, 0x98}, {0x06, 0, 0xA8}, {0x07, 0, 0xB8},
                    {0x1F, 0, 0xB8}, {0x19, 0, 0x80}, {0x1D, 1, 0x9F}, // types 1 and 3, protection on: the three checks too
                };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "DPC " << std::hex << int(row.dpc));
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.namespaces[0].protectionCapabilities = row.dpc;
        config.namespaces[0].protectionSettings = row.dps;
        open_Identified(config);
        const std::vector<uint8_t> page = vpd(0x86);
        // The page length 3Ch is 60, so the page is 64 bytes with its header: the 8 checked one by
        // one and the 56 zeros.
        EXPECT_EQ(hex("00 86 00 3C"), slice(page, 0, 4));
        EXPECT_EQ(row.byte4, page[4]);
        // Write uncorrectable (ONCS bit 1) and a volatile write cache: WU_SUP, CRD_SUP, V_SUP.
        EXPECT_EQ(hex("20 0D 01"), slice(page, 5, 3));
        EXPECT_EQ(std::vector<uint8_t>(56, 0), slice(page, 8, 56));
        std::vector<uint8_t> standard(96);
        EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 96, 0}, &standard));
        // Standard data shows protection that is switched on, not the mere ability to format with
        // it.
        EXPECT_EQ(row.dps ? 0x01 : 0x00, standard[5]);
    }
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.oncs = 0x0000;
    config.vwc = 0x00;
    open_Identified(config);
    // Both sources are off now, so the 0Dh seen above falls to 0.
    EXPECT_EQ(0x00, vpd(0x86)[6]);
}

TEST_F(SntlInquiry, BlockLimitsAndProvisioning)
{
    struct Row
    {
        uint8_t mdts;
        uint16_t oncs;
        uint8_t dlfeat;
        uint8_t nsfeat;
        std::vector<uint8_t> limits;       // bytes 8-27 of B0h
        std::vector<uint8_t> provisioning; // bytes 4-7 of B2h
    };
    // The maximum transfer is 2 to the power MDTS: 5 gives 20h, 7 gives 80h, and 0 means no limit
    // and gives FFFFFFFFh. The unmap limits depend on dataset management, ONCS bit 2. Without it
    // they are zero, and so is the provisioning page, even though the third row still sets the
    // thin provisioning feature. The 04h in 84h says unmapped blocks read as zeros, which only
    // DLFEAT 1 promises.
    const std::vector<Row> rows = {
        {5, 0x009F, 0x01, 0x01, hex("00000020 00000080 00000000 FFFFFFFF 00000100"), hex("00 84 02 00")},
        {0, 0x009F, 0x02, 0x00, hex("FFFFFFFF 00000080 00000000 FFFFFFFF 00000100"), hex("00 80 01 00")},
        {7, 0x0000, 0x01, 0x01, hex("00000080 00000080 00000000 00000000 00000000"), hex("00 00 00 00")},
    };
    for (const Row& row : rows)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.mdts = row.mdts;
        config.oncs = row.oncs;
        config.namespaces[0].deallocateFeatures = row.dlfeat;
        config.namespaces[0].features = row.nsfeat;
        open_Identified(config);
        const std::vector<uint8_t> limits = vpd(0xB0);
        EXPECT_EQ(hex("00 B0 00 3C"), slice(limits, 0, 4));
        EXPECT_EQ(row.limits, slice(limits, 8, 20));
        const std::vector<uint8_t> provisioning = vpd(0xB2);
        EXPECT_EQ(hex("00 B2 00 04") + row.provisioning, slice(provisioning, 0, 8));
    }
}

TEST_F(SntlInquiry, RotationRateFromTheRotationalMediaLog)
{
    EXPECT_EQ(hex("00 B1 00 3C 00 01 00 00"), slice(vpd(0xB1), 0, 8)) << "no endurance groups: non-rotating";
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();

    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    // Three conditions lead to the media log: LPA bit 5 for the list of supported logs, CTRATT bit
    // 4 for endurance groups, and a namespace that belongs to a group.
    config.lpa = 0x26; // supported log pages log
    config.ctratt = 0x10;
    config.namespaces[0].enduranceGroupId = 3;
    config.rotationalMedia.present = true;
    config.rotationalMedia.rotationRate = 7200;
    open_Identified(config);
    // 7200 is 1C20h, in bytes 4 and 5, where 0001h stands for non-rotating.
    EXPECT_EQ(hex("00 B1 00 3C 1C 20 00 00"), slice(vpd(0xB1), 0, 8));
    const std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(2u, commands.size()) << log_Text();
    // The list of supported logs is read first, and log 16h only once the list shows it.
    EXPECT_EQ(0x00u, commands[0].nvme.cdw[10] & 0xFF);
    EXPECT_EQ(0x16u, commands[1].nvme.cdw[10] & 0xFF);
    EXPECT_EQ(3u, commands[1].nvme.cdw[11] >> 16) << "the namespace's endurance group";

    // The log listed, but the namespace in no endurance group: nothing is read.
    config.namespaces[0].enduranceGroupId = 0;
    open_Identified(config);
    EXPECT_EQ(hex("00 01"), slice(vpd(0xB1), 4, 2));
    EXPECT_EQ(0u, nvme_Commands());

    // A failing log read is hidden behind the non-rotating answer.
    config.namespaces[0].enduranceGroupId = 3;
    open_Identified(config);
    // The fault answers the first Get Log Page, which is the read of the list. The vpd helper
    // still expects success and no sense.
    nvme->faults().add(SimNvmeFault::on_Admin(0x02).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_EQ(hex("00 01"), slice(vpd(0xB1), 4, 2));
}

TEST_F(SntlInquiry, RefusedFields)
{
    std::vector<uint8_t> data(96);
    // In 0x81 the EVPD bit is valid and page 0 exists, so the reserved bit is the sole reason to
    // refuse. A page code is reported as a whole at bit 7 of byte 2, whether the page is unknown
    // or EVPD is missing.
    expect_Cdb_Refusals(
        {
            {"CMDDT", {0x12, 0x02, 0, 0, 96, 0}, 1, 1},
            {"reserved bit 7", {0x12, 0x81, 0x00, 0, 96, 0}, 1, 7},
            {"an unknown VPD page", {0x12, 0x01, 0x89, 0, 96, 0}, 2, 7},
            {"a page without EVPD", {0x12, 0x00, 0x80, 0, 96, 0}, 2, 7},
        },
        &data);
}
