// The informational exceptions of SCSI drives: the control mode page (1Ch) read and written back
// in the form it was read in, parameter 0000h of the log page (2Fh), and the texts of the
// informational exception sense codes.
#include <cstdio>
#include <cstring>

#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
// Reads, writes and explains the informational exceptions settings of a SCSI drive. The getter
// optionally reads the log page, then the mode page with the 10-byte command or, if that fails,
// the 6-byte one, and records in the control structure which form worked. The setter relies on
// that record and on the saved device-specific byte, so a change is meant to run as get, edit, set
// on the same structure. The sense code translation stands apart and needs no device.
constexpr uint32_t IE_LOG_BYTES = 12;
// The mode header followed by the 12-byte page: 8 + 12 here, 4 + 12 for the 6-byte form below.
constexpr uint32_t IE_PAGE_10_BYTES = 20;
constexpr uint32_t IE_PAGE_6_BYTES = 16;
// Offsets from the start of the log page: four bytes of page header, four of parameter header,
// then the parameter's data from byte 8.
constexpr size_t IE_LOG_PARAMETER_CODE = 4;
constexpr size_t IE_LOG_ASC = 8;
constexpr size_t IE_LOG_ASCQ = 9;
constexpr size_t IE_LOG_TEMPERATURE = 10;
constexpr size_t HEADER_10_DEVICE_SPECIFIC = 3;
constexpr size_t HEADER_6_DEVICE_SPECIFIC = 2;
constexpr uint8_t MRIE_MASK = 0x0F;
// The mode data length the parameter list carries: the page and the rest of the header.
constexpr uint8_t IE_MODE_DATA_LENGTH = 0x0C;

// Looks at the sense data the device structure holds from the last command, so it has to be called
// before another command is sent. Sense data without a valid structure counts as not refused.
bool refused_As_Illegal(const tDevice* device)
{
    senseFields fields = {};
    get_Sense_Data_Fields(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    return fields.validStructure && fields.senseKey == SENSE_KEY_ILLEGAL_REQUEST;
}

// Reports nothing to its caller: on any failure logData stays as it was. The structure must
// therefore come in with logValid cleared, or an old result would pass for a new one.
void read_Log_Parameter(tDevice* device, infoExceptionsLog* logData)
{
    commandBuffer log(device, IE_LOG_BYTES);
    if (!log.ok())
    {
        return;
    }
    eReturnValues read = scsi_Log_Sense_Cmd(device, true, LOG_PAGE_CONTROL_CUMULATIVE, LP_INFORMATIONAL_EXCEPTIONS, 0,
                                            0, log.get(), IE_LOG_BYTES);
    // Only an illegal request leads to a second try; after any other failure the same read without
    // saving is not attempted.
    if (read != SUCCESS && refused_As_Illegal(device))
    {
        // A drive that cannot save log parameters refuses SP (SPC): the page is read without it.
        std::memset(log.get(), 0, IE_LOG_BYTES);
        read = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LP_INFORMATIONAL_EXCEPTIONS, 0, 0,
                                  log.get(), IE_LOG_BYTES);
    }
    if (read != SUCCESS)
    {
        return;
    }
    // The answer counts only if it is the requested page, with subpage 0 and parameter code 0
    // first; otherwise the bytes at the fixed offsets could belong to something else.
    if ((log[0] & PAGE_CODE_MASK) == LP_INFORMATIONAL_EXCEPTIONS && log[1] == 0 &&
        be16(&log[IE_LOG_PARAMETER_CODE]) == 0)
    {
        logData->logValid = true;
        logData->asc = log[IE_LOG_ASC];
        logData->ascq = log[IE_LOG_ASCQ];
        logData->mostRecentTemperature = log[IE_LOG_TEMPERATURE];
    }
}

// Fills the structure from a page that starts at its page code byte. If the code is another one,
// nothing is changed and pageValid is not set.
void decode_Page(const uint8_t* page, infoExceptionsControl* control)
{
    if ((page[0] & PAGE_CODE_MASK) != MP_INFORMATIONAL_EXCEPTIONS)
    {
        return;
    }
    control->pageValid = true;
    control->parametersSaveable = (page[0] & MODE_PAGE_PS) != 0;
    // Each flag is one bit of byte 2: a value of 18h sets ewasc and dexcpt and clears the other
    // five.
    control->perf = (page[2] & IE_PERF) != 0;
    control->ebf = (page[2] & IE_EBF) != 0;
    control->ewasc = (page[2] & IE_EWASC) != 0;
    control->dexcpt = (page[2] & IE_DEXCPT) != 0;
    control->testMode = (page[2] & IE_TEST) != 0;
    control->ebackerr = (page[2] & IE_EBACKERR) != 0;
    control->logerr = (page[2] & IE_LOGERR) != 0;
    // The upper half of the byte is dropped, so mrie is 0 to 15.
    control->mrie = page[3] & MRIE_MASK;
    control->intervalTimer = be32(&page[4]);
    control->reportCount = be32(&page[8]);
}

