/*
 * Describes what the two firmware dialogs must look like, as data keyed by the dialog's class
 * name. Each table starts with a Root row for the window and goes on with R rows for the widgets
 * inside it, which name their parent, and a parent's row stands before those of its children. The
 * firmware test takes the keys as its data rows, picks the dialog to build by a key's first letter
 * and hands the matching table to CHECK_FORM. A change to a dialog's form therefore needs the same
 * change in its table.
 */
#pragma once
// The two forms of the firmware download dialog, one table per class.
#include "dialogs_form_rows.h"

#include <QMap>

namespace dialog_forms
{
// Gives all callers a reference to one map, so the test can ask for the keys once and for a table
// in each row without building them again. QMap sorts its keys, so keys() lists GFirmwareDownloadD
// first whatever the order below.
inline const QMap<QString, FormTable>& firmware_Forms()
{
    // Filled on the first call. The map is const, so looking up an unknown key adds nothing and
    // gives an empty table. The two tables look alike but are not copies: the window is 509 high
    // in the first and 510 in the second, headFrame is 680 against 801 wide, and several fonts
    // differ. Edit each on its own and do not merge them.
    static const QMap<QString, FormTable> forms = {
        // GFirmwareDownloadD
        {"GFirmwareDownloadD",
         {
             Root("GFirmwareDownloadD", "GFirmwareDownloadD", QSize(800, 509), S(GREY_BAR_STYLE), "Firmware Update"),
             R("headFrame", "QFrame", "GFirmwareDownloadD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE),
               NT),
             R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50,
               S("color: rgb(0, 0, 0);\nbackground-color: rgba(0, 0, 0, 0);"), T("Firmware Update")),
             R("pageFrame", "QFrame", "GFirmwareDownloadD", QRect(0, 40, 800, 399), "", -1, -1, S(WHITE_PAGE_STYLE),
               NT),
             R("selectedLW", "QListWidget", "pageFrame", QRect(50, 305, 493, 68), "Segoe UI Semibold", 12, -1,
               S("border: none;"), NT),
             R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 277, 220, 25), "Segoe UI Semibold", 12, 50,
               S(WHITE_PAGE_STYLE), T("Selected Drive")),
             R("opF", "QFrame", "pageFrame", QRect(-1, 0, 800, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
             R("widget", "QWidget", "pageFrame", QRect(10, 160, 641, 91), "", -1, -1,
               S("background-color: rgb(255, 255, 255);\nborder-radius: 8px;"), NT),
             R("leInputValue", "QLineEdit", "widget", std::nullopt, "Helvetica Neue LT Std", 12, -1,
               S("border-radius: none;\nborder: 1px solid gray"), NT),
             R("pbBrowse", "QPushButton", "widget", std::nullopt, "Segoe UI Semibold", 12, 75, S(GREEN_OK_BUTTON_STYLE),
               T("Browse")),
             R("notificationTA", "QTextEdit", "pageFrame", QRect(20, 80, 761, 71), "Segoe UI Semibold", 12, -1, S(""),
               NT),
             R("botFrame", "QFrame", "GFirmwareDownloadD", QRect(0, 440, 791, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
             R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE),
               T("Cancel")),
             R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE),
               T("OK")),
         }},
        // OFirmwareDownloadD
        {"OFirmwareDownloadD",
         {
             Root("OFirmwareDownloadD", "OFirmwareDownloadD", QSize(800, 510), S(GREY_BAR_STYLE), "Firmware Update"),
             R("headFrame", "QFrame", "OFirmwareDownloadD", QRect(0, 0, 801, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE),
               NT),
             R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50,
               S("color: rgb(0, 0, 0);\nbackground-color: rgba(0, 0, 0, 0);"), T("Firmware Update")),
             R("pageFrame", "QFrame", "OFirmwareDownloadD", QRect(0, 40, 800, 399), "", -1, -1, S(WHITE_PAGE_STYLE),
               NT),
             R("selectedLW", "QListWidget", "pageFrame", QRect(50, 305, 493, 68), "", -1, -1, S("border: none;"), NT),
             R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 277, 220, 25), "Segoe UI Semibold", 12, 50,
               S(WHITE_PAGE_STYLE), T("Selected Drive")),
             R("opF", "QFrame", "pageFrame", QRect(-1, 0, 800, 71), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
             R("widget", "QWidget", "pageFrame", QRect(10, 160, 641, 91), "", -1, -1,
               S("background-color: rgb(255, 255, 255);\nborder-radius: 8px;"), NT),
             R("leInputValue", "QLineEdit", "widget", std::nullopt, "Helvetica Neue LT Std", -1, -1,
               S("border-radius: none;\nborder: 1px solid gray"), NT),
             R("pbBrowse", "QPushButton", "widget", std::nullopt, "Helvetica Neue LT Std", 12, 75,
               S(ORANGE_OK_BUTTON_STYLE), T("Browse")),
             R("notificationTA", "QTextEdit", "pageFrame", QRect(20, 80, 761, 71), "Segoe UI Semibold", 12, -1, S(""),
               NT),
             R("botFrame", "QFrame", "OFirmwareDownloadD", QRect(0, 440, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
             R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE),
               T("Cancel")),
             R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
         }},
    };
    // The reference stays valid after the return because the map is static.
    return forms;
}
} // namespace dialog_forms
