/*
 * Lets the CSMI code build and read driver requests as plain byte arrays instead of structs. Most
 * body offsets count from the end of the header, so a reader adds IOCTL_HEADER_LENGTH first, while
 * the SSP and STP pass-through offsets count from the start of the buffer and already include it.
 * Nested blocks add up: the start of a phy entry, then PE_ATTACHED, then an ID_ offset. Many
 * lengths follow from the offsets and entry counts, so a change to one has to be carried through
 * to the others.
 */
#pragma once
// Control codes, signatures and byte offsets of the Linux CSMI request buffers: a 20-byte IOCTL
// header, then the control code's body, little-endian.
#include <cstdint>

namespace csmi
{
constexpr uint32_t IOCTL_HEADER_LENGTH = 20;

// IOCTL header fields.
constexpr uint32_t HDR_CONTROLLER_NUMBER = 0;
constexpr uint32_t HDR_LENGTH = 4;
constexpr uint32_t HDR_RETURN_CODE = 8;
constexpr uint32_t HDR_TIMEOUT = 12;
constexpr uint32_t HDR_DIRECTION = 16;

constexpr uint16_t DIRECTION_READ = 0;
// Pass-through requests use this whenever data goes out to the drive, including transfers in both
// directions.
constexpr uint16_t DIRECTION_WRITE = 1;

constexpr uint32_t DEFAULT_TIMEOUT_SECONDS = 60;

constexpr uint32_t CC_GET_DRIVER_INFO = 0xCC770001;
constexpr uint32_t CC_GET_CNTLR_CONFIG = 0xCC770002;
constexpr uint32_t CC_GET_CNTLR_STATUS = 0xCC770003;
constexpr uint32_t CC_FIRMWARE_DOWNLOAD = 0xCC770004;
constexpr uint32_t CC_GET_RAID_INFO = 0xCC77000A;
constexpr uint32_t CC_GET_RAID_CONFIG = 0xCC77000B;
constexpr uint32_t CC_GET_RAID_FEATURES = 0xCC77000C;
constexpr uint32_t CC_GET_PHY_INFO = 0xCC770014;
constexpr uint32_t CC_SET_PHY_INFO = 0xCC770015;
constexpr uint32_t CC_GET_LINK_ERRORS = 0xCC770016;
constexpr uint32_t CC_SSP_PASSTHRU = 0xCC770018;
constexpr uint32_t CC_STP_PASSTHRU = 0xCC770019;
constexpr uint32_t CC_GET_SATA_SIGNATURE = 0xCC770020;
constexpr uint32_t CC_GET_SCSI_ADDRESS = 0xCC770021;
constexpr uint32_t CC_GET_DEVICE_ADDRESS = 0xCC770022;
constexpr uint32_t CC_GET_CONNECTOR_INFO = 0xCC770024;

constexpr const char* SIGNATURE_ALL = "CSMIALL";
constexpr const char* SIGNATURE_RAID = "CSMIARY";
// Seven characters; the pass-through code copies exactly those, without the terminator.
constexpr const char* SIGNATURE_SAS = "CSMISAS";

// CSMI status codes that the layer tests by value.
constexpr uint32_t STATUS_SUCCESS = 0;
// The STP sender takes this status as a sign to send the command again as SSP.
constexpr uint32_t STATUS_SCSI_EMULATION = 2011;

// Whole request lengths.
constexpr uint32_t DRIVER_INFO_LENGTH = 196;
constexpr uint32_t CNTLR_CONFIG_LENGTH = 200;
constexpr uint32_t CNTLR_STATUS_LENGTH = 56;
constexpr uint32_t RAID_INFO_LENGTH = 120;
constexpr uint32_t RAID_FEATURES_LENGTH = 1208;
// 20 header bytes, the 4-byte count area and 32 entries of 64 bytes: 20 + 4 + 2048 = 2072.
constexpr uint32_t PHY_INFO_LENGTH = 2072;         // what the caller gets
// This is 484 bytes more than the caller's buffer, so the two lengths must not be swapped.
constexpr uint32_t PHY_INFO_REQUEST_LENGTH = 2556; // what the driver is given
constexpr uint32_t SET_PHY_INFO_LENGTH = 28;
constexpr uint32_t LINK_ERRORS_LENGTH = 40;
// 20 for the header, 4 up to SIG_FIS and 20 for the FIS.
constexpr uint32_t SATA_SIGNATURE_LENGTH = 44;
constexpr uint32_t SCSI_ADDRESS_LENGTH = 40;
constexpr uint32_t DEVICE_ADDRESS_LENGTH = 40;
// 20 + 32 entries x 36 bytes = 1172.
constexpr uint32_t CONNECTOR_INFO_LENGTH = 1172;
constexpr uint32_t FIRMWARE_RECORD_END = 64; // the image starts here
// Four bytes more than the offset where the image starts, so the total runs past the image's last
// byte.
constexpr uint32_t FIRMWARE_EXTRA = 68;      // total length minus image length

// Driver info body.
constexpr uint32_t DI_NAME = 0;
// A string buffer for the name needs one byte more, 82, to be sure of a terminator.
constexpr uint32_t DI_NAME_LENGTH = 81;
constexpr uint32_t DI_DESCRIPTION = 81;
constexpr uint32_t DI_MAJOR = 162;
constexpr uint32_t DI_CSMI_MAJOR = 170;
constexpr uint32_t DI_CSMI_MINOR = 172;

// Controller configuration body.
constexpr uint32_t CC_BOARD_ID = 12;
// These CC_ names are offsets in the configuration body, unlike the control codes above that share
// the prefix.
constexpr uint32_t CC_SLOT = 16;
constexpr uint32_t CC_CLASS = 18;
constexpr uint32_t CC_BUS_TYPE = 19;
constexpr uint32_t CC_BUS_ADDRESS = 20;
constexpr uint32_t CC_SERIAL = 52;
// The serial number ends at 52 + 81 = 133 and the next field starts at 134, so one byte between
// them belongs to neither.
constexpr uint32_t CC_SERIAL_LENGTH = 81;
constexpr uint32_t CC_CONTROLLER_REVISION = 134;
constexpr uint32_t CC_BIOS_REVISION = 142;
constexpr uint32_t CC_FLAGS = 152;
constexpr uint32_t CC_REDUNDANT_CONTROLLER_REVISION = 156;
constexpr uint32_t CC_REDUNDANT_BIOS_REVISION = 164;

// RAID info body.
constexpr uint32_t RI_NUMBER_OF_SETS = 0;
constexpr uint32_t RI_MAX_DRIVES_PER_SET = 4;
// With the 20-byte header this gives RAID_INFO_LENGTH, 120.
constexpr uint32_t RI_BODY_LENGTH = 100;

// RAID config body and drive entries.
constexpr uint32_t RC_INDEX = 0;
constexpr uint32_t RC_TYPE = 12;
constexpr uint32_t RC_STATUS = 13;
constexpr uint32_t RC_INFORMATION = 14;
constexpr uint32_t RC_DRIVE_COUNT = 15;
constexpr uint32_t RC_DATA_TYPE = 16;
constexpr uint32_t RC_FAILURE_CODE = 28;
constexpr uint32_t RC_CHANGE_COUNT = 32;
constexpr uint32_t RC_DRIVES = 36;
// The entries start at 20 + 36 = 56 in the buffer, and 56 + 136 = 192, so the formula leaves room
// for one entry more than the drive count.
constexpr uint32_t RC_HEADER_EXTRA = 192; // buffer = 192 + 136 x drives
// Also the distance from one entry to the next, so it must cover the last field, which starts at
// 128.
constexpr uint32_t RD_ENTRY_LENGTH = 136;
constexpr uint32_t RD_MODEL = 0;
constexpr uint32_t RD_MODEL_LENGTH = 40;
constexpr uint32_t RD_FIRMWARE = 40;
constexpr uint32_t RD_FIRMWARE_LENGTH = 8;
constexpr uint32_t RD_SERIAL = 48;
constexpr uint32_t RD_SERIAL_LENGTH = 40;
constexpr uint32_t RD_SAS_ADDRESS = 88;
constexpr uint32_t RD_SAS_LUN = 96;
constexpr uint32_t RD_STATUS = 104;
constexpr uint32_t RD_USAGE = 105;
constexpr uint32_t RD_BLOCK_SIZE = 106;
constexpr uint32_t RD_TYPE = 108;
constexpr uint32_t RD_INDEX = 124;
constexpr uint32_t RD_TOTAL_BLOCKS = 128;
constexpr uint8_t MAX_DRIVE_COUNT = 240; // larger counts are codes (F1h too big, F2h suppressed)

// Phy info body.
constexpr uint32_t PI_NUMBER_OF_PHYS = 0;
constexpr uint32_t PI_ENTRIES = 4;
// The attached identify block starts at 36 and takes the last 28 bytes of the entry, as many as
// the entry's own identify block before PE_PORT.
constexpr uint32_t PI_ENTRY_LENGTH = 64;
constexpr uint32_t PI_MAX_PHYS = 32;
constexpr uint32_t PE_IDENTIFY = 0;
constexpr uint32_t PE_PORT = 28;
constexpr uint32_t PE_NEGOTIATED_RATE = 29;
constexpr uint32_t PE_MIN_RATE = 30;
constexpr uint32_t PE_MAX_RATE = 31;
constexpr uint32_t PE_CHANGE_COUNT = 32;
constexpr uint32_t PE_AUTO_DISCOVER = 33;
constexpr uint32_t PE_FEATURES = 34;
// Describes the device at the other end of the link; a type of DEVICE_TYPE_NONE here marks a slot
// with nothing attached.
constexpr uint32_t PE_ATTACHED = 36;
// Identify block.
constexpr uint32_t ID_DEVICE_TYPE = 0;
constexpr uint32_t ID_RESTRICTED = 1;
constexpr uint32_t ID_INITIATOR_PROTOCOL = 2;
constexpr uint32_t ID_TARGET_PROTOCOL = 3;
constexpr uint32_t ID_RESTRICTED2 = 4;
constexpr uint32_t ID_SAS_ADDRESS = 12;
constexpr uint32_t ID_PHY = 20;
constexpr uint32_t ID_SIGNAL_CLASS = 21;
constexpr uint8_t DEVICE_TYPE_NONE = 0x00;
constexpr uint8_t DEVICE_TYPE_END_DEVICE = 0x10;

// Small bodies.
constexpr uint32_t SIG_PHY = 0;
constexpr uint32_t SIG_FIS = 4;
constexpr uint32_t SA_SAS_ADDRESS = 0;
constexpr uint32_t SA_SAS_LUN = 8;
constexpr uint32_t SA_HOST_INDEX = 16;
constexpr uint32_t SA_PATH_ID = 17;
constexpr uint32_t SA_TARGET_ID = 18;
constexpr uint32_t SA_LUN = 19;
constexpr uint32_t DA_HOST_INDEX = 0;
// The address starts at 4 here but at 0 in the SCSI address body, so the DA_ and SA_ offsets can't
// stand in for each other.
constexpr uint32_t DA_SAS_ADDRESS = 4;
constexpr uint32_t DA_SAS_LUN = 12;
constexpr uint32_t CI_ENTRY_LENGTH = 36;
constexpr uint32_t CI_MAX_ENTRIES = 32;

// SSP pass-through request (offsets from the start of the buffer).
constexpr uint32_t SSP_EXTRA = 364;
constexpr uint32_t SSP_PHY = 20;
constexpr uint32_t SSP_PORT = 21;
constexpr uint32_t SSP_RATE = 22;
constexpr uint32_t SSP_ADDRESS = 24;
constexpr uint32_t SSP_LUN = 32;
constexpr uint32_t SSP_CDB_LENGTH = 40;
constexpr uint32_t SSP_ADDITIONAL_CDB_LENGTH = 41;
constexpr uint32_t SSP_CDB = 44;
constexpr uint32_t SSP_FLAGS = 60;
constexpr uint32_t SSP_ADDITIONAL_CDB = 64;
constexpr uint32_t SSP_DATA_LENGTH = 88;
constexpr uint32_t SSP_DATA_PRESENT = 96;
constexpr uint32_t SSP_RESPONSE_LENGTH = 98;
constexpr uint32_t SSP_RESPONSE = 100;
// The response field runs from 100 to 356, where the transferred byte count follows, so a longer
// copy would run into that count and the data.
constexpr uint32_t SSP_RESPONSE_SIZE = 256;
constexpr uint32_t SSP_BYTES_TRANSFERRED = 356;
// Data starts 4 bytes before SSP_EXTRA, so a request of data length + 364 holds all of it.
constexpr uint32_t SSP_DATA = 360;
constexpr uint8_t SSP_CDB_FIELD = 16;
// 16 bytes in the CDB field plus 24 in the additional field, which runs from 64 up to the data
// length at 88.
constexpr uint8_t SSP_MAX_CDB = 40;
constexpr uint8_t SSP_DATA_PRESENT_DATA = 0x01;
constexpr uint8_t SSP_DATA_PRESENT_RESPONSE = 0x02;
constexpr uint8_t SSP_FLAG_READ = 1;
constexpr uint8_t SSP_FLAG_WRITE = 2;
// Equal to read and write together, so a mask test for either one finds it.
constexpr uint8_t SSP_FLAG_BOTH = 3;
constexpr uint8_t SSP_FLAG_UNSPECIFIED = 4;

// STP pass-through request.
constexpr uint32_t STP_EXTRA = 160;
constexpr uint32_t STP_PHY = 20;
constexpr uint32_t STP_PORT = 21;
constexpr uint32_t STP_RATE = 22;
constexpr uint32_t STP_ADDRESS = 24;
constexpr uint32_t STP_COMMAND_FIS = 36;
constexpr uint32_t STP_FLAGS = 56;
constexpr uint32_t STP_DATA_LENGTH = 60;
constexpr uint32_t STP_STATUS_FIS = 68;
constexpr uint32_t STP_SCR = 88;
constexpr uint32_t STP_BYTES_TRANSFERRED = 152;
// As with SSP, this is 4 bytes less than the extra length added to the data.
constexpr uint32_t STP_DATA = 156;
// The registers fill the space from 88 up to the byte count at 152.
constexpr uint32_t STP_SCR_LENGTH = 64;
constexpr uint32_t STP_FLAG_READ = 0x01;
constexpr uint32_t STP_FLAG_WRITE = 0x02;
constexpr uint32_t STP_FLAG_UNSPECIFIED = 0x04;
// The values up to 0x04 give the direction and those from here on the protocol; a command joins
// one of each, so PIO data-in is 0x11.
constexpr uint32_t STP_FLAG_PIO = 0x10;
constexpr uint32_t STP_FLAG_DMA = 0x20;
constexpr uint32_t STP_FLAG_PACKET = 0x40;
constexpr uint32_t STP_FLAG_DMA_QUEUED = 0x80;
constexpr uint32_t STP_FLAG_EXECUTE_DIAG = 0x100;

constexpr uint32_t FIS_LENGTH = 20;

// The ATA Status Return sense data the STP sender writes: its length and the status byte.
constexpr uint32_t SAT_SENSE_LENGTH = 22;
// The last byte of the sense data, so a buffer shorter than 22 bytes would lose the status.
constexpr uint32_t SAT_SENSE_STATUS = 21;
constexpr uint8_t ATA_STATUS_ERROR_BIT = 0x01;
} // namespace csmi
