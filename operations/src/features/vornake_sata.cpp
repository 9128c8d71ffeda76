// Spread-spectrum clocking and the PHY link speed of the maker's drives.
#include "ata_names.h"
#include "ata_sct.h"
#include "device_utils.h"
#include "features/features_helpers.h"
#include "features/vornake_internal.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"
#include "vornake_operations.h"

using namespace features;

namespace
{
constexpr uint16_t ID_SCT_PHY_SPEED = 0x0080; // word 206 bit 7, the maker's
constexpr uint8_t HIGHEST_SATA_GENERATION = 3;

// The maker's SCT PHY speed command block.
constexpr uint32_t SCT_BLOCK_BYTES = 512;
constexpr uint16_t SCT_ACTION_PHY_SPEED = 0x0007;
constexpr uint16_t SCT_FUNCTION_SET_PHY_SPEED = 0x0003;
constexpr size_t SCT_PHY_SELECTION = 8;
constexpr size_t SCT_PHY_GENERATION = 28;

// Phy Control And Discover mode page (19h/01h).
constexpr uint8_t MP_PROTOCOL_SPECIFIC_PORT = 0x19;
constexpr uint8_t PHY_CONTROL_SUBPAGE = 0x01;
// Enough for an 8-byte header and the page with two phys: 8 + 8 + 2 * 48 = 112. A longer page
// makes read_Phy_Page enlarge the buffer.
constexpr uint32_t PHY_PAGE_FIRST_READ = 112;
constexpr uint8_t SAS_PROTOCOL = 6;
constexpr size_t PHY_COUNT = 7;
constexpr size_t PHY_FIRST_DESCRIPTOR = 8;
constexpr size_t PHY_DESCRIPTOR_BYTES = 48;
constexpr size_t PHY_IDENTIFIER = 1;
constexpr size_t PHY_LINK_RATES = 33;
constexpr uint8_t HIGHEST_SAS_SPEED = 5;
// Indexed by speed 1 to 5. Entry 0 only fills the place, since speed 0 takes the hardware maximum
// instead.
constexpr uint8_t LINK_RATE_CODES[] = {0, 0x8, 0x9, 0xA, 0xB, 0xC};

// Stores the low byte first whatever the host's byte order: 0007h becomes 07h 00h.
void put_Le16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

bool sct_Feature_Control(const tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_FEATURE_CONTROL);
}

// Despite the name, SUCCESS means the request may go ahead. The message is printed only for an ATA
// drive of another family; a missing SCT feature control is refused silently.
eReturnValues ssc_Refusal(tDevice* device, const char* message)
{
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    if (is_Vornake_Family(device) != VORNAKE)
    {
        if (verbose(device))
            drev_printf("%s\n", message);
        return NOT_SUPPORTED;
    }
    return sct_Feature_Control(device) ? SUCCESS : NOT_SUPPORTED;
}

// MODE SENSE (10) of the phy page into `page`, grown to the page's stated length.
eReturnValues read_Phy_Page(tDevice* device, commandBuffer& page, size_t& at)
{
    if (scsi_Mode_Sense_10(device, MP_PROTOCOL_SPECIFIC_PORT, static_cast<uint32_t>(page.size()), PHY_CONTROL_SUBPAGE,
                           true, false, SCSI_PAGE_CONTROL_CURRENT, page.get()) != SUCCESS)
        return FAILURE;
    // The header states the block descriptor length in bytes 6 and 7; adding it finds the page
    // even if the drive returns descriptors that were not asked for.
    at = MODE_HEADER_10_BYTES + be16(&page[6]);
    // The first test must come first, as the others read up to 4 bytes from at. The code, the
    // subpage flag and the subpage must all match before the length is believed.
    if (at + 4 > page.size() || (page[at] & PAGE_CODE_MASK) != MP_PROTOCOL_SPECIFIC_PORT ||
        (page[at] & PAGE_SPF) == 0 || page[at + 1] != PHY_CONTROL_SUBPAGE)
        return FAILURE;
    // The page length leaves out its own 4 leading bytes. For four phys it is 196, so with at = 8
    // the whole is 208 and the 112-byte buffer has to grow.
    const size_t whole = at + be16(&page[at + 2]) + 4;
    if (whole > page.size())
    {
        if (!page.resize(whole))
            return MEMORY_FAILURE;
        // The first answer was cut short, so the command is repeated with the larger buffer and at
        // is worked out again from the new data.
        return read_Phy_Page(device, page, at);
    }
    return SUCCESS;
}
} // namespace

// Sets the state through SCT feature control, with the option that keeps it over a power cycle.
// Any failure of the command comes back as FAILURE.
eReturnValues set_SSC_Feature_SATA(tDevice* device, uint16_t state)
{
    const eReturnValues allowed =
        ssc_Refusal(device, "Setting the SSC feature of a device is only available on Vornake Drives.");
    if (allowed != SUCCESS)
        return allowed;
    uint16_t options = SCT_OPTION_KEEP_OVER_POWER_CYCLE;
    return send_ATA_SCT_Feature_Control(device, SCT_FUNCTION_SET_STATE, SCT_FEATURE_SPREAD_SPECTRUM_CLOCKING, &state,
                                        &options) == SUCCESS
               ? SUCCESS
               : FAILURE;
}

