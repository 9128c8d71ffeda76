// The NVM command set on the namespaces' sparse media: Flush, Write, Read, Write Uncorrectable,
// Compare, Write Zeroes, Dataset Management and Verify. Each block on the medium holds the LBA
// data followed by its metadata; with extended LBAs the host buffer has that same layout, else the
// metadata travels in its own buffer.
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

#include <algorithm>
#include <cstring>

namespace
{
// Runs the I/O commands of a namespace against its medium. execute_Io first checks the optional
// opcodes against their ONCS bits and then hands the command to a method by opcode. io_Namespace
// resolves the namespace id and fails the command itself, so its callers just return on null.
// read_Write and dataset_Management check ranges and lengths before they change the medium, so a
// command refused there leaves it as it was. Along the way read_Write keeps the health counters
// and clears globalDataErased_ whenever a command alters blocks.
bool oncs_Allows(uint16_t oncs, uint8_t opcode)
{
    switch (opcode)
    {
    case SimNvmeIo::COMPARE:
        return oncs & 0x0001;
    case SimNvmeIo::WRITE_UNCORRECTABLE:
        return oncs & 0x0002;
    case SimNvmeIo::DATASET_MANAGEMENT:
        return oncs & 0x0004;
    case SimNvmeIo::WRITE_ZEROES:
        return oncs & 0x0008;
    case SimNvmeIo::VERIFY:
        return oncs & 0x0080;
    case SimNvmeIo::RESERVATION_REGISTER:
    case SimNvmeIo::RESERVATION_REPORT:
    case SimNvmeIo::RESERVATION_ACQUIRE:
    case SimNvmeIo::RESERVATION_RELEASE:
        return oncs & 0x0020;
    default:
        return true;
    }
}

// What a deallocated block reads as (DLFEAT bits 2:0: 001b zeros, 010b FFh).
std::vector<uint8_t> deallocated_Block(const SimNvmeNamespaceConfig& config, uint32_t blockBytes)
{
    // The empty vector is the same pattern Write Zeroes hands to fill. DLFEAT values other than
    // 010b end there too, including 000b, which reports no particular content.
    return (config.deallocateFeatures & 0x7) == 0x2 ? std::vector<uint8_t>(blockBytes, 0xFF) : std::vector<uint8_t>();
}
} // namespace

// Returns a pointer to the controller's own entry, which the caller must not free. On null the
// status is already set.
SimNvmeNamespace* SimNvmeController::io_Namespace(SimNvmeCommand& command)
{
    if (!has_Namespace(command.nsid()))
    {
        command.fail(SimNvmeStatus::INVALID_NAMESPACE, 4);
        return nullptr;
    }
    return &name_Space(command.nsid());
}

void SimNvmeController::execute_Io(SimNvmeCommand& command)
{
    const uint8_t opcode = command.opcode();
    // Opcodes without an ONCS bit pass this check; unknown ones are then refused by the default
    // case below, with the same status.
    if (!oncs_Allows(config_.oncs, opcode))
    {
        command.fail(SimNvmeStatus::INVALID_OPCODE, 0);
        return;
    }
    switch (opcode)
    {
    case SimNvmeIo::FLUSH:
        flush(command);
        return;
    case SimNvmeIo::WRITE:
    case SimNvmeIo::READ:
    case SimNvmeIo::WRITE_UNCORRECTABLE:
    case SimNvmeIo::COMPARE:
    case SimNvmeIo::WRITE_ZEROES:
    case SimNvmeIo::VERIFY:
        read_Write(command);
        return;
    case SimNvmeIo::DATASET_MANAGEMENT:
        dataset_Management(command);
        return;
    case SimNvmeIo::RESERVATION_REGISTER:
    case SimNvmeIo::RESERVATION_REPORT:
    case SimNvmeIo::RESERVATION_ACQUIRE:
    case SimNvmeIo::RESERVATION_RELEASE:
        reservation_Command(command);
        return;
    default:
        command.fail(SimNvmeStatus::INVALID_OPCODE, 0);
        return;
    }
}

void SimNvmeController::flush(SimNvmeCommand& command)
{
    // All namespaces at once only where VWC says the controller takes that.
    if (command.nsid() == 0xFFFFFFFFu && (config_.vwc & 0x6) == 0x6)
        return;
    // Writes go straight to the medium, so there is nothing to write out; the call is made for its
    // failure on an invalid namespace id, and its result is not needed.
    io_Namespace(command);
}

