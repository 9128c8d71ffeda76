// Tracing: the line layout, the level filter, rotation to the backup, the writers, and lines of
// many threads in one file.
#include "app_test_files.h"
#include "drevconfig.h"
#include "services/drevtraceio.h"
#include "drevtracer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cinttypes>
#include <memory>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// These must match the names that DrevConfig returns for the trace file and its backup. Both are
// relative to the current directory.
const QString kTrace = QStringLiteral("drevdebug.txt");
const QString kBackup = QStringLiteral("drevdebug.bak");

// A store whose trace settings come from a "debugconfig.xml" with the given elements.
class TraceStore
{
  public:
    // The settings file has to exist before the store starts, as the start reads it. The DEBUG
    // root is needed because several elements side by side are not a well-formed document. Declare
    // this object after the TempWorkingDir, so that the file lands there and the store ends before
    // the directory goes.
    explicit TraceStore(const QByteArray& settings = QByteArray())
    {
        if (!settings.isEmpty())
        {
            write_Whole_File(QStringLiteral("debugconfig.xml"), "<DEBUG>" + settings + "</DEBUG>");
        }
        DrevConfig::initializeObject();
    }
    // Ends whichever store is live, also one that the test has started itself in the meantime.
    ~TraceStore() { DrevConfig::deInitializeObject(); }
};

// Splits a file at its line feeds. Text that ends in a line feed yields an empty last piece, which
// is dropped: "a\nb\n" gives two lines, and an empty file gives none.
QList<QByteArray> lines_Of(const QString& path)
{
    QList<QByteArray> lines = read_Whole_File(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
    {
        lines.removeLast();
    }
    return lines;
}

// Formats the calling thread's id as the TID field is expected to show it, right-aligned to at
// least 6 characters. It matches a traced line only if the tracing happened on the same thread.
QString thread_Id_Text()
{
    char text[32] = {};
    snprintf(text, sizeof(text), "%6" PRId64, static_cast<int64_t>(static_cast<uint64_t>(pthread_self())));
    return QString::fromLatin1(text);
}

// The writer takes a plain function pointer, which cannot carry state, so the lines are collected
// in a global. It has no lock and must be cleared before use.
std::vector<std::string> g_callbackLines;
// The line arrives as a range whose end is exclusive, and it is copied because the test looks at
// it only after the call.
uint32_t keep_Line(const char* begin, const char* end)
{
    g_callbackLines.emplace_back(begin, end);
    return 0;
}
uint32_t throwing_Callback(const char*, const char*)
{
    throw std::runtime_error("writer failure");
}
} // namespace

// There is no cleanup slot: each TraceStore ends its store when the test returns. The tracer,
// however, is one shared object, so a test that exchanges its writers has to put them back.
class DrevTracerTest : public QObject
{
    Q_OBJECT

  private slots:
    void plainLineLayout();
    void levelsFilterSeverities_data();
    void levelsFilterSeverities();
    void rotation_data();
    void rotation();
    void sizeLimitIsSixtyFourBit();
    void undeletableBackupDropsLines();
    void neverWritesThroughSymbolicLinks();
    void longMessageIsCut();
    void noStoreNoFile();
    void functionTraceLines_data();
    void functionTraceLines();
    void callbackFailureIsContained();
    void threadsNeverInterleave();
};

