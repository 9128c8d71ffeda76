// Methods inside a session of the simulated TPer: Authenticate, GetACL, GenKey and RevertSP of the
// Core, Revert and Activate of Opal, and what a revert does to the drive. Get is in sim_tcg_tables.cpp.
#include "sim_tcg_tper.h"

namespace
{
constexpr uint8_t CALL = 0xF8, END_OF_DATA = 0xF9;

// Stands for the SP that the session is open on; which SP that is comes from session.sp.
constexpr uint64_t THIS_SP = 0x0000000000000001ULL;
constexpr uint64_t ADMIN_SP = 0x0000020500000001ULL;
constexpr uint64_t LOCKING_SP = 0x0000020500000002ULL;
constexpr uint64_t ACCESS_CONTROL = 0x0000000700000000ULL;

// Authenticate and Get have a different UID in each Core version. method() accepts only the one
// that fits names_Are_Numbers(), and the other ends as an unknown method.
constexpr uint64_t AUTHENTICATE_V1 = 0x000000060000000CULL;
constexpr uint64_t AUTHENTICATE_V2 = 0x000000060000001CULL;
constexpr uint64_t GET_V1 = 0x0000000600000006ULL;
constexpr uint64_t GET_V2 = 0x0000000600000016ULL;
constexpr uint64_t GET_ACL = 0x000000060000000DULL;
constexpr uint64_t GEN_KEY = 0x0000000600000010ULL;
constexpr uint64_t REVERT_SP = 0x0000000600000011ULL;
constexpr uint64_t REVERT = 0x0000000600000202ULL;
constexpr uint64_t ACTIVATE = 0x0000000600000203ULL;

// Authorities.
constexpr uint64_t ANYBODY = 0x0000000900000001ULL;
constexpr uint64_t SID = 0x0000000900000006ULL;
constexpr uint64_t PSID = 0x000000090001FF01ULL;
constexpr uint64_t ADMIN_SP_ADMIN_1 = 0x0000000900000201ULL; // to ...0208
constexpr uint64_t LOCKING_ADMIN_1 = 0x0000000900010001ULL;
constexpr uint64_t BAND_MASTER_0 = 0x0000000900008001ULL; // Enterprise, BandMaster0..n
constexpr uint64_t ERASE_MASTER = 0x0000000900008401ULL;

// The ACE that admits the PSID to RevertSP, and one that admits only the SP's administrators.
constexpr uint64_t ACE_PSID_REVERT_SP = 0x00000008000100E0ULL;
constexpr uint64_t ACE_ADMINS = 0x0000000800000003ULL;

// Media keys of the global range (K_AES_128, K_AES_256) and of the ranges behind it.
constexpr uint64_t K_AES_128_TABLE = 0x0000080500000000ULL;
constexpr uint64_t K_AES_256_TABLE = 0x0000080600000000ULL;

// Compares the name by number or by text, never both, as the caller chooses. The kind is tested
// first because only a named item has a name to look at.
bool named_Is(const SimTcgItem& item, bool numbers, uint64_t number, const char* text)
{
    if (item.kind != SimTcgItem::Kind::named)
        return false;
    return numbers ? item.name().is_Uint() && item.name().uint() == number : item.name().is_Text(text);
}
} // namespace

