// Sending an ATA command record as SAT ATA PASS-THROUGH: one exchange with the translator, the
// evaluation of the returned ATA status, and the single UDMA -> DMA retry.
#include "sat/sat_helper.h"

#include <cstdio>
#include <cstring>

#include "ata_cmds_power.h"
#include "ata/ata_print.h"
#include "device_utils.h"
#include "io_utils.h"
#include "memory_safety.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"

namespace
{
constexpr uint64_t NANOSECONDS_PER_SECOND = 1000000000ULL;
constexpr uint32_t SAT_DEFAULT_TIMEOUT_SECONDS = 15;
constexpr uint8_t SAT_SENSE_SIZE = 252;
static_assert(SAT_SENSE_SIZE == SENSE_DATA_SIZE, "the temporary sense buffer mirrors lastSenseData");

constexpr uint8_t ATA_STATUS_BSY = 0x80;
constexpr uint8_t ATA_STATUS_DF = 0x20;
constexpr uint8_t ATA_STATUS_SENSE_AVAILABLE = 0x02;
constexpr uint8_t ATA_STATUS_ERR = 0x01;
constexpr uint8_t ATA_STATUS_GOOD = 0x50;
constexpr uint8_t ATA_ERROR_ABRT = 0x04;
constexpr uint8_t ATA_REQUEST_SENSE_DATA_EXT = 0x0B;
constexpr uint8_t ATA_CHECK_POWER_MODE = 0xE5;

struct satExchange
{
    eReturnValues result;
    eReturnValues senseResult;  // what the SCSI sense data alone said
    bool invalidFieldInCdb;     // that sense was ILLEGAL REQUEST, INVALID FIELD IN CDB
};

// Fetches the drive's own sense (REQUEST SENSE DATA EXT) after a command that flagged it. The
// fetch is a command of its own: the device record keeps describing the command evaluated.
void fetch_Ata_Sense(tDevice* device, eReturnValues* result)
{
    uint8_t savedSense[SENSE_DATA_SIZE];
    std::memcpy(savedSense, device->driveInfo.lastSenseData, SENSE_DATA_SIZE);
    const uint64_t savedTime = device->driveInfo.lastCommandTimeNs;
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    eReturnValues senseRet = ata_Request_Sense_Data(device, &senseKey, &asc, &ascq);
    std::memcpy(device->driveInfo.lastSenseData, savedSense, SENSE_DATA_SIZE);
    device->driveInfo.lastCommandTimeNs = savedTime;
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
        printf("\t  ATA Sense Data reported:\n");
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

satExchange run_SAT_Exchange(tDevice* device, ataCommandRecord* rec)
{
    satExchange outcome = {UNKNOWN, UNKNOWN, false};
    const eVerbosity verbosity = device->verbosity;
    uint8_t* ownSense = nullptr;
    uint8_t* const callerSense = rec->senseBuffer;
    const uint8_t callerSenseSize = rec->senseSize;
    // A buffer of size 0 holds nothing; it is treated like none.
    if (rec->senseBuffer == nullptr || rec->senseSize == 0)
    {
        ownSense = static_cast<uint8_t*>(
            safe_calloc_aligned(SAT_SENSE_SIZE, sizeof(uint8_t), device->osInfo.minimumAlignment));
        if (ownSense == nullptr)
        {
            outcome.result = MEMORY_FAILURE;
            return outcome;
        }
        rec->senseBuffer = ownSense;
        rec->senseSize = SAT_SENSE_SIZE;
    }
    else
    {
        // Stale bytes from an earlier command would read as this command's answer.
        std::memset(rec->senseBuffer, 0, rec->senseSize);
    }

    if (device->driveInfo.defaultTimeout > rec->timeoutSeconds)
    {
        rec->timeoutSeconds = device->driveInfo.defaultTimeout;
    }
    if (rec->timeoutSeconds == 0)
    {
        rec->timeoutSeconds = SAT_DEFAULT_TIMEOUT_SECONDS;
    }
    if (device->driveInfo.passthroughHacks.ataHacks.checkConditionSupported)
    {
        rec->forceCheckCondition = true;
    }
    // A command refused before it is sent has no duration; the previous command's must not turn
    // the refusal into a time-out.
    device->driveInfo.lastCommandTimeNs = 0;
    // Whatever the registers hold now (a first attempt's answer) is not this exchange's.
    std::memset(&rec->returnedRegisters, 0, sizeof(rec->returnedRegisters));

    uint8_t* cdb = nullptr;
    uint32_t cdbLength = 0;
    eReturnValues ret = build_SAT_CDB(device, &cdb, &cdbLength, rec);
    if (ret == SUCCESS)
    {
        if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
        {
            print_Verbose_ATA_Command_Information(rec);
        }
        scsiIoContext context;
        std::memset(&context, 0, sizeof(context));
        context.device = device;
        std::memcpy(context.cdb, cdb, cdbLength);
        context.cdbLength = static_cast<uint8_t>(cdbLength);
        context.direction = rec->direction;
        context.dataBuffer = rec->dataBuffer;
        context.dataSize = rec->dataSize;
        context.senseBuffer = rec->senseBuffer;
        context.senseSize = rec->senseSize;
        context.timeoutSeconds = rec->timeoutSeconds;
        context.ataCommand = rec;

        std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
        if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
        {
            printf("\n  CDB:\n");
            print_Data_Buffer(cdb, cdbLength, false);
        }
        if (verbosity >= VERBOSITY_BUFFERS && rec->direction == XFER_DATA_OUT && rec->dataBuffer != nullptr)
        {
            printf("\t  Data Buffer being sent:\n");
            print_Data_Buffer(rec->dataBuffer, rec->dataSize, true);
            printf("\n");
        }

        const eReturnValues ioResult = send_IO(&context);
        const uint64_t commandTimeNs = device->driveInfo.lastCommandTimeNs;

        if (verbosity >= VERBOSITY_COMMAND_VERBOSE && rec->senseBuffer != nullptr)
        {
            uint32_t returned = get_Returned_Sense_Data_Length(rec->senseBuffer);
            if (returned > rec->senseSize)
            {
                returned = rec->senseSize;
            }
            printf("\n  Sense Data Buffer:\n");
            print_Data_Buffer(rec->senseBuffer, returned, false);
            printf("\n");
        }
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

        const bool registersObtained = get_Return_TFRs_From_Sense_Data(device, rec, ioResult);
        // Follow-up reads of the registers (log page, REQUEST SENSE) are not this command.
        device->driveInfo.lastCommandTimeNs = commandTimeNs;
        bool incomplete = false;
        if (registersObtained && upper_Registers_Unknown(rec->returnedRegisters))
        {
            incomplete = true;
            ret = WARNING_INCOMPLETE_RTFRS;
        }

        if (verbosity >= VERBOSITY_COMMAND_VERBOSE)
        {
            print_Verbose_ATA_Command_Result_Information(rec, device);
            print_Command_Time(device->driveInfo.lastCommandTimeNs);
        }
        if (verbosity >= VERBOSITY_BUFFERS && rec->direction == XFER_DATA_IN && rec->dataBuffer != nullptr)
        {
            printf("\t  Data Buffer being returned:\n");
            print_Data_Buffer(rec->dataBuffer, rec->dataSize, true);
            printf("\n");
        }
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
                const uint64_t savedTime = device->driveInfo.lastCommandTimeNs;
                uint8_t powerMode = 0;
                ata_Check_Power_Mode(device, &powerMode);
                device->driveInfo.lastCommandTimeNs = savedTime;
            }
        }
    }

    safe_Free_aligned(&cdb);
    if (device->driveInfo.lastCommandTimeNs / NANOSECONDS_PER_SECOND > rec->timeoutSeconds)
    {
        ret = COMMAND_TIMEOUT;
    }
    std::memcpy(&device->driveInfo.lastAtaRegisters, &rec->returnedRegisters, sizeof(ataReturnedRegisters));
    if (ownSense != nullptr)
    {
        safe_Free_aligned(&ownSense);
        rec->senseBuffer = callerSense;
        rec->senseSize = callerSenseSize;
    }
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
