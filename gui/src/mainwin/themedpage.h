#pragma once
// The page the main window hosts for a theme: the green or orange main page, or the first-run page.
#include "drevconfig.h"

class QWidget;

// A new page of `theme` with `window` as parent, or null for a theme that has none. `firstShow`
// goes to the main pages: only the page built when the first discovery completes asks for the
// release check.
QWidget* create_Themed_Page(ThemeType theme, bool firstShow, QWidget* window);
// Has the themed main page of the current tab refresh its drive list; nothing for other pages.
void refresh_Themed_Page(QWidget* page);
