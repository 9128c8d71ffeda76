// The simulated TPer's transport (IF-SEND, IF-RECV, ComPacket / Packet / SubPacket, Core 3.3),
// ComID management of protocol 02h and the session manager (StartSession, SyncSession, end of
// session, Core 5.2).
#include "sim_tcg_tper.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Unwraps the host's ComPackets into token items and routes them by session number: zero goes to
// the session manager, anything else to the open session with that number on the same ComID.
// Answers are framed the same way and wait in replies_, one per ComID, until if_Recv collects
// them; protocol 02h answers wait separately in comIdResponses_. A new ComPacket drops the unread
// answer of its ComID, so a host must receive before it sends again. The event log is also an
// input: queue_Reply looks at the last event to choose the busy count, so an event has to be
// recorded before its answer is queued.
constexpr uint8_t PROTOCOL_TCG_1 = 0x01;
constexpr uint8_t PROTOCOL_TCG_2 = 0x02;
constexpr uint16_t DISCOVERY_COMID = 0x0001;
constexpr uint16_t TPER_RESET_COMID = 0x0004;
constexpr uint32_t STACK_RESET_REQUEST = 0x00000002;

constexpr uint8_t CALL = 0xF8, END_OF_DATA = 0xF9, END_OF_SESSION = 0xFA;
constexpr uint64_t SESSION_MANAGER = 0x00000000000000FFULL;
constexpr uint64_t START_SESSION = 0x000000000000FF02ULL;
constexpr uint64_t SYNC_SESSION = 0x000000000000FF03ULL;
constexpr uint64_t ADMIN_SP = 0x0000020500000001ULL;
constexpr uint64_t LOCKING_SP = 0x0000020500000002ULL;

// Header sizes in bytes. The headers follow one another, so the token payload starts at 20 + 24 +
// 12 = 56.
constexpr size_t COM_PACKET = 20, PACKET = 24, SUB_PACKET = 12;

// Does no bounds check, so callers must first make sure that at + width lies within data. Widths
// up to 8 fit the result; the bytes 07 FE give 07FEh.
uint64_t get_Be(const std::vector<uint8_t>& data, size_t at, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = value << 8 | data[at + i];
    return value;
}

// Writes the high byte first: 1001h in width 4 becomes 00 00 10 01. Bits above the width are
// dropped silently.
void append_Be(std::vector<uint8_t>& out, uint64_t value, size_t width)
{
    for (size_t i = width; i > 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * (i - 1))));
}

// Lays out 20 bytes: ComID at offset 4, outstanding data at 8, minimum transfer at 12 and length
// at 16. The length counts what follows this header, not the header itself.
std::vector<uint8_t> com_Packet_Header(uint16_t comId, uint32_t outstanding, uint32_t minimum, uint32_t length)
{
    std::vector<uint8_t> out(4, 0);
    append_Be(out, comId, 2);
    append_Be(out, 0, 2);
    append_Be(out, outstanding, 4);
    append_Be(out, minimum, 4);
    append_Be(out, length, 4);
    return out;
}

// A named optional parameter of StartSession: its number (Core 2) and text (Core 1).
struct OptionalParameter
{
    uint64_t number;
    const char* text;
};
// start_Session_Checks matches a parameter against the number or the text, depending on the core,
// and then goes on with the number alone. A name absent from this table makes StartSession fail.
const OptionalParameter START_SESSION_OPTIONS[] = {
    {0, "HostChallenge"},        {1, "HostExchangeAuthority"}, {2, "HostExchangeCert"},
    {3, "HostSigningAuthority"}, {4, "HostSigningCert"},       {5, "SessionTimeout"},
    {6, "TransTimeout"},         {7, "InitialCredit"},         {8, "SignedHash"},
};
} // namespace

std::string SimTcgEvent::text() const
{
    // A longer line is cut to 159 characters, since snprintf never writes past the buffer.
    char line[160];
    snprintf(line, sizeof(line), "%s invoking %016llX object %016llX status %02Xh", what.c_str(),
             static_cast<unsigned long long>(invoking), static_cast<unsigned long long>(object), status);
    return line;
}

// Both config_ and factory_ start as copies of the argument, but only config_ can change later.
// The SID PIN starts out equal to the MSID, and an Enterprise drive has its Locking SP active
// whatever the flag says.
SimTcgTper::SimTcgTper(const SimTcgConfig& config)
    : config_(config), factory_(config), sidPin_(config.msid.begin(), config.msid.end()),
      lockingSpActive_(config.lockingSpActive || config.enterprise), nextTperSession_(config.firstTperSession),
      busyNext_(config.busyReplies)
{
}

