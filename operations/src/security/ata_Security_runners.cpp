// The security procedures that check the drive's state before one command: freeze, set a
// password, unlock, disable a password; and what they share with the erase procedure.
#include "ata_Security.h"

#include <cstring>

#include "ata_cmds_security.h"
#include "ata_helper.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"
#include "security/ata_Security_internal.h"

using namespace ata_security_detail;

namespace
{
// The first steps of every procedure: the path, the refusal of a drive no path reaches (with
// the given text at any verbosity, when there is one), the state, and the refusal of a drive
// without the feature set. SUCCESS when the procedure goes on.
eReturnValues begin_Procedure(tDevice* device, bool forceSATvalid, bool forceSAT, const char* unreachableText,
                              bool& useSAT, ataSecurityStatus& status)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    useSAT = use_SAT_Path(device, forceSATvalid, forceSAT);
    if (!useSAT && device->driveInfo.driveType != ATA_DRIVE)
    {
        if (unreachableText != nullptr)
        {
            drev_printf("%s\n", unreachableText);
        }
        return NOT_SUPPORTED;
    }
    read_Security_State(device, &status, useSAT);
    if (!status.securitySupported)
    {
        print_Not_Supported(device);
        return NOT_SUPPORTED;
    }
    return SUCCESS;
}

void print_Notice(const tDevice* device, const char* text)
{
    if (shows_Notices(device))
    {
        drev_printf("%s\n", text);
    }
}

// The checks of unlock and disable: without a password there is nothing to do, while frozen
// nothing can be done. True when the procedure ends here with `result`.
bool ends_Without_Password(const tDevice* device, const ataSecurityStatus& status, const char* frozenText,
                           eReturnValues& result)
{
    if (!status.securityEnabled)
    {
        print_Notice(device, "Security Feature is not enabled. Nothing to do.");
        result = SUCCESS;
        return true;
    }
    if (status.securityFrozen)
    {
        print_Notice(device, frozenText);
        result = FROZEN;
        return true;
    }
    return false;
}
} // namespace

namespace ata_security_detail
{
bool use_SAT_Path(tDevice* device, bool forceSATvalid, bool forceSAT)
{
    return forceSATvalid ? forceSAT : sat_ATA_Security_Protocol_Supported(device);
}

void read_Security_State(tDevice* device, ataSecurityStatus* status, bool useSAT)
{
    memset(status, 0, sizeof(*status));
    if (!useSAT && device->driveInfo.driveType == ATA_DRIVE)
    {
        uint8_t* identify = static_cast<uint8_t*>(
            safe_calloc_aligned(SECURITY_BLOCK_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
        if (identify != nullptr)
        {
            // On success the record's copy is refreshed; on failure it stays as it was.
            ata_Identify(device, identify, SECURITY_BLOCK_BYTES);
            safe_Free_aligned(&identify);
        }
    }
    get_ATA_Security_Info(device, status, useSAT);
}

bool shows_Notices(const tDevice* device)
{
    return device->verbosity >= VERBOSITY_DEFAULT;
}

void print_Not_Supported(const tDevice* device)
{
    print_Notice(device, "Security Feature Not Supported by device.");
}

void print_Attempts_Exceeded(const tDevice* device)
{
    print_Notice(device, "Password attempts exceeded. You must power cycle the drive to clear the attempt counter "
                         "and retry the operation.");
}

eReturnValues unlock_With_Notice(tDevice* device, bool useSAT, const ataSecurityPassword& password)
{
    if (shows_Notices(device))
    {
        drev_printf("Attempting to unlock security with password = ");
        print_ATA_Security_Password(password);
    }
    const eReturnValues ret = unlock_ATA_Security(device, useSAT, password);
    if (ret != SUCCESS && shows_Notices(device))
    {
        drev_printf("Unable to unlock drive with password = ");
        print_ATA_Security_Password(password);
    }
    return ret;
}
} // namespace ata_security_detail

eReturnValues run_Freeze_ATA_Security(tDevice* device, bool forceSATvalid, bool forceSAT)
{
    bool useSAT = false;
    ataSecurityStatus status;
    const eReturnValues begun = begin_Procedure(device, forceSATvalid, forceSAT, nullptr, useSAT, status);
    if (begun != SUCCESS)
    {
        return begun;
    }
    if (useSAT)
    {
        return scsi_SecurityProtocol_Out(device, SECURITY_PROTOCOL_ATA_PASSWORD, SAT_SECURITY_FREEZE_LOCK, false, 0,
                                         nullptr, SAT_SECURITY_TIMEOUT_SECONDS);
    }
    return ata_Security_Freeze_Lock(device);
}

eReturnValues run_Set_ATA_Security_Password(tDevice* device, bool forceSATvalid, bool forceSAT,
                                            ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    bool useSAT = false;
    ataSecurityStatus status;
    const eReturnValues begun = begin_Procedure(device, forceSATvalid, forceSAT, nullptr, useSAT, status);
    if (begun != SUCCESS)
    {
        return begun;
    }
    if (status.securityFrozen)
    {
        print_Notice(device, "Security is Frozen. Cannot set the password.");
        return FROZEN;
    }
    if (status.securityLocked)
    {
        print_Notice(device, "Security is Locked. Cannot set a password without unlocking or erasing the device (with "
                             "the master password).");
        return FAILURE;
    }
    return set_ATA_Security_Password(device, useSAT, ataPassword);
}

// A failed unlock returns the command's own result (not UNKNOWN), so a caller can tell a refused
// password from a transport failure.
eReturnValues run_Unlock_ATA_Security(tDevice* device, bool forceSATvalid, bool forceSAT,
                                      ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    bool useSAT = false;
    ataSecurityStatus status;
    const eReturnValues begun = begin_Procedure(
        device, forceSATvalid, forceSAT, "Not an ATA drive or ATA security protocol is not supported", useSAT, status);
    if (begun != SUCCESS)
    {
        return begun;
    }
    eReturnValues ended = SUCCESS;
    if (ends_Without_Password(device, status, "Security is Frozen. Cannot Unlock the device.", ended))
    {
        return ended;
    }
    if (!status.securityLocked)
    {
        drev_printf("ATA security is not locked. Nothing to do.\n");
        return SUCCESS;
    }
    if (status.securityCountExpired)
    {
        print_Attempts_Exceeded(device);
        return FAILURE;
    }
    return unlock_With_Notice(device, useSAT, ataPassword);
}

eReturnValues run_Disable_ATA_Security_Password(tDevice* device, bool forceSATvalid, bool forceSAT,
                                                ataSecurityPassword ataPassword)
{
    const passwordWipe wipe(ataPassword);
    bool useSAT = false;
    ataSecurityStatus status;
    const eReturnValues begun = begin_Procedure(device, forceSATvalid, forceSAT, nullptr, useSAT, status);
    if (begun != SUCCESS)
    {
        return begun;
    }
    eReturnValues ended = SUCCESS;
    if (ends_Without_Password(device, status, "Security is Frozen. Cannot disable password.", ended))
    {
        return ended;
    }
    if (status.securityLocked)
    {
        if (status.securityCountExpired)
        {
            print_Attempts_Exceeded(device);
            return FAILURE;
        }
        unlock_With_Notice(device, useSAT, ataPassword);
        // Whether the unlock took is what the drive says now.
        read_Security_State(device, &status, useSAT);
        if (status.securityLocked)
        {
            print_Notice(device, "Security is Locked. Cannot disable password.");
            return FAILURE;
        }
    }
    return disable_ATA_Security_Password(device, useSAT, ataPassword);
}
