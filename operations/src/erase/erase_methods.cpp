// A drive's erase methods, fastest first: sanitize, format, ATA security, write same and
// overwrite, each with its speed rank, sanitization class and note, and the estimated minutes of
// a full overwrite.
#include "operations.h"

#include <cstring>

#include "ata_Security.h"
#include "device_utils.h"
#include "dst.h"
#include "erase/erase_methods_internal.h"
#include "erase/writesame_internal.h"
#include "format.h"
#include "sanitize.h"

namespace
{
constexpr const char* NOTE_CANNOT_BE_STOPPED = "Cannot be stopped, even with a power cycle.";
constexpr const char* NOTE_PASSWORD = "Requires setting device password. Password cleared upon success.";
constexpr const char* NOTE_BIOS_PASSWORD = "Use the password set in the BIOS/UEFI or disable it from BIOS/UEFI.";
// Stands for a security erase time that gives no usable estimate. get_Supported_Erase_Methods
// leaves such a time out, because at 65535 minutes it would outlast the longest self-test time
// estimate_Minutes can form (255 * 60 + 255 = 15555) and would be returned as the estimate.
constexpr uint16_t ERASE_TIME_UNKNOWN = 0xFFFF;
constexpr uint16_t ENHANCED_ERASE_FASTEST_MINUTES = 2;
// The rates are multiplied by RATE_UNIT_BYTES to give bytes per second: 472,050,000 for an SSD and
// 157,350,000 for other drives.
constexpr double SSD_RATE = 450.0;
constexpr double HDD_RATE = 150.0;
constexpr double RATE_UNIT_BYTES = 1049000.0;

// The note of a sanitize crypto or block erase by the drive's write-after-erase requirement.
const char* write_After_Note(uint32_t requirement, bool crypto)
{
    // Compared before the range check below, so this value keeps its own text whatever its number
    // is.
    if (requirement == WRITE_AFTER_ERASE_PI_MAY_REQUIRE)
        return crypto ? "PI formatting may require write after crypto erase."
                      : "PI formatting may require write after block erase.";
    if (requirement >= 2)
        return crypto ? "Cannot be stopped, even with a power cycle. Write after crypto erase required."
                      : "Cannot be stopped, even with a power cycle. Write after block erase required.";
    return NOTE_CANNOT_BE_STOPPED;
}

// ask_Drive fills the last four members, while get_Supported_Erase_Methods sets the two flags
// itself. Only the flags have initializers here, so the other members must not be read before
// ask_Drive has run.
struct driveAnswers
{
    bool writeSame = false;
    bool formatUnit = false;
    sanitizeFeatureSupport sanitize;
    ataSecurityStatus security;
    nvmeFormatSupport nvmeFormat;
    writeAfterEraseRequirement requirement;
};

void ask_Drive(tDevice* device, driveAnswers& answers)
{
    // The results of the queries below are not checked. Zeroing first means that a query which
    // fails without writing leaves its support flags false, and the matching methods are then not
    // listed.
    memset(&answers.sanitize, 0, sizeof(answers.sanitize));
    memset(&answers.security, 0, sizeof(answers.security));
    memset(&answers.nvmeFormat, 0, sizeof(answers.nvmeFormat));
    memset(&answers.requirement, 0, sizeof(answers.requirement));
    get_Sanitize_Device_Features(device, &answers.sanitize);
    // Must come before the security query, which takes the answer as an argument.
    const bool sat = sat_ATA_Security_Protocol_Supported(device);
    get_ATA_Security_Info(device, &answers.security, sat);
    get_NVMe_Format_Support(device, &answers.nvmeFormat);
    is_Write_After_Erase_Required(device, &answers.requirement);
}

// The longer of the given minutes and the extended self-test, else an estimate from the capacity.
uint32_t estimate_Minutes(tDevice* device, uint32_t minutes)
{
    uint8_t hours = 0;
    uint8_t testMinutes = 0;
    // Both values start at 0, so a drive that reports no self-test time adds nothing here and the
    // capacity estimate can take over. For example, 2 h 30 min gives 150, which replaces a
    // security erase time of 120.
    get_Long_DST_Time(device, &hours, &testMinutes);
    const uint32_t selfTest = static_cast<uint32_t>(hours) * 60 + testMinutes;
    if (selfTest > minutes)
        minutes = selfTest;
    // Reached with 0 only when neither the security erase time nor the self-test gave a value.
    if (minutes == 0)
    {
        const double bytes = static_cast<double>(device->driveInfo.maxLba * device->driveInfo.logicalBlockSize);
        const double rate = is_SSD(device) ? SSD_RATE : HDD_RATE;
        // The fraction is cut off: 10^12 bytes on a hard drive take about 6355 seconds, giving 105
        // minutes, and on an SSD about 2118 seconds, giving 35. A drive that needs less than a
        // minute gives 0.
        minutes = static_cast<uint32_t>(bytes / (rate * RATE_UNIT_BYTES) / 60.0);
    }
    return minutes;
}
} // namespace

