// The Opal method encoders: Revert, RevertSP, Activate, GenKey.
#include "opalOperations_TCG.h"

#include <cstring>

#include "encode_TCG.h"
#include "standardOperations_TCG.h"
#include "tcg_calls.h"
#include "tcg_uids.h"

namespace
{
// F2h, the byte-string name, the value, F3h.
eReturnValues named_Value(const char* name, uint32_t value, bool boolean, uint8_t* buffer, uint32_t* position,
                          uint32_t capacity)
{
    // Each step runs only if the one before succeeded, and the first failure is what the caller
    // gets. The name-value pair may then be half written, so the buffer is no longer usable as a
    // request.
    eReturnValues result = encode_Token(TCG_TOKEN_START_NAME, buffer, position, capacity);
    if (result == SUCCESS)
    {
        // The name goes out without its terminating zero; the atom header states its length
        // instead.
        result = encode_Bytes(reinterpret_cast<const uint8_t*>(name), static_cast<uint32_t>(strlen(name)), false,
                              buffer, position, capacity);
    }
    if (result == SUCCESS)
    {
        // The two forms differ on the wire even for the same value: a boolean 1 is 01h, an integer
        // 1 is 84h and four bytes.
        result = boolean ? encode_Boolean(value != 0, buffer, position, capacity)
                         : encode_Unsigned_Int32(value, buffer, position, capacity);
    }
    return result == SUCCESS ? encode_Token(TCG_TOKEN_END_NAME, buffer, position, capacity) : result;
}

// A call without parameters on the invoking UID.
eReturnValues plain_Call(const tcgDeviceRecord* record, const uint8_t* invoking, const uint8_t* method, uint8_t* buffer,
                         uint32_t capacity)
{
    // A null UID is reported like a null buffer here; encode_UID would answer BAD_PARAMETER
    // instead.
    if (buffer == nullptr || invoking == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // Every request starts at 0, because tcg_Finish_Call puts its headers around all that lies
    // from the buffer's start. The final position is not handed back to the caller.
    uint32_t position = 0;
    const eReturnValues begun = tcg_Begin_Call(invoking, method, buffer, &position, capacity);
    return begun == SUCCESS ? tcg_Finish_Call(record, buffer, &position, capacity) : begun;
}
} // namespace

// The SP to be reverted is itself the invoking object, so its UID is all the call needs.
eReturnValues opal_Encode_Revert(const tcgDeviceRecord* record, const uint8_t* spUid, uint8_t* buffer,
                                 uint32_t capacity)
{
    return plain_Call(record, spUid, TCG_UID_REVERT, buffer, capacity);
}

eReturnValues opal_Encode_Activate(const tcgDeviceRecord* record, const uint8_t* spUid, uint8_t* buffer,
                                   uint32_t capacity)
{
    return plain_Call(record, spUid, TCG_UID_ACTIVATE, buffer, capacity);
}

eReturnValues opal_Encode_Revert_SP(const tcgDeviceRecord* record, bool keepGlobalRangeKey, uint8_t* buffer,
                                    uint32_t capacity)
{
    if (buffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    uint32_t position = 0;
    // Invoked on This SP, so it acts on the SP that the open session belongs to, and the caller
    // names none.
    eReturnValues result = tcg_Begin_Call(TCG_UID_THIS_SP, TCG_UID_REVERT_SP, buffer, &position, capacity);
    // When the key is not to be kept the parameter is left out altogether rather than sent as
    // false.
    if (result == SUCCESS && keepGlobalRangeKey)
    {
        result = named_Value("KeepGlobalRangeKey", 1, true, buffer, &position, capacity);
    }
    return result == SUCCESS ? tcg_Finish_Call(record, buffer, &position, capacity) : result;
}

eReturnValues opal_Encode_Genkey(const tcgDeviceRecord* record, const uint8_t* objectUid,
                                 const uint32_t* publicExponent, const uint32_t* pinLength, uint8_t* buffer,
                                 uint32_t capacity)
{
    if (buffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    uint32_t position = 0;
    // A null objectUid is not checked here; encode_UID refuses it with BAD_PARAMETER.
    eReturnValues result = tcg_Begin_Call(objectUid, TCG_UID_GEN_KEY, buffer, &position, capacity);
    // The pointer marks an optional parameter: null leaves it out, while a pointer to 0 still
    // sends the value 0.
    if (result == SUCCESS && publicExponent != nullptr)
    {
        result = named_Value("PublicExponent", *publicExponent, false, buffer, &position, capacity);
    }
    if (result == SUCCESS && pinLength != nullptr)
    {
        result = named_Value("PinLength", *pinLength, false, buffer, &position, capacity);
    }
    return result == SUCCESS ? tcg_Finish_Call(record, buffer, &position, capacity) : result;
}

// The response is read by Authenticate's rules, so a change to that decoder changes this one as
// well.
eReturnValues opal_Decode_GenKey_Response(bool* result, const uint8_t* buffer, uint32_t length)
{
    return decode_Authenticate_Response(result, buffer, length);
}