// The reverse of decode_Page, writing all 12 bytes of the page. A field or bit added to one of the
// two must be added to the other, or it is lost when the page is written back.
void encode_Page(const infoExceptionsControl* control, uint8_t* page)
{
    page[0] = static_cast<uint8_t>(MP_INFORMATIONAL_EXCEPTIONS | (control->parametersSaveable ? MODE_PAGE_PS : 0));
    page[1] = IE_PAGE_LENGTH;
    page[2] = static_cast<uint8_t>((control->perf ? IE_PERF : 0) | (control->ebf ? IE_EBF : 0) |
                                   (control->ewasc ? IE_EWASC : 0) | (control->dexcpt ? IE_DEXCPT : 0) |
                                   (control->testMode ? IE_TEST : 0) | (control->ebackerr ? IE_EBACKERR : 0) |
                                   (control->logerr ? IE_LOGERR : 0));
    // Written without a mask, so mrie has to stay within 0 to 15, as decode_Page leaves it.
    page[3] = control->mrie;
    put_Be32(&page[4], control->intervalTimer);
    put_Be32(&page[8], control->reportCount);
}

// Texts of ASC 5Dh with an ASCQ of 10h to 6Fh: the category and the reason.
const char* const IMPENDING_FAILURE_CATEGORIES[] = {
    "Hardware Impending Failure", "Controller Impending Failure", "Data Channel Impending Failure",
    "Servo Impending Failure",    "Spindle Impending Failure",    "Firmware Impending Failure",
};
// Indexed by the low half of the ASCQ, 0h to Dh; Eh and Fh have no text and are handled by the
// caller.
const char* const IMPENDING_FAILURE_REASONS[] = {
    "General Hard Drive Failure",    "Drive Error Rate Too High",     "Data Error Rate Too High",
    "Seek Error Rate Too High",      "Too Many Block Reassigns",      "Access Times Too High",
    "Start Unit Times Too high",     "Channel Parametrics",           "Controller Detected",
    "Throughput Performance",        "Seek Time Performance",         "Spin-up Retry Count",
    "Drive Calibration Retry Count", "Power Loss Protection Circuit",
};
// The six categories cover this range exactly, sixteen codes each. Widening the range needs more
// entries in the category table.
constexpr uint8_t FIRST_CATEGORY_ASCQ = 0x10;
constexpr uint8_t LAST_CATEGORY_ASCQ = 0x6F;
constexpr uint8_t REASON_MASK = 0x0F;
constexpr unsigned CATEGORY_SHIFT = 4;

// Indexed directly by the ASCQ, so the order is fixed and the empty first entry keeps ASCQ 01h at
// index 1. A null entry means that there is no text.
const char* const WARNING_TEXTS[] = {
    nullptr,
    "Warning - Specified Temperature Exceeded",
    "Warning - Enclosure Degraded",
    "Warning - Background Self-Test Failed",
    "Warning - Background Pre-scan Detected Medium Error",
    "Warning - Background Medium Scan Detected Medium Error",
    "Warning - Non-Volatile Cache Now Volatile",
    "Warning - Degraded Power To Non-Volatile Cache",
    "Warning - Power Loss Expected",
    "Warning - Device Statistics Notification Active",
    "Warning - High Critical Temperature Limit Exceeded",
    "Warning - Low Critical Tempterure Limit Exceeded",
    "Warning - High Operating Temperature Limit Exceeded",
    "Warning - Low Operating Temperature Limit Exceeded",
    "Warning - High Critical Humidity Limit Exceeded",
    "Warning - Low Critical Humidity Limit Exceeded",
    "Warning - High Operating Humidity Limit Exceeded",
    "Warning - Low Operating Humidity Limit Exceeded",
    "Warning - Microcode Security At Risk",
    "Warning - Microcode Digital Signature Validation Failure",
};

// Holds the codes that do not follow the scheme of category and reason. Null tells the caller to
// try that scheme next.
const char* failure_Prediction_Text(uint8_t ascq)
{
    switch (ascq)
    {
    case 0x00:
        return "Failure Prediction Threshold Exceeded";
    case 0x01:
        return "Media Failure Prediction Threshold Exceeded";
    case 0x02:
        return "Logical Unit Failure Prediction Threshold Exceeded";
    case 0x03:
        return "Spare Area Exhaustion Prediction Threshold Exceeded";
    case 0x73:
        return "Media Impending Failure Endurance Limit Met";
    case 0xFF:
        return "Failure Prediction Threshold Exceeded (False)";
    default:
        return nullptr;
    }
}
} // namespace

