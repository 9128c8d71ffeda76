// The mode page tools against the simulated SCSI disk: names, returning pages to their defaults
// (one page, every page, by RTD with the 6-byte fallback), writing a caller's page within both
// buffers, and the framed dumps, which stay inside the data read.
#include <cstring>

#include "features_sim_fixture.h"
#include "operations.h"

namespace
{
constexpr uint8_t MODE_SELECT_6 = 0x15;
constexpr uint8_t MODE_SELECT_10 = 0x55;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class ModePageToolsTest : public FeaturesSimFixture
{
};

// A name of "keep" means that the function must leave the caller's buffer as it was.
struct NameCase
{
    uint8_t type;
    uint8_t page;
    uint8_t subpage;
    const char* name;
};

TEST(ModePageNames, ByPageSubpageAndDeviceType)
{
    // The same page can have different names by device type: 1Ch differs between types 00h, 01h
    // and 05h. Where a subpage number is part of the name it is printed in decimal, so FFh becomes
    // 255.
    const NameCase cases[] = {
        {0x00, 0x0A, 0xF1, "PATA Control"},
        {0x05, 0x0A, 0xF1, "PATA Control"},
        {0x01, 0x1C, 0x00, "Informational Exceptions Control (Tape)"},
        {0x00, 0x1C, 0x00, "Informational Exceptions Control"},
        {0x05, 0x1C, 0x00, "Fault/Failure Reporting"},
        {0x18, 0x1C, 0x00, "keep"}, // not listed for this type
        {0x00, 0x18, 0x02, "Protocol Specific Logical Unit - 2"},
        {0x00, 0x19, 0xFF, "Protocol Specific Port - 255"},
        {0x00, 0x16, 0x10, "Extended Device Type Specific - 16"},
        {0x05, 0x03, 0x00, "MRW CD-RW"},
        {0x14, 0x03, 0x00, "Format Device"},
        {0x00, 0x0E, 0x02, "DT Devuce Primary Port"},
        {0x00, 0x30, 0x00, "keep"},
        {0x00, 0x08, 0x01, "keep"},
    };
    for (const NameCase& c : cases)
    {
        // Eight bytes more than a name may use serve as a guard area. They are filled with '#'
        // before "keep" is copied in, so an overrun changes them.
        char name[SCSI_MP_NAME_LENGTH + 8];
        memset(name, '#', sizeof(name));
        strcpy(name, "keep");
        get_SCSI_MP_Name(c.type, c.page, c.subpage, name);
        // The casts to int make the stream print numbers; a uint8_t would be printed as a
        // character.
        EXPECT_STREQ(c.name, name) << std::hex << int(c.page) << "/" << int(c.subpage);
        // Nothing is written past the 40-byte name.
        for (size_t i = SCSI_MP_NAME_LENGTH; i < sizeof(name); ++i)
            EXPECT_EQ('#', name[i]);
    }
}

TEST_F(ModePageToolsTest, OnePageReturnsToItsDefaults)
{
    open_Scsi();
    // Write cache is on by default, so turning it off makes the return to the defaults visible.
    ASSERT_EQ(SUCCESS, set_Write_Cache(device.get(), false));
    ASSERT_FALSE(scsi->disk().write_Cache_Enabled());
    EXPECT_EQ(SUCCESS, scsi_Update_Mode_Page(device.get(), 0x08, 0x00, UPDATE_SCSI_MP_RESET_TO_DEFAULT));
    EXPECT_TRUE(scsi->disk().write_Cache_Enabled());
    // A page the drive lacks.
    EXPECT_EQ(NOT_SUPPORTED, scsi_Update_Mode_Page(device.get(), 0x30, 0x00, UPDATE_SCSI_MP_RESET_TO_DEFAULT));
}

TEST_F(ModePageToolsTest, EveryPageOneByOneWithoutRtd)
{
    open_Scsi();
    ASSERT_EQ(SUCCESS, set_Write_Cache(device.get(), false));
    // Drops the MODE SELECT sent by set_Write_Cache, which would otherwise be counted below.
    clear_Sent();
    // Page 3Fh stands for all pages and subpage 00h leaves out the subpages, so one select is
    // expected for each page listed below.
    EXPECT_EQ(SUCCESS, scsi_Update_Mode_Page(device.get(), 0x3F, 0x00, UPDATE_SCSI_MP_RESET_TO_DEFAULT));
    EXPECT_TRUE(scsi->disk().write_Cache_Enabled());
    // The disk's subpage-0 pages: 01h, 08h, 0Ah, 1Ah, 1Ch.
    const std::vector<SimCommandRecord> selects = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
    EXPECT_EQ(5u, selects.size());
    for (const SimCommandRecord& select : selects)
        EXPECT_EQ(0, select.cdb[1] & 0x02) << "no RTD";
}

TEST_F(ModePageToolsTest, RtdFallsBackToModeSelect6)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // VPD page 86h is where a SCSI device reports its support for RTD, so the setting below needs
    // this page to be readable.
    config.vpdPages.push_back(0x86);
    config.revertToDefaultsSupported = true;
    config.unsupportedOpcodes.insert(MODE_SELECT_10);
    open_Scsi(config);
    ASSERT_TRUE(scsi_MP_Reset_To_Defaults_Supported(device.get()));
    EXPECT_EQ(SUCCESS, scsi_Update_Mode_Page(device.get(), 0x3F, 0xFF, UPDATE_SCSI_MP_RESET_TO_DEFAULT));
    // One MODE SELECT (10) was tried and refused before the 6-byte form went out; the refusal must
    // not end the operation.
    ASSERT_EQ(1u, FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).size());
    const std::vector<SimCommandRecord> six = FeaturesSimFixture::scsi_Sent(MODE_SELECT_6);
    ASSERT_EQ(1u, six.size());
    // 13h is PF (10h) + RTD (02h) + SP (01h).
    EXPECT_EQ(0x13, six[0].cdb[1]) << "PF, RTD, SP";
    // The parameter list length is 0, since with RTD the drive restores its own values and no page
    // data is sent.
    EXPECT_EQ(0, six[0].cdb[4]);
}

