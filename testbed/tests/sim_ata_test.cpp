// Tests of the simulated SATA drive: raw ATA PASS-THROUGH CDBs written by hand from SAT-4 go
// through get_Os_Interface()->ioctl(SG_IO), and the answers are checked byte by byte against
// SAT-4 and ACS-4 (identify checksum, status return descriptor, CK_COND, error sense, medium
// errors, security states, logs, the bridge flavours).
#include "os_interface.h"
#include "raw_sg_io.h"
#include "sim_machine.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <scsi/sg.h>

namespace
{
// Asks for the interface anew on each call instead of keeping a pointer, because some tests put a
// second simulated machine in place while the fixture's still exists.
drevOsInterface* os()
{
    return get_Os_Interface();
}

struct SgResult : RawSgIo
{
    // Three conditions must hold: the ioctl went through, the SCSI status is GOOD and the host
    // adapter reports no error. The residual is not part of it, so a test that cares about a short
    // transfer has to check header.resid itself.
    bool good() const { return result == 0 && header.status == 0 && header.host_status == 0; }
    bool check() const { return result == 0 && header.status == 0x02; }
    // The low seven bits of byte 0 tell the format: 72h and 73h carry the key in byte 1, fixed
    // sense (70h, 71h) in byte 2. With fewer than 3 bytes the answer is FFh, which can't be
    // mistaken for a key since a real one is masked to four bits.
    uint8_t key() const
    {
        return sense.size() < 3 ? 0xFF : (sense[0] & 0x7F) >= 0x72 ? sense[1] & 0x0F : sense[2] & 0x0F;
    }
    uint8_t asc() const
    {
        // Fixed sense needs 14 bytes before its code pair at 12 and 13 can be read, while
        // descriptor sense has the pair at 2 and 3 and is read from 4 bytes on. FFh stands for no
        // code at all, so a test expecting 00h fails when the sense is missing.
        return sense.size() < 14           ? (sense.size() >= 4 && (sense[0] & 0x7F) >= 0x72 ? sense[2] : 0xFF)
               : (sense[0] & 0x7F) >= 0x72 ? sense[2]
                                           : sense[12];
    }
    uint8_t ascq() const
    {
        return sense.size() < 14           ? (sense.size() >= 4 && (sense[0] & 0x7F) >= 0x72 ? sense[3] : 0xFF)
               : (sense[0] & 0x7F) >= 0x72 ? sense[3]
                                           : sense[13];
    }
    // The 14 bytes of the ATA Status Return descriptor of descriptor sense (empty when none).
    std::vector<uint8_t> descriptor() const
    {
        // Deferred descriptor sense (73h) and fixed sense give an empty vector, so fixed flavours
        // that append the descriptor have to be read with sim_Ata_Returned() or by offset.
        if (sense.size() < 8 || (sense[0] & 0x7F) != 0x72)
            return {};
        // Descriptors follow the 8-byte header, each with its additional length in its second
        // byte. A 09h descriptor of length 0Ch is 2 + 12 = 14 bytes, so a lone one starts at 8 and
        // ends at 22. The bound keeps sense[at + 1] inside the vector, and since the step is at
        // least 2 the loop ends even on a zero length.
        for (size_t at = 8; at + 14 <= sense.size(); at += 2u + sense[at + 1])
            if (sense[at] == 0x09)
                return std::vector<uint8_t>(sense.begin() + static_cast<long>(at),
                                            sense.begin() + static_cast<long>(at) + 14);
        return {};
    }
};

// The buffer is taken by value, so the caller's vector stays as it was and what the device
// returned is found in the result's data. The size of that buffer becomes the SG_IO transfer
// length, whatever the CDB itself asks for.
SgResult send(int fd, const std::vector<uint8_t>& cdb, int direction, std::vector<uint8_t> data,
              uint32_t timeoutMs = 15000)
{
    SgResult out;
    raw_Sg_Io(out, fd, cdb, direction, std::move(data), timeoutMs);
    return out;
}

// The buffer starts out as EEh rather than zero, so bytes the device never wrote do not pass for
// the zeros that many checks expect.
SgResult data_In(int fd, const std::vector<uint8_t>& cdb, uint32_t length, uint32_t timeoutMs = 15000)
{
    return send(fd, cdb, SG_DXFER_FROM_DEV, std::vector<uint8_t>(length, 0xEE), timeoutMs);
}

SgResult data_Out(int fd, const std::vector<uint8_t>& cdb, const std::vector<uint8_t>& data, uint32_t timeoutMs = 15000)
{
    return send(fd, cdb, SG_DXFER_TO_DEV, data, timeoutMs);
}

// The empty vector turns into a null data pointer and a transfer length of 0.
SgResult no_Data(int fd, const std::vector<uint8_t>& cdb, uint32_t timeoutMs = 15000)
{
    return send(fd, cdb, SG_DXFER_NONE, {}, timeoutMs);
}

// Transfer byte values (SAT-4): T_LENGTH in bits 1:0, BYT_BLOK bit 2, T_DIR bit 3, CK_COND bit 5.
constexpr uint8_t NO_DATA = 0x00;
constexpr uint8_t NO_DATA_CK = 0x20;
constexpr uint8_t BLOCKS_IN = 0x0E;  // T_LENGTH count, BYT_BLOK, T_DIR
constexpr uint8_t BLOCKS_OUT = 0x06; // T_LENGTH count, BYT_BLOK
// Differs from BLOCKS_IN in bit 4 alone. On a drive with 512-byte sectors both ask for the same
// amount; with 4096-byte logical sectors a count of 1 would mean 4096 bytes here and 512 there.
constexpr uint8_t SECTORS_IN = 0x1E; // ... and T_TYPE: logical sectors
// Protocol byte values: PROTOCOL << 1, EXTEND in bit 0.
constexpr uint8_t NON_DATA = 0x06;
constexpr uint8_t PIO_IN = 0x08;
constexpr uint8_t PIO_OUT = 0x0A;
// Protocol 10 shifted left by one. Tests add | 1 for 48-bit commands, which makes 15h.
constexpr uint8_t UDMA_IN = 0x14;

// ATA PASS-THROUGH (16), bytes as SAT-4 lays them out: feature, count, LBA in the byte pairs of
// the 48-bit registers (the high byte of each pair first).
std::vector<uint8_t> ata16(uint8_t protocol, uint8_t transfer, uint16_t feature, uint16_t count, uint64_t lba,
                           uint8_t device, uint8_t command)
{
    // The LBA bytes are interleaved, not in falling order. The SMART signature C24F00h, for
    // example, lands as 00h in byte 8, 4Fh in byte 10 and C2h in byte 12, with bytes 7, 9 and 11
    // zero. The high bytes count only when the protocol byte has EXTEND set.
    return {0x85,
            protocol,
            transfer,
            uint8_t(feature >> 8),
            uint8_t(feature),
            uint8_t(count >> 8),
            uint8_t(count),
            uint8_t(lba >> 24),
            uint8_t(lba),
            uint8_t(lba >> 32),
            uint8_t(lba >> 8),
            uint8_t(lba >> 40),
            uint8_t(lba >> 16),
            device,
            command,
            0x00};
}

// A 512-byte security block: word 0 control bits, the password from byte 2.
std::vector<uint8_t> security_Block(const std::string& password, bool master = false, bool enhanced = false)
{
    std::vector<uint8_t> block(512, 0);
    // Bit 0 picks the master password instead of the user password, bit 1 the enhanced erase.
    block[0] = static_cast<uint8_t>((master ? 0x01 : 0x00) | (enhanced ? 0x02 : 0x00));
    // The password field is 32 bytes: a longer text is cut, a shorter one stays padded with the
    // zeros of the block.
    for (size_t i = 0; i < password.size() && i < 32; ++i)
        block[2 + i] = static_cast<uint8_t>(password[i]);
    return block;
}

// ATA words are little-endian: bytes B0h BEh at offsets 200 and 201 make word 100 = BEB0h. at()
// throws when the data is too short, which fails the test instead of reading past the end.
uint16_t word(const std::vector<uint8_t>& data, size_t n)
{
    return static_cast<uint16_t>(data.at(2 * n) | data.at(2 * n + 1) << 8);
}

std::vector<uint8_t> filled(size_t bytes, uint8_t value)
{
    return std::vector<uint8_t>(bytes, value);
}

// A test calls build() before anything else: until then drive is null and fd is -1, so ata(),
// sat() and the send helpers have nothing to work on. There is no SetUp() because most tests need
// their own configuration, and a few skip build() and make a machine per case instead.
class SimAtaTest : public ::testing::Test
{
  protected:
    // Meant for one call per test, as a second one would overwrite fd without closing the node
    // opened first.
    void build(const SimAtaDriveConfig& config = sim_Ata_Drive_Config(), const SimSatConfig& sat = SimSatConfig())
    {
        drive.reset(new SimSataDrive(sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat)));
        fd = os()->open("/dev/sg0", O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override
    {
        // Runs after failed assertions too, so fd may still be -1. The members are destroyed after
        // TearDown(), which means the node is closed while the simulated machine still exists.
        if (fd >= 0)
            os()->close(fd);
    }
    SimAtaDevice& ata() { return drive->ata; }
    SimSatLayer& sat() { return drive->sat; }
    // Registers of an answer in descriptor sense with CK_COND (the test's sense format).
    SgResult non_Data_Ck(uint16_t feature, uint16_t count, uint64_t lba, uint8_t command, bool extend)
    {
        // CK_COND makes even a successful command end in CHECK CONDITION, so good() is false for
        // these answers and the outcome has to be read from the status, error and other registers
        // in the sense data.
        return no_Data(
            fd, ata16(static_cast<uint8_t>(NON_DATA | (extend ? 1 : 0)), NO_DATA_CK, feature, count, lba, 0, command));
    }
    // Goes through the 12-byte CDB, so it can't be used on a bridge configured with cdb12 = false.
    // It is a real command to the drive as well and therefore counts in ata().commands() and in
    // the machine's log.
    std::vector<uint8_t> identify()
    {
        SgResult r = data_In(fd, {0xA1, PIO_IN, BLOCKS_IN, 0, 1, 0, 0, 0, 0, 0xEC, 0, 0}, 512);
        EXPECT_TRUE(r.good());
        return r.data;
    }

    // Declared before drive so that it is destroyed after it, members being torn down in reverse
    // order.
    ScopedSimMachine sim;
    std::unique_ptr<SimSataDrive> drive;
    int fd = -1;
};
} // namespace

// ---- IDENTIFY DEVICE ----

TEST_F(SimAtaTest, IdentifyThroughTwelveByteCdbHasTheConfiguredWordsAndChecksum)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.model = "DREVSIM MODEL X";
    config.identity.serial = "SER123";
    config.identity.firmware = "FW01";
    // Chosen so that the sector count, 1D1C0BEAFh + 1 = 1D1C0BEB0h, needs more than 32 bits and
    // gives each of words 100 to 102 a different non-zero value; a swapped word order would show.
    config.identity.maxLba = 0x1D1C0BEAFULL;
    config.identity.logicalBlockSize = 4096;
    config.identity.physicalBlockExponent = 0;
    config.identity.wwn = 0x5000C500AABBCCDDULL;
    config.lowestAlignedLba = 1;
    build(config);
    // IDENTIFY DEVICE: PIO data-in, T_LENGTH count, 512-byte blocks, T_DIR; count 1; ECh.
    SgResult r = data_In(fd, {0xA1, 0x08, 0x0E, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xEC, 0x00, 0x00}, 512);
    ASSERT_TRUE(r.good());
    // No residual means the device delivered the full 512 bytes.
    EXPECT_EQ(0, r.header.resid);
    EXPECT_TRUE(r.sense.empty()) << "no CK_COND, no sense";
    const std::vector<uint8_t>& id = r.data;
    EXPECT_EQ(0xA5, id[510]);
    // Byte 510 holds the signature A5h and byte 511 the checksum that brings the sum of all 512
    // bytes to zero modulo 256.
    uint8_t sum = 0;
    for (uint8_t byte : id)
        sum = static_cast<uint8_t>(sum + byte);
    EXPECT_EQ(0, sum);
    // Strings: two characters per word, the first in the high byte.
    EXPECT_EQ('R', id[54]);
    EXPECT_EQ('D', id[55]);
    // The serial number starts at word 10 and the firmware revision at word 23, so "SE" is stored
    // as E, S at bytes 20 and 21, and "FW" as W, F at 46 and 47.
    EXPECT_EQ('E', id[20]);
    EXPECT_EQ('S', id[21]);
    EXPECT_EQ('W', id[46]);
    EXPECT_EQ('F', id[47]);
    // The sector count doesn't fit the 28-bit field in words 60 and 61, which therefore stays at
    // its ceiling 0FFFFFFFh.
    EXPECT_EQ(0xFFFF, word(id, 60));
    EXPECT_EQ(0x0FFF, word(id, 61));
    EXPECT_EQ(0xBEB0, word(id, 100));
    EXPECT_EQ(0xD1C0, word(id, 101));
    EXPECT_EQ(0x0001, word(id, 102));
    EXPECT_EQ(0x0000, word(id, 103));
    EXPECT_EQ(0x5000, word(id, 106)); // valid, logical sector longer than 256 words
    // The logical sector size is given in 16-bit words: 4096 / 2 = 2048.
    EXPECT_EQ(2048, word(id, 117));
    // Bit 14 marks the word as valid and the low bits carry the alignment, here the 1 set as
    // lowestAlignedLba.
    EXPECT_EQ(0x4001, word(id, 209));
    // The world wide name runs from its high word in 108 down to its low word in 111, the opposite
    // of the order used for sector counts.
    EXPECT_EQ(0x5000, word(id, 108));
    EXPECT_EQ(0xCCDD, word(id, 111));
    EXPECT_EQ(0, word(id, 76) & 0x0001) << "SATA: word 76 bit 0 clear";
    EXPECT_NE(0, word(id, 83) & 0x0400) << "48-bit";
    EXPECT_NE(0, word(id, 84) & 0x0020) << "GPL";
    EXPECT_EQ(0x0001, word(id, 128) & 0x0007) << "security supported, not enabled, not locked";
    // The low byte has one bit for each supported mode, 7Fh for modes 0 to 6, and the high byte
    // one for the selected mode, 40h for mode 6.
    EXPECT_EQ(0x407F, word(id, 88)) << "UDMA 0-6, 6 selected";

