// The device-facing session steps: send and wait, open, authenticate, Get, GetACL, MSID, end.
#include "tcg_base_operations.h"

#include <cstring>

#include "cmds.h"
#include "decode_TCG.h"
#include "memory_safety.h"
#include "sleep.h"
#include "standardOperations_TCG.h"
#include "string_utils.h"
#include "tcg_calls.h"
#include "tcg_internal.h"
#include "tcg_uids.h"

namespace
{
// Runs the steps of a TCG session against a device, from opening and authenticating through
// reading tables, access lists and the MSID to ending it. Each step encodes a request, sends it to
// the record's ComID and waits for the answer in the same buffer, which is private in exchange and
// the caller's in exchange_In. The record is the shared state: perform_Open_Session chooses its
// ComID and so must come first, and a sessionNumber of 0 means that no session is open. A poll
// that times out also sets it to 0, after which a new open is needed.
constexpr uint8_t HOST_SESSION_ID = 1;
// Counts only the delays; time spent in the receives comes on top of TCG_POLL_LIMIT_MS.
constexpr uint32_t POLL_ROUNDS = TCG_POLL_LIMIT_MS / TCG_POLL_INTERVAL_MS;

// The PIN column of C_PIN, named by text or by number (startColumn 3 to endColumn 3).
constexpr uint8_t MSID_CELLS_NAMED[] = {0xF2, 0xAB, 's', 't', 'a', 'r',  't',  'C',  'o', 'l', 'u', 'm',
                                        'n',  0xA3, 'P', 'I', 'N', 0xF3, 0xF2, 0xA9, 'e', 'n', 'd', 'C',
                                        'o',  'l',  'u', 'm', 'n', 0xA3, 'P',  'I',  'N', 0xF3};
constexpr uint8_t MSID_CELLS_NUMBERED[] = {0xF2, 0x03, 0x03, 0xF3, 0xF2, 0x04, 0x03, 0xF3};
constexpr uint8_t PIN_COLUMN = 3;

// For the steps that touch the record before tcg_With_Buffer would check it.
bool null_Step(const tDevice* device, const tcgDeviceRecord* record)
{
    return device == nullptr || record == nullptr;
}

// Sends the whole TCG_BUFFER_BYTES however short the request is, so `buffer` must be at least that
// large.
eReturnValues send_Request(tDevice* device, const tcgDeviceRecord* record, uint8_t* buffer)
{
    return security_Send(device, SECURITY_PROTOCOL_TCG_1, record->comId, buffer, TCG_BUFFER_BYTES);
}

// Receives in 25 ms steps until the drive has no outstanding data: SUCCESS with the answer in the
// buffer, FAILURE when a receive or its ComPacket header fails (the buffer is then zeroed or holds
// what came), COMMAND_TIMEOUT after the limit.
eReturnValues wait_For_Answer(tDevice* device, const tcgDeviceRecord* record, uint8_t protocol, uint8_t* buffer,
                              uint32_t length)
{
    for (uint32_t round = 0; round < POLL_ROUNDS; ++round)
    {
        // Clears the request or the previous round's answer, so a short answer is not followed by
        // old bytes.
        memset(buffer, 0, length);
        delay_Milliseconds(TCG_POLL_INTERVAL_MS);
        if (security_Receive(device, protocol, record->comId, buffer, length) != SUCCESS)
        {
            return FAILURE;
        }
        uint32_t at = 0, outstanding = 0, minimum = 0, comLength = 0;
        uint16_t comId = 0, extension = 0;
        if (decode_Com_Packet(&comId, &extension, &outstanding, &minimum, &comLength, buffer, &at, length) != SUCCESS)
        {
            return FAILURE;
        }
        if (outstanding == 0)
        {
            return SUCCESS;
        }
    }
    return COMMAND_TIMEOUT;
}

// The drive never answered: the host gives the session up and tells the drive so (without
// waiting again for a drive that is not answering).
void abandon_Session(tDevice* device, tcgDeviceRecord* record)
{
    if (record->sessionNumber == 0)
    {
        return;
    }
    uint8_t* request = tcg_Alloc_Buffer(device);
    if (request != nullptr && encode_End_Session(record, request, TCG_BUFFER_BYTES) == SUCCESS)
    {
        // The outcome is ignored, since the session is given up either way.
        send_Request(device, record, request);
    }
    tcg_Free_Buffer(&request);
    // Cleared only now, because the end request above carries the session number.
    record->sessionNumber = 0;
}

// Builds a request in a buffer of its own with `encode`, sends it and polls on the same buffer;
// `judge` then reads the answer when the poll succeeded.
template <typename Encode, typename Judge>
eReturnValues exchange(tDevice* device, tcgDeviceRecord* record, Encode encode, Judge judge)
{
    return tcg_With_Buffer(device, record, [&](uint8_t* buffer) {
        if (encode(buffer) != SUCCESS || send_Request(device, record, buffer) != SUCCESS)
        {
            return FAILURE;
        }
        const eReturnValues result =
            poll_For_TCG_Command_Completion(device, record, SECURITY_PROTOCOL_TCG_1, buffer, TCG_BUFFER_BYTES);
        // `judge` sees only answers whose method status was 0; other outcomes, such as
        // COMMAND_TIMEOUT, go back unchanged.
        return result == SUCCESS ? judge(buffer) : result;
    });
}

// GetACL and Get: the request and then the answer in the caller's buffer.
template <typename Encode>
eReturnValues exchange_In(tDevice* device, tcgDeviceRecord* record, uint8_t* buffer, uint32_t length, Encode encode)
{
    // The send and the poll below use TCG_BUFFER_BYTES whatever `length` says, so a smaller buffer
    // would be overrun.
    if (null_Step(device, record) || buffer == nullptr || length < TCG_BUFFER_BYTES)
    {
        return BAD_PARAMETER;
    }
    memset(buffer, 0, length);
    if (encode(buffer) != SUCCESS || send_Request(device, record, buffer) != SUCCESS)
    {
        return FAILURE;
    }
    return poll_For_TCG_Command_Completion(device, record, SECURITY_PROTOCOL_TCG_1, buffer, TCG_BUFFER_BYTES);
}

// F0h F0h (a third F0h with named columns), F2h, the PIN column's name, its byte-string value.
eReturnValues read_Msid(const tcgDeviceRecord* record, const uint8_t* buffer, char* msid)
{
    tcgPayload payload;
    if (!tcg_Open_Payload(buffer, TCG_BUFFER_BYTES, payload) || !tcg_Take_Token(payload, TCG_TOKEN_START_LIST) ||
        !tcg_Take_Token(payload, TCG_TOKEN_START_LIST))
    {
        return FAILURE;
    }
    if (!tcg_Names_Are_Numbers(record))
    {
        // The result is ignored, so an answer with named columns passes with two lists or three.
        tcg_Take_Token(payload, TCG_TOKEN_START_LIST);
    }
    tcgAtom name;
    if (!tcg_Take_Token(payload, TCG_TOKEN_START_NAME) || !tcg_Take_Atom(payload, name))
    {
        return FAILURE;
    }
    uint64_t number = 0;
    // Either form of the name is accepted whatever the record's naming style. The length test
    // keeps memcmp inside the atom, and only the first three bytes are compared.
    const bool pinName = (tcg_Atom_Uint(name, 1, number) && number == PIN_COLUMN) ||
                         (name.byteFlag && name.length >= 3 && memcmp(name.data, "PIN", 3) == 0);
    tcg_Release_Atom(name);
    tcgAtom value;
    if (!pinName || !tcg_Take_Atom(payload, value))
    {
        return FAILURE;
    }
    eReturnValues result = FAILURE;
    if (value.byteFlag)
    {
        // `msid` needs room for TCG_MAX_CREDENTIAL bytes and the terminator; a longer value is
        // cut.
        const uint32_t copied = value.length < TCG_MAX_CREDENTIAL ? value.length : TCG_MAX_CREDENTIAL;
        if (copied > 0)
        {
            memcpy(msid, value.data, copied);
        }
        msid[copied] = '\0';
        result = SUCCESS;
    }
    tcg_Release_Atom(value);
    return result;
}

// The drive's answer to an end of session is its own end-of-session token.
eReturnValues read_End_Of_Session(const uint8_t* buffer, uint32_t length)
{
    tcgPayload payload;
    if (!tcg_Open_Payload(buffer, length, payload))
    {
        return FAILURE;
    }
    return tcg_Take_Token(payload, TCG_TOKEN_END_OF_SESSION) ? SUCCESS : FAILURE;
}
} // namespace

