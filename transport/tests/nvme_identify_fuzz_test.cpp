// Damaged NVMe Identify data: the string decoder on Identify Controller data of the simulated
// controllers, cut, flipped and filled, then whole identifications of simulated controllers
// whose Identify Controller, Identify Namespace and log answers may come back damaged. No read
// outside the data, no crash, no loop of commands; the texts end inside their fields and a block
// size taken from a format descriptor is one the record can hold.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fuzz_sim_fixture.h"
#include "fuzz_support.h"
#include "nvme_identify.h"

namespace
{
constexpr uint8_t ADMIN_IDENTIFY = 0x06;
constexpr uint8_t CNS_NAMESPACE = 0x00;
constexpr uint8_t CNS_CONTROLLER = 0x01;
constexpr size_t IDENTIFY_BYTES = 4096;
// The bytes that make the identification read the supported-log-pages log: LPA bit 5,
// CTRATT bit 4 (endurance groups) and the namespace's endurance group identifier.
constexpr size_t CTRL_CTRATT = 96;
constexpr size_t CTRL_LPA = 261;
constexpr size_t NS_ENDGID = 102;

// Controllers whose namespaces use the 512-byte format, a 4096-byte one, and a format index
// above 16 (FLBAS bits 6:5), the last with more formats than the first 16 descriptors hold.
std::vector<SimNvmeControllerConfig> controllers()
{
    SimNvmeControllerConfig plain = sim_Nvme_Controller_Config();
    SimNvmeControllerConfig large = sim_Nvme_Controller_Config();
    large.namespaces[0].formatIndex = 2;
    SimNvmeControllerConfig many = sim_Nvme_Controller_Config();
    many.namespaces[0].lbaFormats.resize(20, SimNvmeLbaFormat(0, 12));
    many.namespaces[0].formatIndex = 17;
    return {plain, large, many};
}

bool is_Identify(const FuzzAnswer& answer, uint8_t cns)
{
    return answer.nvme && answer.opcode() == ADMIN_IDENTIFY && answer.command.size() > 1 && answer.command[1] == cns;
}

std::vector<FuzzAnswer> clean_Answers()
{
    std::vector<FuzzAnswer> all;
    for (const SimNvmeControllerConfig& config : controllers())
    {
        FuzzSimMachine sim([&config](SimMachine& m) { m.add_Nvme_Controller(config); });
        const std::vector<FuzzAnswer> seen = sim.clean_Answers("/dev/nvme0n1");
        all.insert(all.end(), seen.begin(), seen.end());
    }
    return all;
}

TEST(NvmeIdentifyFuzz, ControllerStringsStayInsideTheirFields)
{
    const auto seeds =
        fuzz_Data_Of(clean_Answers(), [](const FuzzAnswer& a) { return is_Identify(a, CNS_CONTROLLER); });
    ASSERT_FALSE(seeds.empty());
    const auto cases = fuzz_Cases(seeds, {}, 3000, 0x4E564D01);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        const ExactBuffer data = ExactBuffer::sized(cases[i], IDENTIFY_BYTES);
        // Destinations of exactly their documented sizes.
        ExactBuffer model(std::vector<uint8_t>(MODEL_NUM_SIZE + 1, 'x'));
        ExactBuffer serial(std::vector<uint8_t>(SERIAL_NUM_SIZE + 1, 'x'));
        ExactBuffer firmware(std::vector<uint8_t>(FW_REV_SIZE + 1, 'x'));
        char* mn = reinterpret_cast<char*>(model.data());
        char* sn = reinterpret_cast<char*>(serial.data());
        char* fr = reinterpret_cast<char*>(firmware.data());
        fill_NVMe_Strings_From_Ctrl_Data(data.data(), mn, sn, fr);
        EXPECT_TRUE(fuzz_Terminated(mn, model.size()));
        EXPECT_TRUE(fuzz_Terminated(sn, serial.size()));
        EXPECT_TRUE(fuzz_Terminated(fr, firmware.size()));
    }
}

// Before the damage, half of the Identify answers get the bytes that send the identification on
// to the supported-log-pages log, so that its answer is read (and damaged) too.
class NvmeAnswerDamage
{
  public:
    explicit NvmeAnswerDamage(uint32_t seed) : rng_(seed), damage_(seed ^ 0x9E3779B9u, 40) {}
    void operator()(FuzzAnswer& answer)
    {
        if (rng_.chance(50) && answer.data.size() >= IDENTIFY_BYTES)
        {
            if (is_Identify(answer, CNS_CONTROLLER))
            {
                answer.data[CTRL_CTRATT] |= 0x10;
                answer.data[CTRL_LPA] |= 0x20;
            }
            else if (is_Identify(answer, CNS_NAMESPACE))
            {
                answer.data[NS_ENDGID] = 0x01;
            }
        }
        damage_(answer);
    }

  private:
    FuzzBytes rng_;
    FuzzAnswerDamage damage_;
};

class NvmeIdentifyDamaged : public ::testing::TestWithParam<size_t>
{
};

TEST_P(NvmeIdentifyDamaged, KeepsTextsAndBlockSizesTheRecordCanHold)
{
    const SimNvmeControllerConfig config = controllers()[GetParam()];
    FuzzSimMachine sim([&config](SimMachine& m) { m.add_Nvme_Controller(config); });
    std::set<uint32_t> blockSizes;
    const size_t CASES = fuzz_Scaled(600);
    for (size_t i = 0; i < CASES; ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        tDevice device;
        NvmeAnswerDamage damage(0x4E560000u + static_cast<uint32_t>(1000 * GetParam() + i));
        EXPECT_TRUE(sim.open("/dev/nvme0n1", device, std::ref(damage), fuzz_Case_Verbosity(i)))
            << "no end to the commands";
        expect_Record_Texts_Terminated(device);
        const tDriveInfo& info = device.driveInfo;
        // A fresh record has no size; a size from a descriptor is 2^9 ... 2^31.
        if (info.logicalBlockSize != 0)
        {
            EXPECT_GE(info.logicalBlockSize, 512u);
            EXPECT_EQ(0u, info.logicalBlockSize & (info.logicalBlockSize - 1)) << info.logicalBlockSize;
        }
        EXPECT_EQ(info.logicalBlockSize, info.physicalBlockSize);
        blockSizes.insert(info.logicalBlockSize);
        close_Device(&device);
    }
    EXPECT_GT(blockSizes.size(), 1u) << "the damage reached the namespace data";
}

INSTANTIATE_TEST_SUITE_P(Controllers, NvmeIdentifyDamaged, ::testing::Values(0, 1, 2));
} // namespace
