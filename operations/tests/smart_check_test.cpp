// The SMART health check: the ATA order (RETURN STATUS, SCT status, attributes), pre-fail trips
// and advisory warnings with their records, the SCSI check on a bridge, the informational
// exceptions of SCSI drives with the settings given back, and NVMe critical warnings.
#include <algorithm>
#include <cstring>
#include <memory>

#include "smart.h"
#include "smart_sim_fixture.h"

namespace
{
// Runs run_SMART_Check against simulated SATA, SCSI and NVMe drives and compares the returned
// code, the filled-in record and the commands that reached the drive. A test builds a drive
// configuration, opens it through the fixture, then adds faults or sets an informational exception
// on the opened simulator, calls check() and reads the log of sent commands. The result codes
// follow one scheme: SUCCESS is healthy, IN_PROGRESS is an advisory warning, FAILURE is a trip,
// while UNKNOWN and NOT_SUPPORTED mean that no health could be told. Command counts matter as much
// as results, since they show which source of health was asked.
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_DATA = 0xD0;
constexpr uint8_t SMART_READ_THRESHOLDS = 0xD1;
constexpr uint8_t SMART_RETURN_STATUS = 0xDA;
constexpr uint8_t REQUEST_SENSE = 0x03;
constexpr uint8_t MODE_SELECT_6 = 0x15;
constexpr uint8_t MODE_SELECT_10 = 0x55;
constexpr uint8_t LOG_SENSE = 0x4D;
// Bit 0 of CDB byte 1 in LOG SENSE, asking the drive to save the log parameters.
constexpr uint8_t LOG_SENSE_SP = 0x01;
// Bit 0 of the attribute flags marks a pre-fail attribute. It is set in 0003h and clear in 0032h,
// so the same crossing of a threshold gives FAILURE with the first and IN_PROGRESS with the
// second.
constexpr uint16_t PRE_FAIL = 0x0003;
constexpr uint16_t ADVISORY = 0x0032;

class SmartCheck : public SmartSimFixture
{
  protected:
    // The record is optional. A null one must not change the result, which AtaTripsAndWarnings
    // checks by running each row both ways.
    eReturnValues check(smartCheckResult* record = nullptr) { return run_SMART_Check(device.get(), record); }

    // The SMART subcommands (feature register) the drive ran, in order.
    std::vector<uint8_t> smart_Subcommands() const
    {
        // Other ATA commands are filtered out by opcode, so an expected list can be compared as a
        // whole. The feature register is narrowed to its low byte, where the SMART subcommand code
        // sits.
        std::vector<uint8_t> features;
        for (const SimAtaExecuted& executed : ata_Sent())
            if (executed.taskFile.command == ATA_SMART)
                features.push_back(static_cast<uint8_t>(executed.taskFile.feature));
        return features;
    }
};

// Besides fetching the text it checks the stored length, so each test that compares a message
// covers the length too. A mismatch is not fatal: the text is still returned and the caller's
// comparison still runs.
std::string message_Of(const smartCheckResult& record)
{
    EXPECT_EQ(strlen(record.tripMessage), record.tripMessageLength);
    return record.tripMessage;
}

// A drive whose RETURN STATUS trips, attributes as given.
SimAtaDriveConfig tripped_With(const std::vector<SimSmartAttribute>& attributes,
                               const std::vector<SimSmartThreshold>& thresholds)
{
    SimAtaDriveConfig config = ata_With_Attributes(attributes, thresholds);
    // The drive's own verdict is set independently of the attributes, so a drive can trip while
    // its attributes are above their thresholds.
    config.smartThresholdExceeded = true;
    return config;
}
} // namespace

// ---- ATA ----

