// TI legacy ATA pass-through: CDB 3Ch with the 28-bit task file; no register read-back.
#include "bridges/ti_legacy_helper.h"

#include <cstring>

#include "bridges/legacy_bridge_exchange.h"

namespace
{
constexpr uint8_t TI_OPCODE = 0x3C;
constexpr uint8_t TI_ATA_COMMAND = 0x08;
constexpr uint8_t TI_PIO_FLAG = 0x80;

// Adapter in the form the shared exchange expects: it sets the length of the main CDB and passes
// the builder's result on unchanged.
eReturnValues build_TI_Cdbs(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs)
{
    cdbs->mainLength = TI_LEGACY_CDB_LENGTH;
    return build_TI_Legacy_CDB(cdbs->main, rec);
}
} // namespace

eReturnValues build_TI_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions)
{
    if (cdb == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Each register has a single byte in this CDB, so the second set of values of a 48-bit command
    // has no place. The refusal comes before the memset, so the caller's buffer stays untouched.
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT)
    {
        return NOT_SUPPORTED;
    }
    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    std::memset(cdb, 0, TI_LEGACY_CDB_LENGTH);
    cdb[0] = TI_OPCODE;
    cdb[1] = TI_ATA_COMMAND;
    // Byte 1 becomes 88h for PIO (08h | 80h) and stays 08h for every other protocol.
    if (ataCommandOptions->protocol == ATA_PROTOCOL_PIO)
    {
        cdb[1] |= TI_PIO_FLAG;
    }
    // Byte 2 and bytes 10 to 15 keep the zero from the memset.
    cdb[3] = tf.deviceHead;
    cdb[4] = tf.lbaHigh;
    cdb[5] = tf.lbaMid;
    cdb[6] = tf.feature;
    cdb[7] = tf.count;
    cdb[8] = tf.lbaLow;
    cdb[9] = tf.command;
    return SUCCESS;
}

eReturnValues send_TI_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT)
    {
        return NOT_SUPPORTED;
    }
    return run_Legacy_Bridge_Command_Without_Read_Back(device, ataCommandOptions, build_TI_Cdbs);
}
