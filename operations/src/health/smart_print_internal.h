#pragma once
// The attribute printers with the maker family given, so each family's layout can be printed
// without asking the drive.
#include <cstdint>

#include "maker_family.h"
#include "smart.h"

namespace health
{
// How the hybrid form shows one attribute's raw bytes.
struct hybridRawFormat
{
    bool printed; // false: the family's list leaves the ID out
    uint32_t format;
    uint8_t firstIndex;
    uint8_t lastIndex;
    bool needsAnalysis; // "?" indicator
};
hybridRawFormat hybrid_Raw_Format(eVornakeFamily family, uint8_t id);

// Little-endian value of raw bytes first..last (first <= last, raw 0 least significant).
uint64_t raw_Le(const smartAttributeEntry& entry, uint8_t first, uint8_t last);
// The attribute's name by the family's list, "" when it names none.
const char* attribute_Name_Or_Empty(eVornakeFamily family, uint8_t id);

void print_Raw_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table);
void print_Hybrid_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table);
void print_Analyzed_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table);
} // namespace health
