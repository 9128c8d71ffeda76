// The translator's entry: the sense buffer, the control byte, the identify data of each record,
// the dispatch by opcode and service action, the capability gates, and the send core's result
// taken from the sense data the translator leaves.
#include "sntl_sim_fixture.h"

#include "scsi_cmds_identify.h"

namespace
{
// Follows a command from the translator's entry to the caller: the checks made before dispatch,
// the choice of a handler, and the sense data that reports the outcome. Most tests call the
// translator directly; the last goes through the send core, which reads its result from that sense
// data. The identify data and flags in the device record steer the checks, so tests alter the
// record or reopen the controller before they translate. A refusal must leave the drive untouched,
// which the command counts confirm.
class SntlDispatch : public SntlSimFixture
{
};

SimNvmeControllerConfig without_Optional_Features()
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    // The gates work from identify data, so these fields have to be set before the controller is
    // opened and identified.
    config.oacs = 0x0000; // no security, firmware or self-test
    config.oncs = 0x0000; // no write uncorrectable, dataset management or reservations
    config.sanicap = 0;
    return config;
}
} // namespace

TEST_F(SntlDispatch, ASetControlByteBitIsRefusedAtItsHighestBit)
{
    // The control byte is the last byte of a fixed-length CDB but byte 1 of a variable-length one.
    // With several bits set the highest is named: 0xC0 points at bit 7. The SUCCESS argument is
    // the translator's return value in this case; only the sense data tells of the refusal.
    expect_Cdb_Refusals(
        {
            {"6-byte NACA", {0x00, 0, 0, 0, 0, 0x04}, 5, 2},
            {"10-byte vendor bits", {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0xC0}, 9, 7},
            {"16-byte 81h", {0x88, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x81}, 15, 7},
            {"variable length: byte 1", {0x7F, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x18}, 1, 0},
        },
        nullptr, SUCCESS);
    // A variable-length CDB whose last byte is set but byte 1 clear passes the check (and is not
    // translated).
    EXPECT_EQ(NOT_SUPPORTED, translate({0x7E, 0x00, 0, 0, 0, 0, 0, 0, 0, 0x18}));
    // Invalid operation code, pointing at byte 0 as a whole.
    expect_Refusal({0x20, true, 0, 7});
}

TEST_F(SntlDispatch, UntranslatedOpcodesAndWrongServiceActions)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        SntlRefusal refusal;
    };
    // An opcode without a translation gives 20h at byte 0. A known opcode with an unknown service
    // action gives 24h at byte 1 bit 4, the top of the five-bit service action field. The last row
    // shows that the CDB length counts as well: 28h in six bytes is not taken as READ (10).
    const std::vector<Row> rows = {
        {"FORMAT UNIT", {0x04, 0, 0, 0, 0, 0}, {0x20, true, 0, 7}},
        {"WRITE AND VERIFY (10)", {0x2E, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x20, true, 0, 7}},
        {"ATA PASS-THROUGH (16)", {0x85, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x20, true, 0, 7}},
        {"SERVICE ACTION IN 12h", {0x9E, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0}, {0x24, true, 1, 4}},
        {"SERVICE ACTION OUT 10h", {0x9F, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x24, true, 1, 4}},
        {"MAINTENANCE IN 0Ah", {0xA3, 0x0A, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0}, {0x24, true, 1, 4}},
        {"a 6-byte CDB for READ (10)", {0x28, 0, 0, 0, 0, 0}, {0x20, true, 0, 7}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        sim->machine().log().clear();
        // The exact result is left open, as the sense data below pins the refusal down.
        EXPECT_NE(SUCCESS, translate_Cdb(row.cdb));
        expect_Refusal(row.refusal);
        EXPECT_EQ(0u, nvme_Commands()) << log_Text();
    }
    // The same opcode 9Eh with service action 10h, READ CAPACITY (16), does go through, so the
    // refusal of 12h above hangs on the service action.
    std::vector<uint8_t> data(32);
    EXPECT_EQ(SUCCESS, translate({0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0}, &data));
    expect_No_Sense();
}

