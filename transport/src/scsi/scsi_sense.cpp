// Decoding of fixed- and descriptor-format sense data into fields. Every read is bounded by the
// bytes the caller holds (and never beyond 252): the lengths inside sense data come from the
// device and are not trusted to describe the buffer.
#include <cstring>

#include "bit_manip.h"
#include "scsi_helper.h"

namespace
{
// Fixed-format offsets.
constexpr uint32_t FIXED_SENSE_KEY_OFFSET = 2;
// Byte 7 has the same meaning in descriptor format, which is why claimed_Length serves both
// formats.
constexpr uint32_t FIXED_ADDITIONAL_LENGTH_OFFSET = 7;
constexpr uint32_t FIXED_ASC_OFFSET = 12;
constexpr uint32_t FIXED_ASCQ_OFFSET = 13;
constexpr uint32_t FIXED_FRU_OFFSET = 14;
// First of three bytes, 15 to 17; bit 7 of this one says whether they hold anything.
constexpr uint32_t FIXED_SKS_OFFSET = 15;
// First byte after the 18-byte basic layout.
constexpr uint32_t FIXED_ADDITIONAL_DATA_OFFSET = 18;
// Descriptor-format header size; descriptors start here.
constexpr uint32_t DESCRIPTOR_HEADER_LENGTH = 8;
// Largest sense data the library keeps.
constexpr uint32_t MAX_SENSE_BYTES = static_cast<uint32_t>(SENSE_DATA_SIZE);

// The sense bytes that may be read: the caller's length, at most 252.
struct senseView
{
    // Borrowed, not copied: the caller's buffer must outlive the view.
    const uint8_t* data;
    uint32_t length;