TEST_F(ModePageToolsTest, CallersPageIsCopiedWithinBothBuffers)
{
    open_Scsi();
    // The page as the disk holds it, used below to build a valid longer buffer.
    const std::vector<uint8_t> before = scsi->disk().mode_Page(0x08, 0);
    // Two bytes of the caller: only the header's bytes, the page keeps the rest.
    uint8_t two[2] = {0x08, 0x12};
    EXPECT_EQ(SUCCESS, scsi_Set_Mode_Page(device.get(), two, 2, false));
    // The size of this select is the reference: the 600-byte buffer must produce data of the same
    // length.
    const std::vector<SimCommandRecord> first = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
    ASSERT_EQ(1u, first.size());
    // A caller's buffer far longer than the page: the select stays at the size read.
    std::vector<uint8_t> longer(600, 0);
    std::copy(before.begin(), before.end(), longer.begin());
    longer[0] = 0x08;
    longer[2] = 0x00; // WCE off
    clear_Sent();
    EXPECT_EQ(SUCCESS, scsi_Set_Mode_Page(device.get(), longer.data(), static_cast<uint16_t>(longer.size()), true));
    const std::vector<SimCommandRecord> second = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
    ASSERT_EQ(1u, second.size());
    EXPECT_EQ(first[0].dataOut.size(), second[0].dataOut.size());
    EXPECT_EQ(0x11, second[0].cdb[1]) << "PF and SP";
    EXPECT_FALSE(scsi->disk().write_Cache_Enabled());
    EXPECT_EQ(BAD_PARAMETER, scsi_Set_Mode_Page(device.get(), nullptr, 4, false));
    EXPECT_EQ(BAD_PARAMETER, scsi_Set_Mode_Page(device.get(), two, 0, false));
    // 48h is page 08h with the SPF bit (40h). The header then has four bytes with the subpage code
    // in the second, so a single byte cannot name the page.
    uint8_t spfOnly = 0x48;
    EXPECT_EQ(BAD_PARAMETER, scsi_Set_Mode_Page(device.get(), &spfOnly, 1, false));
}

TEST(ModePagePrint, FrameOfAPage)
{
    uint8_t control[] = {0x0A, 0x02, 0x04, 0x10};
    // A length byte of 0 means that the page holds no data, which is printed as "Not Supported."
    uint8_t missing[] = {0x30, 0x00};
    // A page whose length byte claims more than the caller gave: only the given bytes.
    uint8_t liar[] = {0x08, 0x40, 0x04, 0x00};
    const capturedOutput out;
    print_Mode_Page(0x00, control, sizeof(control), 0, false);
    print_Mode_Page(0x00, missing, sizeof(missing), 0, false);
    print_Mode_Page(0x00, liar, sizeof(liar), 2, false);
    // The frame is one character wider than its longest text line: " Page Ah Control" has 16 and
    // gives 17, while for page 30h " Current Values" has 15 and gives 16.
    EXPECT_EQ("\n=================\n Page Ah Control\n Current Values\n=================\n0A 02 04 10\n"
              "\n================\n Page 30h\n Current Values\n================\nNot Supported.\n"
              "\n=================\n Page 8h Caching\n Default Values\n=================\n08 40 04 00\n",
              out.standard());
}

TEST_F(ModePageToolsTest, ShowAllPrintsFourFrames)
{
    open_Scsi();
    const capturedOutput out;
    show_SCSI_Mode_Page_All(device.get(), 0x08, 0x00, false);
    const std::string text = out.standard();
    size_t at = 0;
    for (const char* label : {" Current Values", " Changable Values", " Default Values", " Saved Values"})
    {
        // Searching onwards from the previous match also checks the order of the four frames.
        at = text.find(std::string(" Page 8h Caching\n") + label, at);
        ASSERT_NE(std::string::npos, at) << label << "\n" << text;
    }
}

TEST_F(ModePageToolsTest, WalksStopAtThePageThatRunsPastTheData)
{
    open_Scsi();
    // The caching page's length byte claims far more than the page holds.
    std::vector<uint8_t> caching = scsi->disk().mode_Page(0x08, 0);
    // F0h claims 240 bytes. Page 01h comes before this page and 0Ah after it, so the walk should
    // show the first and stop here.
    caching[1] = 0xF0;
    scsi->disk().set_Mode_Page(0x08, 0, caching, true);
    const capturedOutput out;
    show_SCSI_Mode_Page(device.get(), 0x3F, 0x00, 0, false);
    const std::string text = out.standard();
    EXPECT_NE(std::string::npos, text.find(" Page 1h Read-Write Error Recovery")) << text;
    EXPECT_EQ(std::string::npos, text.find(" Page 8h")) << text;
    EXPECT_EQ(std::string::npos, text.find(" Page Ah")) << "nothing after the page that does not fit\n" << text;
    clear_Sent();
    // Ending the walk early still counts as SUCCESS.
    EXPECT_EQ(SUCCESS, scsi_Update_Mode_Page(device.get(), 0x3F, 0x00, UPDATE_SCSI_MP_SAVE_CURRENT));
    // The one select is for page 01h, the only page before the one that does not fit.
    EXPECT_EQ(1u, FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).size());
}
} // namespace
