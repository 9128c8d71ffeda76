// Queued (NCQ) builders against the simulated SATA drive: tag, priority, length in the feature
// registers, device register and the choice between the 16- and the 32-byte CDB, as the SAT
// layer decoded them.
#include <gtest/gtest.h>

#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_ncq.h"

namespace
{
// FPDMA with the length in the feature registers.
AtaTransfer fpdma(bool in, uint32_t bytes, bool logicalSectors)
{
    // Built field by field instead of through ata_Transfer, because queued commands use the count
    // register for tag and priority and must give their length elsewhere.
    AtaTransfer transfer;
    transfer.protocol = SimSatProtocol::FPDMA;
    transfer.direction = in ? SG_DXFER_FROM_DEV : SG_DXFER_TO_DEV;
    transfer.bytes = bytes;
    // In the SAT CDB, T_LENGTH 1 says that the transfer length is in the feature field.
    transfer.tLength = 1;
    transfer.bytBlok = true;
    // With BYT_BLOK set, T_TYPE picks the unit: logical sectors for queued reads and writes,
    // 512-byte blocks for the SEND and RECEIVE cases. The two differ on a drive with 4096-byte
    // sectors.
    transfer.tType = logicalSectors;
    return transfer;
}

// Works on its own copy of the registers, so it can wrap an ata_Registers call directly inside a
// table row; those calls pass no ICC.
SimAtaTaskFile with_Icc(SimAtaTaskFile taskFile, uint8_t icc)
{
    taskFile.icc = icc;
    return taskFile;
}

// The CDB size is an argument because it is part of what is tested: the rows expect 32 bytes as
// soon as ICC or the auxiliary register is non-zero, and 16 otherwise.
AtaBuilderCase ncq_Case(const char* label, std::function<eReturnValues(tDevice*, uint8_t*)> send,
                        const SimAtaTaskFile& registers, unsigned cdbSize, const AtaTransfer& transfer,
                        eReturnValues result, const char* announce, const char* resultName)
{
    return AtaBuilderCase{label,  std::move(send), registers,  cdbSize, transfer, ATA_TEST_DEFAULT_TIMEOUT_MS,
                          result, announce,        resultName, 0};
}

// The simulated drive queues reads and writes but knows no NCQ NON-DATA, SEND or RECEIVE FPDMA
// QUEUED: it aborts them, so those cases check what was sent.
class AtaNcqCmdsTest : public AtaBuilderSimFixture
{
};

// Worked values: priority 2 and tag 5 give 8000h | 28h = 8028h, and priority 1 with tag 31 gives
// 4000h | F8h = 40F8h. The device register is 40h, and FUA adds 80h to make C0h.
TEST_F(AtaNcqCmdsTest, QueuedReadsAndWrites)
{
    check_Cases({
        // Tag 5 in COUNT 7:3, priority 2 in COUNT 15:14, 8 sectors in FEATURE, FUA in device bit 7.
        ncq_Case(
            "read, FUA, tag 5, priority 2",
            [](tDevice* d, uint8_t* b) {
                // The 8 sectors go to the feature register as 0008h, and 8 * 512 gives the 4096
                // bytes expected for the transfer.
                return ata_NCQ_Read_FPDMA_Queued(d, true, 0x0000123456789ABCULL, b, 8, 2, 5, 0);
            },
            ata_Registers(0x60, 0x0008, 0x8028, 0x0000123456789ABCULL, 0xC0), 16, fpdma(true, 4096, true), SUCCESS,
            "Sending ATA Read FPDMA Queued", "Read FPDMA Queued"),
        ncq_Case(
            "write, tag 31, priority 1",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Write_FPDMA_Queued(d, false, 0x2000, b, 0x0102, 1, 31, 0); },
            ata_Registers(0x61, 0x0102, 0x40F8, 0x2000, 0x40), 16, fpdma(false, 0x0102 * 512, true), SUCCESS,
            "Sending ATA Write FPDMA Queued", "Write FPDMA Queued"),
        // A non-zero ICC needs the 32-byte CDB.
        ncq_Case(
            "read with ICC",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Read_FPDMA_Queued(d, false, 0x10, b, 1, 0, 0, 0x2A); },
            with_Icc(ata_Registers(0x60, 0x0001, 0x0000, 0x10, 0x40), 0x2A), 32, fpdma(true, 512, true), SUCCESS,
            "Sending ATA Read FPDMA Queued", "Read FPDMA Queued"),
    });
}

