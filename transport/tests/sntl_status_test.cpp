// TEST UNIT READY and REQUEST SENSE through the translator: a running or failed sanitize, a
// running self-test with its progress, and the power condition.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

#include "virtual_clock.h"

namespace
{
// Drives TEST UNIT READY and REQUEST SENSE against the simulated controller and checks how its
// state shows up as sense data. Tests put the controller into a state, move a virtual clock to
// reach a known progress, then send a CDB through the translator. TEST UNIT READY reports the
// state in the command's own sense, while REQUEST SENSE returns it as data and normally leaves its
// own sense empty, so the two are read from different buffers.
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;

class SntlStatus : public SntlSimFixture
{
  protected:
    // Returns the parameter data and leaves the command's status in the result member, which the
    // next call overwrites. The buffer is 255 bytes, longer than the 252 that may be returned, so
    // that an overrun shows against the EEh fill.
    std::vector<uint8_t> request_Sense(bool descriptorFormat, uint8_t allocation = 252)
    {
        std::vector<uint8_t> data(255, 0xEE);
        result = translate({0x03, static_cast<uint8_t>(descriptorFormat ? 1 : 0), 0, 0, allocation, 0}, &data);
        return data;
    }
    // As a member the clock is in place before SetUp opens the drive, so the controller runs on
    // virtual time from the start.
    ScopedVirtualClock clock;
    eReturnValues result = UNKNOWN;
};
} // namespace

TEST_F(SntlStatus, ReadyDrive)
{
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    expect_No_Sense();
    const std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(1u, commands.size()) << log_Text();
    EXPECT_EQ(0x81u, commands[0].nvme.cdw[10] & 0xFF) << "the sanitize status";

    std::vector<uint8_t> data = request_Sense(false);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    EXPECT_EQ(hex("70 00 00 00 00 00 00 0A 00 00 00 00 00 00 00 00 00 00"), slice(data, 0, 18));
    // 18 + 234 = 252, so the zeros must reach right up to the limit.
    EXPECT_EQ(std::vector<uint8_t>(234, 0), slice(data, 18, 234));
    EXPECT_EQ(0xEE, data[252]) << "252 bytes at most";
    data = request_Sense(true, 255);
    EXPECT_EQ(hex("72 00 00 00 00 00 00 00"), slice(data, 0, 8));
    EXPECT_EQ(0xEE, data[252]);
    // With an allocation length of 10, bytes 0 to 9 may be written and byte 10 must keep its fill.
    data = request_Sense(false, 10);
    EXPECT_EQ(0xEE, data[10]);

    // No sanitize: nothing to ask for TEST UNIT READY.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.sanicap = 0;
    open_Identified(config);
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    // Opening clears the command log after identifying the drive, so zero means that TEST UNIT
    // READY itself sent nothing.
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlStatus, SanitizeInProgressAndFailed)
{
    nvme->hold_Sanitize();
    ASSERT_EQ(SUCCESS, nvme_Sanitize(&device, false, false, 0, false, 2, 0)); // block erase, 120 s
    clock->advance_Nanoseconds(60 * NS_PER_SECOND);
    // The call succeeds although the drive is not ready: the condition is told by the sense data,
    // not by the return value.
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    SntlSense s = sense();
    EXPECT_EQ(0x02, s.key);
    EXPECT_EQ(0x04, s.asc);
    EXPECT_EQ(0x1B, s.ascq);
    EXPECT_TRUE(s.sksValid);
    // 60 of 120 seconds is one half, and half of 65536 is 8000h.
    EXPECT_EQ(0x8000, s.fieldPointer) << "half way";

    for (bool descriptorFormat : {false, true})
    {
        const std::vector<uint8_t> data = request_Sense(descriptorFormat);
        EXPECT_EQ(SUCCESS, result);
        expect_No_Sense(); // the command's own sense
        const SntlSense returned = sntl_Decode(data.data());
        EXPECT_EQ(descriptorFormat ? 0x72 : 0x70, returned.responseCode);
        EXPECT_EQ(0x02, returned.key);
        EXPECT_EQ(0x1B, returned.ascq);
        EXPECT_EQ(0x8000, returned.fieldPointer);
    }

    // The failure is armed while the held sanitize is still running, and must come before the call
    // that ends it.
    nvme->fail_Next_Sanitize();
    nvme->end_Sanitize();
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    expect_Sense(0x03, 0x31, 0x03);
    s = sense();
    EXPECT_FALSE(s.sksValid);
    const std::vector<uint8_t> data = request_Sense(false);
    EXPECT_EQ(0x03, sntl_Decode(data.data()).key);
    EXPECT_EQ(0x31, sntl_Decode(data.data()).asc);

    // A log that cannot be read says nothing.
    nvme->faults().add(SimNvmeFault::on_Admin(0x02).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    expect_No_Sense();
}

// Percent complete times 656, held at FFFFh where 100 % would wrap.
TEST_F(SntlStatus, SelfTestProgress)
{
    ASSERT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x2)); // extended, 600 s
    clock->advance_Nanoseconds(240 * NS_PER_SECOND);
    std::vector<uint8_t> data = request_Sense(false);
    SntlSense returned = sntl_Decode(data.data());
    EXPECT_EQ(0x02, returned.key);
    EXPECT_EQ(0x04, returned.asc);
    EXPECT_EQ(0x09, returned.ascq);
    // 240 of 600 seconds is 40 %, and 40 times 656 is 26240.
    EXPECT_EQ(26240, returned.fieldPointer) << "40 %";

    // Without the hold the test would finish as the clock passes 600 seconds, and there would be
    // no progress to read.
    nvme->hold_Self_Test();
    clock->advance_Nanoseconds(600 * NS_PER_SECOND);
    data = request_Sense(true);
    returned = sntl_Decode(data.data());
    EXPECT_EQ(0x09, returned.ascq);
    // 100 times 656 is 65600, which would wrap to 64 in 16 bits.
    EXPECT_EQ(0xFFFF, returned.fieldPointer) << "100 %";
    nvme->release_Self_Test();
    EXPECT_FALSE(nvme->self_Test_Running());

    // TEST UNIT READY does not look at self-tests.
    ASSERT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x1));
    EXPECT_EQ(SUCCESS, translate({0x00, 0, 0, 0, 0, 0}));
    expect_No_Sense();
}

