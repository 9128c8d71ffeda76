// TCG sessions and methods: the request bytes of StartSession, Authenticate, Get, GetACL and the
// end of session; the SyncSession, Authenticate, status and ACL decoders against good, odd and
// lying responses; and the session steps on the simulated drives (ComID and session number in
// every Packet, the 25 ms poll counted on the virtual clock, its limit, the end of session).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "decode_TCG.h"
#include "hex_text.h"
#include "standardOperations_TCG.h"
#include "tcg_base_operations.h"
#include "tcg_sim_fixture.h"
#include "tcg_test_bytes.h"
#include "tcg_uids.h"

namespace
{
using Bytes = TcgBytes;

// These UIDs are written as they travel in the token stream: 0xA8 is a short atom header for a
// byte string of eight bytes, and the UID follows with its high byte first. Each constant is
// therefore nine bytes long.
const Bytes SM_UID = {0xA8, 0, 0, 0, 0, 0, 0, 0, 0xFF};
const Bytes START_SESSION_UID = {0xA8, 0, 0, 0, 0, 0, 0, 0xFF, 0x02};
const Bytes THIS_SP = {0xA8, 0, 0, 0, 0, 0, 0, 0, 0x01};
// The ending shared by the method calls below: F1 closes the parameter list, F9 marks the end of
// data, and F0 00 00 00 F1 is the status list with its three zeros. An encoder that drops or
// reorders one of these fails every comparison built with it.
const Bytes TAIL = {0xF1, 0xF9, 0xF0, 0x00, 0x00, 0x00, 0xF1};

// Joins the pieces in argument order and adds nothing between them, so an expected request can be
// written as call token, invoking UID, method UID, parameters and tail.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The token stream of a request the library built, and its headers' session and ComID.
struct Request
{
    Bytes payload;
    uint64_t session = 0;
    uint16_t comId = 0;
};

// Reads the big-endian fields at fixed offsets: the ComID at 4, the session number at 20 and the
// SubPacket length at 52, with the payload from 56. The caller must pass at least 512 bytes,
// because the offsets are not checked here.
Request request_Of(const Bytes& buffer)
{
    Request r;
    auto be = [&](size_t at, size_t width) { return tcg_Test_Be(buffer, at, width); };
    r.comId = static_cast<uint16_t>(be(4, 2));
    r.session = be(20, 8);
    const size_t length = static_cast<size_t>(be(52, 4));
    // Takes exactly the announced number of bytes, so padding after the payload is left out of the
    // comparison. The cap of 456 is 512 less the 56 header bytes; a wrong, huge length then gives
    // a failed comparison instead of a read past the buffer.
    r.payload.assign(buffer.begin() + 56, buffer.begin() + 56 + static_cast<long>(std::min<size_t>(length, 456)));
    return r;
}

// Builds the byte-string atom by hand, so the expected bytes do not depend on the encoder under
// test. "HostChallenge" has 13 characters and gets the header AD, while "HostExchangeAuthority"
// has 21 and gets D0 15. Only the low length byte is filled in, so the text may be at most 255
// bytes long.
Bytes text_Atom(const std::string& text)
{
    // Short atom up to 15 bytes, medium above.
    const size_t header = text.size() < 16 ? 1 : 2;
    Bytes out(text.size() + header);
    if (header == 1)
        out[0] = static_cast<uint8_t>(0xA0 | text.size());
    else
        out[0] = 0xD0, out[1] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), out.begin() + static_cast<long>(header));
    return out;
}

// ---------------------------------------------------------------- encoders

TEST(TcgSessionEncoders, StartSessionToTheAdminSp)
{
    tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS, 0, 0x1000);
    Bytes buffer(512, 0);
    // The null pointers and zeros stand for optional parameters that are not wanted. None of them
    // may leave a trace in the request, not even an empty name/value pair.
    ASSERT_EQ(SUCCESS, encode_Start_Session(&record, 1, TCG_UID_ADMIN_SP, true, nullptr, 0, nullptr, nullptr, 0,
                                            nullptr, nullptr, 0, 0, 0, 0, nullptr, 0, buffer.data(), 512));
    const Request r = request_Of(buffer);
    // Inside the parameter list come the host session number as a four-byte atom (84 00 00 00 01),
    // the UID of the Admin SP, and 01 for the write flag passed as true.
    EXPECT_EQ(hex(cat({{0xF8}, SM_UID, START_SESSION_UID, {0xF0, 0x84, 0x00, 0x00, 0x00, 0x01, 0xA8, 0x00,
                                                           0x00, 0x02, 0x05, 0x00, 0x00, 0x00, 0x01, 0x01,
                                                           0xF1, 0xF9, 0xF0, 0x00, 0x00, 0x00, 0xF1}})),
              hex(r.payload));
    // No session exists yet when StartSession is sent, so the Packet must carry session number 0.
    EXPECT_EQ(0u, r.session);
    EXPECT_EQ(0x1000, r.comId);
    // The encoder also stores the host session number in the record. decode_Sync_Session later
    // compares the drive's answer with it, so losing this side effect would make every reply look
    // foreign.
    EXPECT_EQ(1u, record.hostSessionNumber);
    // The last field is the ComPacket length, 0x50 = 80: 24 bytes of Packet header, 12 of
    // SubPacket header and 44 of payload. The payload itself is 42 bytes, so the two bytes of
    // padding count here but not in the SubPacket length.
    EXPECT_EQ("00 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 50 ", hex(buffer.data(), 20));
}

