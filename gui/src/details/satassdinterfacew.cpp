/*
 * Connects the SATA SSD interface form to its family; the power state label goes last.
 */
#include "satassdinterfacew.h"

SataSsdInterfaceW::SataSsdInterfaceW(DeviceInformation deviceInfo, QWidget* parent)
    : SataInterfaceWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(
        {interfaceTypeVAL, ncqVAL, supportedSpeedVAL, supportedATAVersionVAL, negotiatedSpeedVAL, powerStateVAL});
}
