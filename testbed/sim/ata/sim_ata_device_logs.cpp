// The logs of the simulated ATA device (ACS-4 chapter 9): the directories, error and self-test
// logs, device statistics (04h), power conditions (08h), NCQ command error (10h), SATA Phy
// event counters (11h), IDENTIFY DEVICE data (30h), host logs (80h-9Fh) and the SCT logs
// (E0h, E1h), through READ/WRITE LOG (DMA) EXT and SMART READ/WRITE LOG.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
// Flag bits at the top of a log qword. Device statistics set both through statistic(), while
// identify log qwords set SUPPORTED and give bit 62 a meaning of their own, as in page 02h. A
// qword left at zero tells the host that the field is not supported.
constexpr uint64_t SUPPORTED = 1ULL << 63;
constexpr uint64_t VALID = 1ULL << 62;

// Header qword of a device statistics or identify log page.
std::vector<uint8_t> log_Page_Header(uint8_t page, bool identifyLog)
{
    // Revision 0001h sits in bits 15:0 and the page number in bits 23:16, so identify log page 03h
    // starts with 8000000000030001h and statistics page 03h with 0000000000030001h.
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, (identifyLog ? SUPPORTED : 0) | static_cast<uint64_t>(page) << 16 | 0x0001, 8);
    return data;
}

// Masks the value to 48 bits so that a large counter cannot spill into the flag bits. A value of 5
// is stored as C000000000000005h.
void statistic(std::vector<uint8_t>& data, size_t offset, uint64_t value)
{
    sim_Ata_Put_Le(data, offset, SUPPORTED | VALID | (value & 0xFFFFFFFFFFFFULL), 8);
}

// Builds a page 00h with the number of pages in byte 8 and the page numbers from byte 9 on. The
// numbers go out in the order given, so the caller has to pass them in ascending order.
std::vector<uint8_t> page_List(uint8_t header, const std::vector<uint8_t>& pages, bool identifyLog)
{
    std::vector<uint8_t> data = log_Page_Header(header, identifyLog);
    if (identifyLog)
        sim_Ata_Put_Le(data, 0, 0x0001, 8); // page 00h has a plain revision header
    data[8] = static_cast<uint8_t>(pages.size());
    std::copy(pages.begin(), pages.end(), data.begin() + 9);
    return data;
}
} // namespace

// Returns the size of a log in 512-byte pages, as seen through READ/WRITE LOG EXT when gpl is true
// and through the SMART commands otherwise. Zero means that the log does not exist there. The
// directory publishes this number, and log_Page and write_Log_Page use it as their limit. The
// first match wins, so the order of the tests matters.
uint16_t SimAtaDevice::log_Pages(uint8_t log, bool gpl) const
{
    const SimAtaDriveConfig& c = config_;
    const bool smart = c.smart;
    const bool sct = c.sct && c.smart;
    const std::map<uint8_t, uint16_t>& sized = gpl ? c.gplLogPages : c.smartLogPages;
    // A configured size beats every rule below. An entry of 0 hides a log that the drive's
    // features would otherwise provide.
    if (sized.count(log))
        return sized.at(log);
    if (log == SIM_POWER_TELEMETRY_LOG && c.powerTelemetry)
        return gpl ? static_cast<uint16_t>(c.powerTelemetry->log_Bytes() / 512) : 0;
    if (log >= 0x80 && log <= 0x9F)
        return 16;
    if ((log == 0xA6 || log == 0xC6) && c.kilnLogPages)
        return gpl ? c.kilnLogPages : 0;
    // The gpl flag is not passed on, so without a configured size these two logs have the same
    // length in both directories.
    if (log == 0x24 || log == 0x25)
        return internal_Status_Pages(log);
    // This test comes before the switch, so a log number listed in extraLogs gets one page even if
    // its feature is off, for example 10h on a drive without NCQ.
    if (c.extraLogs.count(log))
        return 1;
    switch (log)
    {
    case 0x00:
        return 1;
    // Logs 01h and 02h exist only in the SMART address space, and their extended counterpart 03h
    // only in the general purpose one. The self-test logs 06h and 07h are split the same way.
    case 0x01:
    case 0x02:
        return !gpl && smart && c.smartErrorLog ? 1 : 0;
    case 0x03:
        return gpl && smart && c.smartErrorLog ? 1 : 0;
    // The eight pages are 00h to 07h. The range includes pages that a given drive does not have,
    // and log_Page returns those as zeros.
    case 0x04:
        return 8;
    case 0x06:
        return !gpl && smart && c.smartSelfTest ? 1 : 0;
    case 0x07:
        return gpl && smart && c.smartSelfTest ? c.extendedSelfTestLogPages : 0;
    case 0x08:
        return gpl && c.epc ? 2 : 0;
    case 0x09:
        return smart && c.smartSelfTest ? 1 : 0;
    case 0x10:
        return gpl && c.ncq && c.dma ? 1 : 0;
    case 0x11:
        return gpl ? 1 : 0;
    // Nine pages cover 00h to 08h. A zoned drive needs a tenth so that page 09h is within range.
    case 0x30:
        return gpl ? (c.zoned == SimAtaDriveConfig::Zoned::none ? 9 : 10) : 0;
    case 0x2F:
        return gpl && !c.sectorConfigurations.empty() ? 1 : 0;
    case 0xE0:
    case 0xE1:
        return sct ? 1 : 0;
    default:
        return 0;
    }
}

