// Damaged sense data: the fixed and descriptor decoders, the ATA Status Return descriptor and the
// register recovery of the SAT transport, on sense the simulated devices build and answer, cut
// short, padded, flipped and with the additional sense length at 0, at its maximum and past the
// end, each in a heap buffer of exactly its bytes; then ATA commands through SAT layers of every
// sense style whose answers may come back damaged. No read outside the sense held, no crash, no
// loop of commands, and every offset or count a decoder reports lies inside the sense held.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ata_cmds_power.h"
#include "ata_helper.h"
#include "captured_output.h"
#include "fuzz_sim_fixture.h"
#include "fuzz_support.h"
#include "sat/sat_helper.h"
#include "scsi_helper.h"

namespace
{
// Gathers sense data from a seed list and from simulated SATA drives behind SAT layers, damages
// it, and hands each case to the decoders in a buffer of its exact size. The seeds and the cases
// are built once and shared, so a case number means the same bytes in the tests that walk the
// shared list. The plain decoder tests need no device. The register recovery and the ATA command
// tests open a simulated one, copy it for each case and run the calls inside the simulated
// machine, where a damage object alters the answers. Expectations concern limits and agreement
// between decoders, seldom exact values.
constexpr uint32_t MAX_SENSE = SENSE_DATA_SIZE;
constexpr uint32_t DESCRIPTOR_HEADER = 8;
constexpr uint32_t ATA_STATUS_RETURN_BYTES = 14;
// The additional sense length is the single byte 7 and counts what follows the first 8 bytes, so a
// value of 14 claims 22 bytes in all.
const std::vector<FuzzLengthField> SENSE_LENGTH = {{7, 1, 8}};

// What the ATA commands below leave in the sense buffer on every SAT shape.
std::vector<std::vector<uint8_t>> answered_Sense(FuzzSimMachine& sim)
{
    std::vector<std::vector<uint8_t>> sense;
    tDevice device;
    sim.open_Handle("/dev/sg0", device);
    // Set by hand after the open, so that the ATA helpers below take the SAT path whatever type
    // the open left there.
    device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
    sim.run(
        [&sense](FuzzAnswer& answer) {
            // Commands answered without sense add no seed; an empty entry would only repeat the
            // empty case.
            if (!answer.sense.empty())
                sense.push_back(answer.sense);
        },
        [&device] {
            uint8_t mode = 0;
            ata_Check_Power_Mode(&device, &mode);
            ata_Flush_Cache(&device, true);
            ata_Set_Features(&device, 0xFF, 0, 0, 0, 0); // refused: the error registers
        });
    close_Device(&device);
    return sense;
}

const std::vector<std::vector<uint8_t>>& sense_Seeds()
{
    // Built on first use and kept, because it opens one simulated machine for each SATA shape;
    // callers may hold the returned reference.
    static const std::vector<std::vector<uint8_t>> seeds = [] {
        std::vector<std::vector<uint8_t>> all = fuzz_Sense_Seeds();
        for (const FuzzSataShape& shape : fuzz_Sata_Shapes())
        {
            // The machine lives for one pass of the loop only, so the answers are copied into the
            // list before it goes.
            FuzzSimMachine sim(
                [&shape](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes(), shape.drive, shape.sat); });
            for (const auto& sense : answered_Sense(sim))
                all.push_back(sense);
        }
        return all;
    }();
    return seeds;
}

const std::vector<std::vector<uint8_t>>& sense_Cases()
{
    // Kept for the whole run: the tests print the index of a failing case, and that index has to
    // name the same bytes in each of them.
    static const std::vector<std::vector<uint8_t>> cases = fuzz_Cases(sense_Seeds(), SENSE_LENGTH, 4000, 0x5E45E001);
    return cases;
}

// An offset a decoder reports: none (0) or inside the bytes held, past the header.
void expect_Held_Offset(uint32_t offset, uint32_t held, const char* what)
{
    // Since the header fills bytes 0 to 7, no descriptor can start at 0, which leaves 0 free to
    // mean none. With 20 bytes held, offsets 8 to 19 pass.
    if (offset != 0)
    {
        EXPECT_GE(offset, DESCRIPTOR_HEADER) << what;
        EXPECT_LT(offset, held) << what;
    }
}

