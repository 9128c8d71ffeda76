// NVMe Format NVM against the simulated controller: how a request maps to the command's fields,
// the refusals sent nothing, the progress indicator of a format that goes on, the device record
// after a format, and the controller's format capabilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "format.h"
#include "health_sim_fixture.h"

namespace
{
// Nanoseconds in a second, for the simulated clock.
constexpr uint64_t NS = 1000000000ULL;

// The neutral request: current namespace, same block size, same metadata. Tests change only the
// fields they are about, so a difference in the command comes from that change.
nvmeFormatParameters keep_Everything()
{
    nvmeFormatParameters request = {};
    request.currentNamespaceOnly = true;
    // While formatNumberProvided is false, this field is not an index into the format list: 1
    // keeps the current block size and 0 lets newSize decide.
    request.formatNumber = 1; // keep the block size
    request.currentMetadataSize = true;
    return request;
}

class NvmeFormat : public HealthSimFixture
{
  protected:
    // Format NVM commands sent: CDW10 and NSID of each.
    std::vector<std::pair<uint32_t, uint32_t>> formats()
    {
        // Collects the Format NVM commands from the whole log, in the order sent. Other commands,
        // such as the identifies needed to build the request, are skipped, so an empty result
        // means that no format was started.
        std::vector<std::pair<uint32_t, uint32_t>> found;
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.admin() && record.nvme.opcode() == 0x80)
                found.emplace_back(record.nvme.cdw[10], record.nvme.nsid());
        return found;
    }
};

TEST_F(NvmeFormat, RequestsMapToTheCommandFields)
{
    struct Row
    {
        const char* name;
        uint8_t formatIndex;
        bool extendedLba;      // FLBAS bit 4 of the namespace
        // 09h is protection type 1 in the low three bits plus bit 3, which places the protection
        // information in the first metadata bytes.
        uint8_t protectionNow; // DPS of the namespace
        // Applied to the result of keep_Everything. The lambdas capture nothing, so they convert
        // to a plain function pointer.
        void (*edit)(nvmeFormatParameters&);
        uint32_t cdw10;
        uint32_t nsid;
    };
    // CDW10 holds the format index in bits 0 to 3, extended LBAs in bit 4, the protection type
    // from bit 5, its location in bit 8 and the erase setting from bit 9. Type 1 in the first
    // bytes on format 1 is thus 001h + 020h + 100h = 121h, and a crypto erase is 2 << 9 = 400h.
    const Row rows[] = {
        // The namespace can do extended LBAs (MC bit 0) but does not use them: nothing changes.
        {"nothing changes", 0, false, 0, [](nvmeFormatParameters&) {}, 0x000, 1},
        {"keeps extended LBAs", 1, true, 0, [](nvmeFormatParameters&) {}, 0x011, 1},
        {"keeps PI type 1 first", 1, false, 0x09, [](nvmeFormatParameters&) {}, 0x121, 1},
        {"to 4096 bytes", 0, false, 0,
         [](nvmeFormatParameters& r) {
             r.formatNumber = 0;
             r.newSize = 4096;
         },
         0x002, 1},
        {"to 4096 bytes with 8 metadata bytes", 0, false, 0,
         [](nvmeFormatParameters& r) {
             r.formatNumber = 0;
             r.newSize = 4096;
             r.currentMetadataSize = false;
             r.metadataSize = 8;
         },
         0x003, 1},
        {"format number given", 0, false, 0,
         [](nvmeFormatParameters& r) {
             r.formatNumberProvided = true;
             r.formatNumber = 4;
         },
         0x004, 1},
        {"user data erase", 0, false, 0, [](nvmeFormatParameters& r) { r.secureEraseSettings = 1; }, 0x200, 1},
        {"crypto erase", 0, false, 0, [](nvmeFormatParameters& r) { r.secureEraseSettings = 2; }, 0x400, 1},
        {"unknown erase setting sends none", 0, false, 0, [](nvmeFormatParameters& r) { r.secureEraseSettings = 5; },
         0x000, 1},
        {"PI type 1 in the first bytes", 1, false, 0,
         [](nvmeFormatParameters& r) {
             r.changeProtectionType = true;
             r.protectionType = 1;
             r.changeProtectionLocation = true;
             r.protectionLocation = 1;
         },
         0x121, 1},
        {"PI off", 1, false, 0x09,
         [](nvmeFormatParameters& r) {
             // Only the type is changed, so the location bit is carried over from the namespace:
             // 121h becomes 101h, not 001h.
             r.changeProtectionType = true;
             r.protectionType = 0;
         },
         0x101, 1},
        {"extended LBAs asked for", 1, false, 0,
         [](nvmeFormatParameters& r) {
             // Sets bit 4 on a namespace that did not use extended LBAs: 001h + 010h = 011h.
             r.changeMetadataSettings = true;
             r.metadataSettings = 1;
         },
         0x011, 1},
        {"every namespace", 0, false, 0, [](nvmeFormatParameters& r) { r.currentNamespaceOnly = false; }, 0x000,
         0xFFFFFFFF},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // The namespace's present state is set before opening, because the fields that a request
        // leaves alone are filled in from it.
        config.namespaces[0].formatIndex = row.formatIndex;
        config.namespaces[0].metadataAtEndOfLba = row.extendedLba;
        config.namespaces[0].protectionSettings = row.protectionNow;
        open_Nvme(config);
        nvmeFormatParameters request = keep_Everything();
        row.edit(request);
        // The last argument is false, so the call returns after starting the format instead of
        // polling it.
        EXPECT_EQ(SUCCESS, run_NVMe_Format(&device, request, false));
        const auto sent = formats();
        ASSERT_EQ(1u, sent.size()) << log().text();
        EXPECT_EQ(row.cdw10, sent[0].first);
        EXPECT_EQ(row.nsid, sent[0].second);
    }
}

