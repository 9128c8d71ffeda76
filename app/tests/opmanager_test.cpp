// The operations manager on simulated drives: which starter each code reaches on the selected
// drives and in which order, the traces, the codes that need a record, the last records kept
// (never a PSID) and the one-drive retest and cancel.
#include "core_test_support.h"

#include "opmanager.h"
#include "uimodel.h"

#include <QtTest>

#include <cstring>
#include <vector>

namespace
{
// These paths belong to the nodes sg0 to sg2 that add_Drives creates, and the tests use them by
// index. Their ascending order is also the order in which the start lines are expected.
const std::vector<std::string> DRIVES = {"/dev/sg0", "/dev/sg1", "/dev/sg2"};
const char* const INVALID = "Invalid operation for processOperation in OPManager";

// The result is searched for as a part of the trace, so whatever the trace writes around it does
// not matter, but the wording has to match exactly.
QByteArray start_Line(const char* operation, const std::string& drive)
{
    return QByteArray("Starting Operation ") + operation + ", on drive " + drive.c_str();
}

// Three small SATA drives (the read tests cover them quickly), discovered; the first `selected`
// of them selected.
void add_Drives(CoreTestScope& scope, size_t selected)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // The highest address is 16383, which makes 16384 sectors per drive.
    config.identity.maxLba = 16383;
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
    add_Ata_Drive(scope.sim(), "sg1", "sdb", 1, config);
    add_Ata_Drive(scope.sim(), "sg2", "sdc", 2, config);
    // A failed QVERIFY returns from this helper alone. The calling test is marked as failed but
    // runs on, with no drive selected.
    QVERIFY(scope.discover());
    for (size_t i = 0; i < selected; ++i)
        UIModel::setSelectedDrive(DRIVES[i], true);
}

// The drives are waited for one after another, which is enough because the tests start nothing new
// meanwhile. The first drive that does not become idle ends the wait with false.
bool wait_All_Idle(CoreTestScope& scope)
{
    for (const std::string& drive : DRIVES)
        if (!scope.waitUntilIdle(drive))
            return false;
    return true;
}

// The operations that ended (one outcome event each), by their codes.
std::vector<int> event_Codes(const CoreTestScope& scope)
{
    // The codes stay in the order in which the events arrived, and the drive is dropped. Callers
    // compare runs of one code, so it does not matter which drive finished first.
    std::vector<int> codes;
    for (const _tEventDriveOperationInfo& event : scope.operationEvents())
        if (event.operationStatus != OP_STATUS_STARTED)
            codes.push_back(event.operationCode);
    return codes;
}

// The positions of the lines in the trace, in the order given; -1 for a missing one.
std::vector<int> positions(const QByteArray& trace, const std::vector<QByteArray>& lines)
{
    // Each search starts at the beginning of the trace and finds the first occurrence. A line
    // given twice therefore yields the same position twice, which ascending() refuses.
    std::vector<int> found;
    for (const QByteArray& line : lines)
        found.push_back(trace.indexOf(line));
    return found;
}

// The order is strict: {5, 9, 12} passes, while {5, 5} and {5, -1, 12} fail. A missing line thus
// fails the same check as a misplaced one, and an empty list passes.
bool ascending(const std::vector<int>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] < 0 || (i > 0 && values[i] <= values[i - 1]))
            return false;
    return true;
}
} // namespace

// The manager's last records are static members and can outlive a test function. A test that
// checks or reuses a kept record therefore first stores a known value or sends its own request.
class OpManagerTest : public QObject
{
    Q_OBJECT

  private slots:
    void codeStartsItsOperationOnEverySelectedDrive_data();
    void codeStartsItsOperationOnEverySelectedDrive();
    void codesThatNeedARecordStartNothing_data();
    void codesThatNeedARecordStartNothing();
    void nothingSelectedDoesNothing();
    void lastRecordsAreKept();
    void instantSecureEraseKeepsNoPsid();
    void retestAndCancelActOnOneDrive();
    void aRecorderTakesEachRequestInsteadOfStartingIt();
};

void OpManagerTest::codeStartsItsOperationOnEverySelectedDrive_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("spin down") << int(OP_SPIN_DOWN) << QByteArray("Spin Down");
    QTest::newRow("short self-test") << int(OP_SHORT_SELF_TEST) << QByteArray("Short Self Test");
    QTest::newRow("short generic test") << int(OP_SHORT_GENERIC_TEST) << QByteArray("Short Generic Test");
}

