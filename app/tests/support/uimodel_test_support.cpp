// Shared pieces of the GUI-model tests.
#include "uimodel_test_support.h"

#include <cstdio>

// Builds zeroed drive records and runs the GUI model singleton around a test. The scope's
// constructor initializes the singleton and passes a non-empty drive list through discover; the
// destructor takes it down again. discover, start and record are static but work on that same
// singleton, so they belong inside a scope's lifetime.
DeviceInformation make_Device_Information(uint32_t driveType, uint32_t osNumber, const char* model, const char* path)
{
    DeviceInformation information{};
    information.driveType = driveType;
    information.osDriveNumber = osNumber;
    // snprintf cuts a longer text to the size of the field and still ends it with a null.
    snprintf(information.modelNumber, sizeof(information.modelNumber), "%s", model);
    snprintf(information.drivePath, sizeof(information.drivePath), "%s", path);
    return information;
}

QSharedPointer<DeviceInformation> shared_Information(const DeviceInformation& information)
{
    return QSharedPointer<DeviceInformation>::create(information);
}

UIModelScope::UIModelScope(std::initializer_list<TestDrive> drives)
{
    UIModel::initializeObject();
    if (drives.size() != 0)
        discover(drives);
}

UIModelScope::~UIModelScope()
{
    UIModel::deInitializeObject();
}

void UIModelScope::discover(std::initializer_list<TestDrive> drives, eReturnValues result)
{
    DeviceInformationMap list;
    for (const TestDrive& drive : drives)
        list.emplace(drive.name, shared_Information(drive.information));
    UIModel::setDeviceInformationList(list, result);
}

void UIModelScope::start(const std::string& drive, OperationCode code)
{
    UIModel::getInstance()->updateOperationStatusSlot(drive, code, OP_STATUS_STARTED);
}

UIModelInformation UIModelScope::record(const std::string& drive)
{
    UIModelInformation copy;
    UIModel::getDriveRecordCopy(drive, copy);
    return copy;
}
