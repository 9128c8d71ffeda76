// What an ATA drive with general-purpose logging tells about itself in its logs: the log
// directory, the IDENTIFY DEVICE data log (30h) and the device statistics log (04h).
#include <cstring>

#include "ata_identify.h"
#include "ata_wrappers.h"
#include "memory_safety.h"

namespace
{
// Reads the drive's logs and turns what they list or contain into capability flags and the zone
// type. The log directory comes first and decides which of the two larger logs are visited; in
// each of those, page 0 lists the pages that may be read next. Every read goes through one reader
// and one 512-byte buffer, so whatever is needed from a page must be taken out before the next
// read. Failures are silent: the flags concerned just keep their values.
constexpr uint8_t LOG_DIRECTORY = 0x00;
constexpr uint8_t LOG_DEVICE_STATISTICS = 0x04;
constexpr uint8_t LOG_CURRENT_INTERNAL_STATUS = 0x24;
constexpr uint8_t LOG_SAVED_INTERNAL_STATUS = 0x25;
constexpr uint8_t LOG_IDENTIFY_DEVICE_DATA = 0x30;
constexpr uint8_t LOG_HOST_SPECIFIC_90H = 0x90;

constexpr uint8_t ID_PAGE_COPY_OF_IDENTIFY = 0x01;
constexpr uint8_t ID_PAGE_SUPPORTED_CAPABILITIES = 0x03;
constexpr uint8_t ID_PAGE_ZONED_DEVICE_INFORMATION = 0x09;

constexpr uint8_t STATS_PAGE_GENERAL = 0x01;
constexpr uint8_t STATS_PAGE_ROTATING_MEDIA = 0x03;
constexpr uint8_t STATS_PAGE_GENERAL_ERRORS = 0x04;
constexpr uint8_t STATS_PAGE_TEMPERATURE = 0x05;
constexpr uint8_t STATS_PAGE_SOLID_STATE = 0x07;

constexpr uint32_t LOG_PAGE_SIZE = 512;
// In the identify log this top bit marks a qword as holding usable data; in the statistics log it
// marks a statistic as supported.
constexpr uint64_t QWORD_VALID = 1ULL << 63;

// Log data is little-endian, so the loop begins with the highest byte: 01 00 03 00 00 00 00 80
// becomes 0x8000000000030001. Counting from 8 down to 1 keeps the unsigned index from wrapping
// below zero.
uint64_t qword_At(const uint8_t* page, size_t offset)
{
    uint64_t value = 0;
    for (size_t i = 8; i > 0; --i)
    {
        value = (value << 8) | page[offset + i - 1];
    }
    return value;
}

// Header qword of a page of logs 04h and 30h: bits 15:0 revision, bits 23:16 page number.
bool header_Names_Page(const uint8_t* page, uint8_t pageNumber, bool needValidBit)
{
    const uint64_t header = qword_At(page, 0);
    if (needValidBit && (header & QWORD_VALID) == 0)
    {
        return false;
    }
    // 0x8000000000030001 names page 3 with revision 1. A zeroed page fails on the revision, even
    // when page 0 is asked for.
    return ((header >> 16) & 0xFF) == pageNumber && (header & 0xFFFF) != 0;
}

// Page 0 of logs 04h and 30h: byte 8 counts the entries that follow at byte 9.
bool page_Listed(const uint8_t* listPage, uint8_t pageNumber)
{
    // The count is a single byte, so the last offset looked at is 263 at most. A zeroed page lists
    // nothing.
    const size_t entries = listPage[8];
    for (size_t offset = 9; offset < 9 + entries && offset < LOG_PAGE_SIZE; ++offset)
    {
        if (listPage[offset] == pageNumber)
        {
            return true;
        }
    }
    return false;
}

// Ties the device to one buffer that it does not own. Each read replaces the contents behind the
// pointer from data(), so a pointer obtained earlier shows the new page.
class LogReader
{
  public:
    LogReader(tDevice* device, uint8_t* buffer) : device_(device), buffer_(buffer) {}
    // One 512-byte page into the cleared buffer.
    bool read(uint8_t logAddress, uint16_t page)
    {
        // Bytes that a transfer does not fill then read as zero instead of showing the preceding
        // page.
        memset(buffer_, 0, LOG_PAGE_SIZE);
        return send_ATA_Read_Log_Ext_Cmd(device_, logAddress, page, buffer_, LOG_PAGE_SIZE, 0) == SUCCESS;
    }
    const uint8_t* data() const { return buffer_; }

