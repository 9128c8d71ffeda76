// Whether the SAT layer sees the drive's capacity, and the drive's capacity / model number
// options (identify log page 03h, log 61h, VPD page BAh).
#include <cctype>
#include <cinttypes>
#include <cstring>

#include "ata_cmds_log.h"
#include "ata_names.h"
#include "bit_manip.h"
#include "device_utils.h"
#include "features/features_helpers.h"
#include "logs.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"
#include "set_max_lba.h"
#include "sg_helper.h"
#include "sleep.h"

using namespace features;

namespace
{
constexpr uint32_t ATA_INFORMATION_BYTES = 572;
constexpr uint16_t IDENTIFY_LOG_SUPPORTED_CAPABILITIES = 0x03;
constexpr uint32_t LOG_PAGE_BYTES = 512;
constexpr uint64_t QWORD_VALID = 1ULL << 63;
constexpr uint64_t CAP_CHANGE_IDENTIFY_STRINGS = 1ULL << 58;
constexpr uint8_t LOG_CAPACITY_MODEL_NUMBER_MAPPING = 0x61;
constexpr uint8_t VPD_CAPACITY_PRODUCT_MAPPING = 0xBA;
constexpr uint32_t MAPPING_ENTRY_BYTES = 48;
constexpr uint32_t ATA_MAPPING_FIRST = 8;
constexpr uint32_t SCSI_MAPPING_FIRST = 4;
constexpr size_t ATA_MODEL_BYTES = 40;
constexpr size_t SCSI_MODEL_BYTES = 16;

bool in_Sync_Once(tDevice* device, bool issueReset)
{
    {
        // The SAT layer refreshes what it knows of the drive when asked for this page.
        const commandBuffer page(device, ATA_INFORMATION_BYTES);
        // The inquiry is made for its effect on the SAT layer. Its result is ignored and the
        // buffer is freed before the reset.
        if (page.ok())
            scsi_Inquiry(device, page.get(), ATA_INFORMATION_BYTES, VPD_ATA_INFORMATION, true, false);
    }
    if (issueReset && os_Device_Reset(device) == SUCCESS)
    {
        // Gives the drive a second to come back. The TEST UNIT READY then takes the unit attention
        // a reset normally raises, so that it does not fail the capacity reads below.
        delay_Seconds(1);
        scsi_Test_Unit_Ready(device, nullptr);
    }
    uint64_t ataMax = get_ATA_MaxLBA(device);
    const uint64_t scsiMax = get_SCSI_MaxLBA(device);
    const tBridgeChildInfo& child = device->driveInfo.bridgeChildInfo;
    if (is_Sector_Size_Emulation_Active(device) && child.logicalBlockSize != 0 &&
        device->driveInfo.logicalBlockSize != 0)
    {
        // The bridge counts its own blocks: compare in those.
        ataMax = (ataMax + 1) * child.logicalBlockSize / device->driveInfo.logicalBlockSize - 1;
    }
    // An adapter that reports one less than the drive is accepted as in sync. One that reports
    // more is not.
    return ataMax == scsiMax || ataMax == scsiMax + 1;
}

// Printable ASCII only, then trimmed.
void clean_Model(char* text)
{
    // The cast is needed because isprint is undefined for negative values, which a plain char
    // above 0x7F may have.
    for (char* at = text; *at != '\0'; ++at)
        if (!isprint(static_cast<unsigned char>(*at)))
            *at = ' ';
    size_t length = strlen(text);
    // The tail is trimmed first, so an all-blank string is already empty when leading blanks are
    // counted.
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
    size_t lead = 0;
    while (text[lead] == ' ')
        ++lead;
    // Source and target overlap, hence memmove, and the + 1 carries the terminator along. For two
    // blanks followed by ST1, length is 5 and lead is 2, so 4 bytes move.
    memmove(text, text + lead, length - lead + 1);
}

// A record for the entries the data says it has, as far as `bytes` from `first` hold them.
capacityModelNumberMapping* new_Mapping(uint32_t entries, uint32_t bytes, uint32_t first)
{
    // Limits a count the drive supplied to what the buffer can hold, so later loops stay inside
    // it. With 512 bytes and a first entry at 8, 504 / 48 = 10, and a claimed 12 is cut to 10.
    const uint32_t fit = bytes > first ? (bytes - first) / MAPPING_ENTRY_BYTES : 0;
    if (entries > fit)
        entries = fit;
    // The structure already contains one descriptor, so only entries - 1 are added. The test for 0
    // keeps the unsigned subtraction from wrapping.
    const size_t recordBytes =
        sizeof(capacityModelNumberMapping) + (entries > 0 ? entries - 1 : 0) * sizeof(capacityModelDescriptor);
    // The caller owns the record and releases it with delete_Capacity_Model_Number_Mapping. Zero
    // entries still give a valid record with an empty list, while null means the allocation
    // failed.
    auto* mapping = static_cast<capacityModelNumberMapping*>(safe_calloc(1, recordBytes));
    if (mapping != nullptr)
        mapping->numberOfDescriptors = entries;
    return mapping;
}

capacityModelNumberMapping* ata_Mapping(tDevice* device)
{
    uint32_t size = 0;
    if (get_ATA_Log_Size(device, LOG_CAPACITY_MODEL_NUMBER_MAPPING, &size, true, false) != SUCCESS || size == 0)
        return nullptr;
    const commandBuffer log(device, size);
    if (!log.ok() || get_ATA_Log(device, LOG_CAPACITY_MODEL_NUMBER_MAPPING, nullptr, nullptr, true, false, true,
                                 log.get(), size, nullptr, 0, 0) != SUCCESS)
        return nullptr;
    // The entry count is a 3-byte little-endian number at the start of the log, and the entries
    // begin at byte 8.
    capacityModelNumberMapping* mapping =
        new_Mapping(static_cast<uint32_t>(get_Le(log.get(), 3)), size, ATA_MAPPING_FIRST);
    if (mapping == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < mapping->numberOfDescriptors; ++i)
    {
        // Each 48-byte entry has the maximum LBA in its first 6 bytes and the model number in
        // bytes 8 to 47.
        const uint8_t* entry = &log[ATA_MAPPING_FIRST + i * MAPPING_ENTRY_BYTES];
        mapping->descriptor[i].maxLBA = get_Le(entry, 6);
        char* model = mapping->descriptor[i].modelNumber;
        // ATA strings keep each pair of characters swapped.
        for (size_t c = 0; c < ATA_MODEL_BYTES; c += 2)
        {
            model[c] = static_cast<char>(entry[8 + c + 1]);
            model[c + 1] = static_cast<char>(entry[8 + c]);
        }
        // Terminate before clean_Model, which relies on finding the end of the string.
        model[ATA_MODEL_BYTES] = '\0';
        clean_Model(model);
    }
    return mapping;
}

capacityModelNumberMapping* scsi_Mapping(tDevice* device)
{
    uint32_t size = 0;
    if (get_SCSI_VPD_Page_Size(device, VPD_CAPACITY_PRODUCT_MAPPING, &size) != SUCCESS || size == 0)
        return nullptr;
    const commandBuffer page(device, size);
    if (!page.ok() || get_SCSI_VPD(device, VPD_CAPACITY_PRODUCT_MAPPING, nullptr, nullptr, true, page.get(), size,
                                   nullptr) != SUCCESS)
        return nullptr;
    // Unlike the ATA log, this page gives a length in bytes, so it is divided by the entry size. A
    // length of 96 means 2 entries.
    capacityModelNumberMapping* mapping = new_Mapping(be16(&page[2]) / MAPPING_ENTRY_BYTES, size, SCSI_MAPPING_FIRST);
    if (mapping == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < mapping->numberOfDescriptors; ++i)
    {
        const uint8_t* entry = &page[SCSI_MAPPING_FIRST + i * MAPPING_ENTRY_BYTES];
        const uint64_t blocks = get_Be(entry, 8);
        // This page holds a block count, while the record holds the highest LBA. A count of 0
        // stays 0, since subtracting 1 would wrap to the largest 64-bit value.
        mapping->descriptor[i].maxLBA = blocks == 0 ? 0 : blocks - 1;
        // The 16 characters are in normal order here, so they are copied straight with no
        // swapping.
        memcpy(mapping->descriptor[i].modelNumber, entry + 8, SCSI_MODEL_BYTES);
        mapping->descriptor[i].modelNumber[SCSI_MODEL_BYTES] = '\0';
        clean_Model(mapping->descriptor[i].modelNumber);
    }
    return mapping;
}
} // namespace