// Word n of the directory is the page count of log n, so the count of log 30h is at byte 96 and
// that of FFh fills the last two bytes. Word 0 holds the version instead of a count, which is why
// the loop starts at 1.
std::vector<uint8_t> SimAtaDevice::log_Directory(bool gpl) const
{
    std::vector<uint8_t> data(512, 0);
    sim_Ata_Put_Le(data, 0, 0x0001, 2);
    for (unsigned log = 1; log < 256; ++log)
        sim_Ata_Put_Le(data, 2 * log, log_Pages(static_cast<uint8_t>(log), gpl), 2);
    return data;
}

// Builds one statistics page from the live counters and the configuration. The result is empty for
// a page this drive does not have, and log_Page then pads it to 512 zeros instead of refusing the
// read.
std::vector<uint8_t> SimAtaDevice::device_Statistics(uint16_t page) const
{
    const bool ssd = config_.identity.rotationRate == 1;
    switch (page)
    {
    case 0x00:
    {
        // Solid state drives list page 07h where rotating ones list 03h. The sort is needed
        // because 07h lands in third place: 00 01 07 04 05 06 becomes 00 01 04 05 06 07.
        std::vector<uint8_t> pages = {0x00, 0x01, ssd ? uint8_t(0x07) : uint8_t(0x03), 0x04, 0x05, 0x06};
        std::sort(pages.begin(), pages.end());
        return page_List(0x00, pages, false);
    }
    case 0x01:
    {
        std::vector<uint8_t> data = log_Page_Header(0x01, false);
        statistic(data, 0x08, config_.powerCycles);
        statistic(data, 0x10, config_.powerOnHours);
        statistic(data, 0x18, sectorsWritten_);
        statistic(data, 0x20, writeCommands_);
        statistic(data, 0x28, sectorsRead_);
        statistic(data, 0x30, readCommands_);
        // The stored value is an offset to which the current clock, converted from nanoseconds to
        // milliseconds, is added. The timestamp therefore advances between two reads without
        // anything updating the member.
        statistic(data, 0x38, timestampMs_ + sim_Ata_Now_Ns() / 1000000ULL); // date and time timestamp
        return data;
    }
    case 0x03:
    {
        if (ssd)
            return {};
        std::vector<uint8_t> data = log_Page_Header(0x03, false);
        statistic(data, 0x08, config_.powerOnHours);
        statistic(data, 0x10, config_.powerOnHours);
        statistic(data, 0x18, config_.powerCycles * 3ULL);
        statistic(data, 0x20, 0);
        // Offset 28h is skipped, so it stays zero without SUPPORTED and the host sees that
        // statistic as not provided.
        statistic(data, 0x30, 0);
        statistic(data, 0x38, medium_->unreadable().size());
        return data;
    }
    case 0x04:
    {
        std::vector<uint8_t> data = log_Page_Header(0x04, false);
        statistic(data, 0x08, uncorrectableErrors_);
        statistic(data, 0x10, 0);
        return data;
    }
    case 0x05:
    {
        std::vector<uint8_t> data = log_Page_Header(0x05, false);
        // The cast keeps only the low byte, so the sign bits of a negative temperature do not fill
        // the rest of the field: -5 is stored as FBh.
        const uint8_t current = static_cast<uint8_t>(config_.temperature);
        statistic(data, 0x08, current);
        statistic(data, 0x20, static_cast<uint8_t>(config_.temperature + 10));
        statistic(data, 0x28, 20);
        statistic(data, 0x58, 70); // specified maximum operating temperature
        statistic(data, 0x60, 0);
        return data;
    }
    case 0x06:
    {
        std::vector<uint8_t> data = log_Page_Header(0x06, false);
        statistic(data, 0x08, 2);
        statistic(data, 0x10, 0);
        statistic(data, 0x18, 0);
        return data;
    }
    case 0x07:
    {
        if (!ssd)
            return {};
        std::vector<uint8_t> data = log_Page_Header(0x07, false);
        statistic(data, 0x08, 3); // percentage used endurance indicator
        return data;
    }
    default:
        return {};
    }
}