TEST(SenseFuzz, SeedsComeFromTheSimulatedDevices)
{
    std::set<uint8_t> codes;
    // Bit 7 of byte 0 is the VALID flag of fixed sense, not part of the response code: 0xF0 and
    // 0x70 both count as 0x70. An empty seed counts as 0, so that its first byte is not read.
    for (const auto& seed : sense_Seeds())
        codes.insert(seed.empty() ? 0 : seed[0] & 0x7F);
    EXPECT_TRUE(codes.count(0x70) && codes.count(0x72)) << "fixed and descriptor sense";
    // Without this check a simulated device that stopped answering sense would quietly shrink the
    // corpus to the fixed seeds.
    EXPECT_GT(sense_Seeds().size(), fuzz_Sense_Seeds().size()) << "the SAT layers answered sense";
}

TEST(SenseFuzz, FieldsReportOnlyWhatTheSenseHolds)
{
    for (size_t i = 0; i < sense_Cases().size(); ++i)
    {
        const std::vector<uint8_t>& bytes = sense_Cases()[i];
        SCOPED_TRACE(fuzz_Case_Text(i, bytes));
        // The allocation ends with the last sense byte, so a read one byte too far leaves it and a
        // memory checker can see it.
        const ExactBuffer sense(bytes);
        // Padded cases may be longer than the largest sense size; an offset has to stay below that
        // maximum as well as below the bytes held.
        const uint32_t held = std::min(sense.size(), MAX_SENSE);
        senseFields fields;
        // Cleared first, so that a field the decoder does not write reads as 0, which the checks
        // below take as none, and not as stack contents.
        std::memset(&fields, 0, sizeof(fields));
        get_Sense_Data_Fields(sense.data(), sense.size(), &fields);
        // For empty sense the call only has to return; there is no byte that a field could be
        // compared with.
        if (sense.size() == 0)
            continue;
        // The sense key is a four-bit field, so a larger value would mean that neighbouring flag
        // bits were not masked off.
        EXPECT_LE(fields.senseKey, 0x0F);
        if (fields.additionalDataAvailable)
        {
            // Here a flag marks presence, not a nonzero offset, so only the upper bound is
            // checked.
            EXPECT_LT(fields.additionalDataOffset, held);
        }
        expect_Held_Offset(fields.osdObjectIdentificationDescriptorOffset, held, "OSD object");
        expect_Held_Offset(fields.osdResponseIntegrityCheckValueDescriptorOffset, held, "OSD integrity");
        expect_Held_Offset(fields.osdAttributeIdentificationDescriptorOffset, held, "OSD attribute");
        expect_Held_Offset(fields.userDataSegmentReferralDescriptorOffset, held, "user data segment referral");
        expect_Held_Offset(fields.deviceDesignationDescriptorOffset, held, "device designation");
        // Several descriptors of this kind can be present; a slot left at 0 passes as none.
        for (uint8_t offset : fields.anotherProgressIndicationDescriptorOffset)
            expect_Held_Offset(offset, held, "another progress indication");
        for (uint8_t offset : fields.forwardedSenseDataDescriptorOffset)
            expect_Held_Offset(offset, held, "forwarded sense");
        if (fields.ataStatusReturnDescriptor.valid)
        {
            // The earliest place for the descriptor is byte 8 and it takes 14 bytes, so with fewer
            // than 22 bytes held it cannot be whole.
            EXPECT_GE(held, DESCRIPTOR_HEADER + ATA_STATUS_RETURN_BYTES);
        }

        // The single-field getters agree with the whole decode. (Fixed sense whose additional
        // length is 0: the getter still reads bytes 12-13, the whole decode does not.)
        uint8_t key = 0xFF, asc = 0xFF, ascq = 0xFF, fru = 0xFF;
        // The outputs start at 0xFF, which no four-bit key can equal, so a getter that leaves the
        // key untouched fails the comparison below.
        get_Sense_Key_ASC_ASCQ_FRU(sense.data(), sense.size(), &key, &asc, &ascq, &fru);
        // Descriptor sense has its codes in bytes 2 and 3, inside the header, so its length byte
        // does not matter here. The size test comes first because a short case has no byte 7 to
        // read.
        const bool claimsAsc = !fields.fixedFormat || (sense.size() > 7 && bytes[7] != 0);
        if (fields.validStructure && fields.responseCode != 0 && claimsAsc)
        {
            EXPECT_EQ(fields.senseKey, key);
            EXPECT_EQ(fields.asc, asc);
            EXPECT_EQ(fields.ascq, ascq);
        }
        bool valid = false;
        uint64_t information = 0;
        get_Information_From_Sense_Data(sense.data(), sense.size(), &valid, &information);
        // Both sides start at false and 0, so a case too short for the field agrees when neither
        // decoder writes anything.
        if (fields.fixedFormat)
        {
            EXPECT_EQ(fields.valid, valid);
            EXPECT_EQ(fields.information, information);
        }
        bool ili = false, filemark = false, endOfMedia = false;
        // From here to the end of the loop nothing is compared: these getters are called for the
        // reads they make on damaged sense.
        get_Illegal_Length_Indicator_From_Sense_Data(sense.data(), sense.size(), &ili);
        get_Stream_Command_Bits_From_Sense_Data(sense.data(), sense.size(), &filemark, &endOfMedia, &ili);
        uint64_t commandSpecific = 0;
        get_Command_Specific_Information_From_Sense_Data(sense.data(), sense.size(), &commandSpecific);
        senseKeySpecificInfo sks;
        std::memset(&sks, 0, sizeof(sks));
        get_Sense_Key_Specific_Information(sense.data(), sense.size(), &sks);
    }
}

