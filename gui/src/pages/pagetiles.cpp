#include "pagetiles.h"

DiskWidgetBase* create_Page_Tile(ThemeType /*theme*/, bool /*healthPage*/, bool /*ssd*/,
                                 const std::string& /*driveName*/,
                                 const QSharedPointer<UIModelInformation>& /*record*/, QWidget* /*parent*/)
{
    return nullptr;
}

int tile_Height(DiskWidgetBase* /*tile*/)
{
    return 0;
}

void place_Tile(DiskWidgetBase* /*tile*/, int /*y*/, int /*height*/) {}

void connect_Tile(DiskWidgetBase* /*tile*/, OperationWidgetBase* /*page*/) {}

void update_Tile_Progress(DiskWidgetBase* /*tile*/) {}