    // The same data as the log and the device report it; the checksum options.
    const std::vector<SimAtaLogEntry> log = sim_Ata_Log(sim->log(), "/dev/sg0");
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(12u, log[0].ata.cdbSize);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, log[0].ata.protocol);
    EXPECT_EQ(2, log[0].ata.tLength);
    EXPECT_TRUE(log[0].ata.bytBlok && log[0].ata.tDir && !log[0].ata.ckCond && !log[0].ata.tType);
    EXPECT_EQ(0xEC, log[0].ata.taskFile.command);
    EXPECT_EQ(1, log[0].ata.taskFile.count);
    EXPECT_EQ(512u, log[0].scsi.dxferLen);
    EXPECT_EQ(15000u, log[0].scsi.timeoutMs);
    // T_TYPE is clear, so the count of 1 is taken in 512-byte blocks and the 4096-byte logical
    // sector size plays no part.
    EXPECT_EQ(512u, log[0].ata.transfer_Bytes(4096, 512));
    EXPECT_EQ(ata().identify_Data(), id);
}

TEST_F(SimAtaTest, IdentifyChecksumCanBeWrongOrAbsentAndWordsOverridden)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // The signature A5h stays in place, so the page still claims to have a checksum and the sum
    // must come out non-zero. That is a different case from an absent checksum, where byte 510 is
    // zero and there is nothing to verify.
    config.identifyChecksum = SimAtaDriveConfig::Checksum::invalid;
    config.identifyWords[76] = 0xFFFF;
    build(config);
    std::vector<uint8_t> id = identify();
    uint8_t sum = 0;
    for (uint8_t byte : id)
        sum = static_cast<uint8_t>(sum + byte);
    EXPECT_EQ(0xA5, id[510]);
    EXPECT_NE(0, sum);
    EXPECT_EQ(0xFFFF, word(id, 76));

    SimAtaDriveConfig absent = sim_Ata_Drive_Config();
    absent.identifyChecksum = SimAtaDriveConfig::Checksum::absent;
    // A device can be built straight from its configuration when no command has to travel through
    // SG_IO.
    EXPECT_EQ(0, SimAtaDevice(absent).identify_Data()[510]);
}

TEST_F(SimAtaTest, IdentifyPacketDeviceIsAbortedWithTheAtaSignature)
{
    SimSatConfig sat;
    // The command fails without CK_COND, so the sense format has to be one that brings the
    // registers along on errors too.
    sat.sense = SimSatSense::descriptor;
    build(sim_Ata_Drive_Config(), sat);
    SgResult r = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0, 1, 0, 0, 0xA1), 512);
    ASSERT_TRUE(r.check());
    EXPECT_EQ(0x0B, r.key());
    const std::vector<uint8_t> d = r.descriptor();
    ASSERT_EQ(14u, d.size());
    EXPECT_EQ(0x04, d[3]); // ABRT
    EXPECT_EQ(0x01, d[5]); // count 01h
    EXPECT_EQ(0x01, d[7]); // LBA low 01h
    // Status 51h is device ready (40h), bit 4 (10h) and ERR (01h); a command that worked shows
    // 50h.
    EXPECT_EQ(0x51, d[13]);
}

// ---- CK_COND and the status return descriptor ----

