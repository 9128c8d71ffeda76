// The operation pages over the real core seeded with fixture drives, with the operations manager
// recording instead of starting: the tile groups' geometry, the selection label, the strategies'
// enabling, the entries each menu offers, Retest of one drive, tiles rebuilt under a dialog one of
// them opened, unknown ids and drives, status on other tabs, and the refresh after a hot plug.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "pages_fixture.h"

#include "pages/nestedflow.h"
#include "pages/operationrequest.h"
#include "tiles/diskwidgetbase.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace
{
// Returns null when the page has no frame of that object name, which the geometry test counts as a
// valid result: a page without HDDs must have no "hddF" at all.
QFrame* group(PageHost& host, const char* name)
{
    return host.page()->findChild<QFrame*>(QString::fromLatin1(name));
}
} // namespace

// Qt Test runs each private slot as a test, except that init() and cleanup() run around every data
// row and a slot ending in _data supplies the rows for the test it is named after. A new test
// therefore has to be declared under private slots to run. Each test seeds the drives first and
// then builds a PageHost, so the page starts from the seeded models.
class PagesLayoutTest : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void menusOfferWhatOneDriveSupports_data();
    void menusOfferWhatOneDriveSupports();
    void strategiesEnableForTheSelection_data();
    void strategiesEnableForTheSelection();
    void groupsAndTilesAreLaidOut_data();
    void groupsAndTilesAreLaidOut();
    void selectionLabelCountsOnTheCurrentTabOnly();
    void retestAsksAgainForThatDriveAlone_data();
    void retestAsksAgainForThatDriveAlone();
    void tilesRebuiltUnderTheirDialogsGoLater();
    void unknownIdsAndDrivesAreTracedAndIgnored_data();
    void unknownIdsAndDrivesAreTracedAndIgnored();
    void statusRebuildsOnlyTheCurrentTab();
    void refreshDeviceListClearsTheSelectionAndRebuilds();

  private:
    // Replaced for every data row, so drives, selection and trace text left by one row cannot
    // decide the result of the next.
    std::unique_ptr<CoreUnderTest> core_;
};

// QVERIFY here guards the test itself: when a check fails in init(), Qt Test skips the test
// function for that row instead of running it without a usable work area.
void PagesLayoutTest::init()
{
    core_.reset(new CoreUnderTest());
    QVERIFY(core_->work().isValid());
}

// The PageHost, recorder and driver are locals of the test function, so they are already destroyed
// when this runs. The core goes last, after everything that was built on top of it.
void PagesLayoutTest::cleanup()
{
    core_.reset();
}

// The codes are in menu order, since the test compares the whole list. The position is in page
// coordinates and belongs to the menu, not to the button: "quickPB" and its arrow "quickDown" both
// expect (10, 35).
void PagesLayoutTest::menusOfferWhatOneDriveSupports_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVector<int>>("drives"); // SampleDrive, all selected
    QTest::addColumn<QVector<int>>("codes");
    QTest::addColumn<QPoint>("position");
    const int health = int(PageKind::Health), erase = int(PageKind::Erase);
    const int ssd = int(SampleDrive::SataSsd), nvme = int(SampleDrive::NvmeSsd), boot = int(SampleDrive::Boot),
              hdd = int(SampleDrive::SataHdd);
    QTest::newRow("quick tests, SATA SSD") << health << "quickPB" << QVector<int>{ssd}
                                           << QVector<int>{OP_SHORT_SELF_TEST, OP_SHORT_GENERIC_TEST} << QPoint(10, 35);
    QTest::newRow("quick tests arrow, SATA SSD") << health << "quickDown" << QVector<int>{ssd}
                                                 << QVector<int>{OP_SHORT_SELF_TEST, OP_SHORT_GENERIC_TEST}
                                                 << QPoint(10, 35);
    QTest::newRow("extended tests, SATA SSD")
        << health << "extendedDown" << QVector<int>{ssd}
        << QVector<int>{OP_LONG_SELF_TEST, OP_LONG_GENERIC_TEST, OP_TWO_MINUTE_TEST} << QPoint(175, 35);
    QTest::newRow("fix all, SATA SSD") << health << "fixPB" << QVector<int>{ssd}
                                       << QVector<int>{OP_FIX_ALL_LONG, OP_FIX_ALL_SHORT} << QPoint(385, 35);
    QTest::newRow("short erase, SATA SSD: block erase only")
        << erase << "shortPB" << QVector<int>{ssd} << QVector<int>{OP_SANITIZE_BLOCK_ERASE} << QPoint(170, 35);
    QTest::newRow("short erase, NVMe: crypto and block")
        << erase << "shortDown" << QVector<int>{nvme}
        << QVector<int>{OP_SANITIZE_CRYPTO_ERASE, OP_SANITIZE_BLOCK_ERASE} << QPoint(170, 35);
    QTest::newRow("long erase, SATA HDD")
        << erase << "longDown" << QVector<int>{hdd}
        << QVector<int>{OP_SANITIZE_OVERWRITE, OP_SIMPLE_OVERWRITE, OP_WRITE_SAME_ERASE} << QPoint(340, 35);
    // Its buttons are disabled for it; the menu id reached directly still opens, empty.
    QTest::newRow("short erase, boot drive: empty") << erase << "id 6" << QVector<int>{boot} << QVector<int>{}
                                                    << QPoint(170, 35);
    // With one drive the menu is narrowed to what that drive supports, with two it is not. The
    // boot drive alone gets an empty short erase menu, yet together with the NVMe drive all three
    // long erase entries are expected.
    QTest::newRow("long erase, two drives: every entry")
        << erase << "longPB" << QVector<int>{nvme, boot}
        << QVector<int>{OP_SANITIZE_OVERWRITE, OP_SIMPLE_OVERWRITE, OP_WRITE_SAME_ERASE} << QPoint(340, 35);
}

