// CSMI SSP and STP pass-through of opened drives: the request bytes the driver received, flags,
// data and sense copies and their bounds, the ATA Status Return sense of STP, the SCSI-emulation
// fallback to the legacy CDB, and the command time of every pass-through.
#include "ata_helper.h"
#include "csmi/csmi_internal.h"
#include "csmi/sata_helper_func.h"
#include "csmi_sim_fixture.h"
#include "scsi_helper.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// The tests push commands into the library's CSMI layer and then read back what the simulated
// driver recorded. send() builds a context for send_CSMI_IO: without an ATA record the command
// goes out as SSP, with one it goes out as STP. last() fetches the newest request of one kind for
// comparison. open_Sas() and open_Sata() clear the records after identification, so a test that
// uses them sees only its own traffic, while tests that need the drive object or the opening's
// records call open() directly. Faults set through hba.config() stay active until they are reset.
class CsmiPassthroughTest : public CsmiSimFixture
{
  protected:
    // Sends one context straight to the issue-IO routine.
    eReturnValues send(tDevice& device, const Bytes& cdb, eDataDirection direction, uint8_t* data, uint32_t size,
                       uint8_t* sense, uint32_t senseSize, ataCommandRecord* ata = nullptr)
    {
        // Zeroing the context leaves every field not set below at null or zero. The CDB copy has
        // no bound of its own, so a CDB must fit the context's array; the longest one sent here
        // has 41 bytes. ATA callers mostly pass an empty CDB, which gives a length of 0.
        scsiIoContext ctx = {};
        ctx.device = &device;
        std::copy(cdb.begin(), cdb.end(), ctx.cdb);
        ctx.cdbLength = static_cast<uint8_t>(cdb.size());
        ctx.direction = direction;
        ctx.dataBuffer = data;
        ctx.dataSize = size;
        ctx.senseBuffer = sense;
        ctx.senseSize = senseSize;
        // This differs from the 33 seconds in ata_Record() on purpose of comparison: SSP requests
        // must show 21 in their header and STP requests 33, which proves that STP takes its
        // timeout from the ATA record.
        ctx.timeoutSeconds = 21;
        ctx.ataCommand = ata;
        return send_CSMI_IO(&ctx);
    }
    SimCsmiRecord last(uint32_t code)
    {
        // EXPECT_FALSE records a failure but does not leave the function, so the empty case must
        // still return something. A default record avoids calling back() on an empty vector.
        const std::vector<SimCsmiRecord> records = hba.records(code);
        EXPECT_FALSE(records.empty());
        return records.empty() ? SimCsmiRecord() : records.back();
    }
    // ASSERT_EQ can only be used in a function returning void, so the opened device goes out
    // through the reference. A failed assertion leaves this helper only; the calling test carries
    // on.
    void open_Sas(CsmiDevice& sas)
    {
        add_Sas();
        ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", sas));
        hba.clear_Records();
    }
    // The port multiplier port is given to the simulated drive, not to the library, which has to
    // learn it while opening the device.
    void open_Sata(CsmiDevice& sata, uint8_t pmPort = 0)
    {
        add_Sata(pmPort);
        ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
        hba.clear_Records();
    }
};

