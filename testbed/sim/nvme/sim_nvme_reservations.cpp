// Reservations (NVMe base standard, Reservations): Reservation Register, Report, Acquire and
// Release on a namespace. This host registers as the controller's CNTLID with the configured host
// identifier; other registrants come from the test.
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

#include <algorithm>

namespace
{
// Register actions (RREGA), acquire actions (RACQA), release actions (RRELA).
constexpr uint8_t REGISTER = 0;
constexpr uint8_t UNREGISTER = 1;
constexpr uint8_t REPLACE = 2;
constexpr uint8_t ACQUIRE = 0;
constexpr uint8_t PREEMPT = 1;
constexpr uint8_t PREEMPT_AND_ABORT = 2;
constexpr uint8_t RELEASE = 0;
constexpr uint8_t CLEAR = 1;
// Change persist through power loss state (CPTPL, CDW10 bits 31:30).
constexpr uint8_t CPTPL_NO_CHANGE = 0;
constexpr uint8_t CPTPL_OFF = 2;
// Value 1 has no constant; reservation_Register() refuses it.
constexpr uint8_t CPTPL_ON = 3;
// Reservation types (RTYPE) 1-6; 5 and 6 are held by every registrant.
constexpr uint8_t WRITE_EXCLUSIVE_ALL_REGISTRANTS = 5;
constexpr uint8_t EXCLUSIVE_ACCESS_ALL_REGISTRANTS = 6;
// Bit 0 of the capabilities is persistence. Bits 1 to 6 stand for the reservation types and are
// tested as 1 << type in reservation_Acquire().
constexpr uint8_t RESCAP_PTPL = 0x01;

// Both report layouts are a header followed by equal entries. Two registrants take 24 + 48 = 72
// bytes in the plain form and 64 + 128 = 192 in the extended one.
constexpr size_t REPORT_HEADER_BYTES = 24;
constexpr size_t REPORT_ENTRY_BYTES = 24;
constexpr size_t EXTENDED_HEADER_BYTES = 64;
constexpr size_t EXTENDED_ENTRY_BYTES = 64;

bool all_Registrants(uint8_t type)
{
    return type == WRITE_EXCLUSIVE_ALL_REGISTRANTS || type == EXCLUSIVE_ACCESS_ALL_REGISTRANTS;
}

// Index is a position in the registrants vector. Type 0 means no reservation, so nobody holds it;
// for types 5 and 6 the stored holder index is ignored and being registered is enough.
bool holds(const SimNvmeReservation& reservation, int index)
{
    return reservation.type != 0 && (all_Registrants(reservation.type) || reservation.holder == index);
}

// Removes one registrant and keeps the holder index right.
void remove_Registrant(SimNvmeReservation& reservation, int index)
{
    reservation.registrants.erase(reservation.registrants.begin() + index);
    // Erasing shifts later entries down by one, so the holder index must follow: with holder 2,
    // removing entry 0 makes it 1. Removing the holder itself leaves -1.
    if (reservation.holder == index)
        reservation.holder = -1;
    else if (reservation.holder > index)
        --reservation.holder;
    // A reservation nobody holds any more is gone.
    const bool held = all_Registrants(reservation.type) ? !reservation.registrants.empty() : reservation.holder >= 0;
    // A type 1 reservation ends with its holder, while type 5 lasts until the last registrant is
    // gone. Without a reservation this only rewrites the empty state.
    if (!held)
    {
        reservation.type = 0;
        reservation.holder = -1;
    }
}
} // namespace

SimNvmeReservation& SimNvmeController::reservation(uint32_t nsid)
{
    name_Space(nsid); // throws for an unknown namespace
    // Returned by reference, so a caller changes the stored state directly.
    return reservations_[nsid];
}

