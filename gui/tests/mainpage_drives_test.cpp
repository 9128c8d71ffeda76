// The themed main page over the simulated drives: the close button asks first while an operation
// runs (No and Escape keep the window, Yes closes it), and a finished rescan rebuilds the current
// operation tab only.
#include "gui_test_main.h"
#include "mainpage_stand_in.h"
#include "modal_driver.h"
#include "simulated_machine.h"

#include "datamodel.h"
#include "sim_answer_gate.h"
#include "uimodel.h"

#include <QtTest>

#include <memory>

namespace
{
// An operation that stays running while the gate holds the drive's answers.
struct HeldOperation
{
    // The members are initialised before the body runs, so the gate is already in place when the
    // self-test starts; started first, the operation could finish before anything held it.
    explicit HeldOperation(SimulatedMachine& machine) : machine_(machine), gate_(SIM_SATA_HDD)
    {
        DataModel::getInstance()->selfTest(SIM_SATA_HDD, SELF_TEST_SHORT);
        // A constructor cannot fail the test by itself, so the outcome is kept and the caller
        // checks isHeld(). It is true only if the gate holds an answer and the data model reports
        // a running operation.
        held_ = gate_.wait_Until_Holding() && DataModel::isAnyOperationRunning();
    }
    ~HeldOperation()
    {
        // The gate opens first: the operation cannot end while its answers are held, and waiting
        // before that would be waiting for something that cannot happen. Being in the destructor,
        // this also runs when a failed check leaves the test early.
        gate_.open();
        machine_.waitUntilIdle(SIM_SATA_HDD);
    }
    bool isHeld() const { return held_; }

  private:
    SimulatedMachine& machine_;
    SimAnswerGate gate_;
    bool held_ = false;
};
} // namespace

class MainPageDrivesTest : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void closeButton_data();
    void closeButton();
    void refreshGoesToTheCurrentOperationTab_data();
    void refreshGoesToTheCurrentOperationTab();

  private:
    // One machine serves all tests of the class and is discovered once, so a test has to leave its
    // drives idle for the next.
    std::unique_ptr<SimulatedMachine> machine_;
};

void MainPageDrivesTest::initTestCase()
{
    machine_ = std::make_unique<SimulatedMachine>();
    QVERIFY(machine_->discover());
}

void MainPageDrivesTest::cleanupTestCase()
{
    machine_.reset();
}

void MainPageDrivesTest::closeButton_data()
{
    QTest::addColumn<bool>("operationRunning");
    QTest::addColumn<QString>("answer"); // empty: no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing running: closes without a question") << false << QString() << true;
    QTest::newRow("running, No: stays") << true << "No" << false;
    QTest::newRow("running, Escape: stays") << true << "Escape" << false;
    QTest::newRow("running, Yes: closes") << true << "Yes" << true;
}

void MainPageDrivesTest::closeButton()
{
    QFETCH(bool, operationRunning);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    ShownPage shown(THEME_GREEN, false);
    // Declared after the page, so it is destroyed before it: the operation is released and
    // finished while the page still exists.
    std::unique_ptr<HeldOperation> held;
    if (operationRunning)
    {
        held.reset(new HeldOperation(*machine_));
        QVERIFY(held->isHeld());
    }
    ModalDriver driver;
    // Escape is a key and not a button of the box, so it needs a step of its own that sends the
    // key press to the window.
    if (answer == QLatin1String("Escape"))
        driver.plan(ModalStep::custom([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); })
                        .expecting(QStringLiteral("QMessageBox")));
    else if (!answer.isEmpty())
        driver.plan(ModalStep::press(answer).expecting(QStringLiteral("QMessageBox")));
    shown.child<QPushButton>("diePB")->click();
    // Queued: inside the handler the window is still open.
    QVERIFY(shown.window.isVisible());
    // Lets the queued close run, so that visibility is checked after the close had its chance.
    QTest::qWait(50);
    CHECK_MODALS(driver);
    if (!answer.isEmpty())
    {
        QCOMPARE(driver.seen().size(), 1);
        const ModalRecord& box = driver.seen().first();
        QCOMPARE(box.windowTitle, QStringLiteral("Drevane"));
        QVERIFY(box.texts.contains(QStringLiteral(
            "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?")));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    }
    QCOMPARE(shown.window.isVisible(), !closes);
    // The page itself stops nothing.
    QCOMPARE(DataModel::isAnyOperationRunning(), operationRunning);
}


void MainPageDrivesTest::refreshGoesToTheCurrentOperationTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Health") << 0;
    QTest::newRow("Advanced") << 1;
    QTest::newRow("Erase") << 2;
    QTest::newRow("Utility: nothing") << 3;
}

void MainPageDrivesTest::refreshGoesToTheCurrentOperationTab()
{
    QFETCH(int, tab);
    ShownPage shown(THEME_GREEN, false);
    QTabWidget* tabs = tabs_Of(shown.page());
    tabs->setCurrentIndex(tab);
    // A selection that a refresh of an operation page clears.
    UIModel::setSelectedDrive(SIM_SATA_SSD, true);
    // Selected after the tab was switched and counted before the refresh, so a change in the count
    // below can come only from refreshDeviceList().
    QCOMPARE(UIModel::getSelectCount(), 1);
    shown.page()->refreshDeviceList();
    // Tabs 0, 1 and 2 clear the selection and give 0; on the Utility tab the refresh does nothing
    // and the one selected drive remains.
    QCOMPARE(UIModel::getSelectCount(), tab == 3 ? 1 : 0);
    // The selection lives in the UI model, not in the page, and would be carried into the next row
    // after the Utility tab.
    UIModel::setClearSelection();
}

GUI_TEST_MAIN(MainPageDrivesTest)
#include "mainpage_drives_test.moc"
#include "moc_mainpage_stand_in.cpp"
