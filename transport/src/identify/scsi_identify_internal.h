#pragma once
// Shared state and steps of the SCSI-side identification (fill_In_Device_Info), split by topic:
// inquiry classification, VPD pages, capacity, and the USB-to-NVMe bridge attempts.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common_public.h"
#include "return_codes.h"

// What one identification run has learned so far.
struct scsiIdentifyState
{
    bool ataCandidate = true;      // worth trying ATA identification through SAT
    bool readCapacity = true;      // the peripheral device type has a capacity
    bool mediumNotPresent = false; // TEST UNIT READY: NOT READY, 3Ah
    bool usbDescriptor = false;    // version descriptor families seen
    bool satDescriptor = false;
    bool ataDescriptor = false;
    bool descriptorSaysAta = false; // a SAT or ATA descriptor re-enabled the ATA candidate
    bool jmicronCandidate = false;  // looks like a JMicron-style USB-to-NVMe bridge
    bool satConfirmed = false;      // the ATA Information page step found an ATA device
    bool satChecked = false;        // ... or at least ran
    bool emulatedVpdList = false;   // the supported-page list was made up here
    bool cardReader = false;        // a multi-slot card reader
    bool flashByInquiry = false;    // the inquiry quirk table named a USB flash drive
};

// Size of the standard INQUIRY data read and kept.
constexpr uint32_t SCSI_IDENTIFY_INQUIRY_LENGTH = 96;

inline bool is_Nvme_Bridge_Passthrough(ePassthroughMethod method)
{
    return method >= NVME_PASSTHROUGH_JMICRON && method <= NVME_PASSTHROUGH_REALTEK;
}

inline bool is_Ata_Passthrough(ePassthroughMethod method)
{
    return method <= ATA_PASSTHROUGH_UNKNOWN;
}

// Zeroed buffer aligned as the device requires; drev_perror(message) and null when it cannot be had.
uint8_t* scsi_Identify_Buffer(const tDevice* device, size_t bytes, const char* message);

// Decodes the standard INQUIRY data already in the record (version, device type, descriptors,
// inquiry bits, vendor rules, card readers, the ASMedia probe, the JMicron candidate).
void scsi_Identify_Classify_Inquiry(tDevice* device, scsiIdentifyState& state);

// Serial number from inquiry bytes 36-55 (not trimmed).
void scsi_Identify_Serial_From_Inquiry(tDevice* device);
// Unit Serial Number page (80h). MEMORY_FAILURE when its buffer cannot be had.
eReturnValues scsi_Identify_Read_Unit_Serial_Number(tDevice* device);
// The WWN of a Device Identification page (83h) of `length` bytes: the first binary NAA designator
// of the addressed logical unit inside the page, its first 8 bytes big-endian; 0 when there is none.
uint64_t scsi_Wwn_From_Device_Identification(const uint8_t* page, size_t length);
// Device Identification page (83h) for the WWN. MEMORY_FAILURE when its buffer cannot be had.
eReturnValues scsi_Identify_Read_Device_Identification(tDevice* device);
// The supported VPD page list and each page on it (full discovery).
eReturnValues scsi_Identify_Read_Vpd_Pages(tDevice* device, scsiIdentifyState& state);

// READ CAPACITY (10)/(16) into the record.
eReturnValues scsi_Identify_Read_Capacity(tDevice* device, scsiIdentifyState& state);

// passthroughType JMicron and NVMe identification; the JMicron quirks on success, passthrough
// None on failure. Always SUCCESS: a failed guess leaves a usable SCSI record.
eReturnValues scsi_Identify_JMicron_Attempt(tDevice* device);
// The quirks of a confirmed JMicron USB-to-NVMe bridge.
void scsi_Identify_Apply_JMicron_Quirks(tDevice* device);
// The ASMedia-style probe (the 38-byte inquiry and an Identify through the bridge).
void scsi_Identify_ASMedia_Probe(tDevice* device, scsiIdentifyState& state);
