/*
 * Offers each theme through a radio button and a picture, all in one button group, and reports a
 * click on either as the same theme choice.
 */
#include "themesettingsw.h"

namespace
{
// Group ids; themeSelectedSlot tells pictures from radio buttons by them.
enum ThemeButton
{
    GREEN_CHOICE = 0,
    ORANGE_CHOICE = 1,
    GREEN_PICTURE = 2,
    ORANGE_PICTURE = 3,
};
} // namespace

ThemeSettingsW::ThemeSettingsW(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    themeGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    themeGroup_->addButton(greenRB, GREEN_CHOICE);
    themeGroup_->addButton(orangeRB, ORANGE_CHOICE);
    themeGroup_->addButton(GthemePB, GREEN_PICTURE);
    themeGroup_->addButton(OthemePB, ORANGE_PICTURE);
    connect(themeGroup_.data(), &QButtonGroup::idClicked, this, &ThemeSettingsW::themeSelectedSlot);
    (DrevConfig::getTheme() == THEME_GREEN ? greenRB : orangeRB)->setChecked(true);
}

void ThemeSettingsW::themeSelectedSlot(int id)
{
    switch (id)
    {
    case GREEN_PICTURE:
        // A picture click does not move the radio mark by itself. setChecked() raises no
        // idClicked, so selectTheme is emitted once.
        greenRB->setChecked(true);
        emit selectTheme(THEME_GREEN);
        break;
    case ORANGE_PICTURE:
        orangeRB->setChecked(true);
        emit selectTheme(THEME_ORANGE);
        break;
    default:
        // The clicked radio button is already checked; id 1 gives orange and id 0 green.
        emit selectTheme(id == ORANGE_CHOICE ? THEME_ORANGE : THEME_GREEN);
        break;
    }
}