bool is_Max_LBA_In_Sync_With_Adapter_Or_Driver(tDevice* device, bool issueReset)
{
    // Only ATA drives have two capacities to compare, so the other two types count as in sync
    // without a command.
    if (is_Scsi(device) || is_Nvme(device))
        return true;
    if (!is_Ata(device))
        return false;
    if (in_Sync_Once(device, issueReset))
        return true;
    // Passing false for issueReset only delays the reset: after a mismatch the check is repeated
    // with one. If the first attempt already asked for a reset, there is no second.
    return issueReset ? false : in_Sync_Once(device, true);
}

bool is_Change_Identify_String_Supported(tDevice* device)
{
    if (is_Ata(device))
    {
        const commandBuffer page(device, LOG_PAGE_BYTES);
        if (!page.ok() || ata_Read_Log_Ext(device, ATA_LOG_IDENTIFY_DEVICE_DATA, IDENTIFY_LOG_SUPPORTED_CAPABILITIES,
                                           page.get(), LOG_PAGE_BYTES, false, 0) != SUCCESS)
            return false;
        const uint64_t header = get_Le(page.get(), 8);
        const uint64_t capabilities = get_Le(&page[8], 8);
        // The header must be marked valid in bit 63, name this very page in bits 16 to 23 and have
        // a non-zero revision in the low 16 bits. Only then is the capability bit believed, and
        // only if its own qword is marked valid too.
        return (header & QWORD_VALID) && ((header >> 16) & 0xFF) == IDENTIFY_LOG_SUPPORTED_CAPABILITIES &&
               (header & 0xFFFF) != 0 && (capabilities & QWORD_VALID) && (capabilities & CAP_CHANGE_IDENTIFY_STRINGS);
    }
    if (is_Scsi(device))
    {
        uint32_t size = 0;
        // For SCSI the presence of the mapping page is the sign of support, so its size is enough
        // and the page itself is not read.
        return get_SCSI_VPD_Page_Size(device, VPD_CAPACITY_PRODUCT_MAPPING, &size) == SUCCESS && size != 0;
    }
    return false;
}

