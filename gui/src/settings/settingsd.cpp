/*
 * Collects choices from the settings pages and writes them to the configuration store only on
 * Apply. Each page's signal updates pending members, which start with the values in force, so an
 * untouched page still has something valid to apply. applyChangesSlot then handles the tab in
 * front: it stores the value, warns if saving failed, closes the dialog and emits any change
 * signal, in that order.
 */
#include "settingsd.h"

#include "shared/dialogstyles.h"

#include <QMessageBox>

namespace
{
// These serve both as insertion positions and as the cases of applyChangesSlot, so the two must
// stay in step.
enum SettingsTab
{
    LANGUAGE_TAB = 0,
    EVENTS_TAB = 1,
    THEME_TAB = 2,
};
} // namespace

// The theme comes from the argument, the other pending values from the store.
SettingsD::SettingsD(ThemeType theme, QWidget* parent)
    : QDialog(parent), pendingLanguage_(DrevConfig::getLanguage()), pendingTheme_(theme),
      pendingEventPoll_(DrevConfig::getEventPolling()), pendingSmartPoll_(DrevConfig::getSMARTPolling()),
      pendingEventPollInterval_(DrevConfig::getEventPollingInterval()),
      pendingSmartPollInterval_(DrevConfig::getSMARTPollingInterval())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    applyPB->setStyleSheet(settings_Apply_Style(theme));
    cancelPB->setStyleSheet(settings_Cancel_Style(theme));
    connect(applyPB, &QPushButton::clicked, this, &SettingsD::applyChangesSlot);
    connect(cancelPB, &QPushButton::clicked, this, &QWidget::close);
    connect(exitPB, &QPushButton::clicked, this, &QWidget::close);

    // The page has both a shared pointer and a Qt parent. The members are destroyed before the
    // QObject base deletes its children, and a deleted page leaves its parent, so it is deleted
    // once.
    languagePage_ = QSharedPointer<LanguageSettingsW>(new LanguageSettingsW(this));
    settingsTW->insertTab(LANGUAGE_TAB, languagePage_.data(), tr("Language"));
    eventsPage_ = QSharedPointer<EventSettingsW>(new EventSettingsW(this));
    settingsTW->insertTab(EVENTS_TAB, eventsPage_.data(), tr("Events"));
    // With theme switching disabled, themePage_ stays null and the tab is absent, so check it
    // before use.
    if (DrevConfig::getDisableSwitchTheme() == 0)
    {
        themePage_ = QSharedPointer<ThemeSettingsW>(new ThemeSettingsW(this));
        settingsTW->insertTab(THEME_TAB, themePage_.data(), tr("Theme"));
        connect(themePage_.data(), &ThemeSettingsW::selectTheme, this, &SettingsD::selectThemeSlot);
    }
    connect(languagePage_.data(), &LanguageSettingsW::selectLanguage, this, &SettingsD::selectLanguageSlot);
    connect(eventsPage_.data(), &EventSettingsW::selectSmartPollSettings, this,
            &SettingsD::selectSmartPollSettingsSlot);
    connect(eventsPage_.data(), &EventSettingsW::selectEventPollSettings, this,
            &SettingsD::selectEventPollSettingsSlot);
}

void SettingsD::selectLanguageSlot(std::string language)
{
    pendingLanguage_ = std::move(language);
}

void SettingsD::selectThemeSlot(ThemeType theme)
{
    pendingTheme_ = theme;
}

// Switch and interval arrive together and are kept together, so Apply never pairs a new switch
// with an old interval.
void SettingsD::selectSmartPollSettingsSlot(uint8_t smartPoll, uint8_t smartPollInterval)
{
    pendingSmartPoll_ = smartPoll;
    pendingSmartPollInterval_ = smartPollInterval;
}

void SettingsD::selectEventPollSettingsSlot(uint8_t eventPoll, uint8_t eventPollInterval)
{
    pendingEventPoll_ = eventPoll;
    pendingEventPollInterval_ = eventPollInterval;
}

void SettingsD::showNotice(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Drevane"), text, QMessageBox::Ok, this);
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    box.exec();
}

// The store keeps an unsaved value in memory, so the choice still holds until the program ends.
void SettingsD::warnIfNotSaved(bool saved)
{
    if (saved)
    {
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Drevane"),
                    tr("The setting could not be saved. It holds until the program is closed."), QMessageBox::Ok, this);
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    box.exec();
}

// Choices pending on the other tabs are lost when accept() closes the dialog: picking orange and
// then applying on the Events tab stores only the polling.
void SettingsD::applyChangesSlot()
{
    switch (settingsTW->currentIndex())
    {
    case LANGUAGE_TAB:
        if (DrevConfig::getLanguage() == pendingLanguage_)
        {
            showNotice(tr("Language is already selected."));
            // Returning here keeps the dialog open for another choice.
            return;
        }
        // Warned over the open dialog, which accept() would hand to deletion.
        warnIfNotSaved(DrevConfig::setLanguage(pendingLanguage_));
        accept();
        // Deletion on close is deferred to the event loop, so the member can still be read after
        // accept().
        emit switchLanguage(pendingLanguage_);
        break;
    case EVENTS_TAB:
        // Both polling pairs are written even if only one changed, with no check for equal values
        // and no signal afterwards.
        warnIfNotSaved(DrevConfig::setPollingSettings(pendingEventPoll_, pendingSmartPoll_, pendingEventPollInterval_,
                                                      pendingSmartPollInterval_));
        accept();
        break;
    case THEME_TAB:
        if (DrevConfig::getTheme() == pendingTheme_)
        {
            showNotice(tr("Theme is already selected."));
            return;
        }
        warnIfNotSaved(DrevConfig::setTheme(pendingTheme_, DrevConfig::getDisableSwitchTheme() != 0));
        accept();
        emit switchTheme(pendingTheme_);
        break;
    default:
        break;
    }
}
