// Firmware-download support of simulated SCSI, SATA and NVMe drives: what each query path finds,
// the limits and alignment, the NVMe slots and the recommended mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "captured_output.h"
#include "firmware_download.h"
#include "health_sim_fixture.h"

namespace
{
// Zeroed record with its size and version filled in, because the query rejects a record whose size
// is too small or whose version is 0.
firmwareDownloadSupport fresh_Record(uint32_t version = FWDL_SUPPORT_VERSION)
{
    firmwareDownloadSupport support;
    std::memset(&support, 0, sizeof(support));
    support.size = sizeof(support);
    support.version = version;
    return support;
}

// What a case expects of the record; fields a case does not care about stay unchecked.
struct ExpectedModes
{
    // The cases fill this struct by position, so a new or moved field shifts the meaning of every
    // initialiser below.
    bool full, segmented, deferred, select, incomplete;
    uint32_t recommended;
    uint32_t minSegment, maxSegment;
    // Kept apart from the byte value because the two do not always match: 9 goes with 512, but an
    // NVMe granularity of 12288 bytes has exponent 13, and no restriction is 255 with 1 byte.
    uint8_t offsetExponent;
    uint32_t offsetBytes;
    uint32_t mlu;
};

// Demands that some mode is supported, so it suits only records from a successful query.
void expect_Modes(const firmwareDownloadSupport& s, const ExpectedModes& e)
{
    EXPECT_TRUE(s.anyModeSupported);
    EXPECT_EQ(e.full, s.fullSupported);
    EXPECT_EQ(e.segmented, s.segmentedSupported);
    EXPECT_EQ(e.deferred, s.deferredSupported);
    EXPECT_EQ(e.select, s.deferredSelectActivationSupported);
    EXPECT_EQ(e.incomplete, s.infoPossiblyIncomplete);
    EXPECT_EQ(e.recommended, s.recommendedMode);
    EXPECT_EQ(e.minSegment, s.minSegmentSize);
    EXPECT_EQ(e.maxSegment, s.maxSegmentSize);
    EXPECT_EQ(e.offsetExponent, s.offsetBoundaryExponent);
    EXPECT_EQ(e.offsetBytes, s.offsetBoundaryBytes);
    EXPECT_EQ(e.mlu, s.multipleLogicalUnits);
}

class FirmwareSupport : public HealthSimFixture
{
  protected:
    // Hands the record back even when the query is expected to fail, which lets a test verify that
    // nothing was filled in.
    firmwareDownloadSupport query(uint32_t version = FWDL_SUPPORT_VERSION, eReturnValues expected = SUCCESS)
    {
        firmwareDownloadSupport support = fresh_Record(version);
        EXPECT_EQ(expected, get_Supported_FWDL_Modes(&device, &support));
        return support;
    }
    // REPORT SUPPORTED OPERATION CODES commands sent, as their reporting options.
    std::vector<uint8_t> report_Options()
    {
        std::vector<uint8_t> options;
        // Opcode A3h is shared by several commands; service action 0Ch in the low five bits of
        // byte 1 singles out this one. The reporting option is in the low three bits of byte 2.
        for (const SimCommandRecord& record : sent())
            if (record.opcode() == 0xA3 && (record.cdb[1] & 0x1F) == 0x0C)
                options.push_back(record.cdb[2] & 0x07);
        return options;
    }
};

SimScsiDiskConfig fwdl_Sas_Config()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // Lists the Extended INQUIRY page, 86h, among the disk's VPD pages.
    config.vpdPages.push_back(0x86);
    return config;
}

struct ScsiCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setUp)(SimScsiDiskConfig&);
    ExpectedModes expected;
    std::vector<uint8_t> reportOptions; // the REPORT SUPPORTED OPERATION CODES forms tried, in order
};

