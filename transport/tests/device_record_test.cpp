// The device record: version block, library version, IEEE OUI, binary file loading, the
// labelled dump and the record's fixed layout.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common_public.h"
#include "csmi_helper.h"
#include "temp_dir.h"

namespace
{

// Returns the text that print_Low_Level_Info writes to stdout. The flush before the capture sends
// earlier buffered output to the real stdout, so it cannot turn up in the dump, and the flush
// after the call pushes the dump's own text out before it is read back. GoogleTest allows one
// stdout capture at a time, so this must not be called while another one is open.
std::string dump_Of(tDevice* device)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Low_Level_Info(device);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Plain substring search. Callers put the leading tabs and the trailing newline into the part when
// indentation or the end of a line matters.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// ---- Layout ----

// Order of the top-level parts and of a few fields other layers rely on.
static_assert(offsetof(tDevice, osInfo) < offsetof(tDevice, driveInfo), "osInfo precedes driveInfo");
// The less-than checks here fix relative order and not distance, so a field can be added between
// two of these members without stopping the build, while swapping them stops it.
static_assert(offsetof(tDevice, driveInfo) < offsetof(tDevice, raidDevice), "driveInfo precedes the hooks");
static_assert(offsetof(tDevice, issueIo) < offsetof(tDevice, issueNvmeIo), "hook order");
static_assert(offsetof(tDevice, deviceScanFlags) < offsetof(tDevice, verbosity), "scan flags before verbosity");
static_assert(offsetof(tDevice, verbosity) < offsetof(tDevice, commandDelayMs), "delay is last");
static_assert(offsetof(tDriveInfo, passthroughHacks) > offsetof(tDriveInfo, lunCount), "hacks close driveInfo");
// ATA identify data and the NVMe controller data share offset 0, so filling one overwrites the
// other. The namespace data starts at 4096, just past the 4096 bytes of an NVMe controller
// identify structure, so controller and namespace data can be held together.
static_assert(offsetof(tIdentifyData, ataIdentify) == 0 && offsetof(tIdentifyData, nvmeControllerIdentify) == 0 &&
                  offsetof(tIdentifyData, nvmeNamespaceIdentify) == 4096,
              "identify union layout");
// In the SAT status return descriptor the error register is byte 3 and the status register byte
// 13. That distance of 10 is the offset required of status here.
static_assert(sizeof(ataReturnedRegisters) == 16 && offsetof(ataReturnedRegisters, status) == 10,
              "returned registers in SAT descriptor order");
// These are absolute offsets, so inserting a field ahead of icc stops the build even if the order
// of the existing fields is kept.
static_assert(offsetof(ataTaskFileRegisters, icc) == 12 && offsetof(ataTaskFileRegisters, aux1) == 14,
              "task file order");
static_assert(offsetof(scsiStatus, fru) == 4, "scsiStatus order");
// Dividing the offset by 4 gives the dword: nsid at 4 is dword 1, the data pointer at 24 is dword
// 6, cdw10 at 40 is dword 10 and cdw15 at 60 is dword 15. The admin view keeps its metadata length
// at 32, dword 8, which in the standard lies inside the 16-byte data pointer of dwords 6 to 9.
static_assert(offsetof(nvmeSubmissionEntry, nvm.nsid) == 4 && offsetof(nvmeSubmissionEntry, nvm.dataPointer) == 24 &&
                  offsetof(nvmeSubmissionEntry, admin.metadataLength) == 32 &&
                  offsetof(nvmeSubmissionEntry, nvm.cdw10) == 40 && offsetof(nvmeSubmissionEntry, nvm.cdw15) == 60,
              "submission entry views line up with the standard's dwords");
static_assert(offsetof(nvmeCommandCompletion, dw0) == 4, "completion flags come first");

// ---- Version block and library version ----

TEST(DeviceRecordVersion, GetVersionBlockFillsSizeAndVersion)
{
    // A null block is reported through the return value, and the call must survive it.
    EXPECT_EQ(MEMORY_FAILURE, get_Version_Block(nullptr));
    versionBlock block{};
    ASSERT_EQ(SUCCESS, get_Version_Block(&block));
    // The expected size follows sizeof, so a new field needs no edit here. The version on the next
    // line is a literal and has to be changed by hand, together with the case table of the next
    // test.
    EXPECT_EQ(sizeof(tDevice), block.size);
    EXPECT_EQ(9u, block.version);
    EXPECT_TRUE(validate_Device_Struct(block));
}

// Both numbers must match exactly. One byte less, eight bytes more, the previous version and the
// next version are each refused, so a larger or newer record is not taken as compatible. The 0/0
// case stands for a zeroed record whose version block was not filled in.
TEST(DeviceRecordVersion, ValidateAcceptsOnlyThisSizeAndVersion)
{
    const uint32_t size = static_cast<uint32_t>(sizeof(tDevice));
    struct
    {
        versionBlock block;
        bool accepted;
    } const cases[] = {
        {{size, 9}, true},      {{size, 8}, false},     {{size, 10}, false},
        {{size - 1, 9}, false}, {{size + 8, 9}, false}, {{0, 0}, false},
    };
    for (const auto& c : cases)
    {
        // The size and version are added to the message because the loop runs all cases from one
        // source line, and a failure could not otherwise be told apart.
        EXPECT_EQ(c.accepted, validate_Device_Struct(c.block)) << c.block.size << "/" << c.block.version;
    }
}

TEST(DeviceRecordVersion, TransportVersionIs801)
{
    // Each starting value differs from the expected one, so a component that the call failed to
    // write would show up. For example, minor starts at 9 and must come back as 0.
    uint8_t major = 0, minor = 9, patch = 0;
    ASSERT_EQ(SUCCESS, get_Lumarix_Transport_Version(&major, &minor, &patch));
    EXPECT_EQ(8, major);
    EXPECT_EQ(0, minor);
    EXPECT_EQ(1, patch);
    // Each pointer is made null in turn while the other two stay valid, so a check that covers
    // just one of them would not pass.
    EXPECT_EQ(MEMORY_FAILURE, get_Lumarix_Transport_Version(nullptr, &minor, &patch));
    EXPECT_EQ(MEMORY_FAILURE, get_Lumarix_Transport_Version(&major, nullptr, &patch));
    EXPECT_EQ(MEMORY_FAILURE, get_Lumarix_Transport_Version(&major, &minor, nullptr));
}

// ---- IEEE OUI ----

TEST(DeviceRecordOui, TakesTheOuiByNaa)
{
    // A marker that does not fit in 24 bits and so cannot be mistaken for an OUI. It shows that
    // the output is left alone, and not set to zero, when the name carries no OUI.
    const uint32_t untouched = 0xDEADBEEF;
    struct
    {
        uint64_t wwn;
        uint32_t expected;
    } const cases[] = {
        {0x2ABC123456789ABCULL, 0x123456},  // NAA 2: bits 47:24
        {0x5ABCDEF123456789ULL, 0xABCDEF},  // NAA 5: bits 59:36
        {0x6123456FFFFFFFFFULL, 0x123456},  // NAA 6: bits 59:36
        {0x3123456789ABCDEFULL, untouched}, // NAA 3: locally assigned, no OUI
        {0x1000000000000000ULL, untouched}, {0x0ULL, untouched},
    };
    // The top hex digit of the WWN is the NAA and decides where the OUI lies. For
    // 0x5ABCDEF123456789 the digit is 5 and the next six digits give ABCDEF. For
    // 0x2ABC123456789ABC the digit is 2, the three digits ABC are skipped and the next six give
    // 123456.
    for (const auto& c : cases)
    {
        tDevice device{};
        device.driveInfo.wwn = c.wwn;
        // Reset for each case, so that a result left by the previous case cannot pass for this
        // one.
        uint32_t oui = untouched;
        set_IEEE_OUI(&oui, &device, false);
        EXPECT_EQ(c.expected, oui) << std::hex << c.wwn;
    }
}

// Both WWNs are NAA 5 names with different OUIs, so the result shows which one was read: 222222
// comes from the bridge child and 111111 from the drive itself.
TEST(DeviceRecordOui, BridgeChildFlagChoosesTheChildWwn)
{
    tDevice device{};
    device.driveInfo.wwn = 0x5111111000000000ULL;
    device.driveInfo.bridgeChildInfo.wwn = 0x5222222000000000ULL;
    uint32_t oui = 0;
    set_IEEE_OUI(&oui, &device, true);
    EXPECT_EQ(0x222222u, oui);
    set_IEEE_OUI(&oui, &device, false);
    EXPECT_EQ(0x111111u, oui);
    // Null arguments are ignored.
    set_IEEE_OUI(nullptr, &device, false);
    // The value must still be the 111111 of the last complete call, which shows that a null record
    // leaves the output unchanged.
    set_IEEE_OUI(&oui, nullptr, false);
    EXPECT_EQ(0x111111u, oui);
}

// ---- load_Bin_Buf ----

class LoadBinBufTest : public testing::Test
{
  protected:
    // Runs before each test body and prepares a directory that the loader will accept. Both the
    // skip and a failed assertion here keep the body from running, which matters because the
    // bodies use dir_ without a null check.
    void SetUp() override
    {
        // Directories under /tmp do not pass the secure-file layer's directory check.
        const std::string base = secure_Test_Base();
        // An empty base means that no suitable directory was found on this machine. That is a
        // property of the environment, so the tests are skipped and not failed.
        if (base.empty())
        {
            GTEST_SKIP() << "no directory chain that passes the directory check";
        }
        // Mode 0700 gives access to the owner alone, and the base found above supplies the parent
        // chain.
        dir_.reset(new TempDir(0700, base));
        ASSERT_TRUE(dir_->valid());
    }
    // Writes a file into the accepted directory and returns its path. The string is built from
    // pointer and length, so zero bytes in the data are kept; the first test's content begins with
    // one.
    std::string write_File(const char* name, const void* data, size_t size)
    {
        const std::string path = dir_->write_File(name, std::string(static_cast<const char*>(data), size));
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a
        // value and cannot be used in a function that returns one.
        EXPECT_FALSE(path.empty());
        return path;
    }
    // Calls load_Bin_Buf with stdout captured, returns the byte count and replaces the text in
    // output. The output pointer must not be null. Tests use the text to tell a silent result from
    // one that printed a message.
    static size_t load_Quietly(const char* path, void* buffer, size_t size, std::string* output)
    {
        fflush(stdout);
        testing::internal::CaptureStdout();
        const size_t loaded = load_Bin_Buf(path, buffer, size);
        fflush(stdout);
        *output = testing::internal::GetCapturedStdout();
        return loaded;
    }
    // Null until SetUp creates it. GoogleTest builds a new fixture object for each test, so the
    // tests do not share a directory.
    std::unique_ptr<TempDir> dir_;
};

// A file shorter than the buffer is a normal result: 10 bytes are read into a buffer of 16, the
// count is 10 and nothing is printed.
TEST_F(LoadBinBufTest, ReadsWholeShortFileWithoutError)
{
    const uint8_t content[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::string path = write_File("image.bin", content, sizeof(content));
    uint8_t buffer[16];
    // The fill value does not occur in the content, so a byte written at index 10 or a cleared
    // tail would be noticed there.
    memset(buffer, 0xEE, sizeof(buffer));
    std::string output;
    EXPECT_EQ(10u, load_Quietly(path.c_str(), buffer, sizeof(buffer), &output));
    EXPECT_EQ(0, memcmp(content, buffer, sizeof(content)));
    EXPECT_EQ(0xEE, buffer[10]); // nothing written past the file's bytes
    EXPECT_EQ("", output);
}

TEST_F(LoadBinBufTest, StopsAtTheBufferSize)
{
    const uint8_t content[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const std::string path = write_File("image.bin", content, sizeof(content));
    uint8_t buffer[6] = {};
    std::string output;
    // The size passed is 4 although the buffer holds 6 bytes and the file 10. The fifth byte of
    // the file is 5, so a read past the limit would change buffer[4] from its initial 0.
    EXPECT_EQ(4u, load_Quietly(path.c_str(), buffer, 4, &output));
    EXPECT_EQ(0, memcmp(content, buffer, 4));
    EXPECT_EQ(0, buffer[4]);
    EXPECT_EQ("", output);
}

// Covers a missing file, a null path, a null buffer and a zero size. All give 0, so the count
// alone does not tell a caller which of them happened. The printed text is collected but not
// checked.
TEST_F(LoadBinBufTest, UnopenableFileGivesZero)
{
    uint8_t buffer[8] = {};
    std::string output;
    const std::string missing = dir_->file("missing.bin");
    EXPECT_EQ(0u, load_Quietly(missing.c_str(), buffer, sizeof(buffer), &output));
    EXPECT_EQ(0u, load_Quietly(nullptr, buffer, sizeof(buffer), &output));
    // The last two calls use a file that exists, so their zero comes from the null buffer or the
    // zero size and not from a failed open.
    const std::string path = write_File("image.bin", "abc", 3);
    EXPECT_EQ(0u, load_Quietly(path.c_str(), nullptr, 8, &output));
    EXPECT_EQ(0u, load_Quietly(path.c_str(), buffer, 0, &output));
}

// The counterpart to SetUp: the file exists and holds three bytes, yet nothing is loaded because
// of where it lies. The message check separates this refusal from the other cases that return 0.
TEST_F(LoadBinBufTest, GoesThroughTheDirectoryCheck)
{
    // /tmp is writable by others, so the secure-file layer refuses files below it.
    TempDir insecure;
    ASSERT_TRUE(insecure.valid());
    const std::string path = insecure.write_File("image.bin", "abc");
    ASSERT_FALSE(path.empty());
    uint8_t buffer[8] = {};
    std::string output;
    EXPECT_EQ(0u, load_Quietly(path.c_str(), buffer, sizeof(buffer), &output));
    EXPECT_TRUE(contains(output, "Insecure path detected: ")) << output;
}

// ---- The dump ----

TEST(DeviceRecordDump, NullRecordPrintsNothing)
{
    // A null record gives neither a heading nor a crash.
    EXPECT_EQ("", dump_Of(nullptr));
}

// The whole dump of an empty record fixes the order, the nesting and the constant lines.
TEST(DeviceRecordDump, EmptyRecordDump)
{
    // Value initialization zeroes the record, so this also fixes what zero means to the dump:
    // media type 0 prints as HDD, and an fd of 0 does not print the line saying the FD is valid.
    tDevice device{};
    const std::string expected = "\n---Low Level tDevice information---\n"
                                 "\t---Drive Info---\n"
                                 "\t\tmedia type: HDD\n"
                                 "\t\tdrive type: unknown\n"
                                 "\t\tinterface type: unknown\n"
                                 "\t\tzoned type: not zoned\n"
                                 "\t\t---adapter info---\n"
                                 "\t\t\tUnknown or no adapter info available\n"
                                 "\t\t---driver info---\n"
                                 "\t\t\tdriver name: \n"
                                 "\t\t\tdriver version string: \n"
                                 "\t\tSCSI Version: 0\n"
                                 "\t\t---Passthrough Hacks---\n"
                                 "\t\t\tPassthrough type: SAT/system/none\n"
                                 "\t\t\t---SCSI Hacks---\n"
                                 "\t\t\t---NVMe Hacks---\n"
                                 "\t\t\t---ATA Hacks---\n"
                                 "\t---OS Info---\n"
                                 "\t\thandle name: \n"
                                 "\t\tfriendly name: \n"
                                 "\t\tminimum memory alignment: 0\n"
                                 "\t\t---Linux Unique info---\n"
                                 "\t\t\tOS read-write recommended: false\n"
                                 "\t\t\tlast recorded error: 0\n"
                                 "\n";
    // Compared as a whole, so a new line that is printed unconditionally has to be added to the
    // expected text at its exact place.
    EXPECT_EQ(expected, dump_Of(&device));
}

TEST(DeviceRecordDump, EnumerationTextsIncludingOutOfRange)
{
    struct
    {
        // The setters are lambdas without captures, which convert to a plain function pointer, so
        // each row can change a different field.
        void (*set)(tDevice&);
        const char* line;
    } const cases[] = {
        {[](tDevice& d) { d.driveInfo.mediaType = MEDIA_SSD; }, "\t\tmedia type: SDD\n"},
        {[](tDevice& d) { d.driveInfo.mediaType = MEDIA_SSM_FLASH; }, "\t\tmedia type: SSM Flash\n"},
        {[](tDevice& d) { d.driveInfo.mediaType = MEDIA_UNKNOWN; }, "\t\tmedia type: unknown\n"},
        {[](tDevice& d) { d.driveInfo.mediaType = static_cast<eMediaKind>(42); }, "\t\tmedia type: unknown\n"},
        {[](tDevice& d) { d.driveInfo.driveType = TAPE_DRIVE; }, "\t\tdrive type: Tape\n"},
        {[](tDevice& d) { d.driveInfo.driveType = static_cast<eDeviceKind>(8); }, "\t\tdrive type: \n"},
        {[](tDevice& d) { d.driveInfo.interfaceType = SCSI_INTERFACE; }, "\t\tinterface type: SCSI/SAS/FC/etc\n"},
        {[](tDevice& d) { d.driveInfo.interfaceType = IEEE_1394_INTERFACE; },
         "\t\tinterface type: IEEE 1394/Firewire\n"},
        {[](tDevice& d) { d.driveInfo.interfaceType = static_cast<eHostInterface>(9); }, "\t\tinterface type: \n"},
        {[](tDevice& d) { d.driveInfo.zonedType = ZONED_TYPE_HOST_MANAGED; }, "\t\tzoned type: host managed\n"},
        {[](tDevice& d) { d.driveInfo.zonedType = ZONED_TYPE_UNKNOWN; }, "\t\tzoned type: unknown\n"},
        {[](tDevice& d) { d.driveInfo.zonedType = static_cast<eZoneModel>(5); }, "\t\tzoned type: \n"},
        {[](tDevice& d) { d.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_CSMI; },
         "\t\t\tPassthrough type: ATA CSMI CDBs (legacy, should be using SAT)\n"},
        {[](tDevice& d) { d.driveInfo.passthroughHacks.passthroughType = NVME_PASSTHROUGH_ASMEDIA_BASIC; },
         "\t\t\tPassthrough type: NVMe ASMedia Basic\n"},
        {[](tDevice& d) { d.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_UNKNOWN; },
         "\t\t\tPassthrough type: ATA unknown\n"},
        {[](tDevice& d) { d.driveInfo.passthroughHacks.passthroughType = PASSTHROUGH_NONE; },
         "\t\t\tPassthrough type: None\n"},
        {[](tDevice& d) { d.driveInfo.passthroughHacks.passthroughType = static_cast<ePassthroughMethod>(6); },
         "\t\t\tPassthrough type: \n"},
    };
    // Out-of-range values do not all behave alike. Media type 42 falls back to the text "unknown",
    // while drive type 8, interface 9, zoned type 5 and passthrough type 6 leave the label with no
    // text after it. The newline in each expected line is what proves the text empty.
    for (const auto& c : cases)
    {
        tDevice device{};
        c.set(device);
        EXPECT_TRUE(contains(dump_Of(&device), c.line)) << c.line;
    }
}

// The bus kind sets the width of the hex IDs. Vendor 0xA2B prints as 0A2B for USB and PCI, as
// 000A2B for IEEE 1394 and as 00000A2B when the kind is unknown. The unknown kind still prints its
// IDs, because the valid flags decide that and not the adapter type.
TEST(DeviceRecordDump, AdapterIdsArePaddedByBusKind)
{
    struct
    {
        uint32_t adapterType;
        const char* heading;
        const char* vendorLine;
        const char* productLine;
    } const cases[] = {
        {ADAPTER_TYPE_USB, "\t\t\tUSB:\n", "\t\t\t\tVendorID: 0A2Bh\n", "\t\t\t\tProductID: 003Ch\n"},
        {ADAPTER_TYPE_PCI, "\t\t\tPCI/PCIe:\n", "\t\t\t\tVendorID: 0A2Bh\n", "\t\t\t\tProductID: 003Ch\n"},
        {ADAPTER_TYPE_IEEE1394, "\t\t\tIEEE1394:\n", "\t\t\t\tVendorID: 000A2Bh\n", "\t\t\t\tProductID: 00003Ch\n"},
        {ADAPTER_TYPE_UNKNOWN, "\t\t\tUnknown or no adapter info available\n", "\t\t\t\tVendorID: 00000A2Bh\n",
         "\t\t\t\tProductID: 0000003Ch\n"},
    };
    for (const auto& c : cases)
    {
        tDevice device{};
        tAdapterInfo& adapter = device.driveInfo.adapterInfo;
        adapter.adapterType = c.adapterType;
        adapter.vendorIdValid = true;
        adapter.vendorId = 0xA2B;
        adapter.productIdValid = true;
        adapter.productId = 0x3C;
        adapter.revision = 0x77; // not valid: not printed
        const std::string dump = dump_Of(&device);
        // The three strings are joined before the search, so the lines must follow each other
        // directly under the right heading.
        EXPECT_TRUE(contains(dump, std::string(c.heading) + c.vendorLine + c.productLine)) << dump;
        EXPECT_FALSE(contains(dump, "Revision: ")) << dump;
    }
}

// Version parts appear according to their own valid flags, not their values: major and build are
// printed, and minor is left out although it is 1. The namespace ID is printed in hex without a
// prefix, so 0x1F gives 1F.
TEST(DeviceRecordDump, DriverAndDriveLines)
{
    tDevice device{};
    tDriveInfo& drive = device.driveInfo;
    strcpy(drive.driverInfo.driverName, "sd");
    strcpy(drive.driverInfo.driverVersionString, "3.1.4");
    drive.driverInfo.majorValid = true;
    drive.driverInfo.major = 3;
    drive.driverInfo.buildValid = true;
    drive.driverInfo.build = 4;
    drive.driverInfo.minor = 1; // not valid: not printed
    drive.driveType = NVME_DRIVE;
    drive.namespaceId = 0x1F;
    drive.defaultTimeout = 60;
    drive.scsiVersion = 6;
    const std::string dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t\tdriver name: sd\n\t\t\tdriver version string: 3.1.4\n"
                               "\t\t\tmajor ver: 3\n\t\t\tbuild number: 4\n"))
        << dump;
    EXPECT_FALSE(contains(dump, "minor ver"));
    EXPECT_TRUE(contains(dump, "\t\tDefault timeout overridden as 60 seconds\n"
                               "\t\tNamespace ID set as 1F\n\t\tSCSI Version: 6\n"))
        << dump;
    EXPECT_FALSE(contains(dump, "---ata flags---"));

    // Only the drive type changes, and namespaceId is still 0x1F. The missing namespace line
    // therefore shows that the drive type controls it. With no ATA flags set, the flags heading is
    // followed directly by the timeout line.
    drive.driveType = ATA_DRIVE;
    const std::string ataDump = dump_Of(&device);
    EXPECT_TRUE(contains(ataDump, "\t\t---ata flags---\n\t\tDefault timeout")) << ataDump;
    EXPECT_FALSE(contains(ataDump, "Namespace ID"));
}

TEST(DeviceRecordDump, HeaderLinesForHooksAndForcingFlags)
{
    tDevice device{};
    device.issueIo = [](scsiIoContext*) { return SUCCESS; };
    device.issueNvmeIo = [](nvmeCommandContext*) { return SUCCESS; };
    device.deviceScanFlags = DEVICE_SCAN_FORCE_ATA_PIO | DEVICE_SCAN_FORCE_ATA_DMA | DEVICE_SCAN_FORCE_ATA_UDMA;
    const std::string dump = dump_Of(&device);
    // A position of 0 means that these lines open the dump, with the hook lines first, then the
    // forcing lines, then the drive section.
    EXPECT_EQ(0u, dump.find("\n---Low Level tDevice information---\n"
                            "\tissue io function pointer set\n"
                            "\tissue nvme io function pointer set\n"
                            "\tForcing ATA PIO only\n"
                            "\tForcing ATA DMA mode\n"
                            "\tForcing ATA UDMA mode\n"
                            "\t---Drive Info---\n"))
        << dump;

    // The forcing flags are tested as separate bits, so one can be printed without the others.
    // Searching for "ATA DMA" is precise enough, since "ATA UDMA" does not contain it.
    device.deviceScanFlags = DEVICE_SCAN_FORCE_ATA_DMA;
    const std::string dmaOnly = dump_Of(&device);
    EXPECT_TRUE(contains(dmaOnly, "Forcing ATA DMA mode"));
    EXPECT_FALSE(contains(dmaOnly, "Forcing ATA PIO only"));
    EXPECT_FALSE(contains(dmaOnly, "Forcing ATA UDMA mode"));
}

// The flag for no report command takes precedence: while it is set, the two supported forms are
// hidden even though their own flags are true.
TEST(DeviceRecordDump, NoReportOpcodesHidesTheOpcodeForms)
{
    tDevice device{};
    tScsiHacks& scsi = device.driveInfo.passthroughHacks.scsiHacks;
    scsi.reportSingleOpcodes = true;
    scsi.reportAllOpcodes = true;
    scsi.noReportOpcodes = true;
    std::string dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t\t\tNRSUPOP (no report supported operation codes command)\n"));
    EXPECT_FALSE(contains(dump, "SUPSOP ("));
    EXPECT_FALSE(contains(dump, "REPALLOP"));

    // The two form flags were not touched, so clearing this one flag is enough to bring their
    // lines back.
    scsi.noReportOpcodes = false;
    dump = dump_Of(&device);
    EXPECT_FALSE(contains(dump, "NRSUPOP"));
    EXPECT_TRUE(contains(dump, "\t\t\t\tSUPSOP (report single operation codes supported)\n"
                               "\t\t\t\tREPALLOP (report all operation codes supported)\n"))
        << dump;
}

TEST(DeviceRecordDump, ReadWriteSizesOnlyWhenKnown)
{
    tDevice device{};
    tScsiHacks& scsi = device.driveInfo.passthroughHacks.scsiHacks;
    scsi.rw10 = true;
    scsi.rw16 = true;
    // The sizes are already set here but stay hidden, because readWriteKnown says whether they
    // mean anything.
    EXPECT_FALSE(contains(dump_Of(&device), "RW10"));
    scsi.readWriteKnown = true;
    const std::string dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t\t\tRW10 (read/write 10 byte commands)\n"
                               "\t\t\t\tRW16 (read/write 16 byte commands)\n"))
        << dump;
    EXPECT_FALSE(contains(dump, "RW6"));
}

