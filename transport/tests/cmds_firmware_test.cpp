// Firmware download and activation through the interface-neutral entry points, checked on the
// simulated SCSI disk, SATA drive and NVMe controller by what each of them decoded.
#include <gtest/gtest.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "ata_wrappers.h"
#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "nvme_sim_fixture.h"
#include "scsi_cmds_sim_fixture.h"

namespace
{
// Sends firmware images and activation requests to a simulated SCSI disk, SATA drive and NVMe
// controller and checks the command each one received, the returned result and often the drive's
// firmware state. A fixture per interface opens the drive and empties the log, so later counts
// cover only the firmware commands. A deferred image has to be downloaded completely before it can
// be activated. On NVMe a commit action is sent, and depending on that action and the controller's
// answer a reset follows or a power cycle is reported as still needed. The size here is the full
// image length.
constexpr uint32_t TEST_IMAGE_BYTES = 2048;

// Fills the image with (i * 13 + 1) modulo 256, so it begins 1, 14, 27. As 13 is odd, all 256
// values appear before the pattern repeats, and neighbouring bytes always differ.
std::vector<uint8_t> test_Image(size_t bytes)
{
    std::vector<uint8_t> image(bytes);
    for (size_t i = 0; i < bytes; ++i)
        image[i] = static_cast<uint8_t>(i * 13 + 1);
    return image;
}

// Shortens the calls that vary only in mode, range, data, slot and existing image. The flag offset
// == 0 is true just for the piece that starts the image, so callers sending pieces need not work
// it out. A timeout of 0 is passed, and no caller here checks it for SCSI.
eReturnValues download(tDevice* device, eFirmwareDownloadMode mode, uint32_t offset, uint32_t length, uint8_t* data,
                       uint8_t slot = 0, bool existing = false)
{
    return firmware_Download_Command(device, mode, offset, length, data, slot, existing, offset == 0, false, 0, false,
                                     0, false);
}

// ---- SCSI ----

class CmdsFirmwareScsi : public ScsiCmdsSimFixture
{
  protected:
    void SetUp() override
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        // Tells the simulated disk how many bytes make a complete image; the deferred test sends
        // exactly this many.
        config.microcodeImageBytes = TEST_IMAGE_BYTES;
        open_Disk(config);
        // The entry points choose the command set by drive type, so it is set explicitly for this
        // disk.
        device.driveInfo.driveType = SCSI_DRIVE;
        // Removes what opening the disk logged, since the tests count commands from zero.
        log().clear();
    }
    SimScsiDisk& disk() { return drive->disk(); }
};

TEST_F(CmdsFirmwareScsi, EachModeSendsItsWriteBufferMode)
{
    struct Row
    {
        eFirmwareDownloadMode mode;
        uint8_t writeBufferMode;
    };
    // Maps each mode to the WRITE BUFFER mode expected in byte 1 of the CDB. Plain activation is
    // mode 0x0F and takes no data, so it is the one row with length 0.
    const Row rows[] = {{DL_FW_ACTIVATE, 0x0F},  {DL_FW_FULL, 0x05},     {DL_FW_TEMP, 0x04},
                        {DL_FW_SEGMENTED, 0x07}, {DL_FW_DEFERRED, 0x0E}, {DL_FW_DEFERRED_SELECT_ACTIVATE, 0x0D}};
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<unsigned>(row.mode));
        // only_Sent expects a single command, so the previous row's must be gone.
        log().clear();
        const uint32_t length = row.mode == DL_FW_ACTIVATE ? 0 : 0x200;
        // The result is not checked: pieces sent out of sequence may be refused by the disk, and
        // only the CDB matters here. Slot 3 and a timeout of 45 are given so that both can be
        // found again in the sent command.
        firmware_Download_Command(&device, row.mode, 0x000400, length,
                                  row.mode == DL_FW_ACTIVATE ? nullptr : image.data(), 3, false, false, false, 45,
                                  false, 0, false);
        const SimCommandRecord sent = only_Sent();
        // Byte 2 is the slot, used as the buffer ID. Bytes 3 to 5 hold the offset, 0x000400 as 00
        // 04 00, and bytes 6 to 8 the length, 0x200 as 00 02 00. Activation keeps the offset but
        // has a length of 0.
        const std::vector<uint8_t> cdb = {0x3B,
                                          row.writeBufferMode,
                                          0x03,
                                          0x00,
                                          0x04,
                                          0x00,
                                          0x00,
                                          static_cast<uint8_t>(length >> 8),
                                          static_cast<uint8_t>(length),
                                          0x00};
        EXPECT_EQ(cdb, sent.cdb) << sent.text();
        // The timeout is given in seconds and reaches the driver in milliseconds.
        EXPECT_EQ(45000u, sent.timeoutMs);
        EXPECT_EQ(length, sent.dxferLen);
        // With no data the direction must be none as well, not a write of zero bytes.
        EXPECT_EQ(length ? SG_DXFER_TO_DEV : SG_DXFER_NONE, sent.direction);
    }
}

