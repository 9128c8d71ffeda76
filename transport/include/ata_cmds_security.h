#pragma once
// ATA commands that erase a drive or limit access to it or its capacity: SANITIZE DEVICE,
// the Security feature set, ACCESSIBLE MAX ADDRESS CONFIGURATION, the Host Protected Area
// commands (READ NATIVE MAX ADDRESS, SET MAX, SET MAX ADDRESS EXT) and DEVICE CONFIGURATION
// OVERLAY. Each family has one general builder and thin wrappers; every builder sends through
// ata_Passthrough_Command and returns its result unchanged.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// ---- SANITIZE DEVICE (B4h) ----
constexpr uint16_t ATA_SANITIZE_STATUS = 0x0000;
constexpr uint16_t ATA_SANITIZE_CRYPTO_SCRAMBLE = 0x0011;
constexpr uint16_t ATA_SANITIZE_BLOCK_ERASE = 0x0012;
constexpr uint16_t ATA_SANITIZE_OVERWRITE_ERASE = 0x0014;
constexpr uint16_t ATA_SANITIZE_FREEZE_LOCK = 0x0020;
constexpr uint16_t ATA_SANITIZE_ANTI_FREEZE_LOCK = 0x0040;

// Signature LBAs the drive demands with each sanitize subcommand.
constexpr uint64_t ATA_SANITIZE_CRYPTO_LBA = 0x43727970;      // "Cryp"
constexpr uint64_t ATA_SANITIZE_BLOCK_ERASE_LBA = 0x426B4572; // "BkEr"
constexpr uint64_t ATA_SANITIZE_FREEZE_LOCK_LBA = 0x46724C6B; // "FrLk"
constexpr uint64_t ATA_SANITIZE_ANTI_FREEZE_LBA = 0x416E7469; // "Anti"
constexpr uint64_t ATA_SANITIZE_OVERWRITE_KEY = 0x00004F57;   // "OW", LBA bits 47:32

// Any subcommand value is sent as given (an unknown one is printed as "Unknown").
eReturnValues ata_Sanitize_Command(tDevice* device, uint16_t subcommand, uint64_t lba, uint16_t count);
eReturnValues ata_Sanitize_Status(tDevice* device, bool clearFailure);
eReturnValues ata_Sanitize_Crypto_Scramble(tDevice* device, bool failureMode, bool zoneNoReset);
eReturnValues ata_Sanitize_Block_Erase(tDevice* device, bool failureMode, bool zoneNoReset);
// Only the low four bits of the pass count travel.
eReturnValues ata_Sanitize_Overwrite_Erase(tDevice* device, bool failureMode, bool invertPattern,
                                           uint8_t numberOfPasses, uint32_t overwritePattern, bool zoneNoReset,
                                           bool definitiveEndingPattern);
eReturnValues ata_Sanitize_Freeze_Lock(tDevice* device);
eReturnValues ata_Sanitize_Anti_Freeze_Lock(tDevice* device);

// ---- Security feature set (F1h-F6h) ----
// The password commands send the caller's 512-byte block (built and erased by the caller) as is.
// A null block is refused with BAD_PARAMETER. The block is never printed: at the data-buffer
// verbosity only a notice stands in for it.
constexpr uint32_t ATA_SECURITY_BLOCK_SIZE = 512;

eReturnValues ata_Security_Set_Password(tDevice* device, uint8_t* ptrData);
eReturnValues ata_Security_Unlock(tDevice* device, uint8_t* ptrData);
eReturnValues ata_Security_Erase_Prepare(tDevice* device);
eReturnValues ata_Security_Erase_Unit(tDevice* device, uint8_t* ptrData, uint32_t timeoutSeconds);
eReturnValues ata_Security_Freeze_Lock(tDevice* device);
eReturnValues ata_Security_Disable_Password(tDevice* device, uint8_t* ptrData);

