#pragma once
// Screenshots under a real X server (xvfb-run, QT_QPA_PLATFORM=xcb): the window is shown, the
// screen area it covers is grabbed, the PNG kept in the build folder for a human to look at, and
// checked not to be blank.
#include <QImage>
#include <QRgb>
#include <QSet>
#include <QString>

class QWidget;

struct Screenshot
{
    QImage image;
    QString path;     // where the PNG was kept; empty when it could not be saved
    QSet<QRgb> colours; // the distinct colours of the grab, opaque
    QString problem;  // why there is no grab; empty when there is one
    bool contains(QRgb colour) const;
};

// Shows the window, waits until it is exposed and painted, and grabs it from the screen as
// "<folder>/<name>.png".
Screenshot take_Screenshot(QWidget* window, const QString& name);

// Why the grab does not look like a drawn window: fewer than minColours colours, or no pixel of
// the theme's colour. Empty when it looks right.
QString blank_Problem(const Screenshot& shot, QRgb themeColour, int minColours = 8);

#define CHECK_SCREENSHOT(shot, themeColour)                                                                \
    do                                                                                                     \
    {                                                                                                      \
        QVERIFY2((shot).problem.isEmpty(), qPrintable((shot).problem));                                    \
        const QString blankProblem_ = blank_Problem((shot), (themeColour));                                \
        QVERIFY2(blankProblem_.isEmpty(), qPrintable(blankProblem_ + QStringLiteral(" (") + (shot).path + QLatin1Char(')'))); \
    } while (false)
