// Names of operations, statuses and failures: the fixed tables, their edges, translation in the
// context "OperationInformation", the walk over the codes and its guard.
#include "app_test_files.h"
#include "utils/constants.h"
#include "utils/operationinformation.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Pins the text that OperationInformation returns for operation, failure and status codes, first
// in plain English, then through installed translation catalogues, and afterwards checks the
// stepping of OperationCode and the registered type names. QtTest calls the private slots in
// declaration order and runs a test once per row of its matching _data slot. Process-wide state is
// the set of installed translators: the English comparison needs none for this context, so the
// catalogue test removes its own. The guard check runs in a forked child, because a caught step
// aborts the process.
class OperationInformationTest : public QObject
{
    Q_OBJECT

  private slots:
    void operationNames_data();
    void operationNames();
    void failureTexts_data();
    void failureTexts();
    void statusNames_data();
    void statusNames();
    void noCatalogueLeavesEnglish();
    void catalogueTranslatesCompletedTexts();
    void walkVisitsEveryCode();
    void stepPastTheEndIsCaught();
    void metaTypesHaveTheirNames();
};

void OperationInformationTest::operationNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // The position in this list is the numeric code, so entry 13, "Spin Down", is expected for
    // code 13. A new operation needs its name at the matching index and a higher bound in the loop
    // below.
    const char* const names[] = {
        "Firmware Update",      "Fix All Short",       "Fix All Long",       "Format",
        "Instant Secure Erase", "Long Generic Test",   "Long Self Test",     "Sanitize Crypto Erase",
        "Sanitize Overwrite",   "Set Max LBA",         "Short Generic Test", "Short Self Test",
        "Simple Overwrite",     "Spin Down",           "Tunable Capacity",   "Two Minute Test",
        "Write Same Erase",     "Sanitize Block Erase"};
    for (int code = 0; code < 18; ++code)
    {
        QTest::addRow("%d", code) << code << QString::fromLatin1(names[code]);
    }
    QTest::newRow("none") << int(OP_NONE) << "None";
    // Values outside the table on either side must give the same name as OP_NONE, not read past
    // the table.
    QTest::newRow("negative") << -1 << "None";
    QTest::newRow("beyond none") << 19 << "None";
    QTest::newRow("far beyond") << 1000 << "None";
}

void OperationInformationTest::operationNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    // Rows hold plain integers so that values without an enumerator can be tested too; the cast
    // happens only here. False asks for the untranslated text.
    QCOMPARE(OperationInformation::getOperationName(static_cast<OperationCode>(code), false), name);
}

void OperationInformationTest::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Zero means success and gives an empty text, not "Failure 0".
    QTest::newRow("success") << 0 << "";
    QTest::newRow("library failure") << 1 << "Failure 1";
    QTest::newRow("command failure") << 3 << "Failure 3";
    QTest::newRow("library unknown") << 36 << "Failure 36";
    // From 37 to 52 each code has its own sentence. The samples below that range, and 53 just
    // above it, fall back to "Failure" plus the number.
    QTest::newRow("boot drive") << 37 << "Selected drive is boot drive";
    QTest::newRow("partial log") << 38 << "Partial log extracted";
    QTest::newRow("multiple drives") << 39 << "Multiple drives selected for operation";
    QTest::newRow("not supported") << 40 << "Operation not supported by drive";
    QTest::newRow("cannot process") << 41 << "Tool cannot process this operation";
    QTest::newRow("in progress") << 42 << "Operation already in progress";
    QTest::newRow("tool closed") << 43 << "Operation aborted as tool has been closed";
    QTest::newRow("invalid parameters") << 44 << "Invalid parameters for operation";
    QTest::newRow("read errors") << 45 << "Read LBA error count exceeded";
    QTest::newRow("repair count") << 46 << "Repair LBA count exceeded";
    QTest::newRow("repair failed") << 47 << "Repair LBA failed";
    QTest::newRow("dst aborted") << 48 << "DST aborted";
    QTest::newRow("dst not started") << 49 << "DST not started";
    QTest::newRow("dst failed") << 50 << "DST failed";
    QTest::newRow("no error lba") << 51 << "No valid error LBA found";
    QTest::newRow("invalid file") << 52 << "Invalid file";
    QTest::newRow("beyond the table") << 53 << "Failure 53";
    QTest::newRow("minus one") << -1 << "Failure -1";
    QTest::newRow("negative") << -5 << "Failure -5";
}

