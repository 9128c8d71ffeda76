#pragma once
// The refusal notice in the green theme.
#include "notificationdialogbase.h"
#include "ui_gnotificationd.h"

class GNotificationD : public NotificationDialogBase, private Ui::GNotificationD
{
  public:
    explicit GNotificationD(QWidget* parent = nullptr);
    ~GNotificationD() override;
};
