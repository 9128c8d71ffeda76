// INQUIRY of the simulated SCSI disk: standard data and the VPD pages (SPC-5, SBC-4, SAT-4).
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

#include <algorithm>

// Sets type 3 (NAA) and writes the WWN as eight big-endian bytes. codeSet keeps the type's default
// here, as in the other binary builders; just the two text builders set it, to 2 (ASCII).
// naa_Extended and sas_Naa start from this result, so a change here reaches them too.
SimDesignator SimDesignator::naa(uint64_t wwn, uint8_t association)
{
    SimDesignator designator;
    designator.association = association;
    designator.type = 3;
    sim_Put_Be(designator.identifier, 0, wwn, 8);
    return designator;
}

SimDesignator SimDesignator::naa_Extended(uint64_t high, uint64_t low)
{
    SimDesignator designator = naa(high);
    // Growing to 16 bytes keeps the first half written by naa, and the second half then goes in at
    // offset 8.
    designator.identifier.resize(16);
    sim_Put_Be(designator.identifier, 8, low, 8);
    return designator;
}

SimDesignator SimDesignator::eui_64(uint64_t id)
{
    SimDesignator designator;
    designator.type = 2;
    sim_Put_Be(designator.identifier, 0, id, 8);
    return designator;
}

SimDesignator SimDesignator::sas_Naa(uint64_t sasAddress, uint8_t association)
{
    SimDesignator designator = naa(sasAddress, association);
    // The protocol identifier means something only while PIV is set, so the two are set together.
    designator.piv = true;
    designator.protocolIdentifier = 6; // SAS
    return designator;
}

// The port number sits in bytes 2 and 3 of the identifier, after two reserved bytes. Association 1
// ties the designator to the target port rather than to the logical unit.
SimDesignator SimDesignator::relative_Target_Port(uint16_t port, bool sas)
{
    SimDesignator designator;
    designator.association = 1;
    designator.type = 4;
    designator.piv = sas;
    designator.protocolIdentifier = sas ? 6 : 0;
    sim_Put_Be(designator.identifier, 2, port, 2);
    return designator;
}

SimDesignator SimDesignator::t10_Vendor_Id(const std::string& text)
{
    SimDesignator designator;
    designator.codeSet = 2;
    designator.type = 1;
    designator.identifier.assign(text.begin(), text.end());
    return designator;
}

SimDesignator SimDesignator::vendor_Specific_Ascii(const std::string& text)
{
    SimDesignator designator;
    designator.codeSet = 2;
    designator.type = 0;
    designator.identifier.assign(text.begin(), text.end());
    return designator;
}

// Fills a fixed 96-byte buffer first and fits it to the configured length last, so the fixed
// offsets stay in bounds even for a short answer. With a length of 36, byte 4 says 31 and
// everything from the vendor specific area on is cut off; a length above 96 is padded with zeros.
std::vector<uint8_t> SimScsiDisk::standard_Inquiry() const
{
    std::vector<uint8_t> data(96, 0);
    data[0] = config_.peripheralType & 0x1F;
    data[1] = config_.removable ? 0x80 : 0x00;
    data[2] = config_.version;
    data[3] = static_cast<uint8_t>((config_.hisup ? 0x10 : 0x00) | (config_.responseDataFormat & 0x0F));
    // ADDITIONAL LENGTH counts the bytes that follow byte 4, hence the 5.
    data[4] = static_cast<uint8_t>(config_.standardInquiryLength - 5);
    data[5] = config_.protectionType ? 0x01 : 0x00; // PROTECT
    data[7] = config_.cmdQue ? 0x02 : 0x00;
    sim_Put_Text(data, 8, config_.vendor, 8);
    sim_Put_Text(data, 16, config_.product, 16);
    sim_Put_Text(data, 32, config_.revision, 4);
    if (!config_.vendorSpecific.empty())
        sim_Put_Text(data, 36, config_.vendorSpecific, 20);
    // There is room for eight two-byte descriptors, bytes 58 to 73; further configured ones are
    // dropped.
    for (size_t i = 0; i < config_.versionDescriptors.size() && i < 8; ++i)
        sim_Put_Be(data, 58 + 2 * i, config_.versionDescriptors[i], 2);
    // Runs after the regular fields, since it ORs into them: it can add bits but not clear any.
    // Offsets of 96 and up are skipped.
    for (const auto& bits : config_.inquiryBitsSet)
        if (bits.first < data.size())
            data[bits.first] = static_cast<uint8_t>(data[bits.first] | bits.second);
    data.resize(std::max<size_t>(5, config_.standardInquiryLength), 0);
    return data;
}

// Without EVPD the page code must be zero. With EVPD a page is answered only if the configuration
// lists it, which holds for page 00h as well, so support in vpd_Page alone is not enough.
void SimScsiDisk::cmd_Inquiry(SimScsiCommand& command)
{
    const bool evpd = (command.cdb[1] & 0x01) != 0;
    const uint8_t page = command.cdb[2];
    const uint32_t allocation = static_cast<uint32_t>(sim_Get_Be(command.cdb, 3, 2));
    if (!evpd)
    {
        if (page != 0)
            invalid_Field(command, 2);
        else
            reply(command, standard_Inquiry(), allocation);
        return;
    }
    if (std::find(config_.vpdPages.begin(), config_.vpdPages.end(), page) == config_.vpdPages.end())
    {
        invalid_Field(command, 2);
        return;
    }
    std::vector<uint8_t> data = vpd_Page(page);
    // A listed page that has no builder comes back empty and is refused like an unlisted one. A
    // page with an empty body still has its four-byte header, so it is sent.
    if (data.empty())
        invalid_Field(command, 2);
    else
        reply(command, data, allocation);
}

