/*
 * Differs from the green page in theme and form alone; setupUi() must create the widgets before
 * setupPage() receives them.
 */
#include "oadvancedw.h"

#include "advancemenustrategy.h"

OAdvancedW::OAdvancedW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_ADVANCED, ADVANCED_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::OAdvancedW::scrollArea, refreshPB, selectedL, new AdvanceMenuStrategy(),
              {setmaxlbaPB, tunablePB, spinPB, firmwarePB}, false);
}

OAdvancedW::~OAdvancedW() = default;
