#include "ohealthw.h"

#include "healthmenustrategy.h"

OHealthW::OHealthW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_HEALTH, 0, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::OHealthW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{quickPB, extendedPB, fixPB, quickDown, extendedDown, fixDown};
    strategy = new HealthMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    connect(strategy, &OperationWidgetStrategyBase::operationMenuClicked, this,
            &OperationWidgetBase::operationMenuClickedSlot);
    strategy->setupUIElements(pageButtons);
}

OHealthW::~OHealthW() = default;
