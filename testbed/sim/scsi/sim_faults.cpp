/*
 * Builds the rules that script a simulated device's failures. The static functions turn CDB
 * conditions into predicates through when(), and the chained setters record an answer that the
 * device reads back after taking the rule. Setters that give a status or sense raise answers_,
 * which makes the device skip its logical unit.
 */
#include "sim_faults.h"

#include <algorithm>
#include <scsi/sg.h>
#include <utility>

SimFault SimFault::on_Opcode(uint8_t opcode)
{
    // Requests other than SG_IO carry a null CDB pointer and so never match here.
    return when(
        [opcode](const SimFaultView& view) { return view.cdb && !view.cdb->empty() && (*view.cdb)[0] == opcode; });
}

SimFault SimFault::on_Opcodes(std::vector<uint8_t> opcodes)
{
    return when([opcodes](const SimFaultView& view) {
        return view.cdb && !view.cdb->empty() &&
               std::find(opcodes.begin(), opcodes.end(), (*view.cdb)[0]) != opcodes.end();
    });
}

SimFault SimFault::on_Service_Action(uint8_t opcode, uint16_t serviceAction)
{
    return when([opcode, serviceAction](const SimFaultView& view) {
        if (!view.cdb || view.cdb->size() < 2 || (*view.cdb)[0] != opcode)
            return false;
        const std::vector<uint8_t>& cdb = *view.cdb;
        // Bytes 8 and 9 hold a big-endian value: 00 0B gives 0x000B. A CDB under 10 bytes does not
        // match.
        if (opcode == 0x7F)
            return cdb.size() >= 10 && ((cdb[8] << 8) | cdb[9]) == serviceAction;
        return (cdb[1] & 0x1F) == serviceAction;
    });
}

SimFault SimFault::on_Any_Command()
{
    return when([](const SimFaultView& view) { return view.cdb != nullptr; });
}

SimFault SimFault::refuse_Read_Write_Size(int cdbSize)
{
    std::vector<uint8_t> opcodes;
    switch (cdbSize)
    {
    case 6:
        opcodes = {0x08, 0x0A};
        break;
    case 10:
        opcodes = {0x28, 0x2A};
        break;
    case 12:
        opcodes = {0xA8, 0xAA};
        break;
    case 16:
        opcodes = {0x88, 0x8A};
        break;
    default:
        break;
    }
    // For any other size the list is still empty, so the rule matches no command.
    SimFault rule = on_Opcodes(opcodes);
    rule.invalid_Opcode();
    return rule;
}

SimFault& SimFault::check_Condition(uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    answers_ = true;
    scsiStatus_ = SimStatus::CHECK_CONDITION;
    hasSense_ = true;
    sense_.senseKey = senseKey;
    sense_.asc = asc;
    sense_.ascq = ascq;
    return *this;
}

SimFault& SimFault::information(uint64_t value)
{
    // Changes sense_ alone; without check_Condition() no sense is sent.
    sense_.with_Information(value);
    return *this;
}

SimFault& SimFault::field_Pointer(bool commandData, uint16_t byte, int bit)
{
    // Only the three pointer bytes are copied, so the key and codes from check_Condition() survive
    // in either call order.
    SimSenseSpec pointer = SimSenseSpec::field_Pointer(0, 0, 0, commandData, byte, bit);
    sense_.senseKeySpecificValid = true;
    std::copy(pointer.senseKeySpecific, pointer.senseKeySpecific + 3, sense_.senseKeySpecific);
    return *this;
}

SimFault& SimFault::raw_Sense(std::vector<uint8_t> sense)
{
    answers_ = true;
    scsiStatus_ = SimStatus::CHECK_CONDITION;
    hasSense_ = true;
    rawSense_ = std::move(sense);
    return *this;
}

SimFault& SimFault::status(uint8_t scsiStatus)
{
    answers_ = true;
    scsiStatus_ = scsiStatus;
    // Drops the sense of an earlier check_Condition() or raw_Sense().
    hasSense_ = false;
    return *this;
}

SimFault& SimFault::host_Status(uint8_t hostStatus)
{
    answers_ = true;
    hostStatus_ = hostStatus;
    return *this;
}

SimFault& SimFault::driver_Status(uint8_t driverStatus)
{
    answers_ = true;
    driverStatus_ = driverStatus;
    return *this;
}

std::vector<uint8_t> SimFault::sense_Data(bool descriptorFormat) const
{
    if (!hasSense_)
        return {};
    // Raw bytes win over sense_ and ignore descriptorFormat.
    if (!rawSense_.empty())
        return rawSense_;
    return build_Sense_Data(sense_, descriptorFormat);
}

