// The passes that move every block of a drive (the long read test, the simple overwrite and write
// same in pieces) give the same outcome with several commands outstanding as one command at a
// time: each case runs once at depth 1 on a drive that answers in order and once at depth 4 on a
// drive with a command queue that holds commands together and answers some of them out of order,
// and everything the pass reports (statuses, progress, the event with its failure code and text)
// must be equal; a write pass must have written every block it reports as written.
#include "core_test_support.h"

#include "core/generic.h"
#include "core/overwriteerasefull.h"
#include "core/writesameerase.h"
#include "uimodel.h"

#include "lba_pass.h"
#include "scsi_names.h"
#include "sim_command_queue.h"
#include "sim_queue_limits.h"
#include "sim_scsi_disk.h"

#include <QtTest>

#include <atomic>
#include <string>
#include <vector>

namespace
{
// 16 KiB transfers of 512-byte blocks: 32 blocks a command, 20 commands over the drive, windows
// of 4 outstanding commands at depth 4 (chunks 0-3, 4-7, ...), 5 percent of progress a chunk.
constexpr uint32_t CHUNK = 32;
constexpr uint64_t MAX_LBA = 20 * CHUNK - 1;
constexpr uint32_t DEPTH = 4;
constexpr uint32_t LIMIT_KB = CHUNK * 512 / 1024;

enum class PassKind
{
    read,
    overwrite,
    writeSame,
};

enum class Stop
{
    none,
    cancel,
    terminate,
};

struct PassCase
{
    PassKind pass;
    std::vector<uint64_t> errors; // unreadable LBAs (read), LBAs whose write fails (writes)
    // The first command on `held` answers after the first on `awaited` (0, 0: in order).
    uint64_t held = 0, awaited = 0;
    Stop stop = Stop::none;
    int stopAtProgress = 0; // the request comes as the pass reports this percentage
};

// What a pass reported, and what it left behind.
struct PassOutcome
{
    std::vector<int> statuses;
    std::vector<int> progress;
    int eventStatus = -1, eventCode = -1, failureCode = -1;
    std::string extra;
    bool unwritten = false; // a block still holds the data from before the pass
    uint64_t firstUnwritten = 0;
    // Depth 4 only.
    size_t mostInside = 0;
    size_t holdsTimedOut = 0;
    std::vector<uint64_t> answered;
    bool idleAtEnd = true; // nothing outstanding when the operation ended
};

std::vector<uint64_t> many_Unreadable()
{
    std::vector<uint64_t> lbas;
    for (uint64_t lba = 3; lba < 63; ++lba)
        lbas.push_back(lba);
    return lbas;
}

// LBA 100 is in chunk 3 (the first window), 140 in chunk 4 (the second).
const uint64_t REVERSE_FIRST = 100;
const uint64_t REVERSE_SECOND = 140;

std::vector<PassCase> pass_Cases()
{
    std::vector<PassCase> cases;
    const struct
    {
        PassKind pass;
        const char* name;
        bool stops;
    } passes[] = {{PassKind::read, "read", true},
                  {PassKind::overwrite, "overwrite", true},
                  {PassKind::writeSame, "write same", false}}; // SCSI write same is not cancellable
    for (const auto& pass : passes)
    {
        const struct
        {
            const char* name;
            std::vector<uint64_t> errors;
            uint64_t held, awaited;
        } positions[] = {
            {"no error", {}, 0, 3 * CHUNK},
            {"first LBA", {0}, 0, 3 * CHUNK},
            {"inside the first window", {CHUNK + 5}, 0, 2 * CHUNK},
            {"at a window boundary", {DEPTH * CHUNK}, 0, 3 * CHUNK},
            {"last LBA", {MAX_LBA}, 16 * CHUNK, 19 * CHUNK},
            {"two errors, reverse answers", {REVERSE_FIRST, REVERSE_SECOND}, REVERSE_FIRST, REVERSE_SECOND},
        };
        for (const auto& position : positions)
            cases.push_back({pass.pass, position.errors, position.held, position.awaited});
        if (pass.pass == PassKind::read)
            cases.push_back({pass.pass, many_Unreadable(), 0, 3 * CHUNK});
        if (!pass.stops)
            continue;
        // Checkpoints: after the first chunk, at the end of the first window, after the first
        // chunk of the second, before the last chunk.
        for (int percent : {5, 20, 25, 95})
        {
            cases.push_back({pass.pass, {}, 0, 3 * CHUNK, Stop::cancel, percent});
            cases.push_back(
                {pass.pass, {REVERSE_FIRST, REVERSE_SECOND}, REVERSE_FIRST, REVERSE_SECOND, Stop::cancel, percent});
        }
        cases.push_back({pass.pass, {}, 0, 3 * CHUNK, Stop::terminate, 25});
        cases.push_back(
            {pass.pass, {REVERSE_FIRST, REVERSE_SECOND}, REVERSE_FIRST, REVERSE_SECOND, Stop::terminate, 10});
    }
    return cases;
}

std::string case_Name(const PassCase& c)
{
    static const char* passNames[] = {"read", "overwrite", "write same"};
    std::string name = passNames[int(c.pass)];
    name += ", errors at";
    if (c.errors.empty())
        name += " none";
    for (size_t i = 0; i < c.errors.size() && i < 3; ++i)
        name += " " + std::to_string(c.errors[i]);
    if (c.errors.size() > 3)
        name += " ... (" + std::to_string(c.errors.size()) + ")";
    if (c.stop != Stop::none)
        name += std::string(c.stop == Stop::cancel ? ", cancel at " : ", terminate at ") +
                std::to_string(c.stopAtProgress) + "%";
    return name;
}

// Sets the depth of every pass for one run.
class ScopedPassDepth
{
  public:
    explicit ScopedPassDepth(uint32_t depth) { set_LBA_Pass_Depth_Override(depth); }
    ~ScopedPassDepth() { set_LBA_Pass_Depth_Override(0); }
};

bool write_Fails_At(const SimFaultView& view, const std::vector<uint64_t>& lbas)
{
    if (view.cdb == nullptr)
        return false;
    const uint8_t opcode = (*view.cdb)[0];
    const bool writes = opcode == SCSI_OP_WRITE_10 || opcode == SCSI_OP_WRITE_16 || opcode == SCSI_OP_WRITE_SAME_10 ||
                        opcode == SCSI_OP_WRITE_SAME_16;
    const SimLbaRange range = sim_Cdb_Lba_Range(*view.cdb);
    for (uint64_t lba : lbas)
        if (writes && range.holds(lba))
            return true;
    return false;
}

DriveOperation* make_Pass(PassKind kind, DataModel* model, const std::string& name)
{
    switch (kind)
    {
    case PassKind::read:
        return new Generic(model, name, GENERIC_LONG);
    case PassKind::overwrite:
        return new OverwriteEraseFull(model, name);
    case PassKind::writeSame:
        return new WriteSameErase(model, name, {0, MAX_LBA + 1});
    }
    return nullptr;
}

PassOutcome run_Pass(const PassCase& c, uint32_t depth)
{
    PassOutcome outcome;
    ScopedPassDepth fixed(depth);
    CoreTestScope scope;
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = MAX_LBA;
    config.maxWriteSameBlocks = CHUNK;
    SimScsiDevice& sas = scope.sim().add_Sas_Disk(SimNodes("sg0", "sda"), config);
    sim_Set_Queue_Limits(scope.sim(), sas, SimQueueLimits{LIMIT_KB, LIMIT_KB, 168});
    SimMedium& medium = sas.disk().medium();
    if (!scope.discover())
    {
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
        return outcome;
    }
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    if (records.size() != 1)
    {
        QTest::qFail("the drive was not found", __FILE__, __LINE__);
        return outcome;
    }
    const std::string name = records.begin()->first;
    if (c.pass == PassKind::read)
    {
        for (uint64_t lba : c.errors)
            medium.add_Unreadable(lba);
    }
    else
    {
        medium.stamp(0, MAX_LBA + 1);
        const std::vector<uint64_t> errors = c.errors;
        sas.faults().add(SimFault::when([errors](const SimFaultView& view) {
                             return write_Fails_At(view, errors);
                         }).check_Condition(0x03, 0x0C, 0x00));
    }
    std::unique_ptr<SimCommandQueue> queue;
    if (depth > 1)
    {
        queue.reset(new SimCommandQueue(sas));
        if (c.held != c.awaited)
            queue->answer_After(c.held, c.awaited);
    }

    DriveOperation* operation = make_Pass(c.pass, scope.model(), name);
    std::atomic<bool> asked{false};
    if (c.stop != Stop::none)
    {
        QObject::connect(
            operation, &DriveOperation::updateProgress, operation,
            [&asked, &c, operation](std::string, OperationCode, int value) {
                if (value == c.stopAtProgress && !asked.exchange(true))
                {
                    if (c.stop == Stop::terminate)
                        operation->terminateThread();
                    else
                        operation->cancelOperation();
                }
            },
            Qt::DirectConnection);
    }
    std::atomic<bool> idle{true};
    SimCommandQueue* watched = queue.get();
    QObject::connect(
        operation, &DriveOperation::processComplete, operation,
        [&idle, watched](std::string) {
            if (watched != nullptr && watched->inside() != 0)
                idle = false;
        },
        Qt::DirectConnection);

    auto recorded = run_Operation(scope, operation);
    outcome.statuses = recorded->statuses();
    outcome.progress = recorded->progress();
    const auto events = scope.operationEvents();
    if (!events.empty())
    {
        outcome.eventStatus = events.back().operationStatus;
        outcome.eventCode = events.back().operationCode;
        outcome.failureCode = events.back().failureCode;
        outcome.extra = events.back().additionalInfo;
    }
    if (c.pass != PassKind::read)
        outcome.unwritten = medium.first_Stamped(0, MAX_LBA + 1, outcome.firstUnwritten);
    outcome.idleAtEnd = idle;
    if (queue)
    {
        outcome.mostInside = queue->most_Inside();
        outcome.holdsTimedOut = queue->holds_Timed_Out();
        outcome.answered = queue->answered_Lbas();
    }
    return outcome;
}

template <typename T>
QByteArray listed(const std::vector<T>& values)
{
    QByteArray text;
    for (const T& value : values)
        text += QByteArray::number(static_cast<qulonglong>(value)) + ' ';
    return text;
}

// Whether the command on `second` answered before the one on `first` went out of the drive.
bool answered_Before(const std::vector<uint64_t>& answered, uint64_t second, uint64_t first)
{
    const uint64_t secondChunk = second / CHUNK * CHUNK, firstChunk = first / CHUNK * CHUNK;
    for (uint64_t lba : answered)
    {
        if (lba == secondChunk)
            return true;
        if (lba == firstChunk)
            return false;
    }
    return false;
}
} // namespace

