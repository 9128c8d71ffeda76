// The data model's side of the background polling: one pass over the drive map, the comparison
// of each drive's power, security, APM and SMART state with the stored one, and the SMART audit.
// Every event is raised before the stored state (and the GUI model's copy) takes the new value,
// both in one hold of the drive-map mutex; no drive command is sent while it is held.
// A query that fails changes nothing.
#include "datamodel.h"
#include "utils/threadjoin.h"

#include "atasupport.h"
#include "deviceinformation.h"
#include "drevtracer.h"
#include "nvmesupport.h"
#include "monitordrive.h"
#include "registerevent.h"
#include "uimodel.h"

#include "ata_Security.h"
#include "power_control.h"
#include "sg_helper.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace
{
std::atomic<bool> backgroundThreadsOn{true};

// The summary of an ATA or NVMe drive; false when the drive told nothing (status unknown), so
// that an unread log is never taken for a change.
bool read_SMART_Summary(tDevice* device, _tSMARTData* smart)
{
    std::memset(smart, 0, sizeof(*smart));
    if (device->driveInfo.driveType == ATA_DRIVE)
        ATASupport::generateATASMARTInfo(device, smart);
    else if (device->driveInfo.driveType == NVME_DRIVE)
        NVMESupport::generateNVMESMARTInfo(device, smart);
    return smart->overallStatus != SMART_STATUS_UNKNOWN;
}

// Changes the stored state of a drive in the map (driveMapMutex held); false when it is not there.
template <typename Map, typename Change>
bool change_Stored(Map& driveMap, const std::string& driveName, Change change)
{
    const auto found = driveMap.find(driveName);
    if (found == driveMap.end())
        return false;
    change(*found->second);
    return true;
}

bool has_SMART_Summary(const tDevice* device)
{
    return device->driveInfo.driveType == ATA_DRIVE || device->driveInfo.driveType == NVME_DRIVE;
}

// A query the drive did not answer: it may have been replaced or reset, so its record is not
// trusted any more. A feature it lacks is no such sign.
bool failed_Query(eReturnValues result)
{
    return result != SUCCESS && result != NOT_SUPPORTED;
}

// A record made by another layer (a RAID member) holds that layer's state: it is opened afresh.
bool can_Be_Kept(const tDevice& device)
{
    return device.osInfo.cissDeviceInfo == nullptr && device.osInfo.csmiDeviceInfo == nullptr &&
           device.raidDevice == nullptr && device.issueIo == nullptr && device.issueNvmeIo == nullptr;
}
} // namespace

void DataModel::processDriveMonitoring(bool events, bool smart)
{
    DataModel* model = getInstance();
    if (model == nullptr || (!events && !smart))
        return;
    std::unique_ptr<tDevice> device(new (std::nothrow) tDevice());
    if (!device)
        return;
    for (const std::string& driveName : model->driveNames())
    {
        _tDeviceState state;
        std::memset(&state, 0, sizeof(state));
        std::shared_ptr<const tDevice> kept;
        const PollEntry entry = model->enterPolledDrive(driveName, &state, &kept);
        // A locking operation owns the drive: not even opened, since opening sends commands too.
        if (entry == PollEntry::locked)
            TRACE_OBJECT::PRINT(INFO, "Drive %s is locked, skipping the polling", driveName.c_str());
        if (entry != PollEntry::entered)
            continue;
        struct LeaveOnExit
        {
            DataModel* model;
            const std::string& driveName;
            ~LeaveOnExit() { model->leavePolledDrive(driveName); }
        } leave{model, driveName};
        model->pollDrive(driveName, device.get(), &state, kept, events, smart);
    }
}

std::vector<std::string> DataModel::driveNames()
{
    std::lock_guard<std::mutex> lock(driveMapMutex);
    std::vector<std::string> names;
    for (const auto& entry : driveMap)
        names.push_back(entry.first);
    return names;
}

