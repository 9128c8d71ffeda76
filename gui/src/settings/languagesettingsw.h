#pragma once
// The Language page of the settings dialog: one radio button per embedded translation, labelled in
// its own language, the configured one checked. It reports the user's choice; it stores nothing.
#include "ui_languagesettingsw.h"
#include "utils/stringmetatype.h"

#include <QButtonGroup>
#include <QSharedPointer>
#include <QWidget>

#include <string>

class LanguageSettingsW : public QWidget, private Ui::LanguageSettingsW
{
    Q_OBJECT
  public:
    explicit LanguageSettingsW(QWidget* parent);
    ~LanguageSettingsW() override = default;

  signals:
    void selectLanguage(std::string language);

  protected slots:
    void languageSelectedSlot(int id);

  private:
    QSharedPointer<QButtonGroup> languageGroup_;
};
