// The legacy CSMI ATA pass-through CDB (E0h): the task file, a protocol code and a transfer
// length, sent like any SCSI command of the RAID device. No registers come back this way.
#include "bridges/csmi_legacy_pt_cdb_helper.h"

#include <cstring>

#include "ata/ata_print.h"
#include "bridges/legacy_bridge_exchange.h"
#include "scsi_helper.h"

namespace
{
// Packs an ATA command record into a 16-byte vendor CDB and sends it down the ordinary SCSI path,
// so the send result and the sense data are the only answers from the drive. The sender makes sure
// there is a sense buffer, builds the CDB, and sends it only if the build succeeded. It then
// copies the sense data, frees its own buffer and checks for a time-out, on success and refusal
// alike. The builder refuses a command it finds the CDB cannot carry, so nothing goes out in that
// case.
constexpr uint8_t CSMI_LEGACY_OPCODE = 0xE0;
constexpr uint8_t CSMI_LENGTH_IN_BLOCKS = 0x80;
constexpr uint32_t CSMI_MAX_BYTE_COUNT = 0x1FFFF; // the length field counts 16-bit words
constexpr uint32_t CSMI_MAX_BLOCK_COUNT = 0xFFFF;

// Bits 6:0 of byte 1; false for a protocol the CDB cannot express.
bool csmi_Protocol_Code(eAtaProtocolKind protocol, bool dataIn, uint8_t* code)
{
    // Any direction other than XFER_DATA_IN reaches this point as dataIn false, so it takes the
    // even code: DMA in gives 3, DMA out gives 4.
    switch (protocol)
    {
    case ATA_PROTOCOL_PIO:
        *code = dataIn ? 1 : 2;
        return true;
    case ATA_PROTOCOL_DMA:
    case ATA_PROTOCOL_UDMA:
        *code = dataIn ? 3 : 4;
        return true;
    case ATA_PROTOCOL_NO_DATA:
        *code = 0;
        return true;
    case ATA_PROTOCOL_PACKET:
        *code = dataIn ? 5 : 6;
        return true;
    case ATA_PROTOCOL_DMA_QUEUED:
    case ATA_PROTOCOL_FPDMA:
        *code = dataIn ? 7 : 8;
        return true;
    default:
        return false;
    }
}
} // namespace

eReturnValues build_CSMI_Passthrough_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions)
{
    if (cdb == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Zeroed before the remaining checks, so a later refusal leaves a partly filled CDB that must
    // not be sent.
    std::memset(cdb, 0, CSMI_LEGACY_CDB_LENGTH);
    cdb[0] = CSMI_LEGACY_OPCODE;
    uint8_t protocolCode = 0;
    if (!csmi_Protocol_Code(ataCommandOptions->protocol, ataCommandOptions->direction == XFER_DATA_IN, &protocolCode))
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    cdb[1] = protocolCode;

    uint32_t length = 0;
    switch (ataCommandOptions->transferUnit)
    {
    case ATA_XFER_BYTES:
        if (ataCommandOptions->dataSize > CSMI_MAX_BYTE_COUNT)
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
        // The field holds 16-bit words: 512 bytes become 256, stored as 01h 00h. The limit of
        // 1FFFFh bytes halves to FFFFh, the most that two bytes can hold.
        length = ataCommandOptions->dataSize / 2;
        break;
    case ATA_XFER_NONE:
        length = 0;
        break;
    default:
        // Every other unit is counted in 512-byte blocks, and bit 7 of byte 1 says so: 4096 bytes
        // read by DMA give a length of 8 and a byte 1 of 83h.
        length = ataCommandOptions->dataSize / 512;
        // A cut-down block count would move less data than the command asks for.
        if (length > CSMI_MAX_BLOCK_COUNT)
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
        cdb[1] |= CSMI_LENGTH_IN_BLOCKS;
        break;
    }
    cdb[14] = static_cast<uint8_t>(length >> 8);
    cdb[15] = static_cast<uint8_t>(length);

    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT || ataCommandOptions->commandKind == ATA_CMD_COMPLETE)
    {
        // The CDB has no bytes for these registers, and dropping them would run a different
        // command from the one asked for.
        if (tf.icc != 0 || tf.aux1 != 0 || tf.aux2 != 0 || tf.aux3 != 0 || tf.aux4 != 0)
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
        cdb[3] = tf.featureExt;
        cdb[5] = tf.countExt;
        cdb[7] = tf.lbaHighExt;
        cdb[8] = tf.lbaMidExt;
        cdb[9] = tf.lbaLowExt;
    }
    cdb[2] = tf.command;
    cdb[4] = tf.feature;
    cdb[6] = tf.count;
    cdb[10] = tf.lbaHigh;
    cdb[11] = tf.lbaMid;
    cdb[12] = tf.lbaLow;
    cdb[13] = tf.deviceHead;
    return SUCCESS;
}

eReturnValues get_RTFRs_From_CSMI_Legacy(tDevice* /*device*/, ataCommandRecord* /*ataCommandOptions*/,
                                         eReturnValues /*commandResult*/)
{
    return NOT_SUPPORTED;
}

eReturnValues send_CSMI_Legacy_ATA_Passthrough(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    eReturnValues ret = UNKNOWN;
    // Stays null when the caller brought its own sense buffer, which is how the release step knows
    // to leave that one alone.
    uint8_t* ownSense = nullptr;
    if (!attach_Legacy_Sense_Buffer(device, ataCommandOptions, &ownSense))
    {
        return MEMORY_FAILURE;
    }
    uint8_t cdb[CSMI_LEGACY_CDB_LENGTH] = {};
    ret = build_CSMI_Passthrough_CDB(cdb, ataCommandOptions);
    if (ret == SUCCESS)
    {
        if (device->verbosity >= VERBOSITY_COMMAND_VERBOSE)
        {
            print_Verbose_ATA_Command_Information(ataCommandOptions);
        }
        ret = scsi_Send_Cdb(device, cdb, sizeof(cdb), ataCommandOptions->dataBuffer, ataCommandOptions->dataSize,
                            ataCommandOptions->direction, ataCommandOptions->senseBuffer, ataCommandOptions->senseSize,
                            0);
    }
    else
    {
        // Nothing was sent: the previous command's time must not turn the refusal into a time-out.
        device->driveInfo.lastCommandTimeNs = 0;
    }
    // Must come before the release, which takes a buffer allocated here out of the record again.
    copy_Legacy_Sense_Data(device, ataCommandOptions, true);
    release_Legacy_Sense_Buffer(ataCommandOptions, &ownSense);
    // Checked last because a time-out overrides whatever result the send gave.
    if (legacy_Command_Timed_Out(device, ataCommandOptions))
    {
        ret = COMMAND_TIMEOUT;
    }
    return ret;
}
