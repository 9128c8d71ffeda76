#pragma once
// The hot-plug listener: a thread on the kernel's uevent netlink socket that turns the arrival
// and removal of SCSI generic nodes into hot-plug event records for one callback.
#include "oswrapper.h"
#include "utils/eventinfo.h"

#include <QThread>

#include <mutex>
#include <string>

class AENHelper : public QThread
{
    Q_OBJECT

  public:
    AENHelper(void* user, HotPlugCallback callback);

    void setTerminateFlag(bool terminate);
    bool needToTerminate();

    // Parses one uevent datagram in place (its last byte becomes a terminator). False for an empty
    // datagram or one whose header has no '@'; keys not found leave their outputs unchanged.
    static bool parseAsciiNetlinkMessage(char* buffer, int length, std::string& action, std::string& devicePath,
                                         std::string& subsystem);

  protected:
    void run() override;

  private:
    void listen(int socket);
    void handle_Datagram(char* buffer, int length);

    void* user_;
    HotPlugCallback callback_;
    bool terminate_ = false;
    std::mutex terminateMutex_;
};
