/*
 * Connects the SATA hard disk security form; label order must follow SecurityLabels.
 */
#include "satahddsecurityw.h"

SataHddSecurityW::SataHddSecurityW(DeviceInformation deviceInfo, QWidget* parent)
    : SataSecurityWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    setUIElements({securitySupportedVAL, enabledVAL, tcgVAL, securityLockedVAL, frozenVAL});
}