void OpManagerTest::codeStartsItsOperationOnEverySelectedDrive()
{
    QFETCH(int, code);
    QFETCH(QByteArray, name);
    CoreTestScope scope;
    add_Drives(scope, 3);

    // The call can return before the operations have ended, so the trace and the events are read
    // after the wait.
    OpManager::processOpertion(OperationCode(code));
    QVERIFY(wait_All_Idle(scope));

    std::vector<QByteArray> lines;
    for (const std::string& drive : DRIVES)
        lines.push_back(start_Line(name.constData(), drive));
    const QByteArray trace = scope.trace();
    QVERIFY2(ascending(positions(trace, lines)), trace.constData()); // in the model's map order
    QVERIFY(!trace.contains(INVALID));
    // Three drives give three outcome events with the same code. Whether an operation succeeded is
    // not checked here.
    QCOMPARE(event_Codes(scope), std::vector<int>(3, code));
}

void OpManagerTest::codesThatNeedARecordStartNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("format") << int(OP_FORMAT) << QByteArray("Format");
    QTest::newRow("firmware update") << int(OP_FIRMWARE_UPDATE) << QByteArray("Firmware Update");
    QTest::newRow("instant secure erase") << int(OP_INSTANT_SECURE_ERASE) << QByteArray("Instant Secure Erase");
    QTest::newRow("set max LBA") << int(OP_SET_MAX_LBA) << QByteArray("Set Max LBA");
    QTest::newRow("tunable capacity") << int(OP_TUNABLE_CAPACITY) << QByteArray("Tunable Capacity");
    QTest::newRow("write same erase") << int(OP_WRITE_SAME_ERASE) << QByteArray("Write Same Erase");
    QTest::newRow("no operation") << int(OP_NONE) << QByteArray("None");
    // 99 is cast to the enumeration without being one of its codes. It has to be traced under the
    // same name as OP_NONE and refused like it.
    QTest::newRow("out of range") << 99 << QByteArray("None");
}

void OpManagerTest::codesThatNeedARecordStartNothing()
{
    QFETCH(int, code);
    QFETCH(QByteArray, name);
    CoreTestScope scope;
    add_Drives(scope, 2);
    // Discovery has already sent commands, so the log is not empty. Its size is taken here and
    // compared at the end to show that the refused request sent none.
    const size_t commandsBefore = scope.sim().log().text().size();

    OpManager::processOpertion(OperationCode(code));

    const QByteArray trace = scope.trace();
    // Per drive the start line, then the refusal.
    const std::vector<int> at =
        positions(trace, {start_Line(name.constData(), DRIVES[0]), INVALID, start_Line(name.constData(), DRIVES[1])});
    QVERIFY2(ascending(at), trace.constData());
    // positions() only reports the first refusal, the one for the first drive. The second is
    // looked for from the second start line onwards, which ties it to the second drive.
    QVERIFY(trace.indexOf(INVALID, at[2]) > at[2]);
    QVERIFY(!trace.contains(start_Line(name.constData(), DRIVES[2]))); // not selected
    QVERIFY(!DataModel::isAnyOperationRunning());
    QVERIFY(scope.operationEvents().empty());
    QCOMPARE(scope.sim().log().text().size(), commandsBefore);
}

void OpManagerTest::nothingSelectedDoesNothing()
{
    CoreTestScope scope;
    add_Drives(scope, 0);
    const QByteArray before = scope.trace();
    // The mark 123 differs from the 800000 sent below, so a request that overwrote the record
    // without having a drive would be noticed.
    OpManager::tunableParam_ = {123};
    OpManager::processOpertion(OP_SPIN_DOWN);
    OpManager::processOpertion(OP_FORMAT);
    OpManager::processTunable({800000});
    OpManager::processWriteSameErase({0, 10});
    // Comparing the whole trace means that not even a refusal may be written, although OP_FORMAT
    // is among the requests.
    QCOMPARE(scope.trace(), before);
    QVERIFY(!DataModel::isAnyOperationRunning());
    QVERIFY(scope.operationEvents().empty());
    QCOMPARE(OpManager::tunableParam_.newMaxLBA, quint64(123)); // the last record stays
}