// Sets every byte of all MAX_SUPPORTED_ERASE_METHODS entries, so the array must have that full
// size. It has to run before the first write_Entry, whose result it would overwrite; slots that
// stay unused keep the 0xFF pattern.
void erase_detail::clear_Erase_List(supportedEraseMethod* list)
{
    memset(list, 0xFF, sizeof(supportedEraseMethod) * MAX_SUPPORTED_ERASE_METHODS);
}

void erase_detail::write_Entry(supportedEraseMethod& entry, eraseMethodCode code, const char* name, uint8_t rank,
                               eraseMethodClass eraseClass, const char* note)
{
    entry.eraseMethodCode = code;
    // Longer names are cut so that the terminator still fits.
    const size_t nameLength = strnlen(name, MAX_ERASE_NAME_LENGTH - 1);
    memcpy(entry.eraseName, name, nameLength);
    entry.eraseName[nameLength] = '\0';
    entry.speedRank = rank;
    entry.eraseClass = eraseClass;
    // Without a note the warning text is left untouched, so after clear_Erase_List it holds 0xFF
    // bytes and no terminator. Readers must test this flag before using the text.
    entry.warningValid = note != nullptr;
    if (note != nullptr)
    {
        const size_t length = strnlen(note, MAX_ERASE_WARNING_LENGTH - 1);
        memcpy(entry.warning, note, length);
        entry.warning[length] = '\0';
    }
}