std::string SimTcgTper::events_Text() const
{
    std::string out;
    for (const SimTcgEvent& e : events_)
        out += e.text() + "\n";
    return out;
}

void SimTcgTper::event(const std::string& what, uint64_t invoking, uint64_t object, uint8_t status)
{
    events_.push_back({what, invoking, object, status});
}

unsigned SimTcgTper::failed_Tries(uint64_t authority) const
{
    auto found = tries_.find(authority);
    return found == tries_.end() ? 0 : found->second;
}

bool SimTcgTper::locking_Enabled() const
{
    // Without Enterprise, an active Locking SP is enough. Enterprise has it active from the start,
    // so there the answer comes from the lock-enable flags: one flag on the global range or on a
    // band suffices.
    if (!config_.enterprise)
        return lockingSpActive_;
    bool enabled = config_.globalRange.readLockEnabled || config_.globalRange.writeLockEnabled;
    for (const SimTcgRange& range : config_.ranges)
        enabled = enabled || range.readLockEnabled || range.writeLockEnabled;
    return enabled;
}

bool SimTcgTper::com_Id_Valid(uint16_t comId) const
{
    return std::find(config_.comIds.begin(), config_.comIds.end(), comId) != config_.comIds.end();
}

bool SimTcgTper::if_Send(uint8_t protocol, uint16_t comId, const std::vector<uint8_t>& data)
{
    // Recorded before any check, so received() also holds payloads that are then refused or
    // discarded.
    received_.push_back(data);
    if (protocol == PROTOCOL_TCG_2)
    {
        // Tested ahead of com_Id_Valid, so the reset works without 0004h being among the
        // configured ComIDs. The payload is not examined, and answers in comIdResponses_ survive.
        if (comId == TPER_RESET_COMID)
        {
            // TPer reset (Opal 3.2.3): every session ends, pending answers are dropped.
            close_All_Sessions();
            replies_.clear();
            event("TPerReset", 0, 0, 0);
            return true;
        }
        if (!com_Id_Valid(comId))
            return false;
        stack_Reset(comId, data);
        return true;
    }
    if (protocol != PROTOCOL_TCG_1 || !com_Id_Valid(comId))
        return false;
    com_Packet(comId, data);
    return true;
}

bool SimTcgTper::if_Recv(uint8_t protocol, uint16_t comId, uint32_t length, std::vector<uint8_t>& data)
{
    if (protocol == PROTOCOL_TCG_1 && comId == DISCOVERY_COMID)
        data = level_0_Discovery();
    else if (protocol == PROTOCOL_TCG_2 && com_Id_Valid(comId))
    {
        // With nothing waiting, the lookup yields an empty vector, which the resize at the end
        // turns into zeros. Erasing the entry means an answer can be read once.
        data = comIdResponses_[comId];
        comIdResponses_.erase(comId);
    }
    else if (protocol == PROTOCOL_TCG_1 && com_Id_Valid(comId))
    {
        auto pending = replies_.find(comId);
        if (pending == replies_.end())
            data = com_Packet_Header(comId, 0, 0, 0); // nothing to report
        else if (pending->second.busy > 0)
        {
            // A busy count of 2 gives two empty ComPackets with outstanding data, and the third
            // IF-RECV gets the answer. UINT32_MAX is not counted down, so that answer stays
            // unready until it is dropped or replaced.
            if (pending->second.busy != UINT32_MAX)
                --pending->second.busy;
            data = com_Packet_Header(comId, 1, 0, 0); // more to come, not ready yet
        }
        else if (pending->second.bytes.size() > length)
        {
            // Too little room: the size it needs, and the answer stays (Core 3.3.10.4).
            const uint32_t needed = static_cast<uint32_t>(pending->second.bytes.size());
            // For example, a 76-byte answer requested with length 64 yields only a header with 76
            // in both fields; a retry with 76 or more then gets it.
            data = com_Packet_Header(comId, needed, needed, 0);
        }
        else
        {
            data = pending->second.bytes;
            replies_.erase(pending);
        }
    }
    else
        return false;
    // The host gets exactly the length it asked for: short data is padded with zeros, while
    // discovery data or a bare header longer than that is cut.
    data.resize(length, 0);
    return true;
}

