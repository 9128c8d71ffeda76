// Locking tables, Activate, GenKey, StartTrustedSession and the operating mode: the encoders'
// bytes, the LockingInfo and Locking row decoders against responses of real shape (Opal columns,
// Enterprise names, odd integer sizes, LockOnReset lists), and the getters on simulated drives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmds.h"
#include "hex_text.h"
#include "opalOperations_TCG.h"
#include "standardOperations_TCG.h"
#include "tcg_base_operations.h"
#include "tcg_sim_fixture.h"
#include "tcg_test_bytes.h"
#include "tcg_uids.h"

namespace
{
using Bytes = TcgBytes;
// Ends every method call: F9 is the end-of-data token, and the list F0 00 00 00 F1 is the status
// list with a status of zero and two reserved zeros.
const Bytes TAIL = {0xF9, 0xF0, 0x00, 0x00, 0x00, 0xF1};

// Cuts the token stream out of a built packet. The ComPacket, Packet and SubPacket headers take 20
// + 24 + 12 = 56 bytes, and the last four of them, at 52, hold the SubPacket length. Going by that
// length keeps the zero fill of the buffer out of the comparison.
Bytes payload_Of(const Bytes& buffer)
{
    const size_t length = static_cast<size_t>(tcg_Test_Be(buffer, 52, 4));
    return Bytes(buffer.begin() + 56, buffer.begin() + 56 + static_cast<long>(length));
}

// Joins fixed tokens, text atoms and the tail, so that an expected stream can be written in the
// order in which it is sent.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes text_Atom(const std::string& text)
{
    // The simulator's writer picks the atom header, so the expected streams need no hand-counted
    // text lengths. The GenKey test pins one header by value, so that this helper is not trusted
    // blindly.
    SimTcgWriter w;
    w.text(text);
    return w.data();
}

// ---------------------------------------------------------------- encoders

TEST(TcgOpalEncoders, ActivateRevertAndRevertSp)
{
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS, 0x0000100100000001ULL);
    Bytes buffer(512, 0);
    ASSERT_EQ(SUCCESS, opal_Encode_Activate(&record, TCG_UID_LOCKING_SP, buffer.data(), 512));
    // F8 opens the call. Two 8-byte atoms (A8) follow, first the object the method is invoked on,
    // the Locking SP, then the method's own UID ending in 0203h. F0 F1 is an empty argument list.
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0x00, 0x00, 0x02, 0x05, 0x00, 0x00, 0x00, 0x02, 0xA8,
                        0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x02, 0x03, 0xF0, 0xF1},
                       TAIL})),
              hex(payload_Of(buffer)));
    // The buffer is cleared before each encoding so that bytes of the previous, possibly longer,
    // call cannot show up in the next result.
    buffer.assign(512, 0);
    ASSERT_EQ(SUCCESS, opal_Encode_Revert(&record, TCG_UID_ADMIN_SP, buffer.data(), 512));
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 2, 5, 0, 0, 0, 1, 0xA8, 0, 0, 0, 6, 0, 0, 2, 2, 0xF0, 0xF1}, TAIL})),
              hex(payload_Of(buffer)));
    buffer.assign(512, 0);
    ASSERT_EQ(SUCCESS, opal_Encode_Revert_SP(&record, true, buffer.data(), 512));
    // RevertSP acts on the SP of the session, so the object is the fixed UID 1 and not an SP's own
    // UID. The optional value is a name-value pair, F2, name, 01, F3, and its name goes out as
    // text even though the record uses number naming.
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 0, 0, 0, 0, 0, 1, 0xA8, 0, 0, 0, 6, 0, 0, 0, 0x11, 0xF0, 0xF2},
                       text_Atom("KeepGlobalRangeKey"),
                       {0x01, 0xF3, 0xF1},
                       TAIL})),
              hex(payload_Of(buffer)));
    buffer.assign(512, 0);
    // With false the named value is left out altogether instead of being sent as 0, so the
    // argument list is empty.
    ASSERT_EQ(SUCCESS, opal_Encode_Revert_SP(&record, false, buffer.data(), 512));
    EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0, 0, 0, 0, 0, 0, 0, 1, 0xA8, 0, 0, 0, 6, 0, 0, 0, 0x11, 0xF0, 0xF1}, TAIL})),
              hex(payload_Of(buffer)));

    // The encoders answer a missing buffer or a missing UID with MEMORY_FAILURE, where the getters
    // and decoders further down answer null arguments with BAD_PARAMETER. Callers that compare
    // codes need to know which one they are dealing with.
    EXPECT_EQ(MEMORY_FAILURE, opal_Encode_Activate(&record, TCG_UID_LOCKING_SP, nullptr, 512));
    EXPECT_EQ(MEMORY_FAILURE, opal_Encode_Activate(&record, nullptr, buffer.data(), 512));
    EXPECT_EQ(MEMORY_FAILURE, opal_Encode_Revert(&record, nullptr, buffer.data(), 512));
    EXPECT_EQ(MEMORY_FAILURE, opal_Encode_Revert_SP(&record, false, nullptr, 512));
    EXPECT_EQ(MEMORY_FAILURE, opal_Encode_Genkey(&record, TCG_UID_LOCKING_SP, nullptr, nullptr, nullptr, 512));
}

