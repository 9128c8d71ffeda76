// Encoders and decoders of the session methods: StartSession and its SyncSession reply, the end
// of session, Authenticate, Get, GetACL, the method status list and the ACE search.
#include "standardOperations_TCG.h"

#include <cstring>

#include "decode_TCG.h"
#include "encode_TCG.h"
#include "tcg_calls.h"
#include "tcg_internal.h"
#include "tcg_uids.h"

namespace
{
// Builds the token streams of session calls in a caller's buffer and picks values out of the
// replies. Encoders chain their pieces through Steps, which carries one write position and the
// first error from the opening of a call to its closing. Decoders open the payload and move a
// tcgPayload cursor forward atom by atom, except check_Status, which works from the back. The
// tcgDeviceRecord links both directions: encode_Start_Session stores the host session number and
// decode_Sync_Session compares the reply with it, so the start must be encoded before its reply is
// decoded. The record also decides between numbered and text names.
constexpr uint32_t SESSION_NUMBER_BYTES = 4;

// One named optional parameter of StartSession or SyncSession: its number and its text.
struct SessionParameter
{
    // Both forms are kept because the choice falls at run time: sync_Parameter compares the number
    // if tcg_Names_Are_Numbers holds for the record, and the text otherwise.
    uint8_t number;
    const char* text;
};

// Appends `step` results until one fails.
class Steps
{
  public:
    Steps(uint8_t* buffer, uint32_t capacity) : buffer_(buffer), capacity_(capacity) {}
    // Takes any callable of the form step(buffer, &position, capacity). Returning the object by
    // reference allows chaining, and also lets encode_Start_Session add steps in separate
    // statements.
    template <typename Step>
    Steps& then(Step step)
    {
        // After a failure the later steps are skipped, so result() reports the first error. Bytes
        // written before it are not rolled back.
        if (result_ == SUCCESS)
        {
            result_ = step(buffer_, &position_, capacity_);
        }
        return *this;
    }
    Steps& token(uint8_t value)
    {
        return then([value](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Token(value, b, p, c); });
    }
    Steps& uid(const uint8_t* value)
    {
        return then([value](uint8_t* b, uint32_t* p, uint32_t c) { return encode_UID(value, b, p, c); });
    }
    eReturnValues result() const { return result_; }

