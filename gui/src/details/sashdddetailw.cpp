/*
 * Connects the SAS hard disk identity form to its page family.
 */
#include "sashdddetailw.h"

SasHddDetailW::SasHddDetailW(DeviceInformation deviceInfo, QWidget* parent) : SasDetailWidgetBase(deviceInfo, parent)
{
    setupUi(this);
    // Labels go by position in IdentityLabels; the three nulls are the driver rows.
    setUIElements({driveDescriptionVAL, serialNumberVAL, modelNumberVAL, wwnVAL, firmwareVersionVAL, formFactorVAL,
                   usedSpaceVAL, freeSpaceVAL, maxLBAVal, nativeMaxLBAVal, logicalSectorSizeVal, physicalSectorSizeVal,
                   nullptr, nullptr, nullptr});
}
