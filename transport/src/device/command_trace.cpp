// The one verbose dump of the send cores (see command_trace.h).
#include "device/command_trace.h"

#include <cinttypes>

#include "ata/ata_print.h"
#include "device_utils.h"
#include "io_utils.h"
#include "nvme_helper.h"
#include "output_sink.h"
#include "scsi_helper.h"

namespace
{
// Decides whether a command's payload may be shown, and prints those parts of a command that the
// device's verbosity allows. The sender builds a commandTrace and calls its steps itself; the
// object keeps no record of what was printed, so the order is up to the caller. Sensitivity
// reaches it as a constructor argument: the per-thread scope depth is read by
// command_Is_Sensitive, not by the trace, so a sender has to pass that result in.
constexpr uint8_t SECURITY_PROTOCOL_TCG_1 = 0x01;
constexpr uint8_t SECURITY_PROTOCOL_TCG_2 = 0x02;
constexpr uint8_t SECURITY_PROTOCOL_ATA_PASSWORD = 0xEF;

// How many sensitive scopes the thread is inside.
thread_local unsigned sensitiveDepth = 0;
} // namespace

bool security_Payload_Is_Sensitive(uint8_t securityProtocol, bool toDevice)
{
    return toDevice || securityProtocol == SECURITY_PROTOCOL_TCG_1 || securityProtocol == SECURITY_PROTOCOL_TCG_2 ||
           securityProtocol == SECURITY_PROTOCOL_ATA_PASSWORD;
}

sensitiveCommandScope::sensitiveCommandScope(bool sensitive) : sensitive_(sensitive)
{
    // The flag is kept so that the destructor takes back exactly what was added. When an inner
    // scope ends, the depth falls from 2 to 1 and the outer mark still stands.
    if (sensitive_)
    {
        ++sensitiveDepth;
    }
}

sensitiveCommandScope::~sensitiveCommandScope()
{
    if (sensitive_)
    {
        --sensitiveDepth;
    }
}

bool command_Is_Sensitive(bool ownMark)
{
    return ownMark || sensitiveDepth > 0;
}

// Stores the pointers without copying, so the device record and the buffer must outlive the trace.
// data_In therefore shows what the buffer holds at the time it is called, which is the returned
// data once the send is done.
commandTrace::commandTrace(const tDevice* device, eDataDirection direction, const uint8_t* data, uint32_t dataSize,
                           bool sensitive)
    : device_(device), direction_(direction), data_(data), dataSize_(dataSize), sensitive_(sensitive)
{
}

bool commandTrace::shows_Command() const
{
    return device_->verbosity >= VERBOSITY_COMMAND_VERBOSE;
}

bool commandTrace::shows_Buffers() const
{
    return device_->verbosity >= VERBOSITY_BUFFERS;
}

void commandTrace::cdb(const uint8_t* cdb, uint32_t cdbLength) const
{
    if (shows_Command())
    {
        drev_printf("\n  CDB:\n");
        print_Data_Buffer(cdb, cdbLength, false);
    }
}

void commandTrace::ata_Task_File(const ataCommandRecord* rec) const
{
    if (shows_Command())
    {
        print_Verbose_ATA_Command_Information(rec);
    }
}

void commandTrace::nvme_Submission(const nvmeCommandContext* cmdCtx) const
{
    if (shows_Command())
    {
        print_NVMe_Cmd_Verbose(cmdCtx);
    }
}

void commandTrace::data_Block(eDataDirection wanted, const char* title) const
{
    // A sender can call both data_Out and data_In; the direction test lets at most one of them
    // print.
    if (!shows_Buffers() || data_ == nullptr || direction_ != wanted)
    {
        return;
    }
    if (sensitive_)
    {
        // The length alone: the bytes may be a password or a key.
        drev_printf("%s %" PRIu32 " bytes (not shown)\n", title, dataSize_);
        return;
    }
    drev_printf("%s\n", title);
    print_Data_Buffer(data_, dataSize_, true);
    drev_printf("\n");
}

void commandTrace::data_Out() const
{
    data_Block(XFER_DATA_OUT, "\t  Data Buffer being sent:");
}

void commandTrace::data_In() const
{
    data_Block(XFER_DATA_IN, "\t  Data Buffer being returned:");
}

void commandTrace::sense_Data(const uint8_t* senseBuffer, uint32_t senseSize) const
{
    if (!shows_Command() || senseBuffer == nullptr || senseSize == 0)
    {
        return;
    }
    // The length inside the sense data may claim more than the buffer holds.
    uint32_t returned = get_Returned_Sense_Data_Length(senseBuffer);
    // A claimed 252 bytes with a 96-byte buffer prints 96.
    if (returned > senseSize)
    {
        returned = senseSize;
    }
    drev_printf("\n  Sense Data Buffer:\n");
    print_Data_Buffer(senseBuffer, returned, false);
    drev_printf("\n");
}

void commandTrace::sense_Fields(const senseFields* fields) const
{
    if (shows_Command())
    {
        print_Sense_Fields(fields);
    }
}

void commandTrace::ata_Returned_Registers(const ataCommandRecord* rec) const
{
    if (shows_Command())
    {
        print_Verbose_ATA_Command_Result_Information(rec, device_);
    }
}

void commandTrace::nvme_Completion(const nvmeCommandContext* cmdCtx) const
{
    if (shows_Command())
    {
        print_NVMe_Cmd_Result_Verbose(cmdCtx);
    }
}

void commandTrace::command_Time() const
{
    if (shows_Command())
    {
        // Reads the device record at the moment of the call, so the measured time must be stored
        // there first.
        print_Command_Time(device_->driveInfo.lastCommandTimeNs);
    }
}
