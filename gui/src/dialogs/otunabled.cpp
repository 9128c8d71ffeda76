/*
 * Builds the form and hands its labels to the tunable base, which fills them from support.
 */
#include "otunabled.h"

OTunableD::OTunableD(_tTunableSupportInfo* support, _tTunableParam* request, QWidget* parent)
    : TunableDialogBase(support, request, parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB, modeVAL, newVAL, currentVAL, modeDescriptionTXT);
}

OTunableD::~OTunableD() = default;
