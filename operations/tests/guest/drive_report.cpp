// drive_report: what the drive library makes of the drives of this machine, as stable key=value
// lines the guest test compares with the reference tools.
//
//   drive_report list [raw-folder]
//       every drive get_Device_List finds, one "[node]" section each; with a folder, the raw
//       identify data of the record (and of a fresh identify through the library) is saved there
//   drive_report open <name>
//       opens the one drive the name (a node or a link to one) leads to and prints its section
//   drive_report data <node> <dump-folder> [assumed-block-size]
//       writes a known pattern to blocks at the start, middle and end of the named scratch drive,
//       reads it back, verifies and flushes; DESTROYS the data there
//   drive_report satl <node> <dump-folder>
//       the SATA drive answered by the software SCSI-to-ATA translator (drive_report_satl.cpp);
//       DESTROYS the data at LBA 4096
//   drive_report tcg <node>
//   drive_report erase <node> | writesame <node> | overwrite <node> <KiB>
//       revert and revert_SP with a made-up PSID on a drive without TCG: NOT SUPPORTED, data kept
//   drive_report speed <node> <mebibytes>
//       reads and writes at the record's transfer limit and times that many MiB each way;
//       DESTROYS the data there
//   drive_report health report|dst|repair ...
//       SMART, self-tests and repair (drive_report_health.cpp); repair rewrites a physical block
//   drive_report format support|unit|nvme ...
//       FORMAT UNIT support and run, NVMe Format NVM (drive_report_format.cpp); DESTROYS the data
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ata_helper.h"
#include "ata_identify.h"
#include "device_scan.h"
#include "drive_report_ops.h"
#include "error_translation.h"
#include "nvme_cmds.h"
#include "nvme_identify.h"
#include "sg_helper.h"

