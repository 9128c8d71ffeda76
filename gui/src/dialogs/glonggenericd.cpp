/*
 * Adds only a form; OperationDialogBase handles the list and buttons.
 */
#include "glonggenericd.h"

GLongGenericD::GLongGenericD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GLongGenericD::~GLongGenericD() = default;
