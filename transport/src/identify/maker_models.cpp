// The maker's model tables and model-number rules. Every value below (model numbers, prefixes,
// tokens, product names, firmware revisions) is the maker's table; the library fixes only the
// number of entries and how each table is matched.
#include <cstring>

#include "maker_family.h"
#include "maker_ids.h"
#include "string_utils.h"

namespace
{
// Table A: prefixes of six characters, SCSI drives only. Vendor A builds them under the maker's
// prefix and under its own.
constexpr const char* MODEL_TABLE_A[3] = {"VQA300", "AX3100", "AX3200"};

// Table B and C: whole model numbers.
constexpr const char* MODEL_TABLE_B[3] = {"VQB1000NM0011", "VQB2000NM0011", "VQB4000NM0033"};
constexpr const char* MODEL_TABLE_C[4] = {"VRN-C480S", "VRN-C960S", "VRN-C1920S", "VRN-C3840S"};

// Table D: the first 10 characters count.
constexpr size_t MODEL_TABLE_D_LENGTH = 10;
constexpr const char* MODEL_TABLE_D[8] = {"VQDM0240SA-A", "VQDM0480SA-A", "VQDM0960SA-A", "VQDM1920SA-A",
                                          "VQDN0256NV-B", "VQDN0512NV-B", "VQDN1024NV-B", "VQDN2048NV-B"};

// Table E: the first 11 characters count.
constexpr size_t MODEL_TABLE_E_LENGTH = 11;
constexpr const char* MODEL_TABLE_E[24] = {
    "VQES0200MX-R1", "VQES0400MX-R1", "VQES0800MX-R1", "VQES1600MX-R1", "VQES0200NX-R1", "VQES0400NX-R1",
    "VQES0800NX-R1", "VQES1600NX-R1", "VQEM0200MX-R1", "VQEM0400MX-R1", "VQEM0800MX-R1", "VQEM1600MX-R1",
    "VQEM0200NX-R1", "VQEM0400NX-R1", "VQEM0800NX-R1", "VQEM1600NX-R1", "VQEL0200MX-R1", "VQEL0400MX-R1",
    "VQEL0800MX-R1", "VQEL1600MX-R1", "VQEL0200NX-R1", "VQEL0400NX-R1", "VQEL0800NX-R1", "VQEL1600NX-R1",
};

// The SSD PJ table: whole model numbers.
constexpr const char* MODEL_TABLE_SSD_PJ[25] = {
    "VQPJ0128A-NV", "VQPJ0256A-NV", "VQPJ0512A-NV", "VQPJ1024A-NV", "VQPJ2048A-NV", "VQPJ0128B-NV", "VQPJ0256B-NV",
    "VQPJ0512B-NV", "VQPJ1024B-NV", "VQPJ2048B-NV", "VQPJ0128C-NV", "VQPJ0256C-NV", "VQPJ0512C-NV", "VQPJ1024C-NV",
    "VQPJ2048C-NV", "VQPJ0128D-SA", "VQPJ0256D-SA", "VQPJ0512D-SA", "VQPJ1024D-SA", "VQPJ2048D-SA", "VQPJ0128E-SA",
    "VQPJ0256E-SA", "VQPJ0512E-SA", "VQPJ1024E-SA", "VQPJ2048E-SA",
};

// A token rule: the model contains the series token anywhere, and the last occurrence of the
// second token starts at offset 7 (which find_last_occurrence_in_string also reports for a
// model of exactly 7 characters that lacks it).
struct tokenRule
{
    const char* series;
    const char* second;
};
constexpr size_t TOKEN_RULE_OFFSET = 7;

// Rules F: eleven token rules; the twelfth is the "VQ" + fragment rule below.
constexpr tokenRule MODEL_RULES_F[11] = {
    {"ZP", "NX"}, {"ZP", "NM"}, {"ZA", "NX"}, {"ZA", "NM"},   {"ZT", "NX"}, {"ZT", "CV"},
    {"ZS", "CV"}, {"ZS", "NM"}, {"ZD", "NX"}, {"ZD", "0012"}, {"ZK", "CV"},
};
constexpr const char* RULE_F_MODEL_PREFIX = "VQ";
constexpr const char* RULE_F_MODEL_FRAGMENT = "771";
// The bridge-child rule of F.
constexpr const char* RULE_F_CHILD_PRODUCT_TEXT = "Vornake SSD";
constexpr const char* RULE_F_CHILD_FIRMWARE_TOKEN = "VSF1";

constexpr tokenRule MODEL_RULES_G[3] = {{"YG", "NV"}, {"YG", "SA"}, {"YH", "NV"}};
constexpr tokenRule MODEL_RULES_H[3] = {{"XE", "NV"}, {"XE", "0001"}, {"XF", "SA"}};

// Rule K: Pruva enclosures (USB IDs in maker_ids.h) or, without adapter IDs, the product name
// with the maker's SSD behind it running one of these firmware revisions.
constexpr const char* RULE_K_PRODUCT_NAME = "DRIFT SSD";
constexpr const char* RULE_K_CHILD_MODEL = "Vornake SSD";
constexpr const char* RULE_K_FIRMWARE_REVISIONS[3] = {"KF01", "KF02", "KF03"};

const char* model_Text(const tDevice* device, bool useChild)
{
    return useChild ? device->driveInfo.bridgeChildInfo.modelNumber : device->driveInfo.modelNumber;
}

template <size_t N>
bool equals_One_Of(const char* text, const char* const (&table)[N])
{
    for (const char* entry : table)
    {
        if (strcmp(text, entry) == 0)
        {
            return true;
        }
    }
    return false;
}

template <size_t N>
bool begins_Like_One_Of(const char* text, const char* const (&table)[N], size_t length)
{
    for (const char* entry : table)
    {
        if (strncmp(text, entry, length) == 0)
        {
            return true;
        }
    }
    return false;
}

template <size_t N>
bool matches_Token_Rule(const char* text, const tokenRule (&rules)[N])
{
    for (const tokenRule& rule : rules)
    {
        if (strstr(text, rule.series) != nullptr &&
            find_last_occurrence_in_string(text, rule.second) == TOKEN_RULE_OFFSET)
        {
            return true;
        }
    }
    return false;
}

// Tests the drive's own model and, when that fails, the bridge child's (whatever the interface
// and whether or not the child is marked valid).
template <typename Test>
bool own_Then_Child(const tDevice* device, bool useChild, Test test)
{
    if (device == nullptr)
    {
        return false;
    }
    if (test(model_Text(device, useChild)))
    {
        return true;
    }
    return !useChild && test(model_Text(device, true));
}
} // namespace

