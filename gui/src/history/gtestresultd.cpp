/*
 * Builds the form, then gives the base the widgets it works on.
 */
#include "gtestresultd.h"

GTestResultD::GTestResultD(DeviceInformation drive, QWidget* parent) : TestResultDialogBase(THEME_GREEN, drive, parent)
{
    setupUi(this);
    setUIElements(diskNUM, diskNameVAL, statusVAL, diskIconL, tableWidget, closePB, freeVAL);
}
