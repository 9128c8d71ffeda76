// The volatile write cache and read look-ahead of ATA, SCSI and NVMe drives, the SCSI
// non-volatile cache and the SAS ready LED meaning.
#include "ata_cmds_power.h"
#include "ata_names.h"
#include "features/features_helpers.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "operations.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"

using namespace features;

namespace
{
// ATA identify words 82 (supported) and 85 (enabled).
constexpr uint16_t ID_WRITE_CACHE = 0x0020;
constexpr uint16_t ID_READ_LOOK_AHEAD = 0x0040;
constexpr uint8_t SF_ENABLE_WRITE_CACHE = 0x02;
constexpr uint8_t SF_DISABLE_WRITE_CACHE = 0x82;
constexpr uint8_t SF_ENABLE_READ_LOOK_AHEAD = 0xAA;
constexpr uint8_t SF_DISABLE_READ_LOOK_AHEAD = 0x55;

// MODE SENSE (10) with DBD: the page follows the 8-byte header.
constexpr uint32_t CACHING_BYTES = 28;
// Offsets count from the start of the buffer, header included: 10 is page byte 2 (8 + 2) and 20 is
// page byte 12 (8 + 12). The total of 28 bytes is likewise the 8-byte header plus a 20-byte
// caching page.
constexpr size_t WCE_BYTE = 10;
constexpr uint8_t WCE = 0x04;
constexpr size_t DRA_BYTE = 20;
// This bit is inverted: set means read-ahead is off. The functions that report or change read
// look-ahead therefore negate it.
constexpr uint8_t DRA = 0x20;
constexpr uint8_t NV_DIS = 0x01;
constexpr uint8_t MP_PROTOCOL_SPECIFIC_PORT = 0x19;
// 8 header bytes plus a 16-byte page, so the LED bit at byte 10 sits in page byte 2.
constexpr uint32_t PORT_BYTES = 24;
constexpr size_t READY_LED_BYTE = 10;
constexpr uint8_t READY_LED_MEANING = 0x10;

constexpr uint32_t EXTENDED_INQUIRY_BYTES = 64;
constexpr size_t NV_SUP_BYTE = 6;
constexpr uint8_t NV_SUP = 0x02;

// NVMe: identify controller VWC (byte 525) and feature 06h.

// One bit of a mode page read into a fresh buffer.
struct modeBit
{
    uint8_t page;
    // Whole transfer length, header included. It sizes the buffer and is the length given to both
    // MODE SENSE and MODE SELECT.
    uint32_t bytes;
    // Offset from the start of the buffer, not of the page. It must stay below `bytes`, because
    // the readers index with it unchecked.
    size_t byte;
    uint8_t mask;
};
// Each entry describes one bit completely, so read_Bit and write_Bit need no page-specific code.
// Three of them share the caching page, and two of those share byte 20 and differ only in the
// mask.
const modeBit WRITE_CACHE_BIT = {MP_CACHING, CACHING_BYTES, WCE_BYTE, WCE};
const modeBit DISABLE_READ_AHEAD_BIT = {MP_CACHING, CACHING_BYTES, DRA_BYTE, DRA};
const modeBit NV_DISABLED_BIT = {MP_CACHING, CACHING_BYTES, DRA_BYTE, NV_DIS};
const modeBit READY_LED_BIT = {MP_PROTOCOL_SPECIFIC_PORT, PORT_BYTES, READY_LED_BYTE, READY_LED_MEANING};

eReturnValues read_Page(tDevice* device, const modeBit& bit, uint8_t pageControl, const commandBuffer& data)
{
    // Zeroing first means that bytes the drive does not return read as 0 rather than as leftovers.
    // The buffer must already have passed its ok() check and hold bit.bytes bytes.
    data.zero();
    return scsi_Mode_Sense_10(device, bit.page, bit.bytes, 0, true, false, pageControl, data.get());
}

// The bit in the given values; nullopt-free: false when the read fails (ok tells which).
bool read_Bit(tDevice* device, const modeBit& bit, uint8_t pageControl, bool* ok = nullptr)
{
    // A fresh buffer per call: nothing is cached, so every query is a new MODE SENSE and sees the
    // drive's present values.
    const commandBuffer data(device, bit.bytes);
    if (!data.ok())
    {
        drev_perror("calloc failure!");
        if (ok != nullptr)
            *ok = false;
        return false;
    }
    // A false result is ambiguous: the bit may be clear or the read may have failed. Callers for
    // whom a clear bit is the positive answer must pass `ok` and test it, as the read look-ahead
    // queries do.
    const bool read = read_Page(device, bit, pageControl, data) == SUCCESS;
    if (ok != nullptr)
        *ok = read;
    return read && (data[bit.byte] & bit.mask) != 0;
}

// Reads the current values, sets or clears the bit and sends the page back.
eReturnValues write_Bit(tDevice* device, const modeBit& bit, bool set, eReturnValues readFailure)
{
    // Read-modify-write of a whole page, so a setting changed by someone else between the two
    // commands would be overwritten with the value read here.
    const commandBuffer data(device, bit.bytes);
    if (!data.ok())
    {
        drev_perror("calloc failure!");
        return MEMORY_FAILURE;
    }
    const eReturnValues read = read_Page(device, bit, SCSI_PAGE_CONTROL_CURRENT, data);
    // With UNKNOWN as `readFailure`, each read error is reported as UNKNOWN. With another value,
    // such as FAILURE, the code of the read itself is returned. Nothing has been sent to the drive
    // at this point.
    if (read != SUCCESS)
        return readFailure == UNKNOWN ? UNKNOWN : read;
    // Only the masked bit changes and its neighbours keep their current values. With WCE (0x04), a
    // byte of 0x10 becomes 0x14 when set, and 0x14 becomes 0x10 when cleared.
    if (set)
        data[bit.byte] = static_cast<uint8_t>(data[bit.byte] | bit.mask);
    else
        data[bit.byte] = static_cast<uint8_t>(data[bit.byte] & ~bit.mask);
    // The mode data length is reserved in MODE SELECT's header; the rest of the header is cleared.
    data[0] = 0;
    data[1] = static_cast<uint8_t>(bit.bytes - 2);
    for (size_t i = 2; i < MODE_HEADER_10_BYTES; ++i)
        data[i] = 0;
    return scsi_Mode_Select_10(device, static_cast<uint16_t>(bit.bytes), true, true, false, data.get(), bit.bytes);
}

bool nvme_Has_Volatile_Cache(const tDevice* device)
{
    // Bit 0 of VWC says a volatile cache is present. It is taken from the identify data already
    // held in the device record, so no command is sent.
    return (device->driveInfo.identifyData.nvmeControllerIdentify[NVME_IDC_VWC] & 0x01) != 0;
}
} // namespace

