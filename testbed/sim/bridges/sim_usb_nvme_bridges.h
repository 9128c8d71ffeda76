#pragma once
// USB-to-NVMe bridges in front of a simulated NVMe controller: each takes the NVMe submission
// entry, the data and the completion in its own vendor CDBs, as the JMicron (A1h), ASMedia
// (EAh/EBh 5Ah packets, and the basic E6h command) and Realtek (E4h/E5h) chips do. The decoding is
// the sim's own reading of the byte layouts; every other SCSI command goes to the SCSI disk model.
//
//   SimUsbNvmeBridgeConfig cfg;
//   cfg.family = SimUsbNvmeBridgeFamily::realtek;
//   SimUsbNvmeDrive drive = sim_Add_Usb_Nvme_Bridge(sim.machine(), SimNodes(), cfg);
//   ... nvme_Identify_Ctrl through /dev/sg0 with passthrough type 103 ...
//   EXPECT_EQ(0x06u, drive.bridge.nvme_Commands().front().cdw[0] & 0xFF);
#include "sim_machine.h"
#include "sim_nvme_controller.h"
#include "sim_scsi_disk.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

enum class SimUsbNvmeBridgeFamily
{
    jmicron,      // A1h: 512-byte "NVME" command block, data phase, 512-byte completion block
    asmedia,      // EAh/EBh 5Ah: 64-byte command block (80h), data (81h), 16-byte completion (82h)
    asmediaBasic, // E6h: Identify and Get Log Page only, no completion
    realtek,      // E5h/E4h: 64-byte submission entry (F7h), data (F8h), 16-byte completion (F9h)
};

struct SimUsbNvmeBridgeConfig
{
    SimUsbNvmeBridgeFamily family = SimUsbNvmeBridgeFamily::jmicron;
    // JMicron: the completion block comes back without its "NVME" signature.
    bool badCompletionSignature = false;
    // ASMedia: the completion says none is available (FFh FFh in bytes 14-15).
    bool withholdCompletion = false;
    // What the bridge answers to the SCSI commands it does not take itself (INQUIRY, ...).
    SimScsiDiskConfig scsi = sim_Usb_Disk_Config();
};

// One vendor CDB the bridge received and what it made of it.
struct SimUsbNvmeBridgeRecord
{
    std::vector<uint8_t> cdb;
    SimDataDirection hostDirection = SimDataDirection::none;
    uint32_t hostBytes = 0; // data-out bytes offered, or data-in room
    uint32_t timeoutMs = 0;
    std::vector<uint8_t> dataOut;
    std::string action;       // "command block", "data", "completion", "MCU reset", "relink 1", ...
    const char* refusal = ""; // why the bridge refused the CDB ("" when it took it)
};

// One NVMe command as it reached the controller, with the controller's answer.
struct SimUsbNvmeBridgedCommand
{
    bool admin = true;
    uint32_t cdw[16] = {};
    uint32_t dataLength = 0;
    std::vector<uint8_t> dataOut;
    uint16_t status = 0;
    uint32_t dw0 = 0;
};

class SimUsbNvmeBridge : public SimScsiDisk
{
  public:
    SimUsbNvmeBridge(const SimScsiDiskConfig& scsi, const SimNvmeControllerConfig& nvme,
                     const SimUsbNvmeBridgeConfig& bridge);

    void execute(SimScsiCommand& command) override;

    SimNvmeController& controller() { return controller_; }
    SimUsbNvmeBridgeConfig& config() { return bridgeConfig_; }
    std::vector<SimUsbNvmeBridgeRecord> records() const;
    std::vector<SimUsbNvmeBridgedCommand> nvme_Commands() const;
    void clear_Records();

  private:
    bool handle_JMicron(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record);
    bool handle_ASMedia(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record);
    bool handle_ASMedia_Basic(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record);
    bool handle_Realtek(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record);
    // Takes the submission entry of the next command.
    void accept_Entry(const uint32_t (&cdw)[16], bool admin, SimUsbNvmeBridgeRecord& record);
    // The data phase: checks the host's side against the CDB's and runs the pending command.
    void run_Pending(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record, SimDataDirection cdbDirection,
                     uint32_t cdbLength);
    bool expect_Host(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record, SimDataDirection direction,
                     uint32_t bytes);
    void refuse(SimScsiCommand& command, SimUsbNvmeBridgeRecord& record, const char* why, uint16_t cdbByte);
    void keep(const SimUsbNvmeBridgeRecord& record);

    SimUsbNvmeBridgeConfig bridgeConfig_;
    SimNvmeController controller_;
    mutable std::mutex mutex_;
    std::vector<SimUsbNvmeBridgeRecord> records_;
    std::vector<SimUsbNvmeBridgedCommand> commands_;
    bool pending_ = false;
    SimNvmeCommand pendingCommand_;
    bool haveCompletion_ = false;
    uint32_t completion_[4] = {};
};

// What sim_Add_Usb_Nvme_Bridge builds.
struct SimUsbNvmeDrive
{
    SimScsiDevice& device; // nodes, SG driver, SCSI-level faults()
    SimUsbNvmeBridge& bridge;
    SimNvmeController& nvme;
};

// A USB mass-storage device whose bridge wraps an NVMe drive, with its USB folders in sysfs.
SimUsbNvmeDrive sim_Add_Usb_Nvme_Bridge(SimMachine& machine, const SimNodes& nodes,
                                        const SimUsbNvmeBridgeConfig& bridge,
                                        const SimNvmeControllerConfig& nvme = sim_Nvme_Controller_Config(),
                                        const SimUsbDevice& usb = SimUsbDevice());