TEST(SenseFuzz, ReturnedLengthAndPrintingStayInsideTheSense)
{
    for (size_t i = 0; i < sense_Cases().size(); ++i)
    {
        const std::vector<uint8_t>& bytes = sense_Cases()[i];
        SCOPED_TRACE(fuzz_Case_Text(i, bytes));
        // The length getter reads the header only: its contract is 8 bytes.
        const ExactBuffer header(bytes, DESCRIPTOR_HEADER);
        // Byte 7 can claim up to 255 + 8 = 263 bytes; the result has to stay within the maximum
        // whatever is claimed.
        EXPECT_LE(get_Returned_Sense_Data_Length(header.data()), MAX_SENSE);
        const ExactBuffer sense(bytes);
        senseFields fields;
        std::memset(&fields, 0, sizeof(fields));
        get_Sense_Data_Fields(sense.data(), sense.size(), &fields);
        // Has to exist before the print call and lasts until the end of the pass, so each case
        // gets a fresh capture.
        const capturedOutput printed;
        print_Sense_Fields(&fields);
    }
}

TEST(SenseFuzz, AnyKeyAndCodesGiveAResult)
{
    FuzzBytes rng(0x5E45E002);
    // One device serves all the passes; only its verbosity is changed between them.
    tDevice device = tDevice();
    for (size_t i = 0; i < fuzz_Scaled(4000); ++i)
    {
        const uint8_t key = rng.byte();
        // Codes from 0x80 up are vendor specific, so about half of the draws stay below that to
        // meet defined codes more often. The qualifier is kept small in the same way on the next
        // line.
        const uint8_t asc = rng.chance(50) ? rng.byte() : static_cast<uint8_t>(rng.below(0x80));
        const uint8_t ascq = rng.chance(50) ? rng.byte() : static_cast<uint8_t>(rng.below(0x10));
        // The verbose setting lets the message path run on arbitrary codes too, not just the
        // mapping to a result.
        device.verbosity = rng.chance(50) ? VERBOSITY_COMMAND_VERBOSE : VERBOSITY_QUIET;
        const capturedOutput printed;
        const eReturnValues ret = check_Sense_Key_ASC_ASCQ_And_FRU(&device, key, asc, ascq, rng.byte());
        // Which result a code maps to is not checked, only that it is not negative. The casts to
        // int make the message show numbers, not characters.
        EXPECT_GE(static_cast<int>(ret), 0) << std::hex << int(key) << " " << int(asc) << " " << int(ascq);
    }
}

