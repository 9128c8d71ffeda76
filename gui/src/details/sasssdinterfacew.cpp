/*
 * Connects the SAS SSD interface form to its family, including the power state label.
 */
#include "sasssdinterfacew.h"

SasSsdInterfaceW::SasSsdInterfaceW(DeviceInformation deviceInfo, QWidget* parent)
    : SasInterfaceWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(
        {interfaceTypeVAL, ncqVAL, supportedSpeedVAL, supportedSASVersionVAL, negotiatedSpeedVAL, powerStateVAL});
}
