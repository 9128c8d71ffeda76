#pragma once
// A SCSI/ATA Translation layer (SAT-4) in front of a simulated ATA device, the way the kernel's
// libata presents a SATA drive on an AHCI port: a SCSI disk whose ATA PASS-THROUGH (12) A1h,
// (16) 85h and (32) 7Fh/1FF0h commands run their task file on the ATA device and answer with
// the ATA Status Return descriptor (09h) or fixed-format sense, honouring CK_COND, T_DIR,
// BYT_BLOK, T_TYPE, T_LENGTH and the protocols. The other SCSI commands are answered by the
// SCSI disk model on the same medium (READ CAPACITY reports the ATA device's accessible max).
//
// The SAT layer can also play the USB bridges a transport has to cope with: fixed sense 70h
// with only the 28-bit registers, no sense at all, CK_COND ignored or refused, a protocol that
// is refused (once or always), no 12-byte CDB, and a bridge's ATA device server password
// security protocol EFh (ataSecurityProtocol; libata refuses it).
//
//   SimSataDrive drive = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"});
//   drive.sat.refuse_Protocol(SimSatProtocol::UDMA_DATA_IN, 1); // the next UDMA data-in only
//   drive.sat.config().sense = SimSatSense::fixedPartial;
#include "sim_ata_device.h"
#include "sim_scsi_device.h"
#include "sim_scsi_disk.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

// Where the returned registers go.
enum class SimSatSense
{
    // libata: CK_COND with success gives descriptor sense (72h, RECOVERED ERROR, 00h/1Dh) with
    // the 09h descriptor; a failed command gives the translated sense key in the unit's format
    // (the Control mode page's D_SENSE, off at power-on), with the 09h descriptor in descriptor
    // format or the registers in the INFORMATION and COMMAND-SPECIFIC fields in fixed format.
    libata,
    // SAT-4 with D_SENSE set: every answer with registers is descriptor sense with 09h.
    descriptor,
    // SAT-4 fixed format: 70h with the registers in the INFORMATION and COMMAND-SPECIFIC fields;
    // with 48-bit registers that do not fit, the 09h descriptor is appended at byte 18.
    fixed,
    // A USB bridge: fixed 70h 00h/1Dh with the 28-bit registers and the EXTEND / COUNT UPPER
    // NONZERO / LBA UPPER NONZERO flags, nothing appended (LOG INDEX set with resultsLog).
    fixedPartial,
    // A USB bridge that returns no sense: GOOD without sense when CK_COND asked for registers,
    // CHECK CONDITION with no sense bytes when the command failed.
    empty,
};

enum class SimSatCheckCondition
{
    honoured,
    ignored, // never answers CHECK CONDITION for a command that succeeded
    refused, // CK_COND set: ILLEGAL REQUEST, INVALID FIELD IN CDB
};

struct SimSatConfig
{
    SimSatSense sense = SimSatSense::libata;
    SimSatCheckCondition checkCondition = SimSatCheckCondition::honoured;
    bool cdb12 = true; // ATA PASS-THROUGH (12); false: INVALID COMMAND OPERATION CODE (a "no A1h" bridge)
    bool cdb16 = true;
    bool cdb32 = true;
    // Protocols always refused with ILLEGAL REQUEST, INVALID FIELD IN CDB (e.g. the DMA ones of a
    // bridge that has none). refuse_Protocol() refuses for a number of commands.
    std::set<uint8_t> refusedProtocols = {SimSatProtocol::DMA_QUEUED};
    bool resetProtocols = true;      // 0 hard reset, 1 SRST, 9 device reset run a reset
    bool returnResponseInfo = false; // protocol 15 answers the last registers as 14 bytes of data
    bool resultsLog = false;         // LOG SENSE page 16h holds the last 15 commands' registers
    // REQUEST SENSE with DESC set answers the last command's registers (72h 01h/00h/1Dh + 09h).
    bool requestSenseRegisters = false;
    // Consistency checks a real SATL makes: T_DIR against the host's direction and the data
    // protocols, T_LENGTH against the protocol, a length beyond the host's buffer. Off: the
    // command runs with what the host offered.
    bool strictChecks = true;
    // SECURITY PROTOCOL IN/OUT of the ATA device server password security protocol (EFh), as a
    // bridge translates it into the Security feature set (sim_sat_security.cpp). False: libata,
    // which refuses protocol EFh as an invalid field.
    bool ataSecurityProtocol = false;
    // A bridge that moves at most this many bytes with one ATA PASS-THROUGH (e.g. 512: one log
    // page); longer ones are refused as an invalid field. 0: no limit.
    uint32_t maxTransferBytes = 0;
};

