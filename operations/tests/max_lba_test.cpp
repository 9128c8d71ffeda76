// The maximum LBA against the simulated drives: AMAC, HPA 48- and 28-bit and the SCSI block
// descriptor, restores that leave no LBA hidden, the restore before an erase with DCO, and the
// device record following the drive.
#include <cstring>

#include "ata_device_config_overlay.h"
#include "features_sim_fixture.h"
#include "set_max_lba.h"

namespace
{
constexpr uint8_t READ_NATIVE_MAX = 0xF8;
constexpr uint8_t READ_NATIVE_MAX_EXT = 0x27;
constexpr uint8_t SET_MAX = 0xF9;
constexpr uint8_t SET_MAX_EXT = 0x37;
constexpr uint8_t AMAC = 0x78;
constexpr uint8_t MODE_SENSE_10 = 0x5A;
constexpr uint8_t MODE_SELECT_10 = 0x55;
// Opcode 0 in a table row means that no SET command may reach the drive. It is not used to search
// the log.
constexpr uint8_t NONE = 0;

// The way a simulated drive lets its maximum be changed. drive_Of builds a drive that takes this
// path, and set_Command gives the opcode the path must use.
enum class Path
{
    amac,
    hpa48,
    hpa28,
};

const char* path_Name(Path path)
{
    return path == Path::amac ? "AMAC" : path == Path::hpa48 ? "HPA 48-bit" : "HPA 28-bit";
}

// A drive of the given kind with `hidden` LBAs behind its maximum.
SimAtaDriveConfig drive_Of(Path path, uint64_t hidden)
{
    // The SSD configuration is the one used for AMAC. Both HPA paths share the other configuration
    // and differ in lba48 alone.
    SimAtaDriveConfig config = path == Path::amac ? sim_Ata_Ssd_Config() : sim_Ata_Drive_Config();
    config.identity.maxLba = 999999;
    // Hidden LBAs lie between the two maxima: hidden = 1 gives a native maximum of 1000000 above
    // an accessible 999999.
    config.nativeMaxLba = 999999 + hidden;
    config.lba48 = path != Path::hpa28;
    // DCO is off here, so a restore on these drives concerns AMAC or HPA alone. The DCO tests
    // build their own configuration.
    config.dco = false;
    return config;
}

uint8_t set_Command(Path path)
{
    return path == Path::amac ? AMAC : path == Path::hpa48 ? SET_MAX_EXT : SET_MAX;
}

class MaxLbaTest : public FeaturesSimFixture
{
  protected:
    // The last SET command the drive ran.
    const SimAtaExecuted* last_Set(uint8_t opcode)
    {
        // The log is kept in the member because the returned pointer refers into it. Another call
        // to last_Set replaces the contents, so use one result before asking for the next.
        sent_ = ata_Sent();
        // Testing before decrementing lets the unsigned index run from size() - 1 down to 0, and
        // an empty log skips the loop.
        for (size_t i = sent_.size(); i-- > 0;)
            // ACCESSIBLE MAX ADDRESS CONFIGURATION sets with feature 0001h only.
            if (sent_[i].taskFile.command == opcode && (opcode != AMAC || sent_[i].taskFile.feature == 0x0001))
                return &sent_[i];
        return nullptr;
    }
    // DCO SET lowers the drive's native maximum to `max`.
    void shrink_By_Dco(uint64_t max)
    {
        // The drive's own DCO data is read first and sent back with one field changed, so the
        // other settings go out as the drive reported them.
        dcoIdentifyData dco;
        memset(&dco, 0, sizeof(dco));
        // A fatal assertion leaves only this helper, not the test that called it. It also requires
        // the helper to return void.
        ASSERT_EQ(SUCCESS, dco_Identify(device.get(), &dco));
        dco.maxLBA = max;
        ASSERT_EQ(SUCCESS, dco_Set(device.get(), &dco));
    }
    std::vector<SimAtaExecuted> sent_;
};

// One call of set_Max_LBA on a fresh drive, with the state expected afterwards. With restore set,
// the expected end is the native maximum, whatever stands in value.
struct SetCase
{
    Path path;
    uint64_t hidden;
    uint64_t value;
    bool restore;
    eReturnValues result;
    uint8_t command; // NONE: nothing but the native read goes out
    // The drive's maximum after the call. For a refused request this is the unchanged 999999.
    uint64_t accessible;
};

TEST_F(MaxLbaTest, AtaSetAndRestoreEndAtTheRequestedLastLba)
{
    // With 5000 hidden, the restore must end at 999999 + 5000 = 1004999. The last row asks for
    // 10000000h, one more than 28 bits can hold (FFFFFFFh), so a 28-bit drive must refuse it
    // before a SET command goes out.
    const SetCase cases[] = {
        {Path::amac, 0, 500000, false, SUCCESS, AMAC, 500000},
        {Path::hpa48, 0, 500000, false, SUCCESS, SET_MAX_EXT, 500000},
        {Path::hpa28, 0, 500000, false, SUCCESS, SET_MAX, 500000},
        {Path::amac, 0, 999999, false, SUCCESS, NONE, 999999}, // already there
        {Path::hpa48, 0, 999999, true, SUCCESS, NONE, 999999}, // nothing hidden
        // One LBA hidden: the restore must still go out.
        {Path::amac, 1, 0, true, SUCCESS, AMAC, 1000000},
        {Path::hpa48, 1, 0, true, SUCCESS, SET_MAX_EXT, 1000000},
        {Path::hpa28, 1, 0, true, SUCCESS, SET_MAX, 1000000},
        {Path::hpa48, 5000, 0, true, SUCCESS, SET_MAX_EXT, 1004999},
        {Path::hpa28, 0, 0x10000000, false, NOT_SUPPORTED, NONE, 999999},
    };
    for (const SetCase& c : cases)
    {
        const std::string what = std::string(path_Name(c.path)) + " value " + std::to_string(c.value) +
                                 (c.restore ? " restore" : "") + " hidden " + std::to_string(c.hidden);
        open_Sata(drive_Of(c.path, c.hidden));
        // The record starts at 999999 for every row, hidden LBAs or not, so a different value at
        // the end must come from the call.
        ASSERT_EQ(999999u, device->driveInfo.maxLba);
        EXPECT_EQ(c.result, set_Max_LBA(device.get(), c.value, c.restore)) << what;
        EXPECT_EQ(c.accessible, sata->ata.accessible_Max_Lba()) << what;
        // The search uses the path's own opcode rather than the row's, so that in a NONE row a
        // null result proves that no SET was sent.
        const SimAtaExecuted* set = last_Set(set_Command(c.path));
        if (c.command == NONE)
        {
            EXPECT_EQ(nullptr, set) << what << "\n" << ata_Text();
            continue;
        }
        ASSERT_NE(nullptr, set) << what << "\n" << ata_Text();
        // Bit 0 of the ATA status is the error bit; the SET itself must have succeeded, not just
        // the call.
        EXPECT_EQ(0, set->outputs.status & 0x01) << what;
        // A 28-bit command keeps its top four LBA bits in the device register, so lba28() has to
        // assemble the address. The other two commands carry 48 bits, hence the mask.
        EXPECT_EQ(c.accessible, c.path == Path::hpa28 ? set->taskFile.lba28() : set->taskFile.lba & 0xFFFFFFFFFFFFULL)
            << what;
        if (c.path != Path::amac)
        {
            // Bit 0 of the count tells SET MAX ADDRESS to keep the new maximum over a power cycle.
            // Without it, the change would be lost at the next power-on.
            EXPECT_EQ(1u, set->taskFile.count & 0x01) << what << ": volatile";
        }
        // The record and the drive's own report agree afterwards.
        EXPECT_EQ(c.accessible, device->driveInfo.maxLba) << what;
        // This asks the drive afresh, so a record that was updated without the drive following
        // would show up here.
        EXPECT_EQ(c.accessible, get_ATA_MaxLBA(device.get())) << what;
    }
}

TEST_F(MaxLbaTest, NativeReadByTheDrivesMethod)
{
    struct
    {
        Path path;
        uint8_t command;
        uint16_t feature;
    } const cases[] = {
        {Path::amac, AMAC, 0x0000},
        {Path::hpa48, READ_NATIVE_MAX_EXT, 0},
        {Path::hpa28, READ_NATIVE_MAX, 0},
    };
    for (const auto& c : cases)
    {
        // With 77 hidden, the native maximum is 999999 + 77 = 1000076, distinct from the
        // accessible one, so returning the wrong maximum fails.
        open_Sata(drive_Of(c.path, 77));
        uint64_t native = 0;
        EXPECT_EQ(SUCCESS, get_Native_Max_LBA(device.get(), &native)) << path_Name(c.path);
        EXPECT_EQ(1000076u, native) << path_Name(c.path);
        // Exactly one command may go out: the method is chosen from what the drive reports, not by
        // trying one after another.
        ASSERT_EQ(1u, ata_Sent().size()) << ata_Text();
        EXPECT_EQ(c.command, ata_Sent()[0].taskFile.command);
    }
    // A drive with neither AMAC nor HPA. The calls must refuse from the identify data alone, which
    // the empty log at the end confirms.
    SimAtaDriveConfig neither = drive_Of(Path::hpa48, 0);
    neither.hpa = false;
    open_Sata(neither);
    uint64_t native = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Native_Max_LBA(device.get(), &native));
    // native started at 0, so the call itself wrote UINT64_MAX to mark the value as unknown.
    EXPECT_EQ(UINT64_MAX, native);
    EXPECT_EQ(NOT_SUPPORTED, set_Max_LBA(device.get(), 5000, false));
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(MaxLbaTest, NvmeIsNotSupported)
{
    open_Nvme();
    uint64_t native = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Native_Max_LBA(device.get(), &native));
    EXPECT_EQ(UINT64_MAX, native);
    EXPECT_EQ(NOT_SUPPORTED, set_Max_LBA(device.get(), 1000, false));
    EXPECT_EQ(NOT_SUPPORTED, set_Max_LBA(device.get(), 0, true));
    // The restore for an erase returns NOT_SUPPORTED here rather than SUCCESS, so a caller can
    // tell this from a drive with nothing hidden.
    EXPECT_EQ(NOT_SUPPORTED, restore_Max_LBA_For_Erase(device.get()));
}

