// Line pieces both drive-information reports print.
#include "drive_info_report_internal.h"
#include "output_sink.h"
#include "time_utils.h"
#include "unit_conversion.h"

namespace report
{
namespace
{
// With either status, print_Last_Self_Test leaves out the error LBA: 0x0 is a test that ended
// without error, 0xF one still running.
constexpr uint8_t SELF_TEST_NO_ERROR = 0x0;
constexpr uint8_t SELF_TEST_IN_PROGRESS = 0xF;
// 365 days * 24 hours * 60 minutes, with no leap days.
constexpr double MINUTES_PER_YEAR = 525600.0;
} // namespace

// Both converters change the number they are given and pass the unit back through a pointer, so
// each works on its own copy of bytes; a shared copy would be scaled twice.
void print_Both_Units(const char* label, double bytes)
{
    char metricText[4] = {0};
    char binaryText[4] = {0};
    char* metricUnit = metricText;
    char* binaryUnit = binaryText;
    double metric = bytes;
    double binary = bytes;
    metric_Unit_Convert(&metric, &metricUnit);
    capacity_Unit_Convert(&binary, &binaryUnit);
    drev_printf("%s (%s/%s): %0.02f/%0.02f\n", label, metricUnit, binaryUnit, metric, binary);
}

void print_Decimal_Bytes(double bytes)
{
    char text[4] = {0};
    char* unit = text;
    metric_Unit_Convert(&bytes, &unit);
    drev_printf("(%s): %0.02f\n", unit, bytes);
}

void print_Duration(double seconds)
{
    uint8_t years = 0, hours = 0, minutes = 0, secs = 0;
    uint16_t days = 0;
    convert_Seconds_To_Displayable_Time_Double(seconds, &years, &days, &hours, &minutes, &secs);
    print_Time_To_Screen(&years, &days, &hours, &minutes, &secs);
}

// print_Duration wants seconds and ends no line, so the minutes are multiplied by 60 and the line
// end is added here: 90 minutes go in as 5400.0.
void print_Long_Self_Test_Time(uint64_t minutes)
{
    drev_printf("\tLong Drive Self Test Time: ");
    if (minutes == 0)
    {
        drev_printf("Not Supported\n");
        return;
    }
    print_Duration(static_cast<double>(minutes) * 60.0);
    drev_printf("\n");
}

void print_Encryption(uint32_t encryptionSupport)
{
    drev_printf("\tEncryption Support: ");
    switch (encryptionSupport)
    {
    case ENCRYPTION_FULL_DISK:
        drev_printf("Full Disk Encryption\n");
        break;
    case ENCRYPTION_SELF_ENCRYPTING:
        drev_printf("Self Encrypting\n");
        break;
    // Any value without its own case ends up here.
    default:
        drev_printf("Not Supported\n");
        break;
    }
}

void print_Last_Self_Test(const lastSelfTestInfo& test, double hoursSince)
{
    drev_printf("\t\tTime since last DST (hours): ");
    if (hoursSince < 0)
        drev_printf("Indeterminate\n");
    else
        drev_printf("%0.02f\n", hoursSince);
    drev_printf("\t\tDST Status/Result: 0x%X\n", test.statusOrResult);
    drev_printf("\t\tDST Test run: 0x%X\n", test.testCode);
    // The LBA is printed only for a test that ended with an error and stored one: status 0x7 with
    // a real LBA prints it, 0xF does not.
    if (test.statusOrResult != SELF_TEST_NO_ERROR && test.statusOrResult != SELF_TEST_IN_PROGRESS &&
        test.errorLBA != SELF_TEST_NO_ERROR_LBA)
        drev_printf("\t\tError occurred at LBA: %lu\n", test.errorLBA);
}

void print_Write_Cache(bool supported, bool enabled)
{
    if (!supported)
        drev_printf("\tWrite Cache: Not Supported\n");
    else
        drev_printf(enabled ? "\tWrite Cache: Enabled\n" : "\tWrite Cache: Disabled\n");
}

// Scales the amount moved so far to a full year: 10 TB in 262800 minutes gives 2.0 * 10, printed
// as 20.00.
void print_Workload_Rate(double terabytes, double minutesPoweredOn)
{
    // A drive that reports no time powered on has no rate to divide out.
    drev_printf("%0.02f\n", minutesPoweredOn > 0 ? MINUTES_PER_YEAR / minutesPoweredOn * terabytes : 0.0);
}
} // namespace report
