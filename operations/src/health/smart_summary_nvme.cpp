// The NVMe SMART / Health Information log on the console.
#include <memory>

#include "output_sink.h"
#include "smart.h"
#include "type_conversion.h"

namespace
{
// Prints the NVMe health log as labelled lines. show_NVMe_Health fetches the log through
// get_SMART_Attributes and then decodes fields at the fixed byte offsets below, using small
// helpers for little-endian numbers, temperatures and warning bits. The counters form one run of
// ten 16-byte values from offset 32 to 191, directly before the warning time at 192. Labels and
// warning texts are matched to the log by position, so their order is part of the decoding.
constexpr size_t HEALTH_CRITICAL_WARNING = 0;
constexpr size_t HEALTH_COMPOSITE_TEMPERATURE = 1;
constexpr size_t HEALTH_AVAILABLE_SPARE = 3;
constexpr size_t HEALTH_SPARE_THRESHOLD = 4;
constexpr size_t HEALTH_PERCENTAGE_USED = 5;
constexpr size_t HEALTH_ENDURANCE_WARNING = 6;
constexpr size_t HEALTH_FIRST_COUNTER = 32;
constexpr size_t HEALTH_COUNTER_BYTES = 16;
constexpr size_t HEALTH_WARNING_TIME = 192;
constexpr size_t HEALTH_CRITICAL_TIME = 196;
constexpr size_t HEALTH_FIRST_SENSOR = 200;
constexpr size_t HEALTH_SENSORS = 8;
constexpr size_t HEALTH_THERMAL_COUNTS = 216;
constexpr int KELVIN_AT_ZERO_CELSIUS = 273;

// Indexed by bit number of a warning byte; print_Warning_Bits relies on exactly six entries.
const char* const WARNING_LINES[] = {
    "\tSpare Capacity has fallen below the threshold.",
    "\tTemperature >= over temperature threshold or <= under temperature threshold.",
    "\tNVM Subsystem reliability has been degraded due to media errors or internal errors.",
    "\tMedia in Read Only mode",
    "\tVolatile memory backup device has failed.",
    "\tPersistent Memory Region has become read-only or unreliable.",
};

// In the order of the counters in the log: entry n belongs to offset 32 + 16n, so Power Cycles,
// entry 5, is read at 112. The strings are printed through %s and are not used as formats.
const char* const COUNTER_FORMATS[] = {
    "Data Units Read                     : ", "Data Units Written                  : ",
    "Host Read Commands                  : ", "Host Write Commands                 : ",
    "Controller Busy Time                : ", "Power Cycles                        : ",
    "Power On Hours (POH)                : ", "Unsafe Shutdowns                    : ",
    "Media Errors                        : ", "Num. Of Error Info. Log             : ",
};

uint16_t le16_At(const uint8_t* log, size_t at)
{
    // Built byte by byte, so the result does not depend on the host's byte order or on the field's
    // alignment; the temperature at offset 1 is not aligned.
    return static_cast<uint16_t>(log[at] | (log[at + 1] << 8));
}

uint32_t le32_At(const uint8_t* log, size_t at)
{
    // The low word comes first. The high word is widened before the shift, so its top bit does not
    // land in a signed int.
    return static_cast<uint32_t>(le16_At(log, at)) | static_cast<uint32_t>(le16_At(log, at + 2)) << 16;
}

// Signed, so a reading below 273 K does not wrap to a huge value.
int celsius_Of(uint16_t kelvin)
{
    return static_cast<int>(kelvin) - KELVIN_AT_ZERO_CELSIUS;
}

// bitsShown limits the output to bits that have a meaning in the given byte, as the two warning
// bytes share one set of texts.
void print_Warning_Bits(uint8_t warning, uint8_t bitsShown)
{
    for (size_t bit = 0; bit < 6; ++bit)
    {
        if ((warning & bitsShown & (1u << bit)) != 0)
        {
            drev_printf("%s\n", WARNING_LINES[bit]);
        }
    }
}
} // namespace

eReturnValues show_NVMe_Health(tDevice* device)
{
    if (device->driveInfo.driveType != NVME_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    // Held on the heap and released on every return path. The log pointer taken below points into
    // this table, so the table must outlive the printing.
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    const eReturnValues read = get_SMART_Attributes(device, table.get());
    if (read != SUCCESS)
    {
        if (read == NOT_SUPPORTED)
        {
            drev_printf("Printing SMART/Health data is not supported on this drive type at this time\n");
        }
        else
        {
            drev_printf("Error retreiving the NVMe health log. \n");
        }
        return read;
    }
    const uint8_t* log = table->nvmeHealthLog;
    drev_printf("Critical Warnings                   : %#x\n", log[HEALTH_CRITICAL_WARNING]);
    print_Warning_Bits(log[HEALTH_CRITICAL_WARNING], 0x3F);
    drev_printf("Temperature                         : %d C\n", celsius_Of(le16_At(log, HEALTH_COMPOSITE_TEMPERATURE)));
    drev_printf("Available Spare                     : %u%%\n", log[HEALTH_AVAILABLE_SPARE]);
    drev_printf("Available Spare Threshold           : %u%%\n", log[HEALTH_SPARE_THRESHOLD]);
    drev_printf("Percentage Used                     : %u%%\n", log[HEALTH_PERCENTAGE_USED]);
    drev_printf("Endurance Group Critical Warnings   : %#x\n", log[HEALTH_ENDURANCE_WARNING]);
    // 0Dh keeps bits 0, 2 and 3: spare, reliability and read-only. The other three texts are not
    // shown for endurance groups.
    print_Warning_Bits(log[HEALTH_ENDURANCE_WARNING], 0x0D);
    for (size_t counter = 0; counter < sizeof(COUNTER_FORMATS) / sizeof(COUNTER_FORMATS[0]); ++counter)
    {
        // The 128-bit counters are printed as doubles without decimals, so values above 2^53 may
        // be rounded.
        drev_printf("%s%.0f\n", COUNTER_FORMATS[counter],
                    convert_128bit_to_double(log + HEALTH_FIRST_COUNTER + counter * HEALTH_COUNTER_BYTES));
    }
    drev_printf("Warning Composite Temperature Time  : %u\n", le32_At(log, HEALTH_WARNING_TIME));
    drev_printf("Critical Composite Temperature Time : %u\n", le32_At(log, HEALTH_CRITICAL_TIME));
    for (size_t sensor = 0; sensor < HEALTH_SENSORS; ++sensor)
    {
        const uint16_t kelvin = le16_At(log, HEALTH_FIRST_SENSOR + sensor * 2);
        // A sensor value of 0 is treated as no reading and skipped; otherwise it would print as
        // -273 C. Numbering follows the slot, so gaps can appear.
        if (kelvin != 0)
        {
            drev_printf("Temperature Sensor %zu                : %d C\n", sensor + 1, celsius_Of(kelvin));
        }
    }
    // Four 32-bit values in a row from offset 216: both transition counts first, then both total
    // times.
    drev_printf("Thermal Management T1 Trans Count   : %u\n", le32_At(log, HEALTH_THERMAL_COUNTS));
    drev_printf("Thermal Management T2 Trans Count   : %u\n", le32_At(log, HEALTH_THERMAL_COUNTS + 4));
    drev_printf("Thermal Management T1 Total Time    : %u\n", le32_At(log, HEALTH_THERMAL_COUNTS + 8));
    drev_printf("Thermal Management T2 Total Time    : %u\n", le32_At(log, HEALTH_THERMAL_COUNTS + 12));
    return SUCCESS;
}
