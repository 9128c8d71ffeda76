// Maker-family identification: the ordered family decision, the vendor tests and the product
// families, on records built in memory. OUIs, models and firmware below are the maker's table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "blank_device_record.h"
#include "maker_family.h"
#include "maker_ids.h"

namespace
{

// The maker's values the tests rely on.
constexpr uint32_t MAKER_OUI = 0x00A7C2;      // one of the eight
constexpr uint32_t MAKER_NVME_OUI = 0x0A9B7D; // NVMe drives
constexpr uint32_t TAVELIN_OUI = 0x00B5E2;
// In the enclosure's own WWN on USB this OUI keeps a Tavelin child from counting.
constexpr uint32_t TAVELIN_EXCLUDED_OUI = 0x00C7A5;
constexpr uint32_t VENDOR_A_OUI = 0x00E2C4;
constexpr uint32_t OTHER_OUI = 0x001122;

// An NAA 5 name has 5 in the top four bits, the 24-bit OUI in bits 59 to 36 and 36 vendor bits
// below. MAKER_OUI 0x00A7C2 gives 0x500A7C2123456789. The OUI is widened first because shifting a
// 32-bit value by 36 is undefined.
uint64_t naa5_Wwn(uint32_t oui)
{
    return (UINT64_C(5) << 60) | (static_cast<uint64_t>(oui) << 36) | UINT64_C(0x123456789);
}

// Clears the whole field first, so no tail of a longer earlier text stays behind the terminator
// when a test reuses a record. snprintf cuts a text that is too long at size - 1 characters and
// terminates it.
void set_Text(char* field, size_t size, const char* text)
{
    memset(field, 0, size);
    snprintf(field, size, "%s", text);
}

// A macro because sizeof must see the array member itself; a pointer would give the size of the
// pointer.
#define SET_TEXT(field, text) set_Text(field, sizeof(field), text)

// Shapes of record the tests start from.
std::unique_ptr<tDevice> sata_Drive(const char* model, uint32_t oui = 0)
{
    auto device = blank_Device();
    device->driveInfo.interfaceType = IDE_INTERFACE;
    device->driveInfo.driveType = ATA_DRIVE;
    SET_TEXT(device->driveInfo.t10VendorId, "ATA");
    SET_TEXT(device->driveInfo.modelNumber, model);
    // An OUI of 0 stands for no WWN at all: the field stays 0 and does not become an NAA 5 name
    // around an empty OUI.
    device->driveInfo.wwn = oui != 0 ? naa5_Wwn(oui) : 0;
    return device;
}

std::unique_ptr<tDevice> sas_Drive(const char* vendor, const char* model, uint32_t oui = 0)
{
    auto device = blank_Device();
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    device->driveInfo.driveType = SCSI_DRIVE;
    SET_TEXT(device->driveInfo.t10VendorId, vendor);
    SET_TEXT(device->driveInfo.modelNumber, model);
    device->driveInfo.wwn = oui != 0 ? naa5_Wwn(oui) : 0;
    return device;
}

std::unique_ptr<tDevice> nvme_Drive(const char* model, uint32_t oui = 0)
{
    auto device = blank_Device();
    device->driveInfo.interfaceType = NVME_INTERFACE;
    device->driveInfo.driveType = NVME_DRIVE;
    device->driveInfo.mediaType = MEDIA_NVM;
    SET_TEXT(device->driveInfo.t10VendorId, "NVMe");
    SET_TEXT(device->driveInfo.modelNumber, model);
    device->driveInfo.wwn = oui != 0 ? naa5_Wwn(oui) : 0;
    return device;
}

// A USB bridge: the enclosure's own INQUIRY texts plus the drive behind it.
std::unique_ptr<tDevice> usb_Drive(const char* vendor, const char* model, const char* childModel, uint32_t childOui = 0,
                                   const char* childFirmware = "")
{
    auto device = blank_Device();
    device->driveInfo.interfaceType = USB_INTERFACE;
    device->driveInfo.driveType = ATA_DRIVE;
    SET_TEXT(device->driveInfo.t10VendorId, vendor);
    SET_TEXT(device->driveInfo.modelNumber, model);
    tBridgeChildInfo& child = device->driveInfo.bridgeChildInfo;
    child.valid = true;
    SET_TEXT(child.modelNumber, childModel);
    SET_TEXT(child.firmwareRevision, childFirmware);
    child.wwn = childOui != 0 ? naa5_Wwn(childOui) : 0;
    return device;
}

struct familyCase
{
    const char* name;
    std::function<std::unique_ptr<tDevice>()> build;
    uint32_t expected;
};

// Many rows carry two identities and so pin the order of the rules. The maker's NVMe OUI wins over
// the SSD PJ model, while the general maker OUI gives way to it; table C wins over table B; rules
// F win over the maker OUI and over the Pruva vendor text. A changed order shows up here even when
// each single test still passes.
TEST(MakerFamily, OrderedFamilyDecision)
{
    // Texts near a limit come in pairs. VQB2000NM0011 matches table B whole; one more character
    // leaves just the VQ prefix, which gives VORNAKE. VQDM0960SA has the 10 characters table D
    // compares, VQDM0960S has 9. For rules F the token NX must start at index 7, counted from 0:
    // in ZP02000NX01 it does, in ZP0200NX01 it starts at 6, and in ZP02000NXNX the last one starts
    // at 9.
    const familyCase cases[] = {
        {"blank record", [] { return blank_Device(); }, NON_VORNAKE},
        {"unrelated SATA drive", [] { return sata_Drive("OTHER 1000", OTHER_OUI); }, NON_VORNAKE},
        {"maker OUI", [] { return sata_Drive("X1000", MAKER_OUI); }, VORNAKE},
        {"maker PCI vendor on NVMe, nothing else known",
         [] {
             // No model and no WWN, so the PCI vendor ID is the one identity that can decide.
             auto d = nvme_Drive("");
             d->driveInfo.adapterInfo.vendorId = VORNAKE_PCI_VENDOR_ID; // valid flag not consulted
             return d;
         },
         VORNAKE},
        {"maker NVMe OUI on an NVMe drive", [] { return nvme_Drive("X1", MAKER_NVME_OUI); }, VORNAKE},
        {"maker NVMe OUI on a hard disk counts for Tavelin", [] { return sata_Drive("X1", MAKER_NVME_OUI); }, TAVELIN},
        {"Tavelin OUI, hard disk", [] { return sata_Drive("X1", TAVELIN_OUI); }, TAVELIN},
        {"Tavelin OUI on an NVMe drive that is not the maker's", [] { return nvme_Drive("X1", TAVELIN_OUI); },
         NON_VORNAKE},
        {"Tavelin model text, hard disk", [] { return sata_Drive("TAVELIN T4000"); }, TAVELIN},
        {"Tavelin model text, SSD: only the OUI counts",
         [] {
             auto d = sata_Drive("TAVELIN T4000", OTHER_OUI);
             // The row above accepts the same model text on a hard disk; the media type is what
             // makes the text stop counting.
             d->driveInfo.mediaType = MEDIA_SSD;
             return d;
         },
         NON_VORNAKE},
        {"USB: Tavelin OUI of the child", [] { return usb_Drive("USB", "Enclosure", "X", TAVELIN_OUI); }, TAVELIN},
        {"USB: excluded Tavelin OUI hides the child",
         [] {
             auto d = usb_Drive("USB", "Enclosure", "X", TAVELIN_OUI);
             // Without this line the record is that of the row above and would be TAVELIN.
             d->driveInfo.wwn = naa5_Wwn(TAVELIN_EXCLUDED_OUI);
             return d;
         },
         NON_VORNAKE},
        {"USB: empty texts, child model VQ", [] { return usb_Drive("", "", "VQ2000X"); }, VORNAKE},
        {"USB: maker OUI of the child", [] { return usb_Drive("USB", "Enclosure", "X", MAKER_OUI); }, VORNAKE},
        {"USB: maker vendor text in any case", [] { return usb_Drive("vornake", "Enclosure", ""); }, VORNAKE},
        {"SATA: vendor text does not count on IDE",
         [] {
             auto d = sata_Drive("X");
             // Replaces the "ATA" the builder put there. On a USB record the maker's vendor text
             // is enough for VORNAKE.
             SET_TEXT(d->driveInfo.t10VendorId, "VORNAKE");
             return d;
         },
         NON_VORNAKE},
        {"table A: SCSI drive", [] { return sas_Drive("VORNAKE", "AX3100-12"); }, VORNAKE_VENDOR_A},
        {"table A needs a SCSI drive", [] { return sata_Drive("VQA300-12"); }, VORNAKE},
        {"table A through vendor A's OUI", [] { return sas_Drive("OEM", "AX3200XYZ", VENDOR_A_OUI); },
         VORNAKE_VENDOR_A},
        {"table A model without any vendor identity", [] { return sas_Drive("OEM", "AX3200XYZ"); }, NON_VORNAKE},
        {"vendor A OUI without a table A model", [] { return sas_Drive("OEM", "ABC", VENDOR_A_OUI); }, NON_VORNAKE},
        {"table B", [] { return sata_Drive("VQB2000NM0011"); }, VORNAKE_VENDOR_B},
        {"table B is whole-string", [] { return sata_Drive("VQB2000NM00111"); }, VORNAKE},
        {"table C before table B", [] { return usb_Drive("VORNAKE", "VQB1000NM0011", "VRN-C960S"); }, VORNAKE_VENDOR_C},
        {"table C on the child only, also off USB",
         [] {
             auto d = sata_Drive("X", MAKER_OUI);
             // The maker OUI alone would give VORNAKE; the child model moves the drive to vendor C
             // although the interface is not USB.
             SET_TEXT(d->driveInfo.bridgeChildInfo.modelNumber, "VRN-C480S");
             return d;
         },
         VORNAKE_VENDOR_C},
        {"table D: first 10 characters", [] { return sata_Drive("VQDM0960SA-Z"); }, VORNAKE_VENDOR_D},
        {"table D: 9 characters are not enough", [] { return sata_Drive("VQDM0960S"); }, VORNAKE},
        {"table E: first 11 characters", [] { return sata_Drive("VQEM0400NX-XX"); }, VORNAKE_VENDOR_E},
        {"SSD PJ", [] { return nvme_Drive("VQPJ0512C-NV", MAKER_OUI); }, VORNAKE_VENDOR_SSD_PJ},
        {"maker NVMe OUI decides before the model tables", [] { return nvme_Drive("VQPJ0512C-NV", MAKER_NVME_OUI); },
         VORNAKE},
        {"rules F: token rule", [] { return sata_Drive("ZP02000NX01"); }, VORNAKE_VENDOR_F},
        {"rules F: second token must start at 7", [] { return sata_Drive("ZP0200NX01"); }, NON_VORNAKE},
        {"rules F: last occurrence counts", [] { return sata_Drive("ZP02000NXNX"); }, NON_VORNAKE},
        {"rules F: 7 characters lacking the second token", [] { return sata_Drive("ZPABCDE"); }, VORNAKE_VENDOR_F},
        {"rules F: long fragment", [] { return sata_Drive("ZD12A3B0012"); }, VORNAKE_VENDOR_F},
        {"rules F: VQ and fragment", [] { return sata_Drive("VQ1771X"); }, VORNAKE_VENDOR_F},
        {"rules F with the maker's OUI", [] { return sata_Drive("ZT01234CV5", MAKER_OUI); }, VORNAKE_VENDOR_F},
        {"rules G", [] { return sata_Drive("YG00000NV1"); }, VORNAKE_VENDOR_G},
        {"rules H", [] { return sata_Drive("XF00000SA1"); }, VORNAKE_VENDOR_H},
        {"rules H long fragment", [] { return sata_Drive("XE012340001"); }, VORNAKE_VENDOR_H},
        {"Dunmir OUI", [] { return sata_Drive("X", DUNMIR_IEEE_OUI); }, DUNMIR},
        {"Dunmir vendor text on USB", [] { return usb_Drive("Dunmir", "Portable", ""); }, DUNMIR},
        {"Dunmir model", [] { return sata_Drive("DUNMIR D2"); }, DUNMIR},
        {"Pruva", [] { return usb_Drive("Pruva", "Portable", "X"); }, PRUVA},
        {"Pruva with a rules F child", [] { return usb_Drive("PRUVA", "DRIFT SSD", "Vornake SSD 1TB", 0, "VSF1A"); },
         VORNAKE_VENDOR_F},
        {"Pruva rule K by USB IDs",
         [] {
             auto d = usb_Drive("PRUVA", "Portable", "X");
             d->driveInfo.adapterInfo.vendorIdValid = true;
             // The product ID counts only with its valid flag, as RuleKAdapterAndNameForms shows.
             d->driveInfo.adapterInfo.productIdValid = true;
             d->driveInfo.adapterInfo.vendorId = PRUVA_USB_VENDOR_ID;
             d->driveInfo.adapterInfo.productId = PRUVA_RULE_K_PRODUCT_IDS[2];
             return d;
         },
         VORNAKE_VENDOR_K},
        {"Pruva rule K by product name and child firmware",
         [] { return usb_Drive("PRUVA", "DRIFT SSD", "Vornake SSD", 0, "KF02"); }, VORNAKE_VENDOR_K},
        {"Peldrum model", [] { return sata_Drive("Peldrum P100"); }, PELDRUM},
        {"Peldrum model, not a direct-access device",
         [] {
             auto d = sata_Drive("PELDRUM P100");
             // The low five bits hold the device type. Type 5 is a CD/DVD device, and the model
             // text counts for type 0, direct access.
             d->driveInfo.inquiryData[0] = 0x05;
             return d;
         },
         NON_VORNAKE},
        {"Peldrum vendor on a SCSI drive", [] { return sas_Drive("PELDRUM", "P100"); }, PELDRUM},
        {"Wexlon vendor on a SCSI drive", [] { return sas_Drive("WEXLON", "W1"); }, WEXLON},
        {"Wexlon vendor in lower case", [] { return sas_Drive("wexlon", "W1"); }, NON_VORNAKE},
        {"Wexlon model prefix", [] { return sata_Drive("WKD4000"); }, WEXLON},
        {"Wexlon two-character prefix on the USB child", [] { return usb_Drive("USB", "Box", "WZ100"); }, WEXLON},
        {"Brelquin", [] { return sas_Drive("BRELQUIN", "B1"); }, BRELQUIN},
    };
    for (const familyCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto device = testCase.build();
        EXPECT_EQ(testCase.expected, static_cast<uint32_t>(is_Vornake_Family(device.get())));
    }
    EXPECT_EQ(NON_VORNAKE, is_Vornake_Family(nullptr));
}

// ---- Single tests and their edges ----

TEST(MakerFamily, VendorTextCaseRules)
{
    // Each maker has its own case rule. The Vornake, Dunmir, Tavelin and Pruva texts do not insist
    // on capitals; the Brelquin vendor text and the VQ model prefix do; Peldrum models are
    // accepted as "Peldrum" and "PELDRUM" but not as "peldrum". One shared comparison for all of
    // them would break some of these checks.
    auto device = sas_Drive("vornake", "X");
    EXPECT_TRUE(is_Vornake_VendorID(device.get()));
    SET_TEXT(device->driveInfo.t10VendorId, "VORNAK");
    EXPECT_FALSE(is_Vornake_VendorID(device.get())); // shorter than the fixed text

    EXPECT_TRUE(is_Dunmir_String("dunmir"));
    EXPECT_TRUE(is_Tavelin_String("Tavelin X"));
    EXPECT_FALSE(is_Tavelin_String(""));
    EXPECT_FALSE(is_Tavelin_String(nullptr));
    EXPECT_TRUE(is_Vornake_MN("VQ"));
    EXPECT_FALSE(is_Vornake_MN("vq100"));
    EXPECT_TRUE(is_Peldrum_Model_Number("Peldrum"));
    EXPECT_TRUE(is_Peldrum_Model_Number("PELDRUM 2"));
    EXPECT_FALSE(is_Peldrum_Model_Number("peldrum"));
    EXPECT_FALSE(is_Wexlon_Model_Number("WX"));
    EXPECT_FALSE(is_Wexlon_Model_Number(""));

    SET_TEXT(device->driveInfo.t10VendorId, "Brelquin");
    EXPECT_FALSE(is_Brelquin_VendorID(device.get()));
    SET_TEXT(device->driveInfo.t10VendorId, "pruva");
    EXPECT_TRUE(is_Pruva(device.get()));
}

// These tests look at the vendor text and at the device type in the low five bits of INQUIRY byte
// 0. 0x05 is type 5 and fails. 0x20 has 1 in the three qualifier bits and type 0, so it passes;
// comparing the whole byte with 0 would refuse it.
TEST(MakerFamily, DirectAccessOnlyVendorTests)
{
    const struct
    {
        const char* vendor;
        bool (*test)(const tDevice*);
    } rows[] = {
        {"PELDRUM", is_Peldrum_VendorID},
        {"YRD", is_YRD_VendorID},
        {"OVK", is_OVK_VendorID},
        {"HOLMSEY", is_Holmsey_VendorID},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.vendor);
        auto device = sas_Drive(row.vendor, "X");
        EXPECT_TRUE(row.test(device.get()));
        device->driveInfo.inquiryData[0] = 0x05; // CD/DVD
        EXPECT_FALSE(row.test(device.get()));
        device->driveInfo.inquiryData[0] = 0x20; // qualifier bits do not matter, the type is still 0
        EXPECT_TRUE(row.test(device.get()));
        EXPECT_FALSE(row.test(nullptr));
    }
}

