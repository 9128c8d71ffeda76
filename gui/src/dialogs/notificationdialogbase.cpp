/*
 * Lists refused drives with a reason for each and closes on OK. A themed subclass calls
 * setupUIElements from its constructor; setDriveList then turns each map entry into a row through
 * refusal_Row.
 */
#include "notificationdialogbase.h"

#include "operationdialogbase.h"

#include "drivenaming.h"
#include "uimodel.h"

#include <QListWidget>
#include <QPushButton>

NotificationDialogBase::NotificationDialogBase(QWidget* parent) : QDialog(parent) {}

NotificationDialogBase::~NotificationDialogBase() = default;

void NotificationDialogBase::setupUIElements(QListWidget* driveList, QPushButton* okButton)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    // Qt deletes the dialog once it closes, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept for setDriveList, which therefore needs this setup to have run first.
    driveList_ = driveList;
    make_Informative_List(driveList);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Static, so the row text can be had without a dialog. An unlisted code for drive "A" gives "A -
// This operation is not supported".
QString NotificationDialogBase::refusal_Row(const QString& drive, int failureCode)
{
    QString reason;
    switch (failureCode)
    {
    case FAILURE_BOOT_DRIVE:
        reason = tr("This operation cannot be perfomed on boot drive");
        break;
    // arg() replaces the lowest-numbered marker present, so the lone %2 takes the message and the
    // row is the message alone.
    case FAILURE_MULTIPLE_DRIVES:
        // Reported once for the whole selection, so the drive is left out.
        return QStringLiteral("%2").arg(tr("This operation can be performed on only one drive"));
    case FAILURE_NOT_SUPPORTED_BY_DRIVE:
        reason = tr("This operation is not supported by this drive");
        break;
    case FAILURE_TOOL_CANNOT_PROCESS:
        reason = tr("This operation is not supported by tool");
        break;
    case FAILURE_ALREADY_IN_PROGRESS:
        reason = tr("Some operation already in progress on drive");
        break;
    default:
        reason = tr("This operation is not supported");
        break;
    }
    return QStringLiteral("%1 - %2").arg(drive).arg(reason);
}

// Rows are appended without clearing the list, so a second call adds to the first.
void NotificationDialogBase::setDriveList(std::map<std::string, int>& refusals)
{
    for (const auto& [drive, code] : refusals)
    {
        // A drive gone since the check is named by its key.
        UIModelInformation record;
        // The record is filled by the lookup and read only when that succeeds.
        const QString text = UIModel::getDriveRecordCopy(drive, record) ? drive_Name(record.deviceInformation).listed
                                                                        : QString::fromStdString(drive);
        append_Drive_Row(driveList_, refusal_Row(text, code));
    }
}
