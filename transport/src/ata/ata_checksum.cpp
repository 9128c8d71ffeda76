// The ATA data-structure checksum over 512-byte blocks.
#include "ata_checksum.h"

#include <cstddef>

namespace
{
// Checks and stamps the checksum byte that ends a 512-byte ATA data block, chosen so that all 512
// bytes add up to 0 modulo 256. Checking sums whole blocks, while stamping sums the first 511
// bytes and stores the negated result in the last. Buffers are walked block by block, and a
// trailing partial block is ignored.
constexpr uint32_t ATA_BLOCK_SIZE = 512;

uint8_t block_Sum(const uint8_t* block)
{
    uint8_t sum = 0;
    for (uint32_t i = 0; i < ATA_BLOCK_SIZE; ++i)
        sum = static_cast<uint8_t>(sum + block[i]);
    return sum;
}
} // namespace

uint32_t calculate_ATA_Checksum(const uint8_t* ptrData)
{
    if (ptrData == nullptr)
        return BAD_PARAMETER;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < ATA_BLOCK_SIZE - 1; ++i)
        sum += ptrData[i];
    return sum;
}

bool is_Checksum_Valid(const uint8_t* ptrData, uint32_t dataSize, uint32_t* firstInvalidBlock)
{
    if (ptrData == nullptr || firstInvalidBlock == nullptr)
        return false;
    const uint32_t blocks = dataSize / ATA_BLOCK_SIZE;
    // Without one full block nothing was verified, so the answer is false and firstInvalidBlock
    // stays unwritten.
    if (blocks == 0)
        return false;
    for (uint32_t block = 0; block < blocks; ++block)
    {
        if (block_Sum(ptrData + static_cast<size_t>(block) * ATA_BLOCK_SIZE) != 0)
        {
            *firstInvalidBlock = block;
            return false;
        }
    }
    return true;
}

eReturnValues set_ATA_Checksum_Into_Data_Buffer(uint8_t* ptrData, uint32_t dataSize)
{
    if (ptrData == nullptr)
        return BAD_PARAMETER;
    const uint32_t blocks = dataSize / ATA_BLOCK_SIZE;
    for (uint32_t block = 0; block < blocks; ++block)
    {
        uint8_t* data = ptrData + static_cast<size_t>(block) * ATA_BLOCK_SIZE;
        const uint8_t sum = static_cast<uint8_t>(calculate_ATA_Checksum(data));
        // A sum of 0x34 stores 0xCC, which brings the block to 0x100 and so to 0 in eight bits;
        // for a sum of 0 the cast cuts 0x100 to 0.
        data[ATA_BLOCK_SIZE - 1] = static_cast<uint8_t>(0x100 - sum);
    }
    return SUCCESS;
}
