// The event register: its instance, the event generators, the queue and the translation of
// stored events.
#include "registerevent.h"

#include "drevtracer.h"
#include "eventtexts.h"
#include "notification.h"
#include "oswrapper.h"
#include "utils/operationinformation.h"

#include <cstdio>
#include <cstring>
#include <ctime>

// Turns changes in a drive or the system into event records and passes them on. A generator fills
// a zeroed event with English texts and the raw values behind them, and record puts it into the
// queue and hands it to the file writer. The notification thread is then woken and fetches the
// queue through getEvents, where translateEvent rebuilds the texts in the user's language from
// those raw values. The methods share this one instance, which is null before initializeObject and
// after deInitializeObject; the generators then do nothing. queueMutex_ guards the queue, not the
// instance pointer.
RegisterEvent* RegisterEvent::instance_ = nullptr;

namespace
{
// "%Y-%b-%d %H:%M:%S" with the English month names, whatever the process's locale: the event
// viewer reads the month back in English.
void format_Event_Time(const struct tm& parts, char (&field)[EVENT_TIME_SIZE])
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Stays empty when the month is out of range, which keeps the months table from being read
    // past its ends; the field is then all zero. tm_year counts from 1900 and tm_mon from 0, so
    // 124 and 0 give "2024-Jan".
    char text[100] = {};
    if (parts.tm_mon >= 0 && parts.tm_mon < 12)
        snprintf(text, sizeof(text), "%04d-%s-%02d %02d:%02d:%02d", parts.tm_year + 1900, months[parts.tm_mon],
                 parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    store_Utf8(field, text);
}

// One reading of the clock, as local time and as UTC; a conversion that fails leaves its text empty.
void stamp_Times(char (&localTime)[EVENT_TIME_SIZE], char (&utcTime)[EVENT_TIME_SIZE])
{
    // Read once for both texts: two readings could fall on either side of a second and disagree.
    // The caller must pass zeroed fields, since a failed conversion writes nothing to its field.
    const time_t now = time(nullptr);
    struct tm parts = {};
    if (localtime_r(&now, &parts) != nullptr)
        format_Event_Time(parts, localTime);
    if (gmtime_r(&now, &parts) != nullptr)
        format_Event_Time(parts, utcTime);
}

// The common start of the generators. What a generator does not set afterwards stays zero, and
// translateEvent relies on this: an empty level text, for example, means that there is no level to
// show.
_tEventInfo new_Event(const char* source, EventType type, EventCategory category, EventSeverity severity)
{
    _tEventInfo event;
    std::memset(&event, 0, sizeof(event));
    store_Utf8(event.source, source);
    event.eventType = type;
    event.eventCategory = category;
    event.severity = severity;
    stamp_Times(event.localTime, event.utcTime);
    return event;
}

QString from_Field(const char* field, size_t size)
{
    // strnlen keeps the read inside the field even when no terminator is found in it.
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, size)));
}
// A macro because sizeof must see the array itself; passed to a function as a pointer, the field
// would lose its size.
#define FIELD_TEXT(field) from_Field(field, sizeof(field))

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Used for the stored English text and again for the translated one, so both have the same form.
// Only the failure description depends on translate; extra is appended as it is, and without the "
// : " when it is empty.
QString operation_Long_Text(int failureCode, const QString& extra, bool translate)
{
    QString text = OperationInformation::getFailureDescription(failureCode, translate);
    if (!extra.isEmpty())
        text += QStringLiteral(" : ") + extra;
    return text;
}
} // namespace

RegisterEvent::RegisterEvent() = default;

RegisterEvent::~RegisterEvent() = default;

int RegisterEvent::initializeObject()
{
    // A repeated call keeps the existing instance, with its queue and its notification thread.
    if (instance_ == nullptr)
        instance_ = new RegisterEvent();
    return 0;
}

RegisterEvent* RegisterEvent::getInstance()
{
    return instance_;
}

// Call this only when no other thread can still be in a generator or in getEvents: they use the
// instance without a lock that would hold off the delete. A second call is harmless, since the
// pointer is null by then.
void RegisterEvent::deInitializeObject()
{
    delete instance_;
    instance_ = nullptr;
}

