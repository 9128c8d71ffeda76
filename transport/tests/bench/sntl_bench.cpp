// How much the SCSI-to-NVMe translator adds to a read or write: translated READ (10) / WRITE
// (10) of 4 KiB and 128 KiB against the native NVMe builders on the simulated controller. Prints
// time per command, the ratio, NVMe commands per SCSI command and heap allocations per command.
// Run by hand (not a test): sntl_bench [iterations]
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "common_public.h"
#include "nvme_cmds.h"
#include "nvme_identify.h"
#include "output_sink.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sntl/sntl_helper.h"

namespace
{
// Heap allocations made while counting (C and C++); the sanitizers keep the allocator to themselves.
unsigned long long allocations = 0;
// Limits the count to the time a measured command runs. Both variables are unsynchronized, so the
// numbers hold as long as one thread allocates. They have constant initial values, which matters
// because malloc can be called before main.
bool counting = false;
} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// The C library's own entry points. The replacements below have to forward to these, since calling
// malloc from inside malloc would never return.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_memalign(size_t alignment, size_t size);

// Replaces malloc for the whole program, which also catches operator new where it is built on
// malloc. free needs no replacement, because the blocks still come from the C library's allocator.
extern "C" void* malloc(size_t size)
{
    allocations += counting ? 1 : 0;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    allocations += counting ? 1 : 0;
    return __libc_calloc(count, size);
}

