/*
 * The orange form with the same strategy and button order as the green one; setupUi() has to
 * precede setupPage().
 */
#include "oerasew.h"

#include "erasemenustrategy.h"

OEraseW::OEraseW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_ERASE, ERASE_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::OEraseW::scrollArea, refreshPB, selectedL, new EraseMenuStrategy(),
              {formatPB, shortPB, longPB, shortDown, longDown}, true);
}

OEraseW::~OEraseW() = default;
