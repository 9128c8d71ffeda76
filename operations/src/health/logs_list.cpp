// Listings of the logs a drive offers: the ATA log directories (with the logs a directory
// reports in the other access's place), the SCSI supported pages and subpages, the NVMe logs
// from the supported pages log, the maker's list or the identify data, and the SCSI error
// history buffers. Everything prints at every verbosity.
#include <algorithm>
#include <cstdio>

#include "ata_cmds_log.h"
#include "ata_wrappers.h"
#include "dst.h"
#include "health/health_helpers.h"
#include "health/logs_pull_internal.h"
#include "logs.h"
#include "maker_family.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_pages.h"
#include "smart.h"

using namespace health;

namespace
{
// Builds printed tables of the logs a drive reports, with a dispatcher that picks the ATA, SCSI or
// NVMe lister by drive type; the error history lister stands apart and is called directly. The ATA
// lister merges its SMART and GPL sources in one structure that the line printer looks up address
// by address. The SCSI lister walks one list and asks the drive again for the size of the pages it
// finds. The NVMe lister tries a list held by the drive first and falls back to identify data
// already in the device record. Nothing is kept between calls, and a null device is refused before
// any command is sent.
constexpr uint32_t SCSI_LIST_BYTES = 512;
constexpr uint8_t LOG_PAGE_CUMULATIVE = 1;
constexpr uint8_t LOG_SUPPORTED_PAGES = 0x00;
constexpr uint8_t LOG_ALL_SUBPAGES = 0xFF;
constexpr uint8_t LOG_PAGE_CODE_MASK = 0x3F;
constexpr uint8_t SCSI_FIRST_VENDOR_PAGE = 0x30;
constexpr uint8_t SCSI_LAST_VENDOR_PAGE = 0x3E;
// Sized for the longest text, "SL, GPL !", which is 9 characters plus the terminator; a longer
// access text would be cut by snprintf.
constexpr size_t ATA_ACCESS_TEXT_SIZE = 10;
constexpr uint16_t ATA_ID_MAJOR_ATA6_OR_LATER = 0xFFC0; // any of bits 15:6 of word 80
const char* const DASHES = "\t\t------------------";

// The lines go through "%s", so a percent sign in them prints as it is. A newline is added to
// each, so one inside a string gives an extra blank line.
void print_Lines(std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
    {
        drev_printf("%s\n", line);
    }
}

void print_Heading(const char* title)
{
    drev_printf("%s\n%s\n%s\n", DASHES, title, DASHES);
}

// ---- ATA ----

// The SMART logs a drive without a readable SMART log directory still has.
uint32_t identify_Based_Bytes(tDevice* device, uint8_t logAddress)
{
    switch (logAddress)
    {
    case ATA_LOG_SUMMARY_SMART_ERROR:
        return ATA_LOG_PAGE_BYTES;
    case ATA_LOG_COMPREHENSIVE_SMART_ERROR:
        // This log depends on the ATA version alone, not on self-test support: without one of the
        // masked version bits the size is 0, which the callers take as log absent.
        return identify_Word_Has(device, ATA_ID_MAJOR_VERSION, ATA_ID_MAJOR_ATA6_OR_LATER) ? ATA_LOG_PAGE_BYTES : 0;
    case ATA_LOG_SMART_SELF_TEST:
        return is_Self_Test_Supported(device) ? ATA_LOG_PAGE_BYTES : 0;
    case ATA_LOG_SELECTIVE_SELF_TEST:
        // Both checks must hold, so a drive with self-tests but no selective self-test lists the
        // self-test log and not this one.
        return is_Self_Test_Supported(device) && is_Selective_Self_Test_Supported(device) ? ATA_LOG_PAGE_BYTES : 0;
    default:
        return 0;
    }
}

// Names the addresses that belong to the GPL directory alone, so that print_ATA_Log can flag one
// found in the SMART directory. An address left out here is not flagged on that side. The default
// case adds two ranges: 0x10 falls in 0x0F to 0x16 and gives true, while 0x17 lies between the
// ranges and gives false.
bool is_GPL_Only_Log(uint8_t logAddress)
{
    switch (logAddress)
    {
    case 0x03:
    case 0x07:
    case 0x08:
    case 0x0A:
    case 0x0C:
    case 0x18:
    case 0x19:
    case 0x2F:
    case 0x61:
        return true;
    default:
        return (logAddress >= 0x0F && logAddress <= 0x16) || (logAddress >= 0x20 && logAddress <= 0x25);
    }
}

// The sources the listing may draw on. The pointers do not own their buffers, which must outlive
// this structure. identifyBased is set only when the SMART directory read failed, so it never
// holds together with a non-null smart.
struct ataDirectories
{
    const commandBuffer* smart; // null: none read
    const commandBuffer* gpl;
    bool identifyBased;
};

// One log's line; true when a directory reported it in the other access's place.
bool print_ATA_Log(tDevice* device, const ataDirectories& directories, uint8_t logAddress, bool standardRange)
{
    // A size of 0 stands for "not offered by this access" from here on; the access text and the
    // non-standard mark are both worked out from the two sizes.
    uint32_t smartBytes = 0;
    if (directories.smart != nullptr)
    {
        smartBytes = ata_Directory_Bytes(*directories.smart, logAddress);
    }
    else if (directories.identifyBased)
    {
        smartBytes = identify_Based_Bytes(device, logAddress);
    }
    const uint32_t gplBytes = directories.gpl != nullptr ? ata_Directory_Bytes(*directories.gpl, logAddress) : 0;
    // Addresses that neither side offers print nothing, so the callers can run through whole
    // address ranges.
    if (smartBytes == 0 && gplBytes == 0)
    {
        return false;
    }
    // The mark needs a log of one access with a size in the other's directory. A GPL-only log such
    // as 0x03 with a SMART size above 0 is marked even if the GPL directory lists it too. Outside
    // the standard range the result is always false.
    const bool nonStandard = standardRange && ((is_SMART_Only_Log(logAddress) && gplBytes > 0) ||
                                               (is_GPL_Only_Log(logAddress) && smartBytes > 0));
    // The two directories may give different sizes for one address, and the line has room for one.
    // With 512 bytes by SMART and 8192 by GPL it shows 8192 and both access types.
    format_print_ata_logs_info(logAddress, std::max(smartBytes, gplBytes), smartBytes > 0, gplBytes > 0, nonStandard);
    return nonStandard;
}

// ---- NVMe ----

uint32_t identify_Field(const tDevice* device, size_t offset, size_t bytes)
{
    const uint8_t* identify = device->driveInfo.identifyData.nvmeControllerIdentify;
    uint32_t value = 0;
    for (size_t i = bytes; i > 0; --i)
    {
        value = value << 8 | identify[offset + i - 1];
    }
    return value;
}

// Separates "could not allocate", which is an error result, from "could not read the log", which
// returns SUCCESS with *read false so that the caller can fall back to identify data. On a memory
// failure *read is not written, so the caller must set it beforehand.
eReturnValues print_From_Supported_Pages(tDevice* device, bool* read)
{
    commandBuffer log(device, NVME_SUPPORTED_PAGES_BYTES);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    *read = read_Whole_NVMe_Log(device, NVME_LOG_SUPPORTED_PAGES, 0, log) == SUCCESS;
    if (!*read)
    {
        return SUCCESS;
    }
    drev_printf("\n  Log Pages (from supported pages log page)\n");
    bool fabrics = false, ioSet = false, vendor = false;
    // The log is an array of 4-byte entries indexed by log ID, with the supported flag in the
    // first byte of an entry. Log 70h (112) is therefore looked up at byte 448.
    for (unsigned id = 0; id < NVME_SUPPORTED_PAGES_BYTES / 4; ++id)
    {
        if ((log[4 * id] & NVME_LOG_SUPPORTED_FLAG) == 0)
        {
            continue;
        }
        // A heading is printed at the first supported ID of its range, not at the start of the
        // range: if 70h is unsupported and 72h is supported, it comes before 72h. The flags keep
        // it from repeating, and a range without supported logs gets no heading.
        if (id >= 0x70 && id <= 0x7F && !fabrics)
        {
            fabrics = true;
            print_Heading("\tNVMe Over Fabrics Logs");
        }
        else if (id >= 0x80 && id <= 0xBF && !ioSet)
        {
            ioSet = true;
            print_Heading("\tIO Command Set Specific Logs");
        }
        else if (id >= 0xC0 && !vendor)
        {
            vendor = true;
            print_Heading("\tDevice Vendor Specific Logs");
        }
        drev_printf("  %3u (%02Xh)\n", id, id);
    }
    return SUCCESS;
}

// The maker's list; false when it could not be read or holds no sound entry count.
bool print_From_Maker_List(tDevice* device, eReturnValues* result)
{
    commandBuffer log(device, NVME_MAKER_SUPPORTED_BYTES);
    if (!log.ok())
    {
        *result = MEMORY_FAILURE;
        // True means that *result is final, so a memory failure ends the listing here instead of
        // falling back to identify data.
        return true;
    }
    if (read_Whole_NVMe_Log(device, NVME_LOG_MAKER_SUPPORTED, 0, log) != SUCCESS)
    {
        return false;
    }
    // The count is a 32-bit little-endian value put together from two 16-bit halves: bytes 05 00
    // 00 00 give 5, and 00 00 01 00 give 65536.
    const uint32_t entries = static_cast<uint32_t>(le16(&log[0])) | static_cast<uint32_t>(le16(&log[2])) << 16;
    // The count comes from the drive and drives the loop over the buffer below, so it is bounded
    // before use. An empty list is turned down as well, which lets the caller print the
    // identify-based list instead.
    if (entries == 0 || entries > NVME_MAKER_SUPPORTED_MAX)
    {
        return false;
    }
    print_Lines({"\n  Log Pages  :   Signature    :    Version", "-------------:----------------:--------------"});
    auto field = [&log](size_t at) {
        return static_cast<uint32_t>(le16(&log[at])) | static_cast<uint32_t>(le16(&log[at + 2])) << 16;
    };
    // The list is walked twice, IDs up to BFh first and the vendor range after the heading, so the
    // grouping does not depend on the order in the log. ID C0h (192) is skipped in the first pass
    // and printed in the second. The second heading appears even when no vendor log follows.
    for (int vendorPart = 0; vendorPart < 2; ++vendorPart)
    {
        if (vendorPart == 1)
        {
            print_Heading("\tDEVICE VENDOR SPECIFIC LOGS");
        }
        for (uint32_t i = 0; i < entries; ++i)
        {
            const size_t at = NVME_MAKER_SUPPORTED_FIRST + NVME_MAKER_SUPPORTED_ENTRY * i;
            const uint32_t id = field(at);
            if ((id > 0xBF) == (vendorPart == 1))
            {
                drev_printf("  %3u (%02Xh)  :   %-10X   :    %-10u\n", id, id, field(at + 4), field(at + 8));
            }
        }
    }
    *result = SUCCESS;
    return true;
}

// Works out the list from capability bits alone, for when no list read from the drive ends the
// listing. It sends no command and cannot fail. Logs 1 to 3 are printed without a check; the
// others need their bit.
void print_Identify_Based_NVMe_Logs(const tDevice* device)
{
    const uint32_t oaes = identify_Field(device, NVME_CTRL_OAES, 4);
    const uint32_t ctratt = identify_Field(device, NVME_CTRL_CTRATT, 4);
    const uint32_t oacs = identify_Field(device, NVME_CTRL_OACS, 2);
    const uint32_t lpa = identify_Field(device, NVME_CTRL_LPA, 1);
    const uint32_t oncs = identify_Field(device, NVME_CTRL_ONCS, 2);
    const uint32_t sanicap = identify_Field(device, NVME_CTRL_SANICAP, 4);
    auto bit = [](uint32_t value, unsigned n) { return (value >> n & 1U) != 0; };
    print_Lines({"\n  Log Pages  (Generated based on identify data) ", "   1 (01h)", "   2 (02h)", "   3 (03h)"});
    // Each row ties a capability bit to its finished line, and the rows stand in order of log ID
    // because they print as they stand. One bit can list two logs: an lpa of 0Ah has bits 1 and 3
    // set and so gives logs 5, 7 and 8.
    const struct
    {
        bool listed;
        const char* line;
    } rows[] = {
        {bit(oaes, 8), "   4 (04h)"},   {bit(lpa, 1), "   5 (05h)"},   {bit(oacs, 4), "   6 (06h)"},
        {bit(lpa, 3), "   7 (07h)"},    {bit(lpa, 3), "   8 (08h)"},   {bit(ctratt, 4), "   9 (09h)"},
        {bit(ctratt, 5), "  10 (0Ah)"}, {bit(oaes, 12), "  11 (0Bh)"}, {bit(oaes, 11), "  12 (0CAh)"},
        {bit(lpa, 4), "  13 (0Dh)"},    {bit(oacs, 9), "  14 (0Eh)"},  {bit(oaes, 14), "  15 (0Fh)"},
    };
    for (const auto& row : rows)
    {
        if (row.listed)
        {
            drev_printf("%s\n", row.line);
        }
    }
    if (bit(oaes, 31))
    {
        print_Heading("\tNVMe Over Fabrics Logs");
        drev_printf(" 112 (70h)\n");
    }
    // Either condition is enough for the heading, and each is then tested again for its own log. A
    // sanicap of 0 means no sanitize support, so log 129 is left out.
    if (bit(oncs, 5) || sanicap != 0)
    {
        print_Heading("\tIO Command Set Specific Logs");
        if (bit(oncs, 5))
        {
            drev_printf(" 128 (80h)\n");
        }
        if (sanicap != 0)
        {
            drev_printf(" 129 (81h)\n");
        }
    }
}

// ---- SCSI error history ----

eReturnValues read_History_Directory(tDevice* device, bool readBuffer16, const commandBuffer& directory)
{
    const uint32_t bytes = static_cast<uint32_t>(directory.size());
    // READ BUFFER (16) is tried only if the caller found it supported. If it fails, the same
    // directory is asked for with the shorter command, and that command's result is the one
    // returned. The buffer's current size sets the length requested.
    if (readBuffer16 && scsi_Read_Buffer_16(device, READ_BUFFER_ERROR_HISTORY, 0, ERROR_HISTORY_DIRECTORY, 0, bytes,
                                            directory.get()) == SUCCESS)
    {
        return SUCCESS;
    }
    return scsi_Read_Buffer(device, READ_BUFFER_ERROR_HISTORY, ERROR_HISTORY_DIRECTORY, 0, bytes, directory.get());
}

const char* history_Format_Text(uint8_t format)
{
    switch (format)
    {
    case HISTORY_FORMAT_VENDOR:
        return "Vendor Specific";
    case HISTORY_FORMAT_CURRENT_ISL:
        return "Current ISL";
    case HISTORY_FORMAT_SAVED_ISL:
        return "Saved ISL";
    default:
        return "Reserved";
    }
}
} // namespace

