// Lookup of the passthrough quirk tables by adapter IDs, and the rows for adapters of other
// makers (USB), IEEE 1394 bridges and PCI adapters.
#include "identify/passthrough_quirks.h"

#include "maker_ids.h"
#include "identify/passthrough_quirk_profile.h"

namespace
{
// Base for the rows below. Each chained call returns a changed copy, so many rows can start from
// this constant without altering it. Used bare, as for 0x0928/0x0008, it writes the passthrough
// method and nothing else.
constexpr quirkProfile SAT = quirk_Profile(ATA_PASSTHROUGH_SAT);
// This still writes a method, PASSTHROUGH_NONE, over whatever the record held. A row that must
// leave the method alone starts from quirk_Profile_Keeping_Method() instead, as the PCI rows do.
constexpr quirkProfile NO_PASSTHROUGH = quirk_Profile(PASSTHROUGH_NONE);
constexpr quirkProfile ATA_UNKNOWN = quirk_Profile(ATA_PASSTHROUGH_UNKNOWN);

// USB flash-drive controllers whose passthrough method is unknown.
constexpr quirkProfile FLASH_CONTROLLER = ATA_UNKNOWN.media(MEDIA_SSM_FLASH);

// Rows match on the exact vendor and product pair. A field that a row leaves out keeps the
// record's earlier value: 0x152D/0x0562 writes an NVMe transfer limit of 65536, while
// 0x152D/0x0583 has no mptlength and so leaves that limit as it was. A clear_Scsi call is
// therefore needed wherever a flag has to end up false whatever it was before.
constexpr quirkEntry OTHER_MAKERS_USB_QUIRKS[] = {
    {0x048D, 0x1172, FLASH_CONTROLLER},
    {0x048D, 0x1176, FLASH_CONTROLLER},
    {0x058F, 0x1234, FLASH_CONTROLLER},
    {0x058F, 0x6387, FLASH_CONTROLLER},
    {0x058F, 0x9380, FLASH_CONTROLLER},
    {0x058F, 0x9381, FLASH_CONTROLLER},
    {0x058F, 0x9382, FLASH_CONTROLLER},
    {0x0781, 0x5575,
     NO_PASSTHROUGH.tur(16)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_NRSUPOP)
         .mxfer(65536)
         .media(MEDIA_SSM_FLASH)},
    {0x0781, 0x5580,
     SAT.tur(15)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_SUPSOP | Q_REPALLOP | Q_SECPROT)
         .mxfer(1048576)
         .ata(A_RS | A_RSTD | A_RSIE | A_CHK | A_FDMA)
         .mptxfer(1048576)
         .media(MEDIA_SSM_FLASH)},
    {0x0781, 0x5583,
     NO_PASSTHROUGH.tur(14)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_NRSUPOP)
         .mxfer(524288)
         .media(MEDIA_SSM_FLASH)},
    {0x090C, 0x1000,
     NO_PASSTHROUGH.tur(15)
         .scsi(Q_UNA | Q_RW6 | Q_RW10 | Q_RW12 | Q_NVPD | Q_NLP | Q_SUPSOP | Q_REPALLOP)
         .mxfer(65536)
         .media(MEDIA_SSM_FLASH)},
    {0x0928, 0x0008, SAT},
    // Realtek
    {0x0BDA, 0x9210,
     SAT.tur(34)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_NLPS | Q_NMSP | Q_NRSUPOP | Q_SECPROT | Q_NO_ATA_INFO_VPD)
         .mxfer(524288)
         .ata(A_TSPIU | A_SPIO | A_NOMMPIO | A_PEMUNV)
         .mptxfer(4096)},
    {0x0D7D, 0x1300,
     NO_PASSTHROUGH.tur(33)
         .scsi(Q_RW10 | Q_NVPD | Q_NLP | Q_NMSP | Q_NRSUPOP | Q_PRESCSI2)
         .mxfer(65536)
         .media(MEDIA_SSM_FLASH)},
    {0x13FD, 0x1340,
     SAT.tur(12)
         .scsi(Q_UNA | Q_RW10 | Q_RW12 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP)
         .mxfer(65536)
         .ata(A_TSPIU | A_CHK | A_NDMA)
         .mptxfer(65536)},
    {0x13FE, 0x3600,
     NO_PASSTHROUGH.tur(4)
         .scsi(Q_RW10 | Q_NVPD | Q_NLP | Q_NMSP | Q_NRSUPOP | Q_SECPROT | Q_PRESCSI2)
         .mxfer(65536)
         .media(MEDIA_SSM_FLASH)},
    // JMicron
    {0x152D, 0x0551,
     SAT.tur(14)
         .scsi(Q_RW10 | Q_RW12 | Q_RW16 | Q_NVPD | Q_NLP | Q_NRSUPOP)
         .mxfer(512512)
         .ata(A_RS | A_RSTD | A_TSPIU | A_CHK)
         .mptxfer(130560)},
    {0x152D, 0x0562,
     quirk_Profile(NVME_PASSTHROUGH_JMICRON)
         .tur(33)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLPS | Q_NRSUPOP | Q_SECPROT)
         .clear_Scsi(Q_SECPROTI512)
         .mxfer(524288)
         .ata(A_NA1)
         .mptlength(65536)
         .drive(NVME_DRIVE)},
    {0x152D, 0x0567,
     SAT.tur(11)
         .scsi(Q_RW6 | Q_RW10 | Q_RW16 | Q_NLP | Q_NLPS | Q_NMSP | Q_REPALLOP)
         .clear_Scsi(Q_RW12)
         .mxfer(1048576)
         .ata(A_RS | A_RSTD | A_RSIE | A_TSPIU | A_NCHK | A_CHKE)
         .mptxfer(130560)},
    {0x152D, 0x0583,
     quirk_Profile(NVME_PASSTHROUGH_JMICRON)
         .tur(33)
         .scsi(Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16 | Q_NLPS | Q_NRSUPOP | Q_SECPROT)
         .clear_Scsi(Q_SECPROTI512)
         .mxfer(524288)
         .ata(A_NA1)
         .drive(NVME_DRIVE)},
    {0x152D, 0x2338,
     SAT.tur(13).scsi(Q_NLP | Q_NRSUPOP).mxfer(122880).ata(A_RS | A_RSTD | A_TSPIU | A_CHK).mptxfer(122880)},
    {0x152D, 0x2339,
     SAT.tur(13)
         .scsi(Q_UNA | Q_NVPD | Q_NLP | Q_NRSUPOP | Q_SECPROT)
         .mxfer(65536)
         .ata(A_RS | A_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {0x152D, 0x2567,
     SAT.tur(34)
         .scsi(Q_RW6 | Q_RW10 | Q_RW16 | Q_NLP | Q_NRSUPOP | Q_SECPROT | Q_SECPROTI512)
         .mxfer(524288)
         .ata(A_RS | A_RSTD | A_RSIE)
         .mptxfer(130560)},
    // ASMedia
    {0x174C, 0x2362,
     quirk_Profile(NVME_PASSTHROUGH_ASMEDIA_BASIC)
         .tur(33)
         .scsi(Q_RW10 | Q_RW16 | Q_NMP | Q_NLP | Q_NRSUPOP)
         .mxfer(524288)
         .ata(A_NA1)
         .limited_Nvme()
         .drive(NVME_DRIVE)},
    {0x174C, 0x5106,
     SAT.tur(15)
         .scsi(Q_RW6 | Q_RW10 | Q_RW16 | Q_NMP | Q_NLP | Q_SUPSOP | Q_REPALLOP)
         .mxfer(122880)
         .ata(A_SCTSM | A_RS | A_RSTD | A_CHK | A_FDMA | A_TPID)
         .mptxfer(524288)},
    {0x174C, 0x55AA,
     SAT.tur(14)
         .scsi(Q_RW6 | Q_RW10 | Q_RW16 | Q_NMP | Q_NLP | Q_NRSUPOP)
         .mxfer(524288)
         .ata(A_RS | A_RSTD | A_CHK)
         .mptxfer(130560)},
    {0x1955, 0x0102,
     SAT.tur(17)
         .scsi(Q_UNA | Q_RW10 | Q_NMP | Q_NLP | Q_NRSUPOP)
         .mxfer(65536)
         .ata(A_RS | A_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {0x1CA1, 0x18AE, NO_PASSTHROUGH.tur(17).mxfer(1048576)},
    {0x1E3D, 0x2093,
     NO_PASSTHROUGH.tur(10)
         .scsi(Q_RW10 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT | Q_SECPROTI512)
         .mxfer(65536)
         .media(MEDIA_SSM_FLASH)},
    {0x2109, 0x0715,
     SAT.tur(10)
         .scsi(Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_NMSP | Q_NRSUPOP)
         .clear_Scsi(Q_RW6)
         .mxfer(524288)
         .ata(A_RS | A_RSTD | A_TSPIU)
         .mptxfer(292352)},
    {0x8888, 0x7777,
     SAT.tur(34)
         .scsi(Q_RW10 | Q_RW12 | Q_RW16 | Q_NLP | Q_NRSUPOP)
         .clear_Scsi(Q_RW6)
         .mxfer(524288)
         .ata(A_RS | A_RSTD | A_CHK | A_NDMA | A_TPID | A_CHKE)
         .mptxfer(125440)},
};

// IEEE 1394 bridges: none of them wants a TEST UNIT READY after failures.
constexpr quirkEntry IEEE1394_QUIRKS[] = {
    {0x0500, 0x0001, NO_PASSTHROUGH.tur_Value_Only(4).scsi(Q_RW10 | Q_NMP | Q_NLP | Q_NRSUPOP).mxfer(524288)},
    {VORNAKE_USB_VENDOR_ID, 0x0000,
     NO_PASSTHROUGH.tur_Value_Only(5).scsi(Q_RW6 | Q_RW10 | Q_NMP | Q_NLP | Q_NRSUPOP).mxfer(524288)},
    {DUNMIR_IEEE_OUI, DUNMIR_IEEE1394_PRODUCT_ID,
     NO_PASSTHROUGH.tur_Value_Only(6).scsi(Q_RW10 | Q_NMP | Q_NLP | Q_NRSUPOP)},
};

// Both rows keep the current passthrough method and add only flags, so they carry no transfer
// sizes and no TEST UNIT READY value.
constexpr quirkEntry PCI_QUIRKS[] = {
    {0x11F8, 0x8070, quirk_Profile_Keeping_Method().scsi(Q_NRSUPOP | Q_WBND)},
    {0x1AF4, 0x0008, quirk_Profile_Keeping_Method().ata(A_ATA28)},
};

// N is deduced from the table, so rows can be added without updating a count. The result points
// into the constant table itself, so it stays valid and the caller must not free it.
template <size_t N>
const quirkEntry* find_Entry(const quirkEntry (&table)[N], uint32_t vendorId, uint32_t productId)
{
    for (const quirkEntry& entry : table)
    {
        // Both IDs have to agree, because one vendor can need very different profiles: under
        // 0x152D, product 0x0551 gets SAT but 0x0562 gets the JMicron NVMe method. If a pair were
        // listed twice, the earlier row would win.
        if (entry.vendorId == vendorId && entry.productId == productId)
        {
            return &entry;
        }
    }
    return nullptr;
}

// Turns a lookup result into a yes or no answer, so that callers can chain lookups with ||. A null
// entry means the pair was not listed, and the record is then left untouched.
bool apply_Entry(tDevice* device, const quirkEntry* entry)
{
    if (entry == nullptr)
    {
        return false;
    }
    apply_Quirk_Profile(device, entry->profile);
    return true;
}

// A quirk has three outcomes: set, cleared or left alone. With the 0x2109/0x0715 profile, rw10
// becomes true, rw6 becomes false even if it was true before, and unitSerialNumberAvailable, named
// in neither mask, keeps its value.
void write_Flag(bool* flag, uint32_t quirk, const quirkProfile& profile)
{
    if ((profile.scsiSet & quirk) != 0)
    {
        *flag = true;
    }
    // Tested after the set mask, so a quirk named in both masks ends up false.
    if ((profile.scsiClear & quirk) != 0)
    {
        *flag = false;
    }
}

// Kept apart from write_Flag because the two enums reuse the same bit values: Q_UNA and A_SCTSM
// are both bit 0. Passing an ATA quirk to the SCSI helper would compile and test the wrong mask.
void write_Ata_Flag(bool* flag, uint32_t quirk, const quirkProfile& profile)
{
    if ((profile.ataSet & quirk) != 0)
    {
        *flag = true;
    }
    if ((profile.ataClear & quirk) != 0)
    {
        *flag = false;
    }
}
} // namespace

// Writes straight into the record and dereferences the device without a check, so callers must
// rule out null first. Since only named fields change, a profile can be laid over values written
// earlier.
void apply_Quirk_Profile(tDevice* device, const quirkProfile& profile)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    // The flag decides, not the method field: a profile that keeps the method still holds
    // ATA_PASSTHROUGH_SAT there, and copying it unconditionally would overwrite the record's
    // method.
    if (profile.writesMethod)
    {
        hacks.passthroughType = profile.method;
    }
    if (profile.turKind == TUR_AFTER_FAILURE)
    {
        hacks.turAfterFailure = true;
    }
    // Covers both kinds that carry a value. A value-only profile does not clear turAfterFailure:
    // the IEEE 1394 row 0x0500/0x0001 stores 4 and leaves the flag as it found it.
    if (profile.turKind != TUR_NOT_WRITTEN)
    {
        hacks.turAfterFailureValue = profile.turValue;
    }

    tScsiHacks& scsi = hacks.scsiHacks;
    // Only sizes being set count. The 0x152D/0x2338 row names no RW size, so readWriteKnown stays
    // as it was, and clearing a size would not set it either.
    if ((profile.scsiSet & (Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16)) != 0)
    {
        scsi.readWriteKnown = true;
    }
    // Each call ties one record field to one quirk bit. A bit added to the enum has no effect
    // until it gets a call here.
    write_Flag(&scsi.unitSerialNumberAvailable, Q_UNA, profile);
    write_Flag(&scsi.rw6, Q_RW6, profile);
    write_Flag(&scsi.rw10, Q_RW10, profile);
    write_Flag(&scsi.rw12, Q_RW12, profile);
    write_Flag(&scsi.rw16, Q_RW16, profile);
    write_Flag(&scsi.noVpdPages, Q_NVPD, profile);
    write_Flag(&scsi.noModePages, Q_NMP, profile);
    write_Flag(&scsi.noLogPages, Q_NLP, profile);
    write_Flag(&scsi.noLogSubpages, Q_NLPS, profile);
    write_Flag(&scsi.noModeSubpages, Q_NMSP, profile);
    write_Flag(&scsi.noReportOpcodes, Q_NRSUPOP, profile);
    write_Flag(&scsi.reportSingleOpcodes, Q_SUPSOP, profile);
    write_Flag(&scsi.reportAllOpcodes, Q_REPALLOP, profile);
    write_Flag(&scsi.securityProtocol, Q_SECPROT, profile);
    write_Flag(&scsi.securityProtocolInc512, Q_SECPROTI512, profile);
    write_Flag(&scsi.preScsi2Inquiry, Q_PRESCSI2, profile);
    write_Flag(&scsi.noWriteBufferDeferred, Q_WBND, profile);
    write_Flag(&scsi.noAtaInformationVpd, Q_NO_ATA_INFO_VPD, profile);
    if (profile.writesMaxTransfer)
    {
        scsi.maxTransferLength = profile.maxTransfer;
    }

    tAtaHacks& ata = hacks.ataHacks;
    write_Ata_Flag(&ata.sctSmartOnly, A_SCTSM, profile);
    write_Ata_Flag(&ata.noA1, A_NA1, profile);
    write_Ata_Flag(&ata.returnResponse, A_RS, profile);
    write_Ata_Flag(&ata.returnResponseTdir, A_RSTD, profile);
    write_Ata_Flag(&ata.returnResponseIgnoreExtend, A_RSIE, profile);
    write_Ata_Flag(&ata.alwaysTspiu, A_TSPIU, profile);
    write_Ata_Flag(&ata.checkConditionSupported, A_CHK, profile);
    write_Ata_Flag(&ata.forceDmaProtocol, A_FDMA, profile);
    write_Ata_Flag(&ata.noDma, A_NDMA, profile);
    write_Ata_Flag(&ata.singleSectorPioOnly, A_SPIO, profile);
    write_Ata_Flag(&ata.ata28Only, A_ATA28, profile);
    write_Ata_Flag(&ata.noMultipleMode, A_NOMMPIO, profile);
    write_Ata_Flag(&ata.tspiuIdentifyOnly, A_TPID, profile);
    write_Ata_Flag(&ata.noCheckCondition, A_NCHK, profile);
    write_Ata_Flag(&ata.checkConditionEmpty, A_CHKE, profile);
    write_Ata_Flag(&ata.possibleUsbNvme, A_PEMUNV, profile);
    // Independent of the SCSI limit above, and no minimum of the two is taken: 0x174C/0x5106
    // stores 122880 there and 524288 here.
    if (profile.writesMaxAtaTransfer)
    {
        ata.maxAtaTransferLength = profile.maxAtaTransfer;
    }

    tNvmeHacks& nvme = hacks.nvmeHacks;
    // The three flags go together: the restriction is recorded along with the two kinds of command
    // that remain allowed. A profile without it leaves all three alone.
    if (profile.limitedNvmePassthrough)
    {
        nvme.limitedPassthrough = true;
        nvme.anyIdentify = true;
        nvme.getLogPage = true;
    }
    if (profile.writesMaxNvmeTransfer)
    {
        nvme.maxNvmeTransferLength = profile.maxNvmeTransfer;
    }

    if (profile.writesMediaType)
    {
        device->driveInfo.mediaType = profile.mediaType;
    }
    // Lets a USB bridge row such as 0x152D/0x0562 mark the drive behind it as NVMe. The interface
    // type is not changed, so the device still counts as USB.
    if (profile.writesDriveType)
    {
        device->driveInfo.driveType = profile.driveType;
    }
}

// True means that a listed row was applied. False does not mean that the record is unchanged,
// since the vendor-wide steps below may have written to it.
bool set_USB_Passthrough_Hacks_By_PID_and_VID(tDevice* device)
{
    if (device == nullptr || device->driveInfo.interfaceType != USB_INTERFACE)
    {
        return false;
    }
    // Only the IDs count here, not their validity flags.
    const uint32_t vendorId = device->driveInfo.adapterInfo.vendorId;
    const uint32_t productId = device->driveInfo.adapterInfo.productId;
    // Done before the lookup so that it holds for listed and unlisted products alike. A row
    // applied afterwards changes it only if it names that quirk.
    if (vendorId == VORNAKE_USB_VENDOR_ID)
    {
        // None of the maker's bridges reports VPD page 89h usefully, listed or not.
        device->driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd = true;
    }
    // The || stops at the first hit, so at most one row is applied and the table in this file
    // takes precedence over the maker's rows.
    if (apply_Entry(device, find_Entry(OTHER_MAKERS_USB_QUIRKS, vendorId, productId)) ||
        apply_Entry(device, find_Maker_USB_Quirk_Entry(vendorId, productId)))
    {
        return true;
    }
    if (vendorId == VORNAKE_USB_VENDOR_ID || vendorId == PRUVA_USB_VENDOR_ID)
    {
        // A newer product of the maker: a safe profile, but no match, so identification still
        // probes the path on top of it.
        apply_Quirk_Profile(device, get_Maker_USB_Default_Profile());
    }
    return false;
}

bool set_IEEE1394_Passthrough_Hacks_By_PID_and_VID(tDevice* device)
{
    if (device == nullptr || device->driveInfo.interfaceType != IEEE_1394_INTERFACE)
    {
        return false;
    }
    // Product 0x0000 in the table is compared literally and is not a wildcard for the vendor.
    return apply_Entry(device, find_Entry(IEEE1394_QUIRKS, device->driveInfo.adapterInfo.vendorId,
                                          device->driveInfo.adapterInfo.productId));
}

bool set_PCI_Passthrough_Hacks_By_PID_and_VID(tDevice* device)
{
    // The gate here is the vendor ID's validity flag, where the USB and IEEE 1394 functions test
    // the interface type instead.
    if (device == nullptr || !device->driveInfo.adapterInfo.vendorIdValid)
    {
        return false;
    }
    return apply_Entry(device, find_Entry(PCI_QUIRKS, device->driveInfo.adapterInfo.vendorId,
                                          device->driveInfo.adapterInfo.productId));
}

bool setup_Passthrough_Hacks_By_ID(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    bool matched = false;
    // The adapter type picks the table, but the USB and IEEE 1394 functions also check the
    // interface type, so both fields must agree before a row is applied.
    switch (device->driveInfo.adapterInfo.adapterType)
    {
    case ADAPTER_TYPE_USB:
        matched = set_USB_Passthrough_Hacks_By_PID_and_VID(device);
        break;
    case ADAPTER_TYPE_PCI:
        matched = set_PCI_Passthrough_Hacks_By_PID_and_VID(device);
        break;
    case ADAPTER_TYPE_IEEE1394:
        matched = set_IEEE1394_Passthrough_Hacks_By_PID_and_VID(device);
        break;
    default:
        break;
    }
    // Set on a match and never cleared here, so a miss keeps any earlier value. The USB default
    // profile counts as a miss.
    if (matched)
    {
        device->driveInfo.passthroughHacks.hacksSetByAdapterIds = true;
    }
    return matched;
}
