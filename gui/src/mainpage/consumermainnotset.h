#pragma once
// The first-run wizard: language, theme (only when theme switching is allowed) and the licence
// agreement. Nothing is stored before Submit; Submit stores language and theme and hands over to
// the main window, which builds the chosen main page.
#include "drevconfig.h"
#include "ui_consumermainnotset.h"

#include <QButtonGroup>
#include <QSharedPointer>
#include <QWidget>

#include <string>

class ConsumerMainNotSet : public QWidget, private Ui::ConsumerMainNotSet
{
    Q_OBJECT
  public:
    explicit ConsumerMainNotSet(QWidget* parent);
    ~ConsumerMainNotSet() override;

    // Fills the licence text box with the chosen language's licence page.
    void populatedTranslatedLicense();

  signals:
    void switchTheme(ThemeType theme);
    void processToolUpdate();

  public slots:
    void themeSelected(int id);
    void languageSelectedSlot(int id);
    void pageNavigationSlot(int id);
    void acceptLicenseSlot(int state);

  private:
    void submit();

    std::string language_;
    ThemeType theme_;
    QSharedPointer<QButtonGroup> themeButtons_;
    QSharedPointer<QButtonGroup> languageButtons_;
    QSharedPointer<QButtonGroup> navigationButtons_;
};
