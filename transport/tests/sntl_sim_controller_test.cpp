// The parts of the simulated NVMe controller the translator tests lean on, read at the NVMe base
// standard's offsets: identify fields, the supported log pages and rotational media logs, the
// error recovery and reservation persistence features, reservations, and held sanitizes.
#include "nvme_sim_fixture.h"

#include "nvme_logs.h"
#include "virtual_clock.h"

namespace
{
// Checks the simulated NVMe controller through the library's own NVMe calls, so that the
// translator tests can rely on its answers. A test edits a configuration, opens the drive with it,
// issues commands and reads the returned bytes as little-endian fields at fixed offsets. The
// device record and the controller handle are shared through the fixture. A changed configuration
// takes effect when the drive is opened again, so the refusal cases reopen it with one capability
// altered.
uint64_t le(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
    {
        // The byte at position i is worth 256 to the power i: 18h followed by 15h reads as 1518h,
        // or 5400. The checked access throws when an offset lies past the data.
        value |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

class SimNvmeForTranslator : public NvmeSimFixture
{
  protected:
    // Passing false for the last argument demands a failure, but accepts any error code. The
    // buffer is returned either way, and starts as EEh so that unwritten bytes stand out.
    std::vector<uint8_t> log(uint8_t id, uint32_t bytes, uint16_t lsi = 0, bool succeeds = true)
    {
        std::vector<uint8_t> data(bytes, 0xEE);
        nvmeGetLogPageOptions options = {};
        options.dataPointer = data.data();
        options.dataLength = bytes;
        options.logIdentifier = id;
        options.logSpecificIdentifier = lsi;
        EXPECT_EQ(succeeds, nvme_Get_Log_Page(&device, &options) == SUCCESS) << log_Text();
        return data;
    }
    std::vector<uint8_t> identify(uint32_t nsid, uint32_t cns)
    {
        std::vector<uint8_t> data(4096);
        EXPECT_EQ(SUCCESS, nvme_Identify(&device, data.data(), nsid, cns));
        return data;
    }
};
} // namespace

TEST_F(SimNvmeForTranslator, IdentifyFieldsAndTheSupportedLogPages)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    // 27h includes bit 5 (20h), which the supported log pages log depends on.
    config.lpa = 0x27;
    config.ctratt = 0x10;
    // Group 5 appears twice below: in the namespace data at byte 102, and as the log specific
    // identifier that selects the rotational media log.
    config.namespaces[0].enduranceGroupId = 5;
    config.namespaces[0].reservationCapabilities = 0x7F;
    config.rotationalMedia.present = true;
    config.rotationalMedia.rotationRate = 5400;
    config.rotationalMedia.spinUps = 11;
    config.rotationalMedia.loads = 22;
    open_Drive(config);
    const std::vector<uint8_t> ctrl = identify(0, 1);
    EXPECT_EQ(0x10u, le(ctrl, 96, 4));
    EXPECT_EQ(0x27, ctrl[261]);
    const std::vector<uint8_t> ns = identify(1, 0);
    EXPECT_EQ(0x7F, ns[31]);
    EXPECT_EQ(5u, le(ns, 102, 2));

    const std::vector<uint8_t> supported = log(0x00, 1024);
    for (uint8_t id : {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x16, 0x81})
    {
        // The log holds one four-byte entry per log identifier, so 16h is found at byte 88. Bit 0
        // of the entry says the log is supported.
        EXPECT_EQ(1u, le(supported, 4u * id, 4) & 1) << int(id);
    }
    // Here the whole entry must be zero, not just its support bit.
    EXPECT_EQ(0u, le(supported, 4u * 0x04, 4));
    const std::vector<uint8_t> rotational = log(0x16, 512, 5);
    EXPECT_EQ(5u, le(rotational, 0, 2));
    EXPECT_EQ(5400u, le(rotational, 4, 2));
    EXPECT_EQ(11u, le(rotational, 8, 4));
    EXPECT_EQ(22u, le(rotational, 16, 4));
    log(0x16, 512, 6, false); // no such endurance group

    open_Drive(nvme_Test_Controller_Config()); // LPA bit 5 clear, no rotational media
    log(0x00, 1024, 0, false);
    log(0x16, 512, 0, false);
}

TEST_F(SimNvmeForTranslator, ErrorRecoveryAndReservationPersistence)
{
    // Sends Set Features (09h) as a raw admin command. The feature identifier fills only the low
    // byte of dword 10, which leaves the save bit 31 clear, and the value travels in dword 11
    // without a data buffer.
    auto set = [this](uint8_t fid, uint32_t value) {
        nvmeCommandContext ctx = {};
        ctx.commandSet = NVME_ADMIN_COMMAND_SET;
        ctx.direction = XFER_DATA_OUT;
        ctx.submissionEntry.admin.opcode = 0x09;
        ctx.submissionEntry.admin.nsid = 1;
        ctx.submissionEntry.admin.cdw10 = fid;
        ctx.submissionEntry.admin.cdw11 = value;
        return nvme_Cmd(&device, &ctx);
    };
    // Select 0 reads the current value and 1 the default.
    auto get = [this](uint8_t fid, uint8_t select) {
        nvmeGetFeaturesOptions options = {};
        options.featureIdentifier = fid;
        options.featureSelect = select;
        options.featureNamespaceId = 1;
        EXPECT_EQ(SUCCESS, nvme_Get_Features(&device, &options));
        return options.featureValue;
    };
    // DULBE only where the namespace reports deallocated blocks (NSFEAT bit 2).
    EXPECT_NE(SUCCESS, set(0x05, 0x0001000A));
    // The same limit without bit 16 is accepted, which pins the refusal above on that bit and not
    // on the value 000Ah.
    EXPECT_EQ(SUCCESS, set(0x05, 0x0000000A));
    EXPECT_EQ(0x0Au, get(0x05, 0));
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.namespaces[0].features = 0x04;
    // 00BFh has bit 5 (20h) set, which offers the reservation commands.
    config.oncs = 0x00BF;
    config.namespaces[0].reservationCapabilities = 0x01;
    open_Drive(config);
    EXPECT_EQ(SUCCESS, set(0x05, 0x0001000A));
    EXPECT_EQ(0x0001000Au, get(0x05, 0));
    // Setting the current value must leave the default alone.
    EXPECT_EQ(0u, get(0x05, 1)) << "default";
    EXPECT_EQ(SUCCESS, set(0x83, 1));
    EXPECT_EQ(1u, get(0x83, 0));
    EXPECT_EQ(0u, get(0x83, 1));
    // Only this capability changes before the reopening, so it alone accounts for the refusal.
    config.namespaces[0].reservationCapabilities = 0x00;
    open_Drive(config);
    EXPECT_NE(SUCCESS, set(0x83, 1)) << "no persist through power loss";
}

TEST_F(SimNvmeForTranslator, ReservationsAndTheirReport)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.oncs = 0x00BF;
    config.namespaces[0].reservationCapabilities = 0x7F;
    open_Drive(config);
    // The register data is two eight-byte keys: the current one in bytes 0 to 7, zero here, and
    // the new one from byte 8.
    std::vector<uint8_t> keys(16, 0);
    keys[8] = 0x42; // new key 42h
    EXPECT_EQ(SUCCESS, nvme_Reservation_Register(&device, 3, false, 0, keys.data(), 16));
    // The second host is put straight into the simulator, because the test sends commands as one
    // host only. Its three values come back in the second report entry, at bytes 48, 56 and 64.
    nvme->add_Registrant(1, SimNvmeRegistrant{9, 0x0A0B, 0x77});
    std::vector<uint8_t> acquire(16, 0);
    // Acquire takes the current key in its first eight bytes, so 42h moves from byte 8 to byte 0.
    // It has to match the key registered above.
    acquire[0] = 0x42;
    EXPECT_EQ(SUCCESS, nvme_Reservation_Acquire(&device, 2, false, 0, acquire.data(), 16));
    std::vector<uint8_t> report(4096, 0xEE);
    EXPECT_EQ(SUCCESS, nvme_Reservation_Report(&device, false, report.data(), 4096));
    EXPECT_EQ(2u, le(report, 0, 4)) << "generation";
    // This is the reservation type, the 2 passed to the acquire call.
    EXPECT_EQ(2, report[4]);
    EXPECT_EQ(2u, le(report, 5, 2));
    EXPECT_EQ(1, report[9]) << "PTPLS";
    // Registrant entries begin at byte 24 and take 24 bytes each, which puts the second one at 48.
    EXPECT_EQ(1u, le(report, 24, 2));
    EXPECT_EQ(1, report[26]) << "holds the reservation";
    EXPECT_EQ(config.hostId, le(report, 32, 8));
    EXPECT_EQ(0x42u, le(report, 40, 8));
    EXPECT_EQ(9u, le(report, 48, 2));
    EXPECT_EQ(0, report[50]);
    EXPECT_EQ(0x0A0Bu, le(report, 56, 8));
    EXPECT_EQ(0x77u, le(report, 64, 8));
    // Another host's key cannot acquire; a wrong current key conflicts.
    acquire[0] = 0x43;
    EXPECT_NE(SUCCESS, nvme_Reservation_Acquire(&device, 2, false, 0, acquire.data(), 16));
    // The mask keeps bits 24:17, the status code alone, so the type and the flag bits cannot
    // disturb the comparison with 83h.
    EXPECT_EQ(0x83u << 17, device.driveInfo.lastNvmeStatus & 0x01FE0000u);
    // A type the namespace does not offer.
    config.namespaces[0].reservationCapabilities = 0x03;
    open_Drive(config);
    // The key is registered again after the reopening. The refusal of type 3 then concerns the
    // type and not a missing registration, as the accepted type 1 confirms.
    EXPECT_EQ(SUCCESS, nvme_Reservation_Register(&device, 0, false, 0, keys.data(), 16));
    acquire[0] = 0x42;
    EXPECT_NE(SUCCESS, nvme_Reservation_Acquire(&device, 3, false, 0, acquire.data(), 16));
    EXPECT_EQ(SUCCESS, nvme_Reservation_Acquire(&device, 1, false, 0, acquire.data(), 16));
    // Without ONCS bit 5 the commands are not there.
    open_Drive(nvme_Test_Controller_Config());
    EXPECT_EQ(NOT_SUPPORTED, nvme_Reservation_Report(&device, false, report.data(), 4096));
}

