/*
 * Connects the SATA SSD security form; setupUi() must create the labels first.
 */
#include "satassdsecurityw.h"

SataSsdSecurityW::SataSsdSecurityW(DeviceInformation deviceInfo, QWidget* parent)
    : SataSecurityWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({securitySupportedVAL, enabledVAL, tcgVAL, securityLockedVAL, frozenVAL});
}
