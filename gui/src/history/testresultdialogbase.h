#pragma once
// The logic of the test result dialog: one drive's picture, number, name, health and free space
// over the operation events the event log holds for it, newest first. A snapshot taken once.
#include "deviceinformation.h"
#include "drevconfig.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TestResultDialogBase : public QDialog
{
    Q_OBJECT
  public:
    ~TestResultDialogBase() override = default;

  protected:
    TestResultDialogBase(int theme, const DeviceInformation& drive, QWidget* parent);
    void setUIElements(QLabel* driveNumber, QLabel* driveName, QLabel* status, QLabel* picture, QTableWidget* events,
                       QPushButton* closeButton, QLabel* freeSpace);

    int theme_;
    DeviceInformation drive_;
    QLabel* driveNumberL_ = nullptr;
    QLabel* driveNameL_ = nullptr;
    QLabel* freeSpaceL_ = nullptr;
    QLabel* statusL_ = nullptr;
    QLabel* pictureL_ = nullptr;
    QTableWidget* eventTW_ = nullptr;

  private:
    void listDriveEvents();
};