// Has an effect only after initializeObject. With null, events are still queued but nobody is
// woken for them. The register does not own the thread, so set null here before the thread object
// goes away.
void RegisterEvent::setNotificationThread(Notification* thread)
{
    if (instance_ != nullptr)
        instance_->notification_.store(thread);
}

// The queue takes its own copy first, so the notification thread may already be showing the event
// while the file is being written. Both receive the English texts; translation is done on another
// copy, in getEvents.
void RegisterEvent::record(_tEventInfo& event)
{
    insertEventToEventQ(event);
    writeEventIntoFile(event);
}

void RegisterEvent::generateDriveOperationEvent(const char* model, const char* serial, OperationCode code,
                                                OperationStatus status, int failureCode, std::string extraText)
{
    if (instance_ == nullptr)
        return;
    _tEventInfo event =
        new_Event(model, EVENT_DRIVE_OPERATION, EVENT_CATEGORY_DRIVE_OPERATION, EVENT_SEVERITY_INFORMATION);
    const QString extra = QString::fromUtf8(extraText.c_str());
    store_Utf8(event.description, OperationInformation::getOperationName(code, false) + QLatin1Char(' ') +
                                      OperationInformation::getOperationStatusName(status, false));
    store_Utf8(event.longDescription, operation_Long_Text(failureCode, extra, false));
    _tEventDriveOperationInfo& data = event.eventData.driveOperation;
    // The codes are kept beside the finished text because translateEvent does not look that text
    // up: it asks OperationInformation again with these codes.
    data.operationStatus = status;
    data.operationCode = code;
    data.failureCode = failureCode;
    store_Utf8(data.serialNumber, serial);
    // Kept apart from the long description so that the translation can append it again. It is cut
    // to its own field, so a long extra text may end earlier there than in the English version.
    store_Utf8(data.additionalInfo, extraText.c_str(), extraText.size());
    record(event);
}

void RegisterEvent::generateOSSpecificEvent(_tEventOSSpecificInfo& hotPlug)
{
    if (instance_ == nullptr)
        return;
    // Decided before the event is made, so an unknown action leaves no trace in the queue or the
    // file.
    const char* description = nullptr;
    if (hotPlug.action == HOT_PLUG_ADDED)
        description = DEVICE_ADDED_DESCRIPTION;
    else if (hotPlug.action == HOT_PLUG_REMOVED)
        description = DEVICE_REMOVED_DESCRIPTION;
    else
    {
        TRACE_OBJECT::PRINT(ERRO, "Unknown Event received %d, ignoring", hotPlug.action);
        return;
    }
    // The source is the computer's name, where the drive events have the model. The temporary
    // string lives until the end of this statement, and new_Event has copied it by then.
    _tEventInfo event =
        new_Event(OSWrapper::getHostName().c_str(), EVENT_HOT_PLUG, EVENT_CATEGORY_OS, EVENT_SEVERITY_INFORMATION);
    store_Utf8(event.description, description);
    event.eventData.osSpecific = hotPlug;
    record(event);
}

void RegisterEvent::generateATAPowerStateChangeEvent(const char* model, PowerStateATA oldState, PowerStateATA newState)
{
    if (instance_ == nullptr)
        return;
    _tEventInfo event = new_Event(model, EVENT_ATA_POWER_STATE, EVENT_CATEGORY_POWER, EVENT_SEVERITY_INFORMATION);
    _tEventPowerStateInfo& data = event.eventData.powerState;
    data.oldPowerState = oldState;
    data.newPowerState = newState;
    // The names are stored separately because the description below is a finished sentence with
    // both names in it, which has no translation as a whole. translateEvent looks up each name
    // alone.
    store_Utf8(data.oldPowerStateName, power_State_Name(oldState));
    store_Utf8(data.newPowerStateName, power_State_Name(newState));
    // The new state comes first: a change from Idle to Standby reads "changed to Standby from
    // Idle". The two-argument arg fills both places in one pass.
    store_Utf8(event.description,
               QStringLiteral("Device power state has changed to %1 from %2.")
                   .arg(QString::fromUtf8(power_State_Name(newState)), QString::fromUtf8(power_State_Name(oldState))));
    store_Utf8(event.longDescription, power_State_Explanation(newState));
    record(event);
}