void OpManagerTest::lastRecordsAreKept()
{
    CoreTestScope scope;
    add_Drives(scope, 2);
    // A new maximum of 0 is refused by each operation before any command: the manager's part is
    // what it traces, keeps and starts.
    const _tSetMaxLBAParam request = {0, false};
    OpManager::processSetMaxLBA(request);
    QVERIFY(wait_All_Idle(scope));
    QCOMPARE(OpManager::setMaxLBAParam_.newMaxLBA, request.newMaxLBA);
    QCOMPARE(OpManager::setMaxLBAParam_.restoreNativeCapacity, request.restoreNativeCapacity);
    // A refused operation still ends with an outcome event, one for each of the two selected
    // drives.
    QCOMPARE(event_Codes(scope), std::vector<int>(2, int(OP_SET_MAX_LBA)));
    const QByteArray trace = scope.trace();
    QVERIFY(ascending(positions(trace, {start_Line("Set Max LBA", DRIVES[0]), start_Line("Set Max LBA", DRIVES[1])})));

    _tFormatParam format;
    // The record is compared with memcmp at the end, so bytes that no assignment below touches
    // need a known value too.
    memset(&format, 0, sizeof(format));
    format.scsi.formatMode = 1;
    format.scsi.keepBlockSize = true;
    // The kept record starts with format mode 0 while the request has 1, so the two checks below
    // can tell the old record from the new one.
    memset(&OpManager::formatParam_, 0, sizeof(OpManager::formatParam_));
    // add_Drives has selected two drives. Without clearing them the next request would start on
    // both and replace the record.
    UIModel::setClearSelection();
    OpManager::processFormatTest(format); // nothing selected: the record from before stays
    _tFormatParam kept = OpManager::formatParam_;
    QCOMPARE(kept.scsi.formatMode, 0u);
    // The same request is sent again with one drive selected, so the selection alone decides that
    // it is now kept.
    UIModel::setSelectedDrive(DRIVES[2], true);
    OpManager::processFormatTest(format);
    QVERIFY(wait_All_Idle(scope));
    kept = OpManager::formatParam_;
    QCOMPARE(memcmp(&kept, &format, sizeof(format)), 0);
}

void OpManagerTest::instantSecureEraseKeepsNoPsid()
{
    CoreTestScope scope;
    add_Drives(scope, 1);
    _tInstantSecureEraseParam request;
    set_Psid(request, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    OpManager::processInstantSecureErase(request);
    QVERIFY(wait_All_Idle(scope));
    QCOMPARE(event_Codes(scope), std::vector<int>(1, int(OP_INSTANT_SECURE_ERASE)));
    const _tInstantSecureEraseParam kept = OpManager::instantSecureEraseParam_;
    // The whole field is checked and not just its first byte, since a field that merely looks
    // empty could still hold the rest of the PSID.
    for (char c : kept.psid)
        QCOMPARE(int(c), 0);
    // Searching for the first eight characters also finds a PSID that was cut short in the trace.
    QVERIFY(!scope.trace().contains("ABCDEFGH"));
}

void OpManagerTest::retestAndCancelActOnOneDrive()
{
    CoreTestScope scope;
    add_Drives(scope, 3);
    // All three drives are selected, yet a retest goes by the path it is given, so one outcome
    // event is expected instead of three.
    OpManager::processRetestOpertion(DRIVES[1], OP_SPIN_DOWN);
    QVERIFY(wait_All_Idle(scope));
    QCOMPARE(event_Codes(scope), std::vector<int>(1, int(OP_SPIN_DOWN)));
    QVERIFY(scope.trace().contains(start_Line("Spin Down", DRIVES[1])));
    QVERIFY(!scope.trace().contains(start_Line("Spin Down", DRIVES[0])));

    OpManager::processRetestOpertion(DRIVES[0], OP_FORMAT);
    QVERIFY(scope.trace().contains(INVALID));
    // The count is still the one event of the spin down: a refused retest adds no outcome event.
    QCOMPARE(event_Codes(scope).size(), size_t(1));

    OpManager::processCancelOpertion(DRIVES[2]); // nothing runs there: only the trace
    QVERIFY(scope.trace().contains("Canceling Operation on drive /dev/sg2"));

    // This retest takes just a drive path, so its parameters come from the kept record. The
    // maximum of 0 makes the operation fail with invalid parameters, which shows that the record
    // was used.
    OpManager::setMaxLBAParam_ = {0, false};
    OpManager::processRetestSetMaxLBA(DRIVES[2]);
    QVERIFY(wait_All_Idle(scope));
    QVERIFY(scope.trace().contains(start_Line("Set Max LBA", DRIVES[2])));
    // The event list still holds the spin down from above, so the last entry is the one to look
    // at.
    QCOMPARE(scope.operationEvents().back().operationCode, int(OP_SET_MAX_LBA));
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE_INVALID_PARAMETERS));
}

