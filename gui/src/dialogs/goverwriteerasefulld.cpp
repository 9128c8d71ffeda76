/*
 * Asks for confirmation only: acceptSlot is not overridden, so OK just accepts.
 */
#include "goverwriteerasefulld.h"

GOverwriteEraseFullD::GOverwriteEraseFullD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GOverwriteEraseFullD::~GOverwriteEraseFullD() = default;
