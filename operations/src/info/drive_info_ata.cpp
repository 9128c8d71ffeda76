// The ATA drive-information gatherer: IDENTIFY DEVICE, then every log the directory lists and
// the gatherer knows, SMART data, the security protocols and the SMART verdict. Each source is
// optional: a refused command leaves its fields at their zero value and the gathering goes on.
#include <cstring>

#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "ata_wrappers.h"
#include "drive_info.h"
#include "drive_info_ata_internal.h"
#include "dst.h"
#include "health/health_helpers.h"
#include "logs.h"
#include "maker_family.h"
#include "set_max_lba.h"
#include "smart.h"
#include "vornake_operations.h"

using health::commandBuffer;

namespace ata_info
{
namespace
{
constexpr uint32_t PAGE_BYTES = 512;
constexpr uint8_t LOG_HYBRID_INFORMATION = 0x14;
constexpr uint8_t LOG_CONCURRENT_RANGES = 0x47;
constexpr uint8_t LOG_HOST_SPECIFIC_FIRST = 0x80;
constexpr uint32_t HOST_SPECIFIC_LOG_BYTES = 16 * PAGE_BYTES;
constexpr uint8_t LOG_KILN = 0xA6;
constexpr uint32_t KILN_BLOCK_BYTES = 16384;
constexpr uint16_t KILN_DATE_PAGE = 0x20;
constexpr uint8_t LOG_SCT_STATUS = 0xE0;
constexpr size_t HYBRID_NVM_SIZE = 16;
constexpr uint8_t SECURITY_PROTOCOL_INFORMATION = 0x00;

// Log sizes in bytes, from the directory that was read (GPL or SMART).
class logSizes
{
  public:
    // Keeps only a pointer to the directory page, so that buffer must outlive this object. A null
    // pointer means no directory could be read, and then the self-test flag alone decides the
    // answers.
    logSizes(const uint8_t* directory, bool selfTestsSupported) : directory_(directory), selfTests_(selfTestsSupported)
    {
    }
    uint32_t bytes(uint8_t log) const
    {
        // Entry n is the 16-bit page count at byte offset 2n. Log 04h is read from bytes 8 and 9,
        // and a count of 8 gives 8 * 512 = 4096 bytes. A count of 0 makes listed() false.
        if (directory_ != nullptr)
            return static_cast<uint32_t>(le_Value(directory_, 2 * static_cast<size_t>(log), 2)) * PAGE_BYTES;
        // Without a directory only the one-page SMART self-test log is assumed to exist, so
        // read_Logs() still tries the last self-test and skips its other logs.
        return log == ATA_LOG_SMART_SELF_TEST && selfTests_ ? PAGE_BYTES : 0;
    }
    bool listed(uint8_t log) const { return bytes(log) != 0; }