TEST_F(SmartCheck, AtaOrderIsReturnStatusThenAttributes)
{
    open_Sata();
    smartCheckResult record = smartCheckResult();
    EXPECT_EQ(SUCCESS, check(&record));
    // The whole list is compared, so an extra, missing or reordered subcommand fails. The
    // attributes are read even after a good RETURN STATUS, because an advisory warning shows up
    // only there.
    EXPECT_EQ((std::vector<uint8_t>{SMART_RETURN_STATUS, SMART_READ_DATA, SMART_READ_THRESHOLDS}), smart_Subcommands())
        << ata_Text();
    EXPECT_EQ(SMART_TRIP_NONE, record.tripKind);

    // SMART off: nothing is sent and no other way is tried, even on a bridge.
    SimAtaDriveConfig off = sim_Ata_Drive_Config();
    off.smartEnabled = false;
    open_Sata(off);
    // On USB a drive with unreadable ATA status is asked the SCSI way, as
    // AtaOnABridgeAsksTheScsiWay shows. Setting it here proves that disabled SMART ends the check
    // before that fallback; a directly attached drive would not prove it.
    device->driveInfo.interfaceType = USB_INTERFACE;
    EXPECT_EQ(NOT_SUPPORTED, check());
    EXPECT_TRUE(scsi_Sent().empty()) << log_Text();
}

TEST_F(SmartCheck, AtaTripsAndWarnings)
{
    struct Case
    {
        const char* what;
        SimAtaDriveConfig config;
        eReturnValues result;
        smartTripKind kind;
        uint8_t id;
        const char* message;
    };
    // Attributes are written as id, flags, current value, worst value and a last field left at 0;
    // thresholds as id and value. A value equal to the threshold already counts: 45 against 45
    // trips, although the text says "below". The worst value is enough by itself, as 40 against 45
    // trips while the current value is 50. In the two-advisory row 20 is under 30 and 5 is under
    // 10, and the second overwrites the record of the first. In the FDh row the value 00h would be
    // under the threshold, but lies outside the valid range and is skipped.
    const std::vector<Case> cases = {
        {"RETURN STATUS trips, no attribute at its threshold",
         tripped_With({{0x05, PRE_FAIL, 100, 100, 0}}, {{0x05, 10}}), FAILURE, SMART_TRIP_NONE, 0, ""},
        {"RETURN STATUS trips and an advisory attribute warns: still tripped, the record warns",
         tripped_With({{0xBE, ADVISORY, 30, 50, 0}}, {{0xBE, 45}}), FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0xBE,
         "Attribute 190 is warning! Current Value 30 below Threshold 45"},
        {"pre-fail worst value at its threshold", ata_With_Attributes({{0x05, PRE_FAIL, 50, 40, 0}}, {{0x05, 45}}),
         FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0x05,
         "Retired Sectors Count [5] tripped! Worst Ever Value 40 below Threshold 45"},
        {"pre-fail current value at its threshold", ata_With_Attributes({{0x01, PRE_FAIL, 45, 60, 0}}, {{0x01, 45}}),
         FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0x01, "Read Error Rate [1] tripped! Current Value 45 below Threshold 45"},
        {"two advisory attributes: the later one is described",
         ata_With_Attributes({{190, ADVISORY, 20, 20, 0}, {200, ADVISORY, 5, 50, 0}}, {{190, 30}, {200, 10}}),
         IN_PROGRESS, SMART_TRIP_ATA_ATTRIBUTE, 200, "Attribute 200 is warning! Current Value 5 below Threshold 10"},
        {"an advisory warning, then a pre-fail trip",
         ata_With_Attributes({{0x05, ADVISORY, 5, 5, 0}, {0x0A, PRE_FAIL, 3, 20, 0}}, {{0x05, 10}, {0x0A, 10}}),
         FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0x0A, "Spin Retry Count  [10] tripped! Current Value 3 below Threshold 10"},
        {"threshold FFh trips for a test", ata_With_Attributes({{0x02, PRE_FAIL, 100, 100, 0}}, {{0x02, 0xFF}}),
         FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0x02, "Attribute 2 set to test trip!"},
        {"threshold FFh of a named attribute", ata_With_Attributes({{0x09, ADVISORY, 100, 100, 0}}, {{0x09, 0xFF}}),
         FAILURE, SMART_TRIP_ATA_ATTRIBUTE, 0x09, "Power On Hours [9] set to test trip!"},
        {"threshold FEh is no threshold, 00h always passes",
         ata_With_Attributes({{0x05, PRE_FAIL, 1, 1, 0}, {0x07, PRE_FAIL, 1, 1, 0}}, {{0x05, 0xFE}, {0x07, 0x00}}),
         SUCCESS, SMART_TRIP_NONE, 0, ""},
        {"values 00h, FEh and FFh never count",
         ata_With_Attributes({{0x01, PRE_FAIL, 0x00, 0xFE, 0}, {0x03, PRE_FAIL, 0xFF, 0x00, 0}},
                             {{0x01, 0xFD}, {0x03, 0xFD}}),
         SUCCESS, SMART_TRIP_NONE, 0, ""},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Sata(row.config);
        // A new record for each row, so that fields filled by the row before cannot make this one
        // pass.
        smartCheckResult record = smartCheckResult();
        EXPECT_EQ(row.result, check(&record));
        EXPECT_EQ(row.kind, record.tripKind);
        EXPECT_FALSE(record.infoValid) << "the ATA check marks its record by the kind only";
        EXPECT_EQ(row.message, message_Of(record));
        // Rows without an attribute trip carry id 0 as a filler, so the id is compared only where
        // the kind says that the attribute details were filled in.
        if (row.kind == SMART_TRIP_ATA_ATTRIBUTE)
        {
            EXPECT_EQ(row.id, record.details.ataAttribute.attributeId);
        }
        EXPECT_EQ(row.result, check()) << "the same without a record";
    }
}

