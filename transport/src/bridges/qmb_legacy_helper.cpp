// QMB legacy ATA pass-through: CDB F0h in a 12-byte 28-bit and an 18-byte 48-bit form, a 16-byte
// F0h read-back, and the enable / disable CDB.
#include "bridges/qmb_legacy_helper.h"

#include <cstring>

#include "bridges/legacy_bridge_exchange.h"
#include "scsi_helper.h"

namespace
{
constexpr uint8_t QMB_OPCODE = 0xF0;
constexpr uint8_t QMB_NO_DATA = 0x01;
constexpr uint8_t QMB_28_DATA_IN = 0x03;
constexpr uint8_t QMB_28_DATA_OUT = 0x07;
constexpr uint8_t QMB_48_DATA_IN = 0x08;
constexpr uint8_t QMB_48_DATA_OUT = 0x09;
constexpr uint8_t QMB_ENABLE = 0x0C;
constexpr uint8_t QMB_DISABLE = 0x0F;
constexpr uint8_t QMB_RESPONSE_EXTENDED = 0x01;
constexpr uint32_t QMB_SIGNATURE_LENGTH = 8;
// sizeof counts the string's terminating null, hence the + 1. The check keeps the copy length in
// step with the key if either is edited.
static_assert(sizeof(QMB_ENABLE_SIGNATURE) == QMB_SIGNATURE_LENGTH + 1, "the enable key is eight characters");

// The data codes differ between the 28-bit and 48-bit forms, while the no-data code is the same in
// both. The default also catches two-way directions, so the CDB builder has to refuse those before
// it calls this.
uint8_t qmb_Direction(eDataDirection direction, bool ext)
{
    switch (direction)
    {
    case XFER_DATA_IN:
        return ext ? QMB_48_DATA_IN : QMB_28_DATA_IN;
    case XFER_DATA_OUT:
        return ext ? QMB_48_DATA_OUT : QMB_28_DATA_OUT;
    default:
        return QMB_NO_DATA;
    }
}

eReturnValues build_QMB_Cdbs(const ataCommandRecord* rec, legacyBridgeCdbs* cdbs)
{
    // The builder writes an 8-bit length while the struct holds 32 bits, so a local takes it
    // first. For a refused direction the length arrives as 0.
    uint8_t length = 0;
    const eReturnValues ret = build_QMB_Legacy_CDB(cdbs->main, &length, rec);
    cdbs->mainLength = length;
    return ret;
}
} // namespace

