// The maker lookups and the passthrough quirk tables on records filled with what damaged drives
// report: vendor and model texts of any bytes and lengths (the maker's tokens among them), any
// WWN, interface, drive and adapter IDs. The maker lookups change nothing in the record and give
// one family code; a quirk lookup writes only the quirk part of the record, answers the same a
// second time and marks the record exactly when an entry matched.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "blank_device_record.h"
#include "fuzz_support.h"
#include "identify/passthrough_quirks.h"
#include "maker_family.h"
#include "maker_ids.h"

namespace
{
// Pieces that texts are built from: the family names, prefixes and tokens the lookups look for,
// and text a drive might send instead.
const std::vector<std::string> TEXT_PIECES = {
    "VQ",          "VORNAKE", "Vornake",   "DUNMIR",   "Dunmir",  "TAVELIN", "PRUVA",   "Pruva", "WEXLON",  "WXL",
    "WZ",          "PELDRUM", "Peldrum",   "BRELQUIN", "YRD",     "OVK",     "HOLMSEY", "ZP",    "ZA",      "ZT",
    "ZS",          "ZD",      "ZK",        "NX",       "NM",      "CV",      "0012",    "771",   "YG",      "YH",
    "XE",          "XF",      "NV",        "SA",       "0001",    "VT",      "VL",      "HR",    "HL",      "QR",
    "TN",          "TP",      "OB",        "OA",       "VANTREL", "HARLUNE", "QUOR",    "ZELIX", "TESSALY", "PRO",
    "Vornake SSD", "VSF1",    "DRIFT SSD", "KF01",     "KF02",    "ATA",     "NVMe",    " ",     "-",       "*",
    "?",           "0",       "00000000",  "SIM",      "DREVSIM"};

// One list serves two draws: random_Record takes adapter vendor IDs from it and random_Wwn takes
// the OUI part of a WWN, which is why an IEEE OUI stands among USB and PCI vendor IDs. An entry
// added here changes both.
const std::vector<uint32_t> ADAPTER_VENDORS = {0x048D,
                                               0x058F,
                                               0x0781,
                                               0x090C,
                                               0x0928,
                                               0x0BDA,
                                               0x0D7D,
                                               0x13FD,
                                               0x13FE,
                                               0x152D,
                                               0x174C,
                                               0x1955,
                                               0x1CA1,
                                               0x1E3D,
                                               0x2109,
                                               0x11F8,
                                               0x1AF4,
                                               VORNAKE_USB_VENDOR_ID,
                                               PRUVA_USB_VENDOR_ID,
                                               DUNMIR_USB_VENDOR_ID,
                                               TAVELIN_USB_VENDOR_ID,
                                               VORNAKE_PCI_VENDOR_ID,
                                               DUNMIR_IEEE_OUI};
// Products are drawn independently of ADAPTER_VENDORS, so a known product often lands beside a
// vendor it does not belong to. That exercises the no-match path of the quirk lookup as well as
// the matching one.
const std::vector<uint32_t> ADAPTER_PRODUCTS = {0x1172,
                                                0x1176,
                                                0x1234,
                                                0x6387,
                                                0x9380,
                                                0x5575,
                                                0x5580,
                                                0x5583,
                                                0x1000,
                                                0x0008,
                                                0x9210,
                                                0x1300,
                                                0x1340,
                                                0x3600,
                                                0x0551,
                                                0x0562,
                                                0x0567,
                                                0x0583,
                                                0x2338,
                                                0x2339,
                                                0x2567,
                                                0x2362,
                                                0x5106,
                                                0x55AA,
                                                0x0102,
                                                0x18AE,
                                                0x2093,
                                                0x0715,
                                                0x8070,
                                                0x6001,
                                                0x6002,
                                                0x6003,
                                                PRUVA_RULE_K_PRODUCT_IDS[0],
                                                PRUVA_RULE_K_PRODUCT_IDS[1],
                                                PRUVA_RULE_K_PRODUCT_IDS[2],
                                                DUNMIR_IEEE1394_PRODUCT_ID};

const std::vector<eHostInterface> INTERFACES = {SCSI_INTERFACE, IDE_INTERFACE,       USB_INTERFACE,    NVME_INTERFACE,
                                                RAID_INTERFACE, IEEE_1394_INTERFACE, UNKNOWN_INTERFACE};
const std::vector<eDeviceKind> DRIVE_TYPES = {SCSI_DRIVE, ATA_DRIVE, NVME_DRIVE, ATAPI_DRIVE, RAID_DRIVE};
const std::vector<eMediaKind> MEDIA = {MEDIA_HDD, MEDIA_SSD, MEDIA_NVM, MEDIA_SSM_FLASH, MEDIA_UNKNOWN};

// A text for a field of `capacity` bytes: pieces and random bytes (none zero), often damaged,
// always ending inside the field.
void random_Text(FuzzBytes& rng, char* field, size_t capacity)
{
    // Built in a growing string first and cut to the field at the end, so the steps between need
    // not watch the capacity.
    std::string text;
    // Zero pieces is a possible draw and leaves the empty text, which the lookups must take as
    // well.
    const size_t pieces = rng.below(5);
    // Four times in five a known piece is added, otherwise one byte from 1 to 255. The 1 + keeps
    // zero out, since a zero byte would end the text early for code that reads it as a C string.
    for (size_t i = 0; i < pieces; ++i)
        text += rng.chance(80) ? rng.pick(TEXT_PIECES) : std::string(1, static_cast<char>(1 + rng.below(255)));
    // Replaces whatever was built with one byte repeated capacity - 1 times, the longest text that
    // still leaves room for the terminating zero.
    if (rng.chance(20))
        text = std::string(capacity - 1, static_cast<char>(1 + rng.below(255))); // full width
    // Runs after the pieces are joined, so a maker token can be broken in its middle, near misses
    // included. The replacement is again 1 to 255, so the length of the text stays as it was.
    for (char& c : text)
        if (rng.chance(5))
            c = static_cast<char>(1 + rng.below(255));
    // Several pieces can be longer than a short field. Cutting to capacity - 1 keeps the memcpy
    // below inside the field and leaves its last byte zero. The capacity must be at least 1, or
    // the subtraction would wrap.
    text.resize(std::min(text.size(), capacity - 1));
    // Clears the whole field before the copy, so the bytes after a short text are zero and the
    // text is terminated whatever its length.
    std::memset(field, 0, capacity);
    std::memcpy(field, text.data(), text.size());
}

// Lays out a WWN as NAA 5: the nibble 5 in bits 63:60, a 24-bit OUI in bits 59:36 and random bits
// in 23:0, with bits 35:24 left zero. For OUI 0x048D the result is 0x500048D000 followed by six
// random hex digits.
uint64_t random_Wwn(FuzzBytes& rng)
{
    // Three bytes make a 24-bit value, so the shift by 36 reaches bit 59 at most and leaves the
    // NAA nibble alone.
    const uint64_t high = rng.byte() | static_cast<uint64_t>(rng.byte()) << 8 | static_cast<uint64_t>(rng.byte()) << 16;
    const uint64_t oui = rng.chance(50) ? rng.pick(ADAPTER_VENDORS) : high;
    // The constant must be 64 bits wide before the shift, as a plain int 5 shifted by 60 would be
    // undefined.
    return (UINT64_C(5) << 60) | (oui << 36) | rng.below(0x1000000);
}

// Starts from a blank record and overwrites selected fields with independent draws, so
// contradictory records occur too, such as a USB interface beside a PCI adapter type. The draws
// come from one generator in sequence: adding, removing or moving one changes the values that
// later fields and later cases receive. The caller owns the record.
std::unique_ptr<tDevice> random_Record(FuzzBytes& rng)
{
    std::unique_ptr<tDevice> device = blank_Device();
    tDriveInfo& info = device->driveInfo;
    info.interfaceType = rng.pick(INTERFACES);
    info.driveType = rng.pick(DRIVE_TYPES);
    info.mediaType = rng.pick(MEDIA);
    // Byte 0 of the INQUIRY data holds the peripheral qualifier and device type, and zero there is
    // a connected direct-access device. One time in five another byte may take its place.
    info.inquiryData[0] = rng.chance(80) ? 0 : rng.byte();
    random_Text(rng, info.t10VendorId, sizeof(info.t10VendorId));
    random_Text(rng, info.modelNumber, sizeof(info.modelNumber));
    random_Text(rng, info.firmwareRevision, sizeof(info.firmwareRevision));
    random_Text(rng, info.serialNumber, sizeof(info.serialNumber));
    // Zero stands for a drive that reports no WWN.
    info.wwn = rng.chance(70) ? random_Wwn(rng) : 0;
    tBridgeChildInfo& child = info.bridgeChildInfo;
    // Drawn apart from the child texts and WWN below, which are filled in either way. A record can
    // therefore hold a maker's name in a child that is marked invalid.
    child.valid = rng.chance(50);
    random_Text(rng, child.modelNumber, sizeof(child.modelNumber));
    random_Text(rng, child.firmwareRevision, sizeof(child.firmwareRevision));
    child.wwn = rng.chance(50) ? random_Wwn(rng) : 0;
    tAdapterInfo& adapter = info.adapterInfo;
    // The valid flags are independent of the IDs, so a known ID can sit under a cleared flag, and
    // a set flag can cover a random ID.
    adapter.vendorIdValid = rng.chance(70);
    adapter.productIdValid = rng.chance(70);
    adapter.vendorId = rng.chance(80) ? rng.pick(ADAPTER_VENDORS) : rng.below(0x10000);
    // When no known product is picked, half of the draws stay below 0x2000 and the rest spread
    // over 16 bits. The low range is thereby hit far more densely than an even spread would allow.
    adapter.productId = rng.chance(60) ? rng.pick(ADAPTER_PRODUCTS) : rng.below(rng.chance(50) ? 0x2000 : 0x10000);
    const std::vector<eAdapterType> types = {ADAPTER_TYPE_USB, ADAPTER_TYPE_PCI, ADAPTER_TYPE_IEEE1394,
                                             ADAPTER_TYPE_UNKNOWN};
    adapter.adapterType = rng.pick(types);
    return device;
}

// Compares raw bytes, padding included. Both records must therefore descend from one another by
// memcpy of the whole struct, as the tests do; a member-wise copy need not carry the padding and
// could differ without any field having changed.
bool same_Record(const tDevice& a, const tDevice& b)
{
    return std::memcmp(&a, &b, sizeof(tDevice)) == 0;
}

const size_t CASES = fuzz_Scaled(5000);

// Takes a byte copy of the record, runs the lookups on the original and compares the two at the
// end. Apart from the family code and two bounded answers, return values are dropped: which maker
// a random text belongs to is not judged here.
TEST(MakerFamilyFuzz, LookupsChangeNothingAndGiveOneFamily)
{
    // The codes is_Vornake_Family may return. A family added to the enum must be added here too,
    // or the count below becomes 0 once a random text reaches it.
    const std::set<uint32_t> families = {NON_VORNAKE,
                                         VORNAKE,
                                         DUNMIR,
                                         TAVELIN,
                                         PRUVA,
                                         VORNAKE_VENDOR_A,
                                         VORNAKE_VENDOR_B,
                                         VORNAKE_VENDOR_C,
                                         VORNAKE_VENDOR_D,
                                         VORNAKE_VENDOR_E,
                                         PELDRUM,
                                         WEXLON,
                                         BRELQUIN,
                                         VORNAKE_VENDOR_F,
                                         VORNAKE_VENDOR_G,
                                         VORNAKE_VENDOR_H,
                                         VORNAKE_VENDOR_SSD_PJ,
                                         VORNAKE_VENDOR_K};
    FuzzBytes rng(0x3A4E0001);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < CASES; ++i)
    {
        const std::unique_ptr<tDevice> device = random_Record(rng);
        const std::unique_ptr<tDevice> before = blank_Device();
        std::memcpy(before.get(), device.get(), sizeof(tDevice));
        const tDriveInfo& info = device->driveInfo;
        // The texts are joined as C strings, which relies on random_Text leaving a zero at the end
        // of each field.
        SCOPED_TRACE("case " + std::to_string(i) + ": vendor \"" + info.t10VendorId + "\" model \"" + info.modelNumber +
                     "\" child \"" + info.bridgeChildInfo.modelNumber + "\"");
        const eVornakeFamily family = is_Vornake_Family(device.get());
        EXPECT_EQ(1u, families.count(family)) << family;
        // A second call on the same record must agree with the first, which would expose an answer
        // that depends on state left over from the earlier call.
        EXPECT_EQ(family, is_Vornake_Family(device.get()));
        seen.insert(family);
        const tDevice* d = device.get();
        // Runs with the child flag set even where the record marks its child invalid, so the
        // lookups must cope with that combination.
        for (bool child : {false, true})
        {
            is_Vornake(d, child);
            is_Dunmir(d, child);
            is_Tavelin_HDD(d, child);
            is_Wexlon(d, child);
            is_Peldrum(d, child);
            is_Vendor_A(d, child);
            is_Vornake_Model_Number_Vendor_B(d, child);
            is_Vornake_Model_Number_Vendor_C(d, child);
            is_Vornake_Model_Number_Vendor_D(d, child);
            is_Vornake_Model_Number_Vendor_E(d, child);
            is_Vornake_Model_Number_Vendor_F(d, child);
            is_Vornake_Model_Number_Vendor_G(d, child);
            is_Vornake_Model_Number_Vendor_H(d, child);
            is_Vornake_Model_Number_Vendor_SSD_PJ(d, child);
            is_Vantrel_Drive(d, child);
            is_Harlune_Drive(d, child);
            is_Zelix_Drive(d, child);
            is_Quor_Drive(d, child);
            // These two answer with a number instead of yes or no, and 2 is the highest value
            // accepted.
            EXPECT_LE(is_Tessaly_NAS_Drive(d, child), 2);
            EXPECT_LE(is_Orbrenne_Drive(d, child), 2);
        }
        is_Vornake_Model_Vendor_A(d);
        is_Vornake_Vendor_K(d);
        is_Vornake_VendorID(d);
        is_Pruva(d);
        is_Wexlon_VendorID(d);
        is_Brelquin_VendorID(d);
        is_Peldrum_VendorID(d);
        is_YRD_VendorID(d);
        is_OVK_VendorID(d);
        is_Holmsey_VendorID(d);
        // The same fields go in as bare strings, without the record around them, so these matchers
        // have just the terminator to stop at.
        for (const char* text : {info.modelNumber, info.t10VendorId, info.bridgeChildInfo.modelNumber})
        {
            is_Vornake_MN(text);
            is_Dunmir_String(text);
            is_Tavelin_String(text);
            is_Wexlon_Model_Number(text);
            is_Peldrum_Model_Number(text);
        }
        // One comparison after the whole batch shows that something was written, but not by which
        // lookup. To find the culprit, move the check between the calls.
        EXPECT_TRUE(same_Record(*before, *device)) << "a lookup wrote into the record";
    }
    // At least four different codes must have turned up. Without this the test would still pass if
    // the generator made nothing but unrecognised texts.
    EXPECT_GT(seen.size(), 3u) << "the texts reached several families";
}

