// From the drive library's drive-information records into the application's record.
#include "services/deviceinformation_fill.h"

#include "oswrapper.h"

#include "ata_names.h"
#include "string_utils.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr size_t MAX_SERIAL_CHARS = 20;
constexpr size_t MAX_MODEL_CHARS = 40;
constexpr size_t MAX_FIRMWARE_CHARS = 8;
constexpr size_t SPECIFICATIONS_SHOWN = 30;
constexpr size_t FEATURES_WALKED = 60;
constexpr size_t NEGOTIATED_PARALLEL_CHARS = 14;
// NVMe counts data written in units of one thousand 512-byte blocks.
constexpr double NVME_DATA_UNIT_BYTES = 512.0 * 1000.0;
constexpr int KELVIN_AT_ZERO_CELSIUS = 273;
constexpr const char* NOT_REPORTED = "Not Reported";
constexpr const char* UNKNOWN_TEXT = "Unknown";

// Copies at most maxChars characters and always terminates. The precision also limits how far the
// source is read, so a fixed-width field without a terminator is fine as long as it has maxChars
// bytes. N comes from the array itself, so a pointer cannot be passed by mistake.
template <size_t N>
void copy_Text(char (&destination)[N], const char* source, size_t maxChars = N - 1)
{
    const size_t limit = maxChars < N - 1 ? maxChars : N - 1;
    snprintf(destination, N, "%.*s", static_cast<int>(limit), source);
}

// The largest value for a double beyond the 64-bit range; 0 for a negative one or NaN.
uint64_t to_U64(double value)
{
    // Written as a negation because each comparison with NaN is false, which sends NaN here too.
    if (!(value > 0))
        return 0;
    // The constant is 2 to the 64th. Converting a double that large to uint64_t is undefined, so
    // it has to be caught before the cast.
    if (value >= 18446744073709551616.0)
        return UINT64_MAX;
    return static_cast<uint64_t>(value);
}

// Wear may be reported above 100 percent, as NVMe allows: 37 used gives 63 left, while 130 gives 0
// and not -30.
double life_Left(double percentageUsed)
{
    return percentageUsed >= 100.0 ? 0.0 : 100.0 - percentageUsed;
}

void fill_Identity(DeviceInformation& info, const char* serial, const char* model, const char* firmware)
{
    copy_Text(info.serialNumber, serial, MAX_SERIAL_CHARS);
    // A drive without a model name is shown by its OS number, for example "Disk [ 3 ]". The number
    // must already be in the record.
    if (model[0] == '\0')
        snprintf(info.modelNumber, sizeof(info.modelNumber), "Disk [ %u ]", info.osDriveNumber);
    else
        copy_Text(info.modelNumber, model, MAX_MODEL_CHARS);
    copy_Text(info.firmwareRevision, firmware, MAX_FIRMWARE_CHARS);
}

// Health common to the ATA, SCSI and bridged-NVMe records.
void fill_Usage(DeviceInformation& info, const sasSataDeviceInformation& record)
{
    info.bytesWritten = record.bytesWritten;
    info.powerOnHours = record.powerOnMinutes / 60;
    // A reading not marked valid leaves the earlier temperature in place instead of storing a
    // meaningless one.
    if (record.temperature.currentValid)
        info.temperatureC = record.temperature.current;
    // A negative value means that no wear figure was given; lifeRemainingValid is then left alone.
    if (record.percentageUsed >= 0)
    {
        info.lifeRemainingValid = true;
        info.lifeRemaining = life_Left(record.percentageUsed);
    }
}

// The record's max LBA is the last LBA, so the drive holds one block more. 0 means not known.
uint64_t capacity_Of(uint64_t maxLBA, uint32_t blockSize)
{
    // A max LBA of 999 with 512-byte blocks gives 1000 * 512 = 512000 bytes. The product is formed
    // in 64 bits because maxLBA is.
    return maxLBA == 0 ? 0 : (maxLBA + 1) * blockSize;
}

