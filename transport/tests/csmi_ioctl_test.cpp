// The CSMI requests as the simulated driver receives them: the Linux IOCTL header and each
// body's inputs, the status map, failed ioctls, the verbosity gates and the basic queries.
#include <functional>

#include "csmi/csmi_internal.h"
#include "csmi_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

class CsmiIoctlTest : public CsmiSimFixture
{
  protected:
    CsmiIoctlTest() : CsmiSimFixture(config_With_Two_Controllers()) {}
    // Static because it runs to produce the argument for the base class constructor, when no
    // member of this object may be used yet.
    static SimCsmiConfig config_With_Two_Controllers()
    {
        SimCsmiConfig config = sim_Csmi_Controller_Config();
        // Controllers 0 and 3 exist and 1 does not. The request tests use 3, so a controller
        // number that was dropped and left at 0 would show, and the failure test uses 1 as the
        // number nobody serves.
        config.controllerNumbers = {0, 3};
        return config;
    }
};

// One row of the request table: a call to make and what the driver must then find in the header
// and at the start of the body.
struct RequestCase
{
    const char* label;
    std::function<eReturnValues(int fd, uint8_t* buffer)> call;
    uint32_t code;
    // Size of the whole request including its 20-byte header. The header's length field counts the
    // body alone, so a total of 56 must appear there as 36.
    uint32_t total;
    // In this table the queries carry 0, and the two requests that send settings or an image carry
    // 1.
    uint16_t direction;
    uint32_t timeout;
    Bytes bodyStart; // the request's inputs at the start of the body, as the driver must see them
};

