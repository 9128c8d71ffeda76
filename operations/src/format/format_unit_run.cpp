// SCSI FORMAT UNIT: the parameter list, the block descriptor that sets the new block length and
// count, the command and the poll of its progress.
#include "format.h"

#include <memory>

#include "format/format_internal.h"
#include "format/format_names.h"
#include "device_utils.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_pages.h"
#include "sg_helper.h"
#include "sleep.h"

using namespace format_names;

namespace
{
// The effective protection of a request: its own fields, or the drive's when it keeps them.
struct protectionChoice
{
    // 0 for none, otherwise 1 to 3.
    uint8_t type;
    uint8_t exponent;
};

// Gives the protection the medium should have after the format, so that a request which does not
// change it still sends the drive's present type and exponent.
protectionChoice effective_Protection(const tDevice* device, const formatUnitParameters& request)
{
    if (request.changeProtectionType)
        return {request.protectionType, request.protectionIntervalExponent};
    return {device->driveInfo.protectionType, device->driveInfo.protectionIntervalExponent};
}

// An exponent matters for types 2 and 3 only, and zero is what a header without the field already
// means.
bool needs_Exponent(const protectionChoice& protection)
{
    return (protection.type == 2 || protection.type == 3) && protection.exponent != 0;
}

// Header, pattern descriptor and defect list, in that order.
class formatParameterList
{
  public:
    // Works out the header form and total length first, since the buffer is allocated to exactly
    // that size. The request is held by reference and must outlive this object.
    formatParameterList(tDevice* device, const formatUnitParameters& request)
        : request_(request),
          withPattern_(!request.defaultFormat && (request.pattern != nullptr || request.securityInitialize))
    {
        const protectionChoice asked = {request.protectionType, request.protectionIntervalExponent};
        // The short header has no room for the interval exponent, which would then be lost even
        // when the request keeps the drive's protection.
        longHeader_ = (request.gList != nullptr && request.glistSize > SHORT_DEFECT_LIST_MAX) ||
                      needs_Exponent(asked) || needs_Exponent(effective_Protection(device, request));
        // A short header, a 4-byte pattern and an 8-byte defect list make 4 + (4 + 4) + 8 = 20
        // bytes.
        length_ = longHeader_ ? LONG_HEADER_BYTES : SHORT_HEADER_BYTES;
        if (request.gList != nullptr)
            length_ += request.glistSize;
        if (withPattern_)
            length_ += PATTERN_DESCRIPTOR_BYTES + (request.pattern != nullptr ? request.patternLength : 0);
        buffer_.reset(new health::commandBuffer(device, length_));
    }
    formatParameterList(const formatParameterList&) = delete;
    formatParameterList& operator=(const formatParameterList&) = delete;

    // To be checked before build() or data(), which use the buffer without testing it.
    bool ok() const { return buffer_->ok(); }
    bool long_Header() const { return longHeader_; }
    uint8_t* data() const { return buffer_->get(); }
    uint32_t length() const { return length_; }

