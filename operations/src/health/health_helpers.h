#pragma once
// What the log readers and the SMART code share: a zeroed command buffer aligned for the device
// that frees itself, byte-order reads, IDENTIFY word tests on the record's identify data, and the
// sense of the record's last command.
#include <cstddef>
#include <cstdint>

#include "aligned_buffer.h"
#include "ata_identify.h"
#include "common_public.h"
#include "lba_io.h"
#include "memory_safety.h"
#include "scsi_helper.h"

namespace health
{
class commandBuffer
{
  public:
    commandBuffer(const tDevice* device, size_t bytes) : commandBuffer(bytes, device->osInfo.minimumAlignment) {}
    commandBuffer(size_t bytes, size_t alignment)
        : alignment_(alignment), block_(bytes, sizeof(uint8_t), alignment_), bytes_(bytes)
    {
    }

    bool ok() const { return static_cast<bool>(block_); }
    uint8_t* get() const { return block_.get(); }
    size_t size() const { return bytes_; }
    uint8_t& operator[](size_t at) const { return block_[at]; }
    void zero() const
    {
        if (block_)
            safe_memset(block_.get(), bytes_, 0, bytes_);
    }
    // A new zeroed block of this size in place of the old one; false (and no buffer) on failure.
    bool resize(size_t bytes)
    {
        block_.reset();
        bytes_ = bytes;
        block_ = alignedBuffer(bytes, sizeof(uint8_t), alignment_);
        return ok();
    }

  private:
    size_t alignment_;
    alignedBuffer block_;
    size_t bytes_;
};

// A buffer of LBA data, page-aligned so it goes by the block node.
inline commandBuffer lba_Block(const tDevice* device, size_t bytes)
{
    return commandBuffer(bytes, lba_Data_Alignment(device));
}

inline uint16_t le16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

inline uint16_t be16(const uint8_t* bytes)
{
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

inline uint32_t be32(const uint8_t* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

inline void put_Be32(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 24);
    bytes[1] = static_cast<uint8_t>(value >> 16);
    bytes[2] = static_cast<uint8_t>(value >> 8);
    bytes[3] = static_cast<uint8_t>(value);
}

// The identify word is valid (neither 0000h nor FFFFh) and has one of `bits`.
inline bool identify_Word_Has(const tDevice* device, size_t word, uint16_t bits)
{
    const uint16_t value = get_ATA_Identify_Word(device, word);
    return is_ATA_Identify_Word_Valid(value) && (value & bits) != 0;
}

// The same for a word that signs itself with bits 15:14 = 01b.
inline bool signed_Identify_Word_Has(const tDevice* device, size_t word, uint16_t bits)
{
    const uint16_t value = get_ATA_Identify_Word(device, word);
    return is_ATA_Identify_Word_Valid_With_Bits_14_And_15(value) && (value & bits) != 0;
}

struct lastSense
{
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
};

inline lastSense last_Sense(const tDevice* device)
{
    lastSense sense;
    get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &sense.senseKey, &sense.asc,
                               &sense.ascq, &sense.fru);
    return sense;
}

inline bool last_Sense_Is(const tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    const lastSense sense = last_Sense(device);
    return sense.senseKey == senseKey && sense.asc == asc && sense.ascq == ascq;
}

// A drive behind a USB or IEEE 1394 bridge, which moves one log page a command.
inline bool behind_Bridge(const tDevice* device)
{
    return device->driveInfo.interfaceType == USB_INTERFACE || device->driveInfo.interfaceType == IEEE_1394_INTERFACE;
}

inline bool verbose(const tDevice* device)
{
    return device->verbosity >= VERBOSITY_DEFAULT;
}

// "Calloc failure!\n" through perror at verbosity 1 or more when the buffer could not be had.
bool calloc_Failed(const tDevice* device, const commandBuffer& buffer);

// The 512-byte SCT status into `status` (which holds 512 bytes): NOT_SUPPORTED without the SMART
// Command Transport or for a format version without the SMART status (below 3), else the read's
// result.
eReturnValues read_SCT_Status(tDevice* device, const commandBuffer& status);
} // namespace health
