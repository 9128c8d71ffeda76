// The sector configuration and storage-element commands of the simulated ATA device: the Sector
// Configuration log (2Fh) and SET SECTOR CONFIGURATION EXT (ACS-4), GET PHYSICAL ELEMENT STATUS,
// REMOVE ELEMENT AND TRUNCATE and RESTORE ELEMENTS AND REBUILD (ACS-5), with their support bits in
// the Supported Capabilities page (identify log 30h, page 03h). Both changes happen at once: the
// sector size change reformats the medium (it reads as zeros after), a depopulation truncates the
// capacity to what the element leaves.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
constexpr uint64_t SUPPORTED = 1ULL << 63;
constexpr uint64_t SET_SECTOR_CONFIGURATION = 1ULL << 49; // qword at 08h
// Depopulation capabilities qword at 98h, and the time qword at A0h.
constexpr size_t DEPOPULATION_QWORD = 0x98;
constexpr size_t DEPOPULATION_TIME_QWORD = 0xA0;
constexpr uint64_t REMOVE_AND_TRUNCATE = 1ULL << 0;
constexpr uint64_t GET_ELEMENT_STATUS = 1ULL << 1;
constexpr uint64_t RESTORE_AND_REBUILD = 1ULL << 2;

constexpr size_t SECTOR_DESCRIPTORS = 8; // log 2Fh holds eight 16-byte descriptors
constexpr size_t SECTOR_DESCRIPTOR_BYTES = 16;

constexpr size_t ELEMENT_HEADER_BYTES = 32;
constexpr size_t ELEMENT_DESCRIPTOR_BYTES = 32;
constexpr uint8_t STORAGE_ELEMENT = 0x01;
constexpr uint8_t HEALTH_OUTSIDE_LIMITS = 101; // filter 01b: health above the limit
constexpr uint8_t HEALTH_DEPOPULATED = 0xFF;
constexpr uint8_t HEALTH_IN_LIMIT = 1;

bool descriptor_Valid(const SimAtaSectorConfiguration& descriptor)
{
    return descriptor.check != 0 && descriptor.logicalBytes != 0;
}

// The physical sector exponent that keeps the physical sector's bytes at the new logical size.
uint8_t physical_Exponent(uint32_t physicalBytes, uint32_t logicalBytes)
{
    uint8_t exponent = 0;
    while (exponent < 15 && (static_cast<uint64_t>(logicalBytes) << (exponent + 1)) <= physicalBytes)
        ++exponent;
    return exponent;
}
} // namespace

void SimAtaDevice::add_Sector_Config_Commands()
{
    using D = SimAtaDevice;
    commands_.push_back({0x12, "GET PHYSICAL ELEMENT STATUS", Shape::dmaIn, true, &D::cmd_Get_Physical_Element_Status});
    commands_.push_back(
        {0x7C, "REMOVE ELEMENT AND TRUNCATE", Shape::nonData, true, &D::cmd_Remove_Element_And_Truncate});
    commands_.push_back(
        {0x7D, "RESTORE ELEMENTS AND REBUILD", Shape::nonData, true, &D::cmd_Restore_Elements_And_Rebuild});
    commands_.push_back({0xB2, "SET SECTOR CONFIGURATION EXT", Shape::nonData, true, &D::cmd_Set_Sector_Configuration});
}

int SimAtaDevice::sector_Config_Supported(uint8_t opcode) const
{
    const SimAtaDriveConfig& c = config_;
    switch (opcode)
    {
    case 0x12:
        return !c.physicalElements.empty() && c.dma && c.lba48;
    case 0x7C:
        return !c.physicalElements.empty() && c.lba48;
    case 0x7D:
        return !c.physicalElements.empty() && c.repopulation && c.lba48;
    case 0xB2:
        return !c.sectorConfigurations.empty() && c.lba48;
    default:
        return -1;
    }
}

