// The simulated CSMI driver's pass-through: SSP runs the CDB on the phy's SCSI unit and returns
// status, response (sense) bytes and data; STP runs the host-to-device FIS on the phy's ATA
// device and returns a D2H or PIO setup status FIS and the data.
#include "sim_csmi_controller.h"

#include "virtual_clock.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace
{
void spend_Time(uint32_t milliseconds)
{
    // Only a VirtualClock can be moved forward; with another clock the cast gives null and the
    // busy time is dropped. The widening comes before the multiplication because 5000 ms is
    // already 5,000,000,000 ns, more than 32 bits hold.
    if (VirtualClock* clock = dynamic_cast<VirtualClock*>(get_Drev_Clock()))
        clock->advance_Nanoseconds(static_cast<uint64_t>(milliseconds) * 1000000ULL);
}

// A nonzero address decides alone, so port and phy are ignored even when they disagree with it.
// With an all-zero address, FFh in both port and phy matches any entry.
bool matches(const SimCsmiPhyConfig& c, uint8_t port, uint8_t phy, const uint8_t* address)
{
    static const uint8_t ZERO[8] = {};
    if (std::memcmp(address, ZERO, 8) != 0)
        return std::memcmp(address, c.sasAddress.data(), 8) == 0;
    // Without an address the driver goes by port and phy; FFh in one of them ignores it.
    return (port == 0xFF || port == c.port) && (phy == 0xFF || phy == c.attachedPhy);
}

// Reads up to byte 19, so the caller must supply a full 20-byte FIS. The LBA is split around the
// device byte: 56h 34h 12h in bytes 4-6 and 78h 00h 00h in bytes 8-10 give LBA 78123456h.
SimAtaTaskFile task_File_Of(const uint8_t* fis)
{
    SimAtaTaskFile tf;
    tf.command = fis[2];
    tf.feature = static_cast<uint16_t>(fis[3] | (fis[11] << 8));
    tf.lba = static_cast<uint64_t>(fis[4]) | (static_cast<uint64_t>(fis[5]) << 8) |
             (static_cast<uint64_t>(fis[6]) << 16) | (static_cast<uint64_t>(fis[8]) << 24) |
             (static_cast<uint64_t>(fis[9]) << 32) | (static_cast<uint64_t>(fis[10]) << 40);
    tf.device = fis[7];
    tf.count = static_cast<uint16_t>(fis[12] | (fis[13] << 8));
    tf.icc = fis[14];
    tf.aux = static_cast<uint32_t>(fis[16]) | (static_cast<uint32_t>(fis[17]) << 8) |
             (static_cast<uint32_t>(fis[18]) << 16) | (static_cast<uint32_t>(fis[19]) << 24);
    return tf;
}

// The SAT protocol a SATA host port runs for these STP flags.
uint8_t protocol_Of(uint32_t flags)
{
    const bool read = (flags & SimCsmi::STP_READ) != 0;
    const bool write = (flags & SimCsmi::STP_WRITE) != 0;
    // The first hit wins, so the order of the tests matters: DMA together with DMA_QUEUED (A0h)
    // yields FPDMA, not DMA.
    if ((flags & SimCsmi::STP_EXECUTE_DIAG) != 0)
        return SimSatProtocol::DEVICE_DIAGNOSTIC;
    if ((flags & SimCsmi::STP_DMA_QUEUED) != 0)
        return SimSatProtocol::FPDMA;
    if ((flags & SimCsmi::STP_DMA) != 0)
        return SimSatProtocol::DMA;
    // PIO counts only with a direction: 11h gives PIO_DATA_IN, while 10h alone falls through to
    // NON_DATA. Read wins when both directions are set.
    if ((flags & SimCsmi::STP_PIO) != 0 && (read || write))
        return read ? SimSatProtocol::PIO_DATA_IN : SimSatProtocol::PIO_DATA_OUT;
    return SimSatProtocol::NON_DATA;
}

// Fills the registers that the D2H and PIO setup FIS keep at the same offsets. Bytes 0-2 are left
// to the caller, who must also have zeroed the FIS, since bytes 11 and 14-19 are not written here.
void put_Registers(uint8_t* fis, const SimAtaOutputs& o)
{
    fis[3] = o.error;
    fis[4] = static_cast<uint8_t>(o.lba);
    fis[5] = static_cast<uint8_t>(o.lba >> 8);
    fis[6] = static_cast<uint8_t>(o.lba >> 16);
    fis[7] = o.device;
    fis[8] = static_cast<uint8_t>(o.lba >> 24);
    fis[9] = static_cast<uint8_t>(o.lba >> 32);
    fis[10] = static_cast<uint8_t>(o.lba >> 40);
    fis[12] = static_cast<uint8_t>(o.count);
    fis[13] = static_cast<uint8_t>(o.count >> 8);
}
} // namespace

