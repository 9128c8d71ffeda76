// Verbose dumps of ATA command records and their returned registers, and the command classes
// the result dump needs to name error and status bits.
#include "ata/ata_print.h"

#include <cstdio>
#include "ata_names.h"
#include "device_utils.h"
#include "output_sink.h"

namespace
{
// Prints a command record before it is sent and the registers that came back, as raw hex values
// followed by names for the bits that are set. Many error and status bits change meaning with the
// command, protocol or kind of device, so the decoding helpers look at the record that was sent as
// well as at the returned registers. The two public classifiers, is_User_Data_Access_Command and
// is_Streaming_Command, supply part of that context. Nothing here changes the record or the device
// fields it reads.
constexpr uint8_t ATA_STATUS_BSY = 0x80;
constexpr uint8_t ATA_STATUS_ERR = 0x01;

constexpr uint8_t ATA_CMD_RECALIBRATE = 0x10;
constexpr uint8_t ATA_CMD_SEEK = 0x70;
// These two are feature register values, not command codes. They have this meaning only together
// with ATA_NV_CACHE, which is_Nv_Cache checks.
constexpr uint8_t NV_CACHE_ADD_LBAS_TO_PINNED_SET = 0x10;
constexpr uint8_t NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET = 0x11;

// An unlisted protocol gives an empty string, so the dump shows the label with nothing after it.
// Both packet protocols share one name.
const char* protocol_Name(uint32_t protocol)
{
    switch (protocol)
    {
    case ATA_PROTOCOL_PIO:
        return "PIO";
    case ATA_PROTOCOL_DMA:
        return "DMA";
    case ATA_PROTOCOL_NO_DATA:
        return "NON-Data";
    case ATA_PROTOCOL_DEVICE_RESET:
        return "Device Reset";
    case ATA_PROTOCOL_DEVICE_DIAGNOSTIC:
        return "Device Diagnostic";
    case ATA_PROTOCOL_DMA_QUEUED:
        return "DMA Queued";
    case ATA_PROTOCOL_PACKET:
    case ATA_PROTOCOL_PACKET_DMA:
        return "Packet";
    case ATA_PROTOCOL_FPDMA:
        return "FPDMA";
    case ATA_PROTOCOL_SOFT_RESET:
        return "Soft Reset";
    case ATA_PROTOCOL_HARD_RESET:
        return "Hard Reset";
    case ATA_PROTOCOL_RETURN_RESPONSE_INFO:
        return "Return Response Information";
    case ATA_PROTOCOL_UDMA:
        return "UDMA";
    default:
        return "";
    }
}

const char* direction_Name(int32_t direction)
{
    switch (direction)
    {
    case XFER_DATA_IN:
        return "Data In";
    case XFER_NO_DATA:
        return "No Data";
    case XFER_DATA_OUT:
        return "Data Out";
    default:
        return "Unknown";
    }
}

// A 28-bit command has no extended registers, so the dumps leave those lines out instead of
// showing zeros that were not part of the command.
bool has_Ext_Registers(const ataCommandRecord* record)
{
    return record->commandKind == ATA_CMD_48BIT || record->commandKind == ATA_CMD_COMPLETE;
}

bool is_Nv_Cache(const ataCommandRecord* record, uint8_t feature)
{
    return record->taskFile.command == ATA_NV_CACHE && record->taskFile.feature == feature;
}

// Used to keep status bit 7 from being reported as Busy for queued commands.
bool is_Queued_Protocol(const ataCommandRecord* record)
{
    return record->protocol == ATA_PROTOCOL_FPDMA || record->protocol == ATA_PROTOCOL_DMA_QUEUED;
}

// Names the error bits from 7 down to 0. The record must not be null, and the caller calls this
// only when the status has its error bit set. For example, error 84h on a SATA drive prints an
// interface CRC error and then an abort.
void print_Error_Bits(const ataCommandRecord* record, const tDevice* device)
{
    const uint8_t error = record->returnedRegisters.error;
    const bool userData = is_User_Data_Access_Command(record);
    // Asked only when a bit depends on it: the media test prints its own trace at high verbosity.
    const bool removable = (error & 0x42) != 0 && is_Removable_Media(device);
    if (error & 0x80)
    {
        const bool udmaDevice = device != nullptr && device->driveInfo.ataCapabilityFlags.dmaMode == ATA_DMA_MODE_UDMA;
        const bool dmaCommand = record->protocol == ATA_PROTOCOL_UDMA || record->protocol == ATA_PROTOCOL_DMA;
        // Bit 7 once marked a bad block and later an interface CRC error. The CRC reading is taken
        // for SATA, or when a UDMA drive was running a DMA command. Otherwise a user data command
        // gets the older meaning, marked as uncertain.
        if (is_SATA(device) || (udmaDevice && dmaCommand))
            drev_printf("\t\tInterface CRC error\n");
        else if (userData)
            drev_printf("\t\tBad Block (?)\n");
        else
            drev_printf("\t\tUnknown Error bit 7\n");
    }
    if (error & 0x40)
        drev_printf(removable ? "\t\tWrite Protected\n" : "\t\tUncorrectable Data\n");
    if (error & 0x20)
        drev_printf("\t\tMedia Change\n");
    if (error & 0x10)
        drev_printf("\t\tID Not Found\n");
    if (error & 0x08)
        drev_printf("\t\tMedia Change\n");
    if (error & 0x04)
        drev_printf("\t\tAbort\n");
    // The meanings tied to a command are tested first, because the removable media test is more
    // general and would otherwise hide them.
    if (error & 0x02)
    {
        if (record->taskFile.command == ATA_CMD_RECALIBRATE)
            drev_printf("\t\tTrack 0 not found\n");
        else if (is_Nv_Cache(record, NV_CACHE_ADD_LBAS_TO_PINNED_SET))
            drev_printf("\t\tInsufficient LBA Range Entries Remaining\n");
        else if (removable)
            drev_printf("\t\tNo Media\n");
        else
            drev_printf("\t\tUnknown Error Bit 1\n");
    }
    // The streaming and NV cache meanings come before the general one, as for bit 1.
    if (error & 0x01)
    {
        if (is_Streaming_Command(record))
            drev_printf("\t\tCommand Completion Time out (Streaming)\n");
        else if (is_Nv_Cache(record, NV_CACHE_ADD_LBAS_TO_PINNED_SET))
            drev_printf("\t\tInsufficient NV Cache Space\n");
        else if (is_Nv_Cache(record, NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET))
            drev_printf("\t\tAttempted Partial Range Removal\n");
        else if (userData && record->taskFile.command != ATA_CMD_SEEK && (error & 0x10))
            drev_printf("\t\tAddress Mark Not Found\n");
        else
            drev_printf("\t\tUnknown Error Bit 0\n");
    }
}

// Names the status bits from 7 down to 0. It runs for successful commands too: status 50h after an
// ordinary command prints Ready and Seek Complete.
void print_Status_Bits(const ataCommandRecord* record, const tDevice* device)
{
    const uint8_t status = record->returnedRegisters.status;
    const uint8_t command = record->taskFile.command;
    if ((status & ATA_STATUS_BSY) && !is_Queued_Protocol(record))
        drev_printf("\t\tBusy\n");
    if (status & 0x40)
        drev_printf("\t\tReady\n");
    if (status & 0x20)
    {
        // These are the four stream read and write commands. Bit 5 means a stream error for them
        // only if feature bit 6 was set in the command; in all other cases it is a device fault.
        // Command 2Bh with feature 40h and status 61h prints Ready, Stream Error and Error.
        const bool streamCommand = command == 0x2A || command == 0x2B || command == 0x3A || command == 0x3B;
        drev_printf(streamCommand && (record->taskFile.feature & 0x40) ? "\t\tStream Error\n" : "\t\tDevice Fault\n");
    }
    if (status & 0x10)
    {
        // The queued protocol is tested before the command code. Seek Complete is the fallback for
        // everything that is neither DMA queued nor a stream write.
        if (record->protocol == ATA_PROTOCOL_DMA_QUEUED)
            drev_printf("\t\tService\n");
        else if (command == 0x3A || command == 0x3B)
            drev_printf("\t\tDeferred Write Error\n");
        else
            drev_printf("\t\tSeek Complete\n");
    }
    if (status & 0x08)
        drev_printf("\t\tData Request\n");
    // The direction of the transfer decides the name: corrected data belongs to reads and
    // alignment errors to writes. User data commands that transfer nothing, such as a verify, have
    // neither direction and get the undecided text.
    if (status & 0x04)
    {
        const bool userData = is_User_Data_Access_Command(record);
        if (userData && record->direction == XFER_DATA_IN)
            drev_printf("\t\tCorrected Data\n");
        else if (userData && record->direction == XFER_DATA_OUT)
            drev_printf("\t\tAlignment Error\n");
        else
            drev_printf("\t\tUnknown Status bit 2 (CORR or ALIGNMENT?)\n");
    }
    if (status & 0x02)
    {
        // The bit is named as sense data only if the device is known to have that reporting
        // enabled. A null device counts as not enabled.
        const bool senseReporting = device != nullptr && device->driveInfo.ataCapabilityFlags.senseDataReportingEnabled;
        drev_printf(senseReporting ? "\t\tSense Data Available\n" : "\t\tUnknown Status bit 1\n");
    }
    if (status & ATA_STATUS_ERR)
        drev_printf("\t\tError\n");
}
} // namespace

