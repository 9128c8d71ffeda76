#pragma once
// What the Orvik vendor SCT sources share: the family test, the maker's SCT action codes and the
// fields of the SCT status and of its data blocks, and the send and read of one vendor command.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "health/health_helpers.h"
#include "return_codes.h"

namespace vendor
{
using health::commandBuffer;
using health::le16;
using health::verbose;

constexpr uint32_t SCT_BLOCK_BYTES = 512;

// The maker's SCT action and function codes.
constexpr uint16_t ORVIK_SCT_PANIC_LOG = 0xC220;
constexpr uint16_t ORVIK_PANIC_FUNCTION_COUNT = 0x0000;
constexpr uint16_t ORVIK_PANIC_FUNCTION_DUMP = 0x0001;
constexpr uint16_t ORVIK_SCT_DIAG_INFO = 0xC000;
constexpr uint16_t ORVIK_SCT_DIAG_IDENTIFY = 0xC202;
constexpr uint16_t ORVIK_DIAG_FUNCTION = 0x0000;

// Key page: the parameter byte of the panic-log dump (the log's index).
constexpr size_t SCT_KEY_ACTION = 0;
constexpr size_t SCT_KEY_FUNCTION = 2;
constexpr size_t SCT_KEY_PANIC_INDEX = 4;

// Panic-log data blocks.
constexpr size_t PANIC_BLOCK_FLAG = 4; // count block: count valid; dump block: last block
constexpr size_t PANIC_BLOCK_COUNT = 8;
constexpr size_t PANIC_BLOCK_DATA = 8;

// Diagnostic identify page: the physical capacity in 512-byte sectors (u64).
constexpr size_t DIAG_IDENTIFY_PHYSICAL_SECTORS = 464;

// SCT status (log E0h).
constexpr size_t SCT_STATUS_DEVICE_STATE = 10;
constexpr size_t SCT_STATUS_EXTENDED = 14;
constexpr size_t SCT_STATUS_ACTION = 16;
constexpr size_t SCT_STATUS_FUNCTION = 18;
constexpr uint16_t SCT_EXTENDED_OK = 0x0000;
constexpr uint16_t SCT_EXTENDED_RUNNING = 0xFFFF;

// Status poll limits the commands use.
constexpr uint32_t ORVIK_DIAG_POLLS = 1;
constexpr uint32_t ORVIK_DUMP_START_POLLS = 20;
constexpr uint32_t ORVIK_DUMP_BLOCK_POLLS = 2;

// An ATA drive of the maker's Orvik family (code 80000h).
bool is_Orvik_Drive(const tDevice* device);

// Writes the key page of a vendor action: zeroed, with the codes and the one parameter byte.
eReturnValues send_Orvik_Sct_Command(tDevice* device, uint16_t action, uint16_t function, uint8_t parameter = 0);
// One 512-byte block of SCT data (log E1h) into `block`, zeroed first.
eReturnValues read_Orvik_Sct_Block(tDevice* device, const commandBuffer& block);
// Command, status poll, one block copied to `page` (512 bytes): the diagnostic pages.
eReturnValues get_Orvik_Sct_Page(tDevice* device, uint16_t action, uint8_t* page);
} // namespace vendor