void SimAtaDevice::put_Sector_Config_Capabilities(std::vector<uint8_t>& page) const
{
    const SimAtaDriveConfig& c = config_;
    if (sector_Config_Supported(0xB2) == 1)
        sim_Ata_Put_Le(page, 0x08, sim_Ata_Get_Le(&page[0x08], 8) | SET_SECTOR_CONFIGURATION, 8);
    if (c.physicalElements.empty())
        return;
    sim_Ata_Put_Le(page, DEPOPULATION_QWORD,
                   SUPPORTED | REMOVE_AND_TRUNCATE | GET_ELEMENT_STATUS | (c.repopulation ? RESTORE_AND_REBUILD : 0),
                   8);
    if (c.depopulationSeconds != 0)
        sim_Ata_Put_Le(page, DEPOPULATION_TIME_QWORD, SUPPORTED | (c.depopulationSeconds & ~SUPPORTED), 8);
}

// Descriptor bytes 2-3 DESCRIPTOR CHECK, bytes 4-7 the logical sector size in words.
std::vector<uint8_t> SimAtaDevice::sector_Configuration_Log() const
{
    std::vector<uint8_t> data(512, 0);
    const std::vector<SimAtaSectorConfiguration>& list = config_.sectorConfigurations;
    for (size_t i = 0; i < list.size() && i < SECTOR_DESCRIPTORS; ++i)
    {
        if (!descriptor_Valid(list[i]))
            continue;
        const size_t at = i * SECTOR_DESCRIPTOR_BYTES;
        sim_Ata_Put_Le(data, at + 2, list[i].check, 2);
        sim_Ata_Put_Le(data, at + 4, list[i].logicalBytes / 2, 4);
    }
    return data;
}

void SimAtaDevice::change_Capacity(uint64_t maxLba)
{
    factoryMax_ = nativeMax_ = accessibleMax_ = powerOnMax_ = maxLba;
    config_.identity.maxLba = maxLba;
    config_.nativeMaxLba = 0;
}

// FEATURE: COMMAND CHECK; COUNT (2:0): the descriptor index. The capacity in bytes stays; every
// block reads as zeros afterwards.
void SimAtaDevice::cmd_Set_Sector_Configuration(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const size_t index = tf.count & 0x07;
    const std::vector<SimAtaSectorConfiguration>& list = config_.sectorConfigurations;
    if (index >= list.size() || !descriptor_Valid(list[index]) || list[index].check != tf.feature)
    {
        abort(command);
        senseKey_ = 0x05, senseAsc_ = 0x24, senseAscq_ = 0x00; // INVALID FIELD IN CDB
        return;
    }
    const uint32_t oldBytes = config_.identity.logicalBlockSize;
    const uint32_t newBytes = list[index].logicalBytes;
    const uint64_t capacityBytes = (factoryMax_ + 1) * oldBytes;
    const uint32_t physicalBytes = oldBytes << config_.identity.physicalBlockExponent;
    const uint64_t accessibleBytes = (accessibleMax_ + 1) * oldBytes;
    config_.identity.logicalBlockSize = newBytes;
    config_.identity.physicalBlockExponent = physical_Exponent(physicalBytes, newBytes);
    change_Capacity(capacityBytes / newBytes - 1);
    accessibleMax_ = powerOnMax_ = std::min<uint64_t>(accessibleBytes / newBytes, factoryMax_ + 1) - 1;
    config_.identity.maxLba = accessibleMax_;
    *medium_ = SimMedium(factoryMax_ + 1, newBytes);
}

