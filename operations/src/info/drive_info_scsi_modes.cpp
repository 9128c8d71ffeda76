// The mode pages of the SCSI drive information: write protection, caches, rotation rate, long
// self-test time, SAS link rates and the optional behaviour the pages switch on or off.
#include <cstdio>

#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "logs.h"
#include "scsi_names.h"

using scsi_info::add_Feature;
using scsi_info::be;

namespace
{
// Reads mode pages and turns their bits into record fields and feature names. The entry point
// works out from version, device type, interface and hacks which pages to ask for, and visit_Page
// sends each to its own handling. A small reader class does the fetching: it finds the page behind
// header and block descriptors, guards every access and notes write protection on the way.
// Features that can be switched are read twice, as default and as current values. Values an
// earlier step has found, such as the rotation rate or self-test time, are kept.
constexpr uint8_t MP_RIGID_DISK_GEOMETRY = 0x04;
constexpr uint8_t SP_COMMAND_DURATION_LIMIT_A = 0x03;
constexpr uint8_t SP_IO_ADVICE_HINTS = 0x05;
constexpr uint8_t SP_COMMAND_DURATION_LIMIT_T2A = 0x07;
constexpr uint8_t SP_PATA_CONTROL = 0xF1;
constexpr uint8_t SP_ATA_FEATURE_CONTROL = 0xF2;
constexpr uint8_t MP_PROTOCOL_SPECIFIC_PORT = 0x19;
constexpr uint8_t SP_PHY_CONTROL_AND_DISCOVER = 0x01;
constexpr uint8_t SP_ATA_POWER_CONDITION = 0xF1;
constexpr uint8_t SP_BACKGROUND_CONTROL = 0x01;

// One mode page read: the page behind the header and block descriptors, inside the bytes read.
class modePage
{
  public:
    // parseHeader false: only whether the drive answers counts, not its header.
    modePage(tDevice* device, sasSataDeviceInformation* info, uint8_t pageControl, uint8_t page, uint8_t subpage,
             uint32_t bytes, bool parseHeader = true)
        : buffer_(device, bytes)
    {
        // Every early return leaves read_ false, so callers must ask read() before they use the
        // bytes; without it, offset 0 would show the header instead of the page.
        if (!buffer_.ok())
            return;
        bool sixByte = false;
        if (get_SCSI_Mode_Page(device, pageControl, page, subpage, nullptr, nullptr, true, buffer_.get(), bytes,
                               nullptr, &sixByte) != SUCCESS)
            return;
        // Here offset_ stays 0 because the header is not looked at. Such an object is good for
        // read() and not for reading fields.
        if (!parseHeader)
        {
            read_ = true;
            return;
        }
        // The two forms of the command differ in header size and in where the write-protect bit
        // and the descriptor length sit, so the form used must be known first.
        const size_t header = sixByte ? MODE_HEADER_6_BYTES : MODE_HEADER_10_BYTES;
        const bool writeProtected = sixByte ? (buffer_[2] & 0x80) != 0 : (buffer_[3] & 0x80) != 0;
        const size_t descriptors = sixByte ? buffer_[3] : be(buffer_.get() + 6, 2);
        // With the 8-byte header of the 10-byte form and one 8-byte block descriptor, the page
        // starts at byte 16.
        offset_ = header + descriptors;
        // The descriptor length comes from the drive. If it points past the buffer there is no
        // page to read, and the write-protect bit is ignored too.
        if (offset_ >= bytes)
            return;
        read_ = true;
        // The bit is not taken from a request for default values. It is only ever set here, so one
        // page that reports it is enough and later pages do not clear it.
        if (writeProtected && pageControl != SCSI_PAGE_CONTROL_DEFAULT)
            info->writeProtected = true;
    }
    bool read() const { return read_; }
    // Byte `at` of the page, 0 beyond what the buffer holds.
    uint8_t operator[](size_t at) const { return offset_ + at < buffer_.size() ? buffer_[offset_ + at] : 0; }
    // Big-endian like be(), but each byte goes through the guarded operator, so a field that runs
    // past the buffer gets zeros for the missing bytes.
    uint64_t field(size_t at, size_t width) const
    {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value = (value << 8) | (*this)[at + i];
        return value;
    }
    size_t offset() const { return offset_; }
    size_t size() const { return buffer_.size(); }

