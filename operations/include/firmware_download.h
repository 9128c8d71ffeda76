#pragma once
// How a drive takes new firmware (whole, in segments, deferred until activation), the limits it
// sets on segments and offsets, and the download mode to use; plus a whole update procedure and a
// console report of the support record.
#include <cstdint>

#include "cmds.h" // eFirmwareDownloadMode
#include "common_public.h"
#include "return_codes.h"

constexpr uint64_t FWDL_SUPPORT_MIN_SIZE = 128;
constexpr uint32_t FWDL_SUPPORT_VERSION = 2;
constexpr uint32_t FWDL_NO_MAX_SEGMENT = 0xFFFFFFFF;
constexpr uint8_t FWDL_ANY_OFFSET_EXPONENT = 255;
constexpr uint8_t FWDL_MAX_SLOTS = 7;
constexpr size_t FWDL_SLOT_REVISION_SIZE = 9;

// Filled by get_Supported_FWDL_Modes. The caller zeroes it and sets size and version; the library
// only ever sets fields, so what it does not reach keeps the caller's zeros.
typedef struct _firmwareDownloadSupport
{
    uint64_t size;    // at least FWDL_SUPPORT_MIN_SIZE
    uint32_t version; // not 0; 1 or less selects the older recommendation rule
    bool anyModeSupported;
    bool fullSupported;
    bool segmentedSupported;
    bool deferredSupported;
    bool deferredSelectActivationSupported; // SCSI
    bool segmentedNeedsPowerCycle;          // the maker's ATA drives
    bool dmaDownloadSupported;
    bool infoPossiblyIncomplete; // SCSI: found by a fall-back query
    bool activateOnPowerCycle;
    bool activateOnHardReset;        // SCSI
    bool activateOnVendorEvent;      // SCSI
    uint32_t minSegmentSize;         // 512-byte blocks (SCSI: lowest settable length bit); 0 = no minimum
    uint32_t maxSegmentSize;         // FWDL_NO_MAX_SEGMENT = no maximum
    uint16_t recommendedSegmentSize; // 512-byte blocks
    uint8_t offsetBoundaryExponent;  // FWDL_ANY_OFFSET_EXPONENT = any offset
    uint32_t offsetBoundaryBytes;    // 1 any offset, 0 unknown
    uint32_t recommendedMode;        // eFirmwareDownloadMode
    uint32_t microcodeActivation;    // SCSI ACTIVATE MICROCODE field, 0 not reported
    uint32_t multipleLogicalUnits;   // MLU of WRITE BUFFER; 3 for NVMe
    bool slotInfoValid;
    bool firstSlotReadOnly;
    bool activationWithoutReset;
    uint8_t slotCount;
    uint8_t activeSlot;
    uint8_t nextActiveSlot;                                      // 0: none
    char slotRevisions[FWDL_MAX_SLOTS][FWDL_SLOT_REVISION_SIZE]; // entry 0 is slot 1
} firmwareDownloadSupport;
static_assert(sizeof(firmwareDownloadSupport) >= FWDL_SUPPORT_MIN_SIZE, "the record meets its own minimum");

constexpr uint64_t FWDL_REQUEST_MIN_SIZE = 64;
constexpr uint16_t FWDL_DEFAULT_SEGMENT_BLOCKS = 64;

// The request of firmware_Download. The image belongs to the caller and is only sent, never run.
typedef struct _firmwareUpdateRequest
{
    uint64_t size;        // at least FWDL_REQUEST_MIN_SIZE
    uint32_t version;     // not 0; above 1 the NVMe options below are honoured
    uint32_t dlMode;      // eFirmwareDownloadMode; DL_FW_DEFERRED_PLUS_ACTIVATE: automatic choice
    uint16_t segmentSize; // 512-byte blocks; 0 means FWDL_DEFAULT_SEGMENT_BLOCKS
    uint8_t* firmwareFileMem;
    uint32_t firmwareMemoryLength; // bytes
    uint64_t avgSegmentDlTime;     // output, ns
    uint64_t activateFWTime;       // output, ns
    uint8_t firmwareSlot;
    bool existingFirmwareImage;
    bool ignoreStatusOfFinalSegment;
    bool forceCommitAction;
    uint8_t commitAction;
    bool forceDisableReset;
} firmwareUpdateRequest;
static_assert(sizeof(firmwareUpdateRequest) >= FWDL_REQUEST_MIN_SIZE, "the request meets its own minimum");

// Fills the support record for the device's drive type and sets the recommended mode.
// NOT_SUPPORTED without any mode or for another drive type; BAD_PARAMETER for a null record, a
// version of 0 or a size below FWDL_SUPPORT_MIN_SIZE.
eReturnValues get_Supported_FWDL_Modes(tDevice* device, firmwareDownloadSupport* supportedModes);

// Returns the code it is given.
eReturnValues check_For_Power_Cycle_Required(eReturnValues code, tDevice* device);

// The whole update: readiness, cache flush, the image in one piece or in segments, activation.
eReturnValues firmware_Download(tDevice* device, firmwareUpdateRequest* request);

// Console report of a filled record; nothing for a null or too small record.
void show_Supported_FWDL_Modes(tDevice* device, firmwareDownloadSupport* supportedModes);
