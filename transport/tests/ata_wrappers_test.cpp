// The DMA/PIO send wrappers against a simulated SATA drive: which form goes out for which
// capability flags, and the single PIO repeat after an invalid-field refusal of the DMA form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ata_wrappers.h"
#include "ata_wrappers_sim_fixture.h"

namespace
{

using SendFn = std::function<eReturnValues(tDevice*, uint8_t*)>;
using CapsFn = std::function<void(tAtaCapabilityFlags&)>;

// Larger than the 512 bytes the sized calls transfer. The read buffer and write buffer wrappers
// are given no length, so the buffer itself has to leave room for what they move.
constexpr size_t WRAPPER_BUFFER_BYTES = 4096;

// SAT protocols as the sim decodes them.
constexpr unsigned PIO_IN = SimSatProtocol::PIO_DATA_IN;
constexpr unsigned PIO_OUT = SimSatProtocol::PIO_DATA_OUT;
constexpr unsigned DMA = SimSatProtocol::DMA;
constexpr unsigned UDMA_IN = SimSatProtocol::UDMA_DATA_IN;
constexpr unsigned UDMA_OUT = SimSatProtocol::UDMA_DATA_OUT;

// Builds the expected side of the sequence checks. The format string has to stay identical to the
// one in sent_Shapes(), because the two are compared as text: opcode 0x2F with protocol 4 gives
// "2Fh/4". The longest result, with a ten-digit protocol, takes 15 bytes including the terminator.
std::string shape(uint8_t opcode, unsigned protocol)
{
    char text[16];
    snprintf(text, sizeof(text), "%02Xh/%u", opcode, protocol);
    return text;
}

// Reads 512 bytes at page 0, so that only the log address varies between the tests.
eReturnValues read_Log(tDevice* device, uint8_t log, uint8_t* buffer)
{
    return send_ATA_Read_Log_Ext_Cmd(device, log, 0, buffer, 512, 0);
}

// One wrapper with its DMA and PIO opcodes and the capability it decides by.
struct Wrapper
{
    const char* name;
    SendFn send;
    uint8_t dmaOpcode;
    uint8_t pioOpcode;
    // Picks the direction of the expected protocol: PIO_IN or UDMA_IN when set, otherwise PIO_OUT
    // or UDMA_OUT. Plain DMA has a single protocol for both directions.
    bool dataIn;
    // Null for the trusted and stream wrappers, whose fallback is remembered for the whole process
    // and not in the device record. Calling an empty std::function throws, so test it before the
    // call.
    std::function<bool(const tDevice&)> capability; // the flag a refusal clears
};

// The order is part of the contract: DmaFormOnlyWhereTheFlagsAllowIt picks entries by index, from
// 0 for read log to 8 for write stream. Add new wrappers at the end, or adjust those indexes. Read
// log and write log share one capability flag.
std::vector<Wrapper> all_Wrappers()
{
    return {
        {"read log", [](tDevice* d, uint8_t* b) { return read_Log(d, 0x04, b); }, 0x47, 0x2F, true,
         [](const tDevice& d) { return d.driveInfo.ataCapabilityFlags.logDmaSupported; }},
        {"write log", [](tDevice* d, uint8_t* b) { return send_ATA_Write_Log_Ext_Cmd(d, 0x80, 0, b, 512, false); },
         0x57, 0x3F, false, [](const tDevice& d) { return d.driveInfo.ataCapabilityFlags.logDmaSupported; }},
        {"download microcode",
         [](tDevice* d, uint8_t* b) { return send_ATA_Download_Microcode_Cmd(d, 0x07, 1, 0, b, 512, false, false, 0); },
         0x93, 0x92, false,
         [](const tDevice& d) { return d.driveInfo.ataCapabilityFlags.downloadMicrocodeDmaSupported; }},
        {"trusted send", [](tDevice* d, uint8_t* b) { return send_ATA_Trusted_Send_Cmd(d, 0x01, 0x0001, b, 512); },
         0x5F, 0x5E, false, nullptr},
        {"trusted receive",
         [](tDevice* d, uint8_t* b) { return send_ATA_Trusted_Receive_Cmd(d, 0x00, 0x0000, b, 512); }, 0x5D, 0x5C, true,
         nullptr},
        {"read buffer", [](tDevice* d, uint8_t* b) { return send_ATA_Read_Buffer_Cmd(d, b); }, 0xE9, 0xE4, true,
         [](const tDevice& d) { return d.driveInfo.ataCapabilityFlags.readBufferDmaSupported; }},
        {"write buffer", [](tDevice* d, uint8_t* b) { return send_ATA_Write_Buffer_Cmd(d, b); }, 0xEB, 0xE8, false,
         [](const tDevice& d) { return d.driveInfo.ataCapabilityFlags.writeBufferDmaSupported; }},
        {"read stream",
         [](tDevice* d, uint8_t* b) { return send_ATA_Read_Stream_Cmd(d, 0, false, false, 0, 100, b, 512); }, 0x2A,
         0x2B, true, nullptr},
        {"write stream",
         [](tDevice* d, uint8_t* b) { return send_ATA_Write_Stream_Cmd(d, 0, false, false, 0, 100, b, 512); }, 0x3A,
         0x3B, false, nullptr},
    };
}

// Security protocols 0x00 and 0x01 are the ones the trusted receive and trusted send entries ask
// for, so both commands can succeed on this drive.
SimAtaDriveConfig wrapper_Drive_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.trustedComputing = true;
    config.securityProtocols = {0x00, 0x01};
    return config;
}

