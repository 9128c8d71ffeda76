// Sense data of the translator: fixed and descriptor format, the sense-key-specific descriptors,
// and NVMe completion status to sense key, ASC and ASCQ.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_helper.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Builds SCSI sense data in a local image and copies it to the caller's buffer, in fixed or
// descriptor format. Callers always supply details as a chain of descriptors: descriptor format
// appends them as they are, and fixed format folds each one into its place in the image. The NVMe
// side splits a completion status into type and code, looks the code up in the table for that type
// and passes the resulting key, ASC and ASCQ to the same builder. For these statuses the device's
// descriptorSense flag selects the format.
constexpr uint8_t RESPONSE_FIXED = SCSI_SENSE_CUR_INFO_FIXED;
constexpr uint8_t RESPONSE_DESCRIPTOR = SCSI_SENSE_CUR_INFO_DESC;
constexpr size_t DESCRIPTOR_HEADER_BYTES = 2; // type and additional length

// The fixed-format place of a 64-bit value: its low four bytes when it fits, else all FFh.
void put_Information_32(uint8_t* field, const uint8_t* value64)
{
    // A value of 1_0000_0000h does not fit and becomes FFFFFFFFh. FFFFFFFFh itself fits and gives
    // the same bytes, so a reader of fixed sense can't tell the two apart.
    const uint64_t value = sntl_Get_Be(value64, 8);
    put_Be32(field, value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value));
}

// ATA status return descriptor offsets (SAT).
constexpr size_t ATA_EXTEND = 2;
constexpr uint8_t ATA_EXTEND_BIT = 0x01;
constexpr size_t ATA_ERROR = 3;
constexpr size_t ATA_COUNT_HIGH = 4;
constexpr size_t ATA_COUNT_LOW = 5;
constexpr size_t ATA_LBA_31_24 = 6;
constexpr size_t ATA_LBA_7_0 = 7;
constexpr size_t ATA_LBA_39_32 = 8;
constexpr size_t ATA_LBA_15_8 = 9;
constexpr size_t ATA_LBA_47_40 = 10;
constexpr size_t ATA_LBA_23_16 = 11;
constexpr size_t ATA_DEVICE = 12;
constexpr size_t ATA_STATUS = 13;
constexpr uint8_t ATA_FIXED_EXTEND = 0x80;
constexpr uint8_t ATA_FIXED_COUNT_HIGH = 0x40;
constexpr uint8_t ATA_FIXED_LBA_HIGH = 0x20;
// Direct-access block device descriptor offsets (SBC).
constexpr size_t DABD_FLAGS = 2;
constexpr size_t DABD_SENSE_KEY_SPECIFIC = 4;
constexpr size_t DABD_FRU = 7;
constexpr size_t DABD_INFORMATION = 8;
constexpr size_t DABD_COMMAND_SPECIFIC = 16;
// Information and command-specific descriptors.
constexpr size_t INFO_VALID = 2;
constexpr size_t INFO_VALUE = 4;