TEST_F(SmartCheck, AtaTripRecordsTheValues)
{
    open_Sata(ata_With_Attributes({{0x05, PRE_FAIL, 50, 40, 0}}, {{0x05, 45}}));
    smartCheckResult record = smartCheckResult();
    // Fatal, because the details below mean nothing unless the attribute tripped. Current 50,
    // worst 40 and threshold 45 all differ, so two swapped fields would be noticed.
    ASSERT_EQ(FAILURE, check(&record));
    EXPECT_EQ(0x05, record.details.ataAttribute.attributeId);
    EXPECT_EQ(45, record.details.ataAttribute.thresholdValue);
    EXPECT_EQ(50, record.details.ataAttribute.currentValue);
    EXPECT_EQ(40, record.details.ataAttribute.worstValue);
}

TEST_F(SmartCheck, AtaStatusUnreadable)
{
    // RETURN STATUS and the SCT status both fail: one attribute with a threshold says healthy.
    SimAtaDriveConfig config = ata_With_Attributes({{0x05, PRE_FAIL, 100, 100, 0}}, {{0x05, 10}});
    config.sct = false;
    open_Sata(config);
    // Only the RETURN STATUS subcommand is aborted. READ DATA still works, and 100 against a
    // threshold of 10 is what makes the drive healthy.
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_RETURN_STATUS).abort());
    EXPECT_EQ(SUCCESS, check());

    // RETURN STATUS silent, the SCT status tells: exceeded, good, unreadable, too old.
    struct Case
    {
        int word;
        uint16_t version;
        eReturnValues result;
    };
    // The word 2CF4h gives FAILURE with version 3 but NOT_SUPPORTED with version 2, so the version
    // decides whether the word counts. An unrecognised word such as 1234h gives UNKNOWN instead of
    // being taken as good.
    for (const Case& row : std::vector<Case>{
             {0x2CF4, 3, FAILURE}, {0xC24F, 3, SUCCESS}, {0x1234, 3, UNKNOWN}, {0x2CF4, 2, NOT_SUPPORTED}})
    {
        SCOPED_TRACE(row.word);
        SimAtaDriveConfig sct = sim_Ata_Drive_Config();
        sct.sctSmartStatus = row.word;
        sct.sctStatusVersion = row.version;
        open_Sata(sct);
        sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_RETURN_STATUS).abort());
        // With READ DATA aborted too, the attributes cannot settle the matter, and the result of
        // the SCT status has to come through check() unchanged.
        sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
        EXPECT_EQ(row.result, get_ATA_SMART_Status_From_SCT_Log(device.get()));
        EXPECT_EQ(row.result, check()) << "directly attached: no other way";
        EXPECT_EQ(0u, scsi_Sent_Count(REQUEST_SENSE));
    }
}

