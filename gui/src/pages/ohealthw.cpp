/*
 * Same strategy and button order as the green page, over the orange form, whose widgets must exist
 * before setupPage() runs.
 */
#include "ohealthw.h"

#include "healthmenustrategy.h"

OHealthW::OHealthW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_HEALTH, HEALTH_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::OHealthW::scrollArea, refreshPB, selectedL, new HealthMenuStrategy(),
              {quickPB, extendedPB, fixPB, quickDown, extendedDown, fixDown}, true);
}

OHealthW::~OHealthW() = default;
