// The simulated CSMI driver: its node, its configuration and the answers to the controller,
// RAID and phy queries (sim_csmi_passthrough.cpp runs the SSP and STP commands).
#include "sim_csmi_controller.h"

#include "sim_machine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// Stores the value with its highest byte first, the order in which SAS addresses are written:
// 0x500605B000000001 becomes 50 06 05 B0 00 00 00 01. The first pass shifts by 56, the last by 0.
SimSasAddress sim_Sas_Address(uint64_t value)
{
    SimSasAddress address = {};
    for (int i = 0; i < 8; ++i)
        address[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
    return address;
}

SimCsmiPhyConfig sim_Csmi_Phy(uint8_t port, uint8_t attachedPhy, uint64_t sasAddress, uint8_t pmPort)
{
    SimCsmiPhyConfig phy;
    phy.port = port;
    phy.attachedPhy = attachedPhy;
    phy.sasAddress = sim_Sas_Address(sasAddress);
    // The SCSI target follows the attached phy, so phys made with different attachedPhy values
    // also differ in their target. A caller can change it before adding the phy.
    phy.targetId = attachedPhy;
    // The signature a SATA device sends after reset (ACS: D2H, status 50h, count and LBA low 01h).
    phy.signatureFis = std::vector<uint8_t>(20, 0);
    phy.signatureFis[0] = 0x34;
    // The port multiplier port fills just the low four bits, so a pmPort of 0x12 is stored as 2.
    phy.signatureFis[1] = static_cast<uint8_t>(pmPort & 0x0F);
    phy.signatureFis[2] = 0x50;
    phy.signatureFis[3] = 0x01;
    phy.signatureFis[4] = 0x01;
    phy.signatureFis[12] = 0x01;
    return phy;
}

SimCsmiConfig sim_Csmi_Controller_Config()
{
    return SimCsmiConfig();
}

SimCsmiController::SimCsmiController(const SimCsmiConfig& config) : config_(config) {}

// Adds a phy whose drive speaks ATA; the scsi pointer of the entry stays empty. The reference
// points to the object behind the unique_ptr, so it survives later additions that move the entries
// of phys_.
SimAtaDevice& SimCsmiController::add_Sata_Drive(const SimCsmiPhyConfig& phy, const SimAtaDriveConfig& drive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Phy entry;
    entry.config = phy;
    entry.ata = std::make_unique<SimAtaDevice>(drive);
    phys_.push_back(std::move(entry));
    return *phys_.back().ata;
}

SimScsiDisk& SimCsmiController::add_Sas_Drive(const SimCsmiPhyConfig& phy, const SimScsiDiskConfig& disk)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Phy entry;
    entry.config = phy;
    entry.scsi = std::make_unique<SimScsiDisk>(disk);
    phys_.push_back(std::move(entry));
    return *phys_.back().scsi;
}

// Adds a SATA drive that is reached as a SCSI disk: the bridge is built from a SCSI configuration
// derived from the drive and from the drive itself. phy is taken by value because the SSP bit is
// added to it, which makes phy_Info() announce the drive as an SSP target.
SimLegacyBridge& SimCsmiController::add_Emulated_Sata_Drive(SimCsmiPhyConfig phy, const SimAtaDriveConfig& drive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    SimLegacyBridgeConfig bridge;
    bridge.family = SimLegacyBridgeFamily::csmi;
    phy.targetProtocols |= SimCsmi::PROTOCOL_SSP;
    Phy entry;
    entry.config = phy;
    entry.emulated = true;
    auto unit = std::make_unique<SimLegacyBridge>(sim_Legacy_Bridge_Scsi_Config(drive), drive, bridge);
    // Taken while the pointer still has the bridge type, since entry.scsi holds it as a
    // SimScsiDisk. Moving the pointer does not move the object, so the reference stays good.
    SimLegacyBridge& result = *unit;
    entry.scsi = std::move(unit);
    phys_.push_back(std::move(entry));
    return result;
}

// Adds a phy with no drive object behind it. It still takes a place in phy_Info() and is searched
// by the signature and address queries.
void SimCsmiController::add_Phy(const SimCsmiPhyConfig& phy)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Phy entry;
    entry.config = phy;
    phys_.push_back(std::move(entry));
}

