// The shared exchange of the legacy USB-to-ATA bridge CDBs (see legacy_bridge_exchange.h).
#include "bridges/legacy_bridge_exchange.h"

#include <cstring>

#include "ata/ata_print.h"
#include "device/command_timeout.h"
#include "device/last_command_guard.h"
#include "memory_safety.h"
#include "scsi_helper.h"

namespace
{
constexpr uint8_t ATA_STATUS_GOOD = 0x50;
constexpr uint8_t ATA_STATUS_BUSY = 0x80;
constexpr uint8_t ATA_STATUS_ERROR = 0x41; // DRDY | ERR, what a bridge without read-back implies
constexpr uint8_t ATA_ERROR_ABORT = 0x04;

eReturnValues send_Cdb(tDevice* device, ataCommandRecord* rec, const uint8_t* cdb, uint32_t length, bool withData)
{
    if (withData)
    {
        return scsi_Send_Cdb(device, cdb, length, rec->dataBuffer, rec->dataSize, rec->direction, rec->senseBuffer,
                             rec->senseSize, 0);
    }
    return scsi_Send_Cdb(device, cdb, length, nullptr, 0, XFER_NO_DATA, rec->senseBuffer, rec->senseSize, 0);
}

// Only the status register tells how the drive took the command.
eReturnValues judge_Status(ataCommandRecord* rec, eReturnValues ret)
{
    ataReturnedRegisters& rtfr = rec->returnedRegisters;
    if (rtfr.status == ATA_STATUS_GOOD)
    {
        return SUCCESS;
    }
    if (rtfr.status == ATA_STATUS_BUSY)
    {
        return IN_PROGRESS;
    }
    if (rtfr.status == 0 && ret == SUCCESS)
    {
        // Bridges that leave the status empty when all went well.
        rtfr.status = ATA_STATUS_GOOD;
        return SUCCESS;
    }
    if (ret == NOT_SUPPORTED || ret == IN_PROGRESS)
    {
        return ret;
    }
    return FAILURE;
}

void synthesize_Registers(ataCommandRecord* rec, eReturnValues ret)
{
    ataReturnedRegisters& rtfr = rec->returnedRegisters;
    switch (ret)
    {
    case SUCCESS:
        rtfr.status = ATA_STATUS_GOOD;
        break;
    case IN_PROGRESS:
        rtfr.status = ATA_STATUS_BUSY;
        break;
    case ABORTED:
        rtfr.status = ATA_STATUS_ERROR;
        rtfr.error = ATA_ERROR_ABORT;
        break;
    case OS_PASSTHROUGH_FAILURE:
        break; // the bridge never saw the command; nothing is known
    case UNKNOWN:
        rtfr.status = 0;
        break;
    default:
        rtfr.status = ATA_STATUS_ERROR;
        break;
    }
}

void finish_Record(tDevice* device, ataCommandRecord* rec, bool clearSense)
{
    copy_Legacy_Sense_Data(device, rec, clearSense);
    std::memcpy(&device->driveInfo.lastAtaRegisters, &rec->returnedRegisters, sizeof(ataReturnedRegisters));
}

// The extension CDB (when there is one), the main CDB and the read-back, judged by the status
// register the bridge returned.
eReturnValues send_With_Read_Back(tDevice* device, ataCommandRecord* rec, const legacyBridgeCdbs& cdbs,
                                  legacyBridgeReadBackFn readBack)
{
    eReturnValues ret = UNKNOWN;
    bool mainSent = true;
    eReturnValues commandResult = UNKNOWN;
    if (cdbs.hasExtension)
    {
        // The upper registers live only in the extension; a main CDB sent without them would
        // reach a 48-bit address other than the one asked for.
        ret = send_Cdb(device, rec, cdbs.extension, LEGACY_BRIDGE_CDB16_LENGTH, false);
        mainSent = ret == SUCCESS;
    }
    if (mainSent)
    {
        commandResult = send_Cdb(device, rec, cdbs.main, cdbs.mainLength, true);
        // The read-back is not the command.
        const lastCommandGuard keep(device);
        ret = readBack(device, rec, commandResult);
    }
    if (device->verbosity >= VERBOSITY_COMMAND_VERBOSE)
    {
        print_Verbose_ATA_Command_Result_Information(rec, device);
    }
    ret = judge_Status(rec, ret);
    if (mainSent && ret == SUCCESS && commandResult != SUCCESS)
    {
        // The bridge keeps the registers of the last task file it ran; after a CDB it did not
        // take they are an earlier command's and cannot turn the failure into a success.
        ret = commandResult;
    }
    return ret;
}

// The main CDB alone; its result stands for the registers the bridge cannot return.
eReturnValues send_Without_Read_Back(tDevice* device, ataCommandRecord* rec, const legacyBridgeCdbs& cdbs)
{
    const eReturnValues ret = send_Cdb(device, rec, cdbs.main, cdbs.mainLength, true);
    synthesize_Registers(rec, ret);
    if (device->verbosity >= VERBOSITY_COMMAND_VERBOSE)
    {
        print_Verbose_ATA_Command_Result_Information(rec, device);
    }
    return ret;
}

// Build, send (with the family's read-back, or without one when readBack is null), copy into the
// device record and apply the time-out rule.
eReturnValues run_Exchange(tDevice* device, ataCommandRecord* rec, legacyBridgeBuildFn build,
                           legacyBridgeReadBackFn readBack)
{
    if (device == nullptr || rec == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t* ownSense = nullptr;
    if (!attach_Legacy_Sense_Buffer(device, rec, &ownSense))
    {
        return MEMORY_FAILURE;
    }
    std::memset(&rec->returnedRegisters, 0, sizeof(rec->returnedRegisters));
    legacyBridgeCdbs cdbs;
    std::memset(&cdbs, 0, sizeof(cdbs));
    eReturnValues ret = build(rec, &cdbs);
    if (ret == SUCCESS)
    {
        if (device->verbosity >= VERBOSITY_COMMAND_VERBOSE)
        {
            print_Verbose_ATA_Command_Information(rec);
        }
        ret = readBack != nullptr ? send_With_Read_Back(device, rec, cdbs, readBack)
                                  : send_Without_Read_Back(device, rec, cdbs);
    }
    else
    {
        // Nothing was sent: the previous command's time must not turn the refusal into a time-out.
        device->driveInfo.lastCommandTimeNs = 0;
    }
    finish_Record(device, rec, readBack != nullptr);
    release_Legacy_Sense_Buffer(rec, &ownSense);
    if (legacy_Command_Timed_Out(device, rec))
    {
        ret = COMMAND_TIMEOUT;
    }
    return ret;
}
} // namespace

bool attach_Legacy_Sense_Buffer(const tDevice* device, ataCommandRecord* rec, uint8_t** owned)
{
    *owned = nullptr;
    if (rec->senseBuffer != nullptr)
    {
        return true;
    }
    *owned = static_cast<uint8_t*>(
        safe_calloc_aligned(LEGACY_BRIDGE_SENSE_SIZE, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (*owned == nullptr)
    {
        return false;
    }
    rec->senseBuffer = *owned;
    rec->senseSize = static_cast<uint8_t>(LEGACY_BRIDGE_SENSE_SIZE);
    return true;
}

void release_Legacy_Sense_Buffer(ataCommandRecord* rec, uint8_t** owned)
{
    if (*owned != nullptr)
    {
        safe_Free_aligned(owned);
        rec->senseBuffer = nullptr;
        rec->senseSize = 0;
    }
}

void copy_Legacy_Sense_Data(tDevice* device, const ataCommandRecord* rec, bool clearFirst)
{
    if (clearFirst)
    {
        std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
    }
    if (rec->senseBuffer != nullptr)
    {
        const size_t bytes = rec->senseSize < SENSE_DATA_SIZE ? rec->senseSize : SENSE_DATA_SIZE;
        std::memmove(device->driveInfo.lastSenseData, rec->senseBuffer, bytes);
    }
}

bool legacy_Command_Timed_Out(const tDevice* device, const ataCommandRecord* rec)
{
    // The time-out the send core gave the command.
    return command_Timed_Out(device, command_Timeout_Seconds(device, rec->timeoutSeconds));
}

eReturnValues read_Legacy_Bridge_Registers(tDevice* device, eReturnValues commandResult, const uint8_t* cdb,
                                           uint32_t cdbLength, uint8_t* response, uint32_t responseLength)
{
    if (commandResult == OS_PASSTHROUGH_FAILURE)
    {
        return commandResult;
    }
    uint8_t* data =
        static_cast<uint8_t*>(safe_calloc_aligned(responseLength, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (data == nullptr)
    {
        return MEMORY_FAILURE;
    }
    uint8_t sense[LEGACY_BRIDGE_SENSE_SIZE] = {};
    const eReturnValues ret =
        scsi_Send_Cdb(device, cdb, cdbLength, data, responseLength, XFER_DATA_IN, sense, LEGACY_BRIDGE_SENSE_SIZE, 0);
    if (ret == SUCCESS)
    {
        std::memcpy(response, data, responseLength);
    }
    safe_Free_aligned(&data);
    return ret;
}

eReturnValues run_Legacy_Bridge_Command(tDevice* device, ataCommandRecord* rec, legacyBridgeBuildFn build,
                                        legacyBridgeReadBackFn readBack)
{
    return run_Exchange(device, rec, build, readBack);
}

eReturnValues run_Legacy_Bridge_Command_Without_Read_Back(tDevice* device, ataCommandRecord* rec,
                                                          legacyBridgeBuildFn build)
{
    return run_Exchange(device, rec, build, nullptr);
}