// Where the first ATA Status Return descriptor inside the claimed and held sense starts, or 0.
uint32_t held_Status_Return(const std::vector<uint8_t>& sense)
{
    // With fewer than 8 bytes there is no length byte to read.
    if (sense.size() < DESCRIPTOR_HEADER)
        return 0;
    // The smaller of held and claimed bytes decides. With 22 bytes held and byte 7 at 14 the limit
    // is 22 and a descriptor at 8 just fits; with byte 7 at 13 the limit is 21 and none does.
    const uint32_t limit = std::min<uint32_t>(static_cast<uint32_t>(sense.size()), sense[7] + DESCRIPTOR_HEADER);
    // The step is the descriptor's own length plus its type and length bytes, so a length of 0x0C
    // moves on by 14. Even a length of 0 moves on by 2, so the walk ends on damaged sense. The
    // loop condition also keeps the read at offset + 1 inside the limit.
    for (uint32_t offset = DESCRIPTOR_HEADER; offset + ATA_STATUS_RETURN_BYTES <= limit;
         offset += sense[offset + 1] + 2u)
    {
        // Type and length must both match; a descriptor of the right type with a damaged length is
        // stepped over like a foreign one.
        if (sense[offset] == SAT_ATA_STATUS_RETURN_DESCRIPTOR &&
            sense[offset + 1] == SAT_ATA_STATUS_RETURN_DESCRIPTOR_LENGTH)
            return offset;
    }
    return 0;
}

TEST(SenseFuzz, DescriptorRegistersComeFromAHeldDescriptor)
{
    for (size_t i = 0; i < sense_Cases().size(); ++i)
    {
        const std::vector<uint8_t>& bytes = sense_Cases()[i];
        SCOPED_TRACE(fuzz_Case_Text(i, bytes));
        const ExactBuffer sense(bytes);
        ataReturnedRegisters rtfr;
        std::memset(&rtfr, 0, sizeof(rtfr));
        // The answer is compared with a separate walk over the same bytes, so the test does not
        // rely on the decoder's own idea of where the descriptor is.
        const eReturnValues ret = get_RTFRs_From_Descriptor_Format_Sense_Data(sense.data(), sense.size(), &rtfr);
        if (ret != SUCCESS)
        {
            EXPECT_TRUE(ret == FAILURE || ret == BAD_PARAMETER) << ret;
            continue;
        }
        const uint32_t offset = held_Status_Return(bytes);
        // Has to stop the test: with offset 0 the lines below would compare header bytes with
        // registers.
        ASSERT_NE(0u, offset) << "registers without a whole descriptor";
        // Inside the 14-byte descriptor the status is the last byte, 13, and the error register is
        // byte 3.
        EXPECT_EQ(bytes[offset + 13], rtfr.status);
        EXPECT_EQ(bytes[offset + 3], rtfr.error);
        if ((bytes[offset + 2] & SAT_EXTEND_BIT) == 0)
        {
            // Without EXTEND the upper register halves carry nothing, so they must stay 0. The OR
            // checks the four at once.
            EXPECT_EQ(0, rtfr.countExt | rtfr.lbaLowExt | rtfr.lbaMidExt | rtfr.lbaHighExt);
        }
    }
}

// A SATA drive behind a SAT layer that keeps its registers in the results log and answers
// REQUEST SENSE with them, so that the fixed-format recovery reaches both (their answers
// damaged too).
class SatRegisterRecovery : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Guards the fixed index in shape(): if the list of shapes is reordered, the tests stop
        // here instead of running without the two fallbacks.
        ASSERT_TRUE(shape().sat.resultsLog && shape().sat.requestSenseRegisters);
        sim.open_Handle("/dev/sg0", opened);
        opened.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
    }
    void TearDown() override { close_Device(&opened); }

    // Static because the initializer of sim calls it from a lambda that captures nothing.
    static FuzzSataShape shape() { return fuzz_Sata_Shapes()[3]; }

    FuzzSimMachine sim{[](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes(), shape().drive, shape().sat); }};
    tDevice opened = tDevice();
};

