#pragma once
// Identification of drives reached through SCSI commands: SAS/SCSI disks, USB and IEEE 1394
// enclosures, card readers, SAT layers in HBAs and USB-to-NVMe bridges. Decides what the device
// really is (SCSI, ATA behind SAT, NVMe behind a bridge) and sets the quirks later commands obey.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// Identifies the device of an opened record with TEST UNIT READY, INQUIRY, its VPD pages, REPORT
// LUNS and READ CAPACITY, handing over to the ATA or NVMe identification when the answers show an
// ATA drive behind SAT or an NVMe drive behind a known bridge. COMMAND_FAILURE when the standard
// INQUIRY fails, MEMORY_FAILURE when a buffer cannot be allocated.
eReturnValues fill_In_Device_Info(tDevice* device);

// Reads the ATA Information VPD page and identifies the ATA drive behind the SAT layer.
// SUCCESS for an ATA (or ATAPI) device, FAILURE when it is not one (driveType goes back to SCSI),
// NOT_SUPPORTED for ATAPI/tape drive types or when an MMC, NVMe or SD interface refuses the page.
eReturnValues check_SAT_Compliance_And_Set_Drive_Type(tDevice* device);

// Applies the quirks known by the inquiry's vendor, product and revision. True when a row decided
// the passthrough method.
bool set_Passthrough_Hacks_By_Inquiry_Data(tDevice* device);

// Vendor (bytes 8-15), product (16-31) and revision (32-35) of standard INQUIRY data into the
// record's strings: terminated, non-printable bytes made blanks, trimmed.
void copy_Inquiry_Data(const uint8_t* inquiryData, tDriveInfo* info);

// The serial number of a Unit Serial Number VPD page (at most 20 characters) into a 21-byte string.
void copy_Serial_Number(const uint8_t* unitSerialNumberPage, char* serialNumber);

// Block sizes, max LBA and lowest aligned LBA from READ CAPACITY (16) data (readCap16 true) or
// READ CAPACITY (10) data.
void copy_Read_Capacity_Info(uint32_t* logicalBlockSize, uint32_t* physicalBlockSize, uint64_t* maxLba,
                             uint16_t* lowestAlignedLba, const uint8_t* capacityData, bool readCap16);

// Vendor tests on a T10 vendor identification (false for null).
bool is_Vornake_USB_Vendor_ID(const char* t10VendorIdent);
bool is_Pruva_USB_Vendor_ID(const char* t10VendorIdent);
bool is_Vornake_SAS_Vendor_ID(const char* t10VendorIdent);

// Rewrites the serial numbers the maker's USB enclosures and SAS drives report (zero padding,
// reversed halves) in place. Null arguments do nothing.
void vornake_Serial_Number_Cleanup(const char* t10VendorIdent, char** unitSerialNumber, size_t unitSNSize);
