// VPD pages read during SCSI-side identification: the serial number, the WWN, the supported-page
// list (made up for devices that cannot give one), the ATA Information and Block Device
// Characteristics pages.
#include "identify/scsi_identify_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "memory_safety.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"
#include "scsi_names.h"
#include "string_utils.h"

namespace
{
// Allocation lengths in bytes, each with the 4-byte page header included. A longer page arrives
// cut, so the parsers below must bound themselves by these sizes and not by the length the page
// states.
constexpr uint32_t UNIT_SERIAL_NUMBER_LENGTH = 24;
constexpr uint32_t DEVICE_IDENTIFICATION_LENGTH = 96;
constexpr uint32_t SUPPORTED_PAGES_LENGTH = 96;
constexpr uint32_t BLOCK_CHARACTERISTICS_LENGTH = 64;
constexpr size_t VPD_HEADER_LENGTH = 4;
constexpr size_t MAX_SUPPORTED_PAGE_ENTRIES = 96;

// Designation descriptors of the Device Identification page.
constexpr size_t DESIGNATOR_HEADER_LENGTH = 4;
constexpr uint8_t CODE_SET_BINARY = 1;
constexpr uint8_t ASSOCIATION_LOGICAL_UNIT = 0;
constexpr uint8_t DESIGNATOR_TYPE_NAA = 3;
constexpr size_t NAA_WWN_LENGTH = 8;

// The low five bits of inquiry byte 0 are the device type; the upper three, the peripheral
// qualifier, are masked off, so 60h and 00h both give type 0.
uint8_t device_Type(const tDevice* device)
{
    return device->driveInfo.inquiryData[0] & 0x1F;
}

bool is_All_Zero(const uint8_t* data, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (data[i] != 0)
            return false;
    }
    return true;
}

// The list a device that cannot report its own is assumed to have.
void emulate_Supported_Pages(const tDevice* device, const scsiIdentifyState& state, uint8_t* page)
{
    // Writes a page in the same layout a device would send, so the caller walks either kind with
    // the same code. The order of the entries is the order in which the pages are read later.
    const tDriveInfo& info = device->driveInfo;
    const tScsiHacks& hacks = info.passthroughHacks.scsiHacks;
    memset(page, 0, SUPPORTED_PAGES_LENGTH);
    page[0] = info.inquiryData[0]; // peripheral qualifier and device type
    size_t count = 0;
    uint8_t* list = page + VPD_HEADER_LENGTH;
    // Such a device is asked for its serial number page and nothing else, hence the list of one
    // entry.
    if (hacks.unitSerialNumberAvailable)
    {
        list[count++] = VPD_UNIT_SERIAL_NUMBER;
    }
    else
    {
        list[count++] = VPD_SUPPORTED_PAGES;
        list[count++] = VPD_UNIT_SERIAL_NUMBER;
        if (info.scsiVersion > 2)
            list[count++] = VPD_DEVICE_IDENTIFICATION;
        // Placed ahead of Block Device Characteristics: once the ATA check has confirmed SAT, the
        // later page no longer changes the media type.
        if (state.ataCandidate && !hacks.noAtaInformationVpd)
            list[count++] = VPD_ATA_INFORMATION;
        const uint8_t type = device_Type(device);
        if (info.scsiVersion > 2 && (type == 0x00 || type == 0x0E || type == 0x14))
            list[count++] = VPD_BLOCK_DEVICE_CHARACTERISTICS;
    }
    // Bytes 2 and 3 hold the big-endian entry count. At most five entries are written above, so
    // the low byte is enough.
    page[2] = 0;
    page[3] = static_cast<uint8_t>(count);
}

// Refines the media type and zone model. An allocation failure, a failed inquiry or a page with
// another code leaves the record as it was.
void read_Block_Device_Characteristics(tDevice* device, scsiIdentifyState& state)
{
    uint8_t* page = scsi_Identify_Buffer(device, BLOCK_CHARACTERISTICS_LENGTH,
                                         "Error allocating memory to read block device characteistics VPD page");
    if (page == nullptr)
        return;
    tDriveInfo& info = device->driveInfo;
    if (scsi_Inquiry(device, page, BLOCK_CHARACTERISTICS_LENGTH, VPD_BLOCK_DEVICE_CHARACTERISTICS, true, false) ==
            SUCCESS &&
        page[1] == VPD_BLOCK_DEVICE_CHARACTERISTICS)
    {
        if (info.mediaType != MEDIA_SSM_FLASH)
        {
            // The rate is big-endian: 1C20h is 7200 and gives MEDIA_HDD, while 1 means no rotating
            // medium and gives MEDIA_SSD. Other values up to 1024, and FFFFh, decide nothing. With
            // SAT confirmed, the type found through ATA stands.
            const uint16_t rotationRate = bytes_To_Uint16(page[4], page[5]);
            if (rotationRate == 1 && !state.satConfirmed)
            {
                info.mediaType = MEDIA_SSD;
            }
            else if (rotationRate > 1024 && rotationRate != 0xFFFF && !state.satConfirmed)
            {
                info.mediaType = MEDIA_HDD;
                // A spinning disk is no NVMe drive behind a JMicron bridge.
                state.jmicronCandidate = false;
            }
            // Comes after the rotation rate so that it overrides the SSD or HDD type just set.
            if (page[6] >= 1 && page[6] <= 7 && !state.satConfirmed)
                info.mediaType = MEDIA_SSM_FLASH;
        }
        // Bits 5 and 4 of byte 8 carry the zone model, so 10h gives 1. A model that is already
        // known is kept.
        if (info.zonedType == ZONED_TYPE_NOT_ZONED)
            info.zonedType = static_cast<eZoneModel>((page[8] >> 4) & 0x03);
    }
    safe_Free_aligned(&page);
}

