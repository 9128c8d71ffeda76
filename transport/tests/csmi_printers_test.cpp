// The printers of the CSMI bodies and of the SATA FIS types, captured from the library's output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "csmi/csmi_internal.h"
#include "csmi/sata_helper_func.h"
#include "csmi_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// Counts matches that do not overlap, since each search resumes behind the previous match. The
// piece must not be empty: an empty piece matches where the search starts, so the position would
// never advance and the loop would not end.
size_t count_Of(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Stores the value with its lowest byte first, whatever the host's byte order: 0x00110002 becomes
// 02 00 11 00. The buffer must have four bytes from the given offset, as nothing checks it.
void put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The same 100 bytes are printed twice. With everything behind the first eight bytes zero, the
// printer stops after two lines; one nonzero byte further back brings out the rest.
TEST(CsmiPrinters, RaidInfoOfEightBytesPrintsTwoLines)
{
    Bytes body(100, 0);
    put32(body, 0, 2);
    put32(body, 4, 8);
    EXPECT_EQ("\n====CSMI RAID Info====\n\tNumber of RAID Sets: 2\n\tMaximum # of drives per set: 8\n",
              library_Output_Of([&] { print_CSMI_RAID_Info(body.data(), 100); }));
    // Setting only the change count is enough to print the other later fields too, including those
    // that are zero, such as the transformational memory.
    put32(body, 52, 7);
    const std::string full = library_Output_Of([&] { print_CSMI_RAID_Info(body.data(), 100); });
    EXPECT_NE(std::string::npos, full.find("\tMaximum Transformational Memory: 0\n\tChange Count: 7\n")) << full;
}

// Builds a RAID set body with a 36-byte header and 136 bytes for each drive. The claimed drive
// count and the real number of entries are separate arguments, so a test can make the body claim
// more drives than it has room for.
Bytes raid_Config(uint8_t driveCount, size_t entries)
{
    Bytes body(36 + 136 * entries, 0);
    put32(body, 0, 1);
    put32(body, 4, 500);
    body[12] = 4; // RAID 5
    body[13] = 2; // rebuilding
    body[14] = 40;
    body[15] = driveCount;
    for (size_t d = 0; d < entries; ++d)
    {
        // Entry 0 starts at byte 36 and entry 1 at 172. Within an entry the model is at 0, the
        // firmware at 40, the serial number at 48, the SAS address at 88 and the usage at 105.
        uint8_t* drive = body.data() + 36 + 136 * d;
        std::memset(drive, 'M', 40); // a model that fills its field, no terminator
        std::memcpy(drive + 40, "FW000001", 8);
        std::memcpy(drive + 48, "SERIAL", 6);
        drive[88] = 0x50;
        drive[105] = 2; // spare
    }
    return body;
}

TEST(CsmiPrinters, RaidConfigDriveCountsAndFields)
{
    const std::string forty(40, 'M');
    // The body is 36 + 2 * 136 = 308 bytes long, so a third entry would start exactly at its end.
    // The printer must show the claimed count of 3 but print only the two entries that lie inside
    // the given size.
    const std::string two = library_Output_Of([] {
        const Bytes body = raid_Config(3, 2); // three drives claimed, room for two
        print_CSMI_RAID_Config(body.data(), static_cast<uint32_t>(body.size()));
    });
    EXPECT_EQ(2u, count_Of(two, "----RAID Drive ")) << two;
    EXPECT_NE(std::string::npos, two.find("\tRAID Type: 5\n\tStatus: Rebuilding - 40%\n\tDrive Count: 3\n"));
    // Model and firmware fill their fields and follow each other directly. A printer that looked
    // for a terminator would run from the model into the firmware, so the exact text proves that
    // it stops at the field width.
    EXPECT_NE(std::string::npos,
              two.find("\t\tModel #: " + forty + "\n\t\tFirmware: FW000001\n\t\tSerial #: SERIAL\n"));
    // Only the first address byte, 0x50, is set. It comes out as the leading digits because SAS
    // addresses are stored with the highest byte first.
    EXPECT_NE(std::string::npos, two.find("\t\tSAS Address: 5000000000000000h\n"));
    EXPECT_NE(std::string::npos, two.find("\t\tDrive Usage: Spare\n"));
    EXPECT_EQ(std::string::npos, two.find("Failure Code")) << "bytes 16-35 are zero";
    EXPECT_EQ(std::string::npos, two.find("Block Size")) << "entry bytes 106-135 are zero";

    // 0xF1 is a code and not a count of 241 drives. No entry may be printed for it, although the
    // body has room for two.
    const std::string tooBig = library_Output_Of([] {
        const Bytes body = raid_Config(0xF1, 2);
        print_CSMI_RAID_Config(body.data(), static_cast<uint32_t>(body.size()));
    });
    EXPECT_NE(std::string::npos, tooBig.find("\tDrive Count: Too Big\n"));
    EXPECT_EQ(0u, count_Of(tooBig, "----RAID Drive "));
    const std::string suppressed = library_Output_Of([] {
        // 0xF2 is a second such code, with its own text in place of a number.
        const Bytes body = raid_Config(0xF2, 1);
        print_CSMI_RAID_Config(body.data(), static_cast<uint32_t>(body.size()));
    });
    EXPECT_NE(std::string::npos, suppressed.find("\tDrive Count: Supressed\n"));

    // Byte 16 holds the failure code. Being nonzero, it brings out the lines for bytes 16 to 35
    // that the first case left out, including a change count of 0. The data type at byte 28 is one
    // the printer does not know, so it must not read the following bytes as drive entries.
    const std::string typed = library_Output_Of([] {
        Bytes body = raid_Config(1, 1);
        body[16] = 0x80;
        put32(body, 28, 1012);
        print_CSMI_RAID_Config(body.data(), static_cast<uint32_t>(body.size()));
    });
    EXPECT_NE(std::string::npos,
              typed.find("\tFailure Code: RAID Type Invalid\n\tChange Count: 0\nUnknown data type.\n"))
        << typed;
    EXPECT_EQ(0u, count_Of(typed, "----RAID Drive "));
}

TEST(CsmiPrinters, ConnectorListEndsAtTheFirstEmptyEntry)
{
    // The body holds 1152 / 36 = 32 connector entries. In each, the pinout is at 0, the name at 4
    // and the location at 20.
    Bytes body(1152, 0);
    // The value is bit 1, bit 16 and bit 20. Each known bit prints a name, and the leftover bit
    // prints the whole value as reserved, not only the bit itself.
    put32(body, 0, 0x00110002);                           // SFF-8482, SFF-8484 lane 1, reserved bit 20
    std::memcpy(body.data() + 4, "CONNECTOR-NAME-X", 16); // no terminator
    body[20] = 0x02;
    // Entry 2 starts at 2 * 36 = 72 and its name at 76. The comparison covers the complete output,
    // so printing anything of this entry fails the test.
    put32(body, 72, 1); // entry 2, after an empty entry 1
    std::memcpy(body.data() + 76, "HIDDEN", 6);
    EXPECT_EQ("\n====CSMI Connector Info====\n\t----Connector 0----\n\t\tConnector: CONNECTOR-NAME-X\n"
              "\t\tPinout: \n\t\t\tSFF-8482\n\t\t\tSFF-8484 - Lane 1\n\t\t\tReserved - 00110002\n"
              "\t\tLocation: \n\t\t\tInternal\n\n",
              library_Output_Of([&] { print_CSMI_Connector_Info(body.data(), 1152); }));
}

TEST(CsmiPrinters, ProtocolsAndLinkRates)
{
    // 0x0D is 0x01 + 0x04 + 0x08, three protocols joined by commas. With no bit set, only the line
    // end is printed.
    EXPECT_EQ("SATA, STP, SSP\n", library_Output_Of([] { print_CSMI_Port_Protocol(0x0D); }));
    EXPECT_EQ("\n", library_Output_Of([] { print_CSMI_Port_Protocol(0); }));
    EXPECT_EQ("6.0 Gb/s\n", library_Output_Of([] { print_CSMI_Link_Rate(0x0A); }));
    // The two halves of the byte are read separately: the low half, Bh, is the 12.0 Gb/s rate and
    // the high half, 1h, adds the line about the virtual link rate.
    EXPECT_EQ("12.0 Gb/s\n\tVirtual link rate\n", library_Output_Of([] { print_CSMI_Link_Rate(0x1B); }));
    EXPECT_EQ("Unknown - 06h\n", library_Output_Of([] { print_CSMI_Link_Rate(0x06); }));
    EXPECT_EQ("Unknown Failure Code: 7\n", library_Output_Of([] { print_CSMI_RAID_Failure_Code(7); }));
    // 255 has a name of its own, while 10 falls in the range without names, so the two must not
    // share one default text.
    EXPECT_EQ("Other\n", library_Output_Of([] { print_CSMI_RaidType(255); }));
    EXPECT_EQ("Unknown\n", library_Output_Of([] { print_CSMI_RaidType(10); }));
}

// Every byte holds its own offset, so a printed value tells which byte the printer read: 0B comes
// from byte 11. Byte 0 is then replaced by the type. Offsets wrap after 255 in long data frames,
// and the length must be at least 1.
Bytes fis_Of(uint8_t type, size_t length)
{
    Bytes fis(length, 0);
    for (size_t i = 0; i < length; ++i)
        fis[i] = static_cast<uint8_t>(i);
    fis[0] = type;
    return fis;
}

TEST(CsmiPrinters, HostToDeviceFisLineByLine)
{
    Bytes fis = fis_Of(0x27, 20);
    // 0x85 is the command bit 0x80 plus port 5. In all later lines the value equals the byte's
    // offset, for example command 02 and device 07.
    fis[1] = 0x85;
    EXPECT_EQ("\tFisType:\t27 - H2D\n\tCRRR_PORT:\t85\n\t\tCommand:\t\t1\n\t\tReserved:\t\t0\n"
              "\t\tPort Multiplier Port:\t5\n\tCommand:\t\t02\n\tFeature (7:0):\t\t03\n\tLBA (7:0):\t04\n"
              "\tLBA (15:8):\t05\n\tLBA (23:16):\t06\n\tDevice:\t\t07\n\tLBA (31:24):\t08\n\tLBA (39:32):\t09\n"
              "\tLBA (47:40):\t0A\n\tFeature (15:8):\t0B\n\tCount (7:0):\t0C\n\tCount (15:8):\t0D\n\tICC:\t\t0E\n"
              "\tControl:\t0F\n\tAux (7:0):\t10\n\tAux (15:8):\t11\n\tAux (23:16):\t12\n\tAux (31:24):\t13\n",
              library_Output_Of([&] { print_FIS(fis.data(), 20); }));
}

// One printer call: the expected pieces must appear in the given order, other text may stand
// between them, and the absent text must not appear anywhere.
struct FisCase
{
    const char* label;
    Bytes fis;
    std::vector<std::string> expected; // pieces, in order
    std::string absent;
};

TEST(CsmiPrinters, EveryFisTypeAndItsLengthLimits)
{
    Bytes pio = fis_Of(0x5F, 20);
    // In byte 1 of a PIO setup frame, bit 5 is the data direction and bit 6 the interrupt bit;
    // 0x60 sets both, so the direction prints as 1.
    pio[1] = 0x60;
    // Several types appear at their shortest valid length and one byte below it: 20 and 19 for
    // D2H, 28 and 27 for DMA setup, 8 and 7 for data. The short ones must print an error and no
    // fields. Dwords are read with the lowest byte first, so bytes 04 05 06 07 print as 07060504,
    // or without the leading zero in the DMA setup lines.
    const std::vector<FisCase> cases = {
        {"D2H",
         fis_Of(0x34, 20),
         {"\tFisType:\t34 - D2H\n\tRIRR_PORT:\t01\n", "\tStatus:\t\t02\n\tError:\t\t03\n", "\tReserved:\t0B\n",
          "\tReserved:\t13\n"},
         "Invalid"},
        {"short D2H", fis_Of(0x34, 19), {"\tFisType:\t34 - D2H\nInvalid D2H length, cannot print.\n"}, "Status"},
        {"DMA activate", fis_Of(0x39, 4), {"\tFisType:\t39 - DMA Activate\n\tR_PORT:\t01\n"}, "Invalid"},
        {"short DMA setup", fis_Of(0x41, 27), {"Invalid DMA Setup length, cannot print.\n"}, "Buffer"},
        {"DMA setup",
         fis_Of(0x41, 28),
         {"\tDMA Buffer ID Low:\t\t7060504\n", "\tDMA Transfer Count:\t\t17161514\n"},
         "Invalid"},
        {"one data dword", fis_Of(0x46, 8), {"\tFisType:\t46 - Data\n", "\tDWORD 1:\t07060504\n"}, "DWORD 2"},
        {"short data", fis_Of(0x46, 7), {"Invalid Data Fis length, cannot print.\n"}, "DWORD"},
        {"long data", fis_Of(0x46, 8200), {"Invalid Data Fis length, cannot print.\n"}, "DWORD"},
        {"BIST", fis_Of(0x58, 12), {"\tPattern Definition:\t02\n", "\tData 2 (31:24):\t0B\n"}, "Invalid"},
        {"PIO setup", pio, {"\t\tData Direction:\t1\n", "\tE_Status:\t0F\n\tTransfer Count (7:0):\t10\n"}, "Invalid"},
        {"set device bits",
         fis_Of(0xA1, 8),
         {"\tFisType:\tA1 - Set Device Bits\n", "\tProtocol Specific:\t07060504\n"},
         "Invalid"},
        {"vendor", fis_Of(0xC7, 20), {"\tFisType:\tC7 - Vendor Unique\n\tFIS[ 1]:\t01\n", "\tFIS[19]:\t13\n\n"}, ""},
        {"reserved", fis_Of(0xA6, 3), {"\tFisType:\tA6 - Reserved\n\tFIS[ 1]:\t01\n\tFIS[ 2]:\t02\n\n"}, "FIS[ 3]"},
        {"unknown", fis_Of(0x10, 20), {"\tFisType:\t10 - Unknown\n"}, ""},
    };
    for (const FisCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string text =
            library_Output_Of([&] { print_FIS(c.fis.data(), static_cast<uint32_t>(c.fis.size())); });
        // The search position moves behind each piece found, which is what enforces the order;
        // searching from the start each time would accept swapped lines.
        size_t at = 0;
        for (const std::string& piece : c.expected)
        {
            const size_t found = text.find(piece, at);
            ASSERT_NE(std::string::npos, found) << piece << " in\n" << text;
            at = found + piece.size();
        }
        // An empty string is found in any text, so a case without forbidden text has to skip this
        // check.
        if (!c.absent.empty())
        {
            EXPECT_EQ(std::string::npos, text.find(c.absent)) << text;
        }
    }
    // 8196 bytes are the 4-byte frame header and 8192 bytes of data, 8192 / 4 = 2048 dwords. This
    // is the longest data frame accepted; the table's 8200 bytes, one dword more, are refused.
    const Bytes longest = fis_Of(0x46, 8196);
    const std::string data = library_Output_Of([&] { print_FIS(longest.data(), 8196); });
    EXPECT_EQ(2048u, count_Of(data, "\tDWORD "));
    EXPECT_EQ("", library_Output_Of([] { print_FIS(nullptr, 20); }));
}

// Runs the real query functions against the simulated driver, so that the printers see bodies as
// the driver fills them and not bodies put together by hand.
class CsmiBodyPrinters : public CsmiSimFixture
{
  protected:
    // The function is static because its result is passed to the base class constructor, at a time
    // when this object's own members do not exist yet.
    static SimCsmiConfig long_Name_Config()
    {
        SimCsmiConfig config = sim_Csmi_Controller_Config();
        config.driverName = std::string(81, 'N'); // fills the field: no terminator
        config.connectors = {{0x02, "Port 0", 0x02}};
        return config;
    }
    CsmiBodyPrinters() : CsmiSimFixture(long_Name_Config()) {}
};

TEST_F(CsmiBodyPrinters, DriverBodiesPrintAtCommandVerbosity)
{
    add_Sata();
    // The query functions take a pointer without a length, so each array in this test must be as
    // large as the body the call writes into it.
    uint8_t driver[196];
    const std::string info =
        library_Output_Of([&] { csmi_Get_Driver_Info(controller_Fd(), 0, driver, VERBOSITY_COMMAND_VERBOSE); });
    // The name has no terminator, and the description must still begin on its own line after
    // exactly 81 characters.
    EXPECT_NE(std::string::npos, info.find("\n====CSMI Driver Info====\n\tDriver Name: " + std::string(81, 'N') +
                                           "\n\tDescription: Simulated CSMI RAID driver\n"
                                           "\tDriver Version: 1.2.3.4\n\tCSMI Version: 0.89\n\n"))
        << info;
    uint8_t config[200];
    const std::string controller = library_Output_Of(
        [&] { csmi_Get_Controller_Configuration(controller_Fd(), 0, config, VERBOSITY_COMMAND_VERBOSE); });
    // The board ID is split into halves: the low 16 bits of 00011022h are vendor 1022h and the
    // high 16 bits are subsystem 0001h.
    EXPECT_NE(std::string::npos, controller.find("\tBase Memory Address: 00000001F7A00000h\n\tBoard ID: 00011022h\n"
                                                 "\t\tVendor ID: 1022h\n\t\tSubsystem ID: 0001h\n"
                                                 "\tSlot Number: Unknown\n\tController Class: HBA\n"
                                                 "\tIO Bus Type: PCI\n\tBus Address\n\t\tBus Number: 3\n"))
        << controller;
    EXPECT_NE(std::string::npos, controller.find("\tController Flags (00000008h):\n\t\tSATA RAID\n"));
    uint8_t phy[2072];
    // Only the SATA drive was added, so one phy is expected, with the drive shown on the attached
    // side as a target and not as an initiator.
    const std::string phys =
        library_Output_Of([&] { csmi_Get_Phy_Info(controller_Fd(), 0, phy, VERBOSITY_COMMAND_VERBOSE); });
    EXPECT_NE(std::string::npos, phys.find("\tNumber Of Phys: 1\n\t----Phy 0----\n\t\tIdentify:\n"
                                           "\t\t\tDevice Type: End Device\n"))
        << phys;
    EXPECT_NE(std::string::npos, phys.find("\t\tAttached:\n\t\t\tDevice Type: End Device\n\t\t\tRestricted: 00h\n"
                                           "\t\t\tInitiator Port Protocol: \n\t\t\tTarget Port Protocol: SATA, STP\n"
                                           "\t\t\tRestricted 2: 0000000000000000h\n"
                                           "\t\t\tSAS Address: 4433221100000001h\n"));
    uint8_t signature[44];
    const std::string fis = library_Output_Of(
        [&] { csmi_Get_SATA_Signature(controller_Fd(), 0, signature, 0, VERBOSITY_COMMAND_VERBOSE); });
    EXPECT_NE(std::string::npos, fis.find("\tPhy Identifier: 0\n\tSignature FIS:\n\tFisType:\t34 - D2H\n")) << fis;
    uint8_t features[1208];
    const std::string raid =
        library_Output_Of([&] { csmi_Get_RAID_Features(controller_Fd(), 0, features, VERBOSITY_COMMAND_VERBOSE); });
    EXPECT_NE(std::string::npos,
              raid.find("\tFeatures:\n\t\tRebuild\n\t\tDefault Rebuild Priority:\n\t\t\tMedium\n"
                        "\t\tRebuild Priority:\n\t\t\tHigh\n\t\tSpares Shared\n"
                        "\tRAID Type Description(s):\n\t\tRAID Type: 0\nSupported Stripe Size Map: 63\n"))
        << raid;
}
} // namespace