// Opens one menu per row, either by clicking a button or by calling the menu slot with an id, and
// compares what was recorded about it: codes, texts, style and position. The answer is OP_NONE, so
// the recorder must stay empty at the end.
void PagesLayoutTest::menusOfferWhatOneDriveSupports()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QVector<int>, drives);
    QFETCH(QVector<int>, codes);
    QFETCH(QPoint, position);
    std::vector<std::pair<std::string, DeviceInformation>> seeded;
    std::vector<std::string> names;
    for (int kind : drives)
    {
        seeded.push_back(fixture(SampleDrive(kind)));
        names.push_back(seeded.back().first);
    }
    seed_Drives(seeded);
    // Installed before the page exists and the menu opens, so that entry texts come out prefixed
    // with their translation context, which is checked below. If the marker file did not load, the
    // prefix check would fail for the wrong reason, hence the isLoaded() check first.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    PageHost host(PageKind(page), THEME_ORANGE);
    select_Only(names);
    RequestRecorder recorder;
    MenuSeen seen;
    if (button.startsWith(QLatin1String("id ")))
    {
        // The answer has to be in place before the slot is called, because the menu is opened
        // inside that call. For "id 6", mid(3) drops the three characters "id " and leaves "6", so
        // the slot receives 6.
        answer_Next_Menu(&seen, OP_NONE);
        host.page()->operationMenuClickedSlot(button.mid(3).toInt());
    }
    else
        seen = click_For(host, qPrintable(button), true, OP_NONE);
    QCOMPARE(QVector<int>(seen.codes.begin(), seen.codes.end()), codes);
    // Each entry's text is translated in the page base's context; the code alone routes it.
    for (const QString& text : seen.texts)
        QVERIFY2(text.startsWith(QLatin1String("[OperationWidgetBase]")), qPrintable(text));
    QCOMPARE(seen.styleSheet, QStringLiteral("background-color: rgb(151, 41, 4);font-size: 12pt; color: white;"));
    // The row's point is mapped through the page because a menu is placed in screen coordinates;
    // the comparison then holds wherever the window manager puts the window.
    QCOMPARE(seen.position, host.page()->mapToGlobal(position));
    QVERIFY(recorder.requests().empty());
}

