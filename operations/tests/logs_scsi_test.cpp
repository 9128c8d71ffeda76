// The SCSI log, VPD and mode page readers: sizes from the page lists and headers, the sense that
// decides between NOT_SUPPORTED and FAILURE, and the MODE SENSE (10) to (6) fallback that the
// device record keeps.
#include <algorithm>
#include <cstring>
#include <sys/stat.h>

#include "logs.h"
#include "smart_sim_fixture.h"
#include "temp_dir.h"

namespace
{
constexpr uint8_t LOG_SENSE = 0x4D;
constexpr uint8_t MODE_SENSE_6 = 0x1A;
constexpr uint8_t MODE_SENSE_10 = 0x5A;
constexpr uint8_t INQUIRY = 0x12;

size_t file_Size(const std::string& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
}

class ScsiLogs : public SmartSimFixture
{
  protected:
    SimFaultList& faults() { return scsi->faults(); }
};

SimScsiDiskConfig with_Subpage_Log()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.logPages.push_back(0x1901);
    return config;
}
} // namespace

TEST_F(ScsiLogs, LogPageSizes)
{
    open_Scsi(with_Subpage_Log());
    struct Case
    {
        uint8_t page, subpage;
        eReturnValues result;
        uint32_t size;
    };
    const std::vector<Case> cases = {
        {0x2F, 0x00, SUCCESS, 12},                                  // one parameter of 4 bytes after the two headers
        {0x0D, 0x00, SUCCESS, 4 + 6 + 6}, {0x19, 0x01, SUCCESS, 4}, // a listed subpage without parameters
        {0x19, 0x00, NOT_SUPPORTED, 0},   {0x2F, 0x01, NOT_SUPPORTED, 0}, {0x30, 0x00, NOT_SUPPORTED, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << unsigned(row.page) << "/" << unsigned(row.subpage));
        uint32_t size = 1;
        EXPECT_EQ(row.result, get_SCSI_Log_Size(device.get(), row.page, row.subpage, &size));
        EXPECT_EQ(row.size, size);
    }

    // A listed page whose header cannot be read alone: the largest size there can be.
    faults().add(SimFault::when([](const SimFaultView& view) {
                     return view.cdb && (*view.cdb)[0] == LOG_SENSE && ((*view.cdb)[2] & 0x3F) == 0x2F &&
                            (*view.cdb)[8] == 4;
                 }).check_Condition(0x05, 0x24, 0x00));
    uint32_t size = 0;
    EXPECT_EQ(SUCCESS, get_SCSI_Log_Size(device.get(), 0x2F, 0, &size));
    EXPECT_EQ(65535u, size);
}

TEST_F(ScsiLogs, ReadsAndTheirRefusals)
{
    open_Scsi();
    std::vector<uint8_t> page(64, 0xEE);
    ASSERT_EQ(SUCCESS, get_SCSI_Log(device.get(), 0x2F, 0, nullptr, nullptr, true, page.data(), 64, nullptr));
    EXPECT_EQ(0x2F, page[0]);
    EXPECT_EQ(8, page[3]);
    const SimCommandRecord last = sim->machine().log().sg_Io().back();
    EXPECT_EQ(LOG_SENSE, last.opcode());
    EXPECT_EQ(0x40 | 0x2F, last.cdb[2]) << "cumulative values";
    EXPECT_EQ(0, last.cdb[1] & 0x01) << "SP clear";

    // The sense decides: invalid field is NOT_SUPPORTED, anything else a failure.
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Log(device.get(), 0x30, 0, nullptr, nullptr, true, page.data(), 64, nullptr));
    faults().add(SimFault::on_Opcode(LOG_SENSE).invalid_Opcode().once());
    EXPECT_EQ(FAILURE, get_SCSI_Log(device.get(), 0x2F, 0, nullptr, nullptr, true, page.data(), 64, nullptr));
    EXPECT_EQ(BAD_PARAMETER, get_SCSI_Log(device.get(), 0x2F, 0, nullptr, nullptr, true, nullptr, 64, nullptr));
    // Without the buffer flag the size comes from the drive, and an unlisted page is refused.
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Log(device.get(), 0x30, 0, nullptr, nullptr, false, nullptr, 0, nullptr));
}

