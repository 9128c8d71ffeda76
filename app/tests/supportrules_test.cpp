// The operation support rules: one table of drive kinds by operation codes, the order of the
// refusals (busy, several drives, boot drive, capabilities), the display texts, the list of
// offered operations and the capability queries of the parameter dialogs.
#include "event_test_support.h"
#include "uimodel_test_support.h"
#include "utils/operationinformation.h"

#include <QtTest>

#include <array>

// Checks which operations the GUI model accepts for the selected drives and with which number it
// refuses the others. drive_Of_Kind turns capability bits into a record, a UIModelScope puts
// records into the model under their names, and setSelectedDrive picks them. getOperationSupport
// then adds to a list of display texts and to a map from drive name to refusal number: 42 for
// busy, 39 for several drives, 37 for the boot step, 40 or 41 at the capability step. Verdicts
// holds one number per operation code, indexed by that code.
typedef std::array<int, OP_NONE> Verdicts;
// The data table stores its cells as QVariant, which needs this declaration. The macro takes one
// argument, so the comma in the array type would split it; the typedef avoids that.
Q_DECLARE_METATYPE(Verdicts)
Q_DECLARE_METATYPE(DeviceInformation)

namespace
{
const char* const SG0 = "/dev/sg0";
const char* const SG1 = "/dev/sg1";
const char* const SG2 = "/dev/sg2";

enum Capability : uint32_t
{
    CAP_SELF_TEST = 1u << 0,
    CAP_SANITIZE = 1u << 1, // crypto, block and overwrite
    CAP_ISE = 1u << 2,
    CAP_WRITE_SAME = 1u << 3,
    CAP_FORMAT_UNIT = 1u << 4,
    CAP_NVM_FORMAT = 1u << 5,
    CAP_TUNABLE = 1u << 6,
    // Bits 0 to 6, so all seven flags above; a further flag needs a wider mask here.
    CAP_ALL = 0x7F,
};

DeviceInformation drive_Of_Kind(uint32_t driveType, uint32_t capabilities, bool boot = false, uint32_t number = 0,
                                const char* model = "DrevSim")
{
    // The path is the same for every record, whatever name the drive gets in the model. Tests with
    // several drives tell them apart by the map key, and that key is what the refusals carry.
    DeviceInformation information = make_Device_Information(driveType, number, model, "/dev/sg0");
    information.selfTestSupported = capabilities & CAP_SELF_TEST;
    _tEraseSupportInfo& erase = information.eraseSupport;
    // One bit sets all three sanitize flags, so no row can describe a drive with just one of the
    // methods.
    erase.sanitizeCryptoSupported = capabilities & CAP_SANITIZE;
    erase.sanitizeBlockSupported = capabilities & CAP_SANITIZE;
    erase.sanitizeOverwriteSupported = capabilities & CAP_SANITIZE;
    erase.instantSecureEraseSupported = capabilities & CAP_ISE;
    erase.writeSameSupported = capabilities & CAP_WRITE_SAME;
    erase.formatUnitSupported = capabilities & CAP_FORMAT_UNIT;
    erase.nvmFormatSupported = capabilities & CAP_NVM_FORMAT;
    information.tunableSupport.tunableSupported = capabilities & CAP_TUNABLE;
    information.bootDriveState = boot ? BOOT_DRIVE_MOUNTED : BOOT_DRIVE_NOT_MOUNTED;
    return information;
}

// Asks with empty containers, so the returned map holds this one call's refusals and nothing from
// before. An unexpected result only prints a warning; the test fails through the caller's
// comparison of the map.
std::map<std::string, int> refusals_For(OperationCode code, int expectedResult = 1)
{
    std::vector<std::string> accepted;
    std::map<std::string, int> refused;
    const int result = UIModel::getOperationSupport(code, accepted, refused);
    if (result != expectedResult)
        qWarning("getOperationSupport(%d) gave %d", int(code), result);
    return refused;
}
} // namespace

class SupportRulesTest : public QObject
{
    Q_OBJECT

