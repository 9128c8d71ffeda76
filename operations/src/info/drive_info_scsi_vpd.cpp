// The VPD pages of the SCSI drive information: serial number, identifiers, extended INQUIRY data,
// the SAT identity, block limits and characteristics, provisioning, zoning and positioning ranges.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "info/drive_info_scsi_shared.h"
#include "maker_family.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"
#include "scsi_names.h"
#include "string_utils.h"

using scsi_info::add_Feature;
using scsi_info::be;

namespace
{
// Reads the drive's VPD pages and copies their fields into info and facts. get_SCSI_VPD_Data gets
// a list of page codes, from the drive or from build_Page_List, and handles the codes it knows in
// list order. The readers it calls load their page through vpdPage and leave the record as it was
// when read() is false. The vendor ID in info and the version and device type in facts have to be
// filled beforehand, because they steer the serial number handling and the built list.
constexpr uint32_t VPD_BUFFER_BYTES = 1024;
constexpr uint32_t VPD_LIST_BYTES = 255;
constexpr uint8_t VPD_POWER_CONSUMPTION = 0x8D;
constexpr uint8_t VPD_SUPPORTED_BLOCK_LENGTHS = 0xB4;
constexpr uint8_t VPD_CONCURRENT_POSITIONING_RANGES = 0xB9;
constexpr size_t INQUIRY_SERIAL = 36;
constexpr size_t SERIAL_LENGTH = 20;

// A page read into a zeroed buffer of its own; the page's message when the buffer cannot be had.
class vpdPage
{
  public:
    // Allocates and reads in one step. read_ turns true only when the INQUIRY succeeds, so read()
    // is false after a failed allocation as well as after a refused page.
    vpdPage(tDevice* device, uint8_t code, uint32_t bytes, const char* allocationMessage) : buffer_(device, bytes)
    {
        if (!buffer_.ok())
        {
            drev_perror(allocationMessage);
            return;
        }
        read_ = scsi_Inquiry(device, buffer_.get(), bytes, code, true, false) == SUCCESS;
    }
    bool read() const { return read_; }
    // To be used only once read() is true. A resize through buffer() may move the bytes, so take
    // the pointer after it.
    const uint8_t* data() const { return buffer_.get(); }
    uint32_t size() const { return static_cast<uint32_t>(buffer_.size()); }
    // The length the drive states, without the 4 header bytes; it may be larger than what was read
    // into the buffer.
    uint16_t page_Length() const { return static_cast<uint16_t>(be(buffer_.get() + 2, 2)); }
    health::commandBuffer& buffer() { return buffer_; }