void DrevTracerTest::plainLineLayout()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store;
    TRACE_OBJECT::PRINT(ERRO, "value %d of %s\nsecond part", 42, "drive");
    const QByteArray content = read_Whole_File(kTrace);
    // PRINT passes no source position, so the line number is 0, the file field is 25 blanks, and 8
    // blanks take the place of the entry or exit mark. The line feed inside the message is kept,
    // so one record may span two lines.
    const QRegularExpression layout(
        QStringLiteral("^\\[\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d [AP]M\\]\\[TID:%1\\]\\[LN:   0\\]"
                       "\\[SEVERITY:ERRO\\]\\[ {25}\\] {8}value 42 of drive\nsecond part\n$")
            .arg(QRegularExpression::escape(thread_Id_Text())));
    QVERIFY2(layout.match(QString::fromLatin1(content)).hasMatch(), content.constData());

    // Appended, never emptied: a second store of the next run keeps the old lines.
    DrevConfig::deInitializeObject();
    // Started directly and not through a second TraceStore; the destructor of the first one ends
    // this store.
    DrevConfig::initializeObject();
    TRACE_OBJECT::PRINT(WARN, "next run");
    QVERIFY(read_Whole_File(kTrace).startsWith(content));
    QVERIFY(read_Whole_File(kTrace).endsWith("][SEVERITY:WARN][                         ]        next run\n"));
}

void DrevTracerTest::levelsFilterSeverities_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("written");
    const QStringList all = {"INFO", "WARN", "ERRO"};
    QTest::newRow("default") << QByteArray() << all;
    QTest::newRow("0 nothing") << QByteArray("<DEBUGLEVEL>0</DEBUGLEVEL>") << QStringList();
    // A level that is no number turns tracing off, while a missing element leaves the default 2,
    // which writes everything.
    QTest::newRow("no number reads 0") << QByteArray("<DEBUGLEVEL>verbose</DEBUGLEVEL>") << QStringList();
    QTest::newRow("1 warnings and errors") << QByteArray("<DEBUGLEVEL> 1 </DEBUGLEVEL>") << QStringList{"WARN", "ERRO"};
    QTest::newRow("2 everything") << QByteArray("<DEBUGLEVEL>2</DEBUGLEVEL>") << all;
    QTest::newRow("3 everything") << QByteArray("<DEBUGLEVEL>3</DEBUGLEVEL>") << all;
    // Only 0 silences the trace and only 1 filters; a negative level writes all three severities.
    QTest::newRow("negative everything") << QByteArray("<DEBUGLEVEL>-4</DEBUGLEVEL>") << all;
    // A repeated element is ignored even when both agree and one is nested, so the default level
    // applies and not 0.
    QTest::newRow("two levels ignored") << QByteArray("<DEBUGLEVEL>0</DEBUGLEVEL><A><DEBUGLEVEL>0</DEBUGLEVEL></A>")
                                        << all;
}

void DrevTracerTest::levelsFilterSeverities()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, written);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store(settings);
    TRACE_OBJECT::PRINT(INFO, "info");
    TRACE_OBJECT::PRINT(WARN, "warn");
    TRACE_OBJECT::PRINT(ERRO, "erro");
    if (written.isEmpty())
    {
        QVERIFY(!QFileInfo::exists(kTrace)); // level 0 does not even create the file
        return;
    }
    QStringList found;
    for (const QByteArray& line : lines_Of(kTrace))
    {
        // The 10 is the length of "[SEVERITY:", so the four characters that follow are the
        // severity name.
        found << QString::fromLatin1(line.mid(line.indexOf("[SEVERITY:") + 10, 4));
    }
    QCOMPARE(found, written);
}

void DrevTracerTest::rotation_data()
{
    QTest::addColumn<int>("sizeInMB");
    QTest::addColumn<qint64>("existingBytes");
    QTest::addColumn<bool>("rotates");
    // One unit of size is 1048576 bytes, and only a file larger than the limit rotates. The size
    // before the new line counts, so a file exactly at the limit still takes the line and grows
    // beyond it.
    QTest::newRow("at the limit stays") << 1 << qint64(1048576) << false;
    QTest::newRow("one byte beyond rotates") << 1 << qint64(1048577) << true;
    QTest::newRow("size 0, non-empty file rotates") << 0 << qint64(1) << true;
    // 0 bytes are not more than a limit of 0, so even with size 0 an empty file receives its line.
    QTest::newRow("size 0, empty file stays") << 0 << qint64(0) << false;
    // 10 * 1048576 + 1 bytes.
    QTest::newRow("default 10 MiB, beyond") << 10 << qint64(10485761) << true;
}