TEST_F(MaxLbaTest, ChangeIdentifyNeedsAccessibleMaxAddress)
{
    open_Sata(drive_Of(Path::hpa48, 0));
    {
        // The inner scope limits the capture to this one call; the second half of the test runs
        // with output restored.
        const capturedOutput out;
        EXPECT_EQ(NOT_SUPPORTED, set_Max_LBA_2(device.get(), 5000, false, true));
        EXPECT_EQ("Change model number is not supported on this device\n", out.standard());
    }
    EXPECT_EQ(nullptr, last_Set(SET_MAX_EXT));
    open_Sata(drive_Of(Path::amac, 0));
    EXPECT_EQ(SUCCESS, set_Max_LBA_2(device.get(), 5000, false, true));
    const SimAtaExecuted* set = last_Set(AMAC);
    ASSERT_NE(nullptr, set);
    // For AMAC, bit 0 of the count carries the request to change the identify data, which is the
    // last argument above.
    EXPECT_EQ(1u, set->taskFile.count & 0x01);
}

// ---- SCSI ----

SimScsiDiskConfig sas_Disk(uint64_t maxLba)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = maxLba;
    // Page 00h is added because set_Max_LBA reads the block descriptor through it. Without the
    // page the call fails, as ScsiRefusalsLeaveTheRecord shows.
    config.modePages.push_back(0x0000);
    return config;
}