TEST(DeviceRecordDump, ScsiHackLinesInOrder)
{
    tDevice device{};
    tScsiHacks& scsi = device.driveInfo.passthroughHacks.scsiHacks;
    scsi.unitSerialNumberAvailable = true;
    scsi.noVpdPages = true;
    scsi.noModeSubpages = true;
    scsi.noLogSubpages = true;
    scsi.securityProtocolInc512 = true;
    scsi.noWriteBufferDeferred = true;
    scsi.maxTransferLength = 65536;
    const std::string dump = dump_Of(&device);
    // The match runs from the SCSI heading to the NVMe heading, so an extra line, a missing line
    // or a changed order fails. A flag added to the dump needs its place in this list.
    EXPECT_TRUE(contains(dump, "\t\t\t---SCSI Hacks---\n"
                               "\t\t\t\tUNA (unit serial number available)\n"
                               "\t\t\t\tNVPD (no VPD pages supported)\n"
                               "\t\t\t\tNMSP (no Mode page subpages supported)\n"
                               "\t\t\t\tNLPS (no Log page subpages supported)\n"
                               "\t\t\t\tSECPROTI512 (security protocol command with inc512 bit supported)\n"
                               "\t\t\t\tWBND (HBA blocks SCSI write buffer - deferred download modes)\n"
                               "\t\t\t\tMXFER = 65536B\n"
                               "\t\t\t---NVMe Hacks---\n"))
        << dump;
}

