// ATA data transfer command builders: sector reads and writes, stream, verify, uncorrectable and
// zero writes, buffer, DATA SET MANAGEMENT, TRUSTED and DOWNLOAD MICROCODE.
#include "ata_cmds_data.h"

#include <cinttypes>

#include "ata/ata_cmds_common.h"
#include "output_sink.h"
#include "ata_names.h"
#include "device/command_trace.h"

using namespace ata_cmds_detail;

namespace
{
// 2^28 - 1, the highest address that fits the 28-bit form: three full LBA registers (24 bits) plus
// the low four bits of the device register.
constexpr uint64_t MAX_LBA_28BIT = 0x0FFFFFFFULL;
// 2^48 - 1, the highest address of the 48-bit form. An LBA arrives as a uint64_t, so larger values
// are possible and have to be refused before the registers are filled.
constexpr uint64_t MAX_LBA_48BIT = 0xFFFFFFFFFFFFULL;
// Count 0 stands for the largest transfer of each form.
constexpr uint32_t MAX_SECTORS_28BIT = 256;
// One more than a uint16_t can hold, which is why the builders carry range counts as uint32_t.
constexpr uint32_t MAX_SECTORS_48BIT = 65536;
// Used by ata_Download_Microcode when the caller passes a timeout of 0; any other value is taken
// as given.
constexpr uint32_t DOWNLOAD_MICROCODE_DEFAULT_TIMEOUT_SECONDS = 30;

// Spreads a 28-bit LBA over four registers. For example, 0x0ABCDEF1 gives low 0xF1, mid 0xDE, high
// 0xBC and 0x0A in the low nibble of the device register. Bits above 27 are dropped without
// notice, so the caller must have passed the address through sector_Range_Fits first.
void set_Lba_28(ataCommandRecord* cmd, uint64_t lba)
{
    cmd->taskFile.lbaLow = static_cast<uint8_t>(lba);
    cmd->taskFile.lbaMid = static_cast<uint8_t>(lba >> 8);
    cmd->taskFile.lbaHigh = static_cast<uint8_t>(lba >> 16);
    // ORed in, so the bits already in the device register survive. That register therefore has to
    // be assigned before this function runs; a later assignment would erase LBA bits 24 to 27.
    cmd->taskFile.deviceHead |= static_cast<uint8_t>((lba >> 24) & 0x0F);
}

// A sector-addressed range that the form can carry. Counts above the form's maximum would wrap
// to fewer sectors and an LBA above its width would address another sector.
bool sector_Range_Fits(bool extended, uint64_t lba, uint32_t count)
{
    if (extended)
    {
        // Both limits are inclusive: a count of 65536 is accepted although it needs 17 bits,
        // because the count registers express it as 0.
        return lba <= MAX_LBA_48BIT && count <= MAX_SECTORS_48BIT;
    }
    return lba <= MAX_LBA_28BIT && count <= MAX_SECTORS_28BIT;
}

// Addressing and count of a sector-addressed command (std+LBA device register).
void set_Sector_Address(tDevice* device, ataCommandRecord* cmd, bool extended, uint64_t lba, uint32_t count)
{
    // Has to come first: set_Lba_28 adds the top LBA bits to this register, and this plain
    // assignment would wipe them.
    cmd->taskFile.deviceHead = std_Device_Register(device, true);
    if (extended)
    {
        cmd->commandKind = ATA_CMD_48BIT;
        set_Lba_48(cmd->taskFile, lba);
        set_Count_16(cmd->taskFile, count);
    }
    else
    {
        cmd->commandKind = ATA_CMD_28BIT;
        set_Lba_28(cmd, lba);
        // 256 becomes 0 in the cast, which is how the 28-bit form asks for its largest transfer.
        // 257 would become 1, so the range test has to run before this point.
        cmd->taskFile.count = static_cast<uint8_t>(count);
    }
}

// Sectors of a write: the data size in logical sectors. The block size can be unknown (0), and a
// size that is no whole, non-zero number of sectors cannot be written as one command.
bool write_Sector_Count(const tDevice* device, uint32_t dataSize, uint32_t* count)
{
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    // The zero test on the block size comes first because the remainder would otherwise divide by
    // zero. With 4096-byte sectors, 8192 bytes give a count of 2, while 6144 bytes are refused. On
    // refusal *count is left untouched.
    if (blockSize == 0 || dataSize == 0 || dataSize % blockSize != 0)
    {
        return false;
    }
    *count = dataSize / blockSize;
    return true;
}

// The shared pattern of the sector read and write builders.
struct SectorCommand
{
    uint8_t code28;
    // Reads take the 48-bit opcode from here. Writes hand sector_Transfer an opcode of their own,
    // so that a FUA variant can stand in for this one.
    uint8_t code48;
    eAtaProtocolKind protocol; // PIO or DMA; DMA is resolved from the drive's DMA mode
    eDataDirection direction;
    // True for the forms that move several sectors per DRQ block; sector_Transfer then fills in
    // the record's multipleCount.
    bool multiple;
    const char* announce28;
    const char* announce48;
    const char* name28;
    const char* name48;
};

// log2 of the sectors per DRQ block the drive is set to.
uint8_t multiple_Count(const tDevice* device)
{
    uint8_t sectors = device->driveInfo.ataCapabilityFlags.multipleSectorCount;
    uint8_t log2 = 0;
    // Halves the value until 1 is left and counts the steps: 16 goes 8, 4, 2, 1 and yields 4. Both
    // 0 and 1 yield 0, and a value that is no power of two rounds down, so 24 also yields 4. An
    // 8-bit value needs at most seven steps.
    while (sectors > 1 && log2 < 7)
    {
        sectors >>= 1;
        ++log2;
    }
    return log2;
}

// sectorCount is what the count registers get; rangeCount the sectors the drive will move.
eReturnValues sector_Transfer(tDevice* device, const SectorCommand& form, uint8_t code48, uint64_t lba,
                              uint8_t* ptrData, uint32_t sectorCount, uint32_t rangeCount, uint32_t dataSize,
                              bool extended)
{
    // Fields that a path below does not set, such as multipleCount for the single-sector forms,
    // keep the value this initialisation gives them.
    ataCommandRecord cmd = ataCommandRecord();
    cmd.protocol = form.protocol;
    // dma_Protocol is asked only for DMA forms. It replaces the general DMA value in cmd.protocol
    // with the one for this drive; when it returns false the command is refused and nothing is
    // sent.
    if (form.protocol == ATA_PROTOCOL_DMA && !dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    // Tests rangeCount, not sectorCount: a read with count 0 moves 256 or 65536 sectors, and it is
    // that real length which has to fit the form.
    if (!sector_Range_Fits(extended, lba, rangeCount))
    {
        return BAD_PARAMETER;
    }
    cmd.direction = form.direction;
    cmd.transferUnit = ATA_XFER_LOGICAL_SECTORS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    // The registers get the caller's own count, so a read's 0 goes to the drive as 0. For writes
    // the two counts are equal.
    set_Sector_Address(device, &cmd, extended, lba, sectorCount);
    // Uses the code48 parameter, not form.code48, because a FUA write shares its form's texts and
    // protocol but differs in this opcode.
    cmd.taskFile.command = extended ? code48 : form.code28;
    if (form.multiple)
    {
        cmd.multipleCount = multiple_Count(device);
    }
    // Tested before send_Announced, so a command without a buffer is neither announced nor issued.
    if (ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    return send_Announced(device, cmd, extended ? form.announce48 : form.announce28,
                          extended ? form.name48 : form.name28);
}

// Common entry of the read builders. It keeps two counts apart: the caller's 16-bit value, which
// goes into the registers, and the number of sectors it stands for, which is used for the range
// test. The device is tested here because sector_Transfer works with it without a test of its own.
eReturnValues sector_Read(tDevice* device, const SectorCommand& form, uint64_t lba, uint8_t* ptrData,
                          uint16_t sectorCount, uint32_t dataSize, bool extended)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Count 0 asks for the form's largest transfer.
    uint32_t count = sectorCount;
    // Replaces 0 in the local copy only; sectorCount itself stays 0 and is passed on next to it.
    // The result is 65536 for the extended form and 256 otherwise.
    if (count == 0)
    {
        count = extended ? MAX_SECTORS_48BIT : MAX_SECTORS_28BIT;
    }
    return sector_Transfer(device, form, form.code48, lba, ptrData, sectorCount, count, dataSize, extended);
}

// Common entry of the write builders. Unlike a read, a write has no count parameter: 4096 bytes on
// a drive with 512-byte sectors become 8 sectors. An empty buffer is refused here, so a write
// cannot ask for the largest transfer by passing 0; it has to supply that much data.
eReturnValues sector_Write(tDevice* device, const SectorCommand& form, uint8_t code48, uint64_t lba, uint8_t* ptrData,
                           uint32_t dataSize, bool extended)
{
    uint32_t count = 0;
    // The device test must stay on the left, because write_Sector_Count reads the block size
    // through the pointer.
    if (device == nullptr || !write_Sector_Count(device, dataSize, &count))
    {
        return BAD_PARAMETER;
    }
    // The same count serves as register value and as range. A 28-bit write of 256 sectors passes
    // the range test and then reaches the register as 0.
    return sector_Transfer(device, form, code48, lba, ptrData, count, count, dataSize, extended);
}

// The entries follow the member order of SectorCommand: 28-bit opcode, 48-bit opcode, protocol,
// direction, multiple flag, then the two announcements and the two result names. A swapped pair of
// strings or opcodes would still compile.
const SectorCommand READ_SECTORS = {
    ATA_READ_SECTORS,           ATA_READ_SECTORS_EXT,           ATA_PROTOCOL_PIO, XFER_DATA_IN,      false,
    "Sending ATA Read Sectors", "Sending ATA Read Sectors Ext", "Read Sectors",   "Read Sectors Ext"};
// This form is used in its 28-bit shape only. ata_Read_Sectors_No_Retry passes extended as false,
// so the empty Ext texts are not printed and the repeated opcode just fills the code48 slot.
const SectorCommand READ_SECTORS_NO_RETRY = {ATA_READ_SECTORS_NO_RETRY,
                                             ATA_READ_SECTORS_NO_RETRY,
                                             ATA_PROTOCOL_PIO,
                                             XFER_DATA_IN,
                                             false,
                                             "Sending ATA Read Sectors(No Retry)",
                                             "",
                                             "Read Sectors(No Retry)",
                                             ""};
// The true flag makes sector_Transfer add the drive's sectors-per-DRQ-block setting to the record.
const SectorCommand READ_MULTIPLE = {
    ATA_READ_MULTIPLE,           ATA_READ_MULTIPLE_EXT,           ATA_PROTOCOL_PIO, XFER_DATA_IN,       true,
    "Sending ATA Read Multiple", "Sending ATA Read Multiple Ext", "Read Multiple",  "Read Multiple Ext"};
// ATA_PROTOCOL_DMA marks the form as DMA; sector_Transfer has dma_Protocol settle the actual
// protocol for each device at run time.
const SectorCommand READ_DMA = {ATA_READ_DMA,  ATA_READ_DMA_EXT,       ATA_PROTOCOL_DMA,           XFER_DATA_IN,
                                false,         "Sending ATA Read DMA", "Sending ATA Read DMA Ext", "Read DMA",
                                "Read DMA Ext"};
const SectorCommand WRITE_SECTORS = {
    ATA_WRITE_SECTORS,           ATA_WRITE_SECTORS_EXT,           ATA_PROTOCOL_PIO, XFER_DATA_OUT,      false,
    "Sending ATA Write Sectors", "Sending ATA Write Sectors Ext", "Write Sectors",  "Write Sectors Ext"};
// As with the no-retry read, the 48-bit slots are fillers, because the one builder that uses this
// form asks for the 28-bit shape.
const SectorCommand WRITE_SECTORS_NO_RETRY = {ATA_WRITE_SECTORS_NO_RETRY,
                                              ATA_WRITE_SECTORS_NO_RETRY,
                                              ATA_PROTOCOL_PIO,
                                              XFER_DATA_OUT,
                                              false,
                                              "Sending ATA Write Sectors(No Retry)",
                                              "",
                                              "Write Sectors(No Retry)",
                                              ""};
// The 48-bit opcode here is the one without FUA; ata_Write_Multiple passes the FUA opcode itself
// when it is requested.
const SectorCommand WRITE_MULTIPLE = {
    ATA_WRITE_MULTIPLE,           ATA_WRITE_MULTIPLE_EXT,           ATA_PROTOCOL_PIO, XFER_DATA_OUT,       true,
    "Sending ATA Write Multiple", "Sending ATA Write Multiple Ext", "Write Multiple", "Write Multiple Ext"};
// Needs both steps the other writes split between them: the DMA protocol has to be resolved, and
// ata_Write_DMA may exchange the 48-bit opcode for the FUA one.
const SectorCommand WRITE_DMA = {
    ATA_WRITE_DMA,           ATA_WRITE_DMA_EXT,           ATA_PROTOCOL_DMA, XFER_DATA_OUT,  false,
    "Sending ATA Write DMA", "Sending ATA Write DMA Ext", "Write DMA",      "Write DMA Ext"};

// The stream commands: 48-bit, PIO or DMA by request.
eReturnValues stream_Transfer(tDevice* device, bool write, bool useDma, uint8_t streamID, bool flagA, bool flagB,
                              uint8_t commandCompletionTimeLimit, uint64_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    cmd.protocol = ATA_PROTOCOL_PIO;
    // PIO is preset and stays in place when useDma is false. With useDma the call overwrites it,
    // and a drive for which no DMA protocol is found gets a refusal, not a PIO transfer.
    if (useDma && !dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    uint32_t count = 0;
    // Reads derive their count from the data size too, unlike sector_Read, so a size of 0 or a
    // partial sector is refused in both directions. The fixed true selects the 48-bit limits.
    if (!write_Sector_Count(device, dataSize, &count) || !sector_Range_Fits(true, lba, count))
    {
        return BAD_PARAMETER;
    }
    cmd.direction = write ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.transferUnit = ATA_XFER_LOGICAL_SECTORS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    set_Sector_Address(device, &cmd, true, lba, count);
    // Packs the stream ID into bits 0 to 2 and the flags into bits 5 and 6: ID 5 with flagA alone
    // gives 0x25. An ID above 7 loses its upper bits, so 9 would be sent as 1. What the flags mean
    // depends on the direction; the two public stream builders assign them.
    cmd.taskFile.feature = static_cast<uint8_t>((streamID & 0x07) | (flagA ? 0x20 : 0) | (flagB ? 0x40 : 0));
    // The time limit travels in the upper feature byte, which the 48-bit form provides.
    cmd.taskFile.featureExt = commandCompletionTimeLimit;
    if (write)
    {
        cmd.taskFile.command = useDma ? ATA_WRITE_STREAM_DMA_EXT : ATA_WRITE_STREAM_EXT;
    }
    else
    {
        cmd.taskFile.command = useDma ? ATA_READ_STREAM_DMA_EXT : ATA_READ_STREAM_EXT;
    }
    // Refused before the line below is printed, so the trace shows no stream command that was not
    // sent.
    if (ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    const char* name = nullptr;
    if (write)
    {
        name = useDma ? "Write Stream Ext DMA" : "Write Stream Ext";
    }
    else
    {
        name = useDma ? "Read Stream Ext DMA" : "Read Stream Ext";
    }
    // The announcement and the result report share one name, so both lines of a trace can be
    // matched.
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s\n", name);
    }
    return send_And_Report(device, cmd, name);
}

// READ BUFFER and WRITE BUFFER: one 512-byte block, 28-bit.
eReturnValues buffer_Transfer(tDevice* device, bool write, uint8_t* ptrData, bool useDma)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    cmd.protocol = ATA_PROTOCOL_PIO;
    // As in the stream commands, a failed DMA lookup ends the call; there is no fallback to PIO.
    if (useDma && !dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    if (ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    cmd.commandKind = ATA_CMD_28BIT;
    cmd.direction = write ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    // The size is fixed and matches the count of 1 below, whatever the drive's logical sector
    // size. The caller's buffer must hold 512 bytes, since no size is passed in.
    cmd.dataSize = 512;
    cmd.taskFile.count = 1;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    const char* name = nullptr;
    if (write)
    {
        cmd.taskFile.command = useDma ? ATA_WRITE_BUFFER_DMA : ATA_WRITE_BUFFER;
        name = useDma ? "Write Buffer DMA" : "Write Buffer";
    }
    else
    {
        cmd.taskFile.command = useDma ? ATA_READ_BUFFER_DMA : ATA_READ_BUFFER;
        name = useDma ? "Read Buffer DMA" : "Read Buffer";
    }
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s\n", name);
    }
    return send_And_Report(device, cmd, name);
}

// TRUSTED RECEIVE and TRUSTED SEND.
eReturnValues trusted_Transfer(tDevice* device, bool send, bool useDma, uint8_t securityProtocol,
                               uint16_t securityProtocolSpecific, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    cmd.protocol = ATA_PROTOCOL_PIO;
    // Replaces the PIO preset for the DMA opcodes chosen further down; protocol and opcode both
    // follow useDma and must stay in step.
    if (useDma && !dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    cmd.commandKind = ATA_CMD_28BIT;
    cmd.direction = send ? XFER_DATA_OUT : XFER_DATA_IN;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    cmd.taskFile.feature = securityProtocol;
    // The length is counted in 512-byte blocks and split over two registers. For 153600 bytes that
    // is 300 blocks, or 0x12C: the count gets 0x2C and LBA low gets 0x01.
    cmd.taskFile.count = static_cast<uint8_t>(dataSize >> 9);
    cmd.taskFile.lbaLow = static_cast<uint8_t>(dataSize >> 17);
    // The protocol-specific value fills LBA mid and high, low byte first: 0x1234 puts 0x34 in mid
    // and 0x12 in high.
    cmd.taskFile.lbaMid = static_cast<uint8_t>(securityProtocolSpecific);
    cmd.taskFile.lbaHigh = static_cast<uint8_t>(securityProtocolSpecific >> 8);
    // Marks the record when this protocol and direction may carry secrets, so that code handling
    // the record later can tell.
    cmd.sensitive = security_Payload_Is_Sensitive(securityProtocol, send);
    // True from 256 blocks up: 131072 bytes leave 0 in the count and 1 in LBA low, whereas 255
    // blocks (130560 bytes) fit the count alone. The length is then described in bytes, because
    // the count register no longer holds all of it.
    if (cmd.taskFile.lbaLow != 0)
    {
        // The block count's high byte sits in LBA low, which SAT cannot name as the length field.
        cmd.lengthLocation = ATA_LENGTH_IN_TPSIU;
        cmd.transferUnit = ATA_XFER_BYTES;
    }
    else
    {
        cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
        cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    }
    const char* name = nullptr;
    if (send)
    {
        cmd.taskFile.command = useDma ? ATA_TRUSTED_SEND_DMA : ATA_TRUSTED_SEND;
        name = useDma ? "Trusted Send DMA" : "Trusted Send";
    }
    else
    {
        cmd.taskFile.command = useDma ? ATA_TRUSTED_RECEIVE_DMA : ATA_TRUSTED_RECEIVE;
        name = useDma ? "Trusted Receive DMA" : "Trusted Receive";
    }
    // Prints the protocol and its specific value, but nothing from the payload.
    if (names_Command(device))
    {
        drev_printf("Sending ATA %s - Security Protocol %02X, Specific: %04X\n", name, securityProtocol,
                    securityProtocolSpecific);
    }
    return send_And_Report(device, cmd, name);
}

// Non-data 48-bit sector commands (WRITE UNCORRECTABLE EXT, ZERO EXT).
ataCommandRecord non_Data_Sector_Record(tDevice* device, bool extended, uint64_t lba, uint32_t count)
{
    // Fills in everything but the opcode and the feature, which the callers add. The range is not
    // tested here, so each caller does that before building the record.
    ataCommandRecord cmd = ataCommandRecord();
    set_Non_Data(cmd);
    set_Sector_Address(device, &cmd, extended, lba, count);
    return cmd;
}
} // namespace

// A sectorCount of 0 asks for 65536 sectors when extendedCmd is set and for 256 otherwise.
eReturnValues ata_Read_Sectors(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize,
                               bool extendedCmd)
{
    return sector_Read(device, READ_SECTORS, lba, ptrData, sectorCount, dataSize, extendedCmd);
}

// The fixed false selects the 28-bit form, so an LBA above 0x0FFFFFFF returns BAD_PARAMETER.
eReturnValues ata_Read_Sectors_No_Retry(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                        uint32_t dataSize)
{
    return sector_Read(device, READ_SECTORS_NO_RETRY, lba, ptrData, sectorCount, dataSize, false);
}

// The sectors per DRQ block are not a parameter; they come from the capability data stored in the
// device.
eReturnValues ata_Read_Multiple(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount,
                                uint32_t dataSize, bool extendedCmd)
{
    return sector_Read(device, READ_MULTIPLE, lba, ptrData, sectorCount, dataSize, extendedCmd);
}

// Returns BAD_PARAMETER without sending when no DMA protocol can be resolved for the device; it
// does not change over to a PIO read.
eReturnValues ata_Read_DMA(tDevice* device, uint64_t lba, uint8_t* ptrData, uint16_t sectorCount, uint32_t dataSize,
                           bool extendedCmd)
{
    return sector_Read(device, READ_DMA, lba, ptrData, sectorCount, dataSize, extendedCmd);
}

// The number of sectors follows from dataSize, which must be a non-zero multiple of the logical
// block size.
eReturnValues ata_Write_Sectors(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd)
{
    return sector_Write(device, WRITE_SECTORS, WRITE_SECTORS.code48, lba, ptrData, dataSize, extendedCmd);
}

// Limited to 256 sectors per call, because the fixed false selects the 28-bit limits.
eReturnValues ata_Write_Sectors_No_Retry(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    return sector_Write(device, WRITE_SECTORS_NO_RETRY, WRITE_SECTORS_NO_RETRY.code48, lba, ptrData, dataSize, false);
}

eReturnValues ata_Write_Multiple(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd,
                                 bool fua)
{
    // fua selects between two 48-bit opcodes; the 28-bit opcode comes from the form.
    return sector_Write(device, WRITE_MULTIPLE, fua ? ATA_WRITE_MULTIPLE_FUA_EXT : WRITE_MULTIPLE.code48, lba, ptrData,
                        dataSize, extendedCmd);
}

eReturnValues ata_Write_DMA(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t dataSize, bool extendedCmd,
                            bool fua)
{
    return sector_Write(device, WRITE_DMA, fua ? ATA_WRITE_DMA_FUA_EXT : WRITE_DMA.code48, lba, ptrData, dataSize,
                        extendedCmd);
}

// notSequential becomes bit 5 of the feature register and readContinuous bit 6.
eReturnValues ata_Read_Stream_Ext(tDevice* device, bool useDma, uint8_t streamID, bool notSequential,
                                  bool readContinuous, uint8_t commandCompletionTimeLimit, uint64_t lba,
                                  uint8_t* ptrData, uint32_t dataSize)
{
    return stream_Transfer(device, false, useDma, streamID, notSequential, readContinuous, commandCompletionTimeLimit,
                           lba, ptrData, dataSize);
}

// Shares the layout of the stream read, but here bit 5 carries flush and bit 6 writeContinuous.
eReturnValues ata_Write_Stream_Ext(tDevice* device, bool useDma, uint8_t streamID, bool flush, bool writeContinuous,
                                   uint8_t commandCompletionTimeLimit, uint64_t lba, uint8_t* ptrData,
                                   uint32_t dataSize)
{
    return stream_Transfer(device, true, useDma, streamID, flush, writeContinuous, commandCompletionTimeLimit, lba,
                           ptrData, dataSize);
}

eReturnValues ata_Read_Verify_Sectors(tDevice* device, bool extendedCmd, uint16_t numberOfSectors, uint64_t lba)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint32_t count = numberOfSectors;
    // The expanded count serves the range test alone. For the 28-bit form, 0 is tested as 256 and
    // passes, while 300 is refused because it would wrap to 44 in the 8-bit register.
    if (count == 0)
    {
        count = extendedCmd ? MAX_SECTORS_48BIT : MAX_SECTORS_28BIT;
    }
    if (!sector_Range_Fits(extendedCmd, lba, count))
    {
        return BAD_PARAMETER;
    }
    // Gets numberOfSectors as passed, so a 0 reaches the drive as 0.
    ataCommandRecord cmd = non_Data_Sector_Record(device, extendedCmd, lba, numberOfSectors);
    cmd.taskFile.command = extendedCmd ? ATA_READ_VERIFY_SECTORS_EXT : ATA_READ_VERIFY_SECTORS;
    return send_Announced(device, cmd,
                          extendedCmd ? "Sending ATA Read Verify Sectors Ext" : "Sending ATA Read Verify Sectors",
                          extendedCmd ? "Read Verify Sectors Ext" : "Read Verify Sectors");
}

eReturnValues ata_Write_Uncorrectable(tDevice* device, uint8_t unrecoverableOptions, uint16_t numberOfSectors,
                                      uint64_t lba)
{
    // Only the address needs a test: a uint16_t count cannot exceed what the 48-bit count
    // registers hold.
    if (device == nullptr || lba > MAX_LBA_48BIT)
    {
        return BAD_PARAMETER;
    }
    // Accepts just these four feature values; any other is refused before a record is built, since
    // the value goes unchanged into the feature register of a command that alters sectors.
    switch (unrecoverableOptions)
    {
    case ATA_PSEUDO_UNCORRECTABLE_LOGGED:
    case ATA_PSEUDO_UNCORRECTABLE_NOT_LOGGED:
    case ATA_FLAGGED_UNCORRECTABLE_NOT_LOGGED:
    case ATA_FLAGGED_UNCORRECTABLE_LOGGED:
        break;
    default:
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Sector_Record(device, true, lba, numberOfSectors);
    cmd.taskFile.command = ATA_WRITE_UNCORRECTABLE_EXT;
    cmd.taskFile.feature = unrecoverableOptions;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Write Uncorrectable Ext - %02Xh, LBA = %" PRIu64 ", Count: %u\n", unrecoverableOptions,
                    lba, static_cast<unsigned>(numberOfSectors));
    }
    return send_And_Report(device, cmd, "Write Uncorrectable Ext");
}

eReturnValues ata_Zeros_Ext(tDevice* device, uint16_t numberOfLogicalSectors, uint64_t lba, bool trim)
{
    // The 16-bit count always fits the registers, so the LBA is the one value that can be out of
    // range.
    if (device == nullptr || lba > MAX_LBA_48BIT)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_Sector_Record(device, true, lba, numberOfLogicalSectors);
    cmd.taskFile.command = ATA_ZERO_EXT;
    // Bit 0 of the feature register tells the drive that it may trim the range.
    cmd.taskFile.feature = trim ? 0x01 : 0x00;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Zeros Ext - LBA %" PRIu64 ", count %u %s\n", lba,
                    static_cast<unsigned>(numberOfLogicalSectors), trim ? "(TRIM)" : "");
    }
    return send_And_Report(device, cmd, "Zeros Ext");
}