TEST_F(NvmeFormat, RefusalsSendNothing)
{
    struct Row
    {
        const char* name;
        // Bit 2 (04h) tells that the controller can do a crypto erase. Only the last row clears
        // it, so the other refusals cannot stem from it.
        uint8_t fna;
        void (*edit)(nvmeFormatParameters&);
        const char* message;
    };
    const Row rows[] = {
        {"no format of that size", 0x04,
         [](nvmeFormatParameters& r) {
             r.formatNumber = 0;
             r.newSize = 1024;
         },
         "ERROR: Invalid format requested\n"},
        {"no format of that metadata size", 0x04,
         [](nvmeFormatParameters& r) {
             // The block size stays at 512, and no format pairs that with 16 metadata bytes.
             r.currentMetadataSize = false;
             r.metadataSize = 16;
         },
         "ERROR: Invalid format requested\n"},
        {"format number past NLBAF", 0x04,
         [](nvmeFormatParameters& r) {
             r.formatNumberProvided = true;
             // The simulated namespace has formats 0 to 4, so 5 is the first number out of range.
             r.formatNumber = 5;
         },
         "ERROR: Invalid format requested\n"},
        {"crypto erase the controller lacks", 0x00, [](nvmeFormatParameters& r) { r.secureEraseSettings = 2; },
         "ERROR: Crypto Erase not supported by the device\n"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.fna = row.fna;
        open_Nvme(config);
        // The messages are compared below, so the verbosity is set to a level that prints them.
        device.verbosity = VERBOSITY_DEFAULT;
        nvmeFormatParameters request = keep_Everything();
        row.edit(request);
        capturedOutput out;
        EXPECT_EQ(NOT_SUPPORTED, run_NVMe_Format(&device, request, false));
        EXPECT_EQ(row.message, out.standard());
        EXPECT_TRUE(formats().empty());
    }
}

TEST_F(NvmeFormat, SingleFormatNamespaceTakesNumberZero)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // A single format with no metadata and 2^12 = 4096-byte blocks. NLBAF counts from zero and is
    // 0 here, so number 0 equals the limit and must still be accepted.
    config.namespaces[0].lbaFormats = {SimNvmeLbaFormat(0, 12)};
    open_Nvme(config);
    nvmeFormatParameters request = keep_Everything();
    request.formatNumberProvided = true;
    request.formatNumber = 0;
    EXPECT_EQ(SUCCESS, run_NVMe_Format(&device, request, false));
    EXPECT_EQ(1u, formats().size());
}