const char* form_Factor_Text(uint8_t formFactor)
{
    static const char* const names[] = {nullptr,         "5.25",  "3.5", "2.5",      "1.8",
                                        "Less than 1.8", "mSATA", "M.2", "MicroSSD", "CFast"};
    // Entry 0 is a null pointer, so the zero test keeps it from ever being returned; the size test
    // follows the table if names are added.
    if (formFactor == 0 || formFactor >= sizeof(names) / sizeof(names[0]))
        return NOT_REPORTED;
    return names[formFactor];
}

void fill_Specifications(DeviceInformation& info, const sasSataDeviceInformation& record)
{
    // An empty list keeps the text from before; otherwise the text is built anew.
    if (record.specificationCount == 0)
        return;
    std::memset(info.specificationsText, 0, sizeof(info.specificationsText));
    size_t count = record.specificationCount < SPECIFICATIONS_SHOWN ? record.specificationCount : SPECIFICATIONS_SHOWN;
    for (size_t i = 0; i < count; ++i)
    {
        const char* name = record.specificationsSupported[i];
        // A name may fill its whole slot without a terminator, so its length is bounded here and
        // passed on to the concatenation.
        const size_t length = strnlen(name, MAX_SPEC_LENGTH);
        if (length == 0)
            continue;
        // The comma depends on the text so far and not on the index, so skipped empty names leave
        // no stray commas.
        if (info.specificationsText[0] != '\0')
            common_String_Concat(info.specificationsText, sizeof(info.specificationsText), ",");
        common_String_Concat_Len(info.specificationsText, sizeof(info.specificationsText), name,
                                 static_cast<int>(length));
    }
}

// "SATA NCQ" alone or with its queue depth ("SATA NCQ [QD=32]"); not NCQ Priority or Streaming.
bool names_Ncq(const char* feature)
{
    static const char NCQ[] = "SATA NCQ";
    const size_t length = sizeof(NCQ) - 1;
    // The first comparison must succeed before feature[length] is read: it proves that the string
    // reaches that far. "SATA NCQ [QD=32]" passes, "SATA NCQ Streaming" does not.
    return std::strncmp(feature, NCQ, length) == 0 &&
           (feature[length] == '\0' || std::strncmp(feature + length, " [QD=", 5) == 0);
}

void fill_Power_State(DeviceInformation& info, tDevice* device)
{
    ataPowerStateInfo power = {};
    // A failed query overwrites the old state with unknown, unlike fill_Apm(), which keeps the old
    // values on failure.
    info.powerState =
        get_ATA_Power_State(device, &power) == SUCCESS ? power_State_Of(power.state) : POWER_STATE_UNKNOWN;
}

void fill_Apm(DeviceInformation& info, tDevice* device)
{
    ataAPMInfo apm = {};
    if (get_ATA_APM_Info(device, &apm) == SUCCESS)
        info.apmInfo = apm_Info_Of(apm);
}

// By the serial speed code; codes beyond 6 Gbps have no text here.
constexpr size_t SERIAL_SPEED_TEXTS = 4;
const char* const SUPPORTED_SERIAL_SPEEDS[SERIAL_SPEED_TEXTS] = {NOT_REPORTED, "1.5 Gbps", "3.0 Gbps, 1.5 Gbps",
                                                                 "6.0 Gbps, 3.0 Gbps, 1.5 Gbps"};
const char* const NEGOTIATED_SERIAL_SPEEDS[SERIAL_SPEED_TEXTS] = {NOT_REPORTED, "1.5 Gbps", "3.0 Gbps", "6.0 Gbps"};

// Code 0 gives "Not Reported", 1 to 3 give their speeds, and 4 or more gives "Unknown". Taking the
// table by reference to an array of fixed size makes the compiler refuse one of another length.
const char* serial_Speed_Text(uint8_t code, const char* const (&texts)[SERIAL_SPEED_TEXTS])
{
    return code < SERIAL_SPEED_TEXTS ? texts[code] : UNKNOWN_TEXT;
}
} // namespace

