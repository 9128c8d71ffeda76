#pragma once
// The maker's erasure statistics as its drives report them, from the maker's layouts:
// - ATA log C7h (one page): byte 0 the version (1: 8 statistics, 2: 22), from byte 16 one
//   little-endian qword per statistic: bits 31:0 value, bit 39 minutes (else hours), bits 47:40
//   and bit 61 the drive's own, bit 62 valid, bit 63 supported;
// - SCSI log page 2Fh vendor parameters 0040h-0042h and 0050h beside the informational exceptions
//   parameter 0000h: bytes 4-7 the count, bytes 8-11 the requested time in minutes (big-endian);
// - SCSI VPD page C0h: the firmware numbers, ten blank-padded texts.
#include "sim_ata_device.h"
#include "sim_scsi_disk.h"

#include <cstdint>
#include <string>
#include <vector>

struct SimVornakeStatistic
{
    uint32_t value = 0;
    bool minutes = true;
    bool valid = true;
    bool supported = true;
    uint8_t bits47To40 = 0;
    bool bit61 = false;
};

// Lists log C7h in the drive's directories (one page).
void sim_Vornake_Add_Statistics_Log(SimAtaDriveConfig& config);
// The log's content: the version and the statistics in order (fewer leave the rest zero).
void sim_Vornake_Put_Statistics_Log(SimAtaDevice& drive, uint8_t version,
                                    const std::vector<SimVornakeStatistic>& statistics);

struct SimVornakeErasureParameter
{
    uint16_t code;
    uint32_t count;
    uint32_t requestedMinutes;
    uint8_t length = 8; // parameter length byte (less cuts the data short)
};
// Page 2Fh: parameter 0000h (no exception, the unit's temperature) and the vendor parameters.
void sim_Vornake_Put_Erasure_Parameters(SimScsiDisk& disk, const std::vector<SimVornakeErasureParameter>& parameters);

// VPD page C0h of 60 bytes with these texts at bytes 4, 12, 20, 28, 32, 36, 44, 48, 52 and 56.
void sim_Vornake_Add_Firmware_Numbers(SimScsiDiskConfig& config, const std::vector<std::string>& texts);