// FEATURE (15:8): FILTER in bits 7:6, REPORT TYPE in bits 3:0; LBA: the starting element; COUNT:
// 512-byte pages to return. Header: descriptors available, descriptors returned.
void SimAtaDevice::cmd_Get_Physical_Element_Status(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t filter = static_cast<uint8_t>(tf.feature >> 14);
    const uint8_t reportType = static_cast<uint8_t>((tf.feature >> 8) & 0x0F);
    const uint32_t pages = tf.count;
    if (pages == 0 || filter > 1 || reportType > 1)
    {
        abort(command);
        senseKey_ = 0x05, senseAsc_ = 0x24, senseAscq_ = 0x00;
        return;
    }
    std::vector<const SimAtaPhysicalElement*> listed;
    for (const SimAtaPhysicalElement& element : config_.physicalElements)
        if (element.identifier >= tf.lba && (filter == 0 || element.health >= HEALTH_OUTSIDE_LIMITS) &&
            (reportType == 0 || element.type == STORAGE_ELEMENT))
            listed.push_back(&element);
    std::vector<uint8_t> data(static_cast<size_t>(pages) * 512, 0);
    const size_t room = (data.size() - ELEMENT_HEADER_BYTES) / ELEMENT_DESCRIPTOR_BYTES;
    const size_t returned = std::min(room, listed.size());
    sim_Ata_Put_Le(data, 0, listed.size(), 4);
    sim_Ata_Put_Le(data, 4, returned, 4);
    for (size_t i = 0; i < returned; ++i)
    {
        const SimAtaPhysicalElement& element = *listed[i];
        const size_t at = ELEMENT_HEADER_BYTES + i * ELEMENT_DESCRIPTOR_BYTES;
        sim_Ata_Put_Le(data, at + 4, element.identifier, 4);
        data[at + 13] = element.restorationAllowed ? 0x01 : 0x00;
        data[at + 14] = element.type;
        data[at + 15] = element.health;
        sim_Ata_Put_Le(data, at + 16, element.associatedMaxLba, 8);
    }
    reply(command, data);
}

// The element identifier in COUNT (15:0) and FEATURE (15:0) (FEATURE above), the requested max
// LBA in the LBA (0: what the element leaves). Refused with INVALID FIELD for an element that is
// not a populated storage element, or a max LBA beyond what it leaves.
void SimAtaDevice::cmd_Remove_Element_And_Truncate(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint32_t identifier = static_cast<uint32_t>(tf.feature) << 16 | tf.count;
    const uint64_t requested = tf.lba & 0xFFFFFFFFFFFFULL;
    SimAtaPhysicalElement* element = nullptr;
    for (SimAtaPhysicalElement& candidate : config_.physicalElements)
        if (candidate.identifier == identifier)
            element = &candidate;
    const uint64_t leaves = element ? std::min(element->associatedMaxLba, accessibleMax_) : 0;
    if (element == nullptr || element->type != STORAGE_ELEMENT || element->health == HEALTH_DEPOPULATED ||
        requested > leaves)
    {
        abort(command);
        senseKey_ = 0x05, senseAsc_ = 0x24, senseAscq_ = 0x00;
        return;
    }
    if (populatedMaxLba_ == 0)
        populatedMaxLba_ = factoryMax_;
    element->health = HEALTH_DEPOPULATED;
    change_Capacity(requested != 0 ? requested : leaves);
}

// Every depopulated element that allows it comes back, and once none is left out the capacity
// too; COMMAND SEQUENCE ERROR when there is none to restore.
void SimAtaDevice::cmd_Restore_Elements_And_Rebuild(SimAtaCommand& command)
{
    bool restored = false;
    for (SimAtaPhysicalElement& element : config_.physicalElements)
        if (element.health == HEALTH_DEPOPULATED && element.restorationAllowed)
        {
            element.health = HEALTH_IN_LIMIT;
            restored = true;
        }
    if (!restored || populatedMaxLba_ == 0)
    {
        abort(command);
        senseKey_ = 0x05, senseAsc_ = 0x2C, senseAscq_ = 0x00;
        return;
    }
    for (const SimAtaPhysicalElement& element : config_.physicalElements)
        if (element.health == HEALTH_DEPOPULATED)
            return; // one stays out: so does its capacity
    change_Capacity(populatedMaxLba_);
    populatedMaxLba_ = 0;
}
