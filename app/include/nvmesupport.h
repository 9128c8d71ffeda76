#pragma once
// The NVMe part of the SMART summary: its display rows (the drive-details page and the SMART CSV
// export). Header-only.
#include "utils/smartdata.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class NVMESupport
{
  public:
    // Appends 29 names and 29 values, in the same order, without clearing the lists first.
    // Temperatures are degrees Celsius and print signed.
    static void getNVMESMARTAttributeNameAndValue(_tSMARTNVMe nvme, QStringList& names, QStringList& values)
    {
        static const char* const counterNames[SMART_NVME_COUNTERS] = {
            "Data Units Read",    "Data Units Written", "Host Read Commands", "Host Write Commands",
            "Controller Busy Time", "Power Cycles",     "Power On Hours",     "Unsafe Shutdowns",
            "Media and Data Integrity Errors", "Number of Error Information Log Entries",
        };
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
        for (size_t i = 0; i < SMART_NVME_TEMPERATURE_SENSORS; ++i)
            add(QStringLiteral("Temperature Sensor %1").arg(i + 1).toLatin1().constData(),
                QString::number(nvme.temperatureSensors[i]));
    }

  private:
    // The 128-bit counters are kept as doubles; beyond 64 bits they show the largest value.
    static quint64 counter_Value(double value)
    {
        if (!(value > 0))
            return 0;
        if (value >= 18446744073709551616.0)
            return UINT64_MAX;
        return static_cast<quint64>(value);
    }
};
