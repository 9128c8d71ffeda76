// The release-feed check against a local HTTPS server: the judging of the feed, failures of the
// request and of TLS, the time-out, one result per check, and termination.
#include "app_test_files.h"
#include "checkforupdate.h"
#include "drevconfig.h"
#include "test_tls_server.h"
#include "services/toolupdateworker.h"
#include "utils/threadjoin.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

// QSignalSpy keeps signal arguments as QVariant, and timeoutGivesOneResult reads one back with
// value<std::string>(), which needs this declaration. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(std::string)

namespace
{
using Result = QPair<int, QString>;

const QByteArray kDownloadBase = "https://dl.example.com/";
const QByteArray kLinuxEntry =
    R"({"targetOS": "Linux x64", "available": true, "app_path": "drevane/5.2/", "app": "drevane.run"})";
const QString kNewerAddress = QStringLiteral("https://dl.example.com/drevane/5.2/drevane.run");
const QString kLatest = QStringLiteral("Latest version already installed.");
const QString kNoUpdate = QStringLiteral("No update avalaible for this platform.");
const QString kInvalid = QStringLiteral("Invalid json file.");
const QString kBadAddress = QStringLiteral("Invalid download address in json file.");
// Compared letter for letter. The text names 15 seconds even when a test shortens the reply
// time-out to 200 ms.
const QString kTimeout = QStringLiteral("Timeout: No respose in given time period(15 seconds).");
// How long runCheck blocks in one join attempt before it serves events again. The worker needs
// this thread's events, so a large value would slow down every check.
constexpr unsigned long kJoinPollMs = 10;

// Builds a whole feed document. The version and platforms arguments go in as raw JSON, so a row
// can pass wrong types or an empty array, while url is placed between quotes. The extra "other"
// member means the product's object is not the only one in the document.
QByteArray feed(const QByteArray& version, const QByteArray& platforms, const QByteArray& url = kDownloadBase)
{
    return R"({"other": 1, "drevane": {"url": ")" + url + R"(", "version": )" + version + R"(, "platform": )" +
           platforms + "}}";
}

// Gives a version object with three whole numbers. Rows that need strings, fractions or huge
// values write their own JSON instead.
QByteArray version(int major, int minor, int revision)
{
    return QStringLiteral(R"({"major": %1, "minor": %2, "revision": %3})").arg(major).arg(minor).arg(revision).toUtf8();
}

// Both texts are inserted without JSON escaping, so they must not hold quotes or backslashes.
QByteArray linux_Entry(const QByteArray& appPath, const QByteArray& app)
{
    return R"({"targetOS": "Linux x64", "available": true, "app_path": ")" + appPath + R"(", "app": ")" + app + R"("})";
}
} // namespace

// The slots share one HTTPS server, one working directory and the static settings of
// ToolUpdateWorker. Qt Test calls init() before each data row, which puts the settings back, but
// the server's list of requests keeps growing. Tests therefore compare request counts with a
// number taken beforehand.
class CheckForUpdateTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void feedIsJudged_data();
    void feedIsJudged();
    void requestAndTraces();
    void httpAnswers_data();
    void httpAnswers();
    void tlsFailuresAreNotOverridden_data();
    void tlsFailuresAreNotOverridden();
    void refusedConnectionFails();
    void timeoutGivesOneResult();
    void firstDeliveredResultWins();
    void terminationEndsSilently();
    void destroyingARunningCheckEndsIt();

  private:
    // Runs one check to its end; the results that reached the caller.
    QList<Result> runCheck(CheckForUpdate* check);
    // Variant for tests that need no access to the check object before or after the run.
    QList<Result> runCheck();

    // Held by pointer because it must come into being in initTestCase, before DrevConfig, and go
    // only after DrevConfig is shut down.
    std::unique_ptr<TempWorkingDir> workingDir_;
    TrustedTestServer trusted_;
    // Points into trusted_, which owns the server. It is null until initTestCase has started the
    // server.
    TestTlsServer* server_ = nullptr;
};

// The two defaults are compared first, while no test has changed them yet. The working directory
// comes before DrevConfig, and server_ is set only once the server has started.
void CheckForUpdateTest::initTestCase()
{
    QCOMPARE(ToolUpdateWorker::replyTimeout(), 15000);
    QCOMPARE(ToolUpdateWorker::feedHost(), QString::fromLatin1(ToolUpdateWorker::kDefaultFeedHost));
    workingDir_ = std::make_unique<TempWorkingDir>();
    QVERIFY(workingDir_->isValid());
    QCOMPARE(DrevConfig::initializeObject(), 0);
    const QString problem = trusted_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    server_ = &trusted_.server();
}

