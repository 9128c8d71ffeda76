#pragma once
// The picture of a drive by its family and the icon of its SMART health, as the details dialog,
// the test result dialog and the tiles show them: file names inside the resource folder of the
// window that shows them (each window has its own sizes of the same pictures).
#include "deviceinformation.h"

#include <QString>

QString drive_Picture_File(const DeviceInformation& drive);
QString health_Icon_File(int32_t overallStatus);