  private:
    health::commandBuffer buffer_;
    size_t offset_ = 0;
    bool read_ = false;
};

// A page whose default values tell what a bit offers and whose current values tell whether it
// is on: the plain name from the defaults, the " [Enabled]" name from the current values.
struct switchedFeature
{
    // Counted from the start of the page, whose bytes 0 and 1 are page code and length in the
    // plain form.
    size_t byte;
    // A mask and not a bit number: 0x80 is the top bit.
    uint8_t bit;
    const char* name;
    const char* enabledName;
};

template <size_t N>
void switched_Features(tDevice* device, sasSataDeviceInformation* info, uint8_t page, uint8_t subpage, uint32_t bytes,
                       const switchedFeature (&features)[N])
{
    // One slot for each feature. The current values may replace what the defaults put there, so a
    // feature is listed once and under one name.
    const char* texts[N] = {};
    {
        // Each read has its own scope, so the first buffer is released before the second is made.
        const modePage defaults(device, info, SCSI_PAGE_CONTROL_DEFAULT, page, subpage, bytes);
        if (defaults.read())
            for (size_t i = 0; i < N; ++i)
                if (defaults[features[i].byte] & features[i].bit)
                    texts[i] = features[i].name;
    }
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, subpage, bytes);
        if (current.read())
            for (size_t i = 0; i < N; ++i)
                if (current[features[i].byte] & features[i].bit)
                    texts[i] = features[i].enabledName;
    }
    // Added after both reads, and in the order of the table.
    for (size_t i = 0; i < N; ++i)
        if (texts[i] != nullptr)
            add_Feature(info, texts[i]);
}

void caching(tDevice* device, sasSataDeviceInformation* info)
{
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, MP_CACHING, 0, 44);
        if (current.read())
        {
            // Bit 0 of byte 13 disables the non-volatile cache, so a clear bit means enabled.
            info->nvCacheEnabled = !(current[13] & 0x01);
            info->writeCacheEnabled = (current[2] & 0x04) != 0;
            // A cache that is switched on must be there, so no further question is needed for it.
            if (info->writeCacheEnabled)
                info->writeCacheSupported = true;
            // This bit also disables: with 20h set in byte 12, read look-ahead is off.
            info->readLookAheadEnabled = !(current[12] & 0x20);
            if (info->readLookAheadEnabled)
                info->readLookAheadSupported = true;
        }
    }
    // The second command is saved when the current values have already proved both.
    if (info->writeCacheSupported && info->readLookAheadSupported)
        return;
    const modePage changeable(device, info, SCSI_PAGE_CONTROL_CHANGEABLE, MP_CACHING, 0, 44);
    if (changeable.read())
    {
        info->writeCacheSupported = (changeable[2] & 0x04) != 0;
        info->readLookAheadSupported = (changeable[12] & 0x20) != 0;
    }
}

void control(tDevice* device, sasSataDeviceInformation* info)
{
    const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, MP_CONTROL, 0, 36);
    // The page must name itself and have the length 0Ah, as bytes 10 and 11 are the last two of a
    // page of that length. A time found by an earlier step is not replaced.
    if (current.read() && (current[0] & PAGE_CODE_MASK) == MP_CONTROL && current[1] == 0x0A &&
        info->longSelfTestMinutes == 0)
        info->longSelfTestMinutes = (current.field(10, 2) + 59) / 60;
}

void io_Advice_Hints(tDevice* device, sasSataDeviceInformation* info)
{
    // 64 descriptors of 16 bytes behind a 16-byte start make 1040 bytes; the other 24 leave room
    // for the mode header and a block descriptor.
    const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, MP_CONTROL, SP_IO_ADVICE_HINTS, 1064);
    if (!current.read())
        return;
    bool enabled = false;
    for (size_t descriptor = 0; descriptor < 64 && !enabled; ++descriptor)
        enabled = (current[16 + 16 * descriptor] >> 6) == 0;
    add_Feature(info, enabled ? "IO Advice Hints [Enabled]" : "IO Advice Hints");
}

uint8_t link_Rate(uint8_t code)
{
    // Codes 8h to Fh become generations 1 to 8, so Ah gives 3. Lower codes name states without a
    // rate and give 0.
    return code >= 0x8 && code <= 0xF ? static_cast<uint8_t>(code - 7) : 0;
}

