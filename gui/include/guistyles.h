#pragma once
// The style sheets and colours the forms of both themes share. Forms carry these texts verbatim;
// code that sets a sheet takes it from here, so a form and its code never drift apart. The texts
// are kept character for character (doubled blanks, lines of one blank, four-value rgb) because
// the forms' own copies are compared with them.
#include <QFont>
#include <QRgb>
#include <QString>

// Operation dialogs.

// Dialog background, bottom bar and most orange banner frames.
constexpr const char GREY_BAR_STYLE[] =
    "background-color: rgb(220, 220, 220);";

// Page frames and the labels on them.
constexpr const char WHITE_PAGE_STYLE[] =
    "background-color: rgb(255, 255, 255);";

// The green head frame; the banner frame of some orange forms.
constexpr const char GREY_HEAD_FRAME_STYLE[] =
    "\n"
    "QFrame {\n"
    "background-color: rgb(220, 220, 220);\n"
    "border-top-left-radius: 4px;\n"
    "border-top-right-radius: 4px;\n"
    "border: none;\n"
    "}\n"
    "\n"
    "QLabel { border-style: none }\n";

// The green picture strip of the operation dialogs.
constexpr const char OPERATION_WALLPAPER_STYLE[] =
    "background-image: url(:/images/images/operationdialogicon/wallpaper.png);";

constexpr const char GREEN_OK_BUTTON_STYLE[] =
    "QPushButton{\n"
    "border-radius: 5px;\n"
    " \n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(24, 194, 0);\n"
    "color: white;\n"
    "background-color: rgb(24, 194, 0);\n"
    "}\n"
    "\n"
    "QPushButton:hover{\n"
    "border-radius: 5px;\n"
    " \n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(30, 246, 0);\n"
    "color: white;\n"
    "background-color:rgb(30, 246, 0);\n"
    "}\n"
    "\n"
    "QPushButton:pressed {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(20, 161, 0);\n"
    "color: white;\n"
    "background-color:  rgb(20, 161, 0);\n"
    "}\n"
    "\n";

constexpr const char GREEN_CANCEL_BUTTON_STYLE[] =
    "QPushButton{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(24, 194, 0);\n"
    "color:  rgb(24, 194, 0);\n"
    "background-color: rgb(220, 220, 220);\n"
    "}\n"
    "\n"
    "QPushButton:hover{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(30, 246, 0);\n"
    "color: rgb(30, 246, 0);\n"
    "}\n"
    "\n"
    "QPushButton:pressed {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(20, 161, 0);\n"
    "color: rgb(20, 161, 0);\n"
    "}\n"
    "\n";

// The orange gradient strip.
constexpr const char ORANGE_BANNER_STYLE[] =
    "QFrame\n"
    "{\n"
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(241, 86, 34, 255), stop:1 rgba(255, 255, 255, 0));\n"
    "}";

constexpr const char ORANGE_OK_BUTTON_STYLE[] =
    "QPushButton{\n"
    "border-radius: 5px;\n"
    " \n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(241, 86, 34, 255);\n"
    "color: white;\n"
    "background-color: rgb(241, 86, 34, 255);\n"
    "}\n"
    "\n"
    "QPushButton:hover{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(255, 107, 39);\n"
    "color: white;\n"
    "background-color:rgb(255, 107, 39);\n"
    "}\n"
    "\n"
    "QPushButton:pressed {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(215, 67, 0);\n"
    "color: white;\n"
    "background-color:  rgb(215, 67, 0);\n"
    "}\n"
    "\n"
    "QPushButton:disabled {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(151, 41, 4);\n"
    "color: white;\n"
    "background-color:   rgb(151, 41, 4);\n"
    "}\n";

constexpr const char ORANGE_CANCEL_BUTTON_STYLE[] =
    "QPushButton{\n"
    "border-radius: 5px;\n"
    " \n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(241, 86, 34, 255);\n"
    "color: rgb(241, 86, 34, 255);\n"
    "background-color: rgb(220, 220, 220);\n"
    "}\n"
    "\n"
    "QPushButton:hover{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(255, 107, 39);\n"
    "color: rgb(255, 107, 39);\n"
    "}\n"
    "\n"
    "QPushButton:pressed {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(215, 67, 0);\n"
    "color: rgb(215, 67, 0);\n"
    "}\n"
    "\n";

