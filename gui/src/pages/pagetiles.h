#pragma once
// The tile class a page shows for one drive: Health tiles on the Health page, Advance tiles on the
// others, the orange class for any theme but green.
#include "drevconfig.h"
#include "uimodel.h"

#include <QSharedPointer>

#include <string>

class DiskWidgetBase;
class OperationWidgetBase;
class QWidget;

// Null when no tile class is built in.
DiskWidgetBase* create_Page_Tile(ThemeType theme, bool healthPage, bool ssd, const std::string& driveName,
                                 const QSharedPointer<UIModelInformation>& record, QWidget* parent);
int tile_Height(DiskWidgetBase* tile);
// The tile's style and geometry in its group frame.
void place_Tile(DiskWidgetBase* tile, int y, int height);
// The tile's Details and Results requests to the page's slots.
void connect_Tile(DiskWidgetBase* tile, OperationWidgetBase* page);
void update_Tile_Progress(DiskWidgetBase* tile);
