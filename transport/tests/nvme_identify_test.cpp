// NVMe identification against the simulated controller, and the completion status map.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nvme_identify.h"
#include "nvme_sim_fixture.h"

namespace
{
// CNS selects which Identify structure is returned. It sits in the low byte of CDW10, so both the
// fault below and the command checks mask with FFh before comparing.
constexpr uint8_t CNS_NAMESPACE = 0x00;
constexpr uint8_t CNS_CONTROLLER = 0x01;

// Builds a fault that hits a single kind of Identify, so a test can refuse the controller's data
// while the namespace's still answers, or the other way round. The lambda holds cns by value
// because it runs later, when the driver's command arrives.
SimNvmeFault on_Identify(uint8_t cns)
{
    return SimNvmeFault::when([cns](const SimNvmeFaultView& view) {
        // The null test has to come first, since the other conditions dereference view.command.
        // Without the admin() test, an I/O command with the same opcode number could match too.
        return view.command != nullptr && view.command->admin() && view.command->opcode() == SimNvmeAdmin::IDENTIFY &&
               (view.command->cdw[10] & 0xFF) == cns;
    });
}

// Replaces the whole namespace list of the default controller, so ns is the only one. The callers
// build it with 1 as first argument, and open_With looks it up again as name_Space(1).
SimNvmeControllerConfig controller_With(const SimNvmeNamespaceConfig& ns)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.namespaces = {ns};
    return config;
}

// `count` formats of 512 bytes, except `bigIndex`, which gets LBADS 12; current format 0 (the
// tests set FLBAS afterwards, since the simulated controller refuses to start with a format
// index it does not have).
SimNvmeNamespaceConfig namespace_With_Formats(size_t count, size_t bigIndex)
{
    // The 1000 blocks are the reason the format tests expect maxLba 999, whichever format is
    // current.
    SimNvmeNamespaceConfig ns = sim_Nvme_Namespace_Config(1, 1000, 0);
    // LBADS is an exponent: 9 stands for 2^9 = 512 bytes and 12 for 2^12 = 4096.
    ns.lbaFormats.assign(count, SimNvmeLbaFormat(0, 9));
    // An index at or past count leaves all formats at 512 bytes. Callers use that on purpose, for
    // example with 2 formats and bigIndex 9.
    if (bigIndex < count)
    {
        ns.lbaFormats[bigIndex] = SimNvmeLbaFormat(0, 12);
    }
    return ns;
}
} // namespace

class NvmeIdentifyTest : public NvmeSimFixture
{
  protected:
    // Starts a new machine, then optionally changes the current format of the running namespace.
    // The default of -1 keeps the index the configuration came with. Values a test wants to find
    // unchanged in the device record must be set after this call, because opening writes several
    // of its fields.
    void open_With(const SimNvmeControllerConfig& config, int formatIndex = -1)
    {
        open_Drive(config);
        if (formatIndex >= 0)
        {
            // open_Drive has already copied the block size of the configured format into the
            // record. After this change the record still holds the old size, so a new one can only
            // come from the identification.
            nvme->name_Space(1).config.formatIndex = static_cast<uint8_t>(formatIndex);
        }
        // The adapter vendor comes from the controller only when the OS gave none.
        device.driveInfo.adapterInfo.vendorIdValid = false;
        device.driveInfo.adapterInfo.vendorId = 0;
    }
};

// One namespace geometry. blocks is a count, so the expected maxLba is one less.
struct FormatCase
{
    const char* name;
    uint64_t blocks;
    uint8_t formatIndex; // into the default formats: 0 = 512, 2 = 4096
    uint32_t blockBytes;
};

