#pragma once
// Display conversions of byte counts and temperature scale conversions.
#include <cstdint>

#include "return_codes.h"

// Divides *byteValue by 1000 while the quotient stays at or above 1, at most seven times, and
// writes "B", "KB" ... "ZB" into *unit (at least 3 bytes). BAD_PARAMETER for any null argument.
eReturnValues metric_Unit_Convert(double* byteValue, char** unit);
// The same by 1024 with "B", "KiB" ... "ZiB" (unit buffer of at least 4 bytes).
eReturnValues capacity_Unit_Convert(double* byteValue, char** unit);

// Truncated towards zero and clamped to the int16_t range; 0 for a null pointer.
int16_t celsius_To_Fahrenheit(const int16_t* celsius);
int16_t fahrenheit_To_celsius(const int16_t* fahrenheit);
int16_t celsius_To_Kelvin(const int16_t* celsius);
int16_t fahrenheit_To_Kelvin(const int16_t* fahrenheit);
int16_t kelvin_To_Celsius(const int16_t* kelvin);
int16_t kelvin_To_Fahrenheit(const int16_t* kelvin);
