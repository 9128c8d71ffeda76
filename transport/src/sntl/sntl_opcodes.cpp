// REPORT SUPPORTED OPERATION CODES from the table of the commands this translator answers,
// trimmed to what the controller supports. No NVMe command is sent.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_names.h"
#include "scsi_cmds_format.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Covers bits 7:5 of CDB byte 1. The service action lies in the five bits below and passes the
// mask: 0x0C & 0xE0 is 0.
constexpr uint8_t BYTE1_RESERVED = 0xE0;
constexpr size_t RSOC_OPTIONS = 2;
constexpr uint8_t RCTD = 0x80;
constexpr uint8_t BYTE2_RESERVED = 0x78; // bits 6:3
constexpr uint8_t REPORTING_OPTIONS_MASK = 0x07;
constexpr size_t RSOC_OPERATION_CODE = 3;
constexpr size_t RSOC_SERVICE_ACTION = 4;
// Four big-endian bytes, 6 to 9. The service action before it takes bytes 4 and 5.
constexpr size_t RSOC_ALLOCATION_LENGTH = 6;
// Highest bit of the three-bit reporting options field in bits 2:0, the position given in the
// sense data when its value is refused.
constexpr uint8_t REPORTING_OPTIONS_BIT = 2;

constexpr uint8_t REPORT_ALL = 0;
constexpr uint8_t REPORT_OPCODE = 1;
constexpr uint8_t REPORT_OPCODE_AND_SERVICE_ACTION = 2;
constexpr uint8_t REPORT_OPCODE_MAYBE_SERVICE_ACTION = 3;

// The two support values use only the low bits of byte 1 in a one-command answer, which leaves bit
// 7 free for ONE_COMMAND_CTDP. A supported command with timeouts gives 0x03 | 0x80 = 0x83.
constexpr uint8_t SUPPORT_STANDARD = 0x03;
constexpr uint8_t SUPPORT_NONE = 0x01;
constexpr uint8_t ONE_COMMAND_CTDP = 0x80;
// Says the same as ONE_COMMAND_CTDP, but the list format carries it in bit 1 of descriptor byte 5,
// so the two constants can't be swapped.
constexpr uint8_t DESCRIPTOR_CTDP = 0x02;
constexpr uint8_t DESCRIPTOR_SERVACTV = 0x01;
constexpr uint32_t ONE_COMMAND_HEADER_BYTES = 4;
constexpr uint32_t ALL_COMMANDS_HEADER_BYTES = 4;
constexpr uint32_t COMMAND_DESCRIPTOR_BYTES = 8;
constexpr uint32_t TIMEOUTS_DESCRIPTOR_BYTES = 12;
// Counts the bytes after the two-byte length field itself: 12 - 2 = 10.
constexpr uint16_t TIMEOUTS_DESCRIPTOR_LENGTH = 0x000A;
// The loop that fills the list relies on this being large enough for the whole table. With
// timeouts the 40 entries of COMMANDS take 4 + 40 * (8 + 12) = 804 bytes; 2048 bytes hold up to
// 102 such entries.
constexpr uint32_t ALL_COMMANDS_BUFFER_BYTES = 2048;
// Upper bound for cdbSize in the table, because one_Command copies cdbSize bytes out of the usage
// array.
constexpr size_t LONGEST_USAGE = 16;

// When a command is offered.
enum class Needs
{
    // Reaches the default case of offered(), so such a command is listed whatever the controller
    // reports.
    nothing,
    security,           // OACS bit 0
    firmware,           // OACS bit 2
    writeUncorrectable, // ONCS bit 1
    datasetManagement,  // ONCS bit 2
    overwrite,          // SANICAP bit 2
    blockErase,         // SANICAP bit 1
    cryptoErase,        // SANICAP bit 0
    // Leaving failure mode is not tied to one erase method, so a single set bit in SANICAP is
    // enough.
    sanitize,           // SANICAP not 0
};

// One row for each opcode, or for each pair of opcode and service action where the opcode has
// service actions. Such a pair must appear once: find() stops at the first match and does not look
// for a second row whose needs might be met.
struct Command
{
    uint8_t opcode;
    // Tells a real service action of 0 from an opcode without service actions, and becomes the
    // SERVACTV flag in the list.
    bool hasServiceAction;
    // Kept at 0 when hasServiceAction is false, because the all-commands list writes it out in
    // either case.
    uint16_t serviceAction;
    Needs needs;
    // Both the CDB length reported to the host and the number of usage bytes copied, so it must
    // match the bytes given in the usage initializer.
    uint8_t cdbSize;
    // Byte 0 repeats the opcode; the later bytes have a 1 for each CDB bit the translator takes
    // into account. For READ (10), 0x08 in byte 1 marks the FUA bit and F in bytes 2 to 5 the
    // whole block address. With service actions, the low five bits of byte 1 hold the service
    // action value instead of a mask. Bytes past cdbSize are zero.
    uint8_t usage[LONGEST_USAGE];
};

