// Screenshots under a real X server of both main pages over the simulated drives, of the green
// page with its menu open, and of the wizard's three pages; each grab must show a drawn window in
// its theme's colour.
#include "gui_test_main.h"
#include "mainpage_stand_in.h"
#include "screenshot.h"
#include "simulated_machine.h"

#include "mainpage/mainpagestyles.h"

#include <QMenu>
#include <QStackedWidget>
#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace
{
// Builds a page in a StandInWindow, grabs it and looks for one expected colour in the grab.
// StandInWindow::buildPage() picks the page class from the theme held by DrevConfig, so each test
// calls DrevConfig::setTheme() before it builds. The simulated machine and the translator are set
// up once in initTestCase() and shared by all the tests, while the window is new for each test or
// data row.
const QRgb GREEN_TAB = qRgb(9, 79, 0);
const QRgb ORANGE_TAB = qRgb(151, 41, 4);
const QRgb WIZARD_BUTTON = qRgb(110, 190, 73);

// The main window's wallpaper under the page, as the program shows it.
void show_Wallpaper(StandInWindow& window, ThemeType theme)
{
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set, so without it the wallpaper would be missing from the grab.
    window.setAttribute(Qt::WA_StyledBackground);
    // Only THEME_ORANGE gets the orange picture; THEME_NOTSET, as the wizard passes it, falls to
    // the green one.
    window.setStyleSheet(QStringLiteral("StandInWindow{background-image: url(:/images/images/drevanemainwindowicon/%1.png);}")
                             .arg(theme == THEME_ORANGE ? "orangewallpaper" : "greenwallpaper"));
}
} // namespace

class MainPageScreenshotTest : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainPages_data();
    void mainPages();
    void menuOpenUnderTheHeader();
    void wizardPages_data();
    void wizardPages();

  private:
    std::unique_ptr<SimulatedMachine> machine_;
};

void MainPageScreenshotTest::initTestCase()
{
    machine_ = std::make_unique<SimulatedMachine>();
    QVERIFY(machine_->discover());
    QVERIFY(Translator::initializeObject() == 0);
}

void MainPageScreenshotTest::cleanupTestCase()
{
    Translator::deInitializeObject();
    machine_.reset();
}

void MainPageScreenshotTest::mainPages_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("green") << int(THEME_GREEN) << GREEN_TAB;
    QTest::newRow("orange") << int(THEME_ORANGE) << ORANGE_TAB;
}

void MainPageScreenshotTest::mainPages()
{
    QFETCH(int, theme);
    QFETCH(QRgb, colour);
    DrevConfig::setTheme(static_cast<ThemeType>(theme), false);
    StandInWindow window;
    show_Wallpaper(window, static_cast<ThemeType>(theme));
    window.buildPage(false);
    const Screenshot shot =
        take_Screenshot(&window, QStringLiteral("mainpage_%1").arg(theme == THEME_GREEN ? "green" : "orange"));
    CHECK_SCREENSHOT(shot, colour);
}

void MainPageScreenshotTest::menuOpenUnderTheHeader()
{
    DrevConfig::setTheme(THEME_GREEN, false);
    StandInWindow window;
    show_Wallpaper(window, THEME_GREEN);
    window.buildPage(false);
    // Away from the screen's origin, page and screen coordinates differ, so a menu placed at an
    // unmapped (830, 65) would fail the position check.
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Screenshot shot;
    QPoint menuAt;
    // Armed before the click, because the checks after click() count on the menu holding that call
    // until it closes. The timer fires while the menu is up, notes its position, grabs it and
    // closes it, which lets click() return.
    QTimer::singleShot(300, [&]() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        menuAt = menu->pos();
        shot = take_Screenshot(menu, QStringLiteral("mainpage_green_menu"));
        menu->close();
    });
    window.page()->findChild<QPushButton*>(QStringLiteral("etcPB"))->click();
    QCOMPARE(menuAt, window.page()->mapToGlobal(QPoint(830, 65)));
    QVERIFY2(shot.problem.isEmpty(), qPrintable(shot.problem));
    // The menu's own green behind white entries.
    const QString blank = blank_Problem(shot, GREEN_TAB, 2);
    QVERIFY2(blank.isEmpty(), qPrintable(blank + shot.path));
}

void MainPageScreenshotTest::wizardPages_data()
{
    QTest::addColumn<int>("wizardPage");
    QTest::newRow("language") << 0;
    QTest::newRow("theme") << 1;
    QTest::newRow("licence") << 2;
}

void MainPageScreenshotTest::wizardPages()
{
    QFETCH(int, wizardPage);
    // Switching stays enabled here: with it disabled the first Next would jump from page 0 to page
    // 2 and the theme row could not be shown.
    DrevConfig::setTheme(THEME_NOTSET, false);
    StandInWindow window;
    show_Wallpaper(window, THEME_NOTSET);
    window.buildPage(false);
    QWidget* wizard = window.page();
    // The steps add up: row 2 runs both blocks, going from page 0 to 1 and then to 2.
    if (wizardPage >= 1)
        wizard->findChild<QPushButton*>(QStringLiteral("languageNextPB"))->click();
    if (wizardPage == 2)
    {
        wizard->findChild<QPushButton*>(QStringLiteral("themeNextPB"))->click();
        // Ticking the box enables Submit, so the grab shows the licence page ready to be sent.
        wizard->findChild<QCheckBox*>(QStringLiteral("acceptCB"))->setChecked(true);
    }
    QCOMPARE(wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), wizardPage);
    const char* names[] = {"language", "theme", "licence"};
    const Screenshot shot = take_Screenshot(&window, QStringLiteral("mainpage_wizard_%1").arg(names[wizardPage]));
    CHECK_SCREENSHOT(shot, WIZARD_BUTTON);
}

GUI_TEST_MAIN(MainPageScreenshotTest)
#include "mainpage_screenshot_test.moc"
#include "moc_mainpage_stand_in.cpp"
