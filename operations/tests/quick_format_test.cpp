// The maker's vendor facilities: the extended SMART attribute decoder and printer with its
// combined counters kept per log, the supercap printer, the quick format and its support test,
// and the refusals of drives outside the families named.
#include <gtest/gtest.h>

#include <string>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "vornake_operations.h"

namespace
{
extSmartLogAttribute attribute(uint8_t id, std::initializer_list<uint8_t> tail)
{
    // Bytes 1 to 3 stay zero; the tail starts at byte 4, where the wider raw value begins.
    extSmartLogAttribute a = {};
    a.bytes[0] = id;
    size_t at = 4;
    for (uint8_t b : tail)
        a.bytes[at++] = b;
    return a;
}

TEST(ExtSmartLog, RawValueWidthFollowsTheLogVersion)
{
    // The tail fills bytes 4 to 11. Versions 0 and 1 take four little-endian bytes from byte 5, so
    // 22 33 44 55 reads as 55443322h. Versions 2 and 7 take all eight from byte 4.
    const extSmartLogAttribute a = attribute(9, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
    struct Row
    {
        uint16_t version;
        uint64_t value;
    };
    for (const Row& row :
         {Row{0, 0x55443322ULL}, Row{1, 0x55443322ULL}, Row{2, 0x8877665544332211ULL}, Row{7, 0x8877665544332211ULL}})
        EXPECT_EQ(row.value, smart_attribute_vs(row.version, a)) << "version " << row.version;
}

TEST(ExtSmartLog, Names)
{
    struct Row
    {
        uint8_t id;
        const char* name;
    };
    // Ids 1 and 188 share one name, and an id without a name, 0 among them, gives a fixed string
    // and not a null pointer.
    for (const Row& row : {Row{1, "Soft ECC error count"}, Row{188, "Soft ECC error count"},
                           Row{40, "Bad NAND block count"}, Row{173, "System data % used"},
                           Row{253, "Max lifetime SOC temperature"}, Row{200, "Un-Known"}, Row{0, "Un-Known"}})
        EXPECT_STREQ(row.name, print_ext_smart_id(row.id)) << int(row.id);
}

TEST(ExtSmartLog, PrinterLinesAndCombinedCounters)
{
    extSmartLogCounters counters = {};
    capturedOutput out;
    EXPECT_EQ(SUCCESS, print_smart_log(2, attribute(0, {1, 2, 3}), false, &counters));
    EXPECT_EQ("", out.standard()) << "id 0 prints nothing";
    EXPECT_EQ(SUCCESS, print_smart_log(2, attribute(200, {0x10}), false, &counters));
    // Ids 233 and 234 are the low and high halves of one 128-bit count. They print no line of
    // their own; the halves wait in counters until the call flagged as the last attribute prints
    // all the combined rows.
    EXPECT_EQ(SUCCESS, print_smart_log(2, attribute(233, {0x01}), false, &counters));
    EXPECT_EQ(SUCCESS, print_smart_log(2, attribute(234, {0x02}), true, &counters));
    // The high half prints first, so 2 from id 234 stands before 1 from id 233. The number beside
    // the name joins both ids the same way: 234 * 256 + 233 = 60137. Counters that received
    // nothing still print as zeros.
    const std::string expected =
        std::string("Un-Known                                200             0x0000000000000010\n") +
        "Flash GB erased                         25956           0x00000000000000000000000000000000\n" +
        "Physical (NAND) bytes written           60137           0x00000000000000020000000000000001\n" +
        "Physical (HOST) bytes written           62193           0x00000000000000000000000000000000\n" +
        "Physical (NAND) bytes read              62707           0x00000000000000000000000000000000\n" +
        "Trim count                              64506           0x00000000000000000000000000000000\n";
    EXPECT_EQ(expected, out.standard());
    // A null counter store is refused even for an attribute that is not the last.
    EXPECT_EQ(BAD_PARAMETER, print_smart_log(2, attribute(9, {}), false, nullptr));
}

TEST(ExtSmartLog, CountersOfOneLogNeverReachAnother)
{
    extSmartLogCounters first = {};
    extSmartLogCounters second = {};
    capturedOutput out;
    print_smart_log(2, attribute(250, {0x77}), false, &first);
    // The last-attribute flag makes the second log print its trim count, which must be zero
    // although the first log already holds a low half of 77h.
    print_smart_log(2, attribute(9, {}), true, &second);
    EXPECT_NE(std::string::npos, out.standard().find("Trim count                              64506           "
                                                     "0x00000000000000000000000000000000\n"))
        << out.standard();
    // Shows that the value was stored, so the zeros above come from separate counters and not from
    // a dropped attribute.
    EXPECT_EQ(0x77u, first.lsbTrimCnt);
}

TEST(ExtSmartLog, SupercapPrinter)
{
    dramSupercapAttributes attributes = {};
    attributes.superCapCurrentTemperature = 0x1F;
    // Element 0 is the low half and element 1 the high half, so the printed 128-bit number shows 2
    // before 1.
    attributes.dataUnitsReadToDramNamespace[0] = 1;
    attributes.dataUnitsReadToDramNamespace[1] = 2;
    capturedOutput out;
    print_smart_log_CF(&attributes);
    const std::string text = out.standard();
    // Position 0 means the heading must open the output, blank lines included.
    EXPECT_EQ(0u, text.find("\n\nVornake DRAM Supercap SMART Attributes :\nDescription"));
    EXPECT_NE(std::string::npos, text.find("Super-cap current temperature            0x000000000000001F\n"));
    EXPECT_NE(std::string::npos,
              text.find("Data units read to DRAM namespace        0x00000000000000020000000000000001\n"));
    // The same capture is still running, so unchanged text means the null call added nothing.
    print_smart_log_CF(nullptr);
    EXPECT_EQ(text, out.standard());
}

class VendorRefusals : public HealthSimFixture
{
};

TEST_F(VendorRefusals, DrivesOutsideTheFamiliesSendNothing)
{
    open_Nvme();
    // Drops whatever opening the drive recorded, so the final count of zero speaks for the vendor
    // calls alone.
    log().clear();
    EXPECT_EQ(NOT_SUPPORTED, get_Ext_Smrt_Log(&device));
    EXPECT_EQ(NOT_SUPPORTED, clr_Pcie_Correctable_Errs(&device));
    EXPECT_EQ(NOT_SUPPORTED, vornake_Quick_Format(&device));
    EXPECT_FALSE(is_Vornake_Quick_Format_Supported(&device));
    EXPECT_EQ(0u, log().size()) << log().text();
}
} // namespace
