// Get on the rows of the simulated TPer: C_PIN rows of the Admin SP, the Locking SP's LockingInfo
// and Locking rows (Opal ranges, Enterprise bands), and the one-byte operating mode object. Core 2
// names columns by number and answers [ [ columns ] ]; Core 1 by name and answers [ [ [ columns ] ] ].
#include "sim_tcg_tper.h"

#include <vector>

namespace
{
// In the row UIDs the upper 32 bits select the table and the lower 32 bits the row; get() splits
// Locking UIDs that way.
constexpr uint64_t ADMIN_SP = 0x0000020500000001ULL;
constexpr uint64_t LOCKING_SP = 0x0000020500000002ULL;
constexpr uint64_t ANYBODY = 0x0000000900000001ULL;
constexpr uint64_t LOCKING_ADMIN_1 = 0x0000000900010001ULL;

constexpr uint64_t C_PIN_SID = 0x0000000B00000001ULL;
constexpr uint64_t C_PIN_MSID = 0x0000000B00008402ULL;
constexpr uint64_t LOCKING_INFO_TABLE = 0x0000080100000000ULL;
constexpr uint64_t LOCKING_INFO_ROW = 0x0000080100000001ULL;
constexpr uint64_t LOCKING_GLOBAL_RANGE = 0x0000080200000001ULL;
constexpr uint64_t OPAL_RANGE_BASE = 0x0000080200030000ULL; // + n
constexpr uint64_t K_AES_256_GLOBAL = 0x0000080600000001ULL;
// Shares its low 16 bits with the range it belongs to, so range_Row can derive the key UID from
// the range UID.
constexpr uint64_t K_AES_256_RANGE_BASE = 0x0000080600030000ULL;
constexpr uint64_t OPERATING_MODE = 0x0001000700000000ULL;

// Must stay the index of "PIN" in C_PIN_COLUMNS, because the access check in get() relies on it.
constexpr unsigned PIN_COLUMN = 3;
// In this and the next two tables the position of a name is its column number. The branches in
// get() and range_Row go by these positions, so reordering or inserting an entry means changing
// them too.
const std::vector<const char*> C_PIN_COLUMNS = {"UID",     "Name",     "CommonName", "PIN",
                                                "CharSet", "TryLimit", "Tries",      "Persistence"};
const std::vector<const char*> LOCKING_INFO_COLUMNS = {
    "UID", "Name", "Version", "EncryptSupport", "MaxRanges", "MaxReEncryptions", "KeysAvailableCfg"};
const std::vector<const char*> LOCKING_COLUMNS = {
    "UID",        "Name",        "CommonName",  "RangeStart", "RangeLength", "ReadLockEnabled", "WriteLockEnabled",
    "ReadLocked", "WriteLocked", "LockOnReset", "ActiveKey"};

// The cell block: startColumn (3) and endColumn (4) by number, or "startColumn" and "endColumn"
// by name with the column given by number or name. False for anything else.
bool cell_Block(const std::vector<SimTcgItem>& params, bool numbers, const std::vector<const char*>& columns,
                unsigned& first, unsigned& last)
{
    // Both bounds start at the full row, so a missing one keeps its default. A lone startColumn of
    // 3 on the eight C_PIN columns selects 3 to 7. If a bound is given twice, the last one counts.
    first = 0;
    last = static_cast<unsigned>(columns.size() - 1);
    if (params.empty())
        return true;
    if (params.size() != 1 || params[0].kind != SimTcgItem::Kind::list)
        return false;
    for (const SimTcgItem& cell : params[0].items)
    {
        if (cell.kind != SimTcgItem::Kind::named)
            return false;
        int which = -1; // 0 start, 1 end
        // A numeric name is accepted only in number mode and a text name only in the other, so a
        // request in the wrong style leaves `which` at -1 and fails.
        if (numbers && cell.name().is_Uint() && (cell.name().uint() == 3 || cell.name().uint() == 4))
            which = cell.name().uint() == 3 ? 0 : 1;
        if (!numbers && (cell.name().is_Text("startColumn") || cell.name().is_Text("endColumn")))
            which = cell.name().is_Text("startColumn") ? 0 : 1;
        if (which < 0)
            return false;
        int column = -1;
        // Numeric columns are accepted in both modes. The size check matters because callers use
        // the result as an index into the column table.
        if (cell.value().is_Uint() && cell.value().uint() < columns.size())
            column = static_cast<int>(cell.value().uint());
        // The mode test sits in the loop condition, so column names are not looked up at all in
        // number mode.
        for (size_t c = 0; c < columns.size() && !numbers; ++c)
            if (cell.value().is_Text(columns[c]))
                column = static_cast<int>(c);
        if (column < 0)
            return false;
        (which == 0 ? first : last) = static_cast<unsigned>(column);
    }
    // Rejects a reversed block such as 5 to 4. On true, both bounds are valid indexes and the
    // block holds at least one column.
    return first <= last;
}

bool wanted(unsigned column, unsigned first, unsigned last)
{
    return column >= first && column <= last;
}
} // namespace