TEST(TcgOpalEncoders, GenKeyWithItsNamedValues)
{
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS, 5);
    const uint8_t key[8] = {0x00, 0x00, 0x08, 0x06, 0x00, 0x00, 0x00, 0x01};
    // The start shared by both expected streams: the call token, the key's UID as the object, the
    // GenKey method UID ending in 10h, and the opened argument list that the named values go into.
    const Bytes head = {0xF8, 0xA8, 0x00, 0x00, 0x08, 0x06, 0x00, 0x00, 0x00, 0x01,
                        0xA8, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x10, 0xF0};
    const uint32_t pinLength = 32, exponent = 65537;
    Bytes buffer(512, 0);
    // Both values are passed as pointers so that null can mean "not given". The exponent is null
    // here and neither its name nor its value appears. The PIN length of 32 goes out as a
    // four-byte integer, 84 00 00 00 20, although it would fit a single byte.
    ASSERT_EQ(SUCCESS, opal_Encode_Genkey(&record, key, nullptr, &pinLength, buffer.data(), 512));
    EXPECT_EQ(hex(cat({head, {0xF2}, text_Atom("PinLength"), {0x84, 0x00, 0x00, 0x00, 0x20, 0xF3, 0xF1}, TAIL})),
              hex(payload_Of(buffer)));
    // Nine characters give the short-atom header A0 + 9 = A9. This checks the helper that the
    // expected streams above and below are built with.
    EXPECT_EQ(0xA9, text_Atom("PinLength")[0]);
    buffer.assign(512, 0);
    // With both given, PublicExponent comes before PinLength. 65537 is 00 01 00 01 in four bytes.
    ASSERT_EQ(SUCCESS, opal_Encode_Genkey(&record, key, &exponent, &pinLength, buffer.data(), 512));
    EXPECT_EQ(hex(cat({head,
                       {0xF2},
                       text_Atom("PublicExponent"),
                       {0x84, 0x00, 0x01, 0x00, 0x01, 0xF3, 0xF2},
                       text_Atom("PinLength"),
                       {0x84, 0x00, 0x00, 0x00, 0x20, 0xF3, 0xF1},
                       TAIL})),
              hex(payload_Of(buffer)));

    bool generated = false;
    const Bytes yes = tcg_Test_Method_Response({0x01});
    EXPECT_EQ(SUCCESS, opal_Decode_GenKey_Response(&generated, yes.data(), 512));
    EXPECT_TRUE(generated);
    // An empty result list is a failure and not an answer of "not generated", so the return code
    // has to be looked at before the flag.
    const Bytes empty = tcg_Test_Method_Response({});
    EXPECT_EQ(FAILURE, opal_Decode_GenKey_Response(&generated, empty.data(), 512));
}

TEST(TcgOpalEncoders, StartTrustedSessionByEachNamingStyle)
{
    // The lengths 2, 1, 1 and 1 show up in the short-atom headers, A2 for the host response and A1
    // for the other three.
    const uint8_t response[] = {1, 2}, encrypt[] = {3}, integrity[] = {4}, hash[] = {5};
    for (uint8_t naming : {TCG_NAMING_NUMBERS, TCG_NAMING_STRINGS})
    {
        SCOPED_TRACE(naming);
        const tcgDeviceRecord record = tcg_Test_Record(naming);
        Bytes buffer(512, 0);
        ASSERT_EQ(SUCCESS, encode_Start_Trusted_Session(&record, 1, 0x20, response, 2, encrypt, 1, integrity, 1, hash,
                                                        1, buffer.data(), 512));
        const bool n = naming == TCG_NAMING_NUMBERS;
        // The two styles differ just in the names of the optional values: a one-byte number from 0
        // to 3, or the text. Everything else in the stream must be the same, so one expected
        // stream serves both passes.
        auto name = [n](uint8_t number, const std::string& text) { return n ? Bytes{number} : text_Atom(text); };
        // The object is the session manager, UID FFh, and the method UID ends in FF 04. The two
        // session numbers, 1 and 20h, are required arguments and come as plain four-byte integers;
        // the four optional values follow as name-value pairs.
        EXPECT_EQ(hex(cat({{0xF8, 0xA8, 0,    0,    0,    0, 0, 0, 0, 0xFF, 0xA8, 0, 0, 0,    0,   0,
                            0,    0xFF, 0x04, 0xF0, 0x84, 0, 0, 0, 1, 0x84, 0,    0, 0, 0x20, 0xF2},
                           name(0, "HostResponse"),
                           {0xA2, 1, 2, 0xF3, 0xF2},
                           name(1, "HostEncryptSessionKey"),
                           {0xA1, 3, 0xF3, 0xF2},
                           name(2, "HostIntegritySessionKey"),
                           {0xA1, 4, 0xF3, 0xF2},
                           name(3, "SignedHash"),
                           {0xA1, 5, 0xF3, 0xF1},
                           TAIL})),
                  hex(payload_Of(buffer)));
    }
    const tcgDeviceRecord record = tcg_Test_Record(TCG_NAMING_NUMBERS);
    Bytes buffer(512, 0);
    // 60 bytes leave 60 - 56 = 4 for the tokens, which does not even hold the object's UID. The
    // encoder must report this rather than write a cut call or run past the end.
    EXPECT_EQ(MEMORY_FAILURE, encode_Start_Trusted_Session(&record, 1, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                                                           0, buffer.data(), 60));
}

