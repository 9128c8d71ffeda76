// The event register's log files: appends, readers, removal and the CSV export.
#include "registerevent.h"

#include "csvtext.h"
#include "drevtracer.h"
#include "nvmesupport.h"
#include "recordfile.h"
#include "return_codes.h"

#include <algorithm>

namespace
{
const char* const EVENT_LOG = "event_log.bin";
const char* const SMART_LOG = "attr_log.bin";

// The array is taken by reference so that its size N stays part of the type. A decayed pointer
// would lose the bound that text_Field_Length gets here, and its result sets how many bytes are
// copied.
template <size_t N>
QByteArray field_Bytes(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(text_Field_Length(field)));
}

QByteArray severity_Name(int32_t severity)
{
    switch (severity)
    {
    case EVENT_SEVERITY_CRITICAL:
        return "Critical";
    case EVENT_SEVERITY_INFORMATION:
        return "Information";
    case EVENT_SEVERITY_WARNING:
        return "Warning";
    default:
        return "Unknown"; // only a damaged file holds another value
    }
}

QByteArray event_Csv(const std::vector<_tEventInfo>& events)
{
    // The six column names stand in the same order as the fields in the csv_Line list below, so a
    // column added or moved here has to change there too.
    QByteArray text = "Date,Severity,Source,Event Code,Description,Long Description\n";
    for (const _tEventInfo& event : events)
        text += csv_Line({csv_Field(field_Bytes(event.localTime), false), severity_Name(event.severity),
                          csv_Field(field_Bytes(event.source), true), QByteArray::number(event.eventType),
                          csv_Field(field_Bytes(event.description), true),
                          csv_Field(field_Bytes(event.longDescription), true)});
    return text;
}

// Joins the raw bytes with the lowest byte first in the array. The loop starts at the highest
// index and shifts what it has up by eight bits each time: with rawValue[0] = 0x34, rawValue[1] =
// 0x12 and the rest zero, value becomes 0x12 and then 0x1234. Counting i down to 1 and indexing
// with i - 1 keeps the unsigned index from wrapping below zero.
uint64_t raw_Value(const _tSMARTAttributeATA& slot)
{
    uint64_t value = 0;
    for (size_t i = SMART_RAW_VALUE_BYTES; i > 0; --i)
        value = (value << 8) | slot.rawValue[i - 1];
    return value;
}

// One audit spreads over several rows, one for each attribute, with the disk name and both times
// repeated in them. driveType chooses which part of smartData is read; an audit with a value other
// than 1 or 4 adds no rows.
QByteArray smart_Csv(const std::vector<_tSMARTAuditInfo>& audits)
{
    QByteArray text =
        "Disk Name,SMART Attribute Name,SMART Attribute Id,TimeStamp,Timestamp UTC,Raw Value,Normalized Value\n";
    for (const _tSMARTAuditInfo& audit : audits)
    {
        const QByteArray disk = csv_Field(field_Bytes(audit.diskName), true);
        const QByteArray local = csv_Field(field_Bytes(audit.localTime), false);
        const QByteArray utc = csv_Field(field_Bytes(audit.utcTime), false);
        if (audit.driveType == 1)
        {
            for (const _tSMARTAttributeATA& slot : audit.smartData.ataAttributes)
                if (slot.valid != 0)
                    text +=
                        csv_Line({disk, csv_Field(field_Bytes(slot.name), true), QByteArray::number(slot.attributeId),
                                  local, utc, QByteArray::number(static_cast<qulonglong>(raw_Value(slot))),
                                  QByteArray::number(slot.current)});
        }
        else if (audit.driveType == 4)
        {
            QStringList names;
            QStringList values;
            NVMESupport::getNVMESMARTAttributeNameAndValue(audit.smartData.nvme, names, values);
            // Names and values are paired by position, so the shorter list sets the row count:
            // three names with two values give two rows.
            const int rows = std::min(names.size(), values.size());
            // These rows have no attribute id of their own, so the position in the list, from 0 in
            // each audit, fills that column. The raw column holds N/A and the value text goes
            // under Normalized Value.
            for (int i = 0; i < rows; ++i)
                text += csv_Line({disk, csv_Field(names.at(i).toUtf8(), true), QByteArray::number(i), local, utc, "N/A",
                                  csv_Field(values.at(i).toUtf8(), false)});
        }
    }
    return text;
}

// One part of the export: true when its CSV file was written whole.
bool export_Part(const QString& path, const QByteArray& csv, const char* openFailure)
{
    const SaveResult result = write_File_Atomically(path, csv);
    if (result == SaveResult::NotOpened)
        TRACE_OBJECT::PRINT(ERRO, "%s", openFailure);
    else if (result == SaveResult::NotWritten)
        TRACE_OBJECT::PRINT(ERRO, "Cannot write the log export %s", path.toUtf8().constData());
    return result == SaveResult::Written;
}
} // namespace

void RegisterEvent::writeEventIntoFile(_tEventInfo& event)
{
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return;
    // The readers and clearLogs take the same mutex, so none of them runs on the files while a
    // record is being appended.
    std::lock_guard<std::mutex> lock(self->fileMutex_);
    bool opened = false;
    // The struct's own bytes and size are handed over, and readEventFile reads back with the same
    // sizeof. A change to the layout of _tEventInfo would no longer match the records already on
    // disk.
    append_Record(EVENT_LOG, &event, sizeof(event), opened);
    if (!opened)
        TRACE_OBJECT::PRINT(ERRO, "Event log (%s) open failed !!", EVENT_LOG);
}

