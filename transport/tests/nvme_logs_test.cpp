// The NVMe log page readers against the simulated controller, and the opcode names.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "nvme_logs.h"
#include "nvme_sim_fixture.h"

namespace
{
constexpr uint8_t NVME_GET_LOG_PAGE_OPCODE = 0x02;
// Neither zero nor a value the checks expect, so a buffer that was never written is not taken for
// a log full of zeros.
constexpr uint8_t FILL = 0xAA;

// The upper half holds the number of dwords less one, the low byte the log. 512 bytes of log 02h
// give 512 / 4 - 1 = 127, so 007F0002h. bytes must be a multiple of 4 and not 0, which would wrap.
uint32_t get_Log_Cdw10(uint8_t logId, uint32_t bytes)
{
    return (bytes / 4 - 1) << 16 | logId;
}

// Reads a little-endian number whatever the byte order of the host: D2h 04h becomes 04D2h = 1234.
// The result has room for at most 8 bytes, and the caller must keep offset + bytes inside data.
uint64_t le_At(const std::vector<uint8_t>& data, size_t offset, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
    {
        value |= static_cast<uint64_t>(data[offset + i]) << (8 * i);
    }
    return value;
}

// The end is exclusive. An empty range counts as true, which the tail check relies on when the
// buffer is exactly as long as the read.
bool all_Bytes_Are(const std::vector<uint8_t>& data, size_t from, size_t to, uint8_t value)
{
    for (size_t i = from; i < to; ++i)
    {
        if (data[i] != value)
        {
            return false;
        }
    }
    return true;
}
} // namespace

class NvmeLogsTest : public NvmeSimFixture
{
};

// bufferBytes is what the caller offers and bytesSent what the command must ask for. They differ
// where a reader takes a fixed length, as SMART does with a buffer of 1024 bytes.
struct LogReadCase
{
    const char* name;
    std::function<eReturnValues(tDevice*, uint8_t*, uint32_t)> read;
    uint32_t bufferBytes;
    uint8_t logId;
    uint32_t nsid;
    uint32_t bytesSent;
    std::function<void(const std::vector<uint8_t>&)> checkData;
};

// For each reader this checks the command on the wire, the data that came back, and the bytes
// behind it.
TEST_F(NvmeLogsTest, EachReaderAsksForItsLogAndReceivesTheControllersData)
{
    // The SMART reader has a namespace parameter the others lack. Binding it here gives all
    // readers the same signature, so they fit in one table.
    auto smart = [](uint32_t nsid) {
        return [nsid](tDevice* d, uint8_t* p, uint32_t n) { return nvme_Get_SMART_Log_Page(d, nsid, p, n); };
    };
    auto smartData = [](const std::vector<uint8_t>& data) {
        EXPECT_EQ(100, data[3]);               // available spare
        EXPECT_EQ(42u, le_At(data, 112, 8));   // power cycles
        EXPECT_EQ(1234u, le_At(data, 128, 8)); // power-on hours
    };
    auto zeroed = [](const std::vector<uint8_t>& data) { EXPECT_TRUE(all_Bytes_Are(data, 0, 64, 0)); };
    auto firmwareData = [](const std::vector<uint8_t>& data) {
        // The low three bits name the active slot. The revision of slot 1 follows at byte 8,
        // padded with spaces and without a terminator.
        EXPECT_EQ(0x01, data[0] & 0x07); // slot 1 active
        EXPECT_EQ(0, memcmp(&data[8], "1.0     ", 8));
    };
    auto effectsData = [](const std::vector<uint8_t>& data) {
        // Each opcode has a 4-byte entry whose bit 0 means supported. Admin entries start at byte
        // 0 and I/O entries at 1024, so Identify is at 24 and Read at 1032.
        EXPECT_EQ(1u, le_At(data, 4 * 0x06, 4) & 1);        // Identify supported
        EXPECT_EQ(1u, le_At(data, 1024 + 4 * 0x02, 4) & 1); // Read supported
        EXPECT_EQ(0u, le_At(data, 4 * 0x03, 4));            // opcode 03h not supported
    };
    auto selfTestData = [](const std::vector<uint8_t>& data) {
        EXPECT_EQ(0, data[0]);    // no self-test running
        // The result entries start after a 4-byte header. Fh in the low half of the first byte
        // marks an entry that holds no result.
        EXPECT_EQ(0x0F, data[4]); // first result entry unused
    };
    const LogReadCase cases[] = {
        {"SMART, controller", smart(0xFFFFFFFF), 512, 0x02, 0xFFFFFFFF, 512, smartData},
        {"SMART, nsid 0", smart(0), 512, 0x02, 0, 512, smartData},
        {"SMART, larger buffer reads 512 only", smart(0xFFFFFFFF), 1024, 0x02, 0xFFFFFFFF, 512, smartData},
        {"error, one entry", nvme_Get_ERROR_Log_Page, 64, 0x01, 0, 64, zeroed},
        {"error, four entries", nvme_Get_ERROR_Log_Page, 256, 0x01, 0, 256, zeroed},
        {"firmware slots", nvme_Get_FWSLOTS_Log_Page, 512, 0x03, 0, 512, firmwareData},
        {"commands supported and effects", nvme_Get_CmdSptEfft_Log_Page, 4096, 0x05, 0, 4096, effectsData},
        {"device self-test, whole log", nvme_Get_DevSelfTest_Log_Page, 564, 0x06, 0, 564, selfTestData},
        {"device self-test, 512 bytes", nvme_Get_DevSelfTest_Log_Page, 512, 0x06, 0, 512, selfTestData},
    };
    for (const LogReadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // only_Command expects exactly one record, so the command of the previous case has to go
        // first.
        sim->machine().log().clear();
        std::vector<uint8_t> buffer(c.bufferBytes, FILL);
        EXPECT_EQ(SUCCESS, c.read(&device, buffer.data(), c.bufferBytes));
        expect_Sent({'A',
                     NVME_GET_LOG_PAGE_OPCODE,
                     c.nsid,
                     {get_Log_Cdw10(c.logId, c.bytesSent), 0, 0, 0, 0, 0},
                     c.bytesSent,
                     NVME_TEST_DEFAULT_TIMEOUT_MS},
                    only_Command());
        c.checkData(buffer);
        // Nothing lands past the length asked for.
        EXPECT_TRUE(all_Bytes_Are(buffer, c.bytesSent, buffer.size(), FILL));
    }
}