// Fixed-format seeds that ask for the upper registers: EXTEND with COUNT/LBA UPPER NONZERO, a
// log index, with and without the descriptor appended at byte 18.
std::vector<std::vector<uint8_t>> fixed_Register_Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    for (const auto& seed : sense_Seeds())
        if (!seed.empty() && (seed[0] & 0x7F) == 0x70)
            seeds.push_back(seed);
    // Bytes 3 to 6 hold error, status, device and count, and bytes 9 to 11 the low LBA bytes. Byte
    // 8 is 0xE1: EXTEND, both UPPER NONZERO bits and log index 1. Byte 7 claims 10 + 8 = 18 bytes
    // although only 14 are held.
    std::vector<uint8_t> partial = {0x70, 0x00, 0x01, 0x04, 0x51, 0xE0, 0x01, 0x0A, 0xE1, 0x10, 0x20, 0x30, 0x00, 0x1D};
    seeds.push_back(partial);
    std::vector<uint8_t> appended = partial;
    // The 18 fixed bytes and the 14 of the descriptor make 32, less the 8 that the length does not
    // count: 24.
    appended[7] = 24;
    // Fills bytes 14 to 17 with zeros, so that the descriptor lands exactly at byte 18.
    appended.resize(18, 0);
    // Repeats the register values of the fixed part, with the upper count and LBA bytes at 0.
    const std::vector<uint8_t> descriptor = {0x09, 0x0C, 0x01, 0x04, 0x00, 0x01, 0x00,
                                             0x10, 0x00, 0x20, 0x00, 0x30, 0xE0, 0x51};
    appended.insert(appended.end(), descriptor.begin(), descriptor.end());
    seeds.push_back(appended);
    return seeds;
}

TEST_F(SatRegisterRecovery, FixedSenseWithItsFallbacks)
{
    const auto cases = fuzz_Cases(fixed_Register_Seeds(), SENSE_LENGTH, 1500, 0x5E45E003);
    const std::vector<std::vector<uint8_t>> senseSeeds = sense_Seeds();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
        tDevice device;
        // A fresh copy for each case keeps what one case changes in the device from reaching the
        // next. The copies share the handle of the original, which TearDown closes once.
        std::memcpy(&device, &opened, sizeof(tDevice));
        device.verbosity = fuzz_Case_Verbosity(i);
        ataCommandRecord record = {};
        // Even cases pose as a PIO read and odd ones as a command without data, so both kinds of
        // record meet the fallbacks.
        record.protocol = i % 2 == 0 ? ATA_PROTOCOL_PIO : ATA_PROTOCOL_NO_DATA;
        record.direction = i % 2 == 0 ? XFER_DATA_IN : XFER_NO_DATA;
        const ExactBuffer sense(cases[i]);
        eReturnValues ret = UNKNOWN;
        // Seeded from the case number, so a failing case gets its damage without running those
        // before it.
        FuzzAnswerDamage damage(0x5E450000u + static_cast<uint32_t>(i), 30, senseSeeds);
        EXPECT_TRUE(sim.run(std::ref(damage), [&] {
            ret = get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &record);
        }));
        // The size test comes first, as byte 13 is read. The mask 0x7E drops VALID and the lowest
        // bit, so current (0x70) and deferred (0x71) fixed sense are both accepted.
        const bool registersSense = sense.size() >= 14 && (cases[i][0] & 0x7E) == 0x70 && cases[i][12] == 0x00 &&
                                    cases[i][13] == SAT_ATA_PT_INFO_ASCQ;
        // Holds in both directions: other sense must be refused as a bad parameter, and sense that
        // does carry registers must not be, however badly the fallback commands go.
        EXPECT_EQ(!registersSense, ret == BAD_PARAMETER) << ret;
        EXPECT_TRUE(ret == SUCCESS || ret == WARNING_INCOMPLETE_RTFRS || ret == FAILURE || ret == BAD_PARAMETER ||
                    ret == NOT_SUPPORTED)
            << ret;
    }
}