  private:
    const uint8_t* directory_;
    bool selfTests_;
};

// Reads a whole log through the shared log reader and hands it to the parser.
template <typename Parser>
void read_Whole_Log(tDevice* device, const ataScratch& scratch, uint8_t log, uint32_t bytes, Parser parse)
{
    // The buffer lives only for this call, so a parser must not keep the pointer it receives. A
    // failed allocation or read skips the parser, which leaves the record as it was.
    commandBuffer buffer(device, bytes);
    if (!buffer.ok())
        return;
    if (get_ATA_Log(device, log, nullptr, nullptr, scratch.gplSupported, scratch.smartErrorLogging, true, buffer.get(),
                    bytes, nullptr, 0, 0) == SUCCESS)
        parse(buffer.get(), bytes);
}

bool read_Log_Pages(tDevice* device, uint8_t log, uint16_t page, const commandBuffer& buffer)
{
    // Cleared before each read, because callers reuse one buffer for several logs and bytes of the
    // previous log must not be parsed as part of this one. The buffer's size sets how much is
    // requested, so 512 bytes ask for one page and 16384 for 32.
    buffer.zero();
    return send_ATA_Read_Log_Ext_Cmd(device, log, page, buffer.get(), static_cast<uint32_t>(buffer.size()), 0) ==
           SUCCESS;
}

void read_Last_Self_Test(tDevice* device, sasSataDeviceInformation* info)
{
    selfTestLog log = {};
    if (get_DST_Log_Entries(device, &log) != SUCCESS)
        return;
    lastSelfTestInfo& last = info->lastSelfTest;
    // The log was readable, so the result is valid even with no entries. The sentinel LBA
    // separates "no failing address" from a failure at LBA 0, which the zeroed record would
    // otherwise suggest.
    last.valid = true;
    last.errorLBA = SELF_TEST_NO_ERROR_LBA;
    if (log.numberOfEntries == 0)
        return;
    // Entry 0 is the one reported as the last test; the sentinel set above is replaced by whatever
    // address that entry carries.
    last.testCode = log.entry[0].selfTestCode;
    last.statusOrResult = log.entry[0].status;
    last.errorLBA = log.entry[0].failingLBA;
    last.powerOnHours = log.entry[0].powerOnHours;
}

bool read_SCT_Status(tDevice* device, const ataScratch& scratch, sasSataDeviceInformation* info,
                     const commandBuffer& page)
{
    // The same log address is read by the GPL command or by the SMART command, depending on what
    // IDENTIFY reported. A refused read returns false, just like a page that decides nothing, and
    // the caller then asks the drive for its SMART status directly.
    page.zero();
    const eReturnValues read = scratch.gplSupported
                                   ? send_ATA_Read_Log_Ext_Cmd(device, LOG_SCT_STATUS, 0, page.get(), PAGE_BYTES, 0)
                                   : ata_SMART_Read_Log(device, LOG_SCT_STATUS, page.get(), PAGE_BYTES);
    return read == SUCCESS && parse_SCT_Status(info, page.get(), PAGE_BYTES);
}

void read_Kiln_Log(tDevice* device, sasSataDeviceInformation* info)
{
    commandBuffer block(device, KILN_BLOCK_BYTES);
    if (!block.ok())
        return;
    // The two reads are independent, so a refusal of the first does not stop the second. A block
    // of 16384 bytes spans 32 pages of 512, which makes page 20h the first page after the block
    // read here.
    if (read_Log_Pages(device, LOG_KILN, 0, block))
        parse_Kiln_Header(info, block.get(), KILN_BLOCK_BYTES);
    if (read_Log_Pages(device, LOG_KILN, KILN_DATE_PAGE, block))
        parse_Kiln_Date(info, block.get(), KILN_BLOCK_BYTES);
}

// The logs of step 5, in their order; returns whether the SCT status decided the SMART status.
bool read_Logs(tDevice* device, ataScratch& scratch, sasSataDeviceInformation* info, const commandBuffer& work,
               const logSizes& sizes)
{
    // Only a size of exactly 16 pages counts as host logging; the log itself is not read.
    if (sizes.bytes(LOG_HOST_SPECIFIC_FIRST) == HOST_SPECIFIC_LOG_BYTES)
        add_Feature(info, "Host Logging");
    // Parsers of this log and of the statistics log receive the scratch record by pointer and can
    // change it, so the scratch tests further down must stay after them.
    if (sizes.listed(ATA_LOG_IDENTIFY_DEVICE_DATA))
        read_Whole_Log(
            device, scratch, ATA_LOG_IDENTIFY_DEVICE_DATA, sizes.bytes(ATA_LOG_IDENTIFY_DEVICE_DATA),
            [&](const uint8_t* data, uint32_t bytes) { parse_Identify_Device_Data_Log(info, &scratch, data, bytes); });
    if (sizes.listed(ATA_LOG_DEVICE_STATISTICS))
        read_Whole_Log(
            device, scratch, ATA_LOG_DEVICE_STATISTICS, sizes.bytes(ATA_LOG_DEVICE_STATISTICS),
            [&](const uint8_t* data, uint32_t bytes) { parse_Device_Statistics_Log(info, &scratch, data, bytes); });
    // Page 0 holds an 8-byte sector count at offset 16. A successful read replaces the size taken
    // earlier from IDENTIFY words 215-216. The multiplication needs the logical sector size, which
    // the IDENTIFY parse has already set.
    if (scratch.gplSupported && sizes.listed(LOG_HYBRID_INFORMATION) &&
        read_Log_Pages(device, LOG_HYBRID_INFORMATION, 0, work))
        info->hybridNANDCacheSize = le_Value(work.get(), HYBRID_NVM_SIZE, 8) * info->logicalSectorSize;
    if (sizes.listed(ATA_LOG_EXT_SMART_SELF_TEST) || sizes.listed(ATA_LOG_SMART_SELF_TEST))
        read_Last_Self_Test(device, info);
    bool statusDecided = false;
    // Needs both SCT support from IDENTIFY and a directory entry. If either is missing,
    // statusDecided stays false and the caller issues its own SMART check.
    if (scratch.sctSupported && sizes.listed(LOG_SCT_STATUS))
        statusDecided = read_SCT_Status(device, scratch, info, work);
    if (scratch.gplSupported && sizes.listed(LOG_CONCURRENT_RANGES) &&
        read_Log_Pages(device, LOG_CONCURRENT_RANGES, 0, work))
        info->concurrentRanges = work[0];
    if (scratch.gplSupported && sizes.listed(LOG_KILN))
        read_Kiln_Log(device, info);
    return statusDecided;
}

void read_Security_Protocols(tDevice* device, const ataScratch& scratch, sasSataDeviceInformation* info)
{
    // A probe without data transfer comes first, to learn whether trusted commands get through at
    // all. The caller has already checked that IDENTIFY reports trusted computing.
    if (ata_Trusted_Non_Data(device, SECURITY_PROTOCOL_INFORMATION, true, 0) != SUCCESS)
    {
        // The drive has trusted computing, so the host is what refuses the command.
        info->tcgBlockedByHost = true;
        add_Feature(info, "TCG");
        // The protocol list cannot be fetched on this path, so the flag gathered earlier in the
        // scratch record stands in for it.
        if (scratch.ieee1667)
            add_Feature(info, "IEEE 1667");
        return;
    }
    commandBuffer list(device, PAGE_BYTES);
    // The || chain runs left to right: the list is requested only if the buffer exists and decoded
    // only if the transfer succeeded. Any failure leaves the protocol features unlisted.
    if (!list.ok() ||
        ata_Trusted_Receive(device, device->driveInfo.ataCapabilityFlags.dmaSupported, SECURITY_PROTOCOL_INFORMATION, 0,
                            list.get(), PAGE_BYTES) != SUCCESS ||
        get_Security_Features_From_Security_Protocol(device, &info->securityProtocols, list.get(), PAGE_BYTES) !=
            SUCCESS)
        return;
    if (info->securityProtocols.tcg)
    {
        // Replaces the full-disk value that the IDENTIFY parse may have set from word 243.
        info->encryptionSupport = ENCRYPTION_SELF_ENCRYPTING;
        add_Feature(info, "TCG");
    }
    if (info->securityProtocols.scsa)
        add_Feature(info, "SCSA");
    if (info->securityProtocols.ieee1667)
        add_Feature(info, "IEEE 1667");
}
} // namespace
} // namespace ata_info