// F8h, invoking UID, method UID, parameters, F9h, status list: the answer is the result list,
// F9h and the status list (Core 3.2.4.2).
std::vector<uint8_t> SimTcgTper::method(Session& session, const std::vector<SimTcgItem>& items, bool& closeAfter)
{
    SimTcgWriter result;
    // This status stands if the call does not have the expected shape, since the dispatch below is
    // then skipped.
    uint8_t status = SimTcgStatus::INVALID_PARAMETER;
    // The item count is tested first, so the later subscripts cannot run past the end. Both UIDs
    // must be exactly 8 bytes before they are turned into numbers.
    const bool shaped = items.size() == 6 && items[0].is_Token(CALL) && items[1].kind == SimTcgItem::Kind::bytes &&
                        items[1].data.size() == 8 && items[2].kind == SimTcgItem::Kind::bytes &&
                        items[2].data.size() == 8 && items[3].kind == SimTcgItem::Kind::list &&
                        items[4].is_Token(END_OF_DATA) && items[5].kind == SimTcgItem::Kind::list;
    uint64_t invoking = 0, methodUid = 0;
    std::string what = "Malformed";
    if (shaped)
    {
        invoking = sim_Tcg_Uid_Value(items[1].data);
        methodUid = sim_Tcg_Uid_Value(items[2].data);
        const std::vector<SimTcgItem>& params = items[3].items;
        const uint64_t authenticateUid = names_Are_Numbers() ? AUTHENTICATE_V2 : AUTHENTICATE_V1;
        const uint64_t getUid = names_Are_Numbers() ? GET_V2 : GET_V1;
        // These methods change the state of the drive. A read-only session is refused here, before
        // the dispatch, so the methods themselves do not look at session.write; a new method of
        // this kind has to be added to the condition.
        const bool writes =
            methodUid == REVERT || methodUid == REVERT_SP || methodUid == ACTIVATE || methodUid == GEN_KEY;
        status = SimTcgStatus::NOT_AUTHORIZED; // no access control entry: a method the object lacks
        if (writes && !session.write)
            what = "ReadOnly";
        else if (invoking == THIS_SP && methodUid == authenticateUid)
        {
            what = "Authenticate";
            status = authenticate(session, params, result);
        }
        else if (methodUid == getUid)
        {
            what = "Get";
            status = get(session, invoking, params, result);
        }
        else if (invoking == ACCESS_CONTROL && methodUid == GET_ACL)
        {
            what = "GetACL";
            status = get_Acl(session, params, result);
        }
        else if (methodUid == REVERT)
        {
            what = "Revert";
            status = revert(session, invoking, closeAfter);
        }
        else if (invoking == THIS_SP && methodUid == REVERT_SP)
        {
            what = "RevertSP";
            status = revert_Sp(session, params, closeAfter);
        }
        else if (methodUid == ACTIVATE)
        {
            what = "Activate";
            status = activate(session, invoking);
        }
        else if (methodUid == GEN_KEY)
        {
            what = "GenKey";
            status = gen_Key(session, invoking, params);
        }
        else
            what = "Unknown";
    }
    // For Authenticate the event records the authority that was tried, also when it failed; for
    // other methods this field repeats the method UID. The name is set only for a well-shaped
    // call, so items[3] exists.
    const uint64_t authority =
        what == "Authenticate" && !items[3].items.empty() ? sim_Tcg_Uid_Value(items[3].items[0].data) : methodUid;
    event(what, invoking, authority, status);
    SimTcgWriter reply;
    reply.start_List();
    // A method that fails answers with an empty list, whatever it had already written to result.
    if (status == SimTcgStatus::SUCCESS)
        reply.raw(result.data());
    reply.end_List().end_Of_Data(status);
    return reply.data();
}

