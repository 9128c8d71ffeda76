#pragma once
// NVMe admin and NVM command builders: each fills one zeroed nvmeCommandContext and sends it with
// nvme_Cmd. Buffers belong to the caller; counts (NLB) are 0-based; time-outs are in seconds.
// At verbosity 2 and above each prints "Sending NVMe ... Command" and its print_Return_Enum line.
#include <cstdint>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"

// Read by nvme_Get_Log_Page; the caller zeroes it first.
struct nvmeGetLogPageOptions
{
    uint32_t nsid;
    uint8_t* dataPointer;
    uint32_t dataLength; // a non-zero multiple of 4
    uint8_t logIdentifier;
    uint32_t logSpecificField;        // only bits 3:0 are sent
    uint32_t retainAsynchronousEvent; // only bit 0 is sent
    uint64_t logPageOffset;           // bytes
    uint16_t logSpecificIdentifier;   // LSI (CDW11 bits 31:16), e.g. an endurance group
};

// Get Features and Set Features share one layout.
struct nvmeGetFeaturesOptions
{
    uint8_t* dataPointer; // null for features without data
    uint32_t dataLength;
    uint8_t saveFeature;         // Set Features: SV (bit 0)
    uint8_t featureSelect;       // Get Features: SEL (0 current, 1 default, 2 saved, 3 capabilities)
    uint8_t featureIdentifier;   // FID
    uint32_t featureValue;       // CDW11; Get Features writes completion dword 0 back on success
    uint32_t featureNamespaceId; // Get Features only
};
typedef nvmeGetFeaturesOptions nvmeSetFeaturesOptions;

// Read by nvme_Format.
struct nvmeFormatOptions
{
    uint32_t nsid;
    uint8_t lbaFormat;                  // LBAF, 0-15
    bool metadataSettings;              // MSET
    uint8_t protectionInformation;      // PI, 0-7
    bool protectionInformationLocation; // PIL
    uint8_t secureEraseSetting;         // SES, 0-7
};

// Time-outs of the builders, in seconds.
constexpr uint32_t NVME_COMMAND_TIMEOUT_SECONDS = 15;
constexpr uint32_t NVME_FORMAT_TIMEOUT_SECONDS = 30;
constexpr uint32_t NVME_FIRMWARE_TIMEOUT_SECONDS = 30; // firmware commands given a time-out of 0

// Bytes of an Identify data structure.
constexpr uint32_t NVME_IDENTIFY_DATA_LENGTH = 4096;
// Controller registers 00h-37h (CAP, VS, INTMS, INTMC, CC, reserved, CSTS, NSSR, AQA, ASQ, ACQ).
constexpr uint32_t NVME_CONTROLLER_REGISTER_BYTES = 56;

// ---- Admin command set ----

eReturnValues nvme_Abort_Command(tDevice* device, uint16_t submissionQueueId, uint16_t commandId);
// After the command, whatever its result, each non-null output receives its field of completion
// dword 0: log page identifier (23:16), event information (15:8), event type (2:0).
eReturnValues nvme_Asynchronous_Event_Request(tDevice* device, uint8_t* logPageIdentifier,
                                              uint8_t* asynchronousEventInformation, uint8_t* asynchronousEventType);
// IN_PROGRESS when the drive reports a self-test already in progress.
eReturnValues nvme_Device_Self_Test(tDevice* device, uint32_t nsid, uint8_t selfTestCode);
eReturnValues nvme_Security_Send(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                 uint8_t nvmeSecuritySpecificField, uint8_t* ptrData, uint32_t dataLength);
eReturnValues nvme_Security_Receive(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                    uint8_t nvmeSecuritySpecificField, uint8_t* ptrData, uint32_t dataLength);
// Offset and length in bytes. BAD_PARAMETER for a length below 4 (no dword count to send).
// A time-out of 0 uses 30 s.
eReturnValues nvme_Firmware_Image_Dl(tDevice* device, uint32_t bufferOffset, uint32_t bufferLength, uint8_t* ptrData,
                                     bool firstSegment, bool lastSegment, uint32_t timeoutSeconds);
