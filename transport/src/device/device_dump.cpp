// The labelled dump of a whole device record (print_Low_Level_Info), for debugging a drive's
// setup: what was identified, which quirks apply and what the OS side holds. One item a line;
// every nested level is indented by one more tab.

#include "common_public.h"
#include "csmi_helper.h"
#include "output_sink.h"

namespace
{

// Walks a device record from the top down and prints it as indented text. print_Low_Level_Info is
// the entry: it prints the scan flags, then hands the drive part and the OS part to their own
// printers, and the drive printer calls further ones for adapter, driver and passthrough quirks.
// Enumerated values go through small text lookups and most yes-or-no items through print_If, so a
// flag that is off usually leaves no line. Many optional values are guarded by a valid flag or by
// being above zero, so a missing line means not known or not set.
template <size_t N>
const char* text_For(const char* const (&texts)[N], uint32_t value, const char* outOfRange)
{
    // N comes from the array itself, so adding a text widens the accepted range. With eight texts,
    // 7 is the last index used and 8 returns outOfRange; the value is unsigned, so a negative
    // enumerator would land there too.
    return value < N ? texts[value] : outOfRange;
}

const char* media_Type_Text(eMediaKind media)
{
    // The position of a text is the numeric value of its enumerator, so the order here has to
    // follow eMediaKind. A value inserted in the middle of the enum would shift the names after it
    // without a compile error.
    static const char* const texts[] = {"HDD", "SDD", "SSM Flash", "SSHD", "Optical", "Tape", "NVM", "unknown"};
    return text_For(texts, media, "unknown");
}

const char* drive_Type_Text(eDeviceKind drive)
{
    static const char* const texts[] = {"unknown", "ATA", "SCSI", "RAID", "NVMe", "ATAPI", "Flash", "Tape"};
    // Unlike the media type, a value beyond the table gives an empty text, so the label is printed
    // with nothing after it; "unknown" is reserved for index 0.
    return text_For(texts, drive, "");
}

const char* interface_Type_Text(eHostInterface hostInterface)
{
    // Indexed by eHostInterface, whose order differs from that of the drive types: 5 is USB here
    // and ATAPI there, so the two tables cannot be merged.
    static const char* const texts[] = {"unknown", "IDE/ATA", "SCSI/SAS/FC/etc",   "RAID", "NVMe", "USB",
                                        "MMC",     "SD",      "IEEE 1394/Firewire"};
    return text_For(texts, hostInterface, "");
}

const char* zoned_Type_Text(eZoneModel zoned)
{
    // Here "unknown" is index 3, between two real models, so it can be taken neither as the first
    // nor as the last entry when the table is extended.
    static const char* const texts[] = {"not zoned", "host aware", "device managed", "unknown", "host managed"};
    return text_For(texts, zoned, "");
}

const char* passthrough_Type_Text(ePassthroughMethod method)
{
    // With a switch instead of a table, the texts do not depend on the enumerators' numeric
    // values. There is no default branch, so an unlisted value gets the empty text at the end, and
    // a compiler with enum warnings enabled can point out a new enumerator that has no text.
    switch (method)
    {
    case ATA_PASSTHROUGH_SAT:
        return "SAT/system/none";
    case ATA_PASSTHROUGH_CYPRESS:
        return "ATA Cypress";
    case ATA_PASSTHROUGH_PROLIFIC:
        return "ATA prolific";
    case ATA_PASSTHROUGH_TI:
        return "ATA TI";
    case ATA_PASSTHROUGH_NEC:
        return "ATA NEC";
    case ATA_PASSTHROUGH_QMB:
        return "ATA QMB";
    case ATA_PASSTHROUGH_NON_USB:
        return "ATA non-USB";
    case ATA_PASSTHROUGH_CSMI:
        return "ATA CSMI CDBs (legacy, should be using SAT)";
    case ATA_PASSTHROUGH_UNKNOWN:
        return "ATA unknown";
    case NVME_PASSTHROUGH_JMICRON:
        return "NVMe JMicron";
    case NVME_PASSTHROUGH_ASMEDIA:
        return "NVMe ASMedia";
    case NVME_PASSTHROUGH_ASMEDIA_BASIC:
        return "NVMe ASMedia Basic";
    case NVME_PASSTHROUGH_REALTEK:
        return "NVMe Realtek";
    case NVME_PASSTHROUGH_UNKNOWN:
        return "NVMe Unknown";
    case PASSTHROUGH_NONE:
        return "None";
    }
    return "";
}

// Prints the text on its own line when the flag is set.
void print_If(bool flag, const char* indent, const char* text)
{
    // The text is passed as an argument, not as the format, so a percent sign in it would print as
    // it stands. The newline is added here and does not belong in the text.
    if (flag)
    {
        drev_printf("%s%s\n", indent, text);
    }
}

void print_Adapter_Info(const tAdapterInfo& adapter)
{
    drev_printf("\t\t---adapter info---\n");
    // Minimum number of hex digits for the four IDs below, zero padded through the * in the
    // format. The adapter type narrows it: 0x5AC prints as 05ACh for USB and as 0005ACh for IEEE
    // 1394. A wider value is not cut: 0x12345 with width 4 prints 12345h.
    int digits = 8;
    switch (adapter.adapterType)
    {
    case ADAPTER_TYPE_UNKNOWN:
        drev_printf("\t\t\tUnknown or no adapter info available\n");
        break;
    case ADAPTER_TYPE_USB:
        drev_printf("\t\t\tUSB:\n");
        digits = 4;
        break;
    case ADAPTER_TYPE_PCI:
        drev_printf("\t\t\tPCI/PCIe:\n");
        digits = 4;
        break;
    case ADAPTER_TYPE_IEEE1394:
        drev_printf("\t\t\tIEEE1394:\n");
        digits = 6;
        break;
    // Another adapter type gets no heading but still has its valid IDs printed at eight digits, as
    // does the unknown type.
    default:
        break;
    }
    // The valid flags, not the values, decide what is shown, so a USB vendor ID of 0 that is
    // marked valid prints as 0000h instead of being dropped.
    if (adapter.vendorIdValid)
    {
        drev_printf("\t\t\t\tVendorID: %0*Xh\n", digits, adapter.vendorId);
    }
    if (adapter.productIdValid)
    {
        drev_printf("\t\t\t\tProductID: %0*Xh\n", digits, adapter.productId);
    }
    if (adapter.revisionValid)
    {
        drev_printf("\t\t\t\tRevision: %0*Xh\n", digits, adapter.revision);
    }
    if (adapter.specifierIdValid)
    {
        drev_printf("\t\t\t\tSpecifierID: %0*Xh\n", digits, adapter.specifierId);
    }
}

void print_Driver_Info(const tDriverInfo& driver)
{
    drev_printf("\t\t---driver info---\n");
    // Both strings are printed without a check, so they must be terminated even when no driver
    // information was found. The numbers below have a valid flag apiece, which keeps a real 0
    // apart from a missing part.
    drev_printf("\t\t\tdriver name: %s\n", driver.driverName);
    drev_printf("\t\t\tdriver version string: %s\n", driver.driverVersionString);
    if (driver.majorValid)
    {
        drev_printf("\t\t\tmajor ver: %u\n", driver.major);
    }
    if (driver.minorValid)
    {
        drev_printf("\t\t\tminor ver: %u\n", driver.minor);
    }
    if (driver.revisionValid)
    {
        drev_printf("\t\t\trevision: %u\n", driver.revision);
    }
    if (driver.buildValid)
    {
        drev_printf("\t\t\tbuild number: %u\n", driver.build);
    }
}

void print_Scsi_Hacks(const tScsiHacks& scsi)
{
    const char* const in = "\t\t\t\t";
    drev_printf("\t\t\t---SCSI Hacks---\n");
    print_If(scsi.unitSerialNumberAvailable, in, "UNA (unit serial number available)");
    // While the supported sizes are not known, none of the four is listed even if its flag is set.
    // The absence of RW lines can therefore mean unknown as well as unsupported.
    if (scsi.readWriteKnown)
    {
        print_If(scsi.rw6, in, "RW6 (read/write 6 byte commands)");
        print_If(scsi.rw10, in, "RW10 (read/write 10 byte commands)");
        print_If(scsi.rw12, in, "RW12 (read/write 12 byte commands)");
        print_If(scsi.rw16, in, "RW16 (read/write 16 byte commands)");
    }
    print_If(scsi.noVpdPages, in, "NVPD (no VPD pages supported)");
    print_If(scsi.noModePages, in, "NMP (no Mode pages supported)");
    print_If(scsi.noModeSubpages, in, "NMSP (no Mode page subpages supported)");
    print_If(scsi.noLogPages, in, "NLP (no Log pages supported)");
    print_If(scsi.noLogSubpages, in, "NLPS (no Log page subpages supported)");
    print_If(scsi.modePages6Only, in, "MP6 (mode pages with 6byte commands only)");
    // noReportOpcodes takes precedence: without the command its single and all variants cannot
    // apply, so they are looked at only in the other branch.
    if (scsi.noReportOpcodes)
    {
        drev_printf("%sNRSUPOP (no report supported operation codes command)\n", in);
    }
    else
    {
        print_If(scsi.reportSingleOpcodes, in, "SUPSOP (report single operation codes supported)");
        print_If(scsi.reportAllOpcodes, in, "REPALLOP (report all operation codes supported)");
    }
    print_If(scsi.securityProtocol, in, "SECPROT (security protocol command is supported)");
    print_If(scsi.securityProtocolInc512, in, "SECPROTI512 (security protocol command with inc512 bit supported)");
    print_If(scsi.preScsi2Inquiry, in, "PRESCSI2 (inquiry data is pre-SCSI 2)");
    print_If(scsi.noWriteBufferDeferred, in, "WBND (HBA blocks SCSI write buffer - deferred download modes)");
    // Zero prints no line; 65536 prints MXFER = 65536B.
    if (scsi.maxTransferLength > 0)
    {
        drev_printf("%sMXFER = %uB\n", in, scsi.maxTransferLength);
    }
}

void print_Nvme_Hacks(const tNvmeHacks& nvme)
{
    const char* const in = "\t\t\t\t";
    const char* const cmd = "\t\t\t\t\t";
    drev_printf("\t\t\t---NVMe Hacks---\n");
    // The command flags are read only for a limited adapter and are skipped otherwise, even when
    // set. A dump without the list therefore means no limitation, not that nothing is allowed.
    if (nvme.limitedPassthrough)
    {
        drev_printf("%sLIMPT (Limited passthrough capabilities. Only specific commands are allowed)\n", in);
        drev_printf("%sAllowed commands:\n", in);
        // anyIdentify already covers the two narrower identify flags, so they are looked at only
        // when it is off.
        if (nvme.anyIdentify)
        {
            drev_printf("%sAny identify command\n", cmd);
        }
        else
        {
            print_If(nvme.identifyController, cmd, "Identify controller");
            print_If(nvme.identifyNamespace, cmd, "Identify namespace");
        }
        print_If(nvme.getLogPage, cmd, "Get Log Page");
        print_If(nvme.formatNvm, cmd, "Format NVM");
        print_If(nvme.getFeatures, cmd, "Get Features");
        print_If(nvme.firmwareDownload, cmd, "Firmware Download");
        print_If(nvme.firmwareCommit, cmd, "Firmware Commit");
        print_If(nvme.vendorUnique, cmd, "Vendor Unique (Commands effects log)");
        print_If(nvme.deviceSelfTest, cmd, "Device Self Test");
        print_If(nvme.sanitize, cmd, "Sanitize");
        print_If(nvme.sanitizeCryptoErase, cmd, "Sanitize Crypto Erase");
        print_If(nvme.sanitizeBlockErase, cmd, "Sanitize Block Erase");
        print_If(nvme.sanitizeOverwrite, cmd, "Sanitize Overwrite Erase");
        print_If(nvme.namespaceManagement, cmd, "Namespace Management");
        print_If(nvme.namespaceAttachment, cmd, "Namespace Attachment");
        print_If(nvme.setFeatures, cmd, "Set Features");
        print_If(nvme.miSend, cmd, "MI Send");
        print_If(nvme.miReceive, cmd, "MI Receive");
        print_If(nvme.securitySend, cmd, "Security Send");
        print_If(nvme.securityReceive, cmd, "Security Receive");
        print_If(nvme.formatCryptoErase, cmd, "Format - SES = crypto erase");
        print_If(nvme.formatUserErase, cmd, "Format - SES = user erase");
    }
    // Outside the limited branch, so a transfer limit is shown for an adapter with full
    // passthrough as well.
    if (nvme.maxNvmeTransferLength > 0)
    {
        drev_printf("%sMPTLENGTH = %uB\n", in, nvme.maxNvmeTransferLength);
    }
}

void print_Ata_Hacks(const tAtaHacks& ata)
{
    const char* const in = "\t\t\t\t";
    drev_printf("\t\t\t---ATA Hacks---\n");
    // The flags below are tested independently and nothing here resolves combinations, so
    // contradictory marks such as CHK and NCHK both appear when both are set. The dump shows the
    // record as it is, not the choice a sender would make from it.
    print_If(ata.sctSmartOnly, in, "SCTSM (SCT commands only compatible with smart commands)");
    print_If(ata.noA1, in, "NA1 (A1h opcode, 12B SAT, is NOT supported by this device at all)");
    print_If(ata.a1Ext, in,
             "A1EXT (Some 48 bit commands must be issued with A1h opcode. Many limitations to this device)");
    print_If(ata.returnResponse, in,
             "RS (SAT return response info protocol is supported for determining command completion)");
    print_If(ata.returnResponseTdir, in,
             "RSTD (SAT return response info TDIR bit can be set to ensure proper interpretation of data "
             "direction)");
    print_If(ata.returnResponseIgnoreExtend, in,
             "RSIE (SAT return response info data requires ignoring the extend bit as it isn't handled properly)");
    print_If(ata.alwaysTspiu, in,
             "TSPIU (SAT commands must use the TSPIU transfer type for all commands to work properly)");
    print_If(ata.checkConditionSupported, in, "CHK (SAT check condition bit is always supported)");
    print_If(ata.forceDmaProtocol, in, "FDMA (SAT dma commands MUST use protocol set to DMA instead of UDMA-in/out)");
    print_If(ata.noDma, in, "NDMA (No DMA commands are supported on this adapter. Must use PIO only)");
    print_If(ata.partialRtfrs, in, "PARTRTFR (Only 28bit responses are available. All extended registers are missing)");
    print_If(ata.noRtfrs, in,
             "NORTFR (It is impossible to get the drive's response. Can only rely on SAT translation of errors if "
             "that is even available)");
    print_If(ata.multiplePioNeedsSetup, in,
             "MMPIO (Multi-sector PIO commands are only possible if multiple mode configuration is done first)");
    print_If(ata.singleSectorPioOnly, in,
             "SPIO (Only single sector PIO commands are possible. Any attempts at multiple-sectors will cause "
             "massive problems)");
    print_If(ata.ata28Only, in, "ATA28 (Only 28bit ATA commands are possible on this adapter)");
    print_If(ata.noMultipleMode, in,
             "NOMMPIO (Do not use multiple mode read/write commands on this device. They are not handled "
             "correctly)");
    if (ata.maxAtaTransferLength > 0)
    {
        drev_printf("%sMPTXFER = %uB\n", in, ata.maxAtaTransferLength);
    }
    print_If(ata.tspiuIdentifyOnly, in,
             "TPID (TSPIU can be used on identify commands and possibly a few others, but it cannot be used on "
             "every command)");
    print_If(ata.noCheckCondition, in, "NCHK (Do not use the check condition bit. It causes problems on this system)");
    print_If(ata.checkConditionEmpty, in,
             "CHKE (Check condition bit is accepted but sense data is empty, so this bit is unusable)");
    print_If(ata.possibleUsbNvme, in,
             "PEMUNV (Adapter is possibly a USB to NVMe adapter that responds to SAT ATA identify CDBs with only "
             "MN, SN, FW)");
}

void print_Passthrough_Hacks(const tPassthroughHacks& hacks)
{
    drev_printf("\t\t---Passthrough Hacks---\n");
    print_If(hacks.hacksSetByAdapterIds, "\t\t\t", "Hacks were setup from the reported adapter information");
    print_If(hacks.hacksSetByOsDiscovery, "\t\t\t", "Some hacks setup by OS discovery level");
    drev_printf("\t\t\tPassthrough type: %s\n", passthrough_Type_Text(hacks.passthroughType));
    // All three groups are printed whatever the drive type or passthrough type; a group with
    // nothing set shows just its heading.
    print_Scsi_Hacks(hacks.scsiHacks);
    print_Nvme_Hacks(hacks.nvmeHacks);
    print_Ata_Hacks(hacks.ataHacks);
}

void print_Drive_Info(const tDevice& device)
{
    const tDriveInfo& drive = device.driveInfo;
    drev_printf("\t---Drive Info---\n");
    drev_printf("\t\tmedia type: %s\n", media_Type_Text(drive.mediaType));
    drev_printf("\t\tdrive type: %s\n", drive_Type_Text(drive.driveType));
    drev_printf("\t\tinterface type: %s\n", interface_Type_Text(drive.interfaceType));
    drev_printf("\t\tzoned type: %s\n", zoned_Type_Text(drive.zonedType));
    print_Adapter_Info(drive.adapterInfo);
    print_Driver_Info(drive.driverInfo);
    if (drive.driveType == ATA_DRIVE)
    {
        drev_printf("\t\t---ata flags---\n");
    }
    // command_Timeout_Seconds sends with the larger of this and the requested time, so 60 here
    // leaves a command that asks for 120 seconds at 120.
    if (drive.defaultTimeout > 0)
    {
        drev_printf("\t\tDefault timeout overridden as %u seconds\n", drive.defaultTimeout);
    }
    // Printed for NVMe drives alone, in hex without a prefix: namespace 16 shows as 10.
    if (drive.driveType == NVME_DRIVE)
    {
        drev_printf("\t\tNamespace ID set as %X\n", drive.namespaceId);
    }
    drev_printf("\t\tSCSI Version: %u\n", drive.scsiVersion);
    print_Passthrough_Hacks(drive.passthroughHacks);
}

void print_Os_Info(const tOSInfo& os)
{
    drev_printf("\t---OS Info---\n");
    drev_printf("\t\thandle name: %s\n", os.handleName);
    drev_printf("\t\tfriendly name: %s\n", os.friendlyName);
    drev_printf("\t\tminimum memory alignment: %u\n", os.minimumAlignment);
    drev_printf("\t\t---Linux Unique info---\n");
    print_If(os.fd > 0, "\t\t\t", "FD is valid");
    if (os.scsiAddress.valid)
    {
        drev_printf("\t\t\tSCSI Address:\n");
        drev_printf("\t\t\t\tHost: %u\n", os.scsiAddress.host);
        drev_printf("\t\t\t\tChannel: %u\n", os.scsiAddress.channel);
        drev_printf("\t\t\t\tTarget: %u\n", os.scsiAddress.target);
        drev_printf("\t\t\t\tLun: %u\n", os.scsiAddress.lun);
    }
    // Having a second handle and having it open are separate states: the names appear as soon as
    // the handle is marked valid, the last line only when it is also marked open.
    if (os.secondHandleValid)
    {
        drev_printf("\t\t\tSecond Handle name: %s\n", os.secondHandleName);
        drev_printf("\t\t\tSecond Handle friendly name: %s\n", os.secondHandleFriendlyName);
        print_If(os.secondHandleOpen, "\t\t\t", "Second handle is open");
    }
    if (os.sgDriverVersion.valid)
    {
        drev_printf("\t\t\tSG Driver Version:\n");
        drev_printf("\t\t\t\tMajor: %u\n", os.sgDriverVersion.major);
        drev_printf("\t\t\t\tMinor: %u\n", os.sgDriverVersion.minor);
        drev_printf("\t\t\t\tRevision: %u\n", os.sgDriverVersion.revision);
    }
    drev_printf("\t\t\tOS read-write recommended: %s\n", os.osReadWriteRecommended ? "true" : "false");
    drev_printf("\t\t\tlast recorded error: %u\n", os.lastRecordedError);
    // Without the valid flag nothing is printed here, so "No active file systems detected" appears
    // only when the information is marked valid, and silence means it is not known.
    if (os.fileSystemInfo.valid)
    {
        drev_printf("\t\t\tFile system Info:\n");
        if (os.fileSystemInfo.activeFileSystem)
        {
            drev_printf("\t\t\t\tActive file system detected on device\n");
        }
        else
        {
            drev_printf("\t\t\t\tNo active file systems detected\n");
        }
        print_If(os.fileSystemInfo.systemDisk, "\t\t\t\t", "Detected that this is the system disk");
    }
}

} // namespace

void print_Low_Level_Info(tDevice* device)
{
    if (device == nullptr)
    {
        return;
    }
    drev_printf("\n---Low Level tDevice information---\n");
    // Shows whether a function is set, not which one.
    print_If(device->issueIo != nullptr, "\t", "issue io function pointer set");
    print_If(device->issueNvmeIo != nullptr, "\t", "issue nvme io function pointer set");
    print_If((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_PIO) != 0, "\t", "Forcing ATA PIO only");
    print_If((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_DMA) != 0, "\t", "Forcing ATA DMA mode");
    print_If((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_UDMA) != 0, "\t", "Forcing ATA UDMA mode");
    print_Drive_Info(*device);
    print_Os_Info(device->osInfo);
    // print_CSMI_Device_Info runs only after this check has accepted the CSMI information, so
    // other devices get no CSMI section.
    if (is_CSMI_Device_Info_Valid(device->osInfo.csmiDeviceInfo))
    {
        print_CSMI_Device_Info(device);
    }
    drev_printf("\n");
}