void OperationInformationTest::failureTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(OperationInformation::getFailureDescription(code, false), text);
}

void OperationInformationTest::statusNames_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    // Status 0 has the same name as values outside the table, so "Unknown" alone does not tell
    // them apart.
    QTest::newRow("no status") << 0 << "Unknown";
    QTest::newRow("failed to start") << 1 << "Failed To Start";
    QTest::newRow("started") << 2 << "Started";
    QTest::newRow("aborted") << 3 << "Aborted";
    QTest::newRow("failed") << 4 << "Failed";
    QTest::newRow("passed") << 5 << "Passed";
    QTest::newRow("cancelled") << 6 << "Cancelled";
    // Shares its name with status 4, so the two cannot be distinguished by text.
    QTest::newRow("drive failed") << 7 << "Failed";
    QTest::newRow("beyond") << 8 << "Unknown";
    QTest::newRow("negative") << -1 << "Unknown";
}

void OperationInformationTest::statusNames()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    QCOMPARE(OperationInformation::getOperationStatusName(static_cast<OperationStatus>(status), false), name);
}

void OperationInformationTest::noCatalogueLeavesEnglish()
{
    // One range crosses both ends of all three tables: operation names stop at 17, statuses at 7
    // and failure sentences at 52, so fallback texts are compared as well.
    for (int value = -2; value < 60; ++value)
    {
        QCOMPARE(OperationInformation::getOperationName(static_cast<OperationCode>(value), true),
                 OperationInformation::getOperationName(static_cast<OperationCode>(value), false));
        QCOMPARE(OperationInformation::getFailureDescription(value, true),
                 OperationInformation::getFailureDescription(value, false));
        QCOMPARE(OperationInformation::getOperationStatusName(static_cast<OperationStatus>(value), true),
                 OperationInformation::getOperationStatusName(static_cast<OperationStatus>(value), false));
    }
}

void OperationInformationTest::catalogueTranslatesCompletedTexts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "Failure 5" is a key of its own: the number is filled in before the lookup.
    const QString catalogue =
        compile_Translation(dir.path(), QStringLiteral("de_DE"), QStringLiteral("OperationInformation"),
                            {{QStringLiteral("Spin Down"), QStringLiteral("Herunterfahren")},
                             {QStringLiteral("Failure 5"), QStringLiteral("Fehler fünf")},
                             {QStringLiteral("Invalid file"), QStringLiteral("Ungültige Datei")},
                             {QStringLiteral("Failed"), QStringLiteral("Fehlgeschlagen")},
                             {QStringLiteral("None"), QStringLiteral("Keine")}});
    QVERIFY2(!catalogue.isEmpty(), "lrelease could not build the catalogue");
    // The same texts in another context must not be picked up.
    const QString otherContext =
        compile_Translation(dir.path(), QStringLiteral("other"), QStringLiteral("DriveOperation"),
                            {{QStringLiteral("Passed"), QStringLiteral("Bestanden")}});
    QVERIFY(!otherContext.isEmpty());

    QTranslator translator;
    QTranslator otherTranslator;
    QVERIFY(translator.load(catalogue));
    QVERIFY(otherTranslator.load(otherContext));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Qt asks the translator installed last first, so this one is consulted before the real
    // catalogue. Its entry for "Passed" belongs to another context and must be skipped.
    QVERIFY(QCoreApplication::installTranslator(&otherTranslator));

    QCOMPARE(OperationInformation::getOperationName(OP_SPIN_DOWN, true), QStringLiteral("Herunterfahren"));
    QCOMPARE(OperationInformation::getOperationName(OP_SPIN_DOWN, false), QStringLiteral("Spin Down"));
    // The fallback name is translated like any table entry.
    QCOMPARE(OperationInformation::getOperationName(static_cast<OperationCode>(-1), true), QStringLiteral("Keine"));
    QCOMPARE(OperationInformation::getFailureDescription(5, true), QStringLiteral("Fehler fünf"));
    // The catalogue has an entry for "Failure 5" but none for 6, so the completed English text
    // comes back.
    QCOMPARE(OperationInformation::getFailureDescription(6, true), QStringLiteral("Failure 6"));
    QCOMPARE(OperationInformation::getFailureDescription(FAILURE_INVALID_FILE, true),
             QStringLiteral("Ungültige Datei"));
    QCOMPARE(OperationInformation::getFailureDescription(0, true), QString());
    // Both failed statuses use the same source text, so one catalogue entry translates both.
    QCOMPARE(OperationInformation::getOperationStatusName(OP_STATUS_FAILED, true), QStringLiteral("Fehlgeschlagen"));
    QCOMPARE(OperationInformation::getOperationStatusName(OP_STATUS_DRIVE_FAILED, true),
             QStringLiteral("Fehlgeschlagen"));
    QCOMPARE(OperationInformation::getOperationStatusName(OP_STATUS_PASSED, true), QStringLiteral("Passed"));

    QCoreApplication::removeTranslator(&otherTranslator);
    QCoreApplication::removeTranslator(&translator);
}

