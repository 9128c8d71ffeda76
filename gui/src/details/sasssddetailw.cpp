/*
 * Connects the SAS SSD identity form to its page family.
 */
#include "sasssddetailw.h"

SasSsdDetailW::SasSsdDetailW(DeviceInformation deviceInfo, QWidget* parent) : SasDetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    // The order must match IdentityLabels; the driver rows come last and are filled here.
    setUIElements({driveDescriptionVAL, serialNumberVAL, modelNumberVAL, wwnVAL, firmwareVersionVAL, formFactorVAL,
                   usedSpaceVAL, freeSpaceVAL, maxLBAVal, nativeMaxLBAVal, logicalSectorSizeVal, physicalSectorSizeVal,
                   driverNameVAL, driverVersionVAL, releaseDateVAL});
}
