#pragma once
// The error history of a simulated SCSI unit (SPC-5 6.17.9, READ BUFFER mode 1Ch): buffer IDs
// 00h-03h answer the directory (01h and 02h after taking a new snapshot), the buffers of the list
// answer their data, FEh and FFh clear the I_T nexus. Read with READ BUFFER (10), and with READ
// BUFFER (16) when `readBuffer16` is set.
#include <cstdint>
#include <string>
#include <vector>

struct SimErrorHistoryBuffer
{
    uint8_t id = 0x10;
    uint8_t format = 0x00; // 00h vendor specific, 01h current internal status, 02h saved
    std::vector<uint8_t> data;
    int64_t reportedLength = -1; // MAXIMUM AVAILABLE LENGTH in the directory; -1: data.size()
};

struct SimScsiErrorHistory
{
    std::string vendor = "DREVSIM"; // T10 vendor identification, blank padded to 8 bytes
    std::vector<uint8_t> rawVendor; // when not empty: these 8 bytes instead, as they are
    uint8_t version = 0x01;
    std::vector<SimErrorHistoryBuffer> buffers;
    bool readBuffer16 = false;
    int directoryLength = -1; // DIRECTORY LENGTH as reported; -1: 8 bytes per buffer
    unsigned snapshots = 0;   // directory reads with buffer ID 01h or 02h so far

    // The directory as READ BUFFER returns it.
    std::vector<uint8_t> directory() const;
};

// An internal status buffer (SPC-5 and the telemetry layout): a 512-byte header whose byte 0 is
// non-zero with little-endian last pages of data areas 1-3 at bytes 8, 10 and 12, or byte 0 zero
// with those big-endian and the last page of area 4 at bytes 14-17; then the data pages, each
// 512 bytes whose content tells the page.
std::vector<uint8_t> sim_Internal_Status_Buffer(bool bigEndianHeader, uint16_t area1, uint16_t area2, uint16_t area3,
                                                uint32_t area4 = 0);
