// INQUIRY, READ CAPACITY, TEST UNIT READY, REQUEST SENSE, REPORT LUNS, REPORT SUPPORTED OPERATION
// CODES and READ MEDIA SERIAL NUMBER, and what INQUIRY and REPORT SUPPORTED OPERATION CODES learn
// about the device from their rejections.
#include "scsi_cmds_identify.h"

#include <cstring>

#include "output_sink.h"
#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

namespace
{
// The allocation length of REQUEST SENSE is a single byte, so larger requests are cut to this
// value before they go into the CDB.
constexpr uint32_t REQUEST_SENSE_MAX_ALLOCATION = 252;
// Failures without the supported-page list before a device is taken to have no VPD pages.
constexpr uint8_t VPD_FAILURES_BEFORE_NO_VPD = 4;

// Sense key, ASC and ASCQ must all match, since the same additional code can appear under another
// sense key.
bool is_Illegal_Request(const senseFields& fields, uint8_t asc, uint8_t ascq)
{
    return fields.senseKey == SENSE_KEY_ILLEGAL_REQUEST && fields.asc == asc && fields.ascq == ascq;
}

// Reduces the version byte of standard INQUIRY data to a plain version number. The switch handles
// 80h-84h, where 80h counts as 2 and the others give their low digit. The combined ISO and ECMA
// forms are cut to their low four bits, so 44h gives 4. Whatever matches neither is returned as it
// is: 06h stays 6.
uint8_t scsi_Version_From_Version_Byte(uint8_t versionByte)
{
    switch (versionByte)
    {
    case 0x80:
    case 0x82:
        return 2;
    case 0x81:
        return 1;
    case 0x83:
        return 3;
    case 0x84:
        return 4;
    default:
        break;
    }
    // ISO (40h-44h, 48h-4Ch) and ECMA (08h-0Ch, 88h-8Ch) combinations carry the ANSI version in
    // their low bits.
    const uint8_t low = versionByte & 0x0F;
    // The high nibble picks the family. A low nibble of 08h-0Ch is accepted with 00h, 40h and 80h,
    // but 00h-04h only with 40h, because 80h-84h have already returned from the switch.
    const uint8_t high = versionByte & 0xF0;
    const bool isoEcmaCombination = (high == 0x00 || high == 0x40 || high == 0x80) && low >= 0x08 && low <= 0x0C;
    const bool isoOnly = high == 0x40 && low <= 0x04;
    if (isoEcmaCombination || isoOnly)
        return low;
    return versionByte;
}

// Updates the device's VPD hacks after an INQUIRY with EVPD set. It reads the record's sense
// buffer, so it must run before another command is sent. Failures other than ILLEGAL REQUEST teach
// nothing, as they do not say that the page was refused.
void learn_From_Vpd_Inquiry(tDevice* device, uint8_t pageCode, bool cmdDt, eReturnValues ret)
{
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    // Success returns before the sense data is decoded. The count it leaves behind protects the
    // device from the failure rules below.
    if (ret == SUCCESS)
    {
        saturating_Increment(hacks.vpdInquirySuccessCount);
        return;
    }
    senseFields fields;
    decode_Last_Sense(device, fields);
    if (!fields.validStructure || fields.senseKey != SENSE_KEY_ILLEGAL_REQUEST)
        return;
    // A field pointer says exactly which byte was refused, so it is handled apart from the
    // counting. A pointer at byte 2, the page code, concerns that one page: the function returns
    // with neither the flag nor the failure count changed.
    if (fields.asc == ASC_INVALID_FIELD_IN_CDB && fields.ascq == ASCQ_INVALID_FIELD_IN_CDB && has_Field_Pointer(fields))
    {
        // The EVPD bit itself was refused: the device knows no VPD pages.
        const senseKeySpecificFieldPointer& pointer = fields.senseKeySpecificInformation.field;
        if (pointer.cdbOrData && pointer.fieldPointer == 1 && !cmdDt)
            hacks.noVpdPages = true;
        return;
    }
    // Counted before the comparison below, so the present failure is included. The counter stops
    // at 255 and cannot wrap back under the threshold.
    saturating_Increment(hacks.vpdInquiryFailureCount);
    // One successful VPD inquiry shows that the device has such pages, and from then on failed
    // pages no longer count against it.
    if (hacks.vpdInquirySuccessCount == 0)
    {
        // Every device with VPD pages has the supported-page list.
        if (pageCode == VPD_SUPPORTED_PAGES && !hacks.unitSerialNumberAvailable)
            hacks.noVpdPages = true;
        // The test is "greater than 4", so the fifth counted failure without any success sets the
        // flag.
        if (hacks.vpdInquiryFailureCount > VPD_FAILURES_BEFORE_NO_VPD)
            hacks.noVpdPages = true;
    }
}

// Works out from the sense data how much of REPORT SUPPORTED OPERATION CODES the device lacks: the
// whole command, the list of all commands, or the query for a single one. Sense data that fits
// none of these leaves the hacks as they were.
void learn_From_Supported_Opcodes(tDevice* device, bool rctd, uint8_t reportingOptions)
{
    senseFields fields;
    decode_Last_Sense(device, fields);
    if (!fields.validStructure)
        return;
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    // An unknown operation code rules out every form of the command, so there is no need to look
    // at the reporting options.
    if (is_Illegal_Request(fields, ASC_INVALID_COMMAND_OPERATION_CODE, ASCQ_INVALID_COMMAND_OPERATION_CODE))
    {
        hacks.noReportOpcodes = true;
        return;
    }
    if (!is_Illegal_Request(fields, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB))
        return;
    // Without a field pointer, an invalid field in the CDB is taken to mean the form itself.
    bool formUnsupported = true;
    if (has_Field_Pointer(fields))
    {
        const senseKeySpecificFieldPointer& pointer = fields.senseKeySpecificInformation.field;
        // Once there is a pointer, the assumption is reversed and the form counts as refused only
        // if byte 2 is named. A pointer at byte 3, the requested operation code, therefore leaves
        // the form usable. With RCTD sent, a pointer at byte 2 bit 7 does so too, while bit 2, the
        // top bit of the reporting options, marks the form as refused.
        formUnsupported = false;
        if (pointer.cdbOrData && pointer.fieldPointer == 2)
        {
            // Byte 2 holds RCTD too; only a pointer at the reporting options (or no RCTD sent)
            // says the form itself is refused.
            formUnsupported = (pointer.bitPointerValid && pointer.bitPointer == 2) || !rctd;
        }
    }
    if (!formUnsupported)
        return;
    // Option 0 asks for all commands and the other values ask about one, so each refusal switches
    // off just its own form.
    if (reportingOptions == 0)
        hacks.reportAllOpcodes = false;
    else
        hacks.reportSingleOpcodes = false;
}
} // namespace