TEST_F(MaxLbaTest, ScsiSetWritesTheBlockCountFromCurrentValues)
{
    open_Scsi(sas_Disk(1999));
    EXPECT_EQ(SUCCESS, set_Max_LBA(device.get(), 999, false));
    const std::vector<SimCommandRecord> sense = FeaturesSimFixture::scsi_Sent(MODE_SENSE_10);
    ASSERT_EQ(1u, sense.size());
    // The mask 18h picks bit 4 (LLBAA) and bit 3 (DBD). DBD must stay clear, or the drive would
    // leave out the block descriptor that is to be changed.
    EXPECT_EQ(0x10, sense[0].cdb[1] & 0x18) << "LLBAA set, DBD clear";
    EXPECT_EQ(0x00, sense[0].cdb[2]) << "page 00h, current values";
    const std::vector<SimCommandRecord> select = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
    ASSERT_EQ(1u, select.size());
    // The descriptor holds a number of blocks, not a last LBA: a maximum of 999 is sent as 1000,
    // or 03E8h. Byte 7 gives the length of the long descriptor, 16.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0x01, 0,    0,    16,    // header, long LBA
                                           0, 0, 0, 0, 0,    0,    0x03, 0xE8,  // 1000 blocks
                                           0, 0, 0, 0, 0x00, 0x00, 0x02, 0x00}; // 512 bytes
    EXPECT_EQ(expected, select[0].dataOut);
    EXPECT_EQ(0x11, select[0].cdb[1]) << "PF and SP";
    EXPECT_EQ(999u, device->driveInfo.maxLba);
    EXPECT_EQ(999u, get_SCSI_MaxLBA(device.get()));
}

