// The drive's self-test log in one protocol-neutral record, newest entry first, and the LBA at
// which the newest self-test failed to read.
#include <cstring>
#include <vector>

#include "ata_cmds_log.h"
#include "ata_wrappers.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "logs.h"
#include "nvme_cmds.h"
#include "nvme_logs.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
// Sense data for one ATA status, so that ATA entries carry the same sense fields as SCSI ones.
struct ataSenseRow
{
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
};
// The SAT translation of an ATA self-test status (bits 7:4) for statuses 1 to 8.
const ataSenseRow ataStatusSense[] = {
    {0x0B, 0x40, 0x81}, {0x0B, 0x40, 0x82}, {0x0B, 0x40, 0x83}, {0x04, 0x40, 0x84},
    {0x04, 0x40, 0x85}, {0x04, 0x40, 0x86}, {0x03, 0x40, 0x87}, {0x04, 0x40, 0x88},
};

// Tells unused descriptors from written ones. A count of zero gives true.
bool all_Zero(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (bytes[i] != 0)
        {
            return false;
        }
    }
    return true;
}

// One ATA descriptor (either log) into the next entry.
void add_ATA_Entry(selfTestLog* log, const uint8_t* descriptor, size_t lbaAt, size_t lbaBytes, size_t vendorAt,
                   bool noLba)
{
    // Takes the next slot without a bounds check, so the walks that call this must keep the number
    // of entries within the array.
    selfTestLogEntry& entry = log->entry[log->numberOfEntries++];
    entry.valid = true;
    entry.selfTestCode = descriptor[DST_CODE];
    entry.status = descriptor[DST_STATUS];
    entry.powerOnHours = le_Value(descriptor + DST_HOURS, 2);
    entry.checkpoint = descriptor[DST_CHECKPOINT];
    // The two logs differ in where the LBA is and how wide it is, and each has its own marker for
    // "no address". The caller tests the marker, so the record uses one value, NO_LBA, for both.
    entry.failingLBA = noLba ? NO_LBA : le_Value(descriptor + lbaAt, lbaBytes);
    std::memcpy(entry.vendorSpecific.ataVendorSpecific, descriptor + vendorAt, ATA_DST_VENDOR_BYTES);
    const uint8_t status = static_cast<uint8_t>(entry.status >> STATUS_SHIFT);
    // A test that passed or is still running has no failing address, so whatever the descriptor
    // holds there is replaced.
    if (status == DST_STATUS_PASSED || status == DST_STATUS_IN_PROGRESS)
    {
        entry.failingLBA = NO_LBA;
    }
    else if (status >= 1 && status <= sizeof(ataStatusSense) / sizeof(ataStatusSense[0]))
    {
        // Status 1 is in row 0, hence the subtraction: status 7 reads row 6, which gives 0x03,
        // 0x40, 0x87. Statuses outside the table leave the sense fields untouched.
        const ataSenseRow& row = ataStatusSense[status - 1];
        entry.statusInfo.sense.senseKey = row.senseKey;
        entry.statusInfo.sense.asc = row.asc;
        entry.statusInfo.sense.ascq = row.ascq;
    }
}

// The ring of the extended log: from the index backwards, wrapping to the last descriptor of
// the last page. An index outside the log reads as no entry.
void walk_Extended_Log(selfTestLog* log, const std::vector<uint8_t>& data, uint32_t pages)
{
    const uint32_t descriptors = pages * EXT_DST_DESCRIPTORS_PER_PAGE;
    // The index counts from 1 across all pages, and 0 means that no test has been logged. It comes
    // from the drive, so it is checked against the number of descriptors read before it is used as
    // a position.
    const uint32_t index = static_cast<uint32_t>(le_Value(&data[EXT_DST_INDEX], 2));
    if (index == 0 || index > descriptors)
    {
        return;
    }
    uint32_t k = index;
    // A do loop is needed because k equals index at the start as well as at the end of a full
    // turn. Index 2 visits 2, 1, then the last descriptor, and goes down to 3.
    do
    {
        // Turns the 1-based number into a page and a slot. The descriptor just after a full first
        // page has k - 1 equal to the number per page, so it falls on page 1, slot 0, and the page
        // header is skipped again.
        const uint32_t page = (k - 1) / EXT_DST_DESCRIPTORS_PER_PAGE;
        const size_t at = static_cast<size_t>(page) * ATA_LOG_PAGE_BYTES + EXT_DST_FIRST_DESCRIPTOR +
                          EXT_DST_DESCRIPTOR_BYTES * ((k - 1) % EXT_DST_DESCRIPTORS_PER_PAGE);
        const uint8_t* descriptor = &data[at];
        // A blank descriptor is passed over and does not end the walk, so older entries behind it
        // are still found.
        if (!all_Zero(descriptor, EXT_DST_DESCRIPTOR_BYTES))
        {
            const bool noLba = le_Value(descriptor + EXT_DST_LBA, EXT_DST_LBA_BYTES) == EXT_DST_NO_LBA;
            add_ATA_Entry(log, descriptor, EXT_DST_LBA, EXT_DST_LBA_BYTES, EXT_DST_VENDOR, noLba);
        }
        k = k > 1 ? k - 1 : descriptors;
    } while (k != index && log->numberOfEntries < MAX_DST_ENTRIES);
}

