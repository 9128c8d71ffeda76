/*
 * Fills a dialog with one drive's details and the log events that match its serial number. A
 * themed subclass builds its form and then calls setUIElements(), which stores the widget
 * pointers, prepares the table and runs listDriveEvents() before it sets the pictures and texts.
 * Both methods take the drive from drive_, which the constructor sets.
 */
#include "testresultdialogbase.h"

#include "drivenaming.h"
#include "shared/drivepictures.h"
#include "shared/recordtext.h"
#include "registerevent.h"
#include "sizetext.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
const char PICTURE_FOLDER[] = ":/images/images/testresultdialogicon/";
// Limits the records looked at, not the matches: of 250 records only the first 100 are compared,
// and if 7 of those match, 7 rows show. It is also the table's starting row count, so there is a
// row for every possible match.
constexpr int EXAMINED_EVENTS = 100;
} // namespace

TestResultDialogBase::TestResultDialogBase(int theme, const DeviceInformation& drive, QWidget* parent)
    : QDialog(parent), theme_(theme), drive_(drive)
{
}

void TestResultDialogBase::setUIElements(QLabel* driveNumber, QLabel* driveName, QLabel* status, QLabel* picture,
                                         QTableWidget* events, QPushButton* closeButton, QLabel* freeSpace)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    // Closing deletes the dialog, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    driveNumberL_ = driveNumber;
    driveNameL_ = driveName;
    statusL_ = status;
    pictureL_ = picture;
    eventTW_ = events;
    freeSpaceL_ = freeSpace;
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    eventTW_->clear();
    eventTW_->setColumnCount(2);
    eventTW_->setColumnWidth(0, 425);
    eventTW_->setColumnWidth(1, 170);
    // Comes after clear(), which also removes header items, and after the columns exist to be
    // labelled.
    eventTW_->setHorizontalHeaderLabels({tr("Description"), tr("Time")});
    eventTW_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setItem() does not add rows, so they must exist before the listing; listDriveEvents() cuts
    // the count down at its end.
    eventTW_->setRowCount(EXAMINED_EVENTS);
    listDriveEvents();

    pictureL_->setPixmap(QPixmap(QLatin1String(PICTURE_FOLDER) + drive_Picture_File(drive_)));
    // Negative when the file systems report more than the drive holds; shown as it is, unscaled.
    freeSpaceL_->setText(size_Text(static_cast<double>(drive_.capacityBytes) - static_cast<double>(drive_.usedBytes)));
    const DriveName name = drive_Name(drive_);
    driveNameL_->setText(name.model);
    driveNumberL_->setText(name.number);
    // The form has room for one digit: a longer number ("12", "0 (RAID)") widens it and its frame.
    const int numberWidth = driveNumberL_->fontMetrics().horizontalAdvance(name.number);
    if (name.number.size() > 1 && numberWidth > driveNumberL_->width())
    {
        driveNumberL_->resize(numberWidth, driveNumberL_->height());
        QWidget* frame = driveNumberL_->parentWidget();
        // right() is the last pixel inside the label, hence the + 1: at x 10 and width 25 it is
        // 34, so the frame needs 35. A larger minimum width is kept.
        frame->setFixedWidth(std::max(frame->minimumWidth(), driveNumberL_->geometry().right() + 1));
    }
    statusL_->setPixmap(QPixmap(QLatin1String(PICTURE_FOLDER) + health_Icon_File(drive_.smartData.overallStatus)));
}

void TestResultDialogBase::listDriveEvents()
{
    std::vector<_tEventInfo> records;
    RegisterEvent::readEventFile(records); // on failure the list stays empty
    int rows = 0;
    const size_t serialLength = text_Field_Length(drive_.serialNumber);
    // A drive without a serial cannot be told from the others that lack one: it lists nothing.
    if (serialLength > 0)
    {
        const size_t examined = std::min<size_t>(records.size(), EXAMINED_EVENTS);
        for (size_t index = 0; index < examined; ++index)
        {
            const _tEventInfo& record = records[index];
            if (record.eventType != EVENT_DRIVE_OPERATION)
            {
                continue;
            }
            const char* serial = record.eventData.driveOperation.serialNumber;
            // Comparing lengths first stops a prefix from matching: "AB1" has 3 characters, "AB12"
            // has 4. Once they are equal, the length bounds memcmp().
            if (text_Field_Length(record.eventData.driveOperation.serialNumber) != serialLength ||
                std::memcmp(serial, drive_.serialNumber, serialLength) != 0)
            {
                continue;
            }
            eventTW_->setItem(rows, 0, new QTableWidgetItem(record_Text(record.description)));
            eventTW_->setItem(rows, 1, new QTableWidgetItem(record_Text(record.localTime)));
            ++rows;
        }
    }
    // Drops the unused rows; with no match the table ends up empty.
    eventTW_->setRowCount(rows);
}
