// ATA identification: the identify-word tests and string extraction on their own, then
// fill_In_ATA_Drive_Info on a simulated SATA drive (libata's SAT layer in front of an ATA device)
// answering IDENTIFY DEVICE data built here from the ACS-4 word layout, and the logs it reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ata_identify.h"
#include "captured_stdout.h"
#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"

namespace
{
// 512 bytes of IDENTIFY DEVICE data, word by word as ACS-4 lays them out: little-endian words,
// strings two characters per word with the first in the high byte, word 255 the checksum.
class AcsIdentify
{
  public:
    // Starts with 256 zero words, so a word that a test does not set reads as not reported.
    AcsIdentify() : words_(256, 0) {}

    AcsIdentify& word(size_t number, uint16_t value)
    {
        // at() throws for a number above 255, which turns a mistyped word number into a test
        // failure instead of a stray write.
        words_.at(number) = value;
        return *this;
    }
    uint16_t word(size_t number) const { return words_.at(number); }
    // Writes wordCount words whatever the length of the value: a shorter text is padded with
    // blanks and characters past 2 * wordCount are dropped. "SN03" at word 23 gives 0x534E and
    // 0x3033, which bytes() stores as 'N', 'S', '3', '0'.
    AcsIdentify& text(size_t firstWord, size_t wordCount, const std::string& value)
    {
        for (size_t i = 0; i < wordCount; ++i)
        {
            const char high = 2 * i < value.size() ? value[2 * i] : ' ';
            const char low = 2 * i + 1 < value.size() ? value[2 * i + 1] : ' ';
            // The cast to uint8_t comes before the shift and the OR, because a negative char would
            // otherwise be sign-extended and overwrite the other half of the word.
            words_.at(firstWord + i) =
                static_cast<uint16_t>(static_cast<uint8_t>(high) << 8 | static_cast<uint8_t>(low));
        }
        return *this;
    }
    // Four words, the least significant first (capacities).
    AcsIdentify& qword(size_t firstWord, uint64_t value)
    {
        // Each step takes the next 16 bits. 0x1D1C0BEB0 at word 100 becomes 0xBEB0, 0xD1C0, 0x0001
        // and 0x0000 in words 100 to 103.
        for (size_t i = 0; i < 4; ++i)
            words_.at(firstWord + i) = static_cast<uint16_t>(value >> (16 * i));
        return *this;
    }
    // Both ends are included, so clear(100, 103) empties exactly the four words that qword(100,
    // ...) fills.
    AcsIdentify& clear(size_t first, size_t last)
    {
        for (size_t n = first; n <= last; ++n)
            words_.at(n) = 0;
        return *this;
    }

    // The bytes with the checksum signature and checksum in word 255.
    std::vector<uint8_t> bytes() const
    {
        // Word 255 is built from scratch below, so a value stored in it through word() does not
        // reach the result.
        std::vector<uint8_t> data(512, 0);
        for (size_t n = 0; n < 255; ++n)
        {
            data[2 * n] = static_cast<uint8_t>(words_[n]);
            data[2 * n + 1] = static_cast<uint8_t>(words_[n] >> 8);
        }
        // The signature must be in place before the sum is taken, because the checksum covers it.
        data[510] = 0xA5;
        uint8_t sum = 0;
        for (size_t i = 0; i < 511; ++i)
            sum = static_cast<uint8_t>(sum + data[i]);
        // Chosen so that all 512 bytes add up to 0 modulo 256. With all words zero the sum is 0xA5
        // and the checksum 0x5B; a sum of 0 gives 0x100, which the cast brings back to 0.
        data[511] = static_cast<uint8_t>(0x100 - sum);
        return data;
    }

    // Words 0-254 for the simulated drive, which then answers exactly these (it adds word 255).
    std::map<unsigned, uint16_t> sim_Words() const
    {
        // Zero words are put in the map too, so a word cleared by a test is given to the drive as
        // an explicit zero and not as a missing entry.
        std::map<unsigned, uint16_t> all;
        for (unsigned n = 0; n < 255; ++n)
            all[n] = words_[n];
        return all;
    }