// One descriptor into the fixed-format image.
void convert_To_Fixed(uint8_t* image, const uint8_t* descriptor)
{
    // The builder must have written the response code and sense key before this runs, because
    // several cases OR flags into those bytes. Plain fields are overwritten, so when two
    // descriptors fill the same field the later one wins, while flags add up. Types without a case
    // are dropped.
    switch (descriptor[0])
    {
    case SENSE_DESCRIPTOR_INFORMATION:
        if (descriptor[INFO_VALID] & SENSE_VALID)
        {
            image[0] |= SENSE_VALID;
        }
        put_Information_32(&image[SENSE_FIXED_INFORMATION], &descriptor[INFO_VALUE]);
        break;
    case SENSE_DESCRIPTOR_COMMAND_SPECIFIC_INFORMATION:
        put_Information_32(&image[SENSE_FIXED_COMMAND_SPECIFIC], &descriptor[INFO_VALUE]);
        break;
    case SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC:
        // Bytes 4 to 6 of the descriptor hold the valid bit with its flags and the two-byte field
        // pointer or progress value; the fixed format keeps the same three bytes in the same
        // order.
        std::memcpy(&image[SENSE_FIXED_SENSE_KEY_SPECIFIC], &descriptor[4], 3);
        break;
    case SENSE_DESCRIPTOR_FIELD_REPLACEABLE_UNIT:
        image[SENSE_FIXED_FRU] = descriptor[3];
        break;
    case SENSE_DESCRIPTOR_STREAM_COMMANDS:
        // The flags share a byte with the sense key. The mask keeps other descriptor bits from
        // changing the key, and the OR keeps the key already there.
        image[SENSE_FIXED_KEY] |= descriptor[3] & (SENSE_FILEMARK | SENSE_EOM | SENSE_ILI);
        break;
    case SENSE_DESCRIPTOR_BLOCK_COMMANDS:
        image[SENSE_FIXED_KEY] |= descriptor[3] & SENSE_ILI;
        break;
    case SENSE_DESCRIPTOR_ATA_STATUS_RETURN:
        image[0] |= SENSE_VALID;
        // The fixed format has only eight bytes for the ATA registers: error, status, device and
        // the low count byte go in the information field, and the low 24 bits of the LBA in the
        // command-specific field.
        image[SENSE_FIXED_INFORMATION] = descriptor[ATA_ERROR];
        image[SENSE_FIXED_INFORMATION + 1] = descriptor[ATA_STATUS];
        image[SENSE_FIXED_INFORMATION + 2] = descriptor[ATA_DEVICE];
        image[SENSE_FIXED_INFORMATION + 3] = descriptor[ATA_COUNT_LOW];
        // What has no room in the fixed format is reduced to flags in the first command-specific
        // byte. An extended command with count 0100h and LBA 01000000h sets all three, giving E0h:
        // the reader learns that the upper parts were not zero, but not their values.
        if (descriptor[ATA_EXTEND] & ATA_EXTEND_BIT)
        {
            image[SENSE_FIXED_COMMAND_SPECIFIC] |= ATA_FIXED_EXTEND;
        }
        if (descriptor[ATA_COUNT_HIGH] != 0)
        {
            image[SENSE_FIXED_COMMAND_SPECIFIC] |= ATA_FIXED_COUNT_HIGH;
        }
        if (descriptor[ATA_LBA_31_24] != 0 || descriptor[ATA_LBA_39_32] != 0 || descriptor[ATA_LBA_47_40] != 0)
        {
            image[SENSE_FIXED_COMMAND_SPECIFIC] |= ATA_FIXED_LBA_HIGH;
        }
        // The descriptor interleaves the low and high LBA bytes, so the three low ones come from
        // offsets 7, 9 and 11 and can't be copied as one block.
        image[SENSE_FIXED_COMMAND_SPECIFIC + 1] = descriptor[ATA_LBA_7_0];
        image[SENSE_FIXED_COMMAND_SPECIFIC + 2] = descriptor[ATA_LBA_15_8];
        image[SENSE_FIXED_COMMAND_SPECIFIC + 3] = descriptor[ATA_LBA_23_16];
        break;
    case SENSE_DESCRIPTOR_DIRECT_ACCESS_BLOCK_DEVICE:
        if (descriptor[DABD_FLAGS] & SENSE_VALID)
        {
            image[0] |= SENSE_VALID;
        }
        image[SENSE_FIXED_KEY] |= descriptor[DABD_FLAGS] & SENSE_ILI;
        // This one descriptor carries what otherwise takes several, so it fills the
        // sense-key-specific, FRU, information and command-specific fields together and replaces
        // what earlier descriptors put there.
        std::memcpy(&image[SENSE_FIXED_SENSE_KEY_SPECIFIC], &descriptor[DABD_SENSE_KEY_SPECIFIC], 3);
        image[SENSE_FIXED_FRU] = descriptor[DABD_FRU];
        put_Information_32(&image[SENSE_FIXED_INFORMATION], &descriptor[DABD_INFORMATION]);
        put_Information_32(&image[SENSE_FIXED_COMMAND_SPECIFIC], &descriptor[DABD_COMMAND_SPECIFIC]);
        break;
    default:
        break;
    }
}

