// The translator test of drive_report: the library's SCSI builders sent to an NVMe namespace,
// which the transport answers through the SCSI-to-NVMe translator over the real nvme driver. Each
// answer is printed as key=value lines for compare_sntl.py, which holds them against nvme-cli.
//
//   drive_report sntl <nvme node> <dump-folder>
//       DESTROYS the data of a few blocks (the ones the data test leaves alone)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "drive_report.h"
#include "nvme_cmds.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "scsi_cmds_rw.h"
#include "sg_helper.h"

namespace
{
// Sends SCSI commands to one NVMe namespace and prints result, sense and decoded data as sntl.*
// lines. run_Sntl_Test opens the node and gives a SntlReport the device record, block size and
// dump folder; the report's methods then run one after another on that record. Each command leaves
// its sense in the record, where result picks it up before the next command is sent. The exit
// status tells only whether the node opened as an NVMe namespace with a block size; the answers
// themselves are judged from the printed lines.
constexpr uint64_t WRITE_10_LBA = 64;
constexpr uint64_t WRITE_16_LBA = 128;
// The regions cover blocks 64-71, 128-135 and 256-263. They must not overlap, or a later write
// would spoil a pattern already saved for comparison.
constexpr uint64_t UNMAP_LBA = 256;
constexpr uint32_t REGION_BLOCKS = 8;

uint64_t be(const uint8_t* data, size_t bytes)
{
    uint64_t value = 0;
    for (size_t index = 0; index < bytes; ++index)
    {
        value = (value << 8) | data[index];
    }
    return value;
}

// Cuts at the first NUL but keeps space padding, so a padded vendor field prints with its trailing
// spaces.
std::string text(const uint8_t* data, size_t length)
{
    std::string value(reinterpret_cast<const char*>(data), length);
    const size_t end = value.find('\0');
    return end == std::string::npos ? value : value.substr(0, end);
}

// Two uppercase digits for each byte and no separator: 00 B0 gives "00B0".
std::string hex(const uint8_t* data, size_t length)
{
    std::string out;
    char pair[3];
    for (size_t index = 0; index < length; ++index)
    {
        snprintf(pair, sizeof(pair), "%02X", data[index]);
        out += pair;
    }
    return out;
}

// Borrows the device record, which must stay open while the report is in use; the caller closes
// it.
struct SntlReport
{
    tDevice* device;
    uint32_t blockSize;
    std::string dumpFolder;
    // Becomes part of the dump file names, so the caller cuts the node path down to its last
    // component.
    std::string friendly;

    // The result and the sense key/ASC/ASCQ the command left.
    void result(const std::string& key, eReturnValues value)
    {
        // The sense belongs to the record, not to the call, so result has to run before another
        // command replaces it.
        const uint8_t* sense = device->driveInfo.lastSenseData;
        // The mask ignores the top bit, which is a flag outside the response code. Fixed sense
        // with 05 in byte 2, 20 in byte 12 and 00 in byte 13 prints 05/20/00.
        const bool descriptor = (sense[0] & 0x7F) == 0x72;
        printf("%s=%s\n%s.sense=%02X/%02X/%02X\n", key.c_str(), return_Name(value).c_str(), key.c_str(),
               descriptor ? sense[1] & 0x0F : sense[2] & 0x0F, descriptor ? sense[2] : sense[12],
               descriptor ? sense[3] : sense[13]);
    }

    void inquiry()
    {
        AlignedBuffer data(4096);
        result("sntl.inquiry", scsi_Inquiry(device, data.data(), 96, 0, false, false));
        printf("sntl.inquiry.vendor=%s\nsntl.inquiry.product=%s\nsntl.inquiry.revision=%s\nsntl.inquiry.serial=%s\n",
               text(data.data() + 8, 8).c_str(), text(data.data() + 16, 16).c_str(), text(data.data() + 32, 4).c_str(),
               text(data.data() + 36, 20).c_str());
        for (uint8_t page : {0x00, 0x80, 0x83, 0xB0, 0xB1, 0xB2})
        {
            // After a refused page the cleared buffer prints as 00000000 rather than as the page
            // before it.
            memset(data.data(), 0, data.size());
            char key[32];
            snprintf(key, sizeof(key), "sntl.vpd%02X", page);
            result(key, scsi_Inquiry(device, data.data(), 255, page, true, false));
            // Bytes 2-3 count what follows the four-byte header: 0x003C gives 64 bytes to print.
            // The print stops at 255, the size requested.
            const size_t length = 4 + be(data.data() + 2, 2);
            printf("%s.hex=%s\n", key, hex(data.data(), length < 255 ? length : 255).c_str());
        }
    }

