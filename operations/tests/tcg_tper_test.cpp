// The simulated TPer itself, fed hand-built ComPackets: malformed headers are discarded, malformed
// token streams answered INVALID_PARAMETER, unknown sessions ignored; a short allocation gets the
// size it needs; the try limit locks an authority out; protocol 02h resets end sessions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim_tcg_tper.h"
#include "tcg_test_bytes.h"

namespace
{
using Bytes = TcgBytes;
// Matches the 0x1000 that tcg_Test_Response writes into bytes 4 and 5 of each header, so a
// packet's own ComID agrees with the one passed to if_Send. Change one without the other and the
// TPer discards the packets, as the "ComID in the header is another" row shows.
constexpr uint16_t COMID = 0x1000;

// A ComPacket for the TPer: the headers of tcg_Test_Response with this ComID, at full size.
Bytes com_Packet(const Bytes& payload, uint64_t session = 0, int64_t subLength = -1)
{
    return tcg_Test_Response(payload, session, subLength);
}

// Encodes a call (F8h) to the session manager with the host session number, the SP and a 1 for a
// read-write session. The challenge only goes in together with an authority: with authority 0 it
// is dropped and the session opens unauthenticated.
Bytes start_Session_Call(uint32_t hostSession, uint64_t sp, const std::string& challenge = "", uint64_t authority = 0)
{
    SimTcgWriter w;
    w.token(0xF8).uid(0xFF).uid(0xFF02).start_List().uint(hostSession, 4).uid(sp).uint(1);
    // Optional parameters travel as name/value pairs between F2h and F3h: name 0 is the challenge,
    // name 3 the signing authority.
    if (authority != 0)
        w.named_Bytes(0, tcg_Text_Bytes(challenge)).token(0xF2).uint(3).uid(authority).token(0xF3);
    w.end_List().end_Of_Data(0);
    return w.data();
}

// One received ComPacket taken apart. When comLength is 0 the fields from session on keep their
// defaults, so a status of FFh means that no method status was found, as with an empty ComPacket
// or a bare end-of-session token.
struct Answer
{
    bool sent = false;
    uint32_t outstanding = 0;
    uint32_t minimum = 0;
    uint32_t comLength = 0;
    uint64_t session = 0;
    Bytes payload;
    std::vector<SimTcgItem> items;
    uint8_t status = 0xFF; // of a method answer
};

// Fetches what the TPer has waiting for COMID and decodes it; a complete answer is used up by
// this. The length is the host's allocation and has to cover at least the 20 header bytes read
// before the early return.
Answer answer_Of(SimTcgTper& tper, uint32_t length = 512)
{
    Answer a;
    Bytes data;
    a.sent = tper.if_Recv(0x01, COMID, length, data);
    auto be = [&](size_t at, size_t width) { return tcg_Test_Be(data, at, width); };
    a.outstanding = static_cast<uint32_t>(be(8, 4));
    a.minimum = static_cast<uint32_t>(be(12, 4));
    a.comLength = static_cast<uint32_t>(be(16, 4));
    // An empty ComPacket carries no Packet or SubPacket, so nothing beyond byte 20 may be read.
    if (a.comLength == 0)
        return a;
    a.session = be(20, 8);
    // The SubPacket length leaves out the padding to a multiple of four. Padded zeros taken along
    // would parse as extra integer atoms of value 0.
    const size_t subLength = static_cast<size_t>(be(52, 4));
    a.payload.assign(data.begin() + 56, data.begin() + 56 + static_cast<long>(subLength));
    EXPECT_TRUE(sim_Tcg_Parse(a.payload.data(), a.payload.size(), a.items));
    // [results] F9 [status 0 0]
    for (size_t i = 0; i + 1 < a.items.size(); ++i)
        if (a.items[i].is_Token(0xF9) && !a.items[i + 1].items.empty())
            a.status = static_cast<uint8_t>(a.items[i + 1].items[0].uint());
    return a;
}

// Returns the session in the layout of the Packet header's eight-byte field, TPer number in the
// high half and host number in the low half, so it can go straight into com_Packet. TPer number
// 1001h and host number 1 give 0000100100000001h.
uint64_t open_Session(SimTcgTper& tper, uint32_t hostSession = 1)
{
    EXPECT_TRUE(tper.if_Send(0x01, COMID, com_Packet(start_Session_Call(hostSession, 0x0000020500000001ULL))));
    const Answer a = answer_Of(tper);
    EXPECT_EQ(0, a.status);
    // F8 SM SyncSession [ HSN TSN ] ...
    EXPECT_GE(a.items.size(), 4u);
    // A list parses into a single item, so F8h, the two UIDs and the parameter list are items 0 to
    // 3. Inside that list the host number comes first, the TPer's second.
    const uint64_t tsn = a.items[3].items.at(1).uint();
    return tsn << 32 | a.items[3].items.at(0).uint();
}

// All rows share one TPer, so each row also shows that the packets before it left neither an
// answer nor a session behind.
TEST(TcgSimTper, MalformedHeadersAreDiscarded)
{
    SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
    const Bytes call = start_Session_Call(1, 0x0000020500000001ULL);
    struct Row
    {
        std::string label;
        Bytes data;
    };
    Bytes comLengthPast = com_Packet(call);
    // Sets the top byte of the four-byte length, which adds 01000000h, far more than the 512 bytes
    // sent.
    comLengthPast[16] = 0x01; // ComPacket length beyond the transfer
    Bytes otherComId = com_Packet(call);
    // Turns the header's ComID into 1001h while if_Send still names 1000h.
    otherComId[5] = 0x01;
    const std::vector<Row> rows = {
        {"SubPacket length past the Packet", com_Packet(call, 0, 1000)},
        {"ComPacket length past the data", comLengthPast},
        {"ComID in the header is another", otherComId},
        {"shorter than the headers", Bytes(40, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The transfer itself succeeds; the discard shows only in the empty answer that follows.
        ASSERT_TRUE(tper.if_Send(0x01, COMID, row.data));
        const Answer a = answer_Of(tper);
        EXPECT_TRUE(a.sent);
        EXPECT_EQ(0u, a.comLength) << "an empty ComPacket: nothing to report";
        EXPECT_EQ(0u, a.outstanding);
        EXPECT_EQ(0u, tper.open_Sessions());
    }
}

TEST(TcgSimTper, MalformedTokenStreamsAreAnsweredInvalidParameter)
{
    struct Row
    {
        std::string label;
        Bytes payload;
    };
    // com_Packet gives the exact payload length, so padding cannot complete a cut atom: A8h
    // announces eight bytes and only four count. The last row is a well-formed stream that lacks
    // the leading F8h of a call.
    const std::vector<Row> rows = {
        {"atom cut in half", {0xF8, 0xA8, 0, 0, 0, 0}},
        {"list never closed", {0xF8, 0xA8, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xF0, 0x01}},
        {"closing a list never opened", {0xF1, 0xF9}},
        {"name without a value", {0xF0, 0xF2, 0x00, 0xF3, 0xF1}},
        {"reserved header", {0xE5, 0, 0, 0}},
        {"reserved token", {0xF5}},
        {"not a call", {0xF0, 0xF1, 0xF9, 0xF0, 0, 0, 0, 0xF1}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
        ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet(row.payload)));
        const Answer a = answer_Of(tper);
        EXPECT_EQ(SimTcgStatus::INVALID_PARAMETER, a.status) << tper.events_Text();
        EXPECT_EQ(0u, tper.open_Sessions());
    }
    // Inside a session too.
    SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
    const uint64_t session = open_Session(tper);
    ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet({0xF8, 0xA8, 0, 0}, session)));
    const Answer a = answer_Of(tper);
    EXPECT_EQ(SimTcgStatus::INVALID_PARAMETER, a.status);
    // The error comes back under the session's own number pair, not under session 0.
    EXPECT_EQ(session, a.session);
}

