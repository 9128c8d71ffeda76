/*
 * Offers a file chooser whose result goes to the request, path field and OK button given to
 * choose_Firmware_File.
 */
#include "ofirmwaredownloadd.h"

#include "firmwarefilechoice.h"

OFirmwareDownloadD::OFirmwareDownloadD(_tFirmwareDownloadParam* request, QWidget* parent)
    : OperationDialogBase(parent), request_(request)
{
    setupUi(this);
    // Nothing is chosen at the start, so OK is disabled.
    okPB->setEnabled(false);
    setupUIElements(selectedLW, okPB, cancelPB);
    connect(pbBrowse, &QPushButton::clicked, this, &OFirmwareDownloadD::browseButtonClicked);
}

OFirmwareDownloadD::~OFirmwareDownloadD() = default;

void OFirmwareDownloadD::browseButtonClicked()
{
    choose_Firmware_File(this, tr("Select a Firmware File"), request_, leInputValue, okPB);
}
