// Building the ATA PASS-THROUGH (12), (16) and (32) CDBs from an ATA command record.
#include "sat/sat_helper.h"

#include <cstddef>
#include <cstring>

#include "ata_legacy_cmds.h"
#include "ata_names.h"
#include "memory_safety.h"

namespace
{
// SAT protocol numbers (bits 4:1 of the protocol byte).
constexpr uint8_t SAT_PROTOCOL_HARD_RESET = 0;
constexpr uint8_t SAT_PROTOCOL_SRST = 1;
constexpr uint8_t SAT_PROTOCOL_NON_DATA = 3;
constexpr uint8_t SAT_PROTOCOL_PIO_IN = 4;
constexpr uint8_t SAT_PROTOCOL_PIO_OUT = 5;
constexpr uint8_t SAT_PROTOCOL_DMA = 6;
constexpr uint8_t SAT_PROTOCOL_DMA_QUEUED = 7;
constexpr uint8_t SAT_PROTOCOL_DEVICE_DIAGNOSTIC = 8;
constexpr uint8_t SAT_PROTOCOL_DEVICE_RESET = 9;
constexpr uint8_t SAT_PROTOCOL_UDMA_IN = 10;
constexpr uint8_t SAT_PROTOCOL_UDMA_OUT = 11;
constexpr uint8_t SAT_PROTOCOL_FPDMA = 12;
constexpr uint8_t SAT_PROTOCOL_RETURN_RESPONSE_INFO = 15;

// Protocol and transfer byte positions.
constexpr uint8_t SAT_12_16_PROTOCOL_BYTE = 1;
constexpr uint8_t SAT_12_16_TRANSFER_BYTE = 2;
// In the 32-byte form bytes 0 to 9 are taken by the opcode, the additional length and the service
// action, so the protocol and transfer bytes sit further back. The setters below therefore get the
// position as a parameter.
constexpr uint8_t SAT_32_PROTOCOL_BYTE = 10;
constexpr uint8_t SAT_32_TRANSFER_BYTE = 11;
// Counts the bytes after byte 7: 32 - 8 = 24 = 0x18.
constexpr uint8_t SAT_32_ADDITIONAL_CDB_LENGTH = 0x18;

constexpr uint32_t ONE_512_BYTE_BLOCK = 512;

// Tells whether the upper halves of the 48-bit registers carry anything. When they are all zero,
// the 12-byte CDB can hold the command without losing a value.
bool has_Ext_Registers(const ataTaskFileRegisters& tfr)
{
    return tfr.featureExt != 0 || tfr.countExt != 0 || tfr.lbaLowExt != 0 || tfr.lbaMidExt != 0 || tfr.lbaHighExt != 0;
}

// ICC and the auxiliary registers have a place only in the 32-byte CDB, so a non-zero one rules
// out the shorter forms.
bool has_Icc_Or_Aux(const ataTaskFileRegisters& tfr)
{
    return tfr.icc != 0 || tfr.aux1 != 0 || tfr.aux2 != 0 || tfr.aux3 != 0 || tfr.aux4 != 0;
}

// The opcode for the record, or 0 when the record cannot be carried.
uint8_t choose_SAT_Opcode(const tDevice* device, const ataCommandRecord* rec)
{
    const tAtaHacks& hacks = device->driveInfo.passthroughHacks.ataHacks;
    // A forced size wins over the command kind and the device hacks. It is refused with 0 when the
    // chosen form would drop a non-zero register.
    switch (rec->forcedCdbSize)
    {
    case SAT_CDB_12_LENGTH:
        return (has_Ext_Registers(rec->taskFile) || has_Icc_Or_Aux(rec->taskFile)) ? 0 : ATA_PASS_THROUGH_12;
    case SAT_CDB_16_LENGTH:
        return has_Icc_Or_Aux(rec->taskFile) ? 0 : ATA_PASS_THROUGH_16;
    case SAT_CDB_32_LENGTH:
        return ATA_PASS_THROUGH_32;
    default:
        break;
    }
    switch (rec->commandKind)
    {
    case ATA_CMD_28BIT:
        return hacks.noA1 ? ATA_PASS_THROUGH_16 : ATA_PASS_THROUGH_12;
    case ATA_CMD_48BIT:
        // Some bridges only take 48-bit commands in the 12-byte form; that works while the
        // upper register bytes are all zero.
        return (hacks.a1Ext && !has_Ext_Registers(rec->taskFile)) ? ATA_PASS_THROUGH_12 : ATA_PASS_THROUGH_16;
    case ATA_CMD_COMPLETE:
        return ATA_PASS_THROUGH_32;
    default:
        return 0;
    }
}

// Decides whether the bridge is asked to return the ATA registers through a check condition. The
// tests run in order: Windows IDE says yes to everything, commands without data depend on
// noCheckCondition alone, and forceCheckCondition counts only for commands with data.
bool wants_Check_Condition(const tDevice* device, const ataCommandRecord* rec)
{
    const tAtaHacks& hacks = device->driveInfo.passthroughHacks.ataHacks;
    if (device->osInfo.osType == OS_WINDOWS && device->driveInfo.interfaceType == IDE_INTERFACE)
    {
        return true;
    }
    if (rec->direction == XFER_NO_DATA)
    {
        return !hacks.noCheckCondition;
    }
    if (rec->forceCheckCondition)
    {
        return true;
    }
    bool pioIn = rec->protocol == ATA_PROTOCOL_PIO && rec->direction == XFER_DATA_IN;
    // Without force, a data command asks for it only on devices known to support it, and not for
    // PIO reads or FPDMA. A UDMA read on such a device gets the bit, a PIO read does not.
    return hacks.checkConditionSupported && !pioIn && rec->protocol != ATA_PROTOCOL_FPDMA;
}

// A single 512-byte block sent with count 0 would mean 256 (or 65536) blocks to the drive.
void fix_Up_28bit_Count(ataCommandRecord* rec)
{
    ataTaskFileRegisters& tfr = rec->taskFile;
    // Only a 28-bit data command of exactly 512 bytes with count 0 goes on. With the length in the
    // TPSIU the count register does not give the transfer length, so it is left alone.
    if (rec->commandKind != ATA_CMD_28BIT || rec->direction == XFER_NO_DATA || tfr.count != 0 ||
        rec->lengthLocation == ATA_LENGTH_IN_TPSIU || rec->dataSize != ONE_512_BYTE_BLOCK)
    {
        return;
    }
    if (rec->protocol == ATA_PROTOCOL_PIO)
    {
        // Count 0 is meaningful for these two (FORMAT TRACK, WRITE SAME by feature).
        if (tfr.command == ATA_FORMAT_TRACK)
        {
            return;
        }
        if (tfr.command == ATA_WRITE_SAME &&
            (tfr.feature == ATA_LEGACY_WRITE_SAME_RANGE || tfr.feature == ATA_LEGACY_WRITE_SAME_ALL))
        {
            return;
        }
    }
    // The change is made in the caller's record and stays there after the CDB is built.
    tfr.count = 1;
}
} // namespace

