// The main window over the real services and core on the simulated machine: its fixed values and
// wallpaper by theme, the start-up discovery (once per run), the first page and the theme it
// stores, a failed discovery, dragging, tray messages, the warranty notice, the release offer,
// closing while an operation runs, and the teardown through the core's owner.
#include "gui_test_main.h"
#include "mainwin_scope.h"
#include "modal_driver.h"

#include "mainpage/consumermaingreen.h"
#include "mainpage/consumermainnotset.h"
#include "mainpage/consumermainorange.h"
#include "mainwin/drevanemainwindow.h"
#include "pages/operationwidgetbase.h"

#include "drevconfig.h"
#include "registerevent.h"
#include "uimodel.h"

#include <QMessageBox>
#include <QTabWidget>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace
{
// wait_Boxes() knows the start-up box by this exact text alone. If the wording in the window
// changed without this one, the checks that expect no wait box would pass without testing
// anything.
const char WAIT_TEXT[] = "Please wait while setup is complete";
// The complete style sheet, trailing newline included, because the tests compare it with
// window.styleSheet() for equality. It also serves the theme that is not set.
const QString GREEN_WALLPAPER =
    QStringLiteral("QMainWindow{background-image: url(:/images/images/drevanemainwindowicon/greenwallpaper.png);}\n");
const QString ORANGE_WALLPAPER =
    QStringLiteral("QMainWindow{background-image: url(:/images/images/drevanemainwindowicon/orangewallpaper.png);}\n");
// The window offers this address only because it is https and has a host; the refused rows of
// releaseOffer_data() lack one or the other, or are no URL at all. closeWhileAnOperationRuns()
// needs the offer box too, so the address must stay acceptable.
const char RELEASE_URL[] = "https://dl.example.com/drevane/5.2/drevane.run";

// The wait box has no parent, so it can't be found among the window's children and the search goes
// over the top-level widgets. Hidden boxes are left out: one that is closed but not yet deleted
// does not count.
QList<QMessageBox*> wait_Boxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        QMessageBox* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->text() == QLatin1String(WAIT_TEXT) && !box->isHidden())
            boxes.append(box);
    }
    return boxes;
}

// Shows the window and waits for the page that the first discovery builds.
bool show_Until_Page(DrevaneMainWindow& window)
{
    window.show();
    // Waiting runs the event loop, which the discovery needs to report back. It ends as soon as a
    // page exists, and gives false after 60 seconds, so callers wrap it in QVERIFY.
    return QTest::qWaitFor([&window]() { return window.currentPage() != nullptr; }, 60000);
}

// One call of the tray sink. catch_Tray() fills it by position, so the fields must keep the order
// of the sink's arguments.
struct TrayMessage
{
    QString title;
    QString message;
    QSystemTrayIcon::MessageIcon icon;
    int msecs;
};

// Appends each tray message to the caller's list, which the sink holds by reference, so the test
// can check number, order and arguments.
void catch_Tray(DrevaneMainWindow& window, QList<TrayMessage>& caught)
{
    window.setTrayMessageSink(
        [&caught](const QString& title, const QString& message, QSystemTrayIcon::MessageIcon icon, int msecs) {
            caught.append({title, message, icon, msecs});
        });
}

// Calls the slot by name, so a renamed slot or a changed argument type shows up only at run time,
// as a call that does not happen. The connection is direct: any box the slot opens is answered
// before this returns, so the ModalDriver must have its plan beforehand. Code 0 means a newer
// version, with its address in text.
void offer_Release(DrevaneMainWindow& window, int code, const std::string& text)
{
    QMetaObject::invokeMethod(&window, "checkForUpdateFinishedSlot", Qt::DirectConnection, Q_ARG(int32_t, code),
                              Q_ARG(std::string, text));
}

// A close from outside the program, as the window system delivers it; true when the window let
// it through (and hid).
bool close_From_Outside(DrevaneMainWindow& window)
{
    // A close event starts out accepted; the window has to ignore it to stay open.
    QCloseEvent event;
    // QtTest's helper class can set the mark that Qt keeps for events from the window system.
    // Without it the window would see a close that the program itself asked for.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() keeps the mark, which sendEvent would clear.
    qApp->notify(&window, &event);
    // notify() only delivers the event. Hiding is normally done by QWidget's own close handling,
    // which is bypassed here, so it is done by hand to make isVisible() tell the outcome.
    if (event.isAccepted())
        window.hide();
    return event.isAccepted();
}

