#pragma once
// A SATA drive in a USB enclosure whose bridge translates SCSI to ATA (SAT), as the ASMedia
// ASM1153 and similar chips do: the bridge answers INQUIRY with its own vendor and product, and
// ATA PASS-THROUGH reaches the drive.
//
//   SimSataDrive drive = sim_Add_Usb_Sat_Bridge(sim.machine(), {"sg0", "sda"});
#include "sim_machine.h"
#include "sim_sat_layer.h"

SimSataDrive sim_Add_Usb_Sat_Bridge(SimMachine& machine, const SimNodes& nodes,
                                    const SimAtaDriveConfig& drive = sim_Ata_Drive_Config(),
                                    const SimSatConfig& sat = SimSatConfig(), const SimUsbDevice& usb = SimUsbDevice());
