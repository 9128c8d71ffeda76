/*
 * Builds the orange form, then passes its widgets to the shared page.
 */
#include "consumermainorange.h"

ConsumerMainOrange::ConsumerMainOrange(bool firstShow, QWidget* parent)
    : ConsumerMain(THEME_ORANGE, firstShow, parent)
{
    setupUi(this);
    setUIElements(diePB, minPB, etcPB, menuTW);
}
