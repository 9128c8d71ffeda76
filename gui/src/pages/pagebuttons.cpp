/*
 * Holds the fixed tables that tie button ids to menus, operations and page layouts, and answers
 * lookups in them. A page's list gives each button's group and id; button_Operations turns such an
 * entry into operation codes, through direct_Button_Operation for a direct button or page_Menu for
 * one that opens a menu. The tables are constant and are returned by reference or pointer, so
 * callers own nothing.
 */
#include "pagebuttons.h"

#include <QtGlobal>

namespace
{
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it as written, so it has to be
// translated where the menu is shown. These vectors are filled during static initialization, so
// page_Menu must not be called from another source file's static initializer.
const PageMenu QUICK_TESTS{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Short Self Test"), OP_SHORT_SELF_TEST},
                            {QT_TRANSLATE_NOOP("OperationWidgetBase", "Short Generic Test"), OP_SHORT_GENERIC_TEST}},
                           QPoint(10, 35)};
const PageMenu EXTENDED_TESTS{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Long Self Test"), OP_LONG_SELF_TEST},
                               {QT_TRANSLATE_NOOP("OperationWidgetBase", "Long Generic Test"), OP_LONG_GENERIC_TEST},
                               {QT_TRANSLATE_NOOP("OperationWidgetBase", "2 Minute Generic Test"), OP_TWO_MINUTE_TEST}},
                              QPoint(175, 35)};
const PageMenu FIX_ALL{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Long"), OP_FIX_ALL_LONG},
                        {QT_TRANSLATE_NOOP("OperationWidgetBase", "Short"), OP_FIX_ALL_SHORT}},
                       QPoint(385, 35)};
const PageMenu SHORT_ERASE{
    {{QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Crypto Erase"), OP_SANITIZE_CRYPTO_ERASE},
     {QT_TRANSLATE_NOOP("OperationWidgetBase", "Instant Secure Erase"), OP_INSTANT_SECURE_ERASE},
     {QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Block Erase"), OP_SANITIZE_BLOCK_ERASE}},
    QPoint(170, 35)};
const PageMenu LONG_ERASE{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Overwrite"), OP_SANITIZE_OVERWRITE},
                           {QT_TRANSLATE_NOOP("OperationWidgetBase", "Simple Overwrite"), OP_SIMPLE_OVERWRITE},
                           {QT_TRANSLATE_NOOP("OperationWidgetBase", "Write Same Erase"), OP_WRITE_SAME_ERASE}},
                          QPoint(340, 35)};
} // namespace

// A button and its arrow get the same object, so an edit to a menu reaches both: ids 0 and 3 both
// give QUICK_TESTS.
const PageMenu* page_Menu(int menuId)
{
    switch (menuId)
    {
    case QUICK_TESTS_MENU:
    case QUICK_TESTS_ARROW:
        return &QUICK_TESTS;
    case EXTENDED_TESTS_MENU:
    case EXTENDED_TESTS_ARROW:
        return &EXTENDED_TESTS;
    case FIX_ALL_MENU:
    case FIX_ALL_ARROW:
        return &FIX_ALL;
    case SHORT_ERASE_MENU:
    case SHORT_ERASE_ARROW:
        return &SHORT_ERASE;
    case LONG_ERASE_MENU:
    case LONG_ERASE_ARROW:
        return &LONG_ERASE;
    default:
        return nullptr;
    }
}

// Ids mean something only within their group: 0 is OP_SET_MAX_LBA here, but the quick tests menu
// in page_Menu.
OperationCode direct_Button_Operation(int buttonId)
{
    switch (buttonId)
    {
    case SET_MAX_LBA_BUTTON:
        return OP_SET_MAX_LBA;
    case TUNABLE_CAPACITY_BUTTON:
        return OP_TUNABLE_CAPACITY;
    case SPIN_DOWN_BUTTON:
        return OP_SPIN_DOWN;
    case FIRMWARE_UPDATE_BUTTON:
        return OP_FIRMWARE_UPDATE;
    case FORMAT_BUTTON:
        return OP_FORMAT;
    default:
        return OP_NONE;
    }
}

// The order must match the order in which the page hands over its buttons, because the strategy
// base pairs them by position.
const std::vector<PageButton>& health_Page_Buttons()
{
    // quickPB, extendedPB, fixPB, quickDown, extendedDown, fixDown
    static const std::vector<PageButton> buttons{{true, QUICK_TESTS_MENU},  {true, EXTENDED_TESTS_MENU},
                                                 {true, FIX_ALL_MENU},      {true, QUICK_TESTS_ARROW},
                                                 {true, EXTENDED_TESTS_ARROW}, {true, FIX_ALL_ARROW}};
    return buttons;
}

const std::vector<PageButton>& advanced_Page_Buttons()
{
    // setmaxlbaPB, tunablePB, spinPB, firmwarePB
    static const std::vector<PageButton> buttons{{false, SET_MAX_LBA_BUTTON},
                                                 {false, TUNABLE_CAPACITY_BUTTON},
                                                 {false, SPIN_DOWN_BUTTON},
                                                 {false, FIRMWARE_UPDATE_BUTTON}};
    return buttons;
}

// Position and id differ here: position 0 has id 4, and position 1 has id 6 in the menu group.
const std::vector<PageButton>& erase_Page_Buttons()
{
    // formatPB, shortPB, longPB, shortDown, longDown
    static const std::vector<PageButton> buttons{{false, FORMAT_BUTTON},
                                                 {true, SHORT_ERASE_MENU},
                                                 {true, LONG_ERASE_MENU},
                                                 {true, SHORT_ERASE_ARROW},
                                                 {true, LONG_ERASE_ARROW}};
    return buttons;
}

// The entry {true, QUICK_TESTS_ARROW} yields OP_SHORT_SELF_TEST and OP_SHORT_GENERIC_TEST. An
// unknown menu id yields an empty list, while an unknown direct id yields one element, OP_NONE.
std::vector<OperationCode> button_Operations(const PageButton& button)
{
    if (!button.opensMenu)
        return {direct_Button_Operation(button.id)};
    std::vector<OperationCode> codes;
    if (const PageMenu* menu = page_Menu(button.id))
        for (const PageMenuEntry& entry : menu->entries)
            codes.push_back(entry.code);
    return codes;
}
