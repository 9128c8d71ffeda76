// Identify: controller (CNS 01h), namespace (00h), active namespace list (02h) and namespace
// identification descriptors (03h), laid out by the NVMe base and NVM command set
// standards.
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

namespace
{
// Builds the 4096-byte Identify replies from the configuration and the namespace table. identify
// picks the structure by CNS and checks the namespace id, while the two builder methods lay out
// fields at fixed offsets in a zeroed buffer, so a field not written reads as zero. The replies
// are built anew for each command and therefore show the firmware running now and the present
// format progress.
constexpr size_t IDENTIFY_BYTES = 4096;

// Recognizes an identifier that was not configured; a count of 0 also gives true.
bool all_Zero(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (bytes[i])
            return false;
    return true;
}
} // namespace

std::vector<uint8_t> SimNvmeController::identify_Controller() const
{
    std::vector<uint8_t> data(IDENTIFY_BYTES, 0);
    sim_Put_Le(data, 0, config_.vid, 2);
    sim_Put_Le(data, 2, config_.ssvid, 2);
    sim_Nvme_Put_Text(data, 4, config_.serial, 20);
    sim_Nvme_Put_Text(data, 24, config_.model, 40);
    // The revision of the running slot, so it changes once a pending slot is activated.
    sim_Nvme_Put_Text(data, 64, active_Firmware(), 8);
    data[72] = 6;                             // RAB
    sim_Put_Le(data, 73, config_.ieeeOui, 3); // least significant byte first
    data[77] = config_.mdts;
    sim_Put_Le(data, 78, config_.cntlid, 2);
    sim_Put_Le(data, 80, config_.version, 4);
    sim_Put_Le(data, 96, config_.ctratt, 4);
    data[111] = 1; // CNTRLTYPE: I/O controller
    sim_Put_Le(data, 256, config_.oacs, 2);
    data[258] = 3; // ACL
    data[259] = 3; // AERL
    data[260] = config_.frmw;
    data[261] = config_.lpa;
    data[262] = config_.elpe;
    data[263] = config_.npss;
    data[264] = 1; // AVSCC
    sim_Put_Le(data, 266, config_.wctemp, 2);
    sim_Put_Le(data, 268, config_.cctemp, 2);
    // A configured total wins; 0 means add up the namespaces, counting data bytes without
    // metadata. One namespace of 2097152 blocks of 512 bytes gives 1073741824.
    uint64_t capacity = config_.tnvmcap;
    if (!capacity)
        for (const auto& entry : namespaces_)
            capacity += entry.second.config.size * entry.second.config.lba_Data_Bytes();
    sim_Put_Le(data, 272, config_.hmpre, 4);
    sim_Put_Le(data, 276, config_.hmmin, 4);
    sim_Put_Le(data, 280, capacity, 8); // TNVMCAP (16 bytes; the upper half stays 0)
    sim_Put_Le(data, 316, config_.edstt, 2);
    data[318] = config_.dsto;
    data[319] = config_.fwug;
    sim_Put_Le(data, 328, config_.sanicap, 4);
    sim_Put_Le(data, 338, config_.nsetidmax, 2);
    sim_Put_Le(data, 340, config_.endgidmax, 2);
    sim_Put_Le(data, 352, config_.pels, 4);
    data[512] = config_.sqes;
    data[513] = config_.cqes;
    sim_Put_Le(data, 516, namespace_Count_Limit(), 4);
    sim_Put_Le(data, 520, config_.oncs, 2);
    data[524] = config_.fna;
    data[525] = config_.vwc;
    data[530] = 1; // NVSCC
    const std::string nqn = config_.subnqn.empty() ? "nqn.2026-01.dev.drevane:sim:" + config_.serial : config_.subnqn;
    // Stops at 255 characters so that the last byte of the 256-byte field stays 0 and ends the
    // string.
    for (size_t i = 0; i < nqn.size() && i < 255; ++i)
        data[768 + i] = static_cast<uint8_t>(nqn[i]);
    // Power state 0: 25.00 W maximum, operational.
    sim_Put_Le(data, 2048, 2500, 2);
    return data;
}

