// Cypress legacy ATA pass-through: CDB 24h 24h with the 28-bit task file, read-back 24h 24h 01h.
#include "bridges/cypress_legacy_helper.h"

#include <cstring>

#include "ata_names.h"
#include "bridges/legacy_bridge_exchange.h"

namespace
{
// Carries 28-bit ATA commands in one vendor CDB and fetches the resulting registers with a second
// one. The sender only hands a builder and a reader to the shared legacy exchange, which builds
// and sends the command, calls the reader straight afterwards and judges the outcome by the status
// register it stored. The reader therefore has to run before any other command reaches the bridge.
constexpr uint8_t CYPRESS_OPCODE = 0x24;
constexpr uint8_t CYPRESS_ATA_COMMAND = 0x24;
constexpr uint8_t CYPRESS_READ_REGISTERS = 0x01;
constexpr uint8_t CYPRESS_IDENTIFY_FLAG = 0x80; // the bridge must expect one identify block
constexpr uint8_t CYPRESS_DMA_FLAG = 0x40;
constexpr uint8_t CYPRESS_REGISTER_SELECT = 0xFF; // every register below is written

bool is_Identify_Command(uint8_t command)
{
    return command == ATA_IDENTIFY_DEVICE || command == ATA_IDENTIFY_DMA || command == ATA_IDENTIFY_PACKET_DEVICE;
}

eReturnValues build_Cypress_Cdbs(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs)
{
    // The exchange zeroes the structure beforehand, so hasExtension stays false and just the main
    // CDB is sent.
    cdbs->mainLength = CYPRESS_LEGACY_CDB_LENGTH;
    return build_Cypress_Legacy_CDB(cdbs->main, rec);
}
} // namespace

eReturnValues build_Cypress_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions)
{
    if (cdb == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Refused before the buffer is touched, so the caller's CDB is unchanged on this path and on a
    // null argument.
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT)
    {
        return NOT_SUPPORTED;
    }
    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    std::memset(cdb, 0, CYPRESS_LEGACY_CDB_LENGTH);
    cdb[0] = CYPRESS_OPCODE;
    cdb[1] = CYPRESS_ATA_COMMAND;
    // The two flags are independent: an identify command by PIO gives 80h in byte 2, one by DMA
    // gives C0h, and a plain DMA read gives 40h.
    if (is_Identify_Command(tf.command))
    {
        cdb[2] |= CYPRESS_IDENTIFY_FLAG;
    }
    if (ataCommandOptions->protocol == ATA_PROTOCOL_DMA || ataCommandOptions->protocol == ATA_PROTOCOL_UDMA)
    {
        cdb[2] |= CYPRESS_DMA_FLAG;
    }
    cdb[3] = CYPRESS_REGISTER_SELECT;
    cdb[4] = ataCommandOptions->multipleCount;
    cdb[5] = tf.reserved;
    cdb[6] = tf.feature;
    cdb[7] = tf.count;
    cdb[8] = tf.lbaLow;
    cdb[9] = tf.lbaMid;
    cdb[10] = tf.lbaHigh;
    cdb[11] = tf.deviceHead;
    cdb[12] = tf.command;
    return SUCCESS;
}

eReturnValues get_RTFRs_From_Cypress_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                            eReturnValues commandResult)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[CYPRESS_LEGACY_CDB_LENGTH] = {CYPRESS_OPCODE, CYPRESS_ATA_COMMAND, CYPRESS_READ_REGISTERS};
    uint8_t response[CYPRESS_LEGACY_RTFR_LENGTH] = {};
    const eReturnValues ret =
        read_Legacy_Bridge_Registers(device, commandResult, cdb, sizeof(cdb), response, sizeof(response));
    // On failure the record keeps the zeroed registers the exchange gave it, so no stale status
    // can be mistaken for this command's. Byte 0 of the response is not used.
    if (ret == SUCCESS)
    {
        ataReturnedRegisters& rtfr = ataCommandOptions->returnedRegisters;
        rtfr.error = response[1];
        rtfr.count = response[2];
        rtfr.lbaLow = response[3];
        rtfr.lbaMid = response[4];
        rtfr.lbaHigh = response[5];
        rtfr.device = response[6];
        rtfr.status = response[7];
    }
    return ret;
}

eReturnValues send_Cypress_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    return run_Legacy_Bridge_Command(device, ataCommandOptions, build_Cypress_Cdbs, get_RTFRs_From_Cypress_Legacy);
}
