// The SAT ATA pass-through exchange: returned-register recovery from each sense form, the status
// evaluation, the sense-key fall-back, time-outs, the UDMA -> DMA retry, and commands that never
// reached the drive. Some cases run against a scripted I/O hook (the answers are crafted byte for
// byte), the others against the simulated SATA drive.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ata_cmds_data.h"
#include "ata_helper.h"
#include "ata_types.h"
#include "ata_wrappers.h"
#include "common_public.h"
#include "memory_safety.h"
#include "sat/sat_helper.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_ata_device.h"
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

namespace
{
// Returned registers in descriptor order.
struct Regs
{
    // The initialisers make a fresh Regs a drive that reported nothing: the helpers and tests set
    // just the registers they care about, and expect_Regs then compares the rest against 0.
    uint8_t error = 0;
    uint8_t countExt = 0;
    uint8_t count = 0;
    uint8_t lbaLowExt = 0;
    uint8_t lbaLow = 0;
    uint8_t lbaMidExt = 0;
    uint8_t lbaMid = 0;
    uint8_t lbaHighExt = 0;
    uint8_t lbaHigh = 0;
    uint8_t device = 0;
    uint8_t status = 0;
};

// The registers left out stay 0. A status of 50h with no error is the plain good ending, and 51h
// with error 04h is the aborted command used throughout the tests.
Regs status_Regs(uint8_t status, uint8_t error = 0)
{
    Regs r;
    r.status = status;
    r.error = error;
    return r;
}

// Builds the 14-byte descriptor: type 09h, then length 0Ch, which counts the 12 bytes after the
// length byte (14 - 2). The extend flag sits in bit 0 of byte 2. The ext registers are written as
// given even when extend is false, which lets a test check that a parser ignores them in that
// case.
std::vector<uint8_t> ata_Status_Return(const Regs& r, bool extend)
{
    return {0x09,        0x0C,         static_cast<uint8_t>(extend ? 1 : 0),
            r.error,     r.countExt,   r.count,
            r.lbaLowExt, r.lbaLow,     r.lbaMidExt,
            r.lbaMid,    r.lbaHighExt, r.lbaHigh,
            r.device,    r.status};
}

// Descriptor sense 72h with the given descriptors.
std::vector<uint8_t> descriptor_Sense(uint8_t key, uint8_t asc, uint8_t ascq,
                                      const std::vector<std::vector<uint8_t>>& descriptors)
{
    // Byte 7, the additional sense length, can only be filled in once the descriptors are
    // appended. It counts what follows the 8-byte header: a single ATA descriptor makes 22 bytes
    // in all and a length of 14. The cast keeps one byte, so the descriptors together must not
    // exceed 255 bytes.
    std::vector<uint8_t> sense = {0x72, key, asc, ascq, 0, 0, 0, 0};
    for (const std::vector<uint8_t>& d : descriptors)
        sense.insert(sense.end(), d.begin(), d.end());
    sense[7] = static_cast<uint8_t>(sense.size() - 8);
    return sense;
}

// Key 1h with 00h/1Dh is how a translator reports "pass-through information available", so this
// sense stands for a completed exchange and not for an error. The ATA status inside it decides the
// result.
std::vector<uint8_t> ata_Pt_Sense(const Regs& r, bool extend = true)
{
    return descriptor_Sense(0x01, 0x00, 0x1D, {ata_Status_Return(r, extend)});
}

// Fixed sense 70h as a SAT layer fills it for ATA PASS-THROUGH (00h/1Dh).
std::vector<uint8_t> fixed_Ata_Pt_Sense(const Regs& r, uint8_t flags, uint8_t key = 0x01)
{
    // 18 bytes is the classic fixed length, and byte 7 holds 18 - 8 = 10 for it. A test that
    // appends anything must raise byte 7 itself, as nothing here recomputes it.
    std::vector<uint8_t> s(18, 0);
    s[0] = 0x70;
    s[2] = key;
    // Bytes 3 to 6, the information field, carry error, status, device and count. Bytes 8 to 11,
    // the command-specific field, carry the flags and the three low LBA registers. There is no
    // room for the ext registers, so the flags can only say that they hold something.
    s[3] = r.error;
    s[4] = r.status;
    s[5] = r.device;
    s[6] = r.count;
    s[7] = 10;
    // Bit 7 (80h) is EXTEND, bit 6 (40h) says the upper count byte is non-zero and bit 5 (20h)
    // says the same of the upper LBA bytes. With 0xE0 a reader knows that the low registers alone
    // are not the whole answer.
    s[8] = flags;
    s[9] = r.lbaLow;
    s[10] = r.lbaMid;
    s[11] = r.lbaHigh;
    s[12] = 0x00;
    s[13] = 0x1D;
    return s;
}

// Ordinary fixed sense: bytes 3 to 6 and 8 to 11 stay 0, so there are no registers in it. What the
// transport records after such an answer has to come from the key, ASC, ASCQ and FRU.
std::vector<uint8_t> fixed_Sense(uint8_t key, uint8_t asc, uint8_t ascq, uint8_t fru = 0)
{
    std::vector<uint8_t> s(18, 0);
    s[0] = 0x70;
    s[2] = key;
    s[7] = 10;
    s[12] = asc;
    s[13] = ascq;
    s[14] = fru;
    return s;
}

// Uses EXPECT and not ASSERT, so one run shows every register that differs. A failure is reported
// at a line in this helper, which is why the table-driven callers set a SCOPED_TRACE to name the
// row.
void expect_Regs(const Regs& expected, const ataReturnedRegisters& got)
{
    EXPECT_EQ(expected.error, got.error);
    EXPECT_EQ(expected.countExt, got.countExt);
    EXPECT_EQ(expected.count, got.count);
    EXPECT_EQ(expected.lbaLowExt, got.lbaLowExt);
    EXPECT_EQ(expected.lbaLow, got.lbaLow);
    EXPECT_EQ(expected.lbaMidExt, got.lbaMidExt);
    EXPECT_EQ(expected.lbaMid, got.lbaMid);
    EXPECT_EQ(expected.lbaHighExt, got.lbaHighExt);
    EXPECT_EQ(expected.lbaHigh, got.lbaHigh);
    EXPECT_EQ(expected.device, got.device);
    EXPECT_EQ(expected.status, got.status);
}

// The registers hold values that differ from one another, so two swapped positions show up as a
// mismatch. None of the ext registers is FFh, because the transport reads that value as "unknown"
// in the upper registers.
Regs full_Regs()
{
    Regs r;
    r.error = 0x00;
    r.countExt = 0x12;
    r.count = 0x34;
    r.lbaLowExt = 0x56;
    r.lbaLow = 0x78;
    r.lbaMidExt = 0x9A;
    r.lbaMid = 0xBC;
    r.lbaHighExt = 0x0D;
    r.lbaHigh = 0xEF;
    r.device = 0x40;
    r.status = 0x50;
    return r;
}

// ---- Pure parsers ----

TEST(SatDescriptorSense, FindsTheAtaStatusReturnDescriptor)
{
    ataReturnedRegisters rtfr = {};
    // The sense comes from the same Regs that is later expected, so a value must survive being
    // laid out as bytes and parsed back.
    std::vector<uint8_t> sense = ata_Pt_Sense(full_Regs());
    ASSERT_EQ(SUCCESS, get_RTFRs_From_Descriptor_Format_Sense_Data(sense.data(), sense.size(), &rtfr));
    expect_Regs(full_Regs(), rtfr);

    // EXTEND clear: the ext registers read 0 whatever the descriptor holds.
    Regs low = full_Regs();
    std::vector<uint8_t> noExtend = ata_Pt_Sense(low, false);
    ASSERT_EQ(SUCCESS, get_RTFRs_From_Descriptor_Format_Sense_Data(noExtend.data(), noExtend.size(), &rtfr));
    // Zeroed only after noExtend was built: the descriptor still holds 12h, 56h, 9Ah and 0Dh in
    // its ext bytes, and the parser must drop them because the flag is clear.
    low.countExt = low.lbaLowExt = low.lbaMidExt = low.lbaHighExt = 0;
    expect_Regs(low, rtfr);

    // Behind an information descriptor, and a 09h descriptor of the wrong length is passed over.
    std::vector<uint8_t> information = {0x00, 0x0A, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34};
    // The walk must step over it by its own length, 2 + 2 = 4 bytes. Together with the 12-byte
    // information descriptor it puts the real one at offset 8 + 12 + 4 = 24.
    std::vector<uint8_t> wrongLength = {0x09, 0x02, 0xAA, 0xBB};
    std::vector<uint8_t> behind =
        descriptor_Sense(0x0B, 0x00, 0x00, {information, wrongLength, ata_Status_Return(full_Regs(), true)});
    // Cleared so that registers left from the calls above cannot pass for a find. The sense here
    // has key Bh and 00h/00h, so the descriptor must be found whatever the key and ASC say.
    rtfr = {};
    ASSERT_EQ(SUCCESS, get_RTFRs_From_Descriptor_Format_Sense_Data(behind.data(), behind.size(), &rtfr));
    expect_Regs(full_Regs(), rtfr);
}

TEST(SatDescriptorSense, StaysWithinTheSenseData)
{
    ataReturnedRegisters rtfr = {};
    // Beyond the additional sense length.
    std::vector<uint8_t> sense = ata_Pt_Sense(full_Regs());
    // The 22 bytes are still in the buffer, so only the declared length makes the descriptor
    // incomplete. The parser must respect that limit as well as the buffer size.
    sense[7] = 13; // one byte short of the descriptor
    EXPECT_EQ(FAILURE, get_RTFRs_From_Descriptor_Format_Sense_Data(sense.data(), sense.size(), &rtfr));

    // Cut short by the buffer: exactly sized heap copies let the sanitizer catch an over-read.
    std::vector<uint8_t> full = ata_Pt_Sense(full_Regs());
    // Runs from the bare 8-byte header to 21 bytes, one short of the full 22. Byte 7 still claims
    // 14 bytes of descriptors, so here the size argument has to stop the parser.
    for (size_t length = 8; length < full.size(); ++length)
    {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(length));
        EXPECT_EQ(FAILURE, get_RTFRs_From_Descriptor_Format_Sense_Data(cut.data(), cut.size(), &rtfr)) << length;
    }