// Lets a held operation end however the test function leaves.
struct ReleaseAtExit
{
    // Not owned: the destructor only opens the gate, so the operation must still exist at that
    // point.
    HeldOperation* operation;
    ~ReleaseAtExit() { operation->gate.release(); }
};
} // namespace

// QtTest runs each private slot as a test, once per row of the _data function of the same name
// where there is one; initTestCase() runs once and init() before every run. Each test builds its
// OwnedCoreScope before its window, so the window goes first and the core it points to is still
// there during its destructor. Keep that order in new tests.
class MainwinWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void fixedValuesAndWallpaper_data();
    void fixedValuesAndWallpaper();
    void firstShowRunsOneDiscovery();
    void firstPageAndStoredTheme_data();
    void firstPageAndStoredTheme();
    void pageFillsTheWindow();
    void utilityCardsShowWhole_data();
    void utilityCardsShowWhole();
    void switchRebuildsThePage_data();
    void switchRebuildsThePage();
    void laterDiscoveryRefreshesTheCurrentTab_data();
    void laterDiscoveryRefreshesTheCurrentTab();
    void failedDiscoveryShowsTheBoxThenThePage();
    void dragKeepsThePressedPointUnderTheCursor_data();
    void dragKeepsThePressedPointUnderTheCursor();
    void trayMessageIconBySeverity_data();
    void trayMessageIconBySeverity();
    void recordedEventReachesTheTray();
    void warrantyNoticeTexts();
    void releaseOffer_data();
    void releaseOffer();
    void closeWhileAnOperationRuns_data();
    void closeWhileAnOperationRuns();
    void teardownTakesTheCoreDown();
    void teardownWhileTheUpdateCheckRuns();
};

