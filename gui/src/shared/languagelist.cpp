/*
 * Builds the language table from the embedded .qm files and reads a choice back by button id. The
 * two functions share one convention: the id is the row, and the locale sits in the button's
 * "What's This" text.
 */
#include "languagelist.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>

#include <algorithm>

namespace
{
const char TRANSLATIONS_FOLDER[] = ":/translations";
constexpr int MINIMUM_COLUMN_WIDTH = 80;
constexpr int ROW_HEIGHT = 20;

// A translation names its language as its text for "English" in this context; one without such
// an entry gives an empty name.
QString own_Name(const QString& locale, const QString& folder)
{
    // Loaded but never installed, so reading a name leaves the program's current language as it
    // is.
    QTranslator catalogue;
    if (!catalogue.load(locale, folder))
        return QString();
    return catalogue.translate("LanguageSettingsW", "English");
}
} // namespace

void fill_Language_List(QTableWidget* table, QButtonGroup* group, const QString& checkedLocale)
{
    const QDir folder(QString::fromLatin1(TRANSLATIONS_FOLDER));
    const QStringList files =
        folder.entryList(QStringList() << QStringLiteral("*.qm"), QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The rows must exist before the loop sets cell widgets in them.
    table->setRowCount(files.size());
    int widest = MINIMUM_COLUMN_WIDTH;
    for (int row = 0; row < files.size(); ++row)
    {
        // Cuts at the last dot: "pt_BR.qm" gives "pt_BR".
        const QString locale = files.at(row).left(files.at(row).lastIndexOf(QLatin1Char('.')));
        auto* cell = new QWidget();
        auto* layout = new QHBoxLayout(cell);
        layout->setAlignment(Qt::AlignLeft);
        layout->setContentsMargins(5, 0, 0, 0);
        auto* button = new QRadioButton(own_Name(locale, folder.path()), cell);
        button->setWhatsThis(locale);
        button->setChecked(locale == checkedLocale);
        group->addButton(button, row);
        layout->addWidget(button);
        // The table takes ownership of the cell, and the cell owns its layout and button.
        table->setCellWidget(row, 0, cell);
        widest = std::max(widest, cell->sizeHint().width());
    }
    table->setMinimumHeight(ROW_HEIGHT * files.size());
    // 80 pixels cut the longer names ("português", "Tiếng Việt") in most fonts.
    table->setColumnWidth(0, std::min(widest, table->width()));
}

QString language_List_Locale(const QButtonGroup* group, int id)
{
    const QAbstractButton* button = group->button(id);
    return button != nullptr ? button->whatsThis() : QString();
}
