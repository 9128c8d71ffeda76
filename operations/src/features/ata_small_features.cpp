// ATA free-fall control, automatic acoustic management and write-read-verify.
#include <cinttypes>

#include "ata_cmds_power.h"
#include "ata_names.h"
#include "features/features_helpers.h"
#include "operations.h"
#include "output_sink.h"
#include "unit_conversion.h"

using namespace features;

namespace
{
// Reads three optional ATA features from the identify words and switches them with SET FEATURES.
// The free-fall and acoustic calls check the support bit before they read a level or send a
// command; the two calls that switch write-read-verify check only that the drive is ATA.
// get_Write_Read_Verify_Info fills the struct that print_Write_Read_Verify_Info later shows, so it
// has to run first. The getters work from identify words and send no command of their own here.
constexpr uint16_t ID_WORDS_119_120_VALID = 0x8000; // word 86
constexpr uint16_t ID_FREE_FALL = 0x0020;           // words 119 and 120
constexpr uint16_t ID_WRITE_READ_VERIFY = 0x0002;   // words 119 and 120
constexpr uint16_t ID_AAM = 0x0200;                 // word 83
constexpr size_t ID_AAM_LEVELS = 94;
constexpr size_t ID_WRV_MODE = 220;
constexpr size_t ID_WRV_MODE3_COUNT = 210; // words 210-211
constexpr size_t ID_WRV_MODE2_COUNT = 212; // words 212-213
constexpr uint8_t SF_FREE_FALL_ENABLE = 0x41;
constexpr uint8_t SF_FREE_FALL_DISABLE = 0xC1;
constexpr uint8_t SF_AAM_ENABLE = 0x42;
constexpr uint8_t SF_AAM_DISABLE = 0xC2;
constexpr uint8_t AAM_DEFAULT_LEVEL = 0x80;
constexpr uint8_t SF_WRV_ENABLE = 0x0B;
constexpr uint8_t SF_WRV_DISABLE = 0x8B;
constexpr uint32_t WRV_FIRST_SECTORS = 65536;
constexpr uint32_t WRV_COUNT_UNIT = 1024;
constexpr uint32_t WRV_COUNT_LIMIT = 261120; // 255 units of 1024

// Words 119 and 120 carry meaning only if this bit is set, so the tests for free-fall and
// write-read-verify support ask here first.
bool words_119_120(const tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, ID_WORDS_119_120_VALID);
}

bool free_Fall_Supported(const tDevice* device)
{
    return is_Ata(device) && words_119_120(device) &&
           signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, ID_FREE_FALL);
}

bool aam_Supported(const tDevice* device)
{
    return is_Ata(device) && identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, ID_AAM);
}

// Joins two words, the lower-numbered one as the low half: 0x0400 followed by 0x0001 gives
// 0x00010400, or 66560. A word judged invalid counts as 0, so one unusable half does not discard
// the other.
uint32_t id_Dword(const tDevice* device, size_t word)
{
    const uint16_t low = get_ATA_Identify_Word(device, word);
    const uint16_t high = get_ATA_Identify_Word(device, word + 1);
    if (!is_ATA_Identify_Word_Valid(low) && !is_ATA_Identify_Word_Valid(high))
        return 0;
    return static_cast<uint32_t>(is_ATA_Identify_Word_Valid(high) ? high : 0) << 16 |
           (is_ATA_Identify_Word_Valid(low) ? low : 0);
}
} // namespace

eReturnValues get_Current_Free_Fall_Control_Sensitivity(tDevice* device, uint16_t* sensitivity)
{
    if (sensitivity == nullptr)
        return BAD_PARAMETER;
    if (!free_Fall_Supported(device))
        return NOT_SUPPORTED;
    *sensitivity = UINT16_MAX;
    const uint16_t word53 = get_ATA_Identify_Word(device, ATA_ID_FIELD_VALIDITY);
    // The level is the high byte of word 53: 0x2007 gives 0x20. A supported but disabled feature
    // keeps UINT16_MAX, which no single byte can equal.
    if (signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_EXT, ID_FREE_FALL) &&
        is_ATA_Identify_Word_Valid(word53))
        *sensitivity = static_cast<uint16_t>(word53 >> 8);
    return SUCCESS;
}

