/*
 * Connects the SATA hard disk interface form to its family, without a power state label.
 */
#include "satahddinterfacew.h"

SataHddInterfaceW::SataHddInterfaceW(DeviceInformation deviceInfo, QWidget* parent)
    : SataInterfaceWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({interfaceTypeVAL, ncqVAL, supportedSpeedVAL, supportedATAVersionVAL, negotiatedSpeedVAL, nullptr});
}