eReturnValues poll_For_TCG_Command_Completion(tDevice* device, tcgDeviceRecord* record, uint8_t securityProtocol,
                                              uint8_t* buffer, uint32_t length)
{
    // Buffer and length come together or not at all: null with 0 asks for a private buffer, while
    // null with 512 or a buffer with 0 is refused.
    if (null_Step(device, record) || (buffer == nullptr) != (length == 0))
    {
        return BAD_PARAMETER;
    }
    uint8_t* own = nullptr;
    if (buffer == nullptr)
    {
        // With a private buffer the answer is lost and the caller learns only the result.
        own = tcg_Alloc_Buffer(device);
        if (own == nullptr)
        {
            return MEMORY_FAILURE;
        }
        buffer = own;
        length = TCG_BUFFER_BYTES;
    }
    eReturnValues result = wait_For_Answer(device, record, securityProtocol, buffer, length);
    if (result == COMMAND_TIMEOUT)
    {
        // Only a timeout gives the session up; after a failed receive or a bad status the session
        // number stays for perform_End_Session.
        abandon_Session(device, record);
    }
    else if (result == SUCCESS)
    {
        // Starts nonzero, so success needs a 0 that check_Status itself wrote.
        uint8_t status = 0xFF, value1 = 0, value2 = 0;
        result = check_Status(&status, &value1, &value2, buffer, length) == SUCCESS && status == 0 ? SUCCESS : FAILURE;
    }
    tcg_Free_Buffer(&own);
    return result;
}