void phy_Control_And_Discover(tDevice* device, sasSataDeviceInformation* info)
{
    const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, MP_PROTOCOL_SPECIFIC_PORT,
                           SP_PHY_CONTROL_AND_DISCOVER, 536);
    if (!current.read())
        return;
    // The low four bits name the transport: 0 is Fibre Channel, 6 is SAS. Marking the speed valid
    // for either also keeps assume_Parallel_Speed from guessing one later.
    const uint8_t protocol = current[5] & 0x0F;
    if (protocol == 0)
    {
        info->interfaceSpeed.speedValid = true;
        info->interfaceSpeed.speedKind = INTERFACE_SPEED_FIBRE;
        return;
    }
    if (protocol != 6)
        return;
    info->interfaceSpeed.speedValid = true;
    info->interfaceSpeed.speedKind = INTERFACE_SPEED_SERIAL;
    serialSpeedInfo& serial = info->interfaceSpeed.serialSpeed;
    // The count is the drive's own and may be larger than the two phys whose rates are recorded
    // below.
    serial.portCount = current[7];
    size_t length = current.field(2, 2);
    // 512 bounds the length the drive claims; with 24 bytes for mode header and block descriptor
    // it makes up the 536 requested.
    if (length > 512)
        length = 512;
    // Descriptors are 48 bytes long and start at bytes 8 and 56. One phy has a page length of 52,
    // so 56 < 52 ends the loop; two have 100, and both are read.
    for (size_t phy = 0; phy < 2 && 8 + 48 * phy < length; ++phy)
    {
        const size_t descriptor = 8 + 48 * phy;
        // Both rates share their byte with another field, so the low four bits are cut out first.
        serial.negotiatedSpeed[phy] = link_Rate(current[descriptor + 5] & 0x0F);
        serial.maxSpeed[phy] = link_Rate(current[descriptor + 33] & 0x0F);
    }
}

void power_Condition(tDevice* device, sasSataDeviceInformation* info)
{
    const char* text = nullptr;
    {
        const modePage defaults(device, info, SCSI_PAGE_CONTROL_DEFAULT, MP_POWER_CONDITION, 0, 64);
        // A page longer than 0Ah is the extended form with more timers, which is what EPC goes by
        // here.
        if (defaults.read())
            text = defaults[1] > 0x0A ? "EPC" : "Power Conditions";
    }
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, MP_POWER_CONDITION, 0, 64);
        if (current.read())
        {
            // The two forms have different enable bits: the long one uses bit 0 of byte 2 and four
            // bits of byte 3, the short one two bits of byte 3. With none set, the plain name from
            // the defaults stays.
            if (current[1] > 0x0A && ((current[2] & 0x01) || (current[3] & 0x0F)))
                text = "EPC [Enabled]";
            else if (current[1] <= 0x0A && (current[3] & 0x03))
                text = "Power Conditions [Enabled]";
        }
    }
    if (text != nullptr)
        add_Feature(info, text);
}

// A page that is only asked for: its name when the drive answers.
void when_Read(tDevice* device, sasSataDeviceInformation* info, uint8_t page, uint8_t subpage, uint32_t bytes,
               const char* name)
{
    // false leaves the header unread, so this request cannot set writeProtected either.
    const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, subpage, bytes, false);
    if (current.read())
        add_Feature(info, name);
}

void visit_Page(tDevice* device, sasSataDeviceInformation* info, uint8_t page, uint8_t subpage)
{
    // AWRE and ARRE are the top two bits of byte 2 of the error recovery page.
    static const switchedFeature reassignment[] = {
        {2, 0x80, "Automatic Write Reassignment", "Automatic Write Reassignment [Enabled]"},
        {2, 0x40, "Automatic Read Reassignment", "Automatic Read Reassignment [Enabled]"},
    };
    static const switchedFeature lifeControl[] = {{4, 0x08, "Device Life Control", "Device Life Control [Enabled]"}};
    static const switchedFeature background[] = {
        {4, 0x01, "Background Media Scan", "Background Media Scan [Enabled]"},
        {5, 0x01, "Background Pre-Scan", "Background Pre-Scan [Enabled]"},
    };
    // Page and subpage form one key: page 0Ah with subpage 05h is 0A05h. Plain pages have 00h in
    // the low byte.
    switch ((page << 8) | subpage)
    {
    case MP_READ_WRITE_ERROR_RECOVERY << 8:
        switched_Features(device, info, page, subpage, 36, reassignment);
        break;
    case MP_RIGID_DISK_GEOMETRY << 8:
        if (info->rotationRate == 0)
        {
            const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, 0, 48);
            // Bytes 20 and 21 hold the rate in revolutions per minute. If the read fails the rate
            // stays 0, that is unknown.
            if (current.read())
                info->rotationRate = static_cast<uint16_t>(current.field(20, 2));
        }
        break;
    case MP_CACHING << 8:
        caching(device, info);
        break;
    case MP_CONTROL << 8:
        control(device, info);
        break;
    case MP_CONTROL << 8 | SP_CONTROL_EXTENSION:
        switched_Features(device, info, page, subpage, 56, lifeControl);
        break;
    case MP_CONTROL << 8 | SP_COMMAND_DURATION_LIMIT_A:
        when_Read(device, info, page, subpage, 60, "Command Duration Limits");
        break;
    case MP_CONTROL << 8 | SP_COMMAND_DURATION_LIMIT_T2A:
        when_Read(device, info, page, subpage, 256, "Command Duration Limits T2");
        break;
    case MP_CONTROL << 8 | SP_IO_ADVICE_HINTS:
        io_Advice_Hints(device, info);
        break;
    case MP_CONTROL << 8 | SP_PATA_CONTROL:
        when_Read(device, info, page, subpage, 32, "PATA Control");
        break;
    case MP_CONTROL << 8 | SP_ATA_FEATURE_CONTROL:
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, subpage, 40);
        if (current.read() && (current[4] & 0x07))
            add_Feature(info, "SATA Command Duration Limit [Enabled]");
        break;
    }
    case MP_PROTOCOL_SPECIFIC_PORT << 8:
    {
        // The object looks unused, but its constructor does the work: it sends the request and may
        // set writeProtected.
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, 0, 536); // for its WP bit
        break;
    }
    case MP_PROTOCOL_SPECIFIC_PORT << 8 | SP_PHY_CONTROL_AND_DISCOVER:
        phy_Control_And_Discover(device, info);
        break;
    case MP_POWER_CONDITION << 8:
        power_Condition(device, info);
        break;
    case MP_POWER_CONDITION << 8 | SP_ATA_POWER_CONDITION:
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, subpage, 40);
        if (current.read())
            add_Feature(info, (current[5] & 0x01) ? "APM [Enabled]" : "APM");
        break;
    }
    case MP_INFORMATIONAL_EXCEPTIONS << 8:
    {
        const modePage current(device, info, SCSI_PAGE_CONTROL_CURRENT, page, 0, 36);
        if (current.read())
        {
            char text[MAX_FEATURE_LENGTH] = {};
            // The low four bits of byte 3 choose how the drive reports an exception, so the number
            // shown lies between 0 and 15.
            snprintf(text, sizeof(text), "Informational Exceptions [Mode %u]", current[3] & 0x0Fu);
            add_Feature(info, text);
        }
        break;
    }
    case MP_INFORMATIONAL_EXCEPTIONS << 8 | SP_BACKGROUND_CONTROL:
        switched_Features(device, info, page, subpage, 40, background);
        break;
    default:
        break;
    }
}
} // namespace

