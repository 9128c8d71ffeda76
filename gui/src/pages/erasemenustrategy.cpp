#include "erasemenustrategy.h"

void EraseMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    buttons = pageButtons;
    groupButtons({0}, {4}, {1, 2, 3, 4}, {6, 7, 8, 9});
}

void EraseMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    const std::vector<OperationCode> shortErase{OP_SANITIZE_CRYPTO_ERASE, OP_INSTANT_SECURE_ERASE,
                                                OP_SANITIZE_BLOCK_ERASE};
    const std::vector<OperationCode> longErase{OP_SANITIZE_OVERWRITE, OP_SIMPLE_OVERWRITE, OP_WRITE_SAME_ERASE};
    enableButtons(selectCount, {{0, {OP_FORMAT}}, {1, shortErase}, {3, shortErase}, {2, longErase}, {4, longErase}});
}
