// The device configuration overlay against the simulated SATA drive: the identify record, SET
// with a fresh checksum, RESTORE and FREEZE LOCK with their refusals, and the printer.
#include <cstring>

#include "ata_cmds_security.h"
#include "ata_device_config_overlay.h"
#include "features_sim_fixture.h"

namespace
{
// Each test opens a simulated drive, calls the overlay functions and checks the result from up to
// three sides: the returned code or record, the commands that went out, and the state of the drive
// afterwards. Refusals are made by adding faults to single subcommands of the drive. The constants
// are the command and its subcommands as they appear in the command and feature registers. Tests
// that count commands clear the sent list first where earlier steps would show up in it.
constexpr uint8_t DCO = 0xB1;
constexpr uint8_t DCO_RESTORE = 0xC0;
constexpr uint8_t DCO_FREEZE = 0xC1;
constexpr uint8_t DCO_IDENTIFY = 0xC2;
constexpr uint8_t DCO_SET = 0xC3;

// The base drive of these tests. Its small maximum LBA of 99999 is the value the identify tests
// look for, and leaves room for the SET test to shrink it to 49999.
SimAtaDriveConfig dco_Drive()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 99999;
    config.trim = true;
    return config;
}

class DcoTest : public FeaturesSimFixture
{
  protected:
    dcoIdentifyData identify_Record()
    {
        // Zeroed first, so a flag that reads true was set by the call. A failed identify is
        // reported but does not stop the test, since EXPECT carries on and the record is still
        // returned.
        dcoIdentifyData record;
        memset(&record, 0, sizeof(record));
        EXPECT_EQ(SUCCESS, dco_Identify(device.get(), &record));
        return record;
    }
    // The 512-byte blocks that went out with DEVICE CONFIGURATION SET.
    std::vector<std::vector<uint8_t>> set_Blocks() const
    {
        std::vector<std::vector<uint8_t>> blocks;
        for (const SimCommandRecord& io : scsi_Sent())
        {
            // ATA PASS-THROUGH (16): feature 7:0 in byte 4, command in byte 14; (12): bytes 3 and 9.
            const bool set16 = io.cdb.size() == 16 && io.cdb[14] == DCO && io.cdb[4] == DCO_SET;
            const bool set12 = io.cdb.size() == 12 && io.cdb[9] == DCO && io.cdb[3] == DCO_SET;
            // A SET with any other data length is left out, so a test that asks for one block also
            // checks that it is 512 bytes long.
            if (io.dataOut.size() == 512 && (set16 || set12))
                blocks.push_back(io.dataOut);
        }
        return blocks;
    }
};

TEST_F(DcoTest, IdentifyFillsTheRecordFromTheDrive)
{
    open_Sata(dco_Drive());
    const dcoIdentifyData d = identify_Record();
    EXPECT_EQ(2, d.dataRevision);
    EXPECT_TRUE(d.mwdma.mwdma2 && d.mwdma.mwdma1 && d.mwdma.mwdma0);
    EXPECT_TRUE(d.udma.udma6 && d.udma.udma0);
    // The value set in dco_Drive, which shows that the record comes from this drive's
    // configuration.
    EXPECT_EQ(99999u, d.maxLBA);
    EXPECT_TRUE(d.feat1.fortyEightBitAddress);
    EXPECT_TRUE(d.feat1.hostProtectedArea);
    EXPECT_TRUE(d.feat1.ataSecurity);
    EXPECT_TRUE(d.feat1.smartErrorLog && d.feat1.smartSelfTest && d.feat1.smartFeature);
    EXPECT_FALSE(d.feat1.streaming);
    EXPECT_TRUE(d.sataFeat.softwareSettingsPreservation);
    EXPECT_TRUE(d.sataFeat.ncqFeature);
    EXPECT_FALSE(d.sataFeat.asynchronousNotification);
    EXPECT_TRUE(d.feat2.writeUncorrectable);
    EXPECT_TRUE(d.feat2.dataSetManagement);
    EXPECT_FALSE(d.feat2.trustedComputing);
    EXPECT_TRUE(d.validChecksum);
}

// A bad checksum only turns validChecksum off. The call still succeeds and the other fields are
// decoded, as the maximum LBA shows.
TEST_F(DcoTest, WrongChecksumIsSuccessWithTheWarning)
{
    SimAtaDriveConfig config = dco_Drive();
    config.dcoChecksumInvalid = true;
    open_Sata(config);
    dcoIdentifyData d = identify_Record();
    EXPECT_FALSE(d.validChecksum);
    EXPECT_EQ(99999u, d.maxLBA);
    const capturedOutput out;
    show_DCO_Identify_Data(&d);
    const std::string text = out.standard();
    const std::string warning = "WARNING: Drive returned invalid checksum on DCO Identify data!\n";
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
    // substr would throw. The comparison then requires the warning to be the last thing printed.
    ASSERT_GE(text.size(), warning.size());
    EXPECT_EQ(warning, text.substr(text.size() - warning.size()));
}

