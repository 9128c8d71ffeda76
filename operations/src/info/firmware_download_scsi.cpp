// Firmware-download support of a SCSI drive: the Extended INQUIRY Data page, then what the drive
// says about WRITE BUFFER (per mode, as one command, in its full command list, or through the old
// CmdDt INQUIRY), the offset alignment of READ BUFFER's descriptor and the maker's vendor page.
#include <cstring>

#include "firmware_download_internal.h"
#include "health/health_helpers.h"
#include "maker_family.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace fwdl
{
namespace
{
using health::commandBuffer;

// Offset limits used when READ BUFFER gives no descriptor. Bytes and exponent must stay in step:
// 2^12 = 4096 and 2^9 = 512.
constexpr uint32_t NVME_TRANSLATED_OFFSET_BYTES = 4096;
constexpr uint8_t NVME_TRANSLATED_OFFSET_EXPONENT = 12;
constexpr uint32_t DEFAULT_OFFSET_BYTES = 512;
constexpr uint8_t DEFAULT_OFFSET_EXPONENT = 9;
constexpr uint32_t NVME_MULTIPLE_LOGICAL_UNITS = 3;
constexpr uint32_t LENGTH_FIELD_ALL_BITS = 0xFFFFFF;

// Reads a big-endian 24-bit field, the size of the WRITE BUFFER length: 00 80 00 gives 32768.
uint32_t be24(const uint8_t* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 16) | (static_cast<uint32_t>(bytes[1]) << 8) | bytes[2];
}

// The usage bitmap of the parameter list length says which transfer lengths the drive accepts.
void apply_Length_Limits(firmwareDownloadSupport* support, uint32_t usage)
{
    // A bitmap with no bits or all bits set names no limit. Leaving here also keeps zero away from
    // the loop below, which would never find a set bit.
    if (usage == 0 || usage == LENGTH_FIELD_ALL_BITS)
    {
        support->maxSegmentSize = FWDL_NO_MAX_SEGMENT;
        support->minSegmentSize = 0;
        return;
    }
    // The highest sum of the allowed bits is the maximum and the lowest set bit the minimum: usage
    // 0x00FE00 gives at most 65024 and at least 512 bytes.
    support->maxSegmentSize = usage;
    uint32_t lowest = 1;
    while ((usage & lowest) == 0)
        lowest <<= 1;
    support->minSegmentSize = lowest;
}

// The settable bits of the MODE field (CDB byte 1): all of the low three mean every microcode
// mode can be asked for, bit 2 alone at least the whole-image modes.
void apply_Mode_Usage(firmwareDownloadSupport* support, uint8_t modeUsage)
{
    // A usage byte of 0x1F has all three low bits set and turns on full and segmented; 0x05 has
    // bit 2 but not bit 1 and turns on full only. The deferred modes are not derived from this
    // byte.
    if ((modeUsage & WRITE_BUFFER_MODE_BITS_ALL) == WRITE_BUFFER_MODE_BITS_ALL)
    {
        support->anyModeSupported = true;
        support->fullSupported = true;
        support->segmentedSupported = true;
        support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
    }
    else if ((modeUsage & WRITE_BUFFER_MODE_BIT_2) != 0)
    {
        support->anyModeSupported = true;
        support->fullSupported = true;
    }
}

// Runs first and only fills in what the page states; if the page cannot be read, the record stays
// as it was and the later queries work alone.
void read_Extended_Inquiry(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer page(device, EXTENDED_INQUIRY_LENGTH);
    if (!page.ok() ||
        scsi_Inquiry(device, page.get(), EXTENDED_INQUIRY_LENGTH, VPD_EXTENDED_INQUIRY_DATA, true, false) != SUCCESS)
        return;
    const uint8_t activation = page[EXTENDED_INQUIRY_ACTIVATION];
    if ((activation & EXTENDED_INQUIRY_POA_SUP) != 0)
        support->activateOnPowerCycle = true;
    if ((activation & EXTENDED_INQUIRY_HRA_SUP) != 0)
        support->activateOnHardReset = true;
    if ((activation & EXTENDED_INQUIRY_VSA_SUP) != 0)
        support->activateOnVendorEvent = true;
    // Moves the two top bits down to a value from 0 to 3; a byte of 0x40 gives 1.
    support->microcodeActivation = page[EXTENDED_INQUIRY_ACTIVATE_MICROCODE] >> 6;
    // Without this bit the download-mode byte carries no information, so its zeros must not be
    // read as an answer.
    if ((activation & EXTENDED_INQUIRY_DMS_VALID) == 0)
        return;
    support->anyModeSupported = true;
    const uint8_t modes = page[EXTENDED_INQUIRY_DOWNLOAD_MODES];
    if ((modes & EXTENDED_INQUIRY_DM_MD_5) != 0)
        support->fullSupported = true;
    if ((modes & EXTENDED_INQUIRY_DM_MD_7) != 0)
        support->segmentedSupported = true;
    if ((modes & EXTENDED_INQUIRY_DM_MD_D) != 0)
        support->deferredSelectActivationSupported = true;
    if ((modes & EXTENDED_INQUIRY_DM_MD_E) != 0)
        support->deferredSupported = true;
}

// One WRITE BUFFER mode asked as a service action; the support field, or -1 when the query failed.
int query_Mode(tDevice* device, commandBuffer& answer, uint8_t mode)
{
    // The buffer is reused for each mode; clearing it keeps the previous mode's answer from
    // showing through a short reply.
    answer.zero();
    if (scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_COMMAND_SERVICE_ACTION, SCSI_OP_WRITE_BUFFER,
                                              mode, RSOC_ONE_COMMAND_LENGTH, answer.get()) != SUCCESS)
        return -1;
    return answer[1] & RSOC_SUPPORT_MASK;
}

