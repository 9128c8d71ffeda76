// The data test of drive_report: the library writes a known pattern to a scratch drive, reads it
// back and verifies it; the check script then reads the same blocks through the kernel's block
// device and compares them with the pattern files saved here.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "drive_report.h"
#include "lba_io.h"
#include "sg_helper.h"

namespace
{
constexpr uint32_t REGION_BLOCKS = 8;

// Every block carries its LBA and a pass number, so a block written to the wrong place or a stale
// block read back shows.
void fill_Pattern(uint8_t* data, uint64_t lba, uint32_t blocks, uint32_t blockSize, uint32_t pass)
{
    for (uint32_t block = 0; block < blocks; ++block)
    {
        uint8_t* bytes = data + static_cast<size_t>(block) * blockSize;
        const uint64_t blockLba = lba + block;
        uint32_t state = static_cast<uint32_t>(blockLba * 2654435761u) ^ (pass * 40503u) ^ 0x5A5A1234u;
        for (uint32_t offset = 0; offset < blockSize; ++offset)
        {
            state = state * 1103515245u + 12345u;
            bytes[offset] = static_cast<uint8_t>(state >> 16);
        }
        memcpy(bytes, &blockLba, sizeof(blockLba));
        memcpy(bytes + 8, &pass, sizeof(pass));
    }
}

struct Tester
{
    tDevice* device;
    uint32_t blockSize;
    std::string dumpFolder;
    std::string friendly;
    bool ok = true;

    void check(const char* key, eReturnValues result)
    {
        printf("%s=%s\n", key, return_Name(result).c_str());
        if (result != SUCCESS)
        {
            ok = false;
            // The sense data tells a refusing drive from a malformed command.
            const uint8_t* sense = device->driveInfo.lastSenseData;
            printf("%s.sense=", key);
            for (size_t index = 0; index < 18; ++index)
            {
                printf("%02X", sense[index]);
            }
            printf("\n");
        }
    }

    // One region: write, read back (with and without force unit access), compare, verify.
    void region(const char* name, uint64_t lba, uint32_t pass, bool forceUnitAccess)
    {
        const uint32_t length = REGION_BLOCKS * blockSize;
        AlignedBuffer written(length);
        AlignedBuffer readBack(length);
        if (!written.valid() || !readBack.valid())
        {
            printf("data.%s.memory=FAILURE\n", name);
            ok = false;
            return;
        }
        fill_Pattern(written.data(), lba, REGION_BLOCKS, blockSize, pass);
        printf("data.%s.lba=%llu\ndata.%s.blocks=%u\ndata.%s.fua=%d\n", name, static_cast<unsigned long long>(lba),
               name, REGION_BLOCKS, name, forceUnitAccess ? 1 : 0);
        const std::string prefix = "data." + std::string(name);
        check((prefix + ".write").c_str(), write_LBA(device, lba, forceUnitAccess, written.data(), length));
        check((prefix + ".read").c_str(), read_LBA(device, lba, forceUnitAccess, readBack.data(), length));
        const bool same = memcmp(written.data(), readBack.data(), length) == 0;
        printf("%s.match=%d\n", prefix.c_str(), same ? 1 : 0);
        if (!same)
        {
            ok = false;
            for (uint32_t offset = 0; offset < length; ++offset)
            {
                if (written.data()[offset] != readBack.data()[offset])
                {
                    printf("%s.first_difference=%u\n", prefix.c_str(), offset);
                    break;
                }
            }
        }
        check((prefix + ".verify").c_str(), verify_LBA(device, lba, REGION_BLOCKS));
        // The check script reads these blocks through the block device and compares.
        const std::string file = "data." + friendly + "." + name + ".bin";
        if (!save_Bytes(dumpFolder, file, written.data(), length))
        {
            printf("%s.saved=0\n", prefix.c_str());
            ok = false;
        }
        printf("data.expect=%llu %u %u %s\n", static_cast<unsigned long long>(lba), REGION_BLOCKS, blockSize,
               file.c_str());
    }
};
} // namespace

int run_Data_Test(const char* node, const std::string& dumpFolder, uint32_t assumedBlockSize)
{
    static tDevice device;
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("data.node=%s\ndata.open=%s\n", node, return_Name(opened).c_str());
    if (opened != SUCCESS)
    {
        return 1;
    }
    const uint64_t maxLba = device.driveInfo.maxLba;
    uint32_t blockSize = device.driveInfo.logicalBlockSize;
    printf("data.logical_block_size=%u\ndata.max_lba=%llu\n", blockSize, static_cast<unsigned long long>(maxLba));
    if (blockSize == 0 && assumedBlockSize != 0)
    {
        // Only for trying the test by hand on a library that does not identify yet.
        device.driveInfo.logicalBlockSize = assumedBlockSize;
        blockSize = assumedBlockSize;
        printf("data.assumed_block_size=%u\n", assumedBlockSize);
    }
    if (blockSize == 0 || blockSize > 65536)
    {
        printf("data.result=FAILURE (the record has no usable logical block size)\n");
        close_Device(&device);
        return 1;
    }
    Tester tester{&device, blockSize, dumpFolder, node};
    const size_t slash = tester.friendly.find_last_of('/');
    if (slash != std::string::npos)
    {
        tester.friendly = tester.friendly.substr(slash + 1);
    }
    tester.region("start", 0, 1, false);
    if (maxLba >= 4 * REGION_BLOCKS)
    {
        tester.region("middle", (maxLba / 2) & ~static_cast<uint64_t>(REGION_BLOCKS - 1), 2, true);
        tester.region("end", maxLba + 1 - REGION_BLOCKS, 3, false);
    }
    else
    {
        printf("data.max_lba_usable=0\n");
        if (assumedBlockSize == 0)
        {
            tester.ok = false;
        }
    }
    tester.check("data.flush", flush_Cache(&device));
    close_Device(&device);
    printf("data.result=%s\n", tester.ok ? "SUCCESS" : "FAILURE");
    fflush(stdout);
    return tester.ok ? 0 : 1;
}
