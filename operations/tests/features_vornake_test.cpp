// The maker's other settings against the simulated drives: spread-spectrum clocking, the PHY
// speed command, the SAS JIT modes and power balance; every other drive refused unsent.
#include <cstring>

#include "features_sim_fixture.h"
#include "sim_maker_presets.h"
#include "vornake_operations.h"

namespace
{
// Opcode by which the JIT test picks the page write out of everything the disk received.
constexpr uint8_t MODE_SELECT_10 = 0x55;

class FeaturesVornakeTest : public FeaturesSimFixture
{
  protected:
    // Builds a throwaway simulated drive from the config and reads one word of its IDENTIFY data,
    // low byte first: word 206 lies at bytes 412 and 413.
    uint16_t identify_Word(const SimAtaDriveConfig& config, size_t word)
    {
        const std::vector<uint8_t> id = SimAtaDevice(config).identify_Data();
        return static_cast<uint16_t>(id[2 * word] | id[2 * word + 1] << 8);
    }
};

TEST_F(FeaturesVornakeTest, OtherMakersAreRefusedBeforeAnyCommand)
{
    open_Sata(sim_Ata_Drive_Config());
    // Messages have to be switched on for the text comparison below. The expected text has three
    // lines for seven refusals, so the power balance and JIT calls must stay silent.
    device->verbosity = VERBOSITY_DEFAULT;
    int state = 0;
    bool supported = false;
    jitModes modes;
    memset(&modes, 0, sizeof(modes));
    const capturedOutput out;
    EXPECT_EQ(NOT_SUPPORTED, set_SSC_Feature_SATA(device.get(), 1));
    EXPECT_EQ(NOT_SUPPORTED, get_SSC_Feature_SATA(device.get(), &state));
    EXPECT_EQ(NOT_SUPPORTED, set_phy_speed(device.get(), 1, true, 0));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Get_Power_Balance(device.get(), &supported, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Set_Power_Balance(device.get(), 1));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Get_JIT_Modes(device.get(), &modes));
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    EXPECT_EQ("Setting the SSC feature of a device is only available on Vornake Drives.\n"
              "Getting the SSC feature of a device is only available on Vornake Drives.\n"
              "Setting the PHY speed of a device is only available on Vornake Drives.\n",
              out.standard());

    // The same refusals on a SAS disk, since the maker has to be recognised on the SCSI path as
    // well.
    open_Scsi(sim_Sas_Disk_Config());
    EXPECT_EQ(NOT_SUPPORTED, vornake_Get_JIT_Modes(device.get(), &modes));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Set_JIT_Modes(device.get(), false, 1, false, false));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Get_Power_Balance(device.get(), &supported, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, set_SSC_Feature_SATA(device.get(), 1));
    EXPECT_TRUE(scsi_Sent().empty());
}

TEST_F(FeaturesVornakeTest, SpreadSpectrumClockingThroughSct)
{
    open_Sata(sim_Vornake_Ata_Drive_Config());
    int state = 0;
    EXPECT_EQ(SUCCESS, get_SSC_Feature_SATA(device.get(), &state));
    EXPECT_EQ(1, state);
    // State 2 differs from the 1 read at the start, so reading it back proves that the write
    // reached the drive.
    EXPECT_EQ(SUCCESS, set_SSC_Feature_SATA(device.get(), 2));
    EXPECT_EQ(SUCCESS, get_SSC_Feature_SATA(device.get(), &state));
    EXPECT_EQ(2, state);
    EXPECT_EQ(FAILURE, set_SSC_Feature_SATA(device.get(), 9)); // a state the drive refuses

    SimAtaDriveConfig noControl = sim_Vornake_Ata_Drive_Config();
    // Without SCT feature control the refusal has to come from the IDENTIFY data alone, which is
    // why the newly opened drive must have received nothing.
    noControl.sctFeatureControl = false;
    open_Sata(noControl);
    EXPECT_EQ(NOT_SUPPORTED, get_SSC_Feature_SATA(device.get(), &state));
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(FeaturesVornakeTest, SataPhySpeedCommandBlock)
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
    // Bit 4 is already set in the preset, so the refusal below comes from the missing bit 7 and
    // not from an empty word.
    EXPECT_NE(0, identify_Word(config, 206) & 0x0010);
    open_Sata(config);
    EXPECT_EQ(NOT_SUPPORTED, set_phy_speed(device.get(), 2, true, 0)) << "no PHY speed command in word 206";

    // ORs bit 7 into the preset's own word, because an override replaces the whole word and would
    // otherwise lose its other bits.
    config.identifyWords[206] = static_cast<uint16_t>(identify_Word(config, 206) | 0x0080);
    open_Sata(config);
    device->verbosity = VERBOSITY_DEFAULT;
    {
        const capturedOutput out;
        // 4 is the first value past the accepted range 0 to 3, and it must be rejected before
        // anything is sent.
        EXPECT_EQ(BAD_PARAMETER, set_phy_speed(device.get(), 4, true, 0));
        EXPECT_EQ("Invalid PHY generation speed input. Please use 0 - 3.\n", out.standard());
    }
    EXPECT_TRUE(ata_Sent().empty());
    device->verbosity = VERBOSITY_QUIET;
    set_phy_speed(device.get(), 2, true, 0);
    // The key page: action 0007h, function 0003h, 0001h at bytes 8-9, generation at 28-29.
    std::vector<uint8_t> key;
    // The key page is the 512-byte data-out transfer; if several were sent, the last one is kept.
    for (const SimCommandRecord& io : scsi_Sent())
        if (io.dataOut.size() == 512)
            key = io.dataOut;
    // Stops the test here when no such transfer was found, as key is then still empty.
    ASSERT_EQ(512u, key.size());
    // Comparing the whole page also proves that the remaining bytes are zero. Fields are
    // little-endian: action 0007h puts 07h in byte 0 and 00h in byte 1.
    std::vector<uint8_t> expected(512, 0);
    expected[0] = 0x07;
    expected[2] = 0x03;
    expected[8] = 0x01;
    expected[28] = 0x02;
    EXPECT_EQ(expected, key);

    SimAtaDriveConfig ssd = config;
    // A rotation rate of 1 marks a non-rotating drive. Bit 7 of word 206 is still set here, so the
    // medium is the sole reason for the refusal.
    ssd.identity.rotationRate = 1;
    open_Sata(ssd);
    EXPECT_EQ(NOT_SUPPORTED, set_phy_speed(device.get(), 2, true, 0)) << "not on SSDs";
}

