// The extended SMART log (C4h) of the maker's NVMe SSDs: attribute values, names, the printer with
// its combined 128-bit counters, and the DRAM supercap attributes printer.
#include "bit_manip.h"
#include "vornake_operations.h"

#include <cstdio>

#include "health/health_helpers.h"
#include "maker_family.h"
#include "nvme_logs.h"
#include "output_sink.h"

namespace
{
// Reads the extended SMART log and prints one line per attribute. get_Ext_Smrt_Log checks the
// drive, reads the log and passes each entry to print_smart_log. Single values are printed at
// once, while the halves of 128-bit counters wait in an extSmartLogCounters until the last entry,
// when print_Combined joins them. The log version decides where an entry's value lies. The
// supercap printer is separate and works from a structure its caller has filled.
struct attributeName
{
    uint8_t id;
    const char* name;
};

// Different ids may share a text, as 5 and 40 do, so a name does not identify an attribute. The
// low halves that are printed combined must keep the exact "LSB of " prefix, because
// print_Combined cuts it off.
const attributeName NAMES[] = {
    {1, "Soft ECC error count"},
    {5, "Bad NAND block count"},
    {9, "Power On Hours"},
    {11, "Power Fail Event Count"},
    {12, "Device Power Cycle Count"},
    {13, "Uncorrectable read error count"},
    {40, "Bad NAND block count"},
    {41, "SSD End to end correction counts"},
    {42, "User data erase counts"},
    {43, "Refresh count"},
    {44, "User data erase fail count"},
    {45, "System area erase fail count"},
    {46, "Thermal throttling status and count"},
    {47, "PCIe Correctable Error count"},
    {48, "PCIe Uncorrectable Error count"},
    {49, "Incomplete shutdowns"},
    {100, "LSB of Flash GB erased"},
    {101, "MSB of Flash GB erased"},
    {102, "LIFETIME_ENTERING_PS4_COUNT"},
    {103, "LIFETIME_ENTERING_PS3_COUNT"},
    {104, "LIFETIME_DEV_SLEEP_EXIT_COUNT"},
    {170, "Retired block count"},
    {171, "Program fail count"},
    {172, "Erase Fail Count"},
    {173, "System data % used"},
    {174, "Unexpected power loss count"},
    {177, "Wear range delta"},
    {183, "PCIE_INTF_DOWNSHIFT_COUNT"},
    {184, "E2E_CRC_ERROR_COUNT"},
    {188, "Soft ECC error count"},
    {194, "Max lifetime temperature"},
    {195, "RAIS_ECC_CORRECT_ERR_COUNT"},
    {198, "Uncorrectable read error count"},
    {230, "DRIVE_LIFE_PROTECTION_STATUS"},
    {231, "Remaining SSD life"},
    {233, "LSB of Physical (NAND) bytes written"},
    {234, "MSB of Physical (NAND) bytes written"},
    {241, "LSB of Physical (HOST) bytes written"},
    {242, "MSB of Physical (HOST) bytes written"},
    {243, "LSB of Physical (NAND) bytes read"},
    {244, "MSB of Physical (NAND) bytes read"},
    {245, "Free Space"},
    {250, "LSB of Trim count"},
    {251, "MSB of Trim count"},
    {252, "OP percentage"},
    {253, "Max lifetime SOC temperature"},
};

constexpr size_t LSB_PREFIX_LENGTH = 7; // "LSB of "
// Versions from this one on hold a 64-bit value; earlier ones hold 32 bits.
constexpr uint8_t LOG_VERSION_64_BIT = 2;

// The pair of held values an id fills, or null.
uint64_t* counter_Half(extSmartLogCounters* counters, uint8_t id)
{
    // The result points into the caller's structure, so writing through it stores the half. A new
    // pair needs both ids here, a print_Combined call in print_smart_log and names in the table.
    switch (id)
    {
    case 100:
        return &counters->lsbGbErased;
    case 101:
        return &counters->msbGbErased;
    case 233:
        return &counters->lsbLifWrtToFlash;
    case 234:
        return &counters->msbLifWrtToFlash;
    case 241:
        return &counters->lsbLifWrtFrmHost;
    case 242:
        return &counters->msbLifWrtFrmHost;
    case 243:
        return &counters->lsbLifRdToHost;
    case 244:
        return &counters->msbLifRdToHost;
    case 250:
        return &counters->lsbTrimCnt;
    case 251:
        return &counters->msbTrimCnt;
    default:
        return nullptr;
    }
}

void print_Combined(uint8_t lowId, uint8_t highId, uint64_t low, uint64_t high)
{
    char value[40] = {};
    // The high half comes first and both are padded to 16 digits, so high 1 and low 2 give
    // 0x00000000000000010000000000000002. With its terminator that takes 35 of the 40 characters.
    snprintf(value, sizeof(value), "0x%016lX%016lX", static_cast<unsigned long>(high), static_cast<unsigned long>(low));
    // Skipping seven characters turns "LSB of Trim count" into "Trim count". The low id must be in
    // the table, as the fallback text has no such prefix.
    drev_printf("%-40s", print_ext_smart_id(lowId) + LSB_PREFIX_LENGTH);
    // Both ids are shown as one number with the high id in the upper byte: 251 and 250 give 251 *
    // 256 + 250 = 64506.
    drev_printf("%-15d", highId * 256 + lowId);
    drev_printf(" %s\n", value);
}
} // namespace

uint64_t smart_attribute_vs(uint16_t logVersion, extSmartLogAttribute attribute)
{
    // Older logs have the value in four bytes from offset 5, newer ones in eight bytes from offset
    // 4. Using the wrong layout would mix in neighbouring bytes.
    if (logVersion < LOG_VERSION_64_BIT)
        return get_Le(attribute.bytes + 5, 4);
    return get_Le(attribute.bytes + 4, 8);
}

