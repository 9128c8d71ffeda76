// The pages end to end over the simulated machine (real services and core, virtual clock): the
// boot disk's Simple Overwrite refused with the boot-drive reason and nothing written; the other
// SATA disk overwritten whole, its tile ending "Simple Overwrite" "Passed"; a self-test that finds
// a bad block ending "Failed"; Refresh run once at a time, its box closed by the completed
// discovery whatever tab is current; and a drive holding its answer while the GUI stays free.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "pages_fixture.h"
#include "simulated_machine.h"

#include "dialogs/notificationdialogbase.h"
#include "pages/operationrequest.h"
#include "tiles/diskwidgetbase.h"

#include "datamodel.h"
#include "sim_answer_gate.h"
#include "sim_ata_device.h"

#include <QElapsedTimer>
#include <functional>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace
{
constexpr qint64 RETURN_BOUND_MS = 2000; // the held drive holds for 30 s
// The disks to erase show this many blocks (a host protected area hides the rest), so that an
// overwrite of the whole of them is quick.
constexpr uint64_t SHOWN_BLOCKS = 16384;

SimMedium& medium_Of(SimulatedMachine& machine, const char* node)
{
    return machine.sataDrive(node).medium();
}

DiskWidgetBase* tile_Of(PageHost& host, const char* drive)
{
    const DiskMap& tiles = host.page()->tiles();
    auto found = tiles.find(drive);
    return found == tiles.end() ? nullptr : found->second.data();
}

// The tile's history row once the page has rebuilt it after the operation's end.
QStringList history_Of(PageHost& host, const char* drive)
{
    DiskWidgetBase* tile = tile_Of(host, drive);
    if (tile == nullptr)
        return {};
    return {tile->findChild<QLabel*>(QStringLiteral("pastTest"))->text(),
            tile->findChild<QLabel*>(QStringLiteral("pastStatus"))->text()};
}

void click_Tile(PageHost& host, const char* drive)
{
    QTest::mouseClick(tile_Of(host, drive), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
}

QList<QMessageBox*> refresh_Boxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window))
            if (box->isVisible() && box->text() == QLatin1String("Refresh is in progress"))
                boxes << box;
    return boxes;
}
} // namespace

class PagesSimulatedTest : public QObject
{
    Q_OBJECT

  private slots:
    void bootDiskIsRefusedAndTheOtherDiskOverwritten();
    void aSelfTestThatFindsABadBlockEndsFailed();
    void refreshRunsOnceAndItsBoxClosesOnAnyTab();
    void aHeldDriveLeavesTheGuiFree();
};

