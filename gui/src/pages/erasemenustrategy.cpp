/*
 * Hands the Erase page's button set to the base, which also does the enabling.
 */
#include "erasemenustrategy.h"

void EraseMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    setupButtons(pageButtons, erase_Page_Buttons());
}

void EraseMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    enableButtons(selectCount);
}
