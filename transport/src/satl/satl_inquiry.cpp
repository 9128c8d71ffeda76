// INQUIRY: the standard data and the VPD pages, built from the IDENTIFY data and a few logs.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ata_cmds_log.h"
#include "ata_helper.h"
#include "ata_identify.h"
#include "satl/satl_internal.h"

namespace
{
// Answers INQUIRY with pages assembled in zeroed local arrays, so a value the drive does not
// report stays zero. translate_SCSI_Inquiry_Command checks the CDB, then calls standard_Inquiry
// or, for a page that page_Served allows, the function that builds it. Many pages need only the
// stored IDENTIFY data, while some first send an ATA command. Those builders set the sense again
// afterwards, since the command may have changed it. return_Page takes the size from the page's
// own header, so the header has to be complete before the page is returned.
constexpr uint8_t PERIPHERAL_DIRECT_ACCESS = 0x00;
constexpr uint8_t PERIPHERAL_CD_DVD = 0x05;
constexpr uint8_t PERIPHERAL_HOST_MANAGED_ZONED = 0x14;
constexpr uint32_t STANDARD_INQUIRY_SIZE = 96;
constexpr uint8_t LOG_IDENTIFY_DEVICE_DATA = 0x30;
constexpr uint16_t ID_LOG_PAGE_COPY = 0x01;
constexpr uint16_t ID_LOG_PAGE_ZONED = 0x09;
constexpr uint32_t ATA_INFORMATION_SIZE = 572;

// The host-managed zoned type takes precedence over the packet flag, because such a drive is known
// to the initiator by its peripheral type.
uint8_t peripheral_Type(const tDevice* device, bool packet)
{
    if (device->driveInfo.zonedType == ZONED_TYPE_HOST_MANAGED)
    {
        return PERIPHERAL_HOST_MANAGED_ZONED;
    }
    return packet ? PERIPHERAL_CD_DVD : PERIPHERAL_DIRECT_ACCESS;
}

bool logs_Use_Dma(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.logDmaSupported;
}

// The bytes of an ATA string field, each word's two bytes swapped, not trimmed.
void copy_Ata_String(uint8_t* out, const tDevice* device, size_t firstWord, size_t words)
{
    // ATA strings hold the first character in the high byte of each little-endian word. For word
    // 10 the output starts with byte 21, followed by byte 20. Padding is copied as it stands and
    // no terminator is added.
    const uint8_t* id = satl_Id(device);
    for (size_t i = 0; i < words; ++i)
    {
        out[2 * i] = id[2 * (firstWord + i) + 1];
        out[2 * i + 1] = id[2 * (firstWord + i)];
    }
}

// Copies the page (its header plus page length bytes) and answers SUCCESS.
eReturnValues return_Page(scsiIoContext* ctx, const uint8_t* page)
{
    // The array behind the page must hold four bytes more than the length in its header.
    satl_Copy_Out(ctx, page, 4U + satl_Be16(&page[2]));
    return SUCCESS;
}

// Assumes a non-packet device; the ATA information page overwrites byte 0 once it knows which
// IDENTIFY command worked.
void page_Header(uint8_t* page, const tDevice* device, uint8_t code, uint16_t length)
{
    page[0] = peripheral_Type(device, false);
    page[1] = code;
    satl_Put_Be16(&page[2], length);
}

bool power_Condition_Page_Served(const tDevice* device)
{
    return satl_Epc_Supported(device);
}

// Decides both what page 00h lists and what INQUIRY serves, so the two cannot disagree. A new page
// also needs an entry in the order table of page 00h and a case in the INQUIRY switch, whose
// default builds the zoned page.
bool page_Served(const tDevice* device, uint8_t page)
{
    switch (page)
    {
    case VPD_SUPPORTED_PAGES:
    case VPD_UNIT_SERIAL_NUMBER:
    case VPD_DEVICE_IDENTIFICATION:
    case VPD_EXTENDED_INQUIRY_DATA:
    case VPD_MODE_PAGE_POLICY:
    case VPD_ATA_INFORMATION:
    case VPD_BLOCK_LIMITS:
    case VPD_BLOCK_DEVICE_CHARACTERISTICS:
        return true;
    case VPD_POWER_CONDITION:
        return power_Condition_Page_Served(device);
    case VPD_LOGICAL_BLOCK_PROVISIONING:
        return satl_Trim_Supported(device);
    case VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS:
        return satl_Is_Zoned(device);
    default:
        return false;
    }
}

uint16_t ata_Version_Descriptor(uint16_t word80)
{
    static const uint16_t descriptors[] = {0x15E0, 0x1600, 0x1623, 0x1761, 0x1765, 0x1767}; // bits 6-11
    // The highest version claimed wins. A word of 0x07F0 has bits 4 to 10 set, so bit 10 selects
    // entry 4, 0x1765. Bits outside 6 to 11 are ignored, and zero means no descriptor.
    for (int bit = 11; bit >= 6; --bit)
    {
        if ((word80 & (1U << bit)) != 0)
        {
            return descriptors[bit - 6];
        }
    }
    return 0;
}
} // namespace