// Rows list the exact set of enabled buttons, so a button that is enabled but not listed fails the
// row just like a listed one that is disabled.
void PagesLayoutTest::strategiesEnableForTheSelection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QVector<int>>("selected"); // SampleDrive; Busy runs a long self-test
    QTest::addColumn<QStringList>("enabled");
    const QStringList health{"quickPB", "extendedPB", "fixPB", "quickDown", "extendedDown", "fixDown"};
    const QStringList advanced{"setmaxlbaPB", "tunablePB", "spinPB", "firmwarePB"};
    const QStringList erase{"formatPB", "shortPB", "longPB", "shortDown", "longDown"};
    const int h = int(PageKind::Health), a = int(PageKind::Advanced), e = int(PageKind::Erase);
    const int busy = int(SampleDrive::Busy), boot = int(SampleDrive::Boot), hdd = int(SampleDrive::SataHdd),
              sas = int(SampleDrive::SasHdd), nvme = int(SampleDrive::NvmeSsd);
    // Three rows for each of the three pages, nine in all. Two selected drives enable every button
    // even though one of them is busy, while the same busy drive alone enables none: the state of
    // a drive is weighed only for a selection of one.
    for (int page : {h, a, e})
    {
        const QStringList all = page == h ? health : page == a ? advanced : erase;
        const QString name = page == h ? "health" : page == a ? "advanced" : "erase";
        QTest::newRow(qPrintable(name + ", none selected")) << page << QVector<int>{} << QStringList{};
        QTest::newRow(qPrintable(name + ", two selected, one busy")) << page << QVector<int>{busy, hdd} << all;
        QTest::newRow(qPrintable(name + ", the busy drive alone")) << page << QVector<int>{busy} << QStringList{};
    }
    QTest::newRow("health, boot drive") << h << QVector<int>{boot} << health;
    QTest::newRow("erase, boot drive") << e << QVector<int>{boot} << QStringList{};
    QTest::newRow("advanced, boot drive") << a << QVector<int>{boot} << QStringList{"spinPB", "firmwarePB"};
    QTest::newRow("erase, SATA HDD") << e << QVector<int>{hdd} << QStringList{"longPB", "longDown"};
    // A simple overwrite needs no capability of the drive's.
    QTest::newRow("erase, SAS HDD") << e << QVector<int>{sas} << QStringList{"formatPB", "longPB", "longDown"};
    QTest::newRow("erase, NVMe") << e << QVector<int>{nvme}
                                 << QStringList{"formatPB", "shortPB", "shortDown", "longPB", "longDown"};
    QTest::newRow("advanced, NVMe") << a << QVector<int>{nvme} << QStringList{"spinPB", "firmwarePB"};
}

// Collects the names of the page's enabled operation buttons after the selection is made and
// compares them with the row as a set.
void PagesLayoutTest::strategiesEnableForTheSelection()
{
    QFETCH(int, page);
    QFETCH(QVector<int>, selected);
    QFETCH(QStringList, enabled);
    // The SATA SSD is seeded in every row but selected in none, so there is an unselected drive on
    // the page even in the "none selected" rows. A row that selects this drive would seed it
    // twice.
    std::vector<std::pair<std::string, DeviceInformation>> seeded{fixture(SampleDrive::SataSsd)};
    std::vector<std::string> names;
    for (int kind : selected)
    {
        seeded.push_back(fixture(SampleDrive(kind)));
        names.push_back(seeded.back().first);
    }
    seed_Drives(seeded);
    // The long self-test is started before the page is built, so the page sees the drive as busy
    // from its first layout.
    if (selected.contains(int(SampleDrive::Busy)))
        set_Running(sample_Drive_Path(SampleDrive::Busy), OP_LONG_SELF_TEST);
    PageHost host(PageKind(page), THEME_GREEN);
    select_Only(names);
    // The page's own operation buttons, not the tiles' in the scroll area.
    QWidget* tiles = host.page()->findChild<QScrollArea*>()->widget();
    QStringList on;
    for (QPushButton* button : host.page()->findChildren<QPushButton*>())
        if (button->objectName() != QLatin1String("refreshPB") && button->isEnabled() && !tiles->isAncestorOf(button))
            on << button->objectName();
    // findChildren() follows the widget tree and the rows follow the order of their lists, so both
    // sides are sorted to compare contents only.
    on.sort();
    enabled.sort();
    QCOMPARE(on, enabled);
    QVERIFY(host.child<QPushButton>("refreshPB")->isEnabled());
}

