// Log time stamp, epoch milliseconds, broken-down time and time text.
#include "time_utils.h"

#include "drev_clock.h"

#include <clocale>
#include <cstring>
#include <locale.h>
#include <mutex>

// Both globals are filled by the first successful get_current_timestamp and then kept. An empty
// CURRENT_TIME_STRING is the mark that no stamp exists yet.
time_t CURRENT_TIME = 0;
char CURRENT_TIME_STRING[TIME_STRING_LENGTH] = {};

namespace
{
std::mutex& timestamp_Mutex()
{
    // Built on the first call, which C++ makes thread-safe, so the mutex is ready even for a call
    // made during static initialisation.
    static std::mutex mutex;
    return mutex;
}

// A locale object with US English day and month names, used per call through strftime_l so the
// process's locale is never switched. The "C" locale has the same names and always exists.
locale_t english_Time_Locale()
{
    // The lambda runs once, and the first name that newlocale accepts is kept for the life of the
    // process.
    static const locale_t locale = []() {
        const char* names[] = {"en-us.utf8", "en_US.UTF-8", "en_US.utf8", "C"};
        for (const char* name : names)
        {
            locale_t candidate = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
            if (candidate != static_cast<locale_t>(0))
            {
                return candidate;
            }
        }
        // A zero locale sends get_Time_String_From_TM_Structure to plain strftime.
        return static_cast<locale_t>(0);
    }();
    return locale;
}

bool is_Leap_Year(long year)
{
    // By this rule 2000 and 2024 are leap years and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Used when the real-time clock can't be read: whole seconds from time(NULL) in UTC.
uint64_t milliseconds_From_Wall_Time()
{
    time_t now = get_Drev_Clock()->wall_Time();
    struct tm utc = {};
    if (gmtime_r(&now, &utc) == nullptr)
    {
        return 0;
    }
    long year = static_cast<long>(utc.tm_year) + 1900L;
    // An earlier year would make the unsigned subtraction below wrap to a huge day count.
    if (year < 1970)
    {
        return 0;
    }
    // Counts the days before this year, then adds the day of the year. 1 January 1973 gives 3 *
    // 365 = 1095, plus 1 for 1972, so 1096 days or 94694400 seconds.
    uint64_t days = static_cast<uint64_t>(year - 1970) * 365U;
    for (long y = 1970; y < year; ++y)
    {
        if (is_Leap_Year(y))
        {
            ++days;
        }
    }
    days += static_cast<uint64_t>(utc.tm_yday);
    uint64_t seconds =
        ((days * 24U + static_cast<uint64_t>(utc.tm_hour)) * 60U + static_cast<uint64_t>(utc.tm_min)) * 60U +
        static_cast<uint64_t>(utc.tm_sec);
    return seconds * 1000U;
}
} // namespace

bool get_current_timestamp(void)
{
    std::lock_guard<std::mutex> lock(timestamp_Mutex());
    // The first caller's stamp wins; later calls return it unchanged, so the whole run shares one
    // stamp.
    if (CURRENT_TIME_STRING[0] != '\0')
    {
        return true;
    }
    CURRENT_TIME = get_Drev_Clock()->wall_Time();
    memset(CURRENT_TIME_STRING, 0, sizeof(CURRENT_TIME_STRING));
    struct tm local = {};
    if (localtime_r(&CURRENT_TIME, &local) == nullptr)
    {
        // The text is still empty here, so the next call tries again.
        return false;
    }
    // Gives 15 characters such as 20240131T235959. strftime returns 0 when the text and its
    // terminator don't fit.
    return strftime(CURRENT_TIME_STRING, sizeof(CURRENT_TIME_STRING), "%Y%m%dT%H%M%S", &local) > 0;
}

void reset_Current_Timestamp_For_Tests(void)
{
    std::lock_guard<std::mutex> lock(timestamp_Mutex());
    CURRENT_TIME = 0;
    memset(CURRENT_TIME_STRING, 0, sizeof(CURRENT_TIME_STRING));
}

uint64_t get_Milliseconds_Since_Unix_Epoch(void)
{
    struct timespec now = {};
    if (get_Drev_Clock()->realtime(&now))
    {
        // The division drops the part below a millisecond: 1 s and 999999999 ns give 1999.
        return static_cast<uint64_t>(now.tv_sec) * 1000U + static_cast<uint64_t>(now.tv_nsec) / 1000000U;
    }
    return milliseconds_From_Wall_Time();
}

struct tm* get_UTCtime(const time_t* timer, struct tm* buf)
{
    // With a null argument nothing is converted and buf comes back as it was passed in.
    if (timer != nullptr && buf != nullptr)
    {
        return gmtime_r(timer, buf);
    }
    return buf;
}

struct tm* get_Localtime(const time_t* timer, struct tm* buf)
{
    if (timer != nullptr && buf != nullptr)
    {
        return localtime_r(timer, buf);
    }
    return buf;
}

char* get_Time_String_From_TM_Structure(const struct tm* timeptr, char* buffer, size_t bufferSize)
{
    if (timeptr == nullptr || buffer == nullptr || bufferSize < TIME_STRING_LENGTH)
    {
        return buffer;
    }
    memset(buffer, 0, bufferSize);
    locale_t english = english_Time_Locale();
    size_t written = 0;
    if (english != static_cast<locale_t>(0))
    {
        // %e pads a one-digit day with a space, so the text keeps its width, as in "Wed Jan  3
        // 04:05:06 2024".
        written = strftime_l(buffer, bufferSize, "%a %b %e %H:%M:%S %Y", timeptr, english);
    }
    else
    {
        written = strftime(buffer, bufferSize, "%a %b %e %H:%M:%S %Y", timeptr);
    }
    // After a result of 0 the buffer's content is unspecified, so it is cleared to leave an empty
    // string.
    if (written == 0)
    {
        memset(buffer, 0, bufferSize);
    }
    return buffer;
}

char* get_Current_Time_String(const time_t* timer, char* buffer, size_t bufferSize)
{
    if (timer == nullptr || buffer == nullptr || bufferSize < TIME_STRING_LENGTH)
    {
        return buffer;
    }
    struct tm local = {};
    if (localtime_r(timer, &local) == nullptr)
    {
        memset(buffer, 0, bufferSize);
        return buffer;
    }
    return get_Time_String_From_TM_Structure(&local, buffer, bufferSize);
}

time_t get_Future_Date_And_Time(time_t now, uint64_t secondsInTheFuture)
{
    uint8_t years = 0;
    uint16_t days = 0;
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    convert_Seconds_To_Displayable_Time(secondsInTheFuture, &years, &days, &hours, &minutes, &seconds);
    struct tm future = {};
    if (localtime_r(&now, &future) == nullptr)
    {
        // The same value that mktime returns on failure, so callers have one error to test for.
        return static_cast<time_t>(-1);
    }
    // The sums may leave their normal ranges because mktime carries them over: 23:59:50 plus 20
    // seconds has tm_sec 70 and becomes 00:00:10 on the next day.
    future.tm_year += years;
    future.tm_mday += days;
    future.tm_hour += hours;
    future.tm_min += minutes;
    future.tm_sec += seconds;
    return mktime(&future);
}
