#pragma once
// Opening simulated drives while their answers are damaged: one machine per test, each case a
// full get_Device (open and identification) with its own ioctl budget and its own damage, and the
// answers of an undamaged opening as real-shaped seeds for the direct parser tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "common_public.h"
#include "fuzz_answers.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "sim_sense.h"
#include "virtual_clock.h"

// Commands one identification may send before it counts as stuck in a loop.
constexpr size_t FUZZ_IDENTIFY_IOCTL_BUDGET = 400;

// Every tenth case runs with the most verbose output, whose printing decodes the answers again.
inline eVerbosity fuzz_Case_Verbosity(size_t caseIndex)
{
    return caseIndex % 10 == 9 ? VERBOSITY_BUFFERS : VERBOSITY_QUIET;
}

class FuzzSimMachine
{
  public:
    explicit FuzzSimMachine(const std::function<void(SimMachine&)>& build)
    {
        build(sim.machine());
        answers = std::make_unique<FuzzAnswerOs>();
    }
    ~FuzzSimMachine() { answers.reset(); }
    FuzzSimMachine(const FuzzSimMachine&) = delete;
    FuzzSimMachine& operator=(const FuzzSimMachine&) = delete;

    SimMachine& machine() { return sim.machine(); }

    // Runs `action` with the answers passed through `hook`. False when it used up its budget.
    bool run(const FuzzAnswerOs::Hook& hook, const std::function<void()>& action,
             size_t budget = FUZZ_IDENTIFY_IOCTL_BUDGET)
    {
        sim.machine().log().clear();
        answers->set_Hook(hook);
        answers->start_Case(budget);
        {
            const capturedOutput quiet; // what the library prints on the way is not looked at
            action();
        }
        answers->set_Hook(FuzzAnswerOs::Hook());
        return !answers->exhausted();
    }

    // Opens and identifies `node` (record left open for the caller to look at and close) with
    // the answers passed through `hook`. False when the case used up its ioctl budget.
    bool open(const char* node, tDevice& device, const FuzzAnswerOs::Hook& hook, eVerbosity verbosity = VERBOSITY_QUIET,
              size_t budget = FUZZ_IDENTIFY_IOCTL_BUDGET)
    {
        device = tDevice();
        EXPECT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.verbosity = verbosity;
        return run(
            hook, [&] { get_Device(node, &device); }, budget);
    }

    // Opens `node` without identification: the record each case of a command-level test
    // starts from a copy of (the caller closes it).
    void open_Handle(const char* node, tDevice& device)
    {
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device(node, &device));
        device.deviceScanFlags = 0;
        device.verbosity = VERBOSITY_QUIET;
    }

    // Every answer of an undamaged opening of `node`.
    std::vector<FuzzAnswer> clean_Answers(const char* node)
    {
        std::vector<FuzzAnswer> seen;
        tDevice device;
        open(node, device, [&seen](FuzzAnswer& answer) { seen.push_back(answer); });
        close_Device(&device);
        return seen;
    }

    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    std::unique_ptr<FuzzAnswerOs> answers;
};

// The data of the clean answers that match `pick` (non-empty only).
inline std::vector<std::vector<uint8_t>> fuzz_Data_Of(const std::vector<FuzzAnswer>& answers,
                                                      const std::function<bool(const FuzzAnswer&)>& pick)
{
    std::vector<std::vector<uint8_t>> data;
    for (const FuzzAnswer& answer : answers)
        if (pick(answer) && !answer.data.empty())
            data.push_back(answer.data);
    return data;
}

inline bool fuzz_Is_Vpd(const FuzzAnswer& answer, uint8_t page)
{
    return !answer.nvme && answer.opcode() == 0x12 && answer.command.size() > 2 && (answer.command[1] & 0x01) != 0 &&
           answer.command[2] == page;
}

inline bool fuzz_Is_Ata_Pass_Through(const FuzzAnswer& answer)
{
    return !answer.nvme && (answer.opcode() == 0xA1 || answer.opcode() == 0x85); // (12) and (16)
}

// SATA drives and the SAT layers in front of them: every sense style a translator uses.
struct FuzzSataShape
{
    const char* name;
    SimAtaDriveConfig drive;
    SimSatConfig sat;
};

inline std::vector<FuzzSataShape> fuzz_Sata_Shapes()
{
    SimAtaDriveConfig native4k = sim_Ata_Drive_Config();
    native4k.identity.logicalBlockSize = 4096;
    native4k.identity.physicalBlockExponent = 0;
    native4k.identity.maxLba = 244190645;
    SimAtaDriveConfig old28 = sim_Ata_Drive_Config();
    old28.lba48 = false;
    old28.gpl = false;
    old28.ncq = false;
    old28.identity.maxLba = 0x0FFFFFFF - 1;
    SimSatConfig descriptor;
    descriptor.sense = SimSatSense::descriptor;
    SimSatConfig fixed;
    fixed.sense = SimSatSense::fixed;
    SimSatConfig partialWithLog;
    partialWithLog.sense = SimSatSense::fixedPartial;
    partialWithLog.resultsLog = true;
    partialWithLog.requestSenseRegisters = true;
    SimSatConfig empty;
    empty.sense = SimSatSense::empty;
    empty.returnResponseInfo = true;
    return {
        {"hard disk, libata", sim_Ata_Drive_Config(), SimSatConfig()},
        {"SSD, descriptor sense", sim_Ata_Ssd_Config(), descriptor},
        {"4Kn disk, fixed sense", native4k, fixed},
        {"28-bit disk, partial fixed sense with results log", old28, partialWithLog},
        {"hard disk, no sense but RETURN RESPONSE INFORMATION", sim_Ata_Drive_Config(), empty},
    };
}