eReturnValues translate_Supported_VPD_Pages_00h(tDevice* device, scsiIoContext* ctx)
{
    // Listed in ascending page code order, which the page requires; a new code belongs in its
    // place, not at the end.
    static const uint8_t order[] = {VPD_SUPPORTED_PAGES,
                                    VPD_UNIT_SERIAL_NUMBER,
                                    VPD_DEVICE_IDENTIFICATION,
                                    VPD_EXTENDED_INQUIRY_DATA,
                                    VPD_MODE_PAGE_POLICY,
                                    VPD_ATA_INFORMATION,
                                    VPD_POWER_CONDITION,
                                    VPD_BLOCK_LIMITS,
                                    VPD_BLOCK_DEVICE_CHARACTERISTICS,
                                    VPD_LOGICAL_BLOCK_PROVISIONING,
                                    VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS};
    uint8_t page[4 + sizeof(order)] = {};
    uint16_t count = 0;
    for (uint8_t code : order)
    {
        if (page_Served(device, code))
        {
            page[4 + count++] = code;
        }
    }
    // The header comes last because the page length is the number of codes that passed the check.
    page_Header(page, device, VPD_SUPPORTED_PAGES, count);
    return return_Page(ctx, page);
}

eReturnValues translate_Unit_Serial_Number_VPD_Page_80h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t page[24] = {};
    copy_Ata_String(&page[4], device, ATA_ID_SERIAL_NUMBER, 10);
    uint16_t length = 0;
    // The serial number ends at the first zero byte or after 20 characters. Padding spaces count
    // towards the length, as only zero bytes stop the loop.
    while (length < 20 && page[4 + length] != 0)
    {
        ++length;
    }
    page_Header(page, device, VPD_UNIT_SERIAL_NUMBER, length);
    return return_Page(ctx, page);
}

