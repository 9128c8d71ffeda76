// The binary log pullers: what each reads on each drive type and the file it leaves, and the
// grown defect list read in 4096-byte chunks.
#include <unistd.h>

#include <algorithm>

#include "log_pull_fixture.h"
#include "logs.h"
#include "sim_faults.h"

using namespace log_pull;

namespace
{
constexpr uint8_t LOG_SENSE = 0x4D;
constexpr uint8_t INQUIRY = 0x12;
constexpr uint8_t READ_DEFECT_DATA_12 = 0xB7;
// A full chunk is the 8-byte list header and 511 descriptors of 8 bytes: 8 + 4088 = 4096.
constexpr uint32_t CHUNK = 4096;

// Adds to the shared fixture a view of the defect list commands and a recognisable log page. Tests
// open a drive, run a puller through pulled, then check the result, the commands sent and the file
// left in the folder.
class BinaryLogs : public LogPullFixture
{
  protected:
    // READ DEFECT DATA (12) as (address descriptor index, allocation length).
    std::vector<std::pair<uint32_t, uint32_t>> defect_Reads() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> reads;
        for (const SimCommandRecord& record : scsi_Sent())
            if (record.opcode() == READ_DEFECT_DATA_12)
            {
                // The format check sits in the helper, so each test that lists the defect reads
                // also checks it. Bit 3 requests the grown list, and format 3 gives the 8-byte
                // descriptors that the chunk arithmetic relies on.
                EXPECT_EQ(0x08 | 0x03, record.cdb[1]) << "GLIST only, long block format";
                // Bytes 2-5 of the command hold the index of the first descriptor wanted and bytes
                // 6-9 the allocation length, both big-endian.
                reads.emplace_back(be32_At(record.cdb, 2), be32_At(record.cdb, 6));
            }
        return reads;
    }

    static std::vector<uint8_t> marked_Page(uint8_t log)
    {
        // Each byte is the log address plus its offset, cut to 8 bits, so shifted data shows up.
        // For log 30h the page starts with 30h and reaches 00h at offset 208.
        std::vector<uint8_t> data(PAGE);
        for (size_t at = 0; at < PAGE; ++at)
            data[at] = static_cast<uint8_t>(log + at);
        return data;
    }
};

SimAtaDriveConfig pull_Ata_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.epc = true;
    // Four pages, so that the power conditions puller, at two pages a command, needs two commands.
    config.gplLogPages[0x08] = 4;
    config.gplLogPages[0x0C] = 1; // pending defects
    return config;
}

SimScsiDiskConfig pull_Scsi_Config()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // The high byte is the log page and the low byte the subpage: 15h/01h for pending defects,
    // 19h/00h for device statistics.
    config.logPages.push_back(0x1501);
    config.logPages.push_back(0x1900);
    config.vpdPages.push_back(0x8A);
    // Power Condition VPD page (SPC-5): standby Y/Z, idle A/B/C and their recovery times.
    config.info.vpdBodies[0x8A] = {0x03, 0x07, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x32, 0x00, 0x3C};
    return config;
}

// The kind of SCSI page a puller reads. With none, the puller must refuse without sending a
// command.
enum class Scsi
{
    none,
    log,
    vpd
};

// One puller with what it must do on both ATA and SCSI, so the ATA, SCSI and NVMe tests can run
// through the same table. A row for one drive type also states that the puller is refused on the
// other.
struct PullerRow
{
    const char* what;
    // A plain function pointer, so a lambda used in a row can't capture anything.
    eReturnValues (*pull)(tDevice*, const char*);
    int ataLog; // -1: no ATA row
    bool ataGpl;
    // Left empty for the SMART row, which then also requires that no general-purpose read of the
    // log was sent.
    std::vector<std::pair<unsigned, unsigned>> ataReads; // READ LOG EXT (page, count) of a GPL row
    Scsi scsi;
    uint8_t page, subpage;
    const char* name;
    const char* scsiName; // the SCSI row's name where it differs
    const char* extension;
};

