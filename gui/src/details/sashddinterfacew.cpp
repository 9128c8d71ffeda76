/*
 * Connects the SAS hard disk interface form to its family; the null is the power state.
 */
#include "sashddinterfacew.h"

SasHddInterfaceW::SasHddInterfaceW(DeviceInformation deviceInfo, QWidget* parent)
    : SasInterfaceWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({interfaceTypeVAL, ncqVAL, supportedSpeedVAL, supportedSASVersionVAL, negotiatedSpeedVAL, nullptr});
}
