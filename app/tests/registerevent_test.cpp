// Event generators and the translation of stored events: texts, severities, payloads, cutting to
// the field widths, the queue before the file, the English month, and a catalogue in the context
// "RegisterEvent".
#include "event_test_support.h"
#include "oswrapper.h"
#include "registerevent.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace
{
// Fires RegisterEvent generators and checks what each one leaves in two places: the in-memory
// queue, which drain_Queue empties, and event_log.bin, examined either as raw bytes or through
// readEventFile, which hands back translated copies. A table of cases drives the main test, and
// small helpers build the before and after structures the generators compare. The remaining tests
// cover ignored inputs, cutting, a log that cannot be opened, locale, translation and a missing
// register. A register has to exist before a generator is called, otherwise nothing is queued or
// written.
const char* const MODEL = "DrevSim 4TB";

// One row of the generator table. The texts are those expected in the raw file record, which can
// be worded differently from the copy readEventFile returns, even in English.
struct GeneratorCase
{
    const char* name;
    std::function<void()> generate;
    int type;
    int category;
    int severity;
    const char* description;
    const char* longDescription;
    const char* recommendedAction;
    // May be nullptr when the texts say enough. A failing QCOMPARE in here returns from the lambda
    // only, so the calling test still runs its last check.
    std::function<void(const _tEventInfo&)> payload;
};

// Taken by value so that a case can pass brace lists; the generator gets pointers to these copies,
// which live only for the call. In {8, 8, 128} the second number is the enabled flag and the third
// the level.
void apm_Change(_tAPMInfoATA before, _tAPMInfoATA after)
{
    RegisterEvent::generateATAAPMStateChangeEvent(MODEL, &before, &after);
}

// State and counter flag vary separately, so this one helper reaches three event types: a changed
// state gives type 2, a flag going up type 3, a flag going down type 4. When both change, as in
// (1, false, 3, true), the one event is the state change.
void security_Change(uint32_t oldState, bool oldExpired, uint32_t newState, bool newExpired)
{
    ataSecurityStatus before = {};
    ataSecurityStatus after = {};
    before.ataSecurityState = oldState;
    before.securityCountExpired = oldExpired;
    after.ataSecurityState = newState;
    after.securityCountExpired = newExpired;
    RegisterEvent::generateATASecurityStateChangeEvent(MODEL, &before, &after);
}

// The single valid attribute gives the payload check something to find beyond the overall status,
// which shows that the attribute table travels with the event.
void smart_Status(int32_t status)
{
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    smart.overallStatus = status;
    smart.ataAttributes[0].valid = 1;
    smart.ataAttributes[0].attributeId = 5;
    RegisterEvent::generateSMARTEvent(MODEL, &smart);
}

// Takes no model: the event names the host as its source. Action 0 is an added drive and 1 a
// removed one; the test for ignored input passes 2.
void hot_Plug(int32_t action)
{
    _tEventOSSpecificInfo hotPlug;
    std::memset(&hotPlug, 0, sizeof(hotPlug));
    std::strcpy(hotPlug.devicePath, "/dev/sg4");
    hotPlug.action = action;
    RegisterEvent::generateOSSpecificEvent(hotPlug);
}

// Advice expected for SMART status 2. The double space and the long indents belong to the text and
// are compared exactly, so this literal must not be tidied.
const char* const TEXT_A =
    "1. View the disk's SMART attributes  to determine if an attribute is in the failed state. \n"
    "                                2. If the SMART error is uncorrectable, need to replace the disk soon. Before "
    "replacing the disk, create a set of recovery disks,\n"
    "                                   and then back up your personal files to an external storage device, such as a "
    "USB drive, recordable discs, or another hard drive.";
// Advice expected for SMART status 0, which has a step more than the one for status 2; its spacing
// counts just as much.
const char* const TEXT_B =
    "1. This may be an indication of a drive failure. \n"
    "                                2. View the disk's SMART attributes  to determine if an attribute is in the "
    "failed state. \n"
    "                                3. If the SMART error is uncorrectable, need to replace the disk soon. Before "
    "replacing the disk, create a set of recovery disks,\n"
    "                                   and then back up your personal files to an external storage device, such as a "
    "USB drive, recordable discs, or another hard drive.";

// Used both as the expected payload text of state 4 and as a source string in the translation
// test, so a change here has to match what the generator writes in both uses.
const char* const SEC4 = "SEC4 - security enabled, locked, not frozen";
const char* const SEC5 = "SEC5 - security enabled, not locked, not frozen";

// Built on the first call and kept for the whole run, so an index handed out by generators_data()
// still names the same case in generators(), which holds a reference into the vector.
const std::vector<GeneratorCase>& generator_Cases()
{
    static const std::vector<GeneratorCase> cases = {
        {"power active to standby",
         [] { RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_ACTIVE, POWER_STATE_STANDBY); }, 1, 1,
         1, "Device power state has changed to Standby from Active.",
         "The power management state changed to Standby. The disk has entered a power saving mode. Any access will "
         "bring the drive back to the Active state.",
         "",
         [](const _tEventInfo& e) {
             // Plain numbers instead of the enumerators: these values are what the log stores, so
             // renumbering the power states fails here.
             QCOMPARE(e.eventData.powerState.oldPowerState, 1);
             QCOMPARE(e.eventData.powerState.newPowerState, 3);
         }},
        {"power states out of range",
         [] {
             // 9 has no name of its own and reads as Unknown, just like POWER_STATE_UNKNOWN, so an
             // odd value still gives an event with readable text.
             RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_UNKNOWN, static_cast<PowerStateATA>(9));
         },
         1, 1, 1, "Device power state has changed to Unknown from Unknown.",
         "Something has prevent this program from reading the power state.", "",
         [](const _tEventInfo& e) {
             QCOMPARE(field_Text(e.eventData.powerState.oldPowerStateName), QStringLiteral("Unknown"));
             QCOMPARE(field_Text(e.eventData.powerState.newPowerStateName), QStringLiteral("Unknown"));
         }},
        {"security locked", [] { security_Change(5, false, 4, false); }, 2, 2, 1,
         "Device security state has changed to SEC4.",
         "Device security state has changed from SEC5 - security enabled, not locked, not frozen to SEC4 - security "
         "enabled, locked, not frozen.",
         "Use the unlock operation to gain access to data.",
         [](const _tEventInfo& e) {
             const _tEventSecurityStateInfo& s = e.eventData.securityState;
             QCOMPARE(s.oldSecurityState, 5);
             QCOMPARE(s.newSecurityState, 4);
             // The flag was false before and after, so neither counter field is set in a pure
             // state change.
             QCOMPARE(s.attemptCounterExceeded, 0u);
             QCOMPARE(s.attemptCounterReset, 0u);
             QCOMPARE(field_Text(s.oldSecurityStateText), QString::fromLatin1(SEC5));
             QCOMPARE(field_Text(s.newSecurityStateText), QString::fromLatin1(SEC4));
         }},
        {"security state and counter change together", [] { security_Change(1, false, 3, true); }, 2, 2, 1,
         "Device security state has changed to Unknown.",
         "Device security state has changed from SEC1 - security disabled, not locked, not frozen to Unknown.", "",
         nullptr},
        {"attempt counter exceeded", [] { security_Change(5, false, 5, true); }, 3, 2, 1,
         "Device password Attempt Counter has exceeded.",
         "The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are "
         "using recovery password to unlock the drive, make sure the drive master password capability bit is set "
         "properly to accept the recovery password.",
         "Power cycle the disk and try to unlock again.",
         [](const _tEventInfo& e) {
             QCOMPARE(e.eventData.securityState.attemptCounterExceeded, 1u);
             QCOMPARE(e.eventData.securityState.attemptCounterReset, 0u);
             // A counter event leaves the state fields empty: the drive is in state 5 before and
             // after, yet 0 and an empty text are stored.
             QCOMPARE(e.eventData.securityState.newSecurityState, 0);
             QCOMPARE(e.eventData.securityState.newSecurityStateText[0], '\0');
         }},
        {"attempt counter reset", [] { security_Change(5, true, 5, false); }, 4, 2, 1,
         "Device password Attempt Counter has been reset.",
         "The password lock has been cleared. The user or recovery password may now be used.", "",
         [](const _tEventInfo& e) {
             QCOMPARE(e.eventData.securityState.attemptCounterExceeded, 0u);
             QCOMPARE(e.eventData.securityState.attemptCounterReset, 1u);
         }},
        {"APM enabled",
         [] {
             // The enabled flag goes from 0 to 8, which makes this type 5. The level moves from 0
             // to 128 too but gives no second event.
             apm_Change({8, 0, 0}, {8, 8, 128});
         },
         5, 4, 1, "APM is enabled.", "Current APM level is 128 - Minimum power consumption without Standby", "",
         [](const _tEventInfo& e) {
             const _tEventAPMStateInfo& a = e.eventData.apmState;
             QCOMPARE(int(a.oldAPMEnabled), 0);
             // The flag is stored as it came, 8 and not 1, so readers have to test it against
             // zero.
             QCOMPARE(int(a.newAPMEnabled), 8);
             QCOMPARE(int(a.newAPMLevel), 128);
             QCOMPARE(field_Text(a.newAPMLevelText), QStringLiteral("Minimum power consumption without Standby"));
             // APM was off before, so the old level gets no text.
             QCOMPARE(a.oldAPMLevelText[0], '\0');
         }},
        {"APM disabled",
         [] {
             apm_Change({8, 8, 254}, {8, 0, 254});
         },
         5, 4, 2, "APM is disabled.", "", "",
         [](const _tEventInfo& e) {
             QCOMPARE(int(e.eventData.apmState.oldAPMEnabled), 8);
             QCOMPARE(int(e.eventData.apmState.newAPMEnabled), 0);
             // The level is still 254 after the change, but a disabled APM has no level text.
             QCOMPARE(e.eventData.apmState.newAPMLevelText[0], '\0');
         }},
        {"APM level changes while disabled",
         [] {
             // The flag is 0 on both sides and only the level moves, from 1 to 200. That still
             // counts as an event, reported as disabled (type 5, severity 2) and not as a level
             // change (type 6).
             apm_Change({8, 0, 1}, {8, 0, 200});
         },
         5, 4, 2, "APM is disabled.", "", "", nullptr},
        {"APM level changed",
         [] {
             // With the flag set on both sides, the move from 254 to 128 is a level change, type
             // 6.
             apm_Change({8, 8, 254}, {8, 8, 128});
         },
         6, 4, 1, "APM level is changed to 128 from 254", "Minimum power consumption without Standby", "",
         [](const _tEventInfo& e) {
             QCOMPARE(field_Text(e.eventData.apmState.oldAPMLevelText), QStringLiteral("Maximum performance"));
         }},
        {"SMART breached in the past", [] { smart_Status(4); }, 7, 3, 2,
         "SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the "
         "threshold in the past.",
         "The disk is operating correctly now. Log shows a previous error condition.", "",
         [](const _tEventInfo& e) {
             QCOMPARE(e.eventData.smartData.overallStatus, 4);
             QCOMPARE(int(e.eventData.smartData.ataAttributes[0].attributeId), 5);
         }},
        {"SMART trip", [] { smart_Status(2); }, 7, 3, 0,
         "SMART overall-health assessment test result FAILED, Disk failure is expected soon.",
         "The disk has detected a hardware condition that may cause the disk to fail soon.", TEXT_A, nullptr},
        {"SMART breached now", [] { smart_Status(3); }, 7, 3, 0,
         "SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the "
         "threshold.",
         "The disk has detected a hardware condition that is out of operating range.",
         "Select the device from the summary page and use the SMART tab to determine the attribute out of range.",
         nullptr},
        {"SMART unknown", [] { smart_Status(0); }, 7, 3, 0, "SMART overall-health status is Unknown.",
         "Unable to read the disk status.", TEXT_B, nullptr},
        {"operation failed with extra text",
         [] {
             // The long description joins the text of the failure code and the extra text with " :
             // ", here "DST failed" and "LBA 12".
             RegisterEvent::generateDriveOperationEvent(MODEL, "ZFN0ABCD", OP_SHORT_SELF_TEST, OP_STATUS_FAILED,
                                                        FAILURE_DST_FAILED, "LBA 12");
         },
         8, 0, 1, "Short Self Test Failed", "DST failed : LBA 12", "",
         [](const _tEventInfo& e) {
             const _tEventDriveOperationInfo& o = e.eventData.driveOperation;
             // Status, operation and failure code are pinned as numbers because old log files hold
             // them in this form.
             QCOMPARE(o.operationStatus, 4);
             QCOMPARE(o.operationCode, 11);
             QCOMPARE(o.failureCode, 50);
             QCOMPARE(field_Text(o.serialNumber), QStringLiteral("ZFN0ABCD"));
             QCOMPARE(field_Text(o.additionalInfo), QStringLiteral("LBA 12"));
         }},
        {"operation started",
         [] {
             // With failure code 0 and no extra text the long description stays empty, without a
             // lone separator.
             RegisterEvent::generateDriveOperationEvent(MODEL, "S1", OP_SANITIZE_BLOCK_ERASE, OP_STATUS_STARTED, 0, "");
         },
         8, 0, 1, "Sanitize Block Erase Started", "", "", nullptr},
        {"drive added", [] { hot_Plug(0); }, 9, 5, 1, "Device Added", "", "",
         [](const _tEventInfo& e) {
             // The host name differs between machines, so it is asked for here instead of standing
             // in the table.
             QCOMPARE(field_Text(e.source), QString::fromStdString(OSWrapper::getHostName()));
             QCOMPARE(field_Text(e.eventData.osSpecific.devicePath), QStringLiteral("/dev/sg4"));
         }},
        {"drive removed", [] { hot_Plug(1); }, 9, 5, 1, "Device Removed", "", "", nullptr},
    };
    return cases;
}

