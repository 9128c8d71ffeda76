// The maker's erasure statistics log C7h, its vendor parameters of log page 2Fh and its firmware
// numbers page C0h.
#include "sim_vornake_stats.h"

#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
constexpr uint8_t STATISTICS_LOG = 0xC7;
constexpr size_t FIRST_STATISTIC = 16;
constexpr uint8_t FIRMWARE_NUMBERS_PAGE = 0xC0;
constexpr size_t FIRMWARE_NUMBERS_BYTES = 60;
constexpr size_t PAGE_HEADER = 4;

struct Field
{
    size_t from, bytes;
};
// Offsets count from the start of the page, header included. The fields follow one another without
// gaps from byte 4 to the page's end at 60.
constexpr Field FIRMWARE_FIELDS[10] = {{4, 8},  {12, 8}, {20, 8}, {28, 4}, {32, 4},
                                       {36, 8}, {44, 4}, {48, 4}, {52, 4}, {56, 4}};

// Most significant byte first: 01020304h is stored as 01h, 02h, 03h, 04h. The vector must already
// reach four bytes past the offset.
void put_Be32(std::vector<uint8_t>& data, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        data[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
} // namespace

void sim_Vornake_Add_Statistics_Log(SimAtaDriveConfig& config)
{
    config.gplLogPages[STATISTICS_LOG] = 1;
}

void sim_Vornake_Put_Statistics_Log(SimAtaDevice& drive, uint8_t version,
                                    const std::vector<SimVornakeStatistic>& statistics)
{
    std::vector<uint8_t> page(512, 0);
    page[0] = version;
    // After the 16 leading bytes the page has room for (512 - 16) / 8 = 62 statistics; further
    // ones are dropped.
    for (size_t i = 0; i < statistics.size() && FIRST_STATISTIC + 8 * (i + 1) <= page.size(); ++i)
    {
        const SimVornakeStatistic& s = statistics[i];
        // The parts are joined by OR without masking, so the value must stay below bit 39 or it
        // would run into the flags above it. A value of 5 with only valid and supported set gives
        // C000000000000005h.
        const uint64_t qword = s.value | static_cast<uint64_t>(s.minutes) << 39 |
                               static_cast<uint64_t>(s.bits47To40) << 40 | static_cast<uint64_t>(s.bit61) << 61 |
                               static_cast<uint64_t>(s.valid) << 62 | static_cast<uint64_t>(s.supported) << 63;
        sim_Ata_Put_Le(page, FIRST_STATISTIC + 8 * i, qword, 8);
    }
    drive.set_Log_Page(STATISTICS_LOG, 0, page);
}

void sim_Vornake_Put_Erasure_Parameters(SimScsiDisk& disk, const std::vector<SimVornakeErasureParameter>& parameters)
{
    // Parameter 0000h comes first and carries the disk's configured temperature in its third byte,
    // ahead of the erasure parameters.
    std::vector<SimLogParameter> page = {{0x0000, 0x03, {0x00, 0x00, disk.config().temperature, 0x00}}};
    for (const SimVornakeErasureParameter& parameter : parameters)
    {
        std::vector<uint8_t> value(8, 0);
        put_Be32(value, 0, parameter.count);
        put_Be32(value, 4, parameter.requestedMinutes);
        // The configured length decides what is sent: 4 keeps the count and cuts the minutes, 8
        // sends both, and 12 adds four zero bytes.
        value.resize(parameter.length, 0);
        page.push_back({parameter.code, 0x03, value});
    }
    disk.set_Log_Parameters(0x2F, 0x00, page);
}

void sim_Vornake_Add_Firmware_Numbers(SimScsiDiskConfig& config, const std::vector<std::string>& texts)
{
    // The body leaves out the 4-byte page header, hence 56 bytes. It starts as spaces, so short or
    // absent texts read as padded.
    std::vector<uint8_t> body(FIRMWARE_NUMBERS_BYTES - PAGE_HEADER, ' ');
    for (size_t i = 0; i < texts.size() && i < 10; ++i)
    {
        const Field& field = FIRMWARE_FIELDS[i];
        // A text longer than its field is cut, so it can't spill into the next one. The header is
        // subtracted because the table counts from the page start: the first field lands at body
        // byte 0.
        std::copy_n(texts[i].begin(), std::min(texts[i].size(), field.bytes),
                    body.begin() + (field.from - PAGE_HEADER));
    }
    // A repeated call lists the page only once but still replaces its body.
    if (std::find(config.vpdPages.begin(), config.vpdPages.end(), FIRMWARE_NUMBERS_PAGE) == config.vpdPages.end())
        config.vpdPages.push_back(FIRMWARE_NUMBERS_PAGE);
    config.info.vpdBodies[FIRMWARE_NUMBERS_PAGE] = body;
}
