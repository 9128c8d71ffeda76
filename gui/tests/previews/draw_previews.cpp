// Draws the theme previews of the first-run wizard and of the settings dialog's Theme tab from the
// program itself: its start-up brings the green and then the orange main page up over the simulated
// drives (a Harlune-family drive among them, so the orange theme stays), each is grabbed at a
// window size the window allows and scaled to the preview's frame. Run by hand after a change of
// the main pages, and commit the PNG files:
//   QT_QPA_PLATFORM=offscreen drev_draw_previews <resources dir>
#include "mainwin_program.h"
#include "simulated_machine.h"

#include "gui_test_helpers.h"
#include "services/toolupdateworker.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

namespace
{
struct Preview
{
    const char* file;    // below <resources>/images/preview/, "%1" the theme
    QSize windowSize;    // the window's size for the grab
    QSize frame;         // the preview's frame in its form
};

// The wizard's 250 x 150 frames take the window at its start size (squeezed by 4 % in height); the
// settings page's square frames a square window, so that nothing is distorted there.
const Preview PREVIEWS[] = {
    {"wizard_%1.png", QSize(1040, 650), QSize(250, 150)},
    {"settings_%1.png", QSize(1040, 1040), QSize(150, 150)},
};

const std::vector<std::string> TILE_DRIVES = {SIM_SATA_HDD, SIM_SATA_SSD, SIM_SAS_DISK, SIM_NVME_SSD,
                                              SIM_HARLUNE_SSD};

// The window at the given size, once its page has laid out and painted the tiles again.
QImage grab_At(DrevaneMainWindow& window, const QSize& size)
{
    window.resize(size);
    QTest::qWait(200);
    return window.grab().toImage();
}

bool draw_Theme(ThemeType theme, const QString& folder)
{
    SimulatedMachine machine(theme, false);
    machine.addHarluneDrive();
    const QString name = QLatin1String(theme == THEME_ORANGE ? "orange" : "green");
    bool ok = false;
    run_Program([&](DrevaneMainWindow& window) {
        if (!wait_For_Main_Page(window, theme, TILE_DRIVES))
        {
            std::fprintf(stderr, "the %s main page did not come up\n", qPrintable(name));
            return;
        }
        ok = true;
        for (const Preview& preview : PREVIEWS)
        {
            const QImage shot = grab_At(window, preview.windowSize);
            const QImage scaled = shot.scaled(preview.frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QString path = folder + QString::fromLatin1(preview.file).arg(name);
            if (shot.size() != preview.windowSize || !scaled.convertToFormat(QImage::Format_RGB32).save(path, "PNG"))
            {
                std::fprintf(stderr, "cannot write %s (grab %dx%d)\n", qPrintable(path), shot.width(), shot.height());
                ok = false;
            }
        }
    });
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <resources dir>\n", argv[0]);
        return 2;
    }
    // As in the tests: no browser, no network.
    UrlCatcher urlCatcher;
    ToolUpdateWorker::setFeedHost(QStringLiteral("127.0.0.1:1"));
    // Absolute: the simulated machine works in a folder of its own.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath(QStringLiteral("images/preview")) + QLatin1Char('/');
    if (!QDir().mkpath(folder))
    {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const bool green = draw_Theme(THEME_GREEN, folder);
    const bool orange = draw_Theme(THEME_ORANGE, folder);
    return green && orange ? 0 : 1;
}
