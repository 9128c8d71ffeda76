// LOG SENSE/SELECT and MODE SENSE/SELECT (6)/(10), and what the two sense commands learn about
// devices that answer them badly.
#include "scsi_cmds_pages.h"

#include "output_sink.h"
#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

namespace
{
// The CDB byte that holds the subpage code of LOG SENSE and MODE SENSE.
constexpr uint16_t SUBPAGE_CDB_BYTE = 3;
// Invalid-field rejections (without a success) before a device is taken to have no log pages,
// and no mode pages.
constexpr uint8_t LOG_INVALID_FIELDS_BEFORE_NO_PAGES = 4;
// Both limits are compared with >, so the verdict falls on the rejection after the limit: the
// fifth for LOG SENSE, the eighth for either MODE SENSE. Counted are the rejections that came
// without a field pointer.
constexpr uint8_t MODE_INVALID_FIELDS_BEFORE_NO_PAGES = 7;

// Page control in bits 7:6, page code in bits 5:0.
uint8_t page_Byte(uint32_t pageControl, uint8_t pageCode)
{
    // Page control 1 with page 0Dh gives 40h | 0Dh = 4Dh. The masks keep an oversized page code
    // out of the page control bits: 7Fh is sent as page 3Fh.
    return static_cast<uint8_t>(((pageControl & 0x03) << 6) | (pageCode & 0x3F));
}

// How a failed sense command was rejected, as far as the learning cares.
enum class Rejection
{
    unusable,              // no valid sense data, or a kind nothing is learnt from
    invalidOpcode,         // ILLEGAL REQUEST 20h/00h
    invalidFieldAtSubpage, // ILLEGAL REQUEST 24h/00h, field pointer at the subpage byte
    invalidFieldElsewhere, // ILLEGAL REQUEST 24h/00h, field pointer at any other place
    invalidFieldNoPointer, // ILLEGAL REQUEST 24h/00h without a field pointer
};

// Works on whatever sense data the device structure holds at the moment, so it has to run right
// after the failed command, before another one can replace that data.
Rejection classify_Last_Sense(tDevice* device)
{
    senseFields fields;
    decode_Last_Sense(device, fields);
    if (!fields.validStructure || fields.senseKey != SENSE_KEY_ILLEGAL_REQUEST)
        return Rejection::unusable;
    if (fields.asc == ASC_INVALID_COMMAND_OPERATION_CODE && fields.ascq == ASCQ_INVALID_COMMAND_OPERATION_CODE)
        return Rejection::invalidOpcode;
    // Code and qualifier must both match. 24h with another qualifier is a more specific complaint
    // and teaches nothing.
    if (fields.asc != ASC_INVALID_FIELD_IN_CDB || fields.ascq != ASCQ_INVALID_FIELD_IN_CDB)
        return Rejection::unusable;
    // This test has to come before the field member is read, because the sense-key-specific bytes
    // hold a field pointer just when it says so.
    if (!has_Field_Pointer(fields))
        return Rejection::invalidFieldNoPointer;
    const senseKeySpecificFieldPointer& pointer = fields.senseKeySpecificInformation.field;
    // The pointer counts as the subpage byte only if it refers to the CDB. Byte 3 of the parameter
    // data has the same number but ends up as invalidFieldElsewhere.
    if (pointer.cdbOrData && pointer.fieldPointer == SUBPAGE_CDB_BYTE)
        return Rejection::invalidFieldAtSubpage;
    return Rejection::invalidFieldElsewhere;
}

// Turns the outcome of one LOG SENSE into lasting flags and counters on the device. Flags are set
// here and never cleared, so a wrong verdict sticks. The page code must arrive already reduced to
// six bits, since it is compared with 00h.
void learn_From_Log_Sense(tDevice* device, uint8_t pageCode, uint8_t subpageCode, eReturnValues ret)
{
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (ret == SUCCESS)
    {
        // One success is enough to block, from then on, the guesses drawn below from rejections
        // without a pointer.
        saturating_Increment(hacks.logSenseSuccessCount);
        return;
    }
    switch (classify_Last_Sense(device))
    {
    // An unknown opcode is a plain answer, so it decides at once and without a look at earlier
    // successes.
    case Rejection::invalidOpcode:
        hacks.noLogPages = true;
        break;
    case Rejection::invalidFieldAtSubpage:
        hacks.noLogSubpages = true;
        break;
    case Rejection::invalidFieldNoPointer:
        saturating_Increment(hacks.logSenseInvalidFieldCount);
        // The counter rises either way, but a verdict needs a device that has never answered a LOG
        // SENSE. Rejecting 00h/FFh or 00h/00h decides at the first try. Rejecting page 0Dh four
        // times changes nothing, and the fifth time makes 5 > 4 and sets noLogPages.
        if (hacks.logSenseSuccessCount == 0)
        {
            // The two page lists exist on every device that has log pages (and subpages).
            if (pageCode == 0x00 && subpageCode == 0xFF)
                hacks.noLogSubpages = true;
            else if (pageCode == 0x00 && subpageCode == 0x00)
                hacks.noLogPages = true;
            else if (hacks.logSenseInvalidFieldCount > LOG_INVALID_FIELDS_BEFORE_NO_PAGES)
                hacks.noLogPages = true;
        }
        break;
    case Rejection::invalidFieldElsewhere:
    case Rejection::unusable:
        break;
    }
}

// Besides its own verdict, this fills the six-byte counters that learn_From_Mode_Sense_10 reads to
// choose between the two command sizes. Changing what is counted here therefore shifts decisions
// there.
void learn_From_Mode_Sense_6(tDevice* device, uint8_t subpageCode, eReturnValues ret)
{
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (ret == SUCCESS)
    {
        saturating_Increment(hacks.modeSense6SuccessCount);
        // Kept apart from the general count because the ten-byte learner redirects subpage 0 on
        // the strength of a six-byte success with that very subpage.
        if (subpageCode == 0)
            saturating_Increment(hacks.modeSense6Subpage0SuccessCount);
        return;
    }
    switch (classify_Last_Sense(device))
    {
    // Not counted as an invalid field: the check after the switch runs with the counter unchanged.
    case Rejection::invalidOpcode:
        break;
    case Rejection::invalidFieldAtSubpage:
        hacks.noModeSubpages = true;
        return;
    case Rejection::invalidFieldNoPointer:
        saturating_Increment(hacks.modeSense6InvalidFieldCount);
        break;
    case Rejection::invalidFieldElsewhere:
    case Rejection::unusable:
        return;
    }
    // Any earlier six-byte success blocks this. Without one, the eighth rejection makes 8 > 7 and
    // sets the flag.
    if (hacks.modeSense6SuccessCount == 0 && hacks.modeSense6InvalidFieldCount > MODE_INVALID_FIELDS_BEFORE_NO_PAGES)
        hacks.noModePages = true;
}

// Weighs the ten-byte results against the six-byte history, to tell a device without mode pages
// from one that merely wants the shorter command.
void learn_From_Mode_Sense_10(tDevice* device, uint8_t subpageCode, eReturnValues ret)
{
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    if (ret == SUCCESS)
    {
        saturating_Increment(hacks.modeSense10SuccessCount);
        return;
    }
    switch (classify_Last_Sense(device))
    {
    case Rejection::invalidOpcode:
        // A ten-byte success in the past outweighs a later invalid opcode, so the device is then
        // not confined to the six-byte form.
        if (hacks.modeSense10SuccessCount == 0)
            hacks.modePages6Only = true;
        break;
    case Rejection::invalidFieldNoPointer:
        saturating_Increment(hacks.modeSense10InvalidFieldCount);
        if (hacks.modeSense10SuccessCount == 0)
        {
            const bool tenKeepsFailing = hacks.modeSense10InvalidFieldCount > MODE_INVALID_FIELDS_BEFORE_NO_PAGES;
            // The six-byte form must have failed on its own account: no success at all and at
            // least eight rejections. A device on which it was never tried does not qualify.
            const bool sixKeepsFailing = hacks.modeSense6SuccessCount == 0 &&
                                         hacks.modeSense6InvalidFieldCount > MODE_INVALID_FIELDS_BEFORE_NO_PAGES;
            // The order runs from the widest verdict to the narrowest evidence. If six-byte
            // subpage 0 has worked, one ten-byte rejection of subpage 0 redirects that subpage at
            // once. Confining the device to the six-byte form takes eight rejections, a six-byte
            // success and no such redirection yet.
            if (tenKeepsFailing && sixKeepsFailing)
                hacks.noModePages = true;
            else if (hacks.modeSense6Subpage0SuccessCount != 0 && subpageCode == 0)
                hacks.useModeSense6ForSubpage0 = true;
            else if (tenKeepsFailing && hacks.modeSense6SuccessCount != 0 && !hacks.useModeSense6ForSubpage0)
                hacks.modePages6Only = true;
        }
        break;
    case Rejection::invalidFieldAtSubpage:
    case Rejection::invalidFieldElsewhere:
    case Rejection::unusable:
        break;
    }
}

// PF bit 4, RTD bit 1, SP bit 0 of the MODE SELECT CDBs.
uint8_t mode_Select_Flags(bool pageFormat, bool savePages, bool rtd)
{
    // PF and SP together give 11h, and all three give 13h.
    return static_cast<uint8_t>((pageFormat ? 0x10 : 0x00) | (rtd ? 0x02 : 0x00) | (savePages ? 0x01 : 0x00));
}
} // namespace