// Finds the PIN that an authority must present in the SP of this session. There are three
// outcomes: true with the PIN, false with exists set for an authority that is known but disabled,
// and false with exists clear for one this SP does not have. authenticate() answers the last two
// differently.
bool SimTcgTper::credential_Of(const Session& session, uint64_t authority, std::vector<uint8_t>& pin,
                               bool& exists) const
{
    exists = true;
    pin.clear();
    const std::vector<uint8_t> msid(config_.msid.begin(), config_.msid.end());
    // Anybody is known in every SP and needs no PIN, so it is settled before the SP is looked at.
    if (authority == ANYBODY)
        return true;
    if (session.sp == ADMIN_SP)
    {
        if (authority == SID)
        {
            pin = sidPin_;
            return true;
        }
        // Without a configured PSID this authority does not exist, and the lookup runs on to the
        // end.
        if (authority == PSID && !config_.psid.empty())
        {
            pin.assign(config_.psid.begin(), config_.psid.end());
            return true;
        }
        if (authority >= ADMIN_SP_ADMIN_1 && authority < ADMIN_SP_ADMIN_1 + 8)
        {
            // The map is keyed from 1: authority ...0203h minus ...0201h plus 1 looks up
            // administrator 3.
            auto admin = config_.adminSpAdmins.find(static_cast<unsigned>(authority - ADMIN_SP_ADMIN_1 + 1));
            if (admin == config_.adminSpAdmins.end())
                return false; // a disabled authority never authenticates
            pin.assign(admin->second.begin(), admin->second.end());
            return true;
        }
    }
    else if (session.sp == LOCKING_SP)
    {
        if (!config_.enterprise && authority == LOCKING_ADMIN_1)
        {
            pin = lockingAdmin1Pin_;
            return true;
        }
        // There is one band master for the global range and one for each further range, hence the
        // inclusive upper bound: with one range, ...8001h and ...8002h are accepted.
        const bool band = authority >= BAND_MASTER_0 && authority <= BAND_MASTER_0 + config_.ranges.size();
        if (config_.enterprise && (band || authority == ERASE_MASTER))
        {
            pin = msid;
            return true;
        }
    }
    exists = false;
    return false;
}

// Authenticate: the authority and its Challenge (name 0 or "Challenge").
uint8_t SimTcgTper::authenticate(Session& session, const std::vector<SimTcgItem>& params, SimTcgWriter& result)
{
    if (params.empty() || params[0].kind != SimTcgItem::Kind::bytes || params[0].data.size() != 8 || params.size() > 2)
        return SimTcgStatus::INVALID_PARAMETER;
    const uint64_t authority = sim_Tcg_Uid_Value(params[0].data);
    std::vector<uint8_t> challenge;
    // The Challenge may be left out; the PIN is then compared with an empty one.
    if (params.size() == 2)
    {
        if (!named_Is(params[1], names_Are_Numbers(), 0, "Challenge") ||
            params[1].value().kind != SimTcgItem::Kind::bytes)
            return SimTcgStatus::INVALID_PARAMETER;
        challenge = params[1].value().data;
    }
    std::vector<uint8_t> pin;
    bool exists = false;
    const bool usable = credential_Of(session, authority, pin, exists);
    if (!exists)
        return SimTcgStatus::INVALID_PARAMETER;
    // Tested before the PIN, so even the right PIN is refused once the limit is reached. With a
    // limit of 5, a count of 4 still allows a try and a count of 5 does not. A limit of 0 turns
    // the lockout off.
    if (config_.tryLimit != 0 && failed_Tries(authority) >= config_.tryLimit)
        return SimTcgStatus::AUTHORITY_LOCKED_OUT;
    if (!usable || (authority != ANYBODY && pin != challenge))
    {
        // Trying a disabled authority counts as a failure just as a wrong PIN does.
        ++tries_[authority];
        // The configuration chooses how a failure looks to the host: an error status, or SUCCESS
        // with a result of 0. In the second form the status alone does not tell whether the
        // authority was accepted.
        if (!config_.wrongCredentialAnswersFalse)
            return SimTcgStatus::NOT_AUTHORIZED;
        result.uint(0);
        return SimTcgStatus::SUCCESS;
    }
    // Success clears the count, so only failures in a row add up to the limit. The authority joins
    // those already authenticated in the session and does not replace them.
    tries_.erase(authority);
    session.authorities.insert(authority);
    result.uint(1);
    return SimTcgStatus::SUCCESS;
}

// GetACL: the ACEs that guard one method of one object.
uint8_t SimTcgTper::get_Acl(Session& session, const std::vector<SimTcgItem>& params, SimTcgWriter& result)
{
    if (params.size() != 2 || params[0].data.size() != 8 || params[1].data.size() != 8)
        return SimTcgStatus::INVALID_PARAMETER;
    const uint64_t object = sim_Tcg_Uid_Value(params[0].data);
    const uint64_t methodUid = sim_Tcg_Uid_Value(params[1].data);
    // Only one question is answered: who may call RevertSP on the Admin SP, asked from a session
    // on that SP.
    if (!config_.getAclSupported || session.sp != ADMIN_SP || object != THIS_SP || methodUid != REVERT_SP)
        return SimTcgStatus::INVALID_PARAMETER;
    // Agrees with revert_Sp(), which demands the PSID under the same setting; the PSID can
    // authenticate only if one is configured.
    const bool psid = config_.psidGuardsRevertSp && !config_.psid.empty();
    result.start_List().uid(psid ? ACE_PSID_REVERT_SP : ACE_ADMINS).end_List();
    return SimTcgStatus::SUCCESS;
}

