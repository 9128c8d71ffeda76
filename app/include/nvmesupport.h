/*
 * Reads an NVMe drive's health log once into the application's SMART record and later turns that
 * record into parallel lists of names and values. The two steps meet only in the NVMe record: the
 * first needs the device, the second works on a copy of the record and never touches the drive.
 * Decoding goes through private offsets and little-endian helpers, so the raw log layout stays
 * inside this class. No state is kept between calls.
 */
#pragma once
// The NVMe part of the SMART summary: built from the drive's SMART / Health Information log, and
// its display rows (the drive-details page and the SMART CSV export). Header-only.
#include "utils/smartdata.h"

#include "common_public.h"
#include "smart.h"
#include "type_conversion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <new>

class NVMESupport
{
  public:
    // Fills the caller's zeroed record from the health log; a log that cannot be read leaves it
    // untouched (status unknown).
    static void generateNVMESMARTInfo(tDevice* device, _tSMARTData* smart)
    {
        if (device == nullptr || smart == nullptr)
            return;
        // The nothrow form yields null when memory runs out, which the next test turns into an
        // early return. Nothing is written to the caller's record before both checks pass.
        std::unique_ptr<smartAttributeTable> table(new (std::nothrow) smartAttributeTable());
        if (!table || get_SMART_Attributes(device, table.get()) != SUCCESS)
            return;
        const uint8_t* log = table->nvmeHealthLog;
        _tSMARTNVMe& nvme = smart->nvme;
        const uint8_t warning = log[LOG_CRITICAL_WARNING];
        nvme.spareBelowThreshold = warning & 0x01;
        nvme.temperatureWarning = warning & 0x02;
        nvme.reliabilityDegraded = warning & 0x04;
        nvme.readOnly = warning & 0x08;
        nvme.volatileBackupFailed = warning & 0x10;
        nvme.compositeTemperature = celsius(le16(log + LOG_COMPOSITE_TEMPERATURE));
        nvme.availableSpare = log[LOG_AVAILABLE_SPARE];
        nvme.availableSpareThreshold = log[LOG_SPARE_THRESHOLD];
        nvme.percentageUsed = log[LOG_PERCENTAGE_USED];
        // Counter i starts at byte 32 + 16 * i, so the tenth (i = 9) starts at 176 and ends at
        // 191, just before the warning time at 192. The order of the record's counters is
        // therefore the order of the log.
        for (size_t i = 0; i < SMART_NVME_COUNTERS; ++i)
            nvme.counters[i] = convert_128bit_to_double(log + LOG_DATA_UNITS_READ + 16 * i);
        nvme.warningTemperatureTime = le32(log + LOG_WARNING_TEMPERATURE_TIME);
        nvme.criticalTemperatureTime = le32(log + LOG_CRITICAL_TEMPERATURE_TIME);
        for (size_t i = 0; i < SMART_NVME_TEMPERATURE_SENSORS; ++i)
        {
            // A raw zero means the sensor reports nothing; it is stored as 0, because converting
            // it would show -273.
            const uint16_t kelvin = le16(log + LOG_TEMPERATURE_SENSOR_1 + 2 * i);
            nvme.temperatureSensors[i] = kelvin != 0 ? celsius(kelvin) : 0;
        }
        // The whole byte is tested, so a bit without a field of its own also trips the status. A
        // warning byte of 0x09 sets spareBelowThreshold and readOnly and gives SMART_STATUS_TRIP.
        smart->overallStatus = warning != 0 ? SMART_STATUS_TRIP : SMART_STATUS_GOOD;
    }

