// The Utilities page by clicks, with real release checks against a local HTTPS feed: one check at
// a time, the result boxes of every outcome and what the answers do, the download address checked
// before the desktop gets it, the main page's question when operations run, Create Bootable, the
// partition tool's page, Manage Logs by theme, and a page destroyed while its check runs.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "simulated_machine.h"
#include "test_tls_server.h"

#include "services/toolupdateworker.h"
#include "utility/utilityw.h"

#include "checkforupdate.h"
#include "datamodel.h"
#include "opmanager.h"
#include "sim_answer_gate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{
const char DOWNLOAD[] = "https://dl.example.com/drevane/5.2/drevane.run";
const char PARTITION_TOOL_HOST[] = "www.vornake.com";

const char OFFER[] = "A new version of Drevane is available.";
const char OFFER_QUESTION[] = "Do you want to download it?";
const char LATEST[] = "Seems Like latest version of Drevane already installed.";
const char FAILED[] = "The check for a newer version of Drevane failed.";
const char BOOTABLE[] = "Development is in progress. This option will be available soon.";
const char OPERATIONS_RUNNING[] =
    "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?";
const char REFUSED_TRACE[] = "not an https address with a host";

QByteArray feed(int major, int minor, int revision, const QByteArray& platforms)
{
    const QByteArray version = QStringLiteral("{\"major\": %1, \"minor\": %2, \"revision\": %3}")
                                   .arg(major)
                                   .arg(minor)
                                   .arg(revision)
                                   .toUtf8();
    return R"({"drevane": {"url": "https://dl.example.com/", "version": )" + version + R"(, "platform": )" +
           platforms + "}}";
}

const QByteArray LINUX_RELEASE =
    R"([{"targetOS": "Linux x64", "available": true, "app_path": "drevane/5.2/", "app": "drevane.run"}])";
const QByteArray WINDOWS_ONLY = R"([{"targetOS": "Windows x64", "available": true, "app": "setup.exe"}])";

QString plain(const QString& text)
{
    QString shown = text;
    return shown.remove(QLatin1Char('&'));
}

// What one message box showed, recorded before it is answered.
struct Box
{
    QString windowClass;
    QString title;
    QString text;
    QString informative;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
};

// Records the box (and lets `look` see it as it is drawn) and clicks the button of that text; a
// window that is not a message box is rejected.
ModalStep answer(const QString& button, QVector<Box>* boxes, std::function<void(QMessageBox*)> look = {})
{
    return ModalStep::custom([button, boxes, look](QWidget* window) {
        Box seen;
        seen.windowClass = QLatin1String(window->metaObject()->className());
        seen.parent = window->parentWidget();
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr)
        {
            boxes->append(seen);
            qobject_cast<QDialog*>(window)->reject();
            return;
        }
        if (look)
        {
            look(box);
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.icon = box->icon();
        seen.defaultButton = box->defaultButton() ? plain(box->defaultButton()->text()) : QString();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons())
        {
            seen.buttons << plain(b->text());
            if (plain(b->text()) == button)
            {
                chosen = b;
            }
        }
        boxes->append(seen);
        if (chosen)
        {
            chosen->click();
        }
        else
        {
            box->reject();
        }
    });
}

// The page inside a window of its own, as the main window holds the main page that holds it.
struct Host
{
    std::unique_ptr<QWidget> window;
    QPointer<UtilityW> page;

    explicit Host(ThemeType theme) : window(new QWidget)
    {
        auto* layout = new QVBoxLayout(window.get());
        page = new UtilityW(theme, window.get());
        layout->addWidget(page);
        window->show();
    }
    void click(const char* button) const { page->findChild<QPushButton*>(QLatin1String(button))->click(); }
    int checks() const { return page ? page->findChildren<CheckForUpdate*>().size() : 0; }
};

// Lets queued calls, deferred deletions and a check's thread run for a while.
void settle(int milliseconds = 300)
{
    QTest::qWait(milliseconds);
}
} // namespace

class UtilityPageTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void checkResults_data();
    void checkResults();
    void oneCheckAtATime();
    void otherCardsWorkWhileChecking_data();
    void otherCardsWorkWhileChecking();
    void refusedDownloadAddresses_data();
    void refusedDownloadAddresses();
    void closingAsksWhileOperationsRun_data();
    void closingAsksWhileOperationsRun();
    void manageLogsByTheme_data();
    void manageLogsByTheme();
    void unknownButtonIsTraced();
    void destroyedWhileCheckingShowsNothing();

  private:
    std::unique_ptr<TrustedTestServer> trusted_;
    TestTlsServer* server_ = nullptr;
};