class PassDepthTest : public QObject
{
    Q_OBJECT

  private slots:
    void sameOutcomeAsOneAtATime_data();
    void sameOutcomeAsOneAtATime();
};

void PassDepthTest::sameOutcomeAsOneAtATime_data()
{
    QTest::addColumn<int>("index");
    const std::vector<PassCase> cases = pass_Cases();
    for (size_t index = 0; index < cases.size(); ++index)
        QTest::newRow(case_Name(cases[index]).c_str()) << int(index);
}

void PassDepthTest::sameOutcomeAsOneAtATime()
{
    QFETCH(int, index);
    const PassCase c = pass_Cases()[size_t(index)];
    const PassOutcome one = run_Pass(c, 1);
    const PassOutcome several = run_Pass(c, DEPTH);

    QCOMPARE(listed(several.statuses), listed(one.statuses));
    QCOMPARE(listed(several.progress), listed(one.progress));
    QCOMPARE(several.eventStatus, one.eventStatus);
    QCOMPARE(several.eventCode, one.eventCode);
    QCOMPARE(several.failureCode, one.failureCode);
    QCOMPARE(QString::fromStdString(several.extra), QString::fromStdString(one.extra));
    for (size_t i = 1; i < several.progress.size(); ++i)
        QVERIFY(several.progress[i] > several.progress[i - 1] && several.progress[i] <= 100);

    // The pass left no command on the drive when it ended; one that runs to its end had two
    // commands in the drive together, answered in reverse.
    QVERIFY(several.idleAtEnd);
    if (c.stop == Stop::none)
    {
        const QByteArray seen = "most inside " + QByteArray::number(qulonglong(several.mostInside)) + ", timed out " +
                                QByteArray::number(qulonglong(several.holdsTimedOut)) + ", answered " +
                                listed(several.answered);
        QVERIFY2(several.mostInside > 1, seen);
        QVERIFY2(several.holdsTimedOut == 0, seen);
        QVERIFY2(answered_Before(several.answered, c.awaited, c.held), seen);
    }
    if (c.pass != PassKind::read)
    {
        // Every block before the first one the one-at-a-time pass left unwritten is written;
        // blocks past it may be (a write was outstanding) but are never reported.
        if (one.unwritten)
            QVERIFY2(!several.unwritten || several.firstUnwritten >= one.firstUnwritten,
                     QByteArray::number(qulonglong(several.firstUnwritten)));
        else
            QVERIFY2(!several.unwritten, QByteArray::number(qulonglong(several.firstUnwritten)));
    }
}

QTEST_GUILESS_MAIN(PassDepthTest)
#include "passdepth_test.moc"