DataModel::PollEntry DataModel::enterPolledDrive(const std::string& driveName, _tDeviceState* state,
                                                 std::shared_ptr<const tDevice>* kept)
{
    std::lock_guard<std::mutex> lock(driveMapMutex);
    const auto found = driveMap.find(driveName);
    if (found == driveMap.end() || polledDrives.count(driveName) != 0)
        return PollEntry::skipped;
    if (found->second->driveLocked)
        return PollEntry::locked;
    // Marked in the same hold in which the lock was looked at: an operation that locks the
    // drive after this waits for the mark to go.
    polledDrives.insert(driveName);
    getDeviceStateInfo(driveName, state);
    const auto record = keptRecords.find(driveName);
    if (record != keptRecords.end())
        *kept = record->second;
    return PollEntry::entered;
}

void DataModel::leavePolledDrive(const std::string& driveName)
{
    {
        std::lock_guard<std::mutex> lock(driveMapMutex);
        polledDrives.erase(driveName);
    }
    pollLeftDrive.notify_all();
}

void DataModel::keepRecord(const std::string& driveName, const tDevice& device)
{
    if (!can_Be_Kept(device))
        return;
    std::shared_ptr<tDevice> record(new (std::nothrow) tDevice(device));
    if (!record)
        return;
    record->osInfo.fd = -1;
    record->osInfo.secondFd = -1;
    record->osInfo.secondHandleOpen = false;
    std::lock_guard<std::mutex> lock(driveMapMutex);
    keptRecords[driveName] = std::move(record);
}

void DataModel::forgetRecord(const std::string& driveName)
{
    std::lock_guard<std::mutex> lock(driveMapMutex);
    keptRecords.erase(driveName);
}

eReturnValues DataModel::openPolledDrive(const std::string& driveName, tDevice* device,
                                         const std::shared_ptr<const tDevice>& kept)
{
    if (kept)
    {
        *device = *kept;
        if (reopen_Device(driveName.c_str(), device) == SUCCESS)
            return SUCCESS;
        forgetRecord(driveName);
    }
    const eReturnValues opened = getDeviceHandle(driveName, device);
    if (opened == SUCCESS)
        keepRecord(driveName, *device);
    return opened;
}

void DataModel::pollDrive(const std::string& driveName, tDevice* device, const _tDeviceState* state,
                          const std::shared_ptr<const tDevice>& kept, bool events, bool smart)
{
    if (openPolledDrive(driveName, device, kept) != SUCCESS)
        return;
    bool answered = true;
    if (events)
        answered = checkAndGenerateDriveEvents(driveName, device, state);
    if (has_SMART_Summary(device))
    {
        std::unique_ptr<_tSMARTData> summary(new (std::nothrow) _tSMARTData());
        if (summary)
        {
            // One reading serves the event check and the audit.
            const bool read = read_SMART_Summary(device, summary.get());
            if (!read && device->driveInfo.driveType == NVME_DRIVE)
                answered = false;
            if (events)
                checkAndGenerateSMARTEvents(driveName, summary.get(), read, state);
            if (smart)
                collectSMARTData(driveName, device, summary.get(), read, state);
        }
    }
    close_Device(device);
    if (!answered)
        forgetRecord(driveName);
}

