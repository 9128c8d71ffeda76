#pragma once
// Native command queuing commands, sent one at a time through the pass-through transport:
// NCQ NON-DATA (63h), SEND FPDMA QUEUED (64h), RECEIVE FPDMA QUEUED (65h), READ FPDMA QUEUED
// (60h) and WRITE FPDMA QUEUED (61h). They check neither their arguments nor the drive's
// capabilities; the buffer must hold the page or sector count's worth of data.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// NCQ NON-DATA subcommands.
constexpr uint8_t ATA_NCQ_ABORT_NCQ_QUEUE = 0;
constexpr uint8_t ATA_NCQ_DEADLINE_HANDLING = 1;
constexpr uint8_t ATA_NCQ_SET_FEATURES = 5;
constexpr uint8_t ATA_NCQ_ZERO_EXT = 6;
// SEND / RECEIVE FPDMA QUEUED subcommands.
constexpr uint8_t ATA_SEND_FPDMA_DATA_SET_MANAGEMENT = 0x00;
constexpr uint8_t ATA_SEND_FPDMA_WRITE_LOG_DMA_EXT = 0x02;
constexpr uint8_t ATA_RECEIVE_FPDMA_READ_LOG_DMA_EXT = 0x01;

// `subcommandSpecific` holds the 12 feature bits above the subcommand. A non-zero AUX value
// makes it a complete (32-byte CDB) command.
eReturnValues ata_NCQ_Non_Data(tDevice* device, uint8_t subcommand, uint16_t subcommandSpecific, uint8_t countExtValue,
                               uint8_t ncqTag, uint64_t lba, uint32_t aux);
eReturnValues ata_NCQ_Abort_NCQ_Queue(tDevice* device, uint8_t abortType, uint8_t priority, uint8_t ncqTag,
                                      uint8_t tagToAbort);
eReturnValues ata_NCQ_Deadline_Handling(tDevice* device, bool readDataNotContinue, bool writeDataNotContinue,
                                        uint8_t ncqTag);
// `lbaHighValue` bits 11:8 go to LBA bits 27:24.
eReturnValues ata_NCQ_Set_Features(tDevice* device, uint8_t setFeaturesSubcommand, uint8_t countValue,
                                   uint8_t lbaLowValue, uint8_t lbaMidValue, uint16_t lbaHighValue, uint8_t ncqTag);
eReturnValues ata_NCQ_Zeros_Ext(tDevice* device, uint16_t numberOfSectors, uint64_t lba, bool trim, uint8_t ncqTag);

// The transfer is pageCount x 512 bytes.
eReturnValues ata_NCQ_Receive_FPDMA_Queued(tDevice* device, uint8_t subcommand, uint16_t pageCount, uint8_t priority,
                                           uint8_t ncqTag, uint64_t lba, uint32_t aux, uint8_t* ptrData);
eReturnValues ata_NCQ_Send_FPDMA_Queued(tDevice* device, uint8_t subcommand, uint16_t pageCount, uint8_t priority,
                                        uint8_t ncqTag, uint64_t lba, uint32_t aux, uint8_t* ptrData);
eReturnValues ata_NCQ_Read_Log_DMA_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                       uint32_t dataSize, uint16_t logFeature, uint8_t priority, uint8_t ncqTag);
eReturnValues ata_NCQ_Data_Set_Management(tDevice* device, bool trim, uint8_t* ptrData, uint32_t dataSize,
                                          uint8_t priority, uint8_t ncqTag);
eReturnValues ata_NCQ_Write_Log_DMA_Ext(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                        uint32_t dataSize, uint8_t priority, uint8_t ncqTag);

// The transfer is sectorCount x the drive's logical block size. A non-zero ICC makes it a
// complete command.
eReturnValues ata_NCQ_Read_FPDMA_Queued(tDevice* device, bool fua, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                        uint8_t priority, uint8_t ncqTag, uint8_t icc);
eReturnValues ata_NCQ_Write_FPDMA_Queued(tDevice* device, bool fua, uint64_t lba, uint8_t* ptrData,
                                         uint16_t sectorCount, uint8_t priority, uint8_t ncqTag, uint8_t icc);
