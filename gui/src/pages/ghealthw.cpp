/*
 * setupUi() creates the widgets that setupPage() then receives, three text buttons followed by
 * their three arrows, so the order is fixed.
 */
#include "ghealthw.h"

#include "healthmenustrategy.h"

GHealthW::GHealthW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_HEALTH, HEALTH_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::GHealthW::scrollArea, refreshPB, selectedL, new HealthMenuStrategy(),
              {quickPB, extendedPB, fixPB, quickDown, extendedDown, fixDown}, true);
}

GHealthW::~GHealthW() = default;
