// DEVICE CONFIGURATION OVERLAY: identify, set, restore and freeze lock.
#include <cstring>

#include "ata_checksum.h"
#include "ata_cmds_security.h"
#include "ata_device_config_overlay.h"
#include "ata_names.h"
#include "features/dco_fields.h"
#include "features/features_helpers.h"

using namespace features;

namespace
{
constexpr uint32_t DCO_BLOCK_BYTES = 512;
constexpr size_t DCO_MAX_LBA_BYTE = 6;            // words 3-6
constexpr uint16_t ID_DCO_SUPPORTED = 0x0800;     // words 83 and 86
constexpr uint16_t ID_WORDS_64_70_VALID = 0x0002; // word 53
constexpr uint16_t ID_DCO_DMA = 0x1000;           // word 69

// Assembles 8 bytes, least significant first, by starting at the highest byte and shifting. Bytes
// 34 12 followed by six zeros give 0x1234.
uint64_t le64(const uint8_t* bytes)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void fill_Record(const uint8_t* block, dcoIdentifyData& identify)
{
    // Word 0 is the revision and bytes 6 to 13 hold the maximum LBA.
    identify.dataRevision = le16(block);
    identify.maxLBA = le64(block + DCO_MAX_LBA_BYTE);
    // The table points into `identify`, so writing through `field` fills the record itself. Flags
    // are set to false as well as true, so no old value survives.
    for (const dcoFeatureBit& flag : dco_Feature_Bits(identify))
        *flag.field = (block[flag.byte] & flag.bit) != 0;
}

bool use_Dma(tDevice* device)
{
    // Must start as false: is_DCO_Supported only ever writes true to it and leaves it alone
    // otherwise.
    bool dma = false;
    is_DCO_Supported(device, &dma);
    // Both sides must agree: the drive offers the DMA form of the commands and a DMA mode is in
    // use. Otherwise the commands are sent without DMA.
    return dma && device->driveInfo.ataCapabilityFlags.dmaMode != ATA_DMA_MODE_NO_DMA;
}
} // namespace

bool is_DCO_Supported(tDevice* device, bool* dmaSupported)
{
    if (device == nullptr || !is_Ata(device))
        return false;
    // Either word is enough to count as supported.
    const bool supported = identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, ID_DCO_SUPPORTED) ||
                           identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, ID_DCO_SUPPORTED);
    // Word 69 means something only when word 53 marks words 64 to 70 as valid, so that test comes
    // first.
    if (dmaSupported != nullptr && identify_Word_Has(device, ATA_ID_FIELD_VALIDITY, ID_WORDS_64_70_VALID) &&
        identify_Word_Has(device, ATA_ID_ADDITIONAL_SUPPORTED, ID_DCO_DMA))
        *dmaSupported = true;
    return supported;
}

namespace
{
// DEVICE CONFIGURATION IDENTIFY into `block` after the checks both identify and set make.
// ABORTED is the drive's frozen state.
eReturnValues read_Dco_Block(tDevice* device, const dcoIdentifyData* identify, const commandBuffer& block, bool dma)
{
    if (!is_DCO_Supported(device, nullptr))
        return NOT_SUPPORTED;
    if (identify == nullptr)
        return BAD_PARAMETER;
    if (!block.ok())
        return MEMORY_FAILURE;
    // The checksum warning passes through unchanged. Both callers treat it as usable data.
    const eReturnValues ret = ata_DCO_Identify(device, dma, block.get(), DCO_BLOCK_BYTES);
    return ret == ABORTED ? FROZEN : ret;
}
} // namespace

eReturnValues dco_Identify(tDevice* device, dcoIdentifyData* identify)
{
    const commandBuffer block(device, DCO_BLOCK_BYTES);
    eReturnValues ret = read_Dco_Block(device, identify, block, use_Dma(device));
    // These results mean that no block was read, and for BAD_PARAMETER `identify` is null, so the
    // record must not be touched.
    if (ret == FROZEN || ret == NOT_SUPPORTED || ret == BAD_PARAMETER || ret == MEMORY_FAILURE)
        return ret;
    identify->validChecksum = ret != WARN_INVALID_CHECKSUM;
    // A bad checksum is not an error to the caller. It is kept in validChecksum, and the data is
    // still decoded.
    if (ret == WARN_INVALID_CHECKSUM)
        ret = SUCCESS;
    // After any other error the block is cleared, so the record gets zeros and false flags instead
    // of partial data, and the error is still returned.
    if (ret != SUCCESS)
        block.zero();
    fill_Record(block.get(), *identify);
    return ret;
}

eReturnValues dco_Set(tDevice* device, dcoIdentifyData* identify)
{
    const commandBuffer block(device, DCO_BLOCK_BYTES);
    const bool dma = use_Dma(device);
    const eReturnValues read = read_Dco_Block(device, identify, block, dma);
    // A bad checksum in the block just read does not matter here, because a new one is computed
    // before sending.
    if (read != SUCCESS && read != WARN_INVALID_CHECKSUM)
        return read;
    // Only features the drive offers can be kept: a flag clears its bit, never sets it.
    for (const dcoFeatureBit& flag : dco_Feature_Bits(*identify))
        if (!*flag.field)
            block[flag.byte] = static_cast<uint8_t>(block[flag.byte] & ~flag.bit);
    // Stores the LBA least significant byte first, the reverse of le64: 0x1234 puts 0x34 in byte 6
    // and 0x12 in byte 7.
    for (size_t i = 0; i < 8; ++i)
        block[DCO_MAX_LBA_BYTE + i] = static_cast<uint8_t>(identify->maxLBA >> (8 * i));
    // Has to follow the last change to the block, or the checksum would not match the contents
    // sent.
    set_ATA_Checksum_Into_Data_Buffer(block.get(), DCO_BLOCK_BYTES);
    return ata_DCO_Set(device, dma, block.get(), DCO_BLOCK_BYTES);
}

eReturnValues dco_Restore(tDevice* device)
{
    if (!is_DCO_Supported(device, nullptr))
        return NOT_SUPPORTED;
    eReturnValues ret = ata_DCO_Restore(device);
    if (ret == ABORTED)
    {
        // A drive that still answers IDENTIFY refused for another reason (a hidden area).
        dcoIdentifyData identify;
        memset(&identify, 0, sizeof(identify));
        // A successful identify leaves the result at ABORTED, and a failed one turns it into
        // FROZEN. dco_Identify reports a bad checksum as success, so that alone does not count as
        // frozen.
        if (dco_Identify(device, &identify) != SUCCESS)
            ret = FROZEN;
    }
    return ret;
}

eReturnValues dco_Freeze_Lock(tDevice* device)
{
    if (!is_DCO_Supported(device, nullptr))
        return NOT_SUPPORTED;
    const eReturnValues ret = ata_DCO_Freeze_Lock(device);
    // As with identify, an abort is taken to mean the configuration is frozen already.
    return ret == ABORTED ? FROZEN : ret;
}
