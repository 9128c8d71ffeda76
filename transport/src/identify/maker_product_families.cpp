// The maker's product families, recognised by '*' wildcard patterns on the model number. The
// patterns are the maker's table; the library fixes their number, order and meaning.
#include "maker_family.h"
#include "string_utils.h"

namespace
{
constexpr const char* VANTREL_PATTERNS[6] = {"VQ*VT*", "VQ*VL*", "*VT*NX*", "*VL*NX*", "VANTREL*", "*VT*CV*"};
constexpr const char* HARLUNE_PATTERNS[5] = {"VQ*HR*", "VQ*HL*", "*HR*NM*", "*HL*NM*", "HARLUNE*"};
constexpr const char* QUOR_PATTERNS[4] = {"VQ*QR*", "*QR*SA*", "*QR*NV*", "QUOR*"};
// Nine tests with one pattern listed twice, as the maker's table has it.
constexpr const char* ZELIX_PATTERNS[9] = {"VQ*ZP*",  "VQ*ZA*", "VQ*ZT*", "VQ*ZS*", "*ZP*NX*",
                                           "*ZA*NX*", "VQ*ZP*", "ZELIX*", "*ZD*NX*"};

// Tessaly: the first match decides the line; the Pro name is tried before the plain one.
struct linePattern
{
    const char* pattern;
    uint8_t line;
};
constexpr uint8_t NAS_LINE = 1;
constexpr uint8_t PRO_LINE = 2;
constexpr linePattern TESSALY_PATTERNS[7] = {
    {"VQ*TN*", NAS_LINE},  {"VQ*TP*", PRO_LINE},       {"*TP*NX*", PRO_LINE},  {"*TP*NM*", PRO_LINE},
    {"*TN*NM*", NAS_LINE}, {"TESSALY PRO*", PRO_LINE}, {"TESSALY*", NAS_LINE},
};
constexpr uint8_t STANDARD_LINE = 1;
constexpr uint8_t AI_LINE = 2;
constexpr linePattern ORBRENNE_PATTERNS[5] = {
    {"VQ*OB*", STANDARD_LINE}, {"*OB*SA*", STANDARD_LINE}, {"*OB*NM*", STANDARD_LINE},
    {"VQ*OA*", AI_LINE},       {"*OA*NV*", AI_LINE},
};

const char* family_Text(const tDevice* device, bool checkChild)
{
    return checkChild ? device->driveInfo.bridgeChildInfo.modelNumber : device->driveInfo.modelNumber;
}

template <size_t N>
uint8_t match_Any(const char* text, const char* const (&patterns)[N])
{
    for (const char* pattern : patterns)
    {
        if (wildcard_Match(pattern, text))
        {
            return 1;
        }
    }
    return 0;
}

template <size_t N>
uint8_t match_Line(const char* text, const linePattern (&patterns)[N])
{
    for (const linePattern& entry : patterns)
    {
        if (wildcard_Match(entry.pattern, text))
        {
            return entry.line;
        }
    }
    return 0;
}

// The drive's own model first, then (also for an empty own model) the bridge child's.
template <typename Match>
uint8_t own_Then_Child(const tDevice* device, bool checkChild, Match match)
{
    if (device == nullptr)
    {
        return 0;
    }
    const char* text = family_Text(device, checkChild);
    const uint8_t answer = text[0] == '\0' ? 0 : match(text);
    if (answer == 0 && !checkChild)
    {
        return own_Then_Child(device, true, match);
    }
    return answer;
}
} // namespace

bool is_Vantrel_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Any(text, VANTREL_PATTERNS); }) != 0;
}

bool is_Harlune_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Any(text, HARLUNE_PATTERNS); }) != 0;
}

bool is_Zelix_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Any(text, ZELIX_PATTERNS); }) != 0;
}

bool is_Quor_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Any(text, QUOR_PATTERNS); }) != 0;
}

uint8_t is_Tessaly_NAS_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Line(text, TESSALY_PATTERNS); });
}

uint8_t is_Orbrenne_Drive(const tDevice* device, bool checkChild)
{
    return own_Then_Child(device, checkChild, [](const char* text) { return match_Line(text, ORBRENNE_PATTERNS); });
}
