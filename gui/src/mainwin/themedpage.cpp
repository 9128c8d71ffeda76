// The page by theme: the green and orange main pages over ConsumerMain, the first-run wizard.
#include "themedpage.h"

#include "mainpage/consumermain.h"
#include "mainpage/consumermaingreen.h"
#include "mainpage/consumermainnotset.h"
#include "mainpage/consumermainorange.h"

QWidget* create_Themed_Page(ThemeType theme, bool firstShow, QWidget* window)
{
    switch (theme)
    {
    case THEME_GREEN:
        return new ConsumerMainGreen(firstShow, window);
    case THEME_ORANGE:
        return new ConsumerMainOrange(firstShow, window);
    case THEME_NOTSET:
        return new ConsumerMainNotSet(window);
    }
    return nullptr;
}

void refresh_Themed_Page(QWidget* page)
{
    ConsumerMain* mainPage = qobject_cast<ConsumerMain*>(page);
    if (mainPage != nullptr)
        mainPage->refreshDeviceList();
}