// Runs the whole identification of a native drive and checks both the record it fills and the
// commands it sent to get there.
TEST_F(NvmeIdentifyTest, NativeDriveGetsIdentityCapacityAndBlockSizes)
{
    // The first two rows describe the same capacity: 1953525168 x 512 = 244190646 x 4096 bytes. A
    // reader that mixed up blocks and bytes would fail on one of them. The last row is the
    // smallest namespace with data, where maxLba is 1 - 1 = 0.
    const FormatCase cases[] = {
        {"LBADS 9", 1953525168, 0, 512},
        {"LBADS 12", 244190646, 2, 4096},
        {"one block", 1, 2, 4096},
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimNvmeControllerConfig config = controller_With(sim_Nvme_Namespace_Config(1, c.blocks, c.formatIndex));
        // Spaces on both sides show that the text is trimmed at the front as well as at the end.
        config.model = "  DrevSim Model X  ";
        config.serial = "SN0042";
        config.firmware = "FW9";
        config.vid = 0x144D;
        config.ieeeOui = 0x332211;
        open_With(config);
        // Zero means that no version is known yet, so the 6 expected below must come from the
        // call. KnownAdapterVendorAndScsiVersionAreKept covers a version that was set before.
        device.driveInfo.scsiVersion = 0;

        // An assertion, not an expectation: after a failed identification the field checks below
        // would only add noise.
        ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device)) << log_Text();
        const tDriveInfo& drive = device.driveInfo;
        EXPECT_STREQ("DrevSim Model X", drive.modelNumber);
        EXPECT_STREQ("SN0042", drive.serialNumber);
        EXPECT_STREQ("FW9", drive.firmwareRevision);
        EXPECT_STREQ("NVMe", drive.t10VendorId);
        EXPECT_EQ(MEDIA_NVM, drive.mediaType);
        EXPECT_EQ(6, drive.scsiVersion);
        // The name is built from the OUI alone: the digit 5, the 24 bits 332211, then 36 zero
        // bits.
        EXPECT_EQ(UINT64_C(0x5332211000000000), drive.wwn);
        EXPECT_EQ(c.blockBytes, drive.logicalBlockSize);
        EXPECT_EQ(c.blockBytes, drive.physicalBlockSize);
        EXPECT_EQ(0, drive.blockAlignment);
        EXPECT_EQ(c.blocks - 1, drive.maxLba);
        EXPECT_TRUE(drive.adapterInfo.vendorIdValid);
        EXPECT_EQ(0x144Du, drive.adapterInfo.vendorId);
        // A native drive's data goes into the record itself, so the child part stays unused.
        // DriveBehindBridgeFillsBridgeChildInfo shows the reverse.
        EXPECT_FALSE(drive.bridgeChildInfo.valid);

        // Controller identify, then the namespace's; no supported-log-pages read without
        // endurance groups.
        const std::vector<SimCommandRecord> commands = sent();
        // open_Drive cleared the log after opening, so these commands all belong to the call under
        // test. The size is asserted because the lines below index the vector.
        ASSERT_EQ(2u, commands.size()) << log_Text();
        EXPECT_EQ(SimNvmeAdmin::IDENTIFY, commands[0].nvme.opcode());
        // The controller's data belongs to no namespace, so NSID is 0 here, while the second
        // command names namespace 1.
        EXPECT_EQ(0u, commands[0].nvme.nsid());
        EXPECT_EQ(CNS_CONTROLLER, commands[0].nvme.cdw[10] & 0xFF);
        EXPECT_EQ(SimNvmeAdmin::IDENTIFY, commands[1].nvme.opcode());
        EXPECT_EQ(1u, commands[1].nvme.nsid());
        EXPECT_EQ(CNS_NAMESPACE, commands[1].nvme.cdw[10] & 0xFF);
    }
}

TEST_F(NvmeIdentifyTest, KnownAdapterVendorAndScsiVersionAreKept)
{
    // Uses open_Drive directly, because open_With would clear the adapter vendor that this test
    // wants to see kept.
    open_Drive(nvme_Test_Controller_Config());
    device.driveInfo.adapterInfo.vendorIdValid = true;
    device.driveInfo.adapterInfo.vendorId = 0x8086;
    device.driveInfo.scsiVersion = 7;
    ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device));
    EXPECT_EQ(0x8086u, device.driveInfo.adapterInfo.vendorId);
    EXPECT_EQ(7, device.driveInfo.scsiVersion);
}

