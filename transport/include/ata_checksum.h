#pragma once
// The ATA data-structure checksum: the last byte of a 512-byte block (IDENTIFY data, several
// logs, device configuration overlay data) makes the whole block sum to 0 modulo 256.
#include <cstdint>

#include "return_codes.h"

// A block that carries the checksum marks it with A5h in byte 510.
constexpr uint8_t ATA_CHECKSUM_SIGNATURE = 0xA5;
constexpr uint32_t ATA_CHECKSUM_SIGNATURE_OFFSET = 510;

// Sum of bytes 0 to 510 of one 512-byte block as unsigned values; 6 (BAD_PARAMETER's value) for
// a null pointer.
uint32_t calculate_ATA_Checksum(const uint8_t* ptrData);

// True when every complete 512-byte block of the length sums to 0 modulo 256. False for null
// pointers, for a length without a complete block, and at the first block that does not sum to
// 0, whose index is stored in *firstInvalidBlock. Bytes past the last complete block are ignored.
bool is_Checksum_Valid(const uint8_t* ptrData, uint32_t dataSize, uint32_t* firstInvalidBlock);

// Writes byte 511 of every complete 512-byte block so that the block sums to 0.
// BAD_PARAMETER for a null pointer, else SUCCESS (a length without a complete block changes nothing).
eReturnValues set_ATA_Checksum_Into_Data_Buffer(uint8_t* ptrData, uint32_t dataSize);