void PagesSimulatedTest::bootDiskIsRefusedAndTheOtherDiskOverwritten()
{
    SimulatedMachine machine;
    for (const char* node : {SIM_BOOT_DISK, SIM_SATA_HDD})
    {
        machine.sataDrive(node).set_Accessible_Max_Lba(SHOWN_BLOCKS - 1);
        medium_Of(machine, node).stamp(0, SHOWN_BLOCKS);
    }
    QVERIFY(machine.discover());
    SimMedium& boot = medium_Of(machine, SIM_BOOT_DISK);
    SimMedium& other = medium_Of(machine, SIM_SATA_HDD);
    PageHost host(PageKind::Erase, THEME_GREEN);
    QVERIFY(tile_Of(host, SIM_BOOT_DISK) != nullptr);

    // Both disks selected by mouse: every entry is offered, the boot disk refuses.
    click_Tile(host, SIM_BOOT_DISK);
    click_Tile(host, SIM_SATA_HDD);
    QCOMPARE(UIModel::getSelectCount(), 2);
    QStringList refused;
    {
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            auto* list = window->findChild<QListWidget*>();
            for (int i = 0; list != nullptr && i < list->count(); ++i)
                refused << list->item(i)->text();
            window->findChild<QPushButton*>(QStringLiteral("okPB"))->click();
        }));
        MenuSeen seen;
        answer_Next_Menu(&seen, OP_SIMPLE_OVERWRITE);
        QTest::mouseClick(host.child<QPushButton>("longPB"), Qt::LeftButton);
        CHECK_MODALS(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().front().objectName, QStringLiteral("GNotificationD"));
    }
    DeviceInformation bootInfo{};
    UIModel::getDeviceInformation(SIM_BOOT_DISK, bootInfo);
    QCOMPARE(refused, QStringList{NotificationDialogBase::refusal_Row(
                          QStringLiteral("Disk %1 - %2").arg(bootInfo.osDriveNumber).arg(bootInfo.modelNumber),
                          FAILURE_BOOT_DRIVE)});
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));
    uint64_t lba = 0;
    QVERIFY2(!boot.first_Unstamped(0, SHOWN_BLOCKS, lba), "the boot disk was written");
    QVERIFY2(!other.first_Unstamped(0, SHOWN_BLOCKS, lba), "nothing may start on the accepted disk either");
    QCOMPARE(UIModel::getSelectCount(), 0);

    // The other disk alone: its warning, OK, and every block written.
    click_Tile(host, SIM_SATA_HDD);
    QStringList windows;
    request_Through_Menu(host, "longDown", OP_SIMPLE_OVERWRITE, ModalStep::press(QStringLiteral("okPB")), &windows);
    QCOMPARE(windows, QStringList{"GOverwriteEraseFullD"});
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));
    QVERIFY(QTest::qWaitFor([&] { return history_Of(host, SIM_SATA_HDD).value(1) == QLatin1String("Passed"); }, 10000));
    QCOMPARE(history_Of(host, SIM_SATA_HDD), (QStringList{"Simple Overwrite", "Passed"}));
    QVERIFY2(!other.first_Stamped(0, SHOWN_BLOCKS, lba), qPrintable(QStringLiteral("LBA %1 kept").arg(lba)));
    QVERIFY(!boot.first_Unstamped(0, SHOWN_BLOCKS, lba));
    QCOMPARE(tile_Of(host, SIM_SATA_HDD)->getHeight(), DiskWidgetBase::HISTORY_HEIGHT);
}

void PagesSimulatedTest::aSelfTestThatFindsABadBlockEndsFailed()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    medium_Of(machine, SIM_SATA_SSD).add_Unreadable(1000);
    PageHost host(PageKind::Health, THEME_ORANGE);
    click_Tile(host, SIM_SATA_SSD);
    QStringList windows;
    request_Through_Menu(host, "quickPB", OP_SHORT_SELF_TEST, ModalStep::press(QStringLiteral("okPB")), &windows);
    QCOMPARE(windows, QStringList{"OSelfTestD"});
    QVERIFY(machine.waitUntilIdle(SIM_SATA_SSD));
    QVERIFY(QTest::qWaitFor([&] { return !history_Of(host, SIM_SATA_SSD).value(1).isEmpty(); }, 10000));
    QCOMPARE(history_Of(host, SIM_SATA_SSD), (QStringList{"Short Self Test", "Failed"}));
}

void PagesSimulatedTest::refreshRunsOnceAndItsBoxClosesOnAnyTab()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    PageHost host(PageKind::Advanced, THEME_GREEN);
    QSignalSpy completed(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    auto* refresh = host.child<QPushButton>("refreshPB");
    QVERIFY(!DataModel::getInstance()->isDiscoveryRunning());
    refresh->click();
    refresh->click(); // while the first runs: ignored
    QCOMPARE(refresh_Boxes().size(), 1);
    QPointer<QMessageBox> box = refresh_Boxes().front();
    QCOMPARE(box->windowTitle(), QStringLiteral("Drevane"));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(box->buttons().isEmpty());
    QCOMPARE(QApplication::overrideCursor() != nullptr, true);
    // The user moves to another tab while the discovery runs.
    host.tabs().setCurrentIndex(0);
    QVERIFY(wait_For_Emissions(completed, 1, 60000));
    QVERIFY(is_Deleted_After_Events(box));
    QCOMPARE(refresh_Boxes().size(), 0);
    QApplication::restoreOverrideCursor(); // the main window's part
    // A later Refresh runs again, once no discovery (nor a rescan one queued) runs.
    QVERIFY(QTest::qWaitFor([] { return !DataModel::getInstance()->isDiscoveryRunning(); }, 60000));
    refresh->click();
    QCOMPARE(refresh_Boxes().size(), 1);
    QVERIFY(wait_For_Emissions(completed, 2, 60000));
    run_Deferred_Deletions();
    QCOMPARE(refresh_Boxes().size(), 0);
    QApplication::restoreOverrideCursor();
    QVERIFY(QTest::qWaitFor([] { return !DataModel::getInstance()->isDiscoveryRunning(); }, 60000));
}