// bigIndex marks the format that a correct decoding of FLBAS reaches. The others have 512-byte
// blocks, so a wrong index shows up as a wrong size.
struct LbaFormatIndexCase
{
    const char* name;
    size_t formatCount;  // NLBAF + 1
    uint8_t formatIndex; // as the sim encodes it in FLBAS bits 3:0 and 6:5
    size_t bigIndex;     // the format with 4096-byte blocks
    uint32_t expectedBytes;
};

TEST_F(NvmeIdentifyTest, CurrentFormatIndexUsesUpperBitsOnlyBeyondSixteenFormats)
{
    // FLBAS 21h has 1 in bits 3:0 and 1 in bits 6:5, which gives 1 x 16 + 1 = 17. With 18 formats
    // that index exists. With 17 formats the highest index is 16, the upper bits are ignored and 1
    // remains. Index 63 is 3 x 16 + 15, with all six index bits set.
    const LbaFormatIndexCase cases[] = {
        // FLBAS 21h: format 17 when NLBAF is 17 ...
        {"NLBAF 17, FLBAS 21h", 18, 17, 17, 4096},
        // ... but format 1 when NLBAF is 16: bits 6:5 are not part of the index then.
        {"NLBAF 16, FLBAS 21h", 17, 17, 1, 4096},
        {"NLBAF 63, last format", 64, 63, 63, 4096},
    };
    for (const LbaFormatIndexCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The namespace starts with format 0 and gets the index of the case only once the
        // controller runs.
        open_With(controller_With(namespace_With_Formats(c.formatCount, c.bigIndex)), c.formatIndex);
        ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device)) << log_Text();
        EXPECT_EQ(c.expectedBytes, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(c.expectedBytes, device.driveInfo.physicalBlockSize);
        EXPECT_EQ(999u, device.driveInfo.maxLba);
    }
}

// When the current format gives no usable size, the call still succeeds and still sets maxLba.
// Only the two block sizes keep what the record held before.
TEST_F(NvmeIdentifyTest, FormatIndexOrSizeTheDriveCannotBackKeepsBlockSizes)
{
    struct Case
    {
        const char* name;
        SimNvmeNamespaceConfig ns;
        uint8_t formatIndex;
    };
    // FLBAS 0Fh with NLBAF 1: the entry would be a reserved descriptor.
    SimNvmeNamespaceConfig pastFormats = namespace_With_Formats(2, 15);
    // Index 9 is past the two formats, so both begin with 512 bytes. The next line then spoils the
    // one the case selects.
    SimNvmeNamespaceConfig zeroSize = namespace_With_Formats(2, 9);
    zeroSize.lbaFormats[1] = SimNvmeLbaFormat(0, 0); // LBADS 0: format not available
    // Built like zeroSize, but with 2^8 = 256 bytes, a real size that lies just under the smallest
    // accepted one.
    SimNvmeNamespaceConfig smallSize = namespace_With_Formats(2, 9);
    smallSize.lbaFormats[1] = SimNvmeLbaFormat(0, 8); // below 512 bytes: not a usable format
    const Case cases[] = {{"index past NLBAF", pastFormats, 15}, {"LBADS 0", zeroSize, 1}, {"LBADS 8", smallSize, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        open_With(controller_With(c.ns), c.formatIndex);
        // 520 is no power of two, so no LBADS value can produce it. Finding it afterwards proves
        // that the field was not written. It is set after open_With, which stores a size of its
        // own.
        device.driveInfo.logicalBlockSize = 520;
        device.driveInfo.physicalBlockSize = 520;
        ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device)) << log_Text();
        EXPECT_EQ(520u, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(520u, device.driveInfo.physicalBlockSize);
        // The namespace size is counted in blocks, so the last LBA does not depend on a valid
        // format.
        EXPECT_EQ(999u, device.driveInfo.maxLba);
    }
}