// The feature register still counts sectors, but the byte length must follow the drive: 3 * 4096 =
// 12288. A length based on 512 would be 1536 and would cut the transfer short.
TEST_F(AtaNcqCmdsTest, QueuedTransferFollowsTheLogicalSectorSize)
{
    SimAtaDriveConfig config = ata_Builder_Drive_Config();
    config.identity.logicalBlockSize = 4096;
    config.identity.maxLba = 0x0000000FFFFFFFFFULL;
    // Reopens the drive with the changed identity; the settings above must be complete by then.
    open_Drive(config);
    check_Cases({
        ncq_Case(
            "read 3 sectors of 4096 bytes",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Read_FPDMA_Queued(d, false, 0x40, b, 3, 0, 1, 0); },
            ata_Registers(0x60, 0x0003, 0x0008, 0x40, 0x40), 16, fpdma(true, 3 * 4096, true), SUCCESS,
            "Sending ATA Read FPDMA Queued", "Read FPDMA Queued"),
    });
}

// The tag sits in count bits 7:3 here too, and the upper count byte is free for the subcommand:
// 77h with tag 4 gives 7720h. The abort case names its target tag in the LBA as 7 << 3 = 38h,
// separate from its own tag 3 in the count.
TEST_F(AtaNcqCmdsTest, NonDataSubcommands)
{
    // ABCh << 4 | 3 gives ABC3h. Deadline handling uses feature bit 5 for the read flag and bit 4
    // for the write flag. Zeros ext splits its sector count: for 0123h the low byte goes to
    // feature 15:8 (2306h) and the high byte to count 15:8 (0130h, with tag 6 as 30h). Its trim
    // flag is auxiliary bit 1, which forces the 32-byte CDB.
    check_Cases({
        // Subcommand in FEATURE 3:0, the 12 specific bits above it.
        ncq_Case(
            "general form", [](tDevice* d, uint8_t*) { return ata_NCQ_Non_Data(d, 0x3, 0x0ABC, 0x77, 4, 0x1122, 0); },
            ata_Registers(0x63, 0xABC3, 0x7720, 0x1122, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 3", "NCQ Non Data"),
        ncq_Case(
            "abort NCQ queue", [](tDevice* d, uint8_t*) { return ata_NCQ_Abort_NCQ_Queue(d, 2, 1, 3, 7); },
            ata_Registers(0x63, 0x0020, 0x4018, 7 << 3, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 0", "NCQ Non Data"),
        ncq_Case(
            "deadline handling, read data not continue",
            [](tDevice* d, uint8_t*) { return ata_NCQ_Deadline_Handling(d, true, false, 1); },
            ata_Registers(0x63, 0x0021, 0x0008, 0, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 1", "NCQ Non Data"),
        ncq_Case(
            "deadline handling, write data not continue",
            [](tDevice* d, uint8_t*) { return ata_NCQ_Deadline_Handling(d, false, true, 0); },
            ata_Registers(0x63, 0x0011, 0x0000, 0, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 1", "NCQ Non Data"),
        // SET FEATURES subcommand 02h: FEATURE 05h, FEATURE ext 02h; LBA high bits 11:8 in LBA 27:24.
        ncq_Case(
            "set features",
            [](tDevice* d, uint8_t*) { return ata_NCQ_Set_Features(d, 0x02, 0x05, 0x11, 0x22, 0x0A33, 2); },
            ata_Registers(0x63, 0x0205, 0x0510, 0x0A332211, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 5", "NCQ Non Data"),
        ncq_Case(
            "zeros ext with trim is a complete command",
            [](tDevice* d, uint8_t*) { return ata_NCQ_Zeros_Ext(d, 0x0123, 0x1000, true, 6); },
            ata_Registers(0x63, 0x2306, 0x0130, 0x1000, 0x40, 0x00000002), 32, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 6", "NCQ Non Data"),
        ncq_Case(
            "zeros ext without trim",
            [](tDevice* d, uint8_t*) { return ata_NCQ_Zeros_Ext(d, 0x0008, 0x2000, false, 6); },
            ata_Registers(0x63, 0x0806, 0x0030, 0x2000, 0x40), 16, ata_Non_Data(), ABORTED,
            "Sending ATA NCQ Non Data, Subcommand 6", "NCQ Non Data"),
    });
}

// The subcommand moves into count 12:8, between priority and tag, while feature holds the length
// in 512-byte blocks. Priority 3, subcommand 2 and tag 10 give C000h | 0200h | 50h = C250h.
TEST_F(AtaNcqCmdsTest, SendAndReceiveSubcommands)
{
    // A log feature value or the trim flag travels in the auxiliary register and so needs the
    // 32-byte CDB. In the masked case 21h & 1Fh = 1, so the count is 0100h, yet the announcement
    // prints the argument uncut as 33.
    check_Cases({
        // Log 13h page 0102h: 13h in LBA 7:0, 02h in LBA 15:8, 01h in LBA 39:32.
        ncq_Case(
            "read log DMA ext",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Read_Log_DMA_Ext(d, 0x13, 0x0102, b, 1024, 0, 0, 9); },
            ata_Registers(0x65, 0x0002, 0x0148, 0x0100000213ULL, 0x40), 16, fpdma(true, 1024, false), ABORTED,
            "Sending ATA Receive FPDMA Queued, Subcommand 1", "Receive FPDMA Queued"),
        ncq_Case(
            "read log DMA ext with a log feature value",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Read_Log_DMA_Ext(d, 0x04, 0x0001, b, 512, 0x0005, 1, 2); },
            ata_Registers(0x65, 0x0001, 0x4110, 0x0104, 0x40, 0x0005), 32, fpdma(true, 512, false), ABORTED,
            "Sending ATA Receive FPDMA Queued, Subcommand 1", "Receive FPDMA Queued"),
        ncq_Case(
            "data set management with trim is a complete command",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Data_Set_Management(d, true, b, 512, 0, 0); },
            ata_Registers(0x64, 0x0001, 0x0000, 0, 0x40, 0x00000001), 32, fpdma(false, 512, false), ABORTED,
            "Sending ATA Send FPDMA Queued, Subcommand 0", "Send FPDMA Queued"),
        ncq_Case(
            "data set management without trim",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Data_Set_Management(d, false, b, 1024, 0, 3); },
            ata_Registers(0x64, 0x0002, 0x0018, 0, 0x40), 16, fpdma(false, 1024, false), ABORTED,
            "Sending ATA Send FPDMA Queued, Subcommand 0", "Send FPDMA Queued"),
        ncq_Case(
            "write log DMA ext, priority 3",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Write_Log_DMA_Ext(d, 0x90, 0x0201, b, 512, 3, 10); },
            ata_Registers(0x64, 0x0001, 0xC250, 0x0200000190ULL, 0x40), 16, fpdma(false, 512, false), ABORTED,
            "Sending ATA Send FPDMA Queued, Subcommand 2", "Send FPDMA Queued"),
        // Only five subcommand bits travel beside the priority.
        ncq_Case(
            "general receive, subcommand masked",
            [](tDevice* d, uint8_t* b) { return ata_NCQ_Receive_FPDMA_Queued(d, 0x21, 1, 0, 0, 0x30, 0, b); },
            ata_Registers(0x65, 0x0001, 0x0100, 0x30, 0x40), 16, fpdma(true, 512, false), ABORTED,
            "Sending ATA Receive FPDMA Queued, Subcommand 33", "Receive FPDMA Queued"),
    });
}

// The builders check nothing themselves: a drive without NCQ gets the command and answers it.
TEST_F(AtaNcqCmdsTest, CommandsGoOutWhateverTheDriveSupports)
{
    SimAtaDriveConfig config = ata_Builder_Drive_Config();
    // Turned off on the drive alone; the builder is called as in the other tests.
    config.ncq = false;
    open_Drive(config);
    std::vector<uint8_t> buffer(512);
    EXPECT_EQ(ABORTED, ata_NCQ_Read_FPDMA_Queued(&device, false, 0, buffer.data(), 1, 0, 0, 0));
    // One logged command proves that ABORTED came from the drive and not from a check in the
    // builder.
    EXPECT_EQ(1u, sent().size()) << log_Text();
    // The missing device is the exception, refused before anything could be sent. It comes after
    // the count above so that the count covers just the first call.
    EXPECT_EQ(BAD_PARAMETER, ata_NCQ_Read_FPDMA_Queued(nullptr, false, 0, buffer.data(), 1, 0, 0, 0));
}
} // namespace