TEST(TcgSessionEncoders, StartSessionOptionalParametersInOrderByEachNamingStyle)
{
    const uint8_t challenge[] = {1, 2, 3};
    const uint8_t cert[] = {4};
    const uint8_t hash[] = {5, 6};
    const uint8_t authority[8] = {0, 0, 0, 9, 0, 0, 0, 6};
    // Both styles must give the same parameters in the same order with the same values; only the
    // names differ, as a number or as text.
    for (uint8_t naming : {TCG_NAMING_NUMBERS, TCG_NAMING_STRINGS})
    {
        SCOPED_TRACE(naming);
        tcgDeviceRecord record = tcg_Test_Record(naming);
        Bytes buffer(512, 0);
        // The same authority bytes serve for exchange and signing, and the same certificate for
        // both, so the names alone tell these pairs apart. The numbers 60, 30 and 4096 differ, so
        // swapped time-outs or credit would show.
        ASSERT_EQ(SUCCESS, encode_Start_Session(&record, 7, TCG_UID_LOCKING_SP, false, challenge, 3, authority, cert, 1,
                                                authority, cert, 1, 60, 30, 4096, hash, 2, buffer.data(), 512));
        const bool n = naming == TCG_NAMING_NUMBERS;
        // Gives the name as a tiny atom, where the number is its own encoding, or as a text atom.
        // For example, SessionTimeout is the single byte 05 in one style and AE followed by 14
        // characters in the other.
        auto name = [n](uint8_t number, const std::string& text) { return n ? Bytes{number} : text_Atom(text); };
        const Bytes uid = {0xA8, 0, 0, 0, 9, 0, 0, 0, 6};
        // F2 and F3 enclose each name/value pair, and the pairs run in ascending parameter number
        // from 0 to 8. The integers keep a fixed width of four bytes even when small: 60 becomes
        // 84 00 00 00 3C, and 4096 becomes 84 00 00 10 00.
        const Bytes expected = cat({{0xF8},
                                    SM_UID,
                                    START_SESSION_UID,
                                    {0xF0, 0x84, 0, 0, 0, 7, 0xA8, 0, 0, 2, 5, 0, 0, 0, 2, 0x00},
                                    {0xF2},
                                    name(0, "HostChallenge"),
                                    {0xA3, 1, 2, 3, 0xF3},
                                    {0xF2},
                                    name(1, "HostExchangeAuthority"),
                                    uid,
                                    {0xF3},
                                    {0xF2},
                                    name(2, "HostExchangeCert"),
                                    {0xA1, 4, 0xF3},
                                    {0xF2},
                                    name(3, "HostSigningAuthority"),
                                    uid,
                                    {0xF3},
                                    {0xF2},
                                    name(4, "HostSigningCert"),
                                    {0xA1, 4, 0xF3},
                                    {0xF2},
                                    name(5, "SessionTimeout"),
                                    {0x84, 0, 0, 0, 60, 0xF3},
                                    {0xF2},
                                    name(6, "TransTimeout"),
                                    {0x84, 0, 0, 0, 30, 0xF3},
                                    {0xF2},
                                    name(7, "InitialCredit"),
                                    {0x84, 0, 0, 0x10, 0, 0xF3},
                                    {0xF2},
                                    name(8, "SignedHash"),
                                    {0xA2, 5, 6, 0xF3},
                                    TAIL});
        EXPECT_EQ(hex(expected), hex(request_Of(buffer).payload));
    }
}

TEST(TcgSessionEncoders, EndOfSessionCarriesTheSessionNumber)
{
    // The TPer's number 0x1001 is the high half of the session number and the host's number 1 the
    // low half, which is also their order in the Packet header.
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS, 0x0000100100000001ULL, 0x07FE);
    Bytes buffer(512, 0);
    ASSERT_EQ(SUCCESS, encode_End_Session(&record, buffer.data(), 512));
    EXPECT_EQ("00 00 10 01 00 00 00 01 ", hex(buffer.data() + 20, 8));
    // The SubPacket length is 1, for the single token FA. The three zeros after it are padding and
    // must not be counted, and there is no end of data or status list here.
    EXPECT_EQ("00 00 00 01 FA 00 00 00 ", hex(buffer.data() + 52, 8));
    EXPECT_EQ(0x07, buffer[4]);
    EXPECT_EQ(0xFE, buffer[5]);
}