// The one event a generator queued (and wrote), untranslated from the file's point of view.
bool single_Event(_tEventInfo& event)
{
    // Draining removes the events, so a second call needs a new event. When the count is not one,
    // the caller's event is left as it was.
    const std::vector<_tEventInfo> queued = drain_Queue();
    if (queued.size() != 1)
        return false;
    event = queued[0];
    return true;
}

bool is_Valid_Utf8(const char* text)
{
    // Decoding replaces a broken sequence with U+FFFD, which encodes to other bytes. A text cut
    // after the first byte of a two-byte character, such as 0xC3 alone, comes back as 0xEF 0xBF
    // 0xBD and compares unequal.
    return QString::fromUtf8(text).toUtf8() == QByteArray(text);
}
} // namespace

class RegisterEventTest : public QObject
{
    Q_OBJECT

  private slots:
    void adviceTextsHaveTheirLengths();
    void generators_data();
    void generators();
    void nothingIsRecorded_data();
    void nothingIsRecorded();
    void fieldsAreCutToTheirWidths();
    void queuedBeforeTheFileAndKeptWithoutAThread();
    void timesAreEnglishWhateverTheLocale();
    void translation();
    void translatedTextsAreCutOnCharacters();
    void noRegisterNoEvent();
};

void RegisterEventTest::adviceTextsHaveTheirLengths()
{
    // Checks the expected literals themselves: a space lost while reformatting them is reported
    // here, apart from any generator failure.
    QCOMPARE(std::strlen(TEXT_A), size_t(417));
    QCOMPARE(std::strlen(TEXT_B), size_t(499));
}

