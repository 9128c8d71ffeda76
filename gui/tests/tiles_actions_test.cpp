// What a tile does when it is used: a click selects or deselects the drive and colours the tile,
// the mouse over an unselected tile lightens it, and each button asks the GUI model or the
// operations manager for its one thing (caught by the operations manager's recorder): Quick Test
// a short self-test, or the generic test where the drive refuses it, on this drive alone; Retest
// through the request flow (the support check for this drive, its dialog); Clear the history;
// Cancel; Results, Test Results and Drive Details as signals to the page.
#include "device_records.h"
#include "gui_test_main.h"
#include "modal_driver.h"
#include "tiles_classes.h"
#include "uimodel_test_support.h"

#include "dialogs/gfixd.h"
#include "dialogs/goverwriteerasefulld.h"
#include "dialogs/gsetmaxlbad.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "dialogs/gwritesameerased.h"
#include "dialogs/ofixd.h"
#include "dialogs/onotificationd.h"
#include "dialogs/ooverwriteerasefulld.h"
#include "dialogs/osanitizeoverwrited.h"
#include "dialogs/osetmaxlbad.h"
#include "dialogs/owritesameerased.h"

#include "pages/requesttilehost.h"

#include "opmanager.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const char TILE_DRIVE[] = "/dev/sg0";
const char OTHER_DRIVE[] = "/dev/sg1";
const char BOOT_DRIVE[] = "/dev/sg5";
// The three sheets are compared as whole strings with the frame's own sheet, so a change in
// spacing counts as a difference as well as one in colour.
const QString NORMAL = QStringLiteral("background-color: rgb(0, 0, 0);");
const QString HOVER = QStringLiteral("background-color: rgb(30, 30, 30);");
const QString SELECTED = QStringLiteral("background-color: rgb(50, 50, 50);");
const QString REFUSAL_TEXT = QStringLiteral("Retest is not supported for this operation.");

// Three drives in the GUI model (the tile's, another one and the boot drive), the operations
// manager's recorder, and a tile on one of them.
struct TileBench
{
    // The argument describes only the drive at TILE_DRIVE; the other two are fixed. The model is
    // filled in the initialiser list, before a tile can ask it for a record.
    explicit TileBench(DeviceInformation tileDrive = sample_Device(SampleDrive::SataHdd))
        : scope({TestDrive{TILE_DRIVE, tileDrive}, TestDrive{OTHER_DRIVE, sample_Device(SampleDrive::SataSsd)},
                 TestDrive{BOOT_DRIVE, sample_Device(SampleDrive::Boot)}})
    {
        // The lambda holds this bench's address, so a bench must stay where it was made. Requests
        // land in the vector, where the tests count them and look at their kind, code and drives.
        OpManager::setRequestRecorder([this](const OpManagerRequest& request) { requests.push_back(request); });
    }
    // Takes the recorder off before the vector it writes to is destroyed.
    ~TileBench() { OpManager::setRequestRecorder({}); }

    // The tile is made from the drive's record as it is at this moment. Tests that need a history
    // or a running operation therefore call finish() or UIModelScope::start() before build(). The
    // returned pointer is borrowed: the bench owns the tile, and a second build() deletes the
    // first one.
    DiskWidgetBase* build(TileClass tileClass, const char* drive = TILE_DRIVE)
    {
        tile.reset(make_Tile(tileClass, drive, model_Record(drive)));
        tile->setHost(&host); // as the pages give it
        // The width is a free choice and the height is the tile's own. It is shown because the
        // mouse clicks and isVisible() need a visible widget.
        tile->resize(960, tile->getHeight());
        tile->show();
        return tile.get();
    }
    // Gives null when the tile has no child of that name and type. The name is the object name
    // from the form.
    template <typename T>
    T* child(const char* name) const
    {
        return tile->findChild<T*>(QLatin1String(name));
    }
    QFrame* frame() const { return tile_Frame(tile.get()); }
    // A finished operation on the drive, as its thread reports it.
    static void finish(const char* drive, OperationCode code, OperationStatus status)
    {
        // The operation is started first, then given its final status, so the model goes through
        // the same two steps as in a real run.
        UIModelScope::start(drive, code);
        UIModel::getInstance()->updateOperationStatusSlot(drive, code, status);
    }
    static std::vector<std::string> selected()
    {
        std::vector<std::string> drives;
        UIModel::getSelectedDriveList(drives);
        return drives;
    }

