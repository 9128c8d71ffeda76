// The list of security protocols a drive supports (security protocol 00h, list 0000h) into the
// protocol flags of a drive-information record, and the SAT ATA security page when the list
// names protocol EFh. The ATA, SCSI and NVMe gatherers share it.

#include "drive_info.h"
#include "ata_Security.h"

namespace
{
constexpr uint32_t LIST_HEADER_BYTES = 8;
constexpr uint8_t PROTOCOL_ATA_SECURITY = 0xEF;

void mark_Protocol(securityProtocolSupport* support, uint8_t protocol)
{
    if (protocol >= 0x01 && protocol <= 0x06)
    {
        support->tcg = true;
        return;
    }
    struct
    {
        uint8_t protocol;
        bool securityProtocolSupport::*flag;
    } const flags[] = {
        {0x07, &securityProtocolSupport::cbcs},
        {0x20, &securityProtocolSupport::tapeEncryption},
        {0x21, &securityProtocolSupport::dataEncryptionConfiguration},
        {0x40, &securityProtocolSupport::saCreationCapabilities},
        {0x41, &securityProtocolSupport::ikev2Scsi},
        {0xE7, &securityProtocolSupport::sdAssociation},
        {0xE8, &securityProtocolSupport::dmtfSecurity},
        {0xE9, &securityProtocolSupport::nvmeReserved},
        {0xEA, &securityProtocolSupport::nvmeRpmb},
        {0xEB, &securityProtocolSupport::scsa},
        {0xEC, &securityProtocolSupport::jedecUfs},
        {0xED, &securityProtocolSupport::sdTrustedFlash},
        {0xEE, &securityProtocolSupport::ieee1667},
        {PROTOCOL_ATA_SECURITY, &securityProtocolSupport::ataSecurityProtocol},
    };
    for (const auto& entry : flags)
        if (entry.protocol == protocol)
            support->*entry.flag = true;
}
} // namespace

eReturnValues get_Security_Features_From_Security_Protocol(tDevice* device, securityProtocolSupport* support,
                                                           const uint8_t* data, uint32_t length)
{
    if (device == nullptr || support == nullptr || data == nullptr || length <= LIST_HEADER_BYTES)
        return BAD_PARAMETER;
    // Some drives put the length in the wrong byte order; the smaller reading is the safe one.
    const uint32_t bigEndian = static_cast<uint32_t>(data[6] << 8 | data[7]);
    const uint32_t littleEndian = static_cast<uint32_t>(data[7] << 8 | data[6]);
    const uint32_t listLength = bigEndian < littleEndian ? bigEndian : littleEndian;
    if (listLength != 0)
        support->anyListed = true;
    bool ataSecurityListed = false;
    for (uint32_t index = 0; index < listLength && LIST_HEADER_BYTES + index < length; ++index)
    {
        const uint8_t protocol = data[LIST_HEADER_BYTES + index];
        mark_Protocol(support, protocol);
        ataSecurityListed = ataSecurityListed || protocol == PROTOCOL_ATA_SECURITY;
    }
    // The security reader decodes the page (erase times in units of two minutes) and its state.
    if (ataSecurityListed)
        get_ATA_Security_Info(device, &support->ataSecurityPage, true);
    return SUCCESS;
}