eReturnValues translate_Device_Identification_VPD_Page_83h(tDevice* device, scsiIoContext* ctx)
{
    // Room for the largest case: 12 bytes of binary name, 24 of name string and 72 of vendor
    // designator make 108. Without a world wide name only the last is present and the page length
    // is 72.
    uint8_t page[4 + 108] = {};
    size_t at = 4;
    if (satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, 0x0100))
    {
        uint64_t wwn = 0;
        // Designator header: binary code set, NAA type, eight bytes to follow.
        const uint8_t naa[4] = {0x01, 0x03, 0x00, 0x08};
        std::memcpy(&page[at], naa, 4);
        for (size_t i = 0; i < 4; ++i)
        {
            // The first word is the most significant. Words 0x5000, 0x1234, 0x5678 and 0x9ABC give
            // the bytes in that order and the text naa.5000123456789ABC.
            const uint16_t word = satl_Word(device, ATA_ID_WORLD_WIDE_NAME + i);
            satl_Put_Be16(&page[at + 4 + 2 * i], word);
            wwn = wwn << 16 | word;
        }
        at += 12;
        // The same name as a UTF-8 string of 20 bytes: four for the prefix and 16 hexadecimal
        // digits.
        const uint8_t name[4] = {0x03, 0x08, 0x00, 0x14};
        std::memcpy(&page[at], name, 4);
        char text[21] = {};
        std::snprintf(text, sizeof(text), "naa.%llX", static_cast<unsigned long long>(wwn));
        // Copies without the terminator; a shorter text leaves the rest of the field zero.
        std::memcpy(&page[at + 4], text, std::strlen(text));
        at += 24;
    }
    // ASCII vendor designator of 0x44 = 68 bytes: 8 of vendor name, 40 of model and 20 of serial
    // number. The strings keep their padding, so the offsets are fixed.
    const uint8_t vendor[4] = {0x02, 0x01, 0x00, 0x44};
    std::memcpy(&page[at], vendor, 4);
    std::memcpy(&page[at + 4], "ATA     ", 8);
    copy_Ata_String(&page[at + 12], device, ATA_ID_MODEL_NUMBER, 20);
    copy_Ata_String(&page[at + 52], device, ATA_ID_SERIAL_NUMBER, 10);
    at += 72;
    page_Header(page, device, VPD_DEVICE_IDENTIFICATION, static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page);
}

eReturnValues translate_Extended_Inquiry_Data_VPD_Page_86h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t page[64] = {};
    page_Header(page, device, VPD_EXTENDED_INQUIRY_DATA, 0x3C);
    page[4] = 0x40; // ACTIVATE MICROCODE 01b: before a hard reset
    if (satl_Ext_Words_Have(device, 0x0004))
    {
        page[6] = 0x0C; // NV_SUP, V_SUP
    }
    page[8] = 0x02;
    // The self-test time is optional: when SMART is off or the read fails, the field stays zero
    // and the page is still returned.
    if (satl_Smart_Enabled(device) && satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x0002))
    {
        satlBuffer smart(device, 512);
        if (smart.ok() && ata_SMART_Read_Data(device, smart.data(), 512) == SUCCESS)
        {
            satl_Put_Be16(&page[10], satl_Extended_Self_Test_Minutes(smart.data()));
        }
        // Run after a failed read too, so that the SMART command's error does not show up as the
        // result of the INQUIRY.
        satl_No_Sense(device, ctx);
    }
    if (device->driveInfo.ataLogFlags.deferredMicrocodeSupported)
    {
        page[12] = 0x80; // POA_SUP
    }
    page[13] = 0xFC; // 252 bytes of sense data at most
    return return_Page(ctx, page);
}

eReturnValues translate_Mode_Page_Policy_VPD_Page_87h(tDevice* device, scsiIoContext* ctx)
{
    // Sized for all eight entries of the table below at four bytes each; a new entry needs a
    // larger array.
    uint8_t page[4 + 4 * 8] = {};
    const uint8_t pages[][2] = {{0x01, 0x00}, {0x08, 0x00}, {0x1A, 0x00}, {0x1A, 0xF1},
                                {0x1C, 0x00}, {0x0A, 0x00}, {0x0A, 0x01}, {0x0A, 0xF1}};
    size_t at = 4;
    for (const auto& entry : pages)
    {
        // Two subpages depend on the drive: this one on a bit of its supported command sets, the
        // other on the drive not being SATA. Skipped entries leave no gap, because the offset
        // advances only after a write.
        if (entry[0] == 0x1A && entry[1] == 0xF1 &&
            !satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x0008))
        {
            continue;
        }
        if (entry[0] == 0x0A && entry[1] == 0xF1 && satl_Is_Sata(device))
        {
            continue;
        }
        page[at] = entry[0];
        page[at + 1] = entry[1];
        page[at + 2] = 0x01; // shared policy
        at += 4;
    }
    page_Header(page, device, VPD_MODE_PAGE_POLICY, static_cast<uint16_t>(at - 4));
    return return_Page(ctx, page);
}

