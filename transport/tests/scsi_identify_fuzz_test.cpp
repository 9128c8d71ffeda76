// Damaged SCSI identification data: the INQUIRY, Unit Serial Number and READ CAPACITY decoders
// and the inquiry quirk rows on real-shaped answers of the simulated drives cut short, padded,
// bit-flipped and with their length fields at 0, at their maximum and past the end; then whole
// identifications of simulated SAS, USB, SATA and USB-to-NVMe drives whose every answer (data
// and sense) may come back damaged. No read outside the bytes held, no crash, no loop of
// commands, and every text of the record ends inside its field.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fuzz_sim_fixture.h"
#include "fuzz_support.h"
#include "scsi_identify.h"
#include "sim_usb_nvme_bridges.h"

namespace
{
constexpr uint8_t OP_READ_CAPACITY_10 = 0x25;
constexpr uint8_t OP_SERVICE_ACTION_IN_16 = 0x9E;
constexpr uint8_t VPD_UNIT_SERIAL_NUMBER = 0x80;
// End of the revision field: 8 header bytes, 8 of vendor, 16 of product and 4 of revision.
constexpr size_t STANDARD_INQUIRY_TEXT_END = 36;
constexpr size_t VPD_HEADER = 4;
constexpr size_t READ_CAPACITY_10_BYTES = 8;
constexpr size_t READ_CAPACITY_16_BYTES = 32;

// The drives whose answers seed and whose identification runs damaged.
struct FuzzDrive
{
    // Used in failure messages and, passed through fuzz_Test_Name, as the test's name, so two
    // drives must not share one.
    const char* name;
    std::function<void(SimMachine&)> build;
};

// A USB-to-NVMe bridge whose SCSI face `shape` gives, on USB IDs no quirk table knows, so that
// its inquiry data decides what it is.
std::function<void(SimMachine&)> usb_Nvme_Bridge(SimUsbNvmeBridgeFamily family,
                                                 const std::function<void(SimScsiDiskConfig&)>& shape)
{
    // The configuration is completed here, once; the returned builder then gives each machine the
    // same bridge.
    SimUsbNvmeBridgeConfig bridge;
    bridge.family = family;
    shape(bridge.scsi);
    // Captures by value because the builder is called long after this function's local
    // configuration is gone.
    return [bridge](SimMachine& m) {
        SimUsbDevice usb;
        usb.idVendor = 0x4321;
        usb.idProduct = 0x8765;
        sim_Add_Usb_Nvme_Bridge(m, SimNodes(), bridge, sim_Nvme_Controller_Config(), usb);
    };
}

// Serves two purposes: the clean answers of these drives seed the decoder tests, and each drive is
// identified with damaged answers at the end. A drive added here joins both without further
// changes.
std::vector<FuzzDrive> scsi_Side_Drives()
{
    return {
        {"SAS disk", [](SimMachine& m) { m.add_Sas_Disk(SimNodes()); }},
        {"USB disk", [](SimMachine& m) { m.add_Usb_Disk(SimNodes()); }},
        {"SATA disk (libata face)", [](SimMachine& m) { m.add_Sata_Ahci_Disk(SimNodes()); }},
        {"SATA drive behind libata's SAT layer", [](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes()); }},
        {"JMicron USB-to-NVMe bridge", usb_Nvme_Bridge(SimUsbNvmeBridgeFamily::jmicron,
                                                       [](SimScsiDiskConfig& face) {
                                                           face.vendor = "JMicron";
                                                           face.product = "Tech";
                                                           face.versionDescriptors = {0x1EC0}; // SAT-2 alone
                                                       })},
        {"ASMedia USB-to-NVMe bridge", usb_Nvme_Bridge(SimUsbNvmeBridgeFamily::asmedia,
                                                       [](SimScsiDiskConfig& face) {
                                                           face.vendor = "ASMT";
                                                           face.product = "ASM236X NVME";
                                                           face.hisup = false;
                                                           face.standardInquiryLength = 0x4C;
                                                           // The explicit length makes the text exactly these
                                                           // two bytes.
                                                           face.vendorSpecific = std::string("\x60\x23", 2);
                                                       })},
        {"Realtek USB-to-NVMe bridge", usb_Nvme_Bridge(SimUsbNvmeBridgeFamily::realtek,
                                                       [](SimScsiDiskConfig& face) {
                                                           face.vendor = "Realtek";
                                                           face.product = "RTL9210B-CG";
                                                       })},
    };
}

