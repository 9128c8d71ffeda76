// Vendor tests of the Vornake family: vendor texts, IEEE OUIs and the ordered family decision.
#include "maker_family.h"

#include <cstring>

#include "device_utils.h"
#include "maker_ids.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "string_utils.h"

namespace
{
// The maker's tables of IEEE OUIs (values are the maker's; the roles and counts are fixed).
constexpr uint32_t VORNAKE_OUIS[8] = {0x00A1B3, 0x00A1B4, 0x00A7C2, 0x00B3D8, 0x00C4E1, 0x00D2F6, 0x00E5A9, 0x00F18C};
constexpr uint32_t VORNAKE_NVME_OUI = 0x0A9B7D; // NVMe drives; also counts for Tavelin hard disks
constexpr uint32_t TAVELIN_OUIS[2] = {0x00B5E2, 0x00C7A4};
constexpr uint32_t TAVELIN_EXCLUDED_OUI = 0x00C7A5; // Tavelin parts that are not Tavelin hard disks
constexpr uint32_t VENDOR_A_OUIS[2] = {0x00E2C3, 0x00E2C4};
// Four three-character prefixes and one of two characters.
constexpr const char* WEXLON_MODEL_PREFIXES[5] = {"WXL", "WNT", "WBX", "WKD", "WZ"};

// The table is taken by reference so that its length is deduced and the scan follows any change in
// the number of entries. No OUI table above holds 0, the value drive_OUI starts from, so a 0
// matches none of them.
template <size_t N>
bool contains(const uint32_t (&table)[N], uint32_t value)
{
    for (uint32_t entry : table)
    {
        if (entry == value)
        {
            return true;
        }
    }
    return false;
}

// A copy of the text, upper-cased on request, that begins with the fixed string. The copy keeps
// the caller's text untouched; an allocation failure counts as no match.
bool text_Begins_With(const char* text, size_t maxLength, const char* fixed, bool upperCase)
{
    if (text == nullptr || text[0] == '\0')
    {
        return false;
    }
    // The bound matters for fixed-width fields that may fill their array without a terminator; the
    // scan then stops at maxLength.
    const size_t length = safe_strnlen(text, maxLength);
    // The extra zeroed byte terminates the copy, which the upper-casing below needs because memcpy
    // brings only the characters.
    char* copy = static_cast<char*>(safe_calloc(length + 1, sizeof(char)));
    if (copy == nullptr)
    {
        drev_perror("calloc failure");
        return false;
    }
    memcpy(copy, text, length);
    // Only the copy is upper-cased, so a caller that asks for this must pass the fixed string in
    // capitals or nothing will match.
    if (upperCase)
    {
        convert_String_To_Upper_Case(copy);
    }
    const size_t fixedLength = strlen(fixed);
    // A text shorter than the fixed string cannot match; "VORN" fails against "VORNAKE".
    const bool match = length >= fixedLength && strncmp(copy, fixed, fixedLength) == 0;
    safe_Free(&copy);
    return match;
}

// For callers that hold only a pointer and no field size; their text has to be null-terminated,
// since nothing else ends the scan.
constexpr size_t UNBOUNDED = SIZE_MAX;

bool vendor_Begins_With(const tDevice* device, const char* fixed, bool upperCase)
{
    if (device == nullptr)
    {
        return false;
    }
    // Passing the array's own size keeps the scan inside the vendor field even when it has no
    // terminator.
    return text_Begins_With(device->driveInfo.t10VendorId, sizeof(device->driveInfo.t10VendorId), fixed, upperCase);
}

bool is_Direct_Access(const tDevice* device)
{
    // Device type 0 in the low five bits is direct access. The device is dereferenced unchecked,
    // so callers test for null first.
    return (device->driveInfo.inquiryData[0] & 0x1F) == 0;
}

uint32_t drive_OUI(const tDevice* device, bool useChild)
{
    uint32_t oui = 0;
    // set_IEEE_OUI only reads the record.
    set_IEEE_OUI(&oui, const_cast<tDevice*>(device), useChild);
    return oui;
}

// The vendor text counts on USB bridges and on SCSI-attached drives that are not ATA.
bool vendor_Text_Counts(const tDevice* device)
{
    const tDriveInfo& info = device->driveInfo;
    // An ATA drive on a SCSI interface is left out because SCSI/ATA translation puts "ATA" in the
    // vendor field rather than the maker's name.
    return info.interfaceType == USB_INTERFACE || (info.interfaceType == SCSI_INTERFACE && info.driveType != ATA_DRIVE);
}

// The string steps shared by is_Vornake, is_Dunmir and is_Tavelin_HDD.
bool string_Steps(const tDevice* device, bool (*vendorTest)(const tDevice*), bool (*textTest)(const char*))
{
    const tDriveInfo& info = device->driveInfo;
    if (vendor_Text_Counts(device) && vendorTest(device))
    {
        return true;
    }
    // The model number is tried on every interface, unlike the vendor text. The bridge child's
    // model number is a last resort, for USB only.
    if (textTest(info.modelNumber))
    {
        return true;
    }
    return info.interfaceType == USB_INTERFACE && textTest(info.bridgeChildInfo.modelNumber);
}

// Gives the text test the device signature that string_Steps expects for its vendorTest argument.
bool dunmir_Vendor(const tDevice* device)
{
    return is_Dunmir_String(device->driveInfo.t10VendorId);
}

bool tavelin_Vendor(const tDevice* device)
{
    return is_Tavelin_String(device->driveInfo.t10VendorId);
}
} // namespace