class AtaWrappers : public AtaWrappersSimFixture
{
  protected:
    void SetUp() override
    {
        // The fallback flags of the trusted and stream wrappers outlive a device record, so a
        // refusal in an earlier test would otherwise make this one start with PIO.
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(wrapper_Drive_Config());
    }
    void TearDown() override
    {
        // The drive is closed first, then the flags are reset once more so that nothing set here
        // reaches later tests in the same process.
        AtaWrappersSimFixture::TearDown();
        reset_ATA_DMA_Fallback_Flags_For_Tests();
    }

    // Runs the call on a fresh buffer after clearing the logs.
    eReturnValues run(const SendFn& send)
    {
        // After this, sent() holds just the commands of this one call, which lets a test call
        // run() several times on the same drive. The buffer is gone on return, so a test that
        // looks at the data has to call the wrapper with its own.
        clear_Logs();
        std::vector<uint8_t> buffer(WRAPPER_BUFFER_BYTES, 0x5A);
        return send(&device, buffer.data());
    }

    // Refers to the live record. open_Drive() sets the flags the tests change back to a fully
    // capable drive, so make changes after opening and before run().
    tAtaCapabilityFlags& caps() { return device.driveInfo.ataCapabilityFlags; }

    // The simulated drive has no streaming feature set; the stream commands are answered as a
    // drive with it would answer them. Added after a test's own rules, which match first.
    void accept_Stream_Commands()
    {
        SimAtaOutputs good;
        good.status = SimAtaStatus::GOOD;
        // Covers the DMA and PIO opcodes of both stream wrappers. The rules are not limited to one
        // use, so they also answer the second run of a test. They belong to the current drive and
        // have to be added again after each open_Drive().
        for (uint8_t opcode : {0x2A, 0x2B, 0x3A, 0x3B})
            drive->ata.faults().add(SimAtaFault::on_Command(opcode).outputs(good));
    }
};

// ---- Which form goes out ----