// Adds another host's registration. Appending leaves the existing indices valid, the holder's
// included, and the generation rises as it does for a Register command. Duplicates are not looked
// for.
void SimNvmeController::add_Registrant(uint32_t nsid, const SimNvmeRegistrant& registrant)
{
    SimNvmeReservation& state = reservation(nsid);
    state.registrants.push_back(registrant);
    ++state.generation;
}

// Both controller and host identifier must match, so another host's entry is never taken for this
// one. The returned index is good only until the registrants change; -1 means not registered.
int SimNvmeController::own_Registration(const SimNvmeReservation& reservation) const
{
    for (size_t i = 0; i < reservation.registrants.size(); ++i)
    {
        const SimNvmeRegistrant& registrant = reservation.registrants[i];
        if (registrant.controllerId == config_.cntlid && registrant.hostId == config_.hostId)
            return static_cast<int>(i);
    }
    return -1;
}

// Picks the namespace's state and hands it to the handler by reference. The handlers change it in
// place, so they finish their checks before the first change and a failed command leaves the
// reservation as it was.
void SimNvmeController::reservation_Command(SimNvmeCommand& command)
{
    SimNvmeNamespace* ns = io_Namespace(command);
    if (!ns)
        return;
    const uint32_t nsid = command.nsid();
    SimNvmeReservation& state = reservations_[nsid];
    switch (command.opcode())
    {
    case SimNvmeIo::RESERVATION_REGISTER:
        reservation_Register(command, state, nsid);
        return;
    case SimNvmeIo::RESERVATION_ACQUIRE:
        reservation_Acquire(command, state);
        return;
    case SimNvmeIo::RESERVATION_RELEASE:
        reservation_Release(command, state);
        return;
    default:
        reservation_Report(command, state, nsid);
        return;
    }
}

void SimNvmeController::reservation_Register(SimNvmeCommand& command, SimNvmeReservation& state, uint32_t nsid)
{
    // CDW10 holds the action in bits 2:0, the ignore-key flag in bit 3 and the persistence request
    // in bits 31:30. For example, 0xC0000001 is an unregister that checks the key and turns
    // persistence on.
    const uint8_t action = static_cast<uint8_t>(command.cdw[10] & 0x7);
    const bool ignoreKey = (command.cdw[10] & 0x8) != 0;
    const uint8_t cptpl = static_cast<uint8_t>(command.cdw[10] >> 30);
    // The payload is two 8-byte keys, current then new; its size is checked before either is read.
    if (command.dataOut.size() < 16)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    const uint64_t currentKey = sim_Get_Le(command.dataOut, 0, 8);
    const uint64_t newKey = sim_Get_Le(command.dataOut, 8, 8);
    const bool persistCapable = (name_Space(nsid).config.reservationCapabilities & RESCAP_PTPL) != 0;
    if (action > REPLACE || cptpl == 1 || (cptpl == CPTPL_ON && !persistCapable))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    const int own = own_Registration(state);
    switch (action)
    {
    case REGISTER:
        if (own >= 0)
        {
            // Registering again with the same key changes nothing; another key conflicts.
            if (state.registrants[static_cast<size_t>(own)].key != newKey)
            {
                command.fail(SimNvmeStatus::RESERVATION_CONFLICT);
                return;
            }
            // Leaves the switch instead of returning, so a repeated registration can still change
            // the persistence setting below. The generation does not rise.
            break;
        }
        // Added at the end, so the holder index stays right. Under an all-registrants reservation
        // the new entry counts as a holder at once.
        state.registrants.push_back(SimNvmeRegistrant{config_.cntlid, config_.hostId, newKey});
        ++state.generation;
        break;
    case UNREGISTER:
    case REPLACE:
        // The ignore-key flag skips only the key comparison; a host that is not registered
        // conflicts either way.
        if (own < 0 || (!ignoreKey && state.registrants[static_cast<size_t>(own)].key != currentKey))
        {
            command.fail(SimNvmeStatus::RESERVATION_CONFLICT);
            return;
        }
        // Unregistering can also end the reservation, through remove_Registrant(), and own is no
        // longer usable afterwards. Replacing a key keeps the entry's position, so a holder
        // remains the holder.
        if (action == UNREGISTER)
            remove_Registrant(state, own);
        else
            state.registrants[static_cast<size_t>(own)].key = newKey;
        ++state.generation;
        break;
    default:
        break;
    }
    // Reached only when the action succeeded, so a conflict cannot alter persistence.
    // CPTPL_NO_CHANGE falls through without a call.
    if (cptpl == CPTPL_ON || cptpl == CPTPL_OFF)
        set_Persist_Through_Power_Loss(nsid, cptpl == CPTPL_ON);
    (void)CPTPL_NO_CHANGE;
}