eReturnValues set_Free_Fall_Control_Sensitivity(tDevice* device, uint8_t sensitivity)
{
    if (!free_Fall_Supported(device))
        return NOT_SUPPORTED;
    return ata_Set_Features(device, SF_FREE_FALL_ENABLE, sensitivity, 0, 0, 0);
}

eReturnValues disable_Free_Fall_Control_Feature(tDevice* device)
{
    if (!free_Fall_Supported(device))
        return NOT_SUPPORTED;
    return ata_Set_Features(device, SF_FREE_FALL_DISABLE, 0, 0, 0, 0);
}

eReturnValues enable_Disable_AAM_Feature(tDevice* device, bool enable)
{
    if (!aam_Supported(device))
        return NOT_SUPPORTED;
    if (enable)
    {
        // Word 94 holds two levels: the high byte is the recommended one used here, the low byte
        // the current one that get_AAM_Level returns. For 0x80FE they are 0x80 and 0xFE.
        const uint16_t levels = get_ATA_Identify_Word(device, ID_AAM_LEVELS);
        const uint8_t recommended =
            is_ATA_Identify_Word_Valid(levels) ? static_cast<uint8_t>(levels >> 8) : AAM_DEFAULT_LEVEL;
        return ata_Set_Features(device, SF_AAM_ENABLE, recommended, 0, 0, 0);
    }
    // Any failure to disable is reported as NOT_SUPPORTED, whereas a failed enable keeps its own
    // result.
    return ata_Set_Features(device, SF_AAM_DISABLE, 0, 0, 0, 0) == SUCCESS ? SUCCESS : NOT_SUPPORTED;
}

eReturnValues set_AAM_Level(tDevice* device, uint8_t apmLevel)
{
    if (!aam_Supported(device))
        return NOT_SUPPORTED;
    // Despite its name, apmLevel is the acoustic level. It goes out unchecked with the same
    // subcommand that enables the feature, so setting a level also turns AAM on.
    return ata_Set_Features(device, SF_AAM_ENABLE, apmLevel, 0, 0, 0);
}

eReturnValues get_AAM_Level(tDevice* device, uint8_t* apmLevel)
{
    if (apmLevel == nullptr)
        return BAD_PARAMETER;
    if (!aam_Supported(device))
        return NOT_SUPPORTED;
    const uint16_t levels = get_ATA_Identify_Word(device, ID_AAM_LEVELS);
    *apmLevel = is_ATA_Identify_Word_Valid(levels) ? static_cast<uint8_t>(levels) : 0xFF;
    return SUCCESS;
}

eReturnValues get_Write_Read_Verify_Info(tDevice* device, writeReadVerifyInfo* info)
{
    if (device == nullptr || info == nullptr)
        return BAD_PARAMETER;
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    // On the unsupported return this is the only field written, so the caller should pass in a
    // cleared struct.
    info->verifyBytes = 0;
    if (!words_119_120(device) ||
        !signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, ID_WRITE_READ_VERIFY))
        return SUCCESS;
    info->supported = true;
    info->enabled = signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_EXT, ID_WRITE_READ_VERIFY);
    const uint16_t modeWord = get_ATA_Identify_Word(device, ID_WRV_MODE);
    if (is_ATA_Identify_Word_Valid(modeWord))
        info->mode = static_cast<uint8_t>(modeWord);
    // The sector counts are read even when the feature is disabled; the byte total stays 0 in that
    // case.
    if (info->mode == 3)
        info->mode3Sectors = id_Dword(device, ID_WRV_MODE3_COUNT);
    else if (info->mode == 2)
        info->mode2Sectors = id_Dword(device, ID_WRV_MODE2_COUNT);
    if (!info->enabled)
        return SUCCESS;
    const uint64_t block = device->driveInfo.logicalBlockSize;
    switch (info->mode)
    {
    case 0:
        // Marks "all sectors", not a real size; the printing function leaves this value out of its
        // unit conversion.
        info->verifyBytes = UINT64_MAX;
        break;
    case 1:
        // block is 64 bits wide, so the product is too: 65536 sectors of 512 bytes give 33554432.
        info->verifyBytes = WRV_FIRST_SECTORS * block;
        break;
    case 2:
        info->verifyBytes = info->mode2Sectors * block;
        break;
    case 3:
        info->verifyBytes = info->mode3Sectors * block;
        break;
    default:
        info->verifyBytes = 0;
        break;
    }
    return SUCCESS;
}