TEST_F(SatRegisterRecovery, AnySenseWithAnyOutcome)
{
    FuzzBytes rng(0x5E45E004);
    const std::vector<eReturnValues> outcomes = {SUCCESS, COMMAND_FAILURE, OS_PASSTHROUGH_FAILURE};
    const std::vector<std::vector<uint8_t>> senseSeeds = sense_Seeds();
    for (size_t i = 0; i < sense_Cases().size(); i += 2)
    {
        std::vector<uint8_t> bytes = sense_Cases()[i];
        bytes.resize(std::min<size_t>(bytes.size(), UINT8_MAX)); // the record's sense size is one byte
        SCOPED_TRACE(fuzz_Case_Text(i, bytes));
        if (bytes.empty())
            continue;
        tDevice device;
        std::memcpy(&device, &opened, sizeof(tDevice));
        // The index moves in steps of 2; halving it gives consecutive numbers, so the choice of
        // verbosity does not see even ones alone.
        device.verbosity = fuzz_Case_Verbosity(i / 2);
        // Refers to this case's copy, so the random settings do not reach the opened device.
        tAtaHacks& hacks = device.driveInfo.passthroughHacks.ataHacks;
        hacks.returnResponse = rng.chance(50);
        hacks.returnResponseIgnoreExtend = rng.chance(50);
        ExactBuffer sense(bytes);
        ataCommandRecord record = {};
        record.protocol = ATA_PROTOCOL_NO_DATA;
        record.direction = XFER_NO_DATA;
        record.senseBuffer = sense.data();
        // Cannot lose bits, because the bytes were cut to 255 above.
        record.senseSize = static_cast<uint8_t>(sense.size());
        FuzzAnswerDamage damage(0x5E460000u + static_cast<uint32_t>(i), 30, senseSeeds);
        // Only the end of the run is checked: arbitrary sense paired with an unrelated outcome has
        // no single right answer.
        EXPECT_TRUE(
            sim.run(std::ref(damage), [&] { get_Return_TFRs_From_Sense_Data(&device, &record, rng.pick(outcomes)); }));
    }
}

// ---- ATA commands through SAT layers with damaged answers ----

class SatCommandsDamaged : public ::testing::TestWithParam<size_t>
{
};

TEST_P(SatCommandsDamaged, EndWithoutALoopOfCommands)
{
    const FuzzSataShape shape = fuzz_Sata_Shapes()[GetParam()];
    FuzzSimMachine sim([&shape](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes(), shape.drive, shape.sat); });
    tDevice opened = tDevice();
    sim.open_Handle("/dev/sg0", opened);
    opened.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
    if (shape.sat.returnResponseInfo)
        opened.driveInfo.passthroughHacks.ataHacks.returnResponse = true; // the only way to its registers
    const std::vector<std::vector<uint8_t>> senseSeeds = sense_Seeds();
    std::set<uint8_t> statuses;
    const size_t CASES = fuzz_Scaled(400);
    for (size_t i = 0; i < CASES; ++i)
    {
        SCOPED_TRACE(std::string(shape.name) + ", case " + std::to_string(i));
        tDevice device;
        std::memcpy(&device, &opened, sizeof(tDevice));
        device.verbosity = fuzz_Case_Verbosity(i);
        // Shape 2, case 5 adds 2005 to the base. The shapes use separate seeds as long as each
        // runs no more than 1000 cases.
        FuzzAtaAnswerDamage damage(0x5A7C0000u + static_cast<uint32_t>(1000 * GetParam() + i), senseSeeds);
        std::vector<uint8_t> identify(512, 0);
        EXPECT_TRUE(sim.run(std::ref(damage), [&] {
            uint8_t mode = 0;
            ata_Check_Power_Mode(&device, &mode);
            ata_Identify(&device, identify.data(), static_cast<uint32_t>(identify.size()));
            ata_Set_Features(&device, 0xFF, 0, 0, 0, 0);
        })) << "no end to the commands";
        // Collects the status each case ended with. A single value over the whole run would mean
        // that the damage did not change what the device returns.
        statuses.insert(device.driveInfo.lastAtaRegisters.status);
    }
    close_Device(&opened);
    EXPECT_GT(statuses.size(), 1u) << "the damage reached the returned registers";
}

// The end of the range is exclusive: shapes 0 to 4 run, and a shape at index 5 would need a larger
// end.
INSTANTIATE_TEST_SUITE_P(Shapes, SatCommandsDamaged, ::testing::Range<size_t>(0, 5));
} // namespace
