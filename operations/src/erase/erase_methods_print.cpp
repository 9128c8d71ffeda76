// The printed erase-method list with the sanitization classes explained and the overwrite time.
#include "operations.h"

#include "output_sink.h"
#include "time_utils.h"

namespace
{
// Takes a plain integer, so a class outside the four known ones reaches the default. That returns
// an empty string and not null, which keeps the %s in the list valid and prints "()".
const char* class_Text(int32_t eraseClass)
{
    switch (eraseClass)
    {
    case ERASE_CLASS_UNKNOWN:
        return "Unknown";
    case ERASE_CLASS_CLEAR:
        return "Clear";
    case ERASE_CLASS_CLEAR_POSSIBLE_PURGE:
        return "Clear, Possible Purge";
    case ERASE_CLASS_PURGE:
        return "Purge";
    default:
        return "";
    }
}

// The four codes whose presence in the list earns the closing remark that cryptographic erase
// completes in seconds. A new cryptographic method has to be added here as well, or the remark is
// missing on a drive that offers only that one.
bool is_Crypto(int32_t code)
{
    return code == ERASE_SANITIZE_CRYPTO || code == ERASE_TCG_REVERT_SP || code == ERASE_TCG_REVERT ||
           code == ERASE_NVM_FORMAT_CRYPTO_SECURE_ERASE;
}

// The printing loop adds the line end to each string, so only extra blank lines are written here,
// as in front of the last entry.
const char* const HEADER[] = {
    "Data sanitization capabilities:",
    "\tRecommendation - Restore the MaxLBA of the device prior to any erase in",
    "\t                 order to allow the drive to erase all user addressable",
    "\t                 sectors. For ATA devices this means restoring ",
    "\t                 HPA + DCO / AMAC to restore the maxLBA.",
    "\t                 Restoring the MaxLBA also allows full verification of",
    "\t                 all user addressable space on the device without a",
    "\t                 limitation from a lower maxLBA.",
    "\tClear - Logical techniques are applied to all addressable storage",
    "\t        locations, protecting against simple, non-invasive data",
    "\t        recovery techniques.",
    "\tClear, Possible Purge - Cryptographic erase is a purge if the vendor",
    "\t        implementation meets the requirements in IEEE 2883-2022.",
    "\tPurge - Logical techniques that target user data, overprovisioning,",
    "\t        unused space, and bad blocks rendering data recovery infeasible",
    "\t        even with state-of-the-art laboratory techniques.",
    "\nErase Methods supported by this drive (listed fastest to slowest):",
};
} // namespace

void print_Supported_Erase_Methods(tDevice* device,
                                   supportedEraseMethod const eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                   uint32_t* overwriteEraseTimeEstimateMinutes)
{
    (void)device;
    // Without a list nothing is printed, not even a time estimate the caller passed.
    if (eraseMethods == nullptr)
        return;
    for (const char* line : HEADER)
        drev_printf("%s\n", line);
    bool crypto = false;
    bool blockErase = false;
    // Unused entries are skipped, not taken as the end, and the printed number is the slot index
    // plus one. With slots 0 and 2 in use the lines are numbered 1 and 3.
    for (uint32_t i = 0; i < MAX_SUPPORTED_ERASE_METHODS; ++i)
    {
        const supportedEraseMethod& entry = eraseMethods[i];
        if (entry.eraseMethodCode == ERASE_NOT_USED)
            continue;
        crypto = crypto || is_Crypto(entry.eraseMethodCode);
        blockErase = blockErase || entry.eraseMethodCode == ERASE_SANITIZE_BLOCK;
        // A "*" in a format takes an int, hence the cast. The width serves twice: it pads short
        // names so the classes line up, and as precision it stops the read at the field's length.
        const int nameWidth = static_cast<int>(MAX_ERASE_NAME_LENGTH);
        if (entry.warningValid)
            drev_printf("%2u %-*.*s (%s)\n\tNOTE: %-*.*s\n", i + 1, nameWidth, nameWidth, entry.eraseName,
                        class_Text(entry.eraseClass), static_cast<int>(MAX_ERASE_WARNING_LENGTH),
                        static_cast<int>(MAX_ERASE_WARNING_LENGTH), entry.warning);
        else
            drev_printf("%2u %-*.*s (%s)\n\n", i + 1, nameWidth, nameWidth, entry.eraseName,
                        class_Text(entry.eraseClass));
    }
    // A null estimate also drops the crypto and block erase remarks, which belong to the time
    // section.
    if (overwriteEraseTimeEstimateMinutes == nullptr)
        return;
    uint8_t years = 0;
    uint16_t days = 0;
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    // The widening comes before the multiplication. In 32 bits 71582789 minutes times 60 would
    // wrap from 4294967340 to 44 seconds.
    convert_Seconds_To_Displayable_Time(static_cast<uint64_t>(*overwriteEraseTimeEstimateMinutes) * 60, &years, &days,
                                        &hours, &minutes, &seconds);
    drev_printf("The minimum time to overwrite erase this drive is approximately:\n\t");
    print_Time_To_Screen(nullptr, &days, &hours, &minutes, &seconds);
    drev_printf("\n");
    drev_printf("The actual time to erase may take longer.\n");
    if (crypto)
        drev_printf("Cryptographic erase completes in seconds.\n");
    if (blockErase)
        drev_printf("Blockerase should also complete in under a minute.\n");
    drev_printf("\n");
}
