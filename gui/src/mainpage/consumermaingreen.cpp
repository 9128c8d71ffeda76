/*
 * Builds the green form, then passes its widgets to the shared page.
 */
#include "consumermaingreen.h"

ConsumerMainGreen::ConsumerMainGreen(bool firstShow, QWidget* parent) : ConsumerMain(THEME_GREEN, firstShow, parent)
{
    setupUi(this);
    setUIElements(diePB, minPB, etcPB, menuTW);
}
