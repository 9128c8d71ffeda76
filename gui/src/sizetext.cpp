// Size texts on the drive library's metric scaling.
#include "sizetext.h"

#include "unit_conversion.h"

// The unit buffer holds three characters and the terminating NUL.
QString size_Text(double bytes)
{
    char unitBuffer[4] = {};
    char* unit = unitBuffer;
    double value = bytes;
    metric_Unit_Convert(&value, &unit);
    return QStringLiteral("%1 ").arg(value, 0, 'f', 2) + QString::fromLatin1(unitBuffer);
}

double free_Space_Bytes(uint64_t capacityBytes, uint64_t usedBytes)
{
    // Subtracting as doubles lets the result go negative instead of wrapping: 100 minus 120 gives
    // -20, returned as 0.
    const double freeBytes = static_cast<double>(capacityBytes) - static_cast<double>(usedBytes);
    return freeBytes > 0.0 ? freeBytes : 0.0;
}
