// PERSISTENT RESERVE IN and OUT on NVMe reservations. SCSI keys are big-endian, NVMe keys
// little-endian: every key and host identifier crosses byte-reversed.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// Top bit of a byte, used in the sense data to point at the start of a field that begins there.
constexpr uint8_t FIELD_BIT = 7;
// The service action fills bits 4:0 of CDB byte 1, so its highest bit is 4.
constexpr uint8_t SERVICE_ACTION_BIT = 4;
constexpr uint8_t BYTE1_RESERVED = 0xE0;
// A two-byte field here, bytes 7 and 8, whereas PERSISTENT RESERVE OUT has a four-byte length in
// bytes 5 to 8.
constexpr size_t PR_IN_ALLOCATION_LENGTH = 7;
constexpr size_t PR_OUT_SCOPE_TYPE = 2;
constexpr size_t PR_OUT_LIST_LENGTH = 5;
constexpr uint8_t SCOPE_SHIFT = 4;
constexpr uint8_t TYPE_MASK = 0x0F;
constexpr uint8_t TYPE_BIT = 3;

// PERSISTENT RESERVE IN service actions.
constexpr uint8_t READ_KEYS = 0;
constexpr uint8_t READ_RESERVATION = 1;
constexpr uint8_t REPORT_CAPABILITIES = 2;
constexpr uint8_t READ_FULL_STATUS = 3;
// PERSISTENT RESERVE OUT service actions.
constexpr uint8_t REGISTER = 0;
constexpr uint8_t RESERVE = 1;
constexpr uint8_t RELEASE = 2;
constexpr uint8_t CLEAR = 3;
constexpr uint8_t PREEMPT = 4;
constexpr uint8_t PREEMPT_AND_ABORT = 5;
constexpr uint8_t REGISTER_AND_IGNORE_EXISTING_KEY = 6;
constexpr uint8_t REGISTER_AND_MOVE = 7;

constexpr uint32_t PR_HEADER_BYTES = 8;
constexpr uint32_t KEY_ENTRY_BYTES = 8;
constexpr uint32_t RESERVATION_DESCRIPTOR_BYTES = 16;
constexpr uint32_t FULL_STATUS_DESCRIPTOR_BYTES = 32;
constexpr uint32_t PR_OUT_LIST_BYTES = 24;
// The registrants a 4096-byte report can hold.
constexpr uint32_t MOST_REGISTRANTS =
    (NVME_RESERVATION_REPORT_BYTES - NVME_RESERVATION_FIRST_ENTRY) / NVME_RESERVATION_ENTRY_BYTES;
// Reported for an RTYPE without a SCSI counterpart. It fits into the four bits of TYPE_MASK, so
// masking leaves it unchanged.
constexpr uint8_t NO_SCSI_TYPE = 0x0F;

// NVMe reservation actions.
constexpr uint8_t NVME_REGISTER = 0;
constexpr uint8_t NVME_UNREGISTER = 1;
constexpr uint8_t NVME_REPLACE = 2;
constexpr uint8_t NVME_ACQUIRE = 0;
constexpr uint8_t NVME_PREEMPT = 1;
constexpr uint8_t NVME_PREEMPT_AND_ABORT = 2;
constexpr uint8_t NVME_RELEASE = 0;
constexpr uint8_t NVME_CLEAR = 1;
// The CPTPL values tell a register command what to do with the persist-through-power-loss state:
// leave it, clear it or set it.
constexpr uint8_t CPTPL_UNCHANGED = 0;
constexpr uint8_t CPTPL_OFF = 2;
constexpr uint8_t CPTPL_ON = 3;
constexpr uint32_t PTPL_ON = 1;

// SCSI TYPE by NVMe RTYPE 0-6.
const uint8_t SCSI_TYPE_OF_RTYPE[7] = {0, 1, 3, 5, 6, 7, 8};
// Lies outside the RTYPE values 0 to 6, so it can mark the SCSI types that NVMe does not have.
constexpr uint8_t NO_RTYPE = 0xFF;
// NVMe RTYPE by SCSI TYPE 0-15.
const uint8_t RTYPE_OF_SCSI_TYPE[16] = {0, 1,        NO_RTYPE, 2,        NO_RTYPE, 3,        4,        5,
                                        6, NO_RTYPE, NO_RTYPE, NO_RTYPE, NO_RTYPE, NO_RTYPE, NO_RTYPE, NO_RTYPE};

