/*
 * setupUi() must run first: setupPage() is handed the scroll area, label and buttons that it
 * creates, plus a new strategy.
 */
#include "gadvancedw.h"

#include "advancemenustrategy.h"

GAdvancedW::GAdvancedW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_ADVANCED, ADVANCED_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::GAdvancedW::scrollArea, refreshPB, selectedL, new AdvanceMenuStrategy(),
              {setmaxlbaPB, tunablePB, spinPB, firmwarePB}, false);
}

GAdvancedW::~GAdvancedW() = default;
