// drive_report's log pulls and listings: the NVMe log pulls to files, the telemetry pulls of a
// drive without telemetry, the supported-log listings and the generic pulls of SCSI log pages, as
// the library does and prints them, for compare_pulls.py to hold against nvme-cli, smartctl and
// sg_logs on the same drives.
//
//   drive_report pulls nvme <namespace node> <folder>
//   drive_report pulls ata <node> <folder> [log address (hex)]...
//   drive_report pulls scsi <node> <folder> [page:subpage (hex)]...
//       the log files go to <folder> (the NVMe pulls name no folder: the program works in it)
//
// Each section starts with "@@ <name>" and ends with "@@ <name> result=<code> commands=<n>", n
// being the ioctls the call sent; between them the text the library printed, its error-stream
// lines prefixed with "!! ".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drive_report_ops.h"
#include "logs.h"
#include "os_interface.h"
#include "output_sink.h"
#include "sg_helper.h"

namespace
{
// Counts the ioctls (the commands) that pass to the real system.
class CountingOs final : public drevOsInterface
{
  public:
    CountingOs() : inner_(set_Os_Interface(this)) {}
    ~CountingOs() override { set_Os_Interface(inner_); }
    CountingOs(const CountingOs&) = delete;
    CountingOs& operator=(const CountingOs&) = delete;

    // The ioctls since the last take.
    unsigned long take()
    {
        const unsigned long count = ioctls_;
        ioctls_ = 0;
        return count;
    }

    int open(const char* path, int flags) override { return inner_->open(path, flags); }
    int close(int fd) override { return inner_->close(fd); }
    int ioctl(int fd, unsigned long request, void* argument) override
    {
        ++ioctls_;
        return inner_->ioctl(fd, request, argument);
    }
    int fcntl(int fd, int command, int argument) override { return inner_->fcntl(fd, command, argument); }
    void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) override
    {
        return inner_->mmap(address, length, protection, flags, fd, offset);
    }
    int munmap(void* address, size_t length) override { return inner_->munmap(address, length); }
    int umount2(const char* target, int flags) override { return inner_->umount2(target, flags); }
    int stat(const char* path, struct stat* info) override { return inner_->stat(path, info); }
    int lstat(const char* path, struct stat* info) override { return inner_->lstat(path, info); }
    ssize_t readlink(const char* path, char* buffer, size_t size) override
    {
        return inner_->readlink(path, buffer, size);
    }
    char* realpath(const char* path, char* resolved) override { return inner_->realpath(path, resolved); }
    int scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                int (*compare)(const struct dirent**, const struct dirent**)) override
    {
        return inner_->scandir(directory, entries, filter, compare);
    }
    FILE* fopen(const char* path, const char* mode) override { return inner_->fopen(path, mode); }
    int statvfs(const char* path, struct statvfs* info) override { return inner_->statvfs(path, info); }

  private:
    drevOsInterface* inner_;
    unsigned long ioctls_ = 0;
};

// Keeps what the library prints during one call.
class CaptureSink final : public drevOutputSink
{
  public:
    void write(eOutputStream stream, const char* text, size_t length) override
    {
        (stream == OUTPUT_STREAM_ERROR ? errors : text_).append(text, length);
    }
    std::string text_;
    std::string errors;
};