// One OUI with two owners, told apart by the kind of drive: on NVMe it is the maker's, on an ATA
// hard disk it counts for Tavelin. Widening the first test would take drives from the second.
TEST(MakerFamily, NvmeOuiCountsOnlyForNvmeDrives)
{
    auto nvme = nvme_Drive("X", MAKER_NVME_OUI);
    EXPECT_TRUE(is_Vornake(nvme.get(), false));
    auto sata = sata_Drive("X", MAKER_NVME_OUI);
    EXPECT_FALSE(is_Vornake(sata.get(), false));
    EXPECT_TRUE(is_Tavelin_HDD(sata.get(), false));
}

// The maker's OUI sits in its usual bits, but the name is NAA 3: 0x300A7C2000000000. Reading bits
// 59 to 36 without checking the top four would accept it. The model X gives no other hint, so a
// match could come from the WWN alone.
TEST(MakerFamily, WwnOfAnotherNaaGivesNoOui)
{
    auto device = sata_Drive("X");
    device->driveInfo.wwn = (UINT64_C(3) << 60) | (static_cast<uint64_t>(MAKER_OUI) << 36);
    EXPECT_FALSE(is_Vornake(device.get(), false));
}

// The second argument chooses the source: false tries the drive's own model and then the child's,
// true the child's alone. The own model X is in no table, so the first two matches come from the
// child, even with its valid flag cleared.
TEST(MakerFamily, ModelTablesTryTheChildWhateverItsValidFlag)
{
    auto device = sata_Drive("X");
    SET_TEXT(device->driveInfo.bridgeChildInfo.modelNumber, "VQB4000NM0033");
    device->driveInfo.bridgeChildInfo.valid = false;
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_B(device.get(), false));
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_B(device.get(), true));
    SET_TEXT(device->driveInfo.modelNumber, "VQB4000NM0033");
    SET_TEXT(device->driveInfo.bridgeChildInfo.modelNumber, "");
    EXPECT_FALSE(is_Vornake_Model_Number_Vendor_B(device.get(), true)); // child only
}

