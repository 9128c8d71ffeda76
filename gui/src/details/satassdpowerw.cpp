/*
 * Connects the SATA SSD power form, with a label for every PowerLabels member.
 */
#include "satassdpowerw.h"

SataSsdPowerW::SataSsdPowerW(DeviceInformation deviceInfo, QWidget* parent) : SataPowerWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements(
        {powerStateVAL, powerOnHoursVAL, apmSupportedVAL, puisSupportedVAL, apmStateVAL, apmLevelVAL, puisStateVAL});
}
