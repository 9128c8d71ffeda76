// Discovery of the drives and the re-reading of one drive's details.
#include "datamodel.h"
#include "utils/threadjoin.h"

#include "core/datamodel_gui.h"
#include "core/discoverdrives.h"
#include "deviceinformation.h"
#include "drevtracer.h"
#include "oswrapper.h"

#include "device_scan.h"
#include "sg_helper.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Drives without a model, without any capacity, or of another kind (RAID volume, ATAPI, flash,
// tape) are not shown.
bool is_Listed_Drive(const tDevice& device)
{
    const tDriveInfo& drive = device.driveInfo;
    // Capacity may be reported by the drive itself or only by the device behind a bridge, so
    // either value being nonzero is enough.
    const bool hasCapacity = drive.maxLba != 0 || drive.bridgeChildInfo.maxLba != 0;
    const bool listedKind =
        drive.driveType == ATA_DRIVE || drive.driveType == SCSI_DRIVE || drive.driveType == NVME_DRIVE;
    return drive.modelNumber[0] != '\0' && hasCapacity && listedKind;
}

// The interface type alone does not count: raidDevice or issueIo must be set as well.
bool is_Raid_Attached(const tDevice& device)
{
    return device.driveInfo.interfaceType == RAID_INTERFACE &&
           (device.raidDevice != nullptr || device.issueIo != nullptr);
}

void close_Opened(tDevice* devices, uint32_t count)
{
    for (uint32_t index = 0; index < count; ++index)
    {
        if (devices[index].osInfo.fd >= 0)
        {
            close_Device(&devices[index]);
        }
    }
}

// Expects an opened device. raidIndex is only handed through, so numbering stays with the caller:
// a scan passes its running count, a refresh the number stored earlier.
QSharedPointer<DeviceInformation> read_Device_Information(tDevice* device, uint32_t raidIndex)
{
    QSharedPointer<DeviceInformation> info(new DeviceInformation());
    char path[DEVINFO_PATH_SIZE] = {};
    OSWrapper::getDrivePath(device, path);
    info->refreshDeviceDetails(device, path, raidIndex);
    return info;
}
} // namespace

// Starts a discovery thread, or remembers the request if one exists. The flag holds no count, so
// three calls during one run lead to a single rescan.
void DataModel::discoverDrives()
{
    if (discovery_ != nullptr)
    {
        // Discoveries never overlap: this one runs once the current one has ended.
        rescanPending_ = true;
        TRACE_OBJECT::PRINT(INFO, "Drive discovery running, rescan queued");
        return;
    }
    discovery_ = new DiscoverDrives(this);
    connect(discovery_, &DiscoverDrives::updateDriveDiscoveryStatus, this, &DataModel::updateDriveDiscoveryStatusSlot);
    // With this as context, the handler runs in the thread the data model lives in. discovery_
    // must be null before discoverDrives is called again, or the rescan would only queue itself
    // once more.
    connect(discovery_, &QThread::finished, this, [this]() {
        joinThread(discovery_);
        discovery_->deleteLater();
        discovery_ = nullptr;
        if (rescanPending_)
        {
            rescanPending_ = false;
            discoverDrives();
        }
    });
    discovery_->start(QThread::InheritPriority);
}

bool DataModel::isDiscoveryRunning()
{
    return discovery_ != nullptr || rescanPending_;
}

// discoveryMutex_ covers both the scan and the merge, so a hot-plug addition, which takes the same
// mutex, comes wholly before or after them. A failed scan leaves the list empty, and the merge
// then empties driveMap and keptRecords.
void DataModel::processDiscoverDrives()
{
    std::lock_guard<std::mutex> discovery(discoveryMutex_);
    DeviceInformationMap list;
    const eReturnValues result = getDeviceListFromLib(list);
    setDeviceInformationList(list, result);
}