// An empty own model ends the test before the child is tried, so with false the matching child
// goes unseen. With true the own model is not looked at, and a non-empty model that does not
// match, here X, lets the fallback run. The product families differ: there an empty own model
// still leads to the child.
TEST(MakerFamily, SsdPjRefusesAnEmptyModelAtOnce)
{
    auto device = sata_Drive("");
    SET_TEXT(device->driveInfo.bridgeChildInfo.modelNumber, "VQPJ0128A-NV");
    EXPECT_FALSE(is_Vornake_Model_Number_Vendor_SSD_PJ(device.get(), false));
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_SSD_PJ(device.get(), true));
    SET_TEXT(device->driveInfo.modelNumber, "X");
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_SSD_PJ(device.get(), false));
}

TEST(MakerFamily, RulesFBridgeChildRuleNeedsBothTexts)
{
    auto device = usb_Drive("USB", "Box", "Vornake SSD 2TB", 0, "VSF1B");
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_F(device.get(), true));
    EXPECT_TRUE(is_Vornake_Model_Number_Vendor_F(device.get(), false)); // falls back to the child
    // The model stays as it was, so the step from VSF1B to VSF2B in the firmware is by itself
    // enough to fail.
    SET_TEXT(device->driveInfo.bridgeChildInfo.firmwareRevision, "VSF2B");
    EXPECT_FALSE(is_Vornake_Model_Number_Vendor_F(device.get(), true));
    // The child rule looks only at the child: the drive's own texts do not satisfy it.
    auto own = sata_Drive("Vornake SSD 2TB");
    SET_TEXT(own->driveInfo.firmwareRevision, "VSF1B");
    EXPECT_FALSE(is_Vornake_Model_Number_Vendor_F(own.get(), false));
}