// Reports failure through its return value, as POSIX asks, and not through errno.
extern "C" int posix_memalign(void** block, size_t alignment, size_t size)
{
    allocations += counting ? 1 : 0;
    *block = __libc_memalign(alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}

extern "C" void* aligned_alloc(size_t alignment, size_t size)
{
    allocations += counting ? 1 : 0;
    return __libc_memalign(alignment, size);
}
#endif

namespace
{
// Averages per command over one round of iterations.
struct Measure
{
    double nsPerCommand;
    double nvmePerCommand;
    double allocationsPerCommand;
};

// Runs the command the given number of times and averages what it cost. iterations must be above
// zero, since every result is divided by it. Whatever the simulated machine allocates during a
// call is counted too, for native and translated commands alike.
Measure measure(SimMachine& machine, int iterations, const std::function<bool()>& command)
{
    machine.log().clear();
    size_t logged = 0;
    unsigned long long allocated = 0;
    std::chrono::nanoseconds inCommands(0);
    for (int i = 0; i < iterations; ++i)
    {
        const auto before = std::chrono::steady_clock::now();
        // Set to zero for each command, so allocations made between commands, such as those for
        // reading the log, stay out of the total.
        allocations = 0;
        counting = true;
        const bool ok = command();
        counting = false;
        allocated += allocations;
        inCommands += std::chrono::steady_clock::now() - before;
        if (!ok)
        {
            drev_eprintf("command %d failed\n", i);
            // A failed command would distort the averages, so the whole run ends here.
            std::exit(1);
        }
        // The log of the simulated machine would grow without end.
        for (const SimCommandRecord& record : machine.log().all())
        {
            // Counts only log records that carry an NVMe command. If 2000 calls leave 4000 such
            // records, nvmePerCommand is 2.
            logged += record.nvme.present() ? 1 : 0;
        }
        machine.log().clear();
    }
    Measure result = {};
    result.nsPerCommand = static_cast<double>(inCommands.count()) / iterations;
    result.nvmePerCommand = static_cast<double>(logged) / iterations;
    result.allocationsPerCommand = static_cast<double>(allocated) / iterations;
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 2000;
    // atoi gives 0 for text that is not a number, so that ends here as well as zero and negative
    // counts.
    if (iterations <= 0)
    {
        drev_eprintf("usage: sntl_bench [iterations]\n");
        return 2;
    }
    // Has to exist before get_Device, so that the device path leads to the simulated controller.
    ScopedSimMachine sim;
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.namespaces[0].size = 1ULL << 24;
    sim->add_Nvme_Controller(config);
    tDevice device = {};
    get_Version_Block(&device.versionBlock);
    device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
    if (get_Device("/dev/nvme0n1", &device) != SUCCESS)
    {
        drev_eprintf("no simulated NVMe drive\n");
        return 1;
    }
    device.driveInfo.interfaceType = NVME_INTERFACE;
    device.driveInfo.namespaceId = 1;
    device.verbosity = VERBOSITY_QUIET;
    // main never sets logicalBlockSize itself; the division below relies on opening and
    // identification having filled it in.
    if (fill_In_NVMe_Device_Info(&device) != SUCCESS)
    {
        drev_eprintf("identification failed\n");
        return 1;
    }

    drev_printf("%-22s %11s %11s %7s %10s %13s %13s\n", "command", "native ns", "SCSI ns", "ratio", "NVMe/SCSI",
                "native allocs", "SCSI allocs");
    constexpr int ROUNDS = 5; // the best of several rounds, native and translated taking turns
    for (uint32_t bytes : {4096u, 131072u})
    {
        // With 512-byte blocks this gives 8 for 4 KiB and 256 for 128 KiB.
        const uint16_t blocks = static_cast<uint16_t>(bytes / device.driveInfo.logicalBlockSize);
        std::vector<uint8_t> buffer(bytes, 0xA5);
        uint8_t sense[SENSE_DATA_SIZE] = {};
        for (bool write : {false, true})
        {
            // Reads or writes at LBA 8, the same place as the translated command. NVMe block
            // counts are zero-based, hence 256 blocks are passed as 255.
            const std::function<bool()> nativeCommand = [&] {
                return (write ? nvme_Write(&device, 8, static_cast<uint16_t>(blocks - 1), false, false, 0, 0,
                                           buffer.data(), bytes)
                              : nvme_Read(&device, 8, static_cast<uint16_t>(blocks - 1), false, false, 0, buffer.data(),
                                          bytes)) == SUCCESS;
            };
            const std::function<bool()> translatedCommand = [&] {
                // Built anew for every command, so filling it in is part of the translated time.
                scsiIoContext context = {};
                context.device = &device;
                context.cdb[0] = write ? 0x2A : 0x28;
                // Bytes 2 to 5 hold the LBA with the highest byte first, so this means LBA 8.
                context.cdb[5] = 8;
                // The transfer length is big-endian and, unlike the NVMe count, not reduced by
                // one: 256 blocks become 01h here and 00h in byte 8.
                context.cdb[7] = static_cast<uint8_t>(blocks >> 8);
                context.cdb[8] = static_cast<uint8_t>(blocks);
                context.cdbLength = 10;
                context.direction = write ? XFER_DATA_OUT : XFER_DATA_IN;
                context.dataBuffer = buffer.data();
                context.dataSize = bytes;
                context.senseBuffer = sense;
                context.senseSize = sizeof(sense);
                // The low four bits of sense byte 2 are the sense key in fixed format. Checking
                // them as well catches a command that returns SUCCESS but reports an error in its
                // sense data.
                return sntl_Translate_SCSI_Command(&device, &context) == SUCCESS && (sense[2] & 0x0F) == 0;
            };
            Measure native = measure(sim.machine(), iterations, nativeCommand);
            Measure translated = measure(sim.machine(), iterations, translatedCommand);
            // Starts at 1 because the two measurements above are the first round.
            for (int round = 1; round < ROUNDS; ++round)
            {
                const Measure nextNative = measure(sim.machine(), iterations, nativeCommand);
                const Measure nextTranslated = measure(sim.machine(), iterations, translatedCommand);
                // The whole Measure is replaced, so the printed counts come from the same round as
                // the printed time.
                if (nextNative.nsPerCommand < native.nsPerCommand)
                {
                    native = nextNative;
                }
                if (nextTranslated.nsPerCommand < translated.nsPerCommand)
                {
                    translated = nextTranslated;
                }
            }
            char label[32];
            std::snprintf(label, sizeof(label), "%s (10), %u KiB", write ? "WRITE" : "READ", bytes / 1024);
            // The ratio is translated time over native time: 1100 ns against 1000 ns prints as
            // 1.100.
            drev_printf("%-22s %11.0f %11.0f %7.3f %10.2f %13.2f %13.2f\n", label, native.nsPerCommand,
                        translated.nsPerCommand, translated.nsPerCommand / native.nsPerCommand,
                        translated.nvmePerCommand / native.nvmePerCommand, native.allocationsPerCommand,
                        translated.allocationsPerCommand);
        }
    }
    close_Device(&device);
    return 0;
}