TEST(TcgSessionEncoders, AuthenticateWithAndWithoutACredential)
{
    const Bytes sid = {0xA8, 0, 0, 0, 9, 0, 0, 0, 6};
    // The method UID depends on the naming style as well: Authenticate ends in 1C when names are
    // numbers and in 0C when they are text. A request that mixes the two styles would be wrong
    // even if its parameters were right.
    const Bytes numbered = {0xA8, 0, 0, 0, 6, 0, 0, 0, 0x1C};
    const Bytes named = {0xA8, 0, 0, 0, 6, 0, 0, 0, 0x0C};
    const uint8_t pin[] = {'a', 'b', 'c'};
    struct Row
    {
        std::string label;
        uint8_t naming;
        const uint8_t* credential;
        uint32_t length;
        Bytes expected;
    };
    // A naming style of 0, as in a record that was never filled in, must act like text names. A
    // null credential leaves the whole pair out, whereas a credential of length 0 keeps the pair
    // with its name and no value (F2 00 F3), so the two are different requests.
    const std::vector<Row> rows = {
        {"numbered", TCG_NAMING_NUMBERS, pin, 3,
         cat({{0xF8}, THIS_SP, numbered, {0xF0}, sid, {0xF2, 0x00, 0xA3, 'a', 'b', 'c', 0xF3}, TAIL})},
        {"named", TCG_NAMING_STRINGS, pin, 3,
         cat({{0xF8}, THIS_SP, named, {0xF0}, sid, {0xF2}, text_Atom("Challenge"), {0xA3, 'a', 'b', 'c', 0xF3}, TAIL})},
        {"discovery never ran", 0, pin, 3,
         cat({{0xF8}, THIS_SP, named, {0xF0}, sid, {0xF2}, text_Atom("Challenge"), {0xA3, 'a', 'b', 'c', 0xF3}, TAIL})},
        {"empty credential", TCG_NAMING_NUMBERS, pin, 0,
         cat({{0xF8}, THIS_SP, numbered, {0xF0}, sid, {0xF2, 0x00, 0xF3}, TAIL})},
        {"no credential", TCG_NAMING_NUMBERS, nullptr, 0, cat({{0xF8}, THIS_SP, numbered, {0xF0}, sid, TAIL})},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const tcgDeviceRecord record = tcg_Test_Record(row.naming, 0x0000100100000001ULL);
        Bytes buffer(512, 0);
        ASSERT_EQ(SUCCESS,
                  encode_Authenticate(&record, TCG_UID_AUTHORITY_SID, row.credential, row.length, buffer.data(), 512));
        const Request r = request_Of(buffer);
        EXPECT_EQ(hex(row.expected), hex(r.payload));
        EXPECT_EQ(0x0000100100000001ULL, r.session);
    }
    // A credential that does not fit stops the encoder at that step.
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS);
    const Bytes longPin(600, 'x');
    Bytes buffer(512, 0);
    EXPECT_EQ(MEMORY_FAILURE,
              encode_Authenticate(&record, TCG_UID_AUTHORITY_SID, longPin.data(), 600, buffer.data(), 512));
}

TEST(TcgSessionEncoders, GetAndGetAcl)
{
    const tcgDeviceRecord numbered = tcg_Test_Record(TCG_NAMING_NUMBERS, 5);
    // An encoded name/value pair, name 3 and value 3. encode_Get takes such cell-block content as
    // ready-made tokens and copies it between the inner F0 and F1.
    const uint8_t cells[] = {0xF2, 0x03, 0x03, 0xF3};
    Bytes buffer(512, 0);
    ASSERT_EQ(SUCCESS, encode_Get(&numbered, TCG_UID_C_PIN_MSID, cells, 4, buffer.data(), 512));
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 0, 0x0B, 0, 0, 0x84, 0x02, 0xA8, 0, 0, 0, 6, 0, 0, 0, 0x16, 0xF0, 0xF0},
                       {0xF2, 0x03, 0x03, 0xF3, 0xF1},
                       TAIL})),
              hex(request_Of(buffer).payload));

    const tcgDeviceRecord named = tcg_Test_Record(TCG_NAMING_STRINGS, 5);
    // Clears the previous request first, so that no bytes of it can be mistaken for part of the
    // next one.
    buffer.assign(512, 0);
    // Without cells the inner list must still be present but empty, hence F0 F0 F1. The text style
    // also switches the method UID of Get from 16 to 06.
    ASSERT_EQ(SUCCESS, encode_Get(&named, TCG_UID_LOCKING_GLOBAL_RANGE, nullptr, 0, buffer.data(), 512));
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 8, 2, 0, 0, 0, 1, 0xA8, 0, 0, 0, 6, 0, 0, 0, 6, 0xF0, 0xF0, 0xF1}, TAIL})),
              hex(request_Of(buffer).payload));

    buffer.assign(512, 0);
    // The object and the method whose access list is wanted are both parameters. The call itself
    // is addressed to a fixed UID, 00 00 00 07 00 00 00 00, whichever object is asked about.
    ASSERT_EQ(SUCCESS, encode_Get_ACL(&numbered, TCG_UID_THIS_SP, TCG_UID_REVERT_SP, buffer.data(), 512));
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 0, 7, 0, 0, 0, 0, 0xA8, 0, 0, 0, 6, 0, 0, 0, 0x0D, 0xF0},
                       THIS_SP,
                       {0xA8, 0, 0, 0, 6, 0, 0, 0, 0x11},
                       TAIL})),
              hex(request_Of(buffer).payload));
    // Every step up to the ComPacket must fit: one byte short of the whole request fails.
    buffer.assign(512, 0);
    EXPECT_EQ(MEMORY_FAILURE, encode_Get_ACL(&numbered, TCG_UID_THIS_SP, TCG_UID_REVERT_SP, buffer.data(), 56 + 27));
}

// ---------------------------------------------------------------- decoders