// A frame is 35 for the title plus its tiles: 35 + 130 = 165 for one idle SSD, 35 + 130 + 175 =
// 340 for two HDDs of which one has a history. The second frame starts 10 below the first, at 165
// + 10 = 175, and 10 more follow the last one: 175 + 340 + 10 = 525. Without an SSD the HDD frame
// moves up to y 0.
void PagesLayoutTest::groupsAndTilesAreLaidOut_data()
{
    QTest::addColumn<QVector<int>>("drives");
    QTest::addColumn<bool>("historyOnSas");
    QTest::addColumn<QRect>("ssdFrame"); // null: none
    QTest::addColumn<QRect>("hddFrame");
    QTest::addColumn<int>("minimumHeight");
    const int ssd = int(SampleDrive::SataSsd), hdd = int(SampleDrive::SataHdd), sas = int(SampleDrive::SasHdd);
    QTest::newRow("no drive") << QVector<int>{} << false << QRect() << QRect() << 0;
    QTest::newRow("one SSD; HDDs of 130 and 175")
        << QVector<int>{ssd, hdd, sas} << true << QRect(0, 0, 1020, 165) << QRect(0, 175, 1020, 340) << 525;
    QTest::newRow("HDDs only") << QVector<int>{hdd, sas} << false << QRect() << QRect(0, 0, 1020, 295) << 305;
    QTest::newRow("SSD only") << QVector<int>{ssd} << false << QRect(0, 0, 1020, 165) << QRect() << 175;
}

