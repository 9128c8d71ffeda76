#pragma once
// The background polling thread: every event-polling interval one pass of the data model over
// its drives (power, security, APM and SMART changes become events), and at the SMART-polling
// interval a SMART audit record of each ATA and NVMe drive. The settings are read again in every
// cycle, so changes apply while it runs.
#include <QThread>

#include <atomic>
#include <cstdint>

class MonitorDrive : public QThread
{
  public:
    explicit MonitorDrive(QObject* parent = nullptr);
    ~MonitorDrive() override;

    void setTerminateFlag(bool terminate);
    bool needToTerminate();

  protected:
    void run() override;

  private:
    // Sleeps through the library clock in one-second steps, ending early on a terminate request.
    void sleepSeconds(uint32_t seconds);

    std::atomic<bool> terminate{false}; // set by the GUI thread, read by the polling
};