// Short name for a fully used byte, which keeps the usage rows of the table readable.
constexpr uint8_t F = 0xFF;

// In the order of the all-commands list.
const Command COMMANDS[] = {
    {SCSI_OP_TEST_UNIT_READY, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_TEST_UNIT_READY, 0, 0, 0, 0, 0}},
    {SCSI_OP_REQUEST_SENSE, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_REQUEST_SENSE, 0x01, 0, 0, F, 0}},
    {SCSI_OP_READ_6, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_READ_6, 0x1F, F, F, F, 0}},
    {SCSI_OP_WRITE_6, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_WRITE_6, 0x1F, F, F, F, 0}},
    {SCSI_OP_INQUIRY, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_INQUIRY, 0x01, F, F, F, 0}},
    {SCSI_OP_MODE_SELECT_6, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_MODE_SELECT_6, 0x11, 0, 0, F, 0}},
    {SCSI_OP_MODE_SENSE_6, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_MODE_SENSE_6, 0x08, 0x3F, F, F, 0}},
    {SCSI_OP_START_STOP_UNIT,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_6,
     {SCSI_OP_START_STOP_UNIT, 0, 0, 0x0F, 0xF7, 0}},
    {SCSI_OP_SEND_DIAGNOSTIC, false, 0, Needs::nothing, SCSI_CDB_LENGTH_6, {SCSI_OP_SEND_DIAGNOSTIC, 0xE4, 0, 0, 0, 0}},
    {SCSI_OP_READ_CAPACITY_10,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_READ_CAPACITY_10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {SCSI_OP_READ_10, false, 0, Needs::nothing, SCSI_CDB_LENGTH_10, {SCSI_OP_READ_10, 0x08, F, F, F, F, 0, F, F, 0}},
    {SCSI_OP_WRITE_10, false, 0, Needs::nothing, SCSI_CDB_LENGTH_10, {SCSI_OP_WRITE_10, 0x08, F, F, F, F, 0, F, F, 0}},
    {SCSI_OP_VERIFY_10,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_VERIFY_10, 0x06, F, F, F, F, 0, F, F, 0}},
    {SCSI_OP_SYNCHRONIZE_CACHE_10,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_SYNCHRONIZE_CACHE_10, 0, F, F, F, F, 0, F, F, 0}},
    {SCSI_OP_WRITE_BUFFER,
     true,
     SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE,
     Needs::firmware,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_WRITE_BUFFER, 0x05, 0, 0, 0, 0, F, F, F, 0}},
    {SCSI_OP_WRITE_BUFFER,
     true,
     SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER,
     Needs::firmware,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_WRITE_BUFFER, 0x8D, 0, 0x3F, 0xFE, 0, 0x3F, 0xFE, 0, 0}},
    {SCSI_OP_WRITE_BUFFER,
     true,
     SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER,
     Needs::firmware,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_WRITE_BUFFER, 0x0E, 0, 0x3F, 0xFE, 0, 0x3F, 0xFE, 0, 0}},
    {SCSI_OP_WRITE_BUFFER,
     true,
     SCSI_WB_ACTIVATE_DEFERRED_MICROCODE,
     Needs::firmware,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_WRITE_BUFFER, 0x0F, 0, 0x3F, 0xFE, 0, 0x3F, 0xFE, 0, 0}},
    {SCSI_OP_WRITE_LONG_10,
     false,
     0,
     Needs::writeUncorrectable,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_WRITE_LONG_10, 0xC0, F, F, F, F, 0, 0, 0, 0}},
    {SCSI_OP_UNMAP, false, 0, Needs::datasetManagement, SCSI_CDB_LENGTH_10, {SCSI_OP_UNMAP, 0, 0, 0, 0, 0, 0, F, F, 0}},
    {SCSI_OP_SANITIZE,
     true,
     SCSI_SANITIZE_OVERWRITE,
     Needs::overwrite,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_SANITIZE, 0x21, 0, 0, 0, 0, 0, F, F, 0}},
    {SCSI_OP_SANITIZE,
     true,
     SCSI_SANITIZE_BLOCK_ERASE,
     Needs::blockErase,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_SANITIZE, 0x22, 0, 0, 0, 0, 0, 0, 0, 0}},
    {SCSI_OP_SANITIZE,
     true,
     SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE,
     Needs::cryptoErase,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_SANITIZE, 0x23, 0, 0, 0, 0, 0, 0, 0, 0}},
    {SCSI_OP_SANITIZE,
     true,
     SCSI_SANITIZE_EXIT_FAILURE_MODE,
     Needs::sanitize,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_SANITIZE, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0}},
    {SCSI_OP_LOG_SENSE,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_LOG_SENSE, 0, 0x7F, F, 0, F, F, F, F, 0}},
    {SCSI_OP_MODE_SELECT_10,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_MODE_SELECT_10, 0x11, 0, 0, 0, 0, 0, F, F, 0}},
    {SCSI_OP_MODE_SENSE_10,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_10,
     {SCSI_OP_MODE_SENSE_10, 0x18, 0x3F, F, 0, 0, 0, F, F, 0}},
    {SCSI_OP_READ_16,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_READ_16, 0x08, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_WRITE_16,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_WRITE_16, 0x08, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_VERIFY_16,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_VERIFY_16, 0x06, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_SYNCHRONIZE_CACHE_16,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_SYNCHRONIZE_CACHE_16, 0, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_SERVICE_ACTION_IN_16,
     true,
     SCSI_SA_READ_CAPACITY_16,
     Needs::nothing,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_SERVICE_ACTION_IN_16, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, 0, 0}},
    {SCSI_OP_SERVICE_ACTION_OUT_16,
     true,
     SCSI_SA_WRITE_LONG_16,
     Needs::writeUncorrectable,
     SCSI_CDB_LENGTH_16,
     {SCSI_OP_SERVICE_ACTION_OUT_16, 0xD1, F, F, F, F, F, F, F, F, 0, 0, 0, 0, 0, 0}},
    {SCSI_OP_REPORT_LUNS,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_REPORT_LUNS, 0, 0x13, 0, 0, 0, F, F, F, F, 0, 0}},
    {SCSI_OP_SECURITY_PROTOCOL_IN,
     false,
     0,
     Needs::security,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_SECURITY_PROTOCOL_IN, F, F, F, 0x80, 0, F, F, F, F, 0, 0}},
    {SCSI_OP_MAINTENANCE_IN,
     true,
     SCSI_SA_REPORT_SUPPORTED_OPERATION_CODES,
     Needs::nothing,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_MAINTENANCE_IN, 0x0C, 0x87, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_READ_12,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_READ_12, 0x08, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_WRITE_12,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_WRITE_12, 0x08, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_VERIFY_12,
     false,
     0,
     Needs::nothing,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_VERIFY_12, 0x06, F, F, F, F, F, F, F, F, 0, 0}},
    {SCSI_OP_SECURITY_PROTOCOL_OUT,
     false,
     0,
     Needs::security,
     SCSI_CDB_LENGTH_12,
     {SCSI_OP_SECURITY_PROTOCOL_OUT, F, F, F, 0x80, 0, F, F, F, F, 0, 0}},
};

