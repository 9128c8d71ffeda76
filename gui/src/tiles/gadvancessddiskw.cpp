/*
 * The SSD form's widgets must exist before setupAdvanceForm is handed the tile, so setupUi runs
 * first.
 */
#include "gadvancessddiskw.h"

#include <utility>

GAdvanceSsdDiskW::GAdvanceSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), ADVANCE_MODE, THEME_GREEN, parent)
{
    setupUi(this);
    setupAdvanceForm<Ui::GAdvanceSsdDiskW>(*this, ssdWF);
}