// Expects at least one LBA format, because the format count is reported 0-based and an empty list
// would wrap to 0xFF.
std::vector<uint8_t> SimNvmeController::identify_Namespace(const SimNvmeNamespace& ns) const
{
    const SimNvmeNamespaceConfig& config = ns.config;
    std::vector<uint8_t> data(IDENTIFY_BYTES, 0);
    sim_Put_Le(data, 0, config.size, 8);
    sim_Put_Le(data, 8, config.capacity ? config.capacity : config.size, 8);
    // An unset (0) utilization falls back to the capacity, and that to the size: size 1000,
    // capacity 800 and utilization 0 report 1000, 800 and 800.
    sim_Put_Le(data, 16, config.utilization ? config.utilization : config.capacity ? config.capacity : config.size, 8);
    data[24] = config.features;
    data[25] = static_cast<uint8_t>(config.lbaFormats.size() - 1);
    // The format index is split: its low four bits go to bits 3:0 and the next two to bits 6:5,
    // around bit 4, which tells extended LBAs. Index 18 with extended LBAs gives 0x02 + 0x10 +
    // 0x20 = 0x32.
    data[26] = static_cast<uint8_t>((config.formatIndex & 0x0F) | (config.metadataAtEndOfLba ? 0x10 : 0) |
                                    ((config.formatIndex >> 4) & 0x03) << 5);
    data[27] = config.metadataCapabilities;
    data[28] = config.protectionCapabilities;
    data[29] = config.protectionSettings;
    data[31] = config.reservationCapabilities;
    data[32] = format_Progress_Indicator();
    data[33] = config.deallocateFeatures;
    sim_Put_Le(data, 48, config.size * config.lba_Data_Bytes(), 8); // NVMCAP
    sim_Put_Le(data, 102, config.enduranceGroupId, 2);
    for (size_t i = 0; i < 16; ++i)
        data[104 + i] = config.nguid[i];
    for (size_t i = 0; i < 8; ++i)
        data[120 + i] = config.eui64[i];
    for (size_t i = 0; i < config.lbaFormats.size(); ++i)
    {
        const SimNvmeLbaFormat& format = config.lbaFormats[i];
        // Metadata size in bits 15:0, the data size as a power of two in 23:16, performance in
        // 25:24. 4096-byte blocks (shift 12) with 8 metadata bytes and performance 0 make
        // 0x000C0008.
        uint32_t entry = format.metadataBytes | static_cast<uint32_t>(format.lbaDataSizeShift) << 16 |
                         static_cast<uint32_t>(format.relativePerformance & 0x3) << 24;
        sim_Put_Le(data, 128 + 4 * i, entry, 4);
    }
    return data;
}

void SimNvmeController::identify(SimNvmeCommand& command)
{
    const uint8_t cns = static_cast<uint8_t>(command.cdw[10] & 0xFF);
    const uint32_t nsid = command.nsid();
    switch (cns)
    {
    case 0x00: // Identify Namespace
        // Three outcomes: an existing namespace gets its data, an id within the limit without a
        // namespace gets all zeros and succeeds, and 0 or an id beyond the limit fails. Byte 4 of
        // the command is the NSID.
        if (has_Namespace(nsid))
            command.dataIn = identify_Namespace(name_Space(nsid));
        else if (nsid != 0 && nsid <= namespace_Count_Limit())
            command.dataIn.assign(IDENTIFY_BYTES, 0); // an inactive namespace
        else
            command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
        return;
    case 0x01:
        command.dataIn = identify_Controller();
        return;
    case 0x02: // active namespaces above NSID, in increasing order
    {
        // The two highest ids are not valid starting points for the list.
        if (nsid >= 0xFFFFFFFEu)
        {
            command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
            return;
        }
        command.dataIn.assign(IDENTIFY_BYTES, 0);
        size_t count = 0;
        // The comparison is strict, so a host continues a full list of 1024 ids by passing the
        // last one it got. With namespaces 1, 2 and 5, NSID 1 returns 2 and 5; the zeros after
        // them end the list.
        for (const auto& entry : namespaces_)
            if (entry.first > nsid && count < IDENTIFY_BYTES / 4)
                sim_Put_Le(command.dataIn, 4 * count++, entry.first, 4);
        return;
    }
    case 0x03: // namespace identification descriptors
    {
        if (!has_Namespace(nsid))
        {
            command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
            return;
        }
        const SimNvmeNamespaceConfig& config = name_Space(nsid).config;
        std::vector<uint8_t> list;
        // Each descriptor is a type, a length, two reserved zero bytes and the identifier, so an
        // EUI-64 takes 12 bytes and an NGUID 20.
        auto add = [&list](uint8_t type, const uint8_t* bytes, uint8_t length) {
            list.push_back(type);
            list.push_back(length);
            list.push_back(0);
            list.push_back(0);
            list.insert(list.end(), bytes, bytes + length);
        };
        if (!all_Zero(config.eui64.data(), config.eui64.size()))
            add(0x01, config.eui64.data(), 8);
        if (!all_Zero(config.nguid.data(), config.nguid.size()))
            add(0x02, config.nguid.data(), 16);
        const uint8_t nvmCommandSet = 0x00;
        // The command set descriptor is added unconditionally, so a namespace with neither
        // identifier still returns one entry.
        add(0x04, &nvmCommandSet, 1);
        // At most 12 + 20 + 5 = 37 bytes are in use, so this pads and never cuts; the zero length
        // that follows the last descriptor ends the list.
        list.resize(IDENTIFY_BYTES, 0);
        command.dataIn = list;
        return;
    }
    default:
        command.fail(SimNvmeStatus::INVALID_FIELD, 40); // CDW10 byte 0
        return;
    }
}
