#pragma once
// ATA log and SMART commands: READ LOG (DMA) EXT, WRITE LOG (DMA) EXT and SMART (B0h) with its
// subcommands. They never fall back from DMA to PIO themselves (the send wrappers do that).
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// SMART subcommands (feature register).
constexpr uint8_t ATA_SMART_READ_DATA = 0xD0;
constexpr uint8_t ATA_SMART_READ_THRESHOLDS = 0xD1;
constexpr uint8_t ATA_SMART_ATTRIBUTE_AUTOSAVE = 0xD2;
constexpr uint8_t ATA_SMART_SAVE_ATTRIBUTES = 0xD3;
constexpr uint8_t ATA_SMART_OFFLINE_IMMEDIATE = 0xD4;
constexpr uint8_t ATA_SMART_READ_LOG = 0xD5;
constexpr uint8_t ATA_SMART_WRITE_LOG = 0xD6;
constexpr uint8_t ATA_SMART_ENABLE_OPERATIONS = 0xD8;
constexpr uint8_t ATA_SMART_DISABLE_OPERATIONS = 0xD9;
constexpr uint8_t ATA_SMART_RETURN_STATUS = 0xDA;
constexpr uint8_t ATA_SMART_AUTO_OFFLINE = 0xDB;

// The register signature every SMART command carries, and the one a drive returns for SMART
// RETURN STATUS when a threshold is exceeded.
constexpr uint8_t ATA_SMART_SIG_MID = 0x4F;
constexpr uint8_t ATA_SMART_SIG_HI = 0xC2;
constexpr uint8_t ATA_SMART_BAD_SIG_MID = 0xF4;
constexpr uint8_t ATA_SMART_BAD_SIG_HI = 0x2C;

// Time-out of the SMART wrappers that name none (seconds).
constexpr uint32_t ATA_SMART_DEFAULT_TIMEOUT_SECONDS = 15;

// The data size must be a non-zero multiple of 512 that the 16-bit count can carry (at most
// 65536 blocks), else BAD_PARAMETER; the "Sending" line is printed before that check. After a
// successful read of logs 03h, 07h, 10h, 11h and 23h a failing block checksum gives
// WARN_INVALID_CHECKSUM with the data left in the buffer.
eReturnValues ata_Read_Log_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                               uint32_t dataSize, bool useDma, uint16_t featureRegister);
eReturnValues ata_Write_Log_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                uint32_t dataSize, bool useDma, bool forceCheckCondition);

// General SMART builder. Read Data, Read Thresholds and Read Log are PIO data-in (the buffer is
// zeroed before the send), Write Log PIO data-out; they need a buffer of at least 512 bytes and
// at most 255 blocks. `countValue` is used only by the non-data subcommands.
eReturnValues ata_SMART_Command(tDevice* device, uint8_t subcommand, uint8_t lbaLow, uint8_t* ptrData,
                                uint32_t dataSize, uint32_t timeoutSeconds, bool forceCheckCondition,
                                uint8_t countValue);

// Checksum always tested on SUCCESS.
eReturnValues ata_SMART_Read_Data(tDevice* device, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_SMART_Read_Thresholds(tDevice* device, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_SMART_Attribute_Autosave(tDevice* device, bool enable);
eReturnValues ata_SMART_Save_Attributes(tDevice* device);
eReturnValues ata_SMART_Offline(tDevice* device, uint8_t testNumber, uint32_t timeoutSeconds);
// Checksum tested on SUCCESS for logs 01h, 02h, 06h and 09h.
eReturnValues ata_SMART_Read_Log(tDevice* device, uint8_t logAddress, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_SMART_Write_Log(tDevice* device, uint8_t logAddress, uint8_t* ptrData, uint32_t dataSize,
                                  bool forceCheckCondition);
eReturnValues ata_SMART_Enable_Operations(tDevice* device);
eReturnValues ata_SMART_Disable_Operations(tDevice* device);
// Always asks for the returned registers, where the health verdict (4Fh/C2h or F4h/2Ch) lies.
eReturnValues ata_SMART_Return_Status(tDevice* device);
eReturnValues ata_SMART_Auto_Offline(tDevice* device, bool enable);