// The length field lies at answer bytes 10 to 12, inside the 14 bytes requested. It is meaningful
// only right after the query for the mode in question, since the next one overwrites it.
uint32_t one_Command_Length_Usage(const commandBuffer& answer)
{
    return be24(&answer[RSOC_ONE_COMMAND_USAGE + WRITE_BUFFER_LENGTH_FIELD]);
}

// Each microcode mode as its own service action; false when the drive does not answer that form.
bool report_Modes_By_Service_Action(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer answer(device, RSOC_ONE_COMMAND_LENGTH);
    if (!answer.ok())
        return true; // no buffer: this query is skipped, the others are not worth trying either
    // This first query decides whether the drive knows the form at all. If it fails, the caller
    // inspects its sense data, so no other command may be sent before returning false. Failures of
    // the later modes just count as not supported.
    const int full = query_Mode(device, answer, SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE);
    if (full < 0)
        return false;
    if (full == RSOC_SUPPORTED)
    {
        support->anyModeSupported = true;
        support->fullSupported = true;
        // Bits 6:5 of the same byte that holds the support field: 0x63 gives support 3 and the
        // value 3 here. It must be read before the next query clears the buffer.
        support->multipleLogicalUnits = (answer[1] >> 5) & 0x03;
    }
    if (query_Mode(device, answer, SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE) == RSOC_SUPPORTED)
    {
        support->segmentedSupported = true;
        apply_Length_Limits(support, one_Command_Length_Usage(answer));
        support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
    }
    if (query_Mode(device, answer, SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER) == RSOC_SUPPORTED)
    {
        support->deferredSupported = true;
        // Each supported mode replaces the limits of the one before, so the record ends up with
        // those of the last supported mode queried.
        apply_Length_Limits(support, one_Command_Length_Usage(answer));
        support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
    }
    const int select = query_Mode(device, answer, SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER);
    // This mode alone is also accepted when the drive reports it as supported in a vendor-specific
    // manner.
    if (select == RSOC_SUPPORTED || select == RSOC_SUPPORTED_VENDOR)
    {
        support->deferredSelectActivationSupported = true;
        support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
        apply_Length_Limits(support, one_Command_Length_Usage(answer));
    }
    return true;
}

