// The hot-plug listener: parsing of uevents, and the thread on a scripted netlink socket that
// delivers datagrams with chosen senders: only the kernel's scsi_generic add and remove events of
// sg nodes reach the callback; socket failures end it, and it is released exactly once.
#include "services/aenhelper.h"
#include "event_test_support.h"
#include "oswrapper.h"
#include "services/ueventsocket.h"

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <linux/netlink.h>
#include <mutex>

namespace
{
// Builds the bytes of one uevent: a header "action@devpath", then KEY=value texts, each closed by
// a NUL. The padding goes in before SUBSYSTEM, so a long one pushes that key far back and a
// receiver with a short buffer loses it.
QByteArray uevent(const char* action, const char* devpath, const char* subsystem, const QByteArray& padding = {})
{
    // '\0' is added as a char, which appends a real NUL byte; the string "\0" would append
    // nothing.
    QByteArray datagram = QByteArray(action) + '@' + devpath + '\0';
    datagram += QByteArray("ACTION=") + action + '\0';
    datagram += QByteArray("DEVPATH=") + devpath + '\0';
    datagram += padding;
    datagram += QByteArray("SUBSYSTEM=") + subsystem + '\0';
    datagram += QByteArray("SEQNUM=4711") + '\0';
    return datagram;
}

const char* const SG1_PATH = "/devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0/scsi_generic/sg1";

// The defaults are the sender address of the kernel's own events, port 0 and group 1, so a test
// that sets only the bytes gets an event the listener accepts.
struct Datagram
{
    QByteArray bytes;
    uint32_t pid = 0;
    uint32_t groups = 1;
    int error = 0; // a receive that fails with this errno instead
};

// A netlink socket whose datagrams the test queues.
class ScriptedUevents final : public UeventSocket
{
  public:
    // Puts itself in place of the installed socket and hands the old one back on destruction, so
    // it must be alive before a listener is registered and until that listener is gone.
    ScriptedUevents() : previous_(set_Uevent_Socket(this)) {}
    ~ScriptedUevents() override { set_Uevent_Socket(previous_); }

    void queue(Datagram datagram)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        datagrams_.push_back(std::move(datagram));
        // Forgets idle polls from before this datagram; otherwise wait_Until_Drained could return
        // on an old one.
        idlePolls_ = 0;
        changed_.notify_all();
    }
    // Waits until the listener has asked for more after the last datagram queued.
    bool wait_Until_Drained()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue alone is not enough: it is empty as soon as recvmsg takes the last
        // datagram, while the listener may still be working on it. The idle poll that follows
        // shows that the listener has come back for more. Returns false if that takes longer than
        // two minutes.
        return changed_.wait_for(lock, std::chrono::minutes(2),
                                 [this] { return datagrams_.empty() && idlePolls_ > 0; });
    }

    // These members are used without the mutex. Tests set the errors (0 means success) before they
    // register the listener, and read the recorded arguments after they deregister it.
    int socketError = 0;
    int bindError = 0;
    int domain = 0, type = 0, protocol = 0;
    sockaddr_nl bound = {};
    int closed() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return closed_;
    }

    int socket(int d, int t, int p) override
    {
        domain = d;
        type = t;
        protocol = p;
        if (socketError != 0)
        {
            errno = socketError;
            return -1;
        }
        return FD;
    }
    int bind(int, const struct sockaddr* address, socklen_t length) override
    {
        // An address of another size is not copied, so bound stays all zero and the check of its
        // family fails.
        if (length == sizeof(bound))
            std::memcpy(&bound, address, sizeof(bound));
        if (bindError != 0)
        {
            errno = bindError;
            return -1;
        }
        return 0;
    }
    int poll(struct pollfd* fds, nfds_t, int timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (datagrams_.empty())
        {
            // Counted and announced before the wait, so a test in wait_Until_Drained goes on at
            // once instead of sitting out the listener's poll timeout.
            ++idlePolls_;
            changed_.notify_all();
            // The wait gives up the mutex, so queue can add a datagram and wake the listener
            // early.
            changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !datagrams_.empty(); });
        }
        // A queued error is reported as readable too; that brings the listener to recvmsg, where
        // the error is delivered.
        fds[0].revents = datagrams_.empty() ? 0 : POLLIN;
        return datagrams_.empty() ? 0 : 1;
    }
    ssize_t recvmsg(int, struct msghdr* message, int) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (datagrams_.empty())
        {
            errno = EAGAIN;
            return -1;
        }
        // A copy, since pop_front destroys the element that a reference would point to.
        const Datagram next = datagrams_.front();
        datagrams_.pop_front();
        idlePolls_ = 0;
        // The entry is already off the queue, so each queued error fails one receive and the next
        // call moves on.
        if (next.error != 0)
        {
            errno = next.error;
            return -1;
        }
        sockaddr_nl sender = {};
        sender.nl_family = AF_NETLINK;
        sender.nl_pid = next.pid;
        sender.nl_groups = next.groups;
        // Writes the sender without looking at the caller's sizes: the message must bring a name
        // buffer with room for a sockaddr_nl, and one iovec.
        std::memcpy(message->msg_name, &sender, sizeof(sender));
        message->msg_namelen = sizeof(sender);
        const size_t room = message->msg_iov[0].iov_len;
        const size_t length = std::min(room, size_t(next.bytes.size()));
        std::memcpy(message->msg_iov[0].iov_base, next.bytes.constData(), length);
        // As with a real datagram socket, what does not fit is lost and flagged. With a 100-byte
        // buffer and a 150-byte datagram, 100 bytes are copied, 100 is returned and MSG_TRUNC is
        // set.
        message->msg_flags = size_t(next.bytes.size()) > room ? MSG_TRUNC : 0;
        return static_cast<ssize_t>(length);
    }
    int close(int fd) override
    {
        // Only the descriptor that socket handed out counts, so closed() tells how often the
        // listener released its own.
        std::lock_guard<std::mutex> lock(mutex_);
        if (fd == FD)
            ++closed_;
        changed_.notify_all();
        return 0;
    }

  private:
    // Just a number to recognise: no descriptor is opened behind it, so it must not reach a real
    // system call.
    static constexpr int FD = 4242;
    UeventSocket* previous_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Datagram> datagrams_;
    // Polls that found the queue empty since the last datagram was queued or taken.
    int idlePolls_ = 0;
    int closed_ = 0;
};

