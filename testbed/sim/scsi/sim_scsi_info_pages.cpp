// The further pages of the simulated SCSI disk (sim_scsi_info_pages.h) and RECEIVE DIAGNOSTIC
// RESULTS (SPC-5 6.32) of its supported diagnostic pages list.
#include "sim_scsi_info_pages.h"

#include "sim_bytes.h"
#include "sim_scsi_disk.h"

// Ranges follow one another without gaps, each 1,000,000 blocks long, so range i starts at LBA i *
// 1000000. Two ranges give 60 + 2 * 32 = 124 bytes, the second starting at LBA 1000000. No ranges
// gives just the 60 reserved bytes.
std::vector<uint8_t> sim_Concurrent_Ranges_Body(unsigned ranges)
{
    std::vector<uint8_t> body(60, 0);
    for (unsigned i = 0; i < ranges; ++i)
    {
        std::vector<uint8_t> descriptor(32, 0);
        descriptor[0] = static_cast<uint8_t>(i); // range number
        sim_Put_Be(descriptor, 8, static_cast<uint64_t>(i) * 1000000, 8);
        sim_Put_Be(descriptor, 16, 1000000, 8);
        sim_Append(body, descriptor);
    }
    return body;
}

std::vector<uint8_t> sim_Provisioning_Body(bool lbpu, uint8_t readZeros, bool anchored)
{
    std::vector<uint8_t> body(4, 0);
    // The shift binds tighter than the ORs, so the read-zeros code lands in bits 2-4: LBPU, code 1
    // and anchored give 80h | 04h | 02h = 86h.
    body[1] = static_cast<uint8_t>((lbpu ? 0x80 : 0) | (readZeros & 0x07) << 2 | (anchored ? 0x02 : 0));
    body[2] = 0x02; // thin provisioned
    return body;
}

std::vector<uint8_t> sim_Phy_Control_Body(const std::vector<SimPhy>& phys, uint8_t protocol)
{
    // Body after the 4-byte subpage header: reserved, protocol identifier, generation, phy count.
    std::vector<uint8_t> body(4, 0);
    body[1] = protocol & 0x0F;
    // The count and the phy identifiers are one byte each, so the list has to stay at 255 phys or
    // fewer.
    body[3] = static_cast<uint8_t>(phys.size());
    for (size_t i = 0; i < phys.size(); ++i)
    {
        std::vector<uint8_t> descriptor(48, 0);
        descriptor[1] = static_cast<uint8_t>(i); // phy identifier
        descriptor[5] = phys[i].negotiatedRate & 0x0F;
        descriptor[32] = 0x88; // programmed minimum and hardware minimum: 1.5 Gb/s
        // The one maximum serves as both programmed (high nibble) and hardware (low nibble)
        // maximum: Bh gives BBh. It is not masked as the negotiated rate is, so it must fit in
        // four bits.
        descriptor[33] = static_cast<uint8_t>(phys[i].maximumRate << 4 | phys[i].maximumRate);
        sim_Append(body, descriptor);
    }
    return body;
}

// An empty result means the page is not configured; a configured page with an empty body still
// returns its 4-byte header.
std::vector<uint8_t> SimScsiDisk::info_Vpd_Page(uint8_t page) const
{
    auto found = config_.info.vpdBodies.find(page);
    if (found == config_.info.vpdBodies.end())
        return {};
    std::vector<uint8_t> data(4, 0);
    data[0] = config_.peripheralType & 0x1F;
    data[1] = page;
    // The page length leaves out the header: a 60-byte body gives 003Ch and 64 bytes in all.
    sim_Put_Be(data, 2, found->second.size(), 2);
    sim_Append(data, found->second);
    return data;
}

void SimScsiDisk::add_Info_Mode_Pages()
{
    for (const auto& entry : config_.info.modePages)
    {
        ModePage page;
        // The map key splits into its two bytes: 1901h is page 19h, subpage 01h.
        page.page = static_cast<uint8_t>(entry.first >> 8);
        page.subpage = static_cast<uint8_t>(entry.first);
        const SimModePageValues& values = entry.second;
        const size_t length = values.current.size();
        std::vector<uint8_t> header;
        // A subpage needs the long header, with the 40h format bit and a two-byte length; a plain
        // page has a single length byte.
        if (page.subpage)
        {
            header = {static_cast<uint8_t>(0x40 | page.page), page.subpage, 0, 0};
            sim_Put_Be(header, 2, length, 2);
        }
        else
            header = {page.page, static_cast<uint8_t>(length)};
        // The current values set the length for all the variants, because they share one header.
        // Shorter bodies are padded with zeros and longer ones cut, so an empty changeable list
        // becomes an all-zero mask.
        auto with_Header = [&header, length](std::vector<uint8_t> body) {
            body.resize(length, 0);
            std::vector<uint8_t> bytes = header;
            sim_Append(bytes, body);
            return bytes;
        };
        page.current = with_Header(values.current);
        page.defaults = with_Header(values.defaults.empty() ? values.current : values.defaults);
        page.changeable = with_Header(values.changeable);
        page.saved = page.current;
        modePages_.push_back(page);
    }
}

// With PCV clear the page code is ignored and the supported pages list is returned, as it is for
// page 00h.
void SimScsiDisk::cmd_Receive_Diagnostic(SimScsiCommand& command)
{
    const bool pcv = (command.cdb[1] & 0x01) != 0;
    const uint8_t page = command.cdb[2];
    if (pcv && page != 0x00)
    {
        if (!vendor_Diagnostic_Results(command, page))
            invalid_Field(command, 2);
        return;
    }
    std::vector<uint8_t> data(4, 0);
    sim_Append(data, config_.info.diagnosticPages);
    sim_Put_Be(data, 2, config_.info.diagnosticPages.size(), 2);
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 3, 2)));
}

void SimScsiDisk::cmd_Reported_Only(SimScsiCommand& command)
{
    invalid_Field(command, 1); // reported for the drive-information tests; not run by this unit
}
