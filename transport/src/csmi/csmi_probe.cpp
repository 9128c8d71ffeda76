// Probing the drive on one phy of a CSMI controller: IDENTIFY over STP, INQUIRY and the unit
// serial number over SSP, through the issue-IO routine of a record that addresses the phy.
#include <cstring>

#include "ata_identify.h"
#include "ata_names.h"
#include "csmi/csmi_device_internal.h"
#include "csmi/csmi_internal.h"
#include "memory_safety.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "string_utils.h"

namespace
{
constexpr uint32_t PROBE_TIMEOUT_SECONDS = 15;
// This serves both as the buffer size and as the allocation length byte of the CDB, so the two
// cannot drift apart. It has to stay below 256 to fit that single byte.
constexpr uint32_t INQUIRY_LENGTH = 96;
constexpr uint32_t UNIT_SERIAL_MAX = 92; // what a 96-byte page holds after its 4-byte header

// Makes a terminated string of a fixed-width field. At most size - 1 bytes are copied, and the
// cleared destination supplies the terminator that the trimming relies on. The size must be at
// least 1.
void trimmed_Copy(char* destination, size_t size, const uint8_t* source, size_t length)
{
    std::memset(destination, 0, size);
    std::memcpy(destination, source, length < size - 1 ? length : size - 1);
    remove_Leading_And_Trailing_Whitespace(destination);
}

// Sends a 6-byte CDB that reads data and reports whether the drive accepted it. True needs both a
// successful transport and a sense key of 0, so even a recovered error counts as no answer.
bool scsi_Probe(tDevice* device, const uint8_t* cdb, uint8_t* data, uint32_t length)
{
    scsiIoContext ctx = {};
    ctx.device = device;
    std::memcpy(ctx.cdb, cdb, 6);
    ctx.cdbLength = 6;
    ctx.direction = XFER_DATA_IN;
    ctx.dataBuffer = data;
    ctx.dataSize = length;
    ctx.senseBuffer = device->driveInfo.lastSenseData;
    ctx.senseSize = SENSE_DATA_SIZE;
    ctx.timeoutSeconds = PROBE_TIMEOUT_SECONDS;
    // Old sense data is cleared first. Otherwise a command that returns no sense would be judged
    // by the key of an earlier one.
    std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
    if (send_CSMI_IO(&ctx) != SUCCESS)
    {
        return false;
    }
    uint8_t key = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(ctx.senseBuffer, ctx.senseSize, &key, &asc, &ascq, &fru);
    return key == 0;
}
} // namespace

// The caller chooses the opcode, so the same code can try either identify command. The answer is
// cleared before anything can fail, and answered stays false on each failing path, including a
// failed allocation.
void csmi_Probe_Identify(tDevice* device, uint8_t opcode, csmiProbeAnswer* answer)
{
    std::memset(answer, 0, sizeof(*answer));
    uint8_t* identify = static_cast<uint8_t*>(safe_calloc_aligned(ATA_IDENTIFY_SIZE, 1, 8));
    if (identify == nullptr)
    {
        return;
    }
    ataCommandRecord ata = {};
    ata.commandKind = ATA_CMD_28BIT;
    ata.direction = XFER_DATA_IN;
    ata.protocol = ATA_PROTOCOL_PIO;
    ata.taskFile.command = opcode;
    ata.taskFile.deviceHead = 0xA0;
    ata.taskFile.count = 1;
    ata.dataBuffer = identify;
    ata.dataSize = ATA_IDENTIFY_SIZE;
    ata.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    // The transfer length is given in the count field in units of 512-byte blocks, which is why
    // the count above is 1 for the identify data.
    ata.lengthLocation = ATA_LENGTH_IN_COUNT;
    ata.timeoutSeconds = PROBE_TIMEOUT_SECONDS;
    scsiIoContext ctx = {};
    ctx.device = device;
    // The ATA record hangs on the SCSI context, and both point to the same buffer and length. No
    // CDB is filled in here.
    ctx.ataCommand = &ata;
    ctx.direction = XFER_DATA_IN;
    ctx.dataBuffer = identify;
    ctx.dataSize = ATA_IDENTIFY_SIZE;
    ctx.senseBuffer = device->driveInfo.lastSenseData;
    ctx.senseSize = SENSE_DATA_SIZE;
    ctx.timeoutSeconds = PROBE_TIMEOUT_SECONDS;
    std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
    // The status register comes back in the ATA Status Return sense data.
    if (send_CSMI_IO(&ctx) == SUCCESS && (ctx.senseBuffer[csmi::SAT_SENSE_STATUS] & csmi::ATA_STATUS_ERROR_BIT) == 0 &&
        !is_Empty(identify, ATA_IDENTIFY_SIZE))
    {
        answer->answered = true;
        // The helper also delivers the firmware revision. The answer has no use for it, so it goes
        // to a local buffer.
        char firmware[FW_REV_SIZE + 1] = {};
        fill_ATA_Strings_From_Identify_Data(identify, answer->model, answer->serial, firmware);
    }
    safe_Free_aligned(&identify);
}

