// Whether a drive runs self-tests at all, and whether an ATA drive has the conveyance and the
// selective self-test.
#include "ata_cmds_log.h"
#include "ata_identify.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

namespace health
{
// Starts at the last byte, the most significant one: 34h 12h give 1234h. A count of 0 gives 0, and
// beyond 8 bytes the highest ones are shifted out.
uint64_t le_Value(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t i = count; i > 0; --i)
    {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

// The mirror of le_Value: 12h 34h give 1234h.
uint64_t be_Value(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// An invalid word counts as a no, so the other word can still answer yes.
bool ata_Identify_Says_Self_Test(const tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, ATA_ID_EXT_SMART_SELF_TEST) ||
           identify_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, ATA_ID_EXT_SMART_SELF_TEST);
}

// A failed allocation also returns false. The output is then left as it was, so callers must look
// at the result first.
bool ata_Offline_Capability(tDevice* device, uint8_t* capability)
{
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok() || ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES) != SUCCESS)
    {
        return false;
    }
    *capability = data[SMART_OFFLINE_CAPABILITY];
    return true;
}
} // namespace health

using namespace health;

namespace
{
// All the requested bits must be set, not just one. The type test comes first so that no SMART
// command goes to a drive that is not ATA.
bool ata_Capability_Has(tDevice* device, uint8_t bits)
{
    uint8_t capability = 0;
    return device->driveInfo.driveType == ATA_DRIVE && ata_Offline_Capability(device, &capability) &&
           (capability & bits) == bits;
}
} // namespace

bool is_Self_Test_Supported(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
    {
        // The probe is whether the drive returns its self-test results page at all; the contents
        // are not looked at.
        commandBuffer page(device, SELF_TEST_RESULTS_LOG_BYTES);
        return page.ok() && scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LOG_PAGE_SELF_TEST_RESULTS,
                                               0, 0, page.get(), SELF_TEST_RESULTS_LOG_BYTES) == SUCCESS;
    }
    case NVME_DRIVE:
    {
        const tNvmeHacks& hacks = device->driveInfo.passthroughHacks.nvmeHacks;
        // With limited passthrough the self-test command may not get through, so the drive's own
        // capability field counts only if the record says that this command works.
        if (hacks.limitedPassthrough && !hacks.deviceSelfTest)
        {
            return false;
        }
        const uint8_t* controller = device->driveInfo.identifyData.nvmeControllerIdentify;
        return (le_Value(controller + NVME_OACS, 2) & NVME_OACS_SELF_TEST) != 0;
    }
    case ATA_DRIVE:
    {
        // With SMART off the answer is no, before any SMART data is read and without a look at the
        // identify bit.
        if (!is_SMART_Enabled(device))
        {
            return false;
        }
        // The SMART data decides; some drives (QEMU's among them) leave the identify bit clear
        // and still run self-tests. Only without SMART data does the identify bit answer.
        uint8_t capability = 0;
        if (!ata_Offline_Capability(device, &capability))
        {
            return ata_Identify_Says_Self_Test(device);
        }
        const uint8_t needed = SMART_OFFLINE_IMMEDIATE_SUPPORTED | SMART_CAP_SELF_TEST;
        // Both are required: the drive must have self-tests and also the off-line immediate
        // command that starts them.
        return (capability & needed) == needed;
    }
    default:
        return false;
    }
}

// False for a null device, for other drive types and when the SMART data cannot be read; there is
// no fallback to the identify data as in is_Self_Test_Supported.
bool is_Conveyence_Self_Test_Supported(tDevice* device)
{
    return device != nullptr && ata_Capability_Has(device, SMART_OFFLINE_IMMEDIATE_SUPPORTED | SMART_CAP_CONVEYANCE);
}

bool is_Selective_Self_Test_Supported(tDevice* device)
{
    return device != nullptr && ata_Capability_Has(device, SMART_OFFLINE_IMMEDIATE_SUPPORTED | SMART_CAP_SELECTIVE);
}