TEST_F(FirmwareSupport, ScsiQueryPathsFindTheModesTheDriveReports)
{
    // The cases run from the most exact source to the vaguest. Option 2 asks about one service
    // action, 1 about one opcode, and 0 for the whole list. Where the answer does not name the
    // modes, full and segmented are assumed and the record is marked as possibly incomplete.
    const ScsiCase cases[] = {
        {"modes as service actions",
         [](SimScsiDiskConfig& c) {
             c.microcodeModesAsServiceActions = true;
             c.commandMlu[0x3B] = 1;
             // The usage mask of the length field gives both limits: its lowest set bit is the
             // minimum, 200h, and the mask itself is the maximum, FE00h.
             c.microcodeLengthUsage = 0x00FE00;
             // The exponent is a power of two, so 3 means offsets in steps of 8 bytes.
             c.readBufferOffsetExponent = 3;
         },
         {true, true, true, true, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 0x200, 0xFE00, 3, 8, 1},
         {2, 2, 2, 2}},
        {"service actions without the deferred modes",
         [](SimScsiDiskConfig& c) {
             c.microcodeModesAsServiceActions = true;
             // Full and segmented only. With both deferred modes gone, the recommendation drops to
             // segmented.
             c.microcodeModes = {0x05, 0x07};
         },
         {true, true, false, false, false, DL_FW_SEGMENTED, 0, FWDL_NO_MAX_SEGMENT, 9, 512, 0},
         {2, 2, 2, 2}},
        {"one command only",
         [](SimScsiDiskConfig& c) {
             // Bit n lets the disk answer reporting option n. 0Bh has bits 0, 1 and 3, so option 2
             // is refused and option 1 answers, which gives the sequence 2, 1.
             c.reportOpcodesOptions = 0x0B;
             // The lowest set bit is 10h, the minimum; the mask itself is the maximum.
             c.microcodeLengthUsage = 0x0FFFF0;
         },
         {true, true, false, false, true, DL_FW_SEGMENTED, 0x10, 0x0FFFF0, 9, 512, 0},
         {2, 1}},
        {"the whole list, no service actions",
         [](SimScsiDiskConfig& c) { c.reportOpcodesOptions = 0x01; },
         {true, true, false, false, true, DL_FW_SEGMENTED, 0, 0, 9, 512, 0},
         {2, 1, 0, 0}},
        {"the whole list, modes as service actions",
         [](SimScsiDiskConfig& c) {
             // Only option 0 is answered here, so 2 and 1 are tried in vain first. Because the
             // list carries service actions, the deferred modes are found and the record counts as
             // complete.
             c.reportOpcodesOptions = 0x01;
             c.microcodeModesAsServiceActions = true;
             c.commandMlu[0x3B] = 2;
         },
         {true, true, true, true, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 0, 0xFFFF, 9, 512, 2},
         {2, 1, 0, 0}},
        {"no REPORT SUPPORTED OPERATION CODES, no CmdDt",
         [](SimScsiDiskConfig& c) { c.unsupportedOpcodes = {0xA3}; },
         {true, true, false, false, true, DL_FW_SEGMENTED, 0, 0, 9, 512, 0},
         {2}},
        {"CmdDt answers",
         [](SimScsiDiskConfig& c) {
             // One refused report ends that path, and the query turns to the command support data
             // of INQUIRY. The mask FF00h then yields a minimum of 100h and a maximum of FF00h.
             c.unsupportedOpcodes = {0xA3};
             c.commandSupportData = true;
             c.microcodeLengthUsage = 0x00FF00;
         },
         {true, true, false, false, true, DL_FW_SEGMENTED, 0x100, 0xFF00, 9, 512, 0},
         {2}},
        {"the SCSI view of an NVMe drive",
         [](SimScsiDiskConfig& c) {
             c.unsupportedOpcodes = {0xA3};
             // This vendor name alone changes the outcome: the same refused report now gives full
             // and deferred without segmented, and offsets in steps of 4096 bytes.
             c.vendor = "NVMe";
         },
         {true, false, true, false, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 0, 0, 12, 4096, 3},
         {2}},
    };
    for (const ScsiCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimScsiDiskConfig config = fwdl_Sas_Config();
        c.setUp(config);
        // Each case gets its own disk, since the settings have to be in place before the device is
        // opened.
        open_Scsi(config);
        const firmwareDownloadSupport support = query();
        expect_Modes(support, c.expected);
        // Order matters as well as content: a fall-back tried too early would give the same modes
        // with a different sequence.
        EXPECT_EQ(c.reportOptions, report_Options());
    }
}

TEST_F(FirmwareSupport, ScsiExtendedInquiryAloneWhenTheDriveHasNoOpcodeReport)
{
    SimScsiDiskConfig config = fwdl_Sas_Config();
    config.extendedInquiryMicrocode = true;
    // Mode 0Dh, the one with selectable activation events, is missing, so deferred is expected
    // without select.
    config.microcodeModes = {0x05, 0x07, 0x0E, 0x0F};
    config.microcodeActivationEvents = 0xC0; // power cycle, hard reset
    config.activateMicrocode = 2;
    // 2 to the power 0 allows any byte offset, hence the expected boundary of 1.
    config.readBufferOffsetExponent = 0;
    open_Scsi(config);
    // Set on the opened device. It rules out the opcode report, which leaves the Extended INQUIRY
    // page and the READ BUFFER descriptor as sources.
    device.driveInfo.passthroughHacks.scsiHacks.noReportOpcodes = true;
    const firmwareDownloadSupport support = query();
    expect_Modes(support, {true, true, true, false, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 0, 0, 0, 1, 0});
    EXPECT_TRUE(support.activateOnPowerCycle);
    EXPECT_TRUE(support.activateOnHardReset);
    EXPECT_FALSE(support.activateOnVendorEvent);
    EXPECT_EQ(2u, support.microcodeActivation);
    EXPECT_TRUE(report_Options().empty());
}

TEST_F(FirmwareSupport, HostBlockingDeferredWriteBufferNeverGetsADeferredMode)
{
    SimScsiDiskConfig config = fwdl_Sas_Config();
    config.microcodeModesAsServiceActions = true;
    open_Scsi(config);
    // The drive still reports the deferred modes and the record still shows them; what changes is
    // the recommendation, which must be a mode the host lets through.
    device.driveInfo.passthroughHacks.scsiHacks.noWriteBufferDeferred = true;
    // Both record versions are queried because they can recommend different deferred modes, and
    // neither may do so here.
    for (uint32_t version : {1u, 2u})
    {
        const firmwareDownloadSupport support = query(version);
        EXPECT_TRUE(support.deferredSupported);
        EXPECT_EQ(static_cast<uint32_t>(DL_FW_SEGMENTED), support.recommendedMode) << "version " << version;
    }
}

