// Damaged IDENTIFY DEVICE data: the string decoder on the simulated drives' identify data cut,
// flipped and filled, then fill_In_ATA_Drive_Info on simulated SATA drives behind SAT layers of
// every sense style, whose IDENTIFY, log and sense answers may come back damaged. No read outside
// the data, no crash, no loop of commands; an identified drive has printable texts that end
// inside their fields and block sizes later divisions can use.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ata_identify.h"
#include "fuzz_sim_fixture.h"
#include "fuzz_support.h"
#include "sim_legacy_bridges.h"

namespace
{
constexpr size_t IDENTIFY_BYTES = 512;

std::vector<std::vector<uint8_t>> identify_Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    for (const FuzzSataShape& shape : fuzz_Sata_Shapes())
    {
        FuzzSimMachine sim([&shape](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes(), shape.drive, shape.sat); });
        for (const auto& data : fuzz_Data_Of(sim.clean_Answers("/dev/sg0"), fuzz_Is_Ata_Pass_Through))
            if (data.size() == IDENTIFY_BYTES)
                seeds.push_back(data);
    }
    // Full-width texts, as the sim lays them out.
    SimAtaIdentity wide;
    wide.model = "0123456789012345678901234567890123456789";
    wide.serial = "ABCDEFGHIJKLMNOPQRST";
    wide.firmware = "FW345678";
    seeds.push_back(sim_Build_Ata_Identify(wide));
    return seeds;
}

TEST(AtaIdentifyFuzz, StringsStayInsideTheirFields)
{
    const auto cases = fuzz_Cases(identify_Seeds(), {}, 3000, 0xA7A00001);
    ASSERT_GT(cases.size(), 3000u);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        // The contract is 512 bytes of identify data; destinations of exactly their sizes.
        const ExactBuffer data = ExactBuffer::sized(cases[i], IDENTIFY_BYTES);
        ExactBuffer model(std::vector<uint8_t>(MODEL_NUM_SIZE + 1, 0));
        ExactBuffer serial(std::vector<uint8_t>(SERIAL_NUM_SIZE + 1, 0));
        ExactBuffer firmware(std::vector<uint8_t>(FW_REV_SIZE + 1, 0));
        fill_ATA_Strings_From_Identify_Data(data.data(), reinterpret_cast<char*>(model.data()),
                                            reinterpret_cast<char*>(serial.data()),
                                            reinterpret_cast<char*>(firmware.data()));
        expect_Printable_Text(reinterpret_cast<const char*>(model.data()), model.size(), MODEL_NUM_SIZE);
        expect_Printable_Text(reinterpret_cast<const char*>(serial.data()), serial.size(), SERIAL_NUM_SIZE);
        expect_Printable_Text(reinterpret_cast<const char*>(firmware.data()), firmware.size(), FW_REV_SIZE);
    }
}

// An ATA drive to identify: how it is reached, and which answers carry its commands.
struct AtaTarget
{
    std::string name;
    std::function<void(SimMachine&)> build;
    ePassthroughMethod passthrough; // set on the opened record; PASSTHROUGH_NONE: as the opening found it
    FuzzAtaAnswerDamage::Pick carriesAta;
};

// The vendor CDBs of the legacy USB bridges: task file and register read-back.
bool is_Legacy_Bridge_Cdb(const FuzzAnswer& answer)
{
    const uint8_t op = answer.opcode();
    return !answer.nvme && (op == 0x24 || op == 0xD7 || op == 0xD8 || op == 0x3C || op == 0xF0 || op == 0xF1);
}