const std::vector<PullerRow>& puller_Rows()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<PullerRow> rows = {
        {"extended comprehensive error log",
         get_SMART_Extended_Comprehensive_Error_Log,
         0x03,
         true,
         {{0, 1}},
         Scsi::none,
         0,
         0,
         "SMART_Ext_Comp_Error_Log",
         nullptr,
         "bin"},
        {"extended self-test log",
         [](tDevice* d, const char* f) { return get_ATA_DST_Log(d, true, f); },
         0x07,
         true,
         {{0, 1}},
         Scsi::none,
         0,
         0,
         "Ext_SMART_Self_Test_Results",
         nullptr,
         "bin"},
        {"SMART self-test log",
         [](tDevice* d, const char* f) { return get_ATA_DST_Log(d, false, f); },
         0x06,
         false,
         {},
         Scsi::none,
         0,
         0,
         "SMART_Self_Test_Results",
         nullptr,
         "bin"},
        {"self-test log",
         get_DST_Log,
         0x07,
         true,
         {{0, 1}},
         Scsi::log,
         0x10,
         0x00,
         "Ext_SMART_Self_Test_Results",
         "Self_Test_Results",
         "bin"},
        {"pending defects",
         get_Pending_Defect_List,
         0x0C,
         true,
         {{0, 1}},
         Scsi::log,
         0x15,
         0x01,
         "Pending_Defects",
         nullptr,
         "plst"},
        {"identify device data log",
         get_Identify_Device_Data_Log,
         0x30,
         true,
         {{0, 9}},
         Scsi::none,
         0,
         0,
         "Identify_Device_Data_Log",
         nullptr,
         "bin"},
        {"phy event counters",
         get_SATA_Phy_Event_Counters_Log,
         0x11,
         true,
         {{0, 1}},
         Scsi::none,
         0,
         0,
         "SATA_Phy_Event_Counters",
         nullptr,
         "bin"},
        {"device statistics",
         get_Device_Statistics_Log,
         0x04,
         true,
         {{0, 8}},
         Scsi::log,
         0x19,
         0x00,
         "Device_Statistics",
         nullptr,
         "bin"},
        {"power conditions, 1024 bytes a command",
         get_EPC_log,
         0x08,
         true,
         {{0, 2}, {2, 2}},
         Scsi::vpd,
         0x8A,
         0,
         "EPC",
         nullptr,
         "EPC"},
        {"informational exceptions",
         pull_SCSI_Informational_Exceptions_Log,
         -1,
         false,
         {},
         Scsi::log,
         0x2F,
         0x00,
         "Informational_Exceptions",
         nullptr,
         "bin"},
    };
    return rows;
}
} // namespace

TEST_F(BinaryLogs, AtaRowsReadTheirLogIntoTheirFile)
{
    open_Sata(pull_Ata_Config());
    for (const PullerRow& row : puller_Rows())
    {
        SCOPED_TRACE(row.what);
        // Every row gets an empty folder, so the file found afterwards belongs to this row.
        ASSERT_TRUE(new_Folder());
        clear_Sent();
        // Starts as neither of the expected results, so a value that is never set fails the
        // checks.
        eReturnValues result = UNKNOWN;
        // Handled before the cast below, which would turn -1 into log address FFh.
        if (row.ataLog < 0)
        {
            EXPECT_EQ("", pulled([&] { return row.pull(device.get(), folder().path().c_str()); }, result));
            EXPECT_EQ(NOT_SUPPORTED, result);
            EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
            continue;
        }
        const uint8_t log = static_cast<uint8_t>(row.ataLog);
        // Page 0 alone is marked, which is why the file comparison at the end covers just the
        // first 512 bytes.
        sata->ata.set_Log_Page(log, 0, marked_Page(log));
        const std::string file = pulled([&] { return row.pull(device.get(), folder().path().c_str()); }, result);
        ASSERT_EQ(SUCCESS, result) << ata_Text();
        expect_Name(file, row.name, row.extension);
        EXPECT_EQ(row.ataReads, gpl_Reads(log)) << ata_Text();
        // A general-purpose row must send no SMART read of its log, the SMART row exactly one.
        EXPECT_EQ(row.ataGpl ? 0u : 1u, smart_Reads(log)) << ata_Text();
        const std::vector<uint8_t> saved = file_Bytes(folder().file(file));
        ASSERT_GE(saved.size(), PAGE);
        EXPECT_EQ(marked_Page(log), std::vector<uint8_t>(saved.begin(), saved.begin() + PAGE));
    }
}

