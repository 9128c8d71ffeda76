#pragma once
// IDENTIFY DEVICE data (ACS-4) of a plain SATA drive, built from a few facts, for SCSI units that
// stand for an ATA drive (the ATA Information VPD page carries it). A full simulated ATA device
// replaces this once the SAT layer exists.
#include <cstdint>
#include <string>
#include <vector>

struct SimAtaIdentity
{
    std::string model = "DREVSIM SATA DISK";
    std::string serial = "SIMSATA0001";
    std::string firmware = "SIM10001";
    uint64_t maxLba = 1953525167;
    uint32_t logicalBlockSize = 512;
    uint8_t physicalBlockExponent = 3;
    uint16_t rotationRate = 7200; // 1 = SSD
    uint64_t wwn = 0x5000C50000000002ULL;
};

// 512 bytes, little-endian words, strings in ATA byte order, checksum in word 255.
std::vector<uint8_t> sim_Build_Ata_Identify(const SimAtaIdentity& identity);