// Checks the same rows on the Health and the Erase page, since the geometry must not depend on
// which kind of tile a page shows.
void PagesLayoutTest::groupsAndTilesAreLaidOut()
{
    QFETCH(QVector<int>, drives);
    QFETCH(bool, historyOnSas);
    QFETCH(QRect, ssdFrame);
    QFETCH(QRect, hddFrame);
    QFETCH(int, minimumHeight);
    std::vector<std::pair<std::string, DeviceInformation>> seeded;
    for (int kind : drives)
        seeded.push_back(fixture(SampleDrive(kind)));
    seed_Drives(seeded);
    // The history makes the SAS tile 175 high instead of 130. It is set before either page is
    // built, so the first layout already has the taller tile.
    if (historyOnSas)
        set_History(sample_Drive_Path(SampleDrive::SasHdd), OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    for (PageKind kind : {PageKind::Health, PageKind::Erase})
    {
        PageHost host(kind, THEME_GREEN);
        QWidget* container = host.page()->findChild<QScrollArea*>(QStringLiteral("scrollArea"))->widget();
        QVERIFY(container != nullptr);
        QCOMPARE(container->minimumSize(), QSize(960, minimumHeight));
        QCOMPARE(container->styleSheet(), QStringLiteral("background: rgb(0, 0, 0);\n border: none;\n"));
        for (const auto& expected : {std::make_pair("ssdF", ssdFrame), std::make_pair("hddF", hddFrame)})
        {
            QFrame* frame = group(host, expected.first);
            // A default QRect is null, and a frame at (0, 0) with a size is not, so this asks for
            // the frame exactly when the row gives one. The continue below then skips the geometry
            // checks only for a group that is rightly absent.
            QCOMPARE(frame != nullptr, !expected.second.isNull());
            if (frame == nullptr)
                continue;
            QCOMPARE(frame->geometry(), expected.second);
            QCOMPARE(frame->styleSheet(), QStringLiteral("border: 1px solid rgb( 70, 70, 70);\nborder-radius: 4px;\n"));
            // The title's object name is derived from the frame's: "ssdF" becomes "ssdTitleL" and
            // "hddF" becomes "hddTitleL".
            auto* title = frame->findChild<QLabel*>(QString(expected.first).replace("F", "TitleL"));
            QVERIFY(title != nullptr);
            QCOMPARE(title->geometry(), QRect(10, 5, 500, 30));
            QCOMPARE(title->text(), QString(expected.first).startsWith("ssd") ? QStringLiteral("SSD") : QStringLiteral("HDD"));
            // The tiles follow each other from y 35, in name order.
            int y = 35;
            // Only direct children are taken, so that a widget nested in a tile is not counted as
            // a tile. Each one has to start where the one before ended.
            for (DiskWidgetBase* tile : frame->findChildren<DiskWidgetBase*>(QString(), Qt::FindDirectChildrenOnly))
            {
                QCOMPARE(tile->geometry(), QRect(10, y, 960, tile->getHeight()));
                QCOMPARE(tile->styleSheet(), QStringLiteral("border: none;\n"));
                y += tile->getHeight();
            }
            // After the loop y is the bottom of the last tile, and the frame must end right there,
            // with no margin: 35 + 130 + 175 = 340 in the second row. This also catches a missing
            // tile, which would leave y too small.
            QCOMPARE(y, expected.second.height());
        }
        QCOMPARE(int(host.page()->tiles().size()), drives.size());
        // The Health page shows Health tiles, the Erase page Advance tiles.
        for (const auto& tile : host.page()->tiles())
            QCOMPARE(QByteArray(tile.second->metaObject()->className()).contains("Health"), kind == PageKind::Health);
    }
}

// Follows the label through selecting, leaving the tab, deselecting behind its back, returning and
// clearing.
void PagesLayoutTest::selectionLabelCountsOnTheCurrentTabOnly()
{
    const auto a = fixture(SampleDrive::SataSsd), b = fixture(SampleDrive::SataHdd);
    seed_Drives({a, b});
    PageHost host(PageKind::Advanced, THEME_GREEN);
    auto* label = host.child<QLabel>("selectedL");
    QCOMPARE(label->text(), QStringLiteral("Select drives to run tests"));
    UIModel::setSelectedDrive(a.first, true);
    QCOMPARE(label->text(), QStringLiteral("1 drive(s) selected"));
    UIModel::setSelectedDrive(b.first, true);
    QCOMPARE(label->text(), QStringLiteral("2 drive(s) selected"));
    // Tab 0 hides the Advanced page, which is tab 1. The deselection on the next line changes the
    // model to one drive, but the hidden page's label has to keep its old text of two.
    host.tabs().setCurrentIndex(0);
    UIModel::setSelectedDrive(b.first, false);
    QCOMPARE(label->text(), QStringLiteral("2 drive(s) selected"));
    // Coming back rebuilds the tiles and the label from the models.
    host.tabs().setCurrentIndex(1);
    QCOMPARE(label->text(), QStringLiteral("1 drive(s) selected"));
    UIModel::setClearSelection();
    QCOMPARE(label->text(), QStringLiteral("Select drives to run tests"));
}

// Three outcomes are told apart by the kind column. Operations without parameters arrive as
// RETEST, those whose dialog collects parameters arrive as START, and -1 stands for cancelled,
// refused or answered by a notice.
void PagesLayoutTest::retestAsksAgainForThatDriveAlone_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("drive"); // SampleDrive
    QTest::addColumn<QString>("dialog"); // empty: none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind"); // -1: nothing reaches the manager
    const int ssd = int(SampleDrive::SataSsd), boot = int(SampleDrive::Boot), busy = int(SampleDrive::Busy);
    const int retest = int(OpManagerRequest::RETEST), start = int(OpManagerRequest::START);
    QTest::newRow("short self test: no dialog") << int(OP_SHORT_SELF_TEST) << ssd << QString() << true << retest;
    QTest::newRow("spin down: no dialog") << int(OP_SPIN_DOWN) << ssd << QString() << true << retest;
    // Two rows per code, because a confirmation must let the operation through on OK and stop it
    // on Cancel; the cancelled half expects no request at all.
    for (OperationCode code : {OP_FIX_ALL_SHORT, OP_FIX_ALL_LONG, OP_SANITIZE_CRYPTO_ERASE, OP_SANITIZE_OVERWRITE,
                               OP_SIMPLE_OVERWRITE, OP_SANITIZE_BLOCK_ERASE})
    {
        QTest::newRow(qPrintable(QStringLiteral("code %1 confirmed").arg(int(code))))
            << int(code) << ssd << QStringLiteral("confirm") << true << retest;
        QTest::newRow(qPrintable(QStringLiteral("code %1 cancelled").arg(int(code))))
            << int(code) << ssd << QStringLiteral("confirm") << false << -1;
    }
    QTest::newRow("set max LBA: its dialog again") << int(OP_SET_MAX_LBA) << ssd << QStringLiteral("OSetMaxLBAD")
                                                   << true << start;
    QTest::newRow("write same: its dialog again") << int(OP_WRITE_SAME_ERASE) << ssd
                                                  << QStringLiteral("OWriteSameEraseD") << true << start;
    QTest::newRow("tunable: its dialog again") << int(OP_TUNABLE_CAPACITY) << ssd << QStringLiteral("OTunableD")
                                               << true << start;
    QTest::newRow("format: its dialog again") << int(OP_FORMAT) << int(SampleDrive::SasHdd)
                                              << QStringLiteral("OFormatD") << true << start;
    QTest::newRow("instant secure erase: refused") << int(OP_INSTANT_SECURE_ERASE) << ssd << QString() << true << -1;
    // The notice rows press OK too, but that only closes the notice: the expected kind is still
    // -1.
    QTest::newRow("overwrite on the boot drive: the notice")
        << int(OP_SIMPLE_OVERWRITE) << boot << QStringLiteral("ONotificationD") << true << -1;
    QTest::newRow("self test on a busy drive: the notice")
        << int(OP_SHORT_SELF_TEST) << busy << QStringLiteral("ONotificationD") << true << -1;
}

