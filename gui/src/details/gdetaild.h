#pragma once
// The drive-details dialog in the green theme.
#include "detaildialogbase.h"

#include "ui_gdetaild.h"

class GDetailD : public DetailDialogBase, private Ui::GDetailD
{
  public:
    GDetailD(DeviceInformation deviceInfo, QWidget* parent);
};
