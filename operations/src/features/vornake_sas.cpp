// The maker's SAS JIT modes (vendor mode page 00h) and power balance (ATA identify word 149 or
// the Power Consumption mode page).
#include "ata_cmds_power.h"
#include "device_utils.h"
#include "features/features_helpers.h"
#include "features/vornake_internal.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"
#include "vornake_operations.h"

using namespace features;

namespace
{
constexpr uint8_t MP_VENDOR = 0x00;
// Header plus the 12-byte page: 8 + 12 here, 4 + 12 for the 6-byte command.
constexpr uint32_t JIT_READ_10 = 20;
constexpr uint32_t JIT_READ_6 = 16;
constexpr size_t JIT_BYTE = 4; // of the page
constexpr size_t JIT_PAGE_BYTES = 12;
constexpr uint8_t VJIT = 0x80;
// Bits 4 to 6 of the JIT byte, which a set carries over from the current page unchanged.
constexpr uint8_t JIT_KEPT = 0x70;

// Power balance: identify word 149, the Power Consumption page (1Ah/01h) and VPD page 8Dh.
constexpr size_t ID_POWER_BALANCE = 149;
constexpr uint16_t ID_POWER_BALANCE_SUPPORTED = 0x0500; // bits 8, 10
constexpr uint16_t ID_POWER_BALANCE_ENABLED = 0x0A00;   // bits 9, 11
constexpr uint8_t ATA_SF_POWER_BALANCE = 0x5C;
constexpr uint8_t POWER_CONSUMPTION_SUBPAGE = 0x01;
constexpr uint32_t POWER_PAGE_BYTES = 24;
constexpr size_t ACTIVE_LEVEL = MODE_HEADER_10_BYTES + 6;
constexpr size_t POWER_IDENTIFIER = MODE_HEADER_10_BYTES + 7;
constexpr uint8_t ACTIVE_LEVEL_MASK = 0x03;
constexpr uint8_t VPD_POWER_CONSUMPTION = 0x8D;
constexpr uint32_t VPD_LIST_BYTES = 256;

// Both JIT functions pass through this test before any command; SSDs are excluded even when the
// family matches.
bool jit_Family(const tDevice* device)
{
    const eVornakeFamily family = is_Vornake_Family(device);
    return (family == VORNAKE || family == VORNAKE_VENDOR_A) && !is_SSD(device);
}

// Page 00h by MODE SENSE (10), else (6); `header` becomes the header size used.
eReturnValues read_Vendor_Page(tDevice* device, uint8_t pageControl, commandBuffer& data, size_t& header)
{
    // The buffer is cleared before each attempt so that no bytes of an earlier read or a refused
    // command are taken for page data.
    data.zero();
    if (scsi_Mode_Sense_10(device, MP_VENDOR, JIT_READ_10, 0, true, false, pageControl, data.get()) == SUCCESS)
    {
        header = MODE_HEADER_10_BYTES;
        return SUCCESS;
    }
    data.zero();
    if (scsi_Mode_Sense_6(device, MP_VENDOR, JIT_READ_6, 0, true, pageControl, data.get()) == SUCCESS)
    {
        header = MODE_HEADER_6_BYTES;
        return SUCCESS;
    }
    return FAILURE;
}

// Looks a page code up in the drive's list of supported VPD pages. A failed inquiry or allocation
// counts as not listed.
bool vpd_Page_Listed(tDevice* device, uint8_t wanted)
{
    const commandBuffer list(device, VPD_LIST_BYTES);
    if (!list.ok() || scsi_Inquiry(device, list.get(), VPD_LIST_BYTES, VPD_SUPPORTED_PAGES, true, false) != SUCCESS)
        return false;
    const size_t length = be16(&list[2]);
    // Codes start at byte 4, so a length of 10 covers bytes 4 to 13. The second bound holds when
    // the drive states more than the buffer can take.
    for (size_t i = 4; i < 4 + length && i < VPD_LIST_BYTES; ++i)
        if (list[i] == wanted)
            return true;
    return false;
}

// Block descriptors are left out of the request, which is what lets ACTIVE_LEVEL and
// POWER_IDENTIFIER be fixed offsets behind the 8-byte header.
eReturnValues read_Power_Page(tDevice* device, uint8_t pageControl, const commandBuffer& page)
{
    page.zero();
    return scsi_Mode_Sense_10(device, MP_POWER_CONDITION, POWER_PAGE_BYTES, POWER_CONSUMPTION_SUBPAGE, true, false,
                              pageControl, page.get());
}
} // namespace

eReturnValues vornake_Get_JIT_Modes(tDevice* device, jitModes* modes)
{
    return is_Scsi(device) ? vornake_SAS_Get_JIT_Modes(device, modes) : NOT_SUPPORTED;
}