TEST_F(FirmwareSupport, ScsiDriveWithoutAnyDownloadModeIsNotSupported)
{
    SimScsiDiskConfig config = fwdl_Sas_Config();
    config.microcodeModesAsServiceActions = true;
    // 04h is a microcode mode of WRITE BUFFER, but not one that the query looks for.
    config.microcodeModes = {0x04};
    // Bit 2 alone. If option 1 were answered too, the query could fall back to it and assume full
    // and segmented, as in the case with one command only.
    config.reportOpcodesOptions = 0x04; // only the per-mode form
    open_Scsi(config);
    const firmwareDownloadSupport support = query(FWDL_SUPPORT_VERSION, NOT_SUPPORTED);
    EXPECT_FALSE(support.anyModeSupported);
    EXPECT_EQ(0u, support.recommendedMode);
}

// IDENTIFY words of a SATA drive and the capabilities page of its identify log.
struct AtaCase
{
    const char* name;
    void (*setUp)(SimAtaDriveConfig&);
    std::vector<uint8_t> capabilitiesPage; // log 30h page 03h; empty: the drive's own
    ExpectedModes expected;
    // Whether download by DMA is expected to be reported.
    bool dma;
    // The recommendation for a version 1 record, which gets plain deferred where the current
    // version gets deferred with activation.
    uint32_t versionOneMode;
};

// Builds the page from three little-endian 64-bit words at bytes 0, 8 and 16. The download word
// holds the maximum segment in bits 31:16 and the minimum in bits 15:0; FFFFh in both stands for
// no limits.
std::vector<uint8_t> capabilities_Page(uint64_t supported, uint64_t download)
{
    std::vector<uint8_t> page(512, 0);
    // Valid bit, page number 03h and revision 1. In memory this is 01 00 03 00 00 00 00 80.
    const uint64_t header = 1ULL << 63 | 0x03ULL << 16 | 0x0001;
    for (int i = 0; i < 8; ++i)
    {
        page[static_cast<size_t>(i)] = static_cast<uint8_t>(header >> (8 * i));
        page[8 + static_cast<size_t>(i)] = static_cast<uint8_t>(supported >> (8 * i));
        page[16 + static_cast<size_t>(i)] = static_cast<uint8_t>(download >> (8 * i));
    }
    return page;
}

// Bit 63 marks a 64-bit word of the page as valid. The last case below leaves it out, and the mode
// bits and zero sizes in that page must then be ignored.
constexpr uint64_t VALID = 1ULL << 63;

TEST_F(FirmwareSupport, AtaIdentifyAndCapabilitiesPage)
{
    const AtaCase cases[] = {
        {"deferred in the capabilities page",
         [](SimAtaDriveConfig&) {},
         {},
         {true, true, true, false, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 1, 128, 9, 512, 0},
         true,
         DL_FW_DEFERRED},
        {"segmented only",
         [](SimAtaDriveConfig& c) { c.downloadDeferred = false; },
         {},
         {true, true, false, false, false, DL_FW_SEGMENTED, 1, 128, 9, 512, 0},
         true,
         DL_FW_SEGMENTED},
        {"PIO download, segment limits from words 234 and 235",
         [](SimAtaDriveConfig& c) {
             c.downloadMicrocodeDma = false;
             c.downloadDeferred = false;
             // Without general purpose logging the identify log cannot be read, so the limits have
             // to come from the IDENTIFY words.
             c.gpl = false;
             // Word 234 holds the minimum and word 235 the maximum, both in 512-byte blocks.
             c.identifyWords[234] = 8;
             c.identifyWords[235] = 0x200;
         },
         {},
         {true, true, false, false, false, DL_FW_SEGMENTED, 8, 0x200, 0, 0, 0},
         false,
         DL_FW_SEGMENTED},
        {"unset page sizes mean no limits",
         [](SimAtaDriveConfig& c) { c.downloadSegmented = false; },
         capabilities_Page(VALID | 1ULL << 14, VALID | 0xFFFFULL << 16 | 0xFFFF),
         {true, false, false, false, false, DL_FW_FULL, 0, FWDL_NO_MAX_SEGMENT, 9, 512, 0},
         true,
         DL_FW_FULL},
        {"page sizes and the DMA bit",
         [](SimAtaDriveConfig& c) {
             // IDENTIFY offers neither segmented nor DMA download here, so the true values
             // expected for both can only come from the page. Its sizes are 80h and 01h, giving
             // 128 and 1 blocks.
             c.downloadSegmented = false;
             c.downloadMicrocodeDma = false;
         },
         capabilities_Page(VALID | 1ULL << 33 | 1ULL << 3, VALID | 1ULL << 34 | 0x80ULL << 16 | 0x01),
         {true, true, true, false, false, DL_FW_DEFERRED_PLUS_ACTIVATE, 1, 0x80, 0, 0, 0},
         true,
         DL_FW_DEFERRED},
        {"a page without its valid bits adds nothing",
         [](SimAtaDriveConfig& c) { c.downloadSegmented = false; },
         capabilities_Page(1ULL << 3, 1ULL << 34 | 1ULL << 32),
         {true, false, false, false, false, DL_FW_FULL, 0, FWDL_NO_MAX_SEGMENT, 9, 512, 0},
         true,
         DL_FW_FULL},
    };
    for (const AtaCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimAtaDriveConfig config = health_Ata_Config();
        c.setUp(config);
        // The drive has to exist before its log page can be replaced, and the page has to be
        // replaced before the query reads it.
        open_Ata(config);
        if (!c.capabilitiesPage.empty())
            ata().set_Log_Page(0x30, 3, c.capabilitiesPage);
        const firmwareDownloadSupport support = query();
        expect_Modes(support, c.expected);
        EXPECT_EQ(c.dma, support.dmaDownloadSupported);
        EXPECT_EQ(64u, support.recommendedSegmentSize);
        // A second query of the same drive, now with a version 1 record.
        EXPECT_EQ(c.versionOneMode, query(1).recommendedMode);
    }
}