void RegisterEventTest::generators_data()
{
    // The row carries only an index, since a test column needs a registered metatype and
    // GeneratorCase is not one.
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < generator_Cases().size(); ++i)
        QTest::newRow(generator_Cases()[i].name) << int(i);
}

void RegisterEventTest::generators()
{
    QFETCH(int, index);
    const GeneratorCase& c = generator_Cases()[size_t(index)];
    EventRegisterScope scope;
    c.generate();
    std::vector<_tEventInfo> stored;
    // Reading the log comes before draining on purpose of order: the queue must still hold its
    // event afterwards, so reading the file takes nothing from the queue.
    QCOMPARE(RegisterEvent::readEventFile(stored), 0);
    QCOMPARE(stored.size(), size_t(1));
    // What the file holds is English; the read copy is translated (English here).
    const QByteArray file = read_Whole_File(scope.file(QStringLiteral("event_log.bin")));
    _tEventInfo raw;
    QVERIFY(record_From_Bytes(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()), raw));
    _tEventInfo queued;
    QVERIFY(single_Event(queued));
    // Compares the whole payload byte by byte, unused space included, so the queued and the stored
    // event must agree beyond the fields the cases look at.
    QCOMPARE(std::memcmp(&queued.eventData, &raw.eventData, sizeof(raw.eventData)), 0);

    QCOMPARE(raw.eventType, c.type);
    QCOMPARE(raw.eventCategory, c.category);
    QCOMPARE(raw.severity, c.severity);
    QCOMPARE(field_Text(raw.description), QString::fromUtf8(c.description));
    QCOMPARE(field_Text(raw.longDescription), QString::fromUtf8(c.longDescription));
    QCOMPARE(field_Text(raw.recommendedAction), QString::fromUtf8(c.recommendedAction));
    if (c.type != 9)
        QCOMPARE(field_Text(raw.source), QString::fromLatin1(MODEL));
    if (c.payload)
        c.payload(raw);
    // The recommended action is never translated.
    QCOMPARE(field_Text(stored[0].recommendedAction), QString::fromUtf8(c.recommendedAction));
}

