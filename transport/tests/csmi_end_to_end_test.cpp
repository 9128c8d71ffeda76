// Drives behind the simulated CSMI driver taking commands through the transport's send path:
// a SATA drive identified over STP takes LBA I/O and SMART, a SAS drive takes SCSI commands
// over SSP, and SCSI commands to the SATA drive are answered by the SCSI-to-ATA translator.
#include "ata_cmds_log.h"
#include "csmi_sim_fixture.h"
#include "lba_io.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "sg_helper.h"

namespace
{
using Bytes = std::vector<uint8_t>;

class CsmiEndToEndTest : public CsmiSimFixture
{
  protected:
    // Reduces the recorded STP requests to their ATA command bytes, in the order the driver holds
    // them. The list covers whatever was recorded since the last clear_Records(), so a test that
    // compares it has to clear the records after open().
    std::vector<uint8_t> stp_Commands()
    {
        std::vector<uint8_t> codes;
        for (const SimCsmiRecord& r : hba.records(SimCsmi::STP_PASSTHRU))
            codes.push_back(r.taskFile.command);
        return codes;
    }
};

TEST_F(CsmiEndToEndTest, SataDriveTakesLbaIoAndSmartOverStp)
{
    SimAtaDevice& drive = add_Sata();
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    // This is the address of the last sector, not a count: 0x3FFFF means 0x40000 sectors.
    EXPECT_EQ(0x3FFFFu, sata.driveInfo.maxLba);
    EXPECT_EQ(drive.identify_Data(),
              Bytes(sata.driveInfo.identifyData.ataIdentify, sata.driveInfo.identifyData.ataIdentify + 512));
    // Identifying the drive has left entries in both logs. Without these two calls the command
    // list compared below would begin with them.
    hba.clear_Records();
    drive.clear_Commands();

    Bytes pattern(4096);
    // The product is cut to one byte. As 7 is odd, 256 consecutive bytes are all different, so
    // data shifted by a few bytes cannot compare equal.
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * 7);
    // 4096 bytes are 8 sectors of 512, LBA 1000 to 1007. The result is read straight from the
    // medium first, so a write and a read that are wrong in the same way cannot hide each other.
    ASSERT_EQ(SUCCESS, write_LBA(&sata, 1000, false, pattern.data(), 4096));
    Bytes stored(4096, 0);
    drive.medium().read(1000, 8, stored.data());
    EXPECT_EQ(pattern, stored);
    Bytes back(4096, 0);
    ASSERT_EQ(SUCCESS, read_LBA(&sata, 1000, false, back.data(), 4096));
    EXPECT_EQ(pattern, back);
    EXPECT_EQ((std::vector<uint8_t>{0x35, 0x25}), stp_Commands()) << "WRITE DMA EXT, READ DMA EXT";
    // The write went first, so the last STP record is the read. Its count is in sectors: 4096 /
    // 512 = 8.
    const SimCsmiRecord read = hba.records(SimCsmi::STP_PASSTHRU).back();
    EXPECT_EQ(1000u, read.taskFile.lba);
    EXPECT_EQ(8u, read.taskFile.count);
    EXPECT_EQ(0x21u, read.flags);

