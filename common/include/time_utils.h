#pragma once
// Time stamps, broken-down time, durations and their console text. Every clock read goes
// through the library clock (drev_clock.h).
#include <cstddef>
#include <cstdint>
#include <ctime>

// Size of a time text buffer: "%Y%m%dT%H%M%S" and "Wed Jan 31 23:59:59 2024" both fit.
#define TIME_STRING_LENGTH 26

// The moment the process's log time stamp was taken, and that moment as local time in the form
// "%Y%m%dT%H%M%S" (empty until get_current_timestamp first succeeds). Set once per process.
extern time_t CURRENT_TIME;
extern char CURRENT_TIME_STRING[TIME_STRING_LENGTH];

// Takes the process's log time stamp unless it was already taken (concurrent first calls are
// serialised, so exactly one value is stored). True when CURRENT_TIME_STRING is valid.
bool get_current_timestamp(void);
// Tests only: forgets the log time stamp so the next get_current_timestamp takes a new one.
void reset_Current_Timestamp_For_Tests(void);

uint64_t get_Milliseconds_Since_Unix_Epoch(void);

// gmtime_r / localtime_r when both pointers are non-null; else the second pointer unchanged.
struct tm* get_UTCtime(const time_t* timer, struct tm* buf);
struct tm* get_Localtime(const time_t* timer, struct tm* buf);

// "%a %b %e %H:%M:%S %Y" with US English names into buffer (bufferSize above 25). Null arguments
// or a smaller buffer leave the buffer untouched; a failed formatting leaves it cleared.
// Returns buffer.
char* get_Time_String_From_TM_Structure(const struct tm* timeptr, char* buffer, size_t bufferSize);
// The same for the local time of *timer.
char* get_Current_Time_String(const time_t* timer, char* buffer, size_t bufferSize);

// now plus the given duration, added field by field to the local broken-down time and normalised
// by mktime.
time_t get_Future_Date_And_Time(time_t now, uint64_t secondsInTheFuture);

// Splits seconds into years of 365 days, days (0-364), hours, minutes and seconds; every output
// may be null.
void convert_Seconds_To_Displayable_Time(uint64_t secondsToConvert, uint8_t* years, uint16_t* days, uint8_t* hours,
                                         uint8_t* minutes, uint8_t* seconds);
// The same for a double; a negative or not-a-number value counts as 0.
void convert_Seconds_To_Displayable_Time_Double(double secondsToConvert, uint8_t* years, uint16_t* days, uint8_t* hours,
                                                uint8_t* minutes, uint8_t* seconds);

// Prints the non-zero given parts as " %u year(s)", " %u day(s)", ... then one blank when any
// pointer was given.
void print_Time_To_Screen(const uint8_t* years, const uint16_t* days, const uint8_t* hours, const uint8_t* minutes,
                          const uint8_t* seconds);