// Calls OperationRequest::retest() for one drive while two others are selected. The request must
// name just the target, and the selection must come out unchanged.
void PagesLayoutTest::retestAsksAgainForThatDriveAlone()
{
    QFETCH(int, code);
    QFETCH(int, drive);
    QFETCH(QString, dialog);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    const auto target = capable(SampleDrive(drive));
    // These two are the user's selection, so a row must not use SataHdd or NvmeSsd as its target:
    // the target would then be selected as well, and the test could no longer show that Retest
    // ignores the selection.
    const auto other = fixture(SampleDrive::SataHdd);
    const auto third = fixture(SampleDrive::NvmeSsd);
    seed_Drives({target, other, third});
    if (SampleDrive(drive) == SampleDrive::Busy)
        set_Running(target.first, OP_LONG_SELF_TEST);
    PageHost host(PageKind::Erase, THEME_ORANGE);
    // The user's selection of other tiles.
    select_Only({other.first, third.first});
    RequestRecorder recorder;
    ModalDriver driver;
    // The step is planned before retest() is called, since the dialog opens and is answered within
    // that call. Set max LBA and write same need values typed before OK, and those values are
    // looked for again in the request at the end.
    if (!dialog.isEmpty())
    {
        ModalStep step = ModalStep::press(ok ? QStringLiteral("okPB") : QStringLiteral("cancelPB"));
        if (code == OP_SET_MAX_LBA)
            step = type_And_Ok({{"newMaxLBAVal", QStringLiteral("1000")}});
        else if (code == OP_WRITE_SAME_ERASE)
            step = type_And_Ok({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}});
        driver.plan(step);
    }
    OperationRequest::retest(target.first, OperationCode(code), THEME_ORANGE, host.page());
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), dialog.isEmpty() ? 0 : 1);
    if (!dialog.isEmpty() && driver.seen().size() == 1)
    {
        const QString shown = driver.seen().front().objectName;
        // In a "confirm" row any name starting with O will do, because the six codes do not all
        // have to share one dialog. The letter goes with THEME_ORANGE; the confirmation seen on
        // the green page in the next test starts with G.
        QVERIFY2(dialog == QLatin1String("confirm") ? shown.startsWith('O') : shown == dialog, qPrintable(shown));
    }
    // Sorted so that the comparison does not depend on which of the two paths comes first.
    std::vector<std::string> expected{other.first, third.first};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(selected_Drives(), expected);
    if (kind < 0)
    {
        QVERIFY(recorder.requests().empty());
        return;
    }
    // QCOMPARE leaves the function on failure, so front() below is reached only with exactly one
    // request recorded.
    QCOMPARE(recorder.requests().size(), size_t(1));
    const OpManagerRequest& request = recorder.requests().front();
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(int(request.code), code);
    QCOMPARE(request.drives, std::vector<std::string>{target.first});
    if (code == OP_SET_MAX_LBA)
        QCOMPARE(request.setMaxLBAParam.newMaxLBA, quint64(1000));
    if (code == OP_WRITE_SAME_ERASE)
        QCOMPARE(request.writeSameEraseParam.range, quint64(2));
}

