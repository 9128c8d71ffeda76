// The issue-IO routine of CSMI records: ATA commands as STP pass-through with a register
// host-to-device FIS, SCSI commands to SAS drives as SSP pass-through, SCSI commands to SATA
// drives through the software SCSI-to-ATA translator.
#include <cstring>

#include "ata_helper.h"
#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "csmi/sata_helper_func.h"
#include "error_translation.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "satl/satl_helper.h"
#include "scsi_helper.h"

namespace
{
// Issues one pass-through request and reports whether the ioctl itself went through.
eReturnValues issue_Passthrough(int fd, uint32_t controllerNumber, uint8_t* request, uint32_t length, uint32_t code,
                                uint16_t direction, uint32_t timeoutSeconds, eVerbosity verbosity, drevtimer* timer)
{
    csmiIoRequest io = {};
    csmiIoResult result = {};
    io.controllerNumber = controllerNumber;
    io.fd = fd;
    io.ioctlBuffer = request;
    io.ioctlBufferSize = length;
    // The driver is told the length after the header. An STP request for 512 data bytes is 512 +
    // 160 = 672 bytes long and gives 652 here.
    io.dataLength = length - csmi::IOCTL_HEADER_LENGTH;
    io.ioctlCode = code;
    io.ioctlDirection = direction;
    io.timeoutInSeconds = timeoutSeconds;
    // Only the seven characters are copied; the bytes after them stay zero from the initializer.
    std::memcpy(io.signature, csmi::SIGNATURE_SAS, 7);
    io.verbosity = verbosity;
    result.timer = timer;
    const eReturnValues ret = issue_CSMI_IO(&io, &result);
    if (ret != SUCCESS)
    {
        return ret;
    }
    // Covers the ioctl alone. The driver's own verdict is in the request header, and the callers
    // read it from there after a SUCCESS.
    return result.ioctlResult != 0 ? OS_PASSTHROUGH_FAILURE : SUCCESS;
}

// The result is also the bit mask by which csmi_SSP_Passthrough decides whether to copy data out,
// in, or both. A command without data gets the unspecified flag, which sets neither bit.
uint8_t ssp_Flags(eDataDirection direction)
{
    switch (direction)
    {
    case XFER_DATA_IN:
        return csmi::SSP_FLAG_READ;
    case XFER_DATA_OUT:
        return csmi::SSP_FLAG_WRITE;
    case XFER_DATA_IN_OUT:
    case XFER_DATA_OUT_IN:
        return csmi::SSP_FLAG_BOTH;
    default:
        return csmi::SSP_FLAG_UNSPECIFIED;
    }
}

// Joins one direction flag with at most one protocol flag: a DMA write gives 0x02 | 0x20 = 0x22. A
// direction other than plain in or out becomes unspecified, so csmi_STP_Passthrough copies no data
// for it.
uint32_t stp_Flags(const ataCommandRecord& ata)
{
    uint32_t flags = 0;
    switch (ata.direction)
    {
    case XFER_DATA_IN:
        flags = csmi::STP_FLAG_READ;
        break;
    case XFER_DATA_OUT:
        flags = csmi::STP_FLAG_WRITE;
        break;
    default:
        flags = csmi::STP_FLAG_UNSPECIFIED;
        break;
    }
    switch (ata.protocol)
    {
    case ATA_PROTOCOL_PIO:
        flags |= csmi::STP_FLAG_PIO;
        break;
    case ATA_PROTOCOL_DMA:
    case ATA_PROTOCOL_UDMA:
        flags |= csmi::STP_FLAG_DMA;
        break;
    case ATA_PROTOCOL_DEVICE_DIAGNOSTIC:
        flags |= csmi::STP_FLAG_EXECUTE_DIAG;
        break;
    // Both queued protocols share one flag, since the request has no separate one for FPDMA.
    case ATA_PROTOCOL_DMA_QUEUED:
    case ATA_PROTOCOL_FPDMA:
        flags |= csmi::STP_FLAG_DMA_QUEUED;
        break;
    case ATA_PROTOCOL_PACKET:
    case ATA_PROTOCOL_PACKET_DMA:
        flags |= csmi::STP_FLAG_PACKET;
        break;
    // Other protocols, non-data among them, add no flag and go out with the direction alone.
    default:
        break;
    }
    return flags;
}

// The returned registers of a D2H or PIO setup status FIS; false for any other FIS type.
bool registers_From_Status_FIS(const uint8_t* fis, ataReturnedRegisters* registers)
{
    // Cleared first, so the caller gets zeros and not stale registers when the FIS type is
    // refused.
    std::memset(registers, 0, sizeof(*registers));
    if (fis[0] != FIS_TYPE_REG_D2H && fis[0] != FIS_TYPE_PIO_SETUP)
    {
        return false;
    }
    // A PIO setup FIS carries the status the command ended with in byte 15.
    registers->status = fis[0] == FIS_TYPE_PIO_SETUP ? fis[15] : fis[2];
    registers->error = fis[3];
    registers->lbaLow = fis[4];
    registers->lbaMid = fis[5];
    registers->lbaHigh = fis[6];
    registers->device = fis[7];
    registers->lbaLowExt = fis[8];
    registers->lbaMidExt = fis[9];
    registers->lbaHighExt = fis[10];
    // Byte 11 is skipped because it holds no returned register in either FIS type; the count
    // starts at byte 12.
    registers->count = fis[12];
    registers->countExt = fis[13];
    return true;
}

// SAT ATA Status Return sense data, as a SAT layer answers with CK_COND.
void write_ATA_Status_Sense(scsiIoContext* ctx, const ataReturnedRegisters& r, bool ext)
{
    uint8_t* sense = ctx->senseBuffer;
    // Descriptor-format sense with key 1 and code 00/1D, by which SAT says that ATA registers
    // follow and not that the command failed.
    sense[0] = 0x72;
    sense[1] = 0x01;
    sense[2] = 0x00;
    sense[3] = 0x1D;
    sense[4] = sense[5] = sense[6] = 0;
    // 14 bytes follow the 8-byte header, 22 in all, which is the size the caller checks for before
    // it calls this.
    sense[7] = 0x0E;
    // The ATA Status Return descriptor: type 09h with 12 bytes after its own length byte, so it
    // ends at byte 21.
    sense[8] = 0x09;
    sense[9] = 0x0C;
    sense[10] = ext ? 0x01 : 0x00;
    sense[11] = r.error;
    if (ext)
    {
        // The high-order bytes sit in front of their low-order partners and have a meaning only
        // when the extend bit in byte 10 is set.
        sense[12] = r.countExt;
        sense[14] = r.lbaLowExt;
        sense[16] = r.lbaMidExt;
        sense[18] = r.lbaHighExt;
    }
    sense[13] = r.count;
    sense[15] = r.lbaLow;
    sense[17] = r.lbaMid;
    sense[19] = r.lbaHigh;
    sense[20] = r.device;
    sense[21] = r.status;
    // Repeats the sense codes in the context, so a caller that reads returnStatus sees the same
    // result without parsing the buffer.
    ctx->returnStatus.format = 0x72;
    ctx->returnStatus.senseKey = 0x01;
    ctx->returnStatus.asc = 0x00;
    ctx->returnStatus.ascq = 0x1D;
}
} // namespace