// Gets fresh IDENTIFY data, either from the copy in the log or by command, and remembers in
// commandCode which command delivered them. That code is returned in the page and also decides
// where the device signature comes from.
eReturnValues translate_ATA_Information_VPD_Page_89h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t identify[ATA_IDENTIFY_SIZE] = {};
    uint8_t commandCode = ATA_IDENTIFY_DEVICE;
    bool packet = false;
    eReturnValues ret = FAILURE;
    if (device->driveInfo.ataLogFlags.identifyLogCopyReadable)
    {
        const bool dma = logs_Use_Dma(device);
        commandCode = dma ? ATA_READ_LOG_DMA_EXT : ATA_READ_LOG_EXT;
        ret = ata_Read_Log_Ext(device, LOG_IDENTIFY_DEVICE_DATA, ID_LOG_PAGE_COPY, identify, ATA_IDENTIFY_SIZE, dma, 0);
        // If the log cannot be read after all, the plain command is tried, and the recorded code
        // has to follow it.
        if (ret != SUCCESS)
        {
            commandCode = ATA_IDENTIFY_DEVICE;
            ret = ata_Identify(device, identify, ATA_IDENTIFY_SIZE);
        }
    }
    else
    {
        ret = ata_Identify(device, identify, ATA_IDENTIFY_SIZE);
        // A packet device rejects the first command, so the packet variant is tried next and the
        // peripheral type set to match.
        if (ret != SUCCESS)
        {
            commandCode = ATA_IDENTIFY_PACKET_DEVICE;
            packet = true;
            ret = ata_Identify_Packet_Device(device, identify, ATA_IDENTIFY_SIZE);
        }
    }
    if (ret != SUCCESS)
    {
        return FAILURE;
    }
    satl_No_Sense(device, ctx);
    // 60 bytes of header and fixed fields plus the 512 bytes of IDENTIFY data make 572; the length
    // field holds 568.
    uint8_t page[ATA_INFORMATION_SIZE] = {};
    page_Header(page, device, VPD_ATA_INFORMATION, ATA_INFORMATION_SIZE - 4);
    page[0] = peripheral_Type(device, packet);
    std::memcpy(&page[8], "VORNAKE ", 8);
    std::memcpy(&page[16], "lumarix ", 8);
    uint8_t major = 0;
    uint8_t minor = 0;
    uint8_t patch = 0;
    (void)get_Lumarix_Transport_Version(&major, &minor, &patch);
    char version[16] = {};
    std::snprintf(version, sizeof(version), " %d.%d.%d", major, minor, patch);
    const size_t versionLength = std::strlen(version);
    // The field takes eight characters, including the leading space: " 10.12.3" just fits, while "
    // 10.12.34" loses its last digit.
    std::memcpy(&page[24], version, versionLength < 8 ? versionLength : 8);
    std::memcpy(&page[32], "SAT4", 4);
    const bool sata = satl_Is_Sata(device);
    page[36] = sata ? 0x34 : 0x00;
    const ataReturnedRegisters& regs = device->driveInfo.lastAtaRegisters;
    uint8_t* signature = &page[38];
    // The last registers hold a usable signature only after an IDENTIFY command. After a log read,
    // or when they are all zero, the signature is built from the device type below.
    if ((commandCode == ATA_IDENTIFY_DEVICE || commandCode == ATA_IDENTIFY_PACKET_DEVICE) &&
        are_RTFRs_Non_Zero_From_Identify(&regs))
    {
        // Register order of a device-to-host FIS from its status byte on; the zero is a reserved
        // byte.
        const uint8_t bytes[12] = {regs.status,     regs.error,  regs.lbaLow,    regs.lbaMid,
                                   regs.lbaHigh,    regs.device, regs.lbaLowExt, regs.lbaMidExt,
                                   regs.lbaHighExt, 0x00,        regs.count,     regs.countExt};
        std::memcpy(signature, bytes, sizeof(bytes));
    }
    else
    {
        const uint8_t type = page[0];
        signature[0] = type == PERIPHERAL_CD_DVD ? 0x00 : 0x50;
        signature[1] = 0x01;
        signature[2] = 0x01;
        // The LBA mid and high values are the signatures ATA defines: CDh/ABh for a host-managed
        // zoned drive, 14h/EBh for a packet device and zero for a plain disk.
        signature[3] = type == PERIPHERAL_HOST_MANAGED_ZONED ? 0xCD : type == PERIPHERAL_CD_DVD ? 0x14 : 0x00;
        signature[4] = type == PERIPHERAL_HOST_MANAGED_ZONED ? 0xAB : type == PERIPHERAL_CD_DVD ? 0xEB : 0x00;
        // On parallel ATA the device register has 0xA0 set, and device 1 adds 0x10, which gives
        // 0xB0.
        signature[5] = static_cast<uint8_t>((device->driveInfo.ataCapabilityFlags.parallelAta ? 0xA0 : 0x00) |
                                            (device->driveInfo.ataCapabilityFlags.isDevice1 ? 0x10 : 0x00));
        signature[10] = 0x01;
    }
    page[56] = commandCode;
    std::memcpy(&page[60], identify, ATA_IDENTIFY_SIZE);
    return return_Page(ctx, page);
}

