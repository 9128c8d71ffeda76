/*
 * Passes the data model's lists and drive details to static functions of the GUI model, and
 * connects an operation's status and progress signals to its instance.
 */
#include "core/datamodel_gui.h"

#include "driveoperation.h"
#include "uimodel.h"

void gui_Set_Device_Information_List(DeviceInformationMap& list, eReturnValues result)
{
    UIModel::setDeviceInformationList(list, result);
}

void gui_Refresh_Drive_Details(const std::string& driveName, QSharedPointer<DeviceInformation> info)
{
    UIModel::refreshDriveDetails(driveName, info);
}

void gui_Connect_Operation(DriveOperation* operation)
{
    UIModel* gui = UIModel::getInstance();
    // Without a GUI model, startOperation still runs the operation, just without these two
    // connections.
    if (gui == nullptr)
    {
        return;
    }
    QObject::connect(operation, &DriveOperation::updateOperationStatus, gui, &UIModel::updateOperationStatusSlot);
    QObject::connect(operation, &DriveOperation::updateProgress, gui, &UIModel::updateProgressSlot);
}