    // The order of the members matters: they are destroyed from the last to the first, so the tile
    // goes before the host it points to and before the model.
    UIModelScope scope;
    RequestTileHost host;
    std::vector<OpManagerRequest> requests;
    std::unique_ptr<DiskWidgetBase> tile;
};

// The point is in the widget's own coordinates. The default is meant for the tile's frame; the
// calls on labels and buttons pass a smaller one that lies within them.
void click(QWidget* widget, QPoint at = QPoint(5, 60))
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Sent straight to the widget, so the test does not depend on where the real pointer is. The
// colour must have changed when sendEvent returns, as the tests read it right away.
void send_Enter(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

void send_Leave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// One row for each tile class, named after it, so a failure tells which class it was.
void add_Class_Rows()
{
    QTest::addColumn<TileClass>("tileClass");
    for (TileClass tileClass : all_Tile_Classes())
    {
        QTest::newRow(tile_Class_Name(tileClass)) << tileClass;
    }
}

using Drives = std::vector<std::string>;

// Not every dialog class has a meta object of its own: the class is told by its C++ type.
bool is_Dialog(QWidget* window, const QString& dialog)
{
    // Pairs the class name used in the test data with a cast to that class. A new dialog in the
    // data needs an entry here.
    const std::vector<std::pair<const char*, std::function<bool(QWidget*)>>> kinds = {
        {"GOverwriteEraseFullD", [](QWidget* w) { return dynamic_cast<GOverwriteEraseFullD*>(w) != nullptr; }},
        {"OOverwriteEraseFullD", [](QWidget* w) { return dynamic_cast<OOverwriteEraseFullD*>(w) != nullptr; }},
        {"GSanitizeOverwriteD", [](QWidget* w) { return dynamic_cast<GSanitizeOverwriteD*>(w) != nullptr; }},
        {"OSanitizeOverwriteD", [](QWidget* w) { return dynamic_cast<OSanitizeOverwriteD*>(w) != nullptr; }},
        {"GFixD", [](QWidget* w) { return dynamic_cast<GFixD*>(w) != nullptr; }},
        {"OFixD", [](QWidget* w) { return dynamic_cast<OFixD*>(w) != nullptr; }},
        {"GSetMaxLBAD", [](QWidget* w) { return dynamic_cast<GSetMaxLBAD*>(w) != nullptr; }},
        {"OSetMaxLBAD", [](QWidget* w) { return dynamic_cast<OSetMaxLBAD*>(w) != nullptr; }},
        {"GWriteSameEraseD", [](QWidget* w) { return dynamic_cast<GWriteSameEraseD*>(w) != nullptr; }},
        {"OWriteSameEraseD", [](QWidget* w) { return dynamic_cast<OWriteSameEraseD*>(w) != nullptr; }},
        {"ONotificationD", [](QWidget* w) { return dynamic_cast<ONotificationD*>(w) != nullptr; }},
    };
    for (const auto& kind : kinds)
    {
        if (dialog == QLatin1String(kind.first))
            return kind.second(window);
    }
    // A name missing from the table counts as the wrong class, so a typing error in the data fails
    // the test instead of passing.
    return false;
}

// Answers the dialog and notes whether it was of the class expected.
ModalStep answer(const QString& dialog, bool accept, bool* rightClass)
{
    // The pointer is copied into the step and written when the dialog opens, so the caller's bool
    // must outlive the modal driver's work. It is set before the dialog closes. If no dialog
    // comes, it keeps the false that the caller gave it.
    return ModalStep::custom([dialog, accept, rightClass](QWidget* window) {
        *rightClass = is_Dialog(window, dialog);
        // A window that is no QDialog is noted but cannot be answered here, so the step leaves it
        // alone.
        auto* box = qobject_cast<QDialog*>(window);
        if (box == nullptr)
            return;
        if (accept)
            box->accept();
        else
            box->reject();
    });
}
} // namespace

// Lets operation codes be columns of the test data and be fetched with QFETCH.
Q_DECLARE_METATYPE(OperationCode)

class TilesActionsTest : public QObject
{
    Q_OBJECT

  private slots:
    void clickSelectsAndHoverLightens_data();
    void clickSelectsAndHoverLightens();
    void clickOnALabelSelectsToo();
    void buttonsSignalThePage_data();
    void buttonsSignalThePage();
    void quickTest_data();
    void quickTest();
    void quickTestWhileRunningStartsNothing();
    void retestWithoutHistory();
    void retestOfInstantSecureEraseIsRefused();
    void retestAsksTheRequestFlow_data();
    void retestAsksTheRequestFlow();
    void retestOfARefusedDriveGetsTheNotice();
    void clearForgetsTheHistory();
    void cancelAsksTheOperationsManager();
    void otherButtonIdsAreIgnored();
};