// ---- Vendor texts ----

bool is_Vornake_VendorID(const tDevice* device)
{
    return vendor_Begins_With(device, "VORNAKE", true);
}

bool is_Vornake_MN(const char* modelNumber)
{
    // Case-sensitive, unlike the vendor text: "VQ1000" matches and "vq1000" does not.
    return text_Begins_With(modelNumber, UNBOUNDED, "VQ", false);
}

bool is_Dunmir_String(const char* text)
{
    return text_Begins_With(text, UNBOUNDED, "DUNMIR", true);
}

bool is_Tavelin_String(const char* text)
{
    return text_Begins_With(text, UNBOUNDED, "TAVELIN", true);
}

bool is_Pruva(const tDevice* device)
{
    return vendor_Begins_With(device, "PRUVA", true);
}

bool is_Wexlon_VendorID(const tDevice* device)
{
    return vendor_Begins_With(device, "WEXLON", false);
}

bool is_Wexlon_Model_Number(const char* modelNumber)
{
    if (modelNumber == nullptr || modelNumber[0] == '\0')
    {
        return false;
    }
    for (const char* prefix : WEXLON_MODEL_PREFIXES)
    {
        // One matching prefix is enough. The two-character "WZ" is the loosest entry, since it
        // accepts whatever follows those letters.
        if (string_Begins_With(modelNumber, prefix))
        {
            return true;
        }
    }
    return false;
}

bool is_Brelquin_VendorID(const tDevice* device)
{
    return vendor_Begins_With(device, "BRELQUIN", false);
}

bool is_Peldrum_VendorID(const tDevice* device)
{
    // The null test has to come first, because is_Direct_Access reads the record without checking.
    // The same order holds in the other vendor tests that require direct access.
    return device != nullptr && is_Direct_Access(device) && vendor_Begins_With(device, "PELDRUM", false);
}

bool is_Peldrum_Model_Number(const char* modelNumber)
{
    // Accepts just these two spellings; upper-casing the text instead would also let "peldrum"
    // through.
    return text_Begins_With(modelNumber, UNBOUNDED, "Peldrum", false) ||
           text_Begins_With(modelNumber, UNBOUNDED, "PELDRUM", false);
}

bool is_YRD_VendorID(const tDevice* device)
{
    return device != nullptr && is_Direct_Access(device) && vendor_Begins_With(device, "YRD", false);
}

bool is_OVK_VendorID(const tDevice* device)
{
    return device != nullptr && is_Direct_Access(device) && vendor_Begins_With(device, "OVK", false);
}

bool is_Holmsey_VendorID(const tDevice* device)
{
    return device != nullptr && is_Direct_Access(device) && vendor_Begins_With(device, "HOLMSEY", false);
}

// ---- Composite vendor tests ----

