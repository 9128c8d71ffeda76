// Tunable capacity of the Orvik drives: whether the over-provisioning can be switched between 28
// and 7 percent, and the maximum LBA of the other setting, from the IDEMA capacity rule.
#include <cinttypes>
#include <cmath>
#include <cstdint>

#include "ata_cmds_security.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "output_sink.h"
#include "vendor/vornake_orvik_internal.h"
#include "vornake_orvik_operations.h"

using namespace vendor;

namespace
{
constexpr uint16_t ID_AMAC_SUPPORTED = 0x0100; // word 119
constexpr size_t ID_VENDOR_DLC_WORD = 131;
constexpr uint16_t ID_VENDOR_DLC_ENABLED = 0x0002;

// IDEMA: a drive of C decimal gigabytes has 97,696,368 + 1,953,504 x (C - 50) 512-byte sectors.
constexpr uint64_t IDEMA_BASE_SECTORS = 97696368;
constexpr uint64_t IDEMA_SECTORS_PER_GB = 1953504;
constexpr uint64_t IDEMA_BASE_GB = 50;

constexpr int OVER_PROVISIONING_HIGH = 28;
constexpr int OVER_PROVISIONING_LOW = 7;
// The two factors give the usual sizes: 1024 raw becomes 960 GB with this one and 800 GB with the
// next.
constexpr double HIGH_TO_LOW_FACTOR = 0.9375;  // user share of the raw size at 7 %
constexpr double LOW_TO_HIGH_FACTOR = 0.78125; // at 28 %

void say(const tDevice* device, const char* message)
{
    if (verbose(device))
        drev_printf("%s\n", message);
}

// One row of the precondition table in check_ATA_Orvik_Tunable: whether the condition rules the
// drive out, and what to print if it does.
struct refusal
{
    bool refused;
    const char* message;
};

// Joins four 16-bit identify words, lowest word first on the drive, by starting from the highest.
// The decrement sits in the loop test because an unsigned index cannot go below 0 to end the loop.
uint64_t identify_Lba48_Sectors(const tDevice* device)
{
    uint64_t sectors = 0;
    for (size_t i = 4; i-- > 0;)
        sectors = (sectors << 16) | get_ATA_Identify_Word(device, ATA_ID_LBA48_CAPACITY + i);
    return sectors;
}

// The largest power of two not above the size (0 for 0).
uint64_t power_Of_Two_Below(uint64_t size)
{
    uint64_t power = 0;
    // For sizes of 2^63 and more the shift finally drops the bit and gives 0; the test for 0 ends
    // the loop there.
    for (uint64_t bit = 1; bit != 0 && bit <= size; bit <<= 1)
        power = bit;
    return power;
}

// The over-provisioning in percent, rounded up; false when the sizes give no sensible value.
bool over_Provisioning(uint64_t rawGiB, uint64_t userSectors, int& percent)
{
    // Below the base the unsigned subtraction would wrap to a huge size. Passing this test also
    // makes userGb at least 50, so the division below cannot be by zero.
    if (userSectors < IDEMA_BASE_SECTORS)
        return false;
    // Inverts the IDEMA rule: 1,875,385,008 sectors give 910 + 50 = 960 GB. With 1024 raw, 64 x
    // 100 / 960 = 6.67 rounds up to 7; with 800 GB, 224 x 100 / 800 is exactly 28.
    const uint64_t userGb = (userSectors - IDEMA_BASE_SECTORS) / IDEMA_SECTORS_PER_GB + IDEMA_BASE_GB;
    const double value =
        std::ceil((static_cast<double>(rawGiB) - static_cast<double>(userGb)) * 100.0 / static_cast<double>(userGb));
    // A user size above the raw size gives a negative value and is refused here; percent is then
    // left unset.
    if (!(value >= 0.0 && value <= 100.0))
        return false;
    percent = static_cast<int>(value);
    return true;
}
} // namespace

