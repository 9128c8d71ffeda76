// The data model's life and its services on single drives.
#include "datamodel.h"
#include "utils/threadjoin.h"

#include "core/discoverdrives.h"
#include "drevtracer.h"
#include "driveoperation.h"

#include "sg_helper.h"

#include <cstring>

DataModel* DataModel::instance_ = nullptr;

int DataModel::initializeObject()
{
    if (instance_ == nullptr)
    {
        instance_ = new DataModel();
    }
    return 0;
}

DataModel* DataModel::getInstance()
{
    return instance_;
}

void DataModel::deInitializeObject()
{
    delete instance_;
    instance_ = nullptr;
}

DataModel::DataModel() : QObject(nullptr) {}

DataModel::~DataModel()
{
    // A thread object must not be destroyed while its thread runs: wait for the discovery, and
    // for every operation, also those that cannot be terminated (they end on their own).
    stopMonitoring();
    stopHotPlugHandling();
    for (DiscoverDrives* discovery : findChildren<DiscoverDrives*>(QString(), Qt::FindDirectChildrenOnly))
    {
        joinThread(discovery);
    }
    {
        std::lock_guard<std::mutex> lock(operationMapMutex);
        for (auto& entry : operationMap)
        {
            if (entry.second->canTerminateThread())
            {
                entry.second->terminateThread();
            }
        }
    }
    // Joined without the lock: an ending operation may still ask the data model something.
    for (DriveOperation* operation : findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly))
    {
        joinThread(operation);
    }
}

eReturnValues DataModel::getDeviceHandle(std::string driveName, tDevice* device)
{
    memset(device, 0, sizeof(*device));
    device->versionBlock.size = sizeof(tDevice);
    device->versionBlock.version = DEVICE_BLOCK_VERSION;
    const eReturnValues result = get_Device(driveName.c_str(), device);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s get_Device failed %d", driveName.c_str(), static_cast<int>(result));
        // An open whose identification failed still holds its handle.
        if (device->osInfo.fd >= 0)
        {
            close_Device(device);
        }
    }
    return result;
}

eReturnValues DataModel::getDeviceDetails(const std::string& driveName, tDevice* device, char* serial, char* model,
                                          bool lock)
{
    {
        std::unique_lock<std::mutex> guard(driveMapMutex);
        auto found = driveMap.find(driveName);
        if (found == driveMap.end())
        {
            TRACE_OBJECT::PRINT(ERRO, "Error::getDeviceDetails, drive %s not found in DataModel Map",
                                driveName.c_str());
            return UNKNOWN;
        }
        // Locked first: a polling pass that has not reached the drive yet leaves it alone.
        found->second->driveLocked = lock;
        memcpy(serial, found->second->serialNumber, sizeof(found->second->serialNumber));
        memcpy(model, found->second->modelNumber, sizeof(found->second->modelNumber));
        if (polledDrives.count(driveName) != 0)
        {
            // On the operation's own thread: the drive answers one of them at a time.
            TRACE_OBJECT::PRINT(INFO, "Drive %s is being polled, the operation waits for it", driveName.c_str());
            pollLeftDrive.wait(guard, [this, &driveName]() { return polledDrives.count(driveName) == 0; });
        }
    }
    return getDeviceHandle(driveName, device);
}

void DataModel::getDeviceStateInfo(std::string driveName, _tDeviceState* state)
{
    *state = *driveMap.at(driveName);
}

bool DataModel::copyDeviceState(const std::string& driveName, _tDeviceState* state)
{
    return whileListed(driveName, [state](_tDeviceState& stored) { *state = stored; });
}

bool DataModel::whileListed(const std::string& driveName, const std::function<void(_tDeviceState&)>& use)
{
    std::lock_guard<std::mutex> guard(driveMapMutex);
    auto found = driveMap.find(driveName);
    if (found == driveMap.end())
    {
        return false;
    }
    use(*found->second);
    return true;
}

bool DataModel::isHarlunePresent()
{
    DataModel* model = instance_;
    if (model == nullptr)
    {
        return false;
    }
    std::lock_guard<std::mutex> guard(model->driveMapMutex);
    for (const auto& entry : model->driveMap)
    {
        if (strstr(entry.second->modelNumber, "Harlune") != nullptr)
        {
            return true;
        }
    }
    return false;
}

bool DataModel::isAnyOperationRunning()
{
    DataModel* model = instance_;
    if (model == nullptr)
    {
        return false;
    }
    std::lock_guard<std::mutex> guard(model->operationMapMutex);
    return !model->operationMap.empty();
}