TEST_F(AtaWrappers, DmaFormOnlyWhereTheFlagsAllowIt)
{
    const CapsFn asIs = [](tAtaCapabilityFlags&) {};
    const CapsFn noDmaMode = [](tAtaCapabilityFlags& c) { c.dmaMode = ATA_DMA_MODE_NO_DMA; };
    const CapsFn dmaMode = [](tAtaCapabilityFlags& c) { c.dmaMode = ATA_DMA_MODE_DMA; };
    const CapsFn mwdmaMode = [](tAtaCapabilityFlags& c) { c.dmaMode = ATA_DMA_MODE_MWDMA; };
    const CapsFn noLogDma = [](tAtaCapabilityFlags& c) { c.logDmaSupported = false; };
    // Matters for logs 10h and 11h, which then go out as PIO, while log 13h keeps the DMA form, as
    // the rows below expect.
    const CapsFn notEquivalent = [](tAtaCapabilityFlags& c) { c.readLogDmaEquivalent = false; };
    const CapsFn noDmaSupported = [](tAtaCapabilityFlags& c) { c.dmaSupported = false; };
    const SendFn readLog10 = [](tDevice* d, uint8_t* b) { return read_Log(d, 0x10, b); };
    const SendFn readLog11 = [](tDevice* d, uint8_t* b) { return read_Log(d, 0x11, b); };
    const SendFn readLog13 = [](tDevice* d, uint8_t* b) { return read_Log(d, 0x13, b); };
    const std::vector<Wrapper> wrappers = all_Wrappers();
    const Wrapper& readLog = wrappers[0];
    const Wrapper& writeLog = wrappers[1];
    const Wrapper& microcode = wrappers[2];

    // Each row changes at most one flag of a fully capable drive, so a wrong shape points at that
    // flag. DMA and multiword DMA modes both expect the plain DMA protocol; UDMA mode expects the
    // directional UDMA protocols.
    const struct
    {
        const char* label;
        CapsFn caps;
        SendFn send;
        std::string expected;
    } rows[] = {
        {"read log, UDMA drive", asIs, readLog.send, shape(0x47, UDMA_IN)},
        {"read log, DMA drive", dmaMode, readLog.send, shape(0x47, DMA)},
        {"read log, multiword DMA drive", mwdmaMode, readLog.send, shape(0x47, DMA)},
        {"read log, no DMA mode", noDmaMode, readLog.send, shape(0x2F, PIO_IN)},
        {"read log, no log DMA", noLogDma, readLog.send, shape(0x2F, PIO_IN)},
        {"log 10h, DMA equivalent", asIs, readLog10, shape(0x47, UDMA_IN)},
        {"log 10h, not equivalent", notEquivalent, readLog10, shape(0x2F, PIO_IN)},
        {"log 11h, not equivalent", notEquivalent, readLog11, shape(0x2F, PIO_IN)},
        {"log 13h, not equivalent", notEquivalent, readLog13, shape(0x47, UDMA_IN)},
        {"write log", asIs, writeLog.send, shape(0x57, UDMA_OUT)},
        {"write log, no log DMA", noLogDma, writeLog.send, shape(0x3F, PIO_OUT)},
        {"write log, no DMA mode", noDmaMode, writeLog.send, shape(0x3F, PIO_OUT)},
        {"microcode", asIs, microcode.send, shape(0x93, UDMA_OUT)},
        {"microcode, no DMA form", [](tAtaCapabilityFlags& c) { c.downloadMicrocodeDmaSupported = false; },
         microcode.send, shape(0x92, PIO_OUT)},
        {"read buffer, no DMA form", [](tAtaCapabilityFlags& c) { c.readBufferDmaSupported = false; }, wrappers[5].send,
         shape(0xE4, PIO_IN)},
        {"write buffer, no DMA form", [](tAtaCapabilityFlags& c) { c.writeBufferDmaSupported = false; },
         wrappers[6].send, shape(0xE8, PIO_OUT)},
        {"trusted send without DMA support", noDmaSupported, wrappers[3].send, shape(0x5E, PIO_OUT)},
        {"trusted receive without DMA support", noDmaSupported, wrappers[4].send, shape(0x5C, PIO_IN)},
        {"read stream without DMA support", noDmaSupported, wrappers[7].send, shape(0x2B, PIO_IN)},
        {"write stream without DMA support", noDmaSupported, wrappers[8].send, shape(0x3B, PIO_OUT)},
    };
    for (const auto& row : rows)
    {
        // A fresh drive per row undoes the flag changed by the row before.
        open_Drive(wrapper_Drive_Config());
        row.caps(caps());
        // The result is ignored on purpose: this drive does not implement the stream commands, and
        // the test asks only which form was sent. Comparing the whole list also shows that nothing
        // was repeated.
        run(row.send);
        EXPECT_EQ(std::vector<std::string>{row.expected}, sent_Shapes()) << row.label << "\n" << sent_Text();
    }

    // Every wrapper: UDMA with all flags set; PIO on a drive without any DMA mode.
    for (const Wrapper& wrapper : wrappers)
    {
        open_Drive(wrapper_Drive_Config());
        run(wrapper.send);
        EXPECT_EQ(std::vector<std::string>{shape(wrapper.dmaOpcode, wrapper.dataIn ? UDMA_IN : UDMA_OUT)},
                  sent_Shapes())
            << wrapper.name << "\n"
            << sent_Text();
        // The same record is used again with only the mode changed, so for read log the expected
        // opcode goes from 47h to 2Fh although logDmaSupported is still set.
        caps().dmaMode = ATA_DMA_MODE_NO_DMA;
        run(wrapper.send);
        EXPECT_EQ(std::vector<std::string>{shape(wrapper.pioOpcode, wrapper.dataIn ? PIO_IN : PIO_OUT)}, sent_Shapes())
            << wrapper.name << "\n"
            << sent_Text();
    }
}

