/*
 * Constructs the base for the Health page, builds the SSD form, then passes both to
 * setupHealthForm.
 */
#include "ghealthssddiskw.h"

#include <utility>

GHealthSsdDiskW::GHealthSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), HEALTH_MODE, THEME_GREEN, parent)
{
    setupUi(this);
    setupHealthForm<Ui::GHealthSsdDiskW>(*this, ssdWF);
}
