// LOG SENSE and LOG SELECT: the SAT log pages built from SMART, the SCT status, the self-test
// logs, the device statistics and the record's ATA pass-through results.
#include <cstring>

#include "ata_cmds_log.h"
#include "ata_sct.h"
#include "satl/satl_log_internal.h"

namespace
{
// Answers LOG SENSE by checking the CDB, choosing a builder by page code and letting it turn ATA
// data into a SCSI page. The builders assemble their page in a local array and hand it to one
// routine that limits the copy; the Application Client page is built elsewhere. Which pages a
// drive offers depends largely on the log flags in the device record. A refusal or a failed ATA
// read sets sense data before returning, and most builders clear the sense once their data is at
// hand. LOG SELECT passes its checks only for the Application Client page.
constexpr uint8_t LOG_DEVICE_STATISTICS = 0x04;
constexpr uint8_t PAGE_SUPPORTED = 0x00;
constexpr uint8_t PAGE_READ_ERROR_COUNTERS = 0x03;
constexpr uint8_t PAGE_TEMPERATURE = 0x0D;
constexpr uint8_t PAGE_APPLICATION_CLIENT = 0x0F;
constexpr uint8_t PAGE_SELF_TEST_RESULTS = 0x10;
constexpr uint8_t PAGE_SOLID_STATE_MEDIA = 0x11;
constexpr uint8_t PAGE_BACKGROUND_SCAN = 0x15;
constexpr uint8_t PAGE_ATA_PASSTHROUGH_RESULTS = 0x16;
constexpr uint8_t PAGE_GENERAL_STATISTICS = 0x19;
constexpr uint8_t PAGE_INFORMATIONAL_EXCEPTIONS = 0x2F;
constexpr uint8_t SUBPAGE_ALL = 0xFF;
// Flags in the top byte of a little-endian statistic: bit 63 is bit 7 of byte 7, and bit 62 is bit
// 6.
constexpr uint64_t STAT_SUPPORTED = 1ULL << 63;
constexpr uint64_t STAT_VALID = 1ULL << 62;
// Sizes the self-test page: 20 parameters of 20 bytes and a 4-byte header make its 404 bytes.
constexpr uint16_t MAX_SELF_TEST_PARAMETER = 20;
// The SMART log has 21 descriptors of 24 bytes from byte 2, ending at byte 505, ahead of the index
// at byte 508.
constexpr uint8_t MAX_SMART_SELF_TEST_INDEX = 21;
// 19 descriptors of 26 bytes behind a 4-byte page header end at byte 497 of a 512-byte page.
constexpr uint32_t EXT_DESCRIPTORS_PER_PAGE = 19;

bool smart_Supported(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ATA_ID_CMD_SMART);
}

bool log_Dma(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.logDmaSupported;
}

