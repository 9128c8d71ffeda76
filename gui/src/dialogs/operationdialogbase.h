#pragma once
// What every operation dialog shares: a frameless top-level window that deletes itself on close,
// the list of the drives the operation will run on, and OK / Cancel wiring. OK goes through the
// virtual acceptSlot so a parameter dialog can check and store its entry before it accepts.
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class OperationDialogBase : public QDialog
{
    Q_OBJECT

  public:
    explicit OperationDialogBase(QWidget* parent = nullptr);
    ~OperationDialogBase() override;

    // Appends one black row per drive text, in the order given.
    void setDriveList(std::vector<std::string>& drives);

  protected:
    void setupUIElements(QListWidget* driveList, QPushButton* okButton, QPushButton* cancelButton);

  protected slots:
    virtual void acceptSlot();

  private:
    QListWidget* driveList_ = nullptr; // owned by the form
};

// Fills a drive list as both the operation dialogs and the refusal notice show it: black rows
// appended after those already there.
void append_Drive_Row(QListWidget* list, const QString& text);

// The drive lists only inform: no row can be selected, focused or highlighted, so that every listed
// drive looks alike and none reads as the one chosen.
void make_Informative_List(QListWidget* list);
