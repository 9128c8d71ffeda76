/*
 * Gives FormatDialogBase the two records and then the form's widgets.
 */
#include "oformatd.h"

OFormatD::OFormatD(_tFormatSupportInfo* support, _tFormatParam* request, QWidget* parent)
    : FormatDialogBase(support, request, parent)
{
    setupUi(this);
    // Arguments go by position, and neighbours share a type, so a swapped pair would still
    // compile.
    setupUIElements(selectedLW, okPB, cancelPB, sectorSizeCB, protectionInfoCB, scsiOptions, disablePrimaryCB,
                    disableCertificationCB, stopOnListErrorCB, discardGListCB, nvmeOptions, noneRB, userDataEraseRB,
                    cryptoEraseRB, beginningRB, endRB, extendedLBARB, separateBufferRB);
}

OFormatD::~OFormatD() = default;
