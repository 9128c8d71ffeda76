// The manage-logs dialog pair by clicks: Export or Clear, the log type, Browse answered in the
// folder chooser, OK; the CSV files it creates and the texts it shows, never success for an
// export or a clearing that did not do everything.
#include "form_checker.h"
#include "results_form_rows.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "results_event_log.h"

#include "oswrapper.h"
#include "history/gmanagelogd.h"
#include "history/omanagelogd.h"
#include "shared/dialogstyles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

#include "guistyles.h"

namespace
{
// The orange Browse button: the orange OK style pressed in the green of the green form, no disabled rule.
QString orange_Browse_Style()
{
    // The rule is cut off by position: everything from the first "QPushButton:disabled" to the end
    // of the string goes, so that rule has to come last in the OK style. If the marker text were
    // absent, indexOf would give -1 and truncate would empty the whole sheet.
    QString style = QString::fromUtf8(ORANGE_OK_BUTTON_STYLE);
    style.truncate(style.indexOf(QLatin1String("QPushButton:disabled")));
    return style.replace(QLatin1String("rgb(215, 67, 0)"), QLatin1String("rgb(20, 161, 0)"));
}

// Compared with the first line of the CSV after trimming, so the header is written here without
// its line ending.
const char EVENT_HEADER[] = "Date,Severity,Source,Event Code,Description,Long Description";
const char SMART_HEADER[] =
    "Disk Name,SMART Attribute Name,SMART Attribute Id,TimeStamp,Timestamp UTC,Raw Value,Normalized Value";
// Source text of the message; the marker check in the first test looks it up under the context
// ManageLogDialogBase, the class both dialogs share.
const char SUCCESS_CLEARED[] = "All history for all the Drives on machine cleared successfully.";
const char NOT_CLEARED[] = "Logs could not be cleared.";

// The dialog has no parent, so the caller owns it: one test wraps it in a unique_ptr, the others
// leave it to Clicks.
ManageLogDialogBase* make_Dialog(bool orange)
{
    if (orange)
    {
        return new OManageLogD(nullptr);
    }
    return new GManageLogD(nullptr);
}

// Owns one shown dialog and works it by object name. Clicks run synchronously, so a chooser or
// message box opens inside click(); its answer must be planned in a ModalDriver before the click,
// or the call would wait for a user.
struct Clicks
{
    // The dialog deletes itself when closed (WA_DeleteOnClose). The QPointer then turns null and
    // the destructor deletes nothing, where a plain pointer would be deleted twice.
    QPointer<ManageLogDialogBase> dialog;
    explicit Clicks(bool orange) : dialog(make_Dialog(orange)) { dialog->show(); }
    ~Clicks() { delete dialog.data(); }
    // Finds push buttons unless another type is named. The name must exist with that type: callers
    // use the result at once, without a null check.
    template <typename T = QPushButton>
    T* find(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    // QAbstractButton covers the push buttons and the radio buttons alike. Qt ignores click() on a
    // disabled button, which is why the tests check okPB before relying on it.
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    // A hidden label gives an empty string, so isEmpty() on the result means that no outcome is on
    // show. isHidden() asks for the label's own state and not for that of its window.
    QString result() const
    {
        return find<QLabel>("resultTXT")->isHidden() ? QString() : find<QLabel>("resultTXT")->text();
    }
};

// A false flag writes nothing for that log; the data rows use this for the cases with a missing
// log.
void make_Logs(GuiWorkDir& work, bool eventLog, bool smartLog)
{
    if (eventLog)
    {
        work.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    }
    if (smartLog)
    {
        // The record starts zeroed and only the first attribute slot is marked valid, so the audit
        // holds exactly one attribute.
        _tSMARTData smart = {};
        smart.overallStatus = SMART_STATUS_GOOD;
        smart.ataAttributes[0].valid = true;
        smart.ataAttributes[0].attributeId = 9;
        work.addSmartAudit("DREVSIM SATA HDD", 1, smart);
    }
}

// A file that cannot be opened gives an empty string, which then fails the comparison with the
// header. trimmed() drops the line ending, whichever kind the file uses.
QString first_Line(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

// Works on its own copy of the row and returns it, so calls can be nested around form_Row inside
// the table. A null text leaves the row's text as it was.
FormRow styled(FormRow r, const QString& sheet, const char* family, int pointSize, int weight, const char* text)
{
    r.styleSheet = sheet;
    r.fontFamily = QLatin1String(family);
    r.pointSize = pointSize;
    r.weight = weight;
    if (text)
    {
        r.text = QString::fromUtf8(text);
    }
    return r;
}

// Builds the expected form for either theme. Both share names, classes and parents; they differ in
// the headings' x, the banner, the bar's height and the button styles. Geometry is relative to the
// parent: okPB at y 16 in botFrame, which starts at 490, sits at y 506 of the window.
FormTable manage_Log_Table(bool orange)
{
    const char* dialog = orange ? "OManageLogD" : "GManageLogD";
    const QString white = QString::fromUtf8(WHITE_PAGE_STYLE);
    const int headX = orange ? 20 : 30;
    FormRow window;
    window.objectName = QLatin1String(dialog);
    window.className = QLatin1String(dialog);
    // The window has a size but no place, since only its children are positioned by the form.
    window.size = QSize(950, 560);
    window.styleSheet = QString::fromUtf8(GREY_BAR_STYLE);
    window.text = QStringLiteral("Manage Logs");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    FormRow page = form_Row("pageFrame", "QFrame", dialog, QRect(0, 0, 950, 491));
    page.styleSheet = white;
    // The orange banner starts at -1 and is 800 wide, so it ends at x 799 and does not span the
    // 950 of the window, as the green one does.
    FormRow banner = form_Row("opF", "QFrame", "pageFrame", orange ? QRect(-1, 0, 800, 71) : QRect(0, 0, 950, 71));
    banner.styleSheet = QString::fromUtf8(orange ? ORANGE_BANNER_STYLE : OPERATION_WALLPAPER_STYLE);
    FormRow path = form_Row("logPathLE", "QLineEdit", "pageFrame", QRect(340, 310, 190, 28));
    path.styleSheet = QStringLiteral("border-radius: none;\nborder: 1px solid gray");
    // The path field must be checked as empty: no folder is chosen when the dialog opens.
    path.text = QString();
    // The orange bar ends exactly at the window's 560 (490 + 70); the green one reaches one pixel
    // further.
    FormRow bottom = form_Row("botFrame", "QFrame", dialog, QRect(0, 490, 950, orange ? 70 : 71));
    bottom.styleSheet = QString::fromUtf8(GREY_BAR_STYLE);
    // The orange sheet already contains its disabled rule, the one orange_Browse_Style() cuts
    // away. The green sheet has none, so the rule is appended here, and the green Browse button
    // goes without it.
    const QString okStyle =
        orange ? QString::fromUtf8(ORANGE_OK_BUTTON_STYLE)
               : QString::fromUtf8(GREEN_OK_BUTTON_STYLE) + QString::fromUtf8(GREEN_DISABLED_BUTTON_RULE);
    const char* semi = "Segoe UI Semibold";
    return {window,
            page,
            banner,
            styled(form_Row("selectOpTXT", "QLabel", "pageFrame", QRect(headX, 80, 221, 28)), white, semi, 12, 50,
                   "Select Operation"),
            styled(form_Row("exportRB", "QRadioButton", "pageFrame", QRect(70, 120, 190, 28)), white, "Segoe UI", 12,
                   -1, "Export Logs"),
            styled(form_Row("clearRB", "QRadioButton", "pageFrame", QRect(280, 120, 190, 28)), white, "Segoe UI", 12,
                   -1, "Clear Logs"),
            styled(form_Row("selectLogTXT", "QLabel", "pageFrame", QRect(headX, 160, 231, 28)), white, semi, 12, 50,
                   "Select Log Type"),
            styled(form_Row("smartRB", "QRadioButton", "pageFrame", QRect(70, 210, 190, 28)), white, "Segoe UI", 12, -1,
                   "SMART Logs"),
            styled(form_Row("eventRB", "QRadioButton", "pageFrame", QRect(280, 210, 190, 28)), white, "Segoe UI", 12,
                   -1, "Event Logs"),
            styled(form_Row("allRB", "QRadioButton", "pageFrame", QRect(490, 210, 190, 28)), white, "Segoe UI", 12, -1,
                   "All Logs"),
            styled(form_Row("directoryTXT", "QLabel", "pageFrame", QRect(headX, 260, 241, 28)), white, semi, 12, 50,
                   "Export Log Directory"),
            styled(form_Row("pathTXT", "QLabel", "pageFrame", QRect(70, 310, 250, 28)), white, "Segoe UI", 12, -1,
                   "Log Directory Path"),
            path,
            styled(form_Row("browsePB", "QPushButton", "pageFrame", QRect(580, 310, 172, 31)),
                   orange ? orange_Browse_Style() : QString::fromUtf8(GREEN_OK_BUTTON_STYLE),
                   orange ? "Helvetica Neue LT Std" : semi, 12, 75, "Browse"),
            styled(form_Row("resultTXT", "QLabel", "pageFrame", QRect(headX, 360, 891, 111)), white, semi, 12, 50,
                   "Result"),
            bottom,
            styled(form_Row("cancelPB", "QPushButton", "botFrame", QRect(710, 16, 100, 40)),
                   QString::fromUtf8(orange ? ORANGE_CANCEL_BUTTON_STYLE : GREEN_CANCEL_BUTTON_STYLE), "", 12, -1,
                   "Cancel"),
            styled(form_Row("okPB", "QPushButton", "botFrame", QRect(835, 16, 100, 40)), okStyle, "", 12, -1, "OK")};
}
} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name; the last two have no
// rows and run once.
class ResultsManageLogsTest : public QObject
{
    Q_OBJECT
  private slots:
    void formsMatchTheirTablesAndOpenForExport_data();
    void formsMatchTheirTablesAndOpenForExport();
    void exportWritesTheChosenLogs_data();
    void exportWritesTheChosenLogs();
    void clearSaysWhatWasCleared_data();
    void clearSaysWhatWasCleared();
    void folderChoiceFollowsTheOperation();
    void missingFolderIsRefused();
};

void ResultsManageLogsTest::formsMatchTheirTablesAndOpenForExport_data()
{
    QTest::addColumn<bool>("orange");
    QTest::newRow("green") << false;
    QTest::newRow("orange") << true;
}

void ResultsManageLogsTest::formsMatchTheirTablesAndOpenForExport()
{
    QFETCH(bool, orange);
    GuiWorkDir work;
    // This dialog is never closed, so the unique_ptr stays its only deleter although
    // WA_DeleteOnClose is set. Its texts are checked before the marker translations exist, and so
    // against the English source texts.
    std::unique_ptr<ManageLogDialogBase> dialog(make_Dialog(orange));
    CHECK_FORM(dialog.get(), manage_Log_Table(orange));
    QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("exportRB"))->isChecked());
    QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("allRB"))->isChecked());
    // Export is preselected but no folder is chosen yet, so OK has to be disabled.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("okPB"))->isEnabled());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("resultTXT"))->isHidden());
    QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("logPathLE"))->isReadOnly());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

    // Declared before the second dialog, so that the texts set during its construction are already
    // looked up through the markers. The title is expected under the theme's class and the result
    // under the base class.
    MarkerTranslations markers;
    Clicks marked(orange);
    QCOMPARE(marked.find<QLabel>("selectOpTXT")->text(),
             marker(orange ? "OManageLogD" : "GManageLogD", QStringLiteral("Select Operation")));
    marked.click("clearRB");
    marked.click("eventRB");
    marked.click("okPB");
    QCOMPARE(marked.result(), marker("ManageLogDialogBase", QLatin1String(SUCCESS_CLEARED)));
    // A separate QPointer to watch the dialog: Cancel must close it and so delete it once events
    // are processed.
    QPointer<ManageLogDialogBase> closing = marked.dialog;
    marked.click("cancelPB");
    QVERIFY(is_Deleted_After_Events(closing));
}