bool is_Vornake_Model_Vendor_A(const tDevice* device)
{
    if (device == nullptr || device->driveInfo.driveType != SCSI_DRIVE)
    {
        return false;
    }
    for (const char* prefix : MODEL_TABLE_A)
    {
        if (string_Begins_With(device->driveInfo.modelNumber, prefix))
        {
            return true;
        }
    }
    return false;
}

bool is_Vornake_Model_Number_Vendor_B(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) { return equals_One_Of(text, MODEL_TABLE_B); });
}

bool is_Vornake_Model_Number_Vendor_C(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) { return equals_One_Of(text, MODEL_TABLE_C); });
}

bool is_Vornake_Model_Number_Vendor_D(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) {
        return begins_Like_One_Of(text, MODEL_TABLE_D, MODEL_TABLE_D_LENGTH);
    });
}

bool is_Vornake_Model_Number_Vendor_E(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) {
        return begins_Like_One_Of(text, MODEL_TABLE_E, MODEL_TABLE_E_LENGTH);
    });
}

bool is_Vornake_Model_Number_Vendor_F(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    const char* text = model_Text(device, useChild);
    if (matches_Token_Rule(text, MODEL_RULES_F))
    {
        return true;
    }
    if (strstr(text, RULE_F_MODEL_PREFIX) != nullptr && strstr(text, RULE_F_MODEL_FRAGMENT) != nullptr)
    {
        return true;
    }
    if (useChild)
    {
        const tBridgeChildInfo& child = device->driveInfo.bridgeChildInfo;
        return strstr(child.modelNumber, RULE_F_CHILD_PRODUCT_TEXT) != nullptr &&
               strstr(child.firmwareRevision, RULE_F_CHILD_FIRMWARE_TOKEN) != nullptr;
    }
    return is_Vornake_Model_Number_Vendor_F(device, true);
}

bool is_Vornake_Model_Number_Vendor_G(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) { return matches_Token_Rule(text, MODEL_RULES_G); });
}

bool is_Vornake_Model_Number_Vendor_H(const tDevice* device, bool useChild)
{
    return own_Then_Child(device, useChild, [](const char* text) { return matches_Token_Rule(text, MODEL_RULES_H); });
}

bool is_Vornake_Model_Number_Vendor_SSD_PJ(const tDevice* device, bool useChild)
{
    if (device == nullptr)
    {
        return false;
    }
    const char* text = model_Text(device, useChild);
    if (text[0] == '\0')
    {
        return false; // at once, without trying the bridge child
    }
    if (equals_One_Of(text, MODEL_TABLE_SSD_PJ))
    {
        return true;
    }
    return !useChild && is_Vornake_Model_Number_Vendor_SSD_PJ(device, true);
}

bool is_Vornake_Vendor_K(const tDevice* device)
{
    if (device == nullptr || !is_Pruva(device))
    {
        return false;
    }
    const tAdapterInfo& adapter = device->driveInfo.adapterInfo;
    if (adapter.vendorIdValid)
    {
        if (adapter.vendorId != PRUVA_USB_VENDOR_ID || !adapter.productIdValid)
        {
            return false;
        }
        for (uint32_t productId : PRUVA_RULE_K_PRODUCT_IDS)
        {
            if (adapter.productId == productId)
            {
                return true;
            }
        }
        return false;
    }
    const tBridgeChildInfo& child = device->driveInfo.bridgeChildInfo;
    return strcmp(device->driveInfo.modelNumber, RULE_K_PRODUCT_NAME) == 0 && child.valid &&
           strcmp(child.modelNumber, RULE_K_CHILD_MODEL) == 0 &&
           equals_One_Of(child.firmwareRevision, RULE_K_FIRMWARE_REVISIONS);
}