// Opens a named value and writes only its name. The caller has to add exactly one value and then
// the closing F3h.
void SimTcgTper::column(SimTcgWriter& out, unsigned number, const char* name) const
{
    out.token(0xF2);
    if (names_Are_Numbers())
        out.uint(number);
    else
        out.text(name);
}

// Writes one named value per column from first to last inclusive. Both must be valid
// LOCKING_COLUMNS indexes, which cell_Block ensures for the call in get().
void SimTcgTper::range_Row(const SimTcgRange& range, uint64_t uid, unsigned first, unsigned last,
                           SimTcgWriter& out) const
{
    // The global range has its own key UID. For the others the low 16 bits carry over: Opal row
    // 00030002h and Enterprise row 00000002h both give key row 00030002h.
    const uint64_t key = uid == LOCKING_GLOBAL_RANGE ? K_AES_256_GLOBAL : K_AES_256_RANGE_BASE + (uid & 0xFFFF);
    for (unsigned c = first; c <= last; ++c)
    {
        column(out, c, LOCKING_COLUMNS[c]);
        switch (c)
        {
        case 0:
            out.uid(uid);
            break;
        case 1:
            out.text(range.name);
            break;
        case 2:
            out.text(range.commonName);
            break;
        case 3:
            // The configured byte count is passed as the atom width, so it sets the encoded size
            // of the number; 0 selects the shortest atom.
            out.uint(range.start, range.startBytes);
            break;
        case 4:
            out.uint(range.length, range.lengthBytes);
            break;
        case 5:
            out.uint(range.readLockEnabled ? 1 : 0);
            break;
        case 6:
            out.uint(range.writeLockEnabled ? 1 : 0);
            break;
        case 7:
            out.uint(range.readLocked ? 1 : 0);
            break;
        case 8:
            out.uint(range.writeLocked ? 1 : 0);
            break;
        case 9:
            // The list is written even when no reset types are set, as F0 F1, because the named
            // value still needs its value.
            out.start_List();
            for (uint8_t type : range.lockOnReset)
                out.uint(type);
            out.end_List();
            break;
        // Only column 10, ActiveKey, gets here.
        default:
            out.uid(key);
            break;
        }
        out.token(0xF3);
    }
}