    // The first test keeps the subtraction from wrapping, and comparing against the remainder
    // avoids an overflow in offset + count. With length 18, offset 15 and count 3 pass (3 <= 3),
    // while offset 16 and count 3 fail (3 > 2).
    bool has(uint32_t offset, uint32_t count) const { return offset < length && count <= length - offset; }
    // A byte that is not held reads as 0, so code that must tell a real 0 from a missing byte has
    // to call has() first.
    uint8_t at(uint32_t offset) const { return offset < length ? data[offset] : 0; }
    bool bit(uint32_t offset, uint8_t bitNumber) const { return (at(offset) >> bitNumber) & 1; }
    // Big-endian value of count bytes (count <= 8); 0 when they are not all held.
    uint64_t be(uint32_t offset, uint32_t count) const
    {
        // All or nothing: a field cut off by the end of the buffer gives 0, not a value built from
        // its first bytes. Held bytes 00 01 02 03 give 0x00010203.
        uint64_t value = 0;
        if (has(offset, count))
        {
            for (uint32_t i = 0; i < count; ++i)
            {
                value = (value << 8) | data[offset + i];
            }
        }
        return value;
    }
};

senseView make_View(const uint8_t* data, uint32_t length)
{
    // Only the length is capped here. Callers have already refused a null pointer, since at()
    // would read through it for any length above 0.
    return senseView{data, length < MAX_SENSE_BYTES ? length : MAX_SENSE_BYTES};
}

uint8_t response_Code(const senseView& view)
{
    // Bit 7 of byte 0 is the VALID flag in fixed format and not part of the code: 0xF0 becomes
    // 0x70.
    return view.at(0) & 0x7F;
}

bool is_Fixed_Format(uint8_t responseCode)
{
    return responseCode == SCSI_SENSE_CUR_INFO_FIXED || responseCode == SCSI_SENSE_DEFER_ERR_FIXED;
}

bool is_Descriptor_Format(uint8_t responseCode)
{
    return responseCode == SCSI_SENSE_CUR_INFO_DESC || responseCode == SCSI_SENSE_DEFER_ERR_DESC;
}

// Total length the sense data claims: additional sense length + 8.
uint32_t claimed_Length(const senseView& view)
{
    // An additional length of 10 gives 18. The result can reach 263, more than a view ever holds,
    // so it never replaces a check against the view. If byte 7 is missing, the result is 8, which
    // means nothing follows the header.
    return static_cast<uint32_t>(view.at(FIXED_ADDITIONAL_LENGTH_OFFSET)) + 8;
}

// Walks the descriptors of descriptor-format sense data. The visitor gets each descriptor's
// offset and returns false to stop. A descriptor whose length byte is not held ends the walk.
template <typename Visitor>
void walk_Descriptors(const senseView& view, Visitor visit)
{
    // Three limits apply together: the library's maximum, the length the device claims and the
    // bytes held. The smallest ends the walk.
    const uint32_t total = claimed_Length(view);
    uint32_t offset = DESCRIPTOR_HEADER_LENGTH;
    while (offset < MAX_SENSE_BYTES && offset < total && offset < view.length)
    {
        // This secures the type and length bytes only. A visitor must check with has() before
        // relying on later bytes, since a descriptor may run past the end of the view.
        if (!view.has(offset, 2))
        {
            break;
        }
        const uint8_t additionalLength = view.at(offset + 1);
        if (!visit(offset))
        {
            break;
        }
        // A descriptor of additional length 0 is still shown to the visitor, but nothing after it
        // is.
        if (additionalLength == 0)
        {
            break;
        }
        // The additional length leaves out the type and length bytes, hence the 2. From offset 8,
        // a length of 10 leads to 20, and a length of 6 there leads to 28, where a claimed total
        // of 28 ends the walk. The step is at least 3, so the loop always advances.
        offset += static_cast<uint32_t>(additionalLength) + 2;
    }
}

// Decodes the three sense-key-specific bytes at offset by sense key. SKSV is bit 7 of the first.
void decode_Sense_Key_Specific(const senseView& view, uint32_t offset, uint8_t senseKey, senseKeySpecificInfo* out)
{
    // The caller clears out beforehand, as only the members belonging to one sense key are
    // written; type then tells the reader which ones. The members are filled even when the valid
    // bit is clear, so readers must look at senseKeySpecificValid too.
    const uint8_t b0 = view.at(offset);
    const uint16_t b1b2 = static_cast<uint16_t>(view.be(offset + 1, 2));
    out->senseKeySpecificValid = (b0 & 0x80) != 0;
    // The mask lets callers pass the whole byte holding the key, flags included: 0x65 is handled
    // as key 5.
    switch (senseKey & 0x0F)
    {
    case SENSE_KEY_NO_ERROR:
    case SENSE_KEY_NOT_READY:
        out->type = SENSE_KEY_SPECIFIC_PROGRESS_INDICATION;
        // The value is a fraction of 65536: bytes 80 40 00 give 0x4000, or 25 percent done.
        out->progressIndication = b1b2;
        break;
    case SENSE_KEY_RECOVERED_ERROR:
    case SENSE_KEY_MEDIUM_ERROR:
    case SENSE_KEY_HARDWARE_ERROR:
        out->type = SENSE_KEY_SPECIFIC_ACTUAL_RETRY_COUNT;
        out->actualRetryCount = b1b2;
        break;
    case SENSE_KEY_ILLEGAL_REQUEST:
        // Bytes CA 00 02 decode as valid, an error in the CDB rather than the data, with bit
        // pointer 2 in byte 2. The bit pointer counts only when bitPointerValid is set.
        out->type = SENSE_KEY_SPECIFIC_FIELD_POINTER;
        out->field.cdbOrData = (b0 & 0x40) != 0;
        out->field.bitPointerValid = (b0 & 0x08) != 0;
        out->field.bitPointer = b0 & 0x07;
        out->field.fieldPointer = b1b2;
        break;
    case SENSE_KEY_UNIT_ATTENTION:
        out->type = SENSE_KEY_SPECIFIC_UNIT_ATTENTION_QUEUE_OVERFLOW;
        out->unitAttentionQueueOverflow = (b0 & 0x01) != 0;
        break;
    case SENSE_KEY_COPY_ABORTED:
        out->type = SENSE_KEY_SPECIFIC_SEGMENT_POINTER;
        out->segment.segmentDescriptor = (b0 & 0x20) != 0;
        out->segment.bitPointerValid = (b0 & 0x08) != 0;
        out->segment.bitPointer = b0 & 0x07;
        out->segment.fieldPointer = b1b2;
        break;
    default:
        // For other sense keys the three bytes are kept raw, so that a caller can still show them.
        out->type = SENSE_KEY_SPECIFIC_UNKNOWN;
        out->unknownData[0] = b0;
        out->unknownData[1] = view.at(offset + 1);
        out->unknownData[2] = view.at(offset + 2);
        break;
    }
}

// Expects fields zeroed by the caller: whatever is missing from the sense data is not written and
// so stays 0 or false.
void decode_Fixed(const senseView& view, senseFields* fields)
{
    const uint32_t total = claimed_Length(view);
    fields->validStructure = true;
    fields->fixedFormat = true;
    fields->valid = view.bit(0, 7);
    // Byte 2 packs four flags above the sense key: 0x65 means end of media and illegal length,
    // with sense key 5.
    fields->filemark = view.bit(FIXED_SENSE_KEY_OFFSET, 7);
    fields->endOfMedia = view.bit(FIXED_SENSE_KEY_OFFSET, 6);
    fields->illegalLengthIndication = view.bit(FIXED_SENSE_KEY_OFFSET, 5);
    fields->senseDataOverflow = view.bit(FIXED_SENSE_KEY_OFFSET, 4);
    fields->senseKey = view.at(FIXED_SENSE_KEY_OFFSET) & 0x0F;
    // Without the VALID bit the four information bytes have no defined meaning, so the field stays
    // 0.
    if (fields->valid)
    {
        fields->information = view.be(3, 4);
    }
    if (total > 8)
    {
        if (total > 10)
        {
            fields->commandSpecificInformation = view.be(8, 4);
        }
        fields->asc = view.at(FIXED_ASC_OFFSET);
        fields->ascq = view.at(FIXED_ASCQ_OFFSET);
        fields->fru = view.at(FIXED_FRU_OFFSET);
    }
    // Bytes 15 to 17 must be both claimed by the device (total of at least 18) and held in the
    // buffer.
    if (total > 17 && view.has(FIXED_SKS_OFFSET, 3))
    {
        fields->senseKeySpecificInformation.senseKeySpecificValid = view.bit(FIXED_SKS_OFFSET, 7);
        // Decoding only when the valid bit is set keeps type and the values at zero for sense data
        // that carries no such information.
        if (fields->senseKeySpecificInformation.senseKeySpecificValid)
        {
            decode_Sense_Key_Specific(view, FIXED_SKS_OFFSET, fields->senseKey, &fields->senseKeySpecificInformation);
        }
    }
    // Again claimed and held: at least one byte past offset 17 must exist before the offset is
    // published.
    if (total > 18 && view.length > FIXED_ADDITIONAL_DATA_OFFSET)
    {
        fields->additionalDataAvailable = true;
        fields->additionalDataOffset = FIXED_ADDITIONAL_DATA_OFFSET;
    }
}

// Copies the ATA registers that a translator returns after an ATA pass-through command. The Ext
// members are the high-order halves used by 48-bit commands, and extend says whether they apply.
void decode_Ata_Status_Return(const senseView& view, uint32_t offset, senseAtaStatusReturn* ata)
{
    // 14 is the whole descriptor, two header bytes and 12 more. At offset 8 the buffer must
    // therefore hold at least 22 bytes. A partial set is dropped entirely, leaving valid false, so
    // no register reads as a false 0.
    if (!view.has(offset, 14))
    {
        return; // truncated: the registers are not all there
    }
    ata->valid = true;
    ata->extend = view.bit(offset + 2, 0);
    ata->error = view.at(offset + 3);
    ata->sectorCountExt = view.at(offset + 4);
    ata->sectorCount = view.at(offset + 5);
    ata->lbaLowExt = view.at(offset + 6);
    ata->lbaLow = view.at(offset + 7);
    ata->lbaMidExt = view.at(offset + 8);
    ata->lbaMid = view.at(offset + 9);
    ata->lbaHiExt = view.at(offset + 10);
    ata->lbaHi = view.at(offset + 11);
    ata->device = view.at(offset + 12);
    ata->status = view.at(offset + 13);
}

// Expects zeroed fields, like decode_Fixed. The walk covers every reachable descriptor; if a type
// occurs twice the later one usually overwrites the earlier, whereas the single-value getters
// below stop at the first match.
void decode_Descriptor(const senseView& view, senseFields* fields)
{
    fields->validStructure = true;
    fields->fixedFormat = false;
    // The sense key has to be set before the walk, because the sense-key-specific descriptors are
    // interpreted by it.
    fields->senseKey = view.at(1) & 0x0F;
    fields->asc = view.at(2);
    fields->ascq = view.at(3);
    fields->senseDataOverflow = view.bit(4, 7);
    uint8_t progressCount = 0;
    uint8_t forwardedCount = 0;
    walk_Descriptors(view, [&](uint32_t offset) {
        const uint8_t offset8 = static_cast<uint8_t>(offset); // walk stays below 252
        switch (view.at(offset))
        {
        case SENSE_DESCRIPTOR_INFORMATION:
            if (view.has(offset + 4, 8))
            {
                // The information is stored even when this VALID bit is clear, so readers must
                // check valid before using it. Fixed format leaves the value 0 in that case.
                fields->valid = view.bit(offset + 2, 7);
                fields->information = view.be(offset + 4, 8);
            }
            break;
        case SENSE_DESCRIPTOR_COMMAND_SPECIFIC_INFORMATION:
            if (view.has(offset + 4, 8))
            {
                fields->commandSpecificInformation = view.be(offset + 4, 8);
            }
            break;
        case SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC:
            if (view.has(offset + 4, 3))
            {
                decode_Sense_Key_Specific(view, offset + 4, fields->senseKey, &fields->senseKeySpecificInformation);
            }
            break;
        case SENSE_DESCRIPTOR_FIELD_REPLACEABLE_UNIT:
            if (view.has(offset + 3, 1))
            {
                fields->fru = view.at(offset + 3);
            }
            break;
        case SENSE_DESCRIPTOR_STREAM_COMMANDS:
            if (view.has(offset + 3, 1))
            {
                fields->filemark = view.bit(offset + 3, 7);
                fields->endOfMedia = view.bit(offset + 3, 6);
                fields->illegalLengthIndication = view.bit(offset + 3, 5);
            }
            break;
        case SENSE_DESCRIPTOR_BLOCK_COMMANDS:
            // This descriptor supplies only the illegal-length flag; filemark and endOfMedia are
            // left as they are.
            if (view.has(offset + 3, 1))
            {
                fields->illegalLengthIndication = view.bit(offset + 3, 5);
            }
            break;
        case SENSE_DESCRIPTOR_OSD_OBJECT_IDENTIFICATION:
            // For this and the other offset-only cases the descriptor is not decoded, just
            // located. An offset of 0 means absent, since descriptors start at byte 8.
            fields->osdObjectIdentificationDescriptorOffset = offset8;
            break;
        case SENSE_DESCRIPTOR_OSD_RESPONSE_INTEGRITY_CHECK_VALUE:
            fields->osdResponseIntegrityCheckValueDescriptorOffset = offset8;
            break;
        case SENSE_DESCRIPTOR_OSD_ATTRIBUTE_IDENTIFICATION:
            fields->osdAttributeIdentificationDescriptorOffset = offset8;
            break;
        case SENSE_DESCRIPTOR_ATA_STATUS_RETURN:
            decode_Ata_Status_Return(view, offset, &fields->ataStatusReturnDescriptor);
            break;
        case SENSE_DESCRIPTOR_ANOTHER_PROGRESS_INDICATION:
            // The array is filled in order of appearance, and descriptors beyond its size are
            // skipped while the walk goes on. Forwarded sense data below is handled the same way.
            if (progressCount < MAX_PROGRESS_INDICATION_DESCRIPTORS)
            {
                fields->anotherProgressIndicationDescriptorOffset[progressCount++] = offset8;
            }
            break;
        case SENSE_DESCRIPTOR_USER_DATA_SEGMENT_REFERRAL:
            fields->userDataSegmentReferralDescriptorOffset = offset8;
            break;
        case SENSE_DESCRIPTOR_FORWARDED_SENSE_DATA:
            if (forwardedCount < MAX_FORWARDED_SENSE_DATA_DESCRIPTORS)
            {
                fields->forwardedSenseDataDescriptorOffset[forwardedCount++] = offset8;
            }
            break;
        case SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE:
            // This one descriptor combines what otherwise takes several: flags in byte 2,
            // sense-key-specific bytes at 4 to 6, the unit code at 7, information at 8 to 15 and
            // command-specific information at 16 to 23. All 24 bytes must be held, or none of it
            // is used.
            if (view.has(offset, 24))
            {
                fields->valid = view.bit(offset + 2, 7);
                fields->illegalLengthIndication = view.bit(offset + 2, 5);
                decode_Sense_Key_Specific(view, offset + 4, fields->senseKey, &fields->senseKeySpecificInformation);
                fields->fru = view.at(offset + 7);
                fields->information = view.be(offset + 8, 8);
                fields->commandSpecificInformation = view.be(offset + 16, 8);
            }
            break;
        case SENSE_DESCRIPTOR_DEVICE_DESIGNATION:
            fields->deviceDesignationDescriptorOffset = offset8;
            break;
        case SENSE_DESCRIPTOR_MICROCODE_ACTIVATION:
            if (view.has(offset + 6, 2))
            {
                fields->microCodeActivation.valid = true;
                fields->microCodeActivation.microcodeActivationTimeSeconds =
                    static_cast<uint16_t>(view.be(offset + 6, 2));
            }
            break;
        default:
            // Only the first descriptor of an unhandled type is recorded, so the offset marks
            // where additional data begins.
            if (!fields->additionalDataAvailable)
            {
                fields->additionalDataAvailable = true;
                fields->additionalDataOffset = offset8;
            }
            break;
        }
        return true;
    });
}
} // namespace

