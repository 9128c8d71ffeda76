// The security protocol list and the Level 0 discovery parsers.
#include "standardOperations_TCG.h"

#include <cstring>

#include "tcg_bytes.h"

namespace
{
// The protocol ids start at byte 8, after a header whose bytes 6 and 7 hold their count.
constexpr uint32_t PROTOCOL_LIST_START = 8;
constexpr uint32_t MAX_PROTOCOLS = 255;
constexpr uint32_t LEVEL_0_HEADER_BYTES = 48;
constexpr uint32_t DESCRIPTOR_HEADER_BYTES = 4;

// One feature descriptor; reads only what lies inside both it and the data.
class Descriptor
{
  public:
    // The four header bytes are read unchecked, so the caller must make sure that they lie inside
    // the buffer. The version is the high half of byte 2: 20h gives version 2.
    Descriptor(const uint8_t* buffer, uint32_t length, uint32_t at)
        : buffer_(buffer), start_(at), code_(static_cast<uint16_t>(tcg_Get_Be(buffer + at, 2))),
          version_(static_cast<uint8_t>(buffer[at + 2] >> 4)), dataLength_(buffer[at + 3])
    {
        // A descriptor may claim more data than was received. Its end is then cut to the buffer's
        // length, which is what has() checks against.
        const uint64_t end = static_cast<uint64_t>(at) + DESCRIPTOR_HEADER_BYTES + dataLength_;
        end_ = static_cast<uint32_t>(end < length ? end : length);
    }
    uint16_t code() const { return code_; }
    uint8_t version() const { return version_; }
    uint32_t data_Length() const { return dataLength_; } // n, as the descriptor states it
    // Steps by the stated length, not the cut one: a descriptor at 48 with 16 data bytes leads to
    // 68. If that lies past the data, the discovery loop ends.
    uint32_t next() const { return start_ + DESCRIPTOR_HEADER_BYTES + dataLength_; }
    // `offset` counts from the descriptor's first byte (the data starts at 4).
    bool has(uint32_t offset, uint32_t width) const { return tcg_Fits(start_ + offset, width, end_); }
    // When the byte is missing, out keeps its value instead of becoming false; be() and raw()
    // treat their targets in the same way. The shift binds tighter than the &, so the bit is moved
    // down before it is masked.
    void bit(uint32_t offset, unsigned bitNumber, bool& out) const
    {
        if (has(offset, 1))
            out = (buffer_[start_ + offset] >> bitNumber & 1) != 0;
    }
    template <typename T>
    void be(uint32_t offset, uint32_t width, T& out) const
    {
        if (has(offset, width))
            out = static_cast<T>(tcg_Get_Be(buffer_ + start_ + offset, width));
    }
    void raw(uint32_t offset, uint8_t* out, uint32_t width) const
    {
        if (has(offset, width))
            memcpy(out, buffer_ + start_ + offset, width);
    }

