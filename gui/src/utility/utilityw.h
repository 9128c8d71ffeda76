#pragma once
// The Utilities page: Tool Update, Create Bootable, the partition tool's download page and Manage Logs,
// one card each. The form is the same in both themes; the theme picks the manage-logs dialog.
#include "drevconfig.h"
#include "ui_utilityw.h"

#include <QButtonGroup>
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
    ~UtilityW() override;

  public slots:
    void operationButtonClickedSlot(int buttonIndex);
    void checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription);

  private:
    ThemeType theme_;
    bool updateCheckRunning_;
    CheckForUpdate* updateCheck_;
    QSharedPointer<QButtonGroup> buttonGroup_;
};
