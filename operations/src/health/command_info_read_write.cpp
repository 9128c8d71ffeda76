// The read and write commands' decoder and the opcode classifiers.
#include <cstdarg>
#include <cstdio>

#include "ata_names.h"
#include "health/command_info_internal.h"

namespace health
{
// Formats into the caller's buffer and cuts longer text at ATA_COMMAND_INFO_MAX_LENGTH, terminator
// included. The size of the buffer cannot be checked here, so each caller must supply at least
// that much. The buffer must not also be passed as an argument, because vsnprintf has no defined
// result when source and destination overlap.
void put_Info(commandInfo info, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(info, ATA_COMMAND_INFO_MAX_LENGTH, format, args);
    va_end(args);
}
} // namespace health

using namespace health;

namespace
{
// Groups opcodes by where their count, tag and address sit in the registers, not by direction;
// only the stream commands separate reads from writes, as their flags differ. A new value also
// needs a decision in is_Ext_Read_Write_Command, and in the decoder it is treated as a plain
// 48-bit command until it gets its own case.
enum class rwClass
{
    none,
    bits28,
    queued28,
    bits48,
    streamRead,
    streamWrite,
    queued48,
    ncq,
};

// The single opcode list behind both the decoder and the classifiers, so a command added here is
// recognised by all of them at once. An opcode that is not listed counts as no read or write at
// all.
rwClass classify(uint8_t opcode)
{
    switch (opcode)
    {
    case ATA_READ_SECTORS:
    case ATA_READ_SECTORS_NO_RETRY:
    case ATA_READ_LONG:
    case ATA_READ_LONG_NO_RETRY:
    case ATA_WRITE_SECTORS:
    case ATA_WRITE_SECTORS_NO_RETRY:
    case ATA_WRITE_LONG:
    case ATA_WRITE_LONG_NO_RETRY:
    case ATA_WRITE_VERIFY:
    case ATA_READ_VERIFY_SECTORS:
    case ATA_READ_VERIFY_SECTORS_NO_RETRY:
    case ATA_READ_MULTIPLE:
    case ATA_WRITE_MULTIPLE:
    case ATA_READ_DMA:
    case ATA_READ_DMA_NO_RETRY:
    case ATA_WRITE_DMA:
    case ATA_WRITE_DMA_NO_RETRY:
        return rwClass::bits28;
    case ATA_READ_DMA_QUEUED:
    case ATA_WRITE_DMA_QUEUED:
        return rwClass::queued28;
    case ATA_READ_SECTORS_EXT:
    case ATA_READ_DMA_EXT:
    case ATA_READ_MULTIPLE_EXT:
    case ATA_WRITE_SECTORS_EXT:
    case ATA_WRITE_DMA_EXT:
    case ATA_WRITE_MULTIPLE_EXT:
    case ATA_WRITE_DMA_FUA_EXT:
    case ATA_READ_VERIFY_SECTORS_EXT:
    case ATA_WRITE_MULTIPLE_FUA_EXT:
        return rwClass::bits48;
    case ATA_READ_STREAM_DMA_EXT:
    case ATA_READ_STREAM_EXT:
        return rwClass::streamRead;
    case ATA_WRITE_STREAM_DMA_EXT:
    case ATA_WRITE_STREAM_EXT:
        return rwClass::streamWrite;
    case ATA_READ_DMA_QUEUED_EXT:
    case ATA_WRITE_DMA_QUEUED_EXT:
    case ATA_WRITE_DMA_QUEUED_FUA_EXT:
        return rwClass::queued48;
    case ATA_READ_FPDMA_QUEUED:
    case ATA_WRITE_FPDMA_QUEUED:
        return rwClass::ncq;
    default:
        return rwClass::none;
    }
}

// What a zero count means in the ATA standard: 256 sectors for the 8-bit field, 65536 for the
// 16-bit one. Neither number fits its own field.
constexpr uint32_t MAX_COUNT_28 = 256;
constexpr uint32_t MAX_COUNT_48 = 65536;

int bit(uint32_t value, unsigned at)
{
    return static_cast<int>((value >> at) & 1);
}

// A 48-bit command in CHS mode: the cylinder from LBA bytes 47:40, 39:32, 23:16, 15:8, the sector
// from bytes 31:24, 7:0.
void put_Chs_48(const char* name, uint64_t lba, uint8_t device, uint32_t count, commandInfo info)
{
    // Gathers four bytes that are not adjacent, skipping bits 31:24, which belong to the sector.
    // An LBA of 000100020305h gives cylinder 00010203h, or 66051, and sector 5. The shifts are
    // done in 64 bits, so the top byte cannot overflow a signed int.
    const uint32_t cylinder = static_cast<uint32_t>(((lba >> 40) & 0xFF) << 24 | ((lba >> 32) & 0xFF) << 16 |
                                                    ((lba >> 16) & 0xFF) << 8 | ((lba >> 8) & 0xFF));
    const uint32_t sector = static_cast<uint32_t>(((lba >> 24) & 0xFF) << 8 | (lba & 0xFF));
    put_Info(info, "%s - Cylinder: %u Head: %u Sector: %u Count: %u", name, cylinder,
             static_cast<unsigned>(device & DEVICE_HEAD_MASK), sector, count);
}
} // namespace