Bytes sync_Payload(
    const std::function<void(SimTcgWriter&)>& numbers,
    const std::function<void(SimTcgWriter&)>& rest = [](SimTcgWriter&) {})
{
    SimTcgWriter w;
    // Starts a SyncSession call as the drive would send it: the call token, the session manager's
    // UID (FF), the method UID (FF03) and the opening of the parameter list.
    w.token(0xF8).uid(0xFF).uid(0xFF03).start_List();
    // The two session numbers are positional and must come before the named parameters written by
    // rest, which by default adds nothing.
    numbers(w);
    rest(w);
    w.end_List().end_Of_Data(0);
    return w.data();
}

TEST(TcgSyncSession, SessionNumbersMustBeTheOnesOfThisSession)
{
    struct Row
    {
        std::string label;
        Bytes payload;
        eReturnValues result;
    };
    // Writes the atoms byte for byte, so each row decides the width, sign and type of the number
    // as well as its value.
    const auto numbers = [](std::vector<uint8_t> raw) { return [raw](SimTcgWriter& w) { w.raw(raw); }; };
    // A number must be an unsigned integer of at most four bytes, whatever its value: the
    // five-byte host number is 1 and still fails. The eight-byte TPer number ends in 00 00 10 01,
    // so a decoder that merely cut it to 32 bits would accept it as 0x1001. Signed 1 (41) and a
    // byte string (A2) fail on type, and a TPer number of 0 is refused although well formed.
    const std::vector<Row> rows = {
        {"tiny and short", sync_Payload(numbers({0x01, 0x82, 0x10, 0x01})), SUCCESS},
        {"four bytes each", sync_Payload(numbers({0x84, 0, 0, 0, 1, 0x84, 0, 0, 0x10, 0x01})), SUCCESS},
        {"host number of 5 bytes", sync_Payload(numbers({0x85, 0, 0, 0, 0, 1, 0x82, 0x10, 0x01})), FAILURE},
        {"TPer number of 8 bytes", sync_Payload(numbers({0x01, 0x88, 0, 0, 0, 1, 0, 0, 0x10, 0x01})), FAILURE},
        {"signed host number", sync_Payload(numbers({0x41, 0x82, 0x10, 0x01})), FAILURE},
        {"byte-string TPer number", sync_Payload(numbers({0x01, 0xA2, 0x10, 0x01})), FAILURE},
        {"another host's number", sync_Payload(numbers({0x02, 0x82, 0x10, 0x01})), FAILURE},
        {"TPer number 0", sync_Payload(numbers({0x01, 0x00})), FAILURE},
        {"numbers missing", sync_Payload(numbers({})), FAILURE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS);
        // Stands in for what encode_Start_Session stores, so that only replies naming host session
        // 1 belong to this record.
        record.hostSessionNumber = 1;
        const Bytes response = tcg_Test_Response(row.payload);
        // Each null is an optional output that the caller does not want; the decoder must cope
        // with all of them missing at once.
        EXPECT_EQ(row.result, decode_Sync_Session(&record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, response.data(), 512));
        // The stored number is the TPer's in the high 32 bits and the host's in the low 32: 0x1001
        // and 1 give 0x0000100100000001. A refused reply must leave no session number behind, or
        // later steps would take the session as open.
        EXPECT_EQ(row.result == SUCCESS ? 0x0000100100000001ULL : 0u, record.sessionNumber);
    }
}

TEST(TcgSyncSession, WrongShapesAndCutResponses)
{
    const Bytes good = sync_Payload([](SimTcgWriter& w) { w.uint(1).uint(0x1001); });
    // The numbers in this call are valid and only the method UID differs (FF02 instead of FF03),
    // so the decoder has to check the method and not just find two integers.
    SimTcgWriter wrongMethod;
    wrongMethod.token(0xF8).uid(0xFF).uid(0xFF02).start_List().uint(1).uint(0x1001).end_List();
    SimTcgWriter noCall;
    noCall.uid(0xFF).uid(0xFF03).start_List().uint(1).uint(0x1001).end_List();
    struct Row
    {
        std::string label;
        Bytes response;
    };
    // The first 20 bytes of the good payload are the call token, two nine-byte UIDs and the list
    // opening, so that cut falls right before the host number. The last row has no packet headers
    // at all: its 30 bytes are fewer than the 56 that come before any payload.
    const std::vector<Row> rows = {
        {"StartSession instead of SyncSession", tcg_Test_Response(wrongMethod.data())},
        {"no call token", tcg_Test_Response(noCall.data())},
        {"SubPacket length past the data", tcg_Test_Response(good, 0, 1000)},
        {"payload cut before the numbers", tcg_Test_Response(Bytes(good.begin(), good.begin() + 20))},
        {"header only", Bytes(good.begin(), good.begin() + 30)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS);
        record.hostSessionNumber = 1;
        // Passes the real size of each response instead of 512, because the last row is only 30
        // bytes long.
        EXPECT_EQ(FAILURE, decode_Sync_Session(&record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, row.response.data(),
                                               static_cast<uint32_t>(row.response.size())));
        EXPECT_EQ(0u, record.sessionNumber);
    }
}