// Maps through the table, so RTYPE 3 becomes SCSI type 5. The range check keeps a value from the
// controller, such as 7, from reading past the seven entries.
uint8_t scsi_Type(uint8_t rtype)
{
    return rtype < sizeof(SCSI_TYPE_OF_RTYPE) ? SCSI_TYPE_OF_RTYPE[rtype] : NO_SCSI_TYPE;
}

// Copies count bytes in opposite order: 01 02 03 04 05 06 07 08 becomes 08 07 06 05 04 03 02 01.
// The two ranges must not overlap, because bytes still to be read would already be overwritten.
// The default count fits a reservation key, and the host identifier is copied with it as well.
void reversed(uint8_t* to, const uint8_t* from, size_t count = NVME_RESERVATION_KEY_BYTES)
{
    for (size_t i = 0; i < count; ++i)
    {
        to[i] = from[count - 1 - i];
    }
}

// Sets the sense data and gives the matching return value in one step, so a check can end with a
// single return. cdbField selects whether field counts bytes in the CDB or in the parameter list.
eReturnValues refuse(tDevice* device, scsiIoContext* scsiIoCtx, bool cdbField, uint16_t field, uint8_t bit)
{
    sntl_Invalid_Field(device, scsiIoCtx, cdbField, field, bit);
    return NOT_SUPPORTED;
}

// Looks at the status of the last NVMe command on this device, so it has to be asked before
// another command is sent.
bool reservation_Conflict(const tDevice* device)
{
    return sntl_Last_Status_Is(device, NVME_SCT_GENERIC, NVME_SC_RESERVATION_CONFLICT);
}

// Builds the sense data from the last completion. It must therefore directly follow the command
// that failed, with no other NVMe command in between.
eReturnValues nvme_Failed(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
    return FAILURE;
}

// The reservation status data and the number of registrants in it (never more than it holds).
struct Report
{
    uint8_t* data;
    uint32_t registrants;
};

