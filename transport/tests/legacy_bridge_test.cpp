// The legacy USB-to-ATA bridge transports (Cypress, Prolific, TI, NEC, QMB): each vendor CDB
// byte for byte against the byte layouts, and whole exchanges against simulated bridges that
// decode those layouts on their own and run the task file on a simulated ATA drive.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ata_cmds_data.h"
#include "ata_helper.h"
#include "common_public.h"
#include "bridges/cypress_legacy_helper.h"
#include "distinct_ata_record.h"
#include "hex_text.h"
#include "bridges/nec_legacy_helper.h"
#include "bridges/prolific_legacy_helper.h"
#include "bridges/qmb_legacy_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_legacy_bridges.h"
#include "bridges/ti_legacy_helper.h"
#include "virtual_clock.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// The shared record with the transfer unit its size implies and the reserved byte set too.
ataCommandRecord distinct_Record(eAtaCommandKind kind, eAtaProtocolKind protocol, eDataDirection direction,
                                 uint8_t command, uint32_t dataSize)
{
    // The leading :: selects the shared six-argument function instead of this five-argument one of
    // the same name. A dataSize of 0 yields ATA_XFER_NONE, so non-data rows carry no transfer
    // unit.
    ataCommandRecord rec = ::distinct_Record(kind, protocol, direction, command, dataSize,
                                             dataSize ? ATA_XFER_512_BYTE_BLOCKS : ATA_XFER_NONE);
    // A value unlike the other registers makes its place in a CDB visible: the Cypress rows expect
    // 0xCC at byte 5, just before the feature value 0x11.
    rec.taskFile.reserved = 0xCC;
    return rec;
}

// Takes the record by value and hands back the changed copy, so it can wrap distinct_Record()
// inside a table row.
ataCommandRecord with_Multiple(ataCommandRecord rec, uint8_t multipleCount)
{
    rec.multipleCount = multipleCount;
    return rec;
}

// A builder call: the CDB bytes it made (main, and the extension when there is one).
using CdbBuilder = std::function<eReturnValues(const ataCommandRecord&, Bytes&, Bytes&)>;

// One row of a byte table. For a row whose result is not SUCCESS only the return code is compared,
// so main and extension are left empty there. In a SUCCESS row an empty extension means that no
// second CDB may be produced.
struct GoldenCase
{
    const char* label;
    ataCommandRecord rec;
    eReturnValues result;
    Bytes main;
    Bytes extension;
};

// Runs the builder on each row and compares code and bytes. The bytes are compared as hex text, so
// a mismatch prints both CDBs in full and a wrong length shows as well as a wrong byte. The row's
// label is traced, since all rows share the same EXPECT lines.
void check_Golden(const CdbBuilder& build, const std::vector<GoldenCase>& cases)
{
    for (const GoldenCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        Bytes main, extension;
        EXPECT_EQ(row.result, build(row.rec, main, extension));
        if (row.result == SUCCESS)
        {
            EXPECT_EQ(hex(row.main), hex(main));
            EXPECT_EQ(hex(row.extension), hex(extension));
        }
    }
}

// The buffer is filled with 0xEE before the call. A byte the builder forgets to write, including
// the zero padding at the end, then stays 0xEE and differs from the table instead of passing as a
// zero.
const CdbBuilder cypress = [](const ataCommandRecord& rec, Bytes& main, Bytes&) {
    main.assign(16, 0xEE);
    return build_Cypress_Legacy_CDB(main.data(), &rec);
};
const CdbBuilder ti = [](const ataCommandRecord& rec, Bytes& main, Bytes&) {
    main.assign(16, 0xEE);
    return build_TI_Legacy_CDB(main.data(), &rec);
};
const CdbBuilder nec = [](const ataCommandRecord& rec, Bytes& main, Bytes&) {
    main.assign(16, 0xEE);
    return build_NEC_Legacy_CDB(main.data(), &rec);
};
// Both buffers start as 0xEE and needed starts as true, so the builder has to write false itself
// for a 28-bit command. If it did not, the extension would keep its 16 bytes and the row's empty
// extension would not match.
const CdbBuilder prolific = [](const ataCommandRecord& rec, Bytes& main, Bytes& extension) {
    main.assign(16, 0xEE);
    extension.assign(16, 0xEE);
    bool needed = true;
    const eReturnValues ret = build_Prolific_Legacy_Passthrough_CDBs(main.data(), extension.data(), &needed, &rec);
    if (!needed)
        extension.clear();
    return ret;
};
// The builder reports how many bytes it used, and the vector is cut to that length, so the
// comparison checks the length too: 12 bytes for the short form, 18 for the 48-bit one. Starting
// at 0xFF makes a length that was not written show up as a 255-byte CDB.
const CdbBuilder qmb = [](const ataCommandRecord& rec, Bytes& main, Bytes&) {
    main.assign(18, 0xEE);
    uint8_t length = 0xFF;
    const eReturnValues ret = build_QMB_Legacy_CDB(main.data(), &length, &rec);
    main.resize(length);
    return ret;
};

const eAtaCommandKind K28 = ATA_CMD_28BIT;
const eAtaCommandKind K48 = ATA_CMD_48BIT;
const eAtaCommandKind KCOMPLETE = ATA_CMD_COMPLETE;
const eAtaProtocolKind PIO = ATA_PROTOCOL_PIO;
const eAtaProtocolKind DMA = ATA_PROTOCOL_DMA;
const eAtaProtocolKind UDMA = ATA_PROTOCOL_UDMA;
const eAtaProtocolKind NODATA = ATA_PROTOCOL_NO_DATA;
const eDataDirection IN = XFER_DATA_IN;
const eDataDirection OUT = XFER_DATA_OUT;
const eDataDirection NONE = XFER_NO_DATA;