  private:
    uint8_t* buffer_;
    uint32_t capacity_;
    // Write offset shared by the steps; it is passed by address so that each step can continue
    // where the previous one stopped.
    uint32_t position_ = 0;
    eReturnValues result_ = SUCCESS;
};

// F2h name UID F3h.
auto named_Uid(const tcgDeviceRecord* record, const SessionParameter& p, const uint8_t* uid)
{
    // Capturing by value copies the SessionParameter behind the reference, so the returned step
    // does not depend on the argument still being there. The UID is captured as a pointer and must
    // stay valid until the step runs.
    return [=](uint8_t* b, uint32_t* pos, uint32_t c) {
        eReturnValues r = encode_Token(TCG_TOKEN_START_NAME, b, pos, c);
        r = r == SUCCESS ? tcg_Encode_Name(record, p.number, p.text, b, pos, c) : r;
        r = r == SUCCESS ? encode_UID(uid, b, pos, c) : r;
        return r == SUCCESS ? encode_Token(TCG_TOKEN_END_NAME, b, pos, c) : r;
    };
}

auto named_Uint32(const tcgDeviceRecord* record, const SessionParameter& p, uint32_t value)
{
    return [=](uint8_t* b, uint32_t* pos, uint32_t c) {
        eReturnValues r = encode_Token(TCG_TOKEN_START_NAME, b, pos, c);
        r = r == SUCCESS ? tcg_Encode_Name(record, p.number, p.text, b, pos, c) : r;
        r = r == SUCCESS ? encode_Unsigned_Int32(value, b, pos, c) : r;
        return r == SUCCESS ? encode_Token(TCG_TOKEN_END_NAME, b, pos, c) : r;
    };
}

auto named_Bytes(const tcgDeviceRecord* record, const SessionParameter& p, const uint8_t* value, uint32_t length)
{
    // Captures the pointer, not the bytes behind it; then() runs the step at once, while the
    // caller's data still exists.
    return [=](uint8_t* b, uint32_t* pos, uint32_t c) {
        return tcg_Encode_Named_Bytes(record, p.number, p.text, value, length, b, pos, c);
    };
}

// Belongs at the end of a chain that started with begin, because it closes the call.
auto finish(const tcgDeviceRecord* record)
{
    return [record](uint8_t* b, uint32_t* p, uint32_t c) { return tcg_Finish_Call(record, b, p, c); };
}

auto begin(const uint8_t* invoking, const uint8_t* method)
{
    return [=](uint8_t* b, uint32_t* p, uint32_t c) { return tcg_Begin_Call(invoking, method, b, p, c); };
}

// encode_Start_Session appends these optional parameters in ascending number order, 0 to 8.
const SessionParameter HOST_CHALLENGE = {0, "HostChallenge"};
const SessionParameter HOST_EXCHANGE_AUTHORITY = {1, "HostExchangeAuthority"};
const SessionParameter HOST_EXCHANGE_CERT = {2, "HostExchangeCert"};
const SessionParameter HOST_SIGNING_AUTHORITY = {3, "HostSigningAuthority"};
const SessionParameter HOST_SIGNING_CERT = {4, "HostSigningCert"};
const SessionParameter SESSION_TIMEOUT = {5, "SessionTimeout"};
const SessionParameter TRANS_TIMEOUT = {6, "TransTimeout"};
const SessionParameter INITIAL_CREDIT = {7, "InitialCredit"};
const SessionParameter SIGNED_HASH = {8, "SignedHash"};

// The SyncSession parameters in their order: three byte strings, two integers, one byte string.
const SessionParameter SYNC_PARAMETERS[] = {{0, "SPChallenge"},  {1, "SPExchangeCert"}, {2, "SPSigningCert"},
                                            {3, "TransTimeout"}, {4, "InitialCredit"},  {5, "SignedHash"}};
// Also sizes the output table of decode_Sync_Session, so both tables have the same 6 positions.
constexpr size_t SYNC_PARAMETER_COUNT = sizeof(SYNC_PARAMETERS) / sizeof(SYNC_PARAMETERS[0]);

// Which SyncSession parameter a name atom is; -1 for none.
int sync_Parameter(const tcgDeviceRecord* record, const tcgAtom& name)
{
    for (size_t i = 0; i < SYNC_PARAMETER_COUNT; ++i)
    {
        uint64_t number = 0;
        // A numeric name has to fit in 1 byte. The result is the table position, not the number;
        // the two agree because the table is in number order, so number 3 gives 3, TransTimeout.
        const bool match = tcg_Names_Are_Numbers(record)
                               ? tcg_Atom_Uint(name, 1, number) && number == SYNC_PARAMETERS[i].number
                               : tcg_Atom_Is_Text(name, SYNC_PARAMETERS[i].text);
        if (match)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The caller's pointer pair for one byte string. Integer parameters have a pair of nulls, which
// keeps the table indexable by parameter position.
struct ByteOutput
{
    uint8_t** data;
    uint32_t* length;
};

// Hands the value to its output, or wipes it when nobody asked for it.
void hand_Over(tcgAtom& value, int parameter, const ByteOutput (&bytes)[SYNC_PARAMETER_COUNT], uint32_t* transTimeout,
               uint32_t* initialCredit)
{
    uint64_t number = 0;
    // Positions 3 and 4 of SYNC_PARAMETERS are the integers, so reordering that table breaks this
    // choice. The parameter must be 0 to 5; decode_Sync_Session filters out -1 before calling.
    uint32_t* integer = parameter == 3 ? transTimeout : parameter == 4 ? initialCredit : nullptr;
    // A missing output or a value that does not convert within 4 bytes leaves the caller's integer
    // as it was. If a parameter is repeated, the later integer wins.
    if (integer != nullptr && tcg_Atom_Uint(value, 4, number))
    {
        *integer = static_cast<uint32_t>(number);
    }
    const ByteOutput& out = bytes[parameter];
    // The bytes change owner only if both pointers are given and the output is still null, so
    // callers must set their outputs to null beforehand. A repeated byte string therefore keeps
    // the first value, and the second is released below.
    if (out.data != nullptr && out.length != nullptr && *out.data == nullptr && value.byteFlag)
    {
        *out.data = value.data;
        *out.length = value.length;
        // The caller owns the bytes now; without this the release below would act on them.
        value.data = nullptr;
    }
    tcg_Release_Atom(value);
}

// An unsigned session number of at most 4 bytes.
bool take_Session_Number(tcgPayload& payload, uint32_t& number)
{
    tcgAtom atom;
    if (!tcg_Take_Atom(payload, atom))
    {
        return false;
    }
    uint64_t value = 0;
    // The 4-byte limit is what makes the cast to uint32_t below lossless. The outcome is kept in a
    // variable so that the atom can be released on both paths.
    const bool ok = tcg_Atom_Uint(atom, SESSION_NUMBER_BYTES, value);
    tcg_Release_Atom(atom);
    number = static_cast<uint32_t>(value);
    return ok;
}

bool take_Uid(tcgPayload& payload, const uint8_t* uid)
{
    tcgAtom atom;
    if (!tcg_Take_Atom(payload, atom))
    {
        return false;
    }
    // The length is tested before memcmp so that a shorter atom is not read past its end. The atom
    // is consumed even on a mismatch, so the cursor cannot be used to try another UID at the same
    // place.
    const bool same = atom.byteFlag && atom.length == TCG_UID_BYTES && memcmp(atom.data, uid, TCG_UID_BYTES) == 0;
    tcg_Release_Atom(atom);
    return same;
}
} // namespace

eReturnValues encode_Start_Session(tcgDeviceRecord* record, uint8_t hostSessionId, const uint8_t* spUid, bool write,
                                   const uint8_t* hostChallenge, uint32_t hostChallengeLength,
                                   const uint8_t* hostExchangeAuthority, const uint8_t* hostExchangeCert,
                                   uint32_t hostExchangeCertLength, const uint8_t* hostSigningAuthority,
                                   const uint8_t* hostSigningCert, uint32_t hostSigningCertLength,
                                   uint32_t sessionTimeout, uint32_t transTimeout, uint32_t initialCredit,
                                   const uint8_t* signedHash, uint32_t signedHashLength, uint8_t* buffer,
                                   uint32_t capacity)
{
    if (record == nullptr || spUid == nullptr)
    {
        return BAD_PARAMETER;
    }
    Steps steps(buffer, capacity);
    // The positional arguments come first and in this order: host session number, SP UID, write
    // flag. The named parameters follow them.
    steps.then(begin(TCG_UID_SESSION_MANAGER, TCG_UID_START_SESSION))
        .then([hostSessionId](uint8_t* b, uint32_t* p, uint32_t c) {
            return encode_Unsigned_Int32(hostSessionId, b, p, c);
        })
        .uid(spUid)
        .then([write](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Boolean(write, b, p, c); });
    // From here on, a null pointer, a zero length or a zero integer means that the parameter is
    // left out. A caller therefore cannot send an explicit timeout or credit of 0.
    if (hostChallenge != nullptr && hostChallengeLength != 0)
        steps.then(named_Bytes(record, HOST_CHALLENGE, hostChallenge, hostChallengeLength));
    if (hostExchangeAuthority != nullptr)
        steps.then(named_Uid(record, HOST_EXCHANGE_AUTHORITY, hostExchangeAuthority));
    if (hostExchangeCert != nullptr && hostExchangeCertLength != 0)
        steps.then(named_Bytes(record, HOST_EXCHANGE_CERT, hostExchangeCert, hostExchangeCertLength));
    if (hostSigningAuthority != nullptr)
        steps.then(named_Uid(record, HOST_SIGNING_AUTHORITY, hostSigningAuthority));
    if (hostSigningCert != nullptr && hostSigningCertLength != 0)
        steps.then(named_Bytes(record, HOST_SIGNING_CERT, hostSigningCert, hostSigningCertLength));
    if (sessionTimeout != 0)
        steps.then(named_Uint32(record, SESSION_TIMEOUT, sessionTimeout));
    if (transTimeout != 0)
        steps.then(named_Uint32(record, TRANS_TIMEOUT, transTimeout));
    if (initialCredit != 0)
        steps.then(named_Uint32(record, INITIAL_CREDIT, initialCredit));
    if (signedHash != nullptr && signedHashLength != 0)
        steps.then(named_Bytes(record, SIGNED_HASH, signedHash, signedHashLength));
    steps.then(finish(record));
    // The number is stored only once the whole call is encoded; after a failure the record keeps
    // its earlier number, against which decode_Sync_Session would check a reply.
    if (steps.result() == SUCCESS)
    {
        record->hostSessionNumber = hostSessionId;
    }
    return steps.result();
}

eReturnValues decode_Sync_Session(tcgDeviceRecord* record, uint8_t** spChallenge, uint32_t* spChallengeLength,
                                  uint8_t** spExchangeCert, uint32_t* spExchangeCertLength, uint8_t** spSigningCert,
                                  uint32_t* spSigningCertLength, uint32_t* transTimeout, uint32_t* initialCredit,
                                  uint8_t** signedHash, uint32_t* signedHashLength, const uint8_t* buffer,
                                  uint32_t length)
{
    tcgPayload payload;
    if (record == nullptr || buffer == nullptr || !tcg_Open_Payload(buffer, length, payload))
    {
        return FAILURE;
    }
    uint32_t hostNumber = 0, tperNumber = 0;
    // Each call moves the cursor and && stops at the first mismatch, so the order of these calls
    // is the expected layout of the reply: host number first, then TPer number.
    const bool opening = tcg_Take_Token(payload, TCG_TOKEN_CALL) && take_Uid(payload, TCG_UID_SESSION_MANAGER) &&
                         take_Uid(payload, TCG_UID_SYNC_SESSION) && tcg_Take_Token(payload, TCG_TOKEN_START_LIST) &&
                         take_Session_Number(payload, hostNumber) && take_Session_Number(payload, tperNumber);
    // The reply must be to this host's StartSession, and a TPer session number of 0 names no session.
    if (!opening || hostNumber != record->hostSessionNumber || tperNumber == 0)
    {
        return FAILURE;
    }
    // The cast comes before the shift so that the upper half is not lost. TPer number 1001h with
    // host number 1 gives 0000100100000001h.
    record->sessionNumber = static_cast<uint64_t>(tperNumber) << 32 | hostNumber;

    // Must follow the positions of SYNC_PARAMETERS, since hand_Over indexes it with the result of
    // sync_Parameter.
    const ByteOutput bytes[SYNC_PARAMETER_COUNT] = {{spChallenge, spChallengeLength},
                                                    {spExchangeCert, spExchangeCertLength},
                                                    {spSigningCert, spSigningCertLength},
                                                    {nullptr, nullptr},
                                                    {nullptr, nullptr},
                                                    {signedHash, signedHashLength}};
    // Parameters are optional: one that is absent leaves its output untouched and the function
    // still returns SUCCESS.
    while (payload.at < payload.end && payload.buffer[payload.at] != TCG_TOKEN_END_OF_DATA)
    {
        // Tokens such as the start and end of a name carry no value, so they are stepped over and
        // the name atom and its value atom are read as a pair.
        if (payload.buffer[payload.at] >= TCG_FIRST_TOKEN)
        {
            ++payload.at;
            continue;
        }
        tcgAtom name;
        if (!tcg_Take_Atom(payload, name))
        {
            ++payload.at;
            continue;
        }
        const int parameter = sync_Parameter(record, name);
        tcg_Release_Atom(name);
        tcgAtom value;
        if (parameter < 0 || !tcg_Take_Atom(payload, value))
        {
            ++payload.at;
            continue;
        }
        hand_Over(value, parameter, bytes, transTimeout, initialCredit);
    }
    return SUCCESS;
}

eReturnValues encode_End_Session(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t capacity)
{
    // The end of session is a lone token rather than a method call, so it skips begin and finish
    // and goes straight to tcg_Wrap_Request.
    return Steps(buffer, capacity)
        .token(TCG_TOKEN_END_OF_SESSION)
        .then([record](uint8_t* b, uint32_t* p, uint32_t c) { return tcg_Wrap_Request(record, b, p, c); })
        .result();
}

eReturnValues encode_Authenticate(const tcgDeviceRecord* record, const uint8_t* authorityUid, const uint8_t* credential,
                                  uint32_t credentialLength, uint8_t* buffer, uint32_t capacity)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The method has a different UID for each naming style, so the UID must be chosen by the same
    // test as the parameter names.
    const uint8_t* method = tcg_Names_Are_Numbers(record) ? TCG_UID_AUTHENTICATE_NUMBERED : TCG_UID_AUTHENTICATE_NAMED;
    Steps steps(buffer, capacity);
    steps.then(begin(TCG_UID_THIS_SP, method)).uid(authorityUid);
    // A null credential sends the authority alone, without a Challenge parameter.
    if (credential != nullptr)
    {
        steps.token(TCG_TOKEN_START_NAME).then([record](uint8_t* b, uint32_t* p, uint32_t c) {
            return tcg_Encode_Name(record, 0, "Challenge", b, p, c);
        });
        if (credentialLength != 0)
        {
            steps.then([=](uint8_t* b, uint32_t* p, uint32_t c) {
                return encode_Bytes(credential, credentialLength, false, b, p, c);
            });
        }
        steps.token(TCG_TOKEN_END_NAME);
    }
    return steps.then(finish(record)).result();
}

// SUCCESS means that the reply could be read, not that the authority was accepted; that answer is
// in *result. The first atom of the list decides: 01 gives true and 00 gives false, while a length
// other than 1 gives FAILURE and leaves *result unchanged.
eReturnValues decode_Authenticate_Response(bool* result, const uint8_t* buffer, uint32_t length)
{
    tcgPayload payload;
    if (result == nullptr || buffer == nullptr || !tcg_Open_Payload(buffer, length, payload) ||
        !tcg_Take_Token(payload, TCG_TOKEN_START_LIST))
    {
        return FAILURE;
    }
    tcgAtom atom;
    if (!tcg_Take_Atom(payload, atom))
    {
        return FAILURE;
    }
    const bool oneByte = atom.length == 1;
    if (oneByte)
    {
        *result = atom.data[0] != 0;
    }
    tcg_Release_Atom(atom);
    return oneByte ? SUCCESS : FAILURE;
}

eReturnValues encode_Get(const tcgDeviceRecord* record, const uint8_t* invokingUid, const uint8_t* cellBlock,
                         uint32_t cellBlockLength, uint8_t* buffer, uint32_t capacity)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    const uint8_t* method = tcg_Names_Are_Numbers(record) ? TCG_UID_GET_NUMBERED : TCG_UID_GET_NAMED;
    Steps steps(buffer, capacity);
    // The cell block sits in a list of its own inside the argument list. A null cellBlock leaves
    // that list empty.
    steps.then(begin(invokingUid, method)).token(TCG_TOKEN_START_LIST);
    for (uint32_t i = 0; cellBlock != nullptr && i < cellBlockLength; ++i)
    {
        steps.then([=](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Byte(cellBlock[i], b, p, c); });
    }
    return steps.token(TCG_TOKEN_END_LIST).then(finish(record)).result();
}

