#pragma once
// Commands that do not care whether the drive speaks ATA, SCSI or NVMe; each dispatches on the
// device record.
#include "common_public.h"
#include "lba_io.h" // block reads, writes, verifies, cache flushes, zones
#include "return_codes.h"

// Identifies the drive of an opened record (the last step of get_Device) by its interface type.
// BAD_PARAMETER for a null record or an unknown interface type.
eReturnValues fill_Drive_Info_Data(tDevice* device);

// ---- Sanitize ----
// The drive's own sanitize command for its command set (SCSI SANITIZE, NVMe Sanitize, ATA
// SANITIZE DEVICE). UNKNOWN for a drive type without one.
eReturnValues send_Sanitize_Block_Erase(tDevice* device, bool allowUnrestrictedExit, bool zoneNoReset);
eReturnValues send_Sanitize_Crypto_Erase(tDevice* device, bool allowUnrestrictedExit, bool zoneNoReset);
eReturnValues send_Sanitize_Overwrite_Erase(tDevice* device, bool allowUnrestrictedExit, bool invertBetweenPasses,
                                            uint8_t overwritePasses, uint8_t* pattern, uint16_t patternLengthBytes,
                                            bool zoneNoReset);
eReturnValues send_Sanitize_Exit_Failure_Mode(tDevice* device);

// ---- Power ----
// Standby (or sleep when asked) by the drive's own command.
eReturnValues spin_down_drive(tDevice* device, bool sleepState);

// ---- Firmware download ----
enum eFirmwareDownloadMode : uint32_t
{
    DL_FW_ACTIVATE = 0,
    DL_FW_FULL = 1,
    DL_FW_TEMP = 2,
    DL_FW_SEGMENTED = 3,
    DL_FW_DEFERRED = 4,
    DL_FW_DEFERRED_SELECT_ACTIVATE = 5,
    DL_FW_DEFERRED_PLUS_ACTIVATE = 6, // deferred then activate: a recommendation of the callers, refused here
};

// Offset and transfer length are in bytes; slot is the NVMe slot or SCSI buffer ID.
// BAD_PARAMETER for a transfer length without data.
eReturnValues firmware_Download_Command(tDevice* device, eFirmwareDownloadMode dlMode, uint32_t offset,
                                        uint32_t xferLen, uint8_t* ptrData, uint8_t slotNumber, bool existingImage,
                                        bool firstSegment, bool lastSegment, uint32_t timeoutSeconds, bool nvmeForceCA,
                                        uint8_t commitAction, bool forceDisableReset);
eReturnValues firmware_Download_Activate(tDevice* device, uint8_t slotNumber, bool existingImage,
                                         uint32_t timeoutSeconds, bool nvmeForceCA, uint8_t commitAction,
                                         bool forceDisableReset);

// ---- Security protocols (the transport of TCG and other security protocols) ----
eReturnValues security_Send(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                            uint8_t* ptrData, uint32_t dataSize);
eReturnValues security_Receive(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                               uint8_t* ptrData, uint32_t dataSize);

// ---- Write same ----
// pattern: one logical block, or null for zeros (the 10-byte SCSI form needs a pattern and
// answers BAD_PARAMETER to a null one).
eReturnValues write_Same(tDevice* device, uint64_t startingLba, uint64_t numberOfLogicalBlocks, uint8_t* pattern);

// ---- Uncorrectable errors ----
bool is_Write_Psuedo_Uncorrectable_Supported(tDevice* device);
bool is_Write_Flagged_Uncorrectable_Supported(tDevice* device);
eReturnValues write_Psuedo_Uncorrectable_Error(tDevice* device, uint64_t corruptLBA);
eReturnValues write_Flagged_Uncorrectable_Error(tDevice* device, uint64_t corruptLBA);
