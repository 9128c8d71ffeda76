#pragma once
// What the two record printers of the drive-information report share.
#include <cstdint>

#include "drive_info.h"

namespace report
{
// "<label> (<decimal unit>/<binary unit>): <decimal>/<binary>" with a line end.
void print_Both_Units(const char* label, double bytes);
// Seconds split into years, days, hours, minutes and seconds, without a line end.
void print_Duration(double seconds);
// The time of a long self-test, or "Not Supported" for 0, with a line end.
void print_Long_Self_Test_Time(uint64_t minutes);
void print_Encryption(uint32_t encryptionSupport);
// The lines of a self-test whose age the caller worked out (negative: unknown).
void print_Last_Self_Test(const lastSelfTestInfo& test, double hoursSince);
void print_Write_Cache(bool supported, bool enabled);
// "(<decimal unit>): <value>" with a line end.
void print_Decimal_Bytes(double bytes);
// The yearly workload in TB; a run time of 0 gives no rate ("0.00").
void print_Workload_Rate(double terabytes, double minutesPoweredOn);
} // namespace report