  private:
    health::commandBuffer buffer_;
    bool read_ = false;
};

void unit_Serial_Number(tDevice* device, sasSataDeviceInformation* info)
{
    // 24 bytes are the 4-byte header and the longest serial number taken, 20 characters.
    vpdPage page(device, VPD_UNIT_SERIAL_NUMBER, 24, "Error allocating memory to read the unit serial number");
    if (!page.read() || page.page_Length() == 0)
        return;
    const uint16_t length = page.page_Length();
    // For this vendor a 20-byte page holds two numbers: the drive serial in bytes 4 to 11 and the
    // board serial in bytes 12 to 23. Other lengths are read as one serial number.
    if (strncmp(info->vendorID, "VORNAKE", 7) == 0 && length == 20)
    {
        drive_info::copy_Trimmed(info->serialNumber, sizeof(info->serialNumber), page.data() + 4, 8);
        drive_info::copy_Trimmed(info->pcbaSerialNumber, sizeof(info->pcbaSerialNumber), page.data() + 12, 12);
        return;
    }
    drive_info::copy_Trimmed(info->serialNumber, sizeof(info->serialNumber), page.data() + 4,
                             length < SERIAL_LENGTH ? length : SERIAL_LENGTH);
    // Unprintable bytes become spaces, which may leave new ones at the ends, so the text is
    // trimmed a second time.
    for (size_t i = 0; i < SERIAL_LENGTH && info->serialNumber[i] != '\0'; ++i)
        if (!isprint(static_cast<unsigned char>(info->serialNumber[i])))
            info->serialNumber[i] = ' ';
    remove_Leading_And_Trailing_Whitespace(info->serialNumber);
    if (is_Vornake_USB_Vendor_ID(info->vendorID) || is_Pruva_USB_Vendor_ID(info->vendorID))
    {
        // The cleanup takes the address of a pointer, and an array has none to give, hence the
        // local variable.
        char* serial = info->serialNumber;
        vornake_Serial_Number_Cleanup(info->vendorID, &serial, sizeof(info->serialNumber));
    }
}

// False when a larger page could not be had: the VPD step ends then.
bool device_Identification(tDevice* device, sasSataDeviceInformation* info)
{
    // A first guess at the size; the page length then tells whether a larger read is needed.
    vpdPage page(device, VPD_DEVICE_IDENTIFICATION, 96,
                 "Error allocating memory to read device identification VPD page");
    if (!page.read())
        return true;
    const uint32_t pageEnd = static_cast<uint32_t>(page.page_Length()) + 4;
    if (pageEnd > page.size())
    {
        if (!page.buffer().resize(pageEnd))
        {
            drev_perror("Error trying to realloc for larget device identification VPD page data!\n");
            return false;
        }
        scsi_Inquiry(device, page.buffer().get(), pageEnd, VPD_DEVICE_IDENTIFICATION, true, false);
    }
    // Reset before the walk, so the port stays unknown unless a target port descriptor below
    // settles it.
    info->interfaceSpeed.serialSpeed.activePort = SERIAL_ACTIVE_PORT_UNKNOWN;
    const bool makersDrive = is_Vornake_Family(device) != 0;
    // Taken only after the possible resize, since an earlier pointer could refer to the old
    // buffer.
    const uint8_t* data = page.data();
    // The second read may answer less than the first said: stay inside both.
    const uint32_t end = pageEnd < page.size() ? pageEnd : page.size();
    // Each descriptor is 4 bytes plus the length in its byte 3, so an 8-byte name moves on by 12.
    // Even a zero length moves on by 4, so the loop ends.
    for (uint32_t at = 4; at + 4 <= end; at += static_cast<uint32_t>(data[at + 3]) + 4)
    {
        const uint8_t* descriptor = data + at;
        const uint8_t association = (descriptor[1] >> 4) & 0x03;
        const uint8_t protocol = descriptor[0] >> 4;
        const uint8_t type = descriptor[1] & 0x0F;
        // Only type 3, the NAA names, is used, and its 8 bytes must lie inside the page. The
        // continue still runs the step to the next descriptor.
        if (type != 3 || at + 12 > end)
            continue;
        const uint64_t naa = be(descriptor + 4, 8);
        // Association 0 names the logical unit itself. If several such names are listed, the last
        // one stays.
        if (association == 0)
        {
            info->worldWideNameSupported = true;
            info->worldWideName = naa;
            // The top four bits give the NAA format. Format 6 is 16 bytes long, so its second half
            // is read too, provided it lies inside the page.
            if ((naa >> 60) == 6 && at + 20 <= end)
            {
                info->worldWideNameExtensionValid = true;
                info->worldWideNameExtension = be(descriptor + 12, 8);
            }
        }
        else if (association == 1 && makersDrive && protocol == 6)
        {
            // On the maker's SAS drives (protocol 6) the low two bits of the port name tell the
            // port: a name ending in 1 is port 0, one ending in 2 is port 1. Other values leave it
            // unknown.
            if ((naa & 0x3) == 1)
                info->interfaceSpeed.serialSpeed.activePort = 0;
            else if ((naa & 0x3) == 2)
                info->interfaceSpeed.serialSpeed.activePort = 1;
        }
    }
    return true;
}

// Reads the 4-byte header first to learn the page size, then the whole page. Failures are silent
// and leave facts unchanged.
void supported_Block_Lengths(tDevice* device, scsiIdentifyInfo* facts)
{
    health::commandBuffer header(device, 4);
    if (!header.ok() || scsi_Inquiry(device, header.get(), 4, VPD_SUPPORTED_BLOCK_LENGTHS, true, false) != SUCCESS)
        return;
    const uint32_t bytes = static_cast<uint32_t>(be(header.get() + 2, 2)) + 4;
    health::commandBuffer page(device, bytes);
    if (!page.ok() || scsi_Inquiry(device, page.get(), bytes, VPD_SUPPORTED_BLOCK_LENGTHS, true, false) != SUCCESS)
        return;
    // Each 8-byte descriptor covers one block length. The flags are or-ed together, so a type
    // counts as supported when at least one length allows it, and the walk stops once all three
    // are found.
    for (uint32_t at = 4; at + 8 <= bytes; at += 8)
    {
        const uint8_t types = page[at + 5];
        facts->protectionType1Supported |= (types & 0x02) != 0;
        facts->protectionType2Supported |= (types & 0x04) != 0;
        facts->protectionType3Supported |= (types & 0x08) != 0;
        if (facts->protectionType1Supported && facts->protectionType2Supported && facts->protectionType3Supported)
            break;
    }
}

void extended_Inquiry(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    vpdPage page(device, VPD_EXTENDED_INQUIRY_DATA, 64, "Error allocating memory to read extended inquiry VPD page");
    if (!page.read())
        return;
    const uint8_t* data = page.data();
    info->nvCacheSupported = (data[6] & 0x02) != 0;
    info->longSelfTestMinutes = be(data + 10, 2);
    // Bit n of each entry: protection type n + 1.
    const uint8_t typesBySpt[8] = {0x1, 0x3, 0x2, 0x5, 0x4, 0x6, 0x0, 0x7};
    // The three bits select a table entry: a byte of 0x18 gives 3, whose entry 0x5 means types 1
    // and 3.
    const uint8_t spt = (data[4] >> 3) & 0x07;
    // Code 6 says that the types depend on the block length, so they come from the page that lists
    // the lengths and the table is not used.
    if (spt == 6)
    {
        supported_Block_Lengths(device, facts);
        return;
    }
    facts->protectionType1Supported = (typesBySpt[spt] & 0x1) != 0;
    facts->protectionType2Supported = (typesBySpt[spt] & 0x2) != 0;
    facts->protectionType3Supported = (typesBySpt[spt] & 0x4) != 0;
}

// The page comes from a SCSI to ATA translation layer, so a successful read is itself the sign of
// SAT. The identity texts are copied at full width, with their padding, and terminated here.
void ata_Information(tDevice* device, sasSataDeviceInformation* info)
{
    vpdPage page(device, VPD_ATA_INFORMATION, 572, "Error allocating memory to read ATA Information VPD page");
    if (!page.read())
        return;
    add_Feature(info, "SAT");
    memcpy(info->satVendorID, page.data() + 8, 8);
    info->satVendorID[8] = '\0';
    memcpy(info->satProductID, page.data() + 16, 16);
    info->satProductID[16] = '\0';
    memcpy(info->satProductRevision, page.data() + 32, 4);
    info->satProductRevision[4] = '\0';
}

void block_Limits(tDevice* device, sasSataDeviceInformation* info)
{
    vpdPage page(device, VPD_BLOCK_LIMITS, 64, "Error allocating memory to read logical block provisioning VPD page");
    if (!page.read())
        return;
    // Bytes 36 to 43 hold the maximum WRITE SAME length; zero states no limit and adds no feature
    // here.
    if (be(page.data() + 36, 8) != 0)
        add_Feature(info, "Write Same");
    // Five 4-byte atomic write limits fill bytes 44 to 63, the end of the buffer. One that is not
    // zero is enough, and the break keeps the feature from being added twice.
    for (size_t at = 44; at <= 60; at += 4)
        if (be(page.data() + at, 4) != 0)
        {
            add_Feature(info, "Atomic Writes");
            break;
        }
}

void block_Device_Characteristics(tDevice* device, sasSataDeviceInformation* info)
{
    vpdPage page(device, VPD_BLOCK_DEVICE_CHARACTERISTICS, 64,
                 "Error allocating memory to read block device characteistics VPD page");
    if (!page.read())
        return;
    // A rotation rate of 1 is the standard's code for a medium that does not rotate, so the value
    // is not always a speed.
    info->rotationRate = static_cast<uint16_t>(be(page.data() + 4, 2));
    info->formFactor = page.data()[7] & 0x0F;
    info->zonedKind = (page.data()[8] >> 4) & 0x03;
}

void logical_Block_Provisioning(tDevice* device, sasSataDeviceInformation* info)
{
    vpdPage page(device, VPD_LOGICAL_BLOCK_PROVISIONING, 8,
                 "Error allocating memory to read logical block provisioning VPD page");
    // Bit 7 of byte 5 states UNMAP support; without it the other bits add nothing.
    if (!page.read() || !(page.data()[5] & 0x80))
        return;
    // For example, 0x84 gives a read-zeros code of 1 without anchoring and ends as "UNMAP
    // [Zeros]"; 0x82 gives code 0 with anchoring and ends as "UNMAP [Deterministic, Vendor
    // Pattern]".
    const uint8_t readZeros = (page.data()[5] >> 2) & 0x07;
    const bool anchored = (page.data()[5] & 0x02) != 0;
    if (!anchored && readZeros == 0)
    {
        add_Feature(info, "UNMAP");
        return;
    }
    const char* pattern = "";
    // Code 0 gets here only with anchoring, since the plain case has returned above.
    if (readZeros == 0)
        pattern = "Vendor Pattern";
    else if (readZeros & 0x1)
        pattern = "Zeros";
    else if (readZeros == 2)
        pattern = "Provisioning Pattern";
    char text[MAX_FEATURE_LENGTH] = {};
    if (anchored)
        snprintf(text, sizeof(text), "UNMAP [Deterministic, %s]", pattern);
    else if (pattern[0] != '\0')
        snprintf(text, sizeof(text), "UNMAP [%s]", pattern);
    // A reserved read-zeros code names no pattern: no entry rather than an empty one.
    if (text[0] != '\0')
        add_Feature(info, text);
}

void zoned_Characteristics(tDevice* device, scsiIdentifyInfo* facts)
{
    vpdPage page(device, VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS, 64,
                 "Error allocating memory to read zoned block device characteristics VPD page");
    // The flag is kept in facts for get_SCSI_Report_Op_Codes_Data, which asks about the zone
    // domain and realm commands only when it is set.
    if (page.read())
        facts->zoneDomains = (page.data()[4] >> 4) == 2;
}

void concurrent_Positioning_Ranges(tDevice* device, sasSataDeviceInformation* info)
{
    vpdPage page(device, VPD_CONCURRENT_POSITIONING_RANGES, 544,
                 "Error allocating memory to read concurrent positioning ranges VPD page");
    if (!page.read())
        return;
    // 60 bytes of header ahead of the 32-byte range descriptors; a shorter page lists none.
    const uint32_t length = page.page_Length();
    // A page length of 124 gives (124 - 60) / 32 = 2 ranges. The count comes from the stated
    // length alone, and is capped because the field holds one byte.
    const uint32_t ranges = length < 60 ? 0 : (length - 60) / 32;
    info->concurrentRanges = static_cast<uint8_t>(ranges > UINT8_MAX ? UINT8_MAX : ranges);
}

// The list a drive would offer for its version, in the form of page 00h.
uint32_t build_Page_List(const tDevice* device, const scsiIdentifyInfo* facts, uint8_t* list)
{
    uint32_t count = 0;
    auto add = [&](uint8_t code) { list[4 + count++] = code; };
    // With this flag set the serial number page is the only one offered.
    if (device->driveInfo.passthroughHacks.scsiHacks.unitSerialNumberAvailable)
        add(VPD_UNIT_SERIAL_NUMBER);
    else
    {
        add(VPD_SUPPORTED_PAGES);
        add(VPD_UNIT_SERIAL_NUMBER);
        if (facts->version > 2)
            add(VPD_DEVICE_IDENTIFICATION);
        if (!device->driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd)
            add(VPD_ATA_INFORMATION);
        if (facts->version > 5 && (facts->peripheralDeviceType == 0x00 || facts->peripheralDeviceType == 0x0E ||
                                   facts->peripheralDeviceType == 0x14))
            add(VPD_BLOCK_DEVICE_CHARACTERISTICS);
    }
    list[0] = static_cast<uint8_t>((facts->peripheralQualifier << 5) | facts->peripheralDeviceType);
    list[1] = 0;
    list[2] = 0;
    list[3] = static_cast<uint8_t>(count);
    return count;
}
} // namespace

