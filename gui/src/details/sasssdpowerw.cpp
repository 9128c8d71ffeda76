/*
 * Connects the SAS SSD power form, which has a label for every PowerLabels member.
 */
#include "sasssdpowerw.h"

SasSsdPowerW::SasSsdPowerW(DeviceInformation deviceInfo, QWidget* parent) : SasPowerWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(
        {powerStateVAL, powerOnHoursVAL, apmSupportedVAL, puisSupportedVAL, apmStateVAL, apmLevelVAL, puisStateVAL});
}
