// Benchmark of the grown defect list pull on the simulated machine: a 100 000-entry list saved
// to a file. Prints the commands sent, the largest transfer (the only buffer the pull holds),
// the bytes written and the time; asserts nothing.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "logs.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "temp_dir.h"
#include "virtual_clock.h"

namespace
{
// Fills a simulated SAS disk with grown defects, times one pull of the list into a temporary
// folder, then works out the figures afterwards from the machine's log and from the folder. The
// log is cleared once the drive is open, so only the pull is counted. The expected chunk count is
// printed beside the measured one for the reader to compare.
constexpr size_t ENTRIES = 100000;
constexpr uint8_t READ_DEFECT_DATA_12 = 0xB7;

// Joins the big-endian allocation length in CDB bytes 6 to 9: 00 00 10 00 gives 4096. The record
// must be a 12-byte command.
uint32_t allocation_Of(const SimCommandRecord& record)
{
    return static_cast<uint32_t>(record.cdb[6]) << 24 | static_cast<uint32_t>(record.cdb[7]) << 16 |
           static_cast<uint32_t>(record.cdb[8]) << 8 | record.cdb[9];
}
} // namespace

int main()
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid())
    {
        printf("no secure folder for the log file\n");
        return 1;
    }
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.readDefectData = true;
    // Gives distinct, rising addresses: 1, 8, 15 and so on up to 699994.
    for (size_t n = 0; n < ENTRIES; ++n)
        config.grownDefects.push_back(7 * n + 1);
    sim->add_Sas_Disk({"sg0", "sda"}, config);
    std::unique_ptr<tDevice> device(new tDevice());
    get_Version_Block(&device->versionBlock);
    if (get_Device("/dev/sg0", device.get()) != SUCCESS)
    {
        printf("the simulated drive did not open\n");
        return 1;
    }
    device->verbosity = VERBOSITY_QUIET;
    sim->log().clear();

    const auto start = std::chrono::steady_clock::now();
    const eReturnValues result = pull_SCSI_G_List(device.get(), folder.path().c_str());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    size_t commands = 0;
    uint32_t largest = 0;
    // Other opcodes in the log are passed over, so the header read and the chunk reads are what is
    // counted.
    for (const SimCommandRecord& record : sim->log().sg_Io())
        if (record.opcode() == READ_DEFECT_DATA_12)
        {
            ++commands;
            largest = std::max(largest, allocation_Of(record));
        }
    long long written = 0;
    if (DIR* dir = opendir(folder.path().c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            struct stat info = {};
            // The dot test skips the "." and ".." entries, whose sizes would inflate the sum.
            if (entry->d_name[0] != '.' && stat(folder.file(entry->d_name).c_str(), &info) == 0)
                written += info.st_size;
        }
        closedir(dir);
    }
    // Rounds up. 511 descriptors of 8 bytes take 4088 bytes, which leaves 8 of a 4096-byte chunk
    // for the header; 100000 entries give 100510 / 511 = 196 chunks.
    const size_t chunks = (ENTRIES + 510) / 511;
    printf("grown defect list of %zu entries (%zu bytes of descriptors): result %d\n", ENTRIES, ENTRIES * 8,
           static_cast<int>(result));
    printf("  commands sent      %6zu   (expected %zu chunks + 1 header read)\n", commands, chunks);
    printf("  largest transfer   %6u bytes (the one buffer the pull holds)\n", largest);
    printf("  bytes written    %8lld   (%zu whole 4096-byte chunks)\n", written, chunks);
    printf("  time             %8.1f ms\n", ms);
    close_Device(device.get());
    return 0;
}