eReturnValues vornake_Set_JIT_Modes(tDevice* device, bool disableVjit, uint8_t jitMode, bool revertToDefaults,
                                    bool nonvolatile)
{
    return is_Scsi(device) ? vornake_SAS_Set_JIT_Modes(device, disableVjit, jitMode, revertToDefaults, nonvolatile)
                           : NOT_SUPPORTED;
}

// Reads the current vendor page and spreads its JIT byte over the record; modes is written only
// after the read succeeded.
eReturnValues vornake_SAS_Get_JIT_Modes(tDevice* device, jitModes* modes)
{
    if (modes == nullptr)
        return BAD_PARAMETER;
    if (!jit_Family(device))
        return NOT_SUPPORTED;
    commandBuffer data(device, JIT_READ_10);
    if (!data.ok())
        return MEMORY_FAILURE;
    size_t header = 0;
    if (read_Vendor_Page(device, SCSI_PAGE_CONTROL_CURRENT, data, header) != SUCCESS)
        return FAILURE;
    const uint8_t jit = data[header + JIT_BYTE];
    modes->valid = true;
    modes->vJIT = (jit & VJIT) != 0;
    modes->jit0 = (jit & 0x01) != 0;
    modes->jit1 = (jit & 0x02) != 0;
    modes->jit2 = (jit & 0x04) != 0;
    modes->jit3 = (jit & 0x08) != 0;
    return SUCCESS;
}

// Rewrites one byte of the current vendor page. When reverting, the default page only supplies the
// choices, which then take the same path as a caller's own; the rest of the page stays current.
eReturnValues vornake_SAS_Set_JIT_Modes(tDevice* device, bool disableVjit, uint8_t jitMode, bool revertToDefaults,
                                        bool nonvolatile)
{
    if (!jit_Family(device))
        return NOT_SUPPORTED;
    commandBuffer data(device, JIT_READ_10);
    if (!data.ok())
        return MEMORY_FAILURE;
    size_t header = 0;
    if (revertToDefaults)
    {
        if (read_Vendor_Page(device, SCSI_PAGE_CONTROL_DEFAULT, data, header) != SUCCESS)
            return FAILURE;
        const uint8_t defaults = data[header + JIT_BYTE];
        disableVjit = (defaults & VJIT) == 0;
        // The lowest set bit names the mode, because a mode also sets the bits of the slower ones:
        // a default of 0Eh gives mode 1, which maps back to 0Eh.
        for (uint8_t mode = 0; mode < 4; ++mode)
            if (defaults & (1u << mode))
            {
                jitMode = mode;
                break;
            }
    }
    // This second read replaces the defaults in the buffer and sets header afresh, so offset and
    // length match the command form that produced the data.
    if (read_Vendor_Page(device, SCSI_PAGE_CONTROL_CURRENT, data, header) != SUCCESS)
        return FAILURE;
    uint8_t& jit = data[header + JIT_BYTE];
    // A mode allows itself and every slower one.
    static const uint8_t MODE_BITS[] = {0x0F, 0x0E, 0x0C, 0x08};
    // With a current byte of AFh, vJIT left enabled and mode 2, this is 20h | 80h | 0Ch = ACh. A
    // mode above 3 is treated as mode 0.
    jit = static_cast<uint8_t>((jit & JIT_KEPT) | (disableVjit ? 0 : VJIT) | MODE_BITS[jitMode < 4 ? jitMode : 0]);
    const uint32_t length = static_cast<uint32_t>(header + JIT_PAGE_BYTES);
    if (header == MODE_HEADER_10_BYTES)
    {
        // The mode data length is reserved in MODE SELECT, so the value from the read is cleared:
        // two bytes in this header, one in the 6-byte form.
        data[0] = 0;
        data[1] = 0;
        // The page format flag is false because page 00h is vendor specific; nonvolatile becomes
        // the save flag.
        return scsi_Mode_Select_10(device, static_cast<uint16_t>(length), false, nonvolatile, false, data.get(),
                                   length);
    }
    data[0] = 0;
    return scsi_Mode_Select_6(device, static_cast<uint8_t>(length), false, nonvolatile, false, data.get(), length);
}

