// The security protocol list and Level 0 discovery: the parsers against lists and responses of
// every shape (byte orders, cut and repeated descriptors, the last SSC winning, the naming style),
// and the readers against the simulated SATA, SAS and NVMe drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "standardOperations_TCG.h"
#include "tcg_base_operations.h"
#include "tcg_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// A protocol-0 answer: six reserved bytes, the two length bytes as given, the ids, zero fill.
Bytes protocol_List(uint8_t length6, uint8_t length7, const Bytes& ids, size_t total = 512)
{
    // The buffer grows to hold the ids even when `total` is smaller, so the copy loop cannot write
    // past its end. With a total of 10 and two ids the size is max(10, 8 + 2) = 10, which is a
    // list that ends exactly at the end of the data.
    Bytes data(std::max(total, 8 + ids.size()), 0);
    // The two length bytes are stored as given and never derived from `ids`, so a row can state a
    // count that disagrees with its ids or lay the count out in either byte order.
    data[6] = length6;
    data[7] = length7;
    for (size_t i = 0; i < ids.size(); ++i)
        data[8 + i] = ids[i];
    return data;
}

// One answer and what the parser must make of it. The result and the count are separate
// expectations because a refused list still leaves its count in the record: "not ascending"
// expects FAILURE together with a count of 3.
struct ListRow
{
    std::string label;
    Bytes data;
    bool ata;
    eReturnValues result;
    // Compared with `securityProtocolCount` in the record, which tops out at 255 here: the length
    // bytes 03 00 read big-endian state 768 entries, and the row expects 255.
    uint16_t count;
    bool tcg; // check_TCG_Support answers SUCCESS
};

TEST(TcgProtocolList, ListsOfEveryShape)
{
    // The ids fill bytes 8 to 11 and the stale byte sits at 20, behind them. Read little-endian,
    // 00 04 would mean 1024 entries, more than the 504 bytes that follow the header, so the parser
    // has to settle on the big-endian count of 4.
    Bytes garbageAfter = protocol_List(0x00, 0x04, {0x00, 0x01, 0x02, 0xEE});
    garbageAfter[20] = 0x99; // stale bytes behind the list the drive stated
    const std::vector<ListRow> rows = {
        {"SCSI 00 01 02", protocol_List(0x00, 0x03, {0x00, 0x01, 0x02}), false, SUCCESS, 3, true},
        {"01h without 02h", protocol_List(0x00, 0x02, {0x00, 0x01}), false, SUCCESS, 2, false},
        {"ATA little-endian 03 00", protocol_List(0x03, 0x00, {0x00, 0x01, 0x02}), true, SUCCESS, 3, true},
        {"SCSI 03 00 is 768", protocol_List(0x03, 0x00, {0x00, 0x01, 0x02}), false, SUCCESS, 255, true},
        // ACS lays the length out big-endian as SPC does: 00 03 is three entries there too.
        {"ATA as ACS lays it out", protocol_List(0x00, 0x03, {0x00, 0x01, 0x02}), true, SUCCESS, 3, true},
        {"ATA as ACS with stale bytes after", garbageAfter, true, SUCCESS, 4, true},
        {"zero fill after the list", protocol_List(0x00, 0x05, {0x00, 0x01, 0x02, 0x00}), false, SUCCESS, 5, true},
        {"not ascending", protocol_List(0x00, 0x03, {0x00, 0x02, 0x01}), false, FAILURE, 3, true},
        {"repeated id", protocol_List(0x00, 0x03, {0x00, 0x01, 0x01}), false, FAILURE, 3, false},
        {"empty list", protocol_List(0x00, 0x00, {}), false, SUCCESS, 0, false},
        {"count past the data", protocol_List(0x00, 0x09, {0x00, 0x01}, 10), false, SUCCESS, 9, false},
        {"only EEh", protocol_List(0x00, 0x02, {0x00, 0xEE}), false, SUCCESS, 2, false},
    };
    // Every row starts from a cleared record, so ids or a count stored for one row cannot make the
    // next one pass.
    for (const ListRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        tcgDeviceRecord record;
        memset(&record, 0, sizeof(record));
        EXPECT_EQ(row.result, read_Supported_Security_Protocols(&record, row.data.data(),
                                                                static_cast<uint32_t>(row.data.size()), row.ata));
        EXPECT_EQ(row.count, record.securityProtocolCount);
        // The support check also runs after a refused list and looks at what was stored up to
        // then. "not ascending" holds both 01h and 02h and still answers SUCCESS, while "repeated
        // id" and "01h without 02h" lack 02h and answer FAILURE.
        EXPECT_EQ(row.tcg ? SUCCESS : FAILURE, check_TCG_Support(&record));
    }
}

