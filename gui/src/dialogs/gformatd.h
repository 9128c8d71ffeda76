#pragma once
// The format dialog in the green theme.
#include "formatdialogbase.h"
#include "ui_gformatd.h"

class GFormatD : public FormatDialogBase, private Ui::GFormatD
{
  public:
    GFormatD(_tFormatSupportInfo* support, _tFormatParam* request, QWidget* parent = nullptr);
    ~GFormatD() override;
};