// ComID management (Core 3.3.4.7): only STACK_RESET, which ends the ComID's sessions.
void SimTcgTper::stack_Reset(uint16_t comId, const std::vector<uint8_t>& data)
{
    // The size test comes first because get_Be reads up to byte 7. A request that fails here
    // changes nothing, yet if_Send has still accepted the command.
    if (data.size() < 8 || get_Be(data, 0, 2) != comId || get_Be(data, 4, 4) != STACK_RESET_REQUEST)
        return;
    // erase returns the following iterator, which keeps the loop valid while it removes entries.
    // Sessions on other ComIDs stay open.
    for (auto it = sessions_.begin(); it != sessions_.end();)
        it = it->second.comId == comId ? sessions_.erase(it) : std::next(it);
    replies_.erase(comId);
    std::vector<uint8_t> answer;
    append_Be(answer, comId, 2);
    append_Be(answer, 0, 2);
    append_Be(answer, STACK_RESET_REQUEST, 4);
    append_Be(answer, 0, 2);
    append_Be(answer, 4, 2); // available data length
    append_Be(answer, 0, 4); // success
    comIdResponses_[comId] = answer;
    event("StackReset", 0, comId, 0);
}

// One ComPacket from the host. Malformed headers make the TPer discard it (Core 3.3.10.2): the
// host then receives an empty ComPacket.
void SimTcgTper::com_Packet(uint16_t comId, const std::vector<uint8_t>& data)
{
    // Comes before the checks, so that a discarded packet cannot leave an older answer to be read
    // as its own.
    replies_.erase(comId);
    if (data.size() < COM_PACKET + PACKET + SUB_PACKET || get_Be(data, 4, 2) != comId)
        return event("Discarded", 0, comId, 0);
    // The lengths are held in 64 bits so that adding a header size to a 32-bit field cannot wrap
    // round in the checks below.
    const uint64_t comLength = get_Be(data, 16, 4);
    const uint64_t packetLength = get_Be(data, COM_PACKET + 20, 4);
    const uint64_t subLength = get_Be(data, COM_PACKET + PACKET + 8, 4);
    const uint16_t subKind = static_cast<uint16_t>(get_Be(data, COM_PACKET + PACKET + 6, 2));
    // Each length must fit inside its container, which together proves that the payload ends
    // within data. A 5-byte payload has subLength 5, packetLength 20 with padding and comLength
    // 44, so 64 bytes in all. Trailing bytes beyond comLength are tolerated.
    if (comLength > data.size() - COM_PACKET || packetLength + PACKET > comLength ||
        subLength + SUB_PACKET > packetLength || subKind != 0)
        return event("Discarded", 0, comId, 0);
    // Eight bytes hold the TPer number in the upper half and the host number in the lower, the
    // same form as the keys of sessions_.
    const uint64_t session = get_Be(data, COM_PACKET, 8);
    const uint8_t* payload = data.data() + COM_PACKET + PACKET + SUB_PACKET;
    std::vector<SimTcgItem> items;
    const bool parsed = sim_Tcg_Parse(payload, static_cast<size_t>(subLength), items);
    if (session == 0)
    {
        if (!parsed)
        {
            event("Malformed", 0, 0, SimTcgStatus::INVALID_PARAMETER);
            SimTcgWriter reply;
            reply.start_List().end_List().end_Of_Data(SimTcgStatus::INVALID_PARAMETER);
            return queue_Reply(comId, 0, reply.data());
        }
        return session_Manager(comId, items);
    }
    Session* open = find_Session(comId, session);
    if (open == nullptr)
        return event("Discarded", session, comId, 0); // no such session
    if (parsed && items.size() == 1 && items[0].is_Token(END_OF_SESSION))
    {
        // The TPer answers the end of session with its own (Core 3.2.4.1) and closes it.
        SimTcgWriter reply;
        reply.token(END_OF_SESSION);
        // Ending the session first makes EndSession the latest event, so a busy count set for that
        // name applies to this answer. The Session pointer must not be used after this call.
        end_Session(session);
        return queue_Reply(comId, session, reply.data());
    }
    bool closeAfter = false;
    std::vector<uint8_t> reply;
    if (parsed)
        reply = method(*open, items, closeAfter);
    else
    {
        event("Malformed", session, 0, SimTcgStatus::INVALID_PARAMETER);
        SimTcgWriter error;
        error.start_List().end_List().end_Of_Data(SimTcgStatus::INVALID_PARAMETER);
        reply = error.data();
    }
    // The answer is queued separately from the sessions, so the host can still read it after
    // closeAfter has ended them. That flag closes sessions on every ComID, not just this one.
    queue_Reply(comId, session, reply);
    if (closeAfter)
        close_All_Sessions();
}

