// Firmware-download support of ATA and NVMe drives, the entry that dispatches by drive type, and
// the recommended download mode.
#include <cstring>

#include "ata_identify.h"
#include "ata_names.h"
#include "ata_wrappers.h"
#include "firmware_download_internal.h"
#include "health/health_helpers.h"
#include "maker_family.h"
#include "nvme_cmds.h"
#include "nvme_names.h"

namespace fwdl
{
namespace
{
using health::commandBuffer;

// Fills a firmwareDownloadSupport record by asking the drive what firmware-download modes, segment
// sizes and slots it offers. get_Supported_FWDL_Modes checks the record, dispatches on the drive
// type and finally derives the recommended mode from the flags that were set. For ATA, the
// identify words are evaluated first and a log page then refines them; for NVMe, the controller
// identify data comes first and the firmware slot log adds the slot details. These paths mostly
// raise flags and rarely clear them, so what the caller left in the record can survive.
uint64_t le64(const uint8_t* bytes)
{
    uint64_t value = 0;
    // Going from byte 7 down leaves bytes[0] lowest: 01 02 followed by six zero bytes gives
    // 0x0201, whatever the host's byte order.
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool word_Has(const uint8_t* identify, size_t word, uint16_t bits)
{
    return ata_Id_Word_Has(identify, word, bits);
}

// Adds the log page's findings to those from the identify words. Flags are only raised here, while
// the segment sizes are replaced if the download quadword is valid. When the buffer or the read
// fails, the record keeps its identify-based values.
void read_Identify_Log_Capabilities(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer page(device, ATA_BLOCK_BYTES);
    if (!page.ok() || send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_IDENTIFY_DEVICE_DATA, IDENTIFY_LOG_CAPABILITIES_PAGE,
                                                page.get(), ATA_BLOCK_BYTES, 0) != SUCCESS)
        return;
    const uint64_t capabilities = le64(&page[IDENTIFY_LOG_SUPPORTED_CAPABILITIES]);
    // Each quadword carries its own validity bit, so an invalid first one does not stop the second
    // from being used.
    if ((capabilities & QWORD_VALID) != 0)
    {
        if ((capabilities & CAP_DOWNLOAD_DMA) != 0)
        {
            support->anyModeSupported = true;
            support->dmaDownloadSupported = true;
            support->fullSupported = true;
        }
        if ((capabilities & CAP_DOWNLOAD) != 0)
        {
            support->anyModeSupported = true;
            support->fullSupported = true;
        }
        // This bit alone does not raise anyModeSupported, which the caller's final test depends
        // on.
        if ((capabilities & CAP_DOWNLOAD_SEGMENTED) != 0)
            support->segmentedSupported = true;
    }
    const uint64_t download = le64(&page[IDENTIFY_LOG_DOWNLOAD_CAPABILITIES]);
    if ((download & QWORD_VALID) == 0)
        return;
    if ((download & DL_CAP_DEFERRED) != 0)
    {
        support->deferredSupported = true;
        support->activateOnPowerCycle = true;
    }
    if ((download & DL_CAP_IMMEDIATE) != 0)
        support->fullSupported = true;
    if ((download & DL_CAP_OFFSETS_IMMEDIATE) != 0)
        support->segmentedSupported = true;
    // The maximum sits in bits 31:16 and the minimum in bits 15:0, and the casts drop everything
    // above. A low dword of 0x00FF0001 gives a maximum of 255 blocks and a minimum of 1.
    support->maxSegmentSize = static_cast<uint16_t>(download >> 16);
    support->minSegmentSize = static_cast<uint16_t>(download);
    if (support->anyModeSupported)
    {
        // Turns the drive's "not given" values into the record's own: both 0 and the unset value
        // mean no maximum. The minimum needs only the unset value mapped, because 0 already means
        // none.
        if (support->maxSegmentSize == 0 || support->maxSegmentSize == DL_CAP_SIZE_UNSET)
            support->maxSegmentSize = FWDL_NO_MAX_SEGMENT;
        if (support->minSegmentSize == DL_CAP_SIZE_UNSET)
            support->minSegmentSize = 0;
    }
}
} // namespace

void ata_Supported_Modes(tDevice* device, firmwareDownloadSupport* support)
{
    const uint8_t* identify = device->driveInfo.identifyData.ataIdentify;
    // The additional-supported word counts only if the field-validity word vouches for it, so both
    // tests must pass.
    if (word_Has(identify, ATA_ID_FIELD_VALIDITY, ID53_WORDS_64_TO_70_VALID) &&
        word_Has(identify, ATA_ID_ADDITIONAL_SUPPORTED, ID69_DOWNLOAD_MICROCODE_DMA))
    {
        support->anyModeSupported = true;
        support->dmaDownloadSupported = true;
        support->fullSupported = true;
        support->offsetBoundaryBytes = ATA_BLOCK_BYTES;
        // The boundary is kept in two forms, and 2 to the power of 9 is 512 bytes.
        support->offsetBoundaryExponent = 9;
    }
    if (ata_Id_Signed_Word_Has(identify, ATA_ID_COMMAND_SET_SUPPORTED_2, ID83_DOWNLOAD_MICROCODE) ||
        word_Has(identify, ATA_ID_COMMAND_SET_ENABLED_2, ID83_DOWNLOAD_MICROCODE))
    {
        support->anyModeSupported = true;
        support->fullSupported = true;
    }
    // The extended command-set words are consulted only when the enabled word marks them as valid;
    // either of them may then announce segmented download.
    if (word_Has(identify, ATA_ID_COMMAND_SET_ENABLED_2, ID86_WORDS_119_120_VALID) &&
        (word_Has(identify, ATA_ID_COMMAND_SET_SUPPORTED_EXT, ID119_SEGMENTED_DOWNLOAD) ||
         word_Has(identify, ATA_ID_COMMAND_SET_ENABLED_EXT, ID119_SEGMENTED_DOWNLOAD)))
        support->segmentedSupported = true;
    const uint16_t minimum = ata_Id_Word(identify, ATA_ID_DOWNLOAD_MIN_BLOCKS);
    const uint16_t maximum = ata_Id_Word(identify, ATA_ID_DOWNLOAD_MAX_BLOCKS);
    // An invalid word becomes "no limit" in the record's terms: 0 for the minimum, the sentinel
    // for the maximum.
    support->minSegmentSize = is_ATA_Identify_Word_Valid(minimum) ? minimum : 0;
    support->maxSegmentSize = is_ATA_Identify_Word_Valid(maximum) ? maximum : FWDL_NO_MAX_SEGMENT;
    // The bit lies in a maker-specific word, so it is meaningful only after the family check has
    // matched.
    if (is_Vornake_Family(device) == VORNAKE &&
        word_Has(identify, ID_MAKER_FIRMWARE_WORD, ID243_SEGMENTED_NEEDS_POWER_CYCLE))
    {
        support->segmentedNeedsPowerCycle = true;
        support->activateOnPowerCycle = true;
    }
    // Must follow the identify steps: it overwrites their sizes with the log's when those are
    // valid, and its size clean-up depends on anyModeSupported, which they may have set.
    read_Identify_Log_Capabilities(device, support);
    support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
}

// Works from the controller identify data, then from the slot log. If the firmware bit is clear it
// returns without touching the record, so anyModeSupported keeps the caller's value.
void nvme_Supported_Modes(tDevice* device, firmwareDownloadSupport* support)
{
    const uint8_t* identify = device->driveInfo.identifyData.nvmeControllerIdentify;
    const uint16_t oacs = health::le16(&identify[NVME_ID_OACS]);
    if ((oacs & NVME_OACS_FIRMWARE) == 0)
        return;
    support->anyModeSupported = true;
    support->deferredSupported = true;
    support->multipleLogicalUnits = 3; // a controller's firmware serves all its namespaces
    support->minSegmentSize = 0;
    support->maxSegmentSize = FWDL_NO_MAX_SEGMENT;
    const uint8_t granularity = identify[NVME_ID_FWUG];
    // The granularity byte has two special values: no restriction permits any offset, hence a
    // boundary of 1 byte, and 0 means that the controller gives no information, recorded as a
    // boundary of 0.
    if (granularity == NVME_FWUG_NO_RESTRICTION)
    {
        support->offsetBoundaryExponent = FWDL_ANY_OFFSET_EXPONENT;
        support->offsetBoundaryBytes = 1;
    }
    else if (granularity == 0)
    {
        support->offsetBoundaryExponent = 0;
        support->offsetBoundaryBytes = 0;
    }
    else
    {
        const uint32_t bytes = granularity * NVME_FWUG_UNIT;
        uint8_t exponent = 0;
        // Finds the highest set bit, so the exponent is rounded down when bytes is not a power of
        // two: 4096 gives 12, while 12288 gives 13. offsetBoundaryBytes keeps the exact figure.
        while ((bytes >> (exponent + 1)) != 0)
            ++exponent;
        support->offsetBoundaryBytes = bytes;
        support->offsetBoundaryExponent = exponent;
        // Segment sizes are held in 512-byte blocks, so a granularity of 4096 bytes becomes a
        // minimum of 8.
        support->minSegmentSize = bytes / ATA_BLOCK_BYTES;
    }
    const uint8_t frmw = identify[NVME_ID_FRMW];
    support->activationWithoutReset = (frmw & NVME_FRMW_NO_RESET) != 0;
    support->slotCount = (frmw >> NVME_FRMW_SLOTS_SHIFT) & NVME_FRMW_SLOTS_MASK;
    support->firstSlotReadOnly = (frmw & NVME_FRMW_SLOT1_READ_ONLY) != 0;

    commandBuffer log(device, NVME_LOG_FIRMWARE_SLOT_LENGTH);
    // From here on a failure costs only the slot details; the modes and sizes stay valid and
    // slotInfoValid is not set.
    if (!log.ok())
        return;
    nvmeGetLogPageOptions options = {};
    options.nsid = NVME_ALL_NAMESPACES;
    options.dataPointer = log.get();
    options.dataLength = NVME_LOG_FIRMWARE_SLOT_LENGTH;
    options.logIdentifier = NVME_LOG_FIRMWARE_SLOT;
    if (nvme_Get_Log_Page(device, &options) != SUCCESS)
        return;
    support->slotInfoValid = true;
    // One byte holds both numbers, the active slot in bits 2:0 and the next in bits 6:4: 0x21
    // means slot 1 is active and slot 2 follows.
    support->activeSlot = log[0] & 0x07;
    support->nextActiveSlot = (log[0] >> 4) & 0x07;
    for (uint8_t slot = 1; slot <= support->slotCount && slot <= FWDL_MAX_SLOTS; ++slot)
    {
        char* revision = support->slotRevisions[slot - 1];
        // The log's revisions are fixed-length fields without a terminator, so one is written
        // behind the copied bytes before the text is used as a string.
        std::memcpy(revision, &log[NVME_SLOT_REVISIONS + NVME_SLOT_REVISION_LENGTH * (slot - 1)],
                    NVME_SLOT_REVISION_LENGTH);
        revision[NVME_SLOT_REVISION_LENGTH] = '\0';
    }
}
} // namespace fwdl