TEST_F(FirmwareSupport, AtaWithoutDownloadMicrocodeIsNotSupported)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Without the command itself, whatever else the preset says about download modes must not
    // count.
    config.downloadMicrocode = false;
    open_Ata(config);
    EXPECT_FALSE(query(FWDL_SUPPORT_VERSION, NOT_SUPPORTED).anyModeSupported);
}

struct NvmeGranularityCase
{
    // Firmware update granularity as the controller reports it, in units of 4 KiB.
    uint8_t fwug;
    uint32_t bytes;
    uint8_t exponent;
    // The same granularity in 512-byte blocks: 12288 bytes are 24 blocks.
    uint32_t minSegment;
};

TEST_F(FirmwareSupport, NvmeUpdateGranularityGivesTheOffsetAlignment)
{
    // Three units show why bytes and exponent are both stored: 12288 lies between 2 to the power
    // 13 and 14, and the exponent takes the lower one.
    const NvmeGranularityCase cases[] = {
        {0x00, 0, 0, 0},       // not reported
        {0x01, 4096, 12, 8},   // one 4 KiB unit
        {0x02, 8192, 13, 16},  // two units
        {0x03, 12288, 13, 24}, // not a power of two: rounded down
        {0xFF, 1, 255, 0},     // no restriction
    };
    for (const NvmeGranularityCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "FWUG " << unsigned(c.fwug));
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.fwug = c.fwug;
        open_Nvme(config);
        const firmwareDownloadSupport support = query();
        // For NVMe, deferred is the single mode reported, with no maximum segment; the granularity
        // changes only the minimum and the offset alignment.
        expect_Modes(support, {false, false, true, false, false, DL_FW_DEFERRED_PLUS_ACTIVATE, c.minSegment,
                               FWDL_NO_MAX_SEGMENT, c.exponent, c.bytes, 3});
    }
}

TEST_F(FirmwareSupport, NvmeSlotRevisionsOnlyForTheSlotsTheControllerHas)
{
    struct SlotCase
    {
        // Bit 0 is the read-only first slot, bits 3:1 the number of slots and bit 4 activation
        // without reset. 17h is 0001 0111 in binary: read-only, three slots, no reset needed.
        uint8_t frmw;
        uint8_t slots;
        bool readOnly, noReset;
    } cases[] = {{0x0E, 7, false, false}, {0x17, 3, true, true}, {0x02, 1, false, false}};
    // Revisions for slots 2 to 7. They are given even to controllers with fewer slots, to show
    // that the surplus ones are not reported.
    const std::vector<std::string> others = {"2.0", "3.0", "4.0", "5.0", "6.0", "7.0"};
    for (const SlotCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "FRMW " << unsigned(c.frmw));
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.frmw = c.frmw;
        config.otherSlots = others;
        open_Nvme(config);
        const firmwareDownloadSupport support = query();
        EXPECT_TRUE(support.slotInfoValid);
        EXPECT_EQ(c.slots, support.slotCount);
        EXPECT_EQ(c.readOnly, support.firstSlotReadOnly);
        EXPECT_EQ(c.noReset, support.activationWithoutReset);
        EXPECT_EQ(1, support.activeSlot);
        EXPECT_EQ(0, support.nextActiveSlot);
        // Slots count from 1 but the array from 0. The loop covers the whole array, so entries
        // past the controller's slots must be empty.
        for (unsigned slot = 1; slot <= FWDL_MAX_SLOTS; ++slot)
        {
            // Slot 2 takes the first entry of others, hence the offset of 2; slot 1 is tested
            // first so that this index cannot wrap.
            const std::string expected =
                slot > c.slots ? std::string() : (slot == 1 ? std::string("1.0") : others[slot - 2]);
            // The log pads a revision with spaces to its 8 characters.
            std::string revision = support.slotRevisions[slot - 1];
            // For an empty revision the search returns npos, and adding 1 wraps it to 0, so the
            // erase stays within the string.
            revision.erase(revision.find_last_not_of(' ') + 1);
            EXPECT_EQ(expected, revision) << "slot " << slot;
        }
    }
}

TEST_F(FirmwareSupport, NvmeWithoutFirmwareCommandsIsNotSupported)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // 13h has bits 0, 1 and 4 set. Bit 2, which announces the firmware download and commit
    // commands, is clear.
    config.oacs = 0x0013;
    open_Nvme(config);
    const firmwareDownloadSupport support = query(FWDL_SUPPORT_VERSION, NOT_SUPPORTED);
    EXPECT_FALSE(support.anyModeSupported);
    EXPECT_FALSE(support.slotInfoValid);
    // 02h is Get Log Page: the slot log must not be read from a controller without firmware
    // commands.
    EXPECT_TRUE(nvme_Admin(0x02).empty());
}

TEST_F(FirmwareSupport, BadRecordsAreRefusedBeforeAnyCommand)
{
    open_Nvme();
    EXPECT_EQ(BAD_PARAMETER, get_Supported_FWDL_Modes(&device, nullptr));
    firmwareDownloadSupport versionZero = fresh_Record(0);
    EXPECT_EQ(BAD_PARAMETER, get_Supported_FWDL_Modes(&device, &versionZero));
    firmwareDownloadSupport small = fresh_Record();
    // One byte below the smallest accepted size, to test the exact limit.
    small.size = FWDL_SUPPORT_MIN_SIZE - 1;
    EXPECT_EQ(BAD_PARAMETER, get_Supported_FWDL_Modes(&device, &small));
    // A refused record must not be written to, as its real extent is unknown.
    EXPECT_FALSE(small.anyModeSupported);
    EXPECT_TRUE(log().all().empty());
}

