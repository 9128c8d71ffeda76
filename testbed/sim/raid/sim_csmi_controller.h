#pragma once
// A simulated CSMI SAS/SATA RAID or HBA driver: a controller node under /dev whose ioctl answers
// the CSMI control codes in the Linux layout (sim_csmi_structs.h) for the controller numbers it
// serves. Its phys carry drives: STP runs the host-to-device FIS on a simulated ATA device and
// answers with a D2H or PIO setup status FIS; SSP runs the CDB on a simulated SCSI unit. A drive
// whose driver emulates SCSI answers STP with CSMI SAS SCSI EMULATION and takes only SCSI CDBs
// (the legacy E0h one among them). Every request is logged and decoded.
//
//   ScopedSimMachine sim;
//   SimCsmiController& hba = add_Sim_Csmi_Controller(sim.machine(), sim_Csmi_Controller_Config());
//   SimAtaDevice& sata = hba.add_Sata_Drive(sim_Csmi_Phy(0, 0, 0x5000C50000000001ULL));
//   ... get_CSMI_RAID_Device("csmi:0:0:0:0:/dev/csmi0", &device) ...
//   EXPECT_EQ(SimCsmi::STP_PASSTHRU, hba.records().back().code);
#include "sim_ata_device.h"
#include "sim_csmi_structs.h"
#include "sim_device.h"
#include "sim_legacy_bridges.h"
#include "sim_scsi_disk.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimMachine;

using SimSasAddress = std::array<uint8_t, 8>;
SimSasAddress sim_Sas_Address(uint64_t value); // most significant byte first

// One phy and what is attached to it.
struct SimCsmiPhyConfig
{
    uint8_t port = 0;
    uint8_t attachedPhy = 0; // the attached device's phy identifier
    uint8_t attachedDeviceType = SimCsmi::END_DEVICE;
    uint8_t targetProtocols = SimCsmi::PROTOCOL_SATA | SimCsmi::PROTOCOL_STP;
    SimSasAddress sasAddress = {};
    SimSasAddress sasLun = {};
    uint8_t negotiatedLinkRate = SimCsmi::LINK_RATE_6_0;
    // Get SCSI Address / Get Device Address for this drive; none answers NO SCSI ADDRESS.
    bool hasScsiAddress = true;
    uint8_t hostIndex = 0, pathId = 0, targetId = 0, lun = 0;
    // Get SATA Signature; empty: NO SATA SIGNATURE.
    std::vector<uint8_t> signatureFis;
    // A PIO data-in command answers with a PIO setup FIS (its ending status in byte 15).
    bool pioSetupStatus = true;
};
// A phy with the standard SATA signature FIS (port multiplier port in byte 1).
SimCsmiPhyConfig sim_Csmi_Phy(uint8_t port, uint8_t attachedPhy, uint64_t sasAddress, uint8_t pmPort = 0);

struct SimCsmiRaidDriveConfig
{
    std::string model, firmware, serial; // copied without a terminator when they fill the field
    SimSasAddress sasAddress = {};
    SimSasAddress sasLun = {};
    uint8_t status = 0;
    uint8_t usage = 1; // member
    uint16_t blockSize = 512;
    uint8_t type = 3; // SATA
    uint32_t index = 0;
    uint64_t totalBlocks = 0;
};

struct SimCsmiRaidSetConfig
{
    uint32_t capacityMb = 1000;
    uint32_t stripeKb = 64;
    uint8_t raidType = 2; // RAID 1
    uint8_t status = 0;
    uint8_t information = 0;
    int driveCount = -1; // -1: the number of drives; F1h and the like as given
    uint8_t dataType = 0;
    uint32_t failureCode = 0;
    uint32_t changeCount = 0;
    std::vector<SimCsmiRaidDriveConfig> drives;
};

struct SimCsmiConnectorConfig
{
    uint32_t pinout = 0;
    std::string name; // up to 16 characters, no terminator when it fills the field
    uint8_t location = 0;
};