void SimTcgTper::queue_Reply(uint16_t comId, uint64_t session, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> sub(6, 0);
    append_Be(sub, 0, 2);
    append_Be(sub, payload.size(), 4);
    sub.insert(sub.end(), payload.begin(), payload.end());
    // Pads to a multiple of four: 12 + 5 = 17 bytes become 20. The SubPacket length written above
    // stays at the unpadded 5, while the Packet length below includes the padding.
    sub.resize((sub.size() + 3) / 4 * 4, 0);
    std::vector<uint8_t> packet;
    append_Be(packet, session, 8);
    append_Be(packet, 0, 4);
    append_Be(packet, 0, 4);
    append_Be(packet, 0, 4);
    append_Be(packet, sub.size(), 4);
    packet.insert(packet.end(), sub.begin(), sub.end());
    std::vector<uint8_t> whole = com_Packet_Header(comId, 0, 0, static_cast<uint32_t>(packet.size()));
    whole.insert(whole.end(), packet.begin(), packet.end());
    // busyNext_ is the default and is not used up here, so it holds for later answers too. A count
    // registered for the name of the latest event takes its place, even when that count is zero.
    unsigned busy = busyNext_;
    if (!events_.empty() && busyFor_.count(events_.back().what) != 0)
        busy = busyFor_[events_.back().what];
    replies_[comId] = {whole, busy};
}

SimTcgTper::Session* SimTcgTper::find_Session(uint16_t comId, uint64_t number)
{
    auto found = sessions_.find(number);
    // A session that exists on another ComID is treated as not found, so a host cannot reach it
    // through the wrong ComID.
    return found == sessions_.end() || found->second.comId != comId ? nullptr : &found->second;
}

void SimTcgTper::end_Session(uint64_t number)
{
    sessions_.erase(number);
    event("EndSession", number, 0, 0);
}

void SimTcgTper::close_All_Sessions()
{
    sessions_.clear();
}

// A session-manager call: F8h, the Session Manager UID, the method UID, the parameter list, F9h
// and the status list.
void SimTcgTper::session_Manager(uint16_t comId, const std::vector<SimTcgItem>& items)
{
    // The size test guards the indexing that follows. The contents of the closing status list are
    // not checked, only that it is a list.
    const bool shaped = items.size() == 6 && items[0].is_Token(CALL) &&
                        items[1].is_Bytes(sim_Tcg_Uid_Bytes(SESSION_MANAGER)) &&
                        items[2].kind == SimTcgItem::Kind::bytes && items[3].kind == SimTcgItem::Kind::list &&
                        items[4].is_Token(END_OF_DATA) && items[5].kind == SimTcgItem::Kind::list;
    if (shaped && items[2].is_Bytes(sim_Tcg_Uid_Bytes(START_SESSION)))
        return start_Session(comId, items[3].items);
    // The object field records the method UID that was asked for, or 0 when the call was misshapen
    // and item 2 may not even exist.
    event("SessionManager", SESSION_MANAGER, shaped ? sim_Tcg_Uid_Value(items[2].data) : 0,
          SimTcgStatus::INVALID_PARAMETER);
    SimTcgWriter reply;
    reply.start_List().end_List().end_Of_Data(SimTcgStatus::INVALID_PARAMETER);
    queue_Reply(comId, 0, reply.data());
}

void SimTcgTper::start_Session(uint16_t comId, const std::vector<SimTcgItem>& params)
{
    // Filled in by the checks and stored only on success, so a refused StartSession leaves no
    // half-built session and uses up no TPer number.
    Session session;
    session.comId = comId;
    const uint8_t status = start_Session_Checks(params, session);
    SimTcgWriter reply;
    reply.token(CALL).uid(SESSION_MANAGER).uid(SYNC_SESSION).start_List();
    if (status == SimTcgStatus::SUCCESS)
    {
        session.tperNumber = nextTperSession_++;
        // TPer number 1001h with host number 1 gives the key 0000100100000001h, which the host
        // then sends in its Packet headers.
        sessions_[static_cast<uint64_t>(session.tperNumber) << 32 | session.hostNumber] = session;
        ++sessionsStarted_;
        reply.uint(session.hostNumber).uint(session.tperNumber);
    }
    reply.end_List().end_Of_Data(status);
    event("StartSession", SESSION_MANAGER, session.sp, status);
    queue_Reply(comId, 0, reply.data());
}