// Revert on the Admin SP object returns the whole TPer to its factory state and
// ends the session; on the Locking SP object only the Locking SP.
uint8_t SimTcgTper::revert(Session& session, uint64_t invoking, bool& closeAfter)
{
    if (config_.enterprise || session.sp != ADMIN_SP)
        return SimTcgStatus::NOT_AUTHORIZED;
    bool admin = false;
    // Any one of the eight Admin SP administrators is enough.
    for (uint64_t a = ADMIN_SP_ADMIN_1; a < ADMIN_SP_ADMIN_1 + 8; ++a)
        admin = admin || session.authorities.count(a) != 0;
    const bool sid = session.authorities.count(SID) != 0;
    if (invoking == ADMIN_SP)
    {
        // The PSID counts for the Admin SP object only; reverting just the Locking SP below takes
        // the SID or an administrator.
        if (!sid && !admin && session.authorities.count(PSID) == 0)
            return SimTcgStatus::NOT_AUTHORIZED;
        // A configured status is returned to an authorized caller before anything changes, so the
        // drive keeps its state and the session is not closed.
        if (config_.revertStatus != 0)
            return config_.revertStatus;
        revert_Tper();
        closeAfter = true;
        return SimTcgStatus::SUCCESS;
    }
    if (invoking == LOCKING_SP)
    {
        if (!sid && !admin)
            return SimTcgStatus::NOT_AUTHORIZED;
        if (!lockingSpActive_)
            return SimTcgStatus::INVALID_PARAMETER;
        // closeAfter is left alone, because the session runs on the Admin SP and that SP is not
        // being reverted.
        revert_Locking_Sp(false);
        return SimTcgStatus::SUCCESS;
    }
    return SimTcgStatus::INVALID_PARAMETER;
}

// RevertSP on ThisSP: the SP of the session returns to its factory
// state and the session ends. On the Admin SP only the PSID may invoke it (the PSID feature).
uint8_t SimTcgTper::revert_Sp(Session& session, const std::vector<SimTcgItem>& params, bool& closeAfter)
{
    bool keep = false;
    for (const SimTcgItem& p : params)
    {
        // The parameter is recognized by its text or by its number in either Core version. Any
        // other parameter fails the call, and if this one is repeated the last value counts.
        const bool keepName =
            (p.kind == SimTcgItem::Kind::named) &&
            (p.name().is_Text("KeepGlobalRangeKey") || (p.name().is_Uint() && p.name().uint() == 0x060000));
        if (!keepName || !p.value().is_Uint())
            return SimTcgStatus::INVALID_PARAMETER;
        keep = p.value().uint() != 0;
    }
    // This comes before the authority check, so a configured status is returned whichever
    // authorities the session holds.
    if (config_.revertStatus != 0)
        return config_.revertStatus;
    if (session.sp == ADMIN_SP)
    {
        if (!config_.psidGuardsRevertSp || session.authorities.count(PSID) == 0)
            return SimTcgStatus::NOT_AUTHORIZED;
        // The keep parameter has no effect on this path: a revert of the whole TPer always makes a
        // new media key.
        revert_Tper();
    }
    else
    {
        if (config_.enterprise || session.authorities.count(LOCKING_ADMIN_1) == 0)
            return SimTcgStatus::NOT_AUTHORIZED;
        // A nonzero KeepGlobalRangeKey leaves the media key alone, so the data stays readable
        // while the ranges and the PIN are reset.
        revert_Locking_Sp(keep);
    }
    closeAfter = true;
    return SimTcgStatus::SUCCESS;
}

