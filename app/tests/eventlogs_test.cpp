// The log files and their CSV export: appends never go through a link, the CSV texts field by
// field (quoting, the formula guard, UTF-8), the results of export and clearing, and NVMe rows.
#include "event_test_support.h"
#include "nvmesupport.h"
#include "registerevent.h"

#include <QFile>
#include <QtTest>

#include <clocale>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
// The header ends with its line feed, so an expected file is this text followed directly by its
// rows, and the export of an empty event log equals it exactly.
const char* const EVENT_HEADER = "Date,Severity,Source,Event Code,Description,Long Description\n";
const char* const SMART_HEADER =
    "Disk Name,SMART Attribute Name,SMART Attribute Id,TimeStamp,Timestamp UTC,Raw Value,Normalized Value\n";

// Builds a record that differs from its neighbours only in the given texts and severity, with a
// fixed local time one hour ahead of UTC so the export shows which of the two it prints. The
// copies are unbounded, so callers must pass texts shorter than the record's fields.
_tEventInfo plain_Event(const char* source, const char* description, const char* longDescription, int severity)
{
    _tEventInfo event;
    std::memset(&event, 0, sizeof(event));
    // The expected rows show this sum as 17 in the Event Code column, so changing the offset means
    // changing those rows too.
    event.eventType = EVENT_SMART_STATUS + 10; // a type the translation leaves alone
    event.severity = severity;
    std::strcpy(event.localTime, "2024-Mar-05 14:07:09");
    std::strcpy(event.utcTime, "2024-Mar-05 13:07:09");
    std::strcpy(event.source, source);
    std::strcpy(event.description, description);
    std::strcpy(event.longDescription, longDescription);
    return event;
}

// Fills three of the thirty ATA slots: the first, one after a gap, and the last. An exporter that
// stops at the first unused slot or one short of the end would lose a row. Both time columns get
// the same text, so this record cannot reveal swapped columns.
_tSMARTAuditInfo ata_Audit(const char* disk, const char* time)
{
    _tSMARTAuditInfo audit;
    std::memset(&audit, 0, sizeof(audit));
    std::strcpy(audit.diskName, disk);
    audit.driveType = 1;
    std::strcpy(audit.localTime, time);
    std::strcpy(audit.utcTime, time);
    struct Slot
    {
        int index;
        uint8_t id;
        uint8_t current;
        uint8_t raw0;
        uint8_t rawFill;
        const char* name;
    };
    // Byte 0 of the raw value is the least significant. Slot 0 gives 1, slot 29 gives 36, and slot
    // 2 has all seven bytes at 0xFF, which is 2^56 - 1 = 72057594037927935. The last name starts
    // with an equals sign and holds a comma, so it needs both the guard and the quotes.
    const Slot filled[] = {{0, 1, 100, 1, 0, "Raw Read Error Rate"},
                           {2, 9, 98, 0xFF, 0xFF, "Power-On Hours"},
                           {29, 194, 36, 36, 0, "=Temperature, Celsius"}};
    for (const Slot& slot : filled)
    {
        _tSMARTAttributeATA& a = audit.smartData.ataAttributes[slot.index];
        a.valid = 1;
        a.attributeId = slot.id;
        a.current = slot.current;
        // The fill has to come before byte 0 is set, since it covers the whole array and would
        // otherwise overwrite that byte.
        std::memset(a.rawValue, slot.rawFill, sizeof(a.rawValue));
        a.rawValue[0] = slot.raw0;
        std::strcpy(a.name, slot.name);
    }
    audit.smartData.ataAttributes[5].attributeId = 12; // not valid: no line
    return audit;
}

