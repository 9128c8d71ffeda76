#pragma once
// ATA commands that change or query the drive's state: power modes, FLUSH CACHE, EXECUTE
// DEVICE DIAGNOSTIC, REQUEST SENSE DATA EXT, SET DATE & TIME EXT, SET MULTIPLE MODE, CONFIGURE
// STREAM, the removable-media commands, SET FEATURES with the Extended Power Conditions
// subcommands, and NV Cache. Each fills an ataCommandRecord, sends it through
// ata_Passthrough_Command and returns its result unchanged; argument checks that fail answer
// BAD_PARAMETER without sending. At verbosity 2 and above each prints the command it sends and
// its result.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// Simple 28-bit non-data commands.
// Stores the returned count register (the power mode) only on SUCCESS; a null pointer answers
// BAD_PARAMETER.
eReturnValues ata_Check_Power_Mode(tDevice* device, uint8_t* powerMode);
eReturnValues ata_Idle(tDevice* device, uint8_t standbyTimerPeriod);
// Unload parks the heads (feature 44h with the LBA signature 554E4Ch).
eReturnValues ata_Idle_Immediate(tDevice* device, bool unload);
eReturnValues ata_Standby(tDevice* device, uint8_t standbyTimerPeriod);
eReturnValues ata_Standby_Immediate(tDevice* device);
eReturnValues ata_Sleep(tDevice* device);
eReturnValues ata_Set_Multiple_Mode(tDevice* device, uint8_t drqDataBlockCount);
eReturnValues ata_Media_Eject(tDevice* device);
eReturnValues ata_Get_Media_Status(tDevice* device);
eReturnValues ata_Media_Lock(tDevice* device);
eReturnValues ata_Media_Unlock(tDevice* device);

// FLUSH CACHE (EXT), sent with the 4294967-second time-out (no time-out for the Linux layer).
eReturnValues ata_Flush_Cache(tDevice* device, bool extendedCmd);
// Stores the returned error register (the diagnostic code) after every send, whatever the
// result; a null pointer answers BAD_PARAMETER.
eReturnValues ata_Execute_Device_Diagnostic(tDevice* device, uint8_t* diagnosticCode);
// On SUCCESS: sense key = returned LBA high AND 0Fh, ASC = LBA mid, ASCQ = LBA low. Any null
// pointer answers BAD_PARAMETER.
eReturnValues ata_Request_Sense_Data(tDevice* device, uint8_t* senseKey, uint8_t* additionalSenseCode,
                                     uint8_t* additionalSenseCodeQualifier);
// The time stamp (milliseconds) goes into the six LBA registers.
eReturnValues ata_Set_Date_And_Time(tDevice* device, uint64_t timeStamp);
eReturnValues ata_Configure_Stream(tDevice* device, uint8_t streamID, bool addRemoveStreamBit, bool readWriteStreamBit,
                                   uint8_t defaultCCTL, uint16_t allocationUnit);

// SET FEATURES: bits 7:0 of lbaHigh go into the LBA high register, bits 11:8 into the device
// register's bits 3:0 (LBA 27:24).
eReturnValues ata_Set_Features(tDevice* device, uint8_t subcommand, uint8_t subcommandCountField,
                               uint8_t subcommandLBALo, uint8_t subcommandLBAMid, uint16_t subcommandLBAHi);

// Extended Power Conditions (SET FEATURES 4Ah).
eReturnValues ata_EPC_Restore_Power_Condition_Settings(tDevice* device, uint8_t powerConditionID, bool defaultBit,
                                                       bool save);
eReturnValues ata_EPC_Go_To_Power_Condition(tDevice* device, uint8_t powerConditionID, bool delayedEntry,
                                            bool holdPowerCondition);
eReturnValues ata_EPC_Set_Power_Condition_Timer(tDevice* device, uint8_t powerConditionID, uint16_t timerValue,
                                                bool timerUnits, bool enable, bool save);
eReturnValues ata_EPC_Set_Power_Condition_State(tDevice* device, uint8_t powerConditionID, bool enable, bool save);
eReturnValues ata_EPC_Enable_EPC_Feature_Set(tDevice* device);
eReturnValues ata_EPC_Disable_EPC_Feature_Set(tDevice* device);
// 1 (01b) battery, 2 (10b) not battery; only bits 1:0 are sent.
eReturnValues ata_EPC_Set_EPC_Power_Source(tDevice* device, uint8_t powerSource);

// NV Cache (B6h). The protocol follows the subcommand; its DMA forms answer BAD_PARAMETER when
// the drive has no DMA mode. An unknown subcommand is handed to the transport without a
// protocol, which refuses it.
eReturnValues ata_NV_Cache_Feature(tDevice* device, uint16_t subcommand, uint16_t countField, uint64_t lba,
                                   uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_NV_Cache_Add_LBAs_To_Cache(tDevice* device, bool populateImmediately, uint8_t* ptrData,
                                             uint32_t dataSize);
// Unpin all is a non-data command; the buffer is then not used.
eReturnValues ata_NV_Remove_LBAs_From_Cache(tDevice* device, bool unpinAll, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_NV_Query_Pinned_Set(tDevice* device, uint64_t dataBlockNumber, uint8_t* ptrData, uint32_t dataSize);
// ptrData holds 512 bytes.
eReturnValues ata_NV_Query_Misses(tDevice* device, uint8_t* ptrData);
eReturnValues ata_NV_Flush_NV_Cache(tDevice* device, uint32_t minNumberOfLogicalBlocks);
eReturnValues ata_NV_Cache_Enable(tDevice* device);
eReturnValues ata_NV_Cache_Disable(tDevice* device);
