/*
 * Differs from a green tile in its theme constant and form; setupUi must still precede
 * setupAdvanceForm.
 */
#include "oadvancehdddiskw.h"

#include <utility>

OAdvanceHddDiskW::OAdvanceHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), ADVANCE_MODE, THEME_ORANGE, parent)
{
    setupUi(this);
    setupAdvanceForm<Ui::OAdvanceHddDiskW>(*this, hddWF);
}
