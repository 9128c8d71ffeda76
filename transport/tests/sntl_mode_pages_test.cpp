// MODE SENSE and MODE SELECT through the translator: headers, block descriptors (a count of
// blocks, not the last LBA), the mode pages, and the caching page as the volatile write cache.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// The last LBA is therefore 000F423Fh, the value that MODE SELECT must refuse in a block
// descriptor.
constexpr uint64_t BLOCKS = 1000000; // 000F4240h

// These tests send MODE SENSE and MODE SELECT in their 6 and 10 byte forms to a simulated NVMe
// controller and check the bytes, the sense data and the NVMe commands that result. Setup opens a
// namespace of known size, and tests that need other capabilities reopen it with a changed
// configuration. Features are also set and read directly, past the translator, so that a page can
// be compared with the controller's real state. Those direct calls are NVMe commands too, so the
// log is cleared after them and before commands are counted.
class SntlModePages : public SntlSimFixture
{
  protected:
    void SetUp() override
    {
        open_With([](SimNvmeControllerConfig&) {});
    }

    void open_With(const std::function<void(SimNvmeControllerConfig&)>& change)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.namespaces[0].size = BLOCKS;
        config.namespaces[0].features = 0x04; // DULBE can be set
        // Applied last, so a caller can override the size and features set just above.
        change(config);
        open_Identified(config);
    }

    // The buffer stays at 255 bytes whatever allocation length is sent, so a short length can be
    // seen to leave the rest at EEh. The top two bits of pageByte are the page control: 00h
    // current, 40h changeable, 80h default, C0h saved.
    std::vector<uint8_t> sense_6(uint8_t pageByte, uint8_t subpage = 0, uint8_t byte1 = 0, uint8_t length = 255)
    {
        std::vector<uint8_t> data(255, 0xEE);
        result = translate({0x1A, byte1, pageByte, subpage, length, 0}, &data);
        return data;
    }
    std::vector<uint8_t> sense_10(uint8_t pageByte, uint8_t subpage = 0, uint8_t byte1 = 0)
    {
        std::vector<uint8_t> data(255, 0xEE);
        result = translate({0x5A, byte1, pageByte, subpage, 0, 0, 0, 0, 255, 0}, &data);
        return data;
    }
    // Byte 1 defaults to 10h, the PF bit, without which the command is refused. The list length is
    // cast to one byte, so a list must stay within 255 bytes.
    eReturnValues select_6(std::vector<uint8_t> list, uint8_t byte1 = 0x10)
    {
        return translate({0x15, byte1, 0, 0, static_cast<uint8_t>(list.size()), 0}, &list, XFER_DATA_OUT);
    }
    eReturnValues select_10(std::vector<uint8_t> list, uint8_t byte1 = 0x10)
    {
        return translate({0x55, byte1, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(list.size()), 0}, &list, XFER_DATA_OUT);
    }
    // Reads the feature straight from the controller, so a wrong MODE SENSE cannot hide a wrong
    // MODE SELECT. It sends a command of its own: check only_Command() before calling it, not
    // after.
    bool cache_Enabled()
    {
        nvmeGetFeaturesOptions options = {};
        options.featureIdentifier = 0x06;
        EXPECT_EQ(SUCCESS, nvme_Get_Features(&device, &options));
        return (options.featureValue & 1) != 0;
    }
    // With nsid 0 the feature is set for the controller, and save applies. Any other nsid just
    // selects the namespace call, which is given neither the number nor save. A failed assertion
    // here ends this helper, not the test that called it.
    void set_Feature(uint8_t id, uint32_t value, bool save = false, uint32_t nsid = 0)
    {
        if (nsid == 0)
        {
            nvmeSetFeaturesOptions options = {};
            options.featureIdentifier = id;
            options.featureValue = value;
            options.saveFeature = save ? 1 : 0;
            ASSERT_EQ(SUCCESS, nvme_Set_Features(&device, &options));
            return;
        }
        ASSERT_EQ(SUCCESS, sntl_Set_Namespace_Feature(&device, id, value));
    }
    static std::vector<uint8_t> caching(bool wce)
    {
        // 12h counts the 18 bytes after the two header bytes, 20 in all. WCE is bit 2 of page byte
        // 2.
        return hex("08 12") + std::vector<uint8_t>{static_cast<uint8_t>(wce ? 0x04 : 0x00)} +
               std::vector<uint8_t>(17, 0);
    }
    eReturnValues result = UNKNOWN;
};