eReturnValues encode_Get_ACL(const tcgDeviceRecord* record, const uint8_t* invokingId, const uint8_t* methodId,
                             uint8_t* buffer, uint32_t capacity)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The call is made on the access control table, so the object and the method whose ACL is
    // wanted travel as arguments, in that order.
    return Steps(buffer, capacity)
        .then(begin(TCG_UID_ACCESS_CONTROL_TABLE, TCG_UID_GET_ACL))
        .uid(invokingId)
        .uid(methodId)
        .then(finish(record))
        .result();
}

// Reads three raw bytes between the list tokens, without atom decoding. SUCCESS means that a
// status list was found; the caller still has to look at *status.
eReturnValues check_Status(uint8_t* status, uint8_t* value1, uint8_t* value2, const uint8_t* buffer, uint32_t length)
{
    tcgPayload payload;
    if (status == nullptr || value1 == nullptr || value2 == nullptr || buffer == nullptr ||
        !tcg_Open_Payload(buffer, length, payload))
    {
        return FAILURE;
    }
    // The last non-zero byte of the payload closes the status list; the scan stays in the payload.
    uint32_t last = payload.end;
    while (last > payload.at && buffer[last - 1] == 0)
    {
        --last;
    }
    // Five bytes are needed: start token, three values, end token. With payload.at 56 and the last
    // non-zero byte at 60, last is 61 and passes; end is then 60, the start token is looked for at
    // 56 and the values are at 57 to 59.
    if (last < payload.at + 5)
    {
        return FAILURE;
    }
    const uint32_t end = last - 1;
    if (buffer[end] != TCG_TOKEN_END_LIST || buffer[end - 4] != TCG_TOKEN_START_LIST)
    {
        return FAILURE;
    }
    *status = buffer[end - 3];
    *value1 = buffer[end - 2];
    *value2 = buffer[end - 1];
    return SUCCESS;
}

