#pragma once
// The Utilities page: Tool Update, Create Bootable, the partition tool's download page and Manage Logs,
// one card each. The form is the same in both themes; the theme picks the manage-logs dialog.
#include "drevconfig.h"
#include "ui_utilityw.h"

#include <QButtonGroup>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <cstdint>
#include <string>

class CheckForUpdate;

class UtilityW : public QWidget, private Ui::UtilityW
{
    Q_OBJECT

  public:
    UtilityW(ThemeType theme, QWidget* parent);
    // Stops a running release check and waits for its thread, so that no result box follows.
    ~UtilityW() override;

  public slots:
    void operationButtonClickedSlot(int buttonIndex);
    void checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription);

  private:
    void startUpdateCheck();
    void showBootableNotice();
    void openManageLogs();

    ThemeType theme_;
    bool updateCheckRunning_;
    QPointer<CheckForUpdate> updateCheck_; // meaningful only while updateCheckRunning_ is set
    QSharedPointer<QButtonGroup> buttonGroup_;
};