TEST_F(CmdsFirmwareScsi, RefusedModesAndOversizedFieldsSendNothing)
{
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_DEFERRED_PLUS_ACTIVATE, 0, 512, image.data()));
    // A number outside the enumeration must be refused and not fall through to some default mode.
    EXPECT_EQ(BAD_PARAMETER, download(&device, static_cast<eFirmwareDownloadMode>(9), 0, 512, image.data()));
    // The CDB holds 24-bit offsets and lengths; larger ones would reach another part of the buffer.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 0x01000000, 512, image.data()));
    // 0x01000000 is one more than the largest 24-bit value, 0xFFFFFF. The image is far shorter
    // than the claimed length, so the refusal has to come before the data is touched.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 0, 0x01000000, image.data()));
    EXPECT_EQ(BAD_PARAMETER, download(nullptr, DL_FW_SEGMENTED, 0, 512, image.data()));
    // A length without data would announce a transfer that has nothing behind it.
    for (eFirmwareDownloadMode mode : {DL_FW_SEGMENTED, DL_FW_DEFERRED, DL_FW_ACTIVATE})
        EXPECT_EQ(BAD_PARAMETER, download(&device, mode, 0, 512, nullptr)) << static_cast<unsigned>(mode);
    // One check for all calls above: a refusal by return value is not enough, the disk must not
    // have seen a command either.
    EXPECT_TRUE(sent().empty()) << log().text();
}

TEST_F(CmdsFirmwareScsi, DeferredDownloadThenActivation)
{
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    // Activation without a deferred image is a sequence error the drive reports.
    EXPECT_NE(SUCCESS, firmware_Download_Activate(&device, 0, false, 0, false, 0, false));
    // Two pieces, at offsets 0 and 1024, make up the 2048 bytes. ASSERT, because the states
    // checked below need a complete image.
    for (uint32_t offset = 0; offset < TEST_IMAGE_BYTES; offset += 1024)
        ASSERT_EQ(SUCCESS, download(&device, DL_FW_DEFERRED, offset, 1024, image.data() + offset));
    // After the last piece the image is held but not running; only the separate activation raises
    // the counter.
    EXPECT_TRUE(disk().microcode_Deferred());
    EXPECT_EQ(0u, disk().microcode_Activations());
    EXPECT_EQ(SUCCESS, firmware_Download_Activate(&device, 0, false, 0, false, 0, false));
    EXPECT_EQ(1u, disk().microcode_Activations());
    // Activation uses up the deferred image.
    EXPECT_FALSE(disk().microcode_Deferred());
}

TEST_F(CmdsFirmwareScsi, DriveRefusalIsReturned)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // This disk accepts only deferred download and activation, so the full download below, sent as
    // mode 0x05, is refused by the disk itself.
    config.microcodeModes = {0x0E, 0x0F};
    open_Disk(config);
    device.driveInfo.driveType = SCSI_DRIVE;
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    EXPECT_NE(SUCCESS, download(&device, DL_FW_FULL, 0, TEST_IMAGE_BYTES, image.data()));
    // Exactly one command: the refusal is returned and no other mode is tried in its place.
    EXPECT_EQ(1u, sent().size());
}

// ---- ATA ----

class CmdsFirmwareAta : public AtaWrappersSimFixture
{
  protected:
    void SetUp() override
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.microcodeImageBytes = TEST_IMAGE_BYTES;
        // The revision the drive reports once the image is active; the activation test compares
        // against it.
        config.newFirmware = "NEWFW001";
        open_Drive(config);
    }
};