void CheckForUpdateTest::cleanupTestCase()
{
    // Undone in the reverse order of initTestCase, so the configuration is shut down while its
    // working directory still exists.
    DrevConfig::deInitializeObject();
    workingDir_.reset();
}

// Host, time-out and silence outlive a single test. Without this reset, the 200 ms limit of
// timeoutGivesOneResult or the closed port of refusedConnectionFails would carry over into the
// next test.
void CheckForUpdateTest::init()
{
    ToolUpdateWorker::setFeedHost(server_->hostSetting());
    ToolUpdateWorker::setReplyTimeout(ToolUpdateWorker::kReplyTimeoutMs);
    server_->setSilent(false);
}

QList<Result> CheckForUpdateTest::runCheck(CheckForUpdate* check)
{
    QList<Result> results;
    // Connected before start(), so that an early result is not missed. With this object as the
    // context, a signal emitted on another thread is queued to the test's thread and arrives in
    // processEvents().
    connect(check, &CheckForUpdate::checkForUpdateFinished, this, [&results](int32_t code, std::string text) {
        results.append({code, QString::fromStdString(text)});
    });
    check->start();
    // Joined, not told by QThread::finished: Qt reads the thread object while it emits that signal, after run()
    // has ended, which the sanitizer cannot see ordered before the object's end (the next check reuses the stack).
    while (!joinThread(check, kJoinPollMs))
    {
        QCoreApplication::processEvents(); // the worker fetches the feed on this thread
    }
    QCoreApplication::processEvents(); // whatever was queued before the end
    return results;
}

QList<Result> CheckForUpdateTest::runCheck()
{
    // Lives on the stack. The overload below returns only after the thread has been joined, so the
    // object is destroyed when its thread has already ended.
    CheckForUpdate check;
    return runCheck(&check);
}