TEST_F(CsmiIoctlTest, EachRequestCarriesItsHeaderAndInputs)
{
    add_Sata();
    // The lambdas below capture these locals by reference, so they have to stay in scope until the
    // loop over the cases has finished.
    const uint8_t address[8] = {0x50, 0, 0, 0, 0, 0, 0, 0x99};
    const uint8_t lun[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    const eVerbosity q = VERBOSITY_QUIET;
    // Expected inputs are written as raw little-endian bytes. For the RAID configuration the set
    // index 2 fills the first four bytes and the type 0x05 follows at body offset 16. For the
    // firmware download the flags 0x0102 appear as 02 01 00 00 at body offset 4.
    const std::vector<RequestCase> cases = {
        {"driver info",
         [&](int fd, uint8_t* b) { return csmi_Get_Driver_Info(fd, 3, b, q); },
         SimCsmi::GET_DRIVER_INFO,
         196,
         0,
         60,
         {}},
        {"controller configuration",
         [&](int fd, uint8_t* b) { return csmi_Get_Controller_Configuration(fd, 3, b, q); },
         SimCsmi::GET_CNTLR_CONFIG,
         200,
         0,
         60,
         {}},
        {"controller status",
         [&](int fd, uint8_t* b) { return csmi_Get_Controller_Status(fd, 3, b, q); },
         SimCsmi::GET_CNTLR_STATUS,
         56,
         0,
         60,
         {}},
        {"RAID info",
         [&](int fd, uint8_t* b) { return csmi_Get_RAID_Info(fd, 3, b, q); },
         SimCsmi::GET_RAID_INFO,
         120,
         0,
         60,
         {}},
        {"RAID config",
         [&](int fd, uint8_t* b) { return csmi_Get_RAID_Config(fd, 3, b, 464, 2, 0x05, q); },
         SimCsmi::GET_RAID_CONFIG,
         464,
         0,
         60,
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05}},
        {"RAID features",
         [&](int fd, uint8_t* b) { return csmi_Get_RAID_Features(fd, 3, b, q); },
         SimCsmi::GET_RAID_FEATURES,
         1208,
         0,
         60,
         {}},
        {"phy info",
         [&](int fd, uint8_t* b) { return csmi_Get_Phy_Info(fd, 3, b, q); },
         SimCsmi::GET_PHY_INFO,
         2556,
         0,
         60,
         {}},
        {"link errors",
         [&](int fd, uint8_t* b) { return csmi_Get_Link_Errors(fd, 3, b, 7, true, q); },
         SimCsmi::GET_LINK_ERRORS,
         40,
         0,
         60,
         {7, 1}},
        {"SATA signature",
         [&](int fd, uint8_t* b) { return csmi_Get_SATA_Signature(fd, 3, b, 9, q); },
         SimCsmi::GET_SATA_SIGNATURE,
         44,
         0,
         60,
         {9}},
        {"SCSI address",
         [&](int fd, uint8_t* b) { return csmi_Get_SCSI_Address(fd, 3, b, address, lun, q); },
         SimCsmi::GET_SCSI_ADDRESS,
         40,
         0,
         60,
         {0x50, 0, 0, 0, 0, 0, 0, 0x99, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"device address",
         [&](int fd, uint8_t* b) { return csmi_Get_Device_Address(fd, 3, b, 1, 2, 3, 4, q); },
         SimCsmi::GET_DEVICE_ADDRESS,
         40,
         0,
         60,
         {1, 2, 3, 4}},
        {"connector info",
         [&](int fd, uint8_t* b) { return csmi_Get_Connector_Info(fd, 3, b, q); },
         SimCsmi::GET_CONNECTOR_INFO,
         1172,
         0,
         60,
         {}},
        {"set phy info",
         [&](int fd, uint8_t* b) {
             std::memset(b, 0xEE, 20); // a stale header is rewritten
             // The settings are the caller's to supply and go in at offset 20, directly behind the
             // header. Unlike the queries, this request must not clear its buffer, or the bytes
             // would be lost before the driver saw them.
             const uint8_t settings[8] = {1, 0x0A, 0x08, 0x0B, 1, 0, 0, 0};
             std::memcpy(b + 20, settings, 8);
             return csmi_Set_Phy_Info(fd, 3, b, q);
         },
         SimCsmi::SET_PHY_INFO,
         28,
         1,
         60,
         {1, 0x0A, 0x08, 0x0B, 1, 0, 0, 0}},
        {"firmware download",
         [&](int fd, uint8_t* b) {
             // Puts recognisable bytes where the image lies: buffer offsets 64 to 83, that is from
             // body offset 44 on. Each byte holds its own offset, so a moved or cleared image is
             // noticed after the call.
             for (int i = 64; i < 84; ++i)
                 b[i] = static_cast<uint8_t>(i);
             // The last argument replaces the 60 seconds the other requests use and must arrive in
             // the header's timeout.
             return csmi_Controller_Firmware_Download(fd, 3, b, 84, 0x0102, q, 300);
         },
         SimCsmi::FIRMWARE_DOWNLOAD,
         84,
         1,
         300,
         {16, 0, 0, 0, 0x02, 0x01, 0, 0}},
    };
    for (const RequestCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        hba.clear_Records();
        // Filled with 0xA5 so that bytes a function fails to set or clear reach the driver
        // visibly. The 4096 bytes leave room for the largest request in the table, 2556.
        std::vector<uint8_t> buffer(4096, 0xA5);
        c.call(controller_Fd(), buffer.data()); // what the driver answers is another test's
        const std::vector<SimCsmiRecord> records = hba.records();
        // Exactly one request per call. A retry or an additional query inside a function would
        // fail here.
        ASSERT_EQ(1u, records.size());
        const SimCsmiRecord& r = records[0];
        EXPECT_EQ(c.code, r.code);
        EXPECT_EQ(3u, r.header.controllerNumber);
        // For example, the driver info request of 196 bytes must announce 176.
        EXPECT_EQ(c.total - 20, r.header.length);
        EXPECT_EQ(0u, r.header.returnCode);
        EXPECT_EQ(c.timeout, r.header.timeout);
        EXPECT_EQ(c.direction, r.header.direction);
        EXPECT_EQ(0, r.header.reserved);
        // Guards the iterator arithmetic in the next comparison, which would run past the end of a
        // shorter body.
        ASSERT_GE(r.body.size(), c.bodyStart.size());
        EXPECT_EQ(c.bodyStart, Bytes(r.body.begin(), r.body.begin() + c.bodyStart.size()));
        if (c.bodyStart.empty() && c.code != SimCsmi::FIRMWARE_DOWNLOAD)
        {
            // A query clears its buffer: the driver sees no stale bytes.
            EXPECT_EQ(Bytes(r.body.size(), 0), r.body);
        }
        if (c.code == SimCsmi::FIRMWARE_DOWNLOAD)
        {
            // Body offsets 8 to 43 lie between the length and flags and the first image byte at
            // 44. They held 0xA5 before the call, so the function has to clear them while leaving
            // the image behind them alone.
            EXPECT_EQ(Bytes(36, 0), Bytes(r.body.begin() + 8, r.body.begin() + 44)) << "download record";
            for (int i = 64; i < 84; ++i)
                EXPECT_EQ(i, buffer[i]) << "the image stays";
        }
    }
}

TEST_F(CsmiIoctlTest, DriverStatusMapsToAReturnCode)
{
    // The result does not follow from the size of the number: 1002 is a success, 2011 means not
    // supported, and a value without a name, such as 3000, becomes FAILURE.
    const std::vector<std::pair<uint32_t, eReturnValues>> cases = {
        {0, SUCCESS},           {1, FAILURE},          {2, NOT_SUPPORTED},    {3, NOT_SUPPORTED},
        {4, PERMISSION_DENIED}, {1000, FAILURE},       {1002, SUCCESS},       {2000, NOT_SUPPORTED},
        {2009, FAILURE},        {2011, NOT_SUPPORTED}, {2014, NOT_SUPPORTED}, {3000, FAILURE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        // The configuration is read by the running driver, so each round replaces the status of
        // the previous one without a new fixture.
        hba.config().statusFor[SimCsmi::GET_DRIVER_INFO] = c.first;
        uint8_t buffer[196];
        EXPECT_EQ(c.second, csmi_Get_Driver_Info(controller_Fd(), 0, buffer, VERBOSITY_QUIET));
        // The same number goes straight through the mapping function, so the query and the mapping
        // cannot drift apart.
        EXPECT_EQ(c.second, csmi_Return_To_Lumarix_Result(c.first));
    }
    EXPECT_EQ("IOCTL Status: CSMI SAS RAID SET DATA CHANGED\n",
              library_Output_Of([] { print_IOCTL_Return_Code(1002); }));
    EXPECT_EQ("IOCTL Status: CSMI SAS SCSI EMULATION\n", library_Output_Of([] { print_IOCTL_Return_Code(2011); }));
    EXPECT_EQ("Unknown error code 3000\n", library_Output_Of([] { print_IOCTL_Return_Code(3000); }));
}

TEST_F(CsmiIoctlTest, FailedIoctlIsAPassthroughFailureAndPhyInfoKeepsTheBuffer)
{
    add_Sata();
    hba.config().failIoctl[SimCsmi::GET_PHY_INFO] = EIO;
    hba.config().failIoctl[SimCsmi::GET_DRIVER_INFO] = EIO;
    // The caller provides 2072 bytes, while the request reaches the driver as 2556. As even the
    // header area must still hold 0xA5 after the failure, the request cannot have been built in
    // this buffer.
    std::vector<uint8_t> phy(2072, 0xA5);
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, csmi_Get_Phy_Info(controller_Fd(), 0, phy.data(), VERBOSITY_QUIET));
    EXPECT_EQ(std::vector<uint8_t>(2072, 0xA5), phy) << "the caller's buffer is left alone";
    uint8_t driver[196];
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, csmi_Get_Driver_Info(controller_Fd(), 0, driver, VERBOSITY_QUIET));
    // A controller number the driver does not serve fails the same way.
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, csmi_Get_Controller_Status(controller_Fd(), 1, driver, VERBOSITY_QUIET));

    // With the injected errors gone, the same call on the same buffer succeeds, so the failure
    // left nothing behind that blocks later requests.
    hba.config().failIoctl.clear();
    EXPECT_EQ(SUCCESS, csmi_Get_Phy_Info(controller_Fd(), 0, phy.data(), VERBOSITY_QUIET));
    // Offset 20 is the first byte after the header.
    EXPECT_EQ(1, phy[20]) << "one phy";
    EXPECT_EQ(0x10, phy[24 + 36]) << "an end device is attached";
}

