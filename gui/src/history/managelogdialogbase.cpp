/*
 * Runs the export or clearing of the SMART and event logs from one dialog. Three button groups
 * turn clicks into ids: the first two only record the operation and the log type, and the third
 * opens the folder picker, cancels or starts the work. An export passes through
 * exportToChosenFolder, which checks the folder and builds the file paths, before
 * processManageLog; clearing goes there directly. The outcome is written into a label, and the
 * dialog stays open for another run.
 */
#include "managelogdialogbase.h"

#include "oswrapper.h"
#include "registerevent.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// Kept in operationType_ and distinct from the button ids: the export button has id 0, while the
// export operation is 1.
enum OperationType
{
    EXPORT_LOGS = 1,
    CLEAR_LOGS = 2,
};
enum OperationButton
{
    EXPORT_BUTTON = 0,
    CLEAR_BUTTON = 1,
};
enum LogTypeButton
{
    SMART_BUTTON = 0,
    EVENT_BUTTON = 1,
    ALL_BUTTON = 2,
};
enum ActionButton
{
    BROWSE_BUTTON = 0,
    CANCEL_BUTTON = 1,
    OK_BUTTON = 2,
};
// Results of exportLogs that have their own message; every other value is reported as nothing
// exported.
constexpr int EXPORT_ALL_WRITTEN = 0;
constexpr int EXPORT_ONE_OF_TWO_WRITTEN = 38;
} // namespace

ManageLogDialogBase::ManageLogDialogBase(QWidget* parent) : QDialog(parent) {}

// To be called once the derived dialog's form exists, because every widget passed in is used at
// once.
void ManageLogDialogBase::setupUIElements(QPushButton* ok, QPushButton* cancel, QPushButton* browse,
                                          QLabel* directoryHeading, QLabel* directoryLabel, QLineEdit* directoryField,
                                          QLabel* result, QRadioButton* exportChoice, QRadioButton* clearChoice,
                                          QRadioButton* smartChoice, QRadioButton* eventChoice, QRadioButton* allChoice)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    okPB_ = ok;
    browsePB_ = browse;
    directoryTXT_ = directoryHeading;
    pathTXT_ = directoryLabel;
    logPathLE_ = directoryField;
    resultTXT_ = result;

    // Operation and log type need separate groups, since a group allows one checked button: in a
    // common one, choosing a log type would uncheck the operation.
    operationGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    operationGroup_->addButton(exportChoice, EXPORT_BUTTON);
    operationGroup_->addButton(clearChoice, CLEAR_BUTTON);
    connect(operationGroup_.data(), &QButtonGroup::idClicked, this, &ManageLogDialogBase::operationTypeButtonSlot);

    logTypeGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    logTypeGroup_->addButton(smartChoice, SMART_BUTTON);
    logTypeGroup_->addButton(eventChoice, EVENT_BUTTON);
    logTypeGroup_->addButton(allChoice, ALL_BUTTON);
    connect(logTypeGroup_.data(), &QButtonGroup::idClicked, this, &ManageLogDialogBase::logTypeButtonSlot);

    actionGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    actionGroup_->addButton(browse, BROWSE_BUTTON);
    actionGroup_->addButton(ok, OK_BUTTON);
    actionGroup_->addButton(cancel, CANCEL_BUTTON);
    connect(actionGroup_.data(), &QButtonGroup::idClicked, this, &ManageLogDialogBase::actionTypeButtonSlot);

    // setChecked does not emit idClicked, so neither slot runs here. The starting values of
    // operationType_ and selectedLogType_ must therefore agree with these two choices, and OK is
    // set by hand below.
    exportChoice->setChecked(true);
    allChoice->setChecked(true);
    okPB_->setEnabled(false);
    resultTXT_->hide();
}

void ManageLogDialogBase::operationTypeButtonSlot(int id)
{
    if (id != EXPORT_BUTTON && id != CLEAR_BUTTON)
    {
        return;
    }
    const bool exporting = id == EXPORT_BUTTON;
    operationType_ = exporting ? EXPORT_LOGS : CLEAR_LOGS;
    // The casts give the list a single element type, which the loop needs, as the widgets are of
    // different classes.
    for (QWidget* folderWidget : {static_cast<QWidget*>(browsePB_), static_cast<QWidget*>(directoryTXT_),
                                  static_cast<QWidget*>(pathTXT_), static_cast<QWidget*>(logPathLE_)})
    {
        folderWidget->setVisible(exporting);
    }
    if (exporting)
    {
        // Every click on export drops the folder, even if export was already chosen, so going to
        // clear and back means browsing again.
        logPathLE_->clear();
    }
    // An export waits for a folder; clearing needs none.
    okPB_->setEnabled(!exporting);
}