eReturnValues ata_Read_Buffer(tDevice* device, uint8_t* ptrData, bool useDma)
{
    return buffer_Transfer(device, false, ptrData, useDma);
}

eReturnValues ata_Write_Buffer(tDevice* device, uint8_t* ptrData, bool useDma)
{
    return buffer_Transfer(device, true, ptrData, useDma);
}

eReturnValues ata_Data_Set_Management(tDevice* device, bool trimBit, uint8_t* ptrData, uint32_t dataSize, bool xl)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    // The command exists in DMA form only, so there is no PIO preset here and a device without a
    // usable DMA protocol is refused.
    if (!dma_Protocol(device, cmd.protocol) || ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    cmd.commandKind = ATA_CMD_48BIT;
    cmd.direction = XFER_DATA_OUT;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.taskFile.command = xl ? ATA_DATA_SET_MANAGEMENT_XL : ATA_DATA_SET_MANAGEMENT;
    cmd.taskFile.feature = trimBit ? 0x01 : 0x00;
    // Counts the 512-byte blocks of the range list, not the sectors it affects: a 1024-byte list
    // gives 2. The affected LBAs are inside the buffer, so the LBA registers are not filled.
    set_Count_16(cmd.taskFile, dataSize >> 9);
    cmd.taskFile.deviceHead = std_Device_Register(device);
    return send_Announced(device, cmd, xl ? "Sending ATA Data Set Management XL" : "Sending ATA Data Set Management",
                          xl ? "Data Set Management XL" : "Data Set Management");
}

