// NVMe identification: the record's model, serial, firmware, WWN, capacity and block sizes from
// Identify Controller and Identify Namespace.
#include "nvme_identify.h"

#include <cstring>

#include "bit_manip.h"
#include "identify/drive_identity_fields.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "string_utils.h"

namespace
{
constexpr size_t LBA_FORMAT_OFFSET = 128;
constexpr size_t LBA_FORMAT_ENTRY_BYTES = 4;
// LBADS below 9 (512 bytes) is not a usable format; 0 marks a format that is not available.
// Above 31 the block size does not fit the record's 32-bit field.
constexpr uint8_t LBA_DATA_SIZE_MIN = 9;
constexpr uint8_t LBA_DATA_SIZE_MAX = 31;
constexpr uint8_t SUPPORTED_LOG_PAGES_LOG = 0x00;
constexpr uint32_t SUPPORTED_LOG_PAGES_BYTES = 1024;
constexpr size_t ROTATIONAL_MEDIA_LOG_ENTRY = 0x16 * 4;

uint64_t le_Bytes_To_64(const uint8_t* data)
{
    return bytes_To_Uint64(data[7], data[6], data[5], data[4], data[3], data[2], data[1], data[0]);
}

// A drive behind a bridge keeps its values in bridgeChildInfo, which they make valid.
driveIdentityFields choose_Target(tDevice* device)
{
    tDriveInfo& drive = device->driveInfo;
    const bool own = drive.interfaceType == NVME_INTERFACE || drive.interfaceType == RAID_INTERFACE;
    if (!own)
    {
        drive.bridgeChildInfo.valid = true;
    }
    return drive_Identity_Fields(drive, own);
}

uint64_t wwn_From_Ieee_Oui(const uint8_t* ctrlData)
{
    const uint64_t oui =
        (static_cast<uint64_t>(ctrlData[75]) << 16) | (static_cast<uint64_t>(ctrlData[74]) << 8) | ctrlData[73];
    return (UINT64_C(5) << 60) | (oui << 36);
}

// The current format index from FLBAS. Beyond 16 formats bits 6:5 carry the upper index bits.
uint8_t current_Lba_Format_Index(const uint8_t* nsData)
{
    const uint8_t numberOfFormats = nsData[25]; // 0-based
    const uint8_t flbas = nsData[26];
    uint8_t index = get_bit_range_uint8(flbas, 3, 0);
    if (numberOfFormats > 16)
    {
        index = static_cast<uint8_t>(index | (get_bit_range_uint8(flbas, 6, 5) << 4));
    }
    return index;
}

void set_Capacity(const uint8_t* nsData, const driveIdentityFields& target)
{
    const uint8_t index = current_Lba_Format_Index(nsData);
    // An index past the formats the drive reports names no descriptor: keep the sizes as they
    // were rather than read a reserved entry.
    const size_t entryOffset = LBA_FORMAT_OFFSET + static_cast<size_t>(index) * LBA_FORMAT_ENTRY_BYTES;
    if (index <= nsData[25] && entryOffset + LBA_FORMAT_ENTRY_BYTES <= NVME_IDENTIFY_SIZE)
    {
        const uint8_t lbaDataSize = nsData[entryOffset + 2];
        if (lbaDataSize >= LBA_DATA_SIZE_MIN && lbaDataSize <= LBA_DATA_SIZE_MAX)
        {
            *target.logicalBlockSize = UINT32_C(1) << lbaDataSize;
            *target.physicalBlockSize = *target.logicalBlockSize;
        }
    }
    *target.blockAlignment = 0;
    const uint64_t namespaceSize = le_Bytes_To_64(nsData);
    // An empty namespace has no last LBA; 0 rather than a wrapped maximum.
    *target.maxLba = namespaceSize == 0 ? 0 : namespaceSize - 1;
}

// Rotational media reports itself through the rotational media information log (16h), listed
// in the supported-log-pages log. Only asked when the controller has endurance groups and the
// namespace belongs to one.
void check_Rotational_Media(tDevice* device)
{
    const uint8_t* ctrlData = device->driveInfo.identifyData.nvmeControllerIdentify;
    const uint8_t* nsData = device->driveInfo.identifyData.nvmeNamespaceIdentify;
    const bool supportedLogsLog = (ctrlData[261] & 0x20) != 0;
    const bool enduranceGroups = (ctrlData[96] & 0x10) != 0;
    const uint16_t enduranceGroupId = bytes_To_Uint16(nsData[103], nsData[102]);
    if (!supportedLogsLog || !enduranceGroups || enduranceGroupId == 0)
    {
        return;
    }
    uint8_t* logBuffer = static_cast<uint8_t*>(
        safe_calloc_aligned(SUPPORTED_LOG_PAGES_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (logBuffer == nullptr)
    {
        return;
    }
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = 0;
    options.dataPointer = logBuffer;
    options.dataLength = SUPPORTED_LOG_PAGES_BYTES;
    options.logIdentifier = SUPPORTED_LOG_PAGES_LOG;
    if (nvme_Get_Log_Page(device, &options) == SUCCESS)
    {
        const uint8_t* entry = logBuffer + ROTATIONAL_MEDIA_LOG_ENTRY;
        if ((entry[0] & 0x01) != 0)
        {
            device->driveInfo.mediaType = MEDIA_HDD;
        }
    }
    safe_Free_aligned(&logBuffer);
}
} // namespace

void fill_NVMe_Strings_From_Ctrl_Data(const uint8_t* ctrlData, char nvmMN[41], char nvmSN[21], char nvmFwRev[9])
{
    if (ctrlData == nullptr || nvmMN == nullptr || nvmSN == nullptr || nvmFwRev == nullptr)
    {
        return;
    }
    memset(nvmMN, 0, 41);
    memset(nvmSN, 0, 21);
    memset(nvmFwRev, 0, 9);
    memcpy(nvmSN, ctrlData + 4, 20);
    memcpy(nvmFwRev, ctrlData + 64, 8);
    memcpy(nvmMN, ctrlData + 24, 40);
    remove_Leading_And_Trailing_Whitespace_Len(nvmSN, 20);
    remove_Leading_And_Trailing_Whitespace_Len(nvmFwRev, 8);
    remove_Leading_And_Trailing_Whitespace_Len(nvmMN, 40);
}

eReturnValues fill_In_NVMe_Device_Info(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDriveInfo& drive = device->driveInfo;
    const driveIdentityFields target = choose_Target(device);
    uint8_t* ctrlData = drive.identifyData.nvmeControllerIdentify;
    eReturnValues result = nvme_Identify(device, ctrlData, 0, NVME_IDENTIFY_CNS_CONTROLLER);
    if (result != SUCCESS)
    {
        return result;
    }
    fill_NVMe_Strings_From_Ctrl_Data(ctrlData, target.modelNumber, target.serialNumber, target.firmwareRevision);
    memset(drive.t10VendorId, 0, sizeof(drive.t10VendorId));
    memcpy(drive.t10VendorId, "NVMe", 4);
    drive.mediaType = MEDIA_NVM;
    if (drive.scsiVersion == 0)
    {
        drive.scsiVersion = 6;
    }
    if (drive.interfaceType == NVME_INTERFACE && !drive.adapterInfo.vendorIdValid)
    {
        drive.adapterInfo.vendorId = bytes_To_Uint16(ctrlData[1], ctrlData[0]);
        drive.adapterInfo.vendorIdValid = true;
    }
    *target.wwn = wwn_From_Ieee_Oui(ctrlData);

    uint8_t* nsData = drive.identifyData.nvmeNamespaceIdentify;
    result = nvme_Identify(device, nsData, drive.namespaceId, NVME_IDENTIFY_CNS_NAMESPACE);
    if (result != SUCCESS)
    {
        return result;
    }
    set_Capacity(nsData, target);
    check_Rotational_Media(device);
    return result;
}

eReturnValues nvme_Get_Active_Namespace_List(tDevice* device, uint32_t* ids, uint32_t* count)
{
    if (device == nullptr || ids == nullptr || count == nullptr)
    {
        return BAD_PARAMETER;
    }
    *count = 0;
    uint8_t* list = static_cast<uint8_t*>(
        safe_calloc_aligned(NVME_IDENTIFY_DATA_LENGTH, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (list == nullptr)
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues result = nvme_Identify(device, list, 0, NVME_IDENTIFY_CNS_ACTIVE_NAMESPACE_LIST);
    if (result == SUCCESS)
    {
        // The list ends at its first zero entry.
        for (uint32_t entry = 0; entry < NVME_ACTIVE_NAMESPACE_LIST_ENTRIES; ++entry)
        {
            const uint32_t nsid = get_Le32(&list[4 * entry]);
            if (nsid == 0)
            {
                break;
            }
            ids[(*count)++] = nsid;
        }
    }
    safe_Free_aligned(&list);
    return result;
}