TEST_F(SimAtaTest, CheckConditionAsksForTheStatusReturnDescriptor)
{
    build();
    // CHECK POWER MODE without CK_COND: GOOD, nothing to read.
    SgResult quiet = no_Data(fd, ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xE5));
    EXPECT_TRUE(quiet.good());
    EXPECT_TRUE(quiet.sense.empty());
    // With CK_COND: CHECK CONDITION, descriptor sense, RECOVERED ERROR, 00h/1Dh, descriptor 09h.
    SgResult r = no_Data(fd, ata16(NON_DATA, NO_DATA_CK, 0, 0, 0, 0, 0xE5));
    ASSERT_TRUE(r.check());
    // The additional length 0Eh counts the 14 bytes of the one descriptor after the 8-byte header,
    // 22 bytes in all. Inside the descriptor FFh at offset 5 is the low count byte, saying the
    // drive is active or idle, and 50h at offset 13 is the status.
    const std::vector<uint8_t> expected = {0x72, 0x01, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x0E, 0x09, 0x0C, 0x00,
                                           0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x50};
    EXPECT_EQ(expected, r.sense);

    // A 48-bit command with EXTEND: the ext bytes are filled in and EXTEND is set.
    SgResult native = non_Data_Ck(0, 0, 0, 0x27, true);
    const std::vector<uint8_t> d = native.descriptor();
    ASSERT_EQ(14u, d.size());
    const uint64_t max = 1953525167; // 7470C06Fh
    EXPECT_EQ(0x01, d[2]);
    // The descriptor interleaves the LBA like the CDB does: bits 31:24, 7:0, 39:32, 15:8, 47:40
    // and 23:16 stand at offsets 6 to 11. Reading these six bytes as one big-endian number would
    // give a wrong address.
    EXPECT_EQ(uint8_t(max >> 24), d[6]);
    EXPECT_EQ(uint8_t(max), d[7]);
    EXPECT_EQ(0x00, d[8]);
    EXPECT_EQ(uint8_t(max >> 8), d[9]);
    EXPECT_EQ(0x00, d[10]);
    EXPECT_EQ(uint8_t(max >> 16), d[11]);
    EXPECT_EQ(0x50, d[13]);
    SimAtaOutputs outputs;
    ASSERT_TRUE(sim_Ata_Returned(native.sense, outputs));
    EXPECT_EQ(max, outputs.lba);
}

TEST_F(SimAtaTest, ThirtyTwoByteCdbCarriesIccAndAux)
{
    build();
    std::vector<uint8_t> cdb(32, 0);
    cdb[0] = 0x7F;
    // The additional CDB length: 18h = 24 bytes follow the first 8, making 32. Bytes 8 and 9 hold
    // the service action 1FF0h that selects ATA PASS-THROUGH (32).
    cdb[7] = 0x18;
    cdb[8] = 0x1F;
    cdb[9] = 0xF0;
    cdb[10] = 0x07; // non-data, EXTEND
    cdb[11] = 0x20; // CK_COND
    cdb[19] = 0x00;
    cdb[25] = 0xE5; // CHECK POWER MODE
    cdb[27] = 0x12;
    cdb[28] = 0xA1;
    cdb[31] = 0x04;
    SgResult r = no_Data(fd, cdb);
    ASSERT_TRUE(r.check());
    EXPECT_EQ(0xFF, r.descriptor().at(5));
    const std::vector<SimAtaLogEntry> log = sim_Ata_Log(sim->log());
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(32u, log[0].ata.cdbSize);
    EXPECT_TRUE(log[0].ata.extend);
    EXPECT_EQ(0x12, log[0].ata.taskFile.icc);
    // AUX is big-endian in bytes 28 to 31: A1h, 00h, 00h, 04h.
    EXPECT_EQ(0xA1000004u, log[0].ata.taskFile.aux);
    EXPECT_NE(std::string::npos, log[0].text().find("CK_COND")) << log[0].text();
}

// ---- Errors ----

TEST_F(SimAtaTest, AbortedCommandGivesAbortedCommandSenseWithErrorRegister)
{
    // One row per sense format: what the same aborted command looks like when it comes back, with
    // descriptor telling whether the registers sit in a 09h descriptor or in the fixed fields.
    struct Case
    {
        SimSatSense sense;
        bool descriptor;
        uint8_t asc, ascq;
    } cases[] = {
        {SimSatSense::libata, false, 0x00, 0x00}, // D_SENSE off: fixed, registers in the fields
        {SimSatSense::descriptor, true, 0x00, 0x00},
        {SimSatSense::fixed, false, 0x00, 0x1D},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own machine, because the sense format is part of the drive's
        // configuration. The fixture's build() is not used here, so its fd stays -1 and the node
        // is opened and closed inside the loop.
        ScopedSimMachine machine;
        SimSatConfig sat;
        sat.sense = c.sense;
        SimSataDrive d = machine->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, sim_Ata_Drive_Config(), sat);
        int node = os()->open("/dev/sg0", O_RDWR);
        ASSERT_GE(node, 0);
        // SMART without its 4Fh/C2h signature is aborted by the drive.
        SgResult r = no_Data(node, ata16(NON_DATA, NO_DATA, 0xDA, 0, 0, 0, 0xB0));
        ASSERT_TRUE(r.check());
        EXPECT_EQ(0x0B, r.key());
        EXPECT_EQ(c.asc, r.asc());
        EXPECT_EQ(c.ascq, r.ascq());
        if (c.descriptor)
        {
            ASSERT_EQ(14u, r.descriptor().size());
            EXPECT_EQ(0x04, r.descriptor()[3]);
            EXPECT_EQ(0x51, r.descriptor()[13]);
        }
        else
        {
            ASSERT_GE(r.sense.size(), 18u);
            EXPECT_EQ(0x70, r.sense[0]);
            // Without a descriptor the fixed format carries the registers in its INFORMATION
            // field: error in byte 3, status in byte 4.
            EXPECT_EQ(0x04, r.sense[3]);
            EXPECT_EQ(0x51, r.sense[4]);
        }
        // With the signature it runs: RETURN STATUS answers 4Fh/C2h.
        SgResult ok = no_Data(node, ata16(NON_DATA, NO_DATA_CK, 0xDA, 0, 0xC24F00, 0, 0xB0));
        SimAtaOutputs outputs;
        ASSERT_TRUE(sim_Ata_Returned(ok.sense, outputs)) << "sense format " << static_cast<int>(c.sense);
        // The drive hands the signature back unchanged while no attribute has crossed its
        // threshold; a failing drive would answer F4h and 2Ch in these two bytes.
        EXPECT_EQ(0x4F, (outputs.lba >> 8) & 0xFF);
        EXPECT_EQ(0xC2, (outputs.lba >> 16) & 0xFF);
        // The aborted command counts as well, since it reached the drive and was refused there,
        // not in the translation layer.
        EXPECT_EQ(2u, d.ata.commands().size());
        os()->close(node);
    }
}

TEST_F(SimAtaTest, ReadOfAnUnreadableLbaIsAMediumErrorWithTheFailingLba)
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    build(sim_Ata_Drive_Config(), sat);
    // The bad sector lies inside the range read below (1000 to 1007) but is not its first, so the
    // reported address has to be the failing sector and not the start of the request.
    ata().medium().add_Unreadable(1003);
    // READ SECTORS EXT, LBA 1000, 8 sectors; READ DMA EXT by UDMA; READ VERIFY SECTORS EXT.
    const std::vector<std::vector<uint8_t>> reads = {ata16(PIO_IN | 1, SECTORS_IN, 0, 8, 1000, 0x40, 0x24),
                                                     ata16(UDMA_IN | 1, SECTORS_IN, 0, 8, 1000, 0x40, 0x25)};
    for (const std::vector<uint8_t>& cdb : reads)
    {
        SgResult r = data_In(fd, cdb, 4096);
        ASSERT_TRUE(r.check());
        EXPECT_EQ(0x03, r.key());
        EXPECT_EQ(0x11, r.asc());
        const std::vector<uint8_t> d = r.descriptor();
        ASSERT_EQ(14u, d.size());
        EXPECT_EQ(0x40, d[3]); // UNC
        EXPECT_EQ(0x51, d[13]);
        // 1003 is 3EBh: EBh in LBA bits 7:0 and 03h in bits 15:8.
        EXPECT_EQ(1003 & 0xFF, d[7]);
        EXPECT_EQ(1003 >> 8, d[9]);
    }
    // CK_COND is not needed here, because a failed command brings sense data anyway.
    SgResult verify = no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0, 8, 1000, 0x40, 0x42));
    EXPECT_EQ(0x03, verify.key());
    // REQUEST SENSE DATA EXT reports the medium error of the last command.
    SgResult sense = non_Data_Ck(0, 0, 0, 0x0B, true);
    const std::vector<uint8_t> d = sense.descriptor();
    ASSERT_EQ(14u, d.size());
    // This command returns sense codes in the LBA registers: the key in bits 19:16, the additional
    // code in bits 15:8.
    EXPECT_EQ(0x03, d[11] & 0x0F);
    EXPECT_EQ(0x11, d[9]);
    // A write of the sector reallocates it: the read works and returns what was written.
    EXPECT_TRUE(data_Out(fd, ata16(PIO_OUT | 1, 0x16, 0, 1, 1003, 0x40, 0x34), filled(512, 0x3C)).good());
    SgResult again = data_In(fd, reads[0], 4096);
    ASSERT_TRUE(again.good());
    // Sector 1003 is the fourth of the eight sectors read, so its data starts at 3 * 512 = 1536.
    EXPECT_EQ(filled(512, 0x3C), std::vector<uint8_t>(again.data.begin() + 1536, again.data.begin() + 2048));
    // SCSI READ (10) reaches the same medium.
    SgResult scsi = data_In(fd, {0x28, 0, 0, 0, 0x03, 0xEB, 0, 0, 1, 0}, 512);
    ASSERT_TRUE(scsi.good());
    EXPECT_EQ(filled(512, 0x3C), scsi.data);
}