TEST_F(ScsiLogs, VpdPages)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.serial = "SER0000001";
    open_Scsi(config);
    uint32_t size = 0;
    ASSERT_EQ(SUCCESS, get_SCSI_VPD_Page_Size(device.get(), 0x80, &size));
    EXPECT_EQ(4u + 10u, size) << "the page header and the unit serial number";
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_VPD_Page_Size(device.get(), 0x89, &size));
    EXPECT_EQ(0u, size);

    std::vector<uint8_t> page(32, 0xEE);
    ASSERT_EQ(SUCCESS, get_SCSI_VPD(device.get(), 0x80, nullptr, nullptr, true, page.data(), 14, nullptr));
    EXPECT_EQ(0x80, page[1]);
    EXPECT_EQ("SER0000001", std::string(page.begin() + 4, page.begin() + 14));
    EXPECT_EQ(0xEE, page[14]) << "nothing past the buffer length";
    const SimCommandRecord last = sim->machine().log().sg_Io().back();
    EXPECT_EQ(INQUIRY, last.opcode());
    EXPECT_EQ(0x01, last.cdb[1] & 0x01) << "EVPD";
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_VPD(device.get(), 0x89, nullptr, nullptr, false, nullptr, 0, nullptr));
}

TEST_F(ScsiLogs, ModePagesWithTheirBlockDescriptor)
{
    open_Scsi();
    // MODE SENSE (10) with DBD clear: an 8-byte header, an 8-byte block descriptor, the page.
    uint32_t size = 0;
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page_Size(device.get(), 0, 0x1C, 0, &size));
    EXPECT_EQ(8u + 8u + 12u, size);
    std::vector<uint8_t> page(size);
    bool sixByte = true;
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), size, nullptr,
                                          &sixByte));
    EXPECT_FALSE(sixByte);
    EXPECT_EQ(0x1C, page[16] & 0x3F);

    // The same page through MODE SENSE (6): the header is found at byte 12.
    device->driveInfo.passthroughHacks.scsiHacks.modePages6Only = true;
    clear_Sent();
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page_Size(device.get(), 0, 0x1C, 0, &size));
    EXPECT_EQ(4u + 8u + 12u, size);
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), size, nullptr,
                                          &sixByte));
    EXPECT_TRUE(sixByte);
    EXPECT_EQ(0x1C, page[12] & 0x3F);
    EXPECT_EQ(0u, scsi_Sent_Count(MODE_SENSE_10));

    // A page the drive does not have is refused by the drive; quirks refuse without a command.
    EXPECT_NE(SUCCESS, get_SCSI_Mode_Page(device.get(), 0, 0x19, 0, nullptr, nullptr, true, page.data(), size, nullptr,
                                          nullptr));
    clear_Sent();
    device->driveInfo.passthroughHacks.scsiHacks.noModeSubpages = true;
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Mode_Page_Size(device.get(), 0, 0x0A, 0x01, &size));
    device->driveInfo.passthroughHacks.scsiHacks.noModePages = true;
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), size,
                                                nullptr, nullptr));
    EXPECT_TRUE(scsi_Sent().empty()) << log_Text();
}

TEST_F(ScsiLogs, ModeSense10RefusedFallsBackAndIsRemembered)
{
    open_Scsi();
    // MODE SENSE (10) refused as an invalid field without a field pointer.
    faults().add(SimFault::on_Opcode(MODE_SENSE_10).check_Condition(0x05, 0x24, 0x00));
    std::vector<uint8_t> page(64);
    bool sixByte = false;
    ASSERT_EQ(SUCCESS,
              get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), 40, nullptr, &sixByte));
    EXPECT_TRUE(sixByte);
    EXPECT_EQ(1u, scsi_Sent_Count(MODE_SENSE_10));
    EXPECT_EQ(1u, scsi_Sent_Count(MODE_SENSE_6));
    EXPECT_EQ(0x1C, page[4 + page[3]] & 0x3F);
    EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.useModeSense6ForSubpage0) << "kept in the record";

    // Later pages without subpage go straight to MODE SENSE (6).
    clear_Sent();
    uint32_t size = 0;
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page_Size(device.get(), 0, 0x08, 0, &size));
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page(device.get(), 0, 0x08, 0, nullptr, nullptr, true, page.data(), size, nullptr,
                                          &sixByte));
    EXPECT_TRUE(sixByte);
    EXPECT_EQ(0u, scsi_Sent_Count(MODE_SENSE_10)) << log_Text();

    // With a field pointer the refusal stands.
    open_Scsi();
    faults().add(SimFault::on_Opcode(MODE_SENSE_10).check_Condition(0x05, 0x24, 0x00).field_Pointer(true, 2, 5));
    EXPECT_EQ(NOT_SUPPORTED,
              get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), 40, nullptr, &sixByte));
    EXPECT_EQ(0u, scsi_Sent_Count(MODE_SENSE_6));
}