TEST_F(CsmiIoctlTest, IssueRefusesMissingPiecesAndRewritesOnlyTheHeader)
{
    // A zeroed request has a null ioctlBuffer, so the third call below is refused for that reason,
    // although both pointers are valid.
    csmiIoRequest request = {};
    csmiIoResult result = {};
    EXPECT_EQ(BAD_PARAMETER, issue_CSMI_IO(nullptr, &result));
    EXPECT_EQ(BAD_PARAMETER, issue_CSMI_IO(&request, nullptr));
    EXPECT_EQ(BAD_PARAMETER, issue_CSMI_IO(&request, &result)) << "no buffer";
    EXPECT_TRUE(hba.records().empty());

    uint8_t buffer[56];
    // A filler other than zero shows which bytes are rewritten: the 20-byte header changes, and
    // the remaining 36 bytes must arrive as 0x5A.
    std::memset(buffer, 0x5A, sizeof(buffer));
    request.fd = controller_Fd();
    request.ioctlBuffer = buffer;
    request.ioctlCode = SimCsmi::GET_CNTLR_STATUS;
    request.ioctlBufferSize = 56;
    request.dataLength = 36;
    request.timeoutInSeconds = 9;
    // The controller status query sends direction 0 and a timeout of 60 by itself. The different
    // values here prove that the header takes them from the request.
    request.ioctlDirection = 1;
    // Starts at -1 so that a 0 after the call was really stored through the pointer. The variable
    // has to outlive the calls that use the result record.
    int lastError = -1;
    result.lastError = &lastError;
    EXPECT_EQ(SUCCESS, issue_CSMI_IO(&request, &result));
    EXPECT_EQ(0, result.ioctlResult);
    EXPECT_EQ(0, lastError);
    const SimCsmiRecord r = hba.records().at(0);
    EXPECT_EQ(0u, r.header.controllerNumber);
    EXPECT_EQ(36u, r.header.length);
    EXPECT_EQ(0u, r.header.returnCode);
    EXPECT_EQ(9u, r.header.timeout);
    EXPECT_EQ(1, r.header.direction);
    EXPECT_EQ(Bytes(36, 0x5A), r.body) << "the body is the caller's";

    hba.config().failIoctl[SimCsmi::GET_CNTLR_STATUS] = EACCES;
    // The return value says that the request was issued, not that it worked. A caller that looks
    // at nothing else would miss this failure and has to check ioctlResult as well, with the errno
    // value in lastError.
    EXPECT_EQ(SUCCESS, issue_CSMI_IO(&request, &result)) << "the outcome is in the result record";
    EXPECT_EQ(-1, result.ioctlResult);
    EXPECT_EQ(EACCES, lastError);
}