// With a size of 0, computing size - 1 in unsigned arithmetic would wrap to the largest 64-bit
// value. The result must be 0 instead, the same as for a namespace of one block, so maxLba alone
// cannot tell the two apart.
TEST_F(NvmeIdentifyTest, EmptyNamespaceHasMaxLbaZero)
{
    open_With(controller_With(sim_Nvme_Namespace_Config(1, 0, 0)));
    // A value other than 0, so that the test sees the field being written and not just left alone.
    device.driveInfo.maxLba = 77;
    ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device)) << log_Text();
    EXPECT_EQ(0u, device.driveInfo.maxLba);
}

// Behind a bridge the record describes the bridge, and the identification must not overwrite that.
// What the NVMe drive reports goes to bridgeChildInfo instead.
TEST_F(NvmeIdentifyTest, DriveBehindBridgeFillsBridgeChildInfo)
{
    SimNvmeControllerConfig config = controller_With(sim_Nvme_Namespace_Config(1, 5000, 2));
    config.model = "Child Model";
    config.serial = "CHILDSN";
    config.firmware = "C1";
    config.ieeeOui = 0x332211;
    open_With(config);
    tDriveInfo& drive = device.driveInfo;
    // Set after open_With, which marks the record as native NVMe. The interface type is what this
    // test changes to get the bridge behaviour.
    drive.interfaceType = USB_INTERFACE;
    snprintf(drive.modelNumber, sizeof(drive.modelNumber), "%s", "USB Bridge");
    snprintf(drive.serialNumber, sizeof(drive.serialNumber), "%s", "BRIDGESN");
    snprintf(drive.firmwareRevision, sizeof(drive.firmwareRevision), "%s", "B2");
    // These values differ from the drive's own 4096-byte blocks, last LBA 4999 and name built from
    // the OUI, so any mix-up between record and child shows.
    drive.logicalBlockSize = 512;
    drive.maxLba = 123;
    drive.wwn = 0;

    ASSERT_EQ(SUCCESS, fill_In_NVMe_Device_Info(&device)) << log_Text();
    EXPECT_STREQ("USB Bridge", drive.modelNumber);
    EXPECT_STREQ("BRIDGESN", drive.serialNumber);
    EXPECT_STREQ("B2", drive.firmwareRevision);
    EXPECT_EQ(512u, drive.logicalBlockSize);
    EXPECT_EQ(123u, drive.maxLba);
    EXPECT_EQ(0u, drive.wwn);
    // Vendor text and media type are the exception: they are set in the record itself even behind
    // a bridge.
    EXPECT_STREQ("NVMe", drive.t10VendorId);
    EXPECT_EQ(MEDIA_NVM, drive.mediaType);
    EXPECT_FALSE(drive.adapterInfo.vendorIdValid); // only native NVMe takes the PCI vendor

    // The child gets the same derived values a native drive would have: trimmed texts, the name
    // from the OUI, the size of format 2, and 5000 - 1 as last LBA.
    const tBridgeChildInfo& child = drive.bridgeChildInfo;
    EXPECT_TRUE(child.valid);
    EXPECT_STREQ("Child Model", child.modelNumber);
    EXPECT_STREQ("CHILDSN", child.serialNumber);
    EXPECT_STREQ("C1", child.firmwareRevision);
    EXPECT_EQ(UINT64_C(0x5332211000000000), child.wwn);
    EXPECT_EQ(4096u, child.logicalBlockSize);
    EXPECT_EQ(4096u, child.physicalBlockSize);
    EXPECT_EQ(4999u, child.maxLba);
}