// Activate: the Locking SP leaves Manufactured-Inactive; its Admin1 takes the SID's PIN.
uint8_t SimTcgTper::activate(Session& session, uint64_t invoking)
{
    if (config_.enterprise || session.sp != ADMIN_SP || invoking != LOCKING_SP)
        return SimTcgStatus::NOT_AUTHORIZED;
    if (session.authorities.count(SID) == 0)
        return SimTcgStatus::NOT_AUTHORIZED;
    // Activating an SP that is already active succeeds without touching it; otherwise Admin1's PIN
    // would be overwritten with the SID's. The PIN is copied once, so a later change of the SID
    // does not carry over.
    if (!lockingSpActive_)
    {
        lockingSpActive_ = true;
        lockingAdmin1Pin_ = sidPin_;
    }
    return SimTcgStatus::SUCCESS;
}

// GenKey on a media key of the Locking SP: new key, the data under it unreadable.
uint8_t SimTcgTper::gen_Key(Session& session, uint64_t invoking, const std::vector<SimTcgItem>& params)
{
    // The upper half of the UID names the table and the lower half the row: 0000080500000001h
    // gives the K_AES_128 table. The row is not looked at, because there is a single media key.
    const uint64_t table = invoking & 0xFFFFFFFF00000000ULL;
    if (session.sp != LOCKING_SP || (table != K_AES_128_TABLE && table != K_AES_256_TABLE))
        return SimTcgStatus::INVALID_PARAMETER;
    bool authorized = session.authorities.count(LOCKING_ADMIN_1) != 0;
    for (uint64_t a = BAND_MASTER_0; a <= BAND_MASTER_0 + config_.ranges.size(); ++a)
        authorized = authorized || (config_.enterprise && session.authorities.count(a) != 0);
    if (!authorized)
        return SimTcgStatus::NOT_AUTHORIZED;
    // The parameters by number (0, 1) or, as older hosts send them, by name.
    for (const SimTcgItem& p : params)
    {
        if (p.kind != SimTcgItem::Kind::named || !p.value().is_Uint())
            return SimTcgStatus::INVALID_PARAMETER;
        // Numbers and texts are both accepted whatever the Core version. The values must be
        // unsigned integers but do not influence the new key.
        const bool known = named_Is(p, true, 0, "") || named_Is(p, true, 1, "") || p.name().is_Text("PublicExponent") ||
                           p.name().is_Text("PinLength");
        if (!known)
            return SimTcgStatus::INVALID_PARAMETER;
    }
    rekey();
    return SimTcgStatus::SUCCESS;
}

// The SID goes back to the MSID and the failure counts of all authorities are cleared, which also
// lifts lockouts. The Locking SP is reverted along with it, without the option of keeping the key.
void SimTcgTper::revert_Tper()
{
    sidPin_.assign(config_.msid.begin(), config_.msid.end());
    tries_.clear();
    revert_Locking_Sp(false);
}

void SimTcgTper::revert_Locking_Sp(bool keepGlobalRangeKey)
{
    // An Enterprise drive keeps its Locking SP active; on the others it turns inactive until
    // activate() is called again.
    lockingSpActive_ = config_.enterprise;
    lockingAdmin1Pin_.clear();
    config_.globalRange = factory_.globalRange;
    config_.ranges = factory_.ranges;
    // The ranges are already back to their factory settings when the new key reaches the callback.
    if (!keepGlobalRangeKey)
        rekey();
    // A revert of the whole TPer passes through here as well and so counts once.
    ++reverts_;
}

void SimTcgTper::rekey()
{
    // One step of a linear congruential generator modulo 2^64. The multiplier is one more than a
    // multiple of 4 and the increment is odd, so no key returns before all 2^64 values have been
    // used. The same starting key gives the same sequence, which keeps runs repeatable.
    mediaKey_ = mediaKey_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Without an installed callback only the key value changes and no medium is touched.
    if (rekey_)
        rekey_(mediaKey_);
}
