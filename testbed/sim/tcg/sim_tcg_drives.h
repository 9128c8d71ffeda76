#pragma once
// Drives whose security commands reach a simulated TPer (sim_tcg_tper.h) for protocols 01h and 02h:
// a SATA SSD (TRUSTED SEND/RECEIVE), a SAS disk (SECURITY PROTOCOL IN/OUT) and an NVMe controller
// (Security Send/Receive). A key change of the TPer makes every block of the drive's medium
// unreadable as what it held, to the last LBA.
//
//   auto tper = std::make_shared<SimTcgTper>(sim_Tcg_Opal_Config(psid));
//   SimNvmeController& nvme = sim_Add_Tcg_Nvme_Controller(sim.machine(), tper);
#include <memory>

#include "sim_machine.h"
#include "sim_scsi_disk_security.h"
#include "sim_tcg_tper.h"

SimAtaDriveConfig sim_Tcg_Ata_Config(std::shared_ptr<SimTcgTper> tper, SimAtaDriveConfig config = sim_Ata_Ssd_Config());
SimSataDrive sim_Add_Tcg_Sata_Drive(SimMachine& machine, const SimNodes& nodes, std::shared_ptr<SimTcgTper> tper,
                                    SimAtaDriveConfig config = sim_Ata_Ssd_Config());
SimScsiDevice& sim_Add_Tcg_Sas_Disk(SimMachine& machine, const SimNodes& nodes, std::shared_ptr<SimTcgTper> tper,
                                    const SimScsiDiskConfig& disk = sim_Sas_Disk_Config());
SimNvmeController& sim_Add_Tcg_Nvme_Controller(SimMachine& machine, std::shared_ptr<SimTcgTper> tper,
                                               SimNvmeControllerConfig config = sim_Nvme_Controller_Config());