// HostSessionID, SPID, Write and the named optional parameters (Core 5.2.3.1).
uint8_t SimTcgTper::start_Session_Checks(const std::vector<SimTcgItem>& params, Session& session)
{
    // Limiting the host number to four data bytes keeps the cast to 32 bits below from losing
    // anything.
    if (params.size() < 3 || !params[0].is_Uint() || params[0].data.size() > 4 ||
        params[1].kind != SimTcgItem::Kind::bytes || params[1].data.size() != 8 || !params[2].is_Uint() ||
        params[2].uint() > 1)
        return SimTcgStatus::INVALID_PARAMETER;
    session.hostNumber = static_cast<uint32_t>(params[0].uint());
    session.sp = sim_Tcg_Uid_Value(params[1].data);
    session.write = params[2].uint() == 1;
    std::vector<uint8_t> challenge;
    uint64_t signingAuthority = 0;
    for (size_t i = 3; i < params.size(); ++i)
    {
        const SimTcgItem& p = params[i];
        if (p.kind != SimTcgItem::Kind::named)
            return SimTcgStatus::INVALID_PARAMETER;
        // Parameters may come in any order, and a repeated one overrides the earlier value. Only 0
        // and 3 are used; the other known ones are accepted without effect.
        int known = -1;
        for (const OptionalParameter& option : START_SESSION_OPTIONS)
            if (names_Are_Numbers() ? p.name().is_Uint() && p.name().uint() == option.number
                                    : p.name().is_Text(option.text))
                known = static_cast<int>(option.number);
        if (known < 0)
            return SimTcgStatus::INVALID_PARAMETER;
        if (known == 0)
            challenge = p.value().data;
        if (known == 3)
            signingAuthority = sim_Tcg_Uid_Value(p.value().data);
    }
    const bool spOpen = session.sp == ADMIN_SP || (session.sp == LOCKING_SP && lockingSpActive_);
    if (!spOpen)
        return SimTcgStatus::INVALID_PARAMETER;
    // One writing session per SP; readers may share it. This precedes the session limit, so with
    // maxSessions 1 a second writer on the same SP gets SP_BUSY, but one on another SP gets
    // NO_SESSIONS_AVAILABLE.
    for (const auto& open : sessions_)
        if (open.second.sp == session.sp && open.second.write && session.write)
            return SimTcgStatus::SP_BUSY;
    if (sessions_.size() >= config_.maxSessions)
        return SimTcgStatus::NO_SESSIONS_AVAILABLE;
    // Without a signing authority the session opens unauthenticated, and a challenge sent alone is
    // ignored.
    if (signingAuthority != 0)
    {
        // Authentication as the session starts.
        std::vector<uint8_t> pin;
        bool exists = false;
        // Checked before the PIN, so even the right PIN is refused once locked out. With a limit
        // of 5, the fifth failure still answers NOT_AUTHORIZED and the next attempt answers
        // AUTHORITY_LOCKED_OUT.
        if (config_.tryLimit != 0 && failed_Tries(signingAuthority) >= config_.tryLimit)
            return SimTcgStatus::AUTHORITY_LOCKED_OUT;
        // A failed credential lookup and a wrong PIN get the same status, and both count as a
        // failed try.
        if (!credential_Of(session, signingAuthority, pin, exists) || pin != challenge)
        {
            ++tries_[signingAuthority];
            return SimTcgStatus::NOT_AUTHORIZED;
        }
        session.authorities.insert(signingAuthority);
    }
    return SimTcgStatus::SUCCESS;
}

std::vector<uint8_t> sim_Tcg_Scrambled_Block(uint64_t key, uint32_t blockBytes)
{
    std::vector<uint8_t> block(blockBytes);
    // The xorshift steps below would stay at zero for ever from a zero state; setting the low bit
    // prevents that, for key 0 as well. The same key and size always give the same block.
    uint64_t state = key * 0x9E3779B97F4A7C15ULL | 1;
    for (uint32_t i = 0; i < blockBytes; ++i)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        block[i] = static_cast<uint8_t>(state >> 24);
    }
    return block;
}
