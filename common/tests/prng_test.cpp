/*
 * Pins the output of the 64-bit and 32-bit generators and the limits of the range functions built
 * on them. Generator state is shared by the whole process, so the fixture resets it before and
 * after each test, and a test that needs a known sequence seeds first. The known values are exact,
 * so a change to the seeding or to the generator step shows up here.
 */
#include "prng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
class Prng : public testing::Test
{
  protected:
    void SetUp() override { reset_PRNG_For_Tests(); }
    void TearDown() override { reset_PRNG_For_Tests(); }
};

TEST_F(Prng, KnownSequencesAfterSeedingWithOne)
{
    seed_64(1);
    EXPECT_EQ(UINT64_C(0x0140080048418005), xorshiftplus64());
    EXPECT_EQ(UINT64_C(0x0280140069834804), xorshiftplus64());
    EXPECT_EQ(UINT64_C(0x0282181069C2CE0F), xorshiftplus64());

    seed_32(1);
    EXPECT_EQ(UINT32_C(0x0C4068A1), xorshiftplus32());
    EXPECT_EQ(UINT32_C(0x10592AEA), xorshiftplus32());
    EXPECT_EQ(UINT32_C(0x109D97F0), xorshiftplus32());
}

TEST_F(Prng, ReseedingRepeatsTheSequenceAndResetRestoresTheStart)
{
    std::vector<uint64_t> first;
    std::vector<uint64_t> firstUnseeded;
    for (int i = 0; i < 16; ++i)
    {
        firstUnseeded.push_back(xorshiftplus64());
    }
    // Negative seeds (top bit set) go through the arithmetic shift.
    for (uint64_t seed : {UINT64_C(12432545), UINT64_C(0xFEDCBA9876543210)})
    {
        // The seed is set twice, once to record 16 values and once to replay them, so equality
        // shows that seeding replaces the whole state.
        seed_64(seed);
        first.clear();
        for (int i = 0; i < 16; ++i)
        {
            first.push_back(xorshiftplus64());
        }
        seed_64(seed);
        for (int i = 0; i < 16; ++i)
        {
            EXPECT_EQ(first[static_cast<size_t>(i)], xorshiftplus64()) << "seed " << seed << " step " << i;
        }
    }
    // The 16 values recorded before any seeding must come back, which shows that the reset undoes
    // both seeds used above.
    reset_PRNG_For_Tests();
    for (uint64_t expected : firstUnseeded)
    {
        EXPECT_EQ(expected, xorshiftplus64());
    }

    seed_32(0x80000001U);
    uint32_t a = xorshiftplus32();
    seed_32(0x80000001U);
    EXPECT_EQ(a, xorshiftplus32());
}

TEST_F(Prng, SeedsOfTheTwoGeneratorsAreIndependent)
{
    seed_64(1);
    seed_32(7);
    (void)xorshiftplus32();
    // This is the first value for seed 1 in the known sequences, unchanged by seeding and drawing
    // from the 32-bit generator in between.
    EXPECT_EQ(UINT64_C(0x0140080048418005), xorshiftplus64());
}

TEST_F(Prng, RangesStayWithinTheirLimits)
{
    EXPECT_EQ(0U, random_Range_64(0, 0));
    EXPECT_EQ(5U, random_Range_64(5, 5));
    EXPECT_EQ(5U, random_Range_32(5, 5));
    // The type's largest value is not returned even when both limits name it; the result is one
    // less.
    EXPECT_EQ(UINT64_MAX - 1, random_Range_64(UINT64_MAX, UINT64_MAX));
    EXPECT_EQ(UINT32_MAX - 1, random_Range_32(UINT32_MAX, UINT32_MAX));
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i)
    {
        EXPECT_NE(UINT64_MAX, random_Range_64(0, UINT64_MAX));
        EXPECT_NE(UINT32_MAX, random_Range_32(0, UINT32_MAX));
        uint32_t small = random_Range_32(10, 20);
        EXPECT_GE(small, 10U);
        EXPECT_LE(small, 20U);
        sawLow = sawLow || small == 10;
        sawHigh = sawHigh || small == 20;
        // Only three results are possible here: UINT64_MAX - 3, - 2 and - 1.
        uint64_t big = random_Range_64(UINT64_MAX - 3, UINT64_MAX);
        EXPECT_GE(big, UINT64_MAX - 3);
        EXPECT_LT(big, UINT64_MAX);
        // Limits given in the wrong order are taken the right way round.
        uint64_t swapped = random_Range_64(20, 10);
        EXPECT_GE(swapped, 10U);
        EXPECT_LE(swapped, 20U);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST_F(Prng, RangeDrawsFromTheSeededSequence)
{
    seed_64(1);
    uint64_t next = xorshiftplus64();
    seed_64(1);
    // One range of 100 values: divisor = UINT64_MAX / 100 + 1.
    EXPECT_EQ(next / (UINT64_MAX / 100 + 1), random_Range_64(0, 99));
}
} // namespace