// WRITE BUFFER as one command without service action; false when that query failed.
bool report_One_Command(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer answer(device, RSOC_ONE_COMMAND_LENGTH);
    if (!answer.ok())
        return true;
    if (scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_COMMAND, SCSI_OP_WRITE_BUFFER, 0,
                                              RSOC_ONE_COMMAND_LENGTH, answer.get()) != SUCCESS)
        return false;
    // The answer describes the command as a whole, so the deferred modes remain unknown. The flag
    // lets read_Maker_Page fill the gap.
    support->infoPossiblyIncomplete = true;
    if ((answer[1] & RSOC_SUPPORT_MASK) == RSOC_SUPPORTED)
    {
        // Usage data starts at answer byte 4, so CDB byte 1 with the MODE field is answer byte 5.
        apply_Mode_Usage(support, answer[RSOC_ONE_COMMAND_USAGE + 1]);
        apply_Length_Limits(support, one_Command_Length_Usage(answer));
    }
    return true;
}

// Handles one list entry and may be called several times, once for each service action listed.
// Fields are added to the record and support found earlier is not cleared.
void walk_Write_Buffer_Descriptor(tDevice* device, firmwareDownloadSupport* support, const uint8_t* descriptor)
{
    const uint8_t flags = descriptor[5];
    // Without a service action the entry shows only that WRITE BUFFER exists, not which modes.
    // Full download is taken as given and segmented is added for a SCSI version above 2, hence the
    // incomplete mark.
    if ((flags & RSOC_DESCRIPTOR_SERVACTV) == 0)
    {
        support->anyModeSupported = true;
        support->fullSupported = true;
        support->infoPossiblyIncomplete = true;
        if (device->driveInfo.scsiVersion > 2)
            support->segmentedSupported = true;
        return;
    }
    const uint16_t serviceAction = health::be16(&descriptor[2]);
    bool known = true;
    switch (serviceAction)
    {
    case SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE:
        support->fullSupported = true;
        break;
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE:
        support->segmentedSupported = true;
        // List entries carry no usage bitmap, so a fixed range stands in for the limits that
        // apply_Length_Limits would derive.
        support->maxSegmentSize = 0xFFFF;
        support->minSegmentSize = 0;
        break;
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER:
        support->deferredSelectActivationSupported = true;
        break;
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER:
        support->deferredSupported = true;
        break;
    default:
        // Other WRITE BUFFER modes, such as writing plain data, say nothing about firmware and
        // must not set anyModeSupported.
        known = false;
        break;
    }
    if (known)
    {
        support->anyModeSupported = true;
        // Here the field sits in bits 5:4 of the flags byte, not in bits 6:5 as in the one-command
        // answer.
        support->multipleLogicalUnits = (flags >> 4) & 0x03;
    }
}