TEST_F(BinaryLogs, ScsiRowsReadTheirPageIntoTheirFile)
{
    open_Scsi(pull_Scsi_Config());
    for (const PullerRow& row : puller_Rows())
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(new_Folder());
        clear_Sent();
        eReturnValues result = UNKNOWN;
        const std::string file = pulled([&] { return row.pull(device.get(), folder().path().c_str()); }, result);
        if (row.scsi == Scsi::none)
        {
            EXPECT_EQ(NOT_SUPPORTED, result);
            EXPECT_EQ("", file);
            EXPECT_TRUE(scsi_Sent().empty()) << log_Text();
            continue;
        }
        ASSERT_EQ(SUCCESS, result) << log_Text();
        expect_Name(file, row.scsiName ? row.scsiName : row.name, row.extension);
        const std::vector<uint8_t> saved = file_Bytes(folder().file(file));
        ASSERT_GE(saved.size(), 4u);
        // Bytes 2 and 3 hold the big-endian length of what follows the 4-byte header. For the
        // power condition page that is 000Eh, so the file must have 4 + 14 = 18 bytes.
        EXPECT_EQ(saved.size(), 4u + (saved[2] << 8 | saved[3])) << "the whole page, as its header counts it";
        // The two kinds of page differ in their headers: a VPD page has its code in byte 1, a log
        // page has its code in the low six bits of byte 0 and the subpage in byte 1.
        if (row.scsi == Scsi::vpd)
        {
            EXPECT_EQ(row.page, saved[1]);
            EXPECT_EQ(pull_Scsi_Config().info.vpdBodies[0x8A], std::vector<uint8_t>(saved.begin() + 4, saved.end()));
            EXPECT_EQ(0u, scsi_Sent_Count(LOG_SENSE));
            continue;
        }
        EXPECT_EQ(row.page, saved[0] & 0x3F);
        EXPECT_EQ(row.subpage, saved[1]);
        // Bit 6 of byte 0 marks the subpage format. It must be set for pending defects (15h/01h)
        // and clear for pages with subpage 0.
        EXPECT_EQ(row.subpage != 0, (saved[0] & 0x40) != 0);
        EXPECT_EQ(0u, scsi_Sent_Count(INQUIRY));
    }
}

TEST_F(BinaryLogs, NvmeHasNoRowButTheSelfTestLog)
{
    open_Nvme();
    for (const PullerRow& row : puller_Rows())
    {
        // Compares function pointers, so the two rows that call get_ATA_DST_Log through lambdas
        // are still run and must be refused.
        if (row.pull == get_DST_Log)
            continue;
        SCOPED_TRACE(row.what);
        eReturnValues result = UNKNOWN;
        EXPECT_EQ("", pulled([&] { return row.pull(device.get(), folder().path().c_str()); }, result));
        EXPECT_EQ(NOT_SUPPORTED, result);
    }
}

TEST_F(BinaryLogs, NvmeSelfTestLogGoesToTheCurrentFolder)
{
    open_Nvme();
    // The puller is given this folder while the process stands in the fixture's one, so the place
    // of the file shows which of the two was used.
    TempDir elsewhere(0700, secure_Test_Base());
    ASSERT_TRUE(elsewhere.valid());
    char previous[4096] = {};
    // The working directory belongs to the whole process, so it is saved here for the tests that
    // run later.
    ASSERT_NE(nullptr, getcwd(previous, sizeof(previous)));
    ASSERT_EQ(0, chdir(folder().path().c_str()));
    eReturnValues result = UNKNOWN;
    const std::string file = pulled([&] { return get_DST_Log(device.get(), elsewhere.path().c_str()); }, result);
    // Restored before the next ASSERT, which would leave the test on failure and keep the process
    // in a temporary folder.
    EXPECT_EQ(0, chdir(previous));
    ASSERT_EQ(SUCCESS, result) << log_Text();
    expect_Name(file, "LOG_PAGE_6", "bin");
    EXPECT_TRUE(files_In(elsewhere.path()).empty()) << "the folder is not passed to the NVMe puller";
    // The log has a 4-byte header and 20 results of 28 bytes: 4 + 560 = 564.
    EXPECT_EQ(564u, file_Bytes(folder().file(file)).size()) << "the whole Device Self-test log";
    size_t selfTestReads = 0;
    // Counts Get Log Page (opcode 02h) on the admin queue with log identifier 06h in the low byte
    // of dword 10. present() is tested first, so records without an NVMe command are passed over.
    for (const SimCommandRecord& record : sim->machine().log().all())
        selfTestReads += record.nvme.present() && record.nvme.queue == 'A' && record.nvme.opcode() == 0x02 &&
                         (record.nvme.cdw[10] & 0xFF) == 0x06;
    EXPECT_EQ(1u, selfTestReads);
}

