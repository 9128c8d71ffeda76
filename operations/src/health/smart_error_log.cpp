// The ATA SMART error logs 01h, 02h and 03h: each a ring of error entries that the drive's index
// points into, walked from the newest entry backwards at most once round.
#include <cstring>
#include <functional>

#include "ata_cmds_log.h"
#include "ata_wrappers.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "logs.h"
#include "memory_safety.h"
#include "smart.h"
#include "smart_error_log.h"

using namespace health;

namespace
{
// Logs 01h and 02h: sector 0 carries the header, every sector five 90-byte entries.
constexpr size_t SMART_ERROR_LOG_VERSION = 0;
// One byte, counted from 1 over all sectors; 0 means that the log has no entries.
constexpr size_t SMART_ERROR_LOG_INDEX = 1;
constexpr size_t SMART_ERROR_LOG_FIRST_ENTRY = 2;
constexpr size_t SMART_ERROR_ENTRY_BYTES = 90;
constexpr uint32_t SMART_ERROR_ENTRIES_PER_SECTOR = 5;
// The error count follows the five entries: 2 + 5 × 90 = 452.
constexpr size_t SMART_ERROR_LOG_COUNT = 452;
constexpr size_t SMART_ERROR_COMMAND_BYTES = 12;
constexpr size_t SMART_ERROR_COMMAND_REGISTERS = 8;
constexpr size_t SMART_ERROR_COMMAND_TIMESTAMP = 8;
// The error data starts behind five command structures: 5 × 12 = 60.
constexpr size_t SMART_ERROR_DATA = 60;
constexpr size_t SMART_ERROR_DATA_REGISTERS = 8;
constexpr size_t SMART_ERROR_EXTENDED_INFO = 68;
// The extended information takes the 19 bytes from 68 to 86; the state and the 2-byte timestamp
// then complete the 90 bytes.
constexpr size_t SMART_ERROR_STATE = 87;
constexpr size_t SMART_ERROR_LIFE_TIMESTAMP = 88;

// Log 03h: every page has the header and four 124-byte entries.
constexpr size_t EXT_ERROR_LOG_VERSION = 0;
// Two bytes wide here, unlike the one-byte index of logs 01h and 02h.
constexpr size_t EXT_ERROR_LOG_INDEX = 2;
constexpr size_t EXT_ERROR_LOG_FIRST_ENTRY = 4;
constexpr size_t EXT_ERROR_ENTRY_BYTES = 124;
constexpr uint32_t EXT_ERROR_ENTRIES_PER_PAGE = 4;
// Same arithmetic as above: 4 + 4 × 124 = 500.
constexpr size_t EXT_ERROR_LOG_COUNT = 500;
constexpr size_t EXT_ERROR_COMMAND_BYTES = 18;
constexpr size_t EXT_ERROR_COMMAND_REGISTERS = 14;
constexpr size_t EXT_ERROR_COMMAND_TIMESTAMP = 14;
// Five command structures of 18 bytes come first: 5 × 18 = 90.
constexpr size_t EXT_ERROR_DATA = 90;
constexpr size_t EXT_ERROR_DATA_REGISTERS = 12;
constexpr size_t EXT_ERROR_EXTENDED_INFO = 102;
constexpr size_t EXT_ERROR_STATE = 121;
constexpr size_t EXT_ERROR_LIFE_TIMESTAMP = 122;

// The register bytes are copied as one block: they lie in log order at the start of each record.
static_assert(offsetof(ataErrorCommand, command) == SMART_ERROR_COMMAND_REGISTERS - 1, "registers in log order");
// The last of the 14 copied bytes has to land on this member, at offset 13. A field inserted
// before it stops the build instead of shifting the registers.
static_assert(offsetof(ataErrorCommandExt, reserved) == EXT_ERROR_COMMAND_REGISTERS - 1, "registers in log order");
static_assert(offsetof(ataErrorData, status) == SMART_ERROR_DATA_REGISTERS - 1, "registers in log order");
static_assert(offsetof(ataErrorDataExt, status) == EXT_ERROR_DATA_REGISTERS - 1, "registers in log order");

uint32_t le32(const uint8_t* bytes)
{
    // The upper half is widened before the shift, because a 16-bit value would be promoted to int
    // and could overflow its sign bit.
    return static_cast<uint32_t>(le16(bytes)) | static_cast<uint32_t>(le16(bytes + 2)) << 16;
}

// A log with a bad checksum is still decoded; the readers note the mismatch in checksumsValid
// instead of dropping the entries.
bool read_Usable(eReturnValues read)
{
    return read == SUCCESS || read == WARN_INVALID_CHECKSUM;
}

// Where the parts of one entry lie: 90-byte entries of logs 01h and 02h, 124-byte ones of 03h.
struct entryLayout
{
    // Structure j starts at commandBytes × j. The registers are a length copied from its start,
    // and the timestamp is an offset within it.
    size_t commandBytes;
    size_t commandRegisters;
    size_t commandTimestamp;
    // This offset and those of the extended information, state and life timestamp count from the
    // start of the entry; dataRegisters is a length.
    size_t data;
    size_t dataRegisters;
    size_t extendedInfo;
    size_t state;
    size_t lifeTimestamp;
};
// Initialised by position, so the values must stay in the order of the members.
constexpr entryLayout SMART_ENTRY = {
    SMART_ERROR_COMMAND_BYTES, SMART_ERROR_COMMAND_REGISTERS, SMART_ERROR_COMMAND_TIMESTAMP,
    SMART_ERROR_DATA,          SMART_ERROR_DATA_REGISTERS,    SMART_ERROR_EXTENDED_INFO,
    SMART_ERROR_STATE,         SMART_ERROR_LIFE_TIMESTAMP};
constexpr entryLayout EXT_ENTRY = {EXT_ERROR_COMMAND_BYTES, EXT_ERROR_COMMAND_REGISTERS, EXT_ERROR_COMMAND_TIMESTAMP,
                                   EXT_ERROR_DATA,          EXT_ERROR_DATA_REGISTERS,    EXT_ERROR_EXTENDED_INFO,
                                   EXT_ERROR_STATE,         EXT_ERROR_LIFE_TIMESTAMP};

// Commands whose structure is all zero stay as the caller zeroed them.
template <typename Command, typename Data>
void copy_Entry(ataErrorLogEntry& entry, const uint8_t* bytes, const entryLayout& layout,
                Command ataErrorCommandSlot::*command, Data ataErrorDataSlot::*data)
{
    // Each structure keeps its position. If the first two are empty, the commands sit in slots 2
    // to 4 and numberOfCommands is 3, so the number is not an index bound.
    for (size_t j = 0; j < ATA_ERROR_COMMANDS_PER_ENTRY; ++j)
    {
        const uint8_t* structure = bytes + layout.commandBytes * j;
        if (is_Empty(structure, layout.commandBytes))
            continue;
        // The member pointer chooses the 28-bit or the extended form of the slot, which lets both
        // log formats share this code.
        Command& slot = entry.commands[j].*command;
        std::memcpy(&slot, structure, layout.commandRegisters);
        // Assembled from bytes rather than copied with the registers, so neither host byte order
        // nor structure padding matters.
        slot.timestamp = le32(structure + layout.commandTimestamp);
        ++entry.numberOfCommands;
    }
    Data& error = entry.error.*data;
    std::memcpy(&error, bytes + layout.data, layout.dataRegisters);
    std::memcpy(error.extendedErrorInfo, bytes + layout.extendedInfo, ATA_ERROR_EXTENDED_INFO_BYTES);
    error.state = bytes[layout.state];
    error.lifeTimestamp = le16(bytes + layout.lifeTimestamp);
}

void copy_Entry(ataErrorLogEntry& entry, const uint8_t* bytes)
{
    copy_Entry(entry, bytes, SMART_ENTRY, &ataErrorCommandSlot::command, &ataErrorDataSlot::data);
}

void copy_Ext_Entry(ataErrorLogEntry& entry, const uint8_t* bytes)
{
    // Tells the reader of the entry which form of the commands and error data was filled.
    entry.extended = true;
    copy_Entry(entry, bytes, EXT_ENTRY, &ataErrorCommandSlot::extended, &ataErrorDataSlot::extended);
}

// The geometry of one log. Two pages of four entries, for example, make a ring of eight slots.
struct ringShape
{
    uint32_t pages;
    uint32_t entriesPerPage;
    size_t firstEntry;
    size_t entryBytes;
    uint32_t limit; // entries the record takes
};

// Walks the ring from entry `index` (1-based over the whole log) to the older ones, wrapping from
// the first entry to the last, each slot once. `pageAt` gives a page's bytes (null: the page could
// not be read) whenever the walk enters it; `take` copies one non-empty entry. An index outside the
// log yields nothing.
void walk_Ring(uint32_t index, const ringShape& shape, uint16_t errorCount, uint8_t& taken,
               const std::function<const uint8_t*(uint32_t)>& pageAt, const std::function<void(const uint8_t*)>& take)
{
    const uint32_t slots = shape.pages * shape.entriesPerPage;
    // This also covers a log of no pages: slots is then 0 and every index is refused.
    if (index == 0 || index > slots)
        return;
    uint32_t n = index;
    const uint8_t* page = nullptr;
    for (uint32_t visited = 0; visited < slots; ++visited)
    {
        // Stops when the record is full or holds as many entries as the drive has counted. `taken`
        // refers to the caller's own counter, which `take` advances, so it has to be 0 at the
        // start.
        if (taken >= shape.limit || taken == errorCount || taken == slots)
            break;
        // With four entries per page, index 6 is slot 1 of page 1. The walk goes on to slot 0,
        // then to index 4, which is slot 3 of page 0.
        const uint32_t slot = (n - 1) % shape.entriesPerPage;
        // Walking backwards enters a page at its last slot; only the first page can be entered in
        // the middle. That page is requested again if the walk wraps round to its newer slots.
        if (visited == 0 || slot == shape.entriesPerPage - 1)
            page = pageAt((n - 1) / shape.entriesPerPage);
        // An unreadable page costs only its own entries; the walk passes over its slots to the
        // older pages.
        if (page != nullptr)
        {
            const uint8_t* entry = page + shape.firstEntry + slot * shape.entryBytes;
            // Empty slots do not advance the counter, so they use up neither the limit nor the
            // error count.
            if (!is_Empty(entry, shape.entryBytes))
                take(entry);
        }
        n = n > 1 ? n - 1 : slots;
    }
}

eReturnValues check_Error_Logging(tDevice* device, const void* record)
{
    // The device is tested before its drive type is read, and a null device is told apart from a
    // drive of another type.
    if (device == nullptr || device->driveInfo.driveType != ATA_DRIVE)
        return device == nullptr ? BAD_PARAMETER : NOT_SUPPORTED;
    if (record == nullptr)
        return BAD_PARAMETER;
    if (!is_SMART_Enabled(device) || !is_SMART_Error_Logging_Supported(device))
        return NOT_SUPPORTED;
    return SUCCESS;
}

// Holds one page at a time in a single buffer. A failure on the first read fails the call, but
// later unreadable pages only leave entries out and the result is still SUCCESS.
eReturnValues read_Extended_Log(tDevice* device, ataComprehensiveErrorLog* log, uint32_t bytes)
{
    commandBuffer page(device, ATA_LOG_PAGE_BYTES);
    if (!page.ok())
        return MEMORY_FAILURE;
    const eReturnValues first =
        send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR, 0, page.get(), ATA_LOG_PAGE_BYTES, 0);
    if (!read_Usable(first))
        return FAILURE;
    log->version = page[EXT_ERROR_LOG_VERSION];
    log->checksumsValid = first == SUCCESS;
    log->extLog = true;
    log->deviceErrorCount = le16(&page[EXT_ERROR_LOG_COUNT]);
    // Taken out of page 0 before the walk, which overwrites the buffer with the pages it enters.
    const uint32_t index = le16(&page[EXT_ERROR_LOG_INDEX]);
    // The log size gives the ring size: 2048 bytes are 4 pages of 512 and so 16 slots.
    const ringShape shape = {bytes / ATA_LOG_PAGE_BYTES, EXT_ERROR_ENTRIES_PER_PAGE, EXT_ERROR_LOG_FIRST_ENTRY,
                             EXT_ERROR_ENTRY_BYTES, ATA_COMPREHENSIVE_ERROR_LOG_ENTRIES};
    walk_Ring(
        index, shape, log->deviceErrorCount, log->numberOfEntries,
        [&](uint32_t number) -> const uint8_t* {
            // Without this, bytes of the previous page could remain after a read that did not fill
            // the buffer.
            page.zero();
            const eReturnValues read =
                send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR, static_cast<uint16_t>(number),
                                          page.get(), ATA_LOG_PAGE_BYTES, 0);
            // One bad page marks the whole log, and a later good page does not set the flag back.
            if (read == WARN_INVALID_CHECKSUM)
                log->checksumsValid = false;
            return read_Usable(read) ? page.get() : nullptr;
        },
        [&](const uint8_t* entry) { copy_Ext_Entry(log->entries[log->numberOfEntries++], entry); });
    return SUCCESS;
}