// Packs one SCSI command into a single buffer that also receives the answer, issues it and copies
// data and sense back to the caller. The result reflects the ioctl first and then the driver's
// CSMI status. The caller owns the buffers in parameters and result; the request is freed here.
eReturnValues csmi_SSP_Passthrough(int fd, uint32_t controllerNumber, const csmiSspPassthroughParameters* parameters,
                                   csmiSspPassthroughResult* result, eVerbosity verbosity)
{
    if (parameters == nullptr || result == nullptr || parameters->cdb == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (parameters->cdbLength > csmi::SSP_MAX_CDB)
    {
        // A CDB of more than 40 bytes has no place in the request, as the two CDB fields hold 16 +
        // 24.
        return OS_COMMAND_NOT_AVAILABLE;
    }
    const bool writing = (parameters->flags & csmi::SSP_FLAG_WRITE) != 0;
    const bool reading = (parameters->flags & csmi::SSP_FLAG_READ) != 0;
    // A null buffer is an error only when there are bytes to send; for a read it just means that
    // the data is dropped.
    if (writing && parameters->data == nullptr && parameters->dataLength > 0)
    {
        return BAD_PARAMETER;
    }
    const uint32_t length = parameters->dataLength + csmi::SSP_EXTRA;
    // Zeroed memory, so fields that aren't set below, such as the additional CDB length of a short
    // command, go out as zero.
    uint8_t* request = static_cast<uint8_t*>(safe_calloc_aligned(length, 1, 8));
    if (request == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if (parameters->cdbLength <= csmi::SSP_CDB_FIELD)
    {
        request[csmi::SSP_CDB_LENGTH] = parameters->cdbLength;
        std::memcpy(request + csmi::SSP_CDB, parameters->cdb, parameters->cdbLength);
    }
    else
    {
        // The first 16 bytes in the CDB field, the rest in the additional CDB bytes (in dwords).
        request[csmi::SSP_CDB_LENGTH] = csmi::SSP_CDB_FIELD;
        // A 32-byte CDB puts 16 bytes in the first field and the other 16 here, giving a length of
        // 16 / 4 = 4.
        request[csmi::SSP_ADDITIONAL_CDB_LENGTH] =
            static_cast<uint8_t>((parameters->cdbLength - csmi::SSP_CDB_FIELD) / 4);
        std::memcpy(request + csmi::SSP_CDB, parameters->cdb, csmi::SSP_CDB_FIELD);
        std::memcpy(request + csmi::SSP_ADDITIONAL_CDB, parameters->cdb + csmi::SSP_CDB_FIELD,
                    parameters->cdbLength - csmi::SSP_CDB_FIELD);
    }
    request[csmi::SSP_PHY] = parameters->phyIdentifier;
    request[csmi::SSP_PORT] = parameters->portIdentifier;
    request[csmi::SSP_RATE] = parameters->connectionRate;
    std::memcpy(request + csmi::SSP_ADDRESS, parameters->destinationSASAddress, 8);
    std::memcpy(request + csmi::SSP_LUN, parameters->lun, 8);
    put_Le32(request + csmi::SSP_DATA_LENGTH, parameters->dataLength);
    put_Le32(request + csmi::SSP_FLAGS, parameters->flags);
    uint16_t direction = csmi::DIRECTION_READ;
    if (writing)
    {
        // A transfer in both directions also goes out as a write, because its outgoing data has to
        // reach the driver.
        direction = csmi::DIRECTION_WRITE;
        if (parameters->dataLength > 0)
        {
            std::memcpy(request + csmi::SSP_DATA, parameters->data, parameters->dataLength);
        }
    }
    if (verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("Sending CSMI SSP Passthrough\n");
    }
    eReturnValues ret = issue_Passthrough(fd, controllerNumber, request, length, csmi::CC_SSP_PASSTHRU, direction,
                                          parameters->timeoutSeconds, verbosity, result->timer);
    if (ret == SUCCESS)
    {
        // Data and sense are copied below even when this status is a failure, so the caller can
        // still see why the command failed.
        ret = csmi_Return_To_Lumarix_Result(csmi_Header_Status(request));
        const uint8_t present = request[csmi::SSP_DATA_PRESENT];
        if (reading && (present & csmi::SSP_DATA_PRESENT_DATA) != 0 && parameters->data != nullptr)
        {
            // Cleared before the copy, so after a short transfer the rest of the buffer reads as
            // zero. If 512 bytes were asked for and 36 arrived, the last 476 are zero.
            std::memset(parameters->data, 0, parameters->dataLength);
            uint32_t moved = get_Le32(request + csmi::SSP_BYTES_TRANSFERRED);
            // The byte count comes from the driver; the cap keeps the copy inside both the
            // caller's buffer and the request.
            moved = moved < parameters->dataLength ? moved : parameters->dataLength;
            std::memcpy(parameters->data, request + csmi::SSP_DATA, moved);
        }
        if (result->senseData != nullptr && result->senseDataLength > 0)
        {
            // The sense buffer is cleared even when no response came, so old sense data can't be
            // taken for this command's. It is left as it was if the ioctl failed.
            std::memset(result->senseData, 0, result->senseDataLength);
            if ((present & csmi::SSP_DATA_PRESENT_RESPONSE) != 0)
            {
                // Never more than asked for, nor more than the request's response field holds.
                uint32_t responseLength =
                    bytes_To_Uint16(request[csmi::SSP_RESPONSE_LENGTH], request[csmi::SSP_RESPONSE_LENGTH + 1]);
                responseLength = responseLength < csmi::SSP_RESPONSE_SIZE ? responseLength : csmi::SSP_RESPONSE_SIZE;
                responseLength = responseLength < result->senseDataLength ? responseLength : result->senseDataLength;
                std::memcpy(result->senseData, request + csmi::SSP_RESPONSE, responseLength);
            }
        }
    }
    if (verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum("CSMI SSP Passthrough\n", ret);
    }
    safe_Free_aligned(&request);
    return ret;
}

// The ATA counterpart of csmi_SSP_Passthrough: it sends a command FIS in place of a CDB and hands
// back the status FIS. The status FIS buffer is required because the ATA outcome is read from it,
// while the SCR buffer may be null.
eReturnValues csmi_STP_Passthrough(int fd, uint32_t controllerNumber, const csmiStpPassthroughParameters* parameters,
                                   csmiStpPassthroughResult* result, eVerbosity verbosity)
{
    if (parameters == nullptr || result == nullptr || parameters->commandFIS == nullptr || result->statusFIS == nullptr)
    {
        return BAD_PARAMETER;
    }
    // With the unspecified flag both are false, so data moves in neither direction whatever buffer
    // is given.
    const bool writing = (parameters->flags & csmi::STP_FLAG_WRITE) != 0;
    const bool reading = (parameters->flags & csmi::STP_FLAG_READ) != 0;
    if (writing && parameters->data == nullptr && parameters->dataLength > 0)
    {
        return BAD_PARAMETER;
    }
    const uint32_t length = parameters->dataLength + csmi::STP_EXTRA;
    uint8_t* request = static_cast<uint8_t*>(safe_calloc_aligned(length, 1, 8));
    if (request == nullptr)
    {
        return MEMORY_FAILURE;
    }
    request[csmi::STP_PHY] = parameters->phyIdentifier;
    request[csmi::STP_PORT] = parameters->portIdentifier;
    request[csmi::STP_RATE] = parameters->connectionRate;
    std::memcpy(request + csmi::STP_ADDRESS, parameters->destinationSASAddress, 8);
    std::memcpy(request + csmi::STP_COMMAND_FIS, parameters->commandFIS, csmi::FIS_LENGTH);
    put_Le32(request + csmi::STP_FLAGS, parameters->flags);
    put_Le32(request + csmi::STP_DATA_LENGTH, parameters->dataLength);
    uint16_t direction = csmi::DIRECTION_READ;
    if (writing)
    {
        direction = csmi::DIRECTION_WRITE;
        if (parameters->dataLength > 0)
        {
            std::memcpy(request + csmi::STP_DATA, parameters->data, parameters->dataLength);
        }
    }
    if (verbosity > VERBOSITY_DEFAULT)
    {
        drev_printf("Sending CSMI STP Passthrough\n");
    }
    eReturnValues ret = issue_Passthrough(fd, controllerNumber, request, length, csmi::CC_STP_PASSTHRU, direction,
                                          parameters->timeoutSeconds, verbosity, result->timer);
    if (ret == SUCCESS)
    {
        const uint32_t status = csmi_Header_Status(request);
        ret = csmi_Return_To_Lumarix_Result(status);
        // Reported on its own because the conversion into ret need not keep this one status apart,
        // and the sender has to act on it. It is written only after a working ioctl, so the caller
        // must start with it false.
        result->scsiEmulation = status == csmi::STATUS_SCSI_EMULATION;
        if (reading && parameters->data != nullptr)
        {
            // Same rule as for SSP: clear, then copy no more than was asked for, so a short read
            // ends in zeros.
            std::memset(parameters->data, 0, parameters->dataLength);
            uint32_t moved = get_Le32(request + csmi::STP_BYTES_TRANSFERRED);
            moved = moved < parameters->dataLength ? moved : parameters->dataLength;
            std::memcpy(parameters->data, request + csmi::STP_DATA, moved);
        }
        // Copied whatever the CSMI status was, so the registers of a failed command are available
        // too.
        std::memcpy(result->statusFIS, request + csmi::STP_STATUS_FIS, csmi::FIS_LENGTH);
        if (result->scrData != nullptr)
        {
            // The copy is always 64 bytes, so a caller that passes a buffer must provide that
            // many.
            std::memcpy(result->scrData, request + csmi::STP_SCR, csmi::STP_SCR_LENGTH);
        }
    }
    if (verbosity > VERBOSITY_DEFAULT)
    {
        print_Return_Enum("CSMI STP Passthrough\n", ret);
    }
    safe_Free_aligned(&request);
    return ret;
}

// Takes the target from the CSMI record and the command from the SCSI context. It also serves as
// the second attempt for ATA commands, in which case the context's CDB is what gets sent.
eReturnValues send_SSP_Passthrough_Command(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr || scsiIoCtx->device->osInfo.csmiDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    const csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    csmiSspPassthroughParameters parameters = {};
    parameters.phyIdentifier = info->phyIdentifier;
    parameters.portIdentifier = info->portIdentifier;
    std::memcpy(parameters.destinationSASAddress, info->sasAddress, 8);
    std::memcpy(parameters.lun, info->sasLUN, 8);
    parameters.flags = ssp_Flags(scsiIoCtx->direction);
    parameters.cdb = scsiIoCtx->cdb;
    parameters.cdbLength = scsiIoCtx->cdbLength;
    parameters.data = scsiIoCtx->dataBuffer;
    // Without a buffer the length is forced to zero, so a leftover dataSize can't ask for a
    // transfer with nowhere to go.
    parameters.dataLength = scsiIoCtx->dataBuffer != nullptr ? scsiIoCtx->dataSize : 0;
    parameters.timeoutSeconds = scsiIoCtx->timeoutSeconds;
    drevtimer timer = {};
    csmiSspPassthroughResult result = {};
    result.timer = &timer;
    // The sense bytes land directly in the context's buffer, which is where the STP fallback looks
    // for them.
    result.senseData = scsiIoCtx->senseBuffer;
    result.senseDataLength = scsiIoCtx->senseSize;
    const eReturnValues ret =
        csmi_SSP_Passthrough(info->fd, info->controllerNumber, &parameters, &result, device->verbosity);
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);
    return ret;
}

// Turns the ATA task file into a FIS, sends it as STP and reports the returned registers as SCSI
// sense data, so the result looks like that of an ATA PASS-THROUGH command. If the driver answers
// that it emulates SCSI for the drive, the context's CDB is tried through SSP instead.
eReturnValues send_STP_Passthrough_Command(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->ataCommand == nullptr || scsiIoCtx->device == nullptr ||
        scsiIoCtx->device->osInfo.csmiDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    const csmiDeviceInfo* info = device->osInfo.csmiDeviceInfo;
    ataCommandRecord* ata = scsiIoCtx->ataCommand;
    uint8_t commandFIS[csmi::FIS_LENGTH] = {};
    build_H2D_FIS_From_ATA_PT_Command(commandFIS, &ata->taskFile, info->portMultiplierPort);

    csmiStpPassthroughParameters parameters = {};
    parameters.commandFIS = commandFIS;
    parameters.data = ata->dataBuffer;
    parameters.dataLength = ata->dataBuffer != nullptr ? ata->dataSize : 0;
    parameters.timeoutSeconds = ata->timeoutSeconds;
    std::memcpy(parameters.destinationSASAddress, info->sasAddress, 8);
    parameters.phyIdentifier = info->phyIdentifier;
    parameters.portIdentifier = info->portIdentifier;
    parameters.flags = stp_Flags(*ata);
    drevtimer timer = {};
    // Starts out as zeros, which is no accepted FIS type, so a request that brings no status FIS
    // back isn't mistaken for a finished command.
    uint8_t statusFIS[csmi::FIS_LENGTH] = {};
    csmiStpPassthroughResult result = {};
    result.timer = &timer;
    result.statusFIS = statusFIS;
    eReturnValues ret = csmi_STP_Passthrough(info->fd, info->controllerNumber, &parameters, &result, device->verbosity);
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);

    // Checked before ret, because this answer asks for another route and is not the final result
    // of the command.
    if (result.scsiEmulation)
    {
        // The driver speaks SCSI for this drive: try the command as SSP, and when the driver
        // knows no ATA PASS-THROUGH either, its legacy ATA CDB from now on.
        ret = send_SSP_Passthrough_Command(scsiIoCtx);
        if (ret != SUCCESS)
        {
            return OS_PASSTHROUGH_FAILURE;
        }
        uint8_t key = 0;
        uint8_t asc = 0;
        uint8_t ascq = 0;
        uint8_t fru = 0;
        // Without a sense buffer the codes stay zero, the test below can't match and the SSP
        // result stands.
        if (scsiIoCtx->senseBuffer != nullptr)
        {
            get_Sense_Key_ASC_ASCQ_FRU(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, &key, &asc, &ascq, &fru);
        }
        // Illegal request with an invalid operation code: the drive's SCSI side doesn't know the
        // command at all. Any other sense is left in the context for the caller to judge.
        if (key == 0x05 && asc == 0x20 && ascq == 0x00)
        {
            // Stored on the device before the command is issued again, because the new CDB is
            // chosen by this setting; later commands keep using it.
            device->driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_CSMI;
            return ata_Passthrough_Command(device, ata);
        }
        return SUCCESS;
    }
    if (ret == SUCCESS)
    {
        ataReturnedRegisters registers = {};
        if (!registers_From_Status_FIS(statusFIS, &registers))
        {
            // The request went through but brought no FIS with usable registers, so the outcome of
            // the command can't be told.
            ret = UNKNOWN;
        }
        // The writer fills fixed positions up to byte 21 without checking the size, so this test
        // is what keeps it inside the buffer. The status register isn't judged here, just passed
        // on in that last byte.
        if (scsiIoCtx->senseBuffer != nullptr && scsiIoCtx->senseSize >= csmi::SAT_SENSE_LENGTH)
        {
            write_ATA_Status_Sense(scsiIoCtx, registers, ata->commandKind == ATA_CMD_48BIT);
        }
    }
    return ret;
}

// Chooses the route by what the phy's target can take. STP needs an ATA command record to build
// its FIS from, so a plain SCSI command skips it even on a SATA drive.
eReturnValues send_CSMI_IO(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr || scsiIoCtx->device->osInfo.csmiDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    const uint8_t protocols = device->osInfo.csmiDeviceInfo->portProtocol;
    if (scsiIoCtx->ataCommand != nullptr && (protocols & (CSMI_PROTOCOL_SATA | CSMI_PROTOCOL_STP)) != 0)
    {
        return send_STP_Passthrough_Command(scsiIoCtx);
    }
    // Reached by SCSI commands, and also by ATA commands when the target reports neither SATA nor
    // STP; those go out by their CDB.
    if ((protocols & CSMI_PROTOCOL_SSP) != 0)
    {
        return send_SSP_Passthrough_Command(scsiIoCtx);
    }
    // With no SSP support, an ATA drive can't be handed the CDB itself, so the translator has to
    // carry it out as ATA. Any other drive type has no route left and gets BAD_PARAMETER.
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        return translate_SCSI_Command(device, scsiIoCtx);
    }
    return BAD_PARAMETER;
}