  private slots:
    // Each kind is the one selected, idle drive; the row gives the verdict per code, 0 accepted.
    void supportTable_data()
    {
        QTest::addColumn<DeviceInformation>("drive");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<Verdicts>("verdicts");

        //                      FW Fs Fl Fm IS LG LS SC SO MX SG SS OW SD TC 2M WS SB
        const Verdicts bare = {0, 40, 0, 40, 40, 0, 40, 40, 40, 0, 0, 40, 0, 0, 40, 0, 40, 40};
        // The NVMe drive without capabilities differs from the bare row in one code: Set Max LBA
        // goes from 0 to 40.
        Verdicts nvmeBare = bare;
        nvmeBare[OP_SET_MAX_LBA] = 40;
        // For a drive type that is none of the three, Format is accepted even without any
        // capability, where the bare row has 40.
        Verdicts otherBare = bare;
        otherBare[OP_FORMAT] = 0;
        Verdicts tunable = bare;
        tunable[OP_TUNABLE_CAPACITY] = 0;
        // Format keeps its 40 although every capability bit is set, because no ATA drive runs it.
        QTest::newRow("ATA, every capability") << drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL) << false
                                               << Verdicts{0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("ATA, none") << drive_Of_Kind(TEST_DRIVE_ATA, 0) << false << bare;
        QTest::newRow("ATA, tunable only") << drive_Of_Kind(TEST_DRIVE_ATA, CAP_TUNABLE) << false << tunable;
        // The WS column holds 41 although the write same bit is set, so this refusal comes from
        // something other than the missing bit, which gives 40 in the bare row. The tunable bit is
        // taken out, hence the 40 under TC.
        QTest::newRow("SCSI, every capability") << drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL & ~CAP_TUNABLE) << false
                                                << Verdicts{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 41, 0};
        QTest::newRow("SCSI, none") << drive_Of_Kind(TEST_DRIVE_SCSI, 0) << false << bare;
        QTest::newRow("NVMe, every capability but write same")
            << drive_Of_Kind(TEST_DRIVE_NVME, CAP_ALL & ~(CAP_WRITE_SAME | CAP_TUNABLE)) << false
            << Verdicts{0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 40, 0, 40, 0};
        QTest::newRow("NVMe, none") << drive_Of_Kind(TEST_DRIVE_NVME, 0) << false << nvmeBare;
        QTest::newRow("other drive type, none") << drive_Of_Kind(0, 0) << false << otherBare;
        // In use: every destructive code, Format, Set Max LBA and Tunable Capacity included, is
        // refused before its capabilities are looked at.
        QTest::newRow("ATA boot drive, every capability")
            << drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL, true) << false
            << Verdicts{0, 0, 0, 37, 37, 0, 0, 37, 37, 37, 0, 0, 37, 0, 37, 0, 37, 37};
        // Shows both later steps in one row: codes that the boot step stops get 37 even where the
        // capability is missing too, while the others still reach the capability step and get 40
        // under Fs, LS and SS.
        QTest::newRow("NVMe boot drive, none")
            << drive_Of_Kind(TEST_DRIVE_NVME, 0, true) << false
            << Verdicts{0, 40, 0, 37, 37, 0, 40, 37, 37, 37, 0, 40, 37, 0, 37, 0, 37, 37};
        // A state that proves nothing counts as in use.
        DeviceInformation undetermined = drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL);
        undetermined.bootDriveState = BOOT_DRIVE_UNKNOWN;
        QTest::newRow("ATA of undetermined use, every capability")
            << undetermined << false << Verdicts{0, 0, 0, 37, 37, 0, 0, 37, 37, 37, 0, 0, 37, 0, 37, 0, 37, 37};
        Verdicts busy;
        // Every code is refused with 42, even those that a boot drive otherwise accepts. As the
        // drive is also a boot drive, the row proves that the busy step comes before the 37.
        busy.fill(42);
        QTest::newRow("busy boot drive") << drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL, true) << true << busy;
    }

    void supportTable()
    {
        QFETCH(DeviceInformation, drive);
        QFETCH(bool, busy);
        QFETCH(Verdicts, verdicts);
        UIModelScope scope({{SG0, drive}});
        UIModel::setSelectedDrive(SG0, true);
        // One running operation blocks the drive for all codes, the running one included.
        if (busy)
            UIModelScope::start(SG0, OP_SPIN_DOWN);

        std::vector<OperationCode> expectedList;
        // OP_NONE ends the loop and is also the length of the array, so the index stays in range.
        for (OperationCode code = OP_FIRMWARE_UPDATE; code != OP_NONE; ++code)
        {
            std::vector<std::string> accepted;
            std::map<std::string, int> refused;
            const int result = UIModel::getOperationSupport(code, accepted, refused);
            // One row checks all the codes, so the untranslated operation name tells which of them
            // failed.
            const QByteArray where = OperationInformation::getOperationName(code, false).toUtf8();
            if (verdicts[code] == 0)
            {
                QVERIFY2(result == 0 && refused.empty(), where.constData());
                // The text is made from the record's drive number 0 and its model, not from the
                // map key.
                QCOMPARE(accepted, std::vector<std::string>{"Disk 0 - DrevSim"});
                // Gathered in the order of the codes; the offered list below must match it in
                // order as well as content. For the busy row it stays empty.
                expectedList.push_back(code);
            }
            else
            {
                QVERIFY2(result == 1 && accepted.empty(), where.constData());
                QCOMPARE(refused, (std::map<std::string, int>{{SG0, verdicts[code]}}));
            }
        }
        std::vector<OperationCode> offered;
        UIModel::getSupportedOperationList(offered);
        QCOMPARE(offered, expectedList);
    }

    void noDriveSelectedAcceptsNothing()
    {
        UIModelScope scope({{SG0, drive_Of_Kind(TEST_DRIVE_ATA, 0)}});
        std::vector<std::string> accepted;
        std::map<std::string, int> refused;
        // The result is 0 although nothing was accepted, so a 0 alone does not mean that a drive
        // can run the operation; the accepted list has to be looked at too.
        QCOMPARE(UIModel::getOperationSupport(OP_FORMAT, accepted, refused), 0);
        QVERIFY(accepted.empty());
        QVERIFY(refused.empty());
    }

    void busyDrivesComeFirst()
    {
        // Declared before the scope and so destroyed after it: the model goes down while the
        // directory still exists.
        TracedWorkingDir dir;
        UIModelScope scope({{SG0, drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL, true, 0)},
                            {SG1, drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL, false, 1)},
                            {SG2, drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL, false, 2)}});
        for (const char* drive : {SG0, SG1, SG2})
            UIModel::setSelectedDrive(drive, true);
        UIModelScope::start(SG1, OP_SHORT_GENERIC_TEST);
        UIModelScope::start(SG2, OP_TWO_MINUTE_TEST);
        // SG0 is missing from the map although it is a boot drive and three drives are selected
        // for a single-drive code. The busy step lists every busy drive and ends the check there,
        // before 39 or 37 can arise.
        QCOMPARE(refusals_For(OP_FORMAT),
                 (std::map<std::string, int>{{SG1, 42}, {SG2, 42}}));
        QVERIFY(dir.trace().contains("Operation Short Generic Test already running on Drive /dev/sg1"));
    }

    void severalDrivesRefuseTheFirstOnly()
    {
        TracedWorkingDir dir;
        UIModelScope scope({{SG0, drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL, true, 0)},
                            {SG1, drive_Of_Kind(TEST_DRIVE_SCSI, 0, false, 1)},
                            {SG2, drive_Of_Kind(TEST_DRIVE_SCSI, 0, false, 2)}});
        // Selected in reverse, so that the refusal of SG0 below shows that the first drive is the
        // first in the map, not the first one selected.
        for (const char* drive : {SG2, SG1, SG0})
            UIModel::setSelectedDrive(drive, true);
        // SG0 is a boot drive as well, yet gets 39 and not 37: the count of drives is checked
        // before the boot state.
        QCOMPARE(refusals_For(OP_FORMAT), (std::map<std::string, int>{{SG0, 39}}));
        QVERIFY(dir.trace().contains("Multiple Drives Selected for single drive operation"));
        // A multi-drive code goes on to the boot step.
        QCOMPARE(refusals_For(OP_SIMPLE_OVERWRITE), (std::map<std::string, int>{{SG0, 37}}));
    }

    void bootStepThenCapabilities()
    {
        TracedWorkingDir dir;
        UIModelScope scope({{SG0, drive_Of_Kind(TEST_DRIVE_ATA, 0, false, 0)},
                            {SG1, drive_Of_Kind(TEST_DRIVE_ATA, 0, true, 1)},
                            {SG2, drive_Of_Kind(TEST_DRIVE_ATA, 0, true, 2)}});
        for (const char* drive : {SG0, SG1, SG2})
            UIModel::setSelectedDrive(drive, true);
        // Only the first boot drive is listed: SG2 is one too but does not appear. Nor does SG0,
        // whose missing capability would give 40, since the boot step ends the check.
        QCOMPARE(refusals_For(OP_SANITIZE_CRYPTO_ERASE), (std::map<std::string, int>{{SG1, 37}}));
        QVERIFY(dir.trace().contains("Boot Drive /dev/sg1 Selected"));
        // Without a boot drive among the selected ones, every drive lacking the capability is listed.
        UIModel::setSelectedDrive(SG1, false);
        UIModel::setSelectedDrive(SG2, false);
        QCOMPARE(refusals_For(OP_SANITIZE_CRYPTO_ERASE), (std::map<std::string, int>{{SG0, 40}}));
    }

    void capabilityStepListsEveryFailingDrive()
    {
        TracedWorkingDir dir;
        UIModelScope scope({{SG0, drive_Of_Kind(TEST_DRIVE_NVME, 0, false, 0, "N")},
                            {SG1, drive_Of_Kind(TEST_DRIVE_SCSI, CAP_SELF_TEST, false, 1, "S")},
                            {SG2, drive_Of_Kind(TEST_DRIVE_ATA, CAP_SELF_TEST, false, 2, "A")}});
        for (const char* drive : {SG0, SG1, SG2})
            UIModel::setSelectedDrive(drive, true);
        // The two drives with a self-test are not listed, but the call as a whole is still a
        // refusal: one failing drive is enough.
        QCOMPARE(refusals_For(OP_LONG_SELF_TEST), (std::map<std::string, int>{{SG0, 40}}));
        // Format is single-drive: one drive at a time for its three traces.
        const char* const traces[] = {
            "Format not supported for this NVMe drive, as NVM Format feature is not supported",
            "Format not supported for this SAS drive, as Format Unit is not supported",
            "Format not supported for ATA drives"};
        const char* const drives[] = {SG0, SG1, SG2};
        // All three drives are still selected from the step above; left so, Format would be
        // refused for their number and never reach the capability step.
        UIModel::setClearSelection();
        for (int i = 0; i < 3; ++i)
        {
            UIModel::setSelectedDrive(drives[i], true);
            QCOMPARE(refusals_For(OP_FORMAT).size(), size_t(1));
            // The three texts differ, so a trace left by an earlier pass cannot satisfy a later
            // one.
            QVERIFY2(dir.trace().contains(traces[i]), traces[i]);
            // The next pass needs its drive to be the only one selected.
            UIModel::setSelectedDrive(drives[i], false);
        }
    }

    void acceptedTextsInMapOrderAndCallerEntriesKept()
    {
        // Listed and selected with SG2 first, so the order of the texts below, SG0 before SG2, can
        // only come from the map.
        UIModelScope scope({{SG2, drive_Of_Kind(TEST_DRIVE_ATA, 0, false, 12, "Second")},
                            {SG0, drive_Of_Kind(TEST_DRIVE_ATA, 0, false, 3, "First")}});
        UIModel::setSelectedDrive(SG2, true);
        UIModel::setSelectedDrive(SG0, true);
        std::vector<std::string> accepted = {"earlier"};
        // 99 is a mark that no rule here gives. It shows whether a call overwrites or clears what
        // the caller already had.
        std::map<std::string, int> refused = {{SG0, 99}};
        // The result speaks for this call alone: it is 0 although the refusal map passed in is not
        // empty.
        QCOMPARE(UIModel::getOperationSupport(OP_SPIN_DOWN, accepted, refused), 0);
        QCOMPARE(accepted, (std::vector<std::string>{"earlier", "Disk 3 - First", "Disk 12 - Second"}));
        QCOMPARE(refused.size(), size_t(1));
        // A refusal leaves the vector alone and keeps the caller's entry for the same drive.
        QCOMPARE(UIModel::getOperationSupport(OP_SHORT_SELF_TEST, accepted, refused), 1);
        QCOMPARE(accepted.size(), size_t(3));
        QCOMPARE(refused, (std::map<std::string, int>{{SG0, 99}, {SG2, 40}}));
    }

    // Refusals are keyed by the drive, so drives that read alike are all listed.
    void sameDisplayTextKeepsEveryRefusal()
    {
        // Both drives read "Disk 4 - DrevSim"; a map keyed by that text would hold one entry
        // instead of two.
        UIModelScope scope(
            {{SG0, drive_Of_Kind(TEST_DRIVE_ATA, 0, false, 4)}, {SG1, drive_Of_Kind(TEST_DRIVE_ATA, 0, false, 4)}});
        UIModel::setSelectedDrive(SG0, true);
        UIModel::setSelectedDrive(SG1, true);
        QCOMPARE(refusals_For(OP_SANITIZE_BLOCK_ERASE), (std::map<std::string, int>{{SG0, 40}, {SG1, 40}}));
    }

    void offeredOperationsNeedExactlyOneDrive()
    {
        UIModelScope scope(
            {{SG0, drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL)}, {SG1, drive_Of_Kind(TEST_DRIVE_ATA, CAP_ALL)}});
        // The entry is a mark: with no drive or with two selected the list must come back just as
        // it was, neither cleared nor extended.
        std::vector<OperationCode> offered = {OP_NONE};
        UIModel::getSupportedOperationList(offered);
        UIModel::setSelectedDrive(SG0, true);
        UIModel::setSelectedDrive(SG1, true);
        UIModel::getSupportedOperationList(offered);
        QCOMPARE(offered, std::vector<OperationCode>{OP_NONE});
        UIModel::setSelectedDrive(SG1, false);
        UIModel::getSupportedOperationList(offered);
        // The mark is still in front, so the codes are appended and a caller that wants only the
        // offered ones must pass an empty list.
        QCOMPARE(offered.front(), OP_NONE);
        QCOMPARE(offered.size(), size_t(1 + 17)); // every code but Format, which no ATA drive runs
    }

    void capabilityQueriesCopyTheFirstSelected()
    {
        TracedWorkingDir dir;
        DeviceInformation first = drive_Of_Kind(TEST_DRIVE_NVME, CAP_ALL, false, 0);
        first.formatSupport.formatDriveType = TEST_DRIVE_NVME;
        first.formatSupport.sectorSizeCount = 2;
        first.tunableSupport.newMaxLBA = 1234;
        first.maxLBA = 5678;
        DeviceInformation second = drive_Of_Kind(TEST_DRIVE_SCSI, CAP_ALL, false, 1);
        second.formatSupport.sectorSizeCount = 7;
        second.maxLBA = 1;
        // The records are copied into the model here, so their fields have to be set before this
        // line.
        UIModelScope scope({{SG0, first}, {SG1, second}});

        _tFormatSupportInfo format{};
        // 77 is in none of the records. Finding it again after the calls shows that without a
        // selection the queries leave the caller's values alone.
        format.sectorSizeCount = 77;
        _tTunableSupportInfo tunable{};
        tunable.newMaxLBA = 77;
        uint64_t maxLBA = 77;
        UIModel::getFormatSupportInfoForSelected(&format);
        UIModel::getTunableSupportInfoForSelected(&tunable);
        UIModel::getMaxLBAInfo(&maxLBA);
        QCOMPARE(format.sectorSizeCount, 77u);
        QCOMPARE(tunable.newMaxLBA, uint64_t(77));
        QCOMPARE(maxLBA, uint64_t(77));
        const QByteArray trace = dir.trace();
        QVERIFY(trace.contains("No Drive Selected for Format Operation"));
        QVERIFY(trace.contains("No Drive Selected for Tunable Operation"));
        QVERIFY(trace.contains("No Drive Selected for Set Max LBA Operation"));

        // SG1 is selected first, yet the values below are those of SG0, for instance 2 sector
        // sizes and not 7: the map order decides, not the order of selection.
        UIModel::setSelectedDrive(SG1, true);
        UIModel::setSelectedDrive(SG0, true);
        UIModel::getFormatSupportInfoForSelected(&format);
        UIModel::getTunableSupportInfoForSelected(&tunable);
        UIModel::getMaxLBAInfo(&maxLBA);
        QCOMPARE(format.sectorSizeCount, 2u);
        QCOMPARE(format.formatDriveType, TEST_DRIVE_NVME);
        QCOMPARE(tunable.newMaxLBA, uint64_t(1234));
        QCOMPARE(maxLBA, uint64_t(5678));
    }
};

QTEST_GUILESS_MAIN(SupportRulesTest)
#include "supportrules_test.moc"
