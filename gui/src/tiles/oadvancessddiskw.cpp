/*
 * Passes the orange theme to the base, then creates the widgets before setupAdvanceForm gets the
 * form.
 */
#include "oadvancessddiskw.h"

#include <utility>

OAdvanceSsdDiskW::OAdvanceSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent)
    : DiskWidgetBase(std::move(deviceName), std::move(information), ADVANCE_MODE, THEME_ORANGE, parent)
{
    setupUi(this);
    setupAdvanceForm<Ui::OAdvanceSsdDiskW>(*this, ssdWF);
}