// Builds one page of the IDENTIFY DEVICE data log. Pages 01h, 06h and 08h draw on
// build_Identify(), so they agree with what the IDENTIFY DEVICE command data says. An unknown
// page, such as the unlisted 07h, gives an empty result that log_Page pads with zeros.
std::vector<uint8_t> SimAtaDevice::identify_Log(uint16_t page) const
{
    const SimAtaDriveConfig& c = config_;
    switch (page)
    {
    case 0x00:
        if (c.zoned != SimAtaDriveConfig::Zoned::none)
            return page_List(0x00, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x09}, true);
        return page_List(0x00, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08}, true);
    case 0x01:
        return build_Identify();
    case 0x02:
    {
        std::vector<uint8_t> data = log_Page_Header(0x02, true);
        // accessibleMax_ is the highest LBA the host may address, so the capacity in sectors is
        // one more.
        sim_Ata_Put_Le(data, 0x08, SUPPORTED | (accessibleMax_ + 1), 8);
        // Physical/logical sector size: exponent in bits 51:48, logical size (words) in bits
        // 47:16, alignment offset in bits 15:0.
        const uint64_t words = c.identity.logicalBlockSize / 2;
        // With 512-byte logical sectors, exponent 3 and no alignment offset, the logical size is
        // 256 words and the qword becomes C003000001000000h. Bit 62 is set for a nonzero exponent
        // and bit 61 for logical sectors above 512 bytes.
        sim_Ata_Put_Le(data, 0x10,
                       SUPPORTED | (c.identity.physicalBlockExponent ? 1ULL << 62 : 0) |
                           (c.identity.logicalBlockSize > 512 ? 1ULL << 61 : 0) |
                           static_cast<uint64_t>(c.identity.physicalBlockExponent & 0x0F) << 48 | words << 16 |
                           c.lowestAlignedLba,
                       8);
        return data;
    }
    case 0x03:
    {
        std::vector<uint8_t> data = log_Page_Header(0x03, true);
        const bool overwrite = c.sanitize && c.sanitizeOverwrite && c.lba48;
        sim_Ata_Put_Le(data, 0x08,
                       SUPPORTED | (overwrite ? 1ULL << 51 : 0) | (c.dsmXl ? 1ULL << 50 : 0) |
                           (c.zerosExt ? 1ULL << 48 : 0) | (c.downloadMicrocode ? 1ULL << 21 : 0) |
                           (c.senseDataReporting ? 1ULL << 19 : 0),
                       8);
        // Without DOWNLOAD MICROCODE the qword stays zero, so not even SUPPORTED is set. The
        // maximum is counted in 512-byte blocks, 0800h for a 1 MiB image, and is capped at FFFFh
        // because a larger number would run into the mode bits from bit 32 up.
        if (c.downloadMicrocode)
            sim_Ata_Put_Le(data, 0x10,
                           SUPPORTED | (c.downloadDeferred ? 1ULL << 34 : 0) | 1ULL << 33 |
                               (c.downloadSegmented ? 1ULL << 32 : 0) |
                               std::min<uint64_t>(c.microcodeImageBytes / 512, 0xFFFF) << 16 | 1, // maximum, minimum
                           8);
        sim_Ata_Put_Le(data, 0x18, SUPPORTED | c.identity.rotationRate, 8);
        sim_Ata_Put_Le(data, 0x20, SUPPORTED | (c.formFactor & 0x0F), 8);
        // Zoned capabilities: 01b host aware; host managed drives report 00b (their IDENTIFY
        // signature and page 09h tell).
        sim_Ata_Put_Le(data, 0x70, SUPPORTED | (c.zoned == SimAtaDriveConfig::Zoned::hostAware ? 1u : 0u), 8);
        put_Sector_Config_Capabilities(data);
        return data;
    }
    case 0x04:
    {
        std::vector<uint8_t> data = log_Page_Header(0x04, true);
        // These bits come from the current settings held in members, not from the configuration,
        // so the page changes when a feature is switched on or off.
        sim_Ata_Put_Le(data, 0x08,
                       SUPPORTED | (senseReportingEnabled_ ? 1ULL << 10 : 0) | (epcEnabled_ ? 1ULL << 7 : 0) |
                           (lookAheadEnabled_ ? 1ULL << 4 : 0) | (writeCacheEnabled_ ? 1ULL << 3 : 0),
                       8);
        return data;
    }
    case 0x05:
    {
        std::vector<uint8_t> data = log_Page_Header(0x05, true);
        // The strings are first laid out at their IDENTIFY DEVICE word positions and then copied
        // to the offsets of this page. The firmware revision at word 12, for example, occupies
        // bytes 24 to 31 of the scratch buffer and moves to byte 32 of the page.
        std::vector<uint8_t> text(512, 0);
        sim_Ata_Put_String(text, 0, 10, c.identity.serial);
        sim_Ata_Put_String(text, 12, 4, firmware_);
        sim_Ata_Put_String(text, 20, 20, c.identity.model);
        std::copy(text.begin(), text.begin() + 20, data.begin() + 8);
        std::copy(text.begin() + 24, text.begin() + 32, data.begin() + 32);
        std::copy(text.begin() + 40, text.begin() + 80, data.begin() + 48);
        return data;
    }
    case 0x06:
    {
        std::vector<uint8_t> data = log_Page_Header(0x06, true);
        std::vector<uint8_t> identify = build_Identify();
        // Word 128 is read back from bytes 256 and 257 of the built data, low byte first, so the
        // security status here cannot differ from IDENTIFY DEVICE.
        const uint64_t word128 = identify[256] | static_cast<uint64_t>(identify[257]) << 8;
        sim_Ata_Put_Le(data, 0x08, SUPPORTED | masterIdentifier_, 8);
        sim_Ata_Put_Le(data, 0x10, SUPPORTED | word128, 8);
        sim_Ata_Put_Le(data, 0x18, SUPPORTED | c.enhancedEraseMinutes, 8);
        sim_Ata_Put_Le(data, 0x20, SUPPORTED | c.securityEraseMinutes, 8);
        sim_Ata_Put_Le(data, 0x28, SUPPORTED | (c.trustedComputing ? 1u : 0u), 8);
        sim_Ata_Put_Le(data, 0x30,
                       SUPPORTED | (c.restrictedSanitizeOverridesSecurity ? 0x80u : 0u) | (c.encryptAll ? 1u : 0u), 8);
        return data;
    }
    case 0x09:
        return c.zoned == SimAtaDriveConfig::Zoned::none ? std::vector<uint8_t>() : zoned_Device_Information();
    case 0x08:
    {
        std::vector<uint8_t> data = log_Page_Header(0x08, true);
        std::vector<uint8_t> identify = build_Identify();
        auto word = [&identify](size_t n) { return static_cast<uint64_t>(identify[2 * n] | identify[2 * n + 1] << 8); };
        // Three 16-bit words fill bits 47:0, which leaves the SUPPORTED bit untouched.
        sim_Ata_Put_Le(data, 0x08, SUPPORTED | word(76) | word(77) << 16 | word(78) << 32, 8);
        sim_Ata_Put_Le(data, 0x10, SUPPORTED | word(79), 8);
        return data;
    }
    default:
        return {};
    }
}

