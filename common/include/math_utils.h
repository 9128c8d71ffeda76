#pragma once
// Integer powers used for the size exponents of drive identify data.
#include <cstdint>

// 2 to the power of exponent for 0..63; 0 for larger exponents (not representable).
uint64_t power_Of_Two(uint16_t exponent);
// base raised to the integral part of exponent (truncated towards zero).
double raise_to_power(double base, double exponent);