TEST(TcgProtocolList, ShortOrMissingDataIsRefused)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    // `protocol_List` makes this 9 bytes long, since 8 + 1 id is more than the 8 asked for. The
    // calls below pass smaller sizes than the vector has, so the parser is told of less data than
    // really exists and must go by the size it is given.
    const Bytes data = protocol_List(0x00, 0x01, {0x00}, 8);
    // Seven bytes end before the second length byte at offset 7, so no count can be formed. Eight
    // bytes are the smallest size accepted, even though the one entry the list states then lies
    // outside the data.
    EXPECT_EQ(MEMORY_FAILURE, read_Supported_Security_Protocols(&record, data.data(), 7, false));
    EXPECT_EQ(SUCCESS, read_Supported_Security_Protocols(&record, data.data(), 8, false));
    EXPECT_EQ(BAD_PARAMETER, read_Supported_Security_Protocols(&record, nullptr, 512, false));
    EXPECT_EQ(BAD_PARAMETER, check_TCG_Support(nullptr));
    EXPECT_EQ(BAD_PARAMETER, check_IEEE_1667_Support(nullptr));
    // This lookup returns a bool, so a null record comes out as "not supported" and cannot be told
    // from a list that lacks the protocol. The two checks above report it as BAD_PARAMETER.
    EXPECT_FALSE(check_For_Security_Protocol_Supported(nullptr, 0x01));
}

TEST(TcgProtocolList, OtherProtocolChecks)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    // The list has neither 01h nor 02h. Both TCG lookups below must therefore refuse it while the
    // other two checks succeed on the same record.
    const Bytes data = protocol_List(0x00, 0x03, {0x00, 0xEB, 0xEE});
    ASSERT_EQ(SUCCESS, read_Supported_Security_Protocols(&record, data.data(), 512, false));
    EXPECT_EQ(SUCCESS, check_IEEE_1667_Support(&record));
    EXPECT_EQ(SUCCESS, check_SCSA_Suport(&record));
    EXPECT_EQ(FAILURE, check_TCG_Support(&record));
    EXPECT_FALSE(check_For_Security_Protocol_Supported(&record, 0x01));
}

// ---------------------------------------------------------------- Level 0

// The discovery answer of a TPer with these descriptors, as the simulated drive gives it.
Bytes discovery_Of(const SimTcgConfig& config, uint32_t length = 512)
{
    // The TPer is asked directly, with no drive or transport between, for protocol 01h and ComID
    // 0001h. It lives just for this call; the answer is returned by value and outlives it.
    SimTcgTper tper(config);
    Bytes data;
    // An EXPECT is used because the fatal ASSERT macros contain a plain `return` and do not
    // compile in a function that returns a value. If the receive fails, the caller still gets
    // whatever is in `data`.
    EXPECT_TRUE(tper.if_Recv(0x01, 0x0001, length, data));
    return data;
}

// Replaces just the feature list; the other settings keep the defaults of `SimTcgConfig`, and a
// test may still change the header fields before it hands the configuration to `discovery_Of`.
SimTcgConfig with_Features(std::vector<SimTcgFeature> features)
{
    SimTcgConfig config;
    config.features = std::move(features);
    return config;
}