    // A descriptor with length FEh ends the walk.
    std::vector<uint8_t> walkEnd =
        descriptor_Sense(0x01, 0, 0x1D, {{0x80, 0xFE, 0, 0}, ata_Status_Return(full_Regs(), true)});
    // The first descriptor claims 2 + 254 = 256 bytes but only 4 are there. In eight bits 256
    // wraps to 0, so a walk that kept its step in one byte would stand still. The valid ATA
    // descriptor at offset 12 must not be found, since the claimed length reaches past it.
    EXPECT_EQ(FAILURE, get_RTFRs_From_Descriptor_Format_Sense_Data(walkEnd.data(), walkEnd.size(), &rtfr));

    std::vector<uint8_t> fixed = fixed_Ata_Pt_Sense(full_Regs(), 0);
    // BAD_PARAMETER means the data is not descriptor sense or is absent, while FAILURE above means
    // the right format without usable registers. Callers can tell the two apart.
    EXPECT_EQ(BAD_PARAMETER, get_RTFRs_From_Descriptor_Format_Sense_Data(fixed.data(), fixed.size(), &rtfr));
    EXPECT_EQ(BAD_PARAMETER, get_RTFRs_From_Descriptor_Format_Sense_Data(nullptr, 0, &rtfr));
}

// The fixed-format parser takes a command record besides the sense bytes, because the meaning of
// empty registers depends on the protocol. The fixture starts from a 48-bit non-data command, and
// tests change the record where they need another kind.
class SatFixedSense : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The memset clears the whole structure, so the alignment and the record fields have to be
        // set after it.
        std::memset(&device, 0, sizeof(device));
        device.osInfo.minimumAlignment = 8;
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_48BIT;
        rec.protocol = ATA_PROTOCOL_NO_DATA;
    }
    tDevice device;
    ataCommandRecord rec;
};

TEST_F(SatFixedSense, TwentyEightBitRegisters)
{
    // The ext registers of r stay 0, which is also what both parses below must deliver.
    Regs r = status_Regs(0x51, 0x04);
    r.device = 0xE0;
    r.count = 0x05;
    r.lbaLow = 0x11;
    r.lbaMid = 0x22;
    r.lbaHigh = 0x33;
    std::vector<uint8_t> sense = fixed_Ata_Pt_Sense(r, 0x00);
    EXPECT_EQ(SUCCESS, get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &rec));
    expect_Regs(r, rec.returnedRegisters);

    // EXTEND without upper bytes: the ext registers are 0 and complete.
    std::vector<uint8_t> extended = fixed_Ata_Pt_Sense(r, 0x80);
    EXPECT_EQ(SUCCESS, get_RTFRs_From_Fixed_Format_Sense_Data(&device, extended.data(), extended.size(), &rec));
    expect_Regs(r, rec.returnedRegisters);
}

TEST_F(SatFixedSense, AppendedDescriptorCompletesTheUpperBytes)
{
    Regs r = full_Regs();
    // All three flags are set (E0h), so the fixed part admits that it leaves out non-zero upper
    // bytes. The result can only be complete if the parser goes on to the descriptor behind byte
    // 17.
    std::vector<uint8_t> sense = fixed_Ata_Pt_Sense(r, 0x80 | 0x40 | 0x20);
    // 18 - 8 = 10 bytes of the fixed part plus the 14-byte descriptor give 24. With the old value
    // of 10 the descriptor would lie outside the declared sense data.
    sense[7] = 24;
    std::vector<uint8_t> d = ata_Status_Return(r, true);
    sense.insert(sense.end(), d.begin(), d.end());
    EXPECT_EQ(SUCCESS, get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &rec));
    expect_Regs(r, rec.returnedRegisters);
}

TEST_F(SatFixedSense, NothingReturned)
{
    std::vector<uint8_t> sense = fixed_Ata_Pt_Sense(Regs(), 0x00);
    // For a non-data command a status of 0 gives no sign that the drive completed it, so the
    // parser reports failure and leaves the decision to its caller.
    EXPECT_EQ(FAILURE, get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &rec));

    // A PIO data-in command ends with its data: empty registers mean it completed.
    rec.protocol = ATA_PROTOCOL_PIO;
    rec.direction = XFER_DATA_IN;
    EXPECT_EQ(SUCCESS, get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &rec));
    // The sense held status 0, so 50h was filled in by the parser.
    EXPECT_EQ(0x50, rec.returnedRegisters.status);
    rec.protocol = ATA_PROTOCOL_FPDMA;
    // Clears the 50h that the PIO case filled in. The direction stays data-in for the FPDMA case.
    rec.returnedRegisters = {};
    EXPECT_EQ(SUCCESS, get_RTFRs_From_Fixed_Format_Sense_Data(&device, sense.data(), sense.size(), &rec));
}

TEST_F(SatFixedSense, OnlyAtaPassThroughInformation)
{
    // A medium error with 11h/00h: bytes 3 to 6 hold no ATA registers here, and reading them as
    // such would give a false status of 0. Only 00h/1Dh marks these fields as registers.
    std::vector<uint8_t> other = fixed_Sense(0x03, 0x11, 0x00);
    EXPECT_EQ(BAD_PARAMETER, get_RTFRs_From_Fixed_Format_Sense_Data(&device, other.data(), other.size(), &rec));
    std::vector<uint8_t> descriptor = ata_Pt_Sense(full_Regs());
    EXPECT_EQ(BAD_PARAMETER,
              get_RTFRs_From_Fixed_Format_Sense_Data(&device, descriptor.data(), descriptor.size(), &rec));
    std::vector<uint8_t> shortSense = fixed_Ata_Pt_Sense(full_Regs(), 0);
    // The buffer is valid and 18 bytes long, but a size of 13 ends just before the ASCQ in byte
    // 13. The parser cannot then confirm the 1Dh and has to refuse.
    EXPECT_EQ(BAD_PARAMETER, get_RTFRs_From_Fixed_Format_Sense_Data(&device, shortSense.data(), 13, &rec));
}

