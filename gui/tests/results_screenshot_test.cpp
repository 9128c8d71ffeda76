// Screenshots under a real X server of the event viewer with rows and of the settings dialog on
// its Language page, in both themes, and of the green test result dialog; each grab must show a
// drawn window with its theme's colour.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "results_event_log.h"
#include "screenshot.h"

#include "history/eventd.h"
#include "history/gtestresultd.h"
#include "history/omanagelogd.h"
#include "settings/settingsd.h"

#include <QTabWidget>

#include <cstring>
#include <memory>

namespace
{
// The themes' button colours: the green fill and the orange outline.
const QRgb GREEN = qRgb(24, 194, 0);
const QRgb ORANGE = qRgb(255, 80, 0);

// Writes twelve events 97 seconds apart, from 09:12:40 to 09:30:27, and a thirteenth through the
// work folder. i % 3 ties each model to one severity, so all three severities appear. Events 0, 4
// and 8 are only started; being even, they are long tests.
void write_Sample_Log(GuiWorkDir& work)
{
    const char* const models[] = {"DREVSIM SATA HDD", "DREVSIM NVME SSD", "DREVSIM SAS"};
    const int32_t severities[] = {EVENT_SEVERITY_INFORMATION, EVENT_SEVERITY_WARNING, EVENT_SEVERITY_CRITICAL};
    const QDateTime base(QDate(2024, 3, 5), QTime(9, 12, 40));
    for (int i = 0; i < 12; ++i)
    {
        LogEvent event;
        event.source = models[i % 3];
        event.severity = severities[i % 3];
        // Every event has the same serial whatever its model; testResults() gives its drive this
        // serial too.
        event.serial = "SIMHDD0001";
        event.code = i % 2 ? OP_SHORT_SELF_TEST : OP_LONG_SELF_TEST;
        event.status = i % 4 ? OP_STATUS_PASSED : OP_STATUS_STARTED;
        event.localTime = event_Time_Text(base.addSecs(97 * i));
        write_Log_Event(event);
    }
    work.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
}
} // namespace

class ResultsScreenshotTest : public QObject
{
    Q_OBJECT
  private slots:
    void eventViewerWithRows_data();
    void eventViewerWithRows();
    void languagePage_data();
    void languagePage();
    void testResults();
    void themePageAndManageLogs();
};

// The theme travels as an int, which Qt Test can store without registering a type, and is cast
// back in the test. The file names depend on THEME_GREEN being zero, since the test picks "orange"
// for any other value.
void ResultsScreenshotTest::eventViewerWithRows_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("green") << int(THEME_GREEN) << GREEN;
    QTest::newRow("orange") << int(THEME_ORANGE) << ORANGE;
}

void ResultsScreenshotTest::eventViewerWithRows()
{
    QFETCH(int, theme);
    QFETCH(QRgb, colour);
    GuiWorkDir work(static_cast<ThemeType>(theme));
    write_Sample_Log(work);
    std::unique_ptr<EventD> viewer(new EventD(static_cast<ThemeType>(theme), nullptr));
    const Screenshot shot =
        take_Screenshot(viewer.get(), QStringLiteral("results_event_viewer_%1").arg(theme ? "orange" : "green"));
    CHECK_SCREENSHOT(shot, colour);
}

void ResultsScreenshotTest::languagePage_data()
{
    // Columns and rows go to the test function being prepared, so the same two themes can be
    // reused by a plain call.
    eventViewerWithRows_data();
}

void ResultsScreenshotTest::languagePage()
{
    QFETCH(int, theme);
    QFETCH(QRgb, colour);
    // The language is set up before the dialog is built. No tab is selected afterwards, so the
    // shot shows the page on which the dialog opens.
    GuiWorkDir work(static_cast<ThemeType>(theme), "fr_FR");
    std::unique_ptr<SettingsD> settings(new SettingsD(static_cast<ThemeType>(theme), nullptr));
    const Screenshot shot =
        take_Screenshot(settings.get(), QStringLiteral("results_language_page_%1").arg(theme ? "orange" : "green"));
    CHECK_SCREENSHOT(shot, colour);
}

void ResultsScreenshotTest::testResults()
{
    GuiWorkDir work;
    write_Sample_Log(work);
    DeviceInformation drive;
    // Clears the whole record first, so that fields not set below are zero and not stack contents.
    std::memset(&drive, 0, sizeof(drive));
    std::strcpy(drive.serialNumber, "SIMHDD0001");
    std::strcpy(drive.modelNumber, "DREVSIM SATA HDD");
    drive.productFamily = 2;
    drive.capacityBytes = 2000398934016ULL;
    drive.smartData.overallStatus = 1;
    std::unique_ptr<GTestResultD> dialog(new GTestResultD(drive, nullptr));
    const Screenshot shot = take_Screenshot(dialog.get(), QStringLiteral("results_test_result_green"));
    // A problem with the grab itself is reported first; only then is the picture tested for being
    // blank. No theme colour is asked for here.
    QVERIFY2(shot.problem.isEmpty(), qPrintable(shot.problem));
    QVERIFY2(blank_Problem(shot, qRgb(0, 0, 0)).isEmpty(), qPrintable(shot.path));
}

void ResultsScreenshotTest::themePageAndManageLogs()
{
    GuiWorkDir work(THEME_ORANGE);
    std::unique_ptr<SettingsD> settings(new SettingsD(THEME_ORANGE, nullptr));
    // The page must be selected before the grab, as the shot takes whichever tab is current.
    settings->findChild<QTabWidget*>(QStringLiteral("settingsTW"))->setCurrentIndex(2);
    const Screenshot theme = take_Screenshot(settings.get(), QStringLiteral("results_theme_page_orange"));
    CHECK_SCREENSHOT(theme, ORANGE);
    std::unique_ptr<OManageLogD> logs(new OManageLogD(nullptr));
    const Screenshot manage = take_Screenshot(logs.get(), QStringLiteral("results_manage_logs_orange"));
    // This dialog is checked for an orange of its own, not for the ORANGE used with the other
    // windows.
    CHECK_SCREENSHOT(manage, qRgb(241, 86, 34));
}

GUI_TEST_MAIN(ResultsScreenshotTest)
#include "results_screenshot_test.moc"