// Produces one page of a log for both the general purpose and the SMART reads. False means that
// the page does not exist, and cmd_Read_Log then aborts. The sources are tried in order: pages
// placed by a test, the internal status logs, and then the logs bounded by log_Pages.
bool SimAtaDevice::log_Page(uint8_t log, uint16_t page, bool gpl, std::vector<uint8_t>& out) const
{
    // A page a test put in place is there even where the drive's own logs have none.
    auto custom = customLogs_.find(static_cast<uint32_t>(log) << 16 | page);
    // This comes ahead of the page count check, so a test can also add a page to a log that the
    // directory does not list.
    if (custom != customLogs_.end())
    {
        out = custom->second;
        return true;
    }
    if (log == 0x24 || log == 0x25)
        return internal_Status_Page(log, page, out); // may reach past what the directory tells
    // A log that does not exist has 0 pages, so this one comparison refuses even its page 0.
    const uint16_t pages = log_Pages(log, gpl);
    if (page >= pages)
        return false;
    if (log == SIM_POWER_TELEMETRY_LOG && config_.powerTelemetry)
    {
        const std::vector<uint8_t> all = config_.powerTelemetry->log();
        out.assign(all.begin() + 512 * page, all.begin() + 512 * (page + 1));
        return true;
    }
    // The cases below fill in only the fields that are not zero and rely on this cleared page for
    // the rest.
    out.assign(512, 0);
    switch (log)
    {
    case 0x00:
        out = log_Directory(gpl);
        return true;
    case 0x01:
    case 0x02:
        out[0] = 0x01; // version; no error recorded
        // The checksum covers the bytes before it, so it has to be computed after the last field
        // is set. The same holds for each checksum below.
        sim_Ata_Checksum(out);
        return true;
    case 0x03:
        out[0] = 0x01;
        sim_Ata_Checksum(out);
        return true;
    case 0x04:
        out = device_Statistics(page);
        // A page number in range but absent from this drive comes back empty and turns into zeros
        // here, so the read succeeds.
        out.resize(512, 0);
        return true;
    case 0x06:
    case 0x07:
        out = self_Test_Log_Page(log, page);
        return true;
    case 0x08:
    {
        // Idle_a, Idle_b, Idle_c at bytes 0, 64, 128 of page 0; Standby_y, Standby_z at bytes
        // 384 and 448 of page 1 (64-byte descriptors).
        const unsigned descriptors = page == 0 ? 3 : 2;
        for (unsigned i = 0; i < descriptors; ++i)
        {
            const size_t at = (page == 0 ? 0 : 384) + 64 * i;
            out[at + 1] = 0xE4; // supported, saveable, changeable, default timer enabled
            // The units make this 2, 4 and 6 seconds for the three idle conditions, and 10 and 20
            // minutes for the two standby conditions. The same number goes into three adjacent
            // timer fields.
            const uint32_t timer = page == 0 ? 20u * (i + 1) : 6000u * (i + 1); // 100 ms units
            sim_Ata_Put_Le(out, at + 4, timer, 4);
            sim_Ata_Put_Le(out, at + 8, timer, 4);
            sim_Ata_Put_Le(out, at + 12, timer, 4);
            sim_Ata_Put_Le(out, at + 16, page == 0 ? 1u : 80u, 4);
            sim_Ata_Put_Le(out, at + 20, 1, 4);
            sim_Ata_Put_Le(out, at + 24, 0xFFFF, 4);
        }
        return true;
    }
    case 0x09:
        // A stored log is returned as it was written. Only the default page gets its checksum
        // computed here.
        if (!selectiveLog_.empty())
            out = selectiveLog_;
        else
        {
            sim_Ata_Put_Le(out, 0, 0x0001, 2);
            sim_Ata_Checksum(out);
        }
        return true;
    case 0x10:
        // cmd_Fpdma fills ncqError_ when a queued command fails, and cmd_Read_Log clears it once
        // this page has been read.
        if (ncqError_.valid)
        {
            out[0] = ncqError_.tag;
            out[2] = ncqError_.status;
            out[3] = ncqError_.error;
            // The LBA is split as in the task file registers, with bits 23:0 in bytes 4 to 6 and
            // bits 47:24 in bytes 8 to 10. LBA 123456789Ah gives 9A 78 56, then 34 12 00 after the
            // device byte.
            out[4] = static_cast<uint8_t>(ncqError_.lba);
            out[5] = static_cast<uint8_t>(ncqError_.lba >> 8);
            out[6] = static_cast<uint8_t>(ncqError_.lba >> 16);
            out[7] = ncqError_.device;
            out[8] = static_cast<uint8_t>(ncqError_.lba >> 24);
            out[9] = static_cast<uint8_t>(ncqError_.lba >> 32);
            out[10] = static_cast<uint8_t>(ncqError_.lba >> 40);
            sim_Ata_Put_Le(out, 12, ncqError_.count, 2);
            out[14] = 0x03; // MEDIUM ERROR, UNRECOVERED READ ERROR
            out[15] = 0x11;
        }
        else
            out[0] = 0x80; // NQ: the last error was not a queued command
        sim_Ata_Checksum(out);
        return true;
    case 0x11:
    {
        // Counters: identifier (bits 14:12 = size in words), then the value.
        const uint16_t counters[][2] = {{0x2001, 0}, {0x2004, 0}, {0x200A, 2}, {0x100B, 0}};
        size_t at = 4;
        for (const auto& counter : counters)
        {
            sim_Ata_Put_Le(out, at, counter[0], 2);
            // The size comes from the identifier itself: 2001h has 2 in bits 14:12 and takes 4
            // value bytes, 100Bh has 1 and takes 2. The entries start at bytes 4, 10, 16 and 22,
            // and the zero identifier after them marks the end of the list.
            sim_Ata_Put_Le(out, at + 2, counter[1], 2u * ((counter[0] >> 12) & 0x7));
            at += 2 + 2u * ((counter[0] >> 12) & 0x7);
        }
        sim_Ata_Checksum(out);
        return true;
    }
    case 0x2F:
        out = sector_Configuration_Log();
        return true;
    case 0x30:
        out = identify_Log(page);
        out.resize(512, 0);
        return true;
    case 0xE0:
        out = sct_Status();
        return true;
    default:
        if (log >= 0x80 && log <= 0x9F)
        {
            auto stored = hostLogs_.find(static_cast<uint32_t>(log) << 16 | page);
            // A host log page that was not written yet reads as zeros.
            if (stored != hostLogs_.end())
                out = stored->second;
        }
        return true; // extra logs read as zeros
    }
}