// Parses one answer into a cleared record and hands the record back even when the result is not
// the expected one. Because of the clearing, a zero in a field means that the parser did not fill
// it, which the tests on cut descriptors rely on.
tcgDeviceRecord discovered(const Bytes& data, eReturnValues expected = SUCCESS)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    EXPECT_EQ(expected, read_Level_0_Discovery(&record, data.data(), static_cast<uint32_t>(data.size())));
    return record;
}

TEST(TcgLevel0, HeaderOnlyReportsNothing)
{
    SimTcgConfig config = with_Features({sim_Tcg_Opal2_Feature(0x1000)});
    config.lengthField = 48; // the descriptor behind it is not counted
    const tcgDeviceRecord record = discovered(discovery_Of(config));
    EXPECT_EQ(TCG_SSC_NONE, record.sscKind);
    EXPECT_EQ(TCG_NAMING_STRINGS, record.namingStyle);
    // The uncounted Opal descriptor carries ComID 1000h, so a zero here shows that the walk really
    // stopped at the stated length and did not run on to the end of the buffer.
    EXPECT_EQ(0, record.ssc.baseComId);
}

TEST(TcgLevel0, SscKindsAndTheirNamingStyle)
{
    struct Row
    {
        std::string label;
        SimTcgFeature feature;
        tcgSSCKind kind;
        uint8_t naming;
    };
    // The ComID count of 2, the PIN indicator of 1 and the revert behaviour of 0xFF are all
    // non-zero, so a field the parser missed cannot pass for one it read. Opal 1 and Opal 2 share
    // a kind and differ in which fields they fill.
    const std::vector<Row> rows = {
        {"Opal 2", sim_Tcg_Opal2_Feature(0x1000, 2, true, 4, 9, 1, 0xFF), TCG_SSC_OPAL, TCG_NAMING_NUMBERS},
        {"Opal 1", sim_Tcg_Opal1_Feature(0x1000, 2, true), TCG_SSC_OPAL, TCG_NAMING_NUMBERS},
        {"Enterprise", sim_Tcg_Enterprise_Feature(0x1000, 2, true), TCG_SSC_ENTERPRISE, TCG_NAMING_STRINGS},
        {"Opalite", sim_Tcg_Opalite_Feature(0x1000, 2, 1, 0xFF), TCG_SSC_OPALITE, TCG_NAMING_NUMBERS},
        {"Pyrite", sim_Tcg_Pyrite_Feature(0x1000, 2, 1, 0xFF), TCG_SSC_PYRITE, TCG_NAMING_NUMBERS},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A TPer descriptor goes first, so the parser must step over it by its length before it
        // reaches the SSC.
        const tcgDeviceRecord r = discovered(discovery_Of(with_Features({sim_Tcg_Tper_Feature(), row.feature})));
        EXPECT_EQ(row.kind, r.sscKind);
        EXPECT_EQ(row.naming, r.namingStyle);
        EXPECT_EQ(0x1000, r.ssc.baseComId);
        EXPECT_EQ(2, r.ssc.numberOfComIds);
        // The kind alone cannot tell Opal 2 from Opal 1, so the feature code decides. The
        // authority counts are expected for 0203h alone, the PIN and revert bytes also for 0301h
        // and 0302h; elsewhere these fields must stay zero and not pick up neighbouring bytes.
        const bool opal2 = row.feature.code == 0x0203;
        const bool pinBytes = opal2 || row.feature.code == 0x0301 || row.feature.code == 0x0302;
        EXPECT_EQ(row.kind == TCG_SSC_OPAL || row.kind == TCG_SSC_ENTERPRISE, r.ssc.rangeCrossing);
        EXPECT_EQ(opal2 ? 4 : 0, r.ssc.lockingSpAdminAuthorities);
        EXPECT_EQ(opal2 ? 9 : 0, r.ssc.lockingSpUserAuthorities);
        EXPECT_EQ(pinBytes ? 1 : 0, r.ssc.initialPinIndicator);
        EXPECT_EQ(pinBytes ? 0xFF : 0, r.ssc.behaviorOnTperRevert);
    }
}