// Opens a dialog from a tile, changes the drive's history while the dialog is up so that the page
// replaces the tile, and then checks two things: the old tile outlives the dialog, and it is
// deleted once the dialog has closed. Deleting it earlier would destroy the sender of the click,
// and the dialogs it owns, in the middle of their own call.
void PagesLayoutTest::tilesRebuiltUnderTheirDialogsGoLater()
{
    const auto drive = fixture(SampleDrive::SataHdd);
    seed_Drives({drive, fixture(SampleDrive::SataSsd)});
    set_History(drive.first, OP_SIMPLE_OVERWRITE, OP_STATUS_PASSED);
    PageHost host(PageKind::Health, THEME_GREEN);
    RequestRecorder recorder;

    // The Drive Details dialog, opened from the tile's own button.
    QPointer<DiskWidgetBase> tile = host.page()->tiles().at(drive.first).data();
    bool aliveUnderDialog = false;
    {
        ModalDriver driver;
        // Runs while the dialog is open. Processing events gives posted work its chance to run,
        // and only then is it checked that the old tile still exists although the page's map
        // already holds a different one.
        driver.plan(ModalStep::custom([&](QWidget* window) {
            set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_FAILED);
            QCoreApplication::processEvents();
            aliveUnderDialog = !tile.isNull() && host.page()->tiles().at(drive.first).data() != tile.data();
            qobject_cast<QDialog*>(window)->accept();
        }));
        QTest::mouseClick(tile->findChild<QPushButton*>(QStringLiteral("detailDiskPB")), Qt::LeftButton);
        CHECK_MODALS(driver);
    }
    QVERIFY(aliveUnderDialog);
    QVERIFY(is_Deleted_After_Events(tile));

    // The Retest confirmation, a child of the tile, while the tile is rebuilt under it.
    set_History(drive.first, OP_SIMPLE_OVERWRITE, OP_STATUS_PASSED);
    // Fetched again after set_History(), which has rebuilt the tile once more; the earlier pointer
    // is null by now.
    tile = host.page()->tiles().at(drive.first).data();
    aliveUnderDialog = false;
    {
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
            QCoreApplication::processEvents();
            // The pending count must be above zero while the confirmation is open and back at 0
            // once the flow has ended, so a flow that never finishes its bookkeeping is caught by
            // the check after the block.
            aliveUnderDialog = !tile.isNull() && NestedFlow::pendingCount() > 0;
            // Cancel keeps the recorder empty, as the last line of the test expects.
            window->findChild<QPushButton*>(QStringLiteral("cancelPB"))->click();
        }));
        // The tile's own Retest of its last operation, the simple overwrite.
        QTest::mouseClick(tile->findChild<QPushButton*>(QStringLiteral("pastRetestPB")), Qt::LeftButton);
        CHECK_MODALS(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().front().objectName, QStringLiteral("GOverwriteEraseFullD"));
    }
    QVERIFY(aliveUnderDialog);
    QVERIFY(is_Deleted_After_Events(tile));
    QCOMPARE(NestedFlow::pendingCount(), 0);
    QVERIFY(recorder.requests().empty());
}

// The call column picks the slot in the test's if chain, where anything unmatched falls through to
// the progress slot. A new kind of call needs its own branch there.
void PagesLayoutTest::unknownIdsAndDrivesAreTracedAndIgnored_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("trace");
    QTest::newRow("direct button 5") << "button" << "Invalid Operation from Operation Page";
    QTest::newRow("menu 10") << "menu" << "Invalid Menu from Operation Page";
    QTest::newRow("an entry without a code") << "action" << "Invalid Action Triggered on Operation Page";
    QTest::newRow("status of an unknown drive")
        << "status" << "updateDriveOperationStatus - Drive /dev/sg9, not found in DiskMap";
    QTest::newRow("progress of an unknown drive") << "progress" << "updateDriveProgress - Drive /dev/sg9, not found in DiskMap";
}