eReturnValues build_QMB_Legacy_CDB(uint8_t* cdb, uint8_t* cdbLength, const ataCommandRecord* ataCommandOptions)
{
    if (cdb == nullptr || cdbLength == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    *cdbLength = 0;
    if (ataCommandOptions->direction > XFER_DATA_OUT || ataCommandOptions->direction < XFER_NO_DATA)
    {
        return NOT_SUPPORTED;
    }
    const ataTaskFileRegisters& tf = ataCommandOptions->taskFile;
    // Whole 512-byte units: 4096 bytes give 8, and a size below 512 gives 0. This is derived from
    // dataSize and sent as well as the count register.
    const uint32_t sectors = ataCommandOptions->dataSize / 512;
    // All 18 bytes are cleared even when the 12-byte form follows, so the buffer needs the larger
    // size for either form.
    std::memset(cdb, 0, QMB_LEGACY_CDB48_LENGTH);
    cdb[0] = QMB_OPCODE;
    if (ataCommandOptions->commandKind == ATA_CMD_48BIT)
    {
        cdb[1] = qmb_Direction(ataCommandOptions->direction, true);
        cdb[3] = tf.countExt;
        cdb[4] = tf.lbaLowExt;
        cdb[5] = tf.lbaMidExt;
        cdb[6] = tf.lbaHighExt;
        cdb[8] = tf.count;
        cdb[9] = tf.lbaLow;
        cdb[10] = tf.lbaMid;
        cdb[11] = tf.lbaHigh;
        cdb[12] = tf.deviceHead;
        cdb[13] = tf.command;
        // The sector count goes low byte first: 300 sectors (0x012C) give 0x2C in byte 14 and 0x01
        // in byte 15.
        cdb[14] = static_cast<uint8_t>(sectors);
        cdb[15] = static_cast<uint8_t>(sectors >> 8);
        *cdbLength = static_cast<uint8_t>(QMB_LEGACY_CDB48_LENGTH);
    }
    else
    {
        // In this form the registers start one byte earlier and sit together, with the feature
        // register in byte 2. The sector count has a single byte, number 9.
        cdb[1] = qmb_Direction(ataCommandOptions->direction, false);
        cdb[2] = tf.feature;
        cdb[3] = tf.count;
        cdb[4] = tf.lbaLow;
        cdb[5] = tf.lbaMid;
        cdb[6] = tf.lbaHigh;
        cdb[7] = tf.deviceHead;
        cdb[8] = tf.command;
        cdb[9] = static_cast<uint8_t>(sectors);
        *cdbLength = static_cast<uint8_t>(QMB_LEGACY_CDB28_LENGTH);
    }
    return SUCCESS;
}

eReturnValues get_RTFRs_From_QMB_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                        eReturnValues commandResult)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The read-back shares its opcode with the commands; here byte 1 and all later bytes are zero.
    uint8_t cdb[QMB_LEGACY_RTFR_CDB_LENGTH] = {QMB_OPCODE};
    uint8_t response[QMB_LEGACY_RTFR_LENGTH] = {};
    const eReturnValues ret =
        read_Legacy_Bridge_Registers(device, commandResult, cdb, sizeof(cdb), response, sizeof(response));
    // Byte 0 tells whether the bridge holds registers at all.
    if (ret == SUCCESS && response[0] != 0)
    {
        ataReturnedRegisters& rtfr = ataCommandOptions->returnedRegisters;
        rtfr.error = response[2];
        rtfr.count = response[3];
        rtfr.lbaLow = response[4];
        rtfr.lbaMid = response[5];
        rtfr.lbaHigh = response[6];
        rtfr.device = response[7];
        rtfr.status = response[8];
        // The upper registers are taken only when the bridge flags them. Otherwise the record
        // keeps its earlier values there, so they must not be read as part of this answer.
        if ((response[1] & QMB_RESPONSE_EXTENDED) != 0)
        {
            rtfr.countExt = response[10];
            rtfr.lbaLowExt = response[11];
            rtfr.lbaMidExt = response[12];
            rtfr.lbaHighExt = response[13];
        }
    }
    // SUCCESS is also returned when byte 0 was zero and no register was copied, so the result
    // alone does not show that the registers are fresh.
    return ret;
}

eReturnValues enable_Disable_ATA_Passthrough(tDevice* device, bool enable)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[QMB_ENABLE_CDB_LENGTH] = {QMB_OPCODE, enable ? QMB_ENABLE : QMB_DISABLE};
    if (enable)
    {
        // Copies the eight characters without the terminating null into bytes 2 to 9; bytes 10 and
        // 11 stay zero. The disable CDB carries no key.
        std::memcpy(&cdb[2], QMB_ENABLE_SIGNATURE, QMB_SIGNATURE_LENGTH);
    }
    uint8_t sense[LEGACY_BRIDGE_SENSE_SIZE] = {};
    // This goes straight to the SCSI send because there is no ATA record to fill. The sense data
    // lands in a local buffer and is dropped, so the caller gets only the result.
    return scsi_Send_Cdb(device, cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA, sense, sizeof(sense), 0);
}

eReturnValues send_QMB_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    return run_Legacy_Bridge_Command(device, ataCommandOptions, build_QMB_Cdbs, get_RTFRs_From_QMB_Legacy);
}
