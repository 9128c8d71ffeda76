// Which sanitize operations a drive supports: IDENTIFY DEVICE word 59 (ATA), REPORT SUPPORTED
// OPERATION CODES of SANITIZE per service action (SCSI), SANICAP and the Sanitize Config feature
// (NVMe).
#include "sanitize.h"

#include <cstring>
#include <initializer_list>

#include "ata_helper.h"
#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "nvme_cmds.h"
#include "operations.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace erase_names;

namespace
{
constexpr uint32_t OPCODE_ANSWER_BYTES = 14;
// Drives reporting this version or a lower one are turned away without being sent a command.
constexpr uint8_t LAST_SCSI_VERSION_WITHOUT_SANITIZE = 4;
constexpr uint8_t ATA_OVERWRITE_PASSES = 16;
constexpr uint8_t SCSI_OVERWRITE_PASSES = 31;

// Builds the value from single bytes, so neither alignment nor the host's byte order matters. Each
// byte is widened before the shift, since a top byte of 80h or more would not fit a signed int.
// Bytes 07 00 00 20 give 20000007h.
uint32_t le32_At(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// A translator in front of an ATA or NVMe drive reports the overwrite passes its drive takes.
bool vendor_Is_Translated(const tDevice* device)
{
    const char* vendor = device->driveInfo.t10VendorId;
    return strstr("ATA", vendor) != nullptr || strstr("NVMe", vendor) != nullptr;
}
} // namespace

// Works from identify data the device already holds and sends a command only when that seems not
// to be filled. Fields of support are set but not cleared beforehand, so the caller should pass a
// zeroed structure.
eReturnValues get_ATA_Sanitize_Device_Features(tDevice* device, sanitizeFeatureSupport* support)
{
    uint8_t* identify = device->driveInfo.identifyData.ataIdentify;
    // A zero integrity word is taken as data not read yet. The read goes into the device's own
    // buffer, so the word lookup below sees the fresh data.
    if (get_ATA_Identify_Word(device, ID_INTEGRITY_WORD) == 0)
    {
        const eReturnValues read = ata_Identify(device, identify, ATA_IDENTIFY_SIZE);
        if (read != SUCCESS)
        {
            return read;
        }
    }
    const uint16_t word = get_ATA_Identify_Word(device, ID_SANITIZE_WORD);
    // A drive without sanitize is a valid answer and not an error: the result is SUCCESS and
    // sanitizeSupported stays as the caller set it.
    if (!is_ATA_Identify_Word_Valid(word) || (word & ID_SANITIZE_SUPPORTED) == 0)
    {
        return SUCCESS;
    }
    support->sanitizeSupported = true;
    // These two have no bit of their own here and follow from the general support bit alone. The
    // rest is decided bit by bit: B000h means block erase and crypto scramble, but no overwrite.
    support->exitFailureModeSupported = true;
    support->freezeLockSupported = true;
    support->cryptoEraseSupported = (word & ID_SANITIZE_CRYPTO_SCRAMBLE) != 0;
    if (word & ID_SANITIZE_OVERWRITE)
    {
        support->overwriteSupported = true;
        support->maximumOverwritePasses = ATA_OVERWRITE_PASSES;
    }
    support->blockEraseSupported = (word & ID_SANITIZE_BLOCK_ERASE) != 0;
    support->antiFreezeLockSupported = (word & ID_SANITIZE_ANTIFREEZE) != 0;
    support->writeAfterCryptoErase = 0;
    support->writeAfterBlockErase = 0;
    return SUCCESS;
}

// Asks the drive about each SANITIZE service action in turn and collects the answers. A refused or
// unsupported one is skipped, so the others still count.
eReturnValues get_SCSI_Sanitize_Supported_Features(tDevice* device, sanitizeFeatureSupport* support)
{
    if (device->driveInfo.scsiVersion <= LAST_SCSI_VERSION_WITHOUT_SANITIZE ||
        device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes)
    {
        return NOT_SUPPORTED;
    }
    health::commandBuffer answer(device, OPCODE_ANSWER_BYTES);
    if (!answer.ok())
    {
        return MEMORY_FAILURE;
    }
    // Becomes SUCCESS as soon as one query is answered, even if the answer is "not supported".
    // FAILURE remains only when the drive answered none of the four, so callers must look at
    // sanitizeSupported too.
    eReturnValues result = FAILURE;
    for (uint16_t serviceAction :
         {SANITIZE_SA_OVERWRITE, SANITIZE_SA_BLOCK_ERASE, SANITIZE_SA_CRYPTO_ERASE, SANITIZE_SA_EXIT_FAILURE_MODE})
    {
        // The buffer is shared by all four queries. Clearing it keeps the support value of the
        // previous service action from being read again after a short answer.
        answer.zero();
        if (scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_COMMAND_WITH_SERVICE_ACTION, SCSI_OP_SANITIZE,
                                                  serviceAction, OPCODE_ANSWER_BYTES, answer.get()) != SUCCESS)
        {
            continue;
        }
        result = SUCCESS;
        // Only the low three bits hold the support value: 83h masks to 3, supported as the
        // standard says. A 5 means supported in a vendor's way and is accepted too.
        const uint8_t value = answer[1] & RSOC_SUPPORT_MASK;
        if (value != RSOC_SUPPORTED_STANDARD && value != RSOC_SUPPORTED_VENDOR)
        {
            continue;
        }
        support->sanitizeSupported = true;
        switch (serviceAction)
        {
        case SANITIZE_SA_OVERWRITE:
            // Keeps apart the two accepted values, which otherwise lead to the same settings.
            support->standardOverwrite = value == RSOC_SUPPORTED_STANDARD;
            support->overwriteSupported = true;
            support->maximumOverwritePasses =
                vendor_Is_Translated(device) ? ATA_OVERWRITE_PASSES : SCSI_OVERWRITE_PASSES;
            break;
        case SANITIZE_SA_BLOCK_ERASE:
            support->blockEraseSupported = true;
            break;
        case SANITIZE_SA_CRYPTO_ERASE:
            support->cryptoEraseSupported = true;
            break;
        // Reached only by the exit failure mode action. A service action added to the loop's list
        // needs its own case, or it would be recorded as this one.
        default:
            support->exitFailureModeSupported = true;
            break;
        }
    }
    writeAfterEraseRequirement requirement;
    memset(&requirement, 0, sizeof(requirement));
    // Copied only on success; otherwise both fields keep what the caller put there.
    if (is_Write_After_Erase_Required(device, &requirement) == SUCCESS)
    {
        support->writeAfterCryptoErase = requirement.cryptoErase;
        support->writeAfterBlockErase = requirement.blockErase;
    }
    if (support->sanitizeSupported)
    {
        support->antiFreezeLockSupported = false;
        support->freezeLockSupported = false;
    }
    return result;
}

