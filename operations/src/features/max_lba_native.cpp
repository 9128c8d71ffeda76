// The native maximum LBA and the maximum LBA a drive reports through IDENTIFY or READ CAPACITY.
#include "ata_cmds_security.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "features/features_helpers.h"
#include "features/max_lba_internal.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"
#include "set_max_lba.h"

using namespace features;

namespace
{
// Finds a drive's last LBA in two forms: the native maximum, which includes LBAs hidden from the
// host, and the maximum the drive reports now. The native path picks its ATA command from Identify
// bits, while the reported one comes from Identify words or READ CAPACITY. Reported values are
// last LBAs rather than sector counts, and 0 stands for failure. Only the SCSI capacity reader can
// also write the device record, and only when its caller asks for it.
constexpr uint16_t ID_WORDS_119_120_VALID = 0x8000; // word 86
constexpr uint16_t ID_AMAC_SUPPORTED = 0x0100;      // word 119
constexpr uint16_t ID_HPA_SUPPORTED = 0x0400;       // word 82
constexpr uint16_t ID_WORDS_64_70_VALID = 0x0002;   // word 53
constexpr uint16_t ID_EXTENDED_SECTORS = 0x0008;    // word 69
constexpr uint64_t ALL_ONES = UINT64_MAX;

// Joins up to four consecutive Identify words, the lowest word being the least significant. Going
// from the last word down shifts each earlier one in below it: words 0x5678, 0x1234 give
// 0x12345678.
uint64_t id_Le(const uint8_t* identify, size_t word, size_t words)
{
    uint64_t value = 0;
    // The test runs before the decrement, so the unsigned index stops after 0 instead of wrapping.
    for (size_t i = words; i-- > 0;)
        value = (value << 16) | ata_Id_Word(identify, word + i);
    return value;
}
} // namespace

namespace features
{
bool ata_Has_Accessible_Max_Address(const tDevice* device)
{
    // Word 119 is consulted only once word 86 marks it valid, since its bits mean nothing
    // otherwise.
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, ID_WORDS_119_120_VALID) &&
           signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, ID_AMAC_SUPPORTED);
}

bool ata_Has_Host_Protected_Area(const tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ID_HPA_SUPPORTED);
}
} // namespace features

eReturnValues ata_Get_Native_Max_LBA(tDevice* device, uint64_t* nativeMaxLBA)
{
    if (device == nullptr || nativeMaxLBA == nullptr)
        return BAD_PARAMETER;
    // ata_Set_Max_LBA_2 checks the two features in this same order. Keep them in step, or the
    // limit would be read through one feature and changed through the other.
    if (ata_Has_Accessible_Max_Address(device))
        return ata_Get_Native_Max_Address_Ext(device, nativeMaxLBA);
    if (ata_Has_Host_Protected_Area(device))
        return ata_Read_Native_Max_Address(device, nativeMaxLBA, device->driveInfo.ataCapabilityFlags.lba48Supported);
    *nativeMaxLBA = ALL_ONES;
    return NOT_SUPPORTED;
}

eReturnValues get_Native_Max_LBA(tDevice* device, uint64_t* nativeMaxLBA)
{
    if (device == nullptr || nativeMaxLBA == nullptr)
        return BAD_PARAMETER;
    *nativeMaxLBA = ALL_ONES;
    // The output already holds all ones here, so a device that is not ATA yields UINT64_MAX with
    // NOT_SUPPORTED; callers must test the result before comparing LBAs.
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    return ata_Get_Native_Max_LBA(device, nativeMaxLBA);
}