// The length check must come before any command: a short buffer would otherwise be overrun by the
// controller's answer.
TEST_F(NvmeLogsTest, ReadersRefuseMissingOrShortBuffersWithoutSending)
{
    struct RefusalCase
    {
        const char* name;
        std::function<eReturnValues(tDevice*, uint8_t*, uint32_t)> read;
        uint32_t minimumBytes;
    };
    const RefusalCase cases[] = {
        {"SMART", [](tDevice* d, uint8_t* p, uint32_t n) { return nvme_Get_SMART_Log_Page(d, 1, p, n); }, 512},
        {"error", nvme_Get_ERROR_Log_Page, 64},
        {"firmware slots", nvme_Get_FWSLOTS_Log_Page, 512},
        {"commands supported and effects", nvme_Get_CmdSptEfft_Log_Page, 512},
        {"device self-test", nvme_Get_DevSelfTest_Log_Page, 512},
    };
    std::vector<uint8_t> buffer(4096, 0);
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Null comes with a sufficient length, and the short lengths with a real buffer, so each
        // call can fail for one reason only. One byte below the minimum tests the exact limit.
        EXPECT_EQ(UNKNOWN, c.read(&device, nullptr, c.minimumBytes));
        EXPECT_EQ(UNKNOWN, c.read(&device, buffer.data(), c.minimumBytes - 1));
        EXPECT_EQ(UNKNOWN, c.read(&device, buffer.data(), 0));
    }
    // Counted over all cases together, since SetUp cleared the log and nothing here should add to
    // it.
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

TEST_F(NvmeLogsTest, ReaderReturnsTheControllersRejection)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.lpa = 0x04; // no commands supported and effects log
    // Reopened because the log page support is part of the configuration the controller starts
    // with.
    open_Drive(config);
    std::vector<uint8_t> buffer(4096, 0);
    EXPECT_EQ(NOT_SUPPORTED, nvme_Get_CmdSptEfft_Log_Page(&device, buffer.data(), 4096));
    // The reader does not check support itself: the command goes out once, and the controller's
    // refusal is what the caller gets.
    EXPECT_EQ(1u, sent().size());
}

