/*
 * Builds the form, whose widgets the base then takes over.
 */
#include "ospindownd.h"

OSpinDownD::OSpinDownD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OSpinDownD::~OSpinDownD() = default;