// Serves six opcodes that share the start LBA and block count. The checks go in order from range
// to transfer length to unreadable blocks, and the first that fails decides the status.
void SimNvmeController::read_Write(SimNvmeCommand& command)
{
    SimNvmeNamespace* ns = io_Namespace(command);
    if (!ns)
        return;
    const uint8_t opcode = command.opcode();
    const SimNvmeNamespaceConfig& config = ns->config;
    SimMedium& medium = *ns->medium;
    const uint64_t slba = (static_cast<uint64_t>(command.cdw[11]) << 32) | command.cdw[10];
    // The count is 0-based, so a command covers 1 to 65536 blocks.
    const uint32_t count = (command.cdw[12] & 0xFFFF) + 1;
    // Comparing with size - slba avoids an overflow in slba + count, and the first test keeps that
    // subtraction from wrapping. With size 1000, 8 blocks from 995 fail because 5 remain.
    if (slba >= config.size || count > config.size - slba)
    {
        command.fail(SimNvmeStatus::LBA_OUT_OF_RANGE, 40);
        command.errorLba = slba;
        return;
    }
    const uint32_t dataBytes = config.lba_Data_Bytes();
    const uint32_t metaBytes = config.metadata_Bytes();
    const uint32_t blockBytes = dataBytes + metaBytes;
    const bool extended = config.metadataAtEndOfLba;
    // PRACT with protection information as the only metadata: the controller inserts and strips
    // it, and no metadata crosses to the host.
    const bool pract = (command.cdw[12] & (1u << 29)) != 0;
    // False when the blocks have no metadata, or when PRACT is set, protection is enabled and the
    // metadata is exactly the 8 bytes of protection information.
    const bool hostMetadata = metaBytes != 0 && !(pract && metaBytes == 8 && (config.protectionSettings & 0x7) != 0);
    // For 8 blocks of 512 + 8 bytes the host moves 4160 bytes with extended LBAs, 4096 and 64 with
    // a separate buffer, and 4096 and 0 when PRACT keeps the metadata from it.
    const uint64_t hostData = static_cast<uint64_t>(count) * (extended && hostMetadata ? blockBytes : dataBytes);
    const uint64_t hostMeta = extended || !hostMetadata ? 0 : static_cast<uint64_t>(count) * metaBytes;
    // Write Zeroes, Write Uncorrectable and Verify carry no block data, so their buffer lengths
    // are not checked.
    const bool moves = opcode == SimNvmeIo::WRITE || opcode == SimNvmeIo::READ || opcode == SimNvmeIo::COMPARE;
    if (moves && (hostData > command.dataLength || hostMeta > command.metadataLength))
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }

    uint64_t bad = 0;
    const bool reads = opcode == SimNvmeIo::READ || opcode == SimNvmeIo::COMPARE || opcode == SimNvmeIo::VERIFY;
    // Comes before any copying or counting, so a read that hits a bad block returns no data and
    // leaves the read counters alone.
    if (reads && medium.first_Unreadable(slba, count, bad))
    {
        command.fail(SimNvmeStatus::UNRECOVERED_READ_ERROR);
        command.errorLba = bad;
        return;
    }
    switch (opcode)
    {
    case SimNvmeIo::WRITE:
    {
        // Starts as zeros, so metadata the host does not send is written as zeros.
        std::vector<uint8_t> blocks(static_cast<size_t>(count) * blockBytes, 0);
        if (extended && hostMetadata)
            std::memcpy(blocks.data(), command.dataOut.data(), blocks.size());
        else
            for (uint32_t i = 0; i < count; ++i)
            {
                std::memcpy(&blocks[static_cast<size_t>(i) * blockBytes],
                            &command.dataOut[static_cast<size_t>(i) * dataBytes], dataBytes);
                if (hostMetadata)
                    std::memcpy(&blocks[static_cast<size_t>(i) * blockBytes + dataBytes],
                                &command.metadataOut[static_cast<size_t>(i) * metaBytes], metaBytes);
            }
        medium.write(slba, count, blocks.data());
        ++health_.hostWriteCommands;
        // Counts data bytes without metadata. Write Zeroes and Write Uncorrectable raise the
        // command counter but not this one.
        bytesWritten_ += static_cast<uint64_t>(count) * dataBytes;
        globalDataErased_ = false;
        return;
    }
    case SimNvmeIo::READ:
    case SimNvmeIo::COMPARE:
    {
        std::vector<uint8_t> blocks(static_cast<size_t>(count) * blockBytes, 0);
        medium.read(slba, count, blocks.data());
        std::vector<uint8_t> data, meta;
        if (extended && hostMetadata)
            data = blocks;
        else
            for (uint32_t i = 0; i < count; ++i)
            {
                // Takes a medium block apart: the first dataBytes go to the data buffer and the
                // rest, when the host wants it, to the metadata buffer.
                const auto block = blocks.begin() + static_cast<std::ptrdiff_t>(i) * blockBytes;
                data.insert(data.end(), block, block + dataBytes);
                if (hostMetadata)
                    meta.insert(meta.end(), block + dataBytes, block + blockBytes);
            }
        // Compare counts as a read as well, even when the contents then differ.
        ++health_.hostReadCommands;
        bytesRead_ += static_cast<uint64_t>(count) * dataBytes;
        if (opcode == SimNvmeIo::READ)
        {
            command.dataIn = std::move(data);
            command.metadataIn = std::move(meta);
            return;
        }
        const bool same = std::equal(data.begin(), data.end(), command.dataOut.begin()) &&
                          std::equal(meta.begin(), meta.end(), command.metadataOut.begin());
        if (!same)
        {
            // The reported LBA is the start of the command, not the first block that differs.
            command.fail(SimNvmeStatus::COMPARE_FAILURE);
            command.errorLba = slba;
        }
        return;
    }
    case SimNvmeIo::WRITE_ZEROES:
        medium.fill(slba, count, std::vector<uint8_t>());
        ++health_.hostWriteCommands;
        globalDataErased_ = false;
        return;
    case SimNvmeIo::WRITE_UNCORRECTABLE:
        // Each block is marked separately; the first_Unreadable check above is what makes later
        // reads of them fail.
        for (uint32_t i = 0; i < count; ++i)
            medium.add_Unreadable(slba + i);
        ++health_.hostWriteCommands;
        globalDataErased_ = false;
        return;
    default: // VERIFY: the blocks read back
        return;
    }
}