eReturnValues disable_Write_Read_Verify(tDevice* device)
{
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    return ata_Set_Features(device, SF_WRV_DISABLE, 0, 0, 0, 0);
}

eReturnValues set_Write_Read_Verify(tDevice* device, bool allSectors, bool vendorSpecific, uint32_t wrvSectorCount)
{
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    if (allSectors && vendorSpecific)
        return BAD_PARAMETER;
    // Mode 3 with a count is the fallback. The other modes send count 0, and modes 0 and 2 ignore
    // wrvSectorCount. Exactly 65536 sectors selects mode 1 instead of mode 3 with a count of 64.
    uint8_t mode = 3;
    uint8_t count = 0;
    if (allSectors)
        mode = 0;
    else if (vendorSpecific)
        mode = 2;
    else if (wrvSectorCount == WRV_FIRST_SECTORS)
        mode = 1;
    else
        count =
            wrvSectorCount < WRV_COUNT_LIMIT
                ? static_cast<uint8_t>((static_cast<uint64_t>(wrvSectorCount) + WRV_COUNT_UNIT - 1) / WRV_COUNT_UNIT)
                : 255;
    // In mode 3 the count is in units of 1024 sectors, rounded up: 1500 sectors become 2 units.
    // From 261120 sectors on it stays at 255, the most one byte holds.
    return ata_Set_Features(device, SF_WRV_ENABLE, count, mode, 0, 0);
}

void print_Write_Read_Verify_Info(writeReadVerifyInfo* info)
{
    if (info == nullptr)
        return;
    drev_printf("\n=====Write-Read-Verify=====\n");
    if (!info->supported)
    {
        drev_printf("Not Supported\n");
        return;
    }
    if (!info->enabled)
    {
        drev_printf("Supported, but not Enabled\n");
        return;
    }
    drev_printf("Enabled\n");
    drev_printf("Mode: ");
    switch (info->mode)
    {
    case 0:
        drev_printf("0\nVerifying: All Sectors\n");
        // Leaves before the capacity line, since verifying all sectors has no fixed byte total to
        // show.
        return;
    case 1:
        drev_printf("1\nVerifying: First 65536 written sectors.\n");
        break;
    case 2:
        drev_printf("2\nVerifying: First %" PRIu32 " written sectors.\n", info->mode2Sectors);
        break;
    case 3:
        drev_printf("3\nVerifying: First %" PRIu32 " written sectors.\n", info->mode3Sectors);
        break;
    default:
        return;
    }
    double binary = static_cast<double>(info->verifyBytes);
    double metric = binary;
    char binaryUnit[4] = "B";
    char metricUnit[4] = "B";
    // The converters take the address of a pointer, which an array cannot supply. The final print
    // reads the arrays themselves.
    char* binaryPtr = binaryUnit;
    char* metricPtr = metricUnit;
    if (info->verifyBytes != 0 && info->verifyBytes != UINT64_MAX)
    {
        capacity_Unit_Convert(&binary, &binaryPtr);
        metric_Unit_Convert(&metric, &metricPtr);
    }
    drev_printf("Verify Capacity (%s/%s): %0.02f/%0.02f\n", binaryUnit, metricUnit, binary, metric);
}