void get_Sense_Data_Fields(const uint8_t* senseData, uint32_t senseLength, senseFields* fields)
{
    // On a null or empty argument fields is left untouched, not cleared; a caller reusing a
    // structure would still see its old contents.
    if (senseData == nullptr || senseLength == 0 || fields == nullptr)
    {
        return;
    }
    // Clearing comes first because the decoders write only what they find, and the descriptor path
    // also tests additionalDataAvailable before setting it.
    std::memset(fields, 0, sizeof(senseFields));
    const senseView view = make_View(senseData, senseLength);
    uint8_t code = response_Code(view);
    fields->responseCode = code;
    // This counts as a valid structure with nothing in it: the sense key and codes stay 0.
    if (code == SCSI_SENSE_NO_SENSE_DATA)
    {
        fields->validStructure = true;
        return;
    }
    // A deferred error belongs to an earlier command, not to the one that returned this sense
    // data.
    if (code == SCSI_SENSE_DEFER_ERR_FIXED || code == SCSI_SENSE_DEFER_ERR_DESC)
    {
        fields->deferredError = true;
    }
    // A code of neither format leaves validStructure false, with only responseCode set, which is
    // how a caller recognises undecodable sense data.
    if (is_Fixed_Format(code))
    {
        decode_Fixed(view, fields);
    }
    else if (is_Descriptor_Format(code))
    {
        decode_Descriptor(view, fields);
    }
}

