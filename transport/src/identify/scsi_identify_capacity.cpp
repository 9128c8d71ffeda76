// Capacity, block sizes and protection information from READ CAPACITY (10) and (16).
#include "identify/scsi_identify_internal.h"

#include "memory_safety.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"

namespace
{
constexpr uint32_t READ_CAPACITY_10_LENGTH = 8;
constexpr uint32_t READ_CAPACITY_16_LENGTH = 32;
// READ CAPACITY (10) answers this when the capacity does not fit 32 bits.
constexpr uint64_t READ_CAPACITY_10_MAX_LBA_OVERFLOW = 0xFFFFFFFFULL;

struct capacityValues
{
    uint32_t logicalBlockSize = 0;
    uint32_t physicalBlockSize = 0;
    uint64_t maxLba = 0;
    uint16_t blockAlignment = 0;
};

// data must reach byte 15 for the 16-byte form and byte 7 for the 10-byte one.
capacityValues decode(const uint8_t* data, bool readCap16)
{
    capacityValues values;
    copy_Read_Capacity_Info(&values.logicalBlockSize, &values.physicalBlockSize, &values.maxLba, &values.blockAlignment,
                            data, readCap16);
    return values;
}

void store(tDriveInfo& info, const capacityValues& values)
{
    info.logicalBlockSize = values.logicalBlockSize;
    info.physicalBlockSize = values.physicalBlockSize;
    info.maxLba = values.maxLba;
    info.blockAlignment = values.blockAlignment;
}

void apply_Protection(tDevice* device, scsiIdentifyState& state, const uint8_t* data)
{
    tDriveInfo& info = device->driveInfo;
    info.protectionType = 0;
    // Byte 13 holds two exponents: the upper half is this one, the lower half is the physical
    // block exponent that copy_Read_Capacity_Info reads. 0x13 gives 1 here and 3 there.
    info.protectionIntervalExponent = static_cast<uint8_t>(data[13] >> 4);
    if ((data[12] & 0x01) != 0)
    {
        // The type is kept one higher than the three-bit field, which leaves 0 for no protection:
        // byte 12 = 0x03 has the enable bit set and a field of 1, so the type becomes 2.
        info.protectionType = static_cast<uint8_t>(((data[12] >> 1) & 0x07) + 1);
        // SAT layers do not format ATA drives with protection information.
        state.ataCandidate = false;
    }
}
} // namespace

eReturnValues scsi_Identify_Read_Capacity(tDevice* device, scsiIdentifyState& state)
{
    tDriveInfo& info = device->driveInfo;
    uint8_t* data = scsi_Identify_Buffer(device, READ_CAPACITY_10_LENGTH, "Error allocating memory for read capacity");
    if (data == nullptr)
        return MEMORY_FAILURE;
    const bool readCap10 = scsi_Read_Capacity_10(device, data, READ_CAPACITY_10_LENGTH) == SUCCESS;
    // A failed READ CAPACITY (10) is not an error yet; the 16-byte form is then the only source.
    bool tryReadCap16 = !readCap10;
    if (readCap10)
    {
        const capacityValues values = decode(data, false);
        store(info, values);
        // Version 4 devices support the 16-byte form; any device reporting the overflow value
        // must, or its capacity is unknown.
        tryReadCap16 = info.scsiVersion > 3 || values.maxLba == READ_CAPACITY_10_MAX_LBA_OVERFLOW;
    }
    safe_Free_aligned(&data);
    if (tryReadCap16)
    {
        data = scsi_Identify_Buffer(device, READ_CAPACITY_16_LENGTH, "Error allocating memory for read capacity");
        if (data == nullptr)
            return MEMORY_FAILURE;
        if (scsi_Read_Capacity_16(device, data, READ_CAPACITY_16_LENGTH) == SUCCESS)
        {
            const capacityValues values = decode(data, true);
            // A maximum LBA of 0 from the long form does not replace an answer the short form
            // already gave. The protection fields are taken either way.
            if (!readCap10 || values.maxLba != 0)
                store(info, values);
            apply_Protection(device, state, data);
        }
        safe_Free_aligned(&data);
    }
    // If both commands failed and the record held no sizes, both stay 0 and the result is still
    // SUCCESS, so a caller must check the block size before dividing by it.
    if (info.physicalBlockSize == 0)
        info.physicalBlockSize = info.logicalBlockSize;
    return SUCCESS;
}