// Three CDB lengths take three paths: 16 bytes fill the main field, 32 bytes spill into the
// additional field, and 41 bytes are refused before any request is made.
TEST_F(CsmiPassthroughTest, SspCdbFieldsByLength)
{
    CsmiDevice sas;
    open_Sas(sas);
    uint8_t sense[252];
    Bytes sixteen(16, 0);
    sixteen[0] = 0x9E; // READ CAPACITY (16)
    sixteen[1] = 0x10;
    // Bytes 10 to 13 are the big-endian allocation length, so 32 in the last of them matches the
    // size of the data buffer.
    sixteen[13] = 32;
    uint8_t data[32] = {};
    EXPECT_EQ(SUCCESS, send(sas, sixteen, XFER_DATA_IN, data, 32, sense, 252));
    SimCsmiRecord r = last(SimCsmi::SSP_PASSTHRU);
    EXPECT_EQ(16, r.cdbLength);
    EXPECT_EQ(0, r.additionalCdbDwords);
    EXPECT_EQ(sixteen, r.cdb);
    EXPECT_EQ(1, r.phy);
    EXPECT_EQ(1, r.port);
    EXPECT_EQ(sim_Sas_Address(CSMI_SAS_ADDRESS), r.address);
    EXPECT_EQ(21u, r.header.timeout);
    EXPECT_EQ(0, r.header.direction);
    // The expected length is the fixed 364 bytes plus the data, less 20: 364 + 32 - 20 = 376. The
    // STP test uses the same form with a fixed part of 160.
    EXPECT_EQ(364u + 32u - 20u, r.header.length);
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0x03, 0xFF, 0xFF}), Bytes(data, data + 8)) << "the last LBA came back";

    Bytes thirtyTwo(32);
    // The values run from 0x80 to 0x9F without repeating, so a swapped or shifted half of the CDB
    // cannot pass the comparison.
    for (size_t i = 0; i < 32; ++i)
        thirtyTwo[i] = static_cast<uint8_t>(0x80 + i);
    send(sas, thirtyTwo, XFER_NO_DATA, nullptr, 0, sense, 252);
    r = last(SimCsmi::SSP_PASSTHRU);
    // The main length stays at 16; the other 16 bytes are counted in dwords, 16 / 4 = 4.
    EXPECT_EQ(16, r.cdbLength);
    EXPECT_EQ(4, r.additionalCdbDwords);
    EXPECT_EQ(thirtyTwo, r.cdb) << "16 bytes in each field";

    // Clearing first gives the empty check its meaning: no request of any kind may reach the
    // driver for the 41-byte CDB.
    hba.clear_Records();
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, send(sas, Bytes(41, 0x7F), XFER_NO_DATA, nullptr, 0, sense, 252));
    EXPECT_TRUE(hba.records().empty());
}

