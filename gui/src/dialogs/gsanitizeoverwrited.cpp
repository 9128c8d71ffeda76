/*
 * Puts its form under OperationDialogBase, whose slots handle OK and Cancel.
 */
#include "gsanitizeoverwrited.h"

GSanitizeOverwriteD::GSanitizeOverwriteD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GSanitizeOverwriteD::~GSanitizeOverwriteD() = default;
