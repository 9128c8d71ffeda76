// ZONE MANAGEMENT IN and OUT (ZAC), SET and REPORT TIMESTAMP, and READ MEDIA SERIAL NUMBER.
#include <cstring>
#include <initializer_list>

#include "ata_cmds_log.h"
#include "ata_cmds_power.h"
#include "ata_cmds_zone.h"
#include "satl/satl_internal.h"

namespace
{
// Serves zone reports and zone actions, the drive's clock and the media serial number by turning
// SCSI requests into ATA commands, log reads or identify data. Requests are checked for reserved
// bits first, and the three 12-byte commands share one helper for that. Much of the remaining work
// is byte order: ATA data is little-endian, while the SCSI side expects big-endian, so reports are
// converted before they reach the caller. Answers are built in local or scratch memory and cut to
// the allocation length, except that a zone report of whole sectors is read straight into the
// caller's buffer.
constexpr uint8_t LOG_DEVICE_STATISTICS = 0x04;
constexpr uint16_t STATISTICS_GENERAL = 0x01;
constexpr size_t STATISTIC_TIMESTAMP = 56;
constexpr uint32_t ZONE_DESCRIPTOR_SIZE = 64;

// Byte 1 bits 7:5, bytes 2-5 and byte 10 of the 12-byte MAINTENANCE and SERVICE ACTION CDBs.
bool reserved_Refused(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xE0) != 0)
    {
        // The sense names the highest bit set: 0x60 is reported as bit 6.
        satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xE0)));
        return true;
    }
    // Bytes 6 to 9 are left out because they hold the length field that the callers read
    // themselves.
    for (uint16_t i : {2, 3, 4, 5, 10})
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return true;
        }
    }
    return false;
}

// The ZAC report (little-endian) in the ZBC byte order, in place.
void zbc_Byte_Order(uint8_t* data, uint32_t length)
{
    // Without a full 64-byte header there is nothing to convert.
    if (length < ZONE_DESCRIPTOR_SIZE)
    {
        return;
    }
    // The header has two numbers to turn round: the 4-byte list length and the 8-byte highest LBA
    // at offset 8.
    satl_Reverse(data, 4);
    satl_Reverse(data + 8, 8);
    // Only complete descriptors are touched. For 512 bytes, at runs from 64 to 448, which is seven
    // descriptors after the header.
    for (uint32_t at = ZONE_DESCRIPTOR_SIZE; at + ZONE_DESCRIPTOR_SIZE <= length; at += ZONE_DESCRIPTOR_SIZE)
    {
        // Zone length, start LBA and write pointer are 8-byte numbers; the type and condition at
        // the front of a descriptor are single bytes and need no swap.
        satl_Reverse(data + at + 8, 8);
        satl_Reverse(data + at + 16, 8);
        satl_Reverse(data + at + 24, 8);
    }
}
} // namespace

eReturnValues translate_SCSI_Zone_Management_In_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xE0) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xE0)));
        return NOT_SUPPORTED;
    }
    // Only service action 0, the zone report, is served; the sense points at bit 4, the top of
    // that field.
    if ((cdb[1] & 0x1F) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 4);
        return NOT_SUPPORTED;
    }
    if ((cdb[14] & 0x40) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 14, 6);
        return NOT_SUPPORTED;
    }
    const uint32_t allocation = satl_Be32(&cdb[10]);
    // The drive transfers whole 512-byte sectors, so only a nonzero multiple of 512 can go
    // directly into the caller's buffer; that buffer must then hold the full allocation.
    const bool direct = allocation != 0 && allocation % 512 == 0;
    if (direct && !satl_Has_Data(ctx, allocation))
    {
        return satl_Refuse_Short_Buffer(device, ctx, 10);
    }
    // Other lengths are rounded up for the scratch buffer: 1000 becomes 1024, or two sectors. An
    // allocation of 0 still reads one sector, so that the drive can report an error, but nothing
    // is copied out.
    const uint32_t length = allocation == 0 ? 512 : (allocation + 511U) & ~511U;
    satlBuffer work(device, direct ? 0 : length);
    if (!direct && !work.ok())
    {
        return MEMORY_FAILURE;
    }
    uint8_t* buffer = direct ? ctx->dataBuffer : work.data();
    if (ata_Report_Zones_Ext(device, static_cast<uint8_t>(cdb[14] & 0x3F), (cdb[14] & 0x80) != 0,
                             static_cast<uint16_t>(length / 512), satl_Be64(&cdb[2]), buffer, length) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    satl_No_Sense(device, ctx);
    // Must run before the copy, as the conversion happens in place and the caller is to get
    // big-endian numbers.
    zbc_Byte_Order(buffer, length);
    if (!direct && allocation != 0)
    {
        satl_Copy_Out(ctx, buffer, allocation);
    }
    return SUCCESS;
}