// Records one of three events. Different states give a state change; equal states are taken to
// mean that the attempt counter changed, and securityCountExpired tells which way. Equal states
// always give an event, so call this only when something did change. When state and counter change
// together, only the state change is recorded.
void RegisterEvent::generateATASecurityStateChangeEvent(const char* model, const ataSecurityStatus* oldStatus,
                                                        const ataSecurityStatus* newStatus)
{
    if (instance_ == nullptr || oldStatus == nullptr || newStatus == nullptr)
        return;
    const int32_t oldState = static_cast<int32_t>(oldStatus->ataSecurityState);
    const int32_t newState = static_cast<int32_t>(newStatus->ataSecurityState);
    // Filled before the event exists, since new_Event needs the type that is chosen below. The
    // zeroing leaves the state texts empty in the two counter events.
    _tEventSecurityStateInfo data;
    std::memset(&data, 0, sizeof(data));
    EventType type = EVENT_ATA_SECURITY_STATE;
    const char* description = nullptr;
    QString longDescription;
    const char* advice = nullptr;
    if (oldState != newState)
    {
        data.oldSecurityState = oldState;
        data.newSecurityState = newState;
        store_Utf8(data.oldSecurityStateText, security_State_Text(oldState));
        store_Utf8(data.newSecurityStateText, security_State_Text(newState));
        description = security_State_Description(newState);
        longDescription = QStringLiteral("Device security state has changed from %1 to %2.")
                              .arg(QString::fromUtf8(security_State_Text(oldState)),
                                   QString::fromUtf8(security_State_Text(newState)));
        // State 4 is the one listed state that is locked, so only it gets the advice to unlock. A
        // change from 5 to 4 has it, a change from 4 to 5 does not.
        if (newState == 4)
            advice = SECURITY_LOCKED_ADVICE;
    }
    else if (!newStatus->securityCountExpired)
    {
        type = EVENT_ATA_ATTEMPT_COUNTER_RESET;
        data.attemptCounterReset = 1;
        description = COUNTER_RESET_DESCRIPTION;
        longDescription = QString::fromUtf8(COUNTER_RESET_LONG);
    }
    else
    {
        type = EVENT_ATA_ATTEMPT_COUNTER_EXCEEDED;
        data.attemptCounterExceeded = 1;
        description = COUNTER_EXCEEDED_DESCRIPTION;
        longDescription = QString::fromUtf8(COUNTER_EXCEEDED_LONG);
        advice = COUNTER_EXCEEDED_ADVICE;
    }
    _tEventInfo event = new_Event(model, type, EVENT_CATEGORY_SECURITY, EVENT_SEVERITY_INFORMATION);
    store_Utf8(event.description, description);
    store_Utf8(event.longDescription, longDescription);
    // advice is still null when there is nothing to recommend; the field then stays empty.
    store_Utf8(event.recommendedAction, advice);
    event.eventData.securityState = data;
    record(event);
}

// Starts as an enabled-or-disabled event and becomes a level event only when APM was on before and
// is still on. It does not check that the levels differ, so the caller must call it only for a
// change.
void RegisterEvent::generateATAAPMStateChangeEvent(const char* model, const _tAPMInfoATA* oldState,
                                                   const _tAPMInfoATA* newState)
{
    if (instance_ == nullptr || oldState == nullptr || newState == nullptr)
        return;
    _tEventInfo event = new_Event(model, EVENT_APM_ENABLED_OR_DISABLED, EVENT_CATEGORY_APM, EVENT_SEVERITY_INFORMATION);
    _tEventAPMStateInfo& data = event.eventData.apmState;
    const char* oldText = oldState->enabled != 0 ? apm_Level_Text(oldState->level) : "";
    // The level text stays empty in this branch, which is how translateEvent knows not to add a
    // current level. Losing power management is the one APM case raised to a warning.
    if (newState->enabled == 0)
    {
        event.severity = EVENT_SEVERITY_WARNING;
        store_Utf8(event.description, APM_DISABLED_DESCRIPTION);
    }
    else
    {
        const char* newText = apm_Level_Text(newState->level);
        store_Utf8(data.newAPMLevelText, newText);
        if (oldState->enabled != newState->enabled)
        {
            store_Utf8(event.description, APM_ENABLED_DESCRIPTION);
            store_Utf8(
                event.longDescription,
                QStringLiteral("Current APM level is %1 - %2").arg(newState->level).arg(QString::fromUtf8(newText)));
        }
        else
        {
            // From 128 to 254 the description reads "APM level is changed to 254 from 128" and the
            // long description "Maximum performance". The type must change along with the texts,
            // since translateEvent picks its sentence by the type.
            event.eventType = EVENT_APM_LEVEL;
            store_Utf8(event.description,
                       QStringLiteral("APM level is changed to %1 from %2").arg(newState->level).arg(oldState->level));
            store_Utf8(event.longDescription, newText);
            store_Utf8(data.oldAPMLevelText, oldText);
        }
    }
    // Stored in all three cases: the translated sentences take their level numbers from here and
    // not from the English text.
    data.oldAPMEnabled = oldState->enabled;
    data.newAPMEnabled = newState->enabled;
    data.oldAPMLevel = oldState->level;
    data.newAPMLevel = newState->level;
    record(event);
}

