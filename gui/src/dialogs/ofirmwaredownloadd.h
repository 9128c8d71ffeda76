#pragma once
// Picks the firmware image to download to one drive (orange theme).
#include "operationdialogbase.h"
#include "operationparams.h"
#include "ui_ofirmwaredownloadd.h"

class OFirmwareDownloadD : public OperationDialogBase, private Ui::OFirmwareDownloadD
{
    Q_OBJECT

  public:
    OFirmwareDownloadD(_tFirmwareDownloadParam* request, QWidget* parent = nullptr);
    ~OFirmwareDownloadD() override;

  private slots:
    void browseButtonClicked();

  private:
    _tFirmwareDownloadParam* request_; // the page's record
};
