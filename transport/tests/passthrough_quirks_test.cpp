// Passthrough quirk tables by adapter IDs: every row written out by the bridge qualification is
// checked field by field (flags by their dump labels), plus the lookup rules around the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "maker_ids.h"
#include "identify/passthrough_quirks.h"

namespace
{

// Fills a device record with adapter type, host interface and IDs, runs
// setup_Passthrough_Hacks_By_ID on it and checks what was written. Flags are compared as sets of
// labels: labels_Of turns a row's text into one set and set_Flags reads the other from the record,
// through the member pointers of flag_Fields. QUIRK_ROWS feeds the parameterised test; the later
// tests cover cleared flags, records that must stay as they were, default profiles and the number
// of distinct profiles of a vendor. The tests build their records here, zeroed, so a field that no
// entry wrote can be expected to be 0.
std::unique_ptr<tDevice> make_Device(uint32_t adapterType, eHostInterface interfaceType, uint32_t vendorId,
                                     uint32_t productId)
{
    std::unique_ptr<tDevice> device(new tDevice);
    // Clears the padding as well, which the byte comparisons further down depend on. Zero also has
    // a meaning in two fields: it is the SAT method and MEDIA_HDD, so rows that leave these alone
    // expect those values.
    memset(device.get(), 0, sizeof(tDevice));
    device->driveInfo.adapterInfo.adapterType = adapterType;
    device->driveInfo.adapterInfo.vendorId = vendorId;
    device->driveInfo.adapterInfo.productId = productId;
    device->driveInfo.adapterInfo.vendorIdValid = true;
    device->driveInfo.adapterInfo.productIdValid = true;
    device->driveInfo.interfaceType = interfaceType;
    device->driveInfo.driveType = SCSI_DRIVE;
    return device;
}

// Marks both the adapter and the interface as USB. The lookup wants the two to agree; a USB
// adapter on a SCSI interface finds no entry.
std::unique_ptr<tDevice> make_Usb(uint32_t vendorId, uint32_t productId)
{
    return make_Device(ADAPTER_TYPE_USB, USB_INTERFACE, vendorId, productId);
}

// Every boolean quirk the tables may write, by its label.
struct flagField
{
    const char* label;
    // Exactly one of the four member pointers is set in an entry, and it tells which of the nested
    // structures holds the flag.
    bool tPassthroughHacks::*hacksFlag;
    bool tScsiHacks::*scsiFlag;
    bool tAtaHacks::*ataFlag;
    bool tNvmeHacks::*nvmeFlag;
};

// A flag is compared only if it is listed here, so a new quirk needs an entry before a row can
// name it or an unexpected write of it can be noticed. Labels have to differ from each other,
// because they end up in a set. The order does not matter.
const std::vector<flagField>& flag_Fields()
{
    static const std::vector<flagField> fields = {
        {"TUR", &tPassthroughHacks::turAfterFailure, nullptr, nullptr, nullptr},
        {"UNA", nullptr, &tScsiHacks::unitSerialNumberAvailable, nullptr, nullptr},
        {"RWK", nullptr, &tScsiHacks::readWriteKnown, nullptr, nullptr},
        {"RW6", nullptr, &tScsiHacks::rw6, nullptr, nullptr},
        {"RW10", nullptr, &tScsiHacks::rw10, nullptr, nullptr},
        {"RW12", nullptr, &tScsiHacks::rw12, nullptr, nullptr},
        {"RW16", nullptr, &tScsiHacks::rw16, nullptr, nullptr},
        {"NVPD", nullptr, &tScsiHacks::noVpdPages, nullptr, nullptr},
        {"NMP", nullptr, &tScsiHacks::noModePages, nullptr, nullptr},
        {"NLP", nullptr, &tScsiHacks::noLogPages, nullptr, nullptr},
        {"NLPS", nullptr, &tScsiHacks::noLogSubpages, nullptr, nullptr},
        {"MP6", nullptr, &tScsiHacks::modePages6Only, nullptr, nullptr},
        {"NMSP", nullptr, &tScsiHacks::noModeSubpages, nullptr, nullptr},
        {"NRSUPOP", nullptr, &tScsiHacks::noReportOpcodes, nullptr, nullptr},
        {"SUPSOP", nullptr, &tScsiHacks::reportSingleOpcodes, nullptr, nullptr},
        {"REPALLOP", nullptr, &tScsiHacks::reportAllOpcodes, nullptr, nullptr},
        {"SECPROT", nullptr, &tScsiHacks::securityProtocol, nullptr, nullptr},
        {"SECPROTI512", nullptr, &tScsiHacks::securityProtocolInc512, nullptr, nullptr},
        {"PRESCSI2", nullptr, &tScsiHacks::preScsi2Inquiry, nullptr, nullptr},
        {"WBND", nullptr, &tScsiHacks::noWriteBufferDeferred, nullptr, nullptr},
        {"NOATAVPD", nullptr, &tScsiHacks::noAtaInformationVpd, nullptr, nullptr},
        {"SCTSM", nullptr, nullptr, &tAtaHacks::sctSmartOnly, nullptr},
        {"NA1", nullptr, nullptr, &tAtaHacks::noA1, nullptr},
        {"A1EXT", nullptr, nullptr, &tAtaHacks::a1Ext, nullptr},
        {"RS", nullptr, nullptr, &tAtaHacks::returnResponse, nullptr},
        {"RSTD", nullptr, nullptr, &tAtaHacks::returnResponseTdir, nullptr},
        {"RSIE", nullptr, nullptr, &tAtaHacks::returnResponseIgnoreExtend, nullptr},
        {"TSPIU", nullptr, nullptr, &tAtaHacks::alwaysTspiu, nullptr},
        {"CHK", nullptr, nullptr, &tAtaHacks::checkConditionSupported, nullptr},
        {"FDMA", nullptr, nullptr, &tAtaHacks::forceDmaProtocol, nullptr},
        {"NDMA", nullptr, nullptr, &tAtaHacks::noDma, nullptr},
        {"SPIO", nullptr, nullptr, &tAtaHacks::singleSectorPioOnly, nullptr},
        {"ATA28", nullptr, nullptr, &tAtaHacks::ata28Only, nullptr},
        {"NOMMPIO", nullptr, nullptr, &tAtaHacks::noMultipleMode, nullptr},
        {"TPID", nullptr, nullptr, &tAtaHacks::tspiuIdentifyOnly, nullptr},
        {"NCHK", nullptr, nullptr, &tAtaHacks::noCheckCondition, nullptr},
        {"CHKE", nullptr, nullptr, &tAtaHacks::checkConditionEmpty, nullptr},
        {"PEMUNV", nullptr, nullptr, &tAtaHacks::possibleUsbNvme, nullptr},
        {"LIMPT", nullptr, nullptr, nullptr, &tNvmeHacks::limitedPassthrough},
        {"ANYID", nullptr, nullptr, nullptr, &tNvmeHacks::anyIdentify},
        {"GETLOG", nullptr, nullptr, nullptr, &tNvmeHacks::getLogPage},
    };
    return fields;
}

// Returns a reference so that the same lookup serves reading in set_Flags and writing in the
// clearing test. The last branch uses nvmeFlag without a check, so an entry with four null
// pointers must not exist.
bool& flag_Of(tPassthroughHacks& hacks, const flagField& field)
{
    if (field.hacksFlag != nullptr)
    {
        return hacks.*field.hacksFlag;
    }
    if (field.scsiFlag != nullptr)
    {
        return hacks.scsiHacks.*field.scsiFlag;
    }
    if (field.ataFlag != nullptr)
    {
        return hacks.ataHacks.*field.ataFlag;
    }
    return hacks.nvmeHacks.*field.nvmeFlag;
}

// The result is sorted and free of duplicates, so a row may list its flags in any order.
std::set<std::string> set_Flags(tDevice* device)
{
    std::set<std::string> labels;
    for (const flagField& field : flag_Fields())
    {
        if (flag_Of(device->driveInfo.passthroughHacks, field))
        {
            labels.insert(field.label);
        }
    }
    return labels;
}

// Splits at blanks, and an empty text gives an empty set. "TUR RW10 NLP" becomes NLP, RW10, RWK
// and TUR. A mistyped label stays in the set and makes the comparison fail, as no flag carries it.
std::set<std::string> labels_Of(const std::string& text)
{
    std::set<std::string> labels;
    std::istringstream stream(text);
    std::string label;
    bool anyRw = false;
    while (stream >> label)
    {
        labels.insert(label);
        // rfind with position 0 can match only at the start, which makes it a prefix test: RW6 and
        // RW16 pass, RS does not.
        anyRw = anyRw || label.rfind("RW", 0) == 0;
    }
    // An entry that writes one of the RW sizes also marks the sizes as known. The rows leave RWK
    // out and it is added here.
    if (anyRw)
    {
        labels.insert("RWK");
    }
    return labels;
}

// Lies outside the range of the unsigned fields it stands in for, which is why the row holds them
// as int64_t. Zero cannot serve, since some rows really write 0, for example the ATA length of
// Maker_ATA28.
constexpr int64_t NOT_WRITTEN = -1;

// One row as the bridge qualification writes it down. "TUR" in the flags means the flag is set;
// turValue is written whenever it is not NOT_WRITTEN.
struct quirkRow
{
    // Goes to googletest unchanged as the test name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    uint32_t adapterType;
    eHostInterface interfaceType;
    uint32_t vendorId;
    uint32_t productId;
    uint32_t method;
    // Kept apart from the TUR label because an entry can write the value without the flag:
    // Maker_value_2 expects the value 2 and no TUR.
    int64_t turValue;
    const char* flags;
    // The three limits land in different structures: mxfer in scsiHacks, mptxfer in ataHacks and
    // mptlength in nvmeHacks. Swapping two columns therefore checks the wrong field.
    int64_t mxfer;
    int64_t mptxfer;
    int64_t mptlength;
    eMediaKind mediaType; // MEDIA_HDD = unchanged from the fresh record
    eDeviceKind driveType;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// quirkRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const quirkRow& row, std::ostream* os)
{
    *os << row.name;
}

constexpr uint32_t USB = ADAPTER_TYPE_USB;
constexpr uint32_t SATM = ATA_PASSTHROUGH_SAT;
constexpr uint32_t NONE = PASSTHROUGH_NONE;
constexpr eMediaKind HDD = MEDIA_HDD;
constexpr eMediaKind FLASH = MEDIA_SSM_FLASH;
constexpr eDeviceKind SCSI = SCSI_DRIVE;
constexpr eDeviceKind NVME = NVME_DRIVE;
constexpr int64_t NW = NOT_WRITTEN;
constexpr uint32_t VOR = VORNAKE_USB_VENDOR_ID;
constexpr uint32_t PRU = PRUVA_USB_VENDOR_ID;
constexpr uint32_t DUN = DUNMIR_USB_VENDOR_ID;
constexpr uint32_t TAV = TAVELIN_USB_VENDOR_ID;
constexpr eHostInterface USBI = USB_INTERFACE;

// The columns follow the order of quirkRow. Row 0781_5575, for example, expects no passthrough
// method, the value 16 with its flag, seven labels including TUR, a SCSI limit of 65536, no ATA or
// NVMe limit, and flash media on a SCSI drive.
const quirkRow QUIRK_ROWS[] = {
    // USB adapters of other makers: all 31 products
    {"048D_1172", USB, USBI, 0x048D, 0x1172, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"048D_1176", USB, USBI, 0x048D, 0x1176, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"058F_1234", USB, USBI, 0x058F, 0x1234, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"058F_6387", USB, USBI, 0x058F, 0x6387, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"058F_9380", USB, USBI, 0x058F, 0x9380, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"058F_9381", USB, USBI, 0x058F, 0x9381, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"058F_9382", USB, USBI, 0x058F, 0x9382, ATA_PASSTHROUGH_UNKNOWN, NW, "", NW, NW, NW, FLASH, SCSI},
    {"0781_5575", USB, USBI, 0x0781, 0x5575, NONE, 16, "TUR RW6 RW10 RW12 RW16 NLP NRSUPOP", 65536, NW, NW, FLASH,
     SCSI},
    {"0781_5580", USB, USBI, 0x0781, 0x5580, SATM, 15,
     "TUR RW6 RW10 RW12 RW16 NLP SUPSOP REPALLOP SECPROT RS RSTD RSIE CHK FDMA", 1048576, 1048576, NW, FLASH, SCSI},
    {"0781_5583", USB, USBI, 0x0781, 0x5583, NONE, 14, "TUR RW6 RW10 RW12 RW16 NLP NRSUPOP", 524288, NW, NW, FLASH,
     SCSI},
    {"090C_1000", USB, USBI, 0x090C, 0x1000, NONE, 15, "TUR UNA RW6 RW10 RW12 NVPD NLP SUPSOP REPALLOP", 65536, NW, NW,
     FLASH, SCSI},
    {"0928_0008", USB, USBI, 0x0928, 0x0008, SATM, NW, "", NW, NW, NW, HDD, SCSI},
    {"0BDA_9210", USB, USBI, 0x0BDA, 0x9210, SATM, 34,
     "TUR RW6 RW10 RW12 RW16 NLP NLPS NMSP NRSUPOP SECPROT NOATAVPD TSPIU SPIO NOMMPIO PEMUNV", 524288, 4096, NW, HDD,
     SCSI},
    {"0D7D_1300", USB, USBI, 0x0D7D, 0x1300, NONE, 33, "TUR RW10 NVPD NLP NMSP NRSUPOP PRESCSI2", 65536, NW, NW, FLASH,
     SCSI},
    {"13FD_1340", USB, USBI, 0x13FD, 0x1340, SATM, 12, "TUR UNA RW10 RW12 NVPD NMP NLP NRSUPOP TSPIU CHK NDMA", 65536,
     65536, NW, HDD, SCSI},
    {"13FE_3600", USB, USBI, 0x13FE, 0x3600, NONE, 4, "TUR RW10 NVPD NLP NMSP NRSUPOP SECPROT PRESCSI2", 65536, NW, NW,
     FLASH, SCSI},
    {"152D_0551", USB, USBI, 0x152D, 0x0551, SATM, 14, "TUR RW10 RW12 RW16 NVPD NLP NRSUPOP RS RSTD TSPIU CHK", 512512,
     130560, NW, HDD, SCSI},
    {"152D_0562", USB, USBI, 0x152D, 0x0562, NVME_PASSTHROUGH_JMICRON, 33,
     "TUR RW6 RW10 RW12 RW16 NLPS NRSUPOP SECPROT NA1", 524288, NW, 65536, HDD, NVME},
    {"152D_0567", USB, USBI, 0x152D, 0x0567, SATM, 11,
     "TUR RW6 RW10 RW16 NLP NLPS NMSP REPALLOP RS RSTD RSIE TSPIU NCHK CHKE", 1048576, 130560, NW, HDD, SCSI},
    {"152D_0583", USB, USBI, 0x152D, 0x0583, NVME_PASSTHROUGH_JMICRON, 33,
     "TUR RW6 RW10 RW12 RW16 NLPS NRSUPOP SECPROT NA1", 524288, NW, NW, HDD, NVME},
    {"152D_2338", USB, USBI, 0x152D, 0x2338, SATM, 13, "TUR NLP NRSUPOP RS RSTD TSPIU CHK", 122880, 122880, NW, HDD,
     SCSI},
    {"152D_2339", USB, USBI, 0x152D, 0x2339, SATM, 13, "TUR UNA NVPD NLP NRSUPOP SECPROT RS RSTD TSPIU CHK", 65536,
     65536, NW, HDD, SCSI},
    {"152D_2567", USB, USBI, 0x152D, 0x2567, SATM, 34, "TUR RW6 RW10 RW16 NLP NRSUPOP SECPROT SECPROTI512 RS RSTD RSIE",
     524288, 130560, NW, HDD, SCSI},
    {"174C_2362", USB, USBI, 0x174C, 0x2362, NVME_PASSTHROUGH_ASMEDIA_BASIC, 33,
     "TUR RW10 RW16 NMP NLP NRSUPOP NA1 LIMPT ANYID GETLOG", 524288, NW, NW, HDD, NVME},
    {"174C_5106", USB, USBI, 0x174C, 0x5106, SATM, 15,
     "TUR RW6 RW10 RW16 NMP NLP SUPSOP REPALLOP SCTSM RS RSTD CHK FDMA TPID", 122880, 524288, NW, HDD, SCSI},
    {"174C_55AA", USB, USBI, 0x174C, 0x55AA, SATM, 14, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP RS RSTD CHK", 524288, 130560,
     NW, HDD, SCSI},
    {"1955_0102", USB, USBI, 0x1955, 0x0102, SATM, 17, "TUR UNA RW10 NMP NLP NRSUPOP RS RSTD TSPIU CHK", 65536, 65536,
     NW, HDD, SCSI},
    {"1CA1_18AE", USB, USBI, 0x1CA1, 0x18AE, NONE, 17, "TUR", 1048576, NW, NW, HDD, SCSI},
    {"1E3D_2093", USB, USBI, 0x1E3D, 0x2093, NONE, 10, "TUR RW10 NVPD NMP NLP NRSUPOP SECPROT SECPROTI512", 65536, NW,
     NW, FLASH, SCSI},
    {"2109_0715", USB, USBI, 0x2109, 0x0715, SATM, 10, "TUR RW10 RW12 RW16 NLP NMSP NRSUPOP RS RSTD TSPIU", 524288,
     292352, NW, HDD, SCSI},
    {"8888_7777", USB, USBI, 0x8888, 0x7777, SATM, 34, "TUR RW10 RW12 RW16 NLP NRSUPOP RS RSTD CHK NDMA TPID CHKE",
     524288, 125440, NW, HDD, SCSI},

    // Tavelin
    {"Tavelin_1", USB, USBI, TAV, 0x4001, SATM, 14, "TUR RW10 NVPD NLP NRSUPOP PRESCSI2 SCTSM RS RSTD RSIE TSPIU",
     65536, 65536, NW, HDD, SCSI},
    {"Tavelin_2", USB, USBI, TAV, 0x4002, SATM, 33, "TUR RW6 RW10 RW16 NLP NRSUPOP SECPROT SECPROTI512 RS RSTD RSIE",
     524288, 130560, NW, HDD, SCSI},
    {"Tavelin_3", USB, USBI, TAV, 0x4003, SATM, 14, "TUR RW10 RW16 NMP NLP NRSUPOP SCTSM RS RSTD TSPIU CHK", 524288,
     524288, NW, HDD, SCSI},
    {"Tavelin_4", USB, USBI, TAV, 0x4004, SATM, 16, "TUR RW10 RW16 NVPD NLP NRSUPOP RS RSTD RSIE TSPIU", 524288, 523776,
     NW, HDD, SCSI},
    // Pruva: one product of each profile
    {"Pruva_34", USB, USBI, PRU, 0x6001, SATM, 34, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP RS RSTD CHK TPID", 524288, 130560,
     NW, HDD, SCSI},
    {"Pruva_K", USB, USBI, PRU, PRUVA_RULE_K_PRODUCT_IDS[1], SATM, 15,
     "TUR RW6 RW10 RW12 RW16 NLP NRSUPOP SECPROT CHK NDMA TPID", 524288, 512, NW, HDD, SCSI},
    {"Pruva_ATA28", USB, USBI, PRU, 0x6202, SATM, 7, "TUR RW6 RW10 RW12 RW16 NMP NLP NRSUPOP SECPROT NDMA ATA28",
     524288, 0, NW, HDD, SCSI},
    {"Pruva_none", USB, USBI, PRU, 0x6301, NONE, 13, "TUR RW6 RW10 RW12 RW16 NLP SUPSOP REPALLOP", 524288, NW, NW, HDD,
     SCSI},
    {"Pruva_13", USB, USBI, PRU, 0x6302, SATM, 13, "TUR RW10 RW16 NVPD NMP NLP NRSUPOP RS RSTD TSPIU CHK", 65536, 65536,
     NW, HDD, SCSI},
    {"Pruva_33", USB, USBI, PRU, 0x6303, SATM, 33, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP RS RSTD CHK", 524288, 130560, NW,
     HDD, SCSI},
    {"Pruva_11", USB, USBI, PRU, 0x6304, SATM, 11, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP RS RSTD CHK", 524288, 130560, NW,
     HDD, SCSI},
    {"Pruva_NVMe", USB, USBI, PRU, 0x6401, NVME_PASSTHROUGH_JMICRON, 13,
     "TUR RW6 RW10 RW12 RW16 NLPS NRSUPOP SECPROT NA1", 524288, NW, NW, HDD, NVME},
    // Dunmir
    {"Dunmir_1", USB, USBI, DUN, 0x3001, NONE, 13, "TUR RW10 NLP NRSUPOP PRESCSI2", NW, NW, NW, HDD, SCSI},
    {"Dunmir_2", USB, USBI, DUN, 0x3002, SATM, 10,
     "TUR UNA RW6 RW10 RW12 RW16 NVPD NLPS NMSP SUPSOP REPALLOP SECPROT TSPIU CHK", 65536, 65536, NW, HDD, SCSI},
    {"Dunmir_3", USB, USBI, DUN, 0x3003, SATM, 13, "TUR UNA RW10 RW12 NLPS NMSP NRSUPOP TSPIU CHK NDMA", 65536, 65536,
     NW, HDD, SCSI},
    {"Dunmir_4", USB, USBI, DUN, 0x3004, SATM, 15, "TUR RW10 NLP NMSP NRSUPOP RS RSTD CHK SPIO", 65536, 65536, NW, HDD,
     SCSI},
    // The maker: one product of each written-out profile (all carry NOATAVPD)
    {"Maker_ATA28", USB, USBI, VOR, 0x1A03, SATM, 7,
     "TUR RW6 RW10 RW12 RW16 NMP NLP NRSUPOP SECPROT NOATAVPD NDMA ATA28", 524288, 0, NW, HDD, SCSI},
    {"Maker_34_UNA", USB, USBI, VOR, 0x1A12, SATM, 34,
     "TUR UNA RW6 RW10 RW16 NMP NLP NLPS NRSUPOP NOATAVPD RS RSTD CHK TPID", 524288, 130560, NW, HDD, SCSI},
    {"Maker_33_NMP", USB, USBI, VOR, 0x1A20, SATM, 33, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP NOATAVPD RS RSTD CHK TPID",
     524288, 130560, NW, HDD, SCSI},
    {"Maker_33_NLPS", USB, USBI, VOR, 0x1A32, SATM, 33, "TUR RW6 RW10 RW12 RW16 NLPS NRSUPOP NOATAVPD RS RSTD CHK TPID",
     524288, 130560, NW, HDD, SCSI},
    {"Maker_Cypress", USB, USBI, VOR, 0x1A41, ATA_PASSTHROUGH_CYPRESS, 6,
     "TUR NVPD NLP NRSUPOP PRESCSI2 NOATAVPD NDMA ATA28", 65536, 65536, NW, HDD, SCSI},
    {"Maker_34", USB, USBI, VOR, 0x1A50, SATM, 34, "TUR RW6 RW10 RW16 NMP NLP NLPS NRSUPOP NOATAVPD RS RSTD CHK TPID",
     524288, 130560, NW, HDD, SCSI},
    {"Maker_15", USB, USBI, VOR, 0x1A61, SATM, 15, "TUR UNA RW10 NLP NMSP NRSUPOP NOATAVPD SCTSM RS RSTD TSPIU CHK",
     65536, 65536, NW, HDD, SCSI},
    {"Maker_14", USB, USBI, VOR, 0x1A70, SATM, 14,
     "TUR UNA RW10 RW12 NVPD NMP NLPS NRSUPOP NOATAVPD RS RSTD TSPIU CHK NDMA", 65536, 65536, NW, HDD, SCSI},
    {"Maker_11", USB, USBI, VOR, 0x1A81, SATM, 11, "TUR RW6 RW10 RW16 NMP NLP NRSUPOP NOATAVPD CHK", 524288, 130560, NW,
     HDD, SCSI},
    {"Maker_ASMedia", USB, USBI, VOR, 0x1A90, NVME_PASSTHROUGH_ASMEDIA, 33,
     "TUR RW10 RW16 NMP NLP NRSUPOP NOATAVPD NA1", 524288, NW, NW, HDD, NVME},
    {"Maker_none", USB, USBI, VOR, 0x1AA0, NONE, 5, "TUR RW6 RW10 NVPD NLP NRSUPOP PRESCSI2 NOATAVPD", 122880, NW, NW,
     HDD, SCSI},
    {"Maker_TI", USB, USBI, VOR, 0x1AA1, ATA_PASSTHROUGH_TI, 14, "TUR NVPD NMP NLP NRSUPOP NOATAVPD NDMA ATA28 NOMMPIO",
     65536, 65536, NW, HDD, SCSI},
    {"Maker_NEC", USB, USBI, VOR, 0x1AA2, ATA_PASSTHROUGH_NEC, NW, "NOATAVPD", NW, NW, NW, HDD, SCSI},
    {"Maker_Realtek", USB, USBI, VOR, 0x1AA3, NVME_PASSTHROUGH_REALTEK, 34,
     "TUR RW6 RW10 RW12 RW16 NLP NLPS NMSP NRSUPOP SECPROT NOATAVPD TSPIU SPIO NOMMPIO PEMUNV", 524288, 4096, 262144,
     HDD, SCSI},
    {"Maker_value_2", USB, USBI, VOR, 0x1AA4, SATM, 2, "UNA RW10 RW16 NVPD NMP NLP NRSUPOP NOATAVPD RS RSTD TSPIU CHK",
     524288, 524288, NW, HDD, SCSI},
    {"Maker_value_12", USB, USBI, VOR, 0x1AA5, SATM, 12,
     "RW10 RW12 RW16 NLPS NMSP NRSUPOP NOATAVPD RS RSTD TSPIU CHK SPIO", 209920, 512, NW, HDD, SCSI},
    {"Maker_13", USB, USBI, VOR, 0x1AA6, SATM, 13,
     "TUR RW10 RW12 RW16 NLPS NMSP NRSUPOP NOATAVPD RS RSTD TSPIU CHK SPIO", 82944, 8192, NW, HDD, SCSI},

    // IEEE 1394: the value only, never the flag
    {"1394_0500", ADAPTER_TYPE_IEEE1394, IEEE_1394_INTERFACE, 0x0500, 0x0001, NONE, 4, "RW10 NMP NLP NRSUPOP", 524288,
     NW, NW, HDD, SCSI},
    {"1394_maker", ADAPTER_TYPE_IEEE1394, IEEE_1394_INTERFACE, VOR, 0x0000, NONE, 5, "RW6 RW10 NMP NLP NRSUPOP", 524288,
     NW, NW, HDD, SCSI},
    {"1394_Dunmir", ADAPTER_TYPE_IEEE1394, IEEE_1394_INTERFACE, DUNMIR_IEEE_OUI, DUNMIR_IEEE1394_PRODUCT_ID, NONE, 6,
     "RW10 NMP NLP NRSUPOP", NW, NW, NW, HDD, SCSI},

    // PCI: the passthrough method is left as it is (SAT on a fresh record)
    {"PCI_11F8", ADAPTER_TYPE_PCI, SCSI_INTERFACE, 0x11F8, 0x8070, SATM, NW, "NRSUPOP WBND", NW, NW, NW, HDD, SCSI},
    {"PCI_1AF4", ADAPTER_TYPE_PCI, SCSI_INTERFACE, 0x1AF4, 0x0008, SATM, NW, "ATA28", NW, NW, NW, HDD, SCSI},
};

// Holds no state of its own; a test builds its record from the row, so rows cannot influence each
// other.
class QuirkRowTest : public testing::TestWithParam<quirkRow>
{
};

TEST_P(QuirkRowTest, EntryWritesExactlyItsFields)
{
    const quirkRow& row = GetParam();
    auto device = make_Device(row.adapterType, row.interfaceType, row.vendorId, row.productId);
    device->driveInfo.adapterInfo.revision = 0x1234; // never consulted

    // An assertion that ends the test, because without a match the comparisons below would only
    // repeat the same failure field by field.
    ASSERT_TRUE(setup_Passthrough_Hacks_By_ID(device.get()));

    const tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    EXPECT_TRUE(hacks.hacksSetByAdapterIds);
    EXPECT_EQ(row.method, static_cast<uint32_t>(hacks.passthroughType));
    // Comparing whole sets finds a flag the entry failed to write as well as one it wrote without
    // the row naming it.
    EXPECT_EQ(labels_Of(row.flags), set_Flags(device.get()));
    // On a zeroed record an unwritten value reads as 0, so this comparison cannot tell "left
    // alone" from "0 written". FieldsAnEntryDoesNotNameKeepTheirValue starts from other values to
    // separate the two.
    EXPECT_EQ(row.turValue == NW ? 0 : row.turValue, hacks.turAfterFailureValue);
    EXPECT_EQ(row.mxfer == NW ? 0 : row.mxfer, hacks.scsiHacks.maxTransferLength);
    EXPECT_EQ(row.mptxfer == NW ? 0 : row.mptxfer, hacks.ataHacks.maxAtaTransferLength);
    EXPECT_EQ(row.mptlength == NW ? 0 : row.mptlength, hacks.nvmeHacks.maxNvmeTransferLength);
    // Checked for every row, so an entry that changes the media or drive type without its row
    // saying so fails too.
    EXPECT_EQ(row.mediaType, device->driveInfo.mediaType);
    EXPECT_EQ(row.driveType, device->driveInfo.driveType);
}

INSTANTIATE_TEST_SUITE_P(AllRows, QuirkRowTest, testing::ValuesIn(QUIRK_ROWS),
                         [](const testing::TestParamInfo<quirkRow>& rowInfo) {
                             return std::string(rowInfo.param.name);
                         });

// "Not written" means not written: a value the record already holds survives. A row that
// writes "0" really writes it.
TEST(PassthroughQuirks, FieldsAnEntryDoesNotNameKeepTheirValue)
{
    auto device = make_Usb(0x0928, 0x0008); // SAT only
    // One value, one limit and one flag are set beforehand, because an entry could overwrite any
    // of these kinds. The values differ from 0, so a reset would be seen.
    device->driveInfo.passthroughHacks.turAfterFailureValue = 20;
    device->driveInfo.passthroughHacks.scsiHacks.maxTransferLength = 4096;
    device->driveInfo.passthroughHacks.ataHacks.noDma = true;
    ASSERT_TRUE(setup_Passthrough_Hacks_By_ID(device.get()));
    EXPECT_EQ(20, device->driveInfo.passthroughHacks.turAfterFailureValue);
    EXPECT_EQ(4096u, device->driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    EXPECT_TRUE(device->driveInfo.passthroughHacks.ataHacks.noDma);

    auto zeroing = make_Usb(PRU, 0x6201);
    // Starts from 65536 because on a fresh record a written 0 looks the same as no write at all.
    zeroing->driveInfo.passthroughHacks.ataHacks.maxAtaTransferLength = 65536;
    ASSERT_TRUE(setup_Passthrough_Hacks_By_ID(zeroing.get()));
    EXPECT_EQ(0u, zeroing->driveInfo.passthroughHacks.ataHacks.maxAtaTransferLength);
}

struct clearingRow
{
    const char* name;
    uint32_t vendorId;
    uint32_t productId;
    // Labels expected to be missing afterwards, in the same notation as the flags of a quirkRow.
    const char* cleared;
};

// Entries that clear flags: start from a record with every flag set.
TEST(PassthroughQuirks, ClearingEntriesWriteZero)
{
    const clearingRow rows[] = {
        {"152D_0562", 0x152D, 0x0562, "SECPROTI512"},
        {"152D_0583", 0x152D, 0x0583, "SECPROTI512"},
        {"152D_0567", 0x152D, 0x0567, "RW12"},
        {"2109_0715", 0x2109, 0x0715, "RW6"},
        {"8888_7777", 0x8888, 0x7777, "RW6"},
        {"Tavelin_1", TAV, 0x4001, "RW6 RW12 RW16"},
        {"Tavelin_2", TAV, 0x4002, "RW12"},
        {"Tavelin_3", TAV, 0x4003, "RW6 RW12"},
        {"Tavelin_4", TAV, 0x4004, "RW6"},
        {"Pruva_NVMe", PRU, 0x6401, "SECPROTI512"},
        {"maker default", VOR, 0xFFFF, "CHK"},
        {"Pruva default", PRU, 0xFFFF, "CHK"},
    };
    for (const clearingRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto device = make_Usb(row.vendorId, row.productId);
        // With every listed flag set beforehand, an entry that merely sets flags changes nothing
        // visible. Whatever is missing afterwards was cleared by the entry.
        for (const flagField& field : flag_Fields())
        {
            flag_Of(device->driveInfo.passthroughHacks, field) = true;
        }
        // The result is not checked, since the two default rows, with product 0xFFFF, clear CHK
        // although the call returns false for them.
        setup_Passthrough_Hacks_By_ID(device.get());
        std::set<std::string> expected;
        for (const flagField& field : flag_Fields())
        {
            expected.insert(field.label);
        }
        for (const std::string& label : labels_Of(row.cleared))
        {
            // labels_Of adds RWK to any RW label, so "RW12" arrives as RW12 and RWK. The entry
            // clears just the size, and RWK has to stay in the expected set.
            if (label != "RWK")
            {
                expected.erase(label);
            }
        }
        EXPECT_EQ(expected, set_Flags(device.get()));
    }
}

// ---- Lookup rules ----

struct untouchedRow
{
    const char* name;
    uint32_t adapterType;
    eHostInterface interfaceType;
    uint32_t vendorId;
    uint32_t productId;
    // False in the PCI row alone. Its IDs do match once the vendor ID is valid, as row PCI_1AF4
    // shows, so the flag is what prevents the match.
    bool vendorIdValid;
};

TEST(PassthroughQuirks, NoEntryLeavesTheRecordUntouched)
{
    // Several rows use 0x152D and 0x0562, which match as a USB adapter on a USB interface. In
    // those rows the adapter type or the interface is what stops the lookup, not the IDs.
    const untouchedRow rows[] = {
        {"USB adapter on a SCSI interface", ADAPTER_TYPE_USB, SCSI_INTERFACE, 0x152D, 0x0562, true},
        {"USB table, IEEE 1394 interface", ADAPTER_TYPE_USB, IEEE_1394_INTERFACE, 0x152D, 0x0562, true},
        {"IEEE 1394 adapter on a USB interface", ADAPTER_TYPE_IEEE1394, USB_INTERFACE, 0x0500, 0x0001, true},
        {"PCI adapter without a valid vendor ID", ADAPTER_TYPE_PCI, SCSI_INTERFACE, 0x1AF4, 0x0008, false},
        {"unknown adapter type", ADAPTER_TYPE_UNKNOWN, USB_INTERFACE, 0x152D, 0x0562, true},
        {"adapter type out of range", 7, USB_INTERFACE, 0x152D, 0x0562, true},
        {"unknown USB vendor", ADAPTER_TYPE_USB, USB_INTERFACE, 0x1234, 0x5678, true},
        {"known vendor, unknown product", ADAPTER_TYPE_USB, USB_INTERFACE, 0x152D, 0x9999, true},
        {"Dunmir unlisted product", ADAPTER_TYPE_USB, USB_INTERFACE, DUN, 0xFFFF, true},
        {"Tavelin unlisted product", ADAPTER_TYPE_USB, USB_INTERFACE, TAV, 0xFFFF, true},
        {"maker IEEE 1394 unlisted product", ADAPTER_TYPE_IEEE1394, IEEE_1394_INTERFACE, VOR, 0x0001, true},
        {"USB IDs looked up in the PCI table", ADAPTER_TYPE_PCI, SCSI_INTERFACE, 0x152D, 0x0562, true},
    };
    for (const untouchedRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto device = make_Device(row.adapterType, row.interfaceType, row.vendorId, row.productId);
        device->driveInfo.adapterInfo.vendorIdValid = row.vendorIdValid;
        tDevice before;
        // memcpy and not an assignment, because an assignment need not carry the padding over and
        // the comparison below looks at each byte.
        memcpy(&before, device.get(), sizeof(tDevice));
        EXPECT_FALSE(setup_Passthrough_Hacks_By_ID(device.get()));
        // Finds a write anywhere in the record, the match flag included, without a list of fields
        // to keep up to date.
        EXPECT_EQ(0, memcmp(&before, device.get(), sizeof(tDevice)));
    }
}

TEST(PassthroughQuirks, UsbValidityFlagsAreNotConsulted)
{
    auto device = make_Usb(0x152D, 0x0562);
    device->driveInfo.adapterInfo.vendorIdValid = false;
    device->driveInfo.adapterInfo.productIdValid = false;
    EXPECT_TRUE(setup_Passthrough_Hacks_By_ID(device.get()));
    // Shows that the right entry was applied with both flags false, beyond the mere fact of a
    // match.
    EXPECT_EQ(NVME_PASSTHROUGH_JMICRON, device->driveInfo.passthroughHacks.passthroughType);
}

TEST(PassthroughQuirks, PciNeedsOnlyTheVendorIdValid)
{
    auto device = make_Device(ADAPTER_TYPE_PCI, SCSI_INTERFACE, 0x1AF4, 0x0008);
    // The counterpart of the PCI row in NoEntryLeavesTheRecordUntouched: there the vendor ID is
    // marked invalid and nothing matches, here it is the product ID and the entry still applies.
    device->driveInfo.adapterInfo.productIdValid = false;
    EXPECT_TRUE(setup_Passthrough_Hacks_By_ID(device.get()));
    EXPECT_TRUE(device->driveInfo.passthroughHacks.ataHacks.ata28Only);
}

// An unlisted product of the maker or of Pruva: the default profile, but no match, so the
// identification still probes; the method stays what it was.
TEST(PassthroughQuirks, UnlistedMakerAndPruvaProductsGetTheDefaultProfile)
{
    for (uint32_t vendorId : {VOR, PRU})
    {
        SCOPED_TRACE(vendorId);
        auto device = make_Usb(vendorId, 0xFFFF);
        // A method the default profile does not write, and not the zero of a fresh record, so the
        // check below can see that it survived.
        device->driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_PROLIFIC;
        // Set beforehand because the default profile clears it; CHK is absent from the labels
        // expected below.
        device->driveInfo.passthroughHacks.ataHacks.checkConditionSupported = true;

        // False does not mean an untouched record here, unlike for unlisted Dunmir and Tavelin
        // products. A caller that goes on probing starts with these defaults in place.
        EXPECT_FALSE(setup_Passthrough_Hacks_By_ID(device.get()));
        const tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
        EXPECT_FALSE(hacks.hacksSetByAdapterIds);
        EXPECT_EQ(ATA_PASSTHROUGH_PROLIFIC, hacks.passthroughType);
        EXPECT_EQ(labels_Of("TUR UNA RW10 RW16 NLPS NRSUPOP SECPROT NOATAVPD RS RSTD"), set_Flags(device.get()));
        EXPECT_EQ(33, hacks.turAfterFailureValue);
        EXPECT_EQ(524288u, hacks.scsiHacks.maxTransferLength);
        EXPECT_EQ(130560u, hacks.ataHacks.maxAtaTransferLength);
    }
}

// The table functions themselves do not set hacksSetByAdapterIds; only the entry point does.
TEST(PassthroughQuirks, TableFunctionsLeaveTheMatchFlagToTheEntryPoint)
{
    auto device = make_Usb(0x048D, 0x1176);
    // This entry counts as a match although the method it writes is ATA_PASSTHROUGH_UNKNOWN. A
    // true result therefore does not promise a usable passthrough method.
    EXPECT_TRUE(set_USB_Passthrough_Hacks_By_PID_and_VID(device.get()));
    EXPECT_FALSE(device->driveInfo.passthroughHacks.hacksSetByAdapterIds);
    EXPECT_EQ(ATA_PASSTHROUGH_UNKNOWN, device->driveInfo.passthroughHacks.passthroughType);
    EXPECT_EQ(MEDIA_SSM_FLASH, device->driveInfo.mediaType);
    // A null record is answered with false, the same as an adapter without an entry.
    EXPECT_FALSE(setup_Passthrough_Hacks_By_ID(nullptr));
}

// ---- The maker's product lists ----

std::vector<uint32_t> id_Range(uint32_t first, uint32_t last)
{
    std::vector<uint32_t> ids;
    // Both ends belong to the range: 0x3001 to 0x3004 gives four IDs. A first above last gives
    // none. The last ID must be below the largest uint32_t, or the counter would wrap and the loop
    // would not end.
    for (uint32_t id = first; id <= last; ++id)
    {
        ids.push_back(id);
    }
    return ids;
}

// The ranges hold 5 + 4 + 3 + 3 + six times 2 + 7 + 42 = 76 products. IDs in the gaps are unlisted
// and would get the default profile with a false result, which count_Profiles reports as a
// failure.
std::vector<uint32_t> maker_Product_Ids()
{
    std::vector<uint32_t> ids;
    for (const auto& range : std::vector<std::pair<uint32_t, uint32_t>>{{0x1A01, 0x1A05},
                                                                        {0x1A10, 0x1A13},
                                                                        {0x1A20, 0x1A22},
                                                                        {0x1A30, 0x1A32},
                                                                        {0x1A40, 0x1A41},
                                                                        {0x1A50, 0x1A51},
                                                                        {0x1A60, 0x1A61},
                                                                        {0x1A70, 0x1A71},
                                                                        {0x1A80, 0x1A81},
                                                                        {0x1A90, 0x1A91},
                                                                        {0x1AA0, 0x1AA6},
                                                                        {0x1B01, 0x1B2A}})
    {
        for (uint32_t id : id_Range(range.first, range.second))
        {
            ids.push_back(id);
        }
    }
    return ids;
}

struct profileCount
{
    size_t products;
    size_t distinctProfiles;
    size_t satProfiles; // among the distinct ones
};

// Applies every product to a fresh record and counts the distinct results.
profileCount count_Profiles(uint32_t vendorId, const std::vector<uint32_t>& productIds)
{
    // One byte image for each distinct result so far. A linear search is enough for lists of this
    // size.
    std::vector<std::vector<unsigned char>> seen;
    size_t sat = 0;
    for (uint32_t productId : productIds)
    {
        auto device = make_Usb(vendorId, productId);
        // Not 0, so that a profile that writes SAT differs from one that leaves the method alone.
        device->driveInfo.passthroughHacks.passthroughType = static_cast<ePassthroughMethod>(0x7FFFFFFE);
        EXPECT_TRUE(setup_Passthrough_Hacks_By_ID(device.get())) << std::hex << productId;
        // The image is the quirk structure followed by the media type and the drive type, since an
        // entry may write these two as well. The copies take four bytes of each, so both fields
        // have to be four bytes wide. Padding takes part in the comparison, which works because
        // the records start zeroed.
        std::vector<unsigned char> bytes(sizeof(tPassthroughHacks) + 2 * sizeof(uint32_t));
        memcpy(bytes.data(), &device->driveInfo.passthroughHacks, sizeof(tPassthroughHacks));
        memcpy(bytes.data() + sizeof(tPassthroughHacks), &device->driveInfo.mediaType, sizeof(uint32_t));
        memcpy(bytes.data() + sizeof(tPassthroughHacks) + sizeof(uint32_t), &device->driveInfo.driveType,
               sizeof(uint32_t));
        bool known = false;
        for (const auto& other : seen)
        {
            known = known || other == bytes;
        }
        if (!known)
        {
            seen.push_back(bytes);
            // Reached only for a result not seen before, so products sharing a SAT profile add 1
            // together and not 1 each.
            sat += device->driveInfo.passthroughHacks.passthroughType == ATA_PASSTHROUGH_SAT ? 1 : 0;
        }
    }
    return {productIds.size(), seen.size(), sat};
}

TEST(PassthroughQuirks, MakerHas76ProductsIn59Profiles)
{
    const std::vector<uint32_t> ids = maker_Product_Ids();
    const profileCount count = count_Profiles(VOR, ids);
    EXPECT_EQ(76u, count.products);
    // 17 profiles for the 34 products from 0x1A01 to 0x1AA6, plus one for each of the 42 from
    // 0x1B01 to 0x1B2A, make 59. Changing one entry so that it equals another lowers this number.
    EXPECT_EQ(59u, count.distinctProfiles);
    // 11 of the 17 shared or written-out profiles are SAT, and all 42 others.
    EXPECT_EQ(11u + 42u, count.satProfiles);
    for (uint32_t productId : ids)
    {
        auto device = make_Usb(VOR, productId);
        setup_Passthrough_Hacks_By_ID(device.get());
        // Checked product by product because the flag is common to the whole vendor, and most of
        // the 42 later products have no row in QUIRK_ROWS.
        EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd) << std::hex << productId;
    }
}

TEST(PassthroughQuirks, BrandAndTavelinProductCounts)
{
    // Ten IDs here and the IDs of PRUVA_RULE_K_PRODUCT_IDS make the 13 expected below, so that
    // list must hold three.
    std::vector<uint32_t> pruva = {0x6001, 0x6002, 0x6003, 0x6201, 0x6202, 0x6301, 0x6302, 0x6303, 0x6304, 0x6401};
    for (uint32_t id : PRUVA_RULE_K_PRODUCT_IDS)
    {
        pruva.push_back(id);
    }
    const profileCount pruvaCount = count_Profiles(PRU, pruva);
    EXPECT_EQ(13u, pruvaCount.products);
    // The same eight profiles that the Pruva rows of QUIRK_ROWS show with one product each. A
    // ninth profile would need a row there as well.
    EXPECT_EQ(8u, pruvaCount.distinctProfiles);
    // As many profiles as products, so no two of the four entries may write the same result.
    EXPECT_EQ(4u, count_Profiles(DUN, id_Range(0x3001, 0x3004)).distinctProfiles);
    EXPECT_EQ(4u, count_Profiles(TAV, id_Range(0x4001, 0x4004)).distinctProfiles);
}

// The six maker profiles that set the value only: no TEST UNIT READY follows a failure.
TEST(PassthroughQuirks, ValueOnlyProfilesLeaveTurAfterFailureClear)
{
    const struct
    {
        uint32_t productId;
        // None of the values is 0, so finding one in a zeroed record proves that the entry wrote
        // it.
        uint8_t value;
    } rows[] = {{0x1B25, 3}, {0x1B26, 11}, {0x1B27, 12}, {0x1B28, 13}, {0x1B29, 14}, {0x1B2A, 33}};
    for (const auto& row : rows)
    {
        auto device = make_Usb(VOR, row.productId);
        ASSERT_TRUE(setup_Passthrough_Hacks_By_ID(device.get()));
        // The flag and the value are separate fields: product 0x1B25 ends up with the value 3 and
        // the flag still false.
        EXPECT_FALSE(device->driveInfo.passthroughHacks.turAfterFailure) << std::hex << row.productId;
        EXPECT_EQ(row.value, device->driveInfo.passthroughHacks.turAfterFailureValue);
    }
}

} // namespace