// BAD_PARAMETER for a slot above 7. A time-out of 0 uses 30 s.
eReturnValues nvme_Firmware_Commit(tDevice* device, uint32_t commitAction, uint8_t firmwareSlot,
                                   uint32_t timeoutSeconds);
// Always transfers NVME_IDENTIFY_DATA_LENGTH bytes; the buffer must hold them. CNS in cdw10 7:0.
eReturnValues nvme_Identify(tDevice* device, uint8_t* ptrData, uint32_t nsid, uint32_t cdw10);
eReturnValues nvme_Get_Features(tDevice* device, nvmeGetFeaturesOptions* featuresOptions);
eReturnValues nvme_Set_Features(tDevice* device, nvmeSetFeaturesOptions* featuresOptions);
// An overwrite pass count of 16 goes out as 0, which the drive reads as 16.
eReturnValues nvme_Sanitize(tDevice* device, bool noDeallocateAfterSanitize, bool invertBetweenOverwritePasses,
                            uint8_t overwritePassCount, bool allowUnrestrictedSanitizeExit, uint8_t sanitizeAction,
                            uint32_t overwritePattern);
// BAD_PARAMETER for a length below 4 (no dword count to send).
eReturnValues nvme_Get_Log_Page(tDevice* device, nvmeGetLogPageOptions* getLogPageOptions);
// BAD_PARAMETER for an LBA format above 15, protection information or secure erase above 7.
eReturnValues nvme_Format(tDevice* device, nvmeFormatOptions* formatOptions);

// ---- NVM command set (namespace: the device's namespaceId) ----

eReturnValues nvme_Verify(tDevice* device, uint64_t startingLBA, bool limitedRetry, bool forceUnitAccess,
                          uint16_t numberOfLogicalBlocks);
eReturnValues nvme_Write_Uncorrectable(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks);
// numberOfRanges is 0-based; the buffer holds the 16-byte range entries.
eReturnValues nvme_Dataset_Management(tDevice* device, uint8_t numberOfRanges, bool deallocate,
                                      bool integralDatasetForWrite, bool integralDatasetForRead, uint8_t* ptrData,
                                      uint32_t dataLength);
eReturnValues nvme_Flush(tDevice* device);
eReturnValues nvme_Write(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                         bool forceUnitAccess, uint8_t protectionInformationField, uint8_t directiveType,
                         uint8_t* ptrData, uint32_t dataLength);
eReturnValues nvme_Read(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                        bool forceUnitAccess, uint8_t protectionInformationAction, uint8_t* ptrData,
                        uint32_t dataLength);
eReturnValues nvme_Compare(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                           bool forceUnitAccess, uint8_t protectionInformationField, uint8_t* ptrData,
                           uint32_t dataLength);
// BAD_PARAMETER for a length below 4 (no dword count to send).
eReturnValues nvme_Reservation_Report(tDevice* device, bool extendedDataStructure, uint8_t* ptrData,
                                      uint32_t dataLength);
eReturnValues nvme_Reservation_Register(tDevice* device, uint8_t changePersistThroughPowerLossState,
                                        bool ignoreExistingKey, uint8_t reservationRegisterAction, uint8_t* ptrData,
                                        uint32_t dataLength);
eReturnValues nvme_Reservation_Acquire(tDevice* device, uint8_t reservationType, bool ignoreExistingKey,
                                       uint8_t reservationAcquireAction, uint8_t* ptrData, uint32_t dataLength);
eReturnValues nvme_Reservation_Release(tDevice* device, uint8_t reservationType, bool ignoreExistingKey,
                                       uint8_t reservationReleaseAction, uint8_t* ptrData, uint32_t dataLength);

// ---- Controller registers ----

// Copies registers 00h-37h (NVME_CONTROLLER_REGISTER_BYTES) of BAR 0 into `controllerRegisters`,
// which is left untouched on any failure.
eReturnValues nvme_Read_Ctrl_Reg(tDevice* device, uint8_t* controllerRegisters);
