/*
 * Connects the SAS hard disk security form; all five labels are present.
 */
#include "sashddsecurityw.h"

SasHddSecurityW::SasHddSecurityW(DeviceInformation deviceInfo, QWidget* parent)
    : SasSecurityWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({securitySupportedVAL, enabledVAL, tcgVAL, securityLockedVAL, frozenVAL});
}
