// The translator's frame: control byte and service-action refusals, gated operation codes, CDB
// lengths, both sense formats with the descriptor-to-fixed conversion, and the ATA register to
// sense mapping with its REQUEST SENSE DATA EXT step.
#include "satl_sim_fixture.h"

#include "memory_safety.h"
#include "satl/satl_internal.h"

namespace
{
// Adds nothing to the fixture; it exists so that the tests below run under a suite name of their
// own.
class SatlDispatchTest : public SatlSimFixture
{
};

// A refused control byte is reported with a field pointer to the highest bit set: 81h has bits 7
// and 0 set and is expected at bit 7. The call still returns SUCCESS, so the refusal is carried by
// the sense data and a caller must look there.
TEST_F(SatlDispatchTest, ControlByteBitsAreRefusedFromBitSevenDown)
{
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"READ (10) control 04h", {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0x04}, 9, 2},
        {"READ (10) control 81h", {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0x81}, 9, 7},
        {"TEST UNIT READY control 01h", {0x00, 0, 0, 0, 0, 0x01}, 5, 0},
        {"ATA PASS-THROUGH (32) byte 1", std::vector<uint8_t>{0x7F, 0x02}, 1, 1},
    };
    // Taken by non-const reference because the loop pads and edits the CDB in place.
    for (Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        // The 7Fh row lists two bytes and is padded with zeros to 32; the other rows keep their
        // own length.
        row.cdb.resize(row.cdb[0] == 0x7F ? 32 : row.cdb.size(), 0);
        if (row.cdb[0] == 0x7F)
        {
            row.cdb[31] = 0xFF; // byte 31 is no control byte for 7Fh
        }
        // Empties the command log, so the check that nothing reached the drive speaks for this row
        // alone.
        clear_Logs();
        const SatlAnswer answer = run(row.cdb, 512);
        EXPECT_EQ(SUCCESS, answer.result);
        EXPECT_SATL_CDB_FIELD(answer, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
}

TEST_F(SatlDispatchTest, ServiceActionsAndGatedOperationCodes)
{
    // A 32-byte CDB with a correct additional length, 18h (24 bytes after the first 8), so that
    // service action 1FF1h in bytes 8-9 is the thing refused.
    std::vector<uint8_t> pt32(32, 0);
    pt32[0] = 0x7F;
    pt32[7] = 0x18;
    pt32[8] = 0x1F;
    pt32[9] = 0xF1;
    // Two kinds of refusal. ASC 24h points at the top bit of the service action field: byte 1 bit
    // 4, or byte 8 bit 7 for 7Fh. ASC 20h rejects the operation code itself and points at byte 0
    // bit 7. Without timestamp support, MAINTENANCE IN 0Fh falls in the first group and
    // MAINTENANCE OUT 0Fh in the second.
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        uint8_t asc;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"7Fh service action 1FF1h", pt32, 0x24, 8, 7},
        {"SERVICE ACTION IN (16) 12h", {0x9E, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0}, 0x24, 1, 4},
        {"SERVICE ACTION OUT (16) 10h", {0x9F, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x24, 1, 4},
        {"SERVICE ACTION IN (12) 02h", {0xAB, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0}, 0x24, 1, 4},
        {"MAINTENANCE IN 0Fh without timestamp", {0xA3, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 0x24, 1, 4},
        {"MAINTENANCE IN 05h", {0xA3, 0x05, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 0x24, 1, 4},
        {"MAINTENANCE OUT 0Fh without timestamp", {0xA4, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0}, 0x20, 0, 7},
        {"UNMAP without TRIM", {0x42, 0, 0, 0, 0, 0, 0, 0, 24, 0}, 0x20, 0, 7},
        {"ZONE MANAGEMENT IN on a drive without zones",
         {0x95, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0},
         0x20,
         0,
         7},
        {"ZONE MANAGEMENT OUT on a drive without zones",
         {0x94, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         0x20,
         0,
         7},
        {"PERSISTENT RESERVE IN", {0x5E, 0, 0, 0, 0, 0, 0, 0, 8, 0}, 0x20, 0, 7},
    };
    // Must be cleared before the loop, since both 0Fh rows depend on it.
    device.driveInfo.ataLogFlags.timestampSupported = false;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        const SatlAnswer answer = run(row.cdb, 512);
        // Unlike a bad control byte, which returns SUCCESS with sense, these refusals are also
        // visible in the return value.
        EXPECT_EQ(NOT_SUPPORTED, answer.result);
        EXPECT_SATL_FIELD(answer, row.asc, true, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
}

TEST_F(SatlDispatchTest, CdbLengthOutsideTheContextIsRefusedUnread)
{
    // The context is filled by hand here so that the length can disagree with the CDB bytes.
    for (uint8_t length : {0, 65, 255})
    {
        // Cast to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(length));
        scsiIoContext ctx = {};
        ctx.device = &device;
        ctx.cdb[0] = 0x12; // INQUIRY, were it read
        ctx.cdbLength = length;
        uint8_t sense[252] = {};
        ctx.senseBuffer = sense;
        ctx.senseSize = sizeof(sense);
        EXPECT_EQ(BAD_PARAMETER, translate_SCSI_Command(&device, &ctx));
        // The mask keeps the sense key, here ILLEGAL REQUEST, and drops the flag bits that share
        // byte 2.
        EXPECT_EQ(0x05, sense[2] & 0x0F);
        EXPECT_EQ(0x24, sense[12]);
        // Bit 7 of byte 15 marks the sense key specific bytes as valid; a zero byte means no
        // pointer is claimed.
        EXPECT_EQ(0, sense[15]) << "no field pointer into a CDB not read";
        EXPECT_TRUE(ata_Sent().empty());
    }
}

TEST_F(SatlDispatchTest, DescriptorFormatFollowsTheRecordFlag)
{
    device.driveInfo.ataLogFlags.descriptorSense = true;
    // The 8 in byte 7 is the length of the one descriptor that follows. Its CAh is 80h (valid) +
    // 40h (in the CDB) + 08h (bit pointer valid) + bit 2, and 0009h is the field: the same pointer
    // the fixed format gives for this CDB.
    const SatlAnswer refused = run({0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0x04}, 512);
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x05, 0x24, 0x00, 0, 0, 0, 0x08, 0x02, 0x06, 0, 0, 0xCA, 0x00, 0x09, 0}),
              std::vector<uint8_t>(refused.sense.begin(), refused.sense.begin() + 16));
    // A good answer also uses response code 72h, with key zero and no descriptors.
    const SatlAnswer good = run({0x00, 0, 0, 0, 0, 0});
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0, 0, 0, 0, 0, 0, 0x00}),
              std::vector<uint8_t>(good.sense.begin(), good.sense.begin() + 8));
}

