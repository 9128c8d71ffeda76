#pragma once
// Event logs for the result and event dialogs' tests, written record by record through the event
// register's own file writer, so that each record can carry the time a test needs (a clock that
// was set back, a time text the viewer cannot read).
#include "registerevent.h"
#include "utils/eventinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>

#include <cstring>

struct LogEvent
{
    int32_t type = EVENT_DRIVE_OPERATION;
    int32_t severity = EVENT_SEVERITY_INFORMATION;
    QByteArray source = "DREVSIM SATA HDD";
    QByteArray localTime = "2024-Mar-05 14:03:09";
    QByteArray serial = "SIMHDD0001";
    OperationCode code = OP_SHORT_SELF_TEST;
    OperationStatus status = OP_STATUS_PASSED;
    QByteArray description;
};

inline void write_Log_Event(const LogEvent& wanted)
{
    _tEventInfo event;
    std::memset(&event, 0, sizeof(event));
    event.eventType = wanted.type;
    event.severity = wanted.severity;
    std::strncpy(event.localTime, wanted.localTime.constData(), sizeof(event.localTime) - 1);
    std::strncpy(event.source, wanted.source.constData(), sizeof(event.source) - 1);
    std::strncpy(event.description, wanted.description.constData(), sizeof(event.description) - 1);
    if (wanted.type == EVENT_DRIVE_OPERATION)
    {
        event.eventData.driveOperation.operationCode = wanted.code;
        event.eventData.driveOperation.operationStatus = wanted.status;
        std::strncpy(event.eventData.driveOperation.serialNumber, wanted.serial.constData(),
                     sizeof(event.eventData.driveOperation.serialNumber) - 1);
    }
    RegisterEvent::writeEventIntoFile(event);
}

// The time text the register writes, English months whatever the locale.
inline QByteArray event_Time_Text(const QDateTime& time)
{
    return QLocale::c().toString(time, QStringLiteral("yyyy-MMM-dd hh:mm:ss")).toLatin1();
}

inline QByteArray file_Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
