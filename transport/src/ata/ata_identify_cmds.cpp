// IDENTIFY DEVICE, IDENTIFY PACKET DEVICE and the two reset requests.
#include <cstring>

#include "ata_checksum.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "error_translation.h"
#include "output_sink.h"

namespace
{
// Builds the command records for the two identify commands and the two reset requests and hands
// them to ata_Passthrough_Command. The public functions only pick a protocol or a constant form;
// the shared helpers check the arguments and fill a zeroed record. A successful identify also
// refreshes the copy kept in the device record, and a failed checksum turns the success into a
// warning. The device/head value depends on capability flags in that same record, so it follows
// whatever was stored there before the call.
constexpr uint8_t DEVICE_HEAD_OBSOLETE_BITS = 0xA0; // bits 7 and 5 on parallel ATA
constexpr uint8_t DEVICE_HEAD_DEV = 0x10;

// Device 1 gets 0xB0 with the obsolete bits and 0x10 without them; device 0 gets 0xA0 or 0.
uint8_t standard_Device_Head(const tDevice* device)
{
    uint8_t deviceHead = device->driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits ? 0 : DEVICE_HEAD_OBSOLETE_BITS;
    if (device->driveInfo.ataCapabilityFlags.isDevice1)
    {
        deviceHead |= DEVICE_HEAD_DEV;
    }
    return deviceHead;
}

// No opcode is filled in: the protocol value alone tells the lower layer which reset is wanted,
// and no data moves.
eReturnValues send_Reset(tDevice* device, eAtaProtocolKind protocol)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.commandKind = ATA_CMD_28BIT;
    rec.direction = XFER_NO_DATA;
    rec.protocol = protocol;
    rec.transferUnit = ATA_XFER_NONE;
    rec.lengthLocation = ATA_LENGTH_NONE;
    return ata_Passthrough_Command(device, &rec);
}

struct identifyForm
{
    uint8_t command;
    uint8_t count;
    const char* sendingText;
    const char* returnName;
    // Governs only the printed warning; both commands return WARN_INVALID_CHECKSUM alike.
    bool warnOnChecksum;
};

const identifyForm IDENTIFY_DEVICE_FORM = {ATA_IDENTIFY_DEVICE, 1, "Sending ATA Identify command", "Identify", true};
const identifyForm IDENTIFY_PACKET_FORM = {ATA_IDENTIFY_PACKET_DEVICE, 0, "Sending ATA Identify Packet Device",
                                           "Identify Packet Device", false};

eReturnValues send_Identify(tDevice* device, uint8_t* ptrData, uint32_t dataSize, const identifyForm& form)
{
    // The drive always returns 512 bytes; a smaller buffer cannot hold them.
    if (device == nullptr || ptrData == nullptr || dataSize < ATA_IDENTIFY_SIZE)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.commandKind = ATA_CMD_28BIT;
    rec.direction = XFER_DATA_IN;
    rec.protocol = ATA_PROTOCOL_PIO;
    rec.taskFile.command = form.command;
    rec.taskFile.count = form.count;
    rec.taskFile.deviceHead = standard_Device_Head(device);
    rec.lengthLocation = ATA_LENGTH_IN_COUNT;
    rec.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    rec.dataBuffer = ptrData;
    rec.dataSize = dataSize;
    const bool verbose = device->verbosity > VERBOSITY_DEFAULT;
    if (verbose)
    {
        drev_printf("%s\n", form.sendingText);
    }
    eReturnValues ret = ata_Passthrough_Command(device, &rec);
    if (ret == SUCCESS)
    {
        // A caller may pass the record's own identify area, as identify_Drive does. memcpy must
        // not get overlapping ranges, so the copy is skipped then. It comes before the checksum
        // test, so data with a bad checksum is stored too.
        uint8_t* identifyCopy = device->driveInfo.identifyData.ataIdentify;
        if (ptrData != identifyCopy)
        {
            std::memcpy(identifyCopy, ptrData, ATA_IDENTIFY_SIZE);
        }
        uint32_t invalidBlock = 0;
        // Only data carrying the signature byte has a checksum to test; data without it stays
        // SUCCESS.
        if (ptrData[ATA_CHECKSUM_SIGNATURE_OFFSET] == ATA_CHECKSUM_SIGNATURE &&
            !is_Checksum_Valid(ptrData, ATA_IDENTIFY_SIZE, &invalidBlock))
        {
            ret = WARN_INVALID_CHECKSUM;
            if (verbose && form.warnOnChecksum)
            {
                drev_printf("Warning: Identify Checksum is invalid\n");
            }
        }
    }
    if (verbose)
    {
        print_Return_Enum(form.returnName, ret);
    }
    return ret;
}
} // namespace

eReturnValues ata_Soft_Reset(tDevice* device)
{
    return send_Reset(device, ATA_PROTOCOL_SOFT_RESET);
}

eReturnValues ata_Hard_Reset(tDevice* device)
{
    return send_Reset(device, ATA_PROTOCOL_HARD_RESET);
}

eReturnValues ata_Identify(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return send_Identify(device, ptrData, dataSize, IDENTIFY_DEVICE_FORM);
}

eReturnValues ata_Identify_Packet_Device(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return send_Identify(device, ptrData, dataSize, IDENTIFY_PACKET_FORM);
}