// Fetches the four codes without building a full senseFields record. All four pointers are
// required: if one is null, none is written.
void get_Sense_Key_ASC_ASCQ_FRU(const uint8_t* senseData, uint32_t senseLength, uint8_t* senseKey, uint8_t* asc,
                                uint8_t* ascq, uint8_t* fru)
{
    if (senseKey == nullptr || asc == nullptr || ascq == nullptr || fru == nullptr)
    {
        return;
    }
    *senseKey = 0;
    *asc = 0;
    *ascq = 0;
    *fru = 0;
    // Checked after the outputs are zeroed, so missing sense data reads as all zero rather than
    // leaving old values.
    if (senseData == nullptr || senseLength == 0)
    {
        return;
    }
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        *senseKey = view.at(FIXED_SENSE_KEY_OFFSET) & 0x0F;
        *asc = view.at(FIXED_ASC_OFFSET);
        *ascq = view.at(FIXED_ASCQ_OFFSET);
        *fru = view.at(FIXED_FRU_OFFSET);
    }
    else if (is_Descriptor_Format(code))
    {
        *senseKey = view.at(1) & 0x0F;
        *asc = view.at(2);
        *ascq = view.at(3);
        // The key and codes sit in the header; only the unit code needs the walk, and it stays 0
        // if no descriptor carries it.
        walk_Descriptors(view, [&](uint32_t offset) {
            const uint8_t type = view.at(offset);
            if (type == SENSE_DESCRIPTOR_FIELD_REPLACEABLE_UNIT && view.has(offset + 3, 1))
            {
                *fru = view.at(offset + 3);
                return false;
            }
            // Eight held bytes are enough here, as byte 7 is the only one needed;
            // decode_Descriptor insists on all 24.
            if (type == SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE && view.has(offset + 7, 1))
            {
                *fru = view.at(offset + 7);
                return false;
            }
            return true;
        });
    }
}

