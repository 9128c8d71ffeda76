/*
 * Moves name and information into the base, so the body works through the base and form only.
 */
#include "ohealthssddiskw.h"

#include <utility>

OHealthSsdDiskW::OHealthSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), HEALTH_MODE, THEME_ORANGE, parent)
{
    setupUi(this);
    setupHealthForm<Ui::OHealthSsdDiskW>(*this, ssdWF);
}