// Runs the sources in dependency order: IDENTIFY fills the scratch flags, these choose how the log
// directory is read, and the directory decides which logs are tried. Only a null argument or a
// failed work-buffer allocation ends it early; after the latter the record already holds the
// IDENTIFY results.
eReturnValues get_ATA_Drive_Information(tDevice* device, sasSataDeviceInformation* driveInfo)
{
    using namespace ata_info;
    if (device == nullptr || driveInfo == nullptr)
        return BAD_PARAMETER;
    memset(driveInfo, 0, sizeof(*driveInfo));
    memcpy(&driveInfo->adapter, &device->driveInfo.adapterInfo, sizeof(driveInfo->adapter));
    ataScratch scratch;
    // Must be set before parse_ATA_Identify(), which reads it to decide whether the maker-specific
    // word applies.
    scratch.makerFamily = is_Vornake_Family(device);

    // Points into the device structure, so the command refreshes the device's own copy of the
    // IDENTIFY data. If it fails, the scratch flags stay false and the whole log step is skipped.
    uint8_t* identify = device->driveInfo.identifyData.ataIdentify;
    if (ata_Identify(device, identify, ATA_IDENTIFY_SIZE) == SUCCESS)
        parse_ATA_Identify(driveInfo, &scratch, identify, ATA_IDENTIFY_SIZE);
    // Minus one means "not reported" and cannot be mistaken for a real 0 percent. It is set before
    // the logs and SMART data are parsed so that a value found there stands.
    driveInfo->percentageUsed = -1.0;

    commandBuffer work(device, PAGE_BYTES);
    if (!work.ok())
        return MEMORY_FAILURE;
    bool directoryRead = scratch.gplSupported &&
                         send_ATA_Read_Log_Ext_Cmd(device, ATA_LOG_DIRECTORY, 0, work.get(), PAGE_BYTES, 0) == SUCCESS;
    // The SMART version of the directory is the fallback when GPL is unsupported or its read
    // failed. The buffer is cleared first so that nothing from the failed attempt remains.
    if (!directoryRead && scratch.smartErrorLogging)
    {
        work.zero();
        directoryRead = ata_SMART_Read_Log(device, ATA_LOG_DIRECTORY, work.get(), PAGE_BYTES) == SUCCESS;
    }
    bool statusDecided = false;
    if (directoryRead || scratch.smartErrorLogging)
    {
        // The directory stays in its own copy: the work buffer serves the single-page reads.
        commandBuffer directory(device, PAGE_BYTES);
        if (directoryRead && directory.ok())
            memcpy(directory.get(), work.get(), PAGE_BYTES);
        // Both buffers live in this block, so the pointer held by sizes stays valid through
        // read_Logs(). If the copy could not be allocated, the null pointer selects the
        // self-test-only fallback.
        const logSizes sizes(directoryRead && directory.ok() ? directory.get() : nullptr,
                             is_Self_Test_Supported(device));
        statusDecided = read_Logs(device, scratch, driveInfo, work, sizes);
    }

    work.zero();
    if (ata_SMART_Read_Data(device, work.get(), PAGE_BYTES) == SUCCESS)
        parse_SMART_Data(driveInfo, &scratch, work.get(), PAGE_BYTES);
    // Computed after the logs and the SMART data, since their parsers receive the record and can
    // fill the counters. With 1000 sectors of 512 bytes the total is 512000.
    driveInfo->bytesRead = driveInfo->logicalSectorsRead * driveInfo->logicalSectorSize;
    driveInfo->bytesWritten = driveInfo->logicalSectorsWritten * driveInfo->logicalSectorSize;

    if (scratch.trustedComputing)
        read_Security_Protocols(device, scratch, driveInfo);
    // All ones when the drive has no way to tell it; a failed read leaves 0.
    uint64_t nativeMax = 0;
    const eReturnValues native = ata_Get_Native_Max_LBA(device, &nativeMax);
    if (native == SUCCESS || native == NOT_SUPPORTED)
        driveInfo->nativeMaxLBA = nativeMax;
    if (!statusDecided)
    {
        const eReturnValues check = ata_SMART_Check(device, nullptr);
        // 0 is a passed check, 1 a reported failure, and 2 any other outcome, such as a refused
        // command.
        driveInfo->smartStatus = check == SUCCESS ? 0 : check == FAILURE ? 1 : 2;
    }
    if (scratch.makerFamily == VORNAKE)
    {
        driveInfo->lowCurrentSpinupValid = true;
        // The answer is stored first because the next call takes it to choose how the state is
        // queried.
        driveInfo->lowCurrentSpinupViaSCT = is_SCT_Low_Current_Spinup_Supported(device);
        driveInfo->lowCurrentSpinupState = is_Low_Current_Spin_Up_Enabled(device, driveInfo->lowCurrentSpinupViaSCT);
    }
    return SUCCESS;
}