void DrevTracerTest::rotation()
{
    QFETCH(int, sizeInMB);
    QFETCH(qint64, existingBytes);
    QFETCH(bool, rotates);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // The filler has no line feed, so without rotation the new record continues on the same line.
    // That is why the checks below look at the start and the end of the content.
    const QByteArray existing(static_cast<int>(existingBytes), 'x');
    QVERIFY(write_Whole_File(kTrace, existing));
    QVERIFY(write_Whole_File(kBackup, "earlier backup\n"));
    // For 10 no settings file is written, so that row tests the built-in default.
    TraceStore store(sizeInMB == 10 ? QByteArray() : "<SIZE>" + QByteArray::number(sizeInMB) + "</SIZE>");

    TRACE_OBJECT::PRINT(INFO, "newest");
    const QList<QByteArray> lines = lines_Of(kTrace);
    if (rotates)
    {
        QCOMPARE(read_Whole_File(kBackup), existing); // the previous backup is replaced
        // The record that triggers the rotation goes into the new file, not into the backup.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].endsWith("newest"));
    }
    else
    {
        QCOMPARE(read_Whole_File(kBackup), QByteArray("earlier backup\n"));
        QVERIFY(read_Whole_File(kTrace).startsWith(existing));
        QVERIFY(lines.last().endsWith("newest"));
    }
}

// 4096 units are 4294967296 bytes, one more than 32 bits can hold. Cut to 32 bits the limit would
// be 0, and the first line would already rotate the file.
void DrevTracerTest::sizeLimitIsSixtyFourBit()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store("<SIZE>4096</SIZE>");
    QFile trace(kTrace);
    QVERIFY(trace.open(QIODevice::WriteOnly));
    QVERIFY(trace.resize(Q_INT64_C(4294967296))); // sparse: exactly the limit
    trace.close();
    TRACE_OBJECT::PRINT(INFO, "at the limit");
    QVERIFY(!QFileInfo::exists(kBackup));
    // The first line has pushed the file past the limit, so this one rotates. The backup then
    // holds the sparse 4 GiB and that first line; only its size is queried, as reading it would
    // load everything into memory.
    TRACE_OBJECT::PRINT(INFO, "beyond it");
    QVERIFY(QFileInfo(kBackup).size() > Q_INT64_C(4294967296));
    QCOMPARE(lines_Of(kTrace).size(), 1);
}

void DrevTracerTest::undeletableBackupDropsLines()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // A non-empty directory under the backup's name cannot be removed like a file, so the rotation
    // that size 0 demands is blocked. The line is then dropped, and the trace file neither grows
    // nor loses its old content.
    QVERIFY(QDir().mkpath(kBackup + QStringLiteral("/inside")));
    QVERIFY(write_Whole_File(kTrace, "old line\n"));
    TraceStore store("<SIZE>0</SIZE>");
    TRACE_OBJECT::PRINT(ERRO, "dropped");
    QCOMPARE(read_Whole_File(kTrace), QByteArray("old line\n"));

    // An empty directory is not deleted either: only a file of that name is.
    QVERIFY(QDir(kBackup).rmdir(QStringLiteral("inside")));
    TRACE_OBJECT::PRINT(ERRO, "dropped too");
    QCOMPARE(read_Whole_File(kTrace), QByteArray("old line\n"));

    QVERIFY(QDir().rmdir(kBackup));
    // The same store recovers without a restart, because the rotation is attempted again for each
    // line.
    TRACE_OBJECT::PRINT(ERRO, "written");
    QCOMPARE(read_Whole_File(kBackup), QByteArray("old line\n"));
    QVERIFY(read_Whole_File(kTrace).endsWith("written\n"));
}