eReturnValues translate_Power_Condition_VPD_Page_8Ah(tDevice* device, scsiIoContext* ctx)
{
    satlBuffer log(device, SATL_POWER_CONDITIONS_LOG_SIZE);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    if (satl_Read_Power_Conditions(device, log.data()) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return NOT_SUPPORTED;
    }
    uint8_t page[18] = {};
    page_Header(page, device, VPD_POWER_CONDITION, 0x0E);
    // Descriptor offset in the log, support bit, recovery time field of the page.
    const struct
    {
        size_t offset;
        size_t byte;
        uint8_t bit;
        size_t field;
    } conditions[] = {{SATL_PC_STANDBY_Z, 4, 0x01, 8},
                      {SATL_PC_STANDBY_Y, 4, 0x02, 10},
                      {SATL_PC_IDLE_A, 5, 0x01, 12},
                      {SATL_PC_IDLE_B, 5, 0x02, 14},
                      {SATL_PC_IDLE_C, 5, 0x04, 16}};
    for (const auto& condition : conditions)
    {
        const uint8_t* descriptor = log.data() + condition.offset;
        // Bit 7 of the second descriptor byte says that the condition is supported.
        if ((descriptor[1] & 0x80) != 0)
        {
            page[condition.byte] |= condition.bit;
        }
        // The log has a 32-bit little-endian time and the page a 16-bit big-endian one. Larger
        // values are held at the maximum, so 70000 becomes 65535 instead of wrapping to 4464.
        const uint64_t recovery = satl_Le(&descriptor[16], 4);
        satl_Put_Be16(&page[condition.field], recovery >= 0xFFFF ? 0xFFFF : static_cast<uint16_t>(recovery));
    }
    satl_No_Sense(device, ctx);
    return return_Page(ctx, page);
}