void MainwinWindowTest::initTestCase()
{
    // The window's close must not end the test program's own loops.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Override cursors form a stack and one restore takes off one entry, hence the loop until none is
// left.
void MainwinWindowTest::init()
{
    // A failed test may leave a cursor behind; each test starts without one.
    while (QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}

void MainwinWindowTest::fixedValuesAndWallpaper_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("wallpaper");
    QTest::newRow("green") << int(THEME_GREEN) << GREEN_WALLPAPER;
    // Orange keeps its wallpaper here because the window is never shown and no discovery runs. In
    // firstPageAndStoredTheme() the same stored theme ends up green, as the discovery finds no
    // matching drive.
    QTest::newRow("orange") << int(THEME_ORANGE) << ORANGE_WALLPAPER;
    QTest::newRow("not set") << int(THEME_NOTSET) << GREEN_WALLPAPER;
}

void MainwinWindowTest::fixedValuesAndWallpaper()
{
    QFETCH(int, theme);
    QFETCH(QString, wallpaper);
    OwnedCoreScope scope(static_cast<ThemeType>(theme));
    // Not shown on purpose: the values checked below must come from the constructor alone.
    DrevaneMainWindow window(&scope.core());
    QCOMPARE(window.objectName(), QStringLiteral("DrevaneMainWindow"));
    QCOMPARE(window.size(), QSize(1040, 650));
    QCOMPARE(window.minimumSize(), QSize(1040, 600));
    // Equal minimum and maximum widths pin the window to 1040 columns, while the height may go
    // from 600 to 2048. The tests that resize the window stay within these limits.
    QCOMPARE(window.maximumSize(), QSize(1040, 2048));
    QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(window.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(window.sizePolicy().horizontalStretch(), 0);
    QCOMPARE(window.sizePolicy().verticalStretch(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Drevane"));
    QCOMPARE(window.styleSheet(), wallpaper);
    QVERIFY(window.currentPage() == nullptr); // no page before the first discovery
    QVERIFY(window.centralWidget() == nullptr);
}

void MainwinWindowTest::firstShowRunsOneDiscovery()
{
    OwnedCoreScope scope;
    // The spy needs the UIModel instance, so it comes after the scope, and it must be in place
    // before show() starts the discovery it counts.
    QSignalSpy discoveries(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    DrevaneMainWindow window(&scope.core());
    window.show();
    // Shown again (minimised and restored) before the discovery ended: nothing more starts.
    window.hide();
    window.show();
    // Two shows have happened by now; a second start would have left a second box.
    const QList<QMessageBox*> boxes = wait_Boxes();
    QCOMPARE(boxes.size(), 1);
    QMessageBox* box = boxes.first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Drevane"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QVERIFY(box->buttons().isEmpty());
    // Qt::Dialog is the Window bit (1) plus a bit of its own (2), so the mask keeps both.
    // Expecting only Window and CustomizeWindowHint proves that the dialog bit is off and the box
    // is a plain window.
    QCOMPARE(box->windowFlags() & (Qt::Window | Qt::CustomizeWindowHint | Qt::Dialog),
             Qt::WindowFlags(Qt::Window | Qt::CustomizeWindowHint));
    // With no parent to delete it, the box is freed only by this attribute when it closes; the
    // check on watched further down relies on it.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(box->parent() == nullptr);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Becomes null when the box is destroyed. The plain pointer must not be used once the event
    // loop runs below.
    QPointer<QMessageBox> watched(box);

    QTRY_VERIFY_WITH_TIMEOUT(window.currentPage() != nullptr, 60000);
    QVERIFY(is_Deleted_After_Events(watched));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!DataModel::getInstance()->isDiscoveryRunning());
    QCOMPARE(discoveries.count(), 1);

    // A show after the start-up starts no second wait box and no discovery.
    window.hide();
    window.show();
    QVERIFY(wait_Boxes().isEmpty());
    QVERIFY(!DataModel::getInstance()->isDiscoveryRunning());
    // Gives the event loop time to deliver a further completion signal, so that a count still at 1
    // means something.
    QTest::qWait(50);
    QCOMPARE(discoveries.count(), 1);
}

void MainwinWindowTest::firstPageAndStoredTheme_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("wallpaper");
    // The simulated machine holds no Harlune-family drive: orange becomes green, switching is off.
    QTest::newRow("green stays green") << int(THEME_GREEN) << int(THEME_GREEN) << GREEN_WALLPAPER;
    // The only row where the shown theme differs from the stored one: the window has to change the
    // wallpaper and also write the new theme back.
    QTest::newRow("orange without Harlune is green") << int(THEME_ORANGE) << int(THEME_GREEN) << GREEN_WALLPAPER;
    QTest::newRow("first run") << int(THEME_NOTSET) << int(THEME_NOTSET) << GREEN_WALLPAPER;
}

// Compares the theme twice, first as DrevConfig holds it in memory and then after reading the file
// again. Without the second look, a theme that was set but never saved would pass.
void MainwinWindowTest::firstPageAndStoredTheme()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(QString, wallpaper);
    OwnedCoreScope scope(static_cast<ThemeType>(stored));
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    QCOMPARE(window.styleSheet(), wallpaper);
    QVERIFY(window.currentPage()->isVisible());
    QCOMPARE(window.currentPage()->parentWidget(), &window);
    QCOMPARE(int(DrevConfig::getTheme()), shown);
    QCOMPARE(int(DrevConfig::getDisableSwitchTheme()), 1);
    QWidget* page = window.currentPage();
    // Picks the page class that belongs to the expected theme; a page of another class gives a
    // null cast and fails.
    const bool pageOfTheme = shown == THEME_GREEN    ? dynamic_cast<ConsumerMainGreen*>(page) != nullptr
                             : shown == THEME_ORANGE ? dynamic_cast<ConsumerMainOrange*>(page) != nullptr
                                                     : dynamic_cast<ConsumerMainNotSet*>(page) != nullptr;
    QVERIFY(pageOfTheme);
    // The same in the stored file.
    DrevConfig::readConfigFromFile();
    QCOMPARE(int(DrevConfig::getTheme()), shown);
    QCOMPARE(int(DrevConfig::getDisableSwitchTheme()), 1);
}

void MainwinWindowTest::pageFillsTheWindow()
{
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    QCOMPARE(window.currentPage()->geometry(), QRect(0, 0, 1040, 650));
    window.resize(1040, 900);
    // There is no wait after resize(), so the page must have followed within the call. The
    // position (0, 0) shows that nothing takes room above or beside it.
    QCOMPARE(window.currentPage()->geometry(), QRect(0, 0, 1040, 900));
}

void MainwinWindowTest::utilityCardsShowWhole_data()
{
    QTest::addColumn<int>("height");
    // The lowest height the window allows, where clipping is most likely;
    // fixedValuesAndWallpaper() checks the same limit.
    QTest::newRow("smallest window") << 600;
    QTest::newRow("first size") << 650;
    QTest::newRow("tall") << 1200;
}

// The four cards of the Utilities page show whole at every height the window allows: nothing of a card is clipped
// by the page, the tab widget or the window.
void MainwinWindowTest::utilityCardsShowWhole()
{
    QFETCH(int, height);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    window.resize(1040, height);
    QTabWidget* tabs = window.currentPage()->findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    // Index 3 is the Utility tab, as in laterDiscoveryRefreshesTheCurrentTab_data().
    tabs->setCurrentIndex(3);
    // Lets pending layout work for the new height and tab finish before anything is measured.
    QApplication::processEvents();
    for (const char* name : {"updateF", "bootF", "orrinF", "manageF"})
    {
        QWidget* card = tabs->currentWidget()->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(card != nullptr, name);
        // The card's position is relative to its own parent, so it is mapped to the window's
        // coordinates before the two rectangles are compared.
        const QRect inWindow(card->mapTo(&window, QPoint(0, 0)), card->size());
        QVERIFY2(window.rect().contains(inWindow), name);
        // The visible region is what remains after every parent has clipped the card. A card 200
        // rows high with its last 20 cut off by the page would report 180 and fail, even if its
        // rectangle lay within the window.
        QVERIFY2(card->visibleRegion().boundingRect() == card->rect(), name);
    }
}

void MainwinWindowTest::switchRebuildsThePage_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("wallpaper");
    QTest::addColumn<QString>("healthTab");
    // The simulated machine has no drive that allows orange at start-up, yet orange is expected
    // here: the slot applies the theme it is given and does not repeat the start-up rule.
    QTest::newRow("to orange") << "switchThemeSlot"
                               << "1" << ORANGE_WALLPAPER << "Health";
    QTest::newRow("to green") << "switchThemeSlot"
                              << "0" << GREEN_WALLPAPER << "Health";
    // Keeps the green wallpaper; the translated tab text shows that the new page was built after
    // the language changed.
    QTest::newRow("to German") << "switchLanguageSlot"
                               << "de_DE" << GREEN_WALLPAPER << "Zustand";
}

void MainwinWindowTest::switchRebuildsThePage()
{
    QFETCH(QString, slot);
    QFETCH(QString, argument);
    QFETCH(QString, wallpaper);
    QFETCH(QString, healthTab);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    // Follows the old page without keeping it alive, so the test can see both that a new page took
    // its place and that the old one was really deleted.
    QPointer<QWidget> old = window.currentPage();
    if (slot == QLatin1String("switchThemeSlot"))
    {
        const ThemeType theme = static_cast<ThemeType>(argument.toInt());
        DrevConfig::setTheme(theme, false); // a sender stores before it emits
        QMetaObject::invokeMethod(&window, "switchThemeSlot", Qt::DirectConnection, Q_ARG(ThemeType, theme));
    }
    else
    {
        // Unlike the theme slot, this one stores the value itself, so nothing is set beforehand
        // and the stored language is checked afterwards.
        QMetaObject::invokeMethod(&window, "switchLanguageSlot", Qt::DirectConnection,
                                  Q_ARG(std::string, argument.toStdString()));
        QCOMPARE(QString::fromStdString(DrevConfig::getLanguage()), argument);
    }
    QVERIFY(window.currentPage() != nullptr);
    QVERIFY(window.currentPage() != old.data());
    QVERIFY(is_Deleted_After_Events(old)); // closed, then deleted from the event loop
    QCOMPARE(window.styleSheet(), wallpaper);
    QCOMPARE(window.currentPage()->geometry(), window.rect());
    QTabWidget* tabs = window.currentPage()->findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->tabText(0), healthTab);
}