void RegisterEventTest::nothingIsRecorded_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("SMART status back to good") << 0;
    QTest::newRow("hot-plug action 2") << 1;
}

void RegisterEventTest::nothingIsRecorded()
{
    QFETCH(int, index);
    EventRegisterScope scope;
    // A return to good status is not worth an event, unlike statuses 0, 2, 3 and 4 in the
    // generator table.
    if (index == 0)
        smart_Status(SMART_STATUS_GOOD);
    else
        hot_Plug(2);
    QVERIFY(drain_Queue().empty());
    // The log is not even created, so an ignored input leaves no empty file behind.
    QVERIFY(!QFileInfo::exists(scope.file(QStringLiteral("event_log.bin"))));
    // Only the unknown hot-plug action has its trace message checked, with the number it came
    // with.
    if (index == 1)
        QVERIFY(scope.trace().contains("Unknown Event received 2, ignoring"));
}

void RegisterEventTest::fieldsAreCutToTheirWidths()
{
    EventRegisterScope scope;
    // All three inputs are longer than their fields: 200 bytes for 127, 30 for 20 and 300 for 255.
    const std::string model(200, 'M');
    const std::string serial(30, 'S');
    const std::string extra(300, 'x');
    RegisterEvent::generateDriveOperationEvent(model.c_str(), serial.c_str(), OP_FORMAT, OP_STATUS_PASSED, 0, extra);
    _tEventInfo event;
    QVERIFY(single_Event(event));
    QCOMPARE(field_Text(event.source), QString(127, QLatin1Char('M')));
    QCOMPARE(field_Text(event.eventData.driveOperation.serialNumber), QString(20, QLatin1Char('S')));
    QCOMPARE(field_Text(event.eventData.driveOperation.additionalInfo), QString(255, QLatin1Char('x')));
    // The stored long description carries the whole extra text; the translated copy is rebuilt
    // from the payload, which holds 255 bytes of it.
    QCOMPARE(std::strlen(event.longDescription), size_t(3 + 255));
    std::vector<_tEventInfo> stored;
    QCOMPARE(RegisterEvent::readEventFile(stored), 0);
    const QByteArray file = read_Whole_File(scope.file(QStringLiteral("event_log.bin")));
    // The 303 bytes fit the 1024-byte field in the file, so the extra text is complete there and
    // cut only in the payload.
    QCOMPARE(get_Text(file, 438, 1024).size(), 3 + 300);

    // A model that ends in a two-byte character at the cut keeps whole characters only.
    const std::string accented = std::string(126, 'a') + "\xC3\xA9";
    // The name has 128 bytes. A plain cut at 127 would keep 0xC3 without 0xA9, so the result has
    // to drop to 126.
    RegisterEvent::generateATAPowerStateChangeEvent(accented.c_str(), POWER_STATE_IDLE, POWER_STATE_ACTIVE);
    QVERIFY(single_Event(event));
    QCOMPARE(std::strlen(event.source), size_t(126));
    QVERIFY(is_Valid_Utf8(event.source));
}