TEST_F(SimAtaTest, ScriptedAtaFaultsAnswerInsteadOfTheDrive)
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    build(sim_Ata_Drive_Config(), sat);
    // Matches on the command and the feature, so other SMART subcommands are not touched, and
    // once() lets the second identical read reach the drive.
    ata().faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort().once());
    // Status 71h is 51h plus the device fault bit 20h. That bit turns the answer into HARDWARE
    // ERROR, although the error register 04h alone would mean an aborted command.
    ata().faults().add(SimAtaFault::on_Command(0xE7).error(0x71, 0x04).take_Ms(1000));
    const std::vector<uint8_t> readData = ata16(PIO_IN, BLOCKS_IN, 0xD0, 1, 0xC24F00, 0, 0xB0);
    SgResult first = data_In(fd, readData, 512);
    EXPECT_EQ(0x0B, first.key());
    SgResult second = data_In(fd, readData, 512);
    ASSERT_TRUE(second.good());
    EXPECT_EQ(0x10, second.data[0]); // SMART data revision
    ScopedVirtualClock clock;
    const uint64_t start = clock->now_Nanoseconds();
    SgResult flush = no_Data(fd, ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xE7));
    EXPECT_EQ(0x04, flush.key()) << "device fault: HARDWARE ERROR";
    EXPECT_EQ(0x44, flush.asc());
    // The scripted 1000 ms pass on the virtual clock, so the difference is exact and the test
    // doesn't wait.
    EXPECT_EQ(1000000000ULL, clock->now_Nanoseconds() - start);
    const std::vector<SimAtaExecuted> done = ata().commands();
    ASSERT_EQ(3u, done.size());
    EXPECT_TRUE(done[0].scripted);
    EXPECT_FALSE(done[1].scripted);
    EXPECT_EQ(512u, done[1].dataBytes);
}

// ---- The SAT layer's checks and the bridge flavours ----

TEST_F(SimAtaTest, RefusedProtocolsAnswerInvalidFieldInCdbOnceOrAlways)
{
    SimSatConfig config;
    // Refusal set in the configuration is permanent, while refuse_Protocol() below is given a
    // count and wears off after that many commands.
    config.refusedProtocols.insert(SimSatProtocol::DMA);
    build(sim_Ata_Drive_Config(), config);
    sat().refuse_Protocol(SimSatProtocol::UDMA_DATA_IN, 1);
    const std::vector<uint8_t> udma = ata16(UDMA_IN | 1, BLOCKS_IN, 0, 1, 0x00, 0, 0x47); // READ LOG DMA EXT, log 00h
    SgResult refused = data_In(fd, udma, 512);
    ASSERT_TRUE(refused.check());
    EXPECT_EQ(0x05, refused.key());
    EXPECT_EQ(0x24, refused.asc());
    ASSERT_GE(refused.sense.size(), 18u);
    // CCh is 80h + 40h + 08h + 4: the field pointer is valid, it points into the CDB, and the bit
    // pointer is valid and says 4. Together with byte number 1 it names the top bit of the
    // PROTOCOL field.
    EXPECT_EQ(0xCC, refused.sense[15]); // SKSV, C/D, BPV, bit 4
    EXPECT_EQ(0x01, refused.sense[17]); // byte 1
    EXPECT_TRUE(data_In(fd, udma, 512).good()) << "refused once only";
    // 0Dh is protocol 6 (DMA) shifted left by one, with EXTEND in bit 0.
    SgResult dma = data_In(fd, ata16(0x0D, BLOCKS_IN, 0, 1, 0x00, 0, 0x47), 512);
    EXPECT_EQ(0x24, dma.asc());
    EXPECT_EQ(1u, ata().commands().size()) << "the refused commands never reach the drive";
    // The translation layer records the commands it refuses as well, hence 3 records against the
    // single command the drive saw.
    EXPECT_EQ(3u, sat().records().size());
    EXPECT_STREQ("protocol refused", sat().records()[0].refusal);
}

TEST_F(SimAtaTest, StrictChecksRefuseDirectionAndLengthMismatches)
{
    build();
    // T_DIR says from the device, the host sends data.
    SgResult direction = data_Out(fd, ata16(PIO_IN, BLOCKS_IN, 0, 1, 0, 0, 0xEC), filled(512, 0));
    EXPECT_EQ(0x24, direction.asc());
    // The CDB asks for two blocks, the host offers one.
    SgResult length = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0, 2, 0, 0, 0xEC), 512);
    EXPECT_EQ(0x24, length.asc());
    // A data protocol without T_LENGTH.
    SgResult none = data_In(fd, ata16(PIO_IN, 0x08, 0, 1, 0, 0, 0xEC), 512);
    EXPECT_EQ(0x24, none.asc());
    // The three mismatches were all caught by the translation layer. This has to be checked before
    // the next command, which does get through to the drive.
    EXPECT_TRUE(ata().commands().empty());
    // Consistent for the SAT layer but not for the command: IDENTIFY sent as non-data is aborted.
    SgResult wrong = no_Data(fd, ata16(NON_DATA, NO_DATA, 0, 1, 0, 0, 0xEC));
    EXPECT_EQ(0x0B, wrong.key());
    ASSERT_EQ(1u, ata().commands().size());
    EXPECT_TRUE(ata().commands()[0].protocolMismatch);
    // BYT_BLOK clear: the count is in bytes (READ LOG EXT of 512 bytes wants count 1, so 512 is refused).
    SgResult bytes = data_In(fd, ata16(PIO_IN | 1, 0x0A, 0, 512, 0, 0, 0x2F), 512);
    EXPECT_EQ(0x0B, bytes.key()) << "512 pages of log 00h do not exist";
}

TEST_F(SimAtaTest, BridgeFlavoursReturnRegistersTheirOwnWay)
{
    const std::vector<uint8_t> readNativeMax = ata16(NON_DATA | 1, NO_DATA_CK, 0, 0, 0, 0, 0x27);
    const uint64_t max = 1953525167;
    {
        SimSatConfig config;
        config.sense = SimSatSense::fixedPartial;
        build(sim_Ata_Drive_Config(), config);
        SgResult r = no_Data(fd, readNativeMax);
        ASSERT_TRUE(r.check());
        ASSERT_EQ(18u, r.sense.size());
        EXPECT_EQ(0x70, r.sense[0]);
        EXPECT_EQ(0x01, r.sense[2]);
        EXPECT_EQ(0x50, r.sense[4]);
        EXPECT_EQ(0x0A, r.sense[7]);
        // 80h says the command was a 48-bit one and 20h that LBA bits above 23 are not zero. The
        // low four bits would hold the index of a results log entry and are zero, since this
        // bridge keeps no such log.
        EXPECT_EQ(0xA0, r.sense[8]) << "EXTEND and LBA UPPER NONZERO, no LOG INDEX";
        EXPECT_EQ(uint8_t(max), r.sense[9]);
        EXPECT_EQ(uint8_t(max >> 8), r.sense[10]);
        EXPECT_EQ(uint8_t(max >> 16), r.sense[11]);
        EXPECT_EQ(0x00, r.sense[12]);
        EXPECT_EQ(0x1D, r.sense[13]);
        // Starts as true so that the check below proves the call cleared it: bytes 9 to 11 hold
        // just 24 bits of the address, and the flags admit that more is missing.
        bool complete = true;
        SimAtaOutputs outputs;
        EXPECT_TRUE(sim_Ata_Returned(r.sense, outputs, &complete));
        EXPECT_FALSE(complete);
        // REQUEST SENSE with DESC gives nothing more on this bridge.
        SgResult more = data_In(fd, {0x03, 0x01, 0, 0, 252, 0}, 252);
        EXPECT_TRUE(more.good());
        // The buffer is 252 bytes long, so it is cut to the 18 bytes of fixed sense before
        // decoding and the filler behind them is not looked at.
        EXPECT_FALSE(sim_Ata_Returned(std::vector<uint8_t>(more.data.begin(), more.data.begin() + 18), outputs));
    }
    // What reading the native maximum with CK_COND yields for each pair of sense format and
    // CK_COND handling. asc is compared only where good is false.
    struct Case
    {
        SimSatSense sense;
        SimSatCheckCondition checkCondition;
        bool good;
        size_t senseBytes;
        uint8_t asc;
    } cases[] = {
        {SimSatSense::empty, SimSatCheckCondition::honoured, true, 0, 0},
        {SimSatSense::descriptor, SimSatCheckCondition::ignored, true, 0, 0},
        {SimSatSense::descriptor, SimSatCheckCondition::refused, false, 18, 0x24},
        {SimSatSense::fixed, SimSatCheckCondition::honoured, false, 32, 0x00}, // descriptor appended at 18
    };
    for (const Case& c : cases)
    {
        ScopedSimMachine machine;
        SimSatConfig config;
        config.sense = c.sense;
        config.checkCondition = c.checkCondition;
        machine->add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, sim_Ata_Drive_Config(), config);
        int node = os()->open("/dev/sg0", O_RDWR);
        SgResult r = no_Data(node, readNativeMax);
        EXPECT_EQ(c.good, r.good());
        EXPECT_EQ(c.senseBytes, r.sense.size());
        if (!c.good)
        {
            EXPECT_EQ(c.asc, r.asc());
        }
        if (c.sense == SimSatSense::fixed)
        {
            // Fixed sense of 18 bytes plus the 14-byte descriptor makes 32, and the additional
            // length counts what follows byte 7: 32 - 8 = 24.
            EXPECT_EQ(24, r.sense[7]);
            EXPECT_EQ(0x09, r.sense[18]);
            SimAtaOutputs outputs;
            // The appended descriptor has room for the full 48-bit address, so this flag must go
            // from false to true, unlike with the partial format above.
            bool complete = false;
            ASSERT_TRUE(sim_Ata_Returned(r.sense, outputs, &complete));
            EXPECT_TRUE(complete);
            EXPECT_EQ(max, outputs.lba);
        }
        os()->close(node);
    }
}

