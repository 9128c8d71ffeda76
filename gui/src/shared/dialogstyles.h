#pragma once
// The close button of the about box and the event viewer, by theme: filled green, or outlined
// orange on a transparent ground.
#include <QString>

constexpr const char ORANGE_OUTLINE_BUTTON_STYLE[] = "QPushButton{\n"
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

// The disabled rule that the green OK button of the manage-logs form adds to the green OK style.
constexpr const char GREEN_DISABLED_BUTTON_RULE[] = "QPushButton:disabled {\n"
                                                    "border-radius: 5px;\n"
                                                    "border-style: solid;\n"
                                                    "border-width: 2px;\n"
                                                    "border-color: rgb(9, 79, 0);\n"
                                                    "color: white;\n"
                                                    "background-color: rgb(9, 79, 0);\n"
                                                    "}\n";

// Green (0) fills the button, every other theme outlines it in orange.
QString close_Button_Style(int theme);
// The settings dialog's Apply and Cancel: green filled and green outlined on grey, or both
// outlined in orange.
QString settings_Apply_Style(int theme);
QString settings_Cancel_Style(int theme);
