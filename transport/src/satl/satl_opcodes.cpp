// REPORT SUPPORTED OPERATION CODES: the commands this translator serves, some only when the
// drive has the matching ATA feature, with their CDB usage data.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "memory_safety.h"
#include "satl/satl_internal.h"

namespace
{
// What a row of the table asks of the drive before it counts as supported. A row carries two of
// these, and holds() turns each into a yes or no from the drive's identify words and log flags. A
// new enumerator needs its own case there, or rows using it end up unsupported.
enum class need
{
    always,
    download,
    downloadOffsets,
    downloadDeferred,
    errorHistory,
    trim,
    sanitize,
    sanitizeOverwrite,
    sanitizeBlockErase,
    sanitizeCrypto,
    zoned,
    timestamp,
    listedOnly, // in the all-commands list; a one-command request answers not supported
};

// One supported command, or one service action of a command. The flag stands apart from the number
// because zero is a real service action: the 0x95 row has serviceAction 0 with the flag set, while
// the 0x28 row has 0 and no service action.
struct opcodeRow
{
    uint8_t op;
    uint16_t serviceAction;
    bool hasServiceAction;
    // Decides whether the row appears in the all-commands list.
    need listCondition;
    // Decides the answer to a request for this command alone. It can be looser than the list
    // condition: SANITIZE with service action 1 is listed only when the drive reports overwrite,
    // but asked for by itself it counts as supported on a drive with any sanitize support.
    need oneCondition;
    const char* usage; // hexadecimal bytes, byte 0 first; its count is the CDB length
};

// The list is sent in table order, which runs by operation code and then service action. Each pair
// stands once, as find_Row stops at the first match. The usage bytes start with the operation
// code, and where the service action sits in byte 1 it is merged with the usable bits above it:
// service action 0x11 of 0x9F is written F1, that is 0x11 with 0xE0.
const opcodeRow ROWS[] = {
    {0x00, 0, false, need::always, need::always, "00 00 00 00 00 00"},
    {0x03, 0, false, need::always, need::always, "03 02 00 00 FF 00"},
    {0x04, 0, false, need::always, need::always, "04 37 00 00 00 00"},
    {0x07, 0, false, need::always, need::always, "07 03 00 00 00 00"},
    {0x08, 0, false, need::always, need::always, "08 1F FF FF FF 00"},
    {0x0A, 0, false, need::always, need::always, "0A 1F FF FF FF 00"},
    {0x12, 0, false, need::always, need::always, "12 01 FF FF FF 00"},
    {0x15, 0, false, need::always, need::always, "15 11 00 00 FF 00"},
    {0x1A, 0, false, need::always, need::always, "1A 08 3F FF FF 00"},
    {0x1B, 0, false, need::always, need::always, "1B 00 00 0F F7 00"},
    {0x1D, 0, false, need::always, need::always, "1D E4 00 00 00 00"},
    {0x25, 0, false, need::always, need::always, "25 00 00 00 00 00 00 00 00 00"},
    {0x28, 0, false, need::always, need::always, "28 08 FF FF FF FF 00 FF FF 00"},
    {0x2A, 0, false, need::always, need::always, "2A 08 FF FF FF FF 00 FF FF 00"},
    {0x2E, 0, false, need::always, need::always, "2E 06 FF FF FF FF 00 FF FF 00"},
    {0x2F, 0, false, need::always, need::always, "2F 06 FF FF FF FF 00 FF FF 00"},
    {0x35, 0, false, need::always, need::always, "35 00 FF FF FF FF 00 FF FF 00"},
    {0x3B, 0x02, true, need::always, need::always, "3B 02 00 00 00 00 00 02 00 00"},
    {0x3B, 0x05, true, need::download, need::download, "3B 05 00 00 00 00 FF FF FF 00"},
    {0x3B, 0x07, true, need::downloadOffsets, need::downloadOffsets, "3B 07 00 3F FE 00 3F FE 00 00"},
    {0x3B, 0x0D, true, need::downloadDeferred, need::downloadDeferred, "3B 8D 00 3F FE 00 3F FE 00 00"},
    {0x3B, 0x0E, true, need::downloadDeferred, need::downloadDeferred, "3B 0E 00 3F FE 00 3F FE 00 00"},
    {0x3B, 0x0F, true, need::downloadDeferred, need::downloadDeferred, "3B 0F 00 3F FE 00 3F FE 00 00"},
    {0x3C, 0x02, true, need::always, need::always, "3C 02 00 00 00 00 00 03 FF 00"},
    {0x3C, 0x03, true, need::always, need::always, "3C 03 00 00 00 00 00 03 FF 00"},
    {0x3C, 0x1C, true, need::errorHistory, need::errorHistory, "3C 1C 00 00 00 00 00 03 FF 00"},
    {0x3F, 0, false, need::always, need::always, "3F E0 FF FF FF FF 00 00 00 00"},
    {0x41, 0, false, need::always, need::listedOnly, "41 00 00 00 00 00 00 00 00 00"},
    {0x42, 0, false, need::trim, need::trim, "42 00 00 00 00 00 00 FF FF 00"},
    {0x48, 0x01, true, need::sanitizeOverwrite, need::sanitize, "48 21 00 00 00 00 00 FF FF 00"},
    {0x48, 0x02, true, need::sanitizeBlockErase, need::sanitize, "48 22 00 00 00 00 00 00 00 00"},
    {0x48, 0x03, true, need::sanitizeCrypto, need::sanitize, "48 23 00 00 00 00 00 00 00 00"},
    {0x48, 0x1F, true, need::sanitize, need::sanitize, "48 3F 00 00 00 00 00 00 00 00"},
    {0x4C, 0, false, need::always, need::always, "4C 03 7F FF 00 00 00 FF FF 00"},
    {0x4D, 0, false, need::always, need::always, "4D 00 7F FF 00 FF FF FF FF 00"},
    {0x55, 0, false, need::always, need::always, "55 11 00 00 00 00 00 FF FF 00"},
    {0x5A, 0, false, need::always, need::always, "5A 18 3F FF 00 00 00 FF FF 00"},
    {0x7F, 0x1FF0, true, need::always, need::always,
     "7F 00 00 00 00 00 00 18 1F F0 1F FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00 00 00"},
    {0x85, 0, false, need::always, need::always, "85 FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00"},
    {0x88, 0, false, need::always, need::always, "88 08 FF FF FF FF FF FF FF FF FF FF FF FF 00 00"},
    {0x8A, 0, false, need::always, need::always, "8A 08 FF FF FF FF FF FF FF FF FF FF FF FF 00 00"},
    {0x8E, 0, false, need::always, need::always, "8E 06 FF FF FF FF FF FF FF FF FF FF FF FF 00 00"},
    {0x8F, 0, false, need::always, need::always, "8F 06 FF FF FF FF FF FF FF FF FF FF FF FF 00 00"},
    {0x91, 0, false, need::always, need::always, "91 00 FF FF FF FF FF FF FF FF FF FF FF FF 00 00"},
    {0x93, 0, false, need::always, need::listedOnly, "93 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {0x94, 0x01, true, need::zoned, need::zoned, "94 01 FF FF FF FF FF FF FF FF 00 00 00 00 01 00"},
    {0x94, 0x02, true, need::zoned, need::zoned, "94 02 FF FF FF FF FF FF FF FF 00 00 00 00 01 00"},
    {0x94, 0x03, true, need::zoned, need::zoned, "94 03 FF FF FF FF FF FF FF FF 00 00 00 00 01 00"},
    {0x94, 0x04, true, need::zoned, need::zoned, "94 04 FF FF FF FF FF FF FF FF 00 00 00 00 01 00"},
    {0x95, 0x00, true, need::zoned, need::zoned, "95 00 FF FF FF FF FF FF FF FF FF FF FF FF BF 00"},
    {0x9E, 0x10, true, need::always, need::always, "9E 10 00 00 00 00 00 00 00 00 FF FF FF FF 00 00"},
    {0x9F, 0x11, true, need::always, need::always, "9F F1 FF FF FF FF FF FF FF FF 00 00 00 00 00 00"},
    {0xA0, 0, false, need::always, need::always, "A0 00 13 00 00 00 FF FF FF FF 00 00"},
    {0xA1, 0, false, need::always, need::always, "A1 FE FF FF FF FF FF FF FF FF 00 00"},
    {0xA2, 0, false, need::always, need::always, "A2 FF FF FF 80 00 FF FF FF FF 00 00"},
    {0xA3, 0x0C, true, need::always, need::always, "A3 0C 87 FF FF FF FF FF FF FF 00 00"},
    {0xA3, 0x0F, true, need::timestamp, need::timestamp, "A3 0F 00 00 00 00 FF FF FF FF 00 00"},
    {0xA4, 0x0F, true, need::timestamp, need::timestamp, "A4 0F 00 00 00 00 FF FF FF FF 00 00"},
    {0xA8, 0, false, need::always, need::always, "A8 08 FF FF FF FF FF FF FF FF 00 00"},
    {0xAA, 0, false, need::always, need::always, "AA 08 FF FF FF FF FF FF FF FF 00 00"},
    {0xAE, 0, false, need::always, need::always, "AE 06 FF FF FF FF FF FF FF FF 00 00"},
    {0xAF, 0, false, need::always, need::always, "AF 06 FF FF FF FF FF FF FF FF 00 00"},
    {0xB5, 0, false, need::always, need::always, "B5 FF FF FF 80 00 FF FF FF FF 00 00"},
};

// Turns the usage text into bytes. strtoul skips the blank before each number and leaves end
// behind its last digit, so the loop moves from number to number: "48 21" gives 0x48, then 0x21.
// The size of the result is reported as the CDB length, so the text must hold nothing but the
// CDB's bytes.
std::vector<uint8_t> usage_Bytes(const char* text)
{
    std::vector<uint8_t> bytes;
    char* end = nullptr;
    for (const char* at = text; *at != '\0'; at = end)
    {
        bytes.push_back(static_cast<uint8_t>(std::strtoul(at, &end, 16)));
        // No digits were consumed, so the position would never move on and the loop would not end.
        if (end == at)
        {
            break;
        }
    }
    return bytes;
}

bool offsets_Supported(const tDevice* device)
{
    return satl_Ext_Words_Have(device, 0x0010);
}

// Answers one condition for this drive. listedOnly counts as true here so that the row gets into
// the full list; find_Row is where such a row is turned away for a single request.
bool holds(const tDevice* device, need condition)
{
    const tAtaLogFlags& logs = device->driveInfo.ataLogFlags;
    const uint16_t word59 = satl_Word(device, ATA_ID_MULTIPLE_SETTING);
    // Bit 12 is the gate for the whole sanitize feature, and the method bits 13 to 15 count only
    // when it is set. A word of 0x5000 has bits 14 and 12, so overwrite holds while block erase
    // and crypto do not.
    const bool sanitize = satl_Word_Has(device, ATA_ID_MULTIPLE_SETTING, 0x1000);
    switch (condition)
    {
    case need::always:
    case need::listedOnly:
        return true;
    case need::download:
        return satl_Download_Supported(device);
    case need::downloadOffsets:
        return satl_Download_Supported(device) && offsets_Supported(device);
    // Deferred activation needs both: the download command itself and the log flag for deferring.
    case need::downloadDeferred:
        return satl_Download_Supported(device) && logs.deferredMicrocodeSupported;
    // Either of the two internal status logs is enough to offer the error history.
    case need::errorHistory:
        return logs.currentInternalStatusLogSupported || logs.savedInternalStatusLogSupported;
    case need::trim:
        return satl_Trim_Supported(device);
    case need::sanitize:
        return sanitize;
    case need::sanitizeOverwrite:
        return sanitize && (word59 & 0x4000) != 0;
    case need::sanitizeBlockErase:
        return sanitize && (word59 & 0x8000) != 0;
    case need::sanitizeCrypto:
        return sanitize && (word59 & 0x2000) != 0;
    case need::zoned:
        return satl_Is_Zoned(device);
    case need::timestamp:
        return logs.timestampSupported;
    }
    // Reached only for a value without a case above; the command then counts as unsupported.
    return false;
}
} // namespace

// Writes a 12-byte command timeouts descriptor at the offset and moves the offset behind it, so
// that callers can go on appending. The room is not checked here: the caller must have at least 12
// bytes left. Both callers in this file pass 0 for the two times, which tells the host that no
// timeout is indicated.
void set_Command_Timeouts_Descriptor(uint32_t nominal, uint32_t recommended, uint8_t* buffer, uint32_t* offset)
{
    uint8_t* d = buffer + *offset;
    // The length field does not count its own two bytes: 12 - 2 = 10.
    satl_Put_Be16(d, 0x000A);
    d[2] = 0;
    d[3] = 0;
    satl_Put_Be32(d + 4, nominal);
    satl_Put_Be32(d + 8, recommended);
    *offset += 12;
}

// Builds the all-commands data in a new buffer that the caller has to free. If the allocation
// fails, the buffer pointer is null and the length is left as it was.
eReturnValues create_All_Supported_Op_Codes_Buffer(tDevice* device, bool rctd, uint8_t** buffer, uint32_t* length)
{
    // Must hold the 4-byte header and every row at its largest, 8 bytes plus 12 for the timeouts.
    // The 63 rows need at most 4 + 63 * 20 = 1264 bytes. The loop has no bounds check, so a table
    // of more than 102 rows would need a larger buffer.
    constexpr uint32_t BUFFER_SIZE = 2048;
    *buffer = static_cast<uint8_t*>(calloc(BUFFER_SIZE, 1));
    if (*buffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // The first four bytes are kept for the list length, which is known only after the loop.
    uint32_t at = 4;
    for (const opcodeRow& row : ROWS)
    {
        if (!holds(device, row.listCondition))
        {
            continue;
        }
        uint8_t* d = *buffer + at;
        // Bytes 1 and 4 of the descriptor are not written and stay zero from calloc.
        d[0] = row.op;
        satl_Put_Be16(&d[2], row.serviceAction);
        // Bit 1 announces that a timeouts descriptor follows, bit 0 that the service action field
        // is valid. Bit 1 has to agree with the append below, or the host would lose its place in
        // the list.
        d[5] = static_cast<uint8_t>((rctd ? 0x02 : 0) | (row.hasServiceAction ? 0x01 : 0));
        satl_Put_Be16(&d[6], static_cast<uint16_t>(usage_Bytes(row.usage).size()));
        // Step past the 8 bytes first, since the timeouts descriptor is written at this offset.
        at += 8;
        if (rctd)
        {
            set_Command_Timeouts_Descriptor(0, 0, *buffer, &at);
        }
    }
    // The list length leaves out its own four bytes: two rows with timeouts end at 44, and 40 is
    // stored.
    satl_Put_Be32(*buffer, at - 4);
    *length = at;
    return SUCCESS;
}

namespace
{
// The one-command data of a row (null: not supported).
eReturnValues one_Command(const opcodeRow* row, uint8_t op, bool rctd, uint8_t** buffer, uint32_t* length)
{
    // For an unsupported command the usage data is just the operation code, which makes a 5-byte
    // answer.
    const std::vector<uint8_t> usage = row != nullptr ? usage_Bytes(row->usage) : std::vector<uint8_t>{op};
    // Also picks the support value in byte 1: 3 for a supported command, with bit 7 added when
    // timeouts follow, or 1 for an unsupported one, which never gets timeouts.
    const bool supported = row != nullptr;
    // A supported 10-byte command with timeouts takes 4 + 10 + 12 = 26 bytes.
    const uint32_t size = static_cast<uint32_t>(4 + usage.size() + (supported && rctd ? 12 : 0));
    *buffer = static_cast<uint8_t*>(calloc(size, 1));
    if (*buffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    (*buffer)[1] = static_cast<uint8_t>(supported ? 0x03 | (rctd ? 0x80 : 0) : 0x01);
    satl_Put_Be16(*buffer + 2, static_cast<uint16_t>(usage.size()));
    std::memcpy(*buffer + 4, usage.data(), usage.size());
    uint32_t at = static_cast<uint32_t>(4 + usage.size());
    if (supported && rctd)
    {
        set_Command_Timeouts_Descriptor(0, 0, *buffer, &at);
    }
    *length = at;
    // NOT_SUPPORTED still comes with a filled buffer, which the caller has to send and free.
    return supported ? SUCCESS : NOT_SUPPORTED;
}

// Finds the row for a single request, or null. The request must match the row in whether it names
// a service action: 0x3B without one finds nothing, and neither does 0x28 with one. The pointer
// leads into the static table, so nobody frees it.
const opcodeRow* find_Row(const tDevice* device, uint8_t op, bool withServiceAction, uint16_t serviceAction)
{
    for (const opcodeRow& row : ROWS)
    {
        if (row.op == op && row.hasServiceAction == withServiceAction &&
            (!withServiceAction || row.serviceAction == serviceAction))
        {
            // The first match settles the answer. listedOnly has to be excluded by hand because
            // holds() says yes to it.
            return holds(device, row.oneCondition) && row.oneCondition != need::listedOnly ? &row : nullptr;
        }
    }
    return nullptr;
}
} // namespace

eReturnValues check_Operation_Code(tDevice* device, uint8_t op, bool rctd, uint8_t** buffer, uint32_t* length)
{
    // The 0 is not compared, since the lookup is for rows without a service action.
    return one_Command(find_Row(device, op, false, 0), op, rctd, buffer, length);
}

eReturnValues check_Operation_Code_and_Service_Action(tDevice* device, uint8_t op, uint16_t serviceAction, bool rctd,
                                                      uint8_t** buffer, uint32_t* length)
{
    return one_Command(find_Row(device, op, true, serviceAction), op, rctd, buffer, length);
}

// Checks the reserved CDB bits first, so no buffer exists yet on those exits, then builds the
// answer for the chosen reporting option and copies it out.
eReturnValues translate_SCSI_Report_Supported_Operation_Codes_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // The low five bits hold the service action that selects this command; the three above must be
    // zero.
    if ((cdb[1] & 0xE0) != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 1);
        return NOT_SUPPORTED;
    }
    if ((cdb[2] & 0x78) != 0)
    {
        // Bit 7 is the valid timeouts flag and is masked off, so that the bit reported is a
        // reserved one: for 0x88 it is bit 3, not 7.
        satl_Invalid_Field_In_Cdb(device, ctx, 2, satl_Msb(static_cast<uint8_t>(cdb[2] & 0x7F)));
        return NOT_SUPPORTED;
    }
    if (cdb[10] != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 10);
        return NOT_SUPPORTED;
    }
    const bool rctd = (cdb[2] & 0x80) != 0;
    const uint8_t op = cdb[3];
    const uint16_t serviceAction = satl_Be16(&cdb[4]);
    uint8_t* data = nullptr;
    uint32_t length = 0;
    eReturnValues ret = SUCCESS;
    switch (cdb[2] & 0x07)
    {
    case 0:
        ret = create_All_Supported_Op_Codes_Buffer(device, rctd, &data, &length);
        break;
    case 1:
        ret = check_Operation_Code(device, op, rctd, &data, &length);
        break;
    case 2:
        ret = check_Operation_Code_and_Service_Action(device, op, serviceAction, rctd, &data, &length);
        break;
    // Option 3 accepts the command in either form: first as one without a service action, then
    // with the one given.
    case 3:
        ret = check_Operation_Code(device, op, rctd, &data, &length);
        // Only a missing row leads to the second lookup; a failed allocation is returned as it is.
        if (ret == NOT_SUPPORTED)
        {
            // The first lookup left its "not supported" answer here, and the second call
            // overwrites the pointer, so it must be freed now.
            safe_Free(&data);
            ret = check_Operation_Code_and_Service_Action(device, op, serviceAction, rctd, &data, &length);
        }
        break;
    default:
        // The values left are 4 to 7, which all have bit 2 set.
        satl_Invalid_Field_In_Cdb(device, ctx, 2, 2);
        return NOT_SUPPORTED;
    }
    // Tests for data rather than for success, so that the "not supported" answer also reaches the
    // host.
    if (data != nullptr)
    {
        const uint32_t allocation = satl_Be32(&cdb[6]);
        // A short allocation length cuts the data but not the length fields inside it, so a host
        // can read four bytes of the full list to learn its size and ask again.
        satl_Copy_Out(ctx, data, length < allocation ? length : allocation);
    }
    safe_Free(&data);
    return ret;
}