// What the callback received. Its address is the user pointer of the registration, so it must
// outlive the listener; the mutex is there because the callback runs on the listener's thread.
struct Delivered
{
    std::mutex mutex;
    std::vector<_tEventInfo> events;
    std::vector<void*> users;
};

void on_Hot_Plug(void* user, _tEventInfo event)
{
    Delivered* delivered = static_cast<Delivered*>(user);
    std::lock_guard<std::mutex> lock(delivered->mutex);
    // The pointer is kept as well, so that a test can check it came through unchanged.
    delivered->users.push_back(user);
    delivered->events.push_back(event);
}

} // namespace

class AENHelperTest : public QObject
{
    Q_OBJECT

  private slots:
    void parse_data();
    void parse();
    void datagrams_data();
    void datagrams();
    void bindsToTheKernelsGroup();
    void endsOnItsOwnAndIsReleasedOnce_data();
    void endsOnItsOwnAndIsReleasedOnce();
    void registeringAgainReplacesTheListener();
};

void AENHelperTest::parse_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("parsed");
    // The expected action and path are those of the ACTION= and DEVPATH= texts, not of the header:
    // the row "unterminated" starts with add@/x, yet both are expected empty.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<QString>("subsystem");
    QTest::newRow("add") << uevent("add", SG1_PATH, "scsi_generic") << true << "add"
                         << "/dev/sg1"
                         << "scsi_generic";
    // The length is given because the literal holds NULs; without it QByteArray would stop at the
    // first one. It counts the last NUL written: 14 + 1 + 10 + 1 = 26.
    QTest::newRow("no at sign") << QByteArray("add /devices/x\0ACTION=add\0", 26) << false << ""
                                << ""
                                << "";
    // With length 0 there is no last byte to turn into a terminator, so the parser has to refuse
    // before it touches the buffer.
    QTest::newRow("empty") << QByteArray() << false << ""
                           << ""
                           << "";
    // A path without a slash is left out, but the message still counts as parsed and its action is
    // read.
    QTest::newRow("devpath without a slash") << QByteArray("add@x\0DEVPATH=sg1\0ACTION=add\0", 29) << true << "add"
                                             << ""
                                             << "";
    QTest::newRow("texts without '=' and other keys")
        << QByteArray("remove@/x\0junk\0MAJOR=21\0SUBSYSTEM=block\0ACTION=remove\0", 54) << true << "remove"
        << ""
        << "block";
    // The last byte becomes the terminator, whatever arrived.
    QTest::newRow("unterminated") << QByteArray("add@/x\0SUBSYSTEM=scsi_generic", 29) << true << ""
                                  << ""
                                  << "scsi_generi";
}