void RegisterEventTest::queuedBeforeTheFileAndKeptWithoutAThread()
{
    EventRegisterScope scope;
    // The log cannot be opened: the event is still queued for the tray.
    QVERIFY(QDir().mkdir(QStringLiteral("event_log.bin")));
    RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_ACTIVE, POWER_STATE_IDLE);
    QVERIFY(scope.trace().contains("Event log (event_log.bin) open failed !!"));
    QVERIFY(scope.trace().contains(
        "Added Event : Device power state has changed to Idle from Active., Source : DrevSim 4TB"));
    // No notification thread set: events stay queued, in order, until someone takes them.
    QVERIFY(QDir().rmdir(QStringLiteral("event_log.bin")));
    // The log can be opened again, but the first event is not written later: the file ends up with
    // one event and the queue with two.
    RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_IDLE, POWER_STATE_STANDBY);
    std::vector<_tEventInfo> stored;
    QCOMPARE(RegisterEvent::readEventFile(stored), 0);
    QCOMPARE(stored.size(), size_t(1));
    const std::vector<_tEventInfo> queued = drain_Queue();
    QCOMPARE(queued.size(), size_t(2));
    QCOMPARE(queued[0].eventData.powerState.newPowerState, int(POWER_STATE_IDLE));
    QCOMPARE(queued[1].eventData.powerState.newPowerState, int(POWER_STATE_STANDBY));
    // Taking the events empties the queue, so none is delivered twice.
    QVERIFY(drain_Queue().empty());
}