// Fetches the reservation status data that the key, reservation and full status answers are built
// from. On failure no buffer is left for the caller to free; a failed command has also set the
// sense data.
eReturnValues read_Report(tDevice* device, scsiIoContext* scsiIoCtx, Report* report)
{
    // The controller's data goes straight into this buffer, so it follows the alignment the
    // operating system asks for.
    report->data = static_cast<uint8_t*>(
        safe_calloc_aligned(NVME_RESERVATION_REPORT_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (report->data == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if (nvme_Reservation_Report(device, false, report->data, NVME_RESERVATION_REPORT_BYTES) != SUCCESS)
    {
        safe_Free_aligned(&report->data);
        return nvme_Failed(device, scsiIoCtx);
    }
    const uint32_t regctl = static_cast<uint32_t>(get_Le(&report->data[NVME_RESERVATION_REGCTL], 2));
    // REGCTL is the controller's own count and can exceed what was transferred. The limit keeps
    // registrant() inside the buffer: with a 24-byte header and 24-byte entries, 4096 bytes hold
    // (4096 - 24) / 24 = 169 registrants.
    report->registrants = regctl < MOST_REGISTRANTS ? regctl : MOST_REGISTRANTS;
    return SUCCESS;
}

// Returns a pointer into the report, valid only until its data is freed. The index must be below
// report.registrants; it is not checked here.
const uint8_t* registrant(const Report& report, uint32_t index)
{
    return &report.data[NVME_RESERVATION_FIRST_ENTRY + static_cast<size_t>(index) * NVME_RESERVATION_ENTRY_BYTES];
}

// Writes the 8-byte header shared by the answers built from a report. The generation is
// little-endian in the report and big-endian in SCSI, and additionalLength counts only what
// follows these 8 bytes.
void pr_Header(uint8_t* out, const Report& report, uint32_t additionalLength)
{
    put_Be32(&out[0], get_Le32(&report.data[NVME_RESERVATION_GEN]));
    put_Be32(&out[4], additionalLength);
}

// Builds the answer of one service action into *answer (allocated) and its length.
eReturnValues build_Pr_In(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t action, uint8_t** answer, uint32_t* length)
{
    // Handled before the report is read, because the capabilities come from Identify Namespace and
    // a feature and need no registrant data.
    if (action == REPORT_CAPABILITIES)
    {
        constexpr uint32_t CAPABILITIES_BYTES = 8;
        constexpr uint8_t ATP_C = 0x04;
        constexpr uint8_t PTPL_C = 0x01;
        constexpr uint8_t TMV = 0x80;
        constexpr uint8_t PTPL_A = 0x01;
        // The capabilities may have changed: read them again.
        uint8_t* ns = device->driveInfo.identifyData.nvmeNamespaceIdentify;
        // Reads into the device's own copy of the namespace data, so the refreshed values stay
        // there after this command.
        if (nvme_Identify(device, ns, device->driveInfo.namespaceId, NVME_IDENTIFY_CNS_NAMESPACE) != SUCCESS)
        {
            return nvme_Failed(device, scsiIoCtx);
        }
        nvmeGetFeaturesOptions options = {};
        options.featureIdentifier = NVME_FEATURE_RESERVATION_PERSISTENCE;
        options.featureNamespaceId = device->driveInfo.namespaceId;
        // RESCAP says whether persistence through power loss is possible; this feature says
        // whether it is switched on now. The first feeds PTPL_C in byte 2, the second PTPL_A in
        // byte 3.
        if (nvme_Get_Features(device, &options) != SUCCESS)
        {
            return nvme_Failed(device, scsiIoCtx);
        }
        *answer = static_cast<uint8_t*>(safe_calloc(CAPABILITIES_BYTES, sizeof(uint8_t)));
        if (*answer == nullptr)
        {
            return MEMORY_FAILURE;
        }
        uint8_t* out = *answer;
        const uint8_t rescap = ns[NVME_IDNS_RESCAP];
        // Here the length covers the whole answer, its own field included, unlike the additional
        // length in pr_Header.
        put_Be(&out[0], CAPABILITIES_BYTES, 2);
        out[2] = static_cast<uint8_t>(ATP_C | ((rescap & NVME_RESCAP_PERSIST_THROUGH_POWER_LOSS) ? PTPL_C : 0));
        // TMV declares the type mask in bytes 4 and 5 valid, so those bytes are filled in below.
        out[3] = static_cast<uint8_t>(TMV | ((options.featureValue & PTPL_ON) ? PTPL_A : 0));
        // RESCAP bits 1-6 are the reservation types in RTYPE order.
        const uint8_t typeMasks[6][2] = {{4, 0x02}, {4, 0x08}, {4, 0x20}, {4, 0x40}, {4, 0x80}, {5, 0x01}};
        // Each pair holds a byte offset and a mask. RESCAP bit 3, for example, uses entry 2 and
        // sets 0x20 in byte 4, while bit 6 uses entry 5 and sets 0x01 in byte 5. Bit 0 is left out
        // because it is the persistence flag used above.
        for (uint8_t bit = 1; bit <= 6; ++bit)
        {
            if (rescap & (1u << bit))
            {
                out[typeMasks[bit - 1][0]] |= typeMasks[bit - 1][1];
            }
        }
        *length = CAPABILITIES_BYTES;
        return SUCCESS;
    }
    Report report = {};
    const eReturnValues read = read_Report(device, scsiIoCtx, &report);
    if (read != SUCCESS)
    {
        return read;
    }
    const uint8_t rtype = report.data[NVME_RESERVATION_RTYPE];
    eReturnValues result = SUCCESS;
    switch (action)
    {
    // Two registrants give 8 + 2 * 8 = 24 bytes with an additional length of 16. Without
    // registrants the header with the generation is still returned.
    case READ_KEYS:
        *length = PR_HEADER_BYTES + report.registrants * KEY_ENTRY_BYTES;
        *answer = static_cast<uint8_t*>(safe_calloc(*length, sizeof(uint8_t)));
        if (*answer == nullptr)
        {
            // Leaves through break and not return, so that the report is freed below the switch.
            result = MEMORY_FAILURE;
            break;
        }
        pr_Header(*answer, report, *length - PR_HEADER_BYTES);
        for (uint32_t i = 0; i < report.registrants; ++i)
        {
            reversed(&(*answer)[PR_HEADER_BYTES + i * KEY_ENTRY_BYTES],
                     &registrant(report, i)[NVME_RESERVATION_ENTRY_RKEY]);
        }
        break;
    case READ_RESERVATION:
    {
        const uint8_t* holder = nullptr;
        // Stops at the first registrant whose status has the holder bit set.
        for (uint32_t i = 0; i < report.registrants && holder == nullptr; ++i)
        {
            if (registrant(report, i)[NVME_RESERVATION_ENTRY_RCSTS] & NVME_RCSTS_HOLDS_RESERVATION)
            {
                holder = registrant(report, i);
            }
        }
        *length = PR_HEADER_BYTES + (holder != nullptr ? RESERVATION_DESCRIPTOR_BYTES : 0);
        *answer = static_cast<uint8_t*>(safe_calloc(*length, sizeof(uint8_t)));
        if (*answer == nullptr)
        {
            result = MEMORY_FAILURE;
            break;
        }
        pr_Header(*answer, report, *length - PR_HEADER_BYTES);
        // Without a holder the answer is the bare header with an additional length of 0, which
        // tells the host that there is no reservation.
        if (holder != nullptr)
        {
            // The descriptor starts at byte 8 with the holder's key. Its scope and type byte is 13
            // bytes further on, at 21.
            reversed(&(*answer)[8], &holder[NVME_RESERVATION_ENTRY_RKEY]);
            (*answer)[21] = scsi_Type(rtype) & TYPE_MASK; // scope 0: the logical unit
        }
        break;
    }
    // Only READ_FULL_STATUS arrives here: the caller refuses larger service actions, and the
    // smaller ones are handled above.
    default: // READ FULL STATUS
    {
        constexpr uint8_t ALL_TG_PT = 0x02;
        constexpr uint8_t R_HOLDER = 0x01;
        constexpr uint32_t TRANSPORT_ID_BYTES = 8;
        *length = PR_HEADER_BYTES + report.registrants * FULL_STATUS_DESCRIPTOR_BYTES;
        *answer = static_cast<uint8_t*>(safe_calloc(*length, sizeof(uint8_t)));
        if (*answer == nullptr)
        {
            result = FAILURE;
            break;
        }
        pr_Header(*answer, report, *length - PR_HEADER_BYTES);
        for (uint32_t i = 0; i < report.registrants; ++i)
        {
            const uint8_t* entry = registrant(report, i);
            // Each registrant takes a fixed 32 bytes, so the second one starts at 8 + 32 = 40.
            uint8_t* out = &(*answer)[PR_HEADER_BYTES + i * FULL_STATUS_DESCRIPTOR_BYTES];
            reversed(&out[0], &entry[NVME_RESERVATION_ENTRY_RKEY]);
            out[12] = static_cast<uint8_t>(
                ALL_TG_PT | ((entry[NVME_RESERVATION_ENTRY_RCSTS] & NVME_RCSTS_HOLDS_RESERVATION) ? R_HOLDER : 0));
            out[13] = scsi_Type(rtype) & TYPE_MASK;
            // The NVMe controller id takes the place of the SCSI relative target port. It is a
            // number, so it is converted by value and not with reversed().
            put_Be(&out[18], get_Le(&entry[NVME_RESERVATION_ENTRY_CNTLID], 2), 2);
            // Counts the bytes after this field. They start at offset 24 and hold the reversed
            // host identifier, which brings the descriptor to 24 + 8 = 32 bytes.
            put_Be32(&out[20], TRANSPORT_ID_BYTES);
            reversed(&out[24], &entry[NVME_RESERVATION_ENTRY_HOSTID]);
        }
        break;
    }
    }
    // Each path after a successful read_Report has to come through here, or the aligned buffer is
    // lost.
    safe_Free_aligned(&report.data);
    return result;
}

// REGISTER and REGISTER AND IGNORE EXISTING KEY. NVMe registers a new host, replaces the key of
// a registered one and unregisters; which of them a SCSI request is follows from its keys.
eReturnValues register_Key(tDevice* device, scsiIoContext* scsiIoCtx, const uint8_t* list, bool ignoreExistingKey)
{
    constexpr uint8_t APTPL = 0x01;
    constexpr uint8_t KEY_DATA_BYTES = 16;
    const uint8_t* ns = sntl_Namespace_Data(device);
    const bool aptpl = (list[20] & APTPL) != 0;
    // Persistence asked for on a namespace that lacks it is refused before anything is sent, with
    // the sense data pointing at bit 0 of byte 20.
    if (aptpl && !(ns[NVME_IDNS_RESCAP] & NVME_RESCAP_PERSIST_THROUGH_POWER_LOSS))
    {
        return refuse(device, scsiIoCtx, false, 20, 0);
    }
    if (aptpl && sntl_Set_Namespace_Feature(device, NVME_FEATURE_RESERVATION_PERSISTENCE, PTPL_ON) != SUCCESS)
    {
        return nvme_Failed(device, scsiIoCtx);
    }
    const uint8_t persist = aptpl ? CPTPL_ON : CPTPL_OFF;
    uint8_t data[KEY_DATA_BYTES] = {};
    reversed(&data[0], &list[0]);
    reversed(&data[8], &list[8]);
    // A zero new key means unregister, whatever the current key is. Otherwise a nonzero current
    // key, or ignoring the existing one, means replace; zero as current key and nonzero as new key
    // means a first registration.
    const bool unregister = sntl_All_Zero(&list[8], NVME_RESERVATION_KEY_BYTES);
    const bool registered = !sntl_All_Zero(&list[0], NVME_RESERVATION_KEY_BYTES);
    uint8_t action = NVME_REGISTER;
    if (unregister)
    {
        // A service action key of zero removes the registration.
        action = NVME_UNREGISTER;
        std::memset(&data[8], 0, NVME_RESERVATION_KEY_BYTES);
    }
    else if (ignoreExistingKey || registered)
    {
        action = NVME_REPLACE; // a registered host changes its key
    }
    if (action == NVME_REGISTER)
    {
        std::memset(&data[0], 0, NVME_RESERVATION_KEY_BYTES);
    }
    eReturnValues result = nvme_Reservation_Register(device, persist, ignoreExistingKey, action, data, sizeof(data));
    // With the existing key ignored, the request doesn't tell whether this host is registered, so
    // replace is tried first. A reservation conflict is then taken as "not registered". Other
    // failures are not retried, and the check must come before the second command changes the last
    // status.
    if (result != SUCCESS && ignoreExistingKey && action == NVME_REPLACE && reservation_Conflict(device))
    {
        // Not registered yet: nothing to replace, so a plain registration.
        std::memset(&data[0], 0, NVME_RESERVATION_KEY_BYTES);
        // From here on result and the last completion belong to the second attempt, so a failure
        // is reported with its status.
        result = nvme_Reservation_Register(device, persist, false, NVME_REGISTER, data, sizeof(data));
    }
    if (result != SUCCESS)
    {
        return nvme_Failed(device, scsiIoCtx);
    }
    return SUCCESS;
}
} // namespace

// Checks the CDB, lets build_Pr_In allocate and fill the answer, and copies it out. Failures
// inside build_Pr_In that come from an NVMe command have already set the sense data.
eReturnValues sntl_Translate_Persistent_Reserve_In(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[1] & BYTE1_RESERVED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, BYTE1_RESERVED);
        return NOT_SUPPORTED;
    }
    const uint8_t reserved[] = {2, 3, 4, 5, 6};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    const uint8_t action = cdb[1] & SCSI_SERVICE_ACTION_MASK;
    // Values 4 to 31 are refused here; build_Pr_In relies on this, as its default case treats what
    // is left as READ FULL STATUS.
    if (action > READ_FULL_STATUS)
    {
        return refuse(device, scsiIoCtx, true, 1, SERVICE_ACTION_BIT);
    }
    uint8_t* answer = nullptr;
    uint32_t length = 0;
    const eReturnValues result = build_Pr_In(device, scsiIoCtx, action, &answer, &length);
    if (result == SUCCESS)
    {
        // The NVMe commands behind the answer succeeded, so the sense data is cleared before the
        // copy.
        sntl_Set_No_Sense(device, scsiIoCtx);
        (void)sntl_Copy_To_Data(scsiIoCtx, answer, length, sntl_Get_Be16(&cdb[PR_IN_ALLOCATION_LENGTH]));
    }
    safe_Free(&answer);
    return result;
}

