// Sending an ATA command record as SAT ATA PASS-THROUGH: one exchange with the translator, the
// evaluation of the returned ATA status, and the single UDMA -> DMA retry.
#include "sat/sat_helper.h"

#include <cstring>

#include "ata_cmds_power.h"
#include "ata_names.h"
#include "device/command_timeout.h"
#include "device/command_trace.h"
#include "device/last_command_guard.h"
#include "output_sink.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "linux/sg_helper_internal.h"

namespace
{
constexpr uint8_t ATA_STATUS_BSY = 0x80;
constexpr uint8_t ATA_STATUS_DF = 0x20;
constexpr uint8_t ATA_STATUS_SENSE_AVAILABLE = 0x02;
constexpr uint8_t ATA_STATUS_ERR = 0x01;
constexpr uint8_t ATA_STATUS_GOOD = 0x50;
constexpr uint8_t ATA_ERROR_ABRT = 0x04;

struct satExchange
{
    eReturnValues result;
    eReturnValues senseResult; // what the SCSI sense data alone said
    bool invalidFieldInCdb;    // that sense was ILLEGAL REQUEST, INVALID FIELD IN CDB
};

// Fetches the drive's own sense (REQUEST SENSE DATA EXT) after a command that flagged it. The
// fetch is a command of its own: the device record keeps describing the command evaluated.
void fetch_Ata_Sense(tDevice* device, eReturnValues* result)
{
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    eReturnValues senseRet = UNKNOWN;
    {
        const lastCommandGuard keep(device);
        senseRet = ata_Request_Sense_Data(device, &senseKey, &asc, &ascq);
    }
    if (senseRet != SUCCESS)
    {
        return;
    }
    device->driveInfo.lastAtaSense.valid = true;
    device->driveInfo.lastAtaSense.senseKey = senseKey;
    device->driveInfo.lastAtaSense.asc = asc;
    device->driveInfo.lastAtaSense.ascq = ascq;
    if (device->verbosity >= VERBOSITY_COMMAND_VERBOSE)
    {
        drev_printf("\t  ATA Sense Data reported:\n");
    }
    eReturnValues mapped = check_Sense_Key_ASC_ASCQ_And_FRU(device, senseKey, asc, ascq, 0);
    if (mapped != *result && (senseKey != 0 || asc != 0 || ascq != 0))
    {
        *result = mapped;
    }
}

eReturnValues evaluate_Ata_Status(tDevice* device, ataCommandRecord* rec)
{
    ataReturnedRegisters& rtfr = rec->returnedRegisters;
    if ((rtfr.status & ATA_STATUS_BSY) != 0)
    {
        return IN_PROGRESS;
    }
    eReturnValues result = SUCCESS;
    if (rtfr.status == 0)
    {
        // Translators that leave the status empty on success.
        rtfr.status = ATA_STATUS_GOOD;
    }
    if ((rtfr.status & ATA_STATUS_DF) != 0)
    {
        return FAILURE;
    }
    if ((rtfr.status & ATA_STATUS_ERR) != 0)
    {
        result = (rtfr.error & ATA_ERROR_ABRT) != 0 ? ABORTED : FAILURE;
    }
    if (device->driveInfo.ataCapabilityFlags.senseDataReportingEnabled &&
        (rtfr.status & ATA_STATUS_SENSE_AVAILABLE) != 0 && rec->taskFile.command != ATA_REQUEST_SENSE_DATA_EXT)
    {
        fetch_Ata_Sense(device, &result);
    }
    return result;
}

bool upper_Registers_Unknown(const ataReturnedRegisters& rtfr)
{
    return (rtfr.lbaLowExt == 0xFF && rtfr.lbaMidExt == 0xFF && rtfr.lbaHighExt == 0xFF) || rtfr.countExt == 0xFF;
}

// The record's sense buffer for one exchange: the caller's (cleared), or the exchange's own when
// the record brings none (a buffer of size 0 holds nothing and is treated like none). The record
// points at the caller's again afterwards.
class exchangeSense
{
  public:
    explicit exchangeSense(ataCommandRecord* rec)
        : rec_(rec), callerBuffer_(rec->senseBuffer), callerSize_(rec->senseSize), own_()
    {
        if (rec->senseBuffer == nullptr || rec->senseSize == 0)
        {
            rec->senseBuffer = own_;
            rec->senseSize = static_cast<uint8_t>(sizeof(own_));
        }
        else
        {
            // Stale bytes from an earlier command would read as this command's answer.
            std::memset(rec->senseBuffer, 0, rec->senseSize);
        }
    }
    ~exchangeSense()
    {
        rec_->senseBuffer = callerBuffer_;
        rec_->senseSize = callerSize_;
    }
    exchangeSense(const exchangeSense&) = delete;
    exchangeSense& operator=(const exchangeSense&) = delete;