  private:
    std::vector<uint16_t> words_;
};

// This is a count, so the highest address the record must show is one less, 0x1D1C0BEAF.
constexpr uint64_t SATA_SECTORS = 0x1D1C0BEB0ULL; // 4 TB of 512-byte sectors
// Words 108 to 111 hold this value from the top down, unlike the capacities, which start with the
// lowest word.
constexpr uint64_t SATA_WWN = 0x5000C50012345678ULL;

// A 48-bit SATA hard disk with 4096-byte physical sectors, UDMA 6, NCQ, GPL and WWN.
AcsIdentify sata_Hdd_Identify()
{
    AcsIdentify id;
    // The baseline the tests modify. Words 60 and 61 hold 0x0FFFFFFF, the 28-bit limit, so the
    // real capacity must come from a larger field, and bit 3 of word 69 points to words 230 to
    // 233. Word 106 is 0x6003: bits 15:14 are the valid pattern 01, bit 13 announces several
    // logical sectors per physical one, and the exponent 3 gives 512 * 8 = 4096 bytes. The serial
    // number begins with two blanks on purpose, so that trimming is covered by every test that
    // reads it.
    id.word(0, 0x0040)
        .word(1, 16383)
        .word(2, 0xC837)
        .word(3, 16)
        .word(6, 63)
        .text(10, 10, "  ZL2ABCDE")
        .text(23, 4, "SN03")
        .text(27, 20, "DREVSIM HDD4000")
        .word(47, 0x8010)
        .word(49, 0x2F00)
        .word(50, 0x4000)
        .word(53, 0x0007)
        .word(54, 16383)
        .word(55, 16)
        .word(56, 63)
        .word(57, 0xFC10)
        .word(58, 0x00FB)
        .word(59, 0x0110)
        .word(60, 0xFFFF)
        .word(61, 0x0FFF)
        .word(63, 0x0007)
        .word(64, 0x0003)
        .word(65, 120)
        .word(66, 120)
        .word(67, 120)
        .word(68, 120)
        .word(69, 0x0008)
        .word(75, 0x001F)
        .word(76, 0x850E)
        .word(77, 0x0006)
        .word(80, 0x0FE0)
        .word(82, 0x746B)
        .word(83, 0x7500)
        .word(84, 0x4163)
        .word(85, 0x7469)
        .word(86, 0xB500)
        .word(87, 0x4163)
        .word(88, 0x407F)
        .qword(100, SATA_SECTORS)
        .word(106, 0x6003)
        .word(108, 0x5000)
        .word(109, 0xC500)
        .word(110, 0x1234)
        .word(111, 0x5678)
        .word(119, 0x405C)
        .word(120, 0x401C)
        .word(209, 0x4000)
        .word(217, 7200)
        .word(222, 0x10FF)
        .qword(230, SATA_SECTORS);
    return id;
}

// ---- The small identify functions ----

TEST(AtaIdentifyWords, ValidityTests)
{
    // The three tests differ in strictness. The first refuses just 0x0000 and 0xFFFF, the second
    // wants bits 15:14 to be 01, and the SATA one refuses those two values and any word with bit 0
    // set. So 0x4001 passes the first two and fails the third, while 0x8000 passes the first and
    // third.
    const struct
    {
        uint16_t word;
        bool valid, valid01, validSata;
    } rows[] = {
        {0x0000, false, false, false}, {0xFFFF, false, false, false}, {0x0001, true, false, false},
        {0x4000, true, true, true},    {0x4001, true, true, false},   {0x8000, true, false, true},
        {0xC000, true, false, true},   {0x7FFE, true, true, true},    {0x850E, true, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(row.valid, is_ATA_Identify_Word_Valid(row.word));
        EXPECT_EQ(row.valid01, is_ATA_Identify_Word_Valid_With_Bits_14_And_15(row.word));
        EXPECT_EQ(row.validSata, is_ATA_Identify_Word_Valid_SATA(row.word));
    }
}

TEST(AtaIdentifyWords, StringsAreSwappedBlankedAndTrimmed)
{
    // Works on the finished bytes, because text() could not place single bytes as directly. The
    // serial number is words 10 to 19, bytes 20 to 39, and the changes leave the checksum stale.
    std::vector<uint8_t> data = sata_Hdd_Identify().bytes();
    data[20] = 'B'; // ATA string order: the pair "BA" reads "AB"
    data[21] = 'A';
    data[22] = '1';
    data[23] = 0x07; // not printable: becomes a blank inside the text
    data[38] = 0x01; // trailing junk is blanked, then trimmed
    data[39] = ' ';
    char model[MODEL_NUM_SIZE + 1];
    char serial[SERIAL_NUM_SIZE + 1];
    char firmware[FW_REV_SIZE + 1];
    // Filled with 'x' and not zero, so the comparisons below hold only if the function writes the
    // terminating zero itself.
    memset(model, 'x', sizeof(model));
    memset(serial, 'x', sizeof(serial));
    memset(firmware, 'x', sizeof(firmware));
    fill_ATA_Strings_From_Identify_Data(data.data(), model, serial, firmware);
    EXPECT_STREQ("DREVSIM HDD4000", model);
    EXPECT_STREQ("SN03", firmware);
    // Word 10 reads "AB", word 11 a blank and '1', and the untouched words 12 to 14 give "2ABCDE".
    // The blank inside the text stays; the ones after it are trimmed.
    EXPECT_STREQ("AB 12ABCDE", serial);

    // Leading blanks go too, and a full-width text keeps all its characters.
    AcsIdentify full = sata_Hdd_Identify();
    // Three blanks and 17 digits fill the 20 characters of the serial number, and the model uses
    // all 40 of its own, so the terminator must go in the extra byte of the destination.
    full.text(10, 10, "   12345678901234567").text(27, 20, "0123456789012345678901234567890123456789");
    data = full.bytes();
    // A null destination is skipped, and the other two texts are still written.
    fill_ATA_Strings_From_Identify_Data(data.data(), model, serial, nullptr);
    EXPECT_STREQ("12345678901234567", serial);
    EXPECT_STREQ("0123456789012345678901234567890123456789", model);
}

TEST(AtaIdentifyWords, StringsWithAZeroFirstWordKeepTheDestination)
{
    AcsIdentify id = sata_Hdd_Identify();
    // Only the first word of each text is cleared; the following words still hold characters. The
    // first word alone therefore decides that there is no text, and the old destination is kept.
    id.word(10, 0).word(23, 0).word(27, 0);
    const std::vector<uint8_t> data = id.bytes();
    char model[MODEL_NUM_SIZE + 1] = "old model";
    char serial[SERIAL_NUM_SIZE + 1] = "old serial";
    char firmware[FW_REV_SIZE + 1] = "old fw";
    fill_ATA_Strings_From_Identify_Data(data.data(), model, serial, firmware);
    EXPECT_STREQ("old model", model);
    EXPECT_STREQ("old serial", serial);
    EXPECT_STREQ("old fw", firmware);
    // Null identify data must behave like missing texts and leave the destinations alone.
    fill_ATA_Strings_From_Identify_Data(nullptr, model, serial, firmware);
    EXPECT_STREQ("old model", model);
}

TEST(AtaIdentifyWords, BufferSwapAndPowerConditionBits)
{
    EXPECT_FALSE(is_Buffer_Non_Zero(nullptr, 16));
    std::vector<uint8_t> zeros(512, 0);
    EXPECT_FALSE(is_Buffer_Non_Zero(zeros.data(), 512));
    // The one non-zero byte is the last, so the answer depends on the length passed: 512 reaches
    // it, 511 stops just short.
    zeros[511] = 1;
    EXPECT_TRUE(is_Buffer_Non_Zero(zeros.data(), 512));
    EXPECT_FALSE(is_Buffer_Non_Zero(zeros.data(), 511));

    std::vector<uint16_t> words(256);
    // The two bytes of a word always differ, as i and 255 - i cannot be equal. No word can
    // therefore pass without being swapped: word 1 goes from 0x01FE to 0xFE01.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(i << 8 | (255 - i));
    byte_Swap_ID_Data_Buffer(words.data());
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(static_cast<uint16_t>((255 - i) << 8 | i), words[i]) << i;
    // Nothing to compare: the call just has to return on a null buffer.
    byte_Swap_ID_Data_Buffer(nullptr);

    AcsIdentify id;
    // 0x4000 is the valid pattern and 0x0080 the bit under test. Word 119 answers the first
    // function and word 120 the second, so setting the bit in one word at a time shows that
    // neither function looks at the other's.
    id.word(119, 0x4080);
    std::vector<uint8_t> data = id.bytes();
    EXPECT_TRUE(ata_Is_Extended_Power_Conditions_Feature_Supported(data.data()));
    EXPECT_FALSE(ata_Is_One_Extended_Power_Conditions_Feature_Supported(data.data()));
    id.word(119, 0x4000).word(120, 0x4080);
    data = id.bytes();
    EXPECT_FALSE(ata_Is_Extended_Power_Conditions_Feature_Supported(data.data()));
    EXPECT_TRUE(ata_Is_One_Extended_Power_Conditions_Feature_Supported(data.data()));
    EXPECT_FALSE(ata_Is_Extended_Power_Conditions_Feature_Supported(nullptr));
}

TEST(AtaIdentifyWords, InvalidOperationCodeInFixedAndDescriptorSense)
{
    // The parentheses zero the whole record, so the first check runs on empty sense data, which
    // must not count as an invalid operation code.
    std::unique_ptr<tDevice> device(new tDevice());
    EXPECT_FALSE(is_SAT_Invalid_Operation_Code(device.get()));
    uint8_t* sense = device->driveInfo.lastSenseData;
    // Fixed format: the sense key is in byte 2 and the additional sense code in byte 12. The
    // length of 10 in byte 7 makes the data reach byte 17, so byte 12 counts as present.
    sense[0] = 0x70;
    sense[2] = 0x05;
    sense[7] = 10;
    sense[12] = 0x20;
    EXPECT_TRUE(is_SAT_Invalid_Operation_Code(device.get()));
    sense[12] = 0x24; // INVALID FIELD IN CDB
    EXPECT_FALSE(is_SAT_Invalid_Operation_Code(device.get()));
    // Wipes the fixed-format bytes before the format changes, so that the next result rests on the
    // descriptor fields alone.
    memset(sense, 0, SENSE_DATA_SIZE);
    // Descriptor format keeps the key in byte 1, the code in byte 2 and the qualifier in byte 3.
    sense[0] = 0x72;
    sense[1] = 0x05;
    sense[2] = 0x20;
    EXPECT_TRUE(is_SAT_Invalid_Operation_Code(device.get()));
    // A qualifier other than 0 makes it a different error, even with the same key and code.
    sense[3] = 0x01;
    EXPECT_FALSE(is_SAT_Invalid_Operation_Code(device.get()));
    EXPECT_FALSE(is_SAT_Invalid_Operation_Code(nullptr));
}

// ---- Identification through the simulated SATA drive ----

class AtaIdentifySim : public ::testing::Test
{
  protected:
    // gtest calls this even after a failed ASSERT has ended the test body, so the handle is closed
    // in that case too.
    void TearDown() override { close_Drive(); }

    // A SATA drive on an AHCI port answering exactly `identify`, opened without identification.
    void open_Drive(const AcsIdentify& identify, SimAtaDriveConfig config = sim_Ata_Drive_Config(),
                    const SimSatConfig& sat = SimSatConfig())
    {
        // Lets a test or a loop open one drive after another without closing each itself.
        close_Drive();
        // config is a copy, so the caller's settings stay as they were. Any identify words set
        // there are replaced as a whole.
        config.identifyWords = identify.sim_Words();
        // The machine has to exist, with the disk added, before get_Device looks for /dev/sg0.
        sim = std::make_unique<ScopedSimMachine>();
        SimSataDrive drive = sim->machine().add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, sat);
        // Points into the machine that sim owns and is valid until close_Drive() destroys it.
        ata = &drive.ata;
        satLayer = &drive.sat;
        // A new zeroed record for each drive, so no flag or value from an earlier case can make a
        // later one pass.
        device.reset(new tDevice());
        ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
        // Only the handle is opened, which leaves the identification to the test's own call of
        // fill_In_ATA_Drive_Info.
        device->deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", device.get()));
        // Back to a plain scan. A test that wants other flags, another interface type or a hack
        // has to set it after open_Drive(), as the record is rebuilt here.
        device->deviceScanFlags = 0;
        // Both logs are emptied, so the exact command lists compared in the tests do not include
        // what the opening sent.
        sim->machine().log().clear();
        ata->clear_Commands();
    }

    // Does nothing to the device when no machine is running, so TearDown() may call it for a test
    // that opened no drive.
    void close_Drive()
    {
        if (sim)
        {
            // Comes before sim.reset(), because the handle belongs to the simulated machine and
            // must be closed while that still exists.
            close_Device(device.get());
            sim.reset();
        }
        ata = nullptr;
        satLayer = nullptr;
    }

    // The ATA commands that reached the drive, by opcode.
    std::vector<uint8_t> ata_Opcodes() const
    {
        // Read together with cdb_Opcodes(): a CDB that the SAT layer refuses shows up there but
        // not here. Needs an open drive, since ata is null otherwise.
        std::vector<uint8_t> opcodes;
        for (const SimAtaExecuted& command : ata->commands())
            opcodes.push_back(command.taskFile.command);
        return opcodes;
    }
    // The CDB operation codes the library sent.
    std::vector<uint8_t> cdb_Opcodes()
    {
        std::vector<uint8_t> opcodes;
        for (const SimCommandRecord& record : sim->machine().log().sg_Io())
            opcodes.push_back(record.opcode());
        return opcodes;
    }
    // (log address, page) of every READ LOG (DMA) EXT the drive received.
    std::vector<std::pair<uint8_t, uint16_t>> log_Reads() const
    {
        std::vector<std::pair<uint8_t, uint16_t>> reads;
        for (const SimAtaExecuted& command : ata->commands())
        {
            // 0x2F is READ LOG EXT and 0x47 its DMA form. Both are accepted, so the tests do not
            // depend on which one the library picks.
            if (command.taskFile.command == 0x2F || command.taskFile.command == 0x47)
            {
                const SimAtaTaskFile& tf = command.taskFile;
                // The log address is the low LBA byte. The page number is split over the middle
                // byte and its extended half, so page 0x0102 would arrive as 0x02 and 0x01.
                reads.emplace_back(tf.lba_Low(), static_cast<uint16_t>(tf.lba_Mid() | tf.lba_Mid_Ext() << 8));
            }
        }
        return reads;
    }
    // Streamed into assertions, where gtest evaluates it just for a failure; passing checks do not
    // build the text.
    std::string trace() { return sim->machine().log().text(); }

    // Owns the machine and with it the objects that ata and satLayer point to.
    std::unique_ptr<ScopedSimMachine> sim;
    SimAtaDevice* ata = nullptr;
    SimSatLayer* satLayer = nullptr;
    std::unique_ptr<tDevice> device;
};

TEST_F(AtaIdentifySim, ModernSataDiskFillsTheRecord)
{
    const AcsIdentify identify = sata_Hdd_Identify();
    open_Drive(identify);
    // Checks the test's own set-up first. If the drive answered other data, the failures further
    // down would blame the library.
    ASSERT_EQ(identify.bytes(), ata->identify_Data()) << "the drive answers the data built here";

    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    const tDriveInfo& info = device->driveInfo;
    EXPECT_EQ(0, memcmp(identify.bytes().data(), info.identifyData.ataIdentify, 512));
    EXPECT_EQ(IDE_INTERFACE, info.interfaceType);
    EXPECT_EQ(ATA_DRIVE, info.driveType);
    EXPECT_EQ(MEDIA_HDD, info.mediaType);
    EXPECT_STREQ("DREVSIM HDD4000", info.modelNumber);
    EXPECT_STREQ("ZL2ABCDE", info.serialNumber);
    EXPECT_STREQ("SN03", info.firmwareRevision);
    // Words 108 to 111 joined with the first one on top: 5000h, C500h, 1234h, 5678h.
    EXPECT_EQ(SATA_WWN, info.wwn);
    EXPECT_EQ(SATA_SECTORS - 1, info.maxLba);
    EXPECT_EQ(512u, info.logicalBlockSize);
    EXPECT_EQ(4096u, info.physicalBlockSize);
    // Word 209 is 0x4000: the valid pattern with an offset of 0.
    EXPECT_EQ(0u, info.blockAlignment);
    EXPECT_EQ(1u, info.lunCount);
    EXPECT_EQ(7u, info.scsiVersion);
    EXPECT_FALSE(info.bridgeChildInfo.valid);

    const tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
    // Taken from word 88, which counts because bit 2 of word 53 declares it valid.
    EXPECT_EQ(ATA_DMA_MODE_UDMA, caps.dmaMode);
    EXPECT_TRUE(caps.dmaSupported);
    EXPECT_TRUE(caps.lba48Supported);
    EXPECT_TRUE(caps.gplSupported);
    EXPECT_TRUE(caps.ncqSupported);
    EXPECT_TRUE(caps.readLogDmaEquivalent);
    EXPECT_TRUE(caps.logDmaSupported);
    EXPECT_TRUE(caps.writeUncorrectableSupported);
    EXPECT_TRUE(caps.multipleModeSupported);
    // The low byte of word 59, 0x0110; bit 8 above it says that the setting is valid.
    EXPECT_EQ(0x10, caps.multipleSectorCount);
    EXPECT_FALSE(caps.parallelAta);
    EXPECT_TRUE(caps.noLegacyDeviceHeadBits);
    EXPECT_FALSE(caps.chsOnly);
    EXPECT_FALSE(caps.isDevice1);
    // Word 120 is 0x401C here. The case with 0x405C below adds the one bit that turns this flag
    // on.
    EXPECT_FALSE(caps.senseDataReportingEnabled);
    EXPECT_FALSE(caps.dmaQueuedSupported);
    EXPECT_FALSE(info.passthroughHacks.ataHacks.noDma);
    EXPECT_EQ(ZONED_TYPE_NOT_ZONED, info.zonedType);
}

// One change to the SATA disk's identify data and what the record must show for it.
struct IdentifyCase
{
    // The change is applied to a fresh copy of the disk's data before the drive is opened, and the
    // check sees the record after a successful identification.
    const char* label;
    std::function<void(AcsIdentify&)> change;
    std::function<void(const tDriveInfo&)> check;
};

TEST_F(AtaIdentifySim, IdentifyWordsDecideTheRecord)
{
    // The capacity rows clear word 69, because its bit 3 would otherwise let words 230 to 233
    // decide. In the first row words 60 and 61 give 0x0FFFFFFE sectors, one below the limit, so
    // the last address is 0x0FFFFFFD although words 100 to 103 still hold a far larger count. At
    // 0x0FFFFFFF, as in the unchanged disk, the larger fields take over. For the WWN row, 0x4163
    // loses bit 8 in both feature words while words 108 to 111 stay filled.
    const std::vector<IdentifyCase> cases = {
        {"28-bit capacity just below the 48-bit threshold",
         [](AcsIdentify& id) { id.word(60, 0xFFFE).word(61, 0x0FFF).word(69, 0); },
         [](const tDriveInfo& info) { EXPECT_EQ(0x0FFFFFFDu, info.maxLba); }},
        {"28-bit capacity of a drive without 48-bit words",
         [](AcsIdentify& id) {
             // 0x7500 and 0xB500 each lose bit 10, the 48-bit feature, in the supported and the
             // enabled word.
             id.word(60, 0x1234).word(61, 0x0056).word(69, 0).word(83, 0x7100).word(86, 0xB100).clear(100, 103);
         },
         [](const tDriveInfo& info) {
             // Word 61 is the upper half: 0x00561234 sectors, so the last address is 0x561233.
             EXPECT_EQ(0x561233u, info.maxLba);
             EXPECT_FALSE(info.ataCapabilityFlags.lba48Supported);
         }},
        {"48-bit capacity from words 100-103", [](AcsIdentify& id) { id.word(69, 0).clear(230, 233); },
         [](const tDriveInfo& info) { EXPECT_EQ(0x1D1C0BEAFu, info.maxLba); }},
        {"extended number of sectors (words 230-233) wins", [](AcsIdentify& id) { id.qword(230, 0x2000000000ULL); },
         [](const tDriveInfo& info) { EXPECT_EQ(0x1FFFFFFFFFu, info.maxLba); }},
        {"CHS only: default geometry",
         [](AcsIdentify& id) {
             // Word 49 at 0 takes away LBA, and word 53 at 0 says that the current geometry is not
             // valid. The other capacity fields are emptied as well, which leaves words 1, 3 and 6
             // as the one source.
             id.word(1, 1024).word(3, 16).word(6, 63).word(49, 0x0000).word(53, 0).clear(54, 61).word(69, 0);
             id.word(83, 0x4000).word(86, 0x0000).clear(100, 103).clear(230, 233);
         },
         [](const tDriveInfo& info) {
             EXPECT_TRUE(info.ataCapabilityFlags.chsOnly);
             EXPECT_EQ(1032191u, info.maxLba) << "1024 x 16 x 63 sectors, the last one addressable";
         }},
        {"CHS only: the current geometry replaces the default",
         [](AcsIdentify& id) {
             // Bit 0 of word 53 makes words 54 to 56 valid. The default geometry still stands in
             // words 1, 3 and 6 and would give 16514063, so the result tells which of the two was
             // used.
             id.word(49, 0x0000).word(53, 0x0001).word(54, 1000).word(55, 8).word(56, 32).clear(57, 61);
             id.word(69, 0).word(83, 0x4000).word(86, 0x0000).clear(100, 103).clear(230, 233);
         },
         [](const tDriveInfo& info) {
             EXPECT_TRUE(info.ataCapabilityFlags.chsOnly);
             // 1000 x 8 x 32 is 256000 sectors, counted from 0.
             EXPECT_EQ(255999u, info.maxLba);
         }},
        {"4096-byte physical sectors with alignment offset 1",
         [](AcsIdentify& id) { id.word(106, 0x6003).clear(117, 118).word(209, 0x4001); },
         [](const tDriveInfo& info) {
             EXPECT_EQ(512u, info.logicalBlockSize);
             EXPECT_EQ(4096u, info.physicalBlockSize);
             // From the low bits of word 209, 0x4001, whose top bits are the valid pattern 01.
             EXPECT_EQ(1u, info.blockAlignment);
         }},
        {"4096-byte logical sectors", [](AcsIdentify& id) { id.word(106, 0x5000).word(117, 0x0800).word(118, 0); },
         [](const tDriveInfo& info) {
             // Words 117 and 118 count 16-bit words, so 0x0800 = 2048 words are 4096 bytes. Bit 13
             // of word 106 is clear, so the physical size equals the logical one.
             EXPECT_EQ(4096u, info.logicalBlockSize);
             EXPECT_EQ(4096u, info.physicalBlockSize);
         }},
        {"logical size flagged but zero words: stays 512",
         [](AcsIdentify& id) { id.word(106, 0x7001).clear(117, 118); },
         [](const tDriveInfo& info) {
             // A zero size must not get through, as later code divides by the block size. The
             // default 512 is used, and the exponent 1 then doubles it to a physical size of 1024.
             EXPECT_EQ(512u, info.logicalBlockSize);
             EXPECT_EQ(1024u, info.physicalBlockSize);
         }},
        {"word 106 not valid: 512 and 512", [](AcsIdentify& id) { id.word(106, 0xFFFF).word(209, 0x8001); },
         [](const tDriveInfo& info) {
             // Bits 15:14 of 0xFFFF are 11, not the valid 01, so none of its size bits count. In
             // word 209 they are 10, and the offset 1 is ignored for the same reason.
             EXPECT_EQ(512u, info.logicalBlockSize);
             EXPECT_EQ(512u, info.physicalBlockSize);
             EXPECT_EQ(0u, info.blockAlignment);
         }},
        {"no WWN without the feature bit", [](AcsIdentify& id) { id.word(84, 0x4063).word(87, 0x4063); },
         [](const tDriveInfo& info) { EXPECT_EQ(0u, info.wwn); }},
        {"parallel ATA: word 76 FFFFh and no serial transport",
         [](AcsIdentify& id) { id.word(76, 0xFFFF).word(222, 0x0000); },
         [](const tDriveInfo& info) {
             // 0xFFFF fails the SATA word test and word 222 names no serial transport, so nothing
             // is left that marks a SATA drive. NCQ goes too, because it is reported in word 76.
             EXPECT_TRUE(info.ataCapabilityFlags.parallelAta);
             EXPECT_FALSE(info.ataCapabilityFlags.noLegacyDeviceHeadBits);
             EXPECT_FALSE(info.ataCapabilityFlags.ncqSupported);
         }},
        {"serial transport word alone makes it SATA", [](AcsIdentify& id) { id.word(76, 0x0000).word(222, 0xE000); },
         [](const tDriveInfo& info) {
             // Word 76 is zero and says nothing here, so the result rests on word 222.
             EXPECT_FALSE(info.ataCapabilityFlags.parallelAta);
             EXPECT_TRUE(info.ataCapabilityFlags.noLegacyDeviceHeadBits);
         }},
        {"multiword DMA only", [](AcsIdentify& id) { id.word(63, 0x0407).word(88, 0x0000); },
         [](const tDriveInfo& info) { EXPECT_EQ(ATA_DMA_MODE_MWDMA, info.ataCapabilityFlags.dmaMode); }},
        {"UDMA modes without word 53 bit 2 do not count", [](AcsIdentify& id) { id.word(53, 0x0003).word(63, 0x0007); },
         [](const tDriveInfo& info) { EXPECT_EQ(ATA_DMA_MODE_NO_DMA, info.ataCapabilityFlags.dmaMode); }},
        {"single-word DMA selected: no DMA",
         [](AcsIdentify& id) { id.word(62, 0x0107).word(63, 0x0000).word(88, 0x0000); },
         [](const tDriveInfo& info) {
             // Word 49 still claims DMA, yet with no multiword or UDMA mode the drive is treated
             // as having none.
             EXPECT_EQ(ATA_DMA_MODE_NO_DMA, info.ataCapabilityFlags.dmaMode);
             EXPECT_FALSE(info.ataCapabilityFlags.dmaSupported);
             // The next row has no usable mode either, but is parallel and does get the hack; the
             // transport makes the difference.
             EXPECT_FALSE(info.passthroughHacks.ataHacks.noDma) << "a SATA drive";
         }},
        {"parallel drive claiming DMA without a mode gets the no-DMA hack",
         [](AcsIdentify& id) { id.word(76, 0).word(222, 0).word(63, 0).word(88, 0).word(69, 0x1F08); },
         [](const tDriveInfo& info) {
             const tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
             // The hack has to override the rest of the data: word 69 is 0x1F08 with its DMA bits
             // set, and words 119 and 120 still offer DMA logs, but every flag below must end up
             // false.
             EXPECT_TRUE(info.passthroughHacks.ataHacks.noDma);
             EXPECT_FALSE(caps.dmaSupported);
             EXPECT_FALSE(caps.logDmaSupported);
             EXPECT_FALSE(caps.dcoDmaSupported);
             EXPECT_FALSE(caps.readBufferDmaSupported);
             EXPECT_FALSE(caps.downloadMicrocodeDmaSupported);
             EXPECT_FALSE(caps.readLogDmaEquivalent);
         }},
        {"word 69 DMA capabilities and zoned field", [](AcsIdentify& id) { id.word(69, 0x1F09); },
         [](const tDriveInfo& info) {
             // 0x1F00 sets the five DMA capability bits checked here, and the lowest two bits, 01,
             // mean host aware. Bit 3 is left as in the unchanged disk.
             const tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
             EXPECT_TRUE(caps.dcoDmaSupported);
             EXPECT_TRUE(caps.readBufferDmaSupported);
             EXPECT_TRUE(caps.writeBufferDmaSupported);
             EXPECT_TRUE(caps.setMaxDmaSupported);
             EXPECT_TRUE(caps.downloadMicrocodeDmaSupported);
             EXPECT_EQ(ZONED_TYPE_HOST_AWARE, info.zonedType);
         }},
        {"device 1 from the hardware reset word", [](AcsIdentify& id) { id.word(93, 0x4100); },
         [](const tDriveInfo& info) { EXPECT_TRUE(info.ataCapabilityFlags.isDevice1); }},
        {"solid state by rotation rate 1", [](AcsIdentify& id) { id.word(217, 0x0001); },
         [](const tDriveInfo& info) { EXPECT_EQ(MEDIA_SSD, info.mediaType); }},
        {"packet device by word 0", [](AcsIdentify& id) { id.word(0, 0x85C0); },
         [](const tDriveInfo& info) {
             // Bits 15:14 of 0x85C0 are 10, a packet device. Word 217 still says 7200 rpm, so the
             // device type wins over the rotation rate.
             EXPECT_EQ(ATAPI_DRIVE, info.driveType);
             EXPECT_EQ(MEDIA_OPTICAL, info.mediaType);
         }},
        {"sense data reporting enabled and queued DMA", [](AcsIdentify& id) { id.word(120, 0x405C).word(83, 0x7502); },
         [](const tDriveInfo& info) {
             // 0x405C is the usual 0x401C plus bit 6, and 0x7502 the usual 0x7500 plus bit 1.
             EXPECT_TRUE(info.ataCapabilityFlags.senseDataReportingEnabled);
             EXPECT_TRUE(info.ataCapabilityFlags.dmaQueuedSupported);
         }},
        {"words 119-120 ignored without word 86 bit 15", [](AcsIdentify& id) { id.word(86, 0x3500).word(120, 0x405C); },
         [](const tDriveInfo& info) {
             // 0x3500 is 0xB500 without bit 15. Word 120 has the sense reporting bit set on
             // purpose, so a flag read despite the missing bit would show.
             EXPECT_FALSE(info.ataCapabilityFlags.logDmaSupported);
             EXPECT_FALSE(info.ataCapabilityFlags.writeUncorrectableSupported);
             EXPECT_FALSE(info.ataCapabilityFlags.senseDataReportingEnabled);
         }},
        {"multiple mode needs word 47 and a valid word 59", [](AcsIdentify& id) { id.word(59, 0x0000); },
         [](const tDriveInfo& info) { EXPECT_FALSE(info.ataCapabilityFlags.multipleModeSupported); }},
        {"GPL from word 87 alone", [](AcsIdentify& id) { id.word(84, 0x4000); },
         [](const tDriveInfo& info) { EXPECT_TRUE(info.ataCapabilityFlags.gplSupported); }},
    };
    for (const IdentifyCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        // Built anew for each row, so changes do not add up.
        AcsIdentify identify = sata_Hdd_Identify();
        row.change(identify);
        open_Drive(identify);
        // Ends the whole test on failure, because the checks would otherwise read a record that
        // was not filled.
        ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
        row.check(device->driveInfo);
    }
}

TEST_F(AtaIdentifySim, BridgedDriveValuesGoToTheBridgeChild)
{
    open_Drive(sata_Hdd_Identify());
    tDriveInfo& info = device->driveInfo;
    // Set after the opening, so the drive is reached as before but handled as one behind a USB
    // bridge.
    info.interfaceType = USB_INTERFACE;
    snprintf(info.modelNumber, sizeof(info.modelNumber), "USB BRIDGE");
    snprintf(info.t10VendorId, sizeof(info.t10VendorId), "BRIDGE");
    // The values set here differ from the drive's own, so any overwriting by the identification
    // would show; 4096 stands against the drive's 512.
    info.maxLba = 99;
    info.wwn = 7;
    info.logicalBlockSize = 4096;
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_STREQ("USB BRIDGE", info.modelNumber);
    EXPECT_STREQ("BRIDGE", info.t10VendorId);
    EXPECT_EQ(99u, info.maxLba);
    EXPECT_EQ(4096u, info.logicalBlockSize);
    EXPECT_EQ(7u, info.wwn);
    const tBridgeChildInfo& child = info.bridgeChildInfo;
    // Marks the child's fields as filled; for a directly attached drive the flag stays false.
    EXPECT_TRUE(child.valid);
    EXPECT_STREQ("DREVSIM HDD4000", child.modelNumber);
    EXPECT_STREQ("ZL2ABCDE", child.serialNumber);
    EXPECT_STREQ("SN03", child.firmwareRevision);
    EXPECT_EQ(SATA_WWN, child.wwn);
    EXPECT_EQ(SATA_SECTORS - 1, child.maxLba);
    EXPECT_EQ(512u, child.logicalBlockSize);
    EXPECT_EQ(4096u, child.physicalBlockSize);

    // On a SCSI interface the child's identity becomes the drive's own as well.
    open_Drive(sata_Hdd_Identify());
    // Here the texts and the WWN are copied up from the child while the capacity is kept, unlike
    // the USB half above, where none of them change.
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    snprintf(device->driveInfo.modelNumber, sizeof(device->driveInfo.modelNumber), "SAS SIDE");
    device->driveInfo.maxLba = 1234;
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_STREQ("DREVSIM HDD4000", device->driveInfo.modelNumber);
    EXPECT_STREQ("ZL2ABCDE", device->driveInfo.serialNumber);
    EXPECT_EQ(SATA_WWN, device->driveInfo.wwn);
    EXPECT_EQ(1234u, device->driveInfo.maxLba) << "sizes stay the SCSI side's";
}

TEST_F(AtaIdentifySim, MakerSsdBehindABridgeNeedsTheFirmwareMarker)
{
    // Both rows have the same model text and the same 7200 rpm in word 217. The firmware text is
    // the one difference, so it alone must turn the medium into solid state.
    const struct
    {
        const char* firmware;
        eMediaKind media;
    } rows[] = {{"VSF1A002", MEDIA_SSD}, {"SN03", MEDIA_HDD}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.firmware);
        AcsIdentify identify = sata_Hdd_Identify();
        identify.text(27, 20, "Vornake SSD 1TB").text(23, 4, row.firmware);
        open_Drive(identify);
        device->driveInfo.interfaceType = USB_INTERFACE;
        ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
        EXPECT_EQ(row.media, device->driveInfo.mediaType);
    }
}

