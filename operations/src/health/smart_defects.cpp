// Pending and grown defect counts: SMART attributes C5h and 05h of ATA drives, log page 15h/01h
// and READ DEFECT DATA of SCSI drives.
#include <memory>

#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
constexpr uint8_t ATTRIBUTE_PENDING_SECTORS = 0xC5;
constexpr uint8_t ATTRIBUTE_REALLOCATED_SECTORS = 0x05;
constexpr uint8_t LOG_PAGE_BACKGROUND_SCAN = 0x15;
constexpr uint8_t LOG_SUBPAGE_PENDING_DEFECTS = 0x01;
constexpr uint8_t LOG_PAGE_CONTROL_CUMULATIVE = 1;
// A 4-byte page header, a 4-byte parameter header and the 4-byte count, which therefore starts at
// byte 8.
constexpr uint16_t PENDING_PAGE_BYTES = 12;
constexpr size_t PENDING_COUNT_AT = 8;
constexpr uint16_t DEFECT_HEADER_BYTES = 8;
constexpr uint8_t DEFECT_FORMAT_SHORT_BLOCK = 0;
constexpr uint8_t DEFECT_FORMAT_LONG_BLOCK = 3;
constexpr uint8_t DEFECT_FORMAT_PHYSICAL_SECTOR = 5;
constexpr uint32_t SHORT_BLOCK_ENTRY_BYTES = 4;
constexpr uint32_t EIGHT_BYTE_ENTRY_BYTES = 8;

// The count is written only on SUCCESS. The ID is also the index into the table, and an attribute
// the drive does not have gives NOT_SUPPORTED rather than a count of 0.
eReturnValues attribute_Count(tDevice* device, uint8_t id, uint32_t* count)
{
    if (!is_SMART_Enabled(device))
    {
        return NOT_SUPPORTED;
    }
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    if (get_SMART_Attributes(device, table.get()) != SUCCESS || !table->attributes[id].valid)
    {
        return NOT_SUPPORTED;
    }
    // The raw value is little endian and its low four bytes are the count: 10h 01h 00h 00h gives
    // 0110h, or 272.
    const uint8_t* raw = table->attributes[id].attribute.rawData;
    *count = static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 | static_cast<uint32_t>(raw[2]) << 16 |
             static_cast<uint32_t>(raw[3]) << 24;
    return SUCCESS;
}

// Reads only the header of the defect list and divides the list length by the entry size, so the
// list itself is never transferred. A length of 64 with 8-byte entries gives 8 defects.
eReturnValues scsi_Grown_Count(tDevice* device, uint32_t* count)
{
    uint8_t format = DEFECT_FORMAT_PHYSICAL_SECTOR;
    uint32_t entryBytes = EIGHT_BYTE_ENTRY_BYTES;
    // The divisor must follow the format. SSDs are asked for block addresses, which need the
    // 8-byte form once the last LBA no longer fits in 32 bits; other media use the 8-byte physical
    // sector form.
    if (device->driveInfo.mediaType == MEDIA_SSD)
    {
        format = device->driveInfo.maxLba > UINT32_MAX ? DEFECT_FORMAT_LONG_BLOCK : DEFECT_FORMAT_SHORT_BLOCK;
        entryBytes = format == DEFECT_FORMAT_LONG_BLOCK ? EIGHT_BYTE_ENTRY_BYTES : SHORT_BLOCK_ENTRY_BYTES;
    }
    commandBuffer header(device, DEFECT_HEADER_BYTES);
    if (!header.ok())
    {
        return MEMORY_FAILURE;
    }
    // The 12-byte command goes first because its length field has 32 bits, at byte 4.
    if (scsi_Read_Defect_Data_12(device, false, true, format, 0, DEFECT_HEADER_BYTES, header.get()) == SUCCESS)
    {
        *count = be32(header.get() + 4) / entryBytes;
        return SUCCESS;
    }
    // Removes whatever the failed command may have left, before the same buffer is used again.
    header.zero();
    // Here the length is a 16-bit field at byte 2, so with 8-byte entries it can express at most
    // 8191 defects.
    if (scsi_Read_Defect_Data_10(device, false, true, format, DEFECT_HEADER_BYTES, header.get()) == SUCCESS)
    {
        *count = be16(header.get() + 2) / entryBytes;
        return SUCCESS;
    }
    return NOT_SUPPORTED;
}
} // namespace

eReturnValues get_Pending_List_Count(tDevice* device, uint32_t* count)
{
    // Only the count pointer is tested; the device must not be null.
    if (count == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return attribute_Count(device, ATTRIBUTE_PENDING_SECTORS, count);
    case SCSI_DRIVE:
    {
        commandBuffer page(device, PENDING_PAGE_BYTES);
        if (!page.ok())
        {
            return MEMORY_FAILURE;
        }
        // Any failure of the command is reported as NOT_SUPPORTED, and the count is left
        // untouched.
        if (scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LOG_PAGE_BACKGROUND_SCAN,
                               LOG_SUBPAGE_PENDING_DEFECTS, 0, page.get(), PENDING_PAGE_BYTES) != SUCCESS)
        {
            return NOT_SUPPORTED;
        }
        *count = be32(page.get() + PENDING_COUNT_AT);
        return SUCCESS;
    }
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues get_Grown_List_Count(tDevice* device, uint32_t* count)
{
    if (count == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return attribute_Count(device, ATTRIBUTE_REALLOCATED_SECTORS, count);
    case SCSI_DRIVE:
        return scsi_Grown_Count(device, count);
    default:
        return NOT_SUPPORTED;
    }
}
