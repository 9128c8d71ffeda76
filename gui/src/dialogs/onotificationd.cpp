/*
 * Hands its list and OK button to NotificationDialogBase for wiring.
 */
#include "onotificationd.h"

ONotificationD::ONotificationD(QWidget* parent) : NotificationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB);
}

ONotificationD::~ONotificationD() = default;
