#pragma once
// Delays through the library clock. A signal that interrupts a delay ends it early; the
// remainder is not slept.
#include <cstdint>

// One wait of milliseconds / 1000 s and (milliseconds % 1000) ms; 0 returns at once.
void delay_Milliseconds(uint32_t milliseconds);
// One wait of the given number of seconds.
void delay_Seconds(uint32_t seconds);