// Without the capability the command is not translated, and nothing reaches the drive.
TEST_F(SntlDispatch, CapabilityGatesRefuseWithoutAnyNvmeCommand)
{
    open_Identified(without_Optional_Features());
    std::vector<uint8_t> data(512);
    // Each of these must fail on its opcode, before its fields or parameter data are looked at.
    // That is why one zeroed buffer and one transfer direction serve them all, the IN commands
    // included.
    const std::vector<std::vector<uint8_t>> cdbs = {
        {0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0},                     // UNMAP
        {0x3B, 0x05, 0, 0, 0, 0, 0, 2, 0, 0},                   // WRITE BUFFER
        {0x3F, 0xC0, 0, 0, 0, 1, 0, 0, 0, 0},                   // WRITE LONG (10)
        {0x9F, 0xD1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, // WRITE LONG (16)
        {0x5E, 0x00, 0, 0, 0, 0, 0, 0, 8, 0},                   // PERSISTENT RESERVE IN
        {0x5F, 0x00, 0, 0, 0, 0, 0, 0, 24, 0},                  // PERSISTENT RESERVE OUT
        {0xA2, 0x00, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0},             // SECURITY PROTOCOL IN
        {0xB5, 0x01, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0},             // SECURITY PROTOCOL OUT
        {0x48, 0x82, 0, 0, 0, 0, 0, 0, 0, 0},                   // SANITIZE
    };
    for (const std::vector<uint8_t>& cdb : cdbs)
    {
        SCOPED_TRACE(testing::Message() << std::hex << int(cdb[0]));
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(cdb, &data, XFER_DATA_OUT));
        expect_Refusal({0x20, true, 0, 7});
    }
    // The log is not cleared inside the loop, so this one count covers all the commands.
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
}

TEST_F(SntlDispatch, EverySuccessLeavesNoSenseInTheRecordsFormat)
{
    std::vector<uint8_t> data(96);
    for (bool descriptorFormat : {false, true})
    {
        // The flag lives in the device record, so the sense format can change from one command to
        // the next.
        device.driveInfo.ataLogFlags.descriptorSense = descriptorFormat;
        EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 96, 0}, &data));
        EXPECT_EQ(descriptorFormat ? 0x72 : 0x70, senseBuffer[0]);
        expect_No_Sense();
        EXPECT_EQ(0, senseBuffer[251]) << "the sense buffer is cleared whole";
        EXPECT_EQ(descriptorFormat ? 0x72 : 0x70, context.returnStatus.format);
        // The additional sense length: 10 more bytes after the first 8 make the 18 bytes of fixed
        // format, while a descriptor header with no descriptors adds none.
        EXPECT_EQ(descriptorFormat ? 0 : 10, senseBuffer[7]);
    }
}

TEST_F(SntlDispatch, AContextWithoutSenseUsesTheRecordsLastSenseData)
{
    // Zeroing the context leaves its sense pointer null and its size 0. The translator then fills
    // in both from the record, so afterwards the context points into the device and must not be
    // used beyond the device's life.
    scsiIoContext ctx = {};
    ctx.device = &device;
    ctx.cdb[0] = 0x04; // FORMAT UNIT
    ctx.cdbLength = 6;
    // The fill makes leftovers visible: the last byte is 0 afterwards only if the whole buffer was
    // cleared.
    std::memset(device.driveInfo.lastSenseData, 0xEE, SENSE_DATA_SIZE);
    EXPECT_EQ(NOT_SUPPORTED, sntl_Translate_SCSI_Command(&device, &ctx));
    EXPECT_EQ(device.driveInfo.lastSenseData, ctx.senseBuffer);
    EXPECT_EQ(SENSE_DATA_SIZE, ctx.senseSize);
    const SntlSense s = sntl_Decode(device.driveInfo.lastSenseData);
    EXPECT_EQ(0x05, s.key);
    EXPECT_EQ(0x20, s.asc);
    EXPECT_EQ(0, device.driveInfo.lastSenseData[SENSE_DATA_SIZE - 1]);
    EXPECT_EQ(0x05, ctx.returnStatus.senseKey);
    EXPECT_EQ(0x20, ctx.returnStatus.asc);
    EXPECT_EQ(BAD_PARAMETER, sntl_Translate_SCSI_Command(nullptr, &ctx));
    EXPECT_EQ(BAD_PARAMETER, sntl_Translate_SCSI_Command(&device, nullptr));
    // The rest of the context is still valid, so the zero length alone causes the error.
    ctx.cdbLength = 0;
    EXPECT_EQ(BAD_PARAMETER, sntl_Translate_SCSI_Command(&device, &ctx));
}

