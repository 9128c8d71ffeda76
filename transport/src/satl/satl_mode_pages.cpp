// MODE SENSE: one mode page at a time, in each page control, built from the IDENTIFY data,
// SMART READ DATA and the Power Conditions log, behind the mode parameter header and block
// descriptor.
#include <cstring>
#include <vector>

#include "ata_cmds_log.h"
#include "ata_helper.h"
#include "satl/satl_internal.h"

namespace
{
// The values are the top two bits of CDB byte 2 taken unchanged, and power_Condition_Page uses
// them as array indexes, so their order must keep matching flagBits and timerOffsets.
enum pageControl : uint8_t
{
    PC_CURRENT = 0,
    PC_CHANGEABLE = 1,
    PC_DEFAULT = 2,
    PC_SAVED = 3,
};

// The defaults suit the 6-byte command; tenByte and longLba are set just for the 10-byte one. The
// allocation caps the bytes copied out, not the length reported in the header.
struct modeSense
{
    bool tenByte = false;
    bool blockDescriptors = true;
    bool longLba = false;
    uint8_t pc = PC_CURRENT;
    uint16_t allocation = 0;
};

// Gates page 0x1A, subpage 0xF1. MODE SELECT makes the same test for that page, so change both
// together or the page could be readable but not selectable.
bool apm_Supported(const tDevice* device)
{
    return satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x0008);
}

// The header and block descriptor, then the page; mode data length and copy.
eReturnValues answer(tDevice* device, scsiIoContext* ctx, const modeSense& request, const std::vector<uint8_t>& page)
{
    std::vector<uint8_t> data(request.tenByte ? 8 : 4, 0);
    const uint8_t descriptorLength = request.blockDescriptors ? (request.longLba ? 16 : 8) : 0;
    const uint64_t maxLba = device->driveInfo.maxLba;
    const uint32_t blockLength = satl_Block_Size(device) & 0xFFFFFF;
    if (request.tenByte)
    {
        data[3] = 0x10; // DPOFUA
        data[4] = request.longLba ? 0x01 : 0x00;
        // The field is two bytes wide here, but the length is 0, 8 or 16, so the high byte can
        // stay zero.
        data[7] = descriptorLength;
    }
    else
    {
        data[2] = 0x10;
        data[3] = descriptorLength;
    }
    if (descriptorLength == 16)
    {
        uint8_t bd[16] = {};
        satl_Put_Be64(bd, maxLba);
        // The long form has four bytes for the block length and takes it whole. The short form
        // below has three, hence the masked copy: 4096 is stored as 00 10 00.
        satl_Put_Be32(&bd[12], satl_Block_Size(device));
        data.insert(data.end(), bd, bd + 16);
    }
    else if (descriptorLength == 8)
    {
        uint8_t bd[8] = {};
        // A value past 32 bits is held at 0xFFFFFFFF. check_Block_Descriptor saturates in the same
        // way, so a descriptor read here can be sent back unchanged.
        satl_Put_Be32(bd, maxLba > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<uint32_t>(maxLba));
        bd[5] = static_cast<uint8_t>(blockLength >> 16);
        bd[6] = static_cast<uint8_t>(blockLength >> 8);
        bd[7] = static_cast<uint8_t>(blockLength);
        data.insert(data.end(), bd, bd + 8);
    }
    data.insert(data.end(), page.begin(), page.end());
    if (request.tenByte)
    {
        // The length field does not count itself, so two bytes come off here and one in the 6-byte
        // form. A caching page with a short descriptor makes 4 + 8 + 20 = 32 bytes there, reported
        // as 31.
        satl_Put_Be16(&data[0], static_cast<uint16_t>(data.size() - 2));
    }
    else
    {
        data[0] = static_cast<uint8_t>(data.size() - 1);
    }
    // The length was stored before this cut, so a caller with a small allocation still learns the
    // full size and can ask again.
    satl_Copy_Out(ctx, data.data(),
                  static_cast<uint32_t>(data.size() < request.allocation ? data.size() : request.allocation));
    return SUCCESS;
}

