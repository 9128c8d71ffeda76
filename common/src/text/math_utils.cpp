// Integer powers.
#include "math_utils.h"

#include <cmath>

uint64_t power_Of_Two(uint16_t exponent)
{
    if (exponent > 63)
    {
        return 0;
    }
    return UINT64_C(1) << exponent;
}

namespace
{
// Exponents up to this count are multiplied out one by one; larger ones (where that loop
// would run for ages) go by squaring, which needs at most 128 multiplications.
constexpr uint64_t LINEAR_LIMIT = 4096;

double repeated_Product(double factor, uint64_t times)
{
    double result = 1.0;
    if (times <= LINEAR_LIMIT)
    {
        for (uint64_t i = 0; i < times; ++i)
        {
            result *= factor;
        }
        return result;
    }
    while (times > 0)
    {
        if ((times & 1) != 0)
        {
            result *= factor;
        }
        times >>= 1;
        if (times > 0)
        {
            factor *= factor;
        }
    }
    return result;
}
} // namespace

double raise_to_power(double base, double exponent)
{
    if (std::isnan(exponent))
    {
        return NAN;
    }
    const double truncated = std::trunc(exponent);
    // Magnitudes of 2^64 and more do not fit the counter; every such double is even, and so is
    // the clamped count, so the sign of a negative base comes out the same.
    const double counterLimit = 18446744073709551616.0;
    const double absolute = std::fabs(truncated);
    const uint64_t magnitude = absolute >= counterLimit ? (UINT64_C(1) << 63) : static_cast<uint64_t>(absolute);
    if (magnitude == 0)
    {
        return 1.0;
    }
    if (truncated > 0)
    {
        return magnitude == 1 ? base : repeated_Product(base, magnitude);
    }
    return repeated_Product(1.0 / base, magnitude);
}
