#pragma once
// USB-to-ATA bridges from before SAT, in front of a simulated ATA device: each takes the ATA
// task file in its own vendor CDB and hands the drive's registers back through a second vendor
// CDB (TI has none), as the Cypress, Prolific, TI, NEC and QMB chips do. The same unit also
// plays a RAID target that takes the legacy CSMI E0h CDB. The decoding is the sim's own reading
// of the byte layouts; every other SCSI command goes to the SCSI disk model on the same medium.
//
//   SimLegacyBridgeConfig cfg;
//   cfg.family = SimLegacyBridgeFamily::nec;
//   SimUsbLegacyDrive drive = sim_Add_Usb_Legacy_Bridge(sim.machine(), SimNodes(), cfg);
//   ... send through /dev/sg0 ...
//   EXPECT_EQ(0xEC, drive.bridge.records().front().taskFile.command);
#include "sim_ata_device.h"
#include "sim_machine.h"
#include "sim_scsi_disk.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

enum class SimLegacyBridgeFamily
{
    cypress,  // 24h 24h task file, 24h 24h 01h read-back (8 bytes)
    prolific, // D8h task file (+ D8h extension for 48-bit), D7h read-back (16 bytes)
    ti,       // 3Ch task file, no read-back
    nec,      // F0h 41h task file, F1h 41h read-back (11 bytes)
    qmb,      // F0h 12- or 18-byte task file, 16-byte F0h read-back (14 bytes), enable / disable
    csmi,     // E0h legacy CSMI ATA pass-through (a RAID target, reached through an issue-IO hook)
};
const char* sim_Legacy_Bridge_Family_Name(SimLegacyBridgeFamily family); // "Cypress", ...

struct SimLegacyBridgeConfig
{
    SimLegacyBridgeFamily family = SimLegacyBridgeFamily::cypress;
    // A command the drive failed: CHECK CONDITION with the error translated to sense (as most
    // bridges do), or GOOD (only the read-back tells).
    bool checkConditionOnAtaError = true;
    // The read-back CDB is refused with INVALID COMMAND OPERATION CODE.
    bool refuseReadBack = false;
    // QMB: ATA CDBs are refused until the enable CDB carried this key ("" takes none: always on).
    std::string qmbEnableKey;
    // QMB read-back byte 0: 0 says the bridge holds no registers.
    uint8_t qmbRegistersValid = 0x01;
};

// One vendor CDB the bridge received, with what it made of it.
struct SimLegacyBridgeRecord
{
    enum class Kind
    {
        command,   // a task file that went (or should have gone) to the drive
        extension, // Prolific: the upper registers of the next command
        readBack,
        enable,
        disable,
    };
    Kind kind = Kind::command;
    std::vector<uint8_t> cdb;
    SimDataDirection hostDirection = SimDataDirection::none;
    uint32_t hostBytes = 0;
    uint32_t timeoutMs = 0;
    // Decoded task file (command and extension kinds).
    SimAtaTaskFile taskFile;
    bool extended = false; // the CDB carried 48-bit registers
    uint8_t protocol = 0;  // SimSatProtocol the bridge ran the command with
    SimAtaTransfer transfer = SimAtaTransfer::none;
    uint32_t transferBytes = 0; // the length the CDB (or the host, where the CDB has none) gave
    uint8_t multipleCount = 0;
    bool identifyFlag = false; // Cypress byte 2 bit 7
    bool reachedDevice = false;
    const char* refusal = ""; // why the bridge answered itself
    SimAtaOutputs outputs;
    uint8_t status = 0;          // SCSI status
    std::vector<uint8_t> dataIn; // what went back (the read-back's register block)
    std::string text() const;
};

class SimLegacyBridge : public SimScsiDisk
{
  public:
    SimLegacyBridge(const SimScsiDiskConfig& scsi, const SimAtaDriveConfig& ata, const SimLegacyBridgeConfig& bridge);

    void execute(SimScsiCommand& command) override;
    void reset(int kind) override;

    SimAtaDevice& ata() { return ata_; }
    SimLegacyBridgeConfig& config() { return bridgeConfig_; }
    bool pass_Through_Enabled() const;
    // Every vendor CDB received, in order.
    std::vector<SimLegacyBridgeRecord> records() const;
    // Only the task files (Kind::command).
    std::vector<SimLegacyBridgeRecord> commands() const;
    void clear_Records();

  private:
    struct Decoded
    {
        bool ok = false;
        const char* refusal = "";
        uint16_t refusalByte = 0;
        SimAtaTaskFile taskFile;
        bool extended = false;
        bool hasProtocol = false; // the CDB names the protocol itself
        uint8_t protocol = 0;
        bool hasDirection = false; // the CDB names the data direction itself
        SimAtaTransfer transfer = SimAtaTransfer::none;
        bool hasLength = false; // the CDB names the transfer length itself
        uint32_t transferBytes = 0;
        uint8_t multipleCount = 0;
        bool identifyFlag = false;
    };
    bool handle_Vendor_Cdb(SimScsiCommand& command);
    bool decode_Cypress(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    bool decode_Prolific(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    bool decode_Ti(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    bool decode_Nec(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    bool decode_Qmb(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    bool decode_Csmi(const std::vector<uint8_t>& cdb, SimLegacyBridgeRecord::Kind& kind, Decoded& out);
    void run_Task_File(SimScsiCommand& command, SimLegacyBridgeRecord& record, const Decoded& decoded);
    void read_Back(SimScsiCommand& command, SimLegacyBridgeRecord& record);
    void refuse(SimScsiCommand& command, SimLegacyBridgeRecord& record, const char* why, const SimSenseSpec& sense);
    void keep(const SimLegacyBridgeRecord& record);

    SimLegacyBridgeConfig bridgeConfig_;
    SimAtaDevice ata_;
    mutable std::mutex mutex_;
    std::vector<SimLegacyBridgeRecord> records_;
    SimAtaOutputs lastOutputs_;
    bool lastExtended_ = false;
    bool haveLast_ = false;
    bool enabled_ = false;
    // Prolific: the extension CDB's registers, waiting for their main CDB.
    bool extensionPending_ = false;
    SimAtaTaskFile extension_;
};

// What sim_Add_Usb_Legacy_Bridge builds.
struct SimUsbLegacyDrive
{
    SimScsiDevice& device; // nodes, SG driver, SCSI-level faults()
    SimLegacyBridge& bridge;
    SimAtaDevice& ata;
};

// The SCSI side of a bridge over a drive of this identity (a USB disk's INQUIRY and capacity).
SimScsiDiskConfig sim_Legacy_Bridge_Scsi_Config(const SimAtaDriveConfig& ata);

// A USB mass-storage device whose bridge is a legacy one, with its USB folders in sysfs.
SimUsbLegacyDrive sim_Add_Usb_Legacy_Bridge(SimMachine& machine, const SimNodes& nodes,
                                            const SimLegacyBridgeConfig& bridge,
                                            const SimAtaDriveConfig& drive = sim_Ata_Drive_Config(),
                                            const SimUsbDevice& usb = SimUsbDevice());