// Registers inferred from the sense key when the translator returned none.
TEST(SatSenseKeyFallBack, Table)
{
    // One sense answer and what must be inferred from it. Where obtained is false, the status
    // stays at the 0 set by the memset and the error keeps its marker.
    struct Row
    {
        std::vector<uint8_t> sense;
        bool obtained;
        uint8_t status;
        uint8_t error;
    };
    // Put into the record before each call. A row that writes 0 to the error register can then be
    // told from a row that does not write it: key 4h, for instance, sets status 20h and leaves 5Ah
    // standing.
    const uint8_t untouched = 0x5A; // the error register a row leaves alone
    // The key alone does not decide. Key 3h gives error 40h with 11h/00h but 10h with 14h/01h, and
    // key 2h gives registers with 3Ah but none with 04h. Status 11h has the ERR bit set, 20h is
    // the device fault bit, and 50h is a good ending.
    const Row rows[] = {
        {fixed_Sense(0x0, 0x00, 0x00), true, 0x50, 0x00},          {fixed_Sense(0x0, 0x5D, 0x10), true, 0x50, 0x00},
        {fixed_Sense(0x2, 0x3A, 0x00), true, 0x11, 0x02},          {fixed_Sense(0x2, 0x04, 0x00), false, 0, untouched},
        {fixed_Sense(0x3, 0x11, 0x00), true, 0x11, 0x40},          {fixed_Sense(0x3, 0x14, 0x01), true, 0x11, 0x10},
        {fixed_Sense(0x4, 0x44, 0x00), true, 0x20, untouched},     {fixed_Sense(0x5, 0x21, 0x00), true, 0x11, 0x10},
        {fixed_Sense(0x5, 0x24, 0x00), false, 0, untouched},       {fixed_Sense(0x6, 0x28, 0x00), true, 0x11, 0x20},
        {fixed_Sense(0x6, 0x47, 0x03), true, 0x11, 0x08},          {fixed_Sense(0x7, 0x27, 0x00), true, 0x11, 0x40},
        {fixed_Sense(0xB, 0x47, 0x03), true, 0x11, 0x80},          {fixed_Sense(0xB, 0x4E, 0x00), true, 0x11, 0x04},
        {fixed_Sense(0x3, 0x11, 0x00, 0x01), false, 0, untouched}, // a FRU code matches no row
        {descriptor_Sense(0x3, 0x11, 0x00, {}), true, 0x11, 0x40}, // descriptor sense without 09h
    };
    tDevice device;
    std::memset(&device, 0, sizeof(device));
    for (const Row& row : rows)
    {
        // Descriptor sense keeps the key in byte 1 and fixed sense in byte 2, so the trace has to
        // look at the response code first.
        SCOPED_TRACE(testing::Message() << "key " << int(row.sense[0] == 0x72 ? row.sense[1] : row.sense[2]));
        std::vector<uint8_t> sense = row.sense;
        // The rows are 18 or 8 bytes long, but the record below claims SENSE_DATA_SIZE bytes.
        // Padding a copy with zeros makes that claim true and leaves the const table alone.
        sense.resize(SENSE_DATA_SIZE, 0);
        ataCommandRecord rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.returnedRegisters.error = untouched;
        rec.senseBuffer = sense.data();
        rec.senseSize = static_cast<uint8_t>(SENSE_DATA_SIZE);
        EXPECT_EQ(row.obtained, get_Return_TFRs_From_Sense_Data(&device, &rec, SUCCESS));
        EXPECT_EQ(row.status, rec.returnedRegisters.status);
        EXPECT_EQ(row.error, rec.returnedRegisters.error);
        // The OS layer failed: nothing is inferred.
        rec.returnedRegisters = {};
        // The sense bytes are the same as in the call above; just the I/O result differs. It has
        // to win over whatever the buffer holds.
        EXPECT_FALSE(get_Return_TFRs_From_Sense_Data(&device, &rec, OS_PASSTHROUGH_FAILURE));
    }
}

// ---- The exchange against a scripted I/O hook ----

struct HookScript
{
    // Answers one command: may fill the sense buffer and data; returns the I/O result.
    std::function<eReturnValues(scsiIoContext*)> answer;
    // One entry per command in the order sent, so the number of entries is also the number of
    // sends. Retry tests clear it between steps.
    std::vector<std::vector<uint8_t>> cdbs;
    std::vector<uint32_t> timeouts;
};
// The I/O hook is a plain function and receives just the I/O context, so it finds the script of
// the running test through this pointer. The fixture sets it in SetUp and must do so before a
// command is issued.
HookScript* activeScript = nullptr;

eReturnValues scripted_Issue_Io(scsiIoContext* ctx)
{
    // Recorded before the answer runs, so an answer can look at cdbs.back() to see which command
    // it is replying to. The copy has exactly cdbLength bytes, and ata_Command_Of tells the CDB
    // forms apart by that size.
    activeScript->cdbs.emplace_back(ctx->cdb, ctx->cdb + ctx->cdbLength);
    activeScript->timeouts.push_back(ctx->timeoutSeconds);
    return activeScript->answer(ctx);
}

// Copies at most senseSize bytes and leaves the others as they were. Empty sense writes nothing,
// so whatever the transport left in the buffer stays visible; the stale-buffer checks depend on
// both.
void put_Sense(scsiIoContext* ctx, const std::vector<uint8_t>& sense)
{
    if (ctx->senseBuffer != nullptr && !sense.empty())
    {
        size_t n = sense.size() < ctx->senseSize ? sense.size() : ctx->senseSize;
        std::memcpy(ctx->senseBuffer, sense.data(), n);
    }
}

// Captures the sense by value, since callers pass temporaries that are gone when the command runs.
// The I/O result is separate from the sense: an answer with error sense still returns SUCCESS by
// default, meaning that the transfer of the command itself worked.
std::function<eReturnValues(scsiIoContext*)> answer_Sense(const std::vector<uint8_t>& sense, eReturnValues io = SUCCESS)
{
    return [sense, io](scsiIoContext* ctx) {
        put_Sense(ctx, sense);
        return io;
    };
}

// The ATA command of an ATA PASS-THROUGH (12)/(16) CDB.
uint8_t ata_Command_Of(const std::vector<uint8_t>& cdb)
{
    // The command byte sits at a different offset in each form: byte 9 of the 12-byte CDB, byte 14
    // of the 16-byte one and byte 25 of the 32-byte one. For another length the result is 0.
    if (cdb.size() == 12)
        return cdb[9];
    if (cdb.size() == 16)
        return cdb[14];
    return cdb.size() == 32 ? cdb[25] : 0;
}

// Runs ata_Passthrough_Command with scripted_Issue_Io in the place of a drive. A test sets
// script.answer, sends a record from non_Data or read_Dma, then looks at the result, the record,
// the device's last-command fields and the CDBs the script collected.
class SatExchangeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::memset(&device, 0, sizeof(device));
        device.osInfo.osType = OS_LINUX;
        device.osInfo.minimumAlignment = 8;
        // The RAID interface is the route that hands commands to device.issueIo, so this and the
        // hook below belong together. With either missing, the scripted answers would not be
        // reached.
        device.driveInfo.interfaceType = RAID_INTERFACE;
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
        device.issueIo = scripted_Issue_Io;
        activeScript = &script;
        // The default answer is a successful I/O without sense data, so a test that cares about
        // the registers has to set its own.
        script.answer = answer_Sense({});
    }
    void TearDown() override { activeScript = nullptr; }

    // CHECK POWER MODE: non-data, so CK_COND asks for the registers.
    ataCommandRecord non_Data()
    {
        ataCommandRecord rec;
        // Zeroing leaves the sense buffer null, so the transport supplies its own, and the
        // time-out 0, so the default applies. The transport writes back into the record (time-out,
        // protocol, registers), which is why the tests build a new one for each command.
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_28BIT;
        rec.direction = XFER_NO_DATA;
        rec.protocol = ATA_PROTOCOL_NO_DATA;
        rec.taskFile.command = 0xE5;
        rec.transferUnit = ATA_XFER_NONE;
        return rec;
    }
    ataCommandRecord read_Dma(eAtaProtocolKind protocol)
    {
        ataCommandRecord rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_48BIT;
        rec.direction = XFER_DATA_IN;
        rec.protocol = protocol;
        // 25h is READ DMA EXT. The command byte does not follow the protocol argument: UDMA and
        // DMA use the same opcode and differ only in the protocol field of the CDB.
        rec.taskFile.command = 0x25;
        rec.taskFile.count = 1;
        rec.taskFile.deviceHead = 0x40;
        rec.lengthLocation = ATA_LENGTH_IN_COUNT;
        rec.transferUnit = ATA_XFER_LOGICAL_SECTORS;
        // Points into the fixture, so the record may not outlive the test. Its 512 bytes match the
        // one logical sector asked for in the count.
        rec.dataBuffer = data;
        rec.dataSize = sizeof(data);
        return rec;
    }

    tDevice device;
    HookScript script;
    uint8_t data[512] = {};
};