// ---------------------------------------------------------------- decoders

// A Get answer: [ [ columns ] ] with numbered names, [ [ [ columns ] ] ] with named ones.
Bytes get_Answer(const std::function<void(SimTcgWriter&)>& columns, bool numbered)
{
    // One list fewer is opened here than the finished answer has, because
    // `tcg_Test_Method_Response` supplies the outermost one. The columns are passed as a callback,
    // so a test can leave some out, repeat them or put malformed tokens between them.
    SimTcgWriter w;
    w.start_List();
    if (!numbered)
        w.start_List();
    columns(w);
    if (!numbered)
        w.end_List();
    w.end_List();
    return tcg_Test_Method_Response(w.data());
}

// Decodes into a cleared structure and returns it whatever the result, so that a test can also
// look at what a failed or shortened walk had stored. A column the walk did not reach reads as
// zero.
tcgLockingInfo decoded_Info(const Bytes& response, bool numbered, eReturnValues expected = SUCCESS)
{
    tcgLockingInfo info;
    memset(&info, 0, sizeof(info));
    const eReturnValues result = numbered ? decode_Get_Locking_Info_Table_Opal(response.data(), 512, &info)
                                          : decode_Get_Locking_Info_Table_Enterprise(response.data(), 512, &info);
    EXPECT_EQ(expected, result);
    return info;
}

TEST(TcgLockingInfoDecoders, OpalColumnsAndEnterpriseNames)
{
    const Bytes opal = get_Answer(
        [](SimTcgWriter& w) {
            // The seven columns 0 to 6, in order. The UID and the name are byte strings that the
            // walk must pass over to get to the numbers. Zero for column 5 is a real value here,
            // although it looks the same as a column that was not read.
            w.named_Bytes(0, sim_Tcg_Uid_Bytes(0x0000080100000001ULL))
                .named_Bytes(1, tcg_Text_Bytes("LockingInfo"))
                .named_Uint(2, 1)
                .named_Uint(3, 1)
                .named_Uint(4, 8)
                .named_Uint(5, 0)
                .named_Uint(6, 2);
        },
        true);
    tcgLockingInfo info = decoded_Info(opal, true);
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(1, info.version);
    EXPECT_EQ(1, info.encryptSupport);
    EXPECT_EQ(8, info.maxRanges);
    EXPECT_EQ(0, info.maxReEncryptions);
    EXPECT_EQ(2, info.keysAvailableCfg);

    const Bytes enterprise = get_Answer(
        [](SimTcgWriter& w) {
            // The same table with text names. MaxRanges is sent as the two bytes 01 00 and must
            // come out as 256; swapped bytes would give 1.
            w.named_Bytes("UID", sim_Tcg_Uid_Bytes(0x0000080100000001ULL))
                .named_Bytes("Name", tcg_Text_Bytes("LI"))
                .named_Uint("Version", 3)
                .named_Uint("EncryptSupport", 1)
                .named_Uint("MaxRanges", 0x0100, 2)
                .named_Uint("MaxReEncryptions", 4)
                .named_Uint("KeysAvailableCfg", 5);
        },
        false);
    info = decoded_Info(enterprise, false);
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(3, info.version);
    EXPECT_EQ(256, info.maxRanges);
    EXPECT_EQ(4, info.maxReEncryptions);
    EXPECT_EQ(5, info.keysAvailableCfg);
}

TEST(TcgLockingInfoDecoders, MaxRangesOfEverySize)
{
    // `width` is the number of bytes the integer is sent in, apart from its value, because a
    // decoder may accept or refuse an integer by its size alone.
    struct Row
    {
        std::string label;
        uint64_t value;
        unsigned width;
        bool numbered;
        uint16_t expected;
    };
    // FFFFh stands for a number that could not be taken over. Opal gives it for a value too large
    // for 16 bits, while the four-byte 16 is read as 16. Enterprise gives it for the three- and
    // four-byte atoms whatever they hold, so the same 16 comes out as FFFFh.
    const std::vector<Row> rows = {
        {"Opal 1 byte", 15, 1, true, 15},
        {"Opal 2 bytes", 0x0102, 2, true, 0x0102},
        {"Opal 4 bytes", 16, 4, true, 16},
        {"Opal 8 bytes, too large", 0x100000000ULL, 8, true, 0xFFFF},
        {"Enterprise 2 bytes", 0x0203, 2, false, 0x0203},
        {"Enterprise 4 bytes", 16, 4, false, 0xFFFF},
        {"Enterprise 3 bytes", 16, 3, false, 0xFFFF},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const Bytes answer = get_Answer(
            [&](SimTcgWriter& w) {
                if (row.numbered)
                    w.named_Uint(4, row.value, row.width);
                else
                    w.named_Uint("MaxRanges", row.value, row.width);
            },
            row.numbered);
        EXPECT_EQ(row.expected, decoded_Info(answer, row.numbered).maxRanges);
    }
}