TEST_F(FirmwareSupport, OtherDriveTypesAreNotSupported)
{
    open_Nvme();
    // Changed after opening, so the rest of the device still looks like a working NVMe drive and
    // the type alone decides.
    device.driveInfo.driveType = TAPE_DRIVE;
    query(FWDL_SUPPORT_VERSION, NOT_SUPPORTED);
    // For such a drive the function has nothing to add and must hand back the result it was given,
    // whichever it is.
    EXPECT_EQ(SUCCESS, check_For_Power_Cycle_Required(SUCCESS, &device));
    EXPECT_EQ(POWER_CYCLE_REQUIRED, check_For_Power_Cycle_Required(POWER_CYCLE_REQUIRED, &device));
}

// ---- The download procedure ----

std::vector<uint8_t> test_Image(size_t bytes)
{
    // Byte i is 7i + 3 modulo 256: 3, 10, 17 and so on. As 7 is odd, all 256 values occur before
    // the pattern repeats.
    std::vector<uint8_t> image(bytes);
    for (size_t i = 0; i < bytes; ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    return image;
}

// The request only borrows the image, so the vector must outlive it and must not be resized
// meanwhile. An empty image gives a null pointer. segmentBlocks counts 512-byte blocks; with 0 the
// download picks the size itself.
firmwareUpdateRequest fresh_Request(std::vector<uint8_t>& image, uint32_t mode, uint16_t segmentBlocks = 0)
{
    firmwareUpdateRequest request;
    std::memset(&request, 0, sizeof(request));
    request.size = sizeof(request);
    request.version = 2;
    request.dlMode = mode;
    request.segmentSize = segmentBlocks;
    request.firmwareFileMem = image.empty() ? nullptr : image.data();
    request.firmwareMemoryLength = static_cast<uint32_t>(image.size());
    return request;
}

// One download command as the drive received it: mode or subcommand, offset and length in bytes.
struct Piece
{
    uint8_t mode;
    uint32_t offset;
    uint32_t length;
    // Lets whole vectors of pieces be compared, so a missing, extra or misplaced command fails the
    // test.
    bool operator==(const Piece& o) const { return mode == o.mode && offset == o.offset && length == o.length; }
};

// Used by the test library to print pieces when a comparison fails. The cast keeps the mode from
// being printed as a character.
std::ostream& operator<<(std::ostream& out, const Piece& p)
{
    return out << "{" << std::hex << unsigned(p.mode) << std::dec << ", " << p.offset << ", " << p.length << "}";
}

class FirmwareDownload : public FirmwareSupport
{
  protected:
    // Reads the WRITE BUFFER commands back from their command blocks. Offset and length are 24-bit
    // big-endian fields at bytes 3 to 5 and 6 to 8: 00 80 00 is 32768.
    std::vector<Piece> write_Buffers()
    {
        std::vector<Piece> pieces;
        for (const SimCommandRecord& record : sent())
            if (record.opcode() == 0x3B)
                pieces.push_back({static_cast<uint8_t>(record.cdb[1] & 0x1F),
                                  static_cast<uint32_t>(record.cdb[3] << 16 | record.cdb[4] << 8 | record.cdb[5]),
                                  static_cast<uint32_t>(record.cdb[6] << 16 | record.cdb[7] << 8 | record.cdb[8])});
        return pieces;
    }
    std::vector<Piece> microcode_Commands()
    {
        std::vector<Piece> pieces;
        for (const SimAtaExecuted& command : ata().commands())
        {
            const SimAtaTaskFile& tf = command.taskFile;
            // 92h is DOWNLOAD MICROCODE and 93h its DMA form; either may carry the image.
            if (tf.command != 0x92 && tf.command != 0x93)
                continue;
            // The 16-bit block count is split between the count field, low half, and LBA low, high
            // half. The offset sits in LBA mid and high. Both are in 512-byte blocks, so an offset
            // of 64 becomes 32768 bytes.
            const uint32_t blocks = (tf.count & 0xFF) | static_cast<uint32_t>(tf.lba_Low()) << 8;
            const uint32_t offset = tf.lba_Mid() | static_cast<uint32_t>(tf.lba_High()) << 8;
            pieces.push_back({static_cast<uint8_t>(tf.feature), offset * 512, blocks * 512});
        }
        return pieces;
    }
};

struct ScsiDownloadCase
{
    const char* name;
    void (*setUp)(SimScsiDiskConfig&);
    uint32_t mode;
    uint16_t segmentBlocks;
    std::vector<Piece> expected;
    // How often the simulated disk must have activated new microcode by the end; a deferred
    // download without activation leaves it at 0.
    unsigned activations;
    const char* printed; // a line the download prints, or ""
};

TEST_F(FirmwareDownload, ScsiImageGoesOutInTheChosenMode)
{
    // The image is 65536 bytes in every case. With 48 blocks per segment, or 24576 bytes, two full
    // segments leave 16384 for the third. A segment size of 0 ends up as 32768 bytes, and the
    // activation is a command of its own without data.
    const ScsiDownloadCase cases[] = {
        {"automatic: deferred, then activation",
         [](SimScsiDiskConfig& c) { c.microcodeModesAsServiceActions = true; },
         DL_FW_DEFERRED_PLUS_ACTIVATE,
         0,
         {{0x0E, 0, 32768}, {0x0E, 32768, 32768}, {0x0F, 0, 0}},
         1,
         ""},
        {"segmented with a remainder",
         [](SimScsiDiskConfig&) {},
         DL_FW_SEGMENTED,
         48,
         {{0x07, 0, 24576}, {0x07, 24576, 24576}, {0x07, 49152, 16384}},
         1,
         ""},
        {"the whole image at once", [](SimScsiDiskConfig&) {}, DL_FW_FULL, 0, {{0x05, 0, 65536}}, 1, ""},
        {"deferred refused: segmented instead",
         [](SimScsiDiskConfig& c) {
             // Makes the query promise deferred download, as for the SCSI view of an NVMe drive,
             // while the disk accepts just modes 05h and 07h. The first piece fails, and the image
             // starts again from offset 0 in segmented mode.
             c.unsupportedOpcodes = {0xA3};
             c.vendor = "NVMe";
             c.microcodeModes = {0x05, 0x07};
         },
         DL_FW_DEFERRED_PLUS_ACTIVATE,
         0,
         {{0x0E, 0, 32768}, {0x07, 0, 32768}, {0x07, 32768, 32768}},
         1,
         "Retrying the download with segmented download mode to verify.\n"},
        {"deferred through a filtering controller warns",
         [](SimScsiDiskConfig&) {},
         DL_FW_DEFERRED,
         128,
         {{0x0E, 0, 65536}},
         0,
         "         If the firmware update fails, try using segmented download instead.\n"},
    };
    for (const ScsiDownloadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimScsiDiskConfig config = fwdl_Sas_Config();
        c.setUp(config);
        open_Scsi(config);
        device.verbosity = VERBOSITY_DEFAULT;
        // Only the last case asks for this mode, so the filtering host applies to that case alone.
        if (c.mode == DL_FW_DEFERRED)
            device.driveInfo.passthroughHacks.scsiHacks.noWriteBufferDeferred = true;
        std::vector<uint8_t> image = test_Image(65536);
        firmwareUpdateRequest request = fresh_Request(image, c.mode, c.segmentBlocks);
        capturedOutput output;
        EXPECT_EQ(SUCCESS, firmware_Download(&device, &request));
        EXPECT_EQ(c.expected, write_Buffers());
        EXPECT_EQ(c.activations, disk().microcode_Activations());
        if (*c.printed)
        {
            // Looks for the line anywhere in the output, because other messages may surround it.
            EXPECT_NE(std::string::npos, output.all().find(c.printed)) << output.all();
        }
        // The drive is asked whether it is ready and its cache is flushed before any image byte.
        const std::vector<SimCommandRecord> commands = sent();
        // The end index stands for not found. A missing ready or flush command therefore fails the
        // comparisons below instead of passing unnoticed.
        size_t ready = commands.size(), flush = commands.size(), firstWrite = commands.size();
        // Walks backwards so that the last value stored is the earliest position of each command.
        // Opcode 00h is TEST UNIT READY, 35h SYNCHRONIZE CACHE and 3Bh WRITE BUFFER.
        for (size_t i = commands.size(); i-- > 0;)
        {
            if (commands[i].opcode() == 0x00)
                ready = i;
            if (commands[i].opcode() == 0x35)
                flush = i;
            if (commands[i].opcode() == 0x3B)
                firstWrite = i;
        }
        EXPECT_LT(ready, flush);
        EXPECT_LT(flush, firstWrite);
    }
}

struct AtaDownloadCase
{
    const char* name;
    uint32_t mode;
    uint16_t segmentBlocks;
    size_t imageBytes;
    std::vector<Piece> expected;
};

TEST_F(FirmwareDownload, AtaImageGoesOutInWholeBlocks)
{
    // 65700 bytes are two segments of 32768 and a rest of 164, which goes out as one block of 512.
    // A segment of 160 blocks is larger than the whole image, so the first piece is also the last.
    const AtaDownloadCase cases[] = {
        {"automatic: deferred, then activation",
         DL_FW_DEFERRED_PLUS_ACTIVATE,
         64,
         65536,
         {{0x0E, 0, 32768}, {0x0E, 32768, 32768}, {0x0F, 0, 0}}},
        {"segmented, the remainder padded to a block",
         DL_FW_SEGMENTED,
         64,
         65700,
         {{0x03, 0, 32768}, {0x03, 32768, 32768}, {0x03, 65536, 512}}},
        {"one segment carries only the last flag", DL_FW_SEGMENTED, 160, 65536, {{0x03, 0, 65536}}},
    };
    for (const AtaDownloadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimAtaDriveConfig config = health_Ata_Config();
        // Rounds up to whole blocks, since the drive receives the padding too: 65700 becomes 129
        // blocks, or 66048 bytes.
        config.microcodeImageBytes = static_cast<uint32_t>((c.imageBytes + 511) / 512 * 512);
        config.newFirmware = "SIM20002";
        open_Ata(config);
        std::vector<uint8_t> image = test_Image(c.imageBytes);
        firmwareUpdateRequest request = fresh_Request(image, c.mode, c.segmentBlocks);
        EXPECT_EQ(SUCCESS, firmware_Download(&device, &request));
        EXPECT_EQ(c.expected, microcode_Commands());
        // The new revision shows that the drive took the complete image and activated it, beyond
        // the commands having been sent.
        EXPECT_EQ("SIM20002", ata().firmware_Revision());
    }
}

TEST_F(FirmwareDownload, ARefusedLastSegmentStaysAFailureWhenItsStatusIsToBeIgnored)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.downloadSegmented = false; // mode 03h is aborted
    open_Ata(config);
    std::vector<uint8_t> image = test_Image(65536);
    // 128 blocks are exactly the 65536 bytes of the image, so the refused segment is the final
    // one, to which the ignore flag applies.
    firmwareUpdateRequest request = fresh_Request(image, DL_FW_SEGMENTED, 128);
    request.ignoreStatusOfFinalSegment = true;
    EXPECT_NE(SUCCESS, firmware_Download(&device, &request));
    // One attempt and no second one in another mode.
    EXPECT_EQ((std::vector<Piece>{{0x03, 0, 65536}}), microcode_Commands());
    // The old revision is still in place, so reporting success here would mislead the caller.
    EXPECT_EQ("SIM10001", ata().firmware_Revision());
}