TEST_F(SatlDispatchTest, NoSenseBufferUsesTheRecordsLastSense)
{
    // senseBuffer stays null, which makes the translator point the context at the device record's
    // own buffer and set the size to match. The caller then reads the sense through the context,
    // and it lives as long as the record.
    scsiIoContext ctx = {};
    ctx.device = &device;
    const uint8_t cdb[10] = {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0x04};
    std::copy(cdb, cdb + 10, ctx.cdb);
    ctx.cdbLength = 10;
    EXPECT_EQ(SUCCESS, translate_SCSI_Command(&device, &ctx));
    EXPECT_EQ(device.driveInfo.lastSenseData, ctx.senseBuffer);
    EXPECT_EQ(252u, ctx.senseSize);
    EXPECT_EQ(0x70, device.driveInfo.lastSenseData[0]);
    EXPECT_EQ(0x24, device.driveInfo.lastSenseData[12]);
}

// Each drive is identified from its own record: a second drive with empty IDENTIFY data is
// identified before its command is translated.
TEST_F(SatlDispatchTest, EveryRecordIsIdentifiedFromItsOwnData)
{
    // The false argument leaves the record without IDENTIFY data, so the first command has to
    // fetch it.
    open_Drive(satl_Drive_Config(), false);
    const SatlAnswer first = run({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
    EXPECT_EQ(SUCCESS, first.result);
    // READ CAPACITY (10) data: the last LBA, 0003FFFFh, then the block length, 200h (512), both
    // big-endian.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00}), first.data);
    SimAtaDriveConfig other = satl_Drive_Config();
    other.identity.maxLba = 0x7FFF;
    open_Drive(other, false);
    // Guards the premise: if data from the first drive were still in the record, the second
    // command would not have to identify anything.
    ASSERT_TRUE(is_Empty(device.driveInfo.identifyData.ataIdentify, 512));
    const SatlAnswer second = run({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x7F, 0xFF, 0x00, 0x00, 0x02, 0x00}), second.data);
    EXPECT_EQ(0x7FFFu, device.driveInfo.maxLba);
}

TEST_F(SatlDispatchTest, IdentificationFailureGivesFailureWithNoSense)
{
    open_Drive(satl_Drive_Config(), false);
    // Neither fault is limited with once(), so IDENTIFY DEVICE and IDENTIFY PACKET DEVICE keep
    // failing and the record cannot be filled.
    ata->faults().add(SimAtaFault::on_Command(0xEC).abort());
    ata->faults().add(SimAtaFault::on_Command(0xA1).abort());
    const SatlAnswer answer = run({0x00, 0, 0, 0, 0, 0});
    // The sense stays that of a good command, so the return value is the one sign of this failure.
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_GOOD(answer);
}

// ---- Sense data builders ----

std::vector<uint8_t> fixed_Sense(const std::vector<uint8_t>& descriptor)
{
    // Filled with EEh so that a byte the builder leaves unwritten shows up in the comparison
    // instead of passing as zero.
    std::vector<uint8_t> sense(252, 0xEE);
    // The last argument counts descriptors. An empty vector is passed as null with a count of 0.
    set_Sense_Data_For_Translation(sense.data(), 252, 0x03, 0x11, 0x00, false,
                                   descriptor.empty() ? nullptr : descriptor.data(), descriptor.empty() ? 0 : 1);
    // Fixed format is 8 bytes plus the 0Ah counted in byte 7, 18 in all.
    sense.resize(18);
    return sense;
}

TEST(SatlSenseTest, DescriptorsConvertIntoTheFixedFields)
{
    // Fixed fields are narrower than descriptors, so values above 32 bits become FFFFFFFFh. The
    // VALID bit turns 70h into F0h, and the stream and block flags join the key in byte 2: E0h +
    // 03h = E3h. In the ATA row, byte 8 is 80h (extend) + 40h (upper count not zero) + 20h (upper
    // LBA not zero) + log index 7 = E7h.
    struct Case
    {
        const char* label;
        std::vector<uint8_t> descriptor;
        std::vector<uint8_t> fixed;
    } cases[] = {
        {"none", {}, {0x70, 0, 0x03, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0}},
        {"information within 32 bits",
         {0x00, 0x0A, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34},
         {0xF0, 0, 0x03, 0, 0, 0x12, 0x34, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0}},
        {"information above 32 bits",
         {0x00, 0x0A, 0x80, 0, 0, 0, 0, 0x01, 0, 0, 0, 0},
         {0xF0, 0, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0}},
        {"command-specific",
         {0x01, 0x0A, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0x01},
         {0x70, 0, 0x03, 0, 0, 0, 0, 0x0A, 0xAB, 0xCD, 0xEF, 0x01, 0x11, 0, 0, 0, 0, 0}},
        {"sense key specific",
         {0x02, 0x06, 0, 0, 0xCA, 0x00, 0x09, 0},
         {0x70, 0, 0x03, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0xCA, 0x00, 0x09}},
        {"field replaceable unit",
         {0x03, 0x02, 0, 0x42},
         {0x70, 0, 0x03, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x11, 0, 0x42, 0, 0, 0}},
        {"stream commands", {0x04, 0x02, 0, 0xE0}, {0x70, 0, 0xE3, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0}},
        {"block commands", {0x05, 0x02, 0, 0x20}, {0x70, 0, 0x23, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0}},
        {"ATA Status Return with log index",
         {0x09, 0x0C, 0x01, 0x04, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xE0, 0x51, 0x07},
         {0xF0, 0, 0x03, 0x04, 0x51, 0xE0, 0x02, 0x0A, 0xE7, 0x04, 0x06, 0x08, 0x11, 0, 0, 0, 0, 0}},
        {"direct-access block device",
         {0x0D, 0x16, 0xA0, 0, 0x80, 0x00, 0x05, 0x33, 0, 0, 0, 0, 0, 0, 0, 0x99, 0, 0, 0, 1, 0, 0, 0, 0},
         {0xF0, 0, 0x23, 0, 0, 0, 0x99, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0, 0x33, 0x80, 0x00, 0x05}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        std::vector<uint8_t> expected = row.fixed;
        EXPECT_EQ(expected, fixed_Sense(row.descriptor));
    }
    // Without upper bytes: byte 8 holds only the log index; 9-11 LBA 7:0, 15:8, 23:16.
    const std::vector<uint8_t> ata =
        fixed_Sense({0x09, 0x0C, 0x00, 0x04, 0x00, 0x02, 0x00, 0x11, 0x00, 0x22, 0x00, 0x33, 0xE0, 0x51, 0x02});
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x11, 0x22, 0x33}), std::vector<uint8_t>(ata.begin() + 8, ata.begin() + 12));
}

