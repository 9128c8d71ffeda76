#include "gadvancedw.h"

#include "advancemenustrategy.h"

GAdvancedW::GAdvancedW(QTabWidget* tabs, QWidget* parent) : OperationWidgetBase(THEME_GREEN, OPERATION_PAGE_ADVANCED, 1, tabs, parent)
{
    setupUi(this);
    OperationWidgetBase::setupUIElements(Ui::GAdvancedW::scrollArea, refreshPB, selectedL);
    QVector<QPushButton*> pageButtons{setmaxlbaPB, tunablePB, spinPB, firmwarePB};
    strategy = new AdvanceMenuStrategy();
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    strategy->setupUIElements(pageButtons);
}

GAdvancedW::~GAdvancedW() = default;