// Four bytes of block count, one byte of zero, three bytes of block length (200h = 512).
const std::vector<uint8_t> SHORT_DESCRIPTOR = hex("000F4240 00 000200");
// Eight bytes of block count, four of zero, four of block length.
const std::vector<uint8_t> LONG_DESCRIPTOR = hex("00000000000F4240 00000000 00000200");
} // namespace

TEST_F(SntlModePages, HeadersAndBlockDescriptors)
{
    std::vector<uint8_t> data = sense_6(0x08);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    // The mode data length leaves out its own byte: 3 + 8 + 20 = 31, or 1Fh.
    EXPECT_EQ(hex("1F 00 10 08") + SHORT_DESCRIPTOR + caching(true), slice(data, 0, 32));
    EXPECT_EQ(0xEE, data[32]);

    data = sense_10(0x08, 0, 0x10); // LLBAA
    // The 10 byte header has a two-byte length that leaves itself out: 6 + 16 + 20 = 42, or 2Ah.
    // The 01 in byte 4 says that the descriptor is the long one.
    EXPECT_EQ(hex("002A 00 10 01 00 0010") + LONG_DESCRIPTOR + caching(true), slice(data, 0, 44));
    data = sense_10(0x08);
    EXPECT_EQ(hex("0022 00 10 00 00 0008") + SHORT_DESCRIPTOR + caching(true), slice(data, 0, 36));
    data = sense_10(0x08, 0, 0x08); // DBD
    // Without descriptors the descriptor length is 0 and the page follows the header at once: 6 +
    // 20 = 26, or 1Ah.
    EXPECT_EQ(hex("001A 00 10 00 00 0000") + caching(true), slice(data, 0, 28));
    data = sense_6(0x08, 0, 0x08);
    EXPECT_EQ(hex("17 00 10 00") + caching(true), slice(data, 0, 24));

    // The header alone, still counting the whole answer.
    data = sense_6(0x08, 0, 0, 4);
    EXPECT_EQ(hex("1F 00 10 08"), slice(data, 0, 4));
    EXPECT_EQ(0xEE, data[4]);
}

// A namespace beyond 32 bits of blocks gives FFFFFFFFh in a short descriptor.
TEST_F(SntlModePages, ShortDescriptorOfALargeNamespace)
{
    open_With([](SimNvmeControllerConfig& config) { config.namespaces[0].size = 0x100000000ULL; });
    EXPECT_EQ(hex("FFFFFFFF 00 000200"), slice(sense_6(0x1C), 4, 8));
    EXPECT_EQ(hex("0000000100000000"), slice(sense_10(0x1C, 0, 0x10), 8, 8));
    uint8_t descriptor[16] = {};
    // The function takes the last LBA and writes the count, one more: FFFFFFFEh gives FFFFFFFFh,
    // which is also the value for a namespace too large for the field.
    fill_Mode_Data_Block_Descriptor(descriptor, false, 0xFFFFFFFEULL, 4096);
    EXPECT_EQ(hex("FFFFFFFF 00 001000"), std::vector<uint8_t>(descriptor, descriptor + 8));
    fill_Mode_Data_Block_Descriptor(descriptor, false, 0xFFFFFFFDULL, 512);
    EXPECT_EQ(hex("FFFFFFFE 00 000200"), std::vector<uint8_t>(descriptor, descriptor + 8));
    // Adding one to the largest LBA would wrap the count to 0, so it stays at all FFh.
    fill_Mode_Data_Block_Descriptor(descriptor, true, UINT64_MAX, 512);
    EXPECT_EQ(hex("FFFFFFFFFFFFFFFF 00000000 00000200"), std::vector<uint8_t>(descriptor, descriptor + 16));
    fill_Mode_Data_Block_Descriptor(nullptr, true, 1, 512); // no crash
}

