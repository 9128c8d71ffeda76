#include "utilityw.h"

#include "checkforupdate.h"

UtilityW::UtilityW(ThemeType theme, QWidget* parent)
    : QWidget(parent), theme_(theme), updateCheckRunning_(false), updateCheck_(nullptr)
{
    setupUi(this);
}

UtilityW::~UtilityW() = default;

void UtilityW::operationButtonClickedSlot(int buttonIndex)
{
    (void)buttonIndex;
}

void UtilityW::checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription)
{
    (void)returnValue;
    (void)downloadUrlorErrorDescription;
}