// Each record's own identify data counts, on every command: a record without it fetches it,
// whatever another record did before.
TEST_F(SntlDispatch, EachRecordWithoutIdentifyDataFetchesIt)
{
    std::vector<uint8_t> data(96);
    EXPECT_EQ(SUCCESS, translate({0x12, 0, 0, 0, 96, 0}, &data));
    EXPECT_EQ(0u, nvme_Commands()) << "identified already";

    // The copy reaches the same simulated drive, and its commands land in the same log, but its
    // identify data is its own.
    tDevice second = device;
    std::memset(&second.driveInfo.identifyData, 0, sizeof(second.driveInfo.identifyData));
    for (int round = 0; round < 2; ++round)
    {
        sim->machine().log().clear();
        // The first round fills this data in. Clearing it again makes the second round fetch anew,
        // which would fail if the translator remembered the fetch anywhere but in the record.
        std::memset(&second.driveInfo.identifyData, 0, sizeof(second.driveInfo.identifyData));
        scsiIoContext ctx = {};
        ctx.device = &second;
        ctx.cdb[0] = 0x12;
        ctx.cdb[4] = 96;
        ctx.cdbLength = 6;
        ctx.dataBuffer = data.data();
        ctx.dataSize = 96;
        ctx.direction = XFER_DATA_IN;
        EXPECT_EQ(SUCCESS, sntl_Translate_SCSI_Command(&second, &ctx));
        const std::vector<SimCommandRecord> commands = sent();
        // INQUIRY itself needs no NVMe command, so both of these belong to the fetch.
        ASSERT_EQ(2u, commands.size()) << log_Text();
        EXPECT_EQ(0x06, commands[0].nvme.opcode());
        EXPECT_EQ(1u, commands[0].nvme.cdw[10]); // Identify Controller
        EXPECT_EQ(0x06, commands[1].nvme.opcode());
        EXPECT_EQ(0u, commands[1].nvme.cdw[10]); // Identify Namespace
        EXPECT_EQ(0, std::memcmp(&data[16], "DrevSim NVMe SSD", 16)) << "answered from the fetched data";
    }
}

TEST_F(SntlDispatch, AFailedIdentifyFetchEndsTheCommand)
{
    std::memset(&device.driveInfo.identifyData, 0, sizeof(device.driveInfo.identifyData));
    // The fault hits the first Identify, the controller's. The count of 1 below shows that the
    // namespace is then not asked for.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INTERNAL_ERROR).once());
    std::vector<uint8_t> data(96);
    EXPECT_EQ(FAILURE, translate({0x12, 0, 0, 0, 96, 0}, &data));
    expect_Sense(0x04, 0x44, 0x00); // the drive's own answer
    EXPECT_EQ(1u, nvme_Commands()) << log_Text();
}

// A bridge that carries NVMe inside SCSI commands would bring them straight back here.
TEST_F(SntlDispatch, ARecordWhoseNvmeTravelsInsideScsiIsNotTranslated)
{
    // INQUIRY is otherwise translated, so the refusal comes from this setting alone. It has to
    // come before any I/O, or the command would loop between the two layers.
    device.driveInfo.passthroughHacks.passthroughType = NVME_PASSTHROUGH_JMICRON;
    std::vector<uint8_t> data(96);
    EXPECT_EQ(NOT_SUPPORTED, translate({0x12, 0, 0, 0, 96, 0}, &data));
    expect_Refusal({0x20, true, 0, 7});
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

// The send core takes its result from the sense data, as for any SCSI drive.
TEST_F(SntlDispatch, TheSendCoresResultComesFromTheSense)
{
    // With this interface type scsi_Send_Cdb hands the CDB to the translator.
    device.driveInfo.interfaceType = NVME_INTERFACE;
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        eReturnValues result;
        uint8_t key;
    };
    // The last two refusals carry sense key 5 but end differently, NOT_SUPPORTED for the opcode
    // and FAILURE for the address, so the key alone does not decide the result. The read starts at
    // block FFFFFFFF00000000h with a length of 1.
    const std::vector<Row> rows = {
        {"inquiry", {0x12, 0, 0, 0, 96, 0}, SUCCESS, 0x00},
        {"refused control byte (the translator says SUCCESS)", {0x12, 0, 0, 0, 96, 0x01}, NOT_SUPPORTED, 0x05},
        {"untranslated opcode", {0x04, 0, 0, 0, 0, 0}, NOT_SUPPORTED, 0x05},
        {"read beyond the namespace", {0x88, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, FAILURE, 0x05},
    };
    std::vector<uint8_t> data(512);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // No sense buffer is passed, so the sense data ends up in the record, where the next check
        // reads it.
        EXPECT_EQ(row.result, scsi_Send_Cdb(&device, row.cdb.data(), static_cast<uint32_t>(row.cdb.size()), data.data(),
                                            static_cast<uint32_t>(data.size()), XFER_DATA_IN, nullptr, 0, 15));
        EXPECT_EQ(row.key, sntl_Decode(device.driveInfo.lastSenseData).key);
    }
    nvme->faults().add(SimNvmeFault::on_Io(0x02).status(SimNvmeStatus::UNRECOVERED_READ_ERROR).once());
    // The temporary vector lives until the end of the full expression, so its pointer stays valid
    // for the whole call.
    EXPECT_EQ(FAILURE, scsi_Send_Cdb(&device, std::vector<uint8_t>{0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0}.data(), 10,
                                     data.data(), 512, XFER_DATA_IN, nullptr, 0, 15));
    const SntlSense s = sntl_Decode(device.driveInfo.lastSenseData);
    // Medium error, unrecovered read error.
    EXPECT_EQ(0x03, s.key);
    EXPECT_EQ(0x11, s.asc);
}
