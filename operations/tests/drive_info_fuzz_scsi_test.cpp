// Random and truncated answers through the SCSI and NVMe drive-information parsers: standard
// INQUIRY data in buffers exactly as long as the answer, simulated disks whose VPD, log and mode
// pages hold random bytes of random lengths, and random Identify data and logs of a simulated
// controller. Under the address sanitizer a read beyond a buffer fails; the record's lists and
// texts stay bounded and terminated whatever comes in.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "drive_info.h"
#include "info/drive_info_scsi_internal.h"
#include "smart_sim_fixture.h"

namespace
{
// Draws its input from one random generator with a fixed seed, and each test gets a new fixture
// object, so a failing round comes back on the next run. The INQUIRY test calls the parser
// directly on a buffer. The disk test goes the long way: it opens a simulated disk with random
// pages, replaces the log parameters of that open disk, and then runs the whole gatherer. The NVMe
// test does both, first the two Identify parsers on raw bytes, then the gatherer on a controller
// with a random self-test entry. Values are not compared; statuses, list counts and text ends are.
constexpr int INQUIRY_ROUNDS = 2000;
constexpr int DRIVE_ROUNDS = 25;

class DriveInfoFuzz : public SmartSimFixture
{
  protected:
    std::vector<uint8_t> random_Bytes(size_t length)
    {
        std::vector<uint8_t> bytes(length);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random_());
        return bytes;
    }
    // The result runs from 0 to most inclusive, so empty answers are drawn as well.
    size_t random_Length(size_t most) { return static_cast<size_t>(random_() % (most + 1)); }

    static void expect_Bounded(const sasSataDeviceInformation& info)
    {
        // The counts are asserted before the loops because they serve as indexes there; a count
        // that is too large would make the check itself read past the arrays. A failed ASSERT
        // leaves just this function, and the calling test goes on.
        ASSERT_LE(info.featureCount, MAX_FEATURES);
        ASSERT_LE(info.specificationCount, MAX_SPECS);
        // strnlen returns the full field length when it finds no terminator, so "less than" proves
        // that the text ends inside its field.
        for (size_t i = 0; i < info.featureCount; ++i)
            EXPECT_LT(strnlen(info.featuresSupported[i], MAX_FEATURE_LENGTH), MAX_FEATURE_LENGTH);
        for (size_t i = 0; i < info.specificationCount; ++i)
            EXPECT_LT(strnlen(info.specificationsSupported[i], MAX_SPEC_LENGTH), MAX_SPEC_LENGTH);
        EXPECT_LT(strnlen(info.serialNumber, sizeof(info.serialNumber)), sizeof(info.serialNumber));
        EXPECT_LT(strnlen(info.pcbaSerialNumber, sizeof(info.pcbaSerialNumber)), sizeof(info.pcbaSerialNumber));
        EXPECT_LT(strnlen(info.modelNumber, sizeof(info.modelNumber)), sizeof(info.modelNumber));
        EXPECT_LT(strnlen(info.satProductID, sizeof(info.satProductID)), sizeof(info.satProductID));
        EXPECT_LT(strnlen(info.inquiryNotice, sizeof(info.inquiryNotice)), sizeof(info.inquiryNotice));
    }

