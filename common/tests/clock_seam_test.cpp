/*
 * Checks that a scoped virtual clock replaces the library clock, advances by the wait, records it
 * and gives the earlier clock back at scope end.
 */
#include "virtual_clock.h"

#include <gtest/gtest.h>

TEST(ClockSeam, VirtualClockRecordsWaitsAndRestoresSystemClock)
{
    drevClock* system = get_Drev_Clock();
    {
        ScopedVirtualClock clock;
        ASSERT_EQ(get_Drev_Clock(), &clock.clock());
        struct timespec before
        {
        }, after{}, wait{2, 500};
        ASSERT_TRUE(get_Drev_Clock()->monotonic(&before));
        get_Drev_Clock()->sleep_For(&wait);
        ASSERT_TRUE(get_Drev_Clock()->monotonic(&after));
        EXPECT_EQ(after.tv_sec - before.tv_sec, 2);
        EXPECT_EQ(after.tv_nsec - before.tv_nsec, 500);
        // 2 s and 500 ns are recorded as 2 * 1000000000 + 500 ns.
        EXPECT_EQ(clock->waits(), std::vector<uint64_t>{2000000500ULL});
    }
    EXPECT_EQ(get_Drev_Clock(), system);
}