TEST_F(FirmwareDownload, NvmeSegmentsAreKeptUntilTheCommit)
{
    open_Nvme();
    std::vector<uint8_t> image = test_Image(65536);
    // 64 blocks are 32768 bytes or 8192 dwords, which the command states as 8191; the image needs
    // two of them.
    firmwareUpdateRequest request = fresh_Request(image, DL_FW_SEGMENTED, 64);
    request.firmwareSlot = 2;
    EXPECT_EQ(SUCCESS, firmware_Download(&device, &request));
    // CDW10: dwords to send - 1; offsets follow in CDW11.
    EXPECT_EQ((std::vector<uint32_t>{8191, 8191}), nvme_Admin(0x11));
    // 10h is the commit. It must come exactly once, after both pieces sent with 11h.
    ASSERT_EQ(1u, nvme_Admin(0x10).size());
    EXPECT_EQ(2u, nvme_Admin(0x10)[0] & 0x07); // the slot asked for
}

TEST_F(FirmwareDownload, RequestsThatCannotBeCarriedOut)
{
    // One device serves all the requests, so the empty log further down covers every refusal
    // before it.
    open_Nvme();
    std::vector<uint8_t> image = test_Image(4096);
    std::vector<uint8_t> none;
    EXPECT_EQ(BAD_PARAMETER, firmware_Download(&device, nullptr));
    firmwareUpdateRequest small = fresh_Request(image, DL_FW_FULL);
    small.size = FWDL_REQUEST_MIN_SIZE - 1;
    EXPECT_EQ(BAD_PARAMETER, firmware_Download(&device, &small));
    firmwareUpdateRequest versionZero = fresh_Request(image, DL_FW_FULL);
    versionZero.version = 0;
    EXPECT_EQ(BAD_PARAMETER, firmware_Download(&device, &versionZero));
    // 7 is not a known download mode and has to be caught before the drive is addressed.
    firmwareUpdateRequest unknownMode = fresh_Request(image, 7);
    EXPECT_EQ(BAD_PARAMETER, firmware_Download(&device, &unknownMode));
    // Has to stand before the requests below, which are well formed and may reach the drive.
    EXPECT_TRUE(log().all().empty());

    device.verbosity = VERBOSITY_DEFAULT;
    {
        capturedOutput output;
        // An empty image is well formed as a request, so it gives FAILURE with a message and not
        // BAD_PARAMETER.
        firmwareUpdateRequest empty = fresh_Request(none, DL_FW_SEGMENTED);
        EXPECT_EQ(FAILURE, firmware_Download(&device, &empty));
        EXPECT_EQ("Error: empty file\n", output.all());
    }
    // Activating an image already on the controller needs a slot to name. The zeroed request
    // leaves slot 0, which is refused with neither a download nor a commit sent.
    firmwareUpdateRequest activateSlotZero = fresh_Request(none, DL_FW_ACTIVATE);
    activateSlotZero.existingFirmwareImage = true;
    EXPECT_EQ(NOT_SUPPORTED, firmware_Download(&device, &activateSlotZero));
    EXPECT_TRUE(nvme_Admin(0x11).empty());
    EXPECT_TRUE(nvme_Admin(0x10).empty());
}