// Collects every requested page before replying, so one missing page aborts the command without
// returning partial data. The starting page number is split over two LBA bytes, and a count of 0
// is refused instead of standing for 65536.
void SimAtaDevice::cmd_Read_Log(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t log = tf.lba_Low();
    const uint16_t first = static_cast<uint16_t>(tf.lba_Mid() | tf.lba_Mid_Ext() << 8);
    const uint32_t pages = tf.count;
    if (pages == 0)
        return abort(command);
    // Log E1h is a data window for SCT commands and not a stored log, so the transfer has to start
    // at page 0. Left to log_Page, it would just read as zeros.
    if (log == 0xE1 && config_.sct && config_.smart)
    {
        std::vector<uint8_t> data;
        if (first != 0 || !sct_Data_In(data, pages))
            return abort(command);
        return reply(command, data);
    }
    if (kiln_Log(command))
        return;
    // The capture has to happen before the loop so that this read already returns the new data. A
    // read that starts at a later page does not trigger it and stays on the same snapshot.
    if (log == 0x24 && first == 0 && (tf.feature & 0x0001))
        capture_Internal_Status(); // FEATURE bit 0: new current internal status data first
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < pages; ++i)
    {
        std::vector<uint8_t> page;
        // A range that passes page FFFFh is refused instead of wrapping to page 0.
        if (first + i > 0xFFFF || !log_Page(log, static_cast<uint16_t>(first + i), true, page))
            return abort(command);
        data.insert(data.end(), page.begin(), page.end());
    }
    // Clearing waits until all pages are collected, so an aborted read leaves the error in place
    // for another try.
    if (log == 0x10)
        ncqError_ = NcqError(); // reading the NCQ error log ends the error condition

    reply(command, data);
}