// Runs the ATA check when the page list names the ATA Information page. The early return for other
// passthrough types leaves satChecked unset, so the state still shows that no check took place.
void check_Ata_Information(tDevice* device, scsiIdentifyState& state)
{
    if (!is_Ata_Passthrough(device->driveInfo.passthroughHacks.passthroughType))
        return;
    if (check_SAT_Compliance_And_Set_Drive_Type(device) == SUCCESS)
    {
        state.satConfirmed = true;
    }
    else
    {
        // Clears a unit attention or error state the ATA attempt may have left.
        scsi_Test_Unit_Ready(device, nullptr);
        // Tried only after SAT has failed, and after the Test Unit Ready above.
        if (state.jmicronCandidate)
            scsi_Identify_JMicron_Attempt(device);
    }
    state.satChecked = true;
}
} // namespace

// Takes the serial from the bytes that follow the 36-byte standard inquiry header. Unprintable
// bytes become blanks and nothing is trimmed. inquiryData must hold 36 + SERIAL_NUM_SIZE bytes,
// and serialNumber one more than SERIAL_NUM_SIZE for the terminator.
void scsi_Identify_Serial_From_Inquiry(tDevice* device)
{
    tDriveInfo& info = device->driveInfo;
    for (size_t i = 0; i < SERIAL_NUM_SIZE; ++i)
    {
        const uint8_t byte = info.inquiryData[36 + i];
        info.serialNumber[i] = is_ASCII(byte) && safe_isprint(byte) ? static_cast<char>(byte) : ' ';
    }
    info.serialNumber[SERIAL_NUM_SIZE] = '\0';
}

// Only an allocation failure is reported. A failed inquiry also returns SUCCESS and keeps the
// serial number already in the record, whereas an answer with the wrong page code or a zero length
// clears it.
eReturnValues scsi_Identify_Read_Unit_Serial_Number(tDevice* device)
{
    uint8_t* page = scsi_Identify_Buffer(device, UNIT_SERIAL_NUMBER_LENGTH,
                                         "Error allocating memory to read the unit serial number");
    if (page == nullptr)
        return MEMORY_FAILURE;
    tDriveInfo& info = device->driveInfo;
    if (scsi_Inquiry(device, page, UNIT_SERIAL_NUMBER_LENGTH, VPD_UNIT_SERIAL_NUMBER, true, false) == SUCCESS)
    {
        if (page[1] == VPD_UNIT_SERIAL_NUMBER && bytes_To_Uint16(page[2], page[3]) != 0)
        {
            copy_Serial_Number(page, info.serialNumber);
            char* serial = info.serialNumber;
            vornake_Serial_Number_Cleanup(info.t10VendorId, &serial, sizeof(info.serialNumber));
        }
        else
        {
            memset(info.serialNumber, 0, sizeof(info.serialNumber));
        }
    }
    safe_Free_aligned(&page);
    return SUCCESS;
}

// Walks the designators and returns the first binary NAA identifier of the logical unit, or 0 when
// there is none. Identifiers of a target port or target device are passed over, since they do not
// name the unit.
uint64_t scsi_Wwn_From_Device_Identification(const uint8_t* page, size_t length)
{
    if (page == nullptr || length < VPD_HEADER_LENGTH)
        return 0;
    // The stated length excludes the header: 0048h gives an end of 76. It is then capped at the
    // buffer, because the page may claim more than was transferred.
    size_t end = VPD_HEADER_LENGTH + bytes_To_Uint16(page[2], page[3]);
    if (end > length)
        end = length;
    size_t offset = VPD_HEADER_LENGTH;
    // The whole 4-byte header must lie inside the page before its length byte is read. As an
    // example, 01 03 00 08 at offset 4 is a binary NAA designator of 8 bytes; it ends at 16, where
    // the next one starts. An empty identifier still advances by 4, so the walk ends.
    while (offset + DESIGNATOR_HEADER_LENGTH <= end)
    {
        const uint8_t* designator = page + offset;
        const size_t identifierLength = designator[3];
        // A designator cut off by the page end (or by the buffer) ends the walk: what follows is noise.
        if (offset + DESIGNATOR_HEADER_LENGTH + identifierLength > end)
            break;
        const uint8_t codeSet = designator[0] & 0x0F;
        const uint8_t association = (designator[1] >> 4) & 0x03;
        const uint8_t type = designator[1] & 0x0F;
        if (type == DESIGNATOR_TYPE_NAA && codeSet == CODE_SET_BINARY && association == ASSOCIATION_LOGICAL_UNIT &&
            identifierLength >= NAA_WWN_LENGTH)
        {
            // NAA 2, 3 and 5 are 8 bytes; NAA 6 keeps its OUI and vendor part in the first 8.
            const uint8_t* id = designator + DESIGNATOR_HEADER_LENGTH;
            return bytes_To_Uint64(id[0], id[1], id[2], id[3], id[4], id[5], id[6], id[7]);
        }
        offset += DESIGNATOR_HEADER_LENGTH + identifierLength;
    }
    return 0;
}

