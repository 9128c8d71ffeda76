#pragma once
// The data model's calls into the GUI model, in one place: the lists it hands over and the
// operation signals it wires to the GUI model's slots.
#include "datamodel.h"

class DriveOperation;

void gui_Set_Device_Information_List(DeviceInformationMap& list, eReturnValues result);
void gui_Refresh_Drive_Details(const std::string& driveName, QSharedPointer<DeviceInformation> info);
void gui_Connect_Operation(DriveOperation* operation);