eReturnValues translate_Block_Limits_VPD_Page_B0h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t page[64] = {};
    page_Header(page, device, VPD_BLOCK_LIMITS, 0x3C);
    const tDriveInfo& info = device->driveInfo;
    // The granularity is the number of logical blocks in a physical one: 4096 / 512 = 8. Unknown
    // sizes leave it zero and avoid a division by zero.
    if (info.logicalBlockSize != 0 && info.physicalBlockSize != 0)
    {
        satl_Put_Be16(&page[6], static_cast<uint16_t>(info.physicalBlockSize / info.logicalBlockSize));
    }
    // The largest transfer follows the drive's sector count: with 48-bit commands 65535 blocks,
    // otherwise 255.
    satl_Put_Be32(&page[8], info.ataCapabilityFlags.lba48Supported ? 0xFFFF : 0xFF);
    satl_Put_Be32(&page[12], 0x80);
    // The UNMAP limits are filled only if the drive also sets bit 14 of this word; otherwise they
    // stay zero although trim is supported.
    if (satl_Trim_Supported(device) && (satl_Word(device, ATA_ID_ADDITIONAL_SUPPORTED) & 0x4000) != 0)
    {
        const uint16_t word105 = satl_Word(device, ATA_ID_DSM_MAX_BLOCKS);
        // A drive that does not state its limit is taken to accept one 512-byte block of ranges.
        const uint64_t blocks = is_ATA_Identify_Word_Valid(word105) ? word105 : 1;
        const bool xl = info.ataLogFlags.dsmXlSupported;
        // A block holds 64 ranges of 8 bytes, or 32 of the 16-byte XL form. With 8 blocks the
        // usual form gives 512 ranges of 65535 sectors, or 33553920 LBAs.
        const uint64_t descriptors = blocks * (xl ? 32 : 64);
        const uint64_t lbaCount = xl ? 0xFFFFFFFFULL : descriptors * 65535ULL;
        // The field has 32 bits. 1024 blocks of ranges still fit, while 1025 exceed it and are
        // reported as the maximum.
        satl_Put_Be32(&page[20], lbaCount > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<uint32_t>(lbaCount));
        satl_Put_Be32(&page[24], static_cast<uint32_t>(descriptors & 0xFFFFFF));
    }
    satl_Put_Be64(&page[36], info.maxLba);
    return return_Page(ctx, page);
}

eReturnValues translate_Block_Device_Characteristics_VPD_Page_B1h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t page[64] = {};
    page_Header(page, device, VPD_BLOCK_DEVICE_CHARACTERISTICS, 0x3C);
    const uint16_t rotation = satl_Word(device, ATA_ID_ROTATION_RATE);
    // An unreported rotation rate stays zero; a value of 1 means a medium that does not rotate.
    if (is_ATA_Identify_Word_Valid(rotation))
    {
        satl_Put_Be16(&page[4], rotation);
    }
    const uint16_t formFactor = satl_Word(device, ATA_ID_FORM_FACTOR);
    if (is_ATA_Identify_Word_Valid(formFactor))
    {
        page[7] = static_cast<uint8_t>(formFactor & 0x0F);
    }
    // Goes into bits 5 and 4 of byte 8. A host-managed drive takes the default and stays zero
    // here, because its peripheral type already tells what it is.
    uint8_t zoned = 0;
    switch (device->driveInfo.zonedType)
    {
    case ZONED_TYPE_HOST_AWARE:
        zoned = 0x10;
        break;
    case ZONED_TYPE_DEVICE_MANAGED:
        zoned = 0x20;
        break;
    case ZONED_TYPE_UNKNOWN:
        zoned = 0x30;
        break;
    default:
        break;
    }
    page[8] = static_cast<uint8_t>(zoned | 0x02 | 0x01); // FUAB, VBULS
    return return_Page(ctx, page);
}

eReturnValues translate_Logical_Block_Provisioning_VPD_Page_B2h(tDevice* device, scsiIoContext* ctx)
{
    uint8_t page[8] = {};
    page_Header(page, device, VPD_LOGICAL_BLOCK_PROVISIONING, 4);
    if (satl_Trim_Supported(device))
    {
        const uint16_t word69 = satl_Word(device, ATA_ID_ADDITIONAL_SUPPORTED);
        // Bit 7 announces UNMAP. Word 69 bit 5, zeros read after trim, becomes bit 2, and bit 14,
        // deterministic reads after trim, becomes bit 1; a word of 0x4020 gives 0x86.
        page[5] =
            static_cast<uint8_t>(0x80 | ((word69 & 0x0020) != 0 ? 0x04 : 0) | ((word69 & 0x4000) != 0 ? 0x02 : 0));
    }
    return return_Page(ctx, page);
}

