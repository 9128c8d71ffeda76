#pragma once
// The door to the kernel's uevent netlink socket, so that tests can feed the hot-plug listener
// datagrams with chosen sender addresses. The real one calls the system functions.
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>

struct UeventSocket
{
    virtual ~UeventSocket() = default;
    // Each behaves as the libc function of the same name, errno included.
    virtual int socket(int domain, int type, int protocol) = 0;
    virtual int bind(int fd, const struct sockaddr* address, socklen_t length) = 0;
    virtual int poll(struct pollfd* fds, nfds_t count, int timeoutMs) = 0;
    virtual ssize_t recvmsg(int fd, struct msghdr* message, int flags) = 0;
    virtual int close(int fd) = 0;
};

UeventSocket* get_Uevent_Socket();
// Installs a socket interface (null restores the real one) and returns the one it replaces.
UeventSocket* set_Uevent_Socket(UeventSocket* socket);
