// The tile's buttons never wait for a drive: over the simulated machine, with the drive holding
// every answer until the test opens its gate, Quick Test and Cancel return at once, and once the
// gate opens the operation ends and the history row names it. A tile retired while its own box is open outlives the box.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "simulated_machine.h"
#include "tiles_classes.h"

#include "pages/nestedflow.h"

#include "datamodel.h"
#include "sim_answer_gate.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace
{
// The gate holds for 30 s; a click that waited for the drive would take that long.
constexpr qint64 RETURN_BOUND_MS = 2000;
constexpr int SETTLE_LIMIT_MS = 30000;

qint64 click_Timed(QPushButton* button)
{
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    return timer.elapsed();
}

// The tile as the page builds it again after each status change.
std::unique_ptr<DiskWidgetBase> rebuilt(const char* drive)
{
    std::unique_ptr<DiskWidgetBase> tile(make_Tile(TileClass::GHealthHdd, drive, model_Record(drive)));
    tile->show();
    return tile;
}
} // namespace

class TilesHeldTest : public QObject
{
    Q_OBJECT

  private slots:
    void quickTestAndCancelDoNotWait();
    void retiredTileOutlivesItsBox();
};

void TilesHeldTest::quickTestAndCancelDoNotWait()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    std::unique_ptr<DiskWidgetBase> tile = rebuilt(SIM_SATA_HDD);
    {
        SimAnswerGate gate(SIM_SATA_HDD);
        const qint64 quickTestMs = click_Timed(tile->findChild<QPushButton*>(QStringLiteral("selfTestPB")));
        QVERIFY2(quickTestMs < RETURN_BOUND_MS, qPrintable(QString::number(quickTestMs)));
        QVERIFY(gate.wait_Until_Holding());

        QVERIFY(DataModel::getInstance()->isOperationRunning(SIM_SATA_HDD));
        // The held drive keeps the operation from reporting Started itself (it does so once its
        // first command is answered): the test reports it, and the page rebuilds the tile.
        UIModel::getInstance()->updateOperationStatusSlot(SIM_SATA_HDD, OP_SHORT_SELF_TEST, OP_STATUS_STARTED);
        tile = rebuilt(SIM_SATA_HDD);
        QCOMPARE(tile->getHeight(), 215);
        auto* cancel = tile->findChild<QPushButton*>(QStringLiteral("cancelPB"));
        QVERIFY(cancel->isVisible());
        const qint64 cancelMs = click_Timed(cancel);
        QVERIFY2(cancelMs < RETURN_BOUND_MS, qPrintable(QString::number(cancelMs)));
        QVERIFY(!gate.timed_Out());
        gate.open();
    }
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));
    QVERIFY(QTest::qWaitFor([]() { return UIModelInformation(*model_Record(SIM_SATA_HDD)).currentOperation == OP_NONE; },
                            SETTLE_LIMIT_MS));
    tile = rebuilt(SIM_SATA_HDD);
    QCOMPARE(tile->getHeight(), 175);
    QCOMPARE(tile->findChild<QLabel*>(QStringLiteral("pastTest"))->text(), QStringLiteral("Short Self Test"));
}

void TilesHeldTest::retiredTileOutlivesItsBox()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    UIModel::getInstance()->updateOperationStatusSlot(SIM_SATA_SSD, OP_INSTANT_SECURE_ERASE, OP_STATUS_STARTED);
    UIModel::getInstance()->updateOperationStatusSlot(SIM_SATA_SSD, OP_INSTANT_SECURE_ERASE, OP_STATUS_PASSED);
    QPointer<DiskWidgetBase> tile(make_Tile(TileClass::OAdvanceSsd, SIM_SATA_SSD, model_Record(SIM_SATA_SSD)));
    tile->show();
    bool aliveInBox = false;
    ModalDriver modals;
    // While the box is open the page rebuilds: the old tile is handed over for deletion.
    modals.plan(ModalStep::custom([&tile, &aliveInBox](QWidget* box) {
        NestedFlow::retire(tile.data());
        run_Deferred_Deletions();
        aliveInBox = !tile.isNull();
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    }));
    QTest::mouseClick(tile->findChild<QPushButton*>(QStringLiteral("pastRetestPB")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(5, 5));
    CHECK_MODALS(modals);
    QVERIFY(aliveInBox);
    QVERIFY(QTest::qWaitFor([&tile]() { return is_Deleted_After_Events(tile); }, SETTLE_LIMIT_MS));
}

GUI_TEST_MAIN(TilesHeldTest)
#include "tiles_held_test.moc"