void AENHelperTest::parse()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, parsed);
    QFETCH(QString, action);
    QFETCH(QString, devicePath);
    QFETCH(QString, subsystem);
    std::string a, d, s;
    // data() detaches the fetched copy, so a terminator written into it leaves the row's own bytes
    // as they were.
    QCOMPARE(AENHelper::parseAsciiNetlinkMessage(datagram.data(), datagram.size(), a, d, s), parsed);
    QCOMPARE(QString::fromStdString(a), action);
    QCOMPARE(QString::fromStdString(d), devicePath);
    QCOMPARE(QString::fromStdString(s), subsystem);
}

void AENHelperTest::datagrams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("pid");
    QTest::addColumn<uint>("groups");
    // 0 stands for add and 1 for remove, as the two kernel rows show.
    QTest::addColumn<int>("action"); // -1: no event
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("kernel add") << uevent("add", SG1_PATH, "scsi_generic") << 0u << 1u << 0 << "/dev/sg1";
    QTest::newRow("kernel remove") << uevent("remove", "/devices/virtual/x/scsi_generic/sg12", "scsi_generic") << 0u
                                   << 1u << 1 << "/dev/sg12";
    QTest::newRow("block subsystem") << uevent("add", "/devices/x/block/sda", "block") << 0u << 1u << -1 << "";
    QTest::newRow("change action") << uevent("change", SG1_PATH, "scsi_generic") << 0u << 1u << -1 << "";
    QTest::newRow("no at sign") << QByteArray("add\0SUBSYSTEM=scsi_generic\0DEVPATH=/x/sg1\0ACTION=add\0", 53) << 0u
                                << 1u << -1 << "";
    // This row and the next carry the same bytes as "kernel add"; only the sender's address
    // differs, so it alone must cause the refusal.
    QTest::newRow("from a process") << uevent("add", SG1_PATH, "scsi_generic") << 4711u << 1u << -1 << "";
    QTest::newRow("udev's group") << uevent("add", SG1_PATH, "scsi_generic") << 0u << 2u << -1 << "";
    QTest::newRow("not an sg name") << uevent("add", "/devices/x/scsi_generic/sg1x", "scsi_generic") << 0u << 1u << -1
                                    << "";
    // The last part of the path is "..", which must not end up in a device name such as "/dev/..".
    QTest::newRow("a path") << uevent("add", "/devices/x/scsi_generic/../../sg1/..", "scsi_generic") << 0u << 1u << -1
                            << "";
    // Longer than the old 512-byte buffer: the subsystem comes after the cut that used to be.
    QTest::newRow("long uevent") << uevent("add", SG1_PATH, "scsi_generic", QByteArray(600, 'P') + '\0') << 0u << 1u
                                 << 0 << "/dev/sg1";
    // The padding fills the buffer before SUBSYSTEM is reached, so the scripted socket sets
    // MSG_TRUNC and no event may come of it.
    QTest::newRow("cut by the buffer") << uevent("add", SG1_PATH, "scsi_generic", QByteArray(9000, 'P') + '\0') << 0u
                                       << 1u << -1 << "";
}

void AENHelperTest::datagrams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, pid);
    QFETCH(uint, groups);
    QFETCH(int, action);
    QFETCH(QString, devicePath);
    TracedWorkingDir dir;
    ScriptedUevents net;
    Delivered delivered;
    Datagram datagram;
    datagram.bytes = bytes;
    datagram.pid = pid;
    datagram.groups = groups;
    // Queued before the listener exists, so it meets the datagram first and the two errors after
    // it, in this order.
    net.queue(datagram);
    // Errors that the listener rides out.
    Datagram nothing;
    nothing.error = EAGAIN;
    net.queue(nothing);
    Datagram overrun;
    overrun.error = ENOBUFS;
    net.queue(overrun);
    OSWrapper::registerForHotPlugEvent(&delivered, on_Hot_Plug);
    // True only if the listener polled again after the last error, which proves that neither
    // EAGAIN nor ENOBUFS ended it.
    QVERIFY(net.wait_Until_Drained());
    OSWrapper::deregisterForHotPlugEvent();
    QCOMPARE(net.closed(), 1);
    // This line shows that the thread ended because it was told to, not through one of the errors.
    QVERIFY(dir.trace().contains("Need to terminate the aenhelper thread, returning from here"));
    std::lock_guard<std::mutex> lock(delivered.mutex);
    QCOMPARE(int(delivered.events.size()), action < 0 ? 0 : 1);
    // Rows without an event stop here; events[0] would not exist.
    if (action < 0)
        return;
    const _tEventInfo& event = delivered.events[0];
    QCOMPARE(delivered.users[0], static_cast<void*>(&delivered));
    QCOMPARE(event.eventType, 9);
    QCOMPARE(event.eventCategory, 5);
    QCOMPARE(event.severity, 0);
    QCOMPARE(event.source[0], '\0');
    QCOMPARE(QString::fromLatin1(event.eventData.osSpecific.devicePath), devicePath);
    QCOMPARE(event.eventData.osSpecific.action, action);
}

