// Drive configurations for the simulated ATA device, and the SATA-on-AHCI machine preset that
// puts one behind a SAT layer.
#include "sim_machine.h"

// Prepares drive settings and carries them into a machine. A drive configuration made here, or one
// a test has adjusted, is the single source: the SCSI unit's settings are derived from it, and
// both go into the SAT layer that the machine then owns. Sysfs paths and the block size file are
// written along the way, so they agree with the drive.
SimAtaDriveConfig sim_Ata_Drive_Config(const SimAtaIdentity& identity)
{
    SimAtaDriveConfig config;
    config.identity = identity;
    return config;
}

// Settings not assigned here keep their defaults, such as the 512-byte logical block. The capacity
// is 1000215216 sectors, one more than the highest LBA.
SimAtaDriveConfig sim_Ata_Ssd_Config()
{
    SimAtaDriveConfig config;
    config.identity.model = "DREVSIM SATA SSD";
    config.identity.serial = "SIMSSD0001";
    config.identity.firmware = "SSD10001";
    config.identity.maxLba = 1000215215; // 512 GB
    config.identity.rotationRate = 1;
    config.identity.wwn = 0x5002538E00000003ULL;
    config.formFactor = 3;
    config.trim = true;
    config.zerosExt = true;
    config.hpa = false;
    config.amac = true;
    config.dco = false;
    config.sanitizeOverwrite = false;
    config.securityEraseMinutes = 2;
    config.enhancedEraseMinutes = 2;
    return config;
}

SimScsiDiskConfig sim_Sat_Scsi_Config(const SimAtaDriveConfig& ata)
{
    SimScsiDiskConfig config = sim_Sata_Disk_Config(ata.identity);
    // The medium covers the native capacity; READ CAPACITY reports the accessible part.
    const uint64_t native = ata.nativeMaxLba ? ata.nativeMaxLba : ata.identity.maxLba;
    // The larger value wins: native 1999 with accessible 999 gives 1999, and a native value of 0
    // falls back to the accessible 999.
    config.maxLba = native > ata.identity.maxLba ? native : ata.identity.maxLba;
    config.lowestAlignedLba = ata.lowestAlignedLba;
    // The SCSI side shows a write cache only if the drive has one and it is switched on.
    config.writeCache = ata.writeCache && ata.writeCacheEnabled;
    config.thinProvisioned = ata.trim;
    // A temporary device made from the same settings supplies the IDENTIFY data, so the SCSI unit
    // carries what such a drive itself would report.
    const SimAtaDevice probe(ata);
    config.ataIdentify = probe.identify_Data();
    return config;
}

SimSataDrive SimMachine::add_Sata_Ahci_Ata_Disk(const SimNodes& nodes, const SimAtaDriveConfig& drive,
                                                const SimSatConfig& sat, const SimPciFunction& controller,
                                                unsigned ataPort)
{
    // The mutex is recursive, so machine methods called below may lock it again on this thread.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::string adapter = add_Pci_Function(controller);
    // Port 0 means none was chosen, and the number becomes host + 1: host 2 gets ata3.
    const std::string port = "ata" + std::to_string(ataPort ? ataPort : nodes.address.host + 1u);
    root_.make_Dir(adapter + "/" + port + "/ata_port/" + port);
    const SimScsiAddress& a = nodes.address;
    const std::string host = std::to_string(a.host);
    const std::string deviceDir = controller.path + "/" + port + "/host" + host + "/target" + host + ":" +
                                  std::to_string(a.channel) + ":" + std::to_string(a.target) + "/" + a.text();
    auto unit = std::make_unique<SimSatLayer>(sim_Sat_Scsi_Config(drive), drive, sat);
    // The reference is taken before the pointer is moved away. The move hands over ownership but
    // leaves the object in place, so the reference stays good while the object lives.
    SimSatLayer& layer = *unit;
    SimScsiDevice& device = add_Scsi_Device(nodes, std::move(unit), deviceDir, adapter);
    if (!nodes.block.empty())
    {
        const std::string size = device.sysfs_Dir() + "/block/" + nodes.block + "/size";
        // The size file counts 512-byte units of the accessible part, not of the whole medium. A
        // highest LBA of 999 with 4096-byte sectors gives 1000 * 4096 / 512 = 8000.
        const uint64_t sectors = (layer.ata().accessible_Max_Lba() + 1) * drive.identity.logicalBlockSize / 512;
        root_.write_File(size, std::to_string(sectors) + "\n");
    }
    return SimSataDrive{device, layer, layer.ata()};
}
