#pragma once
// The Theme page of the settings dialog: the green and the orange preview with a radio button
// under each. It reports the user's choice; it stores nothing.
#include "drevconfig.h"
#include "ui_themesettingsw.h"

#include <QButtonGroup>
#include <QSharedPointer>
#include <QWidget>

class ThemeSettingsW : public QWidget, private Ui::ThemeSettingsW
{
    Q_OBJECT
  public:
    explicit ThemeSettingsW(QWidget* parent);
    ~ThemeSettingsW() override = default;

  signals:
    void selectTheme(ThemeType theme);

  protected slots:
    void themeSelectedSlot(int id);

  private:
    QSharedPointer<QButtonGroup> themeGroup_;
};