TEST_F(BinaryLogs, SelfTestLogOfADriveWithoutGplIsTheSmartOne)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // With general-purpose logging the same puller reads log 07h, as its table row expects;
    // without it, log 06h is read through SMART.
    config.gpl = false;
    open_Sata(config);
    eReturnValues result = UNKNOWN;
    const std::string file = pulled([&] { return get_DST_Log(device.get(), folder().path().c_str()); }, result);
    ASSERT_EQ(SUCCESS, result) << ata_Text();
    expect_Name(file, "SMART_Self_Test_Results", "bin");
    EXPECT_EQ(1u, smart_Reads(0x06));
}

// ---- Grown defect list ----

namespace
{
SimScsiDiskConfig with_Grown_Defects(size_t entries)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.readDefectData = true;
    // Addresses start above 32 bits, so both halves of a descriptor count. The step of 3 lets each
    // address tell its index: entry 511 is 100000000h + 1533.
    for (size_t n = 0; n < entries; ++n)
        config.grownDefects.push_back(0x100000000ULL + 3 * n);
    return config;
}

uint64_t be64_At(const std::vector<uint8_t>& bytes, size_t at)
{
    // The cast must come before the shift, since shifting a 32-bit value by 32 is undefined.
    return static_cast<uint64_t>(be32_At(bytes, at)) << 32 | be32_At(bytes, at + 4);
}
} // namespace

TEST_F(BinaryLogs, GrownListInChunksOf511Descriptors)
{
    struct Case
    {
        size_t entries;
        std::vector<uint32_t> indexes; // of the 4096-byte reads
    };
    // The counts sit around the chunk limit: 511 fill one chunk, 512 need a second for a single
    // descriptor, and 1533 fill exactly three with no empty fourth read.
    const std::vector<Case> cases = {
        {10, {0}}, {511, {0}}, {512, {0, 511}}, {600, {0, 511}}, {1533, {0, 511, 1022}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.entries);
        ASSERT_TRUE(new_Folder());
        open_Scsi(with_Grown_Defects(row.entries));
        eReturnValues result = UNKNOWN;
        const std::string file =
            pulled([&] { return pull_SCSI_G_List(device.get(), folder().path().c_str()); }, result);
        ASSERT_EQ(SUCCESS, result) << log_Text();
        expect_Name(file, "GLIST", "bin");
        // The first command asks for 8 bytes, the header alone, which gives the list length. The
        // chunk reads follow and begin again at index 0.
        std::vector<std::pair<uint32_t, uint32_t>> expected = {{0, 8}};
        for (uint32_t index : row.indexes)
            expected.emplace_back(index, CHUNK);
        EXPECT_EQ(expected, defect_Reads());

        // Each chunk saved whole: its header, then the descriptors from its index, then zeros.
        const std::vector<uint8_t> saved = file_Bytes(folder().file(file));
        ASSERT_EQ(row.indexes.size() * CHUNK, saved.size());
        for (size_t chunk = 0; chunk < row.indexes.size(); ++chunk)
        {
            const size_t at = chunk * CHUNK;
            // With 600 entries the second chunk starts at index 511, so 89 descriptors are left
            // and all fit. Its length field reads 712, the last descriptor starts 712 bytes into
            // the chunk, and zeros follow from byte 720.
            const size_t left = row.entries - row.indexes[chunk];
            const size_t held = std::min<size_t>(left, 511);
            // The length counts all descriptors from the index on, not those in the chunk: the
            // first of 600 entries' chunks says 4800 although it holds 4088 bytes of them.
            EXPECT_EQ(left * 8, be32_At(saved, at + 4)) << "list length from the index";
            EXPECT_EQ(0x100000000ULL + 3 * row.indexes[chunk], be64_At(saved, at + 8));
            EXPECT_EQ(0x100000000ULL + 3 * (row.indexes[chunk] + held - 1), be64_At(saved, at + held * 8));
            EXPECT_TRUE(std::all_of(saved.begin() + at + 8 + held * 8, saved.begin() + at + CHUNK, [](uint8_t b) {
                return b == 0;
            })) << "nothing of an earlier chunk behind the last descriptor";
        }
    }
}

