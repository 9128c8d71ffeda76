// Temperature and PCIe error statistics of the maker's NVMe SSDs (family code 200000h).
#include "smart.h"

#include <cinttypes>
#include <cstring>

#include "bit_manip.h"
#include "health/health_helpers.h"
#include "maker_family.h"
#include "nvme/nvme_ops_names.h"
#include "nvme_cmds.h"
#include "nvme_logs.h"
#include "nvme_names.h"
#include "output_sink.h"
#include "vornake_operations.h"

using namespace nvme_ops;

namespace
{
// Temperatures in these logs are whole kelvins, so 273 is taken off and not 273.15: a raw 300
// prints as 27 C.
constexpr uint64_t KELVIN_AT_ZERO_CELSIUS = 273;
// Byte offsets into the standard NVMe SMART / Health log. Each reading there is two bytes,
// little-endian, hence the length of 2 in the get_Le calls further down.
constexpr size_t HEALTH_COMPOSITE_TEMPERATURE = 1;
constexpr size_t HEALTH_SENSOR_1 = 200;
constexpr size_t HEALTH_SENSOR_2 = 202;
constexpr size_t EXT_SMART_FIRST_ATTRIBUTE = 2;
constexpr uint8_t EXT_SMART_HIGHEST_TEMPERATURE = 0xC2;
constexpr uint8_t EXT_SMART_MAX_SOC_TEMPERATURE = 0xFD;
constexpr size_t SUPERCAP_CURRENT_TEMPERATURE = 0;
constexpr size_t SUPERCAP_MAX_TEMPERATURE = 2;

// Reads one log page into the caller's buffer. The transfer length is taken from the buffer
// itself, so the size given when the buffer is built decides how much is asked for. The buffer is
// tested here, which is why callers may build one and pass it on without their own ok() check.
eReturnValues read_Log(tDevice* device, uint8_t logIdentifier, const health::commandBuffer& log)
{
    if (!log.ok())
        return MEMORY_FAILURE;
    nvmeGetLogPageOptions options = {};
    options.nsid = NVME_ALL_NAMESPACES;
    options.logIdentifier = logIdentifier;
    options.dataPointer = log.get();
    options.dataLength = static_cast<uint32_t>(log.size());
    return nvme_Get_Log_Page(device, &options);
}

// Signed Celsius: a reading below 273 K does not wrap round; 0 (no reading) prints 0.
void print_Temperature(const char* label, uint64_t kelvin)
{
    // The subtraction is unsigned, so the larger value has to stand on the left in each branch and
    // the minus sign is plain text. 310 gives 37 C, 263 gives -10 C. The test for 0 must come
    // before the last branch, which would print it as -273 C.
    if (kelvin >= KELVIN_AT_ZERO_CELSIUS)
        drev_printf("%-20s : %" PRIu64 " C\n", label, kelvin - KELVIN_AT_ZERO_CELSIUS);
    else if (kelvin == 0)
        drev_printf("%-20s : 0 C\n", label);
    else
        drev_printf("%-20s : -%" PRIu64 " C\n", label, KELVIN_AT_ZERO_CELSIUS - kelvin);
}

// Prints up to two kinds of line from the extended SMART log. A failed read ends it without a
// message, and the caller is not told, so these lines are simply absent from the output.
void print_Extended_Smart_Temperatures(tDevice* device)
{
    health::commandBuffer log(device, EXT_SMART_LOG_BYTES);
    if (read_Log(device, NVME_LOG_EXT_SMART_ID, log) != SUCCESS)
        return;
    // The log opens with a two-byte version, and the attribute records follow straight after it at
    // byte 2. smart_attribute_vs needs the version along with the record to get at the value.
    const uint16_t version = static_cast<uint16_t>(get_Le(log.get(), 2));
    for (uint32_t index = 0; index < EXT_SMART_ATTRIBUTES; ++index)
    {
        // Each record is copied out of the raw bytes into a local structure. Record n starts at 2
        // + n * EXT_SMART_ATTRIBUTE_BYTES, so EXT_SMART_LOG_BYTES must cover the two version bytes
        // plus all EXT_SMART_ATTRIBUTES records.
        extSmartLogAttribute attribute = {};
        memcpy(attribute.bytes, log.get() + EXT_SMART_FIRST_ATTRIBUTE + EXT_SMART_ATTRIBUTE_BYTES * index,
               EXT_SMART_ATTRIBUTE_BYTES);
        // Byte 0 of a record is its attribute ID. Records with other IDs are passed over, and the
        // lines come out in the order the log holds them.
        if (attribute.bytes[0] == EXT_SMART_HIGHEST_TEMPERATURE)
            print_Temperature("Highest Temperature", smart_attribute_vs(version, attribute));
        else if (attribute.bytes[0] == EXT_SMART_MAX_SOC_TEMPERATURE)
            print_Temperature("Max SOC Temperature", smart_attribute_vs(version, attribute));
    }
}

struct pcieCounter
{
    const char* label;
    // Byte offset in the PCIe statistics log of a 32-bit little-endian counter.
    size_t offset;
};

// The order here is the order of printing, not that of the log. Together the rows name each
// four-byte counter from offset 4 to 72 once, the same span that the two totals add up, so a
// changed offset makes the breakdown disagree with the totals.
const pcieCounter PCIE_COUNTERS[] = {
    {"Unsupported Request Error Status (URES)", 56},
    {"ECRC Error Status (ECRCES)", 60},
    {"Malformed TLP Status (MTS)", 64},
    {"Receiver Overflow Status (ROS)", 36},
    {"Unexpected Completion Status(UCS)", 40},
    {"Completion Timeout Status (CTS)", 32},
    {"Flow Control Protocol Error Status (FCPES)", 24},
    {"Poisoned TLP Status (PTS)", 72},
    {"Data Link Protocol Error Status(DLPES)", 28},
    {"Replay Timer Timeout Status(RTS)", 16},
    {"Replay_NUM Rollover Status(RRS)", 20},
    {"Bad DLLP Status (BDS)", 4},
    {"Bad TLP Status (BTS)", 8},
    {"Receiver Error Status (RES)", 12},
    {"Cpl TLP Unsupported Request Error Count", 44},
    {"Cpl TLP Completion Abort Error Count", 48},
    {"Cpl TLP Poisoned Error Count", 68},
    {"Request Completion Abort Error Count", 52},
};
// Both ends of a range are the offsets of counters that belong to it: 4 to 20 holds five counters,
// 24 to 72 holds thirteen. The ranges meet without overlapping, so no counter is added to both
// totals.
constexpr size_t PCIE_FIRST_CORRECTABLE = 4;
constexpr size_t PCIE_LAST_CORRECTABLE = 20;
constexpr size_t PCIE_FIRST_UNCORRECTABLE = 24;
constexpr size_t PCIE_LAST_UNCORRECTABLE = 72;

// In 64 bits: counters of 32 bits each would wrap when added up.
uint64_t sum_Of(const uint8_t* log, size_t first, size_t last)
{
    uint64_t sum = 0;
    // The end is inclusive: for 4 and 20 the loop reads offsets 4, 8, 12, 16 and 20.
    for (size_t at = first; at <= last; at += 4)
        sum += get_Le32(log + at);
    return sum;
}
} // namespace