// Checks the CDB, then the parameter list, and only then sends an NVMe command, so a refused
// request leaves the reservation state as it was. REGISTER AND MOVE leaves early because its list
// has a layout of its own.
eReturnValues sntl_Translate_Persistent_Reserve_Out(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[1] & BYTE1_RESERVED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, BYTE1_RESERVED);
        return NOT_SUPPORTED;
    }
    // The upper four bits are the scope. Only 0, the logical unit, is accepted.
    if (cdb[PR_OUT_SCOPE_TYPE] >> SCOPE_SHIFT)
    {
        return refuse(device, scsiIoCtx, true, PR_OUT_SCOPE_TYPE, FIELD_BIT);
    }
    const uint8_t reserved[] = {3, 4};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    const uint32_t listLength = sntl_Get_Be32(&cdb[PR_OUT_LIST_LENGTH]);
    // Checks the length the host states in the CDB; the size of the buffer behind it is checked
    // separately below. A longer list is accepted, but only its first 24 bytes are read.
    if (listLength < PR_OUT_LIST_BYTES)
    {
        return refuse(device, scsiIoCtx, true, PR_OUT_LIST_LENGTH, FIELD_BIT);
    }
    // Only parameter data that is there is read.
    if (scsiIoCtx->dataBuffer == nullptr || scsiIoCtx->dataSize < PR_OUT_LIST_BYTES)
    {
        sntl_Illegal_Request_With_Field(device, scsiIoCtx, ASC_PARAMETER_LIST_LENGTH_ERROR, true, PR_OUT_LIST_LENGTH,
                                        FIELD_BIT);
        return NOT_SUPPORTED;
    }
    const uint8_t* list = scsiIoCtx->dataBuffer;
    const uint8_t action = cdb[1] & SCSI_SERVICE_ACTION_MASK;
    // Must come before the checks of bytes 16 to 23 below, which follow the basic list and would
    // misread the fields of this one.
    if (action == REGISTER_AND_MOVE)
    {
        constexpr uint8_t UNREG_AND_RESERVED = 0xFE;
        if (list[16] != 0)
        {
            sntl_Invalid_Field(device, scsiIoCtx, false, 16, sntl_Highest_Bit(list[16]));
            return NOT_SUPPORTED;
        }
        // Bit 0 passes the 0xFE mask; any other bit in this byte is refused.
        if (list[17] & UNREG_AND_RESERVED)
        {
            sntl_Invalid_Field(device, scsiIoCtx, false, 17, sntl_Highest_Bit(list[17] & UNREG_AND_RESERVED));
            return NOT_SUPPORTED;
        }
        uint8_t data[16] = {};
        reversed(&data[0], &list[0]);
        reversed(&data[8], &list[8]);
        if (nvme_Reservation_Register(device, CPTPL_UNCHANGED, false, NVME_REPLACE, data, sizeof(data)) != SUCCESS)
        {
            return nvme_Failed(device, scsiIoCtx);
        }
        return SUCCESS;
    }
    // Bytes 16-23 of the basic parameter list.
    constexpr uint8_t BYTE20_HIGH = 0xF0;
    constexpr uint8_t SPEC_I_PT = 0x08;
    constexpr uint8_t BYTE20_BIT_1 = 0x02;
    // The four bytes are treated as one field, so a nonzero value in byte 18 is also reported at
    // byte 16, bit 7.
    for (uint16_t field = 16; field <= 19; ++field)
    {
        if (list[field] != 0)
        {
            return refuse(device, scsiIoCtx, false, 16, FIELD_BIT);
        }
    }
    // Byte 20 is checked from the top down, so the sense data names the highest refused bit: 0x0A
    // is reported as bit 3, not bit 1. Together the three checks refuse 0xFA, which lets only bits
    // 2 and 0 through; bit 0 is the APTPL that register_Key reads.
    if (list[20] & BYTE20_HIGH)
    {
        return refuse(device, scsiIoCtx, false, 20, sntl_Highest_Bit(list[20] & BYTE20_HIGH));
    }
    if (list[20] & SPEC_I_PT)
    {
        return refuse(device, scsiIoCtx, false, 20, 3);
    }
    if (list[20] & BYTE20_BIT_1)
    {
        return refuse(device, scsiIoCtx, false, 20, 1);
    }
    if (list[21] != 0)
    {
        sntl_Invalid_Field(device, scsiIoCtx, false, 21, sntl_Highest_Bit(list[21]));
        return NOT_SUPPORTED;
    }
    // Bytes 22 and 23 form one field, reported at its first byte.
    if (list[22] != 0 || list[23] != 0)
    {
        return refuse(device, scsiIoCtx, false, 22, FIELD_BIT);
    }
    // The mask keeps the index within the 16 entries. The result may be NO_RTYPE, which is tested
    // only in the cases that use a type, so registering does not depend on it.
    const uint8_t rtype = RTYPE_OF_SCSI_TYPE[cdb[PR_OUT_SCOPE_TYPE] & TYPE_MASK];
    // Bytes 0 to 7 carry the current key in NVMe order. Bytes 8 to 15 stay zero unless a preempt
    // fills them.
    uint8_t data[16] = {};
    reversed(&data[0], &list[0]);
    eReturnValues sent = SUCCESS;
    switch (action)
    {
    case REGISTER:
    case REGISTER_AND_IGNORE_EXISTING_KEY:
        // Returns directly because register_Key sends its own commands and sets the sense data for
        // its failures.
        return register_Key(device, scsiIoCtx, list, action == REGISTER_AND_IGNORE_EXISTING_KEY);
    case RESERVE:
    case PREEMPT:
    case PREEMPT_AND_ABORT:
        if (rtype == NO_RTYPE)
        {
            return refuse(device, scsiIoCtx, true, PR_OUT_SCOPE_TYPE, TYPE_BIT);
        }
        // Only the preempting actions name another registrant's key. For a plain RESERVE the
        // second half stays zero, whatever the host put there.
        if (action != RESERVE)
        {
            reversed(&data[8], &list[8]);
        }
        sent = nvme_Reservation_Acquire(device, rtype, false,
                                        action == RESERVE   ? NVME_ACQUIRE
                                        : action == PREEMPT ? NVME_PREEMPT
                                                            : NVME_PREEMPT_AND_ABORT,
                                        data, sizeof(data));
        break;
    case RELEASE:
    case CLEAR:
        if (rtype == NO_RTYPE)
        {
            return refuse(device, scsiIoCtx, true, PR_OUT_SCOPE_TYPE, TYPE_BIT);
        }
        // A release carries just the current key, so only the first 8 of the 16 bytes are passed.
        sent = nvme_Reservation_Release(device, rtype, false, action == RELEASE ? NVME_RELEASE : NVME_CLEAR, data,
                                        NVME_RESERVATION_KEY_BYTES);
        break;
    // Service actions 8 to 31 get here, after the parameter list checks, so a bad list is reported
    // ahead of an unknown action.
    default:
        return refuse(device, scsiIoCtx, true, 1, SERVICE_ACTION_BIT);
    }
    // Shared end of the acquire and release cases; the status of the command just sent becomes the
    // sense data.
    if (sent != SUCCESS)
    {
        return nvme_Failed(device, scsiIoCtx);
    }
    return SUCCESS;
}
