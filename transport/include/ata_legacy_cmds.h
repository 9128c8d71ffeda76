#pragma once
// ATA commands in their cylinder-head-sector form and the commands ACS made obsolete (READ/WRITE
// LONG, WRITE SAME, WRITE VERIFY, SEEK, RECALIBRATE, FORMAT TRACK, IDENTIFY DEVICE DMA, CHECK
// POWER MODE 98h, SET MAX in CHS form), for drives old enough to need them.
//
// Each fills an ataCommandRecord, sends it through ata_Passthrough_Command and returns its result
// unchanged. The device register always carries the obsolete bits 7 and 5 (A0h), DEV for device 1,
// and the head (CHS) or LBA bits 27:24 with the LBA mode bit (LBA forms). Argument checks that
// fail answer BAD_PARAMETER before anything is printed or sent: a null device, buffer or out
// pointer, a head above 15, an LBA beyond 28 bits, a DMA form on a drive without a DMA mode, a
// sector count the form's count register cannot carry (28-bit: 1 to 256, 48-bit: 1 to 65536, the
// largest sent as 0). At verbosity 2 and above each prints the command it sends and its result.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// ---- Sector reads, writes and verifies by CHS ("ext" = the 48-bit form) ----
// The reads take the sector count; the writes derive it from the data size and the logical
// sector size (a partial last sector is not sent).
eReturnValues ata_Legacy_Read_DMA_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                      uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd);
// Multiple count: log2 of the drive's multipleSectorCount, at most 7.
eReturnValues ata_Legacy_Read_Multiple_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                           uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd);
eReturnValues ata_Legacy_Read_Sectors_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                          uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize, bool extendedCmd);
// FUA selects the FUA command code of the 48-bit form and is ignored in the 28-bit form.
eReturnValues ata_Legacy_Write_DMA_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                       uint8_t* ptrData, uint32_t dataSize, bool extendedCmd, bool fua);
eReturnValues ata_Legacy_Write_Multiple_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                            uint8_t* ptrData, uint32_t dataSize, bool extendedCmd, bool fua);
eReturnValues ata_Legacy_Write_Sectors_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                           uint8_t* ptrData, uint32_t dataSize, bool extendedCmd);
eReturnValues ata_Legacy_Read_Verify_Sectors_CHS(tDevice* device, bool extendedCmd, uint16_t sectorCount,
                                                 uint16_t cylinder, uint8_t head, uint8_t sector);
// READ VERIFY SECTORS without retries (41h), 28-bit only; a count of 0 means 256 sectors.
eReturnValues ata_Legacy_Read_Verify_Sectors_No_Retry_CHS(tDevice* device, uint8_t sectorCount, uint16_t cylinder,
                                                          uint8_t head, uint8_t sector);
eReturnValues ata_Read_Verify_Sectors_No_Retry(tDevice* device, uint8_t sectorCount, uint64_t lba);
// WRITE VERIFY counts the data size in 512-byte blocks whatever the logical sector size.
eReturnValues ata_Legacy_Write_Verify_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                          uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Legacy_Write_Verify(tDevice* device, uint32_t lba, uint8_t* ptrData, uint32_t dataSize);

// ---- Long sector access: one sector with its ECC bytes, the length in bytes ----
eReturnValues ata_Legacy_Read_Long_CHS(tDevice* device, bool withRetries, uint16_t cylinder, uint8_t head,
                                       uint8_t sector, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Legacy_Read_Long(tDevice* device, bool withRetries, uint32_t lba, uint8_t* ptrData,
                                   uint32_t dataSize);
eReturnValues ata_Legacy_Write_Long_CHS(tDevice* device, bool withRetries, uint16_t cylinder, uint8_t head,
                                        uint8_t sector, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Legacy_Write_Long(tDevice* device, bool withRetries, uint32_t lba, uint8_t* ptrData,
                                    uint32_t dataSize);

// ---- WRITE SAME (E9h), no time-out ----
// Subcommand 22h writes the pattern to sectorCount sectors from the address (length in bytes);
// DDh writes it to the whole drive (address 0, one 512-byte block). Other subcommands are refused.
constexpr uint8_t ATA_LEGACY_WRITE_SAME_RANGE = 0x22;
constexpr uint8_t ATA_LEGACY_WRITE_SAME_ALL = 0xDD;
eReturnValues ata_Legacy_Write_Same_CHS(tDevice* device, uint8_t subcommand, uint8_t sectorCount, uint16_t cylinder,
                                        uint8_t head, uint8_t sector, uint8_t* ptrData, uint32_t dataSize);
// Always sets the LBA mode bit, also for DDh.
eReturnValues ata_Legacy_Write_Same(tDevice* device, uint8_t subcommand, uint8_t sectorCount, uint32_t lba,
                                    uint8_t* ptrData, uint32_t dataSize);

// ---- Positioning ----
// The low nibble of the command code (70h + nibble, 10h + nibble) is the caller's.
eReturnValues ata_Legacy_Seek_CHS(tDevice* device, uint16_t cylinder, uint8_t head, uint8_t sector,
                                  uint8_t lowCmdNibble);
eReturnValues ata_Legacy_Seek(tDevice* device, uint32_t lba, uint8_t lowCmdNibble);
// CHS: cylinder 0, head 0, sector 1; otherwise LBA 0 with the LBA mode bit.
eReturnValues ata_Legacy_Recalibrate(tDevice* device, uint8_t lowCmdNibble, bool chsMode);

// FORMAT TRACK (50h) with the registers as given and the caller's protocol. With a data
// protocol and a non-zero size the buffer goes out, its length in bytes.
eReturnValues ata_Legacy_Format_Track(tDevice* device, uint8_t feature, uint8_t sectorCount, uint8_t lbaLow,
                                      uint8_t lbaMid, uint8_t lbaHigh, uint8_t* ptrData, uint32_t dataSize,
                                      eAtaProtocolKind protocol, bool lbaMode);

// SET MAX ADDRESS (F9h) and SET MAX ADDRESS EXT (37h) by CHS; count bit 0 = value volatile.
eReturnValues ata_Legacy_Set_Max_Address_CHS(tDevice* device, uint16_t newMaxCylinder, uint8_t newMaxHead,
                                             uint8_t newMaxSector, bool volatileValue);
eReturnValues ata_Legacy_Set_Max_Address_Ext_CHS(tDevice* device, uint16_t newMaxCylinder, uint8_t newMaxHead,
                                                 uint8_t newMaxSector, bool volatileValue);

// IDENTIFY DEVICE DMA (EEh) into a buffer of at least 512 bytes. On SUCCESS the 512 bytes are
// copied into the record's identify data; a block carrying the checksum signature (byte 510 A5h)
// that does not sum to 0 answers WARN_INVALID_CHECKSUM (the copy stays).
eReturnValues ata_Legacy_Identify_Device_DMA(tDevice* device, uint8_t* ptrData, uint32_t dataSize);

// CHECK POWER MODE in its old 98h code; on SUCCESS *powerMode is the returned count register.
eReturnValues ata_Legacy_Check_Power_Mode(tDevice* device, uint8_t* powerMode);