void UtilityPageTest::initTestCase()
{
    trusted_ = std::make_unique<TrustedTestServer>();
    const QString problem = trusted_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    server_ = &trusted_->server();
}

void UtilityPageTest::cleanupTestCase()
{
    server_ = nullptr;
    trusted_.reset();
}

void UtilityPageTest::init()
{
    ToolUpdateWorker::setFeedHost(server_->hostSetting());
    ToolUpdateWorker::setReplyTimeout(ToolUpdateWorker::kReplyTimeoutMs);
    server_->setSilent(false);
    caught_Urls().clear();
}

enum class Feed
{
    Answer,  // the server answers with the body
    Silent,  // the server never answers: the check times out
    Refused, // nothing listens at the feed's port
};
Q_DECLARE_METATYPE(Feed)

void UtilityPageTest::checkResults_data()
{
    QTest::addColumn<Feed>("how");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative"); // untranslated: the check's own text; "*" any non-empty text
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("closed");
    const QStringList ok{QStringLiteral("OK")};
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    const QString offer = marker("UtilityW", QLatin1String(OFFER));
    const QString question = marker("UtilityW", QLatin1String(OFFER_QUESTION));
    const QString latest = marker("UtilityW", QLatin1String(LATEST));
    const QString failed = marker("UtilityW", QLatin1String(FAILED));
    const QByteArray newer = feed(5, 2, 0, LINUX_RELEASE);
    QTest::newRow("0 answered Yes: opened, then the window closes")
        << Feed::Answer << newer << "Yes" << offer << question << yesNo << true << true;
    QTest::newRow("0 answered No") << Feed::Answer << newer << "No" << offer << question << yesNo << false << false;
    QTest::newRow("0 box closed") << Feed::Answer << newer << "" << offer << question << yesNo << false << false;
    QTest::newRow("52 invalid feed") << Feed::Answer << QByteArray("<html>moved</html>") << "OK" << failed
                                     << "Invalid json file." << ok << false << false;
    QTest::newRow("53 same version") << Feed::Answer << feed(5, 1, 249, LINUX_RELEASE) << "OK" << latest << ""
                                     << ok << false << false;
    QTest::newRow("53 nothing for this platform")
        << Feed::Answer << feed(5, 2, 0, WINDOWS_ONLY) << "OK" << latest << "" << ok << false << false;
    QTest::newRow("54 time-out") << Feed::Silent << QByteArray() << "OK" << failed
                                 << "Timeout: No respose in given time period(15 seconds)." << ok << false << false;
    QTest::newRow("54 connection refused")
        << Feed::Refused << QByteArray() << "OK" << failed << "*" << ok << false << false;
}

void UtilityPageTest::checkResults()
{
    QFETCH(Feed, how);
    QFETCH(QByteArray, body);
    QFETCH(QString, press);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QStringList, buttons);
    QFETCH(bool, opened);
    QFETCH(bool, closed);
    GuiWorkDir work;
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    server_->setResponse(200, "OK", body);
    if (how == Feed::Silent)
    {
        server_->setSilent(true);
        ToolUpdateWorker::setReplyTimeout(300);
    }
    QTcpServer closedPort;
    if (how == Feed::Refused)
    {
        QVERIFY(closedPort.listen(QHostAddress::LocalHost, 0));
        ToolUpdateWorker::setFeedHost(QStringLiteral("localhost:%1").arg(closedPort.serverPort()));
        closedPort.close();
    }
    Host host(THEME_GREEN);
    QVector<Box> boxes;
    ModalDriver driver;
    driver.plan(answer(press, &boxes));
    host.click("updatePB");
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 20000);
    settle();
    CHECK_MODALS(driver);
    const Box& box = boxes.first();
    QCOMPARE(box.windowClass, QStringLiteral("QMessageBox"));
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.text, text);
    if (informative == QLatin1String("*"))
    {
        QVERIFY(!box.informative.isEmpty());
        QVERIFY(!box.informative.startsWith(QLatin1Char('[')));
    }
    else
    {
        QCOMPARE(box.informative, informative);
    }
    QCOMPARE(box.buttons, buttons);
    if (buttons.size() > 1)
    {
        QCOMPARE(box.defaultButton, QStringLiteral("Yes"));
    }
    QCOMPARE(caught_Urls().urls(), opened ? QList<QUrl>{QUrl(QLatin1String(DOWNLOAD))} : QList<QUrl>());
    QCOMPARE(!host.window->isVisible(), closed);
    QTRY_COMPARE(host.checks(), 0); // the check removed itself once its thread ended
}