TEST_F(CsmiPassthroughTest, SspFlagsAndWriteData)
{
    CsmiDevice sas;
    open_Sas(sas);
    uint8_t sense[252];
    // Bit 0 stands for data in and bit 1 for data out, so both bidirectional kinds give 1 + 2 = 3.
    // A command without data has its own value, 4, not 0.
    const std::vector<std::pair<eDataDirection, uint32_t>> cases = {
        {XFER_DATA_IN, 1}, {XFER_DATA_OUT, 2}, {XFER_DATA_IN_OUT, 3}, {XFER_DATA_OUT_IN, 3}, {XFER_NO_DATA, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        Bytes block(512, 0x3C);
        // The CDB is TEST UNIT READY in every case and the result is ignored, since only the
        // request matters. XFER_NO_DATA also gets the 512-byte buffer, which must then not show up
        // in dataOut.
        send(sas, {0x00, 0, 0, 0, 0, 0}, c.first, block.data(), 512, sense, 252);
        const SimCsmiRecord r = last(SimCsmi::SSP_PASSTHRU);
        EXPECT_EQ(c.second, r.flags);
        const bool writes = (c.second & 2) != 0; // both directions carry the data out too
        EXPECT_EQ(writes ? 1 : 0, r.header.direction);
        EXPECT_EQ(writes ? block : Bytes(), r.dataOut);
    }
    // A write without its data is refused before anything goes out.
    hba.clear_Records();
    // Filling the parameters by hand goes around send_CSMI_IO. The zeroed structure leaves the
    // data pointer null while the flags announce a 512-byte write, and that contradiction must be
    // caught before the ioctl.
    csmiSspPassthroughParameters p = {};
    const uint8_t cdb[10] = {0x2A, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    p.cdb = cdb;
    p.cdbLength = 10;
    p.flags = 2;
    p.dataLength = 512;
    csmiSspPassthroughResult result = {};
    EXPECT_EQ(BAD_PARAMETER, csmi_SSP_Passthrough(controller_Fd(), 0, &p, &result, VERBOSITY_QUIET));
    EXPECT_TRUE(hba.records().empty());
}

TEST_F(CsmiPassthroughTest, SspCopiesAreBoundedByTheRequestAndTheResponseField)
{
    CsmiDevice sas;
    open_Sas(sas);
    // A good read: the data, and a sense buffer cleared of what it held.
    Bytes inquiry(36, 0xEE);
    // The fill of 0xFF makes clearing visible: a command that returns no sense data must still
    // zero all 252 bytes, or a caller could read stale sense as the answer.
    Bytes sense(252, 0xFF);
    EXPECT_EQ(SUCCESS, send(sas, {0x12, 0, 0, 0, 36, 0}, XFER_DATA_IN, inquiry.data(), 36, sense.data(), 252));
    EXPECT_EQ(Bytes(252, 0), sense);
    // Bytes 8 to 15 of standard INQUIRY data hold the vendor name, padded with spaces to eight
    // characters.
    EXPECT_EQ("SEAGATE ", std::string(inquiry.begin() + 8, inquiry.begin() + 16));

    // The driver claims more data bytes than were asked for: only the asked-for length is copied.
    hba.config().extraBytesReported = 100;
    // The buffer is larger than the request so that an overrun lands in memory the test owns.
    // Bytes 36 to 63, 64 - 36 = 28 of them, must keep their fill.
    Bytes room(64, 0xEE);
    EXPECT_EQ(SUCCESS, send(sas, {0x12, 0, 0, 0, 36, 0}, XFER_DATA_IN, room.data(), 36, sense.data(), 252));
    EXPECT_EQ(Bytes(28, 0xEE), Bytes(room.begin() + 36, room.end()));
    hba.config().extraBytesReported = 0;

    // Sense data into a short buffer: as much as fits, nothing beyond it.
    Bytes shortSense(24, 0xAB);
    // The drive rejects opcode 0xFF, yet the call returns SUCCESS because the pass-through itself
    // worked; the rejection is reported in the sense data. The stated size is 8 although the
    // buffer has 24 bytes, which leaves 16 guard bytes.
    EXPECT_EQ(SUCCESS, send(sas, {0xFF, 0, 0, 0, 0, 0}, XFER_NO_DATA, nullptr, 0, shortSense.data(), 8));
    EXPECT_EQ(0x05, shortSense[2] & 0x0F) << "ILLEGAL REQUEST";
    EXPECT_EQ(Bytes(16, 0xAB), Bytes(shortSense.begin() + 8, shortSense.end()));

    // A response length beyond the 256-byte field is cut to the field.
    hba.config().responseLength = 300;
    // Three regions are expected: bytes 0 to 255 can come from the response field, 256 to 299 are
    // inside the caller's size and therefore zeroed (300 - 256 = 44), and 300 to 319 lie beyond
    // that size and keep 0xAB.
    Bytes wide(320, 0xAB);
    EXPECT_EQ(SUCCESS, send(sas, {0xFF, 0, 0, 0, 0, 0}, XFER_NO_DATA, nullptr, 0, wide.data(), 300));
    EXPECT_EQ(Bytes(44, 0), Bytes(wide.begin() + 256, wide.begin() + 300)) << "cleared, not copied";
    EXPECT_EQ(Bytes(20, 0xAB), Bytes(wide.begin() + 300, wide.end()));

    // A failed ioctl leaves both buffers as they were.
    hba.config().failIoctl[SimCsmi::SSP_PASSTHRU] = EIO;
    // Separate fills tell the two buffers apart. Since the sense buffer must survive a failed
    // ioctl, the clearing checked above may only happen once the ioctl has succeeded.
    Bytes data(36, 0x11);
    Bytes kept(252, 0x22);
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE,
              send(sas, {0x12, 0, 0, 0, 36, 0}, XFER_DATA_IN, data.data(), 36, kept.data(), 252));
    EXPECT_EQ(Bytes(36, 0x11), data);
    EXPECT_EQ(Bytes(252, 0x22), kept);
}

// Builds a command whose registers nearly all hold different values, so that a register placed in
// the wrong FIS or CDB byte shows up. The extended registers are filled for 28-bit kinds as well.
// Commands that need real register contents replace the task file afterwards.
ataCommandRecord ata_Record(eAtaCommandKind kind, eAtaProtocolKind protocol, eDataDirection direction, uint8_t command,
                            uint8_t* data, uint32_t size)
{
    ataCommandRecord ata = {};
    ata.commandKind = kind;
    ata.protocol = protocol;
    ata.direction = direction;
    ata.taskFile.command = command;
    ata.taskFile.feature = 0x11;
    ata.taskFile.lbaLow = 0x21;
    ata.taskFile.lbaMid = 0x22;
    ata.taskFile.lbaHigh = 0x23;
    ata.taskFile.deviceHead = 0xE0;
    ata.taskFile.lbaLowExt = 0x24;
    ata.taskFile.lbaMidExt = 0x25;
    ata.taskFile.lbaHighExt = 0x26;
    ata.taskFile.featureExt = 0x12;
    // The sector count follows from the buffer: 512 bytes give 1, and a command without data gives
    // 0.
    ata.taskFile.count = size / 512;
    ata.taskFile.countExt = 0;
    ata.taskFile.icc = 0x31;
    ata.taskFile.aux1 = 0x41;
    ata.taskFile.aux2 = 0x42;
    ata.taskFile.aux3 = 0x43;
    ata.taskFile.aux4 = 0x44;
    ata.dataBuffer = data;
    ata.dataSize = size;
    ata.timeoutSeconds = 33;
    return ata;
}

TEST_F(CsmiPassthroughTest, StpCommandFisFlagsAndPortMultiplierPort)
{
    CsmiDevice sata;
    open_Sata(sata, 3);
    Bytes block(512, 0);
    Bytes sense(252, 0);
    ataCommandRecord read = ata_Record(ATA_CMD_48BIT, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0x25, block.data(), 512);
    EXPECT_EQ(SUCCESS, send(sata, {}, XFER_DATA_IN, block.data(), 512, sense.data(), 252, &read));
    SimCsmiRecord r = last(SimCsmi::STP_PASSTHRU);
    // Byte 0 is the host-to-device type. Byte 1 is 0x80, the command bit, combined with port 3.
    // Command and feature follow, then the low LBA bytes 21 22 23, the device register, the high
    // LBA bytes 24 25 26, the high feature byte, the count 01 00, ICC, a zero control byte and the
    // four auxiliary bytes.
    EXPECT_EQ((Bytes{0x27, 0x83, 0x25, 0x11, 0x21, 0x22, 0x23, 0xE0, 0x24, 0x25,
                     0x26, 0x12, 0x01, 0x00, 0x31, 0x00, 0x41, 0x42, 0x43, 0x44}),
              r.commandFis)
        << "port multiplier port 3 from the signature FIS";
    // 0x21 is 0x01 for data in plus 0x20 for DMA; the table further down covers the other
    // combinations.
    EXPECT_EQ(0x21u, r.flags);
    EXPECT_EQ(33u, r.header.timeout);
    EXPECT_EQ(160u + 512u - 20u, r.header.length);
    EXPECT_EQ(sim_Sas_Address(CSMI_SATA_ADDRESS), r.address);

    // Here the FIS builder is called without a device. Port 17 is 0x11, whose low four bits are 1,
    // so byte 1 becomes 0x80 + 1 = 0x81. Byte 15 is preset to show that the builder does not write
    // it.
    uint8_t fis[20] = {};
    fis[15] = 0x77;
    const ataTaskFileRegisters taskFile = read.taskFile;
    EXPECT_EQ(SUCCESS, build_H2D_FIS_From_ATA_PT_Command(fis, &taskFile, 17));
    EXPECT_EQ(0x81, fis[1]) << "only the low four bits of the port";
    EXPECT_EQ(0x77, fis[15]) << "the control byte is the caller's";
    EXPECT_EQ(BAD_PARAMETER, build_H2D_FIS_From_ATA_PT_Command(nullptr, &taskFile, 0));
    EXPECT_EQ(BAD_PARAMETER, build_H2D_FIS_From_ATA_PT_Command(fis, nullptr, 0));

    struct FlagCase
    {
        eAtaProtocolKind protocol;
        eDataDirection direction;
        uint32_t flags;
    };
    // The low bits give the direction as for SSP: 1 in, 2 out, 4 none. The protocol adds 0x10 for
    // PIO, 0x20 for DMA, 0x40 for packet, 0x80 for queued commands or 0x100 for diagnostics, so
    // device diagnostic is 0x100 + 0x04 = 0x104. Soft reset adds nothing.
    const std::vector<FlagCase> cases = {
        {ATA_PROTOCOL_PIO, XFER_DATA_IN, 0x11},
        {ATA_PROTOCOL_PIO, XFER_DATA_OUT, 0x12},
        {ATA_PROTOCOL_UDMA, XFER_DATA_OUT, 0x22},
        {ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, 0x04},
        {ATA_PROTOCOL_FPDMA, XFER_DATA_IN, 0x81},
        {ATA_PROTOCOL_DMA_QUEUED, XFER_DATA_OUT, 0x82},
        {ATA_PROTOCOL_PACKET, XFER_DATA_IN, 0x41},
        {ATA_PROTOCOL_PACKET_DMA, XFER_DATA_IN, 0x41},
        {ATA_PROTOCOL_DEVICE_DIAGNOSTIC, XFER_NO_DATA, 0x104},
        {ATA_PROTOCOL_SOFT_RESET, XFER_NO_DATA, 0x04},
    };
    for (const FlagCase& c : cases)
    {
        SCOPED_TRACE(c.flags);
        ataCommandRecord ata =
            ata_Record(ATA_CMD_28BIT, c.protocol, c.direction, 0xE5,
                       c.direction == XFER_NO_DATA ? nullptr : block.data(), c.direction == XFER_NO_DATA ? 0 : 512);
        // The same command byte goes out under every protocol, so its result says nothing and is
        // ignored; only the recorded request is compared.
        send(sata, {}, c.direction, ata.dataBuffer, ata.dataSize, sense.data(), 252, &ata);
        const SimCsmiRecord flagged = last(SimCsmi::STP_PASSTHRU);
        EXPECT_EQ(c.flags, flagged.flags);
        EXPECT_EQ(c.direction == XFER_DATA_OUT ? 1 : 0, flagged.header.direction);
    }
}

TEST_F(CsmiPassthroughTest, StpAnswersWithAtaStatusReturnSense)
{
    // open_Sata() is not used because the faults below need the reference to the simulated drive.
    SimAtaDevice& drive = add_Sata();
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    SimAtaOutputs outputs;
    outputs.status = 0x51;
    outputs.error = 0x40;
    // Each LBA byte carries its position, 01 lowest to 06 highest, and the two count bytes differ,
    // so the expected sense shows where each register byte went.
    outputs.count = 0xA1B2;
    outputs.lba = 0x060504030201ULL;
    outputs.device = 0xE0;
    drive.faults().add(SimAtaFault::on_Command(0x25).outputs(outputs));
    drive.faults().add(SimAtaFault::on_Command(0xC8).outputs(outputs));
    Bytes block(512, 0);
    Bytes sense(252, 0xEE);
    ataCommandRecord ext = ata_Record(ATA_CMD_48BIT, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0x25, block.data(), 512);
    EXPECT_EQ(SUCCESS, send(sata, {}, XFER_DATA_IN, block.data(), 512, sense.data(), 252, &ext));
    // Eight header bytes announce 0x0E = 14 more, 22 in all: descriptor format, sense key 1 and
    // 00h/1Dh for ATA information available. In the descriptor, 01 marks an extended command, then
    // come error, count, LBA pairs with the high byte first (04 01, 05 02, 06 03), device and
    // status. SUCCESS is returned although status 51h has the error bit set, so callers must read
    // the sense.
    EXPECT_EQ((Bytes{0x72, 0x01, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x0E, 0x09, 0x0C, 0x01,
                     0x40, 0xA1, 0xB2, 0x04, 0x01, 0x05, 0x02, 0x06, 0x03, 0xE0, 0x51}),
              Bytes(sense.begin(), sense.begin() + 22));

    // Refilling is needed so that bytes left by the extended command cannot pass as written ones.
    // The surviving EEh bytes also show that STP does not clear the buffer first, unlike SSP.
    std::fill(sense.begin(), sense.end(), 0xEE);
    ataCommandRecord short28 = ata_Record(ATA_CMD_28BIT, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0xC8, block.data(), 512);
    // The context is built here because send() discards its own, and returnStatus is checked after
    // the call. It has no CDB, data buffer or timeout; the ATA record carries what the command
    // needs.
    scsiIoContext ctx = {};
    ctx.device = &sata;
    ctx.ataCommand = &short28;
    ctx.senseBuffer = sense.data();
    ctx.senseSize = 252;
    EXPECT_EQ(SUCCESS, send_CSMI_IO(&ctx));
    EXPECT_EQ((Bytes{0x72, 0x01, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x0E, 0x09, 0x0C, 0x00,
                     0x40, 0xEE, 0xB2, 0xEE, 0x01, 0xEE, 0x02, 0xEE, 0x03, 0xE0, 0x51}),
              Bytes(sense.begin(), sense.begin() + 22))
        << "a 28-bit command leaves the upper register bytes alone";
    EXPECT_EQ(0x72, ctx.returnStatus.format);
    EXPECT_EQ(0x01, ctx.returnStatus.senseKey);
    EXPECT_EQ(0x1D, ctx.returnStatus.ascq);

    // IDENTIFY ends with a PIO setup FIS: its ending status (50h), not the DRQ status, is returned.
    ataCommandRecord identify = ata_Record(ATA_CMD_28BIT, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0xEC, block.data(), 512);
    // The marker values of ata_Record() are dropped, since this command's registers should hold
    // only what IDENTIFY needs.
    identify.taskFile = ataTaskFileRegisters{};
    identify.taskFile.command = 0xEC;
    identify.taskFile.count = 1;
    identify.taskFile.deviceHead = 0xA0;
    EXPECT_EQ(SUCCESS, send(sata, {}, XFER_DATA_IN, block.data(), 512, sense.data(), 252, &identify));
    EXPECT_EQ(0x50, sense[21]);
    EXPECT_EQ(drive.identify_Data(), block);

    // A status FIS of another type: UNKNOWN, with zero registers in the sense data.
    hba.config().statusFisType = 0x46;
    EXPECT_EQ(UNKNOWN, send(sata, {}, XFER_DATA_IN, block.data(), 512, sense.data(), 252, &identify));
    // These offsets are error, the low count byte, the three low LBA bytes, device and status. The
    // upper bytes at 12, 14, 16 and 18 are left out because a 28-bit command does not write them.
    for (size_t at : {11, 13, 15, 17, 19, 20, 21})
    {
        EXPECT_EQ(0, sense[at]) << at;
    }
    hba.config().statusFisType = 0;

    // A short sense buffer gets no sense data; a failed ioctl leaves data and sense alone.
    Bytes small(21, 0x99);
    EXPECT_EQ(SUCCESS, send(sata, {}, XFER_DATA_IN, block.data(), 512, small.data(), 21, &identify));
    EXPECT_EQ(Bytes(21, 0x99), small);
    hba.config().failIoctl[SimCsmi::STP_PASSTHRU] = EIO;
    Bytes untouched(512, 0x5A);
    // The ATA record holds its own data pointer beside the context's, so both must point at the
    // buffer being checked.
    identify.dataBuffer = untouched.data();
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, send(sata, {}, XFER_DATA_IN, untouched.data(), 512, small.data(), 21, &identify));
    EXPECT_EQ(Bytes(512, 0x5A), untouched);

    // The STP routine is called directly, because send_CSMI_IO treats a context without an ATA
    // record as a SCSI command.
    ctx.ataCommand = nullptr;
    EXPECT_EQ(BAD_PARAMETER, send_STP_Passthrough_Command(&ctx));
}

