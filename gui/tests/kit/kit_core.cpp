// The application core of a GUI test, brought up and taken down by the core's owner.
#include "kit_core.h"

#include "appcore.h"
#include "datamodel.h"

#include <QtTest>

#include <memory>

namespace
{
std::unique_ptr<AppCore>& core_Owner()
{
    static std::unique_ptr<AppCore> owner;
    return owner;
}
} // namespace

void start_Core()
{
    AppCore::registerMetaTypes();
    DataModel::setBackgroundThreadsEnabled(false);
    core_Owner().reset(new AppCore());
    QVERIFY2(core_Owner()->isRunning(), core_Owner()->failureText());
}

void stop_Core()
{
    core_Owner().reset();
}
