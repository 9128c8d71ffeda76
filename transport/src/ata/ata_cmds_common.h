#pragma once
// What the ATA command builders (ata_cmds_*.cpp) share: the standard device register, the DMA
// protocol of the drive, task-file setters and the verbosity-2 lines around the send. Internal to
// the transport library; nothing here is part of its public interface.
#include <cstddef>
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"

namespace ata_cmds_detail
{
constexpr uint32_t ATA_BLOCK = 512;

// Device register bits: 7 and 5 are obsolete (set only for parallel ATA), LBA mode, DEV.
constexpr uint8_t ATA_DEVICE_OBSOLETE_BITS = 0xA0;
constexpr uint8_t ATA_DEVICE_LBA_MODE = 0x40;
constexpr uint8_t ATA_DEVICE_DEV1 = 0x10;

inline bool names_Command(const tDevice* device)
{
    return device->verbosity >= VERBOSITY_COMMAND_NAMES;
}

// Device register: bits 7 and 5 only for parallel ATA, DEV for device 1, LBA mode on request.
uint8_t std_Device_Register(const tDevice* device, bool lbaMode = false);

// The DMA protocol the drive runs; false (protocol untouched) when it has no DMA mode.
bool dma_Protocol(const tDevice* device, eAtaProtocolKind& protocol);

// LBA 47:0 into the six LBA registers.
void set_Lba_48(ataTaskFileRegisters& tf, uint64_t lba);

// The low 16 bits of count into COUNT and COUNT EXT.
void set_Count_16(ataTaskFileRegisters& tf, uint32_t count);

// The low 16 bits of feature into FEATURE and FEATURE EXT.
void set_Feature_16(ataTaskFileRegisters& tf, uint32_t feature);

// No data phase: direction, protocol, transfer unit and length location.
void set_Non_Data(ataCommandRecord& cmd);

// A non-data command with the standard device register (no LBA bit).
ataCommandRecord non_Data_Record(const tDevice* device, eAtaCommandKind kind, uint8_t command);

// The "Sending ..." line, at verbosity 2 and above.
void announce(const tDevice* device, const char* text);

// The return-code line, at verbosity 2 and above.
void print_Result(const tDevice* device, const char* name, eReturnValues ret);

// The pass-through followed by the return-code line under `name`.
eReturnValues send_And_Report(tDevice* device, ataCommandRecord& cmd, const char* name);

// A fixed "Sending ..." line, then send_And_Report.
eReturnValues send_Announced(tDevice* device, ataCommandRecord& cmd, const char* text, const char* name);
} // namespace ata_cmds_detail
