#pragma once
// The style sheets the operation pages set from code.

// The scroll area that holds the tile groups.
constexpr const char PAGE_SCROLL_AREA_STYLE[] =
    "QScrollBar:vertical{border: 1px solid #999999;background:rgb(0,0,0);width:7px;margin: 0px 0px 0px 0px;}"
    "QScrollBar::handle:vertical{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(200, 200, 200 ), "
    "stop: 0.5 rgb(200, 200, 200 ), stop:1 rgb(200, 200, 200 ));border: 0px solid red;border-radius: 2px;"
    "min-height: 0px;}"
    "QScrollBar::add-line:vertical{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(200, 200, 200 ), "
    "stop: 0.5 rgb(200, 200, 200 ),  stop:1 rgb(200, 200, 200 ));height: 0px;subcontrol-position: bottom;"
    "subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0  rgb(200, 200, 200 ), "
    "stop: 0.5 rgb(200, 200, 200 ),  stop:1 rgb(200, 200, 200 ));height: 0 px;subcontrol-position: top;"
    "subcontrol-origin: margin;}";

// The widget in the scroll area and the two group frames with their titles.
constexpr const char TILE_CONTAINER_STYLE[] = "background: rgb(0, 0, 0);\n border: none;\n";
constexpr const char TILE_GROUP_STYLE[] = "border: 1px solid rgb( 70, 70, 70);\nborder-radius: 4px;\n";
constexpr const char TILE_GROUP_TITLE_STYLE[] = "color: rgb(255, 255, 255);\n border: none;\n font-size: 12pt\n";
constexpr const char TILE_STYLE[] = "border: none;\n";

// The drop-down menus of the Health and Erase pages.
constexpr const char GREEN_MENU_STYLE[] = "background-color: rgb(9,79,0);font-size: 12pt; color: white;";
constexpr const char ORANGE_MENU_STYLE[] = "background-color: rgb(151, 41, 4);font-size: 12pt; color: white;";