// Rows are measured against the tool's own version, 5.1.249. Code 0 comes with the download
// address, 53 means that there is nothing to install, and 52 means that the feed or its address is
// unusable.
void CheckForUpdateTest::feedIsJudged_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QByteArray linux = "[" + kLinuxEntry + "]";
    QTest::newRow("same version") << feed(version(5, 1, 249), linux) << 53 << kLatest;
    QTest::newRow("revision newer") << feed(version(5, 1, 250), linux) << 0 << kNewerAddress;
    QTest::newRow("minor newer") << feed(version(5, 2, 0), linux) << 0 << kNewerAddress;
    QTest::newRow("major newer") << feed(version(6, 0, 0), linux) << 0 << kNewerAddress;
    // The parts are compared from major to revision, and the first difference decides: 5.0.300 is
    // older than 5.1.249 because 0 < 1, whatever the revision says.
    QTest::newRow("older minor, higher revision") << feed(version(5, 0, 300), linux) << 53 << kLatest;
    QTest::newRow("older major") << feed(version(4, 9, 999), linux) << 53 << kLatest;
    QTest::newRow("negative numbers") << feed(version(-6, 2, 0), linux) << 53 << kLatest;
    // A quoted "6" does not count as a number. If it were converted, the answer would be code 0,
    // since 6 is greater than 5.
    QTest::newRow("numbers as strings") << feed(R"({"major": "6", "minor": 0, "revision": 0})", linux) << 53 << kLatest;
    // Cut down to 250, this revision would beat 249 and offer an update, so a fraction must not be
    // rounded or truncated into a number.
    QTest::newRow("fraction is no number")
        << feed(R"({"major": 5, "minor": 1, "revision": 250.5})", linux) << 53 << kLatest;
    QTest::newRow("whole number with a point")
        << feed(R"({"major": 6.0, "minor": 0, "revision": 0})", linux) << 0 << kNewerAddress;
    // 1e12 does not fit an int, whose largest value is 2147483647. Clamping it to that value would
    // make it look like a newer major version.
    QTest::newRow("number beyond int") << feed(R"({"major": 1e12, "minor": 0, "revision": 0})", linux) << 53 << kLatest;
    // An entry for another platform is passed over, even though it is marked as unavailable, and
    // the search goes on to the matching one.
    QTest::newRow("other platform first")
        << feed(version(5, 2, 0), R"([{"targetOS": "Windows x64", "available": false}, )" + kLinuxEntry + "]") << 0
        << kNewerAddress;
    QTest::newRow("unavailable here") << feed(version(5, 2, 0), R"([{"targetOS": "Linux x64", "available": false}])")
                                      << 53 << kNoUpdate;
    // Only the JSON value true makes an entry available; the string "true" does not.
    QTest::newRow("available as a string")
        << feed(version(5, 2, 0), R"([{"targetOS": "Linux x64", "available": "true", "app": "x"}])") << 53 << kNoUpdate;
    QTest::newRow("first entry of this platform counts")
        << feed(version(5, 2, 0), R"([{"targetOS": "Linux x64", "available": false}, )" + kLinuxEntry + "]") << 53
        << kNoUpdate;
    QTest::newRow("case differs") << feed(version(5, 2, 0), R"([{"targetOS": "linux x64", "available": true}])") << 53
                                  << kNoUpdate;
    // The platform name is matched exactly, so the trailing blank is not trimmed away.
    QTest::newRow("blank differs") << feed(version(5, 2, 0), R"([{"targetOS": "Linux x64 ", "available": true}])") << 53
                                   << kNoUpdate;
    QTest::newRow("no platform entry") << feed(version(5, 2, 0), "[]") << 53 << kNoUpdate;
    QTest::newRow("platform missing") << QByteArray(R"({"drevane": {"url": "https://a.example/", "version": )" +
                                                    version(5, 2, 0) + "}}")
                                      << 53 << kNoUpdate;
    // Elements that are not objects are passed over. The first one equals the platform name, yet a
    // bare string is no entry.
    QTest::newRow("entry not an object") << feed(version(5, 2, 0), R"(["Linux x64", 3])") << 53 << kNoUpdate;
    // Well-formed JSON without the product's object counts as nothing newer, code 53, and not as
    // an invalid file, code 52.
    QTest::newRow("empty object") << QByteArray("{}") << 53 << kLatest;
    // This is well-formed JSON too, but its top level is an array. The newer version inside must
    // not be found.
    QTest::newRow("array") << QByteArray("[" + feed(version(6, 0, 0), linux) + "]") << 52 << kInvalid;
    QTest::newRow("not json") << QByteArray("<html>moved</html>") << 52 << kInvalid;
    QTest::newRow("empty body") << QByteArray() << 52 << kInvalid;
    QTest::newRow("plain http address") << feed(version(5, 2, 0), linux, "http://dl.example.com/") << 52 << kBadAddress;
    QTest::newRow("address without host") << feed(version(5, 2, 0), linux, "https:///") << 52 << kBadAddress;
    // With an empty base only "drevane/5.2/drevane.run" is left, an address without scheme and
    // host.
    QTest::newRow("relative address") << feed(version(5, 2, 0), linux, "") << 52 << kBadAddress;
    QTest::newRow("local file") << feed(version(5, 2, 0), linux, "file:///usr/bin/") << 52 << kBadAddress;
    // An empty app_path makes the joined address "javascript:calc", so the scheme alone has to
    // cause the refusal.
    QTest::newRow("another scheme") << feed(version(5, 2, 0), "[" + linux_Entry("", "calc") + "]", "javascript:") << 52
                                    << kBadAddress;
    // The port is above 65535, the highest possible one, and the path holds a blank and angle
    // brackets.
    QTest::newRow("broken address") << feed(version(5, 2, 0), "[" + linux_Entry("a b/", "<x>") + "]",
                                            "https://dl.example.com:99999/")
                                    << 52 << kBadAddress;
    // The two bytes are the UTF-8 form of U+00E9. The address must come back with that character
    // itself, not percent-encoded and not as two Latin-1 characters.
    QTest::newRow("address beyond ASCII") << feed(version(5, 2, 0), "[" + linux_Entry("v\xc3\xa9/", "d.run") + "]") << 0
                                          << QStringLiteral("https://dl.example.com/v\u00e9/d.run");
}

// The number of results is compared first: QCOMPARE leaves the function when it fails, so
// results[0] is read only if there is exactly one result.
void CheckForUpdateTest::feedIsJudged()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, text);
    server_->setResponse(200, "OK", body);
    const QList<Result> results = runCheck();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, code);
    QCOMPARE(results[0].second, text);
}

