// The StartTrustedSession encoder.
#include "standardOperations_TCG.h"

#include "encode_TCG.h"
#include "tcg_calls.h"
#include "tcg_uids.h"

namespace
{
// Encodes a StartTrustedSession call: the opening, the two session numbers, then up to four
// optional byte strings from a local table, then the closing. One position and one result run
// through all the steps, and a step runs only while the result is SUCCESS, so the first error is
// returned. The record is only read, so no session number is stored here.
struct TrustedParameter
{
    uint8_t number;
    const char* text;
    const uint8_t* value;
    uint32_t length;
};
} // namespace

eReturnValues encode_Start_Trusted_Session(const tcgDeviceRecord* record, uint8_t hostSessionId, uint8_t spSessionId,
                                           const uint8_t* hostResponse, uint32_t hostResponseLength,
                                           const uint8_t* hostEncryptSessionKey, uint32_t hostEncryptKeyLength,
                                           const uint8_t* hostIntegritySessionKey, uint32_t hostIntegrityKeyLength,
                                           const uint8_t* signedHash, uint32_t signedHashLength, uint8_t* buffer,
                                           uint32_t capacity)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint32_t position = 0;
    eReturnValues result =
        tcg_Begin_Call(TCG_UID_SESSION_MANAGER, TCG_UID_START_TRUSTED_SESSION, buffer, &position, capacity);
    if (result == SUCCESS)
    {
        result = encode_Unsigned_Int32(hostSessionId, buffer, &position, capacity);
    }
    if (result == SUCCESS)
    {
        result = encode_Unsigned_Int32(spSessionId, buffer, &position, capacity);
    }
    // The table order is the order on the wire, with numbers 0 to 3 ascending. Entries hold the
    // caller's pointers, not copies of the bytes.
    const TrustedParameter parameters[] = {
        {0, "HostResponse", hostResponse, hostResponseLength},
        {1, "HostEncryptSessionKey", hostEncryptSessionKey, hostEncryptKeyLength},
        {2, "HostIntegritySessionKey", hostIntegritySessionKey, hostIntegrityKeyLength},
        {3, "SignedHash", signedHash, signedHashLength},
    };
    for (const TrustedParameter& p : parameters)
    {
        // A null value or a zero length leaves the parameter out, and after an error the remaining
        // entries are passed over.
        if (result == SUCCESS && p.value != nullptr && p.length != 0)
        {
            result = tcg_Encode_Named_Bytes(record, p.number, p.text, p.value, p.length, buffer, &position, capacity);
        }
    }
    return result == SUCCESS ? tcg_Finish_Call(record, buffer, &position, capacity) : result;
}