    // Appends 29 names and 29 values, in the same order, without clearing the lists first.
    // Temperatures are degrees Celsius and print signed.
    static void getNVMESMARTAttributeNameAndValue(_tSMARTNVMe nvme, QStringList& names, QStringList& values)
    {
        // Must follow the order of the counters in the log, since the name and the value are both
        // picked by the same index.
        static const char* const counterNames[SMART_NVME_COUNTERS] = {
            "Data Units Read",
            "Data Units Written",
            "Host Read Commands",
            "Host Write Commands",
            "Controller Busy Time",
            "Power Cycles",
            "Power On Hours",
            "Unsafe Shutdowns",
            "Media and Data Integrity Errors",
            "Number of Error Information Log Entries",
        };
        // Adding the name and the value together keeps both lists in step.
        const auto add = [&names, &values](const char* name, const QString& value) {
            names << QString::fromLatin1(name);
            values << value;
        };
        add("Spare Space Warning", QString::number(nvme.spareBelowThreshold));
        add("Temperature Warning", QString::number(nvme.temperatureWarning));
        add("Device Reliability Warning", QString::number(nvme.reliabilityDegraded));
        add("Read Only Warning", QString::number(nvme.readOnly));
        add("Volatile Memory Backup Warning", QString::number(nvme.volatileBackupFailed));
        add("Temperature", QString::number(nvme.compositeTemperature));
        add("Available Spare", QString::number(nvme.availableSpare));
        add("Available Spare Threshold", QString::number(nvme.availableSpareThreshold));
        add("Percentage Used", QString::number(nvme.percentageUsed));
        for (size_t i = 0; i < SMART_NVME_COUNTERS; ++i)
            add(counterNames[i], QString::number(counter_Value(nvme.counters[i])));
        add("Warning Composite Temperature Time", QString::number(nvme.warningTemperatureTime));
        add("Critical Composite Temperature Time", QString::number(nvme.criticalTemperatureTime));
        // Sensors are numbered from 1 on display. The temporary Latin-1 bytes live until the whole
        // call ends, and add copies them into a QString before that.
        for (size_t i = 0; i < SMART_NVME_TEMPERATURE_SENSORS; ++i)
            add(QStringLiteral("Temperature Sensor %1").arg(i + 1).toLatin1().constData(),
                QString::number(nvme.temperatureSensors[i]));
    }

  private:
    // Byte offsets in the SMART / Health Information log (log identifier 02h).
    static constexpr size_t LOG_CRITICAL_WARNING = 0;
    static constexpr size_t LOG_COMPOSITE_TEMPERATURE = 1;
    static constexpr size_t LOG_AVAILABLE_SPARE = 3;
    static constexpr size_t LOG_SPARE_THRESHOLD = 4;
    static constexpr size_t LOG_PERCENTAGE_USED = 5;
    static constexpr size_t LOG_DATA_UNITS_READ = 32; // the first of ten 16-byte counters
    static constexpr size_t LOG_WARNING_TEMPERATURE_TIME = 192;
    static constexpr size_t LOG_CRITICAL_TEMPERATURE_TIME = 196;
    static constexpr size_t LOG_TEMPERATURE_SENSOR_1 = 200;
    static constexpr int KELVIN_AT_ZERO_CELSIUS = 273;

    // Assembling single bytes works at odd offsets such as 1 and on any host byte order. Bytes
    // 0x34, 0x01 give 0x0134 = 308, which celsius turns into 35.
    static uint16_t le16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }
    static uint32_t le32(const uint8_t* bytes)
    {
        // Each byte is widened to unsigned before shifting; otherwise a top byte of 0x80 or more
        // would shift into the sign bit of an int.
        return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
               (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    }
    static int16_t celsius(uint16_t kelvin) { return static_cast<int16_t>(kelvin - KELVIN_AT_ZERO_CELSIUS); }

    // The 128-bit counters are kept as doubles; beyond 64 bits they show the largest value.
    static quint64 counter_Value(double value)
    {
        // Written as a negated comparison so that NaN also ends up as 0.
        if (!(value > 0))
            return 0;
        // The limit is 2^64, the first double too large for the cast, whose result would be
        // undefined from there on.
        if (value >= 18446744073709551616.0)
            return UINT64_MAX;
        return static_cast<quint64>(value);
    }
};