void RegisterEvent::writeAttributeIntoFile(_tSMARTAuditInfo& audit)
{
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return;
    std::lock_guard<std::mutex> lock(self->fileMutex_);
    bool opened = false;
    append_Record(SMART_LOG, &audit, sizeof(audit), opened);
    if (!opened)
        TRACE_OBJECT::PRINT(ERRO, "Attribute log (%s) open failed !!", SMART_LOG);
}

// Replaces the content of events with the log, newest first. Returns 0 on success, 1 without an
// instance and FILE_OPEN_ERROR when the log cannot be opened.
int RegisterEvent::readEventFile(std::vector<_tEventInfo>& events)
{
    events.clear();
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return 1;
    std::lock_guard<std::mutex> lock(self->fileMutex_);
    const bool opened = read_Records(EVENT_LOG, sizeof(_tEventInfo), [&events](const uint8_t* bytes) {
        _tEventInfo event;
        record_From_Bytes(bytes, sizeof(event), event);
        // Translation touches the copy in memory, not the file. It runs with fileMutex_ held, and
        // a std::mutex cannot be locked twice by one thread, so translateEvent must not call the
        // functions here that lock it.
        translateEvent(event);
        events.push_back(event);
    });
    if (!opened)
    {
        TRACE_OBJECT::PRINT(ERRO, "Read Event log (%s) open failed !!", EVENT_LOG);
        return FILE_OPEN_ERROR;
    }
    // Appending leaves the oldest record first in the file: A, B, C on disk is returned as C, B,
    // A.
    std::reverse(events.begin(), events.end());
    return 0;
}

// Unlike readEventFile, this keeps what audits already holds and adds the log behind it; on a
// failure audits is left as it was.
int RegisterEvent::readSMARTFile(std::vector<_tSMARTAuditInfo>& audits)
{
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return 1;
    std::lock_guard<std::mutex> lock(self->fileMutex_);
    std::vector<_tSMARTAuditInfo> read;
    const bool opened = read_Records(SMART_LOG, sizeof(_tSMARTAuditInfo), [&read](const uint8_t* bytes) {
        _tSMARTAuditInfo audit;
        record_From_Bytes(bytes, sizeof(audit), audit);
        read.push_back(audit);
    });
    if (!opened)
    {
        TRACE_OBJECT::PRINT(ERRO, "Read SMART_attr (%s) open failed !!", SMART_LOG);
        return FILE_OPEN_ERROR;
    }
    // Walking the local list backwards puts the newest record first within the added part: X in
    // audits with A, B on disk gives X, B, A.
    audits.insert(audits.end(), read.rbegin(), read.rend());
    return 0;
}

// Returns 0 when nothing asked for remains, and also without an instance or for a value outside
// the enum's range. That range check relies on MANAGE_LOG_EVENT being the lowest value and
// MANAGE_LOG_ALL the highest.
int RegisterEvent::clearLogs(ManageLogSelectedLogType logs)
{
    RegisterEvent* self = instance_;
    if (self == nullptr || logs < MANAGE_LOG_EVENT || logs > MANAGE_LOG_ALL)
        return 0;
    std::lock_guard<std::mutex> lock(self->fileMutex_);
    // A log that is not there is as cleared as one just deleted; only an entry that stayed fails.
    const auto clear = [](const char* name) {
        bool existed = false;
        return remove_Record_File(name, existed) == 0 || !existed;
    };
    bool cleared = true;
    if (logs == MANAGE_LOG_EVENT || logs == MANAGE_LOG_ALL)
    {
        if (!clear(EVENT_LOG))
        {
            TRACE_OBJECT::PRINT(ERRO, "Error deleting EVENT log file");
            cleared = false;
        }
    }
    // This step runs even if the event log could not be removed, so MANAGE_LOG_ALL tries both
    // files and one failure is enough for -1.
    if (logs == MANAGE_LOG_SMART || logs == MANAGE_LOG_ALL)
    {
        if (!clear(SMART_LOG))
        {
            TRACE_OBJECT::PRINT(ERRO, "Error deleting SMART log file");
            cleared = false;
        }
    }
    return cleared ? 0 : -1;
}

// An empty path leaves that log out, and two empty paths return 0. The mutex is not taken here
// because the readers lock it themselves; they release it before the CSV text is built and
// written.
int RegisterEvent::exportLogs(QString eventCsvPath, QString smartCsvPath)
{
    int requested = 0;
    int failed = 0;
    if (!eventCsvPath.isEmpty())
    {
        ++requested;
        std::vector<_tEventInfo> events;
        // A failed read ends the condition early, so export_Part is not reached and the target
        // file is not touched.
        if (readEventFile(events) != 0 ||
            !export_Part(eventCsvPath, event_Csv(events), "Cannot open file to write the event logs !!"))
            ++failed;
    }
    if (!smartCsvPath.isEmpty())
    {
        ++requested;
        std::vector<_tSMARTAuditInfo> audits;
        if (readSMARTFile(audits) != 0 ||
            !export_Part(smartCsvPath, smart_Csv(audits), "Cannot open file to write the smart logs !!"))
            ++failed;
    }
    if (failed == 0)
        return 0;
    // Partial means that one of two requested exports succeeded. One requested and failed gives 1,
    // and so do two requested with both failed.
    return requested == 2 && failed == 1 ? FAILURE_PARTIAL_LOG : 1;
}