TEST_F(SimAtaTest, ResultsLogReturnResponseInfoAndRequestSenseKeepTheRegisters)
{
    SimSatConfig config;
    config.sense = SimSatSense::fixedPartial;
    config.resultsLog = true;
    config.returnResponseInfo = true;
    config.requestSenseRegisters = true;
    config.cdb12 = false;
    build(sim_Ata_Drive_Config(), config);
    SgResult r = no_Data(fd, ata16(NON_DATA | 1, NO_DATA_CK, 0, 0, 0, 0, 0x27));
    ASSERT_GE(r.sense.size(), 9u);
    // The sense itself has no room for all registers, so it points to parameter 1 - 1 = 0 of the
    // results log, which the next command reads.
    EXPECT_EQ(0x01, r.sense[8] & 0x0F) << "LOG INDEX 1";
    // LOG SENSE page 16h, parameter pointer 0, 22 bytes: header, parameter 0, its descriptor.
    SgResult page = data_In(fd, {0x4D, 0x00, 0x56, 0x00, 0x00, 0x00, 0x00, 0x00, 22, 0x00}, 22);
    ASSERT_TRUE(page.good());
    EXPECT_EQ(0x16, page.data[0]);
    EXPECT_EQ(0x09, page.data[8]);
    EXPECT_EQ(0x0C, page.data[9]);
    EXPECT_EQ(0x74, page.data[14]); // LBA (31:24)
    // RETURN RESPONSE INFORMATION (protocol 15): 14 bytes of data, the same descriptor.
    SgResult rri = data_In(fd, {0x85, 0x1E, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 14);
    ASSERT_TRUE(rri.good());
    EXPECT_EQ(std::vector<uint8_t>(page.data.begin() + 8, page.data.end()), rri.data);
    // REQUEST SENSE with DESC.
    SgResult sense = data_In(fd, {0x03, 0x01, 0, 0, 252, 0}, 252);
    ASSERT_TRUE(sense.good());
    EXPECT_EQ(0x72, sense.data[0]);
    EXPECT_EQ(0x09, sense.data[8]);
    // No 12-byte CDB on this bridge.
    SgResult a1 = data_In(fd, {0xA1, PIO_IN, BLOCKS_IN, 0, 1, 0, 0, 0, 0, 0xEC, 0, 0}, 512);
    EXPECT_EQ(0x20, a1.asc());
}

// ---- Security ----

TEST_F(SimAtaTest, SecurityPasswordLockUnlockFreezeAndDisable)
{
    build();
    const std::vector<uint8_t> setPassword = ata16(PIO_OUT, BLOCKS_OUT, 0, 1, 0, 0, 0xF1);
    const std::vector<uint8_t> unlock = ata16(PIO_OUT, BLOCKS_OUT, 0, 1, 0, 0, 0xF2);
    const std::vector<uint8_t> freeze = ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xF5);
    const std::vector<uint8_t> disable = ata16(PIO_OUT, BLOCKS_OUT, 0, 1, 0, 0, 0xF6);
    const std::vector<uint8_t> readSector = ata16(PIO_IN | 1, SECTORS_IN, 0, 1, 0, 0x40, 0x24);

    ASSERT_TRUE(data_Out(fd, setPassword, security_Block("secret")).good());
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    // Word 128 has one bit per state: 1 supported, 2 enabled, 4 locked, 8 frozen. Setting a
    // password enables security but leaves the drive open until its next power-on.
    EXPECT_EQ(0x0003, word(identify(), 128) & 0x000F) << "supported and enabled";

    // The power cycle is what locks the drive, so the checks on refused reads and unlocking only
    // make sense after it.
    ata().power_Cycle();
    EXPECT_EQ(SimAtaSecurityState::locked, ata().security_State());
    EXPECT_EQ(0x0007, word(identify(), 128) & 0x000F) << "locked";
    EXPECT_EQ(0x0B, data_In(fd, readSector, 512).key());
    EXPECT_EQ(0x0B, data_In(fd, {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 512).key()) << "SCSI reads are refused too";
    EXPECT_EQ(0x0B, data_Out(fd, unlock, security_Block("wrong")).key());
    // The counter starts at 5 and the one wrong password took one away.
    EXPECT_EQ(4u, ata().security_Attempts_Left());
    ASSERT_TRUE(data_Out(fd, unlock, security_Block("secret")).good());
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    EXPECT_TRUE(data_In(fd, readSector, 512).good());

    ASSERT_TRUE(no_Data(fd, freeze).good());
    EXPECT_EQ(SimAtaSecurityState::unlockedFrozen, ata().security_State());
    EXPECT_EQ(0x0B, data_Out(fd, disable, security_Block("secret")).key()) << "frozen";
    EXPECT_NE(0, word(identify(), 128) & 0x0008);

    // A power cycle ends the freeze but locks the drive again, so it has to be unlocked before the
    // password can be disabled.
    ata().power_Cycle();
    ASSERT_TRUE(data_Out(fd, unlock, security_Block("secret")).good());
    EXPECT_EQ(0x0B, data_Out(fd, disable, security_Block("wrong")).key());
    ASSERT_TRUE(data_Out(fd, disable, security_Block("secret")).good());
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
    ata().power_Cycle();
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
}

TEST_F(SimAtaTest, FiveWrongPasswordsExpireTheUnlockCounter)
{
    build();
    ata().set_User_Password({'p', 'w'}, true);
    const std::vector<uint8_t> unlock = ata16(PIO_OUT, BLOCKS_OUT, 0, 1, 0, 0, 0xF2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0x0B, data_Out(fd, unlock, security_Block("nope")).key());
    // Bit 4 of word 128 tells the host that further passwords are refused whether they are right
    // or not.
    EXPECT_NE(0, word(identify(), 128) & 0x0010) << "count expired";
    EXPECT_EQ(0x0B, data_Out(fd, unlock, security_Block("pw")).key()) << "even the right one, until power-on";
    ata().power_Cycle();
    EXPECT_TRUE(data_Out(fd, unlock, security_Block("pw")).good());
}

TEST_F(SimAtaTest, SecurityEraseNeedsPrepareAndErasesTheMedium)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.securityEraseMinutes = 2;
    build(config);
    ScopedVirtualClock clock;
    ata().medium().write(5, 1, filled(512, 0x77).data());
    ata().medium().add_Unreadable(9);
    ata().set_User_Password({'k'}, false);
    const std::vector<uint8_t> prepare = ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xF3);
    const std::vector<uint8_t> erase = ata16(PIO_OUT, BLOCKS_OUT, 0, 1, 0, 0, 0xF4);
    // Shows that a correct password is not enough. The refusal leaves the data and the password as
    // they were, so the same block works once ERASE PREPARE comes directly before it.
    EXPECT_EQ(0x0B, data_Out(fd, erase, security_Block("k"), 0xFFFFFFFF).key()) << "no ERASE PREPARE before it";
    ASSERT_TRUE(no_Data(fd, prepare).good());
    const uint64_t start = clock->now_Nanoseconds();
    // The timeout of one hour must exceed the two minutes the erase takes on the virtual clock.
    SgResult r = data_Out(fd, erase, security_Block("k"), 3600000);
    ASSERT_TRUE(r.good());
    EXPECT_EQ(120000000000ULL, clock->now_Nanoseconds() - start) << "two minutes inside the drive";
    EXPECT_EQ(filled(512, 0), ata().medium().block(5));
    EXPECT_TRUE(ata().medium().unreadable().empty());
    // A completed erase also removes the user password, so no unlock is needed afterwards.
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
}

// ---- Logs ----