TEST(TcgSyncSession, OptionalParametersByNumberAndByName)
{
    for (uint8_t naming : {TCG_NAMING_NUMBERS, TCG_NAMING_STRINGS})
    {
        SCOPED_TRACE(naming);
        const bool n = naming == TCG_NAMING_NUMBERS;
        const Bytes payload = sync_Payload(
            [](SimTcgWriter& w) { w.uint(1).uint(0x1001); },
            [n](SimTcgWriter& w) {
                // Parameter 9, or "Other", is one the decoder does not know. It stands second, so
                // it must be stepped over without losing the time-out, credit and hash that
                // follow.
                if (n)
                    w.named_Bytes(0, {1, 2}).named_Uint(9, 5).named_Uint(3, 1000).named_Uint(4, 4096).named_Bytes(5,
                                                                                                                  {7});
                else
                    w.named_Bytes("SPChallenge", {1, 2})
                        .named_Uint("Other", 5)
                        .named_Uint("TransTimeout", 1000)
                        .named_Uint("InitialCredit", 4096)
                        .named_Bytes("SignedHash", {7});
            });
        tcgDeviceRecord record = tcg_Test_Record(naming);
        record.hostSessionNumber = 1;
        const Bytes response = tcg_Test_Response(payload);
        // The decoder hands the byte strings back through these pointers, and the caller has to
        // free them. Starting from null lets the checks below tell whether they were set.
        uint8_t* challenge = nullptr;
        uint8_t* hash = nullptr;
        uint32_t challengeLength = 0, hashLength = 0, trans = 0, credit = 0;
        ASSERT_EQ(SUCCESS, decode_Sync_Session(&record, &challenge, &challengeLength, nullptr, nullptr, nullptr,
                                               nullptr, &trans, &credit, &hash, &hashLength, response.data(), 512));
        ASSERT_NE(nullptr, challenge);
        EXPECT_EQ(Bytes({1, 2}), Bytes(challenge, challenge + challengeLength));
        EXPECT_EQ(1000u, trans);
        EXPECT_EQ(4096u, credit);
        ASSERT_NE(nullptr, hash);
        EXPECT_EQ(Bytes({7}), Bytes(hash, hash + hashLength));
        // The length that came with each byte string is needed again to free it.
        safe_Free_TCG_Atom(&challenge, challengeLength);
        safe_Free_TCG_Atom(&hash, hashLength);
    }
}