TEST_F(SimNvmeForTranslator, SanitizesAHeldRefusedOrFailed)
{
    ScopedVirtualClock clock;
    // The hold is set before the sanitize starts, so that it is still running after a virtual
    // hour.
    nvme->hold_Sanitize();
    ASSERT_EQ(SUCCESS, nvme_Sanitize(&device, false, false, 0, false, 2, 0));
    clock->advance_Nanoseconds(3600ULL * 1000000000ULL);
    EXPECT_TRUE(nvme->sanitize_Running());
    std::vector<uint8_t> status = log(0x81, 512);
    // The low three bits of the status give the state: 2 while running, 1 once completed.
    EXPECT_EQ(2u, le(status, 2, 2) & 0x7);
    // Progress stops one short of FFFFh, the value that stands for no sanitize in progress.
    EXPECT_EQ(0xFFFEu, le(status, 0, 2)) << "held past its time";
    nvme->end_Sanitize();
    EXPECT_FALSE(nvme->sanitize_Running());
    EXPECT_EQ(1u, le(log(0x81, 512), 2, 2) & 0x7);

    nvme->refuse_Next_Sanitize(SimNvmeStatus::INVALID_FIELD);
    EXPECT_NE(SUCCESS, nvme_Sanitize(&device, false, false, 0, false, 2, 0));
    EXPECT_FALSE(nvme->sanitize_Running());
    EXPECT_EQ(SUCCESS, nvme_Sanitize(&device, false, false, 0, false, 2, 0)) << "only the next one";
}