// Tells whether a command addresses user sectors, which decides the names of several error and
// status bits. Codes that are not listed, and a null record, give false, so a new read or write
// command has to be added here to be decoded like the others.
bool is_User_Data_Access_Command(const ataCommandRecord* ataCommandOptions)
{
    if (ataCommandOptions == nullptr)
        return false;
    switch (ataCommandOptions->taskFile.command)
    {
    case ATA_READ_SECTORS:
    case ATA_READ_SECTORS_NO_RETRY:
    case ATA_READ_SECTORS_EXT:
    case ATA_READ_DMA_EXT:
    case ATA_READ_DMA_QUEUED_EXT:
    case ATA_READ_MULTIPLE_EXT:
    case ATA_WRITE_SECTORS:
    case ATA_WRITE_SECTORS_NO_RETRY:
    case ATA_WRITE_SECTORS_EXT:
    case ATA_WRITE_DMA_EXT:
    case ATA_WRITE_DMA_QUEUED_EXT:
    case ATA_WRITE_MULTIPLE_EXT:
    case ATA_WRITE_VERIFY:
    case ATA_WRITE_DMA_FUA_EXT:
    case ATA_WRITE_DMA_QUEUED_FUA_EXT:
    case ATA_READ_VERIFY_SECTORS:
    case ATA_READ_VERIFY_SECTORS_NO_RETRY:
    case ATA_READ_VERIFY_SECTORS_EXT:
    case ATA_READ_FPDMA_QUEUED:
    case ATA_WRITE_FPDMA_QUEUED:
    // SEEK and the verify commands move no data to or from the host, but they address user sectors
    // and so belong in the list.
    case ATA_SEEK:
    case ATA_READ_MULTIPLE:
    case ATA_WRITE_MULTIPLE:
    case ATA_READ_DMA_QUEUED:
    case ATA_READ_DMA:
    case ATA_READ_DMA_NO_RETRY:
    case ATA_WRITE_DMA:
    case ATA_WRITE_DMA_NO_RETRY:
    case ATA_WRITE_DMA_QUEUED:
    case ATA_WRITE_MULTIPLE_FUA_EXT:
        return true;
    case ATA_WRITE_SAME: // only its data-out PIO form writes by LBA
        return ataCommandOptions->direction == XFER_DATA_OUT && ataCommandOptions->protocol == ATA_PROTOCOL_PIO;
    default:
        return false;
    }
}

