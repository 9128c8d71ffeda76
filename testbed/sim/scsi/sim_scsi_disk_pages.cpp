// Mode pages and log pages of the simulated SCSI disk (SPC-5, SBC-4).
#include "sim_bytes.h"
#include "sim_scsi_disk.h"
#include "sim_scsi_kiln_pages.h"

#include <algorithm>

namespace
{
// Page header length: 2 bytes for page_0 format, 4 for sub_page format.
size_t header_Length(uint8_t subpage)
{
    // MODE SELECT compares this with the header format it received, so a four-byte header naming
    // subpage 0 is refused.
    return subpage ? 4 : 2;
}

// The length counts only the bytes after the header. Page 0Ah with 10 body bytes gives 0A 0A; page
// 0Ah subpage 01h with 28 gives 4A 01 00 1C. The short form has one length byte, so its body must
// stay within 255 bytes.
std::vector<uint8_t> page_Header(uint8_t page, uint8_t subpage, size_t bodyLength)
{
    if (subpage)
    {
        std::vector<uint8_t> header = {static_cast<uint8_t>(0x40 | page), subpage, 0, 0};
        sim_Put_Be(header, 2, bodyLength, 2);
        return header;
    }
    return {page, static_cast<uint8_t>(bodyLength)};
}

// Used both to create the zeroed counters in build_Log_Pages and to pick what LOG SELECT resets,
// so a page added here takes part in both.
bool is_Counter_Page(uint8_t page)
{
    return page == 0x02 || page == 0x03 || page == 0x05 || page == 0x06;
}
} // namespace

