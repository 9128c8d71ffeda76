// In Drive Diagnostics of the maker's hard drives: support, duration, status and its text. ATA
// drives report through SMART READ DATA (vendor byte 494, the self-test execution status); SAS
// drives through diagnostic page 98h.
#include <cstdio>
#include <cstring>

#include "ata_cmds_log.h"
#include "dst.h"
#include "health/health_helpers.h"
#include "scsi_cmds_format.h"
#include "smart.h"
#include "vendor/vornake_idd_internal.h"
#include "vornake_operations.h"

using namespace vendor;

namespace
{
struct iddStatusText
{
    const char* thisRun;
    const char* earlierRun; // null: the same text
};

// The index is the status code itself, from 0 (completed) to 8 (handling damage), so the order of
// the entries must not change.
const iddStatusText STATUS_TEXTS[] = {
    {"The IDD routine completed without error.",
     "The previous IDD routine completed without error or no IDD has ever been run."},
    {"The IDD routine was aborted by the host.", nullptr},
    {"The IDD routine was interrupted by the host with a hardware or software reset.", nullptr},
    {"A fatal error or unknown test error occurred while the device was executing its IDD routine and the device "
     "was unable to complete the IDD routine.",
     nullptr},
    {"The IDD completed having a test element that failed and the test element that failed is not known.",
     "The previous IDD completed having a test element that failed and the test element that failed is not known."},
    {"The IDD completed having the electrical element of the test failed.",
     "The previous IDD completed having the electrical element of the test failed."},
    {"The IDD completed having the servo (and/or seek) test element of the test failed.",
     "The previous IDD completed having the servo (and/or seek) test element of the test failed."},
    {"The IDD completed having the read element of the test failed.",
     "The previous IDD completed having the read element of the test failed."},
    {"The IDD completed having a test element that failed and the device is suspected of having handling damage.",
     "The previous IDD completed having a test element that failed and the device is suspected of having handling "
     "damage."},
};
// Must stay one past the last index of STATUS_TEXTS. A gap between the two would send a status to
// the unknown text.
constexpr uint8_t FIRST_RESERVED_STATUS = 9;

// Joins the first four raw bytes, lowest first: 05h, 01h, 0, 0 gives 261. An attribute the drive
// doesn't report counts as zero, so it adds nothing to the time estimate. The casts come before
// the shifts so that a high top byte isn't shifted into the sign of an int.
uint32_t raw_Low_32(const smartAttributeTable& table, uint8_t id)
{
    const smartAttributeEntry& entry = table.attributes[id];
    if (!entry.valid)
    {
        return 0;
    }
    const uint8_t* raw = entry.attribute.rawData;
    return static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 | static_cast<uint32_t>(raw[2]) << 16 |
           static_cast<uint32_t>(raw[3]) << 24;
}

eReturnValues read_IDD_Page(tDevice* device, const health::commandBuffer& page)
{
    return scsi_Receive_Diagnostic_Results(device, true, IDD_DIAGNOSTIC_PAGE, IDD_PAGE_BYTES, page.get(),
                                           IDD_DIAGNOSTIC_TIMEOUT_SECONDS);
}
} // namespace

// Writes to support only when it returns SUCCESS. An ATA drive with SMART disabled ends at the
// last return as not supported, because the flags come from its SMART data.
eReturnValues get_IDD_Support(tDevice* device, bool support[2])
{
    if (device == nullptr || support == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_IDD_Family(device))
    {
        return NOT_SUPPORTED;
    }
    if (device->driveInfo.driveType == ATA_DRIVE && is_SMART_Enabled(device))
    {
        health::commandBuffer data(device, SMART_DATA_BYTES);
        if (health::calloc_Failed(device, data))
        {
            return MEMORY_FAILURE;
        }
        if (ata_SMART_Read_Data(device, data.get(), SMART_DATA_BYTES) != SUCCESS)
        {
            return FAILURE;
        }
        // Each test has its own bit: 03h means both are supported, 01h only the short one.
        support[IDD_TEST_SHORT] = (data[IDD_SUPPORT_BYTE] & IDD_SHORT_SUPPORTED) != 0;
        support[IDD_TEST_LONG] = (data[IDD_SUPPORT_BYTE] & IDD_LONG_SUPPORTED) != 0;
        return SUCCESS;
    }
    if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        health::commandBuffer page(device, IDD_PAGE_BYTES);
        if (health::calloc_Failed(device, page))
        {
            return MEMORY_FAILURE;
        }
        if (read_IDD_Page(device, page) != SUCCESS)
        {
            return NOT_SUPPORTED;
        }
        // The page has no support bits that are read here, so a drive that returns it is taken to
        // support both tests.
        support[IDD_TEST_SHORT] = true;
        support[IDD_TEST_LONG] = true;
        return SUCCESS;
    }
    return NOT_SUPPORTED;
}