eReturnValues scsi_Log_Sense_Cmd(tDevice* device, bool saveParameters, uint8_t pageControl, uint8_t pageCode,
                                 uint8_t subpageCode, uint16_t paramPointer, uint8_t* ptrData,
                                 uint16_t allocationLength)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (names_Command(device))
        drev_printf("Sending SCSI Log Sense Command, page code: 0x%02x\n", pageCode);
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_LOG_SENSE;
    cdb[1] = saveParameters ? 0x01 : 0x00;
    cdb[2] = page_Byte(pageControl, pageCode);
    cdb[3] = subpageCode;
    put_Be(&cdb[5], paramPointer, 2);
    put_Be(&cdb[7], allocationLength, 2);
    // The allocation length is also the size of the data phase, so ptrData must have room for that
    // many bytes.
    eReturnValues ret = send_And_Report(device, "Log Sense", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
    // Masked just as page_Byte does it, so the learner sees the page that was really sent: a
    // caller's 40h went out as page 00h.
    learn_From_Log_Sense(device, static_cast<uint8_t>(pageCode & 0x3F), subpageCode, ret);
    return ret;
}

eReturnValues scsi_Log_Select_Cmd(tDevice* device, bool pcr, bool sp, uint8_t pageControl, uint8_t pageCode,
                                  uint8_t subpageCode, uint16_t parameterListLength, uint8_t* ptrData,
                                  uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (names_Command(device))
        drev_printf("Sending SCSI Log Select Command, page code 0x%02x\n", pageCode);
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_LOG_SELECT;
    cdb[1] = static_cast<uint8_t>((pcr ? 0x02 : 0x00) | (sp ? 0x01 : 0x00));
    cdb[2] = page_Byte(pageControl, pageCode);
    cdb[3] = subpageCode;
    put_Be(&cdb[7], parameterListLength, 2);
    // The CDB takes parameterListLength while the transfer takes dataSize, so the caller has to
    // keep the two in step. A list length of 0 drops the data phase whatever dataSize says.
    return send_And_Report(device, "Log Select", cdb, sizeof(cdb), ptrData, parameterListLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

eReturnValues scsi_Mode_Sense_6(tDevice* device, uint8_t pageCode, uint8_t allocationLength, uint8_t subPageCode,
                                bool dbd, uint32_t pageControl, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (names_Command(device))
        drev_printf("Sending SCSI Mode Sense 6, page 0x%02x\n", pageCode);
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_MODE_SENSE_6;
    cdb[1] = dbd ? 0x08 : 0x00;
    cdb[2] = page_Byte(pageControl, pageCode);
    cdb[3] = subPageCode;
    cdb[4] = allocationLength;
    eReturnValues ret =
        send_And_Report(device, "Mode Sense 6", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
    // Runs on success too, as successes hold back later verdicts. The result itself goes back to
    // the caller unchanged.
    learn_From_Mode_Sense_6(device, subPageCode, ret);
    return ret;
}

eReturnValues scsi_Mode_Sense_10(tDevice* device, uint8_t pageCode, uint32_t allocationLength, uint8_t subPageCode,
                                 bool dbd, bool llbaa, uint32_t pageControl, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (names_Command(device))
        drev_printf("Sending SCSI Mode Sense 10, page 0x%02x\n", pageCode);
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_MODE_SENSE_10;
    cdb[1] = static_cast<uint8_t>((llbaa ? 0x10 : 0x00) | (dbd ? 0x08 : 0x00));
    cdb[2] = page_Byte(pageControl, pageCode);
    cdb[3] = subPageCode;
    put_Be(&cdb[7], allocationLength & 0xFFFF, 2);
    eReturnValues ret =
        send_And_Report(device, "Mode Sense 10", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
    learn_From_Mode_Sense_10(device, subPageCode, ret);
    return ret;
}

eReturnValues scsi_Mode_Select_6(tDevice* device, uint8_t parameterListLength, bool pageFormat, bool savePages,
                                 bool rtd, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Mode Select 6");
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_MODE_SELECT_6;
    cdb[1] = mode_Select_Flags(pageFormat, savePages, rtd);
    // One byte limits the list, mode parameter header included, to 255 bytes.
    cdb[4] = parameterListLength;
    return send_And_Report(device, "Mode Select 6", cdb, sizeof(cdb), ptrData, parameterListLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}

// A buffer made for the six-byte form cannot be reused here: the mode parameter header is 8 bytes
// long for this command and 4 for the other.
eReturnValues scsi_Mode_Select_10(tDevice* device, uint16_t parameterListLength, bool pageFormat, bool savePages,
                                  bool rtd, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    announce(device, "Sending SCSI Mode Select 10");
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_MODE_SELECT_10;
    cdb[1] = mode_Select_Flags(pageFormat, savePages, rtd);
    put_Be(&cdb[7], parameterListLength, 2);
    return send_And_Report(device, "Mode Select 10", cdb, sizeof(cdb), ptrData, parameterListLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}