// Turns a table row's condition into a test of the controller's OACS, ONCS or SANICAP value. Both
// the single lookups and the full list go through here, so they agree on what is supported. A new
// Needs value without its own case falls into the default and counts as always supported.
bool offered(const tDevice* device, Needs needs)
{
    const uint16_t oacs = sntl_Oacs(device);
    const uint16_t oncs = sntl_Oncs(device);
    const uint32_t sanicap = sntl_Sanicap(device);
    switch (needs)
    {
    case Needs::security:
        return oacs & NVME_OACS_SECURITY;
    case Needs::firmware:
        return oacs & NVME_OACS_FIRMWARE;
    case Needs::writeUncorrectable:
        return oncs & NVME_ONCS_WRITE_UNCORRECTABLE;
    case Needs::datasetManagement:
        return oncs & NVME_ONCS_DATASET_MANAGEMENT;
    case Needs::overwrite:
        return sanicap & NVME_SANICAP_OVERWRITE;
    case Needs::blockErase:
        return sanicap & NVME_SANICAP_BLOCK_ERASE;
    case Needs::cryptoErase:
        return sanicap & NVME_SANICAP_CRYPTO_ERASE;
    case Needs::sanitize:
        return sanicap != 0;
    default:
        return true;
    }
}

// Looks up one row and returns a pointer into the static table, which the caller must not free.
// Null means either that no row matches or that the controller lacks what the row needs; callers
// report both as not supported.
const Command* find(const tDevice* device, uint8_t opcode, bool withServiceAction, uint16_t serviceAction)
{
    for (const Command& command : COMMANDS)
    {
        // The service action flag has to match too, so an opcode listed only with service actions
        // is not found by a plain opcode lookup. The service action value is compared only when
        // one was asked for.
        if (command.opcode == opcode && command.hasServiceAction == withServiceAction &&
            (!withServiceAction || command.serviceAction == serviceAction))
        {
            return offered(device, command.needs) ? &command : nullptr;
        }
    }
    return nullptr;
}