void PagesSimulatedTest::aHeldDriveLeavesTheGuiFree()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    PageHost host(PageKind::Health, THEME_GREEN);
    // A long read test of the whole disk, running.
    click_Tile(host, SIM_SATA_HDD);
    QStringList windows;
    request_Through_Menu(host, "extendedPB", OP_LONG_GENERIC_TEST, ModalStep::press(QStringLiteral("okPB")), &windows);
    QVERIFY(QTest::qWaitFor([&] { return tile_Of(host, SIM_SATA_HDD)->getHeight() == DiskWidgetBase::RUNNING_HEIGHT; },
                            10000));
    // From here the drive holds its next answer until the test opens the gate.
    // The read test reads through the disk's block node.
    SimAnswerGate gate("/dev/sda");
    QVERIFY(gate.wait_Until_Holding());
    QElapsedTimer held;
    held.start();
    // Timers fire.
    int fired = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++fired; });
    ticker.start(10);
    QVERIFY(QTest::qWaitFor([&] { return fired >= 5; }, RETURN_BOUND_MS));
    // Progress reaches the tile.
    UIModel::getInstance()->updateProgressSlot(SIM_SATA_HDD, OP_LONG_GENERIC_TEST, 37);
    QCOMPARE(tile_Of(host, SIM_SATA_HDD)->findChild<QProgressBar*>()->value(), 37);
    // Other tiles can be selected.
    click_Tile(host, SIM_SATA_SSD);
    QCOMPARE(UIModel::getSelectCount(), 1);
    // Cancel returns at once.
    auto* cancel = tile_Of(host, SIM_SATA_HDD)->findChild<QPushButton*>(QStringLiteral("cancelPB"));
    QVERIFY(cancel != nullptr && !cancel->isHidden());
    QElapsedTimer cancelled;
    cancelled.start();
    cancel->click();
    QVERIFY(cancelled.elapsed() < RETURN_BOUND_MS);
    // Retest, Quick Test and Refresh return at once too (the discovery waits on its own thread).
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"retest", [&] { OperationRequest::retest(SIM_SATA_SSD, OP_SHORT_SELF_TEST, THEME_GREEN, host.page()); }},
        {"quick test",
         [&] { tile_Of(host, SIM_SAS_DISK)->findChild<QPushButton*>(QStringLiteral("selfTestPB"))->click(); }},
        {"refresh", [&] { host.child<QPushButton>("refreshPB")->click(); }},
    };
    for (const auto& call : calls)
    {
        QElapsedTimer timer;
        timer.start();
        call.second();
        QVERIFY2(timer.elapsed() < RETURN_BOUND_MS, call.first);
    }
    QVERIFY(held.elapsed() < RETURN_BOUND_MS * 3);
    gate.open();
    QVERIFY(!gate.timed_Out());
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));
    QVERIFY(QTest::qWaitFor([&] { return !history_Of(host, SIM_SATA_HDD).value(1).isEmpty(); }, 10000));
    QCOMPARE(history_Of(host, SIM_SATA_HDD), (QStringList{"Long Generic Test", "Cancelled"}));
    QVERIFY(QTest::qWaitFor([] { return !DataModel::getInstance()->isDiscoveryRunning(); }, 60000));
    QApplication::restoreOverrideCursor();
    QVERIFY(machine.waitUntilIdle(SIM_SATA_SSD));
    QVERIFY(machine.waitUntilIdle(SIM_SAS_DISK));
}

GUI_TEST_MAIN(PagesSimulatedTest)
#include "pages_simulated_test.moc"