// Splits at each line feed without looking at quotes, so it suits the SMART export, whose fields
// here hold no line breaks, but not the event rows. The final line feed yields one empty piece,
// which is dropped so that the size is the header plus the rows.
QList<QByteArray> csv_Lines(const QString& path)
{
    QList<QByteArray> lines = read_Whole_File(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// QtTest runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. Tests that touch log files create their EventRegisterScope first, because bare file names
// and scope.file() must lead to the same folder.
class EventLogsTest : public QObject
{
    Q_OBJECT

  private slots:
    void appendsNeverFollowALink();
    void eventCsv();
    void smartCsv();
    void nvmeRows();
    void exportResults_data();
    void exportResults();
    void aFailedWriteFailsTheExport();
    void clearResults_data();
    void clearResults();
};

// Puts a link in place of each log and lets the register append to both. One target exists and the
// other does not, because following a link could either alter a file or create one.
void EventLogsTest::appendsNeverFollowALink()
{
    EventRegisterScope scope;
    QVERIFY(write_Whole_File(QStringLiteral("elsewhere.txt"), "keep"));
    QVERIFY(QFile::link(QStringLiteral("elsewhere.txt"), QStringLiteral("event_log.bin")));
    // A dangling link covers the create case: an open that follows links and may create files
    // would bring missing-target into being, which the check below would notice.
    QVERIFY(QFile::link(QStringLiteral("missing-target"), QStringLiteral("attr_log.bin")));
    // This is the one event the queue check at the end counts. The SMART collection below concerns
    // the attribute log and adds nothing to the queue.
    RegisterEvent::generateATAPowerStateChangeEvent("DrevSim 4TB", POWER_STATE_ACTIVE, POWER_STATE_IDLE);
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    RegisterEvent::collectSMARTEvent("DrevSim 4TB", 1, &smart);

    QCOMPARE(read_Whole_File(QStringLiteral("elsewhere.txt")), QByteArray("keep"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("missing-target")));
    struct stat info = {};
    // lstat looks at the link itself, where stat would follow it. Testing the mode also shows that
    // the link was not replaced by a regular file of the same name.
    QCOMPARE(lstat("event_log.bin", &info), 0);
    QVERIFY(S_ISLNK(info.st_mode));
    QCOMPARE(lstat("attr_log.bin", &info), 0);
    QVERIFY(S_ISLNK(info.st_mode));
    QVERIFY(scope.trace().contains("Event log (event_log.bin) open failed !!"));
    QVERIFY(scope.trace().contains("Attribute log (attr_log.bin) open failed !!"));
    // Nor are they read through a link.
    std::vector<_tEventInfo> events;
    // 12 is the result for a log that cannot be opened, the same one a missing file gives.
    QCOMPARE(RegisterEvent::readEventFile(events), 12);
    // The event still reached the queue.
    QCOMPARE(drain_Queue().size(), size_t(1));
}

void EventLogsTest::eventCsv()
{
    EventRegisterScope scope;
    // The four records spread the cases over the columns: a comma, a line feed, doubled quotes,
    // the five leading characters that need the guard, and text outside ASCII. Severities 0, 1 and
    // 2 become Critical, Information and Warning, while 7 has no name and becomes Unknown.
    _tEventInfo events[] = {
        plain_Event("DrevSim 4TB", "first, with a comma", "line one\nline two", 0),
        plain_Event("=HYPERLINK(\"x\")", "say \"hi\"", "-minus", 1),
        plain_Event("@home", "+plus", "\ttab", 2),
        plain_Event("Gro\xC3\x9F", "caf\xC3\xA9", "", 7),
    };
    for (_tEventInfo& event : events)
        RegisterEvent::writeEventIntoFile(event);
    // The export is UTF-8 whatever the locale says.
    std::setlocale(LC_ALL, "C");
    const QString path = scope.file(QStringLiteral("events.csv"));
    // An empty path means that this export is not wanted, so the absent attribute log does not
    // count as a failure here.
    QCOMPARE(RegisterEvent::exportLogs(path, QString()), 0);
    // Rows come newest first, the reverse of the writing order. The guard puts an apostrophe in
    // front before quoting is decided: =HYPERLINK("x") gets its apostrophe, then outer quotes and
    // doubled inner ones, while -minus needs just the apostrophe. An empty long description leaves
    // the trailing comma.
    const QByteArray expected =
        QByteArray(EVENT_HEADER) +
        "2024-Mar-05 14:07:09,Unknown,Gro\xC3\x9F,17,caf\xC3\xA9,\n"
        "2024-Mar-05 14:07:09,Warning,'@home,17,'+plus,'\ttab\n"
        "2024-Mar-05 14:07:09,Information,\"'=HYPERLINK(\"\"x\"\")\",17,\"say \"\"hi\"\"\",'-minus\n"
        "2024-Mar-05 14:07:09,Critical,DrevSim 4TB,17,\"first, with a comma\",\"line one\nline two\"\n";
    // The whole file is compared as bytes, because one field contains a line feed and splitting
    // into lines would cut its row in two.
    QCOMPARE(read_Whole_File(path), expected);
}

void EventLogsTest::smartCsv()
{
    EventRegisterScope scope;
    _tSMARTAuditInfo older = ata_Audit("DrevSim 4TB", "2024-Mar-05 14:00:00");
    _tSMARTAuditInfo newer = ata_Audit("-DrevSim, 8TB", "2024-Mar-05 15:00:00");
    _tSMARTAuditInfo other;
    std::memset(&other, 0, sizeof(other));
    other.driveType = 2; // neither ATA nor NVMe: no line
    RegisterEvent::writeAttributeIntoFile(older);
    RegisterEvent::writeAttributeIntoFile(newer);
    RegisterEvent::writeAttributeIntoFile(other);
    const QString path = scope.file(QStringLiteral("smart.csv"));
    QCOMPARE(RegisterEvent::exportLogs(QString(), path), 0);
    const QList<QByteArray> lines = csv_Lines(path);
    // One header line plus three valid slots from each of the two ATA records. The slot with an id
    // but no valid mark and the record of drive type 2 contribute nothing.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0] + '\n', QByteArray(SMART_HEADER));
    // The record written last is listed first. Its disk name needs the apostrophe for the leading
    // minus and the quotes for the comma.
    QCOMPARE(lines[1],
             QByteArray("\"'-DrevSim, 8TB\",Raw Read Error Rate,1,2024-Mar-05 15:00:00,2024-Mar-05 15:00:00,1,100"));
    // Seven bytes of 0xFF give 2^56 - 1. A double holds whole numbers exactly only up to 2^53, so
    // a conversion through one would print a number ending in 6 instead.
    QCOMPARE(lines[2], QByteArray("\"'-DrevSim, 8TB\",Power-On Hours,9,2024-Mar-05 15:00:00,2024-Mar-05 15:00:00,"
                                  "72057594037927935,98"));
    QCOMPARE(lines[3], QByteArray("\"'-DrevSim, 8TB\",\"'=Temperature, Celsius\",194,2024-Mar-05 15:00:00,"
                                  "2024-Mar-05 15:00:00,36,36"));
    QCOMPARE(lines[4], QByteArray("DrevSim 4TB,Raw Read Error Rate,1,2024-Mar-05 14:00:00,2024-Mar-05 14:00:00,1,100"));

    // NVMe: one line per row, ids counted from 0, no raw value.
    QFile::remove(QStringLiteral("attr_log.bin"));
    // With the earlier attribute log removed, this record is the sole one in the new log, so the
    // row count below belongs to it alone.
    _tSMARTAuditInfo nvme;
    std::memset(&nvme, 0, sizeof(nvme));
    std::strcpy(nvme.diskName, "DrevSim NVMe");
    nvme.driveType = 4;
    std::strcpy(nvme.localTime, "2024-Mar-05 16:00:00");
    // Unlike the ATA records, this one has different local and UTC times, which pins the column
    // order: local time first, then UTC.
    std::strcpy(nvme.utcTime, "2024-Mar-05 15:00:00");
    // A negative value shows that the temperature keeps its sign; read as an unsigned 16-bit
    // number it would come out as 65531.
    nvme.smartData.nvme.compositeTemperature = -5;
    RegisterEvent::writeAttributeIntoFile(nvme);
    // The same path is exported to again, so the count of 30 lines also shows that the new export
    // replaces the old file rather than adding to it.
    QCOMPARE(RegisterEvent::exportLogs(QString(), path), 0);
    const QList<QByteArray> rows = csv_Lines(path);
    QCOMPARE(rows.size(), 1 + 29);
    QCOMPARE(rows[1], QByteArray("DrevSim NVMe,Spare Space Warning,0,2024-Mar-05 16:00:00,2024-Mar-05 15:00:00,N/A,0"));
    QCOMPARE(rows[6], QByteArray("DrevSim NVMe,Temperature,5,2024-Mar-05 16:00:00,2024-Mar-05 15:00:00,N/A,-5"));
    QCOMPARE(rows[29],
             QByteArray("DrevSim NVMe,Temperature Sensor 8,28,2024-Mar-05 16:00:00,2024-Mar-05 15:00:00,N/A,0"));
}

// Calls the row builder directly, without files or a register, with values at the edges of their
// types. Names and values are parallel lists, so a row inserted in one must be inserted at the
// same place in the other.
void EventLogsTest::nvmeRows()
{
    _tSMARTNVMe nvme;
    std::memset(&nvme, 0, sizeof(nvme));
    // Each warning holds its own bit value rather than 0 or 1, and the rows print it unchanged: 1,
    // 2, 4, 8 and 16.
    nvme.spareBelowThreshold = 1;
    nvme.temperatureWarning = 2;
    nvme.reliabilityDegraded = 4;
    nvme.readOnly = 8;
    nvme.volatileBackupFailed = 16;
    nvme.compositeTemperature = -5;
    nvme.availableSpare = 100;
    nvme.availableSpareThreshold = 10;
    nvme.percentageUsed = 255;
    // Counters are doubles, yet must print as plain whole numbers: 1000000, not 1e+06.
    nvme.counters[0] = 1e6;
    // As a double the constant rounds to 2^64, so the product is 2^66. The expected text is the
    // largest unsigned 64-bit number, so the value has to be capped before it is converted:
    // converting a double that is out of range is undefined in C++.
    nvme.counters[6] = 18446744073709551615.0 * 4; // beyond 64 bits
    // Above 2147483647, the largest signed 32-bit number, so printing it through an int would give
    // a negative time.
    nvme.warningTemperatureTime = 4000000000u;
    nvme.criticalTemperatureTime = 3;
    nvme.temperatureSensors[0] = 45;
    nvme.temperatureSensors[7] = -40;
    // The lists start with one entry each to show that the builder appends and does not clear
    // them, hence 30 entries for 29 rows.
    QStringList names = {QStringLiteral("kept")};
    QStringList values = {QStringLiteral("kept")};
    NVMESupport::getNVMESMARTAttributeNameAndValue(nvme, names, values);
    QCOMPARE(names.size(), 30);
    QCOMPARE(values.size(), 30);
    const QStringList expectedNames = {"kept",
                                       "Spare Space Warning",
                                       "Temperature Warning",
                                       "Device Reliability Warning",
                                       "Read Only Warning",
                                       "Volatile Memory Backup Warning",
                                       "Temperature",
                                       "Available Spare",
                                       "Available Spare Threshold",
                                       "Percentage Used",
                                       "Data Units Read",
                                       "Data Units Written",
                                       "Host Read Commands",
                                       "Host Write Commands",
                                       "Controller Busy Time",
                                       "Power Cycles",
                                       "Power On Hours",
                                       "Unsafe Shutdowns",
                                       "Media and Data Integrity Errors",
                                       "Number of Error Information Log Entries",
                                       "Warning Composite Temperature Time",
                                       "Critical Composite Temperature Time",
                                       "Temperature Sensor 1",
                                       "Temperature Sensor 2",
                                       "Temperature Sensor 3",
                                       "Temperature Sensor 4",
                                       "Temperature Sensor 5",
                                       "Temperature Sensor 6",
                                       "Temperature Sensor 7",
                                       "Temperature Sensor 8"};
    QCOMPARE(names, expectedNames);
    // The entries line up with the names by index. counters[0] is at index 10 and counters[6] at
    // index 16, while the first and last sensors are at 22 and 29.
    const QStringList expectedValues = {"kept",
                                        "1",
                                        "2",
                                        "4",
                                        "8",
                                        "16",
                                        "-5",
                                        "100",
                                        "10",
                                        "255",
                                        "1000000",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "18446744073709551615",
                                        "0",
                                        "0",
                                        "0",
                                        "4000000000",
                                        "3",
                                        "45",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "-40"};
    QCOMPARE(values, expectedValues);
}

// The result depends on what was asked for: 0 when all of it worked, 1 when none of it did, and 38
// when one of two exports failed. A missing log that nobody asked for does not count.
void EventLogsTest::exportResults_data()
{
    QTest::addColumn<bool>("eventLog");
    QTest::addColumn<bool>("smartLog");
    QTest::addColumn<bool>("askEvents");
    QTest::addColumn<bool>("askSmart");
    QTest::addColumn<int>("result");
    QTest::newRow("nothing asked") << false << false << false << false << 0;
    QTest::newRow("both there") << true << true << true << true << 0;
    QTest::newRow("only the SMART log there") << false << true << true << true << 38;
    QTest::newRow("only the event log there") << true << false << true << true << 38;
    QTest::newRow("the missing event log alone") << false << true << true << false << 1;
    QTest::newRow("both missing") << false << false << true << true << 1;
}

void EventLogsTest::exportResults()
{
    QFETCH(bool, eventLog);
    QFETCH(bool, smartLog);
    QFETCH(bool, askEvents);
    QFETCH(bool, askSmart);
    QFETCH(int, result);
    EventRegisterScope scope;
    if (eventLog)
        QVERIFY(write_Whole_File(QStringLiteral("event_log.bin"), QByteArray())); // empty: just the header
    if (smartLog)
        QVERIFY(write_Whole_File(QStringLiteral("attr_log.bin"), QByteArray()));
    const QString events = scope.file(QStringLiteral("e.csv"));
    const QString smart = scope.file(QStringLiteral("s.csv"));
    QCOMPARE(RegisterEvent::exportLogs(askEvents ? events : QString(), askSmart ? smart : QString()), result);
    // A CSV exists exactly when it was asked for and its log was there, so a failed export must
    // not leave an empty file behind.
    QCOMPARE(QFileInfo::exists(events), askEvents && eventLog);
    QCOMPARE(QFileInfo::exists(smart), askSmart && smartLog);
    if (askEvents && eventLog)
        QCOMPARE(read_Whole_File(events), QByteArray(EVENT_HEADER));
    if (askSmart && smartLog)
        QCOMPARE(read_Whole_File(smart), QByteArray(SMART_HEADER));
}

void EventLogsTest::aFailedWriteFailsTheExport()
{
    EventRegisterScope scope;
    _tEventInfo event = plain_Event("DrevSim 4TB", "d", "l", 1);
    // Fifty rows of 52 bytes come to 2600, well over the 1000-byte limit set further down, so the
    // export is certain to hit it. The log itself is written now, before the limit applies.
    for (int i = 0; i < 50; ++i)
        RegisterEvent::writeEventIntoFile(event);
    // An empty attribute log is enough for the SMART export to succeed, which makes the partial
    // result 38 possible below.
    QVERIFY(write_Whole_File(QStringLiteral("attr_log.bin"), QByteArray()));
    QVERIFY(write_Whole_File(QStringLiteral("old.csv"), "before"));

    // A folder that cannot be written: nothing can be opened there.
    QVERIFY(QDir().mkdir(QStringLiteral("locked")));
    QFile::setPermissions(QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write whatever the permission bits say, so the locked folder proves nothing there
    // and the check is skipped.
    const bool privileged = geteuid() == 0;
    if (!privileged)
    {
        QCOMPARE(RegisterEvent::exportLogs(scope.file(QStringLiteral("locked/e.csv")), QString()), 1);
        QVERIFY(scope.trace().contains("Cannot open file to write the event logs !!"));
    }
    // A path that is a link is not written through.
    QVERIFY(QFile::link(QStringLiteral("old.csv"), QStringLiteral("linked.csv")));
    // The event export is refused because its path is a link, while the SMART export beside it
    // succeeds, hence 38 and not 1.
    QCOMPARE(RegisterEvent::exportLogs(scope.file(QStringLiteral("linked.csv")), scope.file(QStringLiteral("s.csv"))),
             38);
    QCOMPARE(read_Whole_File(QStringLiteral("old.csv")), QByteArray("before"));

    // Writes that fail half way (the file-size limit) leave the old file whole.
    const QString target = scope.file(QStringLiteral("old.csv"));
    struct rlimit previous = {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the file-size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call fails instead and the export gets to report it.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    // Starting from a copy keeps the hard limit as it was. Only the soft limit drops, so the
    // process may raise it again afterwards.
    struct rlimit small = previous;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the signal handler are restored. A
    // failing QCOMPARE returns from the function at once and would leave both in force for the
    // tests that follow.
    const int result = RegisterEvent::exportLogs(target, QString());
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(result, 1);
    QCOMPARE(read_Whole_File(target), QByteArray("before"));
    // The pattern needs at least one character after old.csv, so it matches a leftover such as
    // old.csv.abc but not the file itself. Hidden files are listed as well.
    QVERIFY(QDir().entryList({QStringLiteral("old.csv?*")}, QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(QStringLiteral("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Choice 1 clears the event log, 2 the SMART log and 3 both. A log that is already gone counts as
// cleared and gives 0; one that cannot be removed gives -1.
void EventLogsTest::clearResults_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("eventLog");
    QTest::addColumn<bool>("smartLog");
    QTest::addColumn<bool>("eventLogStuck"); // a non-empty folder of that name cannot be unlinked
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("eventLeft");
    QTest::addColumn<bool>("smartLeft");
    QTest::newRow("event log") << 1 << true << true << false << 0 << false << true;
    QTest::newRow("missing event log") << 1 << false << true << false << 0 << false << true;
    QTest::newRow("SMART log") << 2 << true << true << false << 0 << true << false;
    QTest::newRow("missing SMART log") << 2 << true << false << false << 0 << true << false;
    QTest::newRow("both") << 3 << true << true << false << 0 << false << false;
    QTest::newRow("both, no event log yet") << 3 << false << true << false << 0 << false << false;
    // A failure on the event log must not stop the other half: the SMART log is still removed,
    // although the result is -1.
    QTest::newRow("both, the event log stays") << 3 << false << true << true << -1 << true << false;
    QTest::newRow("both, no SMART log") << 3 << true << false << false << 0 << false << false;
    QTest::newRow("the event log stays") << 1 << false << true << true << -1 << true << true;
    QTest::newRow("both, nothing there") << 3 << false << false << false << 0 << false << false;
    // A choice outside 1 to 3 deletes nothing and still returns 0.
    QTest::newRow("another choice") << 4 << true << true << false << 0 << true << true;
}

void EventLogsTest::clearResults()
{
    QFETCH(int, choice);
    QFETCH(bool, eventLog);
    QFETCH(bool, smartLog);
    QFETCH(bool, eventLogStuck);
    QFETCH(int, result);
    QFETCH(bool, eventLeft);
    QFETCH(bool, smartLeft);
    EventRegisterScope scope;
    if (eventLog)
        QVERIFY(write_Whole_File(QStringLiteral("event_log.bin"), QByteArray(4416, '\0')));
    // The folder takes the log's own name, which is why the rows that set this flag have no event
    // log file. The file inside keeps the folder from being removed as an empty one.
    if (eventLogStuck)
    {
        QVERIFY(QDir().mkdir(QStringLiteral("event_log.bin")));
        QVERIFY(write_Whole_File(QStringLiteral("event_log.bin/inside"), "x"));
    }
    if (smartLog)
        QVERIFY(write_Whole_File(QStringLiteral("attr_log.bin"), QByteArray(2104, '\0')));
    QCOMPARE(RegisterEvent::clearLogs(static_cast<ManageLogSelectedLogType>(choice)), result);
    // exists() is true for a folder as well, so the stuck rows expect the event log to be left.
    QCOMPARE(QFileInfo::exists(QStringLiteral("event_log.bin")), eventLeft);
    QCOMPARE(QFileInfo::exists(QStringLiteral("attr_log.bin")), smartLeft);
    if (eventLogStuck)
        QVERIFY(scope.trace().contains("Error deleting EVENT log file"));
}

QTEST_GUILESS_MAIN(EventLogsTest)
#include "eventlogs_test.moc"