void RegisterEventTest::timesAreEnglishWhateverTheLocale()
{
    EventRegisterScope scope;
    // A locale whose month abbreviations all differ from the English ones.
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     locales.filePath(QStringLiteral("fr_FR.UTF-8"))});
    // waitForFinished also returns false when localedef could not be started, so a machine without
    // the tool skips the test.
    if (!localedef.waitForFinished(-1) || localedef.exitCode() != 0)
        QSKIP("localedef cannot build fr_FR here");
    // Has to be set before setlocale(), which looks for the compiled locale in this directory.
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    const char* previous = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    if (previous == nullptr)
        QSKIP("the fr_FR locale cannot be installed");
    // The event keeps whole seconds from time(), which may trail the precise clock.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_ACTIVE, POWER_STATE_IDLE);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(5);
    // The event's time texts are already made, so the locale can go back before the checks, and
    // before the temporary directory is removed.
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
    _tEventInfo event;
    QVERIFY(single_Event(event));
    const QString pattern = QStringLiteral("yyyy-MMM-dd hh:mm:ss");
    // The C locale accepts only English month names: a French abbreviation in the event would give
    // an invalid date here.
    QDateTime utc = QLocale::c().toDateTime(field_Text(event.utcTime), pattern);
    QVERIFY2(utc.isValid(), event.utcTime);
    // The parsed value counts as local time. This relabels the same digits as UTC without shifting
    // them; otherwise the comparison would be off by the zone's offset.
    utc.setTimeSpec(Qt::UTC);
    QVERIFY2(utc >= before && utc <= after,
             qPrintable(before.toString(Qt::ISODateWithMs) + QLatin1Char(' ') + utc.toString(Qt::ISODateWithMs) +
                        QLatin1Char(' ') + after.toString(Qt::ISODateWithMs)));
    const QDateTime local = QLocale::c().toDateTime(field_Text(event.localTime), pattern);
    QVERIFY2(local.isValid(), event.localTime);
    // Both texts must name the same instant once the local one is converted.
    QCOMPARE(local.toUTC(), utc);
}