TEST(TcgLockingInfoDecoders, TheWalkEndsAndSkipsAsItShould)
{
    // A column above 6 ends an Opal walk; nothing read is a failure.
    tcgLockingInfo info =
        decoded_Info(get_Answer([](SimTcgWriter& w) { w.named_Uint(7, 5).named_Uint(2, 9); }, true), true, FAILURE);
    // `valid` says that the list of names was found, not that anything in it was read: column 7
    // ended the walk before column 2, so the version stays 0 although the structure counts as
    // valid.
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(0, info.version);
    // A 3-byte column name ends it too.
    info = decoded_Info(get_Answer(
                            [](SimTcgWriter& w) {
                                // The raw bytes are a pair whose name is the three-byte integer 00
                                // 00 03 and whose value is 1. Column 2 was read before it and
                                // makes the result a success; column 4 comes after it and must
                                // stay unread.
                                w.named_Uint(2, 1).raw({0xF2, 0x83, 0, 0, 3, 0x01, 0xF3}).named_Uint(4, 8);
                            },
                            true),
                        true);
    EXPECT_EQ(1, info.version);
    EXPECT_EQ(0, info.maxRanges);
    // An entry whose value does not decode is skipped; the walk goes on.
    info = decoded_Info(get_Answer(
                            [](SimTcgWriter& w) {
                                // The value of column 2 is D0 00, a medium-atom header for a byte
                                // string of length zero, where an integer belongs. The version
                                // stays 0, and column 3 behind it is still read.
                                w.raw({0xF2, 0x02, 0xD0, 0x00, 0xF3}).named_Uint(3, 1);
                            },
                            true),
                        true);
    EXPECT_EQ(0, info.version);
    EXPECT_EQ(1, info.encryptSupport);
    // Enterprise: a name that is not text, or not a LockingInfo column, ends the walk.
    info = decoded_Info(
        get_Answer([](SimTcgWriter& w) { w.named_Uint("Version", 2).named_Uint(3, 1).named_Uint("MaxRanges", 4); },
                   false),
        false);
    // The version had been read before the numeric name ended the walk, so the result is a
    // success, and MaxRanges after it is not looked at.
    EXPECT_EQ(2, info.version);
    EXPECT_EQ(0, info.maxRanges);
    info = decoded_Info(get_Answer([](SimTcgWriter& w) { w.named_Uint("Unknown", 2).named_Uint("Version", 2); }, false),
                        false, FAILURE);
    // The unknown name comes first here, so the Version entry behind it is never reached. With
    // nothing read the result is a failure, as in the Opal case above.
    EXPECT_EQ(0, info.version);
    // No name list: not valid.
    info = decoded_Info(tcg_Test_Method_Response({0xF0, 0x01, 0xF1}), true, FAILURE);
    // The list holds a bare integer where a name-value pair has to start, so no names are found
    // and `valid` stays false.
    EXPECT_FALSE(info.valid);
    // The Enterprise shape read as Opal has a list too many before the names.
    info = decoded_Info(get_Answer([](SimTcgWriter& w) { w.named_Uint(2, 1); }, true), false, FAILURE);
    EXPECT_FALSE(info.valid);
    // A SubPacket that claims more than the data.
    Bytes lying = get_Answer([](SimTcgWriter& w) { w.named_Uint(2, 1); }, true);
    // Byte 52 is the highest byte of the SubPacket length. Setting it to 10h makes the stated
    // length at least 10000000h, about 268 million bytes, which must be checked against the 512
    // given before any token is read.
    lying[52] = 0x10;
    decoded_Info(lying, true, FAILURE);
    EXPECT_EQ(BAD_PARAMETER, decode_Get_Locking_Info_Table_Opal(lying.data(), 512, nullptr));
}

tcgLockingRange decoded_Range(const Bytes& response, bool numbered, eReturnValues expected = SUCCESS)
{
    // Works as `decoded_Info` does, for a row of the Locking table: cleared first, decoded by the
    // naming style, and returned even when the result is not the expected one.
    tcgLockingRange range;
    memset(&range, 0, sizeof(range));
    const eReturnValues result = numbered ? decode_Locking_Range_Table_Opal(response.data(), 512, &range)
                                          : decode_Locking_BandX_Table_Enterprise(response.data(), 512, &range);
    EXPECT_EQ(expected, result);
    return range;
}

