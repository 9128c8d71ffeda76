#pragma once
// A SATA drive on a port of a SAS HBA: the OS sees a SCSI disk whose SAT layer names itself in the
// ATA Information page ("linux   " for libata under libsas, "LSI     " or "PMCS    " for an HBA's
// own translation) and carries ATA PASS-THROUGH to the drive.
//
//   SimSataDrive drive = sim_Add_Sas_Sata_Drive(sim.machine(), {"sg0", "sda"});
#include <string>

#include "sim_machine.h"
#include "sim_sat_layer.h"

SimSataDrive sim_Add_Sas_Sata_Drive(SimMachine& machine, const SimNodes& nodes,
                                    const SimAtaDriveConfig& drive = sim_Ata_Drive_Config(),
                                    const std::string& satVendor = "linux   ",
                                    const SimPciFunction& hba = sim_Sas_Hba());
