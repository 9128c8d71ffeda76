#pragma once
// Which member of the Vornake family made a drive, and to which of the maker's product families
// it belongs, decided from what the device record holds after identification (vendor and model
// texts, WWN, adapter IDs, the drive behind a bridge). Nothing here sends a command, and every
// function answers without side effects.
#include <cstdint>

#include "common_public.h"

// Exactly one value is returned by is_Vornake_Family.
enum eVornakeFamily : uint32_t
{
    NON_VORNAKE = 0,
    VORNAKE = 2,
    DUNMIR = 4,
    TAVELIN = 8, // a Tavelin hard disk
    PRUVA = 16,
    VORNAKE_VENDOR_A = 32,
    VORNAKE_VENDOR_B = 64,
    VORNAKE_VENDOR_C = 128,
    VORNAKE_VENDOR_D = 256,
    VORNAKE_VENDOR_E = 512,
    PELDRUM = 1024,
    WEXLON = 4096,
    BRELQUIN = 8192,
    VORNAKE_VENDOR_F = 0x40000,
    VORNAKE_VENDOR_G = 0x80000,
    VORNAKE_VENDOR_H = 0x100000,
    VORNAKE_VENDOR_SSD_PJ = 0x200000,
    VORNAKE_VENDOR_K = 0x400000, // Pruva products of rule K
};
static_assert(sizeof(eVornakeFamily) == 4, "family codes are 32 bits");

// Runs the family tests in a fixed order; the first that yields a code wins. NON_VORNAKE when
// none does.
eVornakeFamily is_Vornake_Family(const tDevice* device);

// ---- Vendor texts ----
// Prefix tests on the T10 vendor identification or on a given text; false for an empty or null
// text. The upper-case forms accept any case, the others need the exact spelling.
bool is_Vornake_VendorID(const tDevice* device); // "VORNAKE", any case
bool is_Vornake_MN(const char* modelNumber);     // "VQ", exact
bool is_Dunmir_String(const char* text);         // "DUNMIR", any case
bool is_Tavelin_String(const char* text);        // "TAVELIN", any case
bool is_Pruva(const tDevice* device);            // "PRUVA", any case
bool is_Wexlon_VendorID(const tDevice* device);  // "WEXLON", exact
bool is_Wexlon_Model_Number(const char* modelNumber);
bool is_Brelquin_VendorID(const tDevice* device); // "BRELQUIN", exact
// The remaining vendor tests answer false for anything but a direct-access device (peripheral
// device type 0 in the stored INQUIRY data).
bool is_Peldrum_VendorID(const tDevice* device);       // "PELDRUM", exact
bool is_Peldrum_Model_Number(const char* modelNumber); // "Peldrum" or "PELDRUM", exact
bool is_YRD_VendorID(const tDevice* device);           // "YRD", exact
bool is_OVK_VendorID(const tDevice* device);           // "OVK", exact
bool is_Holmsey_VendorID(const tDevice* device);       // "HOLMSEY", exact

// ---- Composite vendor tests ----
// useChild looks at the WWN (and for some the model) of the drive behind a bridge. Callers pass
// false; on USB the functions look at the bridge child by themselves.
bool is_Vornake(const tDevice* device, bool useChild);
bool is_Dunmir(const tDevice* device, bool useChild);
bool is_Tavelin_HDD(const tDevice* device, bool useChild); // an SSD counts only by its OUI
bool is_Wexlon(const tDevice* device, bool useChild);
bool is_Peldrum(const tDevice* device, bool useChild);
bool is_Vendor_A(const tDevice* device, bool useChild);

// ---- The maker's model tables ----
// With useChild false the drive's own model is tested first, then the bridge child's model.
bool is_Vornake_Model_Vendor_A(const tDevice* device); // SCSI drives only
bool is_Vornake_Model_Number_Vendor_B(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_C(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_D(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_E(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_F(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_G(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_H(const tDevice* device, bool useChild);
bool is_Vornake_Model_Number_Vendor_SSD_PJ(const tDevice* device, bool useChild);
bool is_Vornake_Vendor_K(const tDevice* device);

// ---- Product families ----
// Callers pass checkChild false; the bridge child's model is then tried whatever the interface.
bool is_Vantrel_Drive(const tDevice* device, bool checkChild);
bool is_Harlune_Drive(const tDevice* device, bool checkChild);
bool is_Zelix_Drive(const tDevice* device, bool checkChild);
bool is_Quor_Drive(const tDevice* device, bool checkChild);
// 0 none, 1 the NAS line, 2 the Pro line.
uint8_t is_Tessaly_NAS_Drive(const tDevice* device, bool checkChild);
// 0 none, 1 the standard line, 2 the AI line.
uint8_t is_Orbrenne_Drive(const tDevice* device, bool checkChild);