// Byte 2 carries the flags that vary here: 0x80 for the identify commands and 0x40 for DMA or
// UDMA, so IDENTIFY PACKET DEVICE by DMA gives 0xC0 and a PIO read 0x00. Byte 4 is the multiple
// count, 3 in the READ MULTIPLE row. The task file follows from byte 5, with the command at byte
// 12.
TEST(LegacyBridgeCdb, Cypress)
{
    check_Golden(cypress, {
                              {"IDENTIFY PACKET DEVICE by DMA",
                               distinct_Record(K28, DMA, IN, 0xA1, 512),
                               SUCCESS,
                               {0x24, 0x24, 0xC0, 0xFF, 0x00, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xA1, 0, 0, 0},
                               {}},
                              {"IDENTIFY DEVICE by PIO",
                               distinct_Record(K28, PIO, IN, 0xEC, 512),
                               SUCCESS,
                               {0x24, 0x24, 0x80, 0xFF, 0x00, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEC, 0, 0, 0},
                               {}},
                              {"IDENTIFY DMA",
                               distinct_Record(K28, UDMA, IN, 0xEE, 512),
                               SUCCESS,
                               {0x24, 0x24, 0xC0, 0xFF, 0x00, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEE, 0, 0, 0},
                               {}},
                              {"PIO READ SECTORS",
                               distinct_Record(K28, PIO, IN, 0x20, 512),
                               SUCCESS,
                               {0x24, 0x24, 0x00, 0xFF, 0x00, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x20, 0, 0, 0},
                               {}},
                              {"READ MULTIPLE",
                               with_Multiple(distinct_Record(K28, PIO, IN, 0xC4, 4096), 3),
                               SUCCESS,
                               {0x24, 0x24, 0x00, 0xFF, 0x03, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xC4, 0, 0, 0},
                               {}},
                              {"complete command as 28-bit",
                               distinct_Record(KCOMPLETE, UDMA, OUT, 0xCA, 512),
                               SUCCESS,
                               {0x24, 0x24, 0x40, 0xFF, 0x00, 0xCC, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xCA, 0, 0, 0},
                               {}},
                              {"48-bit refused", distinct_Record(K48, PIO, IN, 0x24, 512), NOT_SUPPORTED, {}, {}},
                          });
}

// The registers do not come in task file order: device, LBA high (0x55) and LBA mid (0x44) come
// first, then feature, count, LBA low (0x33) and the command. Byte 1 is 0x88 for PIO and 0x08 for
// the DMA and non-data rows.
TEST(LegacyBridgeCdb, Ti)
{
    check_Golden(ti, {
                         {"PIO READ SECTORS",
                          distinct_Record(K28, PIO, IN, 0x20, 512),
                          SUCCESS,
                          {0x3C, 0x88, 0x00, 0xE6, 0x55, 0x44, 0x11, 0x22, 0x33, 0x20, 0, 0, 0, 0, 0, 0},
                          {}},
                         {"READ DMA",
                          distinct_Record(K28, DMA, IN, 0xC8, 512),
                          SUCCESS,
                          {0x3C, 0x08, 0x00, 0xE6, 0x55, 0x44, 0x11, 0x22, 0x33, 0xC8, 0, 0, 0, 0, 0, 0},
                          {}},
                         {"non-data",
                          distinct_Record(K28, NODATA, NONE, 0xE5, 0),
                          SUCCESS,
                          {0x3C, 0x08, 0x00, 0xE6, 0x55, 0x44, 0x11, 0x22, 0x33, 0xE5, 0, 0, 0, 0, 0, 0},
                          {}},
                         {"complete command as 28-bit",
                          distinct_Record(KCOMPLETE, PIO, OUT, 0x30, 512),
                          SUCCESS,
                          {0x3C, 0x88, 0x00, 0xE6, 0x55, 0x44, 0x11, 0x22, 0x33, 0x30, 0, 0, 0, 0, 0, 0},
                          {}},
                         {"48-bit refused", distinct_Record(K48, DMA, IN, 0x25, 512), NOT_SUPPORTED, {}, {}},
                     });
}

// Here the LBA runs from the highest byte down: 0x99 0x88 0x77 from the extended registers, then
// 0x55 0x44 0x33. A 28-bit command has zeros in the extended places, even though the record holds
// values there. Byte 13 depends on the protocol and direction, and byte 14 holds the multiple
// count, of which 0x13 leaves 0x03. Protocols without a value for byte 13, such as plain non-data,
// are refused.
TEST(LegacyBridgeCdb, Nec)
{
    ataCommandRecord multiple = with_Multiple(distinct_Record(K28, PIO, OUT, 0xC5, 4096), 0x13);
    ataCommandRecord bidirectional = distinct_Record(K28, PIO, XFER_DATA_IN_OUT, 0x20, 512);
    check_Golden(
        nec,
        {
            {"48-bit READ DMA EXT",
             distinct_Record(K48, UDMA, IN, 0x25, 4096),
             SUCCESS,
             {0xF0, 0x41, 0x25, 0xE6, 0x99, 0x88, 0x77, 0x55, 0x44, 0x33, 0xBB, 0x22, 0x11, 0x09, 0x00, 0x00},
             {}},
            {"28-bit WRITE MULTIPLE",
             multiple,
             SUCCESS,
             {0xF0, 0x41, 0xC5, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x22, 0x03, 0x00},
             {}},
            {"PIO data in",
             distinct_Record(K28, PIO, IN, 0xEC, 512),
             SUCCESS,
             {0xF0, 0x41, 0xEC, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x01, 0x00, 0x00},
             {}},
            {"device diagnostic",
             distinct_Record(K28, ATA_PROTOCOL_DEVICE_DIAGNOSTIC, NONE, 0x90, 0),
             SUCCESS,
             {0xF0, 0x41, 0x90, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x04, 0x00, 0x00},
             {}},
            {"DMA queued",
             distinct_Record(K28, ATA_PROTOCOL_DMA_QUEUED, OUT, 0xCC, 512),
             SUCCESS,
             {0xF0, 0x41, 0xCC, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x0E, 0x00, 0x00},
             {}},
            {"packet",
             distinct_Record(K28, ATA_PROTOCOL_PACKET_DMA, IN, 0xA0, 512),
             SUCCESS,
             {0xF0, 0x41, 0xA0, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x11, 0x00, 0x00},
             {}},
            {"hard reset",
             distinct_Record(K28, ATA_PROTOCOL_HARD_RESET, NONE, 0x00, 0),
             SUCCESS,
             {0xF0, 0x41, 0x00, 0xE6, 0, 0, 0, 0x55, 0x44, 0x33, 0x00, 0x22, 0x11, 0x14, 0x00, 0x00},
             {}},
            {"non-data refused", distinct_Record(K28, NODATA, NONE, 0xE5, 0), NOT_SUPPORTED, {}, {}},
            {"FPDMA refused", distinct_Record(K48, ATA_PROTOCOL_FPDMA, IN, 0x60, 512), NOT_SUPPORTED, {}, {}},
            {"soft reset refused", distinct_Record(K28, ATA_PROTOCOL_SOFT_RESET, NONE, 0, 0), NOT_SUPPORTED, {}, {}},
            {"bidirectional refused", bidirectional, NOT_SUPPORTED, {}, {}},
        });
}

