#pragma once
// The application's registry of drives and of the operations running on them: the drive map
// with the state the background polling compares against, discovery, the operation starters
// and the running-operation map.
//
// Locks, outermost first: discoveryMutex_, driveMapMutex, the GUI model's mutex. The drive-map
// and running-operation mutexes are never held together. No drive command is sent while either
// is held, so the GUI thread, which takes both, never waits for a drive.
#include "operationparams.h"
#include "utils/constants.h"
#include "utils/drivestates.h"
#include "utils/eventinfo.h"
#include "utils/smartdata.h"
#include "utils/stringmetatype.h"

#include "ata_Security.h"
#include "common_public.h"

#include <QObject>
#include <QSharedPointer>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct DeviceInformation;
class DiscoverDrives;
class DriveOperation;
class MonitorDrive;
class OSSpecificHandler;
struct DataModelTestAccess;

// The polling state of one drive.
struct _tDeviceState
{
    char serialNumber[DEVINFO_SERIAL_SIZE];
    char modelNumber[DEVINFO_MODEL_SIZE];
    char drivePath[DEVINFO_PATH_SIZE];
    PowerStateATA powerState;
    ataSecurityStatus securityStatus;
    _tAPMInfoATA apmInfo;
    int32_t smartHealth; // SMARTHealthStatus
    bool driveLocked;    // an operation that locks the drive runs; the polling skips it
    uint32_t osDriveNumber;
};
using DataModelInformation = _tDeviceState;

using DeviceInformationMap = std::map<std::string, QSharedPointer<DeviceInformation>>;

class DataModel : public QObject
{
    Q_OBJECT

  public:
    static int initializeObject();
    static DataModel* getInstance();
    static void deInitializeObject();

    // Discovery: one at a time; a request while one runs is run once after it.
    void discoverDrives();
    void processDiscoverDrives();
    static eReturnValues getDeviceListFromLib(DeviceInformationMap& list);
    static void setDeviceInformationList(DeviceInformationMap& list, eReturnValues result);
    bool isDiscoveryRunning();

    // Single drives. getDeviceDetails runs on an operation's thread: it waits there while the
    // polling talks to the drive, then opens it.
    eReturnValues getDeviceDetails(const std::string& driveName, tDevice* device, char* serial, char* model, bool lock);
    void getDeviceStateInfo(std::string driveName, _tDeviceState* state);
    void refreshDriveDetails(const std::string& driveName);
    static bool isHarlunePresent();
    static bool isAnyOperationRunning();
    // A copy of the drive's record under the drive-map mutex; false when it is not in the map.
    bool copyDeviceState(const std::string& driveName, _tDeviceState* state);

    // Starters, on the GUI thread. A drive that already runs an operation is refused.
    void setMaxLBA(std::string driveName, _tSetMaxLBAParam param);
    void spinDown(std::string driveName);
    void tunable(std::string driveName, _tTunableParam param);
    // The other starters, each in its own file (datamodel_start_<topic>.cpp).
    void fix(std::string driveName, FixType type);
    void generic(std::string driveName, GenericType type);
    void selfTest(std::string driveName, SelfTestType type);
    void overwriteEraseFull(std::string driveName);
    void sanitizeTest(std::string driveName, SanitizeType type);
    void writeSameErase(std::string driveName, _tWriteSameEraseParam param);
    void firmwareDownload(std::string driveName, _tFirmwareDownloadParam param);
    void formatTest(std::string driveName, _tFormatParam param);
    void instantSecureErase(std::string driveName, _tInstantSecureEraseParam param);

    // What every starter ends with: enters the operation in the running-operation map, wires and
    // starts it; refuses it (and deletes it) when the drive already runs one.
    void startOperation(DriveOperation* operation);

    // Asks the drive's operation to cancel and returns at once; Cancelled comes by its signal.
    void cancelOperation(std::string driveName);
    bool isOperationRunning(const std::string& driveName);

    // Whether the first discovery starts the polling and hot-plug threads (default true). Tests
    // that do not look at them switch them off, so that nothing polls their drives meanwhile.
    static void setBackgroundThreadsEnabled(bool enabled);

  public slots:
    void updateDriveDiscoveryStatusSlot();
    void processCompleteSlot(std::string driveName);

  private:
    // The core's own threads reach the polling, hot-plug and open entry points; so do its tests.
    friend class MonitorDrive;
    friend class OSSpecificHandler;
    friend struct DataModelTestAccess;

    DataModel();
    ~DataModel() override;

