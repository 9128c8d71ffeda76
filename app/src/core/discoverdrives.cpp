#include "core/discoverdrives.h"
#include "utils/threadjoin.h"

#include "datamodel.h"

DiscoverDrives::DiscoverDrives(DataModel* parent) : QThread(parent), model_(parent) {}

DiscoverDrives::~DiscoverDrives()
{
    joinThread(this); // deleted once finished: what its thread did happens before this
}

void DiscoverDrives::run()
{
    ThreadFinishedMark finished(this);
    model_->processDiscoverDrives();
    emit updateDriveDiscoveryStatus();
}