// Returns the first match in the order of phys_, or null. The pointer leads into the vector, so it
// must not be kept across an addition that may reallocate it.
SimCsmiController::Phy* SimCsmiController::find_Phy(uint8_t port, uint8_t phy, const uint8_t* sasAddress)
{
    for (Phy& candidate : phys_)
        if (matches(candidate.config, port, phy, sasAddress))
            return &candidate;
    return nullptr;
}

// The buffer is request and answer in one, so the record is filled from it before anything is
// written back, and is filled even if no phy matches. The return value covers only delivery: a
// command the unit ends with an error status still returns STATUS_SUCCESS, with the error in
// p->status and the sense bytes.
uint32_t SimCsmiController::ssp(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength)
{
    // bodyLength excludes the header, so at least 364 - 20 = 344 bytes are needed. This must
    // precede the first field access and also keeps the room computed below from wrapping.
    if (bodyLength + sizeof(SimCsmiIoctlHeader) < sizeof(SimCsmiSspPassthruBuffer))
        return SimCsmi::STATUS_INVALID_PARAMETER;
    auto* p = reinterpret_cast<SimCsmiSspPassthruBuffer*>(buffer);
    uint8_t* data = buffer + offsetof(SimCsmiSspPassthruBuffer, data);
    record.phy = p->phyIdentifier;
    record.port = p->portIdentifier;
    std::memcpy(record.address.data(), p->destinationSasAddress, 8);
    std::memcpy(record.lun.data(), p->lun, 8);
    record.flags = p->flags;
    record.dataLength = p->dataLength;
    record.cdbLength = p->cdbLength;
    record.additionalCdbDwords = p->additionalCdbLength;
    // The additional length counts dwords: 2 adds 8 bytes, and anything above 6 is cut to the 24
    // bytes the field holds. The record keeps the uncut count.
    const size_t extra = std::min<size_t>(p->additionalCdbLength * 4u, sizeof(p->additionalCdb));
    record.cdb.assign(p->cdb, p->cdb + std::min<size_t>(p->cdbLength, 16));
    record.cdb.insert(record.cdb.end(), p->additionalCdb, p->additionalCdb + extra);
    // Bytes from the data field to the end of the buffer: a body of 852 gives 852 + 20 - 360 =
    // 512. Copies in both directions are limited to this, whatever dataLength the request claims.
    const uint32_t room = bodyLength + sizeof(SimCsmiIoctlHeader) - offsetof(SimCsmiSspPassthruBuffer, data);
    const uint32_t dataLength = std::min(p->dataLength, room);
    if ((p->flags & SimCsmi::SSP_WRITE) != 0)
        record.dataOut.assign(data, data + dataLength);

    Phy* phy = find_Phy(p->portIdentifier, p->phyIdentifier, p->destinationSasAddress);
    if (phy == nullptr || phy->scsi == nullptr)
        return SimCsmi::PHY_DOES_NOT_EXIST;
    SimScsiCommand command;
    command.cdb = record.cdb;
    const bool read = (p->flags & SimCsmi::SSP_READ) != 0;
    const bool write = (p->flags & SimCsmi::SSP_WRITE) != 0;
    command.direction = read && write ? SimDataDirection::both
                        : read        ? SimDataDirection::fromDevice
                        : write       ? SimDataDirection::toDevice
                                      : SimDataDirection::none;
    command.dataOut = record.dataOut;
    command.dataInCapacity = read ? dataLength : 0;
    command.timeoutMs = record.header.timeout * 1000u;
    phy->scsi->execute(command);
    spend_Time(command.busyMs);

    p->connectionStatus = 0; // CSMI_SAS_OPEN_ACCEPT
    p->status = command.status;
    p->dataPresent = 0;
    uint32_t moved = write ? std::min(command.dataOutUsed, dataLength) : 0;
    if (read && !command.dataIn.empty())
    {
        // Data read replaces the count of data written when a command goes both ways.
        moved = std::min<uint32_t>(static_cast<uint32_t>(command.dataIn.size()), dataLength);
        std::memcpy(data, command.dataIn.data(), moved);
        p->dataPresent |= SimCsmi::SSP_DATA_PRESENT_DATA;
    }
    if (!command.sense.empty())
    {
        const size_t length = std::min<size_t>(command.sense.size(), sizeof(p->response));
        std::memcpy(p->response, command.sense.data(), length);
        // The claimed length may differ from what was copied: a configured 300 is stored as 01h
        // 2Ch although response holds 256 bytes. A negative setting reports the copied length.
        const size_t claimed = config_.responseLength < 0 ? length : static_cast<size_t>(config_.responseLength);
        p->responseLength[0] = static_cast<uint8_t>(claimed >> 8);
        p->responseLength[1] = static_cast<uint8_t>(claimed);
        p->dataPresent |= SimCsmi::SSP_DATA_PRESENT_RESPONSE;
    }
    // Only the answer is inflated by the configured extra; the record keeps the true count.
    p->dataBytes = moved + config_.extraBytesReported;
    record.bytesMoved = moved;
    return SimCsmi::STATUS_SUCCESS;
}

