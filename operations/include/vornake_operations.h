#pragma once
// Vendor facilities of the maker's drives: the quick format of its ATA hard drives, the extended
// SMART log (C4h) of its NVMe SSDs with the decoder and printer of its attributes, and the DRAM
// supercap attributes printer. Drives outside the families named get NOT_SUPPORTED before any
// command is sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Quick format (maker-family code 2, ATA) ----

bool is_Vornake_Quick_Format_Supported(tDevice* device);
eReturnValues vornake_Quick_Format(tDevice* device);

// ---- Extended SMART log C4h (maker-family code 200000h, NVMe) ----

constexpr uint32_t EXT_SMART_LOG_BYTES = 512;
constexpr uint32_t EXT_SMART_ATTRIBUTES = 42;
constexpr uint32_t EXT_SMART_ATTRIBUTE_BYTES = 12;

// One attribute of the log as the drive sends it; byte 0 is its id.
struct extSmartLogAttribute
{
    uint8_t bytes[EXT_SMART_ATTRIBUTE_BYTES];
};

// The halves of the five 128-bit counters the log spreads over two attributes each. One record
// per log printed, so that drives and threads never see each other's values.
struct extSmartLogCounters
{
    uint64_t lsbGbErased, msbGbErased;           // ids 100, 101
    uint64_t lsbLifWrtToFlash, msbLifWrtToFlash; // 233, 234
    uint64_t lsbLifWrtFrmHost, msbLifWrtFrmHost; // 241, 242
    uint64_t lsbLifRdToHost, msbLifRdToHost;     // 243, 244
    uint64_t lsbTrimCnt, msbTrimCnt;             // 250, 251
};

// Versions 0 and 1: bytes 5-8 (32 bits); later versions bytes 4-11 (64 bits), little-endian.
uint64_t smart_attribute_vs(uint16_t logVersion, extSmartLogAttribute attribute);
// "Un-Known" for an id without a name.
const char* print_ext_smart_id(uint8_t attributeId);
// Prints one attribute, or keeps a counter half in `counters`; after the last attribute prints the
// five combined counters. A null `counters` is BAD_PARAMETER.
eReturnValues print_smart_log(uint16_t logVersion, extSmartLogAttribute attribute, bool lastAttribute,
                              extSmartLogCounters* counters);
eReturnValues get_Ext_Smrt_Log(tDevice* device);

// ---- DRAM supercap attributes ----

struct dramSupercapAttributes
{
    uint16_t superCapCurrentTemperature;
    uint16_t superCapMaximumTemperature;
    uint8_t superCapStatus;
    uint64_t dataUnitsReadToDramNamespace[2]; // low 64 bits, then high
    uint64_t dataUnitsWrittenToDramNamespace[2];
    uint64_t dramCorrectableErrorCount;
    uint64_t dramUncorrectableErrorCount;
};

void print_smart_log_CF(const dramSupercapAttributes* attributes);
// The value the maker's drives expect in command dword 11 is not known here: NOT_SUPPORTED on
// every drive, without a command.
eReturnValues clr_Pcie_Correctable_Errs(tDevice* device);