    static eReturnValues getDeviceHandle(std::string driveName, tDevice* device);
    // Runs use on the drive's record with driveMapMutex held; false when it is not in the map.
    bool whileListed(const std::string& driveName, const std::function<void(_tDeviceState&)>& use);

    // Background polling (datamodel_polling.cpp): one pass over every drive. The pass copies a
    // drive's record and marks the drive as polled under driveMapMutex, talks to the drive without
    // any lock, and takes the mutex again only to raise an event and store the change; a drive
    // that left the map meanwhile is skipped. The setters are called with driveMapMutex held.
    static void processDriveMonitoring(bool events, bool smart);
    // False when a query failed in a way that may mean the drive changed.
    bool checkAndGenerateDriveEvents(std::string driveName, tDevice* device, const _tDeviceState* state);
    // The SMART summary is read once per cycle and shared; `read` is false when the drive told nothing.
    void checkAndGenerateSMARTEvents(std::string driveName, const _tSMARTData* smart, bool read,
                                     const _tDeviceState* state);
    void collectSMARTData(std::string driveName, const tDevice* device, const _tSMARTData* smart, bool read,
                          const _tDeviceState* state);
    void setATAPowerMode(std::string driveName, PowerStateATA powerState);
    void setATASecurityInfo(std::string driveName, const ataSecurityStatus* securityStatus);
    void setATAAPMInfo(std::string driveName, const _tAPMInfoATA* apmInfo);
    void setSMARTData(std::string driveName, const _tSMARTData* smartData);

    enum class PollEntry
    {
        entered, // marked as polled, its record copied
        locked,  // an operation that locks the drive runs on it
        skipped, // gone from the map, or another pass is on it
    };
    std::vector<std::string> driveNames();
    PollEntry enterPolledDrive(const std::string& driveName, _tDeviceState* state,
                               std::shared_ptr<const tDevice>* kept);
    void leavePolledDrive(const std::string& driveName);
    void pollDrive(const std::string& driveName, tDevice* device, const _tDeviceState* state,
                   const std::shared_ptr<const tDevice>& kept, bool events, bool smart);
    // The drive's identified record kept (discovery, hot plug, a refresh, a full polling open),
    // so that polling reopens the drive without identifying it again; forgotten when a command
    // says the drive may have changed. Both take driveMapMutex.
    void keepRecord(const std::string& driveName, const tDevice& device);
    void forgetRecord(const std::string& driveName);
    // The polling's open: the kept record reopened, else a full open (whose record is kept).
    eReturnValues openPolledDrive(const std::string& driveName, tDevice* device,
                                  const std::shared_ptr<const tDevice>& kept);

    // Hot plug (datamodel_hotplug.cpp), on the hot-plug thread. The addition answers whether
    // the drive was new.
    static void processHotPlugEvents(_tEventOSSpecificInfo record);
    static bool addDeviceInListOnHotPlug(std::string driveName, QSharedPointer<DeviceInformation>& information);
    static void removeDeviceFromListOnHotPlug(std::string path);
    void refuseOperation(DriveOperation* operation);
    static void storeDeviceState(_tDeviceState& state, const DeviceInformation& info);
    // The polling and hot-plug threads: started after the first discovery, stopped (and waited
    // for) first thing at shut-down.
    static bool backgroundThreadsEnabled();
    void startMonitoring();
    void stopMonitoring();
    void startHotPlugHandling();
    void stopHotPlugHandling();

    bool firstDiscovery = true;
    uint32_t raidDriveCount = 0;
    std::map<std::string, QSharedPointer<DataModelInformation>> driveMap;
    std::mutex driveMapMutex;
    // The drives a polling pass talks to now (driveMapMutex); an operation's thread waits on
    // pollLeftDrive until its drive is not among them.
    std::set<std::string> polledDrives;
    std::condition_variable pollLeftDrive;
    // Closed records, by drive name (driveMapMutex); a drive that leaves the map leaves this too.
    std::map<std::string, std::shared_ptr<const tDevice>> keptRecords;
    MonitorDrive* monitorDrive = nullptr;
    OSSpecificHandler* osSpecificHandler = nullptr;
    std::mutex operationMapMutex;
    std::map<std::string, DriveOperation*> operationMap;

    // One discovery at a time; also what a hot-plug addition takes around its RAID numbering.
    std::mutex discoveryMutex_;
    DiscoverDrives* discovery_ = nullptr; // GUI thread only
    bool rescanPending_ = false;          // GUI thread only

    static DataModel* instance_;
};