eReturnValues translate_Zoned_Block_Device_Characteristics_VPD_Page_B6h(tDevice* device, scsiIoContext* ctx)
{
    satlBuffer log(device, 512);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    if (ata_Read_Log_Ext(device, LOG_IDENTIFY_DEVICE_DATA, ID_LOG_PAGE_ZONED, log.data(), 512, logs_Use_Dma(device),
                         0) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return NOT_SUPPORTED;
    }
    satl_No_Sense(device, ctx);
    uint8_t page[64] = {};
    page_Header(page, device, VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS, 0x3C);
    const uint64_t header = satl_Le(log.data(), 8);
    // The log page is used only if bit 63 marks its header as valid and bits 23 to 16 name the
    // expected page. Otherwise the answer is still successful, with its zone fields zero.
    if ((header & (1ULL << 63)) != 0 && ((header >> 16) & 0xFF) == ID_LOG_PAGE_ZONED)
    {
        const uint64_t settings = satl_Le(log.data() + 8, 8);
        // Bit 63 says whether this word is valid, so the setting in bit 0 counts only together
        // with it.
        if ((settings & (1ULL << 63)) != 0 && (settings & 1) != 0)
        {
            page[4] = 0x01; // URSWRZ
        }
        // The cast keeps the lower 32 bits and so drops the flags at the top of the word:
        // 0x8000000000000080 becomes 0x80.
        satl_Put_Be32(&page[8], static_cast<uint32_t>(satl_Le(log.data() + 16, 8)));
        satl_Put_Be32(&page[12], static_cast<uint32_t>(satl_Le(log.data() + 24, 8)));
        satl_Put_Be32(&page[16], static_cast<uint32_t>(satl_Le(log.data() + 32, 8)));
    }
    return return_Page(ctx, page);
}

