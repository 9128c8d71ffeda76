// Presets of the maker's drives.
#include "sim_maker_presets.h"

#include "sim_machine.h"

SimAtaDriveConfig sim_Vornake_Ata_Drive_Config()
{
    // Whatever is not assigned below keeps the value of the generic ATA preset, so a change to
    // that preset reaches this drive too.
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.model = "VQ4000NM0001";
    config.identity.serial = "ZVQ00001";
    config.identity.firmware = "VQ01";
    config.vendorSctFeatures = {{0xD001, 2}, {0xD002, 1}};
    return config;
}

SimScsiDiskConfig sim_Vornake_Sas_Disk_Config()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.vendor = "VORNAKE";
    config.product = "VQ4000NM0002";
    return config;
}