// The class picks the layout. The NCQ, queued and 28-bit classes print and return inside the
// switch; the 48-bit and stream classes leave it and share the code below, as they have the same
// count and addressing.
void get_Read_Write_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                 uint64_t lba, uint8_t device, commandInfo info)
{
    const rwClass kind = classify(commandOpCode);
    const unsigned tag = (count >> 3) & 0x1F;
    const unsigned long lba48 = static_cast<unsigned long>(lba);
    switch (kind)
    {
    case rwClass::none:
        // Leaves info untouched, so the caller must not expect a text for an opcode that
        // is_Read_Write_Command rejects.
        return;
    case rwClass::ncq:
        // The sector count is in features because the count register is taken by the tag, the
        // priority and the RARC bit. A count of 8011h means tag 2, PRIO 2 and RARC 1. FUA comes
        // from bit 7 of the device register.
        put_Info(info, "%s - LBA: %lu Count: %u NCQ Tag: %u FUA: %d PRIO: %u RARC: %d", commandName, lba48,
                 count_Or(features, MAX_COUNT_48), tag, bit(device, 7), static_cast<unsigned>(count >> 14),
                 bit(count, 0));
        return;
    case rwClass::queued48:
        put_Info(info, "%s - LBA: %lu Count: %u Tag: %u", commandName, lba48, count_Or(features, MAX_COUNT_48), tag);
        return;
    case rwClass::queued28:
    {
        // Queued commands have the tag in the count register, so the sector count comes from
        // features. Only its low byte counts in the 28-bit form.
        const uint32_t sectors = count_Or(features & 0xFF, MAX_COUNT_28);
        if (lba_Mode(device))
        {
            put_Info(info, "%s - LBA: %u Count: %u Tag: %u", commandName, lba_28(lba, device), sectors, tag);
        }
        else
        {
            const chsAddress chs = chs_28(lba, device);
            put_Info(info, "%s - Cylinder: %u Head: %u Sector: %u Count: %u Tag: %u", commandName, chs.cylinder,
                     chs.head, chs.sector, sectors, tag);
        }
        return;
    }
    case rwClass::bits28:
    {
        // The upper count byte is not part of a 28-bit command and is masked off before zero is
        // tested; otherwise leftovers there would be taken for a length.
        const uint32_t sectors = count_Or(count & 0xFF, MAX_COUNT_28);
        if (lba_Mode(device))
        {
            put_Info(info, "%s - LBA: %u Count: %u", commandName, lba_28(lba, device), sectors);
        }
        else
        {
            const chsAddress chs = chs_28(lba, device);
            put_Info(info, "%s - Cylinder: %u Head: %u Sector: %u Count: %u", commandName, chs.cylinder, chs.head,
                     chs.sector, sectors);
        }
        return;
    }
    default:
        break;
    }
    const uint32_t sectors = count_Or(count, MAX_COUNT_48);
    // CHS addressing is settled before the stream fields are looked at, so a stream command in CHS
    // mode prints only address and count.
    if (!lba_Mode(device))
    {
        put_Chs_48(commandName, lba, device, sectors, info);
        return;
    }
    // Features holds the stream ID in bits 2:0, four flags in bits 7:4 and the CCTL in the upper
    // byte: 0A83h means stream 3, Urgent 1 and CCTL 10. Bits 6 and 5 have different labels for
    // reads and writes, which is why there are two formats.
    const unsigned streamId = features & 0x07;
    const unsigned cctl = features >> 8;
    if (kind == rwClass::streamRead)
        put_Info(info, "%s - LBA: %lu Count: %u StreamID: %u CCTL: %u Urgent: %d RC: %d NC %d HSE: %d", commandName,
                 lba48, sectors, streamId, cctl, bit(features, 7), bit(features, 6), bit(features, 5),
                 bit(features, 4));
    else if (kind == rwClass::streamWrite)
        put_Info(info, "%s - LBA: %lu Count: %u StreamID: %u CCTL: %u Urgent: %d WC: %d Flush %d HSE: %d", commandName,
                 lba48, sectors, streamId, cctl, bit(features, 7), bit(features, 6), bit(features, 5),
                 bit(features, 4));
    else
        put_Info(info, "%s - LBA: %lu Count: %u", commandName, lba48, sectors);
}