    uint8_t smart[512] = {};
    EXPECT_EQ(SUCCESS, ata_SMART_Read_Data(&sata, smart, 512));
    EXPECT_EQ(SUCCESS, ata_SMART_Return_Status(&sata));
    // 4Fh and C2h in the middle and high LBA registers are the ATA answer for a drive within its
    // SMART thresholds.
    EXPECT_EQ(0x4F, sata.driveInfo.lastAtaRegisters.lbaMid);
    EXPECT_EQ(0xC2, sata.driveInfo.lastAtaRegisters.lbaHigh);
    // The fault matches SMART (B0h) with feature DAh, RETURN STATUS. The middle register is bits 8
    // to 15 of the LBA and the high one bits 16 to 23, so 0x2CF400 comes back as F4h and 2Ch, the
    // threshold-exceeded answer.
    drive.faults().add(SimAtaFault::on_Command(0xB0, 0xDA).outputs([] {
        SimAtaOutputs exceeded;
        exceeded.lba = 0x2CF400;
        return exceeded;
    }()));
    // The command itself completed, so the call still returns SUCCESS here. The drive's verdict
    // has to be read from the registers.
    EXPECT_EQ(SUCCESS, ata_SMART_Return_Status(&sata));
    EXPECT_EQ(0xF4, sata.driveInfo.lastAtaRegisters.lbaMid) << "the registers come back through the status FIS";
    EXPECT_EQ(0x2C, sata.driveInfo.lastAtaRegisters.lbaHigh);

    // A drive error reaches the caller as one.
    drive.faults().add(SimAtaFault::on_Command(0x25).error(0x51, 0x40).once());
    EXPECT_NE(SUCCESS, read_LBA(&sata, 5, false, back.data(), 512));
}

TEST_F(CsmiEndToEndTest, SasDriveTakesScsiCommandsOverSsp)
{
    SimScsiDisk& disk = add_Sas();
    CsmiDevice sas;
    ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", sas));
    EXPECT_STREQ("SEAGATE", sas.driveInfo.t10VendorId);
    EXPECT_STREQ("Z1Z0SAS1", sas.driveInfo.serialNumber);
    EXPECT_EQ(0x3FFFFu, sas.driveInfo.maxLba);
    hba.clear_Records();
    Bytes pattern(1024, 0xC3);
    // 1024 bytes are two blocks, LBA 77 and 78, which is why the medium is read back with a count
    // of 2.
    ASSERT_EQ(SUCCESS, write_LBA(&sas, 77, false, pattern.data(), 1024));
    Bytes back(1024, 0);
    ASSERT_EQ(SUCCESS, read_LBA(&sas, 77, false, back.data(), 1024));
    EXPECT_EQ(pattern, back);
    Bytes stored(1024, 0);
    disk.medium().read(77, 2, stored.data());
    EXPECT_EQ(pattern, stored);
    const std::vector<SimCsmiRecord> ssp = hba.records(SimCsmi::SSP_PASSTHRU);
    // An assertion that stops the test, because the two elements are indexed next.
    ASSERT_EQ(2u, ssp.size());
    // The write was sent first and carries flag value 2. The read that follows carries 1.
    EXPECT_EQ(2u, ssp[0].flags);
    EXPECT_EQ(pattern, ssp[0].dataOut);
    EXPECT_EQ(1u, ssp[1].flags);
    EXPECT_TRUE(hba.records(SimCsmi::STP_PASSTHRU).empty());

    // A drive error comes back as sense data through the response bytes.
    const uint8_t beyond[10] = {0x28, 0, 0, 0x04, 0x00, 0x00, 0, 0, 1, 0};
    uint8_t sense[252] = {};
    // Bytes 2 to 5 of the CDB hold the LBA, high byte first: 00 04 00 00 is 0x40000, one past the
    // last address 0x3FFFF. Sense key 05h is ILLEGAL REQUEST.
    EXPECT_NE(SUCCESS, scsi_Send_Cdb(&sas, beyond, 10, back.data(), 512, XFER_DATA_IN, sense, 252, 15));
    uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense, 252, &key, &asc, &ascq, &fru);
    EXPECT_EQ(0x05, key);
    EXPECT_EQ(0x21, asc) << "LOGICAL BLOCK ADDRESS OUT OF RANGE";
}