// Looks at the table alone and ignores what the controller supports. The kind of lookup thus
// depends on the opcode only, and the lookup itself then decides about support.
bool has_Service_Actions(uint8_t opcode)
{
    for (const Command& command : COMMANDS)
    {
        if (command.opcode == opcode && command.hasServiceAction)
        {
            return true;
        }
    }
    return false;
}

// Builds the answer for a single command; a null command gives the "not supported" form. On
// success the caller owns the buffer in *pdata. On an allocation failure *pdata and *dataLength
// stay untouched. READ (10) with timeouts takes 4 + 10 + 12 = 26 bytes, an unknown opcode without
// them 4 + 1 = 5.
eReturnValues one_Command(const Command* command, uint8_t opcode, bool rctd, uint8_t** pdata, uint32_t* dataLength)
{
    // The unsupported form still carries one usage byte, the opcode that was asked about.
    const uint32_t cdbSize = command != nullptr ? command->cdbSize : 1;
    const uint32_t length = ONE_COMMAND_HEADER_BYTES + cdbSize + (rctd ? TIMEOUTS_DESCRIPTOR_BYTES : 0);
    uint8_t* data = static_cast<uint8_t*>(safe_calloc(length, sizeof(uint8_t)));
    if (data == nullptr)
    {
        return MEMORY_FAILURE;
    }
    data[1] = command != nullptr ? SUPPORT_STANDARD : SUPPORT_NONE;
    if (rctd)
    {
        data[1] |= ONE_COMMAND_CTDP;
    }
    // The CDB size is also the length of the usage data that follows, so a reader can find the
    // timeouts descriptor behind it.
    put_Be(&data[2], cdbSize, 2);
    if (command != nullptr)
    {
        std::memcpy(&data[ONE_COMMAND_HEADER_BYTES], command->usage, cdbSize);
    }
    else
    {
        data[ONE_COMMAND_HEADER_BYTES] = opcode;
    }
    if (rctd)
    {
        // The descriptor starts right after the usage data, at offset 14 for a 10-byte CDB. The
        // advanced offset is not needed afterwards, since length already includes these 12 bytes.
        uint32_t offset = ONE_COMMAND_HEADER_BYTES + cdbSize;
        sntl_Set_Command_Timeouts_Descriptor(0, 0, data, &offset);
    }
    *pdata = data;
    *dataLength = length;
    return SUCCESS;
}
} // namespace

// Writes the 12-byte descriptor at pdata + *offset and moves *offset past it, so that a caller
// filling a list can go on from there. The buffer needs 12 free bytes at that place. With a null
// argument nothing is written and the offset does not move.
void sntl_Set_Command_Timeouts_Descriptor(uint32_t nominalCommandProcessingTimeout,
                                          uint32_t recommendedCommandProcessingTimeout, uint8_t* pdata,
                                          uint32_t* offset)
{
    if (pdata == nullptr || offset == nullptr)
    {
        return;
    }
    uint8_t* descriptor = &pdata[*offset];
    put_Be(&descriptor[0], TIMEOUTS_DESCRIPTOR_LENGTH, 2);
    descriptor[2] = 0;
    descriptor[3] = 0;
    put_Be32(&descriptor[4], nominalCommandProcessingTimeout);
    put_Be32(&descriptor[8], recommendedCommandProcessingTimeout);
    *offset += TIMEOUTS_DESCRIPTOR_BYTES;
}

// Answers for an opcode without service actions. The opcode is passed on beside the lookup result
// because a null result no longer tells which opcode was asked about.
eReturnValues sntl_Check_Operation_Code(tDevice* device, uint8_t operationCode, bool rctd, uint8_t** pdata,
                                        uint32_t* dataLength)
{
    return one_Command(find(device, operationCode, false, 0), operationCode, rctd, pdata, dataLength);
}

// Answers for one opcode and service action pair; the opcode may be supported with one service
// action and not with another, as each pair has its own row and needs.
eReturnValues sntl_Check_Operation_Code_and_Service_Action(tDevice* device, uint8_t operationCode,
                                                           uint16_t serviceAction, bool rctd, uint8_t** pdata,
                                                           uint32_t* dataLength)
{
    return one_Command(find(device, operationCode, true, serviceAction), operationCode, rctd, pdata, dataLength);
}