  private:
    const uint8_t* buffer_;
    uint32_t start_;
    uint32_t end_;
    uint16_t code_;
    uint8_t version_;
    uint32_t dataLength_;
};

void read_Tper(tcgDeviceRecord* r, const Descriptor& d)
{
    r->tper.version = d.version();
    d.bit(4, 6, r->tper.comIdManagement);
    d.bit(4, 4, r->tper.streaming);
    d.bit(4, 3, r->tper.bufferManagement);
    d.bit(4, 2, r->tper.ackNak);
    d.bit(4, 1, r->tper.async);
    d.bit(4, 0, r->tper.sync);
}

// lockingEnabled, read here, is what revert turns round to report that locking is not enabled.
void read_Locking(tcgDeviceRecord* r, const Descriptor& d)
{
    r->locking.version = d.version();
    d.bit(4, 5, r->locking.mbrDone);
    d.bit(4, 4, r->locking.mbrEnabled);
    d.bit(4, 3, r->locking.mediaEncryption);
    d.bit(4, 2, r->locking.locked);
    d.bit(4, 1, r->locking.lockingEnabled);
    d.bit(4, 0, r->locking.lockingSupported);
}

void read_Geometry(tcgDeviceRecord* r, const Descriptor& d)
{
    r->geometry.version = d.version();
    d.bit(4, 0, r->geometry.align);
    d.be(12, 4, r->geometry.logicalBlockSize);
    d.be(16, 8, r->geometry.alignmentGranularity);
    d.be(24, 8, r->geometry.lowestAlignedLba);
}

void read_Feature_0004(tcgDeviceRecord* r, const Descriptor& d)
{
    r->feature0004.version = d.version();
    d.bit(4, 7, r->feature0004.bit7);
    // The flags run downwards from bit 6: flags[0] is bit 6 and flags[6] is bit 0.
    for (unsigned i = 0; i < 7; ++i)
    {
        d.bit(4, 6 - i, r->feature0004.flags[i]);
    }
    d.be(8, 2, r->feature0004.longEntryCount);
    const uint32_t longEntries = r->feature0004.longEntryCount;
    // Two long entries are kept at most, even if the descriptor lists more.
    for (uint32_t i = 0; i < 2 && i < longEntries; ++i)
    {
        d.raw(10 + 8 * i, r->feature0004.longEntries[i], 8);
    }
    // Uses the stated count, not the number kept, so that surplus long entries are stepped over:
    // with 3 of them the short count lies at 10 + 24 = 34.
    const uint32_t shortCountAt = 10 + 8 * longEntries;
    d.be(shortCountAt, 2, r->feature0004.shortEntryCount);
    // The short entries are 4 bytes each and follow their 2-byte count; no more than eight are
    // kept.
    for (uint32_t i = 0; i < 8 && i < r->feature0004.shortEntryCount; ++i)
    {
        d.be(shortCountAt + 2 + 4 * i, 4, r->feature0004.shortEntries[i]);
    }
}

// An SSC descriptor replaces what an earlier one reported: the last one wins.
void read_Ssc(tcgDeviceRecord* r, const Descriptor& d)
{
    // Without the wipe, fields that this descriptor does not have would keep the values of an
    // earlier one.
    memset(&r->ssc, 0, sizeof(r->ssc));
    r->ssc.version = d.version();
    d.be(4, 2, r->ssc.baseComId);
    d.be(6, 2, r->ssc.numberOfComIds);
    switch (d.code())
    {
    case 0x0100:
        // namingStyle is left alone here, so it stays at the strings set by read_Level_0_Discovery
        // unless an earlier descriptor changed it.
        r->sscKind = TCG_SSC_ENTERPRISE;
        d.bit(8, 0, r->ssc.rangeCrossing);
        break;
    case 0x0200:
    case 0x0203:
        r->sscKind = TCG_SSC_OPAL;
        r->namingStyle = TCG_NAMING_NUMBERS;
        d.bit(8, 0, r->ssc.rangeCrossing);
        // These four fields are read for 0203h only; for 0200h they stay at the zeros of the wipe.
        if (d.code() == 0x0203)
        {
            d.be(9, 2, r->ssc.lockingSpAdminAuthorities);
            d.be(11, 2, r->ssc.lockingSpUserAuthorities);
            d.be(13, 1, r->ssc.initialPinIndicator);
            d.be(14, 1, r->ssc.behaviorOnTperRevert);
        }
        break;
    default: // 0301h Opalite, 0302h Pyrite
        r->sscKind = d.code() == 0x0301 ? TCG_SSC_OPALITE : TCG_SSC_PYRITE;
        r->namingStyle = TCG_NAMING_NUMBERS;
        d.be(13, 1, r->ssc.initialPinIndicator);
        d.be(14, 1, r->ssc.behaviorOnTperRevert);
        break;
    }
}

void read_Vendor_C001(tcgDeviceRecord* r, const Descriptor& d)
{
    r->vendorC001.version = d.version();
    // 8-byte entries from byte 4; a zero code ends the list.
    for (uint32_t k = 0; k < 7 && 8 * k < d.data_Length(); ++k)
    {
        // Entry k starts at 4 + 8k, so entry 2 is at byte 20.
        const uint32_t entry = 4 + 8 * k;
        // Only the code and the flag byte, 5 of the 8 bytes, are used. An entry that is cut off
        // within them ends the list.
        if (!d.has(entry, 5))
        {
            break;
        }
        uint32_t code = 0;
        d.be(entry, 4, code);
        if (code == 0)
        {
            break;
        }
        uint8_t flag = 0;
        d.be(entry + 4, 1, flag);
        r->vendorC001.entries[r->vendorC001.count].code = code;
        r->vendorC001.entries[r->vendorC001.count].flag = flag != 0;
        ++r->vendorC001.count;
    }
}

void read_Vendor_C003(tcgDeviceRecord* r, const Descriptor& d)
{
    r->vendorC003.version = d.version();
    d.be(4, 2, r->vendorC003.value45);
    d.be(6, 2, r->vendorC003.value67);
    d.be(8, 1, r->vendorC003.byte8);
    uint8_t byte11 = 0;
    // byte11 starts at 0, so without this check a descriptor too short to hold the byte would
    // overwrite the record's value with 0.
    if (d.has(11, 1))
    {
        d.be(11, 1, byte11);
        // Keeps the upper six bits: 0Dh becomes 3.
        r->vendorC003.byte11 = static_cast<uint8_t>(byte11 >> 2);
    }
    for (uint32_t k = 0; k < 4 && 4 * k < d.data_Length(); ++k)
    {
        // The values are 4 bytes apart and the first 2 bytes of each are kept. be() leaves a value
        // unchanged when it lies outside the descriptor.
        d.be(12 + 4 * k, 2, r->vendorC003.values[k]);
    }
}

void read_Descriptor(tcgDeviceRecord* r, const Descriptor& d)
{
    switch (d.code())
    {
    case 0x0001:
        return read_Tper(r, d);
    case 0x0002:
        return read_Locking(r, d);
    case 0x0003:
        return read_Geometry(r, d);
    case 0x0004:
        return read_Feature_0004(r, d);
    case 0x0100:
    case 0x0200:
    case 0x0203:
    case 0x0301:
    case 0x0302:
        return read_Ssc(r, d);
    case 0x0201:
        r->singleUserMode.version = d.version();
        d.be(4, 4, r->singleUserMode.lockingObjects);
        d.bit(8, 2, r->singleUserMode.policy);
        d.bit(8, 1, r->singleUserMode.all);
        d.bit(8, 0, r->singleUserMode.any);
        return;
    case 0x0202:
        r->dataStore.version = d.version();
        d.be(6, 2, r->dataStore.maxTables);
        d.be(8, 4, r->dataStore.maxTotalSize);
        d.be(12, 4, r->dataStore.sizeAlignment);
        return;
    case 0x0401:
        r->feature0401Version = d.version();
        return;
    case 0x0402:
        r->blockSid.version = d.version();
        d.bit(4, 1, r->blockSid.sidAuthenticationBlocked);
        d.bit(4, 0, r->blockSid.sidValueState);
        d.bit(5, 0, r->blockSid.hardwareReset);
        return;
    case 0xC001:
        return read_Vendor_C001(r, d);
    case 0xC002:
        // Tells a descriptor that was reported with zero fields from one that was not there.
        r->vendorC002Reported = true;
        r->vendorC002.version = d.version();
        d.be(4, 2, r->vendorC002.comId);
        d.be(6, 2, r->vendorC002.value67);
        return;
    case 0xC003:
        return read_Vendor_C003(r, d);
    default:
        return; // unknown features are skipped
    }
}
} // namespace

