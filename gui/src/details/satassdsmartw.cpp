/*
 * Passes the SATA SSD form's table to the SMART base.
 */
#include "satassdsmartw.h"

SataSsdSmartW::SataSsdSmartW(DeviceInformation deviceInfo, QWidget* parent) : SataSmartWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(sataSmartTW);
}
