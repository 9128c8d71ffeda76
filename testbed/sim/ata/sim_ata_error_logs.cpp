// ACS-4 9.4 (summary and comprehensive SMART error logs) and 9.5 (extended comprehensive SMART
// error log), byte for byte.
#include "sim_ata_error_logs.h"

#include <algorithm>

#include "sim_ata_device_util.h"

namespace
{
// Builds SMART error log sectors from a test's description: each 512-byte page starts zeroed, gets
// its header, then its entries, and last its checksum. Logs other than 03h share one 90-byte entry
// layout, while 03h has its own wider one; that choice also settles the entries per page and the
// header form. The drive's directory has to be sized from the same content before the drive is
// made, and the pages are then built and installed on the made drive.
constexpr uint8_t EXTENDED_LOG = 0x03;

// Five 12-byte command structures fill bytes 0 to 59 of the entry and the 30-byte error structure
// follows, 90 in all. Command keys have to stay within 0 to 4, as key 5 would already start on the
// error structure.
void put_Short_Entry(std::vector<uint8_t>& page, size_t at, const SimAtaLoggedError& error)
{
    // Structures missing from the map stay zero, because the page was zeroed when it was made.
    for (const auto& numbered : error.commands)
    {
        const SimAtaLoggedCommand& c = numbered.second;
        const size_t base = at + 12 * numbered.first;
        // This layout has one byte per register, so only the low byte of feature and count and LBA
        // bits 23:0 are kept: a count of 0108h is logged as 08h.
        const uint8_t bytes[] = {c.deviceControl,
                                 static_cast<uint8_t>(c.feature),
                                 static_cast<uint8_t>(c.count),
                                 static_cast<uint8_t>(c.lba),
                                 static_cast<uint8_t>(c.lba >> 8),
                                 static_cast<uint8_t>(c.lba >> 16),
                                 c.device,
                                 c.command};
        std::copy(std::begin(bytes), std::end(bytes), page.begin() + static_cast<long>(base));
        sim_Ata_Put_Le(page, base + 8, c.timestampMs, 4);
    }
    const uint8_t registers[] = {0,
                                 error.error,
                                 static_cast<uint8_t>(error.count),
                                 static_cast<uint8_t>(error.lba),
                                 static_cast<uint8_t>(error.lba >> 8),
                                 static_cast<uint8_t>(error.lba >> 16),
                                 error.device,
                                 error.status};
    std::copy(std::begin(registers), std::end(registers), page.begin() + static_cast<long>(at + 60));
    // At most 19 bytes are taken: they start at 68, and a twentieth would land on the state byte
    // at 87. Shorter data leaves zeros behind it.
    std::copy(error.extendedInfo.begin(), error.extendedInfo.begin() + std::min<size_t>(error.extendedInfo.size(), 19),
              page.begin() + static_cast<long>(at + 68));
    page[at + 87] = error.state;
    sim_Ata_Put_Le(page, at + 88, error.lifeHours, 2);
}

// LBA bytes in the order 7:0, 31:24, 15:8, 39:32, 23:16, 47:40.
void put_Lba_48(std::vector<uint8_t>& page, size_t at, uint64_t lba)
{
    // LBA 060504030201h is written as 01 04 02 05 03 06: each low byte is followed by the byte 24
    // bits above it.
    const unsigned shifts[] = {0, 24, 8, 32, 16, 40};
    for (size_t i = 0; i < 6; ++i)
        page[at + i] = static_cast<uint8_t>(lba >> shifts[i]);
}

// The wide layout has five 18-byte command structures and then a 34-byte error structure, 124
// bytes in all. Feature, count and LBA keep their upper bytes here.
void put_Ext_Entry(std::vector<uint8_t>& page, size_t at, const SimAtaLoggedError& error)
{
    for (const auto& numbered : error.commands)
    {
        const SimAtaLoggedCommand& c = numbered.second;
        const size_t base = at + 18 * numbered.first;
        page[base] = c.deviceControl;
        sim_Ata_Put_Le(page, base + 1, c.feature, 2);
        sim_Ata_Put_Le(page, base + 3, c.count, 2);
        put_Lba_48(page, base + 5, c.lba);
        page[base + 11] = c.device;
        page[base + 12] = c.command;
        // Byte 13 of the structure is skipped and stays zero; the timestamp takes bytes 14 to 17.
        sim_Ata_Put_Le(page, base + 14, c.timestampMs, 4);
    }
    const size_t data = at + 90;
    page[data] = error.transportSpecific;
    page[data + 1] = error.error;
    sim_Ata_Put_Le(page, data + 2, error.count, 2);
    put_Lba_48(page, data + 4, error.lba);
    page[data + 10] = error.device;
    page[data + 11] = error.status;
    std::copy(error.extendedInfo.begin(), error.extendedInfo.begin() + std::min<size_t>(error.extendedInfo.size(), 19),
              page.begin() + static_cast<long>(at + 102));
    page[at + 121] = error.state;
    sim_Ata_Put_Le(page, at + 122, error.lifeHours, 2);
}
} // namespace

