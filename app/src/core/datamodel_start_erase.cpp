// The starters of the erasures: simple overwrite, sanitize and write-same erase.
#include "datamodel.h"

#include "core/overwriteerasefull.h"
#include "core/sanitizetest.h"
#include "core/writesameerase.h"

void DataModel::overwriteEraseFull(std::string driveName)
{
    startOperation(new OverwriteEraseFull(this, driveName));
}

void DataModel::writeSameErase(std::string driveName, _tWriteSameEraseParam param)
{
    startOperation(new WriteSameErase(this, driveName, param));
}

void DataModel::sanitizeTest(std::string driveName, SanitizeType type)
{
    startOperation(new SanitizeTest(this, driveName, type));
}