TEST_F(SatExchangeTest, ReturnedStatusMapping)
{
    // The result depends on both registers, and recordedStatus is what must be left in the record,
    // which is not always what the drive sent.
    struct Row
    {
        uint8_t status;
        uint8_t error;
        eReturnValues result;
        uint8_t recordedStatus;
    };
    // Busy is looked at first: D1h also has ERR and the error register says abort, yet the result
    // is IN_PROGRESS. The device fault bit comes next: 71h with 04h is FAILURE, not ABORTED. Only
    // then does the error register count. A returned status of 00h passes as good and is recorded
    // as 50h.
    const Row rows[] = {
        {0x50, 0x00, SUCCESS, 0x50},     {0x51, 0x04, ABORTED, 0x51},     {0x51, 0x40, FAILURE, 0x51},
        {0x80, 0x00, IN_PROGRESS, 0x80}, {0x00, 0x00, SUCCESS, 0x50},     {0x71, 0x04, FAILURE, 0x71},
        {0x60, 0x00, FAILURE, 0x60},     {0xD1, 0x04, IN_PROGRESS, 0xD1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "status " << std::hex << int(row.status) << " error " << int(row.error));
        Regs r = status_Regs(row.status, row.error);
        // A value other than 0, to show that the count register reaches the caller in each row,
        // including the row where the status itself is replaced.
        r.count = 0xFF;
        script.answer = answer_Sense(ata_Pt_Sense(r));
        ataCommandRecord rec = non_Data();
        EXPECT_EQ(row.result, ata_Passthrough_Command(&device, &rec));
        EXPECT_EQ(row.recordedStatus, rec.returnedRegisters.status);
        EXPECT_EQ(0xFF, rec.returnedRegisters.count);
        // Compares the bytes of the whole structure, so the copy kept in the device must be exact,
        // with a status that was normalised to 50h included.
        EXPECT_EQ(
            0, std::memcmp(&rec.returnedRegisters, &device.driveInfo.lastAtaRegisters, sizeof(ataReturnedRegisters)));
        EXPECT_EQ(nullptr, rec.senseBuffer) << "the temporary sense buffer is not left behind";
        EXPECT_EQ(0, rec.senseSize);
    }
}

TEST_F(SatExchangeTest, UnknownUpperRegistersGiveIncompleteResult)
{
    Regs r = status_Regs(0x50);
    // For the count a single FFh is enough to make the upper byte unknown, even though the status
    // is good and nothing failed.
    r.countExt = 0xFF;
    script.answer = answer_Sense(ata_Pt_Sense(r));
    ataCommandRecord rec = non_Data();
    EXPECT_EQ(WARNING_INCOMPLETE_RTFRS, ata_Passthrough_Command(&device, &rec));

    r = status_Regs(0x50);
    // For the LBA the upper bytes count as unknown only when all three are FFh. The count's upper
    // byte is back at 0 through the new status_Regs, so this case rests on the LBA alone.
    r.lbaLowExt = r.lbaMidExt = r.lbaHighExt = 0xFF;
    script.answer = answer_Sense(ata_Pt_Sense(r));
    rec = non_Data();
    EXPECT_EQ(WARNING_INCOMPLETE_RTFRS, ata_Passthrough_Command(&device, &rec));

    r.lbaHighExt = 0x00; // only two of them: a real value
    script.answer = answer_Sense(ata_Pt_Sense(r));
    rec = non_Data();
    // With FFh, FFh and 00h the result is plain success, so a large but real LBA is not mistaken
    // for missing registers.
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
}

TEST_F(SatExchangeTest, SenseKeyFallBackDecidesTheResult)
{
    // A medium error without registers: the fall-back infers 11h/40h, and the status evaluation
    // then turns that into FAILURE just as if the drive had returned it.
    script.answer = answer_Sense(fixed_Sense(0x3, 0x11, 0x00));
    ataCommandRecord rec = read_Dma(ATA_PROTOCOL_DMA);
    EXPECT_EQ(FAILURE, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0x11, device.driveInfo.lastAtaRegisters.status);
    EXPECT_EQ(0x40, device.driveInfo.lastAtaRegisters.error);

    script.answer = answer_Sense(fixed_Sense(0xB, 0x00, 0x00));
    rec = read_Dma(ATA_PROTOCOL_DMA);
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(&device, &rec));

    // No row and no registers: the sense data's own result.
    script.answer = answer_Sense(fixed_Sense(0x5, 0x20, 0x00));
    rec = read_Dma(ATA_PROTOCOL_DMA);
    // The expected value comes from the sense evaluation itself, so the test ties the two results
    // together without fixing what 5h/20h maps to.
    EXPECT_EQ(check_Sense_Key_ASC_ASCQ_And_FRU(&device, 0x5, 0x20, 0x00, 0), ata_Passthrough_Command(&device, &rec));

    // A translator that answers GOOD without any sense: the command ended well.
    script.answer = answer_Sense({});
    rec = read_Dma(ATA_PROTOCOL_DMA);
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0x50, rec.returnedRegisters.status);
}

// A command that did not get to the drive (blocked, not available, timed out in the OS layer,
// no I/O routine) comes back without sense data; it must not read as a good ATA status.
TEST_F(SatExchangeTest, UnsentCommandNeverSucceeds)
{
    // Results with which the I/O layer says the command did not complete. Each must come back from
    // the transport unchanged.
    const eReturnValues ioResults[] = {
        OS_COMMAND_BLOCKED,    OS_COMMAND_NOT_AVAILABLE, COMMAND_TIMEOUT, OS_TIMEOUT_TOO_LARGE, NOT_SUPPORTED, FAILURE,
        OS_PASSTHROUGH_FAILURE};
    for (bool returnResponse : {false, true})
    {
        // With this flag set the transport may ask for the registers in a second command. That
        // would be wrong here, as the registers would belong to some earlier command, so both
        // settings are tried.
        device.driveInfo.passthroughHacks.ataHacks.returnResponse = returnResponse;
        for (eReturnValues io : ioResults)
        {
            SCOPED_TRACE(testing::Message() << "I/O result " << io << (returnResponse ? " RS" : ""));
            script.cdbs.clear();
            script.answer = answer_Sense({}, io);
            ataCommandRecord rec = non_Data();
            EXPECT_EQ(io, ata_Passthrough_Command(&device, &rec));
            EXPECT_EQ(0, rec.returnedRegisters.status) << "no status was made up";
            EXPECT_EQ(0, device.driveInfo.lastAtaRegisters.status);
            EXPECT_EQ(1u, script.cdbs.size()) << "no registers are asked for after an unsent command";
        }
    }
    // The RAID route without its I/O routine.
    device.issueIo = nullptr;
    ataCommandRecord rec = non_Data();
    // Without the hook the call must end with a plain failure and not call through the null
    // pointer.
    EXPECT_EQ(FAILURE, ata_Passthrough_Command(&device, &rec));
}

TEST_F(SatExchangeTest, TimeOuts)
{
    // The effective time-out is the larger of the device default and the requested one, and 15
    // seconds when both are 0. With a default of 20, a request for 10 becomes 20 and a request for
    // 30 stays 30.
    struct Row
    {
        uint32_t defaultTimeout;
        uint32_t requested;
        uint32_t effective;
    };
    // The last row is the largest 32-bit value, which must pass through without wrapping.
    const Row rows[] = {{0, 0, 15}, {20, 0, 20}, {20, 10, 20}, {20, 30, 30}, {0, 4294967295u, 4294967295u}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.defaultTimeout << "/" << row.requested);
        device.driveInfo.defaultTimeout = row.defaultTimeout;
        script.timeouts.clear();
        script.answer = answer_Sense(ata_Pt_Sense(status_Regs(0x50)));
        ataCommandRecord rec = non_Data();
        rec.timeoutSeconds = row.requested;
        EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
        // The value is written back into the record as well as handed to the I/O layer, so a
        // caller can read which time-out was used.
        EXPECT_EQ(row.effective, rec.timeoutSeconds);
        ASSERT_EQ(1u, script.timeouts.size());
        EXPECT_EQ(row.effective, script.timeouts[0]);
    }
    // Back to the 15-second default on which the limits below are based.
    device.driveInfo.defaultTimeout = 0;

    // Produces an answer with good registers that also sets the measured run time in the device,
    // where the transport reads it after the I/O.
    auto answer_After = [](uint64_t ns) {
        return [ns](scsiIoContext* ctx) {
            put_Sense(ctx, ata_Pt_Sense(status_Regs(0x50)));
            ctx->device->driveInfo.lastCommandTimeNs = ns;
            return SUCCESS;
        };
    };
    // 15.9 seconds against a 15-second time-out is still accepted, while 16.0 below is a time-out
    // even though the registers say 50h. Only a full second beyond the limit counts.
    script.answer = answer_After(15900000000ULL);
    ataCommandRecord rec = non_Data();
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    script.answer = answer_After(16000000000ULL);
    rec = non_Data();
    EXPECT_EQ(COMMAND_TIMEOUT, ata_Passthrough_Command(&device, &rec));

    // A record that cannot be built is refused, not reported as the previous command's time-out.
    rec = non_Data();
    rec.protocol = ATA_PROTOCOL_PACKET;
    script.cdbs.clear();
    // The measured time in the device is still the 16 seconds of the command above. The build
    // error has to return before that time is looked at.
    EXPECT_EQ(BAD_PARAMETER, ata_Passthrough_Command(&device, &rec));
    EXPECT_TRUE(script.cdbs.empty());
}