    void capacity()
    {
        AlignedBuffer data(32);
        // This form has 32-bit LBAs and the 16-byte form below 64-bit ones, so the field offsets
        // differ.
        result("sntl.rc10", scsi_Read_Capacity_10(device, data.data(), 8));
        printf("sntl.rc10.max_lba=%llu\nsntl.rc10.block_length=%llu\n",
               static_cast<unsigned long long>(be(data.data(), 4)),
               static_cast<unsigned long long>(be(data.data() + 4, 4)));
        memset(data.data(), 0, data.size());
        result("sntl.rc16", scsi_Read_Capacity_16(device, data.data(), 32));
        // Byte 14 carries the provisioning bits in its top two positions and is printed undecoded.
        printf("sntl.rc16.max_lba=%llu\nsntl.rc16.block_length=%llu\nsntl.rc16.byte14=%02X\n",
               static_cast<unsigned long long>(be(data.data(), 8)),
               static_cast<unsigned long long>(be(data.data() + 8, 4)), data.data()[14]);
    }

    void logs()
    {
        AlignedBuffer data(512);
        for (uint8_t page : {0x0D, 0x11, 0x19, 0x2F})
        {
            memset(data.data(), 0, data.size());
            char key[32];
            snprintf(key, sizeof(key), "sntl.log%02X", page);
            result(key, scsi_Log_Sense_Cmd(device, false, 1, page, 0, 0, data.data(), 512));
            // Same length rule as for the VPD pages, capped at the 512 bytes of the buffer.
            const size_t length = 4 + be(data.data() + 2, 2);
            printf("%s.hex=%s\n", key, hex(data.data(), length < 512 ? length : 512).c_str());
        }
    }

    // The caching page's WCE, by MODE SENSE and by the feature itself.
    int cache_State(const char* stage)
    {
        AlignedBuffer data(64);
        const std::string key = std::string("sntl.cache.") + stage;
        const eReturnValues sensed = scsi_Mode_Sense_10(device, 0x08, 64, 0, true, false, 0, data.data());
        result(key + ".mode_sense", sensed);
        // The page follows the eight-byte mode header, and WCE is bit 2 of its third byte: 0x04 in
        // byte 10 gives 1. If nothing was delivered, the zero-filled buffer gives 0.
        const int wce = (data.data()[8 + 2] & 0x04) != 0 ? 1 : 0;
        printf("%s.wce=%d\n", key.c_str(), wce);
        nvmeGetFeaturesOptions options = {};
        // Feature 0x06 is the volatile write cache, with the enable in bit 0. Asking for it
        // directly gives a value to hold against the translated one.
        options.featureIdentifier = 0x06;
        const eReturnValues feature = nvme_Get_Features(device, &options);
        printf("%s.feature=%s\n%s.feature_wce=%u\n", key.c_str(), return_Name(feature).c_str(), key.c_str(),
               options.featureValue & 1);
        // The MODE SENSE value is the one returned; cache restores from it.
        return wce;
    }

    // The list is an eight-byte header left at zero, which announces no block descriptor, and the
    // 20-byte caching page: two bytes of code and length, then 0x12 (18) more, 28 in all.
    eReturnValues select_Cache(bool enable)
    {
        AlignedBuffer list(28);
        list.data()[8] = 0x08;
        list.data()[9] = 0x12;
        list.data()[10] = enable ? 0x04 : 0x00;
        return scsi_Mode_Select_10(device, 28, true, false, false, list.data(), 28);
    }

