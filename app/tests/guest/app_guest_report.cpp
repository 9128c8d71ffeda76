// Runs inside the test guest against the real kernel: what the OS helpers say about the use of
// every drive, and the hot-plug events that the listener hands over.
// Usage: app_guest_report usage
//          one line per drive: "<node> <block node> state=<0|1> used=<bytes>"
//        app_guest_report hotplug <ready file> <stop file>
//          listens; creates the ready file once its uevent socket is bound, prints one line per
//          event ("add /dev/sgN", "remove /dev/sgN") and ends when the stop file appears.
#include "guest_uevent_listener.h"

#include "drevconfig.h"
#include "oswrapper.h"

#include "sg_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{
std::mutex printMutex;

void print_Event(void*, _tEventInfo event)
{
    std::lock_guard<std::mutex> lock(printMutex);
    printf("%s %s\n", event.eventData.osSpecific.action == HOT_PLUG_ADDED ? "add" : "remove",
           event.eventData.osSpecific.devicePath);
    fflush(stdout);
}

int report_Usage()
{
    QStringList nodes = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("sg*"), QStringLiteral("nvme*n*")},
                                                               QDir::System, QDir::Name);
    for (const QString& name : nodes)
    {
        if (name.contains(QLatin1Char('p')))
            continue; // a partition of a namespace
        const QByteArray node = ("/dev/" + name).toLocal8Bit();
        std::unique_ptr<tDevice> device(new tDevice());
        std::memset(device.get(), 0, sizeof(tDevice));
        device->verbosity = VERBOSITY_QUIET;
        get_Version_Block(&device->versionBlock);
        if (get_Device(node.constData(), device.get()) != SUCCESS)
        {
            printf("%s open-failed\n", node.constData());
            continue;
        }
        BootDriveState state = BOOT_DRIVE_NOT_MOUNTED;
        uint64_t used = 0;
        OSWrapper::getFileSystemRelatedInfo(device.get(), &state, &used);
        const char* block = device->osInfo.secondHandleValid ? device->osInfo.secondHandleName : node.constData();
        printf("%s %s state=%d used=%llu\n", node.constData(), block, static_cast<int>(state),
               static_cast<unsigned long long>(used));
        close_Device(device.get());
    }
    return 0;
}

int listen_For_Hot_Plug(const QString& readyFile, const QString& stopFile)
{
    OSWrapper::registerForHotPlugEvent(nullptr, print_Event);
    for (int i = 0; i < 600 && !uevent_Listener_Bound(); ++i)
        QThread::msleep(100);
    QFile ready(readyFile);
    ready.open(QIODevice::WriteOnly);
    ready.close();
    for (int i = 0; i < 1800 && !QFile::exists(stopFile); ++i)
        QThread::msleep(100);
    OSWrapper::deregisterForHotPlugEvent();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    DrevConfig::initializeObject();
    int status = 2;
    if (argc == 2 && std::strcmp(argv[1], "usage") == 0)
        status = report_Usage();
    else if (argc == 4 && std::strcmp(argv[1], "hotplug") == 0)
        status = listen_For_Hot_Plug(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    else
        fprintf(stderr, "usage: %s usage | hotplug <ready file> <stop file>\n", argv[0]);
    DrevConfig::deInitializeObject();
    return status;
}
