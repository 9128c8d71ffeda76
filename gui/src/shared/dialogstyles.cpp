/*
 * Picks button style sheets by theme number: 0 gets the green sheets, every other value the shared
 * orange outline.
 */
#include "dialogstyles.h"

#include "guistyles.h"

QString close_Button_Style(int theme)
{
    return QString::fromUtf8(theme == 0 ? GREEN_OK_BUTTON_STYLE : ORANGE_OUTLINE_BUTTON_STYLE);
}

QString settings_Apply_Style(int theme)
{
    return close_Button_Style(theme);
}

QString settings_Cancel_Style(int theme)
{
    return QString::fromUtf8(theme == 0 ? GREEN_CANCEL_BUTTON_STYLE : ORANGE_OUTLINE_BUTTON_STYLE);
}
