// Random and truncated drive answers through every parser of the ATA drive information: each
// buffer is exactly as long as the drive's answer, so a read beyond it shows under the address
// sanitizer. The lists and texts of the record stay bounded and terminated whatever comes in.
#include <cstring>
#include <random>
#include <vector>

#include "drive_info.h"
#include "info/drive_info_ata_internal.h"
#include "smart_sim_fixture.h"

using namespace ata_info;

namespace
{
constexpr int ROUNDS = 400;

class AtaInfoFuzz : public ::testing::Test
{
  protected:
    std::vector<uint8_t> random_Bytes(size_t length)
    {
        std::vector<uint8_t> bytes(length);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random_());
        return bytes;
    }
    size_t random_Length(size_t most) { return static_cast<size_t>(random_() % (most + 1)); }

    // A log whose page 00h passes the header test and lists pages 1 to 9, the rest random, so
    // the parsers walk into the pages.
    std::vector<uint8_t> listed_Log(size_t length)
    {
        std::vector<uint8_t> log = random_Bytes(length);
        if (length >= 18)
        {
            log[0] = 1;
            log[2] = 0;
            log[8] = static_cast<uint8_t>(random_());
            for (uint8_t page = 1; page <= 9; ++page)
                log[8 + page] = page;
        }
        for (size_t page = 1; (page + 1) * 512 <= length; ++page)
            if (random_() % 2)
            {
                log[page * 512 + 2] = static_cast<uint8_t>(page); // a header naming its page
                log[page * 512 + 7] |= 0xC0;
            }
        return log;
    }

    static void expect_Bounded(const sasSataDeviceInformation& info)
    {
        ASSERT_LE(info.featureCount, MAX_FEATURES);
        ASSERT_LE(info.specificationCount, MAX_SPECS);
        for (size_t i = 0; i < info.featureCount; ++i)
            EXPECT_LT(strnlen(info.featuresSupported[i], MAX_FEATURE_LENGTH), MAX_FEATURE_LENGTH);
        for (size_t i = 0; i < info.specificationCount; ++i)
            EXPECT_LT(strnlen(info.specificationsSupported[i], MAX_SPEC_LENGTH), MAX_SPEC_LENGTH);
        EXPECT_LT(strnlen(info.modelNumber, sizeof(info.modelNumber)), sizeof(info.modelNumber));
        EXPECT_LT(strnlen(info.serialNumber, sizeof(info.serialNumber)), sizeof(info.serialNumber));
        EXPECT_LT(strnlen(info.firmwareRevision, sizeof(info.firmwareRevision)), sizeof(info.firmwareRevision));
        if (info.interfaceSpeed.speedKind == INTERFACE_SPEED_PARALLEL)
        {
            const parallelSpeedInfo& parallel = info.interfaceSpeed.parallelSpeed;
            EXPECT_LT(strnlen(parallel.maxName, sizeof(parallel.maxName)), sizeof(parallel.maxName));
            EXPECT_LT(strnlen(parallel.negotiatedName, sizeof(parallel.negotiatedName)),
                      sizeof(parallel.negotiatedName));
        }
    }

    std::mt19937_64 random_{20261219};
};
} // namespace

TEST_F(AtaInfoFuzz, RandomIdentifyData)
{
    for (int round = 0; round < ROUNDS * 4; ++round)
    {
        sasSataDeviceInformation info = {};
        ataScratch scratch;
        std::vector<uint8_t> identify = random_Bytes(512);
        if (round % 2)
            for (size_t word : {76u, 77u, 78u, 79u})
                identify[2 * word] &= 0xFE; // SATA-valid words, so the SATA tables are walked too
        ASSERT_EQ(SUCCESS, parse_ATA_Identify(&info, &scratch, identify.data(), 512));
        expect_Bounded(info);
        if (info.interfaceSpeed.speedKind == INTERFACE_SPEED_SERIAL)
        {
            EXPECT_LE(info.interfaceSpeed.serialSpeed.negotiatedSpeed[0], SERIAL_SPEED_6_GB);
        }
    }
}