void SimNvmeController::reservation_Acquire(SimNvmeCommand& command, SimNvmeReservation& state)
{
    const uint8_t action = static_cast<uint8_t>(command.cdw[10] & 0x7);
    const bool ignoreKey = (command.cdw[10] & 0x8) != 0;
    const uint8_t type = static_cast<uint8_t>((command.cdw[10] >> 8) & 0xFF);
    // Both keys must be present even for a plain acquire, which does not use the second one.
    if (command.dataOut.size() < 16)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    const uint64_t currentKey = sim_Get_Le(command.dataOut, 0, 8);
    const uint64_t preemptKey = sim_Get_Le(command.dataOut, 8, 8);
    const uint8_t capabilities = name_Space(command.nsid()).config.reservationCapabilities;
    // The range tests come before the shift, so type 0 can never be matched against the
    // persistence bit. Type 3 needs capability bit 3, value 0x08.
    if (action > PREEMPT_AND_ABORT || type < 1 || type > 6 || !(capabilities & (1u << type)))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    // Not const, because the preempt loop renumbers it as entries are dropped.
    int own = own_Registration(state);
    if (own < 0 || (!ignoreKey && state.registrants[static_cast<size_t>(own)].key != currentKey))
    {
        command.fail(SimNvmeStatus::RESERVATION_CONFLICT);
        return;
    }
    if (action == ACQUIRE)
    {
        // The first acquire takes a free reservation. Unlike registering or preempting, it does
        // not raise the generation.
        if (state.type == 0)
        {
            state.type = type;
            state.holder = own;
            return;
        }
        // Acquiring again with the type already held succeeds without a change; another type, or a
        // reservation held by someone else, conflicts.
        if (!holds(state, own) || state.type != type)
            command.fail(SimNvmeStatus::RESERVATION_CONFLICT);
        return;
    }
    // Preempt: the other registrations with the preempt key go (all others for an
    // all-registrants reservation and key 0); a preempted holder hands the reservation over.
    const bool everyone = all_Registrants(state.type) && preemptKey == 0;
    // Decided before the list is rebuilt, while the holder index still points into the old one.
    // The type test comes first because without a reservation the holder is -1 and must not be
    // used as an index.
    const bool holderPreempted =
        state.type != 0 &&
        (all_Registrants(state.type) ? everyone
                                     : state.registrants[static_cast<size_t>(state.holder)].key == preemptKey);
    // Surviving entries are copied and both indices translated. With keys 1, 2, 1, own 1, holder 2
    // and preempt key 1, only the middle entry is kept: own becomes 0 and holder -1, and the
    // hand-over below sets holder to 0. The issuing host's entry stays even if its key matches.
    std::vector<SimNvmeRegistrant> kept;
    int holder = -1;
    for (size_t i = 0; i < state.registrants.size(); ++i)
    {
        const bool self = static_cast<int>(i) == own;
        if (!self && (everyone || state.registrants[i].key == preemptKey))
            continue;
        if (static_cast<int>(i) == state.holder)
            holder = static_cast<int>(kept.size());
        if (self)
            own = static_cast<int>(kept.size());
        kept.push_back(state.registrants[i]);
    }
    state.registrants = kept;
    state.holder = holder;
    if (state.type == 0 || holderPreempted)
    {
        state.type = type;
        state.holder = own;
    }
    ++state.generation;
}

