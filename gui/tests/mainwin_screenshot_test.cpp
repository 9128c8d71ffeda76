// Screenshots under a real X server of the program as its own start-up brings it up on the
// simulated drives: the green main page with its tiles, the orange one (a Harlune-family drive
// present, so the theme stays), and the first-run wizard. Each must be drawn, in its theme colour.
#include "gui_test_main.h"
#include "mainwin_program.h"
#include "screenshot.h"
#include "simulated_machine.h"

namespace
{
const QRgb GREEN = qRgb(24, 194, 0);
const QRgb ORANGE = qRgb(255, 80, 0);
const QRgb WIZARD_BUTTON = qRgb(110, 190, 73); // the first-run page's own green
const std::vector<std::string> SHOWN_DRIVES = {SIM_SATA_HDD, SIM_SATA_SSD, SIM_SAS_DISK, SIM_NVME_SSD};
} // namespace

class MainwinScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void mainWindow_data();
    void mainWindow();
};

void MainwinScreenshotTest::mainWindow_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("green") << int(THEME_GREEN) << "mainwin_green" << GREEN;
    QTest::newRow("orange") << int(THEME_ORANGE) << "mainwin_orange" << ORANGE;
    QTest::newRow("first run") << int(THEME_NOTSET) << "mainwin_wizard" << WIZARD_BUTTON;
}

void MainwinScreenshotTest::mainWindow()
{
    QFETCH(int, theme);
    QFETCH(QString, name);
    QFETCH(QRgb, colour);
    SimulatedMachine machine(static_cast<ThemeType>(theme), false);
    if (theme == THEME_ORANGE)
        machine.addHarluneDrive();
    Screenshot shot;
    bool ready = false;
    run_Program([&](DrevaneMainWindow& window) {
        if (theme == THEME_NOTSET)
            ready = wait_For_Page<ConsumerMainNotSet>(window);
        else
            ready = wait_For_Main_Page(window, static_cast<ThemeType>(theme), SHOWN_DRIVES);
        if (ready)
            shot = take_Screenshot(&window, name);
    });
    QVERIFY(ready);
    CHECK_SCREENSHOT(shot, colour);
}

GUI_TEST_MAIN(MainwinScreenshotTest)
#include "mainwin_screenshot_test.moc"
