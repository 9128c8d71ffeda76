#pragma once
// The Health page: Quick Tests, Extended Tests and Fix All, each a text button and an arrow, all six open menus.
#include "operationwidgetstrategybase.h"

class HealthMenuStrategy : public OperationWidgetStrategyBase
{
    Q_OBJECT

  public:
    HealthMenuStrategy() = default;
    ~HealthMenuStrategy() override = default;

    void setupUIElements(QVector<QPushButton*>& pageButtons) override;
    void updateSelectedDriveCount(int selectCount) override;
};