// Reads sector 0 for the header first, and the whole log only when the index says there are
// entries. The walk then needs no further commands.
eReturnValues read_SMART_Log(tDevice* device, ataComprehensiveErrorLog* log)
{
    uint32_t bytes = 0;
    if (get_ATA_Log_Size(device, ATA_LOG_COMPREHENSIVE_SMART_ERROR, &bytes, false, true) != SUCCESS || bytes == 0)
        return NOT_SUPPORTED;
    commandBuffer buffer(device, ATA_LOG_PAGE_BYTES);
    if (!buffer.ok())
        return MEMORY_FAILURE;
    const eReturnValues first =
        ata_SMART_Read_Log(device, ATA_LOG_COMPREHENSIVE_SMART_ERROR, buffer.get(), ATA_LOG_PAGE_BYTES);
    if (!read_Usable(first))
        return FAILURE;
    log->version = buffer[SMART_ERROR_LOG_VERSION];
    log->checksumsValid = first == SUCCESS;
    log->deviceErrorCount = le16(&buffer[SMART_ERROR_LOG_COUNT]);
    const uint32_t index = buffer[SMART_ERROR_LOG_INDEX];
    // An empty log is a success: version and error count are already filled and numberOfEntries is
    // left alone.
    if (index == 0)
        return SUCCESS;
    // The buffer held one sector so far and must grow to the full log before the second read,
    // which starts again at sector 0.
    if (!buffer.resize(bytes))
        return MEMORY_FAILURE;
    if (!read_Usable(ata_SMART_Read_Log(device, ATA_LOG_COMPREHENSIVE_SMART_ERROR, buffer.get(), bytes)))
        return FAILURE;
    const ringShape shape = {bytes / ATA_LOG_PAGE_BYTES, SMART_ERROR_ENTRIES_PER_SECTOR, SMART_ERROR_LOG_FIRST_ENTRY,
                             SMART_ERROR_ENTRY_BYTES, ATA_SMART_COMPREHENSIVE_ERROR_LOG_ENTRIES};
    walk_Ring(
        index, shape, log->deviceErrorCount, log->numberOfEntries,
        [&](uint32_t sector) -> const uint8_t* {
            // Sector numbers come from an index already checked against the log size, so the
            // offset stays inside the buffer.
            return buffer.get() + static_cast<size_t>(sector) * ATA_LOG_PAGE_BYTES;
        },
        [&](const uint8_t* entry) { copy_Entry(log->entries[log->numberOfEntries++], entry); });
    return SUCCESS;
}
} // namespace

