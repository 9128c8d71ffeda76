// Presets of the maker's drives.
#include "sim_maker_presets.h"

#include "sim_machine.h"

// Builds drive configurations in layers: each function takes a more general preset and overrides
// only what differs, so a change to a base reaches the presets derived from it. The diagnostics
// variants extend the plain ones.
SimAtaDriveConfig sim_Vornake_Ata_Drive_Config()
{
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

SimAtaDriveConfig sim_Vornake_Ata_Diagnostics_Config()
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
    config.idd.supported = true;
    config.smartDataBytes[494] = 0x03; // short and long IDD
    // Each call creates its own telemetry object, but copies of the returned configuration share
    // it through the pointer.
    config.powerTelemetry = std::make_shared<SimPowerTelemetry>();
    return config;
}

SimScsiDiskConfig sim_Vornake_Sas_Diagnostics_Config()
{
    SimScsiDiskConfig config = sim_Vornake_Sas_Disk_Config();
    config.selfTests = true;
    config.idd.supported = true;
    config.info.diagnosticPages = {0x00, SIM_IDD_PAGE, SIM_POWER_REQUEST_PAGE}; // supported diagnostic pages
    config.readBufferOffsetExponent = 0;
    config.powerTelemetry = std::make_shared<SimPowerTelemetry>();
    return config;
}

SimAtaDriveConfig sim_Vornake_Orvik_Drive_Config(const SimVornakeSctConfig& sct)
{
    SimAtaDriveConfig config = sim_Ata_Ssd_Config();
    config.identity.model = "YG00000NV1";
    config.identity.serial = "ZYG00001";
    config.identity.maxLba = 1562824367; // IDEMA 800 GB
    // The native capacity is 2^31 sectors, 1 TiB at 512 bytes each, against 1562824368 sectors
    // visible to the user.
    config.nativeMaxLba = (1ULL << 31) - 1;
    config.amac = true;
    config.vornakeSct = std::make_shared<SimVornakeSct>(sct);
    return config;
}