void CheckForUpdateTest::requestAndTraces()
{
    // No other test announces version 5.3.1, so the "Latest Release Version" line looked for below
    // can come only from this check.
    server_->setResponse(200, "OK", feed(version(5, 3, 1), "[" + kLinuxEntry + "]"));
    const int before = server_->requests().size();
    const QList<Result> results = runCheck();
    QCOMPARE(results.size(), 1);
    // Exactly one more request than before: the check neither repeats the request nor asks for
    // anything else.
    QCOMPARE(server_->requests().size(), before + 1);
    const QByteArray request = server_->requests().last();
    QVERIFY2(request.startsWith("GET " + QByteArray(ToolUpdateWorker::kFeedPath) + " HTTP/1.1\r\n"),
             request.constData());
    QVERIFY(request.contains("\r\nHost: " + server_->hostSetting().toLatin1()));
    // The relative name is resolved in the temporary working directory set up by initTestCase.
    const QByteArray trace = read_Whole_File(QStringLiteral("drevdebug.txt"));
    for (const char* line : {"Tool Version 5.1.249\n", "Latest Release Version 5.3.1\n",
                             "url : https://dl.example.com/\n", "app_path : drevane/5.2/\n", "app : drevane.run\n"})
    {
        QVERIFY2(trace.contains(line), line);
    }
}

void CheckForUpdateTest::httpAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("textPart");
    // The error answers carry a valid feed that announces 6.0.0. A check that ignored the HTTP
    // status would return 0 instead of 54.
    const QByteArray newer = feed(version(6, 0, 0), "[" + kLinuxEntry + "]");
    QTest::newRow("not found") << 404 << QByteArray("Not Found") << newer << QByteArray() << 54 << "Not Found";
    QTest::newRow("server error") << 500 << QByteArray("Internal Server Error") << newer << QByteArray() << 54
                                  << "Internal Server Error";
    // Not followed: the body of the redirection itself is judged.
    QTest::newRow("redirection") << 301 << QByteArray("Moved Permanently") << QByteArray("<html>moved</html>")
                                 << QByteArray("Location: https://localhost:1/elsewhere.json\r\n") << 52 << kInvalid;
}

void CheckForUpdateTest::httpAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, headers);
    QFETCH(int, code);
    QFETCH(QString, textPart);
    server_->setResponse(status, reason, body, headers);
    const int before = server_->requests().size();
    const QList<Result> results = runCheck();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, code);
    // Only a part is compared, because for code 54 the reason phrase is embedded in a longer error
    // text.
    QVERIFY2(results[0].second.contains(textPart), qPrintable(results[0].second));
    QCOMPARE(server_->requests().size(), before + 1);
    if (code == 54)
    {
        const QByteArray trace = read_Whole_File(QStringLiteral("drevdebug.txt"));
        QVERIFY(trace.contains("Error No : "));
        // The trace must hold the very text that the caller received. The error number above is
        // looked for only by its label.
        QVERIFY(trace.contains("Error Reason : " + results[0].second.toUtf8() + "\n"));
    }
}

// Each row breaks just one condition: first the right name under an authority that is not trusted,
// then a trusted authority with an address that the certificate does not cover.
void CheckForUpdateTest::tlsFailuresAreNotOverridden_data()
{
    QTest::addColumn<bool>("trustAuthority");
    QTest::addColumn<QString>("host");
    QTest::newRow("authority not trusted") << false << QStringLiteral("localhost");
    QTest::newRow("name not in the certificate") << true << QStringLiteral("127.0.0.1");
}

void CheckForUpdateTest::tlsFailuresAreNotOverridden()
{
    QFETCH(bool, trustAuthority);
    QFETCH(QString, host);
    // The default configuration is valid for the whole process. It is saved here and put back
    // right after the check, before the first QCOMPARE, since a failing comparison returns at once
    // and would leave later tests without trust in the server.
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    if (!trustAuthority)
    {
        QSslConfiguration::setDefaultConfiguration(trusted_.untrusting());
    }
    ToolUpdateWorker::setFeedHost(host + QStringLiteral(":%1").arg(server_->serverPort()));
    // A newer version is on offer, so a check that overrode the TLS error would show up as code 0.
    server_->setResponse(200, "OK", feed(version(6, 0, 0), "[" + kLinuxEntry + "]"));
    const int before = server_->requests().size();
    const QList<Result> results = runCheck();
    QSslConfiguration::setDefaultConfiguration(trusting);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, 54);
    QVERIFY(!results[0].second.isEmpty());
    // The failure has to come from the handshake itself, not from waiting until the reply
    // time-out.
    QVERIFY(results[0].second != kTimeout);
    QCOMPARE(server_->requests().size(), before); // no request went over the refused channel
}