TEST_F(SmartCheck, AtaOnABridgeAsksTheScsiWay)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Each ATA source is closed in turn: no SCT, then RETURN STATUS and READ DATA aborted below.
    // With the USB interface set, that leaves the SCSI check as the way to an answer.
    config.sct = false;
    open_Sata(config);
    device->driveInfo.interfaceType = USB_INTERFACE;
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_RETURN_STATUS).abort());
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
    scsi_Disk().set_Informational_Exception(0x5D, 0x10);
    smartCheckResult record = smartCheckResult();
    EXPECT_EQ(FAILURE, check(&record));
    // Unlike an ATA attribute trip, which leaves infoValid false, a trip found through SCSI sense
    // sets it.
    EXPECT_TRUE(record.infoValid);
    EXPECT_EQ(SMART_TRIP_SCSI_SENSE, record.tripKind);
    EXPECT_EQ(0x5D, record.details.scsiSense.asc);
    EXPECT_EQ(0x10, record.details.scsiSense.ascq);
    EXPECT_EQ("Hardware Impending Failure - General Hard Drive Failure", message_Of(record));
    EXPECT_EQ(1u, scsi_Sent_Count(REQUEST_SENSE)) << log_Text();
}

// ---- SCSI ----

namespace
{
// A SAS disk without the informational exceptions log page, its control page as given.
SimScsiDiskConfig sas_Without_Ie_Log()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // The key holds the page code in its high byte and the subpage in its low byte, so 2F00h is
    // page 2Fh, subpage 00h. Without this log page the check has to go by mode page 1Ch, which the
    // tests using this disk set up. If the page is not in the list, nothing is erased.
    config.logPages.erase(std::remove(config.logPages.begin(), config.logPages.end(), 0x2F00), config.logPages.end());
    return config;
}

// Builds the 12 bytes of mode page 1Ch: page code, a length of 0Ah for the ten bytes that follow,
// flags, MRIE, then interval and report count as big-endian 32-bit numbers. An interval of 30
// becomes 00 00 00 1E in bytes 4 to 7, and the count follows in bytes 8 to 11.
std::vector<uint8_t> ie_Page(uint8_t flags, uint8_t mrie, uint32_t interval, uint32_t count)
{
    return {0x1C,
            0x0A,
            flags,
            mrie,
            static_cast<uint8_t>(interval >> 24),
            static_cast<uint8_t>(interval >> 16),
            static_cast<uint8_t>(interval >> 8),
            static_cast<uint8_t>(interval),
            static_cast<uint8_t>(count >> 24),
            static_cast<uint8_t>(count >> 16),
            static_cast<uint8_t>(count >> 8),
            static_cast<uint8_t>(count)};
}
} // namespace

TEST_F(SmartCheck, ScsiFromTheLogParameter)
{
    struct Case
    {
        uint8_t asc, ascq;
        eReturnValues result;
    };
    for (const Case& row : std::vector<Case>{{0x00, 0x00, SUCCESS}, {0x5D, 0x00, FAILURE}, {0x0B, 0x01, IN_PROGRESS}})
    {
        SCOPED_TRACE(row.asc);
        open_Scsi();
        scsi_Disk().set_Informational_Exception(row.asc, row.ascq);
        // Drops what was logged while the disk was opened and set up, so the counts below cover
        // the check alone.
        clear_Sent();
        smartCheckResult record = smartCheckResult();
        EXPECT_EQ(row.result, check(&record));
        // A warning fills the record just as a failure does; only the healthy row leaves it
        // unmarked.
        EXPECT_EQ(row.result != SUCCESS, record.infoValid);
        // When the log page answers, the check neither asks for sense nor touches the drive's
        // settings.
        EXPECT_EQ(0u, scsi_Sent_Count(REQUEST_SENSE) + scsi_Sent_Count(MODE_SELECT_10) + scsi_Sent_Count(MODE_SELECT_6))
            << log_Text();
    }
}

