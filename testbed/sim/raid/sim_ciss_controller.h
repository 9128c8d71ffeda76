#pragma once
// A simulated CISS RAID controller (hpsa, smartpqi) behind its SCSI generic node. It answers the
// CCISS ioctls: CCISS_GETPCIINFO, and CCISS_PASSTHRU / CCISS_BIG_PASSTHRU carrying either a CISS
// command to the controller itself (8-byte LUN address all zero: REPORT PHYSICAL LUNS, C3h) or a
// SCSI command to one of its physical drives, chosen by the drive's 8-byte LUN address. Every
// passthrough block is decoded into a record so that tests check what the library sent.
//
//   ScopedSimMachine sim;
//   SimCissController& hpsa = add_Sim_Ciss_Controller(sim.machine(), SimCissControllerConfig());
//   hpsa.add_Physical_Drive(sim_Ciss_Lun_Address(0), sim_Sas_Disk_Config());
#include "sim_device.h"
#include "sim_scsi_disk.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimMachine;

using SimCissLunAddress = std::array<uint8_t, 8>;

// An 8-byte physical LUN address for a drive at `target` (distinct per target, never zero).
SimCissLunAddress sim_Ciss_Lun_Address(uint8_t target);

// One passthrough block as the controller received it and what it answered.
struct SimCissRecord
{
    unsigned long request = 0; // CCISS_PASSTHRU or CCISS_BIG_PASSTHRU
    SimCissLunAddress lun = {};
    uint8_t cdbLength = 0;
    std::vector<uint8_t> cdb; // cdbLength bytes
    uint8_t type = 0;         // request type (0 command)
    uint8_t attribute = 0;    // 4 simple
    uint8_t direction = 0;    // 0 none, 1 write, 2 read
    uint16_t timeoutSeconds = 0;
    uint32_t bufSize = 0;
    uint32_t mallocSize = 0; // big form only
    bool bufPresent = false;
    // Answer.
    int result = 0;
    int error = 0;
    uint16_t commandStatus = 0;
    uint8_t scsiStatus = 0;
    std::vector<uint8_t> sense; // SenseInfo as returned (SenseLen bytes)
};

struct SimCissControllerConfig
{
    std::string node = "sg5";    // /dev/<node>
    std::string driver = "hpsa"; // or "smartpqi"
    std::string pciPath = "pci0000:00/0000:00:02.0/0000:03:00.0";
    unsigned host = 0;
    uint8_t reportFormatFlag = 0; // byte 4 of the physical LUN list (non-zero: extended)
};

class SimCissController : public SimDevice
{
  public:
    explicit SimCissController(const SimCissControllerConfig& config);

    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;

    // A drive behind the controller; the list order is the order of REPORT PHYSICAL LUNS.
    SimScsiDisk& add_Physical_Drive(const SimCissLunAddress& lun, const SimScsiDiskConfig& disk);

    // Scripted behaviour.
    void fail_Passthrough(int errnoValue) { passthroughErrno_ = errnoValue; } // 0: stop failing
    // The next passthroughs answer this command status (and SCSI status for target status)
    // instead of running the command; a negative value stops it.
    void force_Command_Status(int commandStatus, uint8_t scsiStatus = 0)
    {
        forcedStatus_ = commandStatus;
        forcedScsiStatus_ = scsiStatus;
    }
    void set_Report_Format_Flag(uint8_t flag) { config_.reportFormatFlag = flag; }

    std::vector<SimCissRecord> records() const;
    unsigned pci_Info_Requests() const { return pciInfoRequests_; }
    // Commands each drive executed (by list position).
    std::vector<std::vector<uint8_t>> drive_Cdbs(size_t drive) const;

  private:
    struct Drive
    {
        SimCissLunAddress lun;
        std::unique_ptr<SimScsiDisk> disk;
        std::vector<std::vector<uint8_t>> cdbs;
    };
    void run(SimCissRecord& record, uint8_t* buffer, uint32_t* residual);
    void answer_Controller(SimCissRecord& record, uint8_t* buffer, uint32_t* residual);

    mutable std::mutex mutex_;
    SimCissControllerConfig config_;
    std::vector<Drive> drives_;
    std::vector<SimCissRecord> records_;
    int passthroughErrno_ = 0;
    int forcedStatus_ = -1;
    uint8_t forcedScsiStatus_ = 0;
    unsigned pciInfoRequests_ = 0;
};

// Adds the controller: its PCI function with the driver, the controller's own SCSI device (a
// storage array controller, peripheral type 0Ch) with its sg node and scsi_host, and the node.
SimCissController& add_Sim_Ciss_Controller(SimMachine& machine, const SimCissControllerConfig& config);
