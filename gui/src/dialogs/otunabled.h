#pragma once
// Confirms a move between the drive's two over-provisioning points (orange theme).
#include "tunabledialogbase.h"
#include "ui_otunabled.h"

class OTunableD : public TunableDialogBase, private Ui::OTunableD
{
  public:
    OTunableD(_tTunableSupportInfo* support, _tTunableParam* request, QWidget* parent = nullptr);
    ~OTunableD() override;
};
