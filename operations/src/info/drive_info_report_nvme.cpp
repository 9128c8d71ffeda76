// The plain-text report of an NVMe drive-information record.
#include "drive_info.h"
#include "drive_info_report_internal.h"
#include "output_sink.h"

namespace
{
using namespace report;

// NVMe counts data in units of 1000 blocks of 512 bytes.
constexpr double DATA_UNIT_BYTES = 512.0 * 1000.0;

// The parameter is a reference to an array of exactly 16 bytes, so the loop needs no length and an
// array of another size does not compile.
bool all_Zero(const uint8_t (&bytes)[16])
{
    for (uint8_t byte : bytes)
        if (byte != 0)
            return false;
    return true;
}

// An identifier of zeros counts as absent. Otherwise the bytes are printed in stored order as 32
// hex digits. The label brings its own tab, colon and space.
void print_Guid(const char* label, const uint8_t (&guid)[16])
{
    drev_printf("%s", label);
    if (all_Zero(guid))
    {
        drev_printf("Not Supported\n");
        return;
    }
    for (uint8_t byte : guid)
        drev_printf("%02X", byte);
    drev_printf("\n");
}

void print_Controller(const nvmeDeviceInformation* d)
{
    drev_printf("NVMe Controller Information:\n");
    drev_printf("\tModel Number: %s\n", d->modelNumber);
    drev_printf("\tSerial Number: %s\n", d->serialNumber);
    drev_printf("\tFirmware Revision: %s\n", d->firmwareRevision);
    if (d->ieeeOUI != 0)
        drev_printf("\tIEEE OUI: %06X\n", d->ieeeOUI);
    else
        drev_printf("\tIEEE OUI: Not Supported\n");
    drev_printf("\tPCI Vendor ID: %04X\n", d->pciVendorID);
    drev_printf("\tPCI Subsystem Vendor ID: %04X\n", d->pciSubsystemVendorID);
    if (d->controllerID != 0)
        drev_printf("\tController ID: %04X\n", d->controllerID);
    else
        drev_printf("\tController ID: Not Supported\n");
    // All three parts must be zero to count as unreported, so 1.0.0 still prints as a version.
    if (d->versionMajor == 0 && d->versionMinor == 0 && d->versionTertiary == 0)
        drev_printf("\tNVMe Version: Not reported (NVMe 1.1 or older)\n");
    else
        drev_printf("\tNVMe Version: %u.%u.%u\n", d->versionMajor, d->versionMinor, d->versionTertiary);
    print_Guid("\tFGUID: ", d->fguid);
    // The unallocated line depends on the total: without a total neither is printed, and an
    // unallocated amount of 0 gets no line either.
    if (d->totalNVMCapacityBytes > 0)
    {
        print_Both_Units("\tTotal NVM Capacity", d->totalNVMCapacityBytes);
        if (d->unallocatedNVMCapacityBytes > 0)
            print_Both_Units("\tUnallocated NVM Capacity", d->unallocatedNVMCapacityBytes);
    }
    print_Write_Cache(d->volatileWriteCachePresent, d->volatileWriteCacheEnabled);
    drev_printf("\tMaximum Number Of Namespaces: %u\n", d->maxNamespaces);
    drev_printf("\tNumber of supported power states: %u\n", d->powerStateCount);
}

// Uses the power-on hours of the health data, so it is called from print_Health, which runs only
// when that data is valid.
void print_Self_Test(const nvmeDeviceInformation* d)
{
    drev_printf("\tLast DST information:\n");
    if (!d->lastSelfTest.valid)
        drev_printf("\t\tNot supported\n");
    else if (d->lastSelfTest.powerOnHours == 0)
        drev_printf("\t\tDST has never been run\n");
    else
        print_Last_Self_Test(d->lastSelfTest,
                             d->health.powerOnHoursD - static_cast<double>(d->lastSelfTest.powerOnHours));
}

// The caller must have checked health.valid; nothing in here tests it again.
void print_Health(const nvmeDeviceInformation* d)
{
    const nvmeHealthInfo& h = d->health;
    drev_printf("\tRead-Only Medium: %s\n", h.readOnlyMedium ? "True" : "False");
    drev_printf("\tSMART Status: %s\n", h.smartStatus == 0 ? "Good" : h.smartStatus == 1 ? "Bad" : "Unknown");
    drev_printf("\tComposite Temperature (K): %u\n", h.compositeTemperatureK);
    drev_printf("\tPercent Used (%%): %u\n", h.percentageUsed);
    drev_printf("\tAvailable Spare (%%): %u\n", h.availableSpare);
    drev_printf("\tPower On Time: ");
    // Hours to seconds, the unit print_Duration takes: 10 hours become 36000.
    print_Duration(h.powerOnHoursD * 3600.0);
    drev_printf("\n");
    drev_printf("\tPower On Hours (hours): %0.00f\n", h.powerOnHoursD);
    print_Self_Test(d);
    print_Long_Self_Test_Time(d->longSelfTestMinutes);
    const double read = h.dataUnitsReadD * DATA_UNIT_BYTES;
    const double written = h.dataUnitsWrittenD * DATA_UNIT_BYTES;
    drev_printf("\tAnnualized Workload Rate (TB/yr): ");
    // Dividing by 1e12 gives decimal terabytes, and the hours become minutes for the helper. For
    // example, 1000000 units read and as many written are 0.512 + 0.512 = 1.024 TB; over 4380
    // hours (262800 minutes) that doubles to 2.05 TB a year.
    print_Workload_Rate(read / 1e12 + written / 1e12, h.powerOnHoursD * 60.0);
    drev_printf("\tTotal Bytes Read ");
    print_Decimal_Bytes(read);
    drev_printf("\tTotal Bytes Written ");
    print_Decimal_Bytes(written);
}

void print_List(const char (*entries)[MAX_FEATURE_LENGTH], uint8_t count)
{
    // The count comes from the record, so it is cut to MAX_FEATURES before it is used as an index.
    // A count of 0 prints nothing under the heading.
    const uint8_t shown = count < MAX_FEATURES ? count : MAX_FEATURES;
    for (uint8_t i = 0; i < shown; ++i)
        drev_printf("\t\t%s\n", entries[i]);
}

void print_Namespace(const nvmeDeviceInformation* d)
{
    drev_printf("\nNVMe Namespace Information:\n");
    if (!d->namespaceValid)
    {
        drev_printf("\tERROR: Could not get namespace data!\n");
        return;
    }
    // Held as a double so that the sizes below are multiplied in floating point and cannot wrap.
    // Capacity and utilization are block counts and get no extra block, unlike the size: a highest
    // LBA of 999 with 4096-byte blocks gives 1000 * 4096 = 4096000 bytes.
    const double block = d->logicalBlockSize;
    // The size is kept as its highest LBA; the namespace holds one block more.
    print_Both_Units("\tNamespace Size", (static_cast<double>(d->namespaceSize) + 1.0) * block);
    drev_printf("\tNamespace Size (LBAs): %lu\n", d->namespaceSize);
    print_Both_Units("\tNamespace Capacity", static_cast<double>(d->namespaceCapacity) * block);
    drev_printf("\tNamespace Capacity (LBAs): %lu\n", d->namespaceCapacity);
    print_Both_Units("\tNamespace Utilization", static_cast<double>(d->namespaceUtilization) * block);
    drev_printf("\tNamespace Utilization (LBAs): %lu\n", d->namespaceUtilization);
    drev_printf("\tLogical Block Size (B): %u\n", d->logicalBlockSize);
    static const char* const performance[] = {"Best Performance", "Better Performance", "Good Performance",
                                              "Degraded Performance"};
    // The bound 4 is the length of the table above and has to change with it.
    drev_printf("\tLogical Block Size Relative Performance: %s\n",
                d->relativePerformance < 4 ? performance[d->relativePerformance] : "Unknown Performance");
    if (d->nvmCapacityBytes > 0)
        print_Both_Units("\tNVM Capacity", d->nvmCapacityBytes);
    print_Guid("\tNGUID: ", d->nguid);
    if (d->eui64 != 0)
        drev_printf("\tEUI64: %016lX\n", d->eui64);
    else
        drev_printf("\tEUI64: Not Supported\n");
    drev_printf("\tNamespace Features:\n");
    print_List(d->namespaceFeatures, d->namespaceFeatureCount);
}
} // namespace

// Health data that is not valid drops the whole print_Health part, including the self-test,
// workload and byte totals. Missing namespace data costs only its own section, which then prints
// an error line.
void print_NVMe_Device_Information(nvmeDeviceInformation* record)
{
    if (record == nullptr)
        return;
    print_Controller(record);
    if (record->health.valid)
        print_Health(record);
    print_Encryption(record->encryptionSupport);
    drev_printf("\tNumber of Firmware Slots: %u\n", record->firmwareSlots);
    drev_printf("\tController Features:\n");
    print_List(record->controllerFeatures, record->controllerFeatureCount);
    print_Namespace(record);
    drev_printf("\n");
}