bool is_Vornake(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    const tDriveInfo& info = device->driveInfo;
    // NVMe controllers are recognised by their PCI vendor even before identification.
    if (info.interfaceType == NVME_INTERFACE && info.adapterInfo.vendorId == VORNAKE_PCI_VENDOR_ID)
    {
        return true;
    }
    bool answer = false;
    // The OUI is the first evidence; the texts are consulted only when it does not settle the
    // matter.
    const uint32_t oui = drive_OUI(device, useChild);
    if (contains(VORNAKE_OUIS, oui))
    {
        answer = true;
    }
    else if (oui == VORNAKE_NVME_OUI)
    {
        // This OUI is shared with Tavelin hard disks, so here it counts only for NVMe drives. For
        // other drives the bridge child's OUI is not tried, but the string steps below still run.
        answer = info.driveType == NVME_DRIVE;
    }
    else if (info.interfaceType == USB_INTERFACE && !useChild)
    {
        // Behind a USB bridge the record's own OUI may not be the drive's, so the test repeats for
        // the child. Passing true makes the !useChild condition fail in the nested call, which
        // limits the recursion to one level.
        answer = is_Vornake(device, true);
    }
    if (!answer)
    {
        answer = string_Steps(device, is_Vornake_VendorID, is_Vornake_MN);
    }
    return answer;
}

// Follows the order of is_Vornake: own OUI, then the child's behind USB with a single nested call,
// then the string steps.
bool is_Dunmir(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    bool answer = false;
    if (drive_OUI(device, useChild) == DUNMIR_IEEE_OUI)
    {
        answer = true;
    }
    else if (device->driveInfo.interfaceType == USB_INTERFACE && !useChild)
    {
        answer = is_Dunmir(device, true);
    }
    if (!answer)
    {
        answer = string_Steps(device, dunmir_Vendor, is_Dunmir_String);
    }
    return answer;
}

bool is_Tavelin_HDD(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    bool answer = false;
    const uint32_t oui = drive_OUI(device, useChild);
    // The shared NVMe OUI is accepted here without looking at the drive type, so an NVMe drive can
    // pass too. is_Vornake_Family sorts that case out afterwards.
    if (contains(TAVELIN_OUIS, oui) || oui == VORNAKE_NVME_OUI)
    {
        answer = true;
    }
    else if (oui == TAVELIN_EXCLUDED_OUI)
    {
        // This stops only the OUI search. Unless the drive is an SSD, the string steps at the end
        // can still answer true.
        answer = false; // the bridge child is not consulted for this one
    }
    else if (device->driveInfo.interfaceType == USB_INTERFACE && !useChild)
    {
        answer = is_Tavelin_HDD(device, true);
    }
    // The vendor's texts also name its SSDs, so an SSD counts only by its OUI.
    if (answer || is_SSD(device))
    {
        return answer;
    }
    return string_Steps(device, tavelin_Vendor, is_Tavelin_String);
}

bool is_Wexlon(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    const tDriveInfo& info = device->driveInfo;
    // For SCSI drives the vendor field alone decides; model numbers and useChild play no part.
    if (info.driveType == SCSI_DRIVE)
    {
        return is_Wexlon_VendorID(device);
    }
    if (useChild)
    {
        return is_Wexlon_Model_Number(info.bridgeChildInfo.modelNumber);
    }
    if (is_Wexlon_Model_Number(info.modelNumber))
    {
        return true;
    }
    // The nested call returns at the useChild branch above, so it checks the child's model number
    // once and goes no further.
    return info.interfaceType == USB_INTERFACE && is_Wexlon(device, true);
}

bool is_Peldrum(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    const tDriveInfo& info = device->driveInfo;
    if (info.driveType == SCSI_DRIVE)
    {
        return is_Peldrum_VendorID(device);
    }
    if (useChild)
    {
        return is_Peldrum_Model_Number(info.bridgeChildInfo.modelNumber);
    }
    // The direct-access condition applies to the record's own model number; the child's model
    // number is matched without it.
    if (is_Direct_Access(device) && is_Peldrum_Model_Number(info.modelNumber))
    {
        return true;
    }
    return info.interfaceType == USB_INTERFACE && is_Peldrum(device, true);
}

bool is_Vendor_A(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    if (contains(VENDOR_A_OUIS, drive_OUI(device, useChild)))
    {
        return true;
    }
    // This vendor is recognised by OUI alone, with no fallback to texts. !useChild ends the
    // recursion after the bridge child.
    return device->driveInfo.interfaceType == USB_INTERFACE && !useChild && is_Vendor_A(device, true);
}

