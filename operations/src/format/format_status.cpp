// The Format Status log page (08h): how the last FORMAT UNIT was asked for and what it found.
#include "bit_manip.h"
#include "format.h"

#include "format/format_names.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"
#include "time_utils.h"

using namespace format_names;

namespace
{
// Answers true for a count of zero, since no byte then differs.
bool all_Bytes(const uint8_t* bytes, uint32_t count, uint8_t value)
{
    for (uint32_t i = 0; i < count; ++i)
        if (bytes[i] != value)
            return false;
    return true;
}

// Decodes the parameter list header that the drive kept from the last format. Fields that the
// given length does not reach keep the values the caller had in the structure, so it should be
// passed in cleared.
void read_Format_Data_Out(formatStatus* status, const uint8_t* data, uint8_t length)
{
    // Set whenever this parameter is present, whatever its bytes hold; show_Format_Status_Log
    // prints the format parameters on the strength of it.
    status->formatParametersAllFs = true;
    // Both header forms begin with the same two bytes, so they are decoded once for either. Fewer
    // than four bytes are no full header and set none of these fields.
    if (length > 3)
    {
        status->protectionFieldUsage = data[0] & 0x07;
        status->formatOptionsValid = (data[1] & 0x80) != 0;
        status->disablePrimaryList = (data[1] & 0x40) != 0;
        status->disableCertify = (data[1] & 0x20) != 0;
        status->stopFormat = (data[1] & 0x10) != 0;
        status->initializationPatternSet = (data[1] & 0x08) != 0;
        status->obsoleteDisableSaveParameters = (data[1] & 0x04) != 0;
        status->immediateResponse = (data[1] & 0x02) != 0;
        status->vendorSpecific = (data[1] & 0x01) != 0;
    }
    // The length alone tells the two header forms apart. A short header of 00 80 00 10 means valid
    // options and a defect list of 16 bytes.
    if (length == SHORT_HEADER_BYTES)
    {
        status->defectListLength = static_cast<uint32_t>(get_Be(data + 2, 2));
    }
    else if (length == LONG_HEADER_BYTES)
    {
        status->isLongParameterHeader = true;
        // Byte 3 carries two fields here: 23h gives 2 for the information field and 3 for the
        // exponent. In the short header the same byte is the low half of the defect list length.
        status->pInformation = static_cast<uint8_t>(data[3] >> 4);
        status->protectionIntervalExponent = data[3] & 0x0F;
        status->defectListLength = static_cast<uint32_t>(get_Be(data + 4, 4));
    }
}

// A counter's validity and value; all FFh means none. True when it read as all FFh.
bool read_Counter(const uint8_t* data, uint8_t length, uint32_t width, bool* valid, uint64_t* value)
{
    // Never reads past the stated length: an 8-byte counter sent with a length of 4 is read from 4
    // bytes.
    const uint32_t count = length < width ? length : width;
    if (all_Bytes(data, count, 0xFF))
    {
        *valid = false;
        return true;
    }
    *valid = true;
    *value = get_Be(data, count);
    // The caller adds this answer to its tally of unset counters, so false counts as 0 and true as
    // 1. The value is written only on this path.
    return false;
}
} // namespace

// Reads the page once, then walks its parameters and hands each known one to a reader. The verdict
// on the last format is made only after the walk, because it needs the parameter data and all four
// counters together.
eReturnValues get_Format_Status(tDevice* device, formatStatus* status)
{
    if (device == nullptr || status == nullptr)
        return BAD_PARAMETER;
    health::commandBuffer page(device, FORMAT_STATUS_BYTES);
    if (!page.ok())
        return MEMORY_FAILURE;
    const eReturnValues read = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LOG_PAGE_FORMAT_STATUS, 0,
                                                  0, page.get(), FORMAT_STATUS_BYTES);
    // Together these tests accept a first byte of 88h only, with subpage 0, so a reply for some
    // other page is not decoded as format status.
    const bool header = (page[0] & LOG_PAGE_CODE_MASK) == LOG_PAGE_FORMAT_STATUS && !(page[0] & LOG_PAGE_SPF) &&
                        (page[0] & LOG_PAGE_DS) && page[1] == 0;
    // A failed read and a wrong header get the same answer. Only these five flags are cleared; the
    // other fields, lastFormatUnitFailed among them, keep the caller's values, so the structure
    // must not be shown as a result after this return.
    if (read != SUCCESS || !header)
    {
        status->formatParametersAllFs = false;
        status->grownDefectsDuringCertificationValid = false;
        status->totalBlockReassignsDuringFormatValid = false;
        status->totalNewBlocksReassignedValid = false;
        status->powerOnMinutesSinceFormatValid = false;
        return NOT_SUPPORTED;
    }
    // The page length does not count the 4 header bytes. The sum is made in 32 bits, so a length
    // of FFFFh does not wrap.
    const uint32_t end = health::be16(page.get() + 2) + 4u;
    bool dataOutZero = false;
    unsigned countersAllFs = 0;
    // The page may state more than was transferred, so the walk also stops when a 4-byte parameter
    // header no longer fits in the buffer.
    for (uint32_t offset = 4; offset < end && offset + 4u <= FORMAT_STATUS_BYTES;)
    {
        // A parameter starts with a two-byte code, a control byte that is not looked at here, and
        // the length of the data that follows.
        const uint16_t code = health::be16(page.get() + offset);
        uint8_t length = page[offset + 3];
        // A parameter without data ends the walk, which also covers a tail filled with zeros.
        if (length == 0)
            break;
        // Nothing past the bytes that were read.
        if (offset + 4u + length > FORMAT_STATUS_BYTES)
            length = static_cast<uint8_t>(FORMAT_STATUS_BYTES - offset - 4u);
        // A parameter at offset 300 that states 8 bytes has been cut to 3 by now, bytes 304 to
        // 306.
        const uint8_t* data = page.get() + offset + 4;
        // read_Counter writes 64 bits while the status field has 32, so the value passes through
        // this variable. It stays 0 when the counter reads as all FFh.
        uint64_t minutes = 0;
        switch (code)
        {
        case FORMAT_DATA_OUT:
            // Kept for the verdict after the loop; the bytes are decoded as usual even when they
            // are all zero.
            dataOutZero = all_Bytes(data, length, 0);
            read_Format_Data_Out(status, data, length);
            break;
        case GROWN_DEFECTS_DURING_CERTIFICATION:
            countersAllFs += read_Counter(data, length, 8, &status->grownDefectsDuringCertificationValid,
                                          &status->grownDefectsDuringCertification);
            break;
        case TOTAL_BLOCKS_REASSIGNED_DURING_FORMAT:
            countersAllFs += read_Counter(data, length, 8, &status->totalBlockReassignsDuringFormatValid,
                                          &status->totalBlockReassignsDuringFormat);
            break;
        case TOTAL_NEW_BLOCKS_REASSIGNED:
            countersAllFs += read_Counter(data, length, 8, &status->totalNewBlocksReassignedValid,
                                          &status->totalNewBlocksReassigned);
            break;
        case POWER_ON_MINUTES_SINCE_FORMAT:
            // Reading at most 4 bytes keeps the value within 32 bits, so the cast below loses
            // nothing.
            countersAllFs += read_Counter(data, length, 4, &status->powerOnMinutesSinceFormatValid, &minutes);
            status->powerOnMinutesSinceFormat = static_cast<uint32_t>(minutes);
            break;
        default:
            break;
        }
        // Moves on by at least the 4 header bytes, so the loop ends. After a shortened parameter
        // the offset equals the buffer size and the walk stops.
        offset += length + 4u;
    }
    // Needs zero parameter data and four counters at FFh at once. A drive that leaves out a
    // counter, or gives one a real value, is not reported as failed.
    status->lastFormatUnitFailed = dataOutZero && countersAllFs == 4;
    return SUCCESS;
}