TEST_F(AtaIdentifySim, TranslatorWithoutTheTwelveByteCdbIsRetriedWithSixteen)
{
    SimSatConfig sat;
    // The SAT layer now refuses the 12-byte pass-through CDB itself, before anything reaches the
    // drive.
    sat.cdb12 = false;
    open_Drive(sata_Hdd_Identify(), sim_Ata_Drive_Config(), sat);
    // TEST UNIT READY is part of the expected sequence, and it is not sent on an IDE interface.
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    device->driveInfo.ataCapabilityFlags.gplSupported = false;
    device->deviceScanFlags = DEVICE_SCAN_DEPTH_REDUCED; // no logs: only the identification
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    // The failure is remembered as a hack in the record.
    EXPECT_TRUE(device->driveInfo.passthroughHacks.ataHacks.noA1);
    // IDENTIFY DEVICE refused as an unknown CDB (so no IDENTIFY PACKET), TEST UNIT READY, then
    // IDENTIFY DEVICE again in the 16-byte CDB.
    EXPECT_EQ((std::vector<uint8_t>{0xA1, 0x00, 0x85}), cdb_Opcodes()) << trace();
    // One IDENTIFY DEVICE, although two were sent: the first stopped in the SAT layer.
    EXPECT_EQ((std::vector<uint8_t>{0xEC}), ata_Opcodes());
    EXPECT_STREQ("DREVSIM HDD4000", device->driveInfo.modelNumber);
}