// Sets the sense and gives the matching return value, so a caller can refuse in a single return
// statement.
eReturnValues invalid_Field(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Cdb(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

// The first parameter code the caller wants; builders treat it as a lower bound or refuse it when
// it is past their last parameter.
uint16_t parameter_Pointer(const scsiIoContext* ctx)
{
    return satl_Be16(&ctx->cdb[5]);
}

// Copies at most the page's maximum size.
eReturnValues return_Page(scsiIoContext* ctx, const uint8_t* page, uint32_t built, uint32_t maximum)
{
    // satl_Copy_Out limits the size once more, to the caller's data length, so a short buffer gets
    // a cut page whose length field still gives the full size.
    satl_Copy_Out(ctx, page, built < maximum ? built : maximum);
    return SUCCESS;
}

// A statistic counts when it is supported and its value valid.
bool statistic(const uint8_t* page, size_t offset, uint64_t* value)
{
    // The flag bits stay in the value, and it is stored even when the statistic does not count.
    // Callers test the result first and then drop the flags by a narrower cast or a mask.
    const uint64_t qword = satl_Le(page + offset, 8);
    *value = qword;
    return (qword & STAT_SUPPORTED) != 0 && (qword & STAT_VALID) != 0;
}

// One device statistics page; false with the sense of the registers when the read fails.
bool read_Statistics(tDevice* device, scsiIoContext* ctx, uint8_t page, uint8_t* buffer)
{
    if (ata_Read_Log_Ext(device, LOG_DEVICE_STATISTICS, page, buffer, 512, log_Dma(device), 0) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return false;
    }
    return true;
}

// Lists page codes in ascending order, one byte each, or two with the subpage when the CDB asks
// for subpage FFh. At most ten entries are added, so even with subpages the list ends at byte 24
// of the array.
eReturnValues translate_Supported_Log_Pages(tDevice* device, scsiIoContext* ctx)
{
    const tAtaLogFlags& f = device->driveInfo.ataLogFlags;
    const bool withSubpages = ctx->cdb[3] == SUBPAGE_ALL;
    uint8_t page[512] = {};
    uint32_t at = 4;
    auto add = [&](uint8_t code, uint8_t subpage) {
        page[at++] = code;
        if (withSubpages)
        {
            page[at++] = subpage;
        }
    };
    add(PAGE_SUPPORTED, 0);
    if (withSubpages)
    {
        add(PAGE_SUPPORTED, SUBPAGE_ALL);
    }
    if (f.deviceStatisticsRotatingMediaPage || f.deviceStatisticsGeneralErrorsPage)
        add(PAGE_READ_ERROR_COUNTERS, 0);
    if (f.deviceStatisticsTemperaturePage)
        add(PAGE_TEMPERATURE, 0);
    if (f.hostLog90hSupported)
        add(PAGE_APPLICATION_CLIENT, 0);
    if (satl_Self_Test_Supported(device))
        add(PAGE_SELF_TEST_RESULTS, 0);
    if (f.deviceStatisticsSolidStatePage)
        add(PAGE_SOLID_STATE_MEDIA, 0);
    if (f.deviceStatisticsGeneralPage)
    {
        add(PAGE_BACKGROUND_SCAN, 0);
        add(PAGE_GENERAL_STATISTICS, 0);
    }
    if (smart_Supported(device))
        add(PAGE_INFORMATIONAL_EXCEPTIONS, 0);
    // Bit 6 of byte 0 marks the subpage format, in which byte 1 holds the subpage code.
    page[0] = withSubpages ? 0x40 : 0x00;
    page[1] = withSubpages ? SUBPAGE_ALL : 0x00;
    // The page length does not count the 4-byte header, here and in the other pages.
    satl_Put_Be16(&page[2], static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page, at, sizeof(page));
}

// Offers two parameters, 4 and 6, from two statistics pages. The page array holds the header and
// both parameters of 8 bytes: 4 + 2 * 8 = 20.
eReturnValues translate_Read_Error_Counters_Log_0x03(tDevice* device, scsiIoContext* ctx)
{
    const uint16_t pointer = parameter_Pointer(ctx);
    const tAtaLogFlags& f = device->driveInfo.ataLogFlags;
    uint8_t page[20] = {PAGE_READ_ERROR_COUNTERS, 0x00};
    uint32_t at = 4;
    uint8_t stats[512];
    uint64_t value = 0;
    bool uncorrected = false;
    // A pointer up to 4 includes this parameter; 5 or 6 skips it and its drive read.
    if (pointer <= 4 && f.deviceStatisticsRotatingMediaPage)
    {
        if (!read_Statistics(device, ctx, 0x03, stats))
        {
            return FAILURE;
        }
        if (statistic(stats, 40, &value))
        {
            // Parameter code 0004h, the control byte and a length of 4 for the value that follows.
            const uint8_t header[4] = {0x00, 0x04, 0x02, 0x04};
            std::memcpy(&page[at], header, 4);
            // The cast keeps the low 32 bits and so drops the two flags at the top of the
            // statistic.
            satl_Put_Be32(&page[at + 4], static_cast<uint32_t>(value));
            at += 8;
        }
    }
    if (pointer <= 6 && f.deviceStatisticsGeneralErrorsPage)
    {
        if (!read_Statistics(device, ctx, 0x04, stats))
        {
            return FAILURE;
        }
        if (statistic(stats, 8, &value))
        {
            const uint8_t header[4] = {0x00, 0x06, 0x02, 0x04};
            std::memcpy(&page[at], header, 4);
            satl_Put_Be32(&page[at + 4], static_cast<uint32_t>(value));
            at += 8;
            uncorrected = true;
        }
    }
    // With a pointer of 5 or 6 parameter 6 alone could answer, so without it the pointer is at
    // fault. Above 6 no statistics were read at all.
    if (pointer > 6 || (pointer >= 5 && !uncorrected))
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    // The pointer was 4 or less and neither parameter had a valid value, so the page code is
    // refused instead of the pointer.
    if (at == 4)
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    satl_No_Sense(device, ctx);
    satl_Put_Be16(&page[2], static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page, at, sizeof(page));
}

// Builds up to two 6-byte parameters from the temperature statistics, which are signed bytes,
// while the SCSI field has no sign.
eReturnValues translate_Temperature_Log_0x0D(tDevice* device, scsiIoContext* ctx)
{
    const uint16_t pointer = parameter_Pointer(ctx);
    if (pointer > 1)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    uint8_t stats[512];
    if (!read_Statistics(device, ctx, 0x05, stats))
    {
        return FAILURE;
    }
    satl_No_Sense(device, ctx);
    uint8_t page[16] = {PAGE_TEMPERATURE, 0x00};
    uint32_t at = 4;
    bool anyValue = false;
    uint64_t value = 0;
    const struct
    {
        // The parameter code, paired with the byte offset of its statistic in the page just read.
        uint16_t code;
        size_t offset;
    } parameters[] = {{0x0000, 8}, {0x0001, 88}};
    for (const auto& parameter : parameters)
    {
        // A pointer of 1 leaves out parameter 0, and a statistic without both flags adds no
        // parameter.
        if (parameter.code < pointer || !statistic(stats, parameter.offset, &value))
        {
            continue;
        }
        const bool negative = (value & 0x80) != 0;
        satl_Put_Be16(&page[at], parameter.code);
        page[at + 2] = 0x03;
        page[at + 3] = 0x02;
        // A value below zero is reported as 0: F6h, which is -10, becomes 00h, while 23h stays 35
        // degrees. Byte 4 of the parameter remains zero.
        page[at + 5] = negative ? 0x00 : static_cast<uint8_t>(value);
        anyValue = anyValue || !negative;
        at += 6;
    }
    if (!anyValue)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    satl_Put_Be16(&page[2], static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page, at, sizeof(page));
}

// Maps the ATA self-test number to the SCSI code: short and extended tests give 1 and 2, their
// captive forms 5 and 6. Other numbers give 0.
uint8_t self_Test_Code(uint8_t number)
{
    switch (number)
    {
    case 0x01:
        return 1;
    case 0x02:
        return 2;
    case 0x81:
        return 5;
    case 0x82:
        return 6;
    default:
        return 0;
    }
}

// Turns a failed test's status into sense key, ASC and ASCQ. Status 7 gives 03h, 40h, 87h; status
// 0 and those above 8 leave the three bytes as they were, zero in the new page.
void self_Test_Sense(uint8_t status, uint8_t* out)
{
    static const uint8_t keys[] = {0x00, 0x0B, 0x0B, 0x0B, 0x04, 0x04, 0x04, 0x03, 0x04};
    if (status >= 1 && status <= 8)
    {
        out[0] = keys[status];
        out[1] = 0x40;
        out[2] = static_cast<uint8_t>(0x80 + status);
    }
}

// Reads the self-test descriptors through GPL (log 07h, page by page) or SMART (log 06h).
class selfTestLog
{
  public:
    selfTestLog(tDevice* device, scsiIoContext* ctx) : device_(device), ctx_(ctx) {}
    // Reads the first page and the index; false with the registers' sense on a failed read.
    bool open()
    {
        // The access path is fixed here, before the first read, because read() and descriptor()
        // depend on it. That is why open() must come first.
        gpl_ = device_->driveInfo.ataCapabilityFlags.gplSupported;
        if (!read(0))
        {
            return false;
        }
        // The index is the number of the most recent descriptor, counted from 1; 0 means that no
        // test is recorded.
        index_ = gpl_ ? satl_Be16Le(page_ + 2) : page_[508];
        if (!gpl_ && index_ > MAX_SMART_SELF_TEST_INDEX)
        {
            index_ = 0; // an index past the 21 descriptors points at nothing
        }
        return true;
    }
    // Valid once open() has succeeded; before that it is 0.
    uint32_t index() const { return index_; }
    // The descriptor d (from 1); null with the sense set when its page cannot be read.
    const uint8_t* descriptor(uint32_t d)
    {
        if (!gpl_)
        {
            // The single SMART sector is already in memory, so no read can fail here. Descriptor
            // 21 starts at 2 + 24 * 20 = 482.
            return page_ + 2 + 24 * (d - 1);
        }
        // Descriptors count from 1, hence d - 1, and d must not be 0. Descriptor 19 is the last on
        // page 0, at byte 472; descriptor 20 is the first on page 1, at byte 4.
        const uint32_t pageNumber = (d - 1) / EXT_DESCRIPTORS_PER_PAGE;
        if (pageNumber != held_ && !read(pageNumber))
        {
            return nullptr;
        }
        // The pointer leads into page_, so a later call that loads another page overwrites what it
        // shows.
        return page_ + 4 + 26 * ((d - 1) % EXT_DESCRIPTORS_PER_PAGE);
    }
    bool extended() const { return gpl_; }

  private:
    // The low byte comes first: bytes 15h 00h give 21.
    static uint32_t satl_Be16Le(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }
    // Fills page_ from the chosen log. The page number counts for GPL alone, as the SMART log is
    // read whole in one sector.
    bool read(uint32_t pageNumber)
    {
        const eReturnValues ret =
            gpl_ ? ata_Read_Log_Ext(device_, ATA_LOG_EXT_SMART_SELF_TEST, static_cast<uint16_t>(pageNumber), page_, 512,
                                    log_Dma(device_), 0)
                 : ata_SMART_Read_Log(device_, ATA_LOG_SMART_SELF_TEST, page_, 512);
        if (ret != SUCCESS)
        {
            satl_Sense_From_Registers(device_, ctx_);
            return false;
        }
        // Recorded only after a successful read, so descriptor() can skip the drive while it stays
        // on the same page.
        held_ = pageNumber;
        return true;
    }
    tDevice* device_;
    scsiIoContext* ctx_;
    bool gpl_ = false;
    uint32_t index_ = 0;
    // Number of the GPL page now in page_, 0 after open().
    uint32_t held_ = 0;
    uint8_t page_[512] = {};
};

// Reports the self-tests newest first, as parameters 1 to 20, walking the drive's log back from
// its index. A failed read ends with ABORTED and the sense that the log reader has already set.
eReturnValues translate_Self_Test_Results_Log_0x10(tDevice* device, scsiIoContext* ctx)
{
    uint16_t pointer = parameter_Pointer(ctx);
    if (pointer > MAX_SELF_TEST_PARAMETER)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    // Parameter codes start at 1 here, so 0 asks for the page from its beginning.
    if (pointer == 0)
    {
        pointer = 1;
    }
    selfTestLog log(device, ctx);
    if (!log.open())
    {
        return ABORTED;
    }
    uint8_t page[404] = {PAGE_SELF_TEST_RESULTS, 0x00, 0x01, 0x90};
    uint32_t at = 4;
    for (uint32_t code = pointer; code <= MAX_SELF_TEST_PARAMETER; ++code, at += 20)
    {
        uint8_t* p = &page[at];
        satl_Put_Be16(p, static_cast<uint16_t>(code));
        p[2] = 0x03;
        p[3] = 0x10;
        // No test stands behind this code. The parameter keeps its header and length, and its 16
        // data bytes stay zero.
        if (log.index() == 0 || log.index() < code)
        {
            continue;
        }
        // Code 1 is the newest entry. With an index of 5, code 1 takes descriptor 5, code 5 takes
        // descriptor 1, and codes from 6 on were left empty above.
        const uint8_t* d = log.descriptor(log.index() - code + 1);
        if (d == nullptr)
        {
            return ABORTED;
        }
        const uint8_t status = static_cast<uint8_t>(d[1] >> 4);
        // The test code fills bits 7 to 5 and the status bits 3 to 0: an extended test (2) with
        // status 7 gives 47h.
        p[4] = static_cast<uint8_t>(self_Test_Code(d[0]) << 5 | status);
        p[5] = d[4];
        // The drive stores the hours low byte first, SCSI wants the high byte first, so bytes 2
        // and 3 change places.
        p[6] = d[3];
        p[7] = d[2];
        // The failing LBA begins at byte 5 in both forms, with 6 bytes in the GPL descriptor and 4
        // in the SMART one.
        const uint64_t failing = log.extended() ? satl_Le(d + 5, 6) : satl_Le(d + 5, 4);
        // Status 7, a read failure, is the one case with a meaningful LBA; otherwise the field is
        // all FFh.
        satl_Put_Be64(&p[8], status == 7 ? failing : UINT64_MAX);
        self_Test_Sense(status, &p[16]);
    }
    satl_No_Sense(device, ctx);
    return return_Page(ctx, page, sizeof(page), sizeof(page));
}

// Returns parameter 1 alone, for a pointer of 0 or 1. The statistic must be both supported and
// valid, or the page code is refused.
eReturnValues translate_Solid_State_Media_Log_0x11(tDevice* device, scsiIoContext* ctx)
{
    if (parameter_Pointer(ctx) > 1)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    uint8_t stats[512];
    if (!read_Statistics(device, ctx, 0x07, stats))
    {
        return FAILURE;
    }
    uint64_t value = 0;
    if (!statistic(stats, 8, &value))
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    satl_No_Sense(device, ctx);
    uint8_t page[12] = {PAGE_SOLID_STATE_MEDIA, 0x00, 0x00, 0x08, 0x00, 0x01, 0x03, 0x04};
    // The value field takes bytes 8 to 11; the statistic's low byte goes in the last and the
    // others stay zero.
    page[11] = static_cast<uint8_t>(value);
    return return_Page(ctx, page, sizeof(page), sizeof(page));
}

// Returns parameter 0 with the power-on time; the rest of its 12 data bytes stays zero.
eReturnValues translate_Background_Scan_Results_Log_0x15(tDevice* device, scsiIoContext* ctx)
{
    if (parameter_Pointer(ctx) != 0)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    uint8_t stats[512];
    if (!read_Statistics(device, ctx, 0x01, stats))
    {
        return FAILURE;
    }
    uint64_t value = 0;
    if (!statistic(stats, 16, &value))
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    satl_No_Sense(device, ctx);
    uint8_t page[20] = {PAGE_BACKGROUND_SCAN, 0x00, 0x00, 0x10, 0x00, 0x00, 0x03, 0x0C};
    // The statistic counts hours and the SCSI field minutes: 1000 hours become 60000, or EA60h.
    // The inner cast removes the flags before the multiplication, and the outer one keeps the low
    // 32 bits.
    satl_Put_Be32(&page[8], static_cast<uint32_t>(static_cast<uint64_t>(static_cast<uint32_t>(value)) * 60U));
    return return_Page(ctx, page, sizeof(page), sizeof(page));
}

// Returns the saved registers from slot pointer through slot 14, straight from the device record
// without an ATA command. All 15 take 4 + 15 * 18 = 274 bytes, the size of the array.
eReturnValues translate_ATA_Passthrough_Results_Log_Page_16(tDevice* device, scsiIoContext* ctx)
{
    const uint16_t pointer = parameter_Pointer(ctx);
    if (pointer > 14)
    {
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        return NOT_SUPPORTED;
    }
    uint8_t page[274] = {PAGE_ATA_PASSTHROUGH_RESULTS, 0x00};
    uint32_t at = 4;
    for (uint16_t code = pointer; code <= 14; ++code, at += 18)
    {
        const ataReturnedRegisters& r = device->driveInfo.ataLogFlags.ataPassthroughResults[code];
        uint8_t* p = &page[at];
        satl_Put_Be16(p, code);
        p[2] = 0x03;
        p[3] = 0x0E;
        // The upper register bytes go into the descriptor as soon as one of them is non-zero.
        const bool extend = r.countExt != 0 || r.lbaLowExt != 0 || r.lbaMidExt != 0 || r.lbaHighExt != 0;
        // One byte larger than what is copied, because the descriptor builder also writes a log
        // index byte behind the 14 bytes.
        uint8_t descriptor[SATL_ATA_STATUS_RETURN_SIZE + 1];
        satl_Status_Return_Descriptor(r, extend, descriptor);
        std::memcpy(p + 4, descriptor, SATL_ATA_STATUS_RETURN_SIZE);
    }
    satl_Put_Be16(&page[2], static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page, at, sizeof(page));
}

// Returns parameter 1 with eight 8-byte counters, 64 bytes in all, of which the first four are
// filled. A pointer of 0 or 1 gives the same page.
eReturnValues translate_General_Statistics_And_Performance_Log_0x19(tDevice* device, scsiIoContext* ctx)
{
    if (parameter_Pointer(ctx) > 1)
    {
        return invalid_Field(device, ctx, 5, 7);
    }
    uint8_t stats[512];
    if (!read_Statistics(device, ctx, 0x01, stats))
    {
        return FAILURE;
    }
    uint8_t page[72] = {PAGE_GENERAL_STATISTICS, 0x00, 0x00, 0x44, 0x00, 0x01, 0x03, 0x40};
    // Read commands, write commands, blocks received (written), blocks transmitted (read).
    const size_t sources[] = {48, 32, 24, 40};
    bool any = false;
    for (size_t i = 0; i < 4; ++i)
    {
        uint64_t value = 0;
        if (statistic(stats, sources[i], &value))
        {
            // The mask keeps the low 48 bits and so strips the flags. A counter without a valid
            // statistic stays 0, and the page is refused only when all four are missing.
            satl_Put_Be64(&page[8 + 8 * i], value & 0xFFFFFFFFFFFFULL);
            any = true;
        }
    }
    if (!any)
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    satl_No_Sense(device, ctx);
    return return_Page(ctx, page, sizeof(page), sizeof(page));
}

// Combines the drive's SMART verdict with its current temperature. The verdict is required, the
// temperature optional.
eReturnValues translate_Informational_Exceptions_Log_Page_2F(tDevice* device, scsiIoContext* ctx)
{
    if (ata_SMART_Return_Status(device) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return ABORTED;
    }
    // Copied at once, because the SMART log read further down is another ATA command whose
    // registers may take their place.
    const ataReturnedRegisters regs = device->driveInfo.lastAtaRegisters;
    uint8_t page[11] = {PAGE_INFORMATIONAL_EXCEPTIONS, 0x00, 0x00, 0x07, 0x00, 0x00, 0x03, 0x03};
    // The drive reports a predicted failure through this pair of register values. Without it,
    // bytes 8 and 9 stay zero, meaning no exception.
    if (regs.lbaMid == ATA_SMART_BAD_SIG_MID && regs.lbaHigh == ATA_SMART_BAD_SIG_HI)
    {
        page[8] = ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED;
        page[9] = ASCQ_HARDWARE_IMPENDING_FAILURE_GENERAL;
    }
    // FFh stands for an unknown temperature and remains when SCT is absent or its status cannot be
    // read.
    page[10] = 0xFF;
    if (satl_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_SUPPORTED))
    {
        uint8_t status[512] = {};
        if (ata_SMART_Read_Log(device, SCT_COMMAND_STATUS_LOG, status, sizeof(status)) == SUCCESS)
        {
            const int8_t temperature = static_cast<int8_t>(status[200]);
            // 80h is the drive's mark for no valid reading and becomes FFh. Other values below
            // zero become 0, since the field is unsigned.
            page[10] = status[200] == 0x80 ? 0xFF : temperature < 0 ? 0x00 : status[200];
        }
    }
    satl_No_Sense(device, ctx);
    return return_Page(ctx, page, sizeof(page), sizeof(page));
}
} // namespace