void DrevTracerTest::neverWritesThroughSymbolicLinks()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.txt"));
    QVERIFY(write_Whole_File(target, "precious\n"));
    QVERIFY(QFile::link(target, kTrace));
    // With size 0 a non-empty file is due for rotation, so the target must survive both that step
    // and the writing itself.
    TraceStore store("<SIZE>0</SIZE>");
    TRACE_OBJECT::PRINT(ERRO, "must not land in the target");
    QCOMPARE(read_Whole_File(target), QByteArray("precious\n"));

    // A dangling link is not followed to create its target either.
    QVERIFY(QFile::remove(kTrace));
    const QString missing = elsewhere.filePath(QStringLiteral("missing.txt"));
    QVERIFY(QFile::link(missing, kTrace));
    TRACE_OBJECT::PRINT(ERRO, "nor here");
    QVERIFY(!QFileInfo::exists(missing));
}

void DrevTracerTest::longMessageIsCut()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store;
    // The message is cut to 1023 characters while the fields before it and the line feed stay
    // complete.
    const std::string message(2000, 'm');
    TRACE_OBJECT::PRINT(INFO, "%s", message.c_str());
    const QList<QByteArray> lines = lines_Of(kTrace);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].endsWith("        " + QByteArray(1023, 'm')));
    // The count is case-sensitive, so the capital M of AM or PM in the time does not add to it.
    QCOMPARE(lines[0].count('m'), 1023);
}

// Relies on the previous test having ended its store. Without one the level is still 2, which
// would let an error through, so it is the missing store that keeps the file from being created.
// The call returns 0 nonetheless.
void DrevTracerTest::noStoreNoFile()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(DrevConfig::getLogLevel(), 2);
    QCOMPARE(TRACE_OBJECT::PRINT(ERRO, "before the store"), 0);
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void DrevTracerTest::functionTraceLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("tail");
    // Kind 1 is written as IN and -1 as OT, and any other kind writes nothing. Only the part after
    // the last slash or backslash is shown, padded on the left to 25 characters: 9 blanks and the
    // 16 of monitordrive.cpp. The depth is padded to 3.
    QTest::newRow("entry, slashes") << 1 << QByteArray("/src/app/monitordrive.cpp")
                                    << "[" + QByteArray(9, ' ') + "monitordrive.cpp][IN:  7]message";
    QTest::newRow("exit, backslashes") << -1 << QByteArray("C:\\src\\uimodel.cpp")
                                       << "[" + QByteArray(14, ' ') + "uimodel.cpp][OT:  7]message";
    QTest::newRow("bare name") << 1 << QByteArray("plain.cpp")
                               << "[" + QByteArray(16, ' ') + "plain.cpp][IN:  7]message";
    // This name has 33 characters and is neither cut nor padded, so 25 is a minimum width.
    QTest::newRow("long name whole") << -1 << QByteArray("a/a_name_that_is_longer_than_25.cpp")
                                     << QByteArray("[a_name_that_is_longer_than_25.cpp][OT:  7]message");
    // An empty tail tells the test to expect no output at all.
    QTest::newRow("other kind nothing") << 2 << QByteArray("x.cpp") << QByteArray();
}

void DrevTracerTest::functionTraceLines()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, tail);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store;
    g_callbackLines.clear();
    drevTracer* tracer = drevTracer::getInstance();
    tracer->setFunctionTraceObject(std::make_shared<drevTracefuntionWriter>(&keep_Line));
    const int severity = WARN;
    const int line = 12345;
    const unsigned depth = 7;
    QCOMPARE(tracer->writeTrace(kind, severity, "message", file.constData(), line, depth), 0);
    // Taken out before the checks that follow, since a failing one returns at once and would leave
    // the callback in the shared tracer for later tests.
    tracer->setFunctionTraceObject(nullptr);
    if (tail.isEmpty())
    {
        QVERIFY(g_callbackLines.empty());
        QVERIFY(!QFileInfo::exists(kTrace));
        return;
    }
    QCOMPARE(g_callbackLines.size(), size_t(1));
    const QByteArray fromCallback = QByteArray::fromStdString(g_callbackLines[0]);
    // Only the end is compared, because the time and thread id before it vary. The line number
    // 12345 is wider than its four-character field and still appears whole.
    QVERIFY2(fromCallback.endsWith("][LN:12345][SEVERITY:WARN]" + tail), fromCallback.constData());
    // The file gets the same line, with its line feed.
    QCOMPARE(read_Whole_File(kTrace), fromCallback + '\n');
}