void SimAtaDevice::cmd_Write_Log(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t log = tf.lba_Low();
    const uint16_t first = static_cast<uint16_t>(tf.lba_Mid() | tf.lba_Mid_Ext() << 8);
    const uint32_t pages = tf.count;
    std::vector<uint8_t> data;
    if (pages == 0 || !take_Data(command, static_cast<size_t>(pages) * 512, data))
        return abort(command);
    if (log == 0xE1 && config_.sct && config_.smart)
    {
        if (first != 0 || !sct_Data_Out(command, data.data(), data.size()))
            abort(command);
        return;
    }
    // Pages are stored one by one, and a refused page ends the command with the earlier ones kept.
    // Writing two pages of log 80h from page 15 stores page 15 and then aborts at page 16.
    for (uint32_t i = 0; i < pages; ++i)
        if (!write_Log_Page(command, log, static_cast<uint16_t>(first + i), &data[512 * i], true))
            return;
}

// One page written by WRITE LOG (DMA) EXT or SMART WRITE LOG; false when it was refused (ABRT set).
bool SimAtaDevice::write_Log_Page(SimAtaCommand& command, uint8_t log, uint16_t page, const uint8_t* data, bool gpl)
{
    if (page >= log_Pages(log, gpl))
    {
        abort(command);
        return false;
    }
    if (log >= 0x80 && log <= 0x9F)
    {
        // The key has the log number above bit 16 and the page below, 00800002h for page 2 of log
        // 80h, and must match the lookup in log_Page. A page in customLogs_ still wins when the
        // log is read back.
        hostLogs_[static_cast<uint32_t>(log) << 16 | page].assign(data, data + 512);
        return true;
    }
    if (log == 0x09)
    {
        selectiveLog_.assign(data, data + 512);
        return true;
    }
    if (log == 0xE0)
        return sct_Command(command, data);
    if (log == SIM_POWER_TELEMETRY_LOG && config_.powerTelemetry)
        return power_Telemetry_Request(command, page, data);
    abort(command); // the other logs are read-only
    return false;
}