namespace
{
// These strings are values in the output that the guest test compares, so changing one breaks that
// comparison. The switch has no default, which lets a compiler warn about an enumerator left out;
// a value outside the enumeration still ends at UNKNOWN.
const char* interface_Name(eHostInterface value)
{
    switch (value)
    {
    case IDE_INTERFACE:
        return "IDE";
    case SCSI_INTERFACE:
        return "SCSI";
    case RAID_INTERFACE:
        return "RAID";
    case NVME_INTERFACE:
        return "NVME";
    case USB_INTERFACE:
        return "USB";
    case MMC_INTERFACE:
        return "MMC";
    case SD_INTERFACE:
        return "SD";
    case IEEE_1394_INTERFACE:
        return "IEEE1394";
    case UNKNOWN_INTERFACE:
        break;
    }
    return "UNKNOWN";
}

// Built like interface_Name, and printed beside it because the two can differ: an ATA drive can
// sit behind a SCSI or USB interface. print_Record and print_Fresh_Identify use both values to
// choose the identify format.
const char* drive_Type_Name(eDeviceKind value)
{
    switch (value)
    {
    case ATA_DRIVE:
        return "ATA";
    case SCSI_DRIVE:
        return "SCSI";
    case RAID_DRIVE:
        return "RAID";
    case NVME_DRIVE:
        return "NVME";
    case ATAPI_DRIVE:
        return "ATAPI";
    case FLASH_DRIVE:
        return "FLASH";
    case TAPE_DRIVE:
        return "TAPE";
    case UNKNOWN_DRIVE:
        break;
    }
    return "UNKNOWN";
}

// A fixed-size text field of the record, up to its terminator.
std::string field(const char* text, size_t size)
{
    size_t length = 0;
    // The size test comes first, so a field filled to its last byte without a terminator is not
    // read past its end.
    while (length < size && text[length] != '\0')
    {
        ++length;
    }
    return std::string(text, length);
}

// ATA identify data is a row of 16-bit words with the low byte first: word 49 is bytes 98 and 99,
// and the bytes 34h 12h give 1234h. The shift is done in int, hence the cast back.
uint16_t word_At(const uint8_t* identify, size_t word)
{
    return static_cast<uint16_t>(identify[2 * word] | (identify[2 * word + 1] << 8));
}

// Reads an unsigned little-endian number of up to eight bytes; more would push the upper ones out
// of the result. The bytes 34h 12h with a length of 2 give 1234h, and no alignment is needed.
uint64_t le_At(const uint8_t* data, size_t offset, size_t bytes)
{
    uint64_t value = 0;
    // Runs from the highest byte down. The index stays one above the byte it reads, because an
    // unsigned counter could never fall below 0 to end the loop.
    for (size_t index = bytes; index > 0; --index)
    {
        value = (value << 8) | data[offset + index - 1];
    }
    return value;
}

// Serves as the test for identify data that was not filled in. A length of 0 counts as all zero.
bool all_Zero(const uint8_t* data, size_t length)
{
    for (size_t index = 0; index < length; ++index)
    {
        if (data[index] != 0)
        {
            return false;
        }
    }
    return true;
}

// The words of ATA identify data the comparison looks at, under the given key prefix.
void print_Ata_Identify(const char* prefix, const uint8_t* identify)
{
    // An all-zero block is reported as absent, and the other keys are left out instead of being
    // printed with empty or zero values.
    if (all_Zero(identify, ATA_IDENTIFY_SIZE))
    {
        printf("%s.present=0\n", prefix);
        return;
    }
    printf("%s.present=1\n", prefix);
    // One byte more than the field, zeroed, leaves room for the terminator that the %s below
    // depends on.
    char model[MODEL_NUM_SIZE + 1] = {};
    char serial[SERIAL_NUM_SIZE + 1] = {};
    char firmware[FW_REV_SIZE + 1] = {};
    fill_ATA_Strings_From_Identify_Data(identify, model, serial, firmware);
    printf("%s.model=%s\n%s.serial=%s\n%s.firmware=%s\n", prefix, model, prefix, serial, prefix, firmware);
    static const size_t words[] = {0,  49, 53,  60,  61,  80,  82,  83,  84,  85,
                                   86, 87, 100, 101, 102, 103, 106, 117, 118, 255};
    for (size_t word : words)
    {
        // Three digits with leading zeros keep the keys equally long, as in word000 and word049,
        // so they also sort by number.
        printf("%s.word%03zu=%04X\n", prefix, word, word_At(identify, word));
    }
    const uint16_t word82 = word_At(identify, 82);
    const uint16_t word85 = word_At(identify, 85);
    // Bit 0 of word 82 says the drive has SMART and bit 0 of word 85 that it is switched on, so
    // the two can differ.
    printf("%s.smart_supported=%d\n%s.smart_enabled=%d\n", prefix, word82 & 1, prefix, word85 & 1);
}

// Controller and namespace identity of NVMe identify data, under the given key prefix.
void print_Nvme_Identify(const char* prefix, const uint8_t* controller, const uint8_t* ns)
{
    // Controller and namespace data are judged apart: a missing controller block does not stop the
    // namespace part below from being printed.
    if (all_Zero(controller, NVME_IDENTIFY_SIZE))
    {
        printf("%s.ctrl_present=0\n", prefix);
    }
    else
    {
        printf("%s.ctrl_present=1\n", prefix);
        // NVMe gives 40 characters to the model, 20 to the serial number and 8 to the firmware;
        // the extra byte is for the terminator.
        char model[41] = {};
        char serial[21] = {};
        char firmware[9] = {};
        fill_NVMe_Strings_From_Ctrl_Data(controller, model, serial, firmware);
        printf("%s.vid=%04llX\n%s.ssvid=%04llX\n", prefix, static_cast<unsigned long long>(le_At(controller, 0, 2)),
               prefix, static_cast<unsigned long long>(le_At(controller, 2, 2)));
        printf("%s.sn=%s\n%s.mn=%s\n%s.fr=%s\n", prefix, serial, prefix, model, prefix, firmware);
        printf("%s.nn=%llu\n", prefix, static_cast<unsigned long long>(le_At(controller, 516, 4)));
    }
    if (all_Zero(ns, NVME_IDENTIFY_SIZE))
    {
        printf("%s.ns_present=0\n", prefix);
        return;
    }
    printf("%s.ns_present=1\n", prefix);
    const uint8_t flbas = ns[26];
    // The low four bits of this byte choose the LBA format in use. They index the table read
    // below; the whole byte is still printed as flbas.
    const uint8_t format = flbas & 0x0F;
    printf("%s.nsze=%llu\n%s.ncap=%llu\n", prefix, static_cast<unsigned long long>(le_At(ns, 0, 8)), prefix,
           static_cast<unsigned long long>(le_At(ns, 8, 8)));
    // nlbaf counts from zero, so a printed 0 means the namespace has one format.
    printf("%s.flbas=%u\n%s.nlbaf=%u\n", prefix, flbas, prefix, ns[25]);
    // The format table starts at byte 128 with four bytes for each entry, so format 1 is at byte
    // 132. Within an entry, bytes 0 and 1 are the metadata size and byte 2 is the block size as a
    // power of two: 9 means 512 bytes and 12 means 4096.
    const uint8_t* lbaFormat = ns + 128 + 4 * format;
    printf("%s.lbads=%u\n%s.ms=%llu\n", prefix, lbaFormat[2], prefix,
           static_cast<unsigned long long>(le_At(lbaFormat, 0, 2)));
}

// An empty folder switches saving off, so callers need no test of their own. The friendly name
// keeps drives apart and the tag keeps the sources apart: sda with lib_ata_identify becomes
// sda.lib_ata_identify.bin. A repeated tag for one drive would give the same file name.
void save_Raw(const std::string& folder, const tDevice& device, const char* what, const uint8_t* data, size_t length)
{
    if (!folder.empty())
    {
        save_Bytes(folder, field(device.osInfo.friendlyName, OS_FRIENDLY_NAME_SIZE) + "." + what + ".bin", data,
                   length);
    }
}

// Identify data fetched now through the library's own commands, apart from what the record holds.
void print_Fresh_Identify(tDevice& device, const std::string& rawFolder)
{
    // A reference, not a copy, so anything the commands below change in the device is seen through
    // it.
    const tDriveInfo& info = device.driveInfo;
    if (info.interfaceType == NVME_INTERFACE)
    {
        AlignedBuffer controller(NVME_IDENTIFY_SIZE);
        AlignedBuffer ns(NVME_IDENTIFY_SIZE);
        // Namespace numbers start at 1, so a record without one falls back to the first namespace.
        const uint32_t nsid = info.namespaceId != 0 ? info.namespaceId : 1;
        // The last two arguments are the namespace and the kind of data: kind 1 is the controller,
        // which needs no namespace, and kind 0 in the next call is the namespace itself.
        const eReturnValues ctrlResult = nvme_Identify(&device, controller.data(), 0, 1);
        const eReturnValues nsResult = nvme_Identify(&device, ns.data(), nsid, 0);
        // The results have their own keys, and the data is printed whatever they are. Read both
        // together: a result other than success explains missing or empty data below it.
        printf("cmd.nvme.identify_ctrl=%s\ncmd.nvme.identify_ns=%s\n", return_Name(ctrlResult).c_str(),
               return_Name(nsResult).c_str());
        print_Nvme_Identify("cmd.nvme", controller.data(), ns.data());
        save_Raw(rawFolder, device, "cmd_nvme_ctrl", controller.data(), controller.size());
        save_Raw(rawFolder, device, "cmd_nvme_ns", ns.data(), ns.size());
    }
    else if (info.interfaceType == IDE_INTERFACE || info.driveType == ATA_DRIVE)
    {
        // ata_Identify also refreshes the record's copy; the record was printed before.
        AlignedBuffer identify(ATA_IDENTIFY_SIZE);
        const eReturnValues result = ata_Identify(&device, identify.data(), ATA_IDENTIFY_SIZE);
        printf("cmd.ata.identify=%s\n", return_Name(result).c_str());
        print_Ata_Identify("cmd.ata", identify.data());
        save_Raw(rawFolder, device, "cmd_ata_identify", identify.data(), identify.size());
        print_Ata_Security(device);
    }
}

// Prints one section in two parts: first the record as the library filled it when opening, then
// data fetched anew by print_Fresh_Identify. The lib. and cmd. prefixes keep the two apart for
// comparison. The device is not closed here; that is up to the caller.
void print_Record(tDevice& device, const std::string& rawFolder)
{
    const tOSInfo& os = device.osInfo;
    const tDriveInfo& info = device.driveInfo;
    printf("[%s]\n", field(os.handleName, OS_HANDLE_NAME_SIZE).c_str());
    printf("node=%s\n", field(os.handleName, OS_HANDLE_NAME_SIZE).c_str());
    printf("friendly=%s\n", field(os.friendlyName, OS_FRIENDLY_NAME_SIZE).c_str());
    printf("open=%d\n", os.fd >= 0 ? 1 : 0);
    // The key is printed even without a second handle, with an empty value, so the set of lines
    // stays the same from drive to drive.
    printf("second_node=%s\n",
           os.secondHandleValid ? field(os.secondHandleName, OS_SECOND_HANDLE_NAME_SIZE).c_str() : "");
    printf("driver=%s\n", field(info.driverInfo.driverName, DRIVER_NAME_SIZE).c_str());
    printf("vendor=%s\n", field(info.t10VendorId, sizeof(info.t10VendorId)).c_str());
    printf("model=%s\n", field(info.modelNumber, sizeof(info.modelNumber)).c_str());
    printf("serial=%s\n", field(info.serialNumber, sizeof(info.serialNumber)).c_str());
    printf("firmware=%s\n", field(info.firmwareRevision, sizeof(info.firmwareRevision)).c_str());
    printf("max_lba=%llu\n", static_cast<unsigned long long>(info.maxLba));
    printf("logical_block_size=%u\n", info.logicalBlockSize);
    printf("physical_block_size=%u\n", info.physicalBlockSize);
    printf("interface=%s\n", interface_Name(info.interfaceType));
    printf("drive_type=%s\n", drive_Type_Name(info.driveType));
    printf("namespace_id=%u\n", info.namespaceId);
    printf("wwn=%016llX\n", static_cast<unsigned long long>(info.wwn));
    const tBridgeChildInfo& child = info.bridgeChildInfo;
    printf("bridge.valid=%d\n", child.valid ? 1 : 0);
    // These keys depend on bridge.valid: when it is 0 they are absent, so a reader has to look at
    // that key first.
    if (child.valid)
    {
        printf("bridge.model=%s\n", field(child.modelNumber, sizeof(child.modelNumber)).c_str());
        printf("bridge.serial=%s\n", field(child.serialNumber, sizeof(child.serialNumber)).c_str());
        printf("bridge.firmware=%s\n", field(child.firmwareRevision, sizeof(child.firmwareRevision)).c_str());
        printf("bridge.max_lba=%llu\n", static_cast<unsigned long long>(child.maxLba));
    }
    // Either value is enough here, while print_Fresh_Identify goes by the interface alone for
    // NVMe. A drive of NVMe type on a SCSI interface therefore gets lib.nvme lines but no cmd.nvme
    // lines.
    if (info.interfaceType == NVME_INTERFACE || info.driveType == NVME_DRIVE)
    {
        print_Nvme_Identify("lib.nvme", info.identifyData.nvmeControllerIdentify,
                            info.identifyData.nvmeNamespaceIdentify);
        save_Raw(rawFolder, device, "lib_nvme_ctrl", info.identifyData.nvmeControllerIdentify, NVME_IDENTIFY_SIZE);
        save_Raw(rawFolder, device, "lib_nvme_ns", info.identifyData.nvmeNamespaceIdentify, NVME_IDENTIFY_SIZE);
    }
    else if (info.interfaceType == IDE_INTERFACE || info.driveType == ATA_DRIVE)
    {
        print_Ata_Identify("lib.ata", info.identifyData.ataIdentify);
        save_Raw(rawFolder, device, "lib_ata_identify", info.identifyData.ataIdentify, ATA_IDENTIFY_SIZE);
    }
    // Fresh commands need an open handle. A record without one still gets its section, with open=0
    // and what the library stored.
    if (os.fd >= 0)
    {
        print_Fresh_Identify(device, rawFolder);
    }
    printf("\n");
}

// Scans in two steps, first the count to size the array and then the list to fill it. Problems are
// reported through the scan. keys, not the exit code, which is 0 either way, so a script has to
// read scan.count_result and scan.list_result.
int run_List(const std::string& rawFolder)
{
    uint32_t count = 0;
    const eReturnValues countResult = get_Device_Count(&count, 0);
    printf("scan.count_result=%s\nscan.count=%u\n", return_Name(countResult).c_str(), count);
    // Ends here with scan.listed=0, so the list call below is not made with an empty array.
    if (count == 0)
    {
        printf("scan.listed=0\n");
        return 0;
    }
    std::vector<tDevice> devices(count);
    // Entries that the scan leaves unfilled must have an empty handle name, because the two loops
    // below recognize them by that.
    memset(devices.data(), 0, devices.size() * sizeof(tDevice));
    versionBlock version{};
    get_Version_Block(&version);
    const eReturnValues listResult =
        get_Device_List(devices.data(), static_cast<uint32_t>(devices.size() * sizeof(tDevice)), version, 0);
    printf("scan.list_result=%s\n", return_Name(listResult).c_str());
    uint32_t listed = 0;
    // Counted in a pass of its own, because scan.listed has to be printed before the first
    // section.
    for (const tDevice& device : devices)
    {
        if (device.osInfo.handleName[0] != '\0')
        {
            ++listed;
        }
    }
    printf("scan.listed=%u\n\n", listed);
    for (tDevice& device : devices)
    {
        // Must stay the same test as in the counting loop, or scan.listed would no longer match
        // the number of sections.
        if (device.osInfo.handleName[0] == '\0')
        {
            continue;
        }
        print_Record(device, rawFolder);
        // Comes after the printing, since print_Record still sends identify commands through this
        // handle.
        close_Device(&device);
    }
    fflush(stdout);
    return 0;
}

// Opens one drive by name and prints the same section as the list, without raw files. Unlike
// run_List it reports failure in the exit code: 1 when the open did not succeed, with the reason
// in open.result.
int run_Open(const char* name)
{
    tDevice device = {};
    // Has to be filled in before get_Device, which receives the version as part of the device
    // structure.
    get_Version_Block(&device.versionBlock);
    const eReturnValues result = get_Device(name, &device);
    printf("open.result=%s\n", return_Name(result).c_str());
    if (result == SUCCESS)
    {
        // The empty folder makes each save_Raw call below print_Record do nothing.
        print_Record(device, "");
    }
    if (device.osInfo.fd >= 0)
    {
        close_Device(&device);
    }
    fflush(stdout);
    return result == SUCCESS ? 0 : 1;
}

void usage()
{
    // Goes to stderr, so the key=value lines that scripts read from stdout are not mixed with help
    // text.
    fprintf(stderr, "usage: drive_report list [raw-folder]\n"
                    "       drive_report open <name>\n"
                    "       drive_report data <node> <dump-folder> [assumed-block-size]\n"
                    "       drive_report satl <node> <dump-folder>\n"
                    "       drive_report tcg <node>\n"
                    "       drive_report info_ata <node> | info_scsi <node>... | info_nvme <node>\n"
                    "       drive_report erase <node> | writesame <node> | overwrite <node> <KiB>\n"
                    "       drive_report sntl <nvme-node> <dump-folder>\n"
                    "       drive_report speed <node> <mebibytes>\n"
                    "       drive_report health report|dst|repair ...\n"
                    "       drive_report format support|unit|nvme ...\n"
                    "       drive_report nvmeops <nvme-node>\n"
                    "       drive_report pulls nvme|ata|scsi <node> <folder> ...\n");
}
} // namespace

