// The starters of the instant secure erase, the firmware update and the format.
#include "datamodel.h"

#include "core/firmwaredownload.h"
#include "core/formattest.h"
#include "core/instantsecureerase.h"

#include "memory_safety.h"

void DataModel::instantSecureErase(std::string driveName, _tInstantSecureEraseParam param)
{
    startOperation(new InstantSecureErase(this, driveName, param));
    // The operation holds the one copy it needs; this one is not left on the stack.
    explicit_zeroes(&param, sizeof(param));
}

void DataModel::formatTest(std::string driveName, _tFormatParam param)
{
    startOperation(new FormatTest(this, driveName, param));
}

void DataModel::firmwareDownload(std::string driveName, _tFirmwareDownloadParam param)
{
    startOperation(new FirmwareDownload(this, driveName, param));
}
