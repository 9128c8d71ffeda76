#pragma once
// The tile class a page shows for one drive: Health tiles on the Health page, Advance tiles on the
// others, the orange class for any theme but green.
#include "drevconfig.h"
#include "uimodel.h"

#include <QSharedPointer>

#include <string>

class DiskWidgetBase;
class QWidget;

DiskWidgetBase* create_Page_Tile(ThemeType theme, bool healthPage, bool ssd, const std::string& driveName,
                                 const QSharedPointer<UIModelInformation>& record, QWidget* parent);