TEST_F(AtaWrappers, LogWrappersNeedGeneralPurposeLogging)
{
    caps().gplSupported = false;
    std::vector<uint8_t> buffer(512);
    clear_Logs();
    EXPECT_EQ(NOT_SUPPORTED, send_ATA_Read_Log_Ext_Cmd(&device, 0x04, 0, buffer.data(), 512, 0));
    EXPECT_EQ(NOT_SUPPORTED, send_ATA_Write_Log_Ext_Cmd(&device, 0x80, 0, buffer.data(), 512, false));
    // An empty log shows that the refusal comes from the wrapper before anything is sent, and is
    // not the drive's answer.
    EXPECT_TRUE(sent().empty()) << sent_Text();
}

TEST_F(AtaWrappers, NullDeviceIsRefused)
{
    std::vector<uint8_t> buffer(WRAPPER_BUFFER_BYTES);
    clear_Logs();
    for (const Wrapper& wrapper : all_Wrappers())
    {
        EXPECT_EQ(BAD_PARAMETER, wrapper.send(nullptr, buffer.data())) << wrapper.name;
    }
    // Looks at the log of the whole machine, because sent() would show only what went to /dev/sg0.
    EXPECT_EQ(0u, sim->machine().log().size());
}

// ---- The PIO repeat ----