// Besides returning the data, this keeps the device record up to date: a plain INQUIRY refreshes
// the stored copy and the SCSI version, and a VPD inquiry feeds learn_From_Vpd_Inquiry. That work
// sits between the send and the return, which is why the send and the result line are separate
// calls here.
eReturnValues scsi_Inquiry(tDevice* device, uint8_t* pdata, uint32_t dataLength, uint8_t pageCode, bool evpd,
                           bool cmdDt)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (names_Command(device))
    {
        if (evpd)
            drev_printf("Sending SCSI Inquiry, VPD = %02Xh\n", pageCode);
        else if (cmdDt)
            drev_printf("Sending SCSI Inquiry, CmdDt = %02Xh\n", pageCode);
        else
            drev_printf("Sending SCSI Inquiry\n");
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_INQUIRY;
    cdb[1] = static_cast<uint8_t>((evpd ? 0x01 : 0x00) | (cmdDt ? 0x02 : 0x00));
    cdb[2] = pageCode;
    put_Be(&cdb[3], dataLength & 0xFFFF, 2);

    eReturnValues ret = send_Cdb(device, cdb, sizeof(cdb), pdata, dataLength, XFER_DATA_IN);
    // VPD pages and CmdDt replies have a different layout, so storing them would corrupt the kept
    // standard data and the version taken from byte 2.
    if (ret == SUCCESS && dataLength > 0 && !evpd && !cmdDt && pageCode == 0)
    {
        uint8_t* keptCopy = device->driveInfo.inquiryData;
        // The caller may pass the record's own buffer as the target, and then the data is already
        // in place.
        if (pdata != keptCopy)
        {
            // Capped at the size of the kept copy: a longer reply reaches the caller in full, but
            // the record takes only its first INQUIRY_DATA_SIZE bytes.
            const size_t copyLength = dataLength < INQUIRY_DATA_SIZE ? dataLength : INQUIRY_DATA_SIZE;
            memmove(keptCopy, pdata, copyLength);
        }
        // The version byte is byte 2; a shorter transfer holds none.
        if (dataLength > 2)
            device->driveInfo.scsiVersion = scsi_Version_From_Version_Byte(pdata[2]);
    }
    print_Result(device, "Inquiry", ret);
    // Runs for success and failure alike, since both outcomes are counted. It must follow the send
    // directly, while the sense buffer still belongs to this command.
    if (evpd)
        learn_From_Vpd_Inquiry(device, pageCode, cmdDt, ret);
    return ret;
}

// This CDB has no allocation length field, so dataLength only sizes the host's side of the
// transfer. A null buffer means no data phase.
eReturnValues scsi_Read_Capacity_10(tDevice* device, uint8_t* pdata, uint16_t dataLength)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read Capacity 10 command");
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_READ_CAPACITY_10;
    return send_And_Report(device, "Read Capacity 10", cdb, sizeof(cdb), pdata, pdata != nullptr ? dataLength : 0,
                           XFER_DATA_IN);
}