TEST_F(SatExchangeTest, SenseBuffers)
{
    const std::vector<uint8_t> answer = ata_Pt_Sense(status_Regs(0x50));
    script.answer = answer_Sense(answer);
    // A caller's buffer: stale bytes do not survive, and the record still gets the sense data.
    std::vector<uint8_t> callerSense(64, 0xEE);
    ataCommandRecord rec = non_Data();
    rec.senseBuffer = callerSense.data();
    rec.senseSize = static_cast<uint8_t>(callerSense.size());
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(callerSense.data(), rec.senseBuffer);
    EXPECT_EQ(0, std::memcmp(answer.data(), callerSense.data(), answer.size()));
    EXPECT_EQ(0, callerSense[answer.size()]);
    EXPECT_EQ(0, std::memcmp(answer.data(), device.driveInfo.lastSenseData, answer.size()));

    // A caller's buffer holding what looks like registers, answered without sense: the stale
    // bytes are not read as this command's answer.
    std::vector<uint8_t> stale = ata_Pt_Sense(status_Regs(0x51, 0x04));
    stale.resize(64, 0);
    script.answer = answer_Sense({});
    rec = non_Data();
    rec.senseBuffer = stale.data();
    rec.senseSize = static_cast<uint8_t>(stale.size());
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0x50, rec.returnedRegisters.status);

    // A buffer of size 0 holds nothing: the transport uses its own and gives the caller's back.
    script.answer = answer_Sense(ata_Pt_Sense(status_Regs(0x51, 0x04)));
    rec = non_Data();
    rec.senseBuffer = stale.data();
    rec.senseSize = 0;
    // put_Sense copies nothing into a buffer of size 0. ABORTED can therefore only come from sense
    // that arrived in the transport's own buffer.
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(stale.data(), rec.senseBuffer);
    EXPECT_EQ(0, rec.senseSize);
}

TEST_F(SatExchangeTest, CheckConditionDevicesAskOnEveryCommand)
{
    device.driveInfo.passthroughHacks.ataHacks.checkConditionSupported = true;
    script.answer = answer_Sense(ata_Pt_Sense(status_Regs(0x50)));
    ataCommandRecord rec = read_Dma(ATA_PROTOCOL_DMA);
    // The opcode stays 25h, which does not fit PIO. The scripted answer does not look at it, and
    // the test is about the CDB flags alone.
    rec.protocol = ATA_PROTOCOL_PIO; // PIO data-in, which gets no CK_COND by itself
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_TRUE(rec.forceCheckCondition);
    ASSERT_EQ(1u, script.cdbs.size());
    // Bit 5 of CDB byte 2 is CK_COND, which asks the translator to return the registers even when
    // the command succeeds.
    EXPECT_EQ(0x20, script.cdbs[0][2] & 0x20);
}

TEST_F(SatExchangeTest, AtaSenseDataIsFetchedWhenTheDriveOffersIt)
{
    device.driveInfo.ataCapabilityFlags.senseDataReportingEnabled = true;
    Regs flagged = status_Regs(0x52); // SENSE DATA AVAILABLE without ERR
    Regs senseRegs = status_Regs(0x52);
    // REQUEST SENSE DATA EXT returns the key in LBA high, the ASC in LBA mid and the ASCQ in LBA
    // low, so these stand for 6h/29h/00h. The status is again 52h: if the fetch looked at its own
    // flag it would start another fetch, and more than two CDBs would appear.
    senseRegs.lbaHigh = 0x06;
    senseRegs.lbaMid = 0x29;
    senseRegs.lbaLow = 0x00;
    // Captures the two register sets by reference, so this answer may be used only while the test
    // body runs.
    script.answer = [&](scsiIoContext* ctx) {
        const std::vector<uint8_t>& cdb = activeScript->cdbs.back();
        if (ata_Command_Of(cdb) == 0x0B)
        {
            put_Sense(ctx, ata_Pt_Sense(senseRegs));
            // The two run times, 7 and 1000, differ so that the check at the end shows whose time
            // was kept. The inner command overwrites the field, and the transport has to put the
            // outer value back.
            ctx->device->driveInfo.lastCommandTimeNs = 7;
        }
        else
        {
            put_Sense(ctx, ata_Pt_Sense(flagged));
            ctx->device->driveInfo.lastCommandTimeNs = 1000;
        }
        return SUCCESS;
    };
    ataCommandRecord rec = non_Data();
    eReturnValues ret = ata_Passthrough_Command(&device, &rec);
    ASSERT_EQ(2u, script.cdbs.size()) << "one REQUEST SENSE DATA EXT, which itself fetches nothing";
    EXPECT_EQ(0x0B, ata_Command_Of(script.cdbs[1]));
    EXPECT_TRUE(device.driveInfo.lastAtaSense.valid);
    EXPECT_EQ(0x06, device.driveInfo.lastAtaSense.senseKey);
    EXPECT_EQ(0x29, device.driveInfo.lastAtaSense.asc);
    EXPECT_EQ(0x00, device.driveInfo.lastAtaSense.ascq);
    EXPECT_EQ(check_Sense_Key_ASC_ASCQ_And_FRU(&device, 0x06, 0x29, 0x00, 0), ret);
    // Status 52h has no ERR bit and would give SUCCESS by itself, so the result must come from the
    // fetched sense.
    EXPECT_NE(SUCCESS, ret);
    // The record still describes the command itself.
    EXPECT_EQ(0x52, device.driveInfo.lastAtaRegisters.status);
    EXPECT_EQ(0x00, device.driveInfo.lastAtaRegisters.lbaHigh);
    EXPECT_EQ(1000u, device.driveInfo.lastCommandTimeNs);

    // Reporting off: the flag alone changes nothing.
    device.driveInfo.ataCapabilityFlags.senseDataReportingEnabled = false;
    script.cdbs.clear();
    rec = non_Data();
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(1u, script.cdbs.size());
    // It was true after the first command, so the transport must reset it for each new one;
    // otherwise old sense would seem to belong to this command.
    EXPECT_FALSE(device.driveInfo.lastAtaSense.valid);
}