// Extended self-test time in seconds from SMART READ DATA (0 when it cannot be had).
uint16_t extended_Self_Test_Seconds(tDevice* device)
{
    // These tests come before the command so that a drive without the self-test or with SMART
    // turned off is not sent a read at all.
    if (!satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 0x0002) ||
        !satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, 0x0002) || !satl_Smart_Enabled(device))
    {
        return 0;
    }
    uint8_t smart[512] = {};
    if (ata_SMART_Read_Data(device, smart, sizeof(smart)) != SUCCESS)
    {
        return 0;
    }
    const uint32_t seconds = satl_Extended_Self_Test_Minutes(smart) * 60U;
    // 1092 minutes gives 65520 and fits; 1093 gives 65580, which without the clamp would wrap to
    // 44 seconds.
    return static_cast<uint16_t>(seconds > 0xFFFF ? 0xFFFF : seconds);
}

std::vector<uint8_t> caching_Page(tDevice* device, scsiIoContext* ctx, uint8_t pc)
{
    std::vector<uint8_t> page(20, 0);
    page[0] = 0x08;
    page[1] = 0x12;
    if (pc == PC_CHANGEABLE)
    {
        // The mask shows just what the drive supports. These two bits are also the ones
        // select_Caching lets through, so the two places must agree.
        page[2] = satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, 0x0020) ? 0x04 : 0x00;
        page[12] = satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, 0x0040) ? 0x20 : 0x00;
        return page;
    }
    // The settings may have changed since the record was filled.
    (void)ata_Identify(device, device->driveInfo.identifyData.ataIdentify, ATA_IDENTIFY_SIZE);
    // The result of the refresh is not checked and the page is returned either way, so the sense
    // is reset to match the successful answer.
    satl_No_Sense(device, ctx);
    page[2] = satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, 0x0020) ? 0x04 : 0x00;
    // The page bit means look-ahead is disabled while the IDENTIFY bit means it is enabled, so the
    // constants are swapped compared with the write cache above.
    page[12] = satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, 0x0040) ? 0x00 : 0x20;
    return page;
}

std::vector<uint8_t> control_Page(tDevice* device, scsiIoContext* ctx, uint8_t pc)
{
    std::vector<uint8_t> page(12, 0);
    page[0] = 0x0A;
    page[1] = 0x0A;
    if (pc == PC_CHANGEABLE)
    {
        // The sense format is the one setting that select_Control stores, so it is the one bit in
        // the mask.
        page[2] = 0x04;
        return page;
    }
    // The default is fixed-format sense whatever the record holds; current and saved both show the
    // live flag.
    page[2] = pc != PC_DEFAULT && device->driveInfo.ataLogFlags.descriptorSense ? 0x04 : 0x00;
    // select_Control accepts no other value in this byte, nor anything but 0xFFFF in bytes 8 and
    // 9. A change here alone would make a page that was just read fail when it is written back.
    page[3] = 0x12;
    page[8] = 0xFF;
    page[9] = 0xFF;
    satl_Put_Be16(&page[10], extended_Self_Test_Seconds(device));
    // Reading the self-test time may have failed and left a 0 in the page, which is still a good
    // answer, so the sense is reset after it.
    satl_No_Sense(device, ctx);
    return page;
}

// Gives 0 both for no bits and for bit 0 alone, so the caller must rule out zero first. 0x24 gives
// 5.
uint8_t highest_Bit(uint16_t bits)
{
    uint8_t index = 0;
    for (uint8_t i = 0; i < 16; ++i)
    {
        if ((bits & (1U << i)) != 0)
        {
            index = i;
        }
    }
    return index;
}