// Picks the object by the session's SP and the invoking UID, and writes to result only on success;
// each error return leaves it untouched.
uint8_t SimTcgTper::get(Session& session, uint64_t invoking, const std::vector<SimTcgItem>& params,
                        SimTcgWriter& result)
{
    // Answers with the bare integer, without list or column names, and does not look at params. A
    // negative operatingMode disables the object, and the request then ends in INVALID_PARAMETER
    // like an unknown UID.
    if (session.sp == ADMIN_SP && invoking == OPERATING_MODE && config_.operatingMode >= 0)
    {
        result.uint(static_cast<uint64_t>(config_.operatingMode));
        return SimTcgStatus::SUCCESS;
    }
    // Columns are collected here first, so that the enclosing lists can be put around them at the
    // end.
    SimTcgWriter columns;
    unsigned first = 0, last = 0;
    const bool numbers = names_Are_Numbers();
    const auto block = [&](const std::vector<const char*>& names) {
        return cell_Block(params, numbers, names, first, last);
    };
    if (session.sp == ADMIN_SP && (invoking == C_PIN_MSID || invoking == C_PIN_SID))
    {
        // Has to come before the PIN check, which needs the resolved first and last.
        if (!block(C_PIN_COLUMNS))
            return SimTcgStatus::INVALID_PARAMETER;
        // The PIN of C_PIN_SID is never readable; the MSID's by anybody.
        if ((invoking == C_PIN_SID || !config_.msidReadable) && wanted(PIN_COLUMN, first, last))
            return SimTcgStatus::NOT_AUTHORIZED;
        // A C_PIN_SID request that covers column 3 has already been refused, so the PIN branch
        // below writes the MSID only for its own row. Reading the whole SID row therefore fails,
        // while columns 4 to 7 succeed.
        for (unsigned c = first; c <= last; ++c)
        {
            column(columns, c, C_PIN_COLUMNS[c]);
            // Columns 4, 6 and 7 report 0, and so does column 5 except on the SID row, where it is
            // the configured try limit.
            if (c == 0)
                columns.uid(invoking);
            else if (c == 1)
                columns.text(invoking == C_PIN_MSID ? "C_PIN_MSID" : "C_PIN_SID");
            else if (c == 2)
                columns.text("");
            else if (c == PIN_COLUMN)
                columns.text(config_.msid);
            else
                columns.uint(c == 5 && invoking == C_PIN_SID ? config_.tryLimit : 0);
            columns.token(0xF3);
        }
    }
    else if (session.sp == LOCKING_SP && (invoking == LOCKING_INFO_ROW || (!numbers && invoking == LOCKING_INFO_TABLE)))
    {
        // No authority is checked for this row. With names in use the table UID is accepted as
        // well, but column 0 still reports the UID of the row.
        if (!block(LOCKING_INFO_COLUMNS))
            return SimTcgStatus::INVALID_PARAMETER;
        for (unsigned c = first; c <= last; ++c)
        {
            column(columns, c, LOCKING_INFO_COLUMNS[c]);
            switch (c)
            {
            case 0:
                columns.uid(LOCKING_INFO_ROW);
                break;
            case 1:
                columns.text("LockingInfo");
                break;
            case 2:
                columns.uint(config_.lockingInfoVersion);
                break;
            case 3:
                columns.uint(config_.encryptSupport);
                break;
            case 4:
                columns.uint(config_.maxRanges, config_.maxRangesBytes);
                break;
            case 5:
                columns.uint(config_.maxReEncryptions);
                break;
            default:
                columns.uint(config_.keysAvailableCfg);
                break;
            }
            columns.token(0xF3);
        }
    }
    else if (session.sp == LOCKING_SP && (invoking & 0xFFFFFFFF00000000ULL) == (LOCKING_GLOBAL_RANGE & ~0xFFFFULL))
    {
        // Global range, Opal Range n (00 03 00 nn) or Enterprise Band x (00 00 00 x+1).
        const SimTcgRange* range = nullptr;
        // The row part picks the entry: Opal row 00030002h is Range 2 and maps to ranges[1],
        // Enterprise row 00000002h maps to ranges[0]. Opal row 00030000h matches nothing, as n
        // starts at 1.
        const uint64_t low = invoking & 0xFFFFFFFFULL;
        if (invoking == LOCKING_GLOBAL_RANGE)
            range = &config_.globalRange;
        else if (!config_.enterprise && (invoking & 0xFFFF0000ULL) == (OPAL_RANGE_BASE & 0xFFFF0000ULL) &&
                 (low & 0xFFFF) >= 1 && (low & 0xFFFF) <= config_.ranges.size())
            range = &config_.ranges[(low & 0xFFFF) - 1];
        else if (config_.enterprise && low >= 2 && low - 2 < config_.ranges.size())
            range = &config_.ranges[low - 2];
        // Decided before the authority check, so an unknown row gives INVALID_PARAMETER whoever
        // asks.
        if (range == nullptr)
            return SimTcgStatus::INVALID_PARAMETER;
        // One suitable authority in the session is enough. Anybody does not count; Enterprise
        // accepts any other, Opal only LOCKING_ADMIN_1.
        bool authorized = false;
        for (uint64_t a : session.authorities)
            authorized = authorized || (a != ANYBODY && (config_.enterprise || a == LOCKING_ADMIN_1));
        if (!authorized)
            return SimTcgStatus::NOT_AUTHORIZED;
        // Checked after the authority, so a session without rights gets NOT_AUTHORIZED even for a
        // malformed cell block.
        if (!block(LOCKING_COLUMNS))
            return SimTcgStatus::INVALID_PARAMETER;
        range_Row(*range, invoking, first, last, columns);
    }
    else
        return SimTcgStatus::INVALID_PARAMETER;
    // With numbers, a lone MaxRanges of 8 in shortest form is F0 F2 04 08 F3 F1. With names, a
    // second F0 and F1 go around the columns.
    result.start_List();
    if (!numbers)
        result.start_List();
    result.raw(columns.data());
    if (!numbers)
        result.end_List();
    result.end_List();
    return SimTcgStatus::SUCCESS;
}
