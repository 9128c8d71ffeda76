#pragma once
// The drive-details dialog in the orange theme.
#include "detaildialogbase.h"

#include "ui_odetaild.h"

class ODetailD : public DetailDialogBase, private Ui::ODetailD
{
  public:
    ODetailD(DeviceInformation deviceInfo, QWidget* parent);
};