// Takes no length, so for a fixed or descriptor response code the caller must supply at least 8
// readable bytes. An additional length of 10 gives 18; 255 gives 263, which is returned as 252.
uint16_t get_Returned_Sense_Data_Length(const uint8_t* senseData)
{
    if (senseData == nullptr)
    {
        return 0;
    }
    const uint8_t code = senseData[0] & 0x7F;
    if (code == SCSI_SENSE_NO_SENSE_DATA)
    {
        return 8;
    }
    if (is_Fixed_Format(code) || is_Descriptor_Format(code))
    {
        // Capped: no sense buffer of the library holds more than 252 bytes.
        const uint16_t length = static_cast<uint16_t>(senseData[FIXED_ADDITIONAL_LENGTH_OFFSET] + 8);
        return length < MAX_SENSE_BYTES ? length : static_cast<uint16_t>(MAX_SENSE_BYTES);
    }
    // An unknown code says nothing about its layout, so the whole maximum is reported.
    return static_cast<uint16_t>(MAX_SENSE_BYTES);
}

// Outputs are reset only once every argument has passed the check; after a null or empty input
// they still hold the caller's values.
void get_Information_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength, bool* valid, uint64_t* information)
{
    if (senseData == nullptr || senseLength == 0 || valid == nullptr || information == nullptr)
    {
        return;
    }
    *valid = false;
    *information = 0;
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        *valid = view.bit(0, 7);
        // Fixed format has 4 information bytes, descriptor format 8, so larger block addresses fit
        // only in the latter. When VALID is clear the value stays 0 here, while the descriptor
        // branch stores it regardless.
        if (*valid)
        {
            *information = view.be(3, 4);
        }
    }
    else if (is_Descriptor_Format(code))
    {
        walk_Descriptors(view, [&](uint32_t offset) {
            const uint8_t type = view.at(offset);
            if (type == SENSE_DESCRIPTOR_INFORMATION && view.has(offset + 4, 8))
            {
                *valid = view.bit(offset + 2, 7);
                *information = view.be(offset + 4, 8);
                return false;
            }
            if (type == SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE && view.has(offset + 8, 8))
            {
                *valid = view.bit(offset + 2, 7);
                *information = view.be(offset + 8, 8);
                return false;
            }
            return true;
        });
    }
}