std::vector<std::vector<uint8_t>> sim_Ata_Error_Log_Pages(uint8_t log, const SimAtaErrorLogContent& content)
{
    const bool extended = log == EXTENDED_LOG;
    // The header and entries meet the error count exactly: 2 + 5 * 90 = 452 and 4 + 4 * 124 = 500.
    const unsigned perPage = extended ? 4 : 5;
    std::vector<std::vector<uint8_t>> pages(content.pages, std::vector<uint8_t>(512, 0));
    for (uint16_t p = 0; p < content.pages; ++p)
    {
        std::vector<uint8_t>& page = pages[p];
        // Log 03h repeats version, index and error count on each page. The other logs carry them
        // on page 0 alone, with the index cut to one byte.
        if (extended)
        {
            page[0] = content.version;
            sim_Ata_Put_Le(page, 2, content.index, 2);
            sim_Ata_Put_Le(page, 500, content.errorCount, 2);
        }
        else if (p == 0)
        {
            page[0] = content.version;
            page[1] = static_cast<uint8_t>(content.index);
            sim_Ata_Put_Le(page, 452, content.errorCount, 2);
        }
    }
    for (const auto& numbered : content.entries)
    {
        // Entry 7 gives n = 6: in log 02h that is page 1, slot 1, offset 92; in log 03h it is page
        // 1, slot 2, offset 252. Key 0 wraps to the largest unsigned value and is dropped by the
        // page check below, like any entry past the last page.
        const unsigned n = numbered.first - 1;
        if (n / perPage >= content.pages)
            continue;
        std::vector<uint8_t>& page = pages[n / perPage];
        if (extended)
            put_Ext_Entry(page, 4 + 124 * (n % perPage), numbered.second);
        else
            put_Short_Entry(page, 2 + 90 * (n % perPage), numbered.second);
    }
    for (uint16_t p = 0; p < content.pages; ++p)
    {
        // The checksum has to follow all other writes to the page. A page listed as bad then gets
        // its last byte raised by one, with 255 wrapping to 0, so the damage is confined to that
        // byte.
        sim_Ata_Checksum(pages[p]);
        if (content.badChecksumPages.count(p))
            pages[p][511] = static_cast<uint8_t>(pages[p][511] + 1);
    }
    return pages;
}

void sim_Size_Ata_Error_Log(SimAtaDriveConfig& config, uint8_t log, const SimAtaErrorLogContent& content)
{
    config.smartErrorLog = true;
    // Log 03h is listed in the general purpose log directory, the others in the SMART log
    // directory.
    if (log == EXTENDED_LOG)
        config.gplLogPages[log] = content.pages;
    else
        config.smartLogPages[log] = content.pages;
}

void sim_Install_Ata_Error_Log(SimAtaDevice& drive, uint8_t log, const SimAtaErrorLogContent& content)
{
    const std::vector<std::vector<uint8_t>> pages = sim_Ata_Error_Log_Pages(log, content);
    for (size_t p = 0; p < pages.size(); ++p)
        drive.set_Log_Page(log, static_cast<uint16_t>(p), pages[p]);
}
