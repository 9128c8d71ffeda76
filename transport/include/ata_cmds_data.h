#pragma once
// ATA commands that move user data or blocks of device data: sector reads and writes in their
// 28-bit and 48-bit forms, stream, verify, uncorrectable and zero writes, the buffer commands,
// DATA SET MANAGEMENT, the TRUSTED commands and DOWNLOAD MICROCODE. Each fills an
// ataCommandRecord, sends it through ata_Passthrough_Command and returns its result unchanged;
// argument checks that fail answer BAD_PARAMETER without sending. At verbosity 2 and above each
// prints the command it sends and its result.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// Sector reads and writes count in logical sectors. A 28-bit form addresses LBAs up to
// 0FFFFFFFh and moves at most 256 sectors (sent as count 0); a 48-bit form LBAs up to
// FFFFFFFFFFFFh and at most 65536 sectors. An LBA or count beyond the form, a null buffer, or
// no DMA mode for a DMA form answers BAD_PARAMETER. The write builders take the count from the
// data size, which must be a whole, non-zero number of logical sectors.
eReturnValues ata_Read_Sectors(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize,
                               bool extendedCmd);
eReturnValues ata_Read_Sectors_No_Retry(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                        uint32_t dataSize);
// Sends multipleCount = log2 of the drive's multipleSectorCount.
eReturnValues ata_Read_Multiple(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                uint32_t dataSize, bool extendedCmd);
eReturnValues ata_Read_DMA(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize,
                           bool extendedCmd);
eReturnValues ata_Write_Sectors(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd);
eReturnValues ata_Write_Sectors_No_Retry(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize);
// FUA selects the FUA command code in the 48-bit form and is ignored in the 28-bit form.
eReturnValues ata_Write_Multiple(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd,
                                 bool fua);
eReturnValues ata_Write_DMA(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd,
                            bool fua);

// Stream commands, always 48-bit. Flag A is feature bit 5 (read: not sequential; write: flush),
// flag B feature bit 6 (read: read continuous; write: write continuous).
eReturnValues ata_Read_Stream_Ext(tDevice* device, bool useDma, uint8_t streamID, bool notSequential,
                                  bool readContinuous, uint8_t commandCompletionTimeLimit, uint64_t lba,
                                  uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Write_Stream_Ext(tDevice* device, bool useDma, uint8_t streamID, bool flush, bool writeContinuous,
                                   uint8_t commandCompletionTimeLimit, uint64_t lba, uint8_t* ptrData,
                                   uint32_t dataSize);

// Non-data sector commands, with the LBA and count limits of the sector reads (WRITE
// UNCORRECTABLE EXT and ZERO EXT are 48-bit only).
eReturnValues ata_Read_Verify_Sectors(tDevice* device, bool extendedCmd, uint16_t numberOfSectors, uint64_t lba);
// Mode 55h, 5Ah, A5h or AAh (pseudo or flagged, logged or not); any other answers BAD_PARAMETER.
eReturnValues ata_Write_Uncorrectable(tDevice* device, uint8_t unrecoverableOptions, uint16_t numberOfSectors,
                                      uint64_t lba);
eReturnValues ata_Zeros_Ext(tDevice* device, uint16_t numberOfLogicalSectors, uint64_t lba, bool trim);

// One 512-byte block of the drive's buffer.
eReturnValues ata_Read_Buffer(tDevice* device, uint8_t* ptrData, bool useDma);
eReturnValues ata_Write_Buffer(tDevice* device, uint8_t* ptrData, bool useDma);

// DMA only: BAD_PARAMETER when the drive has no DMA mode or the buffer is null.
eReturnValues ata_Data_Set_Management(tDevice* device, bool trimBit, uint8_t* ptrData, uint32_t dataSize, bool xl);

// TRUSTED commands; the buffer must hold dataSize bytes (none with size 0).
eReturnValues ata_Trusted_Non_Data(tDevice* device, uint8_t securityProtocol, bool trustedSendReceiveBit,
                                   uint16_t securityProtocolSpecific);
eReturnValues ata_Trusted_Receive(tDevice* device, bool useDma, uint8_t securityProtocol,
                                  uint16_t securityProtocolSpecific, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Trusted_Send(tDevice* device, bool useDma, uint8_t securityProtocol,
                               uint16_t securityProtocolSpecific, uint8_t* ptrData, uint32_t dataSize);

// Sends what it is given; a time-out of 0 becomes 30 seconds. The activate subcommand (0Fh) goes
// as a non-data command whatever the buffer arguments say.
eReturnValues ata_Download_Microcode(tDevice* device, uint8_t subCommand, uint16_t blockCount, uint16_t bufferOffset,
                                     bool useDma, uint8_t* pData, uint32_t dataSize, bool firstSegment,
                                     bool lastSegment, uint32_t timeoutSeconds);