void TilesActionsTest::clickSelectsAndHoverLightens_data()
{
    add_Class_Rows();
}

void TilesActionsTest::clickSelectsAndHoverLightens()
{
    QFETCH(TileClass, tileClass);
    TileBench bench;
    DiskWidgetBase* tile = bench.build(tileClass);
    // Watches from after the build, so that only the changes made by the clicks are counted.
    QSignalSpy counts(UIModel::getInstance(), &UIModel::driveSelectCountChanged);
    QCOMPARE(bench.frame()->styleSheet(), NORMAL);

    send_Enter(tile);
    QCOMPARE(bench.frame()->styleSheet(), HOVER);
    click(bench.frame());
    // The click goes to the frame, yet it is the model that has to know the selection; the colour
    // alone would not prove it.
    QCOMPARE(TileBench::selected(), Drives{TILE_DRIVE});
    QCOMPARE(bench.frame()->styleSheet(), SELECTED);
    QCOMPARE(counts.count(), 1);
    // The signal carries the number of selected drives, here 1.
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    // A selected tile keeps its colour under the mouse.
    send_Leave(tile);
    QCOMPARE(bench.frame()->styleSheet(), SELECTED);
    send_Enter(tile);
    QCOMPARE(bench.frame()->styleSheet(), SELECTED);

    // The second click on the same tile takes the selection back.
    click(bench.frame());
    QVERIFY(TileBench::selected().empty());
    QCOMPARE(bench.frame()->styleSheet(), NORMAL); // black at once, though the mouse is still over it
    // The colour stays black until the mouse has left and come in again, so both events are needed
    // to see the hover colour once more.
    send_Leave(tile);
    send_Enter(tile);
    QCOMPARE(bench.frame()->styleSheet(), HOVER);
    send_Leave(tile);
    QCOMPARE(bench.frame()->styleSheet(), NORMAL);
    // Selecting is not an operation: the manager was asked for nothing.
    QVERIFY(bench.requests.empty());
}

void TilesActionsTest::clickOnALabelSelectsToo()
{
    TileBench bench;
    bench.build(TileClass::GHealthHdd);
    // Another drive is selected first, to show that a click on the tile adds to the selection and
    // does not replace it.
    UIModel::setSelectedDrive(OTHER_DRIVE, true);
    click(bench.child<QLabel>("nameDiskL"), QPoint(3, 3));
    // The tile's drive comes first in the list although it was selected second, so the list is not
    // in the order of the clicks.
    QCOMPARE(TileBench::selected(), (Drives{TILE_DRIVE, OTHER_DRIVE}));
    // The tile's buttons keep their clicks.
    click(bench.child<QPushButton>("detailDiskPB"), QPoint(5, 5));
    // Had the button passed its click on to the tile, the tile's drive would have been deselected
    // here.
    QCOMPARE(TileBench::selected(), (Drives{TILE_DRIVE, OTHER_DRIVE}));
    QCOMPARE(bench.frame()->styleSheet(), SELECTED);
}

void TilesActionsTest::buttonsSignalThePage_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("details"); // showDeviceDetail, else showTestResult
    for (TileClass tileClass : all_Tile_Classes())
    {
        const char* name = tile_Class_Name(tileClass);
        QTest::addRow("%s Drive Details", name) << tileClass << "detailDiskPB" << true;
        QTest::addRow("%s Results", name) << tileClass << "pastResultsPB" << false;
        // Health tiles get no row for this button. It shares the signal with Results, so both have
        // details set to false.
        if (!is_Health(tileClass))
        {
            QTest::addRow("%s Test Results", name) << tileClass << "testResultPB" << false;
        }
    }
}