// ---- ATA ----

bool ata_Is_Write_Cache_Supported(tDevice* device)
{
    // Support and state use the same mask on different identify words, so a drive can support the
    // cache here while the enabled word has the bit clear.
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ID_WRITE_CACHE);
}
bool ata_Is_Write_Cache_Enabled(tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, ID_WRITE_CACHE);
}
eReturnValues ata_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable)
{
    // The subcommand itself carries the on or off choice, so the remaining register values are all
    // 0.
    return ata_Set_Features(device, writeCacheEnableDisable ? SF_ENABLE_WRITE_CACHE : SF_DISABLE_WRITE_CACHE, 0, 0, 0,
                            0);
}
bool ata_Is_Read_Look_Ahead_Supported(tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ID_READ_LOOK_AHEAD);
}
bool ata_Is_Read_Look_Ahead_Enabled(tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, ID_READ_LOOK_AHEAD);
}
eReturnValues ata_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable)
{
    return ata_Set_Features(device, readLookAheadEnableDisable ? SF_ENABLE_READ_LOOK_AHEAD : SF_DISABLE_READ_LOOK_AHEAD,
                            0, 0, 0, 0);
}

// ---- SCSI ----

bool scsi_Is_Write_Cache_Supported(tDevice* device)
{
    // The changeable values hold a 1 for each bit the host may alter. A drive that does not let
    // WCE be altered can still have the cache, so a WCE that is set by default counts as support
    // too. The second read is made only if the first gives false.
    return read_Bit(device, WRITE_CACHE_BIT, SCSI_PAGE_CONTROL_CHANGEABLE) ||
           read_Bit(device, WRITE_CACHE_BIT, SCSI_PAGE_CONTROL_DEFAULT);
}
bool scsi_Is_Write_Cache_Enabled(tDevice* device)
{
    return read_Bit(device, WRITE_CACHE_BIT, SCSI_PAGE_CONTROL_CURRENT);
}
eReturnValues scsi_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable)
{
    return write_Bit(device, WRITE_CACHE_BIT, writeCacheEnableDisable, FAILURE);
}
bool scsi_Is_Read_Look_Ahead_Supported(tDevice* device)
{
    // A changeable DRA bit proves the host can switch read-ahead, whatever its present state.
    if (read_Bit(device, DISABLE_READ_AHEAD_BIT, SCSI_PAGE_CONTROL_CHANGEABLE))
        return true;
    // Read-ahead on by default: DRA clear in the default values.
    bool ok = false;
    const bool disabled = read_Bit(device, DISABLE_READ_AHEAD_BIT, SCSI_PAGE_CONTROL_DEFAULT, &ok);
    // Without the `ok` test a failed read, which also yields false, would pass for "not disabled"
    // and report support.
    return ok && !disabled;
}
bool scsi_Is_Read_Look_Ahead_Enabled(tDevice* device)
{
    bool ok = false;
    const bool disabled = read_Bit(device, DISABLE_READ_AHEAD_BIT, SCSI_PAGE_CONTROL_CURRENT, &ok);
    // DRA clear means enabled, but only if the page was really read. A failed read therefore
    // reports not enabled.
    return ok && !disabled;
}
eReturnValues scsi_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable)
{
    // The request is negated because the bit disables: asking for read look-ahead on (true) clears
    // DRA, and asking for off sets it.
    return write_Bit(device, DISABLE_READ_AHEAD_BIT, !readLookAheadEnableDisable, FAILURE);
}
bool scsi_Is_NV_Cache_Supported(tDevice* device)
{
    const commandBuffer page(device, EXTENDED_INQUIRY_BYTES);
    // The order matters: the buffer is checked before the inquiry fills it, and the byte is looked
    // at only after the inquiry succeeded. A failure at either step reads as not supported.
    return page.ok() &&
           scsi_Inquiry(device, page.get(), EXTENDED_INQUIRY_BYTES, VPD_EXTENDED_INQUIRY_DATA, true, false) ==
               SUCCESS &&
           (page[NV_SUP_BYTE] & NV_SUP) != 0;
}
bool scsi_is_NV_DIS_Bit_Set(tDevice* device)
{
    return read_Bit(device, NV_DISABLED_BIT, SCSI_PAGE_CONTROL_CURRENT);
}
eReturnValues scsi_Set_NV_DIS(tDevice* device, bool nvDisBit)
{
    if (!is_Scsi(device))
        return NOT_SUPPORTED;
    return write_Bit(device, NV_DISABLED_BIT, !nvDisBit, FAILURE);
}

