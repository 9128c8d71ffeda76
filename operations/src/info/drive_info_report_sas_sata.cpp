// The plain-text report of an ATA or SCSI drive-information record.
#include "drive_info.h"
#include "drive_info_report_internal.h"
#include "output_sink.h"
#include "unit_conversion.h"

namespace
{
using namespace report;

// Empty text leaves the line out altogether, unlike the model and serial number, whose lines are
// printed even when empty. The tab and colon are added here, so labels come bare.
void print_If_Set(const char* label, const char* text)
{
    if (text[0] != '\0')
        drev_printf("\t%s: %s\n", label, text);
}

void print_Identity(const sasSataDeviceInformation* d)
{
    print_If_Set("Vendor ID", d->vendorID);
    drev_printf("\tModel Number: %s\n", d->modelNumber);
    drev_printf("\tSerial Number: %s\n", d->serialNumber);
    print_If_Set("PCBA Serial Number", d->pcbaSerialNumber);
    drev_printf("\tFirmware Revision: %s\n", d->firmwareRevision);
    print_If_Set("SAT Vendor ID", d->satVendorID);
    print_If_Set("SAT Product ID", d->satProductID);
    print_If_Set("SAT Product Rev", d->satProductRevision);
    drev_printf("\tWorld Wide Name: ");
    if (d->worldWideNameSupported)
    {
        drev_printf("%016lX", d->worldWideName);
        // The extension follows without a separator, making one name of 32 hex digits; the line
        // end therefore waits until after it.
        if (d->worldWideNameExtensionValid)
            drev_printf("%016lX", d->worldWideNameExtension);
        drev_printf("\n");
    }
    else
        drev_printf("Not Supported\n");
    if (d->manufactureDateValid)
        drev_printf("\tDate Of Manufacture: Week %u, %u\n", d->manufactureWeek, d->manufactureYear);
    // The notice needs both its flag and some text, so a valid but blank one prints no line.
    if (d->inquiryNoticeValid && d->inquiryNotice[0] != '\0')
        drev_printf("\tVendor Notice: %s\n", d->inquiryNotice);
}

// maxLBA is the last LBA: the drive holds one sector more. A drive known only by CHS has 0.
double capacity_Bytes(const sasSataDeviceInformation* d)
{
    // As a double it keeps the products below in floating point, where a large drive cannot
    // overflow an integer.
    const double sector = d->logicalSectorSize;
    // For example, a maxLBA of 1953525167 with 512-byte sectors gives 1953525168 * 512 =
    // 1000204886016 bytes.
    if (d->maxLBA != 0)
        return (static_cast<double>(d->maxLBA) + 1.0) * sector;
    const chsGeometryInfo& chs = d->chsGeometry;
    if (!chs.defaultValid)
        return 0.0;
    // This field is already a count of sectors, so nothing is added to it.
    if (chs.currentCapacitySectors != 0)
        return static_cast<double>(chs.currentCapacitySectors) * sector;
    // The cast on the first factor carries the whole product into double: 16383 * 16 * 63 =
    // 16514064 sectors, times 512 is 8455200768 bytes.
    return static_cast<double>(chs.cylinders) * chs.heads * chs.sectorsPerTrack * sector;
}

// Both 0 and the all-ones value stand for no native maximum. The capacity line and the geometry
// section share this test, so they agree on whether there is one.
bool native_Reported(const sasSataDeviceInformation* d)
{
    return d->nativeMaxLBA != 0 && d->nativeMaxLBA != UINT64_MAX;
}

// The reading is passed as a signed int, so a temperature below zero keeps its sign.
void print_Reading(const char* label, bool valid, int value)
{
    if (valid)
        drev_printf("\t\t%s: %d\n", label, value);
    else
        drev_printf("\t\t%s: Not Reported\n", label);
}

// Validity is tested before the value, since HUMIDITY_INVALID means a bad reading only in a field
// that was reported at all.
void print_Humidity(const char* label, bool valid, uint8_t value)
{
    if (!valid)
        drev_printf("\t\t%s (%%): Not Reported\n", label);
    else if (value == HUMIDITY_INVALID)
        drev_printf("\t\t%s (%%): Invalid Reading\n", label);
    else
        drev_printf("\t\t%s (%%): %u\n", label, value);
}

void print_Environment(const sasSataDeviceInformation* d)
{
    drev_printf("\tTemperature Data:\n");
    print_Reading("Current Temperature (C)", d->temperature.currentValid, d->temperature.current);
    print_Reading("Highest Temperature (C)", d->temperature.highestValid, d->temperature.highest);
    print_Reading("Lowest Temperature (C)", d->temperature.lowestValid, d->temperature.lowest);
    // The current reading decides for the whole section: without it, valid highest and lowest
    // values are not printed either.
    if (d->humidity.currentValid)
    {
        drev_printf("\tHumidity Data:\n");
        print_Humidity("Current Humidity", d->humidity.currentValid, d->humidity.current);
        print_Humidity("Highest Humidity", d->humidity.highestValid, d->humidity.highest);
        print_Humidity("Lowest Humidity", d->humidity.lowestValid, d->humidity.lowest);
    }
    drev_printf("\tPower On Time: ");
    // The same minutes feed both power-on lines, in two forms: 90 minutes go to print_Duration as
    // 5400 seconds and print below as 1.50 hours.
    if (d->powerOnMinutesValid)
    {
        print_Duration(static_cast<double>(d->powerOnMinutes) * 60.0);
        drev_printf("\n");
    }
    else
        drev_printf("Not Reported\n");
    drev_printf("\tPower On Hours: ");
    if (d->powerOnMinutesValid)
        drev_printf("%0.02f\n", static_cast<double>(d->powerOnMinutes) / 60.0);
    else
        drev_printf("Not Reported\n");
}

void print_Geometry(const sasSataDeviceInformation* d)
{
    const chsGeometryInfo& chs = d->chsGeometry;
    // CHS values are shown only for a drive that has them and no maxLBA, the same choice
    // capacity_Bytes makes. A drive with neither lands here and prints a MaxLBA of 0.
    if (!chs.defaultValid || d->maxLBA != 0)
    {
        drev_printf("\tMaxLBA: %lu\n", d->maxLBA);
        drev_printf("\tNative MaxLBA: ");
        if (native_Reported(d))
            drev_printf("%lu\n", d->nativeMaxLBA);
        else
            drev_printf("Not Reported\n");
    }
    else
    {
        drev_printf("\tDefault CHS: %u | %u | %u\n", chs.cylinders, chs.heads, chs.sectorsPerTrack);
        drev_printf("\tCurrent CHS: %u | %u | %u\n", chs.currentCylinders, chs.currentHeads,
                    chs.currentSectorsPerTrack);
        // A single zero factor would make the product 0, so the current geometry counts only when
        // it is valid and complete. Otherwise the default geometry is used.
        const bool current =
            chs.currentValid && chs.currentCylinders != 0 && chs.currentHeads != 0 && chs.currentSectorsPerTrack != 0;
        // The first factor is widened so that the product is formed in 32 bits, unsigned: 1024 *
        // 16 * 63 = 1032192.
        const uint32_t simulated =
            current ? static_cast<uint32_t>(chs.currentCylinders) * chs.currentHeads * chs.currentSectorsPerTrack
                    : static_cast<uint32_t>(chs.cylinders) * chs.heads * chs.sectorsPerTrack;
        drev_printf("\tSimulated MaxLBA: %u\n", simulated);
    }
    // With a corrupt format the stored sizes are not shown; the three lines stay in the report
    // with a fixed text.
    if (d->isFormatCorrupt)
    {
        drev_printf("\tLogical Sector Size (B): Format Corrupt\n");
        drev_printf("\tPhysical Sector Size (B): Format Corrupt\n");
        drev_printf("\tSector Alignment: Format Corrupt\n");
    }
    else
    {
        drev_printf("\tLogical Sector Size (B): %u\n", d->logicalSectorSize);
        drev_printf("\tPhysical Sector Size (B): %u\n", d->physicalSectorSize);
        drev_printf("\tSector Alignment: %u\n", d->sectorAlignment);
    }
    drev_printf("\tRotation Rate (RPM): ");
    // The field carries two special values besides real speeds: 0 for not reported and 1 for a
    // drive without rotation. print_Media tests for the same 1 before it prints the flash lines.
    if (d->rotationRate == 0)
        drev_printf("Not Reported\n");
    else if (d->rotationRate == 1)
        drev_printf("SSD\n");
    else
        drev_printf("%u\n", d->rotationRate);
    if (d->writeProtected)
        drev_printf("\tMedium is write protected!\n");
    static const char* const formFactors[] = {"Not Reported",    "5.25\"", "3.5\"", "2.5\"",    "1.8\"",
                                              "Less than 1.8\"", "mSATA",  "M.2",   "MicroSSD", "CFast"};
    // The limit is worked out from the table, so a name added at its end is accepted without
    // further change. A code of 10 or more falls back to entry 0, "Not Reported".
    drev_printf("\tForm Factor: %s\n", d->formFactor < sizeof(formFactors) / sizeof(formFactors[0])
                                           ? formFactors[d->formFactor]
                                           : formFactors[0]);
}

void print_Self_Test(const sasSataDeviceInformation* d)
{
    drev_printf("\tLast DST information:\n");
    // The age of the test is worked out from the power-on time, so without valid minutes even a
    // valid test entry prints as not supported.
    if (!d->lastSelfTest.valid || !d->powerOnMinutesValid)
        drev_printf("\t\tNot supported\n");
    else if (d->lastSelfTest.powerOnHours == 0)
        drev_printf("\t\tDST has never been run\n");
    else
        print_Last_Self_Test(d->lastSelfTest, static_cast<double>(d->powerOnMinutes) / 60.0 -
                                                  static_cast<double>(d->lastSelfTest.powerOnHours));
    // Printed in all three cases, as the expected duration does not depend on a past test.
    print_Long_Self_Test_Time(d->longSelfTestMinutes);
}

// The code is an index into the table: 3 gives "6.0", while 6 and above give "Unknown". The
// strings are static, so callers may keep the pointer and must not free it.
const char* serial_Speed(uint8_t code)
{
    static const char* const speeds[] = {"Not Reported", "1.5", "3.0", "6.0", "12.0", "22.5"};
    return code < sizeof(speeds) / sizeof(speeds[0]) ? speeds[code] : "Unknown";
}

void print_Serial_Speed(const serialSpeedInfo& s)
{
    if (s.portCount == 0)
    {
        drev_printf("\t\tNot Reported\n");
        return;
    }
    // A single port is printed flat, without a port heading, from entry 0 of both arrays.
    if (s.portCount == 1)
    {
        drev_printf("\t\tMax Speed (Gb/s): %s\n", serial_Speed(s.maxSpeed[0]));
        drev_printf("\t\tNegotiated Speed (Gb/s): %s\n", serial_Speed(s.negotiatedSpeed[0]));
        return;
    }
    // Any count above one prints exactly two ports, 0 and 1.
    for (uint8_t port = 0; port < 2; ++port)
    {
        drev_printf("\t\tPort %u", port);
        // The unknown marker is ruled out first, so it can never be taken for a port number; then
        // neither port is marked as current.
        if (s.activePort != SERIAL_ACTIVE_PORT_UNKNOWN && s.activePort == port)
            drev_printf(" (Current Port)");
        drev_printf("\n");
        drev_printf("\t\t\tMax Speed (GB/s): %s\n", serial_Speed(s.maxSpeed[port]));
        drev_printf("\t\t\tNegotiated Speed (Gb/s): %s\n", serial_Speed(s.negotiatedSpeed[port]));
    }
}

// The speed names are optional and follow in parentheses, so each line end is printed only after
// its name has been dealt with.
void print_Parallel_Speed(const parallelSpeedInfo& p)
{
    drev_printf("\t\tMax Speed (MB/s): %0.02f", p.maxMBps);
    if (p.maxNameValid)
        drev_printf(" (%s)", p.maxName);
    drev_printf("\n");
    drev_printf("\t\tNegotiated Speed (MB/s): ");
    if (p.negotiatedValid)
    {
        drev_printf("%0.02f", p.negotiatedMBps);
        if (p.negotiatedNameValid)
            drev_printf(" (%s)", p.negotiatedName);
        drev_printf("\n");
    }
    else
        drev_printf("Not Reported\n");
    // Cable details need both the matching kind and the valid flag; otherwise these lines are left
    // out rather than shown as not reported.
    if (p.cableInfoKind == 1 && p.cablingValid)
    {
        drev_printf("\t\tCabling Detected: %s\n", p.eightyPinCable ? "80-pin Cable" : "40-pin Cable");
        drev_printf("\t\tDevice Number: %u\n", p.deviceNumber);
        drev_printf("\t\tDevice Set by: %s\n", p.deviceSelectedBy == 1   ? "Jumper"
                                               : p.deviceSelectedBy == 2 ? "Cable Select"
                                                                         : "Unknown");
    }
}

void print_Interface_Speed(const interfaceSpeedInfo& speed)
{
    drev_printf("\tInterface speed:\n");
    if (!speed.speedValid)
    {
        drev_printf("\t\tNot Reported\n");
        return;
    }
    // speedKind selects which of the three speed members is read. A kind without a case prints the
    // same text as a missing speed.
    switch (speed.speedKind)
    {
    case INTERFACE_SPEED_SERIAL:
        print_Serial_Speed(speed.serialSpeed);
        break;
    case INTERFACE_SPEED_PARALLEL:
        print_Parallel_Speed(speed.parallelSpeed);
        break;
    case INTERFACE_SPEED_ANCIENT:
        // Tested from fastest to slowest, so if more than one flag is set the highest speed is
        // printed.
        if (speed.ancientSpeed.over10Mbps)
            drev_printf("\t\t>10Mb/s\n");
        else if (speed.ancientSpeed.over5Mbps)
            drev_printf("\t\t>5Mb/s & <10Mb/s\n");
        else if (speed.ancientSpeed.under5Mbps)
            drev_printf("\t\t<5Mb/s\n");
        else
            drev_printf("\t\tNot Reported\n");
        break;
    default:
        drev_printf("\t\tNot Reported\n");
        break;
    }
}

void print_Workload(const sasSataDeviceInformation* d)
{
    drev_printf("\tAnnualized Workload Rate (TB/yr): ");
    // A total of 0 bytes stands for not reported, but the rate is given up only when both totals
    // are 0; with one of them it is worked out from that one alone.
    if (d->bytesRead == 0 && d->bytesWritten == 0)
        drev_printf("Not Reported\n");
    else if (!d->powerOnMinutesValid)
        drev_printf("0.00\n");
    else
        print_Workload_Rate(static_cast<double>(d->bytesRead) / 1e12 + static_cast<double>(d->bytesWritten) / 1e12,
                            static_cast<double>(d->powerOnMinutes));
    drev_printf("\tTotal Bytes Read ");
    if (d->bytesRead != 0)
        print_Decimal_Bytes(static_cast<double>(d->bytesRead));
    else
        drev_printf("(B): Not Reported\n");
    drev_printf("\tTotal Bytes Written ");
    if (d->bytesWritten != 0)
        print_Decimal_Bytes(static_cast<double>(d->bytesWritten));
    else
        drev_printf("(B): Not Reported\n");
    if (d->utilization > 0)
        drev_printf("\tDrive Reported Utilization (%%): %0.04f\n", d->utilization);
}

// Converts like print_Both_Units but in binary units only, and adds the leading tab itself, so its
// labels come without one.
void print_Binary_Size(const char* label, uint64_t bytes)
{
    char text[4] = {0};
    char* unit = text;
    double value = static_cast<double>(bytes);
    capacity_Unit_Convert(&value, &unit);
    drev_printf("\t%s (%s): %0.02f\n", label, unit, value);
}

void print_Media(const sasSataDeviceInformation* d)
{
    print_Encryption(d->encryptionSupport);
    // Indented one level deeper because it belongs to the encryption line just printed.
    if (d->tcgBlockedByHost)
        drev_printf("\t\tWARNING: OS/driver/HBA is blocking TCG commands over passthrough. Please enable it before "
                    "running any TCG commands\n");
    if (d->cacheSize != 0)
        print_Binary_Size("Cache Size", d->cacheSize);
    else
        drev_printf("\tCache Size (MiB): Not Reported\n");
    if (d->hybridNANDCacheSize != 0)
        print_Binary_Size("Hybrid NAND Cache Size", d->hybridNANDCacheSize);
    // The endurance and write figures apply to flash, so they are limited to drives whose rotation
    // rate is the SSD value 1.
    if (d->rotationRate == 1)
    {
        // A negative value marks a missing reading; 0 is a real one and prints as 0.00000.
        if (d->percentageUsed < 0)
            drev_printf("\tPercentage Used Endurance Indicator (%%): Not Reported\n");
        else
            drev_printf("\tPercentage Used Endurance Indicator (%%): %0.05f\n", d->percentageUsed);
        if (d->flashSectorsWritten != 0)
        {
            // With no logical sectors written there is nothing to divide by, so a fixed 0 is
            // printed.
            if (d->logicalSectorsWritten == 0)
                drev_printf("\tWrite Amplification (%%): 0\n");
            else
                drev_printf("\tWrite Amplification (%%): %0.02f\n", static_cast<double>(d->flashSectorsWritten) /
                                                                        static_cast<double>(d->logicalSectorsWritten));
        }
    }
    if (!d->readLookAheadSupported)
        drev_printf("\tRead Look-Ahead: Not Supported\n");
    else
        drev_printf(d->readLookAheadEnabled ? "\tRead Look-Ahead: Enabled\n" : "\tRead Look-Ahead: Disabled\n");
    // Left out when not supported, while read look-ahead and write cache print a line in any case.
    if (d->nvCacheSupported)
        drev_printf("\tNon-Volatile Cache: %s\n", d->nvCacheEnabled ? "Enabled" : "Disabled");
    print_Write_Cache(d->writeCacheSupported, d->writeCacheEnabled);
}

void print_States(const sasSataDeviceInformation* d)
{
    if (d->lowCurrentSpinupValid)
    {
        // The source of the state decides how it is read, so this flag has to be tested first:
        // state 2 means disabled when it came through SCT, but enabled when it did not, as there
        // every value from 1 up is on.
        if (d->lowCurrentSpinupViaSCT)
        {
            switch (d->lowCurrentSpinupState)
            {
            case 1:
                drev_printf("\tLow Current Spinup: Enabled\n");
                break;
            case 2:
                drev_printf("\tLow Current Spinup: Disabled\n");
                break;
            case 3:
                drev_printf("\tLow Current Spinup: Ultra Low Enabled\n");
                break;
            // State 0 and values above 3 end here and are printed in hex, so an unexpected one
            // shows up in the report.
            default:
                drev_printf("\tLow Current Spinup: Unknown/Invalid state: %X\n",
                            static_cast<unsigned>(d->lowCurrentSpinupState));
                break;
            }
        }
        else
            drev_printf(d->lowCurrentSpinupState >= 1 ? "\tLow Current Spinup: Enabled\n"
                                                      : "\tLow Current Spinup: Disabled\n");
    }
    drev_printf("\tSMART Status: %s\n", d->smartStatus == 0   ? "Good"
                                        : d->smartStatus == 1 ? "Tripped"
                                                              : "Unknown or Not Supported");
    drev_printf("\tATA Security Information: ");
    const ataSecurityStatus& security = d->ataSecurity;
    // The further flags are looked at only when security is supported. Each adds its own word, so
    // a line can read "Supported, Enabled, Locked".
    if (security.securitySupported)
    {
        drev_printf("Supported");
        if (security.securityEnabled)
            drev_printf(", Enabled");
        if (security.securityLocked)
            drev_printf(", Locked");
        if (security.securityFrozen)
            drev_printf(", Frozen");
        if (security.securityCountExpired)
            drev_printf(", Password Count Expired");
        drev_printf("\n");
    }
    else
        drev_printf("Not Supported\n");
    // Kind 0 prints no line; a value above 2 is shown as "Reserved".
    if (d->zonedKind != 0)
        drev_printf("\tZoned Device Type: %s\n", d->zonedKind == 1   ? "Host Aware"
                                                 : d->zonedKind == 2 ? "Device Managed"
                                                                     : "Reserved");
    drev_printf("\tFirmware Download Support: ");
    const firmwareDownloadInfo& fwdl = d->firmwareDownload;
    if (fwdl.supported)
    {
        drev_printf("Full");
        // The activation note completes the word "Segmented", so it can appear only after it. The
        // other flags are independent and follow in a fixed order, as in "Full, Segmented,
        // Deferred, DMA".
        if (fwdl.segmented)
        {
            drev_printf(", Segmented");
            if (fwdl.powerCycleActivationOnly)
                drev_printf(" as Deferred - Power Cycle Activation Only");
        }
        if (fwdl.deferred)
            drev_printf(", Deferred");
        if (fwdl.dma)
            drev_printf(", DMA");
        drev_printf("\n");
    }
    else
        drev_printf("Not Supported\n");
    if (d->logicalUnitCount != 0)
        drev_printf("\tNumber of Logical Units: %u\n", d->logicalUnitCount);
    if (d->concurrentRanges != 0)
        drev_printf("\tNumber of Concurrent Ranges: %u\n", d->concurrentRanges);
}

void print_Lists(const sasSataDeviceInformation* d)
{
    drev_printf("\tSpecifications Supported:\n");
    // The stored count is cut to the size limit of the list before it serves as an index. The cut
    // value also decides below whether the "none" text is printed.
    const uint8_t specs = d->specificationCount < MAX_SPECS ? d->specificationCount : MAX_SPECS;
    for (uint8_t i = 0; i < specs; ++i)
        drev_printf("\t\t%s\n", d->specificationsSupported[i]);
    if (specs == 0)
        drev_printf("\t\tNone reported by device.\n");
    drev_printf("\tFeatures Supported:\n");
    const uint8_t features = d->featureCount < MAX_FEATURES ? d->featureCount : MAX_FEATURES;
    for (uint8_t i = 0; i < features; ++i)
        drev_printf("\t\t%s\n", d->featuresSupported[i]);
    if (features == 0)
        drev_printf("\t\tNone reported or an error occurred while trying to determine\n\t\tthe features.\n");
}

// Presence comes from the flag and not from the number, so a valid ID of 0 prints as 0000h.
void print_Adapter_Id(const char* label, bool valid, uint32_t id)
{
    if (valid)
        drev_printf("\t\t%s: %04Xh\n", label, id);
    else
        drev_printf("\t\t%s: Not available.\n", label);
}

void print_Adapter(const sasSataDeviceInformation* d)
{
    const tAdapterInfo& a = d->adapter;
    drev_printf("\tAdapter Information:\n");
    drev_printf("\t\tAdapter Type: %s\n", a.adapterType == ADAPTER_TYPE_USB        ? "USB"
                                          : a.adapterType == ADAPTER_TYPE_PCI      ? "PCI"
                                          : a.adapterType == ADAPTER_TYPE_IEEE1394 ? "IEEE1394"
                                                                                   : "Unknown");
    print_Adapter_Id("Vendor ID", a.vendorIdValid, a.vendorId);
    print_Adapter_Id("Product ID", a.productIdValid, a.productId);
    print_Adapter_Id("Revision", a.revisionValid, a.revision);
    // Unlike the three IDs above, a missing specifier ID gets no line at all.
    if (a.specifierIdValid)
        drev_printf("\t\tSpecifier ID: %04Xh\n", a.specifierId);
    // Rests on the drive's logical unit count, not on adapter data; counts of 0 and 1 print
    // nothing.
    if (d->logicalUnitCount >= 2)
        drev_printf("This device has multiple actuators. Some commands/features may affect more than one actuator.\n");
}
} // namespace

// Each section only reads the record and prints, and none depends on another having run, so the
// order of the calls is simply the order of the report. A null record prints nothing.
void print_SAS_Sata_Device_Information(sasSataDeviceInformation* record)
{
    if (record == nullptr)
        return;
    print_Identity(record);
    print_Both_Units("\tDrive Capacity", capacity_Bytes(record));
    // The native maximum is a last LBA like maxLBA, so it gets the same extra sector, added after
    // the cast to double. Without a native maximum the line is left out.
    if (native_Reported(record))
        print_Both_Units("\tNative Drive Capacity",
                         (static_cast<double>(record->nativeMaxLBA) + 1.0) * record->logicalSectorSize);
    print_Environment(record);
    print_Geometry(record);
    print_Self_Test(record);
    print_Interface_Speed(record->interfaceSpeed);
    print_Workload(record);
    print_Media(record);
    print_States(record);
    print_Lists(record);
    print_Adapter(record);
}