eReturnValues get_SCSI_Mode_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return SUCCESS;
    // Held by reference, because the loop below tests the flag again after each page.
    tScsiHacks& hacks = scsi_info::hacks(device);
    // A version 1 drive is asked only if its INQUIRY data showed the common command set. Version
    // 0, which failed INQUIRY data leaves behind, stops here as well.
    if (hacks.noModePages || (facts->version <= 1 && !facts->ccs))
        return SUCCESS;
    const bool fixed = !scsi_info::is_Removable_Interface(device);
    const bool subpages = !hacks.noModeSubpages;
    const uint8_t version = facts->version;
    const uint8_t type = facts->peripheralDeviceType;
    // The conditions are worked out once, before the first page is read. The version limits use
    // the folded value: > 6 starts at SPC-5, and > 12 is reached by a byte such as 0Dh that
    // fold_Version leaves as it is.
    const struct
    {
        uint8_t page, subpage;
        bool wanted;
    } pages[] = {
        {MP_READ_WRITE_ERROR_RECOVERY, 0, true},
        {MP_RIGID_DISK_GEOMETRY, 0, fixed && info->rotationRate == 0 && (type == 0x00 || type == 0x14 || type == 0x0E)},
        {MP_CACHING, 0, true},
        {MP_CONTROL, 0, version > 3},
        {MP_CONTROL, SP_CONTROL_EXTENSION, subpages && version > 4},
        {MP_CONTROL, SP_COMMAND_DURATION_LIMIT_A, subpages && version > 6 && fixed},
        {MP_CONTROL, SP_COMMAND_DURATION_LIMIT_T2A, subpages && version > 12 && fixed},
        {MP_CONTROL, SP_IO_ADVICE_HINTS, subpages && version > 4 && fixed},
        {MP_CONTROL, SP_PATA_CONTROL, subpages && version > 4},
        {MP_CONTROL, SP_ATA_FEATURE_CONTROL, subpages && version > 4},
        {MP_PROTOCOL_SPECIFIC_PORT, 0, fixed && version > 3},
        {MP_PROTOCOL_SPECIFIC_PORT, SP_PHY_CONTROL_AND_DISCOVER, fixed && subpages && version > 4},
        {MP_POWER_CONDITION, 0, version > 2},
        {MP_POWER_CONDITION, SP_ATA_POWER_CONDITION, subpages && version > 4},
        {MP_INFORMATIONAL_EXCEPTIONS, 0, version > 2},
        {MP_INFORMATIONAL_EXCEPTIONS, SP_BACKGROUND_CONTROL, fixed && subpages && version > 4},
    };
    for (const auto& page : pages)
    {
        // A request may lead to mode pages being switched off for this drive; the remaining ones
        // are then not sent.
        if (hacks.noModePages)
            break;
        if (page.wanted)
            visit_Page(device, info, page.page, page.subpage);
    }
    return SUCCESS;
}
