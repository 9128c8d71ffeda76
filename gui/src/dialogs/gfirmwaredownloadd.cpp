/*
 * Lets the user browse for a firmware file, passing the request, path field and OK button to
 * choose_Firmware_File.
 */
#include "gfirmwaredownloadd.h"

#include "firmwarefilechoice.h"

GFirmwareDownloadD::GFirmwareDownloadD(_tFirmwareDownloadParam* request, QWidget* parent)
    : OperationDialogBase(parent), request_(request)
{
    setupUi(this);
    // OK starts disabled, as no file has been chosen yet.
    okPB->setEnabled(false);
    setupUIElements(selectedLW, okPB, cancelPB);
    connect(pbBrowse, &QPushButton::clicked, this, &GFirmwareDownloadD::browseButtonClicked);
}

GFirmwareDownloadD::~GFirmwareDownloadD() = default;

void GFirmwareDownloadD::browseButtonClicked()
{
    choose_Firmware_File(this, tr("Select a Firmware File"), request_, leInputValue, okPB);
}