void MainwinWindowTest::laterDiscoveryRefreshesTheCurrentTab_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("Health") << int(THEME_GREEN) << 0 << true;
    QTest::newRow("Advanced") << int(THEME_GREEN) << 1 << true;
    QTest::newRow("Erase") << int(THEME_GREEN) << 2 << true;
    QTest::newRow("Utility") << int(THEME_GREEN) << 3 << false;
    // The first-run page has no tab to choose; -1 makes the test skip the tab and tile steps and
    // check only cursor and selection.
    QTest::newRow("first-run page") << int(THEME_NOTSET) << -1 << false;
}

// Tells a refresh by two signs: the selection is cleared (count 0 instead of 1), and on an
// operation page the drive's tile is a new object. The wait cursor must go in every row, refreshed
// or not.
void MainwinWindowTest::laterDiscoveryRefreshesTheCurrentTab()
{
    QFETCH(int, theme);
    QFETCH(int, tab);
    QFETCH(bool, refreshed);
    OwnedCoreScope scope(static_cast<ThemeType>(theme));
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    QTabWidget* tabs = window.currentPage()->findChild<QTabWidget*>();
    OperationWidgetBase* operationPage = nullptr;
    // Holding a shared pointer keeps the old tile alive through the refresh. Its address can't be
    // used again for the new tile, so comparing the pointers is reliable.
    QSharedPointer<DiskWidgetBase> tileBefore;
    if (tab >= 0)
    {
        QVERIFY(tabs != nullptr);
        tabs->setCurrentIndex(tab);
        // Null when the tab is not an operation page; the tile checks are then left out and the
        // selection count decides alone.
        operationPage = qobject_cast<OperationWidgetBase*>(tabs->currentWidget());
        if (operationPage != nullptr)
        {
            // at() throws on a missing key, so the drive's presence is checked first.
            QVERIFY(operationPage->tiles().count(SIM_SATA_HDD) == 1);
            tileBefore = operationPage->tiles().at(SIM_SATA_HDD);
        }
    }
    UIModel::setSelectedDrive(SIM_SATA_HDD, true);
    QCOMPARE(UIModel::getSelectCount(), 1);
    QApplication::setOverrideCursor(Qt::WaitCursor); // as the page's Refresh leaves it

    // What the hot-plug thread sends after an addition or removal.
    emit UIModel::getInstance()->driveDiscoveryComplete(SUCCESS);
    // Checked without a wait: the window must handle the signal within the emit.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(UIModel::getSelectCount(), refreshed ? 0 : 1);
    if (operationPage != nullptr)
        QCOMPARE(operationPage->tiles().at(SIM_SATA_HDD) != tileBefore, refreshed);
    // The rows that expect no refresh end with the drive still selected; this takes the selection
    // back.
    UIModel::setClearSelection();
}

