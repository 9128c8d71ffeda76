#pragma once
// SMART error logs of a simulated ATA drive as ACS-4 lays them out: the summary log (01h) and
// the comprehensive log (02h) with their 90-byte entries, the extended comprehensive log (03h)
// with its 124-byte entries. A test describes the entries, the index (also one outside the log)
// and the error count; the pages come back ready for SimAtaDevice::set_Log_Page, checksummed
// unless asked otherwise.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "sim_ata_device.h"

// One command data structure. 28-bit logs keep LBA bits 23:0; bits 27:24 belong in `device`.
struct SimAtaLoggedCommand
{
    uint8_t deviceControl = 0;
    uint16_t feature = 0;
    uint16_t count = 0;
    uint64_t lba = 0;
    uint8_t device = 0x40;
    uint8_t command = 0;
    uint32_t timestampMs = 0;
};

struct SimAtaLoggedError
{
    std::map<unsigned, SimAtaLoggedCommand> commands; // structure 0 (oldest) to 4
    uint8_t error = 0x40;                             // UNC
    uint8_t status = 0x51;                            // DRDY, DSC, ERR
    uint16_t count = 0;
    uint64_t lba = 0;
    uint8_t device = 0x40;
    uint8_t transportSpecific = 0;
    std::vector<uint8_t> extendedInfo; // up to 19 bytes
    uint8_t state = 0x03;              // active or idle
    uint16_t lifeHours = 0;
};

struct SimAtaErrorLogContent
{
    uint8_t version = 1;
    unsigned index = 0; // 1-based over the whole log; 0: empty
    uint16_t errorCount = 0;
    uint16_t pages = 1;
    std::map<unsigned, SimAtaLoggedError> entries; // by entry number, 1-based over the whole log
    std::set<uint16_t> badChecksumPages;
};

// Pages of log 01h or 02h (90-byte entries, five a sector) or of log 03h (124-byte entries, four
// a page).
std::vector<std::vector<uint8_t>> sim_Ata_Error_Log_Pages(uint8_t log, const SimAtaErrorLogContent& content);
// Sizes the log in the drive's directories (before the drive is made).
void sim_Size_Ata_Error_Log(SimAtaDriveConfig& config, uint8_t log, const SimAtaErrorLogContent& content);
// Installs the pages on a made drive.
void sim_Install_Ata_Error_Log(SimAtaDevice& drive, uint8_t log, const SimAtaErrorLogContent& content);
