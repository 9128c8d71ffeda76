// The starters of the read tests, the self-test and the fix.
#include "datamodel.h"

#include "core/fix.h"
#include "core/generic.h"
#include "core/selftest.h"

void DataModel::generic(std::string driveName, GenericType type)
{
    startOperation(new Generic(this, driveName, type));
}

void DataModel::selfTest(std::string driveName, SelfTestType type)
{
    startOperation(new SelfTest(this, driveName, type));
}

void DataModel::fix(std::string driveName, FixType type)
{
    startOperation(new Fix(this, driveName, type));
}
