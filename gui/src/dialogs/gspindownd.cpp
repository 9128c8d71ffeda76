/*
 * Hands the freshly built list and buttons to OperationDialogBase for wiring.
 */
#include "gspindownd.h"

GSpinDownD::GSpinDownD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GSpinDownD::~GSpinDownD() = default;
