#pragma once
// The settings dialog: the language, the polling of the drives and the theme, one tab each. Apply
// stores the current tab's choice alone, then tells the main window of a language or theme change.
#include "drevconfig.h"
#include "eventsettingsw.h"
#include "languagesettingsw.h"
#include "themesettingsw.h"
#include "ui_settingsd.h"

#include <QDialog>
#include <QSharedPointer>

#include <cstdint>
#include <string>

class SettingsD : public QDialog, private Ui::SettingsD
{
    Q_OBJECT
  public:
    SettingsD(ThemeType theme, QWidget* parent);
    ~SettingsD() override = default;

  signals:
    void switchTheme(ThemeType theme);
    void switchLanguage(std::string language);

  protected slots:
    void selectLanguageSlot(std::string language);
    void selectThemeSlot(ThemeType theme);
    void selectSmartPollSettingsSlot(uint8_t smartPoll, uint8_t smartPollInterval);
    void selectEventPollSettingsSlot(uint8_t eventPoll, uint8_t eventPollInterval);
    void applyChangesSlot();

  private:
    void showNotice(const QString& text);
    void warnIfNotSaved(bool saved);

    std::string pendingLanguage_;
    ThemeType pendingTheme_;
    uint8_t pendingEventPoll_;
    uint8_t pendingSmartPoll_;
    uint8_t pendingEventPollInterval_;
    uint8_t pendingSmartPollInterval_;
    QSharedPointer<LanguageSettingsW> languagePage_;
    QSharedPointer<ThemeSettingsW> themePage_;
    QSharedPointer<EventSettingsW> eventsPage_;
};
