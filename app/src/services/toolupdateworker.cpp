// The feed request, its time-out and the judging of the feed.
#include "toolupdateworker.h"

#include "drevtracer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimerEvent>
#include <QUrl>

#include <climits>
#include <cmath>
#include <utility>

const char ToolUpdateWorker::kDefaultFeedHost[] = "www.vornake.com";
const char ToolUpdateWorker::kFeedPath[] =
    "/www-content/support-content/downloads/drevane/_shared/downloads/drevane.json";

namespace
{
const char kThisPlatform[] = "Linux x64";

// The setter and the getter share this one static through the reference. It has no lock, so both
// belong in the GUI thread.
QString& feed_Host_Setting()
{
    static QString host = QString::fromLatin1(ToolUpdateWorker::kDefaultFeedHost);
    return host;
}

int& reply_Timeout_Setting()
{
    static int milliseconds = ToolUpdateWorker::kReplyTimeoutMs;
    return milliseconds;
}

using Result = std::pair<int32_t, std::string>;

// A version number: a JSON number with a whole value that fits an int, else 0.
int whole_Number(const QJsonValue& value)
{
    if (!value.isDouble())
    {
        return 0;
    }
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 5.0 gives 5, while 5.5 and 3000000000 give 0.
    if (std::floor(number) != number || number < INT_MIN || number > INT_MAX)
    {
        return 0;
    }
    return static_cast<int>(number);
}

// The first part that differs decides. Against 5.1.249, version 5.2.0 is newer although its
// revision is lower, 4.9.999 is not, and an equal version is not.
bool is_Newer(int major, int minor, int revision)
{
    if (major != ToolUpdateWorker::kVersionMajor)
    {
        return major > ToolUpdateWorker::kVersionMajor;
    }
    if (minor != ToolUpdateWorker::kVersionMinor)
    {
        return minor > ToolUpdateWorker::kVersionMinor;
    }
    return revision > ToolUpdateWorker::kVersionRevision;
}

// The address is opened by the desktop on the user's Yes, with the program's rights: only an
// https URL with a host is offered.
bool is_Download_Address(const QString& address)
{
    // Strict mode makes a malformed address invalid, where the tolerant mode would try to repair
    // it. QUrl turns the scheme into lower case, so HTTPS passes the comparison too.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

Result judge_Feed(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Text that does not parse gives a null document, so it ends here as well as a top-level
    // array.
    if (!document.isObject())
    {
        return {TOOL_UPDATE_INVALID_FEED, "Invalid json file."};
    }
    // Missing members, and members of another type, read as empty.
    const QJsonObject feed = document.object().value(QLatin1String("drevane")).toObject();
    const QString url = feed.value(QLatin1String("url")).toString();
    const QJsonObject version = feed.value(QLatin1String("version")).toObject();
    const int major = whole_Number(version.value(QLatin1String("major")));
    const int minor = whole_Number(version.value(QLatin1String("minor")));
    const int revision = whole_Number(version.value(QLatin1String("revision")));
    TRACE_OBJECT::PRINT(INFO, "Tool Version %d.%d.%d", ToolUpdateWorker::kVersionMajor, ToolUpdateWorker::kVersionMinor,
                        ToolUpdateWorker::kVersionRevision);
    TRACE_OBJECT::PRINT(INFO, "Latest Release Version %d.%d.%d", major, minor, revision);
    // A feed without a readable version counts as 0.0.0, which is not newer, so it ends here as up
    // to date and not as an invalid feed.
    if (!is_Newer(major, minor, revision))
    {
        return {TOOL_UPDATE_NONE, "Latest version already installed."};
    }
    const QJsonArray platforms = feed.value(QLatin1String("platform")).toArray();
    for (const QJsonValue& entry : platforms)
    {
        const QJsonObject platform = entry.toObject();
        if (platform.value(QLatin1String("targetOS")).toString() != QLatin1String(kThisPlatform))
        {
            continue;
        }
        // Only a JSON true counts; a missing member or the string "true" reads as false. The first
        // entry for this platform decides, so the break skips later ones and leads to the result
        // below the loop.
        if (!platform.value(QLatin1String("available")).toBool(false))
        {
            break;
        }
        const QString appPath = platform.value(QLatin1String("app_path")).toString();
        const QString app = platform.value(QLatin1String("app")).toString();
        TRACE_OBJECT::PRINT(INFO, "url : %s", utf8(url).c_str());
        TRACE_OBJECT::PRINT(INFO, "app_path : %s", utf8(appPath).c_str());
        TRACE_OBJECT::PRINT(INFO, "app : %s", utf8(app).c_str());
        const QString address = url + appPath + app;
        if (!is_Download_Address(address))
        {
            return {TOOL_UPDATE_INVALID_FEED, "Invalid download address in json file."};
        }
        return {TOOL_UPDATE_AVAILABLE, utf8(address)};
    }
    return {TOOL_UPDATE_NONE, "No update avalaible for this platform."};
}
} // namespace

ToolUpdateWorker::ToolUpdateWorker(QObject* parent)
    : QObject(parent), timerId_(0), manager_(new QNetworkAccessManager(this)), pendingReply_(nullptr)
{
    // Queued connections store copies of their arguments, so these types must be known to Qt's
    // meta-type system by the names used in the signals and slots.
    qRegisterMetaType<QNetworkReply*>("QNetworkReply*");
    qRegisterMetaType<int32_t>("int32_t");
    qRegisterMetaType<std::string>("std::string");
    // Queued delivery means that a reply ended by abort() in timerEvent is handled from the event
    // loop, after timerEvent has returned.
    connect(manager_, &QNetworkAccessManager::finished, this, &ToolUpdateWorker::receivedNetworkReplySlot,
            Qt::QueuedConnection);
}

ToolUpdateWorker::~ToolUpdateWorker()
{
    stopTimer();
    // The manager, a child, goes with any reply still pending.
}

void ToolUpdateWorker::setFeedHost(const QString& host)
{
    feed_Host_Setting() = host;
}

QString ToolUpdateWorker::feedHost()
{
    return feed_Host_Setting();
}

void ToolUpdateWorker::setReplyTimeout(int milliseconds)
{
    reply_Timeout_Setting() = milliseconds;
}

int ToolUpdateWorker::replyTimeout()
{
    return reply_Timeout_Setting();
}

void ToolUpdateWorker::processToolUpdateSlot()
{
    // A timer left from an earlier request is killed first; overwriting its id would leave it
    // running with no way to stop it.
    stopTimer();
    timerId_ = startTimer(replyTimeout(), Qt::CoarseTimer);
    // The path begins with its own slash, so the host is given without one at its end, for example
    // "localhost:8443".
    const QUrl url(QStringLiteral("https://") + feedHost() + QLatin1String(kFeedPath), QUrl::TolerantMode);
    // Qt's defaults: no extra headers, redirections not followed, certificate errors fail the request.
    pendingReply_ = manager_->get(QNetworkRequest(url));
}

void ToolUpdateWorker::receivedNetworkReplySlot(QNetworkReply* reply)
{
    if (reply == nullptr)
    {
        return;
    }
    // The body is read here, so this comes before the reply is released.
    processNetworkReply(reply);
    // A receiver of the result may already have started a new request, and pendingReply_ then
    // points to that one and has to stay. For the current reply it is cleared, so that timerEvent
    // cannot abort a deleted object.
    if (reply == pendingReply_)
    {
        pendingReply_ = nullptr;
    }
    reply->deleteLater();
}

void ToolUpdateWorker::timerEvent(QTimerEvent* event)
{
    // Zero stands for no timer running; events of other timers go to the base class.
    if (event->timerId() != timerId_ || timerId_ == 0)
    {
        QObject::timerEvent(event);
        return;
    }
    // Emitted before the abort, so the time-out is the first result a receiver gets and the
    // cancellation comes after it.
    emit processToolUpdateComplete(TOOL_UPDATE_REQUEST_FAILED, "Timeout: No respose in given time period(15 seconds).");
    // Ends the transfer as cancelled; its handling stops the timer and gives a second result,
    // which the check ignores.
    if (pendingReply_ != nullptr)
    {
        pendingReply_->abort();
    }
}

void ToolUpdateWorker::processNetworkReply(QNetworkReply* reply)
{
    // Stopped before any result is emitted: a receiver that starts the next request at once would
    // otherwise have its new timer killed here.
    stopTimer();
    if (reply->error() != QNetworkReply::NoError)
    {
        const std::string reason = utf8(reply->errorString());
        TRACE_OBJECT::PRINT(INFO, "Error No : %d", static_cast<int>(reply->error()));
        TRACE_OBJECT::PRINT(INFO, "Error Reason : %s", reason.c_str());
        emit processToolUpdateComplete(TOOL_UPDATE_REQUEST_FAILED, reason);
        return;
    }
    const Result result = judge_Feed(reply->readAll());
    emit processToolUpdateComplete(result.first, result.second);
}

// A Qt timer repeats until it is killed. Setting the id to zero lets this be called again, from
// the destructor too, without killing an id that is no longer ours.
void ToolUpdateWorker::stopTimer()
{
    if (timerId_ != 0)
    {
        killTimer(timerId_);
        timerId_ = 0;
    }
}