TEST_F(CsmiIoctlTest, VerbosityGatesTheOutput)
{
    uint8_t buffer[196];
    // The default level prints as little as quiet, not even the name of the command.
    for (eVerbosity quiet : {VERBOSITY_QUIET, VERBOSITY_DEFAULT})
    {
        EXPECT_EQ("", library_Output_Of([&] { csmi_Get_Driver_Info(controller_Fd(), 0, buffer, quiet); }));
    }
    const std::string names =
        library_Output_Of([&] { csmi_Get_Driver_Info(controller_Fd(), 0, buffer, VERBOSITY_COMMAND_NAMES); });
    // Comparing the position with 0 requires the output to start with this text, while the checks
    // below accept theirs anywhere. Completion time varies from run to run, so just its label is
    // looked for.
    EXPECT_EQ(0u, names.find("Sending CSMI Get Driver Info\n\n---Sending CSMI IO---\n\tCSMI IO results:\n"
                             "\t\tIO returned: 0\n\t\tLast error meaning: 0 - "))
        << names;
    EXPECT_NE(std::string::npos, names.find("\t\tCSMI Error Code: IOCTL Status: CSMI SAS STATUS SUCCESS\n"));
    EXPECT_NE(std::string::npos, names.find("\t\tCompletion time: "));
    EXPECT_NE(std::string::npos, names.find("\nCSMI Get Driver Info\n returning: SUCCESS\n\n"));
    EXPECT_EQ(std::string::npos, names.find("====CSMI Driver Info===="));
    // One level up, the decoded body is added. The check before this one makes sure it is absent
    // when only command names are wanted.
    const std::string bodies =
        library_Output_Of([&] { csmi_Get_Driver_Info(controller_Fd(), 0, buffer, VERBOSITY_COMMAND_VERBOSE); });
    EXPECT_NE(std::string::npos, bodies.find("\n====CSMI Driver Info====\n\tDriver Name: rcraid\n"));
}