// 0 also comes back for a drive reporting no sectors, so restore_Dco_If_Hiding leaves the record
// alone when it gets 0.
uint64_t get_ATA_MaxLBA(tDevice* device)
{
    const commandBuffer identify(device, ATA_IDENTIFY_SIZE);
    if (!identify.ok() || ata_Identify(device, identify.get(), ATA_IDENTIFY_SIZE) != SUCCESS)
        return 0;
    uint64_t sectors = 0;
    if (ata_Id_Is_48_Bit_Supported(identify.get()))
    {
        // Word 69 may be read only if word 53 vouches for words 64 to 70, so both bits are needed
        // before the extended capacity replaces the 48-bit one.
        if (ata_Id_Word_Has(identify.get(), ATA_ID_FIELD_VALIDITY, ID_WORDS_64_70_VALID) &&
            ata_Id_Word_Has(identify.get(), ATA_ID_ADDITIONAL_SUPPORTED, ID_EXTENDED_SECTORS))
            sectors = id_Le(identify.get(), ATA_ID_EXTENDED_CAPACITY, 4);
        else
            sectors = id_Le(identify.get(), ATA_ID_LBA48_CAPACITY, 4);
    }
    else
    {
        sectors = id_Le(identify.get(), ATA_ID_LBA28_CAPACITY, 2);
    }
    // Turns a count into a last LBA: 1000 sectors give 999. A count of 0 is kept from wrapping to
    // UINT64_MAX.
    return sectors == 0 ? 0 : sectors - 1;
}

namespace features
{
// READ CAPACITY into the record's sizes when `intoRecord`; the last LBA, 0 on failure. READ
// CAPACITY (16) answers whenever (10) fails or cannot hold the capacity.
uint64_t read_Scsi_Capacity(tDevice* device, bool intoRecord, bool preferLong)
{
    constexpr uint32_t RC10_BYTES = 8;
    constexpr uint32_t RC16_BYTES = 32;
    constexpr uint64_t RC10_TOO_LARGE = 0xFFFFFFFF;
    // Sized for the longer answer because both commands share the buffer.
    const commandBuffer data(device, RC16_BYTES);
    if (!data.ok())
        return 0;
    uint32_t logical = 0, physical = 0;
    uint64_t maxLba = 0;
    uint16_t aligned = 0;
    bool have = false;
    if (scsi_Read_Capacity_10(device, data.get(), RC10_BYTES) == SUCCESS)
    {
        copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, data.get(), false);
        // READ CAPACITY (10) returns 0xFFFFFFFF when the last LBA does not fit in 32 bits, so that
        // value asks for the (16) form rather than being a capacity.
        have = maxLba != 0 && maxLba != RC10_TOO_LARGE;
    }
    if (!have || preferLong)
    {
        // Clears the (10) answer so that none of its bytes can be taken for part of the (16) one.
        data.zero();
        if (scsi_Read_Capacity_16(device, data.get(), RC16_BYTES) == SUCCESS)
        {
            // Separate variables keep a usable (10) result intact if the (16) command fails or
            // reports 0.
            uint32_t logical16 = 0, physical16 = 0;
            uint64_t max16 = 0;
            uint16_t aligned16 = 0;
            copy_Read_Capacity_Info(&logical16, &physical16, &max16, &aligned16, data.get(), true);
            if (max16 != 0)
            {
                logical = logical16;
                physical = physical16;
                maxLba = max16;
                aligned = aligned16;
                have = true;
            }
        }
    }
    if (!have)
        return 0;
    // Reached only with a valid capacity, so a failed read leaves the record's earlier sizes in
    // place.
    if (intoRecord)
    {
        device->driveInfo.logicalBlockSize = logical;
        device->driveInfo.physicalBlockSize = physical;
        device->driveInfo.blockAlignment = aligned;
        device->driveInfo.maxLba = maxLba;
    }
    return maxLba;
}
} // namespace features

uint64_t get_SCSI_MaxLBA(tDevice* device)
{
    constexpr uint8_t SPC2 = 3;
    // Even when the long form is preferred, (10) is sent first and remains the fallback. Passing
    // false leaves the device record unchanged.
    return read_Scsi_Capacity(device, false, device->driveInfo.scsiVersion > SPC2);
}