// The drive's whole command list, walked for WRITE BUFFER descriptors.
void report_All_Commands(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer header(device, RSOC_ALL_HEADER);
    if (!header.ok() || scsi_Report_Supported_Operation_Codes(device, false, RSOC_ALL_COMMANDS, 0, 0, RSOC_ALL_HEADER,
                                                              header.get()) != SUCCESS)
    {
        support->infoPossiblyIncomplete = true;
        return;
    }
    // The first request fetches just the 4-byte header to learn the size. The length in it does
    // not count the header itself: 800 announced bytes make 804 in total. The 64-bit sum cannot
    // wrap for a length near the 32-bit maximum.
    const uint64_t total = static_cast<uint64_t>(health::be32(header.get())) + RSOC_ALL_HEADER;
    commandBuffer list(device, static_cast<size_t>(total));
    if (!list.ok() || scsi_Report_Supported_Operation_Codes(device, false, RSOC_ALL_COMMANDS, 0, 0,
                                                            static_cast<uint32_t>(total), list.get()) != SUCCESS)
    {
        support->infoPossiblyIncomplete = true;
        return;
    }
    // The drive may send less than it announced at first; walk only what both say is there.
    const uint64_t announced = static_cast<uint64_t>(health::be32(list.get())) + RSOC_ALL_HEADER;
    const size_t end = static_cast<size_t>(announced < total ? announced : total);
    // The condition guarantees the 8 descriptor bytes read below. Each step is at least 8 bytes,
    // so the walk ends.
    for (size_t at = RSOC_ALL_HEADER; at + RSOC_DESCRIPTOR_LENGTH <= end;)
    {
        const uint8_t* descriptor = &list[at];
        // An entry with timeout data is 12 bytes longer; stepping only 8 would take timeout bytes
        // for the next descriptor.
        const size_t length =
            (descriptor[5] & RSOC_DESCRIPTOR_CTDP) != 0 ? RSOC_DESCRIPTOR_WITH_TIMEOUTS : RSOC_DESCRIPTOR_LENGTH;
        if (descriptor[0] == SCSI_OP_WRITE_BUFFER)
            walk_Write_Buffer_Descriptor(device, support, descriptor);
        at += length;
    }
    support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
}

// Tells "the drive does not know the query command" from "it rejects this form of it". Uses the
// sense data of the last command sent.
bool sense_Is_Invalid_Opcode(const tDevice* device)
{
    uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
    return key == SENSE_KEY_ILLEGAL_REQUEST && asc == ASC_INVALID_COMMAND_OPERATION_CODE &&
           ascq == ASCQ_INVALID_COMMAND_OPERATION_CODE;
}

// A drive without REPORT SUPPORTED OPERATION CODES: the old command support data of INQUIRY.
eReturnValues inquiry_Command_Support(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer answer(device, CMDDT_LENGTH);
    if (!answer.ok())
        return MEMORY_FAILURE;
    // With CmdDt set, the page code argument carries the operation code being asked about. The
    // answer has its usage data at byte 6, so the mode byte is at 7 and the length at 12 to 14.
    if (scsi_Inquiry(device, answer.get(), CMDDT_LENGTH, SCSI_OP_WRITE_BUFFER, false, true) == SUCCESS)
    {
        support->infoPossiblyIncomplete = true;
        if ((answer[1] & RSOC_SUPPORT_MASK) == RSOC_SUPPORTED)
        {
            apply_Mode_Usage(support, answer[CMDDT_USAGE + 1]);
            apply_Length_Limits(support, be24(&answer[CMDDT_USAGE + WRITE_BUFFER_LENGTH_FIELD]));
        }
        return SUCCESS;
    }
    // The INQUIRY form failed as well, so from here on the record holds assumptions instead of
    // answers.
    support->anyModeSupported = true;
    support->fullSupported = true;
    support->recommendedSegmentSize = RECOMMENDED_SEGMENT_BLOCKS;
    if (!is_Translated_Nvme(device))
    {
        // Nothing says otherwise: assume what nearly every drive takes.
        support->infoPossiblyIncomplete = true;
        support->segmentedSupported = true;
        return SUCCESS;
    }
    support->deferredSupported = true;
    // For a translated NVMe drive these values are taken as complete, which also makes
    // read_Maker_Page skip it.
    support->infoPossiblyIncomplete = false;
    support->multipleLogicalUnits = NVME_MULTIPLE_LOGICAL_UNITS;
    return SUCCESS;
}

// Goes from the most precise query to the least precise and stops at the first that is answered.
// The sense check must directly follow the failed service-action query. An unknown opcode rules
// out the other two report forms too, so only then is the INQUIRY fall-back used.
eReturnValues report_Write_Buffer(tDevice* device, firmwareDownloadSupport* support)
{
    // No query is sent at all, the INQUIRY fall-back included; the record keeps what the Extended
    // INQUIRY page gave.
    if (device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes)
        return SUCCESS;
    if (report_Modes_By_Service_Action(device, support))
        return SUCCESS;
    if (sense_Is_Invalid_Opcode(device))
        return inquiry_Command_Support(device, support);
    if (!report_One_Command(device, support))
        report_All_Commands(device, support);
    return SUCCESS;
}

