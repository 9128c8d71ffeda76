/*
 * Lets the user pick a language from a filled list and reports the locale behind the clicked
 * button.
 */
#include "languagesettingsw.h"

#include "shared/languagelist.h"

#include "drevconfig.h"

LanguageSettingsW::LanguageSettingsW(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    languageGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    // idClicked follows clicks and not setChecked(), so checking a button from code reports no
    // choice.
    connect(languageGroup_.data(), &QButtonGroup::idClicked, this, &LanguageSettingsW::languageSelectedSlot);
    fill_Language_List(languageListTW, languageGroup_.data(), QString::fromStdString(DrevConfig::getLanguage()));
}

void LanguageSettingsW::languageSelectedSlot(int id)
{
    const QString locale = language_List_Locale(languageGroup_.data(), id);
    // An id without a locale is dropped silently.
    if (!locale.isEmpty())
    {
        emit selectLanguage(locale.toUtf8().toStdString());
    }
}
