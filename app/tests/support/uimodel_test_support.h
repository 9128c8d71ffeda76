#pragma once
// Shared pieces of the GUI-model tests: drive-information records built field by field, and a
// GUI model filled with them for the test's lifetime.
#include "deviceinformation.h"
#include "uimodel.h"

#include <initializer_list>
#include <string>

constexpr uint32_t TEST_DRIVE_ATA = 1;
constexpr uint32_t TEST_DRIVE_SCSI = 2;
constexpr uint32_t TEST_DRIVE_NVME = 4;

// A zeroed record with the identity that the GUI model and its rules read.
DeviceInformation make_Device_Information(uint32_t driveType, uint32_t osNumber, const char* model, const char* path);
QSharedPointer<DeviceInformation> shared_Information(const DeviceInformation& information);

// One drive of a test model: its name (the map key) and its record.
struct TestDrive
{
    std::string name;
    DeviceInformation information;
};

// The GUI model singleton for the test's lifetime, filled with the given drives.
class UIModelScope
{
  public:
    explicit UIModelScope(std::initializer_list<TestDrive> drives = {});
    ~UIModelScope();
    UIModelScope(const UIModelScope&) = delete;
    UIModelScope& operator=(const UIModelScope&) = delete;
    UIModel* model() const { return UIModel::getInstance(); }
    // Replaces the model's drives as a discovery would.
    static void discover(std::initializer_list<TestDrive> drives, eReturnValues result = SUCCESS);
    // Reports Started of the code for the drive, as an operation thread would.
    static void start(const std::string& drive, OperationCode code);
    static UIModelInformation record(const std::string& drive);
};
