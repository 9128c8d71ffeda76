#pragma once
// Verbose dumps of an ATA command record before it is sent and of the registers the drive
// returned, and the two command-class tests the result dump names bits by. The senders call the
// dumps at verbosity 3 and above; the dumps never fail and print nothing for a null record.
#include "ata_types.h"
#include "common_public.h"

// "Sending SAT ATA Pass-Through Command:", the protocol, the data direction and the task file
// registers (ext registers for 48-bit and complete commands, ICC and AUX for complete ones).
void print_Verbose_ATA_Command_Information(const ataCommandRecord* ataCommandOptions);

// The returned registers with a line per set error bit (only when ERR is set) and per set status
// bit, named by what the bit means for this command on this device. A null device is read as a
// parallel, fixed-media drive without DMA or sense-data reporting.
void print_Verbose_ATA_Command_Result_Information(const ataCommandRecord* ataCommandOptions, const tDevice* device);

// Commands that read, write or verify user data by address (sector, multiple, DMA, verify,
// queued and legacy forms, and WRITE SAME as PIO data-out). False for a null record.
bool is_User_Data_Access_Command(const ataCommandRecord* ataCommandOptions);

// READ/WRITE STREAM (EXT, DMA) and CONFIGURE STREAM. False for a null record.
bool is_Streaming_Command(const ataCommandRecord* ataCommandOptions);