  private:
    ataCommandRecord* rec_;
    uint8_t* callerBuffer_;
    uint8_t callerSize_;
    uint8_t own_[SENSE_DATA_SIZE];
};

// The ATA PASS-THROUGH context for the record, its CDB built in place; the build's result.
eReturnValues build_Context(tDevice* device, ataCommandRecord* rec, scsiIoContext* context)
{
    std::memset(context, 0, sizeof(*context));
    uint32_t cdbLength = 0;
    const eReturnValues ret = fill_SAT_CDB(device, context->cdb, &cdbLength, rec);
    context->device = device;
    context->cdbLength = static_cast<uint8_t>(cdbLength);
    context->direction = rec->direction;
    context->dataBuffer = rec->dataBuffer;
    context->dataSize = rec->dataSize;
    context->senseBuffer = rec->senseBuffer;
    context->senseSize = rec->senseSize;
    context->timeoutSeconds = rec->timeoutSeconds;
    context->ataCommand = rec;
    // The CDB carries the record's payload: it is as sensitive as the record.
    context->sensitive = command_Is_Sensitive(rec->sensitive);
    return ret;
}

satExchange run_SAT_Exchange(tDevice* device, ataCommandRecord* rec)
{
    satExchange outcome = {UNKNOWN, UNKNOWN, false};
    const exchangeSense sense(rec);
    rec->timeoutSeconds = command_Timeout_Seconds(device, rec->timeoutSeconds);
    if (device->driveInfo.passthroughHacks.ataHacks.checkConditionSupported)
    {
        rec->forceCheckCondition = true;
    }
    // A command refused before it is sent has no duration; the previous command's must not turn
    // the refusal into a time-out.
    device->driveInfo.lastCommandTimeNs = 0;
    // Whatever the registers hold now (a first attempt's answer) is not this exchange's.
    std::memset(&rec->returnedRegisters, 0, sizeof(rec->returnedRegisters));

    scsiIoContext context;
    eReturnValues ret = build_Context(device, rec, &context);
    if (ret == SUCCESS)
    {
        const commandTrace trace(device, rec->direction, rec->dataBuffer, rec->dataSize, context.sensitive);
        trace.ata_Task_File(rec);
        std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
        trace.cdb(context.cdb, context.cdbLength);
        trace.data_Out();

        eReturnValues ioResult = UNKNOWN;
        {
            const sensitiveCommandScope carried(context.sensitive);
            ioResult = send_IO(&context);
        }

        trace.sense_Data(rec->senseBuffer, rec->senseSize);
        uint8_t senseKey = 0;
        uint8_t asc = 0;
        uint8_t ascq = 0;
        uint8_t fru = 0;
        get_Sense_Key_ASC_ASCQ_FRU(rec->senseBuffer, rec->senseSize, &senseKey, &asc, &ascq, &fru);
        outcome.senseResult = check_Sense_Key_ASC_ASCQ_And_FRU(device, senseKey, asc, ascq, fru);
        // How a translator refuses a protocol it does not know.
        outcome.invalidFieldInCdb = senseKey == SENSE_KEY_ILLEGAL_REQUEST && asc == ASC_INVALID_FIELD_IN_CDB &&
                                    ascq == ASCQ_INVALID_FIELD_IN_CDB;
        // The record always ends up holding the command's sense data, also when the caller
        // supplied the buffer.
        if (rec->senseBuffer != device->driveInfo.lastSenseData)
        {
            uint32_t copyLength = rec->senseSize < SENSE_DATA_SIZE ? rec->senseSize : SENSE_DATA_SIZE;
            std::memcpy(device->driveInfo.lastSenseData, rec->senseBuffer, copyLength);
        }

        bool registersObtained = false;
        {
            // Follow-up reads of the registers (log page, REQUEST SENSE) are not this command.
            const lastCommandGuard keep(device);
            registersObtained = get_Return_TFRs_From_Sense_Data(device, rec, ioResult);
        }
        bool incomplete = false;
        if (registersObtained && upper_Registers_Unknown(rec->returnedRegisters))
        {
            incomplete = true;
            ret = WARNING_INCOMPLETE_RTFRS;
        }

        trace.ata_Returned_Registers(rec);
        trace.command_Time();
        trace.data_In();
        device->driveInfo.lastAtaSense.valid = false;

        if (ioResult == OS_PASSTHROUGH_FAILURE)
        {
            ret = OS_PASSTHROUGH_FAILURE;
        }
        else if (!registersObtained)
        {
            ret = outcome.senseResult;
            // Empty sense says nothing about a command that did not complete its way to the drive.
            if (ret == SUCCESS && ioResult != SUCCESS)
            {
                ret = ioResult;
            }
        }
        else
        {
            eReturnValues evaluated = evaluate_Ata_Status(device, rec);
            if (!incomplete)
            {
                ret = evaluated;
            }
            if (device->osInfo.osType == OS_WINDOWS && device->driveInfo.interfaceType == IDE_INTERFACE &&
                ret != SUCCESS && rec->taskFile.command != ATA_CHECK_POWER_MODE)
            {
                // That driver stays in an error state until the drive has taken another command.
                const lastCommandGuard keep(device);
                uint8_t powerMode = 0;
                ata_Check_Power_Mode(device, &powerMode);
            }
        }
    }

    if (command_Timed_Out(device, rec->timeoutSeconds))
    {
        ret = COMMAND_TIMEOUT;
    }
    std::memcpy(&device->driveInfo.lastAtaRegisters, &rec->returnedRegisters, sizeof(ataReturnedRegisters));
    outcome.result = ret;
    return outcome;
}

} // namespace

eReturnValues send_SAT_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || ataCommandOptions == nullptr)
    {
        return BAD_PARAMETER;
    }
    satExchange outcome = run_SAT_Exchange(device, ataCommandOptions);
    if (outcome.senseResult == NOT_SUPPORTED && ataCommandOptions->protocol == ATA_PROTOCOL_UDMA &&
        outcome.invalidFieldInCdb)
    {
        // Older translators know only the plain DMA protocol. Retry once; on success the device
        // is remembered as DMA so later builders no longer ask for UDMA.
        ataCommandOptions->protocol = ATA_PROTOCOL_DMA;
        outcome = run_SAT_Exchange(device, ataCommandOptions);
        if (outcome.result == SUCCESS)
        {
            device->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_DMA;
        }
    }
    return outcome.result;
}