TEST_F(NvmeFormat, RecordFollowsTheNewBlockSizeBothWays)
{
    open_Nvme();
    ASSERT_EQ(512u, device.driveInfo.logicalBlockSize);
    struct Step
    {
        uint32_t size;
        uint32_t blockAfter;
        uint64_t maxLbaAfter;
    };
    // The namespace keeps its 512000000 bytes: 1000000 blocks of 512, or 125000 of 4096 with last
    // LBA 124999. The second step starts from what the first left behind, so the way back is
    // tested too.
    for (const Step& step : {Step{4096, 4096, 124999}, Step{512, 512, 999999}})
    {
        nvmeFormatParameters request = keep_Everything();
        request.formatNumber = 0;
        request.newSize = step.size;
        ASSERT_EQ(SUCCESS, run_NVMe_Format(&device, request, true));
        EXPECT_EQ(step.blockAfter, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(step.maxLbaAfter, device.driveInfo.maxLba);
        // The namespace size is a count of blocks, one more than the last LBA.
        EXPECT_EQ(step.maxLbaAfter + 1, nvme->name_Space(1).config.size);
    }
}

TEST_F(NvmeFormat, ProgressIndicatorCountsDown)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // With 100 seconds in total, each simulated second is one percent.
    config.formatProgressSeconds = 100;
    open_Nvme(config);
    nvmeFormatParameters request = keep_Everything();
    request.formatNumber = 0;
    request.newSize = 4096;
    ASSERT_EQ(SUCCESS, run_NVMe_Format(&device, request, false));
    uint8_t percent = 0;
    clock->advance_Nanoseconds(30 * NS);
    EXPECT_EQ(IN_PROGRESS, get_NVM_Format_Progress(&device, &percent));
    // The controller reports what is left, and the function turns it round: after 30 of 100
    // seconds, 70 percent remain and 30 are returned.
    EXPECT_EQ(30u, percent);
    {
        capturedOutput out;
        EXPECT_EQ(IN_PROGRESS, show_NVM_Format_Progress(&device));
        EXPECT_EQ("\tFormat Progress = 30% \n", out.standard());
    }
    clock->advance_Nanoseconds(70 * NS);
    EXPECT_EQ(SUCCESS, get_NVM_Format_Progress(&device, &percent));
    // A finished format reads as 0 percent together with SUCCESS, so callers must use the return
    // value, not the percentage, to see the end.
    EXPECT_EQ(0u, percent);
    // The record shows the new block size even though the format was started without waiting for
    // its end.
    EXPECT_EQ(4096u, device.driveInfo.logicalBlockSize);
}

TEST_F(NvmeFormat, PolledFormatEndsOnlyWhenTheIndicatorDoes)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.formatProgressSeconds = 60;
    open_Nvme(config);
    device.verbosity = VERBOSITY_DEFAULT;
    capturedOutput out;
    ASSERT_EQ(SUCCESS, run_NVMe_Format(&device, keep_Everything(), true));
    // The time passes on the simulated clock. A call that returned as soon as the command was
    // accepted would fall short of the 60 seconds.
    EXPECT_GE(seconds_Waited(), 60u);
    const std::vector<uint64_t> waits = clock->waits();
    ASSERT_GE(waits.size(), 2u);
    // The first look comes after 2 seconds and the next 5 seconds later, the interval that the
    // message announces.
    EXPECT_EQ(2 * NS, waits[0]);
    EXPECT_EQ(5 * NS, waits[1]);
    EXPECT_NE(std::string::npos, out.standard().find("Progress will be updated every  5 seconds \n")) << out.standard();
    // After 2 of 60 seconds, 96.67 percent remain. The indicator holds whole percents, here 96,
    // which gives 100 - 96 = 4.
    EXPECT_NE(std::string::npos, out.standard().find("\r\tPercent Complete: 4%")) << out.standard();
    uint8_t percent = 0;
    EXPECT_EQ(SUCCESS, get_NVM_Format_Progress(&device, &percent));
}

