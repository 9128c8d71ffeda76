#pragma once
// The request half of the release-feed check: it lives in the GUI thread, fetches the feed over
// HTTPS, times the request out and judges the document. Every outcome is one
// processToolUpdateComplete; a late one after the time-out is the check's to ignore.
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QTimerEvent;

// Result codes of a check (some numbers are shared with the failure codes, never mixed with them).
enum ToolUpdateResult : int32_t
{
    TOOL_UPDATE_AVAILABLE = 0,       // the text is the download address
    TOOL_UPDATE_INVALID_FEED = 52,   // no JSON object, or no usable download address
    TOOL_UPDATE_NONE = 53,           // not newer, or nothing for this platform
    TOOL_UPDATE_REQUEST_FAILED = 54, // the network layer's error, or the time-out
};

class ToolUpdateWorker : public QObject
{
    Q_OBJECT

  public:
    // This program's version, compared with the feed's.
    static constexpr int kVersionMajor = 5;
    static constexpr int kVersionMinor = 1;
    static constexpr int kVersionRevision = 249;
    static constexpr int kReplyTimeoutMs = 15000;
    static const char kDefaultFeedHost[];
    static const char kFeedPath[];

    explicit ToolUpdateWorker(QObject* parent = nullptr);
    ~ToolUpdateWorker() override;

    // The feed's host (with ":port" if needed) and the time allowed for the reply. Settings of the
    // GUI thread, read when a request starts; tests point them at a local server.
    static void setFeedHost(const QString& host);
    static QString feedHost();
    static void setReplyTimeout(int milliseconds);
    static int replyTimeout();

  public slots:
    void processToolUpdateSlot();
    void receivedNetworkReplySlot(QNetworkReply* reply);

  signals:
    void processToolUpdateComplete(int32_t code, std::string text);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    void processNetworkReply(QNetworkReply* reply);
    void stopTimer();

    int32_t timerId_;
    QNetworkAccessManager* manager_;
    QNetworkReply* pendingReply_;
};