// Either pointer may be null if that answer is not wanted. Some SCSI paths return SUCCESS without
// writing every output, so the caller sets both values beforehand.
eReturnValues vornake_Get_Power_Balance(tDevice* device, bool* supported, bool* enabled)
{
    if (is_Vornake_Family(device) != VORNAKE)
        return NOT_SUPPORTED;
    if (is_Ata(device))
    {
        if (supported != nullptr)
            *supported = identify_Word_Has(device, ID_POWER_BALANCE, ID_POWER_BALANCE_SUPPORTED);
        if (enabled != nullptr)
            *enabled = identify_Word_Has(device, ID_POWER_BALANCE, ID_POWER_BALANCE_ENABLED);
        return SUCCESS;
    }
    if (!is_Scsi(device))
        return NOT_SUPPORTED;
    // A drive that lists the Power Consumption VPD page is reported as not supporting power
    // balance; enabled is left as the caller set it.
    if (vpd_Page_Listed(device, VPD_POWER_CONSUMPTION))
    {
        if (supported != nullptr)
            *supported = false;
        return SUCCESS;
    }
    const commandBuffer page(device, POWER_PAGE_BYTES);
    if (!page.ok())
        return MEMORY_FAILURE;
    // The changeable values are a mask of the bits the drive lets a caller alter, and that mask
    // shows which of two fields controls the feature.
    if (read_Power_Page(device, SCSI_PAGE_CONTROL_CHANGEABLE, page) != SUCCESS)
        return NOT_SUPPORTED;
    const uint8_t changeableLevel = page[ACTIVE_LEVEL] & ACTIVE_LEVEL_MASK;
    const uint8_t changeableIdentifier = page[POWER_IDENTIFIER];
    // Exactly one field may be changeable: the whole identifier byte with the level fixed, or both
    // level bits with the identifier fixed. A mask with both, such as FFh and 3, matches neither
    // form.
    const bool byIdentifier = changeableIdentifier == 0xFF && changeableLevel == 0;
    const bool byLevel = changeableLevel == ACTIVE_LEVEL_MASK && changeableIdentifier == 0;
    if (!byIdentifier && !byLevel)
        return SUCCESS;
    if (supported != nullptr)
        *supported = true;
    // Support is already established by the mask, so a failure here still returns SUCCESS, with
    // enabled untouched.
    if (read_Power_Page(device, SCSI_PAGE_CONTROL_CURRENT, page) != SUCCESS)
        return SUCCESS;
    const uint8_t level = page[ACTIVE_LEVEL] & ACTIVE_LEVEL_MASK;
    const uint8_t identifier = page[POWER_IDENTIFIER];
    // The field not in use must read 0: enabled is identifier 1 with level 0 in one form, level 3
    // with identifier 0 in the other.
    if (enabled != nullptr)
        *enabled = byIdentifier ? (level == 0 && identifier == 1) : (level == 3 && identifier == 0);
    return SUCCESS;
}

eReturnValues vornake_Set_Power_Balance(tDevice* device, int setting)
{
    if (is_Vornake_Family(device) != VORNAKE)
        return NOT_SUPPORTED;
    if (is_Ata(device))
    {
        // On ATA the setting goes to the drive unchanged as a SET FEATURES value, so it is limited
        // to 1 to 3; the SCSI path only tells 1 from everything else.
        if (setting < 1 || setting > 3)
            return NOT_SUPPORTED;
        return ata_Set_Features(device, ATA_SF_POWER_BALANCE, 0, static_cast<uint8_t>(setting), 0, 0);
    }
    if (!is_Scsi(device))
        return NOT_SUPPORTED;
    const commandBuffer page(device, POWER_PAGE_BYTES);
    if (!page.ok())
        return MEMORY_FAILURE;
    // Detects the identifier form by the changeable mask, as the getter does. A failed read is not
    // an error here and selects the level form.
    const bool byIdentifier = read_Power_Page(device, SCSI_PAGE_CONTROL_CHANGEABLE, page) == SUCCESS &&
                              page[POWER_IDENTIFIER] == 0xFF && (page[ACTIVE_LEVEL] & ACTIVE_LEVEL_MASK) == 0;
    // Reuses the buffer, so the mask must have been evaluated before this read overwrites it with
    // the current values.
    if (read_Power_Page(device, SCSI_PAGE_CONTROL_CURRENT, page) != SUCCESS)
        return NOT_SUPPORTED;
    // Clears the level bits; in the identifier form they stay 0, as the getter expects of an
    // enabled drive.
    page[ACTIVE_LEVEL] = static_cast<uint8_t>(page[ACTIVE_LEVEL] & ~ACTIVE_LEVEL_MASK);
    if (byIdentifier)
        page[POWER_IDENTIFIER] = setting == 1 ? 1 : 0;
    else
        page[ACTIVE_LEVEL] = setting == 1 ? 3 : 1;
    page[0] = 0;
    page[1] = 0;
    // Sent with the save flag set, so the change is meant to outlast a power cycle.
    return scsi_Mode_Select_10(device, POWER_PAGE_BYTES, true, true, false, page.get(), POWER_PAGE_BYTES);
}