// Returns a new record that the caller must release, or null when the drive type has no mapping or
// reading it failed.
capacityModelNumberMapping* get_Capacity_Model_Number_Mapping(tDevice* device)
{
    if (is_Ata(device))
        return ata_Mapping(device);
    if (is_Scsi(device))
        return scsi_Mapping(device);
    return nullptr;
}

namespace
{
void safe_free_cap_mn_map(capacityModelNumberMapping** mapping)
{
    safe_Free(mapping);
}
} // namespace

void delete_Capacity_Model_Number_Mapping(capacityModelNumberMapping* capModelMapping)
{
    // This is the address of the parameter, a copy, so the caller's own pointer keeps its old
    // value and must not be used afterwards.
    safe_free_cap_mn_map(&capModelMapping);
}

void print_Capacity_Model_Number_Mapping(capacityModelNumberMapping* capModelMapping)
{
    if (capModelMapping == nullptr)
        return;
    drev_printf("---Capacity model number mapping---\n");
    drev_printf("              MaxLBA Model number\n");
    // The width of 20 lines the numbers up under the heading and fits the largest 64-bit value,
    // which has 20 digits.
    for (uint32_t i = 0; i < capModelMapping->numberOfDescriptors; ++i)
        drev_printf("%20" PRIu64 " %s\n", capModelMapping->descriptor[i].maxLBA,
                    capModelMapping->descriptor[i].modelNumber);
}