// One ATA PASS-THROUGH the SAT layer received, with what it made of it.
struct SimSatRecord
{
    SimAtaPassThrough cdb;
    uint32_t hostBytes = 0; // the SCSI data buffer's length
    uint32_t timeoutMs = 0;
    uint32_t transferBytes = 0; // the length the CDB asked for
    bool reachedDevice = false;
    const char* refusal = ""; // why the SAT layer answered itself ("" when it did not)
    SimAtaOutputs outputs;    // the returned registers (reachedDevice)
    uint8_t status = 0;       // SCSI status
    std::vector<uint8_t> sense;
};

class SimSatLayer : public SimScsiDisk
{
  public:
    SimSatLayer(const SimScsiDiskConfig& scsi, const SimAtaDriveConfig& ata, const SimSatConfig& sat = SimSatConfig());

    void execute(SimScsiCommand& command) override;
    void reset(int kind) override;

    SimAtaDevice& ata() { return ata_; }
    SimSatConfig& config() { return satConfig_; }
    // The next `times` commands with this protocol are refused (-1: always).
    void refuse_Protocol(uint8_t protocol, int times = -1);
    // Every ATA PASS-THROUGH received, in order.
    std::vector<SimSatRecord> records() const;
    void clear_Records();

  private:
    void pass_Through(SimScsiCommand& command);
    void answer(SimScsiCommand& command, SimSatRecord& record, const SimAtaPassThrough& cdb,
                const SimAtaOutputs& outputs);
    void refuse(SimScsiCommand& command, SimSatRecord& record, const char* why, const SimSenseSpec& sense);
    bool protocol_Refused(uint8_t protocol);
    std::vector<uint8_t> descriptor_09(const SimAtaOutputs& outputs, bool extend) const;
    void read_Capacity(SimScsiCommand& command);
    bool media_Gate(SimScsiCommand& command);
    void results_Log(SimScsiCommand& command);
    void request_Sense(SimScsiCommand& command);
    void remember(const SimAtaOutputs& outputs, bool extend);
    // Protocol EFh (and the protocol list naming it); false when the command is not one of them.
    bool ata_Security_Protocol(SimScsiCommand& command);
    void ata_Security_In(SimScsiCommand& command, uint16_t specific, uint32_t length);
    void ata_Security_Out(SimScsiCommand& command, uint16_t specific, uint32_t length);
    void security_Protocol_List(SimScsiCommand& command, uint32_t length);

    SimSatConfig satConfig_;
    SimAtaDevice ata_;
    mutable std::mutex mutex_;
    std::map<uint8_t, int> refusals_;
    std::vector<SimSatRecord> records_;
    SimAtaOutputs lastOutputs_;
    bool lastExtend_ = false;
    bool haveLast_ = false;
    std::vector<std::pair<SimAtaOutputs, bool>> resultsLog_; // newest last, at most 15
};

// The sense data a SATL reports for an ATA command that ended with an error (SAT-4 error
// translation).
SimSenseSpec sim_Sat_Error_Sense(const SimAtaOutputs& outputs);

// What add_Sata_Ahci_Ata_Disk builds.
struct SimSataDrive
{
    SimScsiDevice& device; // nodes, SG driver, SCSI-level faults()
    SimSatLayer& sat;      // the SCSI side and the translation
    SimAtaDevice& ata;     // the drive
};

// The SCSI side of a SATA drive with this identity (what libata shows of it).
SimScsiDiskConfig sim_Sat_Scsi_Config(const SimAtaDriveConfig& ata);