// A second click while a check runs starts nothing and shows nothing; after the result a click
// starts a new check.
void UtilityPageTest::oneCheckAtATime()
{
    GuiWorkDir work;
    server_->setSilent(true);
    ToolUpdateWorker::setReplyTimeout(3000); // the third click and the count below come well before it
    const int before = server_->requests().size();
    Host host(THEME_GREEN);
    QVector<Box> boxes;
    ModalDriver driver;
    driver.plan(answer(QStringLiteral("OK"), &boxes)).plan(answer(QStringLiteral("OK"), &boxes));
    host.click("updatePB");
    host.click("updatePB");
    QTRY_COMPARE(server_->requests().size(), before + 1);
    host.click("updatePB"); // with the request on its way
    settle();
    QCOMPARE(host.checks(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 20000);
    settle(500);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(server_->requests().size(), before + 1);

    server_->setSilent(false);
    server_->setResponse(200, "OK", feed(5, 1, 249, LINUX_RELEASE));
    host.click("updatePB");
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 2, 20000);
    CHECK_MODALS(driver);
    QCOMPARE(server_->requests().size(), before + 2);
    QCOMPARE(boxes.at(1).text, QString::fromLatin1(LATEST));
    QTRY_COMPARE(host.checks(), 0);
}

void UtilityPageTest::otherCardsWorkWhileChecking_data()
{
    QTest::addColumn<bool>("checking");
    QTest::newRow("idle") << false;
    QTest::newRow("while a check runs") << true;
}

// Create Bootable only says that it is not there yet; Orrindale hands the desktop its web page.
void UtilityPageTest::otherCardsWorkWhileChecking()
{
    QFETCH(bool, checking);
    GuiWorkDir work;
    MarkerTranslations markers;
    server_->setSilent(true);
    const int before = server_->requests().size();
    {
        Host host(THEME_ORANGE);
        if (checking)
        {
            host.click("updatePB");
            QTRY_COMPARE(server_->requests().size(), before + 1);
        }
        QVector<Box> boxes;
        QColor background;
        QColor textColour;
        ModalDriver driver;
        driver.plan(answer(QStringLiteral("OK"), &boxes, [&background, &textColour](QMessageBox* box) {
            background = box->grab().toImage().pixelColor(2, 2);
            const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            textColour = label ? label->palette().color(QPalette::WindowText) : QColor();
        }));
        host.click("bootPB");
        QTRY_COMPARE(boxes.size(), 1);
        CHECK_MODALS(driver);
        const Box& box = boxes.first();
        QCOMPARE(box.parent, nullptr);
        QCOMPARE(box.title, QStringLiteral("Drevane"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, marker("UtilityW", QLatin1String(BOOTABLE)));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(background, QColor(0, 0, 0));
        QCOMPARE(textColour, QColor(255, 255, 255));
        QVERIFY(caught_Urls().urls().isEmpty());

        host.click("orrinPB");
        QCOMPARE(caught_Urls().urls().size(), 1);
        const QUrl page = caught_Urls().urls().first();
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QCOMPARE(page.host(), QLatin1String(PARTITION_TOOL_HOST));
        QVERIFY(host.window->isVisible());
        QCOMPARE(host.checks(), checking ? 1 : 0);
    }
    QCOMPARE(server_->requests().size(), before + (checking ? 1 : 0));
}

void UtilityPageTest::refusedDownloadAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http") << "http://dl.example.com/drevane.run";
    QTest::newRow("local file") << "file:///usr/bin/drevane.run";
    QTest::newRow("no host") << "https:///drevane.run";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("other scheme") << "ftp://dl.example.com/drevane.run";
    QTest::newRow("relative") << "drevane/5.2/drevane.run";
    QTest::newRow("empty") << "";
    QTest::newRow("broken port") << "https://dl.example.com:99999/drevane.run";
}

// An address the feed should never have given: refused and traced, and the program stays, since
// there is nothing to install.
void UtilityPageTest::refusedDownloadAddresses()
{
    QFETCH(QString, address);
    GuiWorkDir work;
    Host host(THEME_GREEN);
    QVector<Box> boxes;
    ModalDriver driver;
    driver.plan(answer(QStringLiteral("Yes"), &boxes));
    host.page->checkForUpdateFinishedSlot(0, address.toStdString());
    settle();
    CHECK_MODALS(driver);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(caught_Urls().urls().isEmpty());
    QVERIFY(host.window->isVisible());
    const QByteArray trace = work.trace();
    QVERIFY2(trace.contains(REFUSED_TRACE), trace.constData());
    QVERIFY2(trace.contains("\"" + address.toUtf8() + "\""), trace.constData());
}

void UtilityPageTest::closingAsksWhileOperationsRun_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Yes closes") << "Yes" << true;
    QTest::newRow("No keeps the window") << "No" << false;
    QTest::newRow("Escape keeps the window") << "" << false;
}