// Reports what the other setting would be and does not change the drive. The outputs may be used
// only after SUCCESS: the last check can fail when both have already been written.
eReturnValues check_ATA_Orvik_Tunable(tDevice* device, int32_t* mode, uint64_t* newMaxLba)
{
    if (device == nullptr || mode == nullptr || newMaxLba == nullptr)
        return BAD_PARAMETER;
    if (!is_Orvik_Drive(device))
        return NOT_SUPPORTED;
    {
        commandBuffer identify(device, SCT_BLOCK_BYTES);
        if (!identify.ok())
            return MEMORY_FAILURE;
        const eReturnValues read = ata_Identify(device, identify.get(), SCT_BLOCK_BYTES);
        if (read != SUCCESS)
            return read;
    }
    const uint16_t security = get_ATA_Identify_Word(device, ATA_ID_SECURITY_STATUS);
    const bool securityValid = is_ATA_Identify_Word_Valid(security);
    // The conditions are all worked out while the table is built; the order of the rows decides
    // which message is shown when several apply. An invalid security word counts as a missing
    // security feature set.
    const refusal refusals[] = {
        {securityValid && (security & ATA_ID_SECURITY_LOCKED) != 0, "\nDrive is in locked state"},
        {!health::signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, ATA_ID_CMD2_48BIT),
         "\n48-bit Address Support feature is not supported"},
        {!health::signed_Identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_EXT, ID_AMAC_SUPPORTED),
         "\nAMAC feature is not supported"},
        // Without the ATA security feature set the drive's TCG locking is active.
        {!securityValid || (security & ATA_ID_SECURITY_SUPPORTED) == 0, "\nTCG is actiavted"},
        {health::identify_Word_Has(device, ID_VENDOR_DLC_WORD, ID_VENDOR_DLC_ENABLED), "\nDLC is enabled"},
    };
    for (const refusal& test : refusals)
    {
        if (test.refused)
        {
            say(device, test.message);
            return FAILURE;
        }
    }

    uint64_t nativeMaxLba = 0;
    eReturnValues result = ata_Get_Native_Max_Address_Ext(device, &nativeMaxLba);
    if (result != SUCCESS)
        return result;
    if (nativeMaxLba == 0)
    {
        say(device, "\nNative Max Address is not available");
        return FAILURE;
    }

    uint8_t page[ORVIK_DIAG_PAGE_BYTES] = {};
    result = get_ATA_Orvik_Diag_Identify_Info(device, page);
    if (result != SUCCESS)
        return result;
    uint64_t physicalSectors = 0;
    // The capacity is little-endian on the page, so the bytes are taken from the eighth down to
    // the first.
    for (size_t i = 8; i-- > 0;)
        physicalSectors = (physicalSectors << 8) | page[DIAG_IDENTIFY_PHYSICAL_SECTORS + i];
    // Sectors to bytes (x 512), then to whole GiB. For example, 2,200,000,000 sectors give 1049
    // GiB, and the power of two below that, 1024, is the raw size used from here on.
    const uint64_t physicalGiB = (physicalSectors << 9) >> 30;
    const uint64_t rawGiB = power_Of_Two_Below(physicalGiB);

    int percent = 0;
    double targetGb = 0;
    const bool sensible = over_Provisioning(rawGiB, identify_Lba48_Sectors(device), percent);
    if (sensible && percent == OVER_PROVISIONING_HIGH)
    {
        // The drive is at 28 percent now, so the target is the larger 7 percent size: 1024 raw
        // gives 960 GB.
        targetGb = std::trunc(static_cast<double>(rawGiB) * HIGH_TO_LOW_FACTOR);
        *mode = OVER_PROVISIONING_LOW;
    }
    else if (sensible && percent == OVER_PROVISIONING_LOW)
    {
        // The reverse case: 1024 raw gives 800 GB, and the new maximum LBA comes out as
        // 1,562,824,367.
        targetGb = std::trunc(static_cast<double>(rawGiB) * LOW_TO_HIGH_FACTOR);
        *mode = OVER_PROVISIONING_HIGH;
    }
    else
    {
        say(device, "\nInvalid OP");
        return FAILURE;
    }
    *newMaxLba = static_cast<uint64_t>((targetGb - static_cast<double>(IDEMA_BASE_GB)) *
                                           static_cast<double>(IDEMA_SECTORS_PER_GB) +
                                       static_cast<double>(IDEMA_BASE_SECTORS)) -
                 1;
    // The new value is a sector count less 1, since LBAs start at 0, and so compares directly with
    // the native maximum: 960 GB gives 1,875,385,007.
    if (*newMaxLba <= nativeMaxLba)
        return SUCCESS;
    if (verbose(device))
        drev_printf("\nInvalid LBA!, trying to set LBA beyond limit, Native Max Address = 0x%" PRIX64
                    ", new LBA = 0x%" PRIX64 "\n",
                    nativeMaxLba, *newMaxLba);
    return FAILURE;
}