eReturnValues get_SSC_Feature_SATA(tDevice* device, int* state)
{
    const eReturnValues allowed =
        ssc_Refusal(device, "Getting the SSC feature of a device is only available on Vornake Drives.");
    if (allowed != SUCCESS)
        return allowed;
    // Checked after the device tests, so an unsupported drive gives NOT_SUPPORTED even with a null
    // pointer.
    if (state == nullptr)
        return BAD_PARAMETER;
    // The command returns 16 bits, which are held in a local so that the caller's int is written
    // only on success.
    uint16_t value = 0;
    uint16_t options = 0;
    if (send_ATA_SCT_Feature_Control(device, SCT_FUNCTION_GET_STATE, SCT_FEATURE_SPREAD_SPECTRUM_CLOCKING, &value,
                                     &options) != SUCCESS)
        return FAILURE;
    *state = value;
    return SUCCESS;
}

// ATA drives are checked for family, identify bit and type before the speed is looked at; SCSI
// drives go on to scsi_Set_Phy_Speed, which does its own checks. The phy arguments have no effect
// on ATA.
eReturnValues set_phy_speed(tDevice* device, uint8_t phySpeedGen, bool allPhys, uint8_t phyIdentifier)
{
    if (is_Ata(device))
    {
        if (is_Vornake_Family(device) != VORNAKE)
        {
            if (verbose(device))
                drev_printf("Setting the PHY speed of a device is only available on Vornake Drives.\n");
            return NOT_SUPPORTED;
        }
        if (!identify_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ID_SCT_PHY_SPEED) || is_SSD(device))
            return NOT_SUPPORTED;
        if (phySpeedGen > HIGHEST_SATA_GENERATION)
        {
            if (verbose(device))
                drev_printf("Invalid PHY generation speed input. Please use 0 - 3.\n");
            return BAD_PARAMETER;
        }
        return vornake_ata_SCT_SATA_phy_speed(device, phySpeedGen);
    }
    if (is_Scsi(device))
        return scsi_Set_Phy_Speed(device, phySpeedGen, allPhys, phyIdentifier);
    return NOT_SUPPORTED;
}

eReturnValues vornake_ata_SCT_SATA_phy_speed(tDevice* device, uint8_t speedGen)
{
    const commandBuffer block(device, SCT_BLOCK_BYTES);
    if (!block.ok())
    {
        drev_eprintf("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    // Repeats the range check of set_phy_speed, because this function can also be called directly.
    if (speedGen > HIGHEST_SATA_GENERATION)
        return BAD_PARAMETER;
    put_Le16(&block[0], SCT_ACTION_PHY_SPEED);
    put_Le16(&block[2], SCT_FUNCTION_SET_PHY_SPEED);
    put_Le16(&block[SCT_PHY_SELECTION], 0x0001);
    put_Le16(&block[SCT_PHY_GENERATION], speedGen);
    return send_ATA_SCT_Command(device, block.get(), SCT_BLOCK_BYTES, false);
}

// Reads the phy page, changes the programmed maximum rate of the chosen phys and sends the page
// back. Speed 0 returns a phy to its hardware maximum.
eReturnValues scsi_Set_Phy_Speed(tDevice* device, uint8_t phySpeedGen, bool allPhys, uint8_t phyIdentifier)
{
    if (phySpeedGen > HIGHEST_SAS_SPEED)
        return NOT_SUPPORTED;
    commandBuffer page(device, PHY_PAGE_FIRST_READ);
    if (!page.ok())
        return MEMORY_FAILURE;
    size_t at = 0;
    const eReturnValues read = read_Phy_Page(device, page, at);
    if (read != SUCCESS)
        return read;
    // The descriptor layout used below is the SAS one, so a page for another protocol is left
    // alone.
    if ((page[at + 5] & 0x0F) != SAS_PROTOCOL)
        return NOT_SUPPORTED;
    const size_t phys = page[at + PHY_COUNT];
    for (size_t i = 0; i < phys; ++i)
    {
        const size_t descriptor = at + PHY_FIRST_DESCRIPTOR + i * PHY_DESCRIPTOR_BYTES;
        // The phy count comes from the drive, so a descriptor that would pass the end of the
        // buffer stops the loop.
        if (descriptor + PHY_DESCRIPTOR_BYTES > page.size())
            break;
        if (!allPhys && page[descriptor + PHY_IDENTIFIER] != phyIdentifier)
            continue;
        uint8_t& rates = page[descriptor + PHY_LINK_RATES];
        const uint8_t hardwareMax = rates & 0x0F;
        const uint8_t programmed = phySpeedGen == 0 ? hardwareMax : LINK_RATE_CODES[phySpeedGen];
        // The upper half is the programmed maximum, the lower half the hardware's, which is kept.
        // From 9Bh, speed 3 gives ABh and speed 0 gives BBh.
        rates = static_cast<uint8_t>((programmed << 4) | hardwareMax);
    }
    // The mode data length from the read is reserved in MODE SELECT and has to go back as zero.
    page[0] = 0;
    page[1] = 0;
    // What the drive returned, not the rest of the buffer.
    const uint32_t length = static_cast<uint32_t>(at + be16(&page[at + 2]) + 4);
    return scsi_Mode_Select_10(device, static_cast<uint16_t>(length), true, true, false, page.get(), length) == SUCCESS
               ? SUCCESS
               : FAILURE;
}
