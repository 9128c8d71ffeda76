#pragma once
// One SCSI command as it reaches a simulated logical unit, independent of the Linux header that
// carried it (sg v3 through /dev/sgN and the block node, sg v4 through bsg), and the unit's answer.
#include "sim_sense.h"

#include <cstdint>
#include <string>
#include <vector>

enum class SimDataDirection
{
    none,
    toDevice,
    fromDevice,
    // SG_DXFER_TO_FROM_DEV and SG_DXFER_UNKNOWN: the host buffer is offered both ways.
    both,
};

struct SimScsiCommand
{
    // What the host sent.
    std::vector<uint8_t> cdb;
    SimDataDirection direction = SimDataDirection::none;
    std::vector<uint8_t> dataOut; // the bytes the host offered to the device
    uint32_t dataInCapacity = 0;  // room the host offered for data-in
    uint32_t timeoutMs = 0;       // as sent; 0 means the kernel's default
    // What the device answers.
    uint8_t status = SimStatus::GOOD;
    std::vector<uint8_t> sense;
    std::vector<uint8_t> dataIn; // may be longer than dataInCapacity; the transport cuts it
    uint32_t dataOutUsed = 0;    // bytes of dataOut the device took
    uint8_t hostStatus = 0;      // DID_* (set by the adapter, e.g. a data-out shortfall)
    uint8_t driverStatus = 0;
    uint32_t busyMs = 0; // time the command takes inside the device

    uint8_t opcode() const { return cdb.empty() ? 0 : cdb[0]; }
};

// Linux host status values that the simulated adapters use.
namespace SimHostStatus
{
constexpr uint8_t DID_OK = 0x00;
constexpr uint8_t DID_NO_CONNECT = 0x01;
constexpr uint8_t DID_BUS_BUSY = 0x02;
constexpr uint8_t DID_TIME_OUT = 0x03;
constexpr uint8_t DID_BAD_TARGET = 0x04;
constexpr uint8_t DID_ABORT = 0x05;
constexpr uint8_t DID_ERROR = 0x07;
constexpr uint8_t DID_RESET = 0x08;
} // namespace SimHostStatus

// The logical unit behind a SCSI device node: the one object that answers CDBs. A SCSI disk is one;
// later a SAT layer over a simulated ATA drive, or a USB bridge, is another.
class SimScsiLogicalUnit
{
  public:
    virtual ~SimScsiLogicalUnit() = default;
    // Answers one command: reads cdb and dataOut, fills status, sense, dataIn, dataOutUsed, busyMs.
    virtual void execute(SimScsiCommand& command) = 0;
    // Sense in descriptor format (control mode page D_SENSE); used for scripted sense data.
    virtual bool descriptor_Sense() const = 0;
    // Standard INQUIRY data as the kernel keeps it in sysfs ("inquiry") when it scans the unit.
    virtual std::vector<uint8_t> standard_Inquiry() const = 0;
    // A reset of the given SG_SCSI_RESET kind (1 device, 2 bus, 3 host, 4 target) reached the unit.
    virtual void reset(int /*kind*/) {}
};
