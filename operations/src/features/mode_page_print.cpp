// Framed hex dumps of SCSI mode pages.
#include <cstring>
#include <string>

#include "features/mode_data.h"
#include "io_utils.h"
#include "operations.h"
#include "output_sink.h"
#include "scsi_names.h"

using namespace features;

namespace
{
// Prints mode pages as hex under a ruled heading, for one page control or for all four in turn.
// Showing a page reads the mode data, skips the header and block descriptors, and hands each page
// to the printer, which can also be called directly. A page the drive does not support travels the
// same way as just its two codes, and the printer turns that into a note. The widths are worked
// out before the heading is printed, as both rulers depend on them.
constexpr uint8_t ALL_PAGES = 0x3F;
constexpr uint8_t ALL_SUBPAGES = 0xFF;
constexpr uint32_t UNKNOWN_LABEL_WIDTH = 16;

// Each label carries its own leading space, which label_Width counts.
const char* page_Control_Label(uint32_t pageControl)
{
    switch (pageControl)
    {
    case SCSI_PAGE_CONTROL_CURRENT:
        return " Current Values";
    case SCSI_PAGE_CONTROL_CHANGEABLE:
        return " Changable Values";
    case SCSI_PAGE_CONTROL_DEFAULT:
        return " Default Values";
    case SCSI_PAGE_CONTROL_SAVED:
        return " Saved Values";
    default:
        return "";
    }
}

// The ruler is one wider than the label: " Current Values" has 15 characters, giving 16. Saved
// values gain one more when a subpage is shown.
uint32_t label_Width(uint32_t pageControl, bool subpageShown)
{
    if (pageControl > SCSI_PAGE_CONTROL_SAVED)
        return UNKNOWN_LABEL_WIDTH;
    uint32_t width = 1 + static_cast<uint32_t>(strlen(page_Control_Label(pageControl)));
    if (pageControl == SCSI_PAGE_CONTROL_SAVED && subpageShown)
        ++width;
    return width;
}

void print_Frame(uint32_t width, uint8_t page, uint8_t subpage, const char* name, uint32_t pageControl)
{
    const std::string ruler(width, '=');
    drev_printf("\n%s\n", ruler.c_str());
    drev_printf(" Page %Xh", page);
    // Subpage 0 is left out of the heading, so such a page shows only its page code.
    if (subpage != 0)
        drev_printf(" - %Xh", subpage);
    if (name != nullptr && name[0] != '\0')
        drev_printf(" %s", name);
    drev_printf("\n%s\n", page_Control_Label(pageControl));
    drev_printf("%s\n", ruler.c_str());
}

// Each page after the header and block descriptors, within the data read.
void print_Pages(const modeData& data, uint8_t deviceType, uint32_t pageControl, bool asBuffer)
{
    for (size_t offset = data.first_Page(); offset < data.size;)
    {
        const uint32_t length = mode_Page_Length(data.buffer.get(), data.size, offset);
        // Without a usable length the next page cannot be located, so the walk ends here. Any
        // other length is at least 2, which keeps the loop moving.
        if (length == 0)
            break;
        print_Mode_Page(deviceType, data.buffer.get() + offset, length, pageControl, asBuffer);
        offset += length;
    }
}
} // namespace