// Finds the one flag in whichever layout holds it: byte 2 in fixed format and in the direct-access
// descriptor, byte 3 in the stream and block descriptors. The bit number is 5 in each of them.
void get_Illegal_Length_Indicator_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength,
                                                  bool* illegalLengthIndicator)
{
    if (senseData == nullptr || senseLength == 0 || illegalLengthIndicator == nullptr)
    {
        return;
    }
    *illegalLengthIndicator = false;
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        *illegalLengthIndicator = view.bit(FIXED_SENSE_KEY_OFFSET, 5);
    }
    else if (is_Descriptor_Format(code))
    {
        // The first descriptor able to carry the flag decides, even if its bit is clear.
        walk_Descriptors(view, [&](uint32_t offset) {
            const uint8_t type = view.at(offset);
            if ((type == SENSE_DESCRIPTOR_STREAM_COMMANDS || type == SENSE_DESCRIPTOR_BLOCK_COMMANDS) &&
                view.has(offset + 3, 1))
            {
                *illegalLengthIndicator = view.bit(offset + 3, 5);
                return false;
            }
            if (type == SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE && view.has(offset + 2, 1))
            {
                *illegalLengthIndicator = view.bit(offset + 2, 5);
                return false;
            }
            return true;
        });
    }
}

void get_Stream_Command_Bits_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength, bool* filemark,
                                             bool* endOfMedia, bool* illegalLengthIndicator)
{
    if (senseData == nullptr || senseLength == 0 || filemark == nullptr || endOfMedia == nullptr ||
        illegalLengthIndicator == nullptr)
    {
        return;
    }
    *illegalLengthIndicator = false;
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        *filemark = view.bit(FIXED_SENSE_KEY_OFFSET, 7);
        *endOfMedia = view.bit(FIXED_SENSE_KEY_OFFSET, 6);
        *illegalLengthIndicator = view.bit(FIXED_SENSE_KEY_OFFSET, 5);
    }
    else if (is_Descriptor_Format(code))
    {
        // Only the stream descriptor is searched for, as it holds all three flags in byte 3: 0xA0
        // there means filemark and illegal length without end of media.
        walk_Descriptors(view, [&](uint32_t offset) {
            if (view.at(offset) == SENSE_DESCRIPTOR_STREAM_COMMANDS && view.has(offset + 3, 1))
            {
                *filemark = view.bit(offset + 3, 7);
                *endOfMedia = view.bit(offset + 3, 6);
                *illegalLengthIndicator = view.bit(offset + 3, 5);
                return false;
            }
            return true;
        });
    }
}