// Translates the protocol into its SAT number and ORs it into bits 4:1. PIO and UDMA have separate
// numbers for each direction and fail without one; the other protocols ignore the direction here.
// The packet protocols are refused. The byte must start at zero, since it is shared with the
// multiple count and the extend bit.
eReturnValues set_Protocol_Field(uint8_t* satCDB, eAtaProtocolKind protocol, eDataDirection direction,
                                 uint8_t protocolOffset)
{
    if (satCDB == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t satProtocol = 0;
    switch (protocol)
    {
    case ATA_PROTOCOL_PIO:
        if (direction == XFER_DATA_IN)
        {
            satProtocol = SAT_PROTOCOL_PIO_IN;
        }
        else if (direction == XFER_DATA_OUT)
        {
            satProtocol = SAT_PROTOCOL_PIO_OUT;
        }
        else
        {
            return BAD_PARAMETER;
        }
        break;
    case ATA_PROTOCOL_UDMA:
        if (direction == XFER_DATA_IN)
        {
            satProtocol = SAT_PROTOCOL_UDMA_IN;
        }
        else if (direction == XFER_DATA_OUT)
        {
            satProtocol = SAT_PROTOCOL_UDMA_OUT;
        }
        else
        {
            return BAD_PARAMETER;
        }
        break;
    case ATA_PROTOCOL_DMA:
        satProtocol = SAT_PROTOCOL_DMA;
        break;
    case ATA_PROTOCOL_NO_DATA:
        satProtocol = SAT_PROTOCOL_NON_DATA;
        break;
    case ATA_PROTOCOL_DEVICE_RESET:
        satProtocol = SAT_PROTOCOL_DEVICE_RESET;
        break;
    case ATA_PROTOCOL_DEVICE_DIAGNOSTIC:
        satProtocol = SAT_PROTOCOL_DEVICE_DIAGNOSTIC;
        break;
    case ATA_PROTOCOL_DMA_QUEUED:
        satProtocol = SAT_PROTOCOL_DMA_QUEUED;
        break;
    case ATA_PROTOCOL_FPDMA:
        satProtocol = SAT_PROTOCOL_FPDMA;
        break;
    case ATA_PROTOCOL_SOFT_RESET:
        satProtocol = SAT_PROTOCOL_SRST;
        break;
    case ATA_PROTOCOL_HARD_RESET:
        satProtocol = SAT_PROTOCOL_HARD_RESET;
        break;
    case ATA_PROTOCOL_RETURN_RESPONSE_INFO:
        satProtocol = SAT_PROTOCOL_RETURN_RESPONSE_INFO;
        break;
    case ATA_PROTOCOL_PACKET:
    case ATA_PROTOCOL_PACKET_DMA:
    default:
        return BAD_PARAMETER;
    }
    // PIO in is 4, giving 0x08. A multiple count of 3 adds 0x60 and a 48-bit command adds the
    // extend bit, so the whole byte becomes 0x69.
    satCDB[protocolOffset] |= static_cast<uint8_t>(satProtocol << 1);
    return SUCCESS;
}

void set_Multiple_Count(uint8_t* satCDB, uint8_t multipleCount, uint8_t protocolOffset)
{
    if (satCDB == nullptr)
    {
        return;
    }
    // The field is three bits wide, in bits 7:5; higher bits of the count are dropped, so 9 would
    // be stored as 1.
    satCDB[protocolOffset] |= static_cast<uint8_t>((multipleCount & 0x07) << 5);
}

// Fills the transfer byte: where the length is found, its unit and the data direction. A
// 512-byte-block read with its length in the count register gives 0x0E in the SAT layout, and a
// check condition request later makes it 0x2E.
eReturnValues set_Transfer_Bits(uint8_t* satCDB, eAtaLengthLocation lengthLocation, eAtaTransferUnit transferUnit,
                                eDataDirection direction, uint8_t transferOffset)
{
    if (satCDB == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The enum's numeric value is used directly as the SAT length field, so its members must keep
    // the SAT numbering.
    uint8_t bits = static_cast<uint8_t>(static_cast<uint32_t>(lengthLocation) & SAT_T_LENGTH_MASK);
    // With no length location, the direction and unit bits stay zero.
    if (lengthLocation == ATA_LENGTH_IN_FEATURE || lengthLocation == ATA_LENGTH_IN_COUNT ||
        lengthLocation == ATA_LENGTH_IN_TPSIU)
    {
        if (direction == XFER_DATA_IN)
        {
            bits |= SAT_T_DIR_IN;
        }
        // Any other unit leaves both bits clear, which means the length is counted in bytes.
        if (transferUnit == ATA_XFER_512_BYTE_BLOCKS)
        {
            bits |= SAT_BYT_BLOK;
        }
        else if (transferUnit == ATA_XFER_LOGICAL_SECTORS)
        {
            bits |= SAT_BYT_BLOK | SAT_T_TYPE;
        }
    }
    satCDB[transferOffset] |= bits;
    return SUCCESS;
}

void set_Check_Condition_Bit(uint8_t* satCDB, uint8_t transferOffset)
{
    if (satCDB == nullptr)
    {
        return;
    }
    satCDB[transferOffset] |= SAT_CK_COND;
}

// Copies the task file into the positions of the CDB form. The form is read from byte 0, so the
// opcode must already be written there.
eReturnValues set_Registers(uint8_t* satCDB, ataCommandRecord* ataCommandOptions)
{
    if (satCDB == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Must run before the count is copied below, since it may turn a 0 into 1.
    fix_Up_28bit_Count(ataCommandOptions);
    const ataTaskFileRegisters& tfr = ataCommandOptions->taskFile;
    const eAtaCommandKind kind = ataCommandOptions->commandKind;
    switch (satCDB[0])
    {
    case ATA_PASS_THROUGH_16:
        // Only a 48-bit command sets the extend bit and the upper register bytes. A 28-bit one
        // leaves them zero, and a complete command is refused even if this size was forced.
        if (kind == ATA_CMD_48BIT)
        {
            satCDB[1] |= SAT_EXTEND_BIT;
            satCDB[3] = tfr.featureExt;
            satCDB[5] = tfr.countExt;
            satCDB[7] = tfr.lbaLowExt;
            satCDB[9] = tfr.lbaMidExt;
            satCDB[11] = tfr.lbaHighExt;
        }
        else if (kind != ATA_CMD_28BIT)
        {
            return BAD_PARAMETER;
        }
        satCDB[4] = tfr.feature;
        satCDB[6] = tfr.count;
        satCDB[8] = tfr.lbaLow;
        satCDB[10] = tfr.lbaMid;
        satCDB[12] = tfr.lbaHigh;
        satCDB[13] = tfr.deviceHead;
        satCDB[14] = tfr.command;
        satCDB[15] = 0;
        return SUCCESS;
    case ATA_PASS_THROUGH_12:
        // Only the 28-bit registers fit, whatever the kind; the chooser has checked the rest is 0.
        satCDB[3] = tfr.feature;
        satCDB[4] = tfr.count;
        satCDB[5] = tfr.lbaLow;
        satCDB[6] = tfr.lbaMid;
        satCDB[7] = tfr.lbaHigh;
        satCDB[8] = tfr.deviceHead;
        satCDB[9] = tfr.command;
        satCDB[10] = 0;
        satCDB[11] = 0;
        return SUCCESS;
    case ATA_PASS_THROUGH_32:
        if (kind != ATA_CMD_28BIT && kind != ATA_CMD_48BIT && kind != ATA_CMD_COMPLETE)
        {
            return BAD_PARAMETER;
        }
        // The auxiliary bytes go in with the highest one first: aux4 in byte 28 down to aux1 in
        // byte 31. For the other kinds these bytes stay zero.
        if (kind == ATA_CMD_COMPLETE)
        {
            satCDB[27] = tfr.icc;
            satCDB[28] = tfr.aux4;
            satCDB[29] = tfr.aux3;
            satCDB[30] = tfr.aux2;
            satCDB[31] = tfr.aux1;
        }
        // The 32-byte form stores the LBA from the highest byte (14) to the lowest (19), unlike
        // the interleaved 16-byte form.
        if (kind == ATA_CMD_48BIT || kind == ATA_CMD_COMPLETE)
        {
            satCDB[SAT_32_PROTOCOL_BYTE] |= SAT_EXTEND_BIT;
            satCDB[14] = tfr.lbaHighExt;
            satCDB[15] = tfr.lbaMidExt;
            satCDB[16] = tfr.lbaLowExt;
            satCDB[20] = tfr.featureExt;
            satCDB[22] = tfr.countExt;
        }
        satCDB[17] = tfr.lbaHigh;
        satCDB[18] = tfr.lbaMid;
        satCDB[19] = tfr.lbaLow;
        satCDB[21] = tfr.feature;
        satCDB[23] = tfr.count;
        satCDB[24] = tfr.deviceHead;
        satCDB[25] = tfr.command;
        return SUCCESS;
    default:
        return BAD_PARAMETER;
    }
}

// Builds the CDB in the caller's buffer, which needs room for 32 bytes because the size is chosen
// here. The length stays 0 if nothing could be chosen; a later failure leaves the length set with
// a partly filled CDB, so the return value has to be checked as well.
eReturnValues fill_SAT_CDB(tDevice* device, uint8_t* cdb, uint32_t* cdbLen, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || cdb == nullptr || cdbLen == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    *cdbLen = 0;
    // Has to come before set_Transfer_Bits, which reads the length location. The caller's record
    // keeps the new value.
    if (device->driveInfo.passthroughHacks.ataHacks.alwaysTspiu)
    {
        ataCommandOptions->lengthLocation = ATA_LENGTH_IN_TPSIU;
    }
    const uint8_t opcode = choose_SAT_Opcode(device, ataCommandOptions);
    uint32_t length = 0;
    uint8_t protocolOffset = SAT_12_16_PROTOCOL_BYTE;
    uint8_t transferOffset = SAT_12_16_TRANSFER_BYTE;
    switch (opcode)
    {
    case ATA_PASS_THROUGH_12:
        length = SAT_CDB_12_LENGTH;
        break;
    case ATA_PASS_THROUGH_16:
        length = SAT_CDB_16_LENGTH;
        break;
    case ATA_PASS_THROUGH_32:
        length = SAT_CDB_32_LENGTH;
        protocolOffset = SAT_32_PROTOCOL_BYTE;
        transferOffset = SAT_32_TRANSFER_BYTE;
        break;
    default:
        return BAD_PARAMETER;
    }
    // The setters OR their bits in, so leftovers in the buffer would corrupt the shared bytes.
    std::memset(cdb, 0, length);
    *cdbLen = length;
    cdb[0] = opcode;
    if (opcode == ATA_PASS_THROUGH_32)
    {
        cdb[7] = SAT_32_ADDITIONAL_CDB_LENGTH;
        // The service action is stored high byte first: 1FF0h becomes 1Fh, F0h.
        cdb[8] = static_cast<uint8_t>(ATA_PASS_THROUGH_32_SERVICE_ACTION >> 8);
        cdb[9] = static_cast<uint8_t>(ATA_PASS_THROUGH_32_SERVICE_ACTION & 0xFF);
    }
    eReturnValues ret =
        set_Protocol_Field(cdb, ataCommandOptions->protocol, ataCommandOptions->direction, protocolOffset);
    if (ret != SUCCESS)
    {
        return ret;
    }
    set_Multiple_Count(cdb, ataCommandOptions->multipleCount, protocolOffset);
    ret = set_Transfer_Bits(cdb, ataCommandOptions->lengthLocation, ataCommandOptions->transferUnit,
                            ataCommandOptions->direction, transferOffset);
    if (ret != SUCCESS)
    {
        return ret;
    }
    if (wants_Check_Condition(device, ataCommandOptions))
    {
        set_Check_Condition_Bit(cdb, transferOffset);
    }
    return set_Registers(cdb, ataCommandOptions);
}

// Allocates a CDB of just the needed length, aligned for the device, and passes ownership to the
// caller. It is built in a local buffer first, since the length is known only after the form has
// been chosen.
eReturnValues build_SAT_CDB(tDevice* device, uint8_t** satCDB, uint32_t* cdbLen, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || satCDB == nullptr || cdbLen == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    *satCDB = nullptr;
    *cdbLen = 0;
    uint8_t built[SAT_CDB_32_LENGTH] = {};
    uint32_t length = 0;
    const eReturnValues ret = fill_SAT_CDB(device, built, &length, ataCommandOptions);
    // Length 0 means that no form fitted, so nothing is allocated and the output pointer stays
    // null.
    if (length == 0)
    {
        return ret;
    }
    uint8_t* cdb = static_cast<uint8_t*>(safe_calloc_aligned(length, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (cdb == nullptr)
    {
        return MEMORY_FAILURE;
    }
    std::memcpy(cdb, built, length);
    *satCDB = cdb;
    *cdbLen = length;
    // May be an error although a CDB was handed out, for example when the protocol was refused.
    // The caller then still owns the buffer and must free it.
    return ret;
}