TEST_F(SntlModePages, FixedPages)
{
    struct Row
    {
        uint8_t pageByte;
        uint8_t subpage;
        std::vector<uint8_t> page;
    };
    // 4Ah has two meanings here: in the request it is page 0Ah with the changeable values asked
    // for, in the answer it is page 0Ah with the subpage format bit.
    const std::vector<Row> rows = {
        {0x0A, 0x00, hex("0A 0A 02 12 00 C0 00 00 FF FF 00 00")},
        {0x4A, 0x00, hex("0A 0A 00 00 00 00 00 00 00 00 00 00")},
        {0x0A, 0x01, hex("4A 01 00 1C 00 00 FC") + std::vector<uint8_t>(25, 0)},
        {0x4A, 0x01, hex("4A 01 00 1C") + std::vector<uint8_t>(28, 0)},
        {0x1A, 0x00, hex("1A 26") + std::vector<uint8_t>(38, 0)},
        {0x5A, 0x00, hex("1A 26") + std::vector<uint8_t>(38, 0)},
        {0x1C, 0x00, hex("1C 0A") + std::vector<uint8_t>(10, 0)},
        {0xDC, 0x00, hex("1C 0A") + std::vector<uint8_t>(10, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << int(row.pageByte) << "/" << int(row.subpage));
        const std::vector<uint8_t> data = sense_6(row.pageByte, row.subpage, 0x08);
        EXPECT_EQ(SUCCESS, result);
        // Descriptors are disabled, so the length byte is the page plus the three header bytes
        // after it.
        EXPECT_EQ(row.page.size() + 3, data[0]);
        EXPECT_EQ(row.page, slice(data, 4, row.page.size()));
    }
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
    // D_SENSE tells the format the answers come in.
    device.driveInfo.ataLogFlags.descriptorSense = true;
    // Byte 6 is byte 2 of the page, after the four header bytes. D_SENSE is its bit 2, turning 02h
    // into 06h.
    EXPECT_EQ(0x06, sense_6(0x0A, 0, 0x08)[6]);
}

// The recovery time limit is TLER (dword 0 bits 15:0, 100 ms units): DULBE does not count.
TEST_F(SntlModePages, ReadWriteErrorRecoveryFromTheErrorRecoveryFeature)
{
    struct Row
    {
        uint32_t feature;
        std::vector<uint8_t> limit;
    };
    // 10 x 100 ms = 1000 (3E8h). 655 gives 65500 (FFDCh), the last that fits 16 bits; 656 would be
    // 65600 and is held at FFFFh. 0001000Ah has DULBE set in bit 16 and must read the same as 10.
    const std::vector<Row> rows = {{0, hex("0000")},   {10, hex("03E8")},  {0x0001000A, hex("03E8")},
                                   {655, hex("FFDC")}, {656, hex("FFFF")}, {0xFFFF, hex("FFFF")}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.feature);
        set_Feature(0x05, row.feature, false, 1);
        // Setting the feature was itself a command, and only_Command() below has to find just the
        // read.
        sim->machine().log().clear();
        const std::vector<uint8_t> data = sense_6(0x01, 0, 0x08);
        EXPECT_EQ(SUCCESS, result);
        EXPECT_EQ(hex("01 0A C0 00 00 00 00 00 00 00") + row.limit, slice(data, 4, 12));
        const SimCommandRecord command = only_Command();
        EXPECT_EQ(0x05u, command.nvme.cdw[10]);
        EXPECT_EQ(1u, command.nvme.nsid()) << "the namespace's own setting";
    }
    sim->machine().log().clear();
    EXPECT_EQ(hex("01 0A 00 00 00 00 00 00 00 00 FF FF"), slice(sense_6(0x41, 0, 0x08), 4, 12));
    EXPECT_EQ(0u, nvme_Commands()) << "the changeable mask asks nothing";
}