TEST_F(SntlStatus, PowerCondition)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    // The count is zero-based, so 3 offers power states 0 to 3 and makes state 2, set below, a
    // valid one.
    config.npss = 3;
    open_Identified(config);
    nvmeSetFeaturesOptions options = {};
    options.featureIdentifier = 0x02;
    options.featureValue = 2;
    ASSERT_EQ(SUCCESS, nvme_Set_Features(&device, &options));
    std::vector<uint8_t> data = request_Sense(false);
    EXPECT_EQ(SUCCESS, result);
    EXPECT_EQ(hex("70 00 00 00 00 00 00 0A 00 00 00 00 5E 00"), slice(data, 0, 14));

    nvme->faults().add(SimNvmeFault::on_Admin(0x0A).status(SimNvmeStatus::INTERNAL_ERROR).once());
    data = request_Sense(false);
    // Opcode 0Ah is Get Features. Unlike an unreadable sanitize log, a failed power state read
    // fails the whole command.
    EXPECT_EQ(FAILURE, result);
    expect_Sense(0x04, 0x44, 0x00);
    EXPECT_EQ(0xEE, data[0]) << "nothing returned";
}

TEST_F(SntlStatus, RefusedFields)
{
    std::vector<uint8_t> data(252);
    // Each row gives a CDB with one reserved bit set, then the byte and bit the field pointer must
    // name: 80h in byte 4 is bit 7. In REQUEST SENSE byte 1 the value is 02h because bit 0 is the
    // valid format choice.
    expect_Cdb_Refusals(
        {
            {"TEST UNIT READY byte 1", {0x00, 0x01, 0, 0, 0, 0}, 1, 0},
            {"TEST UNIT READY byte 4", {0x00, 0, 0, 0, 0x80, 0}, 4, 7},
            {"TEST UNIT READY byte 2", {0x00, 0, 0x10, 0, 0, 0}, 2, 4},
            {"REQUEST SENSE byte 1", {0x03, 0x02, 0, 0, 252, 0}, 1, 1},
            {"REQUEST SENSE byte 3", {0x03, 0x00, 0, 0x04, 252, 0}, 3, 2},
        },
        &data);
}