TEST_F(CsmiEndToEndTest, ScsiCommandsToTheSataDriveAreTranslated)
{
    SimAtaDevice& drive = add_Sata();
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    hba.clear_Records();
    drive.clear_Commands();

    uint8_t inquiry[96] = {};
    ASSERT_EQ(SUCCESS, scsi_Inquiry(&sata, inquiry, 96, 0, false, false));
    // Standard INQUIRY data has the vendor in bytes 8 to 15 and the product in bytes 16 to 31,
    // padded with spaces and without a terminating zero, hence the explicit lengths.
    EXPECT_EQ("ATA     ", std::string(reinterpret_cast<char*>(inquiry) + 8, 8));
    EXPECT_EQ("DREVSIM CSMI SAT", std::string(reinterpret_cast<char*>(inquiry) + 16, 16));
    EXPECT_TRUE(hba.records(SimCsmi::SSP_PASSTHRU).empty()) << "a SATA drive gets no SSP";

    uint8_t capacity[8] = {};
    ASSERT_EQ(SUCCESS, scsi_Read_Capacity_10(&sata, capacity, 8));
    // Two big-endian words: the last LBA, 0x0003FFFF, then the block length, 0x200 = 512.
    EXPECT_EQ((Bytes{0x00, 0x03, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00}), Bytes(capacity, capacity + 8));

    // READ (10) through the translator: a READ DMA EXT at the drive, the data from the medium.
    Bytes pattern(512, 0x6D);
    drive.medium().write(300, 1, pattern.data());
    drive.clear_Commands();
    // Bytes 4 and 5 of the CDB are 01 2C, which is 300, the sector just written to the medium.
    // Byte 8 asks for one block.
    const uint8_t read10[10] = {0x28, 0, 0, 0, 0x01, 0x2C, 0, 0, 1, 0};
    Bytes block(512, 0);
    uint8_t sense[252] = {};
    ASSERT_EQ(SUCCESS, scsi_Send_Cdb(&sata, read10, 10, block.data(), 512, XFER_DATA_IN, sense, 252, 15));
    EXPECT_EQ(pattern, block);
    ASSERT_EQ(1u, drive.commands().size());
    EXPECT_EQ(0x25, drive.commands()[0].taskFile.command);
    EXPECT_EQ(300u, drive.commands()[0].taskFile.lba);

    // An unsupported opcode is refused by the translator with ILLEGAL REQUEST, sent nowhere.
    hba.clear_Records();
    const uint8_t unknown[6] = {0xFF, 0, 0, 0, 0, 0};
    // The sense buffer still belongs to the previous command, so the codes checked below must have
    // been written by this refusal. Additional sense code 20h is an invalid operation code.
    EXPECT_NE(SUCCESS, scsi_Send_Cdb(&sata, unknown, 6, nullptr, 0, XFER_NO_DATA, sense, 252, 15));
    uint8_t key = 0, asc = 0, ascq = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense, 252, &key, &asc, &ascq, &fru);
    EXPECT_EQ(0x05, key);
    EXPECT_EQ(0x20, asc);
    // Called without a code, records() is not narrowed to one kind of request, so this covers more
    // than the STP and SSP pass-throughs.
    EXPECT_TRUE(hba.records().empty());
}

TEST_F(CsmiEndToEndTest, TheSystemsOwnOpenCreatesNoCsmiRecord)
{
    sim->add_Sas_Disk(SimNodes("sg1", "sdb"));
    tDevice device = {};
    // The version block is filled in before get_Device() is called, on a structure that is
    // otherwise zero.
    get_Version_Block(&device.versionBlock);
    ASSERT_EQ(SUCCESS, get_Device("/dev/sg1", &device));
    EXPECT_EQ(nullptr, device.osInfo.csmiDeviceInfo);
    EXPECT_EQ(nullptr, device.raidDevice);
    // Compares the installed hook with the CSMI sender, so commands to this device do not take the
    // CSMI route.
    EXPECT_NE(&send_CSMI_IO, device.issueIo);
    EXPECT_EQ("No CSMI info, not a CSMI supporting device.\n",
              library_Output_Of([&] { print_CSMI_Device_Info(&device); }));
    EXPECT_TRUE(hba.records().empty());
    close_Device(&device);
}
} // namespace