void MainwinWindowTest::failedDiscoveryShowsTheBoxThenThePage()
{
    // Started without the rights to open the drive nodes.
    OwnedCoreScope scope;
    // Every simulated drive node refuses to open. This has to be set before the window is shown,
    // since showing it starts the discovery that opens them.
    for (const char* node : {SIM_SATA_HDD, SIM_SATA_SSD, SIM_SAS_DISK, SIM_NVME_SSD, SIM_BOOT_DISK})
        scope.machine().sim().fail_Open(node, EACCES);
    ModalDriver driver;
    // Planned before the window is shown: the box comes up while show_Until_Page() is waiting, and
    // the driver has to press OK there for the test to go on.
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    const ModalRecord& box = driver.seen().first();
    QCOMPARE(box.windowTitle, QStringLiteral("Drevane"));
    QVERIFY(box.texts.contains(QStringLiteral("Something went wrong, please restart the application to continue.")));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(wait_Boxes().isEmpty());
    QVERIFY(window.currentPage()->isVisible());
    QVERIFY(scope.machine().workDir().trace().contains("permission denied"));
}

void MainwinWindowTest::dragKeepsThePressedPointUnderTheCursor_data()
{
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("cursor");
    QTest::newRow("near the top left") << QPoint(10, 12) << QPoint(300, 200);
    QTest::newRow("in the middle") << QPoint(520, 330) << QPoint(700, 500);
    // Here the window has to leave the screen: cursor (100, 60) minus pressed (900, 40) gives
    // position (-800, 20). Clamping to the screen would fail this row.
    QTest::newRow("left of the screen") << QPoint(900, 40) << QPoint(100, 60);
}