// ---- NVMe ----

bool nvme_Is_Write_Cache_Supported(tDevice* device)
{
    return nvme_Has_Volatile_Cache(device);
}
bool nvme_Is_Write_Cache_Enabled(tDevice* device)
{
    // The feature is queried only on controllers that have a volatile cache. Without one the
    // answer is false and no command goes out.
    if (!nvme_Has_Volatile_Cache(device))
        return false;
    nvmeGetFeaturesOptions options = {};
    options.featureIdentifier = NVME_FEATURE_VOLATILE_WRITE_CACHE;
    // Select 0 asks for the current value, not the default or saved one.
    options.featureSelect = 0;
    // Bit 0 of the feature value is the enable bit. A failed command also gives false.
    return nvme_Get_Features(device, &options) == SUCCESS && (options.featureValue & 0x01) != 0;
}
eReturnValues nvme_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable)
{
    if (!nvme_Has_Volatile_Cache(device))
        return NOT_SUPPORTED;
    nvmeSetFeaturesOptions options = {};
    options.featureIdentifier = NVME_FEATURE_VOLATILE_WRITE_CACHE;
    // The whole value is written as 1 or 0, so there is no need to read the feature first as the
    // SCSI path does with its mode page.
    options.featureValue = writeCacheEnableDisable ? 1 : 0;
    return nvme_Set_Features(device, &options);
}