void TilesActionsTest::buttonsSignalThePage()
{
    QFETCH(TileClass, tileClass);
    QFETCH(QString, button);
    QFETCH(bool, details);
    TileBench bench;
    // Gives the drive a result before the tile is built, so the tile starts out with a history for
    // its result buttons.
    TileBench::finish(TILE_DRIVE, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    DiskWidgetBase* tile = bench.build(tileClass);
    QSignalSpy detailSpy(tile, &DiskWidgetBase::showDeviceDetail);
    QSignalSpy resultSpy(tile, &DiskWidgetBase::showTestResult);
    click(tile->findChild<QPushButton*>(button), QPoint(5, 5));
    // Picks the spy that should have fired; the sum checked below is 1 only if the other one
    // stayed silent.
    QSignalSpy& expected = details ? detailSpy : resultSpy;
    QCOMPARE(expected.count(), 1);
    QCOMPARE(expected.at(0).at(0).value<std::string>(), std::string(TILE_DRIVE));
    QCOMPARE(detailSpy.count() + resultSpy.count(), 1);
    QVERIFY(bench.requests.empty());
    // The click on a button has not selected the tile either.
    QVERIFY(TileBench::selected().empty());
}

void TilesActionsTest::quickTest_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<bool>("selfTestSupported");
    QTest::addColumn<OperationCode>("started");
    // Only the health tiles are tried, each with and without self-test support: with it a short
    // self-test starts, without it the short generic test.
    for (TileClass tileClass : {TileClass::GHealthHdd, TileClass::GHealthSsd, TileClass::OHealthHdd,
                                TileClass::OHealthSsd})
    {
        QTest::addRow("%s, self-test", tile_Class_Name(tileClass)) << tileClass << true << OP_SHORT_SELF_TEST;
        QTest::addRow("%s, no self-test", tile_Class_Name(tileClass)) << tileClass << false << OP_SHORT_GENERIC_TEST;
    }
}

void TilesActionsTest::quickTest()
{
    QFETCH(TileClass, tileClass);
    QFETCH(bool, selfTestSupported);
    QFETCH(OperationCode, started);
    // A copy of the sample record, in which one field is overridden before the bench puts it in
    // the model.
    DeviceInformation drive = sample_Device(SampleDrive::SataHdd);
    drive.selfTestSupported = selfTestSupported;
    TileBench bench(drive);
    bench.build(tileClass);
    // Two other drives are selected on purpose, one of them the boot drive. The test must not
    // reach them, so the request has to name the tile's drive alone.
    UIModel::setSelectedDrive(OTHER_DRIVE, true);
    UIModel::setSelectedDrive(BOOT_DRIVE, true);
    ModalDriver modals(1000);

    click(bench.child<QPushButton>("selfTestPB"), QPoint(5, 5));

    QCOMPARE(bench.requests.size(), size_t(1));
    // Quick Test arrives as a RETEST request, the kind that names its operation code itself. The
    // casts to int let QCOMPARE print the values.
    QCOMPARE(int(bench.requests[0].kind), int(OpManagerRequest::RETEST));
    QCOMPARE(bench.requests[0].code, started);
    QCOMPARE(bench.requests[0].drives, Drives{TILE_DRIVE});
    // The earlier selection has been replaced by this one drive, unlike Retest, which leaves the
    // selection as it was.
    QCOMPARE(TileBench::selected(), Drives{TILE_DRIVE});
    QVERIFY(modals.seen().isEmpty()); // no confirmation
    CHECK_MODALS(modals);
}

void TilesActionsTest::quickTestWhileRunningStartsNothing()
{
    TileBench bench;
    // Started before build(), so the tile is made while its drive is busy.
    UIModelScope::start(TILE_DRIVE, OP_LONG_GENERIC_TEST);
    bench.build(TileClass::OHealthHdd);
    UIModel::setSelectedDrive(OTHER_DRIVE, true);
    click(bench.child<QPushButton>("selfTestPB"), QPoint(5, 5));
    QVERIFY(bench.requests.empty());
    // A refused Quick Test also leaves the selection alone: the other drive is still the only one.
    QCOMPARE(TileBench::selected(), Drives{OTHER_DRIVE});
}

void TilesActionsTest::retestWithoutHistory()
{
    TileBench bench;
    // The drive has no last operation, so there is nothing to repeat: the click must bring neither
    // a request nor a message.
    bench.build(TileClass::GAdvanceHdd);
    ModalDriver modals(1000);
    click(bench.child<QPushButton>("pastRetestPB"), QPoint(5, 5));
    QVERIFY(bench.requests.empty());
    QVERIFY(modals.seen().isEmpty());
    CHECK_MODALS(modals);
}

