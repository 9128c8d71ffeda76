// The NVMe builders against the simulated controller: every field checked as the controller
// decoded it from the ioctl, the console lines at verbosity 2, and the builders' own checks.
#include "nvme_sim_fixture.h"

#include <cstring>

namespace
{
// The low half is 0x10 and the high half 0x100. As they differ and neither is zero, swapped dwords
// or a lost upper half show up in CDW10 and CDW11.
constexpr uint64_t HIGH_LBA = 0x0000010000000010ULL; // needs CDW11
constexpr uint32_t NO_DATA = 0;

// One builder call and what must reach the controller.
struct BuilderCase
{
    const char* label;
    // Called once by check_Cases with the open device and a buffer it may overwrite first, as the
    // dataset management row does.
    std::function<eReturnValues(tDevice*, uint8_t*)> send; // gets a patterned buffer
    // Filled by position: 'A' for an admin or 'I' for an I/O command, opcode, namespace, CDW10 to
    // CDW15, data length in bytes and time-out in milliseconds.
    NvmeSent sent;
    bool dataOut;         // the buffer's first dataLength bytes must arrive
    eReturnValues result; // what the simulated controller's answer makes of it
    // This line has to open the captured output, whereas resultName may appear anywhere in it,
    // followed by " returning: ".
    const char* announce;
    const char* resultName;
};

// Two 16-byte ranges: 8 blocks at LBA 0x100 and 16 blocks at LBA 0x200.
void write_Dsm_Ranges(uint8_t* buffer)
{
    // Clearing first leaves the context attributes in bytes 0 to 3 of both ranges at zero.
    std::memset(buffer, 0, 32);
    const uint32_t lengths[2] = {8, 16};
    const uint64_t lbas[2] = {0x100, 0x200};
    for (unsigned range = 0; range < 2; ++range)
    {
        // Within a 16-byte range the block count sits at byte 4 and the starting LBA at byte 8.
        uint8_t* entry = buffer + 16 * range;
        std::memcpy(entry + 4, &lengths[range], 4);
        std::memcpy(entry + 8, &lbas[range], 8);
    }
}

// Arguments are chosen so that each lands in a recognisable place. Abort packs 0x1234 above 0x0001
// into 0x12340001, and security send packs 0x01, 0x0203 and 0x04 into 0x01020304. Firmware
// download counts dwords from zero: 1024 bytes are 1024 / 4 - 1 = 255, and offset 0x2000 is dword
// 0x800. Commit gives action 1 << 3 | slot 2 = 0x0A. Sanitize gives action 2, bit 3, 3 passes <<
// 4, and bits 8 and 9, together 0x033A.
std::vector<BuilderCase> admin_Cases()
{
    return {
        {"abort",
         [](tDevice* d, uint8_t*) { return nvme_Abort_Command(d, 0x0001, 0x1234); },
         {'A', 0x08, 0, {0x12340001, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Abort Command",
         "Abort"},
        {"asynchronous event request",
         [](tDevice* d, uint8_t*) { return nvme_Asynchronous_Event_Request(d, nullptr, nullptr, nullptr); },
         {'A', 0x0C, 0, {0, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         NOT_SUPPORTED,
         "Sending NVMe Asynchronous Event Request Command",
         "Asynchronous Event Request"},
        {"device self-test",
         [](tDevice* d, uint8_t*) { return nvme_Device_Self_Test(d, 0xFFFFFFFF, 0x01); },
         {'A', 0x14, 0xFFFFFFFF, {0x01, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Device Self Test Command",
         "Device Self Test"},
        {"security send",
         [](tDevice* d, uint8_t* b) { return nvme_Security_Send(d, 0x01, 0x0203, 0x04, b, 512); },
         {'A', 0x81, 0, {0x01020304, 512, 0, 0, 0, 0}, 512, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         SUCCESS,
         "Sending NVMe Security Send Command",
         "Security Send"},
        {"security receive",
         [](tDevice* d, uint8_t* b) { return nvme_Security_Receive(d, 0x00, 0x0000, 0, b, 512); },
         {'A', 0x82, 0, {0, 512, 0, 0, 0, 0}, 512, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Security Receive Command",
         "Security Receive"},
        {"firmware image download",
         [](tDevice* d, uint8_t* b) { return nvme_Firmware_Image_Dl(d, 0, 4096, b, true, false, 0); },
         {'A', 0x11, 0, {1023, 0, 0, 0, 0, 0}, 4096, NVME_TEST_LONG_TIMEOUT_MS},
         true,
         SUCCESS,
         "Sending NVMe Firmware Image Download Command",
         "Firmware Image Download"},
        {"firmware image download at an offset",
         [](tDevice* d, uint8_t* b) { return nvme_Firmware_Image_Dl(d, 0x2000, 1024, b, false, true, 45); },
         {'A', 0x11, 0, {255, 0x800, 0, 0, 0, 0}, 1024, 45000},
         true,
         SUCCESS,
         "Sending NVMe Firmware Image Download Command",
         "Firmware Image Download"},
        {"firmware commit",
         [](tDevice* d, uint8_t*) { return nvme_Firmware_Commit(d, 1, 2, 120); },
         {'A', 0x10, 0, {0x0A, 0, 0, 0, 0, 0}, NO_DATA, 120000},
         false,
         FAILURE,
         "Sending NVMe Firmware Commit Command",
         "Firmware Commit"},
        {"identify controller",
         [](tDevice* d, uint8_t* b) { return nvme_Identify(d, b, 0, 1); },
         {'A', 0x06, 0, {1, 0, 0, 0, 0, 0}, 4096, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Identify Command",
         "Identify"},
        {"identify namespace",
         [](tDevice* d, uint8_t* b) { return nvme_Identify(d, b, 1, 0); },
         {'A', 0x06, 1, {0, 0, 0, 0, 0, 0}, 4096, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Identify Command",
         "Identify"},
        {"get features",
         [](tDevice* d, uint8_t*) {
             // The select value goes to bits 10:8 of CDW10 above the feature identifier, 1 << 8 |
             // 0x02 = 0x0102, and featureValue goes out unchanged as CDW11.
             nvmeGetFeaturesOptions options = {};
             options.featureSelect = 1;
             options.featureIdentifier = 0x02;
             options.featureValue = 0x11;
             options.featureNamespaceId = 0;
             return nvme_Get_Features(d, &options);
         },
         {'A', 0x0A, 0, {0x0102, 0x11, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Get Features Command",
         "Get Features"},
        {"set features",
         [](tDevice* d, uint8_t*) {
             // The save flag becomes bit 31 next to identifier 0x06, giving 0x80000006. Both bits
             // of 0x03 are set so that a missing mask would be noticed, and the namespace 7 must
             // not turn up in the command, which expects 0.
             nvmeSetFeaturesOptions options = {};
             options.saveFeature = 0x03; // only SV goes out
             options.featureIdentifier = 0x06;
             options.featureValue = 1;
             options.featureNamespaceId = 7; // not sent
             return nvme_Set_Features(d, &options);
         },
         {'A', 0x09, 0, {0x80000006, 1, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Set Features Command",
         "Set Features"},
        {"sanitize",
         [](tDevice* d, uint8_t*) { return nvme_Sanitize(d, true, true, 3, true, 2, 0xA5A5A5A5); },
         {'A', 0x84, 0, {0x033A, 0xA5A5A5A5, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Sanitize Command",
         "Sanitize"},
        {"get log page",
         [](tDevice* d, uint8_t* b) {
             // CDW10 is put together from 512 / 4 - 1 = 0x7F in the upper half, the retain flag in
             // bit 15 and log identifier 0x02, giving 0x007F8002. An unmasked 0x10 in the log
             // specific field would show up as 0x1000 on top of that.
             nvmeGetLogPageOptions options = {};
             options.nsid = 0xFFFFFFFF;
             options.dataPointer = b;
             options.dataLength = 512;
             options.logIdentifier = 0x02;
             options.logSpecificField = 0x10;     // only bits 3:0 go out
             options.retainAsynchronousEvent = 3; // only bit 0
             return nvme_Get_Log_Page(d, &options);
         },
         {'A', 0x02, 0xFFFFFFFF, {0x007F8002, 0, 0, 0, 0, 0}, 512, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Get Log Page Command",
         "Get Log Page"},
        {"format",
         [](tDevice* d, uint8_t*) {
             // LBA format 2 stays in bits 3:0 and erase setting 1 goes to bits 11:9, so CDW10 is 2
             // | 1 << 9 = 0x0202.
             nvmeFormatOptions options = {};
             options.nsid = 1;
             options.lbaFormat = 2;
             options.secureEraseSetting = 1;
             return nvme_Format(d, &options);
         },
         {'A', 0x80, 1, {0x0202, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_LONG_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Format Command",
         "Format"},
    };
}

// The calls name no namespace, yet namespace 1 must arrive. Block and range counts are zero-based,
// so a count of 1 with 1024 bytes is two blocks. In CDW12 limited retry is bit 31 and FUA bit 30;
// in the write row the argument 0x12 is cut to 2 in bits 23:20, giving 0xC0200001. Reservation
// register packs 3 << 30 | 1 << 3 | 2 = 0xC000000A, and acquire 4 << 8 | 1 = 0x0401. Read and
// write expect no time-out field.
std::vector<BuilderCase> nvm_Cases()
{
    return {
        {"verify",
         [](tDevice* d, uint8_t*) { return nvme_Verify(d, HIGH_LBA, true, false, 7); },
         {'I', 0x0C, 1, {0x10, 0x100, 0x80000007, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Verify Command",
         "Verify"},
        {"verify with FUA",
         [](tDevice* d, uint8_t*) { return nvme_Verify(d, 5, false, true, 0); },
         {'I', 0x0C, 1, {5, 0, 0x40000000, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Verify Command",
         "Verify"},
        {"write uncorrectable",
         [](tDevice* d, uint8_t*) { return nvme_Write_Uncorrectable(d, HIGH_LBA, 3); },
         {'I', 0x04, 1, {0x10, 0x100, 3, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Write Uncorrectable Command",
         "Write Uncorrectable"},
        {"dataset management",
         [](tDevice* d, uint8_t* b) {
             // Puts real ranges over the start of the pattern. check_Cases compares the buffer
             // after the call, so the data it expects are these ranges and not the pattern.
             write_Dsm_Ranges(b);
             // Two ranges go out as the zero-based count 1 in CDW10, and the two flags that are
             // set make bits 1 and 2 of CDW11, 0x6.
             return nvme_Dataset_Management(d, 1, true, true, false, b, 32);
         },
         {'I', 0x09, 1, {1, 0x6, 0, 0, 0, 0}, 32, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         SUCCESS,
         "Sending NVMe Dataset Management Command",
         "Dataset Management"},
        {"flush",
         [](tDevice* d, uint8_t*) { return nvme_Flush(d); },
         {'I', 0x00, 1, {0, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         SUCCESS,
         "Sending NVMe Flush Command",
         "Flush"},
        {"write",
         [](tDevice* d, uint8_t* b) { return nvme_Write(d, HIGH_LBA, 1, true, true, 0x10, 0x12, b, 1024); },
         {'I', 0x01, 1, {0x10, 0x100, 0xC0200001, 0, 0, 0}, 1024, NVME_TEST_NO_TIMEOUT_FIELD},
         true,
         SUCCESS,
         "Sending NVMe Write Command",
         "Write"},
        {"read",
         [](tDevice* d, uint8_t* b) { return nvme_Read(d, HIGH_LBA, 1, false, true, 0x10, b, 1024); },
         {'I', 0x02, 1, {0x10, 0x100, 0x40000001, 0, 0, 0}, 1024, NVME_TEST_NO_TIMEOUT_FIELD},
         false,
         SUCCESS,
         "Sending NVMe Read Command",
         "Read"},
        // The medium reads as zeros, so the patterned buffer miscompares.
        {"compare",
         [](tDevice* d, uint8_t* b) { return nvme_Compare(d, HIGH_LBA, 1, true, false, 0, b, 1024); },
         {'I', 0x05, 1, {0x10, 0x100, 0x80000001, 0, 0, 0}, 1024, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         FAILURE,
         "Sending NVMe Compare Command",
         "Compare"},
        {"reservation report",
         [](tDevice* d, uint8_t* b) { return nvme_Reservation_Report(d, true, b, 4096); },
         {'I', 0x0E, 1, {1023, 1, 0, 0, 0, 0}, 4096, NVME_TEST_DEFAULT_TIMEOUT_MS},
         false,
         NOT_SUPPORTED,
         "Sending NVMe Reservation Report Command",
         "Reservation Report"},
        {"reservation register",
         [](tDevice* d, uint8_t* b) { return nvme_Reservation_Register(d, 3, true, 2, b, 16); },
         {'I', 0x0D, 1, {0xC000000A, 0, 0, 0, 0, 0}, 16, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         NOT_SUPPORTED,
         "Sending NVMe Reservation Register Command",
         "Reservation Register"},
        {"reservation acquire",
         [](tDevice* d, uint8_t* b) { return nvme_Reservation_Acquire(d, 4, false, 1, b, 16); },
         {'I', 0x11, 1, {0x0401, 0, 0, 0, 0, 0}, 16, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         NOT_SUPPORTED,
         "Sending NVMe Reservation Acquire Command",
         "Reservation Acquire"},
        {"reservation release",
         [](tDevice* d, uint8_t* b) { return nvme_Reservation_Release(d, 0x81, true, 9, b, 16); },
         {'I', 0x15, 1, {0x8109, 0, 0, 0, 0, 0}, 16, NVME_TEST_DEFAULT_TIMEOUT_MS},
         true,
         NOT_SUPPORTED,
         "Sending NVMe Reservation Release Command",
         "Reservation Release"},
    };
}

// Steps of 7 modulo 256 run through all byte values before repeating, as 7 is odd: 3, 10, 17 and
// so on, with byte 36 at 255 and byte 37 at 6. Data that arrive shifted by a few bytes therefore
// do not match.
std::vector<uint8_t> patterned_Buffer()
{
    std::vector<uint8_t> buffer(NVME_TEST_BUFFER_BYTES);
    for (size_t i = 0; i < buffer.size(); ++i)
    {
        buffer[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return buffer;
}
} // namespace

// Adds the table runner to the simulator fixture, from which the tests take the device, the
// controller with its fault list, and the command log.
class NvmeBuilders : public NvmeSimFixture
{
  protected:
    // Each case on a fresh controller, so a sanitize or format cannot affect the next one.
    void check_Cases(const std::vector<BuilderCase>& cases)
    {
        for (const BuilderCase& row : cases)
        {
            SCOPED_TRACE(row.label);
            open_Drive(nvme_Test_Controller_Config());
            std::vector<uint8_t> buffer = patterned_Buffer();
            // Raised after the drive is open and lowered right after the call, so the command
            // lines are printed for this one call.
            device.verbosity = VERBOSITY_COMMAND_NAMES;
            // A start value that no row expects, so a result that was not assigned cannot pass for
            // a correct one.
            eReturnValues result = UNKNOWN;
            const std::string out = nvme_Stdout_Of([&] { result = row.send(&device, buffer.data()); });
            device.verbosity = VERBOSITY_QUIET;

            EXPECT_EQ(row.result, result) << log_Text();
            // Fetched after the call has returned; the row's expected fields are then compared
            // with what the controller logged.
            const SimCommandRecord record = only_Command();
            expect_Sent(row.sent, record);
            if (row.dataOut)
            {
                // The buffer is larger than the transfer, so it is cut to dataLength before the
                // comparison. A transfer that is too long or too short then fails on the size of
                // the vectors.
                EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + row.sent.dataLength), record.dataOut);
            }
            // Position 0 means nothing may be printed before the announcement, and the newline
            // means nothing may follow it on its line.
            EXPECT_EQ(0u, out.find(std::string(row.announce) + "\n")) << out;
            EXPECT_NE(std::string::npos, out.find(std::string(row.resultName) + " returning: ")) << out;
        }
    }
};

TEST_F(NvmeBuilders, AdminCommandsReachTheControllerAsBuilt)
{
    check_Cases(admin_Cases());
}

TEST_F(NvmeBuilders, NvmCommandsReachTheNamespaceAsBuilt)
{
    check_Cases(nvm_Cases());
}

// The dword count less one is split into 16 bits at the top of CDW10 and the rest in CDW11, and
// the offset into CDW12 (low) and CDW13 (high). For 1 MiB the count is 0x3FFFF, giving FFFFh and
// 3. Four bytes more make it 0x40000, so the low half drops to 0 and the carry raises the upper
// half to 4.
TEST_F(NvmeBuilders, GetLogPageSplitsTheDwordCountAndOffset)
{
    // The controller takes its limits from this config when the drive is opened, so the change has
    // to come before open_Drive.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.mdts = 0; // no transfer limit, so a 1 MiB read reaches the controller
    open_Drive(config);
    struct Case
    {
        const char* label;
        uint32_t length;
        uint64_t offset;
        uint32_t cdw10, cdw11, cdw12, cdw13;
    };
    const Case cases[] = {
        {"one dword", 4, 0, 0x00000002, 0, 0, 0},
        {"512 bytes: NUMDL 127", 512, 0, 0x007F0002, 0, 0, 0},
        {"256 KiB: NUMDL FFFFh", 0x40000, 0, 0xFFFF0002, 0, 0, 0},
        {"1 MiB: NUMDL FFFFh, NUMDU 3", 0x100000, 0, 0xFFFF0002, 3, 0, 0},
        {"1 MiB + 4: NUMDU 4", 0x100004, 0, 0x00000002, 4, 0, 0},
        {"offset above 32 bits", 512, 0x0000000100000200ULL, 0x007F0002, 0, 0x200, 1},
    };
    // As large as the longest row, 0x100004 bytes, because the same buffer receives the data of
    // each transfer.
    std::vector<uint8_t> buffer(0x100004);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The rows share one drive. Without clearing the log, only_Command would find the commands
        // of earlier rows beside the current one.
        sim->machine().log().clear();
        nvmeGetLogPageOptions options = {};
        options.nsid = 0xFFFFFFFF;
        options.dataPointer = buffer.data();
        options.dataLength = c.length;
        options.logIdentifier = 0x02;
        options.logPageOffset = c.offset;
        // The result is left unchecked, because this test is about the dwords that reach the
        // controller and not about its answer to them.
        nvme_Get_Log_Page(&device, &options);
        expect_Sent(
            {'A', 0x02, 0xFFFFFFFF, {c.cdw10, c.cdw11, c.cdw12, c.cdw13, 0, 0}, c.length, NVME_TEST_DEFAULT_TIMEOUT_MS},
            only_Command());
    }
}

TEST_F(NvmeBuilders, TransferBelowOneDwordIsRefused)
{
    // dataLength / 4 - 1 would wrap to FFFFFFFFh and ask the drive for 16 GiB.
    std::vector<uint8_t> buffer(16);
    // All three lengths give 0 when divided by 4, so 1 and 3 would wrap just as 0 does.
    const uint32_t lengths[] = {0, 1, 3};
    for (uint32_t length : lengths)
    {
        SCOPED_TRACE(length);
        nvmeGetLogPageOptions options = {};
        options.dataPointer = buffer.data();
        options.dataLength = length;
        options.logIdentifier = 0x02;
        // The lambdas hold references to options and length, so the array must be rebuilt and used
        // within the same pass of the loop.
        const std::function<eReturnValues()> calls[] = {
            [&] { return nvme_Get_Log_Page(&device, &options); },
            [&] { return nvme_Firmware_Image_Dl(&device, 0, length, buffer.data(), true, true, 0); },
            [&] { return nvme_Reservation_Report(&device, false, buffer.data(), length); },
        };
        for (const std::function<eReturnValues()>& call : calls)
        {
            device.verbosity = VERBOSITY_COMMAND_NAMES;
            eReturnValues result = UNKNOWN;
            const std::string out = nvme_Stdout_Of([&] { result = call(); });
            device.verbosity = VERBOSITY_QUIET;
            EXPECT_EQ(BAD_PARAMETER, result);
            // No announcement either: the length has to be rejected before the builder prints its
            // first line.
            EXPECT_EQ("", out);
        }
    }
    // Checked once at the end, covering the nine calls made by the two loops.
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

// The slot has three bits, so 7 is the highest that fits and 8 would spill into the action field.
// Action 2 with slot 7 gives 2 << 3 | 7 = 0x17, and action 3 with slot 0 gives 0x18. A time-out of
// 0 seconds selects the long default, while 300 goes out as 300000 ms.
TEST_F(NvmeBuilders, FirmwareCommitChecksTheSlotAndDefaultsTheTimeout)
{
    struct Case
    {
        const char* label;
        uint32_t action;
        uint8_t slot;
        uint32_t timeoutSeconds;
        // When this is false the two members after it are not looked at, and the rows leave them
        // at 0.
        bool sent;
        uint32_t cdw10;
        uint32_t timeoutMs;
    };
    const Case cases[] = {
        {"slot 8", 1, 8, 0, false, 0, 0},
        {"slot 255", 1, 255, 0, false, 0, 0},
        {"slot 7, time-out 0", 2, 7, 0, true, 0x17, NVME_TEST_LONG_TIMEOUT_MS},
        {"slot 0, action 3, own time-out", 3, 0, 300, true, 0x18, 300000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        sim->machine().log().clear();
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        eReturnValues result = UNKNOWN;
        const std::string out =
            nvme_Stdout_Of([&] { result = nvme_Firmware_Commit(&device, c.action, c.slot, c.timeoutSeconds); });
        device.verbosity = VERBOSITY_QUIET;
        if (!c.sent)
        {
            EXPECT_EQ(BAD_PARAMETER, result);
            EXPECT_EQ("", out);
            EXPECT_EQ(0u, ioctl_Count()) << log_Text();
            // A refused row leaves no command in the log, so the comparison below must not be
            // reached.
            continue;
        }
        expect_Sent({'A', 0x10, 0, {c.cdw10, 0, 0, 0, 0, 0}, NO_DATA, c.timeoutMs}, only_Command());
    }
}

// CDW10 holds the LBA format in bits 3:0, the metadata setting in bit 4, protection information in
// 7:5, its location in bit 8 and the erase setting in 11:9. The highest values give 0x0F | 7 << 5
// | 7 << 9 = 0x0EEF, and the two flags add 0x0110 to make 0x0FFF. One step beyond a field's width
// must be refused, since it would run into the neighbouring field.
TEST_F(NvmeBuilders, FormatChecksRangesAndPacksTheFields)
{
    struct Case
    {
        const char* label;
        // The rows set the options by position, in the order in which the struct declares its
        // members, so reordering that struct changes what these rows test.
        nvmeFormatOptions options;
        bool sent;
        uint32_t cdw10;
    };
    const Case cases[] = {
        {"LBA format 16", {1, 16, false, 0, false, 0}, false, 0},
        {"protection information 8", {1, 0, false, 8, false, 0}, false, 0},
        {"secure erase 8", {1, 0, false, 0, false, 8}, false, 0},
        {"all maximal, flags clear", {1, 15, false, 7, false, 7}, true, 0x0EEF},
        {"all maximal, flags set", {1, 15, true, 7, true, 7}, true, 0x0FFF},
        {"MSET only", {1, 0, true, 0, false, 0}, true, 0x0010},
        {"PIL only", {1, 0, false, 0, true, 0}, true, 0x0100},
        {"all namespaces, crypto erase", {0xFFFFFFFF, 1, false, 0, false, 2}, true, 0x0401},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        sim->machine().log().clear();
        // The table is const, so the builder is given a copy it can take by plain pointer.
        nvmeFormatOptions options = c.options;
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        eReturnValues result = UNKNOWN;
        const std::string out = nvme_Stdout_Of([&] { result = nvme_Format(&device, &options); });
        device.verbosity = VERBOSITY_QUIET;
        if (!c.sent)
        {
            EXPECT_EQ(BAD_PARAMETER, result);
            EXPECT_EQ("", out);
            EXPECT_EQ(0u, ioctl_Count()) << log_Text();
            continue;
        }
        // The namespace is taken from the row, which also shows that 0xFFFFFFFF for all namespaces
        // passes through unchanged.
        expect_Sent({'A', 0x80, c.options.nsid, {c.cdw10, 0, 0, 0, 0, 0}, NO_DATA, NVME_TEST_LONG_TIMEOUT_MS},
                    only_Command());
    }
}

// The pass count has four bits at 7:4: 15 passes with action 3 give 0xF3, while 16 leaves just the
// 3. Action 0x0A must go out as 2, giving 0x12; unmasked, its bit 3 would land in the neighbouring
// flag and give 0x1A.
TEST_F(NvmeBuilders, SanitizeMasksThePassCount)
{
    struct Case
    {
        uint8_t passes;
        uint8_t action;
        uint32_t cdw10;
    };
    // 16 passes go out as OWPASS 0, which the drive reads as 16; the action keeps bits 2:0.
    const Case cases[] = {{16, 3, 0x0003}, {15, 3, 0x00F3}, {1, 0x0A, 0x0012}};
    for (const Case& c : cases)
    {
        // Without the cast a uint8_t would be printed as a character instead of a number.
        SCOPED_TRACE(static_cast<int>(c.passes));
        // A new controller for each row, so a sanitize started by the previous row cannot
        // influence this one.
        open_Drive(nvme_Test_Controller_Config());
        nvme_Sanitize(&device, false, false, c.passes, false, c.action, 0x12345678);
        expect_Sent({'A', 0x84, 0, {c.cdw10, 0x12345678, 0, 0, 0, 0}, NO_DATA, NVME_TEST_DEFAULT_TIMEOUT_MS},
                    only_Command());
    }
}

// The injected completion carries the same dword 0 in the three rows, so the failing ones do offer
// a value that could be copied by mistake. They must leave the caller's 0x55 in place.
TEST_F(NvmeBuilders, GetFeaturesReturnsDword0OnlyOnSuccess)
{
    struct Case
    {
        const char* label;
        uint16_t status;
        eReturnValues result;
        uint32_t featureValue;
    };
    const Case cases[] = {
        {"success", SimNvmeStatus::SUCCESS, SUCCESS, 0x00ABCDEF},
        {"invalid field", SimNvmeStatus::INVALID_FIELD, NOT_SUPPORTED, 0x55},
        {"internal error", SimNvmeStatus::INTERNAL_ERROR, FAILURE, 0x55},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        nvme->faults().clear();
        // The fault applies to one admin command with opcode 0x0A. Clearing the list beforehand
        // removes anything a previous row may have left behind.
        nvme->faults().add(SimNvmeFault::on_Admin(0x0A).status(c.status).dw0(0x00ABCDEF).once());
        nvmeGetFeaturesOptions options = {};
        options.featureIdentifier = 0x07;
        options.featureValue = 0x55;
        EXPECT_EQ(c.result, nvme_Get_Features(&device, &options));
        EXPECT_EQ(c.featureValue, options.featureValue);
    }
    // The real answer: the volatile write cache is on.
    nvme->faults().clear();
    nvmeGetFeaturesOptions options = {};
    options.featureIdentifier = 0x06;
    EXPECT_EQ(SUCCESS, nvme_Get_Features(&device, &options));
    // Ties the returned value to the dword 0 kept in the device record, without fixing what the
    // controller's default setting is.
    EXPECT_EQ(device.driveInfo.lastNvmeDw0, options.featureValue);
}

// Dword 0 is taken apart into the log page in bits 23:16, the information in 15:8 and the type in
// 2:0. For 0x00AB12FE these are 0xAB, 0x12 and 0xFE & 7 = 6; the set bits above the type show that
// it is masked.
TEST_F(NvmeBuilders, AsynchronousEventFieldsComeFromDword0)
{
    struct Case
    {
        const char* label;
        uint16_t status;
        eReturnValues result;
    };
    // The fields are delivered whatever the result.
    const Case cases[] = {
        {"completed", SimNvmeStatus::SUCCESS, SUCCESS},
        {"aborted by a queue deletion", sim_Nvme_Status(0, 0x08), ABORTED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        nvme->faults().clear();
        nvme->faults().add(SimNvmeFault::on_Admin(0x0C).status(c.status).dw0(0x00AB12FE).once());
        // The outputs start at 0, which none of the expected values equals, so an output that was
        // not written is noticed.
        uint8_t logPage = 0;
        uint8_t information = 0;
        uint8_t type = 0;
        EXPECT_EQ(c.result, nvme_Asynchronous_Event_Request(&device, &logPage, &information, &type));
        EXPECT_EQ(0xAB, logPage);
        EXPECT_EQ(0x12, information);
        EXPECT_EQ(0x06, type);
    }
    // Outputs the caller does not want may be null, and the remaining one must still be filled.
    nvme->faults().add(SimNvmeFault::on_Admin(0x0C).status(SimNvmeStatus::SUCCESS).dw0(0x00AB12FE).once());
    uint8_t information = 0;
    EXPECT_EQ(SUCCESS, nvme_Asynchronous_Event_Request(&device, nullptr, &information, nullptr));
    EXPECT_EQ(0x12, information);
}

TEST_F(NvmeBuilders, SelfTestAlreadyRunningIsInProgress)
{
    // An ASSERT, because the checks that follow make sense only while this first test is running.
    ASSERT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x01));
    EXPECT_EQ(IN_PROGRESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x02));
    // The status field of an NVMe completion starts at bit 17 of dword 3, above the phase bit, and
    // the device record keeps it in that position.
    EXPECT_EQ(static_cast<uint32_t>(SimNvmeStatus::SELF_TEST_IN_PROGRESS) << 17, device.driveInfo.lastNvmeStatus);
    // Aborting the running test is accepted.
    EXPECT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x0F));
}

TEST_F(NvmeBuilders, ReadControllerRegistersCopiesTheFirst56Bytes)
{
    // Eight bytes more than the registers need, filled with 0xEE, to catch a copy that runs past
    // the end.
    std::vector<uint8_t> registers(NVME_CONTROLLER_REGISTER_BYTES + 8, 0xEE);
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    eReturnValues result = UNKNOWN;
    std::string out = nvme_Stdout_Of([&] { result = nvme_Read_Ctrl_Reg(&device, registers.data()); });
    device.verbosity = VERBOSITY_QUIET;
    // Stops here on failure, as comparing the buffer would then say nothing useful.
    ASSERT_EQ(SUCCESS, result);
    const std::vector<uint8_t> bar = nvme->registers();
    EXPECT_EQ(std::vector<uint8_t>(bar.begin(), bar.begin() + NVME_CONTROLLER_REGISTER_BYTES),
              std::vector<uint8_t>(registers.begin(), registers.begin() + NVME_CONTROLLER_REGISTER_BYTES));
    // The extra bytes must still hold their fill value, so the copy ended exactly at the register
    // length.
    EXPECT_EQ(std::vector<uint8_t>(8, 0xEE),
              std::vector<uint8_t>(registers.begin() + NVME_CONTROLLER_REGISTER_BYTES, registers.end()));
    EXPECT_EQ(0u, out.find("Reading PCI Bar Registers\n")) << out;
    EXPECT_NE(std::string::npos, out.find("PCI Bar Registers returning: ")) << out;

    // No BAR behind the name: the read's failure, the caller's bytes untouched.
    std::snprintf(device.osInfo.friendlyName, sizeof(device.osInfo.friendlyName), "nvme9n1");
    std::vector<uint8_t> untouched(NVME_CONTROLLER_REGISTER_BYTES, 0xEE);
    // Any failure will do, since the code depends on how the read failed; what matters is that the
    // buffer stays as it was.
    EXPECT_NE(SUCCESS, nvme_Read_Ctrl_Reg(&device, untouched.data()));
    EXPECT_EQ(std::vector<uint8_t>(NVME_CONTROLLER_REGISTER_BYTES, 0xEE), untouched);
}

// Covers a null device, null option blocks and a null output buffer. The count at the end shows
// that the refusal came before anything was sent to the drive.
TEST_F(NvmeBuilders, NullArgumentsAreRefused)
{
    EXPECT_EQ(BAD_PARAMETER, nvme_Flush(nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Identify(nullptr, nullptr, 0, 1));
    EXPECT_EQ(BAD_PARAMETER, nvme_Get_Log_Page(&device, nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Get_Features(&device, nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Set_Features(&device, nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Format(&device, nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Read_Ctrl_Reg(&device, nullptr));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

TEST_F(NvmeBuilders, ReadOrWriteLongerThanTheBufferIsRefusedBeforeTheIoctl)
{
    // The user I/O block has no length: 4 blocks of 512 bytes would overrun a 1024-byte buffer.
    std::vector<uint8_t> buffer(1024);
    // The block count is zero-based, so 3 asks for 4 blocks, 2048 bytes at 512 each, twice what
    // the buffer holds.
    EXPECT_EQ(BAD_PARAMETER, nvme_Read(&device, 0, 3, false, false, 0, buffer.data(), 1024));
    EXPECT_EQ(BAD_PARAMETER, nvme_Write(&device, 0, 3, false, false, 0, 0, buffer.data(), 1024));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
    // The boundary that must still work: a count of 1 is two blocks, exactly 1024 bytes. It comes
    // after the ioctl count because this call does send a command.
    EXPECT_EQ(SUCCESS, nvme_Read(&device, 0, 1, false, false, 0, buffer.data(), 1024));
}
