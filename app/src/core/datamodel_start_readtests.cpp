// The starters of the read tests, the self-test and the fix. None of them locks its drive.
#include "datamodel.h"

#include "core/generic.h"

void DataModel::generic(std::string driveName, GenericType type)
{
    startOperation(new Generic(this, driveName, type));
}
