/*
 * Wires a plain confirmation form; OK takes the inherited acceptSlot and collects no input.
 */
#include "gsanitizeblockerased.h"

GSanitizeBlockEraseD::GSanitizeBlockEraseD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GSanitizeBlockEraseD::~GSanitizeBlockEraseD() = default;