void MainwinWindowTest::dragKeepsThePressedPointUnderTheCursor()
{
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, cursor);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    // None of the rows expects (50, 50) as its result, so a window that ignores the drag can't
    // pass by chance.
    window.move(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pressed), QPointF(window.mapToGlobal(pressed)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    // As Qt reports a drag, a move names no button of its own and lists the left one among those
    // held. The global position is the one that counts, for the window itself moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(window.mapFromGlobal(cursor)), QPointF(cursor), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    // For the first row, (300, 200) minus (10, 12) puts the window at (290, 188), with the pressed
    // point again under the cursor.
    QCOMPARE(window.pos(), cursor - pressed);
}

void MainwinWindowTest::trayMessageIconBySeverity_data()
{
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("icon");
    QTest::newRow("critical") << int(EVENT_SEVERITY_CRITICAL) << int(QSystemTrayIcon::Critical);
    QTest::newRow("information") << int(EVENT_SEVERITY_INFORMATION) << int(QSystemTrayIcon::Information);
    QTest::newRow("warning") << int(EVENT_SEVERITY_WARNING) << int(QSystemTrayIcon::Warning);
    // A value outside the three severities above falls back to the information icon.
    QTest::newRow("unknown value") << 9 << int(QSystemTrayIcon::Information);
}

void MainwinWindowTest::trayMessageIconBySeverity()
{
    QFETCH(int, severity);
    QFETCH(int, icon);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QList<TrayMessage> caught;
    catch_Tray(window, caught);
    // UTF-8 on the way in, as the event texts are.
    QMetaObject::invokeMethod(&window, "showNotificationSlot", Qt::DirectConnection,
                              Q_ARG(std::string, "Laufwerk \xC3\xBC"
                                                 "berhitzt"),
                              Q_ARG(std::string, "Temp 70 \xC2\xB0"
                                                 "C"),
                              Q_ARG(EventSeverity, static_cast<EventSeverity>(severity)));
    QCOMPARE(caught.size(), 1);
    // The bytes C3 BC sent above are ü, and C2 B0 are the degree sign; read as Latin-1 each would
    // arrive as two characters. The literals are split after them because a hex escape runs on
    // over hex digits, and the b and C that follow are such digits.
    QCOMPARE(caught[0].title, QString::fromUtf8("Laufwerk überhitzt"));
    QCOMPARE(caught[0].message, QString::fromUtf8("Temp 70 °C"));
    QCOMPARE(int(caught[0].icon), icon);
    QCOMPARE(caught[0].msecs, 5000);
}

void MainwinWindowTest::recordedEventReachesTheTray()
{
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QList<TrayMessage> caught;
    catch_Tray(window, caught);
    // Goes in at the recording end instead of calling the slot, so it tests the connection from
    // RegisterEvent to the window. Delivery may need the event loop, hence the wait for the
    // message.
    RegisterEvent::generateDriveOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_PASSED,
                                               0, std::string());
    QTRY_COMPARE(caught.size(), 1);
    QVERIFY(!caught[0].message.isEmpty());
}

