/*
 * Supplies the Advanced page's button set and leaves enabling by selection count to the base.
 */
#include "advancemenustrategy.h"

void AdvanceMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    setupButtons(pageButtons, advanced_Page_Buttons());
}

void AdvanceMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    enableButtons(selectCount);
}