std::vector<uint8_t> pata_Control_Page(const tDevice* device, uint8_t pc)
{
    std::vector<uint8_t> page = {0x4A, 0xF1, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00};
    if (pc == PC_CHANGEABLE)
    {
        // The bytes after the header stay zero because nothing can be changed: MODE SELECT has no
        // case for this subpage and refuses it.
        return page;
    }
    unsigned mode = 0;
    const uint16_t word88 = satl_Word(device, ATA_ID_ULTRA_DMA);
    const uint16_t word63 = satl_Word(device, ATA_ID_MULTIWORD_DMA);
    const uint16_t word62 = satl_Word(device, ATA_ID_SINGLE_WORD_DMA);
    if (satl_Word_Has(device, ATA_ID_FIELD_VALIDITY, 0x0004) && is_ATA_Identify_Word_Valid(word88) &&
        (word88 & 0x7F00) != 0)
    {
        mode = 11U + highest_Bit(static_cast<uint16_t>((word88 & 0x7F00) >> 8));
    }
    else if (is_ATA_Identify_Word_Valid(word63) && (word63 & 0x0700) != 0)
    {
        mode = 8U + highest_Bit(static_cast<uint16_t>((word63 & 0x0700) >> 8));
    }
    else if (is_ATA_Identify_Word_Valid(word62) && (word62 & 0x0700) != 0)
    {
        mode = 7U + highest_Bit(static_cast<uint16_t>((word62 & 0x0700) >> 8));
    }
    if (mode >= 9 && mode <= 11)
    {
        page[4] = static_cast<uint8_t>(1U << (mode - 5));
    }
    else if (mode >= 12 && mode <= 18)
    {
        page[5] = static_cast<uint8_t>(1U << (mode - 12));
    }
    return page;
}

std::vector<uint8_t> power_Condition_Page(tDevice* device, scsiIoContext* ctx, uint8_t pc)
{
    std::vector<uint8_t> page(40, 0);
    page[0] = 0x1A;
    page[1] = 0x26;
    // 0x54 is the one value that select_Power_Conditions accepts here, so the changeable mask is
    // zero.
    page[39] = pc == PC_CHANGEABLE ? 0x00 : 0x54;
    if (!satl_Epc_Supported(device))
    {
        // Without EPC just the standby timer is offered, with the same bytes for every page
        // control; no timer is read from the drive.
        if (satl_Word_Has(device, ATA_ID_CAPABILITIES, 0x2000))
        {
            page[3] = 0x01;
            satl_Put_Be32(&page[8], 0xFFFFFFFFU);
        }
        return page;
    }
    // Zeroed because the read result is ignored: if the read leaves the buffer untouched, every
    // condition shows as disabled with a zero timer instead of stack contents.
    uint8_t log[SATL_POWER_CONDITIONS_LOG_SIZE] = {};
    (void)satl_Read_Power_Conditions(device, log);
    satl_No_Sense(device, ctx);
    const struct
    {
        size_t descriptor;
        size_t enableByte;
        uint8_t enableBit;
        size_t timer;
    } conditions[] = {{SATL_PC_IDLE_A, 3, 0x02, 4},
                      {SATL_PC_STANDBY_Z, 3, 0x01, 8},
                      {SATL_PC_IDLE_B, 3, 0x04, 12},
                      {SATL_PC_IDLE_C, 3, 0x08, 16},
                      {SATL_PC_STANDBY_Y, 2, 0x01, 20}};
    // Flag bit and timer offset in the descriptor by page control.
    static const uint8_t flagBits[] = {0x04, 0x20, 0x10, 0x08};
    // The second entry is a filler, as the loop moves on before reading a timer for the changeable
    // mask. For saved values of SATL_PC_IDLE_B, pc 3 tests flag 0x08, takes the timer at d + 8 and
    // puts it at page byte 12.
    static const size_t timerOffsets[] = {12, 0, 4, 8};
    for (const auto& condition : conditions)
    {
        const uint8_t* d = log + condition.descriptor;
        const bool flag = (d[1] & flagBits[pc]) != 0;
        if (flag)
        {
            page[condition.enableByte] |= condition.enableBit;
        }
        if (pc == PC_CHANGEABLE)
        {
            if (flag)
            {
                satl_Put_Be32(&page[condition.timer], 0xFFFFFFFFU);
            }
            continue;
        }
        // The log holds the timer little-endian and the mode page wants it big-endian, so the
        // bytes cannot simply be copied.
        satl_Put_Be32(&page[condition.timer], static_cast<uint32_t>(satl_Le(d + timerOffsets[pc], 4)));
    }
    return page;
}

