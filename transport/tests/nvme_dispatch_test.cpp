// nvme_Cmd and the resets against the simulated NVMe controller: the direction check, the
// dispatch by passthrough type, the completion kept in the record and mapped to a return code,
// the native time-out and the verbose console.
#include "nvme_sim_fixture.h"

#include <cerrno>
#include <linux/nvme_ioctl.h>

namespace
{
// A completion kept in the record can't be mistaken for this mark. The tests expect the status
// field in bits 31:17 with the rest clear, while 0xDEAD0000 has bit 16 set. A kept zero also
// differs from it, so "not written" and "written as zero" stay apart.
constexpr uint32_t UNTOUCHED_STATUS = 0xDEAD0000;
constexpr uint32_t UNTOUCHED_DW0 = 0x0000BEEF;

// Builds a self-contained command for nvme_Cmd. The opcode goes in through the nvm view even for
// admin commands, and callers then set cdw10 through the admin view, so the two views have to
// overlay the same bytes. The defaults suit an admin command: namespace 0 and a 15-second
// time-out.
nvmeCommandContext context(eNvmeCommandSet set, uint8_t opcode, eDataDirection direction, uint8_t* buffer,
                           uint32_t length, uint32_t nsid = 0, uint32_t timeoutSeconds = 15)
{
    // Zeroing matters: the command dwords not set here go out as 0, the device pointer starts null
    // and the completion's valid flags start false.
    nvmeCommandContext ctx = {};
    ctx.commandSet = set;
    ctx.direction = direction;
    ctx.submissionEntry.nvm.opcode = opcode;
    ctx.submissionEntry.nvm.nsid = nsid;
    // The buffer address is held twice, here in the submission entry and below in dataBuffer; keep
    // both the same.
    ctx.submissionEntry.nvm.dataPointer = reinterpret_cast<uintptr_t>(buffer);
    ctx.dataBuffer = buffer;
    ctx.dataLength = length;
    ctx.timeoutSeconds = timeoutSeconds;
    return ctx;
}

// Opcode 0x06 with 1 in cdw10 asks for the Identify Controller data, which is 4096 bytes long, so
// the buffer must hold at least that much.
nvmeCommandContext identify_Controller(uint8_t* buffer, eDataDirection direction = XFER_DATA_IN)
{
    nvmeCommandContext ctx = context(NVME_ADMIN_COMMAND_SET, 0x06, direction, buffer, 4096);
    ctx.submissionEntry.admin.cdw10 = 1;
    return ctx;
}
} // namespace

// Adds a way to tell whether nvme_Cmd wrote the last status and dword 0 kept in the device. Call
// mark_Record before the command, then either expect_Record_Untouched or a comparison with the
// expected values.
class NvmeDispatch : public NvmeSimFixture
{
  protected:
    // Has to be repeated before each command under test, because a command that gets past the
    // checks overwrites both values.
    void mark_Record()
    {
        device.driveInfo.lastNvmeStatus = UNTOUCHED_STATUS;
        device.driveInfo.lastNvmeDw0 = UNTOUCHED_DW0;
    }
    void expect_Record_Untouched()
    {
        EXPECT_EQ(UNTOUCHED_STATUS, device.driveInfo.lastNvmeStatus);
        EXPECT_EQ(UNTOUCHED_DW0, device.driveInfo.lastNvmeDw0);
    }
    // Parentheses give the vector its size; braces would make a list with a single element. The
    // test framework builds a new fixture for each test, so the buffer starts zeroed every time.
    std::vector<uint8_t> buffer = std::vector<uint8_t>(NVME_TEST_BUFFER_BYTES);
};