std::vector<SimCsmiRecord> SimCsmiController::records() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

// Takes no lock of its own: records() locks and returns a copy, and locking the same std::mutex
// twice in one thread is undefined behaviour.
std::vector<SimCsmiRecord> SimCsmiController::records(uint32_t code) const
{
    std::vector<SimCsmiRecord> chosen;
    for (const SimCsmiRecord& record : records())
        if (record.code == code)
            chosen.push_back(record);
    return chosen;
}

void SimCsmiController::clear_Records()
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

// Takes one CSMI request. The header and body are copied into the record first, because answer()
// writes the reply over the same buffer. An errno and -1 mean that the request never reached the
// handlers; a CSMI error instead returns 0 and is told by returnCode in the header.
int SimCsmiController::ioctl(SimMachine& /*machine*/, const std::string& /*node*/, unsigned long request,
                             void* argument)
{
    SimCsmiRecord record;
    record.code = static_cast<uint32_t>(request);
    if (argument == nullptr)
    {
        errno = EFAULT;
        return -1;
    }
    // Only the CSMI control codes reach this driver's handler (SG_IO and the like do not).
    if ((record.code & 0xFFFF0000U) != 0xCC770000U)
    {
        errno = ENOTTY;
        return -1;
    }
    uint8_t* buffer = static_cast<uint8_t*>(argument);
    std::memcpy(&record.header, buffer, sizeof(record.header));
    const uint32_t bodyLength = record.header.length;
    // The header's length counts the bytes after the header, and this copy reads that many, so the
    // caller's buffer must hold them.
    record.body.assign(buffer + sizeof(SimCsmiIoctlHeader), buffer + sizeof(SimCsmiIoctlHeader) + bodyLength);
    std::lock_guard<std::mutex> lock(mutex_);
    // One node can stand for several controllers, and a request must name one of the configured
    // numbers.
    const bool served = std::find(config_.controllerNumbers.begin(), config_.controllerNumbers.end(),
                                  record.header.controllerNumber) != config_.controllerNumbers.end();
    auto failing = config_.failIoctl.find(record.code);
    if (!served || failing != config_.failIoctl.end())
    {
        record.result = -1;
        records_.push_back(record);
        // An unknown controller number takes precedence over a scripted failure. The iterator is
        // read only when served is true, and then this branch was entered because it points to an
        // entry.
        errno = served ? failing->second : ENODEV;
        return -1;
    }
    uint32_t status = answer(record, buffer, bodyLength);
    // A scripted status replaces the result only after answer() has run, so the reply data is
    // filled in and a passthrough handler is still called.
    auto scripted = config_.statusFor.find(record.code);
    if (scripted != config_.statusFor.end())
    {
        status = scripted->second;
    }
    record.status = status;
    // Just the return code is patched into the caller's header; the record keeps the header as it
    // was sent, with the status in a field of its own.
    std::memcpy(buffer + offsetof(SimCsmiIoctlHeader, returnCode), &status, sizeof(status));
    records_.push_back(record);
    return 0;
}