// The clean answers of every drive above.
const std::vector<FuzzAnswer>& clean_Answers()
{
    // Built at first use and kept, so the simulated drives are identified once for all tests that
    // take seeds from them. The returned reference stays valid for the whole run.
    static const std::vector<FuzzAnswer> answers = [] {
        std::vector<FuzzAnswer> all;
        for (const FuzzDrive& drive : scsi_Side_Drives())
        {
            FuzzSimMachine sim(drive.build);
            const std::vector<FuzzAnswer> seen = sim.clean_Answers("/dev/sg0");
            all.insert(all.end(), seen.begin(), seen.end());
        }
        return all;
    }();
    return answers;
}

// INQUIRY returns either standard data or a vital product data page. Bit 0 of command byte 1 tells
// them apart, and the size check keeps that byte from being read in a shorter command.
bool is_Standard_Inquiry(const FuzzAnswer& answer)
{
    return !answer.nvme && answer.opcode() == 0x12 && answer.command.size() > 1 && (answer.command[1] & 0x01) == 0;
}

// Guards the tests below: with no seeds their loops could run on nothing of the intended shape and
// still pass. READ CAPACITY (16) has its own check where it is used.
TEST(ScsiIdentifyFuzz, SeedsComeFromTheSimulatedDrives)
{
    EXPECT_FALSE(fuzz_Data_Of(clean_Answers(), is_Standard_Inquiry).empty());
    EXPECT_FALSE(fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) {
                     return fuzz_Is_Vpd(a, VPD_UNIT_SERIAL_NUMBER);
                 }).empty());
    EXPECT_FALSE(
        fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return a.opcode() == OP_READ_CAPACITY_10; }).empty());
}

TEST(ScsiIdentifyFuzz, InquiryTextsStayInsideTheirFields)
{
    // The triple describes the length field of the inquiry data: at byte 4, one byte wide,
    // counting from byte 5. The seed is constant, so a failing case comes back with the same
    // number.
    const auto cases = fuzz_Cases(fuzz_Data_Of(clean_Answers(), is_Standard_Inquiry), {{4, 1, 5}}, 3000, 0x1A2B3C01);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
        // The decoder takes no length: its contract is the 36 bytes through the revision.
        const ExactBuffer inquiry(cases[i], STANDARD_INQUIRY_TEXT_END);
        tDriveInfo info;
        std::memset(&info, 0x5A, sizeof(info)); // no terminator to lean on
        copy_Inquiry_Data(inquiry.data(), &info);
        // The limits are the inquiry field widths of 8, 16 and 4 bytes, which are narrower than
        // the record's fields with their terminator.
        expect_Printable_Text(info.t10VendorId, sizeof(info.t10VendorId), T10_VENDOR_ID_SIZE);
        expect_Printable_Text(info.modelNumber, sizeof(info.modelNumber), 16);
        expect_Printable_Text(info.firmwareRevision, sizeof(info.firmwareRevision), 4);
    }
}

