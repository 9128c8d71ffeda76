// The SMART attribute table, the capability questions and the attribute names.
#include <cstring>
#include <memory>

#include "blank_device_record.h"
#include "health/smart_attribute_names.h"
#include "maker_family.h"
#include "smart.h"
#include "smart_sim_fixture.h"

namespace
{
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_DATA = 0xD0;
constexpr uint8_t SMART_READ_THRESHOLDS = 0xD1;

std::unique_ptr<smartAttributeTable> read_Table(tDevice* device, eReturnValues& result)
{
    // The parentheses zero the table. Without them its contents would be undefined after a failed
    // read, and the checks for entries that must stay invalid would mean nothing.
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    result = get_SMART_Attributes(device, table.get());
    return table;
}

class SmartAttributes : public SmartSimFixture
{
};
} // namespace

TEST_F(SmartAttributes, EntriesGoByIdWithTheirThresholds)
{
    // An attribute row gives ID, status flags, nominal value, worst value and the raw data as one
    // number, low byte first. The second list pairs an ID with its threshold. The rows are out of
    // ID order, since the table is indexed by ID and not by slot.
    open_Sata(ata_With_Attributes(
        {
            {0x05, 0x0033, 100, 98, 0x0000000000000012ULL},
            {0x00, 0x0000, 0, 0, 0}, // empty slot
            {0xFF, 0x0001, 1, 1, 0}, // invalid ID
            {0xC2, 0x0022, 65, 40, 0x0055000000230023ULL},
            {0x09, 0x0032, 90, 90, 0x1111},
            {0x09, 0x0032, 80, 70, 0x2222}, // the later entry of an ID wins
        },
        {{0x05, 10}, {0xC2, 0}, {0xFF, 5}, {0x00, 7}, {0xBB, 30}}));
    eReturnValues result = UNKNOWN;
    std::unique_ptr<smartAttributeTable> table = read_Table(device.get(), result);
    ASSERT_EQ(SUCCESS, result);

    const smartAttributeEntry& reallocated = table->attributes[0x05];
    EXPECT_TRUE(reallocated.valid);
    // Bit 0 of the status word marks a pre-fail attribute: it is set in 0033h and clear in the
    // 0022h of the temperature entry.
    EXPECT_TRUE(reallocated.preFail);
    EXPECT_EQ(0x05, reallocated.attribute.attributeNumber);
    EXPECT_EQ(0x0033, reallocated.attribute.status);
    EXPECT_EQ(100, reallocated.attribute.nominal);
    EXPECT_EQ(98, reallocated.attribute.worstEver);
    EXPECT_EQ(0x12, reallocated.attribute.rawData[0]);
    EXPECT_TRUE(reallocated.thresholdValid);
    EXPECT_EQ(10, reallocated.threshold.thresholdValue);

    const smartAttributeEntry& temperature = table->attributes[0xC2];
    EXPECT_FALSE(temperature.preFail);
    // The raw value 0055000000230023h read from its low end gives these seven bytes. The top byte
    // of the 64-bit number has no place in the attribute entry.
    const uint8_t raw[7] = {0x23, 0x00, 0x23, 0x00, 0x00, 0x00, 0x55};
    EXPECT_EQ(0, memcmp(raw, temperature.attribute.rawData, sizeof(raw)));
    // The threshold is 0 here, which still counts as present; test thresholdValid and not the
    // value.
    EXPECT_TRUE(temperature.thresholdValid);

    EXPECT_EQ(80, table->attributes[0x09].attribute.nominal);
    EXPECT_EQ(0x22, table->attributes[0x09].attribute.rawData[0]);
    EXPECT_FALSE(table->attributes[0x09].thresholdValid);

    // A threshold for an ID the data did not list.
    EXPECT_FALSE(table->attributes[0xBB].valid);
    EXPECT_TRUE(table->attributes[0xBB].thresholdValid);
    EXPECT_EQ(30, table->attributes[0xBB].threshold.thresholdValue);

    // Slots 00h and FFh are ignored in both structures.
    EXPECT_FALSE(table->attributes[0x00].valid || table->attributes[0x00].thresholdValid);
    EXPECT_FALSE(table->attributes[0xFF].valid || table->attributes[0xFF].thresholdValid);
}

