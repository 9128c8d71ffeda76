// The SCSI send core against a simulated SAS disk: time-outs as SG_IO receives them, the result
// of the drive's answer, where the sense data ends up, and the TEST UNIT READY after a failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "virtual_clock.h"

namespace
{
// A READ(10) starting at LBA 0; bytes 7 and 8 are the big-endian transfer length, here 0x0001, so
// one block.
const uint8_t READ10_CDB[10] = {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const uint8_t TUR_CDB[6] = {0x00, 0, 0, 0, 0, 0};

// Each test gets a fresh fixture. The usual path is to queue a fault on the drive, issue a command
// through scsi_Send_Cdb, then look at both ends: sent() for what reached the simulated SG_IO, and
// the device's driveInfo for what the send core recorded.
class ScsiSendTest : public ::testing::Test
{
  protected:
    // The order matters: the disk must exist before /dev/sg0 is opened, and the memset must come
    // before the version block and scan flags are filled in, or it would wipe them. The log is
    // cleared last so that tests count only their own commands.
    void SetUp() override
    {
        drive = &sim->add_Sas_Disk(SimNodes());
        device.reset(new tDevice());
        std::memset(device.get(), 0, sizeof(tDevice));
        ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
        device->deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", device.get()));
        device->verbosity = VERBOSITY_QUIET;
        sim->log().clear();
    }
    void TearDown() override { close_Device(device.get()); }

    eReturnValues read10(uint32_t timeoutSeconds = 15, uint8_t* sense = nullptr, uint32_t senseLength = 0)
    {
        return scsi_Send_Cdb(device.get(), READ10_CDB, sizeof(READ10_CDB), buffer, sizeof(buffer), XFER_DATA_IN, sense,
                             senseLength, timeoutSeconds);
    }
    // Returned by value, so a test can keep its list of records across a later log().clear().
    std::vector<SimCommandRecord> sent() { return sim->log().sg_Io(); }
    SimFaultList& faults() { return drive->faults(); }
    const uint8_t* last_Sense() const { return device->driveInfo.lastSenseData; }
    // The kernel hands back at most 96 sense bytes (SCSI_SENSE_BUFFERSIZE); the record holds
    // those and zeros after them.
    void expect_Record_Sense(const std::vector<uint8_t>& raw) const
    {
        // The raw vector must hold at least 96 bytes, since the loop indexes it up to that point.
        // A failed ASSERT leaves only this helper; the calling test carries on.
        constexpr size_t KERNEL_SENSE_BYTES = 96;
        for (size_t i = 0; i < SENSE_DATA_SIZE; ++i)
        {
            ASSERT_EQ(i < KERNEL_SENSE_BYTES ? raw[i] : 0, last_Sense()[i]) << "byte " << i;
        }
    }

    // Members are destroyed in reverse order, so the device goes first, then the machine, then the
    // clock. TearDown has closed the device before that. The drive pointer is borrowed from the
    // machine and must not be deleted.
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    SimScsiDevice* drive = nullptr;
    std::unique_ptr<tDevice> device;
    uint8_t buffer[512] = {};
};
} // namespace

TEST_F(ScsiSendTest, TimeoutIsTheLargerOfCommandAndDeviceDefault)
{
    struct TimeoutCase
    {
        uint32_t requested;
        uint32_t deviceDefault;
        uint32_t expectedMs;
    };
    // The larger value wins: 10 against a default of 20 gives 20000 ms, 30 against 20 gives 30000
    // ms. With both at 0 the result is 15000 ms, but 15 s is only a fallback and not a minimum, as
    // 5 with no default stays 5000 ms.
    const TimeoutCase cases[] = {
        {0, 0, 15000},
        {0, 20, 20000},
        {10, 20, 20000},
        {30, 20, 30000},
        {15, 0, 15000},
        {5, 0, 5000},
        {SCSI_IO_INFINITE_TIMEOUT, 0, UINT32_MAX}, // no time-out stays no time-out
    };
    for (const TimeoutCase& c : cases)
    {
        device->driveInfo.defaultTimeout = c.deviceDefault;
        sim->log().clear();
        EXPECT_EQ(SUCCESS, read10(c.requested));
        std::vector<SimCommandRecord> ios = sent();
        ASSERT_EQ(1u, ios.size()) << sim->log().text();
        EXPECT_EQ(c.expectedMs, ios[0].timeoutMs) << "requested " << c.requested << " default " << c.deviceDefault;
        // read10 passes no sense buffer here, yet the command still offers room for a full record
        // of sense.
        EXPECT_EQ(SENSE_DATA_SIZE, ios[0].maxSenseLen);
    }
}

TEST_F(ScsiSendTest, CommandLongerThanItsTimeoutIsCommandTimeout)
{
    // The drive answers GOOD either way; only the measured time decides.
    faults().add(SimFault::on_Opcode(0x28).take_Ms(15900).completes_Late().once());
    EXPECT_EQ(SUCCESS, read10(15));
    EXPECT_EQ(UINT64_C(15900000000), device->driveInfo.lastCommandTimeNs);

    faults().add(SimFault::on_Opcode(0x28).take_Ms(16000).completes_Late().once());
    EXPECT_EQ(COMMAND_TIMEOUT, read10(15));

    // Even a sense-derived failure becomes COMMAND_TIMEOUT.
    faults().add(SimFault::on_Opcode(0x28).take_Ms(20000).completes_Late().check_Condition(0x03, 0x11, 0x00).once());
    EXPECT_EQ(COMMAND_TIMEOUT, read10(15));
}

TEST_F(ScsiSendTest, RefusedByTheOsLayerIsNotATimeoutOfAnEarlierCommand)
{
    // 100 s is far above the 15 s limit used below. If the stale time were judged after a refusal,
    // the result would be COMMAND_TIMEOUT instead of BAD_PARAMETER.
    device->driveInfo.lastCommandTimeNs = UINT64_C(100000000000); // a previous 100 s command
    EXPECT_EQ(BAD_PARAMETER, scsi_Send_Cdb(device.get(), READ10_CDB, sizeof(READ10_CDB), buffer, sizeof(buffer),
                                           static_cast<eDataDirection>(5), nullptr, 0, 15));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ScsiSendTest, CheckConditionGivesTheSenseResultAndKeepsTheSense)
{
    struct SenseCase
    {
        uint8_t key, asc, ascq;
        eReturnValues expected;
    };
    // 02/04/04 means a format is in progress, hence its own result. 06/2A/01 (mode parameters
    // changed) and 06/3F/01 (microcode changed) merely report an event, but the read itself
    // transferred nothing, so they must count as failures.
    const SenseCase cases[] = {
        {0x05, 0x24, 0x00, NOT_SUPPORTED},
        {0x03, 0x11, 0x00, FAILURE},
        {0x02, 0x04, 0x04, IN_PROGRESS},
        {0x0B, 0x47, 0x00, FAILURE},
        // Not executed by the drive: never a success, whatever the pair says.
        {0x06, 0x2A, 0x01, FAILURE},
        {0x06, 0x3F, 0x01, FAILURE},
        {0x0B, 0x4B, 0x04, ABORTED},
    };
    for (const SenseCase& c : cases)
    {
        // A once() fault is used up by one command, so each pass sees only its own sense and the
        // read after the loop finds no fault left.
        faults().add(SimFault::on_Opcode(0x28).check_Condition(c.key, c.asc, c.ascq).once());
        EXPECT_EQ(c.expected, read10()) << std::hex << int(c.key) << "/" << int(c.asc) << "/" << int(c.ascq);
        uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
        get_Sense_Key_ASC_ASCQ_FRU(last_Sense(), SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
        EXPECT_EQ(c.key, key);
        EXPECT_EQ(c.asc, asc);
        EXPECT_EQ(c.ascq, ascq);
    }
    // The next good command clears what the last one left.
    EXPECT_EQ(SUCCESS, read10());
    EXPECT_EQ(0, last_Sense()[0]);
    EXPECT_EQ(0, last_Sense()[2]);
}

TEST_F(ScsiSendTest, OsFailureWithoutSenseIsNotHidden)
{
    faults().add(SimFault::on_Opcode(0x28).fail_Ioctl(EIO).once());
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, read10());
}

TEST_F(ScsiSendTest, CallersSenseBufferIsCopiedIntoTheRecord)
{
    // Descriptor-format sense: key in byte 1, ASC in byte 2. Byte 7 is the additional length, 0xF4
    // = 244, which with the 8-byte header makes 252, the size of the record.
    std::vector<uint8_t> raw(260);
    raw[0] = 0x72;
    raw[1] = 0x03;
    raw[2] = 0x11;
    raw[7] = 0xF4;
    raw[8] = 0x80; // vendor descriptor over the rest
    raw[9] = 0xF0;
    for (size_t i = 10; i < raw.size(); ++i)
    {
        // Each byte carries its own index (wrapping at 256), so a copy that is shifted or cut
        // short shows up at the exact byte.
        raw[i] = static_cast<uint8_t>(i);
    }

    // A 300-byte buffer: the record gets its first 252 bytes and nothing spills past them.
    device->driveInfo.dpoFuaChecked = true;
    device->driveInfo.dpoFuaSupported = true;
    device->driveInfo.lastNvmeDw0 = 0xA5A5A5A5;
    std::vector<uint8_t> big(300, 0xEE);
    faults().add(SimFault::on_Opcode(0x28).raw_Sense(raw).once());
    EXPECT_EQ(FAILURE, read10(15, big.data(), static_cast<uint32_t>(big.size())));
    expect_Record_Sense(raw);
    EXPECT_EQ(0, big[299]) << "the caller's buffer is cleared before the command";
    EXPECT_TRUE(device->driveInfo.dpoFuaChecked);
    EXPECT_TRUE(device->driveInfo.dpoFuaSupported);
    EXPECT_EQ(0xA5A5A5A5u, device->driveInfo.lastNvmeDw0);

    // A 100-byte buffer: its 100 bytes, the rest of the record's sense stays zero.
    std::memset(device->driveInfo.lastSenseData, 0xEE, SENSE_DATA_SIZE);
    std::vector<uint8_t> small(100, 0xEE);
    faults().add(SimFault::on_Opcode(0x28).raw_Sense(raw).once());
    EXPECT_EQ(FAILURE, read10(15, small.data(), static_cast<uint32_t>(small.size())));
    expect_Record_Sense(raw);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(100u, sent().back().maxSenseLen);
}

TEST_F(ScsiSendTest, BadArgumentsAreRefusedBeforeAnythingIsSent)
{
    struct RefusalCase
    {
        const char* message;
        // Wrapping each call lets different argument lists share one table. The lambdas capture by
        // reference, so the buffers they use must outlive the loop.
        std::function<eReturnValues()> send;
    };
    // Length 65 is one more than this array holds, so the call must be refused before the CDB is
    // read.
    uint8_t cdb64[64] = {0x28};
    uint8_t callerSense[32];
    std::memset(callerSense, 0xEE, sizeof(callerSense));
    const RefusalCase cases[] = {
        {"device struct is M_NULLPTR!",
         [&] { return scsi_Send_Cdb(nullptr, TUR_CDB, 6, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15); }},
        {"cdb array is M_NULLPTR!",
         [&] { return scsi_Send_Cdb(device.get(), nullptr, 6, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15); }},
        {"Invalid CDB length specified!",
         [&] { return scsi_Send_Cdb(device.get(), cdb64, 33, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15); }},
        {"Invalid CDB length specified!",
         [&] { return scsi_Send_Cdb(device.get(), cdb64, 65, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15); }},
        {"Datalen must be set to 0 when pdata is M_NULLPTR",
         [&] {
             return scsi_Send_Cdb(device.get(), READ10_CDB, 10, nullptr, 512, XFER_DATA_IN, callerSense,
                                  sizeof(callerSense), 15);
         }},
    };
    for (const RefusalCase& c : cases)
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(BAD_PARAMETER, c.send()) << c.message;
        const std::string err = testing::internal::GetCapturedStderr();
        // rfind with position 0 can match only at the start, so the message must open the stderr
        // output.
        EXPECT_EQ(0u, err.rfind(std::string(c.message) + ": ", 0)) << err;
    }
    EXPECT_TRUE(sent().empty()) << sim->log().text();
    EXPECT_EQ(0, callerSense[0]) << "the caller's sense buffer is cleared even when refused";
    // A 32-byte CDB is a real length.
    uint8_t cdb32[32] = {0x7F};
    // The result is ignored: only the accepted length matters. The log was not cleared, so a count
    // of 1 also confirms that the refusals sent nothing.
    scsi_Send_Cdb(device.get(), cdb32, 32, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15);
    ASSERT_EQ(1u, sent().size());
    EXPECT_EQ(32u, sent()[0].cdb.size());
}