TEST(TcgLevel0, TheLastSscWinsAndNumberNamingStays)
{
    // Opal alone gives number naming and Enterprise alone gives string naming. With Opal first,
    // the later Enterprise descriptor takes over the kind, ComID 07FEh and the count of 3, but
    // does not switch the naming back to strings.
    const tcgDeviceRecord r = discovered(discovery_Of(
        with_Features({sim_Tcg_Opal2_Feature(0x1000, 1, false, 4, 8), sim_Tcg_Enterprise_Feature(0x07FE, 3)})));
    EXPECT_EQ(TCG_SSC_ENTERPRISE, r.sscKind);
    EXPECT_EQ(0x07FE, r.ssc.baseComId);
    EXPECT_EQ(3, r.ssc.numberOfComIds);
    EXPECT_EQ(0, r.ssc.lockingSpAdminAuthorities) << "the Opal descriptor's fields outlived it";
    EXPECT_EQ(TCG_NAMING_NUMBERS, r.namingStyle);
}

TEST(TcgLevel0, EveryKnownFeature)
{
    // Descriptor data begins at byte 4, so index 0 here is byte 4 of the descriptor: 12 34 becomes
    // `value45`, 56 78 `value67` and 9A `byte8`. The FC at index 7 is byte 11, whose upper six
    // bits give FC >> 2 = 3F. The four `values` start at indexes 8, 12, 16 and 20.
    Bytes c003 = {0x12, 0x34, 0x56, 0x78, 0x9A, 0,    0, 0xFC, 0x00, 0x01, 0, 0,
                  0x00, 0x02, 0,    0,    0x00, 0x03, 0, 0,    0x00, 0x04, 0, 0};
    Bytes feature0004(30, 0);
    feature0004[0] = 0xC1; // bit 7, bit 6, bit 0
    feature0004[5] = 3;    // three 8-byte entries (bytes 8-9)
    for (size_t i = 0; i < 24; ++i)
        feature0004[6 + i] = static_cast<uint8_t>(i + 1);
    // The size adds up as 6 leading bytes, 24 bytes of long entries, 2 bytes for the second count
    // and 8 bytes for two short entries. Index 31 is the low byte of that second count, and the
    // short entries begin at 32.
    feature0004.resize(6 + 24 + 2 + 8, 0);
    feature0004[31] = 2; // two 4-byte entries after the list
    feature0004[32 + 3] = 0x11;
    feature0004[36 + 3] = 0x22;
    // Opal 2 is the single SSC in this list and has unrelated descriptors on both sides, so its
    // kind must survive everything parsed after it.
    SimTcgConfig config = with_Features({
        sim_Tcg_Tper_Feature(true, true, true),
        sim_Tcg_Locking_Feature_Bits(0x3F),
        sim_Tcg_Geometry_Feature(true, 4096, 8, 7),
        sim_Tcg_Raw_Feature(0x0004, 2, feature0004),
        sim_Tcg_Opal2_Feature(0x1000),
        sim_Tcg_Single_User_Mode_Feature(9, true, false, true),
        sim_Tcg_Data_Store_Feature(10, 0x100000, 512),
        sim_Tcg_Raw_Feature(0x0401, 3, {0, 0, 0, 0}),
        sim_Tcg_Block_Sid_Feature(true, false, true),
        sim_Tcg_Raw_Feature(0xC001, 1, {0, 0, 0, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        sim_Tcg_Raw_Feature(0xC002, 2, {0x0F, 0xFE, 0x00, 0x05}),
        sim_Tcg_Raw_Feature(0xC003, 1, c003),
    });
    config.majorVersion = 1;
    config.minorVersion = 2;
    // The vendor area starts at header byte 16, so index 1 is byte 17 and index 14 is byte 30.
    config.headerVendor = Bytes(32, 0);
    config.headerVendor[1] = 0x77;  // byte 17
    config.headerVendor[14] = 0x01; // byte 30 bit 0
    const tcgDeviceRecord r = discovered(discovery_Of(config));
    EXPECT_EQ(1, r.majorVersion);
    EXPECT_EQ(2, r.minorVersion);
    EXPECT_EQ(0x77, r.headerVendorByte);
    EXPECT_TRUE(r.headerVendorBit);
    EXPECT_TRUE(r.tper.sync && r.tper.streaming && r.tper.comIdManagement);
    EXPECT_FALSE(r.tper.async || r.tper.ackNak || r.tper.bufferManagement);
    // 0x3F sets bits 0 to 5, one for each of these six flags.
    EXPECT_TRUE(r.locking.lockingSupported && r.locking.lockingEnabled && r.locking.locked &&
                r.locking.mediaEncryption && r.locking.mbrEnabled && r.locking.mbrDone);
    EXPECT_TRUE(r.geometry.align);
    EXPECT_EQ(4096u, r.geometry.logicalBlockSize);
    EXPECT_EQ(8u, r.geometry.alignmentGranularity);
    EXPECT_EQ(7u, r.geometry.lowestAlignedLba);
    EXPECT_EQ(2, r.feature0004.version);
    EXPECT_TRUE(r.feature0004.bit7);
    EXPECT_TRUE(r.feature0004.flags[0]);
    EXPECT_TRUE(r.feature0004.flags[6]);
    EXPECT_FALSE(r.feature0004.flags[1]);
    EXPECT_EQ(3, r.feature0004.longEntryCount);
    EXPECT_EQ(1, r.feature0004.longEntries[0][0]);
    // The entry bytes were filled with 1 to 24. Entry 1, byte 7 is index 8 + 7 = 15 of the list
    // and therefore holds 16.
    EXPECT_EQ(16, r.feature0004.longEntries[1][7]);
    EXPECT_EQ(2, r.feature0004.shortEntryCount);
    EXPECT_EQ(0x11u, r.feature0004.shortEntries[0]);
    EXPECT_EQ(0x22u, r.feature0004.shortEntries[1]);
    EXPECT_EQ(9u, r.singleUserMode.lockingObjects);
    EXPECT_TRUE(r.singleUserMode.policy && r.singleUserMode.any && !r.singleUserMode.all);
    EXPECT_EQ(10, r.dataStore.maxTables);
    EXPECT_EQ(0x100000u, r.dataStore.maxTotalSize);
    EXPECT_EQ(512u, r.dataStore.sizeAlignment);
    EXPECT_EQ(3, r.feature0401Version);
    EXPECT_TRUE(r.blockSid.sidAuthenticationBlocked && r.blockSid.hardwareReset && !r.blockSid.sidValueState);
    EXPECT_EQ(1, r.vendorC001.count) << "a zero code ends the C001h list";
    EXPECT_EQ(7u, r.vendorC001.entries[0].code);
    EXPECT_TRUE(r.vendorC001.entries[0].flag);
    EXPECT_TRUE(r.vendorC002Reported);
    EXPECT_EQ(2, r.vendorC002.version);
    EXPECT_EQ(0x0FFE, r.vendorC002.comId);
    EXPECT_EQ(5, r.vendorC002.value67);
    EXPECT_EQ(0x1234, r.vendorC003.value45);
    EXPECT_EQ(0x5678, r.vendorC003.value67);
    EXPECT_EQ(0x9A, r.vendorC003.byte8);
    EXPECT_EQ(0x3F, r.vendorC003.byte11);
    EXPECT_EQ(1, r.vendorC003.values[0]);
    EXPECT_EQ(4, r.vendorC003.values[3]);
    EXPECT_EQ(TCG_SSC_OPAL, r.sscKind);
}

TEST(TcgLevel0, VendorComIdWithoutAnSsc)
{
    // A C002h descriptor brings a ComID of its own but does not count as an SSC: the kind stays
    // NONE and the naming style stays at strings.
    const tcgDeviceRecord r = discovered(discovery_Of(sim_Tcg_Vendor_ComId_Config("", 0x0FFE)));
    EXPECT_EQ(TCG_SSC_NONE, r.sscKind);
    EXPECT_TRUE(r.vendorC002Reported);
    EXPECT_EQ(0x0FFE, r.vendorC002.comId);
    EXPECT_EQ(TCG_NAMING_STRINGS, r.namingStyle);
}

// A descriptor cut off by the end of the buffer gives only the fields inside it; one whose stated
// length is shorter than its fields gives only those inside its length.
TEST(TcgLevel0, CutDescriptorsGiveOnlyTheFieldsInside)
{
    // Filler that puts the Geometry descriptor at 492: align and block size inside the 512 bytes,
    // granularity (508-515) and lowest aligned LBA (516-523) outside.
    const size_t filler = (492 - 48) / 2 - 4;
    // Each filler is (492 - 48) / 2 - 4 = 218 data bytes behind a 4-byte descriptor header, so two
    // of them cover 444 bytes and end at 492. Two are needed because the length of a descriptor is
    // a single byte and cannot state 440.
    SimTcgConfig config = with_Features({sim_Tcg_Raw_Feature(0xFFF0, 1, Bytes(filler, 0x55)),
                                         sim_Tcg_Raw_Feature(0xFFF1, 1, Bytes(filler, 0x66)),
                                         sim_Tcg_Geometry_Feature(true, 4096, 8, 7)});
    const Bytes data = discovery_Of(config, 512);
    // The offsets worked out above hold just for an answer of exactly 512 bytes; any other size
    // would move the cut to another field.
    ASSERT_EQ(512u, data.size());
    tcgDeviceRecord r = discovered(data);
    EXPECT_TRUE(r.geometry.align);
    // The block size takes bytes 504 to 507, the last four of the buffer. The granularity starts
    // at 508 with half of it outside, and must be left at zero rather than be built from part of
    // its bytes.
    EXPECT_EQ(4096u, r.geometry.logicalBlockSize);
    EXPECT_EQ(0u, r.geometry.alignmentGranularity);
    EXPECT_EQ(0u, r.geometry.lowestAlignedLba);

    // Opal 2 stating 4 data bytes: ComID fields only; the Locking descriptor after it still counts.
    r = discovered(discovery_Of(
        with_Features({sim_Tcg_Raw_Feature(0x0203, 1, {0x10, 0x00, 0x00, 0x01}), sim_Tcg_Locking_Feature_Bits(0x09)})));
    // The bytes right behind the four stated ones belong to the Locking descriptor. A parser that
    // ignored the length would take them for Opal fields such as range crossing. 0x09 sets bits 0
    // and 3, locking supported and media encryption.
    EXPECT_EQ(TCG_SSC_OPAL, r.sscKind);
    EXPECT_EQ(0x1000, r.ssc.baseComId);
    EXPECT_EQ(1, r.ssc.numberOfComIds);
    EXPECT_FALSE(r.ssc.rangeCrossing);
    EXPECT_TRUE(r.locking.lockingSupported && r.locking.mediaEncryption);

    // A last descriptor whose length runs past the data, and a header length past the buffer.
    SimTcgFeature lying = sim_Tcg_Opal2_Feature(0x2000, 1, true, 4, 8);
    // Both lengths now promise more than the 512 bytes given, so the buffer size has to be the
    // limit. The fields of this descriptor do lie inside the buffer and must still be read.
    lying.declaredLength = 255;
    config = with_Features({sim_Tcg_Locking_Feature_Bits(0x01), lying});
    config.lengthField = 0xFFFFFFFF;
    r = discovered(discovery_Of(config, 512));
    EXPECT_EQ(0x2000, r.ssc.baseComId);
    EXPECT_EQ(4, r.ssc.lockingSpAdminAuthorities);
}

TEST(TcgLevel0, ShortOrMissingData)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    // One byte short of the 48-byte header, so not even the header can be read.
    const Bytes data(47, 0);
    EXPECT_EQ(MEMORY_FAILURE, read_Level_0_Discovery(&record, data.data(), 47));
    EXPECT_EQ(TCG_NAMING_STRINGS, record.namingStyle) << "the naming style is set even when it fails";
    EXPECT_EQ(BAD_PARAMETER, read_Level_0_Discovery(&record, nullptr, 512));
    EXPECT_EQ(BAD_PARAMETER, read_Level_0_Discovery(nullptr, data.data(), 47));
}

// ---------------------------------------------------------------- the drives

using TcgDiscoveryOnDrives = TcgSimFixture;

TEST_F(TcgDiscoveryOnDrives, EachDriveListsTcgAndReportsItsOpalFeatures)
{
    for (TcgDriveKind kind : tcg_All_Drive_Kinds())
    {
        SCOPED_TRACE(tcg_Drive_Name(kind));
        // Every pass opens a new simulated drive, so the session count checked at the end belongs
        // to this drive alone.
        open_Drive(kind, sim_Tcg_Opal_Config("PSID"));
        tcgDeviceRecord record;
        memset(&record, 0, sizeof(record));
        ASSERT_EQ(SUCCESS, read_Supported_Security_Protocols_From_Device(device.get(), &record));
        EXPECT_EQ(3, record.securityProtocolCount);
        EXPECT_EQ(SUCCESS, check_TCG_Support(&record));
        ASSERT_EQ(SUCCESS, perform_Level_0_Discovery(device.get(), &record));
        EXPECT_EQ(TCG_SSC_OPAL, record.sscKind);
        EXPECT_EQ(0x1000, record.ssc.baseComId);
        EXPECT_EQ(TCG_NAMING_NUMBERS, record.namingStyle);
        EXPECT_TRUE(record.locking.lockingSupported);
        // Locking is supported but not yet enabled, because nothing has activated the Locking SP
        // on this drive.
        EXPECT_FALSE(record.locking.lockingEnabled);
        EXPECT_EQ(512u, record.geometry.logicalBlockSize);
        // Reading the list and the discovery data must work without a session; both come before
        // any session can be opened.
        EXPECT_EQ(0u, tper->sessions_Started());
    }
}

TEST_F(TcgDiscoveryOnDrives, ADriveWithoutTcgAnswersNoDiscovery)
{
    // Protocol 01h refused: discovery fails rather than reading zeros as an answer.
    SimNvmeControllerConfig plain = sim_Nvme_Controller_Config();
    // The machine is set up by hand here to get a controller whose list has no 01h. The controller
    // must be added before `get_Device` looks for its path.
    plain.securityProtocols = {0x00, 0xEE};
    clock = std::make_unique<ScopedVirtualClock>();
    sim = std::make_unique<ScopedSimMachine>();
    sim->machine().add_Nvme_Controller(plain);
    device.reset(new tDevice());
    ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
    ASSERT_EQ(SUCCESS, get_Device("/dev/nvme0n1", device.get()));
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    // The list itself can still be read on such a drive, and EEh in it satisfies the IEEE 1667
    // check. The refusal shows up when discovery asks protocol 01h.
    ASSERT_EQ(SUCCESS, read_Supported_Security_Protocols_From_Device(device.get(), &record));
    EXPECT_EQ(FAILURE, check_TCG_Support(&record));
    EXPECT_EQ(SUCCESS, check_IEEE_1667_Support(&record));
    EXPECT_EQ(FAILURE, perform_Level_0_Discovery(device.get(), &record));
    EXPECT_EQ(BAD_PARAMETER, perform_Level_0_Discovery(nullptr, &record));
    EXPECT_EQ(BAD_PARAMETER, read_Supported_Security_Protocols_From_Device(device.get(), nullptr));
}
} // namespace