// The record is filled with A5h and copied whole, so a single byte written by the failing call
// shows in the memcmp, padding included.
TEST_F(DcoTest, AbortedIdentifyIsFrozenAndLeavesTheRecord)
{
    open_Sata(dco_Drive());
    // Only the identify subcommand is made to fail. That dco_Set returns FROZEN as well shows that
    // it asks the drive for its record before it sends SET.
    sata->ata.faults().add(SimAtaFault::on_Command(DCO, DCO_IDENTIFY).abort());
    dcoIdentifyData record;
    memset(&record, 0xA5, sizeof(record));
    dcoIdentifyData before;
    memcpy(&before, &record, sizeof(record));
    EXPECT_EQ(FROZEN, dco_Identify(device.get(), &record));
    EXPECT_EQ(0, memcmp(&before, &record, sizeof(record)));
    // SET stops before sending anything.
    EXPECT_EQ(FROZEN, dco_Set(device.get(), &record));
    EXPECT_EQ(0u, ata_Sent_Count(DCO, DCO_SET));
}

// The drive's raw identify data is the expected SET data. With no field changed, the block sent
// must match it in all 512 bytes, the checksum and the parts the record has no field for included.
TEST_F(DcoTest, SetOfTheDrivesOwnValuesSendsItsDataWithAFreshChecksum)
{
    open_Sata(dco_Drive());
    std::vector<uint8_t> drive(512, 0);
    ASSERT_EQ(SUCCESS, ata_DCO_Identify(device.get(), false, drive.data(), 512));
    dcoIdentifyData d = identify_Record();
    // Empties the list after the two identifies, so what follows belongs to dco_Set.
    clear_Sent();
    EXPECT_EQ(SUCCESS, dco_Set(device.get(), &d));
    const std::vector<std::vector<uint8_t>> sent = set_Blocks();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(drive, sent[0]);
}

// Changes are checked twice, in the block that went out and in the drive that took it.
TEST_F(DcoTest, SetClearsFeaturesAndShrinksTheMaximum)
{
    open_Sata(dco_Drive());
    dcoIdentifyData d = identify_Record();
    d.feat1.smartFeature = false;
    d.feat1.hostProtectedArea = false;
    d.maxLBA = 49999;
    // A flag the drive does not offer is never turned on.
    d.feat1.streaming = true;
    clear_Sent();
    EXPECT_EQ(SUCCESS, dco_Set(device.get(), &d));
    const std::vector<std::vector<uint8_t>> sent = set_Blocks();
    ASSERT_EQ(1u, sent.size());
    // Word 7 is stored low byte first: bytes 0Eh and 01h give 010Eh. The masks below take SMART
    // (bit 0), the host protected area (bit 7) and streaming (bit 9), which must be clear, and
    // 48-bit addressing (bit 8), which was not touched and must stay set.
    const uint16_t word7 = static_cast<uint16_t>(sent[0][14] | sent[0][15] << 8);
    EXPECT_EQ(0, word7 & 0x0001);
    EXPECT_EQ(0, word7 & 0x0080);
    EXPECT_EQ(0, word7 & 0x0200);
    EXPECT_NE(0, word7 & 0x0100);
    // The 8-bit sum wraps at 256, and a valid block adds up to 0 with its checksum byte: if the
    // other bytes sum to 34h, the checksum is CCh.
    uint8_t sum = 0;
    for (uint8_t byte : sent[0])
        sum = static_cast<uint8_t>(sum + byte);
    EXPECT_EQ(0, sum);
    // Both limits move, the native one as well as the accessible one, so this is not just a host
    // protected area.
    EXPECT_EQ(49999u, sata->ata.native_Max_Lba());
    EXPECT_EQ(49999u, sata->ata.accessible_Max_Lba());
    EXPECT_FALSE(sata->ata.config().smart);
}

// One row of the refusal table. An abortedSubcommand of 0 means that no such fault is added;
// restore and freeze are the codes expected from the two calls.
struct RefusalCase
{
    const char* what;
    uint8_t abortedSubcommand;
    bool identifyAbortsToo;
    eReturnValues restore;
    eReturnValues freeze;
};