// Identification goes in two steps, controller then namespace, and stops at the first failure.
// Whatever an earlier step wrote stays in the record, so a caller can meet a partly filled one
// after an error.
TEST_F(NvmeIdentifyTest, FailingIdentifyIsReturnedAndLaterFieldsKept)
{
    struct Case
    {
        const char* name;
        uint8_t failingCns;
        uint16_t status;
        eReturnValues expected;
        // True when the controller's answer was processed before the failure. Model and wwn both
        // come from that answer and so change together.
        bool stringsSet;
    };
    const Case cases[] = {
        {"controller refused", CNS_CONTROLLER, SimNvmeStatus::INVALID_FIELD, NOT_SUPPORTED, false},
        {"namespace refused", CNS_NAMESPACE, SimNvmeStatus::INVALID_NAMESPACE, NOT_SUPPORTED, true},
        {"namespace internal error", CNS_NAMESPACE, SimNvmeStatus::INTERNAL_ERROR, FAILURE, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.model = "Model";
        open_With(config);
        // Must follow open_With: that call creates a new controller, and a fault added earlier
        // would be gone with the old one.
        nvme->faults().add(on_Identify(c.failingCns).status(c.status));
        snprintf(device.driveInfo.modelNumber, sizeof(device.driveInfo.modelNumber), "%s", "before");
        // These markers are not results of the identification, so each check below can tell a kept
        // field from a written one.
        device.driveInfo.wwn = 1;
        device.driveInfo.maxLba = 9;
        device.driveInfo.logicalBlockSize = 520;

        EXPECT_EQ(c.expected, fill_In_NVMe_Device_Info(&device)) << log_Text();
        EXPECT_STREQ(c.stringsSet ? "Model" : "before", device.driveInfo.modelNumber);
        EXPECT_EQ(c.stringsSet, device.driveInfo.wwn != 1);
        // Last LBA and block size come from the namespace's answer, which is missing in all three
        // cases.
        EXPECT_EQ(9u, device.driveInfo.maxLba);
        EXPECT_EQ(520u, device.driveInfo.logicalBlockSize);
    }
}

// Serial, model and firmware lie next to each other in the data, at bytes 4, 24 and 64 with 20, 40
// and 8 bytes. None has a terminator, so a copy that ran too far would pick up its neighbour.
TEST(NvmeStringsFromCtrlData, CopiesFixedFieldsAndTrims)
{
    uint8_t data[NVME_IDENTIFY_SIZE] = {};
    memcpy(data + 4, "   S E R I A L 01   ", 20);
    // This text fills its field completely. Nothing is trimmed, and the terminator lands in the
    // 41st byte of the destination.
    memcpy(data + 24, "Model Name That Uses All Forty Bytes 123", 40);
    memcpy(data + 64, " 1.2.3  ", 8);
    char model[41];
    char serial[21];
    char firmware[9];
    // Filled with a visible character, so the terminators must come from the function and not from
    // zeroed memory.
    memset(model, 'x', sizeof(model));
    memset(serial, 'x', sizeof(serial));
    memset(firmware, 'x', sizeof(firmware));
    // The outputs are passed as model, serial, firmware, while the data holds the serial number
    // first. Only the spaces at the ends go; those inside "S E R I A L 01" stay.
    fill_NVMe_Strings_From_Ctrl_Data(data, model, serial, firmware);
    EXPECT_STREQ("Model Name That Uses All Forty Bytes 123", model);
    EXPECT_STREQ("S E R I A L 01", serial);
    EXPECT_STREQ("1.2.3", firmware);

    // Null data leaves the outputs alone.
    fill_NVMe_Strings_From_Ctrl_Data(nullptr, model, serial, firmware);
    EXPECT_STREQ("1.2.3", firmware);
}

namespace
{
// Places the two fields as completion dword 3 carries them: the type in bits 27:25, the code in
// bits 24:17. For type 2 and code 86h that is 04000000h | 010C0000h = 050C0000h. The mask keeps a
// type above 7 out of the bits higher up.
uint32_t status_Dword(uint8_t statusCodeType, uint8_t statusCode)
{
    return (static_cast<uint32_t>(statusCodeType & 0x7) << 25) | (static_cast<uint32_t>(statusCode) << 17);
}

struct StatusCase
{
    uint8_t statusCodeType;
    uint8_t statusCode;
    eReturnValues expected;
};
} // namespace

// The code has a meaning only together with its type: 0Bh is NOT_SUPPORTED as a generic status but
// SUCCESS as a command specific one.
TEST(NvmeStatus, MapsStatusCodeTypeAndCodeToReturnValue)
{
    // Many rows sit at the edge of a mapped range, such as 82h and 83h of type 1, so a range that
    // grows or shrinks by one is noticed. Codes without a mapping give UNKNOWN. A code other than
    // 0 need not be an error: type 1 has three that count as SUCCESS.
    const StatusCase cases[] = {
        // Generic
        {0, 0x00, SUCCESS},
        {0, 0x01, NOT_SUPPORTED},
        {0, 0x02, NOT_SUPPORTED},
        {0, 0x03, FAILURE},
        {0, 0x07, FAILURE},
        {0, 0x08, ABORTED},
        {0, 0x09, ABORTED},
        {0, 0x0A, FAILURE},
        {0, 0x0B, NOT_SUPPORTED},
        {0, 0x0C, FAILURE},
        {0, 0x0D, NOT_SUPPORTED},
        {0, 0x13, NOT_SUPPORTED},
        {0, 0x14, FAILURE},
        {0, 0x15, DEVICE_ACCESS_DENIED},
        {0, 0x16, NOT_SUPPORTED},
        {0, 0x17, UNKNOWN},
        {0, 0x18, FAILURE},
        {0, 0x19, FAILURE},
        {0, 0x1A, NOT_SUPPORTED},
        {0, 0x1B, ABORTED},
        {0, 0x1C, FAILURE},
        {0, 0x1D, IN_PROGRESS},
        {0, 0x1E, NOT_SUPPORTED},
        {0, 0x1F, NOT_SUPPORTED},
        {0, 0x20, UNKNOWN}, // named, but not mapped
        {0, 0x80, FAILURE},
        {0, 0x83, FAILURE},
        {0, 0x84, IN_PROGRESS},
        {0, 0x85, UNKNOWN},
        {0, 0xFF, UNKNOWN},
        // Command specific
        {1, 0x00, FAILURE},
        {1, 0x03, FAILURE},
        {1, 0x04, UNKNOWN},
        {1, 0x05, FAILURE},
        {1, 0x07, FAILURE},
        {1, 0x08, NOT_SUPPORTED},
        {1, 0x0A, NOT_SUPPORTED},
        {1, 0x0B, SUCCESS},
        {1, 0x0C, FAILURE},
        {1, 0x0F, FAILURE},
        {1, 0x10, SUCCESS},
        {1, 0x12, SUCCESS},
        {1, 0x13, FAILURE},
        {1, 0x16, FAILURE},
        {1, 0x17, UNKNOWN},
        {1, 0x18, FAILURE},
        {1, 0x1A, FAILURE},
        {1, 0x1B, NOT_SUPPORTED},
        {1, 0x1C, NOT_SUPPORTED},
        {1, 0x1D, IN_PROGRESS},
        {1, 0x1E, FAILURE},
        {1, 0x1F, NOT_SUPPORTED},
        {1, 0x22, NOT_SUPPORTED},
        {1, 0x23, UNKNOWN},
        {1, 0x80, FAILURE},
        {1, 0x82, FAILURE},
        {1, 0x83, UNKNOWN},
        // Media and data integrity
        {2, 0x7F, UNKNOWN},
        {2, 0x80, FAILURE},
        {2, 0x85, FAILURE},
        {2, 0x86, DEVICE_ACCESS_DENIED},
        {2, 0x87, FAILURE},
        {2, 0x88, UNKNOWN},
        // Path related, reserved and vendor specific: never mapped
        {3, 0x00, UNKNOWN},
        {4, 0x00, UNKNOWN},
        {7, 0x00, UNKNOWN},
        {7, 0x1D, UNKNOWN},
    };
    for (const StatusCase& c : cases)
    {
        // The casts to unsigned matter for the message, since a uint8_t would be printed as a
        // character.
        EXPECT_EQ(c.expected, check_NVMe_Status(status_Dword(c.statusCodeType, c.statusCode)))
            << "SCT " << unsigned(c.statusCodeType) << " SC " << std::hex << unsigned(c.statusCode);
    }
    // Bits outside SCT and SC (DNR, More, command identifier, phase) do not change the result.
    EXPECT_EQ(SUCCESS, check_NVMe_Status(0));
    // The mask sets bits 31, 30 and 16 to 0, and leaves out bits 29:28. The value passed is
    // C23BFFFFh.
    EXPECT_EQ(IN_PROGRESS, check_NVMe_Status(status_Dword(1, 0x1D) | 0xC001FFFFu));
}

// The split is all or nothing: with one output pointer missing, the others must keep their values.
TEST(NvmeStatus, SplitsDwordThreeOnlyWithAllOutputs)
{
    bool doNotRetry = false;
    bool more = false;
    uint8_t statusCodeType = 0;
    uint8_t statusCode = 0;
    // Bit 31 is the do-not-retry flag and bit 30 the more flag, so only the first is expected
    // here. The full value is 850C0000h.
    get_NVMe_Status_Fields_From_DWord(0x80000000u | status_Dword(2, 0x86), &doNotRetry, &more, &statusCodeType,
                                      &statusCode);
    EXPECT_TRUE(doNotRetry);
    EXPECT_FALSE(more);
    EXPECT_EQ(2, statusCodeType);
    EXPECT_EQ(0x86, statusCode);

    // Flag, type and code all differ from the first call, so an output written in spite of the
    // null pointer would change one of the values checked below.
    get_NVMe_Status_Fields_From_DWord(0x40000000u | status_Dword(1, 0x0B), &doNotRetry, &more, &statusCodeType,
                                      nullptr);
    EXPECT_TRUE(doNotRetry);
    EXPECT_EQ(2, statusCodeType);
    EXPECT_EQ(0x86, statusCode);
}

TEST(NvmeStatus, CompletionPrintoutNamesTheStatus)
{
    struct Case
    {
        uint32_t dw3;
        // Searched for as a part of the printout, so a row can give both status lines or just the
        // one it is about. Numbers appear in hex without leading zeros, as in "(Dh)".
        const char* expected;
    };
    const Case cases[] = {
        {status_Dword(0, 0x00), "\t\tStatus Code Type: Generic Status (0h)\n\t\tStatus Code: Success (0h)\n"},
        {status_Dword(1, 0x0D),
         "\t\tStatus Code Type: Command Specific Status (1h)\n\t\tStatus Code: Feature Identifier Not Savable (Dh)\n"},
        {status_Dword(2, 0x88), "\t\tStatus Code: End-To-End Storage Tag Check Error (88h)\n"},
        {status_Dword(3, 0x71), "\t\tStatus Code Type: Path Related Status Errors (3h)\n"},
        {status_Dword(0, 0x17), "\t\tStatus Code: Unknown (17h)\n"},
        {status_Dword(5, 0x00), "\t\tStatus Code Type: Unknown (5h)\n\t\tStatus Code: Unknown (0h)\n"},
        {status_Dword(7, 0x00), "\t\tStatus Code Type: Vendor Specific (7h)\n\t\tStatus Code: Unknown (0h)\n"},
    };
    for (const Case& c : cases)
    {
        // Everything else stays zero. Without dw3Valid the status would be reported as unavailable
        // instead of decoded.
        nvmeCommandContext ctx = {};
        ctx.completion.dw3Valid = true;
        ctx.completion.dw3 = c.dw3;
        const std::string text = nvme_Stdout_Of([&ctx] { print_NVMe_Cmd_Result_Verbose(&ctx); });
        EXPECT_NE(std::string::npos, text.find(c.expected)) << text;
    }
    // With no dword marked valid, the text is compared as a whole, which also fixes the order of
    // the lines and the blank one at the end.
    nvmeCommandContext unavailable = {};
    const std::string text = nvme_Stdout_Of([&unavailable] { print_NVMe_Cmd_Result_Verbose(&unavailable); });
    EXPECT_EQ("NVM Command Completion:\n"
              "\tCommand Specific (DW0): Unavailable from OS\n"
              "\tReserved (DW1): Unavailable from OS\n"
              "\tSQ ID & SQ Head Ptr (DW2): Unavailable from OS\n"
              "\tStatus & CID (DW3): Unavailable from OS\n\n",
              text);
}