TEST(DeviceRecordDump, NvmeHackLines)
{
    tDevice device{};
    tNvmeHacks& nvme = device.driveInfo.passthroughHacks.nvmeHacks;
    // The transfer length is printed whether or not passthrough is limited, unlike the command
    // list that limitedPassthrough switches on.
    nvme.maxNvmeTransferLength = 131072;
    nvme.getLogPage = true; // without LIMPT the allowed commands are not listed
    std::string dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t\t---NVMe Hacks---\n\t\t\t\tMPTLENGTH = 131072B\n\t\t\t---ATA Hacks---\n")) << dump;

    nvme.limitedPassthrough = true;
    nvme.anyIdentify = true;
    nvme.identifyController = true;
    nvme.sanitizeOverwrite = true;
    nvme.formatUserErase = true;
    nvme.formatCryptoErase = true;
    dump = dump_Of(&device);
    // The dump's order is its own and not the order of assignment: crypto erase is listed before
    // user erase although it was set later.
    EXPECT_TRUE(contains(dump, "\t\t\t\tLIMPT (Limited passthrough capabilities. Only specific commands are allowed)\n"
                               "\t\t\t\tAllowed commands:\n"
                               "\t\t\t\t\tAny identify command\n"
                               "\t\t\t\t\tGet Log Page\n"
                               "\t\t\t\t\tSanitize Overwrite Erase\n"
                               "\t\t\t\t\tFormat - SES = crypto erase\n"
                               "\t\t\t\t\tFormat - SES = user erase\n"
                               "\t\t\t\tMPTLENGTH = 131072B\n"))
        << dump;
    // identifyController is true, but the entry for any identify command covers it, so the
    // narrower line is left out.
    EXPECT_FALSE(contains(dump, "Identify controller"));

    // With the general flag cleared, the separate identify flags count again, and both lines
    // appear ahead of Get Log Page.
    nvme.anyIdentify = false;
    nvme.identifyNamespace = true;
    dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t\t\t\tIdentify controller\n\t\t\t\t\tIdentify namespace\n\t\t\t\t\tGet Log Page\n"))
        << dump;
}

