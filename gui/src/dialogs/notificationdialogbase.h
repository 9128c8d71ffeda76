#pragma once
// The refusal notice: lists each drive the chosen operation was refused for, with the reason.
#include <QDialog>

#include <map>
#include <string>

class QListWidget;
class QPushButton;

class NotificationDialogBase : public QDialog
{
    Q_OBJECT

  public:
    explicit NotificationDialogBase(QWidget* parent = nullptr);
    ~NotificationDialogBase() override;

    // One row per refused drive, in the map's order: the drives are keyed by their OS names and
    // shown by their texts (a key the GUI model does not know is shown as it is).
    void setDriveList(std::map<std::string, int>& refusals);

    // The row the notice shows for one refused drive.
    static QString refusal_Row(const QString& drive, int failureCode);

  protected:
    void setupUIElements(QListWidget* driveList, QPushButton* okButton);

  private:
    QListWidget* driveList_ = nullptr; // owned by the form
};
