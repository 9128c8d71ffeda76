#pragma once
// One drive discovery on a thread of its own: builds the drive list from the drive library and
// hands it to the data model, then announces that it is done.
#include <QThread>

class DataModel;

class DiscoverDrives : public QThread
{
    Q_OBJECT

  public:
    explicit DiscoverDrives(DataModel* parent);
    ~DiscoverDrives() override;
    void run() override;

  signals:
    void updateDriveDiscoveryStatus();

  private:
    DataModel* model_;
};