eReturnValues get_Supported_Erase_Methods(tDevice* device,
                                          supportedEraseMethod eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                          uint32_t* overwriteEraseTimeEstimateMinutes)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    driveAnswers answers;
    uint64_t writeSameLimit = 0;
    // The range starts at LBA 0 and maxLba is the last address, so the block count is one more.
    answers.writeSame = erase_detail::write_Same_Can_Cover(device, 0, device->driveInfo.maxLba + 1, &writeSameLimit);
    answers.formatUnit = is_Format_Unit_Supported(device, nullptr);
    if (eraseMethods == nullptr)
        return BAD_PARAMETER;
    // The estimate is optional. Its 0 means not yet known, both for the security erase check and
    // for estimate_Minutes further down.
    if (overwriteEraseTimeEstimateMinutes != nullptr)
        *overwriteEraseTimeEstimateMinutes = 0;
    erase_detail::clear_Erase_List(eraseMethods);
    ask_Drive(device, answers);

    const eDeviceKind type = device->driveInfo.driveType;
    const bool ssd = is_SSD(device);
    const sanitizeFeatureSupport& sanitize = answers.sanitize;
    const ataSecurityStatus& security = answers.security;
    const bool nvmeFormat = type == NVME_DRIVE && answers.nvmeFormat.formatSupported;
    const bool formatUnit = answers.formatUnit && type == SCSI_DRIVE;
    const char* passwordNote = security.securityEnabled ? NOTE_BIOS_PASSWORD : NOTE_PASSWORD;
    // These three flags keep a method from being listed twice, since each can be added at an early
    // or a later place depending on the drive.
    bool formatUnitAdded = false;
    bool nvmFormatAdded = false;
    bool enhancedAdded = false;
    uint32_t next = 0;
    // Entries land in the order of the calls below and nothing sorts them afterwards, so a new
    // method belongs at the place its rank calls for. MAX_SUPPORTED_ERASE_METHODS must cover all
    // the calls that can run for one drive.
    auto add = [&](eraseMethodCode code, const char* name, uint8_t rank, eraseMethodClass eraseClass,
                   const char* note) {
        erase_detail::write_Entry(eraseMethods[next++], code, name, rank, eraseClass, note);
    };

    if (sanitize.cryptoEraseSupported)
        add(ERASE_SANITIZE_CRYPTO, "Sanitize Crypto Erase", 0, ERASE_CLASS_PURGE,
            write_After_Note(answers.requirement.cryptoErase, true));
    if (sanitize.blockEraseSupported)
        add(ERASE_SANITIZE_BLOCK, "Sanitize Block Erase", 1, ERASE_CLASS_PURGE,
            write_After_Note(answers.requirement.blockErase, false));
    // An SSD gets Format Unit here with rank 2; any other SCSI drive gets it below with rank 8,
    // after the sanitize overwrite.
    if (formatUnit && ssd)
    {
        add(ERASE_FORMAT_UNIT, "Format Unit", 2, ERASE_CLASS_CLEAR,
            "If interrupted, must be restarted from the beginning.");
        formatUnitAdded = true;
    }
    if (nvmeFormat && answers.nvmeFormat.cryptographicEraseSupported)
        add(ERASE_NVM_FORMAT_CRYPTO_SECURE_ERASE, "NVM Format: Crypto Erase", 0, ERASE_CLASS_CLEAR_POSSIBLE_PURGE,
            nullptr);
    if (nvmeFormat && ssd)
    {
        add(ERASE_NVM_FORMAT_USER_SECURE_ERASE, "NVM Format: User Data Erase", 1, ERASE_CLASS_CLEAR, nullptr);
        nvmFormatAdded = true;
    }
    // Only a reported time of exactly 2 minutes earns this early place. Any other time is compared
    // with the normal security erase further down.
    if (security.enhancedEraseSupported && security.enhancedEraseTimeMinutes == ENHANCED_ERASE_FASTEST_MINUTES)
    {
        add(ERASE_ATA_SECURITY_ENHANCED, "ATA Enhanced Security Erase", 5, ERASE_CLASS_PURGE, passwordNote);
        enhancedAdded = true;
    }
    if (sanitize.overwriteSupported)
        add(ERASE_SANITIZE_OVERWRITE, "Sanitize Overwrite Erase", 7, ERASE_CLASS_PURGE, NOTE_CANNOT_BE_STOPPED);
    if (formatUnit && !formatUnitAdded)
    {
        add(ERASE_FORMAT_UNIT, "Format Unit", 8, ERASE_CLASS_CLEAR,
            "If interupted, must be restarted from the beginning.");
        formatUnitAdded = true;
    }
    if (nvmeFormat && !nvmFormatAdded)
    {
        add(ERASE_NVM_FORMAT_USER_SECURE_ERASE, "NVM Format: User Data Erase", 8, ERASE_CLASS_CLEAR, nullptr);
        nvmFormatAdded = true;
    }
    if (answers.writeSame)
        add(ERASE_WRITE_SAME, "Write Same Erase", 9, ERASE_CLASS_CLEAR, "Host may abort erase with disc access.");
    const bool enhancedOffered = security.securitySupported && !enhancedAdded && security.enhancedEraseSupported;
    // Enhanced erase goes ahead of the normal one when it is no slower: 120 against 120 minutes
    // gives rank 10, before the normal erase's 11. At 180 against 120 it is added after it, with
    // rank 12.
    if (enhancedOffered && security.enhancedEraseTimeMinutes <= security.securityEraseTimeMinutes)
    {
        add(ERASE_ATA_SECURITY_ENHANCED, "ATA Enhanced Security Erase", 10, ERASE_CLASS_PURGE, passwordNote);
        enhancedAdded = true;
    }
    if (security.securitySupported)
        add(ERASE_ATA_SECURITY_NORMAL, "ATA Security Erase", 11, ERASE_CLASS_CLEAR, NOTE_PASSWORD);
    if (enhancedOffered && !enhancedAdded && security.enhancedEraseTimeMinutes > security.securityEraseTimeMinutes)
        add(ERASE_ATA_SECURITY_ENHANCED, "ATA Enhanced Security Erase", 12, ERASE_CLASS_PURGE, NOTE_PASSWORD);
    if (overwriteEraseTimeEstimateMinutes != nullptr && *overwriteEraseTimeEstimateMinutes == 0 &&
        security.securitySupported && security.securityEraseTimeMinutes != ERASE_TIME_UNKNOWN)
        *overwriteEraseTimeEstimateMinutes = security.securityEraseTimeMinutes;
    // Added without a condition, so a successful call returns at least this one method.
    add(ERASE_OVERWRITE, "Overwrite Erase", 13, ERASE_CLASS_CLEAR, nullptr);
    // Runs last because it takes the security erase time stored above as its lower bound.
    if (overwriteEraseTimeEstimateMinutes != nullptr)
        *overwriteEraseTimeEstimateMinutes = estimate_Minutes(device, *overwriteEraseTimeEstimateMinutes);
    return SUCCESS;
}
