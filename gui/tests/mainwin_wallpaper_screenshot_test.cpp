// Screenshots under a real X server of the program's own window at its start height and at a tall
// one: the wizard, and the Health, Advanced, Erase and Utility tabs of both main pages. The window
// repeats its wallpaper, so the strip at its bottom, where only the wallpaper shows, must be the
// wallpaper itself from the window's corner, with no repeat: its columns from 970 on differ from
// its first columns, and its rows past 606 from the wallpaper's first rows.
#include "gui_test_main.h"
#include "mainwin_program.h"
#include "screenshot.h"
#include "simulated_machine.h"

namespace
{
// The selected tab's colour, on every tab; the first-run page's buttons.
const QRgb GREEN_TAB = qRgb(9, 79, 0);
const QRgb ORANGE_TAB = qRgb(151, 41, 4);
const QRgb WIZARD_BUTTON = qRgb(110, 190, 73);
const std::vector<std::string> SHOWN_DRIVES = {SIM_SATA_HDD, SIM_SATA_SSD, SIM_SAS_DISK, SIM_NVME_SSD};
const int HEIGHTS[] = {650, 1400};
const char* const TABS[] = {"health", "advanced", "erase", "utility"};

// The old picture's size, where a repeat would begin.
constexpr int REPEAT_WIDTH = 970;
constexpr int REPEAT_HEIGHT = 606;
// The window's lowest rows: below every page (the pages keep a margin and stop at 1200 rows).
constexpr int STRIP_ROWS = 16;

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Why the bottom strip of the grab is not the unrepeated wallpaper; empty when it is.
QString wallpaper_Problem(const QImage& grab, const QImage& wallpaper)
{
    const int top = grab.height() - STRIP_ROWS;
    const QImage strip = rgb(grab.copy(0, top, grab.width(), STRIP_ROWS));
    if (strip != rgb(wallpaper.copy(0, top, grab.width(), STRIP_ROWS)))
        return QStringLiteral("the bottom strip (rows %1 on) is not the wallpaper at its place").arg(top);
    const int repeatWidth = grab.width() - REPEAT_WIDTH;
    if (strip.copy(REPEAT_WIDTH, 0, repeatWidth, STRIP_ROWS) == strip.copy(0, 0, repeatWidth, STRIP_ROWS))
        return QStringLiteral("columns %1 on repeat the first columns").arg(REPEAT_WIDTH);
    if (strip == rgb(wallpaper.copy(0, top - REPEAT_HEIGHT, grab.width(), STRIP_ROWS)))
        return QStringLiteral("rows %1 on repeat the rows %1 higher").arg(top).arg(REPEAT_HEIGHT);
    return QString();
}

struct Shot
{
    QString name;
    int height;
    Screenshot screenshot;
};

// The window at each height, on each of the page's tabs (none for the wizard).
std::vector<Shot> grab_Window(DrevaneMainWindow& window, const QString& prefix)
{
    std::vector<Shot> shots;
    auto* tabs = window.currentPage()->findChild<QTabWidget*>(QStringLiteral("menuTW"));
    for (const int height : HEIGHTS)
    {
        window.resize(1040, height);
        for (int tab = 0; tab < (tabs != nullptr ? tabs->count() : 1); ++tab)
        {
            QString name = prefix;
            if (tabs != nullptr)
            {
                tabs->setCurrentIndex(tab);
                name += QLatin1Char('_') + QLatin1String(TABS[tab]);
            }
            name += QStringLiteral("_%1").arg(height);
            shots.push_back({name, height, take_Screenshot(&window, name)});
        }
    }
    return shots;
}
} // namespace

class MainwinWallpaperScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void noRepeat_data();
    void noRepeat();
};

void MainwinWallpaperScreenshotTest::noRepeat_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("wallpaper");
    QTest::addColumn<QRgb>("colour");
    const QString folder = QStringLiteral(":/images/images/drevanemainwindowicon/");
    QTest::newRow("green") << int(THEME_GREEN) << folder + "greenwallpaper.png" << GREEN_TAB;
    QTest::newRow("orange") << int(THEME_ORANGE) << folder + "orangewallpaper.png" << ORANGE_TAB;
    QTest::newRow("first run") << int(THEME_NOTSET) << folder + "greenwallpaper.png" << WIZARD_BUTTON;
}

void MainwinWallpaperScreenshotTest::noRepeat()
{
    QFETCH(int, theme);
    QFETCH(QString, wallpaper);
    QFETCH(QRgb, colour);
    const QImage picture(wallpaper);
    QVERIFY(!picture.isNull());
    SimulatedMachine machine(static_cast<ThemeType>(theme), false);
    if (theme == THEME_ORANGE)
        machine.addHarluneDrive();
    const QString prefix = QStringLiteral("wallpaper_%1")
                               .arg(theme == THEME_NOTSET ? "wizard" : theme == THEME_ORANGE ? "orange" : "green");
    bool ready = false;
    std::vector<Shot> shots;
    run_Program([&](DrevaneMainWindow& window) {
        ready = theme == THEME_NOTSET ? wait_For_Page<ConsumerMainNotSet>(window)
                                      : wait_For_Main_Page(window, static_cast<ThemeType>(theme), SHOWN_DRIVES);
        if (ready)
            shots = grab_Window(window, prefix);
    });
    QVERIFY(ready);
    QCOMPARE(int(shots.size()), theme == THEME_NOTSET ? 2 : 8);
    for (const Shot& shot : shots)
    {
        CHECK_SCREENSHOT(shot.screenshot, colour);
        QCOMPARE(shot.screenshot.image.size(), QSize(1040, shot.height));
        const QString problem = wallpaper_Problem(shot.screenshot.image, picture);
        QVERIFY2(problem.isEmpty(), qPrintable(shot.name + QStringLiteral(": ") + problem));
    }
}

GUI_TEST_MAIN(MainwinWallpaperScreenshotTest)
#include "mainwin_wallpaper_screenshot_test.moc"