TEST_F(CmdsFirmwareAta, EachModeSendsItsSubcommand)
{
    struct Row
    {
        eFirmwareDownloadMode mode;
        uint8_t subcommand;
    };
    // Maps each mode to the subcommand in the feature register. The numbers are not those of SCSI:
    // a full download is 0x07 here, which is the segmented mode in the SCSI table.
    const Row rows[] = {{DL_FW_ACTIVATE, 0x0F},
                        {DL_FW_FULL, 0x07},
                        {DL_FW_TEMP, 0x01},
                        {DL_FW_SEGMENTED, 0x03},
                        {DL_FW_DEFERRED, 0x0E}};
    std::vector<uint8_t> image = test_Image(0x600);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<unsigned>(row.mode));
        clear_Logs();
        const bool activate = row.mode == DL_FW_ACTIVATE;
        // The result is ignored, as the drive may refuse a piece at this offset; the test looks
        // only at the registers. Activation gets neither length nor data.
        firmware_Download_Command(&device, row.mode, 0x20400, activate ? 0 : 0x600, activate ? nullptr : image.data(),
                                  0, false, true, true, 0, false, 0, false);
        const std::vector<SimAtaLogEntry> entries = sent();
        // Must stop the test on failure, because entries[0] is read next.
        ASSERT_EQ(1u, entries.size()) << sent_Text();
        const SimAtaTaskFile& tf = entries[0].ata.taskFile;
        EXPECT_EQ(0x93, tf.command) << entries[0].text(); // the DMA form, which the drive offers
        EXPECT_EQ(row.subcommand, tf.feature & 0xFF);
        if (!activate)
        {
            EXPECT_EQ(3u, tf.count & 0xFF); // 0x600 bytes = 3 blocks
            // LBA low carries the upper byte of the block count, which is 0 for 3 blocks. The
            // block offset follows in LBA mid (low byte) and LBA high (high byte).
            EXPECT_EQ(0u, tf.lba_Low());
            EXPECT_EQ(0x02u, tf.lba_Mid()); // offset 0x20400 bytes = block 0x102
            EXPECT_EQ(0x01u, tf.lba_High());
            EXPECT_EQ(0x600u, entries[0].scsi.dxferLen);
        }
    }
}

TEST_F(CmdsFirmwareAta, RefusalsSendNothing)
{
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    // The SCSI path accepts this mode as 0x0D, but for ATA there is no subcommand to map it to.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_DEFERRED_SELECT_ACTIVATE, 0, 512, image.data()));
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_DEFERRED_PLUS_ACTIVATE, 0, 512, image.data()));
    // Only whole 512-byte blocks, and 16-bit block counts and offsets, fit the registers.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 0, 700, image.data()));
    // The offset has to be a whole number of blocks just like the length; 100 would fall inside
    // block 0.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 100, 512, image.data()));
    // Block 0x10000 is the first one that no longer fits 16 bits. Cut to the register size it
    // would become block 0 and overwrite the start of the image.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 0x10000u * 512, 512, image.data()));
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_SEGMENTED, 0, 0x10000u * 512, image.data()));
    // A length without data would announce a transfer that has nothing behind it.
    for (eFirmwareDownloadMode mode : {DL_FW_SEGMENTED, DL_FW_DEFERRED, DL_FW_ACTIVATE})
        EXPECT_EQ(BAD_PARAMETER, download(&device, mode, 0, 512, nullptr)) << static_cast<unsigned>(mode);
    EXPECT_TRUE(sent().empty()) << sent_Text();
}

TEST_F(CmdsFirmwareAta, DeferredDownloadThenActivationChangesTheFirmware)
{
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    for (uint32_t offset = 0; offset < TEST_IMAGE_BYTES; offset += 1024)
        ASSERT_EQ(SUCCESS, download(&device, DL_FW_DEFERRED, offset, 1024, image.data() + offset)) << sent_Text();
    // Activation sends no image data; it works on what the drive gathered from the two pieces.
    EXPECT_EQ(SUCCESS, firmware_Download_Activate(&device, 0, false, 0, false, 0, false)) << sent_Text();
    EXPECT_EQ("NEWFW001", drive->ata.firmware_Revision());
    // A second activation has nothing to activate: the drive aborts and that is returned.
    EXPECT_NE(SUCCESS, firmware_Download_Activate(&device, 0, false, 0, false, 0, false));
}

// ---- NVMe ----

