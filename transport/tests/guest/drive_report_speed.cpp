// The transfer test of drive_report: the record's transfer limit must be one the kernel takes
// (a read and a write of exactly that size succeed, one block more is refused before it is sent),
// and sequential reads and writes at that size are timed so the check script can set them against
// dd with direct I/O on the same disk. DESTROYS the data of the scratch drive.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "drive_report.h"
#include "lba_io.h"
#include "lba_pass.h"
#include "sg_helper.h"

namespace
{
constexpr uint64_t MIB = 1024 * 1024;
// The largest block count every READ/WRITE form the library may choose carries (READ (10)).
constexpr uint64_t MAX_BLOCKS_PER_COMMAND = 0xFFFF;
// With no limit known the test moves what dd moves per call.
constexpr uint64_t UNKNOWN_LIMIT_CHUNK = MIB;

double now_Seconds()
{
    timespec time = {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The largest whole number of blocks within the record's limit and the command's count field.
uint32_t chunk_Bytes(const tDevice& device)
{
    const uint64_t blockSize = device.driveInfo.logicalBlockSize;
    uint64_t limit = device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
    if (limit == 0)
    {
        limit = UNKNOWN_LIMIT_CHUNK;
    }
    uint64_t blocks = limit / blockSize;
    if (blocks > MAX_BLOCKS_PER_COMMAND)
    {
        blocks = MAX_BLOCKS_PER_COMMAND;
    }
    return static_cast<uint32_t>(blocks * blockSize);
}

// Moves `total` bytes in pieces of `piece` bytes from the start of the region on, starting over at
// its end (the same region dd goes over): step(offset, length) moves one piece. Prints the result
// and the time under the key prefix; returns the number of pieces.
uint64_t timed_Walk(const char* key, uint64_t piece, uint64_t region, uint64_t total,
                    const std::function<eReturnValues(uint64_t offset, uint64_t length)>& step)
{
    eReturnValues result = SUCCESS;
    uint64_t moved = 0;
    uint64_t offset = 0;
    uint64_t pieces = 0;
    const double start = now_Seconds();
    while (moved < total && result == SUCCESS)
    {
        const uint64_t length = std::min({piece, region - offset, total - moved});
        result = step(offset, length);
        moved += length;
        offset = (offset + length) % region;
        ++pieces;
    }
    const double seconds = now_Seconds() - start;
    printf("speed.%s.result=%s\n", key, return_Name(result).c_str());
    printf("speed.%s.bytes=%llu\nspeed.%s.seconds=%.6f\n", key, static_cast<unsigned long long>(moved), key, seconds);
    printf("speed.%s.mbps=%.1f\n", key, seconds > 0 ? static_cast<double>(moved) / seconds / 1e6 : 0.0);
    return pieces;
}

// read_LBA or write_LBA at the chunk size, one command at a time.
void timed_Pass(tDevice& device, const char* key, bool write, AlignedBuffer& buffer, uint32_t chunk, uint64_t region,
                uint64_t total)
{
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    timed_Walk(key, chunk, region, total, [&](uint64_t offset, uint64_t length) {
        const uint64_t lba = offset / blockSize;
        return write ? write_LBA(&device, lba, false, buffer.data(), static_cast<uint32_t>(length))
                     : read_LBA(&device, lba, false, buffer.data(), static_cast<uint32_t>(length));
    });
}
// The same region moved through the library's pass, the whole region in one call: it goes out in
// commands at the limit, several outstanding (lba_pass.h).
void timed_Range_Pass(tDevice& device, const char* key, bool write, AlignedBuffer& buffer, uint64_t region,
                      uint64_t total)
{
    eReturnValues result = SUCCESS;
    uint64_t moved = 0;
    const double start = now_Seconds();
    while (moved < total && result == SUCCESS)
    {
        const uint64_t length = total - moved < region ? total - moved : region;
        result = write ? write_LBA_Range(&device, 0, buffer.data(), length)
                       : read_LBA_Range(&device, 0, buffer.data(), length);
        moved += length;
    }
    const double seconds = now_Seconds() - start;
    printf("speed.%s.result=%s\n", key, return_Name(result).c_str());
    printf("speed.%s.bytes=%llu\nspeed.%s.seconds=%.6f\n", key, static_cast<unsigned long long>(moved), key, seconds);
    printf("speed.%s.depth=%u\n", key, lba_Pass_Depth(&device, chunk_Bytes(device)));
}

// The region read in range calls of `call` bytes each, as a program that reads a disk in requests
// of dd's size calls them. Each call pays what a range call costs besides its commands; the region
// in one call (above) hides that.
void timed_Range_Calls(tDevice& device, const char* key, AlignedBuffer& buffer, uint64_t call, uint64_t region,
                       uint64_t total)
{
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    const uint64_t calls = timed_Walk(key, call, region, total, [&](uint64_t offset, uint64_t length) {
        return read_LBA_Range(&device, offset / blockSize, buffer.data() + offset, length);
    });
    printf("speed.%s.calls=%llu\n", key, static_cast<unsigned long long>(calls));
    const uint64_t limit = get_Max_Transfer_Bytes(&device);
    printf("speed.%s.chunks_per_call=%llu\n", key,
           static_cast<unsigned long long>(limit == 0 ? 1 : (call + limit - 1) / limit));
}
} // namespace

int run_Speed_Test(const char* node, uint64_t totalMiB)
{
    tDevice device = {};
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("speed.open=%s\n", return_Name(opened).c_str());
    if (opened != SUCCESS || device.driveInfo.logicalBlockSize == 0)
    {
        if (device.osInfo.fd >= 0)
        {
            close_Device(&device);
        }
        return 1;
    }
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    const uint32_t limit = device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
    const uint32_t chunk = chunk_Bytes(device);
    printf("speed.limit=%u\nspeed.kernel_limit=%u\nspeed.block_route=%d\nspeed.block_size=%u\nspeed.chunk=%u\n", limit,
           device.osInfo.osMaxTransferLength, device.osInfo.blockNodeForData ? 1 : 0, blockSize, chunk);

    AlignedBuffer buffer(static_cast<size_t>(chunk) + blockSize);
    if (!buffer.valid())
    {
        printf("speed.memory=FAILURE\n");
        close_Device(&device);
        return 1;
    }
    for (size_t index = 0; index < buffer.size(); ++index)
    {
        buffer.data()[index] = static_cast<uint8_t>(index * 31 + 7);
    }
    // Exactly the limit goes through; one block more never reaches the kernel.
    printf("speed.at_limit.write=%s\n", return_Name(write_LBA(&device, 0, false, buffer.data(), chunk)).c_str());
    printf("speed.at_limit.read=%s\n", return_Name(read_LBA(&device, 0, false, buffer.data(), chunk)).c_str());
    if (limit != 0 && static_cast<uint64_t>(limit) + blockSize <= UINT32_MAX)
    {
        printf(
            "speed.above_limit.read=%s\n",
            return_Name(read_LBA(&device, 0, false, buffer.data(), limit / blockSize * blockSize + blockSize)).c_str());
    }

    const uint64_t capacity = (device.driveInfo.maxLba + 1) * blockSize;
    const uint64_t total = totalMiB * MIB;
    uint64_t region = capacity / MIB * MIB;
    if (region > total)
    {
        region = total;
    }
    if (total != 0 && region != 0)
    {
        printf("speed.region_mib=%llu\n", static_cast<unsigned long long>(region / MIB));
        timed_Pass(device, "write", true, buffer, chunk, region, total);
        timed_Pass(device, "read", false, buffer, chunk, region, total);
        AlignedBuffer whole(region);
        AlignedBuffer written(region);
        if (whole.valid() && written.valid())
        {
            // Every block different, so a chunk read into the wrong place shows.
            for (uint64_t index = 0; index < region; ++index)
            {
                written.data()[index] = static_cast<uint8_t>(index / blockSize * 7 + index % 251);
            }
            std::memcpy(whole.data(), written.data(), region);
            timed_Range_Pass(device, "pass_write", true, whole, region, total);
            std::memset(whole.data(), 0, region);
            timed_Range_Pass(device, "pass_read", false, whole, region, total);
            printf("speed.pass_read.same_data=%d\n", std::memcmp(written.data(), whole.data(), region) == 0 ? 1 : 0);
            std::memset(whole.data(), 0, region);
            timed_Range_Calls(device, "range_1m_read", whole, MIB, region, total);
            printf("speed.range_1m_read.same_data=%d\n",
                   std::memcmp(written.data(), whole.data(), region) == 0 ? 1 : 0);
            // The same calls with their commands on the library's workers, as many outstanding as
            // a long pass keeps, and with two: one command in the drive while the next is made ready.
            const uint32_t rangeChunk = get_Max_Transfer_Bytes(&device);
            const uint32_t deep = lba_Pass_Depth(&device, rangeChunk == 0 ? static_cast<uint32_t>(MIB) : rangeChunk);
            set_LBA_Pass_Depth_Override(deep);
            timed_Range_Calls(device, "range_1m_deep_read", whole, MIB, region, total);
            printf("speed.range_1m_deep_read.depth=%u\n", deep);
            set_LBA_Pass_Depth_Override(2);
            timed_Range_Calls(device, "range_1m_two_read", whole, MIB, region, total);
            set_LBA_Pass_Depth_Override(0);
        }
        if (device.osInfo.blockNodeForData)
        {
            // The same reads on the SCSI generic node, which copies them through its own buffer.
            device.osInfo.blockNodeForData = false;
            timed_Pass(device, "sg_read", false, buffer, chunk, region, total);
            device.osInfo.blockNodeForData = true;
        }
    }
    print_Call_Costs(device);
    printf("speed.block_route_after=%d\n", device.osInfo.blockNodeForData ? 1 : 0);
    close_Device(&device);
    fflush(stdout);
    return 0;
}