// Used to name error bit 0 as a streaming time-out. ATA_CONFIGURE_STREAM is included although it
// sets up a stream rather than reading or writing one.
bool is_Streaming_Command(const ataCommandRecord* ataCommandOptions)
{
    if (ataCommandOptions == nullptr)
        return false;
    switch (ataCommandOptions->taskFile.command)
    {
    case ATA_READ_STREAM_DMA_EXT:
    case ATA_READ_STREAM_EXT:
    case ATA_WRITE_STREAM_DMA_EXT:
    case ATA_WRITE_STREAM_EXT:
    case ATA_CONFIGURE_STREAM:
        return true;
    default:
        return false;
    }
}

// Prints the registers as they stand in the record, each extended register just before its
// ordinary partner. A null record prints nothing.
void print_Verbose_ATA_Command_Information(const ataCommandRecord* ataCommandOptions)
{
    if (ataCommandOptions == nullptr)
        return;
    const ataTaskFileRegisters& tfr = ataCommandOptions->taskFile;
    const bool ext = has_Ext_Registers(ataCommandOptions);
    drev_printf("Sending SAT ATA Pass-Through Command:\n");
    drev_printf("\tProtocol: %s\n", protocol_Name(ataCommandOptions->protocol));
    drev_printf("\tData Direction: %s\n", direction_Name(ataCommandOptions->direction));
    drev_printf("\tTask File Registers:\n");
    if (ext)
        drev_printf("\t[FeatureExt] = %02Xh\n", tfr.featureExt);
    drev_printf("\t[Feature] = %02Xh\n", tfr.feature);
    if (ext)
        drev_printf("\t[CountExt] = %02Xh\n", tfr.countExt);
    drev_printf("\t[Count] = %02Xh\n", tfr.count);
    if (ext)
        drev_printf("\t[LBA Lo Ext] = %02Xh\n", tfr.lbaLowExt);
    drev_printf("\t[LBA Lo] = %02Xh\n", tfr.lbaLow);
    if (ext)
        drev_printf("\t[LBA Mid Ext] = %02Xh\n", tfr.lbaMidExt);
    drev_printf("\t[LBA Mid] = %02Xh\n", tfr.lbaMid);
    if (ext)
        drev_printf("\t[LBA Hi Ext] = %02Xh\n", tfr.lbaHighExt);
    drev_printf("\t[LBA Hi] = %02Xh\n", tfr.lbaHigh);
    // The ICC and auxiliary registers are printed for complete records alone, so a 48-bit command
    // shows the extended registers but not these.
    if (ataCommandOptions->commandKind == ATA_CMD_COMPLETE)
    {
        drev_printf("\t[ICC] = %02Xh\n", tfr.icc);
        drev_printf("\t[Aux (7:0)] = %02Xh\n", tfr.aux1);
        drev_printf("\t[Aux (15:8)] = %02Xh\n", tfr.aux2);
        drev_printf("\t[Aux (23:16)] = %02Xh\n", tfr.aux3);
        drev_printf("\t[Aux (31:24)] = %02Xh\n", tfr.aux4);
    }
    drev_printf("\t[DeviceHead] = %02Xh\n", tfr.deviceHead);
    drev_printf("\t[Command] = %02Xh\n", tfr.command);
    drev_printf("\n");
}

