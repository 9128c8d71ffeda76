#pragma once
// For the core's own tests only: the data model's polling, hot-plug and open entry points, which
// the core's threads call and the public face does not show.
#include "datamodel.h"

struct DataModelTestAccess
{
    static void processDriveMonitoring(bool events, bool smart) { DataModel::processDriveMonitoring(events, smart); }
    static void processHotPlugEvents(_tEventOSSpecificInfo record) { DataModel::processHotPlugEvents(record); }
    static eReturnValues getDeviceHandle(std::string driveName, tDevice* device)
    {
        return DataModel::getDeviceHandle(std::move(driveName), device);
    }
};