// ---- The family decision ----

namespace
{
// Reached only after is_Vornake has answered true, so the fallback is plain VORNAKE and never
// NON_VORNAKE. The first match wins: a model that satisfies several tests gets the code of the
// earliest, so moving a test, such as C ahead of B, can change the result.
eVornakeFamily vornake_Model_Family(const tDevice* device)
{
    if (is_Vornake_Model_Vendor_A(device))
    {
        return VORNAKE_VENDOR_A;
    }
    if (is_Vornake_Model_Number_Vendor_C(device, false))
    {
        return VORNAKE_VENDOR_C;
    }
    if (is_Vornake_Model_Number_Vendor_B(device, false))
    {
        return VORNAKE_VENDOR_B;
    }
    if (is_Vornake_Model_Number_Vendor_E(device, false))
    {
        return VORNAKE_VENDOR_E;
    }
    if (is_Vornake_Model_Number_Vendor_D(device, false))
    {
        return VORNAKE_VENDOR_D;
    }
    if (is_Vornake_Model_Number_Vendor_F(device, false))
    {
        return VORNAKE_VENDOR_F;
    }
    if (is_Vornake_Model_Number_Vendor_G(device, false))
    {
        return VORNAKE_VENDOR_G;
    }
    if (is_Vornake_Model_Number_Vendor_H(device, false))
    {
        return VORNAKE_VENDOR_H;
    }
    if (is_Vornake_Model_Number_Vendor_SSD_PJ(device, false))
    {
        return VORNAKE_VENDOR_SSD_PJ;
    }
    return VORNAKE;
}
} // namespace

eVornakeFamily is_Vornake_Family(const tDevice* device)
{
    if (device == nullptr)
    {
        return NON_VORNAKE;
    }
    // Each test runs only while no earlier one yielded a code; a test may match and still
    // yield nothing, which lets the next one run.
    if (is_Tavelin_HDD(device, false))
    {
        // Settles the OUI that both makers share. A drive with 0x0A9B7D that is not NVMe is
        // TAVELIN. An NVMe drive with it also passes is_Vornake and returns VORNAKE directly,
        // without the model tests of vornake_Model_Family. An NVMe drive that passes only the
        // Tavelin test falls through to the tests below.
        if (device->driveInfo.driveType != NVME_DRIVE)
        {
            return TAVELIN;
        }
        if (is_Vornake(device, false))
        {
            return VORNAKE;
        }
    }
    if (is_Vornake(device, false))
    {
        return vornake_Model_Family(device);
    }
    if (is_Dunmir(device, false))
    {
        return DUNMIR;
    }
    // Both the OUI and the model must agree; a vendor A drive with another model goes on to the
    // remaining tests.
    if (is_Vendor_A(device, false) && is_Vornake_Model_Vendor_A(device))
    {
        return VORNAKE_VENDOR_A;
    }
    if (is_Pruva(device))
    {
        // Inside this branch a matching vendor text always ends in a code: F first, then K, and
        // PRUVA when neither model test matches.
        if (is_Vornake_Model_Number_Vendor_F(device, true))
        {
            return VORNAKE_VENDOR_F;
        }
        if (is_Vornake_Vendor_K(device))
        {
            return VORNAKE_VENDOR_K;
        }
        return PRUVA;
    }
    if (is_Peldrum(device, false))
    {
        return PELDRUM;
    }
    if (is_Wexlon(device, false))
    {
        return WEXLON;
    }
    if (is_Brelquin_VendorID(device))
    {
        return BRELQUIN;
    }
    // Drives that no vendor test claimed can still be placed by model number. Only F, G and H are
    // tried this way; a model that would match one of the other family tests ends as NON_VORNAKE
    // here.
    if (is_Vornake_Model_Number_Vendor_F(device, false))
    {
        return VORNAKE_VENDOR_F;
    }
    if (is_Vornake_Model_Number_Vendor_G(device, false))
    {
        return VORNAKE_VENDOR_G;
    }
    if (is_Vornake_Model_Number_Vendor_H(device, false))
    {
        return VORNAKE_VENDOR_H;
    }
    return NON_VORNAKE;
}