TEST_F(ScsiLogs, DiskWithoutModeSense10)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.unsupportedOpcodes = {MODE_SENSE_10, 0x55};
    open_Scsi(config);
    uint32_t size = 0;
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page_Size(device.get(), 0, 0x1C, 0, &size));
    EXPECT_EQ(4u + 8u + 12u, size);
    // The retry reads the whole page, not only the probe.
    std::vector<uint8_t> page(size, 0xEE);
    bool sixByte = false;
    ASSERT_EQ(SUCCESS, get_SCSI_Mode_Page(device.get(), 0, 0x1C, 0, nullptr, nullptr, true, page.data(), size, nullptr,
                                          &sixByte));
    EXPECT_TRUE(sixByte);
    EXPECT_EQ(0x0A, page[13]) << "page length";
    EXPECT_EQ(0x06, page[15] & 0x0F) << "MRIE";
    EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.modePages6Only) << "learnt by the transport";
}

TEST_F(ScsiLogs, PagesSavedToFiles)
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    open_Scsi();
    device->verbosity = VERBOSITY_DEFAULT;
    // A caller's buffer larger than the page: the file holds the page only.
    std::vector<uint8_t> buffer(200);
    std::string printed = library_Output_Of([&] {
        EXPECT_EQ(SUCCESS, get_SCSI_Log(device.get(), 0x2F, 0, "Informational_Exceptions", "bin", true, buffer.data(),
                                        200, folder.path().c_str()));
    });
    ASSERT_EQ(0u, printed.find("\nBinary log saved to: ")) << printed;
    std::string path = printed.substr(strlen("\nBinary log saved to: "));
    path.pop_back();
    EXPECT_EQ(12u, file_Size(path));

    printed = library_Output_Of([&] {
        EXPECT_EQ(SUCCESS, get_SCSI_VPD(device.get(), 0x80, "Serial", "bin", false, nullptr, 0, folder.path().c_str()));
    });
    ASSERT_EQ(0u, printed.find("\nBinary log saved to: ")) << printed;
    path = printed.substr(strlen("\nBinary log saved to: "));
    path.pop_back();
    EXPECT_EQ(4u + sim_Sas_Disk_Config().serial.size(), file_Size(path));
    // Exclusive creation: the same name again fails.
    EXPECT_EQ(FAILURE, get_SCSI_VPD(device.get(), 0x80, "Serial", "bin", false, nullptr, 0, folder.path().c_str()));
}

TEST_F(ScsiLogs, ErrorHistoryRefusals)
{
    open_Scsi();
    // The disk reports READ BUFFER (16) as not supported; with NRSUPOP nothing is asked.
    EXPECT_FALSE(is_SCSI_Read_Buffer_16_Supported(device.get()));
    EXPECT_EQ(1u, scsi_Sent_Count(0xA3));
    clear_Sent();
    device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes = true;
    EXPECT_FALSE(is_SCSI_Read_Buffer_16_Supported(device.get()));
    EXPECT_TRUE(scsi_Sent().empty());

    // A disk without READ BUFFER has no error history.
    uint32_t size = 1;
    EXPECT_EQ(BAD_PARAMETER, get_SCSI_Error_History_Size(device.get(), 0x10, nullptr, false, false));
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Error_History_Size(device.get(), 0x10, &size, false, false));
    std::vector<uint8_t> buffer(64);
    EXPECT_EQ(NOT_SUPPORTED, get_SCSI_Error_History(device.get(), 0x10, nullptr, false, false, nullptr, true,
                                                    buffer.data(), 64, nullptr, 0, nullptr));
}
