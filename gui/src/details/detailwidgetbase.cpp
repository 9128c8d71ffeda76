// The page base: refresh on every show, and the value texts shared by all pages.
#include "detailwidgetbase.h"

#include <QShowEvent>

// The record copy is const, so every refresh reads the same data; showing a newer record takes a
// new page.
DetailWidgetBase::DetailWidgetBase(DeviceInformation deviceInfo, QWidget* parent)
    : QWidget(parent), deviceInfo_(deviceInfo)
{
}

// Does nothing here, so showEvent() can call it on a page that has no override.
void DetailWidgetBase::refreshInformation() {}

void DetailWidgetBase::showEvent(QShowEvent* /*event*/)
{
    // Filling waits for the show event because a virtual call from this base's constructor would
    // not reach the derived page's override, and the form's labels would not exist yet.
    refreshInformation();
}

// A byte that matches none of the listed interfaces falls to the default text, so the row is never
// blank.
QString DetailWidgetBase::interfaceTypeText(uint8_t interfaceType)
{
    // The record keeps the library's host interface in a byte; the texts are the library's names.
    switch (static_cast<eHostInterface>(interfaceType))
    {
    case IDE_INTERFACE:
        return tr("IDE_INTERFACE");
    case SCSI_INTERFACE:
        return tr("SCSI_INTERFACE");
    case RAID_INTERFACE:
        return tr("RAID_INTERFACE");
    case NVME_INTERFACE:
        return tr("NVME_INTERFACE");
    case USB_INTERFACE:
        return tr("USB_INTERFACE");
    case MMC_INTERFACE:
        return tr("MMC_INTERFACE");
    case SD_INTERFACE:
        return tr("SD_INTERFACE");
    case IEEE_1394_INTERFACE:
        return tr("IEEE_1394_INTERFACE");
    default:
        return tr("UNKNOWN_INTERFACE");
    }
}

QString DetailWidgetBase::powerStateText(int32_t powerState)
{
    switch (powerState)
    {
    case POWER_STATE_ACTIVE:
        return tr("Active");
    case POWER_STATE_IDLE:
        return tr("Idle");
    case POWER_STATE_STANDBY:
        return tr("Standby");
    case POWER_STATE_SLEEP:
        return tr("Sleep");
    case POWER_STATE_ACTIVE_OR_IDLE:
        return tr("Active Or Idle");
    default:
        return tr("Unknown");
    }
}

QString DetailWidgetBase::apmLevelText(uint16_t level)
{
    QString range;
    // The tests run in rising order and lean on the earlier ones: 0, 255 and 1 are taken first, so
    // "level <= 127" means 2 to 127. The parameter is 16 bits wide, so 256 and above end as
    // "Unknown".
    if (level == 0 || level == 255)
        range = tr("Reserved");
    else if (level == 1)
        range = tr("Minimum power consumption with Standby");
    else if (level <= 127)
        range = tr("Intermediate power management levels with Standby");
    else if (level == 128)
        range = tr("Minimum power consumption without Standby");
    else if (level <= 253)
        range = tr("Intermediate power management levels without Standby");
    else if (level == 254)
        range = tr("Maximum performance");
    else
        range = tr("Unknown");
    // The raw level stays in front of its meaning: 128 gives "128 Minimum power consumption
    // without Standby".
    return QStringLiteral("%1 %2").arg(level).arg(range);
}

QString DetailWidgetBase::yesNoText(bool set)
{
    return set ? tr("Yes") : tr("No");
}

QString DetailWidgetBase::enabledText(bool set)
{
    return set ? tr("Enabled") : tr("Disabled");
}

QString DetailWidgetBase::wwnText(uint64_t worldWideName)
{
    // Base 16 with no field width, so 0x0ABC gives "ABC" and 0 gives "0".
    return QStringLiteral("%1").arg(worldWideName, 0, 16).toUpper();
}

QString DetailWidgetBase::nativeMaxLBAText(uint64_t nativeMaxLBA)
{
    if (nativeMaxLBA == 0 || nativeMaxLBA == UINT64_MAX)
        return tr("Not Reported");
    return QString::number(nativeMaxLBA);
}
