#pragma once
// The picture of a drive by its family and the icon of its SMART health, as file names inside the
// resource folder of the window that shows them.
#include "deviceinformation.h"

#include <QString>

QString drive_Picture_File(const DeviceInformation& drive);
QString health_Icon_File(int32_t overallStatus);