eReturnValues translate_SCSI_Zone_Management_Out_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xE0) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xE0)));
        return NOT_SUPPORTED;
    }
    for (uint16_t i = 10; i <= 13; ++i)
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    if ((cdb[14] & 0xFE) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 14, satl_Msb(static_cast<uint8_t>(cdb[14] & 0xFE)));
        return NOT_SUPPORTED;
    }
    const bool all = (cdb[14] & 0x01) != 0;
    const uint64_t zone = satl_Be64(&cdb[2]);
    eReturnValues ret = SUCCESS;
    // The low five bits of byte 1 are compared with the ATA zone action codes directly, so no
    // mapping table is needed. Both the all flag and the zone address are passed on unchanged.
    switch (cdb[1] & 0x1F)
    {
    case ATA_ZAC_CLOSE_ZONE:
        ret = ata_Close_Zone_Ext(device, all, zone, 0);
        break;
    case ATA_ZAC_FINISH_ZONE:
        ret = ata_Finish_Zone_Ext(device, all, zone, 0);
        break;
    case ATA_ZAC_OPEN_ZONE:
        ret = ata_Open_Zone_Ext(device, all, zone, 0);
        break;
    case ATA_ZAC_RESET_WRITE_POINTERS:
        ret = ata_Reset_Write_Pointers_Ext(device, all, zone, 0);
        break;
    default:
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 4);
        return NOT_SUPPORTED;
    }
    if (ret != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
    }
    return SUCCESS;
}

eReturnValues translate_SCSI_Set_Timestamp_Command(tDevice* device, scsiIoContext* ctx)
{
    if (reserved_Refused(device, ctx))
    {
        return NOT_SUPPORTED;
    }
    const uint32_t listLength = satl_Be32(&ctx->cdb[6]);
    // An empty parameter list is no error: the clock is left as it is.
    if (listLength == 0 || ctx->dataBuffer == nullptr)
    {
        return SUCCESS;
    }
    uint8_t parameters[12] = {};
    // Takes the smallest of 12 bytes, the list length and the data really supplied; bytes that
    // were not sent stay zero.
    uint32_t taken = listLength < sizeof(parameters) ? listLength : sizeof(parameters);
    taken = taken < ctx->dataSize ? taken : ctx->dataSize;
    std::memcpy(parameters, ctx->dataBuffer, taken);
    // The time is a 48-bit big-endian number in bytes 4 to 9: 00 00 00 01 00 00 gives 0x10000, or
    // 65536 milliseconds.
    const uint64_t timestamp = static_cast<uint64_t>(satl_Be16(&parameters[4])) << 32 | satl_Be32(&parameters[6]);
    if (ata_Set_Date_And_Time(device, timestamp) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
    }
    return SUCCESS;
}

eReturnValues translate_SCSI_Report_Timestamp_Command(tDevice* device, scsiIoContext* ctx)
{
    if (reserved_Refused(device, ctx))
    {
        return NOT_SUPPORTED;
    }
    uint8_t answer[12] = {};
    satlBuffer log(device, 512);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    if (ata_Read_Log_Ext(device, LOG_DEVICE_STATISTICS, STATISTICS_GENERAL, log.data(), 512,
                         device->driveInfo.ataCapabilityFlags.logDmaSupported, 0) == SUCCESS)
    {
        const uint64_t statistic = satl_Le(log.data() + STATISTIC_TIMESTAMP, 8);
        // Ten bytes follow the 2-byte length field in the 12-byte answer.
        answer[1] = 0x0A;
        // The top byte of the statistic holds flags, not time; bit 62 only decides the origin code
        // in byte 2.
        answer[2] = (statistic & (1ULL << 62)) != 0 ? 0x02 : 0x00;
        // The 16-bit cast drops those flags, so that bits 47:0 alone reach the time field.
        satl_Put_Be16(&answer[4], static_cast<uint16_t>(statistic >> 32));
        satl_Put_Be32(&answer[6], static_cast<uint32_t>(statistic));
    }
    else
    {
        satl_Sense_From_Registers(device, ctx);
    }
    const uint32_t allocation = satl_Be32(&ctx->cdb[6]);
    satl_Copy_Out(ctx, answer, allocation < sizeof(answer) ? allocation : sizeof(answer));
    return SUCCESS;
}

eReturnValues translate_SCSI_Read_Media_Serial_Number_Command(tDevice* device, scsiIoContext* ctx)
{
    if (reserved_Refused(device, ctx))
    {
        return NOT_SUPPORTED;
    }
    uint8_t answer[64] = {};
    // Both words must show the feature, as supported and as enabled; otherwise the answer stays
    // zero, with a serial number length of 0.
    if (satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x0004) &&
        satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, 0x0004))
    {
        // 30 identify words make 60 characters, which fill bytes 4 to 63 of the answer.
        answer[3] = 60;
        const uint8_t* id = satl_Id(device);
        for (size_t i = 0; i < 30; ++i)
        {
            // ATA strings keep the first character of each pair in the high byte of the word, so
            // the two bytes are swapped to read in order.
            answer[4 + 2 * i] = id[2 * (ATA_ID_MEDIA_SERIAL_NUMBER + i) + 1];
            answer[5 + 2 * i] = id[2 * (ATA_ID_MEDIA_SERIAL_NUMBER + i)];
        }
    }
    const uint32_t allocation = satl_Be32(&ctx->cdb[6]);
    satl_Copy_Out(ctx, answer, allocation < sizeof(answer) ? allocation : sizeof(answer));
    return SUCCESS;
}