std::vector<uint8_t> ata_Power_Condition_Page(const tDevice* device, uint8_t pc)
{
    std::vector<uint8_t> page(16, 0);
    page[0] = 0x5A;
    page[1] = 0xF1;
    // The length counts what follows the 4-byte subpage header: 4 + 12 = 16.
    // select_Ata_Power_Condition insists on this same length.
    page[3] = 0x0C;
    if (pc == PC_CHANGEABLE)
    {
        if (satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x0008))
        {
            page[5] = 0x01;
            page[6] = 0xFF;
        }
        return page;
    }
    if (satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, 0x0008))
    {
        page[5] = 0x01;
        page[6] = static_cast<uint8_t>(satl_Word(device, ATA_ID_APM_LEVEL));
    }
    return page;
}
} // namespace

eReturnValues translate_SCSI_Mode_Sense_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    modeSense request;
    request.blockDescriptors = (cdb[1] & 0x08) == 0;
    if (cdb[0] == SCSI_OP_MODE_SENSE_6)
    {
        request.allocation = cdb[4];
        if ((cdb[1] & 0xF7) != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xF7)));
            return NOT_SUPPORTED;
        }
    }
    else if (cdb[0] == SCSI_OP_MODE_SENSE_10)
    {
        request.tenByte = true;
        request.longLba = (cdb[1] & 0x10) != 0;
        request.allocation = satl_Be16(&cdb[7]);
        if ((cdb[1] & 0xE7) != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xE7)));
            return NOT_SUPPORTED;
        }
        for (uint16_t i = 4; i <= 6; ++i)
        {
            if (cdb[i] != 0)
            {
                satl_Refuse_Cdb_Byte(device, ctx, i);
                return NOT_SUPPORTED;
            }
        }
    }
    else
    {
        satl_Invalid_Operation_Code(device, ctx);
        return NOT_SUPPORTED;
    }
    // The byte holds two fields: 0x48 gives page control 1, the changeable mask, and page code
    // 0x08.
    request.pc = static_cast<uint8_t>(cdb[2] >> 6);
    const uint8_t code = static_cast<uint8_t>(cdb[2] & 0x3F);
    const uint8_t subpage = cdb[3];
    const uint8_t pc = request.pc;
    std::vector<uint8_t> page;
    if (code == 0x01 && subpage == 0)
    {
        page.assign(12, 0);
        page[0] = 0x01;
        page[1] = 0x0A;
        page[2] = pc == PC_CHANGEABLE ? 0x00 : 0x80; // AWRE
    }
    else if (code == 0x08 && subpage == 0)
    {
        page = caching_Page(device, ctx, pc);
    }
    else if (code == 0x0A && subpage == 0)
    {
        page = control_Page(device, ctx, pc);
    }
    else if (code == 0x0A && subpage == 0x01)
    {
        page.assign(32, 0);
        page[0] = 0x4A;
        page[1] = 0x01;
        page[3] = 0x1C;
        page[6] = pc == PC_CHANGEABLE ? 0x00 : 0xFC;
    }
    else if (code == 0x0A && subpage == 0xF1 && !satl_Is_Sata(device))
    {
        page = pata_Control_Page(device, pc);
    }
    else if (code == 0x1A && subpage == 0)
    {
        page = power_Condition_Page(device, ctx, pc);
    }
    else if (code == 0x1A && subpage == 0xF1 && apm_Supported(device))
    {
        page = ata_Power_Condition_Page(device, pc);
    }
    else if (code == 0x1C && subpage == 0 && satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, ATA_ID_CMD_SMART))
    {
        page.assign(12, 0);
        page[0] = 0x1C;
        page[1] = 0x0A;
        page[3] = pc == PC_CHANGEABLE ? 0x00 : 0x06; // MRIE 6: only on request
    }
    else
    {
        // Pages the drive lacks support for land here as well as unknown codes. Bit 5 is the top
        // bit of the page code field, and it is blamed even when the subpage was the mismatch.
        satl_Invalid_Field_In_Cdb(device, ctx, 2, 5);
        return NOT_SUPPORTED;
    }
    return answer(device, ctx, request, page);
}