// Expects a structure that get_Format_Status has filled with success. Each section depends on its
// own flag, so a partly filled page prints only what the drive supplied.
void show_Format_Status_Log(const formatStatus* status)
{
    if (status == nullptr)
        return;
    drev_printf("Format Status:\n");
    // Nothing else is printed in this state, since the parameters are all zero and no counter is
    // valid.
    if (status->lastFormatUnitFailed)
    {
        drev_printf("Format unit currently in progress or the last format command failed!\n");
        return;
    }
    if (status->formatParametersAllFs)
    {
        drev_printf("The last format unit was performed with the following parameters:\n");
        drev_printf("\tProtection Field Usage: %Xh\n", status->protectionFieldUsage);
        // The four option bits are printed only when the drive marks them valid. The bits after
        // this block do not depend on that mark and are tested on their own.
        if (status->formatOptionsValid)
        {
            drev_printf("\tFormat Options Valid\n");
            if (status->disablePrimaryList)
                drev_printf("\tPrimary List Disabled\n");
            if (status->disableCertify)
                drev_printf("\tCertification Disabled\n");
            if (status->stopFormat)
                drev_printf("\tStop format on list error\n");
            if (status->initializationPatternSet)
                drev_printf("\tInitialization Pattern provided\n");
        }
        else
        {
            drev_printf("\tDefault format\n");
        }
        if (status->obsoleteDisableSaveParameters)
            drev_printf("\tObsolete disable save parameters bit set\n");
        if (status->immediateResponse)
            drev_printf("\tImmediate Response Bit set\n");
        if (status->vendorSpecific)
            drev_printf("\tVendor Specific Bit set\n");
        if (status->isLongParameterHeader)
        {
            drev_printf("\tP_I_Information: %Xh\n", status->pInformation);
            drev_printf("\tProtection Interval Exponent: %u\n", status->protectionIntervalExponent);
        }
        drev_printf("\tDefect List Length: %u\n", status->defectListLength);
    }
    if (status->grownDefectsDuringCertificationValid)
        drev_printf("Grown Defects During Certification: %lu\n",
                    static_cast<unsigned long>(status->grownDefectsDuringCertification));
    if (status->totalBlockReassignsDuringFormatValid)
        drev_printf("Total Block Reassigns During Format: %lu\n",
                    static_cast<unsigned long>(status->totalBlockReassignsDuringFormat));
    if (status->totalNewBlocksReassignedValid)
        drev_printf("Total New Blocks Reassigned: %lu\n", static_cast<unsigned long>(status->totalNewBlocksReassigned));
    if (status->powerOnMinutesSinceFormatValid)
    {
        drev_printf("Power On Minutes Since Last Format: %u\n", status->powerOnMinutesSinceFormat);
        uint8_t years = 0, hours = 0, minutes = 0, seconds = 0;
        uint16_t days = 0;
        // Widened before the multiplication, because more than 71582788 minutes would overflow 32
        // bits as seconds. For example, 90 minutes become 5400 seconds and print as 1 hour 30
        // minutes.
        convert_Seconds_To_Displayable_Time(static_cast<uint64_t>(status->powerOnMinutesSinceFormat) * 60, &years,
                                            &days, &hours, &minutes, &seconds);
        drev_printf("Power On Time Since Last Format: ");
        print_Time_To_Screen(&years, &days, &hours, &minutes, &seconds);
        drev_printf("\n");
    }
}
