#pragma once
// The close button of the about box and the event viewer, by theme: filled green, or outlined
// orange on a transparent ground.
#include <QString>

constexpr const char ORANGE_OUTLINE_BUTTON_STYLE[] =
    "QPushButton{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(255, 80, 0);\n"
    "color: rgb(255, 80, 0);\n"
    "background-color: rgba(0, 0, 0, 0);\n"
    "}\n"
    "\n"
    "QPushButton:hover{\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(255, 107, 39);\n"
    "color: rgb(255, 107, 39);\n"
    "background-color: rgba(0, 0, 0, 0);\n"
    "}\n"
    "\n"
    "QPushButton:pressed {\n"
    "border-radius: 5px;\n"
    "border-style: solid;\n"
    "border-width: 2px;\n"
    "border-color: rgb(215, 67, 0);\n"
    "color: rgb(215, 67, 0);\n"
    "background-color: rgba(0, 0, 0, 0);\n"
    "}\n"
    "\n";

// Kept apart from the configuration store's header, whose theme names clash with the colour names.
// Green (0) fills the button, every other theme outlines it in orange.
QString close_Button_Style(int theme);