// One row of a status table.
struct StatusSense
{
    // The code is matched within one status code type only; the type itself is not stored, as each
    // type has its own table.
    uint8_t statusCode;
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
};

// Codes of the generic type. The same number means something else in another type: 80h is an LBA
// out of range here, conflicting attributes in the command-specific table and a write fault in the
// media table, so a row must go in the right one. Success needs its row, since a code that is not
// found is reported as an aborted command. Namespace not ready has no row because its ASCQ also
// depends on the do-not-retry bit.
const StatusSense GENERIC_STATUS[] = {
    {NVME_SC_SUCCESS, SENSE_KEY_NO_ERROR, ASC_NO_ADDITIONAL_SENSE, 0x00},
    {NVME_SC_INVALID_OPCODE, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE, 0x00},
    {NVME_SC_INVALID_FIELD, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, 0x00},
    {NVME_SC_DATA_TRANSFER_ERROR, SENSE_KEY_MEDIUM_ERROR, ASC_NO_ADDITIONAL_SENSE, 0x00},
    {NVME_SC_POWER_LOSS_ABORT, SENSE_KEY_ABORTED_COMMAND, ASC_WARNING, ASCQ_WARNING_POWER_LOSS_EXPECTED},
    {NVME_SC_INTERNAL_ERROR, SENSE_KEY_HARDWARE_ERROR, ASC_INTERNAL_TARGET_FAILURE, 0x00},
    {NVME_SC_INVALID_NAMESPACE, SENSE_KEY_ILLEGAL_REQUEST, ASC_NO_ADDITIONAL_SENSE, 0x00},
    {NVME_SC_COMMAND_SEQUENCE_ERROR, SENSE_KEY_ILLEGAL_REQUEST, ASC_COMMAND_SEQUENCE_ERROR, 0x00},
    {NVME_SC_SANITIZE_FAILED, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED, ASCQ_SANITIZE_COMMAND_FAILED},
    {NVME_SC_SANITIZE_IN_PROGRESS, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
     ASCQ_NOT_READY_SANITIZE_IN_PROGRESS},
    {NVME_SC_LBA_OUT_OF_RANGE, SENSE_KEY_ILLEGAL_REQUEST, ASC_LBA_OUT_OF_RANGE, 0x00},
    {NVME_SC_CAPACITY_EXCEEDED, SENSE_KEY_MEDIUM_ERROR, ASC_NO_ADDITIONAL_SENSE, 0x00},
    {NVME_SC_FORMAT_IN_PROGRESS, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY, ASCQ_NOT_READY_FORMAT_IN_PROGRESS},
};

// Codes of the command-specific type. A code without a row is normally reported as an illegal
// request with no additional sense.
const StatusSense COMMAND_SPECIFIC_STATUS[] = {
    {NVME_SC_INVALID_FORMAT, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED, ASCQ_FORMAT_COMMAND_FAILED},
    {NVME_SC_SELF_TEST_IN_PROGRESS, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
     ASCQ_NOT_READY_SELF_TEST_IN_PROGRESS},
    {NVME_SC_CONFLICTING_ATTRIBUTES, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, 0x00},
    {NVME_SC_WRITE_TO_READ_ONLY_RANGE, SENSE_KEY_DATA_PROTECT, ASC_WRITE_PROTECTED, 0x00},
};