// A drive that cannot save log parameters refuses LOG SENSE with SP set, as SPC lets it; its
// exceptions reporting is off (DEXCPT, MRIE 0), so only the log page tells its health.
TEST_F(SmartCheck, ScsiLogPageOfADriveThatCannotSaveIt)
{
    struct Case
    {
        uint8_t asc;
        eReturnValues result;
    };
    for (const Case& row : std::vector<Case>{{0x00, SUCCESS}, {0x5D, FAILURE}})
    {
        SCOPED_TRACE(row.asc);
        open_Scsi();
        // The matcher refuses LOG SENSE only while SP is set, so the same command without it
        // succeeds. The presence and size of the CDB are tested before byte 1 is read. The sense
        // data say "invalid field in CDB" and point at byte 1, bit 0, which is the SP bit itself.
        scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                               return view.cdb != nullptr && view.cdb->size() > 1 && (*view.cdb)[0] == LOG_SENSE &&
                                      ((*view.cdb)[1] & LOG_SENSE_SP) != 0;
                           })
                               .check_Condition(0x05, 0x24, 0x00)
                               .field_Pointer(true, 1, 0));
        scsi_Disk().set_Mode_Page(0x1C, 0, ie_Page(0x08, 0, 0, 0), true);
        scsi_Disk().set_Informational_Exception(row.asc, 0x00);
        clear_Sent();
        EXPECT_EQ(row.result, check()) << log_Text();
        // Collects the SP bit of each LOG SENSE in the order sent, which shows both the number of
        // tries and what changed between them.
        std::vector<uint8_t> spBits;
        for (const SimCommandRecord& record : scsi_Sent())
            if (record.opcode() == LOG_SENSE)
                spBits.push_back(record.cdb[1] & LOG_SENSE_SP);
        EXPECT_EQ((std::vector<uint8_t>{LOG_SENSE_SP, 0}), spBits) << "asked with SP, then without";
        EXPECT_EQ(0u,
                  scsi_Sent_Count(REQUEST_SENSE) + scsi_Sent_Count(MODE_SELECT_10) + scsi_Sent_Count(MODE_SELECT_6));
    }
    // Another refusal is no reason to ask again.
    open_Scsi();
    // Sense key 02h means not ready and does not blame the SP bit, so dropping it would not help.
    // The result of this check is not examined, only that LOG SENSE was sent once.
    scsi->faults().add(SimFault::on_Opcode(LOG_SENSE).check_Condition(0x02, 0x04, 0x00));
    clear_Sent();
    check();
    EXPECT_EQ(1u, scsi_Sent_Count(LOG_SENSE));
}

TEST_F(SmartCheck, ScsiMrieSixAsksSenseAfterTheInterval)
{
    open_Scsi(sas_Without_Ie_Log());
    // The drive already reports on request (MRIE 6) with warnings enabled (10h, EWASC) and has a
    // nonzero interval. The check can therefore wait and ask for sense without changing the page.
    const std::vector<uint8_t> page = ie_Page(0x10, 6, 5, 0);
    scsi_Disk().set_Mode_Page(0x1C, 0, page, true);
    scsi_Disk().set_Informational_Exception(0x0B, 0x01);
    clock->clear_Waits();
    clear_Sent();
    smartCheckResult record = smartCheckResult();
    EXPECT_EQ(IN_PROGRESS, check(&record));
    EXPECT_EQ("Warning - Specified Temperature Exceeded", message_Of(record));
    EXPECT_EQ(0u, scsi_Sent_Count(MODE_SELECT_10) + scsi_Sent_Count(MODE_SELECT_6)) << "no test mode";
    EXPECT_EQ(1u, scsi_Sent_Count(REQUEST_SENSE));
    // The interval counts in units of 100 ms, so 5 means 500 ms, or 500,000,000 ns on the
    // simulated clock. The list is searched instead of compared, since other waits may be in it.
    const std::vector<uint64_t> waits = clock->waits();
    EXPECT_NE(waits.end(), std::find(waits.begin(), waits.end(), 500000000ULL)) << "500 ms";

    // No exception: healthy, since the page was read.
    scsi_Disk().set_Informational_Exception(0, 0);
    // Sense without an exception counts as healthy only because page 1Ch says that exceptions are
    // reported. ScsiWithoutPageOrLogAsksSenseAndKnowsNothing gets UNKNOWN for the same quiet
    // sense.
    EXPECT_EQ(SUCCESS, check());
}