TEST(TcgLockingRangeDecoders, OpalRangeRow)
{
    const Bytes answer = get_Answer(
        [](SimTcgWriter& w) {
            // The start is sent in eight bytes and the length in three, to show that an integer of
            // an odd size is not read as its value. Column 5 is sent a second time as 0 behind
            // column 10, which would turn read lock enabled off again if the walk went on.
            w.named_Bytes(0, sim_Tcg_Uid_Bytes(0x0000080200030001ULL))
                .named_Bytes(1, tcg_Text_Bytes("Range1"))
                .named_Bytes(2, tcg_Text_Bytes(""))
                .named_Uint(3, 0x800, 8)
                .named_Uint(4, 0x12345, 3)
                .named_Uint(5, 1)
                .named_Uint(6, 0)
                .named_Uint(7, 0)
                .named_Uint(8, 1);
            // LockOnReset holds a list and not a single value, so the pair is written token by
            // token: F2, the column number, the list, F3.
            w.token(0xF2).uint(9).start_List().uint(0).end_List().token(0xF3);
            w.named_Bytes(10, sim_Tcg_Uid_Bytes(0x0000080600030001ULL)).named_Uint(5, 0);
        },
        true);
    const tcgLockingRange r = decoded_Range(answer, true);
    EXPECT_TRUE(r.valid);
    EXPECT_STREQ("Range1", r.name);
    EXPECT_STREQ("", r.commonName);
    // The eight-byte 800h comes out as sent. A caller has to treat all ones in the length below as
    // "not known", since the 12345h that was sent is lost.
    EXPECT_EQ(0x800u, r.rangeStart);
    EXPECT_EQ(UINT64_MAX, r.rangeLength) << "a 3-byte integer is stored as all ones";
    EXPECT_EQ(TCG_LOCK_TRUE, r.readLockEnabled) << "ActiveKey (10) ends the walk before the last entry";
    EXPECT_EQ(TCG_LOCK_FALSE, r.writeLockEnabled);
    EXPECT_EQ(TCG_LOCK_FALSE, r.readLocked);
    EXPECT_EQ(TCG_LOCK_TRUE, r.writeLocked);
    EXPECT_TRUE(r.lockOnResetReported);
    // The list held just the reset type 0, power cycle. Type 3 would have set the programmatic
    // flag.
    EXPECT_TRUE(r.lockOnResetPowerCycle);
    EXPECT_FALSE(r.lockOnResetProgrammatic);
}

TEST(TcgLockingRangeDecoders, LockOnResetListsAndLongNames)
{
    struct Row
    {
        std::string label;
        std::vector<uint8_t> types;
        bool powerCycle, programmatic;
    };
    // Types 0 and 3 have flags of their own. The 1 in the last row has none and must neither stop
    // the list nor disturb the other two.
    for (const Row& row : std::vector<Row>{{"empty", {}, false, false},
                                           {"power cycle", {0}, true, false},
                                           {"programmatic", {3}, false, true},
                                           {"both and another", {0, 1, 3}, true, true}})
    {
        SCOPED_TRACE(row.label);
        const Bytes answer = get_Answer(
            [&](SimTcgWriter& w) {
                // One plain column goes first and WriteLocked is left out, so that a lock state
                // sent as false can be told from one that was not sent.
                w.named_Uint(7, 0);
                w.token(0xF2).uint(9).start_List();
                for (uint8_t t : row.types)
                    w.uint(t);
                w.end_List().token(0xF3);
            },
            true);
        const tcgLockingRange r = decoded_Range(answer, true);
        EXPECT_EQ(TCG_LOCK_FALSE, r.readLocked);
        // An empty list still counts as reported: the drive answered that no reset locks the
        // range, which differs from not answering.
        EXPECT_TRUE(r.lockOnResetReported);
        EXPECT_EQ(row.powerCycle, r.lockOnResetPowerCycle);
        EXPECT_EQ(row.programmatic, r.lockOnResetProgrammatic);
        // The lock states have three values. A reader that treated "not reported" as false would
        // show a range as unlocked without the drive having said so.
        EXPECT_EQ(TCG_LOCK_NOT_REPORTED, r.writeLocked);
    }
    const Bytes longName =
        get_Answer([](SimTcgWriter& w) { w.named_Bytes(1, tcg_Text_Bytes(std::string(40, 'N'))); }, true);
    // A 40-character name is cut to 32. Building a `std::string` from the array stops at the first
    // zero byte, so this also needs a terminator right behind the 32 characters.
    EXPECT_EQ(std::string(32, 'N'), std::string(decoded_Range(longName, true).name));
}