TEST(DeviceRecordDump, AtaHackLines)
{
    tDevice device{};
    tAtaHacks& ata = device.driveInfo.passthroughHacks.ataHacks;
    ata.sctSmartOnly = true;
    ata.noMultipleMode = true;
    ata.maxAtaTransferLength = 8192;
    ata.possibleUsbNvme = true;
    device.driveInfo.passthroughHacks.hacksSetByAdapterIds = true;
    const std::string dump = dump_Of(&device);
    EXPECT_TRUE(contains(dump, "\t\t---Passthrough Hacks---\n"
                               "\t\t\tHacks were setup from the reported adapter information\n"
                               "\t\t\tPassthrough type: SAT/system/none\n"))
        << dump;
    // The text continues to the OS heading, so these four lines must be the complete ATA list, in
    // this order.
    EXPECT_TRUE(contains(dump, "\t\t\t---ATA Hacks---\n"
                               "\t\t\t\tSCTSM (SCT commands only compatible with smart commands)\n"
                               "\t\t\t\tNOMMPIO (Do not use multiple mode read/write commands on this device. "
                               "They are not handled correctly)\n"
                               "\t\t\t\tMPTXFER = 8192B\n"
                               "\t\t\t\tPEMUNV (Adapter is possibly a USB to NVMe adapter that responds to SAT "
                               "ATA identify CDBs with only MN, SN, FW)\n"
                               "\t---OS Info---\n"))
        << dump;
}