TEST(SatlSenseTest, SenseLengthBoundsTheCopy)
{
    std::vector<uint8_t> sense(8, 0xEE);
    // The buffer has 8 bytes but the length passed is 4, so bytes 4-7 must keep their EEh fill.
    set_Sense_Data_For_Translation(sense.data(), 4, 0x05, 0x24, 0x00, false, nullptr, 0);
    EXPECT_EQ((std::vector<uint8_t>{0x70, 0x00, 0x05, 0x00, 0xEE, 0xEE, 0xEE, 0xEE}), sense);
    set_Sense_Data_For_Translation(nullptr, 252, 0x05, 0x24, 0x00, false, nullptr, 0); // nothing happens
}

TEST_F(SatlDispatchTest, RegistersMapToSense)
{
    // Several rows fix the precedence. Status 71h has the device fault bit, which wins over the
    // UNC bit in error 40h; error 84h has both CRC and ABRT, and CRC wins. The information field
    // is filled for UNC but not for IDNF, and an LBA above 32 bits is reported as FFFFFFFFh.
    struct Case
    {
        const char* label;
        uint8_t status;
        uint8_t error;
        uint64_t lba;
        uint8_t key, asc, ascq;
        std::vector<uint8_t> information; // fixed bytes 0 and 3-6
    } cases[] = {
        {"device fault", 0x71, 0x40, 0, 0x04, 0x44, 0x00, {0x70, 0, 0, 0, 0}},
        {"UNC at 1234h", 0x51, 0x40, 0x1234, 0x03, 0x11, 0x00, {0xF0, 0x00, 0x00, 0x12, 0x34}},
        {"UNC at 100000000h", 0x51, 0x40, 0x100000000ULL, 0x03, 0x11, 0x00, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"IDNF", 0x51, 0x10, 0, 0x05, 0x21, 0x00, {0x70, 0, 0, 0, 0}},
        {"interface CRC", 0x51, 0x84, 0, 0x0B, 0x47, 0x03, {0x70, 0, 0, 0, 0}},
        {"ABRT", 0x51, 0x04, 0, 0x0B, 0x00, 0x00, {0x70, 0, 0, 0, 0}},
        {"no error", 0x50, 0x00, 0, 0x00, 0x00, 0x00, {0x70, 0, 0, 0, 0}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        ataReturnedRegisters regs = {};
        regs.status = row.status;
        regs.error = row.error;
        // The 48-bit LBA is spread over six registers, low bytes first and the Ext registers above
        // them: 1234h gives lbaLow 34h and lbaMid 12h, and 100000000h gives lbaMidExt 01h.
        regs.lbaLow = static_cast<uint8_t>(row.lba);
        regs.lbaMid = static_cast<uint8_t>(row.lba >> 8);
        regs.lbaHigh = static_cast<uint8_t>(row.lba >> 16);
        regs.lbaLowExt = static_cast<uint8_t>(row.lba >> 24);
        regs.lbaMidExt = static_cast<uint8_t>(row.lba >> 32);
        regs.lbaHighExt = static_cast<uint8_t>(row.lba >> 40);
        uint8_t sense[252] = {};
        set_Sense_Data_By_RTFRs(&device, &regs, sense, sizeof(sense));
        EXPECT_EQ(row.key, sense[2]);
        EXPECT_EQ(row.asc, sense[12]);
        EXPECT_EQ(row.ascq, sense[13]);
        EXPECT_EQ(row.information, (std::vector<uint8_t>{sense[0], sense[3], sense[4], sense[5], sense[6]}));
    }
    ataReturnedRegisters unc = {};
    unc.status = 0x51;
    unc.error = 0x40;
    // LBA 100000000h again. The descriptor format has eight information bytes, so the exact value
    // is expected here instead of FFFFFFFFh.
    unc.lbaMidExt = 0x01;
    uint8_t sense[252] = {};
    device.driveInfo.ataLogFlags.descriptorSense = true;
    set_Sense_Data_By_RTFRs(&device, &unc, sense, sizeof(sense));
    EXPECT_EQ(
        (std::vector<uint8_t>{0x72, 0x03, 0x11, 0x00, 0, 0, 0, 0x0C, 0x00, 0x0A, 0x80, 0, 0, 0, 0, 0x01, 0, 0, 0, 0}),
        std::vector<uint8_t>(sense, sense + 20));
}

TEST_F(SatlDispatchTest, SenseDataAvailableAsksTheDrive)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    // Set before open_Drive(), which takes the configuration as it stands.
    config.senseDataReportingEnabled = true;
    open_Drive(config);
    SimAtaOutputs driveSense;
    // REQUEST SENSE DATA EXT returns the key in LBA bits 23:16, the ASC in 15:8 and the ASCQ in
    // 7:0.
    driveSense.lba = 0x0B4700 | 0x03; // ABORTED COMMAND, 47h/03h
    ata->faults().add(SimAtaFault::on_Command(0x0B).outputs(driveSense).once());
    ataReturnedRegisters regs = {};
    regs.status = 0x53; // ERR and SENSE DATA AVAILABLE
    // ABRT alone would map to 0Bh/00h/00h, so 47h/03h in the result can only have come from the
    // drive's answer.
    regs.error = 0x04;
    uint8_t sense[252] = {};
    set_Sense_Data_By_RTFRs(&device, &regs, sense, sizeof(sense));
    EXPECT_EQ(std::vector<uint8_t>({0x0B, 0x47, 0x03}), (std::vector<uint8_t>{sense[2], sense[12], sense[13]}));
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(0x0B, ata_Sent()[0].taskFile.command);

    // When the drive cannot tell, the registers decide and the record keeps them.
    ata->faults().add(SimAtaFault::on_Command(0x0B).abort().once());
    // The failed 0Bh command ends with registers of its own; they must not replace those of the
    // command being reported.
    device.driveInfo.lastAtaRegisters = regs;
    set_Sense_Data_By_RTFRs(&device, &regs, sense, sizeof(sense));
    EXPECT_EQ(std::vector<uint8_t>({0x0B, 0x00, 0x00}), (std::vector<uint8_t>{sense[2], sense[12], sense[13]}));
    EXPECT_EQ(0x53, device.driveInfo.lastAtaRegisters.status);
}
} // namespace
