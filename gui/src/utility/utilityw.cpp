#include "utilityw.h"

#include "history/gmanagelogd.h"
#include "history/omanagelogd.h"
#include "shared/desktoplink.h"
#include "shared/releaseoffer.h"

#include "checkforupdate.h"
#include "drevtracer.h"
#include "utils/threadjoin.h"

#include <QMessageBox>

namespace
{
enum UtilityButton : int
{
    TOOL_UPDATE_BUTTON = 0,
    CREATE_BOOTABLE_BUTTON = 1,
    PARTITION_TOOL_BUTTON = 2,
    MANAGE_LOGS_BUTTON = 3,
};

// The release check's "no newer version" code; 52 (invalid feed) and 54 (request failed) are failures.
constexpr int32_t NO_NEWER_VERSION = 53;

const char PARTITION_TOOL_PAGE[] = "https://www.vornake.com/support/downloads/orrindale/";

// Black with white text like the page; the OK button keeps the style's own look so it reads as a button.
const char BOOTABLE_NOTICE_STYLE[] = "QMessageBox { background-color: rgb(0, 0, 0); }\n"
                                     "QLabel { color: rgb(255, 255, 255); }";
} // namespace

UtilityW::UtilityW(ThemeType theme, QWidget* parent)
    : QWidget(parent), theme_(theme), updateCheckRunning_(false), updateCheck_(nullptr)
{
    setupUi(this);
    buttonGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    buttonGroup_->addButton(updatePB, TOOL_UPDATE_BUTTON);
    buttonGroup_->addButton(bootPB, CREATE_BOOTABLE_BUTTON);
    buttonGroup_->addButton(orrinPB, PARTITION_TOOL_BUTTON);
    buttonGroup_->addButton(managePB, MANAGE_LOGS_BUTTON);
    // idClicked is Qt 5.15's name of buttonClicked(int).
    connect(buttonGroup_.data(), &QButtonGroup::idClicked, this, &UtilityW::operationButtonClickedSlot);
}

UtilityW::~UtilityW()
{
    if (updateCheckRunning_ && !updateCheck_.isNull())
    {
        // The check wakes at once and ends without a result.
        updateCheck_->setTerminateFlag(true);
        joinThread(updateCheck_.data());
    }
}

void UtilityW::operationButtonClickedSlot(int buttonIndex)
{
    switch (buttonIndex)
    {
    case TOOL_UPDATE_BUTTON:
        startUpdateCheck();
        break;
    case CREATE_BOOTABLE_BUTTON:
        showBootableNotice();
        break;
    case PARTITION_TOOL_BUTTON:
        DesktopLink::openWebAddress(QString::fromLatin1(PARTITION_TOOL_PAGE));
        break;
    case MANAGE_LOGS_BUTTON:
        openManageLogs();
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Invalid Operation Button in Utility Page");
        break;
    }
}

void UtilityW::startUpdateCheck()
{
    if (updateCheckRunning_)
    {
        return; // one check of the page's own at a time
    }
    updateCheckRunning_ = true;
    updateCheck_ = new CheckForUpdate(this);
    connect(updateCheck_.data(), &CheckForUpdate::checkForUpdateFinished, this, &UtilityW::checkForUpdateFinishedSlot);
    deleteWhenFinished(updateCheck_.data());
    updateCheck_->start(QThread::InheritPriority);
}

void UtilityW::showBootableNotice()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Drevane"),
                    tr("Development is in progress. This option will be available soon."), QMessageBox::Ok);
    box.setStyleSheet(QString::fromLatin1(BOOTABLE_NOTICE_STYLE));
    box.exec();
}

void UtilityW::openManageLogs()
{
    QDialog* dialog = nullptr;
    if (theme_ == THEME_GREEN)
    {
        dialog = new GManageLogD(this);
    }
    else
    {
        dialog = new OManageLogD(this);
    }
    dialog->exec(); // deletes itself when closed
}

void UtilityW::checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription)
{
    // Before any box, so that Tool Update works again while the result is on the screen.
    updateCheckRunning_ = false;
    if (returnValue == 0)
    {
        offer_Release_Download(this, staticMetaObject, downloadUrlorErrorDescription, ReleaseAddressCheck::ON_OPENING);
        return;
    }
    QMessageBox box;
    if (returnValue == NO_NEWER_VERSION)
    {
        box.setText(tr("Seems Like latest version of Drevane already installed."));
    }
    else
    {
        // An invalid feed or a failed request says nothing about the installed version.
        box.setText(tr("The check for a newer version of Drevane failed."));
        box.setInformativeText(QString::fromStdString(downloadUrlorErrorDescription));
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
