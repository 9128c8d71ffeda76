// A SAT layer in front of a simulated ATA drive, on a SAS HBA's port.
#include "sim_sas_sata_drive.h"

#include <cstdio>
#include <memory>

// Derives the SCSI disk config from the drive, overrides its SAT vendor, then registers the HBA
// and, under the HBA's sysfs path, the SAT layer as a SCSI device. The adapter must come first
// because the device is added with its name, and sas_address comes last because it goes into the
// directory that device reports.
SimSataDrive sim_Add_Sas_Sata_Drive(SimMachine& machine, const SimNodes& nodes, const SimAtaDriveConfig& drive,
                                    const std::string& satVendor, const SimPciFunction& hba)
{
    SimScsiDiskConfig scsi = sim_Sat_Scsi_Config(drive);
    scsi.satVendor = satVendor;
    const std::string adapter = machine.add_Pci_Function(hba);
    const SimScsiAddress& a = nodes.address;
    const std::string port = std::to_string(a.host) + ":" + std::to_string(a.target);
    const std::string deviceDir = hba.path + "/host" + std::to_string(a.host) + "/port-" + port + "/end_device-" +
                                  port + "/target" + std::to_string(a.host) + ":" + std::to_string(a.channel) + ":" +
                                  std::to_string(a.target) + "/" + a.text();
    auto unit = std::make_unique<SimSatLayer>(scsi, drive);
    // Taken before the move empties unit; the layer object itself stays where it is, so the
    // reference returned below still reaches it.
    SimSatLayer& layer = *unit;
    SimScsiDevice& device = machine.add_Scsi_Device(nodes, std::move(unit), deviceDir, adapter);
    // The SAS address the HBA gives the SATA drive's port.
    char address[24];
    snprintf(address, sizeof(address), "0x%016llx\n", static_cast<unsigned long long>(drive.identity.wwn));
    machine.root().write_File(device.sysfs_Dir() + "/sas_address", address);
    return SimSataDrive{device, layer, layer.ata()};
}