TEST_F(SatExchangeTest, UdmaRefusedIsRetriedOnceAsDma)
{
    // Key 5h with 24h/00h is "invalid field in CDB", the answer of a translator that does not know
    // the protocol value. This exact sense is what triggers the retry.
    const std::vector<uint8_t> invalidField = fixed_Sense(0x5, 0x24, 0x00);
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
    // The translator refuses UDMA (protocol 10) only.
    script.answer = [&](scsiIoContext* ctx) {
        // The protocol is the four-bit field in bits 4:1 of CDB byte 1.
        uint8_t protocol = static_cast<uint8_t>((ctx->cdb[1] >> 1) & 0x0F);
        put_Sense(ctx, protocol == 10 ? invalidField : ata_Pt_Sense(status_Regs(0x50)));
        return SUCCESS;
    };
    ataCommandRecord rec = read_Dma(ATA_PROTOCOL_UDMA);
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    ASSERT_EQ(2u, script.cdbs.size());
    // 15h is protocol 10 (UDMA data-in) shifted left by one, plus bit 0 for EXTEND: 14h + 1. The
    // retry's 0Dh is protocol 6 (DMA) in the same way: 0Ch + 1.
    EXPECT_EQ(0x15, script.cdbs[0][1]);
    EXPECT_EQ(0x0D, script.cdbs[1][1]);
    EXPECT_EQ(ATA_PROTOCOL_DMA, rec.protocol);
    EXPECT_EQ(ATA_DMA_MODE_DMA, device.driveInfo.ataCapabilityFlags.dmaMode) << "remembered for later builders";

    // Both refused: one retry only, and nothing is remembered.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
    script.cdbs.clear();
    script.answer = answer_Sense(invalidField);
    rec = read_Dma(ATA_PROTOCOL_UDMA);
    EXPECT_EQ(NOT_SUPPORTED, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(2u, script.cdbs.size());
    // The mode changes only when the DMA retry works. A device that refuses both has given no
    // reason to prefer either.
    EXPECT_EQ(ATA_DMA_MODE_UDMA, device.driveInfo.ataCapabilityFlags.dmaMode);

    // A DMA command refused is not retried here (the send wrappers fall back to PIO), and the
    // sense they decide by is in the record.
    script.cdbs.clear();
    rec = read_Dma(ATA_PROTOCOL_DMA);
    EXPECT_EQ(NOT_SUPPORTED, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(1u, script.cdbs.size());
    // This is fixed sense, so the key is in byte 2 and the ASC in byte 12.
    EXPECT_EQ(0x05, device.driveInfo.lastSenseData[2]);
    EXPECT_EQ(0x24, device.driveInfo.lastSenseData[12]);

    // Another refusal of UDMA (not an invalid field) is not retried either.
    script.cdbs.clear();
    script.answer = answer_Sense(fixed_Sense(0x5, 0x20, 0x00));
    rec = read_Dma(ATA_PROTOCOL_UDMA);
    // The result is not looked at here; the point is the number of commands sent.
    ata_Passthrough_Command(&device, &rec);
    EXPECT_EQ(1u, script.cdbs.size());
}

TEST_F(SatExchangeTest, VerboseOutput)
{
    script.answer = answer_Sense(ata_Pt_Sense(status_Regs(0x50)));
    auto output_At = [this](eVerbosity verbosity) {
        device.verbosity = verbosity;
        ataCommandRecord rec = read_Dma(ATA_PROTOCOL_DMA);
        // Flushing before the capture keeps earlier output out of the captured text, and the flush
        // after the command makes sure that buffered output gets into it.
        fflush(stdout);
        testing::internal::CaptureStdout();
        EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
        fflush(stdout);
        return testing::internal::GetCapturedStdout();
    };
    // At this level the transport prints nothing of its own, while the next two levels add the CDB
    // and sense data first and the data buffer last.
    EXPECT_EQ("", output_At(VERBOSITY_COMMAND_NAMES));
    std::string verbose = output_At(VERBOSITY_COMMAND_VERBOSE);
    EXPECT_NE(std::string::npos, verbose.find("\n  CDB:")) << verbose;
    EXPECT_NE(std::string::npos, verbose.find("\n  Sense Data Buffer:")) << verbose;
    EXPECT_EQ(std::string::npos, verbose.find("Data Buffer being returned:")) << verbose;
    std::string buffers = output_At(VERBOSITY_BUFFERS);
    EXPECT_NE(std::string::npos, buffers.find("\t  Data Buffer being returned:")) << buffers;
}

TEST_F(SatExchangeTest, DispatchByPassthroughType)
{
    // SAT sends one ATA PASS-THROUGH CDB; the legacy bridges and the CSMI path send their own
    // vendor CDBs (never a SAT one); every other type is refused with nothing sent.
    enum class Path
    {
        sat,
        vendor,
        refused
    };
    struct Row
    {
        uint32_t type;
        Path path;
    };
    const Row rows[] = {
        {ATA_PASSTHROUGH_SAT, Path::sat},          {ATA_PASSTHROUGH_CYPRESS, Path::vendor},
        {ATA_PASSTHROUGH_PROLIFIC, Path::vendor},  {ATA_PASSTHROUGH_TI, Path::vendor},
        {ATA_PASSTHROUGH_NEC, Path::vendor},       {ATA_PASSTHROUGH_QMB, Path::vendor},
        {ATA_PASSTHROUGH_CSMI, Path::vendor},      {ATA_PASSTHROUGH_NON_USB, Path::refused},
        {ATA_PASSTHROUGH_UNKNOWN, Path::refused},  {NVME_PASSTHROUGH_JMICRON, Path::refused},
        {NVME_PASSTHROUGH_UNKNOWN, Path::refused}, {PASSTHROUGH_NONE, Path::refused},
    };
    // The same good SAT answer serves every type. It carries meaning only for the SAT path, so no
    // success is expected from the vendor paths.
    script.answer = answer_Sense(ata_Pt_Sense(status_Regs(0x50)));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "passthrough type " << row.type);
        device.driveInfo.passthroughHacks.passthroughType = static_cast<ePassthroughMethod>(row.type);
        script.cdbs.clear();
        ataCommandRecord rec = non_Data();
        eReturnValues result = ata_Passthrough_Command(&device, &rec);
        switch (row.path)
        {
        case Path::sat:
            EXPECT_EQ(SUCCESS, result);
            // The switch runs once per row with a cleared CDB list, so the count belongs to this
            // type alone.
            ASSERT_EQ(1u, script.cdbs.size());
            break;
        case Path::vendor:
            EXPECT_NE(BAD_PARAMETER, result);
            for (const std::vector<uint8_t>& cdb : script.cdbs)
            {
                // 85h, A1h and 7Fh are the opcodes of the 16-, 12- and 32-byte ATA PASS-THROUGH
                // forms.
                EXPECT_TRUE(cdb[0] != 0x85 && cdb[0] != 0xA1 && cdb[0] != 0x7F) << "a SAT CDB went out";
            }
            break;
        case Path::refused:
            EXPECT_EQ(BAD_PARAMETER, result);
            EXPECT_EQ(0u, script.cdbs.size());
            break;
        }
    }
    ataCommandRecord rec = non_Data();
    EXPECT_EQ(BAD_PARAMETER, ata_Passthrough_Command(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, ata_Passthrough_Command(&device, nullptr));
}
} // namespace

// ---- The exchange with the simulated SATA drive ----

namespace
{
constexpr uint64_t SIM_MAX_LBA = 1953525167; // 7470C06Fh: LBA bits 31:24 are non-zero

// Runs the same exchange through a device opened on a simulated drive. The translator's sense form
// is a setting, and faults can be planted per command. The simulation's logs then show what was
// sent and what reached the drive.
class SatSimTest : public ::testing::Test
{
  protected:
    void SetUp() override { open_Drive(SimSatConfig()); }
    void TearDown() override { close_Drive(); }

    void open_Drive(const SimSatConfig& satConfig, const SimAtaDriveConfig& ataConfig = sim_Ata_Drive_Config())
    {
        // SetUp has already opened a default drive, so a test that wants another configuration
        // calls this again. The old device is closed first.
        close_Drive();
        sim.reset(new ScopedSimMachine());
        drive.reset(new SimSataDrive((*sim)->add_Sata_Ahci_Ata_Disk(SimNodes{"sg0", "sda"}, ataConfig, satConfig)));
        // Wipes the device, so flags that a test sets must come after open_Drive. The version
        // block and scan flags are needed by get_Device and are therefore filled in before it.
        std::memset(&device, 0, sizeof(device));
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", &device));
        // Set after get_Device, so these values hold whatever the scan put there. The tests thus
        // start with SAT, no legacy device bits and UDMA as the preferred mode.
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = true;
        device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
        device.verbosity = VERBOSITY_QUIET;
        (*sim)->log().clear();
        // Drops the traffic caused by opening the device. The tests count commands from zero and
        // follow_Ups relies on the first logged one being the test's own.
        drive->sat.clear_Records();
    }
    void close_Drive()
    {
        // Does nothing when no machine is open, so it can be called from open_Drive the first time
        // and again from TearDown. The device is closed while the simulated machine still exists,
        // and the machine goes last.
        if (sim)
        {
            close_Device(&device);
            drive.reset();
            sim.reset();
        }
    }

    // READ NATIVE MAX ADDRESS EXT: non-data, returns the native max LBA in all six LBA registers.
    static ataCommandRecord read_Native_Max_Ext()
    {
        ataCommandRecord rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_48BIT;
        rec.direction = XFER_NO_DATA;
        rec.protocol = ATA_PROTOCOL_NO_DATA;
        // The drive's answer is known in advance and needs the upper LBA registers, which makes
        // this command a good probe for sense forms that lose them. native_Max_Regs gives the
        // registers to expect.
        rec.taskFile.command = 0x27;
        rec.taskFile.deviceHead = 0x40;
        rec.transferUnit = ATA_XFER_NONE;
        return rec;
    }
    ataCommandRecord read_Dma_Ext(eAtaProtocolKind protocol)
    {
        ataCommandRecord rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_48BIT;
        rec.direction = XFER_DATA_IN;
        rec.protocol = protocol;
        rec.taskFile.command = 0x25;
        rec.taskFile.count = 1;
        rec.taskFile.deviceHead = 0x40;
        rec.lengthLocation = ATA_LENGTH_IN_COUNT;
        rec.transferUnit = ATA_XFER_LOGICAL_SECTORS;
        rec.dataBuffer = data;
        rec.dataSize = sizeof(data);
        return rec;
    }
    static Regs native_Max_Regs()
    {
        Regs r;
        r.status = 0x50;
        r.device = 0x40;
        // 7470C06Fh splits into 6Fh, C0h, 70h and, as the first ext register, 74h. The two higher
        // ext registers are 0, because the value fits in 32 bits.
        r.lbaLow = static_cast<uint8_t>(SIM_MAX_LBA);
        r.lbaMid = static_cast<uint8_t>(SIM_MAX_LBA >> 8);
        r.lbaHigh = static_cast<uint8_t>(SIM_MAX_LBA >> 16);
        r.lbaLowExt = static_cast<uint8_t>(SIM_MAX_LBA >> 24);
        return r;
    }
    // SCSI opcodes sent after the ATA PASS-THROUGH itself.
    std::vector<uint8_t> follow_Ups()
    {
        std::vector<uint8_t> opcodes;
        std::vector<SimCommandRecord> ios = (*sim)->log().sg_Io();
        // Starts at 1 because entry 0 is the pass-through. With an empty or one-entry log the
        // result is an empty list.
        for (size_t i = 1; i < ios.size(); ++i)
            opcodes.push_back(ios[i].opcode());
        return opcodes;
    }