TEST_F(BinaryLogs, GrownListEmptyOrRefused)
{
    // An empty list: the header read alone, no file.
    open_Scsi(with_Grown_Defects(0));
    eReturnValues result = UNKNOWN;
    EXPECT_EQ("", pulled([&] { return pull_SCSI_G_List(device.get(), folder().path().c_str()); }, result));
    EXPECT_EQ(SUCCESS, result);
    // The length in the header is 0, so no chunk is requested.
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{0, 8}}), defect_Reads());

    // A drive without READ DEFECT DATA: the header read's failure, no file.
    SimScsiDiskConfig refusing = with_Grown_Defects(10);
    // The ten entries stay configured, so the failure comes from the refused command and not from
    // an empty list.
    refusing.readDefectData = false;
    open_Scsi(refusing);
    EXPECT_EQ("", pulled([&] { return pull_SCSI_G_List(device.get(), folder().path().c_str()); }, result));
    // result still held SUCCESS from the first pull, so this also proves that the second one set
    // it.
    EXPECT_NE(SUCCESS, result);
}

TEST_F(BinaryLogs, FailedChunkEndsThePullWithFailure)
{
    // 1200 entries need chunks at 0, 511 and 1022, so a pull that went on after the failure would
    // send a third chunk read.
    open_Scsi(with_Grown_Defects(1200));
    // The chunk at index 511 fails with a defect list error; the pull must not go on past it.
    scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                           return view.cdb != nullptr && !view.cdb->empty() && (*view.cdb)[0] == READ_DEFECT_DATA_12 &&
                                  be32_At(*view.cdb, 2) == 511;
                       })
                           .check_Condition(0x03, 0x19, 0x00)
                           .once());
    eReturnValues result = UNKNOWN;
    const std::string file = pulled([&] { return pull_SCSI_G_List(device.get(), folder().path().c_str()); }, result);
    EXPECT_EQ(FAILURE, result);
    // The fault strikes once, so a repeated read would succeed and appear here as an additional
    // entry.
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{0, 8}, {0, CHUNK}, {511, CHUNK}}), defect_Reads());
    ASSERT_NE("", file) << "the chunk read before the failure stays";
    // Exactly one chunk: nothing of the failed read is added to the file.
    EXPECT_EQ(CHUNK, file_Bytes(folder().file(file)).size());
}

TEST_F(BinaryLogs, FilesAreNamedFromTheSafeDriveIdOnly)
{
    SimScsiDiskConfig config = with_Grown_Defects(3);
    // The second row pulls the pending defects page, so the disk has to offer it.
    config.logPages.push_back(0x1501);
    open_Scsi(config);
    // Written after opening, straight into the device structure that file names are built from.
    // The two dots and slash, twice, and the space each become an underscore, which gives
    // "______x_y".
    snprintf(device->driveInfo.serialNumber, sizeof(device->driveInfo.serialNumber), "../../x y");
    struct Case
    {
        const char* logName;
        eReturnValues (*pull)(tDevice*, const char*);
        const char* extension;
    };
    // One puller writes its file chunk by chunk, the other saves a single log page; both must
    // build the name from the same cleaned serial.
    for (const Case& row :
         std::vector<Case>{{"GLIST", pull_SCSI_G_List, "bin"}, {"Pending_Defects", get_Pending_Defect_List, "plst"}})
    {
        SCOPED_TRACE(row.logName);
        ASSERT_TRUE(new_Folder());
        eReturnValues result = UNKNOWN;
        const std::string file = pulled([&] { return row.pull(device.get(), folder().path().c_str()); }, result);
        ASSERT_EQ(SUCCESS, result);
        expect_Name(file, row.logName, row.extension, "______x_y");
    }
}