TEST(TcgMethodDecoders, AuthenticateResponse)
{
    struct Row
    {
        std::string label;
        Bytes response;
        eReturnValues result;
        bool value;
    };
    // Only a single-byte 0 or 1 inside a result list counts as an answer; the value 1 in two bytes
    // is refused. In the last row the SubPacket length of 2 covers F0 81 only, so the 01 behind it
    // lies in the buffer but is not part of the response and must not be read as True.
    const std::vector<Row> rows = {
        {"true", tcg_Test_Method_Response({0x01}), SUCCESS, true},
        {"false", tcg_Test_Method_Response({0x00}), SUCCESS, false},
        {"two-byte value", tcg_Test_Method_Response({0x82, 0x00, 0x01}), FAILURE, false},
        {"empty result", tcg_Test_Method_Response({}), FAILURE, false},
        {"no result list", tcg_Test_Response({0x01, 0xF9}), FAILURE, false},
        {"atom cut by the SubPacket length", tcg_Test_Response({0xF0, 0x81, 0x01, 0xF1}, 0, 2), FAILURE, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Starts with the opposite of the expected answer, so a decoder that reports SUCCESS
        // without writing the value is caught.
        bool value = !row.value;
        EXPECT_EQ(row.result, decode_Authenticate_Response(&value, row.response.data(), 512));
        if (row.result == SUCCESS)
        {
            EXPECT_EQ(row.value, value);
        }
    }
}

TEST(TcgMethodDecoders, StatusList)
{
    struct Row
    {
        std::string label;
        Bytes response;
        eReturnValues result;
        uint8_t status;
    };
    // The return value tells whether a status list was found, not whether the method worked: "not
    // authorized" is SUCCESS with status 01. The malformed rows must therefore fail outright,
    // above all the all-zero payload, which could otherwise pass for status 0. A list takes five
    // bytes, so a three-byte payload cannot hold one.
    const std::vector<Row> rows = {
        {"success", tcg_Test_Method_Response({0x01}), SUCCESS, 0x00},
        {"not authorized", tcg_Test_Method_Response({}, 0x01), SUCCESS, 0x01},
        {"locked out", tcg_Test_Method_Response({}, 0x12), SUCCESS, 0x12},
        {"all zero payload", tcg_Test_Response(Bytes(16, 0)), FAILURE, 0},
        {"empty payload", tcg_Test_Response({}), FAILURE, 0},
        {"end of session only", tcg_Test_Response({0xFA}), FAILURE, 0},
        {"no list opening", tcg_Test_Response({0xF9, 0xF2, 0x01, 0x00, 0x00, 0xF1}), FAILURE, 0},
        {"SubPacket length past the data", tcg_Test_Response({0xF9, 0xF0, 0, 0, 0, 0xF1}, 0, 600), FAILURE, 0},
        {"list shorter than the payload start", tcg_Test_Response({0x00, 0x00, 0xF1}), FAILURE, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // No row expects 0xEE, so an output that was left unwritten shows up in the comparisons.
        uint8_t status = 0xEE, v1 = 0xEE, v2 = 0xEE;
        EXPECT_EQ(row.result, check_Status(&status, &v1, &v2, row.response.data(), 512));
        if (row.result == SUCCESS)
        {
            EXPECT_EQ(row.status, status);
            EXPECT_EQ(0, v1);
            EXPECT_EQ(0, v2);
        }
    }
}

TEST(TcgMethodDecoders, AceSearch)
{
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS);
    SimTcgWriter listed;
    // The ACE looked for, ending in 01 00 E0, is placed between two others, so the search has to
    // go past the first entry and cannot depend on the last.
    listed.start_List().uid(0x0000000800000003ULL).uid(0x00000008000100E0ULL).uid(0x0000000800000001ULL).end_List();
    SimTcgWriter absent;
    absent.start_List().uid(0x0000000800000003ULL).end_List();
    struct Row
    {
        std::string label;
        Bytes response;
        bool found;
    };
    // Finding the UID's bytes is not enough. It must stand inside the result list and before the
    // end of data, and the atom must be complete: in the last row A8 announces eight bytes but
    // only four follow.
    const std::vector<Row> rows = {
        {"second of three", tcg_Test_Method_Response(listed.data()), true},
        {"not in the list", tcg_Test_Method_Response(absent.data()), false},
        {"after the end of data", tcg_Test_Response(cat({{0xF0, 0xF1, 0xF9}, listed.data()})), false},
        {"no list", tcg_Test_Response(cat({{0xA8, 0, 0, 0, 8, 0, 1, 0, 0xE0}})), false},
        {"atom cut", tcg_Test_Response({0xF0, 0xA8, 0, 0, 0, 8}), false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.found, is_ACE_In_List(&record, TCG_UID_ACE_PSID_REVERT_SP, row.response.data(), 512));
    }
    // Uses the response in which the ACE is present, so the null record alone is the reason for
    // the answer.
    EXPECT_FALSE(is_ACE_In_List(nullptr, TCG_UID_ACE_PSID_REVERT_SP, rows[0].response.data(), 512));
}

// ---------------------------------------------------------------- on the drives

class TcgSessionOnDrives : public TcgSimFixture
{
  protected:
    // Zeroes the record before discovery fills it in, so fields that discovery does not set, such
    // as the session number, do not start with stray values. A failed discovery is reported, but
    // the record is still returned.
    tcgDeviceRecord discovered_Record()
    {
        tcgDeviceRecord record;
        memset(&record, 0, sizeof(record));
        EXPECT_EQ(SUCCESS, perform_Level_0_Discovery(device.get(), &record));
        return record;
    }
    // Session number and ComID of each ComPacket the TPer received, oldest first.
    std::vector<std::pair<uint64_t, uint16_t>> sent_Headers() const
    {
        std::vector<std::pair<uint64_t, uint16_t>> out;
        for (const Bytes& data : tper->received())
        {
            uint64_t session = 0;
            // Builds the eight-byte session number high byte first, from the same offset that
            // request_Of uses.
            for (size_t i = 20; i < 28; ++i)
                session = session << 8 | data[i];
            out.emplace_back(session, static_cast<uint16_t>(data[4] << 8 | data[5]));
        }
        return out;
    }
};

TEST_F(TcgSessionOnDrives, OpenAuthenticateAndEndOnEveryDrive)
{
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        SCOPED_TRACE(tcg_Drive_Name(kind));
        // Each turn gets a new machine and a new TPer, so the session number and the count of
        // received packets below are the same for every kind of drive.
        open_Drive(kind, sim_Tcg_Opal_Config("PSID"));
        tcgDeviceRecord record = discovered_Record();
        ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP)) << tper->events_Text();
        EXPECT_EQ(0x1000, record.comId);
        EXPECT_EQ(0x0000100100000001ULL, record.sessionNumber);
        EXPECT_EQ(1u, tper->open_Sessions());
        char msid[TCG_MSID_BUFFER_BYTES];
        // Fills the buffer with a non-zero character first; without its closing zero byte the MSID
        // would run on into these and the comparison would fail.
        memset(msid, 0x7F, sizeof(msid));
        ASSERT_EQ(SUCCESS, perform_Get_MSID(device.get(), &record, msid)) << tper->events_Text();
        EXPECT_EQ(tper->config().msid, std::string(msid)) << "all 32 characters and the zero byte";
        EXPECT_EQ(SUCCESS, perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_SID, msid));
        // A refused credential fails this step only. The session stays open, as the orderly end on
        // the next line shows.
        EXPECT_EQ(FAILURE, perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_PSID, "wrong"));
        EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record)) << tper->events_Text();
        EXPECT_EQ(0u, tper->open_Sessions());
        EXPECT_EQ(0u, record.sessionNumber);
        // Every Packet after StartSession carried this session's number, and all the ComID.
        const auto headers = sent_Headers();
        // The five are StartSession, Get for the MSID, two Authenticate calls and the end of
        // session. Polling adds none, because receives are not counted as received ComPackets.
        ASSERT_EQ(5u, headers.size());
        EXPECT_EQ(0u, headers[0].first);
        for (size_t i = 1; i < headers.size(); ++i)
            EXPECT_EQ(0x0000100100000001ULL, headers[i].first) << i;
        for (const auto& header : headers)
            EXPECT_EQ(0x1000, header.second);
    }
}

