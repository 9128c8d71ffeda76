/*
 * Leaves all behaviour to OperationDialogBase and provides just the form.
 */
#include "gtwominuted.h"

GTwoMinuteD::GTwoMinuteD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GTwoMinuteD::~GTwoMinuteD() = default;