// Fills the list in table order and skips what the controller does not support. On success the
// caller owns the buffer, and *dataLength is the part in use, not the 2048 bytes allocated.
eReturnValues sntl_Create_All_Supported_Op_Codes_Buffer(tDevice* device, bool rctd, uint8_t** pdata,
                                                        uint32_t* dataLength)
{
    uint8_t* data = static_cast<uint8_t*>(safe_calloc(ALL_COMMANDS_BUFFER_BYTES, sizeof(uint8_t)));
    if (data == nullptr)
    {
        return MEMORY_FAILURE;
    }
    uint32_t offset = ALL_COMMANDS_HEADER_BYTES;
    for (const Command& command : COMMANDS)
    {
        if (!offered(device, command.needs))
        {
            continue;
        }
        // Bytes 1 and 4 of the descriptor are not written and keep the zero of the allocation.
        uint8_t* descriptor = &data[offset];
        descriptor[0] = command.opcode;
        put_Be(&descriptor[2], command.serviceAction, 2);
        descriptor[5] =
            static_cast<uint8_t>((rctd ? DESCRIPTOR_CTDP : 0) | (command.hasServiceAction ? DESCRIPTOR_SERVACTV : 0));
        put_Be(&descriptor[6], command.cdbSize, 2);
        offset += COMMAND_DESCRIPTOR_BYTES;
        if (rctd)
        {
            // Advances offset by another 12 bytes, so with timeouts each entry takes 20 bytes and
            // without them 8.
            sntl_Set_Command_Timeouts_Descriptor(0, 0, data, &offset);
        }
    }
    // Written last, when the number of entries is known. The length leaves out its own four bytes:
    // all 40 commands without timeouts give 320 here and 324 in *dataLength.
    put_Be32(&data[0], offset - ALL_COMMANDS_HEADER_BYTES);
    *pdata = data;
    *dataLength = offset;
    return SUCCESS;
}

// Checks the CDB first, then lets the reporting options choose one of the builders, and copies the
// answer out in one place. A refused CDB returns before a buffer exists, so the early returns have
// nothing to free.
eReturnValues sntl_Translate_SCSI_Report_Supported_Operation_Codes_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[1] & BYTE1_RESERVED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1);
        return NOT_SUPPORTED;
    }
    if (cdb[RSOC_OPTIONS] & BYTE2_RESERVED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, RSOC_OPTIONS, static_cast<uint8_t>(~RCTD));
        return NOT_SUPPORTED;
    }
    const uint8_t reserved[] = {10};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    const bool rctd = (cdb[RSOC_OPTIONS] & RCTD) != 0;
    const uint8_t opcode = cdb[RSOC_OPERATION_CODE];
    const uint16_t serviceAction = sntl_Get_Be16(&cdb[RSOC_SERVICE_ACTION]);
    uint8_t* answer = nullptr;
    uint32_t length = 0;
    eReturnValues result = SUCCESS;
    switch (cdb[RSOC_OPTIONS] & REPORTING_OPTIONS_MASK)
    {
    case REPORT_ALL:
        result = sntl_Create_All_Supported_Op_Codes_Buffer(device, rctd, &answer, &length);
        break;
    case REPORT_OPCODE:
        result = sntl_Check_Operation_Code(device, opcode, rctd, &answer, &length);
        break;
    case REPORT_OPCODE_AND_SERVICE_ACTION:
        result = sntl_Check_Operation_Code_and_Service_Action(device, opcode, serviceAction, rctd, &answer, &length);
        break;
    case REPORT_OPCODE_MAYBE_SERVICE_ACTION:
        // The service action counts for the opcodes that have them.
        result =
            has_Service_Actions(opcode)
                ? sntl_Check_Operation_Code_and_Service_Action(device, opcode, serviceAction, rctd, &answer, &length)
                : sntl_Check_Operation_Code(device, opcode, rctd, &answer, &length);
        break;
    default:
        // Reporting options 4 to 7 end here; the sense data points at bit 2 of byte 2, where the
        // field begins.
        sntl_Invalid_Field(device, scsiIoCtx, true, RSOC_OPTIONS, REPORTING_OPTIONS_BIT);
        return NOT_SUPPORTED;
    }
    // Only a finished answer is copied, together with the allocation length the host put in the
    // CDB.
    if (result == SUCCESS)
    {
        (void)sntl_Copy_To_Data(scsiIoCtx, answer, length, sntl_Get_Be32(&cdb[RSOC_ALLOCATION_LENGTH]));
    }
    // The builders hand over ownership of the buffer, so it is released here after the copy.
    safe_Free(&answer);
    return result;
}