TEST(DeviceRecordDump, OsInfoLines)
{
    tDevice device{};
    tOSInfo& os = device.osInfo;
    strcpy(os.handleName, "/dev/sg2");
    strcpy(os.friendlyName, "sg2");
    os.minimumAlignment = 8;
    os.fd = 5;
    // The first member marks the address as valid; the rest are host, channel, target and LUN, as
    // the expected lines show. The driver version and the file system information below also start
    // with their valid flag.
    os.scsiAddress = {true, 1, 0, 3, 0};
    os.secondHandleValid = true;
    strcpy(os.secondHandleName, "/dev/sdc");
    strcpy(os.secondHandleFriendlyName, "sdc");
    os.sgDriverVersion = {true, 3, 5, 36};
    os.osReadWriteRecommended = true;
    os.lastRecordedError = 13;
    os.fileSystemInfo = {true, false, true};
    const std::string expected = "\t---OS Info---\n"
                                 "\t\thandle name: /dev/sg2\n"
                                 "\t\tfriendly name: sg2\n"
                                 "\t\tminimum memory alignment: 8\n"
                                 "\t\t---Linux Unique info---\n"
                                 "\t\t\tFD is valid\n"
                                 "\t\t\tSCSI Address:\n"
                                 "\t\t\t\tHost: 1\n"
                                 "\t\t\t\tChannel: 0\n"
                                 "\t\t\t\tTarget: 3\n"
                                 "\t\t\t\tLun: 0\n"
                                 "\t\t\tSecond Handle name: /dev/sdc\n"
                                 "\t\t\tSecond Handle friendly name: sdc\n"
                                 "\t\t\tSG Driver Version:\n"
                                 "\t\t\t\tMajor: 3\n"
                                 "\t\t\t\tMinor: 5\n"
                                 "\t\t\t\tRevision: 36\n"
                                 "\t\t\tOS read-write recommended: true\n"
                                 "\t\t\tlast recorded error: 13\n"
                                 "\t\t\tFile system Info:\n"
                                 "\t\t\t\tNo active file systems detected\n"
                                 "\t\t\t\tDetected that this is the system disk\n"
                                 "\n";
    std::string dump = dump_Of(&device);
    // This has to stop the test, because substr throws when it is given the npos that a failed
    // find returns.
    ASSERT_NE(std::string::npos, dump.find("\t---OS Info---\n"));
    // Compares everything from the OS heading to the end of the dump, so nothing may follow this
    // section while no CSMI block is attached.
    EXPECT_EQ(expected, dump.substr(dump.find("\t---OS Info---\n"))) << dump;

    // The second pass turns the conditions around: a negative fd removes its line, an open second
    // handle adds one, and an active file system changes the wording.
    os.fd = -1;
    os.secondHandleOpen = true;
    os.fileSystemInfo.activeFileSystem = true;
    dump = dump_Of(&device);
    EXPECT_FALSE(contains(dump, "FD is valid"));
    EXPECT_TRUE(contains(dump, "\t\t\tSecond handle is open\n"));
    EXPECT_TRUE(contains(dump, "\t\t\t\tActive file system detected on device\n"));
}