TEST_F(FirmwareDownload, AutomaticChoiceWithoutAnyModeSendsNothing)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // Bit 2 is clear again, so the controller offers no firmware commands and the automatic choice
    // has no mode to pick.
    config.oacs = 0x0013;
    open_Nvme(config);
    std::vector<uint8_t> image = test_Image(4096);
    firmwareUpdateRequest request = fresh_Request(image, DL_FW_DEFERRED_PLUS_ACTIVATE);
    EXPECT_EQ(NOT_SUPPORTED, firmware_Download(&device, &request));
    EXPECT_TRUE(nvme_Admin(0x11).empty());
}

// ---- The support report ----

struct ShowCase
{
    const char* name;
    // Receives a zeroed record and a device that already has its model and revision, and sets just
    // what the case is about.
    void (*fill)(firmwareDownloadSupport&, tDevice&);
    // The complete output, compared character for character, so order, tabs and blanks count.
    const char* text;
};

TEST(ShowSupportedFwdlModes, PrintsTheRecord)
{
    const ShowCase cases[] = {
        {"NVMe controller with slots",
         [](firmwareDownloadSupport& s, tDevice& d) {
             d.driveInfo.driveType = NVME_DRIVE;
             s.anyModeSupported = s.deferredSupported = true;
             // Printed as "No maximum"; the minimum stays 0 and is printed as "No minimum".
             s.maxSegmentSize = FWDL_NO_MAX_SEGMENT;
             s.recommendedSegmentSize = 64;
             s.offsetBoundaryBytes = 4096;
             s.slotInfoValid = s.firstSlotReadOnly = true;
             // The third slot gets no revision, which the report has to show as not available
             // instead of leaving it out.
             s.slotCount = 3;
             s.activeSlot = 1;
             s.nextActiveSlot = 2;
             // Padded to eight characters as in the firmware log; the report prints the blanks as
             // they are.
             std::strcpy(s.slotRevisions[0], "1.0     ");
             std::strcpy(s.slotRevisions[1], "2.0     ");
         },
         "===Download Support information===\n"
         "Model Number: SIM MODEL\n"
         "Firmware Revision: FW01\n"
         "Modes Supported:\n"
         "\tDeferred (Requires activation command to activate)\n"
         "Maximum Segment Size (512B Blocks): No maximum\n"
         "Minimum Segment Size (512B Blocks): No minimum\n"
         "Recommended Segment Size (512B Blocks): 64\n"
         "Buffer Offset required (Bytes): 4096\n"
         "Firmware Slot Info:\n"
         "\tSlot 1 (Read Only) (Active): 1.0     \n"
         "\tSlot 2 (Next Active): 2.0     \n"
         "\tSlot 3: Not Available\n"},
        {"SCSI drive behind a USB bridge, found by a fall-back",
         [](firmwareDownloadSupport& s, tDevice& d) {
             d.driveInfo.driveType = SCSI_DRIVE;
             d.driveInfo.interfaceType = USB_INTERFACE;
             // With a bridge in between, the drive's own names come first and those of the bridge
             // follow in parentheses.
             std::strcpy(d.driveInfo.bridgeChildInfo.modelNumber, "CHILD MODEL");
             std::strcpy(d.driveInfo.bridgeChildInfo.firmwareRevision, "CFW1");
             s.anyModeSupported = s.fullSupported = s.segmentedSupported = s.segmentedNeedsPowerCycle = true;
             s.deferredSupported = s.deferredSelectActivationSupported = true;
             // Hard reset stays unset, so the list of events must skip it. The mention of it
             // further down comes from the activation value 2.
             s.activateOnPowerCycle = s.activateOnVendorEvent = true;
             // Adds the warning at the end of the report; the first case leaves it unset and ends
             // with the slots.
             s.infoPossiblyIncomplete = true;
             // Printed in decimal: FE00h is 65024 and 200h below is 512.
             s.maxSegmentSize = 0xFE00;
             s.minSegmentSize = 0x200;
             s.recommendedSegmentSize = 64;
             s.offsetBoundaryBytes = 512;
             s.microcodeActivation = 2;
         },
         "===Download Support information===\n"
         "Model Number: CHILD MODEL (SIM MODEL)\n"
         "Firmware Revision: CFW1 (FW01)\n"
         "Modes Supported:\n"
         "\tFull\n"
         "\tSegmented (requires power cycle to activate code)\n"
         "\tDeferred (Requires power cycle or activation command to activate)\n"
         "\tDeferred - Select activation events\n"
         "\t    Supported Activation events:\n"
         "\t\tPower Cycle\n"
         "\t\tVendor Specific\n"
         "Maximum Segment Size (512B Blocks): 65024\n"
         "Minimum Segment Size (512B Blocks): 512\n"
         "Recommended Segment Size (512B Blocks): 64\n"
         "Buffer Offset required (Bytes): 512\n"
         "Microcode Activation: Activated after vendor specific event, power cycle, or hard reset\n"
         "\nWARNING: FWDL Support information may be incomplete.\n"
         "         The drive did not report its download modes directly, so they were\n"
         "         worked out from an older or more general query. Modes the drive\n"
         "         supports may be missing above; segmented download is the usual\n"
         "         choice for such a drive.\n"},
        {"no mode", [](firmwareDownloadSupport&, tDevice& d) { d.driveInfo.driveType = ATA_DRIVE; },
         "===Download Support information===\n"
         "Model Number: SIM MODEL\n"
         "Firmware Revision: FW01\n"
         "Modes Supported:\n"},
    };
    for (const ShowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Value initialisation zeroes the device, so fields a case leaves alone cannot bring stray
        // text into the report.
        tDevice device = tDevice();
        std::strcpy(device.driveInfo.modelNumber, "SIM MODEL");
        std::strcpy(device.driveInfo.firmwareRevision, "FW01");
        firmwareDownloadSupport support = fresh_Record();
        // Runs after the defaults are set, so a case can override them.
        c.fill(support, device);
        capturedOutput output;
        show_Supported_FWDL_Modes(&device, &support);
        EXPECT_EQ(c.text, output.all());
    }
}

TEST(ShowSupportedFwdlModes, PrintsNothingForABadRecord)
{
    tDevice device = tDevice();
    firmwareDownloadSupport small = fresh_Record();
    small.size = FWDL_SUPPORT_MIN_SIZE - 1;
    // With a mode set there would be something to print, so the silence is owed to the size check.
    small.anyModeSupported = true;
    capturedOutput output;
    show_Supported_FWDL_Modes(&device, nullptr);
    show_Supported_FWDL_Modes(&device, &small);
    EXPECT_EQ("", output.all());
}
} // namespace
