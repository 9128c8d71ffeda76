/*
 * Connects the SAS SSD security form; label order must follow SecurityLabels.
 */
#include "sasssdsecurityw.h"

SasSsdSecurityW::SasSsdSecurityW(DeviceInformation deviceInfo, QWidget* parent)
    : SasSecurityWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({securitySupportedVAL, enabledVAL, tcgVAL, securityLockedVAL, frozenVAL});
}