    // Fills the list and answers the CDB's FMTPINFO.
    uint8_t build(const protectionChoice& protection)
    {
        // Flags are added to byte 1 with OR, so the buffer must be zero when this starts and the
        // list should be built once only.
        uint8_t* list = buffer_->get();
        if (!request_.disableImmediate)
            list[1] |= HEADER_IMMED;
        if (!request_.defaultFormat)
        {
            // Without this bit the drive is told to use its defaults, and the option bits below
            // would have no standing.
            list[1] |= HEADER_FOV;
            list[1] |= request_.disableCertification ? HEADER_DCRT : 0;
            list[1] |= request_.disablePrimaryList ? HEADER_DPRY : 0;
            list[1] |= request_.stopOnListError ? HEADER_STPF : 0;
            list[1] |= withPattern_ ? HEADER_IP : 0;
        }
        uint8_t fmtpinfo = 0;
        // With both flags set run_Format_Unit sends no parameter list, so no protection is encoded
        // either.
        if (!(request_.defaultFormat && request_.disableImmediate))
        {
            if (protection.type == 1)
                fmtpinfo = FMTPINFO_TYPE1;
            else if (protection.type == 2)
                fmtpinfo = FMTPINFO_TYPE2_3;
            else if (protection.type == 3)
            {
                fmtpinfo = FMTPINFO_TYPE2_3;
                // The CDB value is the same as for type 2; this field in the header makes it type
                // 3.
                list[0] = PROTECTION_FIELD_USAGE_TYPE3;
            }
        }
        const uint32_t defectBytes = request_.gList != nullptr ? request_.glistSize : 0;
        uint32_t at = SHORT_HEADER_BYTES;
        // This branch must follow the same choice as the constructor, because the length of the
        // buffer was worked out from it.
        if (longHeader_)
        {
            if (needs_Exponent(protection))
                list[3] = protection.exponent & 0x0F;
            health::put_Be32(list + 4, defectBytes);
            // What follows the header starts at byte 8 here and at byte 4 after a short header.
            at = LONG_HEADER_BYTES;
        }
        else
        {
            // Two bytes are enough, since a defect list above FFFFh bytes has already forced the
            // long header. A list of 258 bytes is stored as 01 02.
            list[2] = static_cast<uint8_t>(defectBytes >> 8);
            list[3] = static_cast<uint8_t>(defectBytes);
        }
        if (withPattern_)
        {
            // Security initialization without a pattern still gets a descriptor, with a pattern
            // length of zero.
            const uint32_t patternBytes = request_.pattern != nullptr ? request_.patternLength : 0;
            list[at] = request_.securityInitialize ? PATTERN_SI : 0;
            list[at + 1] = request_.pattern != nullptr ? PATTERN_TYPE_GIVEN : 0;
            list[at + 2] = static_cast<uint8_t>(patternBytes >> 8);
            list[at + 3] = static_cast<uint8_t>(patternBytes);
            at += PATTERN_DESCRIPTOR_BYTES;
            // The space left shrinks as the offset grows, so the copy is bounded by the end of the
            // buffer.
            if (patternBytes != 0)
                safe_memcpy(list + at, length_ - at, request_.pattern, patternBytes);
            at += patternBytes;
        }
        // The defect list comes last. With the 20-byte example the descriptor is at 4, the pattern
        // at 8 and the defects at 12.
        if (defectBytes != 0)
            safe_memcpy(list + at, length_ - at, request_.gList, defectBytes);
        // Returned because this value travels in the CDB, while the rest of the protection choice
        // is in the list.
        return fmtpinfo;
    }

