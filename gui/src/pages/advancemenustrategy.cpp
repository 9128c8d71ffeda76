#include "advancemenustrategy.h"

void AdvanceMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    buttons = pageButtons;
    groupButtons({0, 1, 2, 3}, {0, 1, 2, 3}, {}, {});
}

void AdvanceMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    enableButtons(selectCount, {{0, {OP_SET_MAX_LBA}},
                                {1, {OP_TUNABLE_CAPACITY}},
                                {2, {OP_SPIN_DOWN}},
                                {3, {OP_FIRMWARE_UPDATE}}});
}
