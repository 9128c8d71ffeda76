#pragma once
// One release-feed check: the thread asks the worker (GUI thread) to fetch and judge the feed,
// waits for the first result and reports it once with checkForUpdateFinished; a check told to
// terminate ends without reporting.
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class ToolUpdateWorker;

class CheckForUpdate : public QThread
{
    Q_OBJECT

  public:
    explicit CheckForUpdate(QObject* parent = nullptr);
    // Ends a thread that still waits (as on termination) before the object goes.
    ~CheckForUpdate() override;

    void setTerminateFlag(bool terminate);
    bool needToTerminate();

  signals:
    void checkForUpdateFinished(int32_t code, std::string text);
    void processToolUpdate();

  public slots:
    // The first result of the check counts; later ones are ignored.
    void processToolUpdateCompleteSlot(int32_t code, std::string text);

  protected:
    void run() override;

  private:
    std::string resultText_;
    int32_t resultCode_;
    ToolUpdateWorker* worker_;
    bool terminate_;
    std::mutex terminateMutex_;
    std::mutex waitMutex_;
    std::condition_variable waitCondition_;
    bool resultDelivered_; // under waitMutex_
};