// Goes through the three states in turn: no block, a block not marked valid, and a valid block.
// The record only holds a pointer to the local block, which therefore has to outlive the dump
// calls.
TEST(DeviceRecordDump, CsmiBlockOnlyWhenSetAndValid)
{
    tDevice device{};
    EXPECT_FALSE(contains(dump_Of(&device), "CSMI"));

    csmiDeviceInfo block{};
    device.osInfo.csmiDeviceInfo = &block;
    EXPECT_FALSE(contains(dump_Of(&device), "CSMI")); // set but not valid: no CSMI section at all

    block.csmiDeviceInfoValid = true;
    const std::string dump = dump_Of(&device);
    // The CSMI block follows the OS lines, last in the dump.
    const std::string start = "\t\t\tlast recorded error: 0\n\n=====CSMI Info=====\n\tCSMI Version: 0.0\n";
    // Stops on failure, which also guarantees that the dump is longer than the 26 characters
    // subtracted from its size below.
    ASSERT_NE(std::string::npos, dump.find(start)) << dump;
    // 26 is the length of the expected ending: one tab, 23 characters of text and two newlines.
    // Changing that text means changing the number as well.
    EXPECT_EQ("\tSCSI Address: Not Valid\n\n", dump.substr(dump.size() - 26)) << dump;
}

// Called directly, the CSMI printer reports a missing or invalid block with a message, whereas the
// full dump leaves the section out without a word.
TEST(DeviceRecordCsmi, PrintWithoutBlockSaysSo)
{
    tDevice device{};
    csmiDeviceInfo block{};
    // The cast gives both list elements the same pointer type; a bare nullptr next to &block would
    // leave the list's element type undeducible.
    for (csmiDeviceInfo* info : {static_cast<csmiDeviceInfo*>(nullptr), &block})
    {
        device.osInfo.csmiDeviceInfo = info;
        fflush(stdout);
        testing::internal::CaptureStdout();
        print_CSMI_Device_Info(&device);
        fflush(stdout);
        EXPECT_EQ("No CSMI info, not a CSMI supporting device.\n", testing::internal::GetCapturedStdout());
    }
}

} // namespace
