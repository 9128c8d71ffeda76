// drive_report satl: a SATA drive answered by the software SCSI-to-ATA translator instead of
// libata. The record is made a RAID record whose issue-IO routine plays the RAID layer's
// dispatch: ATA command records go to the drive's node as SAT pass-through (libata runs them on
// the drive), every other SCSI command goes to the translator. The report lines are compared
// with libata's own answers and hdparm on the host.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common_public.h"
#include "device_scan.h"
#include "drive_report.h"
#include "linux/sg_helper_internal.h"
#include "satl/satl_helper.h"

namespace
{
// Sends a fixed series of SCSI commands to the translator and prints each answer as satl.* lines.
// run_Satl_Report opens the drive, marks its record as an ATA drive behind RAID and installs
// raid_Dispatch, so the ATA commands of the translator have a way to the drive. translate wraps
// each CDB in a context, and the small decoders turn sense and data into text and numbers. The
// steps depend on each other: READ CAPACITY supplies the block length that sizes the later
// buffers, and one pattern is written, read back, verified and saved.
constexpr uint64_t SATL_TEST_LBA = 4096;
constexpr uint32_t SATL_TEST_BLOCKS = 8;

eReturnValues raid_Dispatch(scsiIoContext* ctx)
{
    // Without this branch an ATA command issued by the translator would come back into the
    // translator instead of reaching the drive.
    if (ctx->ataCommand != nullptr)
    {
        return send_sg_io(ctx);
    }
    return translate_SCSI_Command(ctx->device, ctx);
}

// Sense starts zeroed, so a command that leaves none reads as GOOD in status_Of; the result has to
// be looked at beside it.
struct answer
{
    eReturnValues result = UNKNOWN;
    uint8_t sense[252] = {};
};

// Calls the translator directly, not through issueIo. The CDB has to fit ctx.cdb; the callers here
// pass 6 or 16 bytes.
answer translate(tDevice* device, const std::vector<uint8_t>& cdb, uint8_t* data, uint32_t size, eDataDirection dir)
{
    answer out;
    scsiIoContext ctx = {};
    ctx.device = device;
    std::memcpy(ctx.cdb, cdb.data(), cdb.size());
    ctx.cdbLength = static_cast<uint8_t>(cdb.size());
    // A size of zero forces no direction and a null buffer, so the three data fields agree
    // whatever the caller passed.
    ctx.direction = size != 0 ? dir : XFER_NO_DATA;
    ctx.dataBuffer = size != 0 ? data : nullptr;
    ctx.dataSize = size;
    ctx.senseBuffer = out.sense;
    ctx.senseSize = sizeof(out.sense);
    ctx.timeoutSeconds = 30;
    out.result = translate_SCSI_Command(device, &ctx);
    return out;
}

// "GOOD", or the sense key, ASC and ASCQ.
std::string status_Of(const answer& a)
{
    // Response code 0x72 is descriptor format, with key, ASC and ASCQ in bytes 1 to 3; otherwise
    // the fixed format's bytes 2, 12 and 13 are used.
    const uint8_t key = a.sense[0] == 0x72 ? a.sense[1] & 0x0F : a.sense[2] & 0x0F;
    const uint8_t asc = a.sense[0] == 0x72 ? a.sense[2] : a.sense[12];
    const uint8_t ascq = a.sense[0] == 0x72 ? a.sense[3] : a.sense[13];
    if (key == 0 && asc == 0 && ascq == 0)
    {
        return "GOOD";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%02X/%02X/%02X", key, asc, ascq);
    return text;
}

// Strips the padding at the end of a field: "ATA" followed by five spaces gives "ATA", and a field
// of padding alone gives an empty string.
std::string text_Field(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    // The explicit length 2 keeps the NUL in the set; a plain literal would end there and strip
    // spaces only.
    const size_t end = text.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Big-endian read: 00 00 02 00 gives 512. Eight bytes are the most that fit.
uint64_t be(const uint8_t* p, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
    {
        value = value << 8 | p[i];
    }
    return value;
}

std::vector<uint8_t> cdb16(uint8_t op, uint64_t lba, uint32_t blocks, uint8_t byte1)
{
    std::vector<uint8_t> cdb(16, 0);
    cdb[0] = op;
    cdb[1] = byte1;
    // Most significant byte first: LBA 4096 is 0x1000, so byte 8 becomes 0x10 and the other LBA
    // bytes stay 0.
    for (int i = 0; i < 8; ++i)
        cdb[2 + i] = static_cast<uint8_t>(lba >> (56 - 8 * i));
    for (int i = 0; i < 4; ++i)
        cdb[10 + i] = static_cast<uint8_t>(blocks >> (24 - 8 * i));
    return cdb;
}
} // namespace

int run_Satl_Report(const char* node, const std::string& dumpFolder)
{
    tDevice device = {};
    (void)get_Version_Block(&device.versionBlock);
    device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
    const eReturnValues opened = get_Device(node, &device);
    std::printf("satl.open=%s\n", return_Name(opened).c_str());
    if (opened != SUCCESS)
    {
        return 1;
    }
    device.driveInfo.driveType = ATA_DRIVE;
    device.driveInfo.interfaceType = RAID_INTERFACE;
    device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
    device.issueIo = raid_Dispatch;
    int status = 0;

    // Shared by the queries below; the largest asks for 572 bytes.
    AlignedBuffer page(1024);
    answer a = translate(&device, {0x12, 0, 0, 0, 96, 0}, page.data(), 96, XFER_DATA_IN);
    std::printf("satl.inquiry=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    std::printf("satl.vendor=%s\n", text_Field(page.data() + 8, 8).c_str());
    std::printf("satl.product=%s\n", text_Field(page.data() + 16, 16).c_str());
    status |= a.result != SUCCESS;

    // Cleared before each reuse, or a short or refused answer would print bytes of the previous
    // one.
    std::memset(page.data(), 0, page.size());
    a = translate(&device, {0x12, 0x01, 0x80, 0, 0xFF, 0}, page.data(), 255, XFER_DATA_IN);
    std::printf("satl.serial=%s\n", text_Field(page.data() + 4, be(page.data() + 2, 2)).c_str());

    std::memset(page.data(), 0, page.size());
    // The allocation length 0x023C is 572: 60 bytes before the IDENTIFY data plus its 512.
    a = translate(&device, {0x12, 0x01, 0x89, 0x02, 0x3C, 0}, page.data(), 572, XFER_DATA_IN);
    std::printf("satl.vpd89=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    std::printf("satl.vpd89_identify=%s\n", save_Bytes(dumpFolder, "satl_vpd89_identify.bin", page.data() + 60, 512)
                                                ? "satl_vpd89_identify.bin"
                                                : "");
    status |= a.result != SUCCESS;

    std::memset(page.data(), 0, page.size());
    a = translate(&device, {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, page.data(), 32, XFER_DATA_IN);
    std::printf("satl.readcap16=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    std::printf("satl.last_lba=%llu\n", static_cast<unsigned long long>(be(page.data(), 8)));
    const uint32_t blockLength = static_cast<uint32_t>(be(page.data() + 8, 4));
    std::printf("satl.block_length=%u\n", blockLength);
    // A power of two: 3 means 8 logical blocks in each physical block.
    std::printf("satl.exponent=%u\n", page.data()[13] & 0x0F);
    status |= a.result != SUCCESS || blockLength == 0;
    // The block length sizes the buffers below, so zero or an absurd value ends the test here;
    // 65536 keeps them at 512 KiB.
    if (blockLength == 0 || blockLength > 65536)
    {
        close_Device(&device);
        return 1;
    }

    // Data: written, read back and verified through the translator; the host reads it again
    // through the block device.
    const uint32_t bytes = SATL_TEST_BLOCKS * blockLength;
    AlignedBuffer pattern(bytes);
    AlignedBuffer readBack(bytes);
    for (uint32_t i = 0; i < bytes; ++i)
    {
        // The shifted term changes every 512 bytes: offset 0 gives 7, offset 512 gives 6. Without
        // it the bytes would repeat every 256, and swapped blocks would still match.
        pattern.data()[i] = static_cast<uint8_t>((i * 31 + 7) ^ (i >> 9));
    }
    a = translate(&device, cdb16(0x8A, SATL_TEST_LBA, SATL_TEST_BLOCKS, 0), pattern.data(), bytes, XFER_DATA_OUT);
    std::printf("satl.write16=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    a = translate(&device, cdb16(0x88, SATL_TEST_LBA, SATL_TEST_BLOCKS, 0), readBack.data(), bytes, XFER_DATA_IN);
    std::printf("satl.read16=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    const bool same = std::memcmp(pattern.data(), readBack.data(), bytes) == 0;
    std::printf("satl.read_back=%s\n", same ? "match" : "mismatch");
    // 0x02 in byte 1 asks for a byte-by-byte comparison with the data sent, hence the outgoing
    // direction.
    a = translate(&device, cdb16(0x8F, SATL_TEST_LBA, SATL_TEST_BLOCKS, 0x02), pattern.data(), bytes, XFER_DATA_OUT);
    std::printf("satl.verify16=%s %s\n", return_Name(a.result).c_str(), status_Of(a).c_str());
    // One changed byte should make the comparison fail, so the sense is what matters here.
    pattern.data()[3] ^= 0xFF;
    a = translate(&device, cdb16(0x8F, SATL_TEST_LBA, SATL_TEST_BLOCKS, 0x02), pattern.data(), bytes, XFER_DATA_OUT);
    std::printf("satl.verify16_changed=%s\n", status_Of(a).c_str());
    // The same XOR restores the byte; the saved file must hold what was written.
    pattern.data()[3] ^= 0xFF;
    if (save_Bytes(dumpFolder, "satl_pattern.bin", pattern.data(), bytes))
    {
        std::printf("satl.expect=%llu %u %u satl_pattern.bin\n", static_cast<unsigned long long>(SATL_TEST_LBA),
                    SATL_TEST_BLOCKS, blockLength);
    }
    status |= !same;
    close_Device(&device);
    return status;
}
