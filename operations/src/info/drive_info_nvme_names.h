/*
 * Gives the NVMe reads the positions, masks and buffer sizes they need to take fields straight out
 * of raw byte buffers, without overlaying a struct. Offsets count from the start of the structure
 * or log page, and in the controller group a mask follows the offset of the one byte it is tested
 * against. The width of a numeric field is not recorded here but passed to get_Le at the call, so
 * changing an offset means checking its readers as well.
 */
#pragma once
// Byte offsets and bits of the NVMe data structures the NVMe drive information reads (NVMe base
// 2.0: Identify Controller, Identify Namespace, SMART / Health Information and Device Self-test
// logs), and the features and logs it asks for.
#include <cstddef>
#include <cstdint>

namespace nvme_info
{
// Both Identify parsers reject any other length, so every Identify offset below must stay under
// this value. The controller field reaching furthest ends at 768 + 256 = 1024.
constexpr uint32_t DATA_BYTES = 4096;

// Identify Controller.
constexpr size_t CTRL_VID = 0;
constexpr size_t CTRL_SSVID = 2;
constexpr size_t CTRL_SN = 4;
// Text fields have a fixed length and no terminator, so each needs its length here. They lie back
// to back: 4 + 20 = 24 is where the model number starts, and 24 + 40 = 64 the firmware revision.
constexpr size_t CTRL_SN_LENGTH = 20;
constexpr size_t CTRL_MN = 24;
constexpr size_t CTRL_MN_LENGTH = 40;
constexpr size_t CTRL_FR = 64;
constexpr size_t CTRL_FR_LENGTH = 8;
constexpr size_t CTRL_IEEE = 73;
constexpr size_t CTRL_CNTLID = 78;
constexpr size_t CTRL_VER = 80;
constexpr size_t CTRL_CTRATT = 96;
constexpr uint8_t CTRATT_HOST_ID_128 = 0x01;
constexpr size_t CTRL_FGUID = 112;
constexpr size_t CTRL_OACS = 256;
constexpr uint8_t OACS_SECURITY = 0x01;
constexpr uint8_t OACS_FORMAT = 0x02;
constexpr uint8_t OACS_FIRMWARE = 0x04;
constexpr uint8_t OACS_NAMESPACE_MANAGEMENT = 0x08;
constexpr uint8_t OACS_SELF_TEST = 0x10;
constexpr uint8_t OACS_VIRTUALIZATION = 0x80;
// Second byte of the field at CTRL_OACS, so bit 8 of the whole field is mask 0x01 here.
constexpr size_t CTRL_OACS_HIGH = 257;
constexpr uint8_t OACS_HIGH_DOORBELL_BUFFER = 0x01;
constexpr size_t CTRL_FRMW = 260;
constexpr size_t CTRL_NPSS = 263;
constexpr size_t CTRL_WCTEMP = 266;
constexpr size_t CTRL_CCTEMP = 268;
constexpr size_t CTRL_TNVMCAP = 280;
constexpr size_t CTRL_UNVMCAP = 296;
constexpr size_t CTRL_EDSTT = 316;
constexpr size_t CTRL_SANICAP = 328;
constexpr uint8_t SANICAP_CRYPTO_ERASE = 0x01;
constexpr size_t CTRL_NN = 516;
constexpr size_t CTRL_ONCS = 520;
constexpr uint8_t ONCS_WRITE_UNCORRECTABLE = 0x02;
constexpr uint8_t ONCS_DATASET_MANAGEMENT = 0x04;
constexpr uint8_t ONCS_WRITE_ZEROES = 0x08;
constexpr uint8_t ONCS_RESERVATIONS = 0x20;
constexpr size_t CTRL_VWC = 525;
constexpr uint8_t VWC_PRESENT = 0x01;
constexpr size_t CTRL_SUBNQN = 768;
constexpr size_t CTRL_SUBNQN_LENGTH = 256;

// Identify Namespace.
constexpr size_t NS_NSZE = 0;
constexpr size_t NS_NCAP = 8;
constexpr size_t NS_NUSE = 16;
constexpr size_t NS_NLBAF = 25;
constexpr size_t NS_FLBAS = 26;
constexpr size_t NS_DPC = 28;
constexpr size_t NS_DPS = 29;
constexpr size_t NS_NMIC = 30;
constexpr size_t NS_NVMCAP = 48;
constexpr size_t NS_NGUID = 104;
constexpr size_t NS_EUI64 = 120;
// Start of a table with 4 bytes per format: index 5 is at 128 + 4 * 5 = 148.
constexpr size_t NS_LBAF = 128;
constexpr uint8_t NS_FORMATS_WITHOUT_HIGH_INDEX = 16;

// Features.
constexpr uint8_t FEATURE_VOLATILE_WRITE_CACHE = 0x06;
constexpr uint8_t FEATURE_HOST_IDENTIFIER = 0x81;
constexpr uint32_t HOST_IDENTIFIER_BYTES = 16;

// Logs.
constexpr uint8_t LOG_HEALTH = 0x02;
constexpr uint32_t LOG_HEALTH_BYTES = 512;
constexpr uint8_t LOG_SELF_TEST = 0x06;
constexpr uint32_t LOG_SELF_TEST_BYTES = 564; // header and 20 results of 28 bytes
// The results follow a 4-byte header with the newest first, so only this entry has to be read.
constexpr size_t SELF_TEST_NEWEST = 4;
// Compared with the low four bits of a result's first byte, after the test code is masked off.
constexpr uint8_t SELF_TEST_UNUSED = 0x0F;
// Tested in byte 2 of a result entry, not in the log header.
constexpr uint8_t SELF_TEST_LBA_VALID = 0x02;
constexpr size_t HEALTH_CRITICAL_WARNING = 0;
constexpr uint8_t CRITICAL_WARNING_READ_ONLY = 0x08;
constexpr size_t HEALTH_TEMPERATURE = 1;
constexpr size_t HEALTH_SPARE = 3;
constexpr size_t HEALTH_SPARE_THRESHOLD = 4;
constexpr size_t HEALTH_PERCENT_USED = 5;
// The counters are 16 bytes wide, so this one ends where the next begins, at 48.
constexpr size_t HEALTH_UNITS_READ = 32;
constexpr size_t HEALTH_UNITS_WRITTEN = 48;
constexpr size_t HEALTH_POWER_ON_HOURS = 128;

// Security Receive of the supported protocol list.
constexpr uint32_t SECURITY_LIST_BYTES = 512;
} // namespace nvme_info
