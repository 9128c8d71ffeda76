// The logical units behind a SCSI target: how many there are, whether a command reaches several
// of them, and whether a mode page is shared between them.
#include "features/features_helpers.h"
#include "operations.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace features;

namespace
{
constexpr uint8_t REPORT_LUNS_ALL = 0x02;
constexpr uint32_t LUN_LIST_HEADER_BYTES = 4;
constexpr uint32_t LUN_ENTRY_BYTES = 8;

// REPORT SUPPORTED OPERATION CODES for one command: options 1 (no service action) or 2.
constexpr uint8_t REPORT_ONE_COMMAND = 1;
constexpr uint8_t REPORT_ONE_SERVICE_ACTION = 2;
constexpr uint32_t ONE_COMMAND_HEADER_BYTES = 4;
constexpr uint8_t SUPPORT_MASK = 0x07;
constexpr uint8_t SUPPORTED_AS_STANDARD = 3;
constexpr uint8_t MLU_MASK = 0x60;
constexpr uint8_t MLU_SHIFT = 5;

// Mode Page Policy VPD page: 4-byte descriptors from byte 4.
constexpr uint32_t VPD_HEADER_BYTES = 4;
constexpr uint32_t POLICY_DESCRIPTOR_BYTES = 4;
constexpr uint32_t POLICY_WALK_LIMIT = 0xFFFE;
constexpr uint8_t ALL_PAGES = 0x3F;
constexpr uint8_t ALL_SUBPAGES = 0xFF;
constexpr uint8_t MLUS = 0x80;

bool policy_Covers(const uint8_t* descriptor, uint8_t modePage, uint8_t subpage)
{
    const uint8_t page = descriptor[0] & PAGE_CODE_MASK;
    const uint8_t sub = descriptor[1];
    if (page == modePage && sub == subpage)
        return true;
    if (page == ALL_PAGES && sub == 0x00 && subpage == 0x00)
        return true;
    return page == ALL_PAGES && sub == ALL_SUBPAGES;
}
} // namespace

uint8_t get_LUN_Count(tDevice* device)
{
    if (behind_Usb_Or_1394(device))
        return 1;
    const commandBuffer list(device, LUN_LIST_HEADER_BYTES);
    if (!list.ok())
        return 1;
    if (scsi_Report_Luns(device, REPORT_LUNS_ALL, LUN_LIST_HEADER_BYTES, list.get()) != SUCCESS)
        return 1;
    // The count is kept in 8 bits, as the record it goes to holds it.
    return static_cast<uint8_t>(be32(list.get()) / LUN_ENTRY_BYTES);
}

uint8_t get_MLU_Value_For_SCSI_Operation(tDevice* device, uint8_t operationCode, uint16_t serviceAction)
{
    const commandBuffer answer(device, ONE_COMMAND_HEADER_BYTES);
    if (!answer.ok())
        return 0;
    const uint8_t options = serviceAction == 0 ? REPORT_ONE_COMMAND : REPORT_ONE_SERVICE_ACTION;
    if (scsi_Report_Supported_Operation_Codes(device, false, options, operationCode, serviceAction,
                                              ONE_COMMAND_HEADER_BYTES, answer.get()) != SUCCESS)
        return 0;
    if ((answer[1] & SUPPORT_MASK) != SUPPORTED_AS_STANDARD)
        return 0;
    return static_cast<uint8_t>((answer[1] & MLU_MASK) >> MLU_SHIFT);
}

bool scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(tDevice* device, uint8_t modePage, uint8_t subpage)
{
    const commandBuffer header(device, VPD_HEADER_BYTES);
    if (!header.ok() ||
        scsi_Inquiry(device, header.get(), VPD_HEADER_BYTES, VPD_MODE_PAGE_POLICY, true, false) != SUCCESS)
        return false;
    const uint32_t pageBytes = static_cast<uint32_t>(be16(&header[2])) + VPD_HEADER_BYTES;
    const commandBuffer page(device, pageBytes);
    if (!page.ok() || scsi_Inquiry(device, page.get(), pageBytes, VPD_MODE_PAGE_POLICY, true, false) != SUCCESS)
        return false;
    // Walk only what was read: a descriptor must fit whole.
    for (uint32_t offset = VPD_HEADER_BYTES;
         offset + POLICY_DESCRIPTOR_BYTES <= pageBytes && offset <= POLICY_WALK_LIMIT;
         offset += POLICY_DESCRIPTOR_BYTES)
    {
        if (policy_Covers(&page[offset], modePage, subpage))
            return (page[offset + 2] & MLUS) != 0;
    }
    return false;
}
