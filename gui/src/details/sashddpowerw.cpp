/*
 * Connects the SAS hard disk power form; nulls mark the SSD-only rows.
 */
#include "sashddpowerw.h"

SasHddPowerW::SasHddPowerW(DeviceInformation deviceInfo, QWidget* parent) : SasPowerWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({nullptr, powerOnHoursVAL, apmSupportedVAL, puisSupportedVAL, nullptr, nullptr, nullptr});
}
