/*
 * setupUi creates the form's widgets before setupAdvanceForm receives the tile, whose Ui pointers
 * are unset until then.
 */
#include "gadvancehdddiskw.h"

#include <utility>

GAdvanceHddDiskW::GAdvanceHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), ADVANCE_MODE, THEME_GREEN, parent)
{
    setupUi(this);
    setupAdvanceForm<Ui::GAdvanceHddDiskW>(*this, hddWF);
}
