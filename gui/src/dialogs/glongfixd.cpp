/*
 * Creates the widgets with setupUi before setupUIElements connects them.
 */
#include "glongfixd.h"

GLongFixD::GLongFixD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GLongFixD::~GLongFixD() = default;