// Neither a callback that throws nor a null callback may reach the caller or cost the file its
// line, so both calls return 0 and two lines are expected.
void DrevTracerTest::callbackFailureIsContained()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store;
    drevTracer* tracer = drevTracer::getInstance();
    tracer->setFunctionTraceObject(std::make_shared<drevTracefuntionWriter>(&throwing_Callback));
    QCOMPARE(TRACE_OBJECT::PRINT(ERRO, "survives"), 0);
    tracer->setFunctionTraceObject(std::make_shared<drevTracefuntionWriter>(nullptr));
    QCOMPARE(TRACE_OBJECT::PRINT(ERRO, "no callback"), 0);
    tracer->setFunctionTraceObject(nullptr);
    QCOMPARE(lines_Of(kTrace).size(), 2);

    // Without a file writer nothing reaches the file.
    tracer->setFileTraceObject(nullptr);
    TRACE_OBJECT::PRINT(ERRO, "nowhere");
    // A new file writer is installed because later tests use the same tracer and would otherwise
    // write nothing.
    tracer->setFileTraceObject(std::make_shared<drevTraceFileWriter>());
    QCOMPARE(lines_Of(kTrace).size(), 2);
}

void DrevTracerTest::threadsNeverInterleave()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    TraceStore store;

    const int threadCount = 8;
    const int linesPerThread = 400;
    // Long enough to make torn lines show, yet a whole message stays at no more than 922
    // characters, below the cut at 1023. All 3200 lines together also stay below the default 10
    // MiB, so no rotation moves any of them away.
    const std::string filler(900, 'f');
    std::vector<std::thread> threads;
    for (int thread = 0; thread < threadCount; ++thread)
    {
        // The thread number is copied because the loop variable changes and ends, while filler can
        // be a reference since it outlives the joins below. linesPerThread is a constant and needs
        // no capture.
        threads.emplace_back([thread, &filler] {
            for (int index = 0; index < linesPerThread; ++index)
            {
                TRACE_OBJECT::PRINT(WARN, "thread %d line %d %s end", thread, index, filler.c_str());
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    const QRegularExpression whole(QStringLiteral("^\\[[^\\]]+\\]\\[TID: *\\d+\\]\\[LN:   0\\]\\[SEVERITY:WARN\\]\\[ "
                                                  "{25}\\] {8}thread (\\d) line (\\d+) f{900} end$"));
    const QList<QByteArray> lines = lines_Of(kTrace);
    QCOMPARE(lines.size(), threadCount * linesPerThread);
    // Every line whole, and each thread's lines in its own order.
    QVector<int> next(threadCount, -1);
    for (const QByteArray& line : lines)
    {
        const QRegularExpressionMatch match = whole.match(QString::fromLatin1(line));
        QVERIFY2(match.hasMatch(), line.left(200).constData());
        const int thread = match.captured(1).toInt();
        const int index = match.captured(2).toInt();
        // next holds the last index seen for each thread and starts at -1, so the first line must
        // be 0 and each further one exactly one higher. A lost, repeated or reordered line fails
        // here.
        QCOMPARE(index, next[thread] + 1);
        next[thread] = index;
    }
    for (int thread = 0; thread < threadCount; ++thread)
    {
        // Catches lines missing at the end of a thread's sequence, which the step check above
        // cannot notice.
        QCOMPARE(next[thread], linesPerThread - 1);
    }
}

QTEST_GUILESS_MAIN(DrevTracerTest)
#include "drevtracer_test.moc"