void ResultsManageLogsTest::exportWritesTheChosenLogs_data()
{
    QTest::addColumn<bool>("orange");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("eventLog");
    QTest::addColumn<bool>("smartLog");
    QTest::addColumn<QString>("text");
    // The order counts: the success text lists the files in this order, SMART before Event.
    QTest::addColumn<QStringList>("written"); // "Event", "SMART"
    const QString success = QStringLiteral("Logs exported successfully. Files created are:");
    QTest::newRow("all, both logs") << false << "allRB" << true << true << success << QStringList{"SMART", "Event"};
    // With "all", one missing log is enough to replace the success text, yet the log that exists
    // is still written.
    QTest::newRow("all, no SMART log") << true << "allRB" << true << false
                                       << "Some of the logs couldn't be exported. Please check the folder."
                                       << QStringList{"Event"};
    QTest::newRow("all, no log") << false << "allRB" << false << false << "No logs to be exported." << QStringList{};
    // The SMART log exists here, but it must not be exported in place of the missing event log.
    QTest::newRow("event, no event log") << true << "eventRB" << false << true << "No logs to be exported."
                                         << QStringList{};
    QTest::newRow("event") << false << "eventRB" << true << true << success << QStringList{"Event"};
    QTest::newRow("SMART") << true << "smartRB" << true << true << success << QStringList{"SMART"};
}