void MainwinWindowTest::warrantyNoticeTexts()
{
    OwnedCoreScope scope;
    // Puts the translation context in brackets before each translated text, as the expected
    // strings below show. It must be loaded before the box is built, and a text that bypasses
    // translation lacks the mark.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    DrevaneMainWindow window(&scope.core());
    ModalDriver driver;
    QString informative;
    // Starts as the format that is not expected, so RichText can only have come from the box.
    Qt::TextFormat format = Qt::PlainText;
    // The box's properties are read while it is open, since it may be gone once closed. The close
    // stands outside the type check, so that a widget of another type can't block the test either.
    driver.plan(ModalStep::custom([&](QWidget* widget) {
        QMessageBox* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr)
        {
            informative = box->informativeText();
            format = box->textFormat();
        }
        widget->close();
    }));
    emit UIModel::getInstance()->driveWarrantyFailurePopupMessage(SIM_SATA_HDD, OP_SHORT_SELF_TEST);
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(format, Qt::RichText);
    QVERIFY(driver.seen()[0].texts.contains(
        marker("DrevaneMainWindow", QStringLiteral("<b><font color='red'>Drevane Test Failed.</font></b>"))));
    // The text is checked in pieces, which leaves out the host of the link. The mark appears only
    // at the front because the whole text is translated as one string.
    QVERIFY(informative.startsWith(QStringLiteral("[DrevaneMainWindow]To check your Vornake warranty status and "
                                                  "eligibility for replacement and/or data recovery, click the "
                                                  "following <a href='https://")));
    QVERIFY(informative.contains(QStringLiteral("/support/warranty-and-replacements/'>link</a>.<br><br>Vornake "
                                                "product warranty status depends on how the product is sold.")));
    QVERIFY(informative.endsWith(QStringLiteral("contact the system manufacturer for warranty support.")));
}

void MainwinWindowTest::releaseOffer_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer"); // empty: no box expected
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("traced");
    QTest::newRow("newer version, Yes") << 0 << RELEASE_URL << "Yes" << true << QString();
    QTest::newRow("newer version, No") << 0 << RELEASE_URL << "No" << false << QString();
    // The four refused rows each break the address in a different way: wrong scheme, empty host,
    // local file, and text that does not parse. None may open a box or a URL; only the trace tells
    // of them.
    QTest::newRow("plain http refused") << 0 << "http://dl.example.com/drevane.run" << QString() << false
                                        << "Download address refused: http://dl.example.com/drevane.run";
    QTest::newRow("no host refused") << 0 << "https:///drevane.run" << QString() << false << "Download address refused";
    QTest::newRow("local file refused") << 0 << "file:///etc/passwd" << QString() << false
                                        << "Download address refused";
    QTest::newRow("not a URL refused") << 0 << "https://dl example com/%zz" << QString() << false
                                       << "Download address refused";
    // With a code other than 0 the text is a message and not an address: it goes to the trace and
    // no box appears.
    QTest::newRow("latest installed") << 53 << "Latest version already installed." << QString() << false
                                      << "Latest version already installed.";
    // The text has to reach the trace with its percent signs unchanged, which works only if it is
    // passed as data and never as the format itself.
    QTest::newRow("time-out, a format in the text") << 54 << "Timeout %s%n" << QString() << false << "Timeout %s%n";
}

void MainwinWindowTest::releaseOffer()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QFETCH(QString, traced);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    window.show();
    // The list of caught URLs is shared between rows, so an address from an earlier one must not
    // be counted here.
    caught_Urls().clear();
    ModalDriver driver;
    // With no answer planned, CHECK_MODALS below covers the rows where no box is expected.
    if (!answer.isEmpty())
        driver.plan(ModalStep::press(answer).expecting(QStringLiteral("QMessageBox")));
    offer_Release(window, code, text.toStdString());
    CHECK_MODALS(driver);
    if (!answer.isEmpty())
    {
        QCOMPARE(driver.seen().size(), 1);
        const ModalRecord& box = driver.seen()[0];
        QVERIFY(box.texts.contains(QStringLiteral("A new version of Drevane is available.")));
        QVERIFY(box.texts.contains(QStringLiteral("Do you want to download it?")));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    }
    QCOMPARE(caught_Urls().urls().size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(caught_Urls().urls()[0], QUrl(QString::fromLatin1(RELEASE_URL)));
    QTest::qWait(20); // the queued close
    // Yes opens the address and closes the window; No, a refused address and an error code all
    // leave it open.
    QCOMPARE(window.isVisible(), !opened);
    if (!traced.isEmpty())
        QVERIFY2(scope.machine().workDir().trace().contains(traced.toUtf8()), qPrintable(traced));
}