// A result of 0 may mean either a reported 0 or no such field; the function does not tell them
// apart.
void get_Command_Specific_Information_From_Sense_Data(const uint8_t* senseData, uint32_t senseLength,
                                                      uint64_t* commandSpecificInformation)
{
    if (senseData == nullptr || senseLength == 0 || commandSpecificInformation == nullptr)
    {
        return;
    }
    *commandSpecificInformation = 0;
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        // The field occupies bytes 8 to 11, the first four additional bytes, so the additional
        // length must be at least 4.
        if (view.at(FIXED_ADDITIONAL_LENGTH_OFFSET) > 3)
        {
            *commandSpecificInformation = view.be(8, 4);
        }
    }
    else if (is_Descriptor_Format(code))
    {
        walk_Descriptors(view, [&](uint32_t offset) {
            const uint8_t type = view.at(offset);
            if (type == SENSE_DESCRIPTOR_COMMAND_SPECIFIC_INFORMATION && view.has(offset + 4, 8))
            {
                *commandSpecificInformation = view.be(offset + 4, 8);
                return false;
            }
            // Needs bytes 16 to 23 of the descriptor, which is to say all 24.
            if (type == SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE && view.has(offset + 16, 8))
            {
                *commandSpecificInformation = view.be(offset + 16, 8);
                return false;
            }
            return true;
        });
    }
}

