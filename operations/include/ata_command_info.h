/*
 * Renders the raw registers of a logged ATA command as readable text. get_Command_Info works from
 * the registers alone, while the narrower decoders are also handed the command's name, so their
 * caller must already have settled what the opcode means. Most of them share one parameter list,
 * whether or not a command uses every register in it. The text goes into a buffer the caller owns
 * and nothing is returned, so a decoder has no status with which to report an odd command.
 */
#pragma once
// The ATA command decoder: the task-file registers of one command, as an error-log entry keeps
// them, turned into one line of text ("Read DMA Ext - LBA: 2048 Count: 8"). `features` and
// `count` carry their 48-bit extension in bits 15:8; `lba` carries LBA low, mid, high in bits
// 23:0 and the 48-bit bytes above. Every decoder writes at most 4095 characters and a NUL.
#include <cstddef>
#include <cstdint>

constexpr size_t ATA_COMMAND_INFO_MAX_LENGTH = 4096;
// As a parameter this array type decays to `char*`: the compiler does not check the caller's
// buffer size, and `sizeof(info)` inside a decoder gives the size of a pointer. Bound writes with
// ATA_COMMAND_INFO_MAX_LENGTH.
typedef char commandInfo[ATA_COMMAND_INFO_MAX_LENGTH];

// LBA low 00h, mid 08h, high 00h arrive as `lba` 000800h, which is 2048. A 28-bit command keeps
// LBA bits 27:24 in the low four bits of `device`, so there `lba` alone is incomplete: with
// `device` E1h the same value means 01000800h.
void get_Command_Info(uint8_t commandOpCode, uint16_t features, uint16_t count, uint64_t lba, uint8_t device,
                      commandInfo info);

// Per-command decoders: `commandName` starts the text.
void get_Read_Write_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                 uint64_t lba, uint8_t device, commandInfo info);
// ATA splits the block count of a microcode download: the low byte is in `count`, the high byte in
// LBA low. LBA low 01h with count 00h is 256 blocks.
void get_Download_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                               uint64_t lba, uint8_t device, commandInfo info);
void get_Trusted_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                              uint64_t lba, uint8_t device, commandInfo info);
void get_Sanitize_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                               uint64_t lba, uint8_t device, commandInfo info);
void get_DCO_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                          uint64_t lba, uint8_t device, commandInfo info);
void get_Set_Max_Address_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                      uint64_t lba, uint8_t device, commandInfo info);
void get_AMAC_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                           uint64_t lba, uint8_t device, commandInfo info);
void get_Zeros_Ext_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                uint64_t lba, uint8_t device, commandInfo info);
// For these commands `count` is a standby timer code, not a number of sectors: 120 stands for 120
// times 5 seconds, or 10 minutes.
void get_Idle_Or_Standby_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                      uint64_t lba, uint8_t device, commandInfo info);
void get_NV_Cache_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                               uint64_t lba, uint8_t device, commandInfo info);

// Log, SMART, SET FEATURES, zoned and queued commands; the queued forms hand their inner command
// to the decoder of that command under a longer name.
void get_GPL_Log_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                              uint64_t lba, uint8_t device, commandInfo info);
void get_SMART_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                            uint64_t lba, uint8_t device, commandInfo info);
// `smartSignature` comes in as finished text. SMART commands carry their signature in `lba` bits
// 23:8, which leaves only bits 7:0 to choose the test.
void get_SMART_Offline_Immediate_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                      uint64_t lba, uint8_t device, commandInfo info, const char* smartSignature);
void get_SMART_Log_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count, uint64_t lba,
                        uint8_t device, commandInfo info, const char* smartSignature);
void get_Set_Features_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                   uint64_t lba, uint8_t device, commandInfo info);
// ATA uses separate SET FEATURES subcommands to enable and to disable a SATA feature and puts the
// feature's number in the count register, hence a flag and `featureType` instead of the raw
// registers.
void get_SATA_Feature_Control_Command_Info(const char* commandName, bool enable, uint8_t featureType, uint64_t lba,
                                           commandInfo info);
void get_ZAC_Management_In_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features,
                                        uint16_t count, uint64_t lba, uint8_t device, commandInfo info);
void get_ZAC_Management_Out_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features,
                                         uint16_t count, uint64_t lba, uint8_t device, commandInfo info);
void get_NCQ_Non_Data_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                   uint64_t lba, uint8_t device, commandInfo info);
// Queued data commands swap register roles: `features` holds the transfer length, and `count` bits
// 7:3 the queue tag, so a low count byte of 28h is tag 5.
void get_Send_FPDMA_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                 uint64_t lba, uint8_t device, commandInfo info);
void get_Receive_FPDMA_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                    uint64_t lba, uint8_t device, commandInfo info);

// These predicates see the opcode alone, so they cannot tell apart commands that share an opcode
// and differ only in `features`.
bool is_Read_Write_Command(uint8_t commandOpCode);
bool is_Ext_Read_Write_Command(uint8_t commandOpCode);
bool is_Stream_Command(uint8_t commandOpCode);
bool is_Possible_Recalibrate_Command(uint8_t commandOpCode);
bool is_Recalibrate_Command(uint8_t commandOpCode);

// "%uD:%uH:%uM:%uS:%luMS" into `timeString` (at least 30 bytes).
void convert_Milliseconds_To_Time_String(uint64_t milliseconds, char* timeString);