TEST_F(SmartCheck, ScsiMrieZeroReportsNothing)
{
    open_Scsi(sas_Without_Ie_Log());
    // MRIE 0 means that the drive does not report exceptions. Quiet sense would then prove
    // nothing, so the check must not ask for it and must not call the drive healthy.
    scsi_Disk().set_Mode_Page(0x1C, 0, ie_Page(0x00, 0, 0, 0), true);
    clear_Sent();
    EXPECT_EQ(NOT_SUPPORTED, check());
    EXPECT_EQ(0u, scsi_Sent_Count(REQUEST_SENSE));
}

TEST_F(SmartCheck, ScsiTestModeGivesBackTheCurrentValuesUnsaved)
{
    open_Scsi(sas_Without_Ie_Log());
    // Current: MRIE 4 (unit attention), interval 0; saved: MRIE 2, another interval.
    const std::vector<uint8_t> current = ie_Page(0x00, 4, 0, 0);
    const std::vector<uint8_t> saved = ie_Page(0x00, 2, 30, 7);
    // The call with true comes first: other tests use it alone to set up the page that the check
    // works with, so coming second it could overwrite the differing current page. The two pages
    // must differ, or a restore from the wrong one would go unnoticed.
    scsi_Disk().set_Mode_Page(0x1C, 0, saved, true);
    scsi_Disk().set_Mode_Page(0x1C, 0, current, false);
    scsi_Disk().set_Informational_Exception(0x5D, 0x00);
    clear_Sent();
    smartCheckResult record = smartCheckResult();
    EXPECT_EQ(FAILURE, check(&record));
    EXPECT_EQ("Failure Prediction Threshold Exceeded", message_Of(record));

    std::vector<SimCommandRecord> selects;
    for (const SimCommandRecord& sent : scsi_Sent())
        if (sent.opcode() == MODE_SELECT_10 || sent.opcode() == MODE_SELECT_6)
            selects.push_back(sent);
    // Fatal, since the entries are indexed below. The first MODE SELECT switches to the test mode
    // and the second gives the settings back.
    ASSERT_EQ(2u, selects.size()) << log_Text();
    for (const SimCommandRecord& select : selects)
        EXPECT_EQ(0, select.cdb[1] & 0x01) << "SP clear: nothing saved";
    // The test mode: MRIE 6, EWASC, interval 1, no report count.
    EXPECT_EQ(6, selects[0].dataOut[8 + 3]);
    EXPECT_EQ(0x10, selects[0].dataOut[8 + 2] & 0x10);
    EXPECT_EQ(1, selects[0].dataOut[8 + 7]);
    // Given back exactly as read.
    std::vector<uint8_t> currentNow = scsi_Disk().mode_Page(0x1C, 0);
    // Clears the two top bits of the first byte, PS and SPF, which are not part of the page code.
    // A returned 9Ch becomes 1Ch, as ie_Page writes it.
    currentNow[0] &= 0x3F;
    EXPECT_EQ(current, currentNow);
    std::vector<uint8_t> savedNow = scsi_Disk().saved_Mode_Page(0x1C, 0);
    savedNow[0] &= 0x3F;
    EXPECT_EQ(saved, savedNow);
}

TEST_F(SmartCheck, ScsiFailedRestoreIsReported)
{
    open_Scsi(sas_Without_Ie_Log());
    scsi_Disk().set_Mode_Page(0x1C, 0, ie_Page(0x00, 6, 0, 0), true); // interval 0: test mode
    // Both sizes of MODE SELECT are refused, whichever the check uses. The refusal must not spoil
    // the health result: the disk has no exception set, so SUCCESS stays and the trouble is only
    // printed.
    scsi->faults().add(SimFault::on_Opcodes({MODE_SELECT_10, MODE_SELECT_6}).check_Condition(0x05, 0x26, 0x00));
    device->verbosity = VERBOSITY_DEFAULT;
    std::string printed = library_Output_Of([&] { EXPECT_EQ(SUCCESS, check()); });
    EXPECT_EQ("Warning: the informational exceptions settings could not be restored\n", printed);
    // The same failure again, now with quiet verbosity, where the warning must not be printed.
    device->verbosity = VERBOSITY_QUIET;
    printed = library_Output_Of([&] { check(); });
    EXPECT_EQ("", printed);
}