void RegisterEvent::generateSMARTEvent(const char* model, const _tSMARTData* smart)
{
    // A good status must stop here, because smart_Event_Texts would describe it as unknown.
    if (instance_ == nullptr || smart == nullptr || smart->overallStatus == SMART_STATUS_GOOD)
        return;
    // Only a threshold breached in the past is a warning. The other statuses that get this far, an
    // unreadable one included, count as critical.
    const EventSeverity severity =
        smart->overallStatus == SMART_STATUS_THRESHOLD_PAST ? EVENT_SEVERITY_WARNING : EVENT_SEVERITY_CRITICAL;
    _tEventInfo event = new_Event(model, EVENT_SMART_STATUS, EVENT_CATEGORY_SMART, severity);
    const SmartEventTexts texts = smart_Event_Texts(smart->overallStatus);
    store_Utf8(event.description, texts.description);
    store_Utf8(event.longDescription, texts.longDescription);
    store_Utf8(event.recommendedAction, texts.recommendedAction);
    event.eventData.smartData = *smart;
    record(event);
}

// Writes an audit entry and no event: nothing is queued and the notification thread is not woken.
// Unlike generateSMARTEvent it does not filter by status, so good readings are kept too.
void RegisterEvent::collectSMARTEvent(const char* diskName, int driveType, const _tSMARTData* smart)
{
    if (instance_ == nullptr || smart == nullptr)
        return;
    _tSMARTAuditInfo audit;
    std::memset(&audit, 0, sizeof(audit));
    stamp_Times(audit.localTime, audit.utcTime);
    store_Utf8(audit.diskName, diskName);
    audit.driveType = driveType;
    audit.smartData = *smart;
    writeAttributeIntoFile(audit);
}

void RegisterEvent::insertEventToEventQ(const _tEventInfo& event)
{
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return;
    {
        // The lock ends with this inner block, before the thread is woken. The temporary byte
        // arrays in the trace call last until that statement ends, so their pointers are valid for
        // the call.
        std::lock_guard<std::mutex> lock(self->queueMutex_);
        self->eventQueue_.push_back(event);
        TRACE_OBJECT::PRINT(INFO, "Added Event : %s, Source : %s", FIELD_TEXT(event.description).toUtf8().constData(),
                            FIELD_TEXT(event.source).toUtf8().constData());
    }
    // Woken after the queue is released, so the thread never waits for this one.
    if (Notification* thread = self->notification_.load())
        thread->notifyThread();
}

// Appends to the caller's queue without clearing it, and empties the register's own. The lock is
// held during translation, so a generator that wants to add an event waits until the whole batch
// has been moved.
void RegisterEvent::getEvents(std::queue<_tEventInfo>& events)
{
    RegisterEvent* self = instance_;
    if (self == nullptr)
        return;
    std::lock_guard<std::mutex> lock(self->queueMutex_);
    while (!self->eventQueue_.empty())
    {
        _tEventInfo copy = self->eventQueue_.front();
        translateEvent(copy);
        events.push(copy);
        self->eventQueue_.pop_front();
    }
}