// Succeeds when either mode sense command succeeds, even if the page returned was not the
// requested one; pageValid tells the difference. The log is optional, and a failure to read it
// does not change the return value.
eReturnValues get_SCSI_Informational_Exceptions_Info(tDevice* device, uint32_t pageControl,
                                                     infoExceptionsControl* controlData, infoExceptionsLog* logData)
{
    if (device == nullptr || controlData == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (logData != nullptr)
    {
        read_Log_Parameter(device, logData);
    }
    commandBuffer page(device, IE_PAGE_10_BYTES);
    if (!page.ok())
    {
        return NOT_SUPPORTED;
    }
    size_t pageAt = MODE_HEADER_10_BYTES;
    size_t deviceSpecificAt = HEADER_10_DEVICE_SPECIFIC;
    if (scsi_Mode_Sense_10(device, MP_INFORMATIONAL_EXCEPTIONS, IE_PAGE_10_BYTES, 0, true, false, pageControl,
                           page.get()) != SUCCESS)
    {
        // Clears what the failed command may have left, so that old bytes are not taken for part
        // of the shorter answer.
        page.zero();
        if (scsi_Mode_Sense_6(device, MP_INFORMATIONAL_EXCEPTIONS, IE_PAGE_6_BYTES, 0, true, pageControl, page.get()) !=
            SUCCESS)
        {
            return NOT_SUPPORTED;
        }
        // This flag is set here but never cleared, so controlData must come in zeroed. Otherwise
        // an earlier true would make the setter use the 6-byte command on a drive that answered
        // the 10-byte one.
        controlData->sixByteCommands = true;
        pageAt = MODE_HEADER_6_BYTES;
        deviceSpecificAt = HEADER_6_DEVICE_SPECIFIC;
    }
    controlData->deviceSpecificParameter = page[deviceSpecificAt];
    // The page is expected right behind the mode header, with no block descriptor in between.
    decode_Page(&page[pageAt], controlData);
    return SUCCESS;
}

// Sends the whole page, not just the changed fields, so controlData should come from a successful
// read with pageValid set. A structure filled only in part would overwrite the drive's other
// settings with zeros.
eReturnValues set_SCSI_Informational_Exceptions_Info(tDevice* device, bool save, infoExceptionsControl* controlData)
{
    if (device == nullptr || controlData == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer list(device, IE_PAGE_10_BYTES);
    if (!list.ok())
    {
        return MEMORY_FAILURE;
    }
    // Answers in the form the page was read in, because the two headers differ in length and in
    // the place of the device-specific byte.
    if (controlData->sixByteCommands)
    {
        list[0] = IE_MODE_DATA_LENGTH;
        list[HEADER_6_DEVICE_SPECIFIC] = controlData->deviceSpecificParameter;
        encode_Page(controlData, &list[MODE_HEADER_6_BYTES]);
        return scsi_Mode_Select_6(device, IE_PAGE_6_BYTES, true, save, false, list.get(), IE_PAGE_6_BYTES);
    }
    list[1] = IE_MODE_DATA_LENGTH;
    list[HEADER_10_DEVICE_SPECIFIC] = controlData->deviceSpecificParameter;
    encode_Page(controlData, &list[MODE_HEADER_10_BYTES]);
    return scsi_Mode_Select_10(device, IE_PAGE_10_BYTES, true, save, false, list.get(), IE_PAGE_10_BYTES);
}

// Leaves reasonString untouched when the code has no text, so the caller must pass a terminated
// string, such as an empty one. The length is then that of the old content. With a null or
// zero-sized buffer the length is not written either.
void translate_SCSI_SMART_Sense_To_String(uint8_t asc, uint8_t ascq, char* reasonString, uint8_t reasonStringMaxLength,
                                          uint8_t* reasonStringLength)
{
    if (reasonString == nullptr || reasonStringMaxLength == 0)
    {
        return;
    }
    const char* text = nullptr;
    char composed[SMART_TRIP_MESSAGE_SIZE] = {};
    if (asc == ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED)
    {
        text = failure_Prediction_Text(ascq);
        // The fixed texts go first; only codes they leave open are composed.
        if (text == nullptr && ascq >= FIRST_CATEGORY_ASCQ && ascq <= LAST_CATEGORY_ASCQ)
        {
            // The upper half of the ASCQ starts at 1, hence the subtraction. 32h gives index 2 and
            // reason 2: "Data Channel Impending Failure - Data Error Rate Too High".
            const char* category = IMPENDING_FAILURE_CATEGORIES[(ascq >> CATEGORY_SHIFT) - 1];
            const uint8_t reason = ascq & REASON_MASK;
            if (reason < sizeof(IMPENDING_FAILURE_REASONS) / sizeof(IMPENDING_FAILURE_REASONS[0]))
            {
                snprintf(composed, sizeof(composed), "%s - %s", category, IMPENDING_FAILURE_REASONS[reason]);
            }
            else
            {
                // Reached for reasons Eh and Fh. The ASCQ is printed in decimal, so 1Eh ends in
                // "unknown ascq 30".
                snprintf(composed, sizeof(composed), "%s - unknown ascq %u", category, ascq);
            }
            text = composed;
        }
    }
    else if (asc == ASC_WARNING && ascq < sizeof(WARNING_TEXTS) / sizeof(WARNING_TEXTS[0]))
    {
        text = WARNING_TEXTS[ascq];
    }
    if (text != nullptr)
    {
        // A text longer than the buffer is cut and still terminated, and the length below is
        // measured after the cut.
        snprintf(reasonString, reasonStringMaxLength, "%s", text);
    }
    if (reasonStringLength != nullptr)
    {
        *reasonStringLength = static_cast<uint8_t>(strnlen(reasonString, reasonStringMaxLength));
    }
}
