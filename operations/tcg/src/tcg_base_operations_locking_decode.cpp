// Decoders of LockingInfo and of Locking rows (Opal ranges by column number, Enterprise bands by
// column name). Each walks the named values F2h name value F3h up to the end of data.
#include "tcg_base_operations.h"

#include <cstring>

#include "tcg_bytes.h"
#include "tcg_calls.h"

namespace
{
// Decodes a drive's answer to a Get on LockingInfo or on one Locking row into a tcgLockingInfo or
// tcgLockingRange. The exported functions pick only the output structure and the naming style;
// decode_Info and decode_Range pair these with a column table and call walk, which resolves each
// name through column_Of and stores its value through fill or take_Reset_List. Nothing here clears
// the caller's structure, so a column the drive leaves out keeps whatever its field held before
// the call.
enum class Field
{
    none, // a column that fills nothing
    version,
    encryptSupport,
    maxRanges,
    maxReEncryptions,
    keysAvailableCfg,
    name,
    commonName,
    rangeStart,
    rangeLength,
    readLockEnabled,
    writeLockEnabled,
    readLocked,
    writeLocked,
    lockOnReset,
};

struct Column
{
    int number; // Opal column; -1: Enterprise only
    const char* text;
    Field field;
};

// An unknown name ends the walk, so a column that fills nothing still needs a row here for the
// columns after it to be read.
const Column LOCKING_INFO_COLUMNS[] = {
    {0, "RowNumber", Field::none},
    {-1, "UID", Field::none},
    {1, "Name", Field::none},
    {2, "Version", Field::version},
    {3, "EncryptSupport", Field::encryptSupport},
    {4, "MaxRanges", Field::maxRanges},
    {5, "MaxReEncryptions", Field::maxReEncryptions},
    {6, "KeysAvailableCfg", Field::keysAvailableCfg},
};
constexpr int LOCKING_INFO_LAST_COLUMN = 6;

const Column LOCKING_COLUMNS[] = {
    {0, "UID", Field::none},
    {1, "Name", Field::name},
    {2, "CommonName", Field::commonName},
    {3, "RangeStart", Field::rangeStart},
    {4, "RangeLength", Field::rangeLength},
    {5, "ReadLockEnabled", Field::readLockEnabled},
    {6, "WriteLockEnabled", Field::writeLockEnabled},
    {7, "ReadLocked", Field::readLocked},
    {8, "WriteLocked", Field::writeLocked},
    {9, "LockOnReset", Field::lockOnReset},
    {-1, "ActiveKey", Field::none},
    {-1, "_AllowATAUnlock", Field::none},
};
constexpr int LOCKING_LAST_COLUMN = 9; // ActiveKey (10) and beyond end an Opal row

constexpr uint8_t RESET_POWER_CYCLE = 0;
constexpr uint8_t RESET_PROGRAMMATIC = 3;
// Text fields need MAX_NAME + 1 bytes, since copy_Text puts the terminator after the last copied
// byte.
constexpr uint32_t MAX_NAME = 32;

// The column a name atom stands for; null ends the walk (an unknown name, or a name of a size
// or kind the table does not use).
template <size_t N>
const Column* column_Of(const Column (&columns)[N], int lastNumber, bool numbered, const tcgAtom& name)
{
    if (numbered)
    {
        uint64_t number = 0;
        const bool sized = name.length == 1 || name.length == 2 || name.length == 4;
        // The range test comes before the cast to int below: a four-byte name of FFFFFFFFh would
        // otherwise become -1 and match an Enterprise-only row. Three-byte names are refused by
        // the size test even though tcg_Atom_Uint would take them.
        if (!sized || !tcg_Atom_Uint(name, 4, number) || number > static_cast<uint64_t>(lastNumber))
        {
            return nullptr;
        }
        for (const Column& c : columns)
        {
            if (c.number == static_cast<int>(number))
            {
                return &c;
            }
        }
        return nullptr;
    }
    for (const Column& c : columns)
    {
        if (tcg_Atom_Is_Text(name, c.text))
        {
            return &c;
        }
    }
    return nullptr;
}

// An integer value of 1, 2, 4 or 8 bytes.
bool value_Of(const tcgAtom& value, uint64_t& out)
{
    // On failure `out` keeps its value, so callers that start from 0 go on with 0.
    const bool sized = value.length == 1 || value.length == 2 || value.length == 4 || value.length == 8;
    if (value.byteFlag || !sized)
    {
        return false;
    }
    out = tcg_Get_Be(value.data, value.length);
    return true;
}

// Saturates instead of cutting off high bits: 0100h gives 255, not 0. A value that value_Of
// refuses gives its first byte, so the three-byte integer 010203h gives 1, and an empty value
// gives 0.
uint8_t byte_Value(const tcgAtom& value)
{
    uint64_t v = 0;
    if (!value_Of(value, v))
    {
        return value.length > 0 ? value.data[0] : 0;
    }
    return v > UINT8_MAX ? UINT8_MAX : static_cast<uint8_t>(v);
}

void copy_Text(const tcgAtom& value, char* out)
{
    const uint32_t copied = value.length < MAX_NAME ? value.length : MAX_NAME;
    // memcpy needs a valid source pointer even for zero bytes, so an empty value skips it and
    // leaves an empty string.
    if (copied > 0)
    {
        memcpy(out, value.data, copied);
    }
    out[copied] = '\0';
}

// Where a walk stores its values. Only the pointer that fits the column table is set, and fill
// uses it unchecked, so a LockingInfo table must not map to range fields, nor the reverse.
struct Sink
{
    tcgLockingInfo* info;
    tcgLockingRange* range;
    bool numbered;
};

void fill(const Sink& sink, Field field, const tcgAtom& value)
{
    uint64_t v = 0;
    // A refused value leaves v at 0, which the four lock flags below then read as TCG_LOCK_FALSE.
    const bool integer = value_Of(value, v);
    switch (field)
    {
    case Field::version:
        sink.info->version = byte_Value(value);
        break;
    case Field::encryptSupport:
        sink.info->encryptSupport = byte_Value(value);
        break;
    case Field::maxReEncryptions:
        sink.info->maxReEncryptions = byte_Value(value);
        break;
    case Field::keysAvailableCfg:
        sink.info->keysAvailableCfg = byte_Value(value);
        break;
    // In four bytes, 00000010h gives 16 from an Opal drive and FFFFh from an Enterprise one;
    // 00010000h gives FFFFh from both.
    case Field::maxRanges:
        // 1 and 2 bytes as they are; a wider Opal value saturates, a wider Enterprise one is FFFFh.
        if (integer && (value.length <= 2 || sink.numbered))
        {
            sink.info->maxRanges = v > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(v);
        }
        else
        {
            sink.info->maxRanges = UINT16_MAX;
        }
        break;
    case Field::name:
        copy_Text(value, sink.range->name);
        break;
    case Field::commonName:
        copy_Text(value, sink.range->commonName);
        break;
    case Field::rangeStart:
        // UINT64_MAX marks a value that is no usable integer, keeping it apart from a range that
        // starts at 0.
        sink.range->rangeStart = integer ? v : UINT64_MAX;
        break;
    case Field::rangeLength:
        sink.range->rangeLength = integer ? v : UINT64_MAX;
        break;
    case Field::readLockEnabled:
        sink.range->readLockEnabled = v != 0 ? TCG_LOCK_TRUE : TCG_LOCK_FALSE;
        break;
    case Field::writeLockEnabled:
        sink.range->writeLockEnabled = v != 0 ? TCG_LOCK_TRUE : TCG_LOCK_FALSE;
        break;
    case Field::readLocked:
        sink.range->readLocked = v != 0 ? TCG_LOCK_TRUE : TCG_LOCK_FALSE;
        break;
    case Field::writeLocked:
        sink.range->writeLocked = v != 0 ? TCG_LOCK_TRUE : TCG_LOCK_FALSE;
        break;
    // Columns that fill nothing end here, as does a LockOnReset value sent as a single atom
    // instead of a list.
    default:
        break;
    }
}

// LockOnReset: a list of reset types, F0h ... F1h.
bool take_Reset_List(tcgPayload& payload, tcgLockingRange* range)
{
    if (!tcg_Take_Token(payload, TCG_TOKEN_START_LIST))
    {
        return false;
    }
    // Set before the entries are read, so an empty list still counts as reported.
    range->lockOnResetReported = true;
    while (payload.at < payload.end && !tcg_Take_Token(payload, TCG_TOKEN_END_LIST))
    {
        tcgAtom type;
        if (!tcg_Take_Atom(payload, type))
        {
            // Stepping over one byte keeps an item that is no atom from stalling the loop.
            ++payload.at;
            continue;
        }
        uint64_t v = 0;
        if (value_Of(type, v))
        {
            // The flags are only ever raised: a list of 0 and 3 sets both, and other types change
            // neither.
            range->lockOnResetPowerCycle = range->lockOnResetPowerCycle || v == RESET_POWER_CYCLE;
            range->lockOnResetProgrammatic = range->lockOnResetProgrammatic || v == RESET_PROGRAMMATIC;
        }
        tcg_Release_Atom(type);
    }
    return true;
}

// The common walk: the headers, F0h F0h (F0h F0h F0h with named columns) F2h, then every entry.
template <size_t N>
eReturnValues walk(const uint8_t* response, uint32_t length, const Column (&columns)[N], int lastNumber,
                   const Sink& sink, bool& valid)
{
    tcgPayload payload;
    // These early failures leave `valid` as the caller had it.
    if (response == nullptr || !tcg_Open_Payload(response, length, payload))
    {
        return FAILURE;
    }
    const uint32_t lists = sink.numbered ? 2 : 3;
    bool opened = true;
    for (uint32_t i = 0; i < lists; ++i)
    {
        opened = opened && tcg_Take_Token(payload, TCG_TOKEN_START_LIST);
    }
    // `valid` records that the opening has the expected shape; it stays true even if no entry
    // decodes and the result is FAILURE.
    valid = opened && payload.at < payload.end && response[payload.at] == TCG_TOKEN_START_NAME;
    if (!valid)
    {
        return FAILURE;
    }
    eReturnValues result = FAILURE;
    while (payload.at < payload.end && response[payload.at] != TCG_TOKEN_END_OF_DATA)
    {
        if (!tcg_Take_Token(payload, TCG_TOKEN_START_NAME))
        {
            ++payload.at; // F3h, F1h and anything between entries
            continue;
        }
        tcgAtom name;
        if (!tcg_Take_Atom(payload, name))
        {
            ++payload.at;
            continue;
        }
        const Column* column = column_Of(columns, lastNumber, sink.numbered, name);
        tcg_Release_Atom(name);
        if (column == nullptr)
        {
            // Values stored so far stay, and so does the result: an Opal row with columns 3, 4 and
            // 10 fills start and length and returns SUCCESS.
            break;
        }
        if (column->field == Field::lockOnReset && take_Reset_List(payload, sink.range))
        {
            result = SUCCESS;
            continue;
        }
        tcgAtom value;
        if (!tcg_Take_Atom(payload, value))
        {
            ++payload.at;
            continue;
        }
        fill(sink, column->field, value);
        tcg_Release_Atom(value);
        // One entry read is enough for success, even one whose column fills nothing.
        result = SUCCESS;
    }
    return result;
}

eReturnValues decode_Info(const uint8_t* response, uint32_t length, tcgLockingInfo* info, bool numbered)
{
    // Must come before info->valid is bound to a reference below.
    if (info == nullptr)
    {
        return BAD_PARAMETER;
    }
    return walk(response, length, LOCKING_INFO_COLUMNS, LOCKING_INFO_LAST_COLUMN, Sink{info, nullptr, numbered},
                info->valid);
}

eReturnValues decode_Range(const uint8_t* response, uint32_t length, tcgLockingRange* range, bool numbered)
{
    if (range == nullptr)
    {
        return BAD_PARAMETER;
    }
    return walk(response, length, LOCKING_COLUMNS, LOCKING_LAST_COLUMN, Sink{nullptr, range, numbered}, range->valid);
}
} // namespace

eReturnValues decode_Get_Locking_Info_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingInfo* info)
{
    return decode_Info(response, length, info, true);
}

eReturnValues decode_Get_Locking_Info_Table_Enterprise(const uint8_t* response, uint32_t length, tcgLockingInfo* info)
{
    return decode_Info(response, length, info, false);
}

eReturnValues decode_Locking_Range_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingRange* range)
{
    return decode_Range(response, length, range, true);
}

eReturnValues decode_Locking_Global_Range_Table_Opal(const uint8_t* response, uint32_t length, tcgLockingRange* range)
{
    return decode_Range(response, length, range, true);
}

eReturnValues decode_Locking_BandX_Table_Enterprise(const uint8_t* response, uint32_t length, tcgLockingRange* range)
{
    return decode_Range(response, length, range, false);
}

eReturnValues decode_Locking_Global_Range_Table_Enterprise(const uint8_t* response, uint32_t length,
                                                           tcgLockingRange* range)
{
    return decode_Range(response, length, range, false);
}
