// Whether a drive can depopulate, depopulate with zone changes or repopulate, and how long it
// says a depopulation takes: the Identify Device Data log (30h) of ATA drives, REPORT SUPPORTED
// OPERATION CODES and the Block Device Characteristics page of SCSI drives.
#include "depopulate.h"

#include "ata_wrappers.h"
#include "format/format_names.h"
#include "health/health_helpers.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace format_names;

namespace
{
// Answers whether a drive supports truncating depopulation, depopulation with zone changes or
// repopulation, and fetches its stated depopulation time. The three public functions call
// feature_Supported with the feature they ask about. ATA answers come from capability bits in
// pages of log 30h, SCSI answers from asking about each service action. Failed reads count as no
// support, and an unavailable time is all ones.
constexpr uint8_t LOG_IDENTIFY_DEVICE_DATA = 0x30;
constexpr uint16_t PAGE_SUPPORTED_CAPABILITIES = 0x03;
constexpr uint16_t PAGE_CURRENT_SETTINGS = 0x04;
constexpr uint16_t PAGE_ZONED_INFORMATION = 0x09;
constexpr uint32_t LOG_PAGE_BYTES = 512;
constexpr uint64_t QWORD_VALID = 1ULL << 63;
// This and the next constant are byte offsets into the page, as qword expects, not quadword
// numbers.
constexpr size_t DEPOPULATION_QWORD = 152;
constexpr size_t DEPOPULATION_TIME_QWORD = 160;
constexpr uint64_t REMOVE_AND_TRUNCATE = 1ULL << 0;
constexpr uint64_t GET_PHYSICAL_ELEMENT_STATUS = 1ULL << 1;
constexpr uint64_t REPOPULATE = 1ULL << 2;
// Shares bit 1 with GET_PHYSICAL_ELEMENT_STATUS, but that bit belongs to page 03h and this one to
// page 09h; they must not be tested on the same quadword.
constexpr uint64_t REMOVE_AND_MODIFY_ZONES = 1ULL << 1;
constexpr uint64_t NOT_REPORTED = UINT64_MAX;
constexpr uint16_t SA_GET_PHYSICAL_ELEMENT_STATUS = 0x17;
constexpr uint16_t SA_REMOVE_ELEMENT_AND_TRUNCATE = 0x18;
constexpr uint16_t SA_RESTORE_ELEMENTS_AND_REBUILD = 0x19;
constexpr uint16_t SA_REMOVE_ELEMENT_AND_MODIFY_ZONES = 0x1A;
constexpr uint32_t RSOC_SERVICE_ACTION_BYTES = 20;
constexpr uint8_t VPD_BLOCK_DEVICE_CHARACTERISTICS = 0xB1;
constexpr uint32_t VPD_B1_BYTES = 64;
constexpr size_t VPD_B1_DEPOPULATION_TIME = 12;

// Reads eight bytes, lowest first, from byte offset at. The caller must keep at + 8 within the
// page, as there is no bounds check.
uint64_t qword(const uint8_t* page, size_t at)
{
    uint64_t value = 0;
    for (size_t i = 8; i > 0; --i)
        value = (value << 8) | page[at + i - 1];
    return value;
}

// One page of log 30h with a valid header naming it; false otherwise.
bool read_Identify_Page(tDevice* device, uint16_t pageNumber, health::commandBuffer& page)
{
    if (send_ATA_Read_Log_Ext_Cmd(device, LOG_IDENTIFY_DEVICE_DATA, pageNumber, page.get(), LOG_PAGE_BYTES, 0) !=
        SUCCESS)
        return false;
    const uint64_t header = qword(page.get(), 0);
    // The page number sits in bits 16 to 23 of the header: 8000000000030001h is accepted for page
    // 03h and refused for page 09h.
    return (header & QWORD_VALID) && ((header >> 16) & 0xFF) == pageNumber;
}

// Asks about one service action of the SERVICE ACTION IN(16) operation code.
bool scsi_Service_Action_Supported(tDevice* device, uint16_t serviceAction)
{
    health::commandBuffer data(device, RSOC_SERVICE_ACTION_BYTES);
    if (!data.ok() ||
        scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_SERVICE_ACTION, SCSI_OP_SERVICE_ACTION_IN_16,
                                              serviceAction, RSOC_SERVICE_ACTION_BYTES, data.get()) != SUCCESS)
        return false;
    // Only the two supported codes count; any other value after masking is taken as unsupported.
    const uint8_t support = data[RSOC_SUPPORT_BYTE] & RSOC_SUPPORT_MASK;
    return support == RSOC_SUPPORTED_STANDARD || support == RSOC_SUPPORTED_VENDOR;
}

