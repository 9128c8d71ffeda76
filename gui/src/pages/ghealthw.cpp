#include "ghealthw.h"

#include "healthmenustrategy.h"

GHealthW::GHealthW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_HEALTH, 0, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::GHealthW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{quickPB, extendedPB, fixPB, quickDown, extendedDown, fixDown};
    strategy = new HealthMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    connect(strategy, &OperationWidgetStrategyBase::operationMenuClicked, this,
            &OperationWidgetBase::operationMenuClickedSlot);
    strategy->setupUIElements(pageButtons);
}

GHealthW::~GHealthW() = default;