void format_print_ata_logs_info(uint8_t logAddress, uint32_t logSize, bool smartAccess, bool gplAccess,
                                bool nonStandard)
{
    char access[ATA_ACCESS_TEXT_SIZE] = {};
    // The comma needs both accesses, so the text is "SL", "GPL" or "SL, GPL", with " !" added for
    // a non-standard report.
    snprintf(access, sizeof(access), "%s%s%s%s", smartAccess ? "SL" : "", smartAccess && gplAccess ? ", " : "",
             gplAccess ? "GPL" : "", nonStandard ? " !" : "");
    drev_printf("   %3u (%02Xh)   :     %-5u      :    %-10u :   %-10s\n", logAddress, logAddress,
                logSize / ATA_LOG_PAGE_BYTES, logSize, access);
}

eReturnValues print_Supported_ATA_Logs(tDevice* device, uint64_t flags)
{
    (void)flags;
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Both buffers are allocated before any command and live to the end of the function, because
    // the directories structure only points at them.
    commandBuffer smart(device, ATA_LOG_PAGE_BYTES);
    commandBuffer gpl(device, ATA_LOG_PAGE_BYTES);
    if (!smart.ok() || !gpl.ok())
    {
        return MEMORY_FAILURE;
    }
    ataDirectories directories = {nullptr, nullptr, false};
    // If SMART is off or has no error logging, neither the SMART directory nor the identify-based
    // sizes are used, and only the GPL directory can supply logs.
    if (is_SMART_Enabled(device) && is_SMART_Error_Logging_Supported(device))
    {
        const eReturnValues read = ata_SMART_Read_Log(device, ATA_LOG_DIRECTORY, smart.get(), ATA_LOG_PAGE_BYTES);
        // A checksum warning still counts as a directory that was read; other failures switch the
        // SMART side to the sizes derived from identify data.
        if (read == SUCCESS || read == WARN_INVALID_CHECKSUM)
        {
            directories.smart = &smart;
        }
        else
        {
            directories.identifyBased = true;
        }
    }
    // The capability flag is tested first, so the GPL read is not sent to a drive that does not
    // claim support. A failed read leaves the pointer null and the listing goes on with the SMART
    // side.
    if (device->driveInfo.ataCapabilityFlags.gplSupported &&
        send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_DIRECTORY, 0, gpl.get(), ATA_LOG_PAGE_BYTES, 0) == SUCCESS)
    {
        directories.gpl = &gpl;
    }
    bool anyIdentifyBased = false;
    // Looks for at least one identify-based log before anything is printed, so that an unsupported
    // drive gets no empty table. The loop does not run at all when the SMART directory was read or
    // was not tried.
    for (unsigned log = 0; directories.identifyBased && log < 0x80; ++log)
    {
        anyIdentifyBased |= identify_Based_Bytes(device, static_cast<uint8_t>(log)) > 0;
    }
    if (directories.smart == nullptr && directories.gpl == nullptr && !anyIdentifyBased)
    {
        return NOT_SUPPORTED;
    }
    print_Lines({"\nAccess Types:", "------------", "  SL - SMART Log", " GPL - General Purpose Log\n",
                 "\n  Log Address  :   # of Pages   :  Size (Bytes) :   Access",
                 "---------------:----------------:---------------:-------------"});
    bool nonStandard = false;
    // Only this range is checked for logs in the wrong directory. The results are joined with |=,
    // so a single marked log is enough for the warning at the end.
    for (unsigned log = 0; log < 0x80; ++log)
    {
        nonStandard |= print_ATA_Log(device, directories, static_cast<uint8_t>(log), true);
    }
    print_Lines({DASHES, "\t\tHOST SPECIFIC LOGS", DASHES});
    for (unsigned log = 0x80; log < 0xA0; ++log)
    {
        // The return value can be dropped: with standardRange false it is always false.
        print_ATA_Log(device, directories, static_cast<uint8_t>(log), false);
    }
    print_Lines({DASHES, "\tDEVICE VENDOR SPECIFIC LOGS", DASHES});
    for (unsigned log = 0xA0; log < 0xE0; ++log)
    {
        print_ATA_Log(device, directories, static_cast<uint8_t>(log), false);
    }
    print_Lines({DASHES});
    // The counter is wider than the 8-bit log address because the end value 100h does not fit in 8
    // bits; a uint8_t counter would wrap to 0 and never end the loop.
    for (unsigned log = 0xE0; log < 0x100; ++log)
    {
        print_ATA_Log(device, directories, static_cast<uint8_t>(log), false);
    }
    if (directories.identifyBased)
    {
        print_Lines({"\nNOTE: SMART log detection came from identify & smart data bits. This device",
                     "      does not support the SMART log directory, and therefore no multi-sector",
                     "      logs either. It may not be possible to get all possible logs on this device.\n"});
    }
    if (nonStandard)
    {
        print_Lines({"\nWARNING - At least one log was reported in a non-standard way (GPL log in SMART",
                     "          or SMART in GPL). Because of this, the access type may be incorrect on",
                     "          other non-standard logs. This may also lead to strange behavior when",
                     "          trying to get access to some of the logs since they are not being",
                     "          reported appropriately. The incorrectly reported logs will have a \"!\"",
                     "          in the access column.\n"});
    }
    return SUCCESS;
}