TEST_F(SmartCheck, ScsiWithoutPageOrLogAsksSenseAndKnowsNothing)
{
    SimScsiDiskConfig config = sas_Without_Ie_Log();
    // Key 1C00h is mode page 1Ch, subpage 00h. With both the log page and this page gone, nothing
    // says whether the drive reports exceptions at all, so sense is still asked for once but its
    // silence gives UNKNOWN.
    config.modePages.erase(std::remove(config.modePages.begin(), config.modePages.end(), 0x1C00),
                           config.modePages.end());
    open_Scsi(config);
    EXPECT_EQ(UNKNOWN, check());
    EXPECT_EQ(1u, scsi_Sent_Count(REQUEST_SENSE));
    EXPECT_FALSE(is_SMART_Check_Supported(device.get()));
}

// ---- NVMe and the rest ----

TEST_F(SmartCheck, NvmeCriticalWarnings)
{
    struct Case
    {
        uint8_t warning;
        eReturnValues result;
        const char* message;
    };
    // A set bit is enough for FAILURE, with or without a text for it. Where two bits have texts,
    // the higher one is described: 0Ch is bits 2 and 3 and gives the text of bit 3, 22h is bits 1
    // and 5 and gives that of bit 5. Bits 6 and 7 have no text, so 41h keeps the text of bit 0 and
    // 80h leaves the message empty.
    const std::vector<Case> cases = {
        {0x00, SUCCESS, ""},
        {0x41, FAILURE, "Available Spare Space has fallen below the threshold"},
        {0x0C, FAILURE, "Media has been placed in read only mode"},
        {0x22, FAILURE, "Persistent Memory Region has become read-only or unreliable"},
        {0x80, FAILURE, ""},
    };
    open_Nvme();
    for (const Case& row : cases)
    {
        SCOPED_TRACE(unsigned(row.warning));
        // The warning byte is changed in the open simulator, so each check has to read the health
        // log again to see it.
        nvme->health().criticalWarning = row.warning;
        smartCheckResult record = smartCheckResult();
        EXPECT_EQ(row.result, check(&record));
        EXPECT_EQ(row.message, message_Of(record));
        EXPECT_EQ(row.result == FAILURE, record.infoValid);
        if (row.result != FAILURE)
            continue;
        EXPECT_EQ(SMART_TRIP_NVME_CRITICAL_WARNING, record.tripKind);
        // Walks the warning flags as an array of eight bools. This relies on the members of
        // nvmeWarning lying next to each other in bit order, starting with spareBelowThreshold; a
        // member inserted or moved there breaks the loop.
        const bool* flags = &record.details.nvmeWarning.spareBelowThreshold;
        for (unsigned bit = 0; bit < 8; ++bit)
            EXPECT_EQ((row.warning >> bit) & 1, flags[bit]) << bit;
    }
    // Admin opcode 02h is Get Log Page. If the health log cannot be read the result is UNKNOWN,
    // not healthy, yet the check still counts as supported.
    nvme->faults().add(SimNvmeFault::on_Admin(0x02).status(0x0002));
    EXPECT_EQ(UNKNOWN, check());
    EXPECT_TRUE(is_SMART_Check_Supported(device.get()));
}

TEST_F(SmartCheck, SupportAndOtherDriveTypes)
{
    open_Scsi();
    EXPECT_TRUE(is_SMART_Check_Supported(device.get())) << "the log page";
    open_Scsi(sas_Without_Ie_Log());
    EXPECT_TRUE(is_SMART_Check_Supported(device.get())) << "the control page";
    open_Sata();
    EXPECT_TRUE(is_SMART_Check_Supported(device.get()));
    // Only the type of the already open drive changes, so the different answers come from the type
    // and not from the drive's SMART data.
    device->driveInfo.driveType = ATAPI_DRIVE;
    EXPECT_EQ(UNKNOWN, check());
    EXPECT_FALSE(is_SMART_Check_Supported(device.get()));
}

