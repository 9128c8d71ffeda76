// The starters of the erasures: simple overwrite, sanitize and write-same erase.
#include "datamodel.h"

#include "core/overwriteerasefull.h"

void DataModel::overwriteEraseFull(std::string driveName)
{
    startOperation(new OverwriteEraseFull(this, driveName));
}