bool is_Read_Write_Command(uint8_t commandOpCode)
{
    return classify(commandOpCode) != rwClass::none;
}

// True for the classes with 48-bit registers, which includes NCQ. The two 28-bit classes and
// unlisted opcodes give false.
bool is_Ext_Read_Write_Command(uint8_t commandOpCode)
{
    switch (classify(commandOpCode))
    {
    case rwClass::bits48:
    case rwClass::streamRead:
    case rwClass::streamWrite:
    case rwClass::queued48:
    case rwClass::ncq:
        return true;
    default:
        return false;
    }
}

bool is_Stream_Command(uint8_t commandOpCode)
{
    const rwClass kind = classify(commandOpCode);
    return kind == rwClass::streamRead || kind == rwClass::streamWrite;
}

// Compares the high nibble only, so it accepts a whole row of 16 opcodes; is_Recalibrate_Command
// accepts just the one exact value.
bool is_Possible_Recalibrate_Command(uint8_t commandOpCode)
{
    return (commandOpCode & 0xF0) == ATA_RECALIBRATE;
}

bool is_Recalibrate_Command(uint8_t commandOpCode)
{
    return commandOpCode == ATA_RECALIBRATE;
}

// Takes out the largest unit first and carries on with the remainder, so the order of the steps
// matters. 93784005 ms becomes "1D:2H:3M:4S:5MS". The caller's buffer must hold at least 30 bytes,
// the bound given to snprintf.
void convert_Milliseconds_To_Time_String(uint64_t milliseconds, char* timeString)
{
    const uint8_t days = static_cast<uint8_t>(milliseconds / 86400000ULL);
    milliseconds %= 86400000ULL;
    const uint8_t hours = static_cast<uint8_t>(milliseconds / 3600000ULL);
    milliseconds %= 3600000ULL;
    const uint8_t minutes = static_cast<uint8_t>(milliseconds / 60000ULL);
    milliseconds %= 60000ULL;
    const uint8_t seconds = static_cast<uint8_t>(milliseconds / 1000ULL);
    milliseconds %= 1000ULL;
    snprintf(timeString, 30, "%uD:%uH:%uM:%uS:%luMS", days, hours, minutes, seconds,
             static_cast<unsigned long>(milliseconds));
}
