/*
 * Creates the form first, because the base needs its widgets.
 */
#include "otwominuted.h"

OTwoMinuteD::OTwoMinuteD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OTwoMinuteD::~OTwoMinuteD() = default;
