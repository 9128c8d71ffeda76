// A 32 MiB telemetry log (ATA log 24h and NVMe log 07h, 65536 pages) pulled from the simulated
// machine to a file and to a buffer: the commands sent (page 0, then pages / chunk), the largest
// aligned allocation beside the caller's buffer (one chunk, not the log), the bytes written and
// the time taken. Prints numbers; not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "folder_files.h"
#include "logs.h"
#include "memory_safety.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_nvme_telemetry.h"
#include "sim_sat_layer.h"
#include "temp_dir.h"
#include "virtual_clock.h"

namespace
{
// Runs the same pull four times, ATA then NVMe, each to a file and to a buffer. main supplies each
// drive with a pair of lambdas, one to clear its command record and one to count the log reads in
// it, so bench_Pull needs no knowledge of the transport. Allocation sizes reach bench_Pull through
// largestAllocation, which a hook updates while the pull runs.
constexpr uint16_t LAST_PAGE = 0xFFFF; // pages 0-65535: 32 MiB
// The unsigned operands keep the sum and product out of signed int: 65536 * 512 = 33554432, which
// fits 32 bits.
constexpr uint32_t LOG_BYTES = (LAST_PAGE + 1u) * 512u;
// Has to stay a multiple of the 512-byte page, as the row divides it into pages: 4096 / 512 = 8
// pages a command.
constexpr uint32_t TRANSFER = 4096;

// Shared by the hook and bench_Pull, which sets it to 0 before each pull so that one row does not
// carry over the peak of the last.
size_t largestAllocation = 0;

int tracking_Memalign(void** block, size_t alignment, size_t size)
{
    // The requested size is noted before the allocation, so a request that fails counts as well.
    largestAllocation = std::max(largestAllocation, size);
    return posix_memalign(block, alignment, size);
}

bool open_Node(const char* node, tDevice& device)
{
    // Starts from a fresh structure, so nothing from an earlier use of the same object remains.
    device = tDevice();
    get_Version_Block(&device.versionBlock);
    if (get_Device(node, &device) != SUCCESS)
    {
        printf("the simulated drive %s did not open\n", node);
        return false;
    }
    device.verbosity = VERBOSITY_QUIET;
    return true;
}

// One pull: commands counted by `commandsOf`, allocations tracked, bytes from the buffer's end
// or the file the pull left.
void bench_Pull(const char* what, tDevice& device, bool toFile, const std::function<size_t()>& commandsOf,
                const std::function<void()>& clear)
{
    TempDir folder(0700, secure_Test_Base());
    // Empty for a file pull, where a null pointer and size 0 are passed instead. It is allocated
    // before the hook goes in, so it does not count as the pull's own memory.
    std::vector<uint8_t> buffer(toFile ? 0 : LOG_BYTES);
    clear();
    largestAllocation = 0;
    const posixMemalignFn previous = set_Posix_Memalign_For_Tests(tracking_Memalign);
    const auto start = std::chrono::steady_clock::now();
    const eReturnValues result =
        pull_Telemetry_Log(&device, true, 3, toFile, toFile ? nullptr : buffer.data(),
                           static_cast<uint32_t>(buffer.size()), toFile ? folder.path().c_str() : nullptr, TRANSFER);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Puts the earlier allocator back before anything else is allocated here, which keeps the peak
    // to the pull itself.
    set_Posix_Memalign_For_Tests(previous);
    uint64_t written = toFile ? 0 : buffer.size();
    // The size is assigned, not added up, so the figure stands for a single file.
    for (const std::string& name : files_In(folder.path()))
        written = file_Bytes(folder.file(name)).size();
    // The division drops the remainder and the 1 makes up for it: pages 1 to 65535 at 8 a command
    // are 65535 / 8 + 1 = 8192 commands, and page 0 adds one more.
    printf("%-24s result %2d  %6zu commands (pages / chunk: %u + page 0)  largest allocation %6zu bytes  "
           "%9llu bytes written  %8.1f ms\n",
           what, static_cast<int>(result), commandsOf(), (LAST_PAGE + 0u) / (TRANSFER / 512) + 1, largestAllocation,
           static_cast<unsigned long long>(written), ms);
}
} // namespace

int main()
{
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    if (secure_Test_Base().empty())
    {
        printf("no secure folder for the log files\n");
        return 1;
    }
    printf("telemetry log of %u bytes, %u bytes a command\n", LOG_BYTES, TRANSFER);

    SimAtaDriveConfig ataConfig = sim_Ata_Drive_Config();
    // The last of the three ends is LAST_PAGE, which makes the log as long as the LOG_BYTES
    // buffer.
    ataConfig.internalStatusLastPages = {100, 1000, LAST_PAGE};
    SimSataDrive drive = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, ataConfig);
    tDevice ata;
    if (!open_Node("/dev/sg0", ata))
        return 1;
    // Counts from the drive's own list of executed commands, where the low LBA byte of a log read
    // holds the log address. The drive is captured by reference, so the count is that of the
    // moment of the call.
    auto ataReads = [&drive]() {
        size_t reads = 0;
        for (const SimAtaExecuted& executed : drive.ata.commands())
            reads += executed.taskFile.lba_Low() == 0x24 ? 1 : 0;
        return reads;
    };
    auto ataClear = [&drive, &sim]() {
        drive.ata.clear_Commands();
        sim->log().clear();
    };
    bench_Pull("ATA 24h to a file:", ata, true, ataReads, ataClear);
    bench_Pull("ATA 24h to a buffer:", ata, false, ataReads, ataClear);
    close_Device(&ata);

    SimNvmeControllerConfig nvmeConfig = sim_Nvme_Controller_Config();
    // Bit 3 of the log page attributes announces the telemetry log pages; the OR keeps the bits
    // already set.
    nvmeConfig.lpa |= 0x08;
    nvmeConfig.telemetry = std::make_shared<SimNvmeTelemetry>();
    nvmeConfig.telemetry->hostLastBlocks = {100, 1000, LAST_PAGE};
    nvmeConfig.namespaces[0].size = 1000000;
    sim->add_Nvme_Controller(nvmeConfig);
    tDevice nvme;
    if (!open_Node("/dev/nvme0n1", nvme))
        return 1;
    // Counts admin Get Log Page commands (02h) whose page identifier is 07h. The identifier is the
    // low byte of dword 10, so 03FF0107h matches.
    auto nvmeReads = [&sim]() {
        size_t reads = 0;
        for (const SimCommandRecord& record : sim->log().all())
            reads += record.nvme.present() && record.nvme.admin() && record.nvme.opcode() == 0x02 &&
                             (record.nvme.cdw[10] & 0xFF) == 0x07
                         ? 1
                         : 0;
        return reads;
    };
    auto nvmeClear = [&sim]() { sim->log().clear(); };
    bench_Pull("NVMe 07h to a file:", nvme, true, nvmeReads, nvmeClear);
    bench_Pull("NVMe 07h to a buffer:", nvme, false, nvmeReads, nvmeClear);
    close_Device(&nvme);
    return 0;
}
