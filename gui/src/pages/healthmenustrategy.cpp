/*
 * Gives the base the Health page's button set; enabling follows the selection count there.
 */
#include "healthmenustrategy.h"

void HealthMenuStrategy::setupUIElements(QVector<QPushButton*>& pageButtons)
{
    setupButtons(pageButtons, health_Page_Buttons());
}

void HealthMenuStrategy::updateSelectedDriveCount(int selectCount)
{
    enableButtons(selectCount);
}
