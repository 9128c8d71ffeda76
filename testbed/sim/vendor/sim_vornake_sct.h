#pragma once
// The vendor SCT action codes of the maker's Orvik drives, behind the SCT command transport of a
// simulated ATA device (ACS-4 SCT: key page to log E0h, data from log E1h, status from log E0h):
//   C220h/0000h  panic-log count: one block, byte 4 not 0 when the count is valid, byte 8 the count
//   C220h/0001h  panic-log dump of the log in key byte 4: blocks with 504 data bytes from byte 8,
//                byte 4 not 0 on the last block
//   C000h/0000h  the diagnostic information page (512 bytes)
//   C202h/0000h  the diagnostic identify page; bytes 464-471 the physical capacity in 512-byte
//                sectors (little-endian)
// While a command runs (busyMs on the installed clock) the SCT status shows device state 5 (an SCT
// command executing in the background) and, when runningStatus, extended status FFFFh; its data
// can be read meanwhile.
//
//   auto orvik = std::make_shared<SimVornakeSct>(sim_Vornake_Orvik_Sct_Config());
//   config.vornakeSct = orvik;
#include <cstdint>
#include <vector>

struct SimVornakeSctConfig
{
    std::vector<std::vector<uint8_t>> panicLogs; // the data of each stored panic log
    bool panicCountValid = true;
    std::vector<uint8_t> diagnosticInformation; // the C000h page (512 bytes)
    std::vector<uint8_t> diagnosticIdentify;    // the C202h page; bytes 464-471 set from below
    uint64_t physicalSectors = 0;
    uint32_t busyMs = 0;        // each command runs this long after its key page
    bool runningStatus = false; // FFFFh while it runs
    // The status names another command (a data table read) instead of the last vendor one.
    bool statusNamesOtherCommand = false;
    // The data read of this dump block (0 the first) is aborted; -1 none.
    int failDumpBlock = -1;
    // A dump ends with this SCT extended status (0000h none) when its last block is read.
    uint16_t dumpEndStatus = 0;
};

class SimVornakeSct
{
  public:
    explicit SimVornakeSct(const SimVornakeSctConfig& config) : config_(config) {}

    // A key page with a vendor action code; false with the extended status of the refusal.
    bool command(uint16_t action, uint16_t function, const uint8_t* key, uint16_t& extendedStatus);
    // The data of one E1h read; false when nothing waits for the host (the device aborts).
    bool data_In(std::vector<uint8_t>& out, uint32_t pages, uint16_t& extendedStatus);
    bool has_Data() const { return !pending_.empty(); }
    void forget() { pending_.clear(); }
    // Device state, extended status and command codes while a command runs.
    void put_Status(std::vector<uint8_t>& status) const;

    SimVornakeSctConfig& config() { return config_; }
    unsigned dump_Blocks_Read() const { return dumpBlocksRead_; }

  private:
    bool busy() const;

    SimVornakeSctConfig config_;
    std::vector<std::vector<uint8_t>> pending_; // blocks the next E1h reads return, in order
    bool dumping_ = false;
    unsigned dumpBlocksRead_ = 0;
    uint64_t busyUntilNs_ = 0;
};

// A 1 TiB (2^31 sectors) drive with two panic logs of 1200 and 504 bytes.
SimVornakeSctConfig sim_Vornake_Orvik_Sct_Config();
