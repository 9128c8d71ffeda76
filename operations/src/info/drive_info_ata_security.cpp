// The list of security protocols a drive supports (security protocol 00h, list 0000h) into the
// protocol flags of a drive-information record, and the SAT ATA security page when the list
// names protocol EFh. The ATA, SCSI and NVMe gatherers share it.
#include <cstring>

#include "drive_info.h"
#include "drive_info_ata_internal.h"
#include "health/health_helpers.h"
#include "scsi_cmds_format.h"

namespace
{
constexpr uint32_t LIST_HEADER_BYTES = 8;
constexpr uint8_t PROTOCOL_ATA_SECURITY = 0xEF;
constexpr uint32_t ATA_SECURITY_PAGE_BYTES = 16;

void parse_ATA_Security_Page(ataSecurityStatus* page, const uint8_t* data)
{
    page->securityEraseTimeMinutes = static_cast<uint16_t>(data[2] << 8 | data[3]);
    page->enhancedEraseTimeMinutes = static_cast<uint16_t>(data[4] << 8 | data[5]);
    page->masterPasswordIdentifier = static_cast<uint16_t>(data[6] << 8 | data[7]);
    page->masterPasswordCapability = (data[8] & 0x01) != 0;
    page->enhancedEraseSupported = (data[9] & 0x20) != 0;
    page->securityCountExpired = (data[9] & 0x10) != 0;
    page->securityFrozen = (data[9] & 0x08) != 0;
    page->securityLocked = (data[9] & 0x04) != 0;
    page->securityEnabled = (data[9] & 0x02) != 0;
    page->securitySupported = (data[9] & 0x01) != 0;
}

void read_ATA_Security_Page(tDevice* device, ataSecurityStatus* page)
{
    health::commandBuffer data(device, ATA_SECURITY_PAGE_BYTES);
    if (data.ok() && scsi_SecurityProtocol_In(device, PROTOCOL_ATA_SECURITY, 0, false, ATA_SECURITY_PAGE_BYTES,
                                              data.get()) == SUCCESS)
        parse_ATA_Security_Page(page, data.get());
}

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
    if (ataSecurityListed)
        read_ATA_Security_Page(device, &support->ataSecurityPage);
    return SUCCESS;
}