std::vector<AtaTarget> ata_Targets()
{
    std::vector<AtaTarget> targets;
    for (const FuzzSataShape& shape : fuzz_Sata_Shapes())
        targets.push_back({shape.name,
                           [shape](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes(), shape.drive, shape.sat); },
                           PASSTHROUGH_NONE, fuzz_Is_Ata_Pass_Through});
    const struct
    {
        SimLegacyBridgeFamily family;
        ePassthroughMethod passthrough;
    } bridges[] = {{SimLegacyBridgeFamily::cypress, ATA_PASSTHROUGH_CYPRESS},
                   {SimLegacyBridgeFamily::prolific, ATA_PASSTHROUGH_PROLIFIC},
                   {SimLegacyBridgeFamily::ti, ATA_PASSTHROUGH_TI},
                   {SimLegacyBridgeFamily::nec, ATA_PASSTHROUGH_NEC},
                   {SimLegacyBridgeFamily::qmb, ATA_PASSTHROUGH_QMB}};
    for (const auto& bridge : bridges)
    {
        SimLegacyBridgeConfig config;
        config.family = bridge.family;
        targets.push_back({std::string(sim_Legacy_Bridge_Family_Name(bridge.family)) + " USB bridge",
                           [config](SimMachine& m) { sim_Add_Usb_Legacy_Bridge(m, SimNodes(), config); },
                           bridge.passthrough, is_Legacy_Bridge_Cdb});
    }
    return targets;
}

class AtaIdentifyDamaged : public ::testing::TestWithParam<size_t>
{
};

TEST_P(AtaIdentifyDamaged, IdentifiedDrivesHaveUsableTextsAndBlockSizes)
{
    const AtaTarget target = ata_Targets()[GetParam()];
    FuzzSimMachine sim(target.build);
    const std::vector<std::vector<uint8_t>> senseSeeds = fuzz_Sense_Seeds_With(sim, "/dev/sg0");
    tDevice opened = tDevice();
    sim.open_Handle("/dev/sg0", opened);
    if (target.passthrough != PASSTHROUGH_NONE)
        opened.driveInfo.passthroughHacks.passthroughType = target.passthrough;
    // Behind a bridge the drive's values go to the bridge child.
    const bool own = opened.driveInfo.interfaceType == IDE_INTERFACE;
    std::set<uint64_t> capacities;
    size_t identified = 0;
    const size_t CASES = fuzz_Scaled(300);
    for (size_t i = 0; i < CASES; ++i)
    {
        SCOPED_TRACE(target.name + ", case " + std::to_string(i));
        tDevice device;
        std::memcpy(&device, &opened, sizeof(tDevice));
        device.verbosity = fuzz_Case_Verbosity(i);
        FuzzAtaAnswerDamage damage(0xA7A10000u + static_cast<uint32_t>(1000 * GetParam() + i), senseSeeds,
                                   target.carriesAta);
        eReturnValues result = UNKNOWN;
        EXPECT_TRUE(sim.run(std::ref(damage), [&] { result = fill_In_ATA_Drive_Info(&device); }))
            << "no end to the commands";
        expect_Record_Texts_Terminated(device);
        if (result != SUCCESS)
            continue;
        ++identified;
        const tDriveInfo& info = device.driveInfo;
        const tBridgeChildInfo& child = info.bridgeChildInfo;
        expect_Printable_Text(own ? info.modelNumber : child.modelNumber, MODEL_NUM_SIZE + 1, MODEL_NUM_SIZE);
        expect_Printable_Text(own ? info.serialNumber : child.serialNumber, SERIAL_NUM_SIZE + 1, SERIAL_NUM_SIZE);
        expect_Printable_Text(own ? info.firmwareRevision : child.firmwareRevision, FW_REV_SIZE + 1, FW_REV_SIZE);
        const uint32_t logical = own ? info.logicalBlockSize : child.logicalBlockSize;
        const uint32_t physical = own ? info.physicalBlockSize : child.physicalBlockSize;
        ASSERT_NE(0u, logical);
        EXPECT_GE(physical, logical);
        EXPECT_EQ(0u, physical % logical) << physical << " / " << logical;
        capacities.insert(own ? info.maxLba : child.maxLba);
    }
    close_Device(&opened);
    EXPECT_GT(capacities.size(), 1u) << "the damage reached the identify data";
    EXPECT_GT(identified, CASES / 4) << "enough damaged drives were identified to look at";
}

INSTANTIATE_TEST_SUITE_P(Targets, AtaIdentifyDamaged, ::testing::Range<size_t>(0, ata_Targets().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return fuzz_Test_Name(ata_Targets()[param.param].name);
                         });
} // namespace