TEST_F(SimAtaTest, LogDirectoriesListWhatEachAccessReaches)
{
    build();
    // Log 00h is the directory: word 0 is its version and word n the number of pages of log n,
    // zero for a log that this access can't reach.
    SgResult gpl = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x00, 0, 0x2F), 512);
    ASSERT_TRUE(gpl.good());
    EXPECT_EQ(0x0001, word(gpl.data, 0));
    EXPECT_EQ(1, word(gpl.data, 0x03));
    EXPECT_EQ(8, word(gpl.data, 0x04));
    EXPECT_EQ(0, word(gpl.data, 0x06)) << "the SMART self-test log is SMART only";
    EXPECT_EQ(1, word(gpl.data, 0x07));
    EXPECT_EQ(1, word(gpl.data, 0x10));
    EXPECT_EQ(1, word(gpl.data, 0x11));
    EXPECT_EQ(9, word(gpl.data, 0x30));
    EXPECT_EQ(16, word(gpl.data, 0x80));
    EXPECT_EQ(1, word(gpl.data, 0xE0));
    EXPECT_EQ(1, word(gpl.data, 0xE1));
    // SMART READ LOG of the SMART log directory.
    SgResult smart = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xD5, 1, 0xC24F00, 0, 0xB0), 512);
    ASSERT_TRUE(smart.good());
    EXPECT_EQ(1, word(smart.data, 0x01));
    EXPECT_EQ(1, word(smart.data, 0x06));
    EXPECT_EQ(0, word(smart.data, 0x30));
    // A log that is not listed, and a page beyond a listed log's end, are aborted.
    EXPECT_EQ(0x0B, data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x05, 0, 0x2F), 512).key());
    // LBA bits 15:8 hold the page and bits 7:0 the log: page 9 of log 30h, whose nine pages are
    // numbered 0 to 8.
    EXPECT_EQ(0x0B, data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x0930, 0, 0x2F), 512).key());
    // Identify log 30h: page 00h lists the pages; page 01h is the IDENTIFY data; page 03h capabilities.
    SgResult pages = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 4, 0x30, 0, 0x2F), 2048);
    ASSERT_TRUE(pages.good());
    EXPECT_EQ(0x0001, word(pages.data, 0));
    EXPECT_EQ(8, pages.data[8]);
    // The list of page numbers starts at byte 9 with 00h, so byte 10 is its second entry.
    EXPECT_EQ(0x01, pages.data[10]);
    EXPECT_EQ(ata().identify_Data(), std::vector<uint8_t>(pages.data.begin() + 512, pages.data.begin() + 1024));
    // Four pages were read at once, so page 03h starts at 3 * 512 = 1536. Byte 7 is the top byte
    // of its little-endian header and byte 2 the page number.
    EXPECT_EQ(0x80, pages.data[1536 + 7]) << "page 03h header bit 63";
    EXPECT_EQ(0x03, pages.data[1536 + 2]);
    // Device statistics page 01h, read by DMA with the page number in LBA (15:8).
    SgResult general = data_In(fd, ata16(UDMA_IN | 1, BLOCKS_IN, 0, 1, 0x0104, 0, 0x47), 512);
    ASSERT_TRUE(general.good());
    EXPECT_EQ(0x01, general.data[2]);
    EXPECT_EQ(1234, word(general.data, 8)) << "power-on hours at offset 10h";
    // The flags are in the top byte of each 8-byte statistic: for the one at 10h that is byte 17h,
    // with 80h for supported and 40h for valid.
    EXPECT_EQ(0xC0, general.data[0x17]) << "supported, valid";
    EXPECT_EQ(0x80, general.data[0x3F] & 0x80) << "date and time timestamp supported";
}

TEST_F(SimAtaTest, HostLogsAndSctCommandsThroughWriteLog)
{
    build();
    // Page 2 of the host log 81h; the later read names the same page, so the data must have been
    // kept there.
    ASSERT_TRUE(data_Out(fd, ata16(PIO_OUT | 1, BLOCKS_OUT, 0, 1, 0x0281, 0, 0x3F), filled(512, 0x5A)).good());
    SgResult back = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x0281, 0, 0x2F), 512);
    EXPECT_EQ(filled(512, 0x5A), back.data);
    EXPECT_EQ(0x0B, data_Out(fd, ata16(PIO_OUT | 1, BLOCKS_OUT, 0, 1, 0x04, 0, 0x3F), filled(512, 0)).key())
        << "device statistics are read-only";

    // SCT error recovery control: set the read timer to 70 (7 s), then read it back.
    std::vector<uint8_t> key(512, 0);
    // The key block consists of little-endian words: action 3 (error recovery control), function 1
    // (set), selection 1 (read timer) and the value in units of 100 ms.
    key[0] = 0x03;
    key[2] = 0x01;
    key[4] = 0x01;
    key[6] = 70;
    const std::vector<uint8_t> sctWrite = ata16(PIO_OUT | 1, BLOCKS_OUT | 0x20, 0, 1, 0xE0, 0, 0x3F);
    ASSERT_TRUE(data_Out(fd, sctWrite, key).check()); // CK_COND asked for the registers
    key[2] = 0x02;
    // Cleared so that the 70 in the answer can't be an echo of the request.
    key[6] = 0;
    SgResult value = data_Out(fd, sctWrite, key);
    SimAtaOutputs outputs;
    ASSERT_TRUE(sim_Ata_Returned(value.sense, outputs));
    // The 16-bit timer comes back split over two registers, its low byte in the count and its high
    // byte in LBA bits 7:0. For 70 that is 46h and 00h.
    EXPECT_EQ(70, ((outputs.lba & 0xFF) << 8) | (outputs.count & 0xFF));
    // SCT status shows the last action and function codes.
    SgResult status = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0xE0, 0, 0x2F), 512);
    // Words 8 and 9 hold the action and function of the latest key: error recovery control, and 2
    // from the read-back rather than 1 from the set.
    EXPECT_EQ(0x0003, word(status.data, 8));
    EXPECT_EQ(0x0002, word(status.data, 9));
    EXPECT_EQ(35, status.data[200]);
}

// ---- Sanitize and capacity ----

TEST_F(SimAtaTest, SanitizeRunsInTheBackgroundAndFreezeLockStopsTheNext)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.sanitizeMs = 10000;
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor; // failures carry the registers too
    build(config, sat);
    ScopedVirtualClock clock;
    ata().medium().write(100, 1, filled(512, 0x11).data());
    // BLOCK ERASE EXT with its signature.
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0012, 0, 0x426B4572, 0, 0xB4)).good());
    SgResult status = non_Data_Ck(0x0000, 0, 0, 0xB4, true);
    std::vector<uint8_t> d = status.descriptor();
    ASSERT_EQ(14u, d.size());
    // Offset 4 is the high byte of the count, so 40h is bit 14 of the register; after completion
    // bit 15 is set instead and reads 80h.
    EXPECT_EQ(0x40, d[4]) << "SANITIZE IN PROGRESS";
    EXPECT_EQ(0x0B, data_In(fd, ata16(PIO_IN | 1, SECTORS_IN, 0, 1, 100, 0x40, 0x24), 512).key());
    clock->advance_Nanoseconds(5000000000ULL);
    d = non_Data_Ck(0x0000, 0, 0, 0xB4, true).descriptor();
    // Progress is a fraction of 65536 in LBA bits 15:0. After 5 of 10 seconds it is 8000h, so the
    // byte with bits 15:8 reads 80h.
    EXPECT_EQ(0x80, d[9]) << "progress half way (8000h)";
    clock->advance_Nanoseconds(5000000000ULL);
    d = non_Data_Ck(0x0000, 0, 0, 0xB4, true).descriptor();
    EXPECT_EQ(0x80, d[4]) << "completed without error";
    EXPECT_EQ(filled(512, 0), ata().medium().block(100));
    EXPECT_EQ(0x0012, ata().last_Sanitize());

    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0020, 0, 0x46724C6B, 0, 0xB4)).good());
    SgResult crypto = non_Data_Ck(0x0011, 0, 0x43727970, 0xB4, true);
    d = crypto.descriptor();
    ASSERT_EQ(14u, d.size());
    EXPECT_EQ(0x04, d[3]);
    // A refused sanitize command gives its reason in LBA bits 7:0: 3 for frozen, 2 for the wrong
    // signature tried below.
    EXPECT_EQ(0x03, d[7]) << "reason: sanitize frozen";
    // A wrong signature is an invalid field.
    ata().power_Cycle();
    EXPECT_EQ(0x02, non_Data_Ck(0x0011, 0, 0x12345678, 0xB4, true).descriptor().at(7));
}

TEST_F(SimAtaTest, SetMaxAddressFollowsReadNativeMaxAndShowsInCapacity)
{
    build();
    const std::vector<uint8_t> native = ata16(NON_DATA | 1, NO_DATA, 0, 0, 0, 0x40, 0x27);
    const std::vector<uint8_t> setMax = ata16(NON_DATA | 1, NO_DATA, 0, 1, 999999, 0x40, 0x37); // volatile
    // Nothing has been changed yet, and the same CDB is accepted two lines on, after the native
    // maximum has been read.
    EXPECT_EQ(0x0B, no_Data(fd, setMax).key()) << "not preceded by READ NATIVE MAX ADDRESS EXT";
    ASSERT_TRUE(no_Data(fd, native).good());
    ASSERT_TRUE(no_Data(fd, setMax).good());
    EXPECT_EQ(999999u, ata().accessible_Max_Lba());
    SgResult capacity = data_In(fd, {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, 32);
    ASSERT_TRUE(capacity.good());
    // READ CAPACITY (16) returns the last LBA big-endian in bytes 0 to 7: 999999 is 0F423Fh.
    EXPECT_EQ(0x0F, capacity.data[5]);
    EXPECT_EQ(0x42, capacity.data[6]);
    EXPECT_EQ(0x3F, capacity.data[7]);
    const std::vector<uint8_t> id = identify();
    // IDENTIFY reports a number of sectors and not the last address, hence one more than the
    // limit.
    EXPECT_EQ(1000000u, word(id, 100) | uint32_t(word(id, 101)) << 16);
    SgResult beyond = data_In(fd, ata16(PIO_IN | 1, SECTORS_IN, 0, 1, 1000000, 0x40, 0x24), 512);
    EXPECT_EQ(0x05, beyond.key()) << "IDNF: LBA OUT OF RANGE";
    EXPECT_EQ(0x21, beyond.asc());
    ata().power_Cycle();
    EXPECT_EQ(1953525167u, ata().accessible_Max_Lba()) << "a volatile limit is gone after power-on";
}

TEST_F(SimAtaTest, PowerModesFollowStandbyIdleAndMediaAccess)
{
    build();
    // CHECK POWER MODE answers in the low count byte: FFh active or idle, 80h idle, 00h standby.
    // Asking does not wake the drive, or the 00h after STANDBY IMMEDIATE could not be seen. at()
    // throws if no descriptor came back.
    auto power = [this]() { return non_Data_Ck(0, 0, 0, 0xE5, false).descriptor().at(5); };
    EXPECT_EQ(0xFF, power());
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xE0)).good());
    EXPECT_EQ(0x00, power());
    EXPECT_TRUE(data_In(fd, ata16(PIO_IN | 1, SECTORS_IN, 0, 1, 0, 0x40, 0x24), 512).good());
    EXPECT_EQ(0xFF, power()) << "a read spins the drive up";
    // IDLE IMMEDIATE with the unload feature 44h needs the signature 554E4Ch, "UNL" in ASCII. C4h
    // in the low LBA byte confirms that the heads are unloaded.
    SgResult unload = non_Data_Ck(0x44, 0, 0x554E4C, 0xE1, false);
    EXPECT_EQ(0xC4, unload.descriptor().at(7));
    EXPECT_EQ(0x80, power());
}

