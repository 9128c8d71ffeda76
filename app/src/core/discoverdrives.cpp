#include "core/discoverdrives.h"

#include "datamodel.h"

DiscoverDrives::DiscoverDrives(DataModel* parent) : QThread(parent), model_(parent) {}

void DiscoverDrives::run()
{
    model_->processDiscoverDrives();
    emit updateDriveDiscoveryStatus();
}
