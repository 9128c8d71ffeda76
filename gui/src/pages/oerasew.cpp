#include "oerasew.h"

#include "erasemenustrategy.h"

OEraseW::OEraseW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_ERASE, 2, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::OEraseW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{formatPB, shortPB, longPB, shortDown, longDown};
    strategy = new EraseMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    connect(strategy, &OperationWidgetStrategyBase::operationMenuClicked, this,
            &OperationWidgetBase::operationMenuClickedSlot);
    strategy->setupUIElements(pageButtons);
}

OEraseW::~OEraseW() = default;
