// The ATA PASS-THROUGH CDBs built from command records, byte for byte against the SAT-4 layouts,
// and the choices made on the way: CDB size, protocol, transfer bits, CK_COND and the count fix-up.
// Pure builder tests: nothing is sent.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ata_types.h"
#include "common_public.h"
#include "hex_text.h"
#include "memory_safety.h"
#include "sat/sat_helper.h"

namespace
{
// Fills ATA command records by hand, turns them into pass-through CDBs and compares the bytes with
// literal tables. The small builders each return a complete record, and single rows then change a
// field or two. The fixture's build() hands the record and the shared device to build_SAT_CDB, so
// the hacks set on that device before the call steer the result. Other tests call
// set_Protocol_Field, set_Transfer_Bits and set_Registers directly on a local buffer. Because the
// device outlives one build, a test that loops over device settings has to reset it between rows.
ataCommandRecord zeroed_Record()
{
    ataCommandRecord rec;
    // Fields a builder leaves alone must be 0, not stack garbage: a stray forcedCdbSize,
    // multipleCount or upper register byte would change the CDB that is chosen or its bytes.
    std::memset(&rec, 0, sizeof(rec));
    return rec;
}

// 28-bit IDENTIFY DEVICE as its builder fills it.
ataCommandRecord identify_Record(uint8_t deviceHead = 0xA0)
{
    ataCommandRecord rec = zeroed_Record();
    rec.commandKind = ATA_CMD_28BIT;
    rec.direction = XFER_DATA_IN;
    rec.protocol = ATA_PROTOCOL_PIO;
    rec.taskFile.command = 0xEC;
    rec.taskFile.count = 1;
    // Ends up in byte 8 of the 12-byte CDB and byte 13 of the 16-byte one. The READ MULTIPLE row
    // passes E0h to show that the value is carried through.
    rec.taskFile.deviceHead = deviceHead;
    rec.lengthLocation = ATA_LENGTH_IN_COUNT;
    rec.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    // Agrees with count 1 in 512-byte blocks. Rows that change the count to something else change
    // this as well, e.g. 8 blocks with 8 * 512.
    rec.dataSize = 512;
    return rec;
}

// READ LOG EXT of log 04h page 1, one page.
ataCommandRecord read_Log_Ext_Record()
{
    ataCommandRecord rec = zeroed_Record();
    rec.commandKind = ATA_CMD_48BIT;
    rec.direction = XFER_DATA_IN;
    rec.protocol = ATA_PROTOCOL_PIO;
    rec.taskFile.command = 0x2F;
    rec.taskFile.count = 1;
    // The log address travels in LBA low and the page number in LBA mid. All the upper register
    // bytes stay 0, which is what lets this 48-bit command fit a 12-byte CDB in some rows.
    rec.taskFile.lbaLow = 0x04;
    rec.taskFile.lbaMid = 0x01;
    rec.lengthLocation = ATA_LENGTH_IN_COUNT;
    rec.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    rec.dataSize = 512;
    return rec;
}

// 48-bit DMA transfer at LBA 123456789ABCh of 256 logical sectors.
ataCommandRecord dma_Ext_Record(uint8_t command, eDataDirection direction, eAtaProtocolKind protocol)
{
    ataCommandRecord rec = zeroed_Record();
    rec.commandKind = ATA_CMD_48BIT;
    rec.direction = direction;
    rec.protocol = protocol;
    rec.taskFile.command = command;
    // The six LBA bytes all differ, so two swapped registers show up in the comparison. The
    // 16-byte CDB interleaves them, upper byte before lower: 56 BC 34 9A 12 78.
    rec.taskFile.lbaLow = 0xBC;
    rec.taskFile.lbaMid = 0x9A;
    rec.taskFile.lbaHigh = 0x78;
    rec.taskFile.lbaLowExt = 0x56;
    rec.taskFile.lbaMidExt = 0x34;
    rec.taskFile.lbaHighExt = 0x12;
    rec.taskFile.count = 0x00;
    // The 16-bit count is countExt:count = 0100h = 256 sectors, matching the data size below. A
    // nonzero upper byte with a zero lower one also shows whether the two are mixed up.
    rec.taskFile.countExt = 0x01;
    rec.taskFile.deviceHead = 0x40;
    rec.lengthLocation = ATA_LENGTH_IN_COUNT;
    rec.transferUnit = ATA_XFER_LOGICAL_SECTORS;
    rec.dataSize = 256 * 512;
    return rec;
}

// With no transfer length, the length, unit and direction bits of the CDB stay 0, so any bit seen
// in the transfer byte is CK_COND. The SOFT RESET row reuses this record with another protocol.
ataCommandRecord non_Data_Record(uint8_t command)
{
    ataCommandRecord rec = zeroed_Record();
    rec.commandKind = ATA_CMD_28BIT;
    rec.direction = XFER_NO_DATA;
    rec.protocol = ATA_PROTOCOL_NO_DATA;
    rec.taskFile.command = command;
    rec.transferUnit = ATA_XFER_NONE;
    rec.lengthLocation = ATA_LENGTH_NONE;
    return rec;
}

// READ FPDMA QUEUED as a complete command with ICC and AUX in use: tag 5, 8 sectors at LBA 1001000h.
ataCommandRecord fpdma_Complete_Record()
{
    ataCommandRecord rec = zeroed_Record();
    rec.commandKind = ATA_CMD_COMPLETE;
    rec.direction = XFER_DATA_IN;
    rec.protocol = ATA_PROTOCOL_FPDMA;
    rec.taskFile.command = 0x60;
    rec.taskFile.feature = 0x08;
    rec.taskFile.featureExt = 0x00;
    // Queued commands keep the tag in bits 7:3 of the count, 5 << 3 = 28h, so the sector count has
    // to go in the feature register and the length location says so.
    rec.taskFile.count = 5 << 3;
    rec.taskFile.lbaMid = 0x10;
    // Bits 31:24 of the LBA; with 10h in LBA mid (bits 15:8) this gives 01001000h.
    rec.taskFile.lbaLowExt = 0x01;
    rec.taskFile.deviceHead = 0x40;
    rec.taskFile.icc = 0x7E;
    // Four different values expose the byte order: the 32-byte CDB ends with aux4 first, 44 33 22
    // 11.
    rec.taskFile.aux1 = 0x11;
    rec.taskFile.aux2 = 0x22;
    rec.taskFile.aux3 = 0x33;
    rec.taskFile.aux4 = 0x44;
    rec.lengthLocation = ATA_LENGTH_IN_FEATURE;
    rec.transferUnit = ATA_XFER_LOGICAL_SECTORS;
    rec.dataSize = 8 * 512;
    return rec;
}

// One golden row: the change to make on a freshly reset device, the record to build from and the
// exact bytes expected, whose number also fixes the CDB size.
struct CdbCase
{
    const char* label;
    std::function<void(tDevice&)> setUpDevice;
    ataCommandRecord rec;
    std::vector<uint8_t> cdb;
};

class SatCdbTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Clears every passthrough hack, so each test starts from a device without quirks.
        // GoldenCdbs relies on this too when it calls SetUp() again.
        std::memset(&device, 0, sizeof(device));
        device.osInfo.osType = OS_LINUX;
        device.osInfo.minimumAlignment = 8;
        device.driveInfo.interfaceType = SCSI_INTERFACE;
    }

    // Builds the record's CDB; the record is changed in place as the sender would see it.
    eReturnValues build(ataCommandRecord& rec, std::vector<uint8_t>& cdb)
    {
        // Stays null if the builder fails before handing out a buffer; the vector is then assigned
        // an empty range instead of reading through a null pointer.
        uint8_t* built = nullptr;
        uint32_t length = 0;
        eReturnValues ret = build_SAT_CDB(&device, &built, &length, &rec);
        cdb.assign(built, built + (built == nullptr ? 0 : length));
        // The buffer belongs to the caller and is copied into the vector first, so it can be
        // released here whatever the result was.
        safe_Free_aligned(&built);
        return ret;
    }

    tDevice device;
};