bool DataModel::checkAndGenerateDriveEvents(std::string driveName, tDevice* device, const _tDeviceState* state)
{
    if (device->driveInfo.driveType != ATA_DRIVE)
        return true;
    ataPowerStateInfo power = {};
    const eReturnValues powerRead = get_ATA_Power_State(device, &power);
    if (powerRead == SUCCESS)
    {
        const PowerStateATA powerState = power_State_Of(power.state);
        if (powerState != state->powerState)
        {
            whileListed(driveName, [&](_tDeviceState&) {
                RegisterEvent::generateATAPowerStateChangeEvent(state->modelNumber, state->powerState, powerState);
                setATAPowerMode(driveName, powerState);
            });
        }
    }
    // The APM reading refreshes the record's IDENTIFY data, which the security state is read from:
    // fresh data, or neither is compared.
    ataAPMInfo apmReading = {};
    const eReturnValues apmRead = get_ATA_APM_Info(device, &apmReading);
    if (apmRead != SUCCESS)
        return !failed_Query(powerRead) && !failed_Query(apmRead);
    ataSecurityStatus security;
    std::memset(&security, 0, sizeof(security));
    get_ATA_Security_Info(device, &security, false);
    // State 0 is what an unread or unusable answer leaves: no change to report.
    if (security.ataSecurityState != 0 && (security.ataSecurityState != state->securityStatus.ataSecurityState ||
                                           security.securityCountExpired != state->securityStatus.securityCountExpired))
    {
        whileListed(driveName, [&](_tDeviceState&) {
            RegisterEvent::generateATASecurityStateChangeEvent(state->modelNumber, &state->securityStatus, &security);
            setATASecurityInfo(driveName, &security);
        });
    }
    const _tAPMInfoATA apm = apm_Info_Of(apmReading);
    if (apm.enabled != state->apmInfo.enabled || apm.level != state->apmInfo.level)
    {
        whileListed(driveName, [&](_tDeviceState&) {
            RegisterEvent::generateATAAPMStateChangeEvent(state->modelNumber, &state->apmInfo, &apm);
            setATAAPMInfo(driveName, &apm);
        });
    }
    return !failed_Query(powerRead);
}

void DataModel::checkAndGenerateSMARTEvents(std::string driveName, const _tSMARTData* smart, bool read,
                                            const _tDeviceState* state)
{
    if (!read || smart->overallStatus == state->smartHealth)
        return;
    whileListed(driveName, [&](_tDeviceState&) {
        RegisterEvent::generateSMARTEvent(state->modelNumber, smart);
        setSMARTData(driveName, smart);
    });
}

void DataModel::collectSMARTData(std::string driveName, const tDevice* device, const _tSMARTData* smart, bool read,
                                 const _tDeviceState* state)
{
    (void)driveName;
    // An NVMe health log that could not be read is no audit: its zeros would read as values.
    if (!read && device->driveInfo.driveType == NVME_DRIVE)
        return;
    RegisterEvent::collectSMARTEvent(state->modelNumber, static_cast<int>(device->driveInfo.driveType), smart);
}

void DataModel::setATAPowerMode(std::string driveName, PowerStateATA powerState)
{
    if (change_Stored(driveMap, driveName, [powerState](_tDeviceState& state) { state.powerState = powerState; }))
        UIModel::setATAPowerMode(driveName, powerState);
}

void DataModel::setATASecurityInfo(std::string driveName, const ataSecurityStatus* securityStatus)
{
    if (change_Stored(driveMap, driveName,
                      [securityStatus](_tDeviceState& state) { state.securityStatus = *securityStatus; }))
        UIModel::setATASecurityInfo(driveName, securityStatus);
}

void DataModel::setATAAPMInfo(std::string driveName, const _tAPMInfoATA* apmInfo)
{
    if (change_Stored(driveMap, driveName, [apmInfo](_tDeviceState& state) { state.apmInfo = *apmInfo; }))
        UIModel::setATAAPMInfo(driveName, apmInfo);
}

void DataModel::setSMARTData(std::string driveName, const _tSMARTData* smartData)
{
    if (change_Stored(driveMap, driveName,
                      [smartData](_tDeviceState& state) { state.smartHealth = smartData->overallStatus; }))
        UIModel::setSMARTData(driveName, smartData);
}

void DataModel::setBackgroundThreadsEnabled(bool enabled)
{
    backgroundThreadsOn.store(enabled);
}

bool DataModel::backgroundThreadsEnabled()
{
    return backgroundThreadsOn.load();
}

void DataModel::startMonitoring()
{
    if (monitorDrive != nullptr || !backgroundThreadsEnabled())
        return;
    monitorDrive = new MonitorDrive(this);
    deleteWhenFinished(monitorDrive);
    monitorDrive->start(QThread::InheritPriority);
}

void DataModel::stopMonitoring()
{
    if (monitorDrive == nullptr)
        return;
    monitorDrive->setTerminateFlag(true);
    joinThread(monitorDrive);
}
