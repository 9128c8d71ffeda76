// NEC legacy ATA pass-through: CDB F0h 41h with the task file and a protocol byte, read-back
// F1h 41h.
#include "bridges/nec_legacy_helper.h"

#include <cstring>

#include "bridges/legacy_bridge_exchange.h"

namespace
{
constexpr uint8_t NEC_OPCODE = 0xF0;
constexpr uint8_t NEC_READ_REGISTERS_OPCODE = 0xF1;
constexpr uint8_t NEC_ATA_COMMAND = 0x41;
constexpr uint8_t NEC_MULTIPLE_FLAG = 0x20;
constexpr uint8_t NEC_DATA_IN = 0x01;
constexpr uint8_t NEC_DATA_OUT = 0x02;

// The protocol bits of byte 13; false for protocols the bridge has no code for.
bool nec_Protocol_Code(eAtaProtocolKind protocol, uint8_t* code)
{
    // The codes use only bits 2 to 4, so the caller can OR the direction (bits 0 and 1) and the
    // multiple flag (bit 5) into the same byte.
    switch (protocol)
    {
    case ATA_PROTOCOL_PIO:
        *code = 0x00;
        return true;
    case ATA_PROTOCOL_DMA:
    case ATA_PROTOCOL_UDMA:
        *code = 0x08;
        return true;
    case ATA_PROTOCOL_DEVICE_DIAGNOSTIC:
        *code = 0x04;
        return true;
    case ATA_PROTOCOL_DMA_QUEUED:
        *code = 0x0C;
        return true;
    case ATA_PROTOCOL_PACKET:
    case ATA_PROTOCOL_PACKET_DMA:
        *code = 0x10;
        return true;
    case ATA_PROTOCOL_HARD_RESET:
        *code = 0x14;
        return true;
    // PIO's code is 0, the same as the caller's starting value, so only this false tells an
    // unlisted protocol from PIO.
    default:
        return false;
    }
}

// Fits the builder to the callback type of the shared exchange. hasExtension is left alone because
// a 48-bit command also fits the one CDB, so the struct must arrive with it false.
eReturnValues build_NEC_Cdbs(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs)
{
    cdbs->mainLength = NEC_LEGACY_CDB_LENGTH;
    return build_NEC_Legacy_CDB(cdbs->main, rec);
}
} // namespace

eReturnValues build_NEC_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions)
{
    if (cdb == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t protocolCode = 0;
    // Both checks run before the memset, so a refused record leaves cdb untouched. The range test
    // depends on the order of the direction enum's values.
    if (!nec_Protocol_Code(ataCommandOptions->protocol, &protocolCode) ||
        ataCommandOptions->direction > XFER_DATA_OUT || ataCommandOptions->direction < XFER_NO_DATA)
    {
        return NOT_SUPPORTED;
    }
    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    const bool ext = ataCommandOptions->commandKind == ATA_CMD_48BIT;
    std::memset(cdb, 0, NEC_LEGACY_CDB_LENGTH);
    cdb[0] = NEC_OPCODE;
    cdb[1] = NEC_ATA_COMMAND;
    cdb[2] = tf.command;
    cdb[3] = tf.deviceHead;
    // For other command kinds bytes 4 to 6 and 10 keep the zeros of the memset, whatever the
    // record's upper registers hold.
    if (ext)
    {
        cdb[4] = tf.lbaHighExt;
        cdb[5] = tf.lbaMidExt;
        cdb[6] = tf.lbaLowExt;
        cdb[10] = tf.countExt;
    }
    cdb[7] = tf.lbaHigh;
    cdb[8] = tf.lbaMid;
    cdb[9] = tf.lbaLow;
    cdb[11] = tf.count;
    cdb[12] = tf.feature;
    // Byte 13 is built up by OR, so the plain assignment has to come first. A DMA read gives 0x08
    // | 0x01 = 0x09; a PIO write with a multiple count gives 0x00 | 0x02 | 0x20 = 0x22.
    cdb[13] = protocolCode;
    if (ataCommandOptions->direction == XFER_DATA_IN)
    {
        cdb[13] |= NEC_DATA_IN;
    }
    else if (ataCommandOptions->direction == XFER_DATA_OUT)
    {
        cdb[13] |= NEC_DATA_OUT;
    }
    if (ataCommandOptions->multipleCount != 0)
    {
        cdb[13] |= NEC_MULTIPLE_FLAG;
        cdb[14] = ataCommandOptions->multipleCount & 0x0F;
    }
    return SUCCESS;
}

eReturnValues get_RTFRs_From_NEC_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                        eReturnValues commandResult)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[NEC_LEGACY_CDB_LENGTH] = {NEC_READ_REGISTERS_OPCODE, NEC_ATA_COMMAND};
    uint8_t response[NEC_LEGACY_RTFR_LENGTH] = {};
    const eReturnValues ret =
        read_Legacy_Bridge_Registers(device, commandResult, cdb, sizeof(cdb), response, sizeof(response));
    // On any other result the record's returned registers keep what they held before. The block
    // has its own order, with the upper LBA bytes ahead of the lower ones, so the indexes can't be
    // shared with the other bridges.
    if (ret == SUCCESS)
    {
        ataReturnedRegisters& rtfr = ataCommandOptions->returnedRegisters;
        rtfr.status = response[0];
        rtfr.device = response[1];
        rtfr.lbaHighExt = response[2];
        rtfr.lbaMidExt = response[3];
        rtfr.lbaLowExt = response[4];
        rtfr.lbaHigh = response[5];
        rtfr.lbaMid = response[6];
        rtfr.lbaLow = response[7];
        rtfr.countExt = response[8];
        rtfr.count = response[9];
        rtfr.error = response[10];
    }
    return ret;
}

eReturnValues send_NEC_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    return run_Legacy_Bridge_Command(device, ataCommandOptions, build_NEC_Cdbs, get_RTFRs_From_NEC_Legacy);
}