// Must run after the command, once the returned registers have been filled in. A null record
// prints nothing. The device only helps to name the bits.
void print_Verbose_ATA_Command_Result_Information(const ataCommandRecord* ataCommandOptions, const tDevice* device)
{
    if (ataCommandOptions == nullptr)
        return;
    const ataReturnedRegisters& rtfr = ataCommandOptions->returnedRegisters;
    const bool ext = has_Ext_Registers(ataCommandOptions);
    drev_printf("\tReturn Task File Registers:\n");
    drev_printf("\t[Error] = %02Xh\n", rtfr.error);
    // The raw error value is printed in any case, but its bits are named only when the status
    // reports an error, since the register has no error meaning otherwise.
    if (rtfr.status & ATA_STATUS_ERR)
        print_Error_Bits(ataCommandOptions, device);
    if (ext)
        drev_printf("\t[Count Ext] = %02Xh\n", rtfr.countExt);
    drev_printf("\t[Count] = %02Xh\n", rtfr.count);
    if (ext)
        drev_printf("\t[LBA Lo Ext] = %02Xh\n", rtfr.lbaLowExt);
    drev_printf("\t[LBA Lo] = %02Xh\n", rtfr.lbaLow);
    if (ext)
        drev_printf("\t[LBA Mid Ext] = %02Xh\n", rtfr.lbaMidExt);
    drev_printf("\t[LBA Mid] = %02Xh\n", rtfr.lbaMid);
    if (ext)
        drev_printf("\t[LBA Hi Ext] = %02Xh\n", rtfr.lbaHighExt);
    drev_printf("\t[LBA Hi] = %02Xh\n", rtfr.lbaHigh);
    drev_printf("\t[Device] = %02Xh\n", rtfr.device);
    drev_printf("\t[Status] = %02Xh\n", rtfr.status);
    // Called without a condition, unlike the error decoding, because the status bits are
    // meaningful after success as well.
    print_Status_Bits(ataCommandOptions, device);
    drev_printf("\n");
}
