// Disk configurations that answer like each kind of drive the machine description offers.
#include "sim_machine.h"

namespace
{
std::string padded(const std::string& text, size_t width)
{
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}
} // namespace

// An ATA drive as libata presents it: vendor "ATA", product the first 16 characters of the model,
// revision the last four of the firmware (the first four when those are blank), version 05h,
// response data format 2 without HISUP, the libata VPD pages with the ATA Information page, the
// Device Identification page in libata's order (serial, T10 vendor ID, NAA), fixed sense, no log
// pages, no 12-byte READ/WRITE/VERIFY or WRITE SAME (10), and REPORT SUPPORTED OPERATION CODES for
// one command only, without usage data.
SimScsiDiskConfig sim_Sata_Disk_Config(const SimAtaIdentity& identity)
{
    SimScsiDiskConfig config;
    const std::string firmware = padded(identity.firmware, 8);
    config.vendor = "ATA";
    config.product = identity.model.substr(0, 16);
    config.revision = trimmed(firmware.substr(4, 4)).empty() ? firmware.substr(0, 4) : firmware.substr(4, 4);
    config.version = 0x05;
    config.hisup = false;
    config.versionDescriptors = {0x0060, 0x0320, 0x0300}; // SAM-3, SBC-2, SPC-3
    config.vpdPages = {0x00, 0x80, 0x83, 0x89, 0xB0, 0xB1, 0xB2};
    config.serial = identity.serial;
    config.wwn = identity.wwn;
    config.designators = {
        SimDesignator::vendor_Specific_Ascii(padded(identity.serial, 20)),
        SimDesignator::t10_Vendor_Id("ATA     " + padded(identity.model, 40) + padded(identity.serial, 20)),
        SimDesignator::naa(identity.wwn)};
    config.ataIdentify = sim_Build_Ata_Identify(identity);
    config.maxLba = identity.maxLba;
    config.logicalBlockSize = identity.logicalBlockSize;
    config.physicalBlockExponent = identity.physicalBlockExponent;
    config.rotationRate = identity.rotationRate;
    config.formFactor = 0;
    config.modePages = {0x0100, 0x0800, 0x0A00, 0x1C00};
    config.logPages.clear();
    config.unsupportedOpcodes = {0xA8, 0xAA, 0xAF, 0x41};
    config.reportOpcodesOptions = 0x02; // one command at a time, no usage data
    config.reportOpcodesUsageData = false;
    return config;
}

// A SAS drive: SPC-5, designators of the logical unit, the target port (SAS, relative port 1) and
// the target device, the full set of mode and log pages.
SimScsiDiskConfig sim_Sas_Disk_Config()
{
    SimScsiDiskConfig config;
    config.vendor = "DREVSIM";
    config.product = "SIM SAS HDD";
    config.revision = "S001";
    config.serial = "SIMSAS00001";
    config.wwn = 0x5000C50000A0B0C0ULL;
    config.designators = {SimDesignator::naa(config.wwn), SimDesignator::sas_Naa(config.wwn + 1, 1),
                          SimDesignator::relative_Target_Port(1, true), SimDesignator::sas_Naa(config.wwn + 3, 2)};
    return config;
}

// A disk behind a USB mass-storage bridge: SPC-4, serial and device identification only, the
// basic mode pages, no log pages and no REPORT SUPPORTED OPERATION CODES.
SimScsiDiskConfig sim_Usb_Disk_Config()
{
    SimScsiDiskConfig config;
    config.vendor = "DREVSIM";
    config.product = "SIM USB DISK";
    config.revision = "U001";
    config.version = 0x06;
    config.hisup = false;
    config.versionDescriptors.clear();
    config.vpdPages = {0x00, 0x80, 0x83};
    config.serial = "SIMUSB0000001";
    config.wwn = 0x5000C50000C0D0E0ULL;
    config.modePages = {0x0100, 0x0800, 0x0A00, 0x1C00};
    config.logPages.clear();
    config.unsupportedOpcodes = {0xA3};
    return config;
}
