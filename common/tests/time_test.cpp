/*
 * Checks timers, delays, time stamps, time text and duration splitting against fixed expected
 * values. Tests that depend on the clock install a ScopedVirtualClock, so time moves only when a
 * test or a delay moves it, and tests of local time pin TZ to UTC. The two split tests run over
 * one shared table, once with whole seconds and once with a fraction added. The log time stamp is
 * state of the whole process, so its fixture resets it before and after each test.
 */
#include "precision_timer.h"
#include "sleep.h"
#include "time_utils.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr uint64_t NS_PER_S = 1000000000ULL;

// Sets TZ for the test and puts the previous value back afterwards.
class ScopedTimeZone
{
  public:
    explicit ScopedTimeZone(const char* zone)
    {
        const char* old = getenv("TZ");
        // An unset TZ is remembered apart from an empty one, so that the destructor can remove the
        // variable again.
        hadOld_ = old != nullptr;
        if (hadOld_)
        {
            // The text is copied because the setenv below may invalidate the pointer getenv
            // returned.
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // The C library takes over a changed TZ for certain only at tzset, so the destructor calls
        // it too.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (hadOld_)
        {
            setenv("TZ", old_.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    bool hadOld_ = false;
    std::string old_;
};

std::string capture_Print(const uint8_t* years, const uint16_t* days, const uint8_t* hours, const uint8_t* minutes,
                          const uint8_t* seconds)
{
    // Text buffered earlier must leave before the capture starts, or it would show up in the
    // result; the second flush pushes the printed text out before it is read.
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Time_To_Screen(years, days, hours, minutes, seconds);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// ---- Timer -----------------------------------------------------------------------------

TEST(PrecisionTimer, MeasuresTheMonotonicInterval)
{
    ScopedVirtualClock clock;
    drevtimer timer = {};
    start_Timer(&timer);
    clock->advance_Nanoseconds(1500000000ULL);
    stop_Timer(&timer);
    // The virtual monotonic clock starts at 1000 s, so the start value is known exactly.
    EXPECT_EQ(1000 * NS_PER_S, timer.timerStart);
    EXPECT_EQ(1500000000ULL, get_Nano_Seconds(timer));
    EXPECT_DOUBLE_EQ(1500000.0, get_Micro_Seconds(timer));
    EXPECT_DOUBLE_EQ(1500.0, get_Milli_Seconds(timer));
    EXPECT_DOUBLE_EQ(1.5, get_Seconds(timer));
}

TEST(PrecisionTimer, KeepsOldValuesWhenTheClockFailsAndIgnoresNull)
{
    ScopedVirtualClock clock;
    // The clock would deliver 1000 s in nanoseconds, so 5 and 7 can only remain if the failed
    // reads stored nothing.
    drevtimer timer = {5, 7};
    clock->set_Failing(true);
    start_Timer(&timer);
    stop_Timer(&timer);
    EXPECT_EQ(5U, timer.timerStart);
    EXPECT_EQ(7U, timer.timerStop);
    start_Timer(nullptr);
    stop_Timer(nullptr);
}

TEST(PrecisionTimer, UnstoppedTimerReadsZeroNotAHugeDuration)
{
    ScopedVirtualClock clock;
    drevtimer timer = {};
    start_Timer(&timer);
    // timerStop is still 0 while timerStart is 1000 s, so a plain unsigned subtraction would wrap
    // round to a huge number.
    EXPECT_EQ(0U, get_Nano_Seconds(timer));
    EXPECT_DOUBLE_EQ(0.0, get_Seconds(timer));
}

// ---- Delays ----------------------------------------------------------------------------

TEST(Delays, RecordExactlyOneWaitOfTheAskedLength)
{
    struct delayCase
    {
        void (*delay)(uint32_t);
        uint32_t amount;
        std::vector<uint64_t> waits;
    };
    // Comparing whole vectors checks the number of waits as well as their length; an empty one
    // means that a delay of 0 must not sleep at all. 5000000 s would be 5000000000 ms, above the
    // 32-bit limit of 4294967295.
    const delayCase cases[] = {
        {delay_Milliseconds, 1500, {1 * NS_PER_S + 500000000ULL}},
        {delay_Milliseconds, 999, {999000000ULL}},
        {delay_Milliseconds, 25, {25000000ULL}},
        {delay_Milliseconds, 0, {}},
        {delay_Seconds, 3, {3 * NS_PER_S}},
        {delay_Seconds, 0, {}},
        // Beyond what seconds * 1000 can hold in 32 bits.
        {delay_Seconds, 5000000, {5000000ULL * NS_PER_S}},
    };
    for (const delayCase& c : cases)
    {
        // A fresh clock for each case starts with an empty list of waits.
        ScopedVirtualClock clock;
        c.delay(c.amount);
        EXPECT_EQ(c.waits, clock->waits()) << c.amount;
    }
}

// ---- Epoch milliseconds ----------------------------------------------------------------

TEST(EpochMilliseconds, ReadsTheRealTimeClock)
{
    ScopedVirtualClock clock(1700000000);
    // 123.999999 ms must be cut to 123, not rounded up to 124.
    clock->advance_Nanoseconds(123999999ULL);
    EXPECT_EQ(1700000000123ULL, get_Milliseconds_Since_Unix_Epoch());
}

TEST(EpochMilliseconds, FallsBackToWallTimeInUtc)
{
    // Dates around leap days and a century that is a leap year (2000).
    for (time_t wall : {time_t{0}, time_t{951782400}, time_t{951868800}, time_t{1709251199}, time_t{1700000000}})
    {
        ScopedVirtualClock clock(wall);
        // realtime now fails while wall_Time still answers, so the result has whole seconds only.
        // The values include the start of Feb 29 and of Mar 1 2000 and the last second of Feb 29
        // 2024.
        clock->set_Failing(true);
        EXPECT_EQ(static_cast<uint64_t>(wall) * 1000U, get_Milliseconds_Since_Unix_Epoch()) << wall;
    }
}

// ---- Log time stamp --------------------------------------------------------------------

class LogTimestamp : public testing::Test
{
  protected:
    void SetUp() override { reset_Current_Timestamp_For_Tests(); }
    void TearDown() override { reset_Current_Timestamp_For_Tests(); }
    // Members are built before SetUp runs, so the zone is in force for the whole test.
    ScopedTimeZone zone_{"UTC"};
};

TEST_F(LogTimestamp, IsTakenOncePerProcess)
{
    ScopedVirtualClock clock(1692143999);
    EXPECT_STREQ("", CURRENT_TIME_STRING);
    ASSERT_TRUE(get_current_timestamp());
    EXPECT_STREQ("20230815T235959", CURRENT_TIME_STRING);
    EXPECT_EQ(1692143999, CURRENT_TIME);

    // One hour more crosses midnight, so a stamp taken anew would read 20230816T005959. The old
    // text must stay until the reset below, after which exactly that value appears.
    clock->advance_Nanoseconds(3600 * NS_PER_S);
    ASSERT_TRUE(get_current_timestamp());
    EXPECT_STREQ("20230815T235959", CURRENT_TIME_STRING);
    EXPECT_EQ(1692143999, CURRENT_TIME);

    reset_Current_Timestamp_For_Tests();
    ASSERT_TRUE(get_current_timestamp());
    EXPECT_STREQ("20230816T005959", CURRENT_TIME_STRING);
}

TEST_F(LogTimestamp, ConcurrentFirstCallsStoreOneValue)
{
    ScopedVirtualClock clock(1692143999);
    // Each thread writes only its own slot, and the slots are read after the joins, so the vector
    // needs no lock.
    std::vector<std::string> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        threads.emplace_back([&clock, &seen, i]() {
            // Each thread moves the clock by a second first, so stamps taken separately would
            // differ in their text.
            clock->advance_Nanoseconds(NS_PER_S);
            if (get_current_timestamp())
            {
                seen[i] = CURRENT_TIME_STRING;
            }
        });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    for (const std::string& s : seen)
    {
        EXPECT_EQ(seen[0], s);
    }
    // Eight empty strings would also be equal to each other; the length of 15 (8 digits, "T", 6
    // digits) shows that a stamp was really stored.
    EXPECT_EQ(15U, seen[0].size());
}

// ---- Time text -------------------------------------------------------------------------

TEST(TimeText, FormatsLocalTimeInEnglish)
{
    ScopedTimeZone zone("UTC");
    // Copied into a string, since a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string localeBefore = setlocale(LC_TIME, nullptr);
    struct textCase
    {
        time_t when;
        const char* expected;
    };
    // The second case shows that a one-digit day is padded with a space, not a zero.
    const textCase cases[] = {{1706745599, "Wed Jan 31 23:59:59 2024"}, {1706749200, "Thu Feb  1 01:00:00 2024"}};
    for (const textCase& c : cases)
    {
        char buffer[TIME_STRING_LENGTH];
        // The filler makes sure that the terminator found by the comparison was written by the
        // function.
        memset(buffer, 'Z', sizeof(buffer));
        EXPECT_EQ(buffer, get_Current_Time_String(&c.when, buffer, sizeof(buffer)));
        EXPECT_STREQ(c.expected, buffer);
    }
    EXPECT_EQ(localeBefore, setlocale(LC_TIME, nullptr)) << "the process locale must not change";
}

TEST(TimeText, SmallBuffersAndNullArgumentsAreLeftUntouched)
{
    time_t when = 1706745599;
    char buffer[TIME_STRING_LENGTH];
    memset(buffer, 'Z', sizeof(buffer));
    // The text has 24 characters and would fit in 25 bytes with its terminator, yet a size of 25
    // must be refused and the buffer left as it was.
    EXPECT_EQ(buffer, get_Current_Time_String(&when, buffer, 25));
    EXPECT_EQ(buffer, get_Current_Time_String(nullptr, buffer, sizeof(buffer)));
    struct tm parts = {};
    EXPECT_EQ(buffer, get_Time_String_From_TM_Structure(&parts, buffer, 25));
    EXPECT_EQ(buffer, get_Time_String_From_TM_Structure(nullptr, buffer, sizeof(buffer)));
    for (char c : buffer)
    {
        EXPECT_EQ('Z', c);
    }
    // The functions return the buffer they were given, so a null buffer comes back as null.
    EXPECT_EQ(nullptr, get_Current_Time_String(&when, nullptr, 26));
    EXPECT_EQ(nullptr, get_Time_String_From_TM_Structure(&parts, nullptr, 26));
}

TEST(TimeText, BrokenDownTimeHelpers)
{
    ScopedTimeZone zone("UTC");
    time_t when = 1706745599;
    struct tm parts = {};
    EXPECT_EQ(&parts, get_UTCtime(&when, &parts));
    // tm_year counts from 1900, so 124 is 2024; tm_yday counts from 0, so Jan 31 is 30.
    EXPECT_EQ(124, parts.tm_year);
    EXPECT_EQ(30, parts.tm_yday);
    struct tm local = {};
    EXPECT_EQ(&local, get_Localtime(&when, &local));
    EXPECT_EQ(23, local.tm_hour);
    // A null time hands back the given structure, while a null structure gives null.
    EXPECT_EQ(&parts, get_UTCtime(nullptr, &parts));
    EXPECT_EQ(&parts, get_Localtime(nullptr, &parts));
    EXPECT_EQ(nullptr, get_UTCtime(&when, nullptr));
    EXPECT_EQ(nullptr, get_Localtime(&when, nullptr));
}

TEST(FutureDate, CarriesIntoMonthsAndYears)
{
    // UTC has no daylight saving, so 86400 s always lead to the same hour of the next day.
    ScopedTimeZone zone("UTC");
    EXPECT_EQ(1706749200, get_Future_Date_And_Time(1706742000, 7200));  // Jan 31 23:00 + 2 h
    EXPECT_EQ(1704110400, get_Future_Date_And_Time(1704024000, 86400)); // Dec 31 + 1 day
    EXPECT_EQ(1706742000, get_Future_Date_And_Time(1706742000, 0));
    // 2024 is a leap year: Feb 28 12:00 + 1 day is Feb 29.
    EXPECT_EQ(1709208000, get_Future_Date_And_Time(1709121600, 86400));
}

// ---- Durations -------------------------------------------------------------------------

struct durationCase
{
    uint64_t seconds;
    uint8_t years;
    uint16_t days;
    uint8_t hours;
    uint8_t minutes;
    uint8_t secs;
};

// A year counts as 365 days, or 31536000 s, without leap days. One second less gives 364 days
// 23:59:59. In the last row 63072000 is two years and 90061 is 86400 + 3600 + 60 + 1, one of each
// smaller unit.
const durationCase DURATIONS[] = {
    {0, 0, 0, 0, 0, 0},
    {59, 0, 0, 0, 0, 59},
    {3725, 0, 0, 1, 2, 5},
    {86400, 0, 1, 0, 0, 0},
    {31536000, 1, 0, 0, 0, 0},
    {31535999, 0, 364, 23, 59, 59},
    {63072000 + 90061, 2, 1, 1, 1, 1},
};

TEST(Durations, IntegerSplit)
{
    for (const durationCase& c : DURATIONS)
    {
        // The start values 99 and 999 do not occur in the table, so an output that was never
        // written is noticed.
        uint8_t years = 99;
        uint16_t days = 999;
        uint8_t hours = 99;
        uint8_t minutes = 99;
        uint8_t seconds = 99;
        convert_Seconds_To_Displayable_Time(c.seconds, &years, &days, &hours, &minutes, &seconds);
        EXPECT_EQ(c.years, years) << c.seconds;
        EXPECT_EQ(c.days, days) << c.seconds;
        EXPECT_EQ(c.hours, hours) << c.seconds;
        EXPECT_EQ(c.minutes, minutes) << c.seconds;
        EXPECT_EQ(c.secs, seconds) << c.seconds;
    }
    uint8_t minutes = 0;
    // Null outputs are skipped but their units are still taken off: 3725 s less one hour leaves
    // 125 s, which gives 2 minutes and not 62.
    convert_Seconds_To_Displayable_Time(3725, nullptr, nullptr, nullptr, &minutes, nullptr);
    EXPECT_EQ(2, minutes);
}

TEST(Durations, DoubleSplit)
{
    for (const durationCase& c : DURATIONS)
    {
        uint8_t years = 99;
        uint16_t days = 999;
        uint8_t hours = 99;
        uint8_t minutes = 99;
        uint8_t seconds = 99;
        // A quarter is exact in binary, so the sum carries no rounding error. The fraction must be
        // dropped: 59.25 s still shows 59 seconds.
        convert_Seconds_To_Displayable_Time_Double(static_cast<double>(c.seconds) + 0.25, &years, &days, &hours,
                                                   &minutes, &seconds);
        EXPECT_EQ(c.years, years) << c.seconds;
        EXPECT_EQ(c.days, days) << c.seconds;
        EXPECT_EQ(c.hours, hours) << c.seconds;
        EXPECT_EQ(c.minutes, minutes) << c.seconds;
        EXPECT_EQ(c.secs, seconds) << c.seconds;
    }
    // NaN compares false with every number, so a test for "less than zero" alone would not catch
    // it.
    for (double odd : {-5.0, std::nan(""), -1e300})
    {
        uint8_t years = 9;
        uint16_t days = 9;
        uint8_t hours = 9;
        uint8_t minutes = 9;
        uint8_t seconds = 9;
        convert_Seconds_To_Displayable_Time_Double(odd, &years, &days, &hours, &minutes, &seconds);
        // The fields are unsigned and widen to int when added, so a sum of 0 means that each one
        // is 0.
        EXPECT_EQ(0, years + days + hours + minutes + seconds) << odd;
    }
    uint8_t years = 0;
    // The result for such a huge value is not checked, only that the call returns; the same goes
    // for the call with all outputs null.
    convert_Seconds_To_Displayable_Time_Double(1e300, &years, nullptr, nullptr, nullptr, nullptr);
    convert_Seconds_To_Displayable_Time_Double(1.0, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(Durations, PrintedText)
{
    uint8_t years = 0;
    uint16_t days = 0;
    uint8_t hours = 1;
    uint8_t minutes = 2;
    uint8_t seconds = 5;
    // The text starts with a space, leaves out fields that are zero and uses the singular for 1.
    EXPECT_EQ(" 1 hour 2 minutes 5 seconds ", capture_Print(&years, &days, &hours, &minutes, &seconds));
    hours = 0;
    minutes = 0;
    seconds = 0;
    // With each field zero only the leading space is left.
    EXPECT_EQ(" ", capture_Print(&years, &days, &hours, &minutes, &seconds));
    days = 1;
    EXPECT_EQ(" 1 day ", capture_Print(&years, &days, &hours, &minutes, &seconds));
    years = 2;
    days = 364;
    EXPECT_EQ(" 2 years 364 days ", capture_Print(&years, &days, nullptr, nullptr, nullptr));
    // seconds is 0 here, so one pointer that is not null is enough to print the leading space;
    // with all of them null nothing is printed.
    EXPECT_EQ(" ", capture_Print(nullptr, nullptr, nullptr, nullptr, &seconds));
    EXPECT_EQ("", capture_Print(nullptr, nullptr, nullptr, nullptr, nullptr));
}
} // namespace