// Codes of the media and data integrity type. The three protection checks share one ASC and differ
// in the ASCQ. Access denied pairs the invalid-operation-code ASC with its own ASCQ, and it is the
// ASCQ that gives the meaning.
const StatusSense MEDIA_ERROR_STATUS[] = {
    {NVME_SC_WRITE_FAULT, SENSE_KEY_MEDIUM_ERROR, ASC_PERIPHERAL_DEVICE_WRITE_FAULT, 0x00},
    {NVME_SC_UNRECOVERED_READ_ERROR, SENSE_KEY_MEDIUM_ERROR, ASC_UNRECOVERED_READ_ERROR, 0x00},
    {NVME_SC_GUARD_CHECK_ERROR, SENSE_KEY_MEDIUM_ERROR, ASC_LOGICAL_BLOCK_PROTECTION, ASCQ_GUARD_CHECK_FAILED},
    {NVME_SC_APPLICATION_TAG_CHECK_ERROR, SENSE_KEY_MEDIUM_ERROR, ASC_LOGICAL_BLOCK_PROTECTION,
     ASCQ_APPLICATION_TAG_CHECK_FAILED},
    {NVME_SC_REFERENCE_TAG_CHECK_ERROR, SENSE_KEY_MEDIUM_ERROR, ASC_LOGICAL_BLOCK_PROTECTION,
     ASCQ_REFERENCE_TAG_CHECK_FAILED},
    {NVME_SC_COMPARE_FAILURE, SENSE_KEY_MISCOMPARE, ASC_MISCOMPARE_DURING_VERIFY, 0x00},
    {NVME_SC_ACCESS_DENIED, SENSE_KEY_DATA_PROTECT, ASC_INVALID_COMMAND_OPERATION_CODE,
     ASCQ_ACCESS_DENIED_NO_ACCESS_RIGHTS},
};

// The table's row for the code, else the table's own answer: `otherKey` up to C0h, vendor
// specific above.
template <size_t N>
void set_From_Table(tDevice* device, const StatusSense (&table)[N], uint8_t otherKey, uint8_t statusCode,
                    uint8_t* sensePtr, uint32_t senseDataLength)
{
    uint8_t key = statusCode > NVME_SC_VENDOR_THRESHOLD ? SENSE_KEY_VENDOR_SPECIFIC : otherKey;
    uint8_t asc = ASC_NO_ADDITIONAL_SENSE;
    uint8_t ascq = 0;
    // The fallback is set before the search, so a row overrides all three values together. The
    // first match ends the search, which means that a second row for the same code would have no
    // effect. The table size is deduced from the array, so adding a row needs no other change.
    for (const StatusSense& row : table)
    {
        if (row.statusCode == statusCode)
        {
            key = row.senseKey;
            asc = row.asc;
            ascq = row.ascq;
            break;
        }
    }
    sntl_Set_Sense_Data_For_Translation(sensePtr, senseDataLength, key, asc, ascq,
                                        device->driveInfo.ataLogFlags.descriptorSense, nullptr, 0);
}
} // namespace

