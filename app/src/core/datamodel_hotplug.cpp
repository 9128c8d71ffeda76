// The data model's side of hot plug: an added drive is opened, described and entered in both
// models; a removed one leaves both. Either way the event is recorded.
#include "datamodel.h"
#include "utils/threadjoin.h"

#include "deviceinformation.h"
#include "drive_path_match.h"
#include "drevtracer.h"
#include "oswrapper.h"
#include "osspecifichandler.h"
#include "registerevent.h"
#include "uimodel.h"

#include "sg_helper.h"

#include <cstring>
#include <memory>
#include <new>

namespace
{
bool is_Raid_Attached(const tDevice* device)
{
    return device->driveInfo.interfaceType == RAID_INTERFACE &&
           (device->raidDevice != nullptr || device->issueIo != nullptr);
}

std::string record_Path(const _tEventOSSpecificInfo& record)
{
    return std::string(record.devicePath, strnlen(record.devicePath, sizeof(record.devicePath)));
}
} // namespace

void DataModel::processHotPlugEvents(_tEventOSSpecificInfo record)
{
    DataModel* model = getInstance();
    if (model == nullptr)
        return;
    switch (record.action)
    {
    case HOT_PLUG_ADDED:
    {
        const std::string driveName = OSWrapper::getDriveNameFromPath(record_Path(record).c_str());
        std::unique_ptr<tDevice> device(new (std::nothrow) tDevice());
        if (!device)
            return;
        // A discovery numbers the RAID drives from 0 and replaces the map: the addition waits for
        // it, so that it neither shares a number nor is dropped by a list scanned before it.
        std::lock_guard<std::mutex> discovery(model->discoveryMutex_);
        if (getDeviceHandle(driveName, device.get()) != SUCCESS)
            return;
        QSharedPointer<DeviceInformation> information = QSharedPointer<DeviceInformation>::create();
        const std::string path = record_Path(record);
        information->refreshDeviceDetails(device.get(), path.c_str(), model->raidDriveCount);
        // A drive already known keeps its number; only a new entry takes one.
        if (addDeviceInListOnHotPlug(driveName, information) && is_Raid_Attached(device.get()))
            ++model->raidDriveCount;
        RegisterEvent::generateOSSpecificEvent(record);
        // A drive plugged in again may be another one: polling goes by this record from now.
        model->keepRecord(driveName, *device);
        close_Device(device.get());
        break;
    }
    case HOT_PLUG_REMOVED:
        removeDeviceFromListOnHotPlug(record_Path(record));
        RegisterEvent::generateOSSpecificEvent(record);
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Unknown Hotplug Event received %d, ignoring", static_cast<int>(record.action));
        break;
    }
}

bool DataModel::addDeviceInListOnHotPlug(std::string driveName, QSharedPointer<DeviceInformation>& information)
{
    DataModel* model = getInstance();
    if (model == nullptr || information.isNull())
        return false;
    std::lock_guard<std::mutex> lock(model->driveMapMutex);
    if (model->driveMap.count(driveName) != 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "Plugged Drive %s, already in DataModel Map", driveName.c_str());
        return false;
    }
    QSharedPointer<DataModelInformation> state = QSharedPointer<DataModelInformation>::create();
    std::memset(state.data(), 0, sizeof(DataModelInformation));
    storeDeviceState(*state, *information);
    state->driveLocked = false;
    model->driveMap.emplace(driveName, state);
    UIModel::addDeviceInListOnHotPlug(driveName, information);
    return true;
}

void DataModel::removeDeviceFromListOnHotPlug(std::string path)
{
    DataModel* model = getInstance();
    if (model == nullptr)
        return;
    std::lock_guard<std::mutex> lock(model->driveMapMutex);
    for (auto it = model->driveMap.begin(); it != model->driveMap.end(); ++it)
    {
        if (same_Drive_Path(it->second->drivePath, path))
        {
            model->keptRecords.erase(it->first);
            model->driveMap.erase(it);
            UIModel::removeDeviceFromListOnHotPlug(path);
            return;
        }
    }
    TRACE_OBJECT::PRINT(ERRO, "Unplugged Drive %s, not found in DataModel", path.c_str());
}

void DataModel::startHotPlugHandling()
{
    if (osSpecificHandler != nullptr || !backgroundThreadsEnabled())
        return;
    osSpecificHandler = new OSSpecificHandler(this);
    deleteWhenFinished(osSpecificHandler);
    osSpecificHandler->start(QThread::InheritPriority);
}

void DataModel::stopHotPlugHandling()
{
    if (osSpecificHandler == nullptr)
        return;
    osSpecificHandler->setTerminateFlag(true);
    joinThread(osSpecificHandler);
}
