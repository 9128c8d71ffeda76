#pragma once
// The GUI model: one record per drive with a copy of its drive information, its selection in the
// pages, the operation that runs on it with its progress, and the operation that ran last with its
// outcome. Filled by the data model's threads, read by the pages and tiles; every change is
// announced by a signal carrying the drive's name. One process-wide instance; except for the two
// slots the interface is static.
#include "deviceinformation.h"
#include "utils/constants.h"
#include "utils/drivestates.h"
#include "utils/smartdata.h"
#include "utils/stringmetatype.h"

#include "ata_Security.h"
#include "return_codes.h"

#include <QObject>
#include <QSharedPointer>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Per-drive GUI state. A drive is idle (OP_NONE, status 0) or running (its code, status 2).
struct UIModelInformation
{
    OperationCode currentOperation = OP_NONE;
    int32_t progress = 0;      // percent of the running operation; 0 when idle
    int32_t currentStatus = 0; // OP_STATUS_STARTED while running, else 0
    OperationCode lastOperation = OP_NONE;
    int32_t lastStatus = 0; // how the last operation ended; 0 without history
    bool selected = false;
    DeviceInformation deviceInformation{};
};

typedef std::map<std::string, QSharedPointer<DeviceInformation>> DeviceInformationMap;
typedef std::map<std::string, QSharedPointer<UIModelInformation>> UIModelInformationMap;

class UIModel : public QObject
{
    Q_OBJECT

  public:
    // Always 0; a second call changes nothing.
    static int initializeObject();
    static UIModel* getInstance();
    static void deInitializeObject();

    // Filling and refreshing, called by the data model with its drive-map mutex held.
    static void setDeviceInformationList(DeviceInformationMap& list, eReturnValues result);
    static void addDeviceInListOnHotPlug(std::string driveName, QSharedPointer<DeviceInformation>& information);
    // By the device path the hot-plug event names, compared without regard to case.
    static void removeDeviceFromListOnHotPlug(std::string path);
    static void refreshDriveDetails(const std::string& driveName, QSharedPointer<DeviceInformation> information);

    // Mirrors of the background polling.
    static void setATAPowerMode(std::string driveName, PowerStateATA powerState);
    static void setATAAPMInfo(std::string driveName, const _tAPMInfoATA* apmInfo);
    static void setATASecurityInfo(std::string driveName, const ataSecurityStatus* securityStatus);
    static void setSMARTData(std::string driveName, const _tSMARTData* smartData);

    // Selection and history.
    static void setSelectedDrive(std::string driveName, bool selected);
    static void setClearSelection();
    static int getSelectCount();
    static void getSelectedDriveList(std::vector<std::string>& drives);
    static void setClearHistory(std::string driveName);

    // Queries.
    static void getDeviceInformation(std::string driveName, DeviceInformation& information);
    static void getDeviceInformationList(UIModelInformationMap& records);
    // A consistent copy of one record, taken under the model's mutex: the tiles read their
    // shared records through it while worker threads change them.
    static void getRecordCopy(const QSharedPointer<UIModelInformation>& record, UIModelInformation& copy);
    // False for a drive that is not in the map.
    static bool getDriveRecordCopy(const std::string& driveName, UIModelInformation& copy);
    static bool isCancellableOperation(const std::string& driveName, OperationCode code);

    // Operation support rules. 0: every selected drive may run the operation (their display
    // texts appended to accepted); 1: refused holds the refused drives (by OS name, as the
    // models key them) with their failure codes.
    static int getOperationSupport(OperationCode code, std::vector<std::string>& accepted,
                                   std::map<std::string, int>& refused);
    // With exactly one drive selected: every code it may run, ascending; else nothing.
    static void getSupportedOperationList(std::vector<OperationCode>& codes);
    // The first selected drive's blocks, for the parameter dialogs; untouched when none is selected.
    static void getFormatSupportInfoForSelected(_tFormatSupportInfo* formatSupport);
    static void getTunableSupportInfoForSelected(_tTunableSupportInfo* tunableSupport);
    static void getMaxLBAInfo(uint64_t* maxLBA);

  signals:
    void driveDiscoveryComplete(eReturnValues returnValue);
    void driveWarrantyFailurePopupMessage(std::string driveName, OperationCode operationCode);
    void driveSelectCountChanged(int selectCount);
    void updateDriveOperationStatus(std::string driveName);
    void updateDriveProgress(std::string driveName);

  public slots:
    void updateOperationStatusSlot(std::string driveName, OperationCode operationCode, OperationStatus operationStatus);
    void updateProgressSlot(std::string driveName, OperationCode operationCode, int value);

  private:
    UIModel();
    ~UIModel() override = default;

    // Each expects mutex_ held.
    int selectCountLocked() const;
    UIModelInformation* findLocked(const std::string& driveName);
    const UIModelInformation* firstSelectedLocked() const;
    int operationSupportLocked(OperationCode code, std::vector<std::string>& accepted,
                               std::map<std::string, int>& refused) const;
    // The member of the first selected drive's information; traces the text when none is selected.
    template <typename Field>
    static void copyFromFirstSelected(Field* output, Field DeviceInformation::*member, const char* noneSelectedText);
    // Runs use on the drive's record under the mutex; false when the drive is not in the map.
    template <typename Use>
    static bool withDrive(const std::string& driveName, Use use);

    UIModelInformationMap driveMap_;
    mutable std::mutex mutex_;
    static std::atomic<UIModel*> instance_;
};
