// The ATA security commands, natively (SECURITY SET PASSWORD, UNLOCK, ERASE PREPARE, ERASE UNIT,
// DISABLE PASSWORD) or as SECURITY PROTOCOL OUT of protocol EFh, and the password block they
// carry. Both transports keep the block out of their dumps; here it is wiped before it is freed.
#include "ata_Security.h"

#include <cstring>

#include "ata_cmds_security.h"
#include "memory_safety.h"
#include "scsi_cmds_format.h"
#include "security/ata_Security_internal.h"

using namespace ata_security_detail;

namespace
{
// Byte 0 of the block: master password, enhanced erase, the native erase option.
constexpr uint8_t BLOCK_MASTER_PASSWORD = 0x01;
constexpr uint8_t BLOCK_ENHANCED_ERASE = 0x02;
constexpr uint8_t BLOCK_ERASE_OPTION = 0x04;
// Byte 1 of the block: master password capability maximum.
constexpr uint8_t BLOCK_CAPABILITY_MAXIMUM = 0x01;
constexpr size_t BLOCK_PASSWORD = 2;
constexpr size_t BLOCK_MASTER_IDENTIFIER = 34;

using nativeCommand = eReturnValues (*)(tDevice* device, uint8_t* ptrData);

// One password command: the block built for the path, sent, wiped and freed.
eReturnValues send_Password_Command(tDevice* device, bool useSAT, const ataSecurityPassword& password,
                                    uint16_t satSpecific, nativeCommand native, bool setPassword)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    const securityBlock block(device);
    if (!block.valid())
    {
        return MEMORY_FAILURE;
    }
    set_ATA_Security_Password_In_Buffer(block.data(), &password, setPassword, false, useSAT);
    if (useSAT)
    {
        return scsi_SecurityProtocol_Out(device, SECURITY_PROTOCOL_ATA_PASSWORD, satSpecific, false,
                                         ATA_SECURITY_SAT_PARAMETER_BYTES, block.data(), SAT_SECURITY_TIMEOUT_SECONDS);
    }
    return native(device, block.data());
}
} // namespace

namespace ata_security_detail
{
passwordWipe::~passwordWipe()
{
    explicit_zeroes(&password_, sizeof(password_));
}
} // namespace ata_security_detail

void set_ATA_Security_Password_In_Buffer(uint8_t* ptrData, const ataSecurityPassword* ataPassword, bool setPassword,
                                         bool eraseUnit, bool useSAT)
{
    if (ptrData == nullptr || ataPassword == nullptr)
    {
        return;
    }
    const bool master = ataPassword->passwordType == ATA_PASSWORD_MASTER;
    if (master)
    {
        ptrData[0] |= BLOCK_MASTER_PASSWORD;
    }
    // The erase option has no place in the parameter data of protocol EFh.
    if (eraseUnit && !useSAT && ataPassword->eraseOption != 0)
    {
        ptrData[0] |= BLOCK_ERASE_OPTION;
    }
    if (setPassword && ataPassword->masterCapability == ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM)
    {
        ptrData[1] |= BLOCK_CAPABILITY_MAXIMUM;
    }
    const size_t length = ataPassword->passwordLength < ATA_SECURITY_MAX_PASSWORD_BYTES
                              ? ataPassword->passwordLength
                              : ATA_SECURITY_MAX_PASSWORD_BYTES;
    memset(&ptrData[BLOCK_PASSWORD], 0, ATA_SECURITY_MAX_PASSWORD_BYTES);
    memcpy(&ptrData[BLOCK_PASSWORD], ataPassword->password, length);
    if (setPassword && master)
    {
        const uint8_t low = static_cast<uint8_t>(ataPassword->masterIdentifier);
        const uint8_t high = static_cast<uint8_t>(ataPassword->masterIdentifier >> 8);
        ptrData[BLOCK_MASTER_IDENTIFIER] = useSAT ? high : low;
        ptrData[BLOCK_MASTER_IDENTIFIER + 1] = useSAT ? low : high;
    }
}

// SAT-4 keeps ENHANCED apart from IDENTIFIER (bit 1 and bit 0), as the native block does: an
// enhanced erase with the user password must not read as a master-password erase.
void set_ATA_Security_Erase_Type_In_Buffer(uint8_t* ptrData, eATASecurityEraseType eraseType, bool useSAT)
{
    static_cast<void>(useSAT);
    if (ptrData == nullptr)
    {
        return;
    }
    if (eraseType == ATA_SECURITY_ERASE_ENHANCED_ERASE)
    {
        ptrData[0] |= BLOCK_ENHANCED_ERASE;
    }
    else
    {
        ptrData[0] &= static_cast<uint8_t>(~BLOCK_ENHANCED_ERASE);
    }
}

eReturnValues set_ATA_Security_Password(tDevice* device, bool useSAT, ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    return send_Password_Command(device, useSAT, ataPassword, SAT_SECURITY_SET_PASSWORD, ata_Security_Set_Password,
                                 true);
}

eReturnValues disable_ATA_Security_Password(tDevice* device, bool useSAT, ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    return send_Password_Command(device, useSAT, ataPassword, SAT_SECURITY_DISABLE_PASSWORD,
                                 ata_Security_Disable_Password, false);
}

eReturnValues unlock_ATA_Security(tDevice* device, bool useSAT, ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    return send_Password_Command(device, useSAT, ataPassword, SAT_SECURITY_UNLOCK, ata_Security_Unlock, false);
}

eReturnValues start_ATA_Security_Erase(tDevice* device, eATASecurityEraseType eraseType, uint32_t timeoutSeconds,
                                       bool useSAT, ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The block exists before ERASE PREPARE goes out: the drive expects ERASE UNIT next.
    const securityBlock block(device);
    if (!block.valid())
    {
        return MEMORY_FAILURE;
    }
    set_ATA_Security_Password_In_Buffer(block.data(), &ataPassword, false, true, useSAT);
    set_ATA_Security_Erase_Type_In_Buffer(block.data(), eraseType, useSAT);
    eReturnValues ret =
        useSAT ? scsi_SecurityProtocol_Out(device, SECURITY_PROTOCOL_ATA_PASSWORD, SAT_SECURITY_ERASE_PREPARE, false, 0,
                                           nullptr, SAT_SECURITY_TIMEOUT_SECONDS)
               : ata_Security_Erase_Prepare(device);
    if (ret != SUCCESS)
    {
        return ret;
    }
    if (useSAT)
    {
        return scsi_SecurityProtocol_Out(device, SECURITY_PROTOCOL_ATA_PASSWORD, SAT_SECURITY_ERASE_UNIT, false,
                                         ATA_SECURITY_SAT_PARAMETER_BYTES, block.data(), timeoutSeconds);
    }
    return ata_Security_Erase_Unit(device, block.data(), timeoutSeconds);
}