TEST_F(AtaIdentifySim, AllZeroIdentifyDataFailsAfterEveryForm)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Without this the drive would add the signature 0xA5 in word 255, and the data would no
    // longer be all zero.
    config.identifyChecksum = SimAtaDriveConfig::Checksum::absent;
    open_Drive(AcsIdentify(), config);
    device->deviceScanFlags = DEVICE_SCAN_FORCE_ATA_UDMA;
    EXPECT_EQ(FAILURE, fill_In_ATA_Drive_Info(device.get()));
    EXPECT_TRUE(device->driveInfo.passthroughHacks.ataHacks.noA1);
    // IDENTIFY DEVICE and IDENTIFY PACKET DEVICE in the 12-byte and then the 16-byte CDB; no TEST
    // UNIT READY on an IDE interface.
    EXPECT_EQ((std::vector<uint8_t>{0xEC, 0xA1, 0xEC, 0xA1}), ata_Opcodes()) << trace();
    // The value 0xA1 has two meanings in these lists: as a CDB it is the 12-byte pass-through, as
    // an ATA opcode IDENTIFY PACKET DEVICE. The drive answers all four attempts, and each is
    // rejected for its empty data.
    EXPECT_EQ((std::vector<uint8_t>{0xA1, 0xA1, 0x85, 0x85}), cdb_Opcodes()) << trace();
    EXPECT_EQ(ATA_DMA_MODE_UDMA, device->driveInfo.ataCapabilityFlags.dmaMode) << "scan flags apply anyway";
}