void print_Mode_Page(uint8_t scsiPeripheralDeviceType, uint8_t* modeData, uint32_t modeDataLen, uint32_t pageControl,
                     bool outputWithPrintDataBuffer)
{
    if (modeData == nullptr)
        return;
    // The mask drops the flag bits that share the first byte with the page code.
    const uint8_t page = modeDataLen > 0 ? modeData[0] & PAGE_CODE_MASK : 0;
    // A page that was not read is given as its page and subpage codes.
    const bool spf = modeDataLen > 0 && (modeData[0] & PAGE_SPF) != 0;
    // Byte 1 is a subpage only when SPF is set; in a normal short page it is the page length. The
    // exception is a two-byte input, which holds bare codes: {0x0A, 0x01} is shown as page Ah,
    // subpage 1h.
    const uint8_t subpage = modeDataLen > 1 && (spf || modeDataLen == 2) ? modeData[1] : 0;
    if (modeDataLen <= 2)
    {
        // A page that could not be read: the frame and a note.
        print_Frame(label_Width(pageControl, subpage != 0), page, subpage, nullptr, pageControl);
        drev_printf("Not Supported.\n");
        return;
    }
    uint32_t pageLength = mode_Page_Length(modeData, modeDataLen, 0);
    if (pageLength == 0)
        pageLength = modeDataLen; // a stated length beyond the caller's bytes: only those are shown
    // The caller may pass everything up to the end of its data, so bytes after the page are left
    // out of the dump.
    const uint32_t bytes = modeDataLen < pageLength ? modeDataLen : pageLength;
    // Each byte takes two digits and a separator except the last: 20 bytes need 59 columns. At
    // least 2 bytes remain here, so the subtraction cannot wrap.
    uint32_t width = outputWithPrintDataBuffer ? label_Width(pageControl, subpage != 0) : 3 * bytes - 1;
    // Zeroed because the name lookup writes nothing for an unknown page.
    char name[SCSI_MP_NAME_LENGTH] = {0};
    get_SCSI_MP_Name(scsiPeripheralDeviceType, page, subpage, name);
    const uint32_t nameLength = static_cast<uint32_t>(strlen(name));
    // Widens the ruler to cover the title: " Page ", the code with its h, an optional " - " and
    // subpage, then the name with a space on either side. "Read-Write Error Recovery" on page 1
    // gives 25 + 6 + 2 + 2 = 35.
    if (width < nameLength + 6)
        width = nameLength + 6 + (page > 0x0F ? 3 : 2) + (subpage != 0 ? 3 + (subpage > 0x0F ? 3 : 2) : 0) + 2;
    print_Frame(width, page, subpage, name, pageControl);
    if (outputWithPrintDataBuffer)
    {
        print_Data_Buffer(modeData, bytes, false);
    }
    else
    {
        for (uint32_t i = 0; i < bytes; ++i)
            drev_printf(i == 0 ? "%02X" : " %02X", modeData[i]);
    }
    drev_printf("\n");
}

void show_SCSI_Mode_Page(tDevice* device, uint8_t modePage, uint8_t subpage, uint32_t pageControl,
                         bool bufferFormatOutput)
{
    // The low five bits of the first INQUIRY byte are the peripheral device type, which selects
    // among the page names.
    const uint8_t deviceType = device->driveInfo.inquiryData[0] & 0x1F;
    modeData data(device);
    const eReturnValues read = read_Mode_Data(device, static_cast<uint8_t>(pageControl), modePage, subpage, data);
    if (read == NOT_SUPPORTED)
    {
        // Exactly two bytes, the form print_Mode_Page takes as a page that was not read.
        uint8_t missing[2] = {modePage, subpage};
        print_Mode_Page(deviceType, missing, sizeof(missing), pageControl, bufferFormatOutput);
        return;
    }
    // Other failures print nothing, so they are not mistaken for an unsupported page.
    if (read != SUCCESS)
        return;
    // The same test that read_Mode_Data uses to fetch a list; only then can several pages follow
    // one another.
    if (modePage == ALL_PAGES || subpage == ALL_SUBPAGES)
    {
        print_Pages(data, deviceType, pageControl, bufferFormatOutput);
        return;
    }
    const size_t first = data.first_Page();
    if (first < data.size)
        print_Mode_Page(deviceType, data.buffer.get() + first, static_cast<uint32_t>(data.size - first), pageControl,
                        bufferFormatOutput);
}

void show_SCSI_Mode_Page_All(tDevice* device, uint8_t modePage, uint8_t subpage, bool bufferFormatOutput)
{
    // Relies on the page control values being consecutive, with saved the highest. An unsupported
    // control prints its note and the loop goes on.
    for (uint32_t pageControl = SCSI_PAGE_CONTROL_CURRENT; pageControl <= SCSI_PAGE_CONTROL_SAVED; ++pageControl)
        show_SCSI_Mode_Page(device, modePage, subpage, pageControl, bufferFormatOutput);
}