// Counts the drives, lets the library fill an array of that size, and describes each listed drive
// while its handle is open. An early return leaves list as it came; finding no drives is SUCCESS.
eReturnValues DataModel::getDeviceListFromLib(DeviceInformationMap& list)
{
    DataModel* model = instance_;
    uint32_t count = 0;
    eReturnValues result = get_Device_Count(&count, 0);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "get_Device_Count failed %d", static_cast<int>(result));
        return result;
    }
    if (count == 0)
    {
        TRACE_OBJECT::PRINT(INFO, "No Device Found to Show");
        return SUCCESS;
    }
    versionBlock version = {};
    result = get_Version_Block(&version);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "get_Version_Block failed %d", static_cast<int>(result));
        return result;
    }
    std::unique_ptr<tDevice[]> devices(new (std::nothrow) tDevice[count]);
    if (!devices)
    {
        TRACE_OBJECT::PRINT(ERRO, "Memory Allocation failure.");
        return MEMORY_FAILURE;
    }
    memset(devices.get(), 0, sizeof(tDevice) * count);
    result = get_Device_List(devices.get(), static_cast<uint32_t>(sizeof(tDevice) * count), version, 0);
    if (result == PERMISSION_DENIED)
    {
        // Typically a start without root: the drives are there, the program may not open them.
        TRACE_OBJECT::PRINT(ERRO, "get_Device_List failed %d: permission denied, no drive node could be opened",
                            static_cast<int>(result));
    }
    else if (result != SUCCESS && result != WARNING_NOT_ALL_DEVICES_ENUMERATED)
    {
        TRACE_OBJECT::PRINT(ERRO, "get_Device_List failed %d", static_cast<int>(result));
    }
    // A partial enumeration goes on like a full one and ends in SUCCESS with the drives that were
    // found. Other failures first close what was already opened.
    if (result != SUCCESS && result != WARNING_NOT_ALL_DEVICES_ENUMERATED)
    {
        close_Opened(devices.get(), count);
        return result;
    }
    uint32_t raidCount = 0;
    for (uint32_t index = 0; index < count; ++index)
    {
        tDevice& device = devices[index];
        if (!is_Listed_Drive(device))
        {
            continue;
        }
        // emplace keeps the first drive of a name that is listed twice.
        const bool first = list.emplace(device.osInfo.handleName, read_Device_Information(&device, raidCount)).second;
        // Only the entry that made it into the list leaves a polling record, so both describe the
        // same device. keepRecord locks driveMapMutex itself.
        if (first && model != nullptr)
        {
            model->keepRecord(device.osInfo.handleName, device);
        }
        // The count rises after use: for a RAID, a plain and another RAID drive, the indexes
        // passed are 0, 1 and 1, and the count ends at 2.
        if (is_Raid_Attached(device))
        {
            ++raidCount;
        }
    }
    if (model != nullptr)
    {
        // Hot-plug additions go on numbering from here.
        model->raidDriveCount = raidCount;
    }
    close_Opened(devices.get(), count);
    return SUCCESS;
}

void DataModel::storeDeviceState(_tDeviceState& state, const DeviceInformation& info)
{
    // The precision caps how much is read, so a 20-character source field without a terminator is
    // not read past its end; sizeof caps what is written.
    snprintf(state.serialNumber, sizeof(state.serialNumber), "%.20s", info.serialNumber);
    snprintf(state.modelNumber, sizeof(state.modelNumber), "%.40s", info.modelNumber);
    snprintf(state.drivePath, sizeof(state.drivePath), "%.120s", info.drivePath);
    state.powerState = info.powerState;
    state.securityStatus = info.securityStatus;
    state.apmInfo = info.apmInfo;
    state.smartHealth = info.smartData.overallStatus;
    state.osDriveNumber = info.osDriveNumber;
}

void DataModel::setDeviceInformationList(DeviceInformationMap& list, eReturnValues result)
{
    DataModel* model = instance_;
    if (model == nullptr)
    {
        return;
    }
    // Held through the merge and the handover to the GUI model, so a hot-plug change or a polling
    // update cannot come between the two.
    std::lock_guard<std::mutex> lock(model->driveMapMutex);
    for (const auto& entry : list)
    {
        auto found = model->driveMap.find(entry.first);
        if (found == model->driveMap.end())
        {
            QSharedPointer<DataModelInformation> state(new DataModelInformation());
            // All zero makes driveLocked false; storeDeviceState does not set it.
            memset(state.data(), 0, sizeof(DataModelInformation));
            storeDeviceState(*state, *entry.second);
            model->driveMap.emplace(entry.first, state);
        }
        else
        {
            storeDeviceState(*found->second, *entry.second); // driveLocked stays
        }
    }
    for (auto it = model->driveMap.begin(); it != model->driveMap.end();)
    {
        // erase returns the following element; stepping on from an erased iterator would be
        // invalid.
        it = list.count(it->first) == 0 ? model->driveMap.erase(it) : std::next(it);
    }
    for (auto it = model->keptRecords.begin(); it != model->keptRecords.end();)
    {
        it = list.count(it->first) == 0 ? model->keptRecords.erase(it) : std::next(it);
    }
    gui_Set_Device_Information_List(list, result);
}

void DataModel::refreshDriveDetails(const std::string& driveName)
{
    // The stored number is passed on again, so a refresh does not take a new one for a RAID drive.
    uint32_t raidIndex = 0;
    if (!whileListed(driveName, [&](_tDeviceState& state) { raidIndex = state.osDriveNumber; }))
    {
        TRACE_OBJECT::PRINT(ERRO, "Error::refreshDriveDetails, drive %s not found in DataModel Map", driveName.c_str());
        return;
    }
    // The drive is read without the lock; only the result is stored under it.
    std::unique_ptr<tDevice> device(new tDevice);
    const eReturnValues opened = getDeviceHandle(driveName, device.get());
    if (opened != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, getDeviceHandle failed, returnValue %d", driveName.c_str(),
                            static_cast<int>(opened));
        return;
    }
    QSharedPointer<DeviceInformation> info = read_Device_Information(device.get(), raidIndex);
    keepRecord(driveName, *device);
    close_Device(device.get());
    // A drive that left the map meanwhile stays out of both models.
    whileListed(driveName, [&](_tDeviceState& state) {
        storeDeviceState(state, *info);
        gui_Refresh_Drive_Details(driveName, info);
    });
}

// Acts on the first status signal only, so a later rescan does not try to start the background
// threads again.
void DataModel::updateDriveDiscoveryStatusSlot()
{
    if (!firstDiscovery)
    {
        return;
    }
    firstDiscovery = false;
    startMonitoring();
    startHotPlugHandling();
}