TEST_F(MaxLbaTest, ScsiRestoreSendsAllOnesAndReadsTheCapacityBack)
{
    struct
    {
        uint64_t native;
        uint64_t shrunk;
    } const cases[] = {
        {1999, 999},
        {1999, 1998},                    // one LBA hidden
        {0x100000004ULL, 0xFFFFFFFFULL}, // READ CAPACITY (10) cannot hold either
        {0x100000004ULL, 0x00001000ULL},
    };
    for (const auto& c : cases)
    {
        open_Scsi(sas_Disk(c.native));
        // The simulated disk opens at its full size, so it is shrunk first to give the restore
        // something to uncover.
        ASSERT_EQ(SUCCESS, set_Max_LBA(device.get(), c.shrunk, false));
        ASSERT_EQ(c.shrunk, get_SCSI_MaxLBA(device.get()));
        // The shrink sent a MODE SELECT too; clearing the log leaves the restore's own command to
        // be counted.
        clear_Sent();
        EXPECT_EQ(SUCCESS, set_Max_LBA(device.get(), 0, true)) << c.native;
        const std::vector<SimCommandRecord> select = FeaturesSimFixture::scsi_Sent(MODE_SELECT_10);
        ASSERT_EQ(1u, select.size());
        // Bytes 8 to 15 hold the block count. All ones asks the drive for its largest capacity, so
        // the request names no size.
        EXPECT_EQ(std::vector<uint8_t>(8, 0xFF),
                  std::vector<uint8_t>(select[0].dataOut.begin() + 8, select[0].dataOut.begin() + 16));
        // As the request held no real count, the new maximum in the record has to come from
        // reading the capacity again.
        EXPECT_EQ(c.native, device->driveInfo.maxLba) << c.native;
        EXPECT_EQ(c.native, get_SCSI_MaxLBA(device.get())) << c.native;
    }
}

TEST_F(MaxLbaTest, ScsiRefusalsLeaveTheRecord)
{
    // No page 00h: the descriptor cannot be read, nothing is selected.
    open_Scsi(sim_Sas_Disk_Config());
    const uint64_t before = device->driveInfo.maxLba;
    EXPECT_EQ(FAILURE, set_Max_LBA(device.get(), 999, false));
    EXPECT_TRUE(FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).empty());
    EXPECT_EQ(before, device->driveInfo.maxLba);
    // A count beyond the medium is refused by the drive.
    open_Scsi(sas_Disk(1999));
    // 5000 lies beyond the last LBA 1999. The exact error is left open; what matters is that
    // neither the record nor the drive changes.
    EXPECT_NE(SUCCESS, set_Max_LBA(device.get(), 5000, false));
    EXPECT_EQ(1999u, device->driveInfo.maxLba);
    EXPECT_EQ(1999u, get_SCSI_MaxLBA(device.get()));
}

