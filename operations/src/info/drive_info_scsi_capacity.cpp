// READ CAPACITY of the SCSI drive information: sizes, last LBA, alignment, a corrupt format and
// the protection types the drive offers.
#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "info/drive_info_scsi_shared.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_identify.h"
#include "scsi_names.h"

namespace
{
// Finds the size and alignment of the medium and names the protection types. READ CAPACITY (10) is
// asked first; the 16-byte command follows when the standard is newer, the short answer overflows
// or the first command fails. After the commands the sense data is checked for a corrupt format,
// which is put into the feature list once. The protection types come from facts that the INQUIRY
// and VPD steps must have filled before, and the 16-byte answer tells which one is in use.
constexpr uint32_t CAPACITY_10_BYTES = 8;
constexpr uint32_t CAPACITY_16_BYTES = 32;
constexpr uint64_t CAPACITY_10_TOO_LARGE = 0xFFFFFFFFULL;
constexpr uint8_t SENSE_MEDIUM_ERROR = 0x03;

void copy_Capacity(sasSataDeviceInformation* info, const uint8_t* data, bool sixteen)
{
    copy_Read_Capacity_Info(&info->logicalSectorSize, &info->physicalSectorSize, &info->maxLBA, &info->sectorAlignment,
                            data, sixteen);
}

void check_Format(const tDevice* device, sasSataDeviceInformation* info)
{
    // The flag is set after the call, because note_Format_Corrupt reads it to tell whether the
    // feature is already listed.
    if (scsi_info::note_Format_Corrupt(device, info))
        info->isFormatCorrupt = true;
}

// The protection type the medium is formatted with: 0 none, else 1 to 3.
uint8_t enabled_Protection(const uint8_t* capacity16, const scsiIdentifyInfo* facts)
{
    if (!facts->protectionSupported || !(capacity16[12] & 0x01))
        return 0;
    // Bits 1 to 3 hold the type less one: byte 12 = 05h has the enable bit set and (5 >> 1) & 7 =
    // 2, which is type 3. Field values above 2 give 0.
    const uint8_t type = (capacity16[12] >> 1) & 0x07;
    return type <= 2 ? static_cast<uint8_t>(type + 1) : 0;
}
} // namespace

bool scsi_info::note_Format_Corrupt(const tDevice* device, sasSataDeviceInformation* info)
{
    const health::lastSense sense = health::last_Sense(device);
    if (sense.senseKey != SENSE_MEDIUM_ERROR || sense.asc != ASC_MEDIUM_FORMAT_CORRUPTED || sense.ascq != 0)
        return false;
    // This function does not set the flag itself; a caller that wants the feature listed just once
    // must set it on true.
    if (!info->isFormatCorrupt)
        add_Feature(info, "Format Corrupt - not all features identifiable.");
    return true;
}

eReturnValues get_SCSI_Read_Capacity_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    health::commandBuffer data(device, CAPACITY_10_BYTES);
    if (!data.ok())
        return MEMORY_FAILURE;
    uint8_t enabledType = 0;
    if (scsi_info::is_Block_Device(facts->peripheralDeviceType) || facts->peripheralDeviceType == 0x01)
    {
        if (scsi_Read_Capacity_10(device, data.get(), CAPACITY_10_BYTES) == SUCCESS)
        {
            copy_Capacity(info, data.get(), false);
            // A drive too large for the 10-byte answer says so with FFFFFFFFh, whatever standard
            // it claims; only the 16-byte command then tells its size.
            if (facts->version > 3 || info->maxLBA == CAPACITY_10_TOO_LARGE)
            {
                // When the buffer cannot grow, the sizes of the 10-byte answer stay in the record,
                // but the protection types are not listed.
                if (!data.resize(CAPACITY_16_BYTES))
                    return MEMORY_FAILURE;
                if (scsi_Read_Capacity_16(device, data.get(), CAPACITY_16_BYTES) == SUCCESS)
                {
                    // The long answer goes into a scratch record first, so that one with a last
                    // LBA of 0 cannot wipe out the sizes the 10-byte command gave.
                    sasSataDeviceInformation sixteen = {};
                    copy_Capacity(&sixteen, data.get(), true);
                    if (sixteen.maxLBA != 0)
                    {
                        info->logicalSectorSize = sixteen.logicalSectorSize;
                        info->physicalSectorSize = sixteen.physicalSectorSize;
                        info->maxLBA = sixteen.maxLBA;
                        info->sectorAlignment = sixteen.sectorAlignment;
                    }
                    enabledType = enabled_Protection(data.get(), facts);
                }
                check_Format(device, info);
            }
        }
        else
        {
            // Checked before the 16-byte command is sent, since the sense data looked at is that
            // of the last command.
            check_Format(device, info);
            if (!data.resize(CAPACITY_16_BYTES))
                return MEMORY_FAILURE;
            if (scsi_Read_Capacity_16(device, data.get(), CAPACITY_16_BYTES) == SUCCESS)
            {
                copy_Capacity(info, data.get(), true);
                enabledType = enabled_Protection(data.get(), facts);
            }
            check_Format(device, info);
        }
    }
    if (facts->protectionSupported)
    {
        // Entry 0 is type 1, hence the type - 1 below. A type the drive is formatted with is named
        // only if the facts also list it as supported.
        const bool supported[3] = {facts->protectionType1Supported, facts->protectionType2Supported,
                                   facts->protectionType3Supported};
        for (uint8_t type = 1; type <= 3; ++type)
            if (supported[type - 1])
                scsi_info::add_Feature(info, drive_info::protection_Type_Name(type, enabledType == type));
    }
    return SUCCESS;
}