// Expects an event that still has its English texts, because they are the lookup keys. It changes
// only description and longDescription; the recommended action and the raw data stay as stored.
void RegisterEvent::translateEvent(_tEventInfo& event)
{
    const QString space = QStringLiteral(" ");
    const QString from = space + event_Tr(PHRASE_FROM) + space;
    // The stored texts are the starting values, so a case below that sets only one of the two
    // leaves the other in English as it was.
    QString description = FIELD_TEXT(event.description);
    QString longDescription = FIELD_TEXT(event.longDescription);
    // Goes through QString and back to UTF-8 to get a terminated key even from a field that is
    // filled to its last byte.
    const auto tr_Field = [](const char* field, size_t size) {
        return event_Tr(from_Field(field, size).toUtf8().constData());
    };
#define TR_FIELD(field) tr_Field(field, sizeof(field))
    switch (event.eventType)
    {
    case EVENT_ATA_POWER_STATE:
    {
        const _tEventPowerStateInfo& data = event.eventData.powerState;
        // Put together from pieces that each have a translation: phrase, new name, "from", old
        // name. The English result is "Device power state has changed to Standby from Idle".
        description = event_Tr(PHRASE_POWER_CHANGED) + space + TR_FIELD(data.newPowerStateName) + from +
                      TR_FIELD(data.oldPowerStateName);
        longDescription = TR_FIELD(event.longDescription);
        break;
    }
    case EVENT_ATA_SECURITY_STATE:
    {
        const _tEventSecurityStateInfo& data = event.eventData.securityState;
        // The description is one marked sentence for each state and can be looked up whole; the
        // long one contains two state texts and has to be rebuilt from its parts.
        description = TR_FIELD(event.description);
        longDescription = event_Tr(PHRASE_SECURITY_CHANGED) + space + quoted(TR_FIELD(data.newSecurityStateText)) +
                          from + quoted(TR_FIELD(data.oldSecurityStateText));
        break;
    }
    case EVENT_ATA_ATTEMPT_COUNTER_EXCEEDED:
    case EVENT_ATA_ATTEMPT_COUNTER_RESET:
    case EVENT_SMART_STATUS:
        description = TR_FIELD(event.description);
        longDescription = TR_FIELD(event.longDescription);
        break;
    case EVENT_APM_ENABLED_OR_DISABLED:
    {
        const _tEventAPMStateInfo& data = event.eventData.apmState;
        description = TR_FIELD(event.description);
        // Empty when APM was switched off. When it was switched on at level 128, this adds
        // "Current APM Level is 128 - Minimum power consumption without Standby" after the
        // description.
        if (data.newAPMLevelText[0] != '\0')
            description += space + event_Tr(PHRASE_CURRENT_APM_LEVEL) + space + QString::number(data.newAPMLevel) +
                           QStringLiteral(" - ") + TR_FIELD(data.newAPMLevelText);
        break;
    }
    case EVENT_APM_LEVEL:
    {
        const _tEventAPMStateInfo& data = event.eventData.apmState;
        // From 128 to 254 this gives: APM Level has changed to "254 - Maximum performance" from
        // "128 - Minimum power consumption without Standby".
        description =
            event_Tr(PHRASE_APM_LEVEL_CHANGED) + space +
            quoted(QString::number(data.newAPMLevel) + QStringLiteral(" - ") + TR_FIELD(data.newAPMLevelText)) + from +
            quoted(QString::number(data.oldAPMLevel) + QStringLiteral(" - ") + TR_FIELD(data.oldAPMLevelText));
        break;
    }
    case EVENT_DRIVE_OPERATION:
    {
        const _tEventDriveOperationInfo& data = event.eventData.driveOperation;
        // Rebuilt from the stored codes in the same order as in generateDriveOperationEvent:
        // operation name, blank, status name.
        description =
            OperationInformation::getOperationName(static_cast<OperationCode>(data.operationCode), true) + space +
            OperationInformation::getOperationStatusName(static_cast<OperationStatus>(data.operationStatus), true);
        longDescription = operation_Long_Text(data.failureCode, FIELD_TEXT(data.additionalInfo), true);
        break;
    }
    case EVENT_HOT_PLUG:
        description = TR_FIELD(event.description);
        break;
    // A type without a case keeps its stored texts.
    default:
        break;
    }
#undef TR_FIELD
    // Written back only now, because store_Utf8 clears the field first and the cases above still
    // read from it. A translation longer than its field is cut at a whole character.
    store_Utf8(event.description, description);
    store_Utf8(event.longDescription, longDescription);
}
