// The GUI model: its instance, filling from discovery and hot plug, the polling mirrors,
// selection, history and the queries. Every signal is emitted after the mutex is released.
#include "uimodel.h"

#include "drive_path_match.h"
#include "drevtracer.h"
#include "utils/operationinformation.h"

#include <QMetaType>

// The static entry points load this pointer and treat null as "no model". The atomic covers the
// pointer alone; the records behind it are guarded by mutex_.
std::atomic<UIModel*> UIModel::instance_{nullptr};

namespace
{
// Fills only the device information, so selection, history and operation state start at the
// defaults of UIModelInformation.
UIModelInformation new_Record(const DeviceInformation& information)
{
    UIModelInformation record;
    record.deviceInformation = information;
    return record;
}
} // namespace

UIModel::UIModel() = default;

int UIModel::initializeObject()
{
    if (instance_.load() == nullptr)
    {
        // Worker threads reach the pages through queued signals carrying these types.
        qRegisterMetaType<std::string>("std::string");
        OperationInformation::registerMetaTypes();
        // Stored last, so whoever sees the instance also finds the signal types registered. A
        // further call finds it non-null and changes nothing.
        instance_.store(new UIModel());
    }
    return 0;
}

UIModel* UIModel::getInstance()
{
    return instance_.load();
}

void UIModel::deInitializeObject()
{
    // The exchange clears the pointer before the destructor runs, so later loads see null and a
    // second call deletes nothing.
    delete instance_.exchange(nullptr);
}

// The caller must hold mutex_, and may use the returned pointer only while holding it: a discovery
// or an unplug can erase the record as soon as the lock is free. Null means the drive is unknown.
UIModelInformation* UIModel::findLocked(const std::string& driveName)
{
    const auto found = driveMap_.find(driveName);
    return found == driveMap_.end() ? nullptr : found->second.data();
}

// Runs use on the drive's record under the mutex. Returns false without calling it when there is
// no model or no such drive. The mutex is not recursive, so use must not call anything that locks
// it again, and signals have to wait until this has returned.
template <typename Use>
bool UIModel::withDrive(const std::string& driveName, Use use)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(model->mutex_);
    UIModelInformation* record = model->findLocked(driveName);
    if (record == nullptr)
        return false;
    use(*record);
    return true;
}

// Merges a discovery into the map. Known drives get new device information but keep their
// selection, history and running operation; new drives are added and unlisted ones dropped. With A
// and B in the map and B and C in the list, B and C remain and B stays selected if it was. The
// result is only passed on with the signal, so an empty list empties the map whatever the result
// says.
void UIModel::setDeviceInformationList(DeviceInformationMap& list, eReturnValues result)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(model->mutex_);
        for (const auto& entry : list)
        {
            // A null entry counts as not listed: it is skipped here, and the loop below erases a
            // record of that name.
            if (entry.second.isNull())
                continue;
            UIModelInformation* record = model->findLocked(entry.first);
            if (record != nullptr)
                record->deviceInformation = *entry.second;
            else
                model->driveMap_.emplace(entry.first,
                                         QSharedPointer<UIModelInformation>::create(new_Record(*entry.second)));
        }
        for (auto it = model->driveMap_.begin(); it != model->driveMap_.end();)
        {
            const auto listed = list.find(it->first);
            // erase returns the iterator after the removed entry, so std::next is applied only to
            // entries that stay.
            it = (listed == list.end() || listed->second.isNull()) ? model->driveMap_.erase(it) : std::next(it);
        }
    }
    emit model->driveDiscoveryComplete(result);
}

void UIModel::addDeviceInListOnHotPlug(std::string driveName, QSharedPointer<DeviceInformation>& information)
{
    UIModel* model = instance_.load();
    if (model == nullptr || information.isNull())
        return;
    {
        std::lock_guard<std::mutex> lock(model->mutex_);
        // A drive already in the map keeps its record unchanged, and no signal is sent.
        if (model->findLocked(driveName) != nullptr)
        {
            TRACE_OBJECT::PRINT(ERRO, "Plugged Drive %s, already in UIModel Map", driveName.c_str());
            return;
        }
        model->driveMap_.emplace(driveName, QSharedPointer<UIModelInformation>::create(new_Record(*information)));
    }
    emit model->driveDiscoveryComplete(SUCCESS);
}