TEST_F(SmartAttributes, TwoCommandsPerCall)
{
    open_Sata();
    eReturnValues result = UNKNOWN;
    read_Table(device.get(), result);
    ASSERT_EQ(SUCCESS, result);
    // The two reads are also counted one by one below, as a total of two could hide the same read
    // sent twice.
    EXPECT_EQ(2u, ata_Sent().size()) << ata_Text();
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_READ_DATA));
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_READ_THRESHOLDS));
}

TEST_F(SmartAttributes, FailuresOfTheTwoReads)
{
    SimAtaDriveConfig badChecksum = sim_Ata_Drive_Config();
    badChecksum.smartDataChecksumBad = true;
    open_Sata(badChecksum);
    eReturnValues result = UNKNOWN;
    std::unique_ptr<smartAttributeTable> table = read_Table(device.get(), result);
    // The checksum warning is returned as the result and the entries are withheld, so a caller
    // cannot use doubtful data by overlooking the code.
    EXPECT_EQ(WARN_INVALID_CHECKSUM, result);
    EXPECT_FALSE(table->attributes[0x05].valid) << "the table stays as the caller zeroed it";

    open_Sata();
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_DATA).abort());
    table = read_Table(device.get(), result);
    EXPECT_NE(SUCCESS, result);
    // The data read comes first, and its failure ends the call before the thresholds are asked
    // for.
    EXPECT_EQ(1u, ata_Sent().size()) << "no thresholds without data";

    // Thresholds that cannot be read are silent: every attribute is without one.
    open_Sata();
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_THRESHOLDS).abort());
    table = read_Table(device.get(), result);
    // SUCCESS therefore does not promise thresholds: only thresholdValid tells a caller whether a
    // comparison is possible.
    EXPECT_EQ(SUCCESS, result);
    EXPECT_TRUE(table->attributes[0x05].valid);
    for (const smartAttributeEntry& entry : table->attributes)
        EXPECT_FALSE(entry.thresholdValid);
}

TEST_F(SmartAttributes, SmartOffOrOtherDrivesAreNotSupported)
{
    SimAtaDriveConfig off = sim_Ata_Drive_Config();
    off.smartEnabled = false;
    open_Sata(off);
    device->verbosity = VERBOSITY_DEFAULT;
    eReturnValues result = UNKNOWN;
    const std::string printed = library_Output_Of([&] { read_Table(device.get(), result); });
    EXPECT_EQ(NOT_SUPPORTED, result);
    EXPECT_EQ("Getting SMART attributes is not supported on this drive type at this time\n", printed);
    // The answer comes from the IDENTIFY data already in the record, so a drive with SMART off is
    // not sent a command it would reject.
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    EXPECT_FALSE(is_SMART_Enabled(device.get()));

    open_Scsi();
    read_Table(device.get(), result);
    EXPECT_EQ(NOT_SUPPORTED, result);
    // A null table is a caller's mistake and gets its own code, even though this drive type is not
    // supported either.
    EXPECT_EQ(BAD_PARAMETER, get_SMART_Attributes(device.get(), nullptr));
}

TEST_F(SmartAttributes, NvmeDrivesGiveTheirHealthLog)
{
    open_Nvme();
    nvme->health().criticalWarning = 0x04;
    nvme->health().percentageUsed = 17;
    // Opening the drive has sent commands of its own; they are dropped so that the count below
    // covers the attribute call alone.
    sim->machine().log().clear();
    eReturnValues result = UNKNOWN;
    std::unique_ptr<smartAttributeTable> table = read_Table(device.get(), result);
    ASSERT_EQ(SUCCESS, result);
    // For NVMe the attribute entries are not used; the raw log is copied instead. Byte 0 is the
    // critical warning and byte 5 the percentage used, as the log page lays them out.
    EXPECT_EQ(0x04, table->nvmeHealthLog[0]);
    EXPECT_EQ(17, table->nvmeHealthLog[5]);
    const std::vector<SimCommandRecord> sent = sim->machine().log().all();
    ASSERT_EQ(1u, sent.size()) << log_Text();
    // 02h is Get Log Page, and the namespace ID FFFFFFFFh asks for the log of the whole
    // controller.
    EXPECT_EQ(0x02, sent[0].nvme.opcode());
    EXPECT_EQ(0xFFFFFFFFu, sent[0].nvme.nsid());
    EXPECT_TRUE(is_SMART_Enabled(device.get()));
}