TEST(TcgSimTper, SessionsComIdsAndProtocols)
{
    SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
    Bytes data;
    EXPECT_FALSE(tper.if_Send(0x01, 0x0001, com_Packet({0xFA}))) << "the discovery ComID takes no IF-SEND";
    EXPECT_FALSE(tper.if_Send(0x01, 0x2000, com_Packet({0xFA})));
    EXPECT_FALSE(tper.if_Recv(0x01, 0x2000, 512, data));
    EXPECT_FALSE(tper.if_Recv(0x03, COMID, 512, data));
    const uint64_t session = open_Session(tper);
    EXPECT_EQ(0x0000100100000001ULL, session);
    // A packet for a session that does not exist is ignored.
    ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet({0xFA}, session + 1)));
    // session + 1 changes only the host number, from 1 to 2; the TPer number still fits, so both
    // halves must match.
    EXPECT_EQ(0u, answer_Of(tper).comLength);
    EXPECT_EQ(1u, tper.open_Sessions());
    // A second host session number gets its own session once the first ended.
    ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet({0xFA}, session)));
    const Answer closed = answer_Of(tper);
    EXPECT_EQ(Bytes({0xFA}), closed.payload);
    EXPECT_EQ(session, closed.session);
    // The TPer number moves on from 1001h to 1002h and is not reused after the close.
    EXPECT_EQ(0x0000100200000007ULL, open_Session(tper, 7));
}