    // A SAS disk whose optional pages hold random bytes of random lengths.
    SimScsiDiskConfig random_Disk()
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = static_cast<uint8_t>(random_() % 9);
        config.vpdPages = {0x00, 0x80, 0x83, 0x86, 0x89, 0x8D, 0xB0, 0xB1, 0xB2, 0xB4, 0xB6, 0xB9};
        // Pages 0x00, 0x80 and 0x8D are listed above but get no random body here.
        for (uint8_t page : {0x83, 0x86, 0x89, 0xB0, 0xB1, 0xB2, 0xB4, 0xB6, 0xB9})
            config.info.vpdBodies[page] = random_Bytes(random_Length(700));
        // One character repeated up to 30 times. The remainder plus 1 lies between 1 and 127, so
        // the serial never contains a zero byte.
        config.serial = std::string(random_Length(30), static_cast<char>(random_() % 0x7F + 1));
        config.modePages = {0x0100, 0x0800, 0x0A00, 0x1C00};
        for (uint16_t page : {0x0400, 0x0A01, 0x0A03, 0x0A05, 0x0AF1, 0x0AF2, 0x1900, 0x1901, 0x1A00, 0x1AF1, 0x1C01})
        {
            // The low byte of the code is the subpage. A mode page without a subpage has a
            // one-byte length field, so its body stays at 250 or less, while the subpage format
            // has two bytes and may be longer.
            const size_t length = (page & 0xFF) ? random_Length(1100) : random_Length(250);
            config.info.modePages[page] = SimModePageValues{random_Bytes(length), random_Bytes(length), {}};
        }
        config.logPages = {0x0000, 0x0200, 0x0300, 0x0D00, 0x0D01, 0x0E00, 0x0E01, 0x0F00,
                           0x1000, 0x1100, 0x1500, 0x1900, 0x2F00, 0x3C00, 0x3D03};
        config.info.diagnosticPages = random_Bytes(random_Length(600));
        return config;
    }

    void randomise_Logs()
    {
        // Needs an open disk, since it changes the simulator's disk and not a configuration. Each
        // code holds the page in the high byte and the subpage in the low one: 0x0D01 is page
        // 0x0D, subpage 0x01.
        for (uint16_t code : {0x0200, 0x0300, 0x0D00, 0x0D01, 0x0E00, 0x0E01, 0x0F00, 0x1000, 0x1100, 0x1500, 0x1900,
                              0x2F00, 0x3C00, 0x3D03})
        {
            std::vector<SimLogParameter> parameters;
            const size_t count = random_Length(4);
            // Up to 4 parameters with codes 0 to 7, so a page can be empty, out of order or hold
            // the same code twice.
            for (size_t i = 0; i < count; ++i)
                parameters.push_back({static_cast<uint16_t>(random_() % 8), 0x03, random_Bytes(random_Length(80))});
            scsi_Disk().set_Log_Parameters(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code), parameters);
        }
    }

    std::mt19937 random_{20261219};
};

TEST_F(DriveInfoFuzz, StandardInquiryDataOfAnyLength)
{
    for (int round = 0; round < INQUIRY_ROUNDS; ++round)
    {
        const std::vector<uint8_t> data = random_Bytes(random_Length(255));
        sasSataDeviceInformation info;
        memset(&info, 0, sizeof(info));
        scsiIdentifyInfo facts;
        memset(&facts, 0, sizeof(facts));
        // A copy on the heap of exactly the answer's length.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[data.size() + 1]);
        // An empty vector may return a null pointer, which memcpy must not get even for zero
        // bytes.
        if (!data.empty())
            memcpy(exact.get(), data.data(), data.size());
        // Short data is no error for this parser: success is expected at every length, 0 included.
        ASSERT_EQ(SUCCESS, get_SCSI_Inquiry_Data(exact.get(), static_cast<uint32_t>(data.size()), &info, &facts));
        expect_Bounded(info);
    }
}

TEST_F(DriveInfoFuzz, ScsiDisksWithRandomPages)
{
    for (int round = 0; round < DRIVE_ROUNDS; ++round)
    {
        SCOPED_TRACE(round);
        open_Scsi(random_Disk());
        randomise_Logs();
        // Handed over without initialisation, so the bounds below hold only if the gatherer itself
        // sets every count and text.
        sasSataDeviceInformation info;
        ASSERT_EQ(SUCCESS, get_SCSI_Drive_Information(device.get(), &info));
        expect_Bounded(info);
        EXPECT_LE(info.interfaceSpeed.serialSpeed.portCount, 255);
    }
}

TEST_F(DriveInfoFuzz, NvmeIdentifyDataAndLogs)
{
    open_Nvme(sim_Nvme_Controller_Config());
    for (int round = 0; round < DRIVE_ROUNDS * 4; ++round)
    {
        nvmeDeviceInformation info;
        memset(&info, 0, sizeof(info));
        const std::vector<uint8_t> ctrl = random_Bytes(4096);
        const std::vector<uint8_t> ns = random_Bytes(4096);
        ASSERT_EQ(SUCCESS, get_NVMe_Controller_Identify_Data(device.get(), &info, ctrl.data(), 4096));
        // Both parsers write into the same record, the first to the controller list and the second
        // to the namespace list, so both counts are checked after the two calls.
        ASSERT_EQ(SUCCESS, get_NVMe_Namespace_Identify_Data(&info, ns.data(), 4096));
        ASSERT_LE(info.controllerFeatureCount, MAX_FEATURES);
        ASSERT_LE(info.namespaceFeatureCount, MAX_FEATURES);
        EXPECT_LT(strnlen(info.subsystemNQN, sizeof(info.subsystemNQN)), sizeof(info.subsystemNQN));
        EXPECT_LT(strnlen(info.modelNumber, sizeof(info.modelNumber)), sizeof(info.modelNumber));
        std::vector<uint8_t> entry = random_Bytes(28);
        nvme->add_Self_Test_Log_Entry(entry);
        ASSERT_EQ(SUCCESS, get_NVMe_Drive_Information(device.get(), &info));
    }
}
} // namespace