// Each wrapper on a DMA (not UDMA) drive whose SAT layer refuses the next DMA command as an
// invalid field: the command goes out once more as PIO, and the capability the wrapper tested
// is cleared so the next command of the kind is PIO at once.
TEST_F(AtaWrappers, RefusedDmaFormIsRepeatedOnceAsPio)
{
    for (const Wrapper& wrapper : all_Wrappers())
    {
        SCOPED_TRACE(wrapper.name);
        // Needed on every pass: the refusal provoked for a trusted or stream wrapper is kept
        // outside the record, and open_Drive() does not undo it.
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(wrapper_Drive_Config());
        // In UDMA mode the SAT transport would add its own repeat as DMA, and the list would have
        // three entries instead of two.
        caps().dmaMode = ATA_DMA_MODE_DMA;
        drive->sat.refuse_Protocol(SimSatProtocol::DMA, 1);
        accept_Stream_Commands();
        const unsigned pio = wrapper.dataIn ? PIO_IN : PIO_OUT;

        EXPECT_EQ(SUCCESS, run(wrapper.send)) << sent_Text();
        EXPECT_EQ((std::vector<std::string>{shape(wrapper.dmaOpcode, DMA), shape(wrapper.pioOpcode, pio)}),
                  sent_Shapes())
            << sent_Text();
        if (wrapper.capability)
        {
            // Wrappers without a per-device flag are covered by the second run below, which has to
            // start with PIO for them too.
            EXPECT_FALSE(wrapper.capability(device));
        }

        // The single refusal is used up by now, so a DMA command would succeed. Seeing only the
        // PIO opcode therefore proves that the wrapper remembered the refusal.
        EXPECT_EQ(SUCCESS, run(wrapper.send));
        EXPECT_EQ(std::vector<std::string>{shape(wrapper.pioOpcode, pio)}, sent_Shapes()) << sent_Text();
    }
}

// When both forms fail, the refusal says nothing certain about DMA, so the capability must not
// stay cleared. For read log: 47h is refused, 2Fh is aborted, the caller gets ABORTED, and the
// next call sends 47h again.
TEST_F(AtaWrappers, CapabilityComesBackWhenPioFailsToo)
{
    for (const Wrapper& wrapper : all_Wrappers())
    {
        SCOPED_TRACE(wrapper.name);
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(wrapper_Drive_Config());
        caps().dmaMode = ATA_DMA_MODE_DMA;
        drive->sat.refuse_Protocol(SimSatProtocol::DMA, 1);
        // Has to be added before accept_Stream_Commands(), since the first matching rule wins;
        // otherwise the PIO stream command would succeed and the test would lose its second
        // failure.
        drive->ata.faults().add(SimAtaFault::on_Command(wrapper.pioOpcode).abort().once());
        accept_Stream_Commands();

        EXPECT_EQ(ABORTED, run(wrapper.send)) << sent_Text();
        EXPECT_EQ(2u, sent().size()) << sent_Text();
        if (wrapper.capability)
        {
            EXPECT_TRUE(wrapper.capability(device));
        }

        // Both the refusal and the abort were good for one use, so this call succeeds with the DMA
        // form alone.
        EXPECT_EQ(SUCCESS, run(wrapper.send));
        EXPECT_EQ(std::vector<std::string>{shape(wrapper.dmaOpcode, DMA)}, sent_Shapes()) << sent_Text();
    }
}

TEST_F(AtaWrappers, OtherFailuresOfTheDmaFormAreNotRepeated)
{
    for (const Wrapper& wrapper : all_Wrappers())
    {
        SCOPED_TRACE(wrapper.name);
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(wrapper_Drive_Config());
        // Here the drive aborts the command, whereas the other tests let the SAT layer refuse it
        // as an invalid field. The record stays in UDMA mode, so the single command expected below
        // also rules out a repeat as plain DMA.
        drive->ata.faults().add(SimAtaFault::on_Command(wrapper.dmaOpcode).abort().once());
        accept_Stream_Commands();
        EXPECT_EQ(ABORTED, run(wrapper.send));
        EXPECT_EQ(1u, sent().size()) << sent_Text();
        if (wrapper.capability)
        {
            EXPECT_TRUE(wrapper.capability(device));
        }
        run(wrapper.send);
        // Only the opcode of the first command counts here; the result of this second call is not
        // looked at.
        EXPECT_EQ(wrapper.dmaOpcode, sent().at(0).ata.taskFile.command) << "DMA still used";
    }
}

