// Feature names of the security protocols a drive lists, protection type names and identity texts.
#include "info/drive_info_scsi_shared.h"

#include <cstring>

#include "string_utils.h"

namespace drive_info
{
// Small text helpers for filling a drive record: names for decoded protocol flags, names for
// protection types and trimmed copies of fixed-width fields. They work on their arguments alone
// and do not call one another. For the protocol flags, *encryption changes only when tcg is set.
void add_Security_Protocol_Features(const securityProtocolSupport& protocols, char (*features)[MAX_FEATURE_LENGTH],
                                    uint8_t* count, uint32_t* encryption)
{
    if (protocols.tcg)
    {
        *encryption = ENCRYPTION_SELF_ENCRYPTING;
        add_Feature_To_Supported_List(features, count, "TCG");
    }
    const struct
    {
        bool listed;
        const char* name;
    } groups[] = {
        {protocols.cbcs, "CbCS"},
        {protocols.tapeEncryption, "Tape Encryption"},
        {protocols.dataEncryptionConfiguration, "Data Encryption Configuration"},
        {protocols.saCreationCapabilities, "SA Creation Capabilities"},
        {protocols.ikev2Scsi, "IKE V2 SCSI"},
        {protocols.sdAssociation, "SD Association"},
        {protocols.dmtfSecurity, "DMTF Security"},
        {protocols.nvmeReserved, "NVMe Reserved"},
        {protocols.nvmeRpmb, "NVMe RPMB"},
        {protocols.scsa, "SCSA"},
        {protocols.jedecUfs, "JEDEC UFS"},
        {protocols.sdTrustedFlash, "SD Trusted Flash"},
        {protocols.ieee1667, "IEEE 1667"},
        {protocols.ataSecurityProtocol, "ATA Security"},
    };
    for (const auto& group : groups)
        if (group.listed)
            add_Feature_To_Supported_List(features, count, group.name);
}

// Returns a pointer to constant text, never null, which the caller must not free.
const char* protection_Type_Name(uint8_t type, bool enabled)
{
    static const char* const names[3][2] = {{"Protection Type 1", "Protection Type 1 [Enabled]"},
                                            {"Protection Type 2", "Protection Type 2 [Enabled]"},
                                            {"Protection Type 3", "Protection Type 3 [Enabled]"}};
    // The range is tested before the index is formed, so type 0 or 4 gives an empty string; type 2
    // enabled reads names[1][1].
    return type >= 1 && type <= 3 ? names[type - 1][enabled ? 1 : 0] : "";
}

// The field needs no terminator of its own, but destinationSize must be at least 1.
void copy_Trimmed(char* destination, size_t destinationSize, const uint8_t* field, size_t width)
{
    // One byte is kept for the terminator: a 20-byte field fits whole into 21 bytes, while into 20
    // bytes only 19 are copied.
    const size_t length = width < destinationSize ? width : destinationSize - 1;
    memcpy(destination, field, length);
    destination[length] = '\0';
    remove_Leading_And_Trailing_Whitespace(destination);
}
} // namespace drive_info