TEST_F(TcgSessionOnDrives, EnterpriseNamesByText)
{
    open_Drive(TcgDriveKind::sas, sim_Tcg_Enterprise_Config("PSID"));
    tcgDeviceRecord record = discovered_Record();
    ASSERT_EQ(TCG_NAMING_STRINGS, record.namingStyle);
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    // Unlike the 0x1000 seen with the Opal configuration, the session here must run on ComID
    // 0x07FE.
    EXPECT_EQ(0x07FE, record.comId);
    char msid[TCG_MSID_BUFFER_BYTES] = {};
    ASSERT_EQ(SUCCESS, perform_Get_MSID(device.get(), &record, msid)) << tper->events_Text();
    EXPECT_EQ(tper->config().msid, std::string(msid));
    EXPECT_EQ(SUCCESS, perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_PSID, "PSID"));
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgSessionOnDrives, ComIdFromTheBaseComIdOrTheMakersC002h)
{
    open_Drive(TcgDriveKind::nvme, sim_Tcg_Vendor_ComId_Config("PSID", 0x0FFE));
    tcgDeviceRecord record = discovered_Record();
    // Discovery finds no SSC on this drive, so the ComID 0x0FFE checked below can only have come
    // from the C002h descriptor.
    ASSERT_EQ(TCG_SSC_NONE, record.sscKind);
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP)) << tper->events_Text();
    EXPECT_EQ(0x0FFE, record.comId);
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));

    // Neither an SSC nor C002h: no session is tried.
    SimTcgConfig none = sim_Tcg_Opal_Config("PSID");
    none.features = {sim_Tcg_Tper_Feature(), sim_Tcg_Locking_Feature()};
    open_Drive(TcgDriveKind::nvme, none);
    record = discovered_Record();
    EXPECT_EQ(NOT_SUPPORTED, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    // The refusal has to happen before anything is sent; a StartSession on a guessed ComID would
    // show up here.
    EXPECT_TRUE(tper->received().empty());
    // Forces the kind to a bare 5 by a cast: a kind for which no ComID can be chosen must be
    // refused just like no SSC.
    record.sscKind = static_cast<tcgSSCKind>(5);
    EXPECT_EQ(NOT_SUPPORTED, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
}

TEST_F(TcgSessionOnDrives, RefusedSessionsAndMethodStatus)
{
    SimTcgConfig config = sim_Tcg_Opal_Config("PSID");
    open_Drive(TcgDriveKind::sata, config);
    tcgDeviceRecord record = discovered_Record();
    // The Locking SP is Manufactured-Inactive until Activate.
    EXPECT_EQ(FAILURE, perform_Open_Session(device.get(), &record, TCG_UID_LOCKING_SP));
    EXPECT_EQ(0u, tper->open_Sessions());
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    // The second attempt works on a copy, because a failed opening may change its record, and the
    // original's session number is still needed to end the first session.
    tcgDeviceRecord second = record;
    EXPECT_EQ(FAILURE, perform_Open_Session(device.get(), &second, TCG_UID_ADMIN_SP)) << "one session at a time";
    EXPECT_EQ(1u, tper->open_Sessions());
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));

    // A TPer that answers a wrong credential with SUCCESS and False.
    config.wrongCredentialAnswersFalse = true;
    open_Drive(TcgDriveKind::sata, config);
    record = discovered_Record();
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    // The method status is 0 here and only the result is False, so checking the status alone would
    // take a wrong credential as accepted. The next line shows that the TPer really counted one
    // failed try.
    EXPECT_EQ(FAILURE, perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_SID, "not the SID"));
    EXPECT_EQ(1u, tper->failed_Tries(0x0000000900000006ULL));
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgSessionOnDrives, ThePollWaitsTwentyFiveMillisecondsBeforeEveryReceive)
{
    open_Drive(TcgDriveKind::sas, sim_Tcg_Opal_Config("PSID"));
    tcgDeviceRecord record = discovered_Record();
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    tper->report_Outstanding(3);
    // Drops the waits recorded while the session was opened, so only those of the next call are
    // counted.
    virtual_Clock().clear_Waits();
    char msid[TCG_MSID_BUFFER_BYTES] = {};
    ASSERT_EQ(SUCCESS, perform_Get_MSID(device.get(), &record, msid));
    // Three receives report outstanding data and the fourth brings the answer, which makes four
    // waits of 25,000,000 ns. The first receive has its wait too; a poll that waited only between
    // receives would record three.
    EXPECT_EQ(std::vector<uint64_t>(4, 25000000ULL), virtual_Clock().waits());
    tper->report_Outstanding(0);
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

// A drive that keeps reporting outstanding data: the poll gives up after its limit (well above the
// 15 s command time-out), reports COMMAND TIMEOUT and ends the session.
TEST_F(TcgSessionOnDrives, ThePollGivesUpOnADriveThatIsNeverReady)
{
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        SCOPED_TRACE(tcg_Drive_Name(kind));
        open_Drive(kind, sim_Tcg_Opal_Config("PSID"));
        tcgDeviceRecord record = discovered_Record();
        ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
        tper->report_Outstanding(UINT32_MAX);
        virtual_Clock().clear_Waits();
        char msid[TCG_MSID_BUFFER_BYTES] = {};
        EXPECT_EQ(COMMAND_TIMEOUT, perform_Get_MSID(device.get(), &record, msid));
        const std::vector<uint64_t> waits = virtual_Clock().waits();
        // The number of waits follows from the limit divided by the interval, so at 25 ms a limit
        // of 15 s would mean 600. The list covers the whole call, so ending the session after the
        // time-out may not add waits of its own.
        EXPECT_EQ(static_cast<size_t>(TCG_POLL_LIMIT_MS / TCG_POLL_INTERVAL_MS), waits.size());
        EXPECT_TRUE(std::all_of(waits.begin(), waits.end(), [](uint64_t w) { return w == 25000000ULL; }));
        EXPECT_GE(TCG_POLL_LIMIT_MS, 15000u);
        // The step that timed out has already ended the session, on the drive as well as in the
        // record, so the caller must not go on using it.
        EXPECT_EQ(0u, record.sessionNumber);
        EXPECT_EQ(0u, tper->open_Sessions()) << tper->events_Text();
        // With session number 0 there is no session, and ending it again counts as success.
        // Cleanup code can therefore call this without knowing how the earlier step failed.
        EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record)) << "nothing is left to end";
    }
}