// Gives the decoder a buffer that ends exactly where its reading may end, so one byte too many is
// noticed.
TEST(ScsiIdentifyFuzz, UnitSerialNumberReadsNoMoreThanThePageHolds)
{
    const auto seeds =
        fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return fuzz_Is_Vpd(a, VPD_UNIT_SERIAL_NUMBER); });
    const auto cases = fuzz_Cases(seeds, {{2, 2, 4}}, 3000, 0x1A2B3C02);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
        // The page as far as its length says, at most 20 serial bytes: the bytes the decoder may use.
        std::vector<uint8_t> page = cases[i];
        // A case may be cut shorter than its header; it is filled up with zeros so that the two
        // length bytes below exist.
        page.resize(std::max<size_t>(page.size(), VPD_HEADER), 0);
        // Big-endian, and the shift binds more tightly than the OR: bytes 00h 14h give 20.
        const size_t claimed = static_cast<size_t>(page[2]) << 8 | page[3];
        // Cuts or extends the page to what its length claims, up to the serial's maximum. A claim
        // of FFFFh gives 4 + 20 = 24 bytes, a claim of 0 just the header.
        page.resize(VPD_HEADER + std::min<size_t>(claimed, SERIAL_NUM_SIZE), 0);
        const ExactBuffer held(page);
        // One byte more than the longest serial, filled with letters so that the terminator must
        // come from the decoder.
        std::vector<char> serial(SERIAL_NUM_SIZE + 1, 'x');
        copy_Serial_Number(held.data(), serial.data());
        expect_Printable_Text(serial.data(), serial.size(), SERIAL_NUM_SIZE);
    }
}

TEST(ScsiIdentifyFuzz, ReadCapacityValuesStayInTheirFields)
{
    const auto rc10 =
        fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return a.opcode() == OP_READ_CAPACITY_10; });
    // Selects by operation code alone, which other service actions share. That does no harm, since
    // each case is brought to 32 bytes and the checks hold for any content.
    const auto rc16 =
        fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return a.opcode() == OP_SERVICE_ACTION_IN_16; });
    ASSERT_FALSE(rc16.empty());
    struct Form
    {
        bool readCap16;
        // A reference, so the seed lists have to outlive the loop; both are locals of this test.
        const std::vector<std::vector<uint8_t>>& seeds;
        size_t bytes;
        uint32_t seed;
    };
    for (const Form& form :
         {Form{false, rc10, READ_CAPACITY_10_BYTES, 0x1A2B3C03}, Form{true, rc16, READ_CAPACITY_16_BYTES, 0x1A2B3C04}})
    {
        const auto cases = fuzz_Cases(form.seeds, {}, 2000, form.seed);
        for (size_t i = 0; i < cases.size(); ++i)
        {
            SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
            // Each form gets exactly the size its command returns, 8 or 32 bytes, so a read of the
            // long form's fields in short data would leave the buffer.
            const ExactBuffer data = ExactBuffer::sized(cases[i], form.bytes);
            uint32_t logical = 0;
            uint32_t physical = 0;
            uint64_t maxLba = 0;
            // Starts above the 14-bit range, so a decoder that leaves it unwritten fails the first
            // check.
            uint16_t aligned = 0xFFFF;
            copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, data.data(), form.readCap16);
            EXPECT_LE(aligned, 0x3FFF) << "LOWEST ALIGNED LOGICAL BLOCK ADDRESS is 14 bits";
            if (!form.readCap16)
            {
                // The short form has neither an exponent nor an alignment and holds a 32-bit
                // address, so these three relations must survive any damage.
                EXPECT_EQ(logical, physical);
                EXPECT_EQ(0u, aligned);
                EXPECT_LE(maxLba, 0xFFFFFFFFULL);
            }
        }
    }
}

