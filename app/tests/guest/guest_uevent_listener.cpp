#include "guest_uevent_listener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace
{
// The netlink protocol number of kernel uevents.
const QByteArray UEVENT_PROTOCOL = QByteArrayLiteral("15");

// The inode numbers of the sockets this process holds ("socket:[N]" links in /proc/self/fd).
QSet<QByteArray> own_Socket_Inodes()
{
    QSet<QByteArray> inodes;
    const QDir folder(QStringLiteral("/proc/self/fd"));
    for (const QString& name : folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
    {
        const QString target = QFileInfo(folder.filePath(name)).symLinkTarget();
        const int open = target.indexOf(QLatin1String("socket:["));
        if (open >= 0)
            inodes.insert(target.mid(open + 8).chopped(1).toLatin1());
    }
    return inodes;
}
} // namespace

bool uevent_Listener_Bound()
{
    // Matched by inode, not by port id: only a process's first netlink socket gets its pid as port.
    QFile table(QStringLiteral("/proc/net/netlink"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QSet<QByteArray> inodes = own_Socket_Inodes();
    for (const QByteArray& line : table.readAll().split('\n'))
    {
        // sk Eth Pid Groups Rmem Wmem Dump Locks Drops Inode
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1] == UEVENT_PROTOCOL && inodes.contains(fields[9]))
            return true;
    }
    return false;
}
