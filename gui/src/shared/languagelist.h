#pragma once
// The list of languages as the first-run wizard and the settings dialog show it: one radio button
// per translation embedded in the program, each named in its own language whatever the current
// one, the locale code kept on the button.
#include <QString>

class QButtonGroup;
class QTableWidget;

// Fills column 0 of the table, one row of 20 pixels per translation in file-name order, and adds
// each button to the group with its row as id; the button of checkedLocale is checked. The column
// is at least 80 pixels and widens to the longest name, never beyond the table.
void fill_Language_List(QTableWidget* table, QButtonGroup* group, const QString& checkedLocale);

// The locale code of the group's button with that id; empty when the group has none.
QString language_List_Locale(const QButtonGroup* group, int id);
