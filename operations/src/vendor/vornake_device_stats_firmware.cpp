// The maker's firmware-numbers VPD page (C0h) of its SCSI drives.
#include "maker_family.h"
#include "memory_safety.h"
#include "scsi_cmds_identify.h"
#include "vendor/vornake_stats_internal.h"
#include "vornake_operations.h"

using namespace vendor;

namespace
{
constexpr uint8_t FIRMWARE_NUMBERS_PAGE = 0xC0;
// Bounds every field copied below: the one at byte 56 can take at most 4 characters.
constexpr uint32_t FIRMWARE_NUMBERS_BYTES = 60;

struct textField
{
    // Points into the caller's structure and owns nothing.
    char* text;
    size_t room; // with the terminator
    size_t from; // page byte
};

// Taking the array by reference lets the compiler supply its size, so room follows the declaration
// if a member is resized. A plain pointer would not compile here.
template <size_t N>
textField field(char (&text)[N], size_t from)
{
    return {text, N, from};
}
} // namespace

eReturnValues get_Vornake_SCSI_Firmware_Numbers(tDevice* device, scsiFirmwareNumbers* numbers)
{
    if (device == nullptr || numbers == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != SCSI_DRIVE || is_Vornake_Family(device) != VORNAKE)
        return NOT_SUPPORTED;
    commandBuffer page(device, FIRMWARE_NUMBERS_BYTES);
    if (!page.ok())
        return MEMORY_FAILURE;
    if (scsi_Inquiry(device, page.get(), FIRMWARE_NUMBERS_BYTES, FIRMWARE_NUMBERS_PAGE, true, false) != SUCCESS)
        return NOT_SUPPORTED;
    const textField fields[] = {
        field(numbers->number4, 4),   field(numbers->number12, 12), field(numbers->number20, 20),
        field(numbers->number28, 28), field(numbers->number32, 32), field(numbers->number36, 36),
        field(numbers->number44, 44), field(numbers->number48, 48), field(numbers->number52, 52),
        field(numbers->number56, 56),
    };
    // Copies one character less than each array holds. The last one is not written, so the
    // terminator must already be there: the caller has to pass a cleared structure.
    for (const textField& text : fields)
        safe_memcpy(text.text, text.room, &page[text.from], text.room - 1);
    return SUCCESS;
}