// Sense key, ASC and ASCQ all have to match 05h/24h/00h. The other rows differ from it in one
// value each: a different ASC, a different ASCQ, or key 0Bh with the same ASC and ASCQ.
TEST_F(AtaWrappers, OnlyInvalidFieldInCdbBringsThePioRepeat)
{
    const struct
    {
        // Converted to int for the failure message, because a stream would print uint8_t as a
        // character.
        uint8_t key, asc, ascq;
        size_t commands;
    } rows[] = {
        {0x05, 0x24, 0x00, 2}, {0x05, 0x20, 0x00, 1}, // invalid command operation code
        {0x05, 0x24, 0x01, 1}, {0x05, 0x26, 0x00, 1}, // invalid field in parameter list
        {0x0B, 0x24, 0x00, 1},
    };
    for (const auto& row : rows)
    {
        // The first row leaves logDmaSupported cleared. Without a new record, the following rows
        // would begin with PIO and send one command for the wrong reason.
        open_Drive(wrapper_Drive_Config());
        caps().dmaMode = ATA_DMA_MODE_DMA; // no UDMA retry of the SAT transport in between
        // 85h is ATA PASS-THROUGH (16), which carries the DMA and the PIO form alike. The fault is
        // limited to one use so that it hits the DMA command and lets a repeat through.
        drive->device.faults().add(SimFault::on_Opcode(0x85).check_Condition(row.key, row.asc, row.ascq).once());
        run([](tDevice* d, uint8_t* b) { return read_Log(d, 0x04, b); });
        EXPECT_EQ(row.commands, sent().size())
            << std::hex << int(row.key) << "/" << int(row.asc) << "/" << int(row.ascq) << "\n"
            << sent_Text();
        // One command means no fallback, so the flag must still be set; two commands mean it was
        // cleared.
        EXPECT_EQ(row.commands == 1, caps().logDmaSupported);
    }
}

TEST_F(AtaWrappers, UdmaRefusalRunsBothRepeatsOnce)
{
    // The SAT transport repeats a refused UDMA command as DMA; when that is refused as well, the
    // wrapper repeats it as PIO. Each repeat happens once.
    drive->sat.refuse_Protocol(SimSatProtocol::UDMA_DATA_IN);
    // No count is given, unlike in the tests that pass 1. The sequence still ends, because the PIO
    // protocol is not refused.
    drive->sat.refuse_Protocol(SimSatProtocol::DMA);
    EXPECT_EQ(SUCCESS, run([](tDevice* d, uint8_t* b) { return read_Log(d, 0x04, b); }));
    EXPECT_EQ((std::vector<std::string>{shape(0x47, UDMA_IN), shape(0x47, DMA), shape(0x2F, PIO_IN)}), sent_Shapes())
        << sent_Text();
    EXPECT_FALSE(caps().logDmaSupported);
}

TEST_F(AtaWrappers, ProcessWideFlagsSwitchEveryDeviceToPio)
{
    const std::vector<Wrapper> wrappers = all_Wrappers();
    for (const Wrapper& wrapper : wrappers)
    {
        if (wrapper.capability)
            continue; // per-device flags are covered above
        SCOPED_TRACE(wrapper.name);
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        open_Drive(wrapper_Drive_Config());
        caps().dmaMode = ATA_DMA_MODE_DMA;
        drive->sat.refuse_Protocol(SimSatProtocol::DMA, 1);
        accept_Stream_Commands();
        // This refusal sets the flag for the wrapper's command; the rest of the loop body looks at
        // how far that flag reaches.
        EXPECT_EQ(SUCCESS, run(wrapper.send));

        // Another device record of a drive that would take DMA still gets PIO for this command,
        // and only for this command.
        open_Drive(wrapper_Drive_Config());
        // The new drive refuses nothing, so only the process-wide flag can explain a PIO command
        // here.
        run(wrapper.send);
        EXPECT_EQ(wrapper.pioOpcode, sent().at(0).ata.taskFile.command) << sent_Text();
        for (const Wrapper& other : wrappers)
        {
            // Leaves the three wrappers without a per-device flag that were not refused. If
            // trusted send fell back, trusted receive and both stream commands must still use DMA.
            if (other.capability || other.dmaOpcode == wrapper.dmaOpcode)
                continue;
            run(other.send);
            EXPECT_EQ(other.dmaOpcode, sent().at(0).ata.taskFile.command) << other.name;
        }

        // The same record goes back to DMA after the reset, which shows that the fallback was not
        // stored in it.
        reset_ATA_DMA_Fallback_Flags_For_Tests();
        run(wrapper.send);
        EXPECT_EQ(wrapper.dmaOpcode, sent().at(0).ata.taskFile.command) << sent_Text();
    }
}