// Vendor and terminator are drawn at random for each damaged serial. The result must be terminated
// and no longer than before; for the unrelated vendor the buffer must not change at all.
TEST(ScsiIdentifyFuzz, MakerSerialCleanupStaysInsideTheSerial)
{
    FuzzBytes rng(0x1A2B3C05);
    const std::vector<std::string> vendors = {"Vornake", "Pruva", "VORNAKE", "DREVSIM"};
    // Real serials, then the zero-padded and reversed shapes the cleanup looks for.
    std::vector<std::vector<uint8_t>> seeds;
    // Drops the 4-byte page header to leave the bare serial. The min keeps the start from passing
    // the end when a page is shorter than its header.
    for (const auto& page :
         fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return fuzz_Is_Vpd(a, VPD_UNIT_SERIAL_NUMBER); }))
        seeds.emplace_back(page.begin() + std::min<size_t>(VPD_HEADER, page.size()), page.end());
    for (const char* shape :
         {"00000000ABCDEFGH", "ABCDEFGH00000000", "HGFEDCBA0000", "0000ABCD", "ABCDEFGH0000000000000"})
        seeds.emplace_back(shape, shape + strlen(shape));
    const auto cases = fuzz_Cases(seeds, {}, 3000, 0x1A2B3C06);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
        // The serial's buffer is exactly the case (terminated or not), never more than 21 bytes.
        std::vector<uint8_t> bytes = cases[i];
        // Keeps to the size of a serial field with its terminator; a longer buffer would not occur
        // with the 21-byte serial used here.
        bytes.resize(std::min<size_t>(bytes.size(), SERIAL_NUM_SIZE + 1));
        // An empty case has no last byte to overwrite and no serial to clean.
        if (bytes.empty())
            continue;
        // About half of the cases end in a terminator; the others may fill the buffer completely
        // and arrive without one.
        if (rng.chance(50))
            bytes.back() = 0;
        ExactBuffer serial(bytes);
        // Measured before the call because the cleanup rewrites the same bytes. For an
        // unterminated serial it is the full buffer size.
        const size_t before = strnlen(reinterpret_cast<const char*>(serial.data()), serial.size());
        char* text = reinterpret_cast<char*>(serial.data());
        const std::string& vendor = rng.pick(vendors);
        vornake_Serial_Number_Cleanup(vendor.c_str(), &text, serial.size());
        // The control vendor. Its serial may be unterminated and has to stay so, which is why the
        // termination check below must be skipped.
        if (vendor == "DREVSIM")
        {
            EXPECT_EQ(0, std::memcmp(bytes.data(), serial.data(), bytes.size())) << "another vendor's serial is kept";
            continue;
        }
        // Fatal, because strlen on the next line would run past the buffer without a terminator.
        ASSERT_TRUE(fuzz_Terminated(text, serial.size()));
        EXPECT_LE(strlen(text), before);
    }
}

// Applies the quirks to a record and then again to a copy of the result. A row that added to a
// value, or that reacted to its own earlier change, would give a different record the second time.
TEST(ScsiIdentifyFuzz, InquiryQuirkRowsAnswerTheSameTwice)
{
    FuzzBytes rng(0x1A2B3C07);
    // Inquiry data with the vendors and products the rows look for, then damaged.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"ATA     ", "DREVSIM HDD     "}, {"Realtek ", "RTL9210B-CG     "}, {"SMI     ", "USB DISK        "},
        {"        ", "Flash Disk      "}, {"VORNAKE ", "External Drive  "}, {"Vornake ", "External Drive  "},
        {"Tavelin ", "Portable        "}, {"JMicron ", "Tech            "}};
    std::vector<std::vector<uint8_t>> seeds;
    // Each simulated inquiry is combined with each name pair, so the damage starts from data that
    // reaches a rule and not from unknown vendors alone.
    for (const auto& inquiry : fuzz_Data_Of(clean_Answers(), is_Standard_Inquiry))
    {
        for (const auto& name : names)
        {
            std::vector<uint8_t> seed = inquiry;
            seed.resize(INQUIRY_DATA_SIZE, 0);
            // The names are padded by hand to exactly 8 and 16 characters, the number of bytes
            // these copies read.
            std::memcpy(&seed[8], name.first.data(), 8);
            std::memcpy(&seed[16], name.second.data(), 16);
            // Keeps the upper half of byte 3 and draws the format, so that both the old-enclosure
            // rules and the current ones are reached.
            seed[3] = static_cast<uint8_t>((seed[3] & 0xF0) | rng.below(3)); // response data format 0, 1, 2
            seeds.push_back(seed);
        }
    }
    const auto cases = fuzz_Cases(seeds, {{4, 1, 5}}, 2000, 0x1A2B3C08);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(fuzz_Case_Text(i, cases[i]));
        tDevice once = tDevice();
        once.driveInfo.interfaceType = USB_INTERFACE;
        std::vector<uint8_t> inquiry = cases[i];
        // Damage can change the length of a case; the copy below needs the full field.
        inquiry.resize(INQUIRY_DATA_SIZE, 0);
        std::memcpy(once.driveInfo.inquiryData, inquiry.data(), INQUIRY_DATA_SIZE);
        const bool first = set_Passthrough_Hacks_By_Inquiry_Data(&once);
        tDevice twice;
        // Copied after the first call, so the second one meets the changed fields. A bytewise copy
        // keeps the padding equal for the memcmp below.
        std::memcpy(&twice, &once, sizeof(tDevice));
        EXPECT_EQ(first, set_Passthrough_Hacks_By_Inquiry_Data(&twice));
        EXPECT_EQ(0, std::memcmp(&once.driveInfo, &twice.driveInfo, sizeof(tDriveInfo)))
            << "a row's quirks do not pile up";
    }
}