TEST_F(TcgSessionOnDrives, TheEndOfSessionCountsOnlyWhenTheDriveConfirmsIt)
{
    open_Drive(TcgDriveKind::sata, sim_Tcg_Opal_Config("PSID"));
    tcgDeviceRecord record = discovered_Record();
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    // The confirmation never becomes ready.
    tper->report_Outstanding(UINT32_MAX);
    EXPECT_EQ(COMMAND_TIMEOUT, perform_End_Session(device.get(), &record));
    tper->report_Outstanding(0);

    // The drive allows one session at a time, so this opening shows that the unconfirmed end still
    // closed the earlier session and left the record fit for use.
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP)) << tper->events_Text();
    // The receive of the confirmation fails.
    ata->faults().add(
        SimAtaFault::when([](const SimAtaTaskFile& tf) { return tf.command == 0x5C || tf.command == 0x5D; })
            .abort()
            .once());
    // The fault hits one TRUSTED RECEIVE (5Ch, or 5Dh for the DMA form) and leaves the sends
    // alone, so the end of session reaches the drive and only reading its answer fails. That must
    // be reported, although the record is cleared all the same.
    EXPECT_EQ(FAILURE, perform_End_Session(device.get(), &record));
    EXPECT_EQ(0u, record.sessionNumber);
}

TEST_F(TcgSessionOnDrives, CallerBuffersAndArguments)
{
    open_Drive(TcgDriveKind::nvme, sim_Tcg_Opal_Config("PSID"));
    tcgDeviceRecord record = discovered_Record();
    std::vector<uint8_t> small(100, 0);
    EXPECT_EQ(BAD_PARAMETER, perform_Get_Table(device.get(), &record, TCG_UID_LOCKING_GLOBAL_RANGE, small.data(), 100));
    EXPECT_EQ(BAD_PARAMETER, perform_Get_Table(device.get(), &record, TCG_UID_LOCKING_GLOBAL_RANGE, nullptr, 512));
    EXPECT_EQ(BAD_PARAMETER, perform_Get_MSID(device.get(), &record, nullptr));
    EXPECT_EQ(BAD_PARAMETER, perform_Open_Session(nullptr, &record, TCG_UID_ADMIN_SP));
    EXPECT_EQ(BAD_PARAMETER, poll_For_TCG_Command_Completion(device.get(), &record, 1, nullptr, 512));
    // The bad arguments above must be turned away before any command goes out, so the TPer has
    // received nothing.
    EXPECT_TRUE(tper->received().empty());
    // GetACL leaves the answer in the caller's buffer.
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    std::vector<uint8_t> answer(512, 0xEE);
    ASSERT_EQ(SUCCESS, perform_Get_ACL(device.get(), &record, TCG_UID_THIS_SP, TCG_UID_REVERT_SP, answer.data(), 512));
    EXPECT_TRUE(is_ACE_In_List(&record, TCG_UID_ACE_PSID_REVERT_SP, answer.data(), 512));
    // A method status other than 0 fails the step (the Admin SP has no locking ranges).
    EXPECT_EQ(FAILURE, perform_Get_Table(device.get(), &record, TCG_UID_LOCKING_GLOBAL_RANGE, answer.data(), 512));
    uint8_t status = 0, v1 = 0, v2 = 0;
    // The failed Get still leaves the drive's response in the caller's buffer, so the exact status
    // can be read from it afterwards.
    ASSERT_EQ(SUCCESS, check_Status(&status, &v1, &v2, answer.data(), 512));
    EXPECT_EQ(0x0C, status);
    // An MSID longer than 32 characters is cut to 32.
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
    SimTcgConfig longer = sim_Tcg_Opal_Config("PSID");
    longer.msid = std::string(40, 'M');
    open_Drive(TcgDriveKind::nvme, longer);
    record = discovered_Record();
    ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, TCG_UID_ADMIN_SP));
    char msid[TCG_MSID_BUFFER_BYTES];
    ASSERT_EQ(SUCCESS, perform_Get_MSID(device.get(), &record, msid));
    // The 40 characters are cut to 32 with the zero byte after them. The buffer was not cleared
    // beforehand, so that zero has to come from perform_Get_MSID itself.
    EXPECT_EQ(std::string(32, 'M'), std::string(msid));
}
} // namespace