// After Yes to the download, a running operation brings the main page's question first.
void UtilityPageTest::closingAsksWhileOperationsRun()
{
    QFETCH(QString, press);
    QFETCH(bool, closed);
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    MarkerTranslations markers;
    QVector<Box> boxes;
    {
        SimAnswerGate gate(SIM_SATA_HDD);
        OpManager::processRetestOpertion(SIM_SATA_HDD, OP_SHORT_SELF_TEST);
        QVERIFY(gate.wait_Until_Holding());
        QVERIFY(DataModel::isAnyOperationRunning());
        Host host(THEME_GREEN);
        ModalDriver driver;
        driver.plan(answer(QStringLiteral("Yes"), &boxes)).plan(answer(press, &boxes));
        host.page->checkForUpdateFinishedSlot(0, DOWNLOAD);
        QVERIFY(host.window->isVisible()); // closed only after the slot, through the event queue
        settle();
        CHECK_MODALS(driver);
        QCOMPARE(boxes.size(), 2);
        const Box& question = boxes.at(1);
        QCOMPARE(question.parent, host.page.data());
        QCOMPARE(question.title, QStringLiteral("Drevane"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.text, marker("UtilityW", QLatin1String(OPERATIONS_RUNNING)));
        QCOMPARE(question.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(question.defaultButton, QStringLiteral("No"));
        QCOMPARE(caught_Urls().urls(), QList<QUrl>{QUrl(QLatin1String(DOWNLOAD))});
        QCOMPARE(!host.window->isVisible(), closed);
        gate.open();
    }
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));

    // With nothing running there is no question.
    Host host(THEME_GREEN);
    ModalDriver driver;
    driver.plan(answer(QStringLiteral("Yes"), &boxes));
    host.page->checkForUpdateFinishedSlot(0, DOWNLOAD);
    settle();
    CHECK_MODALS(driver);
    QCOMPARE(boxes.size(), 3);
    QVERIFY(!host.window->isVisible());
}

void UtilityPageTest::manageLogsByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("green") << int(THEME_GREEN) << "GManageLogD";
    QTest::newRow("orange") << int(THEME_ORANGE) << "OManageLogD";
    QTest::newRow("any other theme") << int(THEME_NOTSET) << "OManageLogD";
}

void UtilityPageTest::manageLogsByTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, dialog);
    GuiWorkDir work;
    Host host(static_cast<ThemeType>(theme));
    QPointer<QWidget> opened;
    QWidget* parent = nullptr;
    bool met = false;
    ModalDriver driver;
    driver.plan(ModalStep::custom([&opened, &parent, &met](QWidget* window) {
                    met = true;
                    opened = window;
                    parent = window->parentWidget();
                    qobject_cast<QDialog*>(window)->reject();
                }).expecting(dialog));
    host.click("managePB");
    CHECK_MODALS(driver);
    QVERIFY(met);
    QCOMPARE(parent, host.page.data());
    QVERIFY(is_Deleted_After_Events(opened));
}

void UtilityPageTest::unknownButtonIsTraced()
{
    GuiWorkDir work;
    Host host(THEME_GREEN);
    ModalDriver driver(500);
    for (int id : {-1, 4, 7})
    {
        host.page->operationButtonClickedSlot(id);
    }
    settle(700);
    CHECK_MODALS(driver);
    QVERIFY(caught_Urls().urls().isEmpty());
    QCOMPARE(host.checks(), 0);
    QCOMPARE(work.trace().count("Invalid Operation Button in Utility Page"), 3);
}

// The page goes (its main page closed) while its check waits for the feed: the check is told to
// end, the destruction waits for its thread, and no box ever follows.
void UtilityPageTest::destroyedWhileCheckingShowsNothing()
{
    GuiWorkDir work;
    server_->setSilent(true);
    // Long enough that the check still waits when the page goes, also on a loaded machine; and
    // the driver is there before the click, so a box shown too early fails the test instead of
    // waiting for an answer nobody gives.
    ToolUpdateWorker::setReplyTimeout(3000);
    const int before = server_->requests().size();
    ModalDriver driver(500);
    Host host(THEME_GREEN);
    host.click("updatePB");
    QTRY_COMPARE(server_->requests().size(), before + 1);
    QPointer<CheckForUpdate> check = host.page->findChild<CheckForUpdate*>();
    QVERIFY(check && check->isRunning());
    delete host.page.data();
    QVERIFY(check.isNull());
    settle(3500); // past the time-out the check would have had
    CHECK_MODALS(driver);
    QVERIFY(driver.seen().isEmpty());
    QVERIFY(work.trace().contains("Need to terminate the checkforupdate thread"));
}

GUI_TEST_MAIN(UtilityPageTest)
#include "utility_page_test.moc"
