#pragma once
// The operation buttons of the three pages in one place: the id each button has in its strategy's
// group, the operation a direct button starts, each drop-down menu's entries and position, and
// each page's button list. The strategies group and enable the buttons from here; the page base
// opens the menus and starts the operations from here.
#include "utils/constants.h"

#include <QPoint>

#include <vector>

// Ids in the operation group: the buttons that start an operation directly.
enum DirectButtonId : int
{
    SET_MAX_LBA_BUTTON = 0,
    TUNABLE_CAPACITY_BUTTON = 1,
    SPIN_DOWN_BUTTON = 2,
    FIRMWARE_UPDATE_BUTTON = 3,
    FORMAT_BUTTON = 4,
};

// Ids in the menu group: a button and its arrow open the same menu.
enum MenuButtonId : int
{
    QUICK_TESTS_MENU = 0,
    EXTENDED_TESTS_MENU = 1,
    FIX_ALL_MENU = 2,
    QUICK_TESTS_ARROW = 3,
    EXTENDED_TESTS_ARROW = 4,
    FIX_ALL_ARROW = 5,
    SHORT_ERASE_MENU = 6,
    LONG_ERASE_MENU = 7,
    SHORT_ERASE_ARROW = 8,
    LONG_ERASE_ARROW = 9,
};

struct PageMenuEntry
{
    const char* text; // translated in the context "OperationWidgetBase"
    OperationCode code;
};

struct PageMenu
{
    std::vector<PageMenuEntry> entries; // in menu order
    QPoint position;                    // in page coordinates
};

// The menu of a menu-group id; null for any other id.
const PageMenu* page_Menu(int menuId);
// The operation of a direct-button id; OP_NONE for any other id.
OperationCode direct_Button_Operation(int buttonId);

// One button of a page's list (by its position there): its group and its id in it.
struct PageButton
{
    bool opensMenu;
    int id;
};
const std::vector<PageButton>& health_Page_Buttons();
const std::vector<PageButton>& advanced_Page_Buttons();
const std::vector<PageButton>& erase_Page_Buttons();

// What enables a button for one selected drive: its operation, or any entry of its menu.
std::vector<OperationCode> button_Operations(const PageButton& button);