eReturnValues perform_Open_Session(tDevice* device, tcgDeviceRecord* record, const uint8_t* spUid)
{
    if (null_Step(device, record))
    {
        return BAD_PARAMETER;
    }
    // Without an SSC, a session is possible only over the ComID of the reported vendorC002 data.
    if (record->sscKind > TCG_SSC_PYRITE || (record->sscKind == TCG_SSC_NONE && !record->vendorC002Reported))
    {
        return NOT_SUPPORTED;
    }
    record->comId = record->sscKind == TCG_SSC_NONE ? record->vendorC002.comId : record->ssc.baseComId;
    // Reset before encoding, since requests carry the record's session number; a failed open then
    // leaves no old number behind.
    record->sessionNumber = 0;
    return exchange(
        device, record,
        [&](uint8_t* buffer) {
            return encode_Start_Session(record, HOST_SESSION_ID, spUid, true, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                        nullptr, 0, 0, 0, 0, nullptr, 0, buffer, TCG_BUFFER_BYTES);
        },
        [&](const uint8_t* buffer) {
            // All separate outputs are null, which leaves the record as the only destination for
            // what the drive returned.
            return decode_Sync_Session(record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, buffer, TCG_BUFFER_BYTES);
        });
}

eReturnValues perform_Authenticate(tDevice* device, tcgDeviceRecord* record, const uint8_t* authorityUid,
                                   const char* credential)
{
    // The credential is taken as text: it ends at its first zero byte, or at TCG_BUFFER_BYTES.
    const uint32_t length = static_cast<uint32_t>(safe_strnlen(credential, TCG_BUFFER_BYTES));
    return exchange(
        device, record,
        [&](uint8_t* buffer) {
            return encode_Authenticate(record, authorityUid, reinterpret_cast<const uint8_t*>(credential), length,
                                       buffer, TCG_BUFFER_BYTES);
        },
        [](const uint8_t* buffer) {
            // A drive can complete the method with status 0 and still answer that the credential
            // was wrong, so the flag is tested besides the decode.
            bool authenticated = false;
            return decode_Authenticate_Response(&authenticated, buffer, TCG_BUFFER_BYTES) == SUCCESS && authenticated
                       ? SUCCESS
                       : FAILURE;
        });
}

eReturnValues perform_Get_ACL(tDevice* device, tcgDeviceRecord* record, const uint8_t* invokingId,
                              const uint8_t* methodId, uint8_t* buffer, uint32_t length)
{
    return exchange_In(device, record, buffer, length, [&](uint8_t* request) {
        return encode_Get_ACL(record, invokingId, methodId, request, TCG_BUFFER_BYTES);
    });
}

eReturnValues perform_Get_Table(tDevice* device, tcgDeviceRecord* record, const uint8_t* invokingUid, uint8_t* buffer,
                                uint32_t length)
{
    return exchange_In(device, record, buffer, length, [&](uint8_t* request) {
        // No cells are named, so the request does not narrow the answer to one column as
        // perform_Get_MSID does.
        return encode_Get(record, invokingUid, nullptr, 0, request, TCG_BUFFER_BYTES);
    });
}

eReturnValues perform_Get_MSID(tDevice* device, tcgDeviceRecord* record, char* msid)
{
    // Checked here because exchange looks only at the device and the record.
    if (msid == nullptr)
    {
        return BAD_PARAMETER;
    }
    return exchange(
        device, record,
        [&](uint8_t* buffer) {
            // Read inside the encoder, which runs only after tcg_With_Buffer has refused a null
            // record.
            const bool numbers = tcg_Names_Are_Numbers(record);
            return encode_Get(record, TCG_UID_C_PIN_MSID, numbers ? MSID_CELLS_NUMBERED : MSID_CELLS_NAMED,
                              numbers ? sizeof(MSID_CELLS_NUMBERED) : sizeof(MSID_CELLS_NAMED), buffer,
                              TCG_BUFFER_BYTES);
        },
        [&](const uint8_t* buffer) { return read_Msid(record, buffer, msid); });
}

eReturnValues perform_End_Session(tDevice* device, tcgDeviceRecord* record)
{
    if (null_Step(device, record))
    {
        return BAD_PARAMETER;
    }
    if (record->sessionNumber == 0)
    {
        return SUCCESS; // nothing open
    }
    const eReturnValues result = tcg_With_Buffer(device, record, [&](uint8_t* buffer) {
        if (encode_End_Session(record, buffer, TCG_BUFFER_BYTES) != SUCCESS ||
            send_Request(device, record, buffer) != SUCCESS)
        {
            return FAILURE;
        }
        // Waits directly instead of through poll_For_TCG_Command_Completion: the answer is a bare
        // end-of-session token with no method status to check, and a timeout must not send a
        // second end request through abandon_Session.
        const eReturnValues answered =
            wait_For_Answer(device, record, SECURITY_PROTOCOL_TCG_1, buffer, TCG_BUFFER_BYTES);
        return answered == SUCCESS ? read_End_Of_Session(buffer, TCG_BUFFER_BYTES) : answered;
    });
    // Cleared whatever the outcome, and after the encoder has used it, so a failed end is not
    // tried again on the next call.
    record->sessionNumber = 0;
    return result;
}