// Checks the CDB fields first, then whether the drive has the page, and only then runs the
// builder. Each refusal points at the byte and bit concerned.
eReturnValues translate_SCSI_Log_Sense_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // Bit 0 alone may be set. A byte of 12h is refused with bit pointer 4, its highest set bit.
    if ((cdb[1] & 0xFE) != 0)
    {
        return invalid_Field(device, ctx, 1, satl_Msb(cdb[1]));
    }
    if (cdb[4] != 0)
    {
        return invalid_Field(device, ctx, 4, satl_Msb(cdb[4]));
    }
    // Bits 7 and 6 must be 01b, the current cumulative values: 4Dh asks for page 0Dh, while 0Dh is
    // refused at bit 7.
    if ((cdb[2] >> 6) != 0x01)
    {
        return invalid_Field(device, ctx, 2, 7);
    }
    const tAtaLogFlags& f = device->driveInfo.ataLogFlags;
    const uint8_t code = static_cast<uint8_t>(cdb[2] & 0x3F);
    const uint8_t subpage = cdb[3];
    if (code == PAGE_SUPPORTED)
    {
        return subpage == 0 || subpage == SUBPAGE_ALL ? translate_Supported_Log_Pages(device, ctx)
                                                      : invalid_Field(device, ctx, 3, 7);
    }
    if (code == PAGE_ATA_PASSTHROUGH_RESULTS)
    {
        return translate_ATA_Passthrough_Results_Log_Page_16(device, ctx);
    }
    bool supported = false;
    // The switch only notes the builder, so the checks after it apply before any ATA command is
    // sent.
    eReturnValues (*builder)(tDevice*, scsiIoContext*) = nullptr;
    switch (code)
    {
    case PAGE_READ_ERROR_COUNTERS:
        supported = f.deviceStatisticsRotatingMediaPage || f.deviceStatisticsGeneralErrorsPage;
        builder = translate_Read_Error_Counters_Log_0x03;
        break;
    case PAGE_TEMPERATURE:
        supported = f.deviceStatisticsTemperaturePage;
        builder = translate_Temperature_Log_0x0D;
        break;
    case PAGE_APPLICATION_CLIENT:
        // Besides the log itself the drive needs a way to reach it, GPL or enabled SMART.
        supported = satl_Host_Logs_Reachable(device) && f.hostLog90hSupported;
        builder = translate_Application_Client_Log_Sense_0x0F;
        break;
    case PAGE_SELF_TEST_RESULTS:
        supported = satl_Self_Test_Supported(device);
        builder = translate_Self_Test_Results_Log_0x10;
        break;
    case PAGE_SOLID_STATE_MEDIA:
        supported = f.deviceStatisticsSolidStatePage;
        builder = translate_Solid_State_Media_Log_0x11;
        break;
    case PAGE_BACKGROUND_SCAN:
        supported = f.deviceStatisticsGeneralPage;
        builder = translate_Background_Scan_Results_Log_0x15;
        break;
    case PAGE_GENERAL_STATISTICS:
        supported = f.deviceStatisticsGeneralPage;
        builder = translate_General_Statistics_And_Performance_Log_0x19;
        break;
    case PAGE_INFORMATIONAL_EXCEPTIONS:
        // Support is settled further down, where missing SMART and disabled SMART get different
        // sense data.
        supported = true;
        builder = translate_Informational_Exceptions_Log_Page_2F;
        break;
    default:
        // Bit 5 is the top bit of the page code field, as bits 7 and 6 belong to the page control.
        return invalid_Field(device, ctx, 2, 5);
    }
    if (subpage != 0)
    {
        return invalid_Field(device, ctx, 3, 7);
    }
    if (code == PAGE_INFORMATIONAL_EXCEPTIONS)
    {
        if (!smart_Supported(device))
        {
            return invalid_Field(device, ctx, 2, 5);
        }
        // The drive has SMART but it is switched off, so the sense is ABORTED COMMAND with a
        // reason, not an invalid CDB field.
        if (!satl_Smart_Enabled(device))
        {
            satl_Sense(device, ctx, SENSE_KEY_ABORTED_COMMAND, ASC_ATA_DEVICE_FEATURE_NOT_ENABLED,
                       ASCQ_ATA_DEVICE_FEATURE_NOT_ENABLED);
            return NOT_SUPPORTED;
        }
        if (parameter_Pointer(ctx) != 0)
        {
            return invalid_Field(device, ctx, 5, 7);
        }
    }
    if (!supported)
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    return builder(device, ctx);
}

