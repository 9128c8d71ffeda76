// The drive-information report: golden text for a few hand-filled records, and the lines whose
// conditions matter (capacity of the last LBA plus one, CHS-only drives, humidity, NVMe rates).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "captured_output.h"
#include "drive_info.h"

namespace
{
// Builds a zeroed record on the heap, owned by the caller. The zero fill matters because the
// fillers set just the fields they care about and rely on zero meaning absent, false or an empty
// string for the rest.
std::unique_ptr<deviceInformationRecord> holder(int32_t type)
{
    std::unique_ptr<deviceInformationRecord> record(new deviceInformationRecord());
    std::memset(record.get(), 0, sizeof(*record));
    // The type selects what print_Device_Information prints, so it has to agree with the member
    // the caller fills, sasSata or nvme. The heading test passes 2 to get a type that matches
    // neither.
    record->infoType = type;
    return record;
}

// Copies by way of snprintf, so a value longer than the field is cut and the result stays
// terminated. Using "%s" keeps a percent sign in the value from being read as a format.
void text(char* field, size_t size, const char* value)
{
    std::snprintf(field, size, "%s", value);
}
// Takes the size from the field itself, so it works for char arrays only; with a char pointer,
// sizeof would give the size of the pointer.
#define SET_TEXT(field, value) text(field, sizeof(field), value)

// A SATA SSD seen through its own IDENTIFY data and logs.
void fill_Sata_Ssd(sasSataDeviceInformation& d)
{
    // No vendor ID is set here, and the golden text accordingly starts at the model number instead
    // of printing an empty vendor line.
    SET_TEXT(d.modelNumber, "DREVSIM SATA SSD");
    SET_TEXT(d.serialNumber, "SSD0001");
    SET_TEXT(d.firmwareRevision, "SIM10001");
    d.worldWideNameSupported = true;
    d.worldWideName = 0x5000C50000000002ULL;
    // Three pairs of valid flag and value: current, highest, lowest. The last flag is false, so
    // the lowest temperature is expected as "Not Reported" rather than 0, while -5 checks that the
    // sign survives.
    d.temperature = {true, -5, true, 60, false, 0};
    d.powerOnMinutesValid = true;
    // The same value feeds three lines: the spelled-out time, the hours (90061 / 60 = 1501.02) and
    // the yearly workload rate.
    d.powerOnMinutes = 90061; // 62 days, 13 hours, 1 minute
    // The last LBA is one less than the sector count: 1000 sectors of 512 bytes are 512000 bytes,
    // printed as 512.00 KB and 500.00 KiB.
    d.maxLBA = 999;
    // 2000 sectors give 1024000 bytes. The decimal and binary units are chosen separately: 1.02 MB
    // has passed 1000 KB, yet 1000.00 KiB is still short of 1024 and stays in KiB.
    d.nativeMaxLBA = 1999;
    d.logicalSectorSize = 512;
    d.physicalSectorSize = 4096;
    // A rate of 1 stands for a solid-state drive and prints as "SSD". It also brings in the
    // endurance and write amplification lines, which a real rotation speed leaves out.
    d.rotationRate = 1;
    d.formFactor = 3;
    // In order: valid flag, test run, error LBA, status, power-on hours at the time of the test.
    // The age is the current hours minus the last value, 1501.02 - 1000 = 501.02.
    d.lastSelfTest = {true, 0x01, SELF_TEST_NO_ERROR_LBA, 0x00, 1000};
    d.longSelfTestMinutes = 2;
    d.interfaceSpeed.speedKind = INTERFACE_SPEED_SERIAL;
    d.interfaceSpeed.speedValid = true;
    // One port, so the speeds are printed directly under the heading with no "Port 0" line. The
    // two arrays hold the maximum and the negotiated speed for each port.
    d.interfaceSpeed.serialSpeed = {1, SERIAL_ACTIVE_PORT_UNKNOWN, {SERIAL_SPEED_6_GB, 0}, {SERIAL_SPEED_3_GB, 0}};
    // Reads and writes are added and scaled to a year: 2.5 TB * 525600 / 90061 minutes = 14.59 TB
    // per year. Changing either total or the power-on time changes that golden line as well.
    d.bytesRead = 2000000000000ULL;
    d.bytesWritten = 500000000000ULL;
    d.encryptionSupport = ENCRYPTION_SELF_ENCRYPTING;
    // 32 * 1024 * 1024 bytes, so the binary unit comes out as a round 32.00 MiB.
    d.cacheSize = 33554432;
    d.percentageUsed = 3;
    // The report divides flash sectors by logical sectors, 300 / 200 = 1.50. A case further down
    // sets the divisor to zero.
    d.flashSectorsWritten = 300;
    d.logicalSectorsWritten = 200;
    d.readLookAheadSupported = true;
    d.readLookAheadEnabled = true;
    // The enabled flag is left at zero, so the cache is supported but off and prints "Disabled".
    // Without the supported flag the line would read "Not Supported", as in the parallel drive's
    // report.
    d.writeCacheSupported = true;
    d.lowCurrentSpinupValid = true;
    // Without the SCT flag, state 0 reads as "Disabled". The valid flag is what brings the line in
    // at all; the SAS record leaves it clear and has no such line.
    d.lowCurrentSpinupState = 0;
    d.smartStatus = 0;
    d.ataSecurity.securitySupported = true;
    d.ataSecurity.securityFrozen = true;
    d.firmwareDownload = {true, true, true, true, false};
    // The add functions store the names and raise the counters together. The report lists entries
    // in the order added, so swapping these calls changes the golden text.
    add_Specification_To_Supported_List(d.specificationsSupported, &d.specificationCount, "ACS-4");
    add_Specification_To_Supported_List(d.specificationsSupported, &d.specificationCount, "SATA 3.2");
    add_Feature_To_Supported_List(d.featuresSupported, &d.featureCount, "SATA NCQ");
    add_Feature_To_Supported_List(d.featuresSupported, &d.featureCount, "SMART [Enabled]");
    d.adapter.adapterType = ADAPTER_TYPE_PCI;
    d.adapter.vendorIdValid = true;
    // Only the vendor ID is marked valid. Product and revision then print "Not available.",
    // whereas the specifier line is dropped altogether.
    d.adapter.vendorId = 0x8086;
}

// Compared as a whole, so line order, tabs and trailing spaces all count, including the two spaces
// after "Power On Time:" and the one before the line break. Every number in it derives from
// fill_Sata_Ssd; change both together.
const char* const SATA_SSD_REPORT = "\tModel Number: DREVSIM SATA SSD\n"
                                    "\tSerial Number: SSD0001\n"
                                    "\tFirmware Revision: SIM10001\n"
                                    "\tWorld Wide Name: 5000C50000000002\n"
                                    "\tDrive Capacity (KB/KiB): 512.00/500.00\n"
                                    "\tNative Drive Capacity (MB/KiB): 1.02/1000.00\n"
                                    "\tTemperature Data:\n"
                                    "\t\tCurrent Temperature (C): -5\n"
                                    "\t\tHighest Temperature (C): 60\n"
                                    "\t\tLowest Temperature (C): Not Reported\n"
                                    "\tPower On Time:  62 days 13 hours 1 minute \n"
                                    "\tPower On Hours: 1501.02\n"
                                    "\tMaxLBA: 999\n"
                                    "\tNative MaxLBA: 1999\n"
                                    "\tLogical Sector Size (B): 512\n"
                                    "\tPhysical Sector Size (B): 4096\n"
                                    "\tSector Alignment: 0\n"
                                    "\tRotation Rate (RPM): SSD\n"
                                    "\tForm Factor: 2.5\"\n"
                                    "\tLast DST information:\n"
                                    "\t\tTime since last DST (hours): 501.02\n"
                                    "\t\tDST Status/Result: 0x0\n"
                                    "\t\tDST Test run: 0x1\n"
                                    "\tLong Drive Self Test Time:  2 minutes \n"
                                    "\tInterface speed:\n"
                                    "\t\tMax Speed (Gb/s): 6.0\n"
                                    "\t\tNegotiated Speed (Gb/s): 3.0\n"
                                    "\tAnnualized Workload Rate (TB/yr): 14.59\n"
                                    "\tTotal Bytes Read (TB): 2.00\n"
                                    "\tTotal Bytes Written (GB): 500.00\n"
                                    "\tEncryption Support: Self Encrypting\n"
                                    "\tCache Size (MiB): 32.00\n"
                                    "\tPercentage Used Endurance Indicator (%): 3.00000\n"
                                    "\tWrite Amplification (%): 1.50\n"
                                    "\tRead Look-Ahead: Enabled\n"
                                    "\tWrite Cache: Disabled\n"
                                    "\tLow Current Spinup: Disabled\n"
                                    "\tSMART Status: Good\n"
                                    "\tATA Security Information: Supported, Frozen\n"
                                    "\tFirmware Download Support: Full, Segmented, Deferred, DMA\n"
                                    "\tSpecifications Supported:\n"
                                    "\t\tACS-4\n"
                                    "\t\tSATA 3.2\n"
                                    "\tFeatures Supported:\n"
                                    "\t\tSATA NCQ\n"
                                    "\t\tSMART [Enabled]\n"
                                    "\tAdapter Information:\n"
                                    "\t\tAdapter Type: PCI\n"
                                    "\t\tVendor ID: 8086h\n"
                                    "\t\tProduct ID: Not available.\n"
                                    "\t\tRevision: Not available.\n";

// A dual-port SAS hard disk with two actuators and a humidity sensor.
void fill_Sas_Hdd(sasSataDeviceInformation& d)
{
    SET_TEXT(d.vendorID, "DREVSIM");
    SET_TEXT(d.modelNumber, "SIM SCSI DISK");
    SET_TEXT(d.serialNumber, "SIM0000001");
    SET_TEXT(d.pcbaSerialNumber, "PCBA77");
    SET_TEXT(d.firmwareRevision, "0001");
    d.worldWideNameSupported = true;
    // With the extension below, the name is printed as 32 hex digits in one run, the 16 of the
    // name first. The SATA record has no extension and stops after 16.
    d.worldWideName = 0x6000C50000000001ULL;
    d.worldWideNameExtensionValid = true;
    d.worldWideNameExtension = 0x0123456789ABCDEFULL;
    d.manufactureDateValid = true;
    d.manufactureWeek = 12;
    d.manufactureYear = 2024;
    // The vendor notice needs this flag as well as the text.
    d.inquiryNoticeValid = true;
    SET_TEXT(d.inquiryNotice, "Copyright (c) 2024 Drevsim");
    d.temperature = {true, 35, false, 0, false, 0};
    // The current reading is flagged valid but holds the invalid marker, giving "Invalid Reading",
    // which is distinct from the "Not Reported" of a cleared flag. The SATA record sets no
    // humidity at all and loses the whole section.
    d.humidity = {true, HUMIDITY_INVALID, true, 40, false, 0};
    // 1953525168 sectors of 512 bytes are 1000204886016 bytes: 1.00 TB in decimal units, but only
    // 931.51 GiB because it has not reached one TiB.
    d.maxLBA = 1953525167;
    // All ones marks an unknown native maximum. It must be caught before one is added to get a
    // sector count, since the sum would wrap to zero; the native capacity line is missing for the
    // same reason.
    d.nativeMaxLBA = UINT64_MAX;
    d.logicalSectorSize = 512;
    d.physicalSectorSize = 4096;
    // An actual speed is printed as it is, and the endurance lines of the SSD disappear.
    d.rotationRate = 7200;
    d.formFactor = 2;
    d.interfaceSpeed.speedKind = INTERFACE_SPEED_SERIAL;
    d.interfaceSpeed.speedValid = true;
    // Two ports, with index 1 as the one in use, which adds "(Current Port)" to its heading. The
    // speed code 9 on port 1 has no name and is expected as "Unknown" instead of a number.
    d.interfaceSpeed.serialSpeed = {2, 1, {SERIAL_SPEED_12_GB, SERIAL_SPEED_12_GB}, {SERIAL_SPEED_6_GB, 9}};
    // Adds the utilization line, which the other SAS/SATA records lack because they leave the
    // field at zero.
    d.utilization = 12.5;
    d.readLookAheadSupported = true;
    d.writeCacheSupported = true;
    d.writeCacheEnabled = true;
    // Supported but not enabled, so the line reads "Disabled". Drives without this flag get no
    // non-volatile cache line at all.
    d.nvCacheSupported = true;
    // The three fillers cover the three values in turn: 0 is "Good", 1 is "Tripped" and 2 is
    // "Unknown or Not Supported".
    d.smartStatus = 2;
    // Yields "Device Managed". The other records keep zero here and print no zoned line.
    d.zonedKind = 2;
    // With the last flag set, the text turns to segmented as deferred with power cycle activation,
    // in place of the separate "Deferred" and "DMA" entries seen for the SSD.
    d.firmwareDownload = {true, true, false, false, true};
    d.logicalUnitCount = 2;
    // Both counts of 2 get a line of their own, and the note on multiple actuators closes the
    // report, after the adapter section and without indentation.
    d.concurrentRanges = 2;
    d.adapter.adapterType = ADAPTER_TYPE_USB;
    // All four IDs are valid here, so the specifier line appears too. IDs are printed as four hex
    // digits with leading zeros, for example 0BC2h and 0100h.
    d.adapter.vendorIdValid = d.adapter.productIdValid = d.adapter.revisionValid = true;
    d.adapter.specifierIdValid = true;
    d.adapter.vendorId = 0x0BC2;
    d.adapter.productId = 0x2322;
    d.adapter.revision = 0x0100;
    d.adapter.specifierId = 0x1234;
}

// The filler leaves power-on time and byte totals unset, so these lines and the workload rate say
// "Not Reported". With totals but no time, the rate is 0.00 instead; a case in the SAS/SATA line
// table holds that difference.
const char* const SAS_HDD_REPORT =
    "\tVendor ID: DREVSIM\n"
    "\tModel Number: SIM SCSI DISK\n"
    "\tSerial Number: SIM0000001\n"
    "\tPCBA Serial Number: PCBA77\n"
    "\tFirmware Revision: 0001\n"
    "\tWorld Wide Name: 6000C500000000010123456789ABCDEF\n"
    "\tDate Of Manufacture: Week 12, 2024\n"
    "\tVendor Notice: Copyright (c) 2024 Drevsim\n"
    "\tDrive Capacity (TB/GiB): 1.00/931.51\n"
    "\tTemperature Data:\n"
    "\t\tCurrent Temperature (C): 35\n"
    "\t\tHighest Temperature (C): Not Reported\n"
    "\t\tLowest Temperature (C): Not Reported\n"
    "\tHumidity Data:\n"
    "\t\tCurrent Humidity (%): Invalid Reading\n"
    "\t\tHighest Humidity (%): 40\n"
    "\t\tLowest Humidity (%): Not Reported\n"
    "\tPower On Time: Not Reported\n"
    "\tPower On Hours: Not Reported\n"
    "\tMaxLBA: 1953525167\n"
    "\tNative MaxLBA: Not Reported\n"
    "\tLogical Sector Size (B): 512\n"
    "\tPhysical Sector Size (B): 4096\n"
    "\tSector Alignment: 0\n"
    "\tRotation Rate (RPM): 7200\n"
    "\tForm Factor: 3.5\"\n"
    "\tLast DST information:\n"
    "\t\tNot supported\n"
    "\tLong Drive Self Test Time: Not Supported\n"
    "\tInterface speed:\n"
    "\t\tPort 0\n"
    "\t\t\tMax Speed (GB/s): 12.0\n"
    "\t\t\tNegotiated Speed (Gb/s): 6.0\n"
    "\t\tPort 1 (Current Port)\n"
    "\t\t\tMax Speed (GB/s): 12.0\n"
    "\t\t\tNegotiated Speed (Gb/s): Unknown\n"
    "\tAnnualized Workload Rate (TB/yr): Not Reported\n"
    "\tTotal Bytes Read (B): Not Reported\n"
    "\tTotal Bytes Written (B): Not Reported\n"
    "\tDrive Reported Utilization (%): 12.5000\n"
    "\tEncryption Support: Not Supported\n"
    "\tCache Size (MiB): Not Reported\n"
    "\tRead Look-Ahead: Disabled\n"
    "\tNon-Volatile Cache: Disabled\n"
    "\tWrite Cache: Enabled\n"
    "\tSMART Status: Unknown or Not Supported\n"
    "\tATA Security Information: Not Supported\n"
    "\tZoned Device Type: Device Managed\n"
    "\tFirmware Download Support: Full, Segmented as Deferred - Power Cycle Activation Only\n"
    "\tNumber of Logical Units: 2\n"
    "\tNumber of Concurrent Ranges: 2\n"
    "\tSpecifications Supported:\n"
    "\t\tNone reported by device.\n"
    "\tFeatures Supported:\n"
    "\t\tNone reported or an error occurred while trying to determine\n"
    "\t\tthe features.\n"
    "\tAdapter Information:\n"
    "\t\tAdapter Type: USB\n"
    "\t\tVendor ID: 0BC2h\n"
    "\t\tProduct ID: 2322h\n"
    "\t\tRevision: 0100h\n"
    "\t\tSpecifier ID: 1234h\n"
    "This device has multiple actuators. Some commands/features may affect more than one actuator.\n";

// An old parallel drive that reports only its CHS geometry.
void fill_Pata_Chs(sasSataDeviceInformation& d)
{
    SET_TEXT(d.modelNumber, "OLD PATA");
    SET_TEXT(d.serialNumber, "P1");
    SET_TEXT(d.firmwareRevision, "1.0");
    // Default geometry, then current geometry, each led by its valid flag, then a sector count
    // left at zero. Capacity comes from the default values, 1024 * 16 * 63 * 512 = 528482304 bytes
    // or 504.00 MiB, while the simulated MaxLBA is the current 1000 * 16 * 63 = 1008000.
    d.chsGeometry = {true, 1024, 16, 63, true, 1000, 16, 63, 0};
    d.logicalSectorSize = 512;
    d.physicalSectorSize = 512;
    // The kind decides which speed member is read, so it has to match the parallelSpeed values
    // filled in below.
    d.interfaceSpeed.speedKind = INTERFACE_SPEED_PARALLEL;
    d.interfaceSpeed.speedValid = true;
    parallelSpeedInfo& p = d.interfaceSpeed.parallelSpeed;
    p.maxMBps = 100;
    // The mode name is printed in brackets after the speed only for the maximum; the negotiated
    // speed gets no name flag here and ends after the number.
    p.maxNameValid = true;
    SET_TEXT(p.maxName, "UDMA5");
    p.negotiatedValid = true;
    p.negotiatedMBps = 66.7;
    // The lines on cabling, device number and device selection depend on these last fields: a
    // false eightyPinCable gives "40-pin Cable", and deviceSelectedBy 2 gives "Cable Select".
    p.cableInfoKind = 1;
    p.cablingValid = true;
    p.eightyPinCable = false;
    p.deviceNumber = 1;
    p.deviceSelectedBy = 2;
    d.smartStatus = 1;
    d.lowCurrentSpinupValid = true;
    // The SCT flag changes how the state is read. State 7 has no name there, so the number itself
    // is expected in the text.
    d.lowCurrentSpinupViaSCT = true;
    d.lowCurrentSpinupState = 7;
    d.ataSecurity.securitySupported = true;
    d.ataSecurity.securityEnabled = true;
    d.ataSecurity.securityLocked = true;
    // Each flag set adds its word to one comma-separated line, in a fixed order. The SSD record
    // covers "Frozen", the SAS record the unsupported form.
    d.ataSecurity.securityCountExpired = true;
}

// maxLBA stays zero in this record, so the CHS lines and "Simulated MaxLBA" take the place of the
// MaxLBA lines. Fields never filled show which lines always have a fallback text and which vanish.
const char* const PATA_CHS_REPORT = "\tModel Number: OLD PATA\n"
                                    "\tSerial Number: P1\n"
                                    "\tFirmware Revision: 1.0\n"
                                    "\tWorld Wide Name: Not Supported\n"
                                    "\tDrive Capacity (MB/MiB): 528.48/504.00\n"
                                    "\tTemperature Data:\n"
                                    "\t\tCurrent Temperature (C): Not Reported\n"
                                    "\t\tHighest Temperature (C): Not Reported\n"
                                    "\t\tLowest Temperature (C): Not Reported\n"
                                    "\tPower On Time: Not Reported\n"
                                    "\tPower On Hours: Not Reported\n"
                                    "\tDefault CHS: 1024 | 16 | 63\n"
                                    "\tCurrent CHS: 1000 | 16 | 63\n"
                                    "\tSimulated MaxLBA: 1008000\n"
                                    "\tLogical Sector Size (B): 512\n"
                                    "\tPhysical Sector Size (B): 512\n"
                                    "\tSector Alignment: 0\n"
                                    "\tRotation Rate (RPM): Not Reported\n"
                                    "\tForm Factor: Not Reported\n"
                                    "\tLast DST information:\n"
                                    "\t\tNot supported\n"
                                    "\tLong Drive Self Test Time: Not Supported\n"
                                    "\tInterface speed:\n"
                                    "\t\tMax Speed (MB/s): 100.00 (UDMA5)\n"
                                    "\t\tNegotiated Speed (MB/s): 66.70\n"
                                    "\t\tCabling Detected: 40-pin Cable\n"
                                    "\t\tDevice Number: 1\n"
                                    "\t\tDevice Set by: Cable Select\n"
                                    "\tAnnualized Workload Rate (TB/yr): Not Reported\n"
                                    "\tTotal Bytes Read (B): Not Reported\n"
                                    "\tTotal Bytes Written (B): Not Reported\n"
                                    "\tEncryption Support: Not Supported\n"
                                    "\tCache Size (MiB): Not Reported\n"
                                    "\tRead Look-Ahead: Not Supported\n"
                                    "\tWrite Cache: Not Supported\n"
                                    "\tLow Current Spinup: Unknown/Invalid state: 7\n"
                                    "\tSMART Status: Tripped\n"
                                    "\tATA Security Information: Supported, Enabled, Locked, Password Count Expired\n"
                                    "\tFirmware Download Support: Not Supported\n"
                                    "\tSpecifications Supported:\n"
                                    "\t\tNone reported by device.\n"
                                    "\tFeatures Supported:\n"
                                    "\t\tNone reported or an error occurred while trying to determine\n"
                                    "\t\tthe features.\n"
                                    "\tAdapter Information:\n"
                                    "\t\tAdapter Type: Unknown\n"
                                    "\t\tVendor ID: Not available.\n"
                                    "\t\tProduct ID: Not available.\n"
                                    "\t\tRevision: Not available.\n";

// Ties a filler to the complete text it must produce. The pointers refer to functions and string
// constants that live for the whole run, so nothing here is owned.
struct SasSataCase
{
    const char* name;
    void (*fill)(sasSataDeviceInformation&);
    const char* text;
};

TEST(DriveInfoReport, SasSataRecordsPrintLineByLine)
{
    const SasSataCase cases[] = {
        {"SATA SSD", fill_Sata_Ssd, SATA_SSD_REPORT},
        {"SAS HDD", fill_Sas_Hdd, SAS_HDD_REPORT},
        {"PATA, CHS only", fill_Pata_Chs, PATA_CHS_REPORT},
    };
    // Each pass builds its own record, so fields set by one filler cannot reach the next report.
    // The trace names the drive when a comparison fails.
    for (const SasSataCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<deviceInformationRecord> record = holder(DEVICE_INFO_TYPE_SAS_SATA);
        c.fill(record->sasSata);
        // Has to exist before the print call, since it is what collects the printed text that
        // all() returns.
        capturedOutput output;
        print_Device_Information(record.get());
        EXPECT_EQ(c.text, output.all());
    }
}

// Lines of a report that depend on a single field of a filled record.
template <typename Record>
struct LineCase
{
    const char* name;
    // A plain function pointer: lambdas in the tables convert to it only as long as they capture
    // nothing, so each change must carry its values in its own body.
    void (*change)(Record&);
    // A std::string, not a pointer as below, because the full-lists case assembles its text at run
    // time and the case has to own it.
    std::string present; // a line that must be printed
    const char* absent;  // a line that must not be, or ""
};

// Taking the array by reference lets the compiler work out both the record type and the number of
// cases. One loop thus serves both record types, each with its own filler and print function.
template <typename Record, size_t N>
void expect_Lines(const LineCase<Record> (&cases)[N], void (*fill)(Record&), void (*print)(Record*))
{
    for (const LineCase<Record>& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Record> record(new Record());
        // The record is wiped byte by byte, which is only valid for plain data; a member with a
        // constructor, such as std::string, would be corrupted.
        std::memset(record.get(), 0, sizeof(Record));
        fill(*record);
        // Must follow the filler, which would otherwise overwrite the changed field. Each case
        // thus differs from a full, known record in just the fields its lambda touches.
        c.change(*record);
        capturedOutput output;
        print(record.get());
        // The text is searched, not compared whole, so unrelated lines may change freely. A case
        // can still fix the order of lines by naming neighbours joined with a line break.
        EXPECT_NE(std::string::npos, output.all().find(c.present)) << output.all();
        // An empty string is found at position 0 of whatever is printed, so without this check
        // each case with nothing to exclude would fail.
        if (*c.absent)
        {
            EXPECT_EQ(std::string::npos, output.all().find(c.absent)) << output.all();
        }
    }
}

TEST(DriveInfoReport, SasSataLinesFollowTheirFields)
{
    // Capacities follow from the last LBA plus one: a maxLBA of 1 is two sectors, 1024 bytes, or
    // 1.02 KB and 1.00 KiB; 0xFFFFFFFFFFF gives 2^44 sectors, or 2^53 bytes, which is 8.00 PiB.
    // The absent text guards the opposite mistake, such as a division by zero showing up as "inf".
    const LineCase<sasSataDeviceInformation> cases[] = {
        {"one sector", [](sasSataDeviceInformation& d) { d.maxLBA = 1; }, "\tDrive Capacity (KB/KiB): 1.02/1.00\n", ""},
        {"48-bit capacity", [](sasSataDeviceInformation& d) { d.maxLBA = 0xFFFFFFFFFFFULL; },
         "\tDrive Capacity (PB/PiB): 9.01/8.00\n", ""},
        {"all-ones native max", [](sasSataDeviceInformation& d) { d.nativeMaxLBA = UINT64_MAX; },
         "\tNative MaxLBA: Not Reported\n", "Native Drive Capacity"},
        {"CHS from the current capacity",
         [](sasSataDeviceInformation& d) {
             // Zero makes the report fall back to the CHS geometry, and no line reading "MaxLBA:
             // 0" may remain.
             d.maxLBA = 0;
             // The last value, a count of 2048 sectors, wins over the default geometry: 2048 * 512
             // = 1048576 bytes, printed as 1.05 MB and 1.00 MiB. Multiplying out 1024 * 16 * 63
             // would give 528.48 MB.
             d.chsGeometry = {true, 1024, 16, 63, false, 0, 0, 0, 2048};
         },
         "\tDrive Capacity (MB/MiB): 1.05/1.00\n", "MaxLBA: 0"},
        {"format corrupt", [](sasSataDeviceInformation& d) { d.isFormatCorrupt = true; },
         "\tLogical Sector Size (B): Format Corrupt\n\tPhysical Sector Size (B): Format Corrupt\n"
         "\tSector Alignment: Format Corrupt\n",
         ""},
        {"write protected", [](sasSataDeviceInformation& d) { d.writeProtected = true; },
         "\tMedium is write protected!\n\tForm Factor", ""},
        {"self-test never run", [](sasSataDeviceInformation& d) { d.lastSelfTest.powerOnHours = 0; },
         "\t\tDST has never been run\n", "DST Status"},
        {"self-test from the future", [](sasSataDeviceInformation& d) { d.lastSelfTest.powerOnHours = 5000; },
         "\t\tTime since last DST (hours): Indeterminate\n", ""},
        {"self-test failure with its LBA",
         [](sasSataDeviceInformation& d) {
             // The filler's status 0 with the no-error marker prints no LBA line. Both fields
             // change here, so that a failure status meets a real LBA.
             d.lastSelfTest.statusOrResult = 0x7;
             d.lastSelfTest.errorLBA = 4242;
         },
         "\t\tDST Status/Result: 0x7\n\t\tDST Test run: 0x1\n\t\tError occurred at LBA: 4242\n", ""},
        {"self-test in progress has no LBA",
         [](sasSataDeviceInformation& d) {
             // 0xF is a test still running. The same LBA as in the case above must now stay out of
             // the report, which shows that the status matters and not only the LBA.
             d.lastSelfTest.statusOrResult = 0xF;
             d.lastSelfTest.errorLBA = 4242;
         },
         "\t\tDST Status/Result: 0xF\n", "Error occurred"},
        {"no power-on time: no rate", [](sasSataDeviceInformation& d) { d.powerOnMinutesValid = false; },
         "\tAnnualized Workload Rate (TB/yr): 0.00\n", ""},
        {"zero minutes powered on divides nothing", [](sasSataDeviceInformation& d) { d.powerOnMinutes = 0; },
         "\tAnnualized Workload Rate (TB/yr): 0.00\n", "(TB/yr): inf"},
        {"utilization, then encryption on its own line", [](sasSataDeviceInformation& d) { d.utilization = 12.5; },
         "\tDrive Reported Utilization (%): 12.5000\n\tEncryption Support: Self Encrypting\n", ""},
        {"endurance not reported", [](sasSataDeviceInformation& d) { d.percentageUsed = -1.0; },
         "\tPercentage Used Endurance Indicator (%): Not Reported\n", ""},
        {"no logical writes", [](sasSataDeviceInformation& d) { d.logicalSectorsWritten = 0; },
         "\tWrite Amplification (%): 0\n", ""},
        {"hard disk: no endurance lines", [](sasSataDeviceInformation& d) { d.rotationRate = 5400; },
         "\tRotation Rate (RPM): 5400\n", "Endurance"},
        {"TCG blocked", [](sasSataDeviceInformation& d) { d.tcgBlockedByHost = true; },
         "\t\tWARNING: OS/driver/HBA is blocking TCG commands over passthrough. Please enable it before running any "
         "TCG commands\n",
         ""},
        {"hybrid cache", [](sasSataDeviceInformation& d) { d.hybridNANDCacheSize = 8ULL << 30; },
         "\tHybrid NAND Cache Size (GiB): 8.00\n", ""},
        {"low current spin-up by SCT",
         [](sasSataDeviceInformation& d) {
             // Same field, other reading: with the SCT flag, state 3 is "Ultra Low Enabled". The
             // filler has already set the valid flag that the line needs.
             d.lowCurrentSpinupViaSCT = true;
             d.lowCurrentSpinupState = 3;
         },
         "\tLow Current Spinup: Ultra Low Enabled\n", ""},
        {"oldest ATA speed",
         [](sasSataDeviceInformation& d) {
             // speedValid is still true from the filler. The filled serial speeds remain in the
             // record as well, or are overwritten by the next line, but the kind keeps them out of
             // the report.
             d.interfaceSpeed.speedKind = INTERFACE_SPEED_ANCIENT;
             // The expected text runs on to "Annualized", so a second speed line after this one
             // would fail the case.
             d.interfaceSpeed.ancientSpeed = {false, true, true, false};
         },
         "\tInterface speed:\n\t\t>5Mb/s & <10Mb/s\n\tAnnualized", ""},
        {"speed not valid", [](sasSataDeviceInformation& d) { d.interfaceSpeed.speedValid = false; },
         "\tInterface speed:\n\t\tNot Reported\n\tAnnualized", ""},
        {"full lists",
         [](sasSataDeviceInformation& d) {
             // The filler has already added two features. Resetting the counter makes the loop
             // overwrite them from entry 0; otherwise the old names would stay in front and the
             // last two adds would be refused.
             d.featureCount = 0;
             for (unsigned i = 0; i < MAX_FEATURES; ++i)
                 add_Feature_To_Supported_List(d.featuresSupported, &d.featureCount, "F");
         },
         std::string("\tFeatures Supported:\n") +
             [] {
                 // Built by a lambda that is called on the spot, to get one line per possible
                 // entry. The adapter heading appended after it makes sure that nothing is printed
                 // past the last entry.
                 std::string lines;
                 for (unsigned i = 0; i < MAX_FEATURES; ++i)
                     lines += "\t\tF\n";
                 return lines;
             }() +
             "\tAdapter Information:\n",
         ""},
    };
    // Calls the SAS/SATA printer directly on a bare record, so no infoType is needed here.
    expect_Lines(cases, fill_Sata_Ssd, print_SAS_Sata_Device_Information);
}

// Health, namespace and self-test data each have their own valid flag, and all three are set so
// that every such section is printed. The line table later clears them one at a time.
void fill_Nvme(nvmeDeviceInformation& d)
{
    SET_TEXT(d.modelNumber, "DrevSim NVMe SSD");
    SET_TEXT(d.serialNumber, "SIMNVME0000000001");
    SET_TEXT(d.firmwareRevision, "1.0");
    // Printed as six hex digits, while the PCI and controller IDs take four. Zero in the OUI or
    // the controller ID is expected as "Not Supported".
    d.ieeeOUI = 0x525400;
    d.pciVendorID = 0x1B36;
    d.pciSubsystemVendorID = 0x1AF4;
    d.controllerID = 1;
    // Minor and tertiary parts stay zero, which gives "2.0.0".
    d.versionMajor = 2;
    // Held in bytes as a floating-point number: 512000000 is 512.00 MB, and divided by 1048576 it
    // is 488.28 MiB.
    d.totalNVMCapacityBytes = 512000000.0;
    d.maxNamespaces = 1;
    d.volatileWriteCachePresent = true;
    d.volatileWriteCacheEnabled = true;
    d.firmwareSlots = 3;
    d.encryptionSupport = ENCRYPTION_SELF_ENCRYPTING;
    add_Feature_To_Supported_List(d.controllerFeatures, &d.controllerFeatureCount, "Format NVM");
    d.longSelfTestMinutes = 10;
    d.powerStateCount = 5;
    d.health.valid = true;
    d.health.compositeTemperatureK = 310;
    d.health.percentageUsed = 1;
    d.health.availableSpare = 100;
    // An NVMe data unit is 1000 blocks of 512 bytes, so a million of them are 512000000000 bytes,
    // printed as 512.00 GB.
    d.health.dataUnitsReadD = 1000000.0;   // 0.512 TB
    d.health.dataUnitsWrittenD = 953125.0; // 0.488 TB
    // 8760 hours are 365 days, printed as "1 year". With 0.512 TB read and 0.488 TB written in
    // that time, the workload rate is a round 1.00 TB per year.
    d.health.powerOnHoursD = 8760;
    // Same field order as in the SATA record: test 0x02, error at LBA 77, status 0x05, run at hour
    // 8000. The age is 8760 - 8000 = 760.00 hours, and the failing status lets the LBA line
    // through.
    d.lastSelfTest = {true, 0x02, 77, 0x05, 8000};
    d.namespaceValid = true;
    d.namespaceSize = 999999;
    // 1000000 blocks of 512 bytes are 512.00 MB. The size above is one block less, so the LBA
    // lines tell the two fields apart although their MB and MiB figures round to the same text.
    d.namespaceCapacity = 1000000;
    // 250000 * 512 = 128000000 bytes, which is 128.00 MB or 122.07 MiB.
    d.namespaceUtilization = 250000;
    d.logicalBlockSize = 512;
    d.relativePerformance = 2;
    // Setting only the first and last byte checks the printing order: AB must lead and 01 must end
    // the 32 digits, with zeros kept in between.
    d.nguid[0] = 0xAB;
    d.nguid[15] = 0x01;
    add_Feature_To_Supported_List(d.namespaceFeatures, &d.namespaceFeatureCount, "Thin Provisioning");
}

// Unlike the SAS/SATA text, it carries its own section headings, a blank line between controller
// and namespace and another at the end. The parent and child test appends it as it is, so those
// blank lines matter there too.
const char* const NVME_REPORT = "NVMe Controller Information:\n"
                                "\tModel Number: DrevSim NVMe SSD\n"
                                "\tSerial Number: SIMNVME0000000001\n"
                                "\tFirmware Revision: 1.0\n"
                                "\tIEEE OUI: 525400\n"
                                "\tPCI Vendor ID: 1B36\n"
                                "\tPCI Subsystem Vendor ID: 1AF4\n"
                                "\tController ID: 0001\n"
                                "\tNVMe Version: 2.0.0\n"
                                "\tFGUID: Not Supported\n"
                                "\tTotal NVM Capacity (MB/MiB): 512.00/488.28\n"
                                "\tWrite Cache: Enabled\n"
                                "\tMaximum Number Of Namespaces: 1\n"
                                "\tNumber of supported power states: 5\n"
                                "\tRead-Only Medium: False\n"
                                "\tSMART Status: Good\n"
                                "\tComposite Temperature (K): 310\n"
                                "\tPercent Used (%): 1\n"
                                "\tAvailable Spare (%): 100\n"
                                "\tPower On Time:  1 year \n"
                                "\tPower On Hours (hours): 8760\n"
                                "\tLast DST information:\n"
                                "\t\tTime since last DST (hours): 760.00\n"
                                "\t\tDST Status/Result: 0x5\n"
                                "\t\tDST Test run: 0x2\n"
                                "\t\tError occurred at LBA: 77\n"
                                "\tLong Drive Self Test Time:  10 minutes \n"
                                "\tAnnualized Workload Rate (TB/yr): 1.00\n"
                                "\tTotal Bytes Read (GB): 512.00\n"
                                "\tTotal Bytes Written (GB): 488.00\n"
                                "\tEncryption Support: Self Encrypting\n"
                                "\tNumber of Firmware Slots: 3\n"
                                "\tController Features:\n"
                                "\t\tFormat NVM\n"
                                "\nNVMe Namespace Information:\n"
                                "\tNamespace Size (MB/MiB): 512.00/488.28\n"
                                "\tNamespace Size (LBAs): 999999\n"
                                "\tNamespace Capacity (MB/MiB): 512.00/488.28\n"
                                "\tNamespace Capacity (LBAs): 1000000\n"
                                "\tNamespace Utilization (MB/MiB): 128.00/122.07\n"
                                "\tNamespace Utilization (LBAs): 250000\n"
                                "\tLogical Block Size (B): 512\n"
                                "\tLogical Block Size Relative Performance: Good Performance\n"
                                "\tNGUID: AB000000000000000000000000000001\n"
                                "\tEUI64: Not Supported\n"
                                "\tNamespace Features:\n"
                                "\t\tThin Provisioning\n"
                                "\n";

// Goes through print_Device_Information, so it checks the choice by infoType as well as the text;
// the line table that follows calls the NVMe printer directly.
TEST(DriveInfoReport, NvmeRecordPrintsLineByLine)
{
    std::unique_ptr<deviceInformationRecord> record = holder(DEVICE_INFO_TYPE_NVME);
    fill_Nvme(record->nvme);
    capturedOutput output;
    print_Device_Information(record.get());
    EXPECT_EQ(NVME_REPORT, output.all());
}

TEST(DriveInfoReport, NvmeLinesFollowTheirFields)
{
    // Without the health log, the encryption line must come right after the power states, so SMART
    // status, temperature, self-test, workload and byte totals all go with it. Missing namespace
    // data leaves the heading, with an error line below it.
    const LineCase<nvmeDeviceInformation> cases[] = {
        {"no health log", [](nvmeDeviceInformation& d) { d.health.valid = false; },
         "\tNumber of supported power states: 5\n\tEncryption Support", "Power On"},
        {"no namespace data", [](nvmeDeviceInformation& d) { d.namespaceValid = false; },
         "\nNVMe Namespace Information:\n\tERROR: Could not get namespace data!\n\n", "NGUID"},
        {"old controller, FGUID, EUI64",
         [](nvmeDeviceInformation& d) {
             // A major version of zero means the controller gave none, so a sentence replaces the
             // number instead of "0.0.0".
             d.versionMajor = 0;
             // Byte 3 supplies hex digits seven and eight, hence 00000010 at the front. One
             // nonzero byte is enough to replace "Not Supported".
             d.fguid[3] = 0x10;
             // Set here but not covered by the expected text, which ends at the FGUID; the next
             // case looks for the EUI64 line and its leading zeros.
             d.eui64 = 0x0025385B71B07E2FULL;
             d.ieeeOUI = 0;
             d.controllerID = 0;
         },
         "\tIEEE OUI: Not Supported\n\tPCI Vendor ID: 1B36\n\tPCI Subsystem Vendor ID: 1AF4\n"
         "\tController ID: Not Supported\n\tNVMe Version: Not reported (NVMe 1.1 or older)\n"
         "\tFGUID: 00000010000000000000000000000000\n",
         ""},
        {"EUI64", [](nvmeDeviceInformation& d) { d.eui64 = 0x0025385B71B07E2FULL; }, "\tEUI64: 0025385B71B07E2F\n", ""},
        {"self-test never run", [](nvmeDeviceInformation& d) { d.lastSelfTest.powerOnHours = 0; },
         "\tLast DST information:\n\t\tDST has never been run\n\tLong", ""},
        {"no self-test log", [](nvmeDeviceInformation& d) { d.lastSelfTest.valid = false; },
         "\tLast DST information:\n\t\tNot supported\n", ""},
        {"no hours: no rate", [](nvmeDeviceInformation& d) { d.health.powerOnHoursD = 0; },
         "\tAnnualized Workload Rate (TB/yr): 0.00\n", "(TB/yr): inf"},
        {"unallocated capacity", [](nvmeDeviceInformation& d) { d.unallocatedNVMCapacityBytes = 1e9; },
         "\tTotal NVM Capacity (MB/MiB): 512.00/488.28\n\tUnallocated NVM Capacity (GB/MiB): 1.00/953.67\n", ""},
        {"unallocated without a total",
         [](nvmeDeviceInformation& d) {
             // A total of zero removes both capacity lines, so the write cache follows directly on
             // the FGUID even though an unallocated amount is given. The case before has both
             // values and expects both lines.
             d.totalNVMCapacityBytes = 0;
             d.unallocatedNVMCapacityBytes = 1e9;
         },
         "\tFGUID: Not Supported\n\tWrite Cache", "Unallocated"},
        {"NVM capacity, unknown performance",
         [](nvmeDeviceInformation& d) {
             // 256000000 bytes are 256.00 MB or 244.14 MiB. The line appears only when this field
             // is set, which is why the golden record has none.
             d.nvmCapacityBytes = 256000000.0;
             // The filler's 2 reads as "Good Performance"; 9 has no name and must fall back to
             // "Unknown Performance".
             d.relativePerformance = 9;
         },
         "\tLogical Block Size Relative Performance: Unknown Performance\n"
         "\tNVM Capacity (MB/MiB): 256.00/244.14\n",
         ""},
    };
    // Same loop as for SAS/SATA, with the record type deduced from the table; filler and printer
    // must take that same type or the call does not compile.
    expect_Lines(cases, fill_Nvme, print_NVMe_Device_Information);
}

// The records are filled once and shared by the blocks, while each block has a capture of its own,
// so its text starts empty.
TEST(DriveInfoReport, ParentAndChildHeadings)
{
    std::unique_ptr<deviceInformationRecord> scsi = holder(DEVICE_INFO_TYPE_SAS_SATA);
    fill_Sas_Hdd(scsi->sasSata);
    std::unique_ptr<deviceInformationRecord> nvme = holder(DEVICE_INFO_TYPE_NVME);
    fill_Nvme(nvme->nvme);
    // Type 2 is neither of the two known kinds and its contents stay zero, as no printer should
    // read them.
    std::unique_ptr<deviceInformationRecord> unknown = holder(2);
    {
        capturedOutput output;
        print_Parent_And_Child_Information(scsi.get(), nvme.get());
        // Each heading is followed by the complete report of its record, parent first. Reusing the
        // golden texts means that a change to either report needs no second edit here.
        EXPECT_EQ(std::string("SCSI Translator Reported Information:\n") + SAS_HDD_REPORT +
                      "NVMe Reported Information:\n" + NVME_REPORT,
                  output.all());
    }
    {
        capturedOutput output;
        // An NVMe record in the parent place is no SCSI translator data, so it is treated as not
        // available and its report is not printed. The child's unknown type gets a line of its
        // own.
        print_Parent_And_Child_Information(nvme.get(), unknown.get());
        EXPECT_EQ("SCSI Translator Information Not Available.\nUnknown device Information type:\n", output.all());
    }
    {
        capturedOutput output;
        // Three calls share one capture and just two lines are expected from them. An unknown type
        // passed straight to print_Device_Information therefore prints no "Unknown device" line;
        // that line belongs to the parent and child function.
        print_Parent_And_Child_Information(nullptr, nullptr);
        print_Device_Information(unknown.get());
        print_Device_Information(nullptr);
        EXPECT_EQ("SCSI Translator Information Not Available.\nDrive Information not available.\n", output.all());
    }
    {
        // A SAS/SATA child is announced as ATA, although the record type is the same as the
        // parent's. Only the position in the call separates the two headings.
        std::unique_ptr<deviceInformationRecord> ata = holder(DEVICE_INFO_TYPE_SAS_SATA);
        fill_Sata_Ssd(ata->sasSata);
        capturedOutput output;
        print_Parent_And_Child_Information(scsi.get(), ata.get());
        // Looks for the child part alone, since the parent's half with the same record is already
        // compared in full in the first block.
        EXPECT_NE(std::string::npos, output.all().find(std::string("ATA Reported Information:\n") + SATA_SSD_REPORT));
    }
}

TEST(DriveInfoReport, DriveTypeNames)
{
    // A null device yields a text rather than a null pointer, so callers can print the result
    // directly.
    EXPECT_STREQ("Invalid device structure pointer", print_drive_type(nullptr));
    // The last entry casts 8, a value outside the named kinds, and expects the same "UNKNOWN" as
    // the real unknown kind.
    const struct
    {
        eDeviceKind kind;
        const char* name;
    } cases[] = {{UNKNOWN_DRIVE, "UNKNOWN"}, {ATA_DRIVE, "ATA"},   {SCSI_DRIVE, "SCSI"},
                 {RAID_DRIVE, "RAID"},       {NVME_DRIVE, "NVMe"}, {ATAPI_DRIVE, "ATAPI"},
                 {FLASH_DRIVE, "FLASH"},     {TAPE_DRIVE, "TAPE"}, {static_cast<eDeviceKind>(8), "UNKNOWN"}};
    for (const auto& c : cases)
    {
        // Value-initialised so that the drive type is the only field that is set; the name has to
        // depend on nothing else.
        tDevice device = tDevice();
        device.driveInfo.driveType = c.kind;
        EXPECT_STREQ(c.name, print_drive_type(&device));
    }
}
} // namespace
