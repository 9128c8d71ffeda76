#pragma once
// The themed main page: the header with the title-bar buttons and menu, and the Health, Advanced,
// Erase and Utility tabs. The green and orange classes add only their form; the logic is here.
#include "deferreddeletehold.h"
#include "drevconfig.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QSharedPointer>
#include <QTabWidget>
#include <QWidget>

class QAction;
class QShowEvent;
class OperationWidgetBase;
class UtilityW;
class SettingsD;
class EventD;
class AboutD;

class ConsumerMain : public QWidget
{
    Q_OBJECT
  public:
    ConsumerMain(ThemeType theme, bool firstShow, QWidget* parent);
    ~ConsumerMain() override;

    // After every drive discovery but the first: the current operation tab rebuilds its tiles.
    void refreshDeviceList();

  signals:
    void processToolUpdate();

  public slots:
    void mainPageButtonClicked(int id);
    void etcActionTriggeredSlot(QAction* action);

  protected:
    void setUIElements(QPushButton* closeButton, QPushButton* minimiseButton, QPushButton* menuButton,
                       QTabWidget* tabWidget);
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QWidget* mainWindow();
    void closeMainWindow();
    void openMenu();
    void openHelp();

    ThemeType theme_;
    bool firstShow_;
    QTabWidget* menuTW_ = nullptr;
    QSharedPointer<QButtonGroup> titleButtons_;
    QSharedPointer<OperationWidgetBase> healthPage_;
    QSharedPointer<OperationWidgetBase> advancedPage_;
    QSharedPointer<OperationWidgetBase> erasePage_;
    QSharedPointer<UtilityW> utilityPage_;
    // Only meaningful during the dialog's modal run: each deletes itself when closed.
    SettingsD* settingsDialog_ = nullptr;
    EventD* eventDialog_ = nullptr;
    AboutD* aboutDialog_ = nullptr;
    DeferredDeleteHold deletionHold_{this};
};