// Goes through the range list twice, first to check and then to deallocate, so that a bad range at
// the end of the list does not leave earlier ones already deallocated.
void SimNvmeController::dataset_Management(SimNvmeCommand& command)
{
    SimNvmeNamespace* ns = io_Namespace(command);
    if (!ns)
        return;
    // The number of ranges is 0-based and each takes 16 bytes, so the largest value, 255, needs
    // 4096 bytes of data.
    const uint32_t ranges = (command.cdw[10] & 0xFF) + 1;
    const bool deallocate = (command.cdw[11] & 0x4) != 0;
    if (command.dataOut.size() < static_cast<size_t>(ranges) * 16)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    const uint64_t size = ns->config.size;
    for (uint32_t i = 0; i < ranges; ++i)
    {
        // A range holds context attributes in bytes 0 to 3, which are not used here, the length in
        // blocks at 4 and the start LBA at 8.
        const uint64_t length = sim_Get_Le(command.dataOut, 16 * i + 4, 4);
        const uint64_t start = sim_Get_Le(command.dataOut, 16 * i + 8, 8);
        // A range of length 0 is accepted wherever it starts, and the second pass skips it.
        if (length && (start >= size || length > size - start))
        {
            command.fail(SimNvmeStatus::LBA_OUT_OF_RANGE);
            command.errorLba = start;
            return;
        }
    }
    // Without the deallocate bit the other attributes are mere hints, so a valid list succeeds and
    // changes nothing.
    if (!deallocate)
        return;
    // The pattern spans a whole medium block, so metadata takes the deallocated value along with
    // the data.
    const std::vector<uint8_t> block = deallocated_Block(ns->config, ns->medium->block_Bytes());
    for (uint32_t i = 0; i < ranges; ++i)
    {
        const uint64_t length = sim_Get_Le(command.dataOut, 16 * i + 4, 4);
        const uint64_t start = sim_Get_Le(command.dataOut, 16 * i + 8, 8);
        if (length)
            ns->medium->fill(start, length, block);
    }
}
