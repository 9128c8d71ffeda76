// Recovering the registers an ATA command returned through a SAT translator: the ATA Status
// Return descriptor, fixed-format sense (completed from an appended descriptor, the results log
// page or a REQUEST SENSE), RETURN RESPONSE INFORMATION, or, as a last resort, a status and error
// inferred from the SCSI sense key.
#include "output_sink.h"
#include "sat/sat_helper.h"

#include <cstddef>
#include <cstring>

#include "error_translation.h"
#include "memory_safety.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_helper.h"

namespace
{
// Two header bytes plus the additional length 0Ch: 2 + 12 = 14.
constexpr uint32_t ATA_STATUS_RETURN_DESCRIPTOR_SIZE = 14;
constexpr uint8_t DESCRIPTOR_WALK_END_LENGTH = 0xFE;
// 4 + 4 + 14 = 22 bytes, so the descriptor starts at offset 8 of the page.
constexpr uint32_t RESULTS_LOG_ALLOCATION_LENGTH = 22; // page header, parameter header, descriptor
constexpr uint8_t RESULTS_LOG_CUMULATIVE_VALUES = 1;
constexpr uint32_t RETURN_RESPONSE_DATA_SIZE = 14;
constexpr uint32_t SAT_SENSE_SIZE = SENSE_DATA_SIZE;
constexpr uint32_t RETURN_RESPONSE_TIMEOUT_SECONDS = 15;
// The protocol sits in bits 4:1, so 15 << 1 = 1Eh, with the EXTEND bit (bit 0) left clear.
constexpr uint8_t SAT_PROTOCOL_BYTE_RETURN_RESPONSE_INFO = 0x1E; // protocol 15
constexpr uint8_t SAT_TRANSFER_BYTE_RETURN_RESPONSE_INFO = 0x03; // T_LENGTH in TPSIU

// Fixed-format sense bytes of the ATA PASS-THROUGH information.
constexpr uint8_t FIXED_EXTEND = 0x80;
// This flag and the next tell only that upper bytes are non-zero, not what they hold; their values
// have to come from another source.
constexpr uint8_t FIXED_COUNT_UPPER_NONZERO = 0x40;
constexpr uint8_t FIXED_LBA_UPPER_NONZERO = 0x20;
constexpr uint8_t FIXED_LOG_INDEX_MASK = 0x0F;
// Byte 7 counts the bytes after the first 8, so 24 means 32 bytes of sense in total: 18 of fixed
// format and the 14-byte descriptor behind them.
constexpr uint8_t FIXED_APPENDED_DESCRIPTOR_SENSE_LENGTH = 24;
constexpr uint32_t FIXED_APPENDED_DESCRIPTOR_OFFSET = 18;
constexpr uint32_t FIXED_MIN_LENGTH = 14; // through the ASCQ
// A register byte known to be non-zero whose value the translator did not return.
constexpr uint8_t UNKNOWN_NONZERO_REGISTER = 0xFF;

constexpr uint8_t ATA_STATUS_GOOD = 0x50;
constexpr uint8_t ATA_STATUS_ERROR = 0x11;        // ERR, with bit 4 as translators report it
constexpr uint8_t ATA_STATUS_DEVICE_FAULT = 0x20; // DF

bool is_Fixed_Format(uint8_t responseCode)
{
    // Bit 7 is the VALID flag of fixed-format sense and not part of the code, so F0h is recognised
    // just like 70h.
    uint8_t code = responseCode & 0x7F;
    return code == SCSI_SENSE_CUR_INFO_FIXED || code == SCSI_SENSE_DEFER_ERR_FIXED;
}

bool is_Descriptor_Format(uint8_t responseCode)
{
    uint8_t code = responseCode & 0x7F;
    return code == SCSI_SENSE_CUR_INFO_DESC || code == SCSI_SENSE_DEFER_ERR_DESC;
}

// Copies the 14-byte ATA Status Return descriptor into the registers (same order from byte 3).
void copy_Ata_Status_Return(const uint8_t* descriptor, ataReturnedRegisters* rtfr)
{
    rtfr->error = descriptor[3];
    rtfr->countExt = descriptor[4];
    rtfr->count = descriptor[5];
    rtfr->lbaLowExt = descriptor[6];
    rtfr->lbaLow = descriptor[7];
    rtfr->lbaMidExt = descriptor[8];
    rtfr->lbaMid = descriptor[9];
    rtfr->lbaHighExt = descriptor[10];
    rtfr->lbaHigh = descriptor[11];
    rtfr->device = descriptor[12];
    rtfr->status = descriptor[13];
    // Without EXTEND the upper bytes carry no register values. They are zeroed so that leftovers
    // are not read as the high part of a 48-bit LBA or count.
    if ((descriptor[2] & SAT_EXTEND_BIT) == 0)
    {
        rtfr->countExt = 0;
        rtfr->lbaLowExt = 0;
        rtfr->lbaMidExt = 0;
        rtfr->lbaHighExt = 0;
    }
}

// Reads two bytes only, so a match does not prove that all 14 are present; a caller with a
// variable length must check that before copying.
bool is_Ata_Status_Return_Descriptor(const uint8_t* descriptor)
{
    return descriptor[0] == SAT_ATA_STATUS_RETURN_DESCRIPTOR &&
           descriptor[1] == SAT_ATA_STATUS_RETURN_DESCRIPTOR_LENGTH;
}

bool is_Pio_In_Or_Fpdma(const ataCommandRecord* rec)
{
    return (rec->protocol == ATA_PROTOCOL_PIO && rec->direction == XFER_DATA_IN) || rec->protocol == ATA_PROTOCOL_FPDMA;
}

// A descriptor-format REQUEST SENSE, for translators that keep the registers there.
eReturnValues rtfrs_From_Request_Sense(tDevice* device, ataReturnedRegisters* rtfr)
{
    uint8_t* senseData =
        static_cast<uint8_t*>(safe_calloc_aligned(SAT_SENSE_SIZE, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (senseData == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // The answer goes into a buffer of its own, so the sense still being parsed by the caller is
    // not overwritten. A failed command returns its own code, which the fixed-format parser
    // ignores in favour of the result it already has, except for MEMORY_FAILURE.
    eReturnValues ret = scsi_Request_Sense_Cmd(device, true, senseData, static_cast<uint16_t>(SAT_SENSE_SIZE));
    if (ret == SUCCESS)
    {
        ret = get_RTFRs_From_Descriptor_Format_Sense_Data(senseData, SAT_SENSE_SIZE, rtfr);
        // No descriptor in the answer (or not descriptor format): the upper bytes stay unknown.
        if (ret != SUCCESS)
        {
            ret = WARNING_INCOMPLETE_RTFRS;
        }
    }
    safe_Free_aligned(&senseData);
    return ret;
}

// One row of the sense-to-register table. Rows are searched from the top and the first match wins,
// so a specific row must stand before a wildcard row of the same key: ABORTED COMMAND with 47h/03h
// gives error 80h only because it precedes the general row that gives 04h.
struct synthesisedRegisters
{
    uint8_t senseKey;
    // When true, the sense key alone decides and the row's asc and ascq are not compared.
    bool anyAscAscq;
    uint8_t asc;
    uint8_t ascq;
    uint8_t status;
    // When false, the error register keeps the value it had before the lookup.
    bool setError;
    uint8_t error;
};

// Translators that return no registers still report the outcome through the sense key; these
// rows rebuild the status and error an ATA drive would have given.
const synthesisedRegisters SENSE_TO_REGISTERS[] = {
    {SENSE_KEY_NO_ERROR, true, 0x00, 0x00, ATA_STATUS_GOOD, true, 0x00},
    {SENSE_KEY_NOT_READY, false, 0x3A, 0x00, ATA_STATUS_ERROR, true, 0x02},
    {SENSE_KEY_MEDIUM_ERROR, false, 0x11, 0x00, ATA_STATUS_ERROR, true, 0x40},
    {SENSE_KEY_MEDIUM_ERROR, false, 0x14, 0x01, ATA_STATUS_ERROR, true, 0x10},
    {SENSE_KEY_HARDWARE_ERROR, false, 0x44, 0x00, ATA_STATUS_DEVICE_FAULT, false, 0x00},
    {SENSE_KEY_ILLEGAL_REQUEST, false, 0x21, 0x00, ATA_STATUS_ERROR, true, 0x10},
    {SENSE_KEY_UNIT_ATTENTION, false, 0x28, 0x00, ATA_STATUS_ERROR, true, 0x20},
    {SENSE_KEY_UNIT_ATTENTION, false, 0x47, 0x03, ATA_STATUS_ERROR, true, 0x08},
    {SENSE_KEY_DATA_PROTECT, false, 0x27, 0x00, ATA_STATUS_ERROR, true, 0x40},
    {SENSE_KEY_ABORTED_COMMAND, false, 0x47, 0x03, ATA_STATUS_ERROR, true, 0x80},
    {SENSE_KEY_ABORTED_COMMAND, true, 0x00, 0x00, ATA_STATUS_ERROR, true, 0x04},
};

// Looks the sense up in the table and writes just status and, where the row says so, error; the
// other registers stay as they were. Example: MEDIUM ERROR with 11h/00h gives status 11h and error
// 40h, which evaluate_Ata_Status turns into FAILURE because ERR is set and ABRT is not. With no
// matching row nothing is written and the result is false.
bool synthesise_Registers(const uint8_t* senseData, uint32_t senseLength, ataReturnedRegisters* rtfr)
{
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(senseData, senseLength, &senseKey, &asc, &ascq, &fru);
    // The rows describe sense without a field replaceable unit code, so a non-zero code rules out
    // a match.
    if (fru != 0)
    {
        return false;
    }
    for (const synthesisedRegisters& row : SENSE_TO_REGISTERS)
    {
        if (row.senseKey == senseKey && (row.anyAscAscq || (row.asc == asc && row.ascq == ascq)))
        {
            rtfr->status = row.status;
            if (row.setError)
            {
                rtfr->error = row.error;
            }
            return true;
        }
    }
    return false;
}
} // namespace

// Walks the descriptor list from byte 8, stepping by additional length + 2. Example: a leading
// descriptor with additional length 0Ah takes 12 bytes, so the next is looked for at offset 20
// and, if it is the ATA one, needs a limit of at least 34. The registers are written only on
// SUCCESS.
eReturnValues get_RTFRs_From_Descriptor_Format_Sense_Data(const uint8_t* ptrSenseData, uint32_t senseDataLength,
                                                          ataReturnedRegisters* rtfr)
{
    if (ptrSenseData == nullptr || rtfr == nullptr || senseDataLength < 8 || !is_Descriptor_Format(ptrSenseData[0]))
    {
        return BAD_PARAMETER;
    }
    // Byte 7 counts the bytes after the 8-byte header: 0Eh gives a limit of 22, just enough for
    // one ATA descriptor at offset 8. The drop to senseDataLength below keeps a larger claimed
    // length from leading the walk out of the buffer.
    uint32_t limit = static_cast<uint32_t>(ptrSenseData[7]) + 8;
    if (limit > senseDataLength)
    {
        limit = senseDataLength;
    }
    uint32_t offset = 8;
    // Two header bytes are needed to step over any descriptor.
    while (offset + 2 <= limit)
    {
        const uint8_t* descriptor = ptrSenseData + offset;
        uint8_t additionalLength = descriptor[1];
        if (is_Ata_Status_Return_Descriptor(descriptor))
        {
            if (offset + ATA_STATUS_RETURN_DESCRIPTOR_SIZE > limit)
            {
                break; // cut short by the sense length
            }
            copy_Ata_Status_Return(descriptor, rtfr);
            return SUCCESS;
        }
        if (additionalLength == DESCRIPTOR_WALK_END_LENGTH)
        {
            break;
        }
        // The step is at least 2 even for an additional length of 0, so the loop always ends.
        offset += static_cast<uint32_t>(additionalLength) + 2;
    }
    return FAILURE;
}

// The register block is written only after the answer has been verified, so on failure the caller
// keeps what it had, such as the FFh markers set by the fixed-format parser. A failed command and
// an answer with another page or descriptor both end as NOT_SUPPORTED.
eReturnValues get_Return_TFRs_From_Passthrough_Results_Log(tDevice* device, ataReturnedRegisters* ataRTFRs,
                                                           uint16_t parameterCode)
{
    if (device == nullptr || ataRTFRs == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t* logData = static_cast<uint8_t*>(
        safe_calloc_aligned(RESULTS_LOG_ALLOCATION_LENGTH, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (logData == nullptr)
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    eReturnValues ret = NOT_SUPPORTED;
    // The page code is compared without the top two bits of byte 0, which hold flags and not the
    // code.
    if (scsi_Log_Sense_Cmd(device, false, RESULTS_LOG_CUMULATIVE_VALUES, SAT_ATA_PASSTHROUGH_RESULTS_LOG_PAGE, 0,
                           static_cast<uint16_t>(parameterCode & 0x0F), logData,
                           static_cast<uint16_t>(RESULTS_LOG_ALLOCATION_LENGTH)) == SUCCESS &&
        (logData[0] & 0x3F) == SAT_ATA_PASSTHROUGH_RESULTS_LOG_PAGE && is_Ata_Status_Return_Descriptor(logData + 8))
    {
        copy_Ata_Status_Return(logData + 8, ataRTFRs);
        ret = SUCCESS;
    }
    safe_Free_aligned(&logData);
    return ret;
}

eReturnValues request_Return_TFRs_From_Device(tDevice* device, ataReturnedRegisters* rtfr)
{
    if (device == nullptr || rtfr == nullptr)
    {
        return BAD_PARAMETER;
    }
    const size_t alignment = device->osInfo.minimumAlignment;
    // The noA1 hack marks devices that must not be sent the 12-byte opcode A1h, so they get the
    // 16-byte form.
    uint32_t cdbLength = device->driveInfo.passthroughHacks.ataHacks.noA1 ? SAT_CDB_16_LENGTH : SAT_CDB_12_LENGTH;
    uint8_t* cdb = static_cast<uint8_t*>(safe_calloc_aligned(cdbLength, sizeof(uint8_t), alignment));
    uint8_t* data = static_cast<uint8_t*>(safe_calloc_aligned(RETURN_RESPONSE_DATA_SIZE, sizeof(uint8_t), alignment));
    uint8_t* sense = static_cast<uint8_t*>(safe_calloc_aligned(SAT_SENSE_SIZE, sizeof(uint8_t), alignment));
    // The three allocations are checked together, and all three pointers are released whichever of
    // them failed.
    if (cdb == nullptr || data == nullptr || sense == nullptr)
    {
        drev_perror("Calloc aligned Failure!\n");
        safe_Free_aligned(&cdb);
        safe_Free_aligned(&data);
        safe_Free_aligned(&sense);
        return MEMORY_FAILURE;
    }
    // Three bytes are enough here: the rest of the CDB stays zero from the allocation, as this
    // request carries no task file.
    cdb[0] = cdbLength == SAT_CDB_16_LENGTH ? ATA_PASS_THROUGH_16 : ATA_PASS_THROUGH_12;
    cdb[1] = SAT_PROTOCOL_BYTE_RETURN_RESPONSE_INFO;
    cdb[2] = SAT_TRANSFER_BYTE_RETURN_RESPONSE_INFO;
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Sending SAT Return Response Information\n");
    }
    // The request has its own sense buffer because get_Return_TFRs_From_Sense_Data may still have
    // to infer a status from the original command's sense afterwards.
    eReturnValues ret = scsi_Send_Cdb(device, cdb, cdbLength, data, RETURN_RESPONSE_DATA_SIZE, XFER_DATA_IN, sense,
                                      SAT_SENSE_SIZE, RETURN_RESPONSE_TIMEOUT_SECONDS);
    if (ret == SUCCESS && is_Ata_Status_Return_Descriptor(data))
    {
        rtfr->error = data[3];
        rtfr->count = data[5];
        rtfr->lbaLow = data[7];
        rtfr->lbaMid = data[9];
        rtfr->lbaHigh = data[11];
        rtfr->device = data[12];
        rtfr->status = data[13];
        // copy_Ata_Status_Return is not used here because it would zero the upper bytes whenever
        // EXTEND is clear, while devices with returnResponseIgnoreExtend have them taken
        // regardless of that bit.
        if ((data[2] & SAT_EXTEND_BIT) != 0 || device->driveInfo.passthroughHacks.ataHacks.returnResponseIgnoreExtend)
        {
            rtfr->countExt = data[4];
            rtfr->lbaLowExt = data[6];
            rtfr->lbaMidExt = data[8];
            rtfr->lbaHighExt = data[10];
        }
        else
        {
            rtfr->countExt = 0;
            rtfr->lbaLowExt = 0;
            rtfr->lbaMidExt = 0;
            rtfr->lbaHighExt = 0;
        }
        ret = SUCCESS;
    }
    else
    {
        // A failed send and an answer without the descriptor are reported alike, and rtfr is left
        // untouched.
        ret = NOT_SUPPORTED;
    }
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        print_Return_Enum("SAT Return Response Information", ret);
    }
    safe_Free_aligned(&cdb);
    safe_Free_aligned(&data);
    safe_Free_aligned(&sense);
    return ret;
}

// Takes the lower registers straight from the sense, then tries further sources for the upper
// bytes, from the cheapest on: the appended descriptor needs no command, while the log page and
// REQUEST SENSE each send one.
eReturnValues get_RTFRs_From_Fixed_Format_Sense_Data(tDevice* device, const uint8_t* ptrSenseData,
                                                     uint32_t senseDataLength, ataCommandRecord* ataCommandOptions)
{
    if (device == nullptr || ptrSenseData == nullptr || ataCommandOptions == nullptr ||
        senseDataLength < FIXED_MIN_LENGTH || !is_Fixed_Format(ptrSenseData[0]) ||
        ptrSenseData[12] != SAT_ATA_PT_INFO_ASC || ptrSenseData[13] != SAT_ATA_PT_INFO_ASCQ)
    {
        return BAD_PARAMETER;
    }
    ataReturnedRegisters* rtfr = &ataCommandOptions->returnedRegisters;
    rtfr->error = ptrSenseData[3];
    rtfr->status = ptrSenseData[4];
    rtfr->device = ptrSenseData[5];
    rtfr->count = ptrSenseData[6];
    rtfr->lbaLow = ptrSenseData[9];
    rtfr->lbaMid = ptrSenseData[10];
    rtfr->lbaHigh = ptrSenseData[11];

    const uint8_t flags = ptrSenseData[8];
    bool moreNeeded = false;
    // Example: flags A1h mean EXTEND, upper LBA non-zero, upper count zero and log index 1.
    // countExt becomes 0, the three upper LBA bytes become FFh and more data is needed. With
    // EXTEND set but both non-zero flags clear, the upper bytes are known to be 0 and the
    // registers are already complete.
    if ((flags & FIXED_EXTEND) != 0)
    {
        bool countUpper = (flags & FIXED_COUNT_UPPER_NONZERO) != 0;
        bool lbaUpper = (flags & FIXED_LBA_UPPER_NONZERO) != 0;
        rtfr->countExt = countUpper ? UNKNOWN_NONZERO_REGISTER : 0;
        rtfr->lbaLowExt = lbaUpper ? UNKNOWN_NONZERO_REGISTER : 0;
        rtfr->lbaMidExt = lbaUpper ? UNKNOWN_NONZERO_REGISTER : 0;
        rtfr->lbaHighExt = lbaUpper ? UNKNOWN_NONZERO_REGISTER : 0;
        moreNeeded = countUpper || lbaUpper;
    }
    else
    {
        rtfr->countExt = 0;
        rtfr->lbaLowExt = 0;
        rtfr->lbaMidExt = 0;
        rtfr->lbaHighExt = 0;
    }

    eReturnValues ret = SUCCESS;
    // Both lengths must agree: byte 7 says that the translator appended a descriptor, and
    // senseDataLength that the buffer really holds all 32 bytes.
    if (moreNeeded && ptrSenseData[7] == FIXED_APPENDED_DESCRIPTOR_SENSE_LENGTH &&
        senseDataLength >= FIXED_APPENDED_DESCRIPTOR_OFFSET + ATA_STATUS_RETURN_DESCRIPTOR_SIZE &&
        is_Ata_Status_Return_Descriptor(ptrSenseData + FIXED_APPENDED_DESCRIPTOR_OFFSET))
    {
        const uint8_t* descriptor = ptrSenseData + FIXED_APPENDED_DESCRIPTOR_OFFSET;
        copy_Ata_Status_Return(descriptor, rtfr);
        // A descriptor with EXTEND clear brings no upper bytes, so the remaining sources are still
        // tried.
        moreNeeded = (descriptor[2] & SAT_EXTEND_BIT) == 0;
    }
    if (moreNeeded)
    {
        ret = WARNING_INCOMPLETE_RTFRS;
        // Index 0 means there is no log entry to read. Other indexes count from 1 while the
        // parameter codes count from 0, hence the - 1 in the call.
        uint8_t logIndex = flags & FIXED_LOG_INDEX_MASK;
        if (logIndex != 0)
        {
            ret = get_Return_TFRs_From_Passthrough_Results_Log(device, rtfr, static_cast<uint16_t>(logIndex - 1));
        }
        // Devices with returnResponse skip this step; for them the caller follows
        // WARNING_INCOMPLETE_RTFRS or FAILURE with RETURN RESPONSE INFORMATION.
        if (ret != SUCCESS && !device->driveInfo.passthroughHacks.ataHacks.returnResponse)
        {
            eReturnValues senseRet = rtfrs_From_Request_Sense(device, rtfr);
            if (senseRet == MEMORY_FAILURE)
            {
                return MEMORY_FAILURE;
            }
            // WARNING_INCOMPLETE_RTFRS also replaces a NOT_SUPPORTED from the log, so that the
            // lower registers still count as obtained. Other failures of the REQUEST SENSE leave
            // the earlier result in place.
            if (senseRet == SUCCESS || senseRet == WARNING_INCOMPLETE_RTFRS)
            {
                ret = senseRet;
            }
        }
    }
    if (rtfr->error == 0 && rtfr->status == 0 && rtfr->device == 0 && rtfr->count == 0 && rtfr->lbaLow == 0 &&
        rtfr->lbaMid == 0 && rtfr->lbaHigh == 0)
    {
        // A translator that filled in nothing: only commands that end with data (PIO in, FPDMA)
        // can be taken as complete.
        if (is_Pio_In_Or_Fpdma(ataCommandOptions))
        {
            rtfr->status = ATA_STATUS_GOOD;
            return SUCCESS;
        }
        return FAILURE;
    }
    return ret;
}

// Picks the source by sense format, then falls back to the sense key. When it returns false,
// run_SAT_Exchange judges the command by its SCSI sense and the send result alone.
bool get_Return_TFRs_From_Sense_Data(tDevice* device, ataCommandRecord* ataCommandOptions, eReturnValues ioResult)
{
    if (device == nullptr || ataCommandOptions == nullptr || ataCommandOptions->senseBuffer == nullptr ||
        ataCommandOptions->senseSize == 0)
    {
        return false;
    }
    const uint8_t* sense = ataCommandOptions->senseBuffer;
    const uint32_t senseLength = ataCommandOptions->senseSize;
    // Relies on the sense buffer having been cleared before the send, as exchangeSense does; a
    // response code left by an earlier command would count as an answer to this one.
    const bool senseReturned = is_Fixed_Format(sense[0]) || is_Descriptor_Format(sense[0]);
    // No sense and a send that did not complete: the command may never have reached the drive,
    // so there is nothing to recover and nothing to infer a good status from.
    if (!senseReturned && ioResult != SUCCESS)
    {
        return false;
    }
    const tAtaHacks& hacks = device->driveInfo.passthroughHacks.ataHacks;
    ataReturnedRegisters* rtfr = &ataCommandOptions->returnedRegisters;
    bool obtained = false;
    if (is_Descriptor_Format(sense[0]))
    {
        // Descriptor-format sense without the ATA descriptor goes straight on to the sense-key
        // table, with no further request to the device.
        obtained = get_RTFRs_From_Descriptor_Format_Sense_Data(sense, senseLength, rtfr) == SUCCESS;
    }
    else if (is_Fixed_Format(sense[0]) && senseLength >= FIXED_MIN_LENGTH && sense[12] == SAT_ATA_PT_INFO_ASC &&
             sense[13] == SAT_ATA_PT_INFO_ASCQ)
    {
        eReturnValues ret = get_RTFRs_From_Fixed_Format_Sense_Data(device, sense, senseLength, ataCommandOptions);
        if ((ret == WARNING_INCOMPLETE_RTFRS || ret == FAILURE) && hacks.returnResponse)
        {
            ret = request_Return_TFRs_From_Device(device, rtfr);
        }
        // Incomplete registers count as obtained because status and error are valid;
        // run_SAT_Exchange recognises the FFh upper bytes and reports the gap itself.
        obtained = ret == SUCCESS || ret == WARNING_INCOMPLETE_RTFRS;
    }
    else if (hacks.returnResponse)
    {
        // Reached for fixed-format sense with another ASC/ASCQ, and for a successful send that
        // returned no sense.
        obtained = request_Return_TFRs_From_Device(device, rtfr) == SUCCESS;
    }
    // After OS_PASSTHROUGH_FAILURE no status is inferred, since the sense key need not describe an
    // outcome from the drive. Example of the normal case: ILLEGAL REQUEST with 21h/00h becomes
    // status 11h and error 10h, and the function returns true.
    if (!obtained && ioResult != OS_PASSTHROUGH_FAILURE)
    {
        obtained = synthesise_Registers(sense, senseLength, rtfr);
    }
    return obtained;
}
