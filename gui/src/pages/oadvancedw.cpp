#include "oadvancedw.h"

#include "advancemenustrategy.h"

OAdvancedW::OAdvancedW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_ORANGE, OPERATION_PAGE_ADVANCED, 1, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::OAdvancedW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{setmaxlbaPB, tunablePB, spinPB, firmwarePB};
    strategy = new AdvanceMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    strategy->setupUIElements(pageButtons);
}

OAdvancedW::~OAdvancedW() = default;
