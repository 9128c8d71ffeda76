#pragma once
// Little-endian fields and ATA strings, as ATA data structures lay them out, shared by the
// files of the simulated ATA device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The installed clock's monotonic time (a test's VirtualClock when one is installed).
uint64_t sim_Ata_Now_Ns();
void sim_Ata_Put_Word(std::vector<uint8_t>& data, size_t word, uint16_t value);
void sim_Ata_Put_Le(std::vector<uint8_t>& data, size_t offset, uint64_t value, size_t bytes);
uint64_t sim_Ata_Get_Le(const uint8_t* data, size_t bytes);
// Two characters per word, the first in the high byte, blank padded.
void sim_Ata_Put_String(std::vector<uint8_t>& data, size_t firstWord, size_t words, const std::string& text);
// 512 bytes whose last byte makes the sum 0 (the data structure checksum of ACS).
void sim_Ata_Checksum(std::vector<uint8_t>& block);