void TilesActionsTest::retestOfInstantSecureEraseIsRefused()
{
    // The bench is made anew for each class, so the second tile does not see what the first one
    // left in the model.
    for (TileClass tileClass : {TileClass::GAdvanceSsd, TileClass::OAdvanceSsd})
    {
        TileBench bench(sample_Device(SampleDrive::SataSsd));
        TileBench::finish(TILE_DRIVE, OP_INSTANT_SECURE_ERASE, OP_STATUS_PASSED);
        bench.build(tileClass);
        ModalDriver modals;
        // The refusal is a plain message box with OK, planned before the click because the click
        // does not return until the box is closed.
        modals.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
        click(bench.child<QPushButton>("pastRetestPB"), QPoint(5, 5));
        CHECK_MODALS(modals);
        QCOMPARE(modals.seen().size(), 1);
        QCOMPARE(modals.seen()[0].windowTitle, QStringLiteral("Drevane"));
        // On a failure the message lists the texts that the box did show.
        QVERIFY2(modals.seen()[0].texts.contains(REFUSAL_TEXT), qPrintable(modals.seen()[0].texts.join('|')));
        QVERIFY(bench.requests.empty());
        // The history stays.
        QCOMPARE(UIModelScope::record(TILE_DRIVE).lastOperation, OP_INSTANT_SECURE_ERASE);
    }
}

void TilesActionsTest::retestAsksTheRequestFlow_data()
{
    QTest::addColumn<TileClass>("tileClass");
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QString>("dialog"); // empty: none
    QTest::addColumn<bool>("accept");
    // The tests that change nothing on the medium start again at once.
    QTest::newRow("short self test") << TileClass::GHealthHdd << OP_SHORT_SELF_TEST << "" << true;
    QTest::newRow("two minute test") << TileClass::OAdvanceHdd << OP_TWO_MINUTE_TEST << "" << true;
    // Erasures and repairs ask first, in the tile's theme.
    QTest::newRow("simple overwrite, OK") << TileClass::GAdvanceHdd << OP_SIMPLE_OVERWRITE << "GOverwriteEraseFullD"
                                          << true;
    // The same operation as the row above, but cancelled: the dialog must come and no request may
    // follow.
    QTest::newRow("simple overwrite, Cancel")
        << TileClass::GAdvanceHdd << OP_SIMPLE_OVERWRITE << "GOverwriteEraseFullD" << false;
    QTest::newRow("sanitize overwrite, orange, OK")
        << TileClass::OAdvanceHdd << OP_SANITIZE_OVERWRITE << "OSanitizeOverwriteD" << true;
    // The first letter of the dialog's class follows the tile's: an O tile must open OFixD and not
    // GFixD.
    QTest::newRow("fix all short, orange, Cancel") << TileClass::OHealthHdd << OP_FIX_ALL_SHORT << "OFixD" << false;
    // The operations that take parameters open their dialog again.
    QTest::newRow("set max LBA, Cancel") << TileClass::GAdvanceHdd << OP_SET_MAX_LBA << "GSetMaxLBAD" << false;
    // For the dialogs that take parameters only Cancel is tried, so these rows show that the right
    // dialog opens and that leaving it starts nothing.
    QTest::newRow("write same, orange, Cancel")
        << TileClass::OAdvanceHdd << OP_WRITE_SAME_ERASE << "OWriteSameEraseD" << false;
}

void TilesActionsTest::retestAsksTheRequestFlow()
{
    QFETCH(TileClass, tileClass);
    QFETCH(OperationCode, code);
    QFETCH(QString, dialog);
    QFETCH(bool, accept);
    TileBench bench;
    TileBench::finish(TILE_DRIVE, code, OP_STATUS_PASSED);
    bench.build(tileClass);
    // The other drive is selected and the tile's is not, so a request built from the user's
    // selection would name the wrong drive.
    UIModel::setSelectedDrive(OTHER_DRIVE, true);
    ModalDriver modals;
    bool rightClass = false;
    // With no step planned, an unexpected dialog would still be listed in seen() and fail the
    // count below.
    if (!dialog.isEmpty())
    {
        modals.plan(answer(dialog, accept, &rightClass));
    }

    click(bench.child<QPushButton>("pastRetestPB"), QPoint(5, 5));

    CHECK_MODALS(modals);
    QCOMPARE(modals.seen().size(), dialog.isEmpty() ? 0 : 1);
    // When no dialog is due, rightClass stays false, so it counts only if a name was given.
    QVERIFY2(dialog.isEmpty() || rightClass, qPrintable(dialog));
    if (accept)
    {
        QCOMPARE(bench.requests.size(), size_t(1));
        QCOMPARE(bench.requests[0].code, code);
        // The request is for the tile's drive although another one is selected.
        QCOMPARE(bench.requests[0].drives, Drives{TILE_DRIVE});
    }
    else
    {
        QVERIFY(bench.requests.empty());
    }
    // The user's selection of the other tiles is as it was.
    QCOMPARE(TileBench::selected(), Drives{OTHER_DRIVE});
}