TEST_F(CsmiPassthroughTest, CommandTimeIsStoredAfterEveryPassthrough)
{
    SimAtaDevice& drive = add_Sata();
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    // once() limits the delay to the first flush: 1500 ms is stored as 1,500,000,000 ns. The
    // second flush fails in the ioctl and must replace that value, otherwise the old time would be
    // taken for its own.
    drive.faults().add(SimAtaFault::on_Command(0xE7).take_Ms(1500).once());
    ataCommandRecord flush = ata_Record(ATA_CMD_28BIT, ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, 0xE7, nullptr, 0);
    flush.taskFile = ataTaskFileRegisters{};
    flush.taskFile.command = 0xE7;
    Bytes sense(252, 0);
    EXPECT_EQ(SUCCESS, send(sata, {}, XFER_NO_DATA, nullptr, 0, sense.data(), 252, &flush));
    EXPECT_EQ(1500000000ULL, sata.driveInfo.lastCommandTimeNs);
    hba.config().failIoctl[SimCsmi::STP_PASSTHRU] = EIO;
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, send(sata, {}, XFER_NO_DATA, nullptr, 0, sense.data(), 252, &flush));
    EXPECT_EQ(0ULL, sata.driveInfo.lastCommandTimeNs) << "the failed call's own time";
}