TEST_F(AtaIdentifySim, PacketDevicesStartWithTheSixteenByteCdb)
{
    open_Drive(sata_Hdd_Identify());
    // Set before the identification, as the known type is what makes it start with the 16-byte
    // CDB. The drive's data describe a disk, so the first attempt succeeds.
    device->driveInfo.driveType = ATAPI_DRIVE;
    // The reduced depth keeps log reads out of the list, which can then be a single CDB.
    device->deviceScanFlags = DEVICE_SCAN_DEPTH_MINIMAL;
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_TRUE(device->driveInfo.passthroughHacks.ataHacks.noA1);
    EXPECT_EQ((std::vector<uint8_t>{0x85}), cdb_Opcodes()) << trace();

    // Hacks chosen by the adapter's IDs are left as they are.
    open_Drive(sata_Hdd_Identify());
    device->driveInfo.driveType = ATAPI_DRIVE;
    // With this flag the packet type no longer sets noA1, although the rest of the set-up is the
    // same.
    device->driveInfo.passthroughHacks.hacksSetByAdapterIds = true;
    device->deviceScanFlags = DEVICE_SCAN_DEPTH_MINIMAL;
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_FALSE(device->driveInfo.passthroughHacks.ataHacks.noA1);
}

TEST_F(AtaIdentifySim, StringsOnlyIdentifyLooksLikeAUsbNvmeBridge)
{
    AcsIdentify identify;
    // Everything but the three texts is zero: no capacity, no features, no transport. The data is
    // not empty, though, so the identification succeeds, unlike with all-zero data.
    identify.text(10, 10, "0000000000001").text(23, 4, "1.00").text(27, 20, "USB NVME BRIDGE");
    for (bool possibleUsbNvme : {false, true})
    {
        SCOPED_TRACE(possibleUsbNvme);
        open_Drive(identify);
        // Decides what the same data means. If the bridge was already suspected, the drive
        // silently becomes a SCSI drive; if not, it stays an ATA drive and the warning is printed.
        device->driveInfo.passthroughHacks.ataHacks.possibleUsbNvme = possibleUsbNvme;
        device->verbosity = VERBOSITY_DEFAULT;
        eReturnValues result = UNKNOWN;
        const std::string out = stdout_Of([&] { result = fill_In_ATA_Drive_Info(device.get()); });
        EXPECT_EQ(SUCCESS, result);
        EXPECT_EQ(0u, device->driveInfo.maxLba);
        if (possibleUsbNvme)
        {
            EXPECT_EQ(SCSI_DRIVE, device->driveInfo.driveType);
            EXPECT_EQ("", out);
        }
        else
        {
            EXPECT_EQ(ATA_DRIVE, device->driveInfo.driveType);
            EXPECT_EQ("WARNING: possible RTL 9210 detected and missed with all other checks.\n"
                      "         this may cause adverse behavior and require --forceSCSI\n",
                      out);
        }
    }
}

