/*
 * Sets up the form before the base receives its list and buttons.
 */
#include "osanitizeoverwrited.h"

OSanitizeOverwriteD::OSanitizeOverwriteD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OSanitizeOverwriteD::~OSanitizeOverwriteD() = default;
