/*
 * Loads the event records into events_ and shows the ones that pass the severity, source and time
 * filters. refreshFilters derives the choices and the time limits from the records, and
 * refreshEventTable then reads those widgets to decide which rows to build, so the filters have to
 * be refreshed first. Apply only rebuilds the table, while Reset rebuilds the filters as well.
 * Both work on the records already in memory and look at the same leading part of them, given by
 * scanWindow.
 */
#include "eventd.h"

#include "shared/recordtext.h"
#include "registerevent.h"
#include "shared/dialogstyles.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

#include <algorithm>
#include <set>
#include <string>

namespace
{
constexpr size_t SCAN_WINDOW = 100;
// Must not be smaller than SCAN_WINDOW: the table gets this many rows before filling, and an item
// set beyond the last row would not be shown.
constexpr int ROW_CAPACITY = 100;
enum FilterButton
{
    APPLY_BUTTON = 1,
    RESET_BUTTON = 2,
};
// The order must match the header labels and the widths set in the constructor.
enum Column
{
    LEVEL_COLUMN = 0,
    SOURCE_COLUMN,
    CODE_COLUMN,
    DESCRIPTION_COLUMN,
    TIME_COLUMN,
};

// Used both to read the record's time and to display the range fields, so the two look alike.
const char TIME_PATTERN[] = "yyyy-MMM-dd hh:mm:ss";

// Untranslated, indexed by severity; they sort the filter list and are translated for its texts.
const char* severity_Name(int32_t severity)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("EventD", "Critical"),
        QT_TRANSLATE_NOOP("EventD", "Information"),
        QT_TRANSLATE_NOOP("EventD", "Warning"),
    };
    // The severity is the index into names, so the array must keep the order of the constants. An
    // unknown severity gives nullptr instead of a read outside the array.
    return severity >= EVENT_SEVERITY_CRITICAL && severity <= EVENT_SEVERITY_WARNING ? names[severity] : nullptr;
}

QString severity_Picture(int32_t severity)
{
    switch (severity)
    {
    case EVENT_SEVERITY_INFORMATION:
        return QStringLiteral(":/images/images/etcdialogicon/eventinfo.png");
    case EVENT_SEVERITY_WARNING:
        return QStringLiteral(":/images/images/etcdialogicon/eventwarning.png");
    case EVENT_SEVERITY_CRITICAL:
        return QStringLiteral(":/images/images/etcdialogicon/eventcritical.png");
    default:
        // An empty path loads as a null pixmap, so an event of unknown severity has an empty level
        // cell.
        return QString();
    }
}

// The register writes English month names whatever the user's language, so the C locale reads them.
QDateTime event_Time(const _tEventInfo& event)
{
    QDateTime time = QLocale::c().toDateTime(record_Text(event.localTime), QLatin1String(TIME_PATTERN));
    time.setTimeSpec(Qt::LocalTime);
    return time;
}
} // namespace

EventD::EventD(ThemeType theme, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    closePB->setStyleSheet(close_Button_Style(theme));
    connect(closePB, &QPushButton::clicked, this, &QWidget::close);
    connect(exitPB, &QPushButton::clicked, this, &QWidget::close);

    // The group has a parent and a shared pointer. The member is destroyed before QObject deletes
    // its children, and the group then leaves its parent, so it is deleted once.
    filterButtons_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    filterButtons_->addButton(applyPB, APPLY_BUTTON);
    filterButtons_->addButton(resetPB, RESET_BUTTON);
    connect(filterButtons_.data(), &QButtonGroup::idClicked, this, &EventD::settingsButtonClicked);

    eventTW->setColumnCount(5);
    eventTW->setHorizontalHeaderLabels({tr("Level"), tr("Source"), tr("Code"), tr("Description"), tr("Time")});
    const int widths[] = {35, 210, 50, 435, 170};
    // The style's minimum would widen the narrow picture column.
    eventTW->horizontalHeader()->setMinimumSectionSize(widths[LEVEL_COLUMN]);
    for (int column = 0; column < 5; ++column)
    {
        eventTW->setColumnWidth(column, widths[column]);
    }
    eventTW->horizontalHeader()->setStyleSheet(
        QStringLiteral("QTableWidget QHeaderView::section { border: none; font: 75 8pt \"Segoe UI\";}"));
    eventTW->setEditTriggers(QAbstractItemView::NoEditTriggers);

    startDateTime->setTimeSpec(Qt::LocalTime);
    endDateTime->setTimeSpec(Qt::LocalTime);
    // Seconds shown, so that a range can be narrowed to the second the log records.
    startDateTime->setDisplayFormat(QLatin1String(TIME_PATTERN));
    endDateTime->setDisplayFormat(QLatin1String(TIME_PATTERN));

    RegisterEvent::readEventFile(events_); // a missing log leaves the list empty
    refreshFilters();
    refreshEventTable();
}

// Of 250 records only indexes 0 to 99 are used; of 40, all of them.
size_t EventD::scanWindow() const
{
    return std::min(events_.size(), SCAN_WINDOW);
}

