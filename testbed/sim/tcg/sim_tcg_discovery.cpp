// Level 0 discovery of the simulated TPer (Core 3.3.6) and the feature descriptors of the Core
// and the SSCs, with the presets of whole drives.
#include "sim_tcg_tper.h"

namespace
{
constexpr size_t HEADER_BYTES = 48;

// Writes big-endian: 0x1000 with width 2 becomes 10h, 00h. The vector must already hold at + width
// bytes, since nothing here grows it.
void put_Be(std::vector<uint8_t>& data, size_t at, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        data[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

// Data of `length` bytes; `at` counts from descriptor byte 4 as the specifications do.
struct Descriptor
{
    explicit Descriptor(size_t length) : data(length, 0) {}
    Descriptor& be(size_t descriptorByte, uint64_t value, size_t width)
    {
        // The code, version and length bytes are not part of data, so descriptor byte 12 is
        // data[8]. A descriptorByte below 4 would wrap around.
        put_Be(data, descriptorByte - 4, value, width);
        return *this;
    }
    std::vector<uint8_t> data;
};

SimTcgFeature feature(uint16_t code, uint8_t version, std::vector<uint8_t> data)
{
    SimTcgFeature f;
    f.code = code;
    f.version = version;
    f.data = std::move(data);
    return f;
}

// The SSC descriptors share bytes 4-7: base ComID and number of ComIDs.
SimTcgFeature ssc(uint16_t code, uint16_t baseComId, uint16_t comIds, uint8_t version)
{
    // Data bytes 4 to 15 stay zero; the callers fill in those their SSC uses.
    return feature(code, version, Descriptor(16).be(4, baseComId, 2).be(6, comIds, 2).data);
}

// The callers pass the same ComID here and inside sscFeature, so the ComID that discovery
// announces is also the one in config.comIds.
SimTcgConfig base_Config(const std::string& psid, SimTcgFeature sscFeature, uint16_t comId)
{
    SimTcgConfig config;
    config.psid = psid;
    // With 512-byte logical blocks and a granularity of 8 blocks, the reported alignment is 4096
    // bytes.
    config.features = {sim_Tcg_Tper_Feature(), sim_Tcg_Locking_Feature(), sim_Tcg_Geometry_Feature(true, 512, 8, 0),
                       std::move(sscFeature)};
    config.comIds = {comId};
    config.globalRange.name = "GlobalRange";
    config.ranges = {SimTcgRange()};
    config.ranges[0].name = "Range1";
    return config;
}
} // namespace

SimTcgFeature sim_Tcg_Tper_Feature(bool sync, bool streaming, bool comIdManagement)
{
    std::vector<uint8_t> data(12, 0);
    // Sync and streaming without ComID management give 01h | 10h = 11h.
    data[0] = static_cast<uint8_t>((sync ? 0x01 : 0) | (streaming ? 0x10 : 0) | (comIdManagement ? 0x40 : 0));
    return feature(0x0001, 1, data);
}

SimTcgFeature sim_Tcg_Locking_Feature()
{
    SimTcgFeature f = feature(0x0002, 1, std::vector<uint8_t>(12, 0));
    // Makes level_0_Discovery compute byte 4 from the current locking state on each call, in place
    // of the zero stored here.
    f.live = true;
    return f;
}

SimTcgFeature sim_Tcg_Locking_Feature_Bits(uint8_t byte4)
{
    // Does not set live, the flag that would make discovery overwrite byte 4 with the current
    // state.
    std::vector<uint8_t> data(12, 0);
    data[0] = byte4;
    return feature(0x0002, 1, data);
}

SimTcgFeature sim_Tcg_Geometry_Feature(bool align, uint32_t logicalBlockSize, uint64_t granularity,
                                       uint64_t lowestAligned)
{
    Descriptor d(28);
    d.data[0] = align ? 0x01 : 0x00;
    // The last field ends at descriptor byte 32, which is exactly the end of the 28 data bytes.
    d.be(12, logicalBlockSize, 4).be(16, granularity, 8).be(24, lowestAligned, 8);
    return feature(0x0003, 1, d.data);
}

SimTcgFeature sim_Tcg_Opal2_Feature(uint16_t baseComId, uint16_t comIds, bool rangeCrossing, uint16_t admins,
                                    uint16_t users, uint8_t initialPin, uint8_t revertPin)
{
    SimTcgFeature f = ssc(0x0203, baseComId, comIds, 1);
    // ssc() has filled bytes 4 to 7. The subscripts keep the descriptor's own byte number and
    // subtract the 4 bytes that are not in data.
    f.data[8 - 4] = rangeCrossing ? 0x01 : 0x00;
    put_Be(f.data, 9 - 4, admins, 2);
    put_Be(f.data, 11 - 4, users, 2);
    f.data[13 - 4] = initialPin;
    f.data[14 - 4] = revertPin;
    return f;
}

SimTcgFeature sim_Tcg_Opal1_Feature(uint16_t baseComId, uint16_t comIds, bool rangeCrossing)
{
    SimTcgFeature f = ssc(0x0200, baseComId, comIds, 1);
    f.data[8 - 4] = rangeCrossing ? 0x01 : 0x00;
    return f;
}

SimTcgFeature sim_Tcg_Enterprise_Feature(uint16_t baseComId, uint16_t comIds, bool rangeCrossing)
{
    SimTcgFeature f = ssc(0x0100, baseComId, comIds, 1);
    f.data[8 - 4] = rangeCrossing ? 0x01 : 0x00;
    return f;
}

SimTcgFeature sim_Tcg_Opalite_Feature(uint16_t baseComId, uint16_t comIds, uint8_t initialPin, uint8_t revertPin)
{
    // Bytes 8 to 12, which hold range crossing and the admin and user counts in the Opal 2
    // descriptor, stay zero.
    SimTcgFeature f = ssc(0x0301, baseComId, comIds, 1);
    f.data[13 - 4] = initialPin;
    f.data[14 - 4] = revertPin;
    return f;
}

SimTcgFeature sim_Tcg_Pyrite_Feature(uint16_t baseComId, uint16_t comIds, uint8_t initialPin, uint8_t revertPin)
{
    SimTcgFeature f = sim_Tcg_Opalite_Feature(baseComId, comIds, initialPin, revertPin);
    // The layout is shared with Opalite and only the code differs, so a change to that builder
    // changes this descriptor as well.
    f.code = 0x0302;
    return f;
}

SimTcgFeature sim_Tcg_Block_Sid_Feature(bool authenticationBlocked, bool valueState, bool hardwareReset)
{
    std::vector<uint8_t> data(8, 0);
    data[0] = static_cast<uint8_t>((authenticationBlocked ? 0x02 : 0) | (valueState ? 0x01 : 0));
    data[1] = hardwareReset ? 0x01 : 0x00;
    return feature(0x0402, 1, data);
}

SimTcgFeature sim_Tcg_Data_Store_Feature(uint16_t maxTables, uint32_t maxTotalSize, uint32_t alignment)
{
    // Bytes 4 and 5 stay zero, and the alignment ends at byte 16, the end of the 12 data bytes.
    return feature(0x0202, 1, Descriptor(12).be(6, maxTables, 2).be(8, maxTotalSize, 4).be(12, alignment, 4).data);
}

SimTcgFeature sim_Tcg_Single_User_Mode_Feature(uint32_t lockingObjects, bool policy, bool all, bool any)
{
    Descriptor d(12);
    d.be(4, lockingObjects, 4);
    // With policy and any set but not all, the byte is 04h | 01h = 05h.
    d.data[8 - 4] = static_cast<uint8_t>((policy ? 0x04 : 0) | (all ? 0x02 : 0) | (any ? 0x01 : 0));
    return feature(0x0201, 1, d.data);
}

SimTcgFeature sim_Tcg_Raw_Feature(uint16_t code, uint8_t version, std::vector<uint8_t> data)
{
    return feature(code, version, std::move(data));
}

// Puts each feature behind the header in the order of config_.features, as a 4-byte head (code,
// version, length) followed by its data.
std::vector<uint8_t> SimTcgTper::level_0_Discovery() const
{
    std::vector<uint8_t> out(HEADER_BYTES, 0);
    put_Be(out, 4, config_.majorVersion, 2);
    put_Be(out, 6, config_.minorVersion, 2);
    // The vendor bytes fill header offsets 16 to 47, so anything past 32 bytes is dropped.
    for (size_t i = 0; i < config_.headerVendor.size() && 16 + i < HEADER_BYTES; ++i)
        out[16 + i] = config_.headerVendor[i];
    for (const SimTcgFeature& f : config_.features)
    {
        // Works on a copy, because the live byte is computed for this answer only and the stored
        // feature stays as configured.
        std::vector<uint8_t> data = f.data;
        if (f.live && !data.empty())
        {
            // Locking supported, media encryption; enabled while the Locking SP is active.
            const bool locked = lockingSpActive_ && (config_.globalRange.readLocked || config_.globalRange.writeLocked);
            // With locking enabled and the global range locked in an active SP, this gives 01h |
            // 08h | 02h | 04h = 0Fh.
            data[0] = static_cast<uint8_t>(0x01 | 0x08 | (locking_Enabled() ? 0x02 : 0) | (locked ? 0x04 : 0));
        }
        out.push_back(static_cast<uint8_t>(f.code >> 8));
        out.push_back(static_cast<uint8_t>(f.code));
        // The version goes in the high four bits: version 1 is sent as 10h.
        out.push_back(static_cast<uint8_t>(f.version << 4));
        // A declaredLength of 0 or more replaces only this byte; the data that follows is appended
        // in full either way.
        out.push_back(static_cast<uint8_t>(f.declaredLength >= 0 ? f.declaredLength : data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    // Written last because the size is known only now. The field does not count its own 4 bytes: a
    // header with one 12-byte feature is 48 + 16 bytes long and announces 60. A nonzero
    // lengthField is sent instead.
    put_Be(out, 0, config_.lengthField ? config_.lengthField : out.size() - 4, 4);
    return out;
}

SimTcgConfig sim_Tcg_Opal_Config(const std::string& psid)
{
    return base_Config(psid, sim_Tcg_Opal2_Feature(0x1000), 0x1000);
}

SimTcgConfig sim_Tcg_Opal1_Config(const std::string& psid)
{
    return base_Config(psid, sim_Tcg_Opal1_Feature(0x1000), 0x1000);
}

SimTcgConfig sim_Tcg_Opalite_Config(const std::string& psid)
{
    return base_Config(psid, sim_Tcg_Opalite_Feature(0x1000), 0x1000);
}

SimTcgConfig sim_Tcg_Pyrite_Config(const std::string& psid)
{
    return base_Config(psid, sim_Tcg_Pyrite_Feature(0x1000), 0x1000);
}

SimTcgConfig sim_Tcg_Enterprise_Config(const std::string& psid)
{
    SimTcgConfig config = base_Config(psid, sim_Tcg_Enterprise_Feature(0x07FE), 0x07FE);
    config.core = SimTcgCore::v1;
    config.enterprise = true;
    // Enterprise has no activation step here: activate() refuses it, and a revert leaves the
    // Locking SP active.
    config.lockingSpActive = true;
    config.globalRange.name = "Band0";
    config.ranges[0].name = "Band1";
    return config;
}

SimTcgConfig sim_Tcg_Vendor_ComId_Config(const std::string& psid, uint16_t comId)
{
    SimTcgConfig config = base_Config(psid, sim_Tcg_Raw_Feature(0xC002, 1, {0, 0, 0, 0, 0, 0, 0, 0}), comId);
    // base_Config puts the SSC feature last, so back() is the raw one passed above. Its zero bytes
    // make room for the ComID, high byte first: 0x1234 becomes 12h, 34h.
    config.features.back().data[0] = static_cast<uint8_t>(comId >> 8);
    config.features.back().data[1] = static_cast<uint8_t>(comId);
    return config;
}
