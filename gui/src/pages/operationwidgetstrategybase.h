#pragma once
// A page's operation buttons: each gets a fixed id in one of two button groups, a click becomes
// operationButtonClicked (start an operation) or operationMenuClicked (open a menu) with that id,
// and the buttons are enabled for the current selection of drives.
#include "utils/constants.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <initializer_list>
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
    // One button of the page (its position in the list) and the codes that enable it for a
    // single selected drive.
    struct ButtonRule
    {
        int position;
        std::vector<OperationCode> codes;
    };
    // Each position goes into a group with the id of the same index in its id list.
    void groupButtons(const std::vector<int>& operationPositions, const std::vector<int>& operationIds,
                      const std::vector<int>& menuPositions, const std::vector<int>& menuIds);
    template <typename Slot>
    QSharedPointer<QButtonGroup> makeGroup(const std::vector<int>& positions, const std::vector<int>& ids, Slot slot);
    void enableButtons(int selectCount, const std::vector<ButtonRule>& rules);

    QSharedPointer<QButtonGroup> operationButtonGroup;
    QSharedPointer<QButtonGroup> menuButtonGroup;
    QVector<QPushButton*> buttons;
};