// ---- Dispatchers ----

bool is_Write_Cache_Supported(tDevice* device)
{
    // The drive type picks exactly one path. A type that is none of the three ends up as false
    // here and as NOT_SUPPORTED in the setter.
    if (is_Ata(device))
        return ata_Is_Write_Cache_Supported(device);
    if (is_Scsi(device))
        return scsi_Is_Write_Cache_Supported(device);
    return is_Nvme(device) && nvme_Is_Write_Cache_Supported(device);
}
bool is_Write_Cache_Enabled(tDevice* device)
{
    if (is_Ata(device))
        return ata_Is_Write_Cache_Enabled(device);
    if (is_Scsi(device))
        return scsi_Is_Write_Cache_Enabled(device);
    return is_Nvme(device) && nvme_Is_Write_Cache_Enabled(device);
}
eReturnValues set_Write_Cache(tDevice* device, bool writeCacheEnableDisable)
{
    if (is_Ata(device))
        return ata_Set_Write_Cache(device, writeCacheEnableDisable);
    if (is_Scsi(device))
        return scsi_Set_Write_Cache(device, writeCacheEnableDisable);
    if (is_Nvme(device))
        return nvme_Set_Write_Cache(device, writeCacheEnableDisable);
    return NOT_SUPPORTED;
}
bool is_Read_Look_Ahead_Supported(tDevice* device)
{
    if (is_Ata(device))
        return ata_Is_Read_Look_Ahead_Supported(device);
    // NVMe has no branch in the read look-ahead functions, so such drives report false and the
    // setter returns NOT_SUPPORTED.
    return is_Scsi(device) && scsi_Is_Read_Look_Ahead_Supported(device);
}
bool is_Read_Look_Ahead_Enabled(tDevice* device)
{
    if (is_Ata(device))
        return ata_Is_Read_Look_Ahead_Enabled(device);
    return is_Scsi(device) && scsi_Is_Read_Look_Ahead_Enabled(device);
}
eReturnValues set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable)
{
    if (is_Ata(device))
        return ata_Set_Read_Look_Ahead(device, readLookAheadEnableDisable);
    if (is_Scsi(device))
        return scsi_Set_Read_Look_Ahead(device, readLookAheadEnableDisable);
    return NOT_SUPPORTED;
}
bool is_NV_Cache_Supported(tDevice* device)
{
    return is_Scsi(device) && scsi_Is_NV_Cache_Supported(device);
}
bool is_NV_Cache_Enabled(tDevice* device)
{
    return is_Scsi(device) && !scsi_is_NV_DIS_Bit_Set(device);
}

eReturnValues get_Ready_LED_State(tDevice* device, bool* readyLEDOnOff)
{
    // The type is tested before the pointer, so a drive of another type gives NOT_SUPPORTED even
    // when the pointer is null.
    if (!is_Scsi(device))
        return NOT_SUPPORTED;
    if (readyLEDOnOff == nullptr)
        return BAD_PARAMETER;
    bool ok = false;
    const bool on = read_Bit(device, READY_LED_BIT, SCSI_PAGE_CONTROL_CURRENT, &ok);
    // A clear bit and a failed read both come back as false, and only `ok` separates them. On
    // failure the caller's variable is left untouched.
    if (!ok)
        return FAILURE;
    *readyLEDOnOff = on;
    return SUCCESS;
}

eReturnValues change_Ready_LED(tDevice* device, bool readyLEDDefault, bool readyLEDOnOff)
{
    if (!is_Scsi(device))
        return NOT_SUPPORTED;
    if (readyLEDDefault && read_Bit(device, READY_LED_BIT, SCSI_PAGE_CONTROL_DEFAULT))
        readyLEDOnOff = true;
    return write_Bit(device, READY_LED_BIT, readyLEDOnOff, UNKNOWN);
}