// Checks the quirk lookup from three sides: its return value against the flag in the record, the
// record against a copy taken before, and the result against a second run.
TEST(PassthroughQuirksFuzz, LookupsWriteOnlyQuirksAndAnswerTheSameTwice)
{
    FuzzBytes rng(0x3A4E0002);
    size_t matched = 0;
    for (size_t i = 0; i < CASES; ++i)
    {
        const std::unique_ptr<tDevice> device = random_Record(rng);
        const tAdapterInfo& adapter = device->driveInfo.adapterInfo;
        SCOPED_TRACE("case " + std::to_string(i) + ": type " + std::to_string(adapter.adapterType) + " " +
                     std::to_string(adapter.vendorId) + ":" + std::to_string(adapter.productId) + " interface " +
                     std::to_string(device->driveInfo.interfaceType));
        const std::unique_ptr<tDevice> before = blank_Device();
        std::memcpy(before.get(), device.get(), sizeof(tDevice));
        const bool hit = setup_Passthrough_Hacks_By_ID(device.get());
        matched += hit ? 1 : 0;
        // The return value and the flag in the record must agree in both directions: set on a
        // match and clear otherwise.
        EXPECT_EQ(hit, device->driveInfo.passthroughHacks.hacksSetByAdapterIds);

        // Outside the quirks, the media and the drive type nothing moved.
        const std::unique_ptr<tDevice> masked = blank_Device();
        // A copy of the result gets the fields that may change put back to their old values. If it
        // then equals the record from before the call, nothing else was written. A further field
        // the lookup is allowed to set would have to be restored here as well.
        std::memcpy(masked.get(), device.get(), sizeof(tDevice));
        std::memcpy(&masked->driveInfo.passthroughHacks, &before->driveInfo.passthroughHacks,
                    sizeof(tPassthroughHacks));
        masked->driveInfo.mediaType = before->driveInfo.mediaType;
        masked->driveInfo.driveType = before->driveInfo.driveType;
        EXPECT_TRUE(same_Record(*before, *masked));

        // The second run starts from the result, not from the original record, so it meets quirks
        // that are already set. A lookup that adds to or toggles existing values would differ
        // here.
        const std::unique_ptr<tDevice> again = blank_Device();
        std::memcpy(again.get(), device.get(), sizeof(tDevice));
        EXPECT_EQ(hit, setup_Passthrough_Hacks_By_ID(again.get()));
        EXPECT_TRUE(same_Record(*device, *again)) << "a second lookup changed the quirks";
    }
    // Both outcomes must occur among the cases, otherwise the checks above would have covered just
    // the matching or just the non-matching path.
    EXPECT_GT(matched, 0u);
    EXPECT_LT(matched, CASES);
}
} // namespace
