// Until the main pages exist, a bare page stands in for each theme.
#include "themedpage.h"

#include <QWidget>

QWidget* create_Themed_Page(ThemeType theme, bool firstShow, QWidget* window)
{
    (void)firstShow;
    if (theme != THEME_GREEN && theme != THEME_ORANGE && theme != THEME_NOTSET)
        return nullptr;
    QWidget* page = new QWidget(window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    return page;
}

void refresh_Themed_Page(QWidget* page)
{
    (void)page;
}