struct JitCase
{
    // Byte 4 of the vendor page before the change.
    uint8_t current;
    bool disableVjit;
    uint8_t mode;
    // Byte 4 as it must arrive in the MODE SELECT data.
    uint8_t written;
};

TEST_F(FeaturesVornakeTest, JitModesOfTheVendorPage)
{
    SimScsiDiskConfig config = sim_Vornake_Sas_Disk_Config();
    config.modePages.push_back(0x0000);
    // 8Ah has bits 7, 3 and 1 set. Bit 7 is vJIT and bits 3 to 0 are jit3 to jit0, hence vJIT,
    // jit3 and jit1 are expected.
    config.vendorPageByte4 = 0x8A;
    open_Scsi(config);
    jitModes modes;
    memset(&modes, 0, sizeof(modes));
    ASSERT_EQ(SUCCESS, vornake_Get_JIT_Modes(device.get(), &modes));
    EXPECT_TRUE(modes.valid);
    EXPECT_TRUE(modes.vJIT);
    EXPECT_FALSE(modes.jit0);
    EXPECT_TRUE(modes.jit1);
    EXPECT_FALSE(modes.jit2);
    EXPECT_TRUE(modes.jit3);
    EXPECT_EQ(BAD_PARAMETER, vornake_Get_JIT_Modes(device.get(), nullptr));

    // Mode n from 0 to 3 sets bits n to 3, and bit 7 is set unless vJIT is disabled. Example: 7Fh
    // with vJIT disabled and mode 2 keeps 70h and adds 0Ch, giving 7Ch.
    const JitCase cases[] = {
        {0x0F, false, 2, 0x8C}, {0x7F, true, 2, 0x7C}, // bits 6:4 survive
        {0x00, false, 1, 0x8E}, {0x00, false, 3, 0x88},
        {0x00, true, 0, 0x0F},  {0x00, false, 9, 0x8F}, // any other mode allows all four
    };
    for (const JitCase& c : cases)
    {
        config.vendorPageByte4 = c.current;
        open_Scsi(config);
        EXPECT_EQ(SUCCESS, vornake_Set_JIT_Modes(device.get(), c.disableVjit, c.mode, false, false)) << int(c.mode);
        const std::vector<SimCommandRecord> select = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
        ASSERT_EQ(1u, select.size());
        // An 8-byte mode parameter header and 12 bytes of page, with no block descriptor between
        // them; byte 4 of the page is therefore at offset 12.
        EXPECT_EQ(20u, select[0].dataOut.size());
        EXPECT_EQ(0x00, select[0].cdb[1] & 0x10) << "PF clear";
        EXPECT_EQ(c.written, select[0].dataOut[8 + 4]) << int(c.mode);
    }
}

TEST_F(FeaturesVornakeTest, PowerBalance)
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
    config.identifyWords[149] = 0x0300; // supported (bit 8), enabled (bit 9)
    open_Sata(config);
    bool supported = false, enabled = false;
    EXPECT_EQ(SUCCESS, vornake_Get_Power_Balance(device.get(), &supported, &enabled));
    EXPECT_TRUE(supported);
    EXPECT_TRUE(enabled);
    // Both outputs are optional, and a caller may pass null for either.
    EXPECT_EQ(SUCCESS, vornake_Get_Power_Balance(device.get(), nullptr, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Set_Power_Balance(device.get(), 4));
    // The answer comes from IDENTIFY data already held, and setting a level on this SATA drive is
    // refused without a command.
    EXPECT_TRUE(ata_Sent().empty());

    SimScsiDiskConfig sas = sim_Vornake_Sas_Disk_Config();
    sas.vpdPages.push_back(0x8D);
    open_Scsi(sas);
    // Both flags start as true to tell a written false from an untouched value: supported must be
    // cleared and enabled must be left alone.
    supported = true;
    enabled = true;
    EXPECT_EQ(SUCCESS, vornake_Get_Power_Balance(device.get(), &supported, &enabled));
    EXPECT_FALSE(supported);
    EXPECT_TRUE(enabled) << "left as it was";
}
} // namespace
