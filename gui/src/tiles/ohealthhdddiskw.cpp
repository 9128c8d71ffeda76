/*
 * The base takes mode and theme first; setupUi then creates the widgets that setupHealthForm is
 * given.
 */
#include "ohealthhdddiskw.h"

#include <utility>

OHealthHddDiskW::OHealthHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), HEALTH_MODE, THEME_ORANGE, parent)
{
    setupUi(this);
    setupHealthForm<Ui::OHealthHddDiskW>(*this, hddWF);
}