TEST_F(AtaWrappers, ChecksumWarningOfThePioReadKeepsPio)
{
    // Log 11h is checksum-tested; the PIO read got through, so the drive took the PIO form and
    // the refusal was about DMA.
    std::vector<uint8_t> page(512, 0x00);
    // A valid page sums to 0 modulo 256. This one gives 1, so the wrapper reports a checksum
    // warning although the transfer itself worked.
    page[0] = 0x01; // sums to 1
    drive->ata.set_Log_Page(0x11, 0, page);
    caps().dmaMode = ATA_DMA_MODE_DMA;
    drive->sat.refuse_Protocol(SimSatProtocol::DMA, 1);
    EXPECT_EQ(WARN_INVALID_CHECKSUM, run([](tDevice* d, uint8_t* b) { return read_Log(d, 0x11, b); }));
    EXPECT_EQ((std::vector<std::string>{shape(0x47, DMA), shape(0x2F, PIO_IN)}), sent_Shapes()) << sent_Text();
    // Contrast with CapabilityComesBackWhenPioFailsToo: a warning counts as a working PIO form, so
    // the capability stays cleared.
    EXPECT_FALSE(caps().logDmaSupported);
}

TEST_F(AtaWrappers, ChecksummedLogsThroughTheReadWrapper)
{
    std::vector<uint8_t> good(512);
    for (size_t i = 0; i < 511; ++i)
        good[i] = static_cast<uint8_t>(i);
    uint8_t sum = 0;
    for (size_t i = 0; i < 511; ++i)
        sum = static_cast<uint8_t>(sum + good[i]);
    // Makes all 512 bytes sum to 0 modulo 256. Bytes 0 to 510 add up to 65025, which leaves 1, so
    // the last byte becomes FFh.
    good[511] = static_cast<uint8_t>(0x100 - sum);
    std::vector<uint8_t> bad = good;
    // Turns FFh into FEh, and the page then sums to 255 instead of 0.
    bad[511] ^= 0x01;

    // The same bad page is expected to pass as log 04h and to warn as log 11h, so the check
    // depends on the log address and not on the content.
    const struct
    {
        const char* label;
        uint8_t log;
        const std::vector<uint8_t>* page;
        eReturnValues expected;
    } rows[] = {
        {"valid checksum", 0x11, &good, SUCCESS},
        {"invalid checksum", 0x11, &bad, WARN_INVALID_CHECKSUM},
        {"log without a checksum", 0x04, &bad, SUCCESS},
    };
    for (const auto& row : rows)
    {
        open_Drive(wrapper_Drive_Config());
        // Has to follow open_Drive(), which replaces the drive and with it the pages set before.
        drive->ata.set_Log_Page(row.log, 0, *row.page);
        std::vector<uint8_t> buffer(512);
        clear_Logs();
        EXPECT_EQ(row.expected, send_ATA_Read_Log_Ext_Cmd(&device, row.log, 0, buffer.data(), 512, 0)) << row.label;
        EXPECT_EQ(*row.page, buffer) << row.label << ": the data stays in the buffer";
        // A bad checksum does not make the wrapper read the log a second time.
        EXPECT_EQ(1u, sent().size()) << row.label << "\n" << sent_Text();
    }
}

} // namespace