TEST_F(CsmiPassthroughTest, ScsiEmulationFallsBackToTheLegacyCdb)
{
    // This drive sits behind a bridge that the driver presents as SCSI. The records are not
    // cleared after opening, since the sequence of attempts made during the open is what is
    // tested.
    SimLegacyBridge& bridge =
        hba.add_Emulated_Sata_Drive(sim_Csmi_Phy(0, 0, CSMI_SATA_ADDRESS), csmi_Sata_Drive_Config());
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    EXPECT_EQ(ATA_PASSTHROUGH_CSMI, sata.driveInfo.passthroughHacks.passthroughType);
    EXPECT_STREQ("DREVSIM CSMI SATA", sata.driveInfo.modelNumber);
    // The first IDENTIFY: STP (refused as emulated), SSP with the SAT CDB (unknown opcode),
    // then the legacy CDB over SSP.
    const std::vector<SimCsmiRecord> records = hba.records();
    std::vector<std::string> path;
    // Turns the records into a readable path. A1h and 85h are the 12- and 16-byte ATA PASS-THROUGH
    // opcodes and E0h is the legacy one. The empty check must come first, as cdb[0] does not exist
    // in an empty vector.
    for (const SimCsmiRecord& r : records)
    {
        if (r.code == SimCsmi::STP_PASSTHRU)
            path.push_back("STP");
        else if (r.code == SimCsmi::SSP_PASSTHRU)
            path.push_back(
                r.cdb.empty()
                    ? "SSP"
                    : (r.cdb[0] == 0xA1 || r.cdb[0] == 0x85 ? "SSP SAT" : (r.cdb[0] == 0xE0 ? "SSP E0" : "SSP")));
    }
    // This has to be an ASSERT: the range built next reads three entries and would run past the
    // end of a shorter path.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"STP", "SSP SAT", "SSP E0"}),
              std::vector<std::string>(path.begin(), path.begin() + 3));
    // One STP attempt in the whole open means the refusal is remembered in passthroughType, and
    // later commands go to SSP at once.
    EXPECT_EQ(1u, static_cast<size_t>(std::count(path.begin(), path.end(), "STP"))) << "type 31 stays";
    // The record path shows only what was sent; this shows that the legacy CDB was understood and
    // reached the drive as IDENTIFY.
    ASSERT_FALSE(bridge.ata().commands().empty());
    EXPECT_EQ(0xEC, bridge.ata().commands()[0].taskFile.command);

    // Without an SSP answer the fallback fails as a pass-through failure.
    hba.config().failIoctl[SimCsmi::SSP_PASSTHRU] = EIO;
    Bytes block(512, 0);
    Bytes sense(252, 0);
    // Setting the type back to SAT makes the library look for a working path again. With SSP
    // failing no path is found, and the type must then remain SAT and not name a method that never
    // worked.
    sata.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
    ataCommandRecord identify = ata_Record(ATA_CMD_28BIT, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0xEC, block.data(), 512);
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE,
              send(sata, {0x85}, XFER_DATA_IN, block.data(), 512, sense.data(), 252, &identify));
    EXPECT_EQ(ATA_PASSTHROUGH_SAT, sata.driveInfo.passthroughHacks.passthroughType);
}
} // namespace
