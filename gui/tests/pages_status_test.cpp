// A drive's status change on an operation page: only that drive's tile is built again, the others
// stay the same objects and are moved into place, and the page then looks as a full rebuild would
// make it; the changes of one pass of the event loop are taken together; the selection looks right
// on every tile when it changes elsewhere; the pointer's hover stays on its drive; a whole rebuild
// under an open dialog keeps the old tiles until the dialog has returned.
#include "gui_test_main.h"
#include "gui_test_helpers.h"
#include "modal_driver.h"
#include "pages_fixture.h"
#include "tiles_classes.h"

#include "pages/nestedflow.h"
#include "tiles/diskwidgetbase.h"

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

namespace
{
const QString NORMAL = QStringLiteral("background-color: rgb(0, 0, 0);");
const QString HOVER = QStringLiteral("background-color: rgb(30, 30, 30);");
const QString SELECTED = QStringLiteral("background-color: rgb(50, 50, 50);");

QString rect_Text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QWidget* container_Of(PageHost& host)
{
    return host.child<QScrollArea>("scrollArea")->widget();
}

// What the page shows, tile by tile: group and places, frame colour, every text, and which
// buttons are hidden or disabled.
QStringList page_View(PageHost& host)
{
    auto* area = host.child<QScrollArea>("scrollArea");
    QStringList view{QStringLiteral("container at least %1x%2, %3x%4, scrolls to %5")
                         .arg(container_Of(host)->minimumWidth())
                         .arg(container_Of(host)->minimumHeight())
                         .arg(container_Of(host)->width())
                         .arg(container_Of(host)->height())
                         .arg(area->verticalScrollBar()->maximum())};
    for (const auto& entry : host.page()->tiles())
    {
        DiskWidgetBase* tile = entry.second.data();
        QWidget* group = tile->parentWidget();
        QStringList line{QString::fromStdString(entry.first), group->objectName(), rect_Text(group->geometry()),
                         rect_Text(tile->geometry()), tile_Frame(tile)->styleSheet(),
                         tile->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")};
        for (QLabel* label : tile->findChildren<QLabel*>())
            line << label->objectName() + '=' + label->text();
        for (QPushButton* button : tile->findChildren<QPushButton*>())
            line << button->objectName() + (button->isHidden() ? " hidden" : "") +
                        (button->isEnabled() ? "" : " disabled");
        line << QString::number(tile->findChild<QProgressBar*>()->value());
        view << line.join('|');
    }
    return view;
}

std::map<std::string, QPointer<DiskWidgetBase>> tile_Objects(PageHost& host)
{
    std::map<std::string, QPointer<DiskWidgetBase>> objects;
    for (const auto& entry : host.page()->tiles())
        objects[entry.first] = entry.second.data();
    return objects;
}

QString frame_Style(PageHost& host, const std::string& drive)
{
    return tile_Frame(host.page()->tiles().at(drive).data())->styleSheet();
}

void send_Event(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class PagesStatusTest : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void aStatusChangeRebuildsOnlyThatTile_data();
    void aStatusChangeRebuildsOnlyThatTile();
    void changesOfOnePassAreTakenTogether();
    void selectionChangedElsewhereRepaintsEveryTile_data();
    void selectionChangedElsewhereRepaintsEveryTile();
    void hoverStaysOnTheDriveUnderThePointer();
    void wholeRebuildUnderADialogKeepsTheOldTiles();

  private:
    std::unique_ptr<CoreUnderTest> core_;
};

void PagesStatusTest::init()
{
    core_.reset(new CoreUnderTest());
    QVERIFY(core_->work().isValid());
}

void PagesStatusTest::cleanup()
{
    core_.reset();
}

void PagesStatusTest::aStatusChangeRebuildsOnlyThatTile_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("drive"); // SampleDrive
    QTest::addColumn<QString>("change");
    const int health = int(PageKind::Health), erase = int(PageKind::Erase), advanced = int(PageKind::Advanced);
    const int ssd = int(SampleDrive::SataSsd), nvme = int(SampleDrive::NvmeSsd), hdd = int(SampleDrive::SataHdd),
              sas = int(SampleDrive::SasHdd);
    // The first SSD grows: the SSD below it and the whole HDD group move down.
    QTest::newRow("started, first SSD, Health") << health << int(THEME_GREEN) << ssd << "started";
    QTest::newRow("finished, first HDD, Erase") << erase << int(THEME_ORANGE) << hdd << "finished";
    QTest::newRow("started, last SSD, Advanced") << advanced << int(THEME_GREEN) << nvme << "started";
    // Shrinks back to the top row: what was below moves up.
    QTest::newRow("history cleared, SAS HDD, Health") << health << int(THEME_ORANGE) << sas << "cleared";
    QTest::newRow("cancelled, SATA SSD, Health") << health << int(THEME_GREEN) << ssd << "cancelled";
    QTest::newRow("refreshed record, SATA HDD, Health") << health << int(THEME_GREEN) << hdd << "refreshed";
}

void PagesStatusTest::aStatusChangeRebuildsOnlyThatTile()
{
    QFETCH(int, page);
    QFETCH(int, theme);
    QFETCH(int, drive);
    QFETCH(QString, change);
    seed_Drives({fixture(SampleDrive::SataSsd), fixture(SampleDrive::NvmeSsd), fixture(SampleDrive::SataHdd),
                 fixture(SampleDrive::SasHdd)});
    const std::string changed = sample_Drive_Path(SampleDrive(drive));
    // Some history and a running test elsewhere, so that the tiles differ in height.
    set_History(sample_Drive_Path(SampleDrive::SasHdd), OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    if (SampleDrive(drive) != SampleDrive::SataSsd)
        set_Running(sample_Drive_Path(SampleDrive::SataSsd), OP_LONG_GENERIC_TEST);
    if (change == QLatin1String("cancelled"))
        set_Running(changed, OP_LONG_SELF_TEST);
    PageHost host{PageKind(page), ThemeType(theme)};
    const auto before = tile_Objects(host);
    QCOMPARE(before.size(), size_t(4));

    if (change == QLatin1String("started"))
        set_Running(changed, OP_SHORT_SELF_TEST);
    else if (change == QLatin1String("finished"))
        set_History(changed, OP_LONG_GENERIC_TEST, OP_STATUS_FAILED);
    else if (change == QLatin1String("cleared"))
        UIModel::setClearHistory(changed);
    else if (change == QLatin1String("cancelled"))
        UIModel::getInstance()->updateOperationStatusSlot(changed, OP_LONG_SELF_TEST, OP_STATUS_CANCELLED);
    else
    {
        DeviceInformation refreshed = fixture(SampleDrive(drive)).second;
        qstrncpy(refreshed.modelNumber, "REFRESHED MODEL", sizeof(refreshed.modelNumber));
        UIModel::refreshDriveDetails(changed, QSharedPointer<DeviceInformation>::create(refreshed));
    }
    QCoreApplication::processEvents();

    const auto after = tile_Objects(host);
    for (const auto& entry : before)
    {
        QVERIFY2(!after.at(entry.first).isNull(), entry.first.c_str());
        QCOMPARE(after.at(entry.first) == entry.second, entry.first != changed);
    }
    QVERIFY(before.at(changed).isNull() || before.at(changed)->isHidden());
    const QStringList incremental = page_View(host);
    const QImage incrementalLook = container_Of(host)->grab().toImage();

    host.page()->showDrives();
    for (const auto& entry : tile_Objects(host))
        QVERIFY(entry.second != after.at(entry.first));
    QCOMPARE(incremental, page_View(host));
    QVERIFY(incrementalLook == container_Of(host)->grab().toImage());
    QVERIFY(is_Deleted_After_Events(before.at(changed)));
}

void PagesStatusTest::changesOfOnePassAreTakenTogether()
{
    const auto a = fixture(SampleDrive::SataHdd), b = fixture(SampleDrive::SasHdd), c = fixture(SampleDrive::SataSsd);
    seed_Drives({a, b, c});
    PageHost host(PageKind::Health, THEME_GREEN);
    const auto before = tile_Objects(host);
    run_Deferred_Deletions();
    const int pendingBefore = NestedFlow::pendingCount();
    {
        NestedFlow::Guard nested; // as under a dialog: the old tiles wait, and can be counted
        set_History(a.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED); // started, then passed
        set_Running(b.first, OP_LONG_SELF_TEST);
        // Nothing is built while the signals are still coming in.
        QVERIFY(before.at(a.first)->isVisible());
        QCOMPARE(before.at(a.first)->parentWidget()->objectName(), QStringLiteral("hddF"));
        QCoreApplication::processEvents();
        // A slow build may leave part of the burst to the next passes: the page's tiles are read once it is
        // done. One new tile per changed drive, none for the drive's intermediate state.
        host.page()->tiles();
        QCOMPARE(NestedFlow::pendingCount() - pendingBefore, 2);
        QCOMPARE(host.page()->tiles().at(a.first)->getHeight(), DiskWidgetBase::HISTORY_HEIGHT);
        QCOMPARE(host.page()->tiles().at(b.first)->getHeight(), DiskWidgetBase::RUNNING_HEIGHT);
        QVERIFY(host.page()->tiles().at(c.first).data() == before.at(c.first).data());
        QVERIFY(!before.at(a.first).isNull() && before.at(a.first)->isHidden());
    }
    QVERIFY(is_Deleted_After_Events(before.at(a.first)));
    QVERIFY(is_Deleted_After_Events(before.at(b.first)));
}

void PagesStatusTest::selectionChangedElsewhereRepaintsEveryTile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("B's Quick Test") << "quick test";
    QTest::newRow("a request's dialog cancelled") << "dialog cancelled";
}

void PagesStatusTest::selectionChangedElsewhereRepaintsEveryTile()
{
    QFETCH(QString, how);
    const auto a = capable(SampleDrive::SataHdd), b = capable(SampleDrive::SataSsd);
    seed_Drives({a, b});
    PageHost host(PageKind::Health, THEME_GREEN);
    RequestRecorder recorder;
    // Selected from outside the tiles (as the page's own requests clear it): both look selected.
    select_Only({a.first, b.first});
    QCOMPARE(frame_Style(host, a.first), SELECTED);
    QCOMPARE(frame_Style(host, b.first), SELECTED);
    const QPointer<DiskWidgetBase> tileA = host.page()->tiles().at(a.first).data();

    if (how == QLatin1String("quick test"))
    {
        QTest::mouseClick(host.page()->tiles().at(b.first)->findChild<QPushButton*>(QStringLiteral("selfTestPB")),
                          Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(recorder.requests().size(), size_t(1));
        QCOMPARE(selected_Drives(), std::vector<std::string>{b.first});
        QCOMPARE(frame_Style(host, b.first), SELECTED);
    }
    else
    {
        QStringList windows;
        request_Through_Menu(host, "quickPB", OP_SHORT_SELF_TEST, ModalStep::press(QStringLiteral("cancelPB")),
                             &windows);
        QCOMPARE(windows.size(), 1);
        QVERIFY(recorder.requests().empty());
        QVERIFY(selected_Drives().empty());
        QCOMPARE(frame_Style(host, b.first), NORMAL);
    }
    // A was not rebuilt (nothing changed its status), and no longer looks selected.
    QCOMPARE(host.page()->tiles().at(a.first).data(), tileA.data());
    QCOMPARE(frame_Style(host, a.first), NORMAL);
}

void PagesStatusTest::hoverStaysOnTheDriveUnderThePointer()
{
    const auto a = fixture(SampleDrive::SataHdd), b = fixture(SampleDrive::SasHdd);
    seed_Drives({a, b});
    PageHost host(PageKind::Health, THEME_ORANGE);
    send_Event(host.page()->tiles().at(a.first).data(), QEvent::Enter);
    QCOMPARE(frame_Style(host, a.first), HOVER);
    const QPointer<DiskWidgetBase> keptA = host.page()->tiles().at(a.first).data();

    // Another drive's change keeps A as it is, hover and all.
    set_History(b.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    QCOMPARE(host.page()->tiles().at(a.first).data(), keptA.data());
    QCOMPARE(frame_Style(host, a.first), HOVER);

    // A's own change builds it again; the pointer is still on it, so is the hover.
    set_Running(a.first, OP_LONG_SELF_TEST);
    QVERIFY(host.page()->tiles().at(a.first).data() != keptA.data());
    QCOMPARE(frame_Style(host, a.first), HOVER);
    // So after a whole rebuild (a rescan).
    host.page()->refreshDeviceList();
    QCOMPARE(frame_Style(host, a.first), HOVER);
    QCOMPARE(frame_Style(host, b.first), NORMAL);

    // Selected, then deselected from elsewhere while the pointer stays: back to the hover look.
    UIModel::setSelectedDrive(a.first, true);
    QCOMPARE(frame_Style(host, a.first), SELECTED);
    UIModel::setClearSelection();
    QCOMPARE(frame_Style(host, a.first), HOVER);
    send_Event(host.page()->tiles().at(a.first).data(), QEvent::Leave);
    QCOMPARE(frame_Style(host, a.first), NORMAL);
}

void PagesStatusTest::wholeRebuildUnderADialogKeepsTheOldTiles()
{
    const auto a = fixture(SampleDrive::SataHdd), b = fixture(SampleDrive::NvmeSsd);
    seed_Drives({a, b});
    PageHost host(PageKind::Advanced, THEME_GREEN);
    const QPointer<DiskWidgetBase> tileA = host.page()->tiles().at(a.first).data();
    const QPointer<DiskWidgetBase> tileB = host.page()->tiles().at(b.first).data();
    bool keptUnderDialog = false;
    {
        ModalDriver driver;
        // A drive plugged in while A's Drive Details dialog is open: the whole page is built again.
        driver.plan(ModalStep::custom([&](QWidget* window) {
            host.page()->refreshDeviceList();
            run_Deferred_Deletions();
            keptUnderDialog = !tileA.isNull() && !tileB.isNull() && host.page()->tiles().at(a.first) != tileA.data();
            qobject_cast<QDialog*>(window)->accept();
        }));
        QTest::mouseClick(tileA->findChild<QPushButton*>(QStringLiteral("detailDiskPB")), Qt::LeftButton);
        CHECK_MODALS(driver);
    }
    QVERIFY(keptUnderDialog);
    QVERIFY(is_Deleted_After_Events(tileA));
    QVERIFY(is_Deleted_After_Events(tileB));
    QCOMPARE(NestedFlow::pendingCount(), 0);
}

GUI_TEST_MAIN(PagesStatusTest)
#include "pages_status_test.moc"
