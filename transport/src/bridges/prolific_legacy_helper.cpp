// Prolific legacy ATA pass-through: CDB D8h with the low registers (after an extension D8h CDB
// with the upper ones for a 48-bit command), read-back D7h.
#include "bridges/prolific_legacy_helper.h"

#include "bit_manip.h"
#include "bridges/legacy_bridge_exchange.h"

#include <cstring>

namespace
{
constexpr uint8_t PROLIFIC_OPCODE = 0xD8;
constexpr uint8_t PROLIFIC_READ_REGISTERS_OPCODE = 0xD7;
constexpr uint8_t PROLIFIC_MAIN_IN_OR_NONE = 0x15;
constexpr uint8_t PROLIFIC_MAIN_OUT = 0x05;
constexpr uint8_t PROLIFIC_EXTENSION_IN_OR_NONE = 0x10;
constexpr uint8_t PROLIFIC_EXTENSION_OUT = 0x00;
// The bridge's key, in every Prolific ATA CDB.
constexpr uint8_t PROLIFIC_KEY_0 = 0x06;
constexpr uint8_t PROLIFIC_KEY_1 = 0x7B;

// Fits the builder to the callback type of the shared exchange. The length covers the main CDB
// only; hasExtension is what tells the exchange that a second CDB goes out first.
eReturnValues build_Prolific_Cdbs(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs)
{
    cdbs->mainLength = PROLIFIC_LEGACY_CDB_LENGTH;
    return build_Prolific_Legacy_Passthrough_CDBs(cdbs->main, cdbs->extension, &cdbs->hasExtension, rec);
}
} // namespace

eReturnValues build_Prolific_Legacy_Passthrough_CDBs(uint8_t* mainCdb, uint8_t* extensionCdb, bool* extensionNeeded,
                                                     const ataCommandRecord* ataCommandOptions)
{
    if (mainCdb == nullptr || extensionCdb == nullptr || extensionNeeded == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    *extensionNeeded = false;
    // The flag is already cleared here, so a refused direction can't leave a stale true behind.
    // The range test depends on the order of the direction enum's values.
    if (ataCommandOptions->direction > XFER_DATA_OUT || ataCommandOptions->direction < XFER_NO_DATA)
    {
        return NOT_SUPPORTED;
    }
    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    const bool out = ataCommandOptions->direction == XFER_DATA_OUT;
    // Both buffers are cleared even for a 28-bit command, so each needs room for 16 bytes. Byte 2
    // is not set later and stays zero in both.
    std::memset(mainCdb, 0, PROLIFIC_LEGACY_CDB_LENGTH);
    std::memset(extensionCdb, 0, PROLIFIC_LEGACY_CDB_LENGTH);

    mainCdb[0] = PROLIFIC_OPCODE;
    // A command without data shares the data-in code; only a write gets the other one.
    mainCdb[1] = out ? PROLIFIC_MAIN_OUT : PROLIFIC_MAIN_IN_OR_NONE;
    mainCdb[3] = tf.feature;
    mainCdb[4] = PROLIFIC_KEY_0;
    mainCdb[5] = PROLIFIC_KEY_1;
    // The size is in bytes, not sectors, with the high byte first: 4096 bytes (0x1000) become 00
    // 00 10 00 in bytes 6 to 9.
    put_Be32(&mainCdb[6], ataCommandOptions->dataSize);
    mainCdb[10] = tf.count;
    mainCdb[11] = tf.lbaLow;
    mainCdb[12] = tf.lbaMid;
    mainCdb[13] = tf.lbaHigh;
    mainCdb[14] = tf.deviceHead;
    mainCdb[15] = tf.command;

    // The extension repeats the main CDB's layout with the upper registers in the same positions.
    // For LBA 0x123456789ABC, bytes 11 to 13 hold BC 9A 78 in the main CDB and 56 34 12 here.
    // Size, device and command are the same in both.
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT)
    {
        *extensionNeeded = true;
        extensionCdb[0] = PROLIFIC_OPCODE;
        extensionCdb[1] = out ? PROLIFIC_EXTENSION_OUT : PROLIFIC_EXTENSION_IN_OR_NONE;
        extensionCdb[3] = tf.featureExt;
        extensionCdb[4] = PROLIFIC_KEY_0;
        extensionCdb[5] = PROLIFIC_KEY_1;
        put_Be32(&extensionCdb[6], ataCommandOptions->dataSize);
        extensionCdb[10] = tf.countExt;
        extensionCdb[11] = tf.lbaLowExt;
        extensionCdb[12] = tf.lbaMidExt;
        extensionCdb[13] = tf.lbaHighExt;
        extensionCdb[14] = tf.deviceHead;
        extensionCdb[15] = tf.command;
    }
    return SUCCESS;
}

eReturnValues get_RTFRs_From_Prolific_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                             eReturnValues commandResult)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The key sits in bytes 4 and 5, as in the command CDBs, and here these are the last two of
    // the six bytes.
    uint8_t cdb[PROLIFIC_LEGACY_RTFR_CDB_LENGTH] = {
        PROLIFIC_READ_REGISTERS_OPCODE, 0, 0, 0, PROLIFIC_KEY_0, PROLIFIC_KEY_1};
    uint8_t response[PROLIFIC_LEGACY_RTFR_LENGTH] = {};
    const eReturnValues ret =
        read_Legacy_Bridge_Registers(device, commandResult, cdb, sizeof(cdb), response, sizeof(response));
    // On any other result the record's returned registers stay as they were. After status and
    // error, each lower register is followed by its upper one. Only the first 11 of the 16 bytes
    // are used.
    if (ret == SUCCESS)
    {
        ataReturnedRegisters& rtfr = ataCommandOptions->returnedRegisters;
        rtfr.status = response[0];
        rtfr.error = response[1];
        rtfr.count = response[2];
        rtfr.countExt = response[3];
        rtfr.lbaLow = response[4];
        rtfr.lbaLowExt = response[5];
        rtfr.lbaMid = response[6];
        rtfr.lbaMidExt = response[7];
        rtfr.lbaHigh = response[8];
        rtfr.lbaHighExt = response[9];
        rtfr.device = response[10];
    }
    return ret;
}

eReturnValues send_Prolific_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    // The exchange calls the builder first and the read-back after the command, so the registers
    // it judges come from the D7h answer.
    return run_Legacy_Bridge_Command(device, ataCommandOptions, build_Prolific_Cdbs, get_RTFRs_From_Prolific_Legacy);
}