void MainwinWindowTest::closeWhileAnOperationRuns_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    // Two ways to close times three answers give six rows. Esc must count as No, so that
    // dismissing the question never closes the window.
    for (const char* path : {"from outside", "after the release offer"})
    {
        QTest::addRow("%s, Yes", path) << path << "Yes" << true;
        QTest::addRow("%s, No", path) << path << "No" << false;
        QTest::addRow("%s, Esc", path) << path << "Esc" << false;
    }
}

void MainwinWindowTest::closeWhileAnOperationRuns()
{
    QFETCH(QString, path);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    OwnedCoreScope scope;
    DrevaneMainWindow window(&scope.core());
    QVERIFY(show_Until_Page(window));
    HeldOperation* operation = start_Held_Operation(SIM_SATA_HDD);
    // Created right after the operation starts, so a failed check below still opens the gate.
    // Being declared after the window and the scope, it is also destroyed before them, and the
    // operation is no longer held when they are torn down.
    std::unique_ptr<ReleaseAtExit> release(new ReleaseAtExit{operation});
    QVERIFY(DataModel::isAnyOperationRunning());

    ModalDriver driver;
    const bool viaOffer = path == QLatin1String("after the release offer");
    // On this path two boxes follow each other: Yes to the offer asks the window to close, and
    // only that brings up the question. The steps are planned in that order, and the question is
    // the last box seen.
    if (viaOffer)
        driver.plan(ModalStep::press(QStringLiteral("Yes")));
    if (answer == QLatin1String("Esc"))
        driver.plan(ModalStep::custom([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }));
    else
        driver.plan(ModalStep::press(answer));
    if (viaOffer)
        offer_Release(window, 0, RELEASE_URL);
    else
        close_From_Outside(window);
    CHECK_MODALS(driver);
    QVERIFY(!driver.seen().isEmpty());
    const ModalRecord& question = driver.seen().last();
    QCOMPARE(question.windowTitle, QStringLiteral("Drevane"));
    QVERIFY(question.texts.contains(QStringLiteral(
        "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?")));
    // The close after the offer is queued, so the event loop has to run before visibility is
    // checked.
    QTest::qWait(20);
    QCOMPARE(window.isVisible(), !closed);

    // Destroying the guard opens the gate; the wait that follows is needed because the operation
    // ends on its own time.
    release.reset();
    QVERIFY(scope.machine().waitUntilIdle(SIM_SATA_HDD));
    // With nothing running, a close from outside asks nothing.
    if (!closed)
    {
        // The driver has no steps left, so a question appearing now would show up as a failure.
        // Only the rows where the window stayed open can try this.
        QVERIFY(close_From_Outside(window));
        CHECK_MODALS(driver);
    }
}

void MainwinWindowTest::teardownTakesTheCoreDown()
{
    OwnedCoreScope scope;
    // Held by pointer so that the window can be destroyed in the middle of the test while the
    // scope, and with it the core object, can still be asked for its state.
    std::unique_ptr<DrevaneMainWindow> window(new DrevaneMainWindow(&scope.core()));
    QVERIFY(show_Until_Page(*window));
    QVERIFY(scope.core().isRunning());
    window.reset();
    // The window's destruction alone must stop the core. The instances below must be null
    // afterwards too, so code that runs later can't rely on them.
    QVERIFY(!scope.core().isRunning());
    QVERIFY(DataModel::getInstance() == nullptr);
    QVERIFY(UIModel::getInstance() == nullptr);
    QVERIFY(RegisterEvent::getInstance() == nullptr);
    QVERIFY(DrevConfig::getInstance() == nullptr);
}

void MainwinWindowTest::teardownWhileTheUpdateCheckRuns()
{
    OwnedCoreScope scope;
    std::unique_ptr<DrevaneMainWindow> window(new DrevaneMainWindow(&scope.core()));
    // The slot returns while the check still runs. No event loop runs before the reset, so the
    // window goes with the result unhandled.
    QMetaObject::invokeMethod(window.get(), "processToolUpdateSlot", Qt::DirectConnection);
    // Gone before the check could report: it is told to end and waited for.
    window.reset();
    QVERIFY(!scope.core().isRunning());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc has to be included here, after the definition.
GUI_TEST_MAIN(MainwinWindowTest)
#include "mainwin_window_test.moc"