    // Declared before drive, so if destruction is left to the members the drive handle goes before
    // the machine it belongs to.
    std::unique_ptr<ScopedSimMachine> sim;
    std::unique_ptr<SimSataDrive> drive;
    tDevice device;
    uint8_t data[512] = {};
};

TEST_F(SatSimTest, RegistersFromEachSenseForm)
{
    // Each row says how the translator answers, whether the device is marked as knowing RETURN
    // RESPONSE INFORMATION, and which extra commands the transport may send to complete the
    // registers.
    struct Row
    {
        const char* label;
        std::function<void(SimSatConfig&)> sat;
        bool returnResponseHack;
        eReturnValues result;
        bool upperKnown;                // the ext registers are the drive's, not FFh
        std::vector<uint8_t> followUps; // SCSI opcodes sent after the pass-through
    };
    // Forms that carry the full descriptor need no further command. A partial fixed sense flags
    // non-zero upper bytes (74h here), so the transport looks elsewhere: REQUEST SENSE (03h), the
    // results log through LOG SENSE (4Dh), or a 12-byte pass-through (A1h) asking for the
    // response.
    const Row rows[] = {
        {"libata descriptor sense", [](SimSatConfig&) {}, false, SUCCESS, true, {}},
        {"descriptor sense", [](SimSatConfig& c) { c.sense = SimSatSense::descriptor; }, false, SUCCESS, true, {}},
        {"fixed sense with the descriptor appended",
         [](SimSatConfig& c) { c.sense = SimSatSense::fixed; },
         false,
         SUCCESS,
         true,
         {}},
        {"partial fixed sense, REQUEST SENSE knows nothing",
         [](SimSatConfig& c) { c.sense = SimSatSense::fixedPartial; },
         false,
         WARNING_INCOMPLETE_RTFRS,
         false,
         {0x03}},
        {"partial fixed sense, REQUEST SENSE has the descriptor",
         [](SimSatConfig& c) {
             // Differs from the row before only in the setting below. The same single 03h is sent
             // in both, and its answer decides between complete and incomplete.
             c.sense = SimSatSense::fixedPartial;
             c.requestSenseRegisters = true;
         },
         false,
         SUCCESS,
         true,
         {0x03}},
        {"partial fixed sense with the results log",
         [](SimSatConfig& c) {
             c.sense = SimSatSense::fixedPartial;
             c.resultsLog = true;
         },
         false,
         SUCCESS,
         true,
         {0x4D}},
        {"partial fixed sense, RETURN RESPONSE INFORMATION",
         [](SimSatConfig& c) {
             // This way needs both sides: the translator must support it and the device must carry
             // the hack flag, which is the true further down in this row.
             c.sense = SimSatSense::fixedPartial;
             c.returnResponseInfo = true;
         },
         true,
         SUCCESS,
         true,
         {0xA1}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        SimSatConfig config;
        row.sat(config);
        open_Drive(config);
        // Has to follow open_Drive, which zeroes the device.
        device.driveInfo.passthroughHacks.ataHacks.returnResponse = row.returnResponseHack;
        ataCommandRecord rec = read_Native_Max_Ext();
        EXPECT_EQ(row.result, ata_Passthrough_Command(&device, &rec)) << (*sim)->log().text();
        Regs expected = native_Max_Regs();
        // When the upper bytes stay unknown, all three LBA ext registers read FFh, even though two
        // of them are 0 on the drive. The count's upper byte is still 0, because only the LBA was
        // flagged as non-zero.
        if (!row.upperKnown)
            expected.lbaLowExt = expected.lbaMidExt = expected.lbaHighExt = 0xFF;
        expect_Regs(expected, rec.returnedRegisters);
        expect_Regs(expected, device.driveInfo.lastAtaRegisters);
        EXPECT_EQ(row.followUps, follow_Ups()) << (*sim)->log().text();
    }
}

TEST_F(SatSimTest, BridgeWithoutSense)
{
    SimSatConfig config;
    config.sense = SimSatSense::empty;
    open_Drive(config);
    // GOOD without registers: the command completed.
    ataCommandRecord rec = read_Native_Max_Ext();
    EXPECT_EQ(SUCCESS, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0x50, rec.returnedRegisters.status);
    // CHECK CONDITION without sense bytes: the OS layer cannot tell what happened.
    drive->ata.faults().add(SimAtaFault::on_Command(0x27).abort().once());
    rec = read_Native_Max_Ext();
    // The same empty sense gave SUCCESS above. What differs is the I/O result, and no status may
    // be inferred after a failed one.
    EXPECT_EQ(OS_PASSTHROUGH_FAILURE, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0, rec.returnedRegisters.status);
}

TEST_F(SatSimTest, DriveErrorsMapToResults)
{
    struct Row
    {
        const char* label;
        SimSatSense sense;
        uint8_t status;
        uint8_t error;
        eReturnValues result;
        uint8_t recordedStatus; // libata's fixed sense for a failure is not 00h/1Dh: the
        uint8_t recordedError;  // registers then come from the sense key
    };
    // The libata rows record 11h where the drive sent 51h, since the status was inferred, yet the
    // result is the same as with real registers. The other forms return the drive's own 51h or
    // 71h. The last row shows the device fault bit outranking the abort.
    const Row rows[] = {
        {"ABRT, libata", SimSatSense::libata, 0x51, 0x04, ABORTED, 0x11, 0x04},
        {"ABRT, descriptor", SimSatSense::descriptor, 0x51, 0x04, ABORTED, 0x51, 0x04},
        {"ABRT, fixed", SimSatSense::fixed, 0x51, 0x04, ABORTED, 0x51, 0x04},
        {"ABRT, partial fixed", SimSatSense::fixedPartial, 0x51, 0x04, ABORTED, 0x51, 0x04},
        {"UNC, libata", SimSatSense::libata, 0x51, 0x40, FAILURE, 0x11, 0x40},
        {"UNC, fixed", SimSatSense::fixed, 0x51, 0x40, FAILURE, 0x51, 0x40},
        {"device fault", SimSatSense::descriptor, 0x71, 0x04, FAILURE, 0x71, 0x04},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        SimSatConfig config;
        config.sense = row.sense;
        open_Drive(config);
        // Added after open_Drive, because each row gets a new drive. The fault fires once and is
        // bound to 25h, the opcode that read_Dma_Ext sends.
        drive->ata.faults().add(SimAtaFault::on_Command(0x25).error(row.status, row.error).once());
        ataCommandRecord rec = read_Dma_Ext(ATA_PROTOCOL_DMA);
        EXPECT_EQ(row.result, ata_Passthrough_Command(&device, &rec)) << (*sim)->log().text();
        EXPECT_EQ(row.recordedStatus, device.driveInfo.lastAtaRegisters.status) << (*sim)->log().text();
        EXPECT_EQ(row.recordedError, device.driveInfo.lastAtaRegisters.error);
    }
}

TEST_F(SatSimTest, UdmaRefusalIsRetriedOnceAndRemembered)
{
    // Only the UDMA protocol value is refused, so the same read gets through once it is labelled
    // DMA.
    drive->sat.refuse_Protocol(SimSatProtocol::UDMA_DATA_IN);
    std::vector<uint8_t> buffer(512);
    EXPECT_EQ(SUCCESS, ata_Read_DMA(&device, 0, buffer.data(), 1, 512, true));
    std::vector<SimSatRecord> records = drive->sat.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(SimSatProtocol::UDMA_DATA_IN, records[0].cdb.protocol);
    // The translator turned the first attempt away itself, so the drive executed the read once
    // despite the two CDBs.
    EXPECT_FALSE(records[0].reachedDevice);
    EXPECT_EQ(SimSatProtocol::DMA, records[1].cdb.protocol);
    EXPECT_TRUE(records[1].reachedDevice);
    EXPECT_EQ(ATA_DMA_MODE_DMA, device.driveInfo.ataCapabilityFlags.dmaMode);

    // The next read goes out as DMA at once.
    drive->sat.clear_Records();
    EXPECT_EQ(SUCCESS, ata_Read_DMA(&device, 8, buffer.data(), 1, 512, true));
    records = drive->sat.records();
    // A single record shows that the changed dmaMode is used when the command is built, and the
    // refusal is not paid for on each read.
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(SimSatProtocol::DMA, records[0].cdb.protocol);
}

TEST_F(SatSimTest, BridgeWithoutDmaFallsBackToPioOnce)
{
    SimSatConfig config;
    config.refusedProtocols = {SimSatProtocol::DMA, SimSatProtocol::UDMA_DATA_IN, SimSatProtocol::UDMA_DATA_OUT,
                               SimSatProtocol::DMA_QUEUED};
    open_Drive(config);
    // The wrapper picks the DMA form of the log read from these flags. They are set after
    // open_Drive, which zeroes the device.
    device.driveInfo.ataCapabilityFlags.gplSupported = true;
    device.driveInfo.ataCapabilityFlags.logDmaSupported = true;
    device.driveInfo.ataCapabilityFlags.dmaSupported = true;
    std::vector<uint8_t> buffer(512);
    // UDMA is refused and retried as DMA by the transport, DMA refused and retried as PIO by the
    // wrapper: one retry each.
    EXPECT_EQ(SUCCESS, send_ATA_Read_Log_Ext_Cmd(&device, 0x00, 0, buffer.data(), 512, 0));
    std::vector<SimSatRecord> records = drive->sat.records();
    ASSERT_EQ(3u, records.size()) << (*sim)->log().text();
    EXPECT_EQ(SimSatProtocol::UDMA_DATA_IN, records[0].cdb.protocol);
    EXPECT_EQ(SimSatProtocol::DMA, records[1].cdb.protocol);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, records[2].cdb.protocol);
    EXPECT_EQ(ATA_DMA_MODE_UDMA, device.driveInfo.ataCapabilityFlags.dmaMode) << "DMA never worked";
    // The wrapper clears the flag after the PIO retry, and that is why the second read below goes
    // out as one PIO command. The transport's dmaMode is left alone.
    EXPECT_FALSE(device.driveInfo.ataCapabilityFlags.logDmaSupported);

    drive->sat.clear_Records();
    EXPECT_EQ(SUCCESS, send_ATA_Read_Log_Ext_Cmd(&device, 0x00, 0, buffer.data(), 512, 0));
    records = drive->sat.records();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, records[0].cdb.protocol);
}