TEST_F(SmartAttributes, CapabilitiesFromIdentifyData)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<unsigned, uint16_t>> words;
        bool enabled, errorLogging, transport;
    };
    // Word 85 bit 0 says SMART is on, bit 0 of word 84 or 87 says error logging, and word 206 bit
    // 0 says SCT. Words 84 and 87 count only with 01b in their top two bits: 4001h qualifies,
    // 0001h and FFFFh do not. In the last row SCT is reported although SMART is off, as the
    // answers are independent.
    const std::vector<Case> cases = {
        {"SMART on, error logging in word 84, SCT",
         {{84, 0x4001}, {85, 0x0001}, {87, 0x4000}, {206, 0x0001}},
         true,
         true,
         true},
        {"error logging in word 87 only", {{84, 0x4000}, {85, 0x0001}, {87, 0x4001}, {206, 0x0000}}, true, true, false},
        {"word 84 without its 01b signature", {{84, 0x0001}, {85, 0x0001}, {87, 0x0000}}, true, false, false},
        {"words FFFFh", {{84, 0xFFFF}, {85, 0xFFFF}, {87, 0xFFFF}, {206, 0xFFFF}}, false, false, false},
        {"SMART off", {{85, 0x0000}, {206, 0x0011}}, false, false, true},
    };
    // No simulated drive stands behind this record, so the answers can come only from what the
    // test puts into it.
    std::unique_ptr<tDevice> record = blank_Device();
    record->driveInfo.driveType = ATA_DRIVE;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        // A row sets only the words it cares about, so those of the row before must be cleared or
        // they would leak into this one.
        memset(record->driveInfo.identifyData.ataIdentify, 0, ATA_IDENTIFY_SIZE);
        for (const auto& word : row.words)
            set_Identify_Word(record.get(), word.first, word.second);
        EXPECT_EQ(row.enabled, is_SMART_Enabled(record.get()));
        EXPECT_EQ(row.errorLogging, is_SMART_Error_Logging_Supported(record.get()));
        EXPECT_EQ(row.transport, is_SMART_Command_Transport_Supported(record.get()));
    }
    // The identify words of the last row are still there, including the SCT bit that just gave
    // true. The false answers now come from the drive type being checked first.
    record->driveInfo.driveType = SCSI_DRIVE;
    EXPECT_FALSE(is_SMART_Error_Logging_Supported(record.get()));
    EXPECT_FALSE(is_SMART_Command_Transport_Supported(record.get()));
    record->driveInfo.driveType = RAID_DRIVE;
    EXPECT_FALSE(is_SMART_Enabled(record.get()));
}

TEST_F(SmartAttributes, ScsiSmartIsOnWhenMrieIsSet)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    open_Scsi(config);
    EXPECT_TRUE(is_SMART_Enabled(device.get())) << "the disk's page says MRIE 6";
    EXPECT_EQ(1u, scsi_Sent_Count(0x5A));

    // Without MODE SENSE (10) the page is read with MODE SENSE (6); MRIE 0 answers false.
    config.unsupportedOpcodes.insert(0x5A);
    open_Scsi(config);
    std::vector<uint8_t> page = scsi_Disk().mode_Page(0x1C, 0);
    // The low four bits of byte 3 in page 1Ch are MRIE. The page is read, changed and put back, so
    // its other fields keep their values.
    page[3] = 0;
    scsi_Disk().set_Mode_Page(0x1C, 0, page, true);
    // Leaves just the commands of the next question: one refused MODE SENSE (10), then one MODE
    // SENSE (6).
    clear_Sent();
    EXPECT_FALSE(is_SMART_Enabled(device.get()));
    EXPECT_EQ(1u, scsi_Sent_Count(0x5A));
    EXPECT_EQ(1u, scsi_Sent_Count(0x1A));
    page[3] = 6;
    scsi_Disk().set_Mode_Page(0x1C, 0, page, true);
    EXPECT_TRUE(is_SMART_Enabled(device.get()));
}

