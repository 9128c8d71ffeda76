// ATA data transfer builders against the simulated SATA drive: the registers, protocol and
// transfer fields the SAT layer decoded, the argument refusals, data that really reaches the
// medium and comes back, and an unreadable sector.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_data.h"
#include "ata_cmds_power.h"

namespace
{
namespace P = SimSatProtocol;
// Names for the direction argument of ata_Transfer, where true means data from the drive.
constexpr bool IN = true;
constexpr bool OUT = false;
// Expected when a microcode download is given a time-out of 0; it is twice the default the other
// builders use.
constexpr uint32_t MICROCODE_DEFAULT_TIMEOUT_MS = 30000;

// Expected data phase of a sector command: the length sits in COUNT, in units of the drive's
// logical sectors. The byte count is what SG_IO should carry.
AtaTransfer sectors_In(uint8_t protocol, uint32_t bytes)
{
    return ata_Transfer(protocol, IN, bytes, AtaUnit::logicalSectors);
}

AtaTransfer sectors_Out(uint8_t protocol, uint32_t bytes)
{
    return ata_Transfer(protocol, OUT, bytes, AtaUnit::logicalSectors);
}

// Test data in which sectors differ from each other. Since 512 * 13 is a multiple of 256, the
// first two terms repeat in every 512-byte block; i >> 9 adds the block number. With seed 1, byte
// 0 is 1 and byte 512 is 2, so swapped or repeated sectors show up. The blocks start to repeat
// only after 256 of them.
std::vector<uint8_t> pattern(size_t bytes, uint8_t seed)
{
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; ++i)
    {
        data[i] = static_cast<uint8_t>(seed + i * 13 + (i >> 9));
    }
    return data;
}

