#include "operationwidgetstrategybase.h"

#include "uimodel.h"

#include <QButtonGroup>
#include <QPushButton>

#include <algorithm>

OperationWidgetStrategyBase::OperationWidgetStrategyBase() = default;

OperationWidgetStrategyBase::~OperationWidgetStrategyBase() = default;

void OperationWidgetStrategyBase::setupUIElements(QVector<QPushButton*>& /*pageButtons*/) {}

void OperationWidgetStrategyBase::updateSelectedDriveCount(int /*selectCount*/) {}

void OperationWidgetStrategyBase::operationButtonClickedSlot(int buttonIndex)
{
    emit operationButtonClicked(buttonIndex);
}

void OperationWidgetStrategyBase::operationMenuClickedSlot(int buttonIndex)
{
    emit operationMenuClicked(buttonIndex);
}

template <typename Slot>
QSharedPointer<QButtonGroup> OperationWidgetStrategyBase::makeGroup(const std::vector<int>& positions,
                                                                    const std::vector<int>& ids, Slot slot)
{
    QSharedPointer<QButtonGroup> group;
    if (positions.empty())
        return group;
    group.reset(new QButtonGroup(this));
    for (size_t i = 0; i < positions.size(); ++i)
        group->addButton(buttons.at(positions[i]), ids[i]);
    connect(group.data(), &QButtonGroup::idClicked, this, slot);
    return group;
}

void OperationWidgetStrategyBase::groupButtons(const std::vector<int>& operationPositions,
                                               const std::vector<int>& operationIds,
                                               const std::vector<int>& menuPositions, const std::vector<int>& menuIds)
{
    operationButtonGroup =
        makeGroup(operationPositions, operationIds, &OperationWidgetStrategyBase::operationButtonClickedSlot);
    menuButtonGroup = makeGroup(menuPositions, menuIds, &OperationWidgetStrategyBase::operationMenuClickedSlot);
}

void OperationWidgetStrategyBase::enableButtons(int selectCount, const std::vector<ButtonRule>& rules)
{
    if (selectCount != 1)
    {
        // Several drives: each is checked when an operation is chosen.
        for (QPushButton* button : buttons)
            button->setEnabled(selectCount != 0);
        return;
    }
    std::vector<OperationCode> supported;
    UIModel::getSupportedOperationList(supported);
    for (const ButtonRule& rule : rules)
    {
        const bool any = std::any_of(rule.codes.begin(), rule.codes.end(), [&](OperationCode code) {
            return std::find(supported.begin(), supported.end(), code) != supported.end();
        });
        buttons.at(rule.position)->setEnabled(any);
    }
}
