// IDENTIFY DEVICE data into the drive-information record: identity, geometry, capacity, sector
// sizes, security state, the feature list; the transfer modes and the list of standards have
// files of their own.
#include <cstdio>
#include <cstring>

#include "ata_names.h"
#include "drive_info_ata_internal.h"
#include "maker_family.h"

namespace ata_info
{
namespace
{
constexpr uint16_t ID_CAP_LBA = 0x0200; // word 49
constexpr uint16_t ID_69_EXTENDED_CAPACITY = 0x0008;
constexpr uint64_t LBA28_LAST_COUNT = 0x0FFFFFFE; // above it the 48-bit count holds the capacity
constexpr size_t ID_HYBRID_CACHE = 215;           // words 215-216
constexpr size_t ID_NV_CACHE = 214;
constexpr size_t ID_QUEUE_DEPTH = 75;
constexpr size_t ID_SATA_ADDITIONAL = 77;
constexpr size_t ID_SATA_FEATURES_SUPPORTED = 78;
constexpr size_t ID_SATA_FEATURES_ENABLED = 79;
constexpr size_t ID_MAKER_WORD = 243;

inline bool valid(uint16_t word)
{
    return is_ATA_Identify_Word_Valid(word);
}
// For words that ATA marks as valid with bit 14 set and bit 15 clear. Using the plain test on them
// would let a word without that signature pass as real data.
inline bool valid01(uint16_t word)
{
    return is_ATA_Identify_Word_Valid_With_Bits_14_And_15(word);
}
inline bool bit(uint16_t word, unsigned n)
{
    // The shift binds tighter than the mask, so bit(0x0020, 5) moves bit 5 to position 0 and
    // yields true. n must be 0 to 15.
    return (word >> n & 1u) != 0;
}

// Decodes either of the two erase-time formats, both in units of two minutes. Bit 15 selects the
// 15-bit field, otherwise only the low byte counts: 0x8064 gives 100 units or 200 minutes, and
// 0x0014 gives 20 units or 40 minutes. The flag is only ever raised, so it must start out false.
uint16_t erase_Minutes(uint16_t word, bool* extended)
{
    if (bit(word, 15))
    {
        *extended = true;
        const uint16_t units = word & 0x7FFF;
        // A field with all its bits set means "longer than can be expressed", so it becomes the
        // marker value instead of 65534 minutes. The largest ordinary value, 0x7FFE, doubles to
        // 65532 and still fits in 16 bits.
        return units == 0x7FFF ? ATA_SECURITY_MAX_TIME_EXCEEDED : static_cast<uint16_t>(units * 2);
    }
    const uint16_t units = word & 0x00FF;
    return units == 0xFF ? ATA_SECURITY_MAX_TIME_EXCEEDED : static_cast<uint16_t>(units * 2);
}

void parse_Security(sasSataDeviceInformation* info, const uint8_t* d)
{
    ataSecurityStatus& security = info->ataSecurity;
    const uint16_t w92 = ata_Id_Word(d, ATA_ID_MASTER_PASSWORD_IDENTIFIER);
    if (valid(w92))
        security.masterPasswordIdentifier = w92;
    const uint16_t w89 = ata_Id_Word(d, ATA_ID_SECURITY_ERASE_TIME);
    // Both erase times share one format flag, which ends up true if either word uses the extended
    // format.
    if (valid(w89))
        security.securityEraseTimeMinutes = erase_Minutes(w89, &security.extendedTimeFormat);
    const uint16_t w90 = ata_Id_Word(d, ATA_ID_ENHANCED_ERASE_TIME);
    if (valid(w90))
        security.enhancedEraseTimeMinutes = erase_Minutes(w90, &security.extendedTimeFormat);
    const uint16_t w128 = ata_Id_Word(d, ATA_ID_SECURITY_STATUS);
    // Bit 0 says whether the security feature set exists at all. Without it the state bits are not
    // read and keep the values the caller's record had, while the password identifier and erase
    // times above are taken regardless.
    if (valid(w128) && bit(w128, 0))
    {
        security.securitySupported = true;
        security.securityEnabled = bit(w128, 1);
        security.securityLocked = bit(w128, 2);
        security.securityFrozen = bit(w128, 3);
        security.securityCountExpired = bit(w128, 4);
        security.enhancedEraseSupported = bit(w128, 5);
        security.masterPasswordCapability = bit(w128, 8);
    }
}

void parse_Sector_Sizes(sasSataDeviceInformation* info, const uint8_t* d)
{
    // An invalid word 106 leaves the 512-byte defaults that parse_ATA_Identify() set beforehand.
    const uint16_t w106 = ata_Id_Word(d, ATA_ID_SECTOR_SIZE);
    if (valid01(w106))
    {
        // The long logical size is stored as a count of 16-bit words: 2048 there means 4096 bytes.
        if (w106 & ATA_ID_SECTOR_LONG_LOGICAL)
            info->logicalSectorSize =
                static_cast<uint32_t>(le_Value(d, 2 * ATA_ID_LOGICAL_SECTOR_WORDS, 4) * 2); // words to bytes
        else
            info->logicalSectorSize = ATA_ID_DEFAULT_SECTOR_BYTES;
        // The exponent gives logical sectors per physical sector as a power of two, so the logical
        // size must be settled first. A word of 0x6003 keeps 512 logical and gives 512 << 3 = 4096
        // physical.
        if (w106 & ATA_ID_SECTOR_MULTIPLE_LOGICAL)
            info->physicalSectorSize = info->logicalSectorSize << (w106 & ATA_ID_SECTOR_EXPONENT_MASK);
        else
            info->physicalSectorSize = info->logicalSectorSize;
    }
    const uint16_t w209 = ata_Id_Word(d, ATA_ID_SECTOR_ALIGNMENT);
    // The mask drops the two signature bits, so 0x4001 becomes an alignment of 1.
    if (valid01(w209))
        info->sectorAlignment = w209 & 0x3FFF;
}

void parse_Geometry(sasSataDeviceInformation* info, const uint8_t* d)
{
    chsGeometryInfo& chs = info->chsGeometry;
    const uint16_t cylinders = ata_Id_Word(d, ATA_ID_CYLINDERS);
    const uint16_t heads = ata_Id_Word(d, ATA_ID_HEADS);
    const uint16_t sectors = ata_Id_Word(d, ATA_ID_SECTORS_PER_TRACK);
    // The default geometry is taken only as a complete set; one missing word leaves all three
    // values unset.
    if (valid(cylinders) && valid(heads) && valid(sectors))
    {
        chs.defaultValid = true;
        chs.cylinders = cylinders;
        chs.heads = static_cast<uint8_t>(heads);
        chs.sectorsPerTrack = static_cast<uint8_t>(sectors);
    }
    const uint16_t w53 = ata_Id_Word(d, ATA_ID_FIELD_VALIDITY);
    // Checks the run from the current cylinders through the second word of the current capacity,
    // which takes two words.
    bool currentWords = true;
    for (size_t word = ATA_ID_CURRENT_CYLINDERS; word <= ATA_ID_CURRENT_CAPACITY + 1; ++word)
        currentWords = currentWords && valid(ata_Id_Word(d, word));
    // Some drives fill the current geometry without setting bit 0 of word 53, so a fully plausible
    // run of words is accepted as well. Word 53 itself must be valid either way.
    if (valid(w53) && (bit(w53, 0) || currentWords))
    {
        chs.currentValid = true;
        chs.currentCylinders = ata_Id_Word(d, ATA_ID_CURRENT_CYLINDERS);
        chs.currentHeads = static_cast<uint8_t>(ata_Id_Word(d, ATA_ID_CURRENT_HEADS));
        chs.currentSectorsPerTrack = static_cast<uint8_t>(ata_Id_Word(d, ATA_ID_CURRENT_SECTORS_PER_TRACK));
        chs.currentCapacitySectors = static_cast<uint32_t>(le_Value(d, 2 * ATA_ID_CURRENT_CAPACITY, 4));
    }
}

// One usable word is enough to accept a multi-word count. Requiring every word would reject
// ordinary values: the count 0x00010000 has a low word of zero.
bool any_Valid(const uint8_t* d, size_t first, size_t count)
{
    for (size_t word = first; word < first + count; ++word)
        if (valid(ata_Id_Word(d, word)))
            return true;
    return false;
}

// The user-addressable sector count, then the last LBA: a drive that reports only CHS keeps 0.
void parse_Capacity(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w49 = ata_Id_Word(d, ATA_ID_CAPABILITIES);
    const bool lba = valid(w49) && (w49 & ID_CAP_LBA);
    // Until the end of this function maxLBA holds a sector count, not an address. The 28-bit field
    // is accepted when the LBA capability is reported or the field itself has content.
    if (lba || any_Valid(d, ATA_ID_LBA28_CAPACITY, 2))
        info->maxLBA = le_Value(d, 2 * ATA_ID_LBA28_CAPACITY, 4);
    // A drive too large for 28 bits pins that field at 0x0FFFFFFF, which is above the limit, so
    // the 48-bit count takes over. Smaller drives keep the 28-bit count.
    if (lba && info->maxLBA > LBA28_LAST_COUNT && any_Valid(d, ATA_ID_LBA48_CAPACITY, 4))
        info->maxLBA = le_Value(d, 2 * ATA_ID_LBA48_CAPACITY, 8);
    const uint16_t w69 = ata_Id_Word(d, ATA_ID_ADDITIONAL_SUPPORTED);
    // Checked last so that the extended count overrides both earlier ones; it does not depend on
    // the LBA capability bit.
    if (valid(w69) && (w69 & ID_69_EXTENDED_CAPACITY) && any_Valid(d, ATA_ID_EXTENDED_CAPACITY, 4))
        info->maxLBA = le_Value(d, 2 * ATA_ID_EXTENDED_CAPACITY, 8);
    // Turns the count into the last address: 1000 sectors give 999. The zero test keeps a drive
    // without a capacity from wrapping to the largest 64-bit value.
    if (info->maxLBA != 0)
        --info->maxLBA;
}

void parse_World_Wide_Name(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w84 = ata_Id_Word(d, ATA_ID_COMMAND_SET_EXTENSION);
    const uint16_t w87 = ata_Id_Word(d, ATA_ID_COMMAND_SET_DEFAULT);
    // Either word may announce the name, and each is tested with its own signature, so one bad
    // word does not hide the other.
    if ((valid01(w84) && bit(w84, 8)) || (valid01(w87) && bit(w87, 8)))
    {
        info->worldWideName = 0;
        // The most significant word comes first, the opposite of the order le_Value() reads. Words
        // 5000h, 1234h, 5678h and 9ABCh become 0x5000123456789ABC.
        for (size_t i = 0; i < 4; ++i)
            info->worldWideName = info->worldWideName << 16 | ata_Id_Word(d, ATA_ID_WORLD_WIDE_NAME + i);
        info->worldWideNameSupported = true;
    }
}
} // namespace

void add_Feature_Enabled(sasSataDeviceInformation* info, const char* name, bool enabled)
{
    char entry[MAX_FEATURE_LENGTH] = {};
    // A name that does not fit together with its suffix is cut at MAX_FEATURE_LENGTH - 1
    // characters rather than overrunning the buffer.
    snprintf(entry, sizeof(entry), "%s%s", name, enabled ? DRIVE_INFO_ENABLED_SUFFIX : "");
    add_Feature(info, entry);
}

// The steps depend on each other: the sector sizes come before the cache size that is multiplied
// by them, and the strings and rotation rate come before the model check at the end.
void parse_Identify_Capacity(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    const uint16_t w0 = ata_Id_Word(d, ATA_ID_GENERAL_CONFIGURATION);
    // The mask covers bits 8 to 10, the three speed classes read below, so a word with none of
    // them set does not mark the interface as an old one.
    if (valid(w0) && (w0 & 0x0700))
    {
        info->interfaceSpeed.speedKind = INTERFACE_SPEED_ANCIENT;
        info->interfaceSpeed.speedValid = true;
        info->interfaceSpeed.ancientSpeed.over10Mbps = bit(w0, 10);
        info->interfaceSpeed.ancientSpeed.over5Mbps = bit(w0, 9);
        info->interfaceSpeed.ancientSpeed.under5Mbps = bit(w0, 8);
        info->interfaceSpeed.ancientSpeed.notMFMEncoded = bit(w0, 3);
    }
    parse_Geometry(info, d);
    const uint16_t w20 = ata_Id_Word(d, 20);
    if (valid(w20) && w20 == 3)
        info->readLookAheadSupported = true; // the old dual-ported buffer with look-ahead
    const uint16_t w21 = ata_Id_Word(d, 21);
    // The unit is always 512 bytes, whatever the logical sector size: 0x4000 gives 16384 * 512, or
    // 8 MiB.
    if (valid(w21))
        info->cacheSize = static_cast<uint64_t>(w21) * 512;
    fill_ATA_Strings_From_Identify_Data(d, info->modelNumber, info->serialNumber, info->firmwareRevision);
    parse_Capacity(info, d);
    parse_Sector_Sizes(info, d);
    const uint16_t w168 = ata_Id_Word(d, ATA_ID_FORM_FACTOR);
    if (valid(w168))
        info->formFactor = w168 & 0x000F;
    const uint16_t w217 = ata_Id_Word(d, ATA_ID_ROTATION_RATE);
    // A value of 1 means a non-rotating medium, and 0 stays for "not reported", which the model
    // check below relies on.
    if (valid(w217))
        info->rotationRate = w217;
    parse_World_Wide_Name(info, d);
    // Both halves of the 32-bit sector count must be valid. The hybrid information log, if it can
    // be read later, replaces this size.
    if (valid(ata_Id_Word(d, ID_HYBRID_CACHE)) && valid(ata_Id_Word(d, ID_HYBRID_CACHE + 1)))
        info->hybridNANDCacheSize = le_Value(d, 2 * ID_HYBRID_CACHE, 4) * info->logicalSectorSize;
    parse_Security(info, d);
    const uint16_t w243 = ata_Id_Word(d, ID_MAKER_WORD);
    // The meaning of word 243 is specific to the maker, so it is read only when the caller has put
    // exactly this family into the scratch record.
    if (scratch->makerFamily == VORNAKE && valid(w243))
    {
        if (bit(w243, 14))
            info->encryptionSupport = ENCRYPTION_FULL_DISK;
        info->firmwareDownload.powerCycleActivationOnly = bit(w243, 12);
    }
    // Fills in the solid-state value for drives of this maker that report no rotation rate. Model
    // name and firmware family must both match, and a rate the drive did report is never
    // overridden.
    if (info->rotationRate == 0 && strstr(info->modelNumber, "Vornake SSD") != nullptr &&
        is_Maker_SSD_Firmware_Family(info->firmwareRevision))
        info->rotationRate = 1;
}

void parse_Identify_Early_Features(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    const uint16_t w47 = ata_Id_Word(d, ATA_ID_MAX_MULTIPLE);
    // The low byte is the largest sector count per data block; zero there means the multiple
    // commands are not offered.
    if (valid(w47) && (w47 & 0x00FF))
        add_Feature(info, "Read/Write Multiple");
    const uint16_t w48 = ata_Id_Word(d, 48);
    // Word 48 has two meanings, told apart by the signature bits: 0x4001 reports trusted
    // computing, while a bare 0x0001 is the older doubleword I/O flag. The scratch flag later
    // decides whether the security protocols are queried.
    if (valid01(w48))
        scratch->trustedComputing = bit(w48, 0);
    else if (valid(w48) && w48 == 1)
        add_Feature(info, "Doubleword I/O");
    const uint16_t w59 = ata_Id_Word(d, ATA_ID_MULTIPLE_SETTING);
    if (valid(w59) && bit(w59, 12))
        add_Feature(info, "Sanitize");
}

namespace
{
void parse_Sata_Features(sasSataDeviceInformation* info, const uint8_t* d, unsigned queueDepth)
{
    const uint16_t w76 = ata_Id_Word(d, ATA_ID_SATA_CAPABILITIES);
    const uint16_t w77 = ata_Id_Word(d, ID_SATA_ADDITIONAL);
    char entry[MAX_FEATURE_LENGTH] = {};
    if (is_ATA_Identify_Word_Valid_SATA(w76))
    {
        if (valid(w77) && bit(w77, 12))
            add_Feature(info, "SATA NCQ Priority");
        if (bit(w76, 8))
        {
            // The depth is already converted to a count by the caller, so a drive with 32 commands
            // shows as "SATA NCQ [QD=32]".
            snprintf(entry, sizeof(entry), "SATA NCQ [QD=%u]", queueDepth);
            add_Feature(info, entry);
        }
    }
    if (is_ATA_Identify_Word_Valid_SATA(w77))
    {
        if (bit(w77, 9))
            add_Feature(info, "SATA Out Of Band Management");
        if (bit(w77, 4))
            add_Feature(info, "SATA NCQ Streaming");
    }
    const uint16_t w78 = ata_Id_Word(d, ID_SATA_FEATURES_SUPPORTED);
    const uint16_t w79 = ata_Id_Word(d, ID_SATA_FEATURES_ENABLED);
    // Supported and enabled words are used as a pair. If either is invalid the whole table is
    // skipped, because the enabled state could not be told.
    if (!is_ATA_Identify_Word_Valid_SATA(w78) || !is_ATA_Identify_Word_Valid_SATA(w79))
        return;
    struct
    {
        unsigned bit;
        const char* name;
        // False where word 79 has no matching enable bit; such an entry is listed without the
        // suffix even if that bit happens to be set.
        bool hasEnable;
    } const sataFeatures[] = {
        {12, "SATA Power Disable", true},
        {11, "SATA Rebuild Assist", true},
        {9, "SATA Hybrid Information", true},
        {8, "SATA Device Sleep", true},
        {7, "SATA NCQ Autosense", false},
        {6, "SATA Software Settings Preservation", true},
        {5, "SATA Hardware Feature Control", true},
        {4, "SATA In-Order Data Delivery", true},
        {3, "SATA Device Initiated Power Management", true},
    };
    for (const auto& feature : sataFeatures)
        if (bit(w78, feature.bit))
            add_Feature_Enabled(info, feature.name, feature.hasEnable && bit(w79, feature.bit));
}

void parse_Command_Set_Features(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w82 = ata_Id_Word(d, ATA_ID_COMMAND_SET_SUPPORTED);
    const uint16_t w85 = ata_Id_Word(d, ATA_ID_COMMAND_SET_ENABLED);
    // Without both words nothing here is touched, so a look-ahead flag set earlier from word 20
    // survives.
    if (!valid(w82) || !valid(w85))
        return;
    if (bit(w82, 10) || bit(w85, 10))
        add_Feature(info, "HPA");
    // Joined with the earlier value because parse_Identify_Capacity() may already have found
    // look-ahead in word 20. A plain assignment would lose that.
    info->readLookAheadSupported = info->readLookAheadSupported || bit(w82, 6);
    info->readLookAheadEnabled = bit(w85, 6);
    info->writeCacheSupported = bit(w82, 5);
    info->writeCacheEnabled = bit(w85, 5);
    if (bit(w82, 4) || bit(w85, 4))
        add_Feature(info, "Packet");
    if (bit(w82, 3))
        add_Feature(info, "Power Management");
    if (bit(w82, 1))
        add_Feature_Enabled(info, "Security", bit(w85, 1));
    if (bit(w82, 0))
        add_Feature_Enabled(info, "SMART", bit(w85, 0));
}

void parse_Command_Set_2_Features(sasSataDeviceInformation* info, const uint8_t* d, unsigned queueDepth)
{
    const uint16_t w83 = ata_Id_Word(d, ATA_ID_COMMAND_SET_SUPPORTED_2);
    const uint16_t w86 = ata_Id_Word(d, ATA_ID_COMMAND_SET_ENABLED_2);
    // Word 83 carries the signature bits and word 86 does not, hence the two different tests.
    if (!valid01(w83) || !valid(w86))
        return;
    if (bit(w83, 11) || bit(w86, 11))
        add_Feature(info, "DCO");
    if (bit(w83, 10) || bit(w86, 10))
        add_Feature(info, "48bit Address");
    struct
    {
        unsigned bit;
        const char* name;
    } const withEnable[] = {
        {9, "AAM"},  {8, "Set Max Security Extension"},
        {5, "PUIS"}, {4, "Removable Media Status Notification"},
        {3, "APM"},  {2, "CFA"},
    };
    // Only the supported bit puts a name on the list; the enabled bit merely adds the suffix. An
    // enabled bit alone is ignored here, unlike for the features above that accept either word.
    for (const auto& feature : withEnable)
        if (bit(w83, feature.bit))
            add_Feature_Enabled(info, feature.name, bit(w86, feature.bit));
    if (bit(w83, 1) || bit(w86, 1))
    {
        char entry[MAX_FEATURE_LENGTH] = {};
        snprintf(entry, sizeof(entry), "TCQ [QD=%u]", queueDepth);
        add_Feature(info, entry);
    }
    // Recorded as a property of the firmware download instead of a list entry; support for
    // segmented download is added from words 119 and 120.
    if (bit(w83, 0) || bit(w86, 0))
        info->firmwareDownload.supported = true;
}

void parse_Extension_Features(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    const uint16_t w84 = ata_Id_Word(d, ATA_ID_COMMAND_SET_EXTENSION);
    const uint16_t w87 = ata_Id_Word(d, ATA_ID_COMMAND_SET_DEFAULT);
    const bool valid84 = valid01(w84);
    // Takes a bit from either word, but only from one whose signature is valid, so 0xFFFF in an
    // unsupported word cannot switch on features.
    auto either = [&](unsigned n) { return (valid84 && bit(w84, n)) || (valid01(w87) && bit(w87, n)); };
    if (either(5))
    {
        add_Feature(info, "GPL");
        // This flag selects the GPL commands for the directory and opens the logs that only GPL
        // can read.
        scratch->gplSupported = true;
    }
    if (valid84 && bit(w84, 4))
        add_Feature(info, "Streaming");
    if (either(3))
        add_Feature(info, "Media Card Pass-through");
    if (either(1))
        add_Feature(info, "SMART Self-Test");
    if (either(0))
    {
        add_Feature(info, "SMART Error Logging");
        // Lets the gatherer fall back to the SMART log directory, and lets it try the self-test
        // log even if no directory can be read.
        scratch->smartErrorLogging = true;
    }
}

void parse_Extended_Command_Set_Features(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w119 = ata_Id_Word(d, ATA_ID_COMMAND_SET_SUPPORTED_EXT);
    const uint16_t w120 = ata_Id_Word(d, ATA_ID_COMMAND_SET_ENABLED_EXT);
    const uint16_t w86 = ata_Id_Word(d, ATA_ID_COMMAND_SET_ENABLED_2);
    // Bit 15 of word 86 announces that words 119 and 120 are in use, so their own signatures alone
    // are not enough.
    if (!valid01(w119) || !valid01(w120) || !valid(w86) || !bit(w86, 15))
        return;
    if (bit(w119, 9))
        add_Feature_Enabled(info, "DSN", bit(w120, 9));
    if (bit(w119, 8))
        add_Feature(info, "AMAC");
    struct
    {
        unsigned bit;
        const char* name;
    } const withEnable[] = {
        {7, "EPC"},
        {6, "Sense Data Reporting"},
        {5, "Free-fall Control"},
    };
    for (const auto& feature : withEnable)
        if (bit(w119, feature.bit))
            add_Feature_Enabled(info, feature.name, bit(w120, feature.bit));
    if (bit(w119, 4) || bit(w120, 4))
        info->firmwareDownload.segmented = true;
    if (bit(w119, 1))
        add_Feature_Enabled(info, "Write-Read-Verify", bit(w120, 1));
}

void parse_Trim_Sct_Nv_Cache(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    const uint16_t w169 = ata_Id_Word(d, ATA_ID_DATA_SET_MANAGEMENT);
    if (valid(w169) && (w169 & ATA_ID_DSM_TRIM))
    {
        // Word 69 bit 14: deterministic data after TRIM; bit 5: zeroes after TRIM.
        const bool deterministic = bit(scratch->word69, 14);
        const bool zeroes = bit(scratch->word69, 5);
        if (deterministic && zeroes)
            add_Feature(info, "TRIM [Deterministic, Zeroes]");
        else if (deterministic)
            add_Feature(info, "TRIM [Deterministic]");
        else if (zeroes)
            add_Feature(info, "TRIM [Zeroes]");
        else
            add_Feature(info, "TRIM");
    }
    const uint16_t w206 = ata_Id_Word(d, ATA_ID_SCT_COMMAND_TRANSPORT);
    // Bit 0 states SCT support as a whole; without it the other bits are ignored and the SCT
    // status log is not read later.
    if (valid(w206) && bit(w206, 0))
    {
        scratch->sctSupported = true;
        const char* const sctFeatures[] = {"SCT Read/Write Long", "SCT Write Same", "SCT Error Recovery Control",
                                           "SCT Feature Control", "SCT Data Tables"};
        // Bits 1 to 5 map to array entries 0 to 4, so names and bits must stay in the same order.
        // A word of 0x0005 lists only "SCT Write Same".
        for (unsigned n = 1; n <= 5; ++n)
            if (bit(w206, n))
                add_Feature(info, sctFeatures[n - 1]);
    }
    const uint16_t w214 = ata_Id_Word(d, ID_NV_CACHE);
    if (valid(w214) && bit(w214, 0))
        add_Feature_Enabled(info, "NV Cache Power Mode", bit(w214, 1));
}
} // namespace

void parse_Identify_Features(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    const uint16_t w75 = ata_Id_Word(d, ID_QUEUE_DEPTH);
    // The field stores the depth minus one: 31 means 32 commands. Without a valid word 75 the
    // depth is taken as 1. Both the NCQ and the TCQ entries use this number.
    const unsigned queueDepth = valid(w75) ? (w75 & 0x001F) + 1u : 1u;
    parse_Sata_Features(info, d, queueDepth);
    parse_Command_Set_Features(info, d);
    parse_Command_Set_2_Features(info, d, queueDepth);
    parse_Extension_Features(info, scratch, d);
    parse_Extended_Command_Set_Features(info, d);
    parse_Trim_Sct_Nv_Cache(info, scratch, d);
}

eReturnValues parse_ATA_Identify(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                 uint32_t length)
{
    // The length must match exactly because the steps below index words across the whole block
    // without checking bounds themselves.
    if (info == nullptr || scratch == nullptr || data == nullptr || length != ATA_IDENTIFY_SIZE)
        return BAD_PARAMETER;
    scratch->identifyParsed = true;
    // Defaults come first because parse_Sector_Sizes() writes only when word 106 is valid. Left at
    // 0, the sizes would turn every byte total computed from sector counts into 0.
    info->logicalSectorSize = ATA_ID_DEFAULT_SECTOR_BYTES;
    info->physicalSectorSize = ATA_ID_DEFAULT_SECTOR_BYTES;
    info->rotationRate = 0;
    // The order matters: the transfer-mode step stores word 69 for the TRIM entry of the feature
    // step. The steps mostly write only what they find, so the caller must pass a cleared record,
    // with the maker family already in the scratch record.
    parse_Identify_Capacity(info, scratch, data);
    parse_Identify_Early_Features(info, scratch, data);
    parse_Identify_Transfer_Modes(info, scratch, data);
    parse_Identify_Features(info, scratch, data);
    parse_Identify_Specifications(info, data);
    return SUCCESS;
}
} // namespace ata_info
