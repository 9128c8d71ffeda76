// How sparse run_DST polls, with the virtual clock: for a short and a two-hour extended test on
// the simulated ATA drive (10 % steps), SCSI disk and NVMe controller, the progress reads sent and
// the drive time from the end of the test to the run noticing it. Prints numbers; not a test.
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "captured_output.h"
#include "dst.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

namespace
{
constexpr uint64_t NS = 1000000000ULL;

struct benchResult
{
    eReturnValues result;
    size_t progressReads;
    double lateSeconds;
};

// Opens the node, runs the test with polling and counts what the run read.
benchResult run_On(ScopedVirtualClock& clock, SimMachine& machine, const char* node, selfTestKind test,
                   uint64_t testSeconds, const std::function<bool(const SimCommandRecord&)>& isProgressRead)
{
    tDevice device = tDevice();
    get_Version_Block(&device.versionBlock);
    get_Device(node, &device);
    device.verbosity = VERBOSITY_QUIET;
    machine.log().clear();
    const uint64_t start = clock->now_Nanoseconds();
    eReturnValues result = UNKNOWN;
    {
        capturedOutput quiet; // the progress lines print at every verbosity
        result = run_DST(&device, test, true, false, false);
    }
    const uint64_t end = clock->now_Nanoseconds();
    size_t reads = 0;
    for (const SimCommandRecord& record : machine.log().all())
        reads += isProgressRead(record) ? 1 : 0;
    close_Device(&device);
    const double late = static_cast<double>(end - start) / NS - static_cast<double>(testSeconds);
    return benchResult{result, reads, late};
}

void print_Row(const char* drive, const char* test, const benchResult& row)
{
    printf("%-6s %-9s %-12s %8zu %12.0f\n", drive, test, row.result == SUCCESS ? "SUCCESS" : "not SUCCESS",
           row.progressReads, row.lateSeconds);
}

bool ata_Smart_Read(const SimCommandRecord& record)
{
    // ATA PASS-THROUGH (12) or (16) carrying SMART READ DATA (B0h, feature D0h).
    if (record.opcode() == 0xA1)
        return record.cdb.size() > 9 && record.cdb[9] == 0xB0 && record.cdb[3] == 0xD0;
    if (record.opcode() == 0x85)
        return record.cdb.size() > 14 && record.cdb[14] == 0xB0 && record.cdb[4] == 0xD0;
    return false;
}
} // namespace

int main()
{
    struct Case
    {
        const char* test;
        selfTestKind kind;
        uint64_t seconds;
    };
    const Case cases[] = {{"short", DST_TYPE_SHORT, 120}, {"extended", DST_TYPE_LONG, 7200}};
    printf("%-6s %-9s %-12s %8s %12s\n", "drive", "test", "result", "reads", "late (s)");
    for (const Case& c : cases)
    {
        {
            ScopedVirtualClock clock;
            ScopedSimMachine sim;
            SimAtaDriveConfig config = sim_Ata_Drive_Config();
            (c.kind == DST_TYPE_SHORT ? config.shortSelfTestMs : config.extendedSelfTestMs) =
                static_cast<uint32_t>(c.seconds * 1000);
            sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
            print_Row("ATA", c.test, run_On(clock, sim.machine(), "/dev/sg0", c.kind, c.seconds, ata_Smart_Read));
        }
        {
            ScopedVirtualClock clock;
            ScopedSimMachine sim;
            SimScsiDiskConfig config = sim_Sas_Disk_Config();
            config.selfTests = true;
            config.extendedSelfTestSeconds = 7200;
            (c.kind == DST_TYPE_SHORT ? config.shortSelfTestSeconds : config.extendedSelfTestRunSeconds) =
                static_cast<uint32_t>(c.seconds);
            sim->add_Sas_Disk({"sg0", "sda"}, config);
            print_Row("SCSI", c.test,
                      run_On(clock, sim.machine(), "/dev/sg0", c.kind, c.seconds,
                             [](const SimCommandRecord& record) { return record.opcode() == 0x4D; }));
        }
        {
            ScopedVirtualClock clock;
            ScopedSimMachine sim;
            SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
            config.shortSelfTestSeconds = 120;
            config.edstt = 120;
            sim->add_Nvme_Controller(config);
            print_Row(
                "NVMe", c.test,
                run_On(clock, sim.machine(), "/dev/nvme0n1", c.kind, c.seconds, [](const SimCommandRecord& record) {
                    return record.nvme.present() && record.nvme.queue == 'A' && record.nvme.opcode() == 0x02 &&
                           (record.nvme.cdw[10] & 0xFF) == 0x06;
                }));
        }
    }
    return 0;
}