_tAPMInfoATA apm_Info_Of(const ataAPMInfo& apm)
{
    _tAPMInfoATA info = {};
    // Both fields carry the ATA_ID_CMD2_APM mask or 0, so test them for nonzero and not for 1.
    info.supported = static_cast<uint8_t>(apm.supported ? ATA_ID_CMD2_APM : 0);
    info.enabled = static_cast<uint8_t>(apm.enabled ? ATA_ID_CMD2_APM : 0);
    info.level = apm.level;
    return info;
}

// Derives flags from the feature names in the record. Flags are only raised here; a feature
// missing from the list does not clear one set earlier.
void fill_Feature_Flags(DeviceInformation& info, const sasSataDeviceInformation& record)
{
    const size_t count = record.featureCount < FEATURES_WALKED ? record.featureCount : FEATURES_WALKED;
    for (size_t i = 0; i < count; ++i)
    {
        // One byte longer than a slot and zeroed, so the copy is terminated even when the name
        // fills the slot.
        char feature[MAX_FEATURE_LENGTH + 1] = {};
        std::memcpy(feature, record.featuresSupported[i], MAX_FEATURE_LENGTH);
        if (std::strstr(feature, "PUIS") != nullptr)
        {
            info.puisSupported = true;
            if (std::strstr(feature, "Enabled") != nullptr)
                info.puisEnabled = true;
        }
        // An exact match, so longer names that merely contain TCG do not count, whereas PUIS is
        // searched for anywhere in the name.
        if (std::strcmp(feature, "TCG") == 0)
            info.tcgSupported = true;
        if (names_Ncq(feature))
            info.ncqSupported = true;
    }
}

void fill_Speed_Texts(DeviceInformation& info, const interfaceSpeedInfo& speed)
{
    // These defaults stand when the speed is not valid or is of a kind not handled below.
    const char* supported = NOT_REPORTED;
    const char* negotiated = UNKNOWN_TEXT;
    if (speed.speedValid && speed.speedKind == INTERFACE_SPEED_SERIAL)
    {
        supported = serial_Speed_Text(speed.serialSpeed.maxSpeed[0], SUPPORTED_SERIAL_SPEEDS);
        negotiated = serial_Speed_Text(speed.serialSpeed.negotiatedSpeed[0], NEGOTIATED_SERIAL_SPEEDS);
    }
    else if (speed.speedValid && speed.speedKind == INTERFACE_SPEED_PARALLEL)
    {
        const parallelSpeedInfo& parallel = speed.parallelSpeed;
        // Written first so that each text has a value even if its name is not valid; the parallel
        // case then returns without reaching the common copy at the end.
        copy_Text(info.supportedSpeedsText, UNKNOWN_TEXT);
        copy_Text(info.negotiatedSpeedText, UNKNOWN_TEXT);
        if (parallel.maxNameValid)
            snprintf(info.supportedSpeedsText, sizeof(info.supportedSpeedsText), "%.*s (%0.02f MB/s)",
                     static_cast<int>(sizeof(parallel.maxName)), parallel.maxName, parallel.maxMBps);
        // Needs both the name and the rate, since the text shows the two together. It is built in
        // full and then cut to the shorter length.
        if (parallel.negotiatedNameValid && parallel.negotiatedValid)
        {
            char text[64] = {};
            snprintf(text, sizeof(text), "%.*s (%0.02f MB/s)", static_cast<int>(sizeof(parallel.negotiatedName)),
                     parallel.negotiatedName, parallel.negotiatedMBps);
            copy_Text(info.negotiatedSpeedText, text, NEGOTIATED_PARALLEL_CHARS);
        }
        return;
    }
    copy_Text(info.supportedSpeedsText, supported);
    copy_Text(info.negotiatedSpeedText, negotiated);
}

