#pragma once
// The format dialog in the orange theme.
#include "formatdialogbase.h"
#include "ui_oformatd.h"

class OFormatD : public FormatDialogBase, private Ui::OFormatD
{
  public:
    OFormatD(_tFormatSupportInfo* support, _tFormatParam* request, QWidget* parent = nullptr);
    ~OFormatD() override;
};
