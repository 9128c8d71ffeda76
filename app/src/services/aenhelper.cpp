// The hot-plug listener's thread: kernel uevents of SCSI generic nodes into hot-plug records.
#include "aenhelper.h"
#include "utils/threadjoin.h"

#include "drevtracer.h"
#include "ueventsocket.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/netlink.h>
#include <vector>

namespace
{
// The longest one poll waits, and so about how long an idle listener takes to notice the terminate
// flag.
constexpr int POLL_INTERVAL_MS = 500;
// Room for any uevent the kernel sends (its own limit is 2048 bytes of environment).
constexpr size_t UEVENT_BUFFER_SIZE = 8192;
// The kernel sends its uevents to this multicast group; udev re-sends them on others.
constexpr uint32_t KERNEL_UEVENT_GROUP = 1;

// "/dev/sg" and digits only: the nodes the hot-plug handling knows how to open.
bool is_Generic_Node(const std::string& devicePath)
{
    // The size test refuses a bare "/dev/sg", in which the digit search would find nothing wrong.
    // "/dev/sg12" passes, "/dev/sg1a" does not.
    const std::string prefix = "/dev/sg";
    return devicePath.size() > prefix.size() && devicePath.compare(0, prefix.size(), prefix) == 0 &&
           devicePath.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Only the kernel itself: port id 0 on the kernel's group.
bool is_From_Kernel(const msghdr& message, const sockaddr_nl& sender)
{
    // The length is tested first: the sender's fields mean something only if the receive filled in
    // a whole address.
    return message.msg_namelen >= sizeof(sockaddr_nl) && sender.nl_family == AF_NETLINK && sender.nl_pid == 0 &&
           sender.nl_groups == KERNEL_UEVENT_GROUP;
}
} // namespace

AENHelper::AENHelper(void* user, HotPlugCallback callback) : user_(user), callback_(callback) {}

// Called from outside the listener's thread, hence the mutex. The flag stays as set: run() does
// not clear it, so a thread started while it is true leaves at its first test.
void AENHelper::setTerminateFlag(bool terminate)
{
    std::lock_guard<std::mutex> lock(terminateMutex_);
    terminate_ = terminate;
}

bool AENHelper::needToTerminate()
{
    std::lock_guard<std::mutex> lock(terminateMutex_);
    return terminate_;
}

// A uevent is a header such as "add@/devices/..." followed by KEY=value strings, each ended by a
// zero byte. The walk steps from string to string; if a key occurs twice, its last value stays.
// True means only that the header looked right, so the caller has to check the outputs.
bool AENHelper::parseAsciiNetlinkMessage(char* buffer, int length, std::string& action, std::string& devicePath,
                                         std::string& subsystem)
{
    if (buffer == nullptr || length <= 0)
        return false;
    // The string functions below stop only at a zero byte; this one keeps them inside the datagram
    // even if the sender left the last string open.
    buffer[length - 1] = '\0';
    const char* end = buffer + length;
    if (std::strchr(buffer, '@') == nullptr)
        return false;
    for (const char* text = buffer + std::strlen(buffer) + 1; text < end; text += std::strlen(text) + 1)
    {
        const char* equals = std::strchr(text, '=');
        if (equals == nullptr)
            continue;
        const std::string key(text, static_cast<size_t>(equals - text));
        const std::string value(equals + 1);
        if (key == "ACTION")
            action = value;
        else if (key == "SUBSYSTEM")
            subsystem = value;
        else if (key == "DEVPATH")
        {
            // Only the last path component is kept: "/devices/.../scsi_generic/sg3" becomes
            // "/dev/sg3". A value without a slash leaves the output as it was.
            const size_t slash = value.rfind('/');
            if (slash != std::string::npos)
                devicePath = "/dev" + value.substr(slash);
        }
    }
    return true;
}

void AENHelper::run()
{
    ThreadFinishedMark finished(this);
    UeventSocket* net = get_Uevent_Socket();
    const int fd = net->socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "Need to be logged in as root to access netlink");
        return;
    }
    sockaddr_nl address = {};
    address.nl_family = AF_NETLINK;
    address.nl_pid = 0; // the kernel picks a free port id
    address.nl_groups = KERNEL_UEVENT_GROUP;
    if (net->bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "Netlink bind failed");
        net->close(fd);
        return;
    }
    // Returns on termination or on an error it cannot go on from. The socket belongs to run(), so
    // listen() must not close it.
    listen(fd);
    net->close(fd);
}

void AENHelper::listen(int fd)
{
    UeventSocket* net = get_Uevent_Socket();
    static_assert(UEVENT_BUFFER_SIZE <= INT32_MAX, "a datagram length fits an int");
    std::vector<char> buffer(UEVENT_BUFFER_SIZE);
    while (!needToTerminate())
    {
        pollfd wait = {fd, POLLIN, 0};
        const int ready = net->poll(&wait, 1, POLL_INTERVAL_MS);
        // A signal is no error; going back to the loop's head also reads the terminate flag again.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return;
        sockaddr_nl sender = {};
        iovec part = {buffer.data(), buffer.size()};
        msghdr message = {};
        message.msg_name = &sender;
        message.msg_namelen = sizeof(sender);
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        // Also reached when the poll timed out with nothing to read. MSG_DONTWAIT then gives
        // EAGAIN at once instead of blocking past the next look at the terminate flag.
        const ssize_t received = net->recvmsg(fd, &message, MSG_DONTWAIT);
        if (received < 0)
        {
            // Saved at once, because a later call such as the trace may change errno.
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
                continue;
            if (error == ENOBUFS)
            {
                // The socket overflowed and uevents were lost; the listener goes on with the next.
                TRACE_OBJECT::PRINT(WARN, "Netlink receive buffer overrun, uevents lost");
                continue;
            }
            TRACE_OBJECT::PRINT(ERRO, "Netlink read error-%d,%s\n", error, strerror(error));
            return;
        }
        // A cut datagram could end in a wrong device name; anyone but the kernel could forge one.
        if ((message.msg_flags & MSG_TRUNC) != 0 || !is_From_Kernel(message, sender))
            continue;
        handle_Datagram(buffer.data(), static_cast<int>(received));
    }
    TRACE_OBJECT::PRINT(INFO, "Need to terminate the aenhelper thread, returning from here");
}

// Runs on the listener's thread, callback included. A slow callback holds up the next receive
// while further uevents pile up in the socket.
void AENHelper::handle_Datagram(char* buffer, int length)
{
    std::string action;
    std::string devicePath;
    std::string subsystem;
    if (!parseAsciiNetlinkMessage(buffer, length, action, devicePath, subsystem) || subsystem != "scsi_generic" ||
        !is_Generic_Node(devicePath))
        return;
    _tEventInfo event;
    // Fields that are not set below reach the callback as zeros.
    std::memset(&event, 0, sizeof(event));
    event.eventType = EVENT_HOT_PLUG;
    event.eventCategory = EVENT_CATEGORY_OS;
    if (action == "add")
        event.eventData.osSpecific.action = HOT_PLUG_ADDED;
    else if (action == "remove")
        event.eventData.osSpecific.action = HOT_PLUG_REMOVED;
    else
        return;
    // snprintf cuts the path to the field and keeps it terminated.
    snprintf(event.eventData.osSpecific.devicePath, sizeof(event.eventData.osSpecific.devicePath), "%s",
             devicePath.c_str());
    if (callback_ != nullptr)
        callback_(user_, event);
}