// ---- Names ----

namespace
{
std::string name_Of(tDevice* device, uint8_t id)
{
    char buffer[SMART_ATTRIBUTE_NAME_SIZE];
    // Filled with a visible character so that bytes the library leaves alone would show up in the
    // loop below. That loop runs from the end of the name to the end of the buffer, not just over
    // the terminator.
    memset(buffer, 'x', sizeof(buffer));
    char* name = buffer;
    get_Attribute_Name(device, id, &name);
    for (size_t i = strlen(buffer); i < sizeof(buffer); ++i)
        EXPECT_EQ(0, buffer[i]) << "the buffer is zeroed first";
    return buffer;
}

// A record whose maker family is the wanted one, by the texts the family tests read.
std::unique_ptr<tDevice> record_Of(const char* vendor, const char* model, uint64_t wwn = 0)
{
    // A blank record is enough because the family is judged from its texts and numbers without
    // asking a drive. snprintf() cuts texts that are too long and always terminates them.
    std::unique_ptr<tDevice> record = blank_Device();
    record->driveInfo.driveType = ATA_DRIVE;
    record->driveInfo.interfaceType = IDE_INTERFACE;
    snprintf(record->driveInfo.t10VendorId, sizeof(record->driveInfo.t10VendorId), "%s", vendor);
    snprintf(record->driveInfo.modelNumber, sizeof(record->driveInfo.modelNumber), "%s", model);
    record->driveInfo.wwn = wwn;
    return record;
}
} // namespace

TEST(SmartAttributeNames, EachFamilyHasItsList)
{
    std::unique_ptr<tDevice> generic = record_Of("ATA", "SOME DISK");
    // The family is confirmed first; if a record fell into another family, the name checks below
    // would test the wrong list.
    ASSERT_EQ(NON_VORNAKE, is_Vornake_Family(generic.get()));
    std::unique_ptr<tDevice> maker = record_Of("ATA", "VQ1000");
    ASSERT_EQ(VORNAKE, is_Vornake_Family(maker.get()));

    // The trailing blank belongs to the generic text and is missing from the maker's, so trimming
    // or sharing the two strings would change what callers print.
    EXPECT_EQ("Spin Retry Count ", name_Of(generic.get(), 0x0A)) << "with its trailing blank";
    EXPECT_EQ("Spin Retry Count", name_Of(maker.get(), 0x0A));
    EXPECT_EQ("Pending-Sparing Count", name_Of(generic.get(), 0xC5));
    EXPECT_EQ("", name_Of(generic.get(), 0x02));
    // The maker list stands alone: an ID it lacks yields an empty name and is not looked up
    // elsewhere.
    EXPECT_EQ("", name_Of(maker.get(), 0x02)) << "an ID the maker list does not name";
    EXPECT_EQ("Head Health Self Assessment", name_Of(maker.get(), 0x12));
    EXPECT_EQ("Offline Uncorrectable Sector Count", name_Of(maker.get(), 0xC6));
    EXPECT_EQ("Free Fall Event", name_Of(maker.get(), 0xFE));
    EXPECT_EQ("", name_Of(maker.get(), 0xFF));

    // Null arguments change nothing.
    get_Attribute_Name(maker.get(), 1, nullptr);
    char* none = nullptr;
    // The pointer to the buffer and the buffer itself can each be null, so both levels are tried.
    get_Attribute_Name(maker.get(), 1, &none);
}

