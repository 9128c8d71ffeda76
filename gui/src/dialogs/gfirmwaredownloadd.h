#pragma once
// Picks the firmware image to download to one drive (green theme).
#include "operationdialogbase.h"
#include "operationparams.h"
#include "ui_gfirmwaredownloadd.h"

class GFirmwareDownloadD : public OperationDialogBase, private Ui::GFirmwareDownloadD
{
    Q_OBJECT

  public:
    GFirmwareDownloadD(_tFirmwareDownloadParam* request, QWidget* parent = nullptr);
    ~GFirmwareDownloadD() override;

  private slots:
    void browseButtonClicked();

  private:
    _tFirmwareDownloadParam* request_; // the page's record
};