// False covers both a UID that is not in the list and a reply that cannot be parsed, so callers
// cannot tell these apart.
bool is_ACE_In_List(const tcgDeviceRecord* record, const uint8_t* aceUid, const uint8_t* buffer, uint32_t length)
{
    tcgPayload payload;
    if (record == nullptr || aceUid == nullptr || buffer == nullptr || !tcg_Open_Payload(buffer, length, payload) ||
        !tcg_Take_Token(payload, TCG_TOKEN_START_LIST))
    {
        return false;
    }
    while (payload.at < payload.end)
    {
        const uint8_t next = buffer[payload.at];
        if (next == TCG_TOKEN_END_OF_DATA)
        {
            return false;
        }
        // Nested lists and names are flattened by skipping their tokens, so a UID matches at
        // whatever depth it stands.
        if (next >= TCG_FIRST_TOKEN)
        {
            ++payload.at;
            continue;
        }
        tcgAtom atom;
        if (!tcg_Take_Atom(payload, atom))
        {
            return false;
        }
        // Kept in a variable because the atom's data must be compared before the release and the
        // result is needed after it.
        const bool found = atom.length == TCG_UID_BYTES && memcmp(atom.data, aceUid, TCG_UID_BYTES) == 0;
        tcg_Release_Atom(atom);
        if (found)
        {
            return true;
        }
    }
    return false;
}