// A valid adapter vendor ID settles the matter by IDs: Pruva's needs a valid product ID from the
// rule K list, and a foreign vendor is refused even when names and firmware fit. Without valid IDs
// the names decide: enclosure model "DRIFT SSD", a valid child, a child model that is exactly
// "Vornake SSD" and a fitting firmware. KF03 passes, KF04 does not.
TEST(MakerFamily, RuleKAdapterAndNameForms)
{
    struct kCase
    {
        const char* name;
        bool vendorValid;
        uint32_t vendorId;
        bool productValid;
        uint32_t productId;
        const char* model;
        bool childValid;
        const char* childModel;
        const char* childFirmware;
        bool expected;
    };
    const kCase cases[] = {
        {"Pruva enclosure of rule K", true, PRUVA_USB_VENDOR_ID, true, PRUVA_RULE_K_PRODUCT_IDS[0], "X", false, "", "",
         true},
        {"Pruva enclosure, product ID not valid", true, PRUVA_USB_VENDOR_ID, false, PRUVA_RULE_K_PRODUCT_IDS[0], "X",
         false, "", "", false},
        {"Pruva enclosure of another product", true, PRUVA_USB_VENDOR_ID, true, 0x6001, "X", false, "", "", false},
        {"another vendor's enclosure, even with the name", true, 0x152D, true, 0x0562, "DRIFT SSD", true, "Vornake SSD",
         "KF01", false},
        {"no adapter IDs: name and firmware", false, 0, false, 0, "DRIFT SSD", true, "Vornake SSD", "KF03", true},
        {"no adapter IDs: child not valid", false, 0, false, 0, "DRIFT SSD", false, "Vornake SSD", "KF03", false},
        {"no adapter IDs: other firmware", false, 0, false, 0, "DRIFT SSD", true, "Vornake SSD", "KF04", false},
        {"no adapter IDs: child model must be whole", false, 0, false, 0, "DRIFT SSD", true, "Vornake SSD 1TB", "KF01",
         false},
    };
    for (const kCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        auto device = usb_Drive("PRUVA", testCase.model, testCase.childModel, 0, testCase.childFirmware);
        tAdapterInfo& adapter = device->driveInfo.adapterInfo;
        adapter.vendorIdValid = testCase.vendorValid;
        adapter.vendorId = testCase.vendorId;
        adapter.productIdValid = testCase.productValid;
        adapter.productId = testCase.productId;
        // Must follow usb_Drive, which sets the flag to true.
        device->driveInfo.bridgeChildInfo.valid = testCase.childValid;
        EXPECT_EQ(testCase.expected, is_Vornake_Vendor_K(device.get()));
        SET_TEXT(device->driveInfo.t10VendorId, "OTHER");
        EXPECT_FALSE(is_Vornake_Vendor_K(device.get())); // never without the Pruva vendor text
    }
}