// The unplug report carries a path and not the map key, so the records are searched one by one and
// the first whose path matches is removed.
void UIModel::removeDeviceFromListOnHotPlug(std::string path)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(model->mutex_);
        auto it = model->driveMap_.begin();
        while (it != model->driveMap_.end() && !same_Drive_Path(it->second->deviceInformation.drivePath, path))
            ++it;
        if (it == model->driveMap_.end())
        {
            TRACE_OBJECT::PRINT(ERRO, "Unplugged Drive %s not found in UIModel", path.c_str());
            return;
        }
        // This drops only the map's reference; a page that still holds the shared pointer keeps
        // the record alive.
        model->driveMap_.erase(it);
    }
    emit model->driveDiscoveryComplete(SUCCESS);
}

void UIModel::refreshDriveDetails(const std::string& driveName, QSharedPointer<DeviceInformation> information)
{
    UIModel* model = instance_.load();
    if (model == nullptr || information.isNull())
        return;
    {
        std::lock_guard<std::mutex> lock(model->mutex_);
        UIModelInformation* record = model->findLocked(driveName);
        if (record == nullptr)
        {
            TRACE_OBJECT::PRINT(ERRO, "Error::refreshDriveDetails, drive %s not found in UIModel Map",
                                driveName.c_str());
            return;
        }
        // Replaces the whole device information, including the power, APM, security and SMART
        // values stored by the setters below. Selection and operation state lie outside it and
        // stay.
        record->deviceInformation = *information;
    }
    emit model->updateDriveOperationStatus(driveName);
}

// Stores the polled value without a signal, as the APM and security setters do; setSMARTData is
// the one that also announces the change.
void UIModel::setATAPowerMode(std::string driveName, PowerStateATA powerState)
{
    if (!withDrive(driveName,
                   [powerState](UIModelInformation& record) { record.deviceInformation.powerState = powerState; }))
        TRACE_OBJECT::PRINT(ERRO, "setATAPowerMode : drive %s not found in UIModel Map", driveName.c_str());
}

void UIModel::setATAAPMInfo(std::string driveName, const _tAPMInfoATA* apmInfo)
{
    if (apmInfo == nullptr)
        return;
    // The struct is copied before withDrive returns, so the caller's pointer has to stay valid
    // only for the call.
    if (!withDrive(driveName, [apmInfo](UIModelInformation& record) { record.deviceInformation.apmInfo = *apmInfo; }))
        TRACE_OBJECT::PRINT(ERRO, "setATAAPMInfo : drive %s not found in UIModel Map", driveName.c_str());
}

void UIModel::setATASecurityInfo(std::string driveName, const ataSecurityStatus* securityStatus)
{
    if (securityStatus == nullptr)
        return;
    if (!withDrive(driveName, [securityStatus](UIModelInformation& record) {
            record.deviceInformation.securityStatus = *securityStatus;
        }))
        TRACE_OBJECT::PRINT(ERRO, "setATASecurityInfo : drive %s not found in UIModel Map", driveName.c_str());
}

void UIModel::setSMARTData(std::string driveName, const _tSMARTData* smartData)
{
    UIModel* model = instance_.load();
    if (model == nullptr || smartData == nullptr)
        return;
    if (!withDrive(driveName,
                   [smartData](UIModelInformation& record) { record.deviceInformation.smartData = *smartData; }))
    {
        TRACE_OBJECT::PRINT(ERRO, "setSMARTData : drive %s not found in UIModel Map", driveName.c_str());
        return;
    }
    emit model->updateDriveOperationStatus(driveName);
}

void UIModel::setSelectedDrive(std::string driveName, bool selected)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    int count = 0;
    if (!withDrive(driveName, [&](UIModelInformation& record) {
            record.selected = selected;
            // Counted under the same lock as the change, so the number sent belongs to this change
            // even if another thread selects a drive right after. withDrive already holds the
            // mutex, hence the Locked variant.
            count = model->selectCountLocked();
        }))
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, not found in UIModel Map", driveName.c_str());
        return;
    }
    emit model->driveSelectCountChanged(count);
}