// Like the serial number read, returns SUCCESS even when the page could not be read; wwn then
// keeps its value. A page without a usable designator sets it to 0.
eReturnValues scsi_Identify_Read_Device_Identification(tDevice* device)
{
    uint8_t* page = scsi_Identify_Buffer(device, DEVICE_IDENTIFICATION_LENGTH,
                                         "Error allocating memory to read device identification VPD page");
    if (page == nullptr)
        return MEMORY_FAILURE;
    if (scsi_Inquiry(device, page, DEVICE_IDENTIFICATION_LENGTH, VPD_DEVICE_IDENTIFICATION, true, false) == SUCCESS &&
        page[1] == VPD_DEVICE_IDENTIFICATION)
    {
        device->driveInfo.wwn = scsi_Wwn_From_Device_Identification(page, DEVICE_IDENTIFICATION_LENGTH);
    }
    safe_Free_aligned(&page);
    return SUCCESS;
}

// Gets the list of supported pages, or makes one up, then reads the listed pages this code handles
// in list order. Results of the single page reads are ignored: one refused page does not stop the
// identification.
eReturnValues scsi_Identify_Read_Vpd_Pages(tDevice* device, scsiIdentifyState& state)
{
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    uint8_t* page =
        scsi_Identify_Buffer(device, SUPPORTED_PAGES_LENGTH, "Error allocating memory for supported VPD pages!\n");
    if (page == nullptr)
        return MEMORY_FAILURE;
    // The first test comes first so that such a device is never sent the inquiry. The all-zero
    // test is needed because the supported-pages code is itself 0: a zeroed buffer would pass the
    // page code check and look like an empty list.
    if (hacks.unitSerialNumberAvailable ||
        scsi_Inquiry(device, page, SUPPORTED_PAGES_LENGTH, VPD_SUPPORTED_PAGES, true, false) != SUCCESS ||
        page[1] != VPD_SUPPORTED_PAGES || is_All_Zero(page, SUPPORTED_PAGES_LENGTH))
    {
        state.emulatedVpdList = true;
        emulate_Supported_Pages(device, state, page);
    }
    // Only the entries that arrived in the buffer are walked.
    size_t count = bytes_To_Uint16(page[2], page[3]);
    if (count > SUPPORTED_PAGES_LENGTH - VPD_HEADER_LENGTH)
        count = SUPPORTED_PAGES_LENGTH - VPD_HEADER_LENGTH;
    if (count > MAX_SUPPORTED_PAGE_ENTRIES)
        count = MAX_SUPPORTED_PAGE_ENTRIES;
    // The extra byte keeps the request above zero when the list is empty.
    uint8_t* list = scsi_Identify_Buffer(device, count + 1, "Error allocating memory for supported VPD pages!\n");
    if (list == nullptr)
    {
        safe_Free_aligned(&page);
        return MEMORY_FAILURE;
    }
    memcpy(list, page + VPD_HEADER_LENGTH, count);
    safe_Free_aligned(&page);

    // hacks refers to the live record, so noVpdPages being set while one page is read stops the
    // walk before the next.
    for (size_t i = 0; i < count && !hacks.noVpdPages; ++i)
    {
        switch (list[i])
        {
        case VPD_UNIT_SERIAL_NUMBER:
            scsi_Identify_Read_Unit_Serial_Number(device);
            break;
        case VPD_DEVICE_IDENTIFICATION:
            scsi_Identify_Read_Device_Identification(device);
            break;
        case VPD_ATA_INFORMATION:
            check_Ata_Information(device, state);
            break;
        case VPD_BLOCK_DEVICE_CHARACTERISTICS:
            read_Block_Device_Characteristics(device, state);
            break;
        default:
            break;
        }
    }
    safe_Free_aligned(&list);
    // The device's own list has been walked without confirming SAT, so later checks skip the ATA
    // Information page. A made-up list proves nothing about the page, and the flag is then left
    // alone.
    if (!state.satConfirmed && !state.emulatedVpdList)
        hacks.noAtaInformationVpd = true;
    return SUCCESS;
}