// Same backward walk for the one-page SMART log, with a one-byte index. Counting the descriptors
// taken limits the walk to one turn of the ring.
void walk_SMART_Log(selfTestLog* log, const uint8_t* data)
{
    const uint32_t index = data[DST_INDEX];
    if (index == 0 || index > DST_DESCRIPTORS)
    {
        return;
    }
    uint32_t k = index;
    for (uint32_t taken = 0; taken < DST_DESCRIPTORS; ++taken)
    {
        const uint8_t* descriptor = data + DST_FIRST_DESCRIPTOR + DST_DESCRIPTOR_BYTES * (k - 1);
        if (!all_Zero(descriptor, DST_DESCRIPTOR_BYTES))
        {
            // Either of two values marks a missing address here, and both become NO_LBA in the
            // record.
            const uint64_t lba = le_Value(descriptor + DST_LBA, DST_LBA_BYTES);
            add_ATA_Entry(log, descriptor, DST_LBA, DST_LBA_BYTES, DST_VENDOR,
                          lba == DST_NO_LBA_28 || lba == DST_NO_LBA_32);
        }
        k = k > 1 ? k - 1 : DST_DESCRIPTORS;
    }
}
} // namespace

// Prefers the extended log, whose LBA field is wider, and turns to the SMART log when the extended
// one has no size to report. Entries are added after those already counted in the record, so a
// caller wanting a fresh log passes a cleared one.
eReturnValues get_ATA_DST_Log_Entries(tDevice* device, selfTestLog* entries)
{
    if (device == nullptr || entries == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint32_t bytes = 0;
    if (get_ATA_Log_Size(device, ATA_LOG_EXT_SMART_SELF_TEST, &bytes, true, false) == SUCCESS)
    {
        // The whole log is read, because the newest entry can be on any page and the walk may wrap
        // from the first page to the last.
        std::vector<uint8_t> data(bytes);
        const eReturnValues read = get_ATA_Log(device, ATA_LOG_EXT_SMART_SELF_TEST, nullptr, nullptr, true, false, true,
                                               data.data(), bytes, nullptr, 0, 0);
        if (read == MEMORY_FAILURE)
        {
            return read;
        }
        if (read == SUCCESS)
        {
            entries->logType = DST_LOG_TYPE_ATA;
            walk_Extended_Log(entries, data, bytes / ATA_LOG_PAGE_BYTES);
            return SUCCESS;
        }
        // Once the extended log has reported a size, a failed read ends here; the SMART log is not
        // tried in its place.
        return NOT_SUPPORTED;
    }
    // The SMART self-test log comes with the self-test (ACS): a drive that runs self-tests without
    // claiming error logging (QEMU's) is asked for it even when no directory gives its size.
    const bool errorLogging = is_SMART_Error_Logging_Supported(device);
    if (is_SMART_Enabled(device) &&
        ((errorLogging && get_ATA_Log_Size(device, ATA_LOG_SMART_SELF_TEST, &bytes, false, true) == SUCCESS) ||
         (!errorLogging && is_Self_Test_Supported(device))))
    {
        commandBuffer data(device, ATA_LOG_PAGE_BYTES);
        if (!data.ok())
        {
            return MEMORY_FAILURE;
        }
        if (ata_SMART_Read_Log(device, ATA_LOG_SMART_SELF_TEST, data.get(), ATA_LOG_PAGE_BYTES) == SUCCESS)
        {
            entries->logType = DST_LOG_TYPE_ATA;
            walk_SMART_Log(entries, data.get());
            return SUCCESS;
        }
    }
    return NOT_SUPPORTED;
}

// Reads the self-test results page and converts its parameters in the order they are stored, with
// no ring index to follow. A page that can't be read is reported as not supported.
eReturnValues get_SCSI_DST_Log_Entries(tDevice* device, selfTestLog* entries)
{
    if (device == nullptr || entries == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer page(device, SELF_TEST_RESULTS_LOG_BYTES);
    if (!page.ok())
    {
        return MEMORY_FAILURE;
    }
    if (scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LOG_PAGE_SELF_TEST_RESULTS, 0,
                           SELF_TEST_FIRST_PARAMETER, page.get(), SELF_TEST_RESULTS_LOG_BYTES) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    entries->logType = DST_LOG_TYPE_SCSI;
    entries->numberOfEntries = 0;
    // The length field leaves out the page header, so that is added. The sum comes from the device
    // and is cut to the buffer size, which keeps the loop from reading past the end.
    size_t end = be_Value(page.get() + LOG_PAGE_LENGTH, 2) + LOG_PAGE_HEADER_BYTES;
    if (end > SELF_TEST_RESULTS_LOG_BYTES)
    {
        end = SELF_TEST_RESULTS_LOG_BYTES;
    }
    // Only whole parameters inside the page and the buffer are read.
    for (size_t at = LOG_PAGE_HEADER_BYTES;
         at + SELF_TEST_PARAMETER_BYTES <= end && entries->numberOfEntries < MAX_DST_ENTRIES;
         at += SELF_TEST_PARAMETER_BYTES)
    {
        const uint8_t* parameter = page.get() + at;
        // The parameter header is left out of the test, since an unused parameter can still have
        // its code and length filled in.
        if (all_Zero(parameter + STR_CODE_AND_RESULTS, SELF_TEST_PARAMETER_BYTES - STR_CODE_AND_RESULTS))
        {
            continue;
        }
        selfTestLogEntry& entry = entries->entry[entries->numberOfEntries++];
        entry.valid = true;
        // The result is in the low bits here but in the high bits of an ATA status. Shifting it up
        // lets later code use the same test for every drive type: a result of 7 is stored as 0x70.
        entry.status = static_cast<uint8_t>((parameter[STR_CODE_AND_RESULTS] & NIBBLE) << STATUS_SHIFT);
        entry.selfTestCode = static_cast<uint8_t>(parameter[STR_CODE_AND_RESULTS] >> 5);
        entry.checkpoint = parameter[STR_NUMBER];
        entry.powerOnHours = be_Value(parameter + STR_HOURS, 2);
        entry.failingLBA = be_Value(parameter + STR_LBA, 8);
        entry.statusInfo.sense.senseKey = parameter[STR_SENSE_KEY] & NIBBLE;
        entry.statusInfo.sense.asc = parameter[STR_ASC];
        entry.statusInfo.sense.ascq = parameter[STR_ASCQ];
        entry.vendorSpecific.scsiVendorSpecific = parameter[STR_VENDOR];
    }
    return SUCCESS;
}

// Converts the NVMe self-test log. Unlike the other two sources, its results carry a set of valid
// bits, and optional fields are copied only when their bit is set. A failed read returns FAILURE,
// not NOT_SUPPORTED.
eReturnValues get_NVMe_DST_Log_Entries(tDevice* device, selfTestLog* entries)
{
    if (device == nullptr || entries == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_Self_Test_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    commandBuffer log(device, NVME_SELF_TEST_LOG_BYTES);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    nvmeGetLogPageOptions options = {};
    // The log is requested for all namespaces, so each entry has to say for itself which namespace
    // it is about, where that is known.
    options.nsid = NVME_ALL_NAMESPACES;
    options.dataPointer = log.get();
    options.dataLength = NVME_SELF_TEST_LOG_BYTES;
    options.logIdentifier = NVME_LOG_DEV_SELF_TEST_ID;
    if (nvme_Get_Log_Page(device, &options) != SUCCESS)
    {
        return FAILURE;
    }
    entries->logType = DST_LOG_TYPE_NVME;
    entries->numberOfEntries = 0;
    for (uint32_t n = 0; n < NVME_DST_RESULTS && entries->numberOfEntries < MAX_DST_ENTRIES; ++n)
    {
        const uint8_t* result = log.get() + NVME_DST_FIRST_RESULT + NVME_DST_RESULT_BYTES * n;
        // Unused results are recognised by being blank or by a reserved result value, and are
        // skipped without taking a slot.
        if (all_Zero(result, NVME_DST_RESULT_BYTES) || (result[NDR_STATUS] & NIBBLE) == NVME_DST_ENTRY_UNUSED)
        {
            continue;
        }
        selfTestLogEntry& entry = entries->entry[entries->numberOfEntries++];
        const uint8_t valid = result[NDR_VALID];
        entry.valid = true;
        // The result byte has the test code in its high half and the result in its low half, so
        // the two are swapped into the layout used for ATA: 0x17 gives code 1 and status 0x70.
        entry.selfTestCode = static_cast<uint8_t>(result[NDR_STATUS] >> STATUS_SHIFT);
        entry.status = static_cast<uint8_t>((result[NDR_STATUS] & NIBBLE) << STATUS_SHIFT);
        entry.checkpoint = result[NDR_SEGMENT];
        entry.powerOnHours = le_Value(result + NDR_HOURS, 8);
        entry.namespaceValid = (valid & NDR_NSID_VALID) != 0;
        if (entry.namespaceValid)
        {
            entry.namespaceIdentifier = static_cast<uint32_t>(le_Value(result + NDR_NAMESPACE, 4));
        }
        // Without the valid bit the bytes are not an address, and NO_LBA keeps them from being
        // taken for a repair target.
        entry.failingLBA = (valid & NDR_LBA_VALID) != 0 ? le_Value(result + NDR_LBA, 8) : NO_LBA;
        entry.statusInfo.nvme.statusCodeTypeValid = (valid & NDR_SCT_VALID) != 0;
        if (entry.statusInfo.nvme.statusCodeTypeValid)
        {
            entry.statusInfo.nvme.statusCodeType = result[NDR_STATUS_CODE_TYPE];
        }
        entry.statusInfo.nvme.statusCodeValid = (valid & NDR_SC_VALID) != 0;
        if (entry.statusInfo.nvme.statusCodeValid)
        {
            entry.statusInfo.nvme.statusCode = result[NDR_STATUS_CODE];
        }
        entry.vendorSpecific.nvmeVendorSpecific = static_cast<uint16_t>(le_Value(result + NDR_VENDOR, 2));
    }
    return SUCCESS;
}

// Picks the reader by drive type. The record that comes back has the same layout for each, with
// logType telling which of the protocol-specific parts apply.
eReturnValues get_DST_Log_Entries(tDevice* device, selfTestLog* entries)
{
    if (device == nullptr || entries == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return get_ATA_DST_Log_Entries(device, entries);
    case SCSI_DRIVE:
        return get_SCSI_DST_Log_Entries(device, entries);
    case NVME_DRIVE:
        return get_NVMe_DST_Log_Entries(device, entries);
    default:
        return NOT_SUPPORTED;
    }
}

// Gives the repair loop its next target. True means that the newest test ended in a read failure
// at a usable address. Once the pointers have been checked, a false result leaves NO_LBA in the
// output. Older entries are not consulted, because they may name sectors that have since been
// repaired.
bool get_Error_LBA_From_DST_Log(tDevice* device, uint64_t* lba)
{
    if (device == nullptr || lba == nullptr)
    {
        return false;
    }
    *lba = NO_LBA;
    selfTestLog log;
    // Clearing is needed, not just tidy: the ATA walks append at numberOfEntries and would start
    // from a random slot otherwise.
    std::memset(&log, 0, sizeof(log));
    if (get_DST_Log_Entries(device, &log) != SUCCESS || log.numberOfEntries == 0 || !log.entry[0].valid ||
        (log.entry[0].status >> STATUS_SHIFT) != DST_STATUS_READ_FAILURE)
    {
        return false;
    }
    // A failure without an address, or one past the drive's end, names nothing to repair.
    const uint64_t failing = log.entry[0].failingLBA;
    // A maximum of zero is taken as unknown and turns the range check off. The maximum is itself a
    // valid address, so an LBA equal to it is accepted.
    const uint64_t maxLba = device->driveInfo.maxLba;
    if (failing == NO_LBA || (maxLba != 0 && failing > maxLba))
    {
        return false;
    }
    *lba = failing;
    return true;
}
