/*
 * Builds the form, then hands its widgets to the shared dialog base.
 */
#include "gdetaild.h"

GDetailD::GDetailD(DeviceInformation deviceInfo, QWidget* parent) : DetailDialogBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(diskNUM, diskNameVAL, statusVAL, diskIconL, detailTW, closePB, freeVAL);
}