// Feeds each slot a value it does not know and checks that nothing but the trace changes: no
// window, no request, the same tile object and still one drive selected.
void PagesLayoutTest::unknownIdsAndDrivesAreTracedAndIgnored()
{
    QFETCH(QString, call);
    QFETCH(QString, trace);
    const auto drive = capable(SampleDrive::SataSsd);
    seed_Drives({drive});
    PageHost host(PageKind::Erase, THEME_GREEN);
    select_Only({drive.first});
    // Kept only to compare addresses: a rebuild would put another tile in the map.
    const DiskWidgetBase* before = host.page()->tiles().at(drive.first).data();
    RequestRecorder recorder;
    ModalDriver driver; // any window opening would be unplanned
    // Carries the text of a real entry but no operation code in its data, so it would start an
    // overwrite if the slot went by the text.
    QAction unlabelled(QStringLiteral("Simple Overwrite"), nullptr);
    if (call == QLatin1String("button"))
        host.page()->operationButtonClickedSlot(5);
    else if (call == QLatin1String("menu"))
        host.page()->operationMenuClickedSlot(10);
    else if (call == QLatin1String("action"))
        host.page()->actionTriggeredSlot(&unlabelled); // the text alone starts nothing
    else if (call == QLatin1String("status"))
        host.page()->updateDriveOperationStatusSlot("/dev/sg9");
    else
        host.page()->updateDriveProgressSlot("/dev/sg9");
    CHECK_MODALS(driver);
    QVERIFY(driver.seen().isEmpty());
    QVERIFY(recorder.requests().empty());
    // Looks for the message anywhere in the trace. On failure the last 400 bytes are printed,
    // since the whole trace could be long.
    QVERIFY2(core_->work().trace().contains(trace.toLatin1()), core_->work().trace().right(400).constData());
    QCOMPARE(host.page()->tiles().at(drive.first).data(), before);
    QCOMPARE(UIModel::getSelectCount(), 1);
}

// Tile heights show which state a tile was built for: idle, with a history, or running. A status
// change on a hidden page must leave the tile object alone; the same change on the visible page
// must replace it at once.
void PagesLayoutTest::statusRebuildsOnlyTheCurrentTab()
{
    const auto drive = fixture(SampleDrive::SataHdd);
    seed_Drives({drive});
    PageHost host(PageKind::Health, THEME_GREEN);
    QPointer<DiskWidgetBase> shown = host.page()->tiles().at(drive.first).data();
    QCOMPARE(shown->getHeight(), DiskWidgetBase::IDLE_HEIGHT);
    host.tabs().setCurrentIndex(1);
    set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    // The history has already changed, but the Health page is behind tab 1 and must still hold the
    // very same tile.
    QCOMPARE(host.page()->tiles().at(drive.first).data(), shown.data());
    host.tabs().setCurrentIndex(0); // showing the page rebuilds it
    QVERIFY(host.page()->tiles().at(drive.first).data() != shown.data());
    QCOMPARE(host.page()->tiles().at(drive.first)->getHeight(), DiskWidgetBase::HISTORY_HEIGHT);
    // Tracks the rebuilt tile now, so that the final check is about the replacement made by
    // set_Running() on the visible page.
    shown = host.page()->tiles().at(drive.first).data();
    set_Running(drive.first, OP_LONG_SELF_TEST);
    QCOMPARE(host.page()->tiles().at(drive.first)->getHeight(), DiskWidgetBase::RUNNING_HEIGHT);
    QVERIFY(is_Deleted_After_Events(shown));
}

// One selected drive and one tile become no selection and two tiles. The label has to follow the
// cleared selection as well, not just the count in the model.
void PagesLayoutTest::refreshDeviceListClearsTheSelectionAndRebuilds()
{
    const auto a = fixture(SampleDrive::SataHdd), b = fixture(SampleDrive::SasHdd);
    seed_Drives({a});
    PageHost host(PageKind::Advanced, THEME_ORANGE);
    select_Only({a.first});
    // A drive added by hot plug, then the main page's call.
    QSharedPointer<DeviceInformation> added = QSharedPointer<DeviceInformation>::create(b.second);
    UIModel::addDeviceInListOnHotPlug(b.first, added);
    host.page()->refreshDeviceList();
    QCOMPARE(UIModel::getSelectCount(), 0);
    QCOMPARE(int(host.page()->tiles().size()), 2);
    QCOMPARE(host.child<QLabel>("selectedL")->text(), QStringLiteral("Select drives to run tests"));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition. Without that include the meta-object would be undefined at link time.
GUI_TEST_MAIN(PagesLayoutTest)
#include "pages_layout_test.moc"