TEST(TcgLockingRangeDecoders, EnterpriseBandRow)
{
    const Bytes answer = get_Answer(
        [](SimTcgWriter& w) {
            // A four-byte integer is read as its value and a three-byte one is stored as all ones,
            // as in the Opal rows. ReadLocked and WriteLocked differ, so swapping the two would be
            // noticed.
            w.named_Bytes("UID", sim_Tcg_Uid_Bytes(0x0000080200000002ULL))
                .named_Bytes("Name", tcg_Text_Bytes("Band1"))
                .named_Bytes("CommonName", tcg_Text_Bytes("Locking"))
                .named_Uint("RangeStart", 0x1000, 4)
                .named_Uint("RangeLength", 0x2000, 3)
                .named_Uint("ReadLockEnabled", 1)
                .named_Uint("WriteLockEnabled", 1)
                .named_Uint("ReadLocked", 1)
                .named_Uint("WriteLocked", 0);
            w.token(0xF2).text("LockOnReset").start_List().uint(3).end_List().token(0xF3);
            w.named_Bytes("ActiveKey", sim_Tcg_Uid_Bytes(0x0000080600000002ULL)).named_Uint("_AllowATAUnlock", 0);
            // WriteLocked is sent again as 1 behind NextKey. The first value, 0, must survive,
            // which shows where the walk ended.
            w.named_Uint("NextKey", 0).named_Uint("WriteLocked", 1);
        },
        false);
    const tcgLockingRange r = decoded_Range(answer, false);
    EXPECT_TRUE(r.valid);
    EXPECT_STREQ("Band1", r.name);
    EXPECT_STREQ("Locking", r.commonName);
    EXPECT_EQ(0x1000u, r.rangeStart);
    EXPECT_EQ(UINT64_MAX, r.rangeLength);
    EXPECT_EQ(TCG_LOCK_TRUE, r.readLocked);
    EXPECT_EQ(TCG_LOCK_FALSE, r.writeLocked) << "NextKey is not a band column and ends the walk";
    EXPECT_TRUE(r.lockOnResetReported && r.lockOnResetProgrammatic && !r.lockOnResetPowerCycle);

    tcgLockingRange global;
    memset(&global, 0, sizeof(global));
    // The global band has the same columns as any other band, so the same answer must be accepted
    // by this decoder too.
    EXPECT_EQ(SUCCESS, decode_Locking_Global_Range_Table_Enterprise(answer.data(), 512, &global));
    EXPECT_EQ(BAD_PARAMETER, decode_Locking_Global_Range_Table_Opal(answer.data(), 512, nullptr));
}

// ---------------------------------------------------------------- on the drives

constexpr uint8_t LOCKING_ADMIN_1[8] = {0x00, 0x00, 0x00, 0x09, 0x00, 0x01, 0x00, 0x01};
// The band masters count from 8001h for band 0, so 8002h is the authority over band 1, the one
// that the Enterprise test below reads.
constexpr uint8_t BAND_MASTER_1[8] = {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x80, 0x02};
// The object that GenKey is invoked on to replace the key of the global range.
constexpr uint8_t GLOBAL_RANGE_KEY[8] = {0x00, 0x00, 0x08, 0x06, 0x00, 0x00, 0x00, 0x01};

// Fixture for tests that talk to a simulated drive. One record passes through the calls: discovery
// fills in the SSC, its ComID and the naming style, opening a session adds the session, and every
// later call reads them from there. Its helpers must therefore run in that order, after
// `open_Drive`.
class TcgLockingOnDrives : public TcgSimFixture
{
  protected:
    void SetUp() override { memset(&record, 0, sizeof(record)); }

    // Discovery comes first because the session is opened with the ComID and naming style it
    // finds. A failing ASSERT leaves just this helper and not the test that called it, so the
    // lines after the call still run.
    void discover_And_Open(const uint8_t* sp)
    {
        ASSERT_EQ(SUCCESS, perform_Level_0_Discovery(device.get(), &record));
        ASSERT_EQ(SUCCESS, perform_Open_Session(device.get(), &record, sp)) << tper->events_Text();
    }

    // One method built by `encode`, sent and polled.
    eReturnValues call(const std::function<eReturnValues(uint8_t*)>& encode)
    {
        // The same buffer carries the command out and the response back in, so the command bytes
        // are gone once the poll returns. A failure to encode or to send is reported as plain
        // FAILURE; after that the poll's own result is passed on.
        std::vector<uint8_t> buffer(512, 0);
        if (encode(buffer.data()) != SUCCESS ||
            security_Send(device.get(), 0x01, record.comId, buffer.data(), 512) != SUCCESS)
            return FAILURE;
        return poll_For_TCG_Command_Completion(device.get(), &record, 0x01, buffer.data(), 512);
    }

    // SID takes ownership with the MSID and activates the Locking SP; then a Locking SP session
    // as its Admin1, whose PIN Activate took from the SID.
    void activate_And_Open_Locking_Sp()
    {
        // A fresh drive has the SID's PIN set to the MSID, so that text opens the SID here.
        // Authentication must come before Activate, which needs the SID's authority in an Admin SP
        // session.
        discover_And_Open(TCG_UID_ADMIN_SP);
        ASSERT_EQ(SUCCESS,
                  perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_SID, tper->config().msid.c_str()));
        ASSERT_EQ(SUCCESS, call([&](uint8_t* b) { return opal_Encode_Activate(&record, TCG_UID_LOCKING_SP, b, 512); }))
            << tper->events_Text();
        ASSERT_TRUE(tper->locking_Sp_Active());
        // The Admin SP session must be closed before the next one is opened. The second discovery
        // in `discover_And_Open` refreshes the record, and this is what turns `lockingEnabled`
        // true below.
        ASSERT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
        discover_And_Open(TCG_UID_LOCKING_SP);
        ASSERT_TRUE(record.locking.lockingEnabled);
        ASSERT_EQ(SUCCESS, perform_Authenticate(device.get(), &record, LOCKING_ADMIN_1, tper->config().msid.c_str()));
    }

    // Holds plain data that nothing initialises by itself, so `SetUp` clears it before each test.
    tcgDeviceRecord record;
    std::vector<uint8_t> answer = std::vector<uint8_t>(512, 0);
};