TEST_F(AtaInfoFuzz, TruncatedIdentifyDataIsRefused)
{
    for (size_t length : {0u, 1u, 255u, 510u, 511u, 513u})
    {
        sasSataDeviceInformation info = {};
        ataScratch scratch;
        std::vector<uint8_t> identify = random_Bytes(length);
        EXPECT_EQ(BAD_PARAMETER, parse_ATA_Identify(&info, &scratch, identify.data(), static_cast<uint32_t>(length)));
        EXPECT_EQ(0, info.featureCount);
    }
}

TEST_F(AtaInfoFuzz, RandomAndTruncatedLogs)
{
    for (int round = 0; round < ROUNDS; ++round)
    {
        sasSataDeviceInformation info = {};
        ataScratch scratch;
        scratch.identifyParsed = round % 2 == 0; // the other half parses page 01h as IDENTIFY data
        const std::vector<uint8_t> identifyLog = listed_Log(random_Length(10 * 512 + 7));
        parse_Identify_Device_Data_Log(&info, &scratch, identifyLog.data(), static_cast<uint32_t>(identifyLog.size()));
        const std::vector<uint8_t> statistics = listed_Log(random_Length(8 * 512 + 7));
        parse_Device_Statistics_Log(&info, &scratch, statistics.data(), static_cast<uint32_t>(statistics.size()));
        const std::vector<uint8_t> smart = random_Bytes(random_Length(600));
        parse_SMART_Data(&info, &scratch, smart.data(), static_cast<uint32_t>(smart.size()));
        const std::vector<uint8_t> sct = random_Bytes(random_Length(600));
        parse_SCT_Status(&info, sct.data(), static_cast<uint32_t>(sct.size()));
        const std::vector<uint8_t> kiln = random_Bytes(random_Length(400));
        parse_Kiln_Header(&info, kiln.data(), static_cast<uint32_t>(kiln.size()));
        parse_Kiln_Date(&info, kiln.data(), static_cast<uint32_t>(kiln.size()));
        expect_Bounded(info);
        EXPECT_LE(info.smartStatus, 2);
    }
}

// Logs of the same length as a real drive's with only random bytes: every header test fails
// or passes by chance, and a failing one leaves the record as it was.
TEST_F(AtaInfoFuzz, BadLogHeadersLeaveTheRecord)
{
    for (int round = 0; round < ROUNDS; ++round)
    {
        std::vector<uint8_t> log = random_Bytes(9 * 512);
        log[2] = static_cast<uint8_t>(log[2] | 1); // byte 2 must be zero
        sasSataDeviceInformation info = {};
        ataScratch scratch;
        EXPECT_EQ(NOT_SUPPORTED, parse_Identify_Device_Data_Log(&info, &scratch, log.data(), 9 * 512));
        EXPECT_EQ(NOT_SUPPORTED, parse_Device_Statistics_Log(&info, &scratch, log.data(), 9 * 512));
        const sasSataDeviceInformation zero = {};
        EXPECT_EQ(0, memcmp(&zero, &info, sizeof(info)));
    }
}

class AtaInfoFuzzOnDrive : public SmartSimFixture
{
};

TEST_F(AtaInfoFuzzOnDrive, RandomSecurityProtocolLists)
{
    SimSatConfig sat;
    sat.ataSecurityProtocol = true;
    open_Sata(sim_Ata_Drive_Config(), sat);
    std::mt19937_64 random(7);
    for (int round = 0; round < ROUNDS; ++round)
    {
        std::vector<uint8_t> list(9 + random() % 600);
        for (uint8_t& byte : list)
            byte = static_cast<uint8_t>(random());
        securityProtocolSupport support = {};
        EXPECT_EQ(SUCCESS, get_Security_Features_From_Security_Protocol(device.get(), &support, list.data(),
                                                                        static_cast<uint32_t>(list.size())));
    }
}
