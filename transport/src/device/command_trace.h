#pragma once
// The verbose dump of one command, shared by the SCSI, SAT and NVMe send cores: the command bytes
// (CDB, ATA task file or NVMe submission entry), the data sent, what came back (sense data,
// returned registers or completion), the command time and the data returned. Command bytes and
// results print above verbosity 2, data buffers above 3. Private to the transport.
//
// A sensitive command (one whose payload can carry a credential) never has its data printed:
// only its length stands in for it. A command is sensitive when its context says so or when it is
// sent inside a sensitiveCommandScope, which is how the commands that carry a sensitive one (a
// bridge's vendor CDBs, the SAT CDB, a translated NVMe command) inherit the mark.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "nvme_types.h"
#include "scsi_io_context.h"

struct senseFields;

// Whether a security protocol command's data can carry a credential: whatever goes to the device
// (PINs, keys, passwords, whatever the protocol), and what comes back under the TCG protocols
// (01h, 02h) and the ATA device server password protocol of SAT (EFh).
bool security_Payload_Is_Sensitive(uint8_t securityProtocol, bool toDevice);

// While a scope made with true lives, every command the calling thread sends is sensitive.
// Scopes nest; one made with false changes nothing.
class sensitiveCommandScope
{
  public:
    explicit sensitiveCommandScope(bool sensitive);
    ~sensitiveCommandScope();
    sensitiveCommandScope(const sensitiveCommandScope&) = delete;
    sensitiveCommandScope& operator=(const sensitiveCommandScope&) = delete;

  private:
    bool sensitive_;
};

// A context's own mark, or the mark of the scope it is sent in.
bool command_Is_Sensitive(bool ownMark);

// The dump of one command. Each step prints only at its verbosity; the sender calls them in the
// order its output has always had.
class commandTrace
{
  public:
    commandTrace(const tDevice* device, eDataDirection direction, const uint8_t* data, uint32_t dataSize,
                 bool sensitive);

    // The command bytes.
    void cdb(const uint8_t* cdb, uint32_t cdbLength) const;
    void ata_Task_File(const ataCommandRecord* rec) const;
    void nvme_Submission(const nvmeCommandContext* cmdCtx) const;

    // The data buffer of a data-out command, before the send.
    void data_Out() const;

    // What came back: the returned sense bytes (as far as the sense data's own length reaches
    // within the buffer), the decoded fields, the ATA registers, the NVMe completion.
    void sense_Data(const uint8_t* senseBuffer, uint32_t senseSize) const;
    void sense_Fields(const senseFields* fields) const;
    void ata_Returned_Registers(const ataCommandRecord* rec) const;
    void nvme_Completion(const nvmeCommandContext* cmdCtx) const;

    // The device record's lastCommandTimeNs as the command-time line.
    void command_Time() const;

    // The data buffer of a data-in command, after the send.
    void data_In() const;

  private:
    bool shows_Command() const;
    bool shows_Buffers() const;
    void data_Block(eDataDirection wanted, const char* title) const;

    const tDevice* device_;
    eDataDirection direction_;
    const uint8_t* data_;
    uint32_t dataSize_;
    bool sensitive_;
};
