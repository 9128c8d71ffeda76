#pragma once
// The event register: builds one event record for every noteworthy change of a drive, queues it
// for the tray messages and appends it to the event log; keeps the SMART audit log; reads, clears
// and exports both logs. One process-wide instance; the whole interface is static.
#include "utils/constants.h"
#include "utils/drivestates.h"
#include "utils/eventinfo.h"
#include "utils/smartdata.h"

#include "ata_Security.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

class Notification;

class RegisterEvent : public QObject
{
    Q_OBJECT

  public:
    // Creates the instance unless one exists; always 0.
    static int initializeObject();
    static RegisterEvent* getInstance();
    static void deInitializeObject();
    // The thread that every queued event wakes; the register does not own it.
    static void setNotificationThread(Notification* thread);

    // Generators: each records one event (nothing without an instance).
    static void generateDriveOperationEvent(const char* model, const char* serial, OperationCode code,
                                            OperationStatus status, int failureCode, std::string extraText);
    static void generateOSSpecificEvent(_tEventOSSpecificInfo& hotPlug);
    static void generateATAPowerStateChangeEvent(const char* model, PowerStateATA oldState, PowerStateATA newState);
    // A change of the security state (type 2), else of the attempt counter (3 exceeded, 4 reset).
    static void generateATASecurityStateChangeEvent(const char* model, const ataSecurityStatus* oldStatus,
                                                    const ataSecurityStatus* newStatus);
    static void generateATAAPMStateChangeEvent(const char* model, const _tAPMInfoATA* oldState,
                                               const _tAPMInfoATA* newState);
    // Nothing is recorded for the overall status good.
    static void generateSMARTEvent(const char* model, const _tSMARTData* smart);

    static void insertEventToEventQ(const _tEventInfo& event);
    // Moves every queued event, translated, to the back of the caller's queue, oldest first.
    static void getEvents(std::queue<_tEventInfo>& events);

    // The log files in the working directory.
    static void collectSMARTEvent(const char* diskName, int driveType, const _tSMARTData* smart);
    static void writeEventIntoFile(_tEventInfo& event);
    static void writeAttributeIntoFile(_tSMARTAuditInfo& audit);
    // Newest first. 0 read, 1 no register, 12 the file could not be opened.
    static int readEventFile(std::vector<_tEventInfo>& events);
    static int readSMARTFile(std::vector<_tSMARTAuditInfo>& audits);
    // 0 when every chosen log is gone (one that was not there counts), -1 when one stayed.
    static int clearLogs(ManageLogSelectedLogType logs);
    // An empty path skips that log. 0 all requested written, 38 one of two failed, 1 all failed.
    static int exportLogs(QString eventCsvPath, QString smartCsvPath);

    // Rewrites description and long description in the current language.
    static void translateEvent(_tEventInfo& event);

    ~RegisterEvent() override;

  private:
    RegisterEvent();
    static void record(_tEventInfo& event);

    std::deque<_tEventInfo> eventQueue_;
    std::mutex queueMutex_;
    std::mutex fileMutex_;
    std::atomic<Notification*> notification_{nullptr};

    static RegisterEvent* instance_;
};