// Turns each configured code, page in the high byte and subpage in the low byte, into a ModePage
// holding default, changeable, current and saved images. Codes without a case are skipped.
void SimScsiDisk::build_Mode_Pages()
{
    for (uint16_t code : config_.modePages)
    {
        ModePage page;
        page.page = static_cast<uint8_t>(code >> 8);
        page.subpage = static_cast<uint8_t>(code);
        // Both vectors start after the page header, so with a two-byte header body[0] is byte 2 of
        // the page. A set mask bit marks a bit that MODE SELECT may change. The two must be
        // equally long, because MODE SELECT walks the current and changeable images with one
        // index.
        std::vector<uint8_t> body, mask;
        switch (code)
        {
        case 0x0000: // vendor specific (sim_scsi_disk_capacity.cpp)
            vendor_Mode_Page(body, mask);
            break;
        case 0x0100: // read-write error recovery
            // Page bytes 3 and 8, both 14h, are the read and write retry counts, 20 each.
            body = {static_cast<uint8_t>((config_.autoWriteReallocation ? 0x80 : 0) |
                                         (config_.autoReadReallocation ? 0x40 : 0)),
                    0x14,
                    0,
                    0,
                    0,
                    0,
                    0x14,
                    0,
                    0,
                    0};
            mask = {0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF};
            break;
        case 0x0800: // caching
            body.assign(0x12, 0);
            mask.assign(0x12, 0);
            body[0] = config_.writeCache ? 0x04 : 0x00;
            mask[0] = 0x05;  // WCE, RCD
            mask[10] = 0x20; // DRA
            break;
        case 0x0A00: // control
            body.assign(0x0A, 0);
            mask.assign(0x0A, 0);
            body[0] = config_.descriptorSense ? 0x04 : 0x00;
            body[1] = 0x10; // unrestricted reordering
            mask[0] = 0x06; // D_SENSE, GLTSD
            // Lands in page bytes 10 and 11. The mask stays zero there, so a MODE SELECT must send
            // the same value back.
            sim_Put_Be(body, 8, config_.extendedSelfTestSeconds, 2);
            break;
        case 0x0A01: // control extension
            body.assign(0x1C, 0);
            mask.assign(0x1C, 0);
            break;
        case 0x1A00: // power condition
            body.assign(0x26, 0);
            mask.assign(0x26, 0);
            mask[1] = 0x0F; // IDLE_C, IDLE_B, IDLE_A, STANDBY_Z
            // Covers page bytes 4 to 23, the five four-byte condition timers.
            std::fill(mask.begin() + 2, mask.begin() + 22, 0xFF);
            break;
        case 0x1C00: // informational exceptions control
            body = {0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0};
            mask = {0xBF, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            break;
        default:
            // Moves on to the next configured code; a break would store a page with a header and
            // no body.
            continue;
        }
        page.defaults = page_Header(page.page, page.subpage, body.size());
        sim_Append(page.defaults, body);
        page.changeable = page_Header(page.page, page.subpage, mask.size());
        sim_Append(page.changeable, mask);
        page.current = page.defaults;
        page.saved = page.defaults;
        modePages_.push_back(page);
    }
    // Must run before the sort, so that pages it puts into modePages_ are ordered with the rest.
    add_Info_Mode_Pages();
    // Page 00h is returned after all others (SPC-5 7.5.1).
    std::sort(modePages_.begin(), modePages_.end(), [](const ModePage& a, const ModePage& b) {
        // Exactly one of the two is page 00h here, and the other one goes first: for 00h against
        // 08h the result is false, for 08h against 00h true.
        if ((a.page == 0) != (b.page == 0))
            return b.page == 0;
        return a.page != b.page ? a.page < b.page : a.subpage < b.subpage;
    });
}

// Returns a pointer into modePages_, valid only while that vector is not resized or reordered, or
// nullptr when the exact page and subpage pair is absent.
SimScsiDisk::ModePage* SimScsiDisk::find_Mode_Page(uint8_t page, uint8_t subpage)
{
    for (ModePage& candidate : modePages_)
        if (candidate.page == page && candidate.subpage == subpage)
            return &candidate;
    return nullptr;
}

// Returns a copy of the current values, header included, or an empty vector for an absent page;
// callers must check the size before indexing.
std::vector<uint8_t> SimScsiDisk::mode_Page(uint8_t page, uint8_t subpage) const
{
    for (const ModePage& candidate : modePages_)
        if (candidate.page == page && candidate.subpage == subpage)
            return candidate.current;
    return {};
}

bool SimScsiDisk::write_Cache_Enabled() const
{
    // Reads the live page instead of config_.writeCache, so a MODE SELECT that changes WCE takes
    // effect here. The size test covers a disk configured without the caching page.
    std::vector<uint8_t> caching = mode_Page(0x08, 0);
    return caching.size() > 2 && (caching[2] & 0x04);
}

// The page control value is two bits wide, so the default branch is value 3, the saved values.
std::vector<uint8_t> SimScsiDisk::mode_Page_Bytes(const ModePage& page, uint8_t pageControl) const
{
    std::vector<uint8_t> out;
    switch (pageControl)
    {
    case 0:
        out = page.current;
        break;
    case 1:
        out = page.changeable;
        break;
    case 2:
        out = page.defaults;
        break;
    default:
        out = page.saved;
        break;
    }
    // Set only in the returned copy. The stored images stay without PS, and MODE SELECT masks the
    // bit off when an initiator sends a page back.
    out[0] |= 0x80; // PS: every page can be saved
    return out;
}

// Selects the pages first, since an unsupported page must fail before any data is built, then
// joins header, optional block descriptor and pages, and fills in the length last.
void SimScsiDisk::cmd_Mode_Sense(SimScsiCommand& command)
{
    const bool ten = command.opcode() == 0x5A;
    const bool dbd = (command.cdb[1] & 0x08) != 0;
    // LLBAA exists only in the ten-byte command, so the six-byte form always gets the short
    // descriptor.
    const bool longLba = ten && (command.cdb[1] & 0x10);
    const uint8_t pageControl = command.cdb[2] >> 6;
    const uint8_t pageCode = command.cdb[2] & 0x3F;
    const uint8_t subpage = command.cdb[3];
    const uint32_t allocation = ten ? static_cast<uint32_t>(sim_Get_Be(command.cdb, 7, 2)) : command.cdb[4];

    if (pageCode == 0x3F && subpage != 0x00 && subpage != 0xFF)
    {
        invalid_Field(command, 3);
        return;
    }
    std::vector<const ModePage*> chosen;
    for (const ModePage& page : modePages_)
    {
        // Page 3Fh matches every page and subpage FFh every subpage. Thus 3Fh/00h returns only
        // pages without a subpage, while 0Ah/FFh returns both 0Ah/00h and 0Ah/01h if configured.
        bool pageMatches = pageCode == 0x3F || page.page == pageCode;
        bool subpageMatches = subpage == 0xFF || page.subpage == subpage;
        if (pageMatches && subpageMatches)
            chosen.push_back(&page);
    }
    // A unit that formats answers the vendor page 00h with the block descriptor alone.
    if (chosen.empty() && !(config_.formatUnit && pageCode == 0x00))
    {
        // Decides which CDB field to blame: the subpage byte if the page code exists with other
        // subpages, otherwise the page code, whose top bit is bit 5 of byte 2.
        bool pageKnown = pageCode == 0x3F || std::any_of(modePages_.begin(), modePages_.end(),
                                                         [pageCode](const ModePage& p) { return p.page == pageCode; });
        if (pageKnown)
            invalid_Field(command, 3);
        else
            invalid_Field(command, 2, 5);
        return;
    }

    std::vector<uint8_t> descriptor;
    if (!dbd)
    {
        // maxLba is the last address, so the number of blocks is one more.
        uint64_t blocks = config_.maxLba + 1;
        if (longLba)
        {
            // The long descriptor is 16 bytes: an eight-byte block count, four reserved bytes and
            // a four-byte block length.
            sim_Put_Be(descriptor, 0, blocks, 8);
            sim_Put_Be(descriptor, 12, config_.logicalBlockSize, 4);
        }
        else
        {
            // The short descriptor has only 32 bits for the count, so a larger disk reports
            // FFFFFFFFh, which tells the initiator to ask for the long form.
            sim_Put_Be(descriptor, 0, blocks > 0xFFFFFFFFULL ? 0xFFFFFFFFULL : blocks, 4);
            sim_Put_Be(descriptor, 5, config_.logicalBlockSize, 3);
        }
    }
    const uint8_t deviceSpecific = config_.dpoFua ? 0x10 : 0x00;
    std::vector<uint8_t> data;
    if (ten)
    {
        data.assign(8, 0);
        data[3] = deviceSpecific;
        // LONGLBA describes the descriptor that follows, so it stays clear when DBD left the
        // descriptor out.
        data[4] = longLba && !dbd ? 0x01 : 0x00;
        sim_Put_Be(data, 6, descriptor.size(), 2);
    }
    else
    {
        data.assign(4, 0);
        data[2] = deviceSpecific;
        data[3] = static_cast<uint8_t>(descriptor.size());
    }
    sim_Append(data, descriptor);
    for (const ModePage* page : chosen)
        sim_Append(data, mode_Page_Bytes(*page, pageControl));
    // The length field does not count itself: two bytes in the ten-byte form, one in the six-byte
    // form. A 4-byte header, 8-byte descriptor and 20-byte caching page make 32 bytes, reported as
    // 31. It is set before the allocation length is applied, so it describes the whole data.
    if (ten)
        sim_Put_Be(data, 0, std::min<size_t>(0xFFFF, data.size() - 2), 2);
    else
        data[0] = static_cast<uint8_t>(std::min<size_t>(0xFF, data.size() - 1));
    reply(command, data, allocation);
}

// Works in two passes: the whole parameter list is checked and the new page images are collected,
// then they are stored. An error in a later page therefore leaves the earlier pages unchanged.
void SimScsiDisk::cmd_Mode_Select(SimScsiCommand& command)
{
    const bool ten = command.opcode() == 0x55;
    const bool pageFormat = (command.cdb[1] & 0x10) != 0;
    const bool revert = (command.cdb[1] & 0x02) != 0;
    const bool save = (command.cdb[1] & 0x01) != 0;
    const size_t length = ten ? sim_Get_Be(command.cdb, 7, 2) : command.cdb[4];
    const uint16_t lengthByte = ten ? 7 : 4;
    if (revert)
    {
        if (length)
        {
            invalid_Field(command, lengthByte);
            return;
        }
        // Only the current values return to the defaults unless SP is also set; the changeable
        // masks are never touched.
        for (ModePage& page : modePages_)
        {
            page.current = page.defaults;
            if (save)
                page.saved = page.defaults;
        }
        return;
    }
    // An empty parameter list is not an error and changes nothing.
    if (length == 0)
        return;
    if (!take_Data_Out(command, length))
        return;
    const std::vector<uint8_t> data(command.dataOut.begin(), command.dataOut.begin() + static_cast<long>(length));
    const size_t headerLength = ten ? 8 : 4;
    if (length < headerLength)
    {
        parameter_List_Length_Error(command);
        return;
    }
    const size_t descriptorLength = ten ? sim_Get_Be(data, 6, 2) : data[3];
    const bool longLba = ten && (data[4] & 0x01);
    // Accepts no descriptor or exactly one, 8 bytes in the short form and 16 in the long.
    if (descriptorLength != 0 && descriptorLength != (longLba ? 16u : 8u))
    {
        invalid_Parameter(command, ten ? 6 : 3);
        return;
    }
    if (headerLength + descriptorLength > length)
    {
        parameter_List_Length_Error(command);
        return;
    }
    // Starts from the present capacity, so a list without a block descriptor leaves it alone.
    uint64_t newMaxLba = config_.maxLba;
    if (descriptorLength)
    {
        // Position in the parameter list, also used as the field pointer on error: 4 + 5 = 9 for
        // the six-byte command, 8 + 12 = 20 for a long descriptor.
        size_t blockLengthAt = headerLength + (longLba ? 12 : 5);
        const uint32_t blockLength = static_cast<uint32_t>(sim_Get_Be(data, blockLengthAt, longLba ? 4 : 3));
        const uint64_t blocks = sim_Get_Be(data, headerLength, longLba ? 8 : 4);
        // Without formatUnit the block length may only repeat the present one; with it,
        // take_Format_Descriptor decides.
        if (config_.formatUnit ? !take_Format_Descriptor(blocks, blockLength, longLba)
                               : blockLength != config_.logicalBlockSize)
        {
            invalid_Parameter(command, static_cast<uint16_t>(blockLengthAt));
            return;
        }
        if (!descriptor_Capacity(data, headerLength, longLba, newMaxLba))
        {
            invalid_Parameter(command, static_cast<uint16_t>(headerLength));
            return;
        }
    }
    // Check every page before changing any.
    std::vector<std::pair<ModePage*, std::vector<uint8_t>>> updates;
    size_t offset = headerLength + descriptorLength;
    // Without PF only a block descriptor, or the vendor page 00h (its format is the maker's), may follow.
    if (!pageFormat && offset < length && (data[offset] & 0x3F) != 0x00)
    {
        invalid_Field(command, 1, 4);
        return;
    }
    while (offset < length)
    {
        const bool subpageFormat = (data[offset] & 0x40) != 0;
        const size_t pageHeader = subpageFormat ? 4 : 2;
        // Must come before the length is read, because the header itself may be cut off at the end
        // of the list.
        if (offset + pageHeader > length)
        {
            parameter_List_Length_Error(command);
            return;
        }
        const uint8_t pageCode = data[offset] & 0x3F;
        const uint8_t subpage = subpageFormat ? data[offset + 1] : 0;
        const size_t bodyLength = subpageFormat ? sim_Get_Be(data, offset + 2, 2) : data[offset + 1];
        if (offset + pageHeader + bodyLength > length)
        {
            parameter_List_Length_Error(command);
            return;
        }
        ModePage* page = find_Mode_Page(pageCode, subpage);
        // The header format must match the stored image, since pageHeader is used as an index into
        // both.
        if (!page || header_Length(subpage) != pageHeader)
        {
            invalid_Parameter(command, static_cast<uint16_t>(offset), 5);
            return;
        }
        // Partial pages are refused. Equal lengths also let the loop below use one index for the
        // received and the stored bytes.
        if (bodyLength != page->current.size() - pageHeader)
        {
            invalid_Parameter(command, static_cast<uint16_t>(offset + 1));
            return;
        }
        std::vector<uint8_t> updated = page->current;
        for (size_t i = pageHeader; i < updated.size(); ++i)
        {
            uint8_t wanted = data[offset + i];
            // Leaves the bits that differ from the current value and are not changeable. With
            // current 04h, mask 05h and wanted 12h, the difference is 16h and the forbidden part
            // 12h, so the sense data points at bit 4, the highest one.
            uint8_t fixedBits = static_cast<uint8_t>((wanted ^ page->current[i]) & ~page->changeable[i]);
            if (fixedBits)
            {
                int bit = 7;
                while (!(fixedBits & (1 << bit)))
                    --bit;
                invalid_Parameter(command, static_cast<uint16_t>(offset + i), bit);
                return;
            }
            updated[i] = wanted;
        }
        // Holds pointers into modePages_, which must not be resized before the updates are stored.
        // If a page occurs twice, both copies are checked against the old values and the later one
        // wins.
        updates.emplace_back(page, updated);
        offset += pageHeader + bodyLength;
    }
    for (auto& update : updates)
    {
        update.first->current = update.second;
        if (save)
            update.first->saved = update.second;
    }
    config_.maxLba = newMaxLba;
}

// Unlike the mode pages, a configured code that no branch recognizes still gets an entry, with an
// empty parameter list.
void SimScsiDisk::build_Log_Pages()
{
    for (uint16_t code : config_.logPages)
    {
        const uint8_t page = static_cast<uint8_t>(code >> 8);
        std::vector<SimLogParameter> parameters;
        if (code == 0x0000 || code == 0x00FF)
            continue; // built from the others
        if (is_Counter_Page(page) && (code & 0xFF) == 0)
        {
            // Page 06h has a single counter; the error counter pages have parameters 0 to 6, of
            // which number 5, the total bytes processed, is eight bytes wide.
            uint16_t last = page == 0x06 ? 0 : 6;
            for (uint16_t parameter = 0; parameter <= last; ++parameter)
                parameters.push_back({parameter, 0x02, std::vector<uint8_t>(parameter == 5 ? 8 : 4, 0)});
        }
        else if (code == 0x0D00)
        {
            parameters.push_back({0x0000, 0x03, {0, config_.temperature}});
            parameters.push_back({0x0001, 0x03, {0, 60}});
        }
        else if (code == 0x0E00)
        {
            parameters.push_back({0x0001, 0x01, {'2', '0', '2', '3', '0', '1'}});
            parameters.push_back({0x0002, 0x01, {' ', ' ', ' ', ' ', ' ', ' '}});
            parameters.push_back({0x0003, 0x03, {0x00, 0x00, 0xC3, 0x50}}); // 50000 start-stop cycles
            parameters.push_back({0x0004, 0x03, {0, 0, 0, 0}});
            parameters.push_back({0x0005, 0x03, {0x00, 0x09, 0x27, 0xC0}}); // 600000 load-unload cycles
            parameters.push_back({0x0006, 0x03, {0, 0, 0, 0}});
        }
        else if (code == 0x1000)
        {
            // Twenty self-test result entries, all zero, meaning that no self-test has been
            // recorded.
            for (uint16_t parameter = 1; parameter <= 20; ++parameter)
                parameters.push_back({parameter, 0x03, std::vector<uint8_t>(16, 0)});
        }
        else if (code == 0x1100)
            parameters.push_back({0x0001, 0x03, {0, 0, 0, 0}});
        else if (code == 0x2F00)
            parameters.push_back({0x0000, 0x03, {0x00, 0x00, config_.temperature, 0x00}});
        else if (page == SIM_KILN_LOG_PAGE)
            parameters = sim_Kiln_Log_Parameters(static_cast<uint8_t>(code));
        logPages_[code] = parameters;
    }
    // Snapshot for the LOG SELECT reset. It must follow the loop; later calls of
    // set_Log_Parameters do not alter it.
    logDefaults_ = logPages_;
}

// Replaces all parameters of the page, or adds the page if absent. Sorting matters because
// log_Page_Bytes sends them in stored order, and parameter codes must ascend.
void SimScsiDisk::set_Log_Parameters(uint8_t page, uint8_t subpage, std::vector<SimLogParameter> parameters)
{
    std::sort(parameters.begin(), parameters.end(),
              [](const SimLogParameter& a, const SimLogParameter& b) { return a.code < b.code; });
    logPages_[static_cast<uint16_t>((page << 8) | subpage)] = std::move(parameters);
}

// Reports problems through the two flags, leaving the choice of sense data to the caller. An
// unknown page returns no bytes; the two lists of supported pages are built on the spot and ignore
// the pointer.
std::vector<uint8_t> SimScsiDisk::log_Page_Bytes(uint8_t page, uint8_t subpage, uint16_t pointer, bool& known,
                                                 bool& pointerValid) const
{
    known = true;
    pointerValid = true;
    std::vector<uint8_t> body;
    const uint16_t key = static_cast<uint16_t>((page << 8) | subpage);
    if (key == 0x0000)
    {
        std::vector<uint8_t> pages = {0x00};
        for (const auto& entry : logPages_)
            if ((entry.first & 0xFF) == 0 && entry.first != 0)
                pages.push_back(static_cast<uint8_t>(entry.first >> 8));
        body = pages;
    }
    else if (key == 0x00FF)
    {
        // The two page and subpage pairs 00h/00h and 00h/FFh, which are not stored in logPages_.
        body = {0x00, 0x00, 0x00, 0xFF};
        for (const auto& entry : logPages_)
            if (entry.first != 0)
            {
                body.push_back(static_cast<uint8_t>(entry.first >> 8));
                body.push_back(static_cast<uint8_t>(entry.first));
            }
    }
    else
    {
        auto found = logPages_.find(key);
        if (found == logPages_.end())
        {
            known = false;
            return {};
        }
        bool anyAtPointer = false;
        for (const SimLogParameter& parameter : found->second)
        {
            // The pointer is a lower bound, not an exact match: on page 10h, pointer 19 returns
            // parameters 19 and 20, while 21 returns none and is reported as invalid.
            if (parameter.code < pointer)
                continue;
            anyAtPointer = true;
            std::vector<uint8_t> header(4, 0);
            sim_Put_Be(header, 0, parameter.code, 2);
            header[2] = parameter.control;
            header[3] = static_cast<uint8_t>(parameter.value.size());
            sim_Append(body, header);
            sim_Append(body, parameter.value);
        }
        // Pointer 0 is valid even for a page without parameters, which then returns just its
        // header.
        pointerValid = pointer == 0 || anyAtPointer;
    }
    std::vector<uint8_t> data = {static_cast<uint8_t>((subpage ? 0x40 : 0x00) | page), subpage, 0, 0};
    if (key == 0x0800)
        data[0] |= 0x80; // DS: the Format Status parameters are not saved
    sim_Put_Be(data, 2, body.size(), 2);
    sim_Append(data, body);
    return data;
}

void SimScsiDisk::cmd_Log_Sense(SimScsiCommand& command)
{
    const uint8_t page = command.cdb[2] & 0x3F;
    const uint8_t subpage = command.cdb[3];
    const uint16_t pointer = static_cast<uint16_t>(sim_Get_Be(command.cdb, 5, 2));
    bool known = false, pointerValid = false;
    std::vector<uint8_t> data = log_Page_Bytes(page, subpage, pointer, known, pointerValid);
    if (!known)
    {
        // Blames the subpage byte if the page exists under another subpage, otherwise the page
        // code.
        bool pageKnown = std::any_of(logPages_.begin(), logPages_.end(),
                                     [page](const auto& entry) { return (entry.first >> 8) == page; });
        if (pageKnown)
            invalid_Field(command, 3);
        else
            invalid_Field(command, 2, 5);
        return;
    }
    if (!pointerValid)
    {
        invalid_Field(command, 5);
        return;
    }
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 7, 2)));
}

void SimScsiDisk::cmd_Log_Select(SimScsiCommand& command)
{
    const bool reset = (command.cdb[1] & 0x02) != 0;
    const size_t length = sim_Get_Be(command.cdb, 7, 2);
    if (reset)
    {
        // PCR: cumulative parameters back to their defaults; no parameter list allowed.
        if (length)
        {
            invalid_Field(command, 7);
            return;
        }
        // Touches only counter pages that have a snapshot; others, such as the temperature page,
        // keep their values.
        for (auto& entry : logPages_)
            if (is_Counter_Page(static_cast<uint8_t>(entry.first >> 8)) && logDefaults_.count(entry.first))
                entry.second = logDefaults_[entry.first];
        return;
    }
    if (length == 0)
        return;
    // The data is taken first, so a failed transfer is not reported as an invalid parameter.
    if (!take_Data_Out(command, length))
        return;
    // No parameter of this unit can be set by the application client.
    invalid_Parameter(command, 0);
}