// ---- Product families ----

struct productCase
{
    const char* model;
    const char* childModel;
    // The first four are yes or no. tessaly and orbrenne are the returned values themselves, where
    // 0 is no match and 1 and 2 are separate lines: TESSALY 4 gives 1, TESSALY PRO 8 gives 2.
    uint8_t vantrel, harlune, zelix, quor, tessaly, orbrenne;
};

// All six tests run on each row, so a row also proves that no other family claims the model. The
// child model is tried when the drive's own does not match, and the result then carries the
// child's value: X with the child VQ1OA2 gives 2.
TEST(MakerFamily, ProductFamilies)
{
    const productCase cases[] = {
        {"", "", 0, 0, 0, 0, 0, 0},
        {"VQ2VT100", "", 1, 0, 0, 0, 0, 0},
        {"", "VQ2VT100", 1, 0, 0, 0, 0, 0}, // the child is tried, also off USB
        {"ABC", "VANTREL 4", 1, 0, 0, 0, 0, 0},
        {"X1HR2NM3", "", 0, 1, 0, 0, 0, 0},
        {"HARLUNE", "", 0, 1, 0, 0, 0, 0},
        {"VQ9ZS1", "", 0, 0, 1, 0, 0, 0},
        {"A1ZD2NX3", "", 0, 0, 1, 0, 0, 0},
        {"vq9zs1", "", 0, 0, 0, 0, 0, 0}, // case-sensitive
        {"Q1QR2SA", "", 0, 0, 0, 1, 0, 0},
        {"TESSALY 4", "", 0, 0, 0, 0, 1, 0},
        {"TESSALY PRO 8", "", 0, 0, 0, 0, 2, 0},
        {"VQ1TN5TP", "", 0, 0, 0, 0, 1, 0}, // matches NAS pattern 1 and Pro pattern 2: the first decides
        {"A1TP2NM3", "", 0, 0, 0, 0, 2, 0},
        {"VQ1OB2", "", 0, 0, 0, 0, 0, 1},
        {"X1OA2NV3", "", 0, 0, 0, 0, 0, 2},
        {"X", "VQ1OA2", 0, 0, 0, 0, 0, 2},
    };
    for (const productCase& testCase : cases)
    {
        SCOPED_TRACE(std::string(testCase.model) + " / " + testCase.childModel);
        auto device = sata_Drive(testCase.model);
        SET_TEXT(device->driveInfo.bridgeChildInfo.modelNumber, testCase.childModel);
        EXPECT_EQ(testCase.vantrel != 0, is_Vantrel_Drive(device.get(), false));
        EXPECT_EQ(testCase.harlune != 0, is_Harlune_Drive(device.get(), false));
        EXPECT_EQ(testCase.zelix != 0, is_Zelix_Drive(device.get(), false));
        EXPECT_EQ(testCase.quor != 0, is_Quor_Drive(device.get(), false));
        EXPECT_EQ(testCase.tessaly, is_Tessaly_NAS_Drive(device.get(), false));
        EXPECT_EQ(testCase.orbrenne, is_Orbrenne_Drive(device.get(), false));
    }
}

// With false the own model would give 2, as in the table above; with true it is ignored and the
// answer is 0. A null record also gives 0.
TEST(MakerFamily, ProductFamilyWithCheckChildLooksOnlyAtTheChild)
{
    auto device = sata_Drive("TESSALY PRO 8");
    EXPECT_EQ(0, is_Tessaly_NAS_Drive(device.get(), true));
    EXPECT_EQ(0, is_Orbrenne_Drive(nullptr, false));
}

} // namespace