void OpManagerTest::aRecorderTakesEachRequestInsteadOfStartingIt()
{
    CoreTestScope scope;
    add_Drives(scope, 2);
    std::vector<OpManagerRequest> requests;
    // The lambda stores a copy of each request in a local vector that it holds by reference. The
    // recorder therefore has to be taken out again before this function ends.
    OpManager::setRequestRecorder([&](const OpManagerRequest& request) { requests.push_back(request); });
    _tInstantSecureEraseParam psid;
    set_Psid(psid, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    OpManager::processOpertion(OP_SHORT_SELF_TEST);
    OpManager::processInstantSecureErase(psid);
    OpManager::processWriteSameErase({7, 9});
    OpManager::processRetestOpertion(DRIVES[2], OP_SPIN_DOWN);
    // The value is written straight into the kept record, so finding 1234 in the recorded retest
    // shows that the record travels with the request.
    OpManager::setMaxLBAParam_ = {1234, false};
    OpManager::processRetestSetMaxLBA(DRIVES[1]);
    OpManager::processCancelOpertion(DRIVES[0]);
    // From here on the manager no longer refers to the local vector, and later requests start
    // operations again.
    OpManager::setRequestRecorder(nullptr);

    const std::vector<std::string> selected{DRIVES[0], DRIVES[1]};
    // A start lists the drives selected at that moment, a retest or a cancel just the drive it was
    // given. A cancel names no operation and is expected with OP_NONE.
    struct Expected
    {
        OpManagerRequest::Kind kind;
        OperationCode code;
        std::vector<std::string> drives;
    };
    const std::vector<Expected> expected = {
        {OpManagerRequest::START, OP_SHORT_SELF_TEST, selected},
        {OpManagerRequest::START, OP_INSTANT_SECURE_ERASE, selected},
        {OpManagerRequest::START, OP_WRITE_SAME_ERASE, selected},
        {OpManagerRequest::RETEST, OP_SPIN_DOWN, {DRIVES[2]}},
        {OpManagerRequest::RETEST, OP_SET_MAX_LBA, {DRIVES[1]}},
        {OpManagerRequest::CANCEL, OP_NONE, {DRIVES[0]}},
    };
    // A mismatch ends the test here, so the loop and the fixed indexes below do not reach past the
    // end of the vector.
    QCOMPARE(requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        QCOMPARE(int(requests[i].kind), int(expected[i].kind));
        QCOMPARE(int(requests[i].code), int(expected[i].code));
        QCOMPARE(requests[i].drives, expected[i].drives);
    }
    // The records by value; the manager itself still keeps no PSID.
    QCOMPARE(QByteArray(requests[1].instantSecureEraseParam.psid), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    // The recorder received the full PSID, which does not loosen the rule for the manager's own
    // copy: it has to be zero throughout.
    for (char c : OpManager::instantSecureEraseParam_.psid)
        QCOMPARE(int(c), 0);
    QCOMPARE(requests[2].writeSameEraseParam.startLBA, uint64_t(7));
    QCOMPARE(requests[2].writeSameEraseParam.range, uint64_t(9));
    // Index 4 is the retest of Set Max LBA, the fifth of the six recorded requests.
    QCOMPARE(requests[4].setMaxLBAParam.newMaxLBA, uint64_t(1234));
    // Nothing started, nothing was traced as started or cancelled.
    QVERIFY(wait_All_Idle(scope));
    QVERIFY(scope.operationEvents().empty());
    QVERIFY(!scope.trace().contains("Starting Operation"));
    QVERIFY(!scope.trace().contains("Canceling Operation"));

    // Without the recorder requests run again.
    OpManager::processRetestOpertion(DRIVES[2], OP_SPIN_DOWN);
    QVERIFY(wait_All_Idle(scope));
    // A single event also proves that the recorded requests were not put off and run once the
    // recorder was gone. The drive is not among the selected ones, which a retest does not need.
    QCOMPARE(event_Codes(scope), std::vector<int>(1, int(OP_SPIN_DOWN)));
}

QTEST_GUILESS_MAIN(OpManagerTest)
#include "opmanager_test.moc"
