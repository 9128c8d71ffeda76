// Reading and sending whole mode data for the mode page tools.
#include "features/mode_data.h"

#include "logs.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"

namespace features
{
// Reads mode data into a modeData, locates its pages and sends data back with MODE SELECT. The
// read sets the buffer, its size and the sixByte flag, and the header size, first page offset and
// length clearing all follow that flag, so they are meaningful only after a read. Requests for all
// pages or subpages probe the length themselves, while a single page goes through the general page
// readers. A walk starts at the first page and advances by each page's length until that length is
// 0.
size_t modeData::header() const
{
    return sixByte ? MODE_HEADER_6_BYTES : MODE_HEADER_10_BYTES;
}

// A 10-byte-form header of 8 bytes with one 16-byte descriptor puts the first page at 24. Data
// shorter than its header, or descriptors running past the end, give `size`, so a loop testing
// offset < size does not start.
size_t modeData::first_Page() const
{
    if (size < header())
        return size;
    const size_t descriptors = sixByte ? buffer[3] : be16(&buffer[6]);
    const size_t first = header() + descriptors;
    return first < size ? first : size;
}

// The length field is one byte in the 6-byte form and two in the other. Byte 1 of the short header
// is a different field and must survive. The buffer must already hold a header.
void modeData::clear_Length()
{
    buffer[0] = 0;
    if (!sixByte)
        buffer[1] = 0;
}

namespace
{
constexpr uint8_t ALL_PAGES = 0x3F;
constexpr uint8_t ALL_SUBPAGES = 0xFF;
constexpr uint32_t PROBE_10_BYTES = 8;
constexpr uint8_t PROBE_6_BYTES = 4;
constexpr uint8_t MODE_SENSE_6_MOST = 0xFF;

// Every page at once: the page readers expect the requested page first, which a list of all
// pages does not begin with. MODE SENSE (10), or (6) where the drive lacks (10).
eReturnValues read_Every_Page(tDevice* device, uint8_t pageControl, uint8_t page, uint8_t subpage, modeData& data)
{
    commandBuffer probe(device, PROBE_10_BYTES);
    if (!probe.ok())
        return MEMORY_FAILURE;
    bool six = false;
    uint32_t size = 0;
    // The probe always asks for current values; the caller's page control is used only in the
    // final read.
    if (scsi_Mode_Sense_10(device, page, PROBE_10_BYTES, subpage, false, false, SCSI_PAGE_CONTROL_CURRENT,
                           probe.get()) == SUCCESS)
    {
        // The length field does not count its own two bytes: 0x0022 means 36 bytes in total.
        size = static_cast<uint32_t>(be16(&probe[0])) + 2;
    }
    else if (health::last_Sense_Is(device, 0x05, ASC_INVALID_COMMAND_OPERATION_CODE,
                                   ASCQ_INVALID_COMMAND_OPERATION_CODE))
    {
        probe.zero();
        if (scsi_Mode_Sense_6(device, page, PROBE_6_BYTES, subpage, false, SCSI_PAGE_CONTROL_CURRENT, probe.get()) !=
            SUCCESS)
            return NOT_SUPPORTED;
        six = true;
        // Here the length field is a single byte, so 1 is added. A field of 255 would give 256,
        // more than the one-byte allocation length can ask for, hence the cap.
        size = static_cast<uint32_t>(probe[0]) + 1;
        if (size > MODE_SENSE_6_MOST)
            size = MODE_SENSE_6_MOST; // what one MODE SENSE (6) can return
    }
    else
    {
        return NOT_SUPPORTED;
    }
    if (!data.buffer.resize(size))
        return MEMORY_FAILURE;
    // Set before the read, so size and layout describe the request even when the read fails.
    data.size = size;
    data.sixByte = six;
    if (six)
        return scsi_Mode_Sense_6(device, page,
                                 static_cast<uint8_t>(size < MODE_SENSE_6_MOST ? size : MODE_SENSE_6_MOST), subpage,
                                 false, pageControl, data.buffer.get());
    return scsi_Mode_Sense_10(device, page, size, subpage, false, false, pageControl, data.buffer.get());
}
} // namespace

eReturnValues read_Mode_Data(tDevice* device, uint8_t pageControl, uint8_t page, uint8_t subpage, modeData& data)
{
    if (page == ALL_PAGES || subpage == ALL_SUBPAGES)
        return read_Every_Page(device, pageControl, page, subpage, data);
    uint32_t size = 0;
    if (get_SCSI_Mode_Page_Size(device, SCSI_PAGE_CONTROL_CURRENT, page, subpage, &size) != SUCCESS || size == 0)
        return NOT_SUPPORTED;
    if (!data.buffer.resize(size))
        return MEMORY_FAILURE;
    data.size = size;
    bool six = false;
    const eReturnValues ret = get_SCSI_Mode_Page(device, pageControl, page, subpage, nullptr, nullptr, true,
                                                 data.buffer.get(), size, nullptr, &six);
    data.sixByte = six;
    return ret;
}

uint32_t mode_Page_Length(const uint8_t* data, uint32_t size, size_t offset)
{
    if (offset + 2 > size)
        return 0;
    uint32_t length = 0;
    // With SPF set, the page has a 4-byte header and a 16-bit length, so 0x001C gives 32 bytes.
    // Otherwise the header is 2 bytes and a length of 0x0A gives 12.
    if (data[offset] & PAGE_SPF)
    {
        if (offset + 4 > size)
            return 0;
        length = static_cast<uint32_t>(be16(&data[offset + 2])) + 4;
    }
    else
    {
        length = static_cast<uint32_t>(data[offset + 1]) + 2;
    }
    // A page that fits is at least 2 bytes long, so 0 is free to mean the end of the walk.
    return offset + length <= size ? length : 0;
}

// `sixByte` should be the flag from the read, since the header layouts differ. The length is
// narrowed to 8 or 16 bits for the command, so it must fit the chosen form.
eReturnValues mode_Select(tDevice* device, bool sixByte, uint8_t* data, uint32_t length, bool pageFormat, bool save)
{
    if (sixByte)
        return scsi_Mode_Select_6(device, static_cast<uint8_t>(length), pageFormat, save, false, data, length);
    return scsi_Mode_Select_10(device, static_cast<uint16_t>(length), pageFormat, save, false, data, length);
}
} // namespace features
