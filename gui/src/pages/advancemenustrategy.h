#pragma once
// The Advanced page: four buttons that start their operation directly.
#include "operationwidgetstrategybase.h"

class AdvanceMenuStrategy : public OperationWidgetStrategyBase
{
    Q_OBJECT

  public:
    AdvanceMenuStrategy() = default;
    ~AdvanceMenuStrategy() override = default;

    void setupUIElements(QVector<QPushButton*>& pageButtons) override;
    void updateSelectedDriveCount(int selectCount) override;
};
