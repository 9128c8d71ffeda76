// The application core of a GUI test.
#include "kit_core.h"

#include "datamodel.h"
#include "uimodel.h"
#include "utils/operationinformation.h"

#include <QMetaType>

#include <string>

void start_Core()
{
    qRegisterMetaType<std::string>("std::string");
    OperationInformation::registerMetaTypes();
    DataModel::setBackgroundThreadsEnabled(false);
    DataModel::initializeObject();
    UIModel::initializeObject();
}

void stop_Core()
{
    DataModel::deInitializeObject();
    UIModel::deInitializeObject();
}