// The low two bits of an NVMe opcode give the transfer: 00 none, 01 host to controller, 10
// controller to host, 11 both ways. So 0x06 (binary 0110) accepts only data in, 0x09 (1001) only
// data out, 0x00 no data, and 0xC3 either of the two bidirectional values.
TEST_F(NvmeDispatch, DirectionMustAgreeWithOpcodeBits)
{
    struct Case
    {
        const char* label;
        eNvmeCommandSet set;
        uint8_t opcode;
        eDataDirection direction;
        bool accepted;
    };
    const Case cases[] = {
        {"identify without data", NVME_ADMIN_COMMAND_SET, 0x06, XFER_NO_DATA, false},
        {"identify as data out", NVME_ADMIN_COMMAND_SET, 0x06, XFER_DATA_OUT, false},
        {"identify as data in", NVME_ADMIN_COMMAND_SET, 0x06, XFER_DATA_IN, true},
        {"flush with data in", NVME_NVM_COMMAND_SET, 0x00, XFER_DATA_IN, false},
        {"flush without data", NVME_NVM_COMMAND_SET, 0x00, XFER_NO_DATA, true},
        {"set features as data in", NVME_ADMIN_COMMAND_SET, 0x09, XFER_DATA_IN, false},
        {"set features as data out", NVME_ADMIN_COMMAND_SET, 0x09, XFER_DATA_OUT, true},
        {"vendor 11b without data", NVME_ADMIN_COMMAND_SET, 0xC3, XFER_NO_DATA, false},
        {"vendor 11b as data in", NVME_ADMIN_COMMAND_SET, 0xC3, XFER_DATA_IN, false},
        {"vendor 11b as data out", NVME_ADMIN_COMMAND_SET, 0xC3, XFER_DATA_OUT, false},
        {"vendor 11b in-out", NVME_ADMIN_COMMAND_SET, 0xC3, XFER_DATA_IN_OUT, true},
        {"vendor 11b out-in", NVME_ADMIN_COMMAND_SET, 0xC3, XFER_DATA_OUT_IN, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // sent() and ioctl_Count() read this log, so a command left from the previous row would
        // spoil the counts.
        sim->machine().log().clear();
        mark_Record();
        const uint32_t nsid = c.set == NVME_NVM_COMMAND_SET ? 1 : 0;
        // A row without data also passes no buffer and no length, so the context agrees with
        // itself and only the opcode can clash with the direction.
        nvmeCommandContext ctx =
            context(c.set, c.opcode, c.direction, c.direction == XFER_NO_DATA ? nullptr : buffer.data(),
                    c.direction == XFER_NO_DATA ? 0 : 4096, nsid);
        // At this verbosity a command that is sent prints its submission entry and completion,
        // which gives the empty-output check for refused rows its meaning.
        device.verbosity = VERBOSITY_BUFFERS;
        eReturnValues result = UNKNOWN;
        const std::string out = nvme_Stdout_Of([&] { result = nvme_Cmd(&device, &ctx); });
        device.verbosity = VERBOSITY_QUIET;
        if (c.accepted)
        {
            // Only acceptance is tested here; how the controller answers a vendor opcode is left
            // open.
            EXPECT_NE(BAD_PARAMETER, result);
            // Must be fatal, since front() on an empty list is undefined.
            ASSERT_EQ(1u, sent().size()) << log_Text();
            EXPECT_EQ(c.opcode, sent().front().nvme.opcode());
            EXPECT_NE(UNTOUCHED_STATUS, device.driveInfo.lastNvmeStatus);
        }
        else
        {
            // A refusal has to come before any effect: no ioctl, no console text and no change to
            // the record.
            EXPECT_EQ(BAD_PARAMETER, result);
            EXPECT_EQ(0u, ioctl_Count()) << log_Text();
            EXPECT_EQ("", out);
            expect_Record_Untouched();
        }
    }
}

TEST_F(NvmeDispatch, PassthroughTypeChoosesTheSender)
{
    // Native: the Linux ioctls carry the command and both resets.
    nvmeCommandContext ctx = identify_Controller(buffer.data());
    EXPECT_EQ(SUCCESS, nvme_Cmd(&device, &ctx));
    // context() left this pointer null, so nvme_Cmd itself must have filled it in.
    EXPECT_EQ(&device, ctx.device);
    EXPECT_EQ(SUCCESS, nvme_Reset(&device));
    EXPECT_EQ(SUCCESS, nvme_Subsystem_Reset(&device));
    EXPECT_EQ(3u, ioctl_Count()) << log_Text();
    // The list is in call order, the controller reset first and the subsystem reset second. It is
    // compared again at the end of the test to show that no later call added a native reset.
    EXPECT_EQ((std::vector<int>{1, 2}), nvme->resets());

    // Types without an NVMe sender: refused before anything is sent.
    const ePassthroughMethod refused[] = {ATA_PASSTHROUGH_CYPRESS, ATA_PASSTHROUGH_CSMI, ATA_PASSTHROUGH_UNKNOWN,
                                          NVME_PASSTHROUGH_UNKNOWN, PASSTHROUGH_NONE};
    for (ePassthroughMethod type : refused)
    {
        SCOPED_TRACE(static_cast<unsigned>(type));
        sim->machine().log().clear();
        device.driveInfo.passthroughHacks.passthroughType = type;
        mark_Record();
        // Rebuilt for each type because nvme_Cmd writes into the context.
        ctx = identify_Controller(buffer.data());
        EXPECT_EQ(BAD_PARAMETER, nvme_Cmd(&device, &ctx));
        expect_Record_Untouched();
        EXPECT_EQ(BAD_PARAMETER, nvme_Reset(&device));
        EXPECT_EQ(BAD_PARAMETER, nvme_Subsystem_Reset(&device));
        EXPECT_EQ(0u, ioctl_Count()) << log_Text();
    }

    // Bridges: the command goes to the bridge's sender, which wraps it in SCSI commands (here they
    // reach no USB bridge, so no completion comes back), never to the NVMe ioctls.
    struct Bridge
    {
        ePassthroughMethod type;
        bool hasReset;
    };
    // The flag tells bridges that have a reset of their own from those that only carry commands.
    const Bridge bridges[] = {{NVME_PASSTHROUGH_JMICRON, true},
                              {NVME_PASSTHROUGH_ASMEDIA, true},
                              {NVME_PASSTHROUGH_ASMEDIA_BASIC, false},
                              {NVME_PASSTHROUGH_REALTEK, false}};
    for (const Bridge& bridge : bridges)
    {
        SCOPED_TRACE(static_cast<unsigned>(bridge.type));
        sim->machine().log().clear();
        device.driveInfo.passthroughHacks.passthroughType = bridge.type;
        mark_Record();
        // A fresh context also clears the completion's valid flags, which are read after the call.
        ctx = identify_Controller(buffer.data());
        // The printed CDB is the evidence that the bridge's sender ran, because nothing shows up
        // in sent().
        device.verbosity = VERBOSITY_COMMAND_VERBOSE;
        eReturnValues result = UNKNOWN;
        std::string out = nvme_Stdout_Of([&] { result = nvme_Cmd(&device, &ctx); });
        EXPECT_NE(BAD_PARAMETER, result);
        EXPECT_NE(std::string::npos, out.find("CDB:")) << out;
        // Each dword is judged by its own valid flag. When the bridge brought none back, the
        // record must hold 0 and not the mark, so a caller never reads the status of an earlier
        // command.
        if (!ctx.completion.dw3Valid)
        {
            EXPECT_EQ(0u, device.driveInfo.lastNvmeStatus);
        }
        if (!ctx.completion.dw0Valid)
        {
            EXPECT_EQ(0u, device.driveInfo.lastNvmeDw0);
        }
        eReturnValues reset = UNKNOWN;
        eReturnValues subsystemReset = UNKNOWN;
        out = nvme_Stdout_Of([&] {
            reset = nvme_Reset(&device);
            subsystemReset = nvme_Subsystem_Reset(&device);
        });
        device.verbosity = VERBOSITY_QUIET;
        if (bridge.hasReset)
        {
            EXPECT_NE(BAD_PARAMETER, reset);
            EXPECT_NE(BAD_PARAMETER, subsystemReset);
            EXPECT_NE(std::string::npos, out.find("CDB:")) << out;
        }
        else
        {
            // This differs from the BAD_PARAMETER of the refused types: the bridge is known, but
            // has no reset to offer. The empty output shows that no SCSI command was tried.
            EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, reset);
            EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, subsystemReset);
            EXPECT_EQ("", out);
        }
        EXPECT_TRUE(sent().empty()) << log_Text();
    }
    EXPECT_EQ((std::vector<int>{1, 2}), nvme->resets());
    EXPECT_EQ(BAD_PARAMETER, nvme_Cmd(nullptr, nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Reset(nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Subsystem_Reset(nullptr));
}

// The controller is made to answer Identify with a chosen status, and both the return code and the
// kept dwords are checked. For example, type 2 with code 0x86 is the field 0x286, kept as
// 0x050C0000 and returned as DEVICE_ACCESS_DENIED.
TEST_F(NvmeDispatch, CompletionStatusDecidesTheResult)
{
    struct Case
    {
        const char* label;
        uint16_t status; // the 15-bit status field the controller answers
        uint32_t dw0;
        eReturnValues result;
    };
    // Not every non-zero status is a failure: firmware activation that still needs a reset counts
    // as SUCCESS. Its non-zero dword 0 also shows that this value is kept whatever the status.
    // Path-related and vendor-specific types map to UNKNOWN.
    const Case cases[] = {
        {"success", SimNvmeStatus::SUCCESS, 0x12345678, SUCCESS},
        {"invalid opcode", SimNvmeStatus::INVALID_OPCODE, 0, NOT_SUPPORTED},
        {"invalid field, do not retry", sim_Nvme_Status(0, 0x02, true), 0, NOT_SUPPORTED},
        {"internal error", SimNvmeStatus::INTERNAL_ERROR, 0, FAILURE},
        {"abort requested", SimNvmeStatus::ABORT_REQUESTED, 0, FAILURE},
        {"aborted by a queue deletion", sim_Nvme_Status(0, 0x08), 0, ABORTED},
        {"sanitize in progress", SimNvmeStatus::SANITIZE_IN_PROGRESS, 0, IN_PROGRESS},
        {"format in progress", SimNvmeStatus::FORMAT_IN_PROGRESS, 0, IN_PROGRESS},
        {"operation denied", sim_Nvme_Status(0, 0x15), 0, DEVICE_ACCESS_DENIED},
        {"activation needs a conventional reset", SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET, 0x3, SUCCESS},
        {"activation needs a subsystem reset", SimNvmeStatus::FIRMWARE_NEEDS_SUBSYSTEM_RESET, 0, SUCCESS},
        {"invalid firmware slot", SimNvmeStatus::INVALID_FIRMWARE_SLOT, 0, FAILURE},
        {"self-test in progress", SimNvmeStatus::SELF_TEST_IN_PROGRESS, 0, IN_PROGRESS},
        {"unrecovered read error", SimNvmeStatus::UNRECOVERED_READ_ERROR, 0, FAILURE},
        {"access denied", sim_Nvme_Status(2, 0x86), 0, DEVICE_ACCESS_DENIED},
        {"path related", sim_Nvme_Status(3, 0x00), 0, UNKNOWN},
        {"vendor specific", sim_Nvme_Status(7, 0x01), 0, UNKNOWN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Drops any fault a previous row left unused, so that it can't answer in place of this
        // one.
        nvme->faults().clear();
        nvme->faults().add(SimNvmeFault::on_Admin(0x06).status(c.status).dw0(c.dw0).once());
        mark_Record();
        nvmeCommandContext ctx = identify_Controller(buffer.data());
        // The cast comes before the shift because a uint16_t would be promoted to a signed int,
        // and 0x4002 shifted left by 17 doesn't fit in one.
        EXPECT_EQ(c.result, nvme_Cmd(&device, &ctx));
        // Dword 3 keeps the status field in bits 31:17 for the caller to read.
        EXPECT_EQ(static_cast<uint32_t>(c.status) << 17, device.driveInfo.lastNvmeStatus);
        EXPECT_EQ(c.dw0, device.driveInfo.lastNvmeDw0);
    }
}

TEST_F(NvmeDispatch, FailedIoctlIsATransportFailureWithoutStatus)
{
    const int errors[] = {EIO, EINTR, EFAULT};
    for (int error : errors)
    {
        SCOPED_TRACE(error);
        // The fault is used up by one ioctl. If nvme_Cmd tried again, after EINTR for instance,
        // the second attempt would get past it and the result below would differ.
        nvme->faults().add(SimNvmeFault::on_Admin(0x06).fail_Ioctl(error).once());
        mark_Record();
        nvmeCommandContext ctx = identify_Controller(buffer.data());
        EXPECT_EQ(OS_PASSTHROUGH_FAILURE, nvme_Cmd(&device, &ctx));
        // No completion arrived, so the record is cleared; neither the mark nor an older status
        // may remain.
        EXPECT_EQ(0u, device.driveInfo.lastNvmeStatus);
        EXPECT_EQ(0u, device.driveInfo.lastNvmeDw0);
    }
}

// The command's own time-out is converted to milliseconds, 7 becoming 7000, and 0 falls back to 15
// seconds. A device default of 60 or 20 changes neither.
TEST_F(NvmeDispatch, NativeTimeoutIgnoresTheDefaultTimeout)
{
    struct Case
    {
        const char* label;
        uint32_t timeoutSeconds;
        uint32_t defaultTimeout;
        uint32_t timeoutMs;
    };
    const Case cases[] = {
        {"none given", 0, 0, 15000},
        {"none given, long default", 0, 60, 15000},
        {"own time-out", 7, 0, 7000},
        {"own shorter than the default", 7, 60, 7000},
        {"own longer than the default", 90, 20, 90000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        sim->machine().log().clear();
        device.driveInfo.defaultTimeout = c.defaultTimeout;
        nvmeCommandContext admin = identify_Controller(buffer.data());
        // Set explicitly because the helper fills in 15, which would hide the fallback for 0.
        admin.timeoutSeconds = c.timeoutSeconds;
        EXPECT_EQ(SUCCESS, nvme_Cmd(&device, &admin));
        // A flush covers the I/O side, so the same rule is checked for both command sets.
        nvmeCommandContext io = context(NVME_NVM_COMMAND_SET, 0x00, XFER_NO_DATA, nullptr, 0, 1, c.timeoutSeconds);
        EXPECT_EQ(SUCCESS, nvme_Cmd(&device, &io));
        const std::vector<SimCommandRecord> records = sent();
        ASSERT_EQ(2u, records.size()) << log_Text();
        EXPECT_EQ(c.timeoutMs, records[0].timeoutMs) << records[0].text();
        EXPECT_EQ(c.timeoutMs, records[1].timeoutMs) << records[1].text();
    }
}

// Checks the order of the text as well as its presence: submission entry, data sent, completion,
// then command time and data returned.
TEST_F(NvmeDispatch, VerboseConsoleByPathAndVerbosity)
{
    struct Case
    {
        const char* label;
        ePassthroughMethod type;
        eVerbosity verbosity;
        eDataDirection direction;
        bool command;    // the submission entry and the completion
        bool time;       // the command time after the completion
        bool sentDump;   // "Data Buffer being sent:" right after the submission entry
        bool returnDump; // "Data Buffer being returned:" after the completion
    };
    // ATA_PASSTHROUGH_SAT is the type that takes the native path in these rows.
    const Case cases[] = {
        {"native read, verbosity 2", ATA_PASSTHROUGH_SAT, VERBOSITY_COMMAND_NAMES, XFER_DATA_IN, false, false, false,
         false},
        {"native read, verbosity 3", ATA_PASSTHROUGH_SAT, VERBOSITY_COMMAND_VERBOSE, XFER_DATA_IN, true, true, false,
         false},
        {"native read, verbosity 4", ATA_PASSTHROUGH_SAT, VERBOSITY_BUFFERS, XFER_DATA_IN, true, true, false, true},
        {"native write, verbosity 3", ATA_PASSTHROUGH_SAT, VERBOSITY_COMMAND_VERBOSE, XFER_DATA_OUT, true, true, false,
         false},
        {"native write, verbosity 4", ATA_PASSTHROUGH_SAT, VERBOSITY_BUFFERS, XFER_DATA_OUT, true, true, true, false},
        // The bridge's SCSI commands print their own bytes, data and times; nvme_Cmd adds none.
        {"bridged read, verbosity 4", NVME_PASSTHROUGH_JMICRON, VERBOSITY_BUFFERS, XFER_DATA_IN, true, false, false,
         false},
        {"bridged write, verbosity 4", NVME_PASSTHROUGH_REALTEK, VERBOSITY_BUFFERS, XFER_DATA_OUT, true, false, false,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        device.driveInfo.passthroughHacks.passthroughType = c.type;
        // Identify Controller reads; Set Features (Host Behavior Support) writes.
        nvmeCommandContext ctx = c.direction == XFER_DATA_IN
                                     ? identify_Controller(buffer.data())
                                     : context(NVME_ADMIN_COMMAND_SET, 0x09, XFER_DATA_OUT, buffer.data(), 512);
        if (c.direction == XFER_DATA_OUT)
        {
            // The feature identifier goes in cdw10, which context() leaves at 0.
            ctx.submissionEntry.admin.cdw10 = 0x16;
        }
        device.verbosity = c.verbosity;
        // The return code is ignored, since the bridged rows have no bridge to answer them and
        // only the text counts.
        const std::string out = nvme_Stdout_Of([&] { nvme_Cmd(&device, &ctx); });
        device.verbosity = VERBOSITY_QUIET;
        const size_t commandAt = out.find("Sending NVM Command:\n");
        const size_t completionAt = out.find("NVM Command Completion:\n");
        EXPECT_EQ(c.command, commandAt != std::string::npos) << out;
        EXPECT_EQ(c.command, completionAt != std::string::npos) << out;
        if (!c.command)
        {
            // Below verbosity 3 nothing at all is printed. The remaining checks need both
            // positions, hence the continue.
            EXPECT_EQ("", out);
            continue;
        }
        ASSERT_LT(commandAt, completionAt) << out;
        // The submission entry ends with CDW15 and an empty line.
        const size_t entryEnd = out.find("\n\n", out.find("\tCDW15 = ", commandAt));
        ASSERT_NE(std::string::npos, entryEnd) << out;
        const std::string afterEntry = out.substr(entryEnd + 2);
        // Cutting here leaves out the times and data that a bridge's SCSI commands print before
        // the completion; only what nvme_Cmd adds afterwards counts.
        const std::string afterCompletion = out.substr(completionAt);
        // rfind with position 0 can match only at the very start, so the dump must follow the
        // entry directly.
        EXPECT_EQ(c.sentDump, afterEntry.rfind("\t  Data Buffer being sent:\n", 0) == 0) << out;
        EXPECT_EQ(c.time, afterCompletion.find("Command Time") != std::string::npos) << out;
        EXPECT_EQ(c.returnDump, afterCompletion.find("\t  Data Buffer being returned:\n") != std::string::npos) << out;
    }
}
