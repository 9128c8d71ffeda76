// UNMAP as one Dataset Management command with the Deallocate attribute: every descriptor is
// checked first, so the list is applied whole or not at all.
#include "sntl/sntl_internal.h"

#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
constexpr size_t UNMAP_GROUP_NUMBER = 6;
constexpr uint8_t GROUP_NUMBER_LOWEST_BIT = 5;
constexpr size_t UNMAP_PARAMETER_LIST_LENGTH = 7;
constexpr uint8_t FIELD_BIT = 7;
constexpr uint32_t UNMAP_HEADER_BYTES = 8;
constexpr size_t BLOCK_DESCRIPTOR_DATA_LENGTH = 2;
constexpr uint32_t BLOCK_DESCRIPTOR_BYTES = 16;
constexpr size_t DESCRIPTOR_BLOCK_COUNT = 8;
constexpr uint32_t MOST_RANGES = 256;
constexpr uint32_t RANGE_BYTES = 16;
// 256 ranges of 16 bytes make 4096 bytes. The whole buffer is passed to the drive command however
// few ranges are used.
constexpr uint32_t RANGE_BUFFER_BYTES = MOST_RANGES * RANGE_BYTES;
constexpr size_t RANGE_LENGTH = 4;
constexpr size_t RANGE_START = 8;
// UINT64_C makes the multiplication 64-bit; in 32 bits the product would wrap.
constexpr uint64_t MOST_BLOCKS = UINT64_C(255) * UINT32_MAX;

eReturnValues length_Error(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Illegal_Request_With_Field(device, scsiIoCtx, ASC_PARAMETER_LIST_LENGTH_ERROR, true,
                                    UNMAP_PARAMETER_LIST_LENGTH, FIELD_BIT);
    return SUCCESS;
}

// The field is a byte offset into the parameter list, not the CDB. For the second descriptor a bad
// LBA points at byte 24 and a bad block count at byte 32.
eReturnValues out_Of_Range(tDevice* device, scsiIoContext* scsiIoCtx, size_t field)
{
    sntl_Illegal_Request_With_Field(device, scsiIoCtx, ASC_LBA_OUT_OF_RANGE, false, static_cast<uint16_t>(field),
                                    FIELD_BIT);
    return FAILURE;
}
} // namespace

eReturnValues sntl_Translate_SCSI_Unmap_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Bytes 1 to 6 must all be zero; the first that is not gets reported and ends the command
    // before the list is looked at.
    for (uint16_t field = 1; field <= UNMAP_GROUP_NUMBER; ++field)
    {
        if (cdb[field] != 0)
        {
            uint8_t bit = sntl_Highest_Bit(cdb[field]);
            if (field == UNMAP_GROUP_NUMBER && bit < GROUP_NUMBER_LOWEST_BIT)
            {
                bit = GROUP_NUMBER_LOWEST_BIT;
            }
            sntl_Invalid_Field(device, scsiIoCtx, true, field, bit);
            return NOT_SUPPORTED;
        }
    }
    const uint32_t listLength = sntl_Get_Be16(&cdb[UNMAP_PARAMETER_LIST_LENGTH]);
    // An empty list is a valid request with nothing to do, so it must be accepted before the
    // minimum length check.
    if (listLength == 0)
    {
        return SUCCESS;
    }
    // The whole list is needed to apply it whole: a buffer shorter than the list is refused.
    if (listLength < UNMAP_HEADER_BYTES || scsiIoCtx->dataBuffer == nullptr || scsiIoCtx->dataSize < listLength)
    {
        return length_Error(device, scsiIoCtx);
    }
    const uint8_t* list = scsiIoCtx->dataBuffer;
    // Rounds down to whole descriptors: a data length of 40 gives 40 / 16 * 16 = 32 bytes, which
    // is two descriptors.
    const uint32_t descriptorBytes =
        sntl_Get_Be16(&list[BLOCK_DESCRIPTOR_DATA_LENGTH]) / BLOCK_DESCRIPTOR_BYTES * BLOCK_DESCRIPTOR_BYTES;
    if (descriptorBytes < BLOCK_DESCRIPTOR_BYTES)
    {
        return SUCCESS;
    }
    // The smaller of the two lengths wins. With 32 descriptor bytes and a list of 30 bytes the end
    // is 30, so only the descriptor at bytes 8 to 23 is read.
    const uint32_t end =
        descriptorBytes + UNMAP_HEADER_BYTES < listLength ? descriptorBytes + UNMAP_HEADER_BYTES : listLength;
    // The memory must start zeroed: the first four bytes of each range are not written below, and
    // the unused tail is passed to the drive too.
    uint8_t* ranges = static_cast<uint8_t*>(
        safe_calloc_aligned(RANGE_BUFFER_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (ranges == nullptr)
    {
        (void)length_Error(device, scsiIoCtx);
        return MEMORY_FAILURE;
    }
    const uint64_t maxLba = device->driveInfo.maxLba;
    eReturnValues result = SUCCESS;
    uint32_t rangeCount = 0;
    // Counts every descriptor, including empty ones that add no range. As rangeCount cannot exceed
    // it, the limit on index also keeps writes inside the buffer.
    uint32_t index = 0;
    uint64_t total = 0;
    // Only whole descriptors inside the list are read.
    for (uint32_t offset = UNMAP_HEADER_BYTES; offset + BLOCK_DESCRIPTOR_BYTES <= end;
         offset += BLOCK_DESCRIPTOR_BYTES, ++index)
    {
        const uint64_t lba = sntl_Get_Be(&list[offset], 8);
        const uint32_t blocks = sntl_Get_Be32(&list[offset + DESCRIPTOR_BLOCK_COUNT]);
        if (index >= MOST_RANGES)
        {
            sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_PARAMETER_LIST, 0);
            result = FAILURE;
            break;
        }
        // Skipped before the address checks, so an empty descriptor may name any LBA. It also
        // keeps "blocks - 1" below from wrapping.
        if (blocks == 0)
        {
            continue;
        }
        total += blocks;
        if (lba > maxLba)
        {
            result = out_Of_Range(device, scsiIoCtx, offset);
            break;
        }
        // Written as a subtraction because lba + blocks could overflow. With maxLba 999 and lba
        // 990, 10 blocks pass (9 > 9 is false) and 11 are refused.
        if (blocks - 1 > maxLba - lba)
        {
            result = out_Of_Range(device, scsiIoCtx, offset + DESCRIPTOR_BLOCK_COUNT);
            break;
        }
        if (total > MOST_BLOCKS)
        {
            sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_PARAMETER_LIST, 0);
            result = FAILURE;
            break;
        }
        // The list is big-endian and the ranges are little-endian, with the length ahead of the
        // start, so the fields cannot be copied as they are.
        uint8_t* range = &ranges[rangeCount * RANGE_BYTES];
        put_Le32(&range[RANGE_LENGTH], blocks);
        put_Le(&range[RANGE_START], lba, 8);
        ++rangeCount;
    }
    // A list of nothing but empty descriptors sends no command. It also keeps rangeCount - 1 from
    // wrapping; that count is zero-based, so 256 ranges go out as 255 and fit in 8 bits.
    if (result == SUCCESS && rangeCount > 0)
    {
        if (nvme_Dataset_Management(device, static_cast<uint8_t>(rangeCount - 1), true, false, false, ranges,
                                    RANGE_BUFFER_BYTES) != SUCCESS)
        {
            sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
            result = FAILURE;
        }
    }
    // The loop leaves through break, not return, so every path after the allocation reaches this
    // release.
    safe_Free_aligned(&ranges);
    return result;
}