// Prints temperatures from three logs, one after the other. A log that can't be read does not stop
// the next one, but the return value is that of the super-cap log alone.
eReturnValues nvme_Print_Temp_Statistics(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != NVME_DRIVE || is_Vornake_Family(device) != VORNAKE_VENDOR_SSD_PJ)
        return NOT_SUPPORTED;
    health::commandBuffer health(device, NVME_SMART_LOG_BYTES);
    // ok() stands first so that the log is not requested into a buffer that could not be
    // allocated; both failures end in the same message.
    if (health.ok() &&
        nvme_Get_SMART_Log_Page(device, NVME_ALL_NAMESPACES, health.get(), NVME_SMART_LOG_BYTES) == SUCCESS)
    {
        print_Temperature("Current Temperature", get_Le(health.get() + HEALTH_COMPOSITE_TEMPERATURE, 2));
        print_Temperature("Current PCB Temperature", get_Le(health.get() + HEALTH_SENSOR_1, 2));
        print_Temperature("Current SOC Temperature", get_Le(health.get() + HEALTH_SENSOR_2, 2));
    }
    else if (health::verbose(device))
    {
        drev_printf("Error: Could not retrieve Log Page 0x02\n");
    }
    print_Extended_Smart_Temperatures(device);
    health::commandBuffer supercap(device, LOG_MAKER_SUPERCAP_DRAM_BYTES);
    const eReturnValues result = read_Log(device, LOG_MAKER_SUPERCAP_DRAM, supercap);
    if (result == SUCCESS)
    {
        // Two words side by side, the current reading at byte 0 and the maximum at byte 2, in
        // kelvins like the others.
        print_Temperature("Super-cap Current Temperature", get_Le(supercap.get() + SUPERCAP_CURRENT_TEMPERATURE, 2));
        print_Temperature("Super-cap Max Temperature", get_Le(supercap.get() + SUPERCAP_MAX_TEMPERATURE, 2));
    }
    else if (health::verbose(device))
    {
        drev_printf("Error: Could not retrieve Log Page - SuperCap DRAM\n");
    }
    return result;
}

// Prints two totals and then the single counters, all from one read of the log, so the totals
// match the lines below them. Unlike the temperature report it also requires is_Vornake to accept
// the drive, and it prints nothing when the read fails.
eReturnValues nvme_Print_PCI_Statistics(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != NVME_DRIVE || is_Vornake_Family(device) != VORNAKE_VENDOR_SSD_PJ ||
        !is_Vornake(device, false))
        return NOT_SUPPORTED;
    health::commandBuffer log(device, LOG_MAKER_PCIE_STATISTICS_BYTES);
    const eReturnValues result = read_Log(device, LOG_MAKER_PCIE_STATISTICS, log);
    if (result != SUCCESS)
        return result;
    drev_printf("%-45s : %" PRIu64 "\n", "PCIe Correctable Error Count",
                sum_Of(log.get(), PCIE_FIRST_CORRECTABLE, PCIE_LAST_CORRECTABLE));
    drev_printf("%-45s : %" PRIu64 "\n", "PCIe Un-Correctable Error Count",
                sum_Of(log.get(), PCIE_FIRST_UNCORRECTABLE, PCIE_LAST_UNCORRECTABLE));
    for (const pcieCounter& counter : PCIE_COUNTERS)
        drev_printf("%-45s : %u\n", counter.label, get_Le32(log.get() + counter.offset));
    // Fixed text: these two errors have no row in PCIE_COUNTERS and no value is read for them.
    drev_printf("%-45s : %s\n", "Advisory Non-Fatal Error Status(ANFES)", "Not Supported");
    drev_printf("%-45s : %s\n", "Completer Abort Status (CAS)", "Not Supported");
    return SUCCESS;
}
