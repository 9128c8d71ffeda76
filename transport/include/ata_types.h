#pragma once
// The one record that describes an ATA command, whatever carries it to the drive (SAT
// pass-through, a legacy USB bridge CDB or the CSMI CDB), with its register sets.
#include <cstdint>

#include "scsi_io_context.h" // eDataDirection

// Which registers count; on the SAT transport also the CDB size. 0 is not a valid kind.
enum eAtaCommandKind : int32_t
{
    ATA_CMD_28BIT = 1,
    ATA_CMD_48BIT = 2,    // extended registers valid
    ATA_CMD_COMPLETE = 3, // extended registers, icc and AUX valid; needs the 32-byte SAT CDB
};

enum eAtaProtocolKind : uint32_t
{
    ATA_PROTOCOL_PIO = 1,
    ATA_PROTOCOL_DMA = 2,
    ATA_PROTOCOL_NO_DATA = 3,
    ATA_PROTOCOL_DEVICE_RESET = 4,
    ATA_PROTOCOL_DEVICE_DIAGNOSTIC = 5,
    ATA_PROTOCOL_DMA_QUEUED = 6,
    ATA_PROTOCOL_PACKET = 7,
    ATA_PROTOCOL_PACKET_DMA = 8,
    ATA_PROTOCOL_FPDMA = 9,
    ATA_PROTOCOL_SOFT_RESET = 10,
    ATA_PROTOCOL_HARD_RESET = 11,
    ATA_PROTOCOL_RETURN_RESPONSE_INFO = 12, // the SAT transport's own request for the result registers
    ATA_PROTOCOL_UDMA = 13,
};

// Unit in which the transfer length is counted.
enum eAtaTransferUnit : int32_t
{
    ATA_XFER_512_BYTE_BLOCKS = 0,
    ATA_XFER_LOGICAL_SECTORS = 1, // blocks of the device's logical sector size
    ATA_XFER_BYTES = 2,
    ATA_XFER_NONE = 3,
};

// Which register carries the transfer length.
enum eAtaLengthLocation : int32_t
{
    ATA_LENGTH_NONE = 0,
    ATA_LENGTH_IN_FEATURE = 1, // queued commands
    ATA_LENGTH_IN_COUNT = 2,
    ATA_LENGTH_IN_TPSIU = 3, // only the transport's own transfer length carries it
};

// Registers to send. In a 28-bit command the extended registers, icc and AUX carry nothing and
// LBA bits 27:24 travel in the low nibble of deviceHead.
struct ataTaskFileRegisters
{
    uint8_t command;
    uint8_t feature;    // feature 7:0
    uint8_t lbaLow;     // LBA 7:0
    uint8_t lbaMid;     // LBA 15:8
    uint8_t lbaHigh;    // LBA 23:16
    uint8_t deviceHead; // device register
    uint8_t lbaLowExt;  // LBA 31:24
    uint8_t lbaMidExt;  // LBA 39:32
    uint8_t lbaHighExt; // LBA 47:40
    uint8_t featureExt; // feature 15:8
    uint8_t count;      // count 7:0
    uint8_t countExt;   // count 15:8
    uint8_t icc;        // isochronous command completion
    uint8_t reserved;
    uint8_t aux1; // AUX 7:0
    uint8_t aux2; // AUX 15:8
    uint8_t aux3; // AUX 23:16
    uint8_t aux4; // AUX 31:24
};
static_assert(sizeof(ataTaskFileRegisters) == 18, "task file is 18 bytes");

// Registers the drive returned, in the order of the SAT ATA Status Return sense descriptor
// (bytes 3 to 13), so the block can be copied straight from it.
struct ataReturnedRegisters
{
    uint8_t error;
    uint8_t countExt;
    uint8_t count;
    uint8_t lbaLowExt;
    uint8_t lbaLow;
    uint8_t lbaMidExt;
    uint8_t lbaMid;
    uint8_t lbaHighExt;
    uint8_t lbaHigh;
    uint8_t device;
    uint8_t status;
    uint8_t reserved[5];
};
static_assert(sizeof(ataReturnedRegisters) == 16, "returned registers are 16 bytes");

// Built on the caller's stack and zeroed whole before each command; owns nothing.
struct ataCommandRecord
{
    eAtaCommandKind commandKind;
    eDataDirection direction; // XFER_NO_DATA, XFER_DATA_IN or XFER_DATA_OUT
    eAtaProtocolKind protocol;
    ataTaskFileRegisters taskFile;
    ataReturnedRegisters returnedRegisters; // written by the transport
    uint8_t* dataBuffer;                    // null for non-data commands
    uint32_t dataSize;
    uint8_t* senseBuffer; // null lets the transport use a temporary one
    uint8_t senseSize;
    uint32_t timeoutSeconds; // 0 = the transport's default
    eAtaTransferUnit transferUnit;
    eAtaLengthLocation lengthLocation;
    uint8_t multipleCount; // log2 of sectors per DRQ block (READ/WRITE MULTIPLE only)
    bool forceCheckCondition;
    uint8_t forcedCdbSize; // 0 = chosen from commandKind; 12, 16 or 32 force that size
    bool firstSegment;     // first segment of a segmented microcode download
    bool lastSegment;      // last segment of a segmented microcode download
    bool sensitive;        // the data may carry a password or key: no transport prints it
};
