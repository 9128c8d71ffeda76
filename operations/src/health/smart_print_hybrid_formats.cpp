// Which raw format the hybrid form uses per maker family and attribute ID.
#include <initializer_list>

#include "health/smart_print_internal.h"

namespace health
{
namespace
{
// Maps a maker family and an attribute ID to the raw-byte layout used by the hybrid table form.
// Each row table holds the exceptions of one family or group of families; the switch in
// hybrid_Raw_Format picks the table together with a fallback, and look_Up scans the rows for the
// ID. An ID that no row names gets that fallback. The tables are constant, so a lookup depends on
// its two arguments alone.
struct formatRow
{
    std::initializer_list<uint8_t> ids;
    uint32_t format;
    // The rows give the higher index first: 3 and 0 mean raw bytes 3 down to 0. raw_Le wants the
    // lower index first, so the pair can't be handed to it in this order.
    uint8_t first;
    uint8_t last;
    bool needsAnalysis;
};

// Raw formats: 0 hex, 1 temperature with min/max words, 2 integer of the index range, 3 temperature
// with min/max bytes, 4 word, 5 current/worst, 6 32 MB units, 7 percent, 8 two words, 9 GiB units.
const formatRow VORNAKE_ROWS[] = {
    {{0x01}, 2, 6, 4, true},  {{0x04}, 2, 1, 0, false},
    {{0x05}, 2, 3, 0, false}, {{0x07}, 2, 6, 4, true},
    {{0x09}, 2, 3, 0, true},  {{0x0C}, 2, 3, 0, false},
    {{0xAE}, 2, 3, 0, false}, {{0xB7}, 2, 1, 0, false},
    {{0xB8}, 2, 3, 0, false}, {{0xBB}, 2, 1, 0, false},
    {{0xBC}, 2, 1, 0, true},  {{0xBD}, 2, 1, 0, false},
    {{0xBE}, 3, 0, 0, true},  {{0xBF, 0xC0, 0xC1, 0xC5, 0xC6, 0xC7, 0xFE}, 2, 3, 0, false},
    {{0xC2}, 1, 0, 0, true},  {{0xC3}, 2, 6, 4, true},
    {{0xF0}, 2, 3, 0, true},  {{0xF1, 0xF2}, 2, 6, 0, false},
};
const formatRow DUNMIR_ROWS[] = {
    {{0xC2}, 4, 0, 0, false},
};
const formatRow VENDOR_DE_ROWS[] = {
    {{0xC2}, 8, 0, 0, false},
    {{0xE7}, 7, 6, 0, false},
    {{0xEA, 0xF1, 0xF2}, 9, 6, 0, false},
    {{0x01, 0x05, 0x09, 0x0C, 0xAB, 0xAC, 0xB5, 0xB6, 0xC9, 0xCC, 0xFA}, 2, 6, 0, false},
};
const formatRow VENDOR_G_ROWS[] = {
    {{0x01, 0x0C, 0x64, 0x65, 0xAB, 0xAC, 0xAD, 0xAE, 0xB8, 0xBB, 0xC6, 0xC7, 0xE9, 0xF1, 0xF2, 0xF3}, 2, 3, 0, false},
    {{0x09, 0x0B}, 2, 3, 0, true},
    {{0x66, 0x67}, 2, 4, 0, false},
    {{0xB1, 0xC3}, 2, 1, 0, true},
    {{0xB7}, 2, 2, 0, true},
    {{0xC2}, 1, 0, 0, false},
    {{0xE7}, 2, 0, 0, true},
};
const formatRow VENDOR_K_ROWS[] = {
    {{0xA9, 0xE7}, 7, 6, 0, false},
    {{0xC2}, 5, 0, 0, false},
    {{0xE9, 0xF1, 0xF2}, 6, 6, 0, false},
};
const formatRow OTHER_ROWS[] = {
    {{0x01, 0x04, 0x07, 0xBB}, 2, 1, 0, false},
    {{0x05, 0x09, 0x0C, 0xC5}, 2, 3, 0, false},
    {{0xC2}, 4, 0, 0, false},
};

template <size_t N>
hybridRawFormat look_Up(const formatRow (&rows)[N], uint8_t id, hybridRawFormat otherwise)
{
    for (const formatRow& row : rows)
    {
        for (uint8_t listed : row.ids)
        {
            // The first match wins, so an ID repeated in a later row of the same table would have
            // no effect.
            if (listed == id)
            {
                return {true, row.format, row.first, row.last, row.needsAnalysis};
            }
        }
    }
    return otherwise;
}
} // namespace

hybridRawFormat hybrid_Raw_Format(eVornakeFamily family, uint8_t id)
{
    const hybridRawFormat hex = {true, 0, 0, 0, false};
    // Raw bytes 3 to 0 as one integer, for families whose unlisted IDs are still shown as a
    // number.
    const hybridRawFormat count = {true, 2, 3, 0, false};
    switch (family)
    {
    case VORNAKE:
        return look_Up(VORNAKE_ROWS, id, hex);
    case DUNMIR:
        return look_Up(DUNMIR_ROWS, id, count);
    case VORNAKE_VENDOR_D:
    case VORNAKE_VENDOR_E:
        // Here the fallback is not printed, so an ID has to be in VENDOR_DE_ROWS to appear at all.
        return look_Up(VENDOR_DE_ROWS, id, hybridRawFormat{false, 0, 0, 0, false});
    case VORNAKE_VENDOR_G:
        return look_Up(VENDOR_G_ROWS, id, hex);
    case VORNAKE_VENDOR_K:
        return look_Up(VENDOR_K_ROWS, id, count);
    default:
        return look_Up(OTHER_ROWS, id, hex);
    }
}
} // namespace health
