#pragma once
// Scripted faults of a simulated SCSI device: rules matched against every ioctl in the order they
// were added; the first rule that matches and still has uses left acts. A rule is built in one
// expression, e.g.
//   device.faults().add(SimFault::on_Opcode(0x28).check_Condition(0x03, 0x11, 0x00).information(1234).once());
#include "sim_fault_rules.h"
#include "sim_sense.h"

#include <cstdint>
#include <string>
#include <vector>

// What a rule is matched against.
struct SimFaultView
{
    const std::string& node;         // machine path of the node, e.g. "/dev/sg0"
    unsigned long request;           // SG_IO, SG_GET_SCSI_ID, ...
    const std::vector<uint8_t>* cdb; // SG_IO only, else null
};

class SimFault : public SimIoctlFaultRule<SimFault, SimFaultView>
{
  public:
    // Matching.
    static SimFault on_Opcode(uint8_t opcode);
    static SimFault on_Opcodes(std::vector<uint8_t> opcodes);
    // Service action: bytes 8-9 for 7Fh (variable length) CDBs, byte 1 bits 4:0 otherwise.
    static SimFault on_Service_Action(uint8_t opcode, uint16_t serviceAction);
    static SimFault on_Any_Command(); // every SG_IO
    // The forms an old device refuses: READ and WRITE of the given CDB size (6, 10, 12 or 16),
    // answered ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE.
    static SimFault refuse_Read_Write_Size(int cdbSize);
    // Also on_Request(), when(), on_Node(), times(), once() (sim_fault_rules.h).

    // Actions (several may be combined).
    // CHECK CONDITION with sense in the format the unit uses now (D_SENSE).
    SimFault& check_Condition(uint8_t senseKey, uint8_t asc, uint8_t ascq);
    SimFault& information(uint64_t value);
    SimFault& field_Pointer(bool commandData, uint16_t byte, int bit = -1);
    SimFault& invalid_Opcode() { return check_Condition(0x05, 0x20, 0x00); }
    // CHECK CONDITION with these exact sense bytes.
    SimFault& raw_Sense(std::vector<uint8_t> sense);
    // A status byte with no sense data (e.g. BUSY 08h, or CHECK CONDITION without sense).
    SimFault& status(uint8_t scsiStatus);
    SimFault& host_Status(uint8_t hostStatus);
    SimFault& driver_Status(uint8_t driverStatus);
    // Also fail_Ioctl(errno) and take_Ms(ms): longer than the command's time-out (0 in the header:
    // the kernel's 60 s), the kernel aborts it (host status DID_TIME_OUT, no data) unless
    // completes_Late() says the device answered anyway.

    // Used by the device.
    bool matches(const SimFaultView& view) const { return node_And_Predicate_Match(view); }
    bool replaces_Answer() const { return answers_; }
    uint8_t scsi_Status() const { return scsiStatus_; }
    uint8_t host() const { return hostStatus_; }
    uint8_t driver() const { return driverStatus_; }
    // The sense bytes of this answer, for a unit that uses descriptor format or not.
    std::vector<uint8_t> sense_Data(bool descriptorFormat) const;

  private:
    bool answers_ = false;
    uint8_t scsiStatus_ = 0;
    bool hasSense_ = false;
    SimSenseSpec sense_;
    std::vector<uint8_t> rawSense_;
    uint8_t hostStatus_ = 0;
    uint8_t driverStatus_ = 0;
};

using SimFaultList = SimFaultRuleList<SimFault, SimFaultView>;