TEST_F(SimAtaTest, UnsupportedFeaturesAreAborted)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Each switch must have two effects, checked in turn below: the commands that depend on it are
    // aborted, and the matching bits and words of IDENTIFY are cleared.
    config.lba48 = false;
    config.security = false;
    config.dma = false;
    build(config);
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0, 0, 0, 0, 0x27)).key());
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA, NO_DATA, 0, 0, 0, 0, 0xF5)).key());
    EXPECT_EQ(0x0B, data_In(fd, ata16(UDMA_IN, SECTORS_IN, 0, 1, 0, 0x40, 0xC8), 512).key());
    const std::vector<uint8_t> id = identify();
    EXPECT_EQ(0, word(id, 83) & 0x0400);
    EXPECT_EQ(0, word(id, 100));
    EXPECT_EQ(0, word(id, 49) & 0x0100);
    EXPECT_EQ(0, word(id, 128));
}

TEST_F(SimAtaTest, SetFeaturesChangeWhatIdentifyReports)
{
    build();
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA, NO_DATA, 0x82, 0, 0, 0, 0xEF)).good());    // write cache off
    // The transfer mode in the count register has its type in the upper five bits and the mode
    // number in the lower three: 40h is Ultra DMA, plus 2.
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA, NO_DATA, 0x03, 0x42, 0, 0, 0xEF)).good()); // UDMA mode 2
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA, NO_DATA, 0x03, 0x47, 0, 0, 0xEF)).key()) << "no UDMA mode 7";
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA, NO_DATA, 0x77, 0, 0, 0, 0xEF)).key()) << "unknown subcommand";
    const std::vector<uint8_t> id = identify();
    // Word 85 shows what is enabled and word 82 what is supported, so switching the write cache
    // off clears the bit in the first and leaves it in the second.
    EXPECT_EQ(0, word(id, 85) & 0x0020);
    EXPECT_NE(0, word(id, 82) & 0x0020);
    // The supported modes 0 to 6 stay in the low byte; the selection in the high byte moves to bit
    // 2.
    EXPECT_EQ(0x047F, word(id, 88));
    EXPECT_FALSE(ata().write_Cache_Enabled());
    EXPECT_EQ(3, ata().udma_Mode_Selected());
}

TEST_F(SimAtaTest, DownloadMicrocodeInSegmentsDeferredThenActivated)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Two segments of 2 * 512 = 1024 bytes fill the image, so the download is complete with the
    // segment at block offset 2.
    config.microcodeImageBytes = 2048;
    config.newFirmware = "NEWFW002";
    build(config);
    // Mode 0Eh (offsets, saved for later): 2 blocks in COUNT, the offset in LBA (15:8) and (23:16).
    auto segment = [this](uint8_t mode, uint16_t offset) {
        // Offsets count 512-byte blocks, so offset 2 is byte 1024 and goes into the LBA as 200h.
        // CK_COND is set because the progress code comes back in the count register, even on
        // success.
        return data_Out(fd, ata16(PIO_OUT, BLOCKS_OUT | 0x20, mode, 2, uint64_t(offset) << 8, 0, 0x92),
                        filled(1024, 0xA5));
    };
    SgResult first = segment(0x0E, 0);
    ASSERT_EQ(14u, first.descriptor().size());
    EXPECT_EQ(0x01, first.descriptor()[5]) << "more segments expected";
    EXPECT_EQ(0x0B, segment(0x0E, 4).key()) << "a segment out of order";
    // After the refused segment the download starts over from offset 0, and the segment at offset
    // 2 then completes it.
    ASSERT_TRUE(segment(0x0E, 0).check());
    SgResult last = segment(0x0E, 2);
    EXPECT_EQ(0x03, last.descriptor().at(5)) << "saved, applied on activation";
    // The new image is stored, but the drive runs the old revision until the activate command,
    // mode 0Fh, is sent.
    EXPECT_EQ("SIM10001", ata().firmware_Revision());
    SgResult activate = non_Data_Ck(0x0F, 0, 0, 0x92, false);
    EXPECT_EQ(0x02, activate.descriptor().at(5));
    EXPECT_EQ("NEWFW002", ata().firmware_Revision());
    const std::vector<uint8_t> id = identify();
    EXPECT_EQ('E', id[46]);
    EXPECT_EQ('N', id[47]);
    EXPECT_EQ(0x0B, non_Data_Ck(0x0F, 0, 0, 0x92, false).key()) << "nothing left to activate";
}

TEST_F(SimAtaTest, DeviceConfigurationOverlayShrinksAndRestoresTheDrive)
{
    build();
    SgResult dco = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xC2, 1, 0, 0, 0xB1), 512);
    ASSERT_TRUE(dco.good());
    EXPECT_EQ(0x0002, word(dco.data, 0));
    EXPECT_EQ(1953525167u, word(dco.data, 3) | uint32_t(word(dco.data, 4)) << 16);
    EXPECT_EQ(0xA5, dco.data[510]);
    // DCO SET: the same data with a smaller maximum, the checksum made again.
    std::vector<uint8_t> set = dco.data;
    // Words 3 and 4 hold the maximum LBA little-endian: 999999 = 000F423Fh becomes 3Fh, 42h, 0Fh,
    // 00h.
    set[6] = 0x3F;
    set[7] = 0x42;
    set[8] = 0x0F;
    set[9] = 0x00;
    uint8_t sum = 0;
    // Sums bytes 0 to 510, the signature A5h among them. The negated sum in byte 511 then brings
    // all 512 bytes to zero modulo 256.
    for (size_t i = 0; i < 511; ++i)
        sum = static_cast<uint8_t>(sum + set[i]);
    set[511] = static_cast<uint8_t>(-sum);
    const std::vector<uint8_t> setCdb = ata16(PIO_OUT, BLOCKS_OUT, 0xC3, 1, 0, 0, 0xB1);
    std::vector<uint8_t> badChecksum = set;
    badChecksum[511] ^= 1;
    // The refused attempt must not use up the one DCO SET allowed, since the next one has to work.
    EXPECT_EQ(0x0B, data_Out(fd, setCdb, badChecksum).key());
    ASSERT_TRUE(data_Out(fd, setCdb, set).good());
    EXPECT_EQ(999999u, ata().native_Max_Lba());
    EXPECT_EQ(999999u, ata().accessible_Max_Lba());
    EXPECT_EQ(0x0B, data_Out(fd, setCdb, set).key()) << "one DCO SET until RESTORE";
    // A host protected area blocks RESTORE.
    ata().set_Accessible_Max_Lba(5000);
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA, NO_DATA, 0xC0, 0, 0, 0, 0xB1)).key());
    // Puts the accessible maximum back to the native one, so that no protected area remains and
    // RESTORE is accepted.
    ata().set_Accessible_Max_Lba(999999);
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA, NO_DATA, 0xC0, 0, 0, 0, 0xB1)).good());
    EXPECT_EQ(1953525167u, ata().accessible_Max_Lba());
}