// Writes to the output only when matching information is found. Otherwise the caller's structure
// keeps its earlier contents, so it should be zeroed before the call.
void get_Sense_Key_Specific_Information(const uint8_t* senseData, uint32_t senseLength,
                                        senseKeySpecificInfo* senseKeySpecific)
{
    if (senseData == nullptr || senseLength == 0 || senseKeySpecific == nullptr)
    {
        return;
    }
    const senseView view = make_View(senseData, senseLength);
    const uint8_t code = response_Code(view);
    if (is_Fixed_Format(code))
    {
        // Three conditions: bytes 15 to 17 are claimed, they are held, and their valid bit is set.
        if (claimed_Length(view) > 17 && view.has(FIXED_SKS_OFFSET, 3) && view.bit(FIXED_SKS_OFFSET, 7))
        {
            // Cleared just before decoding because the decoder fills only the members for one
            // sense key.
            std::memset(senseKeySpecific, 0, sizeof(senseKeySpecificInfo));
            // Byte 2 is passed with its flags still in it; the decoder masks off the key.
            decode_Sense_Key_Specific(view, FIXED_SKS_OFFSET, view.at(FIXED_SENSE_KEY_OFFSET), senseKeySpecific);
        }
    }
    else if (is_Descriptor_Format(code))
    {
        const uint8_t senseKey = view.at(1);
        walk_Descriptors(view, [&](uint32_t offset) {
            const uint8_t type = view.at(offset);
            // Both descriptor types keep the three bytes at offset 4. The valid bit is not tested
            // here, so the caller must check senseKeySpecificValid in the result.
            if ((type == SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC || type == SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE) &&
                view.has(offset + 4, 3))
            {
                std::memset(senseKeySpecific, 0, sizeof(senseKeySpecificInfo));
                decode_Sense_Key_Specific(view, offset + 4, senseKey, senseKeySpecific);
                return false;
            }
            return true;
        });
    }
}

// Computes the 16-bit CRC used as the guard in T10 protection information, most significant bit
// first, starting from 0 and without a final inversion. All-zero data therefore gives 0, the same
// value as a null buffer. The shorter of the two lengths limits the bytes read: with 5 bytes, the
// words at 0 and 2 are used.
uint16_t calculate_Logical_Block_Guard(const uint8_t* buffer, uint32_t userDataLength, uint32_t totalDataLength)
{
    constexpr uint16_t T10_DIF_POLYNOMIAL = 0x8BB7;
    if (buffer == nullptr)
    {
        return 0;
    }
    uint16_t crc = 0;
    // Whole 16-bit words only; a trailing odd byte is not part of any word.
    for (uint32_t offset = 0; offset + 1 < userDataLength && offset + 1 < totalDataLength; offset += 2)
    {
        uint16_t word = bytes_To_Uint16(buffer[offset], buffer[offset + 1]);
        for (int bitCount = 0; bitCount < 16; ++bitCount)
        {
            // The top bits must be compared before either value is shifted. For the single word
            // 0x0001 the first 15 rounds only move the bit up; in the 16th it reaches the top, and
            // crc becomes 0x8BB7.
            const bool feedback = ((crc ^ word) & 0x8000) != 0;
            crc = static_cast<uint16_t>(crc << 1);
            word = static_cast<uint16_t>(word << 1);
            if (feedback)
            {
                crc ^= T10_DIF_POLYNOMIAL;
            }
        }
    }
    return crc;
}