TEST(TcgSimTper, AShortAllocationLearnsTheSizeItNeeds)
{
    SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
    ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet(start_Session_Call(1, 0x0000020500000001ULL))));
    // The headers alone take 56 bytes, so 64 cannot hold the answer; the TPer sends an empty
    // ComPacket that states the size instead.
    const Answer small = answer_Of(tper, 64);
    EXPECT_EQ(0u, small.comLength);
    EXPECT_GT(small.outstanding, 64u);
    EXPECT_EQ(small.outstanding, small.minimum);
    EXPECT_EQ(0, answer_Of(tper).status) << "the answer waited for a larger allocation";
}

TEST(TcgSimTper, TheTryLimitLocksAnAuthorityOut)
{
    SimTcgConfig config = sim_Tcg_Opal_Config("PSID");
    config.tryLimit = 2;
    SimTcgTper tper(config);
    const uint64_t psid = 0x000000090001FF01ULL;
    // Uses up the limit of 2 exactly. Both wrong challenges still get NOT_AUTHORIZED; the lockout
    // shows on the attempt after them.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet(start_Session_Call(1, 0x0000020500000001ULL, "bad", psid))));
        EXPECT_EQ(SimTcgStatus::NOT_AUTHORIZED, answer_Of(tper).status);
    }
    // Opening without an authority involves no credential, so it works despite the lockout and
    // gives a session in which to try Authenticate.
    const uint64_t session = open_Session(tper);
    SimTcgWriter authenticate;
    authenticate.token(0xF8)
        .uid(1)
        .uid(0x000000060000001CULL)
        .start_List()
        .uid(psid)
        .named_Bytes(0, tcg_Text_Bytes("PSID"))
        .end_List()
        .end_Of_Data(0);
    ASSERT_TRUE(tper.if_Send(0x01, COMID, com_Packet(authenticate.data(), session)));
    EXPECT_EQ(SimTcgStatus::AUTHORITY_LOCKED_OUT, answer_Of(tper).status) << "even the right PSID";
    // The refused third attempt is not counted as another failure.
    EXPECT_EQ(2u, tper.failed_Tries(psid));
}

TEST(TcgSimTper, ProtocolTwoResetsEndSessions)
{
    SimTcgTper tper(sim_Tcg_Opal_Config("PSID"));
    open_Session(tper);
    // STACK_RESET on the ComID: ComID, extension, request code 2.
    ASSERT_TRUE(tper.if_Send(0x02, COMID, {0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(0u, tper.open_Sessions());
    Bytes response;
    ASSERT_TRUE(tper.if_Recv(0x02, COMID, 16, response));
    // The request is echoed in the first eight bytes, then come a data length of 4 and four zero
    // bytes for success.
    EXPECT_EQ(Bytes({0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, 0, 0, 0, 0}), response);
    // The first reset ended the session, so a new one is needed for the TPer reset to have
    // something to end.
    open_Session(tper);
    ASSERT_TRUE(tper.if_Send(0x02, 0x0004, Bytes(512, 0))) << "TPer reset";
    EXPECT_EQ(0u, tper.open_Sessions());
    EXPECT_FALSE(tper.if_Send(0x02, 0x3333, Bytes(8, 0)));
}
} // namespace