// Reads a big-endian 32-bit field at bytes 12 to 15. A zero is passed on as it is, so callers have
// to treat 0 as unknown too.
uint64_t scsi_Depopulation_Time(tDevice* device)
{
    health::commandBuffer page(device, VPD_B1_BYTES);
    if (!page.ok() ||
        scsi_Inquiry(device, page.get(), VPD_B1_BYTES, VPD_BLOCK_DEVICE_CHARACTERISTICS, true, false) != SUCCESS)
        return NOT_REPORTED;
    return health::be32(page.get() + VPD_B1_DEPOPULATION_TIME);
}

// The ATA capability bits of page 03h and its time; false when the page cannot be read.
bool ata_Depopulation_Bits(tDevice* device, uint64_t* bits, uint64_t* time)
{
    health::commandBuffer page(device, LOG_PAGE_BYTES);
    if (!page.ok() || !read_Identify_Page(device, PAGE_SUPPORTED_CAPABILITIES, page))
        return false;
    // With bit 63 clear the quadword has no meaning, so it becomes 0 and no feature looks
    // supported, though the function still returns true.
    const uint64_t capabilities = qword(page.get(), DEPOPULATION_QWORD);
    *bits = (capabilities & QWORD_VALID) ? capabilities : 0;
    // The valid bit is removed from the time: 8000000000000E10h becomes 3600.
    const uint64_t timeQword = qword(page.get(), DEPOPULATION_TIME_QWORD);
    *time = (timeQword & QWORD_VALID) ? (timeQword & ~QWORD_VALID) : NOT_REPORTED;
    return true;
}

// Lets callers that do not want the time pass null.
void give_Time(uint64_t* out, uint64_t time)
{
    if (out != nullptr)
        *out = time;
}

enum class depopulationFeature
{
    truncate,
    modifyZones,
    repopulate,
};

bool feature_Supported(tDevice* device, depopulationFeature feature, uint64_t* time)
{
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        uint64_t bits = 0, seconds = NOT_REPORTED;
        const bool read = ata_Depopulation_Bits(device, &bits, &seconds);
        // On ATA the time is written before support is known, so the caller gets a value, perhaps
        // all ones, even when the answer is false.
        give_Time(time, seconds);
        if (!read)
            return false;
        // Truncation needs the element status command as well, since that is what lists the
        // elements to choose from.
        const bool depopulation = (bits & REMOVE_AND_TRUNCATE) && (bits & GET_PHYSICAL_ELEMENT_STATUS);
        switch (feature)
        {
        case depopulationFeature::truncate:
            return depopulation;
        case depopulationFeature::repopulate:
            // The repopulation bit alone decides on ATA, while the SCSI branch also requires
            // element status.
            return (bits & REPOPULATE) != 0;
        case depopulationFeature::modifyZones:
        {
            // Page 09h is read only for this feature, so the other two need a single log read.
            health::commandBuffer page(device, LOG_PAGE_BYTES);
            if (!page.ok() || !read_Identify_Page(device, PAGE_ZONED_INFORMATION, page))
                return false;
            // The capability bits are in the second quadword, right after the page header.
            const uint64_t zoned = qword(page.get(), 8);
            return depopulation && (zoned & QWORD_VALID) && (zoned & REMOVE_AND_MODIFY_ZONES);
        }
        }
        return false;
    }
    if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        // Every SCSI feature needs element status; when it is missing, the second query is skipped
        // by the && below.
        const bool status = scsi_Service_Action_Supported(device, SA_GET_PHYSICAL_ELEMENT_STATUS);
        bool supported = false;
        switch (feature)
        {
        case depopulationFeature::truncate:
            supported = status && scsi_Service_Action_Supported(device, SA_REMOVE_ELEMENT_AND_TRUNCATE);
            break;
        case depopulationFeature::modifyZones:
            supported = status && scsi_Service_Action_Supported(device, SA_REMOVE_ELEMENT_AND_MODIFY_ZONES);
            break;
        case depopulationFeature::repopulate:
            supported = status && scsi_Service_Action_Supported(device, SA_RESTORE_ELEMENTS_AND_REBUILD);
            break;
        }
        // The inquiry is sent only for a supported feature. Otherwise *time keeps its old value,
        // which is why callers should preset it.
        if (supported)
            give_Time(time, scsi_Depopulation_Time(device));
        return supported;
    }
    return false;
}
} // namespace

bool is_Depopulation_Feature_Supported(tDevice* device, uint64_t* depopulationTime)
{
    return feature_Supported(device, depopulationFeature::truncate, depopulationTime);
}

bool is_Depopulate_And_Modify_Zones_Supported(tDevice* device, uint64_t* depopulationTime)
{
    return feature_Supported(device, depopulationFeature::modifyZones, depopulationTime);
}

// The time returned is the same depopulation field the other two give; no separate repopulation
// time is read.
bool is_Repopulate_Feature_Supported(tDevice* device, uint64_t* depopulationTime)
{
    return feature_Supported(device, depopulationFeature::repopulate, depopulationTime);
}