// Answers that carry ATA commands (by default ATA PASS-THROUGH, data and sense) damaged often,
// every other answer seldom. A damaged 512-byte block with the checksum signature gets a checksum
// that fits again in half the cases: a drive's firmware sums whatever it sends, and identify data
// with a bad sum is refused early.
class FuzzAtaAnswerDamage
{
  public:
    using Pick = bool (*)(const FuzzAnswer&);
    FuzzAtaAnswerDamage(uint32_t seed, const std::vector<std::vector<uint8_t>>& senseSeeds,
                        Pick carriesAta = fuzz_Is_Ata_Pass_Through)
        : rng_(seed ^ 0x27D4EB2Fu), ata_(seed, 50, senseSeeds), other_(seed ^ 0x5BD1E995u, 10, senseSeeds),
          carriesAta_(carriesAta)
    {
    }
    void operator()(FuzzAnswer& answer)
    {
        if (!carriesAta_(answer))
        {
            other_(answer);
            return;
        }
        ata_(answer);
        constexpr size_t BLOCK = 512;
        if (answer.data.size() == BLOCK && answer.data[BLOCK - 2] == 0xA5 && rng_.chance(50))
        {
            uint8_t sum = 0;
            for (size_t i = 0; i + 1 < BLOCK; ++i)
                sum = static_cast<uint8_t>(sum + answer.data[i]);
            answer.data[BLOCK - 1] = static_cast<uint8_t>(0x100 - sum);
        }
    }

  private:
    FuzzBytes rng_;
    FuzzAnswerDamage ata_;
    FuzzAnswerDamage other_;
    Pick carriesAta_;
};

// Sense data built the way the simulated devices build it: fixed and descriptor format, with
// information, command-specific, sense-key-specific, progress and ATA Status Return descriptors.
inline std::vector<std::vector<uint8_t>> fuzz_Sense_Seeds()
{
    SimSenseSpec medium = SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00).with_Information(0x12345678);
    SimSenseSpec field = SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 2, 5);
    SimSenseSpec progress = SimSenseSpec::plain(SimSenseKey::NOT_READY, 0x04, 0x04).with_Progress(0x8000);
    SimSenseSpec wide =
        SimSenseSpec::plain(SimSenseKey::MEDIUM_ERROR, 0x11, 0x00).with_Information(0x1122334455667788ULL);
    wide.commandSpecificValid = true;
    wide.commandSpecific = 0x0102030405060708ULL;
    wide.fru = 0x42;
    SimSenseSpec deferred = SimSenseSpec::plain(SimSenseKey::HARDWARE_ERROR, 0x44, 0x00);
    deferred.deferred = true;
    // ATA PASS-THROUGH information available, with the returned registers (EXTEND set).
    SimSenseSpec ata = SimSenseSpec::plain(SimSenseKey::RECOVERED_ERROR, 0x00, 0x1D);
    ata.extraDescriptors = {0x09, 0x0C, 0x01, 0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0x20, 0x00, 0x30, 0xE0, 0x50};
    SimSenseSpec ataError = SimSenseSpec::plain(SimSenseKey::ABORTED_COMMAND, 0x00, 0x00);
    ataError.extraDescriptors = {0x09, 0x0C, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0x51};
    std::vector<std::vector<uint8_t>> seeds;
    for (const SimSenseSpec* spec : {&medium, &field, &progress, &wide, &deferred, &ata, &ataError})
    {
        seeds.push_back(build_Sense_Data(*spec, false));
        seeds.push_back(build_Sense_Data(*spec, true));
    }
    return seeds;
}

// The sense seeds and the sense a clean opening of `node` on the machine answered.
inline std::vector<std::vector<uint8_t>> fuzz_Sense_Seeds_With(FuzzSimMachine& sim, const char* node)
{
    std::vector<std::vector<uint8_t>> seeds = fuzz_Sense_Seeds();
    for (const FuzzAnswer& answer : sim.clean_Answers(node))
        if (!answer.sense.empty())
            seeds.push_back(answer.sense);
    return seeds;
}

// Every text of the record ends inside its field.
inline void expect_Record_Texts_Terminated(const tDevice& device)
{
    const tDriveInfo& info = device.driveInfo;
    EXPECT_TRUE(fuzz_Terminated(info.modelNumber, sizeof(info.modelNumber)));
    EXPECT_TRUE(fuzz_Terminated(info.serialNumber, sizeof(info.serialNumber)));
    EXPECT_TRUE(fuzz_Terminated(info.firmwareRevision, sizeof(info.firmwareRevision)));
    EXPECT_TRUE(fuzz_Terminated(info.t10VendorId, sizeof(info.t10VendorId)));
    const tBridgeChildInfo& child = info.bridgeChildInfo;
    EXPECT_TRUE(fuzz_Terminated(child.modelNumber, sizeof(child.modelNumber)));
    EXPECT_TRUE(fuzz_Terminated(child.serialNumber, sizeof(child.serialNumber)));
    EXPECT_TRUE(fuzz_Terminated(child.firmwareRevision, sizeof(child.firmwareRevision)));
    EXPECT_TRUE(fuzz_Terminated(child.satVendorId, sizeof(child.satVendorId)));
    EXPECT_TRUE(fuzz_Terminated(child.satProductId, sizeof(child.satProductId)));
    EXPECT_TRUE(fuzz_Terminated(child.satProductRevision, sizeof(child.satProductRevision)));
}
