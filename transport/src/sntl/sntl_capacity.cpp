// READ CAPACITY (10) and (16) from the namespace's size and current LBA format.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Fixed reply sizes. The 10-byte command has no allocation length in its CDB, so its size is
// checked against the caller's buffer instead.
constexpr uint32_t READ_CAPACITY_10_BYTES = 8;
constexpr uint32_t READ_CAPACITY_16_BYTES = 32;
constexpr uint8_t RC16_RESERVED_BYTE_1 = 0xE0; // bits 7:5; 4:0 are the service action
// An offset into the CDB, not a length: the big-endian allocation length sits in bytes 10 to 13.
constexpr size_t RC16_ALLOCATION_LENGTH = 10;
constexpr uint8_t LBPME = 0x80;
constexpr uint8_t LBPRZ = 0x40;
} // namespace

eReturnValues sntl_Translate_SCSI_Read_Capacity_Command(tDevice* device, bool readCapacity16, scsiIoContext* scsiIoCtx)
{
    // Obsolete LBA, PMI and reserved fields must be zero.
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (readCapacity16)
    {
        if (cdb[1] & RC16_RESERVED_BYTE_1)
        {
            sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, RC16_RESERVED_BYTE_1);
            return NOT_SUPPORTED;
        }
        // Bytes 10 to 13 are left out because they hold the allocation length, which may be
        // nonzero.
        const uint8_t fields[] = {2, 3, 4, 5, 6, 7, 8, 9, 14};
        if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, fields, sizeof(fields)))
        {
            return NOT_SUPPORTED;
        }
    }
    else
    {
        const uint8_t fields[] = {1, 2, 3, 4, 5, 6, 7, 8};
        if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, fields, sizeof(fields)))
        {
            return NOT_SUPPORTED;
        }
    }
    const uint8_t* ns = sntl_Namespace_Data(device);
    // NVMe stores the size little-endian as a count of blocks, while SCSI wants the big-endian
    // address of the last block: 1000 blocks are reported as 999. The zero check below must come
    // before the subtraction, or an empty namespace would wrap to the largest 64-bit LBA.
    const uint64_t namespaceSize = get_Le(&ns[NVME_IDNS_NSZE], 8);
    if (namespaceSize == 0)
    {
        // No blocks: there is no last LBA to report.
        sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
                       ASCQ_NOT_READY_CAUSE_NOT_REPORTABLE);
        return FAILURE;
    }
    if (scsiIoCtx->dataBuffer == nullptr)
    {
        return SUCCESS;
    }
    const uint64_t maxLba = namespaceSize - 1;
    const uint32_t blockLength = sntl_Current_Block_Length(device);
    if (readCapacity16)
    {
        uint8_t data[READ_CAPACITY_16_BYTES] = {};
        put_Be(&data[0], maxLba, 8);
        put_Be32(&data[8], blockLength);
        // LBPME needs both Dataset Management in the controller and thin provisioning in the
        // namespace. LBPRZ is set only together with it.
        if ((sntl_Oncs(device) & NVME_ONCS_DATASET_MANAGEMENT) &&
            (ns[NVME_IDNS_NSFEAT] & NVME_NSFEAT_THIN_PROVISIONING))
        {
            data[14] = LBPME;
            if ((ns[NVME_IDNS_DLFEAT] & NVME_DLFEAT_READ_BEHAVIOUR_MASK) == NVME_DLFEAT_READS_ZEROES)
            {
                data[14] |= LBPRZ;
            }
        }
        (void)sntl_Copy_To_Data(scsiIoCtx, data, sizeof(data), sntl_Get_Be32(&cdb[RC16_ALLOCATION_LENGTH]));
        return SUCCESS;
    }
    // Both fields are written straight into the caller's buffer, so all 8 bytes must fit. The
    // 16-byte reply is instead cut to size by sntl_Copy_To_Data.
    if (scsiIoCtx->dataSize < READ_CAPACITY_10_BYTES)
    {
        return MEMORY_FAILURE;
    }
    // FFFFFFFFh sends the host to READ CAPACITY (16).
    put_Be32(&scsiIoCtx->dataBuffer[0], maxLba > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(maxLba));
    put_Be32(&scsiIoCtx->dataBuffer[4], blockLength);
    return SUCCESS;
}