// Picks the handler by control code and returns the CSMI status for ioctl() to store. The length
// in the header leaves the header out, so fits adds its size back before comparing with a whole
// structure. The fixed-size handlers do no length check of their own and depend on this one.
// Callers must hold mutex_, as the handlers read phys_ without locking.
uint32_t SimCsmiController::answer(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength)
{
    // The driver checks the length the header gives against its structure before it answers.
    auto fits = [&](size_t whole) { return bodyLength + sizeof(SimCsmiIoctlHeader) >= whole; };
    switch (record.code)
    {
    case SimCsmi::GET_DRIVER_INFO:
        return fits(sizeof(SimCsmiDriverInfoBuffer)) ? driver_Info(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_CNTLR_CONFIG:
        return fits(sizeof(SimCsmiControllerConfigBuffer)) ? controller_Config(buffer)
                                                           : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_CNTLR_STATUS:
    {
        if (!fits(sizeof(SimCsmiControllerStatusBuffer)))
            return SimCsmi::STATUS_INVALID_PARAMETER;
        auto* status = reinterpret_cast<SimCsmiControllerStatusBuffer*>(buffer);
        status->status = config_.controllerStatus;
        status->offlineReason = 0;
        return SimCsmi::STATUS_SUCCESS;
    }
    case SimCsmi::FIRMWARE_DOWNLOAD:
    case SimCsmi::SET_PHY_INFO:
        return SimCsmi::STATUS_SUCCESS; // taken and kept in the record
    case SimCsmi::GET_RAID_INFO:
        return fits(sizeof(SimCsmiRaidInfoBuffer)) ? raid_Info(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_RAID_CONFIG:
        // The reply ends in a list of drives whose size varies, so this handler gets the length
        // and works out how many entries fit.
        return raid_Config(buffer, bodyLength);
    case SimCsmi::GET_RAID_FEATURES:
        return fits(sizeof(SimCsmiRaidFeaturesBuffer)) ? raid_Features(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_PHY_INFO:
        return fits(SIM_CSMI_PHY_INFO_REQUEST) ? phy_Info(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_LINK_ERRORS:
    {
        if (!fits(sizeof(SimCsmiLinkErrorsBuffer)))
            return SimCsmi::STATUS_INVALID_PARAMETER;
        auto* errors = reinterpret_cast<SimCsmiLinkErrorsBuffer*>(buffer);
        // The counts are the same fixed numbers for whichever phy is asked.
        errors->invalidDwordCount = 3;
        errors->runningDisparityErrorCount = 2;
        return SimCsmi::STATUS_SUCCESS;
    }
    case SimCsmi::GET_SATA_SIGNATURE:
        return fits(sizeof(SimCsmiSataSignatureBuffer)) ? sata_Signature(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_SCSI_ADDRESS:
        return fits(sizeof(SimCsmiScsiAddressBuffer)) ? scsi_Address(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_DEVICE_ADDRESS:
        return fits(sizeof(SimCsmiDeviceAddressBuffer)) ? device_Address(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::GET_CONNECTOR_INFO:
        return fits(sizeof(SimCsmiConnectorInfoBuffer)) ? connector_Info(buffer) : SimCsmi::STATUS_INVALID_PARAMETER;
    case SimCsmi::SSP_PASSTHRU:
        return ssp(record, buffer, bodyLength);
    case SimCsmi::STP_PASSTHRU:
        return stp(record, buffer, bodyLength);
    // A code in the CSMI range that is not known here gets a status in the header, not an errno.
    default:
        return SimCsmi::STATUS_BAD_CNTL_CODE;
    }
}

namespace
{
// A text into a fixed field: cut at the field, and without a terminator when it fills it.
void put_Text(char* field, size_t size, const std::string& text)
{
    // The buffer still holds the caller's request, so clearing the field first keeps old bytes
    // from showing behind a short text.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}
} // namespace

uint32_t SimCsmiController::driver_Info(uint8_t* buffer)
{
    auto* info = reinterpret_cast<SimCsmiDriverInfoBuffer*>(buffer);
    put_Text(info->information.name, sizeof(info->information.name), config_.driverName);
    put_Text(info->information.description, sizeof(info->information.description), config_.description);
    info->information.majorRevision = config_.driverRevision[0];
    info->information.minorRevision = config_.driverRevision[1];
    info->information.buildRevision = config_.driverRevision[2];
    info->information.releaseRevision = config_.driverRevision[3];
    info->information.csmiMajorRevision = config_.csmiMajor;
    info->information.csmiMinorRevision = config_.csmiMinor;
    return SimCsmi::STATUS_SUCCESS;
}

uint32_t SimCsmiController::controller_Config(uint8_t* buffer)
{
    auto* c = reinterpret_cast<SimCsmiControllerConfigBuffer*>(buffer);
    SimCsmiControllerConfig& cfg = c->configuration;
    cfg.baseIoAddress = 0xE000;
    // The two halves together give the address 0x1F7A00000.
    cfg.baseMemoryAddressLow = 0xF7A00000;
    cfg.baseMemoryAddressHigh = 0x1;
    cfg.boardId = config_.boardId;
    cfg.slotNumber = config_.slot;
    cfg.controllerClass = 5; // HBA
    cfg.ioBusType = 3;       // PCI
    cfg.busNumber = 3;
    cfg.deviceNumber = 0;
    cfg.functionNumber = 1;
    put_Text(cfg.serialNumber, sizeof(cfg.serialNumber), config_.serial);
    // Four 16-bit numbers are copied as one run of 8 bytes, the same for the controller and the
    // BIOS.
    const uint16_t revision[4] = {2, 3, 4, 5};
    std::memcpy(cfg.controllerRevision, revision, sizeof(revision));
    std::memcpy(cfg.biosRevision, revision, sizeof(revision));
    cfg.controllerFlags = config_.controllerFlags;
    return SimCsmi::STATUS_SUCCESS;
}

uint32_t SimCsmiController::raid_Info(uint8_t* buffer)
{
    auto* info = reinterpret_cast<SimCsmiRaidInfoBuffer*>(buffer);
    info->numRaidSets = static_cast<uint32_t>(config_.raidSets.size());
    info->maxDrivesPerSet = config_.maxDrivesPerSet;
    // The short form stops after the two fields above. The rest of the structure keeps what the
    // caller put there, so a reader that did not clear its buffer sees its own old values.
    if (config_.shortRaidInfo)
        return SimCsmi::STATUS_SUCCESS;
    info->maxRaidSets = 4;
    info->maxRaidTypes = 3;
    info->minRaidSetBlocksLow = 2048;
    // Low and high parts together give a maximum of 0x1FFFFFFFF blocks.
    info->maxRaidSetBlocksLow = 0xFFFFFFFF;
    info->maxRaidSetBlocksHigh = 0x1;
    info->maxPhysicalDrives = 8;
    info->maxExtents = 1;
    info->maxModules = 1;
    info->maxTransformationalMemory = 0;
    info->changeCount = 7;
    return SimCsmi::STATUS_SUCCESS;
}

// Answers for one RAID set, chosen by the index in the request. The checks run from the buffer to
// the index to the drive list, and the head is written only after all of them pass, so an error
// status leaves the buffer as it came.
uint32_t SimCsmiController::raid_Config(uint8_t* buffer, uint32_t bodyLength)
{
    if (bodyLength + sizeof(SimCsmiIoctlHeader) < sizeof(SimCsmiRaidConfigHead))
        return SimCsmi::STATUS_INVALID_PARAMETER;
    auto* head = reinterpret_cast<SimCsmiRaidConfigHead*>(buffer);
    const uint32_t index = head->raidSetIndex;
    // Set numbers start at raidSetBase. With a base of 1 and two sets, 1 and 2 are accepted, 0
    // fails the first test, and 3 fails the second because 3 - 1 is not below 2.
    if (index < config_.raidSetBase || index - config_.raidSetBase >= config_.raidSets.size())
        return SimCsmi::RAID_SET_OUT_OF_RANGE;
    const SimCsmiRaidSetConfig& set = config_.raidSets[index - config_.raidSetBase];
    // Counts the whole drive entries that fit after the head: space for two and a half gives 2.
    // The size check at the top keeps this subtraction from wrapping below zero.
    const uint32_t room =
        (bodyLength + sizeof(SimCsmiIoctlHeader) - sizeof(SimCsmiRaidConfigHead)) / sizeof(SimCsmiRaidDrive);
    // A negative driveCount means that the real number of drives is reported, and then all of them
    // must fit. With 3 drives and room for 2, a driveCount of -1 ends here, while a driveCount of
    // 3 goes on, reports 3 and writes 2 entries.
    if (set.driveCount < 0 && set.drives.size() > room)
        return 1001; // RAID SET BUFFER TOO SMALL
    head->capacity = set.capacityMb;
    head->stripeSize = set.stripeKb;
    head->raidType = set.raidType;
    head->status = set.status;
    head->information = set.information;
    head->driveCount = static_cast<uint8_t>(set.driveCount < 0 ? set.drives.size() : set.driveCount);
    head->dataType = set.dataType;
    head->failureCode = set.failureCode;
    head->changeCount = set.changeCount;
    auto* drives = reinterpret_cast<SimCsmiRaidDrive*>(buffer + sizeof(SimCsmiRaidConfigHead));
    for (size_t d = 0; d < set.drives.size() && d < room; ++d)
    {
        const SimCsmiRaidDriveConfig& from = set.drives[d];
        SimCsmiRaidDrive& to = drives[d];
        put_Text(to.model, sizeof(to.model), from.model);
        put_Text(to.firmware, sizeof(to.firmware), from.firmware);
        put_Text(to.serialNumber, sizeof(to.serialNumber), from.serial);
        std::memcpy(to.sasAddress, from.sasAddress.data(), 8);
        std::memcpy(to.sasLun, from.sasLun.data(), 8);
        to.driveStatus = from.status;
        to.driveUsage = from.usage;
        to.blockSize = from.blockSize;
        to.driveType = from.type;
        to.driveIndex = from.index;
        // The 64-bit block count is split over two fields: 0x1D1C0BEB0 gives D1C0BEB0h low and 1
        // high.
        to.totalUserBlocksLow = static_cast<uint32_t>(from.totalBlocks);
        to.totalUserBlocksHigh = static_cast<uint32_t>(from.totalBlocks >> 32);
    }
    return SimCsmi::STATUS_SUCCESS;
}

uint32_t SimCsmiController::raid_Features(uint8_t* buffer)
{
    auto* f = reinterpret_cast<SimCsmiRaidFeaturesBuffer*>(buffer);
    f->features = 0x02 | 0x40; // rebuild, spares shared
    f->defaultRebuildPriority = 4;
    f->rebuildPriority = 5;
    // Two RAID types are described. Further entries are not written and keep the caller's bytes.
    f->raidType[0].raidType = 1;
    f->raidType[0].stripeSizeMap = 0x3F;
    f->raidType[1].raidType = 2;
    f->raidType[1].stripeSizeMap = 0x10;
    f->changeCount = 9;
    f->failureCode = 0;
    return SimCsmi::STATUS_SUCCESS;
}

uint32_t SimCsmiController::phy_Info(uint8_t* buffer)
{
    auto* info = reinterpret_cast<SimCsmiPhyInfoBuffer*>(buffer);
    // The count and the loop share the limit of 32, so with 40 phys the first 32 are described and
    // the count agrees with the entries.
    info->numberOfPhys = static_cast<uint8_t>(std::min<size_t>(phys_.size(), 32));
    for (size_t n = 0; n < phys_.size() && n < 32; ++n)
    {
        const SimCsmiPhyConfig& c = phys_[n].config;
        SimCsmiPhyEntry& entry = info->phy[n];
        // The identify part describes the controller's own end of the link, and the attached part
        // below describes the device at the other end, taken from the phy's configuration.
        entry.identify.deviceType = SimCsmi::END_DEVICE;
        entry.identify.initiatorPortProtocol = SimCsmi::PROTOCOL_SSP | SimCsmi::PROTOCOL_STP | SimCsmi::PROTOCOL_SMP;
        // Adding the list position gives each phy its own address: phy 2 has 500605B000000002.
        const SimSasAddress own = sim_Sas_Address(0x500605B000000000ULL + n);
        std::memcpy(entry.identify.sasAddress, own.data(), 8);
        entry.identify.phyIdentifier = static_cast<uint8_t>(n);
        entry.portIdentifier = c.port;
        entry.negotiatedLinkRate = c.negotiatedLinkRate;
        entry.minimumLinkRate = 0x08;
        entry.maximumLinkRate = 0x0B;
        entry.autoDiscover = 3;
        entry.attached.deviceType = c.attachedDeviceType;
        entry.attached.targetPortProtocol = c.targetProtocols;
        std::memcpy(entry.attached.sasAddress, c.sasAddress.data(), 8);
        entry.attached.phyIdentifier = c.attachedPhy;
        entry.attached.signalClass = 1;
    }
    return SimCsmi::STATUS_SUCCESS;
}

uint32_t SimCsmiController::sata_Signature(uint8_t* buffer)
{
    auto* sig = reinterpret_cast<SimCsmiSataSignatureBuffer*>(buffer);
    // The first phy whose attachedPhy equals the number asked for decides the result, even when
    // that is an error, so a later phy with the same number is never reached. The status tells
    // apart a phy that is not there, one without a SATA device and one that has no signature.
    for (const Phy& phy : phys_)
    {
        if (phy.config.attachedPhy != sig->phyIdentifier)
            continue;
        // Either protocol bit is enough, so a phy is turned away only when it has neither SATA nor
        // STP.
        if ((phy.config.targetProtocols & (SimCsmi::PROTOCOL_SATA | SimCsmi::PROTOCOL_STP)) == 0)
            return SimCsmi::NO_SATA_DEVICE;
        // The copy below reads exactly 20 bytes. A configuration with an empty signatureFis
        // therefore yields this status instead of data.
        if (phy.config.signatureFis.size() != 20)
            return SimCsmi::NO_SATA_SIGNATURE;
        std::memcpy(sig->signatureFis, phy.config.signatureFis.data(), 20);
        return SimCsmi::STATUS_SUCCESS;
    }
    return SimCsmi::PHY_DOES_NOT_EXIST;
}

// Turns a SAS address and LUN into a host, path, target and LUN. Question and answer share one
// buffer, and the answer fields are written only on a match.
uint32_t SimCsmiController::scsi_Address(uint8_t* buffer)
{
    auto* a = reinterpret_cast<SimCsmiScsiAddressBuffer*>(buffer);
    for (const Phy& phy : phys_)
    {
        // A phy without a SCSI address is passed over and does not end the search, so a later phy
        // with the same SAS address can still answer.
        if (std::memcmp(phy.config.sasAddress.data(), a->sasAddress, 8) != 0 ||
            std::memcmp(phy.config.sasLun.data(), a->sasLun, 8) != 0 || !phy.config.hasScsiAddress)
            continue;
        a->hostIndex = phy.config.hostIndex;
        a->pathId = phy.config.pathId;
        a->targetId = phy.config.targetId;
        a->lun = phy.config.lun;
        return SimCsmi::STATUS_SUCCESS;
    }
    return SimCsmi::NO_SCSI_ADDRESS;
}

// The reverse of scsi_Address(): all four SCSI numbers must agree, and the first match supplies
// the SAS address and LUN. Without a match the buffer is left unchanged.
uint32_t SimCsmiController::device_Address(uint8_t* buffer)
{
    auto* a = reinterpret_cast<SimCsmiDeviceAddressBuffer*>(buffer);
    for (const Phy& phy : phys_)
    {
        const SimCsmiPhyConfig& c = phy.config;
        if (!c.hasScsiAddress || c.hostIndex != a->hostIndex || c.pathId != a->pathId || c.targetId != a->targetId ||
            c.lun != a->lun)
            continue;
        std::memcpy(a->sasAddress, c.sasAddress.data(), 8);
        std::memcpy(a->sasLun, c.sasLun.data(), 8);
        return SimCsmi::STATUS_SUCCESS;
    }
    return SimCsmi::NO_DEVICE_ADDRESS;
}

uint32_t SimCsmiController::connector_Info(uint8_t* buffer)
{
    auto* info = reinterpret_cast<SimCsmiConnectorInfoBuffer*>(buffer);
    // At most 32 connectors are written and no count is returned, so slots beyond the configured
    // ones keep what the caller sent.
    for (size_t n = 0; n < config_.connectors.size() && n < 32; ++n)
    {
        const SimCsmiConnectorConfig& c = config_.connectors[n];
        info->connector[n].pinout = c.pinout;
        put_Text(info->connector[n].connector, sizeof(info->connector[n].connector), c.name);
        info->connector[n].location = c.location;
    }
    return SimCsmi::STATUS_SUCCESS;
}

// The controller starts without phys; the caller adds drives through the returned reference, which
// relies on the node keeping its shared pointer.
SimCsmiController& add_Sim_Csmi_Controller(SimMachine& machine, const SimCsmiConfig& config)
{
    auto controller = std::make_shared<SimCsmiController>(config);
    machine.add_Device_Node("/dev/" + config.node, controller);
    return *controller;
}