class CmdsFirmwareNvme : public NvmeSimFixture
{
  protected:
    // Can be called several times in one test, and each call starts over with a newly opened
    // controller. In frmw bit 4 says that firmware can be activated without a reset: it is set in
    // 0x16 and clear in 0x06. The status is the controller's answer to an immediate activation
    // when a reset is needed.
    void open_Controller(uint8_t frmw, uint16_t activationStatus = SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.frmw = frmw;
        config.activationResetStatus = activationStatus;
        open_Drive(config);
        // The device record's copy of the identify data gets the same value as the controller, so
        // that the library's choice and the controller's behaviour agree.
        device.driveInfo.identifyData.nvmeControllerIdentify[260] = frmw;
        sim->machine().log().clear();
    }
    // Sends the whole image as one deferred piece and then clears the log, so a test sees only its
    // activation. The ASSERT leaves just this helper; the calling test carries on after a failure.
    void download_Image()
    {
        std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
        ASSERT_EQ(SUCCESS, download(&device, DL_FW_DEFERRED, 0, TEST_IMAGE_BYTES, image.data()));
        sim->machine().log().clear();
    }
    // Commit actions sent, in order.
    std::vector<uint32_t> commit_Actions() const
    {
        // The action sits in bits 3 to 5 of command dword 10, above the 3-bit slot. Action 1 for
        // slot 2 is (1 << 3) | 2 = 10, and 10 >> 3 gives 1 again.
        std::vector<uint32_t> actions;
        for (const SimCommandRecord& record : sent())
            if (record.nvme.opcode() == SimNvmeAdmin::FIRMWARE_COMMIT)
                actions.push_back((record.nvme.cdw[10] >> 3) & 0x7);
        return actions;
    }
    std::vector<unsigned long> reset_Requests() const
    {
        // Resets are ioctl requests of their own and not admin commands, so they are picked by
        // request number from the whole log, in the order sent.
        std::vector<unsigned long> resets;
        for (const SimCommandRecord& record : sim->machine().log().all())
            if (record.request == NVME_IOCTL_RESET || record.request == NVME_IOCTL_SUBSYS_RESET)
                resets.push_back(record.request);
        return resets;
    }
};

TEST_F(CmdsFirmwareNvme, OnlyDeferredDownloadAndActivationExist)
{
    open_Controller(0x16);
    std::vector<uint8_t> image = test_Image(TEST_IMAGE_BYTES);
    // These modes are refused as NOT_SUPPORTED, where SCSI and ATA use BAD_PARAMETER for the modes
    // they lack.
    for (eFirmwareDownloadMode mode :
         {DL_FW_FULL, DL_FW_TEMP, DL_FW_SEGMENTED, DL_FW_DEFERRED_SELECT_ACTIVATE, DL_FW_DEFERRED_PLUS_ACTIVATE})
        EXPECT_EQ(NOT_SUPPORTED, download(&device, mode, 0, 512, image.data())) << static_cast<unsigned>(mode);
    // A length without data would announce a transfer that has nothing behind it.
    EXPECT_EQ(BAD_PARAMETER, download(&device, DL_FW_DEFERRED, 0, 512, nullptr));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();

    EXPECT_EQ(SUCCESS, firmware_Download_Command(&device, DL_FW_DEFERRED, 0x1000, 0x800, image.data(), 0, false, true,
                                                 false, 0, false, 0, false));
    // NVMe counts in dwords, and the length is zero-based: 0x800 / 4 - 1 = 0x1FF. The offset is
    // not: 0x1000 / 4 = 0x400.
    expect_Sent({'A', SimNvmeAdmin::FIRMWARE_DOWNLOAD, 0, {0x1FF, 0x400, 0, 0, 0, 0}, 0x800, NVME_TEST_LONG_TIMEOUT_MS},
                only_Command());
}

TEST_F(CmdsFirmwareNvme, GivenActionOneWithoutResetNeedsPowerCycle)
{
    open_Controller(0x06);
    download_Image();
    // The true before the 1 makes the given action binding, and the last true forbids a reset.
    // Action 1 stores the image and activates it at the next reset, so with none allowed the
    // caller is told that a power cycle is still needed.
    EXPECT_EQ(POWER_CYCLE_REQUIRED, firmware_Download_Activate(&device, 2, false, 0, true, 1, true));
    expect_Sent({'A', SimNvmeAdmin::FIRMWARE_COMMIT, 0, {(1u << 3) | 2, 0, 0, 0, 0, 0}, 0, NVME_TEST_LONG_TIMEOUT_MS},
                only_Command());
    EXPECT_TRUE(reset_Requests().empty());
    // The commit succeeded, yet the old revision is still running.
    EXPECT_EQ("1.0", nvme->active_Firmware());
}