// Writes each designator as a four-byte header followed by its identifier. If none is configured,
// the unit names itself by an NAA designator made from its WWN.
std::vector<uint8_t> SimScsiDisk::device_Identification() const
{
    std::vector<SimDesignator> designators = config_.designators;
    if (designators.empty())
        designators.push_back(SimDesignator::naa(config_.wwn));
    std::vector<uint8_t> out;
    for (const SimDesignator& designator : designators)
    {
        out.push_back(static_cast<uint8_t>((designator.protocolIdentifier << 4) | (designator.codeSet & 0x0F)));
        // PIV is bit 7, the association bits 5-4 and the type bits 3-0: a SAS NAA designator for a
        // target port gives 80h + 10h + 03h = 93h.
        out.push_back(static_cast<uint8_t>((designator.piv ? 0x80 : 0x00) | ((designator.association & 0x03) << 4) |
                                           (designator.type & 0x0F)));
        out.push_back(0);
        // A lengthField of zero or more replaces the true length in the header, while the
        // identifier is still appended whole, so the two can be made to disagree. A negative value
        // selects the true size.
        out.push_back(static_cast<uint8_t>(
            designator.lengthField >= 0 ? designator.lengthField : static_cast<int>(designator.identifier.size())));
        sim_Append(out, designator.identifier);
    }
    return out;
}

// info_Vpd_Page is asked first, and what it returns is passed on whole, without the header added
// below. For the pages built here, body starts after that header, so a body offset is the page
// offset less 4.
std::vector<uint8_t> SimScsiDisk::vpd_Page(uint8_t page) const
{
    std::vector<uint8_t> further = info_Vpd_Page(page);
    if (!further.empty())
        return further;
    std::vector<uint8_t> body;
    switch (page)
    {
    case 0x00:
    {
        std::vector<uint8_t> pages = config_.vpdPages;
        // The standard wants the page list in ascending order, while the configuration may hold it
        // in any order.
        std::sort(pages.begin(), pages.end());
        body = pages;
        break;
    }
    case 0x80:
        body.assign(config_.serial.begin(), config_.serial.end());
        break;
    case 0x83:
        body = device_Identification();
        break;
    case 0x89:
    {
        // ATA Information (SAT): the SAT layer's identity, the device signature and IDENTIFY data.
        body.assign(568, 0);
        sim_Put_Text(body, 4, config_.satVendor, 8);
        sim_Put_Text(body, 12, config_.satProduct, 16);
        sim_Put_Text(body, 28, config_.satRevision, 4);
        body[32] = 0x34; // signature in a register device-to-host FIS
        body[34] = 0x50; // status: DRDY, DSC
        body[36] = 0x01; // LBA low
        body[44] = 0x01; // count
        body[52] = 0xEC; // IDENTIFY DEVICE
        // IDENTIFY data takes the last 512 of the 568 bytes. Shorter data leaves zeros behind it,
        // and longer data is cut so that the copy stays inside the body.
        std::copy(config_.ataIdentify.begin(),
                  config_.ataIdentify.begin() + std::min<size_t>(512, config_.ataIdentify.size()), body.begin() + 56);
        break;
    }
    case 0x87:
        body = mode_Page_Policy();
        break;
    case 0xB9:
        body = concurrent_Ranges_Page();
        break;
    case 0xB0:
    {
        body.assign(0x3C, 0);
        // WSNZ announces what cmd_Write_Same enforces: with it set, a block count of zero is
        // refused.
        body[0] = config_.writeSameNonZero ? 0x01 : 0x00;
        // The granularity is one physical block counted in logical blocks: an exponent of 3 gives
        // 8.
        sim_Put_Be(body, 2, 1u << config_.physicalBlockExponent, 2); // optimal transfer length granularity
        // The same setting limits cmd_Read_Write_Verify, so the announced and the enforced maximum
        // stay equal; zero means no limit.
        sim_Put_Be(body, 4, config_.maxTransferBlocks, 4);
        sim_Put_Be(body, 8, config_.optimalTransferBlocks, 4);
        if (config_.thinProvisioned)
            sim_Put_Be(body, 24, 1u << config_.physicalBlockExponent, 4); // optimal unmap granularity
        sim_Put_Be(body, 32, config_.maxWriteSameBlocks, 8);
        break;
    }
    case 0xB1:
        body.assign(0x3C, 0);
        sim_Put_Be(body, 0, config_.rotationRate, 2);
        body[2] = config_.productType;
        body[3] = config_.formFactor & 0x0F;
        body[4] = static_cast<uint8_t>((config_.zoned & 0x03) << 4);
        break;
    case 0xB2:
        body.assign(4, 0);
        // LBPWS, LBPWS10, LBPRZ 001b for a thinly provisioned unit; provisioning type 2 (thin).
        body[1] = config_.thinProvisioned ? 0x64 : 0x00;
        body[2] = config_.thinProvisioned ? 0x02 : 0x00;
        break;
    case 0xB4:
        body = supported_Block_Lengths();
        break;
    default:
        // An empty result makes cmd_Inquiry refuse the page.
        return {};
    }
    std::vector<uint8_t> data(4, 0);
    data[0] = config_.peripheralType & 0x1F;
    data[1] = page;
    // PAGE LENGTH leaves out the four header bytes: the 3Ch-byte body of page B0h makes 64 bytes
    // in all.
    sim_Put_Be(data, 2, body.size(), 2);
    sim_Append(data, body);
    return data;
}