TEST_F(SimAtaTest, AccessibleMaxAddressConfigurationOnAnSsd)
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    build(sim_Ata_Ssd_Config(), sat);
    const std::vector<uint8_t> id = identify();
    EXPECT_NE(0, word(id, 119) & 0x0100) << "AMAC";
    EXPECT_EQ(0, word(id, 82) & 0x0400) << "no HPA";
    EXPECT_EQ(1, word(id, 217));
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0, 0, 0, 0, 0x27)).key());
    SgResult native = non_Data_Ck(0x0000, 0, 0, 0x78, true);
    SimAtaOutputs outputs;
    ASSERT_TRUE(sim_Ata_Returned(native.sense, outputs));
    // The native maximum, used below as the limit: an address one higher, 1000215216, is refused.
    EXPECT_EQ(1000215215u, outputs.lba);
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0001, 0, 5000, 0, 0x78)).good());
    SgResult capacity = data_In(fd, {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
    // 5000 is 1388h, so the low two bytes of the big-endian last LBA are enough.
    EXPECT_EQ(5000u, uint32_t(capacity.data[2]) << 8 | capacity.data[3]);
    ata().power_Cycle();
    EXPECT_EQ(5000u, ata().accessible_Max_Lba()) << "not volatile";
    SgResult beyond = no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0001, 0, 1000215216, 0, 0x78));
    // 14h is 10h (IDNF) + 04h (ABRT).
    EXPECT_EQ(0x14, beyond.descriptor().at(3)) << "IDNF and ABRT";
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0002, 0, 0, 0, 0x78)).good());
    EXPECT_EQ(0x0B, no_Data(fd, ata16(NON_DATA | 1, NO_DATA, 0x0001, 0, 6000, 0, 0x78)).key()) << "frozen";
}

TEST_F(SimAtaTest, SmartSelfTestsRecordTheirResults)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.shortSelfTestMs = 60000;
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    build(config, sat);
    ScopedVirtualClock clock;
    ata().medium().add_Unreadable(77);
    // Short self-test in captive mode: it fails on the unreadable sector.
    SgResult captive = no_Data(fd, ata16(NON_DATA, NO_DATA_CK, 0xD4, 0, 0xC24F81, 0, 0xB0), 120000);
    std::vector<uint8_t> d = captive.descriptor();
    ASSERT_EQ(14u, d.size());
    EXPECT_EQ(0x51, d[13]);
    // The reversed signature, F4h and 2Ch instead of 4Fh and C2h, is how a captive test reports
    // failure.
    EXPECT_EQ(0xF4, d[9]);
    EXPECT_EQ(0x2C, d[11]);
    SgResult data = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xD0, 1, 0xC24F00, 0, 0xB0), 512);
    // The high four bits are the result, 7 for a read failure, and the low four the part not done
    // in tenths, 9 for 90 %.
    EXPECT_EQ(0x79, data.data[363]);
    SgResult extended = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x07, 0, 0x2F), 512);
    EXPECT_EQ(1, word(extended.data, 1));
    EXPECT_EQ(0x81, extended.data[4]);
    EXPECT_EQ(0x79, extended.data[5]);
    // The first entry starts at byte 4 and has the failing LBA at offset 5, hence byte 9. In the
    // SMART log read next the entries start at byte 2, so the same field is byte 7 there.
    EXPECT_EQ(77, extended.data[9]);
    SgResult smartLog = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xD5, 1, 0xC24F06, 0, 0xB0), 512);
    EXPECT_EQ(0x81, smartLog.data[2]);
    EXPECT_EQ(77, smartLog.data[7]);
    EXPECT_EQ(1, smartLog.data[508]);
    // In the background the test runs for its time; polling sees it in progress, then passed.
    ata().medium().remove_Unreadable(77);
    ASSERT_TRUE(no_Data(fd, ata16(NON_DATA, NO_DATA, 0xD4, 0, 0xC24F01, 0, 0xB0)).good());
    // The low four bits count down with the time left, so only the result is compared: Fh for in
    // progress.
    EXPECT_EQ(0xF0, data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xD0, 1, 0xC24F00, 0, 0xB0), 512).data[363] & 0xF0);
    clock->advance_Nanoseconds(60000000000ULL);
    EXPECT_EQ(0x00, data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0xD0, 1, 0xC24F00, 0, 0xB0), 512).data[363]);
}

TEST_F(SimAtaTest, TrimAndQueuedReadsOnAnSsd)
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor;
    build(sim_Ata_Ssd_Config(), sat);
    const std::vector<uint8_t> id = identify();
    EXPECT_EQ(1, word(id, 169) & 1);
    EXPECT_EQ(0x4020, word(id, 69) & 0x4020);
    ata().medium().fill(0, 64, filled(512, 0x99));
    // DATA SET MANAGEMENT, TRIM: one block of entries, LBA 10 for 4 sectors.
    std::vector<uint8_t> ranges(512, 0);
    // Each entry is 8 bytes, little-endian: the LBA in bytes 0 to 5 and the number of sectors in
    // bytes 6 and 7. This one covers sectors 10 to 13, so 12 must read as zeros while 14 keeps its
    // content.
    ranges[0] = 10;
    ranges[6] = 4;
    const std::vector<uint8_t> dsm = ata16(0x17, BLOCKS_OUT, 0x0001, 1, 0, 0x40, 0x06); // UDMA data-out, EXTEND
    ASSERT_TRUE(data_Out(fd, dsm, ranges).good());
    EXPECT_EQ(filled(512, 0), ata().medium().block(12));
    EXPECT_EQ(filled(512, 0x99), ata().medium().block(14));
    std::vector<uint8_t> bad = ranges;
    // A second entry in bytes 8 to 15, where byte 13 is the top byte of the LBA. One entry out of
    // range is enough to have the command aborted.
    bad[8] = 20;
    bad[13] = 0xFF; // LBA far beyond the end
    bad[14] = 1;
    EXPECT_EQ(0x0B, data_Out(fd, dsm, bad).key());
    // READ FPDMA QUEUED: FPDMA, T_LENGTH in FEATURE, logical sectors; tag 5 in COUNT (7:3).
    const std::vector<uint8_t> queued = ata16(0x19, 0x1D, 8, 5 << 3, 16, 0x40, 0x60);
    SgResult good = data_In(fd, queued, 4096);
    ASSERT_TRUE(good.good());
    EXPECT_EQ(filled(512, 0x99), std::vector<uint8_t>(good.data.begin(), good.data.begin() + 512));
    // Sector 20 is inside the queued range 16 to 23.
    ata().medium().add_Unreadable(20);
    SgResult failed = data_In(fd, queued, 4096);
    EXPECT_EQ(0x03, failed.key());
    SgResult ncqLog = data_In(fd, ata16(PIO_IN | 1, BLOCKS_IN, 0, 1, 0x10, 0, 0x2F), 512);
    // After a failed queued command log 10h gives the tag in byte 0, status and error in bytes 2
    // and 3, and the failing LBA from byte 4.
    EXPECT_EQ(5, ncqLog.data[0]);
    EXPECT_EQ(0x51, ncqLog.data[2]);
    EXPECT_EQ(0x40, ncqLog.data[3]);
    EXPECT_EQ(20, ncqLog.data[4]);
}

TEST_F(SimAtaTest, TrustedReceiveListsTheSecurityProtocols)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.trustedComputing = true;
    config.securityProtocols = {0x00, 0x01, 0xEF};
    build(config);
    EXPECT_EQ(0x4001, word(identify(), 48));
    SgResult list = data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0x00, 1, 0, 0, 0x5C), 512);
    ASSERT_TRUE(list.good());
    // Bytes 6 and 7 are the big-endian length of the list, which starts at byte 8: 00h, 01h, EFh.
    EXPECT_EQ(3, list.data[7]);
    EXPECT_EQ(0x01, list.data[9]);
    EXPECT_EQ(0xEF, list.data[10]);
    ASSERT_TRUE(data_Out(fd, ata16(PIO_OUT, BLOCKS_OUT, 0x01, 1, 0, 0, 0x5E), filled(512, 0x42)).good());
    // For protocol 01h the drive returns what was last sent to it, whereas 02h is not in the
    // configured list and is aborted.
    EXPECT_EQ(filled(512, 0x42), data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0x01, 1, 0, 0, 0x5C), 512).data);
    EXPECT_EQ(0x0B, data_In(fd, ata16(PIO_IN, BLOCKS_IN, 0x02, 1, 0, 0, 0x5C), 512).key());
}

TEST_F(SimAtaTest, ScsiSideShowsTheTranslation)
{
    SimSatConfig sat;
    sat.cdb12 = false;
    build(sim_Ata_Drive_Config(), sat);
    // REPORT SUPPORTED OPERATION CODES, one command: ATA PASS-THROUGH (16) yes, (12) not here.
    SgResult p16 = data_In(fd, {0xA3, 0x0C, 0x01, 0x85, 0, 0, 0, 0, 0, 4, 0, 0}, 4);
    ASSERT_TRUE(p16.good());
    // In the low three bits 3 means supported as the standard describes and 1 means not supported.
    // The answer for A1h follows the bridge's cdb12 setting.
    EXPECT_EQ(0x03, p16.data[1]);
    SgResult p12 = data_In(fd, {0xA3, 0x0C, 0x01, 0xA1, 0, 0, 0, 0, 0, 4, 0, 0}, 4);
    EXPECT_EQ(0x01, p12.data[1]);
    // START STOP UNIT with STOP puts the drive in standby.
    ASSERT_TRUE(no_Data(fd, {0x1B, 0, 0, 0, 0x00, 0}).good());
    EXPECT_EQ(SimAtaPowerMode::standby, ata().power_Mode());
    // The ATA Information VPD page carries the drive's IDENTIFY data.
    SgResult vpd = data_In(fd, {0x12, 0x01, 0x89, 0x02, 0x3C, 0x00}, 572);
    ASSERT_TRUE(vpd.good());
    EXPECT_EQ(ata().identify_Data(), std::vector<uint8_t>(vpd.data.begin() + 60, vpd.data.begin() + 572));
}
