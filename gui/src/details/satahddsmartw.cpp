/*
 * Passes the SATA hard disk form's table to the SMART base.
 */
#include "satahddsmartw.h"

SataHddSmartW::SataHddSmartW(DeviceInformation deviceInfo, QWidget* parent) : SataSmartWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(sataSmartTW);
}