// A 48-bit command takes two CDBs of the same shape: the main one has the low registers and the
// extension the upper ones (0xAA, 0xBB, 0x77, 0x88, 0x99). Bytes 6 to 9 of both give the transfer
// size in bytes, highest byte first, so 0x00030200 becomes 00 03 02 00. In byte 1 the bit 0x10 is
// set except for data out, and the main CDB adds 0x05.
TEST(LegacyBridgeCdb, Prolific)
{
    check_Golden(
        prolific,
        {
            {"28-bit IDENTIFY",
             distinct_Record(K28, PIO, IN, 0xEC, 512),
             SUCCESS,
             {0xD8, 0x15, 0x00, 0x11, 0x06, 0x7B, 0x00, 0x00, 0x02, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEC},
             {}},
            {"48-bit WRITE SECTORS EXT",
             distinct_Record(K48, PIO, OUT, 0x34, 0x00030200),
             SUCCESS,
             {0xD8, 0x05, 0x00, 0x11, 0x06, 0x7B, 0x00, 0x03, 0x02, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x34},
             {0xD8, 0x00, 0x00, 0xAA, 0x06, 0x7B, 0x00, 0x03, 0x02, 0x00, 0xBB, 0x77, 0x88, 0x99, 0xE6, 0x34}},
            {"48-bit non-data",
             distinct_Record(K48, NODATA, NONE, 0xEA, 0),
             SUCCESS,
             {0xD8, 0x15, 0x00, 0x11, 0x06, 0x7B, 0x00, 0x00, 0x00, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEA},
             {0xD8, 0x10, 0x00, 0xAA, 0x06, 0x7B, 0x00, 0x00, 0x00, 0x00, 0xBB, 0x77, 0x88, 0x99, 0xE6, 0xEA}},
            {"48-bit data in",
             distinct_Record(K48, DMA, IN, 0x25, 0x01020304),
             SUCCESS,
             {0xD8, 0x15, 0x00, 0x11, 0x06, 0x7B, 0x01, 0x02, 0x03, 0x04, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x25},
             {0xD8, 0x10, 0x00, 0xAA, 0x06, 0x7B, 0x01, 0x02, 0x03, 0x04, 0xBB, 0x77, 0x88, 0x99, 0xE6, 0x25}},
            {"complete command as 28-bit",
             distinct_Record(KCOMPLETE, PIO, OUT, 0x30, 512),
             SUCCESS,
             {0xD8, 0x05, 0x00, 0x11, 0x06, 0x7B, 0x00, 0x00, 0x02, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x30},
             {}},
            {"bidirectional refused", distinct_Record(K28, PIO, XFER_DATA_OUT_IN, 0x20, 512), NOT_SUPPORTED, {}, {}},
        });
}

// The length is counted in 512-byte sectors. In the 18-byte form it starts at byte 14 with the low
// byte first: 65536 bytes are 128 sectors, 80 00, and 0x20000 bytes are 256 sectors, 00 01. The
// 12-byte form has it at byte 9, so 0x1000 bytes give 0x08. The 48-bit rows expect zeros at bytes
// 2 and 7, and the feature value 0x11 appears only in the 12-byte form.
TEST(LegacyBridgeCdb, Qmb)
{
    check_Golden(
        qmb,
        {
            {"28-bit IDENTIFY",
             distinct_Record(K28, PIO, IN, 0xEC, 512),
             SUCCESS,
             {0xF0, 0x03, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEC, 0x01, 0x00, 0x00},
             {}},
            {"48-bit READ of 65536 bytes",
             distinct_Record(K48, PIO, IN, 0x24, 65536),
             SUCCESS,
             {0xF0, 0x08, 0x00, 0xBB, 0x77, 0x88, 0x99, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x24, 0x80, 0x00, 0x00,
              0x00},
             {}},
            {"48-bit WRITE of 256 sectors",
             distinct_Record(K48, DMA, OUT, 0x35, 0x20000),
             SUCCESS,
             {0xF0, 0x09, 0x00, 0xBB, 0x77, 0x88, 0x99, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x35, 0x00, 0x01, 0x00,
              0x00},
             {}},
            {"48-bit non-data",
             distinct_Record(K48, NODATA, NONE, 0xEA, 0),
             SUCCESS,
             {0xF0, 0x01, 0x00, 0xBB, 0x77, 0x88, 0x99, 0x00, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEA, 0x00, 0x00, 0x00,
              0x00},
             {}},
            {"28-bit non-data",
             distinct_Record(K28, NODATA, NONE, 0xE5, 0),
             SUCCESS,
             {0xF0, 0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xE5, 0x00, 0x00, 0x00},
             {}},
            {"28-bit write",
             distinct_Record(K28, PIO, OUT, 0x30, 0x1000),
             SUCCESS,
             {0xF0, 0x07, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0x30, 0x08, 0x00, 0x00},
             {}},
            {"complete command in the 12-byte form",
             distinct_Record(KCOMPLETE, PIO, IN, 0xEC, 512),
             SUCCESS,
             {0xF0, 0x03, 0x11, 0x22, 0x33, 0x44, 0x55, 0xE6, 0xEC, 0x01, 0x00, 0x00},
             {}},
            {"bidirectional refused", distinct_Record(K28, PIO, XFER_DATA_IN_OUT, 0x20, 512), NOT_SUPPORTED, {}, {}},
        });
}

