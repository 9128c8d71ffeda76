// Benchmark of the log reader and the attribute table on the simulated machine: commands and time
// for a 64-page log directly attached and behind a USB bridge, and for get_SMART_Attributes.
// Prints numbers; not a test.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "logs.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "smart.h"
#include "virtual_clock.h"

namespace
{
// Measures get_ATA_Log on a 64-page log under two interface types, then get_SMART_Attributes, all
// on one open device. Each measurement clears the drive's command list, makes one call to count
// commands, and then times ROUNDS further calls. Counts come from the drive's executed commands,
// not from the machine's log.
constexpr uint8_t VENDOR_LOG = 0xA0;
constexpr uint16_t LOG_PAGES = 64;
constexpr int ROUNDS = 200;

// Reads the clock on entry, so a call written as a printf argument ends the timing before the row
// is printed. 30000 us over 200 rounds gives 150.0; rounds must not be 0.
double microseconds_Per(const std::chrono::steady_clock::time_point& start, int rounds)
{
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / rounds;
}

void bench_Log(SimSataDrive& drive, tDevice* device, const char* what)
{
    // Holds the whole log: 64 * 512 = 32768 bytes.
    std::vector<uint8_t> buffer(LOG_PAGES * 512u);
    drive.ata.clear_Commands();
    get_ATA_Log(device, VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                static_cast<uint32_t>(buffer.size()), nullptr, 0, 0);
    // Must be read before the loop, which adds the commands of 200 more reads to the same list.
    const size_t commands = drive.ata.commands().size();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < ROUNDS; ++round)
        get_ATA_Log(device, VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                    static_cast<uint32_t>(buffer.size()), nullptr, 0, 0);
    printf("%-34s %4zu commands  %9.1f us per read\n", what, commands, microseconds_Per(start, ROUNDS));
}
} // namespace

int main()
{
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Gives the log its length; the buffer in bench_Log is sized from the same constant.
    config.gplLogPages[VENDOR_LOG] = LOG_PAGES;
    SimSataDrive drive = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
    std::unique_ptr<tDevice> device(new tDevice());
    get_Version_Block(&device->versionBlock);
    if (get_Device("/dev/sg0", device.get()) != SUCCESS)
    {
        printf("the simulated drive did not open\n");
        return 1;
    }
    device->verbosity = VERBOSITY_QUIET;

    bench_Log(drive, device.get(), "64-page log, directly attached:");
    // Only the field in the device structure changes. The simulated drive is still the directly
    // attached one, so a difference between the two rows comes from how the library treats the
    // interface type.
    device->driveInfo.interfaceType = USB_INTERFACE;
    bench_Log(drive, device.get(), "64-page log, behind a USB bridge:");
    // Set before the attribute calls so that they do not run as if behind USB.
    device->driveInfo.interfaceType = IDE_INTERFACE;

    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    // Removes the log reads that bench_Log left in the list.
    drive.ata.clear_Commands();
    get_SMART_Attributes(device.get(), table.get());
    const size_t commands = drive.ata.commands().size();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < ROUNDS; ++round)
        get_SMART_Attributes(device.get(), table.get());
    printf("%-34s %4zu commands  %9.1f us per call\n", "get_SMART_Attributes:", commands,
           microseconds_Per(start, ROUNDS));
    close_Device(device.get());
    return 0;
}