TEST_F(SatSimTest, WindowsIdeDriverGetsACheckPowerModeAfterAnError)
{
    ScopedVirtualClock clock;
    SimSatConfig config;
    config.sense = SimSatSense::descriptor;
    open_Drive(config);
    // Changed only after the device is open. The exchange then takes the Windows IDE route, while
    // the commands still reach the simulated drive.
    device.osInfo.osType = OS_WINDOWS;
    device.driveInfo.interfaceType = IDE_INTERFACE;
    drive->ata.faults().add(SimAtaFault::on_Command(0x27).abort().take_Ms(2000).once());
    ataCommandRecord rec = read_Native_Max_Ext();
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(&device, &rec));
    std::vector<SimAtaExecuted> executed = drive->ata.commands();
    ASSERT_EQ(2u, executed.size());
    // The drive saw the failed command and then one CHECK POWER MODE (E5h), which the transport
    // sent on its own.
    EXPECT_EQ(0xE5, executed[1].taskFile.command);
    // 2000 ms is 2,000,000,000 ns. The follow-up command is measured too, so the transport has to
    // keep the first command's time and status from being overwritten by it.
    EXPECT_GE(device.driveInfo.lastCommandTimeNs, 2000000000ULL) << "the failed command's time";
    EXPECT_EQ(0x51, device.driveInfo.lastAtaRegisters.status);
}

TEST_F(SatSimTest, CommandTimeOut)
{
    ScopedVirtualClock clock;
    // Sends one READ NATIVE MAX ADDRESS EXT that takes the given time. The fault is used up by
    // that command, so each call sets its own duration.
    auto native_Max_Taking = [&](uint32_t ms, uint32_t timeoutSeconds) {
        drive->ata.faults().add(SimAtaFault::on_Command(0x27).after_Running().take_Ms(ms).once());
        ataCommandRecord rec = read_Native_Max_Ext();
        rec.timeoutSeconds = timeoutSeconds;
        return ata_Passthrough_Command(&device, &rec);
    };
    // 14.9 seconds stays under the 15-second limit, so the slow command is an ordinary success.
    EXPECT_EQ(SUCCESS, native_Max_Taking(14900, 15));
    // The kernel aborts it at 15 s; measured beyond the time-out it is a time-out.
    EXPECT_EQ(COMMAND_TIMEOUT, native_Max_Taking(16000, 15));
    // The device's default lengthens the command's own time-out.
    device.driveInfo.defaultTimeout = 60;
    EXPECT_EQ(SUCCESS, native_Max_Taking(20000, 15));
    // The request was 15 seconds and the default is 60; the larger one goes to the kernel, in
    // milliseconds. At 15 seconds this 20-second command would have been aborted.
    EXPECT_EQ(60000u, (*sim)->log().last().timeoutMs);
}

// IDENTIFY DEVICE and its twin, the way the drive receives them.
TEST_F(SatSimTest, Identify)
{
    struct Row
    {
        const char* label;
        bool sata;
        bool device1;
        uint8_t deviceRegister;
    };
    // A parallel device gets the legacy bits 7 and 5 set (A0h), and device 1 adds bit 4, giving
    // B0h. On SATA the register is left at 0.
    const Row rows[] = {
        {"SATA", true, false, 0x00}, {"parallel", false, false, 0xA0}, {"parallel device 1", false, true, 0xB0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        drive->ata.clear_Commands();
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = row.sata;
        device.driveInfo.ataCapabilityFlags.isDevice1 = row.device1;
        std::vector<uint8_t> buffer(512);
        EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer.data(), 512));
        std::vector<SimAtaExecuted> executed = drive->ata.commands();
        ASSERT_EQ(1u, executed.size());
        EXPECT_EQ(0xEC, executed[0].taskFile.command);
        EXPECT_EQ(row.deviceRegister, executed[0].taskFile.device);
        EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, executed[0].protocol);
        EXPECT_EQ(512u, executed[0].transferBytes);
        // The identify data goes to the caller and is also kept in the device, and the two copies
        // must agree.
        EXPECT_EQ(0, std::memcmp(buffer.data(), device.driveInfo.identifyData.ataIdentify, 512));
        // Byte 510 holds A5h when the drive supplies a checksum in byte 511. It also shows that
        // the transfer reached the end of the sector.
        EXPECT_EQ(0xA5, buffer[510]);
    }
    // Into the record's own identify area.
    std::memset(device.driveInfo.identifyData.ataIdentify, 0, 512);
    // Here the caller's buffer and the device's own copy are the same memory, so keeping the data
    // must not damage it.
    EXPECT_EQ(SUCCESS, ata_Identify(&device, device.driveInfo.identifyData.ataIdentify, 512));
    EXPECT_EQ(0xA5, device.driveInfo.identifyData.ataIdentify[510]);

    // A smaller buffer cannot take the 512 bytes.
    drive->ata.clear_Commands();
    std::vector<uint8_t> small(256);
    EXPECT_EQ(BAD_PARAMETER, ata_Identify(&device, small.data(), 256));
    // The size is checked before anything is sent: the drive has seen no command.
    EXPECT_TRUE(drive->ata.commands().empty());

    // The drive refuses IDENTIFY PACKET DEVICE.
    std::vector<uint8_t> buffer(512);
    EXPECT_EQ(ABORTED, ata_Identify_Packet_Device(&device, buffer.data(), 512));
}

TEST_F(SatSimTest, IdentifyChecksum)
{
    SimAtaDriveConfig invalid = sim_Ata_Drive_Config();
    invalid.identifyChecksum = SimAtaDriveConfig::Checksum::invalid;
    open_Drive(SimSatConfig(), invalid);
    std::vector<uint8_t> buffer(512);
    // Set after open_Drive, which makes the device quiet; the messages below appear from this
    // level on.
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_EQ(WARN_INVALID_CHECKSUM, ata_Identify(&device, buffer.data(), 512));
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Sending ATA Identify command\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Warning: Identify Checksum is invalid\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Identify returning: ")) << out;
    // A bad checksum is a warning and not a failure: the data is still delivered and kept in the
    // device.
    EXPECT_EQ(0, std::memcmp(buffer.data(), device.driveInfo.identifyData.ataIdentify, 512));

    SimAtaDriveConfig absent = sim_Ata_Drive_Config();
    absent.identifyChecksum = SimAtaDriveConfig::Checksum::absent;
    open_Drive(SimSatConfig(), absent);
    // Without the A5h signature byte 511 is not a checksum, so there is nothing to verify and the
    // result is plain success.
    EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer.data(), 512)) << "no signature, no test";
}

TEST_F(SatSimTest, ResetRequests)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    ata_Soft_Reset(&device);
    ata_Hard_Reset(&device);
    fflush(stdout);
    // The resets print nothing even at the level where identify names its command.
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    std::vector<SimSatRecord> records = drive->sat.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(SimSatProtocol::SRST, records[0].cdb.protocol);
    EXPECT_EQ(SimSatProtocol::HARD_RESET, records[1].cdb.protocol);
    // A reset moves no data, so both the byte count and the transfer-length field of the CDB must
    // be 0.
    for (const SimSatRecord& r : records)
    {
        EXPECT_EQ(0u, r.hostBytes);
        EXPECT_EQ(0, r.cdb.tLength);
    }
}
} // namespace