// The heading, the "Selected Drive" label and the caution labels of the operation dialogs.
constexpr const char DIALOG_TITLE_FONT_FAMILY[] = "Segoe UI Semibold";
constexpr int DIALOG_TITLE_FONT_POINT_SIZE = 12;
constexpr int DIALOG_TITLE_FONT_WEIGHT = 50; // QFont::Normal
QFont dialog_Title_Font();

// Detail pages.

// The scroll area of every detail page.
constexpr const char DETAIL_SCROLL_BAR_STYLE[] =
    "QScrollBar:vertical\n"
    "{\n"
    "border: 1px solid #999999;\n"
    "background:white;\n"
    "width:10px;    \n"
    "margin: 0px 0px 0px 0px;\n"
    "}\n"
    "QScrollBar::handle:vertical \n"
    "{\n"
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0,\n"
    "stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));\n"
    "border: 0px solid red;\n"
    "border-radius: 3px;\n"
    "min-height: 0px;\n"
    "}\n"
    "QScrollBar::add-line:vertical\n"
    "{\n"
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0,\n"
    "stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));\n"
    "height: 0px;\n"
    "subcontrol-position: bottom;\n"
    "subcontrol-origin: margin;\n"
    "}\n"
    "QScrollBar::sub-line:vertical\n"
    "{\n"
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0,\n"
    "stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));\n"
    "height: 0 px;\n"
    "subcontrol-position: top;\n"
    "subcontrol-origin: margin;\n"
    "}";

// Caption labels of the detail pages (a row's name, in grey).
constexpr const char DETAIL_CAPTION_STYLE[] =
    "color: rgb(0,0,0,50%);\n";

// Value labels and section headings of the detail pages.
constexpr const char DETAIL_VALUE_STYLE[] =
    "color: rgb(0,0,0);\n"
    "background-color: rgb(0, 0, 0,0%);";

// The page widget of the NVMe and SAS Detail pages.
constexpr const char TRANSPARENT_PAGE_STYLE[] =
    "background-color: rgba( 255, 255, 255, 0% );";

// The horizontal line between the identity rows and the driver rows.
constexpr const char SEPARATOR_LINE_STYLE[] =
    "background-color: rgb(0, 0, 0,10%);";

// Theme colours, named COLOUR_ (THEME_GREEN and THEME_ORANGE are the configuration's theme values).
// The green theme styles with 0, the orange one with every other theme value.
constexpr QRgb COLOUR_GREEN = qRgb(24, 194, 0);
constexpr QRgb COLOUR_GREEN_HOVER = qRgb(30, 246, 0);
constexpr QRgb COLOUR_GREEN_PRESSED = qRgb(20, 161, 0);
constexpr QRgb COLOUR_GREEN_DISABLED = qRgb(9, 79, 0);
constexpr QRgb COLOUR_ORANGE_OUTLINE = qRgb(255, 80, 0); // outlined buttons
constexpr QRgb COLOUR_ORANGE_FILL = qRgb(241, 86, 34);   // filled buttons, tile row buttons, progress bars
constexpr QRgb COLOUR_ORANGE_HOVER = qRgb(255, 107, 39);
constexpr QRgb COLOUR_ORANGE_PRESSED = qRgb(215, 67, 0);
constexpr QRgb COLOUR_ORANGE_DISABLED = qRgb(151, 41, 4);
constexpr QRgb COLOUR_GREY_STRIP = qRgb(220, 220, 220);
constexpr QRgb TILE_BACKGROUND = qRgb(0, 0, 0);
constexpr QRgb TILE_TEXT = qRgb(255, 255, 255);
constexpr QRgb TILE_SEPARATOR = qRgb(70, 70, 70);

// A colour as a sheet writes it: "rgb(24, 194, 0)".
QString rgb_Text(QRgb colour);