eReturnValues read_Supported_Security_Protocols(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length,
                                                bool ataByteOrder)
{
    if (record == nullptr || buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (length < PROTOCOL_LIST_START)
    {
        return MEMORY_FAILURE;
    }
    memset(record->securityProtocols, 0, sizeof(record->securityProtocols));
    const uint32_t bigEndian = static_cast<uint32_t>(tcg_Get_Be(buffer + 6, 2));
    // In ATA order the low byte comes first, so 03h 00h means 3.
    uint32_t count = ataByteOrder ? static_cast<uint32_t>(buffer[7] << 8 | buffer[6]) : bigEndian;
    // A count above 255 suggests that the bytes were big-endian after all: 00h 03h reads as 768 in
    // ATA order and is then taken as 3.
    if (ataByteOrder && count > MAX_PROTOCOLS)
    {
        count = bigEndian;
    }
    record->securityProtocolCount = static_cast<uint16_t>(count > MAX_PROTOCOLS ? MAX_PROTOCOLS : count);
    const uint32_t available = length - PROTOCOL_LIST_START;
    // The stated count may exceed what was received, so the loop is held to the smaller of the
    // two, while the record keeps the stated count, capped at 255.
    const uint32_t entries = record->securityProtocolCount < available ? record->securityProtocolCount : available;
    if (entries == 0)
    {
        return SUCCESS;
    }
    // The first id has no predecessor to be compared with, so it is taken as it is.
    record->securityProtocols[0] = buffer[PROTOCOL_LIST_START];
    for (uint32_t i = 1; i < entries; ++i)
    {
        const uint8_t id = buffer[PROTOCOL_LIST_START + i];
        record->securityProtocols[i] = id;
        // Ids must rise. With 00h 01h 02h 00h 00h the fourth byte ends the list and the rest is
        // zero, so it succeeds; 00h 02h 01h fails, because the byte that breaks the order is
        // itself not zero. The check runs to the end of the buffer, not just to the stated count.
        if (id <= record->securityProtocols[i - 1])
        {
            // The end of the list, followed only by zero fill: fine; anything else is no list.
            for (uint32_t j = PROTOCOL_LIST_START + i; j < length; ++j)
            {
                if (buffer[j] != 0)
                {
                    return FAILURE;
                }
            }
            return SUCCESS;
        }
    }
    return SUCCESS;
}

bool check_For_Security_Protocol_Supported(const tcgDeviceRecord* record, uint8_t protocol)
{
    if (record == nullptr)
    {
        return false;
    }
    // Looks through what read_Supported_Security_Protocols stored, so that has to have filled the
    // record first.
    for (uint32_t i = 0; i < record->securityProtocolCount && i < MAX_PROTOCOLS; ++i)
    {
        if (record->securityProtocols[i] == protocol)
        {
            return true;
        }
    }
    return false;
}

eReturnValues read_Level_0_Discovery(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Set before the length check, so even an answer that is too short leaves strings as the
    // naming style. read_Ssc switches to numbers when it meets a descriptor that calls for them.
    record->namingStyle = TCG_NAMING_STRINGS;
    if (length < LEVEL_0_HEADER_BYTES)
    {
        return MEMORY_FAILURE;
    }
    if (buffer == nullptr)
    {
        return BAD_PARAMETER;
    }
    record->majorVersion = static_cast<uint16_t>(tcg_Get_Be(buffer + 4, 2));
    record->minorVersion = static_cast<uint16_t>(tcg_Get_Be(buffer + 6, 2));
    record->headerVendorByte = buffer[17];
    record->headerVendorBit = (buffer[30] & 0x01) != 0;
    const uint64_t lengthField = tcg_Get_Be(buffer, 4);
    uint32_t at = LEVEL_0_HEADER_BYTES;
    // Stops at the stated length or at the end of the received bytes, whichever comes first. A
    // descriptor without data still moves `at` on by 4, so the loop comes to an end.
    while (at < lengthField && tcg_Fits(at, DESCRIPTOR_HEADER_BYTES, length))
    {
        const Descriptor descriptor(buffer, length, at);
        // Features that are not reported leave their part of the record as it was before the call.
        read_Descriptor(record, descriptor);
        at = descriptor.next();
    }
    return SUCCESS;
}