// The one place where the sense bytes are laid out. The descriptors must lie back to back with
// correct length bytes, since these lengths are what moves the walk from one to the next. A null
// chain counts as empty whatever the count says.
void sntl_Set_Sense_Data_For_Translation(uint8_t* sensePtr, uint32_t senseDataLength, uint8_t senseKey, uint8_t asc,
                                         uint8_t ascq, bool descriptorFormat, const uint8_t* descriptors,
                                         uint8_t descriptorCount)
{
    // Building in a zeroed local image of full size means that the layout code can write at fixed
    // offsets without regard to how short the caller's buffer is.
    uint8_t image[SENSE_DATA_SIZE] = {};
    const uint8_t* descriptor = descriptors;
    if (descriptorFormat)
    {
        image[0] = RESPONSE_DESCRIPTOR;
        image[SENSE_DESC_KEY] = senseKey & SENSE_KEY_MASK;
        image[SENSE_DESC_ASC] = asc;
        image[SENSE_DESC_ASCQ] = ascq;
        size_t offset = SENSE_DESC_FIRST_DESCRIPTOR;
        for (uint8_t i = 0; descriptor != nullptr && i < descriptorCount; ++i)
        {
            // The length byte counts only what follows the two header bytes: a sense-key-specific
            // descriptor says 6 and takes 8.
            const size_t length = static_cast<size_t>(descriptor[1]) + DESCRIPTOR_HEADER_BYTES;
            // Stops at the first descriptor that would run past the image. It and all after it are
            // left out whole, so the data never ends in half a descriptor.
            if (offset + length > SENSE_DATA_SIZE)
            {
                break;
            }
            std::memcpy(&image[offset], descriptor, length);
            offset += length;
            descriptor += length;
        }
        // Counts the bytes after the eight-byte header, and only for descriptors that were really
        // copied. One sense-key-specific descriptor moves the offset from 8 to 16 and gives 8;
        // none gives 0.
        image[SENSE_DESC_ADDITIONAL_LENGTH] = static_cast<uint8_t>(offset - SENSE_DESC_FIRST_DESCRIPTOR);
    }
    else
    {
        image[0] = RESPONSE_FIXED;
        image[SENSE_FIXED_KEY] = senseKey & SENSE_KEY_MASK;
        image[SENSE_FIXED_ADDITIONAL_LENGTH] = SENSE_FIXED_ADDITIONAL_BYTES;
        image[SENSE_FIXED_ASC] = asc;
        image[SENSE_FIXED_ASCQ] = ascq;
        for (uint8_t i = 0; descriptor != nullptr && i < descriptorCount; ++i)
        {
            // No size check is needed for the image here, as each descriptor goes to fixed places
            // in it and nothing is appended.
            convert_To_Fixed(image, descriptor);
            descriptor += static_cast<size_t>(descriptor[1]) + DESCRIPTOR_HEADER_BYTES;
        }
    }
    if (sensePtr != nullptr)
    {
        // A short buffer gets the leading bytes, with the additional length still stating the full
        // size. In a longer buffer the bytes past SENSE_DATA_SIZE are left as they were.
        std::memcpy(sensePtr, image, senseDataLength < SENSE_DATA_SIZE ? senseDataLength : SENSE_DATA_SIZE);
    }
}

// Writes a whole descriptor of SENSE_SKS_DESCRIPTOR_BYTES, ready to be passed to the builder in
// either format. For bit 6 of CDB byte 1, byte 4 becomes CEh (valid, command data, bit pointer
// valid, bit 6) and bytes 5 and 6 hold 00 01.
void sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(uint8_t* descriptor, bool cdbField, bool bitPointerValid,
                                                          uint8_t bitPointer, uint16_t fieldPointer)
{
    if (descriptor == nullptr)
    {
        return;
    }
    std::memset(descriptor, 0, SENSE_SKS_DESCRIPTOR_BYTES);
    descriptor[0] = SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC;
    descriptor[1] = SENSE_SKS_ADDITIONAL_LENGTH;
    descriptor[4] = SENSE_SKS_VALID;
    if (cdbField)
    {
        descriptor[4] |= SENSE_SKS_COMMAND_DATA;
    }
    // Without a valid bit pointer its bits stay zero, so the sense names the byte only. The mask
    // keeps a bit number above 7 from spilling into the flags.
    if (bitPointerValid)
    {
        descriptor[4] |= SENSE_SKS_BIT_POINTER_VALID | (bitPointer & SENSE_SKS_BIT_POINTER_MASK);
    }
    put_Be(&descriptor[5], fieldPointer, 2);
}

// Uses the same descriptor type as the invalid field form; which meaning bytes 5 and 6 have
// depends on the sense key sent with them. The value is a fraction of 65536, so 8000h means half
// done.
void sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(uint8_t* descriptor, uint16_t progressIndication)
{
    if (descriptor == nullptr)
    {
        return;
    }
    std::memset(descriptor, 0, SENSE_SKS_DESCRIPTOR_BYTES);
    descriptor[0] = SENSE_DESCRIPTOR_SENSE_KEY_SPECIFIC;
    descriptor[1] = SENSE_SKS_ADDITIONAL_LENGTH;
    descriptor[4] = SENSE_SKS_VALID;
    put_Be(&descriptor[5], progressIndication, 2);
}

