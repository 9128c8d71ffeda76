// The ATA security erase procedure: a temporary password when none is set, the time estimate,
// the erase under the device lock, the check of the result (a reset, the sense data, the state
// the drive reports afterwards) and the removal of the temporary password when the erase did not
// take it away.
#include "ata_Security.h"

#include <cstring>

#include "ata_helper.h"
#include "device_utils.h"
#include "drev_clock.h"
#include "io_utils.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "precision_timer.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "security/ata_Security_internal.h"
#include "sg_helper.h"
#include "time_utils.h"

using namespace ata_security_detail;

namespace
{
// Runs an ATA security erase from the first checks to the cleanup. The transport, native or SAT,
// is settled once and handed to each helper. The drive must have a password before it can erase,
// so one is set when none exists; the erase then runs under the device lock and is judged by its
// result, the sense data and a fresh reading of the security state. The helpers share the last
// registers and sense data in the device record, so the completion check has to follow the erase
// before another command replaces them.
constexpr uint32_t INFINITE_TIMEOUT_SECONDS = 0xFFFFFFFF;
constexpr uint32_t LONGEST_TIMEOUT_SECONDS = 4294967;
// The messages in announce_Erase spell out this limit and the next as text, so a change here must
// be made there as well.
constexpr uint16_t EXTENDED_FORMAT_MAX_MINUTES = 65532;
constexpr uint16_t NORMAL_FORMAT_MAX_MINUTES = 508;
constexpr uint64_t SECONDS_PER_MINUTE = 60;
constexpr uint64_t NANOSECONDS_PER_SECOND = 1000000000ULL;

// The signature a drive's registers carry after a reset (DRDY and DSC, diagnostic code 01h).
constexpr uint8_t RESET_STATUS = 0x50;
constexpr uint8_t RESET_ERROR = 0x01;
// POWER ON, RESET, OR BUS DEVICE RESET OCCURRED.
constexpr uint8_t ASC_RESET_OCCURRED = 0x29;
constexpr uint8_t ASCQ_RESET_OCCURRED = 0x00;

constexpr uint16_t REQUEST_SENSE_BYTES = SENSE_DATA_SIZE;
constexpr uint32_t ATA_INFORMATION_VPD_BYTES = 572;

// Key, ASC and ASCQ must all match: a unit attention with 29h but a qualifier other than 00h is
// not counted as a reset.
bool sense_Shows_Reset(const uint8_t* sense)
{
    uint8_t key = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense, SENSE_DATA_SIZE, &key, &asc, &ascq, &fru);
    return key == SENSE_KEY_UNIT_ATTENTION && asc == ASC_RESET_OCCURRED && ascq == ASCQ_RESET_OCCURRED;
}

// Step by step what the erase will do and how long the drive expects it to take.
void announce_Erase(const tDevice* device, bool enhanced, const ataSecurityPassword& password, uint16_t estimate,
                    bool extendedFormat)
{
    if (!shows_Notices(device))
    {
        return;
    }
    drev_printf("Starting %s", enhanced ? "Enhanced ATA Security Erase using " : "ATA Security Erase using ");
    drev_printf("%s", password.passwordType == ATA_PASSWORD_MASTER ? "Master password: " : "User password: ");
    print_ATA_Security_Password(password);
    // An estimate of 0 means the drive gave none, so no completion time is worked out.
    if (estimate != 0)
    {
        uint32_t minutes = estimate;
        // This value is a marker for "longer than can be expressed", not a number of minutes. The
        // maximum of the drive's time format takes its place, and a ">" is printed before it.
        const bool capped = estimate == ATA_SECURITY_MAX_TIME_EXCEEDED;
        if (capped)
        {
            minutes = extendedFormat ? EXTENDED_FORMAT_MAX_MINUTES : NORMAL_FORMAT_MAX_MINUTES;
            drev_printf("\n\tThe drive reported an estimated erase time longer than\n");
            drev_printf(extendedFormat ? "\t65532 minutes (max per ATA specification).\n"
                                       : "\t508 minutes (max per ATA specification).\n");
        }
        // One clock reading serves both times shown, so they differ by exactly the estimate: 120
        // minutes adds 7200 seconds.
        const time_t now = get_Drev_Clock()->wall_Time();
        char nowText[TIME_STRING_LENGTH] = {};
        drev_printf("\n\tCurrent Time: %s\tDrive reported completion time: ",
                    get_Current_Time_String(&now, nowText, sizeof(nowText)));
        if (capped)
        {
            drev_printf(">");
        }
        print_Minutes(minutes);
        drev_printf("from now.\n");
        const time_t done = get_Future_Date_And_Time(now, minutes * SECONDS_PER_MINUTE);
        char doneText[TIME_STRING_LENGTH] = {};
        drev_printf("\tEstimated completion Time : %s\n", get_Current_Time_String(&done, doneText, sizeof(doneText)));
    }
    else
    {
        drev_printf("\n\tThe drive did not report an erase time estimate.\n");
        drev_printf("\tA completion estimate is not available for this drive.\n");
    }
    drev_printf("\n\tPlease DO NOT remove power to the drive during the erase\n");
    drev_printf("\tas this will leave it in an uninitialized state with the password set.\n");
    drev_printf("\tIf the power is removed, rerun this test with your utility.\n");
    drev_printf("\tUpon erase completion, the password is automatically cleared.\n\n");
}

