// Whether a SCSI drive needs a write after a crypto or block erase: the Block Device
// Characteristics page, and for a drive formatted with protection information that reports no
// logical block provisioning, the possible need to rewrite the PI.
#include "operations.h"

#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace erase_names;

namespace
{
// Reads two 2-bit fields from one inquiry page, one for block erase and one for crypto erase, and
// then corrects them for drives with protection information. The second page is read only if a
// field is below this value and protection is in use.
constexpr uint8_t WRITE_REQUIRED = 2;
} // namespace

eReturnValues is_Write_After_Erase_Required(tDevice* device, writeAfterEraseRequirement* requirement)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Checked before the null test on requirement, so an unsuitable drive answers NOT_SUPPORTED
    // even when the caller passes no struct.
    if (device->driveInfo.driveType != SCSI_DRIVE || device->driveInfo.passthroughHacks.scsiHacks.noVpdPages)
    {
        if (requirement != nullptr)
        {
            requirement->cryptoErase = 0;
            requirement->blockErase = 0;
        }
        return NOT_SUPPORTED;
    }
    if (requirement == nullptr)
    {
        return BAD_PARAMETER;
    }
    health::commandBuffer page(device, CHARACTERISTICS_PAGE_BYTES);
    if (!page.ok())
    {
        return MEMORY_FAILURE;
    }
    if (scsi_Inquiry(device, page.get(), CHARACTERISTICS_PAGE_BYTES, VPD_BLOCK_DEVICE_CHARACTERISTICS, true, false) !=
        SUCCESS)
    {
        return SUCCESS;
    }
    const uint8_t requirements = page[CHARACTERISTICS_WRITE_AFTER_ERASE];
    // Bits 7:6 belong to block erase and bits 5:4 to crypto erase: a byte of 0x60 gives blockErase
    // 1 and cryptoErase 2.
    requirement->blockErase = (requirements >> 6) & 0x03;
    requirement->cryptoErase = (requirements >> 4) & 0x03;
    const bool eitherWithoutWrite =
        requirement->blockErase < WRITE_REQUIRED || requirement->cryptoErase < WRITE_REQUIRED;
    if (eitherWithoutWrite && device->driveInfo.protectionType != 0)
    {
        health::commandBuffer provisioning(device, PROVISIONING_PAGE_BYTES);
        // If the buffer or the inquiry fails, the values from the first page stand.
        if (provisioning.ok() &&
            scsi_Inquiry(device, provisioning.get(), PROVISIONING_PAGE_BYTES, VPD_LOGICAL_BLOCK_PROVISIONING, true,
                         false) == SUCCESS &&
            (provisioning[PROVISIONING_FLAGS] & PROVISIONING_WRITE_SAME_UNMAP_BITS) == 0)
        {
            // A field of 0 stays 0, so "nothing reported" is not turned into a statement about PI.
            if (requirement->cryptoErase != 0)
                requirement->cryptoErase = WRITE_AFTER_ERASE_PI_MAY_REQUIRE;
            if (requirement->blockErase != 0)
                requirement->blockErase = WRITE_AFTER_ERASE_PI_MAY_REQUIRE;
        }
    }
    return SUCCESS;
}