// Takes the do-not-retry bit, which the other types' functions don't, because one code here is
// answered differently depending on it.
void set_Sense_Data_By_Generic_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                           uint32_t senseDataLength, bool doNotRetry)
{
    if (statusCode == NVME_SC_NAMESPACE_NOT_READY)
    {
        // Not ready for now, unless the drive says retrying will not help.
        sntl_Set_Sense_Data_For_Translation(sensePtr, senseDataLength, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
                                            doNotRetry ? ASCQ_NOT_READY_CAUSE_NOT_REPORTABLE
                                                       : ASCQ_NOT_READY_BECOMING_READY,
                                            device->driveInfo.ataLogFlags.descriptorSense, nullptr, 0);
        return;
    }
    set_From_Table(device, GENERIC_STATUS, SENSE_KEY_ABORTED_COMMAND, statusCode, sensePtr, senseDataLength);
}

void set_Sense_Data_By_Command_Specific_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                                    uint32_t senseDataLength)
{
    set_From_Table(device, COMMAND_SPECIFIC_STATUS, SENSE_KEY_ILLEGAL_REQUEST, statusCode, sensePtr, senseDataLength);
}

// A code without a row normally still counts as a medium error, only without additional sense.
void set_Sense_Data_By_Media_Errors_NVMe_Status(tDevice* device, uint8_t statusCode, uint8_t* sensePtr,
                                                uint32_t senseDataLength)
{
    set_From_Table(device, MEDIA_ERROR_STATUS, SENSE_KEY_MEDIUM_ERROR, statusCode, sensePtr, senseDataLength);
}

// Entry point for a raw completion status. The type must be split off first, because a status code
// has no meaning without it. A null device returns before anything is written, so the sense buffer
// keeps its old content.
void set_Sense_Data_By_NVMe_Status(tDevice* device, uint32_t nvmeStatus, uint8_t* sensePtr, uint32_t senseDataLength)
{
    if (device == nullptr)
    {
        return;
    }
    bool doNotRetry = false;
    bool more = false;
    uint8_t statusCodeType = 0;
    uint8_t statusCode = 0;
    get_NVMe_Status_Fields_From_DWord(nvmeStatus, &doNotRetry, &more, &statusCodeType, &statusCode);
    switch (statusCodeType)
    {
    case NVME_SCT_GENERIC:
        set_Sense_Data_By_Generic_NVMe_Status(device, statusCode, sensePtr, senseDataLength, doNotRetry);
        break;
    case NVME_SCT_COMMAND_SPECIFIC:
        set_Sense_Data_By_Command_Specific_NVMe_Status(device, statusCode, sensePtr, senseDataLength);
        break;
    case NVME_SCT_MEDIA_ERROR:
        set_Sense_Data_By_Media_Errors_NVMe_Status(device, statusCode, sensePtr, senseDataLength);
        break;
    case NVME_SCT_VENDOR:
        // No table is searched for vendor statuses: whatever the code, the answer is the
        // vendor-specific key with no additional sense, so the code itself is not passed on.
        sntl_Set_Sense_Data_For_Translation(sensePtr, senseDataLength, SENSE_KEY_VENDOR_SPECIFIC,
                                            ASC_NO_ADDITIONAL_SENSE, 0, device->driveInfo.ataLogFlags.descriptorSense,
                                            nullptr, 0);
        break;
    default: // path related and reserved types
        sntl_Set_Sense_Data_For_Translation(sensePtr, senseDataLength, SENSE_KEY_RESERVED, ASC_NO_ADDITIONAL_SENSE, 0,
                                            device->driveInfo.ataLogFlags.descriptorSense, nullptr, 0);
        break;
    }
}
