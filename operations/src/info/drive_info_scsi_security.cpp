// Feature names of the security protocols a drive lists.
#include "info/drive_info_scsi_security.h"

namespace drive_info
{
// Turns the flags of an already decoded security protocol list into names on the caller's feature
// list. The tcg flag is handled first because it also sets *encryption, which otherwise keeps the
// caller's value. The other flags go through a local table, so their names follow in the order of
// its rows.
void add_Security_Protocol_Features(const securityProtocolSupport& protocols, char (*features)[MAX_FEATURE_LENGTH],
                                    uint8_t* count, uint32_t* encryption)
{
    if (protocols.tcg)
    {
        *encryption = ENCRYPTION_SELF_ENCRYPTING;
        add_Feature_To_Supported_List(features, count, "TCG");
    }
    // Built anew on each call, since the rows copy the flags of this protocols argument. A new
    // group needs only a row, and the place of the row sets its place in the output.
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
} // namespace drive_info

eReturnValues decode_Security_Protocol_List(tDevice* device, const uint8_t* list, uint32_t length,
                                            securityProtocolSupport* protocols)
{
    (void)device;
    (void)list;
    (void)length;
    (void)protocols;
    return NOT_SUPPORTED;
}
