/*
 * Supplies the form whose list and single button NotificationDialogBase drives.
 */
#include "gnotificationd.h"

GNotificationD::GNotificationD(QWidget* parent) : NotificationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB);
}

GNotificationD::~GNotificationD() = default;
