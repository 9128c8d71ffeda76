#pragma once
// The title-bar menu's sheet by theme: green for 0, orange for any other value.
#include "drevconfig.h"

constexpr const char GREEN_MENU_STYLE[] = "background-color: rgb(9,79,0); color: white; width:200;";
constexpr const char ORANGE_MENU_STYLE[] = "background-color: rgb(151, 41, 4); color: white; width:200;";

inline const char* main_Menu_Style(ThemeType theme)
{
    return theme == THEME_GREEN ? GREEN_MENU_STYLE : ORANGE_MENU_STYLE;
}