TEST_F(CsmiIoctlTest, BasicInfoAnswersZeroOrOne)
{
    uint8_t driver[196];
    uint8_t config[200];
    uint8_t status[56];
    EXPECT_EQ(0, csmi_Get_Basic_Info(controller_Fd(), 0, driver, config, status, VERBOSITY_QUIET));
    // Bad arguments have a result of their own, apart from the 0 and 1 that report how the queries
    // went.
    EXPECT_EQ(BAD_PARAMETER, csmi_Get_Basic_Info(-1, 0, driver, config, status, VERBOSITY_QUIET));
    EXPECT_EQ(BAD_PARAMETER, csmi_Get_Basic_Info(controller_Fd(), 0, driver, nullptr, status, VERBOSITY_QUIET));
    EXPECT_TRUE(handle_Supports_CSMI_IO(controller_Fd(), VERBOSITY_QUIET));
    EXPECT_FALSE(handle_Supports_CSMI_IO(-1, VERBOSITY_QUIET));

    // Only the status fails: 1, not the failing code, and the other two buffers are filled.
    hba.config().statusFor[SimCsmi::GET_CNTLR_STATUS] = 4;
    hba.clear_Records();
    // Driver status 4 maps to PERMISSION_DENIED for a single query, but here it is flattened to 1.
    // A caller cannot learn from the result which of the queries failed or why.
    EXPECT_EQ(1, csmi_Get_Basic_Info(controller_Fd(), 0, driver, config, status, VERBOSITY_QUIET));
    EXPECT_EQ(3u, hba.records().size()) << "all three run";
    // The driver name is the first field of the body, so it starts right after the 20-byte header.
    EXPECT_STREQ("rcraid", reinterpret_cast<const char*>(driver + 20));
    EXPECT_EQ(0x08, config[20 + 152]);
    // The same handle was accepted above. One failing query out of the three is enough for it to
    // count as not supporting CSMI.
    EXPECT_FALSE(handle_Supports_CSMI_IO(controller_Fd(), VERBOSITY_QUIET));
}

TEST(CsmiKnownDriver, FirstMatchingNameWins)
{
    // The name iaStorAC also begins with iaStorA but has a type of its own, so the more specific
    // name has to win. IASTORAC is unknown because case matters, and an empty or null name is
    // unknown too, not an error.
    const std::vector<std::pair<const char*, eKnownCSMIDriver>> cases = {
        {"iaStorAC", CSMI_DRIVER_INTEL_RAPID_STORAGE_TECHNOLOGY},
        {"iaStorAVC", CSMI_DRIVER_INTEL_GENERIC},
        {"iaStorE", CSMI_DRIVER_INTEL_VROC},
        {"iaStorVD", CSMI_DRIVER_INTEL_RST_VD},
        {"iaStorA", CSMI_DRIVER_INTEL_GENERIC},
        {"rcraid", CSMI_DRIVER_AMD_RCRAID},
        {"HpCISSS3", CSMI_DRIVER_HPCISS},
        {"HpCISSs3", CSMI_DRIVER_HPCISS},
        {"arcsas", CSMI_DRIVER_ARCSAS},
        {"HpSAMD", CSMI_DRIVER_HP_SAMD},
        {"IASTORAC", CSMI_DRIVER_UNKNOWN},
        {"", CSMI_DRIVER_UNKNOWN},
        {nullptr, CSMI_DRIVER_UNKNOWN},
    };
    for (const auto& c : cases)
    {
        // The trace text cannot be built from a null pointer, so the last row gets a substitute
        // label.
        SCOPED_TRACE(c.first ? c.first : "(null)");
        EXPECT_EQ(c.second, get_Known_CSMI_Driver_Type(c.first));
    }
    EXPECT_TRUE(is_Intel_Driver(CSMI_DRIVER_INTEL_RST_VD));
    EXPECT_FALSE(is_Intel_Driver(CSMI_DRIVER_HP_SAMD));
}
} // namespace
