#pragma once
// The logic of the manage-logs dialog: export the event log and the SMART attribute log as CSV
// files into a chosen folder, or delete them, and say what came of it.
#include "utils/eventinfo.h"

#include <QButtonGroup>
#include <QDialog>
#include <QSharedPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ManageLogDialogBase : public QDialog
{
    Q_OBJECT
  public:
    ~ManageLogDialogBase() override = default;

  protected:
    explicit ManageLogDialogBase(QWidget* parent);
    void setupUIElements(QPushButton* ok, QPushButton* cancel, QPushButton* browse, QLabel* directoryHeading,
                         QLabel* directoryLabel, QLineEdit* directoryField, QLabel* result, QRadioButton* exportChoice,
                         QRadioButton* clearChoice, QRadioButton* smartChoice, QRadioButton* eventChoice,
                         QRadioButton* allChoice);
    void processManageLog();

  protected slots:
    void operationTypeButtonSlot(int id);
    void logTypeButtonSlot(int id);
    void actionTypeButtonSlot(int id);

  private:
    void exportToChosenFolder();
    void showInvalidFolder();

    int operationType_ = 1; // 1 export, 2 clear
    ManageLogSelectedLogType selectedLogType_ = MANAGE_LOG_ALL;
    QString eventCsvPath_;
    QString smartCsvPath_;
    QPushButton* okPB_ = nullptr;
    QPushButton* browsePB_ = nullptr;
    QLabel* directoryTXT_ = nullptr;
    QLabel* pathTXT_ = nullptr;
    QLineEdit* logPathLE_ = nullptr;
    QLabel* resultTXT_ = nullptr;
    QSharedPointer<QButtonGroup> operationGroup_;
    QSharedPointer<QButtonGroup> logTypeGroup_;
    QSharedPointer<QButtonGroup> actionGroup_;
};
