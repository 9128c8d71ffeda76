// The helpers shared by the ATA command builders.
#include "ata/ata_cmds_common.h"

#include "ata_helper.h"
#include "error_translation.h"
#include "output_sink.h"

namespace ata_cmds_detail
{
// Builds the register values and records that ATA commands start from, and wraps the send with
// optional trace lines. The device register combines the legacy bits, the device selection and the
// LBA bit, so device 1 with all three set gives 0xF0. Non-data records start from a
// value-initialised record, and the send helpers return the pass-through's result unchanged,
// whether or not it is printed.
uint8_t std_Device_Register(const tDevice* device, bool lbaMode)
{
    uint8_t value = device->driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits ? 0 : ATA_DEVICE_OBSOLETE_BITS;
    if (device->driveInfo.ataCapabilityFlags.isDevice1)
    {
        value |= ATA_DEVICE_DEV1;
    }
    if (lbaMode)
    {
        value |= ATA_DEVICE_LBA_MODE;
    }
    return value;
}

bool dma_Protocol(const tDevice* device, eAtaProtocolKind& protocol)
{
    switch (device->driveInfo.ataCapabilityFlags.dmaMode)
    {
    case ATA_DMA_MODE_NO_DMA:
        return false;
    case ATA_DMA_MODE_UDMA:
        protocol = ATA_PROTOCOL_UDMA;
        return true;
    // Every mode other than none and UDMA ends up here and runs as plain DMA, including a mode
    // value added later.
    default:
        protocol = ATA_PROTOCOL_DMA;
        return true;
    }
}

// The Ext registers take bits 47:24: 0x0123456789AB puts AB, 89, 67 in low, mid, high and 45, 23,
// 01 in their Ext partners. Bits above 47 are dropped.
void set_Lba_48(ataTaskFileRegisters& tf, uint64_t lba)
{
    tf.lbaLow = static_cast<uint8_t>(lba);
    tf.lbaMid = static_cast<uint8_t>(lba >> 8);
    tf.lbaHigh = static_cast<uint8_t>(lba >> 16);
    tf.lbaLowExt = static_cast<uint8_t>(lba >> 24);
    tf.lbaMidExt = static_cast<uint8_t>(lba >> 32);
    tf.lbaHighExt = static_cast<uint8_t>(lba >> 40);
}

// A count of 0x10000 leaves both registers 0, the same as a count of 0.
void set_Count_16(ataTaskFileRegisters& tf, uint32_t count)
{
    tf.count = static_cast<uint8_t>(count);
    tf.countExt = static_cast<uint8_t>(count >> 8);
}

void set_Feature_16(ataTaskFileRegisters& tf, uint32_t feature)
{
    tf.feature = static_cast<uint8_t>(feature);
    tf.featureExt = static_cast<uint8_t>(feature >> 8);
}

void set_Non_Data(ataCommandRecord& cmd)
{
    cmd.direction = XFER_NO_DATA;
    cmd.protocol = ATA_PROTOCOL_NO_DATA;
    cmd.transferUnit = ATA_XFER_NONE;
    cmd.lengthLocation = ATA_LENGTH_NONE;
}

// The caller adds the remaining registers, such as features or an LBA, to the returned record
// before sending it.
ataCommandRecord non_Data_Record(const tDevice* device, eAtaCommandKind kind, uint8_t command)
{
    ataCommandRecord cmd = ataCommandRecord();
    cmd.commandKind = kind;
    set_Non_Data(cmd);
    cmd.taskFile.command = command;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    return cmd;
}

void announce(const tDevice* device, const char* text)
{
    if (names_Command(device))
    {
        drev_printf("%s\n", text);
    }
}

void print_Result(const tDevice* device, const char* name, eReturnValues ret)
{
    if (names_Command(device))
    {
        print_Return_Enum(name, ret);
    }
}

eReturnValues send_And_Report(tDevice* device, ataCommandRecord& cmd, const char* name)
{
    eReturnValues ret = ata_Passthrough_Command(device, &cmd);
    print_Result(device, name, ret);
    return ret;
}

eReturnValues send_Announced(tDevice* device, ataCommandRecord& cmd, const char* text, const char* name)
{
    announce(device, text);
    return send_And_Report(device, cmd, name);
}
} // namespace ata_cmds_detail
