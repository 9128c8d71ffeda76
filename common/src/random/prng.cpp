// xorshift+ generators with two state words each, shared by the whole process.
#include "prng.h"

#include <mutex>

namespace
{
// Produces pseudo-random integers from two independent generators, 32-bit and 64-bit, whose
// process-wide state sits behind one mutex. Each draw takes the lock and advances the state by one
// step; the range functions scale such a draw without locking themselves. Seeding replaces the
// state and stirs it with two steps, and until then the fixed initial words make the sequence
// repeat from run to run.
constexpr uint32_t INITIAL_SEED32[2] = {UINT32_C(0x0A2BF00D), UINT32_C(0x0A2B51DE)};
constexpr uint64_t INITIAL_SEED64[2] = {UINT64_C(0x0A2BF00D0A2B51DE), UINT64_C(0x0A2B51DE0A2BF00D)};

uint32_t seed32Array[2] = {INITIAL_SEED32[0], INITIAL_SEED32[1]};
uint64_t seed64Array[2] = {INITIAL_SEED64[0], INITIAL_SEED64[1]};

// A function-local static is constructed once, on first use, even when threads race to it.
std::mutex& prng_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

// One step; the caller holds the lock.
uint32_t step32()
{
    uint32_t x = seed32Array[0];
    uint32_t const y = seed32Array[1];
    // The old second word moves down and the new word takes its place. The sum returned below
    // wraps modulo 2^32.
    seed32Array[0] = y;
    x ^= x << 13;
    seed32Array[1] = x ^ y ^ (x >> 17) ^ (y >> 7);
    return seed32Array[1] + y;
}

uint64_t step64()
{
    uint64_t x = seed64Array[0];
    uint64_t const y = seed64Array[1];
    seed64Array[0] = y;
    x ^= x << 27;
    seed64Array[1] = x ^ y ^ (x >> 13) ^ (y >> 32);
    return seed64Array[1] + y;
}

// Arithmetic shift right of the seed taken as signed; written out so it does not depend on
// how the compiler shifts negative values.
uint32_t arithmetic_Shift_Right32(uint32_t value, unsigned shift)
{
    uint32_t shifted = value >> shift;
    if ((value & UINT32_C(0x80000000)) != 0)
    {
        // Fills the vacated top bits with ones: 0x80000000 shifted by 1 gives 0x40000000, and the
        // mask 0x80000000 makes it 0xC0000000. The shift must stay below 32.
        shifted |= ~(UINT32_MAX >> shift);
    }
    return shifted;
}

uint64_t arithmetic_Shift_Right64(uint64_t value, unsigned shift)
{
    uint64_t shifted = value >> shift;
    if ((value & UINT64_C(0x8000000000000000)) != 0)
    {
        shifted |= ~(UINT64_MAX >> shift);
    }
    return shifted;
}
} // namespace

uint32_t xorshiftplus32(void)
{
    std::lock_guard<std::mutex> lock(prng_Mutex());
    return step32();
}

uint64_t xorshiftplus64(void)
{
    std::lock_guard<std::mutex> lock(prng_Mutex());
    return step64();
}

void seed_32(uint32_t seed)
{
    std::lock_guard<std::mutex> lock(prng_Mutex());
    seed32Array[0] = seed;
    seed32Array[1] = arithmetic_Shift_Right32(seed, 1);
    // Calls step32 directly because the lock is already held and std::mutex is not recursive. The
    // output is stored after step32 returns, so it overwrites the first word that step32 just set.
    seed32Array[0] = step32();
    seed32Array[0] = step32();
}

void seed_64(uint64_t seed)
{
    std::lock_guard<std::mutex> lock(prng_Mutex());
    seed64Array[0] = seed;
    seed64Array[1] = arithmetic_Shift_Right64(seed, 2);
    seed64Array[0] = step64();
    seed64Array[0] = step64();
}

uint32_t random_Range_32(uint32_t min, uint32_t max)
{
    if (min > max)
    {
        uint32_t const temp = min;
        min = max;
        max = temp;
    }
    // Lowering max keeps the full span from wrapping range to 0, which would then be a divisor.
    // UINT32_MAX itself is therefore never returned.
    if (max == UINT32_MAX)
    {
        --max;
        if (min > max)
        {
            min = max;
        }
    }
    uint32_t const range = max - min + 1;
    // A range of 1 would wrap the divisor to 0. Returning here also leaves the generator state
    // unchanged.
    if (range == 1)
    {
        return min;
    }
    // Rounding the divisor up keeps the quotient below range. For range 10 it is 429496730, and
    // the largest draw, 4294967295, gives 9.
    uint32_t const divisor = (UINT32_MAX / range) + 1;
    return min + (xorshiftplus32() / divisor);
}

// Same scheme on the 64-bit generator: bounds may come in either order, and UINT64_MAX is never
// returned.
uint64_t random_Range_64(uint64_t min, uint64_t max)
{
    if (min > max)
    {
        uint64_t const temp = min;
        min = max;
        max = temp;
    }
    if (max == UINT64_MAX)
    {
        --max;
        if (min > max)
        {
            min = max;
        }
    }
    uint64_t const range = max - min + 1;
    if (range == 1)
    {
        return min;
    }
    uint64_t const divisor = (UINT64_MAX / range) + 1;
    return min + (xorshiftplus64() / divisor);
}

void reset_PRNG_For_Tests(void)
{
    std::lock_guard<std::mutex> lock(prng_Mutex());
    seed32Array[0] = INITIAL_SEED32[0];
    seed32Array[1] = INITIAL_SEED32[1];
    seed64Array[0] = INITIAL_SEED64[0];
    seed64Array[1] = INITIAL_SEED64[1];
}