eReturnValues print_Supported_SCSI_Logs(tDevice* device, uint64_t flags)
{
    (void)flags;
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer list(device, SCSI_LIST_BYTES);
    commandBuffer header(device, LOG_PAGE_HEADER_BYTES);
    if (!list.ok() || !header.ok())
    {
        return MEMORY_FAILURE;
    }
    // The list with subpages is asked for first because it holds more: its entries are page and
    // subpage pairs, while the plain list has page codes only. Which of the two was answered
    // decides the entry size below.
    const bool subpages = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CUMULATIVE, LOG_SUPPORTED_PAGES,
                                             LOG_ALL_SUBPAGES, 0, list.get(), SCSI_LIST_BYTES) == SUCCESS;
    if (!subpages)
    {
        // Clears whatever the refused command may have left, so that the length and entries come
        // from the second answer alone.
        list.zero();
        if (scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CUMULATIVE, LOG_SUPPORTED_PAGES, 0, 0, list.get(),
                               SCSI_LIST_BYTES) != SUCCESS)
        {
            drev_printf("SCSI Logs not supported on this device.\n");
            return NOT_SUPPORTED;
        }
    }
    drev_printf("\n  Page Code  :  Subpage Code  :  Size (Bytes)\n");
    const size_t entryBytes = subpages ? 2 : 1;
    // The length field counts the bytes after the header. The end is capped at the buffer size, so
    // a drive reporting a longer list has the rest left out and is not read past the buffer.
    const size_t end = std::min<size_t>(SCSI_LIST_BYTES, LOG_PAGE_HEADER_BYTES + be16(&list[2]));
    bool vendor = false, reserved = false;
    // An entry is used only if it fits whole before the end. With 2-byte entries a length of 6
    // gives three lines, and a length of 7 gives three as well, the odd byte being ignored.
    for (size_t at = LOG_PAGE_HEADER_BYTES; at + entryBytes <= end; at += entryBytes)
    {
        // The page code is the low 6 bits; a byte of 59h gives page 19h.
        const uint8_t page = list[at] & LOG_PAGE_CODE_MASK;
        const uint8_t subpage = subpages ? list[at + 1] : 0;
        if (page >= SCSI_FIRST_VENDOR_PAGE && page <= SCSI_LAST_VENDOR_PAGE && !vendor)
        {
            vendor = true;
            print_Lines({DASHES, "\tDEVICE VENDOR SPECIFIC LOGS", DASHES});
        }
        else if (page > SCSI_LAST_VENDOR_PAGE && !reserved)
        {
            // With 6-bit page codes only 3Fh lies above the vendor range, so this heading can come
            // before that page alone.
            reserved = true;
            print_Lines({DASHES, "\tRESERVED LOGS", DASHES});
        }
        // The buffer is shared by all pages, so it is cleared to keep the length of the page
        // before from showing up as this one's.
        header.zero();
        // Only the header is fetched, since its length field is enough to tell the size. A page
        // that fails or reports a length of 0 is still listed, with its size as Unknown.
        const bool read = scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CUMULATIVE, page, subpage, 0, header.get(),
                                             LOG_PAGE_HEADER_BYTES) == SUCCESS;
        const uint16_t length = be16(&header[2]);
        if (read && length > 0)
        {
            drev_printf("   %2u (%02Xh)  :   %3u (%02Xh)    :   %u\n", page, page, subpage, subpage,
                        static_cast<unsigned>(length + LOG_PAGE_HEADER_BYTES));
        }
        else
        {
            drev_printf("   %2u (%02Xh)  :   %3u (%02Xh)    :   Unknown\n", page, page, subpage, subpage);
        }
    }
    return SUCCESS;
}