    // Switches the cache off and on, reading the state after each change, then selects the state
    // sensed at the start.
    void cache()
    {
        const int initial = cache_State("initial");
        result("sntl.cache.select_off", select_Cache(false));
        cache_State("off");
        result("sntl.cache.select_on", select_Cache(true));
        cache_State("on");
        result("sntl.cache.restore", select_Cache(initial != 0));
        cache_State("restored");
    }

    // The value depends on the block's own address, so a block that lands elsewhere shows: with
    // pass 10, LBA 64 starts with 0xCA and LBA 65 with 0xE9.
    void pattern(uint8_t* data, uint64_t lba, uint32_t pass)
    {
        for (uint32_t block = 0; block < REGION_BLOCKS; ++block)
        {
            uint8_t* bytes = data + static_cast<size_t>(block) * blockSize;
            for (uint32_t offset = 0; offset < blockSize; ++offset)
            {
                bytes[offset] = static_cast<uint8_t>((lba + block) * 31 + offset * 7 + pass);
            }
        }
    }

    void data_Region(const char* name, uint64_t lba, bool sixteen)
    {
        const uint32_t length = REGION_BLOCKS * blockSize;
        AlignedBuffer written(length);
        AlignedBuffer readBack(length);
        // The pass number follows the command form, 10 or 16, so the two regions also differ by
        // it.
        pattern(written.data(), lba, sixteen ? 16 : 10);
        const std::string key = std::string("sntl.data.") + name;
        // The 10-byte form carries a 32-bit LBA, hence the cast; the region constants must stay
        // within it.
        result(key + ".write",
               sixteen ? scsi_Write_16(device, 0, false, true, lba, 0, REGION_BLOCKS, written.data(), length)
                       : scsi_Write_10(device, 0, false, true, static_cast<uint32_t>(lba), 0, REGION_BLOCKS,
                                       written.data(), length));
        result(key + ".read",
               sixteen ? scsi_Read_16(device, 0, false, true, false, lba, 0, REGION_BLOCKS, readBack.data(), length)
                       : scsi_Read_10(device, 0, false, true, false, static_cast<uint32_t>(lba), 0, REGION_BLOCKS,
                                      readBack.data(), length));
        // readBack starts zeroed and the pattern is not all zero, so a read that delivers nothing
        // prints 0.
        printf("%s.match=%d\n", key.c_str(), memcmp(written.data(), readBack.data(), length) == 0 ? 1 : 0);
        const std::string file = "sntl." + friendly + "." + name + ".bin";
        save_Bytes(dumpFolder, file, written.data(), length);
        // LBA, block count, block size and file name; with 512-byte blocks on nvme0n1 the first
        // line reads "64 8 512 sntl.nvme0n1.rw10.bin".
        printf("sntl.expect=%llu %u %u %s\n", static_cast<unsigned long long>(lba), REGION_BLOCKS, blockSize,
               file.c_str());
    }

    void data()
    {
        data_Region("rw10", WRITE_10_LBA, false);
        data_Region("rw16", WRITE_16_LBA, true);
        // LBA 0 with a count of 0 covers the whole medium, so both regions are included.
        result("sntl.sync10", scsi_Synchronize_Cache_10(device, false, 0, 0, 0));
    }

