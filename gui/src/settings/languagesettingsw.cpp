#include "languagesettingsw.h"

#include "drevconfig.h"

#include <QDir>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTranslator>

#include <algorithm>

namespace
{
const char TRANSLATIONS[] = ":/translations";
constexpr int ROW_HEIGHT = 20;
} // namespace

LanguageSettingsW::LanguageSettingsW(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    languageListTW->setColumnWidth(0, 80);
    languageListTW->setRowCount(20);
    languageListTW->setMinimumHeight(400);

    languageGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    connect(languageGroup_.data(), &QButtonGroup::idClicked, this, &LanguageSettingsW::languageSelectedSlot);

    const QString configured = QString::fromStdString(DrevConfig::getLanguage());
    const QStringList catalogues = QDir(QLatin1String(TRANSLATIONS)).entryList({QStringLiteral("*.qm")});
    int row = 0;
    for (const QString& file : catalogues)
    {
        const QString locale = file.left(file.lastIndexOf(QLatin1Char('.')));
        // Each language is named in its own words, whatever the current language.
        QTranslator catalogue;
        QString label;
        if (catalogue.load(file, QLatin1String(TRANSLATIONS)))
        {
            label = catalogue.translate("LanguageSettingsW", "English");
        }
        auto* cell = new QWidget();
        auto* choice = new QRadioButton(label, cell);
        choice->setWhatsThis(locale);
        if (locale == configured)
        {
            choice->setChecked(true);
        }
        languageGroup_->addButton(choice, row);
        auto* layout = new QHBoxLayout(cell);
        layout->addWidget(choice);
        layout->setAlignment(Qt::AlignLeft);
        layout->setContentsMargins(5, 0, 0, 0);
        languageListTW->setCellWidget(row, 0, cell);
        ++row;
    }
    languageListTW->setRowCount(row);
    languageListTW->setMinimumHeight(ROW_HEIGHT * row);
    // 80 pixels cut the longer names ("português", "Tiếng Việt") in most fonts: widen to the widest.
    int widest = languageListTW->columnWidth(0);
    for (int r = 0; r < row; ++r)
    {
        widest = std::max(widest, languageListTW->cellWidget(r, 0)->sizeHint().width());
    }
    languageListTW->setColumnWidth(0, widest);
}

void LanguageSettingsW::languageSelectedSlot(int id)
{
    if (QAbstractButton* choice = languageGroup_->button(id))
    {
        emit selectLanguage(choice->whatsThis().toUtf8().toStdString());
    }
}