  private:
    const formatUnitParameters& request_;
    bool withPattern_;
    bool longHeader_ = false;
    uint32_t length_ = 0;
    std::unique_ptr<health::commandBuffer> buffer_;
};

// MODE SENSE of page 00h with its block descriptor, edited to the new block count and length, and
// sent back with MODE SELECT of the same size.
eReturnValues set_Block_Descriptor(tDevice* device, const formatUnitParameters& request)
{
    // Sized for the largest of the three replies, so the smaller ones can reuse it.
    health::commandBuffer data(device, MODE_SENSE_10_LONG_BYTES);
    if (!data.ok())
        return MEMORY_FAILURE;
    bool ten = true;
    uint32_t senseBytes = MODE_SENSE_10_LONG_BYTES;
    // Tries the long descriptor first because it alone holds block counts beyond 32 bits, then the
    // 10-byte command with a short descriptor, then the 6-byte command.
    if (scsi_Mode_Sense_10(device, MODE_PAGE_VENDOR, MODE_SENSE_10_LONG_BYTES, 0, false, true, PAGE_CONTROL_CURRENT,
                           data.get()) != SUCCESS)
    {
        // Clears whatever the failed attempt left behind, since parts of this buffer are sent back
        // to the drive.
        data.zero();
        senseBytes = MODE_SENSE_10_SHORT_BYTES;
        if (scsi_Mode_Sense_10(device, MODE_PAGE_VENDOR, MODE_SENSE_10_SHORT_BYTES, 0, false, false,
                               PAGE_CONTROL_CURRENT, data.get()) != SUCCESS)
        {
            data.zero();
            ten = false;
            senseBytes = MODE_SENSE_6_BYTES;
            if (scsi_Mode_Sense_6(device, MODE_PAGE_VENDOR, MODE_SENSE_6_BYTES, 0, false, PAGE_CONTROL_CURRENT,
                                  data.get()) != SUCCESS)
                return NOT_SUPPORTED;
        }
    }
    // The 6-byte header keeps the descriptor length in byte 3, the 10-byte header in bytes 6 and
    // 7. It must be read before byte 3 is cleared or reused.
    uint32_t headerBytes = MODE_HEADER_6_BYTES;
    uint32_t descriptorBytes = data[3];
    if (ten)
    {
        headerBytes = MODE_HEADER_10_BYTES;
        descriptorBytes = health::be16(data.get() + 6);
        // The mode data length is reserved in MODE SELECT, and the device-specific byte is not
        // handed back either. Byte 4 stays as sensed, since its LONGLBA bit says which kind of
        // descriptor follows.
        data[0] = 0;
        data[1] = 0;
        data[3] = 0;
    }
    else
    {
        data[0] = 0;
        data[2] = 0;
    }
    // The length comes from the drive. This keeps the edits and the list sent back within the
    // bytes requested, and turns down a reply with more than one descriptor.
    if (headerBytes + descriptorBytes > senseBytes)
        return NOT_SUPPORTED;
    uint8_t* descriptor = data.get() + headerBytes;
    // The descriptor takes a number of blocks, one more than the last LBA. A newMaxLBA of 0 stands
    // for the full capacity and is handled apart in both branches.
    const uint64_t blocks = request.newMaxLBA + 1;
    if (descriptorBytes == SHORT_BLOCK_DESCRIPTOR_BYTES)
    {
        // The short descriptor holds 32 bits, and FFFFFFFFh means as many as fit: a larger count
        // must not be cut down to a wrong capacity.
        if (request.newMaxLBA != 0 && blocks >= 0xFFFFFFFFULL)
            return BAD_PARAMETER;
        // A last LBA of 999 is stored as 000003E8h. The largest last LBA that gets here is
        // FFFFFFFDh.
        health::put_Be32(descriptor, request.newMaxLBA == 0 ? 0xFFFFFFFF : static_cast<uint32_t>(blocks));
        // When only the capacity changes, the block length the drive reported is sent back
        // untouched.
        if (!request.currentBlockSize)
        {
            // The length field has three bytes; 4096 is stored as 00 10 00.
            descriptor[5] = 0;
            descriptor[6] = static_cast<uint8_t>(request.newBlockSize >> 8);
            descriptor[7] = static_cast<uint8_t>(request.newBlockSize);
        }
    }
    else if (descriptorBytes == LONG_BLOCK_DESCRIPTOR_BYTES)
    {
        // In the long form the count fills bytes 0 to 7, with all ones for full capacity, and the
        // block length fills bytes 12 to 15.
        const uint64_t count = request.newMaxLBA == 0 ? UINT64_MAX : blocks;
        health::put_Be32(descriptor, static_cast<uint32_t>(count >> 32));
        health::put_Be32(descriptor + 4, static_cast<uint32_t>(count));
        if (!request.currentBlockSize)
            health::put_Be32(descriptor + 12, request.newBlockSize);
    }
    else
    {
        return NOT_SUPPORTED;
    }
    // Header and descriptor only, so no mode page data goes back with the change.
    const uint32_t listBytes = headerBytes + descriptorBytes;
    // The header layout differs between the two commands, so the select must be of the same size
    // as the sense that succeeded.
    if (ten)
        return scsi_Mode_Select_10(device, static_cast<uint16_t>(listBytes), false, true, false, data.get(), listBytes);
    return scsi_Mode_Select_6(device, static_cast<uint8_t>(listBytes), false, true, false, data.get(), listBytes);
}

void print_Format_Warning(const tDevice* device)
{
    if (!health::verbose(device))
        return;
    drev_printf("Performing SCSI drive format.\n");
    drev_printf("Depending on the format request, this could take minutes to hours or days.\n");
    drev_printf("Do not remove power or attempt other access as interrupting it may make\n");
    drev_printf("the drive unusable or require performing this command again!!\n");
}

// Blocks until the drive stops reporting a running format. There is no overall time limit, and any
// result other than IN_PROGRESS ends the wait, errors included.
eReturnValues poll_Format(tDevice* device, const formatUnitParameters& request)
{
    const uint32_t interval = (is_SSD(device) || request.formatType == 1 || request.formatType == 2)
                                  ? FAST_FORMAT_POLL_SECONDS
                                  : FORMAT_POLL_SECONDS;
    // A query sent before the drive has begun could find no sense, which get_Format_Progress takes
    // as a finished format.
    delay_Seconds(FORMAT_FIRST_WAIT_SECONDS);
    format_detail::print_Poll_Interval(device, interval);
    double percent = 0.0;
    while (get_Format_Progress(device, &percent) == IN_PROGRESS)
    {
        if (health::verbose(device))
        {
            drev_printf("\r\tPercent Complete: %0.02f%%", percent);
            drev_flush();
        }
        delay_Seconds(interval);
    }
    // The loop does not keep the result that ended it, so the drive is asked once more. On success
    // this also reads the capacity again.
    const eReturnValues result = get_Format_Progress(device, &percent);
    if (health::verbose(device))
    {
        // On success the percentage has been reset to 0.0, so the final 100 is printed here and
        // not taken from the drive.
        if (result == SUCCESS && percent < 100.0)
            drev_printf("\r\tPercent Complete: 100.00%%\n");
        else
            drev_printf("\n");
    }
    // Comes after the last query, so the record has had its chance to take the new capacity first.
    os_Update_File_System_Cache(device);
    return result;
}
} // namespace