void AENHelperTest::bindsToTheKernelsGroup()
{
    TracedWorkingDir dir;
    ScriptedUevents net;
    Delivered delivered;
    OSWrapper::registerForHotPlugEvent(&delivered, on_Hot_Plug);
    // Nothing was queued, so this waits for the first idle poll. By then socket and bind have been
    // called and their arguments recorded.
    QVERIFY(net.wait_Until_Drained());
    OSWrapper::deregisterForHotPlugEvent();
    QCOMPARE(net.domain, AF_NETLINK);
    QCOMPARE(net.type, SOCK_DGRAM | SOCK_CLOEXEC);
    QCOMPARE(net.protocol, NETLINK_KOBJECT_UEVENT);
    QCOMPARE(int(net.bound.nl_family), AF_NETLINK);
    // Port 0 leaves the choice of a unique address to the kernel. nl_groups is a bit mask: 1 is
    // the first group, the kernel's, without udev's, which is 2.
    QCOMPARE(net.bound.nl_pid, 0u);
    QCOMPARE(net.bound.nl_groups, 1u);
}

void AENHelperTest::endsOnItsOwnAndIsReleasedOnce_data()
{
    QTest::addColumn<int>("socketError");
    QTest::addColumn<int>("bindError");
    QTest::addColumn<int>("receiveError");
    QTest::addColumn<QByteArray>("trace");
    QTest::addColumn<int>("closes");
    // Without a descriptor there is nothing to close, hence 0; the two rows below fail after
    // socket succeeded and must close once.
    QTest::newRow("no socket") << EPERM << 0 << 0 << QByteArray("Need to be logged in as root to access netlink") << 0;
    QTest::newRow("no bind") << 0 << EPERM << 0 << QByteArray("Netlink bind failed") << 1;
    QTest::newRow("read error") << 0 << 0 << EIO << QByteArray("Netlink read error-5,Input/output error") << 1;
}

void AENHelperTest::endsOnItsOwnAndIsReleasedOnce()
{
    QFETCH(int, socketError);
    QFETCH(int, bindError);
    QFETCH(int, receiveError);
    QFETCH(QByteArray, trace);
    QFETCH(int, closes);
    TracedWorkingDir dir;
    ScriptedUevents net;
    // Must be set before the registration, which starts the thread that reads them.
    net.socketError = socketError;
    net.bindError = bindError;
    if (receiveError != 0)
    {
        Datagram failing;
        failing.error = receiveError;
        net.queue(failing);
    }
    Delivered delivered;
    OSWrapper::registerForHotPlugEvent(&delivered, on_Hot_Plug);
    // The thread ends by itself; the trace line is its last act.
    QTRY_VERIFY_WITH_TIMEOUT(dir.trace().contains(trace), 120000);
    // Deregistering afterwards releases the ended listener once (the sanitizer build checks it).
    OSWrapper::deregisterForHotPlugEvent();
    // The second call finds no listener and must do nothing; a second release would show in the
    // count of closes or in the sanitizer build.
    OSWrapper::deregisterForHotPlugEvent();
    QCOMPARE(net.closed(), closes);
    // That line belongs to a listener told to stop; its absence shows that this one ended through
    // its error.
    QVERIFY(!dir.trace().contains("Need to terminate the aenhelper thread"));
}

void AENHelperTest::registeringAgainReplacesTheListener()
{
    TracedWorkingDir dir;
    ScriptedUevents net;
    Delivered first;
    Delivered second;
    OSWrapper::registerForHotPlugEvent(&first, on_Hot_Plug);
    // Makes sure the first listener is up and polling, so that a running one is replaced.
    QVERIFY(net.wait_Until_Drained());
    OSWrapper::registerForHotPlugEvent(&second, on_Hot_Plug);
    // Checked straight after the call: registering again must have closed the old listener's
    // socket before it returns.
    QCOMPARE(net.closed(), 1);
    Datagram add;
    add.bytes = uevent("add", SG1_PATH, "scsi_generic");
    net.queue(add);
    // queue has reset the idle count, so only a poll after this datagram was taken ends the wait.
    QVERIFY(net.wait_Until_Drained());
    OSWrapper::deregisterForHotPlugEvent();
    QCOMPARE(net.closed(), 2);
    // Read without the mutex, which is fine once deregistering has ended the listener.
    QCOMPARE(first.events.size(), size_t(0));
    QCOMPARE(second.events.size(), size_t(1));
}

QTEST_GUILESS_MAIN(AENHelperTest)
#include "aenhelper_test.moc"