// Picks the subcommand by name and number of arguments together; a known name with the wrong count
// falls through to the usage text and exit code 2. The argument count is tested before argv[1] is
// read, so a call without arguments does not pass a null pointer to strcmp.
int main(int argc, char** argv)
{
    if (argc >= 2 && strcmp(argv[1], "list") == 0 && argc <= 3)
    {
        return run_List(argc == 3 ? argv[2] : "");
    }
    if (argc == 3 && strcmp(argv[1], "open") == 0)
    {
        return run_Open(argv[2]);
    }
    if (argc == 4 && strcmp(argv[1], "satl") == 0)
    {
        return run_Satl_Report(argv[2], argv[3]);
    }
    if (argc == 4 && strcmp(argv[1], "sntl") == 0)
    {
        return run_Sntl_Test(argv[2], argv[3]);
    }
    if (argc >= 4 && strcmp(argv[1], "data") == 0 && argc <= 5)
    {
        // 0 stands for no assumed block size. Text that is not a number also becomes 0 in strtoul,
        // so it acts as if the argument had been left out.
        const uint32_t assumed = argc == 5 ? static_cast<uint32_t>(strtoul(argv[4], nullptr, 10)) : 0;
        return run_Data_Test(argv[2], argv[3], assumed);
    }
    if (argc == 3 && strcmp(argv[1], "erase") == 0)
    {
        return run_Erase_Report(argv[2]);
    }
    if (argc == 3 && strcmp(argv[1], "writesame") == 0)
    {
        return run_Writesame_Erase(argv[2]);
    }
    if (argc == 4 && strcmp(argv[1], "overwrite") == 0)
    {
        // Read in base 10 and cut to 32 bits; text without leading digits gives 0 KiB.
        return run_Overwrite_Bench(argv[2], static_cast<uint32_t>(strtoul(argv[3], nullptr, 10)));
    }
    if (argc == 3 && strcmp(argv[1], "tcg") == 0)
    {
        return run_Tcg_Check(argv[2]);
    }
    if (argc == 3 && strcmp(argv[1], "info_ata") == 0)
    {
        return run_Info_Ata(argv[2]);
    }
    if (argc >= 3 && strcmp(argv[1], "info_scsi") == 0)
    {
        // The callee gets the arguments from the first node on, so its argv[0] is a node and not a
        // program name. Several nodes are accepted, and there is at least one because argc is 3 or
        // more.
        return run_Info_Scsi(argc - 2, argv + 2);
    }
    if (argc == 3 && strcmp(argv[1], "info_nvme") == 0)
    {
        return run_Info_Nvme(argv[2]);
    }
    if (argc == 4 && strcmp(argv[1], "speed") == 0)
    {
        // The size is parsed as a 64-bit number and handed on without a cast, unlike the 32-bit
        // values of data and overwrite.
        return run_Speed_Test(argv[2], strtoull(argv[3], nullptr, 10));
    }
    if (argc == 3 && strcmp(argv[1], "nvmeops") == 0)
    {
        return run_Nvmeops_Command(argv[2]);
    }
    if (argc >= 3 && strcmp(argv[1], "health") == 0)
    {
        // Like format and pulls below, health has a second level of subcommands: its argv[0] is
        // the word after health, such as report. Checking the arguments after that word is left to
        // the callee.
        return run_Health_Command(argc - 2, argv + 2);
    }
    if (argc >= 3 && strcmp(argv[1], "format") == 0)
    {
        return run_Format_Command(argc - 2, argv + 2);
    }
    if (argc >= 3 && strcmp(argv[1], "pulls") == 0)
    {
        return run_Pulls_Command(argc - 2, argv + 2);
    }
    usage();
    // Differs from the 1 that run_Open returns, so a script can tell a wrong call from a drive
    // that did not open.
    return 2;
}