TEST_F(TcgLockingOnDrives, OpalLockingTablesAfterActivate)
{
    SimTcgConfig config = sim_Tcg_Opal_Config("PSID");
    // The 16 is sent in four bytes and must still be read as 16 at the end of the path through the
    // drive. The three-byte range length below meets the other rule and comes back as all ones.
    config.maxRanges = 16;
    config.maxRangesBytes = 4;
    config.globalRange.readLockEnabled = true;
    config.globalRange.lockOnReset = {0, 3};
    config.ranges[0].start = 0x1000;
    config.ranges[0].length = 0x800;
    config.ranges[0].lengthBytes = 3;
    open_Drive(TcgDriveKind::sata, config);
    // Everything below needs this session: the range rows and GenKey ask for Admin1, not just for
    // an open session.
    activate_And_Open_Locking_Sp();

    ASSERT_EQ(SUCCESS, get_Locking_Info_Table(device.get(), &record, answer.data(), 512)) << tper->events_Text();
    tcgLockingInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(SUCCESS, decode_Get_Locking_Info_Table_Opal(answer.data(), 512, &info));
    EXPECT_EQ(1, info.version);
    EXPECT_EQ(16, info.maxRanges);

    // The buffer is used again for each table, so an answer has to be decoded before the next
    // getter overwrites it.
    ASSERT_EQ(SUCCESS, get_Locking_Global_Range_Table(device.get(), &record, answer.data(), 512));
    tcgLockingRange global;
    memset(&global, 0, sizeof(global));
    ASSERT_EQ(SUCCESS, decode_Locking_Global_Range_Table_Opal(answer.data(), 512, &global));
    EXPECT_STREQ("GlobalRange", global.name);
    EXPECT_EQ(TCG_LOCK_TRUE, global.readLockEnabled);
    EXPECT_EQ(TCG_LOCK_FALSE, global.readLocked);
    EXPECT_TRUE(global.lockOnResetPowerCycle && global.lockOnResetProgrammatic);

    // `config.ranges` does not contain the global range, so index 0 there is range 1 on the drive.
    ASSERT_EQ(SUCCESS, opal_Get_Locking_Range_NN_Table(device.get(), &record, answer.data(), 512, 1));
    tcgLockingRange range;
    memset(&range, 0, sizeof(range));
    ASSERT_EQ(SUCCESS, decode_Locking_Range_Table_Opal(answer.data(), 512, &range));
    EXPECT_STREQ("Range1", range.name);
    EXPECT_EQ(0x1000u, range.rangeStart);
    EXPECT_EQ(UINT64_MAX, range.rangeLength);
    // The drive refuses range 9 even though the table above states 16 ranges. The refusal does not
    // end the session, because GenKey below still runs in it.
    EXPECT_EQ(FAILURE, opal_Get_Locking_Range_NN_Table(device.get(), &record, answer.data(), 512, 9));

    // GenKey on the global range's key: the data under it is gone.
    write_Probes();
    // Probe data was written just before, so finding it gone afterwards is the effect of the new
    // key: what was stored under the old one can no longer be read. The two null values leave out
    // both optional arguments.
    ASSERT_EQ(SUCCESS,
              call([&](uint8_t* b) { return opal_Encode_Genkey(&record, GLOBAL_RANGE_KEY, nullptr, nullptr, b, 512); }))
        << tper->events_Text();
    EXPECT_TRUE(probes_Gone());
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgLockingOnDrives, LockingTablesNeedTheirAuthority)
{
    open_Drive(TcgDriveKind::nvme, sim_Tcg_Opal_Config("PSID"));
    activate_And_Open_Locking_Sp();
    // Ending the session drops the Admin1 authentication. The new session below opens the same SP
    // without authenticating, so the two reads that follow are made as anybody.
    ASSERT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
    discover_And_Open(TCG_UID_LOCKING_SP);
    EXPECT_EQ(SUCCESS, get_Locking_Info_Table(device.get(), &record, answer.data(), 512)) << "anybody reads it";
    // The range row needs an authority and the LockingInfo table does not, so one getter fails and
    // the other succeeds in the same session. The refused read leaves the session usable, and it
    // is closed normally at the end.
    EXPECT_EQ(FAILURE, get_Locking_Global_Range_Table(device.get(), &record, answer.data(), 512));
    EXPECT_EQ(BAD_PARAMETER, get_Locking_Info_Table(nullptr, &record, answer.data(), 512));
    EXPECT_EQ(BAD_PARAMETER, get_Locking_Global_Range_Table(device.get(), nullptr, answer.data(), 512));
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgLockingOnDrives, EnterpriseBands)
{
    SimTcgConfig config = sim_Tcg_Enterprise_Config("PSID");
    config.ranges[0].start = 0x4000;
    config.ranges[0].length = 0x4000;
    config.ranges[0].writeLockEnabled = true;
    open_Drive(TcgDriveKind::sas, config);
    // No Activate comes first, unlike on the Opal drives: the Locking SP of this Enterprise drive
    // can be opened straight away, and band master 1 still has the MSID as its PIN.
    discover_And_Open(TCG_UID_LOCKING_SP);
    ASSERT_EQ(SUCCESS, perform_Authenticate(device.get(), &record, BAND_MASTER_1, tper->config().msid.c_str()));

    ASSERT_EQ(SUCCESS, get_Locking_Info_Table(device.get(), &record, answer.data(), 512)) << tper->events_Text();
    tcgLockingInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(SUCCESS, decode_Get_Locking_Info_Table_Enterprise(answer.data(), 512, &info));
    EXPECT_EQ(8, info.maxRanges);

    // Band 1 is `ranges[0]` of the configuration. Just its write lock is enabled, so the two
    // checks on the lock flags below would catch a mix-up of the columns.
    ASSERT_EQ(SUCCESS, enterprise_Get_Locking_Object_Band_X(device.get(), &record, answer.data(), 512, 1));
    tcgLockingRange band;
    memset(&band, 0, sizeof(band));
    ASSERT_EQ(SUCCESS, decode_Locking_BandX_Table_Enterprise(answer.data(), 512, &band));
    EXPECT_STREQ("Band1", band.name);
    EXPECT_EQ(0x4000u, band.rangeStart);
    EXPECT_EQ(TCG_LOCK_TRUE, band.writeLockEnabled);
    EXPECT_EQ(TCG_LOCK_FALSE, band.readLockEnabled);

    ASSERT_EQ(SUCCESS, get_Locking_Global_Range_Table(device.get(), &record, answer.data(), 512));
    // The structure still holds band 1 from the decoding above. Without clearing it, a column
    // missing from this answer would keep the old value.
    memset(&band, 0, sizeof(band));
    ASSERT_EQ(SUCCESS, decode_Locking_Global_Range_Table_Enterprise(answer.data(), 512, &band));
    EXPECT_STREQ("Band0", band.name);
    // The last byte of a band's UID is its number plus one, as 02h for band 1 shows. For 255 that
    // would be 256, which does not fit a byte, so the number is refused as a bad parameter.
    EXPECT_EQ(BAD_PARAMETER, enterprise_Get_Locking_Object_Band_X(device.get(), &record, answer.data(), 512, 255));
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgLockingOnDrives, RevertOfTheLockingSpKeepsTheAdminSession)
{
    open_Drive(TcgDriveKind::sas, sim_Tcg_Opal_Config("PSID"));
    activate_And_Open_Locking_Sp();
    // The Locking SP session is closed first, because its revert is asked for from an Admin SP
    // session with the SID's authority.
    ASSERT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
    write_Probes();
    discover_And_Open(TCG_UID_ADMIN_SP);
    ASSERT_EQ(SUCCESS, perform_Authenticate(device.get(), &record, TCG_UID_AUTHORITY_SID, tper->config().msid.c_str()));
    ASSERT_EQ(SUCCESS, perform_Revert(device.get(), &record, TCG_REVERT_LOCKING_SP)) << tper->events_Text();
    // Both sides must agree that the session goes on: the record keeps its session number and the
    // TPer still counts one open session. The Locking SP is inactive again and the probe data is
    // gone, yet the session can still be ended in the normal way.
    EXPECT_NE(0u, record.sessionNumber);
    EXPECT_EQ(1u, tper->open_Sessions());
    EXPECT_FALSE(tper->locking_Sp_Active());
    EXPECT_TRUE(probes_Gone());
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}

