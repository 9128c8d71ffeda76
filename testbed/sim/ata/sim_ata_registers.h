#pragma once
// ATA task-file registers as a simulated ATA device receives and returns them (ACS-4), and the
// ATA PASS-THROUGH CDBs of SAT-4 decoded into them: (12) A1h, (16) 85h and (32) 7Fh/1FF0h.
// The decoder is the sim's own reading of the standard, for assertions on what the host sent:
//
//   for (const SimAtaLogEntry& entry : sim_Ata_Log(sim->log(), "/dev/sg0"))
//       EXPECT_EQ(entry.ata.taskFile.command, 0xEC) << entry.text();
#include "sim_command_log.h"

#include <cstdint>
#include <string>
#include <vector>

// The PROTOCOL field of an ATA PASS-THROUGH CDB.
namespace SimSatProtocol
{
constexpr uint8_t HARD_RESET = 0;
constexpr uint8_t SRST = 1;
constexpr uint8_t NON_DATA = 3;
constexpr uint8_t PIO_DATA_IN = 4;
constexpr uint8_t PIO_DATA_OUT = 5;
constexpr uint8_t DMA = 6;
constexpr uint8_t DMA_QUEUED = 7;
constexpr uint8_t DEVICE_DIAGNOSTIC = 8;
constexpr uint8_t DEVICE_RESET = 9;
constexpr uint8_t UDMA_DATA_IN = 10;
constexpr uint8_t UDMA_DATA_OUT = 11;
constexpr uint8_t FPDMA = 12;
constexpr uint8_t RETURN_RESPONSE_INFO = 15;
} // namespace SimSatProtocol

// "PIO data-in", "UDMA data-out", ...; "reserved" for values SAT does not define.
const char* sim_Sat_Protocol_Name(uint8_t protocol);

// ATA status and error register bits.
namespace SimAtaStatus
{
constexpr uint8_t ERR = 0x01;        // ERROR (CHECK in some commands)
constexpr uint8_t SENSE_DATA = 0x02; // SENSE DATA AVAILABLE
constexpr uint8_t DRQ = 0x08;
constexpr uint8_t DSC = 0x10; // obsolete "seek complete", still set by most drives
constexpr uint8_t DF = 0x20;  // DEVICE FAULT
constexpr uint8_t DRDY = 0x40;
constexpr uint8_t BSY = 0x80;
constexpr uint8_t GOOD = 0x50;  // DRDY | DSC
constexpr uint8_t ERROR = 0x51; // DRDY | DSC | ERR
} // namespace SimAtaStatus

namespace SimAtaError
{
constexpr uint8_t NM = 0x02; // no media
constexpr uint8_t ABRT = 0x04;
constexpr uint8_t MCR = 0x08;  // media change request
constexpr uint8_t IDNF = 0x10; // ID not found (address out of range)
constexpr uint8_t MC = 0x20;   // media changed
constexpr uint8_t UNC = 0x40;  // uncorrectable data
constexpr uint8_t ICRC = 0x80; // interface CRC
} // namespace SimAtaError

// The registers the host loads. `lba` holds the six LBA registers (bits 47:0); in a 28-bit
// command LBA bits 27:24 travel in device bits 3:0 instead (see lba28()).
struct SimAtaTaskFile
{
    uint8_t command = 0;
    uint16_t feature = 0; // bits 15:8: the FEATURE (15:8) register ("feature ext")
    uint16_t count = 0;   // bits 15:8: COUNT (15:8)
    uint64_t lba = 0;
    uint8_t device = 0;
    uint8_t icc = 0;  // 32-byte CDB only
    uint32_t aux = 0; // 32-byte CDB only