TEST_F(SntlModePages, CachingPageFollowsTheVolatileWriteCache)
{
    EXPECT_EQ(caching(true), slice(sense_6(0x08, 0, 0x08), 4, 20));
    set_Feature(0x06, 0);
    EXPECT_EQ(caching(false), slice(sense_6(0x08, 0, 0x08), 4, 20));
    EXPECT_EQ(caching(true), slice(sense_6(0x48, 0, 0x08), 4, 20)) << "changeable";

    // Saved and default values where the controller keeps them (ONCS bit 4): select 2 and 1.
    set_Feature(0x06, 0, true);
    set_Feature(0x06, 1);
    sim->machine().log().clear();
    EXPECT_EQ(caching(false), slice(sense_6(0xC8, 0, 0x08), 4, 20));
    // The select field is bits 10:8 of dword 10, above the feature number 06h: 2 gives 206h for
    // saved, 1 gives 106h for default.
    EXPECT_EQ(0x206u, only_Command().nvme.cdw[10]);
    sim->machine().log().clear();
    EXPECT_EQ(caching(true), slice(sense_6(0x88, 0, 0x08), 4, 20));
    // The default and the current value are both 1 at this point, so the dword is what proves
    // which one was asked for.
    EXPECT_EQ(0x106u, only_Command().nvme.cdw[10]);
    // Without saved values: the current one for every page control.
    open_With([](SimNvmeControllerConfig& config) { config.oncs = 0x008F; });
    EXPECT_EQ(caching(true), slice(sense_6(0xC8, 0, 0x08), 4, 20));
    EXPECT_EQ(0x006u, only_Command().nvme.cdw[10]);

    // No cache: WCE 0, nothing changeable, nothing asked.
    open_With([](SimNvmeControllerConfig& config) { config.vwc = 0x00; });
    EXPECT_EQ(caching(false), slice(sense_6(0x08, 0, 0x08), 4, 20));
    EXPECT_EQ(caching(false), slice(sense_6(0x48, 0, 0x08), 4, 20));
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlModePages, ModeSenseRefusals)
{
    std::vector<uint8_t> data(255);
    // The two numbers after each CDB are the byte and bit of the refused field. LLBAA exists in
    // the 10 byte command alone, so the same bit is refused in the 6 byte one.
    expect_Cdb_Refusals(
        {
            {"(10) byte 1 bit 0", {0x5A, 0x01, 0x08, 0, 0, 0, 0, 0, 255, 0}, 1, 0},
            {"(6) LLBAA", {0x1A, 0x10, 0x08, 0, 255, 0}, 1, 4},
            {"(10) byte 5", {0x5A, 0x00, 0x08, 0, 0, 0x02, 0, 0, 255, 0}, 5, 1},
            {"all pages", {0x1A, 0x00, 0x3F, 0, 255, 0}, 2, 5},
            {"a page not offered", {0x1A, 0x00, 0x19, 0, 255, 0}, 2, 5},
            {"a subpage not offered", {0x1A, 0x00, 0x08, 0x01, 255, 0}, 2, 5},
        },
        &data);
    // Opcode 0Ah is Get Features. When the read fails the command must fail too, not return a page
    // with a made-up WCE.
    nvme->faults().add(SimNvmeFault::on_Admin(0x0A).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_NE(SUCCESS, translate({0x1A, 0x08, 0x08, 0, 255, 0}, &data));
    expect_Sense(0x04, 0x44, 0x00);
}

TEST_F(SntlModePages, ModeSelectTurnsTheCacheOffAndOn)
{
    const std::vector<uint8_t> header6 = hex("00 00 00 00");
    EXPECT_EQ(SUCCESS, select_6(header6 + caching(false)));
    expect_No_Sense();
    EXPECT_FALSE(cache_Enabled());
    sim->machine().log().clear();
    // Byte 1 of 11h is PF with SP. The request to save is accepted, yet bit 31 of dword 10, the
    // save bit, stays clear.
    EXPECT_EQ(SUCCESS, select_10(hex("0000 00 00 00 00 0000") + caching(true), 0x11)); // SP too
    EXPECT_EQ(0x00000006u, only_Command().nvme.cdw[10]) << "saved values are not set";
    EXPECT_EQ(1u, only_Command().nvme.cdw[11]);
    EXPECT_TRUE(cache_Enabled());
    // Descriptors restating the current format: the number of blocks.
    EXPECT_EQ(SUCCESS, select_6(hex("00 00 00 08") + SHORT_DESCRIPTOR + caching(false)));
    EXPECT_FALSE(cache_Enabled());
    // Byte 4 of 01h announces the long descriptor, so the length must be 10h.
    EXPECT_EQ(SUCCESS, select_10(hex("0000 00 00 01 00 0010") + LONG_DESCRIPTOR + caching(true)));
    EXPECT_TRUE(cache_Enabled());
    // Nothing to do.
    sim->machine().log().clear();
    // A parameter list length of 0 is not an error: no data is transferred and the cache stays as
    // it is.
    EXPECT_EQ(SUCCESS, translate({0x15, 0x10, 0, 0, 0, 0}));
    EXPECT_EQ(0u, nvme_Commands());
    // A drive that fails the change.
    nvme->faults().add(SimNvmeFault::on_Admin(0x09).status(SimNvmeStatus::INVALID_FIELD).once());
    EXPECT_EQ(FAILURE, select_6(header6 + caching(false)));
    expect_Sense(0x05, 0x24, 0x00);
}

TEST_F(SntlModePages, ModeSelectRefusals)
{
    const std::vector<uint8_t> header6 = hex("00 00 00 00");
    const std::vector<uint8_t> header6WithDescriptor = hex("00 00 00 08");
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        std::vector<uint8_t> list;
        SntlRefusal refusal;
    };
    // Each of these three lists starts as a valid caching page and has one byte spoiled, so the
    // refusal can be due to that byte alone.
    std::vector<uint8_t> rcd = caching(false);
    rcd[2] = 0x01;
    std::vector<uint8_t> byte5 = caching(true);
    byte5[5] = 0x20;
    std::vector<uint8_t> length10 = caching(true);
    length10[1] = 0x10;
    // A refusal holds the additional sense code, whether the pointer is into the CDB (true) or the
    // parameter list (false), and the byte and bit. List positions count from the start of the
    // list: without a descriptor the page begins at byte 4, so RCD in page byte 2 is reported at
    // 6. Code 24h is a bad CDB field, 26h a bad list field and 1Ah a wrong list length.
    const std::vector<Row> rows = {
        {"PF clear", {0x15, 0x00, 0, 0, 24, 0}, header6 + caching(true), {0x24, true, 1, 4}},
        {"byte 1 bit 3", {0x15, 0x18, 0, 0, 24, 0}, header6 + caching(true), {0x24, true, 1, 3}},
        {"(10) byte 4",
         {0x55, 0x10, 0, 0, 0x01, 0, 0, 0, 28, 0},
         hex("0000 00 00 00 00 0000") + caching(true),
         {0x24, true, 4, 0}},
        {"medium type", {0x15, 0x10, 0, 0, 24, 0}, hex("00 01 00 00") + caching(true), {0x26, false, 1, 7}},
        {"device-specific bits", {0x15, 0x10, 0, 0, 24, 0}, hex("00 00 10 00") + caching(true), {0x26, false, 2, 4}},
        {"a page not changeable",
         {0x15, 0x10, 0, 0, 16, 0},
         header6 + hex("01 0A") + std::vector<uint8_t>(10, 0),
         {0x26, false, 4, 5}},
        {"the last LBA where the count of blocks belongs",
         {0x15, 0x10, 0, 0, 32, 0},
         header6WithDescriptor + hex("000F423F 00 000200") + caching(true),
         {0x26, false, 4, 7}},
        {"another block length",
         {0x15, 0x10, 0, 0, 32, 0},
         header6WithDescriptor + hex("000F4240 00 001000") + caching(true),
         {0x26, false, 9, 7}},
        {"descriptor byte 4",
         {0x15, 0x10, 0, 0, 32, 0},
         header6WithDescriptor + hex("000F4240 02 000200") + caching(true),
         {0x26, false, 8, 1}},
        {"a descriptor length of 16 for a short descriptor",
         {0x15, 0x10, 0, 0, 40, 0},
         hex("00 00 00 10") + LONG_DESCRIPTOR + caching(true),
         {0x26, false, 3, 7}},
        {"RCD", {0x15, 0x10, 0, 0, 24, 0}, header6 + rcd, {0x26, false, 6, 0}},
        {"byte 5 of the page", {0x15, 0x10, 0, 0, 24, 0}, header6 + byte5, {0x26, false, 9, 5}},
        {"a page length other than 12h", {0x15, 0x10, 0, 0, 24, 0}, header6 + length10, {0x26, false, 5, 7}},
        {"caching subpage",
         {0x55, 0x10, 0, 0, 0, 0, 0, 0, 32, 0},
         hex("0000 00 00 00 00 0000 48 01 0014") + std::vector<uint8_t>(20, 0),
         {0x26, false, 9, 7}},
        // Nothing past the parameter data is read.
        {"a list longer than the buffer", {0x15, 0x10, 0, 0, 40, 0}, header6 + caching(true), {0x1A, true, 4, 7}},
        {"a page cut short", {0x15, 0x10, 0, 0, 14, 0}, header6 + slice(caching(true), 0, 10), {0x1A, true, 4, 7}},
        {"a header cut short", {0x55, 0x10, 0, 0, 0, 0, 0, 0, 6, 0}, hex("0000 00 00 00 00"), {0x1A, true, 7, 7}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> list = row.list;
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(row.cdb, &list, XFER_DATA_OUT));
        expect_Refusal(row.refusal);
    }
    // Every list was refused before anything was sent, so a refused MODE SELECT leaves the drive
    // unchanged.
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();

    // Without a cache only WCE 0 is taken, and nothing is sent for it.
    open_With([](SimNvmeControllerConfig& config) { config.vwc = 0x00; });
    EXPECT_EQ(SUCCESS, select_6(header6 + caching(false)));
    EXPECT_EQ(NOT_SUPPORTED, select_6(header6 + caching(true)));
    // Byte 6, bit 2 is WCE: four header bytes plus page byte 2.
    expect_Parameter_Refusal(6, 2);
    EXPECT_EQ(0u, nvme_Commands());
}