void OperationInformationTest::walkVisitsEveryCode()
{
    QList<int> visited;
    // OP_NONE ends the walk: the operator may arrive at it but may not step on from it.
    for (OperationCode code = OP_FIRMWARE_UPDATE; code != OP_NONE; ++code)
    {
        visited.append(code);
    }
    QCOMPARE(visited.size(), 18);
    for (int index = 0; index < visited.size(); ++index)
    {
        QCOMPARE(visited[index], index);
    }
    OperationCode last = OP_SANITIZE_BLOCK_ERASE;
    // The operator must return its operand by reference, not a copy. The comparison also performs
    // the step from 17 to 18 that the next check reads.
    QCOMPARE(&++last, &last);
    QCOMPARE(last, OP_NONE);
}

// Runs the step in a child process and returns what it printed on its way out.
static QByteArray stepInChild(int start, int* signalNumber)
{
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0)
    {
        // The signal number is left untouched here; the caller's initial 0 then fails the SIGABRT
        // check.
        return QByteArray();
    }
    const pid_t child = fork();
    if (child == 0)
    {
        // The abort message goes to stderr, so that must lead into the pipe before the step is
        // taken.
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        qInstallMessageHandler(nullptr); // Qt's default handler: the message, then abort
        OperationCode code = static_cast<OperationCode>(start);
        ++code;
        // Reached only if the step was not caught; the parent then sees no signal. Unlike exit,
        // _exit skips the exit handlers and stdio buffers inherited from the test process.
        _exit(0);
    }
    // The parent has to drop its own write end, or the read loop would never see end of file after
    // the child is gone.
    close(pipeEnds[1]);
    QByteArray output;
    char chunk[512];
    ssize_t got = 0;
    // The pipe is drained before waiting, so a child with much output cannot block on a full pipe
    // while the parent waits for it.
    while ((got = read(pipeEnds[0], chunk, sizeof(chunk))) > 0)
    {
        output.append(chunk, static_cast<int>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    *signalNumber = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return output;
}

void OperationInformationTest::stepPastTheEndIsCaught()
{
    // One start at the end marker, one below the range and one well above it.
    for (int start : {int(OP_NONE), -1, 40})
    {
        int signalNumber = 0;
        const QByteArray output = stepInChild(start, &signalNumber);
        QCOMPARE(signalNumber, SIGABRT);
        // The condition, the header path and the function signature are matched as text, so
        // rewording the assertion or moving the operator requires a change here.
        QVERIFY2(output.contains("n >= OperationCode(0) && n < OperationCode::OP_NONE"), output.constData());
        QVERIFY2(output.contains("inc/utils/constants"), output.constData());
        QVERIFY2(output.contains("OperationCode& operator++(OperationCode&)"), output.constData());
    }
}

void OperationInformationTest::metaTypesHaveTheirNames()
{
    OperationInformation::registerMetaTypes();
    // Lookup by name gives the unknown type for an unregistered name, so registration has to come
    // first. Equal ids show that the string and the C++ type mean the same entry.
    QCOMPARE(QMetaType::type("OperationCode"), qMetaTypeId<OperationCode>());
    QCOMPARE(QMetaType::type("OperationStatus"), qMetaTypeId<OperationStatus>());
    QCOMPARE(QMetaType::type("eReturnValues"), qMetaTypeId<eReturnValues>());
    // Qt uses the class name as the context for tr(), so it must equal the context in the
    // catalogue.
    QCOMPARE(QString::fromLatin1(OperationInformation::staticMetaObject.className()),
             QStringLiteral("OperationInformation"));
}

// Provides a QCoreApplication, which installing translators needs, without requiring a display.
QTEST_GUILESS_MAIN(OperationInformationTest)
#include "operationinformation_test.moc"
