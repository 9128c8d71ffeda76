// The erase checks of drive_report: what the library claims of a drive's sanitize, write same and
// erase methods (the check script sets it against nvme-cli, sg_opcodes and hdparm); a whole-disk
// write same, timed; and a timed whole-disk overwrite by write_LBA at a given transfer size.
// The last two DESTROY the drive's data.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "drive_report_ops.h"
#include "lba_io.h"
#include "operations.h"
#include "sanitize.h"
#include "sg_helper.h"
#include "writesame.h"

namespace
{
// Uses the monotonic clock, so a change of the wall clock during a long erase cannot distort a
// duration. Only the difference of two calls means anything. A tv_sec of 12 with a tv_nsec of
// 500000000 gives 12.5.
double now_Seconds()
{
    timespec time = {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// True only if get_Device succeeded and the record holds a non-zero logical block size, which
// run_Overwrite_Bench later divides by. The node and open lines are printed either way, so a
// refused drive still shows its reason.
bool open_Drive(const char* node, tDevice& device, const char* prefix)
{
    // Has to come before get_Version_Block, since clearing the record afterwards would wipe the
    // version block that get_Device is handed.
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("%s.node=%s\n%s.open=%s\n", prefix, node, prefix, return_Name(opened).c_str());
    return opened == SUCCESS && device.driveInfo.logicalBlockSize != 0;
}

// The rate is in decimal megabytes: 500000000 bytes in 2.5 seconds prints 200.0. A duration of
// zero prints 0.0 instead of dividing by it.
void print_Speed(const char* key, eReturnValues result, uint64_t bytes, double seconds)
{
    printf("%s.result=%s\n%s.bytes=%llu\n%s.seconds=%.6f\n%s.mbps=%.1f\n", key, return_Name(result).c_str(), key,
           static_cast<unsigned long long>(bytes), key, seconds, key,
           seconds > 0 ? static_cast<double>(bytes) / seconds / 1e6 : 0.0);
}
} // namespace

int run_Erase_Report(const char* node)
{
    static tDevice device;
    if (!open_Drive(node, device, "erase"))
        return 1;
    const eDeviceKind type = device.driveInfo.driveType;
    printf("erase.kind=%s\n", type == ATA_DRIVE    ? "ata"
                              : type == NVME_DRIVE ? "nvme"
                              : type == SCSI_DRIVE ? "scsi"
                                                   : "other");
    sanitizeFeatureSupport support;
    // Cleared so that a query which fills in nothing prints zeros; erase.sanitize then tells a
    // failed query from a drive that claims no method.
    memset(&support, 0, sizeof(support));
    const eReturnValues features = get_Sanitize_Device_Features(&device, &support);
    printf("erase.sanitize=%s\nerase.sanitize.supported=%d\nerase.sanitize.crypto=%d\nerase.sanitize.block=%d\n"
           "erase.sanitize.overwrite=%d\n",
           return_Name(features).c_str(), support.sanitizeSupported, support.cryptoEraseSupported,
           support.blockEraseSupported, support.overwriteSupported);
    uint64_t limit = 0;
    printf("erase.writesame=%d\n", is_Write_Same_Supported(&device, 0, 1, &limit) ? 1 : 0);
    printf("erase.writesame.limit=%llu\n", static_cast<unsigned long long>(limit));
    supportedEraseMethod methods[MAX_SUPPORTED_ERASE_METHODS];
    const eReturnValues listed = get_Supported_Erase_Methods_With_TCG(&device, methods, nullptr);
    printf("erase.methods.result=%s\nerase.methods=", return_Name(listed).c_str());
    for (const supportedEraseMethod& method : methods)
        if (method.eraseMethodCode != ERASE_NOT_USED)
            printf(" %d", method.eraseMethodCode);
    printf("\n");
    double percent = 0;
    sanitizeProgressStatus status = SANITIZE_STATUS_UNKNOWN;
    const eReturnValues progress = get_Sanitize_Progress(&device, &percent, &status);
    printf("erase.progress=%s\nerase.progress.status=%u\n", return_Name(progress).c_str(), status);
    close_Device(&device);
    fflush(stdout);
    // A drive may answer none of the queries (FAILURE): what it claims is judged on the host.
    return 0;
}

int run_Writesame_Erase(const char* node)
{
    static tDevice device;
    if (!open_Drive(node, device, "writesame"))
        return 1;
    // maxLba is the address of the last block, so the count is one more: a maxLba of 999 means
    // 1000 blocks.
    const uint64_t blocks = device.driveInfo.maxLba + 1;
    printf("writesame.blocks=%llu\nwritesame.block_size=%u\n", static_cast<unsigned long long>(blocks),
           device.driveInfo.logicalBlockSize);
    const double start = now_Seconds();
    const eReturnValues result = writesame(&device, 0, blocks, true, nullptr, 0);
    // The byte count is the size asked for, not one reported back, so the rate only means
    // something when writesame.result is a success.
    print_Speed("writesame", result, blocks * device.driveInfo.logicalBlockSize, now_Seconds() - start);
    close_Device(&device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}

// Writes the same buffer from LBA 0 to the end of the disk, one chunk at a time, and stops at the
// first write that fails. transferKiB names the output keys even when the chunk is cut down, so
// the chunk line shows the size really used.
int run_Overwrite_Bench(const char* node, uint32_t transferKiB)
{
    static tDevice device;
    if (!open_Drive(node, device, "overwrite"))
        return 1;
    const uint32_t blockSize = device.driveInfo.logicalBlockSize;
    const uint64_t total = (device.driveInfo.maxLba + 1) * blockSize;
    // Within the record's transfer limit: a larger write_LBA is refused before it is sent.
    uint32_t chunk = transferKiB * 1024;
    // A limit of 0 means that the record holds none, and the requested size then stands.
    const uint32_t limit = device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
    if (limit != 0 && limit < chunk)
        chunk = limit;
    // Rounds down to whole blocks, because each write starts at a block address. With 4096-byte
    // blocks, a limit of 130000 gives 31 blocks, or 126976 bytes. A chunk smaller than one block
    // becomes 0.
    chunk = chunk / blockSize * blockSize;
    printf("overwrite.%uk.chunk=%u\n", transferKiB, chunk);
    AlignedBuffer zeros(chunk);
    // A chunk of 0 has to stop here as well as a failed allocation: with it the loop below would
    // never advance.
    eReturnValues result = zeros.valid() && chunk != 0 ? SUCCESS : MEMORY_FAILURE;
    uint64_t written = 0;
    const double start = now_Seconds();
    while (result == SUCCESS && written < total)
    {
        // Only the last transfer can be shorter: a total of 163840 with a chunk of 65536 goes out
        // as 65536, 65536 and 32768. Total and chunk are both multiples of the block size, so the
        // remainder is too, and the division to an LBA below stays exact.
        const uint32_t length = total - written < chunk ? static_cast<uint32_t>(total - written) : chunk;
        result = write_LBA(&device, written / blockSize, false, zeros.data(), length);
        written += length;
    }
    // Large enough for any transferKiB: 10 characters of prefix, at most 10 digits, the k and the
    // terminator make 22.
    char key[32];
    snprintf(key, sizeof(key), "overwrite.%uk", transferKiB);
    print_Speed(key, result, written, now_Seconds() - start);
    close_Device(&device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}