// The erase command under the device lock, timed.
eReturnValues run_Erase_Locked(tDevice* device, eATASecurityEraseType eraseType, bool useSAT,
                               const ataSecurityPassword& password, drevtimer& timer)
{
    // The largest value is passed only where the system treats it as no limit; elsewhere a long
    // but finite timeout is used.
    const uint32_t timeout = os_Is_Infinite_Timeout_Supported() ? INFINITE_TIMEOUT_SECONDS : LONGEST_TIMEOUT_SECONDS;
    os_Lock_Device(device);
    os_Unmount_File_Systems_On_Device(device);
    // The timer covers the erase commands alone, without the time spent locking and unmounting.
    start_Timer(&timer);
    // The password goes in by value and the callee wipes its own copy, so the caller's stays
    // usable for the cleanup. The result is held until after the unlock, which therefore also
    // happens when the erase fails.
    const eReturnValues ret = start_ATA_Security_Erase(device, eraseType, timeout, useSAT, password);
    stop_Timer(&timer);
    os_Unlock_Device(device);
    return ret;
}

// Whether the drive was reset during the erase, and the erase's result after what REQUEST SENSE
// reports now.
eReturnValues check_Completion(tDevice* device, bool useSAT, eReturnValues eraseResult, bool& resetSeen)
{
    const ataReturnedRegisters& registers = device->driveInfo.lastAtaRegisters;
    // The register signature counts only on the native path; over SAT a reset has to show in the
    // sense data.
    resetSeen = !useSAT && registers.status == RESET_STATUS && registers.error == RESET_ERROR;
    resetSeen = resetSeen || sense_Shows_Reset(device->driveInfo.lastSenseData);
    uint8_t* sense = static_cast<uint8_t*>(
        safe_calloc_aligned(REQUEST_SENSE_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (sense == nullptr)
    {
        // Without a buffer, the erase result and the reset evidence gathered so far stand as they
        // are.
        return eraseResult;
    }
    scsi_Request_Sense_Cmd(device, false, sense, REQUEST_SENSE_BYTES);
    if (device->verbosity >= VERBOSITY_BUFFERS)
    {
        drev_printf("ATA Security Validate Erase Completion, validate completion buffer:\n");
        print_Data_Buffer(sense, REQUEST_SENSE_BYTES, true);
        drev_printf("ATA Security Validate Erase Completion, request sense command completion:\n");
        print_Data_Buffer(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, true);
    }
    // The reset may be reported in the data returned by REQUEST SENSE or in the sense of that
    // command itself, so both are tested. Evidence found earlier is kept.
    resetSeen = resetSeen || sense_Shows_Reset(sense) || sense_Shows_Reset(device->driveInfo.lastSenseData);
    uint8_t key = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense, REQUEST_SENSE_BYTES, &key, &asc, &ascq, &fru);
    const eReturnValues senseResult = check_Sense_Key_ASC_ASCQ_And_FRU(device, key, asc, ascq, fru);
    safe_Free_aligned(&sense);
    // The sense data can turn a success into a failure but never the reverse: an erase that failed
    // keeps its own error code.
    if (eraseResult == SUCCESS && senseResult != SUCCESS)
    {
        return senseResult;
    }
    return eraseResult;
}

// The state after the erase, read fresh from the drive. False, with the record zeroed, when it
// could not be read: a stale record must not pass for an erased drive.
bool read_State_After(tDevice* device, bool useSAT, ataSecurityStatus& after)
{
    bool fresh = true;
    if (useSAT)
    {
        uint8_t* vpd = static_cast<uint8_t*>(
            safe_calloc_aligned(ATA_INFORMATION_VPD_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
        if (vpd != nullptr)
        {
            scsi_Inquiry(device, vpd, ATA_INFORMATION_VPD_BYTES, VPD_ATA_INFORMATION, true, false);
            safe_Free_aligned(&vpd);
        }
    }
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        uint8_t* identify = static_cast<uint8_t*>(
            safe_calloc_aligned(SECURITY_BLOCK_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
        const eReturnValues identified =
            identify != nullptr ? ata_Identify(device, identify, SECURITY_BLOCK_BYTES) : MEMORY_FAILURE;
        safe_Free_aligned(&identify);
        // A failed Identify spoils the reading only on the native path; over SAT the decision
        // rests on the support flag tested below.
        fresh = useSAT || identified == SUCCESS;
    }
    memset(&after, 0, sizeof(after));
    get_ATA_Security_Info(device, &after, useSAT);
    // A zeroed record looks just like an erased drive, with no password and no lock. Callers must
    // therefore use the return value, or the support flag, to tell the two apart.
    if (!fresh || !after.securitySupported)
    {
        memset(&after, 0, sizeof(after));
        return false;
    }
    return true;
}

void print_Elapsed(const tDevice* device, const drevtimer& timer)
{
    if (!shows_Notices(device))
    {
        return;
    }
    const uint64_t nanoseconds = get_Nano_Seconds(timer);
    uint16_t days = 0;
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    convert_Seconds_To_Displayable_Time(nanoseconds / NANOSECONDS_PER_SECOND, nullptr, &days, &hours, &minutes,
                                        &seconds);
    // Whole seconds are used here, so a run of 400,000,000 ns comes out as all zeros and is
    // printed from the nanoseconds instead.
    if (days != 0 || hours != 0 || minutes != 0 || seconds != 0)
    {
        print_Time_To_Screen(nullptr, &days, &hours, &minutes, &seconds);
    }
    else
    {
        print_Command_Time(nanoseconds);
    }
    drev_printf("\n\n");
}

// Prints without asking whether notices are wanted, so callers must check that first.
void print_Password_Left(const ataSecurityPassword& password)
{
    drev_printf("\tErase password that was used was: ");
    print_ATA_Security_Password(password);
}

// The temporary password after an erase that did not end well: unlocked when the drive locked,
// then disabled; or the warning that it is still set.
void clear_Temporary_Password(tDevice* device, bool useSAT, const ataSecurityPassword& password,
                              ataSecurityStatus& state)
{
    // A locked drive does not accept the disable command, so it is unlocked first. The state read
    // afterwards, not the unlock's return code, shows whether that worked.
    if (state.securityLocked)
    {
        unlock_ATA_Security(device, useSAT, password);
        read_State_After(device, useSAT, state);
    }
    // The support flag matters here: after a failed reading the record is all zeros, and without
    // this test it would pass for a drive with no password and the warning below would be lost.
    if (state.securitySupported && !state.securityEnabled && !state.securityLocked)
    {
        return; // the drive holds no password any more
    }
    const bool notices = shows_Notices(device);
    if (state.securityEnabled && !state.securityLocked)
    {
        if (disable_ATA_Security_Password(device, useSAT, password) == SUCCESS)
        {
            if (notices)
            {
                drev_printf("\tThe ATA Security password used during erase has been cleared.\n");
            }
            return;
        }
        if (notices)
        {
            drev_printf("\tWARNING!!! Unable to remove the ATA security password used during erase!!\n");
            print_Password_Left(password);
        }
        return;
    }
    // Reached when the drive is still locked or its state could not be read; in neither case is a
    // disable attempted.
    if (notices)
    {
        drev_printf("\tWARNING!!! The drive is in a security state where clearing the password is not possible!\n");
        drev_printf("\tPlease power cycle the drive and try clearing the password upon powerup.\n");
        print_Password_Left(password);
    }
}
} // namespace

// Refusals before the erase have their own codes, such as NOT_SUPPORTED or FROZEN. Once the erase
// has been started, any bad outcome is returned as FAILURE, whatever the command itself reported.
eReturnValues run_ATA_Security_Erase(tDevice* device, eATASecurityEraseType eraseType, bool forceSATvalid,
                                     bool forceSAT, ataSecurityPassword ataPassword)
{
    // Declared first so that the password copy is wiped on every return path, the early ones
    // included.
    const passwordWipe wipe(ataPassword);
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    bool useSAT = sat_ATA_Security_Protocol_Supported(device);
    if (device->driveInfo.driveType != ATA_DRIVE && !useSAT)
    {
        if (shows_Notices(device))
        {
            drev_printf("ATA Security Erase not supported on this drive\n");
        }
        return NOT_SUPPORTED;
    }
    // `forceSAT` is looked at only when `forceSATvalid` is set. The choice must be final before
    // the security state is read, as that reading and all later commands use the same path.
    if (forceSATvalid)
    {
        useSAT = forceSAT;
    }
    const bool enhanced = eraseType == ATA_SECURITY_ERASE_ENHANCED_ERASE;
    const bool notices = shows_Notices(device);
    ataSecurityStatus status;
    read_Security_State(device, &status, useSAT);
    if (!status.securitySupported)
    {
        if (notices)
        {
            drev_printf("ATA security not supported.\n");
        }
        return NOT_SUPPORTED;
    }
    if (enhanced && !status.enhancedEraseSupported)
    {
        if (notices)
        {
            drev_printf("Enhanced ATA security erase is not supported on this drive.\n");
        }
        return NOT_SUPPORTED;
    }
    // A frozen drive rejects security commands until it is power cycled, so the procedure stops
    // before it tries to set a password.
    if (status.securityFrozen)
    {
        if (notices)
        {
            drev_printf("ATA security is frozen.\n");
        }
        return FROZEN;
    }
    const uint16_t estimate = enhanced ? status.enhancedEraseTimeMinutes : status.securityEraseTimeMinutes;
    if (status.securityCountExpired)
    {
        print_Attempts_Exceeded(device);
        return FAILURE;
    }
    // Remembers who set the password. One that was already on the drive belongs to the user and is
    // never removed here; only a password set below is cleaned up after a bad erase.
    const bool temporaryPassword = !status.securityEnabled;
    if (temporaryPassword)
    {
        if (notices)
        {
            drev_printf("Setting ATA Security password to ");
            print_ATA_Security_Password(ataPassword);
        }
        if (set_ATA_Security_Password(device, useSAT, ataPassword) != SUCCESS)
        {
            if (notices)
            {
                drev_printf("Failed to set ATA Security Password. Cannot erase drive.\n");
            }
            return FAILURE;
        }
    }
    announce_Erase(device, enhanced, ataPassword, estimate, status.extendedTimeFormat);

    drevtimer timer = {};
    eReturnValues eraseResult = run_Erase_Locked(device, eraseType, useSAT, ataPassword, timer);
    bool resetSeen = false;
    // Must come before read_State_After, whose commands would replace the registers and sense data
    // examined here.
    eraseResult = check_Completion(device, useSAT, eraseResult, resetSeen);

    ataSecurityStatus after;
    const bool stateKnown = read_State_After(device, useSAT, after);
    // A successful command is not enough: if the drive still reports a password or a lock, or its
    // state cannot be read, the erase counts as failed.
    const bool erased = eraseResult == SUCCESS && stateKnown && !after.securityEnabled && !after.securityLocked;
    const eReturnValues ret = erased ? SUCCESS : FAILURE;
    if (notices)
    {
        drev_printf(erased ? "\tATA security erase has completed successfully.\n\tTime to erase was "
                           : "\tATA Security erase failed to complete after ");
    }
    print_Elapsed(device, timer);
    // A reset leads to the cleanup even after a good erase; if the drive holds no password by
    // then, the helper returns without doing anything. `ret` is already fixed, so the outcome of
    // the cleanup does not change the result.
    if ((!erased || resetSeen) && temporaryPassword)
    {
        clear_Temporary_Password(device, useSAT, ataPassword, after);
    }
    if (resetSeen && notices)
    {
        drev_printf("\tThe host reset the drive during the erase.\n\tEnsure no other applications are trying to "
                    "access\n\tthe drive while it is erasing.\n");
    }
    // Done after a failed erase too, since part of the data may already be gone.
    os_Update_File_System_Cache(device);
    return ret;
}