// A service action of a shared opcode, so byte 1 selects the command. The allocation length is in
// bytes 10-13, and the buffer must be able to hold that many bytes.
eReturnValues scsi_Read_Capacity_16(tDevice* device, uint8_t* pdata, uint32_t allocationLength)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read Capacity 16 command");
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_16;
    cdb[1] = SCSI_SA_READ_CAPACITY_16;
    put_Be(&cdb[10], allocationLength, 4);
    return send_And_Report(device, "Read Capacity 16", cdb, sizeof(cdb), pdata, allocationLength, XFER_DATA_IN);
}

// The status argument is optional. When given, it is filled from the sense buffer whatever the
// return code, because a device that is not ready gives its reason there.
eReturnValues scsi_Test_Unit_Ready(tDevice* device, scsiStatus* returnStatus)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Test Unit Ready");
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_TEST_UNIT_READY;
    eReturnValues ret = send_Cdb(device, cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
    if (returnStatus != nullptr)
    {
        get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, static_cast<uint32_t>(SENSE_DATA_SIZE),
                                   &returnStatus->senseKey, &returnStatus->asc, &returnStatus->ascq,
                                   &returnStatus->fru);
    }
    print_Result(device, "Test Unit Ready", ret);
    return ret;
}

// The sense data asked for arrives in pdata as ordinary input data. The record's own sense buffer
// still serves the REQUEST SENSE command itself.
eReturnValues scsi_Request_Sense_Cmd(tDevice* device, bool descriptorBit, uint8_t* pdata, uint16_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Request Sense Command");
    if (pdata == nullptr)
        return BAD_PARAMETER;
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_REQUEST_SENSE;
    cdb[1] = descriptorBit ? 0x01 : 0x00;
    // Without the cap, the cast to one byte would turn a size of 512 into 0; with it the field
    // holds 252.
    cdb[4] = static_cast<uint8_t>(dataSize < REQUEST_SENSE_MAX_ALLOCATION ? dataSize : REQUEST_SENSE_MAX_ALLOCATION);
    return send_And_Report(device, "Request Sense", cdb, sizeof(cdb), pdata, dataSize, XFER_DATA_IN);
}

// The report selection is passed through unmasked in byte 2, and the allocation length fills bytes
// 6-9.
eReturnValues scsi_Report_Luns(tDevice* device, uint8_t selectReport, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Report LUNs");
    uint8_t cdb[12] = {};
    cdb[0] = SCSI_OP_REPORT_LUNS;
    cdb[2] = selectReport;
    put_Be(&cdb[6], allocationLength, 4);
    return send_And_Report(device, "Report LUNs", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// A failure is also a source of knowledge: learn_From_Supported_Opcodes turns the sense data into
// flags in the device record. A success changes none of them, so a form once marked unsupported is
// not restored here.
eReturnValues scsi_Report_Supported_Operation_Codes(tDevice* device, bool rctd, uint8_t reportingOptions,
                                                    uint8_t requestedOperationCode, uint16_t requestedServiceAction,
                                                    uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Requesting SCSI Supported Op Codes");
    uint8_t cdb[12] = {};
    cdb[0] = SCSI_OP_MAINTENANCE_IN;
    cdb[1] = SCSI_SA_REPORT_SUPPORTED_OPERATION_CODES;
    // RCTD takes bit 7 and the reporting options bits 2:0, so RCTD with option 1 gives 0x81.
    // Learning relies on this layout when it reads a bit pointer into byte 2.
    cdb[2] = static_cast<uint8_t>((rctd ? 0x80 : 0x00) | (reportingOptions & 0x07));
    cdb[3] = requestedOperationCode;
    put_Be(&cdb[4], requestedServiceAction, 2);
    put_Be(&cdb[6], allocationLength, 4);
    eReturnValues ret =
        send_And_Report(device, "Supported Op Codes", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
    // The options are masked as in the CDB, so the flag that changes matches the form that was
    // really sent: a value of 8 goes out as 0 and is learned as 0.
    if (ret != SUCCESS)
        learn_From_Supported_Opcodes(device, rctd, static_cast<uint8_t>(reportingOptions & 0x07));
    return ret;
}

// Uses the 12-byte SERVICE ACTION IN opcode, so the allocation length is in bytes 6-9 and not in
// 10-13 as in READ CAPACITY(16).
eReturnValues scsi_Read_Media_Serial_Number(tDevice* device, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Read Media Serial Number");
    uint8_t cdb[12] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_12;
    cdb[1] = SCSI_SA_READ_MEDIA_SERIAL_NUMBER;
    put_Be(&cdb[6], allocationLength, 4);
    return send_And_Report(device, "Read Media Serial Number", cdb, sizeof(cdb), ptrData, allocationLength,
                           XFER_DATA_IN);
}