// For rows that need the device just as SetUp() leaves it. The loop calls setUpDevice without a
// check, and an empty std::function would throw.
const std::function<void(tDevice&)> NO_HACKS = [](tDevice&) {};

TEST_F(SatCdbTest, GoldenCdbs)
{
    // Byte 2 of the 12 and 16-byte forms adds up from bits. 1Eh is 02h length in count, 04h
    // blocks, 08h data in and 10h logical sectors; 20h is CK_COND. Byte 1 holds the protocol, plus
    // 01h for EXTEND: 0Ch for DMA becomes 0Dh in the 48-bit READ DMA EXT row.
    const std::vector<CdbCase> cases = {
        {"IDENTIFY, 12-byte form",
         NO_HACKS,
         identify_Record(),
         {0xA1, 0x08, 0x0E, 0x00, 0x01, 0x00, 0x00, 0x00, 0xA0, 0xEC, 0x00, 0x00}},
        {"IDENTIFY on an NA1 device takes the 16-byte form",
         [](tDevice& d) { d.driveInfo.passthroughHacks.ataHacks.noA1 = true; },
         identify_Record(),
         {0x85, 0x08, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0xEC, 0x00}},
        {"48-bit READ LOG EXT without hacks: 16-byte with EXTEND",
         NO_HACKS,
         read_Log_Ext_Record(),
         {0x85, 0x09, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2F, 0x00}},
        {"48-bit READ LOG EXT, A1EXT, upper bytes zero: 12-byte",
         [](tDevice& d) { d.driveInfo.passthroughHacks.ataHacks.a1Ext = true; },
         read_Log_Ext_Record(),
         {0xA1, 0x08, 0x0E, 0x00, 0x01, 0x04, 0x01, 0x00, 0x00, 0x2F, 0x00, 0x00}},
        {"48-bit READ LOG EXT, A1EXT, count ext 1: 16-byte",
         [](tDevice& d) { d.driveInfo.passthroughHacks.ataHacks.a1Ext = true; },
         [] {
             ataCommandRecord r = read_Log_Ext_Record();
             // Count becomes 0101h = 257 blocks. The 12-byte form has no place for the upper count
             // byte, so the 16-byte form is used even though the device has a1Ext set.
             r.taskFile.countExt = 1;
             r.dataSize = 257 * 512;
             return r;
         }(),
         {0x85, 0x09, 0x0E, 0x00, 0x00, 0x01, 0x01, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2F, 0x00}},
        {"READ DMA EXT, logical sectors",
         NO_HACKS,
         dma_Ext_Record(0x25, XFER_DATA_IN, ATA_PROTOCOL_DMA),
         {0x85, 0x0D, 0x1E, 0x00, 0x00, 0x01, 0x00, 0x56, 0xBC, 0x34, 0x9A, 0x12, 0x78, 0x40, 0x25, 0x00}},
        {"WRITE DMA EXT by UDMA out",
         NO_HACKS,
         dma_Ext_Record(0x35, XFER_DATA_OUT, ATA_PROTOCOL_UDMA),
         {0x85, 0x17, 0x16, 0x00, 0x00, 0x01, 0x00, 0x56, 0xBC, 0x34, 0x9A, 0x12, 0x78, 0x40, 0x35, 0x00}},
        {"READ DMA EXT by UDMA in",
         NO_HACKS,
         dma_Ext_Record(0x25, XFER_DATA_IN, ATA_PROTOCOL_UDMA),
         {0x85, 0x15, 0x1E, 0x00, 0x00, 0x01, 0x00, 0x56, 0xBC, 0x34, 0x9A, 0x12, 0x78, 0x40, 0x25, 0x00}},
        {"non-data CHECK POWER MODE gets CK_COND",
         NO_HACKS,
         non_Data_Record(0xE5),
         {0xA1, 0x06, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE5, 0x00, 0x00}},
        {"non-data on an NCHK device: no CK_COND",
         [](tDevice& d) { d.driveInfo.passthroughHacks.ataHacks.noCheckCondition = true; },
         non_Data_Record(0xE5),
         {0xA1, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE5, 0x00, 0x00}},
        {"READ FPDMA QUEUED as a complete command",
         NO_HACKS,
         fpdma_Complete_Record(),
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x1F, 0xF0, 0x19, 0x1D, 0x00, 0x00, 0x00, 0x00,
          0x01, 0x00, 0x10, 0x00, 0x00, 0x08, 0x00, 0x28, 0x40, 0x60, 0x00, 0x7E, 0x44, 0x33, 0x22, 0x11}},
        {"28-bit IDENTIFY forced into the 32-byte form: no EXTEND",
         NO_HACKS,
         [] {
             ataCommandRecord r = identify_Record();
             // The registers move to the tail of the 32-byte form: count in byte 23, device in 24,
             // command in 25. Protocol byte 10 is 08h, not 09h, because the command kind decides
             // EXTEND and not the CDB size.
             r.forcedCdbSize = 32;
             return r;
         }(),
         {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x1F, 0xF0, 0x08, 0x0E, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xA0, 0xEC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"28-bit IDENTIFY forced into the 16-byte form",
         NO_HACKS,
         [] {
             ataCommandRecord r = identify_Record();
             // Must give the same bytes as the noA1 row above, reached here through the record
             // instead of the device.
             r.forcedCdbSize = 16;
             return r;
         }(),
         {0x85, 0x08, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0xEC, 0x00}},
        {"48-bit record forced into 12 bytes with upper bytes zero",
         NO_HACKS,
         [] {
             ataCommandRecord r = read_Log_Ext_Record();
             // Same bytes as the a1Ext row, but without the hack. EXTEND is lost (08h instead of
             // 09h in byte 1), and the build succeeds as all the upper bytes are 0; with one of
             // them set the request is refused, as the next test shows.
             r.forcedCdbSize = 12;
             return r;
         }(),
         {0xA1, 0x08, 0x0E, 0x00, 0x01, 0x04, 0x01, 0x00, 0x00, 0x2F, 0x00, 0x00}},
        {"READ MULTIPLE carries the multiple count in bits 7:5",
         NO_HACKS,
         [] {
             ataCommandRecord r = identify_Record(0xE0);
             r.taskFile.command = 0xC4;
             r.taskFile.count = 8;
             // 3 << 5 = 60h, joined with 08h for PIO data-in, gives 68h in byte 1.
             r.multipleCount = 3;
             r.dataSize = 8 * 512;
             return r;
         }(),
         {0xA1, 0x68, 0x0E, 0x00, 0x08, 0x00, 0x00, 0x00, 0xE0, 0xC4, 0x00, 0x00}},
        {"TSPIU device: length travels in TPSIU",
         [](tDevice& d) { d.driveInfo.passthroughHacks.ataHacks.alwaysTspiu = true; },
         identify_Record(),
         {0xA1, 0x08, 0x0F, 0x00, 0x01, 0x00, 0x00, 0x00, 0xA0, 0xEC, 0x00, 0x00}},
        {"SOFT RESET",
         NO_HACKS,
         [] {
             ataCommandRecord r = non_Data_Record(0x00);
             // Protocol byte 02h replaces the 06h of an ordinary non-data command, while CK_COND
             // in byte 2 remains set.
             r.protocol = ATA_PROTOCOL_SOFT_RESET;
             return r;
         }(),
         {0xA1, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const CdbCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        // GoogleTest calls SetUp() once per test, not per row. Without this call a hack set by one
        // row, such as noA1, would still be active in the rows after it.
        SetUp();
        row.setUpDevice(device);
        // The build may change the record, and the table is const, so it works on a copy.
        ataCommandRecord rec = row.rec;
        std::vector<uint8_t> cdb;
        ASSERT_EQ(SUCCESS, build(rec, cdb));
        // Comparing hex text makes a mismatch readable, and a CDB of the wrong length fails as
        // well.
        EXPECT_EQ(hex(row.cdb), hex(cdb));
    }
}

// Each row starts from a record that builds successfully elsewhere and changes it so that it no
// longer fits. The device keeps its defaults throughout, so no reset is needed between rows.
TEST_F(SatCdbTest, RecordsTheChosenCdbCannotCarryAreRefused)
{
    struct Refusal
    {
        const char* label;
        ataCommandRecord rec;
    };
    const std::vector<Refusal> cases = {
        {"forced 12 with feature ext",
         [] {
             ataCommandRecord r = read_Log_Ext_Record();
             r.taskFile.featureExt = 1;
             r.forcedCdbSize = 12;
             return r;
         }()},
        {"forced 12 with ICC",
         [] {
             ataCommandRecord r = identify_Record();
             // Neither the 12-byte nor the 16-byte form has a field for ICC; it would be dropped
             // silently if the build went on.
             r.taskFile.icc = 1;
             r.forcedCdbSize = 12;
             return r;
         }()},
        {"forced 16 with AUX",
         [] {
             ataCommandRecord r = read_Log_Ext_Record();
             // A single nonzero AUX byte is enough for a refusal, since AUX has a place only in
             // the 32-byte form.
             r.taskFile.aux4 = 1;
             r.forcedCdbSize = 16;
             return r;
         }()},
        {"forced 16 with a complete command",
         [] {
             ataCommandRecord r = fpdma_Complete_Record();
             r.taskFile.icc = 0;
             // ICC and AUX are cleared so that the command kind alone is left as the reason for
             // the refusal.
             r.taskFile.aux1 = r.taskFile.aux2 = r.taskFile.aux3 = r.taskFile.aux4 = 0;
             r.forcedCdbSize = 16;
             return r;
         }()},
        {"command kind 0",
         [] {
             ataCommandRecord r = identify_Record();
             // The cast puts a number the builder does not accept into the enum field; 0 is also
             // what a zeroed record holds when nobody set the kind.
             r.commandKind = static_cast<eAtaCommandKind>(0);
             return r;
         }()},
        {"command kind 4",
         [] {
             ataCommandRecord r = identify_Record();
             r.commandKind = static_cast<eAtaCommandKind>(4);
             return r;
         }()},
        {"command kind 0 forced into 32 bytes",
         [] {
             ataCommandRecord r = identify_Record();
             r.commandKind = static_cast<eAtaCommandKind>(0);
             // Forcing a size must not bypass the check of the command kind.
             r.forcedCdbSize = 32;
             return r;
         }()},
        {"packet protocol",
         [] {
             ataCommandRecord r = identify_Record();
             r.protocol = ATA_PROTOCOL_PACKET;
             return r;
         }()},
        {"PIO without a data direction",
         [] {
             ataCommandRecord r = identify_Record();
             // PIO has separate protocol values for in and out, so without a direction there is
             // none to choose.
             r.direction = XFER_NO_DATA;
             return r;
         }()},
    };
    for (const Refusal& row : cases)
    {
        SCOPED_TRACE(row.label);
        ataCommandRecord rec = row.rec;
        std::vector<uint8_t> cdb;
        EXPECT_EQ(BAD_PARAMETER, build(rec, cdb));
    }
}

TEST_F(SatCdbTest, ProtocolByteTable)
{
    struct Row
    {
        // A plain integer, cast at the call, so that the table can also hold 0 and 14, which must
        // be refused.
        uint32_t protocol;
        eDataDirection direction;
        eReturnValues ret;
        uint8_t value;
    };
    // The protocol number sits above bit 0, so each value is the number times two: PIO in is 4,
    // giving 08h, and PIO out is 5, giving 0Ah. PIO and UDMA depend on the direction and are
    // refused without one; DMA gives 0Ch both ways. HARD RESET succeeds with value 0, so the
    // return value is needed to tell it from a refusal.
    const Row rows[] = {
        {ATA_PROTOCOL_PIO, XFER_DATA_IN, SUCCESS, 0x08},
        {ATA_PROTOCOL_PIO, XFER_DATA_OUT, SUCCESS, 0x0A},
        {ATA_PROTOCOL_PIO, XFER_NO_DATA, BAD_PARAMETER, 0},
        {ATA_PROTOCOL_PIO, XFER_DATA_IN_OUT, BAD_PARAMETER, 0},
        {ATA_PROTOCOL_DMA, XFER_DATA_IN, SUCCESS, 0x0C},
        {ATA_PROTOCOL_DMA, XFER_DATA_OUT, SUCCESS, 0x0C},
        {ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, SUCCESS, 0x06},
        {ATA_PROTOCOL_DEVICE_RESET, XFER_NO_DATA, SUCCESS, 0x12},
        {ATA_PROTOCOL_DEVICE_DIAGNOSTIC, XFER_NO_DATA, SUCCESS, 0x10},
        {ATA_PROTOCOL_DMA_QUEUED, XFER_DATA_IN, SUCCESS, 0x0E},
        {ATA_PROTOCOL_PACKET, XFER_DATA_IN, BAD_PARAMETER, 0},
        {ATA_PROTOCOL_PACKET_DMA, XFER_DATA_IN, BAD_PARAMETER, 0},
        {ATA_PROTOCOL_FPDMA, XFER_DATA_OUT, SUCCESS, 0x18},
        {ATA_PROTOCOL_SOFT_RESET, XFER_NO_DATA, SUCCESS, 0x02},
        {ATA_PROTOCOL_HARD_RESET, XFER_NO_DATA, SUCCESS, 0x00},
        {ATA_PROTOCOL_RETURN_RESPONSE_INFO, XFER_DATA_IN, SUCCESS, 0x1E},
        {ATA_PROTOCOL_UDMA, XFER_DATA_IN, SUCCESS, 0x14},
        {ATA_PROTOCOL_UDMA, XFER_DATA_OUT, SUCCESS, 0x16},
        {ATA_PROTOCOL_UDMA, XFER_NO_DATA, BAD_PARAMETER, 0},
        {0, XFER_NO_DATA, BAD_PARAMETER, 0},
        {14, XFER_DATA_IN, BAD_PARAMETER, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "protocol " << row.protocol << " direction " << row.direction);
        uint8_t cdb[16] = {};
        cdb[1] = 0x01; // the bits already there stay
        // The last argument is the index of the byte to fill. It varies because the 32-byte form
        // keeps the protocol in byte 10 instead of byte 1.
        EXPECT_EQ(row.ret, set_Protocol_Field(cdb, static_cast<eAtaProtocolKind>(row.protocol), row.direction, 1));
        // Refused rows have value 0, so this also checks that a refusal leaves the byte at 01h,
        // unchanged.
        EXPECT_EQ(static_cast<uint8_t>(row.value | 0x01), cdb[1]);
    }
}

TEST_F(SatCdbTest, TransferBitsTable)
{
    struct Row
    {
        eAtaLengthLocation location;
        eAtaTransferUnit unit;
        eDataDirection direction;
        uint8_t value;
    };
    // 1Dh is 01h length in feature + 04h blocks + 08h data in + 10h logical sectors; data out
    // drops the 08h and gives 15h. Bytes as the unit leave 04h clear, so count with data in is
    // 0Ah. Without a length the whole byte is 0, whatever the unit and direction say.
    const Row rows[] = {
        {ATA_LENGTH_NONE, ATA_XFER_512_BYTE_BLOCKS, XFER_DATA_IN, 0x00},
        {ATA_LENGTH_NONE, ATA_XFER_LOGICAL_SECTORS, XFER_NO_DATA, 0x00},
        {ATA_LENGTH_IN_FEATURE, ATA_XFER_LOGICAL_SECTORS, XFER_DATA_IN, 0x1D},
        {ATA_LENGTH_IN_FEATURE, ATA_XFER_LOGICAL_SECTORS, XFER_DATA_OUT, 0x15},
        {ATA_LENGTH_IN_COUNT, ATA_XFER_512_BYTE_BLOCKS, XFER_DATA_IN, 0x0E},
        {ATA_LENGTH_IN_COUNT, ATA_XFER_512_BYTE_BLOCKS, XFER_DATA_OUT, 0x06},
        {ATA_LENGTH_IN_COUNT, ATA_XFER_BYTES, XFER_DATA_IN, 0x0A},
        {ATA_LENGTH_IN_COUNT, ATA_XFER_NONE, XFER_DATA_OUT, 0x02},
        {ATA_LENGTH_IN_TPSIU, ATA_XFER_BYTES, XFER_DATA_IN, 0x0B},
        {ATA_LENGTH_IN_TPSIU, ATA_XFER_512_BYTE_BLOCKS, XFER_DATA_OUT, 0x07},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "location " << row.location << " unit " << row.unit << " direction "
                                        << row.direction);
        uint8_t cdb[16] = {};
        EXPECT_EQ(SUCCESS, set_Transfer_Bits(cdb, row.location, row.unit, row.direction, 2));
        EXPECT_EQ(row.value, cdb[2]);
    }
}

TEST_F(SatCdbTest, CheckConditionChoice)
{
    // Takes the record by value, so temporaries can be passed and a count fix-up does not reach
    // the caller's record.
    auto ck_Cond = [this](ataCommandRecord rec) {
        std::vector<uint8_t> cdb;
        EXPECT_EQ(SUCCESS, build(rec, cdb));
        // The transfer bits are in byte 11 of the 32-byte form, which the FPDMA record gets, and
        // in byte 2 of the shorter ones.
        uint8_t transfer = cdb[0] == ATA_PASS_THROUGH_32 ? cdb[11] : cdb[2];
        return (transfer & SAT_CK_COND) != 0;
    };
    // A reference into the fixture's device, so each change below takes effect in the next build.
    // Flags are put back after each group to keep the groups independent.
    tAtaHacks& hacks = device.driveInfo.passthroughHacks.ataHacks;

    // With no hacks set, non-data commands get CK_COND because their result is in the returned
    // registers; data transfers get it when the record forces it.
    EXPECT_TRUE(ck_Cond(non_Data_Record(0xE5)));
    EXPECT_FALSE(ck_Cond(identify_Record()));
    EXPECT_FALSE(ck_Cond(dma_Ext_Record(0x25, XFER_DATA_IN, ATA_PROTOCOL_DMA)));
    ataCommandRecord forced = identify_Record();
    forced.forceCheckCondition = true;
    EXPECT_TRUE(ck_Cond(forced));

    // This hack extends CK_COND to DMA and PIO data-out, but neither to PIO data-in nor to queued
    // commands.
    hacks.checkConditionSupported = true;
    EXPECT_TRUE(ck_Cond(dma_Ext_Record(0x25, XFER_DATA_IN, ATA_PROTOCOL_DMA)));
    EXPECT_TRUE(ck_Cond(dma_Ext_Record(0x35, XFER_DATA_OUT, ATA_PROTOCOL_PIO)));
    EXPECT_FALSE(ck_Cond(identify_Record())) << "PIO data-in ends with its data, no check condition";
    EXPECT_FALSE(ck_Cond(fpdma_Complete_Record()));
    hacks.checkConditionSupported = false;

    hacks.noCheckCondition = true;
    EXPECT_FALSE(ck_Cond(non_Data_Record(0xE5)));
    hacks.noCheckCondition = false;

    // The Windows IDE driver needs it on every command.
    device.osInfo.osType = OS_WINDOWS;
    device.driveInfo.interfaceType = IDE_INTERFACE;
    EXPECT_TRUE(ck_Cond(identify_Record()));
    // The hack that removed CK_COND from this same command a few lines up has no effect here: the
    // Windows IDE rule wins.
    hacks.noCheckCondition = true;
    EXPECT_TRUE(ck_Cond(non_Data_Record(0xE5)));
}

// A 28-bit command that moves one 512-byte block but has count 0 gets count 1, except for the
// opcodes and features below where the count must stay as given.
TEST_F(SatCdbTest, SingleBlockCountFixUp)
{
    struct Row
    {
        const char* label;
        ataCommandRecord rec;
        uint8_t count;
    };
    // Starts from IDENTIFY, so the row is 28-bit with its length in the count register, then
    // clears the count to make it a candidate for the fix-up.
    auto pio = [](uint8_t command, uint8_t feature, eDataDirection direction, uint32_t size) {
        ataCommandRecord r = identify_Record();
        r.taskFile.command = command;
        r.taskFile.feature = feature;
        r.taskFile.count = 0;
        r.direction = direction;
        r.dataSize = size;
        return r;
    };
    // The size decides first: 512 bytes turn count 0 into 1, 1024 bytes leave it at 0 and the
    // build still succeeds. For opcode E9h the feature matters: 22h and DDh keep 0, while 44h is
    // fixed up.
    std::vector<Row> rows = {
        {"one block with count 0", pio(0xB0, 0xD0, XFER_DATA_IN, 512), 1},
        {"one block out", pio(0x30, 0, XFER_DATA_OUT, 512), 1},
        {"two blocks stay", pio(0x20, 0, XFER_DATA_IN, 1024), 0},
        {"FORMAT TRACK by PIO", pio(0x50, 0, XFER_DATA_OUT, 512), 0},
        {"WRITE SAME feature 22h", pio(0xE9, 0x22, XFER_DATA_OUT, 512), 0},
        {"WRITE SAME feature DDh", pio(0xE9, 0xDD, XFER_DATA_OUT, 512), 0},
        {"WRITE SAME other feature", pio(0xE9, 0x44, XFER_DATA_OUT, 512), 1},
    };
    ataCommandRecord formatDma = pio(0x50, 0, XFER_DATA_OUT, 512);
    // The exception for opcode 50h holds for PIO only; the same record by DMA gets count 1.
    formatDma.protocol = ATA_PROTOCOL_DMA;
    rows.push_back({"FORMAT TRACK by DMA", formatDma, 1});
    ataCommandRecord ext = read_Log_Ext_Record();
    // In a 48-bit command the count is left alone even for a single block.
    ext.taskFile.count = 0;
    rows.push_back({"48-bit", ext, 0});
    ataCommandRecord tpsiu = pio(0xB0, 0xD0, XFER_DATA_IN, 512);
    // When the length is not taken from the count register, a count of 0 is no contradiction and
    // stays.
    tpsiu.lengthLocation = ATA_LENGTH_IN_TPSIU;
    rows.push_back({"length in TPSIU", tpsiu, 0});
    // Not const: the build writes the new count into the row's own record, which is checked
    // afterwards.
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::vector<uint8_t> cdb;
        ASSERT_EQ(SUCCESS, build(row.rec, cdb));
        EXPECT_EQ(row.count, row.rec.taskFile.count) << "the record itself is fixed up";
        // Byte 4 is the count in the 12-byte form only. The 48-bit row gets a 16-byte CDB, where
        // byte 4 is the feature, so just its record is checked.
        if (cdb[0] == ATA_PASS_THROUGH_12)
        {
            EXPECT_EQ(row.count, cdb[4]);
        }
    }
}

// Needs no device, so it does without the fixture. The register layout follows from the opcode in
// byte 0, which must therefore be written before set_Registers is called.
TEST(SatRegisterPlacement, UnknownOpcodeRefused)
{
    ataCommandRecord rec = identify_Record();
    // 28h is none of the three pass-through opcodes A1h, 85h and 7Fh, so there is no layout to
    // place the registers by.
    uint8_t cdb[32] = {0x28};
    EXPECT_EQ(BAD_PARAMETER, set_Registers(cdb, &rec));
    EXPECT_EQ(BAD_PARAMETER, set_Registers(nullptr, &rec));
}
} // namespace