// Decodes SANICAP from the controller identify data already held by the device. A command is sent
// only for the no-deallocate response mode.
eReturnValues get_NVMe_Sanitize_Supported_Features(tDevice* device, sanitizeFeatureSupport* support)
{
    const uint32_t sanicap = le32_At(device->driveInfo.identifyData.nvmeControllerIdentify + NVME_SANICAP);
    // No capability at all is NOT_SUPPORTED here, whereas the ATA function returns SUCCESS for a
    // drive without sanitize.
    if (sanicap == 0)
    {
        return NOT_SUPPORTED;
    }
    support->sanitizeSupported = true;
    support->exitFailureModeSupported = true;
    support->freezeLockSupported = false;
    support->antiFreezeLockSupported = false;
    support->cryptoEraseSupported = (sanicap & SANICAP_CRYPTO_ERASE) != 0;
    support->blockEraseSupported = (sanicap & SANICAP_BLOCK_ERASE) != 0;
    if (sanicap & SANICAP_OVERWRITE)
    {
        support->overwriteSupported = true;
        support->standardOverwrite = true;
    }
    support->noDeallocateInhibited = (sanicap & SANICAP_NO_DEALLOCATE_INHIBITED) != 0;
    // The shift leaves the top two bits, a value from 0 to 3. A SANICAP of A0000003h gives 2 here,
    // with crypto erase, block erase and the no-deallocate inhibited bit set.
    support->noDeallocateModifiesMedia = sanicap >> SANICAP_NODMMAS_SHIFT;
    support->writeAfterCryptoErase = 0;
    support->writeAfterBlockErase = 0;
    if (support->noDeallocateInhibited)
    {
        nvmeGetFeaturesOptions options;
        memset(&options, 0, sizeof(options));
        options.featureIdentifier = NVME_FEATURE_SANITIZE_CONFIG;
        options.featureSelect = 0;
        // The all-ones namespace ID addresses the controller as a whole and not one namespace.
        options.featureNamespaceId = UINT32_MAX;
        if (nvme_Get_Features(device, &options) == SUCCESS)
        {
            // Three values are kept apart: 1 for bit 0 set, 2 for bit 0 clear, 0 for a failed
            // query. The register has to be read before another command is sent, as it belongs to
            // the last one.
            support->noDeallocateResponseMode = (device->driveInfo.lastNvmeDw0 & 0x1) ? 1 : 2;
        }
        else
        {
            support->noDeallocateResponseMode = 0;
        }
    }
    return SUCCESS;
}

// The null checks are made here alone; the three functions it calls use both pointers unchecked.
// The structure is passed on without being cleared.
eReturnValues get_Sanitize_Device_Features(tDevice* device, sanitizeFeatureSupport* support)
{
    if (device == nullptr || support == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return get_ATA_Sanitize_Device_Features(device, support);
    case SCSI_DRIVE:
        return get_SCSI_Sanitize_Supported_Features(device, support);
    case NVME_DRIVE:
        return get_NVMe_Sanitize_Supported_Features(device, support);
    default:
        return NOT_SUPPORTED;
    }
}
