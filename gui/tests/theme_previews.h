#pragma once
// The theme previews of the first-run wizard and of the settings dialog's Theme tab: which button
// shows which picture, and the check that a button shows its picture whole, at its own size.
#include <QImage>
#include <QPushButton>
#include <QString>

struct ThemePreview
{
    const char* button; // object name in both forms
    const char* wizardPicture;
    const char* settingsPicture;
    bool green;
};

const ThemePreview THEME_PREVIEWS[] = {
    {"GthemePB", ":/images/images/consumericon/themegreen/theme.png", ":/images/images/settingswidgeticon/greentheme.png",
     true},
    {"OthemePB", ":/images/images/consumericon/themeorange/theme.png",
     ":/images/images/settingswidgeticon/orangetheme.png", false},
};

inline QImage opaque_Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Why the shown preview `shown` (a grab of the button) is not the picture at the button's size,
// whole and unscaled, in its theme's colour; empty when it is.
inline QString preview_Problem(const QPushButton& button, const QImage& shown, const QString& path, bool green)
{
    const QImage picture(path);
    if (picture.isNull())
        return path + QStringLiteral(" does not load");
    if (picture.size() != button.size() || button.iconSize() != button.size())
        return QStringLiteral("%1: picture %2x%3, icon size %4x%5, button %6x%7")
            .arg(path)
            .arg(picture.width()).arg(picture.height())
            .arg(button.iconSize().width()).arg(button.iconSize().height())
            .arg(button.width()).arg(button.height());
    if (opaque_Rgb(shown) != opaque_Rgb(picture))
        return QStringLiteral("%1 is not shown whole and unscaled").arg(path);
    qint64 red = 0;
    qint64 greenSum = 0;
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            red += qRed(picture.pixel(x, y));
            greenSum += qGreen(picture.pixel(x, y));
        }
    }
    if (green ? greenSum <= red : red <= greenSum)
        return QStringLiteral("%1 is not in its theme's colour").arg(path);
    return QString();
}
