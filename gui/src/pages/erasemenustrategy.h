#pragma once
// The Erase page: Format starts directly; Short and Long and their arrows open the erase menus.
#include "operationwidgetstrategybase.h"

class EraseMenuStrategy : public OperationWidgetStrategyBase
{
    Q_OBJECT

  public:
    EraseMenuStrategy() = default;
    ~EraseMenuStrategy() override = default;

    void setupUIElements(QVector<QPushButton*>& pageButtons) override;
    void updateSelectedDriveCount(int selectCount) override;
};