void RegisterEventTest::translation()
{
    EventRegisterScope scope;
    // Mostly fragments, since the read copy is put together from translated pieces. SEC5, "Maximum
    // performance" and the SMART description have no entry on purpose of the checks below, which
    // expect them to stay English.
    const TranslationPairs pairs = {
        {QStringLiteral("Device power state has changed to"), QStringLiteral("Zustand jetzt")},
        {QStringLiteral("from"), QStringLiteral("von")},
        {QStringLiteral("Active"), QStringLiteral("Aktiv")},
        {QStringLiteral("Standby"), QStringLiteral("Bereit")},
        {QStringLiteral("Device security state has changed to"), QStringLiteral("Sicherheit jetzt")},
        {QString::fromLatin1(SEC4), QStringLiteral("SEC4 gesperrt")},
        {QStringLiteral("Device security state has changed to SEC4."), QStringLiteral("Jetzt SEC4.")},
        {QStringLiteral("APM is enabled."), QStringLiteral("APM an.")},
        {QStringLiteral("Current APM Level is"), QStringLiteral("Stufe")},
        {QStringLiteral("Minimum power consumption without Standby"), QStringLiteral("Sparsam")},
        {QStringLiteral("APM Level has changed to"), QStringLiteral("Stufe jetzt")},
        {QStringLiteral("Device Added"), QStringLiteral("Neu")},
        {QStringLiteral("Unable to read the disk status."), QStringLiteral("Unlesbar.")},
    };
    const QString catalogue =
        compile_Translation(scope.file(QString()), QStringLiteral("events_de"), QStringLiteral("RegisterEvent"), pairs);
    if (catalogue.isEmpty())
        QSKIP("lrelease is not available");
    // Operation and status names are looked up in another context, so they need a catalogue of
    // their own.
    const TranslationPairs operationPairs = {{QStringLiteral("Short Self Test"), QStringLiteral("Kurztest")},
                                             {QStringLiteral("Passed"), QStringLiteral("Bestanden")}};
    const QString operations = compile_Translation(scope.file(QString()), QStringLiteral("operations_de"),
                                                   QStringLiteral("OperationInformation"), operationPairs);

    RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_ACTIVE, POWER_STATE_STANDBY);
    security_Change(5, false, 4, false);
    apm_Change({8, 0, 0}, {8, 8, 128});
    apm_Change({8, 8, 254}, {8, 8, 128});
    RegisterEvent::generateDriveOperationEvent(MODEL, "S1", OP_SHORT_SELF_TEST, OP_STATUS_PASSED, 0, "");
    hot_Plug(0);
    smart_Status(0);
    // Only the log matters from here on; the queued copies are dropped.
    drain_Queue();

    std::vector<_tEventInfo> english;
    // Read before a translator is installed, as the English reference for the same seven records.
    QCOMPARE(RegisterEvent::readEventFile(english), 0);
    QTranslator translator;
    QTranslator operationTranslator;
    QVERIFY(translator.load(catalogue));
    QVERIFY(operationTranslator.load(operations));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::installTranslator(&operationTranslator);
    std::vector<_tEventInfo> german;
    QCOMPARE(RegisterEvent::readEventFile(german), 0);
    // Both must be gone before the last read below, which expects English again.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&operationTranslator);
    QCOMPARE(german.size(), size_t(7));

    // Newest first: SMART, hot plug, operation, APM level, APM enabled, security, power.
    const char* const englishDescriptions[] = {
        "SMART overall-health status is Unknown.",
        "Device Added",
        "Short Self Test Passed",
        "APM Level has changed to \"128 - Minimum power consumption without Standby\" from \"254 - Maximum "
        "performance\"",
        "APM is enabled. Current APM Level is 128 - Minimum power consumption without Standby",
        "Device security state has changed to SEC4.",
        "Device power state has changed to Standby from Active",
    };
    // A missing entry leaves just that piece in English, as in "254 - Maximum performance" next to
    // "128 - Sparsam".
    const char* const germanDescriptions[] = {
        "SMART overall-health status is Unknown.",
        "Neu",
        "Kurztest Bestanden",
        "Stufe jetzt \"128 - Sparsam\" von \"254 - Maximum performance\"",
        "APM an. Stufe 128 - Sparsam",
        "Jetzt SEC4.",
        "Zustand jetzt Bereit von Aktiv",
    };
    for (size_t i = 0; i < 7; ++i)
    {
        QCOMPARE(field_Text(english[i].description), QString::fromUtf8(englishDescriptions[i]));
        QCOMPARE(field_Text(german[i].description), QString::fromUtf8(germanDescriptions[i]));
        QCOMPARE(field_Text(german[i].recommendedAction), field_Text(english[i].recommendedAction));
    }
    // Description and long description are translated separately: this event's description has no
    // entry and stays English.
    QCOMPARE(field_Text(german[0].longDescription), QStringLiteral("Unlesbar."));
    // The read copy puts the states in quotes, which the stored text does not have, so it is
    // rebuilt and not copied from the file.
    QCOMPARE(field_Text(english[5].longDescription),
             QStringLiteral("Device security state has changed to \"%1\" from \"%2\"")
                 .arg(QString::fromLatin1(SEC4), QString::fromLatin1(SEC5)));
    QCOMPARE(field_Text(german[5].longDescription),
             QStringLiteral("Sicherheit jetzt \"SEC4 gesperrt\" von \"%1\"").arg(QString::fromLatin1(SEC5)));
    // The APM long description stays as stored.
    QCOMPARE(field_Text(german[4].longDescription),
             QStringLiteral("Current APM level is 128 - Minimum power consumption without Standby"));

    // The file itself never changes.
    std::vector<_tEventInfo> again;
    QCOMPARE(RegisterEvent::readEventFile(again), 0);
    // Index 6 is the oldest event, the power change generated first.
    QCOMPARE(field_Text(again[6].description), QString::fromUtf8(englishDescriptions[6]));
}