TEST_F(CmdsFirmwareNvme, GivenActionOneWithResetsActivatesByControllerReset)
{
    open_Controller(0x06);
    download_Image();
    // Same request with resets allowed: the library resets the controller after the commit, which
    // makes the new revision active.
    EXPECT_EQ(SUCCESS, firmware_Download_Activate(&device, 2, false, 0, true, 1, false));
    EXPECT_EQ(std::vector<uint32_t>{1}, commit_Actions());
    EXPECT_EQ(std::vector<unsigned long>{NVME_IOCTL_RESET}, reset_Requests());
    EXPECT_EQ("2.0", nvme->active_Firmware());
}

// The commit action chosen without a given one, and what follows it.
TEST_F(CmdsFirmwareNvme, ChosenActionAndFollowUp)
{
    // actions and resets list everything expected in order, so an extra commit or reset fails a
    // row as much as an absent one.
    struct Row
    {
        const char* what;
        uint8_t frmw;
        bool existing;
        bool noReset;
        uint16_t activationStatus;
        std::vector<uint32_t> actions;
        std::vector<unsigned long> resets;
        eReturnValues result;
    };
    const uint16_t conventional = SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET;
    // With bit 4 set in frmw action 3 is chosen and no reset follows. Without it the image
    // decides: action 2 activates one already in the slot, action 1 stores the downloaded one
    // first, and both need a reset.
    const std::vector<Row> rows = {
        {"activation without reset: action 3", 0x16, false, false, conventional, {3}, {}, SUCCESS},
        {"existing image: action 2, reset", 0x06, true, false, conventional, {2}, {NVME_IOCTL_RESET}, SUCCESS},
        {"new image: action 1, reset", 0x06, false, false, conventional, {1}, {NVME_IOCTL_RESET}, SUCCESS},
        {"new image, no reset", 0x06, false, true, conventional, {1}, {}, POWER_CYCLE_REQUIRED},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A new controller per row, so an image activated by one row does not count for the next.
        open_Controller(row.frmw, row.activationStatus);
        // With an existing image nothing is downloaded; slot 1 is activated as it stands.
        if (!row.existing)
            download_Image();
        // The false before the 0 says that no action is given, so that 0 is not a request for
        // action 0.
        EXPECT_EQ(row.result, firmware_Download_Activate(&device, 1, row.existing, 0, false, 0, row.noReset))
            << log_Text();
        EXPECT_EQ(row.actions, commit_Actions());
        EXPECT_EQ(row.resets, reset_Requests());
    }
}

// Action 3 on a controller that needs a reset to activate: its status names the reset.
TEST_F(CmdsFirmwareNvme, ResetNamedByTheCommitStatus)
{
    struct Row
    {
        uint16_t status;
        bool noReset;
        std::vector<unsigned long> resets;
        eReturnValues result;
    };
    // A subsystem reset has its own ioctl; the other two statuses both lead to the plain
    // controller reset.
    const std::vector<Row> rows = {
        {SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET, false, {NVME_IOCTL_RESET}, SUCCESS},
        {SimNvmeStatus::FIRMWARE_NEEDS_CONTROLLER_RESET, false, {NVME_IOCTL_RESET}, SUCCESS},
        {SimNvmeStatus::FIRMWARE_NEEDS_SUBSYSTEM_RESET, false, {NVME_IOCTL_SUBSYS_RESET}, SUCCESS},
        // Not activated and no reset allowed: the caller must learn a power cycle is still needed.
        {SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET, true, {}, POWER_CYCLE_REQUIRED},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.status);
        // 0x06 does not offer activation without reset, but action 3 is given by the caller and is
        // sent unchanged.
        open_Controller(0x06, row.status);
        download_Image();
        EXPECT_EQ(row.result, firmware_Download_Activate(&device, 2, false, 0, true, 3, row.noReset)) << log_Text();
        EXPECT_EQ(std::vector<uint32_t>{3}, commit_Actions());
        EXPECT_EQ(row.resets, reset_Requests());
        // Only the rows with a reset reach the new revision.
        EXPECT_EQ(row.noReset ? "1.0" : "2.0", nvme->active_Firmware());
    }
}