void TilesActionsTest::retestOfARefusedDriveGetsTheNotice()
{
    TileBench bench;
    TileBench::finish(BOOT_DRIVE, OP_SIMPLE_OVERWRITE, OP_STATUS_PASSED);
    // The tile is built on the boot drive, whose last operation was an overwrite: that is the case
    // in which the support check refuses the drive.
    bench.build(TileClass::OAdvanceSsd, BOOT_DRIVE);
    ModalDriver modals;
    bool rightClass = false;
    // The notice is accepted, not rejected, and still no request may follow: OK here only closes
    // it and does not confirm the overwrite.
    modals.plan(answer(QStringLiteral("ONotificationD"), true, &rightClass));
    click(bench.child<QPushButton>("pastRetestPB"), QPoint(5, 5));
    CHECK_MODALS(modals);
    QCOMPARE(modals.seen().size(), 1);
    QVERIFY(rightClass);
    QVERIFY(bench.requests.empty());
}

void TilesActionsTest::clearForgetsTheHistory()
{
    TileBench bench;
    // A failed result is used, so that both the operation and its status have something to lose.
    TileBench::finish(TILE_DRIVE, OP_LONG_SELF_TEST, OP_STATUS_FAILED);
    bench.build(TileClass::GHealthSsd);
    // Attached after finish() and build(), so the one signal counted below comes from the click.
    QSignalSpy changes(UIModel::getInstance(), &UIModel::updateDriveOperationStatus);
    click(bench.child<QPushButton>("pastClearPB"), QPoint(5, 5));
    const UIModelInformation record = UIModelScope::record(TILE_DRIVE);
    QCOMPARE(record.lastOperation, OP_NONE);
    // The status goes back to zero together with the operation; a cleared record must not keep the
    // old failure.
    QCOMPARE(record.lastStatus, 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<std::string>(), std::string(TILE_DRIVE));
    QVERIFY(bench.requests.empty());
}

void TilesActionsTest::cancelAsksTheOperationsManager()
{
    TileBench bench;
    // Cancel is for a drive with a running operation, so one is started before the tile is built
    // from the record.
    UIModelScope::start(TILE_DRIVE, OP_SHORT_GENERIC_TEST);
    bench.build(TileClass::OHealthSsd);
    auto* cancel = bench.child<QPushButton>("cancelPB");
    // Checked before the click, because a click on a hidden button would prove nothing.
    QVERIFY(cancel->isVisible());
    click(cancel, QPoint(5, 5));
    QCOMPARE(bench.requests.size(), size_t(1));
    // One request, of kind CANCEL, for this drive alone.
    QCOMPARE(int(bench.requests[0].kind), int(OpManagerRequest::CANCEL));
    QCOMPARE(bench.requests[0].drives, Drives{TILE_DRIVE});
}

void TilesActionsTest::otherButtonIdsAreIgnored()
{
    TileBench bench;
    TileBench::finish(TILE_DRIVE, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    DiskWidgetBase* tile = bench.build(TileClass::GHealthHdd);
    QSignalSpy detailSpy(tile, &DiskWidgetBase::showDeviceDetail);
    QSignalSpy resultSpy(tile, &DiskWidgetBase::showTestResult);
    // One value below zero and two others that belong to no button: the slot must do nothing for
    // them.
    for (int id : {-1, 6, 100})
    {
        // The slot is called by name through the meta object, which returns false if no such slot
        // exists. Without the check, a renamed slot would make the test pass without calling
        // anything.
        QVERIFY(QMetaObject::invokeMethod(tile, "operationButtonClickedSlot", Q_ARG(int, id)));
    }
    QVERIFY(bench.requests.empty());
    QCOMPARE(detailSpy.count() + resultSpy.count(), 0);
    // The history is still there, so none of the ids was taken for Clear.
    QCOMPARE(UIModelScope::record(TILE_DRIVE).lastOperation, OP_SHORT_SELF_TEST);
}

GUI_TEST_MAIN(TilesActionsTest)
#include "tiles_actions_test.moc"
