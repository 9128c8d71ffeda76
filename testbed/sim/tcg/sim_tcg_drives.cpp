// The three drive kinds with a TPer behind protocols 01h and 02h.
#include "sim_tcg_drives.h"

namespace
{
const std::vector<uint8_t> TCG_PROTOCOLS = {0x00, 0x01, 0x02};

// One fill over the whole medium drops all earlier blocks and ranges and leaves a single pattern
// that depends on the key.
void scramble(SimMedium& medium, uint64_t key)
{
    medium.fill(0, medium.block_Count(), sim_Tcg_Scrambled_Block(key, medium.block_Bytes()));
}
} // namespace

SimAtaDriveConfig sim_Tcg_Ata_Config(std::shared_ptr<SimTcgTper> tper, SimAtaDriveConfig config)
{
    config.trustedComputing = true;
    config.securityProtocols = TCG_PROTOCOLS;
    config.tcg = std::move(tper);
    return config;
}

SimSataDrive sim_Add_Tcg_Sata_Drive(SimMachine& machine, const SimNodes& nodes, std::shared_ptr<SimTcgTper> tper,
                                    SimAtaDriveConfig config)
{
    // tper is copied into the configuration, not moved, because the callback still has to be
    // installed through it below.
    SimSataDrive drive = machine.add_Sata_Ahci_Ata_Disk(nodes, sim_Tcg_Ata_Config(tper, config));
    SimMedium& medium = drive.ata.medium();
    // The callback keeps a reference to the drive's medium, so the medium must still exist
    // whenever the TPer changes its key.
    tper->on_Rekey([&medium](uint64_t key) { scramble(medium, key); });
    return drive;
}

SimScsiDevice& sim_Add_Tcg_Sas_Disk(SimMachine& machine, const SimNodes& nodes, std::shared_ptr<SimTcgTper> tper,
                                    const SimScsiDiskConfig& disk)
{
    SimScsiSecurityConfig security;
    security.securityProtocols = TCG_PROTOCOLS;
    security.tcg = tper;
    SimScsiDevice& device = sim_Add_Secure_Sas_Disk(machine, nodes, disk, security);
    SimMedium& medium = sim_Secure_Disk(device).medium();
    // As for the SATA drive, the medium has to outlive the last key change of this TPer.
    tper->on_Rekey([&medium](uint64_t key) { scramble(medium, key); });
    return device;
}

SimNvmeController& sim_Add_Tcg_Nvme_Controller(SimMachine& machine, std::shared_ptr<SimTcgTper> tper,
                                               SimNvmeControllerConfig config)
{
    config.securityProtocols = TCG_PROTOCOLS;
    config.tcg = tper;
    SimNvmeController& controller = machine.add_Nvme_Controller(config);
    // Every namespace shares the one media key; a format may have replaced a namespace's medium.
    tper->on_Rekey([&controller](uint64_t key) {
        // Namespaces and their media are looked up at each key change, so the callback covers the
        // ones present at that moment. It holds a reference to the controller, which must
        // therefore still exist.
        for (uint32_t nsid : controller.namespace_Ids())
            scramble(controller.medium(nsid), key);
    });
    return controller;
}