// One DATA SET MANAGEMENT range entry: LBA 47:0, then the length in the top 16 bits.
void put_Range(uint8_t* entry, uint64_t lba, uint16_t length)
{
    // The LBA is not masked, so it must stay below 2^48 or its upper bits would mix into the
    // length. LBA 100 with length 8 becomes 0x0008000000000064.
    const uint64_t value = lba | (static_cast<uint64_t>(length) << 48);
    // Stores the lowest byte first whatever the host's byte order: the example above is written as
    // 64 00 00 00 00 00 08 00.
    for (int i = 0; i < 8; ++i)
    {
        entry[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Adds a way to look at the medium without sending a command, so a write can be checked
// independently of the read builders.
class AtaCmdsData : public AtaBuilderSimFixture
{
  protected:
    // The medium's copy of `count` logical sectors from `lba`.
    std::vector<uint8_t> medium_Bytes(uint64_t lba, uint32_t count)
    {
        // Sized by the medium's own block size, so the same helper serves 512-byte and 4096-byte
        // drives.
        std::vector<uint8_t> data(static_cast<size_t>(count) * ata->medium().block_Bytes());
        ata->medium().read(lba, count, data.data());
        return data;
    }
};

// Checks the opcode, register split and transfer of each sector read and write form. A 28-bit LBA
// is divided: 0x0FABCDEF leaves 0xABCDEF in the LBA registers and puts 0xF beside the 0x40 LBA
// bit, giving device 0x4F. The 48-bit forms keep the whole LBA in the registers and device at
// 0x40.
TEST_F(AtaCmdsData, SectorReadsAndWritesAsTheDriveSawThem)
{
    // READ/WRITE MULTIPLE need the drive's multiple mode set to the record's sectors per block.
    ASSERT_EQ(SUCCESS, ata_Set_Multiple_Mode(&device, 16));
    // Read builders take both a sector count and a byte length, while write builders take bytes
    // only and must work out the count: 4096 bytes become 8 sectors. The last column is log2 of
    // the sectors per block, 4 for 16, and is 0 outside the MULTIPLE commands. Asking for FUA
    // changes the opcode only in 48-bit form, 0x39 to 0xCE and 0x35 to 0x3D; the printed line
    // stays the same.
    const std::vector<AtaBuilderCase> cases = {
        {"READ SECTORS", [](tDevice* d, uint8_t* b) { return ata_Read_Sectors(d, 0x0ABCDEF, b, 8, 4096, false); },
         ata_Registers(0x20, 0, 8, 0xABCDEF, 0x40), 12, sectors_In(P::PIO_DATA_IN, 4096), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Read Sectors", "Read Sectors", 0},
        {"READ SECTORS, LBA bits 27:24 in the device register",
         [](tDevice* d, uint8_t* b) { return ata_Read_Sectors(d, 0x0FABCDEF, b, 1, 512, false); },
         ata_Registers(0x20, 0, 1, 0xABCDEF, 0x4F), 12, sectors_In(P::PIO_DATA_IN, 512), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Read Sectors", "Read Sectors", 0},
        {"READ SECTORS EXT",
         [](tDevice* d, uint8_t* b) { return ata_Read_Sectors(d, 0x123456789ABC, b, 0x0101, 0x0101 * 512, true); },
         ata_Registers(0x24, 0, 0x0101, 0x123456789ABC, 0x40), 16, sectors_In(P::PIO_DATA_IN, 0x0101 * 512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Read Sectors Ext", "Read Sectors Ext", 0},
        {"READ SECTORS (NO RETRY)",
         [](tDevice* d, uint8_t* b) { return ata_Read_Sectors_No_Retry(d, 0x123, b, 2, 1024); },
         ata_Registers(0x21, 0, 2, 0x123, 0x40), 12, sectors_In(P::PIO_DATA_IN, 1024), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Read Sectors(No Retry)", "Read Sectors(No Retry)", 0},
        {"READ MULTIPLE", [](tDevice* d, uint8_t* b) { return ata_Read_Multiple(d, 100, b, 32, 16384, false); },
         ata_Registers(0xC4, 0, 32, 100, 0x40), 12, sectors_In(P::PIO_DATA_IN, 16384), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Read Multiple", "Read Multiple", 4},
        {"READ MULTIPLE EXT",
         [](tDevice* d, uint8_t* b) { return ata_Read_Multiple(d, 0x100000000, b, 16, 8192, true); },
         ata_Registers(0x29, 0, 16, 0x100000000, 0x40), 16, sectors_In(P::PIO_DATA_IN, 8192),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Read Multiple Ext", "Read Multiple Ext", 4},
        {"READ DMA", [](tDevice* d, uint8_t* b) { return ata_Read_DMA(d, 0x123456, b, 8, 4096, false); },
         ata_Registers(0xC8, 0, 8, 0x123456, 0x40), 12, sectors_In(P::UDMA_DATA_IN, 4096), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Read DMA", "Read DMA", 0},
        {"READ DMA EXT", [](tDevice* d, uint8_t* b) { return ata_Read_DMA(d, 0xA0B0C0D0E0F0, b, 3, 1536, true); },
         ata_Registers(0x25, 0, 3, 0xA0B0C0D0E0F0, 0x40), 16, sectors_In(P::UDMA_DATA_IN, 1536),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Read DMA Ext", "Read DMA Ext", 0},
        {"WRITE SECTORS", [](tDevice* d, uint8_t* b) { return ata_Write_Sectors(d, 2000, b, 4096, false); },
         ata_Registers(0x30, 0, 8, 2000, 0x40), 12, sectors_Out(P::PIO_DATA_OUT, 4096), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Write Sectors", "Write Sectors", 0},
        {"WRITE SECTORS EXT", [](tDevice* d, uint8_t* b) { return ata_Write_Sectors(d, 0x123456789A, b, 1024, true); },
         ata_Registers(0x34, 0, 2, 0x123456789A, 0x40), 16, sectors_Out(P::PIO_DATA_OUT, 1024),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write Sectors Ext", "Write Sectors Ext", 0},
        {"WRITE SECTORS (NO RETRY)", [](tDevice* d, uint8_t* b) { return ata_Write_Sectors_No_Retry(d, 77, b, 512); },
         ata_Registers(0x31, 0, 1, 77, 0x40), 12, sectors_Out(P::PIO_DATA_OUT, 512), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Write Sectors(No Retry)", "Write Sectors(No Retry)", 0},
        {"WRITE MULTIPLE (FUA has no 28-bit form)",
         [](tDevice* d, uint8_t* b) { return ata_Write_Multiple(d, 3000, b, 8192, false, true); },
         ata_Registers(0xC5, 0, 16, 3000, 0x40), 12, sectors_Out(P::PIO_DATA_OUT, 8192), ATA_TEST_DEFAULT_TIMEOUT_MS,
         SUCCESS, "Sending ATA Write Multiple", "Write Multiple", 4},
        {"WRITE MULTIPLE EXT",
         [](tDevice* d, uint8_t* b) { return ata_Write_Multiple(d, 0x200000000, b, 8192, true, false); },
         ata_Registers(0x39, 0, 16, 0x200000000, 0x40), 16, sectors_Out(P::PIO_DATA_OUT, 8192),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write Multiple Ext", "Write Multiple Ext", 4},
        {"WRITE MULTIPLE FUA EXT",
         [](tDevice* d, uint8_t* b) { return ata_Write_Multiple(d, 0x200000100, b, 8192, true, true); },
         ata_Registers(0xCE, 0, 16, 0x200000100, 0x40), 16, sectors_Out(P::PIO_DATA_OUT, 8192),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write Multiple Ext", "Write Multiple Ext", 4},
        {"WRITE DMA (FUA has no 28-bit form)",
         [](tDevice* d, uint8_t* b) { return ata_Write_DMA(d, 0x0765432, b, 2048, false, true); },
         ata_Registers(0xCA, 0, 4, 0x765432, 0x40), 12, sectors_Out(P::UDMA_DATA_OUT, 2048),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write DMA", "Write DMA", 0},
        {"WRITE DMA EXT", [](tDevice* d, uint8_t* b) { return ata_Write_DMA(d, 0x300000000, b, 4096, true, false); },
         ata_Registers(0x35, 0, 8, 0x300000000, 0x40), 16, sectors_Out(P::UDMA_DATA_OUT, 4096),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write DMA Ext", "Write DMA Ext", 0},
        {"WRITE DMA FUA EXT", [](tDevice* d, uint8_t* b) { return ata_Write_DMA(d, 0x300000100, b, 512, true, true); },
         ata_Registers(0x3D, 0, 1, 0x300000100, 0x40), 16, sectors_Out(P::UDMA_DATA_OUT, 512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write DMA Ext", "Write DMA Ext", 0},
    };
    // check_Cases clears the logs before each row, so the Set Multiple Mode command sent above
    // does not disturb its count of one command per row.
    check_Cases(cases);
}

// The stream rows show how the feature register is put together: the 0x22 argument goes to the
// high byte, and the low byte is 0x20 for "not sequential" or flush, 0x40 for continuous, plus the
// stream ID. ID 0x0D keeps only 5, so the first row expects 0x2225. An aborted command is still
// fully checked, since its registers had already reached the drive.
TEST_F(AtaCmdsData, StreamVerifyAndUncorrectableCommands)
{
    // The simulated drive has no Streaming feature set: it aborts the stream commands.
    const std::vector<AtaBuilderCase> cases = {
        {"READ STREAM EXT, stream ID keeps bits 2:0, not sequential",
         [](tDevice* d, uint8_t* b) { return ata_Read_Stream_Ext(d, false, 0x0D, true, false, 0x22, 300, b, 4096); },
         ata_Registers(0x2B, 0x2225, 8, 300, 0x40), 16, sectors_In(P::PIO_DATA_IN, 4096), ATA_TEST_DEFAULT_TIMEOUT_MS,
         ABORTED, "Sending ATA Read Stream Ext", "Read Stream Ext", 0},
        {"READ STREAM DMA EXT, read continuous",
         [](tDevice* d, uint8_t* b) { return ata_Read_Stream_Ext(d, true, 3, false, true, 0x01, 400, b, 1024); },
         ata_Registers(0x2A, 0x0143, 2, 400, 0x40), 16, sectors_In(P::UDMA_DATA_IN, 1024), ATA_TEST_DEFAULT_TIMEOUT_MS,
         ABORTED, "Sending ATA Read Stream Ext DMA", "Read Stream Ext DMA", 0},
        {"WRITE STREAM EXT, flush",
         [](tDevice* d, uint8_t* b) { return ata_Write_Stream_Ext(d, false, 7, true, false, 0, 500, b, 512); },
         ata_Registers(0x3B, 0x0027, 1, 500, 0x40), 16, sectors_Out(P::PIO_DATA_OUT, 512), ATA_TEST_DEFAULT_TIMEOUT_MS,
         ABORTED, "Sending ATA Write Stream Ext", "Write Stream Ext", 0},
        {"WRITE STREAM DMA EXT, write continuous",
         [](tDevice* d, uint8_t* b) { return ata_Write_Stream_Ext(d, true, 1, false, true, 0xFF, 600, b, 2048); },
         ata_Registers(0x3A, 0xFF41, 4, 600, 0x40), 16, sectors_Out(P::UDMA_DATA_OUT, 2048),
         ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED, "Sending ATA Write Stream Ext DMA", "Write Stream Ext DMA", 0},
        {"READ VERIFY SECTORS", [](tDevice* d, uint8_t*) { return ata_Read_Verify_Sectors(d, false, 16, 0x0ABCDEF); },
         ata_Registers(0x40, 0, 16, 0xABCDEF, 0x40), 12, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Read Verify Sectors", "Read Verify Sectors", 0},
        {"READ VERIFY SECTORS of 256 sectors sends count 0",
         [](tDevice* d, uint8_t*) { return ata_Read_Verify_Sectors(d, false, 256, 0x1000000); },
         ata_Registers(0x40, 0, 0, 0x000000, 0x41), 12, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Read Verify Sectors", "Read Verify Sectors", 0},
        {"READ VERIFY SECTORS EXT",
         [](tDevice* d, uint8_t*) { return ata_Read_Verify_Sectors(d, true, 0x0200, 0x010000000000); },
         ata_Registers(0x42, 0, 0x0200, 0x010000000000, 0x40), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Read Verify Sectors Ext", "Read Verify Sectors Ext", 0},
        {"WRITE UNCORRECTABLE EXT", [](tDevice* d, uint8_t*) { return ata_Write_Uncorrectable(d, 0x55, 2, 5000); },
         ata_Registers(0x45, 0x55, 2, 5000, 0x40), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Write Uncorrectable Ext - 55h, LBA = 5000, Count: 2", "Write Uncorrectable Ext", 0},
        {"WRITE UNCORRECTABLE EXT, flagged",
         [](tDevice* d, uint8_t*) { return ata_Write_Uncorrectable(d, 0xAA, 1, 0x123456789); },
         ata_Registers(0x45, 0xAA, 1, 0x123456789, 0x40), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Write Uncorrectable Ext - AAh, LBA = 4886718345, Count: 1", "Write Uncorrectable Ext", 0},
        {"ZERO EXT with TRIM", [](tDevice* d, uint8_t*) { return ata_Zeros_Ext(d, 4, 6000, true); },
         ata_Registers(0x44, 0x01, 4, 6000, 0x40), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Zeros Ext - LBA 6000, count 4 (TRIM)", "Zeros Ext", 0},
        {"ZERO EXT", [](tDevice* d, uint8_t*) { return ata_Zeros_Ext(d, 0x0102, 7000, false); },
         ata_Registers(0x44, 0x00, 0x0102, 7000, 0x40), 16, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Zeros Ext - LBA 7000, count 258 ", "Zeros Ext", 0},
    };
    // The expected text must match the whole first printed line, because check_Cases looks for it
    // followed directly by a newline. That is why the ZERO EXT row without TRIM ends in a blank
    // after "count 258".
    check_Cases(cases);
}

// These commands address no sector, so the device register is 0x00 without the LBA bit. Their
// lengths count 512-byte blocks rather than logical sectors, which is why T_TYPE stays off: 1024
// bytes of ranges give a count of 2.
TEST_F(AtaCmdsData, BlockDataCommandsAsTheDriveSawThem)
{
    // The two PIO transfers are shared by the plain buffer rows; the DMA rows differ from them in
    // the protocol alone.
    const AtaTransfer block512In = ata_Transfer(P::PIO_DATA_IN, IN, 512, AtaUnit::blocks512);
    const AtaTransfer block512Out = ata_Transfer(P::PIO_DATA_OUT, OUT, 512, AtaUnit::blocks512);
    const std::vector<AtaBuilderCase> cases = {
        {"READ BUFFER", [](tDevice* d, uint8_t* b) { return ata_Read_Buffer(d, b, false); },
         ata_Registers(0xE4, 0, 1, 0, 0x00), 12, block512In, ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Read Buffer", "Read Buffer", 0},
        {"READ BUFFER DMA", [](tDevice* d, uint8_t* b) { return ata_Read_Buffer(d, b, true); },
         ata_Registers(0xE9, 0, 1, 0, 0x00), 12, ata_Transfer(P::UDMA_DATA_IN, IN, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Read Buffer DMA", "Read Buffer DMA", 0},
        {"WRITE BUFFER", [](tDevice* d, uint8_t* b) { return ata_Write_Buffer(d, b, false); },
         ata_Registers(0xE8, 0, 1, 0, 0x00), 12, block512Out, ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Write Buffer", "Write Buffer", 0},
        {"WRITE BUFFER DMA", [](tDevice* d, uint8_t* b) { return ata_Write_Buffer(d, b, true); },
         ata_Registers(0xEB, 0, 1, 0, 0x00), 12, ata_Transfer(P::UDMA_DATA_OUT, OUT, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Write Buffer DMA", "Write Buffer DMA", 0},
        {"DATA SET MANAGEMENT with TRIM",
         [](tDevice* d, uint8_t* b) {
             // check_Cases hands over a buffer filled with a byte pattern, which would be read as
             // arbitrary ranges to trim. It is cleared first so that the one entry for LBA 100, 8
             // sectors, is the only range with a length. The outgoing data is compared with the
             // buffer as it stands after the call, so changing it here is fine.
             memset(b, 0, 1024);
             put_Range(b, 100, 8);
             return ata_Data_Set_Management(d, true, b, 1024, false);
         },
         ata_Registers(0x06, 0x01, 2, 0, 0x00), 16, ata_Transfer(P::UDMA_DATA_OUT, OUT, 1024, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Data Set Management", "Data Set Management", 0},
        {"DATA SET MANAGEMENT XL",
         [](tDevice* d, uint8_t* b) {
             // An all-zero block holds no range with a length. The simulated drive aborts this
             // form anyway; the row is about the opcode 0x07 and the feature bit staying 0 without
             // TRIM.
             memset(b, 0, 512);
             return ata_Data_Set_Management(d, false, b, 512, true);
         },
         ata_Registers(0x07, 0x00, 1, 0, 0x00), 16, ata_Transfer(P::UDMA_DATA_OUT, OUT, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED, "Sending ATA Data Set Management XL", "Data Set Management XL", 0},
    };
    check_Cases(cases);
}

// The security protocol goes to the feature register and the specific value to LBA bits 23:8, so
// 0x1234 appears as 0x123400. The block count is split: its low byte is in COUNT and its high byte
// in LBA bits 7:0. For 131072 bytes, 256 blocks, that leaves COUNT 0 and LBA 0x000001, and the
// length has to be given to the SAT layer by T_LENGTH 3 instead.
TEST_F(AtaCmdsData, TrustedCommandsAsTheDriveSawThem)
{
    const std::vector<AtaBuilderCase> cases = {
        {"TRUSTED NON-DATA, receive bit in LBA bit 24",
         [](tDevice* d, uint8_t*) { return ata_Trusted_Non_Data(d, 0x01, true, 0x1234); },
         ata_Registers(0x5B, 0x01, 0, 0x123400, 0x01), 12, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Trusted Non-Data - Security Protocol 01, Specific: 1234", "Trusted Non-Data", 0},
        {"TRUSTED RECEIVE of one block",
         [](tDevice* d, uint8_t* b) { return ata_Trusted_Receive(d, false, 0x00, 0x0000, b, 512); },
         ata_Registers(0x5C, 0x00, 1, 0, 0x00), 12, ata_Transfer(P::PIO_DATA_IN, IN, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Trusted Receive - Security Protocol 00, Specific: 0000",
         "Trusted Receive", 0},
        {"TRUSTED RECEIVE DMA of 256 blocks: the length leaves the count register",
         [](tDevice* d, uint8_t* b) { return ata_Trusted_Receive(d, true, 0x00, 0x0000, b, 131072); },
         ata_Registers(0x5D, 0x00, 0, 0x000001, 0x00), 12,
         ata_Transfer(P::UDMA_DATA_IN, IN, 131072, AtaUnit::tpsiuBytes), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Trusted Receive DMA - Security Protocol 00, Specific: 0000", "Trusted Receive DMA", 0},
        {"TRUSTED SEND", [](tDevice* d, uint8_t* b) { return ata_Trusted_Send(d, false, 0x01, 0x0001, b, 1024); },
         ata_Registers(0x5E, 0x01, 2, 0x000100, 0x00), 12, ata_Transfer(P::PIO_DATA_OUT, OUT, 1024, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Trusted Send - Security Protocol 01, Specific: 0001",
         "Trusted Send", 0},
        {"TRUSTED SEND DMA", [](tDevice* d, uint8_t* b) { return ata_Trusted_Send(d, true, 0x02, 0xABCD, b, 512); },
         ata_Registers(0x5F, 0x02, 1, 0xABCD00, 0x00), 12, ata_Transfer(P::UDMA_DATA_OUT, OUT, 512, AtaUnit::blocks512),
         ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Trusted Send DMA - Security Protocol 02, Specific: ABCD",
         "Trusted Send DMA", 0},
    };
    check_Cases(cases);
}

// Covers the subcommand in the feature register, the split block count and offset, the time-out
// and the activate subcommand. For 0x0F the block count 5, the offset 6 and the buffer all have to
// be dropped: COUNT and LBA must be 0 and no data phase may follow, in the PIO and the DMA form
// alike.
TEST_F(AtaCmdsData, DownloadMicrocodeAsTheDriveSawIt)
{
    const std::vector<AtaBuilderCase> cases = {
        {"DOWNLOAD MICROCODE, deferred with offsets, default time-out",
         [](tDevice* d, uint8_t* b) { return ata_Download_Microcode(d, 0x0E, 2, 0, false, b, 1024, true, false, 0); },
         ata_Registers(0x92, 0x0E, 2, 0, 0x00), 12, ata_Transfer(P::PIO_DATA_OUT, OUT, 1024, AtaUnit::blocks512),
         MICROCODE_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA Download Microcode, subcommand 0xE", "Download Microcode",
         0},
        {"DOWNLOAD MICROCODE DMA, buffer offset in LBA 23:8, own time-out",
         [](tDevice* d, uint8_t* b) {
             // The final argument is in seconds and replaces the default, so 120 must arrive as
             // 120000 ms. The offset 0x0002 shows up shifted by eight bits, as LBA 0x000200.
             return ata_Download_Microcode(d, 0x0E, 1, 0x0002, true, b, 512, false, false, 120);
         },
         ata_Registers(0x93, 0x0E, 1, 0x000200, 0x00), 12, ata_Transfer(P::UDMA_DATA_OUT, OUT, 512, AtaUnit::blocks512),
         120000, SUCCESS, "Sending ATA Download Microcode DMA, subcommand 0xE", "Download Microcode DMA", 0},
        {"DOWNLOAD MICROCODE of 256 blocks: the length leaves the count register",
         [](tDevice* d, uint8_t* b) {
             // A count of 0x0100 has a zero low byte: COUNT reads 0 and the 1 moves to LBA bits
             // 7:0. The length then travels by T_LENGTH 3 in blocks, where TRUSTED RECEIVE of the
             // same size uses bytes.
             return ata_Download_Microcode(d, 0x07, 0x0100, 0, false, b, 131072, true, true, 0);
         },
         ata_Registers(0x92, 0x07, 0, 0x000001, 0x00), 12,
         ata_Transfer(P::PIO_DATA_OUT, OUT, 131072, AtaUnit::tpsiuBlocks), MICROCODE_DEFAULT_TIMEOUT_MS, SUCCESS,
         "Sending ATA Download Microcode, subcommand 0x7", "Download Microcode", 0},
        {"DOWNLOAD MICROCODE activate is non-data whatever the buffer arguments",
         [](tDevice* d, uint8_t* b) { return ata_Download_Microcode(d, 0x0F, 5, 6, false, b, 2560, false, true, 0); },
         ata_Registers(0x92, 0x0F, 0, 0, 0x00), 12, ata_Non_Data(), MICROCODE_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Download Microcode, subcommand 0xF", "Download Microcode", 0},
        {"DOWNLOAD MICROCODE DMA activate keeps its code",
         [](tDevice* d, uint8_t* b) { return ata_Download_Microcode(d, 0x0F, 5, 6, true, b, 2560, false, true, 0); },
         ata_Registers(0x93, 0x0F, 0, 0, 0x00), 12, ata_Non_Data(), MICROCODE_DEFAULT_TIMEOUT_MS, ABORTED,
         "Sending ATA Download Microcode DMA, subcommand 0xF", "Download Microcode DMA", 0},
    };
    check_Cases(cases);
}

// The device register is a sum of independent bits: 0x40 for LBA addressing, 0x10 for device 1,
// 0xA0 for the legacy bits and the LBA's bits 27:24. LBA 0x5000000 on parallel ATA device 1
// therefore gives 0xA0 + 0x40 + 0x10 + 5 = 0xF5, and READ BUFFER, which has no LBA, gives 0xB0.
TEST_F(AtaCmdsData, DeviceRegisterFollowsTheDrive)
{
    struct Row
    {
        const char* label;
        bool sata;
        bool device1;
        uint8_t lbaCommand; // READ SECTORS of LBA 0x5000000
        uint8_t plain;      // READ BUFFER
    };
    const Row rows[] = {
        {"SATA", true, false, 0x45, 0x00},
        {"SATA, device 1", true, true, 0x55, 0x10},
        {"parallel ATA", false, false, 0xE5, 0xA0},
        {"parallel ATA, device 1", false, true, 0xF5, 0xB0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Only the device record changes between rows. The simulated drive stays the same, so a
        // different register can come only from the builder.
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = row.sata;
        device.driveInfo.ataCapabilityFlags.isDevice1 = row.device1;
        std::vector<uint8_t> buffer(512);
        clear_Logs();
        // The return values are left unchecked on purpose of the register test: what counts is the
        // device byte each command carried, in the order sent.
        ata_Read_Sectors(&device, 0x5000000, buffer.data(), 1, 512, false);
        ata_Read_Buffer(&device, buffer.data(), false);
        const std::vector<SimAtaLogEntry> entries = sent();
        // Must stop the test on a mismatch, since the next lines index both entries.
        ASSERT_EQ(2u, entries.size()) << log_Text();
        EXPECT_EQ(row.lbaCommand, entries[0].ata.taskFile.device) << entries[0].text();
        EXPECT_EQ(row.plain, entries[1].ata.taskFile.device) << entries[1].text();
    }
}

// The plain DMA and multiword DMA modes share one protocol value for both directions, while UDMA
// has one value for each. The direction bit is therefore checked separately in every row.
TEST_F(AtaCmdsData, DmaModeChoosesTheProtocol)
{
    struct Row
    {
        uint32_t dmaMode;
        uint8_t readProtocol;
        uint8_t writeProtocol;
    };
    const Row rows[] = {
        {ATA_DMA_MODE_DMA, P::DMA, P::DMA},
        {ATA_DMA_MODE_MWDMA, P::DMA, P::DMA},
        {ATA_DMA_MODE_UDMA, P::UDMA_DATA_IN, P::UDMA_DATA_OUT},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.dmaMode);
        device.driveInfo.ataCapabilityFlags.dmaMode = row.dmaMode;
        std::vector<uint8_t> buffer(4096, 0x5A);
        clear_Logs();
        // The write uses the 48-bit form and the read the 28-bit form, so each mode is checked
        // against both CDB sizes.
        EXPECT_EQ(SUCCESS, ata_Write_DMA(&device, 40, buffer.data(), 4096, true, false));
        EXPECT_EQ(SUCCESS, ata_Read_DMA(&device, 40, buffer.data(), 8, 4096, false));
        const std::vector<SimAtaLogEntry> entries = sent();
        ASSERT_EQ(2u, entries.size()) << log_Text();
        EXPECT_EQ(row.writeProtocol, entries[0].ata.protocol) << entries[0].text();
        EXPECT_FALSE(entries[0].ata.tDir) << entries[0].text();
        EXPECT_EQ(row.readProtocol, entries[1].ata.protocol) << entries[1].text();
        EXPECT_TRUE(entries[1].ata.tDir) << entries[1].text();
    }
}

// The SAT field holds a power of two, so the setting is rounded down: 3 gives 1 (two sectors) and
// 255 gives 7 (128 sectors). A setting of 0 has no logarithm and must give 0, the same as 1.
TEST_F(AtaCmdsData, MultipleCountIsLog2OfTheDriveSetting)
{
    const std::pair<uint8_t, uint8_t> rows[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {16, 4}, {128, 7}, {255, 7}};
    std::vector<uint8_t> buffer(512);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.first));
        // Changes the record only; the drive's own multiple mode is not set to match. That is why
        // the results of the two commands below are not checked, just the count they carried.
        device.driveInfo.ataCapabilityFlags.multipleSectorCount = row.first;
        clear_Logs();
        // One 28-bit read and one 48-bit write, so the field is checked in the 12-byte and the
        // 16-byte CDB.
        ata_Read_Multiple(&device, 0, buffer.data(), 1, 512, false);
        ata_Write_Multiple(&device, 0, buffer.data(), 512, true, false);
        const std::vector<SimAtaLogEntry> entries = sent();
        ASSERT_EQ(2u, entries.size()) << log_Text();
        EXPECT_EQ(row.second, entries[0].ata.multipleCount) << entries[0].text();
        EXPECT_EQ(row.second, entries[1].ata.multipleCount) << entries[1].text();
    }
}

// Each row breaks one rule and must be turned down before anything reaches SG_IO. The limits are
// tested at the first bad value: 0x10000000 is the first LBA that needs bit 28, 0x1000000000000 is
// 2^48, and 257 and 65537 sectors would each wrap to a count of 1.
TEST_F(AtaCmdsData, RefusedArgumentsSendNothing)
{
    // Large enough for the longest request in the table, 65537 sectors, so no row passes a length
    // greater than its buffer.
    std::vector<uint8_t> big(65537u * 512u);
    uint8_t* buf = big.data();
    // The first row ignores the device it is given and passes null itself; the others get the
    // fixture's open drive, so only the tested argument is wrong.
    check_Refused({
        {"null device", [&](tDevice*) { return ata_Read_Sectors(nullptr, 0, buf, 1, 512, false); }},
        {"READ SECTORS null buffer", [](tDevice* d) { return ata_Read_Sectors(d, 0, nullptr, 1, 512, false); }},
        {"READ MULTIPLE null buffer", [](tDevice* d) { return ata_Read_Multiple(d, 0, nullptr, 1, 512, true); }},
        {"READ DMA null buffer", [](tDevice* d) { return ata_Read_DMA(d, 0, nullptr, 1, 512, true); }},
        {"WRITE SECTORS null buffer", [](tDevice* d) { return ata_Write_Sectors(d, 0, nullptr, 512, false); }},
        {"WRITE MULTIPLE null buffer", [](tDevice* d) { return ata_Write_Multiple(d, 0, nullptr, 512, true, false); }},
        {"WRITE DMA null buffer", [](tDevice* d) { return ata_Write_DMA(d, 0, nullptr, 512, true, true); }},
        {"READ STREAM null buffer",
         [](tDevice* d) { return ata_Read_Stream_Ext(d, true, 0, false, false, 0, 0, nullptr, 512); }},
        {"WRITE STREAM null buffer",
         [](tDevice* d) { return ata_Write_Stream_Ext(d, false, 0, false, false, 0, 0, nullptr, 512); }},
        {"READ BUFFER null buffer", [](tDevice* d) { return ata_Read_Buffer(d, nullptr, false); }},
        {"WRITE BUFFER null buffer", [](tDevice* d) { return ata_Write_Buffer(d, nullptr, true); }},
        {"DATA SET MANAGEMENT null buffer",
         [](tDevice* d) { return ata_Data_Set_Management(d, true, nullptr, 512, false); }},
        {"WRITE UNCORRECTABLE mode 00h", [](tDevice* d) { return ata_Write_Uncorrectable(d, 0x00, 1, 0); }},
        {"WRITE UNCORRECTABLE mode 56h", [](tDevice* d) { return ata_Write_Uncorrectable(d, 0x56, 1, 0); }},
        // A 28-bit address above bit 27, or a 48-bit one above bit 47, would reach another sector.
        {"READ SECTORS, LBA beyond 28 bits",
         [&](tDevice* d) { return ata_Read_Sectors(d, 0x10000000, buf, 1, 512, false); }},
        {"WRITE DMA, LBA beyond 28 bits",
         [&](tDevice* d) { return ata_Write_DMA(d, 0x10000000, buf, 512, false, false); }},
        {"WRITE SECTORS EXT, LBA beyond 48 bits",
         [&](tDevice* d) { return ata_Write_Sectors(d, 0x1000000000000, buf, 512, true); }},
        {"READ VERIFY, LBA beyond 28 bits",
         [](tDevice* d) { return ata_Read_Verify_Sectors(d, false, 1, 0x10000000); }},
        {"ZERO EXT, LBA beyond 48 bits", [](tDevice* d) { return ata_Zeros_Ext(d, 1, 0x1000000000000, false); }},
        {"WRITE UNCORRECTABLE, LBA beyond 48 bits",
         [](tDevice* d) { return ata_Write_Uncorrectable(d, 0x55, 1, 0x1000000000000); }},
        // Counts the form cannot carry would wrap to fewer sectors than the buffer holds.
        {"READ SECTORS of 257 sectors, 28-bit",
         [&](tDevice* d) { return ata_Read_Sectors(d, 0, buf, 257, 257 * 512, false); }},
        {"READ VERIFY of 257 sectors, 28-bit", [](tDevice* d) { return ata_Read_Verify_Sectors(d, false, 257, 0); }},
        {"WRITE MULTIPLE of 257 sectors, 28-bit",
         [&](tDevice* d) { return ata_Write_Multiple(d, 0, buf, 257 * 512, false, false); }},
        {"WRITE DMA EXT of 65537 sectors",
         [&](tDevice* d) { return ata_Write_DMA(d, 0, buf, 65537u * 512u, true, false); }},
        // A write must be a whole, non-zero number of logical sectors.
        {"WRITE SECTORS of no data", [&](tDevice* d) { return ata_Write_Sectors(d, 0, buf, 0, true); }},
        {"WRITE SECTORS of part of a sector", [&](tDevice* d) { return ata_Write_Sectors(d, 0, buf, 700, true); }},
        {"WRITE STREAM of part of a sector",
         [&](tDevice* d) { return ata_Write_Stream_Ext(d, false, 0, false, false, 0, 0, buf, 100); }},
    });
}

// Covers the builders with a DMA flag and also DATA SET MANAGEMENT, which has no PIO choice in its
// arguments and so cannot be sent at all in this mode.
TEST_F(AtaCmdsData, NoDmaModeRefusesEveryDmaForm)
{
    // Replaces the UDMA mode set when the drive was opened. SetUp opens the drive anew for each
    // test, so nothing has to be restored.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    std::vector<uint8_t> buffer(4096);
    uint8_t* buf = buffer.data();
    check_Refused({
        {"READ DMA", [&](tDevice* d) { return ata_Read_DMA(d, 0, buf, 1, 512, false); }},
        {"READ DMA EXT", [&](tDevice* d) { return ata_Read_DMA(d, 0, buf, 1, 512, true); }},
        {"WRITE DMA", [&](tDevice* d) { return ata_Write_DMA(d, 0, buf, 512, false, false); }},
        {"WRITE DMA FUA EXT", [&](tDevice* d) { return ata_Write_DMA(d, 0, buf, 512, true, true); }},
        {"READ STREAM DMA", [&](tDevice* d) { return ata_Read_Stream_Ext(d, true, 0, false, false, 0, 0, buf, 512); }},
        {"WRITE STREAM DMA",
         [&](tDevice* d) { return ata_Write_Stream_Ext(d, true, 0, false, false, 0, 0, buf, 512); }},
        {"READ BUFFER DMA", [&](tDevice* d) { return ata_Read_Buffer(d, buf, true); }},
        {"WRITE BUFFER DMA", [&](tDevice* d) { return ata_Write_Buffer(d, buf, true); }},
        {"DATA SET MANAGEMENT", [&](tDevice* d) { return ata_Data_Set_Management(d, true, buf, 512, false); }},
        {"TRUSTED RECEIVE DMA", [&](tDevice* d) { return ata_Trusted_Receive(d, true, 0, 0, buf, 512); }},
        {"TRUSTED SEND DMA", [&](tDevice* d) { return ata_Trusted_Send(d, true, 1, 0, buf, 512); }},
        {"DOWNLOAD MICROCODE DMA",
         [&](tDevice* d) { return ata_Download_Microcode(d, 0x0E, 1, 0, true, buf, 512, false, false, 0); }},
    });
    // The PIO forms still go.
    clear_Logs();
    // Uses the same buffer and a length that was refused above, which shows that the DMA mode
    // caused the refusals and not the other arguments.
    EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 0, buf, 1, 512, false));
    EXPECT_EQ(SUCCESS, ata_Read_Buffer(&device, buf, false));
    EXPECT_EQ(2u, sent().size()) << log_Text();
}

// A block size of 0 would make that division fault, so the builders have to notice it first. READ
// STREAM belongs to the list although it is a read: like the writes it gets a byte length and no
// sector count.
TEST_F(AtaCmdsData, UnknownLogicalBlockSizeRefusesTheWrites)
{
    // The write builders count sectors by dividing by the logical block size.
    device.driveInfo.logicalBlockSize = 0;
    std::vector<uint8_t> buffer(4096);
    uint8_t* buf = buffer.data();
    // 4096 bytes is a valid length on this drive, which leaves the unknown block size as the only
    // ground for refusal.
    check_Refused({
        {"WRITE SECTORS", [&](tDevice* d) { return ata_Write_Sectors(d, 0, buf, 4096, false); }},
        {"WRITE SECTORS (NO RETRY)", [&](tDevice* d) { return ata_Write_Sectors_No_Retry(d, 0, buf, 4096); }},
        {"WRITE MULTIPLE", [&](tDevice* d) { return ata_Write_Multiple(d, 0, buf, 4096, true, false); }},
        {"WRITE DMA", [&](tDevice* d) { return ata_Write_DMA(d, 0, buf, 4096, true, true); }},
        {"READ STREAM", [&](tDevice* d) { return ata_Read_Stream_Ext(d, false, 0, false, false, 0, 0, buf, 4096); }},
        {"WRITE STREAM", [&](tDevice* d) { return ata_Write_Stream_Ext(d, true, 0, false, false, 0, 0, buf, 4096); }},
    });
}

// Tries a PIO read, a DMA write and a command without data for each type, so the refusal is seen
// for all three kinds of data phase.
TEST_F(AtaCmdsData, OtherPassthroughTypesAreRefused)
{
    std::vector<uint8_t> buffer(512);
    for (ePassthroughMethod type : {ATA_PASSTHROUGH_NON_USB, ATA_PASSTHROUGH_UNKNOWN, NVME_PASSTHROUGH_JMICRON})
    {
        SCOPED_TRACE(static_cast<int>(type));
        // The record was opened with the SAT type; replacing it is the only change, and the
        // simulated drive could still have answered.
        device.driveInfo.passthroughHacks.passthroughType = type;
        clear_Logs();
        EXPECT_EQ(BAD_PARAMETER, ata_Read_Sectors(&device, 0, buffer.data(), 1, 512, false));
        EXPECT_EQ(BAD_PARAMETER, ata_Write_DMA(&device, 0, buffer.data(), 512, true, false));
        EXPECT_EQ(BAD_PARAMETER, ata_Read_Verify_Sectors(&device, true, 1, 0));
        // Together with the result this shows that the builders gave up before SG_IO, not that the
        // drive rejected the commands.
        EXPECT_EQ(0u, sg_Io_Count()) << log_Text();
    }
}

// Writes through each form, compares the medium directly and then reads back through the matching
// read form. The direct comparison matters: a write and a read that both went to the same wrong
// address would agree with each other.
TEST_F(AtaCmdsData, WrittenDataReachesTheMediumAndReadsBack)
{
    ASSERT_EQ(SUCCESS, ata_Set_Multiple_Mode(&device, 16));
    // One pair of write and read calls under a common signature: LBA, buffer and byte length. The
    // lambdas fill in the form's fixed flags and the sector count the read builders want.
    struct Form
    {
        const char* label;
        uint64_t lba;
        std::function<eReturnValues(tDevice*, uint64_t, uint8_t*, uint32_t)> write;
        std::function<eReturnValues(tDevice*, uint64_t, uint8_t*, uint32_t)> read;
    };
    // The addresses exercise the register split. The 16 sectors from 0x0FFFFFF0 end at 0x0FFFFFFF,
    // the last 28-bit address, and the EXT forms use LBAs with bits set above bit 31, which would
    // land elsewhere if the upper half were lost.
    const Form forms[] = {
        {"SECTORS", 0x0FFFFFF0,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_Sectors(d, l, b, n, false); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             // The fixed 512 matches the default drive's sector size: 8192 bytes give 16 sectors.
             // The other read lambdas rely on the same size.
             return ata_Read_Sectors(d, l, b, static_cast<uint16_t>(n / 512), n, false);
         }},
        {"SECTORS EXT", 0x0000123456789000,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_Sectors(d, l, b, n, true); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             return ata_Read_Sectors(d, l, b, static_cast<uint16_t>(n / 512), n, true);
         }},
        {"MULTIPLE", 4096,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_Multiple(d, l, b, n, false, false); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             return ata_Read_Multiple(d, l, b, static_cast<uint16_t>(n / 512), n, false);
         }},
        {"MULTIPLE FUA EXT", 0x0000200000000000,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_Multiple(d, l, b, n, true, true); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             return ata_Read_Multiple(d, l, b, static_cast<uint16_t>(n / 512), n, true);
         }},
        {"DMA", 0x00ABCDE0,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_DMA(d, l, b, n, false, false); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             return ata_Read_DMA(d, l, b, static_cast<uint16_t>(n / 512), n, false);
         }},
        {"DMA FUA EXT", 0x0000FFFFFFFF0000,
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) { return ata_Write_DMA(d, l, b, n, true, true); },
         [](tDevice* d, uint64_t l, uint8_t* b, uint32_t n) {
             return ata_Read_DMA(d, l, b, static_cast<uint16_t>(n / 512), n, true);
         }},
    };
    // Raised for every form, so data left by an earlier form cannot be mistaken for this one's.
    uint8_t seed = 1;
    for (const Form& form : forms)
    {
        SCOPED_TRACE(form.label);
        std::vector<uint8_t> written = pattern(8192, seed++);
        // Fatal on failure, because neither comparison below means anything if the write did not
        // succeed.
        ASSERT_EQ(SUCCESS, form.write(&device, form.lba, written.data(), 8192)) << log_Text();
        EXPECT_TRUE(written == medium_Bytes(form.lba, 16)) << "the medium does not hold the data";
        // Filled with a value unlike the pattern, so a read that reports success without
        // delivering data fails the comparison.
        std::vector<uint8_t> readBack(8192, 0xEE);
        ASSERT_EQ(SUCCESS, form.read(&device, form.lba, readBack.data(), 8192)) << log_Text();
        EXPECT_TRUE(written == readBack) << "the read did not return the data";
    }
}

// Uses a drive with 4096-byte sectors to tell logical sectors from 512-byte units: 32768 bytes
// must give a count of 8, where 512-byte units would give 64.
TEST_F(AtaCmdsData, WritesCountInLogicalSectors)
{
    SimAtaDriveConfig config = ata_Builder_Drive_Config();
    config.identity.logicalBlockSize = 4096;
    config.identity.physicalBlockExponent = 0;
    // Builds a new machine and replaces the sat and ata pointers, so pointers taken before this
    // call must not be used. The logs are also cleared, which lets the check below expect exactly
    // one command.
    open_Drive(config);
    std::vector<uint8_t> written = pattern(32768, 9);
    ASSERT_EQ(SUCCESS, ata_Write_DMA(&device, 1000, written.data(), 32768, true, false)) << log_Text();
    // Taken before the read below, so the single entry is the write.
    const std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size()) << log_Text();
    EXPECT_EQ(8, entries[0].ata.taskFile.count) << entries[0].text();
    EXPECT_TRUE(entries[0].ata.tType) << "the count is in logical sectors: " << entries[0].text();
    EXPECT_TRUE(written == medium_Bytes(1000, 8));
    std::vector<uint8_t> readBack(32768);
    // Reads through the PIO form although the write used DMA; both must agree that 8 sectors are
    // 32768 bytes.
    ASSERT_EQ(SUCCESS, ata_Read_Sectors(&device, 1000, readBack.data(), 8, 32768, true)) << log_Text();
    EXPECT_TRUE(written == readBack);
}

// A 28-bit command has eight bits for the count, so 256 sectors are sent as 0, which ATA reads as
// 256. The test makes sure this limit is still accepted and moves all the data, while 257 sectors
// are refused elsewhere.
TEST_F(AtaCmdsData, LargestTwentyEightBitWriteSendsCountZero)
{
    ASSERT_EQ(SUCCESS, ata_Set_Multiple_Mode(&device, 16));
    // This SAT layer reads a zero COUNT as no data; given the length in the SCSI transfer length
    // instead (a TSPIU translator) it hands all 256 sectors to the drive.
    device.driveInfo.passthroughHacks.ataHacks.alwaysTspiu = true;
    // 256 sectors is as long as the pattern stays free of repeated blocks, so a sector written to
    // the wrong place in the run would be noticed.
    std::vector<uint8_t> written = pattern(256 * 512, 3);
    // Drops the Set Multiple Mode command from the log; without this the count of one entry below
    // would fail.
    clear_Logs();
    // The run from 0x0FFFFE00 ends at 0x0FFFFEFF, still inside the 28-bit range, so only the count
    // is at its limit.
    ASSERT_EQ(SUCCESS, ata_Write_Multiple(&device, 0x0FFFFE00, written.data(), 256 * 512, false, false)) << log_Text();
    const std::vector<SimAtaLogEntry> entries = sent();
    ASSERT_EQ(1u, entries.size()) << log_Text();
    EXPECT_EQ(0, entries[0].ata.taskFile.count) << entries[0].text();
    EXPECT_TRUE(written == medium_Bytes(0x0FFFFE00, 256)) << "all 256 sectors were written";
}

// Runs the same failures with two styles of sense data from the SAT layer. In both, the error must
// reach the caller as FAILURE with the drive's status and error bits kept in lastAtaRegisters.
TEST_F(AtaCmdsData, UnreadableSectorFailsTheReadAtItsAddress)
{
    const SimSatSense flavours[] = {SimSatSense::libata, SimSatSense::descriptor};
    for (SimSatSense flavour : flavours)
    {
        SCOPED_TRACE(static_cast<int>(flavour));
        SimSatConfig satConfig;
        satConfig.sense = flavour;
        // Each round needs a fresh drive, since the previous one ended by rewriting the bad
        // sector. The sector must be marked after this call, because the ata pointer then refers
        // to the new drive.
        open_Drive(ata_Builder_Drive_Config(), satConfig);
        ata->medium().add_Unreadable(1234);
        std::vector<uint8_t> buffer(4096);

        // Sectors 1230 to 1237 include the bad one in the middle, so the failure is not tied to
        // the first address of the request.
        EXPECT_EQ(FAILURE, ata_Read_Sectors(&device, 1230, buffer.data(), 8, 4096, false)) << log_Text();
        EXPECT_NE(0, device.driveInfo.lastAtaRegisters.status & 0x01) << "ERR";
        EXPECT_NE(0, device.driveInfo.lastAtaRegisters.error & 0x40) << "UNC";
        // Repeats the failure with a 48-bit DMA read that starts on the bad sector. Its registers
        // are the ones examined next, so no other command may come in between.
        EXPECT_EQ(FAILURE, ata_Read_DMA(&device, 1234, buffer.data(), 1, 512, true)) << log_Text();
        EXPECT_NE(0, device.driveInfo.lastAtaRegisters.error & 0x40) << "UNC";
        // The address is checked for the descriptor style alone; for the other style the test asks
        // no more than the status and error bits.
        if (flavour == SimSatSense::descriptor)
        {
            const ataReturnedRegisters& r = device.driveInfo.lastAtaRegisters;
            // Joins LBA bits 31:0 from the register bytes; in a 48-bit command the "Ext" low byte
            // holds bits 31:24. For 1234, which is 0x4D2, the low byte is 0xD2, the middle byte
            // 0x04 and the rest 0.
            const uint64_t lba = static_cast<uint64_t>(r.lbaLow) | (static_cast<uint64_t>(r.lbaMid) << 8) |
                                 (static_cast<uint64_t>(r.lbaHigh) << 16) | (static_cast<uint64_t>(r.lbaLowExt) << 24);
            EXPECT_EQ(1234u, lba) << "the first unreadable LBA";
        }
        // A verify moves no data to the host, so this shows the error is also found without a data
        // phase.
        EXPECT_EQ(FAILURE, ata_Read_Verify_Sectors(&device, true, 8, 1230)) << log_Text();
        // Sectors beside it still read.
        EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 1235, buffer.data(), 8, 4096, true)) << log_Text();
        // Writing the sector reallocates it.
        std::vector<uint8_t> fresh = pattern(512, 42);
        ASSERT_EQ(SUCCESS, ata_Write_Sectors(&device, 1234, fresh.data(), 512, false)) << log_Text();
        // The same address that failed above now has to succeed and return the new contents, not
        // just a good status.
        EXPECT_EQ(SUCCESS, ata_Read_DMA(&device, 1234, buffer.data(), 1, 512, false)) << log_Text();
        EXPECT_EQ(0, memcmp(fresh.data(), buffer.data(), 512));
    }
}

// Writes the drive's buffer and reads it back, first by PIO and then by DMA.
TEST_F(AtaCmdsData, BufferCommandsKeepTheBlock)
{
    for (bool dma : {false, true})
    {
        SCOPED_TRACE(dma);
        // A different seed for each round keeps the block left by the PIO round from passing as
        // the result of the DMA round.
        std::vector<uint8_t> block = pattern(512, dma ? 0x80 : 0x10);
        ASSERT_EQ(SUCCESS, ata_Write_Buffer(&device, block.data(), dma)) << log_Text();
        std::vector<uint8_t> readBack(512);
        ASSERT_EQ(SUCCESS, ata_Read_Buffer(&device, readBack.data(), dma)) << log_Text();
        EXPECT_TRUE(block == readBack);
    }
}

// Writes data to two separate areas, clears one by TRIM and the other by ZERO EXT, and checks the
// medium itself.
TEST_F(AtaCmdsData, TrimAndZeroExtClearTheSectors)
{
    std::vector<uint8_t> data = pattern(8 * 512, 5);
    // Both areas must hold data first; on a medium that already read as zeros the final checks
    // would prove nothing.
    ASSERT_EQ(SUCCESS, ata_Write_DMA(&device, 100, data.data(), 8 * 512, true, false));
    ASSERT_EQ(SUCCESS, ata_Write_DMA(&device, 200, data.data(), 8 * 512, true, false));
    std::vector<uint8_t> ranges(512);
    // Only the first entry is filled; the others in the block stay zero and so have no length. The
    // range covers LBA 100 to 107 and does not touch the area at 200.
    put_Range(ranges.data(), 100, 8);
    ASSERT_EQ(SUCCESS, ata_Data_Set_Management(&device, true, ranges.data(), 512, false)) << log_Text();
    // Sent without the TRIM option, so this area has to be cleared by the zero command itself.
    ASSERT_EQ(SUCCESS, ata_Zeros_Ext(&device, 8, 200, false)) << log_Text();
    const std::vector<uint8_t> zeros(8 * 512, 0);
    EXPECT_TRUE(zeros == medium_Bytes(100, 8)) << "trimmed";
    EXPECT_TRUE(zeros == medium_Bytes(200, 8)) << "zeroed";
}
} // namespace