  private:
    tDevice* device_;
    uint8_t* buffer_;
};

// Fills in a type only where none is known, so one already taken from word 69 stays.
void mark_Host_Managed(tDriveInfo& info)
{
    if (info.zonedType == ZONED_TYPE_NOT_ZONED)
    {
        info.zonedType = ZONED_TYPE_HOST_MANAGED;
    }
}

void read_Identify_Device_Data_Log(LogReader& reader, tDriveInfo& info)
{
    if (!reader.read(LOG_IDENTIFY_DEVICE_DATA, 0))
    {
        return;
    }
    const uint8_t* page = reader.data();
    const uint16_t revision = static_cast<uint16_t>(page[0] | (page[1] << 8));
    if (page[2] != 0 || revision == 0)
    {
        return;
    }
    // All three answers are taken now because the next read overwrites the list page.
    const bool copyListed = page_Listed(page, ID_PAGE_COPY_OF_IDENTIFY);
    const bool capabilitiesListed = page_Listed(page, ID_PAGE_SUPPORTED_CAPABILITIES);
    const bool zonedListed = page_Listed(page, ID_PAGE_ZONED_DEVICE_INFORMATION);
    tAtaLogFlags& flags = info.ataLogFlags;
    tAtaCapabilityFlags& caps = info.ataCapabilityFlags;

    // Being readable is the whole test; the contents of the copy are not looked at.
    if (copyListed && reader.read(LOG_IDENTIFY_DEVICE_DATA, ID_PAGE_COPY_OF_IDENTIFY))
    {
        flags.identifyLogCopyReadable = true;
    }
    if (capabilitiesListed && reader.read(LOG_IDENTIFY_DEVICE_DATA, ID_PAGE_SUPPORTED_CAPABILITIES) &&
        header_Names_Page(reader.data(), ID_PAGE_SUPPORTED_CAPABILITIES, true))
    {
        // The header vouches for the page only; each qword has its own top bit, and without it the
        // other bits mean nothing.
        const uint64_t capabilities = qword_At(reader.data(), 8);
        if ((capabilities & QWORD_VALID) != 0)
        {
            caps.definitiveEndingPatternSupported |= (capabilities & (1ULL << 51)) != 0;
            flags.dsmXlSupported |= (capabilities & (1ULL << 50)) != 0;
            flags.zerosExtSupported |= (capabilities & (1ULL << 48)) != 0;
        }
        const uint64_t microcode = qword_At(reader.data(), 16);
        if ((microcode & QWORD_VALID) != 0 && (microcode & (1ULL << 34)) != 0)
        {
            flags.deferredMicrocodeSupported = true;
        }
        // One of the low five bits is enough to treat a drive with no known zone type as host
        // managed.
        const uint64_t zoned = qword_At(reader.data(), 112);
        if ((zoned & QWORD_VALID) != 0 && (zoned & 0x1F) != 0)
        {
            mark_Host_Managed(info);
        }
    }
    // The fields of this page are not evaluated: a valid header naming it is sufficient.
    if (zonedListed && reader.read(LOG_IDENTIFY_DEVICE_DATA, ID_PAGE_ZONED_DEVICE_INFORMATION) &&
        header_Names_Page(reader.data(), ID_PAGE_ZONED_DEVICE_INFORMATION, true))
    {
        mark_Host_Managed(info);
    }
}

void read_Device_Statistics_Log(LogReader& reader, tAtaLogFlags& flags)
{
    if (!reader.read(LOG_DEVICE_STATISTICS, 0))
    {
        return;
    }
    const uint8_t* page = reader.data();
    // These flags come straight from the list, without reading the pages themselves, and have to
    // be set before the general page replaces it in the buffer.
    flags.deviceStatisticsGeneralPage |= page_Listed(page, STATS_PAGE_GENERAL);
    flags.deviceStatisticsRotatingMediaPage |= page_Listed(page, STATS_PAGE_ROTATING_MEDIA);
    flags.deviceStatisticsGeneralErrorsPage |= page_Listed(page, STATS_PAGE_GENERAL_ERRORS);
    flags.deviceStatisticsTemperaturePage |= page_Listed(page, STATS_PAGE_TEMPERATURE);
    flags.deviceStatisticsSolidStatePage |= page_Listed(page, STATS_PAGE_SOLID_STATE);
    if (!page_Listed(page, STATS_PAGE_GENERAL) || !reader.read(LOG_DEVICE_STATISTICS, STATS_PAGE_GENERAL))
    {
        return;
    }
    // The valid bit is not demanded here, unlike in the identify log; page number and revision
    // decide.
    if (header_Names_Page(reader.data(), STATS_PAGE_GENERAL, false))
    {
        // bit 63 of the date-and-time statistic: the drive keeps a timestamp
        flags.timestampSupported = (qword_At(reader.data(), 56) & QWORD_VALID) != 0;
    }
}
} // namespace

// Expects identification to be done, as mark_Host_Managed builds on the zone type found there.
// Without a device or a buffer it returns and changes nothing.
void fill_ATA_Log_Flags(tDevice* device)
{
    if (device == nullptr)
    {
        return;
    }
    // The buffer is handed to the operating system for the transfer, so it follows the alignment
    // recorded for this device.
    uint8_t* buffer = static_cast<uint8_t*>(safe_calloc_aligned(LOG_PAGE_SIZE, 1, device->osInfo.minimumAlignment));
    if (buffer == nullptr)
    {
        return;
    }
    LogReader reader(device, buffer);
    if (reader.read(LOG_DIRECTORY, 0))
    {
        const uint8_t* directory = reader.data();
        // The directory holds two bytes per log address, the number of pages in that log, and zero
        // means the log is absent. Log 30h is at bytes 96 and 97, log 90h at 288 and 289.
        const auto listed = [directory](uint8_t logAddress) {
            return (directory[2 * logAddress] | directory[2 * logAddress + 1]) != 0;
        };
        tAtaLogFlags& flags = device->driveInfo.ataLogFlags;
        flags.currentInternalStatusLogSupported |= listed(LOG_CURRENT_INTERNAL_STATUS);
        flags.savedInternalStatusLogSupported |= listed(LOG_SAVED_INTERNAL_STATUS);
        flags.hostLog90hSupported |= listed(LOG_HOST_SPECIFIC_90H);
        // Both answers are stored before either log is read: the lambda looks into the shared
        // buffer, which then no longer holds the directory.
        const bool identifyLogListed = listed(LOG_IDENTIFY_DEVICE_DATA);
        const bool statisticsListed = listed(LOG_DEVICE_STATISTICS);
        if (identifyLogListed)
        {
            read_Identify_Device_Data_Log(reader, device->driveInfo);
        }
        if (statisticsListed)
        {
            read_Device_Statistics_Log(reader, flags);
        }
    }
    // Reached after a failed directory read too, so the buffer is released on every path that
    // obtained it.
    safe_Free_aligned(&buffer);
}