// Sends a count of 0 even when nothing was selected before.
void UIModel::setClearSelection()
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(model->mutex_);
        for (auto& entry : model->driveMap_)
            entry.second->selected = false;
    }
    emit model->driveSelectCountChanged(0);
}

int UIModel::selectCountLocked() const
{
    int count = 0;
    for (const auto& entry : driveMap_)
        count += entry.second->selected ? 1 : 0;
    return count;
}

int UIModel::getSelectCount()
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(model->mutex_);
    return model->selectCountLocked();
}

// Appends the map keys in map order and does not empty the vector first.
void UIModel::getSelectedDriveList(std::vector<std::string>& drives)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    std::lock_guard<std::mutex> lock(model->mutex_);
    for (const auto& entry : model->driveMap_)
        if (entry.second->selected)
            drives.push_back(entry.first);
}

void UIModel::setClearHistory(std::string driveName)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    // Resets only the last operation and its status; a running operation and its progress are
    // untouched.
    if (!withDrive(driveName, [](UIModelInformation& record) {
            record.lastOperation = OP_NONE;
            record.lastStatus = 0;
        }))
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, not found in UIModel Map", driveName.c_str());
        return;
    }
    emit model->updateDriveOperationStatus(driveName);
}

// For an unknown drive the output keeps what the caller had in it.
void UIModel::getDeviceInformation(std::string driveName, DeviceInformation& information)
{
    if (!withDrive(driveName, [&information](UIModelInformation& record) { information = record.deviceInformation; }))
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, not found in UIModel Map", driveName.c_str());
}

void UIModel::getDeviceInformationList(UIModelInformationMap& records)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return;
    std::lock_guard<std::mutex> lock(model->mutex_);
    // Copies the map but not the records: the shared pointers still lead to the live ones, which
    // other threads may be writing. Read them through getRecordCopy.
    records = model->driveMap_;
}

// Copies a record obtained from getDeviceInformationList under the mutex, so no half-written state
// is seen. It needs no lookup and therefore also works for a drive that has left the map since. A
// null record leaves the copy unchanged.
void UIModel::getRecordCopy(const QSharedPointer<UIModelInformation>& record, UIModelInformation& copy)
{
    if (record.isNull())
        return;
    UIModel* model = instance_.load();
    if (model == nullptr)
    {
        // Without a model nobody writes the record any more.
        copy = *record;
        return;
    }
    std::lock_guard<std::mutex> lock(model->mutex_);
    copy = *record;
}

bool UIModel::getDriveRecordCopy(const std::string& driveName, UIModelInformation& copy)
{
    UIModel* model = instance_.load();
    if (model == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(model->mutex_);
    const UIModelInformation* record = model->findLocked(driveName);
    if (record == nullptr)
        return false;
    copy = *record;
    return true;
}

// The answer depends on the code alone, except for the write same erase, where the drive decides;
// only that case takes the mutex.
bool UIModel::isCancellableOperation(const std::string& driveName, OperationCode code)
{
    switch (code)
    {
    case OP_FIRMWARE_UPDATE:
    case OP_FIX_ALL_SHORT:
    case OP_FIX_ALL_LONG:
    case OP_LONG_GENERIC_TEST:
    case OP_LONG_SELF_TEST:
    case OP_SHORT_GENERIC_TEST:
    case OP_SHORT_SELF_TEST:
    case OP_SIMPLE_OVERWRITE:
    case OP_TWO_MINUTE_TEST:
        return true;
    case OP_WRITE_SAME_ERASE:
    {
        UIModel* model = instance_.load();
        if (model == nullptr)
            return false;
        std::lock_guard<std::mutex> lock(model->mutex_);
        const UIModelInformation* record = model->findLocked(driveName);
        // An unknown drive counts as not cancellable.
        return record != nullptr && record->deviceInformation.eraseSupport.writeSameCancellable;
    }
    // Format, the sanitize erasures and the other codes without a case end here.
    default:
        return false;
    }
}