// ---- ACCESSIBLE MAX ADDRESS CONFIGURATION (78h) ----
constexpr uint16_t ATA_AMAC_GET_NATIVE_MAX_ADDRESS = 0x0000;
constexpr uint16_t ATA_AMAC_SET_ACCESSIBLE_MAX_ADDRESS = 0x0001;
constexpr uint16_t ATA_AMAC_FREEZE_ACCESSIBLE_MAX_ADDRESS = 0x0002;

// When `rtfrs` is not null the command's returned registers are copied to it whatever the result.
eReturnValues ata_Accessible_Max_Address_Feature(tDevice* device, uint16_t subcommand, uint64_t lba,
                                                 ataReturnedRegisters* rtfrs, uint16_t count);
// Writes the native max LBA only on SUCCESS and only when the pointer is not null.
eReturnValues ata_Get_Native_Max_Address_Ext(tDevice* device, uint64_t* nativeMaxLba);
eReturnValues ata_Set_Accessible_Max_Address_Ext(tDevice* device, uint64_t newMaxLba, bool changeModelNumber);
eReturnValues ata_Freeze_Accessible_Max_Address_Ext(tDevice* device);

// ---- Host Protected Area ----
// READ NATIVE MAX ADDRESS (F8h) or, extended, READ NATIVE MAX ADDRESS EXT (27h). Writes the
// native max LBA only on SUCCESS and only when the pointer is not null.
eReturnValues ata_Read_Native_Max_Address(tDevice* device, uint64_t* nativeMaxLba, bool ext);

// SET MAX (F9h) subcommands.
constexpr uint8_t ATA_SET_MAX_ADDRESS = 0;
constexpr uint8_t ATA_SET_MAX_SET_PASSWORD = 1;
constexpr uint8_t ATA_SET_MAX_LOCK = 2;
constexpr uint8_t ATA_SET_MAX_UNLOCK = 3;
constexpr uint8_t ATA_SET_MAX_FREEZE_LOCK = 4;

// A subcommand above 4 is refused before anything is printed or sent. The password subcommands
// (1, 3) need a block of at least 512 bytes, which is never printed (as for the Security commands).
eReturnValues ata_Set_Max(tDevice* device, uint8_t subcommand, uint32_t lba, bool volatileValue, uint8_t* ptrData,
                          uint32_t dataSize);
eReturnValues ata_Set_Max_Address(tDevice* device, uint32_t lba, bool volatileValue);
eReturnValues ata_Set_Max_Password(tDevice* device, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Set_Max_Lock(tDevice* device);
eReturnValues ata_Set_Max_Unlock(tDevice* device, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Set_Max_Freeze_Lock(tDevice* device);
// SET MAX ADDRESS EXT (37h).
eReturnValues ata_Set_Max_Address_Ext(tDevice* device, uint64_t newMaxLba, bool volatileValue);

// ---- DEVICE CONFIGURATION OVERLAY (B1h) ----
constexpr uint8_t ATA_DCO_RESTORE = 0xC0;
constexpr uint8_t ATA_DCO_FREEZE_LOCK = 0xC1;
constexpr uint8_t ATA_DCO_IDENTIFY = 0xC2;
constexpr uint8_t ATA_DCO_SET = 0xC3;
constexpr uint8_t ATA_DCO_IDENTIFY_DMA = 0xC4;
constexpr uint8_t ATA_DCO_SET_DMA = 0xC5;

// The data subcommands (C2h-C5h) need a block of at least 512 bytes; the DMA ones (C4h, C5h)
// are refused silently when the drive has no DMA mode.
eReturnValues ata_Device_Configuration_Overlay_Feature(tDevice* device, uint8_t subcommand, uint8_t* ptrData,
                                                       uint32_t dataSize);
eReturnValues ata_DCO_Restore(tDevice* device);
eReturnValues ata_DCO_Freeze_Lock(tDevice* device);
// A successful read whose byte 510 holds the checksum signature returns WARN_INVALID_CHECKSUM
// when the checksum fails.
eReturnValues ata_DCO_Identify(tDevice* device, bool useDma, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_DCO_Set(tDevice* device, bool useDma, uint8_t* ptrData, uint32_t dataSize);