// ---- Restore before an erase ----

TEST_F(MaxLbaTest, EraseRestoreUncoversHpaThenDco)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 999999;
    open_Sata(config);
    // Three limits are nested here: 999999 from the factory, 899999 by DCO and 799999 by HPA. The
    // order matters, since ATA drives refuse DCO changes while an HPA is set; the restore must
    // likewise lift the HPA first.
    shrink_By_Dco(899999);
    ASSERT_EQ(SUCCESS, set_Max_LBA(device.get(), 799999, false));
    ASSERT_EQ(799999u, sata->ata.accessible_Max_Lba());

    EXPECT_EQ(SUCCESS, restore_Max_LBA_For_Erase(device.get()));
    EXPECT_EQ(999999u, sata->ata.native_Max_Lba());
    // Raising the native maximum is not enough: the accessible one must follow it, or the LBAs
    // freed from DCO would stay out of reach of the erase.
    EXPECT_EQ(999999u, sata->ata.accessible_Max_Lba());
    EXPECT_EQ(999999u, device->driveInfo.maxLba);
}

TEST_F(MaxLbaTest, EraseRestoreOfOneHiddenLba)
{
    // One hidden LBA is the smallest case, where mixing up a last LBA with a count of LBAs would
    // make the drive look fully open.
    for (Path path : {Path::amac, Path::hpa48})
    {
        open_Sata(drive_Of(path, 1));
        EXPECT_EQ(SUCCESS, restore_Max_LBA_For_Erase(device.get())) << path_Name(path);
        EXPECT_EQ(1000000u, sata->ata.accessible_Max_Lba()) << path_Name(path);
        EXPECT_EQ(1000000u, device->driveInfo.maxLba) << path_Name(path);
    }
    // Nothing hidden: SUCCESS without a SET command.
    open_Sata(drive_Of(Path::hpa48, 0));
    EXPECT_EQ(SUCCESS, restore_Max_LBA_For_Erase(device.get()));
    EXPECT_EQ(nullptr, last_Set(SET_MAX_EXT));
}

TEST_F(MaxLbaTest, EraseRestoreRefusals)
{
    struct
    {
        const char* what;
        bool securityExtension;
        bool refuseDco;
        eReturnValues expected;
    } const cases[] = {
        {"HPA refused", false, false, POWER_CYCLE_REQUIRED},
        {"HPA refused under the SET MAX security extension", true, false, DEVICE_ACCESS_DENIED},
        {"DCO refused after the HPA restore", false, true, POWER_CYCLE_REQUIRED},
    };
    for (const auto& c : cases)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.identity.maxLba = 999999;
        if (c.securityExtension)
        {
            // The identify words are taken from a temporary device first, so that setting bit 8
            // leaves their other bits as they were. Words are stored low byte first: word 83 is
            // bytes 166 and 167, word 86 bytes 172 and 173.
            const std::vector<uint8_t> id = SimAtaDevice(config).identify_Data();
            config.identifyWords[83] = static_cast<uint16_t>((id[166] | id[167] << 8) | 0x0100);
            config.identifyWords[86] = static_cast<uint16_t>((id[172] | id[173] << 8) | 0x0100);
        }
        open_Sata(config);
        if (c.refuseDco)
            shrink_By_Dco(899999);
        // This creates the HPA to be restored. It must run before the fault is added, because it
        // sends the same SET MAX ADDRESS EXT that the fault then aborts.
        ASSERT_EQ(SUCCESS, set_Max_LBA(device.get(), 799999, false));
        // B1h with feature C0h is DEVICE CONFIGURATION RESTORE. In that case the HPA restore
        // succeeds and the next step fails.
        if (c.refuseDco)
            sata->ata.faults().add(SimAtaFault::on_Command(0xB1, 0xC0).abort());
        else
            sata->ata.faults().add(SimAtaFault::on_Command(SET_MAX_EXT).abort());
        EXPECT_EQ(c.expected, restore_Max_LBA_For_Erase(device.get())) << c.what;
    }
}
} // namespace
