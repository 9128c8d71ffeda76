/*
 * Connects the SATA SSD identity form to its page family.
 */
#include "satassddetailw.h"

SataSsdDetailW::SataSsdDetailW(DeviceInformation deviceInfo, QWidget* parent) : SataDetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    // Same positions as IdentityLabels; a swapped pair would still compile but show wrong values.
    setUIElements({driveDescriptionVAL, serialNumberVAL, modelNumberVAL, wwnVAL, firmwareVersionVAL, formFactorVAL,
                   usedSpaceVAL, freeSpaceVAL, maxLBAVal, nativeMaxLBAVal, logicalSectorSizeVal, physicalSectorSizeVal,
                   driverNameVAL, driverVersionVAL, releaseDateVAL});
}