void CheckForUpdateTest::refusedConnectionFails()
{
    // Listening on port 0 lets the system choose a free port. After close() nobody listens there,
    // so the connection is refused instead of being left unanswered.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    ToolUpdateWorker::setFeedHost(QStringLiteral("localhost:%1").arg(port));
    const QList<Result> results = runCheck();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, 54);
    QVERIFY2(results[0].second.contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(results[0].second));
}

void CheckForUpdateTest::timeoutGivesOneResult()
{
    server_->setSilent(true);
    // Replaces the 15000 ms that init() has just set, so the test waits a fifth of a second.
    ToolUpdateWorker::setReplyTimeout(200);
    CheckForUpdate check;
    // The worker is a child object of the check. Spying on it directly shows results that the
    // check itself does not pass on.
    auto* worker = check.findChild<ToolUpdateWorker*>();
    QVERIFY(worker != nullptr);
    QSignalSpy workerResults(worker, &ToolUpdateWorker::processToolUpdateComplete);
    const QList<Result> results = runCheck(&check);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, 54);
    QCOMPARE(results[0].second, kTimeout);
    // The cancelled transfer still reports, and that second result goes nowhere.
    QVERIFY(workerResults.count() == 2 || workerResults.wait(60000));
    // The first result is the time-out and the second comes from the cancelled transfer. The
    // second has code 54 as well, so only its text tells them apart.
    QCOMPARE(workerResults.count(), 2);
    QCOMPARE(workerResults.at(1).at(0).toInt(), 54);
    QVERIFY(workerResults.at(1).at(1).value<std::string>() != kTimeout.toStdString());
    // Gives a wrongly forwarded second result the chance to be delivered before the count is
    // compared again.
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
}

void CheckForUpdateTest::firstDeliveredResultWins()
{
    // The feed would yield code 0, and so would the second call of the slot. Only the first call,
    // with 53, may reach the caller.
    server_->setResponse(200, "OK", feed(version(6, 0, 0), "[" + kLinuxEntry + "]"));
    CheckForUpdate check;
    // Delivered before the thread waits: the wait must not miss it, and later ones do not count.
    check.processToolUpdateCompleteSlot(53, "first");
    check.processToolUpdateCompleteSlot(0, "second");
    const QList<Result> results = runCheck(&check);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0], Result(53, QStringLiteral("first")));
}

void CheckForUpdateTest::terminationEndsSilently()
{
    server_->setSilent(true);
    // Created on the heap because the moment of its deletion, after the join and with the reply
    // still pending, is part of the test.
    auto* check = new CheckForUpdate();
    QList<Result> results;
    connect(check, &CheckForUpdate::checkForUpdateFinished, this, [&results](int32_t code, std::string text) {
        results.append({code, QString::fromStdString(text)});
    });
    // Created before start(), so that the request cannot arrive unseen.
    QSignalSpy seen(server_, &TestTlsServer::requestSeen);
    check->start();
    // Waiting here also runs the event loop in which the worker sends its request. The terminate
    // flag therefore meets a check that is really waiting.
    QVERIFY(seen.wait(60000)); // the request is out; the check waits for the answer
    check->setTerminateFlag(true);
    QVERIFY(joinThread(check, 60000));
    QCoreApplication::processEvents();
    delete check; // takes the worker, its timer and the pending reply with it
    QCoreApplication::processEvents();
    QVERIFY(results.isEmpty());
    QVERIFY(read_Whole_File(QStringLiteral("drevdebug.txt"))
                .contains("]        Need to terminate the checkforupdate thread, returning from here\n"));
}

// Nobody joins the thread here: the closing brace destroys the check right after start(), perhaps
// before its run() has begun. Qt aborts the process when a QThread is destroyed while running, so
// the destructor has to end the thread first.
void CheckForUpdateTest::destroyingARunningCheckEndsIt()
{
    server_->setSilent(true);
    // Declared outside the block because the lambda refers to it and must find it alive for as
    // long as the check exists.
    QList<Result> results;
    {
        CheckForUpdate check;
        connect(&check, &CheckForUpdate::checkForUpdateFinished, this, [&results](int32_t code, std::string text) {
            results.append({code, QString::fromStdString(text)});
        });
        check.start();
    }
    QCoreApplication::processEvents();
    QVERIFY(results.isEmpty());
}

// Provides a QCoreApplication, whose event loop the network access and queued signals need,
// without requiring a display.
QTEST_GUILESS_MAIN(CheckForUpdateTest)
#include "checkforupdate_test.moc"
