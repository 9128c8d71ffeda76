// REPORT LUNS: the active namespaces as logical units, sized by the entries actually found.
#include "sntl/sntl_internal.h"

#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_identify.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
constexpr size_t SELECT_REPORT = 2;
constexpr size_t REPORT_LUNS_ALLOCATION_LENGTH = 6;
constexpr uint8_t SELECT_ALL_LOGICAL_UNITS = 0x00;
constexpr uint8_t SELECT_WELL_KNOWN = 0x01;
constexpr uint8_t SELECT_ALL_ACCESSIBLE = 0x02;
constexpr uint8_t SELECT_ADMINISTRATIVE = 0x10;
constexpr uint8_t SELECT_ADMINISTRATIVE_SUBSIDIARIES = 0x11;
constexpr uint8_t SELECT_SUBSIDIARIES = 0x12;
// The header holds the four-byte list length, and its other four bytes stay zero.
constexpr uint32_t LUN_LIST_HEADER_BYTES = 8;
constexpr uint32_t LUN_ENTRY_BYTES = 8;
constexpr uint32_t MOST_NAMESPACES = NVME_ACTIVE_NAMESPACE_LIST_ENTRIES;
// A device opened on this namespace id counts as the administrative logical unit when the
// subsidiaries are asked for.
constexpr uint32_t ADMINISTRATIVE_NAMESPACE = 1;

// Namespace ids of the active namespace list into `list` (zeroed, header included); returns the
// number of entries, or -1 when the list could not be read.
int active_Namespaces(tDevice* device, uint8_t* list)
{
    // Zero-filled local list with room for the largest active namespace list, so that the entries
    // in the caller's buffer are written only once the read has succeeded.
    uint32_t ids[NVME_ACTIVE_NAMESPACE_LIST_ENTRIES] = {};
    uint32_t count = 0;
    if (nvme_Get_Active_Namespace_List(device, ids, &count) != SUCCESS)
    {
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        put_Be32(&list[LUN_LIST_HEADER_BYTES + static_cast<size_t>(i) * LUN_ENTRY_BYTES + 4], ids[i]);
    }
    return static_cast<int>(count);
}
} // namespace

// Decides from the select report code whether namespaces belong in the answer, builds the list in
// a buffer of its own, and copies out only the part in use.
eReturnValues sntl_Translate_SCSI_Report_Luns_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    const uint8_t reserved[] = {1, 3, 4, 5, 10};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    const uint8_t select = cdb[SELECT_REPORT];
    const bool administrative = device->driveInfo.namespaceId == ADMINISTRATIVE_NAMESPACE;
    bool withNamespaces = false;
    switch (select)
    {
    case SELECT_ALL_LOGICAL_UNITS:
    case SELECT_ALL_ACCESSIBLE:
        withNamespaces = true;
        break;
    case SELECT_ADMINISTRATIVE_SUBSIDIARIES:
        // From another namespace the answer is an empty list, not an error.
        withNamespaces = administrative;
        break;
    // These codes are valid but have no matching logical units here, so the host gets the 8-byte
    // header with a list length of 0.
    case SELECT_WELL_KNOWN:
    case SELECT_ADMINISTRATIVE:
    case SELECT_SUBSIDIARIES:
        break;
    default:
        sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_ILLEGAL_REQUEST, ASC_LOGICAL_UNIT_NOT_SUPPORTED, 0);
        return NOT_SUPPORTED;
    }
    if (scsiIoCtx->dataBuffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // Sized for the longest list before the number of namespaces is known. With 1024 entries that
    // is 8 + 1024 * 8 = 8200 bytes; without namespaces the header alone is allocated.
    const uint32_t largest = LUN_LIST_HEADER_BYTES + (withNamespaces ? MOST_NAMESPACES * LUN_ENTRY_BYTES : 0);
    uint8_t* list = static_cast<uint8_t*>(safe_calloc(largest, sizeof(uint8_t)));
    if (list == nullptr)
    {
        return MEMORY_FAILURE;
    }
    uint32_t entries = 0;
    if (withNamespaces)
    {
        const int found = active_Namespaces(device, list);
        // Zero found is a valid answer and gives an empty list; only -1 leads to the single
        // fallback entry.
        if (found >= 0)
        {
            entries = static_cast<uint32_t>(found);
        }
        else
        {
            // Without the list, the device's own namespace is the one logical unit.
            const uint32_t nsid = device->driveInfo.namespaceId;
            list[LUN_LIST_HEADER_BYTES + 7] = static_cast<uint8_t>(nsid == 0 ? 0 : nsid - 1);
            entries = 1;
        }
        // The list's answer is not this command's outcome.
        sntl_Set_No_Sense(device, scsiIoCtx);
    }
    // The list length leaves out the header: three entries give 24 here, while 32 bytes are handed
    // to the copy.
    put_Be32(&list[0], entries * LUN_ENTRY_BYTES);
    (void)sntl_Copy_To_Data(scsiIoCtx, list, LUN_LIST_HEADER_BYTES + entries * LUN_ENTRY_BYTES,
                            sntl_Get_Be32(&cdb[REPORT_LUNS_ALLOCATION_LENGTH]));
    safe_Free(&list);
    return SUCCESS;
}