eReturnValues print_Supported_NVMe_Logs(tDevice* device, uint64_t flags)
{
    (void)flags;
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    const bool supportedPagesLog = (identify_Field(device, NVME_CTRL_LPA, 1) & NVME_LPA_SUPPORTED_PAGES) != 0;
    // The maker's list is considered only when the identify data does not announce the supported
    // pages log, so the standard list has priority.
    const bool makerList = !supportedPagesLog && is_Vornake_Family(device) == VORNAKE_VENDOR_SSD_PJ;
    if (makerList)
    {
        eReturnValues result = UNKNOWN;
        // A false return leaves the result unset and goes on to the identify-based list; only a
        // true return makes it valid.
        if (print_From_Maker_List(device, &result))
        {
            return result;
        }
    }
    else
    {
        bool read = false;
        const eReturnValues printed = print_From_Supported_Pages(device, &read);
        if (printed != SUCCESS || (read && supportedPagesLog))
        {
            return printed;
        }
    }
    print_Identify_Based_NVMe_Logs(device);
    return SUCCESS;
}

eReturnValues print_Supported_Logs(tDevice* device, uint64_t flags)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return print_Supported_ATA_Logs(device, flags);
    case SCSI_DRIVE:
        return print_Supported_SCSI_Logs(device, flags);
    case NVME_DRIVE:
        return print_Supported_NVMe_Logs(device, flags);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues print_Supported_SCSI_Error_History_Buffer_IDs(tDevice* device, uint64_t flags)
{
    (void)flags;
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer directory(device, ERROR_HISTORY_DIRECTORY_BYTES);
    if (!directory.ok())
    {
        return MEMORY_FAILURE;
    }
    // The first read has a fixed size, which is enough to learn the directory's real length from
    // its header.
    if (read_History_Directory(device, is_SCSI_Read_Buffer_16_Supported(device), directory) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    const size_t end = HISTORY_FIRST_ENTRY + be16(&directory[HISTORY_DIRECTORY_LENGTH]);
    if (end > directory.size())
    {
        // A directory longer than the first read is fetched again from offset 0 at its full
        // length, so the header fields and the entries printed below come from the same answer.
        if (!directory.resize(end))
        {
            return MEMORY_FAILURE;
        }
        if (scsi_Read_Buffer(device, READ_BUFFER_ERROR_HISTORY, ERROR_HISTORY_DIRECTORY, 0, static_cast<uint32_t>(end),
                             directory.get()) != SUCCESS)
        {
            return NOT_SUPPORTED;
        }
    }
    // The vendor field is 8 bytes with no terminator of its own.
    drev_printf("======Vendor Specific Error History Buffer IDs========\n");
    drev_printf(" Vendor = %.*s\n", static_cast<int>(HISTORY_VENDOR_BYTES),
                reinterpret_cast<const char*>(&directory[HISTORY_VENDOR]));
    drev_printf(" Version = %u\n", directory[HISTORY_VERSION]);
    drev_printf("    Buffer ID    :    Data Format    :    Size (Bytes)\n");
    // Entries only as far as the directory length and the bytes read reach.
    const size_t last = std::min(end, directory.size());
    // The step is one whole entry, and an entry cut off by the end is not printed.
    for (size_t at = HISTORY_FIRST_ENTRY; at + HISTORY_ENTRY_BYTES <= last; at += HISTORY_ENTRY_BYTES)
    {
        drev_printf("  %3u (%02Xh)      :  %-16s :    %u\n", directory[at], directory[at],
                    history_Format_Text(directory[at + HISTORY_ENTRY_FORMAT]),
                    be32(&directory[at + HISTORY_ENTRY_LENGTH]));
    }
    return SUCCESS;
}