// Accepts the Application Client page alone and refuses anything else before the parameter list is
// looked at.
eReturnValues translate_SCSI_Log_Select_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    // Bits 1 and 0 are the reset and save bits, passed on below; any higher bit is refused.
    if ((cdb[1] & 0xFC) != 0)
    {
        return invalid_Field(device, ctx, 1, satl_Msb(cdb[1]));
    }
    // Bytes 4 to 6 must be zero; the first that is not gives the field pointer.
    for (uint16_t i = 4; i <= 6; ++i)
    {
        if (cdb[i] != 0)
        {
            return invalid_Field(device, ctx, i, satl_Msb(cdb[i]));
        }
    }
    if ((cdb[2] >> 6) != 0x01)
    {
        return invalid_Field(device, ctx, 2, 7);
    }
    if ((cdb[2] & 0x3F) != PAGE_APPLICATION_CLIENT)
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    if (cdb[3] != 0)
    {
        return invalid_Field(device, ctx, 3, 7);
    }
    if (!satl_Host_Logs_Reachable(device) || !device->driveInfo.ataLogFlags.hostLog90hSupported)
    {
        return invalid_Field(device, ctx, 2, 5);
    }
    // The list length comes from CDB bytes 7 and 8. The data buffer may be null or shorter than
    // that, which the callee checks before it reads the list.
    return translate_Application_Client_Log_Select_0x0F(device, ctx, ctx->dataBuffer, (cdb[1] & 0x02) != 0,
                                                        (cdb[1] & 0x01) != 0, satl_Be16(&cdb[7]));
}
