// A SAT bridge in a USB enclosure in front of a simulated ATA drive.
#include "sim_usb_sat_bridge.h"

#include <memory>

SimSataDrive sim_Add_Usb_Sat_Bridge(SimMachine& machine, const SimNodes& nodes, const SimAtaDriveConfig& drive,
                                    const SimSatConfig& sat, const SimUsbDevice& usb)
{
    SimScsiDiskConfig scsi = sim_Sat_Scsi_Config(drive);
    // The bridge names itself, not the drive, in its INQUIRY data and has no ATA Information page.
    scsi.vendor = "ASMT";
    scsi.product = "2115";
    scsi.revision = "0";
    scsi.vpdPages = {0x00, 0x80, 0x83};
    scsi.serial = usb.serial;
    scsi.designators.clear();
    auto unit = std::make_unique<SimSatLayer>(scsi, drive, sat);
    SimSatLayer& layer = *unit;
    SimScsiDevice& device = machine.add_Usb_Unit(nodes, std::move(unit), usb);
    return SimSataDrive{device, layer, layer.ata()};
}
