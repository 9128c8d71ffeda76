#pragma once
// A page's operation buttons: each gets a fixed id in one of two button groups, a click becomes
// operationButtonClicked (start an operation) or operationMenuClicked (open a menu) with that id,
// and the buttons are enabled for the current selection of drives.
#include "pagebuttons.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <vector>

class QButtonGroup;
class QPushButton;

class OperationWidgetStrategyBase : public QObject
{
    Q_OBJECT

  public:
    OperationWidgetStrategyBase();
    ~OperationWidgetStrategyBase() override;

    // Takes the page's buttons (the base does nothing).
    virtual void setupUIElements(QVector<QPushButton*>& pageButtons);
    // Enables the buttons for a selection count (the base does nothing).
    virtual void updateSelectedDriveCount(int selectCount);

  signals:
    void operationButtonClicked(int buttonIndex);
    void operationMenuClicked(int buttonIndex);

  public slots:
    void operationButtonClickedSlot(int buttonIndex);
    void operationMenuClickedSlot(int buttonIndex);

  protected:
    // Takes the page's buttons and puts each into its group with its id, as the page's list in
    // pagebuttons.h gives them.
    void setupButtons(QVector<QPushButton*>& pageButtons, const std::vector<PageButton>& layout);
    // For one selected drive a button is enabled when the drive supports one of its operations.
    void enableButtons(int selectCount);

  private:
    QSharedPointer<QButtonGroup> makeGroup(bool menus);

  protected:
    QSharedPointer<QButtonGroup> operationButtonGroup;
    QSharedPointer<QButtonGroup> menuButtonGroup;
    QVector<QPushButton*> buttons;

  private:
    std::vector<PageButton> layout_;
};