void ResultsManageLogsTest::exportWritesTheChosenLogs()
{
    QFETCH(bool, orange);
    QFETCH(QString, choice);
    QFETCH(bool, eventLog);
    QFETCH(bool, smartLog);
    QFETCH(QString, text);
    QFETCH(QStringList, written);
    GuiWorkDir work;
    make_Logs(work, eventLog, smartLog);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Taken before the dialog exists, to prove at the end that the export left the log's bytes
    // alone.
    const QByteArray eventBefore = file_Bytes(work.file(QStringLiteral("event_log.bin")));

    Clicks clicks(orange);
    clicks.click(choice.toLatin1().constData());
    ModalDriver driver;
    // Planned before the click, because Browse returns only after the chooser has been answered.
    driver.plan(ModalStep::chooseFile(folder.path()).expecting(QStringLiteral("QFileDialog")));
    clicks.click("browsePB");
    CHECK_MODALS(driver);
    QCOMPARE(clicks.find<QLineEdit>("logPathLE")->text(), folder.path());
    QVERIFY(clicks.find("okPB")->isEnabled());
    // The file name carries the second of the export, which the test cannot know; these two times
    // enclose it.
    const QDateTime before = QDateTime::currentDateTime();
    clicks.click("okPB");
    const QDateTime after = QDateTime::currentDateTime();

    // The files under the names the host and the clock give, with their header lines.
    const QString host = QString::fromUtf8(OSWrapper::getHostName().c_str());
    QStringList stamps;
    // Lists every second the export may have used. The start is cut to a full second first: from
    // 10:00:00.700 to 10:00:02.100 this gives :00, :01 and :02. Stepping from .700 itself would
    // pass the end at 02.700 and miss :02.
    for (QDateTime second = before.addMSecs(-before.time().msec()); second <= after; second = second.addSecs(1))
    {
        stamps << QLocale::system().toString(second, QStringLiteral("dd_MMM_yyyy_hh_mm_ss"));
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    // Together with the search by name below, the equal count rules out extra files.
    QCOMPARE(files.size(), written.size());
    QStringList listed;
    for (const QString& kind : written)
    {
        const QString infix =
            kind == QLatin1String("Event") ? QStringLiteral("_Event_") : QStringLiteral("_SMART_Attribute_");
        QString found;
        for (const QString& stamp : stamps)
        {
            if (files.contains(host + infix + stamp + QLatin1String(".csv")))
            {
                found = folder.path() + QLatin1Char('/') + host + infix + stamp + QLatin1String(".csv");
            }
        }
        QVERIFY2(!found.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
        QCOMPARE(first_Line(found), QLatin1String(kind == QLatin1String("Event") ? EVENT_HEADER : SMART_HEADER));
        listed << found;
    }
    // Only full success appends paths, one per line after the text; the partial and the empty
    // outcome show their text alone.
    QCOMPARE(clicks.result(), text == QLatin1String("Logs exported successfully. Files created are:")
                                  ? QStringList(QStringList{text} + listed).join(QLatin1Char('\n'))
                                  : text);
    // Exporting only reads the logs.
    QCOMPARE(file_Bytes(work.file(QStringLiteral("event_log.bin"))), eventBefore);
}

void ResultsManageLogsTest::clearSaysWhatWasCleared_data()
{
    QTest::addColumn<bool>("orange");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("eventLog");
    QTest::addColumn<bool>("smartLog");
    QTest::addColumn<bool>("eventLogStuck");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("eventLeft");
    QTest::addColumn<bool>("smartLeft");
    QTest::newRow("event, present") << false << "eventRB" << true << true << false << SUCCESS_CLEARED << false << true;
    // A log that does not exist counts as cleared.
    QTest::newRow("event, missing") << true << "eventRB" << false << true << false << SUCCESS_CLEARED << false << true;
    // eventLog is false because the stuck case puts a folder at the log's path.
    QTest::newRow("event, stays") << false << "eventRB" << false << true << true << NOT_CLEARED << true << true;
    QTest::newRow("SMART, present") << true << "smartRB" << true << true << false << SUCCESS_CLEARED << true << false;
    QTest::newRow("SMART, missing") << false << "smartRB" << true << false << false << SUCCESS_CLEARED << true << false;
    QTest::newRow("all, present") << false << "allRB" << true << true << false << SUCCESS_CLEARED << false << false;
    QTest::newRow("all, both missing") << true << "allRB" << false << false << false << SUCCESS_CLEARED << false
                                       << false;
    // The event log's failure must not keep the SMART log from being deleted, but the text still
    // reports no success.
    QTest::newRow("all, the event log stays")
        << false << "allRB" << false << true << true << NOT_CLEARED << true << false;
}

void ResultsManageLogsTest::clearSaysWhatWasCleared()
{
    QFETCH(bool, orange);
    QFETCH(QString, choice);
    QFETCH(bool, eventLog);
    QFETCH(bool, smartLog);
    QFETCH(bool, eventLogStuck);
    QFETCH(QString, text);
    QFETCH(bool, eventLeft);
    QFETCH(bool, smartLeft);
    GuiWorkDir work;
    make_Logs(work, eventLog, smartLog);
    const QString eventFile = work.file(QStringLiteral("event_log.bin"));
    if (eventLogStuck)
    {
        // A folder that holds a file cannot be deleted as the log.
        QVERIFY(QDir().mkpath(eventFile));
        // Opening for writing creates the file; it stays on disk when the object closes it at the
        // end of the block.
        QFile inside(eventFile + QLatin1String("/inside"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
    }
    Clicks clicks(orange);
    clicks.click("clearRB");
    // Clearing needs no folder, so OK is enabled without Browse.
    QVERIFY(clicks.find("okPB")->isEnabled());
    QVERIFY(clicks.find("browsePB")->isHidden());
    clicks.click(choice.toLatin1().constData());
    clicks.click("okPB");
    QCOMPARE(clicks.result(), text);
    // exists() is true for a folder too, so the stuck row counts as left behind.
    QCOMPARE(QFileInfo::exists(eventFile), eventLeft);
    QCOMPARE(QFileInfo::exists(work.file(QStringLiteral("attr_log.bin"))), smartLeft);
    QVERIFY(!clicks.dialog.isNull()); // stays open for the next operation
}

void ResultsManageLogsTest::folderChoiceFollowsTheOperation()
{
    GuiWorkDir work;
    QTemporaryDir folder;
    Clicks clicks(false);
    ModalDriver driver;
    // The answers are used in this order: the first Browse accepts the folder, the second cancels.
    driver.plan(ModalStep::chooseFile(folder.path()).expecting(QStringLiteral("QFileDialog")))
        .plan(ModalStep::reject().expecting(QStringLiteral("QFileDialog")));
    clicks.click("browsePB");
    // A cancelled chooser keeps the folder and OK.
    clicks.click("browsePB");
    CHECK_MODALS(driver);
    QCOMPARE(clicks.find<QLineEdit>("logPathLE")->text(), folder.path());
    QVERIFY(clicks.find("okPB")->isEnabled());
    clicks.click("clearRB");
    for (const char* name : {"browsePB", "directoryTXT", "pathTXT", "logPathLE"})
    {
        QVERIFY2(clicks.find<QWidget>(name)->isHidden(), name);
    }
    clicks.click("exportRB");
    for (const char* name : {"browsePB", "directoryTXT", "pathTXT", "logPathLE"})
    {
        QVERIFY2(!clicks.find<QWidget>(name)->isHidden(), name);
    }
    // Going to Clear and back drops the chosen folder, so OK is disabled again until the next
    // Browse.
    QVERIFY(clicks.find<QLineEdit>("logPathLE")->text().isEmpty());
    QVERIFY(!clicks.find("okPB")->isEnabled());
    QVERIFY(clicks.find<QRadioButton>("allRB")->isChecked());
}

void ResultsManageLogsTest::missingFolderIsRefused()
{
    GuiWorkDir work;
    make_Logs(work, true, true);
    // Held by pointer so that the folder can be removed in mid-test; its path is copied first
    // because the object is gone after reset().
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->path();
    Clicks clicks(true);
    ModalDriver driver;
    // The second step answers the message box that OK opens, so both have to be planned before the
    // first click.
    driver.plan(ModalStep::chooseFile(path).expecting(QStringLiteral("QFileDialog")))
        .plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    clicks.click("browsePB");
    folder.reset(); // removed before OK
    clicks.click("okPB");
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().last().windowTitle, QStringLiteral("Drevane"));
    QVERIFY(driver.seen().last().texts.contains(QStringLiteral("Please enter valid path for folder.")));
    // The refused export must not create the folder again.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(clicks.result().isEmpty());
}

GUI_TEST_MAIN(ResultsManageLogsTest)
#include "results_managelogs_test.moc"
