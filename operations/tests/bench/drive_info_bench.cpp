// Benchmark of the drive-information gatherers on the simulated machine: the commands one full
// gathering sends per drive kind (from the machine's command log) and the time it takes.
// Prints numbers; not a test.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "captured_output.h"
#include "drive_info.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

namespace
{
// Each block of main builds its own simulated machine, adds one drive and passes bench a node and
// a gatherer. bench opens the node, gathers once to count the commands, then repeats the gathering
// ROUNDS times to average its time. The machine's log has to be emptied between opening and the
// first gathering, and read before the timed loop.
constexpr int ROUNDS = 50;

using gatherFn = std::function<void(tDevice*)>;

void bench(ScopedSimMachine& sim, const char* node, const char* what, const gatherFn& gather)
{
    std::unique_ptr<tDevice> device(new tDevice());
    get_Version_Block(&device->versionBlock);
    {
        const capturedOutput opening;
        if (get_Device(node, device.get()) != SUCCESS)
        {
            printf("%-28s did not open\n", what);
            return;
        }
    }
    device->verbosity = VERBOSITY_QUIET;
    // Drops what get_Device sent, so the count covers the gathering alone.
    sim->log().clear();
    gather(device.get());
    // Taken before the timed loop, whose commands would otherwise be counted too, 51 gatherings in
    // place of one.
    const size_t commands = sim->log().all().size();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < ROUNDS; ++round)
        gather(device.get());
    // The mean over the rounds: 5000 us for 50 of them prints as 100.0.
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / ROUNDS;
    printf("%-28s %4zu commands  %9.1f us per gathering\n", what, commands, us);
    close_Device(device.get());
}

void scsi_Record(tDevice* device)
{
    // Static, so one record serves every call, and a later gathering starts from the values the
    // one before left.
    static sasSataDeviceInformation info;
    get_SCSI_Drive_Information(device, &info);
}

void nvme_Record(tDevice* device)
{
    static nvmeDeviceInformation info;
    get_NVMe_Drive_Information(device, &info);
}
} // namespace

int main()
{
    ScopedVirtualClock clock;
    {
        ScopedSimMachine sim;
        sim->add_Sas_Disk({"sg0", "sda"}, sim_Sas_Disk_Config());
        bench(sim, "/dev/sg0", "SAS disk, SCSI record:", scsi_Record);
    }
    {
        ScopedSimMachine sim;
        sim->add_Usb_Disk({"sg0", "sda"}, sim_Usb_Disk_Config());
        bench(sim, "/dev/sg0", "USB disk, SCSI record:", scsi_Record);
    }
    {
        ScopedSimMachine sim;
        sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, sim_Ata_Drive_Config());
        bench(sim, "/dev/sg0", "SATA disk, SCSI view:", scsi_Record);
    }
    {
        ScopedSimMachine sim;
        sim->add_Nvme_Controller(sim_Nvme_Controller_Config());
        bench(sim, "/dev/nvme0n1", "NVMe namespace, NVMe record:", nvme_Record);
        // Opens the same node again on the same machine; bench closed it and clears the log before
        // counting.
        bench(sim, "/dev/nvme0n1", "NVMe namespace, SCSI view:", scsi_Record);
    }
    return 0;
}