void print_Prefixed(const std::string& text, const char* prefix)
{
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        printf("%s%s\n", prefix, text.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// Runs one library call with its printing captured and its commands counted.
template <typename Call>
void section(CountingOs& os, const char* name, Call call)
{
    CaptureSink sink;
    drevOutputSink* previous = set_Thread_Output_Sink(&sink);
    os.take();
    const eReturnValues result = call();
    const unsigned long commands = os.take();
    set_Thread_Output_Sink(previous);
    printf("@@ %s\n", name);
    fwrite(sink.text_.data(), 1, sink.text_.size(), stdout);
    if (!sink.text_.empty() && sink.text_.back() != '\n')
        printf("\n");
    print_Prefixed(sink.errors, "!! ");
    printf("@@ %s result=%s commands=%lu\n", name, return_Name(result).c_str(), commands);
    fflush(stdout);
}

// The device record is large: one per process.
tDevice* open_Drive(const char* node)
{
    static tDevice device;
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    // Default verbosity: the pullers name the files they write.
    device.verbosity = VERBOSITY_DEFAULT;
    printf("pulls.node=%s\npulls.open=%s\n", node, return_Name(opened).c_str());
    if (opened != SUCCESS)
        return nullptr;
    const char* id = get_Drive_ID_For_Logfile_Name(&device);
    printf("pulls.drive_id=%s\n", id != nullptr ? id : "");
    return &device;
}

bool enter(const char* folder)
{
    if (chdir(folder) != 0)
    {
        printf("pulls.folder=unusable %s\n", folder);
        return false;
    }
    printf("pulls.folder=%s\n", folder);
    return true;
}

void print_Log_Quirks(const tDevice& device, const char* when)
{
    const tScsiHacks& hacks = device.driveInfo.passthroughHacks.scsiHacks;
    printf("pulls.quirks_%s.nlp=%d\npulls.quirks_%s.nlps=%d\n", when, hacks.noLogPages ? 1 : 0, when,
           hacks.noLogSubpages ? 1 : 0);
}

int run_Nvme(const char* node, const char* folder)
{
    if (!enter(folder))
        return 1;
    tDevice* device = open_Drive(node);
    if (device == nullptr)
        return 1;
    const uint8_t* controller = device->driveInfo.identifyData.nvmeControllerIdentify;
    printf("pulls.lpa=%u\n", controller[261]);
    CountingOs os;
    // The health log first: nothing but opening the drive lies between nvme-cli's read and this one.
    section(os, "pull_log_2", [device] { return pull_Supported_NVMe_Logs(device, 0x02, 1, 0); });
    section(os, "pull_log_3", [device] { return pull_Supported_NVMe_Logs(device, 0x03, 1, 0); });
    section(os, "telemetry_host_file",
            [device] { return pull_Telemetry_Log(device, true, 1, true, nullptr, 0, ".", 0); });
    section(os, "telemetry_controller_file",
            [device] { return pull_Telemetry_Log(device, false, 3, true, nullptr, 0, ".", 0); });
    AlignedBuffer buffer(65536);
    section(os, "telemetry_host_buffer", [device, &buffer] {
        return pull_Telemetry_Log(device, true, 1, false, buffer.data(), static_cast<uint32_t>(buffer.size()), ".", 0);
    });
    section(os, "listing", [device] { return print_Supported_Logs(device, 0); });
    close_Device(device);
    return 0;
}

// Pulls to files in the folder, one section "pull_<page>_<subpage>" each: "pp:ss" (SCSI) or "aa"
// (ATA log address), in hex.
void pull_Each(CountingOs& os, tDevice* device, const char* folder, int count, char** logs)
{
    for (int index = 0; index < count; ++index)
    {
        unsigned page = 0;
        unsigned subpage = 0;
        const int fields = sscanf(logs[index], "%x:%x", &page, &subpage);
        if (fields < 1 || page > 0xFF || subpage > 0xFF)
        {
            printf("pulls.bad_log=%s\n", logs[index]);
            continue;
        }
        char name[32];
        snprintf(name, sizeof(name), "pull_%02X_%02X", page, subpage);
        section(os, name, [device, folder, page, subpage] {
            return pull_Generic_Log(device, static_cast<uint8_t>(page), static_cast<uint8_t>(subpage), 1, folder, 0, 0);
        });
    }
}

int run_Ata(const char* node, const char* folder, int count, char** logs)
{
    if (!enter(folder))
        return 1;
    tDevice* device = open_Drive(node);
    if (device == nullptr)
        return 1;
    CountingOs os;
    section(os, "listing", [device] { return print_Supported_Logs(device, 0); });
    pull_Each(os, device, folder, count, logs);
    close_Device(device);
    return 0;
}

int run_Scsi(const char* node, const char* folder, int count, char** pages)
{
    if (!enter(folder))
        return 1;
    tDevice* device = open_Drive(node);
    if (device == nullptr)
        return 1;
    print_Log_Quirks(*device, "before");
    CountingOs os;
    section(os, "listing", [device] { return print_Supported_Logs(device, 0); });
    pull_Each(os, device, folder, count, pages);
    print_Log_Quirks(*device, "after");
    close_Device(device);
    return 0;
}
} // namespace

int run_Pulls_Command(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[0], "nvme") == 0)
        return run_Nvme(argv[1], argv[2]);
    if (argc >= 3 && strcmp(argv[0], "ata") == 0)
        return run_Ata(argv[1], argv[2], argc - 3, argv + 3);
    if (argc >= 3 && strcmp(argv[0], "scsi") == 0)
        return run_Scsi(argv[1], argv[2], argc - 3, argv + 3);
    fprintf(stderr, "usage: drive_report pulls nvme <node> <folder> | ata <node> <folder> [aa]... | scsi <node> "
                    "<folder> [pp:ss]...\n");
    return 2;
}