// Only records the choice, which takes effect at the next OK. An unknown id keeps the previous
// one.
void ManageLogDialogBase::logTypeButtonSlot(int id)
{
    switch (id)
    {
    case SMART_BUTTON:
        selectedLogType_ = MANAGE_LOG_SMART;
        break;
    case EVENT_BUTTON:
        selectedLogType_ = MANAGE_LOG_EVENT;
        break;
    case ALL_BUTTON:
        selectedLogType_ = MANAGE_LOG_ALL;
        break;
    default:
        break;
    }
}

void ManageLogDialogBase::actionTypeButtonSlot(int id)
{
    switch (id)
    {
    case BROWSE_BUTTON:
    {
        const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Open Directory"), QDir::homePath(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        // A cancelled picker returns an empty string; the folder chosen before and the state of OK
        // are then kept.
        if (!folder.isEmpty())
        {
            logPathLE_->setText(folder);
            okPB_->setEnabled(true);
        }
        break;
    }
    case CANCEL_BUTTON:
        reject();
        break;
    case OK_BUTTON:
        if (operationType_ == EXPORT_LOGS)
        {
            exportToChosenFolder();
        }
        else if (operationType_ == CLEAR_LOGS)
        {
            processManageLog();
        }
        break;
    default:
        break;
    }
}

void ManageLogDialogBase::showInvalidFolder()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Drevane"), tr("Please enter valid path for folder."),
                    QMessageBox::Ok, this);
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    box.exec();
}

void ManageLogDialogBase::exportToChosenFolder()
{
    const QString folder = logPathLE_->text();
    // Tested before QDir is asked, because an empty path stands for the current directory there
    // and would pass as existing.
    if (folder.isEmpty())
    {
        showInvalidFolder();
        return;
    }
    // Paths from an earlier export must not linger: after exporting all logs, a SMART-only export
    // would otherwise still carry an event path.
    eventCsvPath_.clear();
    smartCsvPath_.clear();
    // The folder may have disappeared since it was picked.
    if (!QDir(folder).exists())
    {
        showInvalidFolder();
        return;
    }
    const QString base = folder + QDir::separator();
    // One stamp serves both files, so the pair from a full export can be matched by name. The
    // month name follows the system's locale.
    const QString stamp =
        QLocale::system().toString(QDateTime::currentDateTime(), QStringLiteral("dd_MMM_yyyy_hh_mm_ss"));
    const QString host = QString::fromUtf8(OSWrapper::getHostName().c_str());
    // Choosing all logs satisfies this test and the next one, giving two paths; a single type
    // leaves the other path empty.
    if (selectedLogType_ == MANAGE_LOG_EVENT || selectedLogType_ == MANAGE_LOG_ALL)
    {
        eventCsvPath_ = base + host + QLatin1String("_Event_") + stamp + QLatin1String(".csv");
    }
    if (selectedLogType_ == MANAGE_LOG_SMART || selectedLogType_ == MANAGE_LOG_ALL)
    {
        smartCsvPath_ = base + host + QLatin1String("_SMART_Attribute_") + stamp + QLatin1String(".csv");
    }
    processManageLog();
}

// An export relies on the two paths prepared by exportToChosenFolder, while clearing uses only
// selectedLogType_.
void ManageLogDialogBase::processManageLog()
{
    if (operationType_ == EXPORT_LOGS)
    {
        const int exported = RegisterEvent::exportLogs(eventCsvPath_, smartCsvPath_);
        if (exported == EXPORT_ALL_WRITTEN)
        {
            QString text = tr("Logs exported successfully. Files created are:");
            // The SMART file is listed first.
            for (const QString& path : {smartCsvPath_, eventCsvPath_})
            {
                // An empty path belongs to a log that was not chosen, so only requested files are
                // named.
                if (!path.isEmpty())
                {
                    text += QLatin1Char('\n') + path;
                }
            }
            resultTXT_->setText(text);
        }
        else if (exported == EXPORT_ONE_OF_TWO_WRITTEN)
        {
            resultTXT_->setText(tr("Some of the logs couldn't be exported. Please check the folder."));
        }
        else
        {
            resultTXT_->setText(tr("No logs to be exported."));
        }
    }
    else if (operationType_ == CLEAR_LOGS)
    {
        // Success only when every chosen log is gone; clearLogs reports a log that stayed.
        resultTXT_->setText(RegisterEvent::clearLogs(selectedLogType_) == 0
                                ? tr("All history for all the Drives on machine cleared successfully.")
                                : tr("Logs could not be cleared."));
    }
    // The label is hidden until the first run; later runs replace its text.
    resultTXT_->show();
}
