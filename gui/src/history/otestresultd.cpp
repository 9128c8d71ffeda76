/*
 * Builds the orange test result form first, then lets the base fill it.
 */
#include "otestresultd.h"

OTestResultD::OTestResultD(DeviceInformation drive, QWidget* parent) : TestResultDialogBase(THEME_ORANGE, drive, parent)
{
    setupUi(this);
    setUIElements(diskNUM, diskNameVAL, statusVAL, diskIconL, tableWidget, closePB, freeVAL);
}