    uint8_t lba_Low() const { return static_cast<uint8_t>(lba); }
    uint8_t lba_Mid() const { return static_cast<uint8_t>(lba >> 8); }
    uint8_t lba_High() const { return static_cast<uint8_t>(lba >> 16); }
    uint8_t lba_Low_Ext() const { return static_cast<uint8_t>(lba >> 24); }
    uint8_t lba_Mid_Ext() const { return static_cast<uint8_t>(lba >> 32); }
    uint8_t lba_High_Ext() const { return static_cast<uint8_t>(lba >> 40); }
    // The 28-bit address: device bits 3:0 above LBA bits 23:0.
    uint64_t lba28() const { return (static_cast<uint64_t>(device & 0x0F) << 24) | (lba & 0xFFFFFF); }
    // "cmd ECh feat 0000h count 0001h lba 000000000000h dev A0h"
    std::string text() const;
};

// The registers the device returns (ACS-4 normal and error outputs).
struct SimAtaOutputs
{
    uint8_t status = SimAtaStatus::GOOD;
    uint8_t error = 0;
    uint16_t count = 0;
    uint64_t lba = 0;
    uint8_t device = 0;

    bool failed() const { return (status & (SimAtaStatus::ERR | SimAtaStatus::DF)) != 0; }
    std::string text() const;
};

// One ATA PASS-THROUGH CDB, field by field.
struct SimAtaPassThrough
{
    bool valid = false;        // A1h, 85h or 7Fh with service action 1FF0h, of the right length
    unsigned cdbSize = 0;      // 12, 16 or 32
    uint8_t multipleCount = 0; // protocol byte bits 7:5
    uint8_t protocol = 0;      // SimSatProtocol
    bool extend = false;       // EXTEND (always false in the 12-byte CDB)
    uint8_t offline = 0;       // OFF_LINE (bits 7:6 of the transfer byte)
    bool ckCond = false;
    bool tType = false;   // with BYT_BLOK: 0 = 512-byte blocks, 1 = logical sectors
    bool tDir = false;    // true: from the device
    bool bytBlok = false; // true: length in blocks, false: in bytes
    uint8_t tLength = 0;  // 0 none, 1 FEATURE, 2 COUNT, 3 in the TPSIU (the host's length)
    uint8_t control = 0;
    // What reaches the device: without EXTEND the 16- and 32-byte forms carry only the 28-bit
    // registers, so the ext bytes are left 0 here (extBytesIgnored tells whether any was set).
    SimAtaTaskFile taskFile;
    bool extBytesIgnored = false;

    bool is_Data_In_Protocol() const;  // PIO data-in or UDMA data-in
    bool is_Data_Out_Protocol() const; // PIO data-out or UDMA data-out
    bool is_Dma_Protocol() const;      // DMA, UDMA in/out, DMA queued, FPDMA
    // The transfer length the CDB asks for, in bytes: T_LENGTH with BYT_BLOK and T_TYPE; the
    // host's own length for T_LENGTH 3; 0 for T_LENGTH 0. A count or feature of 0 is 0.
    uint32_t transfer_Bytes(uint32_t logicalSectorBytes, uint32_t hostBytes) const;
    // "ATA PASS-THROUGH (16) PIO data-in T_LENGTH 2 BYT_BLOK T_DIR CK_COND: cmd ECh ..."
    std::string text() const;
};

SimAtaPassThrough sim_Decode_Ata_Pass_Through(const std::vector<uint8_t>& cdb);

// The SG_IO records of a command log that carried an ATA PASS-THROUGH CDB, decoded. The SCSI
// record keeps the host's direction, length (dxferLen), time-out, data-out bytes and the sense;
// sim_Ata_Returned() reads the returned registers back from that sense.
struct SimAtaLogEntry
{
    SimCommandRecord scsi;
    SimAtaPassThrough ata;
    std::string text() const;
};
std::vector<SimAtaLogEntry> sim_Ata_Log(const SimCommandLog& log, const std::string& node = std::string());

// The returned registers in sense data, as SAT-4 places them: the ATA Status Return descriptor
// (09h) of descriptor sense, or the fixed-format fields (70h/71h with 00h/1Dh). False when the
// sense carries none. `complete` is false when fixed sense flags upper bytes it cannot hold.
bool sim_Ata_Returned(const std::vector<uint8_t>& sense, SimAtaOutputs& outputs, bool* complete = nullptr);
