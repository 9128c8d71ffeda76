/*
 * Ties a page's buttons to the ids in its layout list and turns their clicks into signals that
 * carry those ids. Buttons and layout entries are paired by position, both when the groups are
 * built and when buttons are enabled, so setupButtons has to run before enableButtons has anything
 * to act on.
 */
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

QSharedPointer<QButtonGroup> OperationWidgetStrategyBase::makeGroup(bool menus)
{
    // Stays null when the layout has no button of the wanted kind, as with the advanced page's
    // list when menus is true.
    QSharedPointer<QButtonGroup> group;
    for (int position = 0; position < int(layout_.size()); ++position)
    {
        if (layout_[size_t(position)].opensMenu != menus)
            continue;
        if (group.isNull())
            group.reset(new QButtonGroup(this));
        // The layout must not be longer than the button list, since at() needs a valid index.
        group->addButton(buttons.at(position), layout_[size_t(position)].id);
    }
    if (!group.isNull())
        connect(group.data(), &QButtonGroup::idClicked, this,
                menus ? &OperationWidgetStrategyBase::operationMenuClickedSlot
                      : &OperationWidgetStrategyBase::operationButtonClickedSlot);
    return group;
}

void OperationWidgetStrategyBase::setupButtons(QVector<QPushButton*>& pageButtons, const std::vector<PageButton>& layout)
{
    // Both members are set first because makeGroup reads them.
    buttons = pageButtons;
    layout_ = layout;
    operationButtonGroup = makeGroup(false);
    menuButtonGroup = makeGroup(true);
}

void OperationWidgetStrategyBase::enableButtons(int selectCount)
{
    // A count of 0 disables all the buttons and 2 or more enables them all, without asking the
    // model.
    if (selectCount != 1)
    {
        // Several drives: each is checked when an operation is chosen.
        for (QPushButton* button : buttons)
            button->setEnabled(selectCount != 0);
        return;
    }
    std::vector<OperationCode> supported;
    UIModel::getSupportedOperationList(supported);
    for (int position = 0; position < int(layout_.size()); ++position)
    {
        const std::vector<OperationCode> codes = button_Operations(layout_[size_t(position)]);
        // One supported code is enough, and an empty code list leaves the button disabled.
        const bool any = std::any_of(codes.begin(), codes.end(), [&](OperationCode code) {
            return std::find(supported.begin(), supported.end(), code) != supported.end();
        });
        buttons.at(position)->setEnabled(any);
    }
}
