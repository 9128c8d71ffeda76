/*
 * Runs setupUi first, because setupUIElements needs the widgets it creates.
 */
#include "glongselftestd.h"

GLongSelfTestD::GLongSelfTestD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GLongSelfTestD::~GLongSelfTestD() = default;