TEST(SmartCheckTexts, InformationalExceptionTexts)
{
    struct Case
    {
        uint8_t asc, ascq;
        const char* text; // null: the buffer keeps what it held
    };
    // For 5Dh the rows show the high half of the ASCQ naming the part and the low half the cause:
    // 3Eh is the data channel with a cause that has no text, so its number is printed in decimal,
    // 62. Codes such as 00h, 03h, 73h and FFh have texts of their own. The null rows sit next to
    // known codes to catch a range that is one too wide.
    const std::vector<Case> cases = {
        {0x5D, 0x00, "Failure Prediction Threshold Exceeded"},
        {0x5D, 0x03, "Spare Area Exhaustion Prediction Threshold Exceeded"},
        {0x5D, 0x73, "Media Impending Failure Endurance Limit Met"},
        {0x5D, 0xFF, "Failure Prediction Threshold Exceeded (False)"},
        {0x5D, 0x10, "Hardware Impending Failure - General Hard Drive Failure"},
        {0x5D, 0x3E, "Data Channel Impending Failure - unknown ascq 62"},
        {0x5D, 0x6D, "Firmware Impending Failure - Power Loss Protection Circuit"},
        {0x5D, 0x56, "Spindle Impending Failure - Start Unit Times Too high"},
        {0x0B, 0x01, "Warning - Specified Temperature Exceeded"},
        {0x0B, 0x0B, "Warning - Low Critical Tempterure Limit Exceeded"},
        {0x0B, 0x13, "Warning - Microcode Digital Signature Validation Failure"},
        {0x5D, 0x04, nullptr},
        {0x5D, 0x70, nullptr},
        {0x5D, 0x74, nullptr},
        {0x0B, 0x00, nullptr},
        {0x0B, 0x14, nullptr},
        {0x04, 0x00, nullptr},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << unsigned(row.asc) << "/" << unsigned(row.ascq));
        char text[SMART_TRIP_MESSAGE_SIZE] = "kept";
        // Starts at 0 so that the function has to write it. This holds for the null rows too: the
        // buffer keeps "kept" and the length must come back as 4.
        uint8_t length = 0;
        translate_SCSI_SMART_Sense_To_String(row.asc, row.ascq, text, sizeof(text), &length);
        EXPECT_STREQ(row.text ? row.text : "kept", text);
        EXPECT_EQ(strlen(text), length);
    }
    // Ten bytes leave room for nine characters and the terminator. The text is cut to "Failure P",
    // and the length is that of the cut text, not of the full one.
    char small[10];
    uint8_t length = 0;
    translate_SCSI_SMART_Sense_To_String(0x5D, 0x00, small, sizeof(small), &length);
    EXPECT_STREQ("Failure P", small);
    EXPECT_EQ(9, length);

    // The valid range is 01h to FDh, tested at both ends and just outside them. It is why the
    // values 00h, FEh and FFh do not count in AtaTripsAndWarnings.
    for (unsigned value : {0x00u, 0xFEu, 0xFFu})
        EXPECT_FALSE(is_Attr_In_Valid_Range(static_cast<uint8_t>(value)));
    for (unsigned value : {0x01u, 0x64u, 0xFDu})
        EXPECT_TRUE(is_Attr_In_Valid_Range(static_cast<uint8_t>(value)));

    // The argument selects the wording, true for an SSD and false for an HDD; the rest of the text
    // is the same, including the line break inside the sentence.
    EXPECT_EQ("WARNING: Immediately back-up your data and replace your\nSSD (Solid State Drive). A failure may be "
              "imminent.\n",
              library_Output_Of([] { print_SMART_Tripped_Message(true); }));
    EXPECT_EQ("WARNING: Immediately back-up your data and replace your\nHDD (Hard Disk Drive). A failure may be "
              "imminent.\n",
              library_Output_Of([] { print_SMART_Tripped_Message(false); }));
}