TEST_F(AtaIdentifySim, ScanFlagsAndHacksChooseTheDmaMode)
{
    // The scan flags replace the mode, and the UDMA one leaves dmaSupported alone: on a drive
    // without DMA the mode becomes UDMA while the flag stays false. With PIO and UDMA together,
    // PIO has already cleared dmaSupported before UDMA sets the mode, hence UDMA with false. The
    // hack is weaker: it chooses DMA on a drive that has it but cannot override the no-DMA finding
    // of a parallel drive.
    const struct
    {
        const char* label;
        uint64_t scanFlags;
        bool forceDma, noDmaWords;
        uint32_t dmaMode;
        bool dmaSupported;
    } rows[] = {
        {"identify data alone", 0, false, false, ATA_DMA_MODE_UDMA, true},
        {"force PIO", DEVICE_SCAN_FORCE_ATA_PIO, false, false, ATA_DMA_MODE_NO_DMA, false},
        {"force DMA", DEVICE_SCAN_FORCE_ATA_DMA, false, false, ATA_DMA_MODE_DMA, true},
        {"force UDMA on a drive without DMA", DEVICE_SCAN_FORCE_ATA_UDMA, false, true, ATA_DMA_MODE_UDMA, false},
        {"force PIO and UDMA: UDMA is checked last", DEVICE_SCAN_FORCE_ATA_PIO | DEVICE_SCAN_FORCE_ATA_UDMA, false,
         false, ATA_DMA_MODE_UDMA, false},
        {"FDMA hack", 0, true, false, ATA_DMA_MODE_DMA, true},
        {"FDMA hack on a no-DMA parallel drive", 0, true, true, ATA_DMA_MODE_NO_DMA, false},
        {"reduced scan ignores the overrides", DEVICE_SCAN_DEPTH_REDUCED | DEVICE_SCAN_FORCE_ATA_PIO, false, false,
         ATA_DMA_MODE_UDMA, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        AcsIdentify identify = sata_Hdd_Identify();
        if (row.noDmaWords)
            identify.word(76, 0).word(222, 0).word(63, 0).word(88, 0); // parallel, DMA bit without modes
        open_Drive(identify);
        // Set after open_Drive(), which resets the scan flags to 0 and creates a new record
        // without hacks.
        device->deviceScanFlags = row.scanFlags;
        device->driveInfo.passthroughHacks.ataHacks.forceDmaProtocol = row.forceDma;
        ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
        EXPECT_EQ(row.dmaMode, device->driveInfo.ataCapabilityFlags.dmaMode);
        EXPECT_EQ(row.dmaSupported, device->driveInfo.ataCapabilityFlags.dmaSupported);
    }
}

// ---- Logs ----

std::vector<uint8_t> log_Page(uint64_t header)
{
    // A 512-byte page that starts with the header, lowest byte first. The revision is in byte 0
    // and the page number in byte 2, so 0x0000000000010001 is revision 1 of page 1.
    std::vector<uint8_t> page(512, 0);
    for (size_t i = 0; i < 8; ++i)
        page[i] = static_cast<uint8_t>(header >> (8 * i));
    return page;
}

// Overwrites eight bytes in place, lowest first. The offset must leave room for them, as the
// indexing does no range check.
void put_Qword(std::vector<uint8_t>& page, size_t offset, uint64_t value)
{
    for (size_t i = 0; i < 8; ++i)
        page[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Page 0 of logs 04h and 30h: revision 1, byte 8 the count, then the page numbers.
std::vector<uint8_t> page_List(const std::vector<uint8_t>& pages)
{
    std::vector<uint8_t> page = log_Page(0x0001);
    // The count is one byte, so a list may hold at most 255 pages, which also keeps it inside the
    // 512 bytes.
    page[8] = static_cast<uint8_t>(pages.size());
    for (size_t i = 0; i < pages.size(); ++i)
        page[9 + i] = pages[i];
    return page;
}

TEST_F(AtaIdentifySim, LogsFillTheLogFlags)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // These two addresses appear in the log directory as the current and the saved internal status
    // log; the flags come from there, with no read of the logs themselves.
    config.extraLogs = {0x24, 0x25};
    open_Drive(sata_Hdd_Identify(), config);
    ata->set_Log_Page(0x30, 0x00, page_List({0x00, 0x01, 0x02, 0x03}));
    // Bit 63 marks a quadword as valid, in this header and in the fields below. The number in the
    // middle, 3, must match the page requested.
    std::vector<uint8_t> capabilities = log_Page(0x8000000000030001ULL);
    put_Qword(capabilities, 8, 0x8009000000000000ULL);  // definitive ending pattern, ZERO EXT; no DSM XL
    put_Qword(capabilities, 16, 0x8000000400000000ULL); // deferred microcode activation
    // The lowest bits, 01, mean host managed. Word 69 of this drive reports no zones, so the type
    // checked below can have come from this page alone.
    put_Qword(capabilities, 112, 0x8000000000000001ULL);
    ata->set_Log_Page(0x30, 0x03, capabilities);
    // Pages 2 and 6 are left out. The flags for pages 3, 4, 5 and 7 follow from this list; the
    // pages themselves are not read.
    ata->set_Log_Page(0x04, 0x00, page_List({0x00, 0x01, 0x03, 0x04, 0x05, 0x07}));
    std::vector<uint8_t> general = log_Page(0x0000000000010001ULL);
    // The two top bits say supported and valid, which is what the timestamp flag needs besides a
    // value.
    put_Qword(general, 56, 0xC000000000001234ULL);
    ata->set_Log_Page(0x04, 0x01, general);

    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    const tAtaLogFlags& flags = device->driveInfo.ataLogFlags;
    EXPECT_TRUE(flags.currentInternalStatusLogSupported);
    EXPECT_TRUE(flags.savedInternalStatusLogSupported);
    EXPECT_TRUE(flags.hostLog90hSupported);
    EXPECT_TRUE(flags.identifyLogCopyReadable);
    EXPECT_TRUE(device->driveInfo.ataCapabilityFlags.definitiveEndingPatternSupported);
    EXPECT_TRUE(flags.zerosExtSupported);
    EXPECT_FALSE(flags.dsmXlSupported);
    EXPECT_TRUE(flags.deferredMicrocodeSupported);
    EXPECT_EQ(ZONED_TYPE_HOST_MANAGED, device->driveInfo.zonedType);
    EXPECT_TRUE(flags.deviceStatisticsGeneralPage);
    EXPECT_TRUE(flags.deviceStatisticsRotatingMediaPage);
    EXPECT_TRUE(flags.deviceStatisticsGeneralErrorsPage);
    EXPECT_TRUE(flags.deviceStatisticsTemperaturePage);
    EXPECT_TRUE(flags.deviceStatisticsSolidStatePage);
    EXPECT_TRUE(flags.timestampSupported);
    // The order is part of the check: the directory first, then each log's page list, then single
    // pages. Page 2 of log 30h is listed but not needed, so it must not be read.
    const std::vector<std::pair<uint8_t, uint16_t>> expected = {{0x00, 0}, {0x30, 0}, {0x30, 1},
                                                                {0x30, 3}, {0x04, 0}, {0x04, 1}};
    EXPECT_EQ(expected, log_Reads()) << trace();
    for (const SimAtaExecuted& command : ata->commands())
    {
        // Each read asks for a single page with a clear feature register.
        if (command.taskFile.command == 0x47 || command.taskFile.command == 0x2F)
        {
            EXPECT_EQ(512u, command.transferBytes) << command.text();
            EXPECT_EQ(1u, command.taskFile.count) << command.text();
            EXPECT_EQ(0u, command.taskFile.feature) << command.text();
        }
    }
}

TEST_F(AtaIdentifySim, LogPagesWithBadHeadersOrFailedReadsSetNothing)
{
    open_Drive(sata_Hdd_Identify());
    std::vector<uint8_t> list = page_List({0x00, 0x01, 0x03});
    // Byte 2 is the page number in the header and has to be 0 in a page list, so the list is
    // refused as a whole, though its entries are sound.
    list[2] = 0x30; // not a page-0 header
    ata->set_Log_Page(0x30, 0x00, list);
    // Stored as page 1, but the header says 2. The timestamp in it would otherwise count, as it
    // has the same value as in the test above.
    std::vector<uint8_t> general = log_Page(0x0000000000020001ULL); // names another page
    put_Qword(general, 56, 0xC000000000001234ULL);
    ata->set_Log_Page(0x04, 0x01, general);
    // Makes the page list of log 04h fail in either read form, while the directory and log 30h
    // still answer.
    ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                          return (tf.command == 0x47 || tf.command == 0x2F) && tf.lba_Low() == 0x04 &&
                                 tf.lba_Mid() == 0x00;
                      }).abort());
    // Logs are optional: bad or missing pages leave flags unset but do not fail the
    // identification.
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    const tAtaLogFlags& flags = device->driveInfo.ataLogFlags;
    EXPECT_FALSE(flags.identifyLogCopyReadable);
    EXPECT_FALSE(flags.zerosExtSupported);
    EXPECT_FALSE(flags.deviceStatisticsGeneralPage);
    EXPECT_FALSE(flags.timestampSupported);
    EXPECT_TRUE(flags.hostLog90hSupported) << "the directory itself was read";
}

