// The program's own start-up over the simulated machine, as a user meets it: the first run opens
// the wizard; after Submit the main page lists the SATA, SAS and NVMe drives as tiles; a Short
// Self Test chosen from the Health page's Quick Tests ends Passed on the SATA tile and in the event
// log; a second run opens on the main page.
#include "gui_test_main.h"
#include "mainwin_program.h"
#include "modal_driver.h"
#include "pages_fixture.h"
#include "simulated_machine.h"

#include "mainwin/startup.h"

#include "datamodel.h"
#include "registerevent.h"
#include "uimodel.h"

#include <QLabel>
#include <QTimer>

#include <functional>

namespace
{
// A missing tile or a missing label gives an empty text instead of a crash, so a wait loop can
// call this at a moment when the page has no tile for the drive.
QString label_Text(QWidget* tile, const char* name)
{
    QLabel* label = tile != nullptr ? tile->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label != nullptr ? label->text() : QString();
}

// The event type is tested first, so the drive-operation fields are read only from events that
// carry them. The QByteArray makes the serial number a comparison of whole texts, not of pointers.
bool has_Event(const std::vector<_tEventInfo>& events, const char* serial, OperationStatus status)
{
    for (const _tEventInfo& event : events)
    {
        const auto& operation = event.eventData.driveOperation;
        if (event.eventType == EVENT_DRIVE_OPERATION && operation.operationCode == OP_SHORT_SELF_TEST &&
            operation.operationStatus == status && QByteArray(operation.serialNumber) == serial)
            return true;
    }
    return false;
}
} // namespace

class MainwinEndToEndTest : public QObject
{
    Q_OBJECT

  private slots:
    void firstRunToAPassedSelfTestThenASecondRun();
};

// The scenarios store what they see in locals declared out here, and the checks follow once
// run_Program has returned. QVERIFY inside a lambda would leave only the lambda, and the window no
// longer exists after the run.
void MainwinEndToEndTest::firstRunToAPassedSelfTestThenASecondRun()
{
    // One machine serves both runs, so the second start finds what the wizard stored during the
    // first.
    SimulatedMachine machine(THEME_NOTSET, false);
    QStringList problems;
    // Notes the failure and hands the condition back, so the scenario can stop early; run_Program
    // still closes the window afterwards and the start-up returns normally.
    auto require = [&problems](bool condition, const char* what) {
        if (!condition)
            problems << QString::fromLatin1(what);
        return condition;
    };
    QString lastTest;
    QString lastStatus;
    bool started = false;
    bool passed = false;
    ModalDriver driver;
    const int first = run_Program([&](DrevaneMainWindow& window) {
        if (!require(complete_Wizard(window), "the wizard came and was submitted"))
            return;
        if (!wait_For_Page<ConsumerMainGreen>(window))
        {
            // The class name comes from the meta object, so a twin without one of its own appears
            // here under its base's name.
            problems << QStringLiteral("the green main page after Submit, not %1")
                            .arg(window.currentPage() != nullptr ? window.currentPage()->metaObject()->className()
                                                                 : "no page");
            return;
        }
        if (!require(wait_For_Tiles(window, {SIM_SATA_HDD, SIM_SAS_DISK, SIM_NVME_SSD}),
                     "tiles of the SATA, SAS and NVMe drives on the Health tab"))
            return;
        DiskWidgetBase* sata = tile_Of(window, SIM_SATA_HDD);
        // mouseClick delivers press and release before it returns, so the selection count is
        // checked without a wait.
        QTest::mouseClick(sata, Qt::LeftButton, Qt::NoModifier, QPoint(700, 20));
        if (!require(UIModel::getSelectCount() == 1, "the SATA tile selected by its click"))
            return;
        // The self-test dialog (its twins share their base's meta object).
        driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("OperationDialogBase")));
        MenuSeen menu;
        // The menu's answer and the dialog's plan are both set before the click that brings them
        // up. `menu` is filled through the pointer and has to live until the menu was answered.
        answer_Next_Menu(&menu, OP_SHORT_SELF_TEST);
        QTest::mouseClick(current_Operation_Page(window)->findChild<QPushButton*>(QStringLiteral("quickPB")),
                          Qt::LeftButton);
        require(QTest::qWaitFor(
                    [&]() {
                        // The tile is looked up afresh on each poll and `sata` is not reused,
                        // since the page may replace a tile's widget when its operation changes.
                        // After a timeout the two texts hold what was last shown.
                        DiskWidgetBase* tile = tile_Of(window, SIM_SATA_HDD);
                        lastTest = label_Text(tile, "pastTest");
                        lastStatus = label_Text(tile, "pastStatus");
                        return lastStatus == QLatin1String("Passed");
                    },
                    PROGRAM_WAIT_MS),
                "the SATA tile ends Passed");
        if (lastStatus != QLatin1String("Passed"))
            problems << QStringLiteral("menu: %1; the tile shows '%2' '%3'")
                            .arg(menu.texts.join(QLatin1Char(',')), lastTest, lastStatus)
                     << driver.problems();
        // The log is read once, without waiting: both events must be in the file by the time the
        // tile shows Passed.
        std::vector<_tEventInfo> events;
        RegisterEvent::readEventFile(events);
        started = has_Event(events, "SIMHDD0001", OP_STATUS_STARTED);
        passed = has_Event(events, "SIMHDD0001", OP_STATUS_PASSED);
    });
    QCOMPARE(first, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    CHECK_MODALS(driver);
    // Exactly one modal in the whole run, so a further box during the wizard or at closing fails
    // the test.
    QCOMPARE(driver.seen().size(), 1);
    QVERIFY(driver.seen()[0].texts.contains(QStringLiteral("Short Self Test")));
    QCOMPARE(lastTest, QStringLiteral("Short Self Test"));
    QCOMPARE(lastStatus, QStringLiteral("Passed"));
    QVERIFY(started);
    QVERIFY(passed);

    // The same folder again: the wizard is done, the main page comes at once.
    bool mainPage = false;
    const int second =
        run_Program([&](DrevaneMainWindow& window) { mainPage = wait_For_Page<ConsumerMainGreen>(window); });
    QCOMPARE(second, 0);
    // The zero result alone would not prove this: run_Program closes the window and returns also
    // when the wait for the page timed out.
    QVERIFY(mainPage);
}

GUI_TEST_MAIN(MainwinEndToEndTest)
#include "mainwin_endtoend_test.moc"