namespace
{
// Prefers deferred to segmented and segmented to full. Only records of version 2 or later are
// given DL_FW_DEFERRED_PLUS_ACTIVATE; a version 1 caller gets plain DL_FW_DEFERRED in the same
// situation.
uint32_t recommended_Mode(const tDevice* device, const firmwareDownloadSupport* support)
{
    // A drive flagged with noWriteBufferDeferred falls back to segmented or full even though it
    // reports deferred support.
    const bool deferredAllowed =
        support->deferredSupported && !device->driveInfo.passthroughHacks.scsiHacks.noWriteBufferDeferred;
    if (support->version >= 2)
    {
        if (deferredAllowed)
            return DL_FW_DEFERRED_PLUS_ACTIVATE;
        return support->segmentedSupported ? DL_FW_SEGMENTED : DL_FW_FULL;
    }
    uint32_t mode = DL_FW_FULL;
    if (support->segmentedSupported)
        mode = DL_FW_SEGMENTED;
    // Comes last on purpose, as it overrides the segmented choice made just before.
    if (deferredAllowed)
        mode = DL_FW_DEFERRED;
    return mode;
}
} // namespace

// The caller must set version and size beforehand, since both are checked here and version also
// steers the recommendation.
eReturnValues get_Supported_FWDL_Modes(tDevice* device, firmwareDownloadSupport* supportedModes)
{
    if (device == nullptr || supportedModes == nullptr || supportedModes->version == 0 ||
        supportedModes->size < FWDL_SUPPORT_MIN_SIZE)
        return BAD_PARAMETER;
    switch (device->driveInfo.driveType)
    {
    // Only this path returns a status of its own; the ATA and NVMe paths signal a lack of support
    // through anyModeSupported, tested after the switch.
    case SCSI_DRIVE:
    {
        const eReturnValues result = fwdl::scsi_Supported_Modes(device, supportedModes);
        if (result != SUCCESS)
            return result;
        break;
    }
    case ATA_DRIVE:
        fwdl::ata_Supported_Modes(device, supportedModes);
        break;
    case NVME_DRIVE:
        fwdl::nvme_Supported_Modes(device, supportedModes);
        break;
    default:
        return NOT_SUPPORTED;
    }
    if (!supportedModes->anyModeSupported)
        return NOT_SUPPORTED;
    // Needs the finished flags, so it runs after the dispatch; on an early return recommendedMode
    // is left as it was.
    supportedModes->recommendedMode = recommended_Mode(device, supportedModes);
    return SUCCESS;
}

eReturnValues check_For_Power_Cycle_Required(eReturnValues code, tDevice* device)
{
    (void)device;
    return code;
}