eReturnValues get_ATA_Summary_SMART_Error_Log(tDevice* device, ataSummaryErrorLog* smartErrorLog)
{
    // The record should come in zeroed, since numberOfEntries is the position of the first entry
    // written and empty commands are skipped.
    const eReturnValues checked = check_Error_Logging(device, smartErrorLog);
    if (checked != SUCCESS)
        return checked;
    uint32_t bytes = 0;
    if (get_ATA_Log_Size(device, ATA_LOG_SUMMARY_SMART_ERROR, &bytes, false, true) != SUCCESS || bytes == 0)
        return NOT_SUPPORTED;
    commandBuffer sector(device, ATA_LOG_PAGE_BYTES);
    if (!sector.ok())
        return MEMORY_FAILURE;
    const eReturnValues read =
        ata_SMART_Read_Log(device, ATA_LOG_SUMMARY_SMART_ERROR, sector.get(), ATA_LOG_PAGE_BYTES);
    if (!read_Usable(read))
        return FAILURE;
    smartErrorLog->version = sector[SMART_ERROR_LOG_VERSION];
    smartErrorLog->checksumsValid = read == SUCCESS;
    smartErrorLog->deviceErrorCount = le16(&sector[SMART_ERROR_LOG_COUNT]);
    // The summary log is a ring of a single sector with five slots, so the page callback can
    // ignore its number.
    const ringShape shape = {1, SMART_ERROR_ENTRIES_PER_SECTOR, SMART_ERROR_LOG_FIRST_ENTRY, SMART_ERROR_ENTRY_BYTES,
                             ATA_SUMMARY_ERROR_LOG_ENTRIES};
    walk_Ring(
        sector[SMART_ERROR_LOG_INDEX], shape, smartErrorLog->deviceErrorCount, smartErrorLog->numberOfEntries,
        [&](uint32_t) -> const uint8_t* { return sector.get(); },
        [&](const uint8_t* entry) { copy_Entry(smartErrorLog->entries[smartErrorLog->numberOfEntries++], entry); });
    return SUCCESS;
}

eReturnValues get_ATA_Comprehensive_SMART_Error_Log(tDevice* device, ataComprehensiveErrorLog* smartErrorLog,
                                                    bool smartLogOnly)
{
    const eReturnValues checked = check_Error_Logging(device, smartErrorLog);
    if (checked != SUCCESS)
        return checked;
    uint32_t bytes = 0;
    // The extended log is preferred when general purpose logging is supported, the caller allows
    // it and the log has a size. Once it is chosen, a failed read is returned as it is; there is
    // no second attempt through the SMART log.
    if (device->driveInfo.ataCapabilityFlags.gplSupported && !smartLogOnly &&
        get_ATA_Log_Size(device, ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR, &bytes, true, false) == SUCCESS && bytes > 0)
    {
        return read_Extended_Log(device, smartErrorLog, bytes);
    }
    return read_SMART_Log(device, smartErrorLog);
}