// The result is zeroed before the family and test checks, so after those and later failures the
// caller finds 0 rather than an old value.
eReturnValues get_Approximate_IDD_Time(tDevice* device, uint8_t test, uint64_t* seconds)
{
    if (device == nullptr || seconds == nullptr)
    {
        return BAD_PARAMETER;
    }
    *seconds = 0;
    if (!is_IDD_Family(device) || (test != IDD_TEST_SHORT && test != IDD_TEST_LONG))
    {
        return NOT_SUPPORTED;
    }
    if (device->driveInfo.driveType == ATA_DRIVE && is_SMART_Enabled(device))
    {
        if (test == IDD_TEST_SHORT)
        {
            *seconds = IDD_SHORT_SECONDS;
            return SUCCESS;
        }
        smartAttributeTable table;
        // Clears every valid flag first, so attributes that the read doesn't fill are counted as
        // zero by raw_Low_32.
        memset(&table, 0, sizeof(table));
        const eReturnValues read = get_SMART_Attributes(device, &table);
        if (read != SUCCESS)
        {
            return read;
        }
        // The drive's own estimate: three seconds per remapped or pending sector, in 32 bits.
        const uint32_t defects =
            raw_Low_32(table, SMART_ATTRIBUTE_REALLOCATED_SECTORS) + raw_Low_32(table, SMART_ATTRIBUTE_PENDING_SECTORS);
        // With 10 reallocated and 5 pending sectors this gives 15 * 3 + 120 = 165 seconds. The
        // cast keeps the sum in 32 bits, so a huge defect count wraps before it is widened.
        const uint32_t estimate = defects * IDD_LONG_SECONDS_PER_DEFECT + static_cast<uint32_t>(IDD_SHORT_SECONDS);
        *seconds = estimate;
        return SUCCESS;
    }
    // There is no estimate for the long test on these drives. UINT64_MAX marks that, and callers
    // must check for it before adding to the time or showing it.
    if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        *seconds = test == IDD_TEST_SHORT ? IDD_SHORT_SECONDS : UINT64_MAX;
        return SUCCESS;
    }
    return NOT_SUPPORTED;
}

// On a SCSI drive a failed query leaves status untouched. run_IDD relies on this when it presets
// the value to "in progress".
eReturnValues get_IDD_Status(tDevice* device, uint8_t* status)
{
    if (device == nullptr || status == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_IDD_Family(device))
    {
        return NOT_SUPPORTED;
    }
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        uint32_t percentRemaining = 0;
        // Only the execution status is wanted; the remaining percentage is dropped.
        return ata_Get_DST_Progress(device, &percentRemaining, status);
    }
    if (device->driveInfo.driveType != SCSI_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    health::commandBuffer page(device, IDD_PAGE_BYTES);
    if (health::calloc_Failed(device, page))
    {
        return MEMORY_FAILURE;
    }
    if (read_IDD_Page(device, page) != SUCCESS)
    {
        // A drive busy with an IDD fails the page read, so this failure can be the answer itself.
        // The FRU must match too, because the same sense codes without it report an ordinary
        // reset. The sense has to be fetched before another command replaces it.
        const health::lastSense sense = health::last_Sense(device);
        if (sense.senseKey == SENSE_KEY_UNIT_ATTENTION && sense.asc == IDD_RUNNING_ASC &&
            sense.ascq == IDD_RUNNING_ASCQ && sense.fru == IDD_RUNNING_FRU)
        {
            *status = IDD_STATUS_IN_PROGRESS;
            return SUCCESS;
        }
        return FAILURE; // nothing the drive sent can be trusted
    }
    // The status byte is used only if the page code and length are right: 8 bytes follow the
    // 4-byte header, 12 in all. The status is its low half, so 87h gives 7.
    if (page[0] == IDD_DIAGNOSTIC_PAGE && health::be16(&page[2]) == IDD_PAGE_LENGTH)
    {
        *status = page[IDD_PAGE_STATUS_BYTE] & IDD_STATUS_MASK;
        return SUCCESS;
    }
    return FAILURE;
}

// The buffer must hold IDD_STATUS_TEXT_BYTES characters; longer text is cut to fit and still
// terminated.
void translate_IDD_Status_To_String(uint8_t status, char* text, bool thisRun)
{
    if (text == nullptr)
    {
        return;
    }
    const char* chosen = nullptr;
    if (status < sizeof(STATUS_TEXTS) / sizeof(STATUS_TEXTS[0]))
    {
        const iddStatusText& entry = STATUS_TEXTS[status];
        // Status 1 reads the same for both kinds of run because it has no earlier text, while
        // status 0 changes its wording when thisRun is false.
        chosen = !thisRun && entry.earlierRun != nullptr ? entry.earlierRun : entry.thisRun;
    }
    else if (status >= FIRST_RESERVED_STATUS && status < IDD_STATUS_IN_PROGRESS)
    {
        chosen = "Reserved Status.";
    }
    else if (status == IDD_STATUS_IN_PROGRESS)
    {
        chosen = "IDD in progress.";
    }
    if (chosen != nullptr)
    {
        snprintf(text, IDD_STATUS_TEXT_BYTES, "%s", chosen);
        return;
    }
    // Reached only by values above IDD_STATUS_IN_PROGRESS, which are shown in hexadecimal.
    snprintf(text, IDD_STATUS_TEXT_BYTES, "Error, unknown status: %Xh.", status);
}