struct SimCsmiConfig
{
    std::string node = "csmi0";                    // /dev/<node>
    std::vector<uint32_t> controllerNumbers = {0}; // others answer BAD CNTL CODE... by failing ioctl
    std::string driverName = "rcraid";
    std::string description = "Simulated CSMI RAID driver";
    std::array<uint16_t, 4> driverRevision = {{1, 2, 3, 4}};
    uint16_t csmiMajor = 0;
    uint16_t csmiMinor = 89;
    uint32_t controllerFlags = 0x08; // SATA RAID
    uint32_t boardId = 0x00011022;
    uint16_t slot = 0xFFFF;
    std::string serial = "CSMISIM0001";
    uint32_t controllerStatus = 1; // good
    // RAID sets; set numbering starts at raidSetBase (ARCSAS numbers from 1).
    std::vector<SimCsmiRaidSetConfig> raidSets;
    uint32_t raidSetBase = 0;
    uint32_t maxDrivesPerSet = 8;
    bool shortRaidInfo = false; // only the first two values filled
    std::vector<SimCsmiConnectorConfig> connectors;
    // Scripted answers by control code: a CSMI status, or a failing ioctl (errno).
    std::map<uint32_t, uint32_t> statusFor;
    std::map<uint32_t, int> failIoctl;
    // A driver that misreports: more data bytes than moved, a longer response length than it
    // holds (-1: the true one), a status FIS of another type (0: the right one).
    uint32_t extraBytesReported = 0;
    int responseLength = -1;
    uint8_t statusFisType = 0;
};
SimCsmiConfig sim_Csmi_Controller_Config();

// One request as the driver received it, decoded, with its answer.
struct SimCsmiRecord
{
    uint32_t code = 0;
    SimCsmiIoctlHeader header = {}; // as received
    std::vector<uint8_t> body;      // header.length bytes as received
    int result = 0;                 // the ioctl's value
    uint32_t status = 0;            // CSMI status answered
    // SSP and STP pass-through.
    uint8_t phy = 0, port = 0;
    SimSasAddress address = {};
    SimSasAddress lun = {};
    uint32_t flags = 0;
    uint32_t dataLength = 0;
    std::vector<uint8_t> cdb; // SSP: the CDB with its additional bytes
    uint8_t cdbLength = 0, additionalCdbDwords = 0;
    std::vector<uint8_t> commandFis; // STP
    SimAtaTaskFile taskFile;         // STP: the FIS decoded
    std::vector<uint8_t> dataOut;
    uint32_t bytesMoved = 0;
    std::string text() const;
};

class SimCsmiController : public SimDevice
{
  public:
    explicit SimCsmiController(const SimCsmiConfig& config);
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;

    // Drives on phys (in phy-entry order). The returned units live as long as the controller.
    SimAtaDevice& add_Sata_Drive(const SimCsmiPhyConfig& phy, const SimAtaDriveConfig& drive = sim_Ata_Drive_Config());
    SimScsiDisk& add_Sas_Drive(const SimCsmiPhyConfig& phy, const SimScsiDiskConfig& disk);
    // A SATA drive for which the driver emulates SCSI: STP answers SCSI EMULATION; SSP takes the
    // legacy E0h CDB and refuses ATA PASS-THROUGH as an unknown opcode.
    SimLegacyBridge& add_Emulated_Sata_Drive(SimCsmiPhyConfig phy,
                                             const SimAtaDriveConfig& drive = sim_Ata_Drive_Config());
    // A phy entry with nothing that answers commands (e.g. an expander).
    void add_Phy(const SimCsmiPhyConfig& phy);

    SimCsmiConfig& config() { return config_; }
    std::vector<SimCsmiRecord> records() const;
    std::vector<SimCsmiRecord> records(uint32_t code) const;
    void clear_Records();

  private:
    struct Phy
    {
        SimCsmiPhyConfig config;
        std::unique_ptr<SimAtaDevice> ata;
        std::unique_ptr<SimScsiDisk> scsi;
        bool emulated = false;
    };
    uint32_t answer(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength);
    uint32_t driver_Info(uint8_t* buffer);
    uint32_t controller_Config(uint8_t* buffer);
    uint32_t raid_Info(uint8_t* buffer);
    uint32_t raid_Config(uint8_t* buffer, uint32_t bodyLength);
    uint32_t raid_Features(uint8_t* buffer);
    uint32_t phy_Info(uint8_t* buffer);
    uint32_t sata_Signature(uint8_t* buffer);
    uint32_t scsi_Address(uint8_t* buffer);
    uint32_t device_Address(uint8_t* buffer);
    uint32_t connector_Info(uint8_t* buffer);
    Phy* find_Phy(uint8_t port, uint8_t phy, const uint8_t* sasAddress);
    uint32_t ssp(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength);
    uint32_t stp(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength);

    mutable std::mutex mutex_;
    SimCsmiConfig config_;
    std::vector<Phy> phys_;
    std::vector<SimCsmiRecord> records_;
};

SimCsmiController& add_Sim_Csmi_Controller(SimMachine& machine, const SimCsmiConfig& config);