TEST_F(NvmeFormat, IndicatorNotRunningReadsAsDone)
{
    open_Nvme(); // FPI 00h: not reported
    // Starts at 9 so that the 0 expected below must have been written by the call.
    uint8_t percent = 9;
    EXPECT_EQ(SUCCESS, get_NVM_Format_Progress(&device, &percent));
    EXPECT_EQ(0u, percent);
    capturedOutput out;
    EXPECT_EQ(SUCCESS, show_NVM_Format_Progress(&device));
    EXPECT_EQ("\tA format is not detected as running. Either it is complete or the device does not report its "
              "progress\n",
              out.standard());
    EXPECT_EQ(BAD_PARAMETER, get_NVM_Format_Progress(&device, nullptr));
}

// Bit 1 of OACS announces Format NVM. In FNA, bit 0 makes a format and bit 1 an erase apply to all
// namespaces, and bit 2 offers crypto erase.
TEST_F(NvmeFormat, FormatSupportFromOacsAndFna)
{
    struct Row
    {
        uint16_t oacs;
        uint8_t fna;
        bool supported, all, secureAll, crypto, broadcast;
    };
    const Row rows[] = {
        {0x0017, 0x00, true, false, false, false, true},
        {0x0017, 0x07, true, true, true, true, true},
        {0x0017, 0x08, true, false, false, false, false},
    };
    for (const Row& row : rows)
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.oacs = row.oacs;
        config.fna = row.fna;
        open_Nvme(config);
        nvmeFormatSupport support = {};
        ASSERT_EQ(SUCCESS, get_NVMe_Format_Support(&device, &support));
        EXPECT_EQ(row.supported, support.formatSupported);
        EXPECT_EQ(row.all, support.formatAppliesToAllNamespaces);
        EXPECT_EQ(row.secureAll, support.secureEraseAppliesToAllNamespaces);
        EXPECT_EQ(row.crypto, support.cryptographicEraseSupported);
        EXPECT_EQ(row.broadcast, support.broadcastNamespaceAllowed);
    }
}

TEST_F(NvmeFormat, ControllerWithoutFormatLeavesTheRecordAlone)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // 0015h is 0017h without bit 1, the Format NVM bit.
    config.oacs = 0x0015;
    open_Nvme(config);
    nvmeFormatSupport support = {};
    // Set beforehand to show that these fields are left untouched when the controller cannot
    // format. A caller must therefore check formatSupported before reading the others.
    support.broadcastNamespaceAllowed = true;
    support.cryptographicEraseSupported = true;
    // Lack of the command is an answer, not an error: the call returns SUCCESS and reports it in
    // formatSupported.
    EXPECT_EQ(SUCCESS, get_NVMe_Format_Support(&device, &support));
    EXPECT_FALSE(support.formatSupported);
    EXPECT_TRUE(support.broadcastNamespaceAllowed);
    EXPECT_TRUE(support.cryptographicEraseSupported);
    // A null pointer gives NOT_SUPPORTED here, whereas get_NVM_Format_Progress answers it with
    // BAD_PARAMETER.
    EXPECT_EQ(NOT_SUPPORTED, get_NVMe_Format_Support(&device, nullptr));
}

TEST_F(NvmeFormat, OtherDriveTypesAreNotSupported)
{
    // The fixture can open a SCSI disk as well. Each of the three calls must turn it down by its
    // drive type.
    open_Scsi();
    nvmeFormatSupport support = {};
    EXPECT_EQ(NOT_SUPPORTED, get_NVMe_Format_Support(&device, &support));
    uint8_t percent = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_NVM_Format_Progress(&device, &percent));
    EXPECT_EQ(NOT_SUPPORTED, run_NVMe_Format(&device, keep_Everything(), false));
}

TEST_F(NvmeFormat, MapFindsSizeAndMetadataTogether)
{
    open_Nvme();
    EXPECT_EQ(0u, map_NVM_Format_To_Format_Number(&device, 512, 0));
    EXPECT_EQ(1u, map_NVM_Format_To_Format_Number(&device, 512, 8));
    EXPECT_EQ(4u, map_NVM_Format_To_Format_Number(&device, 4096, 64));
    // 255 means that no format matches. There are 4096-byte formats with 0, 8 and 64 metadata
    // bytes, but the block size alone is not enough for a match.
    EXPECT_EQ(255u, map_NVM_Format_To_Format_Number(&device, 4096, 16));
    EXPECT_EQ(255u, map_NVM_Format_To_Format_Number(&device, 0, 0));
}
} // namespace
