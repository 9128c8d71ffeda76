/*
 * Builds the widgets, then lets OperationDialogBase connect them.
 */
#include "ofixd.h"

OFixD::OFixD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OFixD::~OFixD() = default;