void RegisterEventTest::translatedTextsAreCutOnCharacters()
{
    EventRegisterScope scope;
    // 150 two-byte characters: 300 bytes for a 255-byte field; the cut falls inside a character.
    const QString longText(150, QChar(0x00E4));
    // 1200 bytes of UTF-8, more than the 1024-byte long description can hold.
    const QString veryLong(600, QChar(0x00E4));
    const QString catalogue = compile_Translation(
        scope.file(QString()), QStringLiteral("long"), QStringLiteral("RegisterEvent"),
        {{QStringLiteral("Device Added"), longText}, {QStringLiteral("Unable to read the disk status."), veryLong}});
    if (catalogue.isEmpty())
        QSKIP("lrelease is not available");
    // The order fixes the indexes below: the newest event comes first, so SMART is 0 and the hot
    // plug 1.
    hot_Plug(0);
    smart_Status(0);
    drain_Queue();
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    std::vector<_tEventInfo> events;
    QCOMPARE(RegisterEvent::readEventFile(events), 0);
    QCoreApplication::removeTranslator(&translator);
    // 127 whole characters of two bytes make 254; one more would need 256.
    QCOMPARE(std::strlen(events[1].description), size_t(254));
    QVERIFY(is_Valid_Utf8(events[1].description));
    // With one byte kept for the terminator 1023 remain, which hold 511 whole characters, 1022
    // bytes.
    QCOMPARE(std::strlen(events[0].longDescription), size_t(1022));
    QVERIFY(is_Valid_Utf8(events[0].longDescription));
}

void RegisterEventTest::noRegisterNoEvent()
{
    // Only a working directory, no EventRegisterScope, so the generators run while no register
    // exists.
    TempWorkingDir dir;
    RegisterEvent::generateATAPowerStateChangeEvent(MODEL, POWER_STATE_ACTIVE, POWER_STATE_IDLE);
    hot_Plug(0);
    QVERIFY(drain_Queue().empty());
    QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("event_log.bin"))));
    QCOMPARE(RegisterEvent::initializeObject(), 0);
    RegisterEvent* first = RegisterEvent::getInstance();
    // A second initialization succeeds and keeps the same object. The calls are not counted: the
    // single deInitializeObject() below removes it.
    QCOMPARE(RegisterEvent::initializeObject(), 0);
    QCOMPARE(RegisterEvent::getInstance(), first);
    RegisterEvent::deInitializeObject();
    QVERIFY(RegisterEvent::getInstance() == nullptr);
}

// Provides the QCoreApplication that installing translators needs, without asking for a display.
QTEST_GUILESS_MAIN(RegisterEventTest)
#include "registerevent_test.moc"
