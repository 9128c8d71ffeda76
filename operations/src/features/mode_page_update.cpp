// Returning mode pages to their default, saved or current values, and writing a caller's page.
#include <cstring>

#include "features/mode_data.h"
#include "operations.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"

using namespace features;

namespace
{
// MODE SENSE takes page 3Fh as a request for all pages and subpage FFh as a request for all
// subpages; scsi_Update_Mode_Page goes page by page when either one is given.
constexpr uint8_t ALL_PAGES = 0x3F;
constexpr uint8_t ALL_SUBPAGES = 0xFF;
// The drive sets this bit in the first byte of a page it can save, so the update paths use it as
// the save flag of the MODE SELECT.
constexpr uint8_t PAGE_PS = 0x80;
constexpr uint32_t EXTENDED_INQUIRY_BYTES = 64;
constexpr size_t RTD_SUP_BYTE = 8;
constexpr uint8_t RTD_SUP = 0x08;
constexpr uint8_t SENSE_ILLEGAL_REQUEST = 0x05;

// Picks which stored values are read, since an update works by reading those values and writing
// them back as the current ones. A kind other than the two named falls to the default values, so
// an unknown kind acts as a reset.
uint8_t page_Control_Of(uint32_t updateKind)
{
    switch (updateKind)
    {
    case UPDATE_SCSI_MP_RESTORE_TO_SAVED:
        return SCSI_PAGE_CONTROL_SAVED;
    case UPDATE_SCSI_MP_SAVE_CURRENT:
        return SCSI_PAGE_CONTROL_CURRENT;
    default:
        return SCSI_PAGE_CONTROL_DEFAULT;
    }
}

// Page code 0 is vendor specific and need not follow the standard page format, so only other codes
// are sent with the format flag. Masking first keeps the upper flag bits out of the test: 80h
// gives false, 88h gives true.
bool page_Format(uint8_t pageByte)
{
    return (pageByte & PAGE_CODE_MASK) != 0;
}

// Sends MODE SELECT without parameter data, so the drive itself puts back every page in one
// command.
eReturnValues reset_All_By_Rtd(tDevice* device)
{
    eReturnValues ret = scsi_Mode_Select_10(device, 0, true, true, true, nullptr, 0);
    // Only an unknown operation code leads to the 6-byte command; any other refusal of the 10-byte
    // one is returned as it is.
    if (health::last_Sense_Is(device, SENSE_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                              ASCQ_INVALID_COMMAND_OPERATION_CODE))
        ret = scsi_Mode_Select_6(device, 0, true, true, true, nullptr, 0);
    return ret;
}

// Each page goes back alone behind the header and block descriptors as read.
eReturnValues update_Each_Page(tDevice* device, modeData& data)
{
    const size_t first = data.first_Page();
    data.clear_Length();
    bool anyPage = false;
    bool anyAccepted = false;
    // Steps from page to page by each page's own length: with first at 8 and pages of 12 and 20
    // bytes, the offsets are 8, 20 and 40.
    for (size_t offset = first; offset < data.size;)
    {
        const uint32_t length = mode_Page_Length(data.buffer.get(), data.size, offset);
        if (length == 0)
            break; // a page that runs past the data read is not sent
        anyPage = true;
        // With 8 bytes ahead of the pages and a 12-byte page this is 20 bytes, the page again
        // starting at 8, where the header says it does.
        const uint32_t total = static_cast<uint32_t>(first + length);
        // Running out of memory here ends the walk, but pages already accepted stay changed.
        commandBuffer single(device, total);
        if (!single.ok())
            return MEMORY_FAILURE;
        memcpy(single.get(), data.buffer.get(), first);
        memcpy(single.get() + first, data.buffer.get() + offset, length);
        const uint8_t pageByte = data.buffer[offset];
        const uint8_t subpage = (pageByte & PAGE_SPF) ? data.buffer[offset + 1] : 0;
        // A refusal only warns and the loop goes on, because one page the drive will not change
        // must not keep the others from being updated.
        if (mode_Select(device, data.sixByte, single.get(), total, page_Format(pageByte), (pageByte & PAGE_PS) != 0) ==
            SUCCESS)
        {
            anyAccepted = true;
        }
        else
        {
            drev_printf("WARNING! Unable to reset page %Xh", pageByte & PAGE_CODE_MASK);
            if (subpage != 0)
                drev_printf(" - %Xh", subpage);
            else
                drev_printf("\n");
        }
        offset += length;
    }
    // One accepted page is enough for success. FAILURE means that every page sent was refused,
    // NOT_SUPPORTED that the data held no whole page.
    if (anyAccepted)
        return SUCCESS;
    return anyPage ? FAILURE : NOT_SUPPORTED;
}
} // namespace