void SimNvmeController::reservation_Release(SimNvmeCommand& command, SimNvmeReservation& state)
{
    const uint8_t action = static_cast<uint8_t>(command.cdw[10] & 0x7);
    const bool ignoreKey = (command.cdw[10] & 0x8) != 0;
    const uint8_t type = static_cast<uint8_t>((command.cdw[10] >> 8) & 0xFF);
    // Release carries the current key only, so 8 bytes are enough.
    if (command.dataOut.size() < 8)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    if (action > CLEAR)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    const uint64_t currentKey = sim_Get_Le(command.dataOut, 0, 8);
    const int own = own_Registration(state);
    if (own < 0 || (!ignoreKey && state.registrants[static_cast<size_t>(own)].key != currentKey))
    {
        command.fail(SimNvmeStatus::RESERVATION_CONFLICT);
        return;
    }
    // Clearing needs a registration but not the reservation itself. It drops all registrants, the
    // issuing host included.
    if (action == CLEAR)
    {
        state.registrants.clear();
        state.type = 0;
        state.holder = -1;
        ++state.generation;
        return;
    }
    if (!holds(state, own))
        return; // nothing held: nothing to release
    // Checked only for a holder, since a host holding nothing has already returned with success.
    if (state.type != type)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 41);
        return;
    }
    // The registrations remain and the generation does not change, in contrast to CLEAR.
    state.type = 0;
    state.holder = -1;
}

void SimNvmeController::reservation_Report(SimNvmeCommand& command, const SimNvmeReservation& state, uint32_t nsid)
{
    // The dword count is zero-based: 5 asks for 6 dwords, 24 bytes. The 64-bit widening keeps
    // 0xFFFFFFFF + 1 from wrapping to 0.
    const uint64_t bytes = (static_cast<uint64_t>(command.cdw[10]) + 1) * 4;
    const bool extended = (command.cdw[11] & 0x1) != 0;
    const size_t header = extended ? EXTENDED_HEADER_BYTES : REPORT_HEADER_BYTES;
    const size_t entryBytes = extended ? EXTENDED_ENTRY_BYTES : REPORT_ENTRY_BYTES;
    // The report is built in full and zero-filled, so bytes not written below read as 0.
    std::vector<uint8_t> report(header + entryBytes * state.registrants.size(), 0);
    sim_Put_Le(report, 0, state.generation, 4);
    report[4] = state.type;
    sim_Put_Le(report, 5, state.registrants.size(), 2);
    report[9] = persist_Through_Power_Loss(nsid) ? 1 : 0; // PTPLS
    for (size_t i = 0; i < state.registrants.size(); ++i)
    {
        const SimNvmeRegistrant& registrant = state.registrants[i];
        const size_t at = header + entryBytes * i;
        sim_Put_Le(report, at, registrant.controllerId, 2);
        report[at + 2] = holds(state, static_cast<int>(i)) ? 1 : 0; // RCSTS
        if (extended)
        {
            // The extended entry has the key before the host identifier, the plain entry the other
            // way round.
            sim_Put_Le(report, at + 8, registrant.key, 8);
            sim_Put_Le(report, at + 16, registrant.hostId, 8); // a 64-bit identifier in the 128-bit field
        }
        else
        {
            sim_Put_Le(report, at + 8, registrant.hostId, 8);
            sim_Put_Le(report, at + 16, registrant.key, 8);
        }
    }
    // The reply is limited by both the requested count and the host's buffer. With two registrants
    // and a 24-byte request the host gets just the header, whose count of 2 tells it how much to
    // ask for next.
    command.dataIn = sim_Nvme_Slice(report, 0, std::min<uint64_t>(bytes, command.dataLength));
}