TEST(SmartAttributeNames, ListsByFamilyCode)
{
    struct Case
    {
        eVornakeFamily family;
        size_t names;
    };
    // The families with 11 names share the size of the generic list. Counts catch an entry added
    // or dropped by accident; update them together with the lists.
    const std::vector<Case> cases = {
        {NON_VORNAKE, 11},
        {PRUVA, 11},
        {VORNAKE_VENDOR_A, 11},
        {BRELQUIN, 11},
        {VORNAKE_VENDOR_H, 11},
        {VORNAKE_VENDOR_SSD_PJ, 11},
        {VORNAKE, 32},
        {DUNMIR, 47},
        {TAVELIN, 35},
        {VORNAKE_VENDOR_B, 38},
        {VORNAKE_VENDOR_C, 38},
        {VORNAKE_VENDOR_D, 16},
        {VORNAKE_VENDOR_E, 16},
        {PELDRUM, 8},
        {WEXLON, 7},
        {VORNAKE_VENDOR_F, 20},
        {VORNAKE_VENDOR_G, 29},
        {VORNAKE_VENDOR_K, 29},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.family);
        size_t named = 0;
        // The counter is wider than the ID on purpose: a uint8_t would wrap from 255 to 0 and the
        // loop would not end.
        for (unsigned id = 0; id < 256; ++id)
        {
            const char* name = health::smart_Attribute_Name(row.family, static_cast<uint8_t>(id));
            if (name != nullptr)
            {
                ++named;
                // 35 characters is the longest name in use, reached by "Unused Reserved Block
                // Count (Total)". Longer ones have to be weighed against the size of the caller's
                // buffer.
                EXPECT_LE(strlen(name), 35u);
            }
        }
        EXPECT_EQ(row.names, named);
    }
    struct Exact
    {
        eVornakeFamily family;
        uint8_t id;
        const char* name;
    };
    // Picks entries where similar lists part. Vendors B and C both have 38 names and agree on F5h
    // but not on B1h, so the counts above cannot tell them apart. Vendor F writes "loss" for C0h
    // and "Loss" for AEh, and the comparison is case-sensitive, so the texts must stay exactly as
    // they are.
    const std::vector<Exact> exact = {
        {VORNAKE_VENDOR_B, 0xF5, "SSD Life Left %"},
        {VORNAKE_VENDOR_C, 0xF5, "SSD Life Left %"},
        {VORNAKE_VENDOR_B, 0xB1, "Wear Leveling Count"},
        {VORNAKE_VENDOR_C, 0xB1, "Endurance Used"},
        {VORNAKE_VENDOR_B, 0xB4, "Unused Reserved Block Count (Total)"},
        {VORNAKE_VENDOR_C, 0xFA, "Read Error Retry Rate"},
        {VORNAKE_VENDOR_F, 0xC0, "Unexpected Power loss Count"},
        {VORNAKE_VENDOR_F, 0xAE, "Unexpected Power Loss Count"},
        {PRUVA, 0x0A, "Spin Retry Count "},
        {VORNAKE_VENDOR_SSD_PJ, 0x0A, "Spin Retry Count "},
        {DUNMIR, 0x06, "Start/Stop Count"},
        {DUNMIR, 0xFA, "Read Error Retry Rate"},
        {TAVELIN, 0xFE, "Free Fall Count"},
        {VORNAKE_VENDOR_D, 0xEA, "Lifetime Writes To Flash in GiB"},
        {PELDRUM, 0x0B, "Recalibration Retry Count"},
        {WEXLON, 0x01, "Firm Error Rate"},
        {VORNAKE_VENDOR_G, 0xB7, "SATA/PCIe Interface Downshift Count"},
        {VORNAKE_VENDOR_K, 0xA0, "Uncorrectable Sector Count - R/W"},
    };
    for (const Exact& row : exact)
    {
        const char* name = health::smart_Attribute_Name(row.family, row.id);
        // A missing name ends the whole test here, leaving the later rows unchecked; the expected
        // text is printed to show which row it was.
        ASSERT_NE(nullptr, name) << row.name;
        EXPECT_STREQ(row.name, name);
    }
}