// Reads the Extended INQUIRY Data VPD page and tests its reset bit. Drives below SCSI-2 are turned
// away before any command is sent.
bool scsi_MP_Reset_To_Defaults_Supported(tDevice* device)
{
    constexpr uint8_t SCSI2 = 2;
    if (device->driveInfo.scsiVersion < SCSI2)
        return false;
    const commandBuffer page(device, EXTENDED_INQUIRY_BYTES);
    // The page code in byte 1 is compared as well, so that an answer holding some other page is
    // not read as support.
    return page.ok() &&
           scsi_Inquiry(device, page.get(), EXTENDED_INQUIRY_BYTES, VPD_EXTENDED_INQUIRY_DATA, true, false) ==
               SUCCESS &&
           page[1] == VPD_EXTENDED_INQUIRY_DATA && (page[RTD_SUP_BYTE] & RTD_SUP) != 0;
}

eReturnValues scsi_Update_Mode_Page(tDevice* device, uint8_t modePage, uint8_t subpage, uint32_t updateKind)
{
    const uint8_t pageControl = page_Control_Of(updateKind);
    const bool everyPage = modePage == ALL_PAGES || subpage == ALL_SUBPAGES;
    // The single reset command covers everything, so it is used only when both page and subpage
    // ask for all and the values wanted are the defaults. Page 3Fh with subpage 0 still goes
    // through update_Each_Page.
    if (pageControl == SCSI_PAGE_CONTROL_DEFAULT && modePage == ALL_PAGES && subpage == ALL_SUBPAGES &&
        scsi_MP_Reset_To_Defaults_Supported(device))
        return reset_All_By_Rtd(device);
    modeData data(device);
    const eReturnValues read = read_Mode_Data(device, pageControl, modePage, subpage, data);
    if (read == NOT_SUPPORTED || read == MEMORY_FAILURE)
        return read;
    if (read != SUCCESS)
        return FAILURE;
    if (everyPage)
        return update_Each_Page(device, data);
    const size_t first = data.first_Page();
    // A header with no page behind it leaves nothing to write, and the page byte read next would
    // lie outside the data.
    if (first >= data.size)
        return FAILURE;
    const uint8_t pageByte = data.buffer[first];
    data.clear_Length();
    return mode_Select(device, data.sixByte, data.buffer.get(), data.size, page_Format(pageByte),
                       (pageByte & PAGE_PS) != 0) == SUCCESS
               ? SUCCESS
               : FAILURE;
}

// Lays the caller's page over the one the drive returns, so that the header and block descriptors
// come from the drive. The data must start with the page's own first byte, without a mode header.
eReturnValues scsi_Set_Mode_Page(tDevice* device, uint8_t* modePageData, uint16_t modePageDataLength, bool saveChanges)
{
    if (modePageData == nullptr || modePageDataLength == 0)
        return BAD_PARAMETER;
    const uint8_t page = modePageData[0] & PAGE_CODE_MASK;
    uint8_t subpage = 0;
    if (modePageData[0] & PAGE_SPF)
    {
        // With the subpage flag set, the second byte holds the subpage code, so one byte is too
        // short to name the page.
        if (modePageDataLength < 2)
            return BAD_PARAMETER;
        subpage = modePageData[1];
    }
    modeData data(device);
    const eReturnValues read = read_Mode_Data(device, SCSI_PAGE_CONTROL_CURRENT, page, subpage, data);
    if (read != SUCCESS)
        return read == MEMORY_FAILURE ? MEMORY_FAILURE : NOT_SUPPORTED;
    const size_t first = data.first_Page();
    // Within both the page space read and the caller's bytes.
    size_t copy = data.size - first;
    if (copy > modePageDataLength)
        copy = modePageDataLength;
    // If the caller's page is shorter than the drive's, the bytes after it keep their current
    // values.
    memcpy(data.buffer.get() + first, modePageData, copy);
    data.clear_Length();
    return mode_Select(device, data.sixByte, data.buffer.get(), data.size, page != 0, saveChanges) == SUCCESS ? SUCCESS
                                                                                                              : FAILURE;
}