void csmi_Probe_Inquiry(tDevice* device, csmiProbeAnswer* answer)
{
    std::memset(answer, 0, sizeof(*answer));
    uint8_t inquiry[INQUIRY_LENGTH] = {};
    const uint8_t cdb[6] = {SCSI_OP_INQUIRY, 0, 0, 0, INQUIRY_LENGTH, 0};
    if (!scsi_Probe(device, cdb, inquiry, sizeof(inquiry)))
    {
        return;
    }
    answer->answered = true;
    trimmed_Copy(answer->vendor, sizeof(answer->vendor), inquiry + 8, 8);
    trimmed_Copy(answer->product, sizeof(answer->product), inquiry + 16, 16);
    // Vendor and product lie side by side, 8 bytes at offset 8 and 16 at offset 16, so 24 bytes
    // from offset 8 give both as one text. Just the ends are trimmed; padding between the two
    // parts stays.
    trimmed_Copy(answer->identification, sizeof(answer->identification), inquiry + 8, 24);
}

bool csmi_Probe_Unit_Serial(tDevice* device, char serial[93])
{
    std::memset(serial, 0, UNIT_SERIAL_MAX + 1);
    uint8_t page[INQUIRY_LENGTH] = {};
    // The 0x01 in the second byte asks for a vital product data page instead of the standard
    // inquiry data, and the third byte names the page.
    const uint8_t cdb[6] = {SCSI_OP_INQUIRY, 0x01, VPD_UNIT_SERIAL_NUMBER, 0, INQUIRY_LENGTH, 0};
    if (!scsi_Probe(device, cdb, page, sizeof(page)))
    {
        return false;
    }
    uint32_t length = (static_cast<uint32_t>(page[2]) << 8) | page[3];
    // The drive reports the page length in two bytes, so it may claim up to 65535. It is cut to
    // the 92 bytes that were really read, which with the terminator fill the caller's 93 bytes.
    length = length < UNIT_SERIAL_MAX ? length : UNIT_SERIAL_MAX;
    std::memcpy(serial, page + 4, length);
    remove_Leading_And_Trailing_Whitespace(serial);
    return true;
}

// Builds a minimal device record so that the probes above can address one phy through
// send_CSMI_IO. The caller owns the result and releases it with csmi_Free_Probe_Device; null means
// that memory ran out.
tDevice* csmi_New_Probe_Device(int fd, uint32_t controllerNumber, const uint8_t* phyEntry)
{
    tDevice* device = static_cast<tDevice*>(safe_calloc(1, sizeof(tDevice)));
    csmiDeviceInfo* info = static_cast<csmiDeviceInfo*>(safe_calloc(1, sizeof(csmiDeviceInfo)));
    if (device == nullptr || info == nullptr)
    {
        // Either allocation may have succeeded, so both pointers are released.
        safe_Free(&device);
        safe_Free(&info);
        return nullptr;
    }
    get_Version_Block(&device->versionBlock);
    device->osInfo.fd = fd;
    device->osInfo.minimumAlignment = 8;
    device->issueIo = send_CSMI_IO;
    device->driveInfo.driveType = SCSI_DRIVE;
    device->driveInfo.interfaceType = RAID_INTERFACE;
    device->osInfo.csmiDeviceInfo = info;
    info->fd = fd;
    info->controllerNumber = controllerNumber;
    info->csmiDeviceInfoValid = true;
    const uint8_t* attached = phyEntry + csmi::PE_ATTACHED;
    info->portIdentifier = phyEntry[csmi::PE_PORT];
    // The port comes from the phy entry itself, while the phy number, protocol and SAS address
    // come from the attached block, because commands go to the drive at the other end.
    info->phyIdentifier = attached[csmi::ID_PHY];
    info->portProtocol = attached[csmi::ID_TARGET_PROTOCOL];
    std::memcpy(info->sasAddress, attached + csmi::ID_SAS_ADDRESS, 8);
    return device;
}

void csmi_Free_Probe_Device(tDevice** device)
{
    if (device == nullptr || *device == nullptr)
    {
        return;
    }
    // The CSMI record is reached through the device, so it has to be released before the device
    // itself.
    safe_free_csmi_dev_info(&(*device)->osInfo.csmiDeviceInfo);
    safe_Free(device);
}

bool csmi_Skip_By_Data_Type(uint16_t csmiMajor, uint16_t csmiMinor, uint8_t dataType)
{
    // With CSMI 0.81 or older no data type is skipped. From 0.82 on, or with any major version
    // above 0, each type other than 0 is.
    return (csmiMajor > 0 || csmiMinor > 81) && dataType != 0;
}

bool csmi_Is_RAID_Drive_Usage(uint8_t usage)
{
    return usage == 1 || usage == 2 || usage == 3 || usage == 10 || usage == 11;
}

// Tests whether the text contains the pattern, not the other way round, and the match is case
// sensitive. Null or empty arguments give false.
bool csmi_Text_Contains(const char* text, const char* pattern)
{
    // An empty text matches everything: it would tie a drive to the first one asked.
    return text != nullptr && pattern != nullptr && text[0] != '\0' && pattern[0] != '\0' &&
           std::strstr(text, pattern) != nullptr;
}