// The base fill, for SCSI drives and as the first step for ATA ones. Nothing is asked of the drive
// here; it all comes from the record.
void fill_From_Scsi_Record(DeviceInformation& info, const sasSataDeviceInformation& record)
{
    info.maxLBA = record.maxLBA;
    info.nativeMaxLBA = record.nativeMaxLBA;
    info.logicalSectorSize = record.logicalSectorSize;
    info.physicalSectorSize = record.physicalSectorSize;
    fill_Usage(info, record);
    fill_Identity(info, record.serialNumber, record.modelNumber, record.firmwareRevision);
    // A 128-bit name keeps its leading half: the NAA, the maker's OUI and the first identifier bits.
    if (record.worldWideNameSupported)
        info.worldWideName = record.worldWideName;
    copy_Text(info.formFactorText, form_Factor_Text(record.formFactor));
    fill_Specifications(info, record);
    info.capacityBytes = capacity_Of(record.maxLBA, record.logicalSectorSize);
    const chsGeometryInfo& chs = record.chsGeometry;
    // Without a max LBA the capacity falls back on the CHS geometry, taking the current sector
    // count if there is one. Otherwise 16383 cylinders, 16 heads and 63 sectors give 16514064
    // sectors, or 8455200768 bytes at 512 each; the cast makes the multiplication 64-bit.
    if (record.maxLBA == 0 && chs.defaultValid)
    {
        uint64_t sectors = chs.currentCapacitySectors;
        if (sectors == 0)
            sectors = static_cast<uint64_t>(chs.cylinders) * chs.heads * chs.sectorsPerTrack;
        info.capacityBytes = sectors * record.logicalSectorSize;
    }
}

// Adds to the base fill what only ATA offers. The power state and APM are queried from the device,
// so it must be the drive that the record describes.
void fill_From_Ata_Record(DeviceInformation& info, tDevice* device, const sasSataDeviceInformation& record)
{
    fill_From_Scsi_Record(info, record);
    fill_Feature_Flags(info, record);
    fill_Speed_Texts(info, record.interfaceSpeed);
    info.securityStatus = record.ataSecurity;
    fill_Power_State(info, device);
    fill_Apm(info, device);
}

// Sets usage, identity, capacity and PCI ids only; the max LBA, sector sizes and speed texts are
// not touched.
void fill_From_Bridged_Nvme_Record(DeviceInformation& info, const sasSataDeviceInformation& merged,
                                   const nvmeDeviceInformation& nvme)
{
    fill_Usage(info, merged);
    fill_Identity(info, merged.serialNumber, merged.modelNumber, merged.firmwareRevision);
    info.capacityBytes = capacity_Of(merged.maxLBA, merged.logicalSectorSize);
    info.pciVendorID = nvme.pciVendorID;
    info.pciSubsystemVendorID = nvme.pciSubsystemVendorID;
}

void fill_From_Nvme_Record(DeviceInformation& info, tDevice* device, const nvmeDeviceInformation& record)
{
    const nvmeHealthInfo& health = record.health;
    // Without the health log its zeros would read as 100 % life left at -273 degrees.
    if (health.valid)
    {
        // Two data units give 1024000 bytes. The product is a double, so a huge count is capped by
        // to_U64() and does not wrap.
        info.bytesWritten = to_U64(health.dataUnitsWrittenD * NVME_DATA_UNIT_BYTES);
        info.powerOnHours = to_U64(health.powerOnHoursD);
        // The log gives whole kelvins: 310 becomes 37 degrees Celsius.
        info.temperatureC = static_cast<int16_t>(health.compositeTemperatureK - KELVIN_AT_ZERO_CELSIUS);
        info.lifeRemainingValid = true;
        info.lifeRemaining = life_Left(health.percentageUsed);
    }
    fill_Identity(info, record.serialNumber, record.modelNumber, record.firmwareRevision);
    // The capacity comes from the OS layer and not from the record, so it is fetched even without
    // a valid health log.
    OSWrapper::getSizeInBytesForNVMe(device, &info.capacityBytes);
    info.pciVendorID = record.pciVendorID;
    info.pciSubsystemVendorID = record.pciSubsystemVendorID;
}