TEST_F(ScsiSendTest, TestUnitReadyAfterFailureOnQuirkyBridges)
{
    struct TurCase
    {
        bool turAfterFailure;
        uint8_t value;
        uint8_t key, asc, ascq;
        eReturnValues expected;
        bool turSent;
    };
    // The extra command is expected only with the flag on, the value at 10 and a NOT_SUPPORTED or
    // ABORTED result. The last three rows each break one of these: value 9, flag off, and a plain
    // FAILURE.
    const TurCase cases[] = {
        {true, 10, 0x05, 0x20, 0x00, NOT_SUPPORTED, true}, {true, 10, 0x0B, 0x00, 0x00, ABORTED, true},
        {true, 9, 0x05, 0x20, 0x00, NOT_SUPPORTED, false}, {false, 10, 0x05, 0x20, 0x00, NOT_SUPPORTED, false},
        {true, 10, 0x03, 0x11, 0x00, FAILURE, false},
    };
    for (const TurCase& c : cases)
    {
        device->driveInfo.passthroughHacks.turAfterFailure = c.turAfterFailure;
        device->driveInfo.passthroughHacks.turAfterFailureValue = c.value;
        sim->log().clear();
        faults().add(SimFault::on_Opcode(0x28).take_Ms(1234).check_Condition(c.key, c.asc, c.ascq).once());
        // The TEST UNIT READY fails too, with other sense, and must change nothing.
        faults().add(SimFault::on_Opcode(0x00).take_Ms(7).check_Condition(0x02, 0x04, 0x02).once());
        EXPECT_EQ(c.expected, read10());
        std::vector<SimCommandRecord> ios = sent();
        ASSERT_EQ(c.turSent ? 2u : 1u, ios.size()) << sim->log().text();
        if (c.turSent)
        {
            EXPECT_EQ(0x00, ios[1].opcode());
        }
        uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
        get_Sense_Key_ASC_ASCQ_FRU(last_Sense(), SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
        EXPECT_EQ(c.key, key) << "the record describes the failed command";
        EXPECT_EQ(c.asc, asc);
        // 1234 ms is the read's own time; had the TEST UNIT READY overwritten it, this would be
        // 7000000.
        EXPECT_EQ(UINT64_C(1234000000), device->driveInfo.lastCommandTimeNs);
        // Rows that send no TEST UNIT READY leave its fault queued, where it could answer a later
        // one with the wrong sense.
        faults().clear();
    }
    // A failing TEST UNIT READY never triggers another one.
    device->driveInfo.passthroughHacks.turAfterFailure = true;
    device->driveInfo.passthroughHacks.turAfterFailureValue = 10;
    sim->log().clear();
    // Without once() this fault stays active, so a repeated TEST UNIT READY would fail too. The
    // sense and settings are those that trigger the extra command after a read.
    faults().add(SimFault::on_Opcode(0x00).check_Condition(0x05, 0x20, 0x00));
    EXPECT_EQ(NOT_SUPPORTED, scsi_Send_Cdb(device.get(), TUR_CDB, 6, nullptr, 0, XFER_NO_DATA, nullptr, 0, 15));
    EXPECT_EQ(1u, sent().size());
}

TEST_F(ScsiSendTest, VerboseOutputShowsCdbSenseTimeAndBuffers)
{
    faults().add(
        SimFault::on_Opcode(0x28).take_Ms(2).check_Condition(0x05, 0x24, 0x00).field_Pointer(true, 2, 3).once());
    device->verbosity = VERBOSITY_BUFFERS;
    // Flushing first keeps text still buffered from earlier out of the capture.
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_EQ(NOT_SUPPORTED, read10());
    const std::string out = testing::internal::GetCapturedStdout();
    device->verbosity = VERBOSITY_QUIET;
    const size_t cdb = out.find("\n  CDB:\n");
    const size_t sense = out.find("\n  Sense Data Buffer:\n");
    const size_t key = out.find("Sense Key: 5h = Illegal Request\n");
    const size_t fields = out.find("Invalid field in CDB byte 2 bit 3\n");
    const size_t time = out.find("Command Time");
    const size_t data = out.find("\t  Data Buffer being returned:\n");
    // npos is the largest size_t, so a missing data section would still satisfy time < data. Each
    // position is therefore checked before the order is compared.
    ASSERT_NE(std::string::npos, cdb) << out;
    ASSERT_NE(std::string::npos, sense) << out;
    ASSERT_NE(std::string::npos, key) << out;
    ASSERT_NE(std::string::npos, fields) << out;
    ASSERT_NE(std::string::npos, time) << out;
    ASSERT_NE(std::string::npos, data) << out;
    EXPECT_TRUE(cdb < sense && sense < key && key < fields && fields < time && time < data) << out;
    EXPECT_EQ(std::string::npos, out.find("Data Buffer being sent")) << out;

    // Quiet: nothing at all.
    fflush(stdout);
    testing::internal::CaptureStdout();
    // The same sense as above, so only the verbosity differs between the two halves.
    faults().add(SimFault::on_Opcode(0x28).check_Condition(0x05, 0x24, 0x00).once());
    read10();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}
