#pragma once
// SATA frame information structures: the register host-to-device FIS built from a task file,
// and a printer for every FIS type.
#include <cstdint>

#include "ata_types.h"
#include "return_codes.h"

constexpr uint8_t FIS_TYPE_REG_H2D = 0x27;
constexpr uint8_t FIS_TYPE_REG_D2H = 0x34;
constexpr uint8_t FIS_TYPE_DMA_ACT = 0x39;
constexpr uint8_t FIS_TYPE_DMA_SETUP = 0x41;
constexpr uint8_t FIS_TYPE_DATA = 0x46;
constexpr uint8_t FIS_TYPE_BIST = 0x58;
constexpr uint8_t FIS_TYPE_PIO_SETUP = 0x5F;
constexpr uint8_t FIS_TYPE_DEV_BITS = 0xA1;
constexpr uint32_t H2D_FIS_LENGTH = 20;
constexpr uint32_t DATA_FIS_MAX_LENGTH = 8196;

// BAD_PARAMETER for a null buffer or task file. Byte 15 (control) is left as the caller set it.
eReturnValues build_H2D_FIS_From_ATA_PT_Command(uint8_t fis[20], const ataTaskFileRegisters* taskFile,
                                                uint8_t portMultiplierPort);
// Prints nothing for a null pointer.
void print_FIS(const void* fis, uint32_t fisLength);