TEST_F(AtaIdentifySim, NoLogsWithoutGeneralPurposeLogging)
{
    AcsIdentify identify = sata_Hdd_Identify();
    // Bit 5, general purpose logging, has to go from both words. As the GPL row above shows, word
    // 87 alone is enough to report it.
    identify.word(84, 0x4143).word(87, 0x4143);
    open_Drive(identify);
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_FALSE(device->driveInfo.ataCapabilityFlags.gplSupported);
    // One IDENTIFY DEVICE and nothing more, so not even the log directory was tried.
    EXPECT_EQ((std::vector<uint8_t>{0xEC}), ata_Opcodes()) << trace();
}

TEST_F(AtaIdentifySim, ReducedScanReadsNoLogs)
{
    open_Drive(sata_Hdd_Identify());
    // The drive itself supports logging here; the scan depth is the one reason to skip the reads.
    device->deviceScanFlags = DEVICE_SCAN_DEPTH_REDUCED;
    ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(device.get())) << trace();
    EXPECT_TRUE(log_Reads().empty()) << trace();
}

TEST(AtaIdentify, NullDevice)
{
    EXPECT_EQ(BAD_PARAMETER, fill_In_ATA_Drive_Info(nullptr));
    // Returns nothing that could be checked; the test is that a null device does not crash it.
    fill_ATA_Log_Flags(nullptr);
}
} // namespace
