// The format checks of drive_report: whether a SCSI drive takes FORMAT UNIT (set against
// sg_opcodes by the host), FORMAT UNIT with IMMED polled by the library, and NVMe Format NVM to
// another block size with the record's capacity after it. The formats DESTROY the drive's data.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drive_report_ops.h"
#include "format.h"
#include "scsi_cmds_format.h"
#include "sg_helper.h"

namespace
{
// The 4-byte FORMAT UNIT parameter list header with only IMMED set: the drive's defaults.
constexpr uint8_t IMMED_HEADER[4] = {0x00, 0x02, 0x00, 0x00};
constexpr uint32_t RAW_FORMAT_TIMEOUT_SECONDS = 60;

bool open_For_Format(const char* node, tDevice& device)
{
    memset(&device, 0, sizeof(device));
    get_Version_Block(&device.versionBlock);
    const eReturnValues opened = get_Device(node, &device);
    printf("format.node=%s\nformat.open=%s\n", node, return_Name(opened).c_str());
    return opened == SUCCESS && device.driveInfo.logicalBlockSize != 0;
}

// Block size and capacity in bytes the record holds, under format.<stage>.
void print_Capacity(const char* stage, const tDevice& device)
{
    const tDriveInfo& info = device.driveInfo;
    printf("format.%s.block_size=%u\nformat.%s.max_lba=%llu\nformat.%s.bytes=%llu\n", stage, info.logicalBlockSize,
           stage, static_cast<unsigned long long>(info.maxLba), stage,
           static_cast<unsigned long long>((info.maxLba + 1) * info.logicalBlockSize));
}

void print_Support(tDevice& device)
{
    bool fast = false;
    const bool supported = is_Format_Unit_Supported(&device, &fast);
    printf("format.supported=%d\nformat.fast=%d\n", supported ? 1 : 0, fast ? 1 : 0);
}

int run_Support(const char* node)
{
    static tDevice device;
    if (!open_For_Format(node, device))
        return 1;
    print_Support(device);
    close_Device(&device);
    fflush(stdout);
    return 0;
}

// FORMAT UNIT with the drive's defaults and IMMED, polled by the library. Where the library finds
// no FORMAT UNIT, the command also goes out through the transport, to show how the drive's refusal
// is reported.
int run_Unit(const char* node)
{
    static tDevice device;
    if (!open_For_Format(node, device))
        return 1;
    print_Support(device);
    print_Capacity("before", device);
    double percent = 0;
    printf("format.progress.before=%s\n", return_Name(get_Format_Progress(&device, &percent)).c_str());
    formatUnitParameters request;
    memset(&request, 0, sizeof(request));
    request.defaultFormat = true;
    request.currentBlockSize = true;
    const eReturnValues result = run_Format_Unit(&device, request, true);
    printf("format.unit.result=%s\n", return_Name(result).c_str());
    percent = 0;
    const eReturnValues after = get_Format_Progress(&device, &percent);
    printf("format.progress.after=%s\nformat.progress.after.percent=%.2f\n", return_Name(after).c_str(), percent);
    print_Capacity("after", device);
    bool fast = false;
    if (!is_Format_Unit_Supported(&device, &fast))
    {
        uint8_t header[sizeof(IMMED_HEADER)];
        memcpy(header, IMMED_HEADER, sizeof(header));
        const eReturnValues raw = scsi_Format_Unit(&device, 0, false, true, false, 0, 0, header, sizeof(header), 0,
                                                   RAW_FORMAT_TIMEOUT_SECONDS);
        printf("format.unit.raw=%s\n", return_Name(raw).c_str());
    }
    close_Device(&device);
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}

// Format NVM to the given block size with the current metadata size, polled by the library; then
// the record as the library left it and as a fresh open finds it.
int run_Nvme(const char* node, uint32_t blockSize)
{
    static tDevice device;
    if (!open_For_Format(node, device))
        return 1;
    print_Capacity("before", device);
    nvmeFormatSupport support;
    memset(&support, 0, sizeof(support));
    const eReturnValues supportResult = get_NVMe_Format_Support(&device, &support);
    printf("format.nvme.support=%s\nformat.nvme.format_supported=%d\n", return_Name(supportResult).c_str(),
           support.formatSupported ? 1 : 0);
    printf("format.nvme.number=%u\n", map_NVM_Format_To_Format_Number(&device, blockSize, 0));
    nvmeFormatParameters request;
    memset(&request, 0, sizeof(request));
    request.currentNamespaceOnly = true;
    request.newSize = blockSize;
    request.currentMetadataSize = true;
    const eReturnValues result = run_NVMe_Format(&device, request, true);
    printf("format.nvme.result=%s\n", return_Name(result).c_str());
    print_Capacity("record", device);
    close_Device(&device);
    if (open_For_Format(node, device))
    {
        print_Capacity("reopen", device);
        close_Device(&device);
    }
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}
} // namespace

int run_Format_Command(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[0], "support") == 0)
        return run_Support(argv[1]);
    if (argc == 2 && strcmp(argv[0], "unit") == 0)
        return run_Unit(argv[1]);
    if (argc == 3 && strcmp(argv[0], "nvme") == 0)
        return run_Nvme(argv[1], static_cast<uint32_t>(strtoul(argv[2], nullptr, 10)));
    fprintf(stderr, "usage: drive_report format support <node> | unit <node> | nvme <node> <block-size>\n");
    return 2;
}