eReturnValues ata_Trusted_Non_Data(tDevice* device, uint8_t securityProtocol, bool trustedSendReceiveBit,
                                   uint16_t securityProtocolSpecific)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    cmd.commandKind = ATA_CMD_28BIT;
    // There is no buffer and no length, so the protocol number and its specific value in the
    // registers are all that the drive receives.
    set_Non_Data(cmd);
    cmd.taskFile.command = ATA_TRUSTED_NON_DATA;
    cmd.taskFile.feature = securityProtocol;
    cmd.taskFile.lbaMid = static_cast<uint8_t>(securityProtocolSpecific);
    cmd.taskFile.lbaHigh = static_cast<uint8_t>(securityProtocolSpecific >> 8);
    // LBA bit 24 tells a receive from a send.
    cmd.taskFile.deviceHead = static_cast<uint8_t>(std_Device_Register(device) | (trustedSendReceiveBit ? 0x01 : 0));
    if (names_Command(device))
    {
        drev_printf("Sending ATA Trusted Non-Data - Security Protocol %02X, Specific: %04X\n", securityProtocol,
                    securityProtocolSpecific);
    }
    return send_And_Report(device, cmd, "Trusted Non-Data");
}

eReturnValues ata_Trusted_Receive(tDevice* device, bool useDma, uint8_t securityProtocol,
                                  uint16_t securityProtocolSpecific, uint8_t* ptrData, uint32_t dataSize)
{
    return trusted_Transfer(device, false, useDma, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
}

eReturnValues ata_Trusted_Send(tDevice* device, bool useDma, uint8_t securityProtocol,
                               uint16_t securityProtocolSpecific, uint8_t* ptrData, uint32_t dataSize)
{
    return trusted_Transfer(device, true, useDma, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
}

eReturnValues ata_Download_Microcode(tDevice* device, uint8_t subCommand, uint16_t blockCount, uint16_t bufferOffset,
                                     bool useDma, uint8_t* pData, uint32_t dataSize, bool firstSegment,
                                     bool lastSegment, uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    cmd.commandKind = ATA_CMD_28BIT;
    cmd.direction = XFER_DATA_OUT;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    // The segment marks do not go into a register; they accompany the record for the code that
    // sends it.
    cmd.firstSegment = firstSegment;
    cmd.lastSegment = lastSegment;
    if (useDma)
    {
        // Resolves the protocol before the DMA opcode is set; on failure the download is refused,
        // not sent by PIO.
        if (!dma_Protocol(device, cmd.protocol))
        {
            return BAD_PARAMETER;
        }
        cmd.taskFile.command = ATA_DOWNLOAD_MICROCODE_DMA;
    }
    else
    {
        cmd.protocol = ATA_PROTOCOL_PIO;
        cmd.taskFile.command = ATA_DOWNLOAD_MICROCODE;
    }
    cmd.taskFile.deviceHead = std_Device_Register(device);
    cmd.taskFile.feature = subCommand;
    // The block count is split over count and LBA low: 0x0180 blocks give 0x80 and 0x01. The
    // buffer offset fills LBA mid and high in the same low-byte-first order.
    cmd.taskFile.count = static_cast<uint8_t>(blockCount);
    cmd.taskFile.lbaLow = static_cast<uint8_t>(blockCount >> 8);
    cmd.taskFile.lbaMid = static_cast<uint8_t>(bufferOffset);
    cmd.taskFile.lbaHigh = static_cast<uint8_t>(bufferOffset >> 8);
    cmd.dataBuffer = pData;
    cmd.dataSize = dataSize;
    // Once LBA low holds part of the block count, the count register alone no longer gives the
    // length. Activation clears both registers and replaces this choice below.
    if (cmd.taskFile.lbaLow != 0)
    {
        cmd.lengthLocation = ATA_LENGTH_IN_TPSIU;
    }
    cmd.timeoutSeconds = timeoutSeconds == 0 ? DOWNLOAD_MICROCODE_DEFAULT_TIMEOUT_SECONDS : timeoutSeconds;
    // Has to follow the general setup, because it overrides the buffer, length, protocol and
    // register values set there. The opcode, feature, device register and timeout are kept.
    if (subCommand == ATA_DL_MICROCODE_ACTIVATE)
    {
        // Activation moves no data; the DMA form keeps its code with the non-data protocol.
        cmd.dataBuffer = nullptr;
        cmd.dataSize = 0;
        cmd.protocol = ATA_PROTOCOL_NO_DATA;
        cmd.lengthLocation = ATA_LENGTH_NONE;
        cmd.transferUnit = ATA_XFER_NONE;
        cmd.direction = XFER_NO_DATA;
        // Clears the block count and the offset the caller may have passed, so the registers agree
        // with a command that carries no data.
        cmd.taskFile.count = 0;
        cmd.taskFile.lbaLow = 0;
        cmd.taskFile.lbaMid = 0;
        cmd.taskFile.lbaHigh = 0;
    }
    if (names_Command(device))
    {
        drev_printf("Sending ATA Download Microcode%s, subcommand 0x%X\n", useDma ? " DMA" : "",
                    static_cast<unsigned>(subCommand));
    }
    return send_And_Report(device, cmd, useDma ? "Download Microcode DMA" : "Download Microcode");
}