// Each call gets exactly one null pointer and otherwise usable arguments, so BAD_PARAMETER can
// only come from that pointer. This covers output pointers such as QMB's length and Prolific's
// extension as well as the record and the device.
TEST(LegacyBridgeCdb, NullArguments)
{
    ataCommandRecord rec = distinct_Record(K28, PIO, IN, 0xEC, 512);
    uint8_t cdb[18] = {};
    uint8_t length = 0;
    bool needed = false;
    EXPECT_EQ(BAD_PARAMETER, build_Cypress_Legacy_CDB(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, build_TI_Legacy_CDB(cdb, nullptr));
    EXPECT_EQ(BAD_PARAMETER, build_NEC_Legacy_CDB(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, build_Prolific_Legacy_Passthrough_CDBs(cdb, nullptr, &needed, &rec));
    EXPECT_EQ(BAD_PARAMETER, build_QMB_Legacy_CDB(cdb, nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, send_Cypress_Legacy_Passthrough_Command(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, send_TI_Legacy_Passthrough_Command(nullptr, &rec));
    EXPECT_EQ(BAD_PARAMETER, enable_Disable_ATA_Passthrough(nullptr, true));
    EXPECT_EQ(BAD_PARAMETER, build_QMB_Legacy_CDB(cdb, &length, nullptr));
}

// ---- Exchanges with simulated bridges ----

struct Family
{
    const char* name;
    // The simulated bridge to build; it has to agree with type below, which selects the library's
    // transport for the same family. A mismatched pair would send one vendor's CDBs to another
    // vendor's bridge.
    SimLegacyBridgeFamily sim;
    ePassthroughMethod type;
    uint8_t opcode;    // of the task-file CDB
    bool ext48;        // carries 48-bit commands
    Bytes readBackCdb; // empty: the bridge has none
    // Transfer length expected of the read-back command; 0 goes with an empty readBackCdb.
    uint32_t readBackBytes;
};

// The order matters: the Prolific and QMB suites further down pick their row by index, 1 and 4. A
// row inserted before them would run those tests against another family.
const Family FAMILIES[] = {
    {"Cypress",
     SimLegacyBridgeFamily::cypress,
     ATA_PASSTHROUGH_CYPRESS,
     0x24,
     false,
     {0x24, 0x24, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     8},
    {"Prolific",
     SimLegacyBridgeFamily::prolific,
     ATA_PASSTHROUGH_PROLIFIC,
     0xD8,
     true,
     {0xD7, 0x00, 0x00, 0x00, 0x06, 0x7B},
     16},
    {"TI", SimLegacyBridgeFamily::ti, ATA_PASSTHROUGH_TI, 0x3C, false, {}, 0},
    {"NEC",
     SimLegacyBridgeFamily::nec,
     ATA_PASSTHROUGH_NEC,
     0xF0,
     true,
     {0xF1, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     11},
    {"QMB",
     SimLegacyBridgeFamily::qmb,
     ATA_PASSTHROUGH_QMB,
     0xF0,
     true,
     {0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     14},
};

// googletest finds this function by the argument's type and uses it to print a parameter. Without
// it, failure messages would show the struct as raw bytes.
void PrintTo(const Family& family, std::ostream* os)
{
    *os << family.name;
}

// Supplies the last part of each test's name, so it may hold only characters googletest accepts
// there and must differ between the rows of one suite.
std::string family_Name(const ::testing::TestParamInfo<Family>& param)
{
    return param.param.name;
}

// Every test written against this fixture runs once per family row. A test drives the library
// through device, then looks at both ends: the SG_IO records of the machine and the commands that
// arrived at the simulated drive. Differences between families are taken from GetParam(), mostly
// whether there is a read-back and whether 48-bit commands are carried.
class LegacyBridgeSim : public ::testing::TestWithParam<Family>
{
  protected:
    void SetUp() override { open_Bridge(SimLegacyBridgeConfig()); }
    void TearDown() override { close_Bridge(); }

    // Builds a new machine with one bridge and drive and opens it. SetUp() calls it with the
    // default configuration, and a test that needs another one calls it again, which closes the
    // first machine before replacing it. The family in the given configuration is overwritten with
    // the row's own, so callers set only the other options.
    void open_Bridge(SimLegacyBridgeConfig config)
    {
        close_Bridge();
        config.family = GetParam().sim;
        sim = std::make_unique<ScopedSimMachine>();
        SimAtaDriveConfig driveConfig = sim_Ata_Drive_Config();
        // Leaves room for the 48-bit addresses used below, such as 0x00A1B2C3D4E5; with a small
        // drive those reads would fail for their range and not for the transport.
        driveConfig.identity.maxLba = 0x0000FFFFFFFFFFFEULL;
        SimUsbLegacyDrive added = sim_Add_Usb_Legacy_Bridge(sim->machine(), SimNodes(), config, driveConfig);
        bridge = &added.bridge;
        ata = &added.ata;
        scsi = &added.device;
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", &device));
        // The fields from here on are set by hand after get_Device(), so the result does not
        // depend on what opening the handle found out. The passthrough type routes the ata_ calls
        // to the family's transport, and the device/head setting is why the tests expect 0xA0 and
        // 0xE0 in that register.
        device.driveInfo.driveType = ATA_DRIVE;
        device.driveInfo.passthroughHacks.passthroughType = GetParam().type;
        device.driveInfo.logicalBlockSize = 512;
        device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = false; // a parallel drive
        // Tests count commands exactly, so whatever opening the device sent has to be gone from
        // the logs first.
        clear_Logs();
    }

    // The device is closed while its machine still exists, and only then is the machine destroyed.
    // Resetting sim also makes a second call do nothing, which open_Bridge() relies on during the
    // first SetUp(). The bridge, ata and scsi pointers must not be used after this until
    // open_Bridge() sets them again.
    void close_Bridge()
    {
        if (sim)
        {
            close_Device(&device);
            sim.reset();
        }
    }

    // Empties the records at all three levels: the host's log, the bridge and the drive. Planned
    // faults have to survive this, since RefusedCdbIsNotTurnedIntoSuccessByStaleRegisters adds its
    // fault first and clears the logs afterwards.
    void clear_Logs()
    {
        sim->machine().log().clear();
        bridge->clear_Records();
        ata->clear_Commands();
    }

    std::vector<SimCommandRecord> sg_Io() { return sim->machine().log().sg_Io(); }
    std::string log_Text() { return sim->machine().log().text(); }
    bool has_Read_Back() const { return !GetParam().readBackCdb.empty(); }

    // The SG_IO records of one command: the task-file CDB(s), then the read-back.
    void expect_Read_Back_Last()
    {
        // With a read-back, the last record must be exactly that command, with its own length and
        // the 15 second time-out. TI has none, so there the last record must be the task-file CDB
        // itself, which shows that nothing was sent after it.
        const std::vector<SimCommandRecord> all = sg_Io();
        ASSERT_FALSE(all.empty());
        if (!has_Read_Back())
        {
            EXPECT_EQ(GetParam().opcode, all.back().opcode()) << log_Text();
            return;
        }
        const SimCommandRecord& last = all.back();
        EXPECT_EQ(hex(GetParam().readBackCdb), hex(last.cdb)) << log_Text();
        EXPECT_EQ(SG_DXFER_FROM_DEV, last.direction);
        EXPECT_EQ(GetParam().readBackBytes, last.dxferLen);
        EXPECT_EQ(15000u, last.timeoutMs);
    }

    // An ATA command answering these registers (the command does not run).
    void answer_With(uint8_t command, const SimAtaOutputs& outputs)
    {
        // The fault applies once, so a later command with the same opcode runs normally.
        ata->faults().add(SimAtaFault::on_Command(command).outputs(outputs).once());
    }

    // Owns the simulated machine; the three pointers below refer to parts of it and are renewed by
    // every open_Bridge().
    std::unique_ptr<ScopedSimMachine> sim;
    SimLegacyBridge* bridge = nullptr;
    SimAtaDevice* ata = nullptr;
    SimScsiDevice* scsi = nullptr;
    tDevice device = tDevice();
};

// Follows one IDENTIFY the whole way: the registers the drive received, the data that came back
// and the SG_IO calls that carried it. Being a 28-bit command it needs one task-file CDB in every
// family, so the count is 2 with a read-back and 1 without.
TEST_P(LegacyBridgeSim, IdentifyReachesTheDrive)
{
    uint8_t buffer[512] = {};
    EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    const std::vector<SimAtaExecuted> executed = ata->commands();
    ASSERT_EQ(1u, executed.size()) << log_Text();
    const SimAtaExecuted& got = executed[0];
    EXPECT_EQ(0xEC, got.taskFile.command);
    EXPECT_EQ(0xA0, got.taskFile.device);
    EXPECT_EQ(1, got.taskFile.count);
    EXPECT_EQ(0u, got.taskFile.lba);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, got.protocol);
    EXPECT_EQ(SimAtaTransfer::in, got.transfer);
    EXPECT_EQ(512u, got.transferBytes);
    EXPECT_FALSE(got.protocolMismatch);
    const std::vector<uint8_t> identify = ata->identify_Data();
    EXPECT_EQ(0, std::memcmp(identify.data(), buffer, 512));

    const std::vector<SimCommandRecord> all = sg_Io();
    ASSERT_EQ(has_Read_Back() ? 2u : 1u, all.size()) << log_Text();
    EXPECT_EQ(GetParam().opcode, all[0].opcode());
    EXPECT_EQ(SG_DXFER_FROM_DEV, all[0].direction);
    EXPECT_EQ(512u, all[0].dxferLen);
    EXPECT_EQ(15000u, all[0].timeoutMs);
    expect_Read_Back_Last();
    // For families with a read-back this is the status the drive returned. TI has no way to fetch
    // it, so there 0x50 is derived from the command's success.
    EXPECT_EQ(0x50, device.driveInfo.lastAtaRegisters.status);
    EXPECT_EQ(0x00, device.driveInfo.lastAtaRegisters.error);
}

// The address fits in 24 bits, so no LBA bits go into the device register and it stays 0xE0: the
// legacy bits 0xA0 plus the LBA bit 0x40.
TEST_P(LegacyBridgeSim, ReadSectorsReachesTheDrive)
{
    std::vector<uint8_t> stored(1024);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 13 + 5);
    ata->medium().write(0x0123456, 2, stored.data());
    std::vector<uint8_t> buffer(1024, 0);
    EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 0x0123456, buffer.data(), 2, 1024, false));
    const std::vector<SimAtaExecuted> executed = ata->commands();
    ASSERT_EQ(1u, executed.size()) << log_Text();
    EXPECT_EQ(0x20, executed[0].taskFile.command);
    EXPECT_EQ(2, executed[0].taskFile.count);
    EXPECT_EQ(0x123456u, executed[0].taskFile.lba28());
    EXPECT_EQ(0xE0, executed[0].taskFile.device);
    EXPECT_EQ(SimSatProtocol::PIO_DATA_IN, executed[0].protocol);
    EXPECT_EQ(1024u, executed[0].transferBytes);
    EXPECT_TRUE(stored == buffer);
    expect_Read_Back_Last();
}

// The address 0x123456789A does not fit in 28 bits, so all six LBA registers must arrive in their
// right places. Cypress and TI cannot carry it, and they must refuse before any SG_IO is sent; a
// shortened address would read other sectors.
TEST_P(LegacyBridgeSim, FortyEightBitCommands)
{
    std::vector<uint8_t> buffer(3 * 512, 0);
    const eReturnValues ret = ata_Read_Sectors(&device, 0x00123456789AULL, buffer.data(), 3, 3 * 512, true);
    if (!GetParam().ext48)
    {
        EXPECT_EQ(NOT_SUPPORTED, ret);
        EXPECT_TRUE(sg_Io().empty()) << log_Text();
        EXPECT_EQ(0x00, device.driveInfo.lastAtaRegisters.status);
        return;
    }
    EXPECT_EQ(SUCCESS, ret);
    const std::vector<SimAtaExecuted> executed = ata->commands();
    ASSERT_EQ(1u, executed.size()) << log_Text();
    EXPECT_EQ(0x24, executed[0].taskFile.command);
    EXPECT_EQ(3, executed[0].taskFile.count);
    EXPECT_EQ(0x00123456789AULL, executed[0].taskFile.lba);
    EXPECT_EQ(0xE0, executed[0].taskFile.device);
    EXPECT_EQ(1536u, executed[0].transferBytes);
    expect_Read_Back_Last();
}

// Every returned register lands in its own field of the record and of lastAtaRegisters.
TEST_P(LegacyBridgeSim, ReturnedRegisters)
{
    // Every byte is different, so two swapped registers cannot cancel out. The LBA 0xC1C2C3C4C5C6
    // splits into low C6, mid C5, high C4 and, for 48-bit families, the extended bytes C3, C2, C1;
    // the count 0x1A2B splits into 2B and 1A. Cypress issues the 28-bit read 0x20, and its
    // extended fields must remain zero.
    SimAtaOutputs outputs;
    outputs.status = 0x51;
    outputs.error = 0x40;
    outputs.count = 0x1A2B;
    outputs.lba = 0xC1C2C3C4C5C6ULL;
    outputs.device = 0xE7;
    const bool ext = GetParam().ext48;
    answer_With(ext ? 0x24 : 0x20, outputs);
    std::vector<uint8_t> buffer(512, 0);
    const eReturnValues ret = ata_Read_Sectors(&device, 0x1000, buffer.data(), 1, 512, ext);
    const ataReturnedRegisters& r = device.driveInfo.lastAtaRegisters;
    if (!has_Read_Back())
    {
        // TI synthesises: the bridge's MEDIUM ERROR says only that it failed.
        EXPECT_EQ(FAILURE, ret);
        EXPECT_EQ(0x41, r.status);
        EXPECT_EQ(0x00, r.error);
        return;
    }
    EXPECT_EQ(FAILURE, ret);
    EXPECT_EQ(0x51, r.status);
    EXPECT_EQ(0x40, r.error);
    EXPECT_EQ(0x2B, r.count);
    EXPECT_EQ(0xC6, r.lbaLow);
    EXPECT_EQ(0xC5, r.lbaMid);
    EXPECT_EQ(0xC4, r.lbaHigh);
    EXPECT_EQ(0xE7, r.device);
    EXPECT_EQ(ext ? 0x1A : 0x00, r.countExt);
    EXPECT_EQ(ext ? 0xC3 : 0x00, r.lbaLowExt);
    EXPECT_EQ(ext ? 0xC2 : 0x00, r.lbaMidExt);
    EXPECT_EQ(ext ? 0xC1 : 0x00, r.lbaHighExt);
    // The command's own sense (the bridge's MEDIUM ERROR), not the read-back's.
    EXPECT_EQ(0x03, device.driveInfo.lastSenseData[2] & 0x0F);
}

TEST_P(LegacyBridgeSim, AbortedCommand)
{
    ata->faults().add(SimAtaFault::on_Command(0xEC).abort().once());
    uint8_t buffer[512] = {};
    const eReturnValues ret = ata_Identify(&device, buffer, sizeof(buffer));
    // TI hands the SCSI result on; the others judge the status register.
    EXPECT_EQ(has_Read_Back() ? FAILURE : ABORTED, ret);
    // 0x51 is the drive's own status, while TI's 0x41 is made up from the sense data. The abort
    // bit 0x04 in the error register is expected either way, because sense key 0x0B is enough for
    // TI to derive it.
    EXPECT_EQ(has_Read_Back() ? 0x51 : 0x41, device.driveInfo.lastAtaRegisters.status);
    EXPECT_EQ(0x04, device.driveInfo.lastAtaRegisters.error);
    EXPECT_EQ(0x0B, device.driveInfo.lastSenseData[2] & 0x0F);
}

// A task-file CDB the bridge refused cannot become a success through the registers it still
// holds from the command before.
TEST_P(LegacyBridgeSim, RefusedCdbIsNotTurnedIntoSuccessByStaleRegisters)
{
    // This first command succeeds and leaves status 0x50 in the bridge. The second one is refused
    // with sense key 5 before it gets to the drive, so registers read after it would still show
    // the old 0x50.
    uint8_t buffer[512] = {};
    ASSERT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    scsi->faults().add(SimFault::on_Opcode(GetParam().opcode).check_Condition(0x05, 0x24, 0x00).once());
    clear_Logs();
    const eReturnValues ret = ata_Identify(&device, buffer, sizeof(buffer));
    EXPECT_NE(SUCCESS, ret);
    EXPECT_TRUE(ata->commands().empty());
}

// An ioctl that fails with EIO says nothing about the drive, so asking the bridge for registers
// would return those of some earlier command. Exactly one SG_IO record shows that the read-back
// was left out, and the zero status shows that no registers were made up.
TEST_P(LegacyBridgeSim, PassthroughFailureSkipsTheReadBack)
{
    scsi->faults().add(SimFault::on_Opcode(GetParam().opcode).fail_Ioctl(EIO).once());
    uint8_t buffer[512] = {};
    const eReturnValues ret = ata_Identify(&device, buffer, sizeof(buffer));
    EXPECT_EQ(has_Read_Back() ? FAILURE : OS_PASSTHROUGH_FAILURE, ret);
    EXPECT_EQ(1u, sg_Io().size()) << log_Text();
    EXPECT_EQ(0x00, device.driveInfo.lastAtaRegisters.status);
}

TEST_P(LegacyBridgeSim, TimeOut)
{
    // The seconds below pass on a virtual clock, so a command of 61.5 seconds does not hold up the
    // test.
    ScopedVirtualClock clock;
    // Sends an IDENTIFY that takes ms on the drive, with the given time-out in the record. The
    // record is built by hand instead of through ata_Identify(), because the time-out has to be
    // chosen per call, including 0 for none.
    auto identify_Taking = [&](uint32_t ms, uint32_t timeoutSeconds) {
        ata->faults().add(SimAtaFault::on_Command(0xEC).after_Running().take_Ms(ms).once());
        uint8_t buffer[512] = {};
        ataCommandRecord rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.commandKind = ATA_CMD_28BIT;
        rec.direction = XFER_DATA_IN;
        rec.protocol = ATA_PROTOCOL_PIO;
        rec.taskFile.command = 0xEC;
        rec.taskFile.count = 1;
        rec.taskFile.deviceHead = 0xA0;
        rec.dataBuffer = buffer;
        rec.dataSize = 512;
        rec.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
        rec.lengthLocation = ATA_LENGTH_IN_COUNT;
        rec.timeoutSeconds = timeoutSeconds;
        return ata_Passthrough_Command(&device, &rec);
    };
    // The default time-out (15 s) applies to a record that names none.
    EXPECT_EQ(SUCCESS, identify_Taking(2000, 0));
    EXPECT_GE(device.driveInfo.lastCommandTimeNs, 2000000000ULL) << "the command's time, not the read-back's";
    // 14.9 seconds is just inside the record's own limit of 15, so the limit must not be cut
    // short.
    EXPECT_EQ(SUCCESS, identify_Taking(14900, 15));
    // The device's default lengthens the command's own time-out, as the send core applies it.
    device.driveInfo.defaultTimeout = 60;
    EXPECT_EQ(SUCCESS, identify_Taking(20000, 15));
    // 61.5 seconds is over the 60 second default, so the command times out whether the record
    // names 15 seconds or none. The 20 seconds above passed with the same record limit of 15
    // because the larger of the two values counts.
    EXPECT_EQ(COMMAND_TIMEOUT, identify_Taking(61500, 15));
    EXPECT_EQ(COMMAND_TIMEOUT, identify_Taking(61500, 0));
}

// A command refused while its CDB is built must not inherit anything from the one before it. The
// earlier IDENTIFY took 30 seconds and this record allows 1, so a leftover command time could turn
// NOT_SUPPORTED into a time-out; leftover registers or sense data would likewise look like this
// command's answer.
TEST_P(LegacyBridgeSim, RefusalAfterASlowCommand)
{
    ScopedVirtualClock clock;
    device.driveInfo.defaultTimeout = 60;
    ata->faults().add(SimAtaFault::on_Command(0xEC).after_Running().take_Ms(30000).once());
    uint8_t buffer[512] = {};
    ASSERT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    clear_Logs();
    // One command each family refuses.
    ataCommandRecord rec = distinct_Record(K48, NODATA, NONE, 0xEA, 0);
    // Cypress and TI refuse the record for being 48-bit and NEC for being non-data. Prolific and
    // QMB do build a 48-bit non-data command, so for them the direction is changed to a
    // bidirectional one, which they refuse.
    if (GetParam().sim == SimLegacyBridgeFamily::prolific || GetParam().sim == SimLegacyBridgeFamily::qmb)
        rec.direction = XFER_DATA_IN_OUT;
    rec.timeoutSeconds = 1;
    EXPECT_EQ(NOT_SUPPORTED, ata_Passthrough_Command(&device, &rec));
    EXPECT_TRUE(sg_Io().empty()) << log_Text();
    const ataReturnedRegisters zero = {};
    if (has_Read_Back())
    {
        EXPECT_EQ(0, std::memcmp(&zero, &device.driveInfo.lastAtaRegisters, sizeof(zero)));
        const uint8_t clear[SENSE_DATA_SIZE] = {};
        EXPECT_EQ(0, std::memcmp(clear, device.driveInfo.lastSenseData, SENSE_DATA_SIZE));
    }
    EXPECT_EQ(nullptr, rec.senseBuffer);
    EXPECT_EQ(0, rec.senseSize);
}

// The drive has run the command by the time the bridge rejects the read-back, hence the one
// executed command. Since its outcome cannot be fetched, the call must not report success, even
// though the data phase went through.
TEST_P(LegacyBridgeSim, ReadBackRefusedByTheBridge)
{
    if (!has_Read_Back())
        GTEST_SKIP() << "no read-back";
    SimLegacyBridgeConfig config;
    config.refuseReadBack = true;
    open_Bridge(config);
    uint8_t buffer[512] = {};
    EXPECT_EQ(NOT_SUPPORTED, ata_Identify(&device, buffer, sizeof(buffer)));
    EXPECT_EQ(1u, ata->commands().size());
}

// Runs each LegacyBridgeSim test once for every row of FAMILIES, named after the row.
INSTANTIATE_TEST_SUITE_P(Families, LegacyBridgeSim, ::testing::ValuesIn(FAMILIES), family_Name);

// ---- Family specifics ----

class ProlificSim : public LegacyBridgeSim
{
};

// The upper registers have to be in the bridge before the main CDB starts the command. For the
// address 0x00A1B2C3D4E5 the extension carries B2 A1 00 and the main CDB E5 D4 C3. The extension
// moves no data, yet its size bytes still give the 512 bytes of the command. The third record is
// the read-back.
TEST_P(ProlificSim, FortyEightBitSendsTheExtensionFirst)
{
    std::vector<uint8_t> buffer(512, 0);
    EXPECT_EQ(SUCCESS, ata_Read_Sectors(&device, 0x00A1B2C3D4E5ULL, buffer.data(), 1, 512, true));
    const std::vector<SimCommandRecord> all = sg_Io();
    ASSERT_EQ(3u, all.size()) << log_Text();
    EXPECT_EQ(hex({0xD8, 0x10, 0x00, 0x00, 0x06, 0x7B, 0x00, 0x00, 0x02, 0x00, 0x00, 0xB2, 0xA1, 0x00, 0xE0, 0x24}),
              hex(all[0].cdb));
    EXPECT_EQ(SG_DXFER_NONE, all[0].direction);
    EXPECT_EQ(0u, all[0].dxferLen);
    EXPECT_EQ(hex({0xD8, 0x15, 0x00, 0x00, 0x06, 0x7B, 0x00, 0x00, 0x02, 0x00, 0x01, 0xE5, 0xD4, 0xC3, 0xE0, 0x24}),
              hex(all[1].cdb));
    EXPECT_EQ(SG_DXFER_FROM_DEV, all[1].direction);
    EXPECT_EQ(512u, all[1].dxferLen);
    expect_Read_Back_Last();
    const std::vector<SimAtaExecuted> executed = ata->commands();
    ASSERT_EQ(1u, executed.size());
    EXPECT_EQ(0x00A1B2C3D4E5ULL, executed[0].taskFile.lba);
}

TEST_P(ProlificSim, FailedExtensionStopsTheCommand)
{
    scsi->faults().add(SimFault::on_Opcode(0xD8).check_Condition(0x05, 0x24, 0x00).once());
    std::vector<uint8_t> buffer(512, 0);
    const std::vector<uint8_t> pattern(512, 0x5A);
    ata->medium().write(0x100, 1, pattern.data());
    // The address is 0x100000100. Without the extension only its low bytes would count, and the
    // zeros in buffer would overwrite block 0x100, which was filled with 0x5A to reveal that.
    EXPECT_NE(SUCCESS, ata_Write_Sectors(&device, 0x0000000100ULL | (1ULL << 32), buffer.data(), 512, true));
    size_t bridgeCdbs = 0;
    // Only the two Prolific opcodes are counted, so other SCSI commands in the log do not matter.
    // One means the failed extension: neither the main CDB nor a read-back followed it.
    for (const SimCommandRecord& record : sg_Io())
        bridgeCdbs += record.opcode() == 0xD8 || record.opcode() == 0xD7;
    EXPECT_EQ(1u, bridgeCdbs) << log_Text();
    EXPECT_TRUE(ata->commands().empty()) << "a write without its upper address bytes lands elsewhere";
    EXPECT_EQ(0x5A, ata->medium().block(0x100)[0]);
}

// Index 1 is the Prolific row of FAMILIES.
INSTANTIATE_TEST_SUITE_P(Prolific, ProlificSim, ::testing::Values(FAMILIES[1]), family_Name);

// A class of its own, so that these tests are instantiated for the QMB row only and not for every
// family.
class QmbSim : public LegacyBridgeSim
{
};

// With a key configured, the bridge refuses task-file commands until it gets the enable command.
// The test takes it from locked, where IDENTIFY fails without reaching the drive, to enabled and
// back to disabled, and checks the bridge's state after each switch.
TEST_P(QmbSim, EnableAndDisable)
{
    SimLegacyBridgeConfig config;
    config.qmbEnableKey = QMB_ENABLE_SIGNATURE;
    open_Bridge(config);
    uint8_t buffer[512] = {};
    EXPECT_NE(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    EXPECT_TRUE(ata->commands().empty());

    clear_Logs();
    EXPECT_EQ(SUCCESS, enable_Disable_ATA_Passthrough(&device, true));
    std::vector<SimCommandRecord> all = sg_Io();
    ASSERT_EQ(1u, all.size());
    // The enable CDB is 12 bytes: two leading bytes, the 8-byte signature and two zeros. The
    // disable CDB further down has the same length but carries no signature.
    Bytes expected = {0xF0, 0x0C};
    expected.insert(expected.end(), QMB_ENABLE_SIGNATURE, QMB_ENABLE_SIGNATURE + 8);
    expected.insert(expected.end(), {0x00, 0x00});
    EXPECT_EQ(hex(expected), hex(all[0].cdb));
    EXPECT_EQ(SG_DXFER_NONE, all[0].direction);
    EXPECT_TRUE(bridge->pass_Through_Enabled());
    EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));

    clear_Logs();
    EXPECT_EQ(SUCCESS, enable_Disable_ATA_Passthrough(&device, false));
    all = sg_Io();
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(hex({0xF0, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), hex(all[0].cdb));
    EXPECT_FALSE(bridge->pass_Through_Enabled());
}

// When the bridge marks its registers as not valid, the result must come from the sense data
// alone. The failing command therefore ends as ABORTED with an error register of 0, not the 0x04
// the drive answered, and a successful IDENTIFY is still reported as success.
TEST_P(QmbSim, RegistersMarkedInvalidAreNotTaken)
{
    SimLegacyBridgeConfig config;
    config.qmbRegistersValid = 0;
    open_Bridge(config);
    SimAtaOutputs outputs;
    outputs.status = 0x51;
    outputs.error = 0x04;
    answer_With(0xE7, outputs);
    ataCommandRecord rec = distinct_Record(K28, NODATA, NONE, 0xE7, 0);
    // The bridge failed the command in its sense data; with no registers that result stands.
    EXPECT_EQ(ABORTED, ata_Passthrough_Command(&device, &rec));
    EXPECT_EQ(0x00, rec.returnedRegisters.error);
    clear_Logs();
    uint8_t buffer[512] = {};
    EXPECT_EQ(SUCCESS, ata_Identify(&device, buffer, sizeof(buffer)));
    EXPECT_EQ(0x50, device.driveInfo.lastAtaRegisters.status) << "empty status with success reads as 50h";
}

// Index 4 is the QMB row of FAMILIES.
INSTANTIATE_TEST_SUITE_P(Qmb, QmbSim, ::testing::Values(FAMILIES[4]), family_Name);
} // namespace
