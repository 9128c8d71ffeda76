#pragma once
// A simulated SCSI disk that also has SANITIZE (48h, SBC-4) and SECURITY PROTOCOL IN/OUT (A2h,
// B5h, SPC-5), as a SAS drive with sanitize and TCG support answers them. Every other command
// is the plain SimScsiDisk's.
//
//   SimScsiDevice& sas = sim_Add_Secure_Sas_Disk(sim.machine(), {"sg0", "sda"});
//   SimSecureScsiDisk& disk = sim_Secure_Disk(sas);
//   ... run library code ...
//   EXPECT_TRUE(disk.medium().block(0) == std::vector<uint8_t>(512, 0));
#include "sim_machine.h"
#include "sim_scsi_disk.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class SimTcgTper;

struct SimScsiSecurityConfig
{
    // SANITIZE service actions supported; none: SANITIZE is an unknown opcode.
    bool sanitizeOverwrite = true;
    bool sanitizeBlockErase = true;
    bool sanitizeCrypto = true;
    // Protocols listed by protocol 00h (00h is always there); empty: no SECURITY PROTOCOL commands.
    // Each other protocol keeps what SECURITY PROTOCOL OUT sent and returns it on IN.
    std::vector<uint8_t> securityProtocols = {0x00, 0x01};
    // A sanitize with IMMED runs this long on the installed clock (0: over at once): REQUEST
    // SENSE reports NOT READY, 04h/1Bh with its progress, other commands are refused with it.
    uint32_t sanitizeSeconds = 0;
    // Block Device Characteristics (B1h) byte 7: WABEREQ (bits 7:6) and WACEREQ (bits 5:4).
    uint8_t writeAfterBlockErase = 0;
    uint8_t writeAfterCryptoErase = 0;
    bool inc512 = true;              // INC_512 accepted; false: INVALID FIELD IN CDB
    std::shared_ptr<SimTcgTper> tcg; // answers protocols 01h and 02h when listed (sim_tcg_tper.h)
};

// One SANITIZE the disk carried out (or, with fail_Next_Sanitize, failed to).
struct SimScsiSanitize
{
    uint8_t serviceAction = 0;
    bool immediate = false;
    bool znr = false;
    bool ause = false;
    // Overwrite parameter list.
    bool invert = false;
    uint8_t test = 0;
    uint8_t passes = 0;
    std::vector<uint8_t> pattern;
    bool failed = false;
};

class SimSecureScsiDisk : public SimScsiDisk
{
  public:
    SimSecureScsiDisk(const SimScsiDiskConfig& config, const SimScsiSecurityConfig& security);

    void execute(SimScsiCommand& command) override;

    const SimScsiSecurityConfig& security_Config() const { return security_; }
    // The sanitize operations started, oldest first.
    const std::vector<SimScsiSanitize>& sanitizes() const { return sanitizes_; }
    // The next sanitize fails: the medium is left as it is and the disk enters the sanitize
    // failure state (medium access: MEDIUM ERROR, SANITIZE COMMAND FAILED).
    void fail_Next_Sanitize() { failNext_ = true; }
    bool in_Sanitize_Failure() const { return failureMode_; }
    bool sanitize_Running();
    // What SECURITY PROTOCOL OUT delivered last for this protocol.
    std::vector<uint8_t> security_Data(uint8_t protocol) const;

  private:
    void fail_With(SimScsiCommand& command, const SimSenseSpec& sense);
    void invalid_Cdb_Field(SimScsiCommand& command, uint16_t byte, int bit = -1);
    void invalid_List_Field(SimScsiCommand& command, uint16_t byte, int bit = -1);
    bool take_Out(SimScsiCommand& command, size_t needed);
    bool sanitize_Supported() const;
    void sanitize(SimScsiCommand& command);
    void erase(const SimScsiSanitize& operation);
    // sim_scsi_disk_sanitize_clock.cpp: the sanitize in the background and what it answers.
    void start_Sanitize(const SimScsiSanitize& operation);
    void advance_Sanitize();
    bool answer_While_Sanitizing(SimScsiCommand& command);
    void request_Sense_After_Failure(SimScsiCommand& command);
    void patch_Characteristics_Page(SimScsiCommand& command) const;
    // REPORT SUPPORTED OPERATION CODES of SANITIZE (sim_scsi_disk_sanitize_opcodes.cpp); false
    // when the command asks about anything else.
    bool report_Sanitize_Opcode(SimScsiCommand& command);
    void security_In(SimScsiCommand& command);
    void security_Out(SimScsiCommand& command);

    SimScsiSecurityConfig security_;
    std::vector<SimScsiSanitize> sanitizes_;
    bool failNext_ = false;
    bool failureMode_ = false;
    bool failedRestricted_ = false; // the failed sanitize had AUSE clear
    bool running_ = false;
    SimScsiSanitize runningOperation_;
    uint64_t runningStartNs_ = 0;
    std::map<uint8_t, std::vector<uint8_t>> securityData_;
};

// A SAS disk like SimMachine::add_Sas_Disk makes, with the commands above.
SimScsiDevice& sim_Add_Secure_Sas_Disk(SimMachine& machine, const SimNodes& nodes,
                                       const SimScsiDiskConfig& disk = sim_Sas_Disk_Config(),
                                       const SimScsiSecurityConfig& security = SimScsiSecurityConfig(),
                                       const SimPciFunction& hba = sim_Sas_Hba());
// The disk of a device made by sim_Add_Secure_Sas_Disk (std::bad_cast for any other).
SimSecureScsiDisk& sim_Secure_Disk(SimScsiDevice& device);
