/*
 * Takes a plain OK or Cancel through the inherited slots, with no further input.
 */
#include "ooverwriteerasefulld.h"

OOverwriteEraseFullD::OOverwriteEraseFullD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OOverwriteEraseFullD::~OOverwriteEraseFullD() = default;