// Gives the alignment that segment offsets must have, both as a power of two and in bytes. The
// drive's own descriptor comes first and the defaults apply only if it cannot be read.
void read_Offset_Boundary(tDevice* device, firmwareDownloadSupport* support)
{
    commandBuffer descriptor(device, READ_BUFFER_DESCRIPTOR_LENGTH);
    if (descriptor.ok() && scsi_Read_Buffer(device, READ_BUFFER_DESCRIPTOR_MODE, 0, 0, READ_BUFFER_DESCRIPTOR_LENGTH,
                                            descriptor.get()) == SUCCESS)
    {
        const uint8_t exponent = descriptor[0];
        support->offsetBoundaryExponent = exponent;
        // Exponent 0 means 2^0 = 1 byte, and the "any offset" value gets the same byte count; both
        // leave offsets free. An exponent of 9 gives 512.
        if (exponent == 0 || exponent == FWDL_ANY_OFFSET_EXPONENT)
            support->offsetBoundaryBytes = 1;
        else if (exponent < 32)
            support->offsetBoundaryBytes = 1U << exponent;
        // A larger exponent has no 32-bit byte count: the bytes stay unknown (0).
        return;
    }
    if (is_Translated_Nvme(device))
    {
        support->offsetBoundaryBytes = NVME_TRANSLATED_OFFSET_BYTES;
        support->offsetBoundaryExponent = NVME_TRANSLATED_OFFSET_EXPONENT;
    }
    else
    {
        support->offsetBoundaryBytes = DEFAULT_OFFSET_BYTES;
        support->offsetBoundaryExponent = DEFAULT_OFFSET_EXPONENT;
    }
}

void read_Maker_Page(tDevice* device, firmwareDownloadSupport* support)
{
    const eVornakeFamily family = is_Vornake_Family(device);
    // Consulted only when the standard queries left doubt, so a complete answer from them is never
    // altered.
    if ((family != VORNAKE && family != VORNAKE_VENDOR_A) || !support->infoPossiblyIncomplete)
        return;
    commandBuffer page(device, VPD_MAKER_FIRMWARE_LENGTH);
    if (!page.ok() ||
        scsi_Inquiry(device, page.get(), VPD_MAKER_FIRMWARE_LENGTH, VPD_MAKER_FIRMWARE, true, false) != SUCCESS)
        return;
    support->anyModeSupported = true;
    support->fullSupported = true;
    // The page settles the open question. Its bits only add modes; support assumed earlier stays
    // set even where a bit is clear.
    support->infoPossiblyIncomplete = false;
    if ((page[VPD_MAKER_SEGMENTED_BYTE] & VPD_MAKER_MODE_BIT) != 0)
        support->segmentedSupported = true;
    if ((page[VPD_MAKER_DEFERRED_BYTE] & VPD_MAKER_MODE_BIT) != 0)
        support->deferredSupported = true;
}
} // namespace

bool is_Translated_Nvme(const tDevice* device)
{
    return std::strncmp(device->driveInfo.t10VendorId, "NVMe", 4) == 0;
}

// The order matters: read_Maker_Page depends on infoPossiblyIncomplete, which report_Write_Buffer
// sets. Running out of memory in the INQUIRY fall-back is the one failure passed on; other failed
// queries leave defaults or gaps in the record.
eReturnValues scsi_Supported_Modes(tDevice* device, firmwareDownloadSupport* support)
{
    read_Extended_Inquiry(device, support);
    const eReturnValues result = report_Write_Buffer(device, support);
    if (result != SUCCESS)
        return result;
    read_Offset_Boundary(device, support);
    read_Maker_Page(device, support);
    return SUCCESS;
}
} // namespace fwdl
