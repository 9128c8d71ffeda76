#include "gerasew.h"

#include "erasemenustrategy.h"

GEraseW::GEraseW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_ERASE, 2, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::GEraseW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{formatPB, shortPB, longPB, shortDown, longDown};
    strategy = new EraseMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    connect(strategy, &OperationWidgetStrategyBase::operationMenuClicked, this,
            &OperationWidgetBase::operationMenuClickedSlot);
    strategy->setupUIElements(pageButtons);
}

GEraseW::~GEraseW() = default;
