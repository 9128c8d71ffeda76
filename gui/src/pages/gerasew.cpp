/*
 * The form is built before setupPage(), which receives its widgets; the arrows are listed after
 * the text buttons.
 */
#include "gerasew.h"

#include "erasemenustrategy.h"

GEraseW::GEraseW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_ERASE, ERASE_TAB, tabs, parent)
{
    setupUi(this);
    setupPage(Ui::GEraseW::scrollArea, refreshPB, selectedL, new EraseMenuStrategy(),
              {formatPB, shortPB, longPB, shortDown, longDown}, true);
}

GEraseW::~GEraseW() = default;