// Checks the request, prepares the list, sets the new geometry and only then starts the format.
// The parameters are taken by value, which keeps them alive for the list that refers to them.
eReturnValues run_Format_Unit(tDevice* device, formatUnitParameters formatParameters, bool pollForProgress)
{
    const bool supported = is_Format_Unit_Supported(device, nullptr);
    // Bad arguments are reported ahead of missing support: a new block size must not be zero, and
    // a defect list must not be empty.
    if ((!formatParameters.currentBlockSize && formatParameters.newBlockSize == 0) ||
        (formatParameters.gList != nullptr && formatParameters.glistSize == 0))
        return BAD_PARAMETER;
    // The requested type is tested even when the request keeps the drive's own protection.
    if (!supported || formatParameters.protectionType > 3)
        return NOT_SUPPORTED;
    formatParameterList list(device, formatParameters);
    if (!list.ok())
        return MEMORY_FAILURE;
    // Built before the mode select, so running out of memory for the list cannot leave the drive
    // with a changed descriptor and no format.
    const uint8_t fmtpinfo = list.build(effective_Protection(device, formatParameters));
    // The drive applies the new length and count when it formats, so they must be set before
    // FORMAT UNIT. If they are refused, no format is started.
    if (!formatParameters.currentBlockSize || formatParameters.newMaxLBA != 0)
    {
        const eReturnValues descriptor = set_Block_Descriptor(device, formatParameters);
        if (descriptor != SUCCESS)
            return descriptor;
    }
    // Without the immediate bit the command lasts as long as the format; with it the drive answers
    // early, and a short limit is enough.
    const uint32_t timeout =
        formatParameters.disableImmediate ? format_detail::long_Command_Timeout() : FORMAT_UNIT_TIMEOUT_SECONDS;
    print_Format_Warning(device);
    // A default format that also waits for completion has nothing to say in a header, so it goes
    // out without a list, with a null pointer and zero length.
    const bool withoutList = formatParameters.defaultFormat && formatParameters.disableImmediate;
    // Without a defect list its format is sent as 0, whatever the request holds.
    const uint8_t defectListFormat = formatParameters.gList != nullptr ? (formatParameters.defectListFormat & 0x07) : 0;
    const uint8_t ffmt = static_cast<uint8_t>(formatParameters.formatType & 0x03);
    eReturnValues result =
        withoutList ? scsi_Format_Unit(device, 0, list.long_Header(), false, formatParameters.completeList,
                                       defectListFormat, 0, nullptr, 0, ffmt, timeout)
                    : scsi_Format_Unit(device, fmtpinfo, list.long_Header(), true, formatParameters.completeList,
                                       defectListFormat, 0, list.data(), list.length(), ffmt, timeout);
    if (result != SUCCESS)
        return result;
    if (formatParameters.disableImmediate)
    {
        // The command lasted the whole format.
        format_detail::scsi_Refresh_Capacity(device);
        // A failed capacity read does not turn a finished format into an error.
        return result;
    }
    // Without polling, success means only that the drive accepted the format. The record keeps the
    // old capacity until a later get_Format_Progress finds the format over.
    if (pollForProgress)
        result = poll_Format(device, formatParameters);
    return result;
}