namespace
{
// Sends IDENTIFY again instead of using the stored data, and reads straight into the device
// record. The word lookups further down therefore see the new data and must come after it.
eReturnValues standard_Inquiry(tDevice* device, scsiIoContext* ctx)
{
    bool packet = false;
    uint8_t* identify = device->driveInfo.identifyData.ataIdentify;
    if (ata_Identify(device, identify, ATA_IDENTIFY_SIZE) != SUCCESS)
    {
        packet = true;
        if (ata_Identify_Packet_Device(device, identify, ATA_IDENTIFY_SIZE) != SUCCESS)
        {
            satl_Sense(device, ctx, SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY,
                       ASCQ_NOT_READY_CAUSE_NOT_REPORTABLE);
            return FAILURE;
        }
    }
    satl_No_Sense(device, ctx);
    char model[MODEL_NUM_SIZE + 1] = {};
    char serial[SERIAL_NUM_SIZE + 1] = {};
    char firmware[FW_REV_SIZE + 1] = {};
    fill_ATA_Strings_From_Identify_Data(identify, model, serial, firmware);
    uint8_t data[STANDARD_INQUIRY_SIZE] = {};
    data[0] = peripheral_Type(device, packet);
    // Bit 7 of the general configuration word marks a removable medium and goes to the same bit
    // here.
    data[1] = (satl_Word(device, ATA_ID_GENERAL_CONFIGURATION) & 0x0080) != 0 ? 0x80 : 0x00;
    data[2] = 0x07;
    data[3] = 0x02;
    data[4] = 0x5C;
    std::memcpy(&data[8], "ATA     ", 8);
    // The text fields are filled without terminators; the model is cut to 16 characters and a
    // shorter one leaves zero bytes.
    std::memcpy(&data[16], model, std::min<size_t>(std::strlen(model), 16));
    const size_t firmwareLength = std::strlen(firmware);
    // Only four characters fit, so the end of a long revision is used: ABCD1234 gives 1234. One of
    // up to four characters is taken whole.
    const char* revision = firmwareLength > 4 ? firmware + 4 : firmware;
    std::memcpy(&data[32], revision, std::min<size_t>(std::strlen(revision), 4));
    std::memcpy(&data[36], serial, std::min<size_t>(std::strlen(serial), 20));
    size_t at = 58;
    // Version descriptors are packed two bytes apart from byte 58. The ATA version therefore lands
    // at byte 66, or at 68 when the zoned descriptor comes before it.
    for (uint16_t descriptor : {0x00C0, 0x1F00, 0x05C0, 0x0600})
    {
        satl_Put_Be16(&data[at], descriptor);
        at += 2;
    }
    if (satl_Is_Zoned(device))
    {
        satl_Put_Be16(&data[at], 0x0620);
        at += 2;
    }
    const uint16_t word80 = satl_Word(device, ATA_ID_MAJOR_VERSION);
    if (is_ATA_Identify_Word_Valid(word80))
    {
        satl_Put_Be16(&data[at], ata_Version_Descriptor(word80));
    }
    satl_Copy_Out(ctx, data, STANDARD_INQUIRY_SIZE);
    return SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Inquiry_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xFE) != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 1);
        return NOT_SUPPORTED;
    }
    const uint8_t code = cdb[2];
    if ((cdb[1] & 0x01) == 0)
    {
        // A page code makes sense only with the EVPD bit set, so without it the code has to be
        // zero.
        if (code != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 2, 7);
            return NOT_SUPPORTED;
        }
        return standard_Inquiry(device, ctx);
    }
    // Refuses unknown pages and pages the drive lacks the feature for. The default case below
    // depends on this check, since only the zoned page is left for it.
    if (!page_Served(device, code))
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 2, 7);
        return NOT_SUPPORTED;
    }
    switch (code)
    {
    case VPD_SUPPORTED_PAGES:
        return translate_Supported_VPD_Pages_00h(device, ctx);
    case VPD_UNIT_SERIAL_NUMBER:
        return translate_Unit_Serial_Number_VPD_Page_80h(device, ctx);
    case VPD_DEVICE_IDENTIFICATION:
        return translate_Device_Identification_VPD_Page_83h(device, ctx);
    case VPD_EXTENDED_INQUIRY_DATA:
        return translate_Extended_Inquiry_Data_VPD_Page_86h(device, ctx);
    case VPD_MODE_PAGE_POLICY:
        return translate_Mode_Page_Policy_VPD_Page_87h(device, ctx);
    case VPD_ATA_INFORMATION:
        return translate_ATA_Information_VPD_Page_89h(device, ctx);
    case VPD_POWER_CONDITION:
        return translate_Power_Condition_VPD_Page_8Ah(device, ctx);
    case VPD_BLOCK_LIMITS:
        return translate_Block_Limits_VPD_Page_B0h(device, ctx);
    case VPD_BLOCK_DEVICE_CHARACTERISTICS:
        return translate_Block_Device_Characteristics_VPD_Page_B1h(device, ctx);
    case VPD_LOGICAL_BLOCK_PROVISIONING:
        return translate_Logical_Block_Provisioning_VPD_Page_B2h(device, ctx);
    default:
        return translate_Zoned_Block_Device_Characteristics_VPD_Page_B6h(device, ctx);
    }
}

// The buffer must hold SATL_POWER_CONDITIONS_LOG_SIZE bytes. The result is passed back as it is,
// and the caller has to turn a failure into sense data, as the power condition page does.
eReturnValues satl_Read_Power_Conditions(tDevice* device, uint8_t* buffer)
{
    return ata_Read_Log_Ext(device, SATL_LOG_POWER_CONDITIONS, 0, buffer, SATL_POWER_CONDITIONS_LOG_SIZE,
                            logs_Use_Dma(device), 0);
}
