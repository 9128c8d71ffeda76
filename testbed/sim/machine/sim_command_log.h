#pragma once
// The record of every ioctl the simulated machine received, in order, decoded, so that tests assert
// what the library sent (CDB bytes, direction, lengths, time-out) and print it when they fail.
#include "sim_nvme_record.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct SimCommandRecord
{
    std::string node;          // the machine path the descriptor was opened on, e.g. "/dev/sg0"
    unsigned long request = 0; // SG_IO, SG_GET_SCSI_ID, SG_SCSI_RESET, BLKRRPART, ...
    long argument = 0;         // the int argument of requests that take one (SG_SCSI_RESET)
    // SG_IO only.
    char headerKind = 0; // 'S' (sg v3 header) or 'Q' (sg v4 header through bsg)
    std::vector<uint8_t> cdb;
    int direction = 0; // SG_DXFER_* as sent (v4: derived from the two lengths)
    uint32_t dxferLen = 0;
    uint32_t timeoutMs = 0;
    uint32_t maxSenseLen = 0; // mx_sb_len (v4: max_response_len)
    std::vector<uint8_t> dataOut;
    // NVMe ioctls (dxferLen, timeoutMs and dataOut hold the command's data length, time-out, data).
    SimNvmeRecord nvme;
    // Outcome.
    int result = 0;     // the ioctl's return value
    int error = 0;      // errno when result is -1
    uint8_t status = 0; // SCSI status byte
    uint8_t hostStatus = 0;
    uint8_t driverStatus = 0;
    std::vector<uint8_t> sense; // the sense bytes given back to the host
    uint32_t durationMs = 0;

    bool is_Sg_Io() const;
    uint8_t opcode() const { return cdb.empty() ? 0 : cdb[0]; }
    // One line, e.g. "/dev/sg0 SG_IO READ (10) [28 00 ...] from-device 4096 B, 15000 ms, sense 252 -> GOOD".
    std::string text() const;
};

class SimCommandLog
{
  public:
    void add(const SimCommandRecord& record);
    std::vector<SimCommandRecord> all() const;
    // The SG_IO records only (optionally of one node).
    std::vector<SimCommandRecord> sg_Io(const std::string& node = std::string()) const;
    // CDBs of the SG_IO records, in order (optionally of one node).
    std::vector<std::vector<uint8_t>> cdbs(const std::string& node = std::string()) const;
    SimCommandRecord last() const;
    size_t size() const;
    void clear();
    // Every record, one per line, for failure messages.
    std::string text() const;

  private:
    mutable std::mutex mutex_;
    std::vector<SimCommandRecord> records_;
};

// Readable names used in the decoded text.
const char* sim_Scsi_Opcode_Name(const std::vector<uint8_t>& cdb);
const char* sim_Ioctl_Name(unsigned long request);