// The result is never null, so it can go straight into a %s. Unlisted ids give "Un-Known".
const char* print_ext_smart_id(uint8_t attributeId)
{
    for (const attributeName& entry : NAMES)
        if (entry.id == attributeId)
            return entry.name;
    return "Un-Known";
}

// One counters structure must be passed through all calls for a log and be zero before the first.
// A half the log does not contain is then printed as 0.
eReturnValues print_smart_log(uint16_t logVersion, extSmartLogAttribute attribute, bool lastAttribute,
                              extSmartLogCounters* counters)
{
    if (counters == nullptr)
        return BAD_PARAMETER;
    const uint8_t id = attribute.bytes[0];
    const uint64_t raw = smart_attribute_vs(logVersion, attribute);
    // Half values are stored without printing, so their lines appear only in the combined block.
    // Entries with id 0 are neither stored nor printed.
    uint64_t* half = counter_Half(counters, id);
    if (half != nullptr)
    {
        *half = raw;
    }
    else if (id != 0)
    {
        drev_printf("%-40s", print_ext_smart_id(id));
        drev_printf("%-15d", id);
        drev_printf(" 0x%016lX\n", static_cast<unsigned long>(raw));
    }
    // This test does not depend on the id, so the combined lines appear even when the last entry
    // has id 0. The flag should be true for one call per log, or they are printed again.
    if (lastAttribute)
    {
        print_Combined(100, 101, counters->lsbGbErased, counters->msbGbErased);
        print_Combined(233, 234, counters->lsbLifWrtToFlash, counters->msbLifWrtToFlash);
        print_Combined(241, 242, counters->lsbLifWrtFrmHost, counters->msbLifWrtFrmHost);
        print_Combined(243, 244, counters->lsbLifRdToHost, counters->msbLifRdToHost);
        print_Combined(250, 251, counters->lsbTrimCnt, counters->msbTrimCnt);
    }
    return SUCCESS;
}

eReturnValues get_Ext_Smrt_Log(tDevice* device)
{
    // Both the NVMe type and the one matching family are required before the vendor log is
    // requested.
    if (device->driveInfo.driveType != NVME_DRIVE || is_Vornake_Family(device) != VORNAKE_VENDOR_SSD_PJ)
        return NOT_SUPPORTED;
    health::commandBuffer log(device, EXT_SMART_LOG_BYTES);
    if (!log.ok())
        return MEMORY_FAILURE;
    const eReturnValues read = nvme_Read_Ext_Smt_Log(device, log.get());
    if (read != SUCCESS)
        return read;
    // The version fills the first two bytes of the log, which is why the entries start at offset
    // 2.
    const uint16_t version = health::le16(log.get());
    drev_printf("%-39s %-15s %-19s \n", "Description", "Ext-Smart-Id", "Ext-Smart-Value");
    for (int i = 0; i < 80; ++i)
        drev_putchar('-');
    drev_printf("\n");
    // Zeroed here, ahead of the loop, because the halves collect across its rounds.
    extSmartLogCounters counters = {};
    for (uint32_t i = 0; i < EXT_SMART_ATTRIBUTES; ++i)
    {
        extSmartLogAttribute attribute;
        // Entry i starts at 2 + i * EXT_SMART_ATTRIBUTE_BYTES. It is copied out because
        // print_smart_log takes the entry by value.
        safe_memcpy(attribute.bytes, sizeof(attribute.bytes), log.get() + 2 + i * EXT_SMART_ATTRIBUTE_BYTES,
                    EXT_SMART_ATTRIBUTE_BYTES);
        // The result can be ignored: its one failure is a null counters pointer, which cannot
        // occur here.
        print_smart_log(version, attribute, i == EXT_SMART_ATTRIBUTES - 1, &counters);
    }
    return SUCCESS;
}

// Prints from memory and sends nothing to the drive; a null pointer prints nothing at all.
void print_smart_log_CF(const dramSupercapAttributes* attributes)
{
    if (attributes == nullptr)
        return;
    drev_printf("\n\nVornake DRAM Supercap SMART Attributes :\n");
    drev_printf("%-39s %-19s \n", "Description", "Supercap Attributes");
    auto single = [](const char* label, uint64_t value) {
        drev_printf("%-40s", label);
        drev_printf(" 0x%016lX\n", static_cast<unsigned long>(value));
    };
    // Element 1 is the high half and is printed first, so the array {5, 1} appears as
    // 0x00000000000000010000000000000005.
    auto wide = [](const char* label, const uint64_t value[2]) {
        drev_printf("%-40s", label);
        drev_printf(" 0x%016lX%016lX\n", static_cast<unsigned long>(value[1]), static_cast<unsigned long>(value[0]));
    };
    single("Super-cap current temperature", attributes->superCapCurrentTemperature);
    single("Super-cap maximum temperature", attributes->superCapMaximumTemperature);
    single("Super-cap status", attributes->superCapStatus);
    wide("Data units read to DRAM namespace", attributes->dataUnitsReadToDramNamespace);
    wide("Data units written to DRAM namespace", attributes->dataUnitsWrittenToDramNamespace);
    single("DRAM correctable error count", attributes->dramCorrectableErrorCount);
    single("DRAM uncorrectable error count", attributes->dramUncorrectableErrorCount);
}

// Sends no command and leaves the drive's error counters as they are; every call gets
// NOT_SUPPORTED.
eReturnValues clr_Pcie_Correctable_Errs(tDevice* device)
{
    // The maker's dword 11 value for feature E1h is not known; guessing it could set something
    // else on the drive.
    (void)device;
    return NOT_SUPPORTED;
}