// Works like ssp(), but the drive's result travels back as a 20-byte status FIS. A command that
// fails on the device still returns STATUS_SUCCESS, so the caller has to look at the FIS.
uint32_t SimCsmiController::stp(SimCsmiRecord& record, uint8_t* buffer, uint32_t bodyLength)
{
    if (bodyLength + sizeof(SimCsmiIoctlHeader) < sizeof(SimCsmiStpPassthruBuffer))
        return SimCsmi::STATUS_INVALID_PARAMETER;
    auto* p = reinterpret_cast<SimCsmiStpPassthruBuffer*>(buffer);
    uint8_t* data = buffer + offsetof(SimCsmiStpPassthruBuffer, data);
    record.phy = p->phyIdentifier;
    record.port = p->portIdentifier;
    std::memcpy(record.address.data(), p->destinationSasAddress, 8);
    record.flags = p->flags;
    record.dataLength = p->dataLength;
    record.commandFis.assign(p->commandFis, p->commandFis + 20);
    record.taskFile = task_File_Of(p->commandFis);
    const uint32_t room = bodyLength + sizeof(SimCsmiIoctlHeader) - offsetof(SimCsmiStpPassthruBuffer, data);
    const uint32_t dataLength = std::min(p->dataLength, room);
    if ((p->flags & SimCsmi::STP_WRITE) != 0)
        record.dataOut.assign(data, data + dataLength);

    Phy* phy = find_Phy(p->portIdentifier, p->phyIdentifier, p->destinationSasAddress);
    if (phy == nullptr)
        return SimCsmi::PHY_DOES_NOT_EXIST;
    // Tested before the ATA device, so an emulated drive answers SCSI_EMULATION whether or not its
    // phy holds one.
    if (phy->emulated)
        return SimCsmi::SCSI_EMULATION;
    if (phy->ata == nullptr)
        return SimCsmi::NO_SATA_DEVICE;
    // 27h is the host-to-device register FIS type, and bit 7 of byte 1 marks a command rather than
    // a device control update.
    if (p->commandFis[0] != 0x27 || (p->commandFis[1] & 0x80) == 0)
        return SimCsmi::STATUS_INVALID_PARAMETER; // only a register H2D command FIS goes out

    SimAtaCommand command;
    command.taskFile = record.taskFile;
    command.protocol = protocol_Of(p->flags);
    const bool read = (p->flags & SimCsmi::STP_READ) != 0;
    const bool write = (p->flags & SimCsmi::STP_WRITE) != 0;
    command.transfer = read ? SimAtaTransfer::in : write ? SimAtaTransfer::out : SimAtaTransfer::none;
    command.transferBytes = read || write ? dataLength : 0;
    command.dataOut = record.dataOut;
    phy->ata->execute(command);
    spend_Time(command.busyMs);

    uint32_t moved = write ? std::min(command.dataOutUsed, dataLength) : 0;
    if (read)
    {
        moved = std::min<uint32_t>(static_cast<uint32_t>(command.dataIn.size()), dataLength);
        if (moved > 0)
            std::memcpy(data, command.dataIn.data(), moved);
    }
    uint8_t* fis = p->statusFis;
    std::memset(fis, 0, 20);
    const uint8_t pmPort = p->commandFis[1] & 0x0F;
    // Only a PIO read that succeeded and moved data ends in a PIO setup FIS. A failed or empty one
    // gets the D2H FIS, as do the other protocols.
    if (command.protocol == SimSatProtocol::PIO_DATA_IN && phy->config.pioSetupStatus && !command.outputs.failed() &&
        moved > 0)
    {
        // The last FIS of a PIO data-in command is the PIO setup of its last block.
        fis[0] = 0x5F;
        fis[1] = static_cast<uint8_t>(0x60 | pmPort); // I, D (device to host)
        // Byte 2 is the status at the start of the block, with DRQ set, and byte 15 the status
        // after it: an ending status of 50h gives 58h here and 50h there.
        fis[2] = static_cast<uint8_t>(command.outputs.status | SimAtaStatus::DRQ);
        put_Registers(fis, command.outputs);
        fis[15] = command.outputs.status;
        fis[16] = 0x00;
        fis[17] = 0x02; // 512 bytes
    }
    else
    {
        fis[0] = 0x34;
        fis[1] = static_cast<uint8_t>(0x40 | pmPort);
        fis[2] = command.outputs.status;
        put_Registers(fis, command.outputs);
    }
    // Replaced last, so only the type byte is off and the registers stay as built.
    if (config_.statusFisType != 0)
        fis[0] = config_.statusFisType;
    p->connectionStatus = 0;
    p->dataBytes = moved + config_.extraBytesReported;
    record.bytesMoved = moved;
    return SimCsmi::STATUS_SUCCESS;
}

std::string SimCsmiRecord::text() const
{
    std::ostringstream out;
    // Hex stays in force through the controller number and length, so a length of 652 prints as
    // 28C; timeout, direction, result and status are decimal.
    out << std::hex << std::uppercase << "CSMI " << code << "h controller " << header.controllerNumber << " length "
        << header.length << " timeout " << std::dec << header.timeout << " direction " << header.direction
        << " -> result " << result << " status " << status;
    if (code == SimCsmi::STP_PASSTHRU)
        out << " STP flags " << std::hex << flags << "h " << taskFile.text();
    if (code == SimCsmi::SSP_PASSTHRU)
    {
        out << " SSP flags " << std::hex << flags << "h cdb";
        // Without the cast a uint8_t would print as a character.
        for (uint8_t b : cdb)
            out << ' ' << int(b);
    }
    return out.str();
}
