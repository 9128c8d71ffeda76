// Screenshots of shown windows.
#include "screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace
{
// A QRgb is 0xAARRGGBB. Forcing the alpha byte to FF lets a colour be matched by its red, green
// and blue alone: 0x00336699 and 0xFF336699 both become 0xFF336699.
QRgb opaque(QRgb colour)
{
    return colour | 0xFF000000u;
}
} // namespace

bool Screenshot::contains(QRgb colour) const
{
    return colours.contains(opaque(colour));
}

Screenshot take_Screenshot(QWidget* window, const QString& name)
{
    Screenshot shot;
    // Each early return sets the problem text, and the two before the grab leave the image null,
    // which blank_Problem() reports as well.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
    {
        shot.problem = QStringLiteral("screenshots need an X server (platform %1)").arg(QGuiApplication::platformName());
        return shot;
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window, 10000))
    {
        shot.problem = QStringLiteral("the window was never exposed");
        return shot;
    }
    // The first paint after the expose, and the X server's copy of it.
    QTest::qWait(300);
    // The window handle may be null, so the primary screen stands in for it; winId() then makes
    // sure there is a native window to grab.
    QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QPixmap grab = screen->grabWindow(window->winId());
    shot.image = grab.toImage();
    if (shot.image.isNull())
    {
        shot.problem = QStringLiteral("the screen grab is empty");
        return shot;
    }
    const QString folder = QStringLiteral(DREV_SCREENSHOT_FOLDER);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // A failed save is not a problem of the grab: the path stays empty and the colours are still
    // collected.
    if (shot.image.save(path, "PNG"))
    {
        shot.path = path;
    }
    // In RGB32 each pixel takes one 32-bit QRgb, which the cast of the scan line below relies on.
    const QImage rgb = shot.image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            shot.colours.insert(opaque(line[x]));
    }
    return shot;
}

// The first check that fails gives the answer. A grab of one flat colour with minColours 8 ends at
// the count, before the theme colour is looked for.
QString blank_Problem(const Screenshot& shot, QRgb themeColour, int minColours)
{
    if (shot.image.isNull())
        return QStringLiteral("no image");
    if (shot.colours.size() < minColours)
        return QStringLiteral("only %1 colours, at least %2 expected").arg(shot.colours.size()).arg(minColours);
    if (!shot.contains(themeColour))
        return QStringLiteral("no pixel of the theme colour rgb(%1, %2, %3)")
            .arg(qRed(themeColour)).arg(qGreen(themeColour)).arg(qBlue(themeColour));
    return QString();
}
