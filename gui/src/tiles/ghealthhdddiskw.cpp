/*
 * Once the base is constructed, setupUi fills the Ui pointers, and only then does setupHealthForm
 * run.
 */
#include "ghealthhdddiskw.h"

#include <utility>

GHealthHddDiskW::GHealthHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), HEALTH_MODE, THEME_GREEN, parent)
{
    setupUi(this);
    setupHealthForm<Ui::GHealthHddDiskW>(*this, hddWF);
}
