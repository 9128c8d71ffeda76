#pragma once
// Process-wide xorshift+ generators (32-bit and 64-bit state words). Fast and reproducible;
// not for anything that needs unpredictability. The state is guarded, so several threads may
// draw at once; a seed call changes the sequence every thread draws from.
#include <cstdint>

uint32_t xorshiftplus32(void);
uint64_t xorshiftplus64(void);
void seed_32(uint32_t seed);
void seed_64(uint64_t seed);
// A value from min to max inclusive; the all-ones value is never returned. min and max given in
// the wrong order are swapped.
uint32_t random_Range_32(uint32_t min, uint32_t max);
uint64_t random_Range_64(uint64_t min, uint64_t max);

// Tests only: puts both generators back to their initial state.
void reset_PRNG_For_Tests(void);
