#include "healthmenustrategy.h"

void HealthMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    buttons = pageButtons;
    groupButtons({}, {}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5});
}

void HealthMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    const std::vector<OperationCode> quick{OP_SHORT_GENERIC_TEST, OP_SHORT_SELF_TEST};
    const std::vector<OperationCode> extended{OP_LONG_GENERIC_TEST, OP_LONG_SELF_TEST, OP_TWO_MINUTE_TEST};
    const std::vector<OperationCode> fix{OP_FIX_ALL_LONG, OP_FIX_ALL_SHORT};
    enableButtons(selectCount, {{0, quick}, {3, quick}, {1, extended}, {4, extended}, {2, fix}, {5, fix}});
}
