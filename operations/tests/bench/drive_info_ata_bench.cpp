// How many commands one ATA drive-information gathering sends, per simulated drive kind: the
// SG_IO requests the machine saw and the ATA commands that reached the drive. Prints numbers; not
// a test.
#include <cstdio>
#include <cstring>

#include "drive_info.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

namespace
{
void count_One(const char* kind, const SimAtaDriveConfig& config)
{
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    SimSataDrive drive = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config);
    tDevice device = tDevice();
    get_Version_Block(&device.versionBlock);
    get_Device("/dev/sg0", &device);
    device.verbosity = VERBOSITY_QUIET;
    sim->log().clear();
    drive.ata.clear_Commands();
    static sasSataDeviceInformation info;
    const eReturnValues result = get_ATA_Drive_Information(&device, &info);
    printf("%-26s %-12s %8zu %8zu\n", kind, result == SUCCESS ? "SUCCESS" : "not SUCCESS", sim->log().sg_Io().size(),
           drive.ata.commands().size());
    close_Device(&device);
}
} // namespace

int main()
{
    printf("%-26s %-12s %8s %8s\n", "drive", "result", "SG_IO", "ATA");
    count_One("SATA HDD", sim_Ata_Drive_Config());
    count_One("SATA SSD", sim_Ata_Ssd_Config());
    SimAtaDriveConfig trusted = sim_Ata_Ssd_Config();
    trusted.trustedComputing = true;
    trusted.securityProtocols = {0x00, 0x01, 0x02};
    trusted.gplLogPages[0x14] = 1;
    trusted.gplLogPages[0x47] = 1;
    trusted.gplLogPages[0xA6] = 64;
    count_One("SATA SSD, all logs, TCG", trusted);
    SimAtaDriveConfig plain = sim_Ata_Drive_Config();
    plain.gpl = false;
    plain.smartErrorLog = false;
    count_One("SATA without logging", plain);
    return 0;
}