// Only a failed allocation here or a failed resize in device_Identification ends the step with
// MEMORY_FAILURE; other readers that fail leave their fields alone and the walk goes on.
eReturnValues get_SCSI_VPD_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    health::commandBuffer buffer(device, VPD_BUFFER_BYTES);
    if (!buffer.ok())
        return MEMORY_FAILURE;
    tScsiHacks& hacks = scsi_info::hacks(device);
    // Without VPD pages the serial number comes from bytes 36 to 55 of the standard INQUIRY data,
    // copied as they are, neither trimmed nor cleaned.
    if (!hacks.unitSerialNumberAvailable && (hacks.noVpdPages || facts->version < 2))
    {
        memcpy(info->serialNumber, device->driveInfo.inquiryData + INQUIRY_SERIAL, SERIAL_LENGTH);
        info->serialNumber[SERIAL_LENGTH] = '\0';
        return SUCCESS;
    }
    bool listRead = false;
    // An answer of nothing but zeros would list no pages, so it is treated like a failed read and
    // the built list takes its place.
    if (!hacks.unitSerialNumberAvailable)
        listRead = scsi_Inquiry(device, buffer.get(), VPD_LIST_BYTES, VPD_SUPPORTED_PAGES, true, false) == SUCCESS &&
                   !is_Empty(buffer.get(), VPD_LIST_BYTES);
    if (!listRead)
    {
        // Clears what a failed read may have left behind before the list is written.
        buffer.zero();
        build_Page_List(device, facts, buffer.get());
    }
    uint32_t count = static_cast<uint32_t>(be(buffer.get() + 2, 2));
    // Only 255 bytes were asked for, 4 of them header, so at most 251 codes can be present
    // whatever length the drive states.
    if (count > VPD_LIST_BYTES - 4)
        count = VPD_LIST_BYTES - 4;
    // An empty list still asks for one byte, so that no zero-sized buffer is requested; the loop
    // below then does nothing.
    health::commandBuffer codes(device, count == 0 ? 1 : count);
    if (!codes.ok())
    {
        drev_perror("Error allocating memory for supported VPD pages!\n");
        return MEMORY_FAILURE;
    }
    memcpy(codes.get(), buffer.get() + 4, count);

    // hacks is a reference, so the flag is looked up again before each page and ends the walk once
    // it is set.
    for (uint32_t i = 0; i < count && !hacks.noVpdPages; ++i)
    {
        switch (codes[i])
        {
        case VPD_UNIT_SERIAL_NUMBER:
            unit_Serial_Number(device, info);
            break;
        case VPD_DEVICE_IDENTIFICATION:
            if (!device_Identification(device, info))
                return MEMORY_FAILURE;
            break;
        case VPD_EXTENDED_INQUIRY_DATA:
            extended_Inquiry(device, info, facts);
            break;
        case VPD_ATA_INFORMATION:
            ata_Information(device, info);
            break;
        // The listing of the page is enough for this feature; the page itself is not read.
        case VPD_POWER_CONSUMPTION:
            add_Feature(info, "Power Consumption");
            break;
        case VPD_BLOCK_LIMITS:
            block_Limits(device, info);
            break;
        case VPD_BLOCK_DEVICE_CHARACTERISTICS:
            block_Device_Characteristics(device, info);
            break;
        case VPD_LOGICAL_BLOCK_PROVISIONING:
            logical_Block_Provisioning(device, info);
            break;
        case VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS:
            zoned_Characteristics(device, facts);
            break;
        case VPD_CONCURRENT_POSITIONING_RANGES:
            concurrent_Positioning_Ranges(device, info);
            break;
        default:
            break;
        }
    }
    return SUCCESS;
}
