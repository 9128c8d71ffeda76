// OS helpers: identity, node size, name and number, driver details and the drive's use.
#include "oswrapper.h"
#include "utils/threadjoin.h"

#include "aenhelper.h"
#include "drevtracer.h"
#include "processrunner.h"

#include "os_drive_use.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr size_t MODINFO_ANSWER_LIMIT = 512;

// A loaded module's fields do not change while the program runs: each is asked once (whatever the
// number of drives) and its answer, or its failure, kept for the run.
class ModinfoAnswers
{
  public:
    bool field(const char* module, const char* field, std::string& output)
    {
        const std::string key = std::string(module) + ' ' + field;
        std::lock_guard<std::mutex> lock(mutex_);
        if (installs_ != process_Runner_Installs())
        {
            answers_.clear();
            installs_ = process_Runner_Installs();
        }
        auto found = answers_.find(key);
        if (found == answers_.end())
        {
            Answer answer;
            answer.ran = get_Process_Runner()->run({"modinfo", "-F", field, module}, MODINFO_ANSWER_LIMIT,
                                                   answer.output);
            found = answers_.emplace(key, answer).first;
        }
        output = found->second.output;
        return found->second.ran;
    }

  private:
    struct Answer
    {
        bool ran = false;
        std::string output;
    };
    std::mutex mutex_;
    unsigned installs_ = 0;
    std::map<std::string, Answer> answers_;
};

ModinfoAnswers modinfoAnswers;

// The first module of the list whose modinfo field answers, without its line end.
bool modinfo_Field(const std::vector<const char*>& modules, const char* field, std::string& answer)
{
    for (const char* module : modules)
    {
        std::string output;
        if (!modinfoAnswers.field(module, field, output))
            continue;
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
            output.pop_back();
        if (!output.empty())
        {
            answer = output;
            return true;
        }
    }
    return false;
}

// At most size - 1 characters and a terminator.
void copy_Cut(char* out, size_t size, const std::string& text)
{
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

std::vector<const char*> driver_Modules(const tDevice* device)
{
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return {"ahci", "ata_piix", "ata_generic"};
    case NVME_DRIVE:
        return {"nvme", "pci"};
    default:
        return {};
    }
}

// The listener that the hot-plug handling registered; released only by deregistration, so a
// thread that ended on its own is not released twice.
// A plain pointer: a listener left registered at the end is not destroyed while it may still run.
std::mutex aenHelperMutex;
AENHelper* aenHelper = nullptr;

AENHelper* take_Listener()
{
    std::lock_guard<std::mutex> lock(aenHelperMutex);
    AENHelper* listener = aenHelper;
    aenHelper = nullptr;
    return listener;
}

void stop_Listener(AENHelper* listener)
{
    if (listener == nullptr)
        return;
    listener->setTerminateFlag(true);
    joinThread(listener);
    delete listener;
}
} // namespace

pid_t OSWrapper::getProcessId()
{
    return getpid();
}

uint64_t OSWrapper::getThreadId()
{
    return static_cast<uint64_t>(pthread_self());
}

std::string OSWrapper::getHostName()
{
    char name[1024] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return std::string();
    return name;
}

void OSWrapper::getSizeInBytesForNVMe(tDevice* device, uint64_t* bytes)
{
    if (device == nullptr || bytes == nullptr)
        return;
    if (get_OS_Block_Device_Size(device, bytes) != SUCCESS)
        TRACE_OBJECT::PRINT(ERRO, "BLKGETSIZE failed for device %s", device->osInfo.handleName);
}

void OSWrapper::getDrivePath(tDevice* device, char* path)
{
    if (device == nullptr || path == nullptr)
        return;
    copy_Cut(path, 120, std::string(device->osInfo.handleName, strnlen(device->osInfo.handleName, 119)));
}

void OSWrapper::getDriveOSNumber(tDevice* device, uint32_t* number, uint32_t raidIndex)
{
    if (device == nullptr || number == nullptr)
        return;
    if (device->driveInfo.interfaceType == RAID_INTERFACE &&
        (device->issueIo != nullptr || device->issueNvmeIo != nullptr))
    {
        *number = raidIndex;
        return;
    }
    // /dev/sgN gives N after its first 7 characters; /dev/nvmeN and its namespaces give the controller's N.
    const char* name = device->osInfo.handleName;
    const size_t skip = std::strncmp(name, "/dev/nvme", 9) == 0 ? 9 : 7;
    char digits[32] = {};
    if (std::strlen(name) > skip)
        snprintf(digits, sizeof(digits), "%s", name + skip);
    uint32_t value = 0;
    for (const char* c = digits; *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + static_cast<uint32_t>(*c - '0');
    *number = value;
}

std::string OSWrapper::getDriveNameFromPath(const char* path)
{
    return path != nullptr ? std::string(path) : std::string();
}

void OSWrapper::getDeviceDriverDetails(tDevice* device, char* name, char* version, char* date)
{
    const std::vector<const char*> modules = device != nullptr ? driver_Modules(device) : std::vector<const char*>();
    std::string answer;
    if (modinfo_Field(modules, "version", answer))
    {
        if (version != nullptr)
            copy_Cut(version, 30, answer);
    }
    else
        TRACE_OBJECT::PRINT(ERRO, "Cannot get driver version info");
    if (modinfo_Field(modules, "description", answer))
    {
        if (name != nullptr)
            copy_Cut(name, 30, answer);
    }
    else
        TRACE_OBJECT::PRINT(ERRO, "Cannot get driver name info");
    if (modinfo_Field(modules, "filename", answer))
    {
        struct stat info = {};
        struct tm local = {};
        if (date != nullptr && stat(answer.c_str(), &info) == 0 && localtime_r(&info.st_mtime, &local) != nullptr)
        {
            // The caller's field holds 64 bytes; the date text always fits it.
            if (strftime(date, 64, "%d %B %G %p %I:%M:%S", &local) == 0)
            {
                date[0] = '\0';
            }
        }
    }
    else
        TRACE_OBJECT::PRINT(ERRO, "Cannot get driver date info");
}

void OSWrapper::getFileSystemRelatedInfo(tDevice* device, BootDriveState* state, uint64_t* usedBytes)
{
    if (device == nullptr || state == nullptr || usedBytes == nullptr)
        return;
    osDriveUse use = {};
    get_OS_Drive_Use(device, &use);
    if (!use.determined)
    {
        if (use.blockDevices == 0)
            TRACE_OBJECT::PRINT(ERRO, "Cannot find drive in partition table, drive %s", device->osInfo.handleName);
        else
            TRACE_OBJECT::PRINT(ERRO, "Cannot tell whether drive %s is in use: counted as in use",
                                device->osInfo.handleName);
    }
    if (os_Drive_In_Use(&use))
        *state = BOOT_DRIVE_MOUNTED;
    *usedBytes += use.usedBytes;
}

void OSWrapper::registerForHotPlugEvent(void* user, HotPlugCallback callback)
{
    stop_Listener(take_Listener()); // at most one listener
    AENHelper* listener = new AENHelper(user, callback);
    listener->setTerminateFlag(false);
    {
        std::lock_guard<std::mutex> lock(aenHelperMutex);
        aenHelper = listener;
    }
    listener->start(QThread::InheritPriority);
}

void OSWrapper::deregisterForHotPlugEvent()
{
    stop_Listener(take_Listener());
}