// ---- Whole identifications with damaged answers ----

class ScsiIdentifyDamaged : public ::testing::TestWithParam<size_t>
{
};

// Identifies one drive over and over with damaged answers. A case may fail to recognise the drive;
// it must still come to an end and leave terminated texts. The parameter is the drive's index in
// scsi_Side_Drives.
TEST_P(ScsiIdentifyDamaged, EndsWithTerminatedTextsAndNoLoopOfCommands)
{
    const FuzzDrive drive = scsi_Side_Drives()[GetParam()];
    FuzzSimMachine sim(drive.build);
    // Obtained before the damaged runs and shared by them, so that sense data can be damaged as
    // well as answers.
    const std::vector<std::vector<uint8_t>> senseSeeds = fuzz_Sense_Seeds_With(sim, "/dev/sg0");
    const size_t CASES = fuzz_Scaled(200);
    std::set<std::string> models;
    for (size_t i = 0; i < CASES; ++i)
    {
        SCOPED_TRACE(std::string(drive.name) + ", case " + std::to_string(i));
        tDevice device;
        // Each case has its own seed: drive 2, case 5 adds 2005 to the base. Drives begin 1000
        // apart, so up to 1000 cases per drive share no seed with the next one.
        FuzzAnswerDamage damage(0x5C510000u + static_cast<uint32_t>(1000 * GetParam() + i), 25, senseSeeds);
        // std::ref hands over this very object instead of a copy, so its state is not duplicated.
        // A failure is not fatal here, so the device is still closed below.
        EXPECT_TRUE(sim.open("/dev/sg0", device, std::ref(damage), fuzz_Case_Verbosity(i))) << "no end to the commands";
        expect_Record_Texts_Terminated(device);
        // Collects the distinct model texts for the check after the loop.
        models.insert(device.driveInfo.modelNumber);
        // Each case opens the device anew, so it has to be closed before the next one.
        close_Device(&device);
    }
    // If every case gave the same model, the damage would not be reaching the decoders and the
    // checks above would prove nothing.
    EXPECT_GT(models.size(), 1u) << "the damage reached the identification";
}

// The range is taken from the list's size, so a new drive gets its own test run.
INSTANTIATE_TEST_SUITE_P(Drives, ScsiIdentifyDamaged, ::testing::Range<size_t>(0, scsi_Side_Drives().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             // Drive names contain blanks and brackets, which GoogleTest does not
                             // accept in a test name, so they pass through a conversion.
                             return fuzz_Test_Name(scsi_Side_Drives()[param.param].name);
                         });
} // namespace
