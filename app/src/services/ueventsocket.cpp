// The real uevent socket: the system calls.
#include "ueventsocket.h"

#include <atomic>
#include <unistd.h>

namespace
{
struct SystemUeventSocket final : UeventSocket
{
    // The leading :: picks the libc function; without it the method would call itself without end.
    int socket(int domain, int type, int protocol) override { return ::socket(domain, type, protocol); }
    int bind(int fd, const struct sockaddr* address, socklen_t length) override { return ::bind(fd, address, length); }
    int poll(struct pollfd* fds, nfds_t count, int timeoutMs) override { return ::poll(fds, count, timeoutMs); }
    ssize_t recvmsg(int fd, struct msghdr* message, int flags) override { return ::recvmsg(fd, message, flags); }
    int close(int fd) override { return ::close(fd); }
};

SystemUeventSocket systemSocket;
std::atomic<UeventSocket*> installedSocket{&systemSocket};
} // namespace

UeventSocket* get_Uevent_Socket()
{
    return installedSocket.load(std::memory_order_acquire);
}

// Swaps in one atomic step, so the caller gets exactly the pointer it displaced and can put it
// back. Null becomes &systemSocket, so the getter never yields null. The installer keeps
// ownership.
UeventSocket* set_Uevent_Socket(UeventSocket* socket)
{
    return installedSocket.exchange(socket ? socket : &systemSocket, std::memory_order_acq_rel);
}
