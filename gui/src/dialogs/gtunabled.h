#pragma once
// Confirms a move between the drive's two over-provisioning points (green theme).
#include "tunabledialogbase.h"
#include "ui_gtunabled.h"

class GTunableD : public TunableDialogBase, private Ui::GTunableD
{
  public:
    GTunableD(_tTunableSupportInfo* support, _tTunableParam* request, QWidget* parent = nullptr);
    ~GTunableD() override;
};