TEST_F(CmdsFirmwareNvme, ActivationTooLongIsCommittedAgainForTheNextReset)
{
    // Status type 1 is command specific, and code 0x12 says that activating now would take longer
    // than the controller allows.
    const uint16_t tooLong = sim_Nvme_Status(1, 0x12);
    // Chosen action: committed again with action 1 (new image), then reset.
    open_Controller(0x16);
    download_Image();
    // once() limits the fault to the first commit, so the second one can succeed.
    nvme->faults().add(SimNvmeFault::on_Admin(SimNvmeAdmin::FIRMWARE_COMMIT).status(tooLong).once());
    EXPECT_EQ(SUCCESS, firmware_Download_Activate(&device, 2, false, 0, false, 0, false)) << log_Text();
    // Action 3 is tried first because 0x16 offers it. The second commit uses action 1, which waits
    // for the reset that follows.
    EXPECT_EQ((std::vector<uint32_t>{3, 1}), commit_Actions());
    EXPECT_EQ(std::vector<unsigned long>{NVME_IOCTL_RESET}, reset_Requests());
    EXPECT_EQ("2.0", nvme->active_Firmware());

    // Existing image: action 2 the second time.
    open_Controller(0x16);
    nvme->faults().add(SimNvmeFault::on_Admin(SimNvmeAdmin::FIRMWARE_COMMIT).status(tooLong).once());
    // No download comes before this, so the second commit must not ask to store an image; action 2
    // only activates the slot.
    EXPECT_EQ(SUCCESS, firmware_Download_Activate(&device, 1, true, 0, false, 0, false)) << log_Text();
    EXPECT_EQ((std::vector<uint32_t>{3, 2}), commit_Actions());

    // A given action is not changed; the image waits for a power cycle.
    open_Controller(0x16);
    download_Image();
    nvme->faults().add(SimNvmeFault::on_Admin(SimNvmeAdmin::FIRMWARE_COMMIT).status(tooLong).once());
    // The action is given as 3, so there is no second commit and no reset even though resets are
    // allowed.
    EXPECT_EQ(POWER_CYCLE_REQUIRED, firmware_Download_Activate(&device, 2, false, 0, true, 3, false));
    EXPECT_EQ(std::vector<uint32_t>{3}, commit_Actions());
    EXPECT_TRUE(reset_Requests().empty());
}

TEST_F(CmdsFirmwareNvme, FailuresAreReturned)
{
    // No image downloaded: the controller refuses the commit; no reset, no power-cycle claim.
    open_Controller(0x06);
    // A refused commit leaves nothing waiting, so the answer is FAILURE; POWER_CYCLE_REQUIRED
    // would promise new firmware that does not exist.
    EXPECT_EQ(FAILURE, firmware_Download_Activate(&device, 2, false, 0, true, 1, false)) << log_Text();
    EXPECT_TRUE(reset_Requests().empty());

    // The reset that would activate the image fails: the image waits for a power cycle.
    open_Controller(0x06);
    download_Image();
    // Without once() the fault applies to every reset request, so repeating the reset would not
    // help.
    nvme->faults().add(SimNvmeFault::on_Request(NVME_IOCTL_RESET).fail_Ioctl(EIO));
    EXPECT_EQ(POWER_CYCLE_REQUIRED, firmware_Download_Activate(&device, 2, false, 0, true, 1, false));

    // A commit action wider than its 3-bit field, or a slot above 7, never goes out.
    open_Controller(0x06);
    // Both values would spill out of their 3-bit fields. Slot 8 sets bit 3, which belongs to the
    // action, so (1 << 3) | 8 is still 8: action 1 for slot 0 instead of slot 8.
    EXPECT_EQ(BAD_PARAMETER, firmware_Download_Activate(&device, 1, false, 0, true, 8, false));
    EXPECT_EQ(BAD_PARAMETER, firmware_Download_Activate(&device, 8, false, 0, true, 1, false));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

TEST_F(CmdsFirmwareNvme, OtherDriveTypesAreNotSupported)
{
    open_Controller(0x16);
    // Changed after opening, so everything else about the record is a working NVMe drive and the
    // type alone causes the refusal.
    device.driveInfo.driveType = TAPE_DRIVE;
    EXPECT_EQ(NOT_SUPPORTED, firmware_Download_Activate(&device, 1, false, 0, false, 0, false));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}
} // namespace
