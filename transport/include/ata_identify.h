#pragma once
// Identification of an ATA or ATAPI device: IDENTIFY (PACKET) DEVICE fills the drive part of the
// device record (strings, capacity, sector sizes, WWN, the capability flags every later ATA
// command is built from), then, with general-purpose logging, the log directory, the IDENTIFY
// DEVICE data log (30h) and the device statistics log (04h) fill ataLogFlags. Also the small
// identify-word tests the rest of the library uses.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// SUCCESS when IDENTIFY DEVICE or IDENTIFY PACKET DEVICE returned non-zero data (retried once
// with 16-byte CDBs on SAT), FAILURE otherwise. Behind a USB, SCSI or IEEE 1394 bridge the drive's
// strings, sizes and capacity go to bridgeChildInfo. The scan flags' PIO/DMA/UDMA forcing is
// applied whether or not identification succeeded. BAD_PARAMETER for a null device.
eReturnValues fill_In_ATA_Drive_Info(tDevice* device);

// Reads the log directory and, when listed, logs 30h and 04h into ataLogFlags (and zonedType).
// Failed reads leave their flags clear. fill_In_ATA_Drive_Info calls it for GPL drives.
void fill_ATA_Log_Flags(tDevice* device);

// Model (41 bytes), serial number (21) and firmware revision (9) from 512 bytes of IDENTIFY data:
// byte-swapped, non-printable bytes blanked, trimmed at both ends. A null out pointer is skipped;
// a destination whose first identify word is 0 keeps its content. Nothing for null identify data.
void fill_ATA_Strings_From_Identify_Data(const uint8_t* identifyData, char modelNumber[MODEL_NUM_SIZE + 1],
                                         char serialNumber[SERIAL_NUM_SIZE + 1],
                                         char firmwareRevision[FW_REV_SIZE + 1]);

// An identify word is valid when it is neither 0000h nor FFFFh; valid (01b) adds bits 15:14 = 01b;
// valid (SATA) adds bit 0 = 0.
bool is_ATA_Identify_Word_Valid(uint16_t word);
bool is_ATA_Identify_Word_Valid_With_Bits_14_And_15(uint16_t word);
bool is_ATA_Identify_Word_Valid_SATA(uint16_t word);

// Word `word` (0-255) of the IDENTIFY data kept in the device record; the words are little-endian.
uint16_t get_ATA_Identify_Word(const tDevice* device, size_t word);

// False for a null pointer or all-zero bytes.
bool is_Buffer_Non_Zero(const uint8_t* buffer, uint32_t length);

// The last sense data of the device says ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE.
bool is_SAT_Invalid_Operation_Code(const tDevice* device);

// Swaps the two bytes of each of the 256 words, in place. Nothing for a null pointer.
void byte_Swap_ID_Data_Buffer(uint16_t* identifyWords);

// Word 119 bit 7 / word 120 bit 7 of 512 bytes of IDENTIFY data; false for null data.
bool ata_Is_Extended_Power_Conditions_Feature_Supported(const uint8_t* identifyData);
bool ata_Is_One_Extended_Power_Conditions_Feature_Supported(const uint8_t* identifyData);