TEST_F(TcgLockingOnDrives, SecurityOperatingMode)
{
    SimTcgConfig config = sim_Tcg_Opal_Config("PSID");
    config.operatingMode = 5;
    open_Drive(TcgDriveKind::nvme, config);
    // An open Admin SP session is enough to read the mode; nobody authenticates in this test.
    discover_And_Open(TCG_UID_ADMIN_SP);
    uint8_t mode = 0;
    EXPECT_EQ(SUCCESS, perform_Get_Security_Operating_Mode(device.get(), &record, &mode)) << tper->events_Text();
    EXPECT_EQ(5, mode);
    EXPECT_EQ(BAD_PARAMETER, perform_Get_Security_Operating_Mode(device.get(), nullptr, &mode));
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));

    // The second drive is configured without an operating mode. The record still describes the
    // first drive until `discover_And_Open` fills it again.
    open_Drive(TcgDriveKind::nvme, sim_Tcg_Opal_Config("PSID"));
    discover_And_Open(TCG_UID_ADMIN_SP);
    // A marker that the drive does not send. Finding it unchanged after the failure shows that the
    // output is written on success alone, so a caller must not read the mode without looking at
    // the result.
    mode = 0x77;
    EXPECT_EQ(FAILURE, perform_Get_Security_Operating_Mode(device.get(), &record, &mode));
    EXPECT_EQ(0x77, mode);
    EXPECT_EQ(SUCCESS, perform_End_Session(device.get(), &record));
}
} // namespace