void EventD::refreshFilters()
{
    // "All" has to stay the first entry of both lists, because refreshEventTable takes index 0 to
    // mean no filter.
    severityVAL->clear();
    severityVAL->addItem(tr("All"));
    sourceVAL->clear();
    sourceVAL->addItem(tr("All"));
    const QDateTime now = QDateTime::currentDateTime();
    // Both fields are pinned to the present moment as a fallback, which remains if there are no
    // events or none has a readable time.
    startDateTime->setDateTimeRange(now, now);
    endDateTime->setDateTimeRange(now, now);
    startDateTime->setDateTime(now);
    endDateTime->setDateTime(now);
    if (events_.empty())
    {
        return;
    }

    // The sets drop duplicates and sort: ten events from two sources add two entries.
    std::set<std::string> sources;
    std::set<std::string> severities;
    QDateTime earliest;
    QDateTime latest;
    for (size_t index = 0; index < scanWindow(); ++index)
    {
        const _tEventInfo& event = events_[index];
        sources.insert(std::string(event.source, text_Field_Length(event.source)));
        if (const char* name = severity_Name(event.severity))
        {
            severities.insert(name);
        }
        // The earliest and latest times rather than the oldest and newest records: after the
        // clock was set back the two orders differ, and no event may fall outside the range.
        const QDateTime time = event_Time(event);
        if (time.isValid())
        {
            // Times of 10:00, 09:30 and 10:15, in that order, give 09:30 as earliest and 10:15 as
            // latest.
            if (!earliest.isValid() || time < earliest)
            {
                earliest = time;
            }
            if (!latest.isValid() || time > latest)
            {
                latest = time;
            }
        }
    }
    for (const std::string& name : severities)
    {
        severityVAL->addItem(tr(name.c_str()));
    }
    for (const std::string& source : sources)
    {
        sourceVAL->addItem(QString::fromStdString(source));
    }
    // The first readable time sets both ends, so a valid earliest implies a valid latest.
    if (earliest.isValid())
    {
        // The limits are widened before the values are set, because the fields are still confined
        // to the present moment and would not take past times as they are.
        startDateTime->setDateTimeRange(earliest, latest);
        endDateTime->setDateTimeRange(earliest, latest);
        startDateTime->setDateTime(earliest);
        endDateTime->setDateTime(latest);
    }
}

void EventD::refreshEventTable()
{
    // Opens the full number of rows first, since items can only be placed in existing rows. Items
    // and widgets left from an earlier fill are replaced as their rows are reused.
    eventTW->setRowCount(ROW_CAPACITY);
    int row = 0;
    const QDateTime start = startDateTime->dateTime();
    const QDateTime end = endDateTime->dateTime();
    for (size_t index = 0; index < scanWindow(); ++index)
    {
        const _tEventInfo& event = events_[index];
        if (severityVAL->currentIndex() != 0)
        {
            const char* name = severity_Name(event.severity);
            // The list holds translated names, so the translated name is compared. An event of
            // unknown severity is listed only under "All".
            if (!name || severityVAL->currentText() != tr(name))
            {
                continue;
            }
        }
        if (sourceVAL->currentIndex() != 0 && sourceVAL->currentText() != record_Text(event.source))
        {
            continue;
        }
        // A time that cannot be read says nothing against the range: the event stays listed.
        const QDateTime time = event_Time(event);
        // Both ends belong to the range: with an end of 10:00:05, an event at 10:00:05 is kept.
        if (time.isValid() && (time < start || time > end))
        {
            continue;
        }

        // The table takes ownership of the label and of the items below.
        auto* level = new QLabel();
        level->setPixmap(QPixmap(severity_Picture(event.severity)));
        level->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        eventTW->setCellWidget(row, LEVEL_COLUMN, level);
        eventTW->setItem(row, SOURCE_COLUMN, new QTableWidgetItem(record_Text(event.source)));
        auto* code = new QTableWidgetItem(QString::number(event.eventType));
        code->setData(Qt::TextAlignmentRole, static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter));
        eventTW->setItem(row, CODE_COLUMN, code);
        eventTW->setItem(row, DESCRIPTION_COLUMN, new QTableWidgetItem(record_Text(event.description)));
        eventTW->setItem(row, TIME_COLUMN, new QTableWidgetItem(record_Text(event.localTime)));
        ++row;
    }
    // Cuts the unused rows: 7 matches leave 7 rows, and no match leaves an empty table.
    eventTW->setRowCount(row);
}

void EventD::applyFilterSettings()
{
    // Equal times pass and select that single second. A reversed range leaves the table as it was.
    if (endDateTime->dateTime() < startDateTime->dateTime())
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Drevane"), tr("Start Date should be before End Date."),
                        QMessageBox::Ok, this);
        box.setDefaultButton(static_cast<QPushButton*>(nullptr));
        box.exec();
        return;
    }
    refreshEventTable();
}

void EventD::resetFilterSettings()
{
    // Refilling the lists puts both selections back on "All" and the range back to its full width,
    // which the table then reads.
    refreshFilters();
    refreshEventTable();
}

void EventD::settingsButtonClicked(int id)
{
    switch (id)
    {
    case APPLY_BUTTON:
        applyFilterSettings();
        break;
    case RESET_BUTTON:
        resetFilterSettings();
        break;
    default:
        break;
    }
}
