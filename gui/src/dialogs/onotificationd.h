#pragma once
// The refusal notice in the orange theme.
#include "notificationdialogbase.h"
#include "ui_onotificationd.h"

class ONotificationD : public NotificationDialogBase, private Ui::ONotificationD
{
  public:
    explicit ONotificationD(QWidget* parent = nullptr);
    ~ONotificationD() override;
};