    // Known data is written first; without it the read after the unmap could not tell released
    // blocks from untouched ones.
    void unmap()
    {
        const uint32_t length = REGION_BLOCKS * blockSize;
        AlignedBuffer written(length);
        pattern(written.data(), UNMAP_LBA, 99);
        result("sntl.unmap.write", scsi_Write_10(device, 0, false, false, static_cast<uint32_t>(UNMAP_LBA), 0,
                                                 REGION_BLOCKS, written.data(), length));
        AlignedBuffer list(24);
        // Both lengths are big-endian: 22 bytes follow the first field, and 16 of them are the
        // single block descriptor. With the eight-byte header that makes 24.
        list.data()[1] = 22;
        list.data()[3] = 16;
        // Only the two low bytes of the LBA are filled in: 256 puts 1 in byte 14 and 0 in byte 15.
        // A test LBA of 65536 or more would need further bytes.
        list.data()[15] = static_cast<uint8_t>(UNMAP_LBA); // LBA 256: bytes 8-15
        list.data()[14] = static_cast<uint8_t>(UNMAP_LBA >> 8);
        list.data()[19] = REGION_BLOCKS;
        result("sntl.unmap", scsi_Unmap(device, false, 0, 24, list.data()));
        AlignedBuffer readBack(length);
        // The filler is neither 0x00 nor 0xFF, so a read that delivers nothing is reported as
        // "other".
        memset(readBack.data(), 0xEE, length);
        result("sntl.unmap.read", scsi_Read_10(device, 0, false, false, false, static_cast<uint32_t>(UNMAP_LBA), 0,
                                               REGION_BLOCKS, readBack.data(), length));
        bool zeros = true;
        bool ones = true;
        bool unchanged = memcmp(readBack.data(), written.data(), length) == 0;
        for (uint32_t offset = 0; offset < length; ++offset)
        {
            zeros = zeros && readBack.data()[offset] == 0x00;
            ones = ones && readBack.data()[offset] == 0xFF;
        }
        // The pattern is neither all zeros nor all ones, so at most one of the three flags holds;
        // a mixture of contents gives "other".
        printf("sntl.unmap.reads=%s\n", zeros ? "zeros" : ones ? "ones" : unchanged ? "unchanged" : "other");
        printf("sntl.unmap.expect=%llu %u %u\n", static_cast<unsigned long long>(UNMAP_LBA), REGION_BLOCKS, blockSize);
    }

    void luns()
    {
        AlignedBuffer data(4096);
        result("sntl.luns", scsi_Report_Luns(device, 0, 4096, data.data()));
        // The length field counts bytes, eight for each LUN: 16 means two entries.
        const uint64_t count = be(data.data(), 4) / 8;
        std::string list;
        // The cap keeps reads inside the buffer: 500 entries end at byte 4008 of 4096.
        for (uint64_t index = 0; index < count && index < 500; ++index)
        {
            list += (list.empty() ? "" : " ") + std::to_string(be(data.data() + 8 + 8 * index + 4, 4));
        }
        printf("sntl.luns.list=%s\n", list.c_str());
    }

    // What QEMU's controller does not offer: every one is refused before it reaches the drive.
    void unsupported()
    {
        result("sntl.self_test", scsi_Send_Diagnostic(device, 1, 0, 0, 0, 0, 0, nullptr, 0, 15));
        // A device that accepted this would lose its data, so the test relies on a controller that
        // refuses it.
        result("sntl.sanitize", scsi_Sanitize_Block_Erase(device, false, true, false));
        AlignedBuffer image(4096);
        // Mode 0x05 downloads and saves microcode; a controller that took it would be given 4096
        // zero bytes as the image.
        result("sntl.write_buffer", scsi_Write_Buffer(device, 0x05, 0, 0, 0, 4096, image.data(), true, true, 60));
    }
};
} // namespace

int run_Sntl_Test(const char* node, const std::string& dumpFolder)
{
    static tDevice device;
    // The record is static and keeps its contents between calls, so it is cleared first. The
    // version block has to be filled after that and before get_Device.
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("sntl.node=%s\nsntl.open=%s\nsntl.interface_nvme=%d\n", node, return_Name(opened).c_str(),
           device.driveInfo.interfaceType == NVME_INTERFACE ? 1 : 0);
    // A block size of zero would make every region empty, so it ends the test like a node that is
    // not NVMe.
    if (opened != SUCCESS || device.driveInfo.interfaceType != NVME_INTERFACE || device.driveInfo.logicalBlockSize == 0)
    {
        return 1;
    }
    SntlReport report{&device, device.driveInfo.logicalBlockSize, dumpFolder, node};
    const size_t slash = report.friendly.find_last_of('/');
    if (slash != std::string::npos)
    {
        // "/dev/nvme0n1" becomes "nvme0n1"; a name without a slash stays as it is.
        report.friendly = report.friendly.substr(slash + 1);
    }
    // The logs first: the commands below change the counters.
    report.logs();
    report.inquiry();
    report.capacity();
    report.cache();
    report.data();
    report.unmap();
    report.luns();
    report.unsupported();
    close_Device(&device);
    fflush(stdout);
    return 0;
}
