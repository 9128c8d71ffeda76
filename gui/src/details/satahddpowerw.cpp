/*
 * Connects the SATA hard disk power form; nulls stand for the SSD-only rows.
 */
#include "satahddpowerw.h"

SataHddPowerW::SataHddPowerW(DeviceInformation deviceInfo, QWidget* parent) : SataPowerWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({nullptr, powerOnHoursVAL, apmSupportedVAL, puisSupportedVAL, nullptr, nullptr, nullptr});
}
