#pragma once
// Send wrappers for the ATA commands that exist in a PIO and a DMA form. Each picks the DMA form
// when the device record's capability flags allow it and, when a translator, bridge or drive
// refuses that form as an invalid field (sense 05h/24h/00h), repeats the command once as PIO.
// A refusal that PIO then gets past clears the tested DMA capability, so later commands of that
// kind go out as PIO straight away. All answer eReturnValues; BAD_PARAMETER for a null device.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// READ LOG (DMA) EXT. Logs 10h and 11h stay PIO unless READ LOG DMA EXT is reported equivalent.
// NOT_SUPPORTED without general-purpose logging.
eReturnValues send_ATA_Read_Log_Ext_Cmd(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                        uint32_t dataSize, uint16_t featureRegister);
// WRITE LOG (DMA) EXT. NOT_SUPPORTED without general-purpose logging.
eReturnValues send_ATA_Write_Log_Ext_Cmd(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                         uint32_t dataSize, bool forceRTFRs);
eReturnValues send_ATA_Download_Microcode_Cmd(tDevice* device, uint8_t subCommand, uint16_t blockCount,
                                              uint16_t bufferOffset, uint8_t* pData, uint32_t dataLen,
                                              bool firstSegment, bool lastSegment, uint32_t timeoutSeconds);
eReturnValues send_ATA_Trusted_Send_Cmd(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                        uint8_t* ptrData, uint32_t dataSize);
eReturnValues send_ATA_Trusted_Receive_Cmd(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                           uint8_t* ptrData, uint32_t dataSize);
// 512-byte buffer.
eReturnValues send_ATA_Read_Buffer_Cmd(tDevice* device, uint8_t* ptrData);
eReturnValues send_ATA_Write_Buffer_Cmd(tDevice* device, uint8_t* ptrData);
eReturnValues send_ATA_Read_Stream_Cmd(tDevice* device, uint8_t streamID, bool notSequential, bool readContinuous,
                                       uint8_t commandCCTL, uint64_t lba, uint8_t* ptrData, uint32_t dataSize);
eReturnValues send_ATA_Write_Stream_Cmd(tDevice* device, uint8_t streamID, bool flush, bool writeContinuous,
                                        uint8_t commandCCTL, uint64_t lba, uint8_t* ptrData, uint32_t dataSize);

// TRUSTED SEND/RECEIVE and READ/WRITE STREAM have no per-device capability flag; a refusal of
// their DMA form switches that command to PIO for every device until the process ends.
// Sets all four process-wide flags back to "DMA allowed"; for tests only.
void reset_ATA_DMA_Fallback_Flags_For_Tests();