TEST_F(NvmeLogsTest, ExtendedSmartLogIsReadFromTheRecordsNamespace)
{
    // This reader has no namespace parameter. A number other than the fixture's 1 shows that it is
    // taken from the record.
    device.driveInfo.namespaceId = 7;
    std::vector<uint8_t> buffer(512, 0);
    // The simulated controller has neither the vendor log C4h nor namespace 7.
    EXPECT_NE(SUCCESS, nvme_Read_Ext_Smt_Log(&device, buffer.data()));
    expect_Sent({'A',
                 NVME_GET_LOG_PAGE_OPCODE,
                 7,
                 {get_Log_Cdw10(0xC4, 512), 0, 0, 0, 0, 0},
                 512,
                 NVME_TEST_DEFAULT_TIMEOUT_MS},
                only_Command());
}

TEST_F(NvmeLogsTest, ExtendedSmartLogAnnouncesItselfFromCommandNamesVerbosity)
{
    // Forces success for Get Log Page, as the simulated controller does not have this log and
    // would refuse it. The test is only about the printed text.
    nvme->faults().add(SimNvmeFault::on_Admin(NVME_GET_LOG_PAGE_OPCODE).status(SimNvmeStatus::SUCCESS));
    std::vector<uint8_t> buffer(512, 0);

    device.verbosity = VERBOSITY_DEFAULT;
    EXPECT_EQ("", nvme_Stdout_Of([&] { EXPECT_EQ(SUCCESS, nvme_Read_Ext_Smt_Log(&device, buffer.data())); }));

    device.verbosity = VERBOSITY_COMMAND_NAMES;
    const std::string out = nvme_Stdout_Of([&] { EXPECT_EQ(SUCCESS, nvme_Read_Ext_Smt_Log(&device, buffer.data())); });
    const size_t announce = out.find("Reading NVMe Ext SMART Log\n");
    const size_t result = out.find("Read Ext SMART Log returning: ");
    // Both positions must be valid before they are compared, since npos is the largest value and
    // would make the order meaningless.
    ASSERT_NE(std::string::npos, announce) << out;
    ASSERT_NE(std::string::npos, result) << out;
    EXPECT_LT(announce, result) << out;
}

TEST_F(NvmeLogsTest, ExtendedSmartLogRefusesANullBuffer)
{
    // Unlike the readers above, which answer a null buffer with UNKNOWN, this one returns
    // BAD_PARAMETER.
    EXPECT_EQ(BAD_PARAMETER, nvme_Read_Ext_Smt_Log(&device, nullptr));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

// The same number means different commands in the two sets: 02h is Get Log Page for admin and Read
// for I/O. An opcode known only in the other set must give "Unknown".
TEST(NvmeCmdToString, NamesAdminAndNvmOpcodesSeparately)
{
    struct NameCase
    {
        // Used as a flag, not a number: 1, 2 and -1 all choose the admin names, and only 0 the I/O
        // ones.
        int admin;
        uint8_t opcode;
        const char* text;
    };
    const NameCase cases[] = {
        {1, 0x00, "Delete I/O Submission Queue"},
        {1, 0x02, "Get Log Page"},
        {1, 0x06, "Identify"},
        {1, 0x0C, "Asynchronous Event Request"},
        {1, 0x14, "Device Self-test"},
        {1, 0x1D, "NVMEe-MI Send"},
        {1, 0x7F, "NVMe Over Fabric"},
        {1, 0x80, "Format NVM"},
        {1, 0x84, "Sanitize"},
        {2, 0x06, "Identify"}, // any non-zero flag is the admin set
        {-1, 0x82, "Security Receive"},
        {1, 0x03, "Unknown"},
        {1, 0x83, "Unknown"},
        {1, 0xFF, "Unknown"},
        {0, 0x00, "Flush"},
        {0, 0x02, "Read"},
        {0, 0x08, "Write Zeroes"},
        {0, 0x0E, "Reservation Report"},
        {0, 0x15, "Reservation Release"},
        {0, 0x06, "Unknown"}, // admin-only opcode
        {0, 0x80, "Unknown"},
        {0, 0x03, "Unknown"},
    };
    for (const NameCase& c : cases)
    {
        // The opcode is cast because a uint8_t would appear in the message as a character.
        EXPECT_STREQ(c.text, nvme_cmd_to_string(c.admin, c.opcode)) << c.admin << " " << int(c.opcode);
    }
}