// An aborted RESTORE is ambiguous, and the answer to an identify settles it: if identify works the
// result is ABORTED, if it aborts too the result is FROZEN. An aborted FREEZE LOCK is reported as
// FROZEN without that distinction.
TEST_F(DcoTest, AbortsOfRestoreAndFreezeLock)
{
    const RefusalCase cases[] = {
        {"accepted", 0, false, SUCCESS, SUCCESS},
        {"restore aborted, identify answers", DCO_RESTORE, false, ABORTED, SUCCESS},
        {"restore aborted, identify aborted", DCO_RESTORE, true, FROZEN, SUCCESS},
        {"freeze lock aborted", DCO_FREEZE, false, SUCCESS, FROZEN},
    };
    for (const RefusalCase& c : cases)
    {
        // A new drive for each row, so neither a fault nor a lock from the row before reaches this
        // one.
        open_Sata(dco_Drive());
        if (c.abortedSubcommand != 0)
            sata->ata.faults().add(SimAtaFault::on_Command(DCO, c.abortedSubcommand).abort());
        if (c.identifyAbortsToo)
            sata->ata.faults().add(SimAtaFault::on_Command(DCO, DCO_IDENTIFY).abort());
        // Restore has to come first, because a drive that has accepted FREEZE LOCK refuses the
        // overlay commands after it.
        EXPECT_EQ(c.restore, dco_Restore(device.get())) << c.what;
        EXPECT_EQ(c.freeze, dco_Freeze_Lock(device.get())) << c.what;
    }
}

TEST_F(DcoTest, OnlyAtaDrivesWithTheFeature)
{
    SimAtaDriveConfig config = dco_Drive();
    config.dco = false;
    open_Sata(config);
    dcoIdentifyData d;
    memset(&d, 0, sizeof(d));
    EXPECT_FALSE(is_DCO_Supported(device.get(), nullptr));
    EXPECT_EQ(NOT_SUPPORTED, dco_Identify(device.get(), &d));
    EXPECT_EQ(NOT_SUPPORTED, dco_Set(device.get(), &d));
    EXPECT_EQ(NOT_SUPPORTED, dco_Restore(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, dco_Freeze_Lock(device.get()));
    // The refusals are decided without asking the drive: none of the calls above sent an ATA
    // command.
    EXPECT_TRUE(ata_Sent().empty());

    open_Sata(dco_Drive());
    // Null records are tried on a drive with the feature, so BAD_PARAMETER cannot be confused with
    // NOT_SUPPORTED.
    EXPECT_EQ(BAD_PARAMETER, dco_Identify(device.get(), nullptr));
    EXPECT_EQ(BAD_PARAMETER, dco_Set(device.get(), nullptr));

    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, dco_Identify(device.get(), &d));
}

TEST_F(DcoTest, DmaFormOnlyWhenOfferedAndInUse)
{
    SimAtaDriveConfig config = dco_Drive();
    config.dcoDma = true;
    open_Sata(config);
    bool dma = false;
    EXPECT_TRUE(is_DCO_Supported(device.get(), &dma));
    EXPECT_TRUE(dma);
    identify_Record();
    // C4h is the DMA form of identify. It must replace the C2h form, not follow it.
    EXPECT_EQ(1u, ata_Sent_Count(DCO, 0xC4));
    EXPECT_EQ(0u, ata_Sent_Count(DCO, DCO_IDENTIFY));

    open_Sata(dco_Drive());
    dma = false;
    EXPECT_TRUE(is_DCO_Supported(device.get(), &dma));
    EXPECT_FALSE(dma);
}

// The fields are set in a different order from the one printed, so the order comes from the
// printer: UDMA 6 is listed before UDMA 2. Flags left false give no line, and a valid checksum
// gives no warning.
TEST_F(DcoTest, PrinterListsTheSetFieldsInOrder)
{
    dcoIdentifyData d;
    memset(&d, 0, sizeof(d));
    d.dataRevision = 2;
    d.mwdma.mwdma0 = true;
    d.udma.udma6 = true;
    d.udma.udma2 = true;
    d.maxLBA = 1953525167;
    d.feat1.writeReadVerify = true;
    d.feat1.smartFeature = true;
    d.sataFeat.ncqFeature = true;
    d.feat2.extendedPowerConditions = true;
    d.validChecksum = true;
    const capturedOutput out;
    show_DCO_Identify_Data(&d);
    // A null record prints nothing, so the expected text holds the first call's output alone.
    show_DCO_Identify_Data(nullptr);
    EXPECT_EQ("\n===============================\n"
              " DCO Identify Changable Fields \n"
              "===============================\n"
              "Data Revision: 2\n"
              "Multi-word DMA modes (MWDMA):\n"
              "\tMWDMA 0 (4.2 MB/s)\n"
              "Ultra DMA modes (UDMA):\n"
              "\tUDMA 6 (133 MB/s)\n"
              "\tUDMA 2 (33.3 MB/s)\n"
              "Maximum LBA: 1953525167\n"
              "Command set/Features 1:\n"
              "\tWrite-Read-Verify\n"
              "\tSMART Feature\n"
              "SATA Command set/Features:\n"
              "\tNative Command Queueing Feature (NCQ)\n"
              "Command set/Features 2:\n"
              "\tExtended Power Conditions (EPC)\n",
              out.standard());
}
} // namespace
